#pragma once

#include <QSqlDatabase>
#include <initializer_list>
#include <memory>

#include "admin/YonetimKancalari.h"

#include "ortak/TestOrtami.h"
#include "stock/StokKartIslemleri.h"

namespace onm::test {

// A logged-in company of the engine under test with its template rows, a program folder with
// an images folder, the working year 2024 and the company's masks and dialect loaded.
class StokTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    QSqlDatabase db() const;
    QVariant deger(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    int sayi(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    // A card form with every required field.
    static StokKarti kart(const QString& kod, const QString& ad);
    // A card saved through the engine; answers it as the save left it.
    StokKarti kaydet(const QString& kod, const QString& ad, const QString& bakiye = QString(),
                     const QString& lot = QString());
    // A document line that moves the card: a sale (out, credit 600) or a purchase (in, debit
    // the card's stock account, into a depot in a unit), live or voided; answers its Kayit_No.
    qlonglong satis(const QString& sid2, double miktar, const QString& lot = QStringLiteral("0"),
                    const QString& grup = QStringLiteral("01"), int evrakKodu = 1);
    qlonglong alis(const QString& sid2, double miktar, const QString& lot,
                   const QString& grup = QStringLiteral("01"), int anaHesap = 153,
                   const QString& depo = QStringLiteral("01"),
                   const QString& birim = QStringLiteral("AD."));
    // A small picture file in the test folder.
    QString resimDosyasi(const QString& ad) const;
    // A rights row of the logged-in user for a key: 1 read and write, 2 read only.
    void yetkiVer(const QString& anahtar, int cevap);

    QStringList sorular;
    bool soruCevabi = true;
    QString secilecekDosya;

  private:
    std::unique_ptr<YonetimKancalari> eskiKancalar_;
};

}  // namespace onm::test
