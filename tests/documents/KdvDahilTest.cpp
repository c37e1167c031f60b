// Documents whose amounts include VAT: the VAT is the VAT inside the amounts, per rate, however
// many lines carry them; the records charge GENEL TOPLAM; a stored document loads as typed and
// a save of it as loaded rewrites the same records.
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <random>
#include <tuple>

#include "core/Kodlar.h"
#include "documents/BelgeKaydi.h"
#include "documents/KayitOrtami.h"
#include "documents/RastgeleBelge.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "stock/BirimliKart.h"

namespace onm::test {
namespace {

Ondalik d(const char* metin) {
    return *Ondalik::oku(QString::fromUtf8(metin));
}

// `adet` lines of the same amount at one rate.
std::vector<EvrakKalemi> ayniKalemler(int adet, const char* tutar, const char* oran) {
    std::vector<EvrakKalemi> v;
    for (int i = 0; i < adet; ++i) {
        EvrakKalemi k;
        k.sid = QStringLiteral("0002");
        k.tutar = d(tutar);
        k.kdvOrani = d(oran);
        v.push_back(k);
    }
    return v;
}

// The figures the issue found drifting with the number of lines, worked by hand: the VAT inside
// the amounts of each rate, rounded once; the lines' nets add up to the net.
TEST(KdvDahilToplamlari, TheVatOfTheAmountsWhateverTheNumberOfLines) {
    std::vector<EvrakKalemi> uc = ayniKalemler(1, "4,49", "18");
    for (const char* t : {"202,4", "342"}) {
        uc.push_back(ayniKalemler(1, t, "18").front());
    }
    const struct {
        const char* ad;
        std::vector<EvrakKalemi> kalemler;
        const char* A;
        const char* K;
        const char* G;
    } durumlar[] = {
        // 75,00 x 20 / 120 = 12,50 (each line's own 2,0833 -> 2,08 would leave 62,40 and 12,60).
        {"30 x 2,50 at 20 %", ayniKalemler(30, "2,5", "20"), "62,5", "12,5", "75"},
        // 250,00 x 20 / 120 = 41,6667 -> 41,67.
        {"50 x 5,00 at 20 %", ayniKalemler(50, "5", "20"), "208,33", "41,67", "250"},
        // 100,00 x 1 / 101 = 0,990099 -> 0,99.
        {"40 x 2,50 at 1 %", ayniKalemler(40, "2,5", "1"), "99,01", "0,99", "100"},
        // 548,89 x 18 / 118 = 83,7290 -> 83,73.
        {"4,49 + 202,40 + 342,00 at 18 %", uc, "465,16", "83,73", "548,89"},
        // 10.000,00 x 18 / 118 = 1.525,4237 -> 1.525,42.
        {"100 x 100,00 at 18 %", ayniKalemler(100, "100", "18"), "8474,58", "1525,42", "10000"},
    };
    EvrakSecenekleri s;
    s.kdvDahil = true;
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const EvrakToplamlari t = evrakToplamlari(c.kalemler, s, 2);
        EXPECT_EQ(t.araToplam.duzMetin().toStdString(), d(c.A).duzMetin().toStdString());
        EXPECT_EQ(t.kdv.duzMetin().toStdString(), d(c.K).duzMetin().toStdString());
        EXPECT_EQ(t.genelToplam.duzMetin().toStdString(), d(c.G).duzMetin().toStdString());
        Ondalik net;
        for (const Ondalik& n : kdvDahilNetler(c.kalemler, 2)) {
            net += n;
        }
        EXPECT_EQ(net.duzMetin().toStdString(), d(c.A).duzMetin().toStdString());
    }
    // The 30 lines: 10 kuruş over their own roundings go to the first ten.
    const std::vector<Ondalik> netler = kdvDahilNetler(ayniKalemler(30, "2,5", "20"), 2);
    for (std::size_t i = 0; i < netler.size(); ++i) {
        EXPECT_EQ(netler[i], d(i < 10 ? "2,09" : "2,08")) << i;
    }
}

// A line that rounding moved furthest from the next kuruş takes it, whatever its place: 10,01
// / 1,18 = 8,4831 and 10 / 1,18 = 8,4746 (x 2), the rate's net 30,01 - 4,58 = 25,43, one kuruş
// over 8,48 + 8,47 + 8,47: the first 10,00 line (8,4746 is further from 8,47 than 8,4831 from
// 8,48) posts 8,48.
TEST(KdvDahilToplamlari, TheKurusGoesToTheLineThatLostMost) {
    std::vector<EvrakKalemi> v = ayniKalemler(1, "10,01", "18");
    for (int i = 0; i < 2; ++i) {
        v.push_back(ayniKalemler(1, "10", "18").front());
    }
    const std::vector<Ondalik> netler = kdvDahilNetler(v, 2);
    EXPECT_EQ(netler, (std::vector<Ondalik>{d("8,48"), d("8,48"), d("8,47")}));
}

class KdvDahilKayitTest : public KayitTesti {
  protected:
    // Cards of a second unit beside the lamp's Koli (12 to an Adet), made by the card engine: a
    // box of 24 AD., cheese by the KG of 1000 GR, and pieces of which a Koli holds 24, stored
    // as 0,041666666667 Koli to an Adet.
    std::vector<RastgeleBelge::IkinciBirim> ikinciBirimliKartlar() {
        std::vector<RastgeleBelge::IkinciBirim> v{
            {QStringLiteral("0001"), QStringLiteral("Koli"), d("12")}};
        const struct {
            const char* kod;
            const char* birim1;
            const char* birim2;
            const char* carpan;
        } kartlar[] = {{"B24", "KUTU", "AD.", "24"},
                       {"P1", "KG", "GR", "1000"},
                       {"K24", "Adet", "Koli", "0,041666666667"}};
        for (const auto& k : kartlar) {
            const QString birim2 = QString::fromLatin1(k.birim2);
            v.push_back(
                {birimliKart(QString::fromLatin1(k.kod), QString::fromLatin1(k.kod),
                             QString::fromLatin1(k.birim1), birim2, QString::fromLatin1(k.carpan)),
                 birim2, d(k.carpan)});
        }
        return v;
    }
    // Each stock line of the number, in line order, as "first/second": the quantities it moves
    // in its card's two units.
    QStringList tasinanlar(const QString& no, bool siparis) const {
        QString sql = QStringLiteral(
            "SELECT s.Giren1 + s.Cikan1, s.Giren2 + s.Cikan2 FROM Kayit k JOIN Stok_H s ON "
            "s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 ORDER BY k.Kayit_No");
        if (siparis) {
            sql.replace(QLatin1String("Stok_H s"), QLatin1String("Stok_Sip s"));
        }
        Sorgu s(sirket(), sql, {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << Ondalik::sayidan(s.deger(0).toDouble()).duzMetin() + QLatin1Char('/') +
                     Ondalik::sayidan(s.deger(1).toDouble()).duzMetin();
        }
        return l;
    }
    // What the lines move (tasinanlar), checked by another route than the save's own: a line in
    // the first unit moves what was typed; in a second unit it moves what was typed there, and
    // its first-unit figure times the factor gives back what was typed to within a billionth;
    // and the lines of one card typed in its second unit move, together, their sum divided
    // once by the factor, to within a billionth of it, however many lines: pieces that make
    // whole boxes leave whole boxes.
    static void tasinanlariDenetle(const QStringList& saklanan,
                                   const std::vector<EvrakKalemi>& kalemler,
                                   const std::vector<RastgeleBelge::IkinciBirim>& kartlar) {
        ASSERT_EQ(saklanan.size(), static_cast<qsizetype>(kalemler.size()));
        const auto mutlak = [](const Ondalik& x) { return std::abs(x.sayi()); };
        QHash<QString, std::pair<Ondalik, Ondalik>> kartToplami;  // moved, typed
        for (std::size_t i = 0; i < kalemler.size(); ++i) {
            const EvrakKalemi& k = kalemler[i];
            SCOPED_TRACE("line " + std::to_string(i));
            const QStringList ikisi = saklanan[static_cast<qsizetype>(i)].split(QLatin1Char('/'));
            ASSERT_EQ(ikisi.size(), 2);
            const Ondalik birinci = *Ondalik::oku(ikisi[0]);
            const Ondalik ikinci = *Ondalik::oku(ikisi[1]);
            const auto b = std::find_if(kartlar.begin(), kartlar.end(), [&](const auto& c) {
                return k.sid == c.sid && k.birim == c.birim;
            });
            if (b == kartlar.end()) {
                EXPECT_EQ(birinci, k.miktar);
                EXPECT_TRUE(ikinci.sifirMi());
                continue;
            }
            EXPECT_EQ(ikinci, k.miktar);
            EXPECT_LE(mutlak(birinci * b->carpan - k.miktar), 1e-9)
                << birinci.duzMetin().toStdString() << " x " << b->carpan.duzMetin().toStdString();
            auto& [tasinan, yazilan] = kartToplami[k.sid];
            tasinan += birinci;
            yazilan += k.miktar;
        }
        for (const auto& b : kartlar) {
            const auto t = kartToplami.constFind(b.sid);
            if (t == kartToplami.cend()) {
                continue;
            }
            const Ondalik bir = *bol(t->second, b.carpan);
            EXPECT_LE(mutlak(t->first - bir), 1e-9 * std::max(1.0, mutlak(bir)))
                << b.sid.toStdString() << ": " << t->first.duzMetin().toStdString() << " against "
                << bir.duzMetin().toStdString();
        }
    }
    // Every live record of the number, with what its stock row keeps of a VAT-inclusive line.
    QStringList tumKayitlar(const QString& no, bool siparis) const {
        QString sql = QStringLiteral(
            "SELECT k.Kayit_No, k.islem_Kod, k.B_Hs, k.A_Hs, c.Tutar_Ytl, c.Tutar_Dvz1, "
            "c.Tutar_Dvz2, c.B_Fiyat, s.Kdv_Dahil_Tutar, s.Kdv_Dahil_Fiyat, s.Girilen_Fiyat FROM "
            "Kayit k JOIN "
            "Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
            "WHERE k.Evrak_No = ? AND k.Sil = 0 ORDER BY k.Kayit_No");
        if (siparis) {
            sql.replace(QLatin1String("Cari_H c"), QLatin1String("Cari_Sip c"))
                .replace(QLatin1String("Stok_H s"), QLatin1String("Stok_Sip s"));
        }
        Sorgu s(sirket(), sql, {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList alanlar;
            for (int i = 0; i < 11; ++i) {
                alanlar << (s.deger(i).isNull() ? QStringLiteral("-") : sayiMetni(s.deger(i)));
            }
            l << alanlar.join(QLatin1Char('/'));
        }
        return l;
    }
    // What the number's live records charge the customer 001 (a sales invoice's debit).
    Ondalik musteriye(const QString& no) const {
        return Ondalik::sayidan(
                   tekDeger(sirket(),
                            QStringLiteral(
                                "SELECT COALESCE(SUM(CASE WHEN k.B_MID = '001' AND k.B_Hs = 120 "
                                "THEN c.Tutar_Ytl ELSE 0 END) - SUM(CASE WHEN k.A_MID = '001' "
                                "AND k.A_Hs = 120 THEN c.Tutar_Ytl ELSE 0 END), 0) FROM Kayit k "
                                "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? "
                                "AND k.Sil = 0"),
                            {no})
                       .toDouble())
            .yuvarla(2);
    }
    // The records of the number beside its lines of the line kind: the difference record.
    int farkKayitlari(const QString& no) const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k WHERE k.Evrak_No = ? AND "
                                   "k.islem_Kod = ? AND k.Sil = 0 AND NOT EXISTS (SELECT 1 FROM "
                                   "Stok_H s WHERE s.Kayit_No = k.Kayit_No)"),
                    {no, IslemKodu::Satis_Kalemi});
    }
    Ondalik kayitTutari(const QString& no, int islemKodu) const {
        return Ondalik::sayidan(
                   tekDeger(sirket(),
                            QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k "
                                           "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                           "k.Evrak_No = ? AND k.islem_Kod = ? AND k.Sil = 0"),
                            {no, islemKodu})
                       .toDouble())
            .yuvarla(2);
    }

