#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <initializer_list>

#include "accounts/CariKartIslemleri.h"
#include "ortak/TestOrtami.h"

namespace onm::test {

// A system database with the administrator logged in and a fresh company database of the
// engine under test, working year 2024.
class CariTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    QVariant deger(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    void yurut(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    // A card as the window's user fills it: full title, customer type, group 01.
    static CariKartFormu kart(const QString& unvan, const QString& kod = QString());
    // Saves a new card and answers its MID1.
    QString kaydet(CariKartFormu& f);
    // The opening postings of a card (live and voided), one text per posting in Kayit_No order:
    // "Sil|date|debit side|credit side|type|number|currency|YTL|USD|EURO|rate|discount|due".
    QStringList acilislar(const QString& mid1) const;
    // Every Kayit row naming the card on either side: "Sil|debit side|credit side|type".
    QStringList hareketler(const QString& mid1) const;
    int sayac() const;  // the counter of series "K"
    // A live posting of a sales invoice on the card (group `grup`).
    void faturaKaydi(const QString& mid1, const QString& grup = QStringLiteral("01"), int sil = 0);
    // A user with the given rights on the card window, logged in.
    void kullaniciOl(int okuma, int yazma);

    QSqlDatabase db;
};

}  // namespace onm::test
