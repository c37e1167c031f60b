#pragma once

#include <QDate>
#include <QStringList>

#include "documents/FaturaOrtami.h"
#include "stocktools/DepoAktarimi.h"

namespace onm::test {

// A company with two warehouses ("01" Genel, "02" Şube), the card 0001 "Lamba" (Adet, and
// Koli of which 12 make one Adet, barcode 869), the card 0002 "Kablo" (Adet only) and the
// user's full rights on the stock tools.
class AktarimTesti : public FaturaTesti {
  protected:
    void SetUp() override;

    // A line as the entry row puts it into the grid, dated 05.03.2024.
    static AktarimSatiri satir(const QString& sid, const QString& miktar, const QString& birim,
                               const QString& depo1 = QStringLiteral("01"),
                               const QString& depo2 = QStringLiteral("02"),
                               const QString& tarih = QStringLiteral("05.03.2024"));
    // Saves and answers the refusal, empty on success.
    QString kaydet(DepoAktarimi& fis);
    // The live rows of a transfer in Kayit_No order: kind, sides, depot and quantities.
    QStringList kayitlar(const QString& no) const;
    // The first-unit quantity of the card over every live row, or of one warehouse.
    double miktar(const QString& sid, const QString& depo = {}) const;
    int sayi(const QString& sql) const;
    // Sets one decimal count of the company (a column of PARATANIM, by its index in
    // HaneSutunlari) as the company parameters window saves it.
    void haneYaz(int sutun, int hane);
};

}  // namespace onm::test
