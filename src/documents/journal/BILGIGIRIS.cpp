/*
 * Shows the journal postings of a chosen month in a grid and lets rows be typed, completed from a
 * lookup panel and saved. The line editor Text2 lies over the current cell: its changes go through
 * editoruYaz and hucreYaz into satirlar_ and the grid together, and leaving a cell works out the
 * row's amount. The text a cell had on arrival (varis_) and the text as stored (kayitli) decide
 * whether a figure counts as changed. Load fills the period before FILTRELE reads the rows, and
 * rows that belong to other documents are shown but refuse edits.
 */
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GunlukIzgarasi.h"

#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <utility>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/Ondalik.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace S = GunlukSutun;

namespace {

// Lengths in twips, turned into pixels where they are used. KatliBoy is the lookup panel's folded
// height, and AltSinir is the editor position below which the panel opens above the cell instead
// of under it.
constexpr float En = 11775;
constexpr float Boy = 7695;
constexpr float PanelEn = 6375;
constexpr float PanelBoy = 2415;
constexpr float KatliBoy = 350;
constexpr float AltSinir = 4860;

using Sutun = IzgaraSutunu;
constexpr Qt::Alignment Sol = SolHiza;
constexpr Qt::Alignment Orta = OrtaHiza;
constexpr Qt::Alignment Sag = SagHiza;
// Indexed by the GunlukSutun constants, so the order here must follow theirs. hucreYaz takes a new
// cell's alignment from the same entry. Bankasi starts at width 0 and gets BankaEni from STNKONT
// when a row needs it.
const Sutun Sutunlar[S::Sayi] = {{"KytNo", 0, Orta},
                                 {"S.No.", 600, Orta},
                                 {"Tarih", 900, Orta},
                                 {"Evrak No.", 1000, Orta},
                                 {"Evrak Türü", 1200, Sol},
                                 {"Borçlu Hesap", 1200, Sol},
                                 {"Alacaklı Hesap", 1200, Sol},
                                 {"Stok Kd.", 1000, Orta},
                                 {"Miktar", 800, Orta},
                                 {"B.Fiyat", 1000, Sag},
                                 {"Bankası", 0, Sol},
                                 {"Açıklama", 1000, Sol},
                                 {"KDV", 400, Orta},
                                 {"Tutar YTL", 1000, Sag},
                                 {"Tutar USD", 1000, Sag},
                                 {"Tutar EURO", 1000, Sag},
                                 {"Pr.Brm.", 1000, Orta},
                                 {"Mad.No.", 1000, Orta},
                                 {"Vade", 1200, Orta},
                                 {"Döviz Kuru", 1200, Orta}};
constexpr int BankaEni = 1000;
// The postings of other documents, shown and not edited.
const QColor BelgeRengi(232, 232, 232);

// The leading three characters of an account code, by which the column rules tell accounts apart:
// "153.01.001" gives "153". A shorter text gives what it has, and an empty one stays empty.
QString ilkUc(const QString& m) {
    return m.trimmed().left(3).trimmed();
}

// The columns whose values are picked from the lookup panel. The panel stays open on these and is
// hidden on the others, and Up and Down keep to the same column here.
bool listeSutunu(int c) {
    return c == S::EvrakTuru || c == S::Borc || c == S::Alacak;
}

// The month the window opens on: "05 - Mayıs".
QString buAy() {
    const QDate bugun = QDate::currentDate();
    // The month is padded to two digits because tusBirakildi takes the first two characters of the
    // period as the month it offers in a date.
    return QStringLiteral("%1 - %2")
        .arg(bugun.month(), 2, 10, QLatin1Char('0'))
        .arg(QLocale(QLocale::Turkish).monthName(bugun.month()));
}

}  // namespace

BILGIGIRIS::BILGIGIRIS() {
    setObjectName(QStringLiteral("BILGIGIRIS"));
    setWindowTitle(QStringLiteral("Bilgi Giriş Formu"));
    // The window deletes itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, En);
    twipYaz(this, Kenar::Yukseklik, Boy);
    denetimleriKur();
}

