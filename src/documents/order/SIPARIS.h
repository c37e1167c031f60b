#pragma once

#include "documents/EvrakPenceresi.h"

class QLineEdit;

namespace onm {

// The order window: sales and purchase orders.
class SIPARIS : public EvrakPenceresi {
    Q_OBJECT

  public:
    SIPARIS();

    // The save behind "Kaydet": checks type and account, draws the number of a new order,
    // posts the order on screen into the order tables in one transaction, hands a sales order
    // on instalments to the order instalment window, and answers whether it committed. A
    // stored order left without lines is offered for deletion instead.
    bool SIPARISKAYDET();

    // Who placed the order ("Siparişi Veren Yetkili").
    QLineEdit* TxtSipVer = nullptr;

  protected:
    void evrakAc() override;

  private:
    // The delete button: the saved order on screen voided (its number and type) after the
    // question, then the window emptied for a new order.
    void SIPARISSIL();
};

}  // namespace onm
