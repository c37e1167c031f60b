/*
 * Supplies the parts of the financial statement window that depend on the balance sheet's side.
 * The radio buttons choose it, `yuz` turns the choice into a value, and both the calculation and
 * the export cells take that value.
 */
#include "reports/mali/BILANCO.h"

#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"

namespace onm {

namespace {

const RaporFormuTanimi& bilancoTanimi() {
    // Declared before the definition, which stores its address. Both are static because the
    // window's base keeps a reference to the definition.
    static const std::vector<ListeSutunu> sutunlar = maliSutunlar(4000);
    static const RaporFormuTanimi t{.ad = "BILANCO",
                                    .baslik = QStringLiteral("Bilanço"),
                                    .yaziciAnahtari = BilancoYaziciAnahtari,
                                    .sablon = BilancoSablonu,
                                    .sutunlar = &sutunlar,
                                    .koruma = DonemKorumasi::Tam,
                                    .tarihler = VarsayilanTarih::DonemTarih,
                                    .araSol = 8640};
    return t;
}

}  // namespace

BILANCO::BILANCO() : MaliTabloPenceresi(bilancoTanimi()) {
    OpA = denetim<QRadioButton>(Frames1, "OpA", 5520, 420, 1500, 255);
    OpA->setText(QStringLiteral("Aktif Bilanço"));
    OpB = denetim<QRadioButton>(Frames1, "OpB", 7020, 420, 1500, 255);
    OpB->setText(QStringLiteral("Pasif Bilanço"));
    // One side is preset, so the first calculation has a definite choice.
    OpA->setChecked(true);
}

void BILANCO::AKTHAZIRLA() {
    duzeniYaz(aktifDuzeni());
}

void BILANCO::PSFHAZIRLA() {
    duzeniYaz(pasifDuzeni());
}

BilancoYuzu BILANCO::yuz() const {
    // Only OpA is asked; anything but a checked OpA counts as Pasif.
    return OpA->isChecked() ? BilancoYuzu::Aktif : BilancoYuzu::Pasif;
}

MaliTablo BILANCO::hesapla(const DefterToplamlari& toplamlar) const {
    return bilancoTablosu(toplamlar, yuz());
}

std::optional<HucreListesi> BILANCO::hucreler(const MaliTablo& tablo) const {
    const std::optional<QString> ad = sirketAdi();
    // Without a company name there are no cells at all, rather than a sheet with an empty heading.
    if (!ad) {
        return std::nullopt;
    }
    return bilancoHucreleri(tablo, *ad, yuz());
}

}  // namespace onm
