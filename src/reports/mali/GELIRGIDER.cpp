#include "reports/mali/GELIRGIDER.h"

namespace onm {

GELIRGIDER::GELIRGIDER()
    : MaliTabloPenceresi({"GELIRGIDER", QStringLiteral("Gelir - Gider Tablosu"),
                          GelirGiderYaziciAnahtari, GelirGiderSablonu, 1680, 4920, 6720, 3855,
                          6000}) {}

void GELIRGIDER::HAZIRLA() {
    duzeniYaz(gelirGiderDuzeni());
}

const std::vector<DuzenSatiri>& GELIRGIDER::duzen() const {
    return gelirGiderDuzeni();
}

MaliTablo GELIRGIDER::hesapla(const DefterToplamlari& toplamlar) const {
    return gelirGiderTablosu(toplamlar);
}

std::optional<HucreListesi> GELIRGIDER::hucreler(const MaliTablo& tablo) const {
    return gelirGiderHucreleri(tablo);
}

}  // namespace onm
