// The journal entry and expense invoice windows on a real display, reached through the top
// bar's "Bilgi Giriş" and "Gider Faturası" and filled as a user fills them; with
// ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "admin/PencereParcalari.h"
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GIDERFATURASI.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

class GunlukEkrani : public test::EkranTesti {
  protected:
    void ustDugme(const char* ad) {
        QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>(QString::fromLatin1(ad)),
                          Qt::LeftButton);
        isle();
    }
    static void tus(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        isle();
    }
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus(Qt::MouseFocusReason);
        isle();
        if (auto* k = qobject_cast<QLineEdit*>(w)) {
            k->selectAll();
        }
        test::tuslar(w, metin);
        isle();
    }
    // One plain journal row typed into the grid's editor from its date on.
    static void satirGir(BILGIGIRIS* b, int satir, const QStringList& hucreler) {
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(satir, 2));
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        isle();
        for (const QString& m : hucreler) {
            test::tuslar(b->Text2, m);
            isle();
            tus(b->Text2, Qt::Key_Return);
        }
    }
};

TEST_P(GunlukEkrani, TheJournalAndExpenseWindowsFilledWithData) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"BILGIGIRIS", "GIDERFATURASI"}));
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
             "(770, '01', '002', 'Kira', 'C')");

    ustDugme("StyleButon6");
    auto* b = bekle<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    satirGir(b, 0, {"01", "M1", "9", "10001001", "12001000", "Tahsilat", "250"});
    satirGir(b, 1, {"02", "M2", "9", "10001001", "12001000", "Tahsilat", "1250"});
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_Kodu = 9 AND Sil = 0").toInt(),
              2);

    ustDugme("StyleButon10");
    auto* g = bekle<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    for (const char* tutar : {"1180", "590", "236"}) {
        yaz(g->CmbBrc, QStringLiteral("Kira"));
        yaz(g->CmbAlc, QStringLiteral("Perakende Satışlar"));
        yaz(g->TxtAck, QStringLiteral("Dükkan kirası"));
        yaz(g->TxtYtl, QString::fromLatin1(tutar));
        g->TxtKur->setFocus();
        isle();
        QTest::mouseClick(g->StyleButon3, Qt::LeftButton);
        isle();
    }
    EXPECT_FALSE(hucre(g->GRID1, 2, 0).isEmpty());
    EXPECT_TRUE(ekrandaOlmali(g));
    resimKaydet(QStringLiteral("gider-faturasi"));
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_Kodu = 22 AND Sil = 0").toInt(),
              6);

    pencereyiOneGetir(b);
    isle();
    QTest::mouseClick(b->BtnAra, Qt::LeftButton);
    isle();
    EXPECT_EQ(b->GRID1->rowCount(), 8);
    // The editor over a debit cell with its account list open.
    const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(1, 5));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
    isle();
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilgi-giris"));
    // The folded list opened by a click on its bar: the accounts the cell's code begins with.
    QTest::mouseClick(b->Image1, Qt::LeftButton);
    isle();
    EXPECT_EQ(hucre(b->GRID2, 0, 0), "100.01.001");
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilgi-giris-hesaplar"));
}

ONM_MOTORLAR(GunlukEkrani);

}  // namespace
}  // namespace onm
