#pragma once

#include <QWidget>
#include <array>

#include "shell/Yerlesim.h"

class QLabel;
class QMdiArea;

namespace onm {

class Frames;
class StyleButon;

// The version box of the menu "Hakkımızda": the program's version and the maker's contact
// details; any key or "Çıkış" closes it.
class About : public QWidget {
    Q_OBJECT

  public:
    explicit About(QWidget* ust = nullptr);

    // Shows the one about box in the area (a window of its own without one), loading it when
    // it is not open, else bringing it to the front.
    static About* goster(QMdiArea* alan = cocukPencereAlani());
    static About* acik();

    Frames* Frames1 = nullptr;
    QLabel* LblVer = nullptr;
    QLabel* Image2 = nullptr;
    std::array<QLabel*, 7> Label{};  // Label1 to Label7
    StyleButon* StyleButon1 = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    void Load();
};

}  // namespace onm
