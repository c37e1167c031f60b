/*
 * Supplies the dialogs of the statement windows through one shared set of hooks, built with real
 * dialog boxes on the first call and handed out by reference, so a hook replaced there stays
 * replaced for later callers.
 */
#include "statement/EkstreKancalari.h"

#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "core/Oturum.h"
#include "platform/widgets/MesajKutusu.h"

namespace onm {
namespace {

EkstreKancalari varsayilanlar() {
    EkstreKancalari k;
    k.girdiSor = [](const QString& baslik, const QString& soru) -> std::optional<QString> {
        bool tamam = false;
        const QString metin =
            QInputDialog::getText(nullptr, baslik, soru, QLineEdit::Normal, QString(), &tamam);
        // Accepting an empty box gives an empty text; only cancelling gives none, so callers can
        // tell the two apart.
        return tamam ? std::optional<QString>(metin) : std::nullopt;
    };
    k.soruSor = [](const QString& metin) {
        QMessageBox kutu(QMessageBox::Question, UygulamaBasligi, metin,
                         QMessageBox::Yes | QMessageBox::No);
        // Anything but Yes, including closing the box, counts as No.
        return kutu.exec() == QMessageBox::Yes;
    };
    k.yardimGoster = [](int) {
        // The help pages have no context numbers: the start page stands for every topic.
        QDesktopServices::openUrl(QUrl::fromLocalFile(
            QDir(oturum().UygulamaYolu).filePath(QStringLiteral("help/index.html"))));
    };
    return k;
}

}  // namespace

EkstreKancalari& ekstreKancalari() {
    static EkstreKancalari k = varsayilanlar();
    return k;
}

}  // namespace onm
