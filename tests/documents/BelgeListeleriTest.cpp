#include <QDate>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/ListeOrtami.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ortak/SablonOlculeri.h"
#include "platform/db/Baglanti.h"
#include "platform/db/TopluYazim.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm::test {
namespace {

using F = BelgeListesiTuru;
namespace FS = FaturaSutunu;
namespace KS = SatirSutunu;

class BelgeListeleriTest : public ListeTesti {};

// The signed amount of an invoice row in one of its amount columns, as the totals count it.
double isaretliTutar(const ListeSatiri& r, int sutun) {
    const double t = r.degerler[sutun].toDouble();
    return r.eksi ? -t : t;
}

// The totals as the listed rows add up: each amount column's signed sum over every row.
DovizToplamlari satirToplami(const std::vector<ListeSatiri>& satirlar) {
    DovizToplamlari t;
    for (const ListeSatiri& r : satirlar) {
        t.ytl += isaretliTutar(r, FS::Ytl);
        t.usd += isaretliTutar(r, FS::Usd);
        t.euro += isaretliTutar(r, FS::Euro);
    }
    return t;
}

// The four kinds in three currencies: each invoice one row with its sign, its amounts and its
// currency; each total under an amount column nets sales and purchase returns against
// purchases and sales returns over every row that column lists, the YTL values of the USD and
// EURO invoices included. Hand: YTL 212,40 + 141,60 + 212,40 - 212,40 - 212,40 = 141,60; USD
// 113,28 - 169,92 = -56,64; EURO -141,60.
TEST_P(BelgeListeleriTest, FourKindsListWithSignsAndNetTotalsPerCurrency) {
    belge("Satış Faturası", "100", ucKalem);
    belge("Alış Faturası", "A77", ucKalem, ParaUsd, "002");
    belge("Satış İade Faturası", "R5", ucKalem, ParaEuro);
    belge("Alış İade Faturası", "130", ucKalem, ParaYtl, "002");
    belge("Satış Faturası", "101", ikiKalem, ParaUsd);

    const auto satirlar = liste(F::Fatura);
    const F t = F::Fatura;
    EXPECT_EQ(sutun(t, satirlar, FS::EvrakNo), (QStringList{"100", "101", "130", "A77", "R5"}));
    EXPECT_EQ(sutun(t, satirlar, FS::EvrakTuru),
              (QStringList{"Satış Faturası", "Satış Faturası", "Alış İade Faturası",
                           "Alış Faturası", "Satış İade Faturası"}));
    EXPECT_EQ(
        sutun(t, satirlar, FS::HesapAdi),
        (QStringList{"Çağrı Ltd.", "Çağrı Ltd.", "Işık Ticaret", "Işık Ticaret", "Çağrı Ltd."}));
    EXPECT_EQ(sutun(t, satirlar, FS::BA), (QStringList{"+", "+", "+", "-", "-"}));
    EXPECT_EQ(sutun(t, satirlar, FS::ParaBirimi),
              (QStringList{"YTL", "USD", "YTL", "USD", "EURO"}));
    EXPECT_EQ(sutun(t, satirlar, FS::Ytl),
              (QStringList{"212,40", "141,60", "212,40", "212,40", "212,40"}));
    EXPECT_EQ(sutun(t, satirlar, FS::Usd)[1], "113,28");
    EXPECT_EQ(sutun(t, satirlar, FS::Usd)[3], "169,92");
    EXPECT_EQ(sutun(t, satirlar, FS::Euro)[4], "141,60");
    EXPECT_EQ(sutun(t, satirlar, FS::Tarih)[0], "01.03.2024");
    EXPECT_EQ(sutun(t, satirlar, FS::Vade)[0], "01.04.2024");
    EXPECT_EQ(sutun(t, satirlar, FS::Kur)[1], "1,2500");
    EXPECT_EQ(satirlar[3].evrakKodu, EvrakKodu::Alis_Faturasi);

    const DovizToplamlari top = faturaToplamlari(sirket(), yil());
    EXPECT_NEAR(top.ytl, 141.60, 1e-9);
    EXPECT_NEAR(top.usd, 113.28 - 169.92, 1e-9);
    EXPECT_NEAR(top.euro, -141.60, 1e-9);

    // Invariant: under each column, the total is the signed sum of the listed rows.
    const DovizToplamlari toplanan = satirToplami(satirlar);
    EXPECT_NEAR(toplanan.ytl, top.ytl, 1e-9);
    EXPECT_NEAR(toplanan.usd, top.usd, 1e-9);
    EXPECT_NEAR(toplanan.euro, top.euro, 1e-9);

    // The type filter takes a whole caption, letter case ignored; another text lists nothing.
    ListeFiltresi f = yil();
    f.tur = QStringLiteral("  SATIŞ FATURASI ");
    EXPECT_EQ(sutun(t, liste(t, f), FS::EvrakNo), (QStringList{"100", "101"}));
    EXPECT_NEAR(faturaToplamlari(sirket(), f).usd, 113.28, 1e-9);
    f.tur = QStringLiteral("Satış");
    EXPECT_TRUE(liste(t, f).empty());
}

// Postings of one invoice with two descriptions are two rows of one number with split sums;
// the totals stay the invoice's.
TEST_P(BelgeListeleriTest, InvoiceWithTwoDescriptionsIsTwoRows) {
    belge("Satış Faturası", "100", ucKalem);
    calistir(sirket(),
             QStringLiteral("UPDATE Cari_H SET Aciklama = 'KDV' WHERE Kayit_No IN "
                            "(SELECT Kayit_No FROM Kayit WHERE islem_Kod = ?)"),
             {IslemKodu::Satis_Kdv});
    const auto satirlar = liste(F::Fatura);
    EXPECT_EQ(sutun(F::Fatura, satirlar, FS::EvrakNo), (QStringList{"100", "100"}));
    EXPECT_EQ(sutun(F::Fatura, satirlar, FS::Aciklama), (QStringList{"Mart", "KDV"}));
    EXPECT_EQ(sutun(F::Fatura, satirlar, FS::Ytl), (QStringList{"180,00", "32,40"}));
    EXPECT_NEAR(faturaToplamlari(sirket(), yil()).ytl, 212.40, 1e-9);
}

// One number on an invoice, a dispatch note and an invoice of the other kind: each list shows
// its own documents, each row with its own type.
TEST_P(BelgeListeleriTest, SharedNumberKeepsEachDocumentApart) {
    // The engines refuse a number in use; older data and journal rows still share one.
    belge("Alış Faturası", "500", ucKalem, ParaYtl, "002");
    belge("Satış Faturası", "501", ikiKalem);
    belge("Alış İrsaliyesi", "502", ucKalem, ParaYtl, "002");
    calistir(sirket(), QStringLiteral("UPDATE Kayit SET Evrak_No = '500' WHERE Evrak_No IN "
                                      "('501', '502')"));
    const auto faturalar = liste(F::Fatura);
    ASSERT_EQ(faturalar.size(), 2u);
    EXPECT_EQ(sutun(F::Fatura, faturalar, FS::EvrakTuru),
              (QStringList{"Satış Faturası", "Alış Faturası"}));
    EXPECT_EQ(faturalar[0].evrakKodu, EvrakKodu::Satis_Faturasi);
    EXPECT_EQ(faturalar[1].evrakKodu, EvrakKodu::Alis_Faturasi);
    EXPECT_NEAR(faturaToplamlari(sirket(), yil()).ytl, 141.60 - 212.40, 1e-9);
    const auto kalemler = liste(F::Irsaliye);
    EXPECT_EQ(sutun(F::Irsaliye, kalemler, KS::EvrakTuru),
              (QStringList{"Alış İrsaliyesi", "Alış İrsaliyesi"}));
}

// One number on a sales invoice, a purchase invoice and a dispatch note: a load that names the
// type (a list opening its row) reads that document; without a type the invoice loader keeps
// taking the type of the number's first line.
TEST_P(BelgeListeleriTest, LoadByNumberAndTypeReadsThatDocument) {
    belge("Satış Faturası", "600", ikiKalem);
    belge("Alış Faturası", "601", ucKalem, ParaYtl, "002");
    belge("Alış İrsaliyesi", "602", ikiKalem, ParaYtl, "002");
    calistir(sirket(), QStringLiteral("UPDATE Kayit SET Evrak_No = '600' WHERE Evrak_No IN "
                                      "('601', '602')"));
    struct Durum {
        bool irsaliye;
        const char* istenen;
        const char* tur;  // nullptr: nothing loads
        const char* unvan;
        const char* ilkMiktar;
    };
    const Durum durumlar[] = {
        {false, "", "Satış Faturası", "Çağrı Ltd.", "2"},
        {false, "Satış Faturası", "Satış Faturası", "Çağrı Ltd.", "2"},
        {false, "Alış Faturası", "Alış Faturası", "Işık Ticaret", "3"},
        {false, "Satış İade Faturası", nullptr, "", ""},
        {false, "Alış İrsaliyesi", nullptr, "", ""},
        {true, "", "Alış İrsaliyesi", "Işık Ticaret", "2"},
        {true, "Alış İrsaliyesi", "Alış İrsaliyesi", "Işık Ticaret", "2"},
        {true, "Satış İrsaliyesi", nullptr, "", ""},
        {true, "Alış Faturası", nullptr, "", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.irsaliye ? "irsaliye " : "fatura ") + d.istenen);
        FaturaYuklemeIstegi istek{QStringLiteral("600"), Maskeler{}};
        istek.tur = QString::fromUtf8(d.istenen);
        const auto y = d.irsaliye ? irsaliyeYukle(sirket(), istek) : faturaYukle(sirket(), istek);
        if (d.tur == nullptr) {
            EXPECT_FALSE(y.has_value());
            continue;
        }
        ASSERT_TRUE(y.has_value());
        EXPECT_EQ(y->baslik.tur, QString::fromUtf8(d.tur));
        EXPECT_EQ(y->baslik.unvan, QString::fromUtf8(d.unvan));
        ASSERT_EQ(y->kalemler.size(), 2u);
        EXPECT_EQ(y->kalemler[0].miktar.duzMetin(), QString::fromUtf8(d.ilkMiktar));
    }
}

