#pragma once

#include "documents/lists/BelgeListesi.h"

namespace onm {

// The open-order line list: one row per line of the live sales and purchase orders that no
// invoice or dispatch note has taken over yet.
class SIPARISLIST : public BelgeListesi {
    Q_OBJECT

  public:
    SIPARISLIST();
};

}  // namespace onm
