/*
 * Checks the functions behind the definition windows (groups, warehouses, operation kinds,
 * document types and counters, personnel, main accounts) by calling them and reading the tables
 * back. The TEST_P cases share a fixture that builds a fresh company database with template rows
 * for each test, so the expected codes and counts build on those rows. An edit or delete hands
 * over the version read with the row. Refusals arrive in two ways: as a message in the result, or
 * as a thrown VeriHatasi whose number hataNo extracts. Several cases then query the table again to
 * show that the refused call wrote nothing.
 */
#include <gtest/gtest.h>

#include "definitions/AnaHesaplar.h"
#include "definitions/EvrakBaslangic.h"
#include "definitions/EvrakTanimlari.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/KodluTanimlar.h"
#include "definitions/Personeller.h"
#include "definitions/TanimOrtami.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

using test::TanimTesti;

// The delete helpers read the row's version just before deleting, so a refusal they report comes
// from the rule under test and not from a stale version.
class TanimMotoruTesti : public TanimTesti {
  protected:
    // The empty id and code make this an insert, with the code chosen by kodluKaydet. A refusal is
    // recorded as a test failure but does not stop the caller, which then compares the returned
    // code.
    QString grupEkle(KodluTur tur, const QString& ad, const QString& hesap) {
        const TanimSonucu s = kodluKaydet(db(), tur, {{}, {}, ad, hesap});
        EXPECT_TRUE(s.tamam()) << s.mesaj.toStdString();
        return s.kod;
    }
    // The version of a row as the window's list loads it.
    QString surum(const QString& tablo, const QString& anahtar, const QString& deger) {
        return tanimSurumleri(db(), tablo, anahtar).value(deger);
    }
    // Deletes the live row of the code as its window does: the row chosen from the list.
    TanimSonucu grupSil(KodluTur tur, const QString& kod) {
        // The list holds the id in column 0 and the code in column 1. The delete needs both, plus
        // the version, which is looked up by id because that is the table's key here.
        for (const QStringList& r : kodluListe(db(), tur)) {
            if (r.value(1) == kod) {
                return kodluSil(db(), tur, kod, r[0], surum(kodluTablo(tur), "ID", r[0]));
            }
        }
        ADD_FAILURE() << "no row " << kod.toStdString();
        return {};
    }
    TanimSonucu islemiSil(const QString& kod) {
        return islemSil(db(), kod, surum("islem", "islem_Kod", kod));
    }
    TanimSonucu evragiSil(const QString& kod) {
        return evrakSil(db(), kod, surum("Evrak_Turu", "Evrak_Kodu", kod));
    }
    // Gives 0 when nothing is thrown, so comparing with a HataNo value also catches a call that
    // wrongly succeeds. Exceptions of other types pass through and fail the test.
    int hataNo(const std::function<void()>& is) {
        try {
            is();
        } catch (const VeriHatasi& h) {
            return h.numara();
        }
        return 0;
    }
};

TEST(SonrakiKod, EnBuyukArtiBirGenisligindeSifirlarla) {
    struct Durum {
        QStringList kodlar;
        int genislik, enAz;
        std::optional<QString> beklenen;
    };
    // Width 2 pads 7 + 1 to 08, while 99 + 1 = 100 no longer fits two digits and gives nullopt.
    // Entries that are not numbers are passed over: 05, AB and an empty one give 06. Width 0 means
    // neither padding nor an upper limit, and the third number is the lowest code handed out, so
    // 104 with a minimum of 100 gives 105.
    const Durum durumlar[] = {
        {{}, 2, 1, QStringLiteral("01")},
        {{"01", "07", "03"}, 2, 1, QStringLiteral("08")},
        {{"09"}, 2, 1, QStringLiteral("10")},
        {{"99"}, 2, 1, std::nullopt},
        {{"05", "AB", ""}, 2, 1, QStringLiteral("06")},
        {{"1", "55", "99"}, 0, 100, QStringLiteral("100")},
        {{"104"}, 0, 100, QStringLiteral("105")},
        {{"0001", "0011"}, 4, 1, QStringLiteral("0012")},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(sonrakiKod(d.kodlar, d.genislik, d.enAz), d.beklenen)
            << d.kodlar.join(',').toStdString();
    }
}

