#include <QMap>
#include <QRandomGenerator>
#include <cmath>

#include "core/Kodlar.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "stock/BirimliKart.h"
#include "stock/StokKartIslemleri.h"
#include "stocktools/AktarimOrtami.h"

namespace onm::test {
namespace {

class DepoAktarimiTest : public AktarimTesti {};

const QString Cikis = QStringLiteral(
    "54:810/01/001>153/01/%1 t24 d%2 g0/0 c%3/%4 Adet/%5 lot0 "
    "kdv0 Depo Aktarımı %6");
const QString Giris = QStringLiteral(
    "53:153/01/%1>810/01/001 t24 d%2 g%3/%4 c0/0 Adet/%5 lot0 "
    "kdv0 Depo Aktarımı %6");

QString cikis(const char* sid, const char* depo, const char* q1, const char* q2,
              const char* birim2 = "", const char* tarih = "05.03.2024") {
    return Cikis.arg(QLatin1String(sid), QLatin1String(depo), QLatin1String(q1), QLatin1String(q2),
                     QString::fromUtf8(birim2), QLatin1String(tarih));
}
QString giris(const char* sid, const char* depo, const char* q1, const char* q2,
              const char* birim2 = "", const char* tarih = "05.03.2024") {
    return Giris.arg(QLatin1String(sid), QLatin1String(depo), QLatin1String(q1), QLatin1String(q2),
                     QString::fromUtf8(birim2), QLatin1String(tarih));
}

// Lines in, rows out: the first unit moves as typed, the second unit (12 Koli make one Adet)
// moves q / 12 in the first unit beside q in the second.
TEST_P(DepoAktarimiTest, SatirlarKayitlaraDoner) {
    struct Durum {
        const char* ad;
        AktarimSatiri satir;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {"birinci birim",
         satir("0001", "2", "Adet"),
         {cikis("0001", "01", "2", "0"), giris("0001", "02", "2", "0")}},
        {"ikinci birim",
         satir("0001", "24", "Koli"),
         {cikis("0001", "01", "2", "24", "Koli"), giris("0001", "02", "2", "24", "Koli")}},
        {"kesirli ikinci birim",
         satir("0001", "6", "Koli", "02", "01"),
         {cikis("0001", "02", "0.5", "6", "Koli"), giris("0001", "01", "0.5", "6", "Koli")}},
        {"kesirli miktar",
         satir("0002", "1,25", "Adet"),
         {cikis("0002", "01", "1.25", "0"), giris("0002", "02", "1.25", "0")}},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        DepoAktarimi fis{{}, {d.satir}};
        ASSERT_EQ(kaydet(fis), QString());
        EXPECT_EQ(fis.no, QStringLiteral("ST%1").arg(++n));
        EXPECT_EQ(kayitlar(fis.no), d.beklenen);
        ASSERT_EQ(fis.satirlar.size(), 1);
        EXPECT_FALSE(fis.satirlar[0].cikisNo.isEmpty());
        EXPECT_FALSE(fis.satirlar[0].girisNo.isEmpty());
    }
    // No amount row: money balances never move.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cari_H")), 0);
}

// A line is stored as an invoice line of the same card and quantity stores it: the quantity
// in its own unit as typed, in the second unit the first-unit figure as q / factor to twelve
// decimals, whatever decimals the company keeps, so the same goods typed in either unit move
// the same. It is refused only where that figure is 0 even so, and the check ("Ekle") and the
// save refuse it in the same words. Four cards made by the card window's engine, each with 10
// first units in 01: a box of 12 (KOLİ / AD.), a box of 24 (KUTU / AD.), AD. of which 0,5 ÇİFT
// make one (ÇİFT / 0,5) and cheese by the KG or the GR (KG / GR, 1000).
TEST_P(DepoAktarimiTest, SatirBelgelerGibiSaklanirYaDaSoylenerekReddedilir) {
    const auto kart = [](const char* kod, const char* ad, const char* birim1, const char* birim2,
                         const char* carpan) {
        return birimliKart(QString::fromUtf8(kod), QString::fromUtf8(ad), QString::fromUtf8(birim1),
                           QString::fromUtf8(birim2), QString::fromUtf8(carpan),
                           QStringLiteral("10"));
    };
    const QMap<QString, QString> kartlar{
        {QStringLiteral("12"), kart("B12", "Bardak", "KOLİ", "AD.", "12")},
        {QStringLiteral("24"), kart("A24", "Ampul", "KUTU", "AD.", "24")},
        {QStringLiteral("0,5"), kart("C05", "Çorap", "AD.", "ÇİFT", "0,5")},
        {QStringLiteral("1000"), kart("P1", "Peynir", "KG", "GR", "1000")},
    };
    const auto sifir = [](const char* miktar, const char* birim, const char* ilkBirim) {
        return QStringLiteral(
                   "%1 %2, %3 Biriminde Sıfıra Yuvarlanıyor. Lütfen Daha Büyük Bir Miktar "
                   "Giriniz.")
            .arg(QString::fromUtf8(miktar), QString::fromUtf8(birim), QString::fromUtf8(ilkBirim));
    };
    struct Durum {
        const char* carpan;  // the card, by its factor
        int hane;            // the quantity decimals
        const char* miktar;
        const char* birim;
        // The first/second-unit figures the line moves, and what 01 and 02 hold afterwards in
        // the first unit; or the refusal.
        const char* tasinan;
        const char* depo01;
        const char* depo02;
        QString red = {};
    };
    const Durum durumlar[] = {
        // A box of 12: 1 AD. is 0,08333.. KOLİ, 5 AD. 0,41666.., at any decimals.
        {"12", 2, "1", "AD.", "0.083333333333/1", "9.916666666667", "0.083333333333"},
        {"12", 0, "1", "AD.", "0.083333333333/1", "9.916666666667", "0.083333333333"},
        {"12", 3, "5", "AD.", "0.416666666667/5", "9.583333333333", "0.416666666667"},
        {"12", 0, "24", "AD.", "2/24", "8", "2"},
        {"12", 2, "2", "KOLİ", "2/0", "8", "2"},
        // Half a box typed in either unit at no decimals.
        {"12", 0, "6", "AD.", "0.5/6", "9.5", "0.5"},
        {"12", 0, "0,5", "KOLİ", "0.5/0", "9.5", "0.5"},
        {"12", 0, "18", "AD.", "1.5/18", "8.5", "1.5"},
        // A box of 24: 1 AD. is 0,041666.. KUTU; 1,5 AD. 0,0625.
        {"24", 2, "1", "AD.", "0.041666666667/1", "9.958333333333", "0.041666666667"},
        {"24", 0, "1,5", "AD.", "0.0625/1.5", "9.9375", "0.0625"},
        {"24", 3, "1,5", "AD.", "0.0625/1.5", "9.9375", "0.0625"},
        {"24", 2, "18", "AD.", "0.75/18", "9.25", "0.75"},
        {"24", 0, "18", "AD.", "0.75/18", "9.25", "0.75"},
        {"24", 0, "6", "AD.", "0.25/6", "9.75", "0.25"},
        {"24", 0, "48", "AD.", "2/48", "8", "2"},
        {"24", 3, "0,125", "KUTU", "0.125/0", "9.875", "0.125"},
        // A quantity typed is moved as typed, finer than the decimals too.
        {"24", 0, "1,5", "KUTU", "1.5/0", "8.5", "1.5"},
        {"24", 2, "1,234", "KUTU", "1.234/0", "8.766", "1.234"},
        // 0,00000000001 / 24 is 0,0000000000004.., nothing at twelve decimals.
        {"24", 2, "0,00000000001", "AD.", "", "10", "0", sifir("0,00000000001", "AD.", "KUTU")},
        // 0,5 ÇİFT a piece: a ÇİFT is 2 AD., whole at any decimals.
        {"0,5", 0, "3", "ÇİFT", "6/3", "4", "6"},
        {"0,5", 2, "1,25", "ÇİFT", "2.5/1.25", "7.5", "2.5"},
        {"0,5", 3, "0,001", "ÇİFT", "0.002/0.001", "9.998", "0.002"},
        {"0,5", 0, "4", "AD.", "4/0", "6", "4"},
        // 125 GR and 0,125 KG are the same cheese; 333 GR is 0,333 KG.
        {"1000", 2, "125", "GR", "0.125/125", "9.875", "0.125"},
        {"1000", 2, "0,125", "KG", "0.125/0", "9.875", "0.125"},
        {"1000", 0, "333", "GR", "0.333/333", "9.667", "0.333"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 of the card of %3 at %4 decimals")
                         .arg(QString::fromUtf8(d.miktar), QString::fromUtf8(d.birim),
                              QLatin1String(d.carpan))
                         .arg(d.hane)
                         .toStdString());
        haneYaz(6, d.hane);  // MIKTARKSR
        const QString sid = kartlar.value(QLatin1String(d.carpan));
        const AktarimSatiri s = satir(sid, QString::fromUtf8(d.miktar), QString::fromUtf8(d.birim));
        EXPECT_EQ(satirDenetimi(sirket(), s).value_or(QString()), d.red);
        DepoAktarimi fis{{}, {s}};
        EXPECT_EQ(kaydet(fis), d.red);
        const auto n = [](double x) { return QString::number(x, 'g', 15); };
        EXPECT_EQ(n(miktar(sid, "01")), QLatin1String(d.depo01));
        EXPECT_EQ(n(miktar(sid, "02")), QLatin1String(d.depo02));
        if (!d.red.isEmpty()) {
            EXPECT_TRUE(fis.no.isEmpty());
            continue;
        }
        Sorgu q(sirket(),
                QStringLiteral("SELECT s.Cikan1, s.Cikan2, s.Giren1, s.Giren2 FROM Kayit k JOIN "
                               "Stok_H s ON s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Evrak_Kodu = ? AND k.Sil = 0 ORDER BY k.Kayit_No"),
                {fis.no, EvrakKodu::Depo_Aktarim_Fisi});
        q.calistir();
        QStringList satirlar;
        while (q.sonraki()) {
            satirlar << n(q.deger(0).toDouble()) + QLatin1Char('/') + n(q.deger(1).toDouble())
                     << n(q.deger(2).toDouble()) + QLatin1Char('/') + n(q.deger(3).toDouble());
        }
        // The exit row takes it out of 01, the entry row puts the same into 02.
        const QString t = QLatin1String(d.tasinan);
        EXPECT_EQ(satirlar, (QStringList{t, QStringLiteral("0/0"), QStringLiteral("0/0"), t}));
        // Loaded again, the line shows the quantity typed in its unit.
        const std::optional<DepoAktarimi> y = depoAktarimiYukle(sirket(), fis.no);
        ASSERT_TRUE(y);
        EXPECT_EQ(Ondalik::oku(y->satirlar[0].miktar), Ondalik::oku(QString::fromUtf8(d.miktar)));
        EXPECT_EQ(y->satirlar[0].birim, QString::fromUtf8(d.birim));
        // Deleted, so the next row starts from the 10 of the opening again.
        ASSERT_EQ(aktarimSatiriniSil(sirket(), fis, fis.satirlar[0]), std::nullopt);
    }
}

// A second save of the same lines rewrites their rows in place; a changed line is rewritten, a
// line added to a loaded transfer joins it under its number.
TEST_P(DepoAktarimiTest, TekrarKayitYerindeYazar) {
    DepoAktarimi fis{{}, {satir("0001", "2", "Adet")}};
    ASSERT_EQ(kaydet(fis), QString());
    const QString cikisNo = fis.satirlar[0].cikisNo;
    ASSERT_EQ(kaydet(fis), QString());
    EXPECT_EQ(fis.satirlar[0].cikisNo, cikisNo);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 2);

