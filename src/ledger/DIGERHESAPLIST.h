#pragma once

#include <QWidget>
#include <vector>

#include "ledger/DigerHesaplar.h"

class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class Izgara;
class StyleButon;

// The other-account picker of the account card: typing into the list narrows it by name; a
// click hands the account to the card and closes, Enter hands it over and stays.
class DIGERHESAPLIST : public QWidget {
    Q_OBJECT

  public:
    DIGERHESAPLIST();
    bool Load();

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();

    Frames* Frames1 = nullptr;
    Izgara* GRID1 = nullptr;
    QLineEdit* TxtAra = nullptr;
    StyleButon* xxx = nullptr;

    const std::vector<DigerHesapSatiri>& hesaplar() const { return hesaplar_; }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    // Hands the current row to the card; false for no account row.
    bool kartaVer();

    std::vector<DigerHesapSatiri> hesaplar_;
};

}  // namespace onm