// Current-account and stock groups draw from one sequence: the template's 01 is followed by 02 for
// an account group and 03 for a stock group. The deleted 03 still counts, so the next group gets
// 04 whichever side it is on.
TEST_P(TanimMotoruTesti, GrupKodlariTekSiradanVeSilinenlerDahil) {
    // The template holds stock group 01.
    EXPECT_EQ(
        grupEkle(KodluTur::CariGrubu, QStringLiteral("Bayiler"), QStringLiteral("120   Alıcılar")),
        QStringLiteral("02"));
    EXPECT_EQ(grupEkle(KodluTur::StokGrubu, QStringLiteral("Hammadde"),
                       QStringLiteral("150   İlk Madde ve Malzeme")),
              QStringLiteral("03"));
    ASSERT_TRUE(grupSil(KodluTur::StokGrubu, QStringLiteral("03")).tamam());
    EXPECT_EQ(grupEkle(KodluTur::CariGrubu, QStringLiteral("Toptancılar"), QStringLiteral("320")),
              QStringLiteral("04"));

    const QList<QStringList> cari = kodluListe(db(), KodluTur::CariGrubu);
    ASSERT_EQ(cari.size(), 2);
    // Column 0 is the generated id, so the comparison starts at the code.
    EXPECT_EQ(cari[0].mid(1), QStringList({"02", "Bayiler", "120   Alıcılar"}));
    // This group was saved with the bare number 320; the list adds the account's name.
    EXPECT_EQ(cari[1][3], QStringLiteral("320   Satıcılar"));
    const QList<QStringList> stok = kodluListe(db(), KodluTur::StokGrubu);
    ASSERT_EQ(stok.size(), 1);
    EXPECT_EQ(stok[0][1], QStringLiteral("01"));
}

// The account decides which side a group belongs to. Moving it from 120 to 153 takes it out of the
// account groups and into the stock groups, while its code stays 02.
TEST_P(TanimMotoruTesti, GrupDuzenlemeKodunuKorurHesabiTasir) {
    grupEkle(KodluTur::CariGrubu, QStringLiteral("Bayiler"), QStringLiteral("120   Alıcılar"));
    const QString id = kodluListe(db(), KodluTur::CariGrubu).at(0).at(0);
    // The local name hides the fixture's surum helper, so the lookup is written out here.
    const QString surum =
        tanimSurumleri(db(), QStringLiteral("Gruplar"), QStringLiteral("ID")).value(id);
    // The kind passed is still the one the row was opened under; the new account alone causes the
    // move.
    const TanimSonucu s = kodluKaydet(db(), KodluTur::CariGrubu,
                                      {id, QStringLiteral("02"), QStringLiteral("Mallar"),
                                       QStringLiteral("153   Ticari Mallar"), surum});
    ASSERT_TRUE(s.tamam());
    EXPECT_EQ(s.kod, QStringLiteral("02"));
    EXPECT_TRUE(kodluListe(db(), KodluTur::CariGrubu).isEmpty());
    // The two are the template's group 01 and the one just moved.
    EXPECT_EQ(kodluListe(db(), KodluTur::StokGrubu).size(), 2);
    // Now a stock group: the current-account side no longer finds it to edit.
    EXPECT_EQ(hataNo([&] {
                  kodluKaydet(db(), KodluTur::CariGrubu,
                              {id, {}, QStringLiteral("X"), QStringLiteral("120")});
              }),
              HataNo::KayitYok);
    // The name is still the one from the first save, so the failed edit left the row alone.
    EXPECT_EQ(deger(QStringLiteral("SELECT Grupadi FROM Gruplar WHERE ID = ?"), {id}).toString(),
              QStringLiteral("Mallar"));
}

// An account text without a leading number is reported by exception, not by a message in the
// result.
TEST_P(TanimMotoruTesti, OkunamayanHesapHicbirSeyYazmaz) {
    EXPECT_EQ(hataNo([&] {
                  kodluKaydet(db(), KodluTur::Depo,
                              {{}, {}, QStringLiteral("Yedek"), QStringLiteral("abc")});
              }),
              HataNo::TurUyusmazligi);
    // The single row left is the template's warehouse.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Depo")).toInt(), 1);
}

