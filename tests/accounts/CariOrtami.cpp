/*
 * Prepares a system and a company database for the account tests and gives them short helpers to
 * write and read rows. SetUp leaves the company connection in db, which deger, yurut and the
 * listing helpers all use, while kullaniciOl opens the system database itself. A test usually
 * builds a form with kart, stores it with kaydet and passes the returned MID1 to acilislar or
 * hareketler. Those flatten each row into one text, so a whole posting can be compared with a
 * single literal.
 */
#include "accounts/CariOrtami.h"

#include <QDate>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {
namespace {

// Joins the three key parts of one posting side, as in "120/01/0001"; null parts become empty, so
// an entirely null side reads "//".
QString yan(const QVariant& hs, const QVariant& gr, const QVariant& mid) {
    return hs.toString() + QLatin1Char('/') + gr.toString() + QLatin1Char('/') + mid.toString();
}

// Keeps null apart from zero: null gives "-", 0 gives "0". QString::number keeps six significant
// digits by default, so 1234.5 stays "1234.5" but 1234.567 reads "1234.57".
QString sayi(const QVariant& v) {
    return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble());
}

}  // namespace

void CariTesti::SetUp() {
    MotorTesti::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked again here before any database is touched.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    yeniSistem();
    yeniSirket();
    oturum().AktifKullanici = QStringLiteral("001");
    oturum().Panel_Donem = QStringLiteral("2024");
    calistir(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("UPDATE USERS SET CONNECTED = 1"));
    db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

void CariTesti::TearDown() {
    // Qt expects no live QSqlDatabase copy when a connection is removed, so the handle is released
    // before the base class tears down.
    db = QSqlDatabase();
    MotorTesti::TearDown();
}

QVariant CariTesti::deger(const QString& sql, std::initializer_list<QVariant> degerler) const {
    return tekDeger(db, sql, degerler);
}

void CariTesti::yurut(const QString& sql, std::initializer_list<QVariant> degerler) const {
    calistir(db, sql, degerler);
}

// Sets no opening amounts or discounts; a test that needs them fills borc or isk before saving.
CariKartFormu CariTesti::kart(const QString& unvan, const QString& kod) {
    CariKartFormu f;
    f.MID2 = kod;
    f.UNVAN = unvan;
    f.TAMUNVAN = unvan + QStringLiteral(" Ltd. Şti.");
    f.cariTuru = QStringLiteral("120   Alıcılar");
    f.grup = QStringLiteral("01  Genel");
    f.paraBirimi = QStringLiteral("YTL");
    f.Ulke = QStringLiteral("0052");
    return f;
}

QString CariTesti::kaydet(CariKartFormu& f) {
    EXPECT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Kaydedildi)
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
    // Looks the card up by the code the form holds after the save. A failed save is a non-fatal
    // expectation, so this query still runs.
    return deger(QStringLiteral("SELECT MID1 FROM Hesaplar WHERE MID2 = ? AND Sil = 0"),
                 {f.MID2.trimmed()})
        .toString();
}

QStringList CariTesti::acilislar(const QString& mid1) const {
    // The card is matched on both sides because a debit opening has it in B_MID and a credit
    // opening in A_MID. The inner join drops postings without a Cari_H row.
    Sorgu s(db,
            QStringLiteral(
                "SELECT k.Sil, k.Tarih, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
                "k.Evrak_Kodu, k.Evrak_No, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, "
                "c.Doviz_Kuru, c.iskonto_Oran, c.Vade FROM Kayit k INNER JOIN Cari_H c ON "
                "k.Kayit_No = c.Kayit_No WHERE k.islem_Kod = 1 AND (k.A_MID = ? OR k.B_MID = ?) "
                "ORDER BY k.Kayit_No"),
            {mid1, mid1});
    s.calistir();
    QStringList sonuc;
    while (s.sonraki()) {
        QStringList a{s.deger(0).toString(),
                      s.deger(1).toDate().toString(Qt::ISODate),
                      yan(s.deger(2), s.deger(3), s.deger(4)),
                      yan(s.deger(5), s.deger(6), s.deger(7)),
                      s.deger(8).toString(),
                      s.deger(9).toString(),
                      s.deger(10).toString()};
        // Columns 11 to 15 are the three amounts, the rate and the discount; a YTL opening of
        // 1234.5 without the last two gives "1234.5|0|0|-|-".
        for (int i = 11; i <= 15; ++i) {
            a << sayi(s.deger(i));
        }
        a << (s.deger(16).isNull() ? QStringLiteral("-") : s.deger(16).toString());
        sonuc << a.join(QLatin1Char('|'));
    }
    return sonuc;
}

// Unlike acilislar, filters on neither islem_Kod nor Cari_H, so rows from faturaKaydi appear too.
QStringList CariTesti::hareketler(const QString& mid1) const {
    Sorgu s(
        db,
        QStringLiteral("SELECT Sil, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, Evrak_Kodu FROM Kayit "
                       "WHERE A_MID = ? OR B_MID = ? ORDER BY Kayit_No"),
        {mid1, mid1});
    s.calistir();
    QStringList sonuc;
    while (s.sonraki()) {
        sonuc << QStringList{s.deger(0).toString(), yan(s.deger(1), s.deger(2), s.deger(3)),
                             yan(s.deger(4), s.deger(5), s.deger(6)), s.deger(7).toString()}
                     .join(QLatin1Char('|'));
    }
    return sonuc;
}

int CariTesti::sayac() const {
    return deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'")).toInt();
}

// Puts the card on the debit side with islem_Kod 2 and writes no Cari_H row, so acilislar doesn't
// list it.
void CariTesti::faturaKaydi(const QString& mid1, const QString& grup, int sil) {
    yurut(QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                         "Evrak_Kodu, Evrak_No, islem_Kod, User_Code, Sil) VALUES (?, 120, ?, ?, "
                         "600, '01', 'S1', 1, 'F1', 2, '001', ?)"),
          {QDate(2024, 3, 1), grup, mid1, sil});
}

// Each call inserts rows under the fixed code 007, so it is meant for one call per test.
void CariTesti::kullaniciOl(int okuma, int yazma) {
    const QSqlDatabase sistem = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
    calistir(sistem,
             QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, CONNECTED) "
                            "VALUES ('007', 'OKUR', 0, 1, 1, 1)"));
    calistir(sistem,
             QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES ('007', "
                            "'CARIKART', ?, ?)"),
             {okuma, yazma});
    oturum().AktifKullanici = QStringLiteral("007");
}

}  // namespace onm::test
