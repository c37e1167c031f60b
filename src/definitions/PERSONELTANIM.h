#pragma once

#include <QWidget>

class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// One personnel account at a time (other accounts under 791), entered, renamed and deleted
// by its code; "Bul" opens the personnel list, which hands a code back into TxtKd.
class PERSONELTANIM : public QWidget {
    Q_OBJECT

  public:
    PERSONELTANIM();

    Frames* Frames1 = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Bul"
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    QLineEdit* TxtKd = nullptr;
    QLineEdit* TxtAd = nullptr;

    bool Load();
    void yetkiUygula(int cevap);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void koduYukle();
    void kaydet();
    void sil();
    void yeni();
    bool yazabilir() const;

    QString surum_;  // the account's version as loaded or last saved
};

}  // namespace onm
