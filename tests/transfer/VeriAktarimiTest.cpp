#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <deque>
#include <map>
#include <ostream>
#include <set>

#include "accounts/CariKartIslemleri.h"
#include "admin/SirketIslemleri.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "core/Yetki.h"
#include "documents/EvrakVerisi.h"
#include "documents/Maliyet.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/lists/BelgeListeleri.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ledger/DigerEkstre.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "reports/mali/MaliTablo.h"
#include "reports/stok/StokRaporlari.h"
#include "statement/EkstreIslemleri.h"
#include "stock/BirimliKart.h"
#include "stock/StokKartIslemleri.h"
#include "stock/StokListeIslemleri.h"
#include "transfer/AktarimOrtami.h"
#include "transfer/DisVeriOrtami.h"

QT_BEGIN_NAMESPACE
// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace onm {

// Exact amounts in failure messages as their decimal text.
inline void PrintTo(const Ondalik& d, std::ostream* os) {
    *os << d.duzMetin().toStdString();
}

namespace {

using test::AktarimTesti;
using test::Hareket;
using test::SiparisHareketi;

const HesapUclusu Satislar{600, QStringLiteral("01"), QStringLiteral("001")};
const HesapUclusu Kasa{100, QStringLiteral("01"), QStringLiteral("001")};
const HesapUclusu Maliyet{621, QStringLiteral("01"), QStringLiteral("001")};

HesapUclusu cari(int ana, const char* id) {
    return {ana, QStringLiteral("01"), QString::fromLatin1(id)};
}
HesapUclusu stok(int ana, const char* sid, const char* grup = "01") {
    return {ana, QString::fromLatin1(grup), QString::fromLatin1(sid)};
}

class VeriAktarimi : public AktarimTesti {
  protected:
    // Accounts with a YTL debit, a credit, a EURO-only and a sub-kuruş balance, a deleted one,
    // and postings that must not count: a dispatch note, a voided posting.
    void cariKaynak() {
        hesapEkle("0001", 120);
        hesapEkle("0002", 320);
        hesapEkle("0003", 120);
        hesapEkle("0004", 120);
        hesapEkle("0005", 120, "01", 1);
        isle({.borc = cari(120, "0001"), .alacak = Satislar, .ytl = 2000});
        isle({.borc = Kasa, .alacak = cari(120, "0001"), .evrak = 9, .islem = 19, .ytl = 500});
        isle({.borc = cari(120, "0001"), .alacak = Satislar, .evrak = 5, .islem = 14, .ytl = 999});
        isle({.borc = cari(120, "0001"), .alacak = Satislar, .ytl = 777, .sil = true});
        isle(
            {.borc = cari(120, "0001"), .alacak = Satislar, .dvz = "USD", .ytl = 3000, .usd = 100});
        isle({.borc = stok(153, "0009"),
              .alacak = cari(320, "0002"),
              .evrak = 2,
              .islem = 6,
              .ytl = 1500});
        isle({.borc = cari(120, "0003"),
              .alacak = Satislar,
              .dvz = "EURO",
              .ytl = 9999,
              .euro = 250});
        isle({.borc = cari(120, "0004"), .alacak = Satislar, .ytl = 10.004});
        isle({.borc = Kasa, .alacak = cari(120, "0004"), .evrak = 9, .islem = 19, .ytl = 10});
        isle({.borc = cari(120, "0005"), .alacak = Satislar, .ytl = 300});
    }

    void alis(const char* sid, int ana, double giren, double ytl, QDate tarih = {2023, 3, 1},
              qlonglong lot = 0, const char* depo = "01", const char* grup = "01") {
        isle({.borc = stok(ana, sid, grup),
              .alacak = cari(320, "0002"),
              .evrak = 2,
              .islem = 6,
              .ytl = ytl,
              .stok = sid,
              .depo = depo,
              .lot = lot,
              .giren = giren,
              .tarih = tarih});
    }
    void satis(const char* sid, double cikan, qlonglong lot = 0) {
        isle({.borc = cari(120, "0001"),
              .alacak = Satislar,
              .ytl = cikan * 10,
              .stok = sid,
              .lot = lot,
              .cikan = cikan,
              .tarih = {2023, 9, 1}});
    }

    // Cards on 153, one on 150 whose group is no group of 153, a USD purchase, lots, two
    // warehouses, a service card and a voided purchase.
    void stokKaynak() {
        for (const char* sid : {"0001", "0002", "0004", "0005", "0007"}) {
            stokKartiEkle(sid, 153);
        }
        stokKartiEkle("0003", 150, "02");
        stokKartiEkle("0006", 0);
        alis("0001", 153, 10, 30);
        alis("0001", 153, 100, 100, {2023, 12, 1});
        calistir(kdb(),
                 "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = (SELECT MAX(Kayit_No) FROM "
                 "Kayit)");
        alis("0002", 153, 2, 5);
        satis("0002", 9);
        alis("0003", 150, 4, 20, {2023, 3, 1}, 0, "01", "02");
        isle({.borc = stok(153, "0004"),
              .alacak = cari(320, "0002"),
              .evrak = 2,
              .islem = 6,
              .dvz = "USD",
              .ytl = 300,
              .usd = 10,
              .stok = "0004",
              .giren = 10});
        alis("0005", 153, 4, 8, {2023, 3, 1}, 1);
        alis("0005", 153, 3, 15, {2023, 4, 1}, 2);
        satis("0005", 1, 1);
        alis("0007", 153, 5, 50, {2023, 2, 1}, 0, "01");
        alis("0007", 153, 2, 24, {2023, 5, 1}, 0, "02");
        alis("0006", 0, 3, 30);
    }

    // Two open sales-order lines with their cost rows, an invoiced line with its cost row, an
    // open purchase-order line, a voided line; the options of one order twice, of the other
    // none. Unrelated postings first, so source and target numbers overlap.
    void siparisKaynak() {
        hesapEkle("0001", 120);
        hesapEkle("0002", 320);
        stokKartiEkle("0001", 153);
        isle({.borc = cari(120, "0001"), .alacak = Satislar, .ytl = 1});
        isle({.borc = cari(120, "0001"), .alacak = Satislar, .ytl = 1});
        const auto satir = [this](const char* no, double maliyet, double tutar, bool faturali) {
            const qlonglong m = siparis({.borc = Maliyet,
                                         .alacak = stok(153, "0001"),
                                         .islem = 4,
                                         .evrakNo = no,
                                         .ytl = maliyet});
            siparis({.borc = cari(120, "0001"),
                     .alacak = Satislar,
                     .evrakNo = no,
                     .ytl = tutar,
                     .stok = "0001",
                     .miktar = 1,
                     .maliyetNo = m,
                     .faturali = faturali});
        };
        satir("S1", 30, 50, false);
        satir("S1", 60, 100, false);
        satir("S2", 70, 120, true);
        siparis({.borc = stok(153, "0001"),
                 .alacak = cari(320, "0002"),
                 .evrak = 8,
                 .islem = 6,
                 .evrakNo = "P1",
                 .ytl = 40,
                 .stok = "0001",
                 .miktar = 2});
        const qlonglong iptal = siparis({.borc = cari(120, "0001"),
                                         .alacak = Satislar,
                                         .evrakNo = "S3",
                                         .ytl = 5,
                                         .stok = "0001",
                                         .miktar = 1});
        calistir(kdb(), "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?", {iptal});
        calistir(kdb(), "INSERT INTO Fatura (Evrak_No, Kdv_Dahil, Toplam_Isk) VALUES ('S1', 1, 5)");
        calistir(kdb(), "INSERT INTO Fatura (Evrak_No, Kdv_Dahil, Toplam_Isk) VALUES ('S1', 0, 9)");
    }

    // Rows the target already holds, all of which a run's clearing must remove.
    void hedefeHareketYaz() {
        calistir(hdb(),
                 "INSERT INTO Kayit (Tarih, B_Hs, Evrak_No, Sil) VALUES ('2024-02-01', "
                 "120, 'H1', 0)");
        calistir(hdb(), "INSERT INTO Fatura (Evrak_No) VALUES ('H1')");
        calistir(hdb(), "INSERT INTO Taksit_H (Evrak_No, Tutar) VALUES ('H1', 5)");
        calistir(hdb(), "INSERT INTO Cek_ (Kayit_No, Tutar) VALUES (1, 5)");
    }