    enum class Tur { Fatura, Irsaliye, Siparis };
    std::optional<QString> kaydet(Tur tur, EvrakModeli& m) {
        const QString kullanici = QStringLiteral("001");
        switch (tur) {
            case Tur::Fatura:
                return faturaKaydet(sirket(), m, kullanici);
            case Tur::Irsaliye:
                return irsaliyeKaydet(sirket(), m, kullanici);
            case Tur::Siparis:
                return siparisKaydet(sirket(), m, kullanici);
        }
        return std::nullopt;
    }
    // The document stored as `belge` (a dispatch note or an order, all its lines ticked)
    // converted by the conversion into the sales invoice `no`.
    // The invoice is in the document's currency at its rates.
    std::optional<QString> faturaya(Tur tur, const EvrakModeli& belge, const QString& no) {
        const bool siparis = tur == Tur::Siparis;
        DonusumIstegi i;
        i.hedefTur = SatisFaturasi;
        i.kaynakTur = siparis ? SatisSiparisi : SatisIrsaliyesi;
        i.evrakNo = no;
        i.tarih = belge.baslik.tarih;
        i.vade = belge.baslik.vade;
        i.grup = belge.baslik.grup;
        i.hesap = belge.baslik.hesap;
        i.paraBirimi = belge.baslik.paraBirimi;
        i.usdKuru = belge.baslik.usdKuru;
        i.euroKuru = belge.baslik.euroKuru;
        for (const EvrakKalemi& k : belge.kalemler()) {
            i.kalemler.push_back({k.kayitNo.toLongLong(), belge.baslik.evrakNo,
                                  siparis ? EvrakKodu::Satis_Siparisi : EvrakKodu::Satis_Irsaliyesi,
                                  belge.baslik.tarih, true});
        }
        DonusumSonucu sonuc;
        return donustur(sirket(), i, QStringLiteral("001"), sonuc);
    }
    // The document as its window gets it back from the loader.
    EvrakModeli yukle(Tur tur, const QString& no, const EvrakModeli& kaydedilen) {
        const FaturaYuklemeIstegi istek{no, kaydedilen.maskeler};
        const std::optional<YuklenenFatura> y = tur == Tur::Fatura ? faturaYukle(sirket(), istek)
                                                : tur == Tur::Irsaliye
                                                    ? irsaliyeYukle(sirket(), istek)
                                                    : siparisYukle(sirket(), istek);
        EvrakModeli m = kaydedilen;
        if (!y) {
            ADD_FAILURE() << "nothing loaded";
            return m;
        }
        m.baslik = y->baslik;
        m.baslik.depo = kaydedilen.baslik.depo;
        m.secenekler = y->secenekler;
        m.kalemleriYukle(y->kalemler);
        return m;
    }
};

