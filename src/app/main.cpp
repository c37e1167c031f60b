#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Ortam.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/MesajKutusu.h"

namespace {

class KutuBildirici final : public onm::Bildirici {
  public:
    void mesaj(const QString& metin) override { onm::mesajKutusu(metin); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(onm::UygulamaBasligi);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    KutuBildirici bildirici;
    onm::bildiriciAyarla(&bildirici);

    try {
        onm::calismaKlasorunuHazirla(QDir::currentPath());
    } catch (const onm::VeriHatasi& hata) {
        // Without the system database nothing else can work: say why and end.
        onm::mesajKutusu(QStringLiteral("Sistem veri tabanı açılamadı: ") + hata.ayrinti());
        return 1;
    }

    QMainWindow ana;
    ana.setWindowTitle(onm::UygulamaBasligi);
    ana.setCentralWidget(new QLabel(QStringLiteral("Çalışma klasörü: ") + QDir::currentPath()));
    ana.resize(800, 600);
    ana.show();
    return QApplication::exec();
}
