/*
 * Finds and starts the helper programs that go with this one. A table row per program gives its
 * settings key, its default name and whether the search path counts. The lookup turns that into
 * the path of an executable file, and the start passes the path to the shell hook, showing a
 * message on failure.
 */
#include "shell/Programlar.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Bildirim.h"
#include "core/Oturum.h"
#include "platform/settings/Kayitlar.h"
#include "shell/KabukKancalari.h"

namespace onm {
namespace {

struct ProgramTanimi {
    const char* ayar;
    const char* varsayilan;
    bool yolda;  // looked for on the search path as well
    const char* ad;
};

const ProgramTanimi& tanim(YanProgram program) {
    // Indexed by the enum value, so the rows must stay in the order of YanProgram: Yedekleme is 1
    // and takes the second row.
    static const ProgramTanimi tanimlar[] = {
        {"GuncellemeProgrami", "OnlineUpdate", false, "Güncelleme programı"},
        {"YedeklemeProgrami", "KestuYedek", true, "Yedekleme programı"},
        {"ErisimProgrami", "Kestu_Erisim", false, "Uzaktan erişim programı"},
    };
    return tanimlar[static_cast<int>(program)];
}

QString ayarlanan(const ProgramTanimi& t) {
    return programAyari(QString::fromLatin1(t.ayar), QString::fromLatin1(t.varsayilan));
}

bool calistirilabilir(const QString& yol) {
    const QFileInfo bilgi(yol);
    return bilgi.isFile() && bilgi.isExecutable();
}

}  // namespace

QString yanProgramYolu(YanProgram program) {
    const ProgramTanimi& t = tanim(program);
    const QString ad = ayarlanan(t);
    // An absolute path in the setting comes back unchanged here; a relative name is taken from the
    // program folder.
    const QString klasorde = QDir(oturum().UygulamaYolu).absoluteFilePath(ad);
    if (calistirilabilir(klasorde)) {
        return klasorde;
    }
    // A name with a slash is a path and is not searched for. A search that finds nothing gives an
    // empty string too.
    if (t.yolda && !ad.contains(QLatin1Char('/'))) {
        return QStandardPaths::findExecutable(ad);
    }
    return {};
}

bool yanProgramBaslat(YanProgram program) {
    const ProgramTanimi& t = tanim(program);
    const QString yol = yanProgramYolu(program);
    if (yol.isEmpty()) {
        mesajGoster(QString::fromUtf8(t.ad) + QStringLiteral(" bulunamadı: ") + ayarlanan(t));
        return false;
    }
    if (!kabukKancalari().programBaslat(yol)) {
        mesajGoster(QString::fromUtf8(t.ad) + QStringLiteral(" başlatılamadı: ") + yol);
        return false;
    }
    return true;
}

}  // namespace onm
