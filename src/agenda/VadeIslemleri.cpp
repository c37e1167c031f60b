#include "agenda/VadeIslemleri.h"

#include "core/CariHesapSatirlari.h"
#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

const QString KurBicimi = QStringLiteral("###,##0.0000");

QString tarih(const QVariant& v) {
    return v.isNull() ? QString() : tarihMetni(v.toDate());
}

QString tutar(const QVariant& v, const QString& maske) {
    return v.isNull() ? QString() : sayiBicimle(v.toDouble(), maske);
}

QString yazi(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// One half of the postings: the current account on the side `yan`, whatever main account the
// document booked it on.
QString cariYarisi(CariYan yan) {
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
    Sorgu s(db,
            cariYarisi(CariYan::Borc) + QStringLiteral(" UNION ") + cariYarisi(CariYan::Alacak) +
                QStringLiteral(" ORDER BY 1, 2, 4"),
            {bas, son, bas, son});
    s.calistir();
    QVector<QStringList> satirlar;
    while (s.sonraki()) {
        satirlar.push_back({tarih(s.deger(0)), yazi(s.deger(1)), yazi(s.deger(2)), yazi(s.deger(3)),
                            tutar(s.deger(4), o.TutarFormat), tutar(s.deger(5), o.Dvz1TutarFormat),
                            tutar(s.deger(6), o.Dvz2TutarFormat), yazi(s.deger(7)),
                            tutar(s.deger(8), KurBicimi), tarih(s.deger(9))});
    }
    return satirlar;
}

QVector<QStringList> taksitler(const QSqlDatabase& db, const QDate& bas, const QDate& son) {
    Sorgu s(db,
            QStringLiteral(
                "SELECT t.Vade_Tarihi, t.Evrak_No, h.TAMUNVAN, t.Tutar, t.Para_Birim, "
                "t.Doviz_Kuru FROM Taksit_H t INNER JOIN Hesaplar h ON h.Ana_Hs = t.Ana_Hs AND "
                "h.Grupkod = t.Grup_Kodu AND h.MID1 = t.MID1 WHERE t.Para_Birim = 'YTL' AND "
                "t.Sil = 0 AND NOT EXISTS (SELECT 1 FROM Kayit k WHERE k.Kayit_No = t.Kayit_No "
                "AND k.Sil = 0) AND t.Vade_Tarihi BETWEEN ? AND ? "
                "ORDER BY t.Vade_Tarihi, t.Evrak_No, t.ID"),
            {bas, son});
    s.calistir();
    QVector<QStringList> satirlar;
    while (s.sonraki()) {
        satirlar.push_back({tarih(s.deger(0)), yazi(s.deger(1)), QStringLiteral("Taksitli Satış"),
                            yazi(s.deger(2)), tutar(s.deger(3), oturum().TutarFormat),
                            yazi(s.deger(4)), tutar(s.deger(5), KurBicimi), QString()});
    }
    return satirlar;
}

QVector<QStringList> cekler(const QSqlDatabase& db, const QDate& bas, const QDate& son) {
    // Balance per cheque, its entries (who gave it), its exits (who received it) and its
    // particulars, all over live postings.
    const QString sql = QStringLiteral(
        "WITH P1 AS (SELECT c.Cek_No, SUM(c.Tutar) AS ToplaTutar FROM Cek_ c INNER JOIN Kayit k "
        "ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 GROUP BY c.Cek_No), "
        "P2 AS (SELECT k.Evrak_No, c.Cek_No, h.TAMUNVAN, k.Kayit_No, c.Tarih FROM Kayit k "
        "INNER JOIN Cek_ c ON k.Kayit_No = c.Kayit_No LEFT JOIN Hesaplar h ON h.Ana_Hs = k.A_Hs "
        "AND h.Grupkod = k.A_Gr AND h.MID1 = k.A_MID WHERE c.Tutar > 0 AND k.Sil = 0), "
        "P3 AS (SELECT k.B_Hs, k.Evrak_No, c.Cek_No, h.TAMUNVAN, k.Kayit_No, c.Tarih FROM Kayit k "
        "INNER JOIN Cek_ c ON k.Kayit_No = c.Kayit_No LEFT JOIN Hesaplar h ON h.Ana_Hs = k.B_Hs "
        "AND h.Grupkod = k.B_Gr AND h.MID1 = k.B_MID WHERE c.Tutar < 0 AND k.Sil = 0), "
        "P4 AS (SELECT DISTINCT c.Cek_No, c.Banka, c.Sube, c.Vade, c.Para_Birim, "
        "ABS(c.Tutar) AS Deyim1 FROM Kayit k INNER JOIN Cek_ c ON k.Kayit_No = c.Kayit_No "
        "WHERE k.Sil = 0) "
        "SELECT P2.Kayit_No, P2.Evrak_No, P4.Deyim1, P4.Para_Birim, P4.Vade, P4.Cek_No, "
        "P4.Banka, P4.Sube, P2.TAMUNVAN, P2.Tarih, P3.Evrak_No, CASE WHEN P3.B_Hs = 100 THEN "
        "'TAHSİLAT' WHEN P3.B_Hs <> 100 THEN P3.TAMUNVAN END, P3.Tarih "
        "FROM ((P4 LEFT JOIN P1 ON P4.Cek_No = P1.Cek_No) LEFT JOIN P2 ON P4.Cek_No = P2.Cek_No) "
        "LEFT JOIN P3 ON P4.Cek_No = P3.Cek_No "
        "WHERE ABS(P1.ToplaTutar) > 0.00005 AND P4.Vade BETWEEN ? AND ? "
        "ORDER BY P4.Vade, P4.Cek_No, P2.Kayit_No, P3.Kayit_No");
    Sorgu s(db, sql, {bas, son});
    s.calistir();
    QVector<QStringList> satirlar;
    while (s.sonraki()) {
        satirlar.push_back({yazi(s.deger(0)), yazi(s.deger(1)),
                            tutar(s.deger(2), oturum().TutarFormat), yazi(s.deger(3)),
                            tarih(s.deger(4)), yazi(s.deger(5)), yazi(s.deger(6)), yazi(s.deger(7)),
                            yazi(s.deger(8)), tarih(s.deger(9)), yazi(s.deger(10)),
                            yazi(s.deger(11)), tarih(s.deger(12))});
    }
    return satirlar;
}

}  // namespace

VadesiGelenler vadesiGelenler(const QSqlDatabase& db, const QDate& bugun) {
    const QDate bas = bugun.addDays(-VadePenceresi);
    const QDate son = bugun.addDays(VadePenceresi);
    VadesiGelenler v;
    v.cariler = cariler(db, bas, son);
    v.taksitler = taksitler(db, bas, son);
    v.cekler = cekler(db, bas, son);
    return v;
}

}  // namespace onm
