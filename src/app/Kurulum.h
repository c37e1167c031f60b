#pragma once

namespace onm {

// Ties the windows of every subsystem together: the start window's steps that the main window
// needs, and the windows that stand behind their names in the window registry.
void uygulamayiKur();

// Qt's own Turkish texts (the standard dialogs' buttons) from the installed translations, once;
// whether they were found.
bool qtCevirileriniYukle();

}  // namespace onm
