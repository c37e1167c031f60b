#include <QApplication>
#include <QDir>
#include <QLocale>

#include "agenda/AjandaKancalari.h"
#include "app/Kurulum.h"
#include "core/Bildirim.h"
#include "login/GIRIS.h"
#include "platform/Bellek.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/MesajKutusu.h"

namespace {

class KutuBildirici final : public onm::Bildirici {
  public:
    void mesaj(const QString& metin) override { onm::mesajKutusu(metin); }
};

}  // namespace

int main(int argc, char* argv[]) {
    onm::bellekAyari();
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(onm::UygulamaBasligi);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    onm::qtCevirileriniYukle();
    KutuBildirici bildirici;
    onm::bildiriciAyarla(&bildirici);
    onm::uygulamayiKur();
    // The login's and the main window's agenda hooks.
    onm::ajandaKancalariniKur();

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
