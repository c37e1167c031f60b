#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <random>

#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/AcilanBelge.h"
#include "documents/AktarilanKart.h"
#include "documents/FaturaOrtami.h"
#include "documents/KayitDokumu.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaYukleme.h"
#include "ortak/AyniAnda.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "trips/SeferIslemleri.h"
#include "trips/SeferVerisi.h"

namespace onm {
namespace {

// The carrier's customer 001 "Nakliye Müşterisi" (a second live card 002 shares the title),
// the sender 003 and receiver 004, the service card 0010 "Nakliye Hizmeti" (no stock account)
// and the goods card 0011 "Lamba"; a vehicle and two goods of each kind of trip.
class Sefer : public test::FaturaTesti {
  protected:
    void SetUp() override {
        FaturaTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Nakliye Müşterisi"));
        hesap(QStringLiteral("002"), QStringLiteral("Nakliye Müşterisi"));
        hesap(QStringLiteral("003"), QStringLiteral("Gönderen AŞ"));
        hesap(QStringLiteral("004"), QStringLiteral("Alıcı Ltd"));
        stok(10, QStringLiteral("H1"), QStringLiteral("Nakliye Hizmeti"), 0, {}, 1, {}, 0);
        stok(11, QStringLiteral("S1"), QStringLiteral("Lamba"), 5);
        stok(12, QStringLiteral("H2"), QStringLiteral("Eski Hizmet"), 0, {}, 1, {}, 0, 1);
        calistir(sirket(), "UPDATE SIRKET SET Ftr_Bas = 1");
        calistir(sirket(),
                 "INSERT INTO Plk_Kod (Plaka_Kod, il, Gumruk) VALUES ('0049', "
                 "'Almanya', 0)");
        for (const char* ek : {"Yd", "Yi"}) {
            const QString e = QString::fromLatin1(ek);
            calistir(sirket(), QStringLiteral("INSERT INTO Arac_Tanim_%1 (Plaka) VALUES "
                                              "('34 ABC 12')")
                                   .arg(e));
            calistir(sirket(), QStringLiteral("INSERT INTO Mal_Tanim_%1 (Mal_Kodu, Mal_Bilgisi) "
                                              "VALUES ('M1', 'Tekstil'), ('M2', 'Makine')")
                                   .arg(e));
        }
    }

    struct Yolculuk {
        QDate tarih{2024, 3, 5};
        double ytl = 100;
        double usd = 0;
        double euro = 0;
        QString hesap = QStringLiteral("001");
        QString mal = QStringLiteral("M1");
        int arac = 1;
        int ftr = 0;
        QString yuk{};  // the place table's first code when empty
        QString seferNo = QStringLiteral("S-7");
    };
    // A trip written as the other program writes it; its Kayit_No.
    qlonglong sefer(SeferTuru tur, const Yolculuk& y) {
        const bool yi = tur == SeferTuru::YurtIci;
        test::SeferKaydi k;
        k.tablo = yi ? "Sefer_H_Yi" : "Sefer_H_Yd";
        k.tarih = y.tarih;
        k.arac = y.arac;
        k.hesap = y.hesap;
        k.yuk = !y.yuk.isEmpty() ? y.yuk : (yi ? QStringLiteral("34") : "0049");
        k.bos = yi ? QStringLiteral("35") : "0052";
        k.mal = y.mal;
        k.ytl = y.ytl;
        k.usd = y.usd;
        k.euro = y.euro;
        k.ftr = y.ftr;
        k.seferNo = y.seferNo;
        return test::seferYaz(sirket(), k);
    }

    std::vector<SeferSatiri> liste(SeferTuru tur, const QString& hesap = QStringLiteral("001")) {
        return seferler(sirket(), tur, {QStringLiteral("01"), hesap}, QDate(2024, 3, 1),
                        QDate(2024, 3, 31), Maskeler());
    }

    // The panel as the user fills it for a YTL invoice 120 of the ticked trips.
    SeferFaturasi fatura(SeferTuru tur, std::vector<SeferSatiri> seferler) {
        SeferFaturasi f;
        f.tur = tur;
        f.evrakNo = QStringLiteral(" 120 ");
        f.hizmetSid = QStringLiteral("0010");
        f.tarih = QDate(2024, 3, 31);
        f.vade = QDate(2024, 4, 30);
        f.aciklama = QStringLiteral("Mart seferleri");
        f.paraBirimi = ParaYtl;
        f.kdvOrani = QStringLiteral("18");
        f.usdKuru = QStringLiteral("2,0000");
        f.euroKuru = QStringLiteral("3,0000");
        f.hesap = {QStringLiteral("01"), QStringLiteral("001")};
        f.seferler = std::move(seferler);
        return f;
    }
    std::optional<QString> kaydet(const SeferFaturasi& f) {
        return seferFaturasiKaydet(sirket(), f, Maskeler(), QStringLiteral("001"));
    }

