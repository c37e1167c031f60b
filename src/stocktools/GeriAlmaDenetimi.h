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

}  // namespace onm
