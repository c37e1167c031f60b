// The movement statement of one card.
#include "core/StokBakiyesi.h"
#include "reports/stok/StokRaporIcleri.h"

namespace onm {

using namespace stokrapor;

// The order must match the indexes in HareketSutunu, since the totals and the export read cells by
// those numbers. These twelve entries cover indexes 0 to 11; a row carries two more values, 12 and
// 13, that no column here describes.
const std::vector<ListeSutunu>& hareketSutunlari() {
    using T = SutunTuru;
    static const std::vector<ListeSutunu> s{
        {"Kayıt No.", 0, Orta, Orta, T::Tamsayi},  {"Tarih", 1500, Orta, Orta, T::Tarih},
        {"Evrak No.", 1500, Orta, Orta, T::Metin}, {"Evrak Türü", 1500, Sol, Sol, T::Metin},
        {"Hesap Adı", 3000, Sol, Sol, T::Metin},   {"G/Ç", 500, Orta, Orta, T::Metin},
        {"Miktar", 1200, Orta, Orta, T::Miktar},   {"Birim", 1000, Orta, Orta, T::Metin},
        {"Birim Fiyat", 1500, Sag, Sag, T::Fiyat}, {"Döviz Kuru", 1500, Sag, Sag, T::Kur},
        {"Trh", 0, Orta, Orta, T::Tarih},          {"Depo", 1500, Sag, Sag, T::Metin}};
    return s;
}

std::optional<std::vector<ListeSatiri>> stokHareketleri(const QSqlDatabase& db,
                                                        const QString& stokKodu, const QDate& bas,
                                                        const QDate& bit) {
    // Stock rows are matched on the card key, not on the code as typed. An unknown code returns
    // nullopt, while a known card with no movements in the range returns an empty vector, so a
    // caller can tell the two apart.
    const std::optional<QString> sid = stokAnahtari(db, stokKodu);
    if (!sid) {
        return std::nullopt;
    }
    const QHash<QString, QString> depolar = depoAdlari(db);
    // The counter-account: the current account with the group and id of the other side.
    const auto karsi = [](CariYan yan) {
        // MIN keeps the subquery to a single value when several account rows match, and gives null
        // when none does.
        return QStringLiteral("(SELECT MIN(h.UNVAN) FROM Hesaplar h WHERE %1)")
            .arg(cariHesapSatirlari(yan, CariKapsam::Tum, QStringLiteral("h.Grupkod"),
                                    QStringLiteral("h.MID1")));
    };
    // The reads below go by position, so a column added in the middle shifts them: 4 and 5 are the
    // debit and credit names, 6 and 7 the first-unit in and out, 13 and 14 the second-unit ones.
    // The left joins keep stock rows that have no Cari_H line or document kind; both end dates are
    // included.
    Sorgu s(db,
            QStringLiteral("SELECT k.Kayit_No, k.Tarih, k.Evrak_No, e.Aciklama, ") +
                karsi(CariYan::Borc) + QStringLiteral(", ") + karsi(CariYan::Alacak) +
                QStringLiteral(
                    ", s.Giren1, s.Cikan1, s.Birim1, c.B_Fiyat, c.Doviz_Kuru, s.Depo_Kodu, "
                    "c.Tutar_Ytl, s.Giren2, s.Cikan2 FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                    "s.Kayit_No LEFT JOIN Cari_H c ON "
                    "c.Kayit_No = k.Kayit_No LEFT JOIN Evrak_Turu e ON e.Evrak_Kodu = "
                    "k.Evrak_Kodu WHERE k.Sil = 0 AND s.Stok_Kodu = ? AND k.Tarih BETWEEN ? AND ? "
                    "ORDER BY k.Tarih, k.Kayit_No"),
            {*sid, bas, bit});
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<ListeSatiri> satirlar;
    while (s.sonraki()) {
        // Out when the row takes stock away, in otherwise; the name is the other side's.
        const bool cikis = s.deger(7).toDouble() != 0;
        // A null quantity reads as 0, so a row with neither in nor out counts as an entry of 0.
        const double miktar = cikis ? s.deger(7).toDouble() : s.deger(6).toDouble();
        const double ikinci = cikis ? s.deger(14).toDouble() : s.deger(13).toDouble();
        // A line in the second unit is priced per box: shown beside the first-unit quantity,
        // the price is per first unit, so quantity × price is the line's amount.
        QVariant fiyat = sayi(s.deger(9));
        // For example 2 boxes holding 24 pieces at 60 a box give 60 × 2 / 24 = 5 a piece, and 24 ×
        // 5 is again 120. Without a second-unit quantity the price stays as stored; the test on
        // miktar prevents a division by zero.
        if (!fiyat.isNull() && ikinci != 0 && miktar != 0) {
            fiyat = fiyat.toDouble() * ikinci / miktar;
        }
        const QDate tarih = s.deger(1).toDate();
        const QString depo = s.deger(11).toString();
        ListeSatiri r;
        // Values stand in HareketSutunu order. The date fills both Tarih and Trh, and the depot
        // name at 11 is followed by its code at 12, then the amount at 13. A depot code missing
        // from the list gives an empty name but keeps its code.
        r.degerler = {s.deger(0).toLongLong(),
                      tarih,
                      s.deger(2).toString(),
                      s.deger(3).toString(),
                      cikis ? s.deger(4).toString() : s.deger(5).toString(),
                      cikis ? Eksi : Arti,
                      miktar,
                      s.deger(8).toString(),
                      fiyat,
                      sayi(s.deger(10)),
                      tarih,
                      depolar.value(depo),
                      depo,
                      sayi(s.deger(12))};
        r.evrakNo = s.deger(2).toString();
        r.eksi = cikis;
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

// Relies on stokHareketleri placing the code right after the depot name; a shorter row yields an
// empty text.
QString hareketDeposu(const ListeSatiri& satir) {
    return satir.degerler.value(HareketSutunu::Depo + 1).toString();
}

// Sorts each row into in or out by its mark, not by the sign of its quantity; a row with neither
// mark adds to nothing.
HareketToplamlari hareketToplamlari(const std::vector<ListeSatiri>& satirlar) {
    namespace H = HareketSutunu;
    HareketToplamlari t;
    for (const ListeSatiri& r : satirlar) {
        const QString gc = r.degerler.value(H::GC).toString();
        const double miktar = hucreSayisi(r, H::Miktar);
        // The line's amount in YTL, whatever the document's currency.
        const double tutar = hucreSayisi(r, H::Tutar);
        if (gc == Arti) {
            t.girenMiktar += miktar;
            t.girenTutar += tutar;
        } else if (gc == Eksi) {
            t.cikanMiktar += miktar;
            t.cikanTutar += tutar;
        }
    }
    // The balance comes first because the next two lines overwrite the raw sums with rounded ones;
    // taken later, it would be a difference of rounded figures. The amounts are left unrounded.
    t.mevcutMiktar = stokBakiyesi(t.girenMiktar - t.cikanMiktar);
    t.girenMiktar = stokBakiyesi(t.girenMiktar);
    t.cikanMiktar = stokBakiyesi(t.cikanMiktar);
    return t;
}

// Looks the posting up again by number, so one deleted since the list was read gives nullopt, as
// does a kind outside the switch. The document number is passed through as the caller gave it.
std::optional<HareketBelgesi> hareketBelgesi(const QSqlDatabase& db, const QVariant& kayitNo,
                                             const QString& evrakNo) {
    Sorgu s(db,
            QStringLiteral("SELECT A_Hs, A_Gr, A_MID, B_Hs, B_Gr, B_MID, islem_Kod FROM Kayit "
                           "WHERE Sil = 0 AND Kayit_No = ?"),
            {kayitNo.toLongLong()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    using namespace IslemKodu;
    HareketBelgesi b;
    b.evrakNo = evrakNo;
    switch (s.deger(6).toInt()) {
        case Satis_Kalemi:
        case Alis_Kalemi:
        case Satis_Iade_Kalemi:
        case Alis_Iade_Kalemi:
            b.pencere = QStringLiteral("FATURA");
            break;
        case Satis_Irsaliye_Kalemi:
        case Alis_Irsaliye_Kalemi:
            b.pencere = QStringLiteral("IRSALIYE");
            break;
        // Quick sales and purchases take this fixed account instead of either side of the posting,
        // hence the return before the side is chosen.
        case Hizli_Satis_Kalemi:
        case Hizli_Alis_Kalemi:
            b.pencere = QStringLiteral("HIZLISATIS");
            b.hesapYaz = true;
            b.anaHesap = QStringLiteral("000");
            b.grup = QStringLiteral("01");
            b.hesap = QStringLiteral("001");
            return b;
        // Transfers leave hesapYaz false, so the account fields stay empty.
        case Depo_Giris:
        case Depo_Cikis:
            b.pencere = QStringLiteral("DEPOAKTARIMI");
            b.aktarim = true;
            return b;
        default:
            return std::nullopt;
    }
    // The account stands on the credit side when that side is a current account.
    const int aHs = s.deger(0).toInt();
    // An offset into the selected columns: 0 reads A_Hs, A_Gr and A_MID, 3 reads the B columns.
    // The B side is the fallback and is not itself checked for being a current account.
    const int ilk = aHs == AnaHesapKodu::Saticilar || aHs == AnaHesapKodu::Alicilar ? 0 : 3;
    b.hesapYaz = true;
    b.anaHesap = s.deger(ilk).toString();
    b.grup = s.deger(ilk + 1).toString();
    b.hesap = s.deger(ilk + 2).toString();
    return b;
}

// Cells are indexed directly here, so each row must hold at least the grid's columns, as those
// from stokHareketleri do.
Hucreler hareketHucreleri(const std::vector<ListeSatiri>& satirlar, const QDate& bas,
                          const QDate& bit) {
    namespace H = HareketSutunu;
    Hucreler h{{QStringLiteral("B4"), bas}, {QStringLiteral("B5"), bit}};
    int satir = 8;
    for (const ListeSatiri& r : satirlar) {
        // Formatting works on a copy, so the caller's rows keep their numbers for the totals.
        ListeSatiri metinli = r;
        // The date, the quantity and the mark go as the grid shows them.
        metinli.degerler[H::Tarih] = hucreMetni(r.degerler[H::Tarih], SutunTuru::Tarih);
        metinli.degerler[H::Miktar] = hucreMetni(r.degerler[H::Miktar], SutunTuru::Miktar);
        // A movement without a price is exported as 0, whereas a missing exchange rate stays null.
        if (metinli.degerler[H::Fiyat].isNull()) {
            metinli.degerler[H::Fiyat] = 0.0;
        }
        // The list fixes the sheet columns: Tarih lands in A, EvrakNo in B and so on to Kur in I,
        // the first row giving A8 to I8. No layout is passed, so price and rate go out without
        // rounding to a mask.
        sayfaSatiri(h, satir++, metinli,
                    {H::Tarih, H::EvrakNo, H::EvrakTuru, H::HesapAdi, H::GC, H::Miktar, H::Birim,
                     H::Fiyat, H::Kur});
    }
    return h;
}

}  // namespace onm
