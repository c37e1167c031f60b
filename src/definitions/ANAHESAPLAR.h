#pragma once

#include "definitions/TanimFormu.h"

namespace onm {

// The chart of main accounts: searched by name, its three flags switched by a click on their
// cells (stored at once) and the four short values of one account edited and saved.
class ANAHESAPLAR : public TanimFormu {
    Q_OBJECT

  public:
    ANAHESAPLAR();

    StyleButon* CIK = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Kaydet"
    QLineEdit* TxtAra = nullptr;
    QLineEdit* TxtAhs = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QLineEdit* TxtK1 = nullptr;
    QLineEdit* TxtK2 = nullptr;
    QLineEdit* TxtK3 = nullptr;
    QLineEdit* TxtK4 = nullptr;

  protected:
    QList<QStringList> listeSatirlari(const QSqlDatabase& db) override;
    void listeDoldu() override;
    void satirSecildi(const QStringList& satir) override;
    void tiklandi(int satir, int sutun) override;
    void yeni() override {}
    void kaydet(const QSqlDatabase& db) override;
    void sil(const QSqlDatabase&) override {}
    QList<QWidget*> yazmaDenetimleri() const override;

  private:
    void bayrakDegistir(int satir, int sutun);

    // Each listed account's version by its code, as listed or as this window last wrote it.
    QHash<QString, QString> surumlar_;
};

}  // namespace onm
