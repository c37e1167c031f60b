/*
 * Checks the agenda in two layers. Month cells, the time box's text and the lookup of a staff
 * member are compared with tables of inputs and expected results and need no database. Saving,
 * reading, deleting and listing run on the fixture's database, where one AjandaGirdisi travels
 * through the calls: a save fills in its id, and the version it carries is handed back for the
 * delete. Several steps are also checked by plain SQL, so a refusal has to show in the table as
 * well as in the answer.
 */
#include <gtest/gtest.h>

#include "agenda/AjandaIslemleri.h"
#include "agenda/AjandaOrtami.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::AjandaTesti;

// The empty subclass gives the TEST_P cases a suite name of their own over the shared fixture; the
// macro at the end takes that name.
class AjandaGirdileri : public AjandaTesti {};

// Rows count from 1 and columns from 0, with Monday as column 0. The cell follows from the weekday
// of the 1st: 1 March 2025 is in column 5, so the 31st lies 5 + 30 = 35 places after the first
// cell, and 35 = 5 * 7 + 0 puts it in row 6, column 0.
TEST(AjandaTakvimi, MartIkiBinYirmiBesinHucreleri) {
    const struct {
        QDate gun;
        int satir, sutun;
    } durumlar[] = {
        // March 2025 begins on a Saturday.
        {QDate(2025, 3, 1), 1, 5},
        {QDate(2025, 3, 2), 1, 6},
        {QDate(2025, 3, 3), 2, 0},
        {QDate(2025, 3, 31), 6, 0},
        // A month that begins on a Monday.
        {QDate(2025, 9, 1), 1, 0},
        {QDate(2025, 9, 30), 5, 1},
        // A 31-day month that begins on a Sunday ends in row 6.
        {QDate(2024, 12, 1), 1, 6},
        {QDate(2024, 12, 31), 6, 1},
    };
    for (const auto& d : durumlar) {
        const AyHucresi h = ayHucresi(d.gun);
        EXPECT_EQ(h.satir, d.satir) << d.gun.toString().toStdString();
        EXPECT_EQ(h.sutun, d.sutun) << d.gun.toString().toStdString();
    }
    // Months and weekdays count from 1 here, Monday being 1 as in QDate, while the cell columns
    // above start at 0. A column has to be raised by one before it can serve as a day number.
    EXPECT_EQ(ayAdi(3), QStringLiteral("Mart"));
    EXPECT_EQ(ayAdi(8), QStringLiteral("Ağustos"));
    EXPECT_EQ(gunAdi(1), QStringLiteral("Pazartesi"));
    EXPECT_EQ(gunAdi(7), QStringLiteral("Pazar"));
}

// Blanks around the text are dropped and one-digit parts are padded, so "9:5" becomes "09:05". An
// hour or minute out of range, letters and an empty box give no value; midnight is a real time and
// must not be taken for an empty one.
TEST(AjandaSaati, SaatKutusununMetni) {
    const struct {
        const char* girilen;
        std::optional<QString> beklenen;
    } durumlar[] = {
        {"14:30", QStringLiteral("14:30")},
        {"9:5", QStringLiteral("09:05")},
        {" 07:45 ", QStringLiteral("07:45")},
        {"25:00", std::nullopt},
        {"14:60", std::nullopt},
        {"", std::nullopt},
        {"ab:cd", std::nullopt},
        {"00:00", QStringLiteral("00:00")},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(saatMetni(QString::fromLatin1(d.girilen)), d.beklenen) << d.girilen;
    }
    // A line gives its code and a slash, and a line without a dash goes in whole. The empty line
    // ends the list: "010-veli" stands after it and is missing from the result.
    EXPECT_EQ(personelKodlari({"001-ali", "007-ayşe", "ab", "", "010-veli"}),
              QStringLiteral("001/007/ab/"));
}

