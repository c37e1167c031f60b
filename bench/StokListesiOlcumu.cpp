// One keystroke of the stock picker: the statement for the search text typed so far, run and
// read up to the first page the grid shows. Two companies: 100,000 stock cards with a purchase
// for every tenth, and 2,000 cards that each moved 25 times (purchases into two depots and
// sales). SQLite always; PostgreSQL too with ONMUHASEBE_PG set.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <string>
#include <utility>

#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "stock/StokListeIslemleri.h"

namespace {

using namespace onm;

const char* const Adlar[] = {"Kalem",   "Defter", "Silgi", "Cetvel", "Işık",
                             "İnce Uç", "Kağıt",  "Zımba", "Boya",   "Makas"};

struct Sirket {
    const char* ad;
    int kartlar;
    int hareketSiklik;  // every how many cards one moves
    int kartHareketi;   // postings of a card that moves
};

const Sirket KartliSirket = {"stok_olcum", 100000, 10, 1};
const Sirket HareketliSirket = {"stok_hareketli_olcum", 100000, 1, 10};

QString sid2(int kart) {
    return QStringLiteral("%1").arg(kart, 4, 10, QLatin1Char('0'));
}

void kartlariYaz(const QSqlDatabase& db, int sayi) {
    QSqlQuery kart(db);
    kart.prepare(QStringLiteral(
        "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Kucuk_Kodu, Kucuk_Adi, "
        "Stok_Grubu, Birim1, A_Hs, Depo_Kodu, KDV, Sil) VALUES (?, ?, ?, ?, ?, ?, '01', 'AD.', "
        "153, '01', 18, 0)"));
    for (int i = 1; i <= sayi; ++i) {
        // As the card writer writes a card: with the lower-cased copies the pickers search.
        const QString kod = QStringLiteral("K%1").arg(i);
        const QString ad = QStringLiteral("%1 %2").arg(QString::fromUtf8(Adlar[i % 10])).arg(i);
        kart.addBindValue(i);
        kart.addBindValue(sid2(i));
        kart.addBindValue(kod);
        kart.addBindValue(ad);
        kart.addBindValue(trKucuk(kod));
        kart.addBindValue(trKucuk(ad));
        kart.exec();
    }
}

// A card's postings: the first a purchase of 10 into depot 01, then sales of 1 and purchases
// into depot 02 by turns.
void hareketleriYaz(const QSqlDatabase& db, const Sirket& sirket) {
    const QString kayit = QStringLiteral(
        "INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, Evrak_Kodu, islem_Kod) VALUES (?, ?, "
        "'01', ?, 500, 0, 1) RETURNING Kayit_No");
    olcum::KayitYazici yazici(
        db, kayit,
        {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl) VALUES (?, ?)"),
         QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                        "Birim1, Depo_Kodu) VALUES (?, 0, ?, ?, ?, 'AD.', ?)")});
    for (int i = sirket.hareketSiklik; i <= sirket.kartlar; i += sirket.hareketSiklik) {
        const QString kart = sid2(i);
        for (int h = 0; h < sirket.kartHareketi; ++h) {
            const bool alis = h % 2 == 0;
            const QString depo = h == 0 ? QStringLiteral("01") : QStringLiteral("02");
            yazici.ekle({QDate(2026, 1, 1).addDays(h), alis ? 153 : 120,
                         alis ? kart : QStringLiteral("001")},
                        {{alis ? 25 + h : 40}, {kart, alis ? 10 : 0, alis ? 0 : 1, depo}});
        }
    }
}

VeritabaniAdresi hazirVeritabani(const Sirket& sirket, int mod) {
    return olcum::birKezHazirla(mod, QString::fromLatin1(sirket.ad),
                                [&sirket](const QSqlDatabase& db) {
                                    kartlariYaz(db, sirket.kartlar);
                                    hareketleriYaz(db, sirket);
                                    calistir(db, QStringLiteral("ANALYZE"));
                                });
}

void tusVurusu(benchmark::State& durum, const Sirket* sirket, int mod, const char* aranan) {
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        durum.SkipWithError("ONMUHASEBE_PG not set");
        return;
    }
    oturum().DepolamaModu = mod;
    oturum().SirketBaglanti = hazirVeritabani(*sirket, mod);
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    oturum().Sql = Baglanti::lehce(db).parcalar(
        {QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00"),
         QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00")});
    const QString metin = QString::fromUtf8(aranan);
    // The floor: the first page of the cards found, read by one plain statement on the
    // lower-cased columns, without balances or costs.
    const QString kucuk = trKucuk(likeKacis(metin));
    const QString taban =
        QStringLiteral(
            "SELECT Stok_Kodu, Stok_Adi, Birim1, SID2 FROM Stok_Tanim WHERE Sil = 0 AND "
            "(Kucuk_Kodu LIKE ? ESCAPE '\\' OR Kucuk_Adi LIKE ? ESCAPE '\\') ORDER BY Sil, "
            "Kucuk_Kodu, SID2 LIMIT ") +
        QString::number(SeciciSayfasi);
    const QVariantList degerler = {kucuk + QLatin1Char('%'),
                                   QLatin1Char('%') + kucuk + QLatin1Char('%')};
    int satir = 0;
    olcum::tabanla(
        durum,
        [&] {
            // What the picker does on a keystroke: its first page.
            satir = static_cast<int>(stokListesiSayfalari(metin)(0).satirlar.size());
        },
        [&] { olcum::duzOku(db, taban, degerler); });
    durum.counters["satir"] = satir;
}

// The picker opened, the keystrokes of typing "kale", a few cards, and a text that matches
// nothing (the whole card table read).
const std::pair<const char*, const char*> Aramalar[] = {{"bos", ""},         {"k", "k"},
                                                        {"kal", "kal"},      {"kale", "kale"},
                                                        {"isik", "IŞIK 99"}, {"yok", "bulunmaz"}};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const struct {
        const char* ad;
        const Sirket* sirket;
        int mod;
    } olcumler[] = {{"Sqlite", &KartliSirket, DepolamaGomulu},
                    {"Postgres", &KartliSirket, DepolamaSunucu},
                    {"Sqlite_hareketli", &HareketliSirket, DepolamaGomulu},
                    {"Postgres_hareketli", &HareketliSirket, DepolamaSunucu}};
    for (const auto& o : olcumler) {
        for (const auto& [ad, aranan] : Aramalar) {
            const std::string isim = std::string("tusVurusu/") + o.ad + "_" + ad;
            benchmark::RegisterBenchmark(isim.c_str(), tusVurusu, o.sirket, o.mod, aranan)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
