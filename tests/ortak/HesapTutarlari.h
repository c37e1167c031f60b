#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <string>

#include "platform/db/Sorgu.h"

namespace onm::test {

// The rows of a query of three key columns and a figure, "main.group.id figure" each, joined by
// " | ": the accounts a salesman's rates or a sale's card collections stand on.
inline std::string hesapTutarlari(const QSqlDatabase& db, const QString& sql,
                                  const QVariantList& degerler = {}) {
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    QStringList l;
    while (s.sonraki()) {
        l << QStringLiteral("%1.%2.%3 %4")
                 .arg(s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                      QString::number(s.deger(3).toDouble(), 'g', 12));
    }
    return l.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace onm::test