// A deleted account's invoices leave the list and its totals; a deleted invoice too.
TEST_P(BelgeListeleriTest, DeletedAccountsAndInvoicesAreNotListed) {
    belge("Satış Faturası", "100", ucKalem);
    belge("Alış Faturası", "A1", ucKalem, ParaYtl, "002");
    belge("Satış Faturası", "101", ikiKalem);
    faturaSil(sirket(), QStringLiteral("101"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
              belgeSurumu(sirket(), QStringLiteral("101"), {EvrakKodu::Satis_Faturasi}));
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '002'"));
    EXPECT_EQ(sutun(F::Fatura, liste(F::Fatura), FS::EvrakNo), (QStringList{"100"}));
    EXPECT_NEAR(faturaToplamlari(sirket(), yil()).ytl, 212.40, 1e-9);
}

struct SinirDurumu {
    const char* bas;
    const char* bit;
    QStringList beklenen;
};

// Documents of one number each keep their own options row (VAT included, general discount):
// each loads with its own, and a save of one leaves the others' as they were.
TEST_P(BelgeListeleriTest, EachDocumentOfANumberKeepsItsOwnOptions) {
    const auto kaydet = [&](const QString& tur, const char* no, const char* hesapNo, bool dahil,
                            const char* oran) {
        EvrakModeli m = belgeModeli(tur, QString::fromUtf8(no), ikiKalem);
        m.baslik.hesap = QString::fromUtf8(hesapNo);
        m.secenekler.kdvDahil = dahil;
        m.secenekler.genelIskonto = oran != nullptr;
        m.secenekler.genelIskontoOrani = oran != nullptr ? ondalik(oran) : Ondalik();
        const bool irsaliye = tur.contains(QStringLiteral("İrsaliye"));
        EXPECT_EQ(irsaliye ? irsaliyeKaydet(sirket(), m, QStringLiteral("001"))
                           : faturaKaydet(sirket(), m, QStringLiteral("001")),
                  std::nullopt)
            << no;
    };
    kaydet(SatisFaturasi, "700", "001", true, "5");
    kaydet(AlisFaturasi, "701", "002", false, nullptr);
    kaydet(SatisIrsaliyesi, "702", "001", false, "10");
    // Older data and journal rows share a number.
    for (const char* tablo : {"Kayit", "Fatura"}) {
        calistir(sirket(),
                 QStringLiteral("UPDATE %1 SET Evrak_No = '700' WHERE Evrak_No IN ('701', '702')")
                     .arg(QLatin1String(tablo)));
    }
    struct Durum {
        bool irsaliye;
        const QString& tur;
        bool dahil;
        bool iskonto;
        const char* oran;
    };
    const auto denetle = [&](std::initializer_list<Durum> durumlar) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.tur.toStdString());
            FaturaYuklemeIstegi istek{QStringLiteral("700"), Maskeler{}};
            istek.tur = d.tur;
            const auto y =
                d.irsaliye ? irsaliyeYukle(sirket(), istek) : faturaYukle(sirket(), istek);
            ASSERT_TRUE(y.has_value());
            EXPECT_EQ(y->secenekler.kdvDahil, d.dahil);
            EXPECT_EQ(y->secenekler.genelIskonto, d.iskonto);
            EXPECT_EQ(y->secenekler.genelIskontoOrani, ondalik(d.oran));
        }
    };
    denetle({{false, SatisFaturasi, true, true, "5"},
             {false, AlisFaturasi, false, false, "0"},
             {true, SatisIrsaliyesi, false, true, "10"}});

    // The sales invoice saved again in place with other options.
    FaturaYuklemeIstegi istek{QStringLiteral("700"), Maskeler{}};
    istek.tur = SatisFaturasi;
    auto y = faturaYukle(sirket(), istek);
    ASSERT_TRUE(y.has_value());
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("700"), {});
    m.baslik = y->baslik;
    m.baslik.evrakNo = QStringLiteral("700");
    m.baslik.kayitliNo = QStringLiteral("700");
    m.kalemleriYukle(std::move(y->kalemler));
    m.secenekler = y->secenekler;
    m.secenekler.kdvDahil = false;
    m.secenekler.genelIskontoOrani = ondalik("7");
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    denetle({{false, SatisFaturasi, false, true, "7"},
             {false, AlisFaturasi, false, false, "0"},
             {true, SatisIrsaliyesi, false, true, "10"}});
}

