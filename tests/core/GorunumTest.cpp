/*
 * Checks the per-user database views behind GORUNUM1OLUSTUR and GORUNUM2OLUSTUR and their SIL
 * counterparts: how a view's name is put together from the session, what happens when it is made
 * twice, and that values written into its text stay plain values. The name follows oturum(), so
 * the cases change the user or prefix there to address another view. Evr starts with exactly two
 * rows, and a count of 2 at the end shows that no text reached the engine as a statement of its
 * own.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "core/Gorunumler.h"
#include "core/Oturum.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

class GorunumTesti : public test::MotorTesti {
  protected:
    void SetUp() override {
        MotorTesti::SetUp();
        // A skip or fatal failure in the base set-up only leaves that function, so it is tested
        // here before any database is opened.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        yeniSistem();
        db = Baglanti::ac(yeniSirket(), VeritabaniTuru::Sirket);
        oturum().AktifKullanici = QStringLiteral("001");
        oturum().GorunumOnEki = QStringLiteral("CMZN");
        calistir(db, QStringLiteral("DELETE FROM Evr"));
        // Only K lies above 6, so the view filtered on Evr_No > 6 has one row to give.
        calistir(db, QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('F', 5), ('K', 9)"));
    }
    QSqlDatabase db;
};

TEST_P(GorunumTesti, KullaniciyaOzelAdVeYenidenKurma) {
    EXPECT_EQ(gorunumAdi(2), QStringLiteral("CMZN0012"));
    ASSERT_TRUE(
        GORUNUM2OLUSTUR(QStringLiteral("SELECT On_Taki, Evr_No FROM Evr WHERE Evr_No > 6")));
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT On_Taki FROM CMZN0012")).toString(), "K");

    // Twice without a drop: the engine refuses and the reporter says so.
    EXPECT_FALSE(GORUNUM2OLUSTUR(QStringLiteral("SELECT On_Taki FROM Evr")));
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].startsWith(QStringLiteral("Belirtilen Hata Algılandı : ")));

    GORUNUM2SIL();
    GORUNUM3SIL();  // never made: silent
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_THROW(tekDeger(db, QStringLiteral("SELECT * FROM CMZN0012")), VeriHatasi);

    // Another user's views never share the name.
    ASSERT_TRUE(GORUNUM2OLUSTUR(QStringLiteral("SELECT On_Taki FROM Evr")));
    oturum().AktifKullanici = QStringLiteral("002");
    EXPECT_TRUE(GORUNUM2OLUSTUR(QStringLiteral("SELECT Evr_No FROM Evr")));
    // Each drop acts on the current user's view: CMZN0022 goes here, CMZN0012 after the switch
    // back.
    GORUNUM2SIL();
    oturum().AktifKullanici = QStringLiteral("001");
    GORUNUM2SIL();
}

TEST_P(GorunumTesti, AdDisaridanMetinAlmaz) {
    oturum().GorunumOnEki = QString();
    // An empty prefix is allowed and leaves user 001 plus view number 1.
    EXPECT_EQ(gorunumAdi(1), QStringLiteral("0011"));
    oturum().GorunumOnEki = QStringLiteral("X AS SELECT 1; DROP TABLE Evr; --");
    EXPECT_EQ(gorunumAdi(1), QString());
    oturum().GorunumOnEki = QStringLiteral("CMZN\n");
    EXPECT_EQ(gorunumAdi(1), QString()) << "a trailing newline is outside input too";
    EXPECT_FALSE(GORUNUM1OLUSTUR(QStringLiteral("SELECT 1")));
    // With no valid name the drop does nothing and stays silent; the single message counted below
    // is the refused creation's.
    GORUNUM1SIL();
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Evr")).toInt(), 2);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
}

TEST_P(GorunumTesti, SabitlerGorunumMetnindeGuvenli) {
    const Lehce& lehce = Baglanti::lehce(db);
    calistir(db, QStringLiteral(
                     "CREATE TABLE Deneme (Ad VARCHAR(40), Tarih DATE, Tutar DOUBLE PRECISION)"));
    // 0.1 + 0.2 is not exactly 0.3 in binary, so a literal written with too few digits would miss
    // the stored row.
    calistir(db, QStringLiteral("INSERT INTO Deneme VALUES (?, ?, ?)"),
             {QStringLiteral("Ali'nin'); DROP TABLE Evr; --"), QDate(2026, 3, 1), 0.1 + 0.2});
    const QString secim = QStringLiteral("SELECT Ad FROM Deneme WHERE Ad = ") +
                          lehce.sabit(QStringLiteral("Ali'nin'); DROP TABLE Evr; --")) +
                          QStringLiteral(" AND Tarih = ") + lehce.sabit(QDate(2026, 3, 1)) +
                          QStringLiteral(" AND Tutar = ") + lehce.sabit(0.1 + 0.2);
    ASSERT_TRUE(GORUNUM1OLUSTUR(secim));
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM CMZN0011")).toInt(), 1);
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Evr")).toInt(), 2);
    EXPECT_EQ(lehce.sabit(QVariant()), QStringLiteral("NULL"));
    GORUNUM1SIL();
}

ONM_MOTORLAR(GorunumTesti);

}  // namespace
}  // namespace onm
