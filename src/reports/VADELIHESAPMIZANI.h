#pragma once

#include "reports/CariRaporlari.h"
#include "reports/RaporFormu.h"

class QComboBox;

namespace onm {

// "Vadeli Hesap Mizanı": the current accounts' postings due from a start date on, one row per
// due date, card and posting currency, with debit, credit and balance.
class VADELIHESAPMIZANI : public RaporFormu {
    Q_OBJECT

  public:
    VADELIHESAPMIZANI();

    QComboBox* CmbHspTur = nullptr;
    QComboBox* CmbHspAd = nullptr;

    // Checks the account type before the search runs.
    Q_INVOKABLE void FILTRELE() override;

    const std::vector<VadeSatiri>& vadeSatirlari() const { return satirlar_; }

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void etkinlesti() override;
    std::optional<QString> hucreMetni(const ListeSatiri& satir, int sutun) const override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    VadeFiltresi filtre_;
    std::vector<VadeSatiri> satirlar_;
};

}  // namespace onm
