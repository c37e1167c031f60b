#pragma once

namespace onm {

// Ties the windows of every subsystem together: the start window's steps that the main window
// needs, and the windows that stand behind their names in the window registry.
void uygulamayiKur();

}  // namespace onm
