/*
 * Tells the user about items that have fallen due, first as a small banner that slides up in the
 * lower right corner, then as a window with three lists. Load reads the items and refuses to open
 * when there are none or the read fails; otherwise it parks the box below the visible area and
 * starts Timer1, whose ticks run kaydir. Goster_Click turns the banner into the full window and
 * only reveals grids that FILTRELE has already filled from liste_.
 */
#include "agenda/HATIRLATMA.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include "admin/PencereParcalari.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/AjandaPencereleri.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString BannerMesaji =
    QStringLiteral("   Zamanı Gelen Vadeli Hesap İşlemleriniz Var. Lütfen Görmek için Tıklayınız");

// One grid column: heading, width in twips, where 0 hides the column, and the alignment of its
// cells.
struct Sutun {
    const char* baslik;
    float genislik;
    Qt::Alignment hiza;
};

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// A list with its rows, or its headings above a single empty row when it has none.
void izgarayiDoldur(QTableWidget* izgara, const QVector<QStringList>& satirlar,
                    std::initializer_list<Sutun> sutunlar) {
    const int n = static_cast<int>(sutunlar.size());
    izgara->clearContents();
    izgara->setColumnCount(n);
    // With no rows the grid still gets one, which stays without items because the inner loop does
    // not run.
    izgara->setRowCount(std::max<int>(1, static_cast<int>(satirlar.size())));
    QStringList basliklar;
    int c = 0;
    for (const Sutun& s : sutunlar) {
        basliklar << QString::fromUtf8(s.baslik);
        izgara->setColumnWidth(c, twipPiksel(s.genislik));
        izgara->setColumnHidden(c, s.genislik == 0);
        for (int r = 0; r < satirlar.size(); ++r) {
            // value(c) gives an empty text when a row has fewer fields than there are columns,
            // where an index would be out of range.
            auto* oge = new QTableWidgetItem(satirlar[r].value(c));
            oge->setTextAlignment(s.hiza);
            izgara->setItem(r, c, oge);
        }
        ++c;
    }
    izgara->setHorizontalHeaderLabels(basliklar);
}

// The width or height of the child-window area.
float alanBoyu(Kenar k) {
    QWidget* alan = cocukPencereAlani();
    // Without a child-window area the size counts as 0.
    return alan != nullptr ? twipOku(alan, k) : 0;
}

}  // namespace

