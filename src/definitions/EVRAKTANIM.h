#pragma once

#include "definitions/TanimFormu.h"

namespace onm {

// The document types: the system's 0 to 25 renamed only, the user's own added and removed.
class EVRAKTANIM : public TanimFormu {
    Q_OBJECT

  public:
    EVRAKTANIM();

    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    QLineEdit* TxtKd = nullptr;
    QLineEdit* TxtAd = nullptr;

  protected:
    QList<QStringList> listeSatirlari(const QSqlDatabase& db) override;
    void satirSecildi(const QStringList& satir) override;
    void yeni() override;
    void kaydet(const QSqlDatabase& db) override;
    void sil(const QSqlDatabase& db) override;
    QList<QWidget*> yazmaDenetimleri() const override;
    std::optional<SurumTablosu> surumTablosu() const override;
};

}  // namespace onm
