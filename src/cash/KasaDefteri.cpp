/*
 * Reads the cash book and the balances of the cash accounts from the posting tables. The book is
 * one query of five SELECT branches, one for each way a posting can touch a counted account, which
 * share a column list and a filter tail and are joined by UNION. Each branch adds its own bound
 * values in the order of its placeholders, and the rows come back as texts in the order of the
 * headings. The balances are separate sums that depend on the two dates alone.
 */
#include "cash/KasaDefteri.h"

#include <array>

#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// The name of a side from the other accounts, empty when the triple has no row.
QString digerAdi(const char* yan) {
    // A subquery keeps the posting in the list when the account has no row: the name is then NULL,
    // which metin turns into an empty text. A join would drop the posting.
    return QStringLiteral(
               "(SELECT Diger_Hs.Hesap_Adi FROM Diger_Hs WHERE Diger_Hs.Ana_Hs = Kayit.%1_Hs AND "
               "Diger_Hs.Grup_Kodu = Kayit.%1_Gr AND Diger_Hs.Hesap_Kodu = Kayit.%1_MID)")
        .arg(QLatin1String(yan));
}

// Unlike digerAdi this is an inner join, so the branch finds a posting only if the account exists
// in Diger_Hs. The table may be an alias, and the side is A or B.
QString digerBirlesimi(const char* tablo, const char* yan) {
    return QStringLiteral(
               " AND %1.Ana_Hs = Kayit.%2_Hs AND %1.Grup_Kodu = Kayit.%2_Gr AND "
               "%1.Hesap_Kodu = Kayit.%2_MID")
        .arg(QLatin1String(tablo), QLatin1String(yan));
}

// A posting needs a matching row in all three tables to be listed. Each branch starts its
// conditions with this text; without it the tables in FROM would be multiplied with one another.
const QString OrtakBaglar = QStringLiteral(
    "WHERE Cari_H.Kayit_No = Kayit.Kayit_No AND islem.islem_Kod = Kayit.islem_Kod AND "
    "Evrak_Turu.Evrak_Kodu = Kayit.Evrak_Kodu ");

// The five ways a posting touches a counted account: both sides counted; a counted debit
// against a current account; a counted debit against an other account; a counted credit
// against an other account; a counted credit against a current account.
std::array<QString, 5> dallar(const QString& m) {
    // A current account is one whose main account is either of the two codes, and a row with Sil
    // other than 0 does not match in these branches.
    const QString cariYan = QStringLiteral(
        " AND (Kayit.%1_Hs = %2 OR Kayit.%1_Hs = %3) AND "
        "Hesaplar.Sil = 0 ");
    const QString musteri = QString::number(AnaHesapKodu::Alicilar);
    const QString satici = QString::number(AnaHesapKodu::Saticilar);
    const QString tablolar = QStringLiteral(" FROM Kayit, Cari_H, Evrak_Turu, islem");
    // Both sides are looked up in the same table within one FROM, so the second use needs an
    // alias.
    const QString ikiDiger = QStringLiteral(", Diger_Hs, Diger_Hs AS Diger_Hs1 ");
    // UNION matches columns by position, so each branch gives the debit name before the credit
    // name. The third and fourth branches therefore swap the roles of Diger_Hs and Diger_Hs1. The
    // set m begins with a space and follows the column directly: Kayit.A_Hs with " = 100" gives
    // "Kayit.A_Hs = 100".
    return {
        QStringLiteral(", %1 AS BHS, %2 AS AHS").arg(digerAdi("B"), digerAdi("A")) + tablolar +
            QStringLiteral(" ") + OrtakBaglar + QStringLiteral("AND (Kayit.A_Hs") + m +
            QStringLiteral(") AND (Kayit.B_Hs") + m + QStringLiteral(") "),
        QStringLiteral(", %1 AS BHS, Hesaplar.TAMUNVAN AS AHS").arg(digerAdi("B")) + tablolar +
            QStringLiteral(", Hesaplar ") + OrtakBaglar +
            QStringLiteral("AND Hesaplar.MID1 = Kayit.A_MID AND (Kayit.B_Hs") + m +
            QStringLiteral(")") + cariYan.arg(QStringLiteral("A"), musteri, satici),
        QStringLiteral(", Diger_Hs1.Hesap_Adi AS BHS, Diger_Hs.Hesap_Adi AS AHS") + tablolar +
            ikiDiger + OrtakBaglar + QStringLiteral("AND (Kayit.B_Hs") + m + QStringLiteral(")") +
            digerBirlesimi("Diger_Hs", "A") + digerBirlesimi("Diger_Hs1", "B") +
            QStringLiteral(" "),
        QStringLiteral(", Diger_Hs.Hesap_Adi AS BHS, Diger_Hs1.Hesap_Adi AS AHS") + tablolar +
            ikiDiger + OrtakBaglar + QStringLiteral("AND (Kayit.A_Hs") + m + QStringLiteral(")") +
            digerBirlesimi("Diger_Hs", "B") + digerBirlesimi("Diger_Hs1", "A") +
            QStringLiteral(" "),
        QStringLiteral(", Hesaplar.TAMUNVAN AS BHS, %1 AS AHS").arg(digerAdi("A")) + tablolar +
            QStringLiteral(", Hesaplar ") + OrtakBaglar +
            QStringLiteral("AND Hesaplar.MID1 = Kayit.B_MID AND (Kayit.A_Hs") + m +
            QStringLiteral(")") + cariYan.arg(QStringLiteral("B"), musteri, satici),
    };
}

