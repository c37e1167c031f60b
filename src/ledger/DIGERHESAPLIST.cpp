/*
 * Shows the accounts in a grid and passes the chosen one to the open account card. The event
 * filter collects keys pressed in the grid into TxtAra, and each change reads the list again
 * through FILTRELE. Grid row r always stands for hesaplar_[r], and the choice is read from that
 * vector, not from the cells. The handover writes the ID into the card, focuses it there and then
 * sends a key.
 */
#include "ledger/DIGERHESAPLIST.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

DIGERHESAPLIST::DIGERHESAPLIST() {
    setObjectName(QStringLiteral("DIGERHESAPLIST"));
    setWindowTitle(QStringLiteral("Diğer Hesaplar"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 7215);
    twipYaz(this, Kenar::Yukseklik, 4215);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Hesap Listesi"), 0, 0, 7215, 4215);
    surukleResmi(Frames1, this, "Image1", 0, 0, 7215, 4215);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 6760, 90, 375, 255);
    GRID1 = denetim<Izgara>(Frames1, "GRID1", 120, 480, 6975, 3135);
    TxtAra = kutu(Frames1, "TxtAra", 120, 3720, 6975);
    // The box just displays the search text; typing reaches it through the grid's event filter, so
    // it must not take the focus itself.
    TxtAra->setEnabled(false);
    GRID1->installEventFilter(this);
    connect(GRID1, &QTableWidget::cellClicked, this, [this] {
        // The window stays open when nothing was handed over, for instance when the account card
        // is not open.
        if (kartaVer()) {
            pencereyiKapat(this);
        }
    });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool DIGERHESAPLIST::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FILTRELE();
    TEKERLEKBAGLA(this);
    return true;
}

// On a read error it returns before the grid is touched, so the old rows and the old vector still
// match. An empty search text lists all accounts.
void DIGERHESAPLIST::FILTRELE() {
    try {
        hesaplar_ = digerHesapAra(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket),
                                  TxtAra->text());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    GRID1->temizle(static_cast<int>(hesaplar_.size()), 5);
    for (int r = 0; r < static_cast<int>(hesaplar_.size()); ++r) {
        const DigerHesapSatiri& h = hesaplar_[static_cast<std::size_t>(r)];
        // The order of these cells has to match the headings in GRD1DZN; the ID comes first, in a
        // column given width 0.
        const QStringList hucreler{h.id, QString::number(h.ana), h.grup, h.kod, h.ad};
        for (int c = 0; c < hucreler.size(); ++c) {
            GRID1->yaz(r, c, hucreler[c]);
        }
    }
    GRD1DZN();
}

void DIGERHESAPLIST::GRD1DZN() {
    GRID1->duzenle({{"ID", 0, Orta, Orta},
                    {"Ana Hs.", 1000, Orta, Orta},
                    {"Grp.Kd.", 1000, Orta, Orta},
                    {"Hsp.Kod.", 1000, Orta, Orta},
                    {"Hesap Adı", 2000, Sol, Sol}});
}

// The range check covers an empty list and a grid without a current row, where the index is -1.
bool DIGERHESAPLIST::kartaVer() {
    const int r = GRID1->currentRow();
    if (r < 0 || r >= static_cast<int>(hesaplar_.size())) {
        return false;
    }
    QWidget* kart = acikPencere(QStringLiteral("DIGERHESAPLARKAYIT"));
    if (kart == nullptr) {
        return false;
    }
    // The order matters: the card loads on Enter in TxtId, so the ID has to be written and the box
    // focused before the key is sent.
    denetimMetniYaz(kart, "TxtId", hesaplar_[static_cast<std::size_t>(r)].id.trimmed());
    denetimOdakla(kart, "TxtId");
    TUSGONDER();
    return true;
}

bool DIGERHESAPLIST::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != GRID1 || olay->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(nesne, olay);
    }
    const auto* tus = static_cast<QKeyEvent*>(olay);
    const QString metin = tus->text();
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        // Enter that could hand nothing over reads the list again instead.
        if (!kartaVer()) {
            FILTRELE();
        }
        return true;
    }
    if (tus->key() == Qt::Key_Backspace) {
        // qMin makes the cut 0 characters for an empty text and 1 otherwise, so "ab" becomes "a"
        // and "" stays "".
        TxtAra->setText(TxtAra->text().chopped(qMin<qsizetype>(1, TxtAra->text().size())));
        FILTRELE();
        return true;
    }
    // Keys without printable text, such as the arrows, fall through to the grid, which keeps its
    // own navigation.
    if (!metin.isEmpty() && metin.at(0).isPrint()) {
        TxtAra->setText(TxtAra->text() + metin);
        FILTRELE();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
