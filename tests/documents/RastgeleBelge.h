#pragma once

#include <random>
#include <vector>

#include "documents/KayitOrtami.h"

namespace onm::test {

// Random lines of a document as the entry makes them, for the property tests of the totals and
// of every path a line's amount goes through.
class RastgeleBelge {
  public:
    explicit RastgeleBelge(unsigned tohum) : rng_(tohum) {}

    int zar(int en, int ust) { return std::uniform_int_distribution<>(en, ust)(rng_); }

    // `n` lines on the cards 0001 and 0002 at several VAT rates; `dovizOnda` in ten priced in
    // USD or EURO at the document's rates; whole quantities and quarters; prices of 0,01 to
    // 999,99 in their currency; own discounts unless the discount is on the total.
    std::vector<EvrakKalemi> kalemler(const EvrakModeli& m, int n, int dovizOnda = 2) {
        static const char* const oranlar[] = {"0", "1", "8", "10", "18", "20"};
        static const char* const iskontolar[] = {"0", "0", "5", "12,5"};
        std::vector<EvrakKalemi> v;
        for (int i = 0; i < n; ++i) {
            EvrakKalemi k = kalem({zar(0, 1) ? "0001" : "0002", "1", "Adet", "1", "1"});
            k.miktar = Ondalik(zar(1, 60));
            if (zar(0, 4) == 0) {
                k.miktar = *bol(Ondalik(zar(1, 99)), Ondalik(4));
            }
            const Ondalik fiyat = *bol(Ondalik(zar(1, 99999)), Ondalik(100));
            const Ondalik iskonto =
                m.secenekler.genelIskonto ? Ondalik() : ondalik(iskontolar[zar(0, 3)]);
            k.kdvOrani = ondalik(oranlar[zar(0, 5)]);
            const int para = zar(0, 9);
            girilmis(k, fiyat, iskonto,
                     para >= dovizOnda ? ParaYtl
                     : para % 2 == 0   ? ParaUsd
                                       : ParaEuro,
                     m);
            k.alisFiyati = Ondalik();
            v.push_back(k);
        }
        return v;
    }

    // The line priced as the entry prices it: quantity x price x rate less the discount, rounded
    // once; the price kept rounded to its currency's decimals beside the unrounded YTL price the
    // amount was worked from.
    static void girilmis(EvrakKalemi& k, const Ondalik& fiyat, const Ondalik& iskonto,
                         const QString& para, const EvrakModeli& m) {
        const Ondalik usd = m.baslik.usdKuru;
        const Ondalik euro = m.baslik.euroKuru;
        k.fiyatParasi = para;
        const SatirTutari t = satirTutari({k.miktar, fiyat, iskonto, para, usd, euro}, 2);
        k.tutar = t.tutar;
        k.iskonto = t.iskonto;
        k.iskontoOrani = iskonto;
        k.birimFiyat = kalemBirimFiyati(fiyat, iskonto, para, usd, euro, false, m.maskeler);
        k.girilenFiyat = kalemYtlFiyati(fiyat, iskonto, para, usd, euro, false);
    }

    // Each line's amount once the discount goes onto the total.
    static std::vector<Ondalik> iskontosuzTutarlar(EvrakModeli m) {
        m.genelIskontoyaGec();
        std::vector<Ondalik> v;
        for (const EvrakKalemi& k : m.kalemler()) {
            v.push_back(k.tutar);
        }
        return v;
    }

    static bool dovizli(const EvrakKalemi& k) { return k.fiyatParasi != ParaYtl; }

  private:
    std::mt19937 rng_;
};

}  // namespace onm::test
