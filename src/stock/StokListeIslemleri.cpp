#include "stock/StokListeIslemleri.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

// Turkish lower case on both sides, so "ışık" finds "IŞIK" and "İnce" finds "ince".
QString kucuk(const QString& ifade) {
    const SqlParcalari& p = oturum().Sql;
    return p.SqlKucukBas + ifade + p.SqlKucukSon;
}

QString benzer(const QString& ifade) {
    return kucuk(ifade) + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

QString baslayan(const QString& metin) {
    return trKucuk(likeKacis(metin)) + QLatin1Char('%');
}

QString icinde(const QString& metin) {
    return QLatin1Char('%') + trKucuk(likeKacis(metin)) + QLatin1Char('%');
}

QString miktar(const QString& ifade) {
    const SqlParcalari& p = oturum().Sql;
    return p.SqlMiktarBas + ifade + p.SqlMiktarSon;
}

QString tutar(const QString& ifade) {
    const SqlParcalari& p = oturum().Sql;
    return p.SqlTutarBas + ifade + p.SqlTutarSon;
}

// A number formatted, or the format's zero where there is none. The zero is formatted on its
// own, so the server works it out once per statement and not once per card without movements.
QString yoksaSifir(QString (*bicim)(const QString&), const QString& ifade) {
    return QStringLiteral("CASE WHEN ") + ifade + QStringLiteral(" IS NOT NULL THEN ") +
           bicim(ifade) + QStringLiteral(" ELSE ") + bicim(QStringLiteral("0")) +
           QStringLiteral(" END");
}

// Every card with its group; the stock picker keeps the live ones.
const QString KartlarVeGruplari = QStringLiteral(
    " FROM Stok_Tanim t LEFT JOIN Gruplar g ON g.Grup = t.Stok_Grubu AND g.Ana_Hs = t.A_Hs");

// The cards a search found, as the statement keeps them in Bulunan.
const QString BulunanKartlar = QStringLiteral(" IN (SELECT SID2 FROM Bulunan)");

// The stock picker's search: the code begins with the text, or the name or the group name
// holds it.
QString stokAramasi() {
    return QStringLiteral(" AND (") + benzer(QStringLiteral("t.Stok_Kodu")) +
           QStringLiteral(" OR ") + benzer(QStringLiteral("t.Stok_Adi")) + QStringLiteral(" OR ") +
           benzer(QStringLiteral("g.Grupadi")) + QStringLiteral(")");
}

// The balance of the live movements per card and unit; `bulunanlarin` sums the cards found
// only.
QString bakiyeler(bool bulunanlarin) {
    return QStringLiteral(
               "(SELECT s.Stok_Kodu, SUM(s.Giren1 - s.Cikan1) AS Deyim1, s.Birim1 FROM Stok_H s "
               "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0") +
           (bulunanlarin ? QStringLiteral(" AND s.Stok_Kodu") + BulunanKartlar : QString()) +
           QStringLiteral(" GROUP BY s.Stok_Kodu, s.Birim1)");
}

// The average cost of the live purchases per depot, card and account; `bulunanlarin` sums the
// cards found only.
QString maliyetler(bool bulunanlarin) {
    return QStringLiteral(
               "(SELECT s.Depo_Kodu, k.B_MID AS SID2, SUM(c.Tutar_Ytl) / SUM(s.Giren1) AS Ort "
               "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No JOIN Stok_H s ON "
               "s.Kayit_No = k.Kayit_No WHERE s.Giren1 <> 0 AND k.B_Hs IN (153, 0) AND k.Sil = 0") +
           (bulunanlarin ? QStringLiteral(" AND k.B_MID") + BulunanKartlar : QString()) +
           QStringLiteral(" GROUP BY s.Depo_Kodu, k.B_MID, k.B_Hs)");
}

}  // namespace

SeciciSorgusu stokListesiSorgusu(const QString& arama) {
    SeciciSorgusu s;
    const bool aranan = !arama.isEmpty();
    QString bulunan;
    QString kosul;
    if (aranan) {
        // The search runs over the cards once, and balances and costs are summed for the cards
        // found only: a keystroke that narrows the list reads their movements, not the whole
        // company's. The card table still drives the statement, so the server plans it by its
        // statistics; the search is tested there again on the cards already found only, which
        // the check lets through whatever it answers for a card without SID2. Not a plain IN,
        // so the embedded engine reads the cards in their own order, as before.
        bulunan = QStringLiteral("WITH Bulunan AS (SELECT t.SID2") + KartlarVeGruplari +
                  QStringLiteral(" WHERE t.Sil = 0") + stokAramasi() + QStringLiteral(") ");
        kosul = QStringLiteral(" AND (t.SID2") + BulunanKartlar + QStringLiteral(") IS NOT FALSE") +
                stokAramasi();
        const QVariantList degerler = {baslayan(arama), icinde(arama), icinde(arama)};
        s.degerler = degerler + degerler;
    }
    s.sql = bulunan + QStringLiteral("SELECT t.Stok_Kodu, t.Stok_Adi, g.Grupadi, ") +
            yoksaSifir(miktar, QStringLiteral("v1.Deyim1")) +
            QStringLiteral(" AS Deyim3, t.Birim1, ") + yoksaSifir(tutar, QStringLiteral("v2.Ort")) +
            QStringLiteral(" AS Ort, t.SID2") + KartlarVeGruplari + QStringLiteral(" LEFT JOIN ") +
            bakiyeler(aranan) + QStringLiteral(" v1 ON v1.Stok_Kodu = t.SID2 LEFT JOIN ") +
            maliyetler(aranan) + QStringLiteral(" v2 ON v2.SID2 = t.SID2 WHERE t.Sil = 0") + kosul;
    return s;
}

