#pragma once

#include <QSqlDatabase>
#include <Qt>

#include <QElapsedTimer>

class QProgressBar;
class QTableWidget;

namespace onm {

// A column of the journal windows' grids: heading, width in twips (0 hides it) and alignment.
struct IzgaraSutunu {
    const char* baslik;
    int en;
    Qt::Alignment hiza;
};

inline constexpr Qt::Alignment SolHiza = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment OrtaHiza = Qt::AlignCenter;
inline constexpr Qt::Alignment SagHiza = Qt::AlignRight | Qt::AlignVCenter;

// The column count, headings and widths of a grid; the rows stay.
void sutunlariDuzenle(QTableWidget* izgara, const IzgaraSutunu* sutunlar, int sayi);

// A progress bar that shows only once the work has run longer than `esikMs`: handed to the
// engines as their progress report, it repaints the bar as the work goes on.
class SureliIlerleme {
  public:
    SureliIlerleme(QProgressBar* bar, int esikMs);
    ~SureliIlerleme();
    void operator()(int yapilan, int toplam);

  private:
    QProgressBar* bar_;
    int esikMs_;
    QElapsedTimer sure_;
};

// The login's company database.
QSqlDatabase gunlukSirketi();

}  // namespace onm
