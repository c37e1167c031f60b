#pragma once

#include <QComboBox>
#include <QString>

namespace onm {

// A text written into a box that can be typed into, with its list standing on the item of that
// text (none when it has no such item): a box whose list stands on another item takes leaving
// it for that item picked anew.
void metniGoster(QComboBox* kutu, const QString& metin);

}  // namespace onm
