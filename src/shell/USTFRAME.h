#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// The top bar: the document buttons and the day's exchange rates.
class USTFRAME : public QWidget {
    Q_OBJECT

  public:
    explicit USTFRAME(QWidget* ust = nullptr);

    Frames* Frames1 = nullptr;
    QLabel* Label1 = nullptr;  // "Döviz Kurları"
    QLabel* Label2 = nullptr;  // "$"
    QLabel* Label3 = nullptr;  // "€"
    // The day's USD and EURO selling rates; the windows take their default rates from here.
    QLineEdit* TxtDvz1Kur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    StyleButon* StyleButon8 = nullptr;  // "Yenile"
    StyleButon* StyleButon9 = nullptr;  // "Kaydet"
};

}  // namespace onm
