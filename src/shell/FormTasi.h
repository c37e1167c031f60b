#pragma once

#include <QPointF>

class QWidget;

namespace onm {

// Lets the user drag a window that has no title bar, from the press at `basilanYer` (global
// pixels): the window follows the mouse until the button is released. A child window stays
// within the area of its parent, as the pointer does. Returns at once; the drag runs in the
// event loop.
void FORMTASI(QWidget* pencere, const QPointF& basilanYer);
// The same from where the pointer stands now.
void FORMTASI(QWidget* pencere);

// Makes a picture the drag surface of its window: a press of the left button on it (of any
// button, with `herTus`) drags the window. Controls lying over the picture take their own
// presses.
void surukleBagla(QWidget* resim, QWidget* pencere, bool herTus = false);

}  // namespace onm