    // The live postings of a number: kind, sides, amounts, rate, price, VAT and stock row.
    QStringList kayitlar(const QString& no) {
        Sorgu s(sirket(),
                "SELECT k.islem_Kod, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
                "k.Evrak_Kodu, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, "
                "c.Doviz_Kuru, c.B_Fiyat, c.KDV, c.Alis_Kyt_No, c.Aciklama, s.Stok_Kodu, "
                "s.Cikan1, s.Depo_Kodu, s.Lot_No FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                "k.Kayit_No LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? "
                "AND k.Sil = 0 ORDER BY k.Kayit_No",
                {no});
        s.calistir();
        QStringList l;
        const auto n = [&](int i) { return QString::number(s.deger(i).toDouble(), 'g', 12); };
        while (s.sonraki()) {
            QStringList a;
            for (int i = 0; i <= 8; ++i) {
                a << s.deger(i).toString().trimmed();
            }
            for (int i = 9; i <= 15; ++i) {
                a << n(i);
            }
            a << s.deger(16).toString();
            for (int i = 17; i <= 20; ++i) {
                a << (s.deger(i).isNull() ? QStringLiteral("-") : s.deger(i).toString().trimmed());
            }
            l << a.join(QLatin1Char('|'));
        }
        return l;
    }
    QString deger(const QString& sql, const QVariantList& d = {}) {
        Sorgu s(sirket(), sql);
        for (const QVariant& v : d) {
            s.bagla(v);
        }
        s.calistir();
        return s.sonraki() ? s.deger(0).toString().trimmed() : QStringLiteral("<yok>");
    }
    // Ftr, Ftr_No and Ftr_Tarih of a trip.
    QString isaret(SeferTuru tur, qlonglong no) {
        Sorgu s(sirket(),
                QStringLiteral("SELECT Ftr, Ftr_No, Ftr_Tarih FROM %1 WHERE Kayit_No = ?")
                    .arg(tur == SeferTuru::YurtIci ? "Sefer_H_Yi" : "Sefer_H_Yd"),
                {no});
        s.calistir();
        if (!s.sonraki()) {
            return {};
        }
        const QVariant t = s.deger(2);
        return s.deger(0).toString() + "|" + s.deger(1).toString() + "|" +
               (t.isNull() ? QString()
                           : t.toDate().toString(Qt::ISODate).left(10) + t.toString().left(0));
    }
    // The customer's balance in a currency: debits less credits over live postings.
    double bakiye(const char* sutun) {
        return tekDeger(sirket(),
                        QStringLiteral(
                            "SELECT COALESCE(SUM(CASE WHEN k.B_MID = '001' AND k.B_Hs = 120 THEN "
                            "c.%1 ELSE 0 END) - SUM(CASE WHEN k.A_MID = '001' AND k.A_Hs = 120 "
                            "THEN c.%1 ELSE 0 END), 0) FROM Kayit k JOIN Cari_H c ON c.Kayit_No "
                            "= k.Kayit_No WHERE k.Sil = 0")
                            .arg(QLatin1String(sutun)))
            .toDouble();
    }
    static std::vector<SeferSatiri> tikla(std::vector<SeferSatiri> l,
                                          std::initializer_list<int> i) {
        for (int s : i) {
            l.at(static_cast<std::size_t>(s)).secili = true;
        }
        return l;
    }
};

const std::array<SeferTuru, 2> Turler{SeferTuru::YurtDisi, SeferTuru::YurtIci};

// The account's open trips of the range, by its key: both ends of the range, never an invoiced
// trip, one without a vehicle or goods row, one of the other card of the same title or another
// date; the cells as the list shows them.
TEST_P(Sefer, ListeHesabinAcikSeferleriniGosterir) {
    for (const SeferTuru tur : Turler) {
        SCOPED_TRACE(tur == SeferTuru::YurtIci ? "yurt içi" : "yurt dışı");
        const qlonglong son = sefer(tur, {.tarih = QDate(2024, 3, 31), .mal = "M2"});
        const qlonglong ilk = sefer(tur, {.tarih = QDate(2024, 3, 1), .ytl = 1234.5, .usd = 10});
        sefer(tur, {.tarih = QDate(2024, 2, 29)});
        sefer(tur, {.tarih = QDate(2024, 4, 1)});
        sefer(tur, {.ftr = 1});
        sefer(tur, {.arac = 9});
        sefer(tur, {.mal = QStringLiteral("M9")});
        sefer(tur, {.hesap = QStringLiteral("002")});
        const qlonglong yersiz = sefer(tur, {.mal = "M2", .yuk = QStringLiteral("99")});

        const std::vector<SeferSatiri> l = liste(tur);
        ASSERT_EQ(l.size(), 3U);
        EXPECT_EQ(l[0].kayitNo, ilk) << "goods M1 first";
        EXPECT_EQ(l[1].kayitNo, son);
        EXPECT_EQ(l[2].kayitNo, yersiz);
        EXPECT_TRUE(l[2].yukYeri.isEmpty()) << "a place code without a row shows nothing";
        const QStringList h = seferHucreleri(l[0], Maskeler());
        const bool yi = tur == SeferTuru::YurtIci;
        EXPECT_EQ(
            h, (QStringList{"S-7", "01.03.2024", "K9", "34 ABC 12", "Gönderen AŞ", "Alıcı Ltd",
                            yi ? "İstanbul Merkez" : "Almanya Merkez",
                            yi ? "İzmir Liman" : "Türkiye Liman", "Tekstil", "12,5", "Ton", "98,76",
                            "1.234,50", "10,00", "0,00", QString::number(ilk), "YTL", ""}));
        EXPECT_EQ(liste(tur, QStringLiteral("002")).size(), 1U) << "the other card's own trip";
    }
}

// The three totals of the ticked trips in the chosen currency.
TEST(SeferToplami, KdvHaricVeDahil) {
    struct Durum {
        const char* para;
        bool dahil;
        const char* oran;
        std::vector<std::array<double, 3>> seferler;  // ticked trips: YTL, USD, EURO
        const char* beklenen;                         // TOPLAM|KDV|GENEL TOPLAM
    };
    const std::vector<Durum> durumlar{
        {"YTL", false, "18", {{100, 0, 0}}, "100,00|18,00|118,00"},
        {"YTL", true, "18", {{118, 0, 0}}, "100,00|18,00|118,00"},
        {"YTL", true, "18", {{60, 0, 0}, {40, 0, 0}}, "84,75|15,25|100,00"},
        {"YTL", false, "18", {{0.05, 0, 0}}, "0,05|0,01|0,06"},
        {"YTL", false, "0", {{100, 0, 0}}, "100,00|0,00|100,00"},
        {"YTL", true, "0", {{100, 0, 0}}, "100,00|0,00|100,00"},
        {"USD", false, "18", {{1000, 100, 7}, {500, 0, 0}}, "100,00|18,00|118,00"},
        {"EURO", true, "8", {{1000, 100, 54}}, "50,00|4,00|54,00"},
        {"YTL", false, "18", {}, "0,00|0,00|0,00"},
    };
    for (const Durum& d : durumlar) {
        std::vector<SeferSatiri> l;
        for (const auto& t : d.seferler) {
            SeferSatiri s;
            s.ytl = Ondalik::sayidan(t[0]);
            s.usd = Ondalik::sayidan(t[1]);
            s.euro = Ondalik::sayidan(t[2]);
            s.secili = true;
            l.push_back(s);
        }
        SeferSatiri tiksiz;
        tiksiz.ytl = tiksiz.usd = tiksiz.euro = Ondalik(1000);
        l.push_back(tiksiz);
        const SeferToplami t =
            seferToplami(l, QString::fromLatin1(d.para), *kdvOraniOku(QString::fromLatin1(d.oran)),
                         d.dahil, Maskeler());
        const QString m = QStringLiteral("##,###0.00");
        EXPECT_EQ(t.toplam.bicimle(m) + "|" + t.kdv.bicimle(m) + "|" + t.genel.bicimle(m),
                  QString::fromLatin1(d.beklenen))
            << d.para << " " << d.dahil << " " << d.oran;
    }
    EXPECT_FALSE(kdvOraniOku(QStringLiteral("x")));
    EXPECT_FALSE(kdvOraniOku(QString()));
    EXPECT_EQ(kdvOraniOku(QStringLiteral("018"))->duzMetin(), "18");
    EXPECT_EQ(kdvOraniOku(QStringLiteral("18,50"))->duzMetin(), "18,5");
}

// A YTL invoice: options row, the service line and the VAT record as an ordinary sales
// invoice, the counters past the number, only the ticked trips marked; the customer's balance
// rises by GENEL TOPLAM.
TEST_P(Sefer, YtlFaturaSiradanSatisFaturasidir) {
    for (const SeferTuru tur : Turler) {
        SCOPED_TRACE(tur == SeferTuru::YurtIci ? "yurt içi" : "yurt dışı");
        const qlonglong a = sefer(tur, {.ytl = 60});
        const qlonglong b = sefer(tur, {.ytl = 25});
        const qlonglong c = sefer(tur, {.ytl = 15});
        const double once = bakiye("Tutar_Ytl");
        SeferFaturasi f = fatura(tur, tikla(liste(tur), {0, 2}));
        const QString no = tur == SeferTuru::YurtIci ? "121" : "120";
        f.evrakNo = " " + no + " ";
        ASSERT_EQ(kaydet(f), std::nullopt);

        EXPECT_EQ(kayitlar(no), (QStringList{"2|120|01|001|0|01|0010|1|YTL|75|0|0|0|75|18|0|Mart "
                                             "seferleri|0010|1|01|0",
                                             "3|120|01|001|391|01|001|1|YTL|13.5|0|0|0|0|18|0|Mart "
                                             "seferleri|-|-|-|-"}));
        EXPECT_EQ(deger("SELECT Kdv_Dahil FROM Fatura WHERE Evrak_No = ?", {no}), "0");
        EXPECT_DOUBLE_EQ(bakiye("Tutar_Ytl") - once, 88.5);
        EXPECT_EQ(isaret(tur, a), "1|" + no + "|2024-03-31");
        EXPECT_EQ(isaret(tur, b), "0||") << "an unticked trip stays as it was";
        EXPECT_EQ(isaret(tur, c), "1|" + no + "|2024-03-31");
        EXPECT_EQ(liste(tur).size(), 1U);
    }
    EXPECT_EQ(deger("SELECT Ftr_Bas FROM SIRKET"), "122");
    EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'"), "122");
}

// Foreign currency at the panel's rate, VAT included, and the counters: "0042" gives 43, a
// higher value stays.
TEST_P(Sefer, DovizKurVeSayaclar) {
    const SeferTuru tur = SeferTuru::YurtDisi;
    sefer(tur, {.ytl = 999, .usd = 100});
    SeferFaturasi f = fatura(tur, tikla(liste(tur), {0}));
    f.paraBirimi = ParaUsd;
    f.evrakNo = QStringLiteral("0042");
    ASSERT_EQ(kaydet(f), std::nullopt);
    EXPECT_EQ(kayitlar("0042"),
              (QStringList{"2|120|01|001|0|01|0010|1|USD|200|100|0|2|200|18|0|Mart "
                           "seferleri|0010|1|01|0",
                           "3|120|01|001|391|01|001|1|USD|36|18|0|2|0|18|0|Mart "
                           "seferleri|-|-|-|-"}));
    EXPECT_DOUBLE_EQ(bakiye("Tutar_Dvz1"), 118);
    EXPECT_EQ(deger("SELECT Ftr_Bas FROM SIRKET"), "43");
    EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'"), "43");

    calistir(sirket(), "UPDATE SIRKET SET Ftr_Bas = 500");
    calistir(sirket(), "UPDATE Evr SET Evr_No = 50 WHERE On_Taki = 'F'");
    sefer(tur, {.euro = 100});
    f = fatura(tur, tikla(liste(tur), {0}));
    f.paraBirimi = ParaEuro;
    f.kdvDahil = true;
    f.evrakNo = QStringLiteral("44");
    ASSERT_EQ(kaydet(f), std::nullopt);
    // 100 EURO at 3 is 300,00 YTL with VAT in it: 300 × 18 / 118 = 45,7627 -> 45,76, the net
    // 254,24 (its price 300 / 1,18 = 254,2373 -> 254,24); 254,24 / 3 = 84,7467 -> 84,75 EURO,
    // 45,76 / 3 = 15,2533 -> 15,25 EURO.
    EXPECT_EQ(kayitlar("44"),
              (QStringList{"2|120|01|001|0|01|0010|1|EURO|254.24|0|84.75|3|254.24|18|0|Mart "
                           "seferleri|0010|1|01|0",
                           "3|120|01|001|391|01|001|1|EURO|45.76|0|15.25|3|0|18|0|Mart "
                           "seferleri|-|-|-|-"}));
    EXPECT_EQ(deger("SELECT Kdv_Dahil FROM Fatura WHERE Evrak_No = '44'"), "1");
    EXPECT_DOUBLE_EQ(bakiye("Tutar_Dvz2"), 100);
    EXPECT_EQ(deger("SELECT Ftr_Bas FROM SIRKET"), "500");
    EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'"), "50");
}

// Every refusal writes nothing: no options row, no posting, no counter, no trip mark.
TEST_P(Sefer, RetlerHicbirSeyYazmaz) {
    const SeferTuru tur = SeferTuru::YurtIci;
    sefer(tur, {});
    const qlonglong ikinci = sefer(tur, {});
    hareket(QStringLiteral("0011"), QDate(2024, 3, 2), 5, 14, 0, 1, 10, 0, 0, QStringLiteral("77"));
    // A service card an import stored without a unit.
    test::aktarilanKart(13, QStringLiteral("H9"), QStringLiteral("Birimsiz Hizmet"), QString(), 0);
    struct Durum {
        const char* ad;
        std::function<void(SeferFaturasi&)> degistir;
        QString mesaj;
    };
    const std::vector<Durum> durumlar{
        {"numara yok", [](SeferFaturasi& f) { f.evrakNo = "  "; }, SeferMesaji::NumaraYok},
        {"numara sayı değil", [](SeferFaturasi& f) { f.evrakNo = "F12"; },
         SeferMesaji::NumaraSayiDegil},
        {"numara bir irsaliyenin", [](SeferFaturasi& f) { f.evrakNo = "77"; },
         SeferMesaji::NumaraKullanimda},
        {"tik yok",
         [](SeferFaturasi& f) {
             for (SeferSatiri& s : f.seferler) {
                 s.secili = false;
             }
         },
         SeferMesaji::SeferYok},
        {"içerik boş", [](SeferFaturasi& f) { f.hizmetSid.clear(); }, SeferMesaji::HizmetDegil},
        {"stok kartı", [](SeferFaturasi& f) { f.hizmetSid = "0011"; }, SeferMesaji::HizmetDegil},
        {"silinmiş hizmet", [](SeferFaturasi& f) { f.hizmetSid = "0012"; },
         SeferMesaji::HizmetDegil},
        {"birimsiz hizmet", [](SeferFaturasi& f) { f.hizmetSid = "0013"; },
         "Stok Kartında Birim Tanımlı Değil. Lütfen Stok Kartına Birim Giriniz : H9"},
        {"para birimi", [](SeferFaturasi& f) { f.paraBirimi = "TL"; }, SeferMesaji::GecersizPara},
        {"kur yok",
         [](SeferFaturasi& f) {
             f.paraBirimi = ParaUsd;
             f.usdKuru.clear();
         },
         SeferMesaji::KurYok},
        {"KDV sayı değil", [](SeferFaturasi& f) { f.kdvOrani = "on"; }, SeferMesaji::GecersizDeger},
        {"hesap yok", [](SeferFaturasi& f) { f.hesap.hesap.clear(); }, SeferMesaji::HesapSeciniz},
        {"tarih yok", [](SeferFaturasi& f) { f.tarih = QDate(); }, SeferMesaji::TarihHatali},
    };
    const auto sayim = [this] {
        return deger("SELECT COUNT(*) FROM Kayit") + "/" + deger("SELECT COUNT(*) FROM Fatura") +
               "/" + deger("SELECT SUM(Ftr) FROM Sefer_H_Yi") + "/" +
               deger("SELECT Ftr_Bas FROM SIRKET") + "/" +
               deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'");
    };
    const QString once = sayim();
    for (const Durum& d : durumlar) {
        SeferFaturasi f = fatura(tur, tikla(liste(tur), {0, 1}));
        d.degistir(f);
        EXPECT_EQ(kaydet(f), d.mesaj) << d.ad;
        EXPECT_EQ(sayim(), once) << d.ad;
    }

    // Another user invoiced the second trip meanwhile: the whole save is refused.
    SeferFaturasi f = fatura(tur, tikla(liste(tur), {0, 1}));
    calistir(sirket(), "UPDATE Sefer_H_Yi SET Ftr = 1, Ftr_No = '9' WHERE Kayit_No = ?", {ikinci});
    const QString baskasi = sayim();
    EXPECT_EQ(kaydet(f), SeferMesaji::SeferFaturali);
    EXPECT_EQ(sayim(), baskasi);

    hak(QStringLiteral("FATURA"), 1, 0);
    f = fatura(tur, tikla(liste(tur), {0}));
    EXPECT_EQ(kaydet(f), YetkiYokMesaji) << "read-only on the invoice";
    EXPECT_EQ(sayim(), baskasi);
}

// The trip invoice is the invoice window's: it loads with the panel's three totals, VAT
// included or not, and its delete there reopens exactly its own trips.
TEST_P(Sefer, FaturaPenceresiYuklerVeSiler) {
    const SeferTuru tur = SeferTuru::YurtDisi;
    const qlonglong a = sefer(tur, {.ytl = 60});
    const qlonglong b = sefer(tur, {.ytl = 40});
    const qlonglong c = sefer(tur, {.ytl = 10});
    SeferFaturasi ft = fatura(tur, tikla(liste(tur), {0, 1}));
    ft.kdvDahil = true;
    ASSERT_EQ(kaydet(ft), std::nullopt);
    ft = fatura(tur, tikla(liste(tur), {0}));
    ft.evrakNo = QStringLiteral("130");
    ASSERT_EQ(kaydet(ft), std::nullopt);

    ASSERT_TRUE(ac());
    for (const auto& [no, beklenen] : std::vector<std::pair<QString, QStringList>>{
             {"120", {"84,75", "15,25", "100,00"}}, {"130", {"10,00", "1,80", "11,80"}}}) {
        f->TxtFtr->setText(no);
        yaz(f->TxtFtrNo, no);
        enter(f->TxtFtrNo);
        EXPECT_EQ(f->Cmbİslm->currentText(), QStringLiteral("Satış Faturası")) << no.toStdString();
        EXPECT_EQ(f->CmbHspAd->currentText(), QStringLiteral("Nakliye Müşterisi"))
            << no.toStdString();
        EXPECT_EQ(f->TxtAraTplm->text(), beklenen[0]) << no.toStdString();
        EXPECT_EQ(f->TxtKdvTplm->text(), beklenen[1]) << no.toStdString();
        EXPECT_EQ(f->TxtGnTplm->text(), beklenen[2]) << no.toStdString();
        EXPECT_EQ(hucre(0, KalemStokAdi), QStringLiteral("Nakliye Hizmeti")) << no.toStdString();
    }

    // The invoice on screen is the last one loaded: 130; load 120 again and delete it there.
    f->TxtFtr->setText(QStringLiteral("120"));
    yaz(f->TxtFtrNo, QStringLiteral("120"));
    enter(f->TxtFtrNo);
    QTest::mouseClick(f->Sil_, Qt::LeftButton);
    olaylar();
    EXPECT_EQ(sorular.value(sorular.size() - 1), FaturaMesaji::SilmeSorusu);
    EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), FaturaMesaji::SilmeTamam);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '120' AND Sil = 0"), "0");
    EXPECT_EQ(isaret(tur, a).left(2), "0|");
    EXPECT_EQ(isaret(tur, b).left(2), "0|");
    EXPECT_EQ(isaret(tur, c).left(4), "1|13") << "the other invoice's trip stays invoiced";
    EXPECT_EQ(liste(tur).size(), 2U);
}

