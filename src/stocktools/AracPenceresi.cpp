/*
 * Gives the stock tool windows their common frame, wheel binding and close handling. Load must
 * follow construction: it binds the wheel, applies theme and size, and then leaves the content to
 * yukle, whose result it returns.
 */
#include "stocktools/AracPenceresi.h"

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

constexpr float Genislik = 14000;
constexpr float Yukseklik = 9000;

}  // namespace

AracPenceresi::AracPenceresi(const QString& anahtar, const QString& baslik) {
    setObjectName(anahtar);
    setWindowTitle(baslik);
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, Genislik);
    twipYaz(this, Kenar::Yukseklik, Yukseklik);
    Frames1 = cerceve(this, "Frames1", baslik, 0, 0, Genislik - 15, Yukseklik - 15);
    etkinlesinceCalistir(this, [this] { tekerlegeBagla(this); });
}

AracPenceresi::~AracPenceresi() {
    // Repeated from closeEvent, because a window deleted without being closed gets no close event
    // and would stay bound to the wheel.
    TEKERLEKBIRAK(this);
}

void AracPenceresi::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

bool AracPenceresi::Load() {
    // A failed binding ends Load before the theme, the size or any content is touched.
    if (!tekerlegeBagla(this)) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(objectName(), this);
    return yukle();
}

void AracPenceresi::kapatir(StyleButon* dugme) {
    connect(dugme, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

QSqlDatabase AracPenceresi::sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace onm
