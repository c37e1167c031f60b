#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "documents/KayitOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "statement/EkstreIslemleri.h"

namespace onm::test {
namespace {

// A stock line on 153 (2 for 100, cost 60) and a service line (1 for 20), 18 % VAT each.
const std::vector<Kalem> ikiKalem{{"0001", "2", "Adet", "50", "100", "18", "", "60"},
                                  {"0002", "1", "Adet", "20", "20"}};

class IrsaliyeKaydiTest : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'I'"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('I', 120)"));
    }

    std::optional<QString> kaydet(EvrakModeli& m) {
        return irsaliyeKaydet(sirket(), m, QStringLiteral("001"));
    }
    int sayac() const { return sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'I'")); }
};

// A sales note moves goods out at their cost, a purchase note brings them in under a new lot;
// both stay in their own document types and leave the party's money alone.
TEST_P(IrsaliyeKaydiTest, EachKindPostsItsRecords) {
    const struct {
        const QString& tur;
        const char* no;
        int evrakKodu;
        QStringList beklenen;
    } durumlar[] = {
        {SatisIrsaliyesi,
         "500",
         EvrakKodu::Satis_Irsaliyesi,
         {"16:621/01/001>153/01/0001 60", "14:120/01/001>600/01/0001 100 g0/0 c2/0 lot0 d01 f50",
          "14:120/01/001>0/01/0002 20 g0/0 c1/0 lot0 d01 f20"}},
        {AlisIrsaliyesi,
         "A77",
         EvrakKodu::Alis_Irsaliyesi,
         {"17:153/01/0001>320/01/001 100 g2/0 c0/0 lot1 d01 f50",
          "17:0/01/0002>320/01/001 20 g1/0 c0/0 lot0 d01 f20"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        const QString no = QString::fromUtf8(d.no);
        EvrakModeli m = belgeModeli(d.tur, no, ikiKalem);
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(kayitlar(no), d.beklenen);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND "
                                      "Evrak_Kodu <> ?"),
                       {no, d.evrakKodu}),
                  0);
        EXPECT_EQ(m.baslik.kayitliNo, no);
        EXPECT_FALSE(m.kalem(0).kayitNo.isEmpty());
        EXPECT_EQ(m.kalem(1).lotNo, QStringLiteral("0"));
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"), {no}), 1);
    }
    // The sales line points at its cost record; the purchase line that followed it in the same
    // session points at nothing.
    EXPECT_EQ(sayi(QStringLiteral("SELECT c.Alis_Kyt_No FROM Kayit k JOIN Cari_H c ON "
                                  "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = '500' AND "
                                  "k.islem_Kod = 14 AND k.A_MID = '0001'")),
              sayi(QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = '500' AND "
                                  "islem_Kod = 16")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                                  "k.Kayit_No WHERE k.Evrak_No = 'A77' AND c.Alis_Kyt_No <> 0")),
              0);
    // The sales note raised the "I" counter past its number; the supplier's number did not.
    EXPECT_EQ(sayac(), 501);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE islem_Kod IN (3, 7)")), 0);
}

