#pragma once

#include <QDate>
#include <QWidget>

#include "instalments/TaksitRaporu.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;
class VistaProgresbar;

// The instalment report: every live instalment due on or after a start date, for one account
// or all, with what its collection paid and what remains; printed or sent to the spreadsheet
// program through the report template.
class TAKSITRAPOR : public QWidget {
    Q_OBJECT

  public:
    TAKSITRAPOR();
    ~TAKSITRAPOR() override;

    bool Load();

    Frames* Frames1 = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QDateEdit* DtBas = nullptr;
    StyleButon* BtnAra = nullptr;
    QTableWidget* GRID1 = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    QComboBox* CmbYzc = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Çıkış"
    StyleButon* StyleButon2 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon3 = nullptr;  // "Gönder"

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    void Gonder_Click();
    // The rows of the last search, as the grid shows them.
    const QVector<TaksitRaporSatiri>& satirlar() const { return satirlar_; }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void hesaplariYenile();
    void satirYaz(int satir, const TaksitRaporSatiri& r);

    QVector<TaksitRaporSatiri> satirlar_;
    QDate aramaTarihi_;
};

}  // namespace onm