// Number bounds compare text and include both ends; dates include both ends.
TEST_P(BelgeListeleriTest, BoundsAreInclusive) {
    for (const char* no : {"100", "1000", "101", "130", "15", "9"}) {
        belge("Satış Faturası", no, ikiKalem);
    }
    belge("Satış Faturası", "200", ikiKalem, ParaYtl, "001", QDate(2024, 12, 31));
    belge("Satış Faturası", "201", ikiKalem, ParaYtl, "001", QDate(2025, 1, 1));
    const SinirDurumu durumlar[] = {
        {"100", "130", {"100", "1000", "101", "130"}},
        {"101", "", {"101", "130", "15", "9", "200"}},
        {"", "1000", {"100", "1000"}},
        {"130", "130", {"130"}},
        {"2", "1", {}},
    };
    for (const SinirDurumu& d : durumlar) {
        SCOPED_TRACE(std::string(d.bas) + ".." + d.bit);
        ListeFiltresi f = yil();
        f.noBas = QString::fromUtf8(d.bas);
        f.noBit = QString::fromUtf8(d.bit);
        EXPECT_EQ(sutun(F::Fatura, liste(F::Fatura, f), FS::EvrakNo), d.beklenen);
    }
    ListeFiltresi f = yil();
    f.bas = QDate(2024, 12, 31);
    f.bit = QDate(2025, 1, 1);
    EXPECT_EQ(sutun(F::Fatura, liste(F::Fatura, f), FS::EvrakNo), (QStringList{"200", "201"}));
    f.bas = QDate(2025, 1, 2);
    EXPECT_TRUE(liste(F::Fatura, f).empty());
    EXPECT_NEAR(faturaToplamlari(sirket(), f).ytl, 0, 1e-9);
}

