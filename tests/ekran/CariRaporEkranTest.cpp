// The current-account reports on a real display, reached through the reports panel and a
// statement's "Yazdır" and filled with data; with ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "ekran/EkranOrtami.h"
#include "platform/widgets/StyleButon.h"
#include "reports/CARIEKSTREYAZDIR.h"
#include "reports/CARIMIZAN.h"
#include "reports/DETAYLIEKSTRE.h"
#include "reports/VADELIHESAPMIZANI.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"

namespace onm {
namespace {

// Supplies a shortcut to report windows and a writer of ledger records, so the figures in the test
// come straight from its kayit calls.
class CariRaporEkrani : public test::EkranTesti {
  protected:
    template <typename T>
    T* raporlardanAc(const char* dugme, const char* ad) {
        // The button is looked up by name in the panel's own map. The window is then fetched by
        // its name and cast, so a window that is not open or has another type should surface at
        // the caller's ASSERT_NE.
        tikla(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value(dugme));
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    // Stores one record with a debit and a credit side. The two amounts are not converted into
    // each other: "USD", 75, 50, 6 means 75 YTL and 50 USD on 06.03.2026, due 06.05.2026. gun
    // serves both months, so it may run from 1 to 31.
    void kayit(const HesapUclusu& borc, const HesapUclusu& alacak, int evrak, const char* no,
               const char* dvz, double ytl, double usd, int gun) {
        KayitTamponu t;
        t.Tarih = QDate(2026, 3, gun);
        // The due date is stored as text, unlike Tarih just above, which stays a QDate.
        t.Vade = QDate(2026, 5, gun).toString("dd.MM.yyyy");
        t.taraflariYaz(borc, alacak);
        t.Evrak_Kodu = evrak;
        t.Evrak_No = QString::fromLatin1(no);
        t.islem_Dvz = QString::fromLatin1(dvz);
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = usd;
        t.Tutar_Dvz2 = 0;
        Kaydedici(db, t).CARIHEKLE();
    }
};

TEST_P(CariRaporEkrani, TheFourWindowsFilledWithData) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"RAPORLAR", "CARIMIZAN", "VADELIHESAPMIZANI",
                                          "DETAYLIEKSTRE", "CARIHESAPEKSTRESI", "CARIEKSTRE"}));
    ikiCariEkle(db);
    const HesapUclusu deniz{120, "01", "0001"};
    const HesapUclusu bora{320, "01", "0002"};
    // Deniz gets four records: debits of 1000, 180 and 75 and a credit of 400. Bora gets a single
    // credit of 250. The row counts below depend on these five calls.
    kayit(deniz, {600, "01", "001"}, 1, "1", "YTL", 1000, 0, 1);
    kayit({120, "01", "0001"}, {391, "01", "001"}, 1, "1", "YTL", 180, 0, 1);
    kayit({100, "01", "001"}, deniz, 9, "K1", "YTL", 400, 0, 5);
    kayit(deniz, {600, "01", "001"}, 1, "2", "USD", 75, 50, 6);
    kayit({153, "01", "001"}, bora, 2, "71", "YTL", 250, 0, 2);

    CARIMIZAN* m = raporlardanAc<CARIMIZAN>("StyleButon5", "CARIMIZAN");
    ASSERT_NE(m, nullptr);
    tikla(m->BtnAra);
    EXPECT_EQ(m->satirlar().size(), 2u);
    EXPECT_TRUE(m->GRID1->isVisible());
    resimKaydet(QStringLiteral("cari-mizan"));

    VADELIHESAPMIZANI* v = raporlardanAc<VADELIHESAPMIZANI>("StyleButon1", "VADELIHESAPMIZANI");
    ASSERT_NE(v, nullptr);
    // Set explicitly so the March records are inside the range whatever start date the window
    // opens with.
    v->DtBas->setDate(QDate(2026, 1, 1));
    tikla(v->BtnAra);
    EXPECT_EQ(v->satirlar().size(), 4u);
    resimKaydet(QStringLiteral("vadeli-hesap-mizani"));

    DETAYLIEKSTRE* d = raporlardanAc<DETAYLIEKSTRE>("StyleButon9", "DETAYLIEKSTRE");
    ASSERT_NE(d, nullptr);
    d->CmbHsp->setFocus();
    QTest::keyClicks(d->CmbHsp->lineEdit(), "Deniz");
    // Moving the focus away ends the typing in the account box before the search is pressed.
    d->DtBas->setFocus();
    isle();
    tikla(d->BtnAra);
    EXPECT_EQ(d->satirlar().size(), 4u);
    // A credit row's amount is painted red on the display, not only marked so in the model.
    for (int r = 0; r < static_cast<int>(d->satirlar().size()); ++r) {
        const QModelIndex yer = d->GRID1->model()->index(r, 10);
        // Grabs just the amount cell as it is painted, in viewport coordinates, which is what
        // visualRect returns.
        const QImage resim = d->GRID1->viewport()->grab(d->GRID1->visualRect(yer)).toImage();
        bool kirmizi = false;
        for (int y = 0; y < resim.height() && !kirmizi; ++y) {
            for (int x = 0; x < resim.width() && !kirmizi; ++x) {
                const QColor c = resim.pixelColor(x, y);
                // Red must be strong while green and blue stay low, so black text and grey
                // smoothing, whose channels are about equal, do not count; one matching pixel is
                // enough.
                kirmizi = c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        }
        // A selected row is drawn in selection colours, so red is expected only on an unselected
        // credit row. The comparison fails both for missing red and for red on a debit row.
        const bool secili = d->GRID1->selectionModel()->isRowSelected(r, {});
        EXPECT_EQ(kirmizi, d->satirlar()[static_cast<std::size_t>(r)].eksi && !secili) << r;
    }
    resimKaydet(QStringLiteral("detayli-ekstre"));

    // Collections alone from 06.03: the one of 05.03 carried in, the one of 10.03 listed.
    kayit({100, "01", "001"}, deniz, 9, "K2", "YTL", 150, 0, 10);
    d->DtBas->setDate(QDate(2026, 3, 6));
    d->CmbEvrTur->setCurrentIndex(d->CmbEvrTur->findText("Tahsilat", Qt::MatchContains));
    tikla(d->BtnAra);
    // The USD sale of 06.03 is also inside the range, but it is not a collection, so only K2
    // remains.
    EXPECT_EQ(d->satirlar().size(), 1u);
    EXPECT_EQ(d->bakiyeler[0][0]->text(), "-400,00");
    // The 400 carried in and the 150 listed: -400 - 150 = -550.
    EXPECT_EQ(d->bakiyeler[2][0]->text(), "-550,00");
    EXPECT_TRUE(ekrandaOlmali(d));
    resimKaydet(QStringLiteral("detayli-ekstre-tur"));

    auto* secici =
        qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    ASSERT_NE(secici, nullptr);
    secici->CmbCrHsAd->setFocus();
    QTest::keyClicks(secici->CmbCrHsAd->lineEdit(), "Deniz");
    // In this window Return in the name box is what brings up the statement, with no search button
    // pressed.
    QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
    isle();
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(e, nullptr);
    tikla(e->BtnYzdr);
    auto* y = qobject_cast<CARIEKSTREYAZDIR*>(acikPencere(QStringLiteral("CARIEKSTREYAZDIR")));
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(y->isVisible());
    // The print window has to know which window it was opened from.
    EXPECT_EQ(y->kaynakAdi(), "CARIEKSTRE");
    resimKaydet(QStringLiteral("ekstre-yazdir"));
}

ONM_MOTORLAR(CariRaporEkrani);

}  // namespace
}  // namespace onm
