#pragma once

#include <QString>

namespace onm {

// The two roots the program keeps values under.
enum class KayitKoku { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// Values kept in the user's settings file, under the root and key path.
// The value as text, or the default when it is missing or not text.
QString REGOKU(KayitKoku kok, const QString& anahtar, const QString& ad,
               const QString& varsayilan = QString());
// Stores the text under the name, creating the key; replaces an earlier value.
void REGYAZ(KayitKoku kok, const QString& anahtar, const QString& ad, const QString& metin);

// The key the program keeps its own settings under (server addresses, helper programs).
inline const QString ProgramAyarAnahtari = QStringLiteral("Software\\Kestu\\onmuhasebe");
// One of the program's own settings, trimmed; the default when it is missing or blank.
QString programAyari(const QString& ad, const QString& varsayilan = QString());

}  // namespace onm
