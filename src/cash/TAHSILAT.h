#pragma once

#include <QWidget>

#include "cash/KasaParcalari.h"

#include "cash/TahsilatIslemleri.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// The fixed collection and payment window: one cash collection or payment between a current
// account and the cash account of a currency, saved, shown by its posting number, rewritten
// and deleted. It opens under the cash window's rights key.
class TAHSILAT : public QWidget {
    Q_OBJECT

  public:
    TAHSILAT();
    ~TAHSILAT() override;

    bool Load();
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    QDateEdit* DtTrh = nullptr;
    QLineEdit* KytNo = nullptr;
    QComboBox* CmbIslm = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QComboBox* CmbKs = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QLineEdit* TxtYtl = nullptr;
    QLineEdit* TxtUsd = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QLineEdit* TxtKur = nullptr;
    QLineEdit* TxtAck = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"

    void KAYDET_Click();
    void Sil_Click();
    void KytNo_Enter();
    // Empties the entry for a new posting; the date, kind and cash stay, the rate becomes the
    // day's rate of the cash's currency.
    void YENI_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    TahsilatFisi fisOku() const;
    // The version of the posting shown, as loaded or last saved here.
    QString surum_;
    GirisMetinleri girisMetinleri_;
    void tutarlariYaz(const TahsilatFisi& f);
    void kutuBirakildi(QLineEdit* kutu);
};

}  // namespace onm