    QStringList devirSatirlari() {
        return satirlar(hdb(),
                        "SELECT k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, c.islem_Dvz, "
                        "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, k.Tarih, k.islem_Kod, "
                        "k.Evrak_Kodu FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                        "LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE s.Kayit_No IS NULL "
                        "ORDER BY k.Kayit_No");
    }
    QStringList stokSatirlari() {
        return satirlar(hdb(),
                        "SELECT k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, s.Stok_Kodu, "
                        "s.Depo_Kodu, s.Lot_No, s.Giren1, s.Cikan1, c.B_Fiyat, c.Tutar_Ytl, "
                        "c.islem_Dvz, s.Aciklama1, k.Tarih FROM Kayit k INNER JOIN Cari_H c ON "
                        "c.Kayit_No = k.Kayit_No INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                        "ORDER BY k.Kayit_No");
    }
    // Closing stock per card, warehouse and lot of the cards on stock accounts.
    static QStringList stokBakiyeleri(const QSqlDatabase& db) {
        return satirlar(db,
                        "SELECT s.Stok_Kodu, s.Depo_Kodu, s.Lot_No, SUM(s.Giren1) - "
                        "SUM(s.Cikan1) FROM Stok_H s INNER JOIN Kayit k ON k.Kayit_No = "
                        "s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu IN (SELECT SID2 FROM "
                        "Stok_Tanim WHERE A_Hs BETWEEN 150 AND 157) "
                        "GROUP BY s.Stok_Kodu, s.Depo_Kodu, s.Lot_No "
                        "HAVING SUM(s.Giren1) - SUM(s.Cikan1) <> 0 ORDER BY 1, 2, 3");
    }

    // An invoice saved by the invoice engine into the logged-in company (`db`): account, type,
    // date and lines of card, quantity, unit price, amount (VAT 18 %) and lot ("0" where lots
    // are not used); a sale's line costs what the window gives it, its lot's incoming cost, or
    // without a lot first in, first out. Answers the lines as saved (with the lots drawn).
    struct FaturaSatiri {
        const char* sid;
        const char* miktar;
        const char* fiyat;
        const char* tutar;
        QString lot;
        const char* birim = "ADET";
    };
    std::vector<EvrakKalemi> faturaIsle(const QSqlDatabase& db, const QString& tur, const char* no,
                                        const char* hesap, int ana, QDate tarih,
                                        const std::vector<FaturaSatiri>& satirlar) {
        EvrakModeli m;
        m.baslik.tur = tur;
        m.baslik.evrakNo = QString::fromLatin1(no);
        m.baslik.unvan = QStringLiteral("Hesap ") + QString::fromLatin1(hesap);
        m.baslik.anaHesap = QString::number(ana);
        m.baslik.grup = QStringLiteral("01");
        m.baslik.hesap = QString::fromLatin1(hesap);
        m.baslik.tarih = tarih;
        m.baslik.vade = tarih;
        std::vector<EvrakKalemi> kalemler;
        for (const FaturaSatiri& s : satirlar) {
            EvrakKalemi k;
            k.sid = k.stokKodu = QString::fromLatin1(s.sid);
            k.stokAdi = QStringLiteral("Mal ") + k.sid;
            k.birim = QString::fromUtf8(s.birim);
            k.depo = VarsayilanDepo;
            k.kdvOrani = Ondalik(18);
            k.miktar = *Ondalik::oku(QString::fromLatin1(s.miktar));
            k.birimFiyat = *Ondalik::oku(QString::fromLatin1(s.fiyat));
            k.tutar = *Ondalik::oku(QString::fromLatin1(s.tutar));
            k.lotNo = s.lot;
            if (tur == SatisFaturasi && !s.lot.isEmpty() && s.lot != QLatin1String("0")) {
                const std::optional<LotMaliyeti> lot =
                    evrakverisi::lotMaliyeti(s.lot.toLongLong(), k.sid);
                const std::optional<Ondalik> birim =
                    lot ? lotBirimMaliyeti(*lot, std::nullopt) : std::nullopt;
                EXPECT_TRUE(birim) << no << " " << s.sid;
                k.alisFiyati = (k.miktar * birim.value_or(Ondalik())).yuvarla(2);
            } else if (tur == SatisFaturasi) {
                k.alisFiyati = maliyetHesapla(evrakverisi::maliyetHareketleri(k.sid),
                                              MaliyetYontemi::IGIC, k.miktar)
                                   .toplam.yuvarla(2);
            }
            kalemler.push_back(std::move(k));
        }
        m.kalemleriYukle(std::move(kalemler));
        EXPECT_EQ(faturaKaydet(db, m, QStringLiteral("001")), std::nullopt) << no;
        return m.kalemler();
    }

    // 0001 bought 2 at 187,43 and sold 5 out of the lot the purchase drew; 0002 bought 10 at
    // 25,50.
    void eksiStokKaynak() {
        hesapEkle("0001", 120);
        hesapEkle("0002", 320);
        stokKartiEkle("0001", 153);
        stokKartiEkle("0002", 153);
        const std::vector<EvrakKalemi> alis =
            faturaIsle(kdb(), AlisFaturasi, "A1", "0002", 320, {2023, 3, 1},
                       {{"0001", "2", "187,43", "374,86", QString()},
                        {"0002", "10", "25,50", "255,00", QString()}});
        ASSERT_EQ(alis.size(), 2u);
        faturaIsle(kdb(), SatisFaturasi, "S1", "0001", 120, {2023, 9, 1},
                   {{"0001", "5", "250,00", "1250,00", alis[0].lotNo}});
    }

    // The stock balance as its grid shows it: per card its code, quantity, average cost and
    // value, then the total under the values.
    static QStringList stokDegerleri(const QSqlDatabase& db, const QDate& bas, const QDate& bit,
                                     MizanKaynagi kaynak = MizanKaynagi::Secimli) {
        Oturum& o = oturum();
        o.TutarFormat = o.FiyatFormat = QStringLiteral("##,###0.00");
        o.MiktarFormat = QStringLiteral("##,###0.###");
        StokMizanFiltresi f;
        f.bas = bas;
        f.bit = bit;
        const std::vector<ListeSatiri> satirlar = stokMizani(db, f, {}, kaynak);
        const auto& sutunlar = stokMizanSutunlari(false);
        const auto hucre = [&](const ListeSatiri& r, int c) {
            return hucreMetni(r.degerler.value(c), sutunlar[static_cast<std::size_t>(c)].tur);
        };
        QStringList metin;
        for (const ListeSatiri& r : satirlar) {
            namespace M = MizanSutunu;
            metin << QStringList{hucre(r, M::StokKodu), hucre(r, M::Miktar), hucre(r, M::Ortalama),
                                 hucre(r, M::Tutar)}
                         .join(QLatin1Char(' '));
        }
        metin << hucreMetni(stokMizanToplami(satirlar, false), SutunTuru::Tutar);
        return metin;
    }

    // The stock balance in lots as its grid shows it: per lot and card its lot, code,
    // quantity, average price and value, then the total under the values.
    static QStringList lotDegerleri(const QSqlDatabase& db, const QDate& bas, const QDate& bit) {
        Oturum& o = oturum();
        o.TutarFormat = o.FiyatFormat = QStringLiteral("##,###0.00");
        o.MiktarFormat = QStringLiteral("##,###0.###");
        StokMizanFiltresi f;
        f.bas = bas;
        f.bit = bit;
        f.lot = true;
        const std::vector<ListeSatiri> satirlar = stokMizani(db, f);
        const auto& sutunlar = stokMizanSutunlari(true);
        QStringList metin;
        for (const ListeSatiri& r : satirlar) {
            namespace L = LotSutunu;
            QStringList hucreler;
            for (const int c : {L::LotNo, L::StokKodu, L::Miktar, L::Fiyat, L::Tutar}) {
                hucreler << hucreMetni(r.degerler.value(c),
                                       sutunlar[static_cast<std::size_t>(c)].tur);
            }
            metin << hucreler.join(QLatin1Char(' '));
        }
        metin << hucreMetni(stokMizanToplami(satirlar, true), SutunTuru::Tutar);
        return metin;
    }

    // The stock picker's average cost of the card with that code, a text per warehouse and
    // account it was taken into, as the picker of the logged-in company lists it.
    static QStringList secicideMaliyet(const char* kod) {
        Oturum& o = oturum();
        o.TutarFormat = o.FiyatFormat = QStringLiteral("##,###0.00");
        o.MiktarFormat = QStringLiteral("##,###0.###");
        SQLLEHCE();
        QStringList maliyetler;
        for (const QStringList& r : tumSayfalar(stokListesiSayfalari(QString(), 50))) {
            if (r.value(0) == QLatin1String(kod)) {
                maliyetler << r.value(5);
            }
        }
        return maliyetler;
    }

    // The YTL balance of the card's stock account up to the day, as its ledger statement
    // shows it.
    static double stokHesabi(const QSqlDatabase& db, const char* sid, const QDate& bit) {
        return digerEkstreHazirla(db, stok(153, sid), {2000, 1, 1}, bit).bakiye.genel[Doviz::Ytl];
    }

    // The stock line of the balance sheet over the range.
    static Ondalik bilancodaStok(const QSqlDatabase& db, const QDate& bas, const QDate& bit) {
        return defterToplamlari(db, bas, bit, 2).bakiye(QStringLiteral("153"));
    }
    // A side's total line of the balance sheet.
    static Ondalik bilancoToplami(const DefterToplamlari& t, BilancoYuzu yuz) {
        const MaliTablo tablo = bilancoTablosu(t, yuz);
        const MaliSatir* s =
            tablo.satir(yuz == BilancoYuzu::Aktif ? QStringLiteral("AKTİF (VARLIKLAR) TOPLAMI")
                                                  : QStringLiteral("PASİF KAYNAKLAR TOPLAMI"));
        EXPECT_NE(s, nullptr);
        return s != nullptr ? s->toplamTutari.value_or(Ondalik()) : Ondalik();
    }

    // The open lines of sales order `siparis` converted whole into sales invoice `fatura`, as the
    // statement's hand-off asks the conversion; the invoice's line and VAT records back.
    static QStringList siparisiFaturala(const QSqlDatabase& db, const QString& siparis,
                                        const QString& fatura) {
        DonusumIstegi i;
        i.hedefTur = SatisFaturasi;
        i.kaynakTur = SatisSiparisi;
        i.evrakNo = fatura;
        i.tarih = QDate(2024, 2, 1);
        i.vade = i.tarih;
        i.grup = QStringLiteral("01");
        i.hesap = QStringLiteral("0001");
        i.paraBirimi = ParaYtl;
        Sorgu s(db, QStringLiteral("SELECT Kayit_No, Tarih FROM Kayit WHERE Evrak_No = ? AND "
                                   "islem_Kod = 2 AND Sil = 0 ORDER BY Kayit_No"));
        s.bagla(siparis);
        s.calistir();
        while (s.sonraki()) {
            i.kalemler.push_back({s.deger(0).toLongLong(), siparis, EvrakKodu::Satis_Siparisi,
                                  s.deger(1).toDate(), true});
        }
        DonusumSonucu sonuc;
        EXPECT_EQ(donustur(db, i, QStringLiteral("001"), sonuc), std::nullopt);
        return satirlar(
            db,
            QStringLiteral("SELECT k.islem_Kod, c.Tutar_Ytl, k.B_Hs FROM Kayit k JOIN Cari_H c ON "
                           "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = '%1' AND k.Sil = 0 AND "
                           "k.islem_Kod IN (2, 3) ORDER BY k.islem_Kod")
                .arg(fatura));
    }

    // A sales order of account 0001 with `kalem` as its one line, saved by the order engine.
    static void siparisKaydi(const QSqlDatabase& db, const QString& no, bool kdvDahil,
                             EvrakKalemi kalem, const EvrakModeli& m0 = {}) {
        EvrakModeli m = m0;
        m.baslik.tur = SatisSiparisi;
        m.baslik.evrakNo = no;
        m.baslik.unvan = QStringLiteral("Hesap 0001");
        m.baslik.anaHesap = QStringLiteral("120");
        m.baslik.grup = QStringLiteral("01");
        m.baslik.hesap = QStringLiteral("0001");
        m.baslik.tarih = QDate(2023, 6, 15);
        m.secenekler.kdvDahil = kdvDahil;
        kalem.sid = kalem.stokKodu = QStringLiteral("0001");
        kalem.stokAdi = QStringLiteral("Mal 0001");
        kalem.birim = QStringLiteral("ADET");
        kalem.depo = VarsayilanDepo;
        m.kalemleriYukle({kalem});
        ASSERT_EQ(siparisKaydet(db, m, QStringLiteral("001")), std::nullopt);
    }
};

TEST_P(VeriAktarimi, CariBakiyelerDevredilir) {
    cariKaynak();
    hedefeHareketYaz();
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.cariDevirler = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString tarih = QStringLiteral(" 2024-01-01 1 0");
    // A foreign balance opens with the YTL worth of the postings it closes.
    EXPECT_EQ(devirSatirlari(), QStringList({"120 01 0001 500 01 001 YTL 1500 0 0" + tarih,
                                             "120 01 0001 500 01 001 USD 3000 100 0" + tarih,
                                             "120 01 0003 500 01 001 EURO 9999 0 250" + tarih,
                                             "500 01 001 320 01 0002 YTL 1500 0 0" + tarih}));
    // The target's former ledger is gone with everything hanging from it.
    for (const char* tablo : {"Fatura", "Taksit_H", "Cek_"}) {
        EXPECT_EQ(tekDeger(hdb(), QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt(), 0)
            << tablo;
    }
    // Every carried balance is the source's closing balance as the statement shows it.
    const QDate bas(1900, 1, 1), bit(2100, 12, 31);
    for (const char* id : {"0001", "0002", "0003", "0004"}) {
        const QString ana = QString::fromLatin1(id) == "0002" ? "320" : "120";
        const CariHesap h{ana, QStringLiteral("01"), QString::fromLatin1(id), QString()};
        const Ekstre once = ekstreHazirla(kdb(), h, bas, bit);
        const Ekstre sonra = ekstreHazirla(hdb(), h, bas, bit);
        EXPECT_EQ(once.bakiye.genel.deger, sonra.bakiye.genel.deger) << id;
    }
}

// The source is read as it stood when the run began: a card and postings another user saves
// into it while the run writes are carried neither with the cards nor in the balances.
TEST_P(VeriAktarimi, KaynagaAradaYazilanlarTasinmaz) {
    cariKaynak();
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.cariDevirler = true;
    bool yazildi = false;
    ASSERT_EQ(aktar(secim,
                    [&](const AktarimIlerlemesi&) {
                        if (!yazildi) {
                            yazildi = true;
                            hesapEkle("0006", 120);
                            isle({.borc = cari(120, "0001"), .alacak = Satislar, .ytl = 50});
                            isle({.borc = cari(120, "0006"), .alacak = Satislar, .ytl = 70});
                        }
                    }),
              std::nullopt);
    ASSERT_TRUE(yazildi);
    const QString tarih = QStringLiteral(" 2024-01-01 1 0");
    EXPECT_EQ(devirSatirlari(), QStringList({"120 01 0001 500 01 001 YTL 1500 0 0" + tarih,
                                             "120 01 0001 500 01 001 USD 3000 100 0" + tarih,
                                             "120 01 0003 500 01 001 EURO 9999 0 250" + tarih,
                                             "500 01 001 320 01 0002 YTL 1500 0 0" + tarih}));
    EXPECT_EQ(tekDeger(hdb(), "SELECT COUNT(*) FROM Hesaplar WHERE MID1 = '0006'").toInt(), 0);
    EXPECT_EQ(tekDeger(kdb(), "SELECT COUNT(*) FROM Hesaplar WHERE MID1 = '0006'").toInt(), 1)
        << "the other user's card is saved in the source";
}

// The openings reach the kept sums once the run commits, though the server adds them once per
// day and account, not one posting at a time; a later posting in the target moves them as ever.
TEST_P(VeriAktarimi, DevirlerTutulanToplamlaraEklenir) {
    cariKaynak();
    hedefeHareketYaz();
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.cariDevirler = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    // The four openings of CariBakiyelerDevredilir: 1500 + 3000 + 9999 YTL on 120 against 500,
    // 1500 on 500 against 320; each balance in its own currency.
    const QStringList devir{"M 2024-01-01 120 500 0 14499 144990 1449900 14499000 144990000 3",
                            "M 2024-01-01 500 320 0 1500 15000 150000 1500000 15000000 1",
                            "C 01 0001 USD 100.0000 0.0000 1",
                            "C 01 0001 YTL 1500.0000 0.0000 1",
                            "C 01 0002 YTL 0.0000 1500.0000 1",
                            "C 01 0003 EURO 250.0000 0.0000 1"};
    EXPECT_EQ(test::tutulanToplamlar(hdb()), devir);
    EXPECT_EQ(test::defterdenToplamlar(hdb()), devir);

    // A sale of 250,40 to 0001 in March, saved by the posting writer.
    KayitTamponu t;
    t.Tarih = QDate(2024, 3, 1);
    t.taraflariYaz(cari(120, "0001"), Satislar);
    t.Evrak_Kodu = 1;
    t.Evrak_No = QStringLiteral("F1");
    t.islem_Kod = 2;
    t.islem_Dvz = QStringLiteral("YTL");
    t.Tutar_Ytl = 250.4;
    {
        Islem islem(hdb());
        test::kartlariKilitle(hdb());
        Kaydedici(hdb(), t, QStringLiteral("001")).CARIHEKLE();
        islem.onayla();
    }
    QStringList sonra = devir;
    sonra.insert(2, "M 2024-03-01 120 600 0 250 2504 25040 250400 2504000 1");
    sonra[4] = "C 01 0001 YTL 1750.4000 0.0000 2";
    EXPECT_EQ(test::tutulanToplamlar(hdb()), sonra);
    EXPECT_EQ(test::defterdenToplamlar(hdb()), sonra);
}

// A party is its group and id whatever main account a document booked it on: a customer card
// bought from and a supplier card sold to open with their whole balance on their own main account.
TEST_P(VeriAktarimi, IkiAnaHesaptakiKayitlarKartinHesabindaAcilir) {
    hesapEkle("0001", 120);
    hesapEkle("0002", 320);
    isle({.borc = cari(120, "0001"), .alacak = Satislar, .ytl = 1000});
    isle({.borc = stok(153, "0009"),
          .alacak = cari(320, "0001"),
          .evrak = 2,
          .islem = 6,
          .ytl = 400});
    isle({.borc = cari(120, "0002"), .alacak = Satislar, .ytl = 250});
    isle({.borc = cari(120, "0002"), .alacak = Satislar, .dvz = "USD", .ytl = 51, .usd = 40.8});
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.cariDevirler = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString tarih = QStringLiteral(" 2024-01-01 1 0");
    EXPECT_EQ(devirSatirlari(), QStringList({"120 01 0001 500 01 001 YTL 600 0 0" + tarih,
                                             "320 01 0002 500 01 001 YTL 250 0 0" + tarih,
                                             "320 01 0002 500 01 001 USD 51 40.8 0" + tarih}));
}

// Without a card table copied, a stage posts only to cards the target holds under the same key
// (on the target card's own account), and otherwise stops before writing, naming the card.
TEST_P(VeriAktarimi, KopyalanmayanKartlaraDevirYazilmaz) {
    cariKaynak();
    stokKaynak();
    siparisKaynak();
    hedefeHareketYaz();
    const QString once = goruntu(hdb());
    const struct {
        const char* ad;
        AktarimSecimi secim;
        QString mesaj;
    } durumlar[] = {
        {"cari",
         {.cariDevirler = true},
         yerlesmeyenKart("Hesaplar", "120/01/0001 Hesap 0001 Ltd.")},
        {"stok",
         {.hesaplar = true, .stokDevirleri = true},
         yerlesmeyenKart("Stok Tanımları", "stok 0001")},
        {"sipariş hesabı",
         {.stokTanimlari = true, .siparisDevirleri = true},
         yerlesmeyenKart("Hesaplar", "120/01/0001 (evrak S1)")},
        {"sipariş stoğu",
         {.hesaplar = true, .siparisDevirleri = true},
         yerlesmeyenKart("Stok Tanımları", "stok 0001 (evrak S1)")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(aktar(d.secim), d.mesaj);
        EXPECT_EQ(goruntu(hdb()), once);
    }
}

// A card the target already holds under the key takes the balance on its own main account.
TEST_P(VeriAktarimi, HedeftekiKartaKendiHesabindaDevredilir) {
    cariKaynak();
    calistir(hdb(),
             "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) VALUES "
             "(7, '0002', 'Hedefin', 'Hedefin', 120, '01', 0)");
    calistir(hdb(), "DELETE FROM Hesaplar WHERE Sil = 0 AND MID1 <> '0002'");
    calistir(kdb(), "UPDATE Hesaplar SET Sil = 1 WHERE MID1 <> '0002'");
    AktarimSecimi secim;
    secim.cariDevirler = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    EXPECT_EQ(devirSatirlari(),
              QStringList({"500 01 001 120 01 0002 YTL 1500 0 0 2024-01-01 1 0"}));
}

TEST_P(VeriAktarimi, StokLotVeDepoBazindaDevredilir) {
    stokKaynak();
    AktarimSecimi secim;
    secim.stokDevirleriLot = true;
    secim.stokDevirleri = true;  // the lot variant wins
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString son = QStringLiteral(" YTL DEVİR 2024-01-01");
    EXPECT_EQ(stokSatirlari(), QStringList({"153 01 0001 500 01 001 0001 01 0 10 0 3 30" + son,
                                            "153 01 0002 500 01 001 0002 01 0 -7 0 2.5 -17.5" + son,
                                            "150 02 0003 500 01 001 0003 01 0 4 0 5 20" + son,
                                            "153 01 0004 500 01 001 0004 01 0 10 0 30 300" + son,
                                            "153 01 0005 500 01 001 0005 01 1 3 0 2 6" + son,
                                            "153 01 0005 500 01 001 0005 01 2 3 0 5 15" + son,
                                            "153 01 0007 500 01 001 0007 01 0 5 0 12 60" + son,
                                            "153 01 0007 500 01 001 0007 02 0 2 0 12 24" + son}));
    EXPECT_EQ(stokBakiyeleri(hdb()), stokBakiyeleri(kdb()));
}

// The stock openings reach the kept balances and purchase summary once the run commits, though
// the server adds them once per key, not one movement at a time; a later purchase moves them.
TEST_P(VeriAktarimi, StokDevirleriTutulanToplamlaraEklenir) {
    stokKaynak();
    AktarimSecimi secim;
    secim.stokDevirleriLot = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    // The openings of StokLotVeDepoBazindaDevredilir: 0005's two lots in one balance; 0002's -7
    // at 2,50, -7 in for -17,50, is an opening below nothing, kept apart from the purchases
    // (kind 1); 0003 (on 150) is no purchase.
    const QStringList devir{
        "S 0001 ADET 01 10 1",      "S 0002 ADET 01 -7 1",    "S 0003 ADET 01 4 1",
        "S 0004 ADET 01 10 1",      "S 0005 ADET 01 6 2",     "S 0007 ADET 01 5 1",
        "S 0007 ADET 02 2 1",       "A 0001 0 3 30 1 10 1 1", "A 0002 1 2.5 -17.5 1 -7 1 1",
        "A 0004 0 30 300 1 10 1 1", "A 0005 0 2 6 1 3 1 1",   "A 0005 0 5 15 1 3 1 1",
        "A 0007 0 12 84 2 7 2 2"};
    EXPECT_EQ(test::tutulanStokToplamlari(hdb()), devir);
    EXPECT_EQ(test::defterdenStokToplamlari(hdb()), devir);

    // A purchase of 2 of 0001 at 5,00 in February, saved by the posting writer.
    KayitTamponu t;
    t.Tarih = QDate(2024, 2, 1);
    t.taraflariYaz(stok(153, "0001"), cari(320, "0002"));
    t.Evrak_Kodu = EvrakKodu::Alis_Faturasi;
    t.Evrak_No = QStringLiteral("A1");
    t.islem_Kod = 6;
    t.islem_Dvz = QStringLiteral("YTL");
    t.Tutar_Ytl = 10;
    t.B_Fiyat = 5;
    t.Stok_Kodu = QStringLiteral("0001");
    t.Depo_Kodu = QStringLiteral("01");
    t.Lot_No = 0;
    t.Giren1 = 2;
    t.Cikan1 = 0;
    t.Birim1 = QStringLiteral("ADET");
    {
        Islem islem(hdb());
        test::kartlariKilitle(hdb());
        Kaydedici(hdb(), t, QStringLiteral("001")).STOKHEKLE();
        islem.onayla();
    }
    QStringList sonra = devir;
    sonra[0] = "S 0001 ADET 01 12 2";
    sonra.insert(8, "A 0001 0 5 10 1 2 1 1");
    EXPECT_EQ(test::tutulanStokToplamlari(hdb()), sonra);
    EXPECT_EQ(test::defterdenStokToplamlari(hdb()), sonra);
}

TEST_P(VeriAktarimi, StokLotsuzDepoBazindaDevredilir) {
    stokKaynak();
    AktarimSecimi secim;
    secim.stokDevirleri = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QStringList satirlar = stokSatirlari();
    ASSERT_EQ(satirlar.size(), 7);
    // Both lots in one row, valued at the newest purchase of either.
    EXPECT_EQ(satirlar[4], "153 01 0005 500 01 001 0005 01 0 6 0 5 30 YTL DEVİR 2024-01-01");
}

// A card that sold more than it bought (2 in at 187,43, 5 out: -3) and one with 10 on hand at
// 25,50, all through the invoice engine as in use. Carried, the new year opens where the old one
// closed: the same quantity, cost and value per card in the stock balance, the same balance of
// each card's stock account, the same stock line in the balance sheet, which stays balanced.
TEST_P(VeriAktarimi, EksiStokBakiyesiIsaretiyleDevredilir) {
    eksiStokKaynak();
    // Hand figures of the old year: 0001 costs 374,86 / 2 = 187,43 and holds 2 - 5 = -3, worth
    // -3 x 187,43 = -562,29; its stock account took 374,86 in and 937,15 out (5 x 187,43, the 3
    // beyond stock at the last purchase's cost): -562,29. 0002: 10 x 25,50 = 255,00. The stock
    // in total: 255,00 - 562,29 = -307,29.
    const QStringList stoklar{"S0001 -3 187,43 -562,29", "S0002 10 25,50 255,00", "-307,29"};
    const QDate eskiBas(2023, 1, 1), eskiBit(2023, 12, 31), yeniBas(2024, 1, 1),
        yeniBit(2024, 12, 31);
    ASSERT_EQ(stokDegerleri(kdb(), eskiBas, eskiBit), stoklar);
    ASSERT_EQ(stokHesabi(kdb(), "0001", eskiBit), -562.29);
    ASSERT_EQ(stokHesabi(kdb(), "0002", eskiBit), 255.0);
    ASSERT_EQ(bilancodaStok(kdb(), eskiBas, eskiBit), Ondalik::sayidan(-307.29));

    for (const bool lotlu : {false, true}) {
        SCOPED_TRACE(lotlu ? "lot variant" : "without lots");
        AktarimSecimi secim;
        secim.stokTanimlari = true;
        (lotlu ? secim.stokDevirleriLot : secim.stokDevirleri) = true;
        ASSERT_EQ(aktar(secim), std::nullopt);
        // The -3 opens as a negative quantity in at -562,29 against 500, as the stock card opens
        // a balance below nothing; the lot variant keeps the lots the purchase drew (1 and 2).
        const QString son = QStringLiteral(" YTL DEVİR 2024-01-01");
        EXPECT_EQ(stokSatirlari(),
                  QStringList({QStringLiteral("153 01 0001 500 01 001 0001 01 %1 -3 0 187.43 "
                                              "-562.29")
                                       .arg(lotlu ? 1 : 0) +
                                   son,
                               QStringLiteral("153 01 0002 500 01 001 0002 01 %1 10 0 25.5 255")
                                       .arg(lotlu ? 2 : 0) +
                                   son}));
        if (lotlu) {
            EXPECT_EQ(stokBakiyeleri(hdb()), stokBakiyeleri(kdb()));
        }
        for (const MizanKaynagi kaynak : {MizanKaynagi::Defter, MizanKaynagi::Tutulan}) {
            EXPECT_EQ(stokDegerleri(hdb(), yeniBas, yeniBit, kaynak), stoklar);
        }
        EXPECT_EQ(stokHesabi(hdb(), "0001", yeniBit), -562.29);
        EXPECT_EQ(stokHesabi(hdb(), "0002", yeniBit), 255.0);
        // The balance sheet from the kept daily sums and from the ledger: the stock line as it
        // closed, 500 the other side of it (307,29), the two sides equal.
        for (const ToplamKaynagi kaynak : {ToplamKaynagi::Tutulan, ToplamKaynagi::Defter}) {
            const DefterToplamlari t = defterToplamlari(hdb(), yeniBas, yeniBit, 2, {}, kaynak);
            EXPECT_EQ(t.bakiye(QStringLiteral("153")), Ondalik::sayidan(-307.29));
            EXPECT_EQ(t.bakiye(QStringLiteral("500")), Ondalik::sayidan(307.29));
            EXPECT_EQ(bilancoToplami(t, BilancoYuzu::Aktif), bilancoToplami(t, BilancoYuzu::Pasif));
        }
        // The sums kept beside the ledger, which the server adds once per key at the end of a
        // bulk section, are those the ledger gives.
        const QStringList tutulan = test::tutulanToplamlar(hdb());
        const QStringList tutulanStok = test::tutulanStokToplamlari(hdb());
        EXPECT_EQ(tutulan, test::defterdenToplamlar(hdb()));
        EXPECT_EQ(tutulanStok, test::defterdenStokToplamlari(hdb()));
    }
}

// A quantity finer than the two decimals the company keeps is carried as it stands: 10 bought at
// 5,00 and 1,234 sold through the invoice engine open the new year with 10 - 1,234 = 8,766 at
// 5,00, worth 8,766 x 5 = 43,83, and the new year's stock balance shows them so.
TEST_P(VeriAktarimi, IncelMiktarOlduguGibiDevredilir) {
    hesapEkle("0001", 120);
    hesapEkle("0002", 320);
    stokKartiEkle("0001", 153);
    faturaIsle(kdb(), AlisFaturasi, "A1", "0002", 320, {2023, 3, 1},
               {{"0001", "10", "5,00", "50,00", QString()}});
    faturaIsle(kdb(), SatisFaturasi, "S1", "0001", 120, {2023, 9, 1},
               {{"0001", "1,234", "10,00", "12,34", QString()}});
    AktarimSecimi secim;
    secim.stokTanimlari = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    EXPECT_EQ(stokSatirlari(),
              QStringList{"153 01 0001 500 01 001 0001 01 0 8.766 0 5 43.83 YTL DEVİR 2024-01-01"});
    EXPECT_EQ(stokDegerleri(hdb(), {2024, 1, 1}, {2024, 12, 31}, MizanKaynagi::Defter),
              (QStringList{"S0001 8,766 5,00 43,83", "43,83"}));
}

// Pieces sold out of boxes of 12 are carried as the boxes they leave: 2 KUTU bought at 120,00,
// 6 AD. and 1 AD. sold through the invoice engine (6 / 12 = 0,5 and 1 / 12 = 0,0833.. ->
// 0,083333333333 KUTU) leave 2 - 0,5 - 0,083333333333 = 1,416666666667 KUTU, which opens the new
// year as the balance shows it, 1,416667 KUTU at 120,00, worth 1,416667 x 120 = 170,00004 ->
// 170,00.
TEST_P(VeriAktarimi, IkinciBirimdeSatilanMalBirinciBirimdeDevredilir) {
    hesapEkle("0001", 120);
    hesapEkle("0002", 320);
    const QString sid = test::birimliKart("K12", "Bardak", "KUTU", "AD.", "12");
    ASSERT_EQ(sid, QStringLiteral("0001"));
    faturaIsle(kdb(), AlisFaturasi, "A1", "0002", 320, {2023, 3, 1},
               {{"0001", "2", "120,00", "240,00", QString(), "KUTU"}});
    faturaIsle(kdb(), SatisFaturasi, "S1", "0001", 120, {2023, 9, 1},
               {{"0001", "6", "10,00", "60,00", QString(), "AD."},
                {"0001", "1", "10,00", "10,00", QString(), "AD."}});
    AktarimSecimi secim;
    secim.stokTanimlari = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    EXPECT_DOUBLE_EQ(
        tekDeger(hdb(), QStringLiteral("SELECT SUM(Giren1 - Cikan1) FROM Stok_H")).toDouble(),
        1.416667);
    // The report writes the quantity by its mask of three decimals.
    EXPECT_EQ(stokDegerleri(hdb(), {2024, 1, 1}, {2024, 12, 31}, MizanKaynagi::Defter),
              (QStringList{"K12 1,417 120,00 170,00", "170,00"}));
}

// Pieces that make whole boxes leave whole boxes, however many lines they were typed in and in
// which unit, through the invoice engine: each such card's balance is 0, so the stock balance
// with "Bakiyesizleri Gizle" lists none of them (per card, and per lot the lots sold out), the
// movement statement ends at 0, the decreasing stock shows it at its minimum of 0 with nothing
// missing, a line asks whether to go on without stock, and the carry carries no row for it.
// By hand: a box of 12 bought 5 KUTU and sold in 60 lines of 1 AD. moves 60 x 0,083333333333 =
// 4,99999999998 KUTU out; in seven lines of 7 AD. and one of 11, 7 x 0,583333333333 +
// 0,916666666667 = 4,999999999998; a case of 24 bought 2 KOLİ and sold in 48 lines of 1 AD.,
// 48 x 0,041666666667 = 2,000000000016 out; a case bought in 24 lines of 1 AD. (24 x
// 0,041666666667 = 1,000000000008 KOLİ in) and sold as 1 KOLİ; a card kept in AD. with
// 0,041666666667 KOLİ to an AD. bought 1, 10 and 100 KOLİ, which move 24, 240 and 2400 AD.
// exactly, and sold as 2664 AD. Each balance is 0 to a millionth.
TEST_P(VeriAktarimi, ParcalarButunKutuBirakir) {
    hesapEkle("0001", 120);
    hesapEkle("0002", 320);
    const struct {
        const char* kod;
        const char* birim1;
        const char* birim2;
        const char* carpan;
        const char* sid;
    } kartlar[] = {{"K60", "KUTU", "AD.", "12", "0001"},
                   {"K8", "KUTU", "AD.", "12", "0002"},
                   {"K48", "KOLİ", "AD.", "24", "0003"},
                   {"K24", "KOLİ", "AD.", "24", "0004"},
                   {"A24", "AD.", "KOLİ", "0,041666666667", "0005"}};
    // Each card is kept at a minimum of nothing.
    for (const auto& k : kartlar) {
        StokKarti kart;
        kart.STOKKODTEXT = kart.STOKADTEXT = QString::fromUtf8(k.kod);
        kart.BIRIM1COMBO = QString::fromUtf8(k.birim1);
        kart.BIRIM2COMBO = QString::fromUtf8(k.birim2);
        kart.CARPAN = QString::fromUtf8(k.carpan);
        kart.KDVCOMBO = QStringLiteral("18");
        kart.TxtMin = QStringLiteral("0");
        ASSERT_TRUE(stokKartiKaydet(kart, KartCesidi::StokKarti).kaydedildi);
        ASSERT_EQ(kart.SIDTEXT, QLatin1String(k.sid));
    }
    // The single pieces of a box of 12 and of a case of 24 are sold out of the lot their boxes
    // came in, so that lot is sold out too.
    const auto tekler = [](const char* sid, int adet, const char* fiyat, const QString& lot) {
        return std::vector<FaturaSatiri>(static_cast<std::size_t>(adet),
                                         {sid, "1", fiyat, fiyat, lot, "AD."});
    };
    std::vector<FaturaSatiri> yedili(7, {"0002", "7", "10,00", "70,00", QString(), "AD."});
    yedili.push_back({"0002", "11", "10,00", "110,00", QString(), "AD."});
    const QDate alis{2023, 3, 1};
    const QDate satis{2023, 9, 1};
    const std::vector<EvrakKalemi> alinan =
        faturaIsle(kdb(), AlisFaturasi, "A1", "0002", 320, alis,
                   {{"0001", "5", "120,00", "600,00", QString(), "KUTU"},
                    {"0002", "5", "120,00", "600,00", QString(), "KUTU"},
                    {"0003", "2", "240,00", "480,00", QString(), "KOLİ"},
                    {"0005", "1", "240,00", "240,00", QString(), "KOLİ"},
                    {"0005", "10", "240,00", "2400,00", QString(), "KOLİ"},
                    {"0005", "100", "240,00", "24000,00", QString(), "KOLİ"}});
    ASSERT_EQ(alinan.size(), 6u);
    const QString lot60 = alinan[0].lotNo;
    const QString lot48 = alinan[2].lotNo;
    ASSERT_FALSE(lot60.isEmpty() || lot60 == QLatin1String("0"));
    faturaIsle(kdb(), AlisFaturasi, "A2", "0002", 320, alis,
               tekler("0004", 24, "10,00", QString()));
    faturaIsle(kdb(), SatisFaturasi, "S1", "0001", 120, satis, tekler("0001", 60, "10,00", lot60));
    faturaIsle(kdb(), SatisFaturasi, "S2", "0001", 120, satis, yedili);
    faturaIsle(kdb(), SatisFaturasi, "S3", "0001", 120, satis, tekler("0003", 48, "10,00", lot48));
    faturaIsle(kdb(), SatisFaturasi, "S4", "0001", 120, satis,
               {{"0004", "1", "300,00", "300,00", QString(), "KOLİ"},
                {"0005", "2664", "10,00", "26640,00", QString(), "AD."}});
    {
        Sorgu q(kdb(),
                QStringLiteral("SELECT s.Giren1, s.Giren2 FROM Stok_H s JOIN Kayit k ON "
                               "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu = ? AND "
                               "s.Giren1 <> 0 ORDER BY k.Kayit_No"),
                {QStringLiteral("0005")});
        q.calistir();
        std::vector<std::pair<double, double>> girenler;
        while (q.sonraki()) {
            girenler.emplace_back(q.deger(0).toDouble(), q.deger(1).toDouble());
        }
        EXPECT_EQ(girenler, (std::vector<std::pair<double, double>>{
                                {24.0, 1.0}, {240.0, 10.0}, {2400.0, 100.0}}));
    }

    // Per card, as the balance is worked both ways (from the ledger and from the kept sums).
    StokMizanFiltresi f;
    f.bas = {2023, 1, 1};
    f.bit = {2023, 12, 31};
    f.bakiyesizleriGizle = true;
    for (const MizanKaynagi kaynak : {MizanKaynagi::Defter, MizanKaynagi::Tutulan}) {
        for (const ListeSatiri& r : stokMizani(kdb(), f, {}, kaynak)) {
            ADD_FAILURE() << r.degerler.value(MizanSutunu::StokKodu).toString().toStdString()
                          << " listed at " << r.degerler.value(MizanSutunu::Miktar).toDouble();
        }
    }
    // Per lot: the lots the pieces were sold out of. The other cards' lots hold what their
    // purchase lines brought in, their sales taken from no lot.
    f.lot = true;
    for (const ListeSatiri& r : stokMizani(kdb(), f, {}, MizanKaynagi::Defter)) {
        const QString lot = QString::number(r.degerler.value(LotSutunu::LotNo).toLongLong());
        EXPECT_TRUE(lot != lot60 && lot != lot48) << "lot " << lot.toStdString() << " listed at "
                                                  << r.degerler.value(LotSutunu::Miktar).toDouble();
    }
    // At their minimum of nothing, the decreasing stock lists each with nothing missing.
    QStringList azalan;
    for (const ListeSatiri& r : azalanStoklar(kdb(), {})) {
        namespace A = AzalanSutunu;
        azalan << QStringLiteral("%1 %2 %3")
                      .arg(r.degerler.value(A::StokKodu).toString())
                      .arg(r.degerler.value(A::Miktar).toDouble())
                      .arg(r.degerler.value(A::Eksik).toDouble());
    }
    EXPECT_EQ(azalan, (QStringList{"A24 0 0", "K24 0 0", "K48 0 0", "K60 0 0", "K8 0 0"}));
    for (const auto& k : kartlar) {
        SCOPED_TRACE(k.kod);
        const std::optional<std::vector<ListeSatiri>> hareketler =
            stokHareketleri(kdb(), QString::fromUtf8(k.kod), {2023, 1, 1}, {2023, 12, 31});
        ASSERT_TRUE(hareketler);
        EXPECT_EQ(hareketToplamlari(*hareketler).mevcutMiktar, 0.0);
        EXPECT_EQ(evrakverisi::eldekiMiktar(QLatin1String(k.sid)), Ondalik());
    }

    AktarimSecimi secim;
    secim.stokTanimlari = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    EXPECT_EQ(stokSatirlari(), QStringList{});
}

// The carried opening is the card's opening: the stock card shows it as it shows a balance below
// nothing typed into it, and a save of the card (a new name) keeps it, not a balance of 0.
TEST_P(VeriAktarimi, EksiStokDevriStokKartindaKalir) {
    eksiStokKaynak();
    AktarimSecimi secim;
    secim.stokTanimlari = secim.gruplar = secim.depolar = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    sirketeGir(hedef);
    oturum().TutarFormat = QStringLiteral("##,###0.00");
    std::optional<StokKarti> kart = stokKartiYukle(QStringLiteral("S0001"), KartCesidi::StokKarti);
    ASSERT_TRUE(kart);
    EXPECT_EQ(kart->BAKIYETEXT, QStringLiteral("-3"));
    EXPECT_EQ(kart->TxtAlisFyt, QStringLiteral("187,43"));
    kart->STOKADTEXT = QStringLiteral("Mal 0001 yeni");
    if (kart->DEPOCOMBO.isEmpty()) {
        kart->DEPOCOMBO = QStringLiteral("01 - Genel");
    }
    const KartKaydi kayit = stokKartiKaydet(*kart, KartCesidi::StokKarti);
    ASSERT_TRUE(kayit.kaydedildi) << kayit.mesaj.toStdString();
    // Hand figures as carried: -3 at 187,43, -562,29.
    EXPECT_EQ(stokDegerleri(hdb(), {2024, 1, 1}, {2024, 12, 31}),
              QStringList({"S0001 -3 187,43 -562,29", "S0002 10 25,50 255,00", "-307,29"}));
    EXPECT_EQ(stokHesabi(hdb(), "0001", {2024, 12, 31}), -562.29);
}

// The year after: the card still below nothing, with no purchase in between, carries on at the
// cost its opening brought, not at none.
TEST_P(VeriAktarimi, EksiStokSonrakiYilaDaDegeriyleDevredilir) {
    eksiStokKaynak();
    AktarimSecimi secim;
    secim.stokTanimlari = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString ucuncu = sirketAc(QStringLiteral("UCUNCU"), QStringLiteral("2025"));
    sirketeGir(hedef);
    oturum().Panel_Donem = QStringLiteral("2025");
    ASSERT_EQ(veriAktar(hedef, ucuncu, secim), std::nullopt);
    const QSqlDatabase db = Baglanti::ac(sirketAdresi(ucuncu), VeritabaniTuru::Sirket);
    // Hand figures: the opening's -562,29 over its -3 gives 187,43 again.
    EXPECT_EQ(stokDegerleri(db, {2025, 1, 1}, {2025, 12, 31}),
              QStringList({"S0001 -3 187,43 -562,29", "S0002 10 25,50 255,00", "-307,29"}));
    EXPECT_EQ(stokHesabi(db, "0001", {2025, 12, 31}), -562.29);
}

// A card carried below nothing and bought again, in the order a user takes: the company
// transfer (without lots and with them) opens 0001's -3 at -562,29, the invoice engine buys it
// in the new year and sells one, first in, first out. The opening is read as an opening, not a
// purchase, by the stock balance (from the ledger and from the kept sums), the stock picker and
// the carry into the year after: the unit on hand is worth what it was bought for.
TEST_P(VeriAktarimi, EksiDevirYenidenAlinincaAlisMaliyetiyleDegerlenir) {
    struct Durum {
        const char* miktar;
        const char* fiyat;
        const char* tutar;
        bool satilir;         // one unit sold after the purchase
        QStringList alistan;  // the stock balance after the purchase
        const char* maliyet;  // the picker's cost of 0001 after it
        QStringList sonunda;  // the stock balance at the year's end and the next year's opening
    };
    // Hand figures. 5 at 190,00 (950,00): 2 on hand at 950,00 / 5 = 190,00, worth 380,00, the
    // stock 380,00 + 255,00 = 635,00; the sale of 1 costs 190,00 (the purchase's layer; the
    // opening below nothing lays none), leaving 1 at 190,00: 445,00. 4 at 100,00 (400,00): 1 on
    // hand at 100,00: 355,00. Counted as a purchase, the opening gave (950,00 - 562,29) / 2 =
    // 193,855 and (400,00 - 562,29) / 1 = -162,29.
    const Durum durumlar[] = {
        {"5",
         "190,00",
         "950,00",
         true,
         {"S0001 2 190,00 380,00", "S0002 10 25,50 255,00", "635,00"},
         "190,00",
         {"S0001 1 190,00 190,00", "S0002 10 25,50 255,00", "445,00"}},
        {"4",
         "100,00",
         "400,00",
         false,
         {"S0001 1 100,00 100,00", "S0002 10 25,50 255,00", "355,00"},
         "100,00",
         {"S0001 1 100,00 100,00", "S0002 10 25,50 255,00", "355,00"}},
    };
    // At the opening the card still shows -3 worth -562,29 (187,43 in the picker).
    const QStringList acilis{"S0001 -3 187,43 -562,29", "S0002 10 25,50 255,00", "-307,29"};
    const QDate bas(2024, 1, 1), bit(2024, 12, 31);
    const auto stokta = [&](const char* adim, const QSqlDatabase& db, const QDate& b,
                            const QDate& s, const QStringList& beklenen) {
        SCOPED_TRACE(adim);
        for (const MizanKaynagi kaynak : {MizanKaynagi::Defter, MizanKaynagi::Tutulan}) {
            EXPECT_EQ(stokDegerleri(db, b, s, kaynak), beklenen);
        }
        const QStringList tutulan = test::tutulanStokToplamlari(db);
        EXPECT_EQ(tutulan, test::defterdenStokToplamlari(db));
    };
    eksiStokKaynak();
    int yil = 0;
    for (const Durum& d : durumlar) {
        for (const bool lotlu : {false, true}) {
            ++yil;
            SCOPED_TRACE(QStringLiteral("%1 at %2, %3")
                             .arg(QLatin1String(d.miktar), QLatin1String(d.fiyat),
                                  lotlu ? "lots" : "no lots")
                             .toStdString());
            sirketeGir(kaynak);
            AktarimSecimi secim;
            secim.hesaplar = secim.stokTanimlari = secim.gruplar = secim.depolar = true;
            (lotlu ? secim.stokDevirleriLot : secim.stokDevirleri) = true;
            ASSERT_EQ(aktar(secim), std::nullopt);
            sirketeGir(hedef);
            stokta("opening", hdb(), bas, bit, acilis);
            EXPECT_EQ(secicideMaliyet("S0001"), QStringList{"187,43"});

            const QByteArray alis = "A" + QByteArray::number(yil);
            faturaIsle(hdb(), AlisFaturasi, alis.constData(), "0002", 320, {2024, 2, 1},
                       {{"0001", d.miktar, d.fiyat, d.tutar, QString()}});
            stokta("purchase", hdb(), bas, bit, d.alistan);
            EXPECT_EQ(secicideMaliyet("S0001"), QStringList{QLatin1String(d.maliyet)});
            if (d.satilir) {
                const QByteArray no = "S" + QByteArray::number(yil);
                const std::vector<EvrakKalemi> satis =
                    faturaIsle(hdb(), SatisFaturasi, no.constData(), "0001", 120, {2024, 3, 1},
                               {{"0001", "1", "250,00", "250,00", QString()}});
                ASSERT_EQ(satis.size(), 1u);
                EXPECT_EQ(satis[0].alisFiyati, Ondalik(190));
            }
            stokta("year end", hdb(), bas, bit, d.sonunda);

            // The year after opens at what the unit on hand was bought for.
            const QString sonraki =
                sirketAc(QStringLiteral("Y%1").arg(yil), QStringLiteral("2025"));
            oturum().Panel_Donem = QStringLiteral("2025");
            ASSERT_EQ(veriAktar(hedef, sonraki, secim), std::nullopt);
            stokta("year after", Baglanti::ac(sirketAdresi(sonraki), VeritabaniTuru::Sirket),
                   {2025, 1, 1}, {2025, 12, 31}, d.sonunda);
        }
    }
}

// Where lots are not used, the next purchase goes into the lot the carry opened below nothing
// (lot 0): the lot's average purchase price is then the purchase's, not an average with the
// opening's. Carried -3 at 187,43 without lots, bought 5 at 190,00 and sold 1 in lot 0: lot 0
// holds 1 at 190,00 (with the opening counted, (187,43 + 190,00) / 2 = 188,715); 0002 10 at
// 25,50, 255,00; in all 445,00.
TEST_P(VeriAktarimi, EksiDevirLotOrtalamasindaAlisSayilmaz) {
    eksiStokKaynak();
    AktarimSecimi secim;
    secim.hesaplar = secim.stokTanimlari = secim.gruplar = secim.depolar = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    sirketeGir(hedef);
    const QDate bas(2024, 1, 1), bit(2024, 12, 31);
    EXPECT_EQ(lotDegerleri(hdb(), bas, bit),
              QStringList({"0 S0001 -3 187,43 -562,29", "0 S0002 10 25,50 255,00", "-307,29"}));
    faturaIsle(hdb(), AlisFaturasi, "A2", "0002", 320, {2024, 2, 1},
               {{"0001", "5", "190,00", "950,00", QStringLiteral("0")}});
    const std::vector<EvrakKalemi> satis =
        faturaIsle(hdb(), SatisFaturasi, "S2", "0001", 120, {2024, 3, 1},
                   {{"0001", "1", "250,00", "250,00", QStringLiteral("0")}});
    ASSERT_EQ(satis.size(), 1u);
    EXPECT_EQ(satis[0].alisFiyati, Ondalik(190));
    EXPECT_EQ(lotDegerleri(hdb(), bas, bit),
              QStringList({"0 S0001 1 190,00 190,00", "0 S0002 10 25,50 255,00", "445,00"}));
}

// An opening below nothing typed into the stock card after a purchase of the same day is the
// newest incoming posting, yet no purchase: the year's stock balance and the carry price the
// card by the purchase. Bought 5 at 190,00 (950,00), opened -3 at 187,43 (-562,29): 2 on hand
// at 190,00, worth 380,00, carried as 2 at 190,00 (at the opening's cost, 374,86).
TEST_P(VeriAktarimi, KartaGirilenEksiAcilisDevirFiyatiOlmaz) {
    hesapEkle("0002", 320);
    stokKartiEkle("0001", 153);
    faturaIsle(kdb(), AlisFaturasi, "A1", "0002", 320, {2024, 1, 1},
               {{"0001", "5", "190,00", "950,00", QString()}});
    oturum().TutarFormat = QStringLiteral("##,###0.00");
    std::optional<StokKarti> kart = stokKartiYukle(QStringLiteral("S0001"), KartCesidi::StokKarti);
    ASSERT_TRUE(kart);
    kart->BAKIYETEXT = QStringLiteral("-3");
    kart->TxtAlisFyt = QStringLiteral("187,43");
    if (kart->DEPOCOMBO.isEmpty()) {
        kart->DEPOCOMBO = QStringLiteral("01 - Genel");
    }
    const KartKaydi kayit = stokKartiKaydet(*kart, KartCesidi::StokKarti);
    ASSERT_TRUE(kayit.kaydedildi) << kayit.mesaj.toStdString();
    const QStringList stoklar{"S0001 2 190,00 380,00", "380,00"};
    EXPECT_EQ(stokDegerleri(kdb(), {2024, 1, 1}, {2024, 12, 31}), stoklar);

    AktarimSecimi secim;
    secim.stokTanimlari = true;
    secim.stokDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    EXPECT_EQ(stokSatirlari(), QStringList({"153 01 0001 500 01 001 0001 01 0 2 0 190 380 YTL "
                                            "DEVİR 2024-01-01"}));
    EXPECT_EQ(stokDegerleri(hdb(), {2024, 1, 1}, {2024, 12, 31}), stoklar);
}

// ---- a hand model of stock priced by its purchases ----------------------------------------

// A stock row of a company as the hand model keeps it, in the order the rows were saved:
// quantities in hundredths of a unit and amounts in kuruş, so every sum is exact and a figure
// is divided once, where a reader shows it.
struct ModelHareketi {
    QString sid;
    qlonglong lot = 0;
    QDate tarih;
    qint64 miktar = 0;      // taken in less taken out
    bool giren = false;     // a row that takes goods in: a purchase or an opening
    bool acilis = false;    // an opening (posting kind 1)
    qint64 tutar = 0;       // the amount of a row taken in
    long double fiyat = 0;  // its unit price (B_Fiyat), YTL

    // Units sold beyond stock, carried: no purchase.
    bool eksiAcilis() const { return acilis && miktar < 0; }
};
using ModelDefteri = std::vector<ModelHareketi>;

// Of the rows a card (or a lot of it) took in, those that price it: its purchases, an opening
// of stock on hand among them at its cost; only where it has none, its openings below nothing.
std::vector<const ModelHareketi*> fiyatlayanlar(const std::vector<const ModelHareketi*>& girenler) {
    std::vector<const ModelHareketi*> alislar;
    std::copy_if(girenler.begin(), girenler.end(), std::back_inserter(alislar),
                 [](const ModelHareketi* h) { return !h->eksiAcilis(); });
    return alislar.empty() ? girenler : alislar;
}

// A fraction of kuruş to the kuruş, a half away from nothing; at an exact half the kuruş below
// too, which a reader working in double may show.
std::vector<qint64> kurusaYuvarla(qint64 pay, qint64 payda) {
    if (payda < 0) {
        pay = -pay;
        payda = -payda;
    }
    const qint64 isaret = pay < 0 ? -1 : 1;
    const qint64 mutlak = pay * isaret;
    const qint64 tam = mutlak / payda;
    const qint64 kalan = mutlak % payda;
    if (kalan * 2 == payda) {
        return {isaret * (tam + 1), isaret * tam};
    }
    return {isaret * (kalan * 2 > payda ? tam + 1 : tam)};
}

// What the stock balance shows of a card (or of a lot of it).
struct StokDegeri {
    double miktar = 0;
    std::optional<double> ortalama, maks, min, tutar;
};

// The stock balance of the model per card of `sidler`: the net quantity, the average cost of
// the rows that price the card (their amounts over their quantities), their highest and lowest
// price.
std::map<QString, StokDegeri> kartModeli(const ModelDefteri& d,
                                         const std::vector<QString>& sidler) {
    std::map<QString, qint64> miktarlar;
    for (const QString& sid : sidler) {
        miktarlar[sid] = 0;
    }
    std::map<QString, std::vector<const ModelHareketi*>> girenler;
    for (const ModelHareketi& h : d) {
        miktarlar[h.sid] += h.miktar;
        if (h.giren) {
            girenler[h.sid].push_back(&h);
        }
    }
    std::map<QString, StokDegeri> kartlar;
    for (const auto& [sid, miktar] : miktarlar) {
        StokDegeri& k = kartlar[sid];
        k.miktar = static_cast<double>(miktar) / 100;
        qint64 tutar = 0, giren = 0;
        for (const ModelHareketi* h : fiyatlayanlar(girenler[sid])) {
            tutar += h->tutar;
            giren += h->miktar;
            k.maks = std::max(k.maks.value_or(0), static_cast<double>(h->fiyat));
            k.min = std::min(k.min.value_or(1e12), static_cast<double>(h->fiyat));
        }
        if (giren != 0) {
            const long double ortalama = static_cast<long double>(tutar) / giren;
            k.ortalama = static_cast<double>(ortalama);
            k.tutar = static_cast<double>(ortalama * miktar / 100);
        }
    }
    return kartlar;
}

// The stock picker's cost of a card in the model: the same average, in kuruş (two texts where
// it falls on a half kuruş), 0 for a card that took nothing in.
QStringList secicininModeli(const ModelDefteri& d, const QString& sid) {
    std::vector<const ModelHareketi*> girenler;
    for (const ModelHareketi& h : d) {
        if (h.sid == sid && h.giren) {
            girenler.push_back(&h);
        }
    }
    qint64 tutar = 0, giren = 0;
    for (const ModelHareketi* h : fiyatlayanlar(girenler)) {
        tutar += h->tutar;
        giren += h->miktar;
    }
    QStringList metinler;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (const qint64 kurus :
         giren == 0 ? std::vector<qint64>{0} : kurusaYuvarla(tutar * 100, giren)) {
        metinler << tr.toString(static_cast<double>(kurus) / 100, 'f', 2);
    }
    return metinler;
}

using LotAnahtari = std::pair<qlonglong, QString>;  // lot and card

// The lot shape of the model: per lot and card its net quantity and the plain average of the
// unit prices of the rows that price the lot, each row once.
std::map<LotAnahtari, StokDegeri> lotModeli(const ModelDefteri& d) {
    std::map<LotAnahtari, qint64> miktarlar;
    std::map<LotAnahtari, std::vector<const ModelHareketi*>> girenler;
    for (const ModelHareketi& h : d) {
        miktarlar[{h.lot, h.sid}] += h.miktar;
        if (h.giren) {
            girenler[{h.lot, h.sid}].push_back(&h);
        }
    }
    std::map<LotAnahtari, StokDegeri> lotlar;
    for (const auto& [anahtar, miktar] : miktarlar) {
        StokDegeri& l = lotlar[anahtar];
        l.miktar = static_cast<double>(miktar) / 100;
        const std::vector<const ModelHareketi*> f = fiyatlayanlar(girenler[anahtar]);
        if (!f.empty()) {
            long double toplam = 0;
            for (const ModelHareketi* h : f) {
                toplam += h->fiyat;
            }
            const long double ortalama = toplam / static_cast<long double>(f.size());
            l.ortalama = static_cast<double>(ortalama);
            l.tutar = static_cast<double>(ortalama * miktar / 100);
        }
    }
    return lotlar;
}

using DevirAnahtari = std::pair<QString, qlonglong>;  // card and lot (0 without lots)

// A carried row: the quantity with its sign at the unit cost of the newest row that prices the
// card (its amount over its quantity), for that quantity's size times it, with its sign.
struct DevirDegeri {
    double giren = 0, cikan = 0;
    std::optional<double> fiyat;   // none: nothing was taken in, the carry's price is 0
    std::vector<qint64> tutarlar;  // kuruş; two where it falls on a half kuruş
};

// The next year's openings of the model: per card (and lot in the lot variant) whose quantity
// is not 0, priced by the newest of the rows that price it, by date and then by the order
// they were saved in.
std::map<DevirAnahtari, DevirDegeri> devirModeli(const ModelDefteri& d, bool lotlu) {
    std::map<DevirAnahtari, qint64> miktarlar;
    std::map<DevirAnahtari, std::vector<const ModelHareketi*>> girenler;
    for (const ModelHareketi& h : d) {
        const DevirAnahtari a{h.sid, lotlu ? h.lot : 0};
        miktarlar[a] += h.miktar;
        if (h.giren) {
            girenler[a].push_back(&h);
        }
    }
    std::map<DevirAnahtari, DevirDegeri> devirler;
    for (const auto& [anahtar, miktar] : miktarlar) {
        if (miktar == 0) {
            continue;
        }
        DevirDegeri& v = devirler[anahtar];
        v.giren = static_cast<double>(miktar) / 100;
        const std::vector<const ModelHareketi*> f = fiyatlayanlar(girenler[anahtar]);
        // Rows are saved in the order of the model, so a later row has a larger number.
        const auto en = std::max_element(
            f.begin(), f.end(), [](const ModelHareketi* a, const ModelHareketi* b) {
                return a->tarih != b->tarih ? a->tarih < b->tarih : a < b;
            });
        if (en == f.end()) {
            v.tutarlar = {0};
            continue;
        }
        v.fiyat = static_cast<double>(static_cast<long double>((*en)->tutar) / (*en)->miktar);
        // |quantity| / 100 units x amount / quantity YTL, in kuruş.
        const qint64 isaret = miktar < 0 ? -1 : 1;
        for (const qint64 t :
             kurusaYuvarla(std::abs(miktar) * std::abs((*en)->tutar), std::abs((*en)->miktar))) {
            v.tutarlar.push_back(isaret * t);
        }
    }
    return devirler;
}

QString anahtarMetni(const QString& sid) {
    return sid;
}
QString anahtarMetni(const LotAnahtari& a) {
    return QStringLiteral("lot %1 %2").arg(a.first).arg(a.second);
}

QString degerMetni(const std::optional<double>& d) {
    return d ? QString::number(*d, 'f', 9) : QStringLiteral("none");
}

// Where what a reader shows differs from the model, figure by figure: "card figure: model,
// shown" lines (a thousandth of a kuruş apart is the same figure).
template <typename Anahtar>
QStringList farklar(const std::map<Anahtar, StokDegeri>& model,
                    const std::map<Anahtar, StokDegeri>& okunan) {
    QStringList f;
    const auto karsilastir = [&f](const QString& ne, std::optional<double> m,
                                  std::optional<double> o) {
        const bool ayni = m && o ? std::fabs(*m - *o) < 1e-5 : m.has_value() == o.has_value();
        if (!ayni) {
            f << ne + QStringLiteral(": ") + degerMetni(m) + QStringLiteral(", ") + degerMetni(o);
        }
    };
    for (const auto& [anahtar, m] : model) {
        const QString ad = anahtarMetni(anahtar);
        const auto bulunan = okunan.find(anahtar);
        if (bulunan == okunan.end()) {
            f << ad + QStringLiteral(" missing");
            continue;
        }
        const StokDegeri& o = bulunan->second;
        karsilastir(ad + QStringLiteral(" quantity"), m.miktar, o.miktar);
        karsilastir(ad + QStringLiteral(" average"), m.ortalama, o.ortalama);
        karsilastir(ad + QStringLiteral(" highest"), m.maks, o.maks);
        karsilastir(ad + QStringLiteral(" lowest"), m.min, o.min);
        karsilastir(ad + QStringLiteral(" value"), m.tutar, o.tutar);
    }
    for (const auto& [anahtar, o] : okunan) {
        if (!model.contains(anahtar)) {
            f << anahtarMetni(anahtar) + QStringLiteral(" not in the model");
        }
    }
    return f;
}

std::optional<double> sayiYaDaYok(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The stock balance of 2024 per card key as the reader gives it, unformatted.
std::map<QString, StokDegeri> okunanKartlar(const QSqlDatabase& db, MizanKaynagi kaynak) {
    StokMizanFiltresi f;
    f.bas = QDate(2024, 1, 1);
    f.bit = QDate(2024, 12, 31);
    std::map<QString, StokDegeri> kartlar;
    for (const ListeSatiri& r : stokMizani(db, f, {}, kaynak)) {
        namespace M = MizanSutunu;
        const QVariantList& v = r.degerler;
        kartlar[v.value(M::Sid).toString()] = {
            v.value(M::Miktar).toDouble(), sayiYaDaYok(v.value(M::Ortalama)),
            sayiYaDaYok(v.value(M::Maks)), sayiYaDaYok(v.value(M::Min)),
            sayiYaDaYok(v.value(M::Tutar))};
    }
    return kartlar;
}

// The stock balance of 2024 in lots, per lot and card key, unformatted.
std::map<LotAnahtari, StokDegeri> okunanLotlar(const QSqlDatabase& db) {
    StokMizanFiltresi f;
    f.bas = QDate(2024, 1, 1);
    f.bit = QDate(2024, 12, 31);
    f.lot = true;
    std::map<LotAnahtari, StokDegeri> lotlar;
    for (const ListeSatiri& r : stokMizani(db, f)) {
        namespace L = LotSutunu;
        const QVariantList& v = r.degerler;
        StokDegeri& l = lotlar[{v.value(L::LotNo).toLongLong(), v.value(L::Anahtar).toString()}];
        l.miktar = v.value(L::Miktar).toDouble();
        l.ortalama = sayiYaDaYok(v.value(L::Fiyat));
        l.tutar = sayiYaDaYok(v.value(L::Tutar));
    }
    return lotlar;
}

// Where the stock openings of a company differ from the model's carry: "card/lot figure:
// model, stored" lines.
QStringList devirFarklari(const QSqlDatabase& db,
                          const std::map<DevirAnahtari, DevirDegeri>& model) {
    Sorgu s(db, QStringLiteral("SELECT s.Stok_Kodu, s.Lot_No, s.Giren1, s.Cikan1, c.B_Fiyat, "
                               "c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                               "k.Kayit_No JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE k.Sil "
                               "= 0 AND k.islem_Kod = 1"));
    s.calistir();
    QStringList f;
    std::set<DevirAnahtari> gorulen;
    while (s.sonraki()) {
        const DevirAnahtari a{s.deger(0).toString(), s.deger(1).toLongLong()};
        const QString ad = QStringLiteral("%1/%2").arg(a.first).arg(a.second);
        const auto m = model.find(a);
        if (m == model.end() || !gorulen.insert(a).second) {
            f << ad + QStringLiteral(" not carried by the model, or twice");
            continue;
        }
        const DevirDegeri& v = m->second;
        const auto karsilastir = [&](const char* ne, double beklenen, const QVariant& okunan) {
            if (std::fabs(beklenen - okunan.toDouble()) > 1e-9) {
                f << ad + QLatin1Char(' ') + QLatin1String(ne) + QStringLiteral(": ") +
                         QString::number(beklenen, 'f', 9) + QStringLiteral(", ") +
                         QString::number(okunan.toDouble(), 'f', 9);
            }
        };
        karsilastir("quantity in", v.giren, s.deger(2));
        karsilastir("quantity out", v.cikan, s.deger(3));
        karsilastir("price", v.fiyat.value_or(0), s.deger(4));
        const qint64 tutar = std::llround(s.deger(5).toDouble() * 100);
        if (!std::ranges::count(v.tutarlar, tutar) ||
            std::fabs(s.deger(5).toDouble() * 100 - static_cast<double>(tutar)) > 1e-6) {
            karsilastir("amount", static_cast<double>(v.tutarlar.front()) / 100, s.deger(5));
        }
    }
    for (const auto& [a, v] : model) {
        if (!gorulen.contains(a)) {
            f << QStringLiteral("%1/%2 not carried").arg(a.first).arg(a.second);
        }
    }
    return f;
}

// Cards carried below nothing at uneven costs (and some above it) by the company transfer, a
// round through each variant in turn, then bought and sold again by random invoices of 1 to 40
// lines at uneven prices; one card is also opened below nothing in its stock card after a
// purchase of the same day. At the opening and after each document every reader that averages
// purchases agrees with a hand model: the stock balance from the ledger and from the kept sums,
// per card and in lots, and the stock picker price a card by its purchases once it has one, else
// by its opening's own figure, an opening of stock on hand being a purchase at its cost. The
// carry into the year after opens each card (and lot) with its quantity's sign at the cost of
// its newest purchase, an opening below nothing only where nothing else came in.
TEST_P(VeriAktarimi, EksiDevirAlisOrtalamasiRastgeleBelgelerdeModeleUyar) {
    QRandomGenerator r(8905);
    const auto zar = [&r](int en, int ust) {
        return en + static_cast<int>(r.bounded(static_cast<quint32>(ust - en + 1)));
    };
    // Unit prices in kuruş that seldom come out even, 187,43 and 33,33 among them.
    const auto fiyat = [&]() -> qint64 {
        static const qint64 ornekler[] = {18743, 3333, 7, 99999, 123457};
        return zar(0, 2) == 0 ? ornekler[zar(0, 4)] : zar(1, 250000);
    };
    // Quantities in hundredths: whole units, or quarters.
    const auto miktar = [&]() -> qint64 {
        return zar(0, 3) == 0 ? 25 * zar(1, 80) : 100 * zar(1, 25);
    };
    // A line's amount in kuruş: quantity times price, to the kuruş.
    const auto tutari = [](const qint64 miktar, const qint64 fiyat) {
        return (miktar * fiyat + 50) / 100;
    };
    const auto metin = [](qint64 yuzde) {
        return QByteArray::number(yuzde / 100) + ',' +
               QByteArray::number(yuzde % 100).rightJustified(2, '0');
    };
    struct Satir {
        QString sid;
        qint64 miktar;
        qint64 fiyat;
        QString lot;
    };
    // An invoice of the lines saved by the invoice engine into `db`, the company logged into;
    // its stock rows join the model with the lots the engine gave them.
    const auto faturala = [&](const QSqlDatabase& db, ModelDefteri& d, bool alis,
                              const QString& hesap, const QByteArray& no, QDate tarih,
                              const std::vector<Satir>& satirlar) {
        std::deque<QByteArray> metinler;
        const auto sakla = [&metinler](QByteArray m) {
            metinler.push_back(std::move(m));
            return metinler.back().constData();
        };
        std::vector<FaturaSatiri> f;
        for (const Satir& s : satirlar) {
            f.push_back({sakla(s.sid.toLatin1()), sakla(metin(s.miktar)), sakla(metin(s.fiyat)),
                         sakla(metin(tutari(s.miktar, s.fiyat))), s.lot});
        }
        const std::vector<EvrakKalemi> kalemler =
            faturaIsle(db, alis ? AlisFaturasi : SatisFaturasi, no.constData(),
                       hesap.toLatin1().constData(), alis ? 320 : 120, tarih, f);
        ASSERT_EQ(kalemler.size(), satirlar.size()) << no.constData();
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            const Satir& s = satirlar[i];
            ModelHareketi h{s.sid, kalemler[i].lotNo.toLongLong(), tarih, -s.miktar};
            if (alis) {
                h.miktar = s.miktar;
                h.giren = true;
                h.tutar = tutari(s.miktar, s.fiyat);
                h.fiyat = static_cast<long double>(s.fiyat) / 100;
            }
            d.push_back(h);
        }
    };
    const QString sonraki = sirketAc(QStringLiteral("UCUNCU"), QStringLiteral("2025"));
    for (int tur = 0; tur < 4 && !HasFatalFailure(); ++tur) {
        const bool lotlu = tur % 2 == 1;
        SCOPED_TRACE(
            QStringLiteral("round %1, %2").arg(tur).arg(lotlu ? "lots" : "no lots").toStdString());
        // The old year: a customer, a supplier and the cards, made by their card engines. Each
        // card bought once (some twice, the older purchase saved last) and sold out of its
        // purchase's lot: cards 0 and 1 and some others beyond it; the last card, `yazilan`, all
        // of it, so it opens the new year with nothing carried.
        const QString eski = sirketAc(QStringLiteral("ESKI%1").arg(tur), QStringLiteral("2023"));
        sirketeGir(eski);
        const auto cari = [&](const char* unvan, const char* cariTuru) {
            CariKartFormu f;
            f.UNVAN = f.TAMUNVAN = QString::fromLatin1(unvan);
            f.cariTuru = QString::fromUtf8(cariTuru);
            f.grup = CariVarsayilanGrup;
            f.paraBirimi = QStringLiteral("YTL");
            f.Ulke = TurkiyeUlkeKodu;
            const CariKayitSonucu s = cariKartKaydet(f);
            EXPECT_EQ(s.durum, CariKayitDurumu::Kaydedildi) << unvan;
            return s.mid1;
        };
        const QString musteri = cari("Deniz", "120   Alıcılar");
        const QString satici = cari("Bora", "320   Satıcılar");
        const int yazilan = zar(3, 6);
        std::map<QString, QString> kodlar;  // SID2 to the card's code
        std::vector<QString> sidler;
        for (int i = 0; i <= yazilan; ++i) {
            StokKarti k;
            k.STOKKODTEXT = QStringLiteral("K%1").arg(i);
            k.STOKADTEXT = QStringLiteral("Mal %1").arg(i);
            k.BIRIM1COMBO = QStringLiteral("ADET");
            k.KDVCOMBO = QStringLiteral("18");
            const KartKaydi kayit = stokKartiKaydet(k, KartCesidi::StokKarti);
            ASSERT_TRUE(kayit.kaydedildi) << kayit.mesaj.toStdString();
            sidler.push_back(k.SIDTEXT);
            kodlar[k.SIDTEXT] = k.STOKKODTEXT;
        }
        const QSqlDatabase edb = Baglanti::ac(sirketAdresi(eski), VeritabaniTuru::Sirket);
        ModelDefteri eskiDefter;
        std::vector<Satir> alislar, oncekiler, satislar;
        for (const QString& sid : sidler) {
            alislar.push_back({sid, 100 * zar(1, 9), fiyat(), QString()});
        }
        faturala(edb, eskiDefter, true, satici, "A1", {2023, 3, 1}, alislar);
        for (int i = 0; i <= yazilan; ++i) {
            const bool eksi = i < 2 || (i > 2 && i < yazilan && zar(0, 1) == 1);
            const qint64 alinan = alislar[static_cast<std::size_t>(i)].miktar;
            const qint64 satilan = i == yazilan ? alinan
                                   : eksi       ? alinan + 100 * zar(1, 9)
                                                : 100 * zar(0, alinan / 100 - 1);
            if (satilan > 0) {
                satislar.push_back({sidler[static_cast<std::size_t>(i)], satilan, fiyat(),
                                    QString::number(eskiDefter[static_cast<std::size_t>(i)].lot)});
            }
            if (!eksi && i < yazilan && zar(0, 1) == 1) {
                oncekiler.push_back(
                    {sidler[static_cast<std::size_t>(i)], 100 * zar(1, 9), fiyat(), QString()});
            }
        }
        if (!oncekiler.empty()) {
            faturala(edb, eskiDefter, true, satici, "A2", {2023, 2, 1}, oncekiler);
        }
        faturala(edb, eskiDefter, false, musteri, "S1", {2023, 9, 1}, satislar);
        ASSERT_FALSE(HasFatalFailure());

        // The company transfer opens the new year; its openings as the model carries them.
        AktarimSecimi secim;
        secim.hesaplar = secim.stokTanimlari = secim.gruplar = secim.depolar = true;
        (lotlu ? secim.stokDevirleriLot : secim.stokDevirleri) = true;
        ASSERT_EQ(veriAktar(eski, hedef, secim), std::nullopt);
        const std::map<DevirAnahtari, DevirDegeri> acilislar = devirModeli(eskiDefter, lotlu);
        ASSERT_EQ(devirFarklari(hdb(), acilislar), QStringList());
        ModelDefteri defter;
        for (const auto& [anahtar, v] : acilislar) {
            ASSERT_EQ(v.tutarlar.size(), 1u) << "whole quantities at whole kuruş";
            ModelHareketi h{
                anahtar.first, anahtar.second, {2024, 1, 1}, std::llround(v.giren * 100)};
            h.giren = h.acilis = true;
            h.tutar = v.tutarlar.front();
            h.fiyat = v.fiyat.value_or(0);
            defter.push_back(h);
        }

        sirketeGir(hedef);
        const auto okuyucular = [&](const QString& adim) {
            SCOPED_TRACE(adim.toStdString());
            const std::map<QString, StokDegeri> kartlar = kartModeli(defter, sidler);
            EXPECT_EQ(farklar(kartlar, okunanKartlar(hdb(), MizanKaynagi::Defter)), QStringList())
                << "the stock balance from the ledger";
            EXPECT_EQ(farklar(kartlar, okunanKartlar(hdb(), MizanKaynagi::Tutulan)), QStringList())
                << "the stock balance from the kept sums";
            EXPECT_EQ(farklar(lotModeli(defter), okunanLotlar(hdb())), QStringList())
                << "the stock balance in lots";
            for (const auto& [sid, kod] : kodlar) {
                const QStringList model = secicininModeli(defter, sid);
                const QStringList secici = secicideMaliyet(kod.toLatin1().constData());
                if (secici.size() != 1 || !model.contains(secici.front())) {
                    EXPECT_EQ(secici, model.mid(0, 1))
                        << "the stock picker's cost of " << kod.toStdString();
                }
            }
        };
        okuyucular(QStringLiteral("the opening"));

        // The new year's documents in random order of date: purchases of every card but 0 and
        // `yazilan`, and sales of any card. The first is a purchase on the first day, of card 1
        // and, into lot 0, of `yazilan`, whose card then opens it below nothing: an opening
        // newer than the purchase, which still prices the card.
        const QDate tarihler[] = {{2024, 1, 1}, {2024, 2, 29}, {2024, 6, 15}, {2024, 12, 31}};
        const int belgeler = zar(2, 5);
        for (int b = 0; b < belgeler && !HasFatalFailure(); ++b) {
            const bool alis = b == 0 || zar(0, 2) != 0;
            std::vector<Satir> satirlar;
            if (b == 0) {
                satirlar.push_back({sidler[1], miktar(), fiyat(), QString()});
                satirlar.push_back({sidler.back(), miktar(), fiyat(), QStringLiteral("0")});
            }
            const int satirSayisi = alis ? zar(1, 40) : zar(1, 5);
            while (static_cast<int>(satirlar.size()) < satirSayisi) {
                const int kart = alis ? zar(1, yazilan - 1) : zar(0, yazilan);
                // A purchase into lot 0 meets there what the carry without lots opened.
                const QString lot = alis && zar(0, 4) == 0 ? QStringLiteral("0") : QString();
                satirlar.push_back(
                    {sidler[static_cast<std::size_t>(kart)], miktar(), fiyat(), lot});
            }
            const QByteArray no = (alis ? "A" : "S") + QByteArray::number(tur * 10 + b + 1);
            const QDate tarih = b == 0 ? QDate(2024, 1, 1) : tarihler[zar(0, 3)];
            faturala(hdb(), defter, alis, alis ? satici : musteri, no, tarih, satirlar);
            okuyucular(QStringLiteral("%1 %2 of %3 lines")
                           .arg(QLatin1String(no), tarih.toString(Qt::ISODate))
                           .arg(satirlar.size()));
            if (b > 0 || HasFatalFailure()) {
                continue;
            }
            std::optional<StokKarti> kart =
                stokKartiYukle(kodlar[sidler.back()], KartCesidi::StokKarti);
            ASSERT_TRUE(kart);
            const qint64 eksik = 100 * zar(1, 9), birim = fiyat();
            kart->BAKIYETEXT = QStringLiteral("-") + QString::fromLatin1(metin(eksik));
            kart->TxtAlisFyt = QString::fromLatin1(metin(birim));
            if (kart->DEPOCOMBO.isEmpty()) {
                kart->DEPOCOMBO = QStringLiteral("01 - Genel");
            }
            const KartKaydi kayit = stokKartiKaydet(*kart, KartCesidi::StokKarti);
            ASSERT_TRUE(kayit.kaydedildi) << kayit.mesaj.toStdString();
            ModelHareketi h{sidler.back(), 0, {2024, 1, 1}, -eksik, true, true};
            h.tutar = -eksik * birim / 100;
            h.fiyat = static_cast<long double>(birim) / 100;
            defter.push_back(h);
            okuyucular(QStringLiteral("an opening below nothing typed into the card"));
        }

        // The year after opens where this one closed.
        oturum().Panel_Donem = QStringLiteral("2025");
        ASSERT_EQ(veriAktar(hedef, sonraki, secim), std::nullopt);
        EXPECT_EQ(devirFarklari(Baglanti::ac(sirketAdresi(sonraki), VeritabaniTuru::Sirket),
                                devirModeli(defter, lotlu)),
                  QStringList())
            << "the year after";
    }
}

// Lots carried into the new year stay taken: the next purchase draws after them, and a lot an
// older year left on two cards is looked up on the line's own card.
TEST_P(VeriAktarimi, DevredilenLotlarYeniLotlaCakismaz) {
    stokKartiEkle("0001", 153);
    stokKartiEkle("0002", 153);
    stokKartiEkle("0003", 153);
    alis("0001", 153, 4, 400, {2023, 3, 1}, 7);
    alis("0002", 153, 2, 400, {2023, 4, 1}, 7);
    alis("0002", 153, 1, 50, {2023, 4, 1}, 3);
    AktarimSecimi secim;
    secim.stokDevirleriLot = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);

    EXPECT_EQ(LOTNOBUL(hdb()).toLongLong(), 8);
    KayitTamponu t;
    Kaydedici k(hdb(), t, QStringLiteral("001"));
    t.Tarih = QDate(2024, 2, 1);
    t.taraflariYaz(stok(153, "0003"), cari(320, "0002"));
    t.Evrak_Kodu = EvrakKodu::Alis_Faturasi;
    t.Evrak_No = QStringLiteral("A1");
    t.islem_Kod = 6;
    t.islem_Dvz = QStringLiteral("YTL");
    t.Tutar_Ytl = 10;
    t.Stok_Kodu = QStringLiteral("0003");
    t.Depo_Kodu = QStringLiteral("01");
    t.Lot_No = QString(QLatin1String(""));
    t.Giren1 = 1;
    t.Birim1 = QStringLiteral("ADET");
    k.STOKHEKLE();
    EXPECT_EQ(t.Lot_No.toLongLong(), 8) << "the year's first purchase after the carried lots";

    sirketeGir(hedef);
    using namespace evrakverisi;
    const std::optional<LotMaliyeti> ikinci = lotMaliyeti(7, QStringLiteral("0002"));
    ASSERT_TRUE(ikinci);
    EXPECT_EQ(*ikinci->tutarYtl, Ondalik(400));
    EXPECT_EQ(ikinci->giren1, Ondalik(2)) << "200,00 a piece, not the other card's 100,00";
    const std::optional<LotMaliyeti> birinci = lotMaliyeti(7, QStringLiteral("0001"));
    ASSERT_TRUE(birinci);
    EXPECT_EQ(birinci->giren1, Ondalik(4));
    EXPECT_FALSE(lotMaliyeti(3, QStringLiteral("0001")));
    EXPECT_EQ(lotStokKodu(7, QStringLiteral("0002")), QStringLiteral("S0002"));
    EXPECT_EQ(lotStokKodu(7, QStringLiteral("0001")), QStringLiteral("S0001"));
    EXPECT_FALSE(lotStokKodu(3, QStringLiteral("0001"))) << "not another card's lot";
    EXPECT_EQ(lotStokKodu(3), QStringLiteral("S0002")) << "a line without a card takes the lot's";
}

TEST_P(VeriAktarimi, AcikSiparislerMaliyetleriyleBirKezDevredilir) {
    siparisKaynak();
    AktarimSecimi secim;
    secim.siparisDevirleri = true;
    secim.hesaplar = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString bugun = QDate::currentDate().toString(Qt::ISODate);
    const QStringList r =
        satirlar(hdb(),
                 "SELECT k.Kayit_No, k.B_Hs, k.A_Hs, k.Evrak_No, k.Evrak_Kodu, k.islem_Kod, "
                 "c.Tutar_Ytl, c.Alis_Kyt_No, c.Ftr, s.Stok_Kodu, s.Cikan1, k.Tarih, c.Vade, k.Sil "
                 "FROM Kayit k INNER JOIN Cari_Sip c ON c.Kayit_No = k.Kayit_No "
                 "LEFT JOIN Stok_Sip s ON s.Kayit_No = k.Kayit_No ORDER BY k.Kayit_No");
    ASSERT_EQ(r.size(), 5) << r.join("\n").toStdString();
    const auto no = [&](int i) { return r[i].section(' ', 0, 0); };
    const auto gerisi = [&](int i) { return r[i].section(' ', 1); };
    const QString son = " 2024-01-01 " + bugun + " 0";
    EXPECT_EQ(gerisi(0), "621 153 S1 7 4 30 0 0 - -" + son);
    EXPECT_EQ(gerisi(1), "120 600 S1 7 2 50 " + no(0) + " 0 0001 1" + son);
    EXPECT_EQ(gerisi(2), "621 153 S1 7 4 60 0 0 - -" + son);
    EXPECT_EQ(gerisi(3), "120 600 S1 7 2 100 " + no(2) + " 0 0001 1" + son);
    EXPECT_EQ(gerisi(4), "153 320 P1 8 6 40 0 0 0001 2" + son);
    EXPECT_EQ(satirlar(hdb(), "SELECT Evrak_No, Kdv_Dahil, Toplam_Isk FROM Fatura ORDER BY 1"),
              QStringList({"P1 0 0", "S1 1 5"}));
}

// A sales order of 1 x 100,00 at 18 % with "KDV Dahil", saved by the order window's engine,
// carried into the target keeps the amount and price its line showed, so converted there it
// makes the invoice it makes at home: VAT 100,00 x 18 / 118 = 15,254 -> 15,25, line 84,75, the
// customer charged 100,00 (from the net with VAT on top it would be 84,75 + 15,26 = 100,01).
// What the company transfer carries of an order's line: the stored columns the loader and the
// conversion read back.
const char* const TasinanKalem =
    "SELECT s.Kdv_Dahil_Tutar, s.Kdv_Dahil_Fiyat, s.Girilen_Fiyat, c.Tutar_Ytl, c.B_Fiyat, "
    "c.iskonto FROM Kayit k JOIN Cari_Sip c ON c.Kayit_No = k.Kayit_No JOIN Stok_Sip s ON "
    "s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = '%1' AND k.islem_Kod = 2 AND k.Sil = 0";

TEST_P(VeriAktarimi, KdvDahilSiparisEvdekiGibiFaturalanir) {
    hesapEkle("0001", 120);
    stokKartiEkle("0001", 153);
    EvrakKalemi k;
    k.miktar = Ondalik(1);
    k.birimFiyat = Ondalik(100);
    k.kdvOrani = Ondalik(18);
    k.tutar = Ondalik(100);
    siparisKaydi(kdb(), QStringLiteral("S9"), true, k);
    AktarimSecimi secim;
    secim.siparisDevirleri = true;
    secim.hesaplar = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString kalem = QString::fromLatin1(TasinanKalem).arg(QStringLiteral("S9"));
    ASSERT_EQ(satirlar(kdb(), kalem).size(), 1);
    EXPECT_EQ(satirlar(hdb(), kalem), satirlar(kdb(), kalem));

    // Converted at home and in the target alike: 100,00 includes 100 x 18 / 118 = 15,25 VAT.
    const QStringList evde = siparisiFaturala(kdb(), QStringLiteral("S9"), QStringLiteral("500"));
    EXPECT_EQ(evde, (QStringList{"2 84.75 120", "3 15.25 120"}));
    EXPECT_EQ(siparisiFaturala(hdb(), QStringLiteral("S9"), QStringLiteral("500")), evde);
}

// A YTL order's line priced 12,50 USD at 30,25 less 10 %, carried: it keeps the unrounded price
// its amount was worked from, so the invoice it converts to in the target has the line's amounts
// it has at home: 3 x 12,50 x 30,25 = 1.134,375 -> 1.134,38 with the discount on the total, and
// less 10 % (113,4375) 1.020,9375 -> 1.020,94 on the line; from the rounded price 378,13 the
// first would be 1.134,39.
TEST_P(VeriAktarimi, DovizFiyatliSiparisKalemiEvdekiGibiFaturalanir) {
    hesapEkle("0001", 120);
    stokKartiEkle("0001", 153);
    EvrakModeli m;
    m.baslik.usdKuru = *Ondalik::oku(QStringLiteral("30,25"));
    EvrakKalemi k;
    k.miktar = Ondalik(3);
    k.kdvOrani = Ondalik(18);
    k.fiyatParasi = ParaUsd;
    const Ondalik fiyat(*Ondalik::oku(QStringLiteral("12,5"))), iskonto(10);
    const SatirTutari t =
        satirTutari({k.miktar, fiyat, iskonto, ParaUsd, m.baslik.usdKuru, Ondalik()}, 2);
    k.tutar = t.tutar;
    k.iskonto = t.iskonto;
    k.iskontoOrani = iskonto;
    k.birimFiyat =
        kalemBirimFiyati(fiyat, iskonto, ParaUsd, m.baslik.usdKuru, Ondalik(), false, m.maskeler);
    k.girilenFiyat = kalemYtlFiyati(fiyat, iskonto, ParaUsd, m.baslik.usdKuru, Ondalik(), false);
    ASSERT_EQ(k.tutar, *Ondalik::oku(QStringLiteral("1020,94")));
    siparisKaydi(kdb(), QStringLiteral("S10"), false, k, m);
    AktarimSecimi secim;
    secim.siparisDevirleri = true;
    secim.hesaplar = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString kalem = QString::fromLatin1(TasinanKalem).arg(QStringLiteral("S10"));
    EXPECT_EQ(satirlar(hdb(), kalem), satirlar(kdb(), kalem));

    for (const QSqlDatabase& db : {kdb(), hdb()}) {
        siparisiFaturala(db, QStringLiteral("S10"), QStringLiteral("600"));
        const std::optional<YuklenenFatura> f =
            faturaYukle(db, {QStringLiteral("600"), Maskeler()});
        ASSERT_TRUE(f.has_value());
        ASSERT_EQ(f->kalemler.size(), 1U);
        EvrakModeli yuklenen;
        yuklenen.secenekler = f->secenekler;
        yuklenen.kalemleriYukle(f->kalemler);
        EXPECT_EQ(yuklenen.kalem(0).tutar, *Ondalik::oku(QStringLiteral("1020,94")));
        yuklenen.secenekler.genelIskonto = true;
        yuklenen.secenekler.genelIskontoOrani = Ondalik(10);
        yuklenen.genelIskontoyaGec();
        EXPECT_EQ(yuklenen.kalem(0).tutar, *Ondalik::oku(QStringLiteral("1134,38")));
    }
}

// A USD order at 30,25 whose line 1 x 378,13 was typed in YTL, although the USD price 12,50 fits
// it (12,50 x 30,25 = 378,125 -> 378,13, and 1 x 378,125 -> 378,13 is its amount): carried, the
// line keeps the price it was typed at, so at home and in the target it loads at 378,13, and
// at quantity 3 it is 3 x 378,13 = 1.134,39 (from 378,125 it would be 1.134,375 -> 1.134,38).
TEST_P(VeriAktarimi, YtlFiyatliSiparisKalemiGirildigiFiyatlaTasinir) {
    hesapEkle("0001", 120);
    stokKartiEkle("0001", 153);
    EvrakModeli m;
    m.baslik.paraBirimi = ParaUsd;
    m.baslik.usdKuru = *Ondalik::oku(QStringLiteral("30,25"));
    EvrakKalemi k;
    k.miktar = Ondalik(1);
    k.kdvOrani = Ondalik(18);
    k.fiyatParasi = ParaYtl;
    const Ondalik fiyat = *Ondalik::oku(QStringLiteral("378,13"));
    k.birimFiyat = k.girilenFiyat = k.tutar = fiyat;
    siparisKaydi(kdb(), QStringLiteral("S11"), false, k, m);
    AktarimSecimi secim;
    secim.siparisDevirleri = true;
    secim.hesaplar = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    const QString kalem = QString::fromLatin1(TasinanKalem).arg(QStringLiteral("S11"));
    EXPECT_EQ(satirlar(hdb(), kalem), satirlar(kdb(), kalem));
    for (const QSqlDatabase& db : {kdb(), hdb()}) {
        const std::optional<YuklenenFatura> f =
            siparisYukle(db, {QStringLiteral("S11"), Maskeler()});
        ASSERT_TRUE(f.has_value());
        ASSERT_EQ(f->kalemler.size(), 1U);
        const EvrakKalemi& y = f->kalemler[0];
        EXPECT_EQ(y.tutarFiyati(), fiyat);
        EXPECT_EQ(satirTutari({Ondalik(3), y.tutarFiyati(), y.iskontoOrani, ParaYtl, std::nullopt,
                               std::nullopt},
                              2)
                      .tutar,
                  *Ondalik::oku(QStringLiteral("1134,39")));
    }
}

// Into a company of the next year: the openings and the carried orders are dated 1 January of
// the target's year, as the question says; the target's order counter passes the carried
// order's number; a USD balance that nets to nothing but cost 200 YTL more than it brought opens
// with that YTL, so the account's YTL balance carries over whole.
TEST_P(VeriAktarimi, HedefinYilindaAcilirSayacYakalanirKurFarkiTasinir) {
    hedef = sirketAc(QStringLiteral("YENI"), QStringLiteral("2025"));
    ASSERT_EQ(devirTarihi(hedef), QDate(2025, 1, 1));
    EXPECT_TRUE(aktarimSorusu(*devirTarihi(hedef)).contains(QLatin1String(" 01.01.2025 ")));
    siparisKaynak();
    isle({.borc = cari(120, "0001"), .alacak = Satislar, .dvz = "USD", .ytl = 3000, .usd = 100});
    isle({.borc = Kasa,
          .alacak = cari(120, "0001"),
          .evrak = 9,
          .islem = 19,
          .dvz = "USD",
          .ytl = 3200,
          .usd = 100});
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.stokTanimlari = true;
    secim.cariDevirler = true;
    secim.siparisDevirleri = true;
    ASSERT_EQ(aktar(secim), std::nullopt);

    const QString tarih = QStringLiteral(" 2025-01-01 1 0");
    EXPECT_EQ(devirSatirlari(), QStringList({"120 01 0001 500 01 001 YTL 2 0 0" + tarih,
                                             "500 01 001 120 01 0001 USD 200 0 0" + tarih}));
    EXPECT_EQ(satirlar(hdb(),
                       "SELECT DISTINCT k.Tarih FROM Kayit k INNER JOIN Cari_Sip c ON "
                       "c.Kayit_No = k.Kayit_No"),
              QStringList{"2025-01-01"});
    EXPECT_EQ(EVRNOAL(hdb(), QStringLiteral("S"), false).toInt(), 2);
    const CariHesap h{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("0001"), {}};
    const QDate bas(1900, 1, 1), bit(2100, 12, 31);
    EXPECT_EQ(ekstreHazirla(kdb(), h, bas, bit).bakiye.genel.deger,
              ekstreHazirla(hdb(), h, bas, bit).bakiye.genel.deger);
    // The YTL ledger of the account: 2 + 3000 - 3200 in the source, one opening each in the target.
    EXPECT_DOUBLE_EQ(tekDeger(hdb(),
                              "SELECT SUM(CASE WHEN k.B_MID = '0001' THEN c.Tutar_Ytl ELSE "
                              "-c.Tutar_Ytl END) FROM Kayit k INNER JOIN Cari_H c ON "
                              "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND "
                              "(k.B_MID = '0001' OR k.A_MID = '0001')")
                         .toDouble(),
                     -198);
}

TEST_P(VeriAktarimi, IsaretsizTanimlarHedeftekiSatirlariniKorur) {
    calistir(kdb(),
             "INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('02', 'Hammadde', "
             "150, 1)");
    calistir(kdb(),
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi) VALUES "
             "(102, '01', '001', 'Banka')");
    calistir(kdb(), "UPDATE Diger_Hs SET Hesap_Adi = 'Kasa TL' WHERE ID = 1");
    calistir(kdb(), "DELETE FROM Diger_Hs WHERE ID = 4");
    calistir(kdb(), "INSERT INTO islem (islem_Kod, islem) VALUES (100, 'Kendi')");
    calistir(hdb(), "INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs) VALUES ('05', 'Hedefin', 153)");
    const QStringList tablolar{"Hesaplar", "Stok_Tanim", "islem", "Evrak_Turu", "Depo"};
    QMap<QString, QStringList> once;
    for (const QString& t : tablolar) {
        once[t] = satirlar(hdb(), "SELECT * FROM " + t + " ORDER BY 1, 2");
    }
    AktarimSecimi secim;
    secim.digerHesaplar = true;
    secim.gruplar = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    for (const QString& t : tablolar) {
        EXPECT_EQ(satirlar(hdb(), "SELECT * FROM " + t + " ORDER BY 1, 2"), once[t])
            << t.toStdString();
    }
    // The other accounts keep their IDs (the cash accounts at 1 to 3); groups get new ones.
    const QString diger = "SELECT * FROM Diger_Hs ORDER BY ID";
    EXPECT_EQ(satirlar(hdb(), diger), satirlar(kdb(), diger));
    EXPECT_EQ(satirlar(hdb(), "SELECT Hesap_Adi FROM Diger_Hs WHERE ID <= 3 ORDER BY ID"),
              QStringList({"Kasa TL", "Kasa USD", "Kasa EURO"}));
    const QString gruplar = "SELECT Grup, Grupadi, Ana_Hs, Sil FROM Gruplar ORDER BY Grup";
    EXPECT_EQ(satirlar(hdb(), gruplar), satirlar(kdb(), gruplar));
    // A new other account still gets a number of its own.
    calistir(hdb(), "INSERT INTO Diger_Hs (Ana_Hs, Hesap_Adi) VALUES (102, 'Yeni')");
    EXPECT_GT(tekDeger(hdb(), "SELECT ID FROM Diger_Hs WHERE Hesap_Adi = 'Yeni'").toInt(), 12);
}

TEST_P(VeriAktarimi, KartlarButunSutunlariylaKopyalanir) {
    hesapEkle("0001", 120);
    hesapEkle("0002", 320, "02", 1);
    calistir(kdb(), "UPDATE Hesaplar SET \"not\" = 'not', Web = NULL WHERE MID1 = '0001'");
    // Texts with what a statement or a list of values takes for its own, and numbers to their
    // last digit.
    calistir(
        kdb(),
        "UPDATE Hesaplar SET UNVAN = ?, TAMUNVAN = 'NULL', Yetkili = '', Adres = ?, "
        "isk1 = ?, isk2 = ?, isk3 = ? WHERE MID1 = '0002'",
        {QStringLiteral("A'nın \"b\" \\ {c,d}"), QStringLiteral("} ,\"{"), 1.0 / 3, 0.1, -2.5e-7});
    stokKartiEkle("0001", 153);
    calistir(kdb(),
             "UPDATE Stok_Tanim SET Fiyat1 = ?, Fiyat2 = ?, Min_St = NULL WHERE SID2 = '0001'",
             {1234567.891, 2.0 / 3});
    // Cards enough for more than two of the statements a copy sends its rows in.
    for (int i = 3; i <= 250; ++i) {
        stokKartiEkle(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), 153);
    }
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.stokTanimlari = true;
    ASSERT_EQ(aktar(secim), std::nullopt);
    for (const char* t : {"Hesaplar", "Stok_Tanim"}) {
        const QString sql = QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(t);
        EXPECT_EQ(satirlar(hdb(), sql), satirlar(kdb(), sql)) << t;
    }
    EXPECT_EQ(tekDeger(hdb(), "SELECT COUNT(*) FROM Hesaplar").toInt(), 3);
    EXPECT_EQ(tekDeger(hdb(), "SELECT COUNT(*) FROM Stok_Tanim").toInt(), 249);
    EXPECT_EQ(tekDeger(hdb(), "SELECT UNVAN FROM Hesaplar WHERE MID1 = '0002'").toString(),
              QStringLiteral("A'nın \"b\" \\ {c,d}"));
    EXPECT_EQ(tekDeger(hdb(), "SELECT TAMUNVAN FROM Hesaplar WHERE MID1 = '0002'").toString(),
              QStringLiteral("NULL"));
    const struct {
        const char* sql;
        double deger;
    } sayilar[] = {{"SELECT isk1 FROM Hesaplar WHERE MID1 = '0002'", 1.0 / 3},
                   {"SELECT isk2 FROM Hesaplar WHERE MID1 = '0002'", 0.1},
                   {"SELECT isk3 FROM Hesaplar WHERE MID1 = '0002'", -2.5e-7},
                   {"SELECT Fiyat1 FROM Stok_Tanim WHERE SID2 = '0001'", 1234567.891},
                   {"SELECT Fiyat2 FROM Stok_Tanim WHERE SID2 = '0001'", 2.0 / 3}};
    for (const auto& s : sayilar) {
        EXPECT_EQ(tekDeger(hdb(), s.sql).toDouble(), s.deger) << s.sql;
    }
}

// Refusals are checked before anything is asked or written.
TEST_P(VeriAktarimi, RetlerHicbirSeyYazmaz) {
    cariKaynak();
    hedefeHareketYaz();
    kullaniciEkle("002", "memur", {"VERIAKTAR"});
    struct Durum {
        const char* ad;
        std::function<void(QString&, QString&)> hazirla;
        QString mesaj;
    };
    const std::vector<Durum> durumlar{
        {"aynı şirket", [this](QString& k, QString& h) { h = k; }, AyniSirketeAktarilmaz},
        {"listede olmayan kaynak", [](QString& k, QString&) { k = "YOK"; }, KaynakSirketYok},
        {"listede olmayan hedef", [](QString&, QString& h) { h = "YOK"; }, HedefSirketYok},
        {"klasör dışı hedef", [](QString&, QString& h) { h = "../HEDEF"; }, HedefSirketYok},
        {"yönetici olmayan", [](QString&, QString&) { oturum().AktifKullanici = "002"; },
         YetkiYokMesaji},
        {"hedefin çalışma yılı yok",
         [this](QString&, QString&) {
             calistir(hdb(), QStringLiteral("UPDATE SIRKET SET DONEM = NULL"));
         },
         CalismaYiliYok},
    };
    const QString once = goruntu(hdb());
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString k = kaynak, h = hedef;
        d.hazirla(k, h);
        EXPECT_EQ(veriAktar(k, h, AktarimSecimi::hepsi()), d.mesaj);
        EXPECT_EQ(goruntu(hdb()), once);
        oturum().AktifKullanici = "001";
        oturum().Panel_Donem = "2024";
    }
}