    fis.satirlar[0].miktar = QStringLiteral("3");
    ASSERT_EQ(kaydet(fis), QString());
    EXPECT_EQ(fis.no, "ST1");
    EXPECT_EQ(kayitlar("ST1"),
              (QStringList{cikis("0001", "01", "3", "0"), giris("0001", "02", "3", "0")}));

    std::optional<DepoAktarimi> yuklu = depoAktarimiYukle(sirket(), "ST1");
    ASSERT_TRUE(yuklu);
    yuklu->satirlar.push_back(satir("0002", "4", "Adet", "02", "01", "06.03.2024"));
    ASSERT_EQ(kaydet(*yuklu), QString());
    EXPECT_EQ(yuklu->no, "ST1");
    EXPECT_EQ(kayitlar("ST1"),
              (QStringList{cikis("0001", "01", "3", "0"), giris("0001", "02", "3", "0"),
                           cikis("0002", "02", "4", "0", "", "06.03.2024"),
                           giris("0002", "01", "4", "0", "", "06.03.2024")}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 4);
}

// Two lines of one card on one date load back as two lines, each with its own rows; the
// loaded transfer shows what was typed, the second unit in the second unit.
TEST_P(DepoAktarimiTest, YuklemeSatirlariEsler) {
    DepoAktarimi fis{{},
                     {satir("0001", "3", "Adet"), satir("0001", "24", "Koli", "02", "01"),
                      satir("0002", "1,5", "Adet")}};
    ASSERT_EQ(kaydet(fis), QString());
    const std::optional<DepoAktarimi> y = depoAktarimiYukle(sirket(), fis.no);
    ASSERT_TRUE(y);
    ASSERT_EQ(y->satirlar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AktarimSatiri& a = y->satirlar[i];
        const AktarimSatiri& b = fis.satirlar[i];
        EXPECT_EQ(a.cikisNo, b.cikisNo);
        EXPECT_EQ(a.girisNo, b.girisNo);
        EXPECT_EQ(a.sid, b.sid);
        EXPECT_EQ(a.depo1, b.depo1);
        EXPECT_EQ(a.depo2, b.depo2);
        EXPECT_EQ(a.birim, b.birim);
        EXPECT_EQ(a.tarih, "05.03.2024");
    }
    EXPECT_EQ(y->satirlar[0].miktar, "3,00");
    EXPECT_EQ(y->satirlar[1].miktar, "24,00");
    EXPECT_EQ(y->satirlar[1].depo1Metni, "02   Şube");
    EXPECT_EQ(y->satirlar[2].miktar, "1,50");
    EXPECT_EQ(y->satirlar[0].stokAdi, "Lamba");
    EXPECT_FALSE(depoAktarimiYukle(sirket(), "ST9"));
    // A load is by number and type: an invoice of that number adds nothing.
    hareket("0001", QDate(2024, 3, 5), 1, 2, 0, 1, 10, 0, 0, fis.no);
    EXPECT_EQ(depoAktarimiYukle(sirket(), fis.no)->satirlar.size(), 3);
}

// A line delete voids its two rows; the next new transfer never takes a number used before,
// also when every row of the last one is voided.
TEST_P(DepoAktarimiTest, SilmeVeNumara) {
    DepoAktarimi fis{{}, {satir("0001", "2", "Adet"), satir("0002", "5", "Adet")}};
    ASSERT_EQ(kaydet(fis), QString());
    ASSERT_EQ(aktarimSatiriniSil(sirket(), fis, fis.satirlar[0]), std::nullopt);
    EXPECT_EQ(kayitlar("ST1"),
              (QStringList{cikis("0002", "01", "5", "0"), giris("0002", "02", "5", "0")}));
    ASSERT_EQ(aktarimSatiriniSil(sirket(), fis, fis.satirlar[1]), std::nullopt);
    EXPECT_TRUE(kayitlar("ST1").isEmpty());
    // A delete voids rows of this transfer only, never a row of another number.
    DepoAktarimi ikinci{{}, {satir("0001", "1", "Adet")}};
    ASSERT_EQ(kaydet(ikinci), QString());
    EXPECT_EQ(ikinci.no, "ST2");
    DepoAktarimi st1{"ST1", {}};
    ASSERT_EQ(aktarimSatiriniSil(sirket(), st1, ikinci.satirlar[0]), std::nullopt);
    EXPECT_EQ(kayitlar("ST2").size(), 2);
    // A saved line whose rows were voided is written again as new rows.
    ASSERT_EQ(kaydet(fis), QString());
    EXPECT_EQ(kayitlar("ST1").size(), 4);
}

// Two users on one stored transfer: a save or delete goes only over the transfer as its window
// loaded it; the window's own saves and deletes follow one another freely.
TEST_P(DepoAktarimiTest, BaskaKullanicininAktarimiUzerineYazilmaz) {
    DepoAktarimi ilk{{}, {satir("0001", "2", "Adet"), satir("0002", "5", "Adet")}};
    ASSERT_EQ(kaydet(ilk), QString());
    std::optional<DepoAktarimi> a = depoAktarimiYukle(sirket(), "ST1");
    ASSERT_TRUE(a);

    // B moves 4 Lamba instead of 2.
    baskaKullanici([](const QSqlDatabase& ikinci) {
        std::optional<DepoAktarimi> b = depoAktarimiYukle(ikinci, "ST1");
        ASSERT_TRUE(b);
        b->satirlar[0].miktar = "4";
        ASSERT_EQ(depoAktarimiKaydet(ikinci, *b), std::nullopt);
    });
    a->satirlar[1].miktar = "7";
    EXPECT_EQ(kaydet(*a), SurumMesaji::Belge);
    EXPECT_EQ(aktarimSatiriniSil(sirket(), *a, a->satirlar[0]),
              std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(miktar("0001", "02"), 4);
    EXPECT_EQ(miktar("0002", "02"), 5);

    // Opened again: saved twice, a line deleted and the rest saved once more from one window.
    a = depoAktarimiYukle(sirket(), "ST1");
    a->satirlar[1].miktar = "7";
    ASSERT_EQ(kaydet(*a), QString());
    a->satirlar[1].miktar = "8";
    ASSERT_EQ(kaydet(*a), QString()) << "the window's second save";
    EXPECT_EQ(miktar("0002", "02"), 8);
    ASSERT_EQ(aktarimSatiriniSil(sirket(), *a, a->satirlar[0]), std::nullopt);
    a->satirlar.removeFirst();
    a->satirlar[0].miktar = "9";
    ASSERT_EQ(kaydet(*a), QString());
    EXPECT_EQ(miktar("0001", "02"), 0);
    EXPECT_EQ(miktar("0002", "02"), 9);

    // Deleted elsewhere: the save says so and brings nothing back.
    baskaKullanici([](const QSqlDatabase& ikinci) {
        std::optional<DepoAktarimi> b = depoAktarimiYukle(ikinci, "ST1");
        ASSERT_TRUE(b);
        ASSERT_EQ(aktarimSatiriniSil(ikinci, *b, b->satirlar[0]), std::nullopt);
    });
    a->satirlar[0].miktar = "10";
    EXPECT_EQ(kaydet(*a), SurumMesaji::Belge);
    EXPECT_TRUE(kayitlar("ST1").isEmpty());
}

// A stored transfer saved again takes the number series before its first row, as a document's
// save does. ST1 (0001, then 0002, out of 01) is saved again with new quantities while an
// invoice sells 0002, then 0001 out of 01: a third connection holds the kept stock sums of
// 0001, so the transfer starts first and waits there, and the invoice comes in behind it.
// Without the series lock the invoice would take 0002's sums and wait for 0001's while the
// transfer, let go, took 0001's and waited for 0002's: "deadlock detected". Both complete.
TEST_P(DepoAktarimiTest, TekrarKayitVeFaturaTersSiradaIkisiDeTamamlanir) {
    if (mod() == DepolamaGomulu) {
        GTEST_SKIP() << "the embedded engine's writers never interleave";
    }
    hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
    DepoAktarimi fis{{}, {satir("0001", "2", "Adet"), satir("0002", "5", "Adet")}};
    ASSERT_EQ(kaydet(fis), QString());
    std::optional<DepoAktarimi> yuklu = depoAktarimiYukle(sirket(), fis.no);
    ASSERT_TRUE(yuklu);
    yuklu->satirlar[0].miktar = "3";
    yuklu->satirlar[1].miktar = "6";
    EvrakModeli fatura =
        belgeModeli(SatisFaturasi, QStringLiteral("F-1"),
                    {{"0002", "4", "Adet", "10", "40"}, {"0001", "1", "Adet", "50", "50"}});

    const auto sonuc = sirayla(
        QStringLiteral("SELECT Miktar FROM Stok_Bakiye WHERE Stok_Kodu = ? FOR UPDATE"),
        {QStringLiteral("0001")},
        [&](const QSqlDatabase& db) { return depoAktarimiKaydet(db, *yuklu); },
        [&](const QSqlDatabase& db) { return faturaKaydet(db, fatura, QStringLiteral("001")); });
    EXPECT_EQ(sonuc[0].ret, std::nullopt);
    EXPECT_EQ(sonuc[1].ret, std::nullopt);
    // 3 and 6 moved from 01 to 02, 1 and 4 sold out of 01.
    EXPECT_EQ(miktar("0001", "01"), -3 - 1);
    EXPECT_EQ(miktar("0001", "02"), 3);
    EXPECT_EQ(miktar("0002", "01"), -6 - 4);
    EXPECT_EQ(miktar("0002", "02"), 6);
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT Miktar FROM Stok_Bakiye WHERE Stok_Kodu "
                                                "= '0002' AND Depo_Kodu = '01'"))
                  .toDouble(),
              -6 - 4);
}

