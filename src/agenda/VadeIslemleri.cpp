/*
 * Collects what falls due around a given day as three lists of ready cell texts: current-account
 * postings, instalments and cheques. vadesiGelenler works out the date range and hands the same
 * range to one reader per list. The readers only query, and take the amount formats from the
 * session, so the login has to have set these first. The order of the cells in each row is the
 * column order the window expects.
 */
#include "agenda/VadeIslemleri.h"

#include "cheques/CekPortfoyu.h"
#include "core/CariHesapSatirlari.h"
#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

const QString KurBicimi = QStringLiteral("###,##0.0000");

// A null date gives an empty cell, as null amounts and texts do in the two functions below.
QString tarih(const QVariant& v) {
    return v.isNull() ? QString() : tarihMetni(v.toDate());
}

// Null and zero stay apart: a null amount leaves the cell empty, while 0 is formatted as a number.
QString tutar(const QVariant& v, const QString& maske) {
    return v.isNull() ? QString() : sayiBicimle(v.toDouble(), maske);
}

QString yazi(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// One half of the postings: the current account on the side `yan`, whatever main account the
// document booked it on.
QString cariYarisi(CariYan yan) {
    // The %1 takes the join condition for the side, and the two ? stay for the first and last due
    // date. Lines alike in all the grouped columns become one row: 100 and 50 of one document,
    // account, due date, currency and rate show as 150. The LEFT JOIN keeps a document whose code
    // has no type row, with an empty type cell.
    return QStringLiteral(
               "SELECT c.Vade, k.Evrak_No, e.Aciklama, h.TAMUNVAN, SUM(c.Tutar_Ytl) AS Ytl, "
               "SUM(c.Tutar_Dvz1) AS Usd, SUM(c.Tutar_Dvz2) AS Euro, c.islem_Dvz, c.Doviz_Kuru, "
               "k.Tarih FROM Cari_H c INNER JOIN Kayit k ON c.Kayit_No = k.Kayit_No "
               "INNER JOIN Hesaplar h ON %1 LEFT JOIN Evrak_Turu e ON k.Evrak_Kodu = "
               "e.Evrak_Kodu WHERE k.Tarih < c.Vade AND k.Evrak_Kodu <> 0 AND "
               "k.Evrak_Kodu NOT IN (14, 15) AND c.Vade BETWEEN ? AND ? "
               "GROUP BY c.Vade, k.Evrak_No, e.Aciklama, h.TAMUNVAN, c.Doviz_Kuru, k.Tarih, "
               "c.islem_Dvz")
        .arg(cariHesapSatirlari(yan, CariKapsam::Para, QStringLiteral("h.Grupkod"),
                                QStringLiteral("h.MID1")));
}

QVector<QStringList> cariler(const QSqlDatabase& db, const QDate& bas, const QDate& son) {
    const Oturum& o = oturum();
    // UNION drops a row that comes out of both halves alike in all ten columns. Each half has its
    // own pair of dates, hence the range is bound twice. The sort goes by column position: due
    // date, document number, account title.
    Sorgu s(db,
            cariYarisi(CariYan::Borc) + QStringLiteral(" UNION ") + cariYarisi(CariYan::Alacak) +
                QStringLiteral(" ORDER BY 1, 2, 4"),
            {bas, son, bas, son});
    s.calistir();
    QVector<QStringList> satirlar;
    while (s.sonraki()) {
        // The cells follow the SELECT of cariYarisi by position, so a column added or moved there
        // has to be moved here too.
        satirlar.push_back({tarih(s.deger(0)), yazi(s.deger(1)), yazi(s.deger(2)), yazi(s.deger(3)),
                            tutar(s.deger(4), o.TutarFormat), tutar(s.deger(5), o.Dvz1TutarFormat),
                            tutar(s.deger(6), o.Dvz2TutarFormat), yazi(s.deger(7)),
                            tutar(s.deger(8), KurBicimi), tarih(s.deger(9))});
    }
    return satirlar;
}

// An instalment counts as open while no live posting stands behind it. Once that posting is voided
// (Sil no longer 0) the instalment is listed again, and one without a posting number is listed as
// well.
QVector<QStringList> taksitler(const QSqlDatabase& db, const QDate& bas, const QDate& son) {
    // The plan's card by its group and id, as every reader of an account finds it: never by the
    // main account the plan row keeps.
    Sorgu s(db,
            QStringLiteral(
                "SELECT t.Vade_Tarihi, t.Evrak_No, h.TAMUNVAN, t.Tutar, t.Para_Birim, "
                "t.Doviz_Kuru FROM Taksit_H t INNER JOIN Hesaplar h ON %1 "
                "WHERE t.Para_Birim = 'YTL' AND "
                "t.Sil = 0 AND NOT EXISTS (SELECT 1 FROM Kayit k WHERE k.Kayit_No = t.Kayit_No "
                "AND k.Sil = 0) AND t.Vade_Tarihi BETWEEN ? AND ? "
                "ORDER BY t.Vade_Tarihi, t.Evrak_No, t.ID")
                .arg(cariKartKosulu(QStringLiteral("h"), QStringLiteral("t.Grup_Kodu"),
                                    QStringLiteral("t.MID1"))),
            {bas, son});
    s.calistir();
    QVector<QStringList> satirlar;
    while (s.sonraki()) {
        // The type is a fixed text, since the query has no column for it, and the empty last cell
        // stands for the posting date. Both keep the row at its eight cells.
        satirlar.push_back({tarih(s.deger(0)), yazi(s.deger(1)), QStringLiteral("Taksitli Satış"),
                            yazi(s.deger(2)), tutar(s.deger(3), oturum().TutarFormat),
                            yazi(s.deger(4)), tutar(s.deger(5), KurBicimi), QString()});
    }
    return satirlar;
}

// The cheques the portfolio holds (in hand, at a bank, our own given and not yet paid), one row
// each, as the portfolio's lists place them.
QVector<QStringList> cekler(const QSqlDatabase& db, const QDate& bas, const QDate& son) {
    // The portfolio does the choosing; here only the list and the range of due dates are set.
    PortfoySuzgeci suzgec;
    suzgec.liste = CekListesi::Elde;
    suzgec.bas = bas;
    suzgec.bit = son;
    QVector<QStringList> satirlar;
    for (const QStringList& r : cekPortfoyu(db, suzgec)) {
        // The entry posting number moves to the front, followed by the columns from Bordro1 up to
        // the one before it. Columns after GirisKayitNo are left out, so the loop relies on
        // Bordro1 coming before GirisKayitNo.
        QStringList h{r[PortfoySutunu::GirisKayitNo]};
        for (int i = PortfoySutunu::Bordro1; i < PortfoySutunu::GirisKayitNo; ++i) {
            h << r[i];
        }
        satirlar.push_back(h);
    }
    return satirlar;
}

}  // namespace

VadesiGelenler vadesiGelenler(const QSqlDatabase& db, const QDate& bugun) {
    // Both ends count, since the queries use BETWEEN: for the 10th the range runs from the 7th to
    // the 13th, seven days. Items up to three days overdue are therefore still listed.
    const QDate bas = bugun.addDays(-VadePenceresi);
    const QDate son = bugun.addDays(VadePenceresi);
    VadesiGelenler v;
    v.cariler = cariler(db, bas, son);
    v.taksitler = taksitler(db, bas, son);
    v.cekler = cekler(db, bas, son);
    return v;
}

}  // namespace onm
