/*
 * Builds the address of a database, either an SQLite file or a database on a server, and derives
 * from it the text that identifies its connection. Fields the chosen mode does not use keep their
 * defaults.
 */
#include "platform/db/VeritabaniAdresi.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace onm {

VeritabaniAdresi VeritabaniAdresi::gomulu(const QString& dosya) {
    VeritabaniAdresi a;
    a.mod = DepolamaGomulu;
    a.dosya = dosya;
    return a;
}

VeritabaniAdresi VeritabaniAdresi::sunucuda(const QString& ad, const QString& sunucu, int port,
                                            const QString& kullanici) {
    VeritabaniAdresi a;
    a.mod = DepolamaSunucu;
    a.ad = ad;
    a.sunucu = sunucu;
    a.port = port;
    a.kullanici = kullanici;
    return a;
}

// Unknown words are skipped, a repeated one overrides the earlier, and a missing port stays 5432.
// Values cannot hold blanks, since the text is split there first.
VeritabaniAdresi VeritabaniAdresi::anahtarlardan(const QString& metin) {
    VeritabaniAdresi a;
    a.mod = DepolamaSunucu;
    for (const QString& parca : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype esit = parca.indexOf(QLatin1Char('='));
        // Skips a part without "=" (-1) and one with nothing before it (0).
        if (esit <= 0) {
            continue;
        }
        const QString ad = parca.left(esit).trimmed();
        const QString deger = parca.mid(esit + 1).trimmed();
        if (ad == QLatin1String("host")) {
            a.sunucu = deger;
        } else if (ad == QLatin1String("port")) {
            a.port = deger.toInt();
        } else if (ad == QLatin1String("user")) {
            a.kullanici = deger;
        } else if (ad == QLatin1String("dbname")) {
            a.ad = deger;
        }
    }
    return a;
}

VeritabaniAdresi VeritabaniAdresi::baskaVeritabani(const QString& yeniAd) const {
    // Copying the whole address takes the typed password along to the new name.
    VeritabaniAdresi a = *this;
    a.ad = yeniAd;
    return a;
}

QString VeritabaniAdresi::anahtar() const {
    if (mod == DepolamaSunucu) {
        // Host h, port 5432, user postgres and name A1 give "pg:h:5432:postgres:A1". Addresses
        // that differ only in password share a key.
        return QStringLiteral("pg:%1:%2:%3:%4").arg(sunucu).arg(port).arg(kullanici, ad);
    }
    // Made absolute so that a relative and a full spelling of one file give the same key.
    return QStringLiteral("sqlite:") + QFileInfo(dosya).absoluteFilePath();
}

bool gecerliVeritabaniAdi(const QString& ad) {
    // One to twenty characters, the first not a hyphen. Dots, slashes, blanks and quotes fail, so
    // a name cannot lead to another folder.
    static const QRegularExpression desen(QStringLiteral("\\A[A-Za-z0-9_][A-Za-z0-9_-]{0,19}\\z"));
    return desen.match(ad).hasMatch();
}

}  // namespace onm
