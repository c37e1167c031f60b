/*
 * Declares the posting kind window as a TanimFormu whose overrides load the choices, list the
 * rows, fill the edit controls and save or delete a kind. The control pointers are null until the
 * constructor creates the controls, and the overrides use them without testing.
 */
#pragma once

#include "definitions/TanimFormu.h"

class QCheckBox;

namespace onm {

// The posting kinds: the user's own from 100 up, the system's below 100 shown on request.
class ISLEMTANIM : public TanimFormu {
    Q_OBJECT

  public:
    ISLEMTANIM();

    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yeni"
    StyleButon* StyleButon1 = nullptr;  // "Kaydet"
    QLineEdit* TxtIslmKod = nullptr;
    QLineEdit* TxtIslm = nullptr;
    QLineEdit* TxtBrc = nullptr;
    QLineEdit* TxtAlc = nullptr;
    QComboBox* CmbTur = nullptr;
    QLineEdit* TxtMsj1 = nullptr;
    QLineEdit* TxtMsj2 = nullptr;
    QComboBox* CmbEvr = nullptr;
    // Checked lists every live kind, unchecked just the user's own; the state is read afresh at
    // each listing.
    QCheckBox* Check1 = nullptr;

  protected:
    void yukle(const QSqlDatabase& db) override;
    QList<QStringList> listeSatirlari(const QSqlDatabase& db) override;
    void satirSecildi(const QStringList& satir) override;
    void yeni() override;
    void kaydet(const QSqlDatabase& db) override;
    void sil(const QSqlDatabase& db) override;
    QList<QWidget*> yazmaDenetimleri() const override;
    std::optional<SurumTablosu> surumTablosu() const override;
};

}  // namespace onm
