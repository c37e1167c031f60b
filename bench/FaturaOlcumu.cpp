// Saving a 50-line sales invoice or sales dispatch note (new, and again in place), the share of
// an invoice save the number-series lock and the version check take, and reading the invoice's
// rows back, at 1,000,000 existing postings: on SQLite with synchronous=FULL and, with
// ONMUHASEBE_PG set, on PostgreSQL beside it (bench/olcumler.sh prints both side by side).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "OlcumOrtami.h"
#include "OrnekKalemler.h"
#include "TopluYazim.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace {

using namespace onm;

constexpr int KalemSayisi = 50;
constexpr int Mevcut = 1000000;

// One company database per engine, filled once in one transaction with three-row sales
// postings of one stock card out of one warehouse, a stock card and a customer. Many rows per
// statement, the numbers given (the database is new) and the indexes built after: the server
// fills a million postings in minutes.
VeritabaniAdresi hazirVeritabani(int mod) {
    const VeritabaniAdresi adres =
        olcum::birKezHazirla(mod, QStringLiteral("fatura_olcum"), [](const QSqlDatabase& db) {
            calistir(db,
                     QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                    "Stok_Grubu, Birim1, Birim_Carpan, KDV, A_Hs, Sil) VALUES (1, "
                                    "'0001', 'A1', 'Lamba', '01', 'Adet', 1, 18, 153, 0)"));
            const auto sutunlar = [](const char* s) {
                return QString::fromLatin1(s).split(QLatin1Char(','));
            };
            olcum::indekslerSonra(
                db, {QStringLiteral("Kayit"), QStringLiteral("Cari_H"), QStringLiteral("Stok_H")},
                [&] {
                    olcum::TopluYazici kayitlar(
                        db, QStringLiteral("Kayit"),
                        sutunlar("Kayit_No,Tarih,B_Hs,B_Gr,B_MID,A_Hs,A_Gr,A_MID,Evrak_Kodu,"
                                 "Evrak_No,islem_Kod,User_Code"));
                    olcum::TopluYazici tutarlar(db, QStringLiteral("Cari_H"),
                                                sutunlar("Kayit_No,Tutar_Ytl,islem_Dvz"));
                    olcum::TopluYazici stoklar(
                        db, QStringLiteral("Stok_H"),
                        sutunlar("Kayit_No,Lot_No,Stok_Kodu,Cikan1,Depo_Kodu"));
                    const QDate tarih(2026, 1, 1);
                    for (int i = 0; i < Mevcut; ++i) {
                        const qint64 no = i + 1;
                        kayitlar.ekle({no, tarih, 120, QStringLiteral("01"),
                                       QStringLiteral("%1").arg(i % 500, 3, 10, QLatin1Char('0')),
                                       600, QStringLiteral("01"), QStringLiteral("0001"), 1,
                                       QStringLiteral("E%1").arg(i / 3), 2, QStringLiteral("001")});
                        tutarlar.ekle({no, 10, QStringLiteral("YTL")});
                        stoklar.ekle({no, 0, QStringLiteral("0001"), 1, QStringLiteral("01")});
                    }
                });
            if (oturum().DepolamaModu == DepolamaSunucu) {
                calistir(db, QStringLiteral("SELECT setval(pg_get_serial_sequence('kayit', "
                                            "'kayit_no'), (SELECT MAX(kayit_no) FROM kayit))"));
            }
            calistir(db, QStringLiteral("ANALYZE"));
        });
    // As a server holds the ledger a little after the fill, its autovacuum done; outside the
    // fill's transaction.
    static bool temiz = false;
    if (mod == DepolamaSunucu && !temiz) {
        calistir(Baglanti::ac(adres, VeritabaniTuru::Sirket),
                 QStringLiteral("VACUUM ANALYZE Kayit, Cari_H, Stok_H"));
        temiz = true;
    }
    return adres;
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
// number no earlier call has used, nor an earlier run on a database kept (ONM_OLCUM_KLASOR).
QString yeniNumara() {
    static long long sonraki = QDateTime::currentSecsSinceEpoch() * 1000;
    return QString::number(++sonraki);
}

// The save of the document's kind.
std::optional<QString> kaydet(const QSqlDatabase& db, EvrakModeli& m) {
    return m.baslik.tur == SatisIrsaliyesi ? irsaliyeKaydet(db, m, QStringLiteral("001"))
                                           : faturaKaydet(db, m, QStringLiteral("001"));
}

