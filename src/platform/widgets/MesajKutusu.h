#pragma once

#include <QString>

namespace onm {

inline const QString UygulamaBasligi = QStringLiteral("Kestu Yazılım");

// A message box with one OK button, no icon, titled with the application's name.
void mesajKutusu(const QString& metin);

}  // namespace onm