// A refused line stops the save before anything is written: no row, no number.
TEST_P(DepoAktarimiTest, RedHicbirSeyYazmaz) {
    struct Durum {
        const char* ad;
        AktarimSatiri satir;
        QString mesaj;
    };
    AktarimSatiri kartsiz = satir("0009", "1", "Adet");
    AktarimSatiri tarihsiz = satir("0001", "1", "Adet");
    tarihsiz.tarih.clear();
    const Durum durumlar[] = {
        {"kart yok", kartsiz, AktarimMesaji::StokBirimKontrol},
        {"birim yok", satir("0002", "1", "Koli"), AktarimMesaji::StokBirimKontrol},
        {"çıkış deposu yok", satir("0001", "1", "Adet", "07"), AktarimMesaji::CikisDepoKontrol},
        {"giriş deposu yok", satir("0001", "1", "Adet", "01", "07"),
         AktarimMesaji::GirisDepoKontrol},
        {"aynı depo", satir("0001", "1", "Adet", "02", "02"), AktarimMesaji::AyniDepo},
        {"sıfır", satir("0001", "0", "Adet"), AktarimMesaji::MiktarGiriniz},
        {"eksi", satir("0001", "-2", "Adet"), AktarimMesaji::MiktarGiriniz},
        {"sayı değil", satir("0001", "iki", "Adet"), AktarimMesaji::MiktarGiriniz},
        // A twelfth of 0,000000000005 is 0,000000000000416.., nothing at twelve decimals.
        {"birinci birimde sıfır", satir("0001", "0,000000000005", "Koli"),
         QStringLiteral(
             "0,000000000005 Koli, Adet Biriminde Sıfıra Yuvarlanıyor. Lütfen Daha Büyük "
             "Bir Miktar Giriniz.")},
        {"tarih yok", tarihsiz, AktarimMesaji::TarihGiriniz},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        DepoAktarimi fis{{}, {satir("0001", "1", "Adet"), d.satir}};
        EXPECT_EQ(kaydet(fis), d.mesaj);
        EXPECT_TRUE(fis.no.isEmpty());
        EXPECT_TRUE(fis.satirlar[0].cikisNo.isEmpty());
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H")), 0);
    }
    DepoAktarimi bos;
    EXPECT_EQ(kaydet(bos), AktarimMesaji::SatirYok);
    // Read-only rights: the writer refuses whatever the window let through.
    hak(DepoAktarimiAnahtari, 1, 0);
    DepoAktarimi fis{{}, {satir("0001", "1", "Adet")}};
    EXPECT_EQ(kaydet(fis), YetkiYokMesaji);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 0);
}

