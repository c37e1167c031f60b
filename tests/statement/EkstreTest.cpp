#include <gtest/gtest.h>

#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreOrtami.h"

namespace onm {
namespace {

using test::EkstreTesti;

QDate g(int gun, int ay, int yil = 2026) {
    return {yil, ay, gun};
}

// The rows as the grid shows them: date, number, type, description, sign, the amount in its
// own currency, currency.
QStringList gorunum(const std::vector<EkstreSatiri>& satirlar) {
    QStringList sonuc;
    for (const EkstreSatiri& s : satirlar) {
        sonuc << QStringLiteral("%1 %2 %3 %4 %5%6 %7")
                     .arg(s.tarih.toString("dd.MM"), s.evrakNo, s.evrakTuru, s.aciklama, s.isaret())
                     .arg(s.kendiTutari().value_or(-1), 0, 'f', 2)
                     .arg(s.dvz);
    }
    return sonuc;
}

class EkstreHesabi : public EkstreTesti {
  protected:
    // A month of one customer: an opening balance before it, a sales invoice of two lines with
    // one description and a third with another, a collection, a USD invoice, a dispatch note,
    // a voided invoice, a posting after the month, a line with the account on both sides, and
    // another account that shares the id.
    void hareketler() {
        yaz({.tarih = g(15, 2),
             .evrakKodu = 0,
             .evrakNo = "D1",
             .islemKodu = 1,
             .aciklama = "Devir",
             .ytl = 1000});
        yaz({.tarih = g(5, 3), .evrakNo = "F1", .aciklama = "Satış", .ytl = 100});
        yaz({.tarih = g(5, 3), .evrakNo = "F1", .aciklama = "Satış", .ytl = 50.25});
        yaz({.tarih = g(5, 3), .evrakNo = "F1", .aciklama = "Nakliye", .ytl = 10});
        yaz(tahsilat(g(10, 3), 200, "Tahsilat"));
        yaz({.tarih = g(12, 3),
             .evrakNo = "F2",
             .aciklama = "Dolar",
             .dvz = "USD",
             .ytl = 3000,
             .usd = 100,
             .euro = 90,
             .kur = 30,
             .vade = "12.04.2026"});
        stokSatiri(false, false, "I1", g(6, 3), 500);
        yaz({.tarih = g(7, 3), .evrakNo = "F3", .aciklama = "İptal", .ytl = 999});
        sil("F3", 1);
        yaz({.tarih = g(5, 4), .evrakNo = "F4", .aciklama = "Sonra", .ytl = 70});
        const qlonglong ikiYan = yaz({.tarih = g(20, 3),
                                      .evrakKodu = 22,
                                      .evrakNo = "G1",
                                      .islemKodu = 36,
                                      .aciklama = "Mahsup",
                                      .ytl = 40});
        calistir(db, "UPDATE Kayit SET A_Hs = 120, A_Gr = '01', A_MID = '001' WHERE Kayit_No = ?",
                 {ikiYan});
        yaz({.tarih = g(8, 3),
             .evrakNo = "F9",
             .aciklama = "Başka",
             .ytl = 5000,
             .hesap = {"120", "02", "001", "Başka Grup"}});
    }
};

TEST_P(EkstreHesabi, SatirlarVeBakiyeler) {
    hareketler();
    const Ekstre e = ekstreHazirla(db, musteri, g(1, 3), g(31, 3));
    EXPECT_EQ(gorunum(e.satirlar), (QStringList{"20.03 G1 Gider Faturası Mahsup +40.00 YTL",
                                                "20.03 G1 Gider Faturası Mahsup -40.00 YTL",
                                                "12.03 F2 Satış Faturası Dolar +100.00 USD",
                                                "10.03 K1 Tahsilat Makbuzu Tahsilat -200.00 YTL",
                                                "05.03 F1 Satış Faturası Satış +150.25 YTL",
                                                "05.03 F1 Satış Faturası Nakliye +10.00 YTL"}))
        << "newest first; a line on both sides gives both rows; dispatch notes and voided "
           "lines stay out";
    const EkstreSatiri& usd = e.satirlar[2];
    EXPECT_EQ(usd.ytl, 3000);
    EXPECT_EQ(usd.euro, 90);
    EXPECT_EQ(usd.kur, 30);
    EXPECT_EQ(usd.vade, g(12, 4));

    struct Beklenen {
        const char* ad;
        const UcTutar& tutar;
        std::array<double, 3> deger;
    };
    const EkstreBakiyeleri& b = e.bakiye;
    for (const Beklenen& k : std::initializer_list<Beklenen>{
             {"devir", b.devir, {1000, 0, 0}},
             {"donem", b.donem, {-39.75, 100, 0}},
             {"genel", b.genel, {960.25, 100, 0}},
             // All time: every live line whatever its date, type or currency.
             {"borc", b.borc, {1000 + 160.25 + 3000 + 500 + 70 + 40, 100, 90}},
             {"alacak", b.alacak, {240, 0, 0}},
         }) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(k.tutar.deger[i], k.deger[i]) << k.ad << " " << i;
        }
    }
    // The running balance of each currency in the order shown, from the carried-in balance.
    EXPECT_DOUBLE_EQ(e.satirlar[0].bakiye, 1000 + 40);
    EXPECT_DOUBLE_EQ(e.satirlar[5].bakiye, 1000 + 40 - 40 - 200 + 150.25 + 10);
    EXPECT_DOUBLE_EQ(e.satirlar[2].bakiye, 100);
}

