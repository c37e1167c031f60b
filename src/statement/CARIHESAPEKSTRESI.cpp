/*
 * Builds the account picker window, lists accounts in it and opens the chosen account's statement.
 * Searches end in listele, which starts the pager and replaces the rows; scrolling to the end then
 * appends further pages. hesaplar_ holds the accounts in grid row order, so a grid row number is
 * also an index into it. unvanlar_ and kucukUnvanlar_ are parallel lists used for title completion
 * and refilled on activation. Keys and focus changes that reach the four filtered boxes pass
 * through eventFilter first.
 */
#include "statement/CARIHESAPEKSTRESI.h"

#include <QScrollBar>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;

// The connection name is taken from the session at each call, so the window stores no name of its
// own.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

// Builds and wires the controls without querying accounts; the first read comes when Load calls
// etkinlesti.
CARIHESAPEKSTRESI::CARIHESAPEKSTRESI() {
    setObjectName(QStringLiteral("CARIHESAPEKSTRESI"));
    setWindowTitle(QStringLiteral("Cari Hesaplar"));
    twipYerlestir(this, 0, 0, 12765, 8070);
    Frames1 = denetim<Frames>(this, "Frames1", 0, 0, 12735, 8055);
    Frames1->setCaption(QStringLiteral("Cari Hesaplar"));
    const auto dugme = [this](const char* ad, const char* baslik, float sol, float ust, float en,
                              float boy) {
        auto* d = denetim<StyleButon>(Frames1, ad, sol, ust, en, boy);
        d->setText(QString::fromUtf8(baslik));
        return d;
    };
    YENIKART = dugme("YENIKART", "Cari Hesaplar", 360, 480, 2055, 495);
    BtnYzdr = dugme("BtnYzdr", "Yazdır", 2520, 480, 2055, 495);
    CIK = dugme("CIK", "Çıkış", 4680, 480, 2055, 495);
    BtnHelp = dugme("BtnHelp", "Yardım", 6840, 480, 2055, 495);
    xxx = dugme("xxx", "X", 12240, 90, 375, 255);
    const auto etiket = [this](const char* ad, const char* metin, float sol, float ust, float en) {
        denetim<QLabel>(Frames1, ad, sol, ust, en, 255)->setText(QString::fromUtf8(metin));
    };
    etiket("Label1", "Cari Hesap Adı", 360, 1200, 1575);
    CmbCrHsAd = denetim<QComboBox>(Frames1, "CmbCrHsAd", 360, 1560, 5295, 360);
    CmbCrHsAd->setEditable(true);
    CmbCrHsAd->setInsertPolicy(QComboBox::NoInsert);
    // The combo's built-in completer would compete with otomatikTamamla over the typed text. The
    // call has to follow setEditable, because a combo has no line edit, and so takes no completer,
    // before that.
    CmbCrHsAd->setCompleter(nullptr);
    etiket("Label7", "Cari Hesap Adı Bul", 5880, 1320, 2055);
    TxtHspAd = denetim<QLineEdit>(Frames1, "TxtHspAd", 5880, 1560, 3015, 360);
    etiket("Label2", "Ana Hesap", 9000, 1320, 1095);
    TxtA_Hs = denetim<QLineEdit>(Frames1, "TxtA_Hs", 9000, 1560, 975, 360);
    TxtA_Hs->setMaxLength(3);
    etiket("Label3", "Grup", 10080, 1320, 615);
    TxtGrp = denetim<QLineEdit>(Frames1, "TxtGrp", 10080, 1560, 615, 360);
    TxtGrp->setMaxLength(2);
    etiket("Label4", "Cari Kod", 10800, 1320, 855);
    TxtCrKod = denetim<QLineEdit>(Frames1, "TxtCrKod", 10800, 1560, 975, 360);
    TxtCrKod->setMaxLength(3);
    BtnAra = dugme("BtnAra", "", 11880, 1500, 495, 375);
    GRID1 = denetim<Izgara>(Frames1, "GRID1", 360, 2040, 12015, 5535);
    GRID1->temizle(0, 8);

    for (QObject* k : {static_cast<QObject*>(CmbCrHsAd->lineEdit()), static_cast<QObject*>(TxtA_Hs),
                       static_cast<QObject*>(TxtGrp), static_cast<QObject*>(TxtCrKod)}) {
        k->installEventFilter(this);
    }
    // textEdited fires for user edits but not for text set by code, so the text that
    // otomatikTamamla puts in does not start another completion.
    connect(CmbCrHsAd->lineEdit(), &QLineEdit::textEdited, this,
            &CARIHESAPEKSTRESI::otomatikTamamla);
    // activated reports a choice by the user, so refilling the list in etkinlesti starts no title
    // search.
    connect(CmbCrHsAd, &QComboBox::activated, this, [this] { unvanAramasi(); });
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
    connect(BtnAra, &QAbstractButton::clicked, this, &CARIHESAPEKSTRESI::aramaYap);
    connect(GRID1, &QTableWidget::cellDoubleClicked, this, &CARIHESAPEKSTRESI::ekstreAc);
    // The accounts come a page at a time: the next when the grid is scrolled to its end.
    connect(GRID1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int deger) {
        // Appended rows raise the maximum, so the current position stops being the end and the
        // next page waits for another scroll.
        if (deger >= GRID1->verticalScrollBar()->maximum()) {
            sonrakiSayfa();
        }
    });
    connect(YENIKART, &QAbstractButton::clicked, this, &CARIHESAPEKSTRESI::yeniKart);
    connect(BtnYzdr, &QAbstractButton::clicked, this, &CARIHESAPEKSTRESI::mizan);
    connect(CIK, &QAbstractButton::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &QAbstractButton::clicked, this, [this] { pencereyiKapat(this); });
}

