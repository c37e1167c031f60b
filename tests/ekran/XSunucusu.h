#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace onm::test {

// The X server as a user meets it, through a connection beside Qt's own.

// Whether the top-level window of `ust` stands above that of `alt` in the server's stacking
// order (a window manager's frames included).
bool ustteMi(const QWidget* ust, const QWidget* alt);
// The X window the top-level window of `w` is declared owned by (WM_TRANSIENT_FOR); 0 for none.
quint64 sahipPencere(const QWidget* w);
// A left click at the widget's point through the server's test extension: the server hands it
// to whatever window stands there, as it does a user's click. False when it never arrived.
bool xTikla(const QWidget* w, const QPoint& yer);
// Plain keys (letters, capitals with Shift, and digits) typed through the server to the window
// holding the input focus, and Enter after them when asked, as a barcode reader types.
bool xTuslar(const QString& metin, bool enter = false);
// A step of the mouse wheel over the widget's point, down or up, through the server.
bool xTekerlek(const QWidget* w, const QPoint& yer, bool yukari);
// The close box of the widget's top-level window, as a window manager hands its click on to
// the program (WM_DELETE_WINDOW); true once the program has seen the close request.
bool xKapat(const QWidget* w);
// One key by its X name ("Tab", "Return", "Down", "Escape"), through the server.
bool xTus(const char* ad);

}  // namespace onm::test
