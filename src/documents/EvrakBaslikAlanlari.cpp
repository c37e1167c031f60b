// The header boxes: the account by its title or key, the type and number, dates, rates, depot,
// salesman and the general discount.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

#include "core/Bildirim.h"
#include "core/EvrakServisleri.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TarihYazimi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// The current-account card window and its rights key.
const QString CariKartAnahtari = QStringLiteral("CARIKART");

}  // namespace

using namespace evrakpenceresi;

// ---------------------------------------------------------------------------------------------
// Header

void EvrakPenceresi::unvanCoz() {
    const QString metin = CmbHspAd->currentText();
    const QString unvan = TIRNAKTEMIZLE(metin).trimmed();
    try {
        // A key that came with this very title (a picker, the list, a loaded document) holds:
        // titles may repeat, keys do not.
        if (!TxtHsp->text().isEmpty() && metin == anahtarUnvani_) {
            if (hesapAnahtari() == uygulananAnahtar_) {
                return;
            }
            if (const std::optional<HesapKarti> h =
                    evrakverisi::hesapAnahtarIle(TxtGrp->text(), TxtHsp->text())) {
                hesabiAl(*h);
                return;
            }
        }
        const QVector<HesapKarti> bulunan =
            unvan.isEmpty() ? QVector<HesapKarti>{} : evrakverisi::hesaplarUnvanIle(unvan);
        if (bulunan.size() == 1) {
            hesabiAl(bulunan.front());
            return;
        }
        hesabiBirak();
        if (bulunan.size() > 1) {
            hesapSecicisi(metin);
        } else if (!unvan.isEmpty()) {
            hizliHesapKarti(metin);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

QString EvrakPenceresi::hesapAnahtari() const {
    return TxtAhs->text() + QLatin1Char('/') + TxtGrp->text() + QLatin1Char('/') + TxtHsp->text();
}

void EvrakPenceresi::hesabiAl(const HesapKarti& h) {
    hesapAlanlariniYaz(h);
    TxtHsp->setFocus(Qt::OtherFocusReason);
    TUSGONDER();
}

void EvrakPenceresi::hesapAlanlariniYaz(const HesapKarti& h) {
    hesapAnahtariniYaz(h);
    OpKdv->setChecked(h.kdvDahil);
    if (TxtFtrNo->text().isEmpty() && CmbPrBrm->findText(h.paraBirimi) >= 0) {
        metniGoster(CmbPrBrm, h.paraBirimi);
        kurlariYenile();
    }
}

void EvrakPenceresi::hesapAnahtariniYaz(const HesapKarti& h) {
    TxtAhs->setText(h.anaHesap);
    TxtGrp->setText(h.grup);
    TxtHsp->setText(h.hesap);
    uygulananAnahtar_ = hesapAnahtari();
}

void EvrakPenceresi::hesabiBirak() {
    TxtAhs->clear();
    TxtGrp->clear();
    TxtHsp->clear();
    uygulananAnahtar_.clear();
}

void EvrakPenceresi::hesapKartiniAl(const HesapKarti& h) {
    metniGoster(CmbHspAd, h.unvan);
    anahtarUnvani_ = CmbHspAd->currentText();
    hesapAlanlariniYaz(h);
}

void EvrakPenceresi::hesapListedenSecildi(int sira) {
    const bool secildi = std::exchange(listedenSecim_, false);
    const QStringList anahtar = CmbHspAd->itemData(sira).toStringList();
    if (!secildi || anahtar.size() != 3) {
        return;
    }
    metniGoster(CmbHspAd, CmbHspAd->itemText(sira));
    TxtAhs->setText(anahtar[0]);
    TxtGrp->setText(anahtar[1]);
    TxtHsp->setText(anahtar[2]);
}

QWidget* EvrakPenceresi::hesapSecicisi(const QString& arama) {
    // The account list shows cards: it opens only for a user who may see them.
    if (YETKIKONTROL(CariKartAnahtari).value_or(YetkiYok) == YetkiYok) {
        mesajGoster(YetkiYokMesaji);
        return nullptr;
    }
    QWidget* liste = pencereYukle(QStringLiteral("CKARTLIST"));
    if (liste == nullptr) {
        return nullptr;
    }
    QMetaObject::invokeMethod(liste, "cagiranAyarla", Q_ARG(QWidget*, this));
    if (!arama.isEmpty()) {
        denetimMetniYaz(liste, "ARATEXT", TIRNAKTEMIZLE(arama).trimmed());
        QMetaObject::invokeMethod(liste, "ara");
    }
    pencereyiOneGetir(liste);
    return liste;
}

void EvrakPenceresi::hizliHesapKarti(const QString& unvan) {
    const int yetki = YETKIKONTROL(CariKartAnahtari).value_or(YetkiYok);
    if (yetki == YetkiYok) {
        mesajGoster(YetkiYokMesaji);
        return;
    }
    QWidget* kart = pencereYukle(CariKartAnahtari);
    if (kart == nullptr) {
        return;
    }
    // Always a new card, also over a card loaded there before for the same caller.
    QMetaObject::invokeMethod(kart, "HIZLIKART", Q_ARG(QString, unvan),
                              Q_ARG(QString, politika_->cagiranKodu()));
    pencereyiOneGetir(kart);
}

void EvrakPenceresi::FILTRELE() {
    hesapKoduCoz(true);
}

void EvrakPenceresi::hesapKoduCoz(bool ilerle) {
    if (TxtAhs->text().isEmpty() && TxtHsp->text().trimmed().isEmpty()) {
        if (QWidget* ekstre = acikPencere(QStringLiteral("CARIEKSTRE"));
            ekstre != nullptr && ekstre->isVisible()) {
            mesajGoster(QStringLiteral("Lütfen Hesap Seçiniz"));
        }
        return;
    }
    try {
        // The code is the card's; the hidden main account and group may still be those of the
        // party before it (a new document, a code typed over another), so the card gives them.
        const std::optional<HesapKarti> h = evrakverisi::hesapKoduIle(TxtHsp->text().trimmed());
        if (!h) {
            // The window and its lines stay; only the unknown account is let go.
            mesajGoster(QStringLiteral("Hesap Bulunamadı"));
            hesabiBirak();
            return;
        }
        hesapAnahtariniYaz(*h);
        metniGoster(CmbHspAd, h->unvan);
        anahtarUnvani_ = h->unvan;
        // Only a new document starts from no discount, and only when it takes another account:
        // a stored one keeps the rates it was stored with, whoever re-reads its account (the top
        // bar, a return to the title box), and a new one keeps the rates typed under the account
        // it already had.
        const bool kayitli = !TxtFtrNo->text().trimmed().isEmpty();
        const bool oranlarKalir = kayitli || iskontoAnahtari_ == hesapAnahtari();
        iskontoAnahtari_ = hesapAnahtari();
        const QString genelOran = oranlarKalir ? CmbTplmİsk->currentText() : QStringLiteral("0");
        const QString satirOrani = oranlarKalir ? Cmbİsk->currentText() : QStringLiteral("0");
        {
            // Refilling the lists is no change of the rates.
            const QSignalBlocker genel(CmbTplmİsk);
            const QSignalBlocker satir(Cmbİsk);
            Cmbİsk->clear();
            CmbTplmİsk->clear();
            Cmbİsk->addItems(h->iskontolar);
            CmbTplmİsk->addItems(h->iskontolar);
        }
        metniGoster(CmbTplmİsk, genelOran);
        metniGoster(Cmbİsk, satirOrani);
        if (ilerle) {
            odakla(Cmbİslm);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::turBirakildi() {
    numaraOner();
}

void EvrakPenceresi::numaraOner() {
    const QString seri = politika_->numaraSerisi(Cmbİslm->currentText());
    if (seri.isEmpty() || !TxtFtr->text().isEmpty()) {
        return;
    }
    QString no;
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        const QVariant deger = EVRNOAL(db, seri, false);
        no = deger.isValid() && !deger.isNull() ? deger.toString().trimmed() : QString();
        // Proposed free: a document of another kind may already hold the series' next number.
        if (!no.isEmpty() && no != QLatin1String("0")) {
            no = ilkBosNumara(db, no).value_or(no);
        }
    } catch (const VeriHatasi&) {
        no.clear();  // counted as no number: the start-number message follows
    }
    if (no.isEmpty() || no == QLatin1String("0")) {
        TxtFtr->clear();
        mesajGoster(
            QStringLiteral("Evrak Başlangıç Numaralarınız Düzenlenmemiş. Lütfen Düzenleyin."));
        if (QWidget* bas = pencereYukle(QStringLiteral("EVRAKBAS"))) {
            pencereyiOneGetir(bas);
        }
        return;
    }
    TxtFtr->setText(no);
    model_.baslik.onerilenNo = no;
}

void EvrakPenceresi::tarihTamamla(QLineEdit* kutu) {
    QString metin = kutu->text().trimmed();
    if (metin.size() == 6) {
        metin += oturum().Panel_Donem.trimmed();
    }
    const std::optional<QDate> tarih = yazilanTarihiOku(metin);
    if (!tarih) {
        mesajGoster(HataliTarih);
    }
    kutu->setText(tarihMetni(tarih.value_or(QDate::currentDate())));
}

void EvrakPenceresi::kurlariYenile() {
    const auto kurlar = evrakKancalari().kurlar();
    TxtDvzKur->setText(oku(kurlar.first).value_or(Ondalik()).duzMetin());
    TxtDvz2Kur->setText(oku(kurlar.second).value_or(Ondalik()).duzMetin());
}

void EvrakPenceresi::depolariDoldur() {
    if (CmbDp->count() > 0) {
        return;
    }
    try {
        const QString metin = CmbDp->currentText();
        CmbDp->addItems(evrakverisi::depolar());
        metniGoster(CmbDp, metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::plasiyerleriDoldur() {
    if (CmbPlsyr->count() > 0) {
        return;
    }
    try {
        const QString metin = CmbPlsyr->currentText();
        const std::optional<PlasiyerHesabi> hesap = secilenPlasiyer();
        {
            // Filling selects the first item: that is no pick of the user's.
            const QSignalBlocker dur(CmbPlsyr);
            for (const PlasiyerAdi& p : evrakverisi::plasiyerler()) {
                CmbPlsyr->addItem(p.ad, QVariant::fromValue(p.hesap));
            }
        }
        plasiyeriGoster(metin, hesap);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::plasiyerSecildi(int sira) {
    const QVariant veri = CmbPlsyr->itemData(sira);
    plasiyerHesabi_ = !plasiyerYazildi_ && veri.canConvert<PlasiyerHesabi>()
                          ? std::optional<PlasiyerHesabi>(veri.value<PlasiyerHesabi>())
                          : std::nullopt;
    plasiyerAdi_ = CmbPlsyr->itemText(sira);
}

void EvrakPenceresi::plasiyeriGoster(const QString& ad,
                                     const std::optional<PlasiyerHesabi>& hesap) {
    const QSignalBlocker dur(CmbPlsyr);
    int sira = -1;
    for (int i = 0; hesap && i < CmbPlsyr->count(); ++i) {
        const QVariant veri = CmbPlsyr->itemData(i);
        if (veri.canConvert<PlasiyerHesabi>() && veri.value<PlasiyerHesabi>() == *hesap) {
            sira = i;
            break;
        }
    }
    // The arrows move on from the salesman shown.
    CmbPlsyr->setCurrentIndex(sira);
    metniGoster(CmbPlsyr, ad);
    plasiyerHesabi_ = hesap;
    plasiyerAdi_ = ad;
    plasiyerYazildi_ = false;
}

std::optional<PlasiyerHesabi> EvrakPenceresi::secilenPlasiyer() const {
    return CmbPlsyr->currentText() == plasiyerAdi_ ? plasiyerHesabi_ : std::nullopt;
}

void EvrakPenceresi::genelOranDegisti() {
    metniGoster(Cmbİsk, CmbTplmİsk->currentText());
    HESAPLA();
}

void EvrakPenceresi::genelIskontoDegisti() {
    const bool genel = Chİsk->isChecked();
    if (genel) {
        metniGoster(Cmbİsk, QStringLiteral("0"));
        // The line being entered loses its discount too.
        TTRHESAPLA();
        Txtİsk->setText(QStringLiteral("0"));
        model_.genelIskontoyaGec();
        izgarayiYaz();
    } else {
        metniGoster(CmbTplmİsk, QStringLiteral("0"));
    }
    iskontoKilitleri(genel);
    CmbTplmİsk->setEnabled(genel);
    HESAPLA();
    odakla(CmbTplmİsk);
}

void EvrakPenceresi::iskontoKilitleri(bool genel) {
    Cmbİsk->setEnabled(!genel);
    Txtİsk->setEnabled(!genel);
    if (genel) {
        CmbTplmİsk->setEnabled(true);
    }
}

void EvrakPenceresi::lotDegisti() {
    try {
        if (pencereYetkisi(this) != YetkiTam || !evrakverisi::sirketAyarlariniYazar()) {
            OpLot->setChecked(!OpLot->isChecked());
            return;
        }
        evrakverisi::lotKullanYaz(OpLot->isChecked());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
