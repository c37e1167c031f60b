#include "login/Ayarlar.h"

#include "platform/settings/Kayitlar.h"

namespace onm {

QString kurSunucusu() {
    return programAyari(QStringLiteral("KurAdresi"), QStringLiteral("http://www.tcmb.gov.tr"));
}

// No update service is known until one is configured: the update check and template
// downloads then do nothing.
QString guncellemeSunucusu() {
    return programAyari(QStringLiteral("GuncellemeAdresi"), QString());
}

QString guncelleyiciAdi() {
    return programAyari(QStringLiteral("GuncellemeProgrami"), QStringLiteral("OnlineUpdate"));
}

}  // namespace onm
