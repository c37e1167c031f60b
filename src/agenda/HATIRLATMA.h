#pragma once

#include <QWidget>

#include "agenda/VadeIslemleri.h"

class QLabel;
class QTableWidget;
class QTimer;

namespace onm {

class Frames;
class StyleButon;

// What falls due around today, shown after the login: a banner rising at the lower right,
// expanded on "Göster" into three lists. Nothing due: it is never seen.
class HATIRLATMA : public QWidget {
    Q_OBJECT

  public:
    HATIRLATMA();

    // Reads the lists; false (the window unloads unseen) when nothing is due.
    bool Load();

    Frames* Frames1 = nullptr;
    QLabel* Label1 = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Göster"
    StyleButon* StyleButon2 = nullptr;  // "İptal"
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;
    QTableWidget* GRID1 = nullptr;
    QTableWidget* GRID2 = nullptr;
    QTableWidget* GRID3 = nullptr;
    QTimer* Timer1 = nullptr;

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void GRD3DZN();
    // One step of the banner's rise.
    void kaydir();
    void Goster_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    VadesiGelenler liste_;
};

}  // namespace onm
