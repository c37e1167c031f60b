// Purchases and sales per card, warehouse and account.
#include "reports/stok/StokRaporIcleri.h"

namespace onm {

using namespace stokrapor;

namespace {

// The side of the stock account: the credit side for sales, the debit side for purchases.
QString stokTarafi(const QString& hs) {
    // The marker %1 occurs three times and a single arg call fills them all. The outer brackets
    // hold the OR terms together when the text is joined to other conditions with AND.
    return QStringLiteral("(%1 BETWEEN 150 AND 157 OR %1 = 0 OR %1 BETWEEN 600 AND 610)").arg(hs);
}

}  // namespace

// The layouts are built once and returned by reference, so a caller may keep the reference. Their
// column order is also the order of the values in each row from alisSatisRaporu, so the two must
// change together.
const std::vector<ListeSutunu>& alisSatisSutunlari(bool satis, bool lot) {
    using T = SutunTuru;
    const auto kur = [](bool satis, bool lot) {
        // The card's key has width 0 but stays first in every layout, because opening a row reads
        // it from index 0.
        std::vector<ListeSutunu> s{{"SID2", 0, Orta, Orta, T::Metin}};
        if (lot) {
            // The lot column goes in at index 1 and moves all later columns up by one, which is
            // what the offset k stands for wherever rows are read.
            s.push_back({"Lot No.", 1000, Orta, Orta, T::Tamsayi});
        }
        s.insert(s.end(), {{"Stok Kodu", 1000, Orta, Orta, T::Metin},
                           {"Stok Adı", 2000, Sol, Sol, T::Metin},
                           {"Grubu", 1500, Sol, Sol, T::Metin},
                           {"Depo", 1500, Sol, Sol, T::Metin},
                           {"Açıklama", 2000, Sol, Sol, T::Metin},
                           {"Miktar", 1000, Orta, Orta, T::Miktar},
                           {"Birim", 1000, Orta, Orta, T::Metin},
                           {"B.Fiyatı", 1200, Sag, Sag, T::Fiyat}});
        if (satis) {
            // The cost must stay directly before the last column: alisSatisToplamlari finds both
            // amounts by counting back from the end.
            s.push_back({lot ? ".A.Tutarı" : "A.Tutarı", 1200, Sag, Sag, T::Tutar});
        }
        s.push_back({"S.Tutarı", 1200, Sag, Sag, T::Tutar});
        return s;
    };
    // The order of the four must fit the index below: sales add 2 and lots add 1, so sales with
    // lots are entry 3.
    static const std::vector<ListeSutunu> duzenler[4] = {kur(false, false), kur(false, true),
                                                         kur(true, false), kur(true, true)};
    return duzenler[(satis ? 2 : 0) + (lot ? 1 : 0)];
}

// Builds one SELECT whose optional parts depend on side and lots, then copies each result record
// into a row laid out as in alisSatisSutunlari. Bound values are added together with their text,
// so the order of the ekle calls is the order of the question marks.
std::vector<ListeSatiri> alisSatisRaporu(const QSqlDatabase& db, const AlisSatisFiltresi& f,
                                         const Adim& adim) {
    const QString miktar = f.satis ? QStringLiteral("s.Cikan1") : QStringLiteral("s.Giren1");
    const QString lot = f.lot ? QStringLiteral("s.Lot_No, ") : QString();
    Parca p;
    // The unit price divides the amount only by the quantity that has an account entry. With 10
    // pieces booked for 200 and 5 more without an entry, the quantity shown is 15 and the price
    // 200 / 10 = 20. NULLIF turns a zero divisor into NULL, so the price becomes NULL instead of a
    // division by zero.
    p += QStringLiteral("SELECT t.SID2, ") + lot +
         QStringLiteral(
             "t.Stok_Kodu, t.Stok_Adi, g.Grupadi, s.Depo_Kodu, t.Aciklama, SUM(%1), "
             "t.Birim1, SUM(c.Tutar_Ytl) / NULLIF(SUM(CASE WHEN c.Kayit_No IS NOT NULL THEN "
             "%1 END), 0), ")
             .arg(miktar);
    // The cost of goods sold: the linked cost posting's amount while it is live.
    p += f.satis ? QStringLiteral("SUM(c1.Tutar_Ytl), ") : QString();
    // Cari_H is a left join so that movements without an account entry still count towards the
    // quantity.
    p += QStringLiteral(
        "SUM(c.Tutar_Ytl) FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No JOIN Stok_Tanim "
        "t ON t.SID2 = s.Stok_Kodu JOIN Gruplar g ON g.Grup = t.Stok_Grubu LEFT JOIN Cari_H c "
        "ON c.Kayit_No = s.Kayit_No");
    if (f.satis) {
        // The test on k1.Sil belongs to the join: in the WHERE clause it would drop every sale
        // that has no live cost record, whereas here only its cost becomes NULL.
        p += QStringLiteral(
            " LEFT JOIN Kayit k1 ON k1.Kayit_No = c.Alis_Kyt_No AND k1.Sil = 0 LEFT JOIN Cari_H "
            "c1 ON c1.Kayit_No = k1.Kayit_No");
    }
    p += QStringLiteral(" WHERE k.Sil = 0 AND t.Sil = 0 AND g.Ana_Hs = 153 AND ") +
         stokTarafi(f.satis ? QStringLiteral("k.A_Hs") : QStringLiteral("k.B_Hs"));
    // This fragment and the next form one BETWEEN, so nothing may be added between them.
    p.ekle(QStringLiteral(" AND k.Tarih BETWEEN ?"), f.bas);
    p.ekle(QStringLiteral(" AND ?"), f.bit);
    kartFiltreleri(db, p, f.stokKodu, f.stokAdi, f.barkod);
    // A blank filter adds no condition. The group is compared by its whole name, with both sides
    // put in lower case.
    if (!kirpik(f.grup).isEmpty()) {
        p.ekle(QStringLiteral(" AND ") + kucuk(db, QStringLiteral("g.Grupadi")) +
                   QStringLiteral(" = ?"),
               trKucuk(kirpik(f.grup)));
    }
    if (!kirpik(f.depo).isEmpty()) {
        p.ekle(QStringLiteral(" AND s.Depo_Kodu = ?"), kirpik(f.depo));
    }
    const QString hs = f.satis ? QStringLiteral("k.A_Hs") : QStringLiteral("k.B_Hs");
    // The account is grouped by but not selected, so one card in one depot can give several rows
    // that look alike: sales booked on 600 and on 601 come out as two.
    p += QStringLiteral(" GROUP BY t.SID2, ") + lot +
         QStringLiteral("t.Stok_Kodu, t.Stok_Adi, g.Grupadi, s.Depo_Kodu, t.Aciklama, t.Birim1, ") +
         hs + QStringLiteral(" ORDER BY t.Stok_Kodu, t.SID2, ") + lot +
         QStringLiteral("s.Depo_Kodu, ") + hs;
    // Depot names are looked up per row; a code that isn't in the table gives an empty name.
    const QHash<QString, QString> depolar = depoAdlari(db);
    Sorgu s = oku(db, p);
    // Offset of the result fields after the key: the quantity is field 6 without lots and field 7
    // with them.
    const int k = f.lot ? 1 : 0;
    std::vector<ListeSatiri> satirlar;
    while (s.sonraki()) {
        ListeSatiri r;
        r.degerler << s.deger(0).toString();
        if (f.lot) {
            r.degerler << s.deger(1).toLongLong();
        }
        r.degerler << s.deger(1 + k).toString() << s.deger(2 + k).toString()
                   << s.deger(3 + k).toString() << depolar.value(s.deger(4 + k).toString())
                   << s.deger(5 + k).toString() << s.deger(6 + k).toDouble()
                   << s.deger(7 + k).toString() << sayi(s.deger(8 + k));
        if (f.satis) {
            // Cost first, then the sales amount, as in the layout.
            r.degerler << sayi(s.deger(9 + k)) << sayi(s.deger(10 + k));
        } else {
            r.degerler << sayi(s.deger(9 + k));
        }
        satirlar.push_back(std::move(r));
        if (adim) {
            adim();
        }
    }
    return satirlar;
}

AlisSatisToplamlari alisSatisToplamlari(const std::vector<ListeSatiri>& satirlar, bool satis,
                                        bool lot) {
    // Index of the last column. Sales with lots have 12 columns, so the amount is read at 11 and
    // the cost at 10; satis and lot must therefore be those of the search that gave the rows.
    const int son = static_cast<int>(alisSatisSutunlari(satis, lot).size()) - 1;
    AlisSatisToplamlari t;
    for (const ListeSatiri& r : satirlar) {
        if (satis) {
            t.satis += hucreSayisi(r, son);
            t.alis += hucreSayisi(r, son - 1);
        } else {
            t.alis += hucreSayisi(r, son);
        }
    }
    return t;
}

SayfaDokumu alisSatisHucreleri(const std::vector<ListeSatiri>& satirlar, bool satis, bool lot,
                               const QDate& bugun) {
    SayfaDokumu d;
    d.ilkSutunuSil = !lot;
    // Without lots the title and the date lie one column further left, in step with ilkSutunuSil.
    d.hucreler.push_back({lot ? QStringLiteral("B1") : QStringLiteral("A1"),
                          satis ? QStringLiteral("SATIŞ RAPORU") : QStringLiteral("ALIŞ RAPORU")});
    d.hucreler.push_back({lot ? QStringLiteral("I2") : QStringLiteral("H2"), bugun});
    const auto& sutunlar = alisSatisSutunlari(satis, lot);
    // Columns 1 to 10 (9 without lots); a sale's amount follows its cost in the last column.
    std::vector<int> yazilan;
    // Starts at 1 to leave out the key. Sales with lots have 12 columns, so 1 to 11 are written.
    for (int c = 1; c < static_cast<int>(sutunlar.size()); ++c) {
        yazilan.push_back(c);
    }
    for (std::size_t i = 0; i < yazilan.size(); ++i) {
        // Titles go to row 4 from the first sheet column on, and the data rows follow from row 5.
        d.hucreler.push_back(
            {hucreAdresi(4, static_cast<int>(i) + 1),
             QString::fromUtf8(sutunlar[static_cast<std::size_t>(yazilan[i])].baslik)});
    }
    int satir = 5;
    for (const ListeSatiri& r : satirlar) {
        sayfaSatiri(d.hucreler, satir++, r, yazilan, &sutunlar);
    }
    return d;
}

}  // namespace onm