// Random documents of 1 to 40 lines at several rates, with VAT included or not, with and
// without a discount on the total, in YTL, USD and EURO, with lines priced in USD and EURO and
// lines priced in YTL that a price in the document's currency fits: the boxes add up; KDV lies
// within half a kuruş per rate of the VAT worked out unrounded; an invoice's records charge
// GENEL TOPLAM with at most one record beside its lines and VAT (none without a discount on the
// total); the document loads with its lines as typed, and a save of it as loaded rewrites the
// same records. Every line has one quantity (as typed, finer than the company's decimals too),
// one amount and one price on every path: loaded, the discount put
// onto the total before the save or after the load, and a dispatch note or order converted into
// an invoice of its currency and loaded. A quarter of the lines are typed in a card's second
// unit (factors 12, 24, 1000 and 0,041666666667): each moves in the first unit a figure that
// times the factor gives back what was typed, a card's lines together move their sum over the
// factor, saved again as loaded and converted each moves the same, and loads back in the unit it
// was typed in.
TEST_P(KdvDahilKayitTest, RandomDocumentsAddUpAndLoadAsTyped) {
    RastgeleBelge r(77);
    const std::vector<RastgeleBelge::IkinciBirim> ikinciBirimler = ikinciBirimliKartlar();
    int ikinciBirimde = 0;  // lines typed in a second unit, over all the documents
    const auto zar = [&](int en, int ust) { return r.zar(en, ust); };
    const char* genelOranlar[] = {"5", "7,5", "10", "12,5"};
    for (int belge = 0; belge < 36; ++belge) {
        const Tur tur = belge % 6 == 4   ? Tur::Irsaliye
                        : belge % 6 == 5 ? Tur::Siparis
                                         : Tur::Fatura;
        const QString ad = tur == Tur::Fatura     ? SatisFaturasi
                           : tur == Tur::Irsaliye ? SatisIrsaliyesi
                                                  : SatisSiparisi;
        const QString no = QStringLiteral("%1").arg(5000 + belge);
        EvrakModeli m = belgeModeli(ad, no, {});
        m.baslik.usdKuru = d("30,2517");
        m.baslik.euroKuru = d("35,4981");
        m.secenekler.kdvDahil = zar(0, 3) != 0;
        m.secenekler.genelIskonto = zar(0, 1) == 1;
        m.secenekler.genelIskontoOrani =
            m.secenekler.genelIskonto ? d(genelOranlar[zar(0, 3)]) : Ondalik();
        if (zar(0, 2) == 0) {
            m.baslik.paraBirimi = zar(0, 1) == 0 ? ParaUsd : ParaEuro;
        }
        SCOPED_TRACE(QStringLiteral("%1 %2%3 %4")
                         .arg(no, m.secenekler.kdvDahil ? "VAT included" : "VAT excluded",
                              m.secenekler.genelIskonto ? " general" : "", m.baslik.paraBirimi)
                         .toStdString());
        const int n = zar(1, 40);
        const std::vector<EvrakKalemi> kalemler = r.kalemler(m, n, 2, ikinciBirimler);
        m.kalemleriYukle(kalemler);
        const std::vector<Ondalik> iskontosuz = RastgeleBelge::iskontosuzTutarlar(m);
        ikinciBirimde += static_cast<int>(
            std::count_if(kalemler.begin(), kalemler.end(),
                          [](const EvrakKalemi& k) { return k.birim != QLatin1String("Adet"); }));

        const EvrakToplamlari t = m.toplamlar();
        EXPECT_EQ(t.araToplam + t.kdv, t.genelToplam);
        // The VAT worked out unrounded, per rate, of the amounts less the discount on the total.
        const Ondalik kalan =
            1 - *bol(m.secenekler.genelIskonto ? m.secenekler.genelIskontoOrani : Ondalik(), 100);
        double kdv = 0;
        QSet<QString> oranKumesi;
        for (const EvrakKalemi& k : kalemler) {
            const double r = k.kdvOrani->sayi();
            const double tutar = (k.tutar * kalan).sayi();
            kdv += m.secenekler.kdvDahil ? tutar * r / (100 + r) : tutar * r / 100;
            oranKumesi.insert(k.kdvOrani->duzMetin());
        }
        const double pay = m.secenekler.kdvDahil ? 0.005 * oranKumesi.size() : 0.005;
        EXPECT_LE(std::abs(t.kdv.sayi() - kdv), pay + 1e-9) << t.kdv.duzMetin().toStdString();
        if (m.secenekler.kdvDahil) {
            Ondalik net;
            const std::vector<Ondalik> netler = kdvDahilNetler(kalemler, 2);
            for (std::size_t i = 0; i < netler.size(); ++i) {
                const double r = kalemler[i].kdvOrani->sayi();
                EXPECT_LT(std::abs(netler[i].sayi() - kalemler[i].tutar.sayi() / (1 + r / 100)),
                          0.01);
                net += netler[i];
            }
            if (!m.secenekler.genelIskonto) {
                EXPECT_EQ(net, t.araToplam);
            }
        }

        ASSERT_EQ(kaydet(tur, m), std::nullopt);
        if (tur == Tur::Fatura) {
            EXPECT_EQ(musteriye(no), t.genelToplam);
            EXPECT_EQ(kayitTutari(no, IslemKodu::Satis_Kdv), t.kdv);
            EXPECT_LE(farkKayitlari(no), m.secenekler.genelIskonto ? 1 : 0);
        }
        const QStringList kayitlar = tumKayitlar(no, tur == Tur::Siparis);
        const QStringList tasinan = tasinanlar(no, tur == Tur::Siparis);
        tasinanlariDenetle(tasinan, kalemler, ikinciBirimler);
        EvrakModeli yuklenen = yukle(tur, no, m);
        ASSERT_EQ(yuklenen.kalemSayisi(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(yuklenen.kalem(i).miktar, kalemler[i].miktar) << "line " << i;
            EXPECT_EQ(yuklenen.kalem(i).birim, kalemler[i].birim) << "line " << i;
            EXPECT_EQ(yuklenen.kalem(i).tutar, kalemler[i].tutar) << "line " << i;
            EXPECT_EQ(yuklenen.kalem(i).birimFiyat, kalemler[i].birimFiyat) << "line " << i;
            EXPECT_EQ(yuklenen.kalem(i).tutarFiyati(), kalemler[i].girilenFiyat) << "line " << i;
        }
        EXPECT_EQ(RastgeleBelge::iskontosuzTutarlar(yuklenen), iskontosuz);
        const EvrakToplamlari y = yuklenen.toplamlar();
        EXPECT_EQ(std::tie(y.toplam, y.iskonto, y.araToplam, y.kdv, y.genelToplam),
                  std::tie(t.toplam, t.iskonto, t.araToplam, t.kdv, t.genelToplam));
        ASSERT_EQ(kaydet(tur, yuklenen), std::nullopt);
        EXPECT_EQ(tumKayitlar(no, tur == Tur::Siparis), kayitlar);
        EXPECT_EQ(tasinanlar(no, tur == Tur::Siparis), tasinan);
        if (tur != Tur::Fatura) {
            // Converted whole into an invoice, which loads with the lines as typed.
            const QString fatura = QStringLiteral("%1").arg(9000 + belge);
            ASSERT_EQ(faturaya(tur, yuklenen, fatura), std::nullopt);
            EXPECT_EQ(tasinanlar(fatura, false), tasinan);
            const EvrakModeli donen = yukle(Tur::Fatura, fatura, m);
            ASSERT_EQ(donen.kalemSayisi(), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(donen.kalem(i).miktar, kalemler[i].miktar) << "converted line " << i;
                EXPECT_EQ(donen.kalem(i).tutar, kalemler[i].tutar) << "converted line " << i;
                EXPECT_EQ(donen.kalem(i).tutarFiyati(), kalemler[i].girilenFiyat)
                    << "converted line " << i;
            }
            EXPECT_EQ(RastgeleBelge::iskontosuzTutarlar(donen), iskontosuz);
        }
    }
    EXPECT_GT(ikinciBirimde, 36);
}

// Random invoices from the same lines in YTL, USD and EURO, saved and opened in the invoice window
// by their number: each line priced in another currency than its invoice's (a YTL price that a
// price in the invoice's currency fits among them), taken back into the entry boxes and added
// again with Enter through every box, keeps the amount it was typed with (the entry takes it back
// at the YTL price its amount was worked from, every decimal of it); every other one taken back
// gets a new quantity, and its amount is that quantity times the price it was typed at, less its
// discount, rounded once, as typed so. "İskonto Genel Toplamda Kullanılsın" ticked afterwards
// gives each line the amount it has when ticked before the save.
TEST_P(KdvDahilKayitTest, ForeignLinesTakenBackIntoTheEntryKeepTheirAmount) {
    RastgeleBelge r(78);
    int dovizli = 0;
    int yeniMiktarli = 0;
    for (int belge = 0; belge < 9; ++belge) {
        const QString no = QStringLiteral("%1").arg(6000 + belge);
        EvrakModeli m = belgeModeli(SatisFaturasi, no, {});
        m.baslik.usdKuru = d("30,2517");
        m.baslik.euroKuru = d("35,4981");
        m.secenekler.kdvDahil = belge % 2 == 1;
        m.baslik.paraBirimi = belge % 3 == 1 ? ParaUsd : belge % 3 == 2 ? ParaEuro : ParaYtl;
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(no, m.secenekler.kdvDahil ? "VAT included" : "VAT excluded",
                              m.baslik.paraBirimi)
                         .toStdString());
        std::vector<EvrakKalemi> kalemler = r.kalemler(m, r.zar(1, 12), 6);
        const int n = static_cast<int>(kalemler.size());
        m.kalemleriYukle(kalemler);
        ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);

        ASSERT_TRUE(ac());
        yaz(f->TxtFtrNo, no);
        enter(f->TxtFtrNo);
        ASSERT_EQ(f->model().kalemSayisi(), n) << mesajlar.mesajlar.join('|').toStdString();
        for (int i = 0; i < n; ++i) {
            EvrakKalemi& k = kalemler[i];
            if (!RastgeleBelge::baskaParali(k, m)) {
                continue;
            }
            const bool yeniMiktar = ++dovizli % 2 == 0;
            QTableWidgetItem* oge = f->GRID1->item(i, KalemStokAdi);
            f->GRID1->scrollToItem(oge);
            QTest::mouseClick(f->GRID1->viewport(), Qt::LeftButton, {},
                              f->GRID1->visualItemRect(oge).center());
            olaylar();
            ASSERT_EQ(f->TxtRow->text(), QString::number(i + 1));
            EXPECT_EQ(f->CmbPr->currentText(), ParaYtl);
            if (yeniMiktar) {
                ++yeniMiktarli;
                k.miktar = Ondalik(r.zar(2, 9));
                k.tutar = RastgeleBelge::miktarlaTutar(k, k.miktar);
                yaz(f->TxtMktr1, k.miktar.duzMetin());
            }
            for (QWidget* kutu : std::initializer_list<QWidget*>{
                     f->TxtMktr1, f->CmbBrm, f->CmbBrmFyt, f->CmbPr, f->Cmbİsk, f->Txtİsk}) {
                kutu->setFocus(Qt::OtherFocusReason);
                enter(kutu);
            }
            EXPECT_EQ(f->TxtTtr->text(), k.tutar.bicimle(m.maskeler.tutar))
                << "line " << i << (yeniMiktar ? " at a new quantity" : "");
            f->TxtTtr->setFocus(Qt::OtherFocusReason);
            enter(f->TxtTtr);
            olaylar();
            ASSERT_EQ(f->model().kalemSayisi(), n);
            EXPECT_EQ(f->model().kalem(i).tutar, k.tutar) << "line " << i;
            EXPECT_EQ(f->model().kalem(i).birimFiyat, k.birimFiyat) << "line " << i;
        }
        m.kalemleriYukle(kalemler);
        const std::vector<Ondalik> iskontosuz = RastgeleBelge::iskontosuzTutarlar(m);
        QTest::mouseClick(f->Chİsk, Qt::LeftButton);
        olaylar();
        ASSERT_TRUE(f->Chİsk->isChecked());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(f->model().kalem(i).tutar, iskontosuz[i]) << "ticked line " << i;
        }
        pencereyiKapat(f);
        olaylar();
    }
    EXPECT_GT(dovizli, 20);
    EXPECT_GT(yeniMiktarli, 10);
}

