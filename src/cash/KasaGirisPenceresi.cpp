/*
 * Builds the entry form shared by the cash windows and holds the logic they have in common. The
 * constructor places the boxes by the given layout, and a derived window then calls girisSirasi
 * for the tab order and the event filter. Load fills in the dates, posting kinds and printers.
 * After that the posting moves between the boxes and a KasaFisi through kasaFisi and fisYaz, while
 * the accounts and version of the loaded posting are kept beside the boxes. Saving, deleting,
 * loading and printing are left to the derived window.
 */
#include "cash/KasaGirisPenceresi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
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
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QComboBox* liste(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    return denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
}

}  // namespace

KasaGirisPenceresi::KasaGirisPenceresi(const Duzen& d) : yaziciAnahtari_(d.yaziciAnahtari) {
    // Load passes this name to FORMBOYUTLA, so it has to be set before then.
    setObjectName(QString::fromUtf8(d.ad));
    setWindowTitle(d.baslik);
    // Closing the window destroys it, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, d.en);
    twipYaz(this, Kenar::Yukseklik, d.boy);

    ciktiPaneliKur(this, {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon3, StyleButon10, StyleButon6},
                   {QStringLiteral("Çıktı Seçenekleri"), d.panelSol, 2400, PanelBoyu::Genis,
                    "StyleButon3", "StyleButon10", "StyleButon6", d.yaziciAnahtari, d.yaziciKutusu},
                   Frames1);

    Frames1 = cerceve(this, "Frames1", d.cerceveBasligi, 0, 0, d.en - 15, d.boy - 15);
    Frames1->setAutoFillBackground(true);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, d.en - 15, d.boy - 15);
    surukleBagla(Image1, this);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 330, 1035);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1245, 330, 1035);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 2370, 330, 1035);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 3495, 330, 1035);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4620, 330, 1035);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 5745, 330, 1035);

    const float sol = 1920;
    float tepe = 930;
    // Writes the label, returns the top of the current row and moves on by the row spacing: with a
    // spacing of 420 the rows start at 930, 1350, 1770 and so on. The order of the calls below is
    // therefore the order of the rows on screen.
    const auto satir = [&](const char* etiketMetni) {
        etiket(Frames1, QString::fromUtf8(etiketMetni), 240, tepe + 30, 1620);
        const float t = tepe;
        tepe += d.satirAraligi;
        return t;
    };
    DtTrh = tarihKutusu(Frames1, "DtTrh", sol, satir("Tarih"));
    DtVade = tarihKutusu(Frames1, "DtVade", sol, satir("Vade Tarihi"));
    // The top is kept in a variable because KytNo is placed on this row too; a second call of
    // satir would start a new one.
    const float evrakTepe = satir("Evrak No.");
    TxtEvrNo = kutu(Frames1, "TxtEvrNo", sol, evrakTepe, 2415, 30);
    CmbIslm = liste(Frames1, "CmbIslm", sol, satir("İşlem Türü"), d.listeEni);
    CmbBrcHsp = liste(Frames1, "CmbBrcHsp", sol, satir("Borçlu Hesap"), d.listeEni);
    CmbAlcHsp = liste(Frames1, "CmbAlcHsp", sol, satir("Alacaklı Hesap"), d.listeEni);
    TxtAck = kutu(Frames1, "TxtAck", sol, satir("Açıklama"), d.listeEni, 255);
    CmbPrBrm = liste(Frames1, "CmbPrBrm", sol, satir("Para Birimi"), 1455);
    TxtYtl = kutu(Frames1, "TxtYtl", sol, satir("Tutar YTL"), 2055);
    TxtUsd = kutu(Frames1, "TxtUsd", sol, satir("Tutar USD"), 2055);
    TxtEuro = kutu(Frames1, "TxtEuro", sol, satir("Tutar EURO"), 2055);
    TxtKur = kutu(Frames1, "TxtKur", sol, satir("Döviz Kuru"), 2055);
    KytNo = kutu(Frames1, "KytNo", d.kayitNoSol, evrakTepe + 60, d.kayitNoEni, 0, 195);
    // The record number lies behind the document number box, as designed.
    KytNo->setProperty(UstUsteTasarim, true);

    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        otoTamamla(k, true);
    }
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The lambdas call virtual methods at the time of the click, so the derived window's versions
    // run.
    connect(KAYDET, &StyleButon::clicked, this, [this] { KAYDET_Click(); });
    connect(Sil_, &StyleButon::clicked, this, [this] { Sil_Click(); });
    connect(YENI, &StyleButon::clicked, this, [this] { YENI_Click(); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    // Printing does not start here: the output panel comes to the front, and its StyleButon3 calls
    // Gonder_Click.
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon3, &StyleButon::clicked, this, [this] { Gonder_Click(); });
}

