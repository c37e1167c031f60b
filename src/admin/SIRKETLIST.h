#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "admin/SirketIslemleri.h"

class QLabel;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The company list behind the "Bul" buttons of the company window and the company
// information window: the companies the user may open, each with its own record. A chosen
// company is handed to the window that is shown, and the list closes.
class SIRKETLIST : public QWidget {
    Q_OBJECT

  public:
    SIRKETLIST();
    ~SIRKETLIST() override;

    // Opens the list afresh with its grid focused; nothing when nobody is logged in.
    static SIRKETLIST* ac();
    static SIRKETLIST* acik();

    Frames* Frames1 = nullptr;
    QTableWidget* GRID1 = nullptr;
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;

    bool Load();
    // A click or Enter on a row: the hand-over, then the list closes.
    void sec(int satir);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    QList<SirketListeSatiri> satirlar_;
    static QPointer<SIRKETLIST> ornek_;
};

}  // namespace onm
