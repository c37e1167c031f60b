#include "platform/print/KitapGonderici.h"

#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "platform/settings/Kayitlar.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
namespace {

constexpr int ProgramSuresi = 180000;  // ms; a first LibreOffice start on a slow machine

QString ciktiKlasoru() {
    const QString kok = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return QDir(kok).filePath(QStringLiteral("onmuhasebe-cikti"));
}

// Only letters, digits, '_' and '-' reach the file name, whatever the caller passed.
QString dosyaAdi(const QString& ad) {
    QString kok = QFileInfo(ad.trimmed()).completeBaseName();
    kok.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}_-]")), QStringLiteral("_"));
    if (kok.isEmpty()) {
        kok = QStringLiteral("cikti");
    }
    return kok.left(60) + QLatin1Char('-') +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral(".xlsx");
}

// Runs a program to its end without stopping the window: while it runs the window keeps
// drawing under the busy cursor, and what the user types or clicks waits until it is done.
bool programCalistir(const QString& program, const QStringList& argumanlar, QString& hata) {
    QProcess islem;
    islem.setProcessChannelMode(QProcess::MergedChannels);
    islem.start(program, argumanlar);
    if (!islem.waitForStarted()) {
        hata = QStringLiteral("Program başlatılamadı: %1").arg(program);
        return false;
    }
    if (islem.state() != QProcess::NotRunning) {
        QEventLoop dongu;
        QObject::connect(&islem, &QProcess::finished, &dongu, &QEventLoop::quit);
        QTimer::singleShot(ProgramSuresi, &dongu, &QEventLoop::quit);
        const bool imlec = qGuiApp != nullptr;
        if (imlec) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        }
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
        if (imlec) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    if (islem.state() != QProcess::NotRunning) {
        islem.kill();
        islem.waitForFinished();
        hata = QStringLiteral("Program zamanında bitmedi: %1").arg(program);
        return false;
    }
    if (islem.exitStatus() != QProcess::NormalExit || islem.exitCode() != 0) {
        hata = QStringLiteral("%1 başarısız oldu: %2")
                   .arg(program, QString::fromLocal8Bit(islem.readAll()).trimmed());
        return false;
    }
    return true;
}

// The office program's profile, set to the Turkish locale: numbers print as 3.540,00 and
// dates as 15.12.2026 whatever the machine's own settings. It also counts every version of the
// office program as met before: a profile used only for conversions never records one, and
// the office program then tested its drawing at every start, ten seconds of work per print.
QString ofisProfili(const QString& klasor) {
    const QString profil = QDir(klasor).filePath(QStringLiteral("ofis-profili"));
    const QString ayarlar = QDir(profil).filePath(QStringLiteral("user/registrymodifications.xcu"));
    QFile dosya(ayarlar);
    const QByteArray eski = dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
    const bool hazir =
        eski.contains("<value>tr-TR</value>") && eski.contains("\"ooSetupLastVersion\"");
    dosya.close();
    if (!hazir && QDir().mkpath(QFileInfo(ayarlar).absolutePath()) &&
        dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        dosya.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
            "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" "
            "oor:op=\"fuse\"><value>tr-TR</value></prop></item>\n"
            "<item oor:path=\"/org.openoffice.Setup/Product\"><prop "
            "oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\"><value>9999.9</value></prop></item>\n"
            "</oor:items>\n");
    }
    return QUrl::fromLocalFile(profil).toString();
}

// The office program the settings name, else LibreOffice; empty when neither is installed.
QString ofisProgrami() {
    const QString ad = programAyari(QStringLiteral("OfisProgrami"), QStringLiteral("soffice"));
    if (QFileInfo(ad).isAbsolute()) {
        return QFileInfo(ad).isExecutable() ? ad : QString();
    }
    return QStandardPaths::findExecutable(ad);
}

bool yaziciyaGonder(const QString& kitapYolu, const QString& yazici, QString& hata) {
    const QFileInfo kitap(kitapYolu);
    const QString klasor = kitap.absolutePath();
    const std::optional<QStringList> pdf =
        ofisleDonustur({kitapYolu}, QStringLiteral("pdf"), klasor, &hata);
    if (!pdf) {
        return false;
    }
    QStringList argumanlar;
    const QString ad = yazici.trimmed();
    if (!ad.isEmpty() && ad != QStringLiteral("Varsayılan")) {
        argumanlar << QStringLiteral("-d") << ad;
    }
    argumanlar << QStringLiteral("--") << pdf->constFirst();
    if (programCalistir(programAyari(QStringLiteral("YazdirmaProgrami"), QStringLiteral("lp")),
                        argumanlar, hata)) {
        return true;
    }
    // The print program's own words would be English and technical.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        hata = TanimliYaziciYok;
    }
    return false;
}

// "Excele Gönder": the desktop's program for the workbook, else the office program of the
// settings.
bool kitabiAc(const QString& yol, QString& hata) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(yol))) {
        return true;
    }
    const QString program = ofisProgrami();
    if (!program.isEmpty() && QProcess::startDetached(program, {QStringLiteral("--calc"), yol})) {
        return true;
    }
    hata = QStringLiteral("Çalışma kitabını açacak program bulunamadı: %1").arg(yol);
    return false;
}

}  // namespace

std::optional<QStringList> ofisleDonustur(const QStringList& kitaplar, const QString& bicim,
                                          const QString& klasor, QString* hata) {
    QString neden;
    const QString program = ofisProgrami();
    // "csv:<filter>:<options>" names the file "….csv".
    const QString uzanti = bicim.section(QLatin1Char(':'), 0, 0);
    QStringList ciktilar;
    for (const QString& kitap : kitaplar) {
        ciktilar << QDir(klasor).filePath(QFileInfo(kitap).completeBaseName() + QLatin1Char('.') +
                                          uzanti);
    }
    if (program.isEmpty()) {
        neden = QStringLiteral("Ofis programı bulunamadı: %1")
                    .arg(programAyari(QStringLiteral("OfisProgrami"), QStringLiteral("soffice")));
    } else if (programCalistir(
                   program,
                   QStringList{QStringLiteral("-env:UserInstallation=") + ofisProfili(klasor),
                               QStringLiteral("--headless"), QStringLiteral("--convert-to"), bicim,
                               QStringLiteral("--outdir"), klasor} +
                       kitaplar,
                   neden)) {
        const auto eksik = std::find_if(ciktilar.cbegin(), ciktilar.cend(),
                                        [](const QString& c) { return !QFileInfo(c).isFile(); });
        if (eksik == ciktilar.cend()) {
            return ciktilar;
        }
        neden = QStringLiteral("%1 oluşturulamadı: %2").arg(uzanti.toUpper(), *eksik);
    }
    if (hata != nullptr) {
        *hata = neden;
    }
    return std::nullopt;
}

bool kitabiGonder(const CalismaKitabi& kitap, const QString& ad, CiktiHedefi hedef,
                  const QString& yazici, QString* hata) {
    QString neden;
    const QString klasor = ciktiKlasoru();
    const QString yol = QDir(klasor).filePath(dosyaAdi(ad));
    bool tamam = QDir().mkpath(klasor) && kitap.kaydet(yol, &neden);
    if (tamam) {
        if (hedef == CiktiHedefi::Yazici) {
            tamam = yaziciyaGonder(yol, yazici, neden);
        } else {
            tamam = kitabiAc(yol, neden);
        }
    } else if (neden.isEmpty()) {
        neden = QStringLiteral("Çıktı klasörü oluşturulamadı: %1").arg(klasor);
    }
    if (!tamam && hata) {
        *hata = neden;
    }
    return tamam;
}

}  // namespace onm
