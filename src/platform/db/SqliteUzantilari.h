#pragma once

#include <QSqlDatabase>

namespace onm {

// Gives an open SQLite connection the functions that the server engine gets from the schema
// (tr_bicim, tr_tarih, tr_sayi, tr_kucuk), so both answer the same SQL alike.
bool sqliteUzantilariniKaydet(QSqlDatabase& db);

}  // namespace onm