// A failure at the end of any stage leaves every table of the target as it was, and names the
// stage.
TEST_P(VeriAktarimi, HerAsamadakiHataHedefiOlduguGibiBirakir) {
    cariKaynak();
    stokKaynak();
    siparisKaynak();
    hedefeHareketYaz();
    const QString once = goruntu(hdb());
    for (int asama = AktarimAsamasi::Temizlik; asama <= AktarimAsamasi::SiparisDevirleri; ++asama) {
        SCOPED_TRACE(asama);
        int bildirim = 0;
        try {
            aktar(AktarimSecimi::hepsi(), [&](const AktarimIlerlemesi& i) {
                if (i.asama == asama && ++bildirim == 2) {
                    throw VeriHatasi(HataNo::DiskDolu, QStringLiteral("zorlanan hata"));
                }
            });
            ADD_FAILURE() << "no failure";
        } catch (const AktarimHatasi& hata) {
            EXPECT_EQ(hata.asama(), asama);
            EXPECT_EQ(hata.numara(), HataNo::DiskDolu);
            EXPECT_TRUE(hata.aciklama().contains(asamaAdi(asama)));
        }
        EXPECT_EQ(goruntu(hdb()), once);
    }
    // And a run let through ends with the source's balances and stock in the target.
    ASSERT_EQ(aktar(AktarimSecimi::hepsi()), std::nullopt);
    EXPECT_EQ(stokBakiyeleri(hdb()), stokBakiyeleri(kdb()));
}

