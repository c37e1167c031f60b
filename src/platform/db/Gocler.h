#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <vector>

#include "platform/db/VeritabaniAdresi.h"

namespace onm {

// Schema steps, numbered and never rewritten once shipped. Step N of a database kind is every
// file "NNNN_*.sql" of data/schema/ortak and of the kind's folder (sistem, sirket), with
// "*.pg.sql" and "*.sqlite.sql" files run only on that engine.
namespace Gocler {

struct Adim {
    int no = 0;
    QStringList dosyalar;  // resource paths, in the order they run
};

std::vector<Adim> adimlar(VeritabaniTuru tur, const QString& motorSoneki);
// Statements of one schema file, split at ";" line ends outside "$$" bodies.
QStringList ifadeler(const QString& metin);
// Runs every step the database lacks, all in one transaction; throws VeriHatasi.
void uygula(QSqlDatabase& db, VeritabaniTuru tur);
// The highest step applied (0 for an empty database).
int surum(QSqlDatabase& db);

}  // namespace Gocler
}  // namespace onm
