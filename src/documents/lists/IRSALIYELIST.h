#pragma once

#include "documents/lists/BelgeListesi.h"

namespace onm {

// The dispatch-note line list: one row per stock line of the live sales and purchase dispatch
// notes not yet turned into an invoice, filtered also by stock code and name.
class IRSALIYELIST : public BelgeListesi {
    Q_OBJECT

  public:
    IRSALIYELIST();
};

}  // namespace onm
