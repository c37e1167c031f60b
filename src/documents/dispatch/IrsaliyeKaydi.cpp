#include "documents/dispatch/IrsaliyeKaydi.h"

#include "documents/dispatch/IRSALIYE.h"

namespace onm {

bool IRSALIYEKAYDET(IRSALIYE& irsaliye) {
    Q_UNUSED(irsaliye);
    return false;
}

}  // namespace onm
