// Expense lines that share a number, typed into the expense window and posted, each opened in
// the journal window from the supplier's statement on a real display; with ONM_EKRAN_KLASORU set
// their pictures are saved.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "admin/PencereParcalari.h"
#include "documents/journal/GIDERFATURASI.h"
#include "ekran/EkranOrtami.h"
#include "ledger/DIGERHESAPISLEMLERI.h"
#include "ledger/DIGERISLEMLIST.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/EkstreIslemleri.h"
#include "statement/EkstreIzgarasi.h"

namespace onm {
namespace {

// Fixture that keys expense lines in as a user would: yaz fills one field, satirEkle fills a whole
// line and adds it. Every line gets the same number, F-9, so the test can tell lines apart only by
// account and amount.
class GiderAcmaEkrani : public test::EkranTesti {
  protected:
    // Only a QLineEdit has its content selected first, so the keys replace what it held. The event
    // loop runs after the focus change and again after the typing, so handlers tied to either have
    // finished before the next field is touched.
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus(Qt::MouseFocusReason);
        isle();
        if (auto* k = qobject_cast<QLineEdit*>(w)) {
            k->selectAll();
        }
        test::tuslar(w, metin);
        isle();
    }
    // One line typed into the expense window and added.
    static void satirEkle(GIDERFATURASI* g, const char* gider, const char* ytl, bool kdv) {
        yaz(g->CmbBrc, QString::fromUtf8(gider));
        yaz(g->CmbAlc, QStringLiteral("Bora"));
        yaz(g->TxtEvrNo, QStringLiteral("F-9"));
        yaz(g->TxtAck, QStringLiteral("Nisan ") + QString::fromUtf8(gider));
        yaz(g->TxtYtl, QString::fromLatin1(ytl));
        // Moving the focus on takes it from TxtYtl, so whatever runs on leaving the amount is done
        // before the line is added.
        g->TxtKur->setFocus();
        isle();
        // The click toggles Check1 and nothing here sets it back. The test adds Kira with the
        // click and Elektrik without it, and expects VAT on Elektrik alone, so it counts on the
        // box being in its with-VAT state again when a new line starts.
        if (!kdv) {
            tikla(g->Check1);
        }
        tikla(g->StyleButon3);
    }
};

TEST_P(GiderAcmaEkrani, EachExpenseLineOfOneNumberOpensItselfFromTheStatement) {
    ASSERT_TRUE(aliIleSirketeGir(
        "2026", {"GIDERFATURASI", "CARIHESAPEKSTRESI", "DIGERHESAPISLEMLERI", "SIRKETBILGILERI"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
             "(770, '01', '002', 'Kira', 'C'), (770, '01', '003', 'Elektrik', 'C')");
    QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>(QStringLiteral("StyleButon10")),
                      Qt::LeftButton);
    auto* g = bekle<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    satirEkle(g, "Kira", "100", false);
    satirEkle(g, "Elektrik", "118", true);
    ASSERT_EQ(hucre(g->GRID1, 1, 3), "F-9");
    tikla(g->KAYDET);
    // Kira without VAT makes one record; Elektrik's 118 makes two, 100 net and 18 VAT.
    ASSERT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = 'F-9' AND Sil = 0").toInt(),
              3);
    tikla(g->CIK);

    CARIEKSTRE* e = ekstreAc(QStringLiteral("Bora"));
    ASSERT_NE(e, nullptr);
    // A row per line: Elektrik's net and VAT records summed.
    ASSERT_EQ(e->GRID1->model()->rowCount(), 2);
    // Collected in the order the rows stand and sorted before the comparison, so the test does not
    // depend on how the statement orders two lines of one number.
    QStringList acilanlar;
    for (int r = 0; r < 2; ++r) {
        // In the second round the statement has to come back to the front before it can be
        // clicked.
        pencereyiOneGetir(e);
        isle();
        const QPoint yer =
            e->GRID1->visualRect(e->GRID1->model()->index(r, EkstreSutunu::EvrakNo)).center();
        QTest::mouseClick(e->GRID1->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(e->GRID1->viewport(), Qt::LeftButton, {}, yer);
        isle();
        auto* j = bekle<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        ASSERT_NE(j, nullptr);
        // The window can be found before its record is loaded; KytNo being filled is the sign that
        // the fields can be read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !j->KytNo->text().isEmpty(); }, 2000));
        acilanlar << j->CmbBrc->currentText() + "|" + j->TxtYtl->text() + "|" +
                         j->TxtKdvTtr->text();
        EXPECT_TRUE(ekrandaOlmali(j));
        resimKaydet(QStringLiteral("gider-satiri-%1").arg(r + 1));
        // The first journal window is closed so that the second row opens a new one; the second
        // stays open for the picker part below.
        if (r == 0) {
            tikla(j->CIK);
        }
    }
    acilanlar.sort();
    // Elektrik shows the sum of its two records, 100 + 18 = 118,00, with the VAT share beside it;
    // Kira has no VAT record and shows 0,00.
    EXPECT_EQ(acilanlar, (QStringList{"770   Elektrik|118,00|18,00", "770   Kira|100,00|0,00"}));

    // The journal window's picker: a row per line, each opening its own.
    auto* j = bekle<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(j, nullptr);
    QStringList secilenler;
    for (int r = 0; r < 2; ++r) {
        pencereyiOneGetir(j);
        isle();
        tikla(j->StyleButon1);
        auto* p = bekle<DIGERISLEMLIST>("DIGERISLEMLIST");
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->GRID1->rowCount(), 2);
        if (r == 0) {
            EXPECT_TRUE(ekrandaOlmali(p));
            resimKaydet(QStringLiteral("gider-secici"));
        }
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the table. One click is enough here, unlike in the statement.
        const QPoint yer = p->GRID1->visualRect(p->GRID1->model()->index(r, 2)).center();
        QTest::mouseClick(p->GRID1->viewport(), Qt::LeftButton, {}, yer);
        isle();
        // The picker closes by itself once a row is taken; the journal's fields are read only
        // after that, or they could still hold the previous choice.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return acikPencere(QStringLiteral("DIGERISLEMLIST")) == nullptr; }, 2000));
        secilenler << j->CmbBrc->currentText() + "|" + j->TxtYtl->text() + "|" +
                          j->TxtKdvTtr->text();
    }
    secilenler.sort();
    // Both ways of opening must lead to the same two records, so the sorted lists are compared
    // with each other.
    EXPECT_EQ(secilenler, acilanlar);
}

ONM_MOTORLAR(GiderAcmaEkrani);

}  // namespace
}  // namespace onm