bool KasaGirisPenceresi::Load() {
    // When the period check fails nothing has been filled in yet, and the caller learns it from
    // the false result.
    if (!DONEMKONTROL()) {
        return false;
    }
    temaUygula(Frames1, Frames2);
    FORMBOYUTLA(objectName(), this);
    DtTrh->setDate(donemBugun());
    DtVade->setDate(DtTrh->date());
    // A database error is reported, but Load still returns true, so the window can open with the
    // kinds or printers missing.
    try {
        QStringList adlar = kasaIslemAdlari(sirket());
        adlar.sort(Qt::CaseInsensitive);
        CmbIslm->clear();
        CmbIslm->addItems(adlar);
        // addItems selects the first kind in an empty box; the blank text makes the user choose
        // one.
        metniGoster(CmbIslm, QString());
        yazicilariDoldur(CmbYzc, yaziciAnahtari_);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

void KasaGirisPenceresi::yetkiUygula(int cevap) {
    // Any answer other than YetkiTam disables saving, deleting and starting a new posting;
    // printing and closing are not affected.
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

void KasaGirisPenceresi::girisSirasi(std::initializer_list<QObject*> suzulenler) {
    // setTabOrder links two widgets at a time, so each box is linked to the one before it,
    // starting at the date.
    QWidget* onceki = DtTrh;
    for (QWidget* w :
         std::initializer_list<QWidget*>{DtVade, TxtEvrNo, CmbIslm, CmbBrcHsp, CmbAlcHsp, TxtAck,
                                         CmbPrBrm, TxtYtl, TxtUsd, TxtEuro, TxtKur, KytNo}) {
        setTabOrder(onceki, w);
        onceki = w;
    }
    // Being in the tab order does not bring a box under the event filter; only the objects passed
    // in are watched.
    for (QObject* o : suzulenler) {
        o->installEventFilter(this);
    }
}

KasaFisi KasaGirisPenceresi::kasaFisi() const {
    KasaFisi f;
    f.tarih = DtTrh->date();
    f.vade = DtVade->date();
    f.evrakNo = TxtEvrNo->text();
    f.islemAdi = CmbIslm->currentText();
    f.borcluAdi = CmbBrcHsp->currentText();
    f.alacakliAdi = CmbAlcHsp->currentText();
    // The account kept from loading is passed beside the box, so the posting carries account keys
    // and not just the names shown.
    f.borclu = seciliHesap(CmbBrcHsp, yukluBorclu_);
    f.alacakli = seciliHesap(CmbAlcHsp, yukluAlacakli_);
    f.aciklama = TxtAck->text();
    f.doviz = CmbPrBrm->currentText();
    f.ytl = TxtYtl->text();
    f.usd = TxtUsd->text();
    f.euro = TxtEuro->text();
    f.kur = TxtKur->text();
    // The number and the version identify the stored posting to be rewritten; girisiBosalt empties
    // both together.
    f.kayitNo = KytNo->text().trimmed();
    f.surum = surum_;
    return f;
}

// The currency, accounts, number and version are not written here, so the caller has to set them,
// as KASAISLEM::KytNo_Enter does. Setting the texts from code fires no focus event, so the stored
// amounts are not recalculated.
void KasaGirisPenceresi::fisYaz(const KasaFisi& f) {
    DtTrh->setDate(f.tarih);
    DtVade->setDate(f.vade);
    TxtEvrNo->setText(f.evrakNo);
    metniGoster(CmbIslm, f.islemAdi);
    TxtAck->setText(f.aciklama);
    tutarlariYaz({f.ytl, f.usd, f.euro, f.kur});
}

KasaTutarlari KasaGirisPenceresi::tutarlar() const {
    return {TxtYtl->text(), TxtUsd->text(), TxtEuro->text(), TxtKur->text()};
}

void KasaGirisPenceresi::tutarlariYaz(const KasaTutarlari& t) {
    TxtYtl->setText(t.ytl);
    TxtUsd->setText(t.usd);
    TxtEuro->setText(t.euro);
    TxtKur->setText(t.kur);
}

void KasaGirisPenceresi::hesapAnahtariYaz(bool alacak, int ana, const QString& grup,
                                          const QString& kod, const QString& ad) {
    // The kept key and the box must change together, because kasaFisi reads the account from both.
    const KasaHesabi hesap{ana, grup, kod, ad};
    (alacak ? yukluAlacakli_ : yukluBorclu_) = hesap;
    hesabiGoster(alacak ? CmbAlcHsp : CmbBrcHsp, hesap, ad);
}

// The dates, the currency and the choice of the open amount box stay as they are. The kept
// accounts are dropped as well, so that the next posting does not inherit the keys of the last
// one.
void KasaGirisPenceresi::girisiBosalt() {
    for (QLineEdit* k : {TxtEvrNo, KytNo, TxtAck}) {
        k->clear();
    }
    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        metniGoster(k, QString());
    }
    tutarlariYaz({SifirTutar, SifirTutar, SifirTutar, SifirKur});
    yukluBorclu_.reset();
    yukluAlacakli_.reset();
    surum_.clear();
}

// Returns null for a text that is none of the three currencies, so callers must test the result.
QLineEdit* KasaGirisPenceresi::tutarKutusu(const QString& doviz) const {
    if (doviz == DovizYtl) {
        return TxtYtl;
    }
    if (doviz == DovizUsd) {
        return TxtUsd;
    }
    return doviz == DovizEuro ? TxtEuro : nullptr;
}

QLineEdit* KasaGirisPenceresi::dovizSatiri(bool ytlSifirla) {
    const QString doviz = CmbPrBrm->currentText();
    QLineEdit* etkin = tutarKutusu(doviz);
    // An unknown currency leaves the rate, the amounts and the open box unchanged.
    if (etkin == nullptr) {
        return nullptr;
    }
    if (doviz == DovizYtl) {
        TxtKur->setText(SifirTutar);
        // With 150 in TxtYtl, a switch to YTL keeps the 150 when ytlSifirla is false and clears it
        // when true. The foreign amounts are cleared either way.
        if (ytlSifirla) {
            TxtYtl->setText(SifirTutar);
        }
        TxtUsd->setText(SifirTutar);
        TxtEuro->setText(SifirTutar);
    } else {
        // Only the rate changes here; the amounts stay until tutarBirakildi works them out from
        // the new rate.
        TxtKur->setText(ustBarKuru(doviz));
    }
    return tutarKutusunuAc(doviz);
}

QLineEdit* KasaGirisPenceresi::tutarKutusunuAc(const QString& doviz) {
    QLineEdit* etkin = tutarKutusu(doviz);
    if (etkin == nullptr) {
        return nullptr;
    }
    // Exactly one amount box is enabled. A disabled box cannot take the focus, so this must run
    // before the focus is moved to the returned box.
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro}) {
        k->setEnabled(k == etkin);
    }
    return etkin;
}

