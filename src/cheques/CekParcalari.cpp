/*
 * Builds two pieces of the cheque windows, the list grid and the three currency headings, from the
 * shared widget helpers, and hands the caller pointers to them.
 */
#include "cheques/CekParcalari.h"

#include <QLabel>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"

namespace onm {

QTableWidget* cekIzgarasi(QWidget* ust, float sol, float tepe, float en, float boy, int sutunlar) {
    QTableWidget* izgara = listeIzgarasi(ust, "GRID1", sol, tepe, en, boy);
    izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara->setColumnCount(sutunlar);
    izgara->setRowCount(1);
    return izgara;
}

std::tuple<QLabel*, QLabel*, QLabel*> tutarBasliklari(QWidget* ust, float sol, float aralik,
                                                      float tepe) {
    // The three share one top and one width, so only the left edge moves: with `sol` 7560 and
    // `aralik` 1800 they start at 7560, 9360 and 11160.
    const std::tuple<QLabel*, QLabel*, QLabel*> b{
        etiket(ust, QStringLiteral("YTL TUTAR"), sol, tepe, 1695),
        etiket(ust, QStringLiteral("USD TUTAR"), sol + aralik, tepe, 1695),
        etiket(ust, QStringLiteral("EURO TUTAR"), sol + 2 * aralik, tepe, 1695)};
    std::get<0>(b)->setObjectName(QStringLiteral("LblYtl"));
    std::get<1>(b)->setObjectName(QStringLiteral("LblUsd"));
    std::get<2>(b)->setObjectName(QStringLiteral("LblEuro"));
    return b;
}

}  // namespace onm
