#pragma once

#include <QString>

namespace onm {

// The file the PostgreSQL client library takes passwords from: PGPASSFILE, else ~/.pgpass.
QString pgSifreDosyasi();

// Keeps the password of the user on the server in that file, readable by its owner only,
// in place of an earlier line for the same server and user. Throws VeriHatasi when the file
// cannot be written.
void pgSifresiniYaz(const QString& sunucu, int port, const QString& kullanici,
                    const QString& sifre);

}  // namespace onm
