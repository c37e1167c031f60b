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

// The mark an SQLite file of each kind carries in its header (PRAGMA application_id); the
// file's user_version holds the highest step applied.
int uygulamaKimligi(VeritabaniTuru tur);

// Refuses (VeriHatasi, "tanınmayan biçim") a database that is not of the kind before any step
// runs on it: a file marked for the other kind or for another program; an unmarked one that
// does not hold this program's step table and the kind's own tables (files of earlier
// versions do, and pass); an empty one unless `bosOlabilir` (made just now).
void turuDenetle(QSqlDatabase& db, VeritabaniTuru tur, bool bosOlabilir);
// Writes the kind's mark and the step reached into an SQLite file's header.
void isaretle(QSqlDatabase& db, VeritabaniTuru tur);

}  // namespace Gocler
}  // namespace onm
