#include "documents/invoice/FaturaKaydi.h"

#include "documents/invoice/FATURA.h"

namespace onm {

bool FATURAKAYDET(FATURA& fatura) {
    Q_UNUSED(fatura);
    return false;
}

}  // namespace onm