// The floor of a save: the rows one save wrote for its document (postings with their amount
// and stock rows, the options row) written again under a new number by plain prepared inserts
// in one transaction.
class SatirKopyasi {
  public:
    SatirKopyasi(const QSqlDatabase& db, const QString& no) : db_(db) {
        for (const QString& tablo : {QStringLiteral("Kayit"), QStringLiteral("Cari_H"),
                                     QStringLiteral("Stok_H"), QStringLiteral("Fatura")}) {
            QStringList sutunlar = tabloSutunlari(db, tablo);
            if (tablo == QLatin1String("Kayit")) {
                sutunlar.removeIf([](const QString& s) {
                    return s.compare(QLatin1String("Kayit_No"), Qt::CaseInsensitive) == 0;
                });
            }
            sutunlar_[tablo] = sutunlar;
        }
        Sorgu kayitlar(db,
                       QStringLiteral("SELECT Kayit_No, %1 FROM Kayit WHERE Evrak_No = ? "
                                      "ORDER BY Kayit_No")
                           .arg(sutunlar_[QStringLiteral("Kayit")].join(QStringLiteral(", "))),
                       {no});
        kayitlar.calistir();
        while (kayitlar.sonraki()) {
            Satir s;
            for (int i = 0; i < sutunlar_[QStringLiteral("Kayit")].size(); ++i) {
                s.kayit << kayitlar.deger(i + 1);
            }
            s.no = kayitlar.deger(0);
            satirlar_.push_back(s);
        }
        for (Satir& s : satirlar_) {
            s.cari = satir(QStringLiteral("Cari_H"), s.no);
            s.stok = satir(QStringLiteral("Stok_H"), s.no);
        }
        fatura_ = satir(QStringLiteral("Fatura"), no, QStringLiteral("Evrak_No"));
    }

    // Writes the copy under the document number `no`.
    void yaz(const QString& no) {
        Islem islem(db_);
        const int evrakNo = sira(QStringLiteral("Kayit"), "Evrak_No");
        for (const Satir& s : satirlar_) {
            QVariantList kayit = s.kayit;
            kayit[evrakNo] = no;
            const QVariant yeniNo =
                ekle(QStringLiteral("Kayit"), kayit, QStringLiteral(" RETURNING Kayit_No"));
            for (const auto& [tablo, degerler] : {std::pair{QStringLiteral("Cari_H"), s.cari},
                                                  std::pair{QStringLiteral("Stok_H"), s.stok}}) {
                if (!degerler.isEmpty()) {
                    QVariantList d = degerler;
                    d[sira(tablo, "Kayit_No")] = yeniNo;
                    ekle(tablo, d);
                }
            }
        }
        if (!fatura_.isEmpty()) {
            QVariantList d = fatura_;
            d[sira(QStringLiteral("Fatura"), "Evrak_No")] = no;
            ekle(QStringLiteral("Fatura"), d);
        }
        islem.onayla();
    }

