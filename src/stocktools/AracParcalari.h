#pragma once

#include <QString>
#include <Qt>
#include <span>

class QTableWidget;
class QTableWidgetItem;

namespace onm {

// One grid column of the stock tools: heading, width in twips (0 hides it), cell alignment.
struct AracSutunu {
    const char* baslik;
    float genislik;
    Qt::Alignment hiza;
};

// Headings, widths and alignments of a grid; rows and cells stay. The headings over
// left-aligned cells are left-aligned, the others centred.
void izgarayiDuzenle(QTableWidget* izgara, std::span<const AracSutunu> sutunlar);

// A mark cell: "." in white when ticked, empty when not, beside the ticked or empty box.
QTableWidgetItem* isaretHucresi(bool isaretli);

}  // namespace onm