// Builds the controls and then connects them. No rows are read here; that waits for Load.
void BILGIGIRIS::denetimleriKur() {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Bilgi Giriş Formu"), 0, 0, En, Boy);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 240, 600, 1095, 855);
    KAYDET->setToolTip(QStringLiteral("İşleminizi Kaydetmek için Tıklayınız"));
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 5880, 600, 975, 855);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 11280, 90, 375, 255);
    etiket(Frames1, QStringLiteral("Dönem"), 240, 1440, 1000);
    CmbDnm = denetim<QComboBox>(Frames1, "CmbDnm", 240, 1680, 1815, 360);
    // The period may be typed as well as picked, which is why the code reads currentText() and not
    // the index.
    CmbDnm->setEditable(true);
    // Entry 0 is the carry-over and not a calendar month, so it has its own caption: monthName
    // knows months 1 to 12 only.
    for (int ay = 0; ay <= 12; ++ay) {
        const QString ad =
            ay == 0 ? QStringLiteral("Devir") : QLocale(QLocale::Turkish).monthName(ay);
        CmbDnm->addItem(QStringLiteral("%1  -  %2").arg(ay, 2, 10, QLatin1Char('0')).arg(ad));
    }
    BtnAra = dugme(Frames1, "BtnAra", QStringLiteral("Ara"), 4080, 1680, 495, 375);
    Son20 = denetim<QRadioButton>(Frames1, "Son20", 240, 2160, 1900, 255);
    Son20->setText(QStringLiteral("Son 20 Kayıt"));
    Son20->setChecked(true);
    OpAll = denetim<QRadioButton>(Frames1, "OpAll", 2160, 2160, 2000, 255);
    OpAll->setText(QStringLiteral("Tüm Kayıtlar"));
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 120, 2640, 11535, 4935);
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->verticalHeader()->hide();
    // The narrow twip widths hold a date and an account code in the grid's small type, one line
    // a row.
    QFont yazi = GRID1->font();
    yazi.setPointSizeF(7.5);
    GRID1->setFont(yazi);
    GRID1->setWordWrap(false);
    GRID1->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
    GRID1->verticalHeader()->setDefaultSectionSize(twipPiksel(255, Qt::Vertical));
    // Scrolled by pixels: a row added at the end leaves the rows in sight where they stand.
    GRID1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // These four rows also set how many blank rows appear when the first load finds nothing,
    // because FILTRELE takes the grid's row count as the least it shows.
    GRID1->setRowCount(4);
    // A child of Frames1 and not of the grid, so editoruKonumla has to translate cell positions
    // into the frame's coordinates. It stays hidden until editoruGoster.
    Text2 = denetim<QLineEdit>(Frames1, "Text2", 0, 0, 900, 255);
    Text2->setStyleSheet(QStringLiteral("background: rgb(0, 255, 255);"));
    Text2->hide();
    Bar = denetim<QProgressBar>(Frames1, "Bar", 4800, 1740, 3735, 225);
    Bar->hide();

    Frames2 =
        cerceve(this, "Frames2", QStringLiteral(">> Hesaplar"), 4440, 3000, PanelEn, KatliBoy);
    Image1 = denetim<QLabel>(Frames2, "Image1", 0, 0, 5415, 495);
    StyleButon1 = dugme(Frames2, "StyleButon1", QStringLiteral("Simge"), 5400, 40, 855, 255);
    GRID2 = denetim<QTableWidget>(Frames2, "GRID2", 120, 480, 6135, 1335);
    GRID2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID2->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID2->verticalHeader()->hide();
    // Rows of the grid's own height, so the open list shows several.
    GRID2->verticalHeader()->setDefaultSectionSize(twipPiksel(255, Qt::Vertical));
    TxtAra = kutu(Frames2, "TxtAra", 120, 1920, 6135);
    Frames2->hide();

    for (QObject* o : std::initializer_list<QObject*>{Text2, GRID2, Image1, GRID1->viewport()}) {
        o->installEventFilter(this);
    }
    connect(KAYDET, &StyleButon::clicked, this, [this] { KAYDET_Click(); });
    connect(BtnAra, &StyleButon::clicked, this, [this] { BtnAra_Click(); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(StyleButon1, &StyleButon::clicked, this, [this] { panelKatla(); });
    // The cell takes the text before metinDegisti reacts to it. metinDegisti may set a completed
    // text, which comes back through this same handler.
    connect(Text2, &QLineEdit::textChanged, this, [this] {
        editoruYaz();
        metinDegisti();
    });
    // r and c are the cell just left; the two unnamed arguments are the new one. The old cell must
    // be settled first: satirDegisti ends in KUTUYERLESTIR, which overwrites varis_ with the new
    // cell's text, and the change to the old figure could then no longer be seen.
    connect(GRID1, &QTableWidget::currentCellChanged, this, [this](int, int, int r, int c) {
        hucredenAyrildi(r, c);
        satirDegisti();
    });
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // A click on the row number starts the row at its date. The current column then differs
        // from c, so the lines below ask sutun() instead.
        if (c == S::SNo) {
            git(r, S::Tarih);
        }
        editoruGoster();
        if (sutun() == S::EvrakTuru) {
            Frames2->setCaption(QStringLiteral(">> Evrak Türü"));
            evrakTurleriniYukle();
            panelGoster(true);
        } else if (listeSutunu(sutun())) {
            hesaplariGoster();
        }
        if (listeSutunu(sutun())) {
            LISTEYERLESTIR();
        } else {
            // Out of the way, so the next click on a cell beneath it reaches the grid.
            panelGoster(false);
        }
        // Clicking in the last row adds a blank one beneath it, so there is a further row to type
        // into.
        if (r == GRID1->rowCount() - 1 && !hucre(r, S::SNo).isEmpty()) {
            satirEkle();
        }
    });
    connect(GRID1, &QTableWidget::cellDoubleClicked, this, [this](int, int c) {
        if (c == S::Borc || c == S::Alacak) {
            if (QWidget* p = rahatAc(QStringLiteral("ANAHESAPSEC"))) {
                p->setFocus();
            }
        }
    });
    // Scrolled either way, the editor stays over the cell whose text it shows.
    for (QScrollBar* k : {GRID1->verticalScrollBar(), GRID1->horizontalScrollBar()}) {
        connect(k, &QScrollBar::valueChanged, this, [this] {
            if (editorAcik_) {
                editoruKonumla();
            }
        });
    }
    connect(GRID2, &QTableWidget::cellDoubleClicked, this, [this] { listedenSec(false); });
    // textEdited fires for typing in the box itself and not for setText, so listeTusu, which fills
    // TxtAra from code, calls listeAra on its own.
    connect(TxtAra, &QLineEdit::textEdited, this, [this] { listeAra(); });
    // Reaching the bottom of the list fetches the next page of accounts. The rows added move the
    // maximum down, so the next page waits for further scrolling.
    connect(GRID2->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int deger) {
        if (deger >= GRID2->verticalScrollBar()->maximum()) {
            sonrakiSayfa();
        }
    });
}

bool BILGIGIRIS::Load() {
    // Must come before FILTRELE, which reads the period from this box.
    metniGoster(CmbDnm, buAy());
    FILTRELE();
    Frames2->lower();
    for (Frames* f : {Frames1, Frames2}) {
        f->setStil(oturum().TemaNo.trimmed().toInt());
    }
    GRD1DZN();
    FORMBOYUTLA(objectName(), this);
    yetkiUygula(pencereYetkisi(this));
    return true;
}

void BILGIGIRIS::yetkiUygula(int cevap) {
    // Anything less than full permission leaves the window readable with saving disabled.
    // KAYDET_Click asks for the permission again.
    KAYDET->setEnabled(cevap == YetkiTam);
}

// ---- grid and model ------------------------------------------------------------------------

QString BILGIGIRIS::hucre(int r, int c) const {
    // A row outside the list reads as empty text, so callers may ask while the grid has no current
    // cell and satir() is -1.
    return r >= 0 && r < static_cast<int>(satirlar_.size()) ? satirlar_[r].h[c] : QString();
}

// Writes a cell to the row and to the grid in one step, so the two do not drift apart. A row that
// satirlar_ does not hold is ignored, which is why rows are added there before the grid is filled.
void BILGIGIRIS::hucreYaz(int r, int c, const QString& metin) {
    if (r < 0 || r >= static_cast<int>(satirlar_.size())) {
        return;
    }
    satirlar_[r].h[c] = metin;
    QTableWidgetItem* o = GRID1->item(r, c);
    // Alignment, the document colour and its tooltip are set only when the item is created. A grid
    // row that comes to show a different posting therefore needs its items cleared first, as
    // satirlariGoster does. The table owns the item after setItem.
    if (!o) {
        o = new QTableWidgetItem;
        o->setTextAlignment(Sutunlar[c].hiza);
        const GunlukSatir& satir = satirlar_[r];
        if (satir.belgeninMi() && c != S::SNo) {
            o->setBackground(BelgeRengi);
            o->setToolTip(satir.belge);
        }
        GRID1->setItem(r, c, o);
    }
    o->setText(metin);
}