// A row the target refuses stops the run where it is and names the row.
TEST_P(VeriAktarimi, HedefinReddettigiSatirCalismayiDurdurur) {
    stokKaynak();
    hedefeHareketYaz();
    const QString once = goruntu(hdb());
    if (mod() == DepolamaGomulu) {
        calistir(hdb(),
                 "CREATE TRIGGER ret BEFORE INSERT ON Stok_H WHEN NEW.Stok_Kodu = '0005' "
                 "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END");
    } else {
        calistir(hdb(),
                 "CREATE FUNCTION ret() RETURNS trigger AS $$ BEGIN IF NEW.Stok_Kodu = "
                 "'0005' THEN RAISE EXCEPTION 'reddedildi'; END IF; RETURN NEW; END $$ "
                 "LANGUAGE plpgsql");
        calistir(hdb(),
                 "CREATE TRIGGER ret BEFORE INSERT ON Stok_H FOR EACH ROW EXECUTE "
                 "FUNCTION ret()");
    }
    AktarimSecimi secim;
    secim.stokDevirleri = true;
    secim.stokTanimlari = true;
    try {
        aktar(secim);
        ADD_FAILURE() << "no failure";
    } catch (const AktarimHatasi& hata) {
        EXPECT_EQ(hata.asama(), AktarimAsamasi::StokDevirleri);
        EXPECT_TRUE(hata.satir().contains("stok 0005")) << hata.satir().toStdString();
    }
    calistir(hdb(), mod() == DepolamaGomulu ? "DROP TRIGGER ret" : "DROP TRIGGER ret ON Stok_H");
    EXPECT_EQ(goruntu(hdb()), once);
}