// A transfer loaded and saved again keeps the stored quantity of every line the user left, and
// shows it whole whatever the quantity mask keeps: saved with three quantity decimals and
// loaded under two, 0,125 shows and stays 0,125; saved with two and saved again with none, 2,5
// shows and stays 2,5 and 30 Koli keep their 2,5 Adet. A line whose quantity is changed takes
// the new one, and a line typed now moves q / 12 to twelve decimals at no decimals too: 36 Koli
// are 3 Adet, and 2,5 Koli 0,208333333333 Adet.
TEST_P(DepoAktarimiTest, DuzeltilmeyenMiktarKorunur) {
    haneYaz(6, 3);  // MIKTARKSR
    DepoAktarimi fis{{}, {satir("0002", "0,125", "Adet"), satir("0002", "1", "Adet")}};
    ASSERT_EQ(kaydet(fis), QString());
    haneYaz(6, 2);
    std::optional<DepoAktarimi> y = depoAktarimiYukle(sirket(), fis.no);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->satirlar[0].miktar, "0,125");
    y->satirlar[1].miktar = QStringLiteral("2");
    ASSERT_EQ(kaydet(*y), QString());
    EXPECT_EQ(kayitlar(fis.no),
              (QStringList{cikis("0002", "01", "0.125", "0"), giris("0002", "02", "0.125", "0"),
                           cikis("0002", "01", "2", "0"), giris("0002", "02", "2", "0")}));

    DepoAktarimi ikinci{{}, {satir("0001", "2,5", "Adet"), satir("0001", "30", "Koli")}};
    ASSERT_EQ(kaydet(ikinci), QString());
    const QStringList ilkKayit{cikis("0001", "01", "2.5", "0"), giris("0001", "02", "2.5", "0"),
                               cikis("0001", "01", "2.5", "30", "Koli"),
                               giris("0001", "02", "2.5", "30", "Koli")};
    EXPECT_EQ(kayitlar(ikinci.no), ilkKayit);
    haneYaz(6, 0);  // MIKTARKSR
    y = depoAktarimiYukle(sirket(), ikinci.no);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->satirlar[0].miktar, "2,5");
    EXPECT_EQ(y->satirlar[1].miktar, "30");
    ASSERT_EQ(kaydet(*y), QString());
    EXPECT_EQ(kayitlar(ikinci.no), ilkKayit);
    y->satirlar.push_back(satir("0001", "36", "Koli"));
    ASSERT_EQ(kaydet(*y), QString());
    EXPECT_EQ(kayitlar(ikinci.no).value(4), cikis("0001", "01", "3", "36", "Koli"));
    EXPECT_EQ(kayitlar(ikinci.no).value(5), giris("0001", "02", "3", "36", "Koli"));
    // The same text in the other unit is a change: 2,5 Koli are 0,2083333333333.. Adet.
    y->satirlar[0].birim = QStringLiteral("Koli");
    ASSERT_EQ(kaydet(*y), QString());
    EXPECT_EQ(kayitlar(ikinci.no).value(0), cikis("0001", "01", "0.208333333333", "2.5", "Koli"));
    EXPECT_EQ(kayitlar(ikinci.no).value(1), giris("0001", "02", "0.208333333333", "2.5", "Koli"));
}

