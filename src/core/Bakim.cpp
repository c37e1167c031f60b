#include "core/Bakim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <cstdio>

#include "core/Bildirim.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

bool calisti(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
}

bool butunMu(const QString& dosya) {
    GeciciBaglanti kontrol(VeritabaniAdresi::gomulu(dosya));
    QSqlQuery q(kontrol.db());
    return q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() &&
           q.value(0).toString() == QLatin1String("ok");
}

// A fresh, empty scratch file beside the database. Its name starts with a dot and holds
// more dots, so no company code can ever name it.
QString karalamaDosyasi(const QString& dosya) {
    const QFileInfo bilgi(dosya);
    QTemporaryFile karalama(bilgi.absoluteDir().filePath(QLatin1Char('.') + bilgi.fileName() +
                                                         QStringLiteral(".sikistir.XXXXXX")));
    karalama.setAutoRemove(false);
    if (!karalama.open()) {
        return {};
    }
    return karalama.fileName();
}

// Compacts `dosya` into the scratch file `gecici` and puts it in the original's place.
bool karalamayaSikistir(const QString& dosya, const QString& gecici) {
    GeciciBaglanti kaynak(VeritabaniAdresi::gomulu(dosya));
    QSqlDatabase& db = kaynak.db();
    // Held until this connection closes: another program that has the file open makes
    // this fail, and none can open it while the copy is put in place.
    if (!calisti(db, QStringLiteral("PRAGMA busy_timeout=0")) ||
        !calisti(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) ||
        !calisti(db, QStringLiteral("BEGIN EXCLUSIVE")) || !calisti(db, QStringLiteral("COMMIT"))) {
        return false;
    }
    QSqlQuery vakum(db);
    vakum.prepare(QStringLiteral("VACUUM INTO ?"));
    vakum.addBindValue(gecici);
    if (!vakum.exec() || !butunMu(gecici)) {
        return false;
    }
    // rename() replaces the original in one step; it is never deleted first.
    return std::rename(QFile::encodeName(gecici).constData(),
                       QFile::encodeName(dosya).constData()) == 0;
}

bool dosyayiSikistir(const QString& dosya) {
    if (!QFileInfo::exists(dosya)) {
        return false;
    }
    const QString gecici = karalamaDosyasi(dosya);
    if (gecici.isEmpty()) {
        return false;
    }
    Baglanti::kapat(VeritabaniAdresi::gomulu(dosya));
    bool tamam = false;
    try {
        tamam = karalamayaSikistir(dosya, gecici);
    } catch (const VeriHatasi&) {
        tamam = false;
    }
    if (!tamam) {
        QFile::remove(gecici);
    }
    return tamam;
}

QString tirnakliAd(const QString& ad) {
    return QLatin1Char('"') + ad + QLatin1Char('"');
}

}  // namespace

bool VTSIKISTIR(const VeritabaniAdresi& adres) {
    if (!adres.sunucuMu()) {
        return dosyayiSikistir(adres.dosya);
    }
    try {
        GeciciBaglanti baglanti(adres);
        return calisti(baglanti.db(), QStringLiteral("VACUUM"));
    } catch (const VeriHatasi&) {
        return false;
    }
}

void sunucuSablonunuHazirla(const VeritabaniAdresi& sunucu, const QString& sablon) {
    if (!gecerliVeritabaniAdi(sablon)) {
        throw VeriHatasi(HataNo::GecersizAd, QStringLiteral("Geçersiz şablon adı: ") + sablon);
    }
    const VeritabaniAdresi adres = sunucu.baskaVeritabani(sablon);
    if (!Baglanti::sunucudaVar(adres)) {
        Baglanti::sunucuKomutu(sunucu, QStringLiteral("CREATE DATABASE ") + tirnakliAd(sablon) +
                                           QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
    }
    Baglanti::ac(adres, VeritabaniTuru::Sirket);
    // A database with open connections cannot serve as a template.
    Baglanti::kapat(adres);
}

void DBEKLE(const VeritabaniAdresi& sunucu, const QString& sirketKodu, const QString& sablon) {
    if (!gecerliVeritabaniAdi(sirketKodu)) {
        throw VeriHatasi(HataNo::GecersizAd, QStringLiteral("Geçersiz şirket kodu: ") + sirketKodu);
    }
    sunucuSablonunuHazirla(sunucu, sablon);
    Baglanti::sunucuKomutu(sunucu, QStringLiteral("CREATE DATABASE ") + tirnakliAd(sirketKodu) +
                                       QStringLiteral(" TEMPLATE ") + tirnakliAd(sablon));
    mesajGoster(SirketEklendiMesaji);
}

}  // namespace onm