// Writes a default or a reformatted text without making the cell look edited. If the cell still
// equals its stored text, the stored text follows: a new row's quantity, empty in both, becomes
// "1" in both. A cell the user has changed keeps its old stored text and so still counts as
// changed.
void BILGIGIRIS::bicimYaz(int r, int c, const QString& metin) {
    if (r < 0 || r >= static_cast<int>(satirlar_.size())) {
        return;
    }
    GunlukSatir& satir = satirlar_[r];
    // Compared before hucreYaz runs, because after it the cell already holds the new text.
    if (satir.h[c] == satir.kayitli[c]) {
        satir.kayitli[c] = metin;
    }
    hucreYaz(r, c, metin);
}

bool BILGIGIRIS::belgeSatiri(int r) const {
    return r >= 0 && r < static_cast<int>(satirlar_.size()) && satirlar_[r].belgeninMi();
}

// Returns true when the current row belongs to another document, after telling the user which one.
// Callers stop there and leave the row as it is.
bool BILGIGIRIS::belgeSatiriniReddet() {
    const int r = satir();
    if (!belgeSatiri(r)) {
        return false;
    }
    mesajGoster(GunlukGirisMesaji::belgeSatiri(satirlar_[r].belge));
    return true;
}

int BILGIGIRIS::satir() const {
    return GRID1->currentRow();
}

int BILGIGIRIS::sutun() const {
    return GRID1->currentColumn();
}

// When the cell really changes, the grid signals at once: hucredenAyrildi and satirDegisti have
// both run by the time this returns. Moving to the cell that is already current does nothing.
void BILGIGIRIS::git(int r, int c) {
    GRID1->setCurrentCell(r, c);
}

void BILGIGIRIS::satirlariGoster() {
    // The editor's text belongs to rows no longer shown.
    varis_ = {};
    // Drops the old items, so hucreYaz creates new ones with the colour and tooltip that suit the
    // rows now shown.
    GRID1->clearContents();
    // A grid without its columns drops the cells written into it, and the window's first load
    // comes before its layout.
    GRID1->setColumnCount(S::Sayi);
    GRID1->setRowCount(static_cast<int>(satirlar_.size()));
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        for (int c = 0; c < S::Sayi; ++c) {
            hucreYaz(r, c, satirlar_[r].h[c]);
        }
    }
}

// Adds a blank row at the end and leaves the current cell where it was. The row goes into
// satirlar_ first, since hucreYaz skips rows missing there. With four rows, the new one has index
// 4 and shows the number 5.
void BILGIGIRIS::satirEkle() {
    const int r = satir(), c = sutun();
    satirlar_.push_back({});
    GRID1->setRowCount(static_cast<int>(satirlar_.size()));
    const int yeni = GRID1->rowCount() - 1;
    hucreYaz(yeni, S::SNo, QString::number(yeni + 1));
    GRID1->item(yeni, S::SNo)->setBackground(palette().button());
    // The grid stays where it was, so the second click of a double-click lands on the row the
    // first one did.
    const int kaydirma = GRID1->verticalScrollBar()->value();
    // Passing through the new row runs satirDegisti on it, which gives it its quantity of 1. The
    // second call brings the current cell and the editor back.
    git(yeni, S::SNo);
    git(r, c);
    GRID1->verticalScrollBar()->setValue(kaydirma);
}

// Reads the chosen period into a separate list, so a failed read leaves the rows on screen and
// anything typed in them as they were. After a successful read satirlar_ is replaced, and unsaved
// edits go with it.
void BILGIGIRIS::FILTRELE() {
    const auto ay = donemAyi(CmbDnm->currentText());
    std::vector<GunlukSatir> yeni;
    try {
        SureliIlerleme ilerleme(Bar, ilerlemeEsigiMs);
        yeni = gunlukAyi(gunlukSirketi(), ay.value_or(0), OpAll->isChecked(),
                         [&](int yapilan, int toplam) { ilerleme(yapilan, toplam); });
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // On the first load satirlar_ is still empty and the grid has its four starting rows, so
    // max(0, 4) gives four blank rows.
    if (yeni.empty()) {
        // The grid keeps its rows, emptied.
        yeni.resize(std::max<size_t>(satirlar_.size(), GRID1->rowCount()));
    }
    for (GunlukSatir& r : yeni) {
        // The quantity the grid shows on every row, so a loaded row reads as unchanged.
        if (r.h[S::Miktar].isEmpty()) {
            r.h[S::Miktar] = QStringLiteral("1");
            // A row with a record number has been stored, so its default quantity also counts as
            // stored. A blank row keeps an empty stored quantity.
            if (!r.kayitli[S::KytNo].isEmpty()) {
                r.kayitli[S::Miktar] = r.h[S::Miktar];
            }
        }
    }
    satirlar_ = std::move(yeni);
    satirlariGoster();
    GRD1DZN();
}

// Lays out the columns, numbers the rows from 1 and makes the last row current, where typing
// usually goes on. That last step signals a cell change, so satirDegisti then formats the row and
// places the editor.
void BILGIGIRIS::GRD1DZN() {
    sutunlariDuzenle(GRID1, Sutunlar, S::Sayi);
    // A whole date, however the platform's type runs against the designed width.
    const int tarihEni = GRID1->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 8;
    GRID1->setColumnWidth(S::Tarih, std::max(GRID1->columnWidth(S::Tarih), tarihEni));
    for (int c : {S::EvrakTuru, S::Borc, S::Alacak, S::Bankasi, S::Aciklama}) {
        GRID1->horizontalHeaderItem(c)->setTextAlignment(Sol);
    }
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        hucreYaz(r, S::SNo, QString::number(r + 1));
        GRID1->item(r, S::SNo)->setBackground(palette().button());
    }
    if (GRID1->rowCount() > 0) {
        git(GRID1->rowCount() - 1, S::SNo);
    }
}