// Amounts and quantities of a line: VAT-inclusive prices posted net, foreign currencies at the
// note's rate (the cost record's foreign amount at that rate, with no rate of its own), the
// second unit at the card's factor.
TEST_P(IrsaliyeKaydiTest, AmountsUnitsAndCurrencies) {
    const struct {
        const char* ad;
        const QString& tur;
        const char* para;
        bool kdvDahil;
        Kalem kalem;
        QStringList beklenen;
    } durumlar[] = {
        {"kdv dahil",
         SatisIrsaliyesi,
         "YTL",
         true,
         {"0002", "10", "Adet", "11,80", "118"},
         {"14:120/01/001>0/01/0002 100 g0/0 c10/0 lot0 d01 f10"}},
        {"usd satis",
         SatisIrsaliyesi,
         "USD",
         false,
         {"0001", "1", "Adet", "100", "100", "18", "", "60"},
         // The cost record carries the cost in dollars too, without a rate of its own.
         {"16:621/01/001>153/01/0001 60 USD 30/0@0",
          "14:120/01/001>600/01/0001 100 USD 50/0@2 g0/0 c1/0 "
          "lot0 d01 f100"}},
        {"euro satis",
         SatisIrsaliyesi,
         "EURO",
         false,
         {"0001", "1", "Adet", "100", "100", "18", "", "60"},
         {"16:621/01/001>153/01/0001 60 EURO 0/24@0",
          "14:120/01/001>600/01/0001 100 EURO 0/40@2.5 g0/0 c1/0 "
          "lot0 d01 f100"}},
        {"euro alis",
         AlisIrsaliyesi,
         "EURO",
         false,
         {"0002", "1", "Adet", "100", "100"},
         {"17:0/01/0002>320/01/001 100 EURO 0/40@2.5 g1/0 c0/0 lot0 d01 f100"}},
        {"ikinci birim satis",
         SatisIrsaliyesi,
         "YTL",
         false,
         {"0001", "24", "Koli", "5", "120", "18", "", "0"},
         {"16:621/01/001>153/01/0001 0", "14:120/01/001>600/01/0001 120 g0/0 c2/24 lot0 d01 f5"}},
        {"ikinci birim alis",
         AlisIrsaliyesi,
         "YTL",
         false,
         {"0001", "24", "Koli", "5", "120"},
         {"17:153/01/0001>320/01/001 120 g2/24 c0/0 lot1 d01 f5"}},
    };
    int no = 700;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EvrakModeli m = belgeModeli(d.tur, QString::number(++no), {d.kalem});
        m.baslik.paraBirimi = QString::fromUtf8(d.para);
        m.baslik.usdKuru = ondalik("2");
        m.baslik.euroKuru = ondalik("2,5");
        m.secenekler.kdvDahil = d.kdvDahil;
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(kayitlar(QString::number(no)), d.beklenen)
            << kayitlar(QString::number(no)).join(QStringLiteral(" | ")).toStdString();
    }
}

// A refused note writes nothing at all and leaves the model as it was.
TEST_P(IrsaliyeKaydiTest, RefusalsWriteNothing) {
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("800"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    const struct {
        const char* ad;
        std::function<void(EvrakModeli&)> boz;
        QString mesaj;
    } durumlar[] = {
        {"numara bir faturada", [](EvrakModeli& m) { m.baslik.evrakNo = QStringLiteral("800"); },
         IrsaliyeMesaji::NumaraKullanimda},
        {"kartin bilmedigi birim (ikinci satirda)",
         [](EvrakModeli& m) {
             std::vector<EvrakKalemi> k = m.kalemler();
             k[1].birim = QStringLiteral("Paket");
             m.kalemleriYukle(std::move(k));
         },
         QStringLiteral("Kalemin Birimi Stok Kartında Tanımlı Değil : 0002")},
        {"sifir usd kuru",
         [](EvrakModeli& m) {
             m.baslik.paraBirimi = ParaUsd;
             m.baslik.usdKuru = Ondalik();
         },
         IrsaliyeMesaji::KurYok},
        {"kalem yok", [](EvrakModeli& m) { m.kalemleriYukle({}); }, IrsaliyeMesaji::KalemYok},
        {"tarih yok", [](EvrakModeli& m) { m.baslik.tarih = QDate(); },
         IrsaliyeMesaji::TarihHatali},
        {"bilinmeyen tur", [](EvrakModeli& m) { m.baslik.tur = QStringLiteral("İrsaliye"); },
         QStringLiteral("Lütfen İşlem Türünü Seçiniz")},
    };
    const int kayit = sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit"));
    const int secenek = sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EvrakModeli m = belgeModeli(SatisIrsaliyesi, QStringLiteral("801"), ikiKalem);
        d.boz(m);
        const EvrakModeli once = m;
        EXPECT_EQ(kaydet(m), std::optional<QString>(d.mesaj));
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), kayit);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), secenek);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H")),
                  sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H s JOIN Kayit k ON k.Kayit_No "
                                      "= s.Kayit_No WHERE k.Evrak_No = '800'")));
        EXPECT_EQ(m.baslik.kayitliNo, once.baslik.kayitliNo);
        EXPECT_EQ(sayac(), 120);
    }
}

