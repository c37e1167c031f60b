// The retail counter: one scan in quick-barcode mode among 100,000 cards (the look-ups, the
// stock warning, the line's cost, the line added or joined and the totals), and a 20-line
// quick sale saved with its cash collection, new and again in place, on SQLite with
// synchronous=FULL at 1,000,000 existing postings; with ONMUHASEBE_PG set, on PostgreSQL too.
#include <benchmark/benchmark.h>

#include <QDate>

#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "documents/EvrakVerisi.h"
#include "documents/Maliyet.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

constexpr int KartSayisi = 100000;
constexpr int Mevcut = 1000000;
constexpr int KalemSayisi = 20;

QString sid(int i) {
    return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
}

// One company per engine: 100,000 cards with a barcode each, a customer, and 1,000,000 stock
// postings spread over the cards (every tenth a purchase, the rest sales).
VeritabaniAdresi hazirVeritabani(int mod) {
    return olcum::birKezHazirla(
        mod, QStringLiteral("hizli_satis_olcum"), [](const QSqlDatabase& db) {
            calistir(db, QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, Ana_Hs, "
                                        "Grupkod, KDV, Para_Birim, Sil) VALUES (1, '001', 'C001', "
                                        "'Çağrı Ltd.', 120, '01', 1, 'YTL', 0)"));
            QSqlQuery kart(db);
            kart.prepare(QStringLiteral(
                "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
                "Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, Fyt3_Birim, Birim1, Birim_Carpan, KDV, "
                "Barkod, A_Hs, Sil) VALUES (?, ?, ?, ?, '01', 80, 'YTL', 118, 'YTL', 130, 'YTL', "
                "'Adet', 1, 18, ?, 153, 0)"));
            for (int i = 0; i < KartSayisi; ++i) {
                kart.addBindValue(i + 1);
                kart.addBindValue(sid(i));
                kart.addBindValue(QStringLiteral("K%1").arg(i));
                kart.addBindValue(QStringLiteral("Ürün %1").arg(i));
                kart.addBindValue(QStringLiteral("869%1").arg(i, 7, 10, QLatin1Char('0')));
                kart.exec();
            }
            olcum::KayitYazici yazici(
                db,
                QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                               "Evrak_Kodu, Evrak_No, islem_Kod, User_Code) VALUES (?, 120, '01', "
                               "'001', 600, '01', ?, 12, ?, 25, '001') RETURNING Kayit_No"),
                {QStringLiteral(
                     "INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, islem_Dvz) VALUES (?, 10, "
                     "'YTL')"),
                 QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                                "Depo_Kodu) VALUES (?, 0, ?, ?, ?, '01')")});
            for (int i = 0; i < Mevcut; ++i) {
                const QString s = sid(i % KartSayisi);
                const bool alis = i % 10 == 0;
                yazici.ekle({QDate(2026, 1, 1), s, QStringLiteral("H%1").arg(i / 3)},
                            {{}, {s, alis ? 10 : 0, alis ? 0 : 1}});
            }
        });
}

// What a scan does before the window draws: the card by its barcode and by its key, the
// stock on hand for the warning, the costing method and the cost of one, the line added (or
// joined to its line) and the five totals.
void BarkodOkut(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    oturum().SirketBaglanti = hazirVeritabani(static_cast<int>(durum.range(0)));
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    EvrakModeli m;
    m.secenekler.kdvDahil = true;
    int i = 0;
    for (auto _ : durum) {
        const QString barkod =
            QStringLiteral("869%1").arg((i++ * 7919) % KartSayisi, 7, 10, QLatin1Char('0'));
        const std::optional<QString> anahtar = barkodluKart(db, barkod);
        const std::optional<EvrakStokKarti> kart =
            anahtar ? evrakverisi::stokSidIle(*anahtar) : std::nullopt;
        if (!kart || !evrakverisi::stokSidIle(kart->sid)) {
            durum.SkipWithError("card not found");
            break;
        }
        benchmark::DoNotOptimize(evrakverisi::eldekiMiktar(kart->sid));
        const MaliyetYontemi yontem = evrakverisi::maliyetYontemi();
        const MaliyetSonucu maliyet = maliyetHesapla(
            evrakverisi::maliyetHareketleri(kart->sid),
            yontem == MaliyetYontemi::SGIC ? MaliyetYontemi::SGIC : MaliyetYontemi::IGIC,
            Ondalik(1));
        EvrakKalemi k;
        k.sid = kart->sid;
        k.stokKodu = kart->kod;
        k.stokAdi = kart->ad;
        k.miktar = Ondalik(1);
        k.birim = kart->birim1;
        k.birimFiyat = kart->fiyat[1];
        k.kdvOrani = kart->kdv;
        k.tutar = kart->fiyat[1].value_or(Ondalik());
        k.alisFiyati = maliyet.toplam;
        m.kalemEkle(k);
        benchmark::DoNotOptimize(hizliToplamlar(m, false));
        if (m.kalemSayisi() >= 50) {
            m.yeni();
        }
    }
}

HizliBelge satis(const QString& no) {
    HizliBelge b;
    EvrakModeli& m = b.model;
    m.baslik.tur = HizliSatisTuru;
    m.baslik.evrakNo = no;
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("001");
    m.baslik.tarih = QDate(2026, 12, 14);
    m.baslik.vade = QDate(2026, 12, 14);
    m.baslik.aciklama = HizliSatisTuru;
    m.secenekler.kdvDahil = true;
    std::vector<EvrakKalemi> kalemler;
    for (int i = 0; i < KalemSayisi; ++i) {
        EvrakKalemi k;
        k.sid = sid(i * 37);
        k.miktar = i + 1;
        k.birim = QStringLiteral("Adet");
        k.birimFiyat = Ondalik(118);
        k.kdvOrani = Ondalik(18);
        k.tutar = Ondalik(118 * (i + 1));
        k.alisFiyati = Ondalik(80 * (i + 1));
        kalemler.push_back(k);
    }
    m.kalemleriYukle(std::move(kalemler));
    b.pesin = true;
    return b;
}

QString yeniNumara() {
    static long long sonraki = 0;
    return QStringLiteral("P%1").arg(++sonraki);
}

// range(1): 0 a new sale, 1 the same sale saved again in place.
void HizliSatisKaydet(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(hazirVeritabani(static_cast<int>(durum.range(0))), VeritabaniTuru::Sirket);
    HizliBelge ayni = satis(yeniNumara());
    if (durum.range(1) == 1 && hizliBelgeKaydet(db, ayni, QStringLiteral("001"))) {
        durum.SkipWithError("refused");
        return;
    }
    for (auto _ : durum) {
        durum.PauseTiming();
        HizliBelge b = durum.range(1) == 1 ? ayni : satis(yeniNumara());
        durum.ResumeTiming();
        if (const auto ret = hizliBelgeKaydet(db, b, QStringLiteral("001"))) {
            durum.SkipWithError(ret->toStdString().c_str());
            break;
        }
    }
}

BENCHMARK(BarkodOkut)->Apply(olcum::motorlar)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HizliSatisKaydet)
    ->Apply(olcum::motorlarVeIkiCesit)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
