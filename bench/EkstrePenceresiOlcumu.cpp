// The statement window as the user waits for it: one account's statement among 1,000,000
// postings asked for in the window (the search button) or handed over by the account picker
// (Enter on the title), until the grid and the totals are drawn. The floor is the statement
// engine's own time on the same data, so the ratio is what the window adds. SQLite, and
// PostgreSQL when ONMUHASEBE_PG is set. Runs on the offscreen platform unless told otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "EkstreDefteri.h"
#include "OlcumOrtami.h"
#include "PencereOlcumu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreIslemleri.h"

namespace {

using namespace onm;

const QDate Bas(2025, 1, 1);
const QDate Bit(2026, 12, 31);

// A logged-in user (system database of its own, on SQLite) in the ledger's company, with the
// main window shown: the windows open as children of it.
void oturumAc(const VeritabaniAdresi& sirket) {
    olcum::pencereOturumuAc(sirket, [](const QSqlDatabase& s) {
        calistir(s, QStringLiteral("DELETE FROM SECRET WHERE USERCODE = '007'"));
        calistir(s, QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES "
                                   "('007', 'SIRKETBILGILERI', 1, 1)"));
    });
    pencereKaydet<CARIEKSTRE>(QStringLiteral("CARIEKSTRE"));
    pencereKaydet<CARIHESAPEKSTRESI>(QStringLiteral("CARIHESAPEKSTRESI"));
    olcum::anaPencereyiGoster();
}

void enterBas(QWidget* w) {
    QKeyEvent basma(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &basma);
    QKeyEvent birakma(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &birakma);
}

// The picker with the account's title typed, brought to the front (so that the statement is
// not the active window and the hand-over activates it as it does for the user).
CARIHESAPEKSTRESI* seciciyiOneGetir() {
    auto* secici =
        qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    pencereyiOneGetir(secici);
    olcum::isle();
    secici->CmbCrHsAd->setFocus();
    secici->CmbCrHsAd->setEditText(QStringLiteral("Ölçüm Hesabı"));
    return secici;
}

// The statement window shown in full: its grid, totals and everything else drawn now rather
// than at the next turn of the event loop.
void ciz(CARIEKSTRE* e) {
    olcum::isle();
    e->repaint();
}

// Arguments: engine; 0 the search button of the open statement, 1 the picker's hand-over.
void EkstrePenceresi(benchmark::State& state) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const int mod = static_cast<int>(state.range(0));
    const VeritabaniAdresi adres =
        olcum::ekstreDefteri(mod, QStringLiteral("ekstre_pencere_olcum"));
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    calistir(db, QStringLiteral("DELETE FROM Hesaplar WHERE MID1 = 'A0'"));
    calistir(db, QStringLiteral("INSERT INTO Hesaplar (MID1, MID2, UNVAN, TAMUNVAN, Kucuk_UNVAN, "
                                "Kucuk_TAMUNVAN, Ana_Hs, Grupkod, Para_Birim, Sil) VALUES ('A0', "
                                "'A0', 'Ölçüm Hesabı', 'Ölçüm Hesabı', 'ölçüm hesabı', 'ölçüm "
                                "hesabı', 120, '01', 'YTL', 0)"));
    oturumAc(adres);

    // The statement opened once through the picker, its dates widened to the ledger's two years.
    CARIHESAPEKSTRESI* secici = seciciyiOneGetir();
    enterBas(secici->CmbCrHsAd->lineEdit());
    olcum::isle();
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    if (e == nullptr) {
        state.SkipWithError("the statement window did not open");
        olcum::pencereOturumunuKapat();
        return;
    }
    e->DtBas->setDate(Bas);
    e->DtBit->setDate(Bit);

    const bool secicidenAc = state.range(1) == 1;
    const CariHesap hesap{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("A0"), {}};
    olcum::tabanla(
        state,
        [&] {
            if (secicidenAc) {
                enterBas(secici->CmbCrHsAd->lineEdit());
            } else {
                e->BtnAra->click();
            }
            ciz(e);
        },
        [&] { benchmark::DoNotOptimize(ekstreHazirla(db, hesap, Bas, Bit)); },
        [&] {
            if (secicidenAc) {
                seciciyiOneGetir();
            }
        });
    state.counters["satir"] = static_cast<double>(e->ekstre().satirlar.size());
    state.counters["bellek_mb"] = olcum::enCokBellekMb();
    olcum::pencereOturumunuKapat();
}
BENCHMARK(EkstrePenceresi)
    ->Apply(olcum::motorlarVeIkiCesit)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Baglanti::hepsiniKapat();
    return 0;
}