// A second save rewrites the same records; a changed line changes in place, a deleted line is
// voided, a renumbered note carries its records and options row along.
TEST_P(IrsaliyeKaydiTest, ResaveRewritesInPlace) {
    EvrakModeli m = belgeModeli(SatisIrsaliyesi, QStringLiteral("130"), ikiKalem);
    ASSERT_EQ(kaydet(m), std::nullopt);
    const QStringList ilk = kayitlar(QStringLiteral("130"));
    const int kayit = sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit"));
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("130")), ilk);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), kayit);
    EXPECT_EQ(sayac(), 131);

    std::vector<EvrakKalemi> k = m.kalemler();
    k[0].miktar = ondalik("3");
    k[0].tutar = ondalik("150");
    m.kalemleriYukle(std::move(k));
    m.kalemSil(1);
    m.baslik.evrakNo = QStringLiteral("135");
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_TRUE(kayitlar(QStringLiteral("130")).isEmpty());
    EXPECT_EQ(kayitlar(QStringLiteral("135")),
              (QStringList{"16:621/01/001>153/01/0001 60",
                           "14:120/01/001>600/01/0001 150 g0/0 c3/0 lot0 d01 f50"}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), kayit);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '135'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '130'")), 0);
    // Renumbering a stored note leaves the counter alone.
    EXPECT_EQ(sayac(), 131);

    // A purchase line keeps the lot it was given at its first save.
    EvrakModeli a = belgeModeli(AlisIrsaliyesi, QStringLiteral("A5"), ikiKalem);
    ASSERT_EQ(kaydet(a), std::nullopt);
    const QString lot = a.kalem(0).lotNo;
    ASSERT_EQ(kaydet(a), std::nullopt);
    EXPECT_EQ(a.kalem(0).lotNo, lot);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT s.Lot_No) FROM Stok_H s JOIN Kayit k "
                                  "ON k.Kayit_No = s.Kayit_No WHERE k.Evrak_No = 'A5' AND "
                                  "k.Sil = 0 AND s.Lot_No <> 0")),
              1);
}

// A renumbered note keeps its own options: a deleted note's options row under the new number
// is replaced; a number a live note holds is refused and nothing is written.
TEST_P(IrsaliyeKaydiTest, RenumberNeverTakesOverADeletedNotesOptions) {
    const std::vector<Kalem> yuzluk{{"0002", "1", "Adet", "100", "100"}};
    EvrakModeli silinen = belgeModeli(SatisIrsaliyesi, QStringLiteral("200"), yuzluk);
    silinen.secenekler.genelIskonto = true;
    silinen.secenekler.genelIskontoOrani = Ondalik(10);
    ASSERT_EQ(kaydet(silinen), std::nullopt);
    ASSERT_GT(
        irsaliyeSil(sirket(), QStringLiteral("200"), EvrakKodu::Satis_Irsaliyesi,
                    QStringLiteral("001"),
                    belgeSurumu(sirket(), QStringLiteral("200"), {EvrakKodu::Satis_Irsaliyesi})),
        0);
    EvrakModeli m = belgeModeli(SatisIrsaliyesi, QStringLiteral("150"), yuzluk);
    ASSERT_EQ(kaydet(m), std::nullopt);
    m.baslik.evrakNo = QStringLiteral("200");
    ASSERT_EQ(kaydet(m), std::nullopt);
    const std::optional<YuklenenFatura> y =
        irsaliyeYukle(sirket(), {QStringLiteral("200"), m.maskeler});
    ASSERT_TRUE(y.has_value());
    EXPECT_FALSE(y->secenekler.genelIskonto);
    EXPECT_EQ(y->secenekler.genelIskontoOrani, Ondalik());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '200'")), 1);

    EvrakModeli baska = belgeModeli(SatisIrsaliyesi, QStringLiteral("300"), yuzluk);
    ASSERT_EQ(kaydet(baska), std::nullopt);
    const QStringList baskasi = kayitlar(QStringLiteral("300"));
    const QStringList kendisi = kayitlar(QStringLiteral("200"));
    m.baslik.evrakNo = QStringLiteral("300");
    EXPECT_EQ(kaydet(m), IrsaliyeMesaji::NumaraKullanimda);
    EXPECT_EQ(kayitlar(QStringLiteral("300")), baskasi);
    EXPECT_EQ(kayitlar(QStringLiteral("200")), kendisi);
}

