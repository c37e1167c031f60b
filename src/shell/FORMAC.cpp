/*
 * Decides whether a window may open under a rights key and with how much write access. FORMAC gets
 * the answer, refuses or loads the window, and stores the answer on it as a property.
 * yazmaYetkisiVar later reads that property back instead of repeating the rights check. rahatAc
 * skips the rights and stores nothing on the window.
 */
#include "shell/FORMAC.h"

#include <QAbstractButton>

#include "core/Bildirim.h"
#include "core/Yetki.h"
#include "platform/widgets/TusGonder.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

constexpr const char* YetkiOzelligi = "onmYetki";

void dugmeAyarla(QWidget* pencere, const char* ad, bool etkin) {
    // A window without a button of that name is passed over.
    if (auto* dugme = pencere->findChild<QAbstractButton*>(QString::fromLatin1(ad))) {
        dugme->setEnabled(etkin);
    }
}

}  // namespace

bool yalnizYonetici(const QString& pencereAdi) {
    return pencereAdi == QLatin1String("KULLANICILAR") || pencereAdi == QLatin1String("FORMEKLE") ||
           pencereAdi == QLatin1String("VERIAKTAR");
}

int pencereYetkisi(const QWidget* pencere) {
    // A property that was never set reads as 0, the same result as for a null window.
    return pencere == nullptr ? 0 : pencere->property(YetkiOzelligi).toInt();
}

bool yazmaYetkisiVar(const QWidget* pencere) {
    if (pencereYetkisi(pencere) == YetkiTam) {
        return true;
    }
    mesajGoster(YetkiYokMesaji);
    return false;
}

void yetkiIsaretle(QWidget* pencere, int cevap) {
    pencere->setProperty(YetkiOzelligi, cevap);
    // Every variant sets all three where the window has them: read-only must leave no way to
    // write, also in the windows whose opening would touch fewer.
    const bool yazabilir = cevap == YetkiTam;
    for (const char* ad : {"KAYDET", "Sil_", "YENI"}) {
        dugmeAyarla(pencere, ad, yazabilir);
    }
}

Acilis FORMAC(const QString& pencereAdi, const QString& anahtar, AcmaCesidi cesit) {
    Acilis acilis;
    acilis.cevap = YETKIKONTROL(anahtar);
    if (!ANAFORM::calisiyor()) {
        // The rights check ended the session: nothing opens behind the closed main window.
        return acilis;
    }
    // No answer counts as no rights here, while acilis.cevap stays empty so that the caller can
    // tell the two apart.
    const int cevap = acilis.cevap.value_or(YetkiYok);
    if (cevap == YetkiYok || (yalnizYonetici(pencereAdi) && !yoneticiMi())) {
        mesajGoster(YetkiYokMesaji);
        return acilis;
    }
    // With YetkiOkuma, YeniKart stops here with its own message, whereas YeniKayit goes on: the
    // window opens with its buttons disabled and no record is started.
    if (cevap == YetkiOkuma && cesit == AcmaCesidi::YeniKart) {
        mesajGoster(YeniStokKartiYetkisiYok);
        return acilis;
    }
    if (cevap != YetkiOkuma && cevap != YetkiTam) {
        return acilis;
    }
    QWidget* pencere = pencereYukle(pencereAdi);
    if (pencere == nullptr) {
        return acilis;
    }
    acilis.pencere = pencere;
    yetkiIsaretle(pencere, cevap);
    pencereYetkisiUygula(pencereAdi, pencere, cevap);
    pencereyiOneGetir(pencere);
    const bool yeni = cesit == AcmaCesidi::YeniKayit || cesit == AcmaCesidi::YeniKart;
    if (yeni && cevap == YetkiTam) {
        if (auto* dugme = pencere->findChild<QAbstractButton*>(QStringLiteral("YENI"))) {
            // The new record starts through the button itself, so YENI has to take the focus
            // before TUSGONDER() runs.
            dugme->setFocus(Qt::OtherFocusReason);
            TUSGONDER();
        }
    }
    return acilis;
}

QWidget* rahatAc(const QString& pencereAdi) {
    // No rights, but a disconnected user is still logged out here.
    if (!OTURUMKONTROL() || !ANAFORM::calisiyor()) {
        return nullptr;
    }
    QWidget* pencere = pencereYukle(pencereAdi);
    pencereyiOneGetir(pencere);
    return pencere;
}

}  // namespace onm
