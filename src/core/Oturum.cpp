#include "core/Oturum.h"

namespace onm {

Oturum& oturum() {
    static Oturum durum;
    return durum;
}

}  // namespace onm
