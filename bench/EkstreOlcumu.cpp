// The statement of one account (movements and balances) among a large ledger, on SQLite and,
// with ONMUHASEBE_PG set, on PostgreSQL; and the account picker's type-ahead and title search
// over 100,000 accounts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"

namespace {

using namespace onm;

// Postings in the ledger, of which every n-th belongs to the account on show.
constexpr int DefterBuyuklugu = 1'000'000;
constexpr int HesapHareketi = 5'000;
constexpr int HesapSayisi = 100'000;

// A ledger spread over 1,000 accounts and two years; the account 120/01/A0 has 5,000 lines on
// both sides, in three currencies, some of them dispatch notes.
VeritabaniAdresi defter(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("ekstre_olcum"), [](const QSqlDatabase& db) {
        olcum::KayitYazici yazici(
            db,
            QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                           "Evrak_Kodu, Evrak_No, islem_Kod) VALUES (?, ?, '01', ?, ?, '01', ?, ?, "
                           "?, 2) RETURNING Kayit_No"),
            {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, "
                            "Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2) VALUES (?, ?, ?, 1, ?, ?, ?)")});
        const int adim = DefterBuyuklugu / HesapHareketi;
        static const char* dovizler[] = {"YTL", "YTL", "USD", "EURO"};
        for (int i = 0; i < DefterBuyuklugu; ++i) {
            const bool bizim = i % adim == 0;
            const QString hesap =
                bizim ? QStringLiteral("A0") : QStringLiteral("H%1").arg(i % 1000);
            const bool borc = i % 3 != 0;
            yazici.ekle(
                {QDate(2025, 1, 1).addDays(i % 730), borc ? 120 : 600,
                 borc ? hesap : QStringLiteral("S1"), borc ? 600 : 120,
                 borc ? QStringLiteral("S1") : hesap, i % 17 == 0 ? 5 : (borc ? 1 : 9),
                 QStringLiteral("E%1").arg(i / 3)},
                {{QStringLiteral("Satır %1").arg(i % 50), QString::fromLatin1(dovizler[i % 4]),
                  10.0 + (i % 1000) / 100.0, 0.3 + (i % 100) / 100.0, 0.25 + (i % 100) / 100.0}});
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

void Ekstre(benchmark::State& state) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(defter(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
    const CariHesap hesap{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("A0"), {}};
    std::size_t satir = 0;
    for (auto _ : state) {
        const onm::Ekstre e = ekstreHazirla(db, hesap, QDate(2025, 1, 1), QDate(2026, 12, 31));
        satir = e.satirlar.size();
        benchmark::DoNotOptimize(e.bakiye.genel[Doviz::Ytl]);
    }
    state.counters["satir"] = static_cast<double>(satir);
}
BENCHMARK(Ekstre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

VeritabaniAdresi hesaplar(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("secici_olcum"), [](const QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO Hesaplar (MID1, UNVAN, Ana_Hs, Grupkod, Sil) "
                           "VALUES (?, ?, 120, '01', 0)"));
        static const char* adlar[] = {"Işık", "Çelik", "Özdemir", "Şahin", "Yıldız", "Ağaç"};
        for (int i = 0; i < HesapSayisi; ++i) {
            q.bindValue(0, QStringLiteral("%1").arg(i, 6, 36, QLatin1Char('0')).toUpper());
            q.bindValue(
                1, QStringLiteral("%1 Ticaret %2").arg(QString::fromUtf8(adlar[i % 6])).arg(i));
            q.exec();
        }
    });
}

// One keystroke of the title box: the first title that begins with the typed text.
void UnvanTamamlama(benchmark::State& state) {
    oturum().DepolamaModu = 0;
    const QSqlDatabase db = Baglanti::ac(hesaplar(0), VeritabaniTuru::Sirket);
    const QStringList unvanlar = hesapUnvanlari(db);
    QStringList kucuk;
    for (const QString& u : unvanlar) {
        kucuk << trKucuk(u);
    }
    const QStringList yazilanlar{QStringLiteral("ş"), QStringLiteral("şa"),
                                 QStringLiteral("ŞAHİN tic"), QStringLiteral("yıldız ticaret 9")};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(unvanTamamla(unvanlar, kucuk, yazilanlar[i++ % 4]));
    }
}
BENCHMARK(UnvanTamamlama)->Unit(benchmark::kMicrosecond);

// The title search (Enter in the title box) over every account.
void UnvanAramasi(benchmark::State& state) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hesaplar(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hesapAra(db, {QStringLiteral("şahin ticaret 99"), {}, {}, {}}));
    }
}
BENCHMARK(UnvanAramasi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