TEST_P(EkstreHesabi, FiltrelerYalnizDonemiDaraltir) {
    hareketler();
    const Ekstre tam = ekstreHazirla(db, musteri, g(1, 3), g(31, 3));
    struct Durum {
        EkstreFiltresi filtre;
        QStringList numaralar;
        double donemYtl;
    };
    for (const Durum& d : std::initializer_list<Durum>{
             {{"F1", ""}, {"F1", "F1"}, 160.25},
             {{"F", ""}, {}, 0},  // the whole number must match
             {{"", "NAKL"}, {"F1"}, 10},
             {{"", "iptal"}, {}, 0},
             {{"", "SATIŞ"}, {"F1"}, 150.25},
             {{"K1", "tahs"}, {"K1"}, -200},
         }) {
        const Ekstre e = ekstreHazirla(db, musteri, g(1, 3), g(31, 3), d.filtre);
        QStringList numaralar;
        for (const EkstreSatiri& s : e.satirlar) {
            numaralar << s.evrakNo;
        }
        EXPECT_EQ(numaralar, d.numaralar)
            << d.filtre.evrakNo.toStdString() << "/" << d.filtre.aciklama.toStdString();
        EXPECT_DOUBLE_EQ(e.bakiye.donem[Doviz::Ytl], d.donemYtl);
        EXPECT_DOUBLE_EQ(e.bakiye.devir[Doviz::Ytl], tam.bakiye.devir[Doviz::Ytl]);
        EXPECT_DOUBLE_EQ(e.bakiye.genel[Doviz::Ytl], 1000 + d.donemYtl);
        EXPECT_DOUBLE_EQ(e.bakiye.borc[Doviz::Ytl], tam.bakiye.borc[Doviz::Ytl]);
        EXPECT_DOUBLE_EQ(e.bakiye.alacak[Doviz::Ytl], tam.bakiye.alacak[Doviz::Ytl]);
    }
}

// Lines the statement does not list still count where they belong: a dispatch note before
// the start stays out of the carried-in balance but in the all-time debit; a line of a
// document type the company does not know is carried in before the start and counts in the
// totals, but shows no row in the period.
TEST_P(EkstreHesabi, ListelenmeyenSatirlarinToplamlari) {
    hareketler();
    stokSatiri(false, false, "I0", g(20, 2), 300);
    calistir(db, "DELETE FROM Evrak_Turu WHERE Evrak_Kodu = 22");
    yaz({.tarih = g(25, 2), .evrakKodu = 22, .evrakNo = "B1", .aciklama = "Bilinmez", .ytl = 20});
    yaz({.tarih = g(15, 3),
         .evrakKodu = 22,
         .evrakNo = "B2",
         .borc = false,
         .aciklama = "Bilinmez",
         .ytl = 30});
    const Ekstre e = ekstreHazirla(db, musteri, g(1, 3), g(31, 3));
    QStringList numaralar;
    for (const EkstreSatiri& s : e.satirlar) {
        numaralar << s.evrakNo;
    }
    // The two-sided G1 is of the unknown type now too.
    EXPECT_EQ(numaralar, (QStringList{"F2", "K1", "F1", "F1"}));
    const EkstreBakiyeleri& b = e.bakiye;
    EXPECT_DOUBLE_EQ(b.devir[Doviz::Ytl], 1000 + 20);
    EXPECT_DOUBLE_EQ(b.donem[Doviz::Ytl], -200 + 150.25 + 10);
    EXPECT_DOUBLE_EQ(b.genel[Doviz::Ytl], 1020 - 39.75);
    EXPECT_DOUBLE_EQ(b.borc[Doviz::Ytl], 1000 + 160.25 + 3000 + 500 + 70 + 40 + 300 + 20);
    EXPECT_DOUBLE_EQ(b.alacak[Doviz::Ytl], 240 + 30);
    EXPECT_DOUBLE_EQ(b.borc[Doviz::Usd], 100);
}