// A USD invoice at 30,25 stored before lines kept the price their amount was worked from (the
// kept price cleared, as no engine writes such lines any more), each line 3 at 10 % off:
// - 12,50 USD: 37,50 USD x 30,25 = 1.134,375, less 113,4375 = 1.020,9375 -> 1.020,94, price
//   378,125 -> 378,13. Of the USD prices whose YTL price rounds to 378,13 only 12,50 (12,49 and
//   12,51 give 377,82 and 378,43) gives 1.020,94 and 113,44: the line loads at 378,125, ticked
//   1.134,375 -> 1.134,38.
// - 378,13 typed in YTL: 1.134,39 less 113,439 = 1.020,951 -> 1.020,95; 12,50 USD would give
//   1.020,94, so the line stays at 378,13, ticked 1.134,39.
TEST_P(KdvDahilKayitTest, ForeignLinesStoredBeforeTheirPriceWasKeptLoadAtTheirRate) {
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("6100"), {});
    m.baslik.paraBirimi = ParaUsd;
    m.baslik.usdKuru = d("30,25");
    std::vector<EvrakKalemi> kalemler;
    for (const auto& [fiyat, para] : {std::pair{"12,5", ParaUsd}, std::pair{"378,13", ParaYtl}}) {
        EvrakKalemi k = kalem({"0002", "3", "Adet", "1", "1"});
        RastgeleBelge::girilmis(k, d(fiyat), d("10"), para, m);
        k.alisFiyati = Ondalik();
        kalemler.push_back(k);
    }
    m.kalemleriYukle(kalemler);
    ASSERT_EQ(m.kalem(0).tutar, d("1020,94"));
    ASSERT_EQ(m.kalem(1).tutar, d("1020,95"));
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    calistir(sirket(), QStringLiteral("UPDATE Stok_H SET Girilen_Fiyat = NULL WHERE Kayit_No IN "
                                      "(SELECT Kayit_No FROM Kayit WHERE Evrak_No = '6100')"));
    EvrakModeli y = yukle(Tur::Fatura, QStringLiteral("6100"), m);
    ASSERT_EQ(y.kalemSayisi(), 2);
    EXPECT_EQ(y.kalem(0).tutarFiyati(), d("378,125"));
    EXPECT_EQ(y.kalem(1).tutarFiyati(), d("378,13"));
    EXPECT_EQ(RastgeleBelge::iskontosuzTutarlar(y),
              (std::vector<Ondalik>{d("1134,38"), d("1134,39")}));
}

