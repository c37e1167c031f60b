#pragma once

#include "definitions/KodluTanimFormu.h"

namespace onm {

// The warehouses that stock movements are booked to, each under a stock main account.
class DEPOTANIMLARI : public KodluTanimFormu {
    Q_OBJECT

  public:
    DEPOTANIMLARI();

    QComboBox* CmbCrTur = nullptr;
    QLineEdit* TxtDpKd = nullptr;
    QLineEdit* TxtDpAd = nullptr;

  protected:
    void listeDoldu() override;
    void sil(const QSqlDatabase& db) override;
};

}  // namespace onm
