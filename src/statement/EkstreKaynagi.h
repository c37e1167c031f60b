#pragma once

#include "statement/EkstreIslemleri.h"

namespace onm {

// A window that shows an account statement and hands it to the statement's print dialog as the
// engine computed it (rows as filtered, balances), never as the grid's text.
class EkstreKaynagi {
  public:
    virtual ~EkstreKaynagi() = default;
    virtual const Ekstre& ekstre() const = 0;
};

}  // namespace onm