// Pages follow one another without losing or repeating an invoice, also where one invoice has
// two rows.
TEST_P(BelgeListeleriTest, PagesCoverTheListOnce) {
    for (const char* no : {"100", "101", "102", "103", "104"}) {
        belge("Satış Faturası", no, ikiKalem);
    }
    calistir(sirket(),
             QStringLiteral("UPDATE Cari_H SET Aciklama = 'KDV' WHERE Kayit_No IN "
                            "(SELECT Kayit_No FROM Kayit WHERE islem_Kod = ? AND "
                            "Evrak_No = '102')"),
             {IslemKodu::Satis_Kdv});
    QStringList okunan;
    QVariantList sonrasi;
    int sayfalar = 0;
    for (;;) {
        const ListeSayfasi s = listeSayfasi(sirket(), F::Fatura, yil(), sonrasi, 2);
        okunan += sutun(F::Fatura, s.satirlar, FS::EvrakNo);
        ++sayfalar;
        if (s.son) {
            break;
        }
        sonrasi = s.sonAnahtar;
    }
    EXPECT_EQ(okunan, (QStringList{"100", "101", "102", "102", "103", "104"}));
    EXPECT_EQ(sayfalar, 3);
}

struct FiltreDurumu {
    const char* hesap;
    const char* stokKodu;
    const char* stokAdi;
    QStringList numaralar;
};

// Dispatch lines: purchases "+" with the supplier and the quantity that came in, sales "-"
// with the customer; filters compare Turkish letters case-blind and take "%" and "_" as they
// are; a line that conversion took over into an invoice is gone.
TEST_P(BelgeListeleriTest, DispatchLinesInAndOutWithFilters) {
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Stok_Adi = 'İnce_Lamba %5' WHERE "
                                      "SID2 = '0001'"));
    belge("Alış İrsaliyesi", "I1", {{"0001", "5", "Adet", "40", "200"}}, ParaYtl, "002",
          QDate(2024, 2, 1));
    belge("Satış İrsaliyesi", "I2",
          {{"0001", "2", "Adet", "50", "100"}, {"0002", "1", "Adet", "30", "30"}});
    const auto satirlar = liste(F::Irsaliye);
    const F t = F::Irsaliye;
    EXPECT_EQ(sutun(t, satirlar, KS::EvrakNo), (QStringList{"I1", "I2", "I2"}));
    EXPECT_EQ(sutun(t, satirlar, KS::BA), (QStringList{"+", "-", "-"}));
    EXPECT_EQ(sutun(t, satirlar, KS::HesapAdi),
              (QStringList{"Işık Ticaret", "Çağrı Ltd.", "Çağrı Ltd."}));
    EXPECT_EQ(sutun(t, satirlar, KS::Miktar), (QStringList{"5", "2", "1"}));
    EXPECT_EQ(sutun(t, satirlar, KS::Fiyat), (QStringList{"40,00", "50,00", "30,00"}));
    EXPECT_EQ(sutun(t, satirlar, KS::StokKodu), (QStringList{"A1", "A1", "S2"}));
    EXPECT_EQ(sutun(t, satirlar, KS::Kdv), (QStringList{"18", "18", "18"}));

    const FiltreDurumu durumlar[] = {
        {"IŞIK", "", "", {"I1"}},       {"ışık tic", "", "", {"I1"}},
        {"ğrı", "", "", {"I2", "I2"}},  {"%", "", "", {}},
        {"", "a", "", {"I1", "I2"}},    {"", "1", "", {}},
        {"", "", "İNCE", {"I1", "I2"}}, {"", "", "e_l", {"I1", "I2"}},
        {"", "", "%5", {"I1", "I2"}},   {"", "", "e%l", {}},
        {"", "", "_", {"I1", "I2"}},    {"", "", "x_", {}},
    };
    for (const FiltreDurumu& d : durumlar) {
        SCOPED_TRACE(std::string(d.hesap) + "|" + d.stokKodu + "|" + d.stokAdi);
        ListeFiltresi f = yil();
        f.hesapAdi = QString::fromUtf8(d.hesap);
        f.stokKodu = QString::fromUtf8(d.stokKodu);
        f.stokAdi = QString::fromUtf8(d.stokAdi);
        EXPECT_EQ(sutun(t, liste(t, f), KS::EvrakNo), d.numaralar);
    }
    ListeFiltresi f = yil();
    f.tur = QStringLiteral("alış irsaliyesi");
    EXPECT_EQ(sutun(t, liste(t, f), KS::EvrakNo), (QStringList{"I1"}));

    // Conversion re-codes the note's lines as invoice lines: they leave the list.
    calistir(sirket(), QStringLiteral("UPDATE Kayit SET islem_Kod = ? WHERE Evrak_No = 'I2'"),
             {IslemKodu::Satis_Kalemi});
    EXPECT_EQ(sutun(t, liste(t), KS::EvrakNo), (QStringList{"I1"}));
}

