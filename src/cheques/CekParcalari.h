#pragma once

#include <tuple>

class QLabel;
class QTableWidget;
class QWidget;

namespace onm {

// The list grid of the cheque windows: one line chosen at a time, `sutunlar` columns, one
// empty row to start with.
QTableWidget* cekIzgarasi(QWidget* ust, float sol, float tepe, float en, float boy, int sutunlar);

// The headings over the per-currency totals, "YTL TUTAR", "USD TUTAR" and "EURO TUTAR", named
// LblYtl, LblUsd and LblEuro, starting at `sol` one `aralik` apart.
std::tuple<QLabel*, QLabel*, QLabel*> tutarBasliklari(QWidget* ust, float sol, float aralik,
                                                      float tepe);

}  // namespace onm
