#pragma once

#include <QPointer>
#include <QTableView>
#include <QWidget>

namespace onm {

// The mouse wheel scrolls the grid that last took the focus by one page of rows, while the
// pointer is over the window hooked last. One window is hooked at a time.
struct TekerlekDurumu {
    QPointer<QWidget> TekerlekFormu;  // set by the windows before they hook themselves
    // Cleared when its grid is deleted: a wheel after the grid's window closed scrolls nothing.
    QPointer<QTableView> TekerlekGrid;
    double TekerlekAdim = 0;  // rows per wheel notch
    QPointer<QWidget> BagliPencere;
};

TekerlekDurumu& tekerlek();

// Hooks the window, releasing the one hooked before.
void TEKERLEKBAGLA(QWidget* pencere);
// Releases the window when it is the hooked one; any other window is left as it is.
void TEKERLEKBIRAK(QWidget* pencere);

// A grid's got-focus step: it becomes the wheel's grid, its height over the height of its
// first row (the header) rows per notch.
void tekerlekIzgarasiYap(QTableView* izgara);
// Makes the grid take the wheel whenever it gets the focus.
void tekerlekIzgarasiBagla(QTableView* izgara);

// The first visible row, counted as the grids of the designs count it: the header is row 0,
// the data rows 1 to Rows - 1.
int TopRow(const QTableView* izgara);
void setTopRow(QTableView* izgara, int satir);
int Rows(const QTableView* izgara);

// The top row after one notch: away from the user (`yukari`) up by `adim` rows, not above
// row 1; toward the user down as far, not below Rows - 1; halves round to even.
int tekerlekSonrakiSatir(int topRow, int rows, double adim, bool yukari);

}  // namespace onm
