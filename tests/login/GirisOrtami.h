#pragma once

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <optional>

#include "login/GirisKancalari.h"
#include "ortak/HttpSunucusu.h"
#include "ortak/TestOrtami.h"

namespace onm::test {

// A program folder for the start window, a rate page and an update service on 127.0.0.1,
// the settings in a folder of the test's own, and the login's hand-overs recorded.
class GirisTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The folder as the start window's load leaves it, with the storage mode of the test and,
    // in server mode, the server rows pointing at the test server. An updater of the expected
    // version lies beside it, so that a login fetches nothing.
    void programKlasoru();
    // A company database with its record (working year `donem`); answers its code.
    QString sirketOlustur(const QString& donem = QStringLiteral("2024"));
    // A user with the right to read the due items, as the users window writes every module.
    void kullaniciEkle(const QString& kod, const QString& ad, const std::optional<QString>& sifre,
                       const QStringList& sirketler, int adm = 0, int aktive = 1, int kilit = 1);
    QSqlDatabase sistem() const;
    QVariant sistemDegeri(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;

    HttpSunucusu http;
    QTemporaryDir ayarKlasoru;
    int sirketAcmaSayisi = 0;
    int ajandaSayisi = 0;
    int yeniliklerSayisi = 0;
    int hatirlatmaSayisi = 0;
    int sifreSorusu = 0;
    std::optional<QString> yeniSifre;
    QStringList sorular;
    bool soruCevabi = false;
    QStringList baslatilanlar;

  private:
    GirisKancalari eskiKancalar_;
};

// The daily rate page: one line per currency with the buying and selling field where the
// page layout puts them after the currency's name.
QByteArray kurSayfasi(const char* usdAlis, const char* usdSatis, const char* euroAlis,
                      const char* euroSatis);

}  // namespace onm::test
