#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace onm {

// The rows of `tablo` (by the key `anahtarlar`) the open write transaction on `db` locked as a
// save's first lock, remembered until the transaction ends, so that a writer of rows that hang
// on them can tell that they were locked before it (islemdeKilitli).
void kilitlenenleriAnimsa(const QSqlDatabase& db, const QString& tablo,
                          const QStringList& anahtarlar);

// Whether the open write transaction on `db` locked that row of `tablo`, or every row of it
// (tablonunSatirlariniKilitle); never outside a transaction.
bool islemdeKilitli(const QSqlDatabase& db, const QString& tablo, const QString& anahtar);

}  // namespace onm
