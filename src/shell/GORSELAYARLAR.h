#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace onm {

class Frames;
class StyleButon;

inline const QString YenidenBaslatin =
    QStringLiteral("İşlemin Gerçekleşmesi için Lütfen Programı Yeniden Başlatın");

// The theme settings: a theme is picked, previewed on a frame and saved for the whole
// installation; it takes effect when the theme row is next read.
class GORSELAYARLAR : public QWidget {
    Q_OBJECT

  public:
    GORSELAYARLAR();
    // The guard, the place, the theme; false when nobody is logged into a company.
    bool Load();

    // Read-only (2): "Kaydet" disabled.
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QComboBox* CmbThm = nullptr;
    Frames* Frames2 = nullptr;          // "Önizleme Formu"
    StyleButon* StyleButon1 = nullptr;  // "Kaydet"
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;

    void CmbThm_Click();
    void StyleButon1_Click();
};

}  // namespace onm