// Prepares the row the grid has just moved to: fills in a missing quantity, brings the price,
// foreign amounts and rate to their masks, and then puts the editor on the cell. The changes go
// through bicimYaz, so visiting a row does not mark it as edited.
void BILGIGIRIS::satirDegisti() {
    const int r = satir();
    if (r < 0) {
        return;
    }
    if (hucre(r, S::Miktar).isEmpty()) {
        bicimYaz(r, S::Miktar, QStringLiteral("1"));
    }
    const auto yeniden = [&](int c, const QString& maske) {
        const auto n = Ondalik::oku(hucre(r, c).trimmed());
        // Text that is empty or cannot be read as a number is left as it stands, not turned into a
        // zero.
        if (n && !hucre(r, c).trimmed().isEmpty()) {
            // A price as loaded or saved keeps every decimal it holds: the one stored, or a
            // second-unit line's price per first unit in as many as its amount needs. One typed
            // is rounded.
            const bool kesmeden = c == S::BFiyat && ayniRakam(hucre(r, c), satirlar_[r].kayitli[c]);
            const QString m = kesmeden ? n->bicimleKesmeden(maske) : n->bicimle(maske);
            if (m != hucre(r, c)) {
                bicimYaz(r, c, m);
            }
        }
    };
    // The YTL amount is not reformatted here; it gets its mask in hesapla when it is worked out.
    yeniden(S::BFiyat, oturum().FiyatFormat);
    yeniden(S::TutarUsd, oturum().Dvz1TutarFormat);
    yeniden(S::TutarEuro, oturum().Dvz2TutarFormat);
    yeniden(S::DovizKuru, QStringLiteral("###,##0.0000"));
    // Comes last so the editor picks up the formatted text.
    KUTUYERLESTIR();
}

void BILGIGIRIS::HESAPLA() {
    hesapla(satir());
}

// Writes price times quantity over the YTL amount: 12.5 times 4 gives 50. If either cannot be
// read, the amount stays. An amount typed by hand would be overwritten, so tutariHesapla calls
// this only after a figure has changed.
void BILGIGIRIS::hesapla(int r) {
    const auto fiyat = Ondalik::oku(hucre(r, S::BFiyat).trimmed());
    const auto miktar = Ondalik::oku(hucre(r, S::Miktar).trimmed());
    if (fiyat && miktar) {
        hucreYaz(r, S::TutarYtl, (*fiyat * *miktar).bicimle(oturum().TutarFormat));
    }
}

// Whether the current row moves stock: either of its accounts begins with 153 or 600.
bool BILGIGIRIS::stokTesti() const {
    const int r = satir();
    for (const QString& m : {hucre(r, S::Borc), hucre(r, S::Alacak)}) {
        if (ilkUc(m) == QLatin1String("153") || ilkUc(m) == QLatin1String("600")) {
            return true;
        }
    }
    return false;
}

// As stokTesti, for accounts beginning with 101 or 103. It also looks at the editor's text,
// whichever column the editor is on.
bool BILGIGIRIS::cekTesti() const {
    const int r = satir();
    for (const QString& m : {hucre(r, S::Borc), hucre(r, S::Alacak), Text2->text()}) {
        if (ilkUc(m) == QLatin1String("101") || ilkUc(m) == QLatin1String("103")) {
            return true;
        }
    }
    return false;
}

// Shows the stock and bank columns only while the current row needs them. Columns belong to the
// whole grid, so moving to a different kind of row shows or hides them for the other rows too.
void BILGIGIRIS::STNKONT() {
    const int r = satir();
    bool stok = stokTesti();
    const QString e = ilkUc(Text2->text());
    stok = stok || e == QLatin1String("153") || e == QLatin1String("600");
    for (int c : {S::StokKd, S::Miktar, S::BFiyat, S::Kdv}) {
        GRID1->setColumnHidden(c, !stok);
        if (stok) {
            GRID1->setColumnWidth(c, twipPiksel(c == S::Miktar ? 800.0F : 1000.0F));
        }
    }
    // A stock code left over from an earlier account is emptied once the row has no stock account.
    // Quantity and price keep their figures in the hidden columns. A document's row is only being
    // viewed, so it is left alone.
    if (!stok && !hucre(r, S::StokKd).isEmpty() && !belgeSatiri(r)) {
        hucreYaz(r, S::StokKd, QString());
    }
    const bool cek = cekTesti();
    GRID1->setColumnHidden(S::Bankasi, !cek);
    if (cek) {
        // Bankasi has width 0 in Sutunlar, so making it visible is not enough without a width.
        GRID1->setColumnWidth(S::Bankasi, twipPiksel(BankaEni));
    } else if (!hucre(r, S::Bankasi).isEmpty() && !belgeSatiri(r)) {
        hucreYaz(r, S::Bankasi, QString());
    }
}

// ---- the cell editor -----------------------------------------------------------------------

void BILGIGIRIS::editoruKonumla() {
    const int r = satir(), c = sutun();
    if (r < 0 || c < 0) {
        return;
    }
    // visualRect answers in the viewport's coordinates, while the editor is placed within Frames1.
    const QRect h = GRID1->visualRect(GRID1->model()->index(r, c));
    const QPoint sol = GRID1->viewport()->mapTo(Frames1, h.topLeft());
    // One pixel narrower than the cell, but at least 10 pixels wide, so a very narrow cell still
    // gets a usable editor.
    Text2->setGeometry(sol.x(), sol.y(), std::max(h.width() - 1, 10), h.height());
}

// Puts the current cell's text into the editor and sets its place, colour and read-only state. It
// may be called repeatedly for the same cell.
void BILGIGIRIS::KUTUYERLESTIR() {
    const int r = satir(), c = sutun();
    if (r < 0 || c < 0) {
        return;
    }
    editoruKonumla();
    const bool belge = belgeSatiri(r);
    Text2->setReadOnly(belge);
    Text2->setStyleSheet(belge ? QStringLiteral("background: rgb(232, 232, 232);")
                               : QStringLiteral("background: rgb(0, 255, 255);"));
    Text2->setToolTip(belge ? satirlar_[r].belge : QString());
    // setText signals at once; the flag keeps editoruYaz from writing the text back as though the
    // user had typed it.
    yaziliyor_ = true;
    Text2->setText(hucre(r, c));
    yaziliyor_ = false;
    // Recorded only on arrival at a different cell. If a repeated call renewed it, a quantity
    // changed from 2 to 3 would be compared with 3, look unchanged and leave the amount stale.
    if (varis_.satir != r || varis_.sutun != c) {
        varis_ = {r, c, hucre(r, c)};
    }
    // The whole text selected: a key typed replaces what the editor shows; a click or an arrow
    // inside the editor edits it where the caret stands.
    Text2->selectAll();
}

// Puts the panel under the editor, or above it when the editor stands too low. For the upper place
// it subtracts the panel's present height: an editor at 400 with a panel 160 high gives 240.
// Resize the panel before calling this, or it lands in the wrong spot.
void BILGIGIRIS::LISTEYERLESTIR() {
    const QPoint e = Text2->mapTo(this, QPoint(0, 0));
    const int sinir = twipPiksel(AltSinir, Qt::Vertical);
    const int tepe = e.y() <= sinir ? e.y() + Text2->height() : e.y() - Frames2->height();
    Frames2->move(e.x(), tepe);
}

