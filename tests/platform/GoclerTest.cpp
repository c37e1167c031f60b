/*
 * Checks the schema steps that bring a database up to date: how a script is cut into statements,
 * how the steps are ordered for each engine, and what applying them leaves behind. The first two
 * tests work on text and step lists without a database. Those on GoclerTesti create real
 * databases, are parameterized by engine, and compare the recorded version and table contents with
 * the step list.
 */
#include <gtest/gtest.h>

#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

// The text has six semicolons but four statements: the one after RETURN 1 lies inside a $$ body
// and the one in 'a;b' inside quotes, so neither separates. The closing semicolon is dropped, line
// breaks inside a statement stay.
TEST(Gocler, IfadelereBolme) {
    const QString metin = QStringLiteral(
        "-- a comment\n"
        "CREATE TABLE A (X INTEGER);\n"
        "\n"
        "INSERT INTO A VALUES (1);\n"
        "CREATE FUNCTION f() RETURNS int LANGUAGE plpgsql AS $$\n"
        "BEGIN\n"
        "    RETURN 1;\n"
        "END\n"
        "$$;\n"
        "SELECT 'a;b'\n"
        "FROM A;\n");
    const QStringList ifadeler = Gocler::ifadeler(metin);
    ASSERT_EQ(ifadeler.size(), 4);
    EXPECT_EQ(ifadeler[0], QStringLiteral("CREATE TABLE A (X INTEGER)"));
    EXPECT_TRUE(ifadeler[2].contains(QStringLiteral("RETURN 1;")));
    EXPECT_TRUE(ifadeler[2].endsWith(QStringLiteral("$$")));
    EXPECT_EQ(ifadeler[3], QStringLiteral("SELECT 'a;b'\nFROM A"));
}

TEST(Gocler, AdimlarSiraliVeMotoraGore) {
    const auto pg = Gocler::adimlar(VeritabaniTuru::Sirket, QStringLiteral("pg"));
    const auto sqlite = Gocler::adimlar(VeritabaniTuru::Sirket, QStringLiteral("sqlite"));
    ASSERT_FALSE(pg.empty());
    ASSERT_EQ(pg.size(), sqlite.size());
    for (std::size_t i = 1; i < pg.size(); ++i) {
        // Strictly rising numbers also rule out two steps with the same number.
        EXPECT_LT(pg[i - 1].no, pg[i].no);
    }
    // The server's functions come only to the server.
    EXPECT_TRUE(pg[0].dosyalar.join(QLatin1Char(' ')).contains(QStringLiteral(".pg.sql")));
    EXPECT_FALSE(sqlite[0].dosyalar.join(QLatin1Char(' ')).contains(QStringLiteral(".pg.sql")));
}

class GoclerTesti : public test::MotorTesti {
  protected:
    // Set in the constructor, so it holds before any SetUp or database creation runs.
    GoclerTesti() { adimAdimOlustur = true; }
};

TEST_P(GoclerTesti, YeniVeritabaniSonSurumde) {
    const VeritabaniAdresi sistem = yeniSistem();
    QSqlDatabase db = Baglanti::ac(sistem, VeritabaniTuru::Sistem);
    const auto adimlar = Gocler::adimlar(VeritabaniTuru::Sistem, Baglanti::lehce(db).motorSoneki());
    EXPECT_EQ(Gocler::surum(db), adimlar.back().no);
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT Tema_Adi FROM config")).toString(), "Mavi");
    EXPECT_EQ(tabloSutunlari(db, QStringLiteral("Hata_Kod")).size(), 2);

    QSqlDatabase sirket = Baglanti::ac(yeniSirket(), VeritabaniTuru::Sirket);
    const QStringList sutunlar = tabloSutunlari(sirket, QStringLiteral("PARATANIM"));
    EXPECT_EQ(sutunlar.size(), 12);
    // Compared without regard to case because PostgreSQL folds unquoted names to small letters.
    for (const char* sutun : {"TUTARKURUS", "MIKTARKSR", "DVZ2BIRIM", "Shw_Dvz2"}) {
        EXPECT_TRUE(sutunlar.contains(QLatin1String(sutun), Qt::CaseInsensitive)) << sutun;
    }
    EXPECT_EQ(tabloSutunlari(sirket, QStringLiteral("Yzc")).size(), 3);
}

TEST_P(GoclerTesti, IkinciKezHicbirSeyDegistirmez) {
    const VeritabaniAdresi sistem = yeniSistem();
    QSqlDatabase db = Baglanti::ac(sistem, VeritabaniTuru::Sistem);
    // Captures db by reference, so after the reopening below it counts through the new connection.
    const auto say = [&](const char* tablo) {
        return tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)).toInt();
    };
    const int config = say("config");
    const int hatalar = say("Hata_Kod");
    const int adimlar = say("Sema_Surum");
    // Applying the steps to a database that already has them must add no rows, neither data nor a
    // second entry in Sema_Surum, and the counts must still hold after closing and reopening.
    Gocler::uygula(db, VeritabaniTuru::Sistem);
    Baglanti::kapat(sistem);
    db = Baglanti::ac(sistem, VeritabaniTuru::Sistem);
    EXPECT_EQ(say("config"), config);
    EXPECT_EQ(say("Hata_Kod"), hatalar);
    EXPECT_EQ(say("Sema_Surum"), adimlar);
}

ONM_MOTORLAR(GoclerTesti);

}  // namespace
}  // namespace onm