// In the invoice window, a trip invoice given another card's code and saved is refused in words
// that name its trips, and nothing changes; given its own card back, it saves.
TEST_P(Sefer, FaturaPenceresiSeferliFaturayiBaskaHesabaKaydetmez) {
    const SeferTuru tur = SeferTuru::YurtDisi;
    const qlonglong a = sefer(tur, {.seferNo = "S-1"});
    const qlonglong b = sefer(tur, {.seferNo = "S-2"});
    ASSERT_EQ(kaydet(fatura(tur, tikla(liste(tur), {0, 1}))), std::nullopt);
    const QStringList once = kayitlar(QStringLiteral("120"));

    ASSERT_TRUE(ac());
    f->TxtFtr->setText(QStringLiteral("120"));
    yaz(f->TxtFtrNo, QStringLiteral("120"));
    enter(f->TxtFtrNo);
    ASSERT_EQ(f->TxtHsp->text(), QStringLiteral("001"));
    for (const auto& [kod, beklenen] : std::vector<std::pair<QString, QString>>{
             {"002", FaturaMesaji::seferliHesapDegismez("Yurt Dışı Sefer No: S-1, S-2")},
             {"001", FaturaMesaji::KayitTamam}}) {
        yaz(f->TxtHsp, kod);
        enter(f->TxtHsp);
        ASSERT_EQ(f->TxtHsp->text(), kod);
        QTest::mouseClick(f->KAYDET, Qt::LeftButton);
        olaylar();
        EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), beklenen)
            << kod.toStdString();
        // Refused, the records stand as posted; saved, they still debit 001.
        const QStringList sonra = kayitlar(QStringLiteral("120"));
        if (kod == QLatin1String("002")) {
            EXPECT_EQ(sonra, once);
        }
        ASSERT_EQ(sonra.size(), 2);
        for (const QString& k : sonra) {
            EXPECT_EQ(k.section(QLatin1Char('|'), 3, 3), "001") << kod.toStdString();
        }
        EXPECT_EQ(isaret(tur, a), "1|120|2024-03-31");
        EXPECT_EQ(isaret(tur, b), "1|120|2024-03-31");
    }
}

