#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <string>

#include "platform/db/Sorgu.h"

namespace onm::test {

// Every row a query over a number answers, column by column.
inline void satirlariDok(const QSqlDatabase& db, const QString& sql, const QString& no,
                         QStringList& l) {
    Sorgu s(db, sql, {no});
    s.calistir();
    while (s.sonraki()) {
        const QSqlRecord r = s.ham().record();
        QStringList a;
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = s.deger(i);
            a << r.fieldName(i).toLower() + '=' +
                     (v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed());
        }
        l << a.join(QLatin1Char('|'));
    }
}

// Every record of a number in the given tables, each tied to its posting by Kayit_No.
inline QStringList kayitTablolariniDok(const QSqlDatabase& db, const QString& no,
                                       const QStringList& tablolar) {
    QStringList l;
    for (const QString& tablo : tablolar) {
        satirlariDok(db,
                     QStringLiteral("SELECT t.* FROM %1 t JOIN Kayit k ON k.Kayit_No = "
                                    "t.Kayit_No WHERE k.Evrak_No = ? ORDER BY t.Kayit_No")
                         .arg(tablo),
                     no, l);
    }
    return l;
}

// Every record of a number as stored, column by column: its postings (voided ones too) with
// their amount and stock rows, and its options row.
inline QStringList tumKayitlar(const QSqlDatabase& db, const QString& no) {
    QStringList l = kayitTablolariniDok(db, no, {"Kayit", "Cari_H", "Stok_H"});
    satirlariDok(db, QStringLiteral("SELECT * FROM Fatura WHERE Evrak_No = ?"), no, l);
    return l;
}

// The fields in which two snapshots differ, each as "before -> after"; empty when equal.
inline std::string farklar(const QStringList& once, const QStringList& sonra) {
    QStringList l;
    if (once.size() != sonra.size()) {
        l << QStringLiteral("%1 rows -> %2").arg(once.size()).arg(sonra.size());
    }
    for (qsizetype i = 0; i < std::min(once.size(), sonra.size()); ++i) {
        const QStringList a = once[i].split(QLatin1Char('|'));
        const QStringList b = sonra[i].split(QLatin1Char('|'));
        for (qsizetype j = 0; j < std::max(a.size(), b.size()); ++j) {
            if (a.value(j) != b.value(j)) {
                l << a.value(j) + QStringLiteral(" -> ") + b.value(j);
            }
        }
    }
    return l.join(QStringLiteral("; ")).toStdString();
}

}  // namespace onm::test
