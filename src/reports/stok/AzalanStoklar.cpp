// The decreasing-stock report.
#include "core/StokBakiyesi.h"
#include "reports/stok/StokRaporIcleri.h"

namespace onm {

using namespace stokrapor;

// The order of these 13 columns must agree with the values azalanStoklar puts in a row and with
// the AzalanSutunu indices used to read them.
const std::vector<ListeSutunu>& azalanSutunlari() {
    using T = SutunTuru;
    static const std::vector<ListeSutunu> s{
        {"", 260, Orta, Orta, T::Metin},           {"Stok Kodu", 1000, Orta, Orta, T::Metin},
        {"Stok Adı", 2000, Sol, Sol, T::Metin},    {"Grubu", 2000, Sol, Sol, T::Metin},
        {"Açıklama", 2000, Sol, Sol, T::Metin},    {"Miktar", 1000, Orta, Orta, T::Miktar},
        {"Min.", 1000, Orta, Orta, T::Miktar},     {"Eksik", 1000, Orta, Orta, T::Miktar},
        {"Birim", 1000, Orta, Orta, T::Metin},     {"2.Brm.Miktar", 1000, Orta, Orta, T::Miktar},
        {"2.Birim", 1000, Orta, Orta, T::Metin},   {"SID2", 0, Sol, Sol, T::Metin},
        {"Alınan Firma", 2000, Sol, Sol, T::Metin}};
    return s;
}

// Reads the last purchase of each card into a table first, then the balances, and joins the two by
// the card's key in the loop. The minimum and the supplier are tested in code and not in SQL, so
// adim is called only for the rows that are kept.
std::vector<ListeSatiri> azalanStoklar(const QSqlDatabase& db, const AzalanFiltresi& f,
                                       const Adim& adim) {
    // The account of each card's last purchase, found for every card in one statement.
    struct Tedarikci {
        HesapAnahtari anahtar;
        QString unvan;
    };
    QHash<QString, Tedarikci> sonAlis;
    {
        // Numbers each card's purchases from the newest date down, the higher record number
        // winning on the same day: of records 40 and 41 of one day, 41 gets Sira 1. MAX makes the
        // title a single value even when several accounts match, as a subquery in the select list
        // must return one.
        Sorgu s(db, QStringLiteral(
                        "SELECT x.B_MID, x.A_Hs, x.A_Gr, x.A_MID, (SELECT MAX(h.UNVAN) FROM "
                        "Hesaplar h WHERE h.MID1 = x.A_MID AND h.Grupkod = x.A_Gr) FROM (SELECT "
                        "k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, ROW_NUMBER() OVER (PARTITION BY "
                        "k.B_MID ORDER BY k.Tarih DESC, k.Kayit_No DESC) AS Sira FROM Kayit k "
                        "WHERE k.Sil = 0 AND k.B_Hs = 153 AND k.A_Hs IN (120, 320)) x WHERE "
                        "x.Sira = 1"));
        // Has to be set before the query runs to take effect; the results are read once from start
        // to end.
        s.ham().setForwardOnly(true);
        s.calistir();
        while (s.sonraki()) {
            sonAlis.insert(s.deger(0).toString(),
                           {{s.deger(1).toInt(), s.deger(2).toString(), s.deger(3).toString()},
                            s.deger(4).toString()});
        }
    }
    Parca p;
    // The balance is the sum of all live movements, with no date limit. The inner joins mean that
    // a card without a live movement gives no row, and cards without a minimum are left out.
    p += QStringLiteral(
        "SELECT t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Aciklama, SUM(s.Giren1 - s.Cikan1), "
        "t.Min_St, t.Birim1, t.Birim_Carpan, t.Birim2, t.SID2 FROM Stok_H s JOIN Kayit k ON "
        "k.Kayit_No = s.Kayit_No JOIN Stok_Tanim t ON t.SID2 = s.Stok_Kodu JOIN Gruplar g ON "
        "g.Grup = t.Stok_Grubu WHERE k.Sil = 0 AND t.Sil = 0 AND g.Sil = 0 AND t.A_Hs <> 0 AND "
        "g.Ana_Hs = 153 AND t.Min_St IS NOT NULL");
    if (!kirpik(f.grup).isEmpty()) {
        p.ekle(QStringLiteral(" AND t.Stok_Grubu = ?"), kirpik(f.grup));
    }
    // The depot tested is the one on the card, not that of the movement, so the balance still
    // covers the card's movements in every depot.
    if (!kirpik(f.depo).isEmpty()) {
        p.ekle(QStringLiteral(" AND t.Depo_Kodu = ?"), kirpik(f.depo));
    }
    p += QStringLiteral(
        " GROUP BY t.SID2, t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Aciklama, t.Min_St, t.Birim1, "
        "t.Birim_Carpan, t.Birim2 ORDER BY t.Stok_Kodu, t.SID2");
    Sorgu s = oku(db, p);
    std::vector<ListeSatiri> satirlar;
    while (s.sonraki()) {
        // The balance as shown decides, not the tail of its sum.
        const double miktar = stokBakiyesi(s.deger(4).toDouble());
        // A balance equal to the minimum is kept, with a shortage of 0.
        if (miktar > s.deger(5).toDouble()) {
            continue;
        }
        const QString sid = s.deger(9).toString();
        // A card for which no purchase was found passes the supplier test below, whatever supplier
        // was chosen, and gets an empty supplier title.
        const auto son = sonAlis.constFind(sid);
        // An account is its group and id, whatever main account the purchase booked it on.
        if (f.tedarikci && son != sonAlis.cend() &&
            !(son->anahtar.grup == f.tedarikci->grup && son->anahtar.id == f.tedarikci->id)) {
            continue;
        }
        // Never negative, as higher balances were skipped above: a minimum of 10 and a balance of
        // 7 give 3. The second-unit column converts this shortage, not the balance.
        const double eksik = s.deger(5).toDouble() - miktar;
        ListeSatiri r;
        // Each row starts ticked; AZALANSTOKLAR::isaretle switches between this dot and an empty
        // text.
        r.degerler = {QStringLiteral("."),
                      s.deger(0).toString(),
                      s.deger(1).toString(),
                      s.deger(2).toString(),
                      s.deger(3).toString(),
                      miktar,
                      s.deger(5).toDouble(),
                      eksik,
                      s.deger(6).toString(),
                      ikinciBirimde(eksik, s.deger(7)),
                      s.deger(8).toString(),
                      sid,
                      son != sonAlis.cend() ? son->unvan : QString()};
        satirlar.push_back(std::move(r));
        if (adim) {
            adim();
        }
    }
    return satirlar;
}

Hucreler azalanHucreleri(const std::vector<ListeSatiri>& satirlar, const QString& unvan,
                         const QDate& bugun) {
    namespace A = AzalanSutunu;
    // The supplier's title goes to B4 and may be empty; the rows start at row 7.
    Hucreler h{{QStringLiteral("B4"), unvan}, {QStringLiteral("G2"), bugun}};
    int satir = 7;
    for (const ListeSatiri& r : satirlar) {
        sayfaSatiri(h, satir++, r,
                    {A::StokKodu, A::StokAdi, A::Grubu, A::Aciklama, A::Miktar, A::Min, A::Eksik});
    }
    return h;
}

}  // namespace onm
