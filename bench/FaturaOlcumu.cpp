// Saving a 50-line sales invoice or sales dispatch note (new, and again in place) and reading
// the invoice's rows back, on SQLite with synchronous=FULL at 1,000,000 existing postings; with
// ONMUHASEBE_PG set, on PostgreSQL too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

#include "OlcumOrtami.h"
#include "OrnekKalemler.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

constexpr int KalemSayisi = 50;
constexpr int Mevcut = 1000000;

// One company database per engine, filled once in one transaction with three-row sales
// postings, a stock card and a customer.
VeritabaniAdresi hazirVeritabani(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("fatura_olcum"), [](const QSqlDatabase& db) {
        calistir(db, QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                    "Stok_Grubu, Birim1, Birim_Carpan, KDV, A_Hs, Sil) VALUES (1, "
                                    "'0001', 'A1', 'Lamba', '01', 'Adet', 1, 18, 153, 0)"));
        olcum::KayitYazici yazici(
            db,
            QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                           "Evrak_Kodu, Evrak_No, islem_Kod, User_Code) VALUES (?, 120, '01', ?, "
                           "600, '01', '0001', 1, ?, 2, '001') RETURNING Kayit_No"),
            {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, islem_Dvz) VALUES (?, 10, "
                            "'YTL')"),
             QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Cikan1, Depo_Kodu) "
                            "VALUES (?, 0, '0001', 1, '01')")});
        for (int i = 0; i < Mevcut; ++i) {
            yazici.ekle({QDate(2026, 1, 1),
                         QStringLiteral("%1").arg(i % 500, 3, 10, QLatin1Char('0')),
                         QStringLiteral("E%1").arg(i / 3)});
        }
    });
}

EvrakModeli fatura(const QString& no, bool irsaliye = false) {
    EvrakModeli m;
    m.baslik.tur = irsaliye ? SatisIrsaliyesi : SatisFaturasi;
    m.baslik.evrakNo = no;
    m.baslik.unvan = QStringLiteral("Çağrı Ltd.");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("001");
    m.baslik.tarih = QDate(2026, 12, 14);
    m.baslik.vade = QDate(2027, 1, 14);
    m.secenekler.genelIskonto = true;
    m.secenekler.genelIskontoOrani = 5;
    m.kalemleriYukle(olcum::ornekKalemler(KalemSayisi));
    return m;
}

// The library calls each benchmark more than once on one database: every invoice needs a
// number no earlier call has used.
QString yeniNumara() {
    static long long sonraki = 1000000;
    return QString::number(++sonraki);
}

// The save of the document's kind.
std::optional<QString> kaydet(const QSqlDatabase& db, EvrakModeli& m) {
    return m.baslik.tur == SatisIrsaliyesi ? irsaliyeKaydet(db, m, QStringLiteral("001"))
                                           : faturaKaydet(db, m, QStringLiteral("001"));
}

// range(1): 0 an invoice, 1 a dispatch note.
void YeniFatura(benchmark::State& durum) {
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    for (auto _ : durum) {
        durum.PauseTiming();
        EvrakModeli m = fatura(yeniNumara(), durum.range(1) == 1);
        durum.ResumeTiming();
        if (const auto ret = kaydet(db, m)) {
            durum.SkipWithError(ret->toStdString().c_str());
            break;
        }
    }
}

void AyniFaturaYeniden(benchmark::State& durum) {
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    EvrakModeli m = fatura(yeniNumara(), durum.range(1) == 1);
    if (kaydet(db, m)) {
        durum.SkipWithError("refused");
        return;
    }
    for (auto _ : durum) {
        if (const auto ret = kaydet(db, m)) {
            durum.SkipWithError(ret->toStdString().c_str());
            break;
        }
    }
}

// What a load reads: the live rows of the number and type with their amount and stock rows.
void FaturaSatirlariniOku(benchmark::State& durum) {
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    const QString no = yeniNumara();
    EvrakModeli m = fatura(no);
    if (faturaKaydet(db, m, QStringLiteral("001"))) {
        durum.SkipWithError("refused");
        return;
    }
    int satir = 0;
    for (auto _ : durum) {
        Sorgu s(db,
                QStringLiteral("SELECT k.Kayit_No, k.islem_Kod, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, "
                               "k.A_Gr, k.A_MID, c.Tutar_Ytl, c.B_Fiyat, c.iskonto_Oran, "
                               "c.Alis_Kyt_No, s.Stok_Kodu, s.Cikan1, s.Lot_No, s.Depo_Kodu "
                               "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN "
                               "Stok_H s ON s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Evrak_Kodu = ? AND k.Sil = 0 ORDER BY k.Kayit_No"),
                {no, 1});
        s.calistir();
        satir = 0;
        while (s.sonraki()) {
            benchmark::DoNotOptimize(s.deger(8));
            ++satir;
        }
    }
    durum.counters["satir"] = satir;
}

BENCHMARK(YeniFatura)
    ->Apply(olcum::motorlarVeIkiCesit)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(AyniFaturaYeniden)
    ->Apply(olcum::motorlarVeIkiCesit)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(FaturaSatirlariniOku)
    ->Apply(olcum::motorlar)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