void BILGIGIRIS::editoruGoster() {
    editorAcik_ = true;
    // Shown before it is filled, because metinDegisti ignores a fill made while the editor is
    // hidden. An account cell's text can thus bring up its lookup on arrival.
    Text2->show();
    Text2->raise();
    KUTUYERLESTIR();
    Text2->setFocus();
}

// Enter or an arrow: the cell holds the editor's text already.
void BILGIGIRIS::hucredenCik() {
    tutariHesapla(satir(), sutun());
}

// Every change of the editor's text, typed, completed or handed in by the lookup or the
// picker, is its cell's at once: a click, a scroll or a button may move the editor next.
void BILGIGIRIS::editoruYaz() {
    const int r = satir(), c = sutun();
    // Nothing is written while the code itself fills the editor, while no cell is current, or on a
    // document's row.
    if (yaziliyor_ || r < 0 || c < 0 || belgeSatiri(r)) {
        return;
    }
    hucreYaz(r, c, Text2->text());
}

// The cell the editor stood on, left by a click, a button or a key: as leaving it by Enter.
void BILGIGIRIS::hucredenAyrildi(int r, int c) {
    tutariHesapla(r, c);
}

// A quantity or price left with another figure than it held gives the row's amount; one left
// as it was keeps the amount the row holds, however it came (typed on its own among them). An
// amount left keeps what was typed. A price typed comes to the price decimals in sight first, so
// the amount is worked from the price the row shows and stores.
void BILGIGIRIS::tutariHesapla(int r, int c) {
    if (r < 0 || r >= static_cast<int>(satirlar_.size()) || belgeSatiri(r)) {
        return;
    }
    if (c == S::Miktar || c == S::BFiyat) {
        if (c == S::BFiyat) {
            fiyatiMaskeyeGetir(r);
        }
        // With a price of 10, changing the quantity from 2 to 3 sets the amount to 30. Passing
        // over the quantity unchanged leaves an amount of 25 that was typed by hand.
        if (rakamDegisti(r, c)) {
            hesapla(r);
        }
    }
    // Leaving by a key gets here twice, from hucredenCik and again from the grid's signal. Taking
    // the present text as the new starting point makes the second pass find no change.
    if (varis_.satir == r && varis_.sutun == c) {
        varis_.metin = hucre(r, c);
    }
}

bool BILGIGIRIS::rakamDegisti(int r, int c) const {
    // The comparison is with the text found on arrival where varis_ is about this cell, and
    // otherwise with the stored text.
    const bool varildi = varis_.satir == r && varis_.sutun == c;
    return !ayniRakam(hucre(r, c), varildi ? varis_.metin : satirlar_[r].kayitli[c]);
}

// A price other than the stored one, rounded to the price decimals where it is left; the editor
// shows it so where it stays on the cell.
void BILGIGIRIS::fiyatiMaskeyeGetir(int r) {
    const QString metin = hucre(r, S::BFiyat);
    const auto n = Ondalik::oku(metin.trimmed());
    // A price equal to the stored one keeps its extra decimals. With a two-decimal mask, a typed
    // 1.2345 becomes 1.23, while a stored 1.2345 that was not touched stays whole.
    if (!n || metin.trimmed().isEmpty() || ayniRakam(metin, satirlar_[r].kayitli[S::BFiyat])) {
        return;
    }
    const QString m = n->bicimle(oturum().FiyatFormat);
    if (m == metin) {
        return;
    }
    hucreYaz(r, S::BFiyat, m);
    if (satir() == r && sutun() == S::BFiyat) {
        // The cell already holds the rounded price, so the editor is refilled without writing
        // back.
        yaziliyor_ = true;
        Text2->setText(m);
        yaziliyor_ = false;
    }
}

// Where Enter and Right go from a column; Left the way back.
static int ileri(int c, bool stok, bool cek) {
    // Skips the columns STNKONT hides. With neither a stock nor a 101/103 account the way runs
    // Alacak, Aciklama, TutarYtl; with a 101/103 account alone, Bankasi comes between Alacak and
    // Aciklama. The callers keep the last column from being passed.
    if (c == S::Alacak && !stok) {
        return cek ? S::Bankasi : S::Aciklama;
    }
    if (c == S::BFiyat && !cek) {
        return S::Aciklama;
    }
    if (c == S::Aciklama && !stok) {
        return S::TutarYtl;
    }
    return c + 1;
}

// Retraces the steps of ileri. Without stock, TutarYtl returns to Aciklama and Bankasi to Alacak;
// Aciklama goes back to Bankasi only when that column is shown.
static int geri(int c, bool stok, bool cek) {
    if (c == S::Aciklama && !cek) {
        return stok ? S::BFiyat : S::Alacak;
    }
    if ((c == S::TutarYtl || c == S::Bankasi) && !stok) {
        return c == S::TutarYtl ? S::Aciklama : S::Alacak;
    }
    return c - 1;
}

// Handles an arrow key in the editor and returns whether it led to a move. The cell is settled
// before the current cell changes, and the editor and panel are placed afterwards from the new
// position.
bool BILGIGIRIS::tusBasildi(int tus) {
    STNKONT();
    const int r = satir(), c = sutun();
    const int son = GRID1->rowCount() - 1;
    const auto satiraGec = [&](int yeniSatir) {
        hucredenCik();
        // Moving up or down keeps the column only where values come from the panel; from the
        // others it goes to the row's date.
        git(yeniSatir, listeSutunu(c) ? c : S::Tarih);
    };
    bool oldu = true;
    if (tus == Qt::Key_Up && r > 0) {
        satiraGec(r - 1);
    } else if (tus == Qt::Key_Down && r < son) {
        satiraGec(r + 1);
    } else if (tus == Qt::Key_Down && r == son) {
        // Down on the last row stays on that row and adds a blank one below it; the next Down
        // moves there.
        hucredenCik();
        git(r, listeSutunu(c) ? c : S::Tarih);
        satirEkle();
    } else if (tus == Qt::Key_Left && c > S::Tarih) {
        hucredenCik();
        git(r, geri(c, stokTesti(), cekTesti()));
    } else if (tus == Qt::Key_Right && c < S::DovizKuru) {
        hucredenCik();
        git(r, ileri(c, stokTesti(), cekTesti()));
    } else {
        oldu = false;
    }
    if (oldu) {
        editoruGoster();
        KUTUYERLESTIR();
        panelGoster(listeSutunu(sutun()));
        if (listeSutunu(sutun())) {
            LISTEYERLESTIR();
        }
    }
    if (sutun() == S::EvrakTuru) {
        Frames2->setCaption(QStringLiteral(">> Evrak Türleri"));
        evrakTurleriniYukle();
        panelGoster(true);
    } else if (oldu && listeSutunu(sutun())) {
        hesaplariGoster();
    }
    // Repeated because the move may have led to a row with other accounts, which needs other
    // columns.
    STNKONT();
    return oldu;
}