// A balance the target refuses in the middle of many, after whole batches of openings were
// sent, stops the run naming that account and leaves the target as it was.
TEST_P(VeriAktarimi, BirCokDevirArasindaReddedilenHesapHicbirSeyBirakmaz) {
    for (int i = 1; i <= 400; ++i) {
        const QString kod = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        hesapEkle(kod, 120);
        isle({.borc = {120, QStringLiteral("01"), kod}, .alacak = Satislar, .ytl = 10.0 + i});
    }
    hedefeHareketYaz();
    const QString once = goruntu(hdb());
    if (mod() == DepolamaGomulu) {
        calistir(hdb(),
                 "CREATE TRIGGER ret BEFORE INSERT ON Kayit WHEN NEW.B_MID = '0250' "
                 "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END");
    } else {
        calistir(hdb(),
                 "CREATE FUNCTION ret() RETURNS trigger AS $$ BEGIN IF NEW.B_MID = "
                 "'0250' THEN RAISE EXCEPTION 'reddedildi'; END IF; RETURN NEW; END $$ "
                 "LANGUAGE plpgsql");
        calistir(hdb(),
                 "CREATE TRIGGER ret BEFORE INSERT ON Kayit FOR EACH ROW EXECUTE "
                 "FUNCTION ret()");
    }
    AktarimSecimi secim;
    secim.hesaplar = true;
    secim.cariDevirler = true;
    try {
        aktar(secim);
        ADD_FAILURE() << "no failure";
    } catch (const AktarimHatasi& hata) {
        EXPECT_EQ(hata.asama(), AktarimAsamasi::CariDevirler);
        EXPECT_EQ(hata.satir(), QStringLiteral("hesap 120/01/0250 (YTL)"));
    }
    calistir(hdb(), mod() == DepolamaGomulu ? "DROP TRIGGER ret" : "DROP TRIGGER ret ON Kayit");
    EXPECT_EQ(goruntu(hdb()), once);
}

