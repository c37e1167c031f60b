#pragma once

// Small helpers the document window's source files and its subclasses share; not for other
// windows.
#include <QComboBox>
#include <QString>
#include <optional>

#include "documents/Ondalik.h"

namespace onm::evrakpenceresi {

inline std::optional<Ondalik> oku(const QString& metin) {
    return Ondalik::oku(metin);
}

// Empties a list box and, when it can be typed into, its text.
void listeyiBosalt(QComboBox* kutu);
// A text written into a box that can be typed into, with its list standing on the item of that
// text (none when it has no such item): a box whose list stands on another item takes leaving it
// for that item picked anew.
void metniGoster(QComboBox* kutu, const QString& metin);
// Turkish alphabetical order, letter case aside.
bool trOnce(const QString& a, const QString& b);

}  // namespace onm::evrakpenceresi
