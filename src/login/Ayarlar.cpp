#include "login/Ayarlar.h"

#include "platform/settings/Kayitlar.h"

namespace onm {
namespace {

QString ayar(const QString& ad, const QString& varsayilan) {
    const QString deger = REGOKU(KayitKoku::HKEY_CURRENT_USER, AyarAnahtari, ad).trimmed();
    return deger.isEmpty() ? varsayilan : deger;
}

}  // namespace

QString kurSunucusu() {
    return ayar(QStringLiteral("KurAdresi"), QStringLiteral("http://www.tcmb.gov.tr"));
}

// No update service is known until one is configured: the update check and template
// downloads then do nothing.
QString guncellemeSunucusu() {
    return ayar(QStringLiteral("GuncellemeAdresi"), QString());
}

QString guncelleyiciAdi() {
    return ayar(QStringLiteral("GuncellemeProgrami"), QStringLiteral("OnlineUpdate"));
}

}  // namespace onm