using test::farklar;
using test::tumKayitlar;

// The service line's and the VAT record's amounts of a trip invoice as stored: Tutar_Ytl, the
// foreign amount of the invoice's currency (0 in YTL) and B_Fiyat.
struct KayitTutari {
    Ondalik ytl;
    Ondalik dvz;
    Ondalik fiyat;
};
struct SeferKayitTutarlari {
    KayitTutari satir;
    KayitTutari kdv;
};
SeferKayitTutarlari seferKayitTutarlari(const QSqlDatabase& db, const QString& no) {
    Sorgu s(db,
            "SELECT k.islem_Kod, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.B_Fiyat "
            "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
            "k.Sil = 0",
            {no});
    s.calistir();
    SeferKayitTutarlari t;
    while (s.sonraki()) {
        const QString para = s.deger(1).toString().trimmed();
        const auto d = [&](int i) { return Ondalik::sayidan(s.deger(i).toDouble()); };
        const KayitTutari k{d(2),
                            para == ParaUsd    ? d(3)
                            : para == ParaEuro ? d(4)
                                               : Ondalik(),
                            d(5)};
        (s.deger(0).toInt() == IslemKodu::Satis_Kdv ? t.kdv : t.satir) = k;
    }
    return t;
}

// The same as the cases write them: "line YTL, foreign, B_Fiyat|VAT YTL, foreign".
QString seferTutarlari(const QSqlDatabase& db, const QString& no) {
    const SeferKayitTutarlari t = seferKayitTutarlari(db, no);
    const QString m = QStringLiteral("##,###0.00");
    return t.satir.ytl.bicimle(m) + " " + t.satir.dvz.bicimle(m) + " " + t.satir.fiyat.bicimle(m) +
           "|" + t.kdv.ytl.bicimle(m) + " " + t.kdv.dvz.bicimle(m);
}