// The code at the start of a "code   name" item, as many characters as the code may have.
qlonglong kod(const QString& metin, int uzunluk) {
    bool tamam = false;
    // With a length of 3, "12   name" is cut to "12 " and trimmed to 12. A text that starts with
    // no number throws, so a bad filter stops the query rather than being ignored.
    const qlonglong k = metin.trimmed().left(uzunluk).trimmed().toLongLong(&tamam);
    if (!tamam) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Kod değil: ") + metin);
    }
    return k;
}

// The filter tail of every branch with its values.
QString kuyruk(const KasaDefteriSuzgeci& s, QVariantList& degerler) {
    // The SQL and the values must grow in step, because the placeholders are bound by position.
    // With the dates and an account set, a branch adds 2 + 6 = 8 values, which makes 40 for the
    // five branches. Both end dates are included.
    QString sql = QStringLiteral(" AND Kayit.Tarih BETWEEN ? AND ? AND Kayit.Sil = 0 ");
    degerler << s.bas << s.bit;
    if (!s.evrakNo.isEmpty()) {
        sql += QStringLiteral(" AND Kayit.Evrak_No = ? ");
        degerler << s.evrakNo;
    }
    if (!s.anaHesap.isEmpty()) {
        // The full length is passed, so the whole text has to be a number. The account then
        // matches on either side of the posting, which is why its key is bound twice.
        const qlonglong ana = kod(s.anaHesap, s.anaHesap.size());
        sql += QStringLiteral(
            " AND ((Kayit.A_Hs = ? AND Kayit.A_Gr = ? AND Kayit.A_MID = ?) OR "
            "(Kayit.B_Hs = ? AND Kayit.B_Gr = ? AND Kayit.B_MID = ?)) ");
        degerler << ana << s.grup << s.hesapKodu << ana << s.grup << s.hesapKodu;
    }
    if (!s.islem.isEmpty()) {
        sql += QStringLiteral(" AND Kayit.islem_Kod = ? ");
        degerler << kod(s.islem, 3);
    }
    if (!s.evrakTuru.isEmpty()) {
        sql += QStringLiteral(" AND Kayit.Evrak_Kodu = ? ");
        degerler << kod(s.evrakTuru, 2);
    }
    return sql;
}

QString metin(const QVariant& v) {
    if (v.isNull()) {
        return QString();
    }
    // ISO text sorts in the same order as the dates, which suits the hidden sort column of the
    // list.
    if (v.typeId() == QMetaType::QDate) {
        return v.toDate().toString(Qt::ISODate);
    }
    return v.toString();
}

}  // namespace

// The codes are written into the text instead of being bound, so they add nothing to the values
// that kuyruk collects. The cash account 100 is in every set.
QString kasaHesapKumesi(bool bankaHareketi, bool cekHareketi) {
    if (bankaHareketi && cekHareketi) {
        return QStringLiteral(" BETWEEN 100 AND 103");
    }
    if (cekHareketi) {
        return QStringLiteral(" IN (100, 101, 103)");
    }
    if (bankaHareketi) {
        return QStringLiteral(" IN (100, 102)");
    }
    return QStringLiteral(" = 100");
}