TEST_P(EkstreHesabi, DevirArtiDonemGenelToplamHerAralikta) {
    hareketler();
    for (const auto& [bas, bit] : std::initializer_list<std::pair<QDate, QDate>>{
             {g(1, 1), g(31, 12)},
             {g(6, 3), g(6, 3)},
             {g(11, 3), g(4, 4)},
             {g(1, 5), g(1, 4)},  // a range that ends before it starts lists nothing
             {g(29, 2, 2024), g(29, 2, 2024)}}) {
        const Ekstre e = ekstreHazirla(db, musteri, bas, bit);
        for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            EXPECT_DOUBLE_EQ(e.bakiye.genel[d], e.bakiye.devir[d] + e.bakiye.donem[d]);
        }
        // Up to the end of the range the general total equals a statement from the start.
        if (bas <= bit) {
            const Ekstre hepsi = ekstreHazirla(db, musteri, g(1, 1, 2000), bit);
            EXPECT_DOUBLE_EQ(e.bakiye.genel[Doviz::Ytl], hepsi.bakiye.genel[Doviz::Ytl])
                << bas.toString().toStdString();
        }
    }
    const Ekstre bos = ekstreHazirla(db, musteri, g(1, 5), g(1, 4));
    EXPECT_TRUE(bos.satirlar.empty());
    EXPECT_DOUBLE_EQ(bos.bakiye.donem[Doviz::Ytl], 0);
}

TEST_P(EkstreHesabi, KurusunaDogruToplamlar) {
    // Ten lines of 0,10 and one of 0,70 with a third decimal: the sums stay exact in kuruş.
    for (int i = 0; i < 10; ++i) {
        yaz({.tarih = g(2, 3), .evrakNo = QString("T%1").arg(i), .aciklama = "Kuruş", .ytl = 0.1});
    }
    yaz({.tarih = g(2, 3), .evrakNo = "T9", .aciklama = "Yarım", .ytl = 0.705});
    const Ekstre e = ekstreHazirla(db, musteri, g(1, 3), g(31, 3));
    EXPECT_EQ(tutarMetni(e.bakiye.donem[Doviz::Ytl], Doviz::Ytl), "1,71");
    EXPECT_EQ(tutarMetni(e.bakiye.borc[Doviz::Ytl], Doviz::Ytl), "1,71");
}

TEST_P(EkstreHesabi, SutunaGoreSiralama) {
    yaz({.tarih = g(20, 2), .evrakNo = "F10", .aciklama = "b", .ytl = 1000});
    yaz({.tarih = g(5, 3), .evrakNo = "F2", .aciklama = "Ç", .ytl = 200});
    yaz({.tarih = g(1, 4), .evrakNo = "F3", .aciklama = "a", .ytl = 35.5});
    struct Durum {
        int sutun;
        bool artan;
        QStringList numaralar;
    };
    for (const Durum& d : std::initializer_list<Durum>{
             {EkstreSutunu::Ytl, true, {"F3", "F2", "F10"}},  // as numbers, not as text
             {EkstreSutunu::Ytl, false, {"F10", "F2", "F3"}},
             {EkstreSutunu::Tarih, true, {"F10", "F2", "F3"}},  // as dates
             {EkstreSutunu::EvrakNo, true, {"F2", "F3", "F10"}},
             {EkstreSutunu::Aciklama, true, {"a", "b", "Ç"}},
         }) {
        EkstreSirasi sira = siraSutunuSec({}, d.sutun);
        sira.artan = d.artan;
        const Ekstre e = ekstreHazirla(db, musteri, g(1, 1), g(31, 12), {}, sira);
        QStringList sonuc;
        for (const EkstreSatiri& s : e.satirlar) {
            sonuc << (d.sutun == EkstreSutunu::Aciklama ? s.aciklama : s.evrakNo);
        }
        EXPECT_EQ(sonuc, d.numaralar) << d.sutun << " " << d.artan;
    }
    // The load order: newest first; a column without a sort keeps the current one.
    const EkstreSirasi yukleme{};
    EXPECT_EQ(siraSutunuSec(yukleme, EkstreSutunu::BA).sutun, EkstreSutunu::Tarih);
    EXPECT_TRUE(siraSutunuSec(yukleme, EkstreSutunu::BA).kendiTers);
    const Ekstre e = ekstreHazirla(db, musteri, g(1, 1), g(31, 12));
    EXPECT_EQ(e.satirlar.front().evrakNo, "F3");
}

