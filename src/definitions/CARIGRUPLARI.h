#pragma once

#include "definitions/KodluTanimFormu.h"

namespace onm {

// The current-account groups: groups under every main account but the stock accounts.
class CARIGRUPLARI : public KodluTanimFormu {
    Q_OBJECT

  public:
    CARIGRUPLARI();

    QComboBox* CARITURCOMBO = nullptr;
    QLineEdit* TxtGrpKd = nullptr;
    QLineEdit* TxtGrpAd = nullptr;

  protected:
    QString kayitDenetimi() const override;
    void sil(const QSqlDatabase& db) override;
};

}  // namespace onm
