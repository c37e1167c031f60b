#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "core/Bildirim.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm::test {

// The PostgreSQL server the test command started, from ONMUHASEBE_PG
// ("host=127.0.0.1 port=N user=postgres").
std::optional<VeritabaniAdresi> pgSunucusu();

// Collects the messages the engine would show.
class MesajKaydi final : public Bildirici {
  public:
    void mesaj(const QString& metin) override { mesajlar << metin; }
    QStringList mesajlar;
};

// A test run once per engine: 0 a SQLite file in a temporary folder, 1 a database on the
// test server. Without a server the PostgreSQL runs are skipped, except in CI, where they fail.
class MotorTesti : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The engine under test; a suite whose parameter says more than the engine tells it here.
    virtual int mod() const { return GetParam(); }
    // A fresh, empty database of the engine under test (schema steps not yet applied).
    VeritabaniAdresi yeniAdres(const QString& ad);
    // A fresh database with the system or company schema, set as the login's database: a
    // copy of a template made once per schema (tests of creating a database itself open
    // yeniAdres with AcmaKipi::Olustur instead).
    VeritabaniAdresi yeniSistem();
    VeritabaniAdresi yeniSirket();
    // A copy of the template of that kind at `adres`: a new file, or a new database on the
    // test server (dropped when the test ends only if named in sunucudaSilinecek).
    void sablonKopyasi(VeritabaniTuru tur, const VeritabaniAdresi& adres);
    // A server database the test made itself, dropped when the test ends.
    void sunucudaSilinecek(const QString& ad) { sunucudaAcilanlar_ << ad; }
    // A name no other test run uses, for databases on the shared test server.
    static QString benzersizAd(const QString& ad);

    QTemporaryDir klasor;
    MesajKaydi mesajlar;
    // Set by the tests of the schema steps themselves: yeniSistem/yeniSirket then run every
    // step on an empty database instead of copying the template.
    bool adimAdimOlustur = false;

  private:
    VeritabaniAdresi sablondan(VeritabaniTuru tur, const QString& ad);

    QStringList sunucudaAcilanlar_;
};

// A test on a fresh company database of the engine under test, opened as `db`; `hazirla` adds
// what the test's fixture needs after it is opened.
class SirketTesti : public MotorTesti {
  protected:
    void SetUp() override;
    virtual void hazirla() {}

    QSqlDatabase db;
};

std::string motorAdi(const ::testing::TestParamInfo<int>& bilgi);

}  // namespace onm::test

#define ONM_MOTORLAR(Sinif) \
    INSTANTIATE_TEST_SUITE_P(Motorlar, Sinif, ::testing::Values(0, 1), ::onm::test::motorAdi)
