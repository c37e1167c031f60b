/*
 * Checks the SQL fragments that Lehce supplies for each database engine by running them inside
 * real queries and comparing the text that comes back. The fixture fills a four-row table and
 * takes the fragments for the engine under test; the tests then wrap a column, a literal or a
 * bound value between a Bas and a Son piece. The same expected strings serve both engines, so a
 * difference between them shows as a failure on one. The last test needs no database and compares
 * the fragment texts themselves.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

// The masks differ in their decimals so that a fragment using the wrong one shows in the output.
// The last has no 0 digit, which makes a zero come out as empty text.
const MaskeSeti ikiOndalik{QStringLiteral("##,###0.00"), QStringLiteral("##,###0.00"),
                           QStringLiteral("##,###0.000"), QStringLiteral("##,###0.0000"),
                           QStringLiteral("##,###")};

class LehceTesti : public test::SirketTesti {
  protected:
    void hazirla() override {
        p = Lehce::icin(mod()).parcalar(ikiOndalik);
        calistir(db, QStringLiteral("CREATE TABLE Deneme (Kod VARCHAR(10), Tarih DATE, "
                                    "Tutar DOUBLE PRECISION)"));
        // The dates rise with the insert order, so sorting by Tarih returns the rows in this
        // order. The amounts are edge cases: -0.004 vanishes at two decimals but not at three, and
        // 12345678901.239 needs several group separators. The code "abc" is there for the numeric
        // sort.
        for (const auto& [kod, gun, tutar] :
             {std::tuple{"9", 5, 1234.5}, std::tuple{"10", 6, -0.004}, std::tuple{"100", 7, 0.0},
              std::tuple{"abc", 8, 12345678901.239}}) {
            calistir(db, QStringLiteral("INSERT INTO Deneme (Kod, Tarih, Tutar) VALUES (?, ?, ?)"),
                     {QString::fromLatin1(kod), QDate(2026, 1, gun), tutar});
        }
    }

    // Returns one expression for every row as text, in date order. The condition goes in as raw
    // SQL and must bring its own WHERE; a NULL reads as an empty string.
    QStringList sutun(const QString& ifade, const QString& kosul = QString()) {
        Sorgu s(db, QStringLiteral("SELECT ") + ifade + QStringLiteral(" FROM Deneme ") + kosul +
                        QStringLiteral(" ORDER BY Tarih"));
        s.calistir();
        QStringList sonuc;
        while (s.sonraki()) {
            sonuc << s.deger(0).toString();
        }
        return sonuc;
    }

    SqlParcalari p;
};

// Every fragment gives the same text on both engines.
TEST_P(LehceTesti, SayiParcalari) {
    // At two decimals -0.004 rounds to nothing and must lose its minus sign too: "0,00", not
    // "-0,00".
    EXPECT_EQ(sutun(p.SqlTutarBas + QStringLiteral("Tutar") + p.SqlTutarSon),
              QStringList({"1.234,50", "0,00", "0,00", "12.345.678.901,24"}));
    EXPECT_EQ(sutun(p.SqlDvz2TutarBas + QStringLiteral("Tutar") + p.SqlDvz2TutarSon),
              QStringList({"1.234,500", "-0,004", "0,000", "12.345.678.901,239"}));
    EXPECT_EQ(sutun(p.SqlFiyatBas + QStringLiteral("Tutar * 2") + p.SqlFiyatSon),
              QStringList({"2.469,0000", "-0,0080", "0,0000", "24.691.357.802,4780"}));
    // The whole-number mask rounds a half up, 1234.5 to "1.235", and leaves both the zero and the
    // -0.004 row blank.
    EXPECT_EQ(sutun(p.SqlMiktarBas + QStringLiteral("Tutar") + p.SqlMiktarSon),
              QStringList({"1.235", "", "", "12.345.678.901"}));
    // The quotient is rounded to four decimals: -0.004 / 3 is -0.00133..., shown as "-0,0013".
    EXPECT_EQ(sutun(p.SqlKurBas + QStringLiteral("Tutar / 3") + p.SqlKurSon),
              QStringList({"411,5000", "-0,0013", "0,0000", "4.115.226.300,4130"}));
    // A bound amount goes through the same piece.
    EXPECT_EQ(
        tekDeger(db,
                 QStringLiteral("SELECT ") + p.SqlTutarBas + QStringLiteral("?") + p.SqlTutarSon,
                 {2.675})
            .toString(),
        QStringLiteral("2,68"));
}

// A sum rounded in SQL comes out alike on both engines, the server's doubles included: a tail
// below the decimals asked for goes, and what rounds to nothing is 0.
TEST_P(LehceTesti, YuvarlamaIkiMotordaAyni) {
    const Lehce& l = Lehce::icin(mod());
    // Each value is rounded to six decimals: 12345.1234564 drops its seventh digit, while
    // 1.416666666667 rounds up to 1.416667.
    const struct {
        double deger;
        double beklenen;
    } durumlar[] = {
        {4.99999999998, 5},           {-0.000000000016, 0},          {1.416666666667, 1.416667},
        {-0.416666666667, -0.416667}, {12345.1234564, 12345.123456}, {7, 7},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger);
        const QVariant v =
            tekDeger(db, QStringLiteral("SELECT ") + l.yuvarla(QStringLiteral("?"), 6), {d.deger});
        // Compares within a few units in the last place, and takes -0.0 and 0.0 as equal.
        EXPECT_DOUBLE_EQ(v.toDouble(), d.beklenen);
    }
}

TEST_P(LehceTesti, TarihParcalari) {
    EXPECT_EQ(sutun(p.SqlTarihMetinBas + QStringLiteral("Tarih") + p.SqlTarihMetinSon),
              QStringList({"05.01.2026", "06.01.2026", "07.01.2026", "08.01.2026"}));
    // The pieces turn day.month.year text into something comparable with a DATE column. The bound
    // is inclusive, so only the row of 5 January drops out.
    EXPECT_EQ(sutun(QStringLiteral("Kod"), QStringLiteral("WHERE Tarih >= ") + p.SqlTarihBas +
                                               QStringLiteral("'06.01.2026'") + p.SqlTarihSon),
              QStringList({"10", "100", "abc"}));
    // The same pieces must also work around a bound parameter, not just a literal. BETWEEN keeps
    // both ends, the 6th and the 7th.
    Sorgu s(db,
            QStringLiteral("SELECT Kod FROM Deneme WHERE Tarih BETWEEN ") + p.SqlTarihBas +
                QStringLiteral("?") + p.SqlTarihSon + QStringLiteral(" AND ") + p.SqlTarihBas +
                QStringLiteral("?") + p.SqlTarihSon + QStringLiteral(" ORDER BY Tarih"),
            {QStringLiteral("06.01.2026"), QStringLiteral("07.01.2026")});
    s.calistir();
    QStringList kodlar;
    while (s.sonraki()) {
        kodlar << s.deger(0).toString();
    }
    EXPECT_EQ(kodlar, QStringList({"10", "100"}));
}

TEST_P(LehceTesti, MetinVeKosulParcalari) {
    // Spells out a two-branch conditional from its pieces, with the spaces between them added
    // here. It names no value for other codes, so the rows "100" and "abc" read as empty text.
    const QString kosul =
        p.SqlKosulBas + QLatin1Char(' ') + p.SqlKosulIlk + QStringLiteral(" Kod = '9' ") +
        p.SqlKosulDeger + QStringLiteral(" 'dokuz' ") + p.SqlKosulSonraki +
        QStringLiteral(" Kod = '10' ") + p.SqlKosulDeger + QStringLiteral(" 'on' ") + p.SqlKosulSon;
    EXPECT_EQ(sutun(kosul), QStringList({"dokuz", "on", "", ""}));
    const auto tek = [&](const QString& ifade) {
        return tekDeger(db, QStringLiteral("SELECT ") + ifade).toString();
    };
    EXPECT_EQ(tek(p.SqlKirpBas + QStringLiteral("'  ab c  '") + p.SqlKirpSon), "ab c");
    // This piece is a bare function name, so the caller writes the parentheses, unlike the Bas and
    // Son pairs.
    EXPECT_EQ(tek(p.SqlKirpAdi + QStringLiteral("('  ab ')")), "ab");
    // Positions count from 1: three characters from position 2 of "abcdef" are "bcd".
    EXPECT_EQ(tek(p.SqlParca + QStringLiteral("('abcdef',2,3)")), "bcd");
    EXPECT_EQ(tek(QStringLiteral("'ab'") + p.SqlBirlestir + QStringLiteral("'cd'")), "abcd");
    EXPECT_EQ(tek(p.SqlKucukBas + QStringLiteral("'IŞIK İzmir'") + p.SqlKucukSon),
              QStringLiteral("ışık izmir"));
}

TEST_P(LehceTesti, SayisalSiralama) {
    // As text the codes would sort 10, 100, 9. Sorted by number, 9 comes first and the non-numeric
    // "abc" goes last; Kod as second key settles ties.
    Sorgu s(db, QStringLiteral("SELECT Kod FROM Deneme ORDER BY ") + p.SqlSayiFonk +
                    QStringLiteral("(Kod), Kod"));
    s.calistir();
    QStringList kodlar;
    while (s.sonraki()) {
        kodlar << s.deger(0).toString();
    }
    EXPECT_EQ(kodlar, QStringList({"9", "10", "100", "abc"}));
}

// Parameterised tests run only once instantiated; this line does it for the fixture.
ONM_MOTORLAR(LehceTesti);

TEST(Lehce, ParcaMetinleri) {
    const SqlParcalari sqlite = Lehce::icin(DepolamaGomulu).parcalar(ikiOndalik);
    EXPECT_EQ(sqlite.SqlTutarSon, QStringLiteral(",'##,###0.00')"));
    EXPECT_EQ(sqlite.SqlMiktarSon, QStringLiteral(",'##,###')"));
    // The rate mask is none of the five in ikiOndalik, so it does not follow the masks passed in.
    EXPECT_EQ(sqlite.SqlKurSon, QStringLiteral(",'###,##0.0000')"));
    EXPECT_EQ(sqlite.SqlTarihBas, QStringLiteral("tr_tarih("));
    const SqlParcalari pg = Lehce::icin(DepolamaSunucu).parcalar(ikiOndalik);
    // The server engine gets a to_date call with its format spelled out, where the embedded one
    // calls tr_tarih.
    EXPECT_EQ(pg.SqlTarihBas + QStringLiteral("'05.01.2026'") + pg.SqlTarihSon,
              QStringLiteral("to_date('05.01.2026','DD.MM.YYYY')"));
    // Any mode other than 1 is the embedded engine.
    EXPECT_EQ(&Lehce::icin(7), &Lehce::icin(DepolamaGomulu));
}

}  // namespace
}  // namespace onm
