#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "admin/ParametreIslemleri.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace onm {

class Frames;
class StyleButon;

// The company information window: the company record of the company shown and its decimal
// places, currency names, VAT rates and units. A save reloads the program's number masks.
class SIRKETBILGILERI : public QWidget {
    Q_OBJECT

  public:
    SIRKETBILGILERI();
    ~SIRKETBILGILERI() override;

    // Opens the one window (or brings it to the front); nothing when nobody is logged in.
    static SIRKETBILGILERI* ac();
    static SIRKETBILGILERI* acik();

    // Read-only (2): nothing that writes stays enabled.
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLineEdit* CODETEXT = nullptr;
    QLineEdit* ADTEXT = nullptr;
    QLineEdit* DONEM = nullptr;
    QLineEdit* DATAYOL = nullptr;
    QLineEdit* TxtFtrBas = nullptr;
    QLineEdit* TxtFsBas = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Bul"
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* KAYDET = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;
    Frames* Frames2 = nullptr;
    QLineEdit* TUTARKRSTEXT = nullptr;
    QLineEdit* FIYATKRSTEXT = nullptr;
    QLineEdit* DVZ1TUTARTEXT = nullptr;
    QLineEdit* DVZ1FYTTEXT = nullptr;
    QLineEdit* DVZ2TUTARTEXT = nullptr;
    QLineEdit* DVZ2FYTTEXT = nullptr;
    QLineEdit* MKTRKSR = nullptr;
    QLineEdit* KDVTEXT = nullptr;
    QListWidget* KDVLER = nullptr;
    StyleButon* XPButon1 = nullptr;  // add a rate
    StyleButon* XPButon2 = nullptr;  // delete a rate
    QLineEdit* BRMTEXT = nullptr;
    QListWidget* BRMLER = nullptr;
    StyleButon* XPButon3 = nullptr;  // add a unit
    StyleButon* XPButon4 = nullptr;  // delete a unit
    QComboBox* PARACOMBO = nullptr;
    QComboBox* DVZ1COMBO = nullptr;
    QComboBox* DVZ2COMBO = nullptr;
    QLabel* Image2 = nullptr;

    bool Load();
    void Activate();
    // Enter in the code box: the company shown (the open one unless the list chose another).
    void yukle();
    void XPButon1_Click();
    void XPButon2_Click();
    void XPButon3_Click();
    void XPButon4_Click();
    void KAYDET_Click();
    // The company list's hand-over: the chosen company is shown and edited from now on.
    void sirketGoster(const QString& kod);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    std::array<QLineEdit*, HaneSayisi> haneKutulari() const;
    VeritabaniAdresi adres() const;
    // What the boxes hold, as a save writes it; an empty count box as 0.
    ParametreKaydi kutular() const;

    QString sirket_;  // the company shown; empty: the open one
    // What the boxes showed when loaded, and the versions read with them: a save writes only
    // what differs.
    ParametreKaydi yuklenen_;
    SirketParametreleri surumler_;
    static QPointer<SIRKETBILGILERI> ornek_;
};

}  // namespace onm