TEST_P(TanimMotoruTesti, KodlarDolunca) {
    // The row at 99 is marked deleted, yet it still exhausts the two-digit range, since 99 + 1
    // would need three digits. The save answers with a message and the table keeps just the
    // template's row and this one.
    calistir(db(),
             QStringLiteral(
                 "INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('99', 'Son', 120, 1)"));
    const TanimSonucu s = kodluKaydet(db(), KodluTur::CariGrubu,
                                      {{}, {}, QStringLiteral("Fazla"), QStringLiteral("120")});
    EXPECT_EQ(s.mesaj, TanimMesaji::KodAraligiDoldu);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Gruplar")).toInt(), 2);
}

// Warehouses follow the same rule in their own table: after the template's row come 02 and, once
// 02 is deleted, 03 and not 02 again.
TEST_P(TanimMotoruTesti, DepoKoduSilinenDepoyaVerilmez) {
    EXPECT_EQ(
        grupEkle(KodluTur::Depo, QStringLiteral("Yedek"), QStringLiteral("153   Ticari Mallar")),
        QStringLiteral("02"));
    ASSERT_TRUE(grupSil(KodluTur::Depo, QStringLiteral("02")).tamam());
    EXPECT_EQ(grupEkle(KodluTur::Depo, QStringLiteral("Şube"), QStringLiteral("150")),
              QStringLiteral("03"));
    const QList<QStringList> liste = kodluListe(db(), KodluTur::Depo);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1].mid(1), QStringList({"03", "Şube", "150   İlk Madde ve Malzeme"}));
    // The save has to fill Tur itself, because the caller gives only a name and an account.
    EXPECT_EQ(deger(QStringLiteral("SELECT Tur FROM Depo WHERE Depo_Kodu = '03'")).toInt(), 0);
}

// User-defined kinds start at 100, above the system kinds such as 55, and a deleted code stays
// taken: 100 is deleted and the same definition is then saved as 101.
TEST_P(TanimMotoruTesti, IslemKodlariYuzdenBaslarSilinenTekrarVerilmez) {
    IslemTanimi t{{},
                  QStringLiteral(" Kira "),
                  QStringLiteral("770"),
                  QStringLiteral("100"),
                  QStringLiteral("Kasa/Cari"),
                  QStringLiteral("Gider"),
                  {},
                  QStringLiteral("10 - Tediye Makbuzu")};
    EXPECT_EQ(islemKaydet(db(), t).kod, QStringLiteral("100"));
    // Joining the columns checks three conversions at once: the name is trimmed, Kasa/Cari is
    // stored as KC, and only the number in front of the document type's text is kept.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT islem || '|' || Hesap_Tur || '|' || Evrak_Kodu FROM islem "
                             "WHERE islem_Kod = 100"))
            .toString(),
        QStringLiteral("Kira|KC|10"));
    ASSERT_TRUE(islemiSil(QStringLiteral("100")).tamam());
    EXPECT_EQ(islemKaydet(db(), t).kod, QStringLiteral("101"));
    // With false the list holds just the live user-defined kind 101; with true the system kinds
    // join it.
    EXPECT_EQ(islemListesi(db(), false).size(), 1);
    EXPECT_GT(islemListesi(db(), true).size(), 25);
    // The deleted kind can no longer be edited.
    t.kod = QStringLiteral("100");
    EXPECT_EQ(hataNo([&] { islemKaydet(db(), t); }), HataNo::KayitYok);
}

// The code is the whole number before the separator. A reader that took two characters would store
// 12 instead of 122.
TEST_P(TanimMotoruTesti, IslemEvrakTuruButunOkunur) {
    calistir(db(),
             QStringLiteral("INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (122, 'Özel')"));
    IslemTanimi t{{}, QStringLiteral("Özel"),      QStringLiteral("0"), QStringLiteral("0"), {}, {},
                  {}, QStringLiteral("122 - Özel")};
    islemKaydet(db(), t);
    EXPECT_EQ(deger(QStringLiteral("SELECT Evrak_Kodu FROM islem WHERE islem_Kod = 100")).toInt(),
              122);
    // The stored number comes back with the type's name beside it, which is why the type was
    // inserted first.
    const QStringList satir = islemListesi(db(), false).at(0);
    EXPECT_EQ(satir[7], QStringLiteral("122   Özel"));
    EXPECT_TRUE(satir[4].isEmpty());
}

