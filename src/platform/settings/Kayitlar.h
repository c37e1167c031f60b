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

}  // namespace onm
