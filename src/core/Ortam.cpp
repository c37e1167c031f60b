/*
 * Prepares the program folder and fills the shared session with its path, the system database
 * address and the storage mode. UygulamaYolu has to be set before sirketSablonuDosyasi is called,
 * because the template's path is built from it.
 */
#include "core/Ortam.h"

#include <QDir>

#include "core/Bakim.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {

void calismaKlasorunuHazirla(const QString& klasor) {
    Oturum& o = oturum();
    QDir dizin(klasor);
    o.UygulamaYolu = QDir::cleanPath(dizin.absolutePath());
    o.SistemBaglanti = VeritabaniAdresi::gomulu(dizin.filePath(SistemDosyasi));
    // mkpath also succeeds when the folder already exists, so a later start passes here unchanged.
    for (const QString& alt : {QStringLiteral("MUHASEBE"), QStringLiteral("images")}) {
        if (!dizin.mkpath(alt)) {
            throw VeriHatasi(76, QStringLiteral("Klasör oluşturulamadı: ") + dizin.filePath(alt));
        }
    }
    const QSqlDatabase db =
        Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem, AcmaKipi::Olustur);
    const QVariant crc = tekDeger(db, QStringLiteral("SELECT Crc FROM config"));
    // Any Crc that is not DepolamaSunucu, text that is no number included, falls back to embedded
    // storage.
    o.DepolamaModu = crc.toInt() == DepolamaSunucu ? DepolamaSunucu : DepolamaGomulu;

    // Opening applies the steps the file lacks; closing again leaves a whole file to copy.
    const VeritabaniAdresi sablon = VeritabaniAdresi::gomulu(sirketSablonuDosyasi());
    Baglanti::ac(sablon, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    Baglanti::kapat(sablon);
}

QString sirketSablonuDosyasi() {
    return QDir(oturum().UygulamaYolu).filePath(SirketSablonu + QStringLiteral(".db"));
}

}  // namespace onm