// Runs before the editor itself receives the key. It can therefore move the editor first, and an
// ordinary character then lands in the new cell.
void BILGIGIRIS::karakterYazildi(const QString& metin) {
    const int r = satir(), once = sutun();
    // A row needs its date first: typing in another column of an undated row moves to the date
    // cell, and the character goes there.
    if (hucre(r, S::Tarih).isEmpty() && sutun() != S::Tarih) {
        git(r, S::Tarih);
        KUTUYERLESTIR();
        panelGoster(false);
    }
    const QChar k = metin.isEmpty() ? QChar() : metin[0];
    if (sutun() == S::PrBrm && k == QLatin1Char('\t')) {
        Text2->clear();
        hucreYaz(r, S::PrBrm, QString());
    }
    if (k == QChar(27)) {
        panelKatla();
    } else if ((k == QLatin1Char('\r') || k == QLatin1Char('\n')) && sutun() < S::Vade) {
        hucredenCik();
        git(r, ileri(sutun(), stokTesti(), cekTesti()));
        if (sutun() == S::EvrakTuru) {
            Frames2->setCaption(QStringLiteral(">> Evrak Türü"));
            evrakTurleriniYukle();
            panelGoster(true);
        } else if (listeSutunu(sutun())) {
            hesaplariGoster();
        } else {
            panelGoster(false);
        }
    }
    STNKONT();
    // Where the editor stays, the key takes its effect on what it shows.
    if (sutun() != once) {
        KUTUYERLESTIR();
    }
    if (listeSutunu(sutun())) {
        LISTEYERLESTIR();
    }
}

void BILGIGIRIS::tusBirakildi(int tus, const QString& yazilan) {
    // No completion after Backspace, or the dot just deleted would come straight back.
    if (tus == Qt::Key_Backspace) {
        return;
    }
    const int c = sutun();
    QString m = Text2->text();
    const QString once = m;
    // Completes only at the end of the text and with nothing selected. A month and year already
    // offered are selected, so further key releases do not add to them.
    if (belgeSatiri(satir()) || Text2->hasSelectedText() || Text2->cursorPosition() != m.size()) {
        return;
    }
    // Where the completion the user has not typed begins.
    qsizetype oneri = -1;
    if (c == S::Tarih || c == S::Vade) {
        // In a date only a digit triggers the completion, so releasing an arrow or a modifier key
        // changes nothing.
        if (yazilan.size() != 1 || !yazilan.at(0).isDigit()) {
            return;
        }
        // With the period "05 - Mayıs", typing 17 gives "17." and then "17.05", which has five
        // characters and so runs on into the next step for its dot and Panel_Donem. Vade gets the
        // dots alone, as a due date may fall in another month or year.
        if (m.size() == 2) {
            m += QLatin1Char('.');
            oneri = m.size();
            if (c == S::Tarih) {
                m += CmbDnm->currentText().trimmed().left(2).trimmed();
            }
        }
        if (m.size() == 5) {
            m += QLatin1Char('.');
            oneri = oneri < 0 ? m.size() : oneri;
            if (c == S::Tarih) {
                m += oturum().Panel_Donem.trimmed();
            }
        }
    } else if (c == S::Borc || c == S::Alacak) {
        // Account codes get their dots after three and six characters: "153" becomes "153." and
        // "153.01" becomes "153.01.".
        if (m.size() == 3 || m.size() == 6) {
            m += QLatin1Char('.');
        }
    }
    if (m == once) {
        return;
    }
    Text2->setText(m);
    // The negative length selects from the end back to where the suggestion begins, which leaves
    // the caret there. If nothing follows the dot, the caret simply goes to the end.
    if (oneri >= 0 && oneri < m.size()) {
        // The month and year offered are selected: the next digits typed replace them, so a
        // date typed whole stays as typed.
        Text2->setSelection(static_cast<int>(m.size()), static_cast<int>(oneri - m.size()));
    } else {
        Text2->setCursorPosition(static_cast<int>(m.size()));
    }
}

// A dot typed where the completion has put one already.
bool BILGIGIRIS::noktaZatenVar(const QString& metin) const {
    const int c = sutun();
    if ((c != S::Tarih && c != S::Vade && c != S::Borc && c != S::Alacak) ||
        metin != QLatin1String(".")) {
        return false;
    }
    // A typed character replaces the selection, so the start of the selection is where the dot
    // would land. In "17.05." with the selection starting at 3, the character before it is already
    // a dot and the typed one is dropped.
    const int yer = Text2->hasSelectedText() ? Text2->selectionStart() : Text2->cursorPosition();
    return yer > 0 && Text2->text().at(yer - 1) == QLatin1Char('.');
}

void BILGIGIRIS::metinDegisti() {
    // While the editor is hidden, filling it must not open the lookup.
    if (yaziliyor_ && !Text2->isVisible()) {
        return;
    }
    const int c = sutun();
    const QString m = Text2->text();
    if (c == S::Borc || c == S::Alacak) {
        if (!m.trimmed().isEmpty()) {
            hesaplariGoster();
        }
    } else if (c == S::PrBrm) {
        const QString ilk = m.trimmed().left(1).toUpper();
        const QString tam = ilk == QLatin1String("Y")   ? QStringLiteral("YTL")
                            : ilk == QLatin1String("U") ? QStringLiteral("USD")
                            : ilk == QLatin1String("E") ? QStringLiteral("EURO")
                                                        : QString();
        // Typing "u" becomes "USD". Setting the text comes back into this method, and the
        // comparison with m ends it there, since the second time the text is already whole.
        if (!tam.isEmpty() && tam != m) {
            Text2->setText(tam);
            hucreYaz(satir(), c, tam);
        }
    }
}

// ---- the lookup panel ----------------------------------------------------------------------

