#pragma once

#include "definitions/TanimFormu.h"

namespace onm {

// The salesmen's commission rates per stock group. The list shows the rates of the salesman
// chosen, once the salesman box is left.
class PLASIYERTANIM : public TanimFormu {
    Q_OBJECT

  public:
    PLASIYERTANIM();

    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* xxx = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    QLineEdit* TxtId = nullptr;
    QComboBox* CmbUsr = nullptr;
    QComboBox* CmbHsp = nullptr;
    QComboBox* CmbSt = nullptr;
    QLineEdit* TxtOrn = nullptr;

  protected:
    void yukle(const QSqlDatabase& db) override;
    QList<QStringList> listeSatirlari(const QSqlDatabase& db) override;
    void listeDoldu() override;
    void satirSecildi(const QStringList& satir) override;
    void yeni() override;
    void kaydet(const QSqlDatabase& db) override;
    void sil(const QSqlDatabase& db) override;
    QList<QWidget*> yazmaDenetimleri() const override;
    std::optional<SurumTablosu> surumTablosu() const override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void plasiyerdenCikildi();
    QVariant seciliVeri(const QComboBox* kutu) const;

    QString girisMetni_;
};

}  // namespace onm
