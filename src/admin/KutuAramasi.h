#pragma once

#include <QString>

class QComboBox;

namespace onm {

// The first item of the box that starts with the text, Turkish case-blind; with `esitOnce` the
// first item equal to it comes before that. -1 for none. The items are lower-cased once and
// again only after they change, so a keystroke in a list of every account stays quick.
int ilkEslesen(QComboBox* kutu, const QString& metin, bool esitOnce = false);

}  // namespace onm