// Order lines are listed while no conversion took them over (Ftr 0), purchases "+" and sales
// "-", in date and posting order.
TEST_P(BelgeListeleriTest, OpenOrderLinesOnlyWhileNotTakenOver) {
    siparis(EvrakKodu::Alis_Siparisi, QStringLiteral("S1"), QStringLiteral("0001"), 10, 40);
    siparis(EvrakKodu::Satis_Siparisi, QStringLiteral("S2"), QStringLiteral("0001"), 4, 55);
    siparis(EvrakKodu::Satis_Siparisi, QStringLiteral("S2"), QStringLiteral("0002"), 1, 30);
    const F t = F::Siparis;
    auto satirlar = liste(t);
    EXPECT_EQ(sutun(t, satirlar, KS::EvrakNo), (QStringList{"S1", "S2", "S2"}));
    EXPECT_EQ(sutun(t, satirlar, KS::BA), (QStringList{"+", "-", "-"}));
    EXPECT_EQ(sutun(t, satirlar, KS::Miktar), (QStringList{"10", "4", "1"}));
    EXPECT_EQ(sutun(t, satirlar, KS::HesapAdi),
              (QStringList{"Işık Ticaret", "Çağrı Ltd.", "Çağrı Ltd."}));
    EXPECT_EQ(sutun(t, satirlar, KS::EvrakTuru),
              (QStringList{"Alış Siparişi", "Satış Siparişi", "Satış Siparişi"}));
    EXPECT_EQ(satirlar[1].evrakKodu, EvrakKodu::Satis_Siparisi);

    calistir(sirket(),
             QStringLiteral("UPDATE Cari_Sip SET Ftr = 1 WHERE Kayit_No IN (SELECT k.Kayit_No "
                            "FROM Kayit k JOIN Stok_Sip s ON s.Kayit_No = k.Kayit_No WHERE "
                            "k.Evrak_No = 'S2' AND s.Stok_Kodu = '0001')"));
    satirlar = liste(t);
    EXPECT_EQ(sutun(t, satirlar, KS::StokKodu), (QStringList{"A1", "S2"}));
    ListeFiltresi f = yil();
    f.noBas = f.noBit = QStringLiteral("S2");
    EXPECT_EQ(sutun(t, liste(t, f), KS::StokAdi), (QStringList{"Montaj"}));
}

// A line typed in its card's second unit is listed in that unit, as its document shows it, in
// the dispatch-note and the order lists alike: 24 Koli of Lamba (12 Koli make one Adet) at 5,00
// is 120,00, not 2 Adet beside 5,00; 2 Adet at 50,00 stays as it is. The export writes what the
// grid shows.
TEST_P(BelgeListeleriTest, ALineIsListedInTheUnitItWasTypedIn) {
    const std::vector<Kalem> kalemler{{"0001", "24", "Koli", "5", "120"},
                                      {"0001", "2", "Adet", "50", "100"}};
    belge("Satış İrsaliyesi", "I1", kalemler);
    EvrakModeli siparis = belgeModeli(SatisSiparisi, QStringLiteral("S1"), kalemler);
    siparis.baslik.hesap = QStringLiteral("001");
    siparis.baslik.unvan = QStringLiteral("Çağrı Ltd.");
    siparis.baslik.tarih = QDate(2024, 3, 1);
    ASSERT_EQ(siparisKaydet(sirket(), siparis, QStringLiteral("001")), std::nullopt);
    for (const F t : {F::Irsaliye, F::Siparis}) {
        SCOPED_TRACE(t == F::Irsaliye ? "dispatch notes" : "orders");
        const auto satirlar = liste(t);
        EXPECT_EQ(sutun(t, satirlar, KS::Miktar), (QStringList{"24", "2"}));
        EXPECT_EQ(sutun(t, satirlar, KS::Birim), (QStringList{"Koli", "Adet"}));
        EXPECT_EQ(sutun(t, satirlar, KS::Fiyat), (QStringList{"5,00", "50,00"}));
        const Hucreler h = listeHucreleri(t, yil(), satirlar);
        QStringList sayfa;
        for (const auto& [adres, deger] : h) {
            // The quantity and unit columns of the sheet.
            if (adres.startsWith(QLatin1Char('H')) || adres.startsWith(QLatin1Char('I'))) {
                sayfa << adres + QLatin1Char('=') + deger.toString();
            }
        }
        EXPECT_EQ(sayfa, (QStringList{"H7=24", "I7=Koli", "H8=2", "I8=Adet"}));
    }
}

// Sales and purchases by stock for one account, chosen by its key: out rows negative, in rows
// positive, the average price the amount over the quantity, rows equal in every column kept,
// the type filter by caption; another card of the same title counts apart.
TEST_P(BelgeListeleriTest, SalesByStockForOneAccount) {
    hesap(QStringLiteral("003"), QStringLiteral("Çağrı Ltd."));
    belge("Satış Faturası", "100", {{"0001", "3", "Adet", "50", "150"}});
    belge("Satış İrsaliyesi", "I1", {{"0001", "3", "Adet", "50", "150"}});
    belge("Alış Faturası", "A1",
          {{"0001", "4", "Adet", "40", "160"}, {"0002", "2", "Adet", "30", "60"}});
    belge("Satış Faturası", "101", {{"0001", "9", "Adet", "10", "90"}}, ParaYtl, "003");

    SatisFiltresi f{{120, QStringLiteral("01"), QStringLiteral("001")},
                    QDate(2024, 1, 1),
                    QDate(2024, 12, 31),
                    {}};
    std::vector<SatisSatiri> satirlar = satisListesi(sirket(), f);
    QStringList gorulen;
    for (const SatisSatiri& r : satirlar) {
        gorulen << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r.stokKodu)
                       .arg(r.miktar)
                       .arg(r.birim)
                       .arg(r.birimFiyat.value_or(-1))
                       .arg(r.tutar.value_or(-1));
    }
    EXPECT_EQ(gorulen, (QStringList{"A1 -3 Adet 50 150", "A1 -3 Adet 50 150", "A1 4 Adet 40 160",
                                    "S2 2 Adet 30 60"}));
    EXPECT_DOUBLE_EQ(satisGenelToplami(satirlar), 520);

    f.tur = QStringLiteral("satış irsaliyesi");
    satirlar = satisListesi(sirket(), f);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].miktar, -3);
    f.tur = QStringLiteral("Yok");
    EXPECT_TRUE(satisListesi(sirket(), f).empty());

    f = {{120, QStringLiteral("01"), QStringLiteral("003")},
         QDate(2024, 1, 1),
         QDate(2024, 12, 31),
         {}};
    satirlar = satisListesi(sirket(), f);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].miktar, -9);

    // The export: the title searched, the dates and every row.
    const Hucreler h = satisHucreleri(QStringLiteral("Çağrı Ltd."), f, satirlar);
    QMap<QString, QVariant> m;
    for (const auto& [adres, deger] : h) {
        m[adres] = deger;
    }
    EXPECT_EQ(m.value("B4").toString(), "Çağrı Ltd.");
    EXPECT_EQ(m.value("F4").toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(m.value("A8").toString(), "A1");
    EXPECT_EQ(m.value("C8").toDouble(), -9);
    EXPECT_EQ(m.value("F8").toDouble(), 90);
}

