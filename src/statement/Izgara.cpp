/*
 * Gives table views a shared set of behaviours and builds a text grid on top of them. The two free
 * functions take a plain table view, so a view over a model can use them too; the grid class calls
 * the first in its constructor and the second in its press handler, before it emits its own
 * signals. Cell items are created on first write and reused afterwards. Layout aligns just the
 * items that exist at that moment, so a list is emptied, then written, then laid out.
 */
#include "statement/Izgara.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/Twip.h"
#include "shell/Tekerlek.h"

namespace onm {
namespace {

// PicOn and PicOff: a grey-framed box, with a check mark when ticked.
QIcon isaretResmi(bool isaretli) {
    QPixmap resim(16, 16);
    resim.fill(Qt::white);
    QPainter p(&resim);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(1, 1, 13, 13);
    if (isaretli) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(4, 8, 7, 11);
        p.drawLine(7, 11, 12, 4);
    }
    return QIcon(resim);
}

}  // namespace

void izgaraDavranisiniKur(QTableView* g) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setHighlightSections(false);
    // A click on a heading makes its column the current one, as a click on row 0 did.
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionPressed, g, [g](int sutun) {
        // With no current cell the row is -1 and row 0 is taken instead; otherwise the row stays
        // and the column alone changes.
        g->setCurrentIndex(g->model()->index(qMax(g->currentIndex().row(), 0), sutun));
    });
    tekerlekIzgarasiBagla(g);
}

QModelIndex basilanHucreyiSec(QTableView* g, const QMouseEvent* olay) {
    const QModelIndex yer = g->indexAt(olay->position().toPoint());
    if (yer.isValid()) {
        g->setCurrentIndex(yer);
    }
    return yer;
}

Izgara::Izgara(QWidget* ust) : QTableWidget(ust) {
    izgaraDavranisiniKur(this);
}

void Izgara::temizle(int satirlar, int sutunlar) {
    // Emptied cell by cell rather than by a reset of the model, so that a refresh on the
    // window's activation does not swallow the double-click that activated it.
    setColumnCount(sutunlar);
    // Both counts are set before the loop, so surplus cells are dropped and the loop visits the
    // ones that remain.
    setRowCount(qMax(satirlar, 1));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* oge = item(r, c)) {
                oge->setText(QString());
                // An empty variant brings back the default colour; without it a cell once used for
                // a tick would write its next text in white.
                oge->setData(Qt::ForegroundRole, QVariant());
                oge->setIcon(QIcon());
            }
        }
    }
}

void Izgara::yaz(int satir, int sutun, const QString& metin) {
    QTableWidgetItem* oge = item(satir, sutun);
    if (oge == nullptr) {
        oge = new QTableWidgetItem(metin);
        setItem(satir, sutun, oge);
    } else {
        oge->setText(metin);
    }
}

QString Izgara::metin(int satir, int sutun) const {
    const QTableWidgetItem* oge = item(satir, sutun);
    return oge == nullptr ? QString() : oge->text();
}

void Izgara::duzenle(const std::vector<SutunTanimi>& sutunlar) {
    setColumnCount(static_cast<int>(sutunlar.size()));
    for (int c = 0; c < columnCount(); ++c) {
        const SutunTanimi& s = sutunlar[static_cast<std::size_t>(c)];
        auto* baslik = new QTableWidgetItem(QString::fromUtf8(s.baslik));
        baslik->setTextAlignment(s.baslikHiza);
        setHorizontalHeaderItem(c, baslik);
        setColumnHidden(c, s.genislik <= 0);
        if (s.genislik > 0) {
            setColumnWidth(c, twipPiksel(s.genislik));
        }
        for (int r = 0; r < rowCount(); ++r) {
            if (QTableWidgetItem* oge = item(r, c)) {
                oge->setTextAlignment(s.hucre);
            }
        }
    }
}

void Izgara::renk(int satir, int sutun, const QColor& renk) {
    // Writing the cell's own text back creates a missing item, so the next line has one to colour.
    yaz(satir, sutun, metin(satir, sutun));
    item(satir, sutun)->setForeground(renk);
}

void Izgara::isaretYaz(int satir, int sutun, bool isaretli) {
    yaz(satir, sutun, isaretli ? QStringLiteral(".") : QString());
    QTableWidgetItem* oge = item(satir, sutun);
    oge->setForeground(Qt::white);
    oge->setIcon(isaretResmi(isaretli));
}

void Izgara::mousePressEvent(QMouseEvent* olay) {
    // The base class must finish its own selection first. The right-button signal then comes after
    // the cell under the mouse is current, and is sent outside the cells too.
    QTableWidget::mousePressEvent(olay);
    const QModelIndex yer = basilanHucreyiSec(this, olay);
    if (olay->button() == Qt::RightButton) {
        emit sagBasildi(olay->globalPosition().toPoint());
    }
    if (yer.isValid()) {
        emit basildi(yer.row(), yer.column());
    }
}

}  // namespace onm
