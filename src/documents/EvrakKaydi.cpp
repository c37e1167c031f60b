// The save and delete commands every document window shares; the postings are the documents'.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "documents/invoice/FaturaYukleme.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

bool EvrakPenceresi::belgeyiKaydet(const QString& numaraYok, const BelgeKaydedici& kaydet,
                                   const std::function<bool(const EvrakModeli&)>& taksitli) {
    LblKyt->setText(BelgeMesaji::Kaydediliyor);
    auto eksik = [this](const QString& mesaj) {
        LblKyt->setText(BelgeMesaji::EksikBilgi);
        mesajGoster(mesaj);
        LblKyt->clear();
        return false;
    };
    if (Cmbİslm->currentText().isEmpty() || !politika().turler().contains(Cmbİslm->currentText())) {
        return eksik(BelgeMesaji::TurSeciniz);
    }
    if (TxtFtr->text().isEmpty() && !politika().numarayiKayitAlir()) {
        return eksik(numaraYok);
    }
    if (CmbHspAd->currentText().isEmpty() || TxtAhs->text().isEmpty() || TxtGrp->text().isEmpty() ||
        TxtHsp->text().isEmpty()) {
        return eksik(BelgeMesaji::HesapSeciniz);
    }
    if (pencereYetkisi(this) != YetkiTam) {
        LblKyt->clear();
        return false;
    }
    basligiModeleYaz();
    const QString yazilanNo = model().baslik.evrakNo;
    std::optional<QString> ret;
    QSqlDatabase db;
    try {
        db = sirket();
        ret = kaydet(db, model());
    } catch (const VeriHatasi& hata) {
        LblKyt->clear();
        kayitHatasiGoster(hata, db);
        return false;
    }
    LblKyt->clear();
    if (ret) {
        mesajGoster(*ret);
        return false;
    }
    kayitliTur_ = model().baslik.tur;
    modeliGoster();
    BtnYzdr->setEnabled(true);
    const bool taksitle = taksitli(model());
    if (taksitle) {
        TAKSITAC();
    }
    mesajGoster(yazilanNo.isEmpty() || yazilanNo == model().baslik.evrakNo
                    ? BelgeMesaji::KayitTamam
                    : BelgeMesaji::baskaNumarayla(model().baslik.evrakNo));
    if (taksitle) {
        taksitPlaniniYukle();
    }
    return true;
}

void EvrakPenceresi::taksitPlaniniYukle() {
    QWidget* taksit = acikPencere(politika().taksitPenceresi());
    if (taksit != nullptr && taksit->findChild<QWidget*>(QStringLiteral("TxtFtrNo"))) {
        denetimOdakla(taksit, "TxtFtrNo");
        // What Enter in the box does, asked of the window itself once the caller is done: right
        // after a message box closes no window has the focus yet, and an Enter sent to the
        // focus would be lost.
        QMetaObject::invokeMethod(taksit, "planiYukle", Qt::QueuedConnection);
    }
}

bool EvrakPenceresi::belgeyiSil(
    const QString& soru, const std::function<int(const QSqlDatabase&, const QString&)>& sil) {
    const QString no = TxtFtrNo->text().trimmed();
    if (no.isEmpty() || pencereYetkisi(this) != YetkiTam) {
        return false;
    }
    if (!evrakKancalari().soruSor(soru)) {
        return false;
    }
    int iptal = 0;
    if (!kayitBasarili([&](const QSqlDatabase& db) -> std::optional<QString> {
            try {
                iptal = sil(db, no);
            } catch (const KayitReddi& ret) {
                return ret.mesaj;  // the window no longer holds what is stored: nothing voided
            }
            return std::nullopt;
        })) {
        return false;
    }
    if (iptal == 0) {
        mesajGoster(BelgeMesaji::KayitBulunamadi);
        return false;
    }
    YENI_Click();
    mesajGoster(BelgeMesaji::SilmeTamam);
    YENI->setFocus(Qt::OtherFocusReason);
    return true;
}

QString EvrakPenceresi::yuklenecekNo() const {
    const QString no = TxtFtrNo->text().trimmed();
    return no.isEmpty() ? TxtFtr->text().trimmed() : no;
}

FaturaYuklemeIstegi EvrakPenceresi::yuklemeIstegi(const QString& no, bool komisyonla) const {
    const auto kurlar = evrakKancalari().kurlar();
    return {no, model().maskeler, kurlar.first, kurlar.second, komisyonla, kilitliTur_};
}

