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

// A logged-in administrator (system database of its own, on SQLite) in the company, with the
// main window shown: the window opens as a child of it.
void oturumAc(const VeritabaniAdresi& sirket) {
    static QTemporaryDir klasor;
    const VeritabaniAdresi sistem =
        VeritabaniAdresi::gomulu(klasor.filePath(QStringLiteral("sistem.db")));
    const QSqlDatabase s = Baglanti::ac(sistem, VeritabaniTuru::Sistem, AcmaKipi::Olustur);
    calistir(s, QStringLiteral("DELETE FROM USERS WHERE USERCODE = '007'"));
    calistir(s, QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, "
                               "CONNECTED) VALUES ('007', 'Ölçüm', 1, 1, 1, 1)"));
    Oturum& o = oturum();
    o.SistemBaglanti = sistem;
    o.SirketBaglanti = sirket;
    o.AktifKullanici = QStringLiteral("007");
    o.Panel_Donem = QStringLiteral("2026");
    FORMATYUKLE();
    SQLLEHCE();
    pencereKaydet<STOKEKSTRESI>(QStringLiteral("STOKEKSTRESI"));
    ANAFORM& ana = ANAFORM::ornek();
    ana.setEnabled(true);
    ana.show();
    QApplication::setActiveWindow(&ana);
}

void oturumuKapat() {
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->Mdi->closeAllSubWindows();
        delete ana;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void isle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
    }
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
        oturumuKapat();
        return;
    }
    pencereyiOneGetir(p);
    isle();
    StokMizanFiltresi f;
    f.bas = p->DtBas->date();
    f.bit = p->DtBit->date();
    f.bakiyesizleriGizle = p->Op0->isChecked();
    olcum::tabanla(
        state,
        [&] {
            p->BtnAra->click();
            isle();
            p->repaint();
        },
        [&] { benchmark::DoNotOptimize(stokMizani(db, f).size()); });
    state.counters["satir"] = static_cast<double>(p->satirlar().size());
    state.counters["bellek_mb"] = olcum::enCokBellekMb();
    oturumuKapat();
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
