/*
 * Opens a template only after its trimmed name passes gecerliSablonAdi; a refused name and a
 * failed open both end in sablonBulunamadi and a null pointer.
 */
#include "login/SablonAcici.h"

#include <QDir>

#include "core/Oturum.h"
#include "login/Guncelleme.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {

std::unique_ptr<CalismaKitabi> SABLONAC(const QString& dosyaAdi) {
    const QString ad = dosyaAdi.trimmed();
    if (gecerliSablonAdi(ad)) {
        const QDir sablon(QDir(oturum().UygulamaYolu).filePath(QStringLiteral("Sablon")));
        if (auto kitap = CalismaKitabi::ac(sablon.filePath(ad))) {
            return kitap;
        }
    }
    sablonBulunamadi(ad);
    return nullptr;
}

}  // namespace onm