SeciciSorgusu kisaListeSorgusu(const QString& arama) {
    SeciciSorgusu s;
    QString kosul;
    QVariantList degerler;
    if (!arama.isEmpty()) {
        kosul = QStringLiteral(" AND (") + benzer(QStringLiteral("t.Stok_Kodu")) +
                QStringLiteral(" OR t.Barkod = ? OR ") + benzer(QStringLiteral("t.Stok_Kodu2")) +
                QStringLiteral(" OR ") + benzer(QStringLiteral("t.Stok_Adi")) +
                QStringLiteral(" OR t.Stok_Grubu = ? OR ") + benzer(QStringLiteral("g.Grupadi")) +
                QStringLiteral(")");
        degerler = {baslayan(arama), arama, baslayan(arama), icinde(arama), arama, icinde(arama)};
    }
    s.sql = QStringLiteral("SELECT t.Stok_Kodu, t.Stok_Adi, t.Stok_Grubu, g.Grupadi, ") +
            miktar(QStringLiteral("SUM(s.Giren1) - SUM(s.Cikan1)")) +
            QStringLiteral(
                " AS Mevcut, t.Birim1 FROM Gruplar g JOIN Stok_Tanim t ON g.Grup = t.Stok_Grubu "
                "JOIN Stok_H s ON s.Stok_Kodu = t.SID2 JOIN Kayit k ON k.Kayit_No = s.Kayit_No "
                "WHERE k.Sil = 0 AND t.Sil = 0 AND g.Ana_Hs = 153") +
            kosul +
            QStringLiteral(
                " GROUP BY t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Birim1, t.Stok_Grubu UNION "
                "SELECT t.Stok_Kodu, t.Stok_Adi, t.Stok_Grubu, g.Grupadi, ") +
            miktar(QStringLiteral("0")) +
            QStringLiteral(
                " AS Mevcut, t.Birim1 FROM Gruplar g JOIN Stok_Tanim t ON g.Grup = t.Stok_Grubu "
                "WHERE t.Sil = 0 AND t.SID2 NOT IN (SELECT s.Stok_Kodu FROM Stok_H s JOIN Kayit k "
                "ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu IS NOT NULL)") +
            kosul + QStringLiteral(" ORDER BY 1, 2");
    s.degerler = degerler + degerler;
    return s;
}

SeciciSorgusu lotSorgusu(const QString& arama) {
    SeciciSorgusu s;
    s.sql = QStringLiteral("SELECT s.Lot_No, s.Stok_Kodu, t.Stok_Kodu, t.Stok_Adi, ") +
            miktar(QStringLiteral("SUM(s.Giren1) - SUM(s.Cikan1)")) +
            QStringLiteral(
                " AS MKTR, s.Birim1 FROM Stok_H s JOIN Cari_H c ON c.Kayit_No = s.Kayit_No "
                "JOIN Kayit k ON k.Kayit_No = s.Kayit_No JOIN Stok_Tanim t ON t.SID2 = "
                "s.Stok_Kodu WHERE k.Sil = 0 AND t.Sil = 0 AND (") +
            kucuk(QStringLiteral("t.Stok_Kodu")) + QStringLiteral(" = ? OR ") +
            benzer(QStringLiteral("t.Stok_Adi")) +
            QStringLiteral(
                " OR t.Stok_Grubu = ?) GROUP BY s.Lot_No, s.Stok_Kodu, t.Stok_Kodu, t.Stok_Adi, "
                "s.Birim1 ORDER BY t.Stok_Kodu, s.Lot_No");
    s.degerler = {trKucuk(arama), icinde(arama), arama};
    return s;
}

QList<QStringList> seciciSatirlari(const SeciciSorgusu& sorgu) {
    Sorgu s(sirketVeritabani(), sorgu.sql);
    for (const QVariant& d : sorgu.degerler) {
        s.bagla(d);
    }
    // Without values the statement runs unprepared; a placeholder-free text needs none.
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        QStringList satir;
        const int sutunlar = s.ham().record().count();
        for (int i = 0; i < sutunlar; ++i) {
            const QVariant v = s.deger(i);
            satir << (v.isNull()                        ? QString()
                      : v.typeId() == QMetaType::Double ? duzSayi(v.toDouble())
                                                        : v.toString());
        }
        satirlar << satir;
    }
    return satirlar;
}

}  // namespace onm