// A list's export puts its dates, document numbers and titles into the columns its template
// holds wide enough for the widest of them: a proposed 14-character number, a 40-character title.
TEST_P(BelgeListeleriTest, ExportWritesIntoTheColumnsItsTemplateIsMeasuredFor) {
    const QString unvan = QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat");
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = ? WHERE MID1 = '001'"),
             {unvan});
    const QDate gun(2026, 12, 31);
    belge("Satış Faturası", "FTR20260012345", ikiKalem, ParaYtl, "001", gun);
    belge("Satış İrsaliyesi", "IRS20260012345", ikiKalem, ParaYtl, "001", gun);
    siparis(EvrakKodu::Satis_Siparisi, QStringLiteral("SIP20260012345"), QStringLiteral("0001"), 1,
            10, gun);
    ListeFiltresi f;
    f.bas = gun;
    f.bit = gun;
    const std::pair<F, const char*> listeler[] = {
        {F::Fatura, "FtrList.xlsx"}, {F::Irsaliye, "IrsList.xlsx"}, {F::Siparis, "SipList.xlsx"}};
    for (const auto& [t, sablon] : listeler) {
        SCOPED_TRACE(sablon);
        const auto satirlar = liste(t, f);
        ASSERT_EQ(satirlar.size(), t == F::Irsaliye ? 2U : 1U);
        EXPECT_EQ(sutun(t, satirlar, t == F::Fatura ? FS::HesapAdi : KS::HesapAdi)[0], unvan);
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + QLatin1String(sablon));
        ASSERT_TRUE(kitap);
        EXPECT_EQ(isaretsizYazimlar(*kitap, listeHucreleri(t, f, satirlar))
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  "");
    }
}

ONM_MOTORLAR(BelgeListeleriTest);

// The invoice totals against the postings themselves, after random saves, re-saves that
// change currency, date, account and lines, deletes, direct ledger edits and a rolled-back
// edit: for every filter, under each amount column, the totals equal the signed sum of the rows the
// list reads from the postings; without filters also one plain statement over the postings.
class FaturaToplamlariTest : public ListeTesti {
  protected:
    void SetUp() override {
        ListeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // A second customer with the first one's title, a second supplier.
        hesap(QStringLiteral("003"), QStringLiteral("Çağrı Ltd."));
        hesap(QStringLiteral("004"), QStringLiteral("Kuzey Ltd."));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Ana_Hs = 320 WHERE MID1 = '004'"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = UNVAN"));
    }

    // The totals without filters as one plain statement over the postings.
    DovizToplamlari duzToplam(QDate bas, QDate bit) const {
        const auto toplam = [](const char* sutun) {
            return QStringLiteral(
                       "SUM((CASE WHEN k.Evrak_Kodu IN (1, 4) THEN 1 ELSE -1 END) * c.%1)")
                .arg(QString::fromLatin1(sutun));
        };
        Sorgu s(sirket(),
                QStringLiteral("SELECT ") + toplam("Tutar_Ytl") + QStringLiteral(", ") +
                    toplam("Tutar_Dvz1") + QStringLiteral(", ") + toplam("Tutar_Dvz2") +
                    QStringLiteral(
                        " FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No JOIN Hesaplar h "
                        "ON h.Sil = 0 AND h.Grupkod = CASE WHEN k.Evrak_Kodu IN (2, 3) THEN "
                        "k.A_Gr ELSE k.B_Gr END AND h.MID1 = CASE WHEN k.Evrak_Kodu IN (2, 3) "
                        "THEN k.A_MID ELSE k.B_MID END WHERE k.Sil = 0 AND k.Evrak_Kodu IN (1, "
                        "2, 3, 4) AND k.Evrak_No <> '' AND (CASE WHEN k.Evrak_Kodu IN (2, 3) "
                        "THEN k.A_Hs ELSE k.B_Hs END) IN (120, 320) AND k.Tarih BETWEEN ? AND ?"),
                {bas, bit});
        s.calistir();
        s.sonraki();
        return {s.deger(0).toDouble(), s.deger(1).toDouble(), s.deger(2).toDouble()};
    }

    void karsilastir(const ListeFiltresi& f, const DovizToplamlari& beklenen) const {
        const DovizToplamlari t = faturaToplamlari(sirket(), f);
        EXPECT_NEAR(t.ytl, beklenen.ytl, 1e-6);
        EXPECT_NEAR(t.usd, beklenen.usd, 1e-6);
        EXPECT_NEAR(t.euro, beklenen.euro, 1e-6);
    }

    // Every filter of the table against the rows the list reads.
    void hepsiniKarsilastir() const {
        struct Durum {
            const char* ad;
            std::function<void(ListeFiltresi&)> ayarla;
        };
        const Durum durumlar[] = {
            {"year", [](ListeFiltresi&) {}},
            {"two years", [](ListeFiltresi& f) { f.bit = QDate(2025, 12, 31); }},
            {"spring",
             [](ListeFiltresi& f) {
                 f.bas = QDate(2024, 3, 1);
                 f.bit = QDate(2024, 5, 31);
             }},
            {"customer 001",
             [](ListeFiltresi& f) {
                 f.hesap = HesapAnahtari{120, QStringLiteral("01"), QStringLiteral("001")};
             }},
            {"supplier 004 on 320",
             [](ListeFiltresi& f) {
                 f.hesap = HesapAnahtari{320, QStringLiteral("01"), QStringLiteral("004")};
             }},
            {"title of two cards", [](ListeFiltresi& f) { f.hesapAdi = "  ÇAĞRI LTD. "; }},
            {"type", [](ListeFiltresi& f) { f.tur = AlisFaturasi; }},
            {"numbers",
             [](ListeFiltresi& f) {
                 f.noBas = "1010";
                 f.noBit = "1025";
             }},
            {"all at once",
             [](ListeFiltresi& f) {
                 f.bit = QDate(2025, 12, 31);
                 f.hesapAdi = QStringLiteral("Çağrı Ltd.");
                 f.tur = SatisIadeFaturasi;
                 f.noBas = QStringLiteral("1005");
             }},
        };
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.ad);
            ListeFiltresi f = yil();
            d.ayarla(f);
            karsilastir(f, satirToplami(liste(F::Fatura, f)));
        }
        karsilastir(yil(), duzToplam(yil().bas, yil().bit));
    }
};

