#pragma once

#include <QString>

namespace onm {

inline const QString SistemDosyasi = QStringLiteral("config.db");

// Makes `klasor` the program folder: the system database (created with its first rows when
// missing), the MUHASEBE and images folders, and the storage mode from config.
// Throws VeriHatasi when the system database cannot be opened.
void calismaKlasorunuHazirla(const QString& klasor);

}  // namespace onm
