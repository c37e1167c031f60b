#include "ortak/TestOrtami.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Lehce.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {

namespace {

// The schema the program carries, as the engine would run it: a changed step, or a change in
// how steps are split or adapted, gives another key, so an older template is never used.
QString semaOzeti(VeritabaniTuru tur, int mod) {
    const Lehce& lehce = Lehce::icin(mod);
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    for (const Gocler::Adim& adim : Gocler::adimlar(tur, lehce.motorSoneki())) {
        for (const QString& yol : adim.dosyalar) {
            QFile dosya(yol);
            if (!dosya.open(QIODevice::ReadOnly)) {
                throw VeriHatasi(HataNo::DosyaBulunamadi, yol);
            }
            ozet.addData(yol.toUtf8());
            for (const QString& ifade : Gocler::ifadeler(QString::fromUtf8(dosya.readAll()))) {
                ozet.addData(lehce.semaUyarla(ifade).toUtf8());
                ozet.addData(QByteArrayView("\0", 1));
            }
        }
    }
    const QString tip =
        tur == VeritabaniTuru::Sistem ? QStringLiteral("sistem") : QStringLiteral("sirket");
    return tip + QLatin1Char('_') + QString::fromLatin1(ozet.result().toHex().left(12));
}

// Serialises the making of templates between the test processes of a run.
constexpr int SablonKilidi = 7246302;

// One connection to the server's maintenance database for the whole test process, kept apart
// from the program's own connections (which tests close at will): every create, copy and
// drop of the fixture goes through it instead of starting a server process each.
QSqlDatabase bakimBaglantisi() {
    const QString ad = QStringLiteral("onmt-bakim");
    if (QSqlDatabase::contains(ad)) {
        QSqlDatabase db = QSqlDatabase::database(ad, false);
        if (db.isOpen() || db.open()) {
            return db;
        }
        throw VeriHatasi::sqlden(db.lastError(), true);
    }
    const VeritabaniAdresi sunucu = *pgSunucusu();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ad);
    db.setHostName(sunucu.sunucu);
    db.setPort(sunucu.port);
    db.setUserName(sunucu.kullanici);
    if (!sunucu.sifre.isEmpty()) {
        db.setPassword(sunucu.sifre);
    }
    db.setDatabaseName(QStringLiteral("postgres"));
    if (!db.open()) {
        throw VeriHatasi::sqlden(db.lastError(), true);
    }
    return db;
}

void sunucuda(const QString& sql) {
    QSqlDatabase db = bakimBaglantisi();
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

QString sunucuDegeri(QSqlDatabase db, const QString& sql, const QString& deger = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    if (!deger.isNull()) {
        q.addBindValue(deger);
    }
    if (!q.exec()) {
        throw VeriHatasi::sqlden(q.lastError());
    }
    return q.next() ? q.value(0).toString() : QString();
}

// Copying the template's files costs the server less than logging every page of the copy
// (its default since version 15, which first knows the clause).
QString kopyaYontemi() {
    static const QString yontem =
        sunucuDegeri(bakimBaglantisi(),
                     QStringLiteral("SELECT current_setting('server_version_num')"))
                    .toInt() >= 150000
            ? QStringLiteral(" STRATEGY FILE_COPY")
            : QString();
    return yontem;
}

// The server template of the kind: made once through the program's own creation path, under
// a lock the other test processes wait on, under a working name and renamed when complete
// (a crash leaves only a working copy, dropped by the next maker).
QString sunucuSablonu(VeritabaniTuru tur) {
    static QHash<int, QString> bilinen;
    if (bilinen.contains(int(tur))) {
        return bilinen.value(int(tur));
    }
    const VeritabaniAdresi sunucu = *pgSunucusu();
    const QString ad = QStringLiteral("onmt_sablon_") + semaOzeti(tur, DepolamaSunucu);
    QSqlDatabase db = bakimBaglantisi();
    const QString varMi = QStringLiteral("SELECT datname FROM pg_database WHERE datname = ?");
    sunucuDegeri(db, QStringLiteral("SELECT pg_advisory_lock(%1)").arg(SablonKilidi));
    try {
        if (sunucuDegeri(db, varMi, ad).isEmpty()) {
            QSqlQuery artiklar(db);
            if (!artiklar.exec(QStringLiteral(
                    "SELECT datname FROM pg_database WHERE datname LIKE 'onmt\\_yapim\\_%'"))) {
                throw VeriHatasi::sqlden(artiklar.lastError());
            }
            while (artiklar.next()) {
                sunucuda(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)")
                             .arg(artiklar.value(0).toString()));
            }
            const QString yapim =
                QStringLiteral("onmt_yapim_%1")
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            sunucuda(QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0")
                         .arg(yapim));
            const VeritabaniAdresi adres = sunucu.baskaVeritabani(yapim);
            Baglanti::ac(adres, tur, AcmaKipi::Olustur);
            // A database being copied may have no other connection.
            Baglanti::kapat(adres);
            sunucuda(QStringLiteral("ALTER DATABASE \"%1\" RENAME TO \"%2\"").arg(yapim, ad));
        }
    } catch (...) {
        sunucuDegeri(db, QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(SablonKilidi));
        throw;
    }
    sunucuDegeri(db, QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(SablonKilidi));
    bilinen.insert(int(tur), ad);
    return ad;
}

