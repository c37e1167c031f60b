/*
 * Inserts many rows with one statement, in one of two forms. On a server, sutunDizileri turns the
 * rows into one array text per column and dizilerleGonder unnests them; otherwise eklemeKomutu
 * builds a VALUES list with a placeholder per value. Both forms keep their prepared statements in
 * komutlar_, keyed by row count, with key 0 for the array form.
 */
#include "platform/db/CokSatirliEkleme.h"

#include <QLocale>

#include "platform/db/Lehce.h"

namespace onm {
namespace {

// One value as an element of the server's array text: quoted, with its quotes and backslashes
// escaped, or NULL.
void diziOgesiEkle(QString& metin, const QVariant& v) {
    // Unquoted, NULL is the null element; a text value "NULL" gets quotes below and stays text.
    if (v.isNull() || !v.isValid()) {
        metin += QStringLiteral("NULL");
        return;
    }
    QString deger;
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // The shortest text that reads back as the same double: 0.1 goes out as 0.1, without
            // losing digits.
            deger = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            break;
        case QMetaType::QDate:
            deger = v.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            deger = v.toDateTime().toString(Qt::ISODateWithMs);
            break;
        default:
            deger = v.toString();
            break;
    }
    metin += QLatin1Char('"');
    for (const QChar c : deger) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            metin += QLatin1Char('\\');
        }
        metin += c;
    }
    metin += QLatin1Char('"');
}

}  // namespace

// Two columns and three rows give "VALUES (?, ?), (?, ?), (?, ?)", six placeholders to be bound
// row by row.
QString eklemeKomutu(const QString& tablo, const QStringList& sutunlar, int satir) {
    QStringList yerler;
    yerler.fill(QStringLiteral("?"), sutunlar.size());
    QStringList satirlar;
    satirlar.fill(QStringLiteral("(") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')'),
                  satir);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(tablo, sutunlar.join(QStringLiteral(", ")), satirlar.join(QStringLiteral(", ")));
}

CokSatirliEkleme::CokSatirliEkleme(const QSqlDatabase& db, const QString& tablo,
                                   const QStringList& sutunlar)
    : db_(db), tablo_(tablo), sutunlar_(sutunlar) {}

void CokSatirliEkleme::gonder(const QVector<QVariantList>& satirlar) {
    if (satirlar.isEmpty()) {
        return;
    }
    if (sunucuMu(db_)) {
        // The driver sends a prepared statement's values as text within the statement: a row
        // of values a column each would be parsed value by value, an array a column once.
        dizilerleGonder(sutunDizileri(satirlar, sutunlar_.size()));
        return;
    }
    const int adet = static_cast<int>(satirlar.size());
    // The statement's text depends on the number of rows, so each batch size is prepared once and
    // reused when that size comes again.
    auto komut = komutlar_.find(adet);
    if (komut == komutlar_.end()) {
        komut = komutlar_.try_emplace(adet, db_, eklemeKomutu(tablo_, sutunlar_, adet)).first;
    }
    QVariantList degerler;
    degerler.reserve(adet * sutunlar_.size());
    for (const QVariantList& satir : satirlar) {
        // Appends the row's values one by one, not the list as a single value, which matches the
        // row-by-row order of the placeholders.
        degerler += satir;
    }
    komut->second.calistir(degerler);
    komut->second.bitir();
}

// Turns rows into columns: (1, a) and (2, b) become {"1","2"} and {"a","b"}. Each row must hold at
// least sutunSayisi values, in the order of the columns.
QVariantList sutunDizileri(const QVector<QVariantList>& satirlar, qsizetype sutunSayisi) {
    QVariantList diziler;
    for (qsizetype sutun = 0; sutun < sutunSayisi; ++sutun) {
        QString dizi = QStringLiteral("{");
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            if (i > 0) {
                dizi += QLatin1Char(',');
            }
            diziOgesiEkle(dizi, satirlar[i][sutun]);
        }
        dizi += QLatin1Char('}');
        diziler << dizi;
    }
    return diziler;
}

void CokSatirliEkleme::dizilerleGonder(const QVariantList& diziler) {
    // Key 0 can't meet a row count, because gonder returns early on an empty batch. One statement
    // serves every batch size here, since its placeholders count columns, not rows.
    auto komut = komutlar_.find(0);
    if (komut == komutlar_.end()) {
        QStringList yerler;
        for (const SunucuSutunTuru& tur : sunucuSutunTurleri(db_, tablo_, sutunlar_)) {
            // The arrays arrive as plain text, so the cast gives unnest the element type of each
            // column.
            yerler << QStringLiteral("CAST(? AS %1[])").arg(tur.dizide);
        }
        komut = komutlar_
                    .try_emplace(0, db_,
                                 QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM unnest(%3)")
                                     .arg(tablo_, sutunlar_.join(QStringLiteral(", ")),
                                          yerler.join(QStringLiteral(", "))))
                    .first;
    }
    komut->second.calistir(diziler);
    komut->second.bitir();
}

}  // namespace onm
