#pragma once

#include <QFont>

class QHeaderView;
class QString;

namespace onm {

// The one font of every window. The windows' twip layouts were drawn for a narrow 8-point
// sans-serif face; a wider face cuts their captions, so the font is chosen once, here, with
// faces of the same widths as fallbacks.
QFont uygulamaYaziTipi();

// Sets the program's font and a click beside a combo box's open list (it reaches what was
// clicked) on the running application; called once when the program (or a test of its windows)
// starts.
void uygulamaGorunumunuKur();

// A panel the window brings forward over others on demand (a print panel over its frame):
// it covers its siblings by design.
inline constexpr const char* UstUsteTasarim = "onmUstUste";

// A grid column's width in pixels, widened where its heading would be cut: the heading of a
// narrow flag column reads whole.
int basligaYeter(const QHeaderView* baslik, const QString& metin, int piksel);

}  // namespace onm
