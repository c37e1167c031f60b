#pragma once

#include "reports/mali/MaliTabloPenceresi.h"

namespace onm {

// The income and expense statement of the open company over a date range.
class GELIRGIDER : public MaliTabloPenceresi {
    Q_OBJECT

  public:
    GELIRGIDER();

    // Writes code and caption of the 53 layout rows.
    Q_INVOKABLE void HAZIRLA();

  protected:
    MaliTablo hesapla(const DefterToplamlari& toplamlar) const override;
    std::optional<HucreListesi> hucreler(const MaliTablo& tablo) const override;
};

}  // namespace onm
