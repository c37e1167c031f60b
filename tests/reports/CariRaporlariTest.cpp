#include <QRandomGenerator>

#include "agenda/VadeIslemleri.h"
#include "cash/KasaIslemleri.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "documents/ListeOrtami.h"
#include "ortak/SablonOlculeri.h"
#include "platform/db/Baglanti.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/CariRaporlari.h"
#include "transfer/company/VeriAktarimi.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace onm::test {
namespace {

QMap<QString, QVariant> hucreHaritasi(const Hucreler& h) {
    QMap<QString, QVariant> m;
    for (const auto& [adres, deger] : h) {
        m.insert(adres, deger);
    }
    return m;
}

// One service line without VAT: the document's total is the amount.
std::vector<Kalem> tutarKalemi(const char* tutar) {
    return {{"0002", "1", "Adet", tutar, tutar, "0"}};
}

// Current accounts with documents saved through the real engines, then reported on: the
// customer 001 "Çağrı Ltd." and the supplier 002 "Işık Ticaret" of the list fixture, more
// cards as each case needs them.
class CariRaporTesti : public ListeTesti {
  protected:
    void kart(const char* mid, const char* unvan, int ana = 120, const char* grup = "01",
              int sil = 0, const char* sehir = "") {
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, "
                                "Grupkod, Sehir, Para_Birim, Sil) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                "'YTL', ?)"),
                 {QString::fromLatin1(mid).toInt(), QString::fromLatin1(mid),
                  QString::fromUtf8(unvan), QString::fromUtf8(unvan), ana,
                  QString::fromLatin1(grup), QString::fromLatin1(sehir), sil});
    }
    // A sale (or a purchase from 320) of one service line for the card, in its group.
    void fatura(const char* tur, const char* no, const char* tutar, const char* mid,
                const QString& para = ParaYtl, QDate tarih = QDate(2024, 3, 1),
                const char* grup = "01") {
        EvrakModeli m =
            belgeModeli(QString::fromUtf8(tur), QString::fromUtf8(no), tutarKalemi(tutar));
        m.baslik.paraBirimi = para;
        m.baslik.hesap = QString::fromLatin1(mid);
        m.baslik.grup = QString::fromLatin1(grup);
        m.baslik.anaHesap = QString::fromUtf8(tur).startsWith(QStringLiteral("Alış"))
                                ? QStringLiteral("320")
                                : QStringLiteral("120");
        m.baslik.unvan = unvanOf(mid);
        m.baslik.tarih = tarih;
        ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt) << no;
    }
    QString unvanOf(const char* mid) const {
        return tekDeger(sirket(), QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = ?"),
                        {QString::fromLatin1(mid)})
            .toString();
    }
    // A cash collection from the customer (or a payment to the supplier) through the cash
    // engine, in YTL.
    void kasa(const char* mid, const char* ytl, QDate tarih = QDate(2024, 3, 5), int ana = 120,
              const char* grup = "01") {
        KasaFisi f;
        f.tarih = tarih;
        f.vade = tarih;
        const KasaHesabi kasaYtl{100, "01", "001", "Kasa YTL"};
        const KasaHesabi cari{ana, QString::fromLatin1(grup), QString::fromLatin1(mid),
                              unvanOf(mid)};
        const bool tahsilat = ana == 120;
        f.islemAdi = tahsilat ? QStringLiteral("Nakit Tahsilat") : QStringLiteral("Nakit Ödeme");
        f.borclu = tahsilat ? kasaYtl : cari;
        f.alacakli = tahsilat ? cari : kasaYtl;
        f.borcluAdi = f.borclu->ad;
        f.alacakliAdi = f.alacakli->ad;
        f.ytl = QString::fromLatin1(ytl);
        ASSERT_EQ(kasaKaydet(sirket(), f), std::nullopt);
    }
    // A posting written by the posting engine as another window writes it.
    void kayit(const HesapUclusu& borc, const HesapUclusu& alacak, int evrak, const QString& dvz,
               double ytl, double usd, double euro, QDate tarih, QDate vade = {},
               const char* no = "X1") {
        KayitTamponu t;
        t.Tarih = tarih;
        t.Vade = vade.isValid() ? vade.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        t.taraflariYaz(borc, alacak);
        t.Evrak_Kodu = evrak;
        t.Evrak_No = QString::fromLatin1(no);
        t.islem_Kod = 0;
        t.islem_Dvz = dvz;
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = usd;
        t.Tutar_Dvz2 = euro;
        Kaydedici(sirket(), t, QStringLiteral("001")).CARIHEKLE();
    }
    Mizan mizan(MizanFiltresi f = {}) const { return cariMizan(sirket(), f); }
    static const MizanSatiri* satir(const Mizan& m, const char* mid) {
        for (const MizanSatiri& s : m.satirlar) {
            if (s.hesap.id == QLatin1String(mid)) {
                return &s;
            }
        }
        return nullptr;
    }
    static QStringList idler(const Mizan& m) {
        QStringList s;
        for (const MizanSatiri& r : m.satirlar) {
            s << r.hesap.id;
        }
        return s;
    }
    // The account statement's general balance over every date.
    Ekstre ekstre(const char* mid, const char* grup = "01") const {
        return ekstreHazirla(sirket(),
                             {QString(), QString::fromLatin1(grup), QString::fromLatin1(mid), {}},
                             QDate(1990, 1, 1), QDate(2099, 12, 31));
    }
};