// The SQLite template of the kind, in a folder of the user's own: made under a lock file,
// written under a working name, and renamed into place only when complete and closed.
QString dosyaSablonu(VeritabaniTuru tur) {
    static QHash<int, QString> bilinen;
    if (bilinen.contains(int(tur))) {
        return bilinen.value(int(tur));
    }
    const QString klasor =
        QDir(qEnvironmentVariable("ONMT_ORTAK_GECICI", QDir::tempPath()))
            .filePath(QStringLiteral("onmt-sablon-%1").arg(QString::number(getuid())));
    if (!QDir().mkpath(klasor)) {
        throw VeriHatasi(HataNo::DosyaBulunamadi, klasor);
    }
    const QString ozet = semaOzeti(tur, DepolamaGomulu);
    const QString yol = QDir(klasor).filePath(ozet + QStringLiteral(".db"));
    QLockFile kilit(yol + QStringLiteral(".kilit"));
    if (!kilit.lock()) {
        throw VeriHatasi(HataNo::DosyaBulunamadi, kilit.fileName());
    }
    if (!QFileInfo::exists(yol)) {
        const QString yapim = QDir(klasor).filePath(
            QStringLiteral("yapim-%1-%2.db").arg(ozet).arg(QCoreApplication::applicationPid()));
        for (const QString& sonek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            QFile::remove(yapim + sonek);
        }
        const VeritabaniAdresi adres = VeritabaniAdresi::gomulu(yapim);
        QSqlDatabase db = Baglanti::ac(adres, tur, AcmaKipi::Olustur);
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db = QSqlDatabase();
        // The last connection's close folds the journal into the file and removes it.
        Baglanti::kapat(adres);
        if (QFileInfo::exists(yapim + QStringLiteral("-wal")) || !QFile::rename(yapim, yol)) {
            throw VeriHatasi(HataNo::DosyaBulunamadi, yapim);
        }
        QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    }
    bilinen.insert(int(tur), yol);
    return yol;
}

}  // namespace

std::optional<VeritabaniAdresi> pgSunucusu() {
    const QString metin = qEnvironmentVariable("ONMUHASEBE_PG");
    if (metin.isEmpty()) {
        return std::nullopt;
    }
    return VeritabaniAdresi::anahtarlardan(metin);
}

std::string motorAdi(const ::testing::TestParamInfo<int>& bilgi) {
    return bilgi.param == DepolamaSunucu ? "Postgres" : "Sqlite";
}

