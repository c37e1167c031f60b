#pragma once

#include "definitions/KodluTanimFormu.h"

namespace onm {

// The stock groups: groups under the stock accounts 150, 152, 153 and 157. The account stays
// chosen after a save, so several groups can be entered under it in a row.
class STOKGRUPLARI : public KodluTanimFormu {
    Q_OBJECT

  public:
    STOKGRUPLARI();

    QComboBox* CARITURCOMBO = nullptr;
    QLineEdit* TxtGrpKd = nullptr;
    QLineEdit* TxtGrpAd = nullptr;

  protected:
    QString kayitDenetimi() const override;
    void kaydedildi(const TanimSonucu& sonuc) override;
    void listeDoldu() override;
    void sil(const QSqlDatabase& db) override;
};

}  // namespace onm
