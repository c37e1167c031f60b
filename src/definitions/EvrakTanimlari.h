#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "definitions/TanimMotoru.h"

namespace onm {

inline const QString EvrakSilinemez = QStringLiteral("Bu Evrak Türü Silinemez.");
inline const QString EvrakKullanimda =
    QStringLiteral("Bu Evrak Türü Kayıtlarda Kullanıldığı İçin Silinemez.");

// Every document type, code and name, in code order.
QList<QStringList> evrakListesi(const QSqlDatabase& db);
// Renames the type of `kod`, or adds a new type (empty `kod`) under a code above every code
// the table or any posting or posting kind has carried. The name is stored as typed. A renamed
// type must still be the version `surum` it was loaded as (tanimReddi: nothing written
// otherwise); the result carries its new version.
TanimSonucu evrakKaydet(const QSqlDatabase& db, const QString& kod, const QString& ad,
                        const QString& surum = QString());
// Why the type may not be deleted (a system type 0 to 25, or one of live postings), or
// nothing to say. A code that is no number fails as a type mismatch.
TanimSonucu evrakSilmeEngeli(const QSqlDatabase& db, const QString& kod);
// Removes a user's type for good.
// Only the version `yuklenen` the window loaded is removed (tanimReddi).
TanimSonucu evrakSil(const QSqlDatabase& db, const QString& kod, const QString& yuklenen);

}  // namespace onm
