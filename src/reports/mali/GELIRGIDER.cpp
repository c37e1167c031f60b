/*
 * Binds the shared statement window to the income statement. The constructor hands over the form
 * definition, a search has hesapla turn the ledger sums into rows, and the output has hucreler
 * turn those rows into sheet cells.
 */
#include "reports/mali/GELIRGIDER.h"

namespace onm {
namespace {

const RaporFormuTanimi& gelirGiderTanimi() {
    // The definition holds only a pointer to these columns, so they are static like it and outlive
    // every window.
    static const std::vector<ListeSutunu> sutunlar = maliSutunlar(6000);
    static const RaporFormuTanimi t{.ad = "GELIRGIDER",
                                    .baslik = QStringLiteral("Gelir - Gider Tablosu"),
                                    .yaziciAnahtari = GelirGiderYaziciAnahtari,
                                    .sablon = GelirGiderSablonu,
                                    .sutunlar = &sutunlar,
                                    .koruma = DonemKorumasi::Tam,
                                    .tarihler = VarsayilanTarih::DonemTarih,
                                    .araSol = 5520};
    return t;
}

}  // namespace

GELIRGIDER::GELIRGIDER() : MaliTabloPenceresi(gelirGiderTanimi()) {}

void GELIRGIDER::HAZIRLA() {
    duzeniYaz(gelirGiderDuzeni());
}

MaliTablo GELIRGIDER::hesapla(const DefterToplamlari& toplamlar) const {
    return gelirGiderTablosu(toplamlar);
}

std::optional<HucreListesi> GELIRGIDER::hucreler(const MaliTablo& tablo) const {
    const std::optional<QString> ad = sirketAdi();
    // sirketAdi has already shown the error, so only the missing cells are passed on.
    if (!ad) {
        return std::nullopt;
    }
    return gelirGiderHucreleri(tablo, *ad);
}

}  // namespace onm
