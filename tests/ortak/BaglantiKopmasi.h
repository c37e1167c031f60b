#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

// The server drops the login's company connection (or its system connection, by `tur`) in the
// middle of a save: a third connection holds `tablo` against writers, and once the connection
// waits for it the server ends it. `kaydet` is the user's click that saves. PostgreSQL only: a
// file has no server to lose. Answers the connection opened anew, as the program's next
// statement opens it.
inline QSqlDatabase kaydederkenBaglantiKopar(const QString& tablo,
                                             const std::function<void()>& kaydet,
                                             VeritabaniTuru tur = VeritabaniTuru::Sirket) {
    const VeritabaniAdresi adres =
        tur == VeritabaniTuru::Sirket ? oturum().SirketBaglanti : oturum().SistemBaglanti;
    const QVariant pid =
        tekDeger(Baglanti::ac(adres, tur), QStringLiteral("SELECT pg_backend_pid()"));
    GeciciBaglanti tutucu(adres);
    QSqlQuery q(tutucu.db());
    EXPECT_TRUE(q.exec(QStringLiteral("BEGIN")) &&
                q.exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(tablo)))
        << q.lastError().text().toStdString();
    // A save that never reaches the table ends the watch as well: the test then fails on what
    // the window said, instead of waiting.
    std::atomic<bool> bitti = false;
    std::thread sunucu([&] {
        GeciciBaglanti yonetici(adres);
        while (!bitti && tekDeger(yonetici.db(),
                                  QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid "
                                                 "= ? AND wait_event_type = 'Lock'"),
                                  {pid})
                                 .toInt() == 0) {
            QThread::yieldCurrentThread();
        }
        if (!bitti) {
            tekDeger(yonetici.db(), QStringLiteral("SELECT pg_terminate_backend(?, 10000)"), {pid});
        }
    });
    kaydet();
    bitti = true;
    sunucu.join();
    EXPECT_TRUE(q.exec(QStringLiteral("COMMIT")));
    return Baglanti::ac(adres, tur);
}

// The server stops answering for the company's database of `adres` until this goes: the
// connections open to it are ended and no new one is let in. PostgreSQL only.
class SunucuDurdu {
  public:
    explicit SunucuDurdu(const VeritabaniAdresi& adres) : adres_(adres) {
        izin(false);
        Baglanti::sunucuKomutu(
            adres_, QStringLiteral("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
                                   "WHERE datname = '%1' AND pid <> pg_backend_pid()")
                        .arg(adres_.ad));
    }
    ~SunucuDurdu() {
        if (!geriGeldi_) {
            izin(true);
        }
    }
    SunucuDurdu(const SunucuDurdu&) = delete;
    SunucuDurdu& operator=(const SunucuDurdu&) = delete;
    // The server answers again.
    void geriGel() {
        izin(true);
        geriGeldi_ = true;
    }

  private:
    void izin(bool acik) const {
        Baglanti::sunucuKomutu(adres_, QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                                           .arg(adres_.ad, acik ? "true" : "false"));
    }

    VeritabaniAdresi adres_;
    bool geriGeldi_ = false;
};

}  // namespace onm::test