// Returns false before connecting or reading anything when DONEMKONTROL refuses. Call it once per
// window, since each call adds another activation connection and etkinlesti would then run once
// for each of them.
bool CARIHESAPEKSTRESI::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    TEKERLEKBAGLA(this);
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(QStringLiteral("CARIHESAPEKSTRESI"), this);
    if (QMdiArea* alan = cocukPencereAlani()) {
        connect(alan, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* kutu) {
            // Qt sends a null subwindow when none is active, so the pointer is tested before use.
            if (kutu != nullptr && kutu->widget() == this) {
                etkinlesti();
            }
        });
    }
    etkinlesti();
    return true;
}

void CARIHESAPEKSTRESI::etkinlesti() {
    // Log-off closes the windows after the session is gone; an activation then reads nothing.
    if (!DONEMKONTROL()) {
        return;
    }
    TEKERLEKBAGLA(this);
    try {
        unvanlar_ = hesapUnvanlari(sirket());
    } catch (const VeriHatasi& hata) {
        // A failed read returns before the titles, the combo or the grid are touched, so what was
        // shown stays.
        HATAGOSTER(hata);
        return;
    }
    kucukUnvanlar_.clear();
    // Position i must mean the same title in both lists, because unvanTamamla searches the
    // lower-cased one and reads the answer from the other.
    for (const QString& u : unvanlar_) {
        kucukUnvanlar_ << trKucuk(u);
    }
    // Clearing and refilling an editable combo replaces its edit text, so what the user had typed
    // is saved first and put back afterwards.
    const QString metin = CmbCrHsAd->currentText();
    CmbCrHsAd->clear();
    CmbCrHsAd->addItems(unvanlar_);
    metniGoster(CmbCrHsAd, metin);
    listele({});
    CmbCrHsAd->setFocus();
}

