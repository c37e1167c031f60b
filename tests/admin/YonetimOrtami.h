#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <initializer_list>

#include "admin/SirketIslemleri.h"
#include "admin/YonetimKancalari.h"
#include "ortak/TestOrtami.h"

namespace onm::test {

// A program folder with its company template, the system database of the engine under test
// with the first administrator logged in, the company databases in the storage of that engine
// and the windows' hand-overs recorded.
class YonetimTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A company code of this test: as given on SQLite, made unique on the shared server, where
    // it (and its deleted names) are dropped at the end.
    QString kod(const QString& ad);
    // A company made through the save, with a record of that name and year.
    QString sirketAc(const QString& ad, const QString& donem = QStringLiteral("2024"));
    // Logs into the company: the login state the data windows need.
    void sirketeGir(const QString& kod);
    // The form of a new company with every required field.
    static SirketFormu form(const QString& kod, const QString& ad = QStringLiteral("Deneme A.Ş."));

    bool depodaVar(const QString& depoAdi) const;
    QSqlDatabase sistem() const;
    QVariant sistemDegeri(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    QVariant sirketDegeri(const QString& kod, const QString& sql) const;
    // A user that is no administrator, with read and write on the given keys.
    void kullaniciEkle(const QString& kod, const QString& ad, const QStringList& anahtarlar,
                       int adm = 0);
    // A small picture file in the test folder.
    QString resimDosyasi(const QString& ad) const;

    QStringList sorular;
    bool soruCevabi = true;
    QString secilecekDosya;
    int girisSayisi = 0;
    QList<bool> anaPencereDurumlari;

  private:
    YonetimKancalari eskiKancalar_;
};

}  // namespace onm::test