// A trip invoice, opened in the invoice window by its number and saved without a change, keeps
// every record as the trip engine wrote it (the VAT record's rate among them), and so does a
// second opening and save: in YTL, USD and EURO, VAT included or not, of both kinds of trip.
// The trip engine works the YTL VAT (and with VAT included the YTL net) as the window does:
// from the line's YTL amount, its total in the currency at the rate as a line of one unit
// typed there; the foreign amounts are the YTL ones over the rate, as on every invoice. The
// panel shows its foreign totals as before; the window shows the grand total the customer owes.
TEST_P(Sefer, FaturaPenceresiDegismedenKaydedilenSeferFaturasi) {
    struct Durum {
        const char* ad;
        QString para;
        bool kdvDahil;
        double tutar;          // the trip's amount in the invoice's currency
        QString kur;           // the panel's rate of that currency
        const char* panel;     // the panel's TOPLAM|KDV|GENEL TOPLAM in the currency
        const char* kayitlar;  // line: YTL, foreign, B_Fiyat | VAT: YTL, foreign
        const char* genel;     // GENEL TOPLAM in the window, what the customer owes in YTL
    };
    // Worked by hand, 18 % VAT, amounts rounded to the kuruş:
    // - 100 YTL: VAT 18,00; with VAT included 100 × 18 / 118 = 15,254 -> 15,25, net 84,75.
    // - 100 USD at 2: 200,00 + 36,00 YTL, 100,00 + 18,00 USD.
    // - 118 EURO at 3, VAT included: 354,00 × 18 / 118 = 54,00, net 300,00; 100,00 + 18,00 EURO.
    // - 33,33 USD at 30,25: 33,33 × 30,25 = 1.008,2325 -> 1.008,23; × 18 % = 181,4814 -> 181,48
    //   (not 6,00 USD × 30,25 = 181,50); 1.008,23 + 181,48 = 1.189,71; 181,48 / 30,25 = 5,9993
    //   -> 6,00 USD.
    // - 100,00 USD at 30,25, VAT included: 3.025,00 × 18 / 118 = 461,4407 -> 461,44, net
    //   2.563,56 (3.025 / 1,18 = 2.563,5593 -> 2.563,56 the price); 2.563,56 / 30,25 = 84,7458
    //   -> 84,75 USD, 461,44 / 30,25 = 15,2542 -> 15,25 USD.
    // - 33,33 EURO at 35,4981, VAT included: 33,33 × 35,4981 = 1.183,1517 -> 1.183,15;
    //   × 18 / 118 = 180,4805 -> 180,48, net 1.002,67 (1.183,15 / 1,18 = 1.002,6695);
    //   1.002,67 / 35,4981 = 28,2457 -> 28,25 EURO, 180,48 / 35,4981 = 5,0842 -> 5,08 EURO.
    // - 100,25 USD at 30,25: 100,25 × 30,25 = 3.032,5625 -> 3.032,56; × 18 % = 545,8608 ->
    //   545,86; 545,86 / 30,25 = 18,04496 -> 18,04 USD, where the panel shows 100,25 × 18 % =
    //   18,045 -> 18,05: the ledger's foreign VAT is the window's, a kuruş off the panel's.
    const std::vector<Durum> durumlar{
        {"YTL",
         ParaYtl,
         false,
         100,
         {},
         "100,00|18,00|118,00",
         "100,00 0,00 100,00|18,00 0,00",
         "118,00"},
        {"YTL, KDV dahil",
         ParaYtl,
         true,
         100,
         {},
         "84,75|15,25|100,00",
         "84,75 0,00 84,75|15,25 0,00",
         "100,00"},
        {"USD", ParaUsd, false, 100, "2,0000", "100,00|18,00|118,00",
         "200,00 100,00 200,00|36,00 18,00", "236,00"},
        {"EURO, KDV dahil", ParaEuro, true, 118, "3,0000", "100,00|18,00|118,00",
         "300,00 100,00 300,00|54,00 18,00", "354,00"},
        {"33,33 USD, 30,25", ParaUsd, false, 33.33, "30,2500", "33,33|6,00|39,33",
         "1.008,23 33,33 1.008,23|181,48 6,00", "1.189,71"},
        {"100,00 USD, 30,25, KDV dahil", ParaUsd, true, 100, "30,2500", "84,75|15,25|100,00",
         "2.563,56 84,75 2.563,56|461,44 15,25", "3.025,00"},
        {"33,33 EURO, 35,4981, KDV dahil", ParaEuro, true, 33.33, "35,4981", "28,25|5,08|33,33",
         "1.002,67 28,25 1.002,67|180,48 5,08", "1.183,15"},
        {"100,25 USD, 30,25", ParaUsd, false, 100.25, "30,2500", "100,25|18,05|118,30",
         "3.032,56 100,25 3.032,56|545,86 18,04", "3.578,42"},
    };
    ASSERT_TRUE(ac());
    const QString m = QStringLiteral("##,###0.00");
    int n = 600;
    for (const SeferTuru tur : Turler) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(tur == SeferTuru::YurtIci ? "yurt içi, " : "yurt dışı, ") +
                         d.ad);
            const QString no = QString::number(++n);
            // The trip holds amounts in the other currencies too; only the chosen one counts.
            Yolculuk y;
            y.ytl = d.para == ParaYtl ? d.tutar : 999;
            y.usd = d.para == ParaUsd ? d.tutar : 77;
            y.euro = d.para == ParaEuro ? d.tutar : 55;
            sefer(tur, y);
            SeferFaturasi ft = fatura(tur, tikla(liste(tur), {0}));
            ft.evrakNo = no;
            ft.paraBirimi = d.para;
            ft.kdvDahil = d.kdvDahil;
            if (d.para == ParaUsd) {
                ft.usdKuru = d.kur;
            } else if (d.para == ParaEuro) {
                ft.euroKuru = d.kur;
            }
            const SeferToplami p =
                seferToplami(ft.seferler, d.para, Ondalik(18), d.kdvDahil, Maskeler());
            EXPECT_EQ((p.toplam.bicimle(m) + "|" + p.kdv.bicimle(m) + "|" + p.genel.bicimle(m))
                          .toStdString(),
                      d.panel);
            const double once = bakiye("Tutar_Ytl");
            ASSERT_EQ(kaydet(ft), std::nullopt);
            EXPECT_EQ(seferTutarlari(sirket(), no).toStdString(), d.kayitlar);
            EXPECT_EQ(Ondalik::sayidan(bakiye("Tutar_Ytl") - once).bicimle(m).toStdString(),
                      d.genel);
            const QStringList ilk = tumKayitlar(sirket(), no);
            ASSERT_EQ(ilk.size(), 6) << "two postings, two amount rows, a stock row, options";
            for (int kez = 1; kez <= 2; ++kez) {
                f->TxtFtr->setText(no);
                yaz(f->TxtFtrNo, no);
                enter(f->TxtFtrNo);
                ASSERT_EQ(f->TxtFtr->text(), no);
                EXPECT_EQ(f->TxtGnTplm->text().toStdString(), d.genel) << kez;
                EXPECT_EQ(f->TxtKdvTplm->text(),
                          QString::fromUtf8(d.kayitlar).section('|', 1).section(' ', 0, 0))
                    << kez;
                QTest::mouseClick(f->KAYDET, Qt::LeftButton);
                olaylar();
                EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1),
                          FaturaMesaji::KayitTamam)
                    << kez;
                EXPECT_EQ(farklar(ilk, tumKayitlar(sirket(), no)), std::string()) << kez;
            }
            EXPECT_EQ(Ondalik::sayidan(bakiye("Tutar_Ytl") - once).bicimle(m).toStdString(),
                      d.genel);
        }
    }
}

