// The quick-sale window on a real display, reached through the top bar's "Hızlı Satış" and
// worked as a cashier works it; with ONM_EKRAN_KLASORU set its pictures are saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "documents/EvrakKancalari.h"
#include "documents/quicksale/HIZLISATIS.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreIslemleri.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

// Fixture for the sales counter. It replaces the question hook that the document windows share, so
// that no question waits for a hand; the rest are helpers for scanning, opening the window and
// counting records.
class HizliSatisEkrani : public test::EkranTesti {
  protected:
    void SetUp() override {
        EkranTesti::SetUp();
        // The stock question and the delete question are answered Yes, as the cashier does,
        // unless a case says No.
        eskiSoru_ = evrakKancalari().soruSor;
        // The hook captures this fixture, so it must not stay in place after the test. Each
        // question is noted and answered with the current value of cevap, which a test may change
        // between two clicks.
        evrakKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return cevap;
        };
    }
    // Gives the hook back before the base class takes its own things down, so that later tests do
    // not call into a fixture that is gone.
    void TearDown() override {
        evrakKancalari().soruSor = eskiSoru_;
        EkranTesti::TearDown();
    }
    QStringList sorular;
    bool cevap = true;
    // The hook as it was before the test, kept only to be put back in TearDown.
    std::function<bool(const QString&)> eskiSoru_;

    // Acts as a scanner does: the code followed by Return. Selecting first keeps a code left in
    // the box from being joined to the new one.
    static void okut(QLineEdit* kutu, const QString& kod) {
        kutu->setFocus(Qt::OtherFocusReason);
        isle();
        kutu->selectAll();
        test::tuslar(kutu, kod);
        QTest::keyClick(kutu, Qt::Key_Return);
        isle();
    }
    // Two cards at 118 and 35,40 (the sale's prices) with 18 % VAT.
    void kartlar() {
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
                 "Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, Fyt3_Birim, Birim1, Birim2, "
                 "Birim_Carpan, KDV, Barkod, A_Hs, Sil) VALUES (1, '0001', 'A1', 'Masa Lambası', "
                 "'01', 80, 'YTL', 118, 'YTL', 130, 'YTL', 'Adet', '', 1, 18, '869001', 153, 0), "
                 "(2, '0002', 'B2', 'Uzatma Kablosu', '01', 20, 'YTL', 35.4, 'YTL', 40, 'YTL', "
                 "'Adet', '', 1, 18, '869002', 153, 0)");
    }
    // "Hızlı Satış" on the top bar, for the retail account.
    HIZLISATIS* ustCubuktanAc() {
        tikla(ana->UstFrame->findChild<StyleButon*>(QStringLiteral("StyleButon5")));
        HIZLISATIS* h = bekle<HIZLISATIS>("HIZLISATIS");
        if (h != nullptr) {
            // The window appears before its account is filled in, so the helper waits for "000" in
            // TxtHsp. If the window does not open at all it returns null, which the tests check.
            EXPECT_TRUE(QTest::qWaitFor([&] { return h->TxtHsp->text() == "000"; }, 3000));
        }
        return h;
    }
    // Counts the records of a document number that are not marked deleted, across all its lines,
    // costs and payments.
    int canli(const QString& no) const {
        return tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0", {no})
            .toInt();
    }
};