// The order must follow the SELECT list in kasaDefteri: ten shared columns, then the debit and
// credit names from the branch.
const QStringList& kasaDefteriBasliklari() {
    static const QStringList basliklar{
        QStringLiteral("KytNo"),        QStringLiteral("TrhforOrder"),
        QStringLiteral("Tarih"),        QStringLiteral("İşlem"),
        QStringLiteral("Açıklama"),     QStringLiteral("Tutar (YTL)"),
        QStringLiteral("Tutar (USD)"),  QStringLiteral("Tutar (EURO)"),
        QStringLiteral("Evrak Türü"),   QStringLiteral("Evrak No."),
        QStringLiteral("Borçlu Hesap"), QStringLiteral("Alacaklı Hesap")};
    return basliklar;
}

QList<QStringList> kasaDefteri(const QSqlDatabase& db, const KasaDefteriSuzgeci& suzgec,
                               const SqlParcalari& p) {
    // The date is selected twice: raw for sorting, then as text in the form of the database's
    // dialect, which also supplies the wrapping of the amounts.
    const QString secim =
        QStringLiteral("SELECT Kayit.Kayit_No, Kayit.Tarih, ") + p.SqlTarihMetinBas +
        QStringLiteral("Kayit.Tarih") + p.SqlTarihMetinSon +
        QStringLiteral(", islem.islem, Cari_H.Aciklama, ") + p.SqlTutarBas +
        QStringLiteral("Cari_H.Tutar_Ytl") + p.SqlTutarSon + QStringLiteral(", ") +
        p.SqlDvz1TutarBas + QStringLiteral("Cari_H.Tutar_Dvz1") + p.SqlDvz1TutarSon +
        QStringLiteral(", ") + p.SqlDvz2TutarBas + QStringLiteral("Cari_H.Tutar_Dvz2") +
        p.SqlDvz2TutarSon + QStringLiteral(", Evrak_Turu.Aciklama, Kayit.Evrak_No");
    QVariantList degerler;
    QStringList parcalar;
    for (const QString& dal : dallar(kasaHesapKumesi(suzgec.bankaHareketi, suzgec.cekHareketi))) {
        parcalar << secim + dal + kuyruk(suzgec, degerler);
    }
    // UNION, not UNION ALL, removes repeats. A posting between two cash accounts found in Diger_Hs
    // matches the first, third and fourth branches with the same twelve values and is listed once.
    // ORDER BY uses positions because it sorts the joined result: the raw date, then the posting
    // number.
    Sorgu s(db, parcalar.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 2, 1"));
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        QStringList satir;
        for (int i = 0; i < 12; ++i) {
            satir << metin(s.deger(i));
        }
        satirlar << satir;
    }
    return satirlar;
}

KasaBakiyesi kasaBakiyesi(const QSqlDatabase& db, const QDate& bas, const QDate& bit) {
    const auto toplam = [&](const char* tutar, const char* yan, const char* hesap) {
        const QVariant v = tekDeger(
            db,
            QStringLiteral("SELECT SUM(Cari_H.%1) FROM Cari_H, Kayit WHERE Kayit.%2_Hs = ? AND "
                           "Kayit.%2_Gr = ? AND Kayit.%2_MID = ? AND Cari_H.Kayit_No = "
                           "Kayit.Kayit_No AND Kayit.Tarih BETWEEN ? AND ? AND Kayit.Sil = 0")
                .arg(QLatin1String(tutar), QLatin1String(yan)),
            {AnaHesapKodu::Kasa_Hesabi, QStringLiteral("01"), QString::fromLatin1(hesap), bas,
             bit});
        // SUM over no rows is NULL, which counts as zero here.
        return v.isNull() ? 0.0 : v.toDouble();
    };
    // Debits raise a cash account and credits lower it: 500 debited and 120 credited give 380.
    const auto bakiye = [&](const char* tutar, const char* hesap) {
        return toplam(tutar, "B", hesap) - toplam(tutar, "A", hesap);
    };
    return {bakiye("Tutar_Ytl", "001"), bakiye("Tutar_Dvz1", "002"), bakiye("Tutar_Dvz2", "003")};
}

}  // namespace onm