// The delete voids the note's own records and a sales note's instalments, nothing else under
// its number; a sales note saved off instalments voids them too.
TEST_P(IrsaliyeKaydiTest, DeleteAndInstalments) {
    EvrakModeli m = belgeModeli(SatisIrsaliyesi, QStringLiteral("140"), ikiKalem);
    m.secenekler.taksitli = true;
    taksit(QStringLiteral("140"), EvrakKodu::Satis_Irsaliyesi);
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(canliTaksit(QStringLiteral("140")), 1);
    m.secenekler.taksitli = false;
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(canliTaksit(QStringLiteral("140")), 0);

    taksit(QStringLiteral("140"), EvrakKodu::Satis_Irsaliyesi);
    // A restored document of another type under the same number stays as it is.
    calistir(sirket(),
             QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, A_Hs, Evrak_Kodu, Evrak_No, "
                            "islem_Kod, User_Code, Sil) VALUES (?, 100, 120, 9, '140', 19, "
                            "'002', 0)"),
             {QDate(2024, 3, 2)});
    irsaliyeSil(sirket(), QStringLiteral("140"), EvrakKodu::Satis_Irsaliyesi, QStringLiteral("007"),
                belgeSurumu(sirket(), QStringLiteral("140"), {EvrakKodu::Satis_Irsaliyesi}));
    EXPECT_EQ(turlerVeKullanicilar(QStringLiteral("140")),
              (QStringList{"5/1/007", "5/1/007", "5/1/007", "9/0/002"}));
    EXPECT_EQ(canliTaksit(QStringLiteral("140")), 0);

    // A purchase note has no instalments to touch.
    EvrakModeli a = belgeModeli(AlisIrsaliyesi, QStringLiteral("A9"), ikiKalem);
    ASSERT_EQ(kaydet(a), std::nullopt);
    taksit(QStringLiteral("A9"), EvrakKodu::Satis_Irsaliyesi);
    irsaliyeSil(sirket(), QStringLiteral("A9"), EvrakKodu::Alis_Irsaliyesi, QStringLiteral("007"),
                belgeSurumu(sirket(), QStringLiteral("A9"), {EvrakKodu::Alis_Irsaliyesi}));
    EXPECT_TRUE(kayitlar(QStringLiteral("A9")).isEmpty());
    EXPECT_EQ(canliTaksit(QStringLiteral("A9")), 1);
}

