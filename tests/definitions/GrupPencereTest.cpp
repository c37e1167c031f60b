/*
 * Plays a user at the customer group, stock group and warehouse windows: it opens a window by
 * name, types and clicks, then compares the grid, the recorded messages and the database rows. The
 * fixture keeps what the windows said in mesajlar and asked in sorular, and soruCevabi is the
 * answer a question gets. Both lists grow during a test, so exact comparisons depend on the order
 * of steps and on clearing in between. Steps inside a test build on the rows left by earlier ones.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "definitions/CARIGRUPLARI.h"
#include "definitions/DEPOTANIMLARI.h"
#include "definitions/PencereOrtami.h"
#include "definitions/STOKGRUPLARI.h"
#include "ortak/BaglantiKopmasi.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

class GrupPencereTesti : public test::TanimPencereTesti {};

TEST_P(GrupPencereTesti, CariGrupYeniKaydetDuzeltSil) {
    CARIGRUPLARI* p = ac<CARIGRUPLARI>(QStringLiteral("CARIGRUPLARI"));
    ASSERT_NE(p, nullptr);
    // Only the stock group 01 exists, which this window does not list: one empty row.
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({""}));
    EXPECT_EQ(p->CARITURCOMBO->count(), 2);

    // With no type chosen the save stops at the message, so the count stays at 1, the stock group.
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Lütfen Cari Türünü Seçiniz."}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar")).toInt(), 1);

    tikla(p->YENI);
    yaz(p->CARITURCOMBO->lineEdit(), QStringLiteral("3"));
    EXPECT_EQ(p->CARITURCOMBO->currentText(), QStringLiteral("320   Satıcılar"));
    // The first typed character stays unselected and the completed rest is selected, so a further
    // key replaces the completion and does not land behind it.
    EXPECT_EQ(p->CARITURCOMBO->lineEdit()->selectedText(), QStringLiteral("20   Satıcılar"));
    yaz(p->TxtGrpAd, QStringLiteral("Toptancılar"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Kayıt Tamamlandı"));
    // Customer and stock groups share the table Gruplar and one run of codes: 01 is taken by the
    // stock group, so the first customer group gets 02.
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"02"}));
    EXPECT_EQ(sutun(p->GRID1, 3), QStringList({"320   Satıcılar"}));
    EXPECT_TRUE(p->TxtGrpKd->text().isEmpty());
    EXPECT_TRUE(p->CARITURCOMBO->currentText().isEmpty());

    // A click edits the row: its code stays.
    hucreTikla(p->GRID1, 0, 2);
    EXPECT_EQ(p->TxtGrpKd->text(), QStringLiteral("02"));
    EXPECT_EQ(p->CARITURCOMBO->currentText(), QStringLiteral("320   Satıcılar"));
    p->TxtGrpAd->clear();
    yaz(p->TxtGrpAd, QStringLiteral("Bayiler"));
    tikla(p->KAYDET);
    EXPECT_EQ(sutun(p->GRID1, 2), QStringList({"Bayiler"}));
    // Still the stock group and this one; an insert in place of an update would make it 3.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar")).toInt(), 2);

    hucreTikla(p->GRID1, 0, 1);
    // The first delete is answered with no, to show that the row survives the question; the
    // second, answered with yes, removes it from the list.
    soruCevabi = false;
    tikla(p->Sil_);
    EXPECT_EQ(sorular, QStringList({"Seçilen Cari Grubu Silinecektir. Devam Edilsin mi?"}));
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"02"}));
    soruCevabi = true;
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Silme İşlemi Tamamlandı."));
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({""}));

    // The deleted group's code is not handed out again.
    yaz(p->CARITURCOMBO->lineEdit(), QStringLiteral("12"));
    tikla(p->KAYDET);
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"03"}));
    // The group was saved with a type alone: an empty name is accepted.
    EXPECT_EQ(sutun(p->GRID1, 2), QStringList({""}));
}

// The server drops the connection in the middle of a definition's save: the window says that
// nothing was saved and keeps what was typed; the next save stores it.
TEST_P(GrupPencereTesti, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    CARIGRUPLARI* p = ac<CARIGRUPLARI>(QStringLiteral("CARIGRUPLARI"));
    ASSERT_NE(p, nullptr);
    yaz(p->CARITURCOMBO->lineEdit(), QStringLiteral("3"));
    yaz(p->TxtGrpAd, QStringLiteral("Toptancılar"));
    // Dropped so that the comparison after the broken save sees that save's message alone.
    mesajlar.mesajlar.clear();
    test::kaydederkenBaglantiKopar(QStringLiteral("Gruplar"), [&] { tikla(p->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(p->TxtGrpAd->text(), QStringLiteral("Toptancılar"));
    EXPECT_EQ(p->CARITURCOMBO->currentText(), QStringLiteral("320   Satıcılar"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar")).toInt(), 1);

    // Nothing is typed again: this click depends on the boxes having survived the failure. A count
    // of 2 afterwards also shows that the failed attempt left no extra row.
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Kayıt Tamamlandı"));
    EXPECT_EQ(sutun(p->GRID1, 2), QStringList({"Toptancılar"}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar")).toInt(), 2);
}

TEST_P(GrupPencereTesti, GeriTusuTamamlamayiDurdurur) {
    CARIGRUPLARI* p = ac<CARIGRUPLARI>(QStringLiteral("CARIGRUPLARI"));
    ASSERT_NE(p, nullptr);
    QLineEdit* kutu = p->CARITURCOMBO->lineEdit();
    yaz(kutu, QStringLiteral("1"));
    EXPECT_EQ(kutu->text(), QStringLiteral("120   Alıcılar"));
    // In an editable QComboBox the line edit hands its focus to the combo, so the keys go to
    // whichever widget holds the focus.
    QWidget* odak = QApplication::focusWidget();
    // End drops the selection. Without it Backspace would remove the whole completed tail and
    // leave just the typed 1, not the name less its last letter.
    QTest::keyClick(odak, Qt::Key_End);
    QTest::keyClick(odak, Qt::Key_Backspace);
    EXPECT_EQ(kutu->text(), QStringLiteral("120   Alıcıla"));
    tuslar(odak, QStringLiteral("x"));
    EXPECT_EQ(kutu->text(), QStringLiteral("120   Alıcılax"));
}

TEST_P(GrupPencereTesti, StokGrubuHesabiTutarKodlarTekSira) {
    STOKGRUPLARI* p = ac<STOKGRUPLARI>(QStringLiteral("STOKGRUPLARI"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"01"}));
    EXPECT_EQ(p->CARITURCOMBO->count(), 4);
    yaz(p->CARITURCOMBO->lineEdit(), QStringLiteral("15"));
    EXPECT_EQ(p->CARITURCOMBO->currentText(), QStringLiteral("150   İlk Madde ve Malzeme"));
    yaz(p->TxtGrpAd, QStringLiteral("Hammadde"));
    tikla(p->KAYDET);
    // Only the name is typed for the second group, because the account chosen for the first is
    // still in the box.
    yaz(p->TxtGrpAd, QStringLiteral("Yarı Mamul"));
    tikla(p->KAYDET);
    // The account stays for the next group; code, name and row number are emptied.
    EXPECT_EQ(p->CARITURCOMBO->currentText(), QStringLiteral("150   İlk Madde ve Malzeme"));
    EXPECT_TRUE(p->TxtGrpKd->text().isEmpty());
    EXPECT_TRUE(p->TxtKytNo->text().isEmpty());
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"01", "02", "03"}));

    CARIGRUPLARI* c = ac<CARIGRUPLARI>(QStringLiteral("CARIGRUPLARI"));
    yaz(c->CARITURCOMBO->lineEdit(), QStringLiteral("1"));
    tikla(c->KAYDET);
    // The stock window has just used 02 and 03, so the customer group continues with 04.
    EXPECT_EQ(sutun(c->GRID1, 1), QStringList({"04"}));

    // A stock group's delete needs a chosen row.
    tikla(p->Sil_);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar WHERE Sil = 1")).toInt(), 0);
}

TEST_P(GrupPencereTesti, DepoSilinceListeYenilenenekadarKalir) {
    DEPOTANIMLARI* p = ac<DEPOTANIMLARI>(QStringLiteral("DEPOTANIMLARI"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sutun(p->GRID1, 2), QStringList({"Genel"}));
    // With no warehouse loaded the delete ends before its question.
    tikla(p->Sil_);
    EXPECT_TRUE(sorular.isEmpty());

    yaz(p->CmbCrTur->lineEdit(), QStringLiteral("153"));
    yaz(p->TxtDpAd, QStringLiteral("Şube"));
    tikla(p->KAYDET);
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"01", "02"}));
    hucreTikla(p->GRID1, 1, 1);
    EXPECT_EQ(p->TxtDpKd->text(), QStringLiteral("02"));
    tikla(p->Sil_);
    EXPECT_EQ(sorular, QStringList({"Seçilen Depo Silinecektir. Devam Edilsin mi?"}));
    // Deleting sets Sil to 1 and leaves the row in the table, which is why the count further down
    // is still 2.
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Depo WHERE Depo_Kodu = '02'")).toInt(), 1);
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"01", "02"}));

    // Saving the deleted warehouse again finds no live row and writes nothing.
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Depo")).toInt(), 2);

    // Without a code and row number the next save is a new warehouse. It gets 03, as 02 stays used
    // by the deleted row, and the reload after the save finally drops 02 from the grid.
    p->TxtDpKd->clear();
    p->TxtKytNo->clear();
    yaz(p->CmbCrTur->lineEdit(), QStringLiteral("150"));
    tikla(p->KAYDET);
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"01", "03"}));
}

// Read-only rights leave no way to write: the buttons are disabled, and the writers refuse
// even when a button is pressed.
TEST_P(GrupPencereTesti, SaltOkunurYazmaz) {
    // Gives the customer window a row to click; the stock group 01 and the warehouse Genel are
    // there already.
    calistir(db(), QStringLiteral(
                       "INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs) VALUES ('02', 'Bayi', 120)"));
    for (const QString& ad : {QStringLiteral("CARIGRUPLARI"), QStringLiteral("STOKGRUPLARI"),
                              QStringLiteral("DEPOTANIMLARI")}) {
        // The three windows are handled through their common base, whose accessors return each
        // one's own type, name and code box. The 2 opens them with read-only rights.
        auto* p = ac<KodluTanimFormu>(ad, 2);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->KAYDET->isEnabled());
        EXPECT_FALSE(p->Sil_->isEnabled());
        EXPECT_FALSE(p->YENI->isEnabled());
        EXPECT_FALSE(p->turKutusu()->isEnabled());
        EXPECT_TRUE(p->adKutusu()->isReadOnly());
        hucreTikla(p->GRID1, 0, 1);
        EXPECT_FALSE(p->kodKutusu()->text().isEmpty()) << ad.toStdString();
        p->adKutusu()->setText(QStringLiteral("Değişti"));
        // A disabled button ignores clicks, so it is enabled by force to reach the refusal in the
        // writer itself.
        p->KAYDET->setEnabled(true);
        p->Sil_->setEnabled(true);
        tikla(p->KAYDET);
        tikla(p->Sil_);
    }
    // The refusal comes before the delete question, so nothing was asked.
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar WHERE Grupadi = 'Değişti' OR Sil = 1"))
            .toInt(),
        0);
    // Name and Sil joined: Genel0 means neither the rename nor the delete reached the row.
    EXPECT_EQ(deger(QStringLiteral("SELECT Depo_Adi || Sil FROM Depo")).toString(),
              QStringLiteral("Genel0"));
}

TEST_P(GrupPencereTesti, OturumYokkenAcilmaz) {
    // Emptying this one session field is enough for the loader to return null in place of a
    // window.
    oturum().Panel_Donem.clear();
    EXPECT_EQ(pencereYukle(QStringLiteral("CARIGRUPLARI")), nullptr);
}

ONM_MOTORLAR(GrupPencereTesti);

}  // namespace
}  // namespace onm