// Works on a copy of the four texts and leaves the boxes alone; the caller writes the result with
// tutarlariYaz. An object that is not an amount box is treated as the rate box, so only those four
// should be passed.
KasaTutarlari KasaGirisPenceresi::tutarBirakildi(QObject* kutu) const {
    KasaTutarlari t = tutarlar();
    const QString doviz = CmbPrBrm->currentText();
    if (kutu == TxtYtl) {
        ytlBirakildi(t, doviz);
    } else if (kutu == TxtUsd) {
        usdBirakildi(t, doviz, ustBarKuru(DovizUsd));
    } else if (kutu == TxtEuro) {
        euroBirakildi(t, doviz);
    } else {
        kurBirakildi(t, doviz);
    }
    return t;
}

// Returns true when the box has a place in the Enter order, even if the focus did not move, and
// false for the amount and rate boxes.
bool KasaGirisPenceresi::enterIleIlerle(QObject* nesne) {
    QWidget* sonraki = nullptr;
    // Enter in the number box loads the posting instead of moving on, which is also how other
    // windows open one.
    if (nesne == KytNo) {
        KytNo_Enter();
        return true;
    }
    if (nesne == TxtEvrNo) {
        sonraki = CmbIslm;
    } else if (nesne == CmbIslm) {
        sonraki = CmbBrcHsp;
    } else if (nesne == CmbBrcHsp) {
        sonraki = CmbAlcHsp;
    } else if (nesne == CmbAlcHsp) {
        sonraki = TxtAck;
    } else if (nesne == TxtAck) {
        sonraki = CmbPrBrm;
    } else if (nesne == CmbPrBrm) {
        // The next box depends on the currency: USD leads to TxtUsd. It must already be enabled,
        // so a new currency has to be applied before this call.
        sonraki = tutarKutusu(CmbPrBrm->currentText());
    } else {
        return false;
    }
    if (sonraki != nullptr) {
        sonraki->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

}  // namespace onm
