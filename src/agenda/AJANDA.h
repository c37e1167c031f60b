#pragma once

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QListWidget;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The agenda month view: one month's days, marked where live entries start, the month
// calendar, the clicked day's entries, and the ways to the entry window and the day list.
class AJANDA : public QWidget {
    Q_OBJECT

  public:
    AJANDA();

    bool Load();

    Frames* Frames1 = nullptr;
    QLabel* LblZmn = nullptr;
    QTableWidget* GRID1 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QListWidget* List1 = nullptr;
    StyleButon* StyleButon5 = nullptr;  // "Yeni"
    StyleButon* StyleButon3 = nullptr;  // "Liste"
    StyleButon* xxx = nullptr;

    int GosterilenAy = 0;
    int GosterilenYil = 0;

    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void HAZIRLA();
    // Shows the month, its former cells cleared first.
    void ayiGoster(int yil, int ay);
    void hucreTiklandi(int satir, int sutun);
    void hucreCiftTiklandi(int satir, int sutun);
    void Liste_Click();
};

}  // namespace onm