// Random trip invoices: several trips of uneven amounts in every currency, some of them ticked,
// invoiced in YTL, USD or EURO at an uneven rate of four decimals, VAT included or not. The
// trip engine works the YTL VAT of the line's YTL amount as the window does (excluded: that
// amount × rate; included: the VAT inside it, the net what it leaves), the line's YTL amount
// being the panel's total in the currency at the rate, rounded once; the foreign amounts are the
// panel's to the kuruş; the window shows the VAT and the grand total the ledger charges; opened
// in the window and saved without a change, every record stays as written.
TEST_P(Sefer, RastgeleSeferFaturalariPenceredeDegismedenKalir) {
    std::mt19937 rng(20240331U);
    const auto sayi = [&rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    const auto kurus = [&sayi] { return sayi(1, 999999) / 100.0; };
    const QString m = QStringLiteral("##,###0.00");
    const Ondalik kurus1 = Ondalik::birim(2);
    const std::array<int, 6> kdvOranlari{0, 1, 8, 10, 18, 20};
    Oturum& o = oturum();
    for (int i = 0; i < 30; ++i) {
        // The second half at the company's prices of four decimals, the panel and the window
        // alike: the net price of a line with VAT in it keeps them.
        if (i % 15 == 0) {
            if (f) {
                f->close();
                olaylar();
            }
            o.FiyatFormat = o.Dvz1FiyatFormat = o.Dvz2FiyatFormat =
                i == 0 ? QStringLiteral("##,###0.00") : QStringLiteral("##,###0.0000");
            ASSERT_TRUE(ac());
        }
        const SeferTuru tur = sayi(0, 1) == 0 ? SeferTuru::YurtDisi : SeferTuru::YurtIci;
        const int adet = sayi(1, 40);
        for (int j = 0; j < adet; ++j) {
            Yolculuk y;
            y.ytl = kurus();
            y.usd = kurus();
            y.euro = kurus();
            sefer(tur, y);
        }
        // What earlier invoices left unticked stays on the list with the new trips.
        std::vector<SeferSatiri> l = liste(tur);
        ASSERT_GE(l.size(), static_cast<std::size_t>(adet));
        for (SeferSatiri& sf : l) {
            sf.secili = sayi(0, 3) != 0;
        }
        l.at(static_cast<std::size_t>(sayi(0, static_cast<int>(l.size()) - 1))).secili = true;
        SeferFaturasi ft = fatura(tur, std::move(l));
        const QString no = QString::number(900 + i);
        ft.evrakNo = no;
        ft.paraBirimi = std::array<QString, 3>{ParaYtl, ParaUsd, ParaEuro}.at(sayi(0, 2));
        ft.kdvDahil = sayi(0, 1) == 1;
        const Ondalik oran(kdvOranlari.at(static_cast<std::size_t>(sayi(0, 5))));
        ft.kdvOrani = oran.duzMetin();
        const Ondalik usd = *bol(Ondalik(sayi(10000, 450000)), Ondalik(10000));
        const Ondalik euro = *bol(Ondalik(sayi(10000, 450000)), Ondalik(10000));
        ft.usdKuru = usd.bicimle(QStringLiteral("##,###0.0000"));
        ft.euroKuru = euro.bicimle(QStringLiteral("##,###0.0000"));
        const bool ytl = ft.paraBirimi == ParaYtl;
        const Ondalik kur = ytl ? Ondalik(1) : ft.paraBirimi == ParaUsd ? usd : euro;
        SCOPED_TRACE(QStringLiteral("%1: %2 at %3, VAT %4 %5, prices %6")
                         .arg(no, ft.paraBirimi, kur.duzMetin(), oran.duzMetin(),
                              ft.kdvDahil ? QStringLiteral("included") : QStringLiteral("excluded"),
                              o.FiyatFormat)
                         .toStdString());

        const Maskeler maskeler = Maskeler::oturumdan();
        const SeferToplami p =
            seferToplami(ft.seferler, ft.paraBirimi, oran, ft.kdvDahil, maskeler);
        const double once = bakiye("Tutar_Ytl");
        ASSERT_EQ(seferFaturasiKaydet(sirket(), ft, maskeler, QStringLiteral("001")), std::nullopt);
        const SeferKayitTutarlari t = seferKayitTutarlari(sirket(), no);
        const Ondalik brut = ((ft.kdvDahil ? p.genel : p.toplam) * kur).yuvarla(2);
        // One unit: the line's price is its amount, with VAT in it its net on the price decimals
        // of the invoice's currency.
        const int fiyatBasamagi = maskeBasamagi(*maskeler.fiyatMaskesi(ft.paraBirimi));
        if (ft.kdvDahil) {
            EXPECT_EQ(t.satir.ytl + t.kdv.ytl, brut);
            EXPECT_EQ(t.kdv.ytl, (*bol(brut * oran, 100 + oran)).yuvarla(2));
            EXPECT_EQ(t.satir.fiyat, (*bol(brut * 100, 100 + oran)).yuvarla(fiyatBasamagi));
        } else {
            EXPECT_EQ(t.satir.ytl, brut);
            EXPECT_EQ(t.kdv.ytl, (*bol(brut * oran, Ondalik(100))).yuvarla(2));
            EXPECT_EQ(t.satir.fiyat, brut);
        }
        if (!ytl) {
            const auto yakin = [&kurus1](const Ondalik& a, const Ondalik& b) {
                const Ondalik f = a - b;
                return (f.negatifMi() ? -f : f) <= kurus1;
            };
            EXPECT_EQ(t.satir.dvz, (*bol(t.satir.ytl, kur)).yuvarla(2));
            EXPECT_EQ(t.kdv.dvz, (*bol(t.kdv.ytl, kur)).yuvarla(2));
            EXPECT_TRUE(yakin(t.satir.dvz, p.toplam)) << t.satir.dvz.duzMetin().toStdString()
                                                      << " / " << p.toplam.duzMetin().toStdString();
            EXPECT_TRUE(yakin(t.kdv.dvz, p.kdv))
                << t.kdv.dvz.duzMetin().toStdString() << " / " << p.kdv.duzMetin().toStdString();
            if (!ft.kdvDahil) {
                EXPECT_EQ(t.satir.dvz, p.toplam) << "the panel's net, whole";
            }
        }
        const QString genel = Ondalik::sayidan(bakiye("Tutar_Ytl") - once).bicimle(m);
        EXPECT_EQ(genel, (t.satir.ytl + t.kdv.ytl).bicimle(m));

        const QStringList ilk = tumKayitlar(sirket(), no);
        f->TxtFtr->setText(no);
        yaz(f->TxtFtrNo, no);
        enter(f->TxtFtrNo);
        ASSERT_EQ(f->TxtFtr->text(), no);
        EXPECT_EQ(f->TxtKdvTplm->text(), t.kdv.ytl.bicimle(m));
        EXPECT_EQ(f->TxtGnTplm->text(), genel);
        QTest::mouseClick(f->KAYDET, Qt::LeftButton);
        olaylar();
        ASSERT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), FaturaMesaji::KayitTamam);
        EXPECT_EQ(farklar(ilk, tumKayitlar(sirket(), no)), std::string());
    }
}

// The invoice window's engine over a stored invoice: loads it as the window does, renumbers
// it and saves it; deletes it as its delete button does.
class SeferliFatura : public Sefer {
  protected:
    EvrakModeli yukle(const QString& no) { return test::acilanBelge(faturaYukle, sirket(), no); }
    // The stored invoice loaded, changed as `degistir` says and saved: the refusal or nothing.
    std::optional<QString> yenidenKaydet(const QString& no,
                                         const std::function<void(EvrakModeli&)>& degistir) {
        EvrakModeli m = yukle(no);
        degistir(m);
        return faturaKaydet(sirket(), m, QStringLiteral("001"));
    }
    void yenidenNumarala(const QString& no, const QString& yeni, const QDate& tarih = {}) {
        ASSERT_EQ(yenidenKaydet(no,
                                [&](EvrakModeli& m) {
                                    m.baslik.evrakNo = yeni;
                                    if (tarih.isValid()) {
                                        m.baslik.tarih = tarih;
                                    }
                                }),
                  std::nullopt);
    }
    // The stored invoice saved for another card, under the same number or another.
    std::optional<QString> hesabiDegistir(const QString& no, const QString& hesap,
                                          const QString& yeni = {}) {
        return yenidenKaydet(no, [&](EvrakModeli& m) {
            m.baslik.hesap = hesap;
            if (!yeni.isEmpty()) {
                m.baslik.evrakNo = yeni;
            }
        });
    }
    void sil(const QString& no) {
        const EvrakModeli m = yukle(no);
        EXPECT_GT(faturaSil(sirket(), no, EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                            m.baslik.surum, m.baslik.planSurumu),
                  0);
    }
    // The panel for a trip invoice of these listed trips of the card, under the number.
    SeferFaturasi seferFaturasi(SeferTuru tur, const QString& no,
                                const std::vector<qlonglong>& seferNolari,
                                const QString& hesap = QStringLiteral("001")) {
        std::vector<SeferSatiri> l = liste(tur, hesap);
        for (SeferSatiri& s : l) {
            s.secili =
                std::find(seferNolari.begin(), seferNolari.end(), s.kayitNo) != seferNolari.end();
        }
        SeferFaturasi ft = fatura(tur, std::move(l));
        ft.evrakNo = no;
        ft.hesap.hesap = hesap;
        return ft;
    }
    void faturala(SeferTuru tur, const QString& no, const std::vector<qlonglong>& seferNolari,
                  const QString& hesap = QStringLiteral("001")) {
        ASSERT_EQ(kaydet(seferFaturasi(tur, no, seferNolari, hesap)), std::nullopt);
    }
    // Everything a refused save must leave as it was: every posting, options row, counter and
    // trip mark.
    QString durum() {
        QString d;
        for (const char* sql :
             {"SELECT COUNT(*) || '/' || SUM(Sil) || '/' || MAX(Kayit_No) FROM Kayit",
              "SELECT SUM(Tutar_Ytl) FROM Cari_H", "SELECT COUNT(*) FROM Fatura",
              "SELECT Ftr_Bas FROM SIRKET", "SELECT Evr_No FROM Evr WHERE On_Taki = 'F'"}) {
            d += deger(QString::fromLatin1(sql)) + QLatin1Char(';');
        }
        for (const char* tablo : {"Sefer_H_Yd", "Sefer_H_Yi"}) {
            Sorgu s(sirket(), QStringLiteral("SELECT Kayit_No FROM %1 ORDER BY Kayit_No")
                                  .arg(QLatin1String(tablo)));
            s.calistir();
            while (s.sonraki()) {
                d += isaret(tablo == QLatin1String("Sefer_H_Yi") ? SeferTuru::YurtIci
                                                                 : SeferTuru::YurtDisi,
                            s.deger(0).toLongLong()) +
                     QLatin1Char(';');
            }
        }
        return d;
    }
};

