/*
 * Works out what a quantity of goods costs from the card's stock movements. maliyetHareketleri
 * reads them in date order and prices the purchases, scaling invoice lines by their general
 * discount. maliyetHesapla replays that list as layers of quantity and unit cost, which outgoing
 * goods use up, and then draws the asked quantity from what remains. The replay depends on the
 * list's order and counts in the card's first unit; birinciBirimMiktari gives that figure for a
 * quantity in the second.
 */
#include "documents/Maliyet.h"

#include <QSqlDatabase>
#include <deque>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/KalemKaydi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

struct Katman {
    Ondalik miktar;
    Ondalik birim;
};

// Takes up to `miktar` from the layers, oldest or newest first; answers the cost taken and
// leaves in `miktar` what no layer covered.
Ondalik katmanlardanAl(std::deque<Katman>& katmanlar, bool ilkGiren, Ondalik& miktar) {
    Ondalik maliyet;
    while (miktar > Ondalik() && !katmanlar.empty()) {
        Katman& k = ilkGiren ? katmanlar.front() : katmanlar.back();
        // Takes the smaller of the layer and the need, so neither falls below 0 and a layer may be
        // used in part.
        const Ondalik alinan = k.miktar < miktar ? k.miktar : miktar;
        maliyet += alinan * k.birim;
        k.miktar -= alinan;
        miktar -= alinan;
        // An emptied layer is removed at once, so the front and back always hold goods; `k` must
        // not be used after the pop.
        if (k.miktar <= Ondalik()) {
            if (ilkGiren) {
                katmanlar.pop_front();
            } else {
                katmanlar.pop_back();
            }
        }
    }
    return maliyet;
}

// None keeps a missing amount apart from a stored 0: the first leaves a receipt without a price,
// the second makes it free.
std::optional<Ondalik> sayiDegeri(const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        return std::nullopt;
    }
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    return tamam ? std::optional<Ondalik>(Ondalik::sayidan(d)) : std::nullopt;
}

}  // namespace

// With 10 in for 50, 10 in for 80 and 4 out, a cost for 8 takes 6 at 5 and 2 at 8, so 46 in total
// and 5,75 each. Under SGIC it takes 6 at 8 and 2 at 5, so 58 and 7,25.
MaliyetSonucu maliyetHesapla(const std::vector<MaliyetHareketi>& hareketler, MaliyetYontemi yontem,
                             const Ondalik& miktar1) {
    const bool ilkGiren = yontem != MaliyetYontemi::SGIC;
    std::deque<Katman> katmanlar;
    std::optional<Ondalik> sonAlis;
    for (const MaliyetHareketi& h : hareketler) {
        if (h.giren1 > Ondalik()) {
            // A receipt without a purchase amount takes the last purchase's unit cost; before the
            // first purchase there is none, and it opens no layer.
            std::optional<Ondalik> birim = sonAlis;
            if (h.alisTutari) {
                birim = bol(*h.alisTutari, h.giren1);
                sonAlis = birim;
            }
            if (birim) {
                katmanlar.push_back({h.giren1, *birim});
            }
        }
        if (h.cikan1 > Ondalik()) {
            // What the layers do not cover is dropped, so a later receipt starts with its full
            // quantity.
            Ondalik kalan = h.cikan1;
            katmanlardanAl(katmanlar, ilkGiren, kalan);
        }
    }
    // Without one priced receipt there is nothing to cost from, and the result stays at its
    // defaults.
    if (!sonAlis) {
        return {};
    }
    if (miktar1 <= Ondalik()) {
        // No quantity: the unit cost the next unit would leave at.
        const Ondalik birim =
            katmanlar.empty() ? *sonAlis : (ilkGiren ? katmanlar.front() : katmanlar.back()).birim;
        return {birim, Ondalik()};
    }
    Ondalik kalan = miktar1;
    Ondalik toplam = katmanlardanAl(katmanlar, ilkGiren, kalan);
    // The part beyond the layers is costed at the last purchase price.
    toplam += kalan * *sonAlis;
    return {bol(toplam, miktar1).value_or(Ondalik()), toplam};
}

// An empty unit, or one that is not the card's second, leaves the quantity as it stands. None
// comes only for the second unit, when its factor is missing or 0.
std::optional<Ondalik> birinciBirimMiktari(const Ondalik& miktar, const QString& birim,
                                           const EvrakStokKarti& kart) {
    if (birim.isEmpty() || birim == kart.birim1 || birim != kart.birim2) {
        return miktar;
    }
    if (!kart.carpan) {
        return std::nullopt;
    }
    return ikinciBirimdenBirinciye(miktar, *kart.carpan);
}

// Refuses only a second-unit quantity that rounds to nothing in the first. Unreadable or zero
// quantities, other units and a missing or zero factor give no refusal here. No card name is
// passed, so the text ends with a full stop.
std::optional<QString> ikinciBirimMiktarReddi(const EvrakStokKarti& kart, const QString& birim,
                                              const QString& miktar) {
    const QString b = birim.trimmed();
    const std::optional<Ondalik> q = Ondalik::oku(miktar.trimmed());
    if (!q || q->sifirMi() || !kart.carpan || b.isEmpty() || b == kart.birim1.trimmed() ||
        b != kart.birim2.trimmed()) {
        return std::nullopt;
    }
    const std::optional<Ondalik> birinci = ikinciBirimdenBirinciye(*q, *kart.carpan);
    return birinci ? ikinciBirimReddi(miktar.trimmed(), b, kart.birim1.trimmed(), *birinci)
                   : std::nullopt;
}

