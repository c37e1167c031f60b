#pragma once

#include "documents/EvrakPenceresi.h"

namespace onm {

// The invoice window: sales and purchase invoices and their returns.
class FATURA : public EvrakPenceresi {
    Q_OBJECT

  public:
    FATURA();

    Q_INVOKABLE void PLSHSP();
    // Loads the invoice whose number stands in TxtFtrNo, as Enter there does, without the
    // options row, the salesman and the "Grupla" button (the conversion window's opening).
    Q_INVOKABLE void FATURAAC();
    // Prints the invoice on screen through the layout in CmbDzyn.
    Q_INVOKABLE void YAZDIRTUSU();
    // Shows the saved invoice one line per stock, price, VAT rate and depot, or back.
    Q_INVOKABLE void GRUPLA();
    // Posts the document on screen plainly: its options row and its lines, nothing else.
    Q_INVOKABLE void FTRIRS();

  protected:
    void turBirakildi() override;
    void plasiyerHesapla() override { PLSHSP(); }
    void evrakAc() override;
    void grupla() override;
    void gruplamadanCik() override;

  private:
    // Loads the invoice of the number; `enterle` for the loading by Enter in TxtFtrNo.
    void BELGEYUKLE(bool enterle);
    void grupluGorunum();
    void normalGorunum();
};

}  // namespace onm
