#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace onm {

// A picker's statement with its bound values.
struct SeciciSorgusu {
    QString sql;
    QVariantList degerler;
};

// The stock picker: every live card with its balance in unit 1 and its average purchase cost
// per depot; a search text finds a card whose code begins with it or whose name or group name
// holds it, Turkish letters in either case. Columns: code, name, group name, balance, unit,
// average cost, SID2.
SeciciSorgusu stokListesiSorgusu(const QString& arama);

// The short picker: live cards of stock groups under 153 with movements and their balance,
// and cards without movements with 0; a search text also finds a whole barcode, the start of
// the second code and a group code. Columns: code, name, group code, group name, balance,
// unit.
SeciciSorgusu kisaListeSorgusu(const QString& arama);

// The lot picker: one line per lot, card and unit with the quantity on hand; a search text
// finds a card whose code or group code equals it or whose name holds it. Columns: lot, SID2,
// code, name, quantity, unit.
SeciciSorgusu lotSorgusu(const QString& arama);

// Every row of the statement as the grid shows it (tests and benchmarks).
QList<QStringList> seciciSatirlari(const SeciciSorgusu& sorgu);

}  // namespace onm
