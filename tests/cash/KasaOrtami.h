#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QVariantMap>

#include "cash/KasaIslemleri.h"
#include "cash/KasaMakbuzu.h"
#include "ortak/TestOrtami.h"

namespace onm::test {

// A company of the engine under test logged into with its masks and dialect, the working year
// 2026, two current accounts (a customer and a supplier) and a bank account beside the cash
// accounts of the template.
class KasaTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A current account card.
    void cari(int ana, const QString& mid, const QString& unvan, const QString& tamUnvan,
              int sil = 0);
    // One posting written straight through the writers, as another window would: debit and
    // credit triples, kind and document type, the three amounts.
    qlonglong kayit(const QDate& tarih, const KasaHesabi& borc, const KasaHesabi& alacak, int islem,
                    int evrak, double ytl, double usd = 0, double euro = 0,
                    const QString& evrakNo = QStringLiteral("E1"));
    // The posting's header and amount row as the ledger holds them.
    QVariantMap satir(qlonglong kayitNo) const;
    QVariant deger(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    // The next number of series "K" as the counter holds it (no value without a row).
    QVariant kSayaci() const;

    static KasaHesabi kasaYtl() { return {100, "01", "001", "Kasa YTL"}; }
    static KasaHesabi kasaUsd() { return {100, "01", "002", "Kasa USD"}; }
    static KasaHesabi kasaEuro() { return {100, "01", "003", "Kasa EURO"}; }
    static KasaHesabi banka() { return {102, "01", "001", "Banka Hesabı"}; }
    static KasaHesabi cekler() { return {101, "01", "001", "Portföydeki Çekler"}; }
    static KasaHesabi deniz() { return {120, "01", "0001", "Deniz"}; }
    static KasaHesabi bora() { return {320, "01", "0002", "Bora"}; }
    // The receipt of a 1.250,5 YTL cash collection from Deniz for "Fatura F1".
    static MakbuzGirdisi nakitTahsilatMakbuzu() {
        MakbuzGirdisi g;
        g.tarih = QDate(2026, 12, 10);
        g.islemAdi = QStringLiteral("Nakit Tahsilat");
        g.borclu = kasaYtl();
        g.borcluAdi = kasaYtl().ad;
        g.alacakli = deniz();
        g.alacakliAdi = deniz().ad;
        g.aciklama = QStringLiteral("Fatura F1");
        g.doviz = QStringLiteral("YTL");
        g.ytl = QStringLiteral("1.250,5");
        g.usd = g.euro = QStringLiteral("0,00");
        return g;
    }

    QSqlDatabase db;
};

}  // namespace onm::test
