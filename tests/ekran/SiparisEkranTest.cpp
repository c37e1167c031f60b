// The order window on a real display, opened from the top bar's "Siparişler" and filled as a
// user fills it; with ONM_EKRAN_KLASORU set its picture is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "documents/order/SIPARIS.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

// Holds the typing helpers the order tests share. They send real key strokes, so the window's own
// handling of keys and focus is tested along with the saving.
class SiparisEkrani : public test::EkranTesti {
  protected:
    // The focus is set and its events run before the selection, so that nothing done on entering
    // the box can undo it. Selecting all makes the typed text replace what a line edit holds; a
    // combo box is not a QLineEdit and gets the keys without it.
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus(Qt::MouseFocusReason);
        isle();
        if (auto* k = qobject_cast<QLineEdit*>(w)) {
            k->selectAll();
        }
        test::tuslar(w, metin);
        isle();
    }
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        isle();
    }
    // One line typed along the key chain; Enter on the amount presses "Ekle".
    static void satir(SIPARIS* s, const char* kod, const char* miktar, const char* fiyat,
                      const char* iskonto) {
        // The fields have to be taken in this order, as each Enter leads on to the next. The unit,
        // the currency, Txtİsk and the amount are passed with Enter alone and keep what the window
        // put there.
        yaz(s->TxtStkKd, QString::fromUtf8(kod));
        enter(s->TxtStkKd);
        yaz(s->TxtMktr1, QString::fromUtf8(miktar));
        enter(s->TxtMktr1);
        enter(s->CmbBrm);
        yaz(s->CmbBrmFyt, QString::fromUtf8(fiyat));
        enter(s->CmbBrmFyt);
        enter(s->CmbPr);
        yaz(s->Cmbİsk, QString::fromUtf8(iskonto));
        enter(s->Cmbİsk);
        enter(s->Txtİsk);
        enter(s->TxtTtr);
    }
};

TEST_P(SiparisEkrani, AnOrderOfSeveralLines) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"SIPARIS"}));
    ikiCariEkle(db);
    // The old counter is removed first so that one row is left for the prefix. Prefix and number
    // together give the "A1001" expected after saving.
    calistir(db, "DELETE FROM Evr WHERE On_Taki = 'A'");
    calistir(db, "INSERT INTO Evr (On_Taki, Evr_No) VALUES ('A', 1001)");
    // The cards carry the prices typed further down, with a point here and a comma on the screen:
    // 89.9 is typed as "89,90".
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, Birim2, Birim_Carpan, KDV, A_Hs, Sil) VALUES "
             "(1, '0001', 'LMB-01', 'Masa Lambası', '01', 245, 'YTL', 'Adet', 'Koli', 12, 18, "
             "153, 0), (2, '0002', 'KBL-10', 'Uzatma Kablosu 10 m', '01', 89.9, 'YTL', 'Adet', "
             "NULL, 1, 18, 153, 0), (3, '0003', 'MNT', 'Montaj Hizmeti', '01', 150, 'YTL', "
             "'Saat', NULL, 1, 18, 0, 0)");
    // The button is found by its object name, so renaming it in the top bar breaks this step.
    QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>(QStringLiteral("StyleButon3")),
                      Qt::LeftButton);
    isle();
    SIPARIS* s = nullptr;
    // The lambda stores the window in s while it polls, so s is set once the wait succeeds; after
    // 5000 ms without a window the test stops here.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (s = qobject_cast<SIPARIS*>(acikPencere(QStringLiteral("SIPARIS")))); },
        5000));
    // A purchase order: the stock question of a sale would stop the walk at a message box.
    yaz(s->CmbHspAd, QStringLiteral("Bora"));
    enter(s->CmbHspAd);
    // Only the name was typed, so a filled TxtHsp shows that Enter found the account. Without one
    // the rest of the order would be pointless.
    ASSERT_FALSE(s->TxtHsp->text().isEmpty());
    yaz(s->Cmbİslm, QStringLiteral("Alı"));
    enter(s->Cmbİslm);
    yaz(s->TxtAck, QStringLiteral("Mağaza açılışı"));
    enter(s->TxtAck);
    yaz(s->TxtSipVer, QStringLiteral("Ayşe K."));
    satir(s, "LMB-01", "12", "245", "5");
    satir(s, "KBL-10", "24", "89,90", "0");
    satir(s, "MNT", "6", "150", "10");
    // Counted before saving, so that a line the key chain failed to add shows up here and not as a
    // puzzling result later.
    ASSERT_EQ(s->model().kalemSayisi(), 3);
    QTest::mouseClick(s->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(s->TxtFtrNo->text(), QStringLiteral("A1001"));
    EXPECT_TRUE(ekrandaOlmali(s));
    resimKaydet(QStringLiteral("siparis"));
}

