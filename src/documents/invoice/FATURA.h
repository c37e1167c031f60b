#pragma once

#include "documents/EvrakPenceresi.h"

namespace onm {

// The invoice window: sales and purchase invoices and their returns.
class FATURA : public EvrakPenceresi {
    Q_OBJECT

  public:
    FATURA();

    Q_INVOKABLE void PLSHSP();

  protected:
    void turBirakildi() override;
    void plasiyerHesapla() override { PLSHSP(); }
};

}  // namespace onm
