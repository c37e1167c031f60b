// The workbook import: 10,000 rows of stock cards with quantities and of accounts with balances
// in three currencies, loaded from the xlsx file, checked and saved into an empty company, on
// SQLite and, with ONMUHASEBE_PG set, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <QProcess>

#include "OlcumOrtami.h"
#include "core/SayiBicimleri.h"
#include "transfer/disveri/DisVeriAlma.h"

namespace {

using namespace onm;

constexpr int Satirlar = 10'000;

// Both sheets written once by openpyxl (a writer of its own).
const char* Betik = R"(
import sys, openpyxl
n = int(sys.argv[3])
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet()
ws.append(["ID"] * 29)
for i in range(1, n + 1):
    ws.append([i, "%04d" % i, "S%d" % i, "Stok %d" % i, "", "01", 10.5, "YTL", 0, "USD", 0,
               "EURO", "Adet", "Koli", 12, 18, "869%d" % i, "", 0, 0, 0, 153, "01", 0, 100,
               2.5, i % 50 + 1, None])
wb.save(sys.argv[1])
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet()
ws.append(["ID"] * 28)
for i in range(1, n + 1):
    ws.append([i, "%04d" % i, "C%d" % i, "Cari %d" % i, "Cari %d Ltd." % i, "Ali", "Cadde",
               "İstanbul", "Kadıköy", "212", "", "", "", "a@b.com", 120 if i % 2 else 320,
               "VD", "123", "", "01", 0, 0, 0, "YTL", "", "Türkiye", 250 - i % 500,
               -(i % 70), i % 30])
wb.save(sys.argv[2])
)";

const QString& kitap(VeriTuru tur) {
    static const QString stok = olcum::klasor().filePath(QStringLiteral("stok.xlsx"));
    static const QString hesap = olcum::klasor().filePath(QStringLiteral("hesap.xlsx"));
    static const bool yazildi = [] {
        return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                 {QStringLiteral("-c"), QString::fromUtf8(Betik), stok, hesap,
                                  QString::number(Satirlar)}) == 0;
    }();
    Q_UNUSED(yazildi);
    return tur == VeriTuru::Stok ? stok : hesap;
}

// Load, checks and save of one sheet into a company made afresh for each run; with a third
// argument of 1 the company holds the sheet's cards and openings already (a re-import, each row
// rewriting its card and openings).
void DisVeriAl(benchmark::State& state) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const int mod = static_cast<int>(state.range(0));
    const VeriTuru tur = state.range(1) == 0 ? VeriTuru::Stok : VeriTuru::Hesap;
    const QString& dosya = kitap(tur);
    int n = 0;
    int kosu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const VeritabaniAdresi adres = olcum::yeniVeritabani(
            mod,
            QStringLiteral("disveri_%1_%2_%3").arg(state.range(1)).arg(state.range(2)).arg(++kosu));
        Baglanti::ac(adres, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
        oturum().SirketBaglanti = adres;
        oturum().AktifKullanici = QStringLiteral("001");
        oturum().Panel_Donem = QStringLiteral("2026");
        FORMATYUKLE();
        if (state.range(2) == 1 &&
            !disVeriKaydet(tur, sayfaOku(dosya, kolonSayisi(tur)).satirlar).hatalar.isEmpty()) {
            state.SkipWithError("first import refused");
            break;
        }
        state.ResumeTiming();
        const SayfaOkumasi okuma = sayfaOku(dosya, kolonSayisi(tur));
        const DisVeriSonucu sonuc = disVeriKaydet(tur, okuma.satirlar);
        if (!sonuc.hatalar.isEmpty() || !okuma.okundu) {
            state.SkipWithError("import refused");
            break;
        }
        n = sonuc.satir;
    }
    state.counters["satir"] = n;
}
BENCHMARK(DisVeriAl)
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
