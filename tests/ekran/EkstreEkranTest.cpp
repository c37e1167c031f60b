// A long statement on a real display: more rows than the grid shows, drawn whole at the top
// and after the user went to the last row.
#include <gtest/gtest.h>

#include <QBrush>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "ekran/EkranOrtami.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "statement/CARIEKSTRE.h"
#include "statement/EkstreIzgarasi.h"

namespace onm {
namespace {

class EkstreEkrani : public test::EkranTesti {
  protected:
    // Day `gun` of March: a sales invoice F<gun> of <gun>.000,50 on the customer's debit side,
    // or on every third day a collection K<gun> on its credit side.
    void belge(int gun) {
        const bool tahsilat = gun % 3 == 0;
        KayitTamponu t;
        t.Tarih = QDate(2026, 3, gun);
        t.B_Hs = tahsilat ? 100 : 120;
        t.B_Gr = QStringLiteral("01");
        t.B_MID = tahsilat ? QStringLiteral("001") : QStringLiteral("0001");
        t.A_Hs = tahsilat ? 120 : 600;
        t.A_Gr = QStringLiteral("01");
        t.A_MID = tahsilat ? QStringLiteral("0001") : QStringLiteral("001");
        t.Evrak_Kodu = tahsilat ? 9 : 1;
        t.Evrak_No = QStringLiteral("%1%2").arg(tahsilat ? "K" : "F").arg(gun);
        t.islem_Kod = tahsilat ? 19 : 2;
        t.Aciklama = QStringLiteral("Satır %1").arg(gun);
        t.islem_Dvz = QStringLiteral("YTL");
        t.Doviz_Kuru = 1;
        t.Tutar_Ytl = gun * 1000 + 0.5;
        Islem islem(db);
        test::kartlariKilitle(db);
        Kaydedici(db, t).CARIHEKLE();
        islem.onayla();
    }
};

TEST_P(EkstreEkrani, UzunEkstreBastanSonaGorunur) {
    ASSERT_TRUE(aliIleSirketeGir(QStringLiteral("2026"), {"CARIHESAPEKSTRESI", "SIRKETBILGILERI"}));
    ikiCariEkle(db);
    for (int gun = 1; gun <= 31; ++gun) {
        belge(gun);
    }
    CARIEKSTRE* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);
    QTableView* g = e->GRID1;
    ASSERT_EQ(g->model()->rowCount(), 31);
    EXPECT_TRUE(ekrandaOlmali(e));
    // Newest first: 31 March at the top, a debit.
    EXPECT_EQ(g->rowAt(0), 0);
    EXPECT_EQ(e->GRID1->metin(0, EkstreSutunu::EvrakNo), "F31");
    EXPECT_EQ(e->GRID1->metin(0, EkstreSutunu::Ytl), "31.000,50");
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "166.005,50");
    resimKaydet(QStringLiteral("ekstre-uzun"));

    g->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    isle();
    EXPECT_GT(g->rowAt(0), 0);
    EXPECT_TRUE(g->viewport()->rect().contains(g->visualRect(g->model()->index(30, 0)).center()))
        << "the last row on screen";
    // 3 March, a collection: its sign and amount red.
    const QModelIndex tahsilat = g->model()->index(28, EkstreSutunu::Ytl);
    EXPECT_EQ(tahsilat.data().toString(), "3.000,50");
    EXPECT_EQ(tahsilat.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(e->GRID1->metin(30, EkstreSutunu::EvrakNo), "F1");
    EXPECT_TRUE(ekrandaOlmali(e));
    resimKaydet(QStringLiteral("ekstre-uzun-sonu"));
}

ONM_MOTORLAR(EkstreEkrani);

}  // namespace
}  // namespace onm
