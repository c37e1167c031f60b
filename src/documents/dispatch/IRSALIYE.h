#pragma once

#include "documents/EvrakPenceresi.h"

namespace onm {

// The dispatch-note window: sales and purchase dispatch notes.
class IRSALIYE : public EvrakPenceresi {
    Q_OBJECT

  public:
    IRSALIYE();

    // The print panel prepared afresh, then the note on screen printed with the output option
    // the caller left (the conversion window's print).
    Q_INVOKABLE void YAZDIRTUSU();

    // Loads the note whose number the window holds, as Enter in TxtFtrNo does, but keeps the
    // instalment tick (the conversion window's opening of a note it made).
    Q_INVOKABLE void IRSALIYEAC();
    // Posts the document on screen plainly: its options row and its lines, nothing else.
    Q_INVOKABLE void FTRIRS();

  protected:
    void evrakAc() override;

  private:
    // Loads the note of the number; `enterle` for the loading by Enter in TxtFtrNo.
    void BELGEYUKLE(bool enterle);
};

}  // namespace onm
