/*
 * Works out the line amounts, VAT and totals of a sales or purchase document, and keeps its
 * working copy in memory. The free functions do the arithmetic on decimal values: a line's amount
 * comes from quantity, price and rate, lines are grouped by VAT rate, and the totals are built
 * from those groups or from plain sums. EvrakModeli holds the lines and hands them, with its
 * options and the decimals of its amount mask, to those functions. Changes to lines go through its
 * methods, because the index of the line being edited and the list of postings to void must stay
 * in step with them.
 */
#include "documents/EvrakModeli.h"

#include "core/Oturum.h"

#include <algorithm>

namespace onm {
namespace {

const Ondalik Yuz(100);

QString yaDa(const QString& deger, const QString& varsayilan) {
    return deger.isEmpty() ? varsayilan : deger;
}

}  // namespace

Maskeler Maskeler::oturumdan() {
    const Oturum& o = oturum();
    // m starts with the struct's default masks and each one is passed as its own fallback, so an
    // empty session text leaves the default in place.
    Maskeler m;
    m.tutar = yaDa(o.TutarFormat, m.tutar);
    m.dvz1Tutar = yaDa(o.Dvz1TutarFormat, m.dvz1Tutar);
    m.dvz2Tutar = yaDa(o.Dvz2TutarFormat, m.dvz2Tutar);
    m.fiyat = yaDa(o.FiyatFormat, m.fiyat);
    m.dvz1Fiyat = yaDa(o.Dvz1FiyatFormat, m.dvz1Fiyat);
    m.dvz2Fiyat = yaDa(o.Dvz2FiyatFormat, m.dvz2Fiyat);
    m.miktar = yaDa(o.MiktarFormat, m.miktar);
    return m;
}

std::optional<QString> Maskeler::fiyatMaskesi(const QString& paraBirimi) const {
    if (paraBirimi == ParaYtl) {
        return fiyat;
    }
    if (paraBirimi == ParaUsd) {
        return dvz1Fiyat;
    }
    if (paraBirimi == ParaEuro) {
        return dvz2Fiyat;
    }
    return std::nullopt;
}

std::optional<Ondalik> Maskeler::fiyatiYuvarla(const Ondalik& fiyat,
                                               const QString& paraBirimi) const {
    const std::optional<QString> maske = fiyatMaskesi(paraBirimi);
    if (!maske) {
        return std::nullopt;
    }
    return fiyat.yuvarla(maskeBasamagi(*maske));
}

QString Maskeler::kayitliFiyatParasi(const Ondalik& fiyat, const QString& belgeParasi) const {
    for (const QString& para : {belgeParasi, ParaYtl, ParaUsd, ParaEuro}) {
        // An unknown document currency rounds to nullopt, which equals no price, so the loop moves
        // on to the three fixed currencies. With two price decimals for YTL and four for USD, a
        // stored 1.2345 in a YTL document fails for YTL and is answered as USD.
        if (fiyatiYuvarla(fiyat, para) == fiyat) {
            return para;
        }
    }
    return belgeParasi;
}

std::optional<QString> Maskeler::tutarMaskesi(const QString& paraBirimi) const {
    if (paraBirimi == ParaYtl) {
        return tutar;
    }
    if (paraBirimi == ParaUsd) {
        return dvz1Tutar;
    }
    if (paraBirimi == ParaEuro) {
        return dvz2Tutar;
    }
    return std::nullopt;
}

// A USD or EURO rate that is missing counts as 0, not 1, so an amount in that currency comes out
// as 0 instead of passing for YTL.
Ondalik kurDegeri(const QString& paraBirimi, const std::optional<Ondalik>& usd,
                  const std::optional<Ondalik>& euro) {
    if (paraBirimi == ParaYtl) {
        return 1;
    }
    if (paraBirimi == ParaUsd) {
        return usd.value_or(Ondalik());
    }
    if (paraBirimi == ParaEuro) {
        return euro.value_or(Ondalik());
    }
    return {};
}

Ondalik kdvHaricTutar(const Ondalik& tutar, const std::optional<Ondalik>& kdvOrani,
                      int tutarBasamagi) {
    const Ondalik brut = tutar.yuvarla(tutarBasamagi);
    // The inner division is by the constant 100, so its result is dereferenced unchecked; only the
    // outer divisor can be zero. At 18 percent, 118.00 / 1.18 gives 100.00.
    const auto net = bol(brut, 1 + *bol(kdvOrani.value_or(Ondalik()), Yuz));
    return net ? net->yuvarla(tutarBasamagi) : brut;  // a rate of -100 leaves it whole
}

Ondalik kdvDahilKdv(const Ondalik& tutar, const std::optional<Ondalik>& kdvOrani,
                    int tutarBasamagi) {
    const Ondalik oran = kdvOrani.value_or(Ondalik());
    // VAT is taken straight out of the gross, as 118.00 * 18 / 118 = 18.00. The amount is not
    // rounded first, so a caller may pass a discounted sum with more decimals.
    const auto kdv = bol(tutar * oran, Yuz + oran);
    return kdv ? kdv->yuvarla(tutarBasamagi) : Ondalik();  // a rate of -100 takes none
}

namespace {

// The lines of each VAT rate, in the order the rates first appear; a line without a rate goes
// with those at 0.
struct OranGrubu {
    Ondalik oran;
    Ondalik tutar;
    std::vector<std::size_t> kalemler;
};

// Amounts are rounded one by one before they are summed, so a group's total is the sum of the
// figures its lines show. The lines are kept as indexes into `kalemler`, which lets a caller write
// results back in line order.
std::vector<OranGrubu> oranGruplari(const std::vector<EvrakKalemi>& kalemler, int tutarBasamagi) {
    std::vector<OranGrubu> gruplar;
    for (std::size_t i = 0; i < kalemler.size(); ++i) {
        const Ondalik oran = kalemler[i].kdvOrani.value_or(Ondalik());
        auto g = std::find_if(gruplar.begin(), gruplar.end(),
                              [&](const OranGrubu& o) { return o.oran == oran; });
        if (g == gruplar.end()) {
            gruplar.push_back({oran, {}, {}});
            // push_back may move the elements, so the iterator is taken anew.
            g = std::prev(gruplar.end());
        }
        g->tutar += kalemler[i].tutar.yuvarla(tutarBasamagi);
        g->kalemler.push_back(i);
    }
    return gruplar;
}

}  // namespace

// Three lines of 10.00 at 18 percent show the spreading: the sum 30.00 holds 4.58 VAT, so the net
// is 25.42. Each line alone gives 8.4746, rounded to 8.47, together 25.41. The missing 0.01 goes
// to the first line, and the result is 8.48, 8.47, 8.47.
std::vector<Ondalik> kdvDahilNetler(const std::vector<EvrakKalemi>& kalemler, int tutarBasamagi) {
    std::vector<Ondalik> netler(kalemler.size());
    const Ondalik adim = Ondalik::birim(tutarBasamagi);  // a kuruş
    for (const OranGrubu& g : oranGruplari(kalemler, tutarBasamagi)) {
        const auto bolen = bol(Yuz + g.oran, Yuz);
        // Each line's exact net and what its rounding left out of it.
        std::vector<Ondalik> kalan(g.kalemler.size());
        // Starts as the whole net of the rate; each line's rounded net is taken off below, so what
        // remains is the rounding difference still to be handed out.
        Ondalik fark = g.tutar - kdvDahilKdv(g.tutar, g.oran, tutarBasamagi);
        for (std::size_t j = 0; j < g.kalemler.size(); ++j) {
            const Ondalik tutar = kalemler[g.kalemler[j]].tutar.yuvarla(tutarBasamagi);
            // At a rate of -100 the divisor is zero and the line keeps its whole amount.
            // kdvDahilKdv answers 0 for the same rate, so the two agree and no difference is left.
            const auto tam = bolen->sifirMi() ? std::optional(tutar) : bol(tutar, *bolen);
            const Ondalik net = tam->yuvarla(tutarBasamagi);
            netler[g.kalemler[j]] = net;
            kalan[j] = *tam - net;
            fark -= net;
        }
        // The kuruş the roundings leave of the rate's net, one to a line, to the lines that
        // rounding moved furthest from it; the earlier line first.
        std::vector<std::size_t> sira(g.kalemler.size());
        for (std::size_t j = 0; j < sira.size(); ++j) {
            sira[j] = j;
        }
        // The difference can also be negative. Two lines of 1.00 at 18 percent have a net of 1.69
        // but round to 0.85 each, so 0.01 comes off a line that was rounded up, and the smallest
        // remainders sort first.
        const bool arti = !fark.negatifMi();
        // The sort must be stable: equal remainders, as equal amounts give, keep line order and
        // make the result repeatable.
        std::stable_sort(sira.begin(), sira.end(), [&](std::size_t a, std::size_t b) {
            return arti ? kalan[a] > kalan[b] : kalan[a] < kalan[b];
        });
        const Ondalik yon = arti ? adim : -adim;
        // Every figure in `fark` has the same number of decimals, so it is a whole number of steps
        // and reaches exactly zero.
        for (std::size_t j = 0; j < sira.size() && !fark.sifirMi(); ++j) {
            netler[g.kalemler[sira[j]]] += yon;
            fark -= yon;
        }
    }
    return netler;
}

SatirTutari satirTutari(const SatirGirdisi& g, int tutarBasamagi) {
    const Ondalik brut = g.miktar.value_or(Ondalik()) * g.fiyat.value_or(Ondalik()) *
                         kurDegeri(g.paraBirimi, g.usdKuru, g.euroKuru);
    // The discount is taken from the unrounded gross, and the two results are rounded separately.
    // 3 x 9.99 at 10 percent is 29.97 gross with 2.997 discount, giving 26.97 and 3.00.
    const Ondalik iskonto = *bol(g.iskontoOrani.value_or(Ondalik()), Yuz) * brut;
    return {(brut - iskonto).yuvarla(tutarBasamagi), iskonto.yuvarla(tutarBasamagi)};
}

Ondalik kalemYtlFiyati(const Ondalik& fiyat, const Ondalik& iskontoOrani, const QString& paraBirimi,
                       const Ondalik& usdKuru, const Ondalik& euroKuru, bool iskontoBirimFiyata) {
    Ondalik net = fiyat;
    // A price of 10 at 10 percent discount and a rate of 1.5 gives 13.5 with the switch on and 15
    // with it off.
    if (iskontoBirimFiyata) {
        net = fiyat - *bol(iskontoOrani * fiyat, Yuz);
    }
    return net * kurDegeri(paraBirimi, usdKuru, euroKuru);
}

std::optional<Ondalik> kalemBirimFiyati(const Ondalik& fiyat, const Ondalik& iskontoOrani,
                                        const QString& paraBirimi, const Ondalik& usdKuru,
                                        const Ondalik& euroKuru, bool iskontoBirimFiyata,
                                        const Maskeler& maskeler) {
    // The price is in YTL by now but is rounded by the mask of the currency it was typed in. An
    // unknown currency gives none here, not the 0 its rate would produce.
    return maskeler.fiyatiYuvarla(
        kalemYtlFiyati(fiyat, iskontoOrani, paraBirimi, usdKuru, euroKuru, iskontoBirimFiyata),
        paraBirimi);
}

namespace {

// The totals with the discount on the total `p` (a fraction) of the lines' sum `T` and their
// VAT `K` (unrounded; with VAT included the rounded VAT inside the discounted amounts). The
// discount is rounded once and comes off the lines as it shows, so the discount record, the boxes
// and the print carry one figure: İSKONTO + ARA TOPLAM = TOPLAM and ARA TOPLAM + KDV = GENEL
// TOPLAM to the last decimal (with VAT included İSKONTO + GENEL TOPLAM = TOPLAM, and the net is
// what the VAT leaves of the grand total).
EvrakToplamlari genelIskontoluToplamlar(const Ondalik& T, const Ondalik& K, const Ondalik& p,
                                        bool kdvDahil, int tutarBasamagi) {
    const auto y = [tutarBasamagi](const Ondalik& o) { return o.yuvarla(tutarBasamagi); };
    EvrakToplamlari t;
    t.toplam = y(T);
    // Worked from the rounded total, so the boxes add up without another rounding.
    t.iskonto = y(t.toplam * p);
    const Ondalik kalan = 1 - p;
    if (kdvDahil) {
        t.genelToplam = t.toplam - t.iskonto;
        // K already allows for the discount and is rounded, so it is not scaled again. Without VAT
        // included, K comes from the undiscounted lines and is scaled by `kalan` below.
        t.kdv = K;
        t.araToplam = t.genelToplam - t.kdv;
    } else {
        t.araToplam = t.toplam - t.iskonto;
        t.kdv = y(K * kalan);
        t.genelToplam = t.araToplam + t.kdv;
    }
    return t;
}

}  // namespace

EvrakToplamlari evrakToplamlari(const std::vector<EvrakKalemi>& kalemler, const EvrakSecenekleri& s,
                                int tutarBasamagi, bool kdvDahilToplamBrut) {
    Ondalik T;
    Ondalik K;
    Ondalik I;
    for (const EvrakKalemi& k : kalemler) {
        T += k.tutar;
        // A line without a rate adds no VAT here.
        if (!s.kdvDahil && k.kdvOrani) {
            K += *bol(k.tutar * *k.kdvOrani, Yuz);
        }
        if (!s.genelIskonto) {
            I += k.iskonto;
        }
    }
    const Ondalik p = s.genelIskonto ? *bol(s.genelIskontoOrani, Yuz) : Ondalik();
    if (s.kdvDahil) {
        // The VAT inside the amounts (less the discount on the total), rounded once per rate.
        for (const OranGrubu& g : oranGruplari(kalemler, tutarBasamagi)) {
            // The discount comes off the group's sum before its VAT is rounded.
            K += kdvDahilKdv(g.tutar * (1 - p), g.oran, tutarBasamagi);
        }
    }
    if (s.genelIskonto) {
        return genelIskontoluToplamlar(T, K, p, s.kdvDahil, tutarBasamagi);
    }
    // Sums and VAT stay unrounded; each total is rounded only for its box.
    Ondalik A;
    Ondalik G;
    if (!s.kdvDahil) {
        A = T;
        T = T + I;
        G = T + K - I;
    } else {
        G = T;
        A = T - K;
        // G and A must be set before T is overwritten. An amount of 106.20 with 11.80 discount at
        // 18 percent holds 16.20 VAT, so TOPLAM is 118.00 gross or 101.80 without the VAT.
        T = kdvDahilToplamBrut ? T + I : T + I - K;
    }
    const auto y = [tutarBasamagi](const Ondalik& o) { return o.yuvarla(tutarBasamagi); };
    // The values are positional and must follow the field order of EvrakToplamlari.
    return {y(T), y(I), y(A), y(K), y(G)};
}

void EvrakModeli::iskontosuz(EvrakKalemi& k) const {
    if (!k.iskonto.sifirMi() || !k.iskontoOrani.sifirMi()) {
        k.tutar =
            satirTutari({k.miktar, k.tutarFiyati(), Ondalik(), ParaYtl, std::nullopt, std::nullopt},
                        maskeBasamagi(maskeler.tutar))
                .tutar;
    }
    k.iskontoOrani = Ondalik();
    k.iskonto = Ondalik();
}

void EvrakModeli::genelIskontoAltinda(EvrakKalemi& k) const {
    if (secenekler.genelIskonto) {
        iskontosuz(k);
    }
}

int EvrakModeli::kalemEkle(EvrakKalemi kalem) {
    genelIskontoAltinda(kalem);
    if (kalem.aciklama.isEmpty()) {
        kalem.aciklama = bekleyenAciklama;
    }
    // Cleared even when the line brought its own description, so the pending text cannot end up on
    // a later line.
    bekleyenAciklama.clear();
    kalemler_.push_back(std::move(kalem));
    return kalemSayisi() - 1;
}

void EvrakModeli::kalemDegistir(int sira, EvrakKalemi kalem, bool yeniMaliyet) {
    EvrakKalemi& eski = kalemler_.at(sira);
    kalem.kayitNo = eski.kayitNo;
    kalem.maliyetKayitNo = eski.maliyetKayitNo;
    kalem.aciklama = eski.aciklama;
    // Compares the new goods with the line still stored at `sira`, so it has to run before `eski`
    // is overwritten.
    kalem.saklananBirinci = kalanBirinci(sira, kalem.sid, kalem.birim, kalem.miktar);
    if (!yeniMaliyet) {
        kalem.alisFiyati = eski.alisFiyati;
    }
    genelIskontoAltinda(kalem);
    eski = std::move(kalem);
}

std::optional<Ondalik> EvrakModeli::kalanBirinci(int sira, const QString& sid, const QString& birim,
                                                 const Ondalik& miktar) const {
    // Taken back and added again over the goods it stored, it moves what it stored.
    const EvrakKalemi& eski = kalemler_.at(sira);
    if (sid.trimmed() == eski.sid.trimmed() && birim == eski.birim && miktar == eski.miktar) {
        return eski.saklananBirinci;
    }
    return std::nullopt;
}

void EvrakModeli::kalemSil(int sira) {
    const EvrakKalemi& k = kalemler_.at(sira);
    // The numbers are collected before the erase, which ends the life of `k`. Blank and "0" mean
    // no saved posting and are left out.
    for (const QString& no : {k.kayitNo, k.maliyetKayitNo}) {
        if (!no.trimmed().isEmpty() && no.trimmed() != QLatin1String("0")) {
            silinecek_ << no.trimmed();
        }
    }
    kalemler_.erase(kalemler_.begin() + sira);
    if (duzenlenen_) {
        if (*duzenlenen_ == sira) {
            duzenlenen_.reset();
        } else if (*duzenlenen_ > sira) {
            --*duzenlenen_;
        }
    }
}

void EvrakModeli::aciklamaYaz(int sira, const QString& aciklama) {
    // An index outside the lines, such as that of the empty entry row, stores the text for the
    // next line added.
    if (sira >= 0 && sira < kalemSayisi()) {
        kalemler_[sira].aciklama = aciklama;
    } else {
        bekleyenAciklama = aciklama;
    }
}

void EvrakModeli::kayitNolariniYaz(int sira, const QString& kayitNo,
                                   const QString& maliyetKayitNo) {
    kalemler_.at(sira).kayitNo = kayitNo;
    kalemler_.at(sira).maliyetKayitNo = maliyetKayitNo;
}

void EvrakModeli::lotYaz(int sira, const QString& lotNo) {
    kalemler_.at(sira).lotNo = lotNo;
}

void EvrakModeli::maliyetYaz(int sira, const std::optional<Ondalik>& maliyet) {
    kalemler_.at(sira).alisFiyati = maliyet;
}

void EvrakModeli::kalemleriYukle(std::vector<EvrakKalemi> kalemler) {
    kalemler_ = std::move(kalemler);
    duzenlenen_.reset();
    // The list belongs to the lines being replaced; kept, it would have the next save void
    // postings of another document.
    silinecek_.clear();
    bekleyenAciklama.clear();
}

void EvrakModeli::duzenlemeyeAl(std::optional<int> sira) {
    // An index that names no line means no line is being edited, so `duzenlenen_` holds a valid
    // index or nothing.
    if (sira && (*sira < 0 || *sira >= kalemSayisi())) {
        sira.reset();
    }
    duzenlenen_ = sira;
}

// Gives up the line discounts for good, as their rates and amounts are zeroed. It does not set
// `secenekler.genelIskonto`, which toplamlar and later line entries go by.
void EvrakModeli::genelIskontoyaGec() {
    for (EvrakKalemi& k : kalemler_) {
        iskontosuz(k);
    }
}

EvrakToplamlari EvrakModeli::toplamlar() const {
    return evrakToplamlari(kalemler_, secenekler, maskeBasamagi(maskeler.tutar),
                           kdvDahilToplamBrut);
}

void EvrakModeli::yeniBelgeyeCevir() {
    for (EvrakKalemi& k : kalemler_) {
        k.kayitNo.clear();
        k.maliyetKayitNo.clear();
    }
    // Removed lines had postings in the document this one was copied from, and saving the copy
    // must not void them.
    silinecek_.clear();
    baslik.kayitliNo.clear();
    baslik.surum.clear();
    baslik.planSurumu.clear();
    baslik.kdvKayitNo.clear();
    baslik.plKayitNo.clear();
    baslik.iskKayitNo.clear();
}

void EvrakModeli::yeni() {
    kalemleriYukle({});
    baslik.tur.clear();
    baslik.evrakNo.clear();
    baslik.kayitliNo.clear();
    baslik.onerilenNo.clear();
    baslik.unvan.clear();
    baslik.aciklama.clear();
    baslik.depo.clear();
    baslik.kdvKayitNo.clear();
    baslik.plKayitNo.clear();
    baslik.iskKayitNo.clear();
    // Only the rate is reset; the switch for the discount on the total stays as it was, so with it
    // on the new document starts at a discount of 0.
    secenekler.genelIskontoOrani = Ondalik();
}

}  // namespace onm