TEST_P(HizliSatisEkrani, AScannedSaleSavedReloadedPaidByCardAndDeleted) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"HIZLISATIS"}));
    kartlar();
    // An account under 102 for the card collection later in this test.
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
             "(102, '01', '001', 'Pos Ziraat', 'C')");
    HIZLISATIS* h = ustCubuktanAc();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->CmbHspAd->currentText(), QStringLiteral("Perakende Satışlar"));
    okut(h->TxtBrcd, QStringLiteral("869001"));
    okut(h->TxtBrcd, QStringLiteral("869002"));
    okut(h->TxtBrcd, QStringLiteral("869001"));
    // The third scan repeats the first barcode and raises that line's quantity instead of adding a
    // line. The total is 2 x 118 + 35,40 = 271,40; at 18 % that is 230 net and 41,40 VAT.
    ASSERT_EQ(h->model().kalemSayisi(), 2);
    EXPECT_EQ(h->TxtGnTplm->text(), QStringLiteral("271,40"));
    EXPECT_EQ(h->TxtTplm->text(), QStringLiteral("271,40"));
    EXPECT_EQ(h->TxtKdvTplm->text(), QStringLiteral("41,40"));
    EXPECT_TRUE(ekrandaOlmali(h));
    resimKaydet(QStringLiteral("hizli-satis"));

    tikla(h->KAYDET);
    const QString no = h->TxtFtr->text();
    // The template's counter of series "P" stands at 0.
    EXPECT_EQ(no, QStringLiteral("P0"));
    EXPECT_EQ(canli(no), 6);  // two costs, two lines, the VAT and the cash

    tikla(h->YENI);
    // The counter must be empty here, or the two lines found after loading could be the old ones.
    EXPECT_EQ(h->model().kalemSayisi(), 0);
    h->TxtFtr->setText(no);
    okut(h->TxtFtrNo, no);
    ASSERT_EQ(h->model().kalemSayisi(), 2);
    EXPECT_TRUE(h->OpPsn->isChecked());

    tikla(h->OpKK);
    // With the card option chosen, saving first brings up the card panel with the amount to
    // collect; StyleButon7 on that panel then completes it.
    tikla(h->KAYDET);
    EXPECT_TRUE(h->Frames2->isVisible());
    EXPECT_EQ(h->TxtKKTtr->text(), QStringLiteral("271,40"));
    resimKaydet(QStringLiteral("hizli-satis-kart"));
    tikla(h->StyleButon7);
    EXPECT_FALSE(h->Frames2->isVisible());
    EXPECT_EQ(tekDeger(db,
                       "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0 AND "
                       "islem_Kod = 37",
                       {no})
                  .toInt(),
              1);
    // Still six: the card collection has taken the place of the cash record, and saving again has
    // not doubled the sale's other records.
    EXPECT_EQ(canli(no), 6);

    // "Hayır" leaves the sale, its card collection and the window as they were.
    const QString odeme = h->TxtOdKyt->text();
    cevap = false;
    tikla(h->Sil_);
    EXPECT_EQ(canli(no), 6);
    EXPECT_EQ(h->TxtOdKyt->text(), odeme);
    EXPECT_EQ(h->model().kalemSayisi(), 2);
    cevap = true;
    tikla(h->Sil_);
    // The delete takes the card collection along with the lines, the costs and the VAT.
    EXPECT_EQ(canli(no), 0);
}

// The saved sale's row in the retail account's statement, reached through the left bar's
// "CARİ", opens the counter with the sale's lines.
TEST_P(HizliSatisEkrani, AStatementRowOpensTheSaleWithItsLines) {
    ASSERT_TRUE(aliIleSirketeGir(
        "2026", {"HIZLISATIS", "CARIHESAPEKSTRESI", "CARIEKSTRE", "SIRKETBILGILERI"}));
    kartlar();
    HIZLISATIS* h = ustCubuktanAc();
    ASSERT_NE(h, nullptr);
    okut(h->TxtBrcd, QStringLiteral("869001"));
    okut(h->TxtBrcd, QStringLiteral("869002"));
    okut(h->TxtBrcd, QStringLiteral("869001"));
    tikla(h->KAYDET);
    const QString no = h->TxtFtr->text();
    ASSERT_EQ(canli(no), 6);
    // Closed first, so that the counter found further down is the one the statement opens and not
    // this one.
    pencereyiKapat(h);
    isle();

    auto* ekstre = ekstreAc(QStringLiteral("Perakende"));
    ASSERT_NE(ekstre, nullptr);
    QTableView* g = ekstre->GRID1;
    // Stays -1 if no row carries the number, which the ASSERT below reports. The loop ends at the
    // first match.
    int satir = -1;
    for (int r = 0; r < g->model()->rowCount() && satir < 0; ++r) {
        if (g->model()->index(r, EkstreSutunu::EvrakNo).data().toString() == no) {
            satir = r;
        }
    }
    ASSERT_GE(satir, 0) << no.toStdString();
    // The click goes to the description cell, though the row was found by its number: the whole
    // row has to open the sale.
    const QPoint yer = g->visualRect(g->model()->index(satir, EkstreSutunu::Aciklama)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
    isle();

    h = bekle<HIZLISATIS>("HIZLISATIS");
    ASSERT_NE(h, nullptr);
    // The window is there before its lines are, so the checks wait for both of them to load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->model().kalemSayisi() == 2; }, 3000));
    EXPECT_EQ(h->TxtFtr->text(), no);
    EXPECT_EQ(h->CmbHspAd->currentText(), QStringLiteral("Perakende Satışlar"));
    EXPECT_FALSE(h->Cmbİslm->isEnabled());
    // The same total as at the time of the sale, now worked out from the saved lines: 2 x 118 +
    // 35,40.
    EXPECT_EQ(h->TxtGnTplm->text(), QStringLiteral("271,40"));
    EXPECT_TRUE(ekrandaOlmali(h));
    resimKaydet(QStringLiteral("hizli-satis-ekstreden"));
}

ONM_MOTORLAR(HizliSatisEkrani);

}  // namespace
}  // namespace onm
