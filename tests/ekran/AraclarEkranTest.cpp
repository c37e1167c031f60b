// The stock tools on a real display, each in the window shell they share: a warehouse transfer
// typed and saved, its line deleted and listed among the deleted records, and the cards' prices
// in bulk pricing; with ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "cash/KasaParcalari.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "stocktools/DEPOAKTARIMI.h"
#include "stocktools/SILINENKAYITLAR.h"
#include "stocktools/TOPLUFIYATLANDIRMA.h"

namespace onm {
namespace {

// Adds the way to a tool through the left bar, and keeps the question hook the test replaces so it
// can be put back.
class AraclarEkrani : public test::EkranTesti {
  protected:
    void TearDown() override {
        // eskiSoru_ stays empty when the test stops at the login, before the hook is saved.
        // Assigning it then would erase the hook for the tests that follow.
        if (eskiSoru_) {
            kasaKancalari().soruSor = eskiSoru_;
        }
        test::EkranTesti::TearDown();
    }
    // Goes the way a user does: the left bar opens ARACLAR, a button there opens the tool, and the
    // tool's window is awaited by name. ASSERT macros need a void function, so a missing panel is
    // recorded with EXPECT and null is returned, which the caller's ASSERT_NE then stops on.
    QWidget* aracAc(const char* dugme, const char* ad) {
        tikla(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon7")));
        QWidget* araclar = bekle<QWidget>("ARACLAR");
        EXPECT_NE(araclar, nullptr);
        if (araclar == nullptr) {
            return nullptr;
        }
        tikla(araclar->findChild<StyleButon*>(QLatin1String(dugme)));
        return bekle<QWidget>(ad);
    }
    std::function<bool(const QString&)> eskiSoru_;
};

TEST_P(AraclarEkrani, UcAracVeriyle) {
    ASSERT_TRUE(aliIleSirketeGir(
        "2024", {"DEPOAKTARIMI", "TOPLUFIYATLANDIRMA", "SILINENKAYITLAR", "FATURA"}));
    eskiSoru_ = kasaKancalari().soruSor;
    // Questions asked through this hook are answered yes at once, so a confirmation cannot hold up
    // the test. The old hook has to be saved first.
    kasaKancalari().soruSor = [](const QString&) { return true; };
    ikiCariEkle(db);
    // A second warehouse gives the transfer somewhere to go; the cards below belong to '01'.
    calistir(db,
             "INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) VALUES ('02', 'Şube', "
             "153, 0, 0)");
    // Each row holds the card's key, code, name, unit price and line total for 20 pieces: 20 x
    // 12,5 = 250, 20 x 4,75 = 95, 20 x 18 = 360. A changed price needs its total changed too.
    const char* kartlar[][5] = {{"0001", "A1", "Lamba", "12,5", "250"},
                                {"0002", "K2", "Kablo 3x2,5", "4,75", "95"},
                                {"0003", "P3", "Priz", "18", "360"}};
    for (const auto& k : kartlar) {
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Birim1, "
                 "Birim2, Birim_Carpan, KDV, A_Hs, Depo_Kodu, Fiyat1, Fyt1_Birim, Fiyat2, "
                 "Fyt2_Birim, Fiyat3, Fyt3_Birim, Sil) VALUES (1, ?, ?, ?, '01', 'Adet', 'Koli', "
                 "12, 18, 153, '01', 10, 'YTL', 12.5, 'YTL', 3, 'USD', 0)",
                 {QString::fromLatin1(k[0]), QString::fromLatin1(k[1]), QString::fromUtf8(k[2])});
        // One purchase invoice for each card, numbered A0001 to A0003, brings in 20 pieces, so the
        // transfers of 5 have stock behind them.
        EvrakModeli m = test::belgeModeli(QStringLiteral("Alış Faturası"),
                                          QStringLiteral("A") + QString::fromLatin1(k[0]),
                                          {{k[0], "20", "Adet", k[3], k[4], "18", "", nullptr}});
        m.baslik.hesap = QStringLiteral("0002");
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("002")), std::nullopt);
    }

    auto* depo = qobject_cast<DEPOAKTARIMI*>(
        FORMAC(QStringLiteral("DEPOAKTARIMI"), QStringLiteral("DEPOAKTARIMI"), AcmaCesidi::UcDugme)
            .pencere.data());
    ASSERT_NE(depo, nullptr);
    isle();
    depo->DTAkt->setDate(QDate(2024, 5, 10));
    for (const char* stok : {"Lamba", "Kablo 3x2,5", "Priz"}) {
        // The card is chosen with the focus in the box and left with Tab, so the window goes
        // through the same focus changes as with a user before the warehouses and quantity are
        // filled in.
        depo->CmbStk->setFocus(Qt::MouseFocusReason);
        isle();
        depo->CmbStk->setCurrentIndex(depo->CmbStk->findText(QString::fromUtf8(stok)));
        QTest::keyClick(depo->CmbStk, Qt::Key_Tab);
        isle();
        // The two boxes must differ for a transfer; index 1 exists because of the warehouse
        // inserted above.
        depo->CmbDp1->setCurrentIndex(0);
        depo->CmbDp2->setCurrentIndex(1);
        depo->TxtMktr->setText(QStringLiteral("5"));
        tikla(depo->StyleButon3);
    }
    tikla(depo->KAYDET);
    EXPECT_EQ(depo->TxtIslmNo->text(), QStringLiteral("ST1"));
    EXPECT_TRUE(ekrandaOlmali(depo));
    resimKaydet(QStringLiteral("araclar-depo"));
    // Three passes of the loop made rows 0 to 2, so this picks the last line. It is deleted after
    // the save, since the next window lists deleted records.
    depo->GRID1->setCurrentCell(2, 2);
    tikla(depo->Sil_);
    depo->close();
    isle();

    auto* silinen = qobject_cast<SILINENKAYITLAR*>(aracAc("StyleButon2", "SILINENKAYITLAR"));
    ASSERT_NE(silinen, nullptr);
    // The single deleted transfer line shows up as two deleted records.
    EXPECT_EQ(silinen->GRID1->rowCount(), 2);
    silinen->GRID1->setCurrentCell(0, 3);
    isle();
    EXPECT_TRUE(ekrandaOlmali(silinen));
    resimKaydet(QStringLiteral("araclar-silinen"));
    silinen->close();
    isle();

    auto* fiyat = qobject_cast<TOPLUFIYATLANDIRMA*>(aracAc("StyleButon4", "TOPLUFIYATLANDIRMA"));
    ASSERT_NE(fiyat, nullptr);
    tikla(fiyat->BtnAra);
    // The search is run without setting a filter, and the three rows are the three cards inserted
    // above.
    EXPECT_EQ(fiyat->GRID1->rowCount(), 3);
    EXPECT_TRUE(ekrandaOlmali(fiyat));
    resimKaydet(QStringLiteral("araclar-fiyat"));
}

// TEST_P only defines a pattern; without an instantiation for the fixture its body would never
// run.
ONM_MOTORLAR(AraclarEkrani);

}  // namespace
}  // namespace onm
