#pragma once

#include <QString>
#include <QTemporaryDir>

#include "platform/db/Baglanti.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm::olcum {

// The folder of the SQLite files of one benchmark program, removed when it ends.
inline QTemporaryDir& klasor() {
    static QTemporaryDir d;
    return d;
}

// A fresh company database named `ad`: a SQLite file in the program's folder, or on the server
// that ONMUHASEBE_PG names, made anew each time.
inline VeritabaniAdresi yeniVeritabani(int mod, const QString& ad) {
    if (mod == DepolamaSunucu) {
        const VeritabaniAdresi sunucu =
            VeritabaniAdresi::anahtarlardan(qEnvironmentVariable("ONMUHASEBE_PG"));
        Baglanti::sunucuKomutu(sunucu,
                               QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(ad));
        Baglanti::sunucuKomutu(sunucu, QStringLiteral("CREATE DATABASE %1").arg(ad));
        return sunucu.baskaVeritabani(ad);
    }
    return VeritabaniAdresi::gomulu(klasor().filePath(ad + QStringLiteral(".db")));
}

}  // namespace onm::olcum
