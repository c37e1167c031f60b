/*
 * Shows a modal message over the active window and returns once the user has closed it.
 */
#include "platform/widgets/MesajKutusu.h"

#include <QApplication>
#include <QMessageBox>

namespace onm {

void mesajKutusu(const QString& metin) {
    QMessageBox kutu(QMessageBox::NoIcon, UygulamaBasligi, metin, QMessageBox::Ok,
                     QApplication::activeWindow());
    kutu.exec();
}

}  // namespace onm
