/*
 * Checks the account notes, the refusal to overwrite another user's change, and the lists of what
 * falls due. A note is carried in a CariNot whose record number and version are filled in by the
 * save and used by the next save or delete. NotDefteri puts agenda entries and notes behind the
 * same few functions, so one sequence of two users runs over both. For the due lists, rows come
 * from the ledger writer, the invoice engine or plain SQL, and vadesiGelenler is then asked for a
 * given day.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "agenda/AjandaOrtami.h"
#include "agenda/NotIslemleri.h"
#include "agenda/VadeIslemleri.h"
#include "agenda/VadeliFatura.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Surum.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::AjandaTesti;

class CariNotlari : public AjandaTesti {
  protected:
    // Leaves record number and version at their defaults, so the first notKaydet adds a row. The
    // underscore is needed because not is an operator word in C++.
    CariNot not_(const KasaHesabi& hesap, const QString& metin) {
        CariNot n;
        n.tarih = QDate(2026, 3, 10);
        n.metin = metin;
        n.hesap = hesap;
        return n;
    }
};

TEST_P(CariNotlari, KaydetTasiSil) {
    // Sets up a title shared by two accounts, a retail account and a deleted one. Bora and Deniz
    // come from the fixture.
    cari(120, QStringLiteral("0003"), QStringLiteral("Ortak"), QStringLiteral("Ortak Ltd."));
    cari(320, QStringLiteral("0004"), QStringLiteral("Ortak"), QStringLiteral("Ortak Tic."));
    cari(120, QStringLiteral("000"), QStringLiteral("Perakende"), QStringLiteral("Perakende"));
    cari(120, QStringLiteral("0005"), QStringLiteral("Silinmiş"), QStringLiteral("Silinmiş"), 1);
    const QList<KasaHesabi> liste = notHesaplari(db);
    QStringList adlar;
    for (const KasaHesabi& h : liste) {
        adlar << h.ad + "/" + h.kod;
    }
    // Sorted by name and then by code. The retail account 000 and the deleted 0005 are left out,
    // though the retail account can still be found by its title below.
    EXPECT_EQ(adlar, (QStringList{"Bora/0002", "Deniz/0001", "Ortak/0003", "Ortak/0004"}));
    // Two accounts of one title: a typed title names neither; the retail account by its own.
    EXPECT_FALSE(unvanliHesap(db, QStringLiteral("Ortak")));
    ASSERT_TRUE(unvanliHesap(db, QStringLiteral("Perakende")));
    EXPECT_EQ(unvanliHesap(db, QStringLiteral("Perakende"))->kod, QStringLiteral("000"));

    const KasaHesabi ortakSatici{320, "01", "0004", "Ortak"};
    CariNot n = not_(ortakSatici, QStringLiteral("  ödeme haftaya  "));
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    ASSERT_GT(n.kayitNo, 0);
    // Saved twice without "Yeni": one row, rewritten.
    n.metin = QStringLiteral("ödeme cuma");
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Notlar")).toInt(), 1);
    std::optional<CariNot> okunan = notOku(db, n.kayitNo);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->metin, QStringLiteral("ödeme cuma"));
    EXPECT_EQ(okunan->hesap.kod, QStringLiteral("0004"));
    EXPECT_EQ(okunan->tarih, QDate(2026, 3, 10));
    // Moved to another account.
    n.hesap = deniz();
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    // The account is a column of the note's own row, so moving the note rewrites that row under
    // the same number.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MID FROM Notlar WHERE Kayit_No = ?"), {n.kayitNo}).toString(),
        QStringLiteral("0001"));

    // Leading and trailing blanks are not stored; the length is bounded.
    CariNot uzun = not_(ortakSatici, QString(300, QLatin1Char('x')));
    ASSERT_EQ(notKaydet(db, uzun), std::nullopt);
    EXPECT_EQ(notOku(db, uzun.kayitNo)->metin.size(), NotSiniri);

    EXPECT_EQ(notSil(db, n.kayitNo, n.surum), std::nullopt);
    EXPECT_FALSE(notOku(db, n.kayitNo));
    EXPECT_EQ(notSil(db, n.kayitNo, n.surum), NotYok);
    n.metin = QStringLiteral("geri gelmez");
    EXPECT_EQ(notKaydet(db, n), NotYok);
    // Deleting keeps the row and its last saved text, which the refused save must leave as it was.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Not_ FROM Notlar WHERE Kayit_No = ?"), {n.kayitNo}).toString(),
        QStringLiteral("ödeme cuma"));
}

// An agenda entry or an account note as its window holds it: made by its engine, its text
// changed and saved, or deleted, each with the version the window loaded; how its row reads.
struct NotDefteri {
    const char* ad;
    // Adds a fresh record with the text "ilk" and answers its number.
    std::function<qlonglong(const QSqlDatabase&)> yeni;
    // Saves the record of that number with the text, as a window that loaded version `surum`
    // saves its boxes. Answers the refusal; `surum` takes the saved version.
    std::function<std::optional<QString>(const QSqlDatabase&, qlonglong, const QString&, QString&)>
        kaydet;
    // Takes the version the window loaded, so a delete is refused on the same terms as a save.
    std::function<std::optional<QString>(const QSqlDatabase&, qlonglong, const QString&)> sil;
    // The version now in the table. The record must exist and not be deleted, since the result of
    // the read is used without a test.
    std::function<QString(const QSqlDatabase&, qlonglong)> surum;
    // Joins text and Sil into one value such as "B|0" or "ilk|1", so one comparison shows both a
    // changed text and a deletion.
    const char* durumSql;
    QString bulunamadi;  // the words for a record deleted meanwhile, whoever deleted it
};

// The note's functions capture the account by copy, because they are called after the argument
// behind this reference has gone.
std::vector<NotDefteri> notDefterleri(const KasaHesabi& hesap) {
    return {
        {"agenda entry",
         [](const QSqlDatabase& db) {
             AjandaGirdisi g;
             g.tarih = g.bitTarih = QDate(2026, 3, 10);
             g.saat = g.bitSaat = QStringLiteral("10:00");
             g.baslik = QStringLiteral("ilk");
             // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not
             // compile in a function that answers the id.
             EXPECT_EQ(ajandaKaydet(db, g), std::nullopt);
             return g.id;
         },
         [](const QSqlDatabase& db, qlonglong id, const QString& metin, QString& surum) {
             AjandaGirdisi g;
             g.id = id;
             g.tarih = g.bitTarih = QDate(2026, 3, 10);
             g.saat = g.bitSaat = QStringLiteral("10:00");
             g.baslik = metin;
             // The record is built anew, as from the boxes of a window, so this version alone
             // tells the save which state of the row the window had seen.
             g.surum = surum;
             const std::optional<QString> ret = ajandaKaydet(db, g);
             // The new version goes back to the caller; without it the window's own second save
             // would look like one made over somebody else's change.
             surum = g.surum;
             return ret;
         },
         [](const QSqlDatabase& db, qlonglong id, const QString& surum) {
             return ajandaSil(db, id, surum);
         },
         [](const QSqlDatabase& db, qlonglong id) { return ajandaOku(db, id)->surum; },
         "SELECT Baslik || '|' || Sil FROM Ajanda WHERE ID = ?", AjandaBulunamadi},
        {"note",
         [hesap](const QSqlDatabase& db) {
             CariNot n;
             // The same steps as for the agenda entry, but a note also needs a valid account
             // before it can be saved.
             n.tarih = QDate(2026, 3, 10);
             n.metin = QStringLiteral("ilk");
             n.hesap = hesap;
             EXPECT_EQ(notKaydet(db, n), std::nullopt);
             return n.kayitNo;
         },
         [hesap](const QSqlDatabase& db, qlonglong id, const QString& metin, QString& surum) {
             CariNot n;
             n.kayitNo = id;
             n.tarih = QDate(2026, 3, 10);
             n.hesap = hesap;
             n.metin = metin;
             n.surum = surum;
             const std::optional<QString> ret = notKaydet(db, n);
             surum = n.surum;
             return ret;
         },
         [](const QSqlDatabase& db, qlonglong id, const QString& surum) {
             return notSil(db, id, surum);
         },
         [](const QSqlDatabase& db, qlonglong id) { return notOku(db, id)->surum; },
         "SELECT Not_ || '|' || Sil FROM Notlar WHERE Kayit_No = ?", NotYok},
    };
}

// Each record loaded; meanwhile another user saves it with another text, or deletes it. The
// first user's save and delete are refused in words and write nothing. The first user's own
// second save, save after a reload, and delete after his own save go through.
TEST_P(CariNotlari, BaskasininDegistirdigiKayitUzerineYazilmaz) {
    for (const NotDefteri& n : notDefterleri(deniz())) {
        // Four combinations for each kind of record: the other user changes or deletes it, and
        // then the first user saves or deletes.
        for (const bool silinir : {false, true}) {
            for (const bool silerek : {false, true}) {
                SCOPED_TRACE(std::string(n.ad) + (silinir ? " deleted" : " changed") +
                             (silerek ? ", then deleted" : ", then saved"));
                const qlonglong id = n.yeni(db);
                // Has to be read before the other user acts, so that it is out of date by the time
                // the first user comes to write.
                QString yuklenen = n.surum(db, id);
                test::baskaKullanici([&](const QSqlDatabase& ikinci) {
                    // The second user loads the version for himself just before writing, so his
                    // own save or delete is accepted.
                    QString surum = n.surum(ikinci, id);
                    ASSERT_EQ(silinir ? n.sil(ikinci, id, surum)
                                      : n.kaydet(ikinci, id, QStringLiteral("B"), surum),
                              std::nullopt);
                });
                // The row as the second user left it, "B|0" after a save or "ilk|1" after a
                // deletion; the first user's attempt must not alter it.
                const QString sonra = deger(QString::fromLatin1(n.durumSql), {id}).toString();
                const std::optional<QString> ret =
                    silerek ? n.sil(db, id, yuklenen)
                            : n.kaydet(db, id, QStringLiteral("A"), yuklenen);
                // The words depend on what the other user did and not on what the first one tries:
                // a deleted record is reported as not found, a changed one by the version message.
                EXPECT_EQ(ret, std::optional(silinir ? n.bulunamadi : SurumMesaji::Kayit));
                EXPECT_EQ(deger(QString::fromLatin1(n.durumSql), {id}).toString(), sonra)
                    << "nothing written";
            }
        }
        // Now one user alone. Each save hands its version to the next step, and reading it again
        // in between works as well; the record ends as "üç|1".
        const qlonglong id = n.yeni(db);
        QString surum = n.surum(db, id);
        EXPECT_EQ(n.kaydet(db, id, QStringLiteral("bir"), surum), std::nullopt);
        EXPECT_EQ(n.kaydet(db, id, QStringLiteral("iki"), surum), std::nullopt);
        surum = n.surum(db, id);
        EXPECT_EQ(n.kaydet(db, id, QStringLiteral("üç"), surum), std::nullopt);
        EXPECT_EQ(n.sil(db, id, surum), std::nullopt);
        EXPECT_EQ(deger(QString::fromLatin1(n.durumSql), {id}).toString(), QStringLiteral("üç|1"));
    }
}

TEST_P(CariNotlari, HesapDenetimleriVeYetki) {
    // An account without a name and an account that cannot be found are refused in different
    // words, so the check of the name comes first.
    CariNot bos = not_(KasaHesabi{}, QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, bos), NotHesapAdiYok);
    CariNot yok = not_(KasaHesabi{0, "", "", "Olmayan"}, QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, yok), NotHesabiYok);
    // Code and name are those of Deniz, but the main account is wrong. The parts of the key have
    // to fit together; a matching code is not enough.
    CariNot yanlis = not_(KasaHesabi{320, "01", "0001", "Deniz"}, QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, yanlis), NotHesabiYok);
    // A note of a deleted account cannot be opened.
    cari(120, QStringLiteral("0005"), QStringLiteral("Kapanan"), QStringLiteral("Kapanan"));
    CariNot kapanan = not_(KasaHesabi{120, "01", "0005", "Kapanan"}, QStringLiteral("x"));
    ASSERT_EQ(notKaydet(db, kapanan), std::nullopt);
    // The note had to be saved while its account was still open. Deleting the account leaves the
    // note's row untouched, yet the note can no longer be read.
    calistir(db, QStringLiteral("UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '0005'"));
    EXPECT_FALSE(notOku(db, kapanan.kayitNo));
    // The one row is the note just saved, so the three refused saves before it wrote nothing.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Notlar")).toInt(), 1);

    // Notes have a right of their own, apart from that of the agenda, though a refusal uses the
    // same words.
    kullaniciOl(QStringLiteral("007"), NotlarAnahtari, 1, 0);
    CariNot ro = not_(deniz(), QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, ro), AjandaYetkisiYok);
    EXPECT_EQ(notSil(db, kapanan.kayitNo, kapanan.surum), AjandaYetkisiYok);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Notlar WHERE Sil = 0")).toInt(), 1);
}

class VadesiGelenIslemler : public AjandaTesti {
  protected:
    // A current-account posting with a due date, through the ledger writer.
    qlonglong vadeli(const QDate& tarih, const QDate& vade, const KasaHesabi& borc,
                     const KasaHesabi& alacak, int evrak, double ytl, const QString& no) {
        KayitTamponu t;
        t.Tarih = tarih;
        // Debit side first, then credit. Swapping them would turn a claim on a customer into a
        // debt to him.
        t.taraflariYaz(borc.uclusu(), alacak.uclusu());
        t.islem_Kod = 1;
        t.Evrak_Kodu = evrak;
        t.Evrak_No = no;
        t.islem_Dvz = QStringLiteral("YTL");
        t.Doviz_Kuru = 0;
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = 0;
        // This due date is stored as text in day.month.year order, while a cheque's CekVade below
        // is a real date.
        t.Vade = vade.toString(QStringLiteral("dd.MM.yyyy"));
        Kaydedici(db, t).CARIHEKLE();
        // The writer leaves the new number in the buffer, so it can be read only after the posting
        // has been made.
        return t.SonKayitNo.toLongLong();
    }
    // A cheque row of a batch posting: positive when it comes in, negative when it goes out.
    qlonglong cek(const QDate& tarih, const KasaHesabi& borc, const KasaHesabi& alacak,
                  const QString& no, const QString& cekNo, double tutar, const QDate& vade) {
        KayitTamponu t;
        t.Tarih = tarih;
        t.taraflariYaz(borc.uclusu(), alacak.uclusu());
        t.islem_Kod = 1;
        t.Evrak_Kodu = EvrakKodu::Cek_Bordrosu;
        t.Evrak_No = no;
        t.islem_Dvz = QStringLiteral("YTL");
        t.Doviz_Kuru = 0;
        // The ledger amount has no sign; the direction is kept in Tutar. A cheque passed on with
        // -1000 is posted as 1000 and its cheque row holds -1000.
        t.Tutar_Ytl = std::abs(tutar);
        t.Tutar_Dvz1 = 0;
        t.Banka = QStringLiteral("Ziraat");
        t.Sube = QStringLiteral("Kadıköy");
        t.Hesap_No = QStringLiteral("H1");
        t.CekVade = vade;
        t.Tutar = tutar;
        t.Para_Birim = QStringLiteral("YTL");
        t.Cek_No = cekNo;
        Kaydedici(db, t).CEKEKLE();
        return t.SonKayitNo.toLongLong();
    }
    // An invoice with a term through the invoice engine, for the card as the window picks it.
    std::optional<QString> fatura(const char* tur, const KasaHesabi& hesap, const QDate& tarih,
                                  const QDate& vade, const char* no, const char* tutar) {
        // The kind contains Turkish letters and must be read as UTF-8; number and amount are plain
        // digits.
        return test::vadeliFaturaYaz(db, QString::fromUtf8(tur), hesap.uclusu(), hesap.ad, tarih,
                                     vade, QString::fromLatin1(no), QString::fromLatin1(tutar));
    }
    // Picks one column out of the rows. A row that is too short gives an empty text instead of an
    // access past its end.
    QStringList sutun(const QVector<QStringList>& satirlar, int c) {
        QStringList s;
        for (const QStringList& r : satirlar) {
            s << r.value(c);
        }
        return s;
    }
};

TEST_P(VadesiGelenIslemler, CariTaksitVeCekPencereleri) {
    // A sales invoice dated 10.03 due 12.03, a cash sale, an opening balance with a due date.
    ASSERT_EQ(
        fatura("Satış Faturası", deniz(), QDate(2026, 3, 10), QDate(2026, 3, 12), "1", "1180"),
        std::nullopt);
    // Due on its own date, so it counts as paid at once and appears in none of the lists below.
    ASSERT_EQ(fatura("Satış Faturası", deniz(), QDate(2026, 3, 10), QDate(2026, 3, 10), "2", "50"),
              std::nullopt);
    // Has a due date but no document kind. D1 is missing from the expected lists even on 12.03, a
    // day after it falls due.
    vadeli(QDate(2026, 3, 1), QDate(2026, 3, 11), deniz(), kasaYtl(), EvrakKodu::Evrak_Yok, 70,
           QStringLiteral("D1"));
    // A purchase: the supplier on the credit side.
    ASSERT_EQ(fatura("Alış Faturası", bora(), QDate(2026, 3, 5), QDate(2026, 3, 14), "71", "300"),
              std::nullopt);
    // A document is listed from three days before its due date to three days after. Invoice 1, due
    // 12.03, is there on 09.03 and 15.03 but not on 08.03 or 16.03; invoice 71, due 14.03, is
    // still there on 16.03 and gone on 18.03.
    const struct {
        QDate bugun;
        QStringList evraklar;
    } durumlar[] = {
        {QDate(2026, 3, 8), {}},           {QDate(2026, 3, 9), {"1"}},
        {QDate(2026, 3, 12), {"1", "71"}}, {QDate(2026, 3, 15), {"1", "71"}},
        {QDate(2026, 3, 16), {"71"}},      {QDate(2026, 3, 18), {}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(sutun(vadesiGelenler(db, d.bugun).cariler, 1), d.evraklar)
            << d.bugun.toString().toStdString();
    }
    // Column 0 is the due date and column 9 the invoice's own date. Amounts are texts in Turkish
    // form, with a point for thousands and a comma for decimals.
    const QStringList f1 = vadesiGelenler(db, QDate(2026, 3, 12)).cariler.front();
    EXPECT_EQ(f1.value(0), QStringLiteral("12.03.2026"));
    EXPECT_EQ(f1.value(3), QStringLiteral("Deniz Ticaret A.Ş."));
    EXPECT_EQ(f1.value(4), QStringLiteral("1.180,00"));
    EXPECT_EQ(f1.value(9), QStringLiteral("10.03.2026"));

    // A purchase from the customer card books it on 320: due today, it is listed all the same.
    ASSERT_EQ(fatura("Alış Faturası", deniz(), QDate(2026, 3, 20), QDate(2026, 3, 25), "72", "400"),
              std::nullopt);
    const QVector<QStringList> bugun = vadesiGelenler(db, QDate(2026, 3, 25)).cariler;
    // Stops the test here if the list is empty, since front() below needs a row. The earlier
    // invoices are more than three days past due and no longer count.
    ASSERT_EQ(bugun.size(), 1);
    EXPECT_EQ(bugun.front().mid(0, 5),
              (QStringList{"25.03.2026", "72", "Alış Faturası", "Deniz Ticaret A.Ş.", "400,00"}));

    // An instalment: hidden while collected, listed again once the collection is voided.
    calistir(db,
             QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, "
                            "Para_Birim, Doviz_Kuru, MID1, Grup_Kodu, Ana_Hs, Kayit_No, Sil) "
                            "VALUES ('F9', 1, ?, 250, ?, 0, '0001', '01', 120, 0, 0)"),
             {QDate(2026, 3, 13), QStringLiteral("YTL")});
    // Same account and due date as F9, but in USD; the list expected below holds F9 alone.
    calistir(db,
             QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, "
                            "Para_Birim, Doviz_Kuru, MID1, Grup_Kodu, Ana_Hs, Kayit_No, Sil) "
                            "VALUES ('F8', 1, ?, 40, ?, 30, '0001', '01', 120, 0, 0)"),
             {QDate(2026, 3, 13), QStringLiteral("USD")});
    EXPECT_EQ(sutun(vadesiGelenler(db, QDate(2026, 3, 12)).taksitler, 1), QStringList{"F9"});
    const qlonglong tahsilat =
        kayit(QDate(2026, 3, 12), kasaYtl(), deniz(), 1, EvrakKodu::Tahsilat_Makbuzu, 250);
    // Ties the instalment to its collection. Until now Kayit_No was 0, which means not yet
    // collected.
    calistir(db, QStringLiteral("UPDATE Taksit_H SET Kayit_No = ? WHERE Evrak_No = 'F9'"),
             {tahsilat});
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 3, 12)).taksitler.isEmpty());
    // The instalment keeps pointing at the voided posting, so a filled Kayit_No alone does not
    // prove a collection; the posting's own Sil has to be looked at too.
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {tahsilat});
    const QVector<QStringList> taksitler = vadesiGelenler(db, QDate(2026, 3, 12)).taksitler;
    ASSERT_EQ(taksitler.size(), 1);
    // The whole row is compared, including the rate with four decimals and the empty last column.
    EXPECT_EQ(taksitler.front(),
              (QStringList{"13.03.2026", "F9", "Taksitli Satış", "Deniz Ticaret A.Ş.", "250,00",
                           "YTL", "0,0000", ""}));

    // A cheque received from Deniz is due while it is held, not once passed on to Bora.
    cek(QDate(2026, 3, 1), KasaTesti::cekler(), deniz(), QStringLiteral("B1"), QStringLiteral("C1"),
        1000, QDate(2026, 3, 12));
    // Column 5 of the cheque list is the cheque number.
    EXPECT_EQ(sutun(vadesiGelenler(db, QDate(2026, 3, 12)).cekler, 5), QStringList{"C1"});
    // The same cheque number with a negative amount: the cheque leaves the portfolio, and the
    // incoming row must then stop being listed although it is unchanged.
    cek(QDate(2026, 3, 2), bora(), KasaTesti::cekler(), QStringLiteral("B2"), QStringLiteral("C1"),
        -1000, QDate(2026, 3, 12));
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 3, 12)).cekler.isEmpty());
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 3, 15)).cekler.isEmpty());
    // Weeks after the latest due date all the lists are empty together, though the instalment is
    // still uncollected.
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 5, 1)).bos());
}

// Each fixture needs its own line; the cases of one that is left out would not be run on the
// engines.
ONM_MOTORLAR(CariNotlari);
ONM_MOTORLAR(VadesiGelenIslemler);

}  // namespace
}  // namespace onm
