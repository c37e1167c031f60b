#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/Oturum.h"
#include "documents/EvrakPenceresi.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/stok/ALISSATISRAPORLARI.h"
#include "reports/stok/AZALANSTOKLAR.h"
#include "reports/stok/MUSTERILIST.h"
#include "reports/stok/STOKEKSTRESI.h"
#include "reports/stok/STOKHAREKETEKSTRESI.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

// The stock reports driven as a user drives them: the card A1 "Lamba" bought 8 at 7 from Bora
// and sold 5 at 10 to Deniz (cost 35), 2 of it moved from warehouse 01 to 02.
class StokRaporPencereTesti : public AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleSirketeGir("2024", {"STOKEKSTRESI", "AZALANSTOKLAR", "MUSTERILIST", "FATURA",
                                       "DEPOAKTARIMI", "STOKKART", "IRSALIYE"})) {
            return;
        }
        ikiCariEkle(db);
        calistir(db,
                 "INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) VALUES ('02', "
                 "'Şube', 153, 0, 0)");
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, "
                 "Birim1, Birim2, Birim_Carpan, KDV, A_Hs, Min_St, Depo_Kodu, Sil) VALUES (1, "
                 "'0001', 'A1', 'Lamba', '01', 'Adet', 'Koli', 12, 18, 153, 5, '01', 0)");
        Oturum& o = oturum();
        o.TutarFormat = o.FiyatFormat = QStringLiteral("##,###0.00");
        o.MiktarFormat = QStringLiteral("##,###0.###");
        fatura("Alış Faturası", "A7", "8", "7", "56", "0002", "Bora");
        fatura("Satış Faturası", "500", "5", "10", "50", "0001", "Deniz", "35", "Adet",
               QDate(2024, 3, 2));
        const QString sablon = QDir(o.UygulamaYolu).filePath("Sablon");
        QDir().mkpath(sablon);
        for (const char* ad :
             {"Smizan.xlsx", "Stekstre.xlsx", "AlsSts.xlsx", "Azalan.xlsx", "MstrLstYD.xlsx"}) {
            QFile::copy(QStringLiteral(ONM_KAYNAK_KLASORU "/data/Sablon/") + QLatin1String(ad),
                        QDir(sablon).filePath(QLatin1String(ad)));
        }
        mesajlar.mesajlar.clear();
    }

    void fatura(const char* tur, const char* no, const char* miktar, const char* fiyat,
                const char* tutar, const char* hesap, const char* unvan,
                const char* maliyet = nullptr, const char* birim = "Adet", QDate tarih = {}) {
        EvrakModeli m = belgeModeli(QString::fromUtf8(tur), QString::fromUtf8(no),
                                    {{"0001", miktar, birim, fiyat, tutar, "18", "", maliyet}});
        if (tarih.isValid()) {
            m.baslik.tarih = tarih;
        }
        m.baslik.hesap = QString::fromUtf8(hesap);
        m.baslik.unvan = QString::fromUtf8(unvan);
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("002")), std::nullopt) << no;
    }

    template <typename T>
    T* ac(const char* ad, const char* anahtar = nullptr) {
        const Acilis a =
            FORMAC(QString::fromLatin1(ad), QString::fromLatin1(anahtar != nullptr ? anahtar : ad));
        isle();
        return dynamic_cast<T*>(a.pencere.data());
    }
    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    static void ciftTikla(QTableView* g, int satir, int sutun) {
        const QRect r = g->visualRect(g->model()->index(satir, sutun));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        isle();
    }
    // The workbook the export opened in the spreadsheet program.
    static std::unique_ptr<CalismaKitabi> disari(RaporFormu* p) {
        AcilanDosyalar y;
        tikla(p->BtnYzdr);
        p->OpExc->setChecked(true);
        tikla(p->StyleButon3);
        return y.dosyalar.isEmpty() ? nullptr : CalismaKitabi::ac(y.son());
    }
};