QString MotorTesti::benzersizAd(const QString& ad) {
    return QStringLiteral("onmt_%1_%2")
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
        .arg(ad);
}

void MotorTesti::SetUp() {
    if (mod() == DepolamaSunucu && !pgSunucusu()) {
        if (qEnvironmentVariableIsSet("CI")) {
            FAIL() << "ONMUHASEBE_PG is not set: the PostgreSQL runs need the test server";
        }
        GTEST_SKIP() << "no PostgreSQL test server (ONMUHASEBE_PG)";
    }
    ASSERT_TRUE(klasor.isValid());
    oturum() = Oturum{};
    oturum().DepolamaModu = mod();
    bildiriciAyarla(&mesajlar);
}

void SirketTesti::SetUp() {
    MotorTesti::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    db = Baglanti::ac(yeniSirket(), VeritabaniTuru::Sirket);
    hazirla();
}

void MotorTesti::TearDown() {
    bildiriciAyarla(nullptr);
    Baglanti::hepsiniKapat();
    for (const QString& ad : sunucudaAcilanlar_) {
        try {
            sunucuda(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(ad));
        } catch (const VeriHatasi& hata) {
            ADD_FAILURE() << "could not drop " << ad.toStdString() << ": " << hata.what();
        }
    }
    oturum() = Oturum{};
}

VeritabaniAdresi MotorTesti::yeniAdres(const QString& ad) {
    if (mod() != DepolamaSunucu) {
        return VeritabaniAdresi::gomulu(klasor.filePath(ad + QStringLiteral(".db")));
    }
    const QString tamAd = benzersizAd(ad);
    sunucuda(
        QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0").arg(tamAd));
    sunucudaAcilanlar_ << tamAd;
    return pgSunucusu()->baskaVeritabani(tamAd);
}

void MotorTesti::sablonKopyasi(VeritabaniTuru tur, const VeritabaniAdresi& adres) {
    if (adres.sunucuMu()) {
        sunucuda(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"%3")
                     .arg(adres.ad, sunucuSablonu(tur), kopyaYontemi()));
    } else if (!QFile::copy(dosyaSablonu(tur), adres.dosya) ||
               !QFile::setPermissions(adres.dosya,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        throw VeriHatasi(HataNo::DosyaBulunamadi, adres.dosya);
    }
}

// The schema steps run once per kind and engine into a template; each test gets its own copy,
// so a test never sees another's rows and never writes the template.
VeritabaniAdresi MotorTesti::sablondan(VeritabaniTuru tur, const QString& ad) {
    if (adimAdimOlustur) {
        const VeritabaniAdresi adres = yeniAdres(ad);
        Baglanti::ac(adres, tur, AcmaKipi::Olustur);
        return adres;
    }
    VeritabaniAdresi adres;
    if (mod() == DepolamaSunucu) {
        const QString tamAd = benzersizAd(ad);
        adres = pgSunucusu()->baskaVeritabani(tamAd);
        sablonKopyasi(tur, adres);
        sunucudaAcilanlar_ << tamAd;
    } else {
        adres = VeritabaniAdresi::gomulu(klasor.filePath(ad + QStringLiteral(".db")));
        // A second call of a test opens the file the first one made, as creating would.
        if (!QFileInfo::exists(adres.dosya)) {
            sablonKopyasi(tur, adres);
        }
    }
    Baglanti::ac(adres, tur);
    return adres;
}

VeritabaniAdresi MotorTesti::yeniSistem() {
    const VeritabaniAdresi adres = sablondan(VeritabaniTuru::Sistem, QStringLiteral("sistem"));
    oturum().SistemBaglanti = adres;
    return adres;
}

VeritabaniAdresi MotorTesti::yeniSirket() {
    const VeritabaniAdresi adres = sablondan(VeritabaniTuru::Sirket, QStringLiteral("sirket"));
    oturum().SirketBaglanti = adres;
    return adres;
}

}  // namespace onm::test
