#pragma once

class QWidget;

namespace onm {

// The widget that stands for a window among the child windows: its MDI frame when it has one.
QWidget* pencereKutusu(QWidget* pencere);
// Unloads a window: its MDI frame closes with it.
void pencereyiKapat(QWidget* pencere);

}  // namespace onm