TEST_P(FaturaToplamlariTest, TotalsEqualThePostingsAfterRandomSavesAndDeletes) {
    const QString turler[] = {SatisFaturasi, AlisFaturasi, SatisIadeFaturasi, AlisIadeFaturasi};
    const QString paralar[] = {ParaYtl, ParaUsd, ParaEuro};
    const std::vector<Kalem> kalemler[] = {ikiKalem, ucKalem, {{"0002", "3", "Adet", "7", "21"}}};
    // The document type of a type text: the four in the order of their codes.
    const auto kodu = [&](const QString& tur) {
        return static_cast<int>(std::find(std::begin(turler), std::end(turler), tur) -
                                std::begin(turler)) +
               1;
    };
    std::mt19937 rastgele(37);
    const auto zar = [&](int n) { return static_cast<int>(rastgele() % static_cast<unsigned>(n)); };
    std::map<QString, EvrakModeli> belgeler;
    const auto hesapSec = [&](EvrakModeli& m) {
        // Sales and sales returns to a customer, purchases and purchase returns from a supplier.
        const bool alis = m.baslik.tur == AlisFaturasi || m.baslik.tur == AlisIadeFaturasi;
        const int i = zar(2);
        m.baslik.anaHesap = alis ? QStringLiteral("320") : QStringLiteral("120");
        m.baslik.hesap = alis ? (i ? QStringLiteral("002") : QStringLiteral("004"))
                              : (i ? QStringLiteral("001") : QStringLiteral("003"));
        m.baslik.unvan = alis ? (i ? QStringLiteral("Işık Ticaret") : QStringLiteral("Kuzey Ltd."))
                              : QStringLiteral("Çağrı Ltd.");
        m.baslik.paraBirimi = paralar[zar(3)];
        m.baslik.tarih = QDate(2024 + zar(2), 1 + zar(12), 1 + zar(28));
    };
    for (int adim = 0; adim < 48; ++adim) {
        SCOPED_TRACE(adim);
        const int secim = belgeler.empty() ? 0 : zar(8);
        if (secim <= 2) {
            const QString no = QString::number(1000 + adim);
            EvrakModeli m = belgeModeli(turler[zar(4)], no, kalemler[zar(3)]);
            hesapSec(m);
            ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
            belgeler.emplace(no, std::move(m));
            continue;
        }
        auto it = std::next(belgeler.begin(), zar(static_cast<int>(belgeler.size())));
        EvrakModeli& m = it->second;
        if (secim <= 5) {
            // Re-saved with another account, currency and date, a line changed or removed.
            hesapSec(m);
            if (m.kalemSayisi() > 1 && zar(2) == 0) {
                m.kalemSil(0);
            } else {
                EvrakKalemi k = m.kalem(0);
                k.tutar = ondalik("77,70");
                m.kalemDegistir(0, k, false);
            }
            ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
        } else if (secim == 6) {
            const int kod = kodu(m.baslik.tur);
            ASSERT_GT(faturaSil(sirket(), it->first, kod, QStringLiteral("001"),
                                belgeSurumu(sirket(), it->first, {kod})),
                      0);
            belgeler.erase(it);
        } else {
            // Direct ledger edits as other writers make them: a posting voided, an amount
            // changed, an amount row removed, the number changed.
            const QVariant kayit = m.kalem(0).kayitNo.toLongLong();
            switch (zar(4)) {
                case 0:
                    calistir(sirket(),
                             QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"),
                             {kayit});
                    break;
                case 1:
                    calistir(sirket(),
                             QStringLiteral("UPDATE Cari_H SET Tutar_Ytl = Tutar_Ytl + 1.25, "
                                            "Tutar_Dvz1 = Tutar_Dvz1 + 1, Tutar_Dvz2 = "
                                            "Tutar_Dvz2 + 0.5 WHERE Kayit_No = ?"),
                             {kayit});
                    break;
                case 2:
                    calistir(sirket(), QStringLiteral("DELETE FROM Cari_H WHERE Kayit_No = ?"),
                             {kayit});
                    break;
                default:
                    calistir(sirket(),
                             QStringLiteral("UPDATE Kayit SET Evrak_No = '9' || Evrak_No WHERE "
                                            "Evrak_No = ? AND Evrak_Kodu = ?"),
                             {it->first, kodu(m.baslik.tur)});
                    break;
            }
            belgeler.erase(it);
        }
    }
    ASSERT_NO_FATAL_FAILURE(hepsiniKarsilastir());

    // An edit rolled back leaves the totals as they were.
    const DovizToplamlari once = faturaToplamlari(sirket(), yil());
    {
        Islem islem(sirket());
        calistir(sirket(), QStringLiteral("UPDATE Cari_H SET Tutar_Ytl = Tutar_Ytl * 3, "
                                          "Tutar_Dvz1 = Tutar_Dvz1 * 3, Tutar_Dvz2 = 7"));
        calistir(sirket(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No % 3 = 0"));
    }
    karsilastir(yil(), once);

    // A deleted card leaves the totals with its invoices.
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '003'"));
    ASSERT_NO_FATAL_FAILURE(hepsiniKarsilastir());
    // No summary row outlives its postings.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura_Ozet WHERE Adet <= 0")), 0);
}

// Invoices saved in a bulk section reach the summary when the section ends, though the server
// adds them once per row then: one saved and deleted inside it leaves no row behind, a section
// rolled back leaves the totals as they were, and a later save moves them as ever.
TEST_P(FaturaToplamlariTest, TopluBolumdekiFaturalarBolumSonundaEklenir) {
    {
        Islem islem(sirket());
        TopluYazim toplu(sirket());
        belge("Satış Faturası", "100", ucKalem);
        belge("Alış Faturası", "A77", ucKalem, ParaUsd, "002");
        belge("Satış Faturası", "101", ikiKalem);
        ASSERT_GT(
            faturaSil(sirket(), QStringLiteral("101"), EvrakKodu::Satis_Faturasi,
                      QStringLiteral("001"),
                      belgeSurumu(sirket(), QStringLiteral("101"), {EvrakKodu::Satis_Faturasi})),
            0);
        toplu.bitir();
        // Read inside the section's own transaction: the USD purchase's 212,40 YTL takes the
        // sale's 212,40 off the YTL total.
        karsilastir(yil(), {0, -169.92, 0});
        islem.onayla();
    }
    karsilastir(yil(), {0, -169.92, 0});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura_Ozet WHERE Adet <= 0")), 0);
    {
        Islem islem(sirket());
        TopluYazim toplu(sirket());
        belge("Satış Faturası", "102", ikiKalem);
        toplu.bitir();
    }
    karsilastir(yil(), {0, -169.92, 0});
    belge("Satış Faturası", "103", ikiKalem);
    karsilastir(yil(), {141.60, -169.92, 0});
    ASSERT_NO_FATAL_FAILURE(hepsiniKarsilastir());
}

// A company database kept without the summary gets it from its postings when the steps run.
// YTL total: 212,40 - 212,40 (the USD purchase) - 141,60 (the EURO return).
TEST_P(FaturaToplamlariTest, SummaryStartsFromTheLedgerWhenTheStepRuns) {
    belge("Satış Faturası", "100", ucKalem);
    belge("Alış Faturası", "A77", ucKalem, ParaUsd, "002");
    belge("Satış İade Faturası", "R5", ikiKalem, ParaEuro, "001", QDate(2024, 7, 9));
    const DovizToplamlari once = faturaToplamlari(sirket(), yil());
    ASSERT_NEAR(once.ytl, -141.60, 1e-9);
    ASSERT_NEAR(once.usd, -169.92, 1e-9);
    ASSERT_NEAR(once.euro, -94.40, 1e-9);

    // Undo the step as a program of an earlier version left the database.
    const QStringList geriAl =
        mod() == DepolamaSunucu
            ? QStringList{QStringLiteral("DROP TABLE Fatura_Ozet"),
                          QStringLiteral("DROP FUNCTION fatura_ozet_kayit_tetik() CASCADE"),
                          QStringLiteral("DROP FUNCTION fatura_ozet_cari_h_tetik() CASCADE"),
                          QStringLiteral("DROP FUNCTION fatura_ozet_katki")}
            : QStringList{QStringLiteral("DROP TABLE Fatura_Ozet"),
                          QStringLiteral("DROP TRIGGER Fatura_Ozet_Kayit_Ekle"),
                          QStringLiteral("DROP TRIGGER Fatura_Ozet_Kayit_Sil"),
                          QStringLiteral("DROP TRIGGER Fatura_Ozet_Kayit_Degistir"),
                          QStringLiteral("DROP TRIGGER Fatura_Ozet_Cari_H_Ekle"),
                          QStringLiteral("DROP TRIGGER Fatura_Ozet_Cari_H_Sil"),
                          QStringLiteral("DROP TRIGGER Fatura_Ozet_Cari_H_Degistir")};
    for (const QString& sql : geriAl) {
        calistir(sirket(), sql);
    }
    calistir(sirket(), QStringLiteral("DELETE FROM Sema_Surum WHERE Adim IN (13, 158)"));
    Baglanti::kapat(oturum().SirketBaglanti);

    const DovizToplamlari sonra = faturaToplamlari(sirket(), yil());
    EXPECT_NEAR(sonra.ytl, once.ytl, 1e-9);
    EXPECT_NEAR(sonra.usd, once.usd, 1e-9);
    EXPECT_NEAR(sonra.euro, once.euro, 1e-9);
    // And keeps it from then on.
    faturaSil(sirket(), QStringLiteral("100"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
              belgeSurumu(sirket(), QStringLiteral("100"), {EvrakKodu::Satis_Faturasi}));
    EXPECT_NEAR(faturaToplamlari(sirket(), yil()).ytl, -354.00, 1e-9);
}

ONM_MOTORLAR(FaturaToplamlariTest);

}  // namespace
}  // namespace onm::test
