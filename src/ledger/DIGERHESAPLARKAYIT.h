#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// The other-account card: creates, rewrites, loads (by the ID written into TxtId and Enter)
// and removes one general-ledger account.
class DIGERHESAPLARKAYIT : public QWidget {
    Q_OBJECT

  public:
    DIGERHESAPLARKAYIT();
    bool Load();
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* TxtHspAd = nullptr;
    QComboBox* CmbAhs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHspNo = nullptr;
    QComboBox* CmbTur = nullptr;
    QLineEdit* TxtId = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* StyleButon1 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;
    StyleButon* xxx = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void KAYDET_Click();
    void Sil_Click();
    void YENI_Click();
    void idIleYukle();
    void mukerrerDenetimi();

    QString surum_;  // of the stored account shown, as loaded or last saved here
};

}  // namespace onm