// Whatever saves and deletes run, each card's company-wide quantity stays, each warehouse moves
// by exactly its live lines, and no money balance moves.
TEST_P(DepoAktarimiTest, DegismezlerKorunur) {
    stokGirisi("0001", 100, 5000);
    stokGirisi("0002", 40, 400);
    const double lamba = miktar("0001");
    const double kablo = miktar("0002");
    const double cariToplam =
        tekDeger(sirket(), QStringLiteral("SELECT SUM(Tutar_Ytl) FROM Cari_H")).toDouble();
    QRandomGenerator rastgele(42);
    QVector<DepoAktarimi> fisler;
    for (int adim = 0; adim < 12; ++adim) {
        const int is = static_cast<int>(rastgele.bounded(3));
        if (is == 0 || fisler.isEmpty()) {
            DepoAktarimi f;
            for (int i = 0; i <= static_cast<int>(rastgele.bounded(3)); ++i) {
                const bool yon = rastgele.bounded(2) == 0;
                const bool koli = rastgele.bounded(2) == 0;
                f.satirlar.push_back(
                    satir(koli ? "0001" : "0002", QString::number(1 + rastgele.bounded(12)),
                          koli ? "Koli" : "Adet", yon ? "01" : "02", yon ? "02" : "01"));
            }
            ASSERT_EQ(kaydet(f), QString());
            fisler.push_back(f);
        } else if (is == 1) {
            DepoAktarimi& f = fisler[static_cast<int>(rastgele.bounded(fisler.size()))];
            f.satirlar[0].miktar = QString::number(1 + rastgele.bounded(12));
            ASSERT_EQ(kaydet(f), QString());
        } else {
            DepoAktarimi& f = fisler[static_cast<int>(rastgele.bounded(fisler.size()))];
            ASSERT_EQ(aktarimSatiriniSil(sirket(), f, f.satirlar.back()), std::nullopt);
        }
        SCOPED_TRACE(adim);
        EXPECT_NEAR(miktar("0001"), lamba, 1e-9);
        EXPECT_NEAR(miktar("0002"), kablo, 1e-9);
        // Each warehouse: what the purchases put there plus the live lines' moves.
        for (const char* sid : {"0001", "0002"}) {
            double subeye = 0;
            for (const DepoAktarimi& f : fisler) {
                const std::optional<DepoAktarimi> y = depoAktarimiYukle(sirket(), f.no);
                for (const AktarimSatiri& s : y ? y->satirlar : QVector<AktarimSatiri>{}) {
                    if (s.sid != QLatin1String(sid)) {
                        continue;
                    }
                    double q = Ondalik::oku(s.miktar)->sayi();
                    if (s.birim == QLatin1String("Koli")) {
                        // q / 12 to twelve decimals; no piece count from 1 to 12 falls on a
                        // half there (10^12 q / 12 ends in ,33 ,67 or ,0).
                        q = std::round(q / 12 * 1e12) / 1e12;
                    }
                    subeye += s.depo2 == QLatin1String("02") ? q : -q;
                }
            }
            EXPECT_NEAR(miktar(QLatin1String(sid), "02"), subeye, 1e-9);
        }
        EXPECT_NEAR(
            tekDeger(sirket(), QStringLiteral("SELECT SUM(Tutar_Ytl) FROM Cari_H")).toDouble(),
            cariToplam, 1e-9);
    }
}

