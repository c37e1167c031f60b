#pragma once

#include "reports/mali/MaliTabloPenceresi.h"

namespace onm {

// The balance sheet of the open company over a date range, one side at a time.
class BILANCO : public MaliTabloPenceresi {
    Q_OBJECT

  public:
    BILANCO();

    QRadioButton* OpA = nullptr;  // "Aktif Bilanço"
    QRadioButton* OpB = nullptr;  // "Pasif Bilanço"

    // Write code and caption of the 83 asset or the 78 liability rows.
    Q_INVOKABLE void AKTHAZIRLA();
    Q_INVOKABLE void PSFHAZIRLA();

  protected:
    MaliTablo hesapla(const DefterToplamlari& toplamlar) const override;
    std::optional<HucreListesi> hucreler(const MaliTablo& tablo) const override;

  private:
    BilancoYuzu yuz() const;
};

}  // namespace onm