// The first-unit quantity is preferred. Otherwise the second is converted: 24 pieces bought for
// 120 at a factor of 12 are 2 first units at 60 each. None when there is no amount or no usable
// quantity.
std::optional<Ondalik> lotBirimMaliyeti(const LotMaliyeti& lot,
                                        const std::optional<Ondalik>& carpan) {
    if (!lot.tutarYtl) {
        return std::nullopt;
    }
    if (lot.giren1 > Ondalik()) {
        return bol(*lot.tutarYtl, lot.giren1);
    }
    if (lot.giren2 > Ondalik() && carpan) {
        if (const std::optional<Ondalik> birinci = bol(lot.giren2, *carpan)) {
            return bol(*lot.tutarYtl, *birinci);
        }
    }
    return std::nullopt;
}

namespace evrakverisi {

namespace {

// What one YTL of a purchase invoice's lines cost after its general discount: the discount is
// posted as a record of the line kind without a stock row, so each line's cost layer takes
// its share of it. 1 without such a record.
Ondalik iskontoCarpani(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
                       int islemKodu) {
    // Whether a record has a Stok_H row splits the total into lines and discount within one query.
    Sorgu q(db,
            QStringLiteral("SELECT SUM(CASE WHEN s.Kayit_No IS NULL THEN 0 ELSE c.Tutar_Ytl END), "
                           "SUM(CASE WHEN s.Kayit_No IS NULL THEN c.Tutar_Ytl ELSE 0 END) "
                           "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                           "LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                           "WHERE k.Evrak_No = ? AND k.Evrak_Kodu = ? AND k.islem_Kod = ? AND "
                           "k.Sil = 0"),
            {evrakNo, evrakKodu, islemKodu});
    q.calistir();
    if (!q.sonraki()) {
        return Ondalik(1);
    }
    const std::optional<Ondalik> satirlar = sayiDegeri(q.deger(0));
    const std::optional<Ondalik> iskonto = sayiDegeri(q.deger(1));
    if (!satirlar || !iskonto || satirlar->sifirMi() || iskonto->sifirMi()) {
        return Ondalik(1);
    }
    // The discount is added with its sign: lines of 1000 and a record of -50 give 0,95.
    return bol(*satirlar + *iskonto, *satirlar).value_or(Ondalik(1));
}

}  // namespace

// `haric` is the record number to leave out, so a saved line need not count in its own cost; text
// that is not a number leaves out nothing. Depot entries and exits are skipped, and movements of
// one day follow their record numbers.
std::vector<MaliyetHareketi> maliyetHareketleri(const QString& sid, const QString& haric) {
    bool sayi = false;
    const qlonglong haricNo = haric.trimmed().toLongLong(&sayi);
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    Sorgu q(db,
            QStringLiteral("SELECT Stok_H.Giren1, Stok_H.Cikan1, Kayit.islem_Kod, "
                           "Kayit.Evrak_Kodu, Cari_H.Tutar_Ytl, Kayit.Kayit_No, Kayit.Evrak_No "
                           "FROM Kayit INNER JOIN Stok_H ON Kayit.Kayit_No = Stok_H.Kayit_No "
                           "LEFT JOIN Cari_H ON Cari_H.Kayit_No = Kayit.Kayit_No "
                           "WHERE Stok_H.Stok_Kodu = ? AND Kayit.Sil = 0 "
                           "AND Kayit.islem_Kod NOT IN (?, ?) "
                           "ORDER BY Kayit.Tarih, Kayit.Kayit_No"),
            {sid, IslemKodu::Depo_Giris, IslemKodu::Depo_Cikis});
    q.calistir();
    struct Alis {
        std::size_t sira;
        QString evrakNo;
        int islem;
    };
    std::vector<MaliyetHareketi> liste;
    std::vector<Alis> faturalar;
    while (q.sonraki()) {
        if (sayi && q.deger(5).toLongLong() == haricNo) {
            continue;
        }
        MaliyetHareketi h;
        h.giren1 = sayiDegeri(q.deger(0)).value_or(Ondalik());
        h.cikan1 = sayiDegeri(q.deger(1)).value_or(Ondalik());
        const int islem = q.deger(2).toInt();
        const int evrak = q.deger(3).toInt();
        // Stock comes in at a price only by a purchase or the opening stock; a return comes
        // back at the cost the goods carried.
        if (evrak == EvrakKodu::Alis_Faturasi || evrak == EvrakKodu::Alis_Irsaliyesi ||
            evrak == EvrakKodu::Hizli_Alis || evrak == EvrakKodu::Diger_Hizli_Alis ||
            islem == IslemKodu::Devir_Kaydi) {
            h.alisTutari = sayiDegeri(q.deger(4));
        }
        if (evrak == EvrakKodu::Alis_Faturasi && h.alisTutari) {
            // The size is the position `h` takes in the push below, so excluded rows do not shift
            // it. An index also stays valid when the vector grows.
            faturalar.push_back({liste.size(), q.deger(6).toString(), islem});
        }
        liste.push_back(h);
    }
    // Read whole first: a second statement on the connection would cut the rows short.
    for (const Alis& a : faturalar) {
        MaliyetHareketi& h = liste[a.sira];
        h.alisTutari =
            *h.alisTutari * iskontoCarpani(db, a.evrakNo, EvrakKodu::Alis_Faturasi, a.islem);
    }
    return liste;
}

}  // namespace evrakverisi
}  // namespace onm