// A saved note reads back as it was entered: prices with VAT when they included it, a line in
// the second unit in that unit, the cost of a sales line, a line whose depot is gone by its
// code; only the dispatch-note types of the number are read.
TEST_P(IrsaliyeKaydiTest, LoadReadsBackWhatWasSaved) {
    EvrakModeli s = belgeModeli(SatisIrsaliyesi, QStringLiteral("160"),
                                {{"0001", "24", "Koli", "5,90", "141,60", "18", "", "70"},
                                 {"0002", "1", "Adet", "23,60", "23,60"}});
    s.secenekler.kdvDahil = true;
    s.secenekler.genelIskontoOrani = ondalik("5");
    ASSERT_EQ(kaydet(s), std::nullopt);
    EvrakModeli a = belgeModeli(AlisIrsaliyesi, QStringLiteral("A16"), ikiKalem);
    ASSERT_EQ(kaydet(a), std::nullopt);
    EvrakModeli f = belgeModeli(SatisFaturasi, QStringLiteral("161"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), f, QStringLiteral("001")), std::nullopt);
    calistir(sirket(), QStringLiteral("DELETE FROM Depo"));

    auto yukle = [&](const char* no) {
        return irsaliyeYukle(sirket(), {QString::fromUtf8(no), s.maskeler, QStringLiteral("1,1"),
                                        QStringLiteral("1,2"), true});
    };
    EXPECT_FALSE(yukle("161")) << "an invoice is no dispatch note";
    EXPECT_FALSE(yukle("999"));

    const std::optional<YuklenenFatura> y = yukle("160");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->baslik.tur, SatisIrsaliyesi);
    EXPECT_EQ(y->baslik.hesap, QStringLiteral("001"));
    EXPECT_TRUE(y->secenekler.kdvDahil);
    EXPECT_TRUE(y->secenekler.genelIskontoOrani == ondalik("5"));
    EXPECT_FALSE(y->komisyonVar);
    ASSERT_EQ(y->kalemler.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const EvrakKalemi& k = y->kalemler[i];
        const EvrakKalemi& o = s.kalem(i);
        EXPECT_EQ(k.sid, o.sid);
        EXPECT_TRUE(k.miktar == o.miktar);
        EXPECT_EQ(k.birim, o.birim);
        EXPECT_TRUE(k.birimFiyat == o.birimFiyat);
        EXPECT_TRUE(k.tutar == o.tutar);
        EXPECT_EQ(k.kayitNo, o.kayitNo);
        EXPECT_EQ(k.depo.trimmed(), QStringLiteral("01"));
    }
    EXPECT_TRUE(y->kalemler[0].alisFiyati == ondalik("70"));
    EXPECT_EQ(y->kalemler[0].maliyetKayitNo, s.kalem(0).maliyetKayitNo);
    EXPECT_EQ(y->kalemler[1].maliyetKayitNo, QStringLiteral("0"));

    const std::optional<YuklenenFatura> b = yukle("A16");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->baslik.tur, AlisIrsaliyesi);
    EXPECT_EQ(b->kalemler[0].lotNo, a.kalem(0).lotNo);
    EXPECT_EQ(b->kalemler[0].maliyetKayitNo, QStringLiteral("0"));
}

// Whatever dispatch notes are saved, changed or deleted, the account's statement balance is
// the invoices' alone, while the stock follows the live notes.
TEST_P(IrsaliyeKaydiTest, DispatchNotesNeverChangeAMoneyBalance) {
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("900"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    const CariHesap hesap{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("001"),
                          QStringLiteral("Çağrı Ltd.")};
    auto bakiyeler = [&] {
        const Ekstre e = ekstreHazirla(sirket(), hesap, QDate(2024, 1, 1), QDate(2024, 12, 31));
        return std::array{e.bakiye.genel[Doviz::Ytl], e.bakiye.genel[Doviz::Usd]};
    };
    auto stok = [&] {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(s.Giren1 - s.Cikan1), 0) FROM Stok_H "
                                       "s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = "
                                       "0 AND s.Stok_Kodu = '0001'"))
            .toDouble();
    };
    const auto once = bakiyeler();
    ASSERT_NE(once[0], 0.0);
    const double stokOnce = stok();

    EvrakModeli s = belgeModeli(SatisIrsaliyesi, QStringLiteral("150"), ikiKalem);
    EvrakModeli u = belgeModeli(AlisIrsaliyesi, QStringLiteral("A15"), ikiKalem);
    u.baslik.paraBirimi = ParaUsd;
    const std::function<void()> adimlar[] = {
        [&] { ASSERT_EQ(kaydet(s), std::nullopt); },
        [&] { ASSERT_EQ(kaydet(u), std::nullopt); },
        [&] {
            s.kalemSil(1);
            ASSERT_EQ(kaydet(s), std::nullopt);
        },
        [&] {
            irsaliyeSil(sirket(), QStringLiteral("A15"), EvrakKodu::Alis_Irsaliyesi, "001",
                        belgeSurumu(sirket(), QStringLiteral("A15"), {EvrakKodu::Alis_Irsaliyesi}));
        },
    };
    const double stokSonra[] = {stokOnce - 2, stokOnce, stokOnce, stokOnce - 2};
    for (std::size_t i = 0; i < std::size(adimlar); ++i) {
        SCOPED_TRACE(i);
        adimlar[i]();
        EXPECT_EQ(bakiyeler(), once);
        EXPECT_DOUBLE_EQ(stok(), stokSonra[i]);
    }
}

