/*
 * Lists journal documents and hands the chosen one to the open journal window. Typing in the grid
 * edits ARATEXT through the event filter, and FILTRELE then replaces both belgeler_ and the grid
 * rows. The two share their row numbers, which sec relies on to find the document behind the
 * current row. The handover fills the date and the record number in the journal window, sends a
 * key to the number box and closes the list.
 */
#include "ledger/DIGERISLEMLIST.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "statement/EkstreIslemleri.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;
// Wide enough for the description and the amount that tell one expense invoice's lines apart.
constexpr float En = 8175;

}  // namespace

DIGERISLEMLIST::DIGERISLEMLIST() {
    setObjectName(QStringLiteral("DIGERISLEMLIST"));
    setWindowTitle(QStringLiteral("Muhasebe İşlemleri Evrak Listesi"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, En);
    twipYaz(this, Kenar::Yukseklik, 4935);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Muhasebe İşlemleri Evrak Listesi"), 0, 0, En,
                      4935);
    surukleResmi(Frames1, this, "Image1", 0, 0, En, 4935);
    // Positions follow from the width: at 8175 the button starts at 7700 and ends at 8075, and the
    // grid is 7935 wide, which leaves 120 on each side.
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), En - 475, 90, 375, 255);
    GRID1 = denetim<Izgara>(Frames1, "GRID1", 120, 600, En - 240, 3735);
    ARATEXT = kutu(Frames1, "ARATEXT", 120, 4440, En - 240);
    // Disabled because the grid keeps the focus and the event filter writes the search text here.
    ARATEXT->setEnabled(false);
    GRID1->installEventFilter(this);
    connect(GRID1, &QTableWidget::cellClicked, this, [this] { sec(); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool DIGERISLEMLIST::Load() {
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FILTRELE();
    TEKERLEKBAGLA(this);
    return true;
}

// A failed read leaves through the return before anything is cleared, so rows and belgeler_
// continue to agree.
void DIGERISLEMLIST::FILTRELE() {
    try {
        belgeler_ = gunlukBelgeleri(sirket(), ARATEXT->text());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    GRID1->temizle(static_cast<int>(belgeler_.size()), 6);
    for (int r = 0; r < static_cast<int>(belgeler_.size()); ++r) {
        const GunlukBelge& b = belgeler_[static_cast<std::size_t>(r)];
        // Writing starts at column 1. Column 0 has a heading and width 0 but gets no text here,
        // since sec takes the record number from belgeler_.
        GRID1->yaz(r, 1, tarihYazisi(b.tarih));
        GRID1->yaz(r, 2, b.evrakNo);
        GRID1->yaz(r, 3, b.aciklama);
        GRID1->yaz(r, 4, b.islemAciklamasi);
        GRID1->yaz(r, 5, tutarMetni(b.tutarYtl, Doviz::Ytl));
    }
    DZN();
}

// The six entries have to stay in step with the column count given to temizle and with the column
// numbers written in FILTRELE.
void DIGERISLEMLIST::DZN() {
    GRID1->duzenle({{"KytNo", 0, Orta, Orta},
                    {"Tarih", 1200, Orta, Orta},
                    {"Evrak No.", 1500, Orta, Orta},
                    {"Açıklama", 1500, Sol, Orta},
                    {"İşlem Açıklaması", 2000, Sol, Orta},
                    {"Tutar (YTL)", 1300, Sag, Orta}});
}

// Does nothing without a valid row or without an open journal window; in both cases the list stays
// open for another choice.
void DIGERISLEMLIST::sec() {
    const int r = GRID1->currentRow();
    if (r < 0 || r >= static_cast<int>(belgeler_.size())) {
        return;
    }
    const GunlukBelge& b = belgeler_[static_cast<std::size_t>(r)];
    QWidget* gunluk = acikPencere(QStringLiteral("DIGERHESAPISLEMLERI"));
    if (gunluk == nullptr) {
        return;
    }
    // Date and record number are both in place before the key goes to KytNo, so whatever the key
    // starts there finds them filled. The list closes last, because b refers into belgeler_, which
    // belongs to this window.
    tarihYaz(gunluk, "DtTrh", b.tarih);
    denetimMetniYaz(gunluk, "KytNo", QString::number(b.kayitNo));
    anahtarGonder(gunluk, "KytNo");
    pencereyiKapat(this);
}

bool DIGERISLEMLIST::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != GRID1 || olay->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(nesne, olay);
    }
    const auto* tus = static_cast<QKeyEvent*>(olay);
    const QString metin = tus->text();
    const bool secer =
        tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter || tus->key() == Qt::Key_Escape;
    if (secer) {
        // The key counts as handled even if sec found nothing to hand over, so it goes no further
        // to the grid.
        sec();
        return true;
    }
    // Backspace and printable keys change the search text and continue to the shared FILTRELE call
    // below; any other key leaves here for the grid. With an empty text Backspace cuts 0
    // characters but still reads the list again.
    if (tus->key() == Qt::Key_Backspace) {
        ARATEXT->setText(ARATEXT->text().chopped(qMin<qsizetype>(1, ARATEXT->text().size())));
    } else if (!metin.isEmpty() && metin.at(0).isPrint()) {
        ARATEXT->setText(ARATEXT->text() + metin);
    } else {
        return QWidget::eventFilter(nesne, olay);
    }
    FILTRELE();
    return true;
}

}  // namespace onm
