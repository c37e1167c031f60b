/*
 * Diverts output that would leave the program: file URLs opened through the desktop go to a slot
 * that records their paths, and printing goes to a shell script that records its arguments.
 */
#include "ortak/CiktiYakalama.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

#include "platform/settings/Kayitlar.h"

namespace onm::test {

AcilanDosyalar::AcilanDosyalar() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac");
}

AcilanDosyalar::~AcilanDosyalar() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void AcilanDosyalar::ac(const QUrl& adres) {
    dosyalar << adres.toLocalFile();
}

void sahteYazdirmaProgrami(const QString& klasor, const QString& kayit) {
    const QString lp = QDir(klasor).filePath(QStringLiteral("lp.sh"));
    QFile betik(lp);
    if (betik.open(QIODevice::WriteOnly)) {
        // The quoted "$@" keeps an argument with spaces on one line, and > starts the record anew
        // at each run.
        betik.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(kayit).toUtf8());
        betik.close();
        betik.setPermissions(betik.permissions() | QFile::ExeOwner);
    }
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, QStringLiteral("YazdirmaProgrami"),
           lp);
}

}  // namespace onm::test
