#pragma once

#include <QWidget>
#include <optional>

#include "cash/KasaIslemleri.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace onm {

class Frames;
class StyleButon;

// Dated notes on current accounts, one at a time; reached from the statement's notes tab.
class NOTLAR : public QWidget {
    Q_OBJECT

  public:
    NOTLAR();

    bool Load();

    Frames* Frames1 = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QLineEdit* KytNo = nullptr;
    QDateEdit* DtTrh = nullptr;
    QPlainTextEdit* TxtNot = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"

    // The account the caller hands over with its title: main account, group and id.
    Q_INVOKABLE void hesapAnahtariYaz(int ana, const QString& grup, const QString& mid);
    void notuYukle();
    void KAYDET_Click();
    void Sil_Click();
    void YENI_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    std::optional<KasaHesabi> hesap() const;

    // The account of the note on show or handed over, for a title that is not in the list.
    std::optional<KasaHesabi> bilinenHesap_;
    QString surum_;  // the note's version as loaded or last saved
};

}  // namespace onm
