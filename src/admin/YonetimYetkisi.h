#pragma once

#include <QSqlDatabase>
#include <QString>

#include "core/Yetki.h"

namespace onm {

inline const QString YoneticiGerekliMesaji =
    QStringLiteral("Bu işlem için yönetici yetkisi gerekir.");

QSqlDatabase sistemVeritabani();

// Whether the logged-in user may write in the module of the rights key: an administrator, or
// read and write granted. The writers ask it again after the window's buttons did.
bool yazmaYetkisiVar(const QString& anahtar);

// The logged-in guard of the data windows: a working year and an open company.
bool oturumAcik();

}  // namespace onm
