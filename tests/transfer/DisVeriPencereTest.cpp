/*
 * Runs the import window from end to end: it is opened through the tools panel, a kind is chosen,
 * a workbook is loaded into the grid and saved, and the outcome is checked in the grid, the
 * messages and the database. The fixture replaces the program's file-choosing and question hooks
 * with lambdas that record what they were asked and answer from `secilen` and `soruCevabi`, so no
 * dialog waits for a user. A test therefore sets the answer before the click that needs it. The
 * kind has to be chosen before a file is loaded, and the message list is cleared before a step
 * whose messages are compared whole.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>

#include "admin/YonetimKancalari.h"
#include "anaform/AnaformOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "transfer/DisVeriOrtami.h"
#include "transfer/disveri/DISVERIAL.h"

namespace onm::test {
namespace {

// The import wizard opened from the tools panel and driven by keys and clicks; the file dialog
// answers with the workbook the test names.
class DisVeriPenceresi : public AnaformTesti {
  protected:
    void SetUp() override {
        // When the login fails, nothing has been replaced yet and the saved hooks stay empty,
        // which TearDown checks for.
        if (!aliIleSirketeGir(QString::number(yil), {"DISVERIAL"})) {
            return;
        }
        calistir(db, QStringLiteral("UPDATE Evr SET Evr_No = 1 WHERE On_Taki = 'K'"));
        // The hooks are shared beyond this fixture, so the old ones are saved before they are
        // replaced.
        eskiSecim_ = yonetimKancalari().dosyaSec;
        eskiSoru_ = yonetimKancalari().soruSor;
        // The lambdas capture the fixture itself, so they must be taken out again before it is
        // destroyed.
        yonetimKancalari().soruSor = [this](const QString& metin, const QString&) {
            sorular << metin;
            return soruCevabi;
        };
        yonetimKancalari().dosyaSec = [this](const QString&, const QString& suzgec) {
            suzgecler << suzgec;
            return secilen;
        };
        // Messages raised during login are dropped, so the first one a test sees comes from its
        // own actions.
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        // An empty saved hook means SetUp stopped early, and putting it back would wipe out the
        // real one.
        if (eskiSecim_) {
            yonetimKancalari().dosyaSec = eskiSecim_;
        }
        if (eskiSoru_) {
            yonetimKancalari().soruSor = eskiSoru_;
        }
        AnaformTesti::TearDown();
    }

    // Returns null when either window did not open, so callers assert on the result before using
    // it.
    DISVERIAL* ac() {
        tikla(ana->SolFrame->findChild<StyleButon*>("StyleButon7"));
        QWidget* araclar = acikPencere(QStringLiteral("ARACLAR"));
        EXPECT_NE(araclar, nullptr);
        if (araclar == nullptr) {
            return nullptr;
        }
        tikla(araclar->findChild<StyleButon*>("StyleButon9"));
        return qobject_cast<DISVERIAL*>(acikPencere(QStringLiteral("DISVERIAL")));
    }
    static void tikla(QWidget* dugme) {
        // A fatal assertion leaves only this helper; the caller carries on after a missing button,
        // with the failure recorded.
        ASSERT_NE(dugme, nullptr);
        QTest::mouseClick(dugme, Qt::LeftButton);
        isle();
    }
    // Types the kind into its box and leaves it with Tab.
    static void turSec(DISVERIAL* w, const QString& yazilan) {
        kutuyaYaz(w->CmbHsp, yazilan);
        // After the Tab a shortened kind such as "st" reads in full, and the column count and
        // headings are those of that kind.
        QTest::keyClick(w->CmbHsp, Qt::Key_Tab);
        isle();
    }
    void yukle(DISVERIAL* w, const QString& dosya) {
        // Set before the click, because the file hook reads it while the click is being handled.
        secilen = dosya;
        tikla(w->BtnAra);
    }
    // Rows and columns count from 0 without the sheet's heading row, so grid row 0 is sheet row 2.
    // A cell without an item reads as empty text, the same as a cleared one.
    static QString hucre(const QTableWidget* g, int r, int c) {
        const QTableWidgetItem* o = g->item(r, c);
        return o == nullptr ? QString() : o->text();
    }
    static QString baslik(const QTableWidget* g, int c) {
        const QTableWidgetItem* o = g->horizontalHeaderItem(c);
        return o == nullptr ? QString() : o->text();
    }
    QString yol(const char* ad) const { return klasor.filePath(QString::fromUtf8(ad)); }
    int sayi(const QString& sql) const { return tekDeger(db, sql).toInt(); }

    const int yil = QDate::currentDate().year();
    QString secilen;
    QStringList suzgecler;
    QStringList sorular;
    // True stands for "Evet"; a test sets it to false to decline.
    bool soruCevabi = true;

  private:
    std::function<QString(const QString&, const QString&)> eskiSecim_;
    std::function<bool(const QString&, const QString&)> eskiSoru_;
};

// A stock sheet loaded (the kind completed from "st"), a shorter sheet loaded over it, saved.
TEST_P(DisVeriPenceresi, StokSayfasiYuklenipKaydedilir) {
    DISVERIAL* w = ac();
    ASSERT_NE(w, nullptr);
    // No kind has been chosen yet, so the click must end in the request to choose one.
    tikla(w->BtnAra);
    EXPECT_EQ(mesajlar.mesajlar.value(0), DisVeriMesaji::TurSeciniz);

    turSec(w, QStringLiteral("st"));
    EXPECT_EQ(w->CmbHsp->currentText(), StokTanimlari);
    EXPECT_EQ(w->CmbKln->currentText(), QStringLiteral("29"));
    EXPECT_EQ(baslik(w->GRID1, 3), QStringLiteral("Stok Adı"));
    // Index 14 is sheet column O and 15 is P, the places where stokSatiri puts the factor 12 and
    // the VAT 18.
    EXPECT_EQ(baslik(w->GRID1, 14), QStringLiteral("Çarpan"));
    EXPECT_EQ(baslik(w->GRID1, 15), QStringLiteral("KDV"));

    disKitapYaz(yol("uzun.xlsx"), {{"ID"},
                                   stokSatiri(1, "0001", "LMB", "Lamba", 2.5, 10),
                                   stokSatiri(2, "0002", "KBL", "Kablo", 1, {}),
                                   stokSatiri(3, "0003", "VDA", "Vida", 1, 4)});
    yukle(w, yol("uzun.xlsx"));
    EXPECT_EQ(suzgecler.value(0), QStringLiteral("Excel Tabloları (*.xlsx)"));
    // Three cards and one empty row at the end; the heading row is not loaded.
    EXPECT_EQ(w->GRID1->rowCount(), 4);
    // The number 10.5 from the workbook is shown with a decimal comma.
    EXPECT_EQ(hucre(w->GRID1, 0, 6), QStringLiteral("10,5"));
    EXPECT_EQ(hucre(w->GRID1, 2, 3), QStringLiteral("Vida"));
    EXPECT_EQ(w->Bar->value(), w->Bar->maximum());

    disKitapYaz(yol("kisa.xlsx"), {{"ID"}, stokSatiri(7, "0007", "ZL", "Zil", 4, 2)});
    yukle(w, yol("kisa.xlsx"));
    // One card and the empty row. Nothing of the longer sheet may remain, so the cell that held ID
    // 2 has to be empty.
    EXPECT_EQ(w->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(w->GRID1, 0, 3), QStringLiteral("Zil"));
    EXPECT_EQ(hucre(w->GRID1, 1, 0), QString());

    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{tamamlandiMesaji(1)});
    // Cards 1 to 3 were loaded but replaced before saving, so none of them may reach the table.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID1 IN (1, 2, 3)"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID1 = 7 AND Sil = 0"), 1);
    // The quantity 2 in the sheet becomes a single stock movement.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_H WHERE Stok_Kodu = '0007'"), 1);
}

// A bad row lists its fault and writes nothing; a file that is no workbook names itself; read-only
// rights leave no way to save.
TEST_P(DisVeriPenceresi, HataListesiBozukDosyaVeSaltOkuma) {
    DISVERIAL* w = ac();
    ASSERT_NE(w, nullptr);
    turSec(w, QStringLiteral("Hesaplar"));
    EXPECT_EQ(w->CmbKln->currentText(), QStringLiteral("28"));
    EXPECT_EQ(baslik(w->GRID1, 25), QStringLiteral("YTL Bakiye"));
    // Counted beforehand, so the check after the refused save does not depend on which accounts
    // the company already has.
    const int hesaplar = sayi("SELECT COUNT(*) FROM Hesaplar");
    // The bad balance "yüz" sits between two good rows. With the heading as row 1, account 0012 is
    // row 3, the number the message has to name.
    disKitapYaz(yol("hesap.xlsx"),
                {{"ID"},
                 hesapSatiri(11, "0011", "Deniz", 120, "Ankara", "Türkiye", 250, {}, {}),
                 hesapSatiri(12, "0012", "Bora", 320, "Ankara", "Türkiye", "yüz", {}, {}),
                 hesapSatiri(13, "0013", "Cem", 120, "Ankara", "Türkiye", 1, {}, {})});
    yukle(w, yol("hesap.xlsx"));
    ASSERT_EQ(w->GRID1->rowCount(), 4);
    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(QStringLiteral("Satır 3, \"YTL Bakiye\"")))
        << mesajlar.mesajlar[0].toStdString();
    // The good rows 0011 and 0013 are held back together with the bad one.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar"), hesaplar);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), 0);

    // Plain text under an .xlsx name, so only its content shows that it is no workbook.
    QFile metin(yol("liste.xlsx"));
    ASSERT_TRUE(metin.open(QIODevice::WriteOnly));
    metin.write("ID;Ad\n");
    metin.close();
    mesajlar.mesajlar.clear();
    yukle(w, yol("liste.xlsx"));
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(yol("liste.xlsx")));
    // The accounts loaded before are gone from the grid as well, so a failed load leaves no old
    // rows to save.
    EXPECT_EQ(hucre(w->GRID1, 0, 0), QString());
    tikla(w->CIK);

    // The rights change between two openings of the window; the reopened one must come up with
    // Kaydet disabled.
    hak("002", "DISVERIAL", 1, 0);
    w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->KAYDET->isEnabled());
    mesajlar.mesajlar.clear();
    // A disabled button takes no click, so the save is called directly to show that it checks the
    // rights itself.
    w->HSPKYT();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("İşlem için Yetkiniz Yok")});
}

// A sheet whose column A is empty says so, and so does "Kaydet" on an empty grid; another kind
// chosen after a load empties the grid; a sheet that changes live cards asks first, naming how
// many and the first, and "Hayır" writes nothing; a card with postings re-keyed by a code the
// spreadsheet turned into a number is listed as a row fault.
TEST_P(DisVeriPenceresi, BosSayfaTurDegisimiVeSoru) {
    DISVERIAL* w = ac();
    ASSERT_NE(w, nullptr);
    turSec(w, QStringLiteral("st"));
    tikla(w->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DisVeriMesaji::IdBos});
    // The data row has a code in column B but no ID in A.
    disKitapYaz(yol("bosA.xlsx"), {{"ID", "Hesap Kodu"}, {QVariant(), "0009"}});
    mesajlar.mesajlar.clear();
    yukle(w, yol("bosA.xlsx"));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DisVeriMesaji::IdBos});
    EXPECT_EQ(hucre(w->GRID1, 0, 0), QString());

    disKitapYaz(yol("ilk.xlsx"), {{"ID"},
                                  stokSatiri(1, "0001", "LMB", "Lamba", 2.5, 10),
                                  stokSatiri(2, "0002", "KBL", "Kablo", 1, {}),
                                  stokSatiri(3, "0003", "VDA", "Vida", 1, {})});
    yukle(w, yol("ilk.xlsx"));
    ASSERT_EQ(w->GRID1->rowCount(), 4);
    // The stock sheet can never be saved as accounts.
    turSec(w, HesaplarTuru);
    // What remains is the single empty row.
    EXPECT_EQ(w->GRID1->rowCount(), 1);
    EXPECT_EQ(hucre(w->GRID1, 0, 0), QString());
    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DisVeriMesaji::IdBos});

    turSec(w, QStringLiteral("st"));
    yukle(w, yol("ilk.xlsx"));
    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    // None of the three cards existed before, so the save asks nothing.
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_EQ(mesajlar.mesajlar, QStringList{tamamlandiMesaji(3)});

    // Gives card 0001 a posting besides its opening.
    stokSatisiYaz(db, QStringLiteral("0001"), 1);
    // Meant as three new cards, numbered 1 to 3: the question names the first it would change.
    disKitapYaz(yol("yeni.xlsx"), {{"ID"},
                                   stokSatiri(1, "0101", "ZL", "Zil", 1, 1),
                                   stokSatiri(2, "0102", "PN", "Pano", 1, {}),
                                   stokSatiri(3, "0103", "DY", "Duy", 1, {})});
    // The IDs 1 to 3 belong to the cards just saved, so the sheet counts as three changes even
    // though its codes are new.
    yukle(w, yol("yeni.xlsx"));
    soruCevabi = false;
    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    // The whole list is compared, which also shows that this is the first question asked in the
    // test.
    EXPECT_EQ(sorular, QStringList{QStringLiteral("Sayfa kayıtlı 3 kartı değiştirecek (ilki ID "
                                                  "1: 0001 Lamba → 0101 Zil). Devam Edilsin "
                                                  "mi?")});
    // Declining ends the save without a message.
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID2 = '0001' AND Sil = 0"), 1);

    // Answered "Evet", card 1's postings hold its key: the row is refused, nothing written.
    soruCevabi = true;
    // The sheet is not loaded again: the grid still holds it after the "Hayır", so the same rows
    // are submitted.
    tikla(w->KAYDET);
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(
        QStringLiteral("Satır 2, \"Hesap Kodu\": kayıtlı kartın kodu değiştirilemez (0001 → "
                       "0101)")))
        << mesajlar.mesajlar[0].toStdString();
    // The listed fault is in row 2, yet the cards of the other two rows are not re-keyed either.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID2 IN ('0101', '0102', '0103')"), 0);
}

ONM_MOTORLAR(DisVeriPenceresi);

}  // namespace
}  // namespace onm::test