TEST_P(TanimMotoruTesti, IslemOkunamayanHesapHicbirSeyYazmaz) {
    // Each round has one unreadable part: a word as account, an empty account, then a document
    // type without a number beside two readable accounts. An empty document type is itself
    // accepted, as the next test's save shows, so the second round fails on the account; a kind
    // without an account is given as 0.
    for (const auto& [borc, evrak] :
         {std::pair{QString("abc"), QString("1 - Satış Faturası")},
          std::pair{QString(""), QString("")}, std::pair{QString("120"), QString("x - Bozuk")}}) {
        IslemTanimi t{{}, QStringLiteral("Bozuk"), borc, QStringLiteral("100"), {}, {}, {}, evrak};
        EXPECT_EQ(hataNo([&] { islemKaydet(db(), t); }), HataNo::TurUyusmazligi);
    }
    // No row at or above 100 means the query yields an invalid value, so none of the three rounds
    // left a kind behind.
    EXPECT_FALSE(deger(QStringLiteral("SELECT 1 FROM islem WHERE islem_Kod >= 100")).isValid());
}

// Two separate rules block a delete: the kind belongs to the system, or a live posting uses it.
TEST_P(TanimMotoruTesti, SistemVeKullanilanIslemSilinmez) {
    EXPECT_EQ(islemiSil(QStringLiteral("55")).mesaj, IslemSilinemez);
    islemKaydet(
        db(),
        {{}, QStringLiteral("Kira"), QStringLiteral("0"), QStringLiteral("0"), {}, {}, {}, {}});
    kayitEkle(100, 22);
    EXPECT_EQ(islemiSil(QStringLiteral("100")).mesaj, IslemKullanimda);
    // Voiding the posting releases the kind, so the same delete now goes through.
    calistir(db(), QStringLiteral("UPDATE Kayit SET Sil = 1"));
    EXPECT_TRUE(islemiSil(QStringLiteral("100")).tamam());
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM islem WHERE islem_Kod = 55")).toInt(), 0);
}

// Document types reuse a deleted code, unlike groups and kinds: 26 is deleted and handed out again
// because no posting carries it.
TEST_P(TanimMotoruTesti, EvrakTurleri) {
    EXPECT_EQ(evrakListesi(db()).size(), 26);
    EXPECT_EQ(evrakKaydet(db(), {}, QStringLiteral("Masraf Fişi")).kod, QStringLiteral("26"));
    ASSERT_TRUE(evragiSil(QStringLiteral("26")).tamam());
    EXPECT_EQ(evrakKaydet(db(), {}, QStringLiteral("Masraf Fişi")).kod, QStringLiteral("26"));
    // A code a voided posting still carries is not handed out again.
    kayitEkle(36, 30, 1);
    // The highest code is sought in the postings as well as the types. The table ends at 26 but
    // the voided posting holds 30, so the next is 31.
    EXPECT_EQ(evrakKaydet(db(), {}, QStringLiteral("Diğer")).kod, QStringLiteral("31"));
    // System types may be renamed, not deleted; types of live postings are not deleted.
    EXPECT_TRUE(
        evrakKaydet(db(), QStringLiteral("22"), QStringLiteral("Masraf"),
                    tanimSurumleri(db(), QStringLiteral("Evrak_Turu"), QStringLiteral("Evrak_Kodu"))
                        .value(QStringLiteral("22")))
            .tamam());
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Aciklama FROM Evrak_Turu WHERE Evrak_Kodu = 22")).toString(),
        QStringLiteral("Masraf"));
    // 0 and 25 are both system types, so a code of 0 must not pass for a missing one.
    EXPECT_EQ(evragiSil(QStringLiteral("0")).mesaj, EvrakSilinemez);
    EXPECT_EQ(evragiSil(QStringLiteral("25")).mesaj, EvrakSilinemez);
    // The same type 26 that was deleted freely above is now held by a live posting.
    kayitEkle(36, 26);
    EXPECT_EQ(evragiSil(QStringLiteral("26")).mesaj, EvrakKullanimda);
    // An empty code cannot be read as a number and throws, whereas a readable code without a row,
    // as in the next check, gives KayitYok.
    EXPECT_EQ(hataNo([&] { evragiSil(QStringLiteral("")); }), HataNo::TurUyusmazligi);
    EXPECT_EQ(hataNo([&] { evrakKaydet(db(), QStringLiteral("77"), QStringLiteral("Yok")); }),
              HataNo::KayitYok);
    // The template's 26 types plus the new 26 and 31; the renamed and refused ones change nothing
    // in the count.
    EXPECT_EQ(evrakListesi(db()).size(), 28);
}

