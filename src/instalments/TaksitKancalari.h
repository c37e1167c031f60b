#pragma once

#include <QString>
#include <functional>

#include "core/Bildirim.h"

namespace onm {

// What the instalment windows ask of the desktop, replaced in the tests: the Yes/No question
// and the help page.
struct TaksitKancalari {
    KutuKancasi<bool(const QString& metin)> soruSor;
    std::function<void(int baglam)> yardimGoster;
};

TaksitKancalari& taksitKancalari();

// The help context of the instalment windows.
inline constexpr int TaksitYardimBaglami = 1131;

}  // namespace onm
