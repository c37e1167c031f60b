#include "ortak/TestOrtami.h"

#include <QRandomGenerator>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {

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

void MotorTesti::TearDown() {
    bildiriciAyarla(nullptr);
    Baglanti::hepsiniKapat();
    for (const QString& ad : sunucudaAcilanlar_) {
        try {
            Baglanti::sunucuKomutu(
                *pgSunucusu(),
                QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(ad));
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
    Baglanti::sunucuKomutu(*pgSunucusu(), QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' "
                                                         "TEMPLATE template0")
                                              .arg(tamAd));
    sunucudaAcilanlar_ << tamAd;
    return pgSunucusu()->baskaVeritabani(tamAd);
}

VeritabaniAdresi MotorTesti::yeniSistem() {
    const VeritabaniAdresi adres = yeniAdres(QStringLiteral("sistem"));
    Baglanti::ac(adres, VeritabaniTuru::Sistem, AcmaKipi::Olustur);
    oturum().SistemBaglanti = adres;
    return adres;
}

VeritabaniAdresi MotorTesti::yeniSirket() {
    const VeritabaniAdresi adres = yeniAdres(QStringLiteral("sirket"));
    Baglanti::ac(adres, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    oturum().SirketBaglanti = adres;
    return adres;
}

}  // namespace onm::test
