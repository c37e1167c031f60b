// The statement of one account (movements and balances) among a large ledger, on SQLite and,
// with ONMUHASEBE_PG set, on PostgreSQL; and the account picker's type-ahead and title search
// over 100,000 accounts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include "EkstreDefteri.h"
#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"

namespace {

using namespace onm;

constexpr int HesapSayisi = 100'000;

using olcum::motoruKur;

void Ekstre(benchmark::State& state) {
    if (!motoruKur(state)) {
        return;
    }
    const QSqlDatabase db = Baglanti::ac(
        olcum::ekstreDefteri(static_cast<int>(state.range(0)), QStringLiteral("ekstre_olcum")),
        VeritabaniTuru::Sirket);
    // This is the account to which ekstreDefteri() gives its 5,000 lines. The floor statement
    // below spells out the same codes, so change them together.
    const CariHesap hesap{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("A0"), {}};
    std::size_t satir = 0;
    // The floor: the account's lines on both sides read by one plain statement.
    const QString taban = QStringLiteral(
        "SELECT k.Kayit_No, k.Tarih, k.Evrak_No, c.Aciklama, c.Tutar_Ytl, c.Tutar_Dvz1, "
        "c.Tutar_Dvz2 FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.B_MID = 'A0' "
        "AND k.B_Gr = '01' AND k.B_Hs = 120 AND k.Sil = 0 UNION ALL SELECT k.Kayit_No, k.Tarih, "
        "k.Evrak_No, c.Aciklama, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2 FROM Kayit k JOIN Cari_H "
        "c ON c.Kayit_No = k.Kayit_No WHERE k.A_MID = 'A0' AND k.A_Gr = '01' AND k.A_Hs = 120 AND "
        "k.Sil = 0");
    olcum::tabanla(
        state,
        [&] {
            // The range covers all 730 days of the ledger, so no line falls before it and the
            // statement lists all 5,000 on both sides.
            const onm::Ekstre e = ekstreHazirla(db, hesap, QDate(2025, 1, 1), QDate(2026, 12, 31));
            satir = e.satirlar.size();
            benchmark::DoNotOptimize(e.bakiye.genel[Doviz::Ytl]);
        },
        [&] { olcum::duzOku(db, taban); });
    state.counters["satir"] = static_cast<double>(satir);
    state.counters["bellek_mb"] = olcum::enCokBellekMb();
}
BENCHMARK(Ekstre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

VeritabaniAdresi hesaplar(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("secici_olcum"), [](const QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO Hesaplar (MID1, UNVAN, Kucuk_UNVAN, Ana_Hs, Grupkod, Sil, "
                           "Sira_No) VALUES (?, ?, ?, 120, '01', 0, ?)"));
        static const char* adlar[] = {"Işık", "Çelik", "Özdemir", "Şahin", "Yıldız", "Ağaç"};
        for (int i = 0; i < HesapSayisi; ++i) {
            // As the card writer writes an account: with the lower-cased title and its number.
            const QString unvan =
                QStringLiteral("%1 Ticaret %2").arg(QString::fromUtf8(adlar[i % 6])).arg(i);
            // The code is the number in base 36, padded to six characters and upper-cased: 35
            // gives 00000Z and 99,999 gives 00255R. This keeps the codes unique and mixes letters
            // with digits.
            q.bindValue(0, QStringLiteral("%1").arg(i, 6, 36, QLatin1Char('0')).toUpper());
            q.bindValue(1, unvan);
            // The floor of UnvanAramasi compares its lower-case pattern with this column.
            q.bindValue(2, trKucuk(unvan));
            q.bindValue(3, i + 1);
            q.exec();
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

// One keystroke of the title box: the first title that begins with the typed text.
void UnvanTamamlama(benchmark::State& state) {
    // motoruKur() is not called here, so the storage mode is set by hand. It has to agree with the
    // 0 passed to hesaplar().
    oturum().DepolamaModu = 0;
    const QSqlDatabase db = Baglanti::ac(hesaplar(0), VeritabaniTuru::Sirket);
    // Both lists are built before the loop, so reading and lower-casing 100,000 titles is not
    // measured. Entry n of the second is the lower-cased entry n of the first; keep the two in
    // step.
    const QStringList unvanlar = hesapUnvanlari(db);
    QStringList kucuk;
    for (const QString& u : unvanlar) {
        kucuk << trKucuk(u);
    }
    // From a single letter to nearly a whole title, one of them in mixed case. The last one fits
    // titles such as "Yıldız Ticaret 94".
    const QStringList yazilanlar{QStringLiteral("ş"), QStringLiteral("şa"),
                                 QStringLiteral("ŞAHİN tic"), QStringLiteral("yıldız ticaret 9")};
    int i = 0;
    for (auto _ : state) {
        // Taking the four texts in turn makes the result an average over short and long input.
        benchmark::DoNotOptimize(unvanTamamla(unvanlar, kucuk, yazilanlar[i++ % 4]));
    }
}
BENCHMARK(UnvanTamamlama)->Unit(benchmark::kMicrosecond);

// The title search (Enter in the title box) over every account.
void UnvanAramasi(benchmark::State& state) {
    if (!motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hesaplar(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
    // The search is measured against a plain LIKE on the same table. The pattern begins with a
    // wildcard, so an ordinary index on the title cannot narrow it. It fits the titles of "Şahin",
    // whose numbers leave 3 when divided by 6, where the number begins with 99: 99, 993, 999, 9903
    // and so on, 187 in all.
    olcum::tabanla(
        state,
        [&] {
            benchmark::DoNotOptimize(
                hesapAra(db, {QStringLiteral("şahin ticaret 99"), {}, {}, {}}));
        },
        [&] {
            olcum::duzOku(db,
                          QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, UNVAN FROM Hesaplar "
                                         "WHERE Sil = 0 AND Kucuk_UNVAN LIKE ?"),
                          {QStringLiteral("%şahin ticaret 99%")});
        });
}
BENCHMARK(UnvanAramasi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
