// The income statement and the balance sheet on a real display, reached through the reports
// panel and filled from the ledger; with ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "ekran/EkranOrtami.h"
#include "platform/widgets/StyleButon.h"
#include "reports/mali/BILANCO.h"
#include "reports/mali/GELIRGIDER.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"

namespace onm {
namespace {

class MaliEkrani : public test::EkranTesti {
  protected:
    template <typename T>
    T* raporlardanAc(const char* dugme, const char* ad) {
        tikla(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value(dugme));
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    static QString hucre(const MaliTabloPenceresi* p, const char* kod, int sutun) {
        const QAbstractItemModel* m = p->GRID1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 0).data().toString() == QLatin1String(kod)) {
                return m->index(r, sutun).data().toString();
            }
        }
        return {};
    }
};

// Capital 5.000, a sale of 2.000 with VAT 360 and its cost 1.200, a collection of 1.000 and an
// expense of 300: assets 5.000 + 1.000 - 300 cash, 1.360 owed by the customer, -1.200 goods;
// sources 5.000 capital, 360 VAT and the profit of 500, positive.
TEST_P(MaliEkrani, BilancoVeGelirGiderVeriyle) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"RAPORLAR", "GELIRGIDER", "BILANCO"}));
    const struct {
        int gun, borc, alacak, evrak;
        double tutar;
    } kayitlar[] = {{1, 100, 500, 0, 5000},  {10, 120, 600, 1, 2000}, {10, 120, 391, 1, 360},
                    {10, 621, 153, 1, 1200}, {20, 100, 120, 9, 1000}, {25, 770, 100, 10, 300}};
    int no = 0;
    for (const auto& k : kayitlar) {
        KayitTamponu t;
        t.Tarih = QDate(2026, 3, k.gun);
        t.taraflariYaz({k.borc, "01", "001"}, {k.alacak, "01", "001"});
        t.Evrak_Kodu = k.evrak;
        t.Evrak_No = QStringLiteral("P%1").arg(++no);
        t.islem_Dvz = QStringLiteral("YTL");
        t.Tutar_Ytl = k.tutar;
        Kaydedici(db, t).CARIHEKLE();
    }

    GELIRGIDER* g = raporlardanAc<GELIRGIDER>("StyleButon6", "GELIRGIDER");
    ASSERT_NE(g, nullptr);
    tikla(g->BtnAra);
    EXPECT_EQ(hucre(g, "692", 3), "500,00");
    EXPECT_TRUE(ekrandaOlmali(g));
    resimKaydet(QStringLiteral("gelir-gider"));
    tikla(g->CIK);

    BILANCO* b = raporlardanAc<BILANCO>("StyleButon7", "BILANCO");
    ASSERT_NE(b, nullptr);
    tikla(b->BtnAra);
    EXPECT_EQ(hucre(b, "-", 3), "0,00");
    EXPECT_EQ(b->GRID1->model()->index(82, 3).data().toString(), "5.860,00");
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilanco-aktif"));

    tikla(b->OpB);
    tikla(b->BtnAra);
    EXPECT_EQ(hucre(b, "500", 2), "5.000,00");
    EXPECT_EQ(hucre(b, "590", 2), "500,00");
    EXPECT_EQ(b->GRID1->model()->index(77, 3).data().toString(), "5.860,00");
    // Down to the totals, as the user scrolls.
    b->GRID1->scrollToBottom();
    isle();
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilanco-pasif"));
}

ONM_MOTORLAR(MaliEkrani);

}  // namespace
}  // namespace onm
