#include "platform/print/KitapGonderici.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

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

bool programCalistir(const QString& program, const QStringList& argumanlar, QString& hata) {
    QProcess islem;
    islem.setProcessChannelMode(QProcess::MergedChannels);
    islem.start(program, argumanlar);
    if (!islem.waitForStarted()) {
        hata = QStringLiteral("Program başlatılamadı: %1").arg(program);
        return false;
    }
    if (!islem.waitForFinished(ProgramSuresi)) {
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

bool yaziciyaGonder(const QString& kitapYolu, const QString& yazici, QString& hata) {
    const QFileInfo kitap(kitapYolu);
    const QString klasor = kitap.absolutePath();
    // A profile of its own, so a LibreOffice the user has open neither takes the job nor blocks it.
    const QString profil =
        QUrl::fromLocalFile(QDir(klasor).filePath(QStringLiteral("ofis-profili"))).toString();
    if (!programCalistir(programAyari(QStringLiteral("OfisProgrami"), QStringLiteral("soffice")),
                         {QStringLiteral("-env:UserInstallation=") + profil,
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                          QStringLiteral("pdf"), QStringLiteral("--outdir"), klasor, kitapYolu},
                         hata)) {
        return false;
    }
    const QString pdf = QDir(klasor).filePath(kitap.completeBaseName() + QStringLiteral(".pdf"));
    if (!QFileInfo(pdf).isFile()) {
        hata = QStringLiteral("PDF oluşturulamadı: %1").arg(kitapYolu);
        return false;
    }
    QStringList argumanlar;
    const QString ad = yazici.trimmed();
    if (!ad.isEmpty() && ad != QStringLiteral("Varsayılan")) {
        argumanlar << QStringLiteral("-d") << ad;
    }
    argumanlar << QStringLiteral("--") << pdf;
    return programCalistir(programAyari(QStringLiteral("YazdirmaProgrami"), QStringLiteral("lp")),
                           argumanlar, hata);
}

}  // namespace

bool kitabiGonder(const CalismaKitabi& kitap, const QString& ad, CiktiHedefi hedef,
                  const QString& yazici, QString* hata) {
    QString neden;
    const QString klasor = ciktiKlasoru();
    const QString yol = QDir(klasor).filePath(dosyaAdi(ad));
    bool tamam = QDir().mkpath(klasor) && kitap.kaydet(yol, &neden);
    if (tamam) {
        if (hedef == CiktiHedefi::Yazici) {
            tamam = yaziciyaGonder(yol, yazici, neden);
        } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(yol))) {
            neden = QStringLiteral("Çalışma kitabını açacak program bulunamadı: %1").arg(yol);
            tamam = false;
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
