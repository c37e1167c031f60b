#pragma once

#include <vector>

#include "shell/FORMAC.h"

namespace onm {

// One entry of the main window's menu bar. A top-level entry without a parent and without a
// window acts itself (log-off, exit) or holds the entries that name it as their parent.
struct MenuOgesi {
    const char* ust;      // the top-level menu's control; nullptr for a top-level entry
    const char* ad;       // the control, the QAction's object name
    const char* baslik;   // the caption, exactly
    const char* pencere;  // the window it opens; nullptr for the main window's own actions
    const char* anahtar;  // the rights key
    AcmaCesidi cesit = AcmaCesidi::Duz;
};

// The menu bar in its order: "Dosya", "Tanımlar", "İşlemler", "Raporlar", "Oturumu Kapat",
// "Çıkış", "Yardım" with their entries. No entry has a shortcut key.
const std::vector<MenuOgesi>& anaMenu();

// The buttons of the left bar, the top bar and the two launcher panels, as data: what each
// opens, under which key and how. The bars' and panels' own steps (focus, account take-over,
// to the front) are the windows'.
struct DugmeTanimi {
    const char* ad;       // the control
    const char* baslik;   // its caption
    float sol;            // twips
    float ust;            // twips
    const char* pencere;  // the window it opens; nullptr for the panel's own actions
    const char* anahtar;  // the rights key; nullptr: opened without a rights check
    AcmaCesidi cesit = AcmaCesidi::Duz;
    bool etkinlestir = false;  // the window is enabled as well as shown in front
};

const std::vector<DugmeTanimi>& solCubukDugmeleri();
const std::vector<DugmeTanimi>& ustCubukDugmeleri();
const std::vector<DugmeTanimi>& raporDugmeleri();
const std::vector<DugmeTanimi>& aracDugmeleri();

}  // namespace onm