// Renumbered, a trip invoice takes its trips to its new number and date, and a re-save under
// its number to its new date; deleted, it frees them, while a later invoice under the old number
// never reaches them.
TEST_P(SeferliFatura, YeniNumarasinaSeferleriniGoturur) {
    for (const SeferTuru tur : Turler) {
        SCOPED_TRACE(tur == SeferTuru::YurtIci ? "domestic" : "abroad");
        const qlonglong a = sefer(tur, {});
        const qlonglong b = sefer(tur, {});
        const qlonglong c = sefer(tur, {});
        faturala(tur, QStringLiteral("700"), {a, b});
        yenidenNumarala(QStringLiteral("700"), QStringLiteral("701"), QDate(2024, 4, 2));
        EXPECT_EQ(isaret(tur, a), "1|701|2024-04-02");
        EXPECT_EQ(isaret(tur, b), "1|701|2024-04-02");
        yenidenNumarala(QStringLiteral("701"), QStringLiteral("701"), QDate(2024, 4, 5));
        EXPECT_EQ(isaret(tur, a), "1|701|2024-04-05");
        EXPECT_EQ(isaret(tur, b), "1|701|2024-04-05");

        // A new invoice 700 of the same account, for trip c, deleted: only c is freed.
        faturala(tur, QStringLiteral("700"), {c});
        sil(QStringLiteral("700"));
        EXPECT_EQ(isaret(tur, c), "0|700|2024-03-31");
        EXPECT_EQ(isaret(tur, a), "1|701|2024-04-05") << "billed by 701, never by the new 700";

        sil(QStringLiteral("701"));
        EXPECT_EQ(isaret(tur, a), "0|701|2024-04-05");
        EXPECT_EQ(isaret(tur, b), "0|701|2024-04-05");
        EXPECT_EQ(liste(tur).size(), 3U) << "each trip billable again, once";
    }
}

// Deleted first, an invoice's trips stay free (their old number unmarked): a later invoice of
// that number renumbered and deleted moves and frees only its own trips.
TEST_P(SeferliFatura, SilinenFaturaninSeferleriniSonrakiAlmaz) {
    const SeferTuru tur = SeferTuru::YurtDisi;
    const qlonglong a = sefer(tur, {});
    const qlonglong c = sefer(tur, {});
    faturala(tur, QStringLiteral("700"), {a});
    sil(QStringLiteral("700"));
    EXPECT_EQ(isaret(tur, a), "0|700|2024-03-31");

    faturala(tur, QStringLiteral("700"), {c});
    yenidenNumarala(QStringLiteral("700"), QStringLiteral("701"));
    EXPECT_EQ(isaret(tur, a), "0|700|2024-03-31");
    EXPECT_EQ(isaret(tur, c), "1|701|2024-03-31");
    sil(QStringLiteral("701"));
    EXPECT_EQ(isaret(tur, c), "0|701|2024-03-31");
    EXPECT_EQ(isaret(tur, a), "0|700|2024-03-31");
    EXPECT_EQ(liste(tur).size(), 2U);
}

// Trips are billed to the card they name: an invoice that bills them, saved for another card
// (under its number or a new one), is refused in words that name them and nothing changes, both
// ways (001's invoice towards 002, 002's towards 001). Saved again for its own card it goes
// through; its trips stay billed by it alone, off the list, and a trip invoice of a list filled
// before cannot bill them twice. Trips it billed before a delete are never named by a later
// invoice of its number.
TEST_P(SeferliFatura, SeferliFaturaBaskaHesabaKaydedilmez) {
    for (const SeferTuru tur : Turler) {
        SCOPED_TRACE(tur == SeferTuru::YurtIci ? "domestic" : "abroad");
        const QString ad =
            tur == SeferTuru::YurtIci ? "Yurt İçi Sefer No: " : "Yurt Dışı Sefer No: ";
        const qlonglong a = sefer(tur, {.seferNo = "S-1"});
        const qlonglong b = sefer(tur, {.seferNo = "S-2"});
        const qlonglong c = sefer(tur, {.hesap = "002", .seferNo = "S-3"});
        const std::vector<SeferSatiri> onceki = tikla(liste(tur), {0, 1});
        const double bakiyeOnce = bakiye("Tutar_Ytl");
        faturala(tur, QStringLiteral("700"), {a, b});
        faturala(tur, QStringLiteral("800"), {c}, QStringLiteral("002"));
        const QString once = durum();
        struct Durum {
            const char* no;
            const char* hesap;
            const char* yeni;
            QString seferler;
        };
        for (const Durum& d : std::vector<Durum>{{"700", "002", "", ad + "S-1, S-2"},
                                                 {"700", "002", "701", ad + "S-1, S-2"},
                                                 {"800", "001", "", ad + "S-3"},
                                                 {"800", "001", "801", ad + "S-3"}}) {
            EXPECT_EQ(hesabiDegistir(d.no, d.hesap, d.yeni),
                      FaturaMesaji::seferliHesapDegismez(d.seferler))
                << d.no << " -> " << d.hesap << " " << d.yeni;
            EXPECT_EQ(durum(), once) << d.no << " -> " << d.hesap << " " << d.yeni;
        }

        ASSERT_EQ(yenidenKaydet(QStringLiteral("700"),
                                [](EvrakModeli& m) { m.baslik.aciklama = "Düzeltildi"; }),
                  std::nullopt);
        EXPECT_EQ(isaret(tur, a), "1|700|2024-03-31");
        EXPECT_EQ(isaret(tur, b), "1|700|2024-03-31");
        EXPECT_EQ(isaret(tur, c), "1|800|2024-03-31");
        EXPECT_TRUE(liste(tur).empty());
        SeferFaturasi ikinci = fatura(tur, onceki);
        ikinci.evrakNo = QStringLiteral("710");
        EXPECT_EQ(kaydet(ikinci), SeferMesaji::SeferFaturali);
        // 001 owes the two trips once: 100,00 + 100,00 and 18 % VAT, 236,00.
        EXPECT_DOUBLE_EQ(bakiye("Tutar_Ytl") - bakiyeOnce, 236);

        // Deleted, 700 frees a and b (their number kept unmarked); a later 700 of 001 billing d
        // names d alone.
        sil(QStringLiteral("700"));
        const qlonglong d = sefer(tur, {.seferNo = "S-4"});
        faturala(tur, QStringLiteral("700"), {d});
        EXPECT_EQ(hesabiDegistir(QStringLiteral("700"), QStringLiteral("002")),
                  FaturaMesaji::seferliHesapDegismez(ad + "S-4"));
        EXPECT_EQ(isaret(tur, a), "0|700|2024-03-31");
        sil(QStringLiteral("700"));
        sil(QStringLiteral("800"));
        EXPECT_EQ(liste(tur).size(), 3U);
        EXPECT_EQ(isaret(tur, c), "0|800|2024-03-31");
    }
}

