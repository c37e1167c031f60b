#pragma once

#include <QWidget>
#include <optional>

#include "core/KayitTamponu.h"
#include "ledger/GunlukIslem.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class ParaBlogu;
class StyleButon;

// One journal document: an amount moved from a credit to a debit account (current or other),
// with type, number, dates, description, currency and an optional VAT split. Other windows
// hand a document over by writing a posting number into KytNo and sending Enter.
class DIGERHESAPISLEMLERI : public QWidget {
    Q_OBJECT

  public:
    DIGERHESAPISLEMLERI();
    bool Load();
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    Frames* Frames3 = nullptr;
    QLabel* Image1 = nullptr;
    QComboBox* CmbBrc = nullptr;
    QComboBox* CmbAlc = nullptr;
    QDateEdit* DtTrh = nullptr;
    QDateEdit* DtVade = nullptr;
    QComboBox* CmbEvrTur = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QLineEdit* KytNo = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtAck = nullptr;
    QLineEdit* TxtYtl = nullptr;
    QLineEdit* TxtUsd = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QLineEdit* TxtKur = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* CmbKdv = nullptr;
    QLineEdit* TxtKdvTtr = nullptr;
    QLineEdit* KdvKytNo = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;
    StyleButon* StyleButon1 = nullptr;
    StyleButon* xxx = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void denetimleriKur();
    void KAYDET_Click();
    void Sil_Click();
    void YENI_Click();
    void yukle();
    GunlukFisi fis() const;
    void fisYaz(const GunlukFisi& f);

    ParaBlogu* para_ = nullptr;
    void hesaplariTut(const GunlukFisi& f);
    // The accounts of the loaded or saved document, by key, while their texts stand.
    std::optional<HesapUclusu> yukluBorc_;
    QString yukluBorcAdi_;
    std::optional<HesapUclusu> yukluAlacak_;
    QString yukluAlacakAdi_;
    // A loaded expense line keeps its VAT rate on its main record.
    bool anaKaydaKdvOrani_ = false;
    // The version of the document as loaded or last saved here.
    QString surum_;
};

}  // namespace onm
