#pragma once

#include <QDate>

#include "core/KayitTamponu.h"
#include "statement/EkstreOrtami.h"

namespace onm::test {

// The statement fixture's company with a few other accounts, and postings between any two
// accounts written by the ledger writers.
class DefterTesti : public EkstreTesti {
  protected:
    void SetUp() override;

    struct Kayit {
        QDate tarih{};
        HesapUclusu borc{};
        HesapUclusu alacak{};
        int evrakKodu = 0;
        QString evrakNo = QStringLiteral("E1");
        int islemKodu = 36;
        QString dvz = QStringLiteral("YTL");
        double ytl = 0, usd = 0, euro = 0;
        double kur = 0;
    };
    qlonglong kaydet(const Kayit& k);
    // Live or voided of the posting.
    int silindi(qlonglong kayitNo);
    // Live postings of kind 36 with that document number.
    int canliKayitlar(const QString& evrakNo);

    const HesapUclusu kasa{100, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu banka{102, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu kira{770, QStringLiteral("01"), QStringLiteral("002")};
    const HesapUclusu kdv{191, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu hkdv{391, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu cari{120, QStringLiteral("01"), QStringLiteral("001")};
};

}  // namespace onm::test
