/*
 * Lets the user pick an account from a grid and writes it into another open window. Keys pressed
 * in the grid pass through eventFilter, which builds the search text in ARATEXT and refills the
 * grid through ara and listele. A click or Enter goes to sec, which asks hedef for the receiving
 * window, fills that window's boxes and closes the picker. hedef relies on cagiran_, set by
 * cagiranAyarla, and on sonEtkin_, which the constructor keeps current from the MDI area's
 * activations. Load fills the grid for the first time and can refuse.
 */
#include "accounts/CKARTLIST.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

#include "accounts/CariKartIslemleri.h"
#include "accounts/CariListeSayfalari.h"
#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString KartPenceresi = QStringLiteral("CARIKART");

// The windows that take a choice, in the order the picker tries them.
const QStringList& hedefler() {
    static const QStringList adlar{KartPenceresi, QStringLiteral("FATURA"),
                                   QStringLiteral("IRSALIYE"), QStringLiteral("SIPARIS"),
                                   QStringLiteral("HIZLISATIS")};
    return adlar;
}

bool gorunur(const QWidget* pencere) {
    return pencere != nullptr && pencereKutusu(const_cast<QWidget*>(pencere))->isVisible();
}

// Besides being visible, the window must bear a name from hedefler and be the very one acikPencere
// gives for that name. A window with another name is passed over even if cagiranAyarla named it.
bool hedefMi(const QWidget* pencere) {
    return gorunur(pencere) && hedefler().contains(pencere->objectName()) &&
           acikPencere(pencere->objectName()) == pencere;
}

// Column 0 items carry the account key under this role; sec uses it only when it is a list of
// three texts.
constexpr int AnahtarRolu = Qt::UserRole;

}  // namespace

CKARTLIST::CKARTLIST() {
    setObjectName(QStringLiteral("CKARTLIST"));
    setWindowTitle(QStringLiteral("Cari Kart Listesi"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 4350);
    twipYaz(this, Kenar::Yukseklik, 4455);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Cari Kart Listesi"), 0, 0, 4335, 4455);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 4335, 4455);
    Image1->lower();
    surukleBagla(Image1, this);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 3840, 90, 375, 255);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 120, 600, 4095, 3375);
    GRID1->setColumnCount(2);
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    GRID1->installEventFilter(this);
    ARATEXT = kutu(Frames1, "ARATEXT", 120, 3960, 4095, 0, 315);
    // The box only displays the search text: disabled and without focus, it leaves the keys to
    // GRID1, where eventFilter collects them.
    ARATEXT->setEnabled(false);
    ARATEXT->setFocusPolicy(Qt::NoFocus);
    tekerlekIzgarasiBagla(GRID1);

    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(GRID1, &QTableWidget::cellClicked, this, [this] { sec(false); });
    if (QMdiArea* alan = cocukPencereAlani()) {
        // The window the user came from is the one that opened the picker.
        if (QMdiSubWindow* etkin = alan->activeSubWindow()) {
            sonEtkin_ = etkin->widget();
        }
        connect(alan, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* kutu) {
            // The picker's own activation is skipped, otherwise sonEtkin_ would point at the
            // picker and the window used before it would be lost.
            if (kutu != nullptr && kutu->widget() != this) {
                sonEtkin_ = kutu->widget();
            }
        });
    }
    etkinlesinceCalistir(this, [this] { Activate(); });
}

// Answers false before the grid is filled when DONEMKONTROL refuses.
bool CKARTLIST::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    Frames1->setStil(oturum().TemaNo.toInt());
    ARATEXT->clear();
    listele(QString());
    FORMBOYUTLA(QStringLiteral("CKARTLIST"), this);
    return true;
}

void CKARTLIST::Activate() {
    GRID1->setFocus(Qt::OtherFocusReason);
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
}

void CKARTLIST::cagiranAyarla(QWidget* pencere) {
    cagiran_ = pencere;
}

