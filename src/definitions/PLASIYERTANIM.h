/*
 * Declares the commission-rate window as a set of overrides on TanimFormu, which owns the flow.
 * Load runs yukle and then FILTRELE, which calls surumTablosu, listeSatirlari and listeDoldu in
 * that order. A click on a row with a key reaches satirSecildi, and the buttons reach yeni, kaydet
 * and sil only while the window has full rights.
 */
#pragma once

#include <optional>

#include "definitions/Komisyon.h"
#include "definitions/TanimFormu.h"

namespace onm {

class SecilenOge;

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
    // The first column of each row has to be the key named by surumTablosu, because the base looks
    // up a clicked row's version by it.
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
    std::optional<PlasiyerHesabi> seciliPlasiyer() const;

    SecilenOge* plasiyerSecimi_ = nullptr;
    QString girisMetni_;
    std::optional<PlasiyerHesabi> girisPlasiyeri_;
};

}  // namespace onm
