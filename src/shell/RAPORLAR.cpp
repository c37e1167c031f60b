/*
 * Builds a window of buttons from the raporDugmeleri table and opens the window that a clicked
 * button names. The constructor makes the frame and the buttons, Load checks the period, colours
 * and places the window, and clicks arrive in dugmeBasildi, which either closes this window or
 * asks FORMAC for another.
 */
#include "shell/RAPORLAR.h"

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"
#include "shell/Simgeler.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {

RAPORLAR::RAPORLAR() {
    setObjectName(QStringLiteral("RAPORLAR"));
    setWindowTitle(QStringLiteral("Raporlar"));
    setAttribute(Qt::WA_DeleteOnClose);
    Frames1 = new Frames(QStringLiteral("Raporlar"), this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    Frames1->setFont(arialKalin(9.75));
    twipYerlestir(Frames1, 0, 0, 11415, 3855);
    for (const DugmeTanimi& d : raporDugmeleri()) {
        auto* dugme = new StyleButon(QString::fromUtf8(d.baslik), Frames1);
        dugme->setObjectName(QString::fromLatin1(d.ad));
        dugme->setFont(arialKalin(9.75));
        dugme->setIcon(dugmeSimgesi(d));
        twipYerlestir(dugme, d.sol, d.ust, 2535, 495);
        dugmeler.insert(dugme->objectName(), dugme);
        // The lambda holds a reference to the table entry, not a copy, so the table must outlive
        // this window.
        connect(dugme, &StyleButon::clicked, this, [this, &d] { dugmeBasildi(d); });
    }
}

bool RAPORLAR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(temaStili(oturum().TemaNo));
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
    // A non-zero result is shown to the user but still counts as loaded; only the raise is
    // skipped.
    if (const int hata = FORMBOYUTLA(objectName(), this); hata != 0) {
        HATAGOSTER(QStringLiteral(" %1").arg(hata));
        return true;
    }
    pencereKutusu(this)->raise();
    return true;
}

void RAPORLAR::dugmeBasildi(const DugmeTanimi& dugme) {
    // An entry without a window name is the close button.
    if (dugme.pencere == nullptr) {
        pencereyiKapat(this);
        return;
    }
    const Acilis acilis =
        FORMAC(QString::fromLatin1(dugme.pencere), QString::fromLatin1(dugme.anahtar), dugme.cesit);
    if (acilis && dugme.etkinlestir) {
        acilis.pencere->setEnabled(true);
    }
}

}  // namespace onm
