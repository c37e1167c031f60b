/*
 * Builds the table that says how each window is laid out, and turns one row of it into an ordered
 * list of steps. A step sets one property of one control from up to two values read from other
 * controls, plus a constant. Small builder functions produce the blocks of steps for totals and
 * grids; tabloyuKur puts them into rows, tablo keeps the result, and satir finds a row by window
 * name. adimlar then expands a row from the outside in: window, frame, inner panel, grids, block.
 * Order matters throughout, because many steps read a position or size that an earlier step has
 * just set.
 */
#include "shell/YerlesimTablosu.h"

#include <array>
#include <cstring>

namespace onm::yerlesim {
namespace {

using enum Oz;

// A term that adds a control's property. The name is kept as a pointer, not copied, so pass a
// string literal or something that lives as long as the table.
Terim oku(const char* denetim, Oz oz) {
    return {denetim, oz, 1};
}
// The same term with its sign turned, for a value to be taken off, such as the calendar's height
// in ayIzgarasi.
Terim eksi(const char* denetim, Oz oz) {
    return {denetim, oz, -1};
}

// One source term plus a constant; without the constant the target simply copies the source, which
// is how captions are lined up with their boxes.
Adim ata(const char* hedef, Oz oz, Terim a, float sabit = 0) {
    return {.hedef = hedef, .oz = oz, .a = a, .sabit = sabit};
}
// Two source terms plus a constant, mostly for "below that control": its Top, its Height and a
// gap. The constant has no default here.
Adim ata(const char* hedef, Oz oz, Terim a, Terim b, float sabit) {
    return {.hedef = hedef, .oz = oz, .a = a, .b = b, .sabit = sabit};
}
// A step with no source term, for values that don't depend on other controls: fixed positions and
// the Visible switches.
Adim sabit(const char* hedef, Oz oz, float deger) {
    return {.hedef = hedef, .oz = oz, .sabit = deger};
}

// A block of balance rows hung from the bottom right of a panel: the EURO, USD and YTL
// columns from right to left, `aralik` apart, each column top to bottom (caption, then the
// rows), then the row captions 2000 left of the YTL column.
std::vector<Adim> bakiyeBlogu(const char* panel, float aralik, int satirSayisi) {
    // One currency column. The index in `kutular` is the row number, and it must match the order
    // of `kutuUstleri`, `satirBasliklari` and `basliklarUstleri` below.
    struct Sutun {
        const char* baslik;
        std::array<const char*, 3> kutular;
    };
    static const std::array<Sutun, 3> sutunlar{{
        {"LblEuro", {"TxtDvz2Dvr", "TxtDvz2Dnm", "TxtDvz2Tplm"}},
        {"LblUsd", {"TxtDvz1Dvr", "TxtDvz1Dnm", "TxtDvz1Tplm"}},
        {"LblYtl", {"TxtYtlDvr", "TxtYtlDnm", "TxtYtlTplm"}},
    }};
    // Offsets from the panel's height, so negative means above its bottom edge. Rows are 360
    // apart, and each row caption sits 120 lower than its box (-1195 against -1315).
    static const std::array<float, 3> kutuUstleri{-1315, -955, -595};
    static const std::array<const char*, 3> satirBasliklari{"LblDvrBky", "LblDonBky", "LblGenBky"};
    static const std::array<float, 3> basliklarUstleri{-1195, -835, -475};

    std::vector<Adim> blok;
    // Only the EURO column is tied to the panel; each further column reads the one before it, so
    // the columns must be emitted in this order. With a panel 12000 wide and `aralik` 1400, EURO
    // lands at 8800, USD at 7400 and YTL at 6000.
    for (std::size_t s = 0; s < sutunlar.size(); ++s) {
        const Sutun& sutun = sutunlar[s];
        blok.push_back(s == 0
                           ? ata(sutun.baslik, Left, oku(panel, Width), -3200)
                           : ata(sutun.baslik, Left, oku(sutunlar[s - 1].baslik, Left), -aralik));
        blok.push_back(ata(sutun.baslik, Top, oku(panel, Height), -1575));
        // `satirSayisi` may be 0 to 3, since the arrays hold three entries and are indexed
        // unchecked. With 1, as CARIMIZAN uses it, only the Dvr boxes and LblDvrBky are placed.
        for (int r = 0; r < satirSayisi; ++r) {
            const char* kutu = sutun.kutular[r];
            blok.push_back(s == 0
                               ? ata(kutu, Left, oku(panel, Width), -3200)
                               : ata(kutu, Left, oku(sutunlar[s - 1].kutular[r], Left), -aralik));
            blok.push_back(ata(kutu, Top, oku(panel, Height), kutuUstleri[r]));
        }
    }
    // These read the YTL boxes, so they have to follow the column loop. In the example above the
    // captions land at 6000 - 2000 = 4000.
    for (int r = 0; r < satirSayisi; ++r) {
        blok.push_back(ata(satirBasliklari[r], Left, oku(sutunlar[2].kutular[r], Left), -2000));
        blok.push_back(ata(satirBasliklari[r], Top, oku(panel, Height), basliklarUstleri[r]));
    }
    return blok;
}

// The statement workbench's debit and credit block, left of the row captions.
std::vector<Adim> borcAlacakBlogu() {
    // Needs the steps of bakiyeBlogu for "Tb1" with all three rows before it, because it reads the
    // Left of the three row captions and the Top of LblYtl. With the captions at 4000, the Alc
    // boxes land at 2400, the Brc boxes at 1000 and the LblAb captions at 200. The tops repeat the
    // offsets of the balance rows, so both blocks share the same lines.
    return {
        ata("TxtYtlAlc", Left, oku("LblDvrBky", Left), -1600),
        ata("TxtYtlAlc", Top, oku("Tb1", Height), -1315),
        ata("TxtUsdAlc", Left, oku("LblDonBky", Left), -1600),
        ata("TxtUsdAlc", Top, oku("Tb1", Height), -955),
        ata("TxtEurAlc", Left, oku("LblGenBky", Left), -1600),
        ata("TxtEurAlc", Top, oku("Tb1", Height), -595),
        ata("LblAlc", Left, oku("TxtYtlAlc", Left)),
        ata("LblAlc", Top, oku("LblYtl", Top)),
        ata("TxtYtlBrc", Left, oku("TxtYtlAlc", Left), -1400),
        ata("TxtYtlBrc", Top, oku("Tb1", Height), -1315),
        ata("TxtUsdBrc", Left, oku("TxtUsdAlc", Left), -1400),
        ata("TxtUsdBrc", Top, oku("Tb1", Height), -955),
        ata("TxtEurBrc", Left, oku("TxtEurAlc", Left), -1400),
        ata("TxtEurBrc", Top, oku("Tb1", Height), -595),
        ata("LblBrc", Left, oku("TxtYtlBrc", Left)),
        ata("LblBrc", Top, oku("LblYtl", Top)),
        ata("LblAbYtl", Left, oku("TxtYtlBrc", Left), -800),
        ata("LblAbYtl", Top, oku("Tb1", Height), -1195),
        ata("LblAbUsd", Left, oku("TxtUsdBrc", Left), -800),
        ata("LblAbUsd", Top, oku("Tb1", Height), -835),
        ata("LblAbEur", Left, oku("TxtEurBrc", Left), -800),
        ata("LblAbEur", Top, oku("Tb1", Height), -475),
    };
}

// Joins the blocks for the CARIEKSTRE window, whose controls sit on the inner panel Tb1 instead of
// on Frames1.
std::vector<Adim> cariEkstreBlogu() {
    std::vector<Adim> blok{ata("TxtDrm", Width, oku("Tb1", Width), -7220)};
    // The balance block must come first, as the debit and credit block hangs from its captions.
    // Swapping the two would make the second read positions from before this placement.
    for (const auto& blk : {bakiyeBlogu("Tb1", 1400, 3), borcAlacakBlogu()}) {
        blok.insert(blok.end(), blk.begin(), blk.end());
    }
    return blok;
}

// The stock movement statement's totals: three columns 1440 apart, quantity and amount rows.
std::vector<Adim> hareketToplamlari() {
    // Everything hangs from LblMvct, so it has to stay first. With a grid 10000 wide and 5000
    // high, the columns land at 8405, 6965 and 5525, the column captions at top 7100, the quantity
    // boxes at 7350 and the amount boxes at 7750. The vertical start uses the grid's Height alone,
    // so the 2100 also has to cover the grid's own Top.
    return {
        ata("LblMvct", Left, oku("GRID1", Width), -1595),
        ata("LblMvct", Top, oku("GRID1", Height), 2100),
        ata("TxtMvct", Top, oku("LblMvct", Top), 250),
        ata("TxtMvct", Left, oku("LblMvct", Left)),
        ata("TxtTtr", Top, oku("TxtMvct", Top), 400),
        ata("TxtTtr", Left, oku("TxtMvct", Left)),
        ata("LblCik", Left, oku("LblMvct", Left), -1440),
        ata("LblCik", Top, oku("LblMvct", Top)),
        ata("LblGir", Left, oku("LblCik", Left), -1440),
        ata("LblGir", Top, oku("LblCik", Top)),
        ata("TxtCik", Top, oku("TxtMvct", Top)),
        ata("TxtCikTtr", Top, oku("TxtTtr", Top)),
        ata("TxtCik", Left, oku("LblCik", Left)),
        ata("TxtCikTtr", Left, oku("LblCik", Left)),
        ata("TxtGir", Top, oku("TxtMvct", Top)),
        ata("TxtGirTtr", Top, oku("TxtTtr", Top)),
        ata("TxtGir", Left, oku("LblGir", Left)),
        ata("TxtGirTtr", Left, oku("LblGir", Left)),
        ata("LblMik", Left, oku("TxtGir", Left), -1000),
        ata("LblTtr", Left, oku("TxtGirTtr", Left), -1000),
        ata("LblMik", Top, oku("TxtGir", Top), 120),
        ata("LblTtr", Top, oku("TxtGirTtr", Top), 120),
    };
}

// The agenda's month grid of seven equal columns, the calendar and list beside it.
std::vector<Adim> ayIzgarasi() {
    // Both steps read the grid's outer size, which adimlar has set before the block runs. The 90
    // is held back from the size to be shared by seven, and the result is rounded.
    std::vector<Adim> blok{
        {.hedef = "GRID1",
         .oz = RowHeightMin,
         .a = oku("GRID1", Height),
         .sabit = -90,
         .bolen = 7,
         .yuvarla = true},
        {.hedef = "GRID1",
         .oz = ColWidth,
         .a = oku("GRID1", Width),
         .sabit = -90,
         .bolen = 7,
         .yuvarla = true,
         .sutun = 0},
    };
    // The other columns copy the width read back from the grid instead of dividing again, so they
    // get the same rounded value. Column 0 must therefore be set before this loop.
    for (int sutun = 1; sutun <= 6; ++sutun) {
        blok.push_back(
            {.hedef = "GRID1", .oz = ColWidth, .a = oku("GRID1", ColWidth), .sutun = sutun});
    }
    // A chain from the grid to the right: calendar, list under the same left edge, then the
    // buttons under the list. The list takes the height the calendar leaves: with a grid of 7090
    // and a calendar of 2500 it gets 7090 - 2500 - 555 = 4035. Its Height must be set before
    // StyleButon5 reads it for its Top.
    const std::vector<Adim> kalan{
        ata("MonthView1", Left, oku("GRID1", Width), 400),
        ata("List1", Left, oku("MonthView1", Left)),
        ata("List1", Height, oku("GRID1", Height), eksi("MonthView1", Height), -555),
        ata("StyleButon5", Left, oku("List1", Left)),
        ata("StyleButon5", Top, oku("List1", Top), oku("List1", Height), 80),
        ata("StyleButon3", Left, oku("StyleButon5", Left), 1320),
        ata("StyleButon3", Top, oku("StyleButon5", Top)),
    };
    blok.insert(blok.end(), kalan.begin(), kalan.end());
    return blok;
}

// A single YTL total in the lower right of Frames1, with the same offsets as the first row of
// bakiyeBlogu: the caption is 2000 to the left of the box and 120 lower.
std::vector<Adim> satisToplami() {
    return {
        ata("TxtYtlTplm", Left, oku("Frames1", Width), -3200),
        ata("TxtYtlTplm", Top, oku("Frames1", Height), -1315),
        ata("LblGenBky", Left, oku("TxtYtlTplm", Left), -2000),
        ata("LblGenBky", Top, oku("Frames1", Height), -1195),
    };
}

// The invoice list's totals row; its "GENEL TOPLAM" caption keeps its design distance from
// the YTL box (2040 to the left, 120 lower) when the row moves.
std::vector<Adim> listeToplamlari() {
    // Built from right to left, each column reading the one before it. With a frame 12000 wide the
    // columns land at 9500, 7500 and 5500, and the caption at 3460.
    return {
        ata("LblEuro", Top, oku("Frames1", Height), -1000),
        ata("LblEuro", Left, oku("Frames1", Width), -2500),
        ata("TxtDvz2Tplm", Top, oku("Frames1", Height), -600),
        ata("TxtDvz2Tplm", Left, oku("Frames1", Width), -2500),
        ata("LblUsd", Top, oku("LblEuro", Top)),
        ata("LblUsd", Left, oku("LblEuro", Left), -2000),
        ata("TxtDvz1Tplm", Top, oku("TxtDvz2Tplm", Top)),
        ata("TxtDvz1Tplm", Left, oku("TxtDvz2Tplm", Left), -2000),
        ata("LblYtl", Top, oku("LblUsd", Top)),
        ata("LblYtl", Left, oku("LblUsd", Left), -2000),
        ata("TxtYtlTplm", Top, oku("TxtDvz1Tplm", Top)),
        ata("TxtYtlTplm", Left, oku("TxtDvz1Tplm", Left), -2000),
        ata("LblGenBky", Left, oku("TxtYtlTplm", Left), -2040),
        ata("LblGenBky", Top, oku("TxtYtlTplm", Top), 120),
    };
}

// The cheque and cash windows' amount rows, hung from the right end of the grid, 1800 apart.
// The cheque portfolio stacks two rows under the grid, the others one row above the frame's
// bottom.
std::vector<Adim> tutarSatirlari(bool ikiSatir) {
    // Picks the vertical anchor and uses just one of the two offsets: `izgaraAlti` below the
    // grid's bottom edge with two rows, `altAlt` from the frame's height with one. With a grid at
    // top 100 and 5000 high, an `izgaraAlti` of 600 gives 5700.
    const auto ust = [&](const char* hedef, float altAlt, float izgaraAlti) {
        return ikiSatir ? ata(hedef, Top, oku("GRID1", Top), oku("GRID1", Height), izgaraAlti)
                        : ata(hedef, Top, oku("Frames1", Height), altAlt);
    };
    std::vector<Adim> blok{
        ata("LblEuro", Left, oku("GRID1", Width), -1740),
        ust("LblEuro", -1040, 300),
        ata("TxtDvz2Dvr", Left, oku("GRID1", Width), -1695),
        ust("TxtDvz2Dvr", -715, 600),
    };
    // The second row exists only in the two-row layout. The 0 passed as `altAlt` has no effect
    // there.
    if (ikiSatir) {
        blok.push_back(ata("TxtallDvz2Dvr", Left, oku("GRID1", Width), -1695));
        blok.push_back(ust("TxtallDvz2Dvr", 0, 1000));
    }
    // Adds one currency column 1800 to the left of the one named by `oncekiBaslik` and
    // `oncekiKutu`, which must be placed already. Both boxes take their Left from the previous
    // column's first-row box, so the two rows stay in line.
    const auto sutun = [&](const char* baslik, const char* oncekiBaslik, const char* kutu,
                           const char* ikinciKutu, const char* oncekiKutu) {
        blok.push_back(ata(baslik, Left, oku(oncekiBaslik, Left), -1800));
        blok.push_back(ikiSatir ? ata(baslik, Top, oku("LblEuro", Top))
                                : ata(baslik, Top, oku("Frames1", Height), -1040));
        blok.push_back(ata(kutu, Left, oku(oncekiKutu, Left), -1800));
        blok.push_back(ust(kutu, -715, 600));
        if (ikiSatir) {
            blok.push_back(ata(ikinciKutu, Left, oku(oncekiKutu, Left), -1800));
            blok.push_back(ust(ikinciKutu, 0, 1000));
        }
    };
    // USD before YTL, because YTL reads USD. With a grid 10000 wide the boxes land at 8305, 6505
    // and 4705.
    sutun("LblUsd", "LblEuro", "TxtDvz1Dvr", "TxtallDvz1Dvr", "TxtDvz2Dvr");
    sutun("LblYtl", "LblUsd", "TxtYtlDvr", "TxtallYtlDvr", "TxtDvz1Dvr");
    // The caption of the second row, 1500 to the left of its YTL box and 100 lower.
    if (ikiSatir) {
        blok.push_back(ata("LblTplm", Top, oku("TxtallYtlDvr", Top), 100));
        blok.push_back(ata("LblTplm", Left, oku("TxtallYtlDvr", Left), -1500));
    }
    return blok;
}

// The document windows' five totals, boxes first, then their captions 1600 to the left.
std::vector<Adim> belgeToplamlari() {
    // Left comes from the grid's width but Top from the frame's height, so the column follows the
    // grid's right end while the rows stay near the bottom of the frame.
    static const std::array<std::pair<const char*, float>, 5> kutular{{
        {"TxtTplm", -2005},
        {"TxtİskTplm", -1610},
        {"TxtAraTplm", -1250},
        {"TxtKdvTplm", -855},
        {"TxtGnTplm", -495},
    }};
    // Each caption is 120 lower than the box at the same index: -1885 against -2005, down to -375
    // against -495. Change the two arrays together.
    static const std::array<std::pair<const char*, float>, 5> basliklar{{
        {"LblTplm", -1885},
        {"LblİskTplm", -1490},
        {"LblAraTplm", -1130},
        {"LblKdvTplm", -735},
        {"LblGnTplm", -375},
    }};
    std::vector<Adim> blok;
    for (const auto& [ad, ust] : kutular) {
        blok.push_back(ata(ad, Left, oku("GRID1", Width), -1895));
        blok.push_back(ata(ad, Top, oku("Frames1", Height), ust));
    }
    for (const auto& [ad, ust] : basliklar) {
        blok.push_back(ata(ad, Left, oku("GRID1", Width), -3495));
        blok.push_back(ata(ad, Top, oku("Frames1", Height), ust));
    }
    return blok;
}

// One amount box with its caption 1700 to the left and 130 lower, both near the bottom of Frames1.
// The two controls don't read each other, so their order is free.
std::vector<Adim> stokToplami() {
    return {
        ata("LblMvct", Left, oku("GRID1", Width), -3595),
        ata("LblMvct", Top, oku("Frames1", Height), -1155),
        ata("TxtTtr", Top, oku("Frames1", Height), -1285),
        ata("TxtTtr", Left, oku("GRID1", Width), -1895),
    };
}

// Two amount rows near the bottom of Frames1, the second 400 below the first and read from it.
// With a frame 8000 high the boxes land at 6715 and 7115 and their captions at 6845 and 7245.
std::vector<Adim> alisSatisToplamlari() {
    return {
        ata("LblAlTtr", Left, oku("GRID1", Width), -3095),
        ata("LblAlTtr", Top, oku("Frames1", Height), -1155),
        ata("TxtAlTtr", Top, oku("Frames1", Height), -1285),
        ata("TxtAlTtr", Left, oku("GRID1", Width), -1895),
        ata("LblMvct", Top, oku("LblAlTtr", Top), 400),
        ata("LblMvct", Left, oku("LblAlTtr", Left)),
        ata("TxtTtr", Top, oku("TxtAlTtr", Top), 400),
        ata("TxtTtr", Left, oku("TxtAlTtr", Left)),
    };
}

// The reminder window's expanded view: three stacked grids in the child-window area.
std::vector<Adim> hatirlatmaGenis() {
    // This row uses Boyut::Yok, so the block has to place and size the window itself. The window
    // and Frames1 get the same width and height, and GRID1 starts from a third of the frame's
    // height, with the 1000 kept apart from that division.
    std::vector<Adim> blok{
        sabit("Label1", Visible, 0),
        sabit("StyleButon1", Visible, 0),
        sabit("StyleButon2", Visible, 0),
        ata("", Left, oku("S.Frames2", Width), 30),
        ata("", Top, oku("U", Height), 30),
        ata("", Width, oku("U.Frames1", Width), -1550),
        ata("", Height, oku("S.Frames2", Height), -2000),
        ata("Frames1", Width, oku("U.Frames1", Width), -1550),
        ata("Frames1", Height, oku("S.Frames2", Height), -2000),
        ata("GRID1", Width, oku("Frames1", Width), -500),
        {.hedef = "GRID1", .oz = Height, .a = oku("Frames1", Height), .bolen = 3, .sonra = -1000},
    };
    // GRID2 copies GRID1 and GRID3 copies GRID2, so the pairs must stay in this order. Each grid
    // starts 500 below the bottom of the one before: at top 300 and height 2000, the next one
    // starts at 2800.
    for (const auto& [ad, onceki] : {std::pair{"GRID2", "GRID1"}, std::pair{"GRID3", "GRID2"}}) {
        blok.push_back(ata(ad, Width, oku(onceki, Width)));
        blok.push_back(ata(ad, Height, oku(onceki, Height)));
        blok.push_back(ata(ad, Top, oku(onceki, Top), oku(onceki, Height), 500));
        blok.push_back(ata(ad, Left, oku(onceki, Left)));
    }
    // The xxx step reads the window's width, so it has to follow the sizing steps at the start of
    // the block. The grids are made visible last, once they have their places.
    const std::vector<Adim> kalan{
        {.hedef = "Frames1", .oz = Caption, .metin = "Vadesi Gelen İşlemler."},
        ata("xxx", Left, oku("", Width), -450),
        sabit("xxx", Top, 90),
        sabit("GRID1", Visible, 1),
        sabit("GRID2", Visible, 1),
        sabit("GRID3", Visible, 1),
    };
    blok.insert(blok.end(), kalan.begin(), kalan.end());
    return blok;
}

const std::vector<const char*> Izgara1{"GRID1"};

// A list or report window: the standard rule with its grid height.
Satir liste(const char* ad, float GH, Xxx xxx = Xxx::IzgaradanSonra,
            std::optional<Mesgul> mesgul = std::nullopt, std::vector<Adim> blok = {}) {
    // The numbers are amounts taken off the surrounding size. With S.Frames2 10000 high, Frames1
    // becomes 8215, and a `GH` of 3520 leaves a grid of 4695. A larger `GH` therefore means a
    // shorter grid and more room below it for a totals block.
    return {.ad = ad,
            .FH = 1785,
            .FW = 1425,
            .izgaralar = Izgara1,
            .GW = 760,
            .GH = GH,
            .xxx = xxx,
            .mesgul = mesgul,
            .blok = std::move(blok)};
}

// A document entry window. MESGUL is placed against LblTplm, which the totals block positions, so
// `xxx` has to be BloktanSonra here; with IzgaradanSonra it would follow the label's old place.
Satir belge(const char* ad, Boyut boyut) {
    return {.ad = ad,
            .hata = HataKipi::AdimAdim,
            .boyut = boyut,
            .FH = 1785,
            .FW = 1425,
            .izgaralar = Izgara1,
            .GW = 760,
            .GH = 6000,
            .xxx = Xxx::BloktanSonra,
            .mesgul = Mesgul{0, 250, "LblTplm"},
            .blok = belgeToplamlari()};
}

// A report or tool window: a list window with its own grid width.
Satir rapor(const char* ad, float GW, float GH, std::optional<Mesgul> mesgul) {
    // Has no way to pass a block, so these windows get only the standard steps. Only the 760 that
    // liste sets for the grid's width is replaced.
    Satir satir = liste(ad, GH, Xxx::IzgaradanSonra, mesgul);
    satir.GW = GW;
    return satir;
}

// A row whose frames take the theme's style before anything else is placed.
Satir temali(Satir s, std::vector<const char*> cerceveler) {
    // Works on its own copy of the row and hands it back, so it can wrap any of the row builders.
    s.temaCerceveleri = std::move(cerceveler);
    return s;
}

// The two offsets mean different things by `boyut`: with Konum they are added to the bars' sizes,
// with SabitKonum they are the position itself. STOKLIST (30, 1000) beside a left bar 2000 wide
// and under a top bar 900 high lands at 2030, 1900, while About stands at 4000, 3000 whatever the
// bars measure.
Satir yalnizKonum(const char* ad, float solEk, float ustEk, Boyut boyut = Boyut::Konum,
                  HataKipi hata = HataKipi::IlkteDur) {
    return {.ad = ad, .hata = hata, .boyut = boyut, .solEk = solEk, .ustEk = ustEk};
}

std::vector<Satir> tabloyuKur() {
    // The offsets for MESGUL and LblKyt that most list and report rows with such a pair share;
    // rows that need others give their own.
    const Mesgul standart{150, 350};
    // Names are matched exactly, case included, and the first match wins, so a new row needs a
    // name not used yet, in plain ASCII. A row's position in the list has no other effect on the
    // lookup.
    std::vector<Satir> t{
        // Lists, reports and definitions.
        liste("STOKHAREKETEKSTRESI", 3200, Xxx::IzgaradanSonra, std::nullopt, hareketToplamlari()),
        {.ad = "SILINENKAYITLAR",
         .FH = 1785,
         .FW = 1425,
         .izgaralar = {"GRID1", "GRID2"},
         .GW = 760,
         .xxx = Xxx::IzgaradanSonra},
        liste("CARIHESAPEKSTRESI", 2520),
        liste("GIDERFATURASI", 4220),
        {.ad = "AJANDA",
         .FH = 1785,
         .FW = 1425,
         .izgaralar = Izgara1,
         .GW = 3807.5F,
         .GH = 1575,
         .xxx = Xxx::BloktanSonra,
         .blok = ayIzgarasi()},
        liste("FORMDIZAYN", 3520),
        liste("AZALANSTOKLAR", 3520, Xxx::IzgaradanSonra, standart),
        liste("CARIMIZAN", 3520, Xxx::IzgaradanSonra, Mesgul{300, 350},
              bakiyeBlogu("Frames1", 1800, 1)),
        liste("DEPOAKTARIMI", 3520, Xxx::Yok),
        liste("MUSTERILIST", 3520, Xxx::Yok),
        liste("DETAYLIEKSTRE", 3720, Xxx::IzgaradanSonra, std::nullopt,
              bakiyeBlogu("Frames1", 1800, 3)),
        temali(liste("SATISLIST", 3720, Xxx::IzgaradanSonra, std::nullopt, satisToplami()),
               {"Frames1", "Frames2"}),
        liste("FATURALIST", 3000, Xxx::BloktanSonra, standart, listeToplamlari()),
        liste("IRSALIYELIST", 4000, Xxx::IzgaradanSonra, standart),
        liste("SIPARISLIST", 4000, Xxx::IzgaradanSonra, standart),
        liste("DIGERHESAPLAREKSTRE", 2520),
        {.ad = "cekler",
         .boyut = Boyut::Cerceve,
         .FH = 1785,
         .FW = 1425,
         .izgaralar = Izgara1,
         .GW = 760,
         .GH = 4750,
         .xxx = Xxx::BloktanSonra,
         .blok = tutarSatirlari(true)},
        {.ad = "CEKISLEMLERI",
         .boyut = Boyut::Cerceve,
         .FH = 2000,
         .FW = 1425,
         .izgaralar = Izgara1,
         .GW = 760,
         .GH = 5020,
         .xxx = Xxx::BloktanSonra,
         .blok = tutarSatirlari(false)},
        liste("KASA", 3220, Xxx::IzgaradanSonra, std::nullopt, tutarSatirlari(false)),

        // Document entry: each step stands alone.
        belge("FATURA", Boyut::Standart),
        belge("HIZLISATIS", Boyut::Standart),
        belge("IRSALIYE", Boyut::Standart),
        belge("SIPARIS", Boyut::YalnizBoyut),

        // Statements and stock reports.
        {.ad = "CARIEKSTRE",
         .FH = 785,
         .FW = 425,
         .icPanel = "Tb1",
         .TW = 220,
         .TH = 3500,
         .izgaralar = {"GRID1", "GRID5", "GRID6", "GRID7", "GRID2", "GRID3", "GRID4"},
         .GW = 1700,
         .GH = 2400,
         .yukseklikOnce = true,
         .xxx = Xxx::BloktanSonra,
         .blok = cariEkstreBlogu()},
        {.ad = "DIGERHESAPEKSTRE",
         .FH = 1785,
         .FW = 425,
         .icPanel = "Tb1",
         .TW = 1000,
         .TH = 2500,
         .izgaralar = Izgara1,
         .GW = 700,
         .GH = 2400,
         .yukseklikOnce = true,
         .xxx = Xxx::BloktanSonra,
         .blok = bakiyeBlogu("Tb1", 1800, 3)},
        liste("STOKEKSTRESI", 3520, Xxx::IzgaradanSonra, standart, stokToplami()),
        liste("ALISSATISRAPORLARI", 3820, Xxx::IzgaradanSonra, standart, alisSatisToplamlari()),

        // Report and tool windows.
        {.ad = "RAPORLAR", .hata = HataKipi::Bildirmeden, .FH = 1785, .FW = 1425},
        {.ad = "ARACLAR", .hata = HataKipi::Bildirmeden, .FH = 1785, .FW = 1425},
        rapor("VADELIHESAPMIZANI", 760, 3520, standart),
        rapor("TAKSITRAPOR", 760, 3520, standart),
        rapor("BILGIGIRIS", 500, 3000, std::nullopt),
        rapor("GELIRGIDER", 760, 2520, Mesgul{150, 360}),
        rapor("BILANCO", 760, 2520, standart),
        rapor("TOPLUFIYATLANDIRMA", 360, 4520, standart),
        temali(rapor("DISVERIAL", 760, 3520, Mesgul{300, 350}), {"Frames1"}),
        {.ad = "HATIRLATMA",
         .hata = HataKipi::AdimAdim,
         .boyut = Boyut::Yok,
         .blok = hatirlatmaGenis()},

        // Windows that only take their place and keep their designed size.
        yalnizKonum("KULLANICILAR", 30, 30),
        yalnizKonum("CARIEKSTREYAZDIR", 120, 120),
        yalnizKonum("SIRKETAC", 30, 30),
        yalnizKonum("SIRKETBILGILERI", 30, 30),
        yalnizKonum("SIRKETLIST", 30, 30),
        yalnizKonum("FORMEKLE", 30, 30, Boyut::SabitKonum),
        yalnizKonum("About", 4000, 3000, Boyut::SabitKonum),
        yalnizKonum("YENILIKLER", 5000, 30, Boyut::Konum, HataKipi::Bildirmeden),

        // Current-account card and picker.
        yalnizKonum("CARIKART", 30, 30),
        yalnizKonum("CKARTLIST", 30, 30),
        // Agenda windows and notes keep their designed size.
        yalnizKonum("AJANDANOT", 30, 30),
        yalnizKonum("AJANDANOTLIST", 30, 30),
        yalnizKonum("NOTLAR", 30, 30),
        // Stock cards beside the bars; the pickers lower, keeping their designed size.
        yalnizKonum("STOKKART", 30, 30),
        yalnizKonum("HIZLISTOKKARTTANIM", 30, 30),
        yalnizKonum("STOKLIST", 30, 1000),
        yalnizKonum("STOKLISTKISA", 30, 1000),
        yalnizKonum("LOTLAR", 30, 1000),
        // definitions
        yalnizKonum("CARIGRUPLARI", 30, 30),
        yalnizKonum("STOKGRUPLARI", 30, 30),
        yalnizKonum("DEPOTANIMLARI", 30, 30),
        yalnizKonum("ANAHESAPLAR", 30, 30),
        yalnizKonum("ISLEMTANIM", 30, 30),
        yalnizKonum("EVRAKTANIM", 30, 30),
        yalnizKonum("EVRAKBAS", 30, 30),
        yalnizKonum("PLASIYERTANIM", 30, 30),
        yalnizKonum("PERSONELTANIM", 30, 30),
        // Cash entry windows keep their designed size.
        yalnizKonum("KASAISLEM", 30, 30),
        yalnizKonum("TAHSILAT", 30, 30),
        // Instalment entry windows keep their designed size.
        yalnizKonum("TAKSIT", 30, 30),
        yalnizKonum("TAKSITSIP", 30, 30),
        yalnizKonum("TAKSITTAHSILAT", 30, 30),
        // General-ledger account card, journal window and their pickers.
        yalnizKonum("DIGERHESAPLARKAYIT", 30, 30),
        yalnizKonum("DIGERHESAPISLEMLERI", 30, 30),
    };
    return t;
}

// Adds the steps for the window itself, which the empty name stands for. They come before the
// frame and the controls, since kapatVeMesgul reads the window's width.
void pencereAdimlari(const Satir& s, std::vector<Adim>& a) {
    switch (s.boyut) {
        // These two kinds take a position 30 clear of the bars and then fall through to the sizing
        // that YalnizBoyut does alone. With a left bar 2000 wide and a top bar 900 high, the
        // window starts at 2030, 930.
        case Boyut::Standart:
        case Boyut::Cerceve:
            a.push_back(ata("", Left, oku("S", Width), 30));
            a.push_back(ata("", Top, oku("U", Height), 30));
            [[fallthrough]];
        case Boyut::YalnizBoyut:
            // Cerceve takes its size from the frames inside the bars, the other two kinds from the
            // bars themselves.
            if (s.boyut == Boyut::Cerceve) {
                a.push_back(ata("", Width, oku("U.Frames1", Width)));
                a.push_back(ata("", Height, oku("S.Frames2", Height)));
            } else {
                a.push_back(ata("", Width, oku("U", Width)));
                a.push_back(ata("", Height, oku("S", Height)));
            }
            break;
        case Boyut::Konum:
            a.push_back(ata("", Left, oku("S", Width), s.solEk));
            a.push_back(ata("", Top, oku("U", Height), s.ustEk));
            break;
        // The bars play no part here, so the window stays put when they are resized.
        case Boyut::SabitKonum:
            a.push_back(sabit("", Left, s.solEk));
            a.push_back(sabit("", Top, s.ustEk));
            break;
        case Boyut::Yok:
            break;
    }
}

// Places xxx near the right end of the window and, if the row asks for it, the MESGUL and LblKyt
// pair. The two parts are independent: a row with Xxx::Yok can still have the pair.
void kapatVeMesgul(const Satir& s, std::vector<Adim>& a) {
    if (s.xxx != Xxx::Yok) {
        a.push_back(ata("xxx", Left, oku("", Width), -2000));
    }
    if (s.mesgul) {
        const Mesgul& m = *s.mesgul;
        // Without a `referans` the pair goes below GRID1: a grid at top 100 and 4695 high with an
        // `m.B` of 150 gives 4945. With one, it is measured from that control's Top, so the
        // control must be placed by then.
        a.push_back(m.referans != nullptr
                        ? ata("MESGUL", Top, oku(m.referans, Top), m.B)
                        : ata("MESGUL", Top, oku("GRID1", Top), oku("GRID1", Height), m.B));
        // Reads MESGUL back, so it has to follow the step above.
        a.push_back(ata("LblKyt", Top, oku("MESGUL", Top), m.L));
    }
}

}  // namespace

// Tells the bars' names from control names. The dot is part of the prefix, so "S.Frames2" is a
// bar's frame while "StyleButon5" is an ordinary control. `ad` must not be null.
bool cubukMu(const char* ad) {
    return std::strcmp(ad, "S") == 0 || std::strcmp(ad, "U") == 0 ||
           std::strncmp(ad, "S.", 2) == 0 || std::strncmp(ad, "U.", 2) == 0;
}

// The table is built on the first call and then kept until the program ends, so references and
// pointers to its rows stay valid.
const std::vector<Satir>& tablo() {
    static const std::vector<Satir> satirlar = tabloyuKur();
    return satirlar;
}

// Walks the table from the start and answers null for a name that has no row, so callers must
// check. The pointer belongs to the table and must not be deleted.
const Satir* satir(const QString& pencereAdi) {
    for (const Satir& s : tablo()) {
        if (pencereAdi == QLatin1String(s.ad)) {
            return &s;
        }
    }
    return nullptr;
}

// Expands a row into steps, each level reading the size the level before has set. For CARIEKSTRE,
// with S.Frames2 10000 high, Frames1 gets 10000 - 785 = 9215, the panel Tb1 9215 - 3500 = 5715 and
// each grid 5715 - 2400 = 3315. Moving a level ahead of its source would make it use the size from
// before this placement.
std::vector<Adim> adimlar(const Satir& s) {
    std::vector<Adim> a;
    for (const char* cerceve : s.temaCerceveleri) {
        a.push_back({.hedef = cerceve, .oz = Style});
    }
    pencereAdimlari(s, a);
    // `FH` decides for both directions: a row without it leaves Frames1 as it is, and its `FW` is
    // not used.
    if (s.FH) {
        a.push_back(ata("Frames1", Height, oku("S.Frames2", Height), -*s.FH));
        a.push_back(ata("Frames1", Width, oku("U.Frames1", Width), -s.FW));
    }
    if (s.icPanel != nullptr) {
        a.push_back(ata(s.icPanel, Width, oku("Frames1", Width), -s.TW));
        a.push_back(ata(s.icPanel, Height, oku("Frames1", Height), -s.TH));
    }
    // The grids are measured from the container they sit in: the inner panel if the row has one,
    // else Frames1.
    const char* kaynak = s.icPanel != nullptr ? s.icPanel : "Frames1";
    for (const char* izgara : s.izgaralar) {
        const Adim en = ata(izgara, Width, oku(kaynak, Width), -s.GW);
        // Without `GH` only the width follows the frame and the grid keeps its height, as with the
        // two grids of SILINENKAYITLAR.
        if (!s.GH) {
            a.push_back(en);
            continue;
        }
        const Adim boy = ata(izgara, Height, oku(kaynak, Height), -*s.GH);
        // Both steps read the container and not the grid, so the order changes which is applied
        // first but not the values.
        a.push_back(s.yukseklikOnce ? boy : en);
        a.push_back(s.yukseklikOnce ? en : boy);
    }
    // The closing steps run once, on one side of the block. They go after it when they depend on
    // controls the block places; Xxx::Yok takes this earlier branch too, so its MESGUL pair is
    // still added.
    if (s.xxx != Xxx::BloktanSonra) {
        kapatVeMesgul(s, a);
    }
    a.insert(a.end(), s.blok.begin(), s.blok.end());
    if (s.xxx == Xxx::BloktanSonra) {
        kapatVeMesgul(s, a);
    }
    return a;
}

// Lists the names of the controls a row writes or reads, each once, in order of first use. It goes
// through the finished steps, so controls that are only read as a source are included as well.
QStringList denetimler(const Satir& s) {
    QStringList adlar;
    const auto ekle = [&](const char* ad) {
        // Skips unused terms, the window itself and the bars, none of which is a control inside
        // the window. The null test must stay first, since the other two read the text.
        if (ad == nullptr || *ad == '\0' || cubukMu(ad)) {
            return;
        }
        // Control names are decoded as UTF-8 because some, such as "TxtİskTplm", go beyond ASCII;
        // reading them as Latin-1 would give a name that matches no control.
        const QString metin = QString::fromUtf8(ad);
        if (!adlar.contains(metin)) {
            adlar << metin;
        }
    };
    for (const Adim& adim : adimlar(s)) {
        ekle(adim.hedef);
        ekle(adim.a.denetim);
        ekle(adim.b.denetim);
    }
    return adlar;
}

}  // namespace onm::yerlesim
