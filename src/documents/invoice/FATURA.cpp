/*
 * Connects the invoice window to its save policy, its delete button and its salesman display, and
 * lets the document type decide whether YENIKART is enabled.
 */
#include "documents/invoice/FATURA.h"

#include <QComboBox>

#include "documents/invoice/FaturaKaydi.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

bool FaturaPolitikasi::kaydet(EvrakPenceresi& pencere) {
    // The cast is unchecked, so this policy may serve a FATURA window only.
    return FATURAKAYDET(static_cast<FATURA&>(pencere));
}

FATURA::FATURA() : EvrakPenceresi(std::make_unique<FaturaPolitikasi>()) {
    connect(Sil_, &QPushButton::clicked, this, [this] { FATURASIL(*this); });
}

void FATURA::PLSHSP() {
    komisyonuGoster(*this);
}

void FATURA::turBirakildi() {
    YENIKART->setEnabled(politika().plasiyerTuru(Cmbİslm->currentText()));
    EvrakPenceresi::turBirakildi();
}

}  // namespace onm