// The window: "Kaydet" checks, posts and shows the record numbers; a second press rewrites in
// place; a reload by number shows the same note; "Sil" voids it and leaves a new one.
class IrsaliyePenceresiKaydiTest : public IrsaliyeKaydiTest {};

TEST_P(IrsaliyePenceresiKaydiTest, SaveReloadResaveAndDelete) {
    const struct {
        QString tur;
        QString no;  // typed; empty takes the proposed number
        QString para;
    } durumlar[] = {{SatisIrsaliyesi, {}, ParaYtl},
                    {AlisIrsaliyesi, QStringLiteral("T-77"), ParaUsd}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur.toStdString());
        ASSERT_TRUE(irsaliyeAc());
        basligiYaz(d.tur);
        if (!d.no.isEmpty()) {
            b->TxtFtr->setText(d.no);
        }
        b->CmbPrBrm->setEditText(d.para);
        b->TxtDvzKur->setText(QStringLiteral("2"));
        const QString no = b->TxtFtr->text();
        ASSERT_FALSE(no.isEmpty());
        satirGir(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("50"));
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
        ASSERT_EQ(b->model().kalemSayisi(), 2);
        EXPECT_FALSE(b->BtnYzdr->isEnabled());
        tikla(b->KAYDET);
        EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
        EXPECT_EQ(b->TxtFtrNo->text(), no);
        EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("0"));
        EXPECT_TRUE(b->BtnYzdr->isEnabled());
        EXPECT_TRUE(b->LblKyt->text().isEmpty());
        EXPECT_FALSE(hucreMetni(0, KalemKayitNo).isEmpty());
        EXPECT_EQ(hucreMetni(1, KalemLotNo), QStringLiteral("0"));
        const QStringList kayitli = kayitlar(no);
        EXPECT_EQ(kayitli.size(), d.tur == SatisIrsaliyesi ? 3 : 2);
        const QStringList ekran = izgara();
        const QString toplam = b->TxtGnTplm->text();

        tikla(b->YENI);
        ASSERT_EQ(b->model().kalemSayisi(), 0);
        b->TxtFtr->setText(no);
        yaz(b->TxtFtrNo, no);
        enter(b->TxtFtrNo);
        EXPECT_EQ(b->Cmbİslm->currentText(), d.tur);
        EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
        EXPECT_EQ(b->CmbPrBrm->currentText(), d.para);
        EXPECT_EQ(izgara(), ekran);
        EXPECT_EQ(b->TxtGnTplm->text(), toplam);
        EXPECT_TRUE(b->KydYzdr->text().isEmpty());

        tikla(b->KAYDET);
        EXPECT_EQ(kayitlar(no), kayitli) << "a save after the load rewrites in place";

        soruCevabi = false;
        tikla(b->Sil_);
        EXPECT_EQ(sorular.value(sorular.size() - 1), IrsaliyeMesaji::SilmeSorusu);
        EXPECT_EQ(kayitlar(no), kayitli);
        soruCevabi = true;
        tikla(b->Sil_);
        EXPECT_TRUE(kayitlar(no).isEmpty());
        EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
        EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
        EXPECT_EQ(b->model().kalemSayisi(), 0);

        // The deleted number is found no more.
        b->TxtFtr->setText(no);
        yaz(b->TxtFtrNo, no);
        enter(b->TxtFtrNo);
        EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitBulunamadi);
        b->KydYzdr->setText(QStringLiteral("0"));
        b->close();
        olaylar();
    }
}

