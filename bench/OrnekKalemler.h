#pragma once

#include <vector>

#include "documents/EvrakModeli.h"

namespace onm::olcum {

// The document benchmarks' lines: one card, line i of i + 1 pieces at 12 with VAT 18 and a
// purchase price of 7 a piece, so every document writes the same postings.
inline std::vector<EvrakKalemi> ornekKalemler(int sayi) {
    std::vector<EvrakKalemi> kalemler;
    for (int i = 0; i < sayi; ++i) {
        EvrakKalemi k;
        k.sid = QStringLiteral("0001");
        k.miktar = i + 1;
        k.birim = QStringLiteral("Adet");
        k.birimFiyat = Ondalik(12);
        k.kdvOrani = Ondalik(18);
        k.tutar = Ondalik(12 * (i + 1));
        k.alisFiyati = Ondalik(7 * (i + 1));
        k.depo = VarsayilanDepo;
        kalemler.push_back(k);
    }
    return kalemler;
}

}  // namespace onm::olcum
