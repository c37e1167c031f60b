/*
 * Lays out the grids of the stock tools from a table of column descriptions and builds their tick
 * cells.
 */
#include "stocktools/AracParcalari.h"

#include <QTableWidget>

#include "admin/PencereParcalari.h"

namespace onm {

void izgarayiDuzenle(QTableWidget* izgara, std::span<const AracSutunu> sutunlar) {
    const int n = static_cast<int>(sutunlar.size());
    izgara->setColumnCount(n);
    QStringList basliklar;
    for (const AracSutunu& s : sutunlar) {
        basliklar << QString::fromUtf8(s.baslik);
    }
    izgara->setHorizontalHeaderLabels(basliklar);
    for (int c = 0; c < n; ++c) {
        const AracSutunu& s = sutunlar[c];
        const bool sola = (s.hiza & Qt::AlignLeft) != 0;
        izgara->horizontalHeaderItem(c)->setTextAlignment(sola ? Qt::AlignLeft | Qt::AlignVCenter
                                                               : Qt::AlignCenter);
        izgara->setColumnHidden(c, s.genislik == 0);
        if (s.genislik > 0) {
            izgara->setColumnWidth(c, twipPiksel(s.genislik));
        }
        // Only cells that already exist are aligned, and empty positions have no item; cells added
        // later need their own alignment or another call.
        for (int r = 0; r < izgara->rowCount(); ++r) {
            if (QTableWidgetItem* oge = izgara->item(r, c)) {
                oge->setTextAlignment(s.hiza);
            }
        }
    }
}

// The dot makes the tick readable as text, while white keeps it unseen on a white ground. The
// caller owns the item until a table takes it.
QTableWidgetItem* isaretHucresi(bool isaretli) {
    auto* oge =
        new QTableWidgetItem(isaretIkonu(isaretli), isaretli ? QStringLiteral(".") : QString());
    oge->setForeground(Qt::white);
    oge->setTextAlignment(Qt::AlignCenter);
    return oge;
}

}  // namespace onm