// A number typed into the number box and loaded with Enter that no document of the window's
// kind has: "Kayıt Bulunamadı", and the window holds a new document under that number. Typed
// on, it saves as new; under a number another document holds it is refused in the window's own
// words, never as another user's change.
TEST_P(IrsaliyePenceresiKaydiTest, AFailedLoadLeavesANewDocumentUnderTheTypedNumber) {
    const struct {
        const char* pencere;
        QString tur;
        QString no;
        std::optional<QString> ret;
    } durumlar[] = {
        {"FATURA", SatisFaturasi, QStringLiteral("F-41"), std::nullopt},
        {"IRSALIYE", SatisIrsaliyesi, QStringLiteral("I-41"), std::nullopt},
        // The invoice 777 below is no dispatch note, and a dispatch note 778 no invoice.
        {"IRSALIYE", SatisIrsaliyesi, QStringLiteral("777"), IrsaliyeMesaji::NumaraKullanimda},
        {"FATURA", SatisFaturasi, QStringLiteral("778"), FaturaMesaji::NumaraKullanimda},
    };
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("777"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    EvrakModeli irsaliye = belgeModeli(SatisIrsaliyesi, QStringLiteral("778"), ikiKalem);
    ASSERT_EQ(irsaliyeKaydet(sirket(), irsaliye, QStringLiteral("001")), std::nullopt);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no.toStdString());
        ASSERT_TRUE(belgeAc(QString::fromLatin1(d.pencere)));
        const QStringList once = kayitlar(d.no);
        b->TxtFtr->setText(d.no);
        yaz(b->TxtFtrNo, d.no);
        enter(b->TxtFtrNo);
        EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitBulunamadi);
        EXPECT_EQ(b->TxtFtr->text(), d.no);
        EXPECT_TRUE(b->TxtFtrNo->text().isEmpty()) << "a new document";

        basligiYaz(d.tur);
        EXPECT_EQ(b->TxtFtr->text(), d.no);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
        mesajlar.mesajlar.clear();
        tikla(b->KAYDET);
        if (d.ret) {
            EXPECT_EQ(mesajlar.mesajlar, QStringList{*d.ret});
            EXPECT_EQ(kayitlar(d.no), once) << "nothing written";
            EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
        } else {
            EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
            EXPECT_EQ(b->TxtFtrNo->text(), d.no);
            EXPECT_FALSE(kayitlar(d.no).isEmpty());
        }
        b->KydYzdr->setText(QStringLiteral("0"));
        b->close();
        olaylar();
    }
}

// A number typed into the key box without Enter loads nothing: "Sil" voids nothing the window
// never loaded, and "Kaydet" takes the window for a new document, whose number is taken.
TEST_P(IrsaliyePenceresiKaydiTest, ANumberTypedWithoutEnterIsNoLoadedDocument) {
    EvrakModeli baska = belgeModeli(SatisIrsaliyesi, QStringLiteral("I-50"), ikiKalem);
    ASSERT_EQ(irsaliyeKaydet(sirket(), baska, QStringLiteral("001")), std::nullopt);
    const QStringList baskasininki = kayitlar(QStringLiteral("I-50"));
    ASSERT_TRUE(irsaliyeAc());
    basligiYaz(SatisIrsaliyesi);
    b->TxtFtr->setText(QStringLiteral("I-52"));
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    tikla(b->KAYDET);
    ASSERT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    const QStringList kendisi = kayitlar(QStringLiteral("I-52"));

    yaz(b->TxtFtrNo, QStringLiteral("I-50"));
    soruCevabi = true;
    mesajlar.mesajlar.clear();
    tikla(b->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Acilmamis});
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{IrsaliyeMesaji::NumaraKullanimda});
    EXPECT_EQ(kayitlar(QStringLiteral("I-50")), baskasininki);
    EXPECT_EQ(kayitlar(QStringLiteral("I-52")), kendisi);
}

