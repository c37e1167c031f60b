#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "platform/Bellek.h"
#include "platform/db/Baglanti.h"
#include "platform/db/TopluYazim.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm::olcum {

// The folder of the SQLite files of one benchmark program, removed when it ends.
inline QTemporaryDir& klasor() {
    static QTemporaryDir d;
    return d;
}

// ONM_OLCUM_KLASOR names a folder where the SQLite files stay after the run; a file left there
// by an earlier run is taken as it is, unfilled (for profiling one measurement again and again).
inline QString kaliciDosya(const QString& ad) {
    const QString k = qEnvironmentVariable("ONM_OLCUM_KLASOR");
    return k.isEmpty() ? QString() : k + QLatin1Char('/') + ad + QStringLiteral(".db");
}

// A fresh company database named `ad`: a SQLite file in the program's folder, or on the server
// that ONMUHASEBE_PG names, made anew each time.
inline VeritabaniAdresi yeniVeritabani(int mod, const QString& ad) {
    if (mod == DepolamaSunucu) {
        const VeritabaniAdresi sunucu =
            VeritabaniAdresi::anahtarlardan(qEnvironmentVariable("ONMUHASEBE_PG"));
        Baglanti::sunucuKomutu(sunucu,
                               QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(ad));
        Baglanti::sunucuKomutu(sunucu, QStringLiteral("CREATE DATABASE %1").arg(ad));
        return sunucu.baskaVeritabani(ad);
    }
    const QString kalici = kaliciDosya(ad);
    return VeritabaniAdresi::gomulu(kalici.isEmpty() ? klasor().filePath(ad + QStringLiteral(".db"))
                                                     : kalici);
}

// A database filled once per name and engine for the whole run (the benchmark library calls
// each benchmark several times, and a large ledger takes minutes to fill): `doldur` writes it
// in one transaction.
inline VeritabaniAdresi birKezHazirla(int mod, const QString& ad,
                                      const std::function<void(const QSqlDatabase&)>& doldur) {
    static QMap<QString, VeritabaniAdresi> hazirlar;
    const QString anahtar = QStringLiteral("%1/%2").arg(mod).arg(ad);
    if (const auto h = hazirlar.constFind(anahtar); h != hazirlar.cend()) {
        return *h;
    }
    const VeritabaniAdresi adres = yeniVeritabani(mod, ad);
    if (mod == DepolamaGomulu && QFile::exists(kaliciDosya(ad))) {
        hazirlar.insert(anahtar, adres);
        return adres;
    }
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    {
        Islem islem(db);
        TopluYazim toplu(db);
        doldur(db);
        toplu.bitir();
        islem.onayla();
    }
    hazirlar.insert(anahtar, adres);
    return adres;
}

// Writes postings fast, past the posting writers: the Kayit row by a statement that ends in
// "RETURNING Kayit_No", then the rows of the other tables, each statement taking that number
// as its first value.
class KayitYazici {
  public:
    KayitYazici(const QSqlDatabase& db, const QString& kayitSql, const QStringList& digerSql)
        : kayit_(db) {
        kayit_.prepare(kayitSql);
        for (const QString& sql : digerSql) {
            diger_.emplace_back(db);
            diger_.back().prepare(sql);
        }
    }

    // `kayit` binds the Kayit statement; `diger[i]` the i-th other statement after the number.
    // Answers the new record's number.
    QVariant ekle(const QVariantList& kayit, const std::vector<QVariantList>& diger = {}) {
        for (int i = 0; i < kayit.size(); ++i) {
            kayit_.bindValue(i, kayit[i]);
        }
        kayit_.exec();
        kayit_.next();
        const QVariant no = kayit_.value(0);
        kayit_.finish();
        for (std::size_t i = 0; i < diger_.size(); ++i) {
            QSqlQuery& q = diger_[i];
            q.bindValue(0, no);
            const QVariantList degerler = i < diger.size() ? diger[i] : QVariantList();
            for (int j = 0; j < degerler.size(); ++j) {
                q.bindValue(j + 1, degerler[j]);
            }
            q.exec();
        }
        return no;
    }

  private:
    QSqlQuery kayit_;
    std::vector<QSqlQuery> diger_;
};

