// The statement of one account (movements and balances) among a large ledger, on SQLite and,
// with ONMUHASEBE_PG set, on PostgreSQL; and the account picker's type-ahead and title search
// over 100,000 accounts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include "OlcumOrtami.h"
#include "TopluYazim.h"
#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"

namespace {

using namespace onm;

// Postings in the ledger, of which every n-th belongs to the account on show. The long run
// (bench/ekstre_uzun.sh) sets ONM_DEFTER_SATIRI to ten million.
int defterBuyuklugu() {
    static const int n = qEnvironmentVariableIntValue("ONM_DEFTER_SATIRI") > 0
                             ? qEnvironmentVariableIntValue("ONM_DEFTER_SATIRI")
                             : 1'000'000;
    return n;
}
constexpr int HesapHareketi = 5'000;
constexpr int HesapSayisi = 100'000;

// A ledger spread over 1,000 accounts and two years; the account 120/01/A0 has 5,000 lines on
// both sides, in three currencies, some of them dispatch notes.
VeritabaniAdresi doluDefter(int mod) {
    const int DefterBuyuklugu = defterBuyuklugu();
    const QString ad = DefterBuyuklugu == 1'000'000
                           ? QStringLiteral("ekstre_olcum")
                           : QStringLiteral("ekstre_olcum_%1").arg(DefterBuyuklugu);
    return olcum::birKezHazirla(mod, ad, [DefterBuyuklugu](const QSqlDatabase& db) {
        // Many rows per statement and the indexes built after: the server fills a million
        // postings in minutes, not hours. The numbers are given, as the database is new.
        olcum::indekslerSonra(db, {QStringLiteral("Kayit"), QStringLiteral("Cari_H")}, [&] {
            olcum::TopluYazici kayitlar(
                db, QStringLiteral("Kayit"),
                QStringLiteral("Kayit_No,Tarih,B_Hs,B_Gr,B_MID,A_Hs,A_Gr,A_MID,Evrak_Kodu,"
                               "Evrak_No,islem_Kod")
                    .split(QLatin1Char(',')));
            olcum::TopluYazici tutarlar(
                db, QStringLiteral("Cari_H"),
                QStringLiteral("Kayit_No,Aciklama,islem_Dvz,Doviz_Kuru,Tutar_Ytl,Tutar_Dvz1,"
                               "Tutar_Dvz2")
                    .split(QLatin1Char(',')));
            const int adim = DefterBuyuklugu / HesapHareketi;
            static const char* dovizler[] = {"YTL", "YTL", "USD", "EURO"};
            const QString grup = QStringLiteral("01");
            for (int i = 0; i < DefterBuyuklugu; ++i) {
                const bool bizim = i % adim == 0;
                const QString hesap =
                    bizim ? QStringLiteral("A0") : QStringLiteral("H%1").arg(i % 1000);
                const bool borc = i % 3 != 0;
                const qint64 no = i + 1;
                kayitlar.ekle({no, QDate(2025, 1, 1).addDays(i % 730), borc ? 120 : 600, grup,
                               borc ? hesap : QStringLiteral("S1"), borc ? 600 : 120, grup,
                               borc ? QStringLiteral("S1") : hesap,
                               i % 17 == 0 ? 5 : (borc ? 1 : 9), QStringLiteral("E%1").arg(i / 3),
                               2});
                tutarlar.ekle({no, QStringLiteral("Satır %1").arg(i % 50),
                               QString::fromLatin1(dovizler[i % 4]), 1.0, 10.0 + (i % 1000) / 100.0,
                               0.3 + (i % 100) / 100.0, 0.25 + (i % 100) / 100.0});
            }
        });
        if (oturum().DepolamaModu == DepolamaSunucu) {
            calistir(db, QStringLiteral("SELECT setval(pg_get_serial_sequence('kayit', "
                                        "'kayit_no'), (SELECT MAX(kayit_no) FROM kayit))"));
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

// The ledger as a server holds it a little after the fill: its autovacuum has marked the pages
// all-visible, as the statement's index-only scans need. Done here at once, outside the
// fill's transaction.
VeritabaniAdresi defter(int mod) {
    const VeritabaniAdresi adres = doluDefter(mod);
    static bool temiz = false;
    if (mod == DepolamaSunucu && !temiz) {
        calistir(Baglanti::ac(adres, VeritabaniTuru::Sirket),
                 QStringLiteral("VACUUM ANALYZE Kayit, Cari_H"));
        temiz = true;
    }
    return adres;
}

using olcum::motoruKur;

void Ekstre(benchmark::State& state) {
    if (!motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(defter(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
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
            q.bindValue(0, QStringLiteral("%1").arg(i, 6, 36, QLatin1Char('0')).toUpper());
            q.bindValue(1, unvan);
            q.bindValue(2, trKucuk(unvan));
            q.bindValue(3, i + 1);
            q.exec();
        }
        calistir(db, QStringLiteral("ANALYZE"));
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
    if (!motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hesaplar(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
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
