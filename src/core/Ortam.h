#pragma once

#include <QString>

namespace onm {

inline const QString SistemDosyasi = QStringLiteral("config.db");

// Makes `klasor` the program folder: the system database (created with its first rows when
// missing), the MUHASEBE and images folders, the storage mode from config, and the company
// template file (created when missing, brought to the newest company schema).
// Throws VeriHatasi when the system database or the template cannot be opened.
void calismaKlasorunuHazirla(const QString& klasor);

// The embedded engine's template company database in the program folder, which company
// creation copies: "Cari_Hesap.db".
QString sirketSablonuDosyasi();

}  // namespace onm