void EvrakPenceresi::turuKilitle(const QString& tur) {
    evrakpenceresi::metniGoster(Cmbİslm, tur);
    Cmbİslm->setEnabled(false);
    kilitliTur_ = tur;
}

void EvrakPenceresi::yukleneniGoster(YuklenenFatura& f, const QString& no, bool taksitiAl) {
    basligiModeleYaz();
    const EvrakBasligi once = model().baslik;
    const EvrakSecenekleri oncekiSecenekler = model().secenekler;
    // A line taken back goes with its document, and what it put into the entry with it, or its
    // card would pass for the one the user puts into a line of the document loaded.
    if (model().duzenlenen()) {
        girisSatiriniTemizle();
    }
    model().yeni();
    // Nothing of the document shown before stays: a document stored without a due date or a
    // commission shows none, so its save neither dates it nor pays another's salesman. Only
    // the depot new lines go to is the window's own.
    EvrakBasligi& b = model().baslik;
    b = f.baslik;
    b.depo = once.depo;
    model().secenekler = f.secenekler;
    model().secenekler.taksitli = taksitiAl ? f.taksitVar : oncekiSecenekler.taksitli;
    model().secenekler.lotKullan = oncekiSecenekler.lotKullan;
    model().kalemleriYukle(std::move(f.kalemler));
    // The commission panel worked for the document before is none of this one's.
    GRID2->clearContents();
    GRID2->setRowCount(1);
    TxtPlTtr->setText(QStringLiteral("0,00"));
    modeliGoster();
    kayitliTur_ = b.tur;
    kilitliTur_.clear();
    FtrNo->setText(no);
    KydYzdr->clear();
    CmbHspAd->lineEdit()->setCursorPosition(qMin(1, CmbHspAd->currentText().size()));
    Cmbİslm->lineEdit()->setCursorPosition(qMin(1, Cmbİslm->currentText().size()));
}

void EvrakPenceresi::yuklenemedi(const QString& no) {
    basligiModeleYaz();
    model().yeniBelgeyeCevir();
    model().baslik.evrakNo = no;
    kayitliTur_.clear();
    modeliGoster();
    mesajGoster(BelgeMesaji::KayitBulunamadi);
}

// The plan of the document handed to the instalment window.
void EvrakPenceresi::TAKSITAC() {
    try {
        const int yetki = YETKIKONTROL(QStringLiteral("TAKSIT")).value_or(YetkiYok);
        if (yetki != YetkiTam && yetki != YetkiOkuma) {
            mesajGoster(BelgeMesaji::TaksitYetkisiYok);
            return;
        }
        QWidget* taksit = pencereYukle(politika().taksitPenceresi());
        if (taksit == nullptr) {
            return;
        }
        // Its saves hand the plan's version back here (taksitPlaniKaydedildi).
        QMetaObject::invokeMethod(taksit, "cagiranAyarla", Q_ARG(QWidget*, this));
        // The plan window writes only under the rights it was opened with, as from the menu.
        yetkiIsaretle(taksit, yetki);
        pencereYetkisiUygula(politika().taksitPenceresi(), taksit, yetki);
        const std::pair<const char*, QString> degerler[] = {{"TxtAhs", TxtAhs->text()},
                                                            {"TxtGrp", TxtGrp->text()},
                                                            {"TxtHsp", TxtHsp->text()},
                                                            {"CmbHspAd", CmbHspAd->currentText()},
                                                            {"CmbPrBrm", CmbPrBrm->currentText()},
                                                            {"TxtDvzKur", TxtDvzKur->text()},
                                                            {"TxtDvz2Kur", TxtDvz2Kur->text()},
                                                            {"TxtTrh", DtTrh->text()},
                                                            {"TxtFtr", TxtFtr->text()},
                                                            {"TxtGnTplm", TxtGnTplm->text()},
                                                            {"TxtFtrNo", TxtFtrNo->text()}};
        for (const auto& [ad, deger] : degerler) {
            denetimMetniYaz(taksit, ad, deger);
        }
        // The plan is this document's: its type goes with the number.
        taksit->setProperty(TaksitEvrakKoduOzelligi, politika().taksitEvrakKodu());
        // The stored plan is loaded after the save's message, for readers and writers alike
        // (taksitPlaniniYukle), so a word about it follows that message.
        pencereyiOneGetir(taksit);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::taksitPlaniKaydedildi(const QString& surum) {
    planSurumunuAl(model(), politika().taksitEvrakKodu(), surum);
}

}  // namespace onm
