#pragma once

#include "reports/CariRaporlari.h"
#include "reports/RaporFormu.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace onm {

// "Cari Mizan": every customer and supplier card with its balance in YTL, USD and EURO over all
// its postings, filtered by account type, group and city, with the totals under the grid.
class CARIMIZAN : public RaporFormu {
    Q_OBJECT

  public:
    CARIMIZAN();

    QComboBox* CmbHsp = nullptr;
    QComboBox* CmbGrb = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* TxtPlk = nullptr;
    QCheckBox* Op0 = nullptr;
    QLineEdit* TxtYtlDvr = nullptr;
    QLineEdit* TxtDvz1Dvr = nullptr;
    QLineEdit* TxtDvz2Dvr = nullptr;

    // Checks the typed codes, then searches.
    Q_INVOKABLE void FILTRELE() override;
    // The totals of the three balance columns.
    Q_INVOKABLE void HESAPLA();

    const Mizan& mizan() const { return mizan_; }

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void yuklendi() override;
    void arandi() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void sehriBul();

    MizanFiltresi filtre_;
    Mizan mizan_;
};

}  // namespace onm
