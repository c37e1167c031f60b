#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace onm::test {

// What a window shows cut or covered, one line per fault naming the window, the control and
// its text: a shown label, button, check or option box, panel caption or grid heading whose
// text does not fit its room; a control reaching past its panel; a control covered by a
// sibling drawn above it (a control above a panel shows whole; a panel marked
// `UstUsteTasarim` is stacked by design and left out). Every page of a tab is looked at.
// Empty when the window shows every text whole.
QStringList gorunumHatalari(const QWidget* pencere);

}  // namespace onm::test
