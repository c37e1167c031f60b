#pragma once

#include <QWidget>

class QLabel;

namespace onm {

class Frames;
class StyleButon;

// Stands for a window that is not built yet: its name, its caption and the three buttons the
// opening protocol sets, placed beside the bars like every data window.
class YerTutucuPencere : public QWidget {
    Q_OBJECT

  public:
    YerTutucuPencere(const QString& ad, const QString& baslik);
    // Beside the bars, as large as the area they leave; run once it is a child window.
    void yerlestir();

    Frames* Frames1 = nullptr;
    QLabel* Label1 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* xxx = nullptr;
};

}  // namespace onm
