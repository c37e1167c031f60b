#pragma once

#include "documents/EvrakPenceresi.h"

namespace onm {

// The dispatch-note window: sales and purchase dispatch notes.
class IRSALIYE : public EvrakPenceresi {
    Q_OBJECT

  public:
    IRSALIYE();
};

}  // namespace onm
