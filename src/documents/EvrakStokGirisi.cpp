// Finding the line's stock card by code, barcode, lot or name; the pickers and the quick card.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Yetki.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

const QString HizliStokKarti = QStringLiteral("HIZLISTOKKARTTANIM");

}  // namespace

using namespace evrakpenceresi;

// ---------------------------------------------------------------------------------------------
// Stock look-ups into the line entry

void EvrakPenceresi::stokAdlariniDoldur(bool sirala) {
    try {
        QStringList adlar = evrakverisi::stokAdlari();
        if (sirala) {
            std::sort(adlar.begin(), adlar.end(), trOnce);
        }
        const QString metin = CmbStk->currentText();
        CmbStk->clear();
        CmbStk->addItems(adlar);
        metniGoster(CmbStk, metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::kartiYaz(const EvrakStokKarti& kart, const QString& fiyatMaskesi,
                              bool kodlaBirlikte) {
    metniGoster(CmbStk, kart.ad);
    if (kodlaBirlikte) {
        TxtStkKd->setText(kart.kod);
    }
    listeyiBosalt(CmbBrm);
    if (!kart.birim1.isEmpty()) {
        CmbBrm->addItem(kart.birim1);
        metniGoster(CmbBrm, kart.birim1);
    }
    if (!kart.birim2.isEmpty()) {
        CmbBrm->addItem(kart.birim2);
    }
    if (kart.ilkFiyatBirimi) {
        const int i = CmbPr->findText(*kart.ilkFiyatBirimi);
        if (i < 0) {
            HATAGOSTER(QStringLiteral("380"));
            return;
        }
        CmbPr->setCurrentIndex(i);
    }
    listeyiBosalt(CmbBrmFyt);
    for (const auto& fiyat : kart.fiyat) {
        CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(fiyatMaskesi));
    }
    metniGoster(CmbBrmFyt, QString());
    TxtSid->setText(kart.sid);
    TxtKdv->setText(kart.kdv ? kart.kdv->duzMetin() : QString());
    // The price emptied, the amount shown is worked from it: a line taken back would otherwise
    // show its old amount until "Ekle" stores another.
    TTRHESAPLA();
}

void EvrakPenceresi::stokAlanlariniBosalt(bool lotVeBarkod) {
    TxtSid->clear();
    listeyiBosalt(CmbStk);
    metniGoster(CmbBrmFyt, QString());
    TxtKdv->clear();
    if (lotVeBarkod) {
        TxtBrcd->clear();
        TxtLot->clear();
    }
    stokAdlariniDoldur(false);
}

void EvrakPenceresi::STKARA() {
    stokKoduYukle(false);
}

bool EvrakPenceresi::girisinKarti(const std::optional<EvrakStokKarti>& kart) const {
    return kart && !TxtSid->text().isEmpty() && kart->sid == TxtSid->text();
}

void EvrakPenceresi::stokKoduEnter() {
    try {
        // The code of the card the entry already holds moves on, as leaving the box does: the
        // unit, currency, price and discount chosen for it stay.
        if (girisinKarti(evrakverisi::stokKoduIle(TIRNAKTEMIZLE(TxtStkKd->text()).trimmed()))) {
            odakla(TxtMktr1);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (politika_->kodEnteriMiktariBirler()) {
        stokKoduYukle(true);
    } else {
        STKARA();
    }
}

void EvrakPenceresi::stokKoduYukle(bool miktariSifirla) {
    try {
        const std::optional<EvrakStokKarti> kart =
            evrakverisi::stokKoduIle(TIRNAKTEMIZLE(TxtStkKd->text()));
        if (!kart) {
            CmbStk->setFocus(Qt::OtherFocusReason);
            stokAlanlariniBosalt(true);
            return;
        }
        if (!CmbTplmİsk->currentText().isEmpty()) {
            metniGoster(Cmbİsk, CmbTplmİsk->currentText());
        }
        kartiYaz(*kart, model_.maskeler.tutar, false);
        TxtBrcd->setText(kart->barkod);
        if (miktariSifirla || TxtMktr1->text().isEmpty() ||
            TxtMktr1->text() == QLatin1String("0")) {
            miktarOner();
        }
        odakla(TxtMktr1);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::stokKoduBirakildi() {
    const QString kod = TIRNAKTEMIZLE(TxtStkKd->text()).trimmed();
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokKoduIle(kod);
        if (!kart) {
            stokAlanlariniBosalt(false);
            return;
        }
        // The card the line already holds keeps the unit, currency and price chosen for it.
        if (girisinKarti(kart)) {
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Left by a click, Tab or a button, the code fills the line as Enter does: units, price
    // currency, barcode and discount come with the card, or the line would be stored without
    // the goods typed into it.
    if (TxtStkKd->text() != kod) {
        TxtStkKd->setText(kod);
    }
    STKARA();
}

void EvrakPenceresi::miktarOner() {
    TxtMktr1->setText(QStringLiteral("1"));
    miktarOnerisi_ = true;
}

void EvrakPenceresi::barkodAra() {
    const QString barkod = TIRNAKTEMIZLE(TxtBrcd->text()).trimmed();
    const bool kutudaKalir = politika_->barkodKutusundaKalir();
    // An empty box moves on; where an empty barcode is answered as one no card has, it still
    // moves on over a line taken back, whose card it would otherwise empty.
    if (barkod.isEmpty() && (!kutudaKalir || model_.duzenlenen())) {
        odakla(CmbDp);
        return;
    }
    try {
        const std::optional<EvrakStokKarti> kart =
            barkod.isEmpty() ? std::nullopt : evrakverisi::stokBarkodIle(barkod);
        // The barcode of the card the entry already holds moves on and leaves the line as it is.
        if (girisinKarti(kart)) {
            odakla(CmbDp);
            return;
        }
        if (kart) {
            kartiYaz(*kart, model_.maskeler.fiyat, true);
            odakla(CmbDp);
            return;
        }
        mesajGoster(QStringLiteral("Stok Bulunamadı."));
        if (!politika_->barkodHizliKartAcar()) {
            stokAlanlariniBosalt(false);
            odakla(kutudaKalir ? static_cast<QWidget*>(TxtBrcd) : CmbDp);
            return;
        }
        const std::optional<int> yetki = YETKIKONTROL(HizliStokKarti);
        if (yetki == YetkiYok || yetki == YetkiOkuma) {
            return;
        }
        if (yetki == YetkiTam) {
            hizliStokKarti("BARKODTEXT", barkod);
        }
        stokAlanlariniBosalt(false);
        odakla(CmbDp);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::barkodBirakildi() {
    // Only a barcode the user typed and did not confirm with Enter: one a fill or a scan put in
    // names the line's card already.
    if (!std::exchange(barkodYazildi_, false)) {
        return;
    }
    const QString barkod = TIRNAKTEMIZLE(TxtBrcd->text()).trimmed();
    if (barkod.isEmpty()) {
        return;
    }
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokBarkodIle(barkod);
        if (!kart) {
            stokAlanlariniBosalt(false);
        } else if (!girisinKarti(kart)) {
            kartiYaz(*kart, model_.maskeler.fiyat, true);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::hizliStokKarti(const char* kutu, const QString& metin) {
    QWidget* kart = pencereYukle(HizliStokKarti);
    if (kart == nullptr) {
        return;
    }
    for (const char* ad : {"KAYDET", "Sil_", "YENI"}) {
        if (auto* d = kart->findChild<QWidget*>(QString::fromLatin1(ad))) {
            d->setEnabled(true);
        }
    }
    denetimOdakla(kart, "YENI");
    denetimMetniYaz(kart, kutu, metin);
    pencereyiOneGetir(kart);
}

QWidget* EvrakPenceresi::stokListesiAc() {
    QWidget* liste = pencereYukle(QStringLiteral("STOKLIST"));
    if (liste != nullptr) {
        // The list hands its choice to this window, whoever opened it before.
        denetimMetniYaz(liste, "TxtFrm", politika_->girisFormuKodu());
    }
    return liste;
}

QWidget* EvrakPenceresi::lotListesiAc() {
    QWidget* liste = pencereYukle(QStringLiteral("LOTLAR"));
    if (liste != nullptr) {
        denetimMetniYaz(liste, "TxtFrm", politika_->cagiranKodu());
    }
    return liste;
}

void EvrakPenceresi::stokSecicisi(const QString& ad) {
    const QString tur = Cmbİslm->currentText();
    const bool lot = OpLot->isChecked() && politika_->lotRotasi(tur);
    QWidget* secici = lot ? lotListesiAc() : stokListesiAc();
    if (secici != nullptr) {
        denetimMetniYaz(secici, lot ? "ARATEXT" : "SQLTEXT", ad);
        if (secici->metaObject()->indexOfMethod("FILTRELE()") >= 0) {
            QMetaObject::invokeMethod(secici, "FILTRELE");
        }
        // The pickers list through a view over their query: a first row with a name is a match.
        auto* izgara = secici->findChild<QAbstractItemView*>(QStringLiteral("GRID1"));
        const QAbstractItemModel* m = izgara != nullptr ? izgara->model() : nullptr;
        if (m != nullptr && m->rowCount() > 0 && m->columnCount() > 1 &&
            !m->data(m->index(0, 1)).toString().isEmpty()) {
            pencereyiOneGetir(secici);
            return;
        }
        if (izgara == nullptr) {
            // A stand-in picker: it stays in front to say it is not built yet.
            pencereyiOneGetir(secici);
            return;
        }
        pencereyiKapat(secici);
    }
    if (YETKIKONTROL(HizliStokKarti) == YetkiTam) {
        hizliStokKarti("STOKADTEXT", CmbStk->currentText().trimmed());
    }
}

void EvrakPenceresi::stokAdiCoz() {
    const QString ad = TIRNAKTEMIZLE(CmbStk->currentText()).trimmed();
    if (ad.isEmpty()) {
        return;
    }
    try {
        // The name of the card the entry already holds (a line taken back, a card filled in by
        // its code) leaves its unit, currency, price and discount as they stand, even where
        // another card shares the name.
        if (!TxtSid->text().isEmpty()) {
            const std::optional<EvrakStokKarti> tutulan = evrakverisi::stokSidIle(TxtSid->text());
            if (tutulan && TIRNAKTEMIZLE(tutulan->ad).trimmed() == ad) {
                return;
            }
        }
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokAdiIle(ad);
        listeyiBosalt(CmbBrm);
        if (!kart) {
            stokSecicisi(CmbStk->currentText().trimmed());
            return;
        }
        TxtStkKd->setText(kart->kod);
        if (!kart->birim1.isEmpty()) {
            CmbBrm->addItem(kart->birim1);
            metniGoster(CmbBrm, kart->birim1);
            if (kart->ilkFiyatBirimi && CmbPr->findText(*kart->ilkFiyatBirimi) >= 0) {
                CmbPr->setCurrentIndex(CmbPr->findText(*kart->ilkFiyatBirimi));
            }
        }
        if (!kart->birim2.isEmpty()) {
            CmbBrm->addItem(kart->birim2);
        }
        metniGoster(Cmbİsk, CmbTplmİsk->currentText());
        TxtKdv->setText(kart->kdv ? kart->kdv->duzMetin() : QString());
        TxtBrcd->setText(kart->barkod);
        listeyiBosalt(CmbBrmFyt);
        const QString maske =
            model_.maskeler.fiyatMaskesi(CmbPr->currentText()).value_or(model_.maskeler.fiyat);
        for (const auto& fiyat : kart->fiyat) {
            CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(maske));
        }
        metniGoster(CmbBrmFyt, QString());
        TxtSid->setText(kart->sid);
        TTRHESAPLA();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::birimSecildi() {
    const QString maske =
        model_.maskeler.fiyatMaskesi(CmbPr->currentText()).value_or(model_.maskeler.fiyat);
    listeyiBosalt(CmbBrmFyt);
    // However the pick ends, the amount shown is worked from the price it emptied, a unit
    // refused included.
    const struct Hesapla {
        EvrakPenceresi* p;
        ~Hesapla() { p->TTRHESAPLA(); }
    } hesapla{this};
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
        if (!kart) {
            HATAGOSTER(QStringLiteral("3021"));
            return;
        }
        const QString birim = CmbBrm->currentText();
        if (birim == kart->birim2) {
            const std::optional<Ondalik> carpan = kart->carpan;
            for (const auto& fiyat : kart->fiyat) {
                const auto bolum = carpan ? bol(fiyat.value_or(Ondalik()), *carpan) : std::nullopt;
                if (!bolum) {
                    HATAGOSTER(QStringLiteral("11"));
                    return;
                }
                CmbBrmFyt->addItem(bolum->bicimle(maske));
            }
        }
        if (birim == kart->birim1) {
            for (const auto& fiyat : kart->fiyat) {
                CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(maske));
            }
        }
        metniGoster(CmbBrmFyt, QString());
        if (birim != kart->birim1 && birim != kart->birim2) {
            mesajGoster(QStringLiteral("Seçilen Birim Ürün için Geçerli Değil"));
            metniGoster(CmbBrm, kart->birim1);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::fiyatOnayla() {
    if (Cmbİsk->currentText().isEmpty()) {
        metniGoster(Cmbİsk, QStringLiteral("0"));
    }
    if (Txtİsk->text().isEmpty()) {
        Txtİsk->setText(Ondalik().bicimle(model_.maskeler.tutar));
    }
    const QString metin = CmbBrmFyt->currentText();
    if (!metin.isEmpty()) {
        const std::optional<Ondalik> fiyat = oku(metin);
        if (!fiyat) {
            const QString mesaj = politika_->gecersizFiyatMesaji();
            if (mesaj.isEmpty()) {
                HATAGOSTER(QStringLiteral("13"));
            } else {
                mesajGoster(mesaj);
                metniGoster(CmbBrmFyt, QStringLiteral("0"));
            }
            return;
        }
        if (geriAlinanFiyat(fiyat)) {
            metniGoster(CmbBrmFyt, fiyat->bicimle(geriAlinanFiyatMaskesi(*fiyat)));
        } else if (const auto maske = model_.maskeler.fiyatMaskesi(CmbPr->currentText())) {
            metniGoster(CmbBrmFyt, fiyat->bicimle(*maske));
        }
    }
    TTRHESAPLA();
}

void EvrakPenceresi::fiyatParasiSecildi() {
    const QString para = CmbPr->currentText();
    const QString maske = model_.maskeler.fiyatMaskesi(para).value_or(model_.maskeler.fiyat);
    const QString fiyatMetni = CmbBrmFyt->currentText();
    const std::optional<Ondalik> fiyat = oku(fiyatMetni);
    CmbBrmFyt->clear();
    metniGoster(CmbBrmFyt, fiyat ? fiyat->bicimle(maske) : fiyatMetni);
    try {
        if (const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text())) {
            for (int i = 0; i < 3; ++i) {
                if (!kart->fiyatBirimi[i].isEmpty() && kart->fiyatBirimi[i] == para) {
                    CmbBrmFyt->addItem(kart->fiyat[i].value_or(Ondalik()).bicimle(maske));
                }
            }
            metniGoster(CmbBrmFyt, fiyat ? fiyat->bicimle(maske) : fiyatMetni);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    TTRHESAPLA();
}

void EvrakPenceresi::lotBirakildi() {
    const QString metin = TxtLot->text().trimmed();
    if (metin.isEmpty()) {
        return;
    }
    bool tamam = false;
    const long long lot = metin.toLongLong(&tamam);
    if (!tamam) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz."));
        TxtLot->clear();
        return;
    }
    TxtLot->setText(QString::number(lot));
    try {
        if (const std::optional<QString> kod =
                evrakverisi::lotStokKodu(lot, TxtSid->text().trimmed())) {
            TxtStkKd->setText(*kod);
            TxtStkKd->setFocus(Qt::OtherFocusReason);
            TUSGONDER();
        }
    } catch (const VeriHatasi&) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz."));
        TxtLot->clear();
    }
}

}  // namespace onm