// A transfer killed at random moments leaves the target exactly as it was.
TEST_P(VeriAktarimi, OldurulenAktarimHedefiOlduguGibiBirakir) {
    cariKaynak();
    stokKaynak();
    siparisKaynak();
    hedefeHareketYaz();
    const QString once = goruntu(hdb());
    const VeritabaniAdresi k = sirketAdresi(kaynak), h = sirketAdresi(hedef);
    const QStringList argumanlar =
        mod() == DepolamaGomulu
            ? QStringList{"sqlite", k.dosya, h.dosya}
            : QStringList{"pg", k.sunucu, QString::number(k.port), k.kullanici, k.ad, h.ad};
    for (int kaza = 1; kaza <= 6 && !HasFatalFailure(); ++kaza) {
        SCOPED_TRACE(kaza);
        QProcess cocuk;
        cocuk.start(QStringLiteral(ONM_AKTARIM_COCUGU), argumanlar);
        ASSERT_TRUE(cocuk.waitForStarted(10000));
        // Each stage reports at its start and its end: fewer than that many steps never
        // reach the commit.
        const int adim = static_cast<int>(QRandomGenerator::global()->bounded(0, 21));
        for (int i = 0; i < adim; ++i) {
            while (!cocuk.canReadLine()) {
                ASSERT_TRUE(cocuk.waitForReadyRead(20000))
                    << cocuk.readAllStandardError().toStdString();
            }
            ASSERT_EQ(cocuk.readLine().trimmed(), "ilerleme");
            cocuk.write("devam\n");
            cocuk.waitForBytesWritten(1000);
        }
        ::kill(static_cast<pid_t>(cocuk.processId()), SIGKILL);
        ASSERT_TRUE(cocuk.waitForFinished(10000));
        if (mod() == DepolamaGomulu) {
            EXPECT_EQ(tekDeger(hdb(), "PRAGMA integrity_check").toString(), "ok");
        }
        EXPECT_EQ(goruntu(hdb()), once);
    }
}

ONM_MOTORLAR(VeriAktarimi);

}  // namespace
}  // namespace onm
