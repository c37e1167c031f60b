#pragma once

#include "reports/stok/StokRaporParcalari.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

// "Alış Satış Raporu": per stock card and warehouse (and lot) the purchases or the sales of a
// period, with their unit prices, amounts and, for sales, the cost of the goods sold.
class ALISSATISRAPORLARI : public StokFiltreliRapor {
    Q_OBJECT

  public:
    ALISSATISRAPORLARI();

    QCheckBox* ChkAl = nullptr;
    QCheckBox* ChkSat = nullptr;
    QLabel* LblAlTtr = nullptr;
    QLabel* LblMvct = nullptr;
    QLineEdit* TxtAlTtr = nullptr;
    QLineEdit* TxtTtr = nullptr;

    Q_INVOKABLE void DZN() { GRD1DZN(); }
    // The two totals from the rows shown.
    Q_INVOKABLE void HESAPLA();

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void yuklendi() override;
    void arandi() override;
    void satiriAc(int satir) override;

  private:
    // The sides of the search running and of the last one shown.
    bool aramaSatis_ = false;
    bool aramaLot_ = false;
    bool sonSatis_ = false;
    bool sonLot_ = false;
};

}  // namespace onm