// The sheet takes each balance as the grid shows it, rounded to its currency's mask (a sum's
// noise of 1347.5000000100001 is 1.347,50), and the totals row under the cards.
TEST(MizanCiktisi, MaskeyeYuvarlanirVeToplamSatiriYazilir) {
    Oturum& o = oturum();
    const QStringList eski{o.TutarFormat, o.Dvz1TutarFormat, o.Dvz2TutarFormat};
    o.TutarFormat = QStringLiteral("##,###0.00");
    o.Dvz1TutarFormat = QStringLiteral("##,###0.000");
    o.Dvz2TutarFormat = QStringLiteral("##,###");
    Mizan m;
    MizanSatiri s;
    s.hesap = {120, QStringLiteral("01"), QStringLiteral("0001")};
    s.unvan = QStringLiteral("Deniz");
    s.bakiye[Doviz::Ytl] = 1347.5000000100001;
    s.bakiye[Doviz::Usd] = 0.1 + 0.2;
    s.bakiye[Doviz::Euro] = 12.5;
    m.satirlar.push_back(s);
    s.hesap.id = QStringLiteral("0002");
    s.bakiye[Doviz::Ytl] = -0.004;
    s.bakiye[Doviz::Usd] = 1.0005;
    s.bakiye[Doviz::Euro] = 0;
    m.satirlar.push_back(s);
    m.bakiye[Doviz::Ytl] = 1347.4960000100001;
    m.bakiye[Doviz::Usd] = 1.3005000000000002;
    m.bakiye[Doviz::Euro] = 12.5;
    const auto h = hucreHaritasi(mizanHucreleri(m, QDate(2026, 6, 1)));
    EXPECT_EQ(h.value("C5").toDouble(), 1347.5);
    EXPECT_EQ(h.value("D5").toDouble(), 0.3);
    EXPECT_EQ(h.value("E5").toDouble(), 13);
    EXPECT_EQ(h.value("C6").toDouble(), 0);
    EXPECT_EQ(h.value("D6").toDouble(), 1.001);
    EXPECT_EQ(h.value("B7").toString(), "TOPLAM");
    EXPECT_EQ(h.value("C7").toDouble(), 1347.5);
    EXPECT_EQ(h.value("D7").toDouble(), 1.301);
    EXPECT_EQ(h.value("E7").toDouble(), 13);
    EXPECT_FALSE(h.contains("A7"));
    EXPECT_FALSE(h.contains("B8"));
    o.TutarFormat = eski[0];
    o.Dvz1TutarFormat = eski[1];
    o.Dvz2TutarFormat = eski[2];
}

