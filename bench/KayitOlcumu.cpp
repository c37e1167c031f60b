// Documents per second through the ledger writers against plain prepared inserts of the same
// rows in the same transactions, on SQLite (synchronous=FULL) and, with ONMUHASEBE_PG set,
// on PostgreSQL; at 10,000 and 1,000,000 existing postings.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>

#include "OlcumOrtami.h"
#include "core/CariGrubu.h"
#include "core/Kaydedici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

// Five postings make one document in the filled ledger, in the writer's runs and in the plain
// ones, so the rates count documents of equal size.
constexpr int SatirSayisi = 5;
// Documents per second, keyed by full benchmark name. OranRaporu fills it while the benchmarks run
// and main reads it after them.
QMap<QString, double> hizlar;

// One company database per engine and size, filled once with sales postings.
VeritabaniAdresi hazirVeritabani(int mod, int mevcut) {
    // The name carries the size, so Yazicilar and DuzEkleme share one database per engine and
    // size. The rows they add stay in it, so the size is where the ledger starts, not a constant.
    return olcum::birKezHazirla(
        mod, QStringLiteral("olcum_%1").arg(mevcut), [mevcut](const QSqlDatabase& db) {
            olcum::KayitYazici yazici(
                db,
                QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, A_Hs, Evrak_Kodu, Evrak_No, "
                               "islem_Kod) VALUES (?, 120, 600, 1, ?, 4) RETURNING Kayit_No"),
                {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl) VALUES (?, 10)"),
                 QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Cikan1) VALUES "
                                "(?, 0, 'S1', 1)")});
            for (int i = 0; i < mevcut; ++i) {
                // Integer division gives five postings in a row the same number: i 0 to 4 make E0,
                // 5 to 9 make E1. The two other statements take nothing but the record number, so
                // no values are passed for them.
                yazici.ekle({QDate(2026, 1, 1), QStringLiteral("E%1").arg(i / SatirSayisi)});
            }
        });
}

// Puts one line's values in the buffer the writer reads. duzYazici repeats these constants as SQL
// literals; if one side changes alone, the two rates no longer compare the same rows.
void satiriDoldur(KayitTamponu& t, const QString& no) {
    t.Tarih = QDate(2026, 12, 14);
    t.B_Hs = 120;
    t.B_Gr = QStringLiteral("01");
    t.B_MID = QStringLiteral("001");
    t.A_Hs = 600;
    t.A_Gr = QStringLiteral("01");
    t.A_MID = QStringLiteral("S1");
    t.Evrak_Kodu = 1;
    t.Evrak_No = no;
    t.islem_Kod = 4;
    t.Aciklama = QStringLiteral("Satır");
    t.islem_Dvz = QStringLiteral("YTL");
    t.Doviz_Kuru = 1.0;
    t.Tutar_Ytl = 118.0;
    t.Tutar_Dvz1 = 4.0;
    t.Tutar_Dvz2 = 3.4;
    t.Lot_No = QString();
    t.Stok_Kodu = QStringLiteral("S1");
    t.Cikan1 = 1;
    t.Birim1 = QStringLiteral("AD.");
    t.Depo_Kodu = QStringLiteral("01");
    t.KDV = 18;
}

// The rows a writer's document holds, by plain prepared inserts.
olcum::KayitYazici duzYazici(const QSqlDatabase& db) {
    return olcum::KayitYazici(
        db,
        QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                       "Evrak_Kodu, Evrak_No, islem_Kod, User_Code) VALUES (?, 120, '01', '001', "
                       "600, '01', 'S1', 1, ?, 4, '001') RETURNING Kayit_No"),
        {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, iskonto, "
                        "Tutar_Ytl, B_Fiyat, Tutar_Dvz1, Tutar_Dvz2, Alis_Kyt_No, KDV) VALUES (?, "
                        "'Satır', 'YTL', 1, 0, 118, 0, 4, 3.4, 0, 18)"),
         QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Cikan1, Birim1, "
                        "Depo_Kodu, KDV) VALUES (?, 0, 'S1', 1, 'AD.', '01', 18)")});
}

void duzBelgeYaz(const QSqlDatabase& db, olcum::KayitYazici& yazici, const QString& no) {
    // One transaction holds the whole document, as in Yazicilar, so both sides pay for one commit
    // per five rows.
    Islem islem(db);
    for (int i = 0; i < SatirSayisi; ++i) {
        yazici.ekle({QDate(2026, 12, 14), no});
    }
    islem.onayla();
}

