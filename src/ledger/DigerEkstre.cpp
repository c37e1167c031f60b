/*
 * Builds an account statement from one query over both sides of the postings. The reading loop
 * adds rows before the start date to the carried-forward and keeps the others as statement rows
 * with a period total. A second pass then gives the rows their running balances, which is why it
 * starts from the finished carried-forward. Balances are kept separately for each currency, with
 * debit as plus and credit as minus.
 */
#include "ledger/DigerEkstre.h"

#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// An amount missing in the database counts as zero.
double sayiDegeri(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// The postings with the account on one side up to the end date; `borc` the debit side.
QString yari(const char* taraf, bool borc) {
    // UNION ALL matches columns by position, so both halves share this list, and the loop reads it
    // by index 0 to 12. `taraf` becomes part of column names and must be a fixed "A" or "B". The
    // IS NULL test is needed because NULL NOT IN (5, 6) is not true in SQL and would drop postings
    // without a document code.
    return QStringLiteral(
               "SELECT k.Kayit_No, k.Evrak_Kodu, k.Tarih, k.Evrak_No, t.Aciklama, c.Aciklama, "
               "%2 AS BAK, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru, c.islem_Dvz, "
               "c.Vade "
               "FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
               "LEFT JOIN Evrak_Turu t ON t.Evrak_Kodu = k.Evrak_Kodu "
               "WHERE k.%1_MID = ? AND k.%1_Hs = ? AND k.%1_Gr = ? AND k.Sil = 0 "
               "AND k.Tarih <= ? AND (k.Evrak_Kodu IS NULL OR k.Evrak_Kodu NOT IN (5, 6))")
        .arg(QLatin1String(taraf), borc ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

bool kdvHesabi(int ana) {
    return ana == AnaHesapKodu::Indirilecek_Kdv || ana == AnaHesapKodu::Diger_Kdv;
}

Ekstre digerEkstreHazirla(const QSqlDatabase& db, const HesapUclusu& h, const QDate& bas,
                          const QDate& bit) {
    // There is no lower date limit, since earlier postings make the carried-forward. The sort is
    // by date, record number and side; descending puts the debit row (1) before the credit row (0)
    // when a posting has both.
    Sorgu s(db,
            yari("A", false) + QStringLiteral(" UNION ALL ") + yari("B", true) +
                QStringLiteral(" ORDER BY 3, 1, 7 DESC"),
            {h.hesap, h.ana, h.grup, bit, h.hesap, h.ana, h.grup, bit});
    s.ham().setForwardOnly(true);
    s.calistir();
    Ekstre e;
    e.baslik.bas = bas;
    e.baslik.bit = bit;
    UcTutar yuruyen;
    const bool kdvli = kdvHesabi(h.ana);
    const int ytlOndalik = tutarOndaligi(Doviz::Ytl);
    const int usdOndalik = tutarOndaligi(Doviz::Usd);
    const int euroOndalik = tutarOndaligi(Doviz::Euro);
    while (s.sonraki()) {
        EkstreSatiri r;
        r.kayitNo = s.deger(0).toLongLong();
        r.evrakKodu = s.deger(1).toInt();
        r.tarih = tarihDegeri(s.deger(2));
        r.borc = s.deger(6).toInt() == 1;
        r.ytl = yuvarla(sayiDegeri(s.deger(7)), ytlOndalik);
        r.usd = yuvarla(sayiDegeri(s.deger(8)), usdOndalik);
        r.euro = yuvarla(sayiDegeri(s.deger(9)), euroOndalik);
        r.dvz = kdvli ? QStringLiteral("YTL") : s.deger(11).toString();
        const auto d = dovizOku(r.dvz);
        const std::optional<double> tutar = r.kendiTutari();
        // A row without an amount in its own currency counts as 0.
        const double isaretli = tutar ? (r.borc ? *tutar : -*tutar) : 0.0;
        if (r.tarih < bas) {
            if (d) {
                e.bakiye.devir.ekle(*d, isaretli);
            }
            continue;
        }
        r.evrakNo = s.deger(3).toString();
        r.evrakTuru = s.deger(4).toString();
        r.aciklama = s.deger(5).toString();
        r.kur = yuvarla(sayiDegeri(s.deger(10)), 4);
        r.vade = tarihDegeri(s.deger(12));
        if (d) {
            e.bakiye.donem.ekle(*d, isaretli);
        }
        e.satirlar.push_back(std::move(r));
    }
    // With 100 carried forward, a debit of 50 and a credit of 30, the rows show 150 and 120; the
    // period total is 20 and the general total 120.
    yuruyen = e.bakiye.devir;
    for (EkstreSatiri& r : e.satirlar) {
        const auto d = dovizOku(r.dvz);
        if (d) {
            yuruyen.ekle(*d, r.borc ? *r.kendiTutari() : -*r.kendiTutari());
            r.bakiye = yuruyen[*d];
        }
    }
    for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        e.bakiye.genel[d] = e.bakiye.devir[d];
        e.bakiye.genel.ekle(d, e.bakiye.donem[d]);
    }
    return e;
}

}  // namespace onm
