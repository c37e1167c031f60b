/*
 * Keeps one password line per server, port and user in the PostgreSQL password file.
 * pgSifresiniYaz reads the file that pgSifreDosyasi names, drops the lines it replaces, appends
 * the new one and swaps the whole file in.
 */
#include "login/PgSifreDosyasi.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

constexpr int YolErisimHatasi = 75;

// Fields of the file are separated by ":"; a ":" or "\" inside a field takes a "\".
QString alan(const QString& metin) {
    // A server "::1" becomes "\:\:1", so its colons are not taken for field separators.
    QString sonuc;
    for (const QChar c : metin) {
        if (c == QLatin1Char(':') || c == QLatin1Char('\\')) {
            sonuc += QLatin1Char('\\');
        }
        sonuc += c;
    }
    return sonuc;
}

}  // namespace

QString pgSifreDosyasi() {
    const QString ortam = qEnvironmentVariable("PGPASSFILE");
    return ortam.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : ortam;
}

void pgSifresiniYaz(const QString& sunucu, int port, const QString& kullanici,
                    const QString& sifre) {
    const QString yol = pgSifreDosyasi();
    // The database field is "*", so one line serves every database of the server. Both names are
    // escaped before comparing, as they are in the file; a line that names a single database has
    // another prefix and is kept.
    const QString onEk = alan(sunucu) + QLatin1Char(':') + QString::number(port) +
                         QStringLiteral(":*:") + alan(kullanici) + QLatin1Char(':');
    QStringList satirlar;
    QFile eski(yol);
    if (eski.open(QIODevice::ReadOnly)) {
        const QStringList okunan = QString::fromUtf8(eski.readAll()).split(QLatin1Char('\n'));
        for (const QString& satir : okunan) {
            if (!satir.isEmpty() && !satir.startsWith(onEk)) {
                satirlar << satir;
            }
        }
    }
    satirlar << onEk + alan(sifre);

    // QSaveFile writes a temporary file and renames it on commit, so a failed write leaves the old
    // passwords in place.
    QSaveFile dosya(yol);
    const auto yalnizSahibi = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The permissions are narrowed before the secret is written.
    if (!dosya.open(QIODevice::WriteOnly) || !dosya.setPermissions(yalnizSahibi) ||
        dosya.write((satirlar.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 ||
        !dosya.commit()) {
        throw VeriHatasi(YolErisimHatasi, QStringLiteral("Parola dosyası yazılamadı: ") + yol);
    }
    QFile::setPermissions(yol, yalnizSahibi);
}

}  // namespace onm
