#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db/SayfaliModel.h"

namespace onm {

// A picker's statement with its bound values.
struct SeciciSorgusu {
    QString sql;
    QVariantList degerler;
};

// Card lines a picker reads at a time: a few screens, so a keystroke costs one small page and
// the balances of its cards only.
inline constexpr int SeciciSayfasi = 64;

// The stock picker: every live card with its balance in unit 1 and its average purchase cost
// per depot; a search text finds a card whose code begins with it or whose name or group name
// holds it, Turkish letters in either case. Columns: code, name, group name, balance, unit,
// average cost, SID2. The cards come a page at a time in the order of their code, and the
// balances and costs are summed for the cards of the page only.
SayfaliModel::Okuyucu stokListesiSayfalari(const QString& arama, int sayfa = SeciciSayfasi);

// A statement's rows a page at a time (the statement ends in its own ORDER BY).
SayfaliModel::Okuyucu sorguSayfalari(const SeciciSorgusu& sorgu, int sayfa = SeciciSayfasi);

// Every row a reader gives, page after page (tests and benchmarks).
QList<QStringList> tumSayfalar(const SayfaliModel::Okuyucu& okuyucu);

// The short picker: live cards of stock groups under 153 with movements and their balance,
// cards without movements with 0, and service cards with no quantity; a search text also finds a
// whole barcode, the start of the second code and a group code. Columns: code, name, group code,
// group name, balance, unit.
SeciciSorgusu kisaListeSorgusu(const QString& arama);

// The lot picker: one line per lot, card and unit with the quantity on hand; a search text
// finds a card whose code or group code equals it or whose name holds it. Columns: lot, SID2,
// code, name, quantity, unit.
SeciciSorgusu lotSorgusu(const QString& arama);

// Every row of the statement as the grid shows it (tests and benchmarks).
QList<QStringList> seciciSatirlari(const SeciciSorgusu& sorgu);

}  // namespace onm
