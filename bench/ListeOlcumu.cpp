// The invoice list over a year of 100,000 invoices (1,000,000 postings: eight lines, the VAT
// and a cost posting each, the four kinds and three currencies by turns, 200 accounts): the
// first page the grid shows and the per-currency totals under it, the totals beside the same
// totals by one plain statement over the postings (the floor). SQLite always; PostgreSQL too
// with ONMUHASEBE_PG set.
#include <QDate>
#include <QSqlQuery>
#include <string>

#include "OlcumOrtami.h"
#include "documents/lists/BelgeListeleri.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

constexpr int Faturalar = 100000;
// The SQL in doldur takes the last of these ten postings, j 9, as the cost posting, so this number
// and that 9 change together.
constexpr int FaturaKaydi = 10;
constexpr int Hesaplar = 200;
constexpr int SayfaSatiri = 200;

// 1 .. n as rows of n, on both engines.
QString sayilar(int n) {
    // Returns only the WITH clause; the caller appends the INSERT ... SELECT that reads n from s.
    return QStringLiteral(
               "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE "
               "n < %1) ")
        .arg(n);
}

// Fills the tables by set-based statements, with every value worked out from the row number, so
// both engines get the same ledger. The cards come first, then Kayit, then Cari_H, which is
// selected from Kayit.
void doldur(const QSqlDatabase& db, int mod) {
    const bool pg = mod == DepolamaSunucu;
    // Four digits with leading zeros. The cards' MID1 and the postings' account ids both come from
    // this expression, so they join as equal text.
    const QString dort = pg ? QStringLiteral("lpad(CAST(%1 AS TEXT), 4, '0')")
                            : QStringLiteral("printf('%04d', %1)");
    calistir(db, sayilar(Hesaplar) +
                     QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, "
                                    "Ana_Hs, Grupkod, Sil) SELECT n, %1, 'Hesap ' || n, "
                                    "'Hesap ' || n, CASE WHEN n %% 2 = 0 THEN 320 ELSE 120 END, "
                                    "'01', 0 FROM s")
                         .arg(dort.arg(QStringLiteral("n")))
                         .replace(QStringLiteral("%%"), QStringLiteral("%")));
    // Posting j of invoice i: j 9 the cost posting, the others on the account's side.
    const QString i = QStringLiteral("((n - 1) / %1 + 1)").arg(FaturaKaydi);
    const QString j = QStringLiteral("((n - 1) % %1)").arg(FaturaKaydi);
    const QString tur = QStringLiteral("(%1 % 4 + 1)").arg(i);
    // Invoice i goes to account i % 200 + 1, so invoice 76 goes to 0077. Even invoices have kind 1
    // or 3 and land on odd accounts, which is why the 120 or 320 in cariHs agrees with the card's
    // Ana_Hs.
    const QString hesap = dort.arg(QStringLiteral("(%1 % %2 + 1)").arg(i).arg(Hesaplar));
    // Spreads the invoices over days 0 to 364. Dividing by one more than the invoice count keeps
    // the last one inside the year: 100000 * 365 / 100001 is 364, December 31.
    const QString gun = QStringLiteral("(%1 * 365 / %2)").arg(i).arg(Faturalar + 1);
    const QString tarih = pg ? QStringLiteral("DATE '2026-01-01' + CAST(%1 AS INTEGER)").arg(gun)
                             : QStringLiteral("date('2026-01-01', '+' || %1 || ' days')").arg(gun);
    const QString no = pg ? QStringLiteral("'F' || lpad(CAST(%1 AS TEXT), 6, '0')").arg(i)
                          : QStringLiteral("printf('F%06d', %1)").arg(i);
    const QString maliyet = QStringLiteral("%1 = 9").arg(j);
    const QString cariBorcta = QStringLiteral("%1 IN (1, 4)").arg(tur);
    const QString cariHs = QStringLiteral("CASE WHEN %1 IN (1, 3) THEN 120 ELSE 320 END").arg(tur);
    // Builds the account, group and id columns of one side. The party is on the debit side for
    // kinds 1 and 4 and on the credit side for 2 and 3, with 600 or 153 opposite; the cost posting
    // is 621 against 153 for every kind.
    const auto taraf = [&](bool borc) {
        const QString cariTaraf = borc ? cariBorcta : QStringLiteral("NOT ") + cariBorcta;
        // All values go in through one arg call, which substitutes in a single pass. With chained
        // calls, the %04d inside hesap on SQLite could be taken for a place marker.
        return QStringLiteral(
                   "CASE WHEN %1 THEN %2 WHEN %3 THEN %4 ELSE %5 END, '01', CASE "
                   "WHEN %1 THEN '0001' WHEN %3 THEN %6 ELSE '0001' END")
            .arg(maliyet, borc ? QStringLiteral("621") : QStringLiteral("153"), cariTaraf, cariHs,
                 borc ? QStringLiteral("153") : QStringLiteral("600"), hesap);
    };
    calistir(db, sayilar(Faturalar * FaturaKaydi) +
                     QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, "
                                    "A_MID, Evrak_Kodu, Evrak_No, islem_Kod, Sil) SELECT ") +
                     tarih + QStringLiteral(", ") + taraf(true) + QStringLiteral(", ") +
                     taraf(false) + QStringLiteral(", ") + tur + QStringLiteral(", ") + no +
                     QStringLiteral(", 2, 0 FROM s"));
    // The invoice's index from 0, found from the record number. This relies on Kayit_No running
    // from 1 without gaps in the order of n, as the first fill of an empty table is expected to
    // give.
    const QString fatura = QStringLiteral("((Kayit_No - 1) / %1)").arg(FaturaKaydi);
    // The currency goes by invoice, so its ten postings share one. Record 11 belongs to the second
    // invoice, in USD: 111 in Tutar_Ytl and 111 / 30.0 = 3.7 in Tutar_Dvz1. The decimal divisor
    // prevents integer division, which would give 3.
    calistir(db, QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, "
                                "Vade, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2) SELECT Kayit_No, "
                                "'Satır', CASE %1 % 3 WHEN 0 THEN 'YTL' WHEN 1 THEN 'USD' ELSE "
                                "'EURO' END, CASE %1 % 3 WHEN 0 THEN 1 WHEN 1 THEN 30 ELSE 35 "
                                "END, Tarih, 100 + Kayit_No % 50, CASE %1 % 3 WHEN 1 THEN (100 "
                                "+ Kayit_No % 50) / 30.0 ELSE 0 END, CASE %1 % 3 WHEN 2 THEN "
                                "(100 + Kayit_No % 50) / 35.0 ELSE 0 END FROM Kayit")
                     .arg(fatura));
    // Gathers statistics on the freshly filled tables, so the planner knows their sizes for the
    // list and for the floor alike.
    calistir(db, QStringLiteral("ANALYZE"));
}

