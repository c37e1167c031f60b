#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "documents/EvrakModeli.h"
#include "documents/EvrakVerisi.h"
#include "documents/Ondalik.h"

namespace onm {

// One live stock row of a card as the costing reads it: quantities in the card's first unit,
// and the YTL amount of the posting when it is a purchase (none otherwise).
struct MaliyetHareketi {
    Ondalik giren1;
    Ondalik cikan1;
    std::optional<Ondalik> alisTutari;
};

struct MaliyetSonucu {
    Ondalik birim;   // unit cost per first unit
    Ondalik toplam;  // cost of the whole quantity
};

// The cost of taking `miktar1` first units out of the card whose rows are `hareketler`, in
// posting order. Purchases lay down layers at their own unit cost; a return or other incoming
// row without an amount lays down at the last purchase's unit cost; every outgoing row takes
// from the oldest layer (IGIC, first in first out) or the newest (SGIC, last in first out).
// The quantity then takes from the layers left the same way; what no layer covers is costed
// at the last purchase's unit cost. 0 only when the card has no purchase at all.
MaliyetSonucu maliyetHesapla(const std::vector<MaliyetHareketi>& hareketler, MaliyetYontemi yontem,
                             const Ondalik& miktar1);

// A line's quantity in the card's first unit as the save stores it: as typed, and in the second
// unit as ikinciBirimdenBirinciye works it. None when the second unit's factor is missing or 0.
std::optional<Ondalik> birinciBirimMiktari(const Ondalik& miktar, const QString& birim,
                                           const EvrakStokKarti& kart);

// Why a quantity (as written) in the card's second unit cannot be moved as shown: its
// first-unit figure is 0 (ikinciBirimReddi), in the words a line's check gives before it is
// stored. None for any other quantity or unit: one that is no number, 0, in the first unit or of
// a card without a factor is answered by the checks that own it.
std::optional<QString> ikinciBirimMiktarReddi(const EvrakStokKarti& kart, const QString& birim,
                                              const QString& miktar);

// The unit cost per first unit of a lot's incoming row: its amount over its first-unit
// quantity (the second-unit quantity brought to the first unit when the first is not kept).
// None when the row has no amount or no quantity.
std::optional<Ondalik> lotBirimMaliyeti(const LotMaliyeti& lot,
                                        const std::optional<Ondalik>& carpan);

namespace evrakverisi {
// The card's live stock rows in posting order (date, then record number), depot transfers
// left out as they move nothing in or out of the company, and the record `haric` left out (a
// saved line being entered again must not take its own goods out twice).
std::vector<MaliyetHareketi> maliyetHareketleri(const QString& sid, const QString& haric = {});
}  // namespace evrakverisi

}  // namespace onm
