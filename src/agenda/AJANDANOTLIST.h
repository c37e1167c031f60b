#pragma once

#include <QVector>
#include <QWidget>

#include "agenda/AjandaIslemleri.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The agenda entries that begin on one day, opened from the month view.
class AJANDANOTLIST : public QWidget {
    Q_OBJECT

  public:
    AJANDANOTLIST();
    ~AJANDANOTLIST() override;

    bool Load();

    Frames* Frames1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TxtTrh = nullptr;
    QTableWidget* GRID1 = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* xxx = nullptr;

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    const QVector<AjandaSatiri>& satirlar() const { return satirlar_; }

  private:
    void satiriAc(int satir);

    QVector<AjandaSatiri> satirlar_;
};

}  // namespace onm
