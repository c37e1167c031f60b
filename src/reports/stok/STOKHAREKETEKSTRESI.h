#pragma once

#include "reports/RaporFormu.h"

class QLabel;
class QLineEdit;

namespace onm {

// "Stok Hareket Ekstresi": the live movements of one stock card in a period, each in or out
// with its document, counter-account, quantity, price and warehouse, and the quantities and
// values in, out and on balance; a line opens its document.
class STOKHAREKETEKSTRESI : public RaporFormu {
    Q_OBJECT

  public:
    STOKHAREKETEKSTRESI();

    QLineEdit* TxtSid = nullptr;
    QLineEdit* TxtSid2 = nullptr;
    QLineEdit* TxtStAd = nullptr;
    QLabel* LblGir = nullptr;
    QLabel* LblCik = nullptr;
    QLabel* LblMvct = nullptr;
    QLabel* LblMik = nullptr;
    QLabel* LblTtr = nullptr;
    QLineEdit* TxtGir = nullptr;
    QLineEdit* TxtCik = nullptr;
    QLineEdit* TxtMvct = nullptr;
    QLineEdit* TxtGirTtr = nullptr;
    QLineEdit* TxtCikTtr = nullptr;
    QLineEdit* TxtTtr = nullptr;

    // The card of TxtSid; "Stok Bulunamadı." when no card has that code.
    Q_INVOKABLE void FILTRELE() override;
    Q_INVOKABLE void DZN() { GRD1DZN(); }
    // The six totals from the rows shown.
    Q_INVOKABLE void HSP();

  protected:
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void arandi() override;
    void satiriAc(int satir) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    QDate bas_, bit_;  // the period of the last search
};

}  // namespace onm