// A typed staff text is the one user of the list it names: the whole line, the code or the
// login name, Turkish case-blind (I and ı, İ and i pair off); nothing, or several, is no one.
TEST(AjandaPersoneli, YazilanTekBirKisiyeKarsilikGelir) {
    // The list is built to collide. 002-ali and 011-Ali share a login name once case is ignored,
    // and the login name of 012 is the code of 002. So "ali" and "002" each fit two users and are
    // refused, while the whole lines "002-ali" and "012-002" still name one.
    const std::vector<AjandaPersoneli> liste{{"001", "001-ADMIN"}, {"002", "002-ali"},
                                             {"007", "007-AYŞE"},  {"010", "010-İsmail"},
                                             {"011", "011-Ali"},   {"012", "012-002"}};
    const struct {
        const char* yazilan;
        const char* kod;  // none: refused
    } durumlar[] = {
        {"001-ADMIN", "001"}, {"ADMIN", "001"},         {" admın ", "001"}, {"admin", nullptr},
        {"ADM", nullptr},     {"001", "001"},           {"ayşe", "007"},    {"AYSE", nullptr},
        {"ismail", "010"},    {"ISMAIL", nullptr},      {"İSMAİL", "010"},  {"", nullptr},
        {"ali", nullptr},     {"002-ali", "002"},       {"002", nullptr},   {"012-002", "012"},
        {"ADMIN/", nullptr},  {"001-ADMIN-x", nullptr},
    };
    for (const auto& d : durumlar) {
        const auto p = listedekiPersonel(liste, QString::fromUtf8(d.yazilan));
        // A refusal and a null code both become "-", which is no code in the list, so one
        // comparison covers both outcomes.
        EXPECT_EQ(p ? p->kod.toStdString() : std::string("-"), d.kod ? d.kod : "-") << d.yazilan;
    }
}

TEST_P(AjandaGirdileri, KaydetOkuSil) {
    AjandaGirdisi g;
    g.tarih = QDate(2026, 3, 10);
    g.bitTarih = QDate(2026, 3, 9);  // an end before the start is accepted
    g.saat = QStringLiteral("14:30");
    g.bitSaat = QStringLiteral("15:00");
    g.baslik = QStringLiteral("Müşteri ziyareti");
    // Goes in with CR LF and is expected back with LF alone, so a text read from the table need
    // not equal the one that was saved.
    g.aciklama1 = QStringLiteral("satır 1\r\nsatır 2");
    g.kullanicilar = QStringLiteral("001/007/");
    // The save writes the new row's number into g. The second save below relies on it: with the id
    // set, the row is rewritten and not added again.
    ASSERT_EQ(ajandaKaydet(db, g), std::nullopt);
    ASSERT_GT(g.id, 0);
    // Saved again from the same window: one row, rewritten.
    g.baslik = QStringLiteral("Ziyaret");
    ASSERT_EQ(ajandaKaydet(db, g), std::nullopt);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ajanda")).toInt(), 1);
    const std::optional<AjandaGirdisi> okunan = ajandaOku(db, g.id);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->baslik, QStringLiteral("Ziyaret"));
    EXPECT_EQ(okunan->aciklama1, QStringLiteral("satır 1\nsatır 2"));
    EXPECT_EQ(okunan->tarih, QDate(2026, 3, 10));
    EXPECT_EQ(okunan->bitTarih, QDate(2026, 3, 9));
    EXPECT_EQ(okunan->saat, QStringLiteral("14:30"));
    EXPECT_EQ(okunan->kullanicilar, QStringLiteral("001/007/"));
    // The staff lines of active users only.
    EXPECT_EQ(personelSatirlari(sistemDb, QStringLiteral("001/009/007/01")),
              (std::vector<AjandaPersoneli>{{"001", "001-ali"}, {"007", "007-ayşe"}}));
    EXPECT_EQ(aktifKullanicilar(sistemDb),
              (std::vector<AjandaPersoneli>{
                  {"001", "001-ali"}, {"007", "007-ayşe"}, {"010", "010-veli"}}));

    EXPECT_EQ(ajandaSil(db, g.id, g.surum), std::nullopt);
    EXPECT_FALSE(ajandaOku(db, g.id));
    // Deleted meanwhile: neither a second delete nor a save finds it, and nothing is written.
    EXPECT_EQ(ajandaSil(db, g.id, g.surum), AjandaBulunamadi);
    g.baslik = QStringLiteral("Geri gelmez");
    EXPECT_EQ(ajandaKaydet(db, g), AjandaBulunamadi);
    // The row is still there, since deleting only sets Sil. It must hold the title of the last
    // accepted save, not the one just refused.
    EXPECT_EQ(deger(QStringLiteral("SELECT Baslik FROM Ajanda")).toString(),
              QStringLiteral("Ziyaret"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Ajanda")).toInt(), 1);
    // A number that was never given out gets the same answer as a deleted entry, even with an
    // empty version.
    EXPECT_EQ(ajandaSil(db, 999, {}), AjandaBulunamadi);
}

TEST_P(AjandaGirdileri, SaltOkunurYazamaz) {
    AjandaGirdisi g;
    g.tarih = g.bitTarih = QDate(2026, 3, 10);
    g.saat = g.bitSaat = QStringLiteral("10:00");
    ASSERT_EQ(ajandaKaydet(db, g), std::nullopt);
    // The entry has to be written before this switch, because the new user may not save one.
    kullaniciOl(QStringLiteral("007"), AjandaAnahtari, 1, 0);
    AjandaGirdisi yeni = g;
    // A zero id turns the copy into a new entry, so adding and rewriting are both tried without
    // the right to write.
    yeni.id = 0;
    EXPECT_EQ(ajandaKaydet(db, yeni), AjandaYetkisiYok);
    g.baslik = QStringLiteral("değişti");
    EXPECT_EQ(ajandaKaydet(db, g), AjandaYetkisiYok);
    EXPECT_EQ(ajandaSil(db, g.id, g.surum), AjandaYetkisiYok);
    // One count covers the three refusals. An added copy would make it 2, while a changed title or
    // a deletion would make it 0.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ajanda WHERE Sil = 0 AND "
                                   "(Baslik IS NULL OR Baslik = '')"))
                  .toInt(),
              1);
}