// A sales order typed in (no stock question stops it), closed, and reopened from the open
// orders of the customer's statement with a double click on its line.
TEST_P(SiparisEkrani, ASalesOrderReopenedFromTheStatement) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"SIPARIS", "CARIHESAPEKSTRESI", "SIRKETBILGILERI"}));
    ikiCariEkle(db);
    calistir(db, "DELETE FROM Evr WHERE On_Taki = 'S'");
    // Sales orders are numbered from the prefix S, so this order becomes "S2041". That number is
    // how the test knows it again after reopening.
    calistir(db, "INSERT INTO Evr (On_Taki, Evr_No) VALUES ('S', 2041)");
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, KDV, A_Hs, Sil) VALUES (1, '0001', 'LMB-01', 'Masa Lambası', "
             "'01', 245, 'YTL', 'Adet', 18, 153, 0), (2, '0002', 'KBL-10', 'Uzatma Kablosu 10 "
             "m', '01', 89.9, 'YTL', 'Adet', 18, 153, 0)");
    QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>(QStringLiteral("StyleButon3")),
                      Qt::LeftButton);
    isle();
    SIPARIS* s = bekle<SIPARIS>("SIPARIS");
    ASSERT_NE(s, nullptr);
    yaz(s->CmbHspAd, QStringLiteral("Deniz"));
    enter(s->CmbHspAd);
    yaz(s->Cmbİslm, QStringLiteral("Sat"));
    enter(s->Cmbİslm);
    yaz(s->TxtAck, QStringLiteral("Bayi siparişi"));
    enter(s->TxtAck);
    satir(s, "LMB-01", "4", "245", "0");
    satir(s, "KBL-10", "10", "89,90", "5");
    // Both lines went in without a message box in the way, although the cards were inserted with
    // no stock movement at all.
    ASSERT_EQ(s->model().kalemSayisi(), 2);
    QTest::mouseClick(s->KAYDET, Qt::LeftButton);
    isle();
    ASSERT_EQ(s->TxtFtrNo->text(), QStringLiteral("S2041"));
    // The total is kept as text before the window closes. The reopened order must show the same
    // text, so neither the sum nor its format may change on the way through the database.
    const QString toplam = s->TxtGnTplm->text();
    QTest::mouseClick(s->xxx, Qt::LeftButton);
    isle();
    // The window has to be gone, or the check after the double click would find this one and prove
    // nothing about reopening. From here on s is not used until bekle() sets it again.
    ASSERT_EQ(acikPencere(QStringLiteral("SIPARIS")), nullptr);

    CARIEKSTRE* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);
    tikla(e->sekmeDugmeleri[2]);
    // One order was saved and two rows are expected: the grid lists the lines of an order, not the
    // orders.
    ASSERT_EQ(e->GRID4->model()->rowCount(), 2);
    // The place is worked out once and serves both clicks. It is in the viewport's coordinates, so
    // the viewport gets the events.
    const QRect yer = e->GRID4->visualRect(e->GRID4->model()->index(0, 3));
    QTest::mouseClick(e->GRID4->viewport(), Qt::LeftButton, {}, yer.center());
    isle();
    QTest::mouseDClick(e->GRID4->viewport(), Qt::LeftButton, {}, yer.center());
    isle();
    s = bekle<SIPARIS>("SIPARIS");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TxtFtrNo->text(), QStringLiteral("S2041"));
    EXPECT_EQ(s->model().kalemSayisi(), 2);
    EXPECT_EQ(s->TxtGnTplm->text(), toplam);
    EXPECT_TRUE(ekrandaOlmali(s));
    resimKaydet(QStringLiteral("siparis-ekstreden"));
}

ONM_MOTORLAR(SiparisEkrani);

}  // namespace
}  // namespace onm