HATIRLATMA::HATIRLATMA() {
    setObjectName(QStringLiteral("HATIRLATMA"));
    setWindowTitle(QStringLiteral("Vadesi Gelen İşlemler"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 2775);
    twipYaz(this, Kenar::Yukseklik, 2190);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Hatırlatma"), 0, 0, 2775, 2190);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 2775, 2190);
    // Keeps the picture behind the label and the buttons, so it takes only the clicks that miss
    // them.
    Image1->lower();
    Image1->installEventFilter(this);
    Label1 = etiket(Frames1, BannerMesaji, 120, 360, 2535, 1100);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: blue; font-family: Arial; font-size: 8pt;"));
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Göster"), 240, 1620, 1100);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("İptal"), 1440, 1620, 1100);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 2380, 60, 375, 255);
    // The three grids share one place and stay hidden while the banner is up; Goster_Click shows
    // them.
    GRID1 = listeIzgarasi(Frames1, "GRID1", 120, 480, 2500, 1500);
    GRID2 = listeIzgarasi(Frames1, "GRID2", 120, 480, 2500, 1500);
    GRID3 = listeIzgarasi(Frames1, "GRID3", 120, 480, 2500, 1500);
    for (QTableWidget* g : {GRID1, GRID2, GRID3}) {
        g->hide();
    }
    GRID1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A tick every 5 ms moves the box by 50 twips. The timer is started by Load, not here.
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, &HATIRLATMA::kaydir);
    connect(StyleButon1, &StyleButon::clicked, this, &HATIRLATMA::Goster_Click);
    for (StyleButon* d : {StyleButon2, xxx}) {
        connect(d, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    }
}

// Reads before anything is placed or started, so a refused window has no timer running. A false
// answer means no period, a failed read or nothing due; the caller cannot tell which.
bool HATIRLATMA::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    try {
        FILTRELE();
    } catch (const VeriHatasi&) {
        // The login goes on whatever happens here.
        return false;
    }
    if (liste_.bos()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    // Just below the lower right corner of the child-window area, from where it rises.
    QWidget* kutu = pencereKutusu(this);
    twipYaz(kutu, Kenar::Sol, alanBoyu(Kenar::Genislik) - twipOku(kutu, Kenar::Genislik) - 60);
    twipYaz(kutu, Kenar::Ust, alanBoyu(Kenar::Yukseklik));
    Timer1->start();
    return true;
}

// One step of the rise. In an area 9000 twips high, a box of 2190 has its target at 9000 - 2190 -
// 60 = 6750; starting at 9000 it arrives on the 45th tick, leaving pixel rounding aside.
void HATIRLATMA::kaydir() {
    QWidget* kutu = pencereKutusu(this);
    const float hedef = alanBoyu(Kenar::Yukseklik) - twipOku(kutu, Kenar::Yukseklik) - 60;
    const float ust = twipOku(kutu, Kenar::Ust) - 50;
    if (ust <= hedef) {
        // Lands exactly on the target instead of overshooting. In an area too low for the box the
        // target is negative, say 2000 - 2190 - 60 = -250, and the box ends at 0 so that its top
        // stays in view.
        twipYaz(kutu, Kenar::Ust, std::max(0.0F, hedef));
        Timer1->stop();
        return;
    }
    twipYaz(kutu, Kenar::Ust, ust);
}

// A failed read is left to the caller: at login it is passed over in silence.
void HATIRLATMA::FILTRELE() {
    // Takes the day from the agenda's own clock, which can be replaced, rather than from the
    // system. The grids are built from liste_, so it has to be filled first.
    liste_ = vadesiGelenler(ajandaSirketi(), ajandaSimdi().date());
    GRD1DZN();
    GRD3DZN();
}

// Fills two grids, the accounts in GRID1 and the instalments in GRID2. Columns go by position, so
// their order must match the text lists in liste_.
void HATIRLATMA::GRD1DZN() {
    izgarayiDoldur(GRID1, liste_.cariler,
                   {{"Vade", 1200, Orta},
                    {"Evrak No.", 1200, Orta},
                    {"Evrak Türü", 1200, Sol},
                    {"Hesap Adı", 2000, Sol},
                    {"Tutar(YTL)", 1200, Sag},
                    {"Tutar(USD)", 1200, Sag},
                    {"Tutar(EURO)", 1200, Sag},
                    {"Pr.Brm.", 1200, Orta},
                    {"Döviz Kuru", 1200, Sag},
                    {"İşlem Tarihi", 1200, Orta}});
    izgarayiDoldur(GRID2, liste_.taksitler,
                   {{"Vade", 1200, Orta},
                    {"Evrak No.", 1200, Orta},
                    {"Açıklama", 1200, Sol},
                    {"Hesap Adı", 2000, Sol},
                    {"Tutar", 1200, Sag},
                    {"Pr.Brm.", 1200, Orta},
                    {"Döviz Kuru", 1200, Sag},
                    {"İşlem Tarihi", 0, Orta}});
}

void HATIRLATMA::GRD3DZN() {
    // The record number has width 0: it is hidden, but its text is still in the cell.
    izgarayiDoldur(GRID3, liste_.cekler,
                   {{"KayıtNo", 0, Orta},
                    {"Giriş Bordro No.", 1200, Orta},
                    {"Tutar", 1800, Sag},
                    {"Para Birimi", 1000, Orta},
                    {"Vade", 1200, Orta},
                    {"Çek No.", 1200, Orta},
                    {"Bankası", 2000, Sol},
                    {"Şubesi", 2000, Sol},
                    {"Kimden Alındığı", 2000, Sol},
                    {"Alınış Tarihi", 1200, Orta},
                    {"Çıkış Bordro No.", 1800, Orta},
                    {"Kime Verildiği", 2000, Sol},
                    {"Veriliş Tarihi", 1200, Orta},
                    {"", 260, Orta}});
}

// Serves the two objects the constructor registered: Escape on GRID1 closes the window, and on the
// picture the left button stands for StyleButon1 and the right one for StyleButon2. Everything
// else goes on to QWidget.
bool HATIRLATMA::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == GRID1 && olay->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
        pencereyiKapat(this);
        return true;
    }
    if (nesne == Image1 && olay->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton tus = static_cast<QMouseEvent*>(olay)->button();
        // A click is passed on only while the button it stands for can be seen.
        if (tus == Qt::LeftButton && StyleButon1->isVisible()) {
            StyleButon1->click();
        } else if (tus == Qt::RightButton && StyleButon2->isVisible()) {
            StyleButon2->click();
        }
        // Every press on the picture ends here, also one that clicked nothing.
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void HATIRLATMA::Goster_Click() {
    // Stopped first, since the user may click while the box is still rising and further ticks
    // would keep moving the enlarged window.
    Timer1->stop();
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    Image1->hide();
    FORMBOYUTLA(QStringLiteral("HATIRLATMA"), this);
    Frames1->setCaption(QStringLiteral("Vadesi Gelen İşlemler."));
    // The rows date from Load; showing them reads nothing again.
    for (QTableWidget* g : {GRID1, GRID2, GRID3}) {
        g->show();
    }
    pencereyiOneGetir(this);
}

}  // namespace onm
