// The print panel of the document windows and what they hand to the print.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "core/YaziciSecimi.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPolitikasi.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "platform/print/Yazicilar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"

namespace onm {

// Fills the panel's two choices: the design starts at the policy's default, and the printer comes
// from what YAZICIDOLDUR answers for the policy's printer key.
void EvrakPenceresi::yazdirmaPaneliniHazirla() {
    metniGoster(CmbDzyn, politika_->varsayilanDizayn());
    const YaziciSecimi yazici =
        YAZICIDOLDUR(politika_->yaziciAnahtari(), YAZICILAR(QStringLiteral("#")));
    CmbYzc->clear();
    CmbYzc->addItems(yazici.secenekler);
    // Shown only after the list is refilled, because clear() and addItems() change what the box
    // has selected.
    metniGoster(CmbYzc, yazici.secili);
}

// The panel closes only when belgeyiBas answers true; otherwise it stays open with its choices as
// they were.
void EvrakPenceresi::belgeyiYazdir() {
    if (belgeyiBas(baskiGirdisi(), politika_->baskiKurallari(), OpYzdr->isChecked(),
                   CmbYzc->currentText().trimmed())) {
        Frames2->hide();
    }
}

// Gathers the print's input from the widgets' current texts, so it carries the figures as the
// window shows them, not as they are stored.
BaskiGirdisi EvrakPenceresi::baskiGirdisi() const {
    BaskiGirdisi g;
    g.dizayn = CmbDzyn->currentText().trimmed();
    g.unvan = CmbHspAd->currentText();
    g.anaHesap = TxtAhs->text();
    g.grup = TxtGrp->text();
    g.hesap = TxtHsp->text();
    g.ftrNo = TxtFtr->text();
    g.tarih = DtTrh->text();
    g.vade = DtVade->text();
    g.usdKuru = TxtDvzKur->text();
    g.euroKuru = TxtDvz2Kur->text();
    g.aciklama = TxtAck->text();
    g.paraBirimi = CmbPrBrm->currentText();
    g.kdvDahil = OpKdv->isChecked();
    g.toplam = TxtTplm->text();
    g.iskToplam = TxtİskTplm->text();
    g.araToplam = TxtAraTplm->text();
    g.kdvToplam = TxtKdvTplm->text();
    g.genelToplam = TxtGnTplm->text();
    for (int satir = 0; satir < GRID1->rowCount(); ++satir) {
        QStringList hucreler;
        for (int sutun = 0; sutun < GRID1->columnCount(); ++sutun) {
            // item() is null for a cell that was never filled; an empty text takes its place so
            // that later columns keep their positions.
            const QTableWidgetItem* oge = GRID1->item(satir, sutun);
            hucreler << (oge == nullptr ? QString() : oge->text());
        }
        g.kalemler.push_back(hucreler);
    }
    return g;
}

}  // namespace onm