// A trip invoice over trips a re-saved invoice bills (its list filled before they were billed)
// and that re-save, to a new number and date, meet on the server, each starting first: with the
// trips held, the trip invoice first; with the number series held, the re-save first. Both take
// the series before the trips, so they queue: the re-save takes the trips along and the trip
// invoice, finding them billed, is refused in words. Never "deadlock detected".
TEST_P(SeferliFatura, SeferFaturasiVeYenidenKayitKilitSirasinda) {
    if (mod() != DepolamaSunucu) {
        GTEST_SKIP() << "a file's writers queue for the whole file";
    }
    int n = 700;
    for (const SeferTuru tur : Turler) {
        for (const bool seferOnce : {true, false}) {
            SCOPED_TRACE(std::string(tur == SeferTuru::YurtIci ? "domestic" : "abroad") +
                         (seferOnce ? ", trip invoice first" : ", re-save first"));
            const QString no = QString::number(n);
            const QString yeni = QString::number(n + 1);
            const QString seferNo = QString::number(n + 2);
            n += 10;
            const qlonglong a = sefer(tur, {});
            const qlonglong b = sefer(tur, {});
            SeferFaturasi ft = fatura(tur, tikla(liste(tur), {0, 1}));
            ft.evrakNo = seferNo;
            faturala(tur, no, {a, b});
            EvrakModeli m = yukle(no);
            m.baslik.evrakNo = yeni;
            m.baslik.tarih = QDate(2024, 4, 2);

            const test::AyniAndaIs seferFaturasi = [&ft](const QSqlDatabase& db) {
                return seferFaturasiKaydet(db, ft, Maskeler(), QStringLiteral("001"));
            };
            const test::AyniAndaIs yenidenKayit = [&m](const QSqlDatabase& db) {
                EvrakModeli k = m;
                return faturaKaydet(db, k, QStringLiteral("001"));
            };
            const auto sonuc =
                seferOnce
                    ? test::sirayla(
                          QStringLiteral("SELECT Kayit_No FROM %1 WHERE Kayit_No = ? FOR UPDATE")
                              .arg(tur == SeferTuru::YurtIci ? "Sefer_H_Yi" : "Sefer_H_Yd"),
                          {a}, seferFaturasi, yenidenKayit)
                    : test::sirayla([](const QSqlDatabase& db) { belgeNumarasiniKilitle(db); },
                                    yenidenKayit, seferFaturasi);
            EXPECT_EQ(sonuc[seferOnce ? 0 : 1].ret,
                      std::optional<QString>(SeferMesaji::SeferFaturali));
            EXPECT_EQ(sonuc[seferOnce ? 1 : 0].ret, std::nullopt);
            EXPECT_EQ(isaret(tur, a), "1|" + yeni + "|2024-04-02");
            EXPECT_EQ(isaret(tur, b), "1|" + yeni + "|2024-04-02");
            EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ?", {seferNo}), "0");
        }
    }
}

// The cover letter: the account's city by its key, the period and invoice sentences, the ticked
// trips from row 10 with their list row numbers, the totals after an empty model row.
TEST_P(Sefer, SevkMektubuHucreleri) {
    calistir(sirket(), "UPDATE Hesaplar SET Sehir = '34' WHERE MID1 = '001'");
    calistir(sirket(), "INSERT INTO Firma_Bilgileri (TAMUNVAN) VALUES ('Taşıyıcı Lojistik')");
    const SeferTuru tur = SeferTuru::YurtDisi;
    for (double t : {60.0, 40.0, 10.0}) {
        sefer(tur, {.ytl = t});
    }
    SevkMektubuGirdisi g;
    g.hesap = {QStringLiteral("01"), QStringLiteral("001")};
    g.unvan = QStringLiteral("Nakliye Müşterisi");
    g.bas = QDate(2024, 3, 1);
    g.bit = QDate(2024, 3, 31);
    g.faturaTarihi = QDate(2024, 4, 2);
    g.evrakNo = QStringLiteral("120");
    g.paraBirimi = QStringLiteral("YTL");
    g.toplam = QStringLiteral("70,00");
    g.kdv = QStringLiteral("12,60");
    g.genel = QStringLiteral("82,60");
    g.seferler = tikla(liste(tur), {0, 2});
    const auto m = sevkMektubu(sirket(), g, Maskeler());
    ASSERT_TRUE(m);
    QMap<QString, QVariant> h;
    for (const auto& [adres, deger] : m->hucreler) {
        h[adres] = deger;
    }
    EXPECT_EQ(h["A1"].toString(), "Taşıyıcı Lojistik");
    EXPECT_EQ(h["A3"].toString(), "Nakliye Müşterisi SEVKİYAT ŞEFLİĞİ'NE");
    EXPECT_EQ(h["D4"].toString(), "34");
    EXPECT_EQ(h["A6"].toString(),
              "   Firmamızca 01.03.2024 ile 31.03.2024 tarihleri arasında çeşitli güzergahlara "
              "yapılan sevkiyatlarla ilgili olarak 02.04.2024");
    EXPECT_TRUE(h["A7"].toString().startsWith("tarihli 120   No'lu fatura düzenlenmiş"));
    EXPECT_EQ(h["A10"].toDouble(), 1);
    EXPECT_EQ(h["A11"].toDouble(), 3);
    EXPECT_EQ(h["B10"].toString(), "S-7");
    EXPECT_EQ(h["N10"].toDouble(), 60);
    EXPECT_EQ(h["N11"].toDouble(), 10);
    EXPECT_EQ(h["M11"].toDouble(), 0.8);
    EXPECT_FALSE(h.contains("A12")) << "row 12 stays an empty copy of the model row";
    EXPECT_EQ(m->bicimSatirlari, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(h["L13"].toString(), "TOPLAM");
    EXPECT_EQ(h["M13"].toString(), "YTL") << "the totals name their currency";
    EXPECT_EQ(h["N13"].toDouble(), 70);
    EXPECT_EQ(h["L15"].toString(), "GENEL TOPLAM");
    EXPECT_EQ(h["N15"].toDouble(), 82.6);

    g.evrakNo.clear();
    g.seferler = liste(tur);
    const auto bos = sevkMektubu(sirket(), g, Maskeler());
    ASSERT_TRUE(bos);
    for (const auto& [adres, deger] : bos->hucreler) {
        h[adres] = deger;
    }
    EXPECT_TRUE(h["A6"].toString().endsWith("ilgili olarak "));
    EXPECT_EQ(h["A7"].toString(),
              "tarihli                         No'lu fatura düzenlenmiş, sevkiyat detayları da "
              "aşağıdaki listede gösterilmiştir. Bilgi ve Gereğini rica ederiz.");
    EXPECT_EQ(bos->bicimSatirlari, (std::vector<int>{10}));

    calistir(sirket(), "UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '001'");
    EXPECT_FALSE(sevkMektubu(sirket(), g, Maskeler())) << "no live account with the key";
}

ONM_MOTORLAR(Sefer);
ONM_MOTORLAR(SeferliFatura);

}  // namespace
}  // namespace onm
