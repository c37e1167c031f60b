#include <QApplication>
#include <QDir>
#include <QLocale>

#include "admin/SIRKETAC.h"
#include "admin/YonetimKancalari.h"
#include "core/Bildirim.h"
#include "core/Oturum.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "login/GirisKancalari.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/MesajKutusu.h"
#include "shell/ANAFORM.h"

namespace {

class KutuBildirici final : public onm::Bildirici {
  public:
    void mesaj(const QString& metin) override { onm::mesajKutusu(metin); }
};

// The company windows and the login live in libraries that do not know each other: hand
// each the other's windows here.
void pencereleriBagla() {
    onm::girisKancalari().SIRKETAC = [] { onm::SIRKETAC::ac(); };
    onm::YonetimKancalari& yonetim = onm::yonetimKancalari();
    yonetim.girisiGoster = [] { onm::GIRIS::goster(onm::oturum().UygulamaYolu); };
    yonetim.anaPencereEtkin = [](bool etkin) {
        if (onm::ANAFORM* ana = onm::ANAFORM::yuklu()) {
            ana->setEnabled(etkin);
        }
    };
    yonetim.sunucu = [] {
        const onm::SunucuAyarlari ayarlar = onm::sunucuAyarlariniOku();
        return onm::sunucuAdresi(ayarlar.ad.value_or(QString()),
                                 ayarlar.kullanici.value_or(QString()), QString());
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(onm::UygulamaBasligi);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    KutuBildirici bildirici;
    onm::bildiriciAyarla(&bildirici);
    pencereleriBagla();

    try {
        // The program folder is the folder the program was started in.
        onm::GIRIS::goster(QDir::currentPath());
    } catch (const onm::VeriHatasi& hata) {
        // Without the system database nothing else can work: say why and end.
        onm::mesajKutusu(QStringLiteral("Sistem veri tabanı açılamadı: ") + hata.ayrinti());
        return 1;
    }
    return QApplication::exec();
}
