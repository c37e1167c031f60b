/*
 * Exercises the preparation of a working folder, first on an empty directory and then on one whose
 * config.db is not a database. Both tests share the session behind oturum() and the open
 * connections, so each closes the connections and assigns a fresh Oturum at its end, keeping its
 * state out of later tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Ortam.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

TEST(Ortam, BosKlasorHazirlanir) {
    QTemporaryDir klasor;
    oturum() = Oturum{};
    calismaKlasorunuHazirla(klasor.path());
    EXPECT_TRUE(QFile::exists(klasor.filePath("config.db")));
    EXPECT_TRUE(QDir(klasor.filePath("MUHASEBE")).exists());
    EXPECT_TRUE(QDir(klasor.filePath("images")).exists());
    EXPECT_EQ(oturum().DepolamaModu, DepolamaGomulu);
    EXPECT_EQ(oturum().UygulamaYolu, QDir(klasor.path()).absolutePath());

    // A second start keeps what is there and reads the storage mode again.
    calistir(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("UPDATE config SET Crc = 1"));
    // Closing first makes the second start open config.db again instead of reusing a live
    // connection.
    Baglanti::hepsiniKapat();
    calismaKlasorunuHazirla(klasor.path());
    // The mode follows the stored row: with Crc set to 1, the embedded mode of the first start
    // becomes server mode.
    EXPECT_EQ(oturum().DepolamaModu, DepolamaSunucu);
    EXPECT_EQ(tekDeger(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
                       QStringLiteral("SELECT COUNT(*) FROM config"))
                  .toInt(),
              1);
    Baglanti::hepsiniKapat();
    oturum() = Oturum{};
}

TEST(Ortam, BozukSistemDosyasiEzilmez) {
    QTemporaryDir klasor;
    QFile dosya(klasor.filePath("config.db"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("bu bir veri tabanı değil");
    dosya.close();
    try {
        calismaKlasorunuHazirla(klasor.path());
        ADD_FAILURE() << "a foreign system file was accepted";
    } catch (const VeriHatasi& hata) {
        EXPECT_EQ(hata.numara(), HataNo::TaninmayanBicim);
    }
    // Matching bytes prove that the rejected file was neither truncated nor replaced.
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), QByteArray("bu bir veri tabanı değil"));
    Baglanti::hepsiniKapat();
    oturum() = Oturum{};
}

}  // namespace
}  // namespace onm
