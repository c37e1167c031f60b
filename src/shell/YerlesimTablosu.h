#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace onm::yerlesim {

// What a placement step reads or writes on a window or one of its controls (twips for the
// geometry; ColWidth of one column and RowHeightMin of a grid; Style is the theme number).
enum class Oz : std::uint8_t {
    Left,
    Top,
    Width,
    Height,
    RowHeightMin,
    ColWidth,
    Visible,
    Caption,
    Style
};

// One value a step reads: a bar's size ("S" the left bar, "S.Frames2" its frame, "U" the
// top bar, "U.Frames1" its frame), the window's own ("") or a control's, as it stands then.
struct Terim {
    const char* denetim = nullptr;
    Oz oz = Oz::Width;
    float isaret = 1;
    int sutun = 0;  // column of ColWidth
};

// hedef.oz = (a + b + sabit) / bolen + sonra, optionally rounded to a whole number with
// halves to the even neighbour.
struct Adim {
    const char* hedef = "";
    Oz oz = Oz::Left;
    Terim a{};
    Terim b{};
    float sabit = 0;
    float bolen = 1;
    float sonra = 0;
    bool yuvarla = false;
    int sutun = 0;                // column of ColWidth
    const char* metin = nullptr;  // Caption
};

// Where the window itself goes: beside the bars with their sizes (standard), with the sizes
// of the bars' frames (the cheque windows), the size alone, the place alone beside the bars
// (left = S.Width + solEk, top = U.Height + ustEk), a fixed place (solEk, ustEk), or nowhere.
enum class Boyut : std::uint8_t { Standart, Cerceve, YalnizBoyut, Konum, SabitKonum, Yok };

// Where the close button `xxx` goes to Width - 2000: nowhere, right after the grids, or after
// the window's block; the busy frame follows it.
enum class Xxx : std::uint8_t { Yok, IzgaradanSonra, BloktanSonra };

// What a failing step does: ends the placement and is shown through HATAGOSTER; is skipped
// silently; or ends the placement and goes back to the caller unreported.
enum class HataKipi : std::uint8_t { IlkteDur, AdimAdim, Bildirmeden };

// The busy frame: MESGUL.Top = (referans.Top, or GRID1.Top + GRID1.Height) + B;
// LblKyt.Top = MESGUL.Top + L.
struct Mesgul {
    float B = 150;
    float L = 350;
    const char* referans = nullptr;
};

// One window's row: the rule's constants and its own block of steps.
struct Satir {
    const char* ad = "";
    HataKipi hata = HataKipi::IlkteDur;
    std::vector<const char*> temaCerceveleri{};  // their style becomes TemaNo, before all else
    Boyut boyut = Boyut::Standart;
    float solEk = 30;
    float ustEk = 30;
    std::optional<float> FH{};      // Frames1.Height = S.Frames2.Height - FH
    float FW = 0;                   // Frames1.Width = U.Frames1.Width - FW
    const char* icPanel = nullptr;  // inner panel sized from Frames1, holding the grids
    float TW = 0;
    float TH = 0;
    std::vector<const char*> izgaralar{};  // Width = panel.Width - GW, Height = panel.Height - GH
    float GW = 0;
    std::optional<float> GH{};  // none: the grids keep their heights
    bool yukseklikOnce = false;
    Xxx xxx = Xxx::Yok;
    std::optional<Mesgul> mesgul{};
    std::vector<Adim> blok{};
};

// The row of a window, or none for a name the table does not hold.
const Satir* satir(const QString& pencereAdi);
const std::vector<Satir>& tablo();

// Whether a term's name is one of the bars' ("S", "S.Frames2", "U", "U.Frames1").
bool cubukMu(const char* ad);

// The steps a row comes to, in the order they run.
std::vector<Adim> adimlar(const Satir& satir);
// The names of the controls a row reads or writes (without the bars and the window).
QStringList denetimler(const Satir& satir);

}  // namespace onm::yerlesim