TEST_P(CariRaporTesti, MizanKartBasinaParaBirimiBakiyeleri) {
    kart("003", "Dolar Müşterisi");
    kart("004", "Silinen Kart", 120, "01", 1);
    kart("005", "Sıfır Bakiye");
    kart("006", "Sadece İrsaliye");
    kart("007", "Silinen Fatura");
    fatura("Satış Faturası", "1", "100", "001");
    kasa("001", "40");
    fatura("Alış Faturası", "71", "100", "002");
    // 125 YTL at 1,25 is 100 USD: only the USD column moves.
    fatura("Satış Faturası", "2", "125", "003", ParaUsd);
    fatura("Satış Faturası", "3", "70", "004");
    fatura("Satış Faturası", "4", "50", "005");
    kasa("005", "50");
    belge("Satış İrsaliyesi", "81", ikiKalem, ParaYtl, "006");
    belge("Satış İrsaliyesi", "82", ikiKalem);
    fatura("Satış Faturası", "5", "80", "007");
    ASSERT_GT(
        faturaSil(sirket(), QStringLiteral("5"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                  belgeSurumu(sirket(), QStringLiteral("5"), {EvrakKodu::Satis_Faturasi})),
        0);

    const struct {
        const char* mid;
        double ytl, usd, euro;
    } beklenen[] = {{"001", 60, 0, 0}, {"003", 0, 100, 0}, {"002", -100, 0, 0}};
    const Mizan m = mizan();
    EXPECT_EQ(idler(m), (QStringList{"001", "003", "002"}));
    for (const auto& b : beklenen) {
        const MizanSatiri* s = satir(m, b.mid);
        ASSERT_NE(s, nullptr) << b.mid;
        EXPECT_DOUBLE_EQ(s->bakiye[Doviz::Ytl], b.ytl) << b.mid;
        EXPECT_DOUBLE_EQ(s->bakiye[Doviz::Usd], b.usd) << b.mid;
        EXPECT_DOUBLE_EQ(s->bakiye[Doviz::Euro], b.euro) << b.mid;
    }
    EXPECT_DOUBLE_EQ(satir(m, "001")->borc[Doviz::Ytl], 100);
    EXPECT_DOUBLE_EQ(satir(m, "001")->alacak[Doviz::Ytl], 40);
    EXPECT_DOUBLE_EQ(m.bakiye[Doviz::Ytl], -40);
    EXPECT_DOUBLE_EQ(m.bakiye[Doviz::Usd], 100);
    EXPECT_DOUBLE_EQ(m.borc[Doviz::Ytl], 100);
    EXPECT_DOUBLE_EQ(m.alacak[Doviz::Ytl], 140);

    // Unhidden, the settled card shows its zeros; the card with dispatch notes alone and the
    // card whose only invoice was deleted have nothing that counts.
    MizanFiltresi hepsi;
    hepsi.bakiyesizleriGizle = false;
    EXPECT_EQ(idler(mizan(hepsi)), (QStringList{"001", "003", "005", "002"}));
}

TEST_P(CariRaporTesti, MizanSuzgecleriVeSayisalSira) {
    kart("10", "On", 120, "02", 0, "34");
    kart("9", "Dokuz", 120, "02", 0, "06");
    kart("011", "Tırnaklı O'Neil", 120, "01", 0, "34");
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Sehir = '34' WHERE MID1 = '001'"));
    fatura("Satış Faturası", "1", "10", "001");
    fatura("Satış Faturası", "2", "10", "10", ParaYtl, QDate(2024, 3, 1), "02");
    fatura("Satış Faturası", "3", "10", "9", ParaYtl, QDate(2024, 3, 1), "02");
    fatura("Satış Faturası", "4", "10", "011");
    fatura("Alış Faturası", "71", "10", "002");

    const struct {
        const char* ad;
        MizanFiltresi filtre;
        QStringList idler;
    } durumlar[] = {
        {"hepsi", {}, {"001", "011", "9", "10", "002"}},
        {"120", {120, {}, {}, true}, {"001", "011", "9", "10"}},
        {"320", {320, {}, {}, true}, {"002"}},
        {"grup 02", {{}, "02", {}, true}, {"9", "10"}},
        {"şehir 34", {{}, {}, "34", true}, {"001", "011", "10"}},
        {"120, grup 01, şehir 34", {120, "01", "34", true}, {"001", "011"}},
        {"tırnaklı grup", {{}, "0'", {}, true}, {}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(idler(mizan(d.filtre)), d.idler) << d.ad;
    }
}

TEST_P(CariRaporTesti, SecimMetinleriSayiOlarakDenetlenir) {
    const struct {
        const char* metin;
        std::optional<int> kod;
        bool gecerli;
    } durumlar[] = {
        {"", {}, true},       {"120 - ALICILAR", 120, true}, {"320   -   SATICILAR", 320, true},
        {"  320", 320, true}, {"12a - X", {}, false},        {"1; DROP TABLE Kayit", {}, false}};
    for (const auto& d : durumlar) {
        bool gecerli = false;
        EXPECT_EQ(anaHesapSecimi(QString::fromUtf8(d.metin), &gecerli), d.kod) << d.metin;
        EXPECT_EQ(gecerli, d.gecerli) << d.metin;
    }
    bool gecerli = false;
    EXPECT_EQ(evrakTuruSecimi(QStringLiteral("1   Satış Faturası"), &gecerli), 1);
    EXPECT_EQ(evrakTuruSecimi(QStringLiteral("12   Diğer"), &gecerli), 12);
    EXPECT_EQ(evrakTuruSecimi(QStringLiteral("x1"), &gecerli), std::nullopt);
    EXPECT_FALSE(gecerli);
    EXPECT_EQ(grupSecimi(QStringLiteral(" 02  Toptancılar")), "02");
}

TEST_P(CariRaporTesti, VadeliMizanIkiParaBirimliGun) {
    kart("012", "O'Neil Ltd.");
    const QDate gun(2024, 5, 10);
    const HesapUclusu musteri{120, "01", "001"};
    const HesapUclusu oneil{120, "01", "012"};
    const HesapUclusu satis{600, "01", "001"};
    // Made in YTL: 1000 YTL with its 400 USD beside; made in USD: 500 USD with 1250 YTL. Each
    // counts once, in its own currency's row and amount.
    kayit(musteri, satis, 1, ParaYtl, 1000, 400, 0, QDate(2024, 3, 1), gun, "V1");
    kayit(musteri, satis, 1, ParaUsd, 1250, 500, 0, QDate(2024, 3, 2), gun, "V2");
    // A collection due the same day, a dispatch note due that day and one before the start.
    kayit({100, "01", "001"}, musteri, 9, ParaYtl, 300, 0, 0, QDate(2024, 3, 3), gun, "V3");
    kayit(musteri, satis, 5, ParaYtl, 999, 0, 0, QDate(2024, 3, 3), gun, "V4");
    kayit(musteri, satis, 1, ParaYtl, 77, 0, 0, QDate(2024, 3, 3), QDate(2024, 4, 30), "V5");
    kayit(oneil, satis, 1, ParaYtl, 10, 0, 0, QDate(2024, 3, 3), gun, "V6");

    VadeFiltresi f;
    f.bas = QDate(2024, 5, 1);
    const std::vector<VadeSatiri> s = vadeliMizan(sirket(), f);
    ASSERT_EQ(s.size(), 3u);
    const struct {
        const char* unvan;
        const char* doviz;
        double borc, alacak, bakiye;
    } beklenen[] = {{"Çağrı Ltd.", "USD", 500, 0, 500},
                    {"Çağrı Ltd.", "YTL", 1000, 300, 700},
                    {"O'Neil Ltd.", "YTL", 10, 0, 10}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].vade, gun);
        EXPECT_EQ(s[i].unvan, beklenen[i].unvan);
        EXPECT_EQ(s[i].doviz, beklenen[i].doviz);
        EXPECT_DOUBLE_EQ(s[i].borc, beklenen[i].borc);
        EXPECT_DOUBLE_EQ(s[i].alacak, beklenen[i].alacak);
        EXPECT_EQ(s[i].bakiye, beklenen[i].bakiye);
    }

    // A title with an apostrophe is a title like any other; the chosen card wins over it.
    f.unvan = QStringLiteral("O'Neil Ltd.");
    ASSERT_EQ(vadeliMizan(sirket(), f).size(), 1u);
    f.hesap = HesapAnahtari{120, "01", "001"};
    EXPECT_EQ(vadeliMizan(sirket(), f).size(), 2u);
    f.hesap.reset();
    f.unvan.clear();
    f.anaHesap = 320;
    EXPECT_TRUE(vadeliMizan(sirket(), f).empty());
    f.anaHesap.reset();
    f.bas = QDate(2024, 6, 1);
    EXPECT_TRUE(vadeliMizan(sirket(), f).empty());

    const Hucreler h = vadeHucreleri(QDate(2024, 5, 1), s);
    EXPECT_EQ(h.first(), (std::pair<QString, QVariant>{"E2", QDate(2024, 5, 1)}));
    EXPECT_EQ(h[1], (std::pair<QString, QVariant>{"A5", gun}));
    EXPECT_EQ(h[3], (std::pair<QString, QVariant>{"C5", 500.0}));
}

