#include "instalments/TaksitKancalari.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include "core/Oturum.h"
#include "platform/widgets/MesajKutusu.h"

namespace onm {

TaksitKancalari& taksitKancalari() {
    static TaksitKancalari k{
        [](const QString& metin) {
            QMessageBox kutu(QMessageBox::Question, UygulamaBasligi, metin,
                             QMessageBox::Yes | QMessageBox::No);
            return kutu.exec() == QMessageBox::Yes;
        },
        [](int) {
            // The help pages have no context numbers: the start page stands for every topic.
            QDesktopServices::openUrl(QUrl::fromLocalFile(
                QDir(oturum().UygulamaYolu).filePath(QStringLiteral("help/index.html"))));
        }};
    return k;
}

}  // namespace onm
