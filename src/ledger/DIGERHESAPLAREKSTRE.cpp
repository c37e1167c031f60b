/*
 * Searches the other accounts by code or by name and opens the statement of the one picked.
 * FILTRELE and adlaAra both fill hesaplar_, and izgarayiDoldur draws it so that grid row r is
 * hesaplar_[r]; a double-click depends on that match. ekstreAc then hands the account to the
 * statement window through its named boxes and an Enter key. The three code boxes pass the focus
 * along as they fill up, which is split between textEdited handlers and the event filter. Load
 * only prepares the window, and the list is queried on activation.
 */
#include "ledger/DIGERHESAPLAREKSTRE.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/EkstreKancalari.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int YardimBaglami = 1116;

// The window a button opens: read-only rights leave no way to write in it.
void ac(const char* ad) {
    const QString isim = QString::fromLatin1(ad);
    FORMAC(isim, isim, AcmaCesidi::UcDugme);
}

}  // namespace

DIGERHESAPLAREKSTRE::DIGERHESAPLAREKSTRE() {
    setObjectName(QStringLiteral("DIGERHESAPLAREKSTRE"));
    setWindowTitle(QStringLiteral("Muhasebe Hesapları"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 15000);
    twipYaz(this, Kenar::Yukseklik, 9000);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Muhasebe Hesapları"), 0, 0, 15000, 9000);
    YENIKART = dugme(Frames1, "YENIKART", QStringLiteral("Hesaplar"), 360, 360, 1455, 495);
    StyleButon2 =
        dugme(Frames1, "StyleButon2", QStringLiteral("Gider Faturası"), 1860, 360, 1455, 495);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("İşlemler"), 3360, 360, 1455, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4860, 360, 1455, 495);
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 6360, 360, 1455, 495);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 14500, 90, 375, 255);

    etiket(Frames1, QStringLiteral("Hesap Adı"), 360, 960, 3500);
    CmbCrHsAd = tamamlayanListe(Frames1, "CmbCrHsAd", 360, 1200, 4215);
    etiket(Frames1, QStringLiteral("Ana Hesap"), 4700, 960, 1050);
    TxtA_Hs = kutu(Frames1, "TxtA_Hs", 4700, 1200, 900, 3);
    etiket(Frames1, QStringLiteral("Grup"), 5800, 960, 700);
    TxtGrp = kutu(Frames1, "TxtGrp", 5800, 1200, 600, 2);
    etiket(Frames1, QStringLiteral("Cari Kod"), 6600, 960, 900);
    TxtCrKod = kutu(Frames1, "TxtCrKod", 6600, 1200, 800, 3);
    BtnAra = dugme(Frames1, "BtnAra", QString(), 7500, 1110, 495, 495);
    GRID1 = denetim<Izgara>(Frames1, "GRID1", 360, 1800, 14000, 6500);
    GRID1->temizle(0, 5);

    for (QLineEdit* k : {TxtA_Hs, TxtGrp, TxtCrKod}) {
        odaktaSec(k);
        k->installEventFilter(this);
    }
    CmbCrHsAd->installEventFilter(this);
    // Enter is watched on the combo box and on its inner line edit, so adlaAra runs whichever of
    // the two receives the key.
    CmbCrHsAd->lineEdit()->installEventFilter(this);
    // textEdited fires for the user's typing only, not for setText or clear, so code that changes
    // the box does not move the focus. Typing "320" jumps to the group box at the third character,
    // and "01" there jumps on to the account code.
    connect(TxtA_Hs, &QLineEdit::textEdited, this, [this](const QString& m) {
        if (m.size() >= 3) {
            TxtGrp->setFocus();
        }
    });
    connect(TxtGrp, &QLineEdit::textEdited, this, [this](const QString& m) {
        if (m.size() >= 2) {
            TxtCrKod->setFocus();
        }
    });
    connect(YENIKART, &StyleButon::clicked, this, [] { ac("DIGERHESAPLARKAYIT"); });
    connect(StyleButon2, &StyleButon::clicked, this, [] { ac("GIDERFATURASI"); });
    connect(StyleButon1, &StyleButon::clicked, this, [] { ac("DIGERHESAPISLEMLERI"); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(BtnHelp, &StyleButon::clicked, this,
            [] { ekstreKancalari().yardimGoster(YardimBaglami); });
    connect(BtnAra, &StyleButon::clicked, this, &DIGERHESAPLAREKSTRE::FILTRELE);
    connect(GRID1, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        // Guards the index into hesaplar_, which has to hold the same rows as the grid.
        if (r >= 0 && r < static_cast<int>(hesaplar_.size())) {
            ekstreAc(hesaplar_[static_cast<std::size_t>(r)]);
        }
    });
}

bool DIGERHESAPLAREKSTRE::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    TEKERLEKBAGLA(this);
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    // Only the names are read here; the account rows follow from etkinlesti.
    adlariDoldur();
    FORMBOYUTLA(objectName(), this);
    GRDDZN();
    etkinlesinceCalistir(this, [this] { etkinlesti(); });
    return true;
}

void DIGERHESAPLAREKSTRE::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

// Reads names and rows again, so accounts changed in another window appear on return. The rows
// come from the code boxes, even if the grid last held the result of a name search. When
// DONEMKONTROL refuses, nothing is read.
void DIGERHESAPLAREKSTRE::etkinlesti() {
    if (!DONEMKONTROL()) {
        return;
    }
    TEKERLEKBAGLA(this);
    adlariDoldur();
    FILTRELE();
    CmbCrHsAd->setFocus();
}

