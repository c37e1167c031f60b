#pragma once

#include <QTableWidget>
#include <vector>

namespace onm {

// A column of a grid layout: heading, width in twips (0 hides it but keeps its values) and
// the alignment of the cells and of the heading.
struct SutunTanimi {
    const char* baslik;
    float genislik;
    Qt::Alignment hucre;
    Qt::Alignment baslikHiza;
};

// What every grid of the statement windows does, whether it holds its cells (`Izgara`) or
// shows a model (`EkstreIzgarasi`): one cell selected at a time, nothing edited, no row
// headings, a click on a column heading making that column current, the mouse wheel paging.
void izgaraDavranisiniKur(QTableView* g);
// A mouse press the grid has handled: the cell under the mouse becomes the current one;
// answers it (invalid outside the cells).
QModelIndex basilanHucreyiSec(QTableView* g, const QMouseEvent* olay);

// The lists of the statement windows: one heading row and the data rows under it, bound to a
// query's result as texts. A list without rows keeps one blank row.
class Izgara : public QTableWidget {
    Q_OBJECT

  public:
    explicit Izgara(QWidget* ust = nullptr);

    // Empties the grid to `satirlar` data rows (one blank row for none) of `sutunlar` columns.
    void temizle(int satirlar, int sutunlar);
    void yaz(int satir, int sutun, const QString& metin);
    QString metin(int satir, int sutun) const;
    // Sets the column count, the headings, widths and alignments.
    void duzenle(const std::vector<SutunTanimi>& sutunlar);
    void renk(int satir, int sutun, const QColor& renk);
    // A tick cell: the text "." (ticked) or empty, drawn as a picture.
    void isaretYaz(int satir, int sutun, bool isaretli);

  signals:
    void sagBasildi(const QPoint& yer);
    // Any mouse button pressed on a cell, after it became the current cell.
    void basildi(int satir, int sutun);

  protected:
    void mousePressEvent(QMouseEvent* olay) override;
};

}  // namespace onm
