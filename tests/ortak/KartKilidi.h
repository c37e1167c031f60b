#pragma once

#include <QSqlDatabase>

#include "platform/db/Baglanti.h"

namespace onm::test {

// A fixture that writes postings through the posting writer inside a transaction of its own
// locks the cards first, as every writer must (the posting writer refuses a current account's
// side otherwise): all of them, as the bulk writers do.
inline void kartlariKilitle(const QSqlDatabase& db) {
    tablonunSatirlariniKilitle(db, QStringLiteral("Hesaplar"), QStringLiteral("Sira_No"));
}

}  // namespace onm::test
