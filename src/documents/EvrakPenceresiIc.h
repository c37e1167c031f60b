#pragma once

// Small helpers the document window's source files and its subclasses share; not for other
// windows.
#include <QComboBox>
#include <QString>
#include <optional>

#include "documents/Ondalik.h"
#include "platform/widgets/ListeKutusu.h"

namespace onm::evrakpenceresi {

inline std::optional<Ondalik> oku(const QString& metin) {
    return Ondalik::oku(metin);
}

// Empties a list box and, when it can be typed into, its text.
void listeyiBosalt(QComboBox* kutu);
using ::onm::metniGoster;
// Turkish alphabetical order, letter case aside.
bool trOnce(const QString& a, const QString& b);

}  // namespace onm::evrakpenceresi
