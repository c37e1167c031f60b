// The journal grid's account look-up: one keystroke of a code in the debit or credit cell, or
// of a name in the look-up's own box, over 100,000 current accounts and 10,000 stock cards, on
// SQLite and, with ONMUHASEBE_PG set, on PostgreSQL; and one keystroke in the account title box
// of the document and cash windows, a list of 100,000 titles.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "OlcumOrtami.h"
#include "TopluYazim.h"
#include "admin/KutuAramasi.h"
#include "documents/journal/GunlukGiris.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace {

using namespace onm;

constexpr int HesapSayisi = 100'000;
constexpr int KartSayisi = 10'000;

// Customers under 120 and suppliers under 320 in four groups, titled by a handful of Turkish
// names; a few other accounts; stock cards under 153.01.
VeritabaniAdresi veritabani(int mod) {
    return olcum::birKezHazirla(
        mod, QStringLiteral("gunluk_bakma_olcum"), [](const QSqlDatabase& db) {
            static const char* adlar[] = {"Işık", "Çelik", "Özdemir", "Şahin", "Yıldız", "Ağaç"};
            // The indexes stay while filling: the server does not use one built in the fill's
            // transaction while an older transaction of another connection still runs.
            {
                olcum::TopluYazici hesap(
                    db, QStringLiteral("Hesaplar"),
                    {QStringLiteral("Sira_No"), QStringLiteral("MID1"), QStringLiteral("MID2"),
                     QStringLiteral("UNVAN"), QStringLiteral("TAMUNVAN"),
                     QStringLiteral("Kucuk_MID2"), QStringLiteral("Kucuk_UNVAN"),
                     QStringLiteral("Kucuk_TAMUNVAN"), QStringLiteral("Ana_Hs"),
                     QStringLiteral("Grupkod"), QStringLiteral("Sil")},
                    100);
                for (int i = 1; i <= HesapSayisi; ++i) {
                    // As the card writer writes an account: with its lower-cased copies.
                    const QString unvan =
                        QStringLiteral("%1 Ticaret %2").arg(QString::fromUtf8(adlar[i % 6])).arg(i);
                    const QString kod =
                        QStringLiteral("%1").arg(i, 6, 36, QLatin1Char('0')).toUpper();
                    const QString tam = unvan + QStringLiteral(" Ltd. Şti.");
                    hesap.ekle({i, kod, kod, unvan, tam, trKucuk(kod), trKucuk(unvan), trKucuk(tam),
                                i % 5 == 0 ? 320 : 120, QStringLiteral("0%1").arg(i / 6 % 4 + 1),
                                0});
                }
                hesap.bosalt();
                olcum::TopluYazici kart(
                    db, QStringLiteral("Stok_Tanim"),
                    {QStringLiteral("SID1"), QStringLiteral("SID2"), QStringLiteral("Stok_Kodu"),
                     QStringLiteral("Stok_Adi"), QStringLiteral("Kucuk_Kodu"),
                     QStringLiteral("Kucuk_Adi"), QStringLiteral("Stok_Grubu"),
                     QStringLiteral("A_Hs"), QStringLiteral("KDV"), QStringLiteral("Sil")},
                    100);
                for (int i = 1; i <= KartSayisi; ++i) {
                    const QString kod = QStringLiteral("K%1").arg(i);
                    const QString ad =
                        QStringLiteral("%1 Vida %2").arg(QString::fromUtf8(adlar[i % 6])).arg(i);
                    kart.ekle({i, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), kod, ad,
                               trKucuk(kod), trKucuk(ad), QStringLiteral("01"), 153, 18, 0});
                }
                kart.bosalt();
            }
            for (int i = 1; i <= 20; ++i) {
                calistir(db,
                         QStringLiteral("INSERT INTO Diger_Hs (ID, Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                        "Hesap_Adi) VALUES (?, 102, '01', ?, ?)"),
                         {1000 + i, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                          QStringLiteral("Banka %1").arg(i)});
            }
            calistir(db, QStringLiteral("ANALYZE"));
        });
}

// A keystroke: the code in the cell and the name typed into the look-up's box.
struct Tus {
    const char* ad;
    const char* kod;
    const char* isim;
};
// The shortest code that lists accounts (every customer of a main account), more of the code,
// then names of one letter, several letters and Turkish letters with a number under a group,
// a name and a code nothing matches.
const Tus Tuslar[] = {{"kod_ilk", "120.0", ""},
                      {"kod_harfler", "120.01.00", ""},
                      {"ad_ilk", "120.01.", "ş"},
                      {"ad_harfler", "120.01.", "şahin"},
                      {"ad_turkce", "120.01.", "IŞIK TİCARET 99"},
                      {"ad_yok", "120.01.", "bulunmaz"},
                      {"kod_yok", "999.99.", ""},
                      {"stok", "153.01.", ""}};

