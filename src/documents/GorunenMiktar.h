#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "documents/Ondalik.h"

namespace onm {

// The quantity and unit a stored stock line shows, wherever it is shown beside its price.
struct GorunenMiktar {
    Ondalik miktar;
    QString birim;
    // The first-unit figure the line moves, when it shows its second unit (none when that
    // figure is missing).
    std::optional<Ondalik> birinci;
    bool ikinciBirimde = false;
};

// Which quantity and unit a stock row shows, from its stored columns of one side (Giren1 and
// Giren2, or Cikan1 and Cikan2, or their differences): a line typed in its card's second unit
// keeps a second-unit figure other than 0 and shows that figure in `birim2`, as typed, since
// its price is per that unit; any other line shows its first-unit figure in `birim1`. So
// quantity × price is the line's amount wherever the two are shown together.
GorunenMiktar gorunenMiktar(const QVariant& birinci, const QVariant& ikinci, const QString& birim1,
                            const QString& birim2);

// A shown quantity through the company's quantity mask `maske`, with every decimal it holds
// beyond the mask's: 0,125 is not shown as 0 or 0,13, nor 1,5 as 2.
QString gorunenMiktarMetni(const Ondalik& miktar, const QString& maske);
// The same for a view without a unit column: a line in its card's second unit carries that unit
// (`ikinciBirim`, empty for a line in the first), lest 18 pieces be read as 18 boxes.
QString birimliMiktarMetni(const Ondalik& miktar, const QString& ikinciBirim, const QString& maske);

}  // namespace onm
