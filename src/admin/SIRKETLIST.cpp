/*
 * Shows the companies the user may open as grid rows and hands the chosen one to a window that is
 * already visible. Opening the list closes an older one, builds a new one and loads it; a click or
 * Enter then goes through sec. That method looks the row up in satirlar_, so the grid rows and the
 * list entries must stay in the same order. The company window is served before the information
 * window when both are visible. After a database error is reported the list stays open.
 */
#include "admin/SIRKETLIST.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "admin/SIRKETAC.h"
#include "admin/SIRKETBILGILERI.h"
#include "admin/YonetimKancalari.h"
#include "admin/YonetimYetkisi.h"
#include "core/HataRaporu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

constexpr int KayitYok = 3021;

bool gorunur(QWidget* pencere) {
    return pencere != nullptr && pencere->isVisible();
}

}  // namespace

QPointer<SIRKETLIST> SIRKETLIST::ornek_;

SIRKETLIST::SIRKETLIST() {
    setObjectName(QStringLiteral("SIRKETLIST"));
    setWindowTitle(QStringLiteral("Şirket Listesi"));
    // Closing deletes the window, and the QPointer ornek_ then turns null by itself, so acik()
    // gives no dangling pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, windowsRengi(0x00FCE1CB));
    setPalette(renkler);
    twipYaz(this, Kenar::Genislik, 6135);
    twipYaz(this, Kenar::Yukseklik, 5310);
    ornek_ = this;

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Şirket Listeleri"), 0, 0, 6135, 5295);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 6135, 5295);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 600, 5655, 4455);
    GRID1->verticalHeader()->hide();
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 5520, 90, 375, 255);

    connect(GRID1, &QTableWidget::cellClicked, this, [this](int satir, int) { sec(satir); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    GRID1->installEventFilter(this);
}

SIRKETLIST::~SIRKETLIST() = default;

SIRKETLIST* SIRKETLIST::ac() {
    // Reloaded at every opening: companies made or deleted meanwhile show.
    if (ornek_ != nullptr) {
        pencereyiKapat(ornek_);
    }
    // The constructor points ornek_ at the new window, so a later deletion of the old one does not
    // clear it.
    auto* liste = new SIRKETLIST;
    if (!liste->Load()) {
        // This window was never shown or closed, so delete-on-close would not free it.
        delete liste;
        return nullptr;
    }
    pencereyiGoster(liste);
    liste->GRID1->setFocus();
    return liste;
}

SIRKETLIST* SIRKETLIST::acik() {
    return ornek_;
}

bool SIRKETLIST::Load() {
    if (!oturumAcik()) {
        return false;
    }
    yonetimKancalari().tekerlek(this, GRID1);
    GRID1->setColumnCount(4);
    GRID1->setHorizontalHeaderLabels({QStringLiteral("Şirket Kodu"), QStringLiteral("Şirket Adı"),
                                      QStringLiteral("Dönem/Yılı"), QStringLiteral("Veri Tabanı")});
    int i = 0;
    for (float en : {1000.0F, 2000.0F, 800.0F, 1500.0F}) {
        GRID1->setColumnWidth(i++, twipPiksel(en));
    }
    try {
        satirlar_ = sirketListesi();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        // Still true: the window opens with headings and no rows. Only a missing login answers
        // false.
        return true;
    }
    GRID1->setRowCount(static_cast<int>(satirlar_.size()));
    for (int r = 0; r < satirlar_.size(); ++r) {
        const SirketListeSatiri& s = satirlar_[r];
        const QString metinler[] = {s.kod, s.ad, s.donem, s.veriTabani};
        for (int c = 0; c < 4; ++c) {
            GRID1->setItem(r, c, new QTableWidgetItem(metinler[c]));
        }
    }
    return true;
}

void SIRKETLIST::sec(int satir) {
    // currentRow() is -1 while no cell is current, so Enter in an empty grid ends here.
    if (satir < 0 || satir >= satirlar_.size()) {
        return;
    }
    // The storage code locates the database; the code in the first column comes from the company's
    // own record and may differ.
    const QString kod = satirlar_[satir].depoKodu;
    SIRKETAC* sirketAc = SIRKETAC::acik();
    SIRKETBILGILERI* bilgiler = SIRKETBILGILERI::acik();
    try {
        if (gorunur(sirketAc)) {
            // Read before the company window is touched, so a failed read leaves it showing what
            // it had.
            const std::optional<SirketKaydi> kayit = sirketKaydiOku(sirketAdresi(kod));
            if (!kayit) {
                throw VeriHatasi(KayitYok, kod);
            }
            sirketAc->sirketGoster(kod, *kayit);
            pencereyiGoster(sirketAc);
            sirketAc->setFocus();
        } else if (gorunur(bilgiler)) {
            bilgiler->sirketGoster(kod);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Also reached when neither window is visible: the list then closes without a hand-over.
    pencereyiKapat(this);
}

bool SIRKETLIST::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == GRID1 && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            sec(GRID1->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
