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

    // A card whose second unit lines may be typed in: its key, that unit and its factor (how
    // many of it make one first unit).
    struct IkinciBirim {
        QString sid;
        QString birim;
        Ondalik carpan;
    };

    // `n` lines on the cards 0001 and 0002 at several VAT rates; `dovizOnda` in ten priced in
    // USD or EURO at the document's rates; whole quantities, quarters and thousandths (finer
    // than the two quantity decimals a company keeps, stored as typed); prices of 0,01 to
    // 999,99 in their currency; own discounts unless the discount is on the total. In a USD or
    // EURO document half the lines priced in YTL are ones a price in the document's currency
    // fits (`uyanYtlFiyati`). Given `ikinciBirimler`, a quarter of the lines are typed in the
    // second unit of one of those cards instead.
    std::vector<EvrakKalemi> kalemler(const EvrakModeli& m, int n, int dovizOnda = 2,
                                      const std::vector<IkinciBirim>& ikinciBirimler = {}) {
        static const char* const oranlar[] = {"0", "1", "8", "10", "18", "20"};
        static const char* const iskontolar[] = {"0", "0", "5", "12,5"};
        std::vector<EvrakKalemi> v;
        for (int i = 0; i < n; ++i) {
            EvrakKalemi k = kalem({zar(0, 1) ? "0001" : "0002", "1", "Adet", "1", "1"});
            if (!ikinciBirimler.empty() && zar(0, 3) == 0) {
                const IkinciBirim& b = ikinciBirimler[static_cast<std::size_t>(
                    zar(0, int(ikinciBirimler.size()) - 1))];
                k.sid = b.sid;
                k.stokKodu = b.sid;
                k.birim = b.birim;
            }
            k.miktar = Ondalik(zar(1, 60));
            if (const int kesir = zar(0, 4); kesir == 0) {
                k.miktar = *bol(Ondalik(zar(1, 99)), Ondalik(4));
            } else if (kesir == 1) {
                k.miktar = *bol(Ondalik(zar(1, 60999)), Ondalik(1000));
            }
            Ondalik fiyat = *bol(Ondalik(zar(1, 99999)), Ondalik(100));
            Ondalik iskonto =
                m.secenekler.genelIskonto ? Ondalik() : ondalik(iskontolar[zar(0, 3)]);
            k.kdvOrani = ondalik(oranlar[zar(0, 5)]);
            const int para = zar(0, 9);
            const QString fiyatParasi = para >= dovizOnda ? ParaYtl
                                        : para % 2 == 0   ? ParaUsd
                                                          : ParaEuro;
            if (fiyatParasi == ParaYtl && m.baslik.paraBirimi != ParaYtl && zar(0, 1) == 0) {
                uyanYtlFiyati(k, fiyat, iskonto, m);
            }
            girilmis(k, fiyat, iskonto, fiyatParasi, m);
            k.alisFiyati = Ondalik();
            v.push_back(k);
        }
        return v;
    }

    // A YTL price that a price in the document's currency fits: such a price times the rate,
    // rounded to the kuruş (12,50 USD at 30,25 fits 378,13). Its quantity and discount come to
    // one price's worth (1 x, 1,25 x less 20 %, 2 x less 50 %, 4 x less 75 %), so the fitting
    // price gives the line's amount too, as a line stored before its price was kept would be
    // loaded at.
    void uyanYtlFiyati(EvrakKalemi& k, Ondalik& fiyat, Ondalik& iskonto, const EvrakModeli& m) {
        static const char* const miktarlar[][2] = {
            {"1", "0"}, {"1,25", "20"}, {"2", "50"}, {"4", "75"}};
        const Ondalik kur = m.baslik.paraBirimi == ParaUsd ? m.baslik.usdKuru : m.baslik.euroKuru;
        fiyat = (*bol(Ondalik(zar(1, 9999)), Ondalik(100)) * kur).yuvarla(2);
        const auto& mi = miktarlar[m.secenekler.genelIskonto ? 0 : zar(0, 3)];
        k.miktar = ondalik(mi[0]);
        iskonto = ondalik(mi[1]);
    }

    // The amount of the line at another quantity, as the entry works it from the price it was
    // typed at (in YTL: the typed price times its rate, unrounded) less its discount.
    static Ondalik miktarlaTutar(const EvrakKalemi& k, const Ondalik& miktar) {
        return satirTutari(
                   {miktar, k.girilenFiyat, k.iskontoOrani, ParaYtl, std::nullopt, std::nullopt}, 2)
            .tutar;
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
    // A line priced in another currency than its document's.
    static bool baskaParali(const EvrakKalemi& k, const EvrakModeli& m) {
        return k.fiyatParasi != m.baslik.paraBirimi;
    }

  private:
    std::mt19937 rng_;
};

}  // namespace onm::test