// A YTL note (order) stored before lines kept the price their amount was worked from (the kept
// price cleared, as no engine writes such lines any more), its lines typed in YTL: 1 x 378,13 and
// 1,25 x 120,40 less 20 % (150,50 less 30,10 = 120,40). Its window loads them at those prices.
// Converted into a USD invoice at 30,25, the lines are written now and keep the prices the note
// shows, though USD prices fit both (12,50 x 30,25 = 378,125 -> 378,13; 3,98 x 30,25 = 120,395
// -> 120,40, and 1,25 x 120,395 = 150,49375 less 30,09875 = 120,395 -> 120,40): the invoice
// loads them at 378,13 and 120,40, and ticked they are 378,13 and 1,25 x 120,40 = 150,50 (not
// 150,49375 -> 150,49).
TEST_P(KdvDahilKayitTest, LinesStoredBeforeTheirPriceWasKeptConvertAtThePriceTheirSourceShows) {
    const struct {
        Tur tur;
        QString ad;
        const char* stok;
        int no;
    } durumlar[] = {
        {Tur::Irsaliye, SatisIrsaliyesi, "Stok_H", 6300},
        {Tur::Siparis, SatisSiparisi, "Stok_Sip", 6310},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad.toStdString());
        EvrakModeli belge = belgeModeli(c.ad, QString::number(c.no), {});
        std::vector<EvrakKalemi> kalemler;
        for (const auto& [miktar, fiyat, iskonto] :
             {std::tuple{"1", "378,13", "0"}, std::tuple{"1,25", "120,4", "20"}}) {
            EvrakKalemi k = kalem({"0002", miktar, "Adet", "1", "1"});
            RastgeleBelge::girilmis(k, d(fiyat), d(iskonto), ParaYtl, belge);
            k.alisFiyati = Ondalik();
            kalemler.push_back(k);
        }
        belge.kalemleriYukle(kalemler);
        ASSERT_EQ(belge.kalem(1).tutar, d("120,4"));
        ASSERT_EQ(kaydet(c.tur, belge), std::nullopt);
        calistir(sirket(), QStringLiteral("UPDATE %1 SET Girilen_Fiyat = NULL WHERE Kayit_No IN "
                                          "(SELECT Kayit_No FROM Kayit WHERE Evrak_No = '%2')")
                               .arg(QLatin1String(c.stok))
                               .arg(c.no));

        EvrakModeli usd = belge;
        usd.baslik.paraBirimi = ParaUsd;
        usd.baslik.usdKuru = d("30,25");
        const QString fatura = QString::number(c.no + 1);
        ASSERT_EQ(faturaya(c.tur, usd, fatura), std::nullopt);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Stok_H s ON s.Kayit_No "
                                      "= k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 AND "
                                      "s.Girilen_Fiyat IS NULL"),
                       {fatura}),
                  0);
        const EvrakModeli y = yukle(Tur::Fatura, fatura, usd);
        ASSERT_EQ(y.baslik.paraBirimi, ParaUsd);
        ASSERT_EQ(y.kalemSayisi(), 2);
        EXPECT_EQ(y.kalem(0).tutarFiyati(), d("378,13"));
        EXPECT_EQ(y.kalem(1).tutarFiyati(), d("120,4"));
        EXPECT_EQ(RastgeleBelge::iskontosuzTutarlar(y),
                  (std::vector<Ondalik>{d("378,13"), d("150,5")}));
    }
}

