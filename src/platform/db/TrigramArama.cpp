#include "platform/db/TrigramArama.h"

#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"

namespace onm::trigram {
namespace {

bool sqliteMi(const QSqlDatabase& db) {
    return Baglanti::lehce(db).motorSoneki() == QLatin1String("sqlite");
}

// The largest character there is: every text that begins with a prefix sorts below the prefix
// followed by it, byte by byte as SQLite compares.
const QString EnBuyukHarf = QString::fromUcs4(U"\U0010FFFF");

}  // namespace

bool kullanilir(const QString& kucukMetin) {
    return kucukMetin.toUcs4().size() >= 3;
}

namespace {

// The keys of the live cards whose copies `sutunlar` (index columns of `dizin`'s FTS table, on
// SQLite) may hold the text.
SorguParcasi icerenler(const QSqlDatabase& db, const Dizin& dizin, const QStringList& sutunlar,
                       const QString& kucukMetin) {
    SorguParcasi s;
    if (sqliteMi(db)) {
        // One quoted phrase in the named columns only: the index finds the texts holding its
        // trigrams in a row.
        QString ifade = kucukMetin;
        ifade.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // Joined, not "IN (…)": the matches stream, so the caller's limit ends the read.
        s.ekle(
            QStringLiteral("SELECT a.%1 FROM %3 d JOIN %2 a ON a.No = d.rowid WHERE d.%3 MATCH ?")
                .arg(QLatin1String(dizin.anahtar), QLatin1String(dizin.satirTablosu),
                     QLatin1String(dizin.ftsTablosu)),
            QStringLiteral("{%1} : \"").arg(sutunlar.join(QLatin1Char(' '))) + ifade +
                QLatin1Char('"'));
        return s;
    }
    s.ekle(QStringLiteral("SELECT %1 FROM %2 WHERE Sil = 0 AND %3 LIKE ? ESCAPE '\\'")
               .arg(QLatin1String(dizin.anahtar), QLatin1String(dizin.tablo),
                    QLatin1String(dizin.kucukSutun)),
           QLatin1Char('%') + likeKacis(kucukMetin) + QLatin1Char('%'));
    return s;
}

}  // namespace

SorguParcasi icerenler(const QSqlDatabase& db, const Dizin& dizin, const QString& kucukMetin) {
    return icerenler(db, dizin, {QLatin1String(dizin.satirSutunu)}, kucukMetin);
}

SorguParcasi baslayanlar(const QSqlDatabase& db, const char* tablo, const char* anahtar,
                         const char* sutun, const QString& kucukMetin) {
    SorguParcasi s;
    const QString bas =
        QStringLiteral("SELECT %1 FROM %2 WHERE Sil = 0 AND %3 ")
            .arg(QLatin1String(anahtar), QLatin1String(tablo), QLatin1String(sutun));
    if (sqliteMi(db)) {
        // A range on the column's index.
        s.ekle(bas + QStringLiteral(">= ?"), kucukMetin);
        s.ekle(QStringLiteral(" AND %1 < ?").arg(QLatin1String(sutun)), kucukMetin + EnBuyukHarf);
        return s;
    }
    s.ekle(bas + QStringLiteral("LIKE ? ESCAPE '\\'"), likeKacis(kucukMetin) + QLatin1Char('%'));
    return s;
}

std::optional<QVariantList> adaylar(const QSqlDatabase& db, const char* tablo, const char* anahtar,
                                    const QList<SorguParcasi>& kollar) {
    const QString anahtarsiz =
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL AND Sil = 0 LIMIT 1")
            .arg(QLatin1String(tablo), QLatin1String(anahtar));
    if (tekDeger(db, anahtarsiz).isValid()) {
        return std::nullopt;
    }
    SorguParcasi birlesik;
    birlesik += QStringLiteral("SELECT * FROM (");
    for (int i = 0; i < kollar.size(); ++i) {
        if (i > 0) {
            // A key given twice costs nothing, and without the sort the limit ends the read.
            birlesik += QStringLiteral(" UNION ALL ");
        }
        birlesik += kollar[i].sql;
        birlesik.degerler += kollar[i].degerler;
    }
    birlesik.ekle(QStringLiteral(") a LIMIT ?"), EnCokAday + 1);
    Sorgu s = birlesik.sorgu(db);
    s.ham().setForwardOnly(true);
    s.calistir();
    QVariantList anahtarlar;
    while (s.sonraki()) {
        anahtarlar << s.deger(0);
    }
    if (anahtarlar.size() > EnCokAday) {
        return std::nullopt;
    }
    return anahtarlar;
}

std::optional<QVariantList> hesapAdaylari(const QSqlDatabase& db, const QString& kucukMetin,
                                          const QList<Dizin>& dizinler) {
    if (!kullanilir(kucukMetin)) {
        return std::nullopt;
    }
    QList<SorguParcasi> kollar;
    if (sqliteMi(db)) {
        // SQLite's index holds every column of the card: one look serves them all.
        QStringList sutunlar;
        for (const Dizin& d : dizinler) {
            sutunlar << QLatin1String(d.satirSutunu);
        }
        if (!dizinler.isEmpty()) {
            kollar << icerenler(db, dizinler.first(), sutunlar, kucukMetin);
        }
    } else {
        for (const Dizin& d : dizinler) {
            kollar << icerenler(db, d, kucukMetin);
        }
    }
    // Deleted ones too: only so is the partial index the statement's way in.
    SorguParcasi kopyasizlar;
    kopyasizlar += QStringLiteral(
        "SELECT Sira_No FROM Hesaplar WHERE (Kucuk_MID2 IS NULL AND MID2 IS NOT NULL) OR "
        "(Kucuk_UNVAN IS NULL AND UNVAN IS NOT NULL) OR (Kucuk_TAMUNVAN IS NULL AND TAMUNVAN IS "
        "NOT NULL)");
    kollar << kopyasizlar;
    return adaylar(db, "Hesaplar", "Sira_No", kollar);
}

void anahtarKosulu(SorguParcasi& sorgu, const QString& sutun, const QVariantList& anahtarlar) {
    if (anahtarlar.isEmpty()) {
        sorgu += QStringLiteral(" AND 1 = 0");
        return;
    }
    sorgu += QStringLiteral(" AND ") + sutun + QStringLiteral(" IN (");
    for (int i = 0; i < anahtarlar.size(); ++i) {
        sorgu.ekle(i > 0 ? QStringLiteral(", ?") : QStringLiteral("?"), anahtarlar[i]);
    }
    sorgu += QStringLiteral(")");
}

}  // namespace onm::trigram
