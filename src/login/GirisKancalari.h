#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/Bildirim.h"

namespace onm {

// What the login hands over to windows that live elsewhere, and the questions it asks the
// user. Each has a default; the subsystems that own the windows (and the tests) replace them.
struct GirisKancalari {
    // Today's agenda slots and the main window's agenda timer; nothing until the agenda exists.
    std::function<void()> AJANDAYUKLE;
    // The what's-new window; it shows itself only when its text file exists.
    std::function<void()> YENILIKLER;
    // The due-items window; the login has found that the user has the right to it.
    std::function<void()> HATIRLATMA;
    // Company creation for a user linked to no company.
    std::function<void()> SIRKETAC;
    // A new password typed twice for a user who has none yet; nothing when the user gave up.
    KutuKancasi<std::optional<QString>()> yeniSifreIste;
    // A question with Yes and No buttons.
    KutuKancasi<bool(const QString&)> soruSor;
    // Starts a program without waiting for it; false when it could not be started.
    std::function<bool(const QString&)> programBaslat;
    // A login accepted while an earlier one stands: its windows close first, each that asks
    // before losing unsaved work asking now, and its session ends as at log-off; false when the
    // user kept a window, and the login stops with the earlier session as it was. A window left
    // open would save through the new login's connection with the old keys.
    std::function<bool()> oncekiOturumuKapat;
};

GirisKancalari& girisKancalari();

}  // namespace onm