  private:
    // Where the column `ad` stands in the table's row (the server gives the names in lower
    // case).
    int sira(const QString& tablo, const char* ad) const {
        const QStringList& sutunlar = sutunlar_[tablo];
        for (int i = 0; i < sutunlar.size(); ++i) {
            if (sutunlar[i].compare(QLatin1String(ad), Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        qFatal("%s has no column %s", qPrintable(tablo), ad);
    }

    struct Satir {
        QVariant no;
        QVariantList kayit, cari, stok;
    };

    QVariantList satir(const QString& tablo, const QVariant& anahtar,
                       const QString& sutun = QStringLiteral("Kayit_No")) {
        Sorgu s(db_,
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                    .arg(sutunlar_[tablo].join(QStringLiteral(", ")), tablo, sutun),
                {anahtar});
        s.calistir();
        QVariantList degerler;
        if (s.sonraki()) {
            for (int i = 0; i < sutunlar_[tablo].size(); ++i) {
                degerler << s.deger(i);
            }
        }
        return degerler;
    }

    // Inserts one row through the table's statement, prepared once; answers the value
    // RETURNING gives, if asked for. The statement is finished at once: one left open would
    // hold the commit up.
    QVariant ekle(const QString& tablo, const QVariantList& degerler, const QString& son = {}) {
        auto bulunan = hazirlar_.find(tablo);
        if (bulunan == hazirlar_.end()) {
            QSqlQuery q(db_);
            const QStringList yerler(degerler.size(), QStringLiteral("?"));
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4")
                          .arg(tablo, sutunlar_[tablo].join(QStringLiteral(", ")),
                               yerler.join(QStringLiteral(", ")), son));
            bulunan = hazirlar_.insert(tablo, q);
        }
        QSqlQuery& q = *bulunan;
        for (int i = 0; i < degerler.size(); ++i) {
            q.bindValue(i, degerler[i]);
        }
        if (!q.exec()) {
            throw VeriHatasi::sqlden(q.lastError());
        }
        const QVariant sonuc = q.next() ? q.value(0) : QVariant();
        q.finish();
        return sonuc;
    }

    QSqlDatabase db_;
    QMap<QString, QStringList> sutunlar_;
    QMap<QString, QSqlQuery> hazirlar_;
    std::vector<Satir> satirlar_;
    QVariantList fatura_;
};

// range(1): 0 an invoice, 1 a dispatch note.
void YeniFatura(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    const bool irsaliye = durum.range(1) == 1;
    // A fresh copy of one model for every save: building the lines is no part of the save.
    const EvrakModeli sablon = fatura(QString(), irsaliye);
    const QString ilk = yeniNumara();
    EvrakModeli m = sablon;
    m.baslik.evrakNo = ilk;
    if (const auto ret = kaydet(db, m)) {
        durum.SkipWithError(ret->toStdString().c_str());
        return;
    }
    SatirKopyasi kopya(db, ilk);
    olcum::tabanla(
        durum,
        [&] {
            EvrakModeli yeni = sablon;
            yeni.baslik.evrakNo = yeniNumara();
            if (const auto ret = kaydet(db, yeni)) {
                durum.SkipWithError(ret->toStdString().c_str());
            }
        },
        [&] { kopya.yaz(yeniNumara()); });
}

void AyniFaturaYeniden(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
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

// The share of an invoice save that the number-series lock and the version check take. Each
// round saves the 50-line invoice (range(1): 0 a new one, 1 the same one again in place), the
// library's figure; then, outside the figure and in a transaction of its own on the invoice just
// saved, it runs the parts those saves run, each timed alone: the series lock, the check before
// the write (a save in place only: the rows locked, read and compared) and the version read
// after the write. Counters: the save and each part in ms (medians) and the parts' share of the
// save in percent.
// The processor time this thread has used, in ms: on a busy machine the wall clock also
// counts the time others ran; on SQLite all of a save's work is the thread's own.
double islemciMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall and processor time of one part, in ms.
struct Sure {
    double duvar = 0;
    double islemci = 0;
};

class Kronometre {
  public:
    Kronometre() : duvar_(std::chrono::steady_clock::now()), islemci_(islemciMs()) {}
    Sure gecen() const {
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - duvar_)
                    .count(),
                islemciMs() - islemci_};
    }

  private:
    std::chrono::steady_clock::time_point duvar_;
    double islemci_;
};

double ortanca(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void KilitVeSurumPayi(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    const bool yerinde = durum.range(1) == 1;
    const EvrakModeli sablon = fatura(QString());
    EvrakModeli m = sablon;
    m.baslik.evrakNo = yeniNumara();
    if (const auto ret = kaydet(db, m)) {
        durum.SkipWithError(ret->toStdString().c_str());
        return;
    }
    const QList<int> turler{EvrakKodu::Satis_Faturasi};
    // Per round: the save, the lock, the check, the read after.
    enum { Kayit, Kilit, Denetim, Okuma, ParcaSayisi };
    std::vector<Sure> sureler[ParcaSayisi];
    for (auto _ : durum) {
        const Kronometre kayit;
        EvrakModeli yeni = sablon;
        EvrakModeli& kaydedilen = yerinde ? m : yeni;
        if (!yerinde) {
            yeni.baslik.evrakNo = yeniNumara();
        }
        if (const auto ret = kaydet(db, kaydedilen)) {
            durum.SkipWithError(ret->toStdString().c_str());
            break;
        }
        sureler[Kayit].push_back(kayit.gecen());
        durum.PauseTiming();
        const QString no = kaydedilen.baslik.kayitliNo.trimmed();
        {
            Islem islem(db);
            const Kronometre kilit;
            belgeNumarasiniKilitle(db);
            sureler[Kilit].push_back(kilit.gecen());
            const Kronometre denetim;
            if (yerinde && kayitDurumu(db, belgeKaynagi(no, turler), kaydedilen.baslik.surum) !=
                               KayitDurumu::Ayni) {
                durum.SkipWithError("version changed");
            }
            sureler[Denetim].push_back(denetim.gecen());
            const Kronometre okuma;
            benchmark::DoNotOptimize(belgeSurumu(db, no, turler));
            sureler[Okuma].push_back(okuma.gecen());
            islem.onayla();
        }
        durum.ResumeTiming();
    }
    if (sureler[Kayit].empty()) {
        return;
    }
    // Medians: on a busy machine a round the scheduler set aside weighs on a mean alone.
    const auto orta = [&](int parca, bool islemci) {
        std::vector<double> v;
        for (const Sure& s : sureler[parca]) {
            v.push_back(islemci ? s.islemci : s.duvar);
        }
        return ortanca(v);
    };
    const char* adlar[] = {"kayit_ms", "kilit_ms", "denetim_ms", "surum_okuma_ms"};
    for (int p = 0; p < ParcaSayisi; ++p) {
        durum.counters[adlar[p]] = orta(p, false);
    }
    durum.counters["pay_yuzde"] = 100.0 *
                                  (orta(Kilit, false) + orta(Denetim, false) + orta(Okuma, false)) /
                                  orta(Kayit, false);
    // The same share by this thread's processor time (the whole of it on SQLite; on the
    // server only the client's part).
    durum.counters["islemci_pay_yuzde"] =
        100.0 * (orta(Kilit, true) + orta(Denetim, true) + orta(Okuma, true)) / orta(Kayit, true);
}

// What a load reads: the live rows of the number and type with their amount and stock rows.
void FaturaSatirlariniOku(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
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
BENCHMARK(KilitVeSurumPayi)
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