void tusVurusu(benchmark::State& durum, int mod, const Tus* tus) {
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        durum.SkipWithError("ONMUHASEBE_PG not set");
        return;
    }
    oturum().DepolamaModu = mod;
    oturum().SirketBaglanti = veritabani(mod);
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    SQLLEHCE();
    const QString kod = QString::fromUtf8(tus->kod);
    const QString isim = QString::fromUtf8(tus->isim);
    // The floor: the same first page read by one plain statement from the card table alone,
    // in the order of its key's index, the name compared on the column as it is.
    const QStringList parca = kod.split(QLatin1Char('.'));
    const bool stok = parca.value(0) == QLatin1String("153");
    QString taban = stok ? QStringLiteral(
                               "SELECT '153.' || Stok_Grubu || '.' || SID2, Stok_Kodu, Stok_Adi, "
                               "KDV FROM Stok_Tanim WHERE Sil = 0 AND A_Hs = ? AND Stok_Grubu "
                               "LIKE ? AND SID2 LIKE ?")
                         : QStringLiteral(
                               "SELECT Ana_Hs || '.' || Grupkod || '.' || MID1, MID2, TAMUNVAN "
                               "FROM Hesaplar WHERE Sil = 0 AND Ana_Hs = ? AND Grupkod LIKE ? "
                               "AND MID1 LIKE ?");
    QVariantList degerler{parca.value(0).toInt(), parca.value(1) + QLatin1Char('%'),
                          parca.value(2) + QLatin1Char('%')};
    if (!isim.isEmpty()) {
        taban += QStringLiteral(" AND LOWER(TAMUNVAN) LIKE ?");
        degerler << QLatin1Char('%') + trKucuk(isim) + QLatin1Char('%');
    }
    taban += (stok ? QStringLiteral(" ORDER BY A_Hs, Stok_Grubu, SID2 LIMIT ")
                   : QStringLiteral(" ORDER BY Ana_Hs, Grupkod, MID1 LIMIT ")) +
             QString::number(BakmaSayfasi);
    int satir = 0;
    olcum::tabanla(
        durum,
        [&] {
            // What the look-up does on a keystroke: its first page.
            satir = static_cast<int>(hesapAraSayfalari(db, kod, isim)(0).satirlar.size());
        },
        [&] { olcum::duzOku(db, taban, degerler); });
    durum.counters["satir"] = satir;
}

// The title box's type-ahead: the first title that begins with the typed text. The floor: the
// same search over titles already lower-cased, with nothing else done.
void unvanTamamlama(benchmark::State& durum, const char* yazilan) {
    static const char* adlar[] = {"Işık", "Çelik", "Özdemir", "Şahin", "Yıldız", "Ağaç"};
    QComboBox kutu;
    kutu.setEditable(true);
    QStringList kucuk;
    for (int i = 1; i <= HesapSayisi; ++i) {
        const QString unvan =
            QStringLiteral("%1 Ticaret %2").arg(QString::fromUtf8(adlar[i % 6])).arg(i);
        kutu.addItem(unvan);
        kucuk << trKucuk(unvan);
    }
    const QString metin = QString::fromUtf8(yazilan);
    ilkEslesen(&kutu, metin);  // the list is lower-cased once, when the box is first typed in
    int bulunan = -1;
    olcum::tabanla(
        durum, [&] { bulunan = ilkEslesen(&kutu, metin, true); },
        [&] {
            const QString aranan = trKucuk(metin);
            benchmark::DoNotOptimize(
                std::find_if(kucuk.cbegin(), kucuk.cend(),
                             [&](const QString& k) { return k.startsWith(aranan); }));
        });
    durum.counters["satir"] = bulunan;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    for (const char* yazilan : {"ş", "şahin tic", "IŞIK TİCARET 99", "bulunmaz"}) {
        const std::string isim = std::string("unvanTamamlama/") + yazilan;
        benchmark::RegisterBenchmark(isim.c_str(), unvanTamamlama, yazilan)
            ->Unit(benchmark::kMillisecond);
    }
    for (int mod : olcum::modlar()) {
        for (const Tus& t : Tuslar) {
            const std::string isim =
                std::string("bakma/") + (mod == DepolamaSunucu ? "Postgres_" : "Sqlite_") + t.ad;
            benchmark::RegisterBenchmark(isim.c_str(), tusVurusu, mod, &t)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Baglanti::hepsiniKapat();
    return 0;
}
