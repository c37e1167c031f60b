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

}  // namespace

SeciciSorgusu stokListesiSorgusu(const QString& arama) {
    SeciciSorgusu s;
    s.sql = QStringLiteral("SELECT t.Stok_Kodu, t.Stok_Adi, g.Grupadi, ") +
            miktar(QStringLiteral("CASE WHEN v1.Deyim1 IS NOT NULL THEN v1.Deyim1 ELSE 0 END")) +
            QStringLiteral(" AS Deyim3, t.Birim1, ") +
            tutar(QStringLiteral("CASE WHEN v2.Ort IS NOT NULL THEN v2.Ort ELSE 0 END")) +
            QStringLiteral(
                " AS Ort, t.SID2 FROM Stok_Tanim t "
                "LEFT JOIN (SELECT s.Stok_Kodu, SUM(s.Giren1 - s.Cikan1) AS Deyim1, s.Birim1 "
                "FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                "GROUP BY s.Stok_Kodu, s.Birim1) v1 ON v1.Stok_Kodu = t.SID2 "
                "LEFT JOIN Gruplar g ON g.Grup = t.Stok_Grubu AND g.Ana_Hs = t.A_Hs "
                "LEFT JOIN (SELECT s.Depo_Kodu, k.B_MID AS SID2, SUM(c.Tutar_Ytl) / "
                "SUM(s.Giren1) AS Ort FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                "JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE s.Giren1 <> 0 AND k.B_Hs IN "
                "(153, 0) AND k.Sil = 0 GROUP BY s.Depo_Kodu, k.B_MID, k.B_Hs) v2 "
                "ON v2.SID2 = t.SID2 WHERE t.Sil = 0");
    if (!arama.isEmpty()) {
        s.sql += QStringLiteral(" AND (") + benzer(QStringLiteral("t.Stok_Kodu")) +
                 QStringLiteral(" OR ") + benzer(QStringLiteral("t.Stok_Adi")) +
                 QStringLiteral(" OR ") + benzer(QStringLiteral("g.Grupadi")) + QStringLiteral(")");
        s.degerler = {baslayan(arama), icinde(arama), icinde(arama)};
    }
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
