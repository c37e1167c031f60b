#pragma once

#include "reports/CariRaporlari.h"
#include "reports/RaporFormu.h"

class QComboBox;
class QLineEdit;

namespace onm {

// "Detaylı Ekstre": one current account's postings in a period with their stock lines and VAT
// rows, and its carried-in, period and general balance in each currency.
class DETAYLIEKSTRE : public RaporFormu {
    Q_OBJECT

  public:
    DETAYLIEKSTRE();

    QComboBox* CmbHsp = nullptr;
    QLineEdit* TxtAhs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QComboBox* CmbEvrTur = nullptr;
    std::vector<BakiyeSatiri> bakiyeler;  // carried-in, period, general

    // Refuses an empty title and a type that is no number, then searches.
    Q_INVOKABLE void FILTRELE() override;
    // The nine balance boxes.
    Q_INVOKABLE void HESAPLA();

    const DetayliEkstre& ekstre() const { return ekstre_; }

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void yuklendi() override;
    void arandi() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void hesabiBul();

    DetayliFiltre filtre_;
    DetayliEkstre ekstre_;
};

}  // namespace onm
