#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

inline const QString ModulAdiBos = QStringLiteral("Lütfen Form Adı Giriniz.");
inline const QString ModulKaydedildi = QStringLiteral("Kayıt İşlemi Tamamlandı.");

// Adds a rights key to the module list, or gives a listed one (letter case ignored) the
// typed letter case. Administrators only. Shows its messages; whether it saved.
bool modulEkle(const QString& ad);

// The module names window: a new rights key for the rights grid of the users window.
class FORMEKLE : public QWidget {
    Q_OBJECT

  public:
    FORMEKLE();
    ~FORMEKLE() override;

    // Opens the one window (or brings it to the front), at 30, 30 of the main window's area.
    static FORMEKLE* ac();
    static FORMEKLE* acik();

    Frames* Frames1 = nullptr;
    QLineEdit* TxtFrm = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* CIK = nullptr;
    QLabel* Image1 = nullptr;

    void KAYDET_Click();

  private:
    static QPointer<FORMEKLE> ornek_;
};

}  // namespace onm