// Returns an invalid connection once the run is marked as skipped; callers test isValid and leave
// before their timed loop.
QSqlDatabase hazir(benchmark::State& durum, int mod) {
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        durum.SkipWithError("ONMUHASEBE_PG not set");
        return {};
    }
    const VeritabaniAdresi adres =
        olcum::birKezHazirla(mod, QStringLiteral("fatura_listesi_olcum"),
                             [mod](const QSqlDatabase& db) { doldur(db, mod); });
    return Baglanti::ac(adres, VeritabaniTuru::Sirket);
}

ListeFiltresi yil() {
    ListeFiltresi f;
    f.bas = QDate(2026, 1, 1);
    f.bit = QDate(2026, 12, 31);
    return f;
}

// The first page of the whole year's invoices, then of one account's.
void ilkSayfa(benchmark::State& durum, int mod, bool hesapli) {
    const QSqlDatabase db = hazir(durum, mod);
    if (!db.isValid()) {
        return;
    }
    ListeFiltresi f = yil();
    if (hesapli) {
        // Account 0077 is an odd one, so it sits under 120. It has 500 of the 100,000 invoices,
        // more than one page of 200.
        f.hesap = HesapAnahtari{120, QStringLiteral("01"), QStringLiteral("0077")};
    }
    std::size_t satir = 0;
    for (auto _ : durum) {
        satir = listeSayfasi(db, BelgeListesiTuru::Fatura, f, {}, SayfaSatiri).satirlar.size();
    }
    durum.counters["satir"] = static_cast<double>(satir);
}

// The same totals as one plain statement over the postings: the listed invoices' rows on a
// customer or supplier side of a live card, each signed in its own currency.
const QString DuzToplamlar = QStringLiteral(
    "SELECT SUM(CASE WHEN c.islem_Dvz = 'YTL' THEN s.i * c.Tutar_Ytl END),"
    " SUM(CASE WHEN c.islem_Dvz = 'USD' THEN s.i * c.Tutar_Dvz1 END),"
    " SUM(CASE WHEN c.islem_Dvz = 'EURO' THEN s.i * c.Tutar_Dvz2 END) FROM ("
    " SELECT k.Kayit_No, CASE WHEN k.Evrak_Kodu IN (1, 4) THEN 1 ELSE -1 END AS i,"
    "  CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END AS g,"
    "  CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END AS m"
    " FROM Kayit k WHERE k.Sil = 0 AND k.Evrak_Kodu IN (1, 2, 3, 4) AND k.Evrak_No <> ''"
    " AND k.Tarih BETWEEN ? AND ? AND CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE"
    " k.B_Hs END IN (120, 320)) s JOIN Cari_H c ON c.Kayit_No = s.Kayit_No"
    " JOIN Hesaplar h ON h.Grupkod = s.g AND h.MID1 = s.m AND h.Sil = 0");

// The list's totals are the timed work and DuzToplamlar is the floor. Both take their dates from
// the same filter, bound in the order of the two marks in BETWEEN.
void toplamlar(benchmark::State& durum, int mod) {
    const QSqlDatabase db = hazir(durum, mod);
    if (!db.isValid()) {
        return;
    }
    const ListeFiltresi f = yil();
    double ytl = 0;
    olcum::tabanla(
        durum, [&] { ytl = faturaToplamlari(db, f).ytl; },
        [&] {
            olcum::duzOku(db, DuzToplamlar, {f.bas, f.bit});
        });
    benchmark::DoNotOptimize(ytl);
}

}  // namespace

int main(int argc, char** argv) {
    // Both engines are registered whether or not the server is configured; hazir skips the
    // server's runs. Registration has to come before olcumleriCalistir, which runs what is
    // registered by then.
    for (const auto& [ad, mod] :
         {std::pair{"Sqlite", DepolamaGomulu}, std::pair{"Postgres", DepolamaSunucu}}) {
        const std::string a = ad;
        benchmark::RegisterBenchmark(("ilkSayfa/" + a).c_str(), ilkSayfa, mod, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ilkSayfa/" + a + "_hesap").c_str(), ilkSayfa, mod, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("toplamlar/" + a).c_str(), toplamlar, mod)
            ->Unit(benchmark::kMillisecond);
    }
    return olcum::olcumleriCalistir(argc, argv);
}