void Yazicilar(benchmark::State& durum) {
    const int mod = static_cast<int>(durum.range(0));
    const VeritabaniAdresi adres = hazirVeritabani(mod, static_cast<int>(durum.range(1)));
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    KayitTamponu t;
    // The writer works from t: STOKHEKLE takes no arguments, so each row must be placed in t
    // before the call.
    Kaydedici k(db, t, QStringLiteral("001"));
    olcum::KayitYazici duz = duzYazici(db);
    int belge = 0;
    int duzBelge = 0;
    // The floor beside the figure: the same rows by plain prepared inserts.
    olcum::tabanla(
        durum,
        [&] {
            Islem islem(db);
            // A document's save locks its party's card first.
            cariKartiniKilitle(db, QStringLiteral("001"));
            for (int i = 0; i < SatirSayisi; ++i) {
                // belge rises only after the commit, so the five rows share one number, Y0 for the
                // first document. The prefixes Y, T and D keep the documents of the three loops
                // apart, and apart from the E ones of the fill.
                satiriDoldur(t, QStringLiteral("Y%1").arg(belge));
                k.STOKHEKLE();
            }
            islem.onayla();
            ++belge;
        },
        [&] { duzBelgeYaz(db, duz, QStringLiteral("T%1").arg(duzBelge++)); });
    // tabanla runs the plain documents after the timed loop, so both belge and the measured time
    // cover the writer alone.
    durum.counters["belge/sn"] = benchmark::Counter(belge, benchmark::Counter::kIsRate);
}

// The plain inserts as a benchmark of their own: tabanla reports its floor as milliseconds and a
// ratio, while main needs a rate under a matching name.
void DuzEkleme(benchmark::State& durum) {
    const int mod = static_cast<int>(durum.range(0));
    const VeritabaniAdresi adres = hazirVeritabani(mod, static_cast<int>(durum.range(1)));
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    olcum::KayitYazici yazici = duzYazici(db);
    int belge = 0;
    for (auto _ : durum) {
        duzBelgeYaz(db, yazici, QStringLiteral("D%1").arg(belge));
        ++belge;
    }
    durum.counters["belge/sn"] = benchmark::Counter(belge, benchmark::Counter::kIsRate);
}

// Neither benchmark checks for the server itself, so its argument pairs are left out here when
// ONMUHASEBE_PG is empty.
void motorlar(benchmark::internal::Benchmark* b) {
    for (int mod : {DepolamaGomulu, DepolamaSunucu}) {
        if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
            continue;
        }
        for (int mevcut : {10000, 1000000}) {
            b->Args({mod, mevcut});
        }
    }
}

// Both registrations need the same arguments and minimum time, since these become part of the
// benchmark's name and main pairs the two by name.
BENCHMARK(Yazicilar)->Apply(motorlar)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DuzEkleme)->Apply(motorlar)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Prints the rates side by side with their ratio after the usual report.
class OranRaporu : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& calismalar) override {
        ConsoleReporter::ReportRuns(calismalar);
        for (const Run& c : calismalar) {
            const auto bulunan = c.counters.find("belge/sn");
            if (bulunan != c.counters.end()) {
                // A name reported more than once keeps its last value.
                hizlar[QString::fromStdString(c.benchmark_name())] = bulunan->second.value;
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    OranRaporu rapor;
    benchmark::RunSpecifiedBenchmarks(&rapor);
    for (auto it = hizlar.cbegin(); it != hizlar.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("Yazicilar/"))) {
            continue;
        }
        // The key is copied before the prefix is swapped, because replace changes the string it is
        // called on. The rest of the name, arguments included, must match exactly.
        const QString duz =
            QString(it.key()).replace(QLatin1String("Yazicilar/"), QLatin1String("DuzEkleme/"));
        // The plain partner is absent when the command line filters it out; no ratio is printed
        // then. At 800 against 1000 documents per second the line ends in 80%.
        if (hizlar.contains(duz)) {
            std::printf("%s: writers %.0f doc/s, plain %.0f doc/s, ratio %.0f%%\n",
                        qPrintable(it.key()), it.value(), hizlar[duz],
                        100.0 * it.value() / hizlar[duz]);
        }
    }
    Baglanti::hepsiniKapat();
    return 0;
}
