#pragma once

#include <QPointer>
#include <QWidget>

#include "instalments/TaksitIslemleri.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The instalment plan of a sales document: the document window's save opens it, writes the
// document's account, currency, rates, date, number and grand total into its boxes and sends
// Enter to TxtFtrNo, which loads the plan stored for that number. "Uygula" spreads the rest of
// the total over monthly instalments, "Kaydet" stores the plan and posts the down payment as a
// cash collection, then closes the window.
class TAKSIT : public QWidget {
    Q_OBJECT

  public:
    TAKSIT();
    ~TAKSIT() override;

    bool Load();
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* StyleButon3 = nullptr;  // "Uygula"
    StyleButon* StyleButon5 = nullptr;  // "Ekle"
    StyleButon* StyleButon4 = nullptr;  // "Temizle"
    StyleButon* xxx = nullptr;

    QLineEdit* TxtAhs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QLineEdit* TxtTrh = nullptr;
    QLineEdit* TxtFtr = nullptr;
    QLineEdit* TxtFtrNo = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtDvzKur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    QLineEdit* TxtGnTplm = nullptr;
    QLineEdit* TxtTplm = nullptr;
    QLineEdit* TxtPsn = nullptr;
    QLineEdit* PsntEvrNo = nullptr;
    QLineEdit* TxtPsntKyt = nullptr;
    QComboBox* CmbTkst = nullptr;
    QDateEdit* DtBas = nullptr;
    QLineEdit* TxtAck = nullptr;
    QLineEdit* TxtTakSay = nullptr;
    QDateEdit* DTVd = nullptr;
    QLineEdit* TxtTakAck = nullptr;
    QLineEdit* TxtTtr = nullptr;
    QTableWidget* GRID1 = nullptr;

    Q_INVOKABLE void DZN();
    Q_INVOKABLE void HESAPLA();
    // The document window that handed the plan over: each save or delete here hands it the
    // plan's version as left (its Q_INVOKABLE taksitPlaniKaydedildi), so its own next save
    // never takes the plan for another user's.
    Q_INVOKABLE void cagiranAyarla(QWidget* pencere);
    // Enter in TxtFtrNo: the stored plan of that number, and a word when it no longer adds up
    // to TxtGnTplm. The document's save calls it too, not trusting an Enter to find the box.
    Q_INVOKABLE void planiYukle();
    void Uygula_Click();
    void Ekle_Click();
    void Temizle_Click();
    void KAYDET_Click();
    void Sil_Click();

  protected:
    // The order twin opens under its own name.
    explicit TAKSIT(const QString& ad);
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    QString maske() const;
    TaksitPlaniFisi fisOku() const;
    void satirlariYaz(const QVector<PlanSatiri>& satirlar);
    QVector<PlanSatiri> satirlar() const;
    void satirYaz(int satir, const PlanSatiri& s);
    void satirSecildi(int satir);
    void pesinatBirakildi();
    void surumuBildir();

    QString surum_;  // of the stored plan shown, as loaded or last saved or deleted here
    QPointer<QWidget> cagiran_;
};

// The plan of a sales order: the same window under the order's name.
class TAKSITSIP : public TAKSIT {
    Q_OBJECT

  public:
    TAKSITSIP();
};

}  // namespace onm
