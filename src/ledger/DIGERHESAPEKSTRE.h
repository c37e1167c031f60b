#pragma once

#include <QWidget>
#include <array>

#include "statement/EkstreIslemleri.h"
#include "statement/EkstreKaynagi.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class EkstreIzgarasi;
class StyleButon;

// The statement of one other account over a period: its postings, and its carried-forward,
// period and total balances in YTL, USD and EURO; a row's document opens on a double-click.
class DIGERHESAPEKSTRE : public QWidget, public EkstreKaynagi {
    Q_OBJECT

  public:
    DIGERHESAPEKSTRE();
    bool Load();

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void GRD1HSP();

    Frames* Frames1 = nullptr;
    Frames* Tb1 = nullptr;
    QLineEdit* TxtAhs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QLineEdit* TxtHspAd = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    QCheckBox* OpShwDvz1 = nullptr;
    QCheckBox* OpShwDvz2 = nullptr;
    StyleButon* BtnAra = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    EkstreIzgarasi* GRID1 = nullptr;
    // Rows carried-forward, period, total; columns YTL, USD, EURO.
    std::array<std::array<QLineEdit*, 3>, 3> bakiyeKutulari{};

    const Ekstre& ekstre() const override { return ekstre_; }

  protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void denetimleriKur();
    void bakiyeBlogunuKur();
    void dovizSecenegi(int hangisi, bool goster);
    void satirBelgesiniAc();

    Ekstre ekstre_;
};

}  // namespace onm