// Counters are saved as a set against the values loaded earlier: only changed boxes are written, a
// counter may not go down, and one bad box stops the others too.
TEST_P(TanimMotoruTesti, EvrakSayaclari) {
    calistir(db(), QStringLiteral("UPDATE Evr SET Evr_No = NULL WHERE On_Taki = 'C'"));
    calistir(db(), QStringLiteral("UPDATE Evr SET Evr_No = 40 WHERE On_Taki = 'K'"));
    // C is NULL in the table but is shown as 0. The loaded copy is what a later save compares the
    // boxes with.
    QMap<QString, YukluSayac> yuklenen = evrakSayaclariniYukle(db());
    QMap<QString, QString> sayaclar = evrakSayaclari(db());
    EXPECT_EQ(sayaclar.value("F"), QStringLiteral("0"));
    EXPECT_EQ(sayaclar.value("K"), QStringLiteral("40"));
    EXPECT_EQ(sayaclar.value("C"), QStringLiteral("0"));
    EXPECT_EQ(yuklenen.value("K").deger, QStringLiteral("40"));

    sayaclar["F"] = QStringLiteral("500");
    sayaclar["K"] = QStringLiteral("39");
    // F is a valid change, but K falls from 40 to 39, so the save is refused naming K and F stays
    // at 0.
    EXPECT_EQ(evrakSayaclariniKaydet(db(), sayaclar, yuklenen).mesaj, SayacGeriAlinamaz + "K");
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")).toInt(), 0);
    for (const QString& bozuk :
         {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("2,5")}) {
        sayaclar["K"] = bozuk;
        EXPECT_EQ(evrakSayaclariniKaydet(db(), sayaclar, yuklenen).mesaj, SayacSayisalDegil);
    }
    // Compared as a number, 040 equals the loaded 40 and is no step back.
    sayaclar["K"] = QStringLiteral("040");
    ASSERT_TRUE(evrakSayaclariniKaydet(db(), sayaclar, yuklenen).tamam());
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")).toInt(), 500);
    EXPECT_TRUE(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'")).isNull())
        << "a box left as loaded is not written";
    // A successful save also refreshes the loaded copy, so a second save from the same window
    // compares with 500 and not with the old 0.
    EXPECT_EQ(yuklenen.value("F").deger, QStringLiteral("500"));

    // A changed counter whose series row is missing fails the whole save.
    calistir(db(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'A'"));
    yuklenen = evrakSayaclariniYukle(db());
    sayaclar["F"] = QStringLiteral("600");
    sayaclar["A"] = QStringLiteral("7");
    EXPECT_EQ(hataNo([&] { evrakSayaclariniKaydet(db(), sayaclar, yuklenen); }), HataNo::KayitYok);
    // F was to become 600 in the same save; it stays 500 because the missing A row undoes the
    // whole set.
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")).toInt(), 500);
    EXPECT_EQ(sayacMetni(QStringLiteral("0012")), QStringLiteral("12"));
    EXPECT_EQ(sayacMetni(QStringLiteral("x")), std::nullopt);
}

// A personnel account loaded; meanwhile another user renames it, or deletes it. The first
// user's save and delete are refused in words and write nothing; his own second save, save
// after a reload and delete after his own save go through.
TEST_P(TanimMotoruTesti, PersonelBaskasininDegisikligiUzerineYazilmaz) {
    // Covers four cases: the other user renames or deletes, and the first user then saves or
    // deletes. Each round creates its own account, so the rounds do not disturb one another.
    for (const bool silinir : {false, true}) {
        for (const bool silerek : {false, true}) {
            SCOPED_TRACE(std::string(silinir ? "deleted" : "renamed") +
                         (silerek ? ", then deleted" : ", then saved"));
            const QString kod = personelKaydet(db(), {}, QStringLiteral("Ali"), {}).kod;
            // Read before the other user's change, this version is stale by the time it is used.
            const QString yuklenen = personelSurumu(db(), kod);
            test::baskaKullanici([&](const QSqlDatabase& ikinci) {
                const QString surum = personelSurumu(ikinci, kod);
                // A failing ASSERT here leaves only the lambda; the rest of the round still runs.
                ASSERT_TRUE((silinir ? personelSil(ikinci, kod, surum)
                                     : personelKaydet(ikinci, kod, QStringLiteral("B"), surum))
                                .tamam());
            });
            // Holds B after a rename and nullopt after a delete; the refused call must leave the
            // same state.
            const std::optional<QString> once = personelAdi(db(), kod);
            const TanimSonucu s = silerek
                                      ? personelSil(db(), kod, yuklenen)
                                      : personelKaydet(db(), kod, QStringLiteral("A"), yuklenen);
            EXPECT_EQ(s.mesaj, SurumMesaji::Tanim);
            EXPECT_EQ(personelAdi(db(), kod), once) << "nothing written";
        }
    }
    const TanimSonucu ilk = personelKaydet(db(), {}, QStringLiteral("Veli"), {});
    // Uses the version returned by the first save, with no reload in between.
    const TanimSonucu ikinci = personelKaydet(db(), ilk.kod, QStringLiteral("Veli Can"), ilk.surum);
    ASSERT_TRUE(ikinci.tamam()) << ikinci.mesaj.toStdString();
    ASSERT_TRUE(
        personelKaydet(db(), ilk.kod, QStringLiteral("Veli Cem"), personelSurumu(db(), ilk.kod))
            .tamam());
    // The save above made the earlier versions stale, so the current one is read again.
    const TanimSonucu son =
        personelKaydet(db(), ilk.kod, QStringLiteral("Veli Er"), personelSurumu(db(), ilk.kod));
    ASSERT_TRUE(son.tamam());
    EXPECT_TRUE(personelSil(db(), ilk.kod, son.surum).tamam());
    EXPECT_EQ(personelAdi(db(), ilk.kod), std::nullopt);
}

// Codes have four digits and follow the highest one: with 0001 to 0003 given and 0002 deleted, the
// next is 0004 and the gap stays open.
TEST_P(TanimMotoruTesti, PersonelKoduEnBuyukArtiBir) {
    EXPECT_EQ(personelSil(db(), QStringLiteral(" "), {}).mesaj, SilinecekHesabiSecin);
    EXPECT_EQ(personelKaydet(db(), {}, QStringLiteral("  "), {}).mesaj, PersonelAdiGiriniz);
    for (const char* ad : {"Ali Işık", "Ayşe", "İsmail"}) {
        personelKaydet(db(), {}, QString::fromUtf8(ad), {});
    }
    personelSil(db(), QStringLiteral("0002"), personelSurumu(db(), QStringLiteral("0002")));
    const TanimSonucu s = personelKaydet(db(), {}, QStringLiteral("Veli"), {});
    EXPECT_EQ(s.kod, QStringLiteral("0004"));
    EXPECT_EQ(personelAdi(db(), QStringLiteral("0003")), QStringLiteral("İsmail"));
    // Saving the same code again rewrites its row.
    personelKaydet(db(), QStringLiteral("0004"), QStringLiteral("Veli Can"), s.surum);
    // Three rows remain (0001, 0003, 0004): a personnel delete removes its row instead of marking
    // it, and saving 0004 twice adds none.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Diger_Hs WHERE Ana_Hs = 791")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT Grup_Kodu || Hesap_Tur FROM Diger_Hs WHERE Hesap_Kodu = '0004'"))
                  .toString(),
              QStringLiteral("01KC"));

    EXPECT_EQ(personelListesi(db(), QStringLiteral("işmail")).size(), 0);
    EXPECT_EQ(personelListesi(db(), QStringLiteral("İSMA")).size(), 1);
    EXPECT_EQ(personelListesi(db(), QStringLiteral("IŞIK")).size(), 1);
    EXPECT_EQ(personelListesi(db(), QStringLiteral("000")).size(), 3);
    EXPECT_EQ(personelListesi(db(), QStringLiteral("%")).size(), 0);
    EXPECT_EQ(personelListesi(db(), QStringLiteral("'")).size(), 0);
}

TEST_P(TanimMotoruTesti, AnaHesapListesiBayraklarVeKaydet) {
    const QList<AnaHesapSatiri> kdv = anaHesapListesi(db(), QStringLiteral("kdv"));
    ASSERT_EQ(kdv.size(), 2);
    EXPECT_EQ(kdv[0].kod, 191);
    EXPECT_EQ(anaHesapListesi(db(), QStringLiteral("İLK MADDE")).size(), 1);
    EXPECT_TRUE(anaHesapListesi(db(), QStringLiteral("'")).isEmpty());
    calistir(db(), QStringLiteral("INSERT INTO Ana_Hesaplar (Ana_Hs) VALUES (999)"));
    // The account inserted without a name is counted too, so an empty search must not drop rows
    // whose name is NULL.
    EXPECT_EQ(anaHesapListesi(db(), {}).size(), 20);

    // Every write changes the version, so each call passes on the one returned by the call before
    // it; reusing the first would make the second write stale.
    QString surum = surumOku(db(), anaHesapKaynagi(120));
    surum = anaHesapBayragiYaz(db(), 120, AnaHesapBayragi::Aktive, false, surum).surum;
    surum = anaHesapBayragiYaz(db(), 120, AnaHesapBayragi::Dhs, true, surum).surum;
    const AnaHesapSatiri a = anaHesapListesi(db(), QStringLiteral("Alıcılar")).at(0);
    EXPECT_FALSE(a.aktive);
    EXPECT_TRUE(a.dhs);
    // The list reads each account's version as a save reads it.
    EXPECT_EQ(a.surum, surum);
    // After the two flag changes, 120 is no longer offered for account groups and 320 remains.
    EXPECT_EQ(kodluAnaHesaplar(db(), KodluTur::CariGrubu), QStringList({"320   Satıcılar"}));

    // The name is trimmed, but the four extra texts are stored as typed, with their outer spaces.
    ASSERT_TRUE(
        anaHesapKaydet(db(), 120, QStringLiteral("  Müşteriler "), {" a", "", "b", "c "}, surum)
            .tamam());
    const AnaHesapSatiri m = anaHesapListesi(db(), QStringLiteral("müşteri")).at(0);
    EXPECT_EQ(m.ad, QStringLiteral("Müşteriler"));
    EXPECT_EQ(m.k1, QStringLiteral(" a"));
    EXPECT_EQ(m.k4, QStringLiteral("c "));
    EXPECT_EQ(hataNo([&] { anaHesapKaydet(db(), 998, QStringLiteral("X"), {}, {}); }),
              HataNo::KayitYok);
}

// Builds the tree from one sub-account with a parent and two without: one points to 555, which has
// no main account, the other has a NULL parent.
TEST_P(TanimMotoruTesti, AnaHesapAgaci) {
    calistir(db(), QStringLiteral("INSERT INTO Ana_Hesaplar (Ana_Hs) VALUES (999)"));
    calistir(db(), QStringLiteral("INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES "
                                  "('120', '12001001', 'Ahmet')"));
    calistir(db(), QStringLiteral("INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES "
                                  "('555', '55501001', 'Kimsesiz')"));
    calistir(
        db(),
        QStringLiteral(
            "INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES (NULL, '55501002', 'Boş')"));
    const QList<AnaHesapDugumu> agac = anaHesapAgaci(db());
    ASSERT_EQ(agac.size(), 21);
    // An account without a name keeps the separating space after its number.
    EXPECT_EQ(agac.last().metin, QStringLiteral("999 "));
    // The size assertion above must hold before this index is used.
    const AnaHesapDugumu& alicilar = agac[4];
    EXPECT_EQ(alicilar.anahtar, QStringLiteral("a120"));
    EXPECT_EQ(alicilar.metin, QStringLiteral("120 Alıcılar"));
    ASSERT_EQ(alicilar.altlar.size(), 1);
    EXPECT_EQ(alicilar.altlar[0].anahtar, QStringLiteral("a12001001"));
    // The eight digits are shown in groups of three, two and three: 12001001 becomes 120.01.001.
    EXPECT_EQ(alicilar.altlar[0].metin, QStringLiteral("120.01.001 Ahmet"));
    EXPECT_EQ(agac[0].altlar.size(), 3);
    int altlar = 0;
    for (const AnaHesapDugumu& d : agac) {
        altlar += static_cast<int>(d.altlar.size());
    }
    // Of the three rows inserted here, only the one under 120 may appear, so the total is the
    // template's sub-accounts plus one.
    EXPECT_EQ(
        altlar,
        1 + static_cast<int>(deger(QStringLiteral("SELECT COUNT(*) FROM Alt_Hesaplar")).toInt()) -
            3);
}

// Supplies the parameters for the TEST_P cases, which do not run without an instantiation; the
// plain TEST above does not depend on it.
ONM_MOTORLAR(TanimMotoruTesti);

}  // namespace
}  // namespace onm
