/*
 * Shows one month as a grid of days and leads from a day to its entries. Load sets the month to
 * today's, GRD1DZN writes the weekday names into row 0 and HAZIRLA fills the rows below from the
 * database. The cell text is the only record of what a cell stands for: the date in ten
 * characters, then a point when the day has entries, which the click handlers read back. A change
 * to that text must therefore be made in HAZIRLA and in the two cell readers together.
 */
#include "agenda/AJANDA.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "agenda/AjandaIslemleri.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/AjandaPencereleri.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QColor Bos = windowsRengi(0xFFFFFF);
const QColor Isaretli = windowsRengi(0xFFFF80);
const QColor Bugun = windowsRengi(0x0000C0);

// The day of a cell: its first ten characters; a trailing point marks a day with entries.
std::optional<QDate> hucreGunu(const QTableWidgetItem* oge) {
    if (oge == nullptr) {
        return std::nullopt;
    }
    return tarihOku(oge->text().left(10));
}

bool isaretliMi(const QTableWidgetItem* oge) {
    // The eleventh character; mid() past the end gives an empty text, so a plain date or a blank
    // cell answers false.
    return oge != nullptr && oge->text().mid(10, 1) == QLatin1String(".");
}

}  // namespace

AJANDA::AJANDA() {
    setObjectName(QStringLiteral("AJANDA"));
    setWindowTitle(QStringLiteral("Ajanda"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 14000);
    twipYaz(this, Kenar::Yukseklik, 9000);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Ajanda"), 0, 0, 13985, 8985);
    // Covers the whole frame, so it is made before the frame's other controls: Qt stacks later
    // siblings on top, and a picture made last would lie over them.
    surukleResmi(Frames1, this, "Image1", 0, 0, 13985, 8985);
    LblZmn = etiket(Frames1, QString(), 120, 300, 9000, 285);
    LblZmn->setObjectName(QStringLiteral("LblZmn"));
    LblZmn->setAlignment(Qt::AlignCenter);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 120, 600, 9000, 7000);
    // One row of weekday names and six weeks: 31 days starting in the last column take 1 day in
    // the first week, 28 in the next four and 2 in a sixth.
    GRID1->setRowCount(7);
    GRID1->setColumnCount(7);
    GRID1->horizontalHeader()->hide();
    GRID1->verticalHeader()->hide();
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    MonthView1 = denetim<QCalendarWidget>(Frames1, "MonthView1", 9400, 600, 3200, 2370);
    MonthView1->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    List1 = denetim<QListWidget>(Frames1, "List1", 9400, 3480, 3200, 3500);
    StyleButon5 = dugme(Frames1, "StyleButon5", QStringLiteral("Yeni"), 9400, 7100);
    StyleButon3 = dugme(Frames1, "StyleButon3", QStringLiteral("Liste"), 10720, 7100);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 13500, 60, 375, 255);

    connect(GRID1, &QTableWidget::cellClicked, this, &AJANDA::hucreTiklandi);
    connect(GRID1, &QTableWidget::cellDoubleClicked, this, &AJANDA::hucreCiftTiklandi);
    connect(MonthView1, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { ayiGoster(d.year(), d.month()); });
    connect(MonthView1, &QCalendarWidget::currentPageChanged, this,
            [this](int yil, int ay) { ayiGoster(yil, ay); });
    connect(StyleButon5, &StyleButon::clicked, this, [] { girdiPenceresiniAc(); });
    connect(StyleButon3, &StyleButon::clicked, this, &AJANDA::Liste_Click);
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    // The view prefix lies in the session, which other windows share, so the callback sets it
    // again before the marks are read anew.
    etkinlesinceCalistir(this, [this] {
        oturum().GorunumOnEki = QStringLiteral("AJDGOR");
        HAZIRLA();
    });
}

// Has to succeed before HAZIRLA runs: the month and year start at 0, which make no valid date.
bool AJANDA::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    oturum().GorunumOnEki = QStringLiteral("AJDGOR");
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    const QDate bugun = ajandaSimdi().date();
    GosterilenAy = bugun.month();
    GosterilenYil = bugun.year();
    {
        // The calendar opens on the month the grid shows.
        const QSignalBlocker dur(MonthView1);
        MonthView1->setSelectedDate(bugun);
    }
    GRD1DZN();
    FORMBOYUTLA(QStringLiteral("AJANDA"), this);
    return true;
}