void CKARTLIST::listele(const QString& arama) {
    try {
        // A page at a time: a keystroke reads what the grid shows.
        CariListeSayfalari::izgaraIcin(GRID1).doldur(arama);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // Reached after a failed read too, so the grid has its titles and widths even then.
    GRID1->setHorizontalHeaderLabels({QStringLiteral("Cari Kod"), QStringLiteral("Ünvan")});
    GRID1->setColumnWidth(0, twipPiksel(1000));
    GRID1->setColumnWidth(1, twipPiksel(2500));
}

void CKARTLIST::ara() {
    listele(ARATEXT->text());
}

QWidget* CKARTLIST::hedef() const {
    // The named caller goes before the last active window. Both are QPointers, so a window
    // destroyed meanwhile reads as null and hedefMi rejects it.
    for (const QPointer<QWidget>& aday : {cagiran_, sonEtkin_}) {
        if (hedefMi(aday)) {
            return aday;
        }
    }
    for (const QString& ad : hedefler()) {
        QWidget* pencere = acikPencere(ad);
        if (gorunur(pencere)) {
            return pencere;
        }
    }
    return nullptr;
}

// True means the choice was dealt with, even if only by a message; false means just that no window
// could take it, and the picker stays open.
bool CKARTLIST::sec(bool enterIle) {
    QWidget* pencere = hedef();
    if (pencere == nullptr) {
        return false;
    }
    const int satir = GRID1->currentRow();
    const QTableWidgetItem* kod = satir < 0 ? nullptr : GRID1->item(satir, 0);
    const QTableWidgetItem* unvan = satir < 0 ? nullptr : GRID1->item(satir, 1);
    const bool kart = pencere->objectName() == KartPenceresi;
    // The retail card is refused to the card window on a click but let through on Enter. A missing
    // row gets the same message.
    if (kod == nullptr || (kart && !enterIle && kod->text() == PerakendeKartKodu)) {
        mesajGoster(KayitBulunamadi);
        return true;
    }
    pencereyiOneGetir(pencere);
    if (kart) {
        denetimMetniYaz(pencere, "MID2TEXT", kod->text());
        // Focus moves first so that the key sent by TUSGONDER reaches MID2TEXT.
        denetimOdakla(pencere, "MID2TEXT");
        TUSGONDER();
    } else {
        const QStringList anahtar = kod->data(AnahtarRolu).toStringList();
        denetimMetniYaz(pencere, "CmbHspAd", unvan != nullptr ? unvan->text() : QString());
        // Without a complete key only the title is written, and the three key boxes keep what they
        // held.
        if (anahtar.size() == 3) {
            denetimMetniYaz(pencere, "TxtAhs", anahtar[0]);
            denetimMetniYaz(pencere, "TxtGrp", anahtar[1]);
            denetimMetniYaz(pencere, "TxtHsp", anahtar[2]);
        }
        denetimOdakla(pencere, "CmbHspAd");
    }
    // Closing comes last because kod and unvan belong to GRID1, which goes with the picker.
    pencereyiKapat(this);
    return true;
}

void CKARTLIST::MouseWheel(int, int Rotation, int, int) {
    const int baslik = GRID1->horizontalHeader()->height();
    // At least 10 rows a notch: a 500 pixel grid with a 25 pixel header moves 20, a 200 pixel one
    // gives 8 and so moves 10.
    const int adim = std::max(10, baslik > 0 ? GRID1->height() / baslik : 0);
    const int satir = Rotation <= 0 ? std::min(TopRow(GRID1) + adim, Rows(GRID1) - 1)
                                    : std::max(TopRow(GRID1) - adim, 1);
    setTopRow(GRID1, satir);
}

bool CKARTLIST::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != GRID1 || olay->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(nesne, olay);
    }
    const QString metin = static_cast<QKeyEvent*>(olay)->text();
    if (metin.isEmpty()) {
        return false;  // the arrows move through the list
    }
    const char16_t kod = metin.at(0).unicode();
    // If sec finds no window, Enter falls through: the search text stays as it is and the list is
    // just read again.
    if (kod == u'\r' && sec(true)) {
        return true;
    }
    QString aranan = ARATEXT->text();
    if (kod == u'\b') {
        aranan.chop(1);
    } else if (kod >= 32) {
        aranan += metin;
    }
    ARATEXT->setText(aranan);
    ara();
    return true;
}

}  // namespace onm
