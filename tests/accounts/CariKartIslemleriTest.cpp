/*
 * Drives the account card's save, load, delete, search and record move against a real database and
 * reads the outcome back. A form built by kart is saved through kaydet or cariKartKaydet, and the
 * stored rows come back either by plain SQL or as text dumps from acilislar and hareketler.
 * Loading fills DUZENLE, CKD and surum in the form, and later saves, deletes and moves lean on
 * them, so those tests load first. The session, the posting buffer and the recorded messages are
 * shared state, so tests that compare the exact message list start from a cleared one or a fresh
 * test.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include "accounts/CariOrtami.h"
#include "agenda/NotIslemleri.h"
#include "core/KayitTamponu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "instalments/TaksitIslemleri.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::CariTesti;

// Joins the dumped rows into one std::string, so a failed comparison prints as readable lines. Row
// order counts in the comparison as well as content.
std::string satirlar(const QStringList& s) {
    return s.join(QLatin1Char('\n')).toStdString();
}

// What a new card with these balance boxes posts. The K series starts at 0, so the YTL number
// drawn first is K0 whether or not a YTL posting uses it.
struct AcilisOrnegi {
    const char* ad;
    // Indexed by currency: 0 is YTL, 1 is USD, 2 is EURO. The text is as typed in the window, with
    // a dot for thousands and a comma for decimals, so "1.000,00" is one thousand.
    std::array<const char*, 3> borc;
    std::array<const char*, 3> alacak;
    // Fields run from the Sil flag and date through the debit side and the credit side (each
    // account/group/card) to the K number, the currency and the YTL, USD and EURO amounts. The
    // last three are rate, discount and due date, with "-" for a value that is not stored.
    QStringList beklenen;
    // The K counter after the save. Currencies other than YTL draw a number only when they post:
    // USD alone leaves K0 unused, posts as K1 and ends at 2.
    int sayac;
};

// A currency posts the difference of its two boxes, and the larger side decides the direction.
// With 100 debit and 250 credit, 150 is posted with the card on the credit side and 500/01/001 on
// the debit side. A zero difference posts nothing for a new card.
TEST_P(CariTesti, YeniKartinAcilisBakiyeleri) {
    const AcilisOrnegi ornekler[] = {
        {"bakiyesiz", {"", "", ""}, {"", "", ""}, {}, 1},
        {"YTL borç",
         {"100", "", ""},
         {"", "", ""},
         {"0|2024-01-01|120/01/0001|500/01/001|0|K0|YTL|100|0|0|-|-|-"},
         1},
        {"YTL alacak borçtan büyük",
         {"100", "", ""},
         {"250", "", ""},
         {"0|2024-01-01|500/01/001|120/01/0001|0|K0|YTL|150|0|0|-|-|-"},
         1},
        {"yalnız USD",
         {"", "50", ""},
         {"", "", ""},
         {"0|2024-01-01|120/01/0001|500/01/001|0|K1|USD|0|50|0|-|-|-"},
         2},
        {"üç para, kuruş yuvarlanır",
         {"1.000,00", "", "1234,567"},
         {"", "75,5", ""},
         {"0|2024-01-01|120/01/0001|500/01/001|0|K0|YTL|1000|0|0|-|-|-",
          "0|2024-01-01|500/01/001|120/01/0001|0|K1|USD|0|75.5|0|-|-|-",
          "0|2024-01-01|120/01/0001|500/01/001|0|K2|EURO|0|0|1234.57|-|-|-"},
         3},
    };
    for (const AcilisOrnegi& o : ornekler) {
        SCOPED_TRACE(o.ad);
        // Each example needs the same starting point. Card 000 is the retail card and stays; with
        // the others gone the next card is 0001 again.
        yurut(QStringLiteral("DELETE FROM Hesaplar WHERE MID1 <> '000'"));
        yurut(QStringLiteral("DELETE FROM Cari_H"));
        yurut(QStringLiteral("DELETE FROM Kayit"));
        // Without this reset the K numbers would run on from the previous example and no longer
        // match the expected rows.
        yurut(QStringLiteral("UPDATE Evr SET Evr_No = 0 WHERE On_Taki = 'K'"));
        CariKartFormu f = kart(QStringLiteral("Deneme"));
        for (int p = 0; p < 3; ++p) {
            f.borc[p] = QString::fromUtf8(o.borc[p]);
            f.alacak[p] = QString::fromUtf8(o.alacak[p]);
        }
        const QString mid1 = kaydet(f);
        EXPECT_EQ(mid1, QStringLiteral("0001"));
        EXPECT_EQ(satirlar(acilislar(mid1)), satirlar(o.beklenen));
        EXPECT_EQ(sayac(), o.sayac);
        // The save writes the balance boxes back into the form, so boxes entered blank come back
        // with text in them.
        for (int p = 0; p < 3; ++p) {
            EXPECT_FALSE(f.borc[p].isEmpty());
            EXPECT_FALSE(f.alacak[p].isEmpty());
        }
        // Saving a new card does not turn the form into an edit of that card: DUZENLE stays empty.
        EXPECT_TRUE(f.DUZENLE.isEmpty());
    }
}

TEST_P(CariTesti, YeniKartKodunuVeNumarasiniSiradanAlir) {
    // The row is marked deleted but still counts for numbering: 41 + 1 gives 42, written as the
    // four-digit id 0042.
    yurut(
        QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, Sil) VALUES (41, "
                       "'0041', 'ESKI', 'Eski', 1)"));
    CariKartFormu f = kart(QStringLiteral("Yeni"));
    EXPECT_EQ(kaydet(f), QStringLiteral("0042"));
    // A blank code box takes the card number as its code.
    EXPECT_EQ(f.MID2, QStringLiteral("0042"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Sira_No FROM Hesaplar WHERE MID1 = '0042'")).toInt(),
              42);

    // A deleted card's number is never handed out again.
    ASSERT_EQ(cariKartSil(QStringLiteral("0042"), cariKartSurumu(db, QStringLiteral("0042"))),
              CariSilmeDurumu::Silindi);
    // A code typed by the user is kept, while the id is still drawn from the sequence.
    CariKartFormu g = kart(QStringLiteral("Sonraki"), QStringLiteral("ABC"));
    EXPECT_EQ(kaydet(g), QStringLiteral("0043"));
    EXPECT_EQ(g.MID2, QStringLiteral("ABC"));
}

// Apostrophes become spaces and the ends are trimmed, so " O'Neil " is stored as "O Neil". Inside
// a text the replaced characters remain as spaces, which is why the address ends up with double
// blanks around A.
TEST_P(CariTesti, KartinSatiriKutulardanTemizlenerekYazilir) {
    CariKartFormu f = kart(QStringLiteral(" O'Neil "), QStringLiteral("K-1"));
    f.YETKILI = QStringLiteral("Ayşe");
    f.Adres = QStringLiteral("Bağdat Cd. 'A' Blok");
    f.Sehir = QStringLiteral("34");
    f.Not = QStringLiteral("satır1\nsatır2");
    f.KDV = true;
    // Discounts are typed with a decimal comma: "7,5" is stored as 7.5 and an empty box as 0.
    f.isk = {QStringLiteral("5"), QStringLiteral("7,5"), QString()};
    f.paraBirimi = QStringLiteral(" USD ");
    // The combo text is code, three spaces and name; only the code 02 reaches Grupkod. Ana_Hs gets
    // its 120 from the account type text in the same way.
    f.grup = QStringLiteral("02   Toptancılar");
    const QString mid1 = kaydet(f);
    // The column name not is an SQL keyword, so it has to stay quoted in the statement.
    Sorgu s(db,
            QStringLiteral("SELECT MID2, UNVAN, YETKILI, Adres, Sehir, \"not\", KDV, isk1, isk2, "
                           "isk3, Para_Birim, Ana_Hs, Grupkod, Ulke FROM Hesaplar WHERE MID1 = ?"),
            {mid1});
    s.calistir();
    ASSERT_TRUE(s.sonraki());
    EXPECT_EQ(s.deger(0).toString(), QStringLiteral("K-1"));
    EXPECT_EQ(s.deger(1).toString(), QStringLiteral("O Neil"));
    EXPECT_EQ(s.deger(2).toString(), QStringLiteral("Ayşe"));
    EXPECT_EQ(s.deger(3).toString(), QStringLiteral("Bağdat Cd.  A  Blok"));
    EXPECT_EQ(s.deger(4).toString(), QStringLiteral("34"));
    EXPECT_EQ(s.deger(5).toString(), QStringLiteral("satır1\nsatır2"));
    EXPECT_EQ(s.deger(6).toInt(), 1);
    EXPECT_DOUBLE_EQ(s.deger(7).toDouble(), 5);
    EXPECT_DOUBLE_EQ(s.deger(8).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(s.deger(9).toDouble(), 0);
    EXPECT_EQ(s.deger(10).toString(), QStringLiteral("USD"));
    EXPECT_EQ(s.deger(11).toInt(), 120);
    EXPECT_EQ(s.deger(12).toString(), QStringLiteral("02"));
    // The test sets no country, so this is the value the prepared form already carried.
    EXPECT_EQ(s.deger(13).toString(), QStringLiteral("0052"));
}

// One way to spoil an otherwise valid form, with the message the user must then see.
struct RedOrnegi {
    const char* ad;
    // Changes a single box, so a refusal can be traced to that box alone.
    std::function<void(CariKartFormu&)> degistir;
    QString mesaj;
};

// A refused save must leave no trace: no card, no posting and no drawn K number. A text of blanks
// counts as empty for the full title and the group.
TEST_P(CariTesti, EksikVeyaHataliKartYazilmaz) {
    CariKartFormu var = kart(QStringLiteral("Var"), QStringLiteral("VAR"));
    kaydet(var);
    // Saving the first card has already drawn a K number, so the comparison is with this value and
    // not with 0.
    const int sayacOnce = sayac();
    const RedOrnegi ornekler[] = {
        {"tam ünvan", [](CariKartFormu& f) { f.TAMUNVAN = QStringLiteral("  "); }, TamUnvanGerekli},
        {"tür", [](CariKartFormu& f) { f.cariTuru.clear(); }, CariTuruGerekli},
        {"grup", [](CariKartFormu& f) { f.grup = QStringLiteral(" "); }, CariGrubuGerekli},
        {"para", [](CariKartFormu& f) { f.paraBirimi.clear(); }, ParaBirimiGerekli},
        {"kod", [](CariKartFormu& f) { f.MID2 = QStringLiteral("VAR"); }, KodaAitKayitVar},
        {"bakiye", [](CariKartFormu& f) { f.borc[1] = QStringLiteral("elli"); },
         SayisalDegerGiriniz},
        {"iskonto", [](CariKartFormu& f) { f.isk[2] = QStringLiteral("%5"); }, SayisalDegerGiriniz},
    };
    for (const RedOrnegi& o : ornekler) {
        SCOPED_TRACE(o.ad);
        mesajlar.mesajlar.clear();
        CariKartFormu f = kart(QStringLiteral("Yeni"), QStringLiteral("YENI"));
        // Gives the form a balance to post, so a check that came too late would show up as a row
        // in Kayit.
        f.borc[0] = QStringLiteral("10");
        o.degistir(f);
        EXPECT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Reddedildi);
        // Comparing the whole list also proves that one refusal shows one message and not several.
        EXPECT_EQ(mesajlar.mesajlar, QStringList{o.mesaj});
        // The two rows are the retail card 000 and the card saved at the start.
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar")).toInt(), 2);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Kayit")).toInt(), 0);
        EXPECT_EQ(sayac(), sayacOnce);
    }
}

// The card row, its postings and the K counter belong to one transaction. The failure comes at the
// posting, after a number was due to be drawn, and the counter still reads 0 afterwards.
TEST_P(CariTesti, KaydetmeHatasindaKartVeAcilislarBirlikteGeriAlinir) {
    oturum().Panel_Donem = QStringLiteral("iki bin");  // no date: the first posting fails
    CariKartFormu f = kart(QStringLiteral("Yarım"));
    f.borc[0] = QStringLiteral("10");
    EXPECT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Hata);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    // Only the retail card 000 remains.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Kayit")).toInt(), 0);
    EXPECT_EQ(sayac(), 0);
    // The form must not keep a code from the failed save; left blank, it gets a fresh one on the
    // next try.
    EXPECT_TRUE(f.MID2.isEmpty());
}

// Editing a loaded card rewrites its opening postings in place: they keep K0, K1 and K2 and the
// counter stays at 3. A currency whose balance drops to nothing keeps its row with a zero amount.
TEST_P(CariTesti, YuklenenKartKaydedilinceAcilislarYerindeYenidenYazilir) {
    CariKartFormu f = kart(QStringLiteral("Üç Para"), QStringLiteral("UCP"));
    f.borc = {QStringLiteral("100"), QStringLiteral("50"), QString()};
    f.alacak = {QString(), QString(), QStringLiteral("20")};
    const QString mid1 = kaydet(f);

    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("UCP"), y), CariYuklemeDurumu::Yuklendi);
    EXPECT_EQ(y.DUZENLE, mid1);
    // The loaded net balance appears on its own side in the currency's format, and the opposite
    // box shows "0".
    EXPECT_EQ(y.borc[0], QStringLiteral("100,00"));
    EXPECT_EQ(y.alacak[0], QStringLiteral("0"));
    EXPECT_EQ(y.borc[2], QStringLiteral("0"));
    EXPECT_EQ(y.alacak[2], QStringLiteral("20,00"));
    for (int p = 0; p < 3; ++p) {
        // CKD[p] is filled when currency p already has an opening posting.
        EXPECT_FALSE(y.CKD[p].isEmpty()) << p;
    }

    // A posting made before, elsewhere, leaves its rate, discount and due date behind; the
    // rewrite stores the writer's 0 for a missing discount rate.
    KayitTamponu& t = kayitTamponu();
    t.Doviz_Kuru = 31.5;
    t.iskonto_Oran = 10;
    t.Vade = QStringLiteral("01.02.2024");
    // Three cases in one save: YTL is cleared and becomes 0, USD has 50 debit against 80 credit
    // and turns into 30 on the credit side, and EURO keeps its 20.
    y.borc[0].clear();
    y.alacak[1] = QStringLiteral("80");
    y.alacak[2] = QStringLiteral("20,00");
    y.UNVAN = QStringLiteral("Üç Para Yeni");
    ASSERT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Kaydedildi);
    EXPECT_EQ(satirlar(acilislar(mid1)),
              satirlar({"0|2024-01-01|120/01/0001|500/01/001|0|K0|YTL|0|0|0|-|0|-",
                        "0|2024-01-01|500/01/001|120/01/0001|0|K1|USD|0|30|0|-|0|-",
                        "0|2024-01-01|500/01/001|120/01/0001|0|K2|EURO|0|0|20|-|0|-"}));
    EXPECT_EQ(y.borc[0], QStringLiteral("0"));
    EXPECT_EQ(sayac(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = ?"), {mid1}).toString(),
              QStringLiteral("Üç Para Yeni"));
}

// A card created without balances has no opening rows, but its creation used up K0. The first save
// after loading writes a zero row for each of the three currencies as K1 to K3, and the second
// save rewrites those rows instead of adding three more.
TEST_P(CariTesti, AcilissizYuklenenKartSifirAcilislarAlirVeIkinciKayittaCogaltmaz) {
    CariKartFormu f = kart(QStringLiteral("Boş"), QStringLiteral("BOS"));
    const QString mid1 = kaydet(f);
    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("BOS"), y), CariYuklemeDurumu::Yuklendi);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(y.borc[p], QStringLiteral("0"));
        EXPECT_TRUE(y.CKD[p].isEmpty());
    }
    ASSERT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Kaydedildi);
    ASSERT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Kaydedildi);
    EXPECT_EQ(satirlar(acilislar(mid1)),
              satirlar({"0|2024-01-01|120/01/0001|500/01/001|0|K1|YTL|0|0|0|-|0|-",
                        "0|2024-01-01|120/01/0001|500/01/001|0|K2|USD|0|0|0|-|0|-",
                        "0|2024-01-01|120/01/0001|500/01/001|0|K3|EURO|0|0|0|-|0|-"}));
}

// The uniqueness check leaves out the card being saved, otherwise no loaded card could be saved
// under its own code. Taking another card's code is refused.
TEST_P(CariTesti, KodHerKayittaTekil) {
    CariKartFormu a = kart(QStringLiteral("A"), QStringLiteral("A1"));
    CariKartFormu b = kart(QStringLiteral("B"), QStringLiteral("B1"));
    kaydet(a);
    kaydet(b);
    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("B1"), y), CariYuklemeDurumu::Yuklendi);
    ASSERT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Kaydedildi);  // its own code
    y.MID2 = QStringLiteral("A1");
    EXPECT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Reddedildi);
    EXPECT_EQ(mesajlar.mesajlar.last(), KodaAitKayitVar);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE MID2 = 'A1'")).toInt(), 1);
    EXPECT_TRUE(cariKodKullaniliyor(QStringLiteral("A1")));
    // The second argument names a card to ignore. A1 belongs to 0001, so with that card left out
    // the code counts as free.
    EXPECT_FALSE(cariKodKullaniliyor(QStringLiteral("A1"), QStringLiteral("0001")));
}

TEST_P(CariTesti, YuklemeKartinKutulariniDoldurur) {
    // The group needs a row in Gruplar so that the load can show the name next to the code, as in
    // "07   Bayiler".
    yurut(
        QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('07', "
                       "'Bayiler', 320, 0)"));
    yurut(
        QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, TAMUNVAN, Ana_Hs, "
                       "Grupkod, isk1, isk2, isk3, KDV, Ulke, Sehir, Para_Birim, Sil) VALUES (5, "
                       "'0005', 'TED', 'Tedarik', 'Tedarik AŞ', 320, '07', NULL, 7, 2.5, NULL, "
                       "'0052', '06', 'EURO', 0)"));
    CariKartFormu f;
    // Stands for a key left in the window by an earlier card. This card has no opening postings,
    // so the load must clear it.
    f.CKD[1] = QStringLiteral("99");
    ASSERT_EQ(cariKartYukle(QStringLiteral(" TED "), f), CariYuklemeDurumu::Yuklendi);
    EXPECT_EQ(f.DUZENLE, QStringLiteral("0005"));
    EXPECT_EQ(f.cariTuru, QStringLiteral("320   Satıcılar"));
    EXPECT_EQ(f.grup, QStringLiteral("07   Bayiler"));
    EXPECT_EQ(f.isk, (std::array<QString, 3>{"0", "7", "2,5"}));
    EXPECT_FALSE(f.KDV);
    EXPECT_EQ(f.paraBirimi, QStringLiteral("EURO"));
    EXPECT_EQ(f.Sehir, QStringLiteral("06"));
    EXPECT_TRUE(f.CKD[1].isEmpty());
    EXPECT_EQ(kartIlAdi(f.Sehir), QStringLiteral("Ankara"));
    EXPECT_EQ(kartUlkeAdi(f.Ulke), TurkiyeUlkeAdi);
}

// The two unsuccessful results treat the form differently. The retail code leaves what is loaded
// untouched, while an unknown code empties the boxes, so the previous card's id cannot linger
// behind a code that was not found.
TEST_P(CariTesti, BulunmayanKodKartiBosaltirPerakendeyiYuklemez) {
    CariKartFormu f = kart(QStringLiteral("Dolu"), QStringLiteral("DOLU"));
    f.borc[0] = QStringLiteral("5");
    kaydet(f);
    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("DOLU"), y), CariYuklemeDurumu::Yuklendi);

    // Works on a copy, so that the second half still starts from the loaded card.
    CariKartFormu p = y;
    EXPECT_EQ(cariKartYukle(PerakendeKartKodu, p), CariYuklemeDurumu::Perakende);
    EXPECT_EQ(p.DUZENLE, y.DUZENLE);
    EXPECT_EQ(p.UNVAN, y.UNVAN);

    ASSERT_EQ(cariKartYukle(QStringLiteral("YOK"), y), CariYuklemeDurumu::Bulunamadi);
    EXPECT_TRUE(y.DUZENLE.isEmpty());
    EXPECT_TRUE(y.UNVAN.isEmpty());
    EXPECT_TRUE(y.borc[0].isEmpty());
    EXPECT_TRUE(y.CKD[0].isEmpty());
    EXPECT_EQ(y.cariTuru, QStringLiteral("120   Alıcılar"));  // the combos stay
}

// A live invoice posting blocks deletion. The refusal must come before anything is voided: the
// card and its opening posting both keep Sil 0.
TEST_P(CariTesti, CanliBelgeKaydiOlanKartSilinmez) {
    CariKartFormu f = kart(QStringLiteral("Borçlu"), QStringLiteral("BRC"));
    f.borc[0] = QStringLiteral("100");
    const QString mid1 = kaydet(f);
    faturaKaydi(mid1);
    EXPECT_EQ(cariKartSil(mid1, cariKartSurumu(db, mid1)), CariSilmeDurumu::KayitlarVar);
    EXPECT_EQ(mesajlar.mesajlar.last(), CariKayitlarVar);
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Hesaplar WHERE MID1 = ?"), {mid1}).toInt(), 0);
    EXPECT_EQ(satirlar(hareketler(mid1)),
              satirlar({"0|120/01/0001|500/01/001|0", "0|120/01/0001|600/01/S1|1"}));
}

// Deleting only sets flags: the card and its three opening postings get Sil 1 and their rows stay
// in place. Opening postings do not count as a reason to keep the card.
TEST_P(CariTesti, SilmeAcilislariBosaltirIptalBelgeEngellemez) {
    CariKartFormu f = kart(QStringLiteral("Silinecek"), QStringLiteral("SIL"));
    f.borc = {QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("2")};
    const QString mid1 = kaydet(f);
    faturaKaydi(mid1, QStringLiteral("01"), 1);  // a voided invoice does not hold the card
    ASSERT_EQ(cariKartSil(mid1, cariKartSurumu(db, mid1)), CariSilmeDurumu::Silindi);
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Hesaplar WHERE MID1 = ?"), {mid1}).toInt(), 1);
    EXPECT_EQ(satirlar(hareketler(mid1)),
              satirlar({"1|120/01/0001|500/01/001|0", "1|120/01/0001|500/01/001|0",
                        "1|120/01/0001|500/01/001|0", "1|120/01/0001|600/01/S1|1"}));
    // The row still exists with its code, but a load no longer finds a deleted card.
    CariKartFormu y;
    EXPECT_EQ(cariKartYukle(QStringLiteral("SIL"), y), CariYuklemeDurumu::Bulunamadi);
}

// The delete receives only the id and the version, so what the window shows in its group combo has
// no influence on the answer.
TEST_P(CariTesti, SilmeKartinKayitliGrubunaBakar) {
    CariKartFormu f = kart(QStringLiteral("Grup"), QStringLiteral("GRP"));
    const QString mid1 = kaydet(f);
    faturaKaydi(mid1);
    // The window's group combo may show another group; the card's own is what counts.
    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("GRP"), y), CariYuklemeDurumu::Yuklendi);
    y.grup = QStringLiteral("09   Başka");
    EXPECT_EQ(cariKartSil(y.DUZENLE, y.surum), CariSilmeDurumu::KayitlarVar);
    // Moved to another account and group without its postings, it still has them.
    y.grup = QStringLiteral("02   Yeni Grup");
    y.cariTuru = QStringLiteral("320   Satıcılar");
    // The save moves the card to 320/02, while the invoice stays under 120/01. Looking only under
    // the card's current account and group would miss it and let the card be deleted.
    ASSERT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Kaydedildi);
    EXPECT_EQ(cariKartSil(mid1, cariKartSurumu(db, mid1)), CariSilmeDurumu::KayitlarVar);
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Hesaplar WHERE MID1 = ?"), {mid1}).toInt(), 0);
}

// Changing the account or group happens in two steps. The save changes the card and its opening
// postings and reports through oncekiKayitlarVar that older records remain; oncekiKayitlariTasi
// then brings those over.
TEST_P(CariTesti, GrupDegisinceOncekiKayitlarTasinabilir) {
    CariKartFormu f = kart(QStringLiteral("Taşınan"), QStringLiteral("TAS"));
    f.alacak[0] = QStringLiteral("40");
    const QString mid1 = kaydet(f);
    faturaKaydi(mid1);
    // A voided invoice is added too, because the move has to take voided rows along with live
    // ones.
    faturaKaydi(mid1, QStringLiteral("01"), 1);
    // A posting with the card on the credit side, so that the move is tested on both sides of a
    // row.
    yurut(QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                         "Evrak_Kodu, Evrak_No, islem_Kod, User_Code, Sil) VALUES (?, 100, '01', "
                         "'001', 120, '01', ?, 9, 'T1', 19, '001', 0)"),
          {QDate(2024, 4, 1), mid1});

    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("TAS"), y), CariYuklemeDurumu::Yuklendi);
    // This save also writes zero opening rows for USD and EURO, which the card did not have. They
    // are the last two rows in the dump after the move.
    ASSERT_EQ(cariKartKaydet(y).oncekiKayitlarVar, false);  // same group
    y.grup = QStringLiteral("02   Yeni Grup");
    y.cariTuru = QStringLiteral("320   Satıcılar");
    const CariKayitSonucu sonuc = cariKartKaydet(y);
    ASSERT_EQ(sonuc.durum, CariKayitDurumu::Kaydedildi);
    EXPECT_TRUE(sonuc.oncekiKayitlarVar);
    // The opening posting was rewritten by the save itself.
    EXPECT_EQ(hareketler(mid1).first(), QStringLiteral("0|500/01/001|320/02/0001|0"));

    ASSERT_TRUE(oncekiKayitlariTasi(mid1, 320, QStringLiteral("02"), y.surum));
    // Only the card's side of each row changes to 320/02; the other account, the Sil flag and the
    // document code remain as they were.
    EXPECT_EQ(satirlar(hareketler(mid1)),
              satirlar({"0|500/01/001|320/02/0001|0", "0|320/02/0001|600/01/S1|1",
                        "1|320/02/0001|600/01/S1|1", "0|100/01/001|320/02/0001|9",
                        "0|320/02/0001|500/01/001|0", "0|320/02/0001|500/01/001|0"}));
    // The move is the window's own: its next save goes through.
    mesajlar.mesajlar.clear();
    const CariKayitSonucu sonra = cariKartKaydet(y);
    EXPECT_EQ(sonra.durum, CariKayitDurumu::Kaydedildi)
        << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_FALSE(sonra.oncekiKayitlarVar);
    // The call returns KayitlarVar even with the version held by the form, so that version is
    // still current after the move and the save that followed it.
    EXPECT_EQ(cariKartSil(mid1, y.surum), CariSilmeDurumu::KayitlarVar) << "not refused as stale";
}

// The move takes everything stored under the card's former group and id: its plans' rows (the
// main account with them, a row a later save voided too, as its postings) and its notes;
// another card's stay. A card with nothing but a note under its former group is asked as well.
TEST_P(CariTesti, GrupDegisinceTaksitVeNotlarTasinir) {
    // Stores a note under 120/01 for the given card. The trailing underscore is needed because not
    // is a reserved word in C++.
    const auto not_ = [&](const QString& hesap, const QString& ad) {
        CariNot n{0,
                  QDate(2024, 4, 1),
                  QStringLiteral("Not"),
                  {120, QStringLiteral("01"), hesap, ad},
                  {}};
        ASSERT_EQ(notKaydet(db, n), std::nullopt);
    };
    // A plan of one instalment of 10,00 on the sales invoice S1, as the plan window saves it.
    const auto plan = [&](const QString& hesap, const QString& ad) {
        TaksitPlaniFisi fis;
        fis.ahs = QStringLiteral("120");
        fis.grp = QStringLiteral("01");
        fis.hsp = hesap;
        fis.hspAd = ad;
        fis.trh = QStringLiteral("01.05.2024");
        fis.ftr = fis.ftrNo = QStringLiteral("S1");
        fis.evrakKodu = EvrakKodu::Satis_Faturasi;
        fis.gnTplm = QStringLiteral("10,00");
        fis.bas = QDate(2024, 5, 1);
        fis.satirlar = {{{}, "1", "01.05.2024", {}, "10,00", "YTL"}};
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a lambda that returns the plan.
        EXPECT_EQ(planKaydet(db, fis), std::nullopt);
        return fis;
    };

    CariKartFormu yalniz = kart(QStringLiteral("Yalnız Notlu"), QStringLiteral("YNT"));
    const QString yalnizNo = kaydet(yalniz);
    not_(yalnizNo, QStringLiteral("Yalnız Notlu"));
    CariKartFormu yn;
    ASSERT_EQ(cariKartYukle(QStringLiteral("YNT"), yn), CariYuklemeDurumu::Yuklendi);
    // Only the group changes here, and the card has no postings at all, so the note alone must
    // trigger the question.
    yn.grup = QStringLiteral("02   Yeni Grup");
    const CariKayitSonucu sonuc = cariKartKaydet(yn);
    ASSERT_EQ(sonuc.durum, CariKayitDurumu::Kaydedildi);
    EXPECT_TRUE(sonuc.oncekiKayitlarVar) << "a note under the former group";

    CariKartFormu f = kart(QStringLiteral("Notlu"), QStringLiteral("NOT"));
    const QString mid1 = kaydet(f);
    CariKartFormu b = kart(QStringLiteral("Başka"), QStringLiteral("BSK"));
    const QString baska = kaydet(b);
    not_(mid1, QStringLiteral("Notlu"));
    not_(baska, QStringLiteral("Başka"));
    // Loaded and saved again, as the plan window does: its first row voided, a new one written.
    TaksitPlaniFisi yeniden = plan(mid1, QStringLiteral("Notlu"));
    planYukle(db, yeniden);
    // The load has to bring back the single live row; saving it again then leaves one voided and
    // one live row for this card.
    ASSERT_EQ(yeniden.satirlar.size(), 1);
    EXPECT_EQ(planKaydet(db, yeniden), std::nullopt);
    plan(baska, QStringLiteral("Başka"));

    CariKartFormu y;
    ASSERT_EQ(cariKartYukle(QStringLiteral("NOT"), y), CariYuklemeDurumu::Yuklendi);
    y.grup = QStringLiteral("02   Yeni Grup");
    y.cariTuru = QStringLiteral("320   Satıcılar");
    ASSERT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Kaydedildi);
    ASSERT_TRUE(oncekiKayitlariTasi(mid1, 320, QStringLiteral("02"), y.surum));
    // Turns the first four columns of a query into "a/b/c/d" lines, one per row. The statements
    // passed in must select at least four columns.
    const auto tablo = [&](const char* sql) {
        QStringList l;
        Sorgu s(db, QString::fromLatin1(sql));
        s.calistir();
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < 4; ++i) {
                r << s.deger(i).toString();
            }
            l << r.join(QLatin1Char('/'));
        }
        return l;
    };
    // The voided row and its replacement both move to 320/02. The other card's plan stays at
    // 120/01, although it was saved from the same account and group.
    EXPECT_EQ(tablo("SELECT MID1, Ana_Hs, Grup_Kodu, Sil FROM Taksit_H ORDER BY ID"),
              (QStringList{mid1 + "/320/02/1", mid1 + "/320/02/0", baska + "/120/01/0"}));
    // The first card's note is still under 01: its save only reported older records, and the move
    // was not called for it.
    EXPECT_EQ(tablo("SELECT MID, Grup_Kodu, Not_, Sil FROM Notlar ORDER BY Kayit_No"),
              (QStringList{yalnizNo + "/01/Not/0", mid1 + "/02/Not/0", baska + "/01/Not/0"}));
    // With everything moved, the next save has nothing left to report.
    EXPECT_FALSE(cariKartKaydet(y).oncekiKayitlarVar);
}

TEST_P(CariTesti, SaltOkurKartYazamaz) {
    CariKartFormu var = kart(QStringLiteral("Var"), QStringLiteral("VAR"));
    const QString mid1 = kaydet(var);
    // The card has to be saved before this switch, since saves are refused from here on.
    kullaniciOl(1, 0);
    CariKartFormu f = kart(QStringLiteral("Okur"));
    EXPECT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Reddedildi);
    EXPECT_EQ(mesajlar.mesajlar.last(), YeniCariKartYetkisiYok);
    CariKartFormu y;
    // Loading still works for this user; only the save and the delete are turned down.
    ASSERT_EQ(cariKartYukle(QStringLiteral("VAR"), y), CariYuklemeDurumu::Yuklendi);
    y.UNVAN = QStringLiteral("Değişti");
    EXPECT_EQ(cariKartKaydet(y).durum, CariKayitDurumu::Reddedildi);
    EXPECT_EQ(cariKartSil(mid1, cariKartSurumu(db, mid1)), CariSilmeDurumu::Hata);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE Sil = 0")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = ?"), {mid1}).toString(),
              QStringLiteral("Var"));
}

// kodlar lists the expected card codes in the order the list returns them; an empty list means no
// hit.
struct AramaOrnegi {
    const char* arama;
    QStringList kodlar;
};

// Case is folded the Turkish way, with i/İ and ı/I as separate pairs. "ılgaz" therefore finds
// "Ilgaz" while "ilgaz" does not. The percent sign and underscore are searched as plain
// characters: "_" finds nothing, where a LIKE wildcard would match every card.
TEST_P(CariTesti, ListeTurkceHarflerleBuyukKucukAyirmadanArar) {
    const char* unvanlar[] = {"IŞIK Ltd", "İĞDIR Ticaret", "şahin gıda",
                              "Ilgaz",    "%50 İndirim",   "O'Neil"};
    int i = 1;
    for (const char* u : unvanlar) {
        CariKartFormu f = kart(QString::fromUtf8(u), QStringLiteral("C%1").arg(i++));
        kaydet(f);
    }
    // "o'n" and "o n" both find O'Neil because the title was stored with a space for the
    // apostrophe. "c1" shows that the code is searched as well, and a blank search lists
    // everything, including the retail card 000.
    const AramaOrnegi ornekler[] = {
        {"ışık", {"C1"}},  {"IŞIK", {"C1"}},
        {"iğdır", {"C2"}}, {"İĞD", {"C2"}},
        {"ŞAHİN", {"C3"}}, {"Gıda", {"C3"}},
        {"ılgaz", {"C4"}}, {"ilgaz", {}},
        {"%5", {"C5"}},    {"_", {}},
        {"o'n", {"C6"}},   {"o n", {"C6"}},
        {"c1", {"C1"}},    {"  ", {"000", "C1", "C2", "C3", "C4", "C5", "C6"}},
    };
    for (const AramaOrnegi& o : ornekler) {
        QStringList kodlar;
        for (const CariKartSatiri& s : cariKartListesi(QString::fromUtf8(o.arama))) {
            kodlar << s.MID2;
        }
        EXPECT_EQ(kodlar, o.kodlar) << o.arama;
    }
    const QList<CariKartSatiri> ilk = cariKartListesi(QStringLiteral("C1"));
    ASSERT_EQ(ilk.size(), 1);
    EXPECT_EQ(ilk[0].MID1, QStringLiteral("0001"));
    EXPECT_EQ(ilk[0].anaHs, 120);
    EXPECT_EQ(ilk[0].grup, QStringLiteral("01"));
}

struct TutarOrnegi {
    const char* girilen;
    int para;
    // No value means the text is not a number; an empty string is a valid answer and means the box
    // is shown blank.
    std::optional<QString> beklenen;
};

// The number of decimals comes from the settings row for each currency. With none, "1234,5" rounds
// to "1.235" and a zero becomes an empty box; with three, "2,5" becomes "2,500". YTL is left alone
// here and shows two.
TEST_P(CariTesti, TutarKutusuParaninMaskesiyleGosterilir) {
    yurut(QStringLiteral("UPDATE PARATANIM SET DVZ1TUTARKURUS = 0, DVZ2TUTARKURUS = 3"));
    const TutarOrnegi ornekler[] = {
        {"1234,5", 0, QStringLiteral("1.234,50")},
        {"5", 0, QStringLiteral("5,00")},
        {"", 0, QString()},
        {"abc", 0, std::nullopt},
        {"1234,5", 1, QStringLiteral("1.235")},
        {"0", 1, QString()},
        {"2,5", 2, QStringLiteral("2,500")},
    };
    for (const TutarOrnegi& o : ornekler) {
        EXPECT_EQ(kartTutarMetni(QString::fromUtf8(o.girilen), o.para), o.beklenen)
            << o.girilen << " " << o.para;
    }
}

TEST_P(CariTesti, KartPencereListeleri) {
    const QStringList turler = cariTurleri();
    EXPECT_EQ(turler, (QStringList{"120   Alıcılar", "320   Satıcılar"}));
    // Groups are listed per main account, so the group stored for 153 must not show up under 120.
    EXPECT_TRUE(cariGruplari(120).isEmpty());
    EXPECT_EQ(cariGruplari(153), QStringList{"01   Genel"});
    EXPECT_EQ(kartUlkeleri(), QStringList{TurkiyeUlkeAdi});
    EXPECT_EQ(kartIlleri(TurkiyeUlkeAdi).size(), 81);
    EXPECT_EQ(kartUlkeKodu(QStringLiteral(" Türkiye ")), TurkiyeUlkeKodu);
    // An unknown name gives no value instead of a default code, so a mistyped country or province
    // can be told apart from a real one.
    EXPECT_EQ(kartUlkeKodu(QStringLiteral("Narnia")), std::nullopt);
    EXPECT_EQ(kartIlKodu(QStringLiteral("Ankara")), QStringLiteral("06"));
    EXPECT_EQ(kartIlKodu(QStringLiteral("Atlantis")), std::nullopt);
}

// Two users over one card, each on a connection of their own: the one who saves over what the
// other saved since their load is refused and writes nothing; saved again after a fresh load,
// and twice from one window, it goes through.
TEST_P(CariTesti, AnotherUsersSaveIsNeverSavedOver) {
    CariKartFormu f = kart(QStringLiteral("İki Kullanıcı"), QStringLiteral("IKI"));
    f.borc[0] = QStringLiteral("100");
    const QString mid1 = kaydet(f);
    CariKartFormu a;
    ASSERT_EQ(cariKartYukle(QStringLiteral("IKI"), a), CariYuklemeDurumu::Yuklendi);

    struct Durum {
        const char* ad;
        std::function<void(CariKartFormu&)> bDegistirir;
    };
    // One change lands in the opening postings and the other in the card row itself. The version
    // must notice both, or one kind of change could be overwritten unseen.
    const Durum durumlar[] = {
        {"the opening balance", [](CariKartFormu& b) { b.borc[0] = QStringLiteral("150"); }},
        {"a phone number", [](CariKartFormu& b) { b.Tel1 = QStringLiteral("0312 000 00 00"); }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        test::baskaKullanici([&](const QSqlDatabase&) {
            CariKartFormu b;
            ASSERT_EQ(cariKartYukle(QStringLiteral("IKI"), b), CariYuklemeDurumu::Yuklendi);
            d.bDegistirir(b);
            ASSERT_EQ(cariKartKaydet(b).durum, CariKayitDurumu::Kaydedildi);
        });
        const QStringList bninkiAcilis = acilislar(mid1);
        const QString bninkiTel =
            deger(QStringLiteral("SELECT Tel1 FROM Hesaplar WHERE MID1 = ?"), {mid1}).toString();

        mesajlar.mesajlar.clear();
        // A copy keeps the first load unchanged, so both rounds try to save from the same outdated
        // state.
        CariKartFormu eski = a;
        eski.UNVAN = QStringLiteral("Ayşe Ünvanı");
        eski.borc[0] = QStringLiteral("90");
        EXPECT_EQ(cariKartKaydet(eski).durum, CariKayitDurumu::Reddedildi);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kart});
        EXPECT_EQ(acilislar(mid1), bninkiAcilis);
        // COALESCE is needed because joining a NULL phone number would make the whole text NULL.
        // The old title together with the other user's phone shows that nothing of the refused
        // save was written.
        EXPECT_EQ(
            deger(QStringLiteral(
                      "SELECT UNVAN || '/' || COALESCE(Tel1, '') FROM Hesaplar WHERE MID1 = ?"),
                  {mid1})
                .toString(),
            QStringLiteral("İki Kullanıcı/") + bninkiTel);
    }

    ASSERT_EQ(cariKartYukle(QStringLiteral("IKI"), a), CariYuklemeDurumu::Yuklendi);
    // The fresh load shows the 150 the other user saved in the first round, in the YTL format.
    EXPECT_EQ(a.borc[0], QStringLiteral("150,00"));
    a.borc[0] = QStringLiteral("90");
    ASSERT_EQ(cariKartKaydet(a).durum, CariKayitDurumu::Kaydedildi);
    // Saved again without loading in between, so the first save must have brought the form's
    // version up to date.
    a.UNVAN = QStringLiteral("Ayşe Ünvanı");
    ASSERT_EQ(cariKartKaydet(a).durum, CariKayitDurumu::Kaydedildi) << "the window's second save";
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = ?"), {mid1}).toString(),
              QStringLiteral("Ayşe Ünvanı"));
}

// One lock order: a card's save takes the card's rows before the lock that draws card numbers.
// While another program holds the row of a card being saved, that save waits on the row alone,
// so a new card saved meanwhile goes through instead of queueing behind it.
TEST_P(CariTesti, KartKaydiSatiriniKartNumarasiKilidindenOnceAlir) {
    if (mod() != DepolamaSunucu) {
        GTEST_SKIP() << "the embedded engine holds one write lock for the whole file";
    }
    CariKartFormu f = kart(QStringLiteral("Tutulan"), QStringLiteral("TUT"));
    const QString mid1 = kaydet(f);
    CariKartFormu a;
    ASSERT_EQ(cariKartYukle(QStringLiteral("TUT"), a), CariYuklemeDurumu::Yuklendi);
    a.Tel1 = QStringLiteral("0312 111 11 11");

    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    // A separate connection plays the other program; its open transaction keeps the card's row
    // locked until the COMMIT below.
    GeciciBaglanti tutucu(adres);
    QSqlQuery q(tutucu.db());
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(
        q.prepare(QStringLiteral("SELECT Sira_No FROM Hesaplar WHERE MID1 = ? FOR UPDATE")));
    q.addBindValue(mid1);
    ASSERT_TRUE(q.exec());
    // Each job owns a copy of its form. The lambda is mutable because the save writes into the
    // form it is given.
    const auto kaydedilen = [](CariKartFormu k) -> test::AyniAndaIs {
        return [k](const QSqlDatabase&) mutable -> std::optional<QString> {
            if (cariKartKaydet(k).durum != CariKayitDurumu::Kaydedildi) {
                return QStringLiteral("refused");
            }
            return std::nullopt;
        };
    };
    const test::AyniAndaIs eski = kaydedilen(a), yeni = kaydedilen(kart(QStringLiteral("Yeni")));
    // These results are handed to the threads, so they must outlive them; both threads are joined
    // before this scope ends.
    test::AyniAndaSonucu s1, s2;
    std::atomic<int> biten1 = 0, biten2 = 0;
    std::thread t1 = test::kendiBaglantisinda(adres, eski, s1, biten1);
    // The first save has to be stuck on the row before the second starts, otherwise the new card
    // could slip through early and the test would prove nothing. The condition ends the wait if
    // that save finishes after all.
    test::sunucudaBekleyenler(adres, 1, [&] { return biten1 > 0; });
    std::thread t2 = test::kendiBaglantisinda(adres, yeni, s2, biten2);
    test::sunucudaBekleyenler(adres, 2, [&] { return biten2 > 0; });
    // From the first thread's start until the joins only EXPECT is used: an ASSERT would leave the
    // function while the threads are still joinable, and destroying such a std::thread ends the
    // program.
    EXPECT_EQ(biten2, 1) << "the new card waited behind the held card's save";
    EXPECT_EQ(biten1, 0) << "the held card's save waits for its row";
    // Must come before the joins, since the first save cannot finish while the row is locked.
    EXPECT_TRUE(q.exec(QStringLiteral("COMMIT")));
    t1.join();
    t2.join();
    // The holder only locked the row and changed nothing, so the waiting save still has a current
    // version and succeeds.
    EXPECT_EQ(s1.ret, std::nullopt);
    EXPECT_EQ(s2.ret, std::nullopt);
    EXPECT_EQ(deger(QStringLiteral("SELECT Tel1 FROM Hesaplar WHERE MID1 = ?"), {mid1}).toString(),
              QStringLiteral("0312 111 11 11"));
}

// Supplies the parameters for the TEST_P cases above. mod() tells a test which engine it is
// running on, for cases that apply to one of them only.
ONM_MOTORLAR(CariTesti);

}  // namespace
}  // namespace onm