void AJANDA::GRD1DZN() {
    for (int c = 0; c < 7; ++c) {
        // Row 0 is made anew each time, since the clearContents in ayiGoster deletes its items as
        // well. Enabled without selectable keeps the names from being selected.
        auto* baslik = new QTableWidgetItem(gunAdi(c + 1));
        baslik->setTextAlignment(Qt::AlignCenter);
        baslik->setFlags(Qt::ItemIsEnabled);
        GRID1->setItem(0, c, baslik);
    }
    HAZIRLA();
}

void AJANDA::ayiGoster(int yil, int ay) {
    // One click in the calendar can raise both of its signals, when the day belongs to a
    // neighbouring month; the second call ends here.
    if (yil == GosterilenYil && ay == GosterilenAy) {
        return;
    }
    GosterilenYil = yil;
    GosterilenAy = ay;
    // Cleared before the read: should HAZIRLA fail, the former month's days do not stay under the
    // new title.
    GRID1->clearContents();
    List1->clear();
    GRD1DZN();
}

void AJANDA::HAZIRLA() {
    LblZmn->setText(ayAdi(GosterilenAy) + QLatin1Char(' ') + QString::number(GosterilenYil));
    QSet<QDate> isaretli;
    try {
        // Read before a cell is touched, so an error during a refresh leaves the grid as it was.
        isaretli = isaretliGunler(ajandaSirketi(), GosterilenYil, GosterilenAy);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    for (int r = 1; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            // A new item instead of a changed one: setItem deletes the former item, and with it
            // the old text, mark, bold type and colour.
            auto* oge = new QTableWidgetItem;
            oge->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            oge->setBackground(Bos);
            GRID1->setItem(r, c, oge);
        }
    }
    const QDate ilk(GosterilenYil, GosterilenAy, 1);
    const QDate bugun = ajandaSimdi().date();
    QDate gun = ilk;
    // Ends on the first day of the next month, which the step after the loop relies on: for April
    // it stops at 1 May, and one day back is 30 April.
    for (; gun.month() == ilk.month(); gun = gun.addDays(1)) {
        const AyHucresi h = ayHucresi(gun);
        QTableWidgetItem* oge = GRID1->item(h.satir, h.sutun);
        const bool var = isaretli.contains(gun);
        oge->setText(tarihMetni(gun) + (var ? QStringLiteral(".") : QString()));
        oge->setBackground(var ? Isaretli : Bos);
        if (gun == bugun) {
            // Today stands out whatever its entries: bold, in the theme's red.
            QFont yazi = oge->font();
            yazi.setBold(true);
            oge->setFont(yazi);
            oge->setForeground(Bugun);
        }
    }
    const AyHucresi son = ayHucresi(gun.addDays(-1));
    // The month's last day becomes the current cell, so "Liste" has a day to open even before the
    // user clicks one.
    GRID1->setCurrentCell(son.satir, son.sutun);
}

void AJANDA::hucreTiklandi(int satir, int sutun) {
    List1->clear();
    const QTableWidgetItem* oge = GRID1->item(satir, sutun);
    // Weekday names and days without entries stop here with the list already emptied. Past this
    // point the text holds a full date written by HAZIRLA, which is why the optional is
    // dereferenced unchecked.
    if (!isaretliMi(oge)) {
        return;
    }
    try {
        for (const AjandaSatiri& s : gununGirdileri(ajandaSirketi(), *hucreGunu(oge))) {
            List1->addItem(s.saat + QStringLiteral(" - ") + s.baslik);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void AJANDA::hucreCiftTiklandi(int satir, int sutun) {
    const QTableWidgetItem* oge = GRID1->item(satir, sutun);
    // Row 0 holds weekday names and never counts as a day. A marked day opens its list, an
    // unmarked one the entry window on that date.
    const std::optional<QDate> gun = satir > 0 ? hucreGunu(oge) : std::nullopt;
    if (!gun) {
        return;
    }
    if (isaretliMi(oge)) {
        gunListesiniAc(*gun);
    } else {
        girdiPenceresiniAc(0, *gun);
    }
}

void AJANDA::Liste_Click() {
    // With no current cell the item is null, and hucreGunu turns that into no date.
    const std::optional<QDate> gun = hucreGunu(GRID1->currentItem());
    if (gun && GRID1->currentRow() > 0) {
        gunListesiniAc(*gun);
    }
}

}  // namespace onm