// The header is checked in order before anything is posted; a refused number leaves the note
// unsaved, printing off, and closing still asks.
TEST_P(IrsaliyePenceresiKaydiTest, ChecksAndRefusalsLeaveTheNoteUnsaved) {
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("777"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    const int kayit = canliKayit();
    ASSERT_TRUE(irsaliyeAc());
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::TurSeciniz});
    basligiYaz(AlisIrsaliyesi);
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{IrsaliyeMesaji::NumaraYok});
    b->TxtFtr->setText(QStringLiteral("777"));
    b->TxtGrp->clear();
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::HesapSeciniz});
    basligiYaz(AlisIrsaliyesi);
    b->TxtFtr->setText(QStringLiteral("777"));
    satirGir(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("20"));
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{IrsaliyeMesaji::NumaraKullanimda});
    EXPECT_EQ(canliKayit(), kayit);
    EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_FALSE(b->BtnYzdr->isEnabled());
    soruCevabi = false;
    b->xxx->click();
    olaylar();
    ASSERT_TRUE(b);
    EXPECT_EQ(sorular.value(sorular.size() - 1),
              QStringLiteral("İrsaliye Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"));
}

// A saved sales line entered again keeps its cost: its own goods are not taken out twice.
TEST_P(IrsaliyePenceresiKaydiTest, ASavedLineEnteredAgainKeepsItsCost) {
    calistir(sirket(), QStringLiteral("UPDATE Maliyet_Tur SET IGIC = 1, SGIC = 0"));
    stokGirisi(QStringLiteral("0001"), 10, 1000, 31);
    stokGirisi(QStringLiteral("0001"), 10, 1300, 32);
    ASSERT_TRUE(irsaliyeAc());
    basligiYaz(SatisIrsaliyesi);
    satirGir(QStringLiteral("A1"), QStringLiteral("12"), QStringLiteral("150"));
    EXPECT_EQ(hucreMetni(0, KalemAlisFiyati), QStringLiteral("1.260,00"));
    tikla(b->KAYDET);
    const QString no = b->TxtFtrNo->text();
    ASSERT_FALSE(no.isEmpty());

    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {},
                      b->GRID1->visualItemRect(b->GRID1->item(0, 2)).center());
    ASSERT_EQ(b->TxtRow->text(), QStringLiteral("1"));
    tikla(b->StyleButon3);
    EXPECT_EQ(hucreMetni(0, KalemAlisFiyati), QStringLiteral("1.260,00"));
    tikla(b->KAYDET);
    EXPECT_EQ(kayitlar(no).value(0), QStringLiteral("16:621/01/001>153/01/0001 1260"));
}

// A sales note on instalments opens the instalment window with the note's values; without
// the right the user is told and the note is saved all the same.
TEST_P(IrsaliyePenceresiKaydiTest, InstalmentHandOff) {
    ASSERT_TRUE(irsaliyeAc());
    basligiYaz(SatisIrsaliyesi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    b->OpTkst->setChecked(true);
    tikla(b->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::TaksitYetkisiYok));
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(acikPencere(QStringLiteral("TAKSIT")), nullptr);
    EXPECT_EQ(kayitlar(QStringLiteral("120")).size(), 1);

    hak(QStringLiteral("TAKSIT"), 1, 1);
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
    EXPECT_NE(acikPencere(QStringLiteral("TAKSIT")), nullptr);
}

ONM_MOTORLAR(IrsaliyeKaydiTest);
ONM_MOTORLAR(IrsaliyePenceresiKaydiTest);

}  // namespace
}  // namespace onm::test