// A note (or order) whose amounts include VAT converted together with one whose amounts do not
// makes an invoice of the stored nets, without VAT included: its foreign-priced line is a net line
// there, and no VAT-included price may be taken for it.
// - Note 6200 (order 6210), VAT included: 3 x 12,50 USD at 30,25 less 10 % = 1.020,9375 ->
//   1.020,94 at 18 %, price 378,125 -> 378,13; its net 1.020,94 / 1,18 = 865,2034 -> 865,20, net
//   price 378,13 / 1,18 = 320,4492 -> 320,45. Note 6201 (order 6211), VAT excluded: 1 x 100,00.
// - Invoice 6202 (6212) loads that line at 865,20 and price 320,45, and ticked it is 3 x 320,45
//   = 961,35 (not 3 x 378,125 = 1.134,38, the amount with VAT of the source).
TEST_P(KdvDahilKayitTest, AVatIncludedForeignLineConvertedIntoANetInvoiceTakesNoGrossPrice) {
    const struct {
        Tur tur;
        QString ad, kaynakTur;
        int evrakKodu;
        int no;
    } durumlar[] = {
        {Tur::Irsaliye, SatisIrsaliyesi, SatisIrsaliyesi, EvrakKodu::Satis_Irsaliyesi, 6200},
        {Tur::Siparis, SatisSiparisi, SatisSiparisi, EvrakKodu::Satis_Siparisi, 6210},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad.toStdString());
        EvrakModeli dahil = belgeModeli(c.ad, QString::number(c.no), {});
        dahil.baslik.usdKuru = d("30,25");
        dahil.secenekler.kdvDahil = true;
        EvrakKalemi k = kalem({"0002", "3", "Adet", "1", "1"});
        RastgeleBelge::girilmis(k, d("12,5"), d("10"), ParaUsd, dahil);
        k.alisFiyati = Ondalik();
        dahil.kalemleriYukle({k});
        ASSERT_EQ(dahil.kalem(0).tutar, d("1020,94"));
        ASSERT_EQ(kaydet(c.tur, dahil), std::nullopt);
        EvrakModeli haric =
            belgeModeli(c.ad, QString::number(c.no + 1), {{"0002", "1", "Adet", "100", "100"}});
        ASSERT_EQ(kaydet(c.tur, haric), std::nullopt);

        const QString fatura = QString::number(c.no + 2);
        DonusumIstegi i;
        i.hedefTur = SatisFaturasi;
        i.kaynakTur = c.kaynakTur;
        i.evrakNo = fatura;
        i.tarih = dahil.baslik.tarih;
        i.vade = dahil.baslik.vade;
        i.grup = dahil.baslik.grup;
        i.hesap = dahil.baslik.hesap;
        i.paraBirimi = ParaYtl;
        for (const EvrakModeli* belge : {&dahil, &haric}) {
            i.kalemler.push_back({belge->kalem(0).kayitNo.toLongLong(), belge->baslik.evrakNo,
                                  c.evrakKodu, belge->baslik.tarih, true});
        }
        DonusumSonucu sonuc;
        ASSERT_EQ(donustur(sirket(), i, QStringLiteral("001"), sonuc), std::nullopt);

        const EvrakModeli y = yukle(Tur::Fatura, fatura, dahil);
        ASSERT_FALSE(y.secenekler.kdvDahil);
        ASSERT_EQ(y.kalemSayisi(), 2);
        const int satir = y.kalem(0).tutar == d("865,2") ? 0 : 1;
        EXPECT_EQ(y.kalem(satir).tutar, d("865,2"));
        EXPECT_EQ(y.kalem(satir).birimFiyat, d("320,45"));
        EXPECT_EQ(y.kalem(satir).tutarFiyati(), d("320,45"));
        EXPECT_EQ(RastgeleBelge::iskontosuzTutarlar(y)[satir], d("961,35"));
    }
}

