// The stock balance window as the user waits for it: the search button pressed over 100,000
// cards with 1,000,000 movements until the grid and the total are drawn. The floor is the
// engine's own time on the same data and filters, so the ratio is what the window adds.
// SQLite, and PostgreSQL when ONMUHASEBE_PG is set. Runs on the offscreen platform unless told
// otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QTemporaryDir>

#include "OlcumOrtami.h"
#include "PencereOlcumu.h"
#include "StokDefteri.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "reports/stok/STOKEKSTRESI.h"
#include "reports/stok/StokRaporlari.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"

namespace {

using namespace onm;

// A logged-in administrator in the company, with the main window shown: the window opens as
// a child of it.
void oturumAc(const VeritabaniAdresi& sirket) {
    olcum::pencereOturumuAc(sirket);
    pencereKaydet<STOKEKSTRESI>(QStringLiteral("STOKEKSTRESI"));
    olcum::anaPencereyiGoster();
}

void StokMizanPenceresi(benchmark::State& state) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const VeritabaniAdresi adres =
        olcum::stokDefteri(static_cast<int>(state.range(0)), QStringLiteral("stok_pencere_olcum"));
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    oturumAc(adres);
    auto* p = qobject_cast<STOKEKSTRESI*>(pencereYukle(QStringLiteral("STOKEKSTRESI")));
    if (p == nullptr) {
        state.SkipWithError("the stock balance window did not open");
        olcum::pencereOturumunuKapat();
        return;
    }
    pencereyiOneGetir(p);
    olcum::isle();
    StokMizanFiltresi f;
    f.bas = p->DtBas->date();
    f.bit = p->DtBit->date();
    f.bakiyesizleriGizle = p->Op0->isChecked();
    olcum::tabanla(
        state,
        [&] {
            p->BtnAra->click();
            olcum::isle();
            p->repaint();
        },
        [&] { benchmark::DoNotOptimize(stokMizani(db, f).size()); });
    state.counters["satir"] = static_cast<double>(p->satirlar().size());
    state.counters["bellek_mb"] = olcum::enCokBellekMb();
    olcum::pencereOturumunuKapat();
}
BENCHMARK(StokMizanPenceresi)->Apply(olcum::motorlar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIntValue("ONM_BELLEK_AYARSIZ") == 0) {
        bellekAyari();
    }
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Baglanti::hepsiniKapat();
    return 0;
}
