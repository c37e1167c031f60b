// Converting 50 sales dispatch notes of 20 lines each into one sales invoice, on SQLite with
// synchronous=FULL at 1,000,000 existing dispatch-note postings; with ONMUHASEBE_PG set, on
// PostgreSQL too. The notes are written fresh (untimed) before each conversion.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

#include "OlcumOrtami.h"
#include "documents/conversion/DonusumMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

constexpr int NotSayisi = 50;
constexpr int SatirSayisi = 20;
constexpr int Mevcut = 1000000;

// Only the date, the customer and the note number vary; both detail statements need nothing but
// the posting number. The standing ledger and the notes to convert both come from here, so they
// have the same shape: one unit of card 0001 at 10 YTL.
olcum::KayitYazici irsaliyeYazici(const QSqlDatabase& db) {
    return olcum::KayitYazici(
        db,
        QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                       "Evrak_Kodu, Evrak_No, islem_Kod, User_Code, Sil) VALUES (?, 120, '01', "
                       "?, 600, '01', '0001', 5, ?, 14, '001', 0) RETURNING Kayit_No"),
        {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, islem_Dvz, Doviz_Kuru, "
                        "Tutar_Dvz1, Tutar_Dvz2, B_Fiyat, Alis_Kyt_No, KDV) VALUES (?, 10, 'YTL', "
                        "0, 0, 0, 10, 0, 18)"),
         QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Cikan1, Birim1, "
                        "Depo_Kodu, KDV) VALUES (?, 0, '0001', 1, 'Adet', '01', 18)")});
}

// One company database per engine, filled once: a stock card, a customer and the postings of
// other customers' dispatch notes.
VeritabaniAdresi hazirVeritabani(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("donusum_olcum"), [](const QSqlDatabase& db) {
        calistir(db, QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                    "Stok_Grubu, Birim1, Birim_Carpan, KDV, A_Hs, Sil) VALUES (1, "
                                    "'0001', 'A1', 'Lamba', '01', 'Adet', 1, 18, 153, 0)"));
        calistir(db, QStringLiteral("INSERT INTO Hesaplar (Ana_Hs, Grupkod, MID1, UNVAN, Sil) "
                                    "VALUES (120, '01', '001', 'Çağrı Ltd.', 0)"));
        olcum::KayitYazici yazici = irsaliyeYazici(db);
        for (int i = 0; i < Mevcut; ++i) {
            // Customers run from 002 to 501 and never reach 001, so the customer being invoiced
            // has no notes except the fresh ones.
            yazici.ekle({QDate(2026, 1, 1),
                         QStringLiteral("%1").arg(i % 500 + 2, 3, 10, QLatin1Char('0')),
                         QStringLiteral("E%1").arg(i / 20)});
        }
    });
}

// Fifty fresh notes of the customer, their lines as the statement hands them over.
std::vector<DonusumKalemi> yeniNotlar(const QSqlDatabase& db) {
    // Kept across calls because the same database serves every round; starting again at 1 would
    // repeat note numbers already written.
    static long long sonraki = 0;
    std::vector<DonusumKalemi> v;
    Islem islem(db);
    olcum::KayitYazici yazici = irsaliyeYazici(db);
    for (int n = 0; n < NotSayisi; ++n) {
        const QString no = QStringLiteral("N%1").arg(++sonraki);
        for (int s = 0; s < SatirSayisi; ++s) {
            const QVariant kayitNo = yazici.ekle({QDate(2026, 3, 1), QStringLiteral("001"), no});
            // The line must describe the posting just written: its number as returned by ekle(),
            // and the same document code 5 and date that the row carries.
            v.push_back({kayitNo.toLongLong(), no, 5, QDate(2026, 3, 1), true});
        }
    }
    islem.onayla();
    return v;
}

void IrsaliyelerFaturaya(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    // Also kept across calls, so that each conversion gets an invoice number of its own, from
    // 1000001 on.
    static long long fatura = 1000000;
    for (auto _ : durum) {
        // Writing 1,000 new lines must stay out of the measured time, so the clock stops until the
        // request is complete.
        durum.PauseTiming();
        DonusumIstegi i;
        i.hedefTur = QStringLiteral("Satış Faturası");
        i.kaynakTur = QStringLiteral("Satış İrsaliyesi");
        i.evrakNo = QString::number(++fatura);
        i.tarih = QDate(2026, 3, 10);
        i.vade = QDate(2026, 4, 10);
        // Group and account must name the customer under whom yeniNotlar() writes, 120/01/001.
        i.grup = QStringLiteral("01");
        i.hesap = QStringLiteral("001");
        i.paraBirimi = QStringLiteral("YTL");
        i.kalemler = yeniNotlar(db);
        DonusumSonucu sonuc;
        durum.ResumeTiming();
        // A returned value is an error message; an empty one means the conversion went through.
        if (const auto ret = donustur(db, i, QStringLiteral("001"), sonuc)) {
            durum.SkipWithError(ret->toStdString().c_str());
            break;
        }
        // 50 notes of 20 lines must give 1,000. A conversion that dropped lines would otherwise
        // show up as a better time.
        if (sonuc.kalemSayisi != NotSayisi * SatirSayisi) {
            durum.SkipWithError("not every line was converted");
            break;
        }
    }
}

// Rounds repeat until two seconds are measured, and each adds another 1,000 lines of notes to the
// ledger.
BENCHMARK(IrsaliyelerFaturaya)->Apply(olcum::motorlar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
