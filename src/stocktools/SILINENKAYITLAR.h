#pragma once

#include "stocktools/AracPenceresi.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace onm {

class StyleButon;

// The posting rows marked deleted in a date range, one list row each; a confirmed click in a
// row's mark restores that one row, or deletes it again. Below, the names of the row's two
// accounts and its stock and cheque detail.
class SILINENKAYITLAR : public AracPenceresi {
    Q_OBJECT

  public:
    SILINENKAYITLAR();

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void BAGOSTER();
    Q_INVOKABLE void DTYFILTRE();
    Q_INVOKABLE void GRD2DZN();

    QLabel* Image3 = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    StyleButon* BtnAra = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLineEdit* TxtBrcHsp = nullptr;
    QLineEdit* TxtAlcHsp = nullptr;
    QTableWidget* GRID2 = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* xxx = nullptr;

    void GRID1_Click(int satir, int sutun);

  protected:
    bool yukle() override;

  private:
    void isaretYaz(int satir, bool silinmis);
    // The record numbers of the rows restored in this window, but the row `haric`.
    QStringList geriAlinanlar(int haric) const;

    // Each listed row's version as read with the list, or as this window last wrote it.
    QStringList surumler_;
};

}  // namespace onm