TEST_P(EkstreHesabi, SatirBelgesininPenceresi) {
    const qlonglong tahsilatNo = yaz(tahsilat(g(1, 3), 5));
    yaz({.tarih = g(1, 3), .evrakKodu = 2, .evrakNo = "A7", .islemKodu = 36, .ytl = 5});
    // A sales invoice of another type sharing the journal invoice's number opens as itself.
    yaz({.tarih = g(1, 3), .evrakKodu = 1, .evrakNo = "A7", .islemKodu = 2, .ytl = 5});
    struct Durum {
        int tur;
        QString no;
        const char* pencere;
        const char* kutu;
        QString anahtar;
        QString islem;
        bool hesap;
    };
    const QString no = QString::number(tahsilatNo);
    for (const Durum& d : std::initializer_list<Durum>{
             {9, "K1", "KASAISLEM", "KytNo", no, "Nakit Tahsilat", false},
             {10, "K2", "KASAISLEM", "KytNo", no, "Nakit Ödeme", false},
             {20, "K3", "KASAISLEM", "KytNo", no, "", false},
             {1, "A7", "FATURA", "TxtFtrNo", "A7", "", true},
             {3, "F5", "FATURA", "TxtFtrNo", "F5", "", true},
             {12, "H1", "HIZLISATIS", "TxtFtrNo", "H1", "", true},
             {17, "H2", "HIZLISATIS", "TxtFtrNo", "H2", "", true},
             {15, "B1", "CEKISLEMLERI", "BrdNo", "B1", "", false},
             {0, "D1", "DIGERHESAPISLEMLERI", "KytNo", no, "", false},
             {22, "G1", "DIGERHESAPISLEMLERI", "KytNo", no, "", false},
             {30, "U1", "DIGERHESAPISLEMLERI", "KytNo", no, "", false},
         }) {
        EkstreSatiri s;
        s.kayitNo = tahsilatNo;
        s.evrakKodu = d.tur;
        s.evrakNo = d.no;
        s.tarih = g(1, 3);
        const BelgeHedefi h = belgeHedefi(db, s);
        EXPECT_EQ(h.pencere, d.pencere) << d.tur;
        EXPECT_STREQ(h.anahtarKutusu, d.kutu) << d.tur;
        EXPECT_EQ(h.anahtar, d.anahtar) << d.tur;
        EXPECT_EQ(h.islemOnAyari, d.islem) << d.tur;
        EXPECT_EQ(h.hesapKopyala, d.hesap) << d.tur;
    }
    // A purchase invoice posted from the journal window opens there by its own first posting.
    EkstreSatiri gunluk;
    gunluk.evrakKodu = 2;
    gunluk.evrakNo = "A7";
    gunluk.tarih = g(1, 3);
    const BelgeHedefi h = belgeHedefi(db, gunluk);
    EXPECT_EQ(h.pencere, "DIGERHESAPISLEMLERI");
    EXPECT_EQ(h.anahtar, QString::number(tahsilatNo + 1));
    EXPECT_EQ(h.tarih, g(1, 3));
}

