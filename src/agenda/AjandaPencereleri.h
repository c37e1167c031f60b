#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace onm {

// The company database of the login.
QSqlDatabase ajandaSirketi();
// The system database of the login.
QSqlDatabase ajandaSistemi();

// The multi-line box takes at most `sinir` characters, the caret at the end after a cut.
void metniSinirla(QPlainTextEdit* kutu, int sinir);

// The shared entry window, shown: with the entry of `id` loaded when one is given, else with a
// new entry on `gun` when one is given (a stored entry it held is let go), else with whatever
// it holds.
QWidget* girdiPenceresiniAc(qlonglong id = 0, const std::optional<QDate>& gun = std::nullopt);
// The day list of the day, shown and filled.
QWidget* gunListesiniAc(const QDate& gun);

}  // namespace onm
