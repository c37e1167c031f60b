// The stock reports on a real display, reached through the menu's "Stok Ekstresi", the left
// bar's stock button and the reports launcher, filled with data; with ONM_EKRAN_KLASORU set
// their pictures are saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/Oturum.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "reports/stok/ALISSATISRAPORLARI.h"
#include "reports/stok/AZALANSTOKLAR.h"
#include "reports/stok/MUSTERILIST.h"
#include "reports/stok/STOKEKSTRESI.h"
#include "reports/stok/STOKHAREKETEKSTRESI.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"
#include "shell/SOLFRAME.h"

namespace onm {
namespace {

// Adds the two steps the test repeats: pressing a button of the reports launcher by its name, and
// saving a one-line invoice straight through faturaKaydet, without its window.
class StokRaporEkrani : public test::EkranTesti {
  protected:
    void rapor(const char* dugme) {
        tikla(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value(dugme));
    }
    void fatura(const char* tur, const char* no, const char* sid, const char* miktar,
                const char* fiyat, const char* tutar, const char* hesap, QDate tarih,
                const char* birim = "Adet") {
        // The model is built with a single line; the account and the date are then set in its
        // header. An empty optional from faturaKaydet means the invoice was saved, and on anything
        // else the invoice number is printed.
        EvrakModeli m = test::belgeModeli(QString::fromUtf8(tur), QString::fromUtf8(no),
                                          {{sid, miktar, birim, fiyat, tutar, "18", "", "30"}});
        m.baslik.hesap = QString::fromUtf8(hesap);
        m.baslik.tarih = tarih;
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("002")), std::nullopt) << no;
    }
};

