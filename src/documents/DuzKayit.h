#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "documents/EvrakModeli.h"

namespace onm {

// A YTL amount in the document's currency at the document's rate, unrounded: the foreign
// amounts and the rate a posted row carries. YTL and any other currency carry none.
struct DovizPayi {
    double dvz1 = 0;
    double dvz2 = 0;
    double kur = 0;
};
DovizPayi dovizPayi(const QString& paraBirimi, double ytl, double usdKuru, double euroKuru);

// The plain posting of an invoice or dispatch note: the options row and one line record with
// its stock row per line, nothing else (no VAT, cost, commission, counter or instalment).
// Invoices and dispatch notes post under their own document types and line kinds. A new
// or renumbered document whose number a live posting carries is refused; a loaded one rewrites its
// own lines in place and the model takes the record numbers and lots. One transaction; answers the
// refusal (nothing written, the model unchanged) or nothing once committed.
std::optional<QString> duzKayit(const QSqlDatabase& db, EvrakModeli& model,
                                const QString& kullanici);

}  // namespace onm
