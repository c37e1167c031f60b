#pragma once

#include "definitions/KodluTanimlar.h"
#include "definitions/TanimFormu.h"

namespace onm {

// The definition windows of a coded row under a main account (groups and warehouses): the
// main account as a type-ahead combo, the locked code, the name and the hidden row number.
class KodluTanimFormu : public TanimFormu {
    Q_OBJECT

  public:
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* xxx = nullptr;

    QComboBox* turKutusu() const { return tur_; }
    QLineEdit* kodKutusu() const { return kod_; }
    QLineEdit* adKutusu() const { return ad_; }
    QLineEdit* TxtKytNo = nullptr;

  protected:
    // How one window of the family is named and laid out (twips).
    struct Tasarim {
        const char* ad;
        QString baslik;
        KodluTur tur;
        float en, boy;
        QString ustBaslik, altBaslik;
        float ustBoy;
        const char* turAdi;
        const char* kodAdi;
        const char* adAdi;
        QStringList etiketler;
        float kutuSol, kutuEn;
        float turTepe, kodTepe, adTepe;
        bool sagOkEnter;
    };
    explicit KodluTanimFormu(const Tasarim& t);

    void yukle(const QSqlDatabase& db) override;
    QList<QStringList> listeSatirlari(const QSqlDatabase& db) override;
    void satirSecildi(const QStringList& satir) override;
    void yeni() override;
    void kaydet(const QSqlDatabase& db) override;
    QList<QWidget*> yazmaDenetimleri() const override;
    std::optional<SurumTablosu> surumTablosu() const override;

    // The save's own check before anything is drawn or written; empty: none.
    virtual QString kayitDenetimi() const { return {}; }
    // After a completed save: by default every edit control is emptied and the list refilled.
    virtual void kaydedildi(const TanimSonucu& sonuc);
    void hepsiniBosalt();
    // A group's delete: asked with `soru`, nothing done when `secili` is empty; after it the
    // controls are emptied, the list refilled and the deletion told.
    void grubuSil(const QSqlDatabase& db, const QString& soru, const QLineEdit* secili);

    KodluTur tur() const { return tasarim_.tur; }

  private:
    Tasarim tasarim_;
    QComboBox* tur_ = nullptr;
    QLineEdit* kod_ = nullptr;
    QLineEdit* ad_ = nullptr;
};

}  // namespace onm
