#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace onm {

class CalismaKitabi;

// Told instead of the print program's own words when the computer has no printer.
inline const QString TanimliYaziciYok = QStringLiteral("Tanımlı yazıcı bulunamadı.");

// "Yazıcıya Gönder" or "Excele Gönder" of a print panel.
enum class CiktiHedefi { Yazici, Excel };

// Sends a filled workbook on its way: it is saved as a new file in the program's output folder
// (named from `ad`, a template-like name) and then either turned into PDF by the office suite
// and given to the printer (`yazici`, "Varsayılan" or empty for the default one), or opened
// with the desktop's spreadsheet program (else the office program). While the office and print
// programs run the window keeps drawing under the busy cursor. False with the reason in `hata` when
// a step fails.
bool kitabiGonder(const CalismaKitabi& kitap, const QString& ad, CiktiHedefi hedef,
                  const QString& yazici, QString* hata = nullptr);

// The workbooks converted by the office program (the setting `OfisProgrami`, by default
// LibreOffice) in one run into `bicim` ("pdf", or "csv:<filter>:<options>") in `klasor`, with
// Turkish numbers and dates; the paths of what it made in the order given, or nothing with the
// reason in `hata`.
std::optional<QStringList> ofisleDonustur(const QStringList& kitaplar, const QString& bicim,
                                          const QString& klasor, QString* hata = nullptr);

}  // namespace onm
