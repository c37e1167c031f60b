/*
 * Drags a window by a press on its surface instead of on a title bar. The press filter on a
 * picture calls FORMTASI, which first offers a top-level window to the window system and otherwise
 * starts the drag held in Surukleyici. That object then filters the application's events, moving
 * the window on mouse moves until a button is released. It holds the state of one drag, so a new
 * start ends the former one.
 */
#include "shell/FormTasi.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The one drag in progress: the window, where the press was and where the window stood.
class Surukleyici : public QObject {
  public:
    static Surukleyici& ornek() {
        static Surukleyici* surukleyici = new Surukleyici(qApp);
        return *surukleyici;
    }

    void basla(QWidget* kutu, const QPoint& fare) {
        bitir();
        // The window is stored before the press point is clamped: sinirla takes the limits from
        // its parent.
        tasinan_ = kutu;
        fareBaslangic_ = sinirla(fare);
        konumBaslangic_ = kutu->pos();
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::MouseButtonRelease) {
            bitir();
            // The release is passed on, so the pressed widget still gets it.
            return false;
        }
        if (olay->type() != QEvent::MouseMove) {
            return false;
        }
        const auto* fare = static_cast<QMouseEvent*>(olay);
        if (tasinan_.isNull() || fare->buttons() == Qt::NoButton) {
            // The release went elsewhere (another program took the mouse).
            bitir();
            return false;
        }
        const QPoint yer = sinirla(fare->globalPosition().toPoint());
        // Measured from the start, not from the last move: pressed at x 500 with the window at
        // 200, a pointer at 530 puts it at 230.
        tasinan_->move(konumBaslangic_ + (yer - fareBaslangic_));
        return true;
    }

  private:
    using QObject::QObject;

    void bitir() {
        qApp->removeEventFilter(this);
        tasinan_.clear();
    }

    // A child window's pointer is held inside its parent's area during the drag.
    QPoint sinirla(const QPoint& fare) const {
        const QWidget* ust = tasinan_.isNull() ? nullptr : tasinan_->parentWidget();
        if (ust == nullptr) {
            return fare;
        }
        const QPoint sol = ust->mapToGlobal(QPoint(0, 0));
        // The last pixel still inside: a parent at x 100, 800 wide, allows 100 to 899.
        return {qBound(sol.x(), fare.x(), sol.x() + ust->width() - 1),
                qBound(sol.y(), fare.y(), sol.y() + ust->height() - 1)};
    }

    QPointer<QWidget> tasinan_;
    QPoint fareBaslangic_;
    QPoint konumBaslangic_;
};

class SurukleAlani : public QObject {
  public:
    // The picture owns the filter; the window may be deleted earlier, hence the QPointer.
    SurukleAlani(QWidget* resim, QWidget* pencere, bool herTus)
        : QObject(resim), pencere_(pencere), herTus_(herTus) {}

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::MouseButtonPress || pencere_.isNull()) {
            return false;
        }
        const auto* fare = static_cast<QMouseEvent*>(olay);
        if (!herTus_ && fare->button() != Qt::LeftButton) {
            return false;
        }
        FORMTASI(pencere_, fare->globalPosition());
        return true;
    }

  private:
    QPointer<QWidget> pencere_;
    bool herTus_;
};

}  // namespace

void FORMTASI(QWidget* pencere, const QPointF& basilanYer) {
    if (pencere == nullptr) {
        return;
    }
    QWidget* kutu = pencereKutusu(pencere);
    // A top-level window is moved by the window system where it can.
    if (kutu->isWindow() && kutu->windowHandle() != nullptr &&
        kutu->windowHandle()->startSystemMove()) {
        return;
    }
    Surukleyici::ornek().basla(kutu, basilanYer.toPoint());
}

void FORMTASI(QWidget* pencere) {
    FORMTASI(pencere, QCursor::pos());
}

void surukleBagla(QWidget* resim, QWidget* pencere, bool herTus) {
    resim->installEventFilter(new SurukleAlani(resim, pencere, herTus));
}

}  // namespace onm
