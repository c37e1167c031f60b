/*
 * Keeps one shared set of hooks, filled with working defaults; callers get it by reference, so a
 * replaced member serves every later call.
 */
#include "documents/EvrakKancalari.h"

#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

#include "core/Oturum.h"
#include "platform/widgets/MesajKutusu.h"
#include "shell/ANAFORM.h"
#include "shell/USTFRAME.h"

namespace onm {

EvrakKancalari& evrakKancalari() {
    // Built on the first call; the initialisers follow the struct's field order.
    static EvrakKancalari k{
        [](const QString& metin) {
            return QMessageBox::question(nullptr, UygulamaBasligi, metin,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        [](int) {
            // The context number is ignored: every context opens the same page.
            QDesktopServices::openUrl(QUrl::fromLocalFile(
                QDir(oturum().UygulamaYolu).filePath(QStringLiteral("help/index.html"))));
        },
        []() -> std::pair<QString, QString> {
            if (const ANAFORM* ana = ANAFORM::yuklu()) {
                // Box text is passed on unparsed, USD first.
                return {ana->UstFrame->TxtDvz1Kur->text(), ana->UstFrame->TxtDvz2Kur->text()};
            }
            return {QStringLiteral("0"), QStringLiteral("0")};
        }};
    return k;
}

}  // namespace onm
