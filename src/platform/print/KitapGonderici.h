#pragma once

#include <QString>

namespace onm {

class CalismaKitabi;

// "Yazıcıya Gönder" or "Excele Gönder" of a print panel.
enum class CiktiHedefi { Yazici, Excel };

// Sends a filled workbook on its way: it is saved as a new file in the program's output folder
// (named from `ad`, a template-like name) and then either turned into PDF by the office suite
// and given to the printer (`yazici`, "Varsayılan" or empty for the default one), or opened
// with the desktop's spreadsheet program. False with the reason in `hata` when a step fails.
bool kitabiGonder(const CalismaKitabi& kitap, const QString& ad, CiktiHedefi hedef,
                  const QString& yazici, QString* hata = nullptr);

}  // namespace onm
