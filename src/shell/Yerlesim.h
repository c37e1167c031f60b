#pragma once

#include "platform/widgets/Pencere.h"

#include <QString>

#include "shell/YerlesimTablosu.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace onm {

// The bars' sizes a placement reads, in twips.
struct CubukOlculeri {
    float SolGenislik = 0;          // SOLFRAME.Width
    float SolYukseklik = 0;         // SOLFRAME.Height
    float SolCerceveGenislik = 0;   // SOLFRAME.Frames2.Width
    float SolCerceveYukseklik = 0;  // SOLFRAME.Frames2.Height
    float UstGenislik = 0;          // USTFRAME.Width
    float UstYukseklik = 0;         // USTFRAME.Height
    float UstCerceveGenislik = 0;   // USTFRAME.Frames1.Width
};

// Reads the sizes from the two bars (their frames are their children `Frames2` and `Frames1`).
CubukOlculeri cubukOlculeriOku(const QWidget* solframe, const QWidget* ustframe);

// The main window tells once where its child windows live and which widgets are its bars;
// the windows then place themselves without knowing the main window.
void anaPencereyiTanit(QMdiArea* alan, QWidget* solframe, QWidget* ustframe);
QMdiArea* cocukPencereAlani();
// The sizes of the bars told above as they stand now; zeros before.
CubukOlculeri cubukOlculeri();

// Stretches the bars to the main window of W x H twips and keeps the exchange-rate group at
// the right end of the top bar. A step the sizes refuse is skipped; nothing is shown.
void CERCEVEBOYUTLA(float W, float H, QWidget* solframe, QWidget* ustframe);
// The same with the main window's own size.
void CERCEVEBOYUTLA(const QWidget* anaPencere, QWidget* solframe, QWidget* ustframe);

// Places `pencere` and its controls (found by name) by the placement table's row of that name.
// Answers 0, or the error number of the step that ended the placement; a window whose row
// reports its errors has shown it through HATAGOSTER already.
int FORMBOYUTLA(const QString& pencereAdi, QWidget* pencere, const CubukOlculeri& cubuklar);
int FORMBOYUTLA(const QString& pencereAdi, QWidget* pencere);

// A value as a placement reads it back, in twips: `denetim` "" is the window itself. Throws
// nothing: a control or property the window lacks reads as 0.
float yerlesimOku(QWidget* pencere, const QString& denetim, yerlesim::Oz oz, int sutun = 0);

// Adds a window as a borderless child window of the area.
QMdiSubWindow* cocukPencereEkle(QMdiArea* alan, QWidget* pencere);

// Error numbers of a placement step.
inline constexpr int GecersizDeger = 380;  // a size below zero
inline constexpr int NesneGerekli = 424;   // the window has no control of that name
inline constexpr int OzellikYok = 438;     // the control has no such property
inline constexpr int AralikDisinda = 381;  // a column the grid does not have
inline constexpr int GecersizCagri = 5;    // no row of that name

}  // namespace onm
