#pragma once

#include "platform/widgets/Pencere.h"

#include <QIcon>
#include <QString>
#include <functional>

#include "platform/widgets/Twip.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace onm {

class Frames;
class StyleButon;

// The pieces the windows of this subsystem are built from, placed in twips as designed.
QLabel* etiket(QWidget* ust, const QString& metin, float sol, float tepe, float en = 1800,
               float boy = 255);
StyleButon* dugme(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe,
                  float en = 1215, float boy = 375);
// A framed panel in the theme's style.
Frames* cerceve(QWidget* ust, const char* ad, const QString& baslik, float sol, float tepe,
                float en, float boy);
// A text box that takes at most `uzunluk` characters (0: no limit).
QLineEdit* kutu(QWidget* ust, const char* ad, float sol, float tepe, float en, int uzunluk = 0,
                float boy = 315);
// A picture that drags its window (through the main window's drag procedure).
QLabel* surukleResmi(QWidget* ust, QWidget* pencere, const char* ad, float sol, float tepe,
                     float en, float boy);

// The box selects its whole text whenever it takes the focus.
void odaktaSec(QLineEdit* kutu);
// Type-ahead of an editable combo: a typed beginning is completed to the first item that
// starts with it, letter case ignored, the completed rest selected. After Backspace the box
// does not complete until another key is typed.
void otoTamamlaBagla(QComboBox* kutu);
// Completes the typed text to the first item that starts with it (Turkish case-blind), the
// completed part selected; `calisiyor` is raised while the box is being written.
void ilkEslesenleTamamla(QComboBox* kutu, const QString& metin, bool& calisiyor);

// Runs `is` each time the window becomes the active one, as a child window of the main window
// or as a window of its own; after the activation, so that the focus has arrived.
void etkinlesinceCalistir(QWidget* pencere, std::function<void()> is);

// The opened window shows (or comes to the front when it was open).
void pencereyiGoster(QWidget* pencere);

// The ticked and the empty box of the rights cells.
QIcon isaretIkonu(bool isaretli);

// The table's items as text, row by row: the test's and the save's view of a grid.
QString hucre(const QTableWidget* izgara, int satir, int sutun);

}  // namespace onm
