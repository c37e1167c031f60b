#pragma once

#include "reports/RaporFormu.h"
#include "reports/stok/StokRaporParcalari.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

// "Stok Mizan": the stock cards with their quantity moved in the period, valued at their average
// purchase cost, or with "Lot Kullan" the lots at their average price; the total value, the
// movement statement of a row, the warehouse transfer and a new stock card.
class STOKEKSTRESI : public StokFiltreliRapor {
    Q_OBJECT

  public:
    STOKEKSTRESI();

    QCheckBox* Op0 = nullptr;
    QLabel* LblMvct = nullptr;
    QLineEdit* TxtTtr = nullptr;
    StyleButon* StyleButon4 = nullptr;  // "Depo Ak."
    StyleButon* YENIKART = nullptr;     // "Stok Kartları"

    // The total value of the rows shown into TxtTtr.
    Q_INVOKABLE void HESAPLA();

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    int adimTahmini(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void yuklendi() override;
    void arandi() override;
    void satiriAc(int satir) override;

  private:
    void lotKutusunuDenetle();
    StokMizanFiltresi filtre() const;

    // The layout of the last search: the double-click and the export read it.
    bool aramaLot_ = false;
    bool sonAramaLot_ = false;
};

}  // namespace onm
