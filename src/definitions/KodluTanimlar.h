#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "definitions/TanimMotoru.h"

namespace onm {

// The definition tables whose rows carry a two-character code, a name and a main account:
// current-account groups, stock groups (one table, one code sequence) and warehouses.
enum class KodluTur { CariGrubu, StokGrubu, Depo };

// One row of the edit area: the row's ID (empty: a new row), its code, name and the main
// account as the combo shows it ("153   Ticari Mallar").
struct KodluTanim {
    QString id;
    QString kod;
    QString ad;
    QString anaHesap;
    // The stored row's version as loaded (tanimSurumleri); a save over another is refused.
    QString surum{};
};

// The table the kind's rows stand in.
QString kodluTablo(KodluTur tur);
// The combo items: main account, three blanks, name.
QStringList kodluAnaHesaplar(const QSqlDatabase& db, KodluTur tur);
// The live rows of the kind, each as ID, code, name and main account (as the combo shows it).
QList<QStringList> kodluListe(const QSqlDatabase& db, KodluTur tur);
// Saves the row in one transaction. A new row gets the highest code of the table + 1, counted
// over every row, deleted ones included, so a code is never handed out twice. An edited row
// must still be live and of this kind, and the version it was loaded as (tanimReddi: nothing
// written otherwise); it keeps its code. The result carries the row's new version.
TanimSonucu kodluKaydet(const QSqlDatabase& db, KodluTur tur, const KodluTanim& tanim);
// Marks the live rows of the code deleted, when the window loaded row `id` (without one, the
// live row of the code) as version `yuklenen` and it is still that version (tanimReddi).
TanimSonucu kodluSil(const QSqlDatabase& db, KodluTur tur, const QString& kod, const QString& id,
                     const QString& yuklenen);

}  // namespace onm
