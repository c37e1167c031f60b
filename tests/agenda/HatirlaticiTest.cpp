/*
 * Drives the reminder with moments handed in by the test, so no case waits for a clock. Entries
 * are written to Ajanda, yukle loads those of one user and one day, and tik is then called for one
 * moment after another and answers the ids that come due. What has reminded is kept in
 * Ajanda_Hatirlatma, which lets a new Hatirlatici carry on where another stopped. The order
 * matters: a pass before yukle answers nothing, and a change to the table is picked up by a later
 * load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "agenda/AjandaOrtami.h"
#include "agenda/Hatirlatici.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::AjandaTesti;

class Hatirlatmalar : public AjandaTesti {};

struct Girdi {
    const char* bas;
    const char* bit;
    const char* saat;
    // Codes, each closed by a slash. An empty text names no one, so such an entry reminds neither
    // 001 nor 007.
    const char* kullanicilar;
};

struct Tik {
    const char* an;
    std::vector<int> gelen;  // the entries (by their place in the case) that come due
};

// One case: its entries, the user who is logged in, and the passes made for him. A single
// Hatirlatici goes through the passes, so their order counts, and the day of the first one is the
// day that is loaded.
struct Durum {
    const char* ad;
    std::vector<Girdi> girdiler;
    const char* kullanici;
    std::vector<Tik> tikler;
};

// The format is spelled out so the locale plays no part; a text of another shape gives an invalid
// date.
QDate gun(const char* metin) {
    return QDate::fromString(QString::fromLatin1(metin), QStringLiteral("dd.MM.yyyy"));
}

TEST_P(Hatirlatmalar, HerGirdiGunundeBirKezIkiDakikaOnceGelir) {
    // An entry is due from two minutes before its start, but not before 00:00 of the day, and
    // stays due until it has reminded once that day. For 14:30 the pass at 14:27 gives nothing,
    // 14:28 gives the entry and 14:29 nothing again. For 00:01 the lead would fall on 23:59 of the
    // day before, so it comes at 00:00. Staff codes are compared whole: "0011/" does not remind
    // 001.
    const Durum durumlar[] = {
        {"14:30 at 14:28 once",
         {{"20.03.2026", "20.03.2026", "14:30", "001/"}},
         "001",
         {{"20.03.2026 14:27", {}},
          {"20.03.2026 14:28", {0}},
          {"20.03.2026 14:29", {}},
          {"20.03.2026 14:32", {}},
          {"20.03.2026 17:00", {}}}},
        // The end time plays no part.
        {"10:00-11:00 at 09:58",
         {{"20.03.2026", "20.03.2026", "10:00", "001/"}},
         "001",
         {{"20.03.2026 09:57", {}}, {"20.03.2026 09:58", {0}}, {"20.03.2026 10:30", {}}}},
        // The lead does not reach into the day before.
        {"00:00 at the day's first pass",
         {{"20.03.2026", "20.03.2026", "00:00", "001/"}},
         "001",
         {{"19.03.2026 23:58", {}}, {"20.03.2026 00:00", {0}}, {"20.03.2026 00:01", {}}}},
        {"around midnight",
         {{"19.03.2026", "19.03.2026", "23:59", "001/"},
          {"20.03.2026", "20.03.2026", "00:01", "001/"}},
         "001",
         {{"19.03.2026 23:56", {}},
          {"19.03.2026 23:57", {0}},
          {"19.03.2026 23:58", {}},
          {"19.03.2026 23:59", {}},
          {"20.03.2026 00:00", {1}},
          {"20.03.2026 00:01", {}},
          {"20.03.2026 23:59", {}}}},
        // A pass after the lead (a login later in the day) still reminds.
        {"three days once each",
         {{"03.03.2026", "05.03.2026", "09:00", "001/"}},
         "001",
         {{"03.03.2026 08:57", {}},
          {"03.03.2026 08:58", {0}},
          {"03.03.2026 09:10", {}},
          {"04.03.2026 08:58", {0}},
          {"04.03.2026 08:59", {}},
          {"05.03.2026 16:00", {0}},
          {"06.03.2026 08:58", {}}}},
        {"staff 001",
         {{"20.03.2026", "20.03.2026", "09:00", "001/007/"},
          {"20.03.2026", "20.03.2026", "09:00", ""},
          {"20.03.2026", "20.03.2026", "09:00", "0011/"},
          {"20.03.2026", "20.03.2026", "09:00", "007/"}},
         "001",
         {{"20.03.2026 08:58", {0}}}},
        {"staff 007",
         {{"20.03.2026", "20.03.2026", "09:00", "001/007/"},
          {"20.03.2026", "20.03.2026", "09:00", ""},
          {"20.03.2026", "20.03.2026", "09:00", "0011/"},
          {"20.03.2026", "20.03.2026", "09:00", "007/"}},
         "007",
         {{"20.03.2026 08:58", {0, 3}}}},
        {"by start time",
         {{"20.03.2026", "20.03.2026", "11:00", "001/"},
          {"20.03.2026", "20.03.2026", "09:00", "001/"},
          {"19.03.2026", "21.03.2026", "10:00", "001/"}},
         "001",
         {{"20.03.2026 08:58", {1}}, {"20.03.2026 10:58", {2, 0}}, {"20.03.2026 12:00", {}}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Both tables are emptied between cases. A reminder left behind would silence a new entry
        // if its number were given out again.
        calistir(db, QStringLiteral("DELETE FROM Ajanda"));
        calistir(db, QStringLiteral("DELETE FROM Ajanda_Hatirlatma"));
        // The database chooses the ids, so the cases name entries by position and this list turns
        // a position into its id.
        std::vector<qlonglong> idler;
        for (const Girdi& g : d.girdiler) {
            idler.push_back(girdi(gun(g.bas), gun(g.bit), QString::fromLatin1(g.saat),
                                  QString::fromLatin1(g.saat),
                                  QString::fromLatin1(g.kullanicilar)));
        }
        Hatirlatici h;
        // Loaded once, for the first pass's day. Cases that run past midnight depend on tik to
        // load the next day by itself.
        h.yukle(db, QString::fromLatin1(d.kullanici),
                an(QString::fromLatin1(d.tikler[0].an)).date());
        for (const Tik& t : d.tikler) {
            QVector<qlonglong> beklenen;
            for (const int i : t.gelen) {
                beklenen.push_back(idler[static_cast<std::size_t>(i)]);
            }
            // The whole list is compared, so order and repeats count too: at 10:58 the entry of
            // 10:00 has to come before that of 11:00, although it was written later.
            EXPECT_EQ(h.tik(db, an(QString::fromLatin1(t.an))), beklenen) << t.an;
        }
    }
}

TEST_P(Hatirlatmalar, OtuzBesGirdininHepsiGelir) {
    QVector<qlonglong> idler;
    // Start times run from 09:00 to 09:34, in the order of writing. By 10:00 each lead has passed,
    // and a single pass must give all 35 in that same order.
    for (int i = 0; i < 35; ++i) {
        idler.push_back(girdi(QDate(2026, 3, 20), QDate(2026, 3, 20),
                              QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')),
                              QStringLiteral("09:59"), QStringLiteral("001/")));
    }
    Hatirlatici h;
    h.yukle(db, QStringLiteral("001"), QDate(2026, 3, 20));
    EXPECT_EQ(h.tik(db, an(QStringLiteral("20.03.2026 10:00"))), idler);
    // A number far above the old slots' 16 bits.
    calistir(db,
             QStringLiteral("INSERT INTO Ajanda (ID, Tarih, BitTarih, Saat, BitSaat, "
                            "User_Code) VALUES (40000, ?, ?, '10:05', '10:05', '001/')"),
             {QDate(2026, 3, 20), QDate(2026, 3, 20)});
    // The row was added after the first load, so it needs another one. The 35 earlier entries have
    // reminded already and do not come back; 40000 comes alone at 10:03, two minutes before 10:05.
    h.yukle(db, QStringLiteral("001"), QDate(2026, 3, 20));
    EXPECT_EQ(h.tik(db, an(QStringLiteral("20.03.2026 10:03"))), QVector<qlonglong>{40000});
}

TEST_P(Hatirlatmalar, YenidenBaslamaSilinenVeKaydirilanGirdi) {
    const QDate g(2026, 3, 20);
    const qlonglong a =
        girdi(g, g, QStringLiteral("14:30"), QStringLiteral("14:30"), QStringLiteral("001/"));
    const qlonglong b =
        girdi(g, g, QStringLiteral("15:00"), QStringLiteral("15:00"), QStringLiteral("001/"));
    {
        // The inner block ends this object's life, so the one made after it can know of the first
        // reminder through the database alone.
        Hatirlatici h;
        h.yukle(db, QStringLiteral("001"), g);
        EXPECT_EQ(h.tik(db, an(QStringLiteral("20.03.2026 14:28"))), QVector<qlonglong>{a});
        // Deleted after the load: it does not come.
        EXPECT_EQ(ajandaSil(db, b, ajandaOku(db, b)->surum), std::nullopt);
        // 14:58 is the lead of the 15:00 entry, which was still in the table at load time. The
        // pass may not rely on the loaded state alone.
        EXPECT_TRUE(h.tik(db, an(QStringLiteral("20.03.2026 14:58"))).isEmpty());
    }
    // A restart (or a log-off and login) does not bring back what has reminded.
    Hatirlatici yeni;
    yeni.yukle(db, QStringLiteral("001"), g);
    // One entry has reminded and the other is deleted, so the load leaves no slot filled.
    EXPECT_TRUE(yeni.yuvalar().isEmpty());
    EXPECT_TRUE(yeni.tik(db, an(QStringLiteral("20.03.2026 14:40"))).isEmpty());
    // Another user's reminder of the same entry is the other user's.
    AjandaGirdisi ortak = *ajandaOku(db, a);
    ortak.kullanicilar = QStringLiteral("001/007/");
    ASSERT_EQ(ajandaKaydet(db, ortak), std::nullopt);
    Hatirlatici ayse;
    ayse.yukle(db, QStringLiteral("007"), g);
    // The lead passed at 14:28, but nothing is recorded for 007 yet, so the entry still comes.
    EXPECT_EQ(ayse.tik(db, an(QStringLiteral("20.03.2026 14:40"))), QVector<qlonglong>{a});
    // A moved start time reminds again, at its own lead.
    AjandaGirdisi tasinan = *ajandaOku(db, a);
    tasinan.saat = QStringLiteral("16:00");
    ASSERT_EQ(ajandaKaydet(db, tasinan), std::nullopt);
    yeni.yukle(db, QStringLiteral("001"), g);
    EXPECT_TRUE(yeni.tik(db, an(QStringLiteral("20.03.2026 15:57"))).isEmpty());
    EXPECT_EQ(yeni.tik(db, an(QStringLiteral("20.03.2026 15:58"))), QVector<qlonglong>{a});
    // The three rows are 001 at 14:30, 007 at 14:30 and 001 at 16:00. A reminder therefore belongs
    // to user and start time together, and moving the entry does not remove the earlier ones.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM Ajanda_Hatirlatma WHERE Ajanda_ID = ?"), {a})
            .toInt(),
        3);
}

TEST_P(Hatirlatmalar, YuklemeOnBesGecistenVeGunDegisinceYenilenir) {
    const QDate g(2026, 3, 20);
    Hatirlatici h;
    EXPECT_TRUE(h.tik(db, an(QStringLiteral("20.03.2026 09:00"))).isEmpty());  // nothing loaded
    h.yukle(db, QStringLiteral("001"), g);
    // Saved by another program after the load.
    const qlonglong a =
        girdi(g, g, QStringLiteral("08:00"), QStringLiteral("08:00"), QStringLiteral("001/"));
    // The interval is counted in passes, not minutes: the clock stands at 09:00 throughout the
    // loop. Until the count is full the new entry stays unseen, although its lead is long past.
    for (int i = 1; i < Hatirlatici::YuklemeAraligi; ++i) {
        EXPECT_TRUE(h.tik(db, an(QStringLiteral("20.03.2026 09:00"))).isEmpty()) << i;
        EXPECT_EQ(h.sayac(), i);
    }
    // This pass fills the interval, so it loads again, finds the entry and sets the counter back
    // to zero.
    EXPECT_EQ(h.tik(db, an(QStringLiteral("20.03.2026 09:15"))), QVector<qlonglong>{a});
    EXPECT_EQ(h.sayac(), 0);
    const qlonglong b = girdi(g.addDays(1), g.addDays(1), QStringLiteral("08:00"),
                              QStringLiteral("08:00"), QStringLiteral("001/"));
    // The counter has just restarted, so the interval cannot be what brings this entry in. The
    // change of date makes the pass load the new day, and 07:58 is the lead of 08:00.
    EXPECT_EQ(h.tik(db, an(QStringLiteral("21.03.2026 07:58"))), QVector<qlonglong>{b});
}

ONM_MOTORLAR(Hatirlatmalar);

}  // namespace
}  // namespace onm
