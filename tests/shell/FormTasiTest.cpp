/*
 * Moves windows by mouse events sent straight to a widget, so the real pointer plays no part. A
 * press returns the screen point it hit, and the moves and the release that follow are given as
 * offsets from that point. The fixture checks a child window through the position of its
 * subwindow; the last test repeats the drag on a top-level widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "shell/FormTasi.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The local position is worked out anew from the screen point at each call, because the widget
// travels with its window during a drag and a stored local point would go stale.
void fare(QWidget* hedef, QEvent::Type tur, QPoint global, Qt::MouseButton tus,
          Qt::MouseButtons basili) {
    QMouseEvent olay(tur, QPointF(hedef->mapFromGlobal(global)), QPointF(global), tus, basili,
                     Qt::NoModifier);
    QApplication::sendEvent(hedef, &olay);
}

// Presses a button at a point of the control; answers the point on the screen.
QPoint bas(QWidget* hedef, QPoint yerel, Qt::MouseButton tus = Qt::LeftButton) {
    const QPoint global = hedef->mapToGlobal(yerel);
    fare(hedef, QEvent::MouseButtonPress, global, tus, tus);
    return global;
}

void surukle(QWidget* hedef, QPoint global, Qt::MouseButton tus = Qt::LeftButton) {
    fare(hedef, QEvent::MouseMove, global, Qt::NoButton, tus);
}

void birak(QWidget* hedef, QPoint global, Qt::MouseButton tus = Qt::LeftButton) {
    // In Qt a release no longer lists its own button among those held, hence the empty set.
    fare(hedef, QEvent::MouseButtonRelease, global, tus, Qt::NoButton);
}

// A borderless child window whose picture covers its background, with a button over it.
class SurukleTesti : public ::testing::Test {
  protected:
    void SetUp() override {
        alan.resize(800, 600);
        pencere = new QWidget;
        pencere->resize(200, 150);
        resim = new QLabel(pencere);
        resim->setGeometry(0, 0, 200, 150);
        dugme = new QPushButton(QStringLiteral("Kaydet"), pencere);
        dugme->setGeometry(20, 100, 80, 30);
        surukleBagla(resim, pencere);
        kutu = cocukPencereEkle(&alan, pencere);
        alan.show();
        kutu->show();
        // Moved after showing, so that every drag starts from a known place: an offset of (50, 30)
        // must end at (150, 130).
        kutu->move(100, 100);
        QApplication::processEvents();
    }

    QMdiArea alan;
    QWidget* pencere = nullptr;
    QLabel* resim = nullptr;
    QPushButton* dugme = nullptr;
    QMdiSubWindow* kutu = nullptr;
};

TEST_F(SurukleTesti, SolTusIleSuruklenirBirakincaDurur) {
    const QPoint basilan = bas(resim, QPoint(10, 10));
    surukle(resim, basilan + QPoint(50, 30));
    EXPECT_EQ(kutu->pos(), QPoint(150, 130));
    surukle(resim, basilan + QPoint(60, 40));
    EXPECT_EQ(kutu->pos(), QPoint(160, 140));
    birak(resim, basilan + QPoint(60, 40));
    // This move still reports the left button as held, so only the earlier release can be what
    // keeps the window still.
    surukle(resim, basilan + QPoint(200, 200));
    EXPECT_EQ(kutu->pos(), QPoint(160, 140)) << "released";
}

TEST_F(SurukleTesti, SagTusVeDugmeTasimaz) {
    const QPoint sag = bas(resim, QPoint(10, 10), Qt::RightButton);
    surukle(resim, sag + QPoint(50, 30), Qt::RightButton);
    birak(resim, sag + QPoint(50, 30), Qt::RightButton);
    EXPECT_EQ(kutu->pos(), QPoint(100, 100));

    const QPoint dugmede = bas(dugme, QPoint(5, 5));
    surukle(dugme, dugmede + QPoint(50, 30));
    birak(dugme, dugmede + QPoint(50, 30));
    EXPECT_EQ(kutu->pos(), QPoint(100, 100));
}

TEST_F(SurukleTesti, HerTusluResimSagTuslaDaTasir) {
    // The third argument lets the right button drag; the fixture's binding leaves it out and
    // ignores that button.
    surukleBagla(dugme, pencere, true);
    const QPoint basilan = bas(dugme, QPoint(5, 5), Qt::RightButton);
    surukle(dugme, basilan + QPoint(20, 20), Qt::RightButton);
    birak(dugme, basilan + QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(kutu->pos(), QPoint(120, 120));
}

// The pointer stays inside the area while it drags a child window: the grab point stops at
// the area's edge.
TEST_F(SurukleTesti, CocukPencereAlanindaKalir) {
    const QPoint tutamak(10, 10);
    const QWidget* gorunen = kutu->parentWidget();
    const QPoint basilan = bas(resim, tutamak);
    surukle(resim, basilan + QPoint(5000, 5000));
    // Adding the grab point's place inside the subwindow to the subwindow's position gives the
    // pointer in the parent's coordinates. The last pixel is size minus one, so a width of 800
    // allows 799.
    EXPECT_EQ(kutu->pos() + pencere->mapTo(kutu, tutamak),
              QPoint(gorunen->width() - 1, gorunen->height() - 1));
    surukle(resim, basilan - QPoint(5000, 5000));
    EXPECT_EQ(kutu->pos() + pencere->mapTo(kutu, tutamak), QPoint(0, 0));
    birak(resim, basilan);
}

TEST(FormTasi, UstDuzeyPencere) {
    QWidget ana;
    ana.resize(300, 200);
    auto* resim = new QLabel(&ana);
    resim->setGeometry(0, 0, 300, 50);
    surukleBagla(resim, &ana);
    ana.show();
    ana.move(100, 100);
    QApplication::processEvents();
    // Read back after showing, since a window manager may not honour the requested position
    // exactly.
    const QPoint once = ana.pos();
    const QPoint basilan = bas(resim, QPoint(10, 10));
    surukle(resim, basilan + QPoint(40, 25));
    birak(resim, basilan + QPoint(40, 25));
    EXPECT_EQ(ana.pos(), once + QPoint(40, 25));
}

}  // namespace
}  // namespace onm