TEST_P(EkstreHesabi, HesapSecicininAramasi) {
    hesapEkle(120, "03", "117", "O Neil Ltd");
    hesapEkle(120, "01", "050", "Silinmiş", 1);
    hesapEkle(320, "01", "5_0", "ışık a.ş.");
    struct Durum {
        HesapAramasi arama;
        QStringList kodlar;
    };
    for (const Durum& d : std::initializer_list<Durum>{
             {{},
              {"120/01/000", "120/01/001", "120/02/001", "120/03/117", "320/01/002", "320/01/5_0"}},
             {{"IŞIK", "", "", ""}, {"320/01/5_0"}},  // Turkish case-blind
             {{"", "320", "", ""}, {"320/01/002", "320/01/5_0"}},
             {{"", "", "0", ""}, {}},  // a group matches whole
             {{"", "", "01", "0"}, {"120/01/000", "120/01/001", "320/01/002", "320/01/5_0"}},
             {{"", "", "", "_"}, {"320/01/5_0"}},  // no wildcard
             {{"", "12a", "", ""}, {}},
             {{"O'Neil", "", "", ""}, {"120/03/117"}},  // the apostrophe searched as a blank
         }) {
        QStringList kodlar;
        for (const HesapSatiri& h : hesapAra(db, d.arama)) {
            kodlar << h.ana + "/" + h.grup + "/" + h.id;
        }
        EXPECT_EQ(kodlar, d.kodlar) << d.arama.unvan.toStdString() << d.arama.ana.toStdString()
                                    << d.arama.grup.toStdString() << d.arama.kod.toStdString();
    }
    EXPECT_EQ(hesapAra(db, {}).back().anaHesapAdi, "Satıcılar");

    // The picker reads the same list a page at a time; with keys on the accounts a title of
    // three letters or more goes through the trigram index, the rows unchanged (a title without
    // its lower-cased copy is still found).
    int no = 1;
    for (const HesapSatiri& h : hesapAra(db, {})) {
        calistir(db,
                 "UPDATE Hesaplar SET Sira_No = ? WHERE Ana_Hs = ? AND Grupkod = ? AND MID1 = ?",
                 {no++, h.ana.toInt(), h.grup, h.id});
    }
    calistir(db, "UPDATE Hesaplar SET Kucuk_UNVAN = 'ışık a.ş.' WHERE MID1 = '5_0'");
    const auto kodlar = [](const std::vector<HesapSatiri>& satirlar) {
        QStringList k;
        for (const HesapSatiri& h : satirlar) {
            k << h.ana + "/" + h.grup + "/" + h.id;
        }
        return k;
    };
    for (const auto& [arama, beklenen] :
         std::initializer_list<std::pair<HesapAramasi, QStringList>>{
             {{"IŞIK", "", "", ""}, {"320/01/5_0"}},
             {{"a.ş", "", "", ""}, {"320/01/5_0"}},
             {{"neil", "", "", ""}, {"120/03/117"}},
             {{"şteri", "120", "", ""}, {"120/01/001"}},
             {{"bulunmaz", "", "", ""}, {}},
             {{},
              {"120/01/000", "120/01/001", "120/02/001", "120/03/117", "320/01/002",
               "320/01/5_0"}}}) {
        const std::vector<HesapSatiri> tum = hesapAra(db, arama);
        EXPECT_EQ(kodlar(tum), beklenen) << arama.unvan.toStdString();
        for (int sayfa : {1, 2, 256}) {
            const SayfaliModel::Okuyucu okuyucu = hesapAraSayfalari(db, arama, sayfa);
            std::vector<HesapSatiri> sayfalar;
            for (int bas = 0;;) {
                const SayfaliModel::Sayfa s = okuyucu(bas);
                for (const QStringList& satir : s.satirlar) {
                    sayfalar.push_back(hesapSatiri(satir));
                }
                bas += s.okunan;
                if (s.son) {
                    break;
                }
            }
            EXPECT_EQ(kodlar(sayfalar), beklenen) << arama.unvan.toStdString() << " " << sayfa;
            ASSERT_EQ(sayfalar.size(), tum.size());
            for (std::size_t i = 0; i < tum.size(); ++i) {
                EXPECT_EQ(sayfalar[i].unvan, tum[i].unvan);
                EXPECT_EQ(sayfalar[i].anaHesapAdi, tum[i].anaHesapAdi);
                EXPECT_EQ(sayfalar[i].tel1, tum[i].tel1);
            }
        }
    }

    const QStringList unvanlar = hesapUnvanlari(db);
    QStringList kucuk;
    for (const QString& u : unvanlar) {
        kucuk << trKucuk(u);
    }
    EXPECT_FALSE(unvanlar.contains("Silinmiş"));
    EXPECT_EQ(unvanTamamla(unvanlar, kucuk, "IŞ"), "ışık a.ş.");
    EXPECT_EQ(unvanTamamla(unvanlar, kucuk, "mü"), "Müşteri A");
    EXPECT_EQ(unvanTamamla(unvanlar, kucuk, "x"), "");
}

TEST_P(EkstreHesabi, DovizSutunAyari) {
    EXPECT_FALSE(dovizGosterimiOku(db).usd);
    dovizGosterimiYaz(db, 1, true);
    dovizGosterimiYaz(db, 2, true);
    dovizGosterimiYaz(db, 2, false);
    EXPECT_TRUE(dovizGosterimiOku(db).usd);
    EXPECT_FALSE(dovizGosterimiOku(db).euro);
    calistir(db, "DELETE FROM PARATANIM");
    dovizGosterimiYaz(db, 2, true);
    EXPECT_TRUE(dovizGosterimiOku(db).euro);
}

ONM_MOTORLAR(EkstreHesabi);

}  // namespace
}  // namespace onm
