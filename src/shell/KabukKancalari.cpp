/*
 * Holds one process-wide table of hooks, filled with defaults at the first call and returned by
 * reference, so replacing an entry changes it for later callers.
 */
#include "shell/KabukKancalari.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "core/Bildirim.h"

namespace onm {
namespace {

KabukKancalari varsayilanlar() {
    KabukKancalari k;
    // An empty body instead of an unset std::function, whose call would throw.
    k.girisiGoster = [] {};
    k.girisiKapat = [] {};
    k.sunucuAyarlari = [](int) {};
    k.ajandaTiki = [] {};
    k.excelKapat = [] {};
    k.belgeAc = [](const QString& yol) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    };
    k.programBaslat = [](const QString& program) { return QProcess::startDetached(program, {}); };
    k.guncelleyiciBaslat = [] { mesajGoster(DogrulanmisGuncelleyiciYok); };
    return k;
}

}  // namespace

KabukKancalari& kabukKancalari() {
    static KabukKancalari kancalar = varsayilanlar();
    return kancalar;
}

}  // namespace onm
