#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace onm {

// Why the deleted posting row `kayitNo` may not be restored: the later record that took its
// place (its instalment, or the instalment of that number in its plan saved again, tied to
// another collection; its plan's other down payment, or its plan saved again without one; its
// card's live opening; its trips billed by a newer invoice or left open), named in words;
// nothing when the row may come back. Asked inside the restore's transaction, after the row is
// locked: each check takes the lock the writers of its later record take, so the answer holds
// until the commit.
std::optional<QString> geriAlmaReddi(const QSqlDatabase& db, qlonglong kayitNo);

// The collection `kayitNo`, just restored, whose instalment its plan's later save voided, pays
// the plan's live instalment of that number when that one stands open (geriAlmaReddi refused
// the restore where another collection is tied to it): tied as the collection window ties the
// one it collects, so the instalment reads as paid by it and is not collected twice. Nothing
// when the collection pays a live instalment already, or none stands in its place. Inside the
// restore's transaction, under the plans' lock geriAlmaReddi took.
void geriAlinanTahsilatiBagla(const QSqlDatabase& db, qlonglong kayitNo);

}  // namespace onm
