/*
 * Shows personnel codes and names in a grid and hands the chosen code to the personnel window.
 * Keys pressed in the grid are caught by the event filter, which edits the text of ARATEXT and has
 * FILTRELE read the list again with it. satirlar_ holds the rows behind the grid in the same
 * order, so geriVer can use a grid row as its index.
 */
#include "definitions/PERSONELLIST.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "definitions/Personeller.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"

namespace onm {

PERSONELLIST::PERSONELLIST() {
    setObjectName(QStringLiteral("PERSONELLIST"));
    setWindowTitle(QStringLiteral("Personel Listesi"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 4455);
    twipYaz(this, Kenar::Yukseklik, 4470);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Personel Listesi"), 0, 0, 4455, 4470);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 120, 600, 4215, 3255);
    GRID1->verticalHeader()->hide();
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    ARATEXT = kutu(Frames1, "ARATEXT", 120, 3960, 4215);
    // Disabled, the box takes no typing of its own; its text changes only through the grid's event
    // filter.
    ARATEXT->setEnabled(false);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 3960, 90, 375, 255);
    // The filter sees key presses before the grid does, so letters extend the search text instead
    // of starting the table's own keyboard search.
    GRID1->installEventFilter(this);
    tekerlekIzgarasiBagla(GRID1);
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int satir, int) { geriVer(satir); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    // The wheel is bound again at each activation, because another window may have become its
    // target in between.
    etkinlesinceCalistir(this, [this] {
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
    });
}

// Closing deletes the window, so the wheel binding is given up here and does not outlast it.
PERSONELLIST::~PERSONELLIST() {
    TEKERLEKBIRAK(this);
}

bool PERSONELLIST::Load() {
    // Without a company connection there is no database to list from, and Load reports failure
    // before binding the wheel.
    if (oturum().SirketBaglanti.bos()) {
        return false;
    }
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    FILTRELE();
    return true;
}

void PERSONELLIST::FILTRELE() {
    try {
        satirlar_ = personelListesi(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket),
                                    ARATEXT->text());
    } catch (const VeriHatasi& hata) {
        // On a failed read satirlar_ and the grid both keep their former rows, so they still match
        // each other.
        HATAGOSTER(hata);
        return;
    }
    GRID1->clearContents();
    GRID1->setColumnCount(2);
    // At least one row is kept: an empty result shows a single blank row, for which geriVer yields
    // an empty code.
    GRID1->setRowCount(std::max<int>(1, static_cast<int>(satirlar_.size())));
    for (int r = 0; r < satirlar_.size(); ++r) {
        for (int c = 0; c < 2; ++c) {
            // The table takes ownership of the items, and clearContents() above deletes those of
            // the previous listing.
            GRID1->setItem(r, c, new QTableWidgetItem(satirlar_[r].value(c)));
        }
    }
    // Called after filling, since it aligns items that must already exist.
    DZN();
}

void PERSONELLIST::DZN() {
    GRID1->setColumnCount(2);
    GRID1->setHorizontalHeaderLabels({QStringLiteral("Per.Kodu"), QStringLiteral("Per.Adı")});
    GRID1->setColumnWidth(0, twipPiksel(1200));
    GRID1->setColumnWidth(1, twipPiksel(2000));
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        // The blank row of an empty result has no item.
        if (QTableWidgetItem* oge = GRID1->item(r, 0)) {
            oge->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
}

void PERSONELLIST::geriVer(int satir) {
    // Covers the blank row and a current row of -1; both give an empty code.
    const QString kod =
        satir >= 0 && satir < satirlar_.size() ? satirlar_[satir].value(0) : QString();
    // Only the personnel window opens the list; closed meanwhile, it takes nothing.
    if (QWidget* tanim = acikPencere(QStringLiteral("PERSONELTANIM"))) {
        denetimMetniYaz(tanim, "TxtKd", kod);
        pencereyiOneGetir(tanim);
        // The focus must be on TxtKd before the key is sent, because the personnel window loads
        // the code on Return in that box.
        denetimOdakla(tanim, "TxtKd");
        TUSGONDER();
    }
    pencereyiKapat(this);
}

bool PERSONELLIST::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != GRID1 || olay->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(nesne, olay);
    }
    const auto* tus = static_cast<QKeyEvent*>(olay);
    const QString metin = tus->text();
    if (tus->key() == Qt::Key_Backspace) {
        // chopped() must not be asked for more characters than there are, so an empty search text
        // removes 0.
        ARATEXT->setText(ARATEXT->text().chopped(std::min<qsizetype>(1, ARATEXT->text().size())));
    } else if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter ||
               tus->key() == Qt::Key_Escape) {
        // Escape acts like Enter here and hands back the current row. The key is consumed, as the
        // picker is closing.
        geriVer(GRID1->currentRow());
        return true;
    } else if (!metin.isEmpty() && metin.at(0).isPrint()) {
        ARATEXT->setText(ARATEXT->text() + metin);
    } else {
        // Arrows and other keys without printable text go on to the grid, and the list is not read
        // again.
        return QWidget::eventFilter(nesne, olay);
    }
    FILTRELE();
    return true;
}

}  // namespace onm
