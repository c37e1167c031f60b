#pragma once

#include "reports/RaporFormu.h"

namespace onm {

// "Müşteri Listesi": every live current account but the retail one, by its code, read when the
// window opens; printed or shown through its template.
class MUSTERILIST : public RaporFormu {
    Q_OBJECT

  public:
    MUSTERILIST();

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void yuklendi() override;
};

}  // namespace onm
