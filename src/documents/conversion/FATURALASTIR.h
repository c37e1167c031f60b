#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "documents/conversion/DonusumMotoru.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace onm {

class EvrakPenceresi;
class Frames;
class SecilenOge;
class StyleButon;
class VistaProgresbar;

// The conversion window: the statement fills its header and its grid with the lines of the
// dispatch notes or orders the user ticked; the user unticks what is not to be taken over,
// sets number, dates, currency, rates and salesman, and "Kaydet" turns the ticked lines into
// one invoice or dispatch note. A sales result prints from here; a purchase result closes it.
class FATURALASTIR : public QWidget {
    Q_OBJECT

  public:
    FATURALASTIR();
    ~FATURALASTIR() override;

    bool Load();

    // The totals of the ticked lines.
    Q_INVOKABLE void HESAPLA();
    // The commission panel's lines and total for the ticked lines and the chosen salesman.
    Q_INVOKABLE void PLSHSP();
    // Runs the conversion the pair of type texts names.
    void BtnKyt_Click();
    // Prints the converted document on the chosen layout and printer.
    void Gonder_Click();

    // The grid's lines as the conversion reads them.
    std::vector<DonusumKalemi> kalemler() const;

    Frames* Frames1 = nullptr;
    Frames* Frames2 = nullptr;
    Frames* Frames3 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QLineEdit* TxtGrp = nullptr;  // the account's key, hidden
    QLineEdit* TxtMID = nullptr;
    QLineEdit* TxtEskEvrTur = nullptr;
    QLineEdit* TxtEvrTur = nullptr;
    QLabel* LblFtrTrh = nullptr;
    QDateEdit* DtFtr = nullptr;
    QDateEdit* DtVade = nullptr;
    QLabel* LblFtrNo = nullptr;
    QLineEdit* TxtFtr = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtDvzKur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    QComboBox* CmbPlsyr = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLineEdit* TxtIskOran = nullptr;  // the sources' general discount rate
    QLineEdit* TxtIsk = nullptr;      // the general discount's amount
    QLineEdit* TxtTtr = nullptr;
    QLineEdit* TxtKdv = nullptr;
    QLineEdit* TxtGenTtr = nullptr;
    QLabel* LblNot = nullptr;  // a note on how the new document is made
    StyleButon* BtnKyt = nullptr;
    QLabel* LblKyt = nullptr;
    VistaProgresbar* Bar = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* YENIKART = nullptr;
    StyleButon* BtnHlp = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    // Print panel.
    QComboBox* CmbDzyn = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon6 = nullptr;   // "Çıkış"
    StyleButon* StyleButon7 = nullptr;   // "Gönder"
    StyleButon* StyleButon10 = nullptr;  // "Yzc.Kaydet"
    // Commission panel.
    QTableWidget* GRID2 = nullptr;
    QLineEdit* TxtPlTtr = nullptr;
    QLineEdit* TxtPlKyt = nullptr;
    StyleButon* StyleButon8 = nullptr;  // "X"

  protected:
    void closeEvent(QCloseEvent* olay) override;

  private:
    void etkinlesti();
    void isaretle(int satir, int sutun);
    void isaretleriBoya();
    void kurlariAl();
    void kurBirakildi(QLineEdit* kutu, const char* ustKutu);
    // The salesman of the box's list item: the one picked, or the one of a name typed; none for
    // a name that several salesmen share, unless one of them was picked, or that none has.
    std::optional<PlasiyerHesabi> secilenPlasiyer() const;
    DonusumIstegi istek() const;
    void listeyiYenile();

    SecilenOge* plasiyerSecimi_ = nullptr;
    QString donusturulenNo_;
    bool kdvElle_ = false;  // TxtKdv typed by the user since the last recompute
    std::unique_ptr<EvrakPenceresi> baski_;
};

}  // namespace onm