// The balance: a search, its total, the movement statement of a row by a double-click in the
// layout of that search even after "Lot Kullan" was ticked, and the export in both layouts.
TEST_P(StokRaporPencereTesti, StockBalanceSearchesTotalsAndHandsOver) {
    auto* p = ac<STOKEKSTRESI>("STOKEKSTRESI");
    ASSERT_NE(p, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(p->DtBas->date(), QDate(2024, 1, 1));
    EXPECT_TRUE(p->Op0->isChecked());
    EXPECT_FALSE(p->OpLotNo->isChecked());
    // A first search steps its bar from the start: the one card's key among the kept balances
    // (both warehouses), among the purchase sums and among the cards: three steps of three.
    std::vector<std::pair<int, int>> adimlar;
    QObject::connect(p->Bar, &QProgressBar::valueChanged, [&](int deger) {
        adimlar.push_back({deger, p->Bar->maximum()});
    });
    tikla(p->BtnAra);
    EXPECT_EQ(adimlar, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    ASSERT_EQ(p->satirlar().size(), 1U);
    EXPECT_EQ(p->hucre(0, MizanSutunu::Miktar), "3");
    EXPECT_EQ(p->hucre(0, MizanSutunu::Ortalama), "7,00");
    EXPECT_EQ(p->TxtTtr->text(), "21,00");

    // The lot box holds a number or nothing.
    kutuyaYaz(p->TxtLot, "007");
    p->TxtStKd->setFocus();
    isle();
    EXPECT_EQ(p->TxtLot->text(), "7");
    kutuyaYaz(p->TxtLot, "12a");
    p->TxtStKd->setFocus();
    isle();
    EXPECT_EQ(p->TxtLot->text(), "");
    EXPECT_TRUE(mesajlar.mesajlar.contains("Lütfen Geçerli Değer Giriniz"));

    // The tick alone changes nothing read from the last search.
    tikla(p->OpLotNo);
    ciftTikla(p->GRID1, 0, MizanSutunu::StokAdi);
    auto* h = qobject_cast<STOKHAREKETEKSTRESI*>(acikPencere("STOKHAREKETEKSTRESI"));
    ASSERT_NE(h, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(h->TxtSid->text(), "A1");
    EXPECT_EQ(h->TxtStAd->text(), "Lamba");
    ASSERT_EQ(h->satirlar().size(), 2U);
    EXPECT_EQ(h->TxtGir->text(), "8");
    EXPECT_EQ(h->TxtCik->text(), "5");
    EXPECT_EQ(h->TxtMvct->text(), "3");
    EXPECT_EQ(h->TxtGirTtr->text(), "56,00");
    EXPECT_EQ(h->TxtCikTtr->text(), "50,00");
    EXPECT_EQ(h->TxtTtr->text(), "6,00");

    auto kitap = disari(p);
    ASSERT_NE(kitap, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(kitap->oku("A5").toString(), "A1");
    EXPECT_DOUBLE_EQ(kitap->oku("E5").toDouble(), 3);
    EXPECT_DOUBLE_EQ(kitap->oku("H5").toDouble(), 21);
    EXPECT_TRUE(kitap->oku("F2").isValid());
    // Column A gone, the title over the columns stays; A4, the sheet named as the window, the
    // total under the amounts.
    EXPECT_EQ(kitap->oku("A1").toString(), "STOK MİZAN");
    EXPECT_EQ(kitap->sayfaAdi(), "Stok Mizan");
    EXPECT_EQ(kitap->kagitBoyutu(), 9);
    EXPECT_EQ(kitap->oku("G6").toString(), "TOPLAM");
    EXPECT_DOUBLE_EQ(kitap->oku("H6").toDouble(), 21);

    // Searched with lots: the lot layout, its export keeps the lot column.
    tikla(p->BtnAra);
    EXPECT_EQ(p->GRID1->model()->headerData(LotSutunu::LotNo, Qt::Horizontal).toString(),
              "Lot No.");
    kitap = disari(p);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("B5").toString(), "A1");
    EXPECT_TRUE(kitap->oku("G2").isValid());
    EXPECT_EQ(kitap->oku("A1").toString(), "STOK MİZAN");
    EXPECT_EQ(kitap->oku("H6").toString(), "TOPLAM");
}

// The total is the sum of the amounts the rows show, on screen and on the sheet: beside A1's
// 21,00, two cards each left with 2 of 3 bought for 10,00 show 6,67 (6,666...) apiece, so
// TOPLAM TUTAR is 34,34 (hand: 21,00 + 6,67 + 6,67), not the 34,33 of the unrounded amounts.
TEST_P(StokRaporPencereTesti, StockBalanceTotalIsTheSumOfTheRowsShown) {
    const QStringList kartlar[] = {{"2", "0002", "K2", "Kalem"}, {"3", "0003", "S3", "Silgi"}};
    for (const QStringList& k : kartlar) {
        calistir(db,
                 QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                "Stok_Grubu, Birim1, KDV, A_Hs, Depo_Kodu, Sil) VALUES (?, ?, ?, "
                                "?, '01', 'Adet', 18, 153, '01', 0)"),
                 {k[0].toInt(), k[1], k[2], k[3]});
    }
    const auto belge = [this](const char* tur, const char* no, const char* hesap, const char* unvan,
                              std::vector<Kalem> kalemler) {
        EvrakModeli m =
            belgeModeli(QString::fromUtf8(tur), QString::fromUtf8(no), std::move(kalemler));
        m.baslik.hesap = QString::fromUtf8(hesap);
        m.baslik.unvan = QString::fromUtf8(unvan);
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("002")), std::nullopt) << no;
    };
    belge("Alış Faturası", "A8", "0002", "Bora",
          {{"0002", "3", "Adet", "3,3333", "10"}, {"0003", "3", "Adet", "3,3333", "10"}});
    belge("Satış Faturası", "501", "0001", "Deniz",
          {{"0002", "1", "Adet", "5", "5"}, {"0003", "1", "Adet", "5", "5"}});
    auto* p = ac<STOKEKSTRESI>("STOKEKSTRESI");
    ASSERT_NE(p, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    tikla(p->BtnAra);
    ASSERT_EQ(p->satirlar().size(), 3U);
    QStringList tutarlar;
    for (int r = 0; r < 3; ++r) {
        tutarlar << p->hucre(r, MizanSutunu::Tutar);
    }
    EXPECT_EQ(tutarlar, (QStringList{"21,00", "6,67", "6,67"}));
    EXPECT_EQ(p->TxtTtr->text(), "34,34");

    auto kitap = disari(p);
    ASSERT_NE(kitap, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_DOUBLE_EQ(kitap->oku("H6").toDouble(), 6.67);
    EXPECT_DOUBLE_EQ(kitap->oku("H7").toDouble(), 6.67);
    EXPECT_EQ(kitap->oku("G8").toString(), "TOPLAM");
    EXPECT_DOUBLE_EQ(kitap->oku("H8").toDouble(), 34.34);
}

// A movement line opens its invoice under the target's rights: read-only disables its buttons.
TEST_P(StokRaporPencereTesti, MovementLineOpensItsInvoiceReadOnly) {
    hak("002", "FATURA", 1, 0);
    // The statement has no rights key: its openers load it.
    auto* h = qobject_cast<STOKHAREKETEKSTRESI*>(pencereYukle("STOKHAREKETEKSTRESI"));
    ASSERT_NE(h, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    kutuyaYaz(h->TxtSid, "YOK");
    tikla(h->BtnAra);
    EXPECT_TRUE(mesajlar.mesajlar.contains("Stok Bulunamadı."));
    kutuyaYaz(h->TxtSid, "A1");
    h->TxtSid2->setFocus();
    QTest::keyClick(h->TxtSid2, Qt::Key_Return);
    isle();
    ASSERT_EQ(h->satirlar().size(), 2U);
    ciftTikla(h->GRID1, 0, HareketSutunu::EvrakNo);
    QWidget* f = acikPencere("FATURA");
    ASSERT_NE(f, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(denetimMetni(f, "TxtFtrNo"), "A7");
    EXPECT_EQ(denetimMetni(f, "TxtAhs"), "320");
    // The Enter sent after the hand-off reaches the number box: the invoice is loaded.
    auto* evrak = qobject_cast<EvrakPenceresi*>(f);
    ASSERT_NE(evrak, nullptr);
    EXPECT_EQ(evrak->model().kalemSayisi(), 1);
    EXPECT_EQ(denetimMetni(f, "CmbHspAd"), "Bora");
    auto* kaydet = f->findChild<QWidget*>(QStringLiteral("KAYDET"));
    ASSERT_NE(kaydet, nullptr);
    EXPECT_FALSE(kaydet->isEnabled());

    // The export: the period and the lines.
    auto kitap = disari(h);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("B8").toString(), "A7");
    EXPECT_EQ(kitap->oku("E9").toString(), "-");
    EXPECT_DOUBLE_EQ(kitap->oku("H9").toDouble(), 10);
}

// A sale of 24 Koli at 10,00 (12 Koli make one Adet) is 2 Adet out and 240,00 of value: out 5 +
// 2 = 7, value out 50 + 240 = 290, in 8 at 7 = 56, balance 1 and -234.
TEST_P(StokRaporPencereTesti, MovementStatementValuesASecondUnitLineByItsAmount) {
    fatura("Satış Faturası", "501", "24", "10", "240", "0001", "Deniz", nullptr, "Koli",
           QDate(2024, 3, 3));
    auto* h = qobject_cast<STOKHAREKETEKSTRESI*>(pencereYukle("STOKHAREKETEKSTRESI"));
    ASSERT_NE(h, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    kutuyaYaz(h->TxtSid, "A1");
    tikla(h->BtnAra);
    ASSERT_EQ(h->satirlar().size(), 3U);
    EXPECT_EQ(h->hucre(2, HareketSutunu::Miktar), "2");
    EXPECT_EQ(h->TxtGir->text(), "8");
    EXPECT_EQ(h->TxtCik->text(), "7");
    EXPECT_EQ(h->TxtMvct->text(), "1");
    EXPECT_EQ(h->TxtGirTtr->text(), "56,00");
    EXPECT_EQ(h->TxtCikTtr->text(), "290,00");
    EXPECT_EQ(h->TxtTtr->text(), "-234,00");
    h->show();
    isle();
    const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
    if (!klasor.isEmpty()) {
        EXPECT_TRUE(
            h->window()->grab().save(QDir(klasor).filePath("stok-hareket-ikinci-birim.png")));
    }
}

// "Stok Kartları" refuses a read-only user; "Depo Ak." opens the transfer read-only.
TEST_P(StokRaporPencereTesti, ShortcutsFollowRights) {
    hak("002", "STOKKART", 1, 0);
    hak("002", "DEPOAKTARIMI", 1, 0);
    auto* p = ac<STOKEKSTRESI>("STOKEKSTRESI");
    ASSERT_NE(p, nullptr);
    tikla(p->YENIKART);
    EXPECT_TRUE(mesajlar.mesajlar.contains(YeniStokKartiYetkisiYok));
    EXPECT_EQ(acikPencere("STOKKART"), nullptr);
    tikla(p->StyleButon4);
    QWidget* d = acikPencere("DEPOAKTARIMI");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("KAYDET"))->isEnabled());
}

// Purchases and sales: the sales side with its cost, the totals, the export read back.
TEST_P(StokRaporPencereTesti, PurchasesAndSalesBySide) {
    // The launcher opens it under the stock balance's key.
    auto* p = ac<ALISSATISRAPORLARI>("ALISSATISRAPORLARI", "STOKEKSTRESI");
    ASSERT_NE(p, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_TRUE(p->ChkAl->isChecked());
    tikla(p->BtnAra);
    EXPECT_EQ(p->TxtAlTtr->text(), "56,00");
    EXPECT_FALSE(p->TxtTtr->isEnabled());
    tikla(p->ChkSat);
    EXPECT_FALSE(p->ChkAl->isChecked());
    tikla(p->BtnAra);
    ASSERT_EQ(p->satirlar().size(), 1U);
    EXPECT_EQ(p->TxtAlTtr->text(), "35,00");
    EXPECT_EQ(p->TxtTtr->text(), "50,00");
    EXPECT_TRUE(p->TxtTtr->isEnabled());
    auto kitap = disari(p);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("A1").toString(), "SATIŞ RAPORU");
    EXPECT_EQ(kitap->oku("A4").toString(), "Stok Kodu");
    EXPECT_DOUBLE_EQ(kitap->oku("F5").toDouble(), 5);
    EXPECT_DOUBLE_EQ(kitap->oku("I5").toDouble(), 35);
}

// The decreasing-stock report and the customer list, with their exports.
TEST_P(StokRaporPencereTesti, DecreasingStockAndCustomers) {
    auto* a = ac<AZALANSTOKLAR>("AZALANSTOKLAR");
    ASSERT_NE(a, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    tikla(a->StyleButon3);
    EXPECT_TRUE(mesajlar.mesajlar.contains("Kayıt Bulunamadı."));
    tikla(a->BtnAra);
    ASSERT_EQ(a->satirlar().size(), 1U);
    EXPECT_EQ(a->hucre(0, AzalanSutunu::Eksik), "2");
    EXPECT_EQ(a->hucre(0, AzalanSutunu::Firma), "Bora");
    kutuyaYaz(a->CmbHsp, "Deniz");
    tikla(a->BtnAra);
    EXPECT_TRUE(a->satirlar().empty());
    kutuyaYaz(a->CmbHsp, "Bora");
    tikla(a->BtnAra);
    ASSERT_EQ(a->satirlar().size(), 1U);
    auto kitap = disari(a);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("B4").toString(), "Bora Gıda Ltd.");
    EXPECT_EQ(kitap->oku("A7").toString(), "A1");
    EXPECT_DOUBLE_EQ(kitap->oku("G7").toDouble(), 2);

    calistir(db, "UPDATE Hesaplar SET MID2 = MID1");
    auto* m = ac<MUSTERILIST>("MUSTERILIST");
    ASSERT_NE(m, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_EQ(m->satirlar().size(), 2U);
    EXPECT_EQ(m->hucre(0, 1), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(m->CmbYzc->currentText(), "Varsayılan");
    kitap = disari(m);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("A8").toString(), "0002");
}

ONM_MOTORLAR(StokRaporPencereTesti);

}  // namespace
}  // namespace onm::test