void DIGERHESAPLAREKSTRE::adlariDoldur() {
    try {
        // The text is taken before the refill and handed to listeyiDoldur, because replacing the
        // items could lose what the user had typed.
        const QString metin = CmbCrHsAd->currentText();
        listeyiDoldur(CmbCrHsAd, digerHesapAdlari(sirket()), metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// The five headings must stay in the order of the cells written by izgarayiDoldur.
void DIGERHESAPLAREKSTRE::GRDDZN() {
    GRID1->duzenle({{"Ana Hsp.", 1200, Orta, Sol},
                    {"Grup Kd.", 1200, Orta, Sol},
                    {"Hesap Kd.", 1200, Orta, Sol},
                    {"Hesap Adı", 6000, Sol, Sol},
                    {"Grup", 3500, Sol, Sol}});
}

// On a database error the method returns before redrawing; hesaplar_ was not assigned either, so
// the old rows and the old list still match.
void DIGERHESAPLAREKSTRE::FILTRELE() {
    try {
        hesaplar_ =
            digerHesapListesi(sirket(), {TxtA_Hs->text(), TxtGrp->text(), TxtCrKod->text()});
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    izgarayiDoldur();
}

void DIGERHESAPLAREKSTRE::izgarayiDoldur() {
    // Resizes the grid to the new result first; with no accounts it keeps five columns and no
    // rows.
    GRID1->temizle(static_cast<int>(hesaplar_.size()), 5);
    for (int r = 0; r < static_cast<int>(hesaplar_.size()); ++r) {
        const DigerHesapSatiri& h = hesaplar_[static_cast<std::size_t>(r)];
        // The main account is a number and is shown without leading zeros, while group and code
        // are texts and keep theirs, as in 320, "01", "005". The last column, headed "Grup", shows
        // anaAdi.
        const QStringList hucreler{QString::number(h.ana), h.grup, h.kod, h.ad, h.anaAdi};
        for (int c = 0; c < hucreler.size(); ++c) {
            GRID1->yaz(r, c, hucreler[c]);
        }
    }
    GRDDZN();
}

// Opens the statement of the first match at once; further matches stay in the grid for a
// double-click. When nothing matches, the grid is emptied and no window opens.
void DIGERHESAPLAREKSTRE::adlaAra() {
    try {
        hesaplar_ = digerHesapAdiyla(sirket(), CmbCrHsAd->currentText());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    izgarayiDoldur();
    if (!hesaplar_.empty()) {
        ekstreAc(hesaplar_.front());
    }
}

// Fills the statement window by the object names of its boxes, so renaming a box there breaks this
// hand-over. Enter must come last, because it starts the query that reads the account and the
// dates. The period is set to the whole working year each time, replacing dates chosen there
// earlier.
void DIGERHESAPLAREKSTRE::ekstreAc(const DigerHesapSatiri& h) {
    QWidget* e = pencereYukle(QStringLiteral("DIGERHESAPEKSTRE"));
    if (e == nullptr) {
        return;
    }
    denetimMetniYaz(e, "TxtAhs", QString::number(h.ana));
    denetimMetniYaz(e, "TxtGrp", h.grup);
    denetimMetniYaz(e, "TxtHsp", h.kod);
    denetimMetniYaz(e, "TxtHspAd", h.ad);
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    tarihYaz(e, "DtBas", QDate(yil, 1, 1));
    tarihYaz(e, "DtBit", QDate(yil, 12, 31));
    pencereyiOneGetir(e);
    anahtarGonder(e, "TxtHsp");
}

// Returns true when the key is used up here and false when the box should still handle it.
bool DIGERHESAPLAREKSTRE::filtreTusu(QLineEdit* k, const QKeyEvent* tus) {
    const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
    // True when Backspace is about to remove the last character. With "0" left in the group box,
    // the box is cleared and the focus steps back to the main account; with "01" the key just
    // deletes the "1". An already empty box does not step back.
    const bool geri = tus->key() == Qt::Key_Backspace && k->text().size() == 1;
    if (k == TxtA_Hs && enter) {
        TxtGrp->setFocus();
    } else if (k == TxtGrp && (enter || geri)) {
        if (geri) {
            TxtGrp->clear();
        }
        (geri ? TxtA_Hs : TxtCrKod)->setFocus();
    } else if (k == TxtCrKod && geri) {
        TxtCrKod->clear();
        TxtGrp->setFocus();
    } else if (k == TxtCrKod && (enter || (k->text().size() >= 2 && !tus->text().isEmpty()))) {
        // With "00" in the box and "5" pressed, the key passes through, the text becomes "005",
        // and the release handler in eventFilter then runs the filter. Enter adds no character, so
        // it can filter at once.
        if (!enter) {
            // The third character still lands in the box before the list is filtered.
            return false;
        }
        FILTRELE();
    } else {
        return false;
    }
    return true;
}

bool DIGERHESAPLAREKSTRE::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if ((nesne == CmbCrHsAd || nesne == CmbCrHsAd->lineEdit()) && enterMi(olay)) {
            adlaAra();
            return true;
        }
        // The combo box's own line edit is left out, so its keys other than Enter keep their
        // normal handling and completion goes on working.
        if (auto* k = qobject_cast<QLineEdit*>(nesne); k != nullptr && k != CmbCrHsAd->lineEdit()) {
            return filtreTusu(k, tus);
        }
    }
    // Waits for the release because only then is the third character in the box. Keys that carry
    // no text, such as Shift or an arrow, do not start another query.
    if (nesne == TxtCrKod && olay->type() == QEvent::KeyRelease && TxtCrKod->text().size() >= 3 &&
        !static_cast<QKeyEvent*>(olay)->text().isEmpty()) {
        // Moving the focus to the button first takes further typing away from the full code box.
        BtnAra->setFocus();
        FILTRELE();
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
