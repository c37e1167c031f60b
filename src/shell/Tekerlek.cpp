/*
 * Lets the mouse wheel page a grid through one event filter on the whole application. Focus
 * chooses the grid and computes its step, TEKERLEKBAGLA chooses the window, and the filter reads
 * both from the single state behind tekerlek(). Row numbers count from 1 here; TopRow and
 * setTopRow convert them to Qt's rows, which count from 0.
 */
#include "shell/Tekerlek.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace onm {
namespace {

// Climbs from the widget to its window. The wheel usually arrives at the grid's viewport, so the
// parents have to be checked too.
bool izgaraIcinde(const QWidget* denetim) {
    for (const QWidget* w = denetim; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QTableView*>(w) != nullptr) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

void kaydir(bool yukari) {
    TekerlekDurumu& d = tekerlek();
    QTableView* izgara = d.TekerlekGrid;
    // Rows counts the header, so below 2 there is no data row to scroll to.
    if (izgara == nullptr || Rows(izgara) < 2) {
        return;
    }
    setTopRow(izgara, tekerlekSonrakiSatir(TopRow(izgara), Rows(izgara), d.TekerlekAdim, yukari));
}

// Stands between the wheel and the hooked window. A grid of the designs does not scroll by
// itself: a wheel over a grid of the window pages the wheel's grid instead and goes no
// further. A wheel that no control of the window took reaches the window itself, pages the
// grid too, and goes on.
class TekerlekSuzgeci : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        // The application filter also sees objects that are not widgets; they must be turned away
        // before the cast.
        if (olay->type() != QEvent::Wheel || !nesne->isWidgetType()) {
            return false;
        }
        const QWidget* bagli = tekerlek().BagliPencere;
        const auto* alici = static_cast<QWidget*>(nesne);
        if (bagli == nullptr || (alici != bagli && !bagli->isAncestorOf(alici))) {
            return false;
        }
        // Only the sign is used, so a small turn moves as far as a full notch. A purely sideways
        // wheel gives 0.
        const int donus = static_cast<QWheelEvent*>(olay)->angleDelta().y();
        const bool izgarada = alici != bagli && izgaraIcinde(alici);
        if (donus == 0 || (alici != bagli && !izgarada)) {
            return false;
        }
        kaydir(donus > 0);
        return izgarada;
    }
};

void suzgeciKur() {
    static TekerlekSuzgeci* suzgec = nullptr;
    if (suzgec == nullptr) {
        suzgec = new TekerlekSuzgeci(qApp);
        qApp->installEventFilter(suzgec);
    }
}

class OdakIzleyici : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::FocusIn) {
            // The cast holds because tekerlekIzgarasiBagla installs this filter on table views
            // only.
            tekerlekIzgarasiYap(static_cast<QTableView*>(nesne));
        }
        return false;
    }
};

}  // namespace

TekerlekDurumu& tekerlek() {
    static TekerlekDurumu durum;
    return durum;
}

void TEKERLEKBAGLA(QWidget* pencere) {
    suzgeciKur();
    tekerlek().BagliPencere = pencere;
}

void TEKERLEKBIRAK(QWidget* pencere) {
    // A window that closes late must not release the one hooked after it.
    if (pencere != nullptr && tekerlek().BagliPencere == pencere) {
        tekerlek().BagliPencere = nullptr;
    }
}

void tekerlekIzgarasiYap(QTableView* izgara) {
    TekerlekDurumu& d = tekerlek();
    d.TekerlekGrid = izgara;
    const QHeaderView* baslik = izgara->horizontalHeader();
    int ilkSatir = baslik->isVisible() ? baslik->height() : 0;
    if (ilkSatir <= 0) {
        ilkSatir = izgara->model() != nullptr && izgara->model()->rowCount() > 0
                       ? izgara->rowHeight(0)
                       : izgara->verticalHeader()->defaultSectionSize();
    }
    // A grid 300 high with a header of 25 gives 12 rows. The step is not updated on a resize, only
    // at the next focus.
    d.TekerlekAdim = ilkSatir > 0 ? static_cast<double>(izgara->height()) / ilkSatir : 0;
}

void tekerlekIzgarasiBagla(QTableView* izgara) {
    izgara->installEventFilter(new OdakIzleyici(izgara));
}

int Rows(const QTableView* izgara) {
    return izgara->model() == nullptr ? 1 : izgara->model()->rowCount() + 1;
}

int TopRow(const QTableView* izgara) {
    // Without a row at the top rowAt gives -1, and the result is 0.
    return izgara->rowAt(0) + 1;
}

void setTopRow(QTableView* izgara, int satir) {
    if (satir < 1 || satir >= Rows(izgara)) {
        return;
    }
    const QHeaderView* satirlar = izgara->verticalHeader();
    QScrollBar* kaydirac = izgara->verticalScrollBar();
    // The scroll bar counts pixels in this mode and rows in the other.
    if (izgara->verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        kaydirac->setValue(satirlar->sectionPosition(satir - 1));
    } else {
        kaydirac->setValue(satirlar->visualIndex(satir - 1));
    }
}

int tekerlekSonrakiSatir(int topRow, int rows, double adim, bool yukari) {
    if (yukari) {
        const double yeni = std::nearbyint(topRow - adim);
        return yeni < 1 ? 1 : static_cast<int>(yeni);
    }
    // From row 10 with a step of 2.5 the sum 12.5 becomes 12; with 12 rows in all it is held at
    // 11.
    const double yeni = std::nearbyint(topRow + adim);
    return yeni > rows - 1 ? rows - 1 : static_cast<int>(yeni);
}

}  // namespace onm
