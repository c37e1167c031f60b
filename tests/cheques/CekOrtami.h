#pragma once

#include <QDate>

#include "cash/KasaOrtami.h"
#include "cheques/CekBordrosu.h"
#include "cheques/CekGecmisi.h"
#include "cheques/CekPortfoyu.h"

namespace onm::test {

// The cash fixture's company with a bank's clearing group of the cheque account (101 "02")
// beside the portfolio (101 "01") and the given cheques (103 "01").
class CekTesti : public KasaTesti {
  protected:
    void SetUp() override;
    using KasaTesti::satir;

    static KasaHesabi takas() { return {101, "02", "001", "Takastaki Çekler"}; }
    static KasaHesabi verilen() { return {103, "01", "001", "Verilen Çekler"}; }

    // A cheque line as the window's line entry writes it.
    static CekSatiri satir(const QString& cekNo, const QString& tutar,
                           const QString& para = QStringLiteral("YTL"),
                           const QString& vade = QStringLiteral("31.03.2026"),
                           const QString& banka = QStringLiteral("Ziraat"),
                           const QString& hesapNo = QStringLiteral("H1"));
    // A batch under a kind between two accounts, dated 01.03.2026, at USD 1,2000 / EURO 1,5000.
    static CekBordrosu bordro(const QString& islem, const KasaHesabi& borc,
                              const KasaHesabi& alacak, QList<CekSatiri> satirlar,
                              const QString& aciklama = QString());
    // Saves the batch and answers its number; a refusal fails the test.
    QString kaydet(CekBordrosu& b);

    QList<QStringList> liste(CekListesi l, const PortfoySuzgeci& ek = {}) const;
    // The cheque numbers of a list, in its order.
    QStringList numaralar(CekListesi l) const;
};

}  // namespace onm::test