// Two new transfers saved at the same moment take two numbers, each its own rows.
TEST_P(DepoAktarimiTest, AyniAndaIkiAktarimIkiNumaraAlir) {
    const auto kaydet = [](DepoAktarimi& f) {
        return [&f](const QSqlDatabase& baska) { return depoAktarimiKaydet(baska, f); };
    };
    DepoAktarimi a{{}, {satir("0001", "2", "Adet")}};
    DepoAktarimi b{{}, {satir("0002", "5", "Adet")}};
    const auto s = ayniAnda({QStringLiteral("Kayit")}, kaydet(a), kaydet(b));
    EXPECT_EQ(s[0].ret, std::nullopt);
    EXPECT_EQ(s[1].ret, std::nullopt);
    QStringList numaralar{a.no, b.no};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("ST1"), QStringLiteral("ST2")}));
    EXPECT_EQ(kayitlar(a.no),
              (QStringList{cikis("0001", "01", "2", "0"), giris("0001", "02", "2", "0")}));
    EXPECT_EQ(kayitlar(b.no),
              (QStringList{cikis("0002", "01", "5", "0"), giris("0002", "02", "5", "0")}));
}

// Two users type the same new number at the same moment: one transfer is stored under it, the
// other refused in words with nothing written, never one transfer of both users' lines.
TEST_P(DepoAktarimiTest, AyniAndaYazilanYeniNumaraBirKezKaydedilir) {
    const auto kaydet = [](DepoAktarimi& f) {
        return [&f](const QSqlDatabase& baska) { return depoAktarimiKaydet(baska, f); };
    };
    DepoAktarimi a{QStringLiteral("ST77"), {satir("0001", "2", "Adet")}};
    DepoAktarimi b{QStringLiteral("ST77"), {satir("0002", "5", "Adet")}};
    const auto s = ayniAnda({QStringLiteral("Kayit")}, kaydet(a), kaydet(b));
    EXPECT_EQ(birininReddi(s), SurumMesaji::Acilmamis);
    const QStringList yazilan = kayitlar(QStringLiteral("ST77"));
    EXPECT_TRUE(
        yazilan == (QStringList{cikis("0001", "01", "2", "0"), giris("0001", "02", "2", "0")}) ||
        yazilan == (QStringList{cikis("0002", "01", "5", "0"), giris("0002", "02", "5", "0")}))
        << yazilan.join(QLatin1Char('\n')).toStdString();
    // The one who saved saves again over its own transfer.
    DepoAktarimi& kaydeden = s[0].ret ? b : a;
    ASSERT_EQ(depoAktarimiKaydet(sirket(), kaydeden), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("ST77")), yazilan);
}

ONM_MOTORLAR(DepoAktarimiTest);

}  // namespace
}  // namespace onm::test