// The account lookup of the editor's text: the groups it begins, or the accounts once it names a
// group; never what the panel listed for another column.
void BILGIGIRIS::hesaplariGoster() {
    const QString m = Text2->text();
    panelGoster(true);
    try {
        // "153" has three characters and lists groups; "153.01" has six and lists accounts.
        const bool grup = m.size() < 5;
        grup ? listeyiDoldur(grupAra(gunlukSirketi(), m), 3) : hesaplariListele();
        Frames2->setCaption(grup ? QStringLiteral(">> Gruplar") : QStringLiteral(">> Hesaplar"));
        // Filling the list clears GRID2 along with its headings, so the headings and widths are
        // set afterwards.
        grup ? GRD2DZN_3() : GRD2DZN_6();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Always opens at full size, even if the panel was folded before. A caller that also positions it
// must do so after this call.
void BILGIGIRIS::panelGoster(bool on) {
    Frames2->setVisible(on);
    if (on) {
        // Shown open, its rows readable; Esc or "Simge" folds it.
        Frames2->resize(twipPiksel(PanelEn), twipPiksel(PanelBoy, Qt::Vertical));
        Frames2->raise();
    } else {
        Frames2->lower();
    }
}

void BILGIGIRIS::panelAc() {
    Frames2->resize(twipPiksel(PanelEn), twipPiksel(PanelBoy, Qt::Vertical));
    if (listeSutunu(sutun())) {
        LISTEYERLESTIR();
    }
}

// Shrinks the panel to its title strip, as wide as the editor, without hiding it. Focus returns to
// the editor so typing can go on.
void BILGIGIRIS::panelKatla() {
    Frames2->resize(Text2->width(), twipPiksel(KatliBoy, Qt::Vertical));
    if (listeSutunu(sutun())) {
        LISTEYERLESTIR();
    }
    Text2->setFocus();
}

void BILGIGIRIS::evrakTurleriniYukle() {
    try {
        // Read before the grid is cleared, so a failed read leaves the earlier list in place.
        const QStringList l = evrakTurleri(gunlukSirketi());
        GRID2->clear();
        GRID2->setColumnCount(1);
        GRID2->setRowCount(static_cast<int>(l.size()));
        for (int i = 0; i < l.size(); ++i) {
            GRID2->setItem(i, 0, new QTableWidgetItem(l[i]));
        }
        GRID2->setHorizontalHeaderLabels({QStringLiteral("Lütfen Evrak Türü Seçiniz.")});
        GRID2->setColumnWidth(0, twipPiksel(3000));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void BILGIGIRIS::listeyiDoldur(const std::vector<BakmaSatiri>& liste, int sutunSayisi) {
    // Forgets the earlier account search, so scrolling this list to its end does not append that
    // search's next page.
    sayfalayici_ = {};
    gosterilen_ = 0;
    GRID2->clear();
    GRID2->setColumnCount(sutunSayisi);
    // An empty result still shows one row. It has no items, and listedenSec takes that to mean
    // there is nothing to choose.
    GRID2->setRowCount(std::max(static_cast<int>(liste.size()), 1));
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        const BakmaSatiri& b = liste[i];
        const QStringList h{b.kod, b.s1, b.s2, b.kdv};
        for (int c = 0; c < sutunSayisi; ++c) {
            GRID2->setItem(i, c, new QTableWidgetItem(h[c]));
        }
    }
}

void BILGIGIRIS::hesaplariListele(const QString& ad) {
    // The first page only: a short code can match every account of the company.
    SayfaliModel::Sayfalayici yeni;
    const SayfaliModel::Sayfa ilk =
        yeni.baslat(hesapAraSayfalari(gunlukSirketi(), Text2->text(), ad));
    listeyiDoldur({}, 4);
    // Has to follow listeyiDoldur, which resets sayfalayici_.
    sayfalayici_ = std::move(yeni);
    sayfaEkle(ilk);
}

// Appends after gosterilen_ and not after the grid's row count, which is 1 even when the list is
// empty. With 50 rows shown, a page of 30 fills rows 50 to 79 and brings the count to 80.
void BILGIGIRIS::sayfaEkle(const SayfaliModel::Sayfa& sayfa) {
    const int ilk = gosterilen_;
    gosterilen_ += static_cast<int>(sayfa.satirlar.size());
    GRID2->setRowCount(std::max(gosterilen_, 1));
    for (int i = 0; i < sayfa.satirlar.size(); ++i) {
        for (int c = 0; c < sayfa.satirlar[i].size(); ++c) {
            GRID2->setItem(ilk + i, c, new QTableWidgetItem(sayfa.satirlar[i][c]));
        }
    }
}

void BILGIGIRIS::sonrakiSayfa() {
    if (const auto sayfa = sayfalayici_.sonraki([](const VeriHatasi& hata) { HATAGOSTER(hata); })) {
        sayfaEkle(*sayfa);
    }
}

void BILGIGIRIS::GRD2DZN_6() {
    GRID2->setColumnCount(4);
    GRID2->setHorizontalHeaderLabels({QStringLiteral("Kodu"), QStringLiteral("Hsp.Kodu"),
                                      QStringLiteral("Hesap Adı"), QStringLiteral("KDV")});
    // The VAT column is of use only when a 153 account is being entered; otherwise its width of 0
    // hides it.
    const bool stok = ilkUc(Text2->text()) == QLatin1String("153");
    const int en[] = {1500, 1500, 2200, stok ? 600 : 0};
    for (int c = 0; c < 4; ++c) {
        GRID2->setColumnWidth(c, twipPiksel(static_cast<float>(en[c])));
        GRID2->setColumnHidden(c, en[c] == 0);
    }
}

void BILGIGIRIS::GRD2DZN_3() {
    GRID2->setColumnCount(3);
    GRID2->setHorizontalHeaderLabels(
        {QStringLiteral("Kodu"), QStringLiteral("A.Hsp.Adı"), QStringLiteral("Hesap Adı")});
    const int en[] = {1500, 1500, 2200};
    for (int c = 0; c < 3; ++c) {
        GRID2->setColumnHidden(c, false);
        GRID2->setColumnWidth(c, twipPiksel(static_cast<float>(en[c])));
    }
}

// Narrows the list by the text in TxtAra on top of the code in the editor. Document types have no
// such search, so that column is passed over.
void BILGIGIRIS::listeAra() {
    if (sutun() == S::EvrakTuru) {
        return;
    }
    const QString m = Text2->text();
    try {
        if (m.size() < 6) {
            listeyiDoldur(grupAra(gunlukSirketi(), m, TxtAra->text()), 3);
            GRD2DZN_3();
        } else {
            hesaplariListele(TxtAra->text());
            GRD2DZN_6();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Takes the chosen list row into the current cell. By Enter, the panel folds and the search text
// is emptied; by double-click, the panel is hidden and the search text stays.
void BILGIGIRIS::listedenSec(bool enter) {
    if (belgeSatiriniReddet()) {
        return;
    }
    const int r = GRID2->currentRow();
    const QTableWidgetItem* kod = r >= 0 ? GRID2->item(r, 0) : nullptr;
    if (!kod) {
        return;
    }
    // Read before the new text refreshes the list.
    const QString secilen = kod->text();
    const QString stokKodu =
        GRID2->columnCount() > 1 && GRID2->item(r, 1) ? GRID2->item(r, 1)->text() : QString();
    // The change signal writes the text into the cell, so there is no separate hucreYaz for it
    // here.
    Text2->setText(secilen);
    const QString u = ilkUc(secilen);
    // The list's second column also fills the row's stock code for a 153 account, and for a 600
    // account when chosen by Enter.
    if (u == QLatin1String("153") || (enter && u == QLatin1String("600"))) {
        hucreYaz(satir(), S::StokKd, stokKodu);
    }
    if (enter) {
        panelKatla();
        TxtAra->clear();
    } else {
        panelGoster(false);
        Text2->setFocus();
    }
}

// Keys pressed in the list build up the search text, so the user can filter without leaving it.
// Returns whether the key was used up; a key that was not goes on to the grid.
bool BILGIGIRIS::listeTusu(int tus, const QString& metin) {
    bool yutuldu = false;
    if (tus == Qt::Key_Escape) {
        panelKatla();
        yutuldu = true;
    } else if (tus == Qt::Key_Backspace && !TxtAra->text().trimmed().isEmpty()) {
        TxtAra->setText(TxtAra->text().chopped(1).trimmed());
        yutuldu = true;
    } else if (!metin.isEmpty() && metin[0] > QChar(31) && tus != Qt::Key_Return &&
               tus != Qt::Key_Enter) {
        TxtAra->setText(TxtAra->text() + metin);
        yutuldu = true;
    } else if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        listedenSec(true);
        // Returns before the search below, because listedenSec has already dealt with the list and
        // emptied the search text.
        return true;
    }
    listeAra();
    return yutuldu;
}

// ---- events --------------------------------------------------------------------------------

bool BILGIGIRIS::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == Text2 && olay->type() == QEvent::KeyPress) {
        auto* t = static_cast<QKeyEvent*>(olay);
        const int tus = t->key();
        if (tus == Qt::Key_Up || tus == Qt::Key_Down || tus == Qt::Key_Left ||
            tus == Qt::Key_Right) {
            tusBasildi(tus);
            // Up and Down end here, while Left and Right also go on to the editor.
            return tus == Qt::Key_Up || tus == Qt::Key_Down;
        }
        // Tab moves on as Enter does, but in the currency column of a row typed here, where it
        // empties the currency for another: a document's row is not changed here.
        if (tus == Qt::Key_Tab && (sutun() != S::PrBrm || belgeSatiri(satir()))) {
            karakterYazildi(QStringLiteral("\r"));
            return true;
        }
        // Enter and Esc change no text, so they are let through on a document's row; other keys
        // that carry text are refused with a message.
        const bool gecis = tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Escape;
        if (!t->text().isEmpty() && !gecis && belgeSatiriniReddet()) {
            return true;
        }
        if (noktaZatenVar(t->text())) {
            return true;
        }
        if (!t->text().isEmpty()) {
            karakterYazildi(t->text());
            // Enter, Esc and Tab have done their work. Other characters continue to the editor,
            // which may by now stand on the date cell.
            return gecis || tus == Qt::Key_Tab;
        }
        // Reached by keys that carry no text and so passed the check above. The editor is
        // read-only on such a row anyway; this tells the user why nothing happens.
        if ((tus == Qt::Key_Delete || t->matches(QKeySequence::Paste)) && belgeSatiriniReddet()) {
            return true;
        }
    }
    // Completion waits for the release because only then does the editor's text include the key.
    if (nesne == Text2 && olay->type() == QEvent::KeyRelease) {
        auto* t = static_cast<QKeyEvent*>(olay);
        tusBirakildi(t->key(), t->text());
    }
    if (nesne == GRID2 && olay->type() == QEvent::FocusIn) {
        panelAc();
    }
    if (nesne == GRID2 && olay->type() == QEvent::KeyPress) {
        auto* t = static_cast<QKeyEvent*>(olay);
        // Up and Down are left to the list itself for moving between its rows.
        if (t->key() != Qt::Key_Up && t->key() != Qt::Key_Down) {
            return listeTusu(t->key(), t->text());
        }
    }
    if (nesne == Image1 && olay->type() == QEvent::MouseButtonPress) {
        panelAc();
        Text2->setFocus();
    }
    return QWidget::eventFilter(nesne, olay);
}

void BILGIGIRIS::BtnAra_Click() {
    if (CmbDnm->currentText().trimmed().isEmpty()) {
        mesajGoster(GunlukGirisMesaji::DonemSeciniz);
        return;
    }
    FILTRELE();
    // The rows under the editor may have been replaced, so it is filled again from the cell that
    // is now current.
    KUTUYERLESTIR();
}

void BILGIGIRIS::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    // Saving does not leave the cell, so a price or quantity still being typed is settled here;
    // otherwise the row would be saved with its old amount.
    hucredenAyrildi(satir(), sutun());
    GunlukKayitSonucu sonuc;
    if (!kayitBasarili([&](const QSqlDatabase& db) -> std::optional<QString> {
            SureliIlerleme ilerleme(Bar, ilerlemeEsigiMs);
            sonuc = gunlukKaydet(
                db, satirlar_,
                {ustBarKuru(QStringLiteral("USD")), ustBarKuru(QStringLiteral("EURO"))},
                QDate::currentDate(), [&](int yapilan, int toplam) { ilerleme(yapilan, toplam); });
            return std::nullopt;
        })) {
        return;
    }
    const int r = satir(), c = sutun();
    // gunlukKaydet works on satirlar_ itself, so cells whose text no longer matches the grid are
    // brought up to date. The row number belongs to the grid and is left out; a cell without an
    // item counts as empty.
    for (int i = 0; i < static_cast<int>(satirlar_.size()); ++i) {
        for (int s = 0; s < S::Sayi; ++s) {
            if (s != S::SNo &&
                (GRID1->item(i, s) ? GRID1->item(i, s)->text() : QString()) != satirlar_[i].h[s]) {
                hucreYaz(i, s, satirlar_[i].h[s]);
            }
        }
    }
    git(r, c);
    // Refused rows do not make the save as a whole fail, so they are reported afterwards in a
    // single message, one line for each.
    if (!sonuc.redler.empty()) {
        QStringList m;
        for (const SatirReddi& red : sonuc.redler) {
            m << QStringLiteral("Satır %1: %2").arg(red.satir).arg(red.mesaj);
        }
        mesajGoster(m.join(QLatin1Char('\n')));
    }
}

}  // namespace onm