// Reads the first page before clearing anything, so after an error the grid and hesaplar_ still
// match. hesaplar_ must be emptied before sayfaEkle, which takes its size as the first row to
// write.
void CARIHESAPEKSTRESI::listele(const HesapAramasi& arama) {
    SayfaliModel::Sayfa ilk;
    try {
        ilk = sayfalayici_.baslat(hesapAraSayfalari(sirket(), arama));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    hesaplar_.clear();
    GRID1->temizle(static_cast<int>(ilk.satirlar.size()), 8);
    sayfaEkle(ilk);
    GRID1->setCurrentCell(0, 0);
    GRDDZN();
}

void CARIHESAPEKSTRESI::sayfaEkle(const SayfaliModel::Sayfa& sayfa) {
    // With 100 accounts held and a page of 40, grid rows 100 to 139 are written and a grid of 100
    // rows grows to 140.
    const int ilk = static_cast<int>(hesaplar_.size());
    if (ilk + sayfa.satirlar.size() > GRID1->rowCount()) {
        GRID1->setRowCount(ilk + static_cast<int>(sayfa.satirlar.size()));
    }
    for (int i = 0; i < sayfa.satirlar.size(); ++i) {
        const QStringList& hucreler = sayfa.satirlar[i];
        hesaplar_.push_back(hesapSatiri(hucreler));
        for (int c = 0; c < hucreler.size(); ++c) {
            GRID1->yaz(ilk + i, c, hucreler[c]);
        }
    }
}

void CARIHESAPEKSTRESI::sonrakiSayfa() {
    // Read errors go to the callback, so there is no try here; when the pager returns no page, the
    // list stays as it is.
    if (const auto sayfa = sayfalayici_.sonraki([](const VeriHatasi& hata) { HATAGOSTER(hata); })) {
        sayfaEkle(*sayfa);
    }
}

// The column order must match the SELECT in hesapSorgusu, since sayfaEkle writes cell c of a row
// to column c. Moving a column means changing the SELECT, hesapSatiri and this list together.
void CARIHESAPEKSTRESI::GRDDZN() {
    GRID1->duzenle({{"Ana Hsp.", 1200, Orta, Sol},
                    {"Grup Kd.", 1200, Orta, Sol},
                    {"Hesap Kd.", 1200, Orta, Sol},
                    {"Hesap Adı", 3000, Sol, Sol},
                    {"Tel No.1", 2200, Orta, Orta},
                    {"Tel No.2", 2200, Orta, Orta},
                    {"Fax No", 2200, Orta, Orta},
                    {"Grup", 2400, Orta, Sol}});
}

void CARIHESAPEKSTRESI::aramaYap() {
    // The title comes from TxtHspAd; the combo's text has its own search in unvanAramasi. The
    // values must follow the field order of HesapAramasi.
    listele({TxtHspAd->text(), TxtA_Hs->text(), TxtGrp->text(), TxtCrKod->text()});
}

void CARIHESAPEKSTRESI::unvanAramasi() {
    HesapAramasi arama;
    arama.unvan = CmbCrHsAd->currentText();
    if (arama.unvan.trimmed().isEmpty()) {
        // An empty title lists every account that has one.
        arama.unvan = QStringLiteral(" ");
    }
    listele(arama);
}

void CARIHESAPEKSTRESI::ekstreAc() {
    const int r = GRID1->currentRow();
    // Covers both no current row (-1) and a grid row with no account behind it.
    if (r < 0 || r >= static_cast<int>(hesaplar_.size())) {
        return;
    }
    // A copy stays valid even if hesaplar_ is refilled while the statement window is being opened.
    const HesapSatiri h = hesaplar_[static_cast<std::size_t>(r)];
    QWidget* ekstre = pencereYukle(QStringLiteral("CARIEKSTRE"));
    if (ekstre == nullptr) {
        return;
    }
    denetimMetniYaz(ekstre, "TxtAhs", h.ana);
    denetimMetniYaz(ekstre, "TxtGrp", h.grup);
    denetimMetniYaz(ekstre, "TxtHsp", h.id);
    denetimMetniYaz(ekstre, "TxtHspAd", h.unvan);
    // The account boxes are filled first so that FILTRELE works on the chosen account. Calling it
    // by name spares this code the window's class, but renaming it there would break the call at
    // run time, not at compile time.
    QMetaObject::invokeMethod(ekstre, "FILTRELE");
    pencereyiOneGetir(ekstre);
}

void CARIHESAPEKSTRESI::otomatikTamamla(const QString& metin) {
    // After Backspace nothing is completed; otherwise the text just deleted would come straight
    // back.
    if (geriTusBasili_ || metin.isEmpty()) {
        return;
    }
    QLineEdit* kutu = CmbCrHsAd->lineEdit();
    const QString bulunan = unvanTamamla(unvanlar_, kucukUnvanlar_, metin);
    if (bulunan.isEmpty()) {
        return;
    }
    // The cursor is read before the text changes, as new text moves it. Typing "kas" with "Kasa
    // Merkez" found gives cursor 3 and length 11, so the last 8 characters are selected and the
    // next key overwrites them.
    const int imlec = kutu->cursorPosition();
    yazilaniTamamla(CmbCrHsAd, bulunan);
    kutu->setSelection(imlec, static_cast<int>(bulunan.size()) - imlec);
}

bool CARIHESAPEKSTRESI::tusBasildi(QLineEdit* kutu, QKeyEvent* olay) {
    const int tus = olay->key();
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    const bool geri = tus == Qt::Key_Backspace;
    if (kutu == CmbCrHsAd->lineEdit()) {
        // Set before the box edits its text, so the textEdited signal caused by this same key
        // already sees the flag.
        geriTusBasili_ = geri;
        if (geri) {
            // Dropping the selection makes Backspace remove one character at the end instead of
            // the whole completed tail.
            kutu->deselect();
            kutu->end(false);
        }
        if (enter) {
            // Enter lists the matches and opens the first one. With no match hesaplar_ is empty
            // and ekstreAc opens nothing.
            unvanAramasi();
            GRID1->setCurrentCell(0, 0);
            ekstreAc();
            return true;
        }
        return false;
    }
    if (enter) {
        if (kutu == TxtA_Hs) {
            TxtGrp->setFocus();
        } else if (kutu == TxtGrp) {
            TxtCrKod->setFocus();
        } else {
            BtnAra->setFocus();
            TUSGONDER();
        }
        return true;
    }
    // Backspace on the last character empties the box and steps back to the one before it. The key
    // is consumed, so the clearing has to happen here. TxtA_Hs is the first of the three and is
    // left out.
    if (geri && kutu->text().size() == 1 && (kutu == TxtGrp || kutu == TxtCrKod)) {
        kutu->clear();
        (kutu == TxtGrp ? TxtA_Hs : TxtGrp)->setFocus();
        return true;
    }
    // The third character completes the code: "01" plus "5" becomes "015" and the focus moves to
    // the search button. Keys that carry no text, such as arrows, go on to the box.
    if (kutu == TxtCrKod && kutu->text().size() == 2 && !olay->text().isEmpty()) {
        // The key lands first, so the search sees the code with it.
        kutu->insert(olay->text());
        BtnAra->setFocus();
        TUSGONDER();
        return true;
    }
    return false;
}

bool CARIHESAPEKSTRESI::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        if (auto* kutu = qobject_cast<QLineEdit*>(nesne)) {
            if (tusBasildi(kutu, static_cast<QKeyEvent*>(olay))) {
                return true;
            }
        }
    } else if (olay->type() == QEvent::FocusIn) {
        if (auto* kutu = qobject_cast<QLineEdit*>(nesne)) {
            // Queued so that the selection is made after the current event; a mouse press that
            // brought the focus would otherwise clear it at once.
            QMetaObject::invokeMethod(
                kutu, [kutu] { kutu->selectAll(); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void CARIHESAPEKSTRESI::yeniKart() {
    // No answer from YETKIKONTROL counts as no permission. Read-only is tested first because the
    // broader test below would also catch it and show the general message.
    const int cevap = YETKIKONTROL(QStringLiteral("CARIKART")).value_or(YetkiYok);
    if (cevap == YetkiOkuma) {
        mesajGoster(QStringLiteral("Yeni Cari Kart Açma Yetkiniz Yok"));
        return;
    }
    if (cevap != YetkiTam) {
        mesajGoster(YetkiYokMesaji);
        return;
    }
    FORMAC(QStringLiteral("CARIKART"), QStringLiteral("CARIKART"), AcmaCesidi::YeniKayit);
}

void CARIHESAPEKSTRESI::mizan() {
    FORMAC(QStringLiteral("CARIMIZAN"), QStringLiteral("CARIMIZAN"));
}

}  // namespace onm
