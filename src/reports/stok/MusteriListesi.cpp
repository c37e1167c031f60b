// The customer list.
#include "reports/stok/StokRaporIcleri.h"

namespace onm {

using namespace stokrapor;

// The 12 columns follow the order of the fields selected in musteriListesi, which copies them by
// position.
const std::vector<ListeSutunu>& musteriSutunlari() {
    using T = SutunTuru;
    constexpr Qt::Alignment Ust = Orta;
    static const std::vector<ListeSutunu> s{
        {"Kodu", 1000, Ust, Ust, T::Metin},      {"Tam Ünvanı", 2000, Sol, Sol, T::Metin},
        {"V.Dairesi", 1500, Sol, Sol, T::Metin}, {"V.No.", 1500, Ust, Ust, T::Metin},
        {"Adres", 1500, Sol, Sol, T::Metin},     {"Şehir", 1500, Sol, Sol, T::Metin},
        {"İlçe", 1500, Sol, Sol, T::Metin},      {"1.Tel", 1200, Ust, Ust, T::Metin},
        {"2.Tel", 1200, Ust, Ust, T::Metin},     {"Fax No.", 1200, Ust, Ust, T::Metin},
        {"E-Mail", 1200, Sol, Sol, T::Metin},    {"Web", 1500, Sol, Sol, T::Metin}};
    return s;
}

std::vector<ListeSatiri> musteriListesi(const QSqlDatabase& db) {
    // COALESCE sorts accounts without a code together with those whose code is empty, and MID1
    // settles the order among equal codes.
    Sorgu s(db,
            QStringLiteral("SELECT MID2, TAMUNVAN, Vergi_D, Vergi_No, ADRES, Sehir, Ilce, Tel1, "
                           "Tel2, Fax, email, web FROM Hesaplar WHERE Sil = 0 AND MID1 <> ? "
                           "ORDER BY COALESCE(MID2, ''), MID1"),
            {QStringLiteral("000")});
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<ListeSatiri> satirlar;
    while (s.sonraki()) {
        ListeSatiri r;
        // The limit must equal the number of fields selected; a NULL field becomes an empty text.
        for (int i = 0; i < 12; ++i) {
            r.degerler << (s.deger(i).isNull() ? QString() : s.deger(i).toString());
        }
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

Hucreler musteriHucreleri(const std::vector<ListeSatiri>& satirlar) {
    Hucreler h;
    int satir = 7;
    for (const ListeSatiri& r : satirlar) {
        // Customers go to the sheet from row 7 on, one per row, with all twelve columns in grid
        // order.
        sayfaSatiri(h, satir++, r, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    return h;
}

}  // namespace onm