// A EUR invoice of a YTL card counts once, in the EURO row with its EURO amount, as the trial
// balance counts it, never again in the card's YTL row with its YTL value. Hand: a YTL sale of
// 7.814,05 and a EUR sale of 5.248,16 YTL at 38,465 (136,44 EURO) due the same day, 1.000,00
// collected that day: YTL 7.814,05 - 1.000,00 = 6.814,05 (not 13.062,21 - 1.000,00), EURO
// 136,44; the sheet takes the rows as the grid shows them.
TEST_P(CariRaporTesti, VadeliMizanYabanciParaliFaturaKendiSatirindaBirKez) {
    const QDate vade(2024, 4, 1);
    fatura("Satış Faturası", "1", "7814,05", "001");
    EvrakModeli m =
        belgeModeli(QStringLiteral("Satış Faturası"), QStringLiteral("2"), tutarKalemi("5248,16"));
    m.baslik.paraBirimi = ParaEuro;
    m.baslik.euroKuru = *Ondalik::oku(QStringLiteral("38,465"));
    ASSERT_EQ(m.baslik.vade, vade);
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    kasa("001", "1000", vade);

    const std::vector<VadeSatiri> s = vadeliMizan(sirket(), {QDate(2024, 1, 1), {}, {}, {}});
    ASSERT_EQ(s.size(), 2u);
    const struct {
        const char* doviz;
        double borc, alacak, bakiye;
    } beklenen[] = {{"EURO", 136.44, 0, 136.44}, {"YTL", 7814.05, 1000, 6814.05}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(beklenen[i].doviz);
        EXPECT_EQ(s[i].vade, vade);
        EXPECT_EQ(s[i].doviz, beklenen[i].doviz);
        EXPECT_DOUBLE_EQ(s[i].borc, beklenen[i].borc);
        EXPECT_DOUBLE_EQ(s[i].alacak, beklenen[i].alacak);
        ASSERT_TRUE(s[i].bakiye.has_value());
        EXPECT_DOUBLE_EQ(*s[i].bakiye, beklenen[i].bakiye);
    }
    // The grid's cells of the YTL row.
    const ListeSatiri ytl = vadeListeSatiri(s[1]);
    QStringList gorunen;
    for (int c : {3, 4, 5}) {
        gorunen << onm::hucreMetni(ytl.degerler[c],
                                   vadeSutunlari()[static_cast<std::size_t>(c)].tur);
    }
    EXPECT_EQ(gorunen, (QStringList{"7.814,05", "1.000,00", "6.814,05"}));
    // The trial balance shows the card alike.
    const Mizan kartlar = mizan();
    const MizanSatiri* kart = satir(kartlar, "001");
    ASSERT_NE(kart, nullptr);
    EXPECT_DOUBLE_EQ(kart->bakiye[Doviz::Ytl], 6814.05);
    EXPECT_DOUBLE_EQ(kart->bakiye[Doviz::Euro], 136.44);

    const auto h = hucreHaritasi(vadeHucreleri(QDate(2024, 1, 1), s));
    EXPECT_EQ(h.value("F5").toString(), "EURO");
    EXPECT_DOUBLE_EQ(h.value("C5").toDouble(), 136.44);
    EXPECT_DOUBLE_EQ(h.value("E5").toDouble(), 136.44);
    EXPECT_EQ(h.value("F6").toString(), "YTL");
    EXPECT_DOUBLE_EQ(h.value("C6").toDouble(), 7814.05);
    EXPECT_DOUBLE_EQ(h.value("D6").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(h.value("E6").toDouble(), 6814.05);
}

TEST_P(CariRaporTesti, DetayliEkstreStokVeKdvSatirlari) {
    // 2 x 50 and 1 x 20 with 18 % VAT: 141,60 YTL.
    belge("Satış Faturası", "1", ikiKalem, ParaYtl, "001", QDate(2024, 3, 1));
    kasa("001", "41,6", QDate(2024, 3, 10));
    // The day before the period counts only in the carried-in balance.
    fatura("Satış Faturası", "9", "30", "001", ParaYtl, QDate(2024, 2, 29));
    // A dispatch note of the period counts in no balance and is not listed.
    belge("Satış İrsaliyesi", "81", ikiKalem, ParaYtl, "001", QDate(2024, 3, 2));

    DetayliFiltre f;
    f.hesap = {QString(), "01", "001", {}};
    f.bas = QDate(2024, 3, 1);
    f.bit = QDate(2024, 3, 31);
    const DetayliEkstre e = detayliEkstre(sirket(), f);
    QStringList satirlar;
    for (const DetayliSatir& s : e.satirlar) {
        satirlar << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(s.evrakTuru, s.stokKodu, s.stokAdi,
                             s.miktar ? QString::number(*s.miktar) : QStringLiteral("-"),
                             s.isaret(), QString::number(s.ytl.value_or(-1)), s.dvz);
    }
    EXPECT_EQ(
        satirlar,
        (QStringList{"Satış Faturası A1 Lamba -2 + 100 YTL", "Satış Faturası S2 Montaj -1 + 20 YTL",
                     "Satış Faturası - KDV - + 21.6 YTL", "Tahsilat Makbuzu   - - 41.6 YTL"}));
    EXPECT_DOUBLE_EQ(e.devir[Doviz::Ytl], 30);
    EXPECT_DOUBLE_EQ(e.donem[Doviz::Ytl], 100);
    EXPECT_DOUBLE_EQ(e.genel[Doviz::Ytl], 130);
    EXPECT_DOUBLE_EQ(e.genel[Doviz::Ytl], ekstre("001").bakiye.genel[Doviz::Ytl]);

    // A type limits the rows, the period and the carried-in balance: no collection before
    // the period, so the general balance is the period's collection alone.
    f.evrakKodu = EvrakKodu::Tahsilat_Makbuzu;
    const DetayliEkstre t = detayliEkstre(sirket(), f);
    ASSERT_EQ(t.satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(t.donem[Doviz::Ytl], -41.6);
    EXPECT_DOUBLE_EQ(t.devir[Doviz::Ytl], 0);
    EXPECT_DOUBLE_EQ(t.genel[Doviz::Ytl], -41.6);

    const Hucreler h = detayliHucreler(QStringLiteral("Çağrı Ltd. Şti."), f, t);
    const QMap<QString, QVariant> m = hucreHaritasi(h);
    EXPECT_EQ(m.value("B2").toString(), "Çağrı Ltd. Şti.");
    EXPECT_EQ(m.value("A8").toDate(), QDate(2024, 3, 10));
    EXPECT_EQ(m.value("I8").toString(), "-");
    EXPECT_DOUBLE_EQ(m.value("J8").toDouble(), 41.6);
    EXPECT_DOUBLE_EQ(m.value("J3").toDouble(), 0);
    EXPECT_DOUBLE_EQ(m.value("J5").toDouble(), -41.6);
    EXPECT_EQ(m.value("G4").toString(), "DÖNEM BAKİYE     :");
}

// A line typed in its card's second unit shows that quantity and unit beside its price, as its
// invoice shows it: 24 Koli of Lamba (12 Koli make one Adet) at 5,00 is 120,00, not 2 Adet
// beside 5,00; a line in the first unit, 2 Adet at 50,00, shows as it was typed too.
TEST_P(CariRaporTesti, DetayliEkstreSatiriBelgesindekiBirimle) {
    belge("Satış Faturası", "1",
          {{"0001", "24", "Koli", "5", "120"}, {"0001", "2", "Adet", "50", "100"}}, ParaYtl, "001",
          QDate(2024, 3, 1));
    DetayliFiltre f;
    f.hesap = {QString(), "01", "001", {}};
    f.bas = QDate(2024, 3, 1);
    f.bit = QDate(2024, 3, 31);
    QStringList satirlar;
    for (const DetayliSatir& s : detayliEkstre(sirket(), f).satirlar) {
        if (s.miktar) {
            satirlar << QStringLiteral("%1 %2 %3 x %4 = %5")
                            .arg(s.stokKodu, QString::number(*s.miktar), s.birim,
                                 QString::number(s.fiyat.value_or(-1)),
                                 QString::number(s.ytl.value_or(-1)));
        }
    }
    EXPECT_EQ(satirlar, (QStringList{"A1 -24 Koli x 5 = 120", "A1 -2 Adet x 50 = 100"}));
}

// With a type chosen, DEVİR counts that type's postings before the start and GENEL TOPLAM is
// DEVİR + DÖNEM of that type. February: sale 30, collections 12,50 and 7,25 (a USD sale of 40,
// 50 YTL at 1,25, beside); March: sale 50, collection 41,60. Collections: DEVİR -19,75, DÖNEM
// -41,60, GENEL -61,35; sales: DEVİR 30, DÖNEM 50, GENEL 80 in YTL and 40 USD carried in.
TEST_P(CariRaporTesti, DetayliEkstreTurSecilinceDevirDeOTurden) {
    fatura("Satış Faturası", "9", "30", "001", ParaYtl, QDate(2024, 2, 10));
    fatura("Satış Faturası", "10", "50", "001", ParaUsd, QDate(2024, 2, 11));
    kasa("001", "12,5", QDate(2024, 2, 20));
    kasa("001", "7,25", QDate(2024, 2, 29));
    fatura("Satış Faturası", "11", "50", "001", ParaYtl, QDate(2024, 3, 1));
    kasa("001", "41,6", QDate(2024, 3, 10));

    DetayliFiltre f{{QString(), "01", "001", {}}, QDate(2024, 3, 1), QDate(2024, 3, 31), {}};
    const struct {
        int tur;
        double devir, donem, genel, devirUsd;
    } durumlar[] = {{EvrakKodu::Tahsilat_Makbuzu, -19.75, -41.6, -61.35, 0},
                    {EvrakKodu::Satis_Faturasi, 30, 50, 80, 40}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur);
        f.evrakKodu = d.tur;
        const DetayliEkstre e = detayliEkstre(sirket(), f);
        EXPECT_DOUBLE_EQ(e.devir[Doviz::Ytl], d.devir);
        EXPECT_DOUBLE_EQ(e.donem[Doviz::Ytl], d.donem);
        EXPECT_DOUBLE_EQ(e.genel[Doviz::Ytl], d.genel);
        EXPECT_DOUBLE_EQ(e.devir[Doviz::Usd], d.devirUsd);
        EXPECT_DOUBLE_EQ(e.genel[Doviz::Usd], d.devirUsd);
    }
    // Every type: the account statement's carried-in balance, 30 - 12,50 - 7,25.
    f.evrakKodu.reset();
    const DetayliEkstre e = detayliEkstre(sirket(), f);
    EXPECT_DOUBLE_EQ(e.devir[Doviz::Ytl], 10.25);
    EXPECT_DOUBLE_EQ(e.genel[Doviz::Ytl], 18.65);
}

TEST_P(CariRaporTesti, EsitKayitlarIkisiDeListelenir) {
    for (int i = 0; i < 2; ++i) {
        kayit({120, "01", "001"}, {600, "01", "001"}, 1, ParaYtl, 25, 0, 0, QDate(2024, 3, 1), {},
              "E1");
    }
    DetayliFiltre f{{QString(), "01", "001", {}}, QDate(2024, 1, 1), QDate(2024, 12, 31), {}};
    const DetayliEkstre e = detayliEkstre(sirket(), f);
    EXPECT_EQ(e.satirlar.size(), 2u);
    EXPECT_DOUBLE_EQ(e.genel[Doviz::Ytl], 50);
    EXPECT_DOUBLE_EQ(satir(mizan(), "001")->bakiye[Doviz::Ytl], 50);
}

TEST_P(CariRaporTesti, EkstreCiktisiYuruyenBakiyeVeSutunSilme) {
    Ekstre e;
    e.bakiye.devir[Doviz::Ytl] = 10;
    e.bakiye.devir[Doviz::Usd] = 5;
    const auto satir = [](qlonglong no, int gun, bool borc, const char* dvz, double ytl,
                          double usd) {
        EkstreSatiri s;
        s.kayitNo = no;
        s.tarih = QDate(2024, 3, gun);
        s.evrakNo = QStringLiteral("E%1").arg(no);
        s.borc = borc;
        s.dvz = QString::fromLatin1(dvz);
        s.ytl = ytl;
        s.usd = usd;
        return s;
    };
    // Shown newest first, as the statement window opens; the sheet runs oldest first.
    e.satirlar = {satir(3, 5, false, "YTL", 4, 0), satir(2, 2, true, "USD", 30, 20),
                  satir(1, 2, true, "YTL", 100, 0)};
    e.bakiye.genel[Doviz::Ytl] = 106;
    e.bakiye.genel[Doviz::Usd] = 25;
    const EkstreCiktisi c = ekstreCiktisi({"Çağrı", QDate(2024, 3, 1), QDate(2024, 3, 31)}, e, {});
    const QMap<QString, QVariant> m = hucreHaritasi(c.hucreler);
    const struct {
        const char* hucre;
        double deger;
    } bakiyeler[] = {{"K8", 10},  {"L8", 5},    {"K9", 110}, {"L9", 5},    {"K10", 110},
                     {"L10", 25}, {"K11", 106}, {"L11", 25}, {"K14", 106}, {"L14", 25}};
    for (const auto& b : bakiyeler) {
        EXPECT_DOUBLE_EQ(m.value(b.hucre).toDouble(), b.deger) << b.hucre;
    }
    EXPECT_EQ(m.value("B9").toString(), "E1");
    EXPECT_EQ(m.value("B11").toString(), "E3");
    EXPECT_EQ(m.value("N13").toString().size(), 157);
    EXPECT_FALSE(m.contains("K12"));

    const struct {
        EkstreCiktiSecenekleri secenek;
        QStringList silinen;
    } durumlar[] = {
        {{}, {"G1", "G1", "J1", "J1"}},
        {{true, true, true, true, true, false}, {}},
        {{false, false, false, false, false, false}, {"G1", "G1", "I1", "I1", "I1"}},
        {{false, true, true, true, true, false}, {"G1"}},
        {{true, false, false, true, false, false}, {"H1", "J1", "K1"}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(ekstreCiktisi({}, e, d.secenek).silinecekSutunlar, d.silinen);
    }

    // An empty statement keeps one row; the other accounts' statement repeats its balances.
    Ekstre bos;
    bos.bakiye.devir[Doviz::Ytl] = 7;
    bos.bakiye.genel[Doviz::Ytl] = 7;
    EkstreCiktiSecenekleri diger;
    diger.digerHesap = true;
    const EkstreCiktisi d = ekstreCiktisi({}, bos, diger);
    const QMap<QString, QVariant> dm = hucreHaritasi(d.hucreler);
    EXPECT_DOUBLE_EQ(dm.value("K9").toDouble(), 7);
    EXPECT_DOUBLE_EQ(dm.value("K11").toDouble(), 7);
    EXPECT_EQ(dm.value("K13").toString(), QString(29, QLatin1Char('=')));
    EXPECT_DOUBLE_EQ(dm.value("K14").toDouble(), 7);
}

// Random documents saved and deleted: every card's trial balance row is its statement's
// general balance, and the totals are the statements' summed sides.
TEST_P(CariRaporTesti, MizanEkstrelerleTutarli) {
    kart("003", "Üçüncü");
    kart("004", "Dördüncü", 320);
    QRandomGenerator r(40);
    const char* kartlar[] = {"001", "002", "003", "004"};
    const QString paralar[] = {ParaYtl, ParaUsd, ParaEuro};
    QStringList faturalar;
    for (int i = 0; i < 24; ++i) {
        const char* mid = kartlar[r.bounded(4)];
        const bool alis = QLatin1String(mid) == "002" || QLatin1String(mid) == "004";
        const QByteArray no = QByteArray::number(200 + i);
        const QByteArray tutar = QByteArray::number(10 + r.bounded(90)) + ",5";
        const QDate gun = QDate(2024, 1, 1).addDays(r.bounded(300));
        switch (r.bounded(4)) {
            case 0:
                kasa(mid, tutar.constData(), gun, alis ? 320 : 120);
                break;
            case 1:
                belge(alis ? "Alış İrsaliyesi" : "Satış İrsaliyesi", no.constData(), ikiKalem,
                      ParaYtl, mid, gun);
                break;
            default:
                fatura(alis ? "Alış Faturası" : "Satış Faturası", no.constData(), tutar.constData(),
                       mid, paralar[r.bounded(3)], gun);
                faturalar << QString::fromLatin1(no) + (alis ? "A" : "S");
        }
    }
    for (int i = 0; i < faturalar.size(); i += 3) {
        const QString no = faturalar[i].chopped(1);
        faturaSil(sirket(), no,
                  faturalar[i].endsWith('A') ? EvrakKodu::Alis_Faturasi : EvrakKodu::Satis_Faturasi,
                  QStringLiteral("001"),
                  belgeSurumu(sirket(), no,
                              {faturalar[i].endsWith('A') ? EvrakKodu::Alis_Faturasi
                                                          : EvrakKodu::Satis_Faturasi}));
    }

    MizanFiltresi hepsi;
    hepsi.bakiyesizleriGizle = false;
    const Mizan m = mizan(hepsi);
    UcTutar borc;
    UcTutar alacak;
    for (const char* mid : kartlar) {
        SCOPED_TRACE(mid);
        const Ekstre e = ekstre(mid);
        const MizanSatiri* s = satir(m, mid);
        DetayliFiltre f{{QString(), "01", QString::fromLatin1(mid), {}},
                        QDate(1990, 1, 1),
                        QDate(2099, 12, 31),
                        {}};
        const DetayliEkstre d = detayliEkstre(sirket(), f);
        for (Doviz dv : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            const double mizanBakiyesi = s != nullptr ? s->bakiye[dv] : 0.0;
            EXPECT_DOUBLE_EQ(mizanBakiyesi, e.bakiye.genel[dv]);
            EXPECT_DOUBLE_EQ(d.genel[dv], e.bakiye.genel[dv]);
        }
        for (const EkstreSatiri& es : e.satirlar) {
            if (const auto dv = dovizOku(es.dvz); dv && es.kendiTutari()) {
                (es.borc ? borc : alacak).ekle(*dv, *es.kendiTutari());
            }
        }
    }
    for (Doviz dv : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        EXPECT_DOUBLE_EQ(m.borc[dv], borc[dv]);
        EXPECT_DOUBLE_EQ(m.alacak[dv], alacak[dv]);
    }
    // Every posting runs between a card and a cash, sales, purchase or VAT account here; moving
    // one card's invoice onto another card's side keeps the two sides equal.
    const HesapUclusu a{120, "01", "001"};
    const HesapUclusu b{320, "01", "002"};
    kayit(a, b, 1, ParaYtl, 12.5, 0, 0, QDate(2024, 6, 1), {}, "V1");
    const Mizan sonra = mizan(hepsi);
    EXPECT_DOUBLE_EQ(sonra.borc[Doviz::Ytl] - m.borc[Doviz::Ytl], 12.5);
    EXPECT_DOUBLE_EQ(sonra.alacak[Doviz::Ytl] - m.alacak[Doviz::Ytl], 12.5);
    EXPECT_DOUBLE_EQ(sonra.bakiye[Doviz::Ytl], m.bakiye[Doviz::Ytl]);
}

// A document books its party on the posting kind's main account, whatever the card's own: a
// purchase from a customer card credits 320, a sale to a supplier card debits 120. Every reader
// of an account counts both: the statement, the trial balance, the balance by due date, the due
// items and the company transfer's openings.
TEST_P(CariRaporTesti, HesabinKayitlariHerOkuyucudaAyni) {
    kart("0001", "Müşteri Kartı");
    kart("0002", "Satıcı Kartı", 320);
    kart("0003", "Dolar Kartı");
    fatura("Satış Faturası", "1", "1000", "0001");
    fatura("Alış Faturası", "71", "400", "0001");
    fatura("Satış Faturası", "2", "250", "0002");
    // 51 YTL at 1,25: a receivable of 40,80 USD worth 51 YTL.
    fatura("Satış Faturası", "3", "51", "0003", ParaUsd);

    EXPECT_EQ(ekstre("0001").bakiye.genel[Doviz::Ytl], 600);
    EXPECT_EQ(ekstre("0002").bakiye.genel[Doviz::Ytl], 250);
    const Mizan m = mizan();
    ASSERT_NE(satir(m, "0001"), nullptr);
    ASSERT_NE(satir(m, "0002"), nullptr);
    EXPECT_EQ(satir(m, "0001")->bakiye[Doviz::Ytl], 600);
    EXPECT_EQ(satir(m, "0002")->bakiye[Doviz::Ytl], 250);
    EXPECT_EQ(satir(m, "0002")->hesap.ana, 320);

    QStringList vadeli;
    for (const VadeSatiri& r : vadeliMizan(sirket(), {QDate(2024, 1, 1), {}, {}, {}})) {
        if (r.doviz == ParaYtl) {
            vadeli << QStringLiteral("%1 %2 %3").arg(r.hesap.id).arg(r.borc).arg(*r.bakiye);
        }
    }
    EXPECT_EQ(vadeli, QStringList({"0001 1000 600", "0002 250 250"}));

    // Due on 01.04.2024: the purchase from the customer card is listed beside its sale.
    QStringList vadesiGelen;
    for (const QStringList& r : vadesiGelenler(sirket(), QDate(2024, 4, 1)).cariler) {
        vadesiGelen << r.value(1) + " " + r.value(3) + " " + r.value(4);
    }
    EXPECT_EQ(vadesiGelen, QStringList({"1 Müşteri Kartı 1.000,00", "2 Satıcı Kartı 250,00",
                                        "3 Dolar Kartı 51,00", "71 Müşteri Kartı 400,00"}));

    // The company transfer opens each card's closing balance on the card's own main account.
    VeritabaniAdresi hedef;
    if (mod() == DepolamaSunucu) {
        const QString ad = benzersizAd(QStringLiteral("hedef"));
        hedef = pgSunucusu()->baskaVeritabani(ad);
        sablonKopyasi(VeritabaniTuru::Sirket, hedef);
        sunucudaSilinecek(ad);
    } else {
        hedef = VeritabaniAdresi::gomulu(klasor.filePath(QStringLiteral("hedef.db")));
        sablonKopyasi(VeritabaniTuru::Sirket, hedef);
    }
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.cariDevirler = true;
    ASSERT_EQ(aktarimiCalistir(oturum().SirketBaglanti, hedef, secim, QDate(2024, 1, 1),
                               QStringLiteral("001")),
              std::nullopt);
    const QSqlDatabase hdb = Baglanti::ac(hedef, VeritabaniTuru::Sirket);
    Sorgu s(hdb, QStringLiteral("SELECT k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, c.islem_Dvz, "
                                "c.Tutar_Ytl, c.Tutar_Dvz1 FROM Kayit k INNER JOIN Cari_H c ON "
                                "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 ORDER BY k.B_MID"));
    s.calistir();
    QStringList acilislar;
    while (s.sonraki()) {
        QStringList r;
        for (int i = 0; i < 7; ++i) {
            r << QString::number(s.deger(i).toDouble(), 'g', 12);
            if (i == 1 || i == 2 || i == 4) {
                r.last() = s.deger(i).toString();
            }
        }
        acilislar << r.join(' ');
    }
    EXPECT_EQ(acilislar, QStringList({"120 01 0001 500 YTL 600 0", "320 01 0002 500 YTL 250 0",
                                      "120 01 0003 500 USD 51 40.8"}));
    // Source closing equals target opening, per card and currency, and in YTL worth.
    for (const char* id : {"0001", "0002", "0003"}) {
        const CariHesap h{QString(), QStringLiteral("01"), QString::fromLatin1(id), {}};
        const Ekstre once = ekstre(id);
        const Ekstre sonra = ekstreHazirla(hdb, h, QDate(1990, 1, 1), QDate(2099, 12, 31));
        EXPECT_EQ(once.bakiye.genel.deger, sonra.bakiye.genel.deger) << id;
        EXPECT_DOUBLE_EQ(once.bakiye.borc[Doviz::Ytl] - once.bakiye.alacak[Doviz::Ytl],
                         sonra.bakiye.borc[Doviz::Ytl] - sonra.bakiye.alacak[Doviz::Ytl])
            << id;
    }
}

ONM_MOTORLAR(CariRaporTesti);

// The statement's and the balance by due date's exports put their dates, document numbers,
// titles and amounts into the cells their templates hold wide enough for the widest of them.
TEST(CariRaporSablonlari, ExportsWriteIntoTheCellsTheirTemplatesAreMeasuredFor) {
    const QString unvan = QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat");
    const QDate gun(2026, 12, 31);
    Ekstre e;
    EkstreSatiri s;
    s.kayitNo = 1;
    s.tarih = s.vade = gun;
    s.evrakNo = QStringLiteral("FTR20260012345");
    s.borc = true;
    s.dvz = QStringLiteral("YTL");
    s.ytl = 99999999.99;
    e.satirlar = {s, s};
    EkstreCiktiSecenekleri hepsi;
    hepsi.usd = hepsi.euro = hepsi.usdKumulatif = hepsi.euroKumulatif = true;
    const Hucreler ekstre = ekstreCiktisi({unvan, gun, gun}, e, hepsi).hucreler;
    for (const char* sablon : {"Cekstredky.xlsx", "Cekstreyty.xlsx"}) {
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + QLatin1String(sablon));
        ASSERT_TRUE(kitap) << sablon;
        EXPECT_EQ(isaretsizYazimlar(*kitap, ekstre).join(QLatin1Char('\n')).toStdString(), "")
            << sablon;
    }
    VadeSatiri v;
    v.vade = gun;
    v.unvan = unvan;
    v.doviz = QStringLiteral("YTL");
    v.borc = v.alacak = 99999999.99;
    v.bakiye = 99999999.99;
    auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/VdHspMizan.xlsx"));
    ASSERT_TRUE(kitap);
    EXPECT_EQ(
        isaretsizYazimlar(*kitap, vadeHucreleri(gun, {v, v})).join(QLatin1Char('\n')).toStdString(),
        "");
}

}  // namespace
}  // namespace onm::test
