// One keystroke of the stock picker over 100,000 stock cards (a tenth of them with an opening
// posting and a sale): the statement for the search text typed so far, run and read up to the
// first page the grid shows. SQLite always; PostgreSQL too with ONMUHASEBE_PG set.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>

#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "stock/StokListeIslemleri.h"

namespace {

using namespace onm;

constexpr int KartSayisi = 100000;
constexpr int SayfaSatiri = 256;  // what the grid reads before the user scrolls

const char* const Adlar[] = {"Kalem",   "Defter", "Silgi", "Cetvel", "Işık",
                             "İnce Uç", "Kağıt",  "Zımba", "Boya",   "Makas"};

VeritabaniAdresi hazirVeritabani(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("stok_olcum"), [](const QSqlDatabase& db) {
        QSqlQuery kart(db);
        kart.prepare(QStringLiteral(
            "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Birim1, A_Hs, "
            "Depo_Kodu, KDV, Sil) VALUES (?, ?, ?, ?, '01', 'AD.', 153, '01', 18, 0)"));
        olcum::KayitYazici yazici(
            db,
            QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, Evrak_Kodu, "
                           "islem_Kod) VALUES (?, 153, '01', ?, 500, 0, 1) RETURNING Kayit_No"),
            {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl) VALUES (?, 25)"),
             QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                            "Birim1, Depo_Kodu) VALUES (?, 0, ?, 10, 0, 'AD.', '01')")});
        for (int i = 1; i <= KartSayisi; ++i) {
            const QString sid2 = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            kart.addBindValue(i);
            kart.addBindValue(sid2);
            kart.addBindValue(QStringLiteral("K%1").arg(i));
            kart.addBindValue(QStringLiteral("%1 %2").arg(QString::fromUtf8(Adlar[i % 10])).arg(i));
            kart.exec();
            if (i % 10 == 0) {
                yazici.ekle({QDate(2026, 1, 1), sid2}, {{}, {sid2}});
            }
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

void tusVurusu(benchmark::State& durum, int mod, const char* aranan) {
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        durum.SkipWithError("ONMUHASEBE_PG not set");
        return;
    }
    oturum().DepolamaModu = mod;
    oturum().SirketBaglanti = hazirVeritabani(mod);
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    oturum().Sql = Baglanti::lehce(db).parcalar(
        {QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00"),
         QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00")});
    const SeciciSorgusu sorgu = stokListesiSorgusu(QString::fromUtf8(aranan));
    int satir = 0;
    for (auto _ : durum) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(sorgu.sql);
        for (const QVariant& d : sorgu.degerler) {
            q.addBindValue(d);
        }
        if (!q.exec()) {
            durum.SkipWithError("query failed");
            return;
        }
        satir = 0;
        while (satir < SayfaSatiri && q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            ++satir;
        }
    }
    durum.counters["satir"] = satir;
}

}  // namespace

// The keystrokes of typing "kale", and a text that matches nothing (the whole table read).
BENCHMARK_CAPTURE(tusVurusu, Sqlite_bos, 0, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Sqlite_k, 0, "k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Sqlite_kal, 0, "kal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Sqlite_kale, 0, "kale")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Sqlite_isik, 0, "IŞIK 99")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Sqlite_yok, 0, "bulunmaz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Postgres_kale, 1, "kale")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tusVurusu, Postgres_yok, 1, "bulunmaz")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
