#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <array>
#include <atomic>
#include <functional>
#include <latch>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "core/Oturum.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {

// Returns once `adet` connections to the company's server database wait for a lock another
// holds, or once `bitti` says the work that should wait has ended without.
inline void sunucudaBekleyenler(const VeritabaniAdresi& adres, int adet,
                                const std::function<bool()>& bitti) {
    // Asked outside any transaction: a transaction sees one snapshot of the server's activity.
    GeciciBaglanti gozcu(adres);
    while (!bitti() &&
           tekDeger(gozcu.db(), QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                               "datname = current_database() AND "
                                               "wait_event_type = 'Lock'"))
                   .toInt() < adet) {
        QThread::yieldCurrentThread();
    }
}

// One save of one user: its refusal, or nothing.
using AyniAndaIs = std::function<std::optional<QString>(const QSqlDatabase&)>;

// An engine that refuses by throwing (a document's delete) answers as the others do.
inline std::optional<QString> reddiyle(const std::function<void()>& yaz) {
    try {
        yaz();
    } catch (const KayitReddi& r) {
        return r.mesaj;
    }
    return std::nullopt;
}

// What a save on its own connection answered: its refusal, or the text of its error.
struct AyniAndaSonucu {
    std::optional<QString> ret;
    QString hata;
};

// A save run on a connection of its own, as another program instance runs it, in a thread of
// its own: it counts down `basladi` (when given) as it starts and counts up `biten` as it ends.
inline std::thread kendiBaglantisinda(const VeritabaniAdresi& adres, const AyniAndaIs& is,
                                      AyniAndaSonucu& s, std::atomic<int>& biten,
                                      std::latch* basladi = nullptr) {
    return std::thread([&adres, &is, &s, &biten, basladi] {
        if (basladi != nullptr) {
            basladi->count_down();
        }
        try {
            s.ret = is(Baglanti::ac(adres, VeritabaniTuru::Sirket));
        } catch (const VeriHatasi& h) {
            s.hata = h.ayrinti();
        }
        Baglanti::buIplikteKapat();
        ++biten;
    });
}

// Two program instances save into the company of the login at the same moment, each on a
// connection of its own. To make the two meet for certain, a third connection holds `tablolar`
// (on SQLite the whole file) while both start; once both wait behind it (on PostgreSQL the
// server shows who waits; SQLite's waiters are in their busy wait and are let through all the
// same), it lets go. A save that finishes while the tables are held is reported: the hold does
// not cover what it writes.
inline std::array<AyniAndaSonucu, 2> ayniAnda(const QStringList& tablolar, const AyniAndaIs& is1,
                                              const AyniAndaIs& is2) {
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    const bool sunucu = adres.sunucuMu();
    GeciciBaglanti tutucu(adres);
    QSqlQuery q(tutucu.db());
    if (sunucu) {
        EXPECT_TRUE(q.exec(QStringLiteral("BEGIN")));
        for (const QString& tablo : tablolar) {
            EXPECT_TRUE(
                q.exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(tablo)))
                << q.lastError().text().toStdString();
        }
    } else {
        EXPECT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            << q.lastError().text().toStdString();
    }

    std::array<AyniAndaSonucu, 2> sonuc;
    std::latch basladi(2);
    std::atomic<int> biten = 0;
    std::thread t1 = kendiBaglantisinda(adres, is1, sonuc[0], biten, &basladi);
    std::thread t2 = kendiBaglantisinda(adres, is2, sonuc[1], biten, &basladi);
    basladi.wait();
    if (sunucu) {
        sunucudaBekleyenler(adres, 2, [&] { return biten > 0; });
        EXPECT_EQ(biten, 0) << "a save went past the held tables";
    }
    EXPECT_TRUE(q.exec(QStringLiteral("COMMIT")));
    t1.join();
    t2.join();
    EXPECT_EQ(sonuc[0].hata, QString());
    EXPECT_EQ(sonuc[1].hata, QString());
    return sonuc;
}

// What a third connection holds while two saves start: taken inside its transaction (rows
// locked, a number series), held until both saves wait behind it.
using AyniAndaTutulan = std::function<void(const QSqlDatabase&)>;

// Two program instances reach the same locks one after the other, on the server: a third
// connection takes `tut`; `is1` starts and waits behind the hold, then `is2` starts and waits
// too, and only then the hold is let go, so the server lets them on in that order. A save that
// ends while the hold stands is reported.
inline std::array<AyniAndaSonucu, 2> sirayla(const AyniAndaTutulan& tut, const AyniAndaIs& is1,
                                             const AyniAndaIs& is2) {
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    GeciciBaglanti tutucu(adres);
    std::optional<Islem> tutma(std::in_place, tutucu.db());
    tut(tutucu.db());
    std::array<AyniAndaSonucu, 2> sonuc;
    std::atomic<int> biten = 0;
    std::thread t1 = kendiBaglantisinda(adres, is1, sonuc[0], biten);
    sunucudaBekleyenler(adres, 1, [&] { return biten > 0; });
    std::thread t2 = kendiBaglantisinda(adres, is2, sonuc[1], biten);
    sunucudaBekleyenler(adres, 2, [&] { return biten > 0; });
    EXPECT_EQ(biten, 0) << "a save went past the hold";
    tutma->onayla();
    t1.join();
    t2.join();
    EXPECT_EQ(sonuc[0].hata, QString());
    EXPECT_EQ(sonuc[1].hata, QString());
    return sonuc;
}

// The same with the rows `kilit` (a SELECT .. FOR UPDATE taking `degerler`) names held.
inline std::array<AyniAndaSonucu, 2> sirayla(const QString& kilit, const QVariantList& degerler,
                                             const AyniAndaIs& is1, const AyniAndaIs& is2) {
    return sirayla(
        [&](const QSqlDatabase& db) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.prepare(kilit)) << q.lastError().text().toStdString();
            for (const QVariant& d : degerler) {
                q.addBindValue(d);
            }
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        },
        is1, is2);
}

// Of two saves of one number, exactly one went through; the other's refusal.
inline std::optional<QString> birininReddi(const std::array<AyniAndaSonucu, 2>& s) {
    EXPECT_NE(s[0].ret.has_value(), s[1].ret.has_value()) << "one saved, one refused";
    return s[0].ret ? s[0].ret : s[1].ret;
}

}  // namespace onm::test
