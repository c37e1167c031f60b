#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

#include "shell/Tekerlek.h"

namespace onm {
namespace {

struct SatirOrnegi {
    int topRow;
    int rows;
    double adim;
    bool yukari;
    int beklenen;
};

TEST(Tekerlek, BirCentikSonrakiUstSatir) {
    const SatirOrnegi ornekler[] = {
        {1, 40, 12, true, 1},      // already at the top
        {5, 40, 12, true, 1},      // not above row 1
        {20, 40, 12.5, true, 8},   // 7.5 rounds to the even 8
        {25, 30, 12, false, 29},   // not below Rows - 1
        {1, 40, 12.5, false, 14},  // 13.5 rounds to 14
        {2, 40, 12.5, false, 14},  // 14.5 rounds to 14
        {3, 40, 0, false, 3},      // a grid without rows to measure moves nothing
    };
    for (const SatirOrnegi& o : ornekler) {
        EXPECT_EQ(tekerlekSonrakiSatir(o.topRow, o.rows, o.adim, o.yukari), o.beklenen)
            << o.topRow << " " << o.adim << " " << o.yukari;
    }
}

// A window of the designs: a grid of many rows in a window of its own.
struct IzgaraliPencere {
    IzgaraliPencere() {
        pencere = std::make_unique<QWidget>();
        izgara = new QTableWidget(60, 3, pencere.get());
        izgara->setObjectName(QStringLiteral("GRID1"));
        izgara->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        auto* yerlesim = new QVBoxLayout(pencere.get());
        yerlesim->addWidget(izgara);
        pencere->resize(300, 240);
        pencere->show();
        tekerlekIzgarasiBagla(izgara);
    }
    std::unique_ptr<QWidget> pencere;
    QTableWidget* izgara;
};

void cevir(QWidget* hedef, int donus) {
    QWheelEvent olay(QPointF(5, 5), hedef->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, donus),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(hedef, &olay);
}

class TekerlekTesti : public ::testing::Test {
  protected:
    void SetUp() override {
        tekerlek() = TekerlekDurumu{};
        QApplication::processEvents();
    }
    void TearDown() override { tekerlek() = TekerlekDurumu{}; }

    static void odakla(IzgaraliPencere& p) {
        QApplication::setActiveWindow(p.pencere.get());
        p.izgara->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(TekerlekTesti, KapananPenceredenSonraDogruIzgara) {
    IzgaraliPencere a;
    auto b = std::make_unique<IzgaraliPencere>();
    QApplication::processEvents();

    odakla(*b);
    ASSERT_EQ(tekerlek().TekerlekGrid, b->izgara) << "the focused grid takes the wheel";
    EXPECT_GT(tekerlek().TekerlekAdim, 1) << "a page of rows";
    tekerlek().TekerlekAdim = 3;
    tekerlek().TekerlekFormu = a.pencere.get();
    TEKERLEKBAGLA(a.pencere.get());

    // A wheel that reaches the hooked window pages the grid that had the focus, wherever it is.
    cevir(a.pencere.get(), -120);
    EXPECT_EQ(TopRow(b->izgara), 4);
    EXPECT_EQ(TopRow(a.izgara), 1);
    // Over a grid of the hooked window: that grid does not scroll by itself.
    cevir(a.izgara->viewport(), -120);
    EXPECT_EQ(TopRow(b->izgara), 7);
    EXPECT_EQ(TopRow(a.izgara), 1);
    cevir(a.pencere.get(), 120);
    EXPECT_EQ(TopRow(b->izgara), 4);

    // The grid's window closes: the wheel scrolls nothing until another grid takes the focus.
    b.reset();
    EXPECT_TRUE(tekerlek().TekerlekGrid.isNull());
    cevir(a.pencere.get(), -120);
    cevir(a.izgara->viewport(), -120);
    EXPECT_EQ(TopRow(a.izgara), 1);

    odakla(a);
    tekerlek().TekerlekAdim = 3;
    cevir(a.izgara->viewport(), -120);
    EXPECT_EQ(TopRow(a.izgara), 4);
}

TEST_F(TekerlekTesti, BirSeferdeBirPencereBagli) {
    IzgaraliPencere a;
    IzgaraliPencere b;
    QApplication::processEvents();
    tekerlekIzgarasiYap(a.izgara);
    tekerlek().TekerlekAdim = 3;

    TEKERLEKBAGLA(a.pencere.get());
    TEKERLEKBAGLA(b.pencere.get());
    TEKERLEKBAGLA(a.pencere.get());
    EXPECT_EQ(tekerlek().BagliPencere, a.pencere.get());
    cevir(b.pencere.get(), -120);
    EXPECT_EQ(TopRow(a.izgara), 1) << "B was released";

    // Every window releases itself on unload, hooked or not: B's release leaves A hooked.
    TEKERLEKBIRAK(b.pencere.get());
    cevir(a.pencere.get(), -120);
    EXPECT_EQ(TopRow(a.izgara), 4);

    TEKERLEKBIRAK(a.pencere.get());
    cevir(a.pencere.get(), -120);
    EXPECT_EQ(TopRow(a.izgara), 4);
}

TEST_F(TekerlekTesti, YatayTekerlekKaydirmaz) {
    IzgaraliPencere a;
    QApplication::processEvents();
    tekerlekIzgarasiYap(a.izgara);
    tekerlek().TekerlekAdim = 3;
    TEKERLEKBAGLA(a.pencere.get());
    QWheelEvent olay(QPointF(5, 5), a.pencere->mapToGlobal(QPointF(5, 5)), QPoint(),
                     QPoint(-120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(a.pencere.get(), &olay);
    EXPECT_EQ(TopRow(a.izgara), 1);
}

}  // namespace
}  // namespace onm
