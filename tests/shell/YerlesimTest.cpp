/*
 * Checks the placement rules that fit the program's windows to the bars of the main window, all
 * measured in twips. For most tests yedekPencere builds a window from the control names in its row
 * of the placement table, FORMBOYUTLA places it with given bar sizes, and the edges are read back.
 * Other tests stretch the bars with CERCEVEBOYUTLA, or register an area and its bars with
 * anaPencereyiTanit, so that FORMBOYUTLA measures them by itself. Both the registration and the
 * fixed resolution outlive a test unless undone, so each is reset at the end. Failing steps are
 * checked by return code, by the messages gathered and by which controls have already moved.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <memory>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "ortak/TestOrtami.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"
#include "shell/Yerlesim.h"
#include "shell/YerlesimTablosu.h"

namespace onm {
namespace {

using yerlesim::Oz;

// The bars a main window of 15360 x 11520 twips leaves, with the left bar's design width
// (1245) and frame width, and the top bar's design height (1515).
const CubukOlculeri OrnekCubuklar{
    .SolGenislik = 1245,
    .SolYukseklik = 10370,
    .SolCerceveGenislik = 1215,
    .SolCerceveYukseklik = 10520,
    .UstGenislik = 15160,
    .UstYukseklik = 1515,
    .UstCerceveGenislik = 15260,
};

// A stand-in for a window of a later subsystem: every control its row names, at a design
// place, grids of seven columns, framed panels where the row sets a style or caption.
std::unique_ptr<QWidget> yedekPencere(const QString& ad) {
    // The name must have a row, since the row is dereferenced unchecked. All controls become
    // direct children of the window, even those that a real window would keep inside a frame, so
    // their places count from the window's corner.
    auto pencere = std::make_unique<QWidget>();
    pencere->setObjectName(ad);
    const yerlesim::Satir* satir = yerlesim::satir(ad);
    for (const QString& denetimAdi : yerlesim::denetimler(*satir)) {
        QWidget* denetim = nullptr;
        if (denetimAdi.startsWith(QLatin1String("GRID"))) {
            // Seven columns are needed by the AJANDA test, which reads the widths of columns 0 to
            // 6.
            denetim = new QTableWidget(5, 7, pencere.get());
        } else if (denetimAdi.startsWith(QLatin1String("Frames")) || denetimAdi == "Tb1" ||
                   denetimAdi == "MESGUL") {
            denetim = new Frames(pencere.get());
        } else {
            denetim = new QWidget(pencere.get());
        }
        denetim->setObjectName(denetimAdi);
        // Several tests recognise a control that was not placed by these figures: left and top
        // 500, height 300.
        twipYerlestir(denetim, 500, 500, 1000, 300);
    }
    return pencere;
}

// Searches at any depth and gives null for a name the window lacks, which pencereyiDene uses to
// find out which grids exist. Names are read as UTF-8 because some, such as TxtİskTplm, hold
// letters outside Latin-1.
QWidget* denetim(QWidget* pencere, const char* ad) {
    return pencere->findChild<QWidget*>(QString::fromUtf8(ad));
}

// Moves one edge before the placement, for rules whose results depend on where the design put a
// control. The control must exist.
void tasarimYeri(QWidget* pencere, const char* ad, Kenar kenar, float deger) {
    twipYaz(denetim(pencere, ad), kenar, deger);
}

class YerlesimTesti : public test::MotorTesti {
  protected:
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so the results don't depend on the
    // screen the tests run on. It is set after the base fixture's own setup, and TearDown undoes
    // the two in reverse order.
    void SetUp() override {
        MotorTesti::SetUp();
        yeniSistem();
        twipCozunurluguSabitle(96);
    }
    void TearDown() override {
        twipCozunurluguSabitle(0);
        MotorTesti::TearDown();
    }
};

// One figure to read back after a placement: a control, one of its properties and the value
// expected, in twips for places and sizes.
struct Deger {
    const char* denetim;  // "" the window
    Oz oz;
    float beklenen;
};

struct Ornek {
    const char* pencere;
    std::vector<Deger> degerler;
};

// The figures the placement rule gives with the example bars, every value reading back as
// set. Grids stand at top 600 where a busy frame hangs from them, at 120, 480 in the reminder.
std::vector<Ornek> ornekler() {
    using enum Oz;
    // The window stands 30 twips clear of the bars: 1245 + 30 = 1275 from the left and 1515 + 30 =
    // 1545 from the top. It takes its width from the top bar and its height from the left bar.
    // Frames1 is measured from the bars' frames instead: 15260 - 1425 = 13835 wide and 10520 -
    // 1785 = 8735 high.
    const std::vector<Deger> standartPencere{{"", Left, 1275},          {"", Top, 1545},
                                             {"", Width, 15160},        {"", Height, 10370},
                                             {"Frames1", Width, 13835}, {"Frames1", Height, 8735}};
    // Puts a window's own figures after a copy of the standard six. Windows that depart from the
    // standard place or size list all their values without it.
    auto ile = [&](std::vector<Deger> ek) {
        std::vector<Deger> hepsi = standartPencere;
        hepsi.insert(hepsi.end(), ek.begin(), ek.end());
        return hepsi;
    };
    // Many figures chain from earlier ones. GRID1 is 13835 - 760 = 13075 wide in KASA, whose
    // totals stand 1800 apart (11380, 9580, 7780). In CARIMIZAN the busy frame hangs under the
    // grid: 600 + 5215 + 300 = 6115. HATIRLATMA stacks its grids 500 apart: 480 + 1840 + 500 =
    // 2820, then 2820 + 1840 + 500 = 5160. Values of 500, 300 or 1000, as in SIPARIS,
    // SILINENKAYITLAR and KULLANICILAR, are design values that the placement leaves alone.
    return {
        {"CARIHESAPEKSTRESI",
         ile({{"GRID1", Width, 13075}, {"GRID1", Height, 6215}, {"xxx", Left, 13160}})},
        {"KASA", ile({{"GRID1", Width, 13075},
                      {"GRID1", Height, 5515},
                      {"LblEuro", Left, 11335},
                      {"LblEuro", Top, 7695},
                      {"TxtDvz2Dvr", Left, 11380},
                      {"TxtDvz2Dvr", Top, 8020},
                      {"TxtDvz1Dvr", Left, 9580},
                      {"TxtYtlDvr", Left, 7780},
                      {"LblYtl", Left, 7735},
                      {"LblYtl", Top, 7695}})},
        {"CEKISLEMLERI",
         {{"", Left, 1275},
          {"", Width, 15260},
          {"", Height, 10520},
          {"Frames1", Width, 13835},
          {"Frames1", Height, 8520},
          {"GRID1", Width, 13075},
          {"GRID1", Height, 3500},
          {"LblEuro", Top, 7480},
          {"TxtYtlDvr", Top, 7805},
          {"xxx", Left, 13260}}},
        {"cekler",
         {{"", Width, 15260},
          {"", Height, 10520},
          {"GRID1", Height, 3985},
          {"LblEuro", Top, 4885},
          {"TxtDvz2Dvr", Top, 5185},
          {"TxtallDvz2Dvr", Top, 5585},
          {"TxtallYtlDvr", Left, 7780},
          {"LblUsd", Top, 4885},
          {"LblTplm", Top, 5685},
          {"LblTplm", Left, 6280}}},
        {"AJANDA", ile({{"GRID1", Width, 10027.5F},
                        {"GRID1", Height, 7160},
                        {"GRID1", RowHeightMin, 1010},
                        {"MonthView1", Left, 10427.5F},
                        {"List1", Left, 10427.5F},
                        {"List1", Height, 4235},
                        {"StyleButon5", Left, 10427.5F},
                        {"StyleButon5", Top, 7795},
                        {"StyleButon3", Left, 11747.5F},
                        {"StyleButon3", Top, 7795},
                        {"xxx", Left, 13160}})},
        {"STOKHAREKETEKSTRESI", ile({{"GRID1", Height, 5535},
                                     {"LblMvct", Left, 11480},
                                     {"LblMvct", Top, 7635},
                                     {"TxtMvct", Top, 7885},
                                     {"TxtTtr", Top, 8285},
                                     {"TxtTtr", Left, 11480},
                                     {"LblCik", Left, 10040},
                                     {"LblGir", Left, 8600},
                                     {"TxtCikTtr", Left, 10040},
                                     {"TxtGirTtr", Top, 8285},
                                     {"LblMik", Left, 7600},
                                     {"LblMik", Top, 8005},
                                     {"LblTtr", Top, 8405}})},
        {"CARIMIZAN", ile({{"GRID1", Height, 5215},
                           {"MESGUL", Top, 6115},
                           {"LblKyt", Top, 6465},
                           {"LblEuro", Left, 10635},
                           {"LblEuro", Top, 7160},
                           {"TxtYtlDvr", Left, 7035},
                           {"TxtYtlDvr", Top, 7420},
                           {"LblDvrBky", Left, 5035},
                           {"LblDvrBky", Top, 7540}})},
        {"DETAYLIEKSTRE", ile({{"GRID1", Height, 5015},
                               {"TxtDvz2Tplm", Left, 10635},
                               {"TxtDvz2Tplm", Top, 8140},
                               {"TxtDvz1Dnm", Left, 8835},
                               {"TxtYtlDnm", Left, 7035},
                               {"LblDvrBky", Left, 5035},
                               {"LblDonBky", Left, 5035},
                               {"LblGenBky", Left, 5035},
                               {"LblDvrBky", Top, 7540},
                               {"LblDonBky", Top, 7900},
                               {"LblGenBky", Top, 8260}})},
        {"FATURALIST", ile({{"GRID1", Height, 5735},
                            {"LblEuro", Top, 7735},
                            {"LblEuro", Left, 11335},
                            {"TxtDvz2Tplm", Top, 8135},
                            {"LblYtl", Left, 7335},
                            {"TxtYtlTplm", Left, 7335},
                            {"TxtYtlTplm", Top, 8135},
                            {"LblGenBky", Left, 5295},
                            {"LblGenBky", Top, 8255},
                            {"xxx", Left, 13160},
                            {"MESGUL", Top, 6485},
                            {"LblKyt", Top, 6835}})},
        {"SATISLIST", ile({{"TxtYtlTplm", Left, 10635},
                           {"TxtYtlTplm", Top, 7420},
                           {"LblGenBky", Left, 8635},
                           {"LblGenBky", Top, 7540},
                           {"Frames1", Style, 3},
                           {"Frames2", Style, 3}})},
        {"SILINENKAYITLAR", ile({{"GRID1", Width, 13075},
                                 {"GRID2", Width, 13075},
                                 {"GRID1", Height, 300},
                                 {"GRID2", Height, 300}})},
        {"MUSTERILIST", ile({{"GRID1", Height, 5215}})},
        {"FATURA", ile({{"GRID1", Width, 13075},
                        {"GRID1", Height, 2735},
                        {"TxtTplm", Left, 11180},
                        {"TxtTplm", Top, 6730},
                        {"TxtİskTplm", Top, 7125},
                        {"TxtAraTplm", Top, 7485},
                        {"TxtKdvTplm", Top, 7880},
                        {"TxtGnTplm", Top, 8240},
                        {"LblTplm", Left, 9580},
                        {"LblTplm", Top, 6850},
                        {"LblİskTplm", Top, 7245},
                        {"LblAraTplm", Top, 7605},
                        {"LblKdvTplm", Top, 8000},
                        {"LblGnTplm", Left, 9580},
                        {"LblGnTplm", Top, 8360},
                        {"xxx", Left, 13160},
                        {"MESGUL", Top, 6850},
                        {"LblKyt", Top, 7100}})},
        {"SIPARIS",
         {{"", Left, 500},
          {"", Top, 500},
          {"", Width, 15160},
          {"", Height, 10370},
          {"GRID1", Height, 2735},
          {"TxtGnTplm", Left, 11180},
          {"MESGUL", Top, 6850}}},
        {"CARIEKSTRE",
         {{"", Width, 15160},          {"", Height, 10370},        {"Frames1", Width, 14835},
          {"Frames1", Height, 9735},   {"Tb1", Width, 14615},      {"Tb1", Height, 6235},
          {"GRID1", Width, 12915},     {"GRID4", Height, 3835},    {"GRID7", Width, 12915},
          {"TxtDrm", Width, 7395},     {"LblEuro", Left, 11415},   {"LblEuro", Top, 4660},
          {"TxtDvz1Dnm", Left, 10015}, {"TxtYtlTplm", Left, 8615}, {"TxtYtlTplm", Top, 5640},
          {"LblGenBky", Left, 6615},   {"TxtUsdAlc", Left, 5015},  {"TxtUsdAlc", Top, 5280},
          {"TxtEurBrc", Left, 3615},   {"LblAbEur", Left, 2815},   {"LblAbEur", Top, 5760},
          {"LblAlc", Left, 5015},      {"LblBrc", Top, 4660},      {"xxx", Left, 13160}}},
        {"DIGERHESAPEKSTRE",
         {{"Frames1", Width, 14835},
          {"Frames1", Height, 8735},
          {"Tb1", Width, 13835},
          {"Tb1", Height, 6235},
          {"GRID1", Width, 13135},
          {"GRID1", Height, 3835},
          {"TxtDvz2Dvr", Left, 10635},
          {"TxtDvz1Dvr", Left, 8835},
          {"TxtYtlDvr", Left, 7035},
          {"LblDvrBky", Left, 5035},
          {"LblGenBky", Top, 5760},
          {"xxx", Left, 13160}}},
        {"STOKEKSTRESI", ile({{"GRID1", Height, 5215},
                              {"LblMvct", Left, 9480},
                              {"LblMvct", Top, 7580},
                              {"TxtTtr", Left, 11180},
                              {"TxtTtr", Top, 7450},
                              {"MESGUL", Top, 5965}})},
        {"ALISSATISRAPORLARI", ile({{"GRID1", Height, 4915},
                                    {"LblAlTtr", Left, 9980},
                                    {"LblAlTtr", Top, 7580},
                                    {"TxtAlTtr", Left, 11180},
                                    {"TxtAlTtr", Top, 7450},
                                    {"LblMvct", Left, 9980},
                                    {"LblMvct", Top, 7980},
                                    {"TxtTtr", Left, 11180},
                                    {"TxtTtr", Top, 7850}})},
        {"VADELIHESAPMIZANI", ile({{"GRID1", Width, 13075},
                                   {"GRID1", Height, 5215},
                                   {"xxx", Left, 13160},
                                   {"MESGUL", Top, 5965},
                                   {"LblKyt", Top, 6315}})},
        {"GELIRGIDER",
         ile({{"GRID1", Height, 6215}, {"MESGUL", Top, 6965}, {"LblKyt", Top, 7325}})},
        {"DISVERIAL", ile({{"Frames1", Style, 3}, {"MESGUL", Top, 6115}, {"LblKyt", Top, 6465}})},
        {"BILGIGIRIS", ile({{"GRID1", Width, 13335}, {"GRID1", Height, 5735}})},
        {"TOPLUFIYATLANDIRMA", ile({{"GRID1", Width, 13475}, {"GRID1", Height, 4215}})},
        {"RAPORLAR", standartPencere},
        {"HATIRLATMA",
         {{"", Left, 1245},
          {"", Top, 1545},
          {"", Width, 13710},
          {"", Height, 8520},
          {"Frames1", Width, 13710},
          {"Frames1", Height, 8520},
          {"GRID1", Width, 13210},
          {"GRID1", Height, 1840},
          {"GRID2", Top, 2820},
          {"GRID2", Left, 120},
          {"GRID3", Top, 5160},
          {"GRID3", Height, 1840},
          {"xxx", Left, 13260},
          {"xxx", Top, 90},
          {"Label1", Visible, 0},
          {"StyleButon2", Visible, 0},
          {"GRID3", Visible, 1}}},
        {"KULLANICILAR", {{"", Left, 1275}, {"", Top, 1545}, {"", Width, 1000}}},
        {"YENILIKLER", {{"", Left, 6245}, {"", Top, 1545}}},
        {"FORMEKLE", {{"", Left, 30}, {"", Top, 30}}},
        {"About", {{"", Left, 4000}, {"", Top, 3000}}},
    };
}

// Visibility and style are read from the control itself, so both need a named control, and a style
// needs one that is a Frames. The rest goes through yerlesimOku, where an empty name means the
// window.
float okunan(QWidget* pencere, const Deger& d) {
    if (d.oz == Oz::Visible) {
        // The window is not shown here, so isVisible would be false for every control; isVisibleTo
        // tells whether the control would appear along with its window.
        return denetim(pencere, d.denetim)->isVisibleTo(pencere) ? 1 : 0;
    }
    if (d.oz == Oz::Style) {
        return static_cast<float>(qobject_cast<Frames*>(denetim(pencere, d.denetim))->Stil());
    }
    return yerlesimOku(pencere, QString::fromUtf8(d.denetim), d.oz);
}

// Places one window and compares all its figures. The trace adds the window's name to each
// failure, since many windows run through one test. A failed ASSERT leaves only this function, so
// the caller's loop goes on with the next window.
void pencereyiDene(const Ornek& ornek, const CubukOlculeri& cubuklar) {
    SCOPED_TRACE(ornek.pencere);
    std::unique_ptr<QWidget> pencere = yedekPencere(QString::fromUtf8(ornek.pencere));
    // Gives the window itself a known start, so that a row which doesn't move or size it can be
    // told by 500 and 1000.
    twipYerlestir(pencere.get(), 500, 500, 1000, 1000);
    // The expected tops and heights below a grid rest on these design places, so they must be set
    // before FORMBOYUTLA runs. Windows with fewer grids skip the names they lack.
    for (const char* izgara : {"GRID1", "GRID2", "GRID3"}) {
        if (denetim(pencere.get(), izgara) != nullptr) {
            tasarimYeri(pencere.get(), izgara, Kenar::Sol, 120);
            tasarimYeri(pencere.get(), izgara, Kenar::Ust,
                        QLatin1String(ornek.pencere) == "HATIRLATMA" ? 480 : 600);
        }
    }
    // The calendar's list and buttons are expected where these two design values lead: the list
    // starts at 3480 and, 4235 high, ends at 7715, 80 above the buttons at 7795.
    if (QLatin1String(ornek.pencere) == "AJANDA") {
        tasarimYeri(pencere.get(), "MonthView1", Kenar::Yukseklik, 2370);
        tasarimYeri(pencere.get(), "List1", Kenar::Ust, 3480);
    }
    ASSERT_EQ(FORMBOYUTLA(QString::fromUtf8(ornek.pencere), pencere.get(), cubuklar), 0);
    for (const Deger& d : ornek.degerler) {
        EXPECT_FLOAT_EQ(okunan(pencere.get(), d), d.beklenen)
            << d.denetim << " " << static_cast<int>(d.oz);
    }
}

TEST_P(YerlesimTesti, HerAileninPencereleriOrnekCubuklarlaYerlesir) {
    // The session's theme number becomes the style of the framed panels, which is why SATISLIST
    // and DISVERIAL expect Style 3. It has to be set before the placement.
    oturum().TemaNo = QStringLiteral("3");
    for (const Ornek& ornek : ornekler()) {
        pencereyiDene(ornek, OrnekCubuklar);
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('\n').toStdString();
}

// At another screen resolution the pixels differ but the twips read back the same, so a
// chain of placements gathers no rounding.
TEST_P(YerlesimTesti, BaskaCozunurluktedeAyniTwipler) {
    // Overrides the 96 of SetUp: a pixel is now 1440 / 120 = 12 twips, so 15260 twips fall on
    // 1271.67 pixels instead of 1017.33, yet the same table must hold.
    twipCozunurluguSabitle(120);
    oturum().TemaNo = QStringLiteral("3");
    for (const Ornek& ornek : ornekler()) {
        pencereyiDene(ornek, OrnekCubuklar);
    }
}

TEST_P(YerlesimTesti, AjandaninSutunlariYuvarlanir) {
    std::unique_ptr<QWidget> pencere = yedekPencere(QStringLiteral("AJANDA"));
    ASSERT_EQ(FORMBOYUTLA(QStringLiteral("AJANDA"), pencere.get(), OrnekCubuklar), 0);
    for (int sutun = 0; sutun < 7; ++sutun) {
        EXPECT_FLOAT_EQ(yerlesimOku(pencere.get(), QStringLiteral("GRID1"), Oz::ColWidth, sutun),
                        1420)
            << sutun;
    }
    // 1420 twips are 94.67 pixels at 96 dots per inch: the grid shows whole pixels.
    EXPECT_EQ(qobject_cast<QTableWidget*>(denetim(pencere.get(), "GRID1"))->columnWidth(6), 95);
}

TEST_P(YerlesimTesti, OlmayanSatirHicbirSeyiOynatmaz) {
    std::unique_ptr<QWidget> pencere = yedekPencere(QStringLiteral("KASA"));
    twipYerlestir(pencere.get(), 500, 500, 1000, 1000);
    // The row is looked up by the name passed in, not by the window's own, so a good window with
    // an unknown name gets an error code, keeps its place and raises no message.
    EXPECT_EQ(FORMBOYUTLA(QStringLiteral("YOKBOYLE"), pencere.get(), OrnekCubuklar), GecersizCagri);
    EXPECT_FLOAT_EQ(twipOku(pencere.get(), Kenar::Sol), 500);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// Bars of a main window too low for the grid: the first failing step ends a list window's
// placement with one message; a document window skips it silently and goes on; the tool
// panels hand the error to their caller.
TEST_P(YerlesimTesti, EksiBoyutAdimi) {
    // Bars as a main window 5000 twips high would leave them: 3850 for the left bar and 4000 for
    // its frame, so Frames1 is 4000 - 1785 = 2215 high. The widths stay those of the example,
    // which keeps the failure to the heights.
    CubukOlculeri alcak = OrnekCubuklar;
    alcak.SolYukseklik = 5000 - 1150;
    alcak.SolCerceveYukseklik = 5000 - 1000;  // Frames1 2215 high

    std::unique_ptr<QWidget> kasa = yedekPencere(QStringLiteral("KASA"));
    EXPECT_EQ(FORMBOYUTLA(QStringLiteral("KASA"), kasa.get(), alcak), GecersizDeger);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GenelHataMetni});
    // The grid's width was set before its height failed: 8735 goes with 5515 in the example, a
    // difference of 3220, and 2215 - 3220 is negative. What was done before the failing step stays
    // done; the grid keeps its design height of 300.
    EXPECT_FLOAT_EQ(twipOku(denetim(kasa.get(), "GRID1"), Kenar::Genislik), 13075);
    EXPECT_FLOAT_EQ(twipOku(denetim(kasa.get(), "GRID1"), Kenar::Yukseklik), 300);
    EXPECT_FLOAT_EQ(twipOku(denetim(kasa.get(), "xxx"), Kenar::Sol), 500) << "after the failure";
    EXPECT_FLOAT_EQ(twipOku(denetim(kasa.get(), "LblEuro"), Kenar::Ust), 500);

    mesajlar.mesajlar.clear();
    std::unique_ptr<QWidget> fatura = yedekPencere(QStringLiteral("FATURA"));
    EXPECT_EQ(FORMBOYUTLA(QStringLiteral("FATURA"), fatura.get(), alcak), 0);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    // The grid's height fails here too, as 2735 is 6000 less than 8735, but only that step is
    // lost. The totals, the close button and the busy label are still placed from the frame's
    // height of 2215, such as 2215 - 495 = 1720 for TxtGnTplm.
    EXPECT_FLOAT_EQ(twipOku(denetim(fatura.get(), "GRID1"), Kenar::Yukseklik), 300);
    EXPECT_FLOAT_EQ(twipOku(denetim(fatura.get(), "TxtGnTplm"), Kenar::Ust), 2215 - 495);
    EXPECT_FLOAT_EQ(twipOku(denetim(fatura.get(), "xxx"), Kenar::Sol), 13160);
    EXPECT_FLOAT_EQ(twipOku(denetim(fatura.get(), "LblKyt"), Kenar::Ust), 2215 - 1885 + 250);

    CubukOlculeri cokAlcak = OrnekCubuklar;
    // The frame would be 1000 - 1785 = -785 high, so the step fails with the same code as KASA but
    // without a message.
    cokAlcak.SolCerceveYukseklik = 1000;
    std::unique_ptr<QWidget> raporlar = yedekPencere(QStringLiteral("RAPORLAR"));
    EXPECT_EQ(FORMBOYUTLA(QStringLiteral("RAPORLAR"), raporlar.get(), cokAlcak), GecersizDeger);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << "the panel's load reports it";
}

// A narrow main window: the statement workbench sizes its seven lists, then stops at the list
// title; both totals blocks and the close button stay where the design put them.
TEST_P(YerlesimTesti, CariEkstreDarPenceredeListeBasligindaDurur) {
    // A main window 7000 twips wide, with the heights of the example. Frames1 is 6900 - 425 = 6475
    // wide, 8360 less than the 14835 of the example.
    CubukOlculeri dar = OrnekCubuklar;
    dar.UstGenislik = 7000 - 200;
    dar.UstCerceveGenislik = 7000 - 100;
    std::unique_ptr<QWidget> pencere = yedekPencere(QStringLiteral("CARIEKSTRE"));
    EXPECT_EQ(FORMBOYUTLA(QStringLiteral("CARIEKSTRE"), pencere.get(), dar), GecersizDeger);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    for (const char* izgara : {"GRID1", "GRID2", "GRID3", "GRID4", "GRID5", "GRID6", "GRID7"}) {
        // The lists shrink by the same 8360: 12915 - 8360 = 4555. Their height depends on the left
        // bar alone and stays 3835.
        EXPECT_FLOAT_EQ(twipOku(denetim(pencere.get(), izgara), Kenar::Genislik), 4555) << izgara;
        EXPECT_FLOAT_EQ(twipOku(denetim(pencere.get(), izgara), Kenar::Yukseklik), 3835);
    }
    // The title is 7395 wide in the example, so 8360 less makes it negative and stops the
    // placement. The title, both totals blocks and the close button therefore still have their
    // design left of 500.
    for (const char* tasarimda : {"TxtDrm", "LblEuro", "TxtYtlAlc", "xxx"}) {
        EXPECT_FLOAT_EQ(twipOku(denetim(pencere.get(), tasarimda), Kenar::Sol), 500) << tasarimda;
    }
}

TEST_P(YerlesimTesti, EksikDenetimBildirilir) {
    std::unique_ptr<QWidget> pencere = yedekPencere(QStringLiteral("KASA"));
    // Deleting the control also takes it out of its parent, so the placement finds no such name.
    // LblEuro is placed after it in KASA's steps and so never moves, and the user gets a single
    // message.
    delete denetim(pencere.get(), "xxx");
    EXPECT_EQ(FORMBOYUTLA(QStringLiteral("KASA"), pencere.get(), OrnekCubuklar), NesneGerekli);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_FLOAT_EQ(twipOku(denetim(pencere.get(), "LblEuro"), Kenar::Sol), 500);
}

// The two bars as the main window holds them, with the exchange-rate group in the top bar's
// frame.
struct Cubuklar {
    // Frames1 belongs to the top bar and Frames2 to the left one, and both lookups go by these
    // object names. The children are owned by the two bars, which the struct holds by value. All
    // start from known places so that untouched edges can be recognised.
    Cubuklar() {
        sol.setObjectName(QStringLiteral("SOLFRAME"));
        auto* cerceve2 = new Frames(&sol);
        cerceve2->setObjectName(QStringLiteral("Frames2"));
        ust.setObjectName(QStringLiteral("USTFRAME"));
        auto* cerceve1 = new Frames(&ust);
        cerceve1->setObjectName(QStringLiteral("Frames1"));
        for (const char* ad : {"Shape1", "Label1", "Label2", "Label3", "TxtDvz1Kur", "TxtDvz2Kur",
                               "StyleButon8", "StyleButon9"}) {
            auto* denetim = new QWidget(cerceve1);
            denetim->setObjectName(QString::fromLatin1(ad));
            twipYerlestir(denetim, 100, 100, 1200, 285);
        }
        twipYerlestir(&sol, 0, 0, 1245, 9000);
        twipYerlestir(cerceve2, 0, 0, 1215, 9000);
        twipYerlestir(&ust, 0, 0, 12000, 1515);
        twipYerlestir(cerceve1, 0, 0, 12000, 1500);
    }
    // Looks in the top bar first and then in the left one, so a name must be unique across both.
    // The search covers children only; the bars themselves are read with twipOku directly.
    float oku(const char* ad, Kenar kenar) {
        QWidget* denetim = ust.findChild<QWidget*>(QString::fromLatin1(ad));
        if (denetim == nullptr) {
            denetim = sol.findChild<QWidget*>(QString::fromLatin1(ad));
        }
        return twipOku(denetim, kenar);
    }
    QWidget sol;
    QWidget ust;
};

TEST_P(YerlesimTesti, CerceveBoyutlaCubuklariUzatir) {
    Cubuklar c;
    CERCEVEBOYUTLA(15360, 11520, &c.sol, &c.ust);
    // The frame takes 15360 - 100 and the bar 15360 - 200, while the left bar and its frame take
    // 11520 - 1150 and 11520 - 1000. The rate group follows the frame's width, for example Shape1
    // at 15260 - 2800 = 12460 and StyleButon9 at 15260 - 870 = 14390.
    EXPECT_FLOAT_EQ(c.oku("Frames1", Kenar::Genislik), 15260);
    EXPECT_FLOAT_EQ(twipOku(&c.ust, Kenar::Genislik), 15160);
    EXPECT_FLOAT_EQ(twipOku(&c.sol, Kenar::Yukseklik), 10370);
    EXPECT_FLOAT_EQ(c.oku("Frames2", Kenar::Yukseklik), 10520);
    EXPECT_FLOAT_EQ(c.oku("Shape1", Kenar::Sol), 12460);
    EXPECT_FLOAT_EQ(c.oku("Label1", Kenar::Sol), 13125);
    EXPECT_FLOAT_EQ(c.oku("Label2", Kenar::Sol), 12765);
    EXPECT_FLOAT_EQ(c.oku("Label3", Kenar::Sol), 12765);
    EXPECT_FLOAT_EQ(c.oku("TxtDvz1Kur", Kenar::Sol), 13125);
    EXPECT_FLOAT_EQ(c.oku("TxtDvz2Kur", Kenar::Sol), 13125);
    EXPECT_FLOAT_EQ(c.oku("StyleButon8", Kenar::Sol), 14390);
    EXPECT_FLOAT_EQ(c.oku("StyleButon9", Kenar::Sol), 14390);
    EXPECT_FLOAT_EQ(c.oku("TxtDvz1Kur", Kenar::Ust), 100) << "tops keep their design";
    EXPECT_FLOAT_EQ(twipOku(&c.ust, Kenar::Yukseklik), 1515);
    EXPECT_FLOAT_EQ(twipOku(&c.sol, Kenar::Genislik), 1245);

    // Reading the bars gives back the sizes just set, which is how later placements learn them.
    const CubukOlculeri okunan = cubukOlculeriOku(&c.sol, &c.ust);
    EXPECT_FLOAT_EQ(okunan.UstGenislik, 15160);
    EXPECT_FLOAT_EQ(okunan.UstCerceveGenislik, 15260);
    EXPECT_FLOAT_EQ(okunan.SolYukseklik, 10370);
    EXPECT_FLOAT_EQ(okunan.SolCerceveYukseklik, 10520);
    EXPECT_FLOAT_EQ(okunan.UstYukseklik, 1515);
    EXPECT_FLOAT_EQ(okunan.SolGenislik, 1245);
}

TEST_P(YerlesimTesti, CokAlcakAnaPencereYuksekliklereDokunmaz) {
    Cubuklar c;
    CERCEVEBOYUTLA(15360, 900, &c.sol, &c.ust);
    // 900 - 1150 and 900 - 1000 are both negative, so the left bar and its frame keep 9000, while
    // the steps of the top bar, which need only the width, are still carried out. No message is
    // raised.
    EXPECT_FLOAT_EQ(twipOku(&c.sol, Kenar::Yukseklik), 9000);
    EXPECT_FLOAT_EQ(c.oku("Frames2", Kenar::Yukseklik), 9000);
    EXPECT_FLOAT_EQ(twipOku(&c.ust, Kenar::Genislik), 15160);
    EXPECT_FLOAT_EQ(c.oku("StyleButon9", Kenar::Sol), 14390);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());

    // Only the step whose own value is negative is skipped.
    CERCEVEBOYUTLA(15360, 1100, &c.sol, &c.ust);
    // 1100 - 1150 = -50 is skipped, but 1100 - 1000 = 100 is a valid height for the frame.
    EXPECT_FLOAT_EQ(twipOku(&c.sol, Kenar::Yukseklik), 9000);
    EXPECT_FLOAT_EQ(c.oku("Frames2", Kenar::Yukseklik), 100);
}

// The whole chain in the child-window area: the bars stretched to the main window, a window
// opened then, and the main window resized afterwards.
TEST_P(YerlesimTesti, CocukPencereAlanindaZincir) {
    QMdiArea alan;
    twipYaz(&alan, Kenar::Genislik, 15360);
    twipYaz(&alan, Kenar::Yukseklik, 11520);
    Cubuklar c;
    // From here on FORMBOYUTLA can be called without bar sizes and measures these two bars at the
    // moment of each call.
    anaPencereyiTanit(&alan, &c.sol, &c.ust);
    CERCEVEBOYUTLA(15360, 11520, &c.sol, &c.ust);

    std::unique_ptr<QWidget> yedek = yedekPencere(QStringLiteral("VADELIHESAPMIZANI"));
    // Ownership leaves the smart pointer because the window goes into a sub-window of the area.
    QWidget* pencere = yedek.release();
    QMdiSubWindow* kutu = cocukPencereEkle(&alan, pencere);
    alan.show();
    kutu->show();
    ASSERT_EQ(FORMBOYUTLA(QStringLiteral("VADELIHESAPMIZANI"), pencere), 0);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Sol), 1275);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Ust), 1545);
    // Placed 15160 wide, the shown window is cut back to the area: 15360 - 1275.
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Genislik), 14085);
    EXPECT_EQ(pencere->width(), kutu->width()) << "a borderless child has no frame";
    // Its frame (15260 - 1425 wide, 500 in from the window's left) would reach 16 pixels past
    // the area: the row places it as if the bars were 240 twips narrower, and the grid follows.
    EXPECT_TRUE(pencere->rect().contains(pencere->childrenRect()));
    // The frame would end at 500 + 13835 = 14335, 250 past the window's 14085. At 15 twips a pixel
    // that is 16 whole pixels, or 240 twips, so the grid is 15260 - 240 - 1425 - 760 = 12835 wide.
    EXPECT_FLOAT_EQ(yerlesimOku(pencere, QStringLiteral("GRID1"), Oz::Width), 12835);

    // Resizing the main window stretches the bars only; opened again, the window follows.
    CERCEVEBOYUTLA(12000, 9000, &c.sol, &c.ust);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Genislik), 14085);
    EXPECT_FLOAT_EQ(yerlesimOku(pencere, QStringLiteral("GRID1"), Oz::Width), 12835);
    ASSERT_EQ(FORMBOYUTLA(QStringLiteral("VADELIHESAPMIZANI"), pencere), 0);
    // Now 12000 - 200 = 11800 fits beside the left bar, and the frame, 11900 - 1425 = 10475 wide
    // from 500, ends at 10975 inside the window. Nothing is cut, so the grid gets its plain
    // figure.
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Genislik), 11800);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Yukseklik), 7850);
    EXPECT_FLOAT_EQ(yerlesimOku(pencere, QStringLiteral("GRID1"), Oz::Width), 12000 - 1525 - 760);

    // The area and the bars are locals of this test, so the registration must be cleared before
    // they go; otherwise later placements would use dead widgets.
    anaPencereyiTanit(nullptr, nullptr, nullptr);
}

// The statement's row stretches it past the part of the area the bars leave free; placed, it
// shrinks by its row's rule until it fits beside the bars instead of covering them.
TEST_P(YerlesimTesti, BuyukPencereCubuklarinYanindaKalir) {
    QMdiArea alan;
    twipYaz(&alan, Kenar::Genislik, 15360);
    twipYaz(&alan, Kenar::Yukseklik, 11520);
    // Unlike in the previous test, the bars are sub-windows of the area here. They are made on the
    // heap because they are handed to the area, and their outer sizes are set on the sub-window
    // that pencereKutusu gives.
    auto* sol = new QWidget;
    auto* ust = new QWidget;
    auto* solCerceve = new Frames(sol);
    solCerceve->setObjectName(QStringLiteral("Frames2"));
    auto* ustCerceve = new Frames(ust);
    ustCerceve->setObjectName(QStringLiteral("Frames1"));
    // The frames get the sizes that CERCEVEBOYUTLA gives for a main window of 15360 x 11520, since
    // this test doesn't call it.
    twipYerlestir(solCerceve, 0, 0, 1215, 10520);
    twipYerlestir(ustCerceve, 0, 0, 15260, 1500);
    for (QWidget* cubuk : {sol, ust}) {
        cocukPencereEkle(&alan, cubuk)->move(0, 0);
    }
    twipYaz(pencereKutusu(sol), Kenar::Genislik, 1245);
    twipYaz(pencereKutusu(sol), Kenar::Yukseklik, 10370);
    twipYaz(pencereKutusu(ust), Kenar::Genislik, 15160);
    twipYaz(pencereKutusu(ust), Kenar::Yukseklik, 1515);
    anaPencereyiTanit(&alan, sol, ust);
    alan.show();

    std::unique_ptr<QWidget> yedek = yedekPencere(QStringLiteral("CARIEKSTRE"));
    QWidget* pencere = yedek.release();
    // Every control from the window's corner: the frame reaches farthest.
    for (QWidget* d : pencere->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        d->move(0, 0);
    }
    QMdiSubWindow* kutu = cocukPencereEkle(&alan, pencere);
    kutu->show();
    ASSERT_EQ(FORMBOYUTLA(QStringLiteral("CARIEKSTRE"), pencere), 0);
    // 1245 + 30 from the left, 1515 + 30 from the top, as its row places it.
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Sol), 1275);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Ust), 1545);
    EXPECT_TRUE(alan.viewport()->rect().contains(kutu->geometry()));
    EXPECT_TRUE(pencere->rect().contains(pencere->childrenRect()));
    // 15260 - 425 would reach 14835 + 1275 = 16110, 750 past the area's 15360.
    EXPECT_FLOAT_EQ(yerlesimOku(pencere, QStringLiteral("Frames1"), Oz::Width), 14835 - 750);
    // Only the width gives way: with 9735 the frame ends at 1545 + 9735 = 11280, within the area's
    // 11520, so the height keeps its row's figure.
    EXPECT_FLOAT_EQ(yerlesimOku(pencere, QStringLiteral("Frames1"), Oz::Height), 10520 - 785);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());

    anaPencereyiTanit(nullptr, nullptr, nullptr);
}

// A window designed taller than the room below the top bar (a document window on a screen of
// 768 lines under a window manager) gives up the rest of its designed height instead of
// moving up over the bar, as long as its controls fit; stretched again later, it is cut again.
TEST_P(YerlesimTesti, TasarimdanUzunPencereUstCubugunAltindaKalir) {
    QMdiArea alan;
    twipYaz(&alan, Kenar::Genislik, 15360);
    twipYaz(&alan, Kenar::Yukseklik, 8000);
    auto* sol = new QWidget;
    auto* ust = new QWidget;
    for (QWidget* cubuk : {sol, ust}) {
        cocukPencereEkle(&alan, cubuk)->move(0, 0);
    }
    twipYaz(pencereKutusu(sol), Kenar::Genislik, 1245);
    twipYaz(pencereKutusu(sol), Kenar::Yukseklik, 8000);
    twipYaz(pencereKutusu(ust), Kenar::Genislik, 15160);
    twipYaz(pencereKutusu(ust), Kenar::Yukseklik, 1515);
    anaPencereyiTanit(&alan, sol, ust);
    alan.show();

    // This test calls no FORMBOYUTLA: the cut has to come from adding, moving and showing the
    // window. From 1545 only 8000 - 1545 = 6455 twips remain for a design of 9500, and the inner
    // frame of 5000 still fits in them.
    auto* pencere = new QWidget;
    twipYaz(pencere, Kenar::Genislik, 12000);
    twipYaz(pencere, Kenar::Yukseklik, 9500);
    auto* cerceve = new QWidget(pencere);
    twipYerlestir(cerceve, 0, 0, 11000, 5000);
    QMdiSubWindow* kutu = cocukPencereEkle(&alan, pencere);
    twipYaz(kutu, Kenar::Sol, 1275);
    twipYaz(kutu, Kenar::Ust, 1545);
    kutu->show();
    // QRect's bottom is its last row, top + height - 1, so one more gives the first row below the
    // bar.
    const int cubukAlti = pencereKutusu(ust)->geometry().bottom() + 1;
    EXPECT_GE(kutu->y(), cubukAlti);
    EXPECT_TRUE(alan.viewport()->rect().contains(kutu->geometry()));
    EXPECT_TRUE(pencere->rect().contains(pencere->childrenRect()));
    // Stretched to the left bar's height, as a document window does when it is activated.
    twipYaz(kutu, Kenar::Yukseklik, 8000);
    // 1545 + 8000 = 9545 would pass the area's 8000 again. The window must lose height and not
    // move up, so its top is checked together with its bounds.
    EXPECT_GE(kutu->y(), cubukAlti);
    EXPECT_TRUE(alan.viewport()->rect().contains(kutu->geometry()));

    anaPencereyiTanit(nullptr, nullptr, nullptr);
}

// Runs without the fixture, so it fixes the resolution and releases it by itself.
TEST(Twip, PikseleCevirme) {
    twipCozunurluguSabitle(96);
    EXPECT_EQ(twipPiksel(1440), 96);
    EXPECT_EQ(twipPiksel(15), 1);
    EXPECT_FLOAT_EQ(pikselTwip(1024), 15360);

    QWidget denetim;
    twipYaz(&denetim, Kenar::Genislik, 15260);
    // 15260 / 15 is 1017.33, rounded to 1017 pixels. Those alone would read back as 15255, so the
    // twips that were set have to be remembered.
    EXPECT_EQ(denetim.width(), 1017);
    EXPECT_FLOAT_EQ(twipOku(&denetim, Kenar::Genislik), 15260) << "reads back as set";
    // A size changed without twipYaz makes the remembered value stale, and the pixels count
    // instead: 500 * 15 = 7500.
    denetim.resize(500, denetim.height());
    EXPECT_FLOAT_EQ(twipOku(&denetim, Kenar::Genislik), 7500) << "changed elsewhere";
    twipCozunurluguSabitle(0);
}

// Without this line the suite's TEST_P bodies would have no parameter to run with. The single
// value 0 runs each of them once, and motorAdi supplies the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Sqlite, YerlesimTesti, ::testing::Values(0), test::motorAdi);

}  // namespace
}  // namespace onm
