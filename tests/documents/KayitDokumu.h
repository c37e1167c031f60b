#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <string>

#include "platform/db/Sorgu.h"

namespace onm::test {

// Every record of a number as stored, column by column: its postings (voided ones too) with
// their amount and stock rows, and its options row.
inline QStringList tumKayitlar(const QSqlDatabase& db, const QString& no) {
    QStringList l;
    const auto oku = [&](const QString& sql) {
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
    };
    for (const char* tablo : {"Kayit", "Cari_H", "Stok_H"}) {
        oku(QStringLiteral("SELECT t.* FROM %1 t JOIN Kayit k ON k.Kayit_No = t.Kayit_No WHERE "
                           "k.Evrak_No = ? ORDER BY t.Kayit_No")
                .arg(QLatin1String(tablo)));
    }
    oku(QStringLiteral("SELECT * FROM Fatura WHERE Evrak_No = ?"));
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