TEST_P(StokRaporEkrani, TheFiveWindowsFilledWithData) {
    ASSERT_TRUE(aliIleSirketeGir(
        "2024", {"STOKEKSTRESI", "AZALANSTOKLAR", "MUSTERILIST", "RAPORLAR", "FATURA"}));
    ikiCariEkle(db);
    // There is no WHERE, so both accounts get the same tax office and telephone.
    calistir(db, "UPDATE Hesaplar SET MID2 = MID1, Vergi_D = 'Kadıköy', Tel1 = '0216 555 00 00'");
    const char* kartlar[][3] = {{"0001", "A1", "Lamba"},
                                {"0002", "K2", "Kablo 3x2,5"},
                                {"0003", "P3", "Priz"},
                                {"0004", "S4", "Sigorta 16A"}};
    // The minimum of 40 is chosen to fit the invoices below: each card buys 3 x 20 = 60 and sells
    // 3 x 7 = 21, which leaves 39, just under it. The 12 is the factor between Adet and Koli.
    for (const auto& k : kartlar) {
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Birim1, "
                 "Birim2, Birim_Carpan, KDV, A_Hs, Min_St, Aciklama, Sil) VALUES (1, ?, ?, ?, "
                 "'01', 'Adet', 'Koli', 12, 18, 153, 40, 'Elektrik', 0)",
                 {QString::fromLatin1(k[0]), QString::fromLatin1(k[1]), QString::fromUtf8(k[2])});
    }
    // The session is shared, so the formats hold for every window opened afterwards. The expected
    // texts depend on them: amounts keep two decimals, as in "681,00", while a whole quantity
    // shows none, as in "23".
    Oturum& o = oturum();
    o.TutarFormat = o.FiyatFormat = QStringLiteral("##,###0.00");
    o.MiktarFormat = QStringLiteral("##,###0.###");
    // One counter numbers both kinds, so no number comes twice: A1, 102, A3, 104 and so on up to
    // A23 and 124. The "900" used afterwards stays clear of them.
    int no = 1;
    for (const auto& k : kartlar) {
        for (int i = 0; i < 3; ++i) {
            const QByteArray a = "A" + QByteArray::number(no++);
            fatura("Alış Faturası", a.constData(), k[0], "20", "12,5", "250", "0002",
                   QDate(2024, 2, 1 + i));
            const QByteArray s = QByteArray::number(100 + no++);
            fatura("Satış Faturası", s.constData(), k[0], "7", "21", "147", "0001",
                   QDate(2024, 3, 1 + i));
        }
    }

    // Kablo sold in its second unit: 24 Koli at 10,00 are 2 Adet and 240,00.
    fatura("Satış Faturası", "900", "0002", "24", "10", "240", "0001", QDate(2024, 3, 10), "Koli");

    ana->findChild<QAction*>(QStringLiteral("EKSTRESTOK"))->trigger();
    auto* mizan = bekle<STOKEKSTRESI>("STOKEKSTRESI");
    ASSERT_NE(mizan, nullptr);
    tikla(mizan->BtnAra);
    EXPECT_EQ(mizan->satirlar().size(), 4U);
    EXPECT_TRUE(ekrandaOlmali(mizan));
    resimKaydet(QStringLiteral("stok-mizan"));

    const QTableView* g = mizan->GRID1;
    // Row 1 is the card 0002, Kablo, the only one with a seventh movement; the figures checked in
    // the next window hold for this row alone.
    const QPoint yer = g->visualRect(g->model()->index(1, MizanSutunu::StokAdi)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
    isle();
    auto* hareket = bekle<STOKHAREKETEKSTRESI>("STOKHAREKETEKSTRESI");
    ASSERT_NE(hareket, nullptr);
    // Three purchases, three sales and the sale in Koli.
    EXPECT_EQ(hareket->satirlar().size(), 7U);
    // Out 3 x 7 + 2, valued 3 x 147 + 240.
    EXPECT_EQ(hareket->TxtCik->text(), "23");
    EXPECT_EQ(hareket->TxtCikTtr->text(), "681,00");
    EXPECT_TRUE(ekrandaOlmali(hareket));
    resimKaydet(QStringLiteral("stok-hareket"));

    // The left bar's stock button brings the balance forward again.
    tikla(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon2")));
    // This is the pointer from the first opening, so the balance must have stayed open behind the
    // movements and not been built anew.
    EXPECT_TRUE(ekrandaOlmali(mizan));

    rapor("StyleButon12");
    auto* alisSatis = bekle<ALISSATISRAPORLARI>("ALISSATISRAPORLARI");
    ASSERT_NE(alisSatis, nullptr);
    // The box has to be clicked before the search, which reads it. Thirteen sales were saved, so
    // four rows mean one for each card and not one for each invoice.
    tikla(alisSatis->ChkSat);
    tikla(alisSatis->BtnAra);
    EXPECT_EQ(alisSatis->satirlar().size(), 4U);
    EXPECT_TRUE(ekrandaOlmali(alisSatis));
    resimKaydet(QStringLiteral("stok-alis-satis"));

    rapor("StyleButon8");
    auto* azalan = bekle<AZALANSTOKLAR>("AZALANSTOKLAR");
    ASSERT_NE(azalan, nullptr);
    tikla(azalan->BtnAra);
    // All four cards are below their minimum of 40: three have 39 left, and Kablo 37 after the
    // extra 2.
    EXPECT_EQ(azalan->satirlar().size(), 4U);
    EXPECT_TRUE(ekrandaOlmali(azalan));
    resimKaydet(QStringLiteral("stok-azalan"));

    rapor("StyleButon10");
    auto* musteri = bekle<MUSTERILIST>("MUSTERILIST");
    ASSERT_NE(musteri, nullptr);
    // No search button is pressed here: the window fills itself on opening, with the two accounts
    // of ikiCariEkle.
    EXPECT_EQ(musteri->satirlar().size(), 2U);
    EXPECT_TRUE(ekrandaOlmali(musteri));
    resimKaydet(QStringLiteral("stok-musteri"));
}

ONM_MOTORLAR(StokRaporEkrani);

}  // namespace
}  // namespace onm
