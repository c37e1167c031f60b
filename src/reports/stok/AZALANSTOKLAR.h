#pragma once

#include "reports/RaporFormu.h"

class QComboBox;

namespace onm {

// "Azalan Stoklar": the stock cards at or under their minimum, with the shortage in both units
// and the account they were last bought from; rows carry a tick the user toggles.
class AZALANSTOKLAR : public RaporFormu {
    Q_OBJECT

  public:
    AZALANSTOKLAR();

    QComboBox* CmbGrb = nullptr;
    QComboBox* CmbDp = nullptr;
    QComboBox* CmbHsp = nullptr;

    Q_INVOKABLE void FILTRE() { FILTRELE(); }
    Q_INVOKABLE void GRDDZN() { GRD1DZN(); }
    // A supplier typed but not found stops the search.
    Q_INVOKABLE void FILTRELE() override;

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void yuklendi() override;

  private:
    void isaretle(const QModelIndex& yer);
    bool Gonder_();

    std::optional<HesapAnahtari> tedarikci_;     // the supplier of the search running
    std::optional<HesapAnahtari> sonTedarikci_;  // and of the rows shown
};

}  // namespace onm