// Runs `motor`, the program's own way, as the measured work; then `taban`, the same rows or
// totals read by one plain SQL statement on the same data (what the engine under it cannot go
// below), as many times; and reports the floor and the ratio beside the figure. `hazirla`,
// when given, runs before each `motor` outside the time.
inline void tabanla(benchmark::State& durum, const std::function<void()>& motor,
                    const std::function<void()>& taban, const std::function<void()>& hazirla = {}) {
    using Saat = std::chrono::steady_clock;
    Saat::duration motorSuresi{};
    std::int64_t kez = 0;
    for (auto _ : durum) {
        if (hazirla) {
            durum.PauseTiming();
            hazirla();
            durum.ResumeTiming();
        }
        const Saat::time_point bas = Saat::now();
        motor();
        motorSuresi += Saat::now() - bas;
        ++kez;
    }
    if (kez == 0) {
        return;
    }
    const Saat::time_point bas = Saat::now();
    for (std::int64_t i = 0; i < kez; ++i) {
        taban();
    }
    const auto ms = [kez](Saat::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(kez);
    };
    const double tabanMs = ms(Saat::now() - bas);
    durum.counters["taban_ms"] = tabanMs;
    durum.counters["oran"] = tabanMs > 0 ? ms(motorSuresi) / tabanMs : 0;
}

// Runs a plain statement and reads every row it gives (a floor of `tabanla`); answers the
// number of rows.
inline int duzOku(const QSqlDatabase& db, const QString& sql, const QVariantList& degerler = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& d : degerler) {
        q.addBindValue(d);
    }
    q.exec();
    int satir = 0;
    while (q.next()) {
        benchmark::DoNotOptimize(q.value(0));
        ++satir;
    }
    return satir;
}

// The most memory the program has held resident so far, in MB.
inline double enCokBellekMb() {
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    return static_cast<double>(kullanim.ru_maxrss) / 1024.0;
}

// Makes the engine of the benchmark's first argument the session's, with its SQL dialect;
// false, the benchmark skipped, for the server when ONMUHASEBE_PG is not set.
inline bool motoruKur(benchmark::State& state) {
    const int mod = static_cast<int>(state.range(0));
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        state.SkipWithError("ONMUHASEBE_PG is not set");
        return false;
    }
    oturum().DepolamaModu = mod;
    SQLLEHCE();
    return true;
}

// A writer of postings with one amount row, under posting kind `islemKodu`: the Kayit row takes
// date, debit main account and id, credit main account and id (both groups "01"), document
// type and number; the Cari_H row description, currency and the three amounts (rate 1).
inline KayitYazici cariKayitYazici(const QSqlDatabase& db, int islemKodu) {
    return KayitYazici(
        db,
        QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                       "Evrak_Kodu, Evrak_No, islem_Kod) VALUES (?, ?, '01', ?, ?, '01', ?, ?, ?, "
                       "%1) RETURNING Kayit_No")
            .arg(islemKodu),
        {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, "
                        "Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2) VALUES (?, ?, ?, 1, ?, ?, ?)")});
}

// The engines a run measures: SQLite always, the server when ONMUHASEBE_PG is set.
inline std::vector<int> modlar() {
    std::vector<int> l{DepolamaGomulu};
    if (!qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        l.push_back(DepolamaSunucu);
    }
    return l;
}

// A benchmark's arguments: each engine alone, or each engine with each of two variants (0, 1).
inline void motorlar(benchmark::internal::Benchmark* b) {
    for (int mod : modlar()) {
        b->Arg(mod);
    }
}
inline void motorlarVeIkiCesit(benchmark::internal::Benchmark* b) {
    for (int mod : modlar()) {
        b->Args({mod, 0});
        b->Args({mod, 1});
    }
}

// The program's benchmarks as the command line picks them, the connections closed after.
inline int olcumleriCalistir(int argc, char** argv) {
    // ONM_BELLEK_AYARSIZ=1 measures with the allocator as the system leaves it.
    if (qEnvironmentVariableIntValue("ONM_BELLEK_AYARSIZ") == 0) {
        bellekAyari();
    }
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Baglanti::hepsiniKapat();
    return 0;
}

}  // namespace onm::olcum
