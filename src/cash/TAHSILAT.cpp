/*
 * Carries one cash collection or payment between its boxes and the store. fisOku gathers the boxes
 * into a TahsilatFisi, a function of cash/TahsilatIslemleri works on that entry, and the handler
 * writes the result back, so no amounts are worked out here. surum_ holds the version of the
 * posting shown and goes with the number in KytNo: load and save set the pair, delete and new
 * clear it. girisMetinleri_ records a box's text on focus in, and a conversion runs when the text
 * differs on leaving.
 */
#include "cash/TAHSILAT.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

TAHSILAT::TAHSILAT() {
    setObjectName(QStringLiteral("TAHSILAT"));
    setWindowTitle(QStringLiteral("Tahsilat ve Ödeme İşlemi"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 6990);
    twipYaz(this, Kenar::Yukseklik, 6975);

    Frames1 =
        cerceve(this, "Frames1", QStringLiteral("Tahsilat ve Ödeme İşlemi"), 0, 0, 6975, 6960);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 6975, 6960);
    surukleBagla(Image1, this);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 6540, 60, 375, 255);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 330, 1035);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1245, 330, 1035);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 2370, 330, 1035);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 3495, 330, 1035);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 4620, 330, 1035);

    const float sol = 1920;
    float tepe = 930;
    // Lays one row: writes the label, returns the row's top and moves tepe down 420 twips. The
    // date lands at 930, the kind at 1350, the account at 1770, so the order of the calls is the
    // order on screen.
    const auto satir = [&](const char* metin) {
        etiket(Frames1, QString::fromUtf8(metin), 240, tepe + 30, 1620);
        const float t = tepe;
        tepe += 420;
        return t;
    };
    const float tarihTepe = satir("Tarih");
    DtTrh = tarihKutusu(Frames1, "DtTrh", sol, tarihTepe);
    KytNo = kutu(Frames1, "KytNo", sol + 1575, tarihTepe, 1215);
    CmbIslm = denetim<QComboBox>(Frames1, "CmbIslm", sol, satir("İşlem Türü"), 2415, 315);
    CmbIslm->addItems({NakitTahsilatAdi, NakitOdemeAdi});
    // Filling an empty box selects its first item, so the selection is taken back: the user has to
    // pick a kind, and tahsilatKaydet refuses an entry without one.
    CmbIslm->setCurrentIndex(-1);
    CmbHspAd = denetim<QComboBox>(Frames1, "CmbHspAd", sol, satir("Hesap Adı"), 4815, 315);
    otoTamamla(CmbHspAd, true, false);
    CmbKs = denetim<QComboBox>(Frames1, "CmbKs", sol, satir("Kasa Tanımı"), 1455, 315);
    CmbKs->addItems({DovizYtl, DovizUsd, DovizEuro});
    CmbKs->setCurrentIndex(-1);
    TxtEvrNo = kutu(Frames1, "TxtEvrNo", sol, satir("Evrak No."), 2415, 30);
    TxtYtl = kutu(Frames1, "TxtYtl", sol, satir("Tutar (YTL)"), 2055);
    TxtUsd = kutu(Frames1, "TxtUsd", sol, satir("Tutar (USD)"), 2055);
    TxtEuro = kutu(Frames1, "TxtEuro", sol, satir("Tutar (EURO)"), 2055);
    TxtKur = kutu(Frames1, "TxtKur", sol, satir("Kur"), 2055);
    TxtAck = kutu(Frames1, "TxtAck", sol, satir("Açıklama"), 4815, 255);
    // eventFilter treats a filtered object other than KytNo and CmbKs as a QLineEdit, and
    // kutuBirakildi takes one it does not recognise for TxtEuro. A further box needs a branch in
    // both.
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        k->installEventFilter(this);
    }
    KytNo->installEventFilter(this);
    CmbKs->installEventFilter(this);

    connect(KAYDET, &StyleButon::clicked, this, &TAHSILAT::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &TAHSILAT::Sil_Click);
    connect(YENI, &StyleButon::clicked, this, &TAHSILAT::YENI_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    // activated comes from a pick by the user and not from setCurrentIndex, so loading a posting
    // in KytNo_Enter does not replace its stored rate.
    connect(CmbKs, &QComboBox::activated, this, [this] {
        // The cash account it already shows, picked again, keeps the stored rate and amounts.
        if (!girisMetinleri_.degisti(CmbKs)) {
            return;
        }
        TahsilatFisi f = fisOku();
        tahsilatKasaSecildi(f, ustBarKuru(f.kasa));
        tutarlariYaz(f);
    });
}

TAHSILAT::~TAHSILAT() = default;