TEST_P(AjandaGirdileri, AyIsaretleriVeGunListesi) {
    const qlonglong uc =
        girdi(QDate(2025, 3, 3), QDate(2025, 3, 5), QStringLiteral("09:00"),
              QStringLiteral("10:00"), QStringLiteral("001/"), QStringLiteral("Üç gün"));
    // The evening entry is written before the morning one, so a list in order of ids would fail
    // the check of the order by start time below.
    const qlonglong aksam = girdi(QDate(2025, 3, 10), QDate(2025, 3, 10), QStringLiteral("16:00"),
                                  QStringLiteral("17:00"), QString(), QStringLiteral("Akşam"));
    const qlonglong sabah = girdi(QDate(2025, 3, 10), QDate(2025, 3, 10), QStringLiteral("08:30"),
                                  QStringLiteral("09:00"), QString(), QStringLiteral("Sabah"));
    // Same month in another year, then the next month of the same year: both must stay out of the
    // marks for March 2025.
    girdi(QDate(2024, 3, 12), QDate(2024, 3, 12), QStringLiteral("09:00"), QStringLiteral("09:00"),
          QString());
    girdi(QDate(2025, 4, 1), QDate(2025, 4, 1), QStringLiteral("09:00"), QStringLiteral("09:00"),
          QString());
    const qlonglong silinen = girdi(QDate(2025, 3, 20), QDate(2025, 3, 20), QStringLiteral("09:00"),
                                    QStringLiteral("09:00"), QString());
    ASSERT_EQ(ajandaSil(db, silinen, ajandaOku(db, silinen)->surum), std::nullopt);
    // The three-day entry marks the 3rd but not the 4th or 5th, and the deleted entry leaves no
    // mark on the 20th.
    EXPECT_EQ(isaretliGunler(db, 2025, 3), (QSet<QDate>{QDate(2025, 3, 3), QDate(2025, 3, 10)}));
    EXPECT_EQ(isaretliGunler(db, 2024, 3), (QSet<QDate>{QDate(2024, 3, 12)}));

    const QVector<AjandaSatiri> onu = gununGirdileri(db, QDate(2025, 3, 10));
    ASSERT_EQ(onu.size(), 2);
    EXPECT_EQ(onu[0].id, sabah);
    EXPECT_EQ(onu[1].id, aksam);
    EXPECT_EQ(onu[0].baslik, QStringLiteral("Sabah"));
    const QVector<AjandaSatiri> ucu = gununGirdileri(db, QDate(2025, 3, 3));
    ASSERT_EQ(ucu.size(), 1);
    EXPECT_EQ(ucu[0].id, uc);
    EXPECT_EQ(ucu[0].bitTarih, QDate(2025, 3, 5));
    // Listed on its first day alone.
    EXPECT_TRUE(gununGirdileri(db, QDate(2025, 3, 4)).isEmpty());
    EXPECT_TRUE(gununGirdileri(db, QDate(2025, 3, 20)).isEmpty());
}

// GoogleTest runs TEST_P cases for an instantiated suite; the plain TEST cases above do not depend
// on this line.
ONM_MOTORLAR(AjandaGirdileri);

}  // namespace
}  // namespace onm
