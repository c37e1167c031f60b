// Saving a 50-line sales order (new, and again in place) and loading it back by its number, on
// SQLite with synchronous=FULL at 1,000,000 existing order postings; with ONMUHASEBE_PG set, on
// PostgreSQL too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

#include "OlcumOrtami.h"
#include "OrnekKalemler.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

// Both the size of the saved order and the count SiparisYukle checks its loaded lines against, so
// changing it keeps the two in step.
constexpr int KalemSayisi = 50;
constexpr int Mevcut = 1000000;

// One company database per engine, filled once in one transaction with sales order lines, a
// stock card and a customer.
VeritabaniAdresi hazirVeritabani(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("siparis_olcum"), [](const QSqlDatabase& db) {
        calistir(db, QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                    "Stok_Grubu, Birim1, Birim_Carpan, KDV, A_Hs, Sil) VALUES (1, "
                                    "'0001', 'A1', 'Lamba', '01', 'Adet', 1, 18, 153, 0)"));
        calistir(db, QStringLiteral("INSERT INTO Hesaplar (Ana_Hs, Grupkod, MID1, UNVAN, Sil) "
                                    "VALUES (120, '01', '001', 'Çağrı Ltd.', 0)"));
        // The Kayit_No returned by the Kayit insert is the first value of both order inserts,
        // which ties the three rows together; Stok_Sip takes no other value.
        olcum::KayitYazici yazici(
            db,
            QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                           "Evrak_Kodu, Evrak_No, islem_Kod, User_Code) VALUES (?, 120, '01', ?, "
                           "600, '01', '0001', 7, ?, 2, '001') RETURNING Kayit_No"),
            {QStringLiteral("INSERT INTO Cari_Sip (Kayit_No, Tutar_Ytl, islem_Dvz, Evrak_No) "
                            "VALUES (?, 10, 'YTL', ?)"),
             QStringLiteral("INSERT INTO Stok_Sip (Kayit_No, Lot_No, Stok_Kodu, Cikan1, "
                            "Depo_Kodu) VALUES (?, 0, '0001', 1, '01')")});
        for (int i = 0; i < Mevcut; ++i) {
            // Three postings in a row share a document number: i = 0, 1 and 2 give E0, and the
            // last, i = 999999, stands alone under E333333. The E prefix keeps these apart from
            // the S numbers of yeniNumara.
            const QString no = QStringLiteral("E%1").arg(i / 3);
            // The customer code runs from 000 to 499, so each of the 500 codes gets 2,000
            // postings. Only 001 has an account card above, and it is the customer the benchmarks
            // order for.
            yazici.ekle(
                {QDate(2026, 1, 1), QStringLiteral("%1").arg(i % 500, 3, 10, QLatin1Char('0')), no},
                {{no}});
        }
    });
}

// The account 120 / 01 / 001 and the lines' stock card 0001 must match the rows hazirVeritabani
// inserts; change them together.
EvrakModeli siparis(const QString& no) {
    EvrakModeli m;
    m.baslik.tur = SatisSiparisi;
    m.baslik.evrakNo = no;
    m.baslik.unvan = QStringLiteral("Çağrı Ltd.");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("001");
    m.baslik.tarih = QDate(2026, 12, 14);
    m.baslik.sipVeren = QStringLiteral("Ayşe");
    // Line amounts run from 12 to 600 and add up to 15,300.
    m.kalemleriYukle(olcum::ornekKalemler(KalemSayisi));
    return m;
}

// Every call of a benchmark needs a number no earlier call has used.
QString yeniNumara() {
    // The increment comes before use, so the first number is S1000001. The counter is shared by
    // all the benchmarks here and carries on from one engine to the next.
    static long long sonraki = 1000000;
    return QStringLiteral("S%1").arg(++sonraki);
}

// An empty result means the order was saved; otherwise it holds the message of the refusal.
std::optional<QString> kaydet(const QSqlDatabase& db, EvrakModeli& m) {
    return siparisKaydet(db, m, QStringLiteral("001"));
}

void YeniSiparis(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    // Opened ahead of the loop, so filling a million postings is not timed. The argument is the
    // storage mode given by motorlar.
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    for (auto _ : durum) {
        // Building the model and drawing a number stay off the clock. The fresh number makes each
        // pass write a new order instead of replacing the last one.
        durum.PauseTiming();
        EvrakModeli m = siparis(yeniNumara());
        durum.ResumeTiming();
        if (const auto ret = kaydet(db, m)) {
            durum.SkipWithError(ret->toStdString().c_str());
            break;
        }
    }
}

void AyniSiparisYeniden(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    // This first save is not timed: it puts the order in place, so that every timed pass writes
    // over an existing one.
    EvrakModeli m = siparis(yeniNumara());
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

// The load by number the window runs, beside the plain read of the same rows.
void SiparisYukle(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    // Kept apart from the model because both the load and the plain read look the order up by it.
    const QString no = yeniNumara();
    EvrakModeli m = siparis(no);
    if (kaydet(db, m)) {
        durum.SkipWithError("refused");
        return;
    }
    // Lives outside the lambdas so that the line count of the last load is still there after
    // timing.
    std::size_t satir = 0;
    olcum::tabanla(
        durum,
        [&] {
            const auto y = siparisYukle(
                db, {no, m.maskeler, QStringLiteral("1"), QStringLiteral("1"), false, {}});
            // A load that finds nothing counts as 0 lines and so fails the check below.
            satir = y ? y->kalemler.size() : 0;
        },
        [&] {
            olcum::duzOku(db,
                          QStringLiteral("SELECT k.Kayit_No, c.Tutar_Ytl, s.Stok_Kodu FROM Kayit "
                                         "k JOIN Cari_Sip c ON c.Kayit_No = k.Kayit_No JOIN "
                                         "Stok_Sip s ON s.Kayit_No = k.Kayit_No WHERE "
                                         "k.Evrak_No = ? AND k.Sil = 0"),
                          {no});
        });
    durum.counters["satir"] = static_cast<double>(satir);
    // Checked once after the timing, so it costs the measured load nothing; 49 lines instead of 50
    // would mark the result as an error.
    if (satir != KalemSayisi) {
        durum.SkipWithError("the order did not load whole");
    }
}

// Each argument makes a separate run of the benchmark, which reads it back as range(0).
void motorlar(benchmark::internal::Benchmark* b) {
    b->Arg(DepolamaGomulu);
    b->Arg(DepolamaSunucu);
}

BENCHMARK(YeniSiparis)->Apply(motorlar)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(AyniSiparisYeniden)->Apply(motorlar)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SiparisYukle)->Apply(motorlar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