// 30 lines of 1 x 2,50 at 20 %, prices with VAT: the VAT record is the VAT inside 75,00, 12,50;
// the lines post 62,50 (ten of 2,09 and twenty of 2,08, worked above); the customer is charged
// 75,00 and no rounding record is written. 100 x 100,00 at 18 % posts its VAT 1.525,42.
TEST_P(KdvDahilKayitTest, ManyLinesPostTheVatOfTheAmounts) {
    const struct {
        const char* no;
        int adet;
        const char* fiyat;
        const char* oran;
        const char* satirlar;
        const char* kdv;
        const char* G;
    } durumlar[] = {
        {"7001", 30, "2,5", "20", "62,5", "12,5", "75"},
        {"7002", 100, "100", "18", "8474,58", "1525,42", "10000"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.no);
        std::vector<Kalem> v(c.adet, Kalem{"0002", "1", "Adet", c.fiyat, c.fiyat, c.oran});
        EvrakModeli m = belgeModeli(SatisFaturasi, QString::fromLatin1(c.no), v);
        m.secenekler.kdvDahil = true;
        ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
        const QString no = QString::fromLatin1(c.no);
        EXPECT_EQ(kayitTutari(no, IslemKodu::Satis_Kalemi), d(c.satirlar));
        EXPECT_EQ(kayitTutari(no, IslemKodu::Satis_Kdv), d(c.kdv));
        EXPECT_EQ(musteriye(no), d(c.G));
        EXPECT_EQ(farkKayitlari(no), 0);
    }
}

ONM_MOTORLAR(KdvDahilKayitTest);

}  // namespace
}  // namespace onm::test
