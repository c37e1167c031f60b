#include "stock/StokListeIslemleri.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/StokAlislari.h"
#include "core/StokBakiyesi.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TrigramArama.h"
#include "platform/format/TurkceMetin.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

QString metin(const QVariant& v) {
    return v.isNull()                        ? QString()
           : v.typeId() == QMetaType::Double ? duzSayi(v.toDouble())
                                             : v.toString();
}

// A row as the grid shows it.
QStringList satirMetinleri(Sorgu& s) {
    QStringList satir;
    const int sutunlar = s.ham().record().count();
    for (int i = 0; i < sutunlar; ++i) {
        satir << metin(s.deger(i));
    }
    return satir;
}

// A statement's rows with its values, as the grid shows them, and its number of columns.
SayfaliModel::Sayfa satirlariOku(const QString& sql, const QVariantList& degerler) {
    Sorgu s(sirketVeritabani(), sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    // Without values the statement runs unprepared; a placeholder-free text needs none.
    s.ham().setForwardOnly(true);
    s.calistir();
    SayfaliModel::Sayfa sonuc;
    sonuc.sutunlar = s.ham().record().count();
    while (s.sonraki()) {
        sonuc.satirlar << satirMetinleri(s);
    }
    sonuc.okunan = static_cast<int>(sonuc.satirlar.size());
    return sonuc;
}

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

// A sum of stored quantities formatted as the stock balance shows it.
QString bakiye(const QString& ifade) {
    return miktar(stokBakiyesiSql(ifade, sirketVeritabani()));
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

// A card text in lower case: the copy the card writers keep, or for a row written without it
// (an import, an older program) the text lower-cased on the spot.
QString kartMetni(const char* sutun) {
    static const QHash<QString, QString> kucukleri = {
        {QStringLiteral("Stok_Kodu"), QStringLiteral("Kucuk_Kodu")},
        {QStringLiteral("Stok_Adi"), QStringLiteral("Kucuk_Adi")},
        {QStringLiteral("Stok_Kodu2"), QStringLiteral("Kucuk_Kodu2")}};
    const QString s = QLatin1String(sutun);
    return QStringLiteral("COALESCE(t.") + kucukleri.value(s) + QStringLiteral(", ") +
           kucuk(QStringLiteral("t.") + s) + QLatin1Char(')');
}

QString kartBenzer(const char* sutun) {
    return kartMetni(sutun) + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

// The joined group is one whose name holds the text. The groups are few: their names are
// lower-cased once per statement, not once per card.
QString grupAdiBenzer() {
    return QStringLiteral("g.ID IN (SELECT ID FROM Gruplar WHERE ") +
           benzer(QStringLiteral("Grupadi")) + QLatin1Char(')');
}

// The narrowing arms every picker shares: cards whose lower-cased copy is missing (they are
// compared on the spot, so always candidates), cards in a group whose name holds the text
// (joined by group code alone, which covers both pickers' joins) and one column equal to a
// value.
const QString Kopyasiz = QStringLiteral(
    "(Kucuk_Kodu IS NULL AND Stok_Kodu IS NOT NULL) OR (Kucuk_Adi IS NULL AND Stok_Adi IS NOT "
    "NULL) OR (Kucuk_Kodu2 IS NULL AND Stok_Kodu2 IS NOT NULL)");

SorguParcasi grubuBenzeyenler(const QString& arama) {
    SorguParcasi s;
    s.ekle(QStringLiteral("SELECT t.SID2 FROM Gruplar g JOIN Stok_Tanim t ON t.Stok_Grubu = "
                          "g.Grup WHERE t.Sil = 0 AND ") +
               grupAdiBenzer(),
           icinde(arama));
    return s;
}

SorguParcasi esitler(const char* sutun, const QVariant& deger) {
    SorguParcasi s;
    s.ekle(QStringLiteral("SELECT SID2 FROM Stok_Tanim WHERE Sil = 0 AND %1 = ?")
               .arg(QLatin1String(sutun)),
           deger);
    return s;
}

SorguParcasi kodIleBaslayanlar(const char* sutun, const QString& arama) {
    return trigram::baslayanlar(sirketVeritabani(), "Stok_Tanim", "SID2", sutun, trKucuk(arama));
}

// The keys of the live cards a text of three letters or more may find, through the trigram
// index of the names and the picker's own arms; nothing for a shorter text or too many
// candidates, when the picker reads in its own order as before.
std::optional<QVariantList> stokAdaylari(const QString& arama, QList<SorguParcasi> kollar) {
    const QString k = trKucuk(arama);
    if (!trigram::kullanilir(k)) {
        return std::nullopt;
    }
    const QSqlDatabase db = sirketVeritabani();
    SorguParcasi kopyasizlar;
    // Deleted ones too: only so is the partial index the statement's way in.
    kopyasizlar += QStringLiteral("SELECT SID2 FROM Stok_Tanim WHERE ") + Kopyasiz;
    kollar << trigram::icerenler(db, trigram::StokAdi, k) << kopyasizlar;
    return trigram::adaylar(db, "Stok_Tanim", "SID2", kollar);
}

// " AND t.SID2 IN (…)" for the candidates, if the text has them.
void adaylarlaDaralt(QString& sql, QVariantList& degerler,
                     const std::optional<QVariantList>& adaylar) {
    if (!adaylar) {
        return;
    }
    SorguParcasi kosul;
    trigram::anahtarKosulu(kosul, QStringLiteral("t.SID2"), *adaylar);
    sql += kosul.sql;
    degerler += kosul.degerler;
}

QString yerTutucular(qsizetype sayi) {
    QStringList y(sayi, QStringLiteral("?"));
    return y.join(QStringLiteral(", "));
}

// The formatted sums of `sql` per card key (its first column), for the keys given.
QHash<QString, QStringList> kartToplamlari(const QSqlDatabase& db, const QString& sql,
                                           const QStringList& anahtarlar) {
    Sorgu s(db, sql);
    for (const QString& a : anahtarlar) {
        s.bagla(a);
    }
    s.ham().setForwardOnly(true);
    s.calistir();
    QHash<QString, QStringList> toplamlar;
    while (s.sonraki()) {
        toplamlar[s.deger(0).toString()] << s.deger(1).toString();
    }
    return toplamlar;
}

// The balance of the live movements per card and unit, for the cards of a page.
QString bakiyeler(qsizetype kartlar) {
    return QStringLiteral("SELECT s.Stok_Kodu, ") +
           yoksaSifir(bakiye, QStringLiteral("SUM(s.Giren1 - s.Cikan1)")) +
           QStringLiteral(
               " FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
               "AND s.Stok_Kodu IN (") +
           yerTutucular(kartlar) + QStringLiteral(") GROUP BY s.Stok_Kodu, s.Birim1");
}

// The average cost of the live purchases per depot, card and account, for the cards of a page.
QString maliyetler(qsizetype kartlar) {
    const QString ortalama =
        alisYoksaEksiAcilis(QStringLiteral("k"), QStringLiteral("s"), [](const QString& kosul) {
            return QStringLiteral(
                       "SUM(CASE WHEN %1 THEN c.Tutar_Ytl END) / NULLIF(SUM(CASE WHEN %1 THEN "
                       "s.Giren1 END), 0)")
                .arg(kosul);
        });
    return QStringLiteral("SELECT k.B_MID, ") + yoksaSifir(tutar, ortalama) +
           QStringLiteral(
               " FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No JOIN Stok_H s ON "
               "s.Kayit_No = k.Kayit_No WHERE ") +
           stokAlisKosulu() + QStringLiteral(" AND k.B_MID IN (") + yerTutucular(kartlar) +
           QStringLiteral(") GROUP BY s.Depo_Kodu, k.B_MID, k.B_Hs");
}

// A page of the stock picker: the card lines, then a line per balance and cost of each.
SayfaliModel::Sayfa stokSayfasi(const QString& kartlar, const QVariantList& degerler, int bas,
                                int sayfa) {
    const QSqlDatabase db = sirketVeritabani();
    // The whole page is read before the sums are asked: on the server a second statement on
    // the connection would cut the first one's rows off.
    const QList<QStringList> kartSatirlari =
        satirlariOku(kartlar, degerler + QVariantList{sayfa, bas}).satirlar;
    QStringList anahtarlar;
    for (const QStringList& kart : kartSatirlari) {
        if (!kart[4].isNull() && !anahtarlar.contains(kart[4])) {
            anahtarlar << kart[4];
        }
    }
    QHash<QString, QStringList> bakiye;
    QHash<QString, QStringList> maliyet;
    if (!anahtarlar.isEmpty()) {
        bakiye = kartToplamlari(db, bakiyeler(anahtarlar.size()), anahtarlar);
        maliyet = kartToplamlari(db, maliyetler(anahtarlar.size()), anahtarlar);
    }
    SayfaliModel::Sayfa s;
    s.sutunlar = 7;
    s.okunan = static_cast<int>(kartSatirlari.size());
    s.son = s.okunan < sayfa;
    for (const QStringList& kart : kartSatirlari) {
        const bool anahtarli = !kart[4].isNull();
        // A service is never in stock: its sales would show as a negative quantity.
        const bool hizmet = kart[7].toInt() == AnaHesapKodu::Hizmet_Karti && !kart[7].isEmpty();
        const QStringList miktarlar = hizmet      ? QStringList{QString()}
                                      : anahtarli ? bakiye.value(kart[4], {kart[5]})
                                                  : QStringList{kart[5]};
        const QStringList ortalamalar =
            anahtarli ? maliyet.value(kart[4], {kart[6]}) : QStringList{kart[6]};
        for (const QString& m : miktarlar) {
            for (const QString& o : ortalamalar) {
                s.satirlar << QStringList{kart[0], kart[1], kart[2], m, kart[3], o, kart[4]};
            }
        }
    }
    return s;
}

}  // namespace

SayfaliModel::Okuyucu stokListesiSayfalari(const QString& arama, int sayfa) {
    // The card lines carry the format's zeros for cards without balance or cost; the engine
    // works those out once per statement.
    QString kartlar = QStringLiteral(
                          "SELECT t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Birim1, "
                          "t.SID2, ") +
                      miktar(QStringLiteral("0")) + QStringLiteral(", ") +
                      tutar(QStringLiteral("0")) + QStringLiteral(", t.A_Hs") + KartlarVeGruplari +
                      QStringLiteral(" WHERE t.Sil = 0");
    QVariantList degerler;
    if (!arama.isEmpty()) {
        kartlar += QStringLiteral(" AND (") + kartBenzer("Stok_Kodu") + QStringLiteral(" OR ") +
                   kartBenzer("Stok_Adi") + QStringLiteral(" OR ") + grupAdiBenzer() +
                   QLatin1Char(')');
        degerler = {baslayan(arama), icinde(arama), icinde(arama)};
        adaylarlaDaralt(
            kartlar, degerler,
            stokAdaylari(arama, {kodIleBaslayanlar("Kucuk_Kodu", arama), grubuBenzeyenler(arama)}));
    }
    // The index on the lower-cased code gives the order, so a page ends the scan.
    kartlar += QStringLiteral(
        " ORDER BY t.Sil, t.Kucuk_Kodu, t.SID2, t.Stok_Adi, g.Grupadi LIMIT ? OFFSET ?");
    return
        [kartlar, degerler, sayfa](int bas) { return stokSayfasi(kartlar, degerler, bas, sayfa); };
}

SayfaliModel::Okuyucu sorguSayfalari(const SeciciSorgusu& sorgu, int sayfa) {
    return [sorgu, sayfa](int bas) {
        SayfaliModel::Sayfa sonuc = satirlariOku(sorgu.sql + QStringLiteral(" LIMIT ? OFFSET ?"),
                                                 sorgu.degerler + QVariantList{sayfa, bas});
        sonuc.son = sonuc.okunan < sayfa;
        return sonuc;
    };
}

QList<QStringList> tumSayfalar(const SayfaliModel::Okuyucu& okuyucu) {
    QList<QStringList> satirlar;
    int bas = 0;
    for (;;) {
        SayfaliModel::Sayfa s = okuyucu(bas);
        satirlar.append(std::move(s.satirlar));
        bas += s.okunan;
        if (s.son) {
            return satirlar;
        }
    }
}

SeciciSorgusu kisaListeSorgusu(const QString& arama) {
    SeciciSorgusu s;
    QString kosul;
    QVariantList degerler;
    if (!arama.isEmpty()) {
        kosul = QStringLiteral(" AND (") + kartBenzer("Stok_Kodu") +
                QStringLiteral(" OR t.Barkod = ? OR ") + kartBenzer("Stok_Kodu2") +
                QStringLiteral(" OR ") + kartBenzer("Stok_Adi") +
                QStringLiteral(" OR t.Stok_Grubu = ? OR ") + grupAdiBenzer() + QStringLiteral(")");
        degerler = {baslayan(arama), arama, baslayan(arama), icinde(arama), arama, icinde(arama)};
        adaylarlaDaralt(
            kosul, degerler,
            stokAdaylari(arama, {kodIleBaslayanlar("Kucuk_Kodu", arama), esitler("Barkod", arama),
                                 kodIleBaslayanlar("Kucuk_Kodu2", arama),
                                 esitler("Stok_Grubu", arama), grubuBenzeyenler(arama)}));
    }
    s.sql = QStringLiteral("SELECT t.Stok_Kodu, t.Stok_Adi, t.Stok_Grubu, g.Grupadi, ") +
            bakiye(QStringLiteral("SUM(s.Giren1) - SUM(s.Cikan1)")) +
            QStringLiteral(
                " AS Mevcut, t.Birim1 FROM Gruplar g JOIN Stok_Tanim t ON g.Grup = t.Stok_Grubu "
                "JOIN Stok_H s ON s.Stok_Kodu = t.SID2 JOIN Kayit k ON k.Kayit_No = s.Kayit_No "
                "WHERE k.Sil = 0 AND t.Sil = 0 AND g.Ana_Hs = 153 AND (t.A_Hs IS NULL OR "
                "t.A_Hs <> 0)") +
            kosul +
            QStringLiteral(
                " GROUP BY t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Birim1, t.Stok_Grubu UNION "
                "SELECT t.Stok_Kodu, t.Stok_Adi, t.Stok_Grubu, g.Grupadi, CASE WHEN t.A_Hs = 0 "
                "THEN NULL ELSE ") +
            miktar(QStringLiteral("0")) +
            // A service is never in stock: its sales would show as a negative quantity.
            QStringLiteral(
                " END AS Mevcut, t.Birim1 FROM Gruplar g JOIN Stok_Tanim t ON g.Grup = "
                "t.Stok_Grubu WHERE t.Sil = 0 AND (t.A_Hs = 0 OR t.SID2 NOT IN (SELECT "
                "s.Stok_Kodu FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                "AND s.Stok_Kodu IS NOT NULL))") +
            kosul + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
    s.degerler = degerler + degerler;
    return s;
}

SeciciSorgusu lotSorgusu(const QString& arama) {
    SeciciSorgusu s;
    s.sql = QStringLiteral("SELECT s.Lot_No, s.Stok_Kodu, t.Stok_Kodu, t.Stok_Adi, ") +
            bakiye(QStringLiteral("SUM(s.Giren1) - SUM(s.Cikan1)")) +
            QStringLiteral(
                " AS MKTR, s.Birim1 FROM Stok_H s JOIN Cari_H c ON c.Kayit_No = s.Kayit_No "
                "JOIN Kayit k ON k.Kayit_No = s.Kayit_No JOIN Stok_Tanim t ON t.SID2 = "
                "s.Stok_Kodu WHERE k.Sil = 0 AND t.Sil = 0 AND (") +
            kartMetni("Stok_Kodu") + QStringLiteral(" = ? OR ") + kartBenzer("Stok_Adi") +
            QStringLiteral(" OR t.Stok_Grubu = ?)");
    s.degerler = {trKucuk(arama), icinde(arama), arama};
    adaylarlaDaralt(
        s.sql, s.degerler,
        stokAdaylari(arama, {esitler("Kucuk_Kodu", trKucuk(arama)), esitler("Stok_Grubu", arama)}));
    s.sql += QStringLiteral(
        " GROUP BY s.Lot_No, s.Stok_Kodu, t.Stok_Kodu, t.Stok_Adi, s.Birim1 ORDER BY "
        "t.Stok_Kodu, s.Lot_No, s.Stok_Kodu, t.Stok_Adi, s.Birim1");
    return s;
}

QList<QStringList> seciciSatirlari(const SeciciSorgusu& sorgu) {
    return satirlariOku(sorgu.sql, sorgu.degerler).satirlar;
}

}  // namespace onm