// False means DONEMKONTROL refused and nothing was filled. A database error while listing the
// accounts is reported but still yields true, so the window opens with no accounts to choose from.
bool TAHSILAT::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    DtTrh->setDate(QDate::currentDate());
    FORMBOYUTLA(QStringLiteral("TAHSILAT"), this);
    try {
        CmbHspAd->clear();
        hesaplariDoldur(CmbHspAd, tahsilatHesaplari(sirket()));
        metniGoster(CmbHspAd, QString());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

// Looking up a posting through KytNo stays open with lesser rights; save and delete ask
// yazmaYetkisiVar again when clicked.
void TAHSILAT::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

TahsilatFisi TAHSILAT::fisOku() const {
    TahsilatFisi f;
    f.tarih = DtTrh->date();
    f.kayitNo = KytNo->text().trimmed();
    f.islem = CmbIslm->currentText();
    // May hold no account; the save then looks one up by the title in cariAdi.
    f.cari = seciliHesap(CmbHspAd);
    f.cariAdi = CmbHspAd->currentText();
    f.kasa = CmbKs->currentText();
    f.evrakNo = TxtEvrNo->text();
    f.ytl = TxtYtl->text();
    f.usd = TxtUsd->text();
    f.euro = TxtEuro->text();
    f.kur = TxtKur->text();
    f.aciklama = TxtAck->text();
    f.surum = surum_;
    return f;
}

void TAHSILAT::tutarlariYaz(const TahsilatFisi& f) {
    TxtYtl->setText(f.ytl);
    TxtUsd->setText(f.usd);
    TxtEuro->setText(f.euro);
    TxtKur->setText(f.kur);
}

void TAHSILAT::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    TahsilatFisi f = fisOku();
    const bool yazildi =
        kayitBasarili([&f](const QSqlDatabase& db) { return tahsilatKaydet(db, f); });
    // Written back before the result is looked at, because tahsilatKaydet turns blank amounts into
    // zero text even when it then refuses.
    tutarlariYaz(f);
    if (!yazildi) {
        return;
    }
    KytNo->setText(f.kayitNo);
    surum_ = f.surum;
    mesajGoster(KasaMesaji::KayitTamam);
}

void TAHSILAT::KytNo_Enter() {
    TahsilatFisi f = fisOku();
    try {
        // f is changed only on success. A refusal empties the window, KytNo included, before its
        // message; a database error leaves the screen as it was.
        if (const std::optional<QString> mesaj = tahsilatYukle(sirket(), KytNo->text(), f)) {
            YENI_Click();
            mesajGoster(*mesaj);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    DtTrh->setDate(f.tarih);
    TxtEvrNo->setText(f.evrakNo);
    CmbKs->setCurrentIndex(CmbKs->findText(f.kasa));
    CmbIslm->setCurrentIndex(CmbIslm->findText(f.islem));
    // Accounts are matched by key because titles can repeat. One that is not in the list, or no
    // account at all, gives -1, and the title is written afterwards since changing the index
    // replaces the box's text.
    int sira = -1;
    for (int i = 0; f.cari && i < CmbHspAd->count(); ++i) {
        if (ogeHesabi(CmbHspAd, i) == f.cari) {
            sira = i;
            break;
        }
    }
    CmbHspAd->setCurrentIndex(sira);
    metniGoster(CmbHspAd, f.cariAdi);
    tutarlariYaz(f);
    TxtAck->setText(f.aciklama);
    KytNo->setText(f.kayitNo);
    surum_ = f.surum;
}

void TAHSILAT::Sil_Click() {
    if (KytNo->text().trimmed().isEmpty()) {
        mesajGoster(TahsilatMesaji::KayitBulunamadi);
        return;
    }
    if (!kasaKancalari().soruSor(TahsilatMesaji::SilmeSorusu) || !yazmaYetkisiVar(this)) {
        return;
    }
    if (!kayitBasarili(
            [this](const QSqlDatabase& db) { return tahsilatSil(db, KytNo->text(), surum_); })) {
        return;
    }
    // The entry stays on screen; a save from here is a new posting.
    KytNo->clear();
    surum_.clear();
    mesajGoster(KasaMesaji::SilmeTamam);
}

// Also run by KytNo_Enter when a number is refused. Number and version are cleared together, so
// that the next save does not aim at the posting shown before.
void TAHSILAT::YENI_Click() {
    for (QLineEdit* k : {KytNo, TxtEvrNo, TxtAck, TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->clear();
    }
    CmbHspAd->setCurrentIndex(-1);
    metniGoster(CmbHspAd, QString());
    surum_.clear();
}

void TAHSILAT::kutuBirakildi(QLineEdit* kutu) {
    // Read before the conversion, since a failed one puts "0" into the box. A failure on an
    // emptied box is silent, while "abc" in the USD box becomes "0" with the message.
    const bool bosMu = kutu->text().trimmed().isEmpty();
    TahsilatFisi f = fisOku();
    bool tamam = true;
    if (kutu == TxtYtl) {
        tamam = tahsilatYtlBirakildi(f);
    } else if (kutu == TxtKur) {
        tamam = tahsilatKurBirakildi(f);
    } else if (kutu == TxtUsd) {
        tamam = tahsilatUsdBirakildi(f, ustBarKuru(DovizUsd));
    } else {
        tamam = tahsilatEuroBirakildi(f, ustBarKuru(DovizEuro));
    }
    tutarlariYaz(f);
    if (!tamam && !bosMu) {
        mesajGoster(TahsilatMesaji::SayisalDeger);
    }
}

bool TAHSILAT::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == KytNo && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            KytNo_Enter();
            return true;
        }
    } else if (olay->type() == QEvent::FocusIn && nesne != KytNo) {
        // This also covers CmbKs, whose activated handler compares against the text recorded here.
        girisMetinleri_.odaklandi(nesne);
    } else if (olay->type() == QEvent::FocusOut && nesne != KytNo && nesne != CmbKs &&
               girisMetinleri_.degisti(nesne)) {
        // A figure left as it was is not worked again.
        kutuBirakildi(static_cast<QLineEdit*>(nesne));
    }
    // The control still has to handle its own focus and key events; Enter in KytNo is the one
    // event kept from it.
    return false;
}

}  // namespace onm
