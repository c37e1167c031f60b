// The statement window's trip tabs on a real display, reached through the left bar's "CARİ" and
// the account picker as a user does, with ticked trips and the invoice panel in front; with
// ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/Izgara.h"
#include "trips/SeferVerisi.h"

namespace onm {
namespace {

// Adds to the screen fixture a click on a grid cell and the trip data that the expected totals are
// worked out from. Changing an amount or the 18 of KDV in seferler() changes the figures the test
// compares.
class SeferEkrani : public test::EkranTesti {
  protected:
    // The cell is scrolled into view first, because visualRect() of a cell outside the view gives
    // a point the click would miss. The click goes to the viewport, which is the widget of an item
    // view that takes the mouse, and whose coordinates visualRect() uses.
    static void hucreyeTikla(Izgara* g, int r, int c) {
        g->scrollTo(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(r, c)).center());
        isle();
    }
    // Three trips abroad and two domestic ones of Deniz in March, as the carrier's program
    // writes them.
    void seferler() {
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Birim1, KDV, A_Hs, "
                 "Stok_Grubu, Sil) VALUES (9, 'H1', 'H-1', 'Nakliye Hizmeti', 'Sefer', 18, 0, "
                 "'01', 0)");
        // The vehicle and goods tables exist once for each kind of trip, with the ending Yd or Yi.
        // The ending is put into the statement's text because a table name cannot be bound as a
        // value.
        for (const char* ek : {"Yd", "Yi"}) {
            const QString e = QString::fromLatin1(ek);
            calistir(
                db,
                QStringLiteral("INSERT INTO Arac_Tanim_%1 (Plaka) VALUES ('34 TIR 34')").arg(e));
            calistir(db, QStringLiteral("INSERT INTO Mal_Tanim_%1 (Mal_Kodu, Mal_Bilgisi) VALUES "
                                        "('M1', 'Tekstil'), ('M2', 'Yedek Parça')")
                             .arg(e));
        }
        calistir(db, "INSERT INTO Plk_Kod (Plaka_Kod, il, Gumruk) VALUES ('0049', 'Almanya', 0)");
        // The trip number is read as UTF-8 because "İ-201" holds a letter outside Latin-1; the
        // other texts are plain ASCII. Every trip is booked to the account 0001, so that a single
        // statement shows them all.
        const auto sefer = [this](const char* tablo, const char* no, int gun, const char* yuk,
                                  const char* bos, const char* mal, double ytl, double usd) {
            test::SeferKaydi k;
            k.tablo = tablo;
            k.seferNo = QString::fromUtf8(no);
            k.tarih = QDate(2026, 3, gun);
            k.karne = QStringLiteral("TIR-55");
            k.gonderen = QStringLiteral("0002");
            k.alici = k.hesap = QStringLiteral("0001");
            k.yuk = QString::fromLatin1(yuk);
            k.bos = QString::fromLatin1(bos);
            k.mal = QString::fromLatin1(mal);
            k.miktar = 20;
            k.ytl = ytl;
            k.usd = usd;
            k.dvz = QStringLiteral("USD");
            test::seferYaz(db, k);
        };
        sefer("Sefer_H_Yd", "D-101", 3, "0052", "0049", "M1", 42000, 1400);
        sefer("Sefer_H_Yd", "D-102", 12, "0052", "0049", "M2", 39000, 1300);
        sefer("Sefer_H_Yd", "D-103", 24, "0049", "0052", "M1", 45000, 1500);
        sefer("Sefer_H_Yi", "İ-201", 5, "34", "06", "M1", 8500, 0);
        sefer("Sefer_H_Yi", "İ-202", 18, "35", "16", "M2", 6200, 0);
    }
};

TEST_P(SeferEkrani, TripTabsWithTicksAndThePanel) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"CARIHESAPEKSTRESI", "FATURA"}));
    ikiCariEkle(db);
    seferler();
    auto* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);

    tikla(e->sekmeDugmeleri[5]);
    // Only the three rows of Sefer_H_Yd belong here; the two domestic trips come up in GRID7
    // further down.
    ASSERT_EQ(e->GRID6->rowCount(), 3);
    hucreyeTikla(e->GRID6, 0, SeferTikSutunu);
    hucreyeTikla(e->GRID6, 2, SeferTikSutunu);
    // The figure is that of D-102 and D-103: 39.000 + 45.000 = 84.000, and 18 percent more is
    // 99.120. Rows 0 and 2 are therefore not D-101 and D-103, as the order of the inserts would
    // suggest.
    EXPECT_EQ(e->seferToplamKutulari[2][0]->text(), "99.120,00");
    EXPECT_TRUE(ekrandaOlmali(e));
    resimKaydet(QStringLiteral("sefer-yurtdisi"));

    tikla(e->BtnFtr);
    e->CmbPr->setCurrentIndex(1);
    e->TxtFtr->setFocus(Qt::MouseFocusReason);
    test::tuslar(e->TxtFtr, QStringLiteral("2026031"));
    // Moving the focus takes it off TxtFtr, as when a user leaves the box, and isle() lets what
    // follows from that run before the choice in CmbIcr is made.
    e->CmbIcr->setFocus(Qt::MouseFocusReason);
    isle();
    e->CmbIcr->setCurrentIndex(0);
    isle();
    // The same two ticks in dollars: 1.300 + 1.500 = 2.800, and 18 percent more is 3.304. The
    // second index picks the currency, 0 for the lira amount and 1 for the dollar amount.
    EXPECT_EQ(e->seferToplamKutulari[2][1]->text(), "3.304,00");
    EXPECT_TRUE(ekrandaOlmali(e));
    resimKaydet(QStringLiteral("sefer-fatura-paneli"));

    tikla(e->sekmeDugmeleri[6]);
    ASSERT_EQ(e->GRID7->rowCount(), 2);
    hucreyeTikla(e->GRID7, 1, SeferTikSutunu);
    tikla(e->BtnFtr);
    e->CmbPr->setCurrentIndex(0);
    // Row 1 is İ-202: 6.200 and 18 percent more is 7.316. The ticks of the other tab do not count
    // in this sum.
    EXPECT_EQ(e->seferToplamKutulari[2][0]->text(), "7.316,00");
    EXPECT_TRUE(ekrandaOlmali(e));
    resimKaydet(QStringLiteral("sefer-yurtici"));
}

ONM_MOTORLAR(SeferEkrani);

}  // namespace
}  // namespace onm
