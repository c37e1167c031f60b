#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/Bildirim.h"

namespace onm {

// The statement windows' dialogs, replaceable by the tests.
struct EkstreKancalari {
    // An input box with a title and a prompt; none when cancelled.
    KutuKancasi<std::optional<QString>(const QString& baslik, const QString& soru)> girdiSor;
    // A question with Yes and No; true for Yes.
    KutuKancasi<bool(const QString& metin)> soruSor;
    // The help at a window's context number.
    std::function<void(int baglam)> yardimGoster;
};

EkstreKancalari& ekstreKancalari();

}  // namespace onm
