#include <QSqlRecord>
#include <thread>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "documents/BelgeKaydi.h"
#include "documents/DuzKayit.h"
#include "documents/ElleKomisyon.h"
#include "documents/KayitOrtami.h"
#include "documents/PlanOrtami.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {
namespace {

// A stock line on 153 (2 for 100, cost 60) and a service line (1 for 20), 18 % VAT each.
const std::vector<Kalem> ikiKalem{{"0001", "2", "Adet", "50", "100", "18", "", "60"},
                                  {"0002", "1", "Adet", "20", "20"}};

// Ticked lines in, rows out: dispatch notes and orders saved through their own engines, then
// converted as the statement hands them over.
class DonusumTest : public KayitTesti {
  protected:
    // `genelIskonto`: the percent taken on the total, none for line discounts.
    void belge(const QString& tur, const QString& no, const std::vector<Kalem>& kalemler,
               const char* genelIskonto = nullptr) {
        EvrakModeli m = belgeModeli(tur, no, kalemler);
        if (genelIskonto != nullptr) {
            m.secenekler.genelIskonto = true;
            m.secenekler.genelIskontoOrani = ondalik(genelIskonto);
        }
        const bool siparis = tur == SatisSiparisi || tur == AlisSiparisi;
        ASSERT_EQ(siparis ? siparisKaydet(sirket(), m, QStringLiteral("001"))
                          : irsaliyeKaydet(sirket(), m, QStringLiteral("001")),
                  std::nullopt);
    }
    // The open lines of a document as the statement lists them, all ticked.
    std::vector<DonusumKalemi> satirlar(const QString& no, int evrakKodu, int islemKodu) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT Kayit_No, Tarih FROM Kayit WHERE Evrak_No = ? AND "
                               "Evrak_Kodu = ? AND islem_Kod = ? AND Sil = 0 ORDER BY Kayit_No"),
                {no, evrakKodu, islemKodu});
        s.calistir();
        std::vector<DonusumKalemi> v;
        while (s.sonraki()) {
            v.push_back({s.deger(0).toLongLong(), no, evrakKodu, s.deger(1).toDate(), true});
        }
        return v;
    }
    DonusumIstegi istek(const QString& hedef, const QString& kaynak, const QString& no,
                        std::vector<DonusumKalemi> kalemler) const {
        DonusumIstegi i;
        i.hedefTur = hedef;
        i.kaynakTur = kaynak;
        i.evrakNo = no;
        i.tarih = QDate(2024, 3, 10);
        i.vade = QDate(2024, 4, 10);
        i.grup = QStringLiteral("01");
        i.hesap = QStringLiteral("001");
        i.paraBirimi = ParaYtl;
        i.kalemler = std::move(kalemler);
        return i;
    }
    std::optional<QString> donustur(const DonusumIstegi& i) {
        DonusumSonucu s;
        const auto ret = onm::donustur(sirket(), i, QStringLiteral("001"), s);
        sonuc = s;
        return ret;
    }
    // The live rows of a number: kind, document type and YTL amount, the foreign amounts when
    // not YTL, and the note a line came from.
    QStringList ozet(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.islem_Kod, k.Evrak_Kodu, c.Tutar_Ytl, c.islem_Dvz, "
                               "c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru, c.Irs_No FROM Kayit k "
                               "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? "
                               "AND k.Sil = 0 ORDER BY k.Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QString t =
                QStringLiteral("%1:%2:%3")
                    .arg(s.deger(0).toString(), s.deger(1).toString(), sayiMetni(s.deger(2)));
            if (s.deger(3).toString() != ParaYtl) {
                t += QStringLiteral(" %1/%2@%3")
                         .arg(sayiMetni(s.deger(4)), sayiMetni(s.deger(5)), sayiMetni(s.deger(6)));
            }
            if (!s.deger(7).toString().isEmpty()) {
                t += QStringLiteral(" irs") + s.deger(7).toString();
            }
            l << t;
        }
        return l;
    }
    int kayitSayisi() const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Cari_H")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Cari_Sip WHERE Ftr = 1")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura"));
    }
    double tutar(const QString& sql, std::initializer_list<QVariant> d = {}) const {
        return tekDeger(sirket(), sql, d).toDouble();
    }
    // Every live posting of the number balances: one amount row per record, debit and credit
    // on the one row.
    void dengeli(const QString& no) const {
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k WHERE k.Evrak_No = ? AND "
                                      "k.Sil = 0 AND NOT EXISTS (SELECT 1 FROM Cari_H c WHERE "
                                      "c.Kayit_No = k.Kayit_No)"),
                       {no}),
                  0);
    }
    DonusumSonucu sonuc;
};

TEST_P(DonusumTest, SixConversionsRecodeTheLinesInPlace) {
    using namespace EvrakKodu;
    using namespace IslemKodu;
    const struct {
        const QString& kaynakTur;
        const char* kaynakNo;
        int kaynakEvrak;
        int kaynakIslem;
        const char* hedef;
        const char* kaynak;
        const char* no;
        QStringList beklenen;
        int stokSatiri;  // stock rows of the new document's lines
    } durumlar[] = {
        {SatisIrsaliyesi, "I10", Satis_Irsaliyesi, Satis_Irsaliye_Kalemi, "Satış Faturası",
         "Satış İrsaliyesi", "101",
         QStringList{"4:1:60 irsI10", "2:1:100 irsI10", "2:1:20 irsI10", "3:1:21.6"}, 2},
        {AlisIrsaliyesi, "AI20", Alis_Irsaliyesi, Alis_Irsaliye_Kalemi, "Alış Faturası",
         "Alış İrsaliyesi", "AF1", QStringList{"6:2:100 irsAI20", "6:2:20 irsAI20", "7:2:21.6"}, 2},
        {SatisSiparisi, "S500", Satis_Siparisi, Satis_Kalemi, "Satış Faturası", "Satış Siparişi",
         "102", QStringList{"4:1:60", "2:1:100", "2:1:20", "3:1:21.6"}, 2},
        {AlisSiparisi, "A77", Alis_Siparisi, Alis_Kalemi, "Alış Faturası", "Alış Siparişi", "AF2",
         QStringList{"6:2:100", "6:2:20", "7:2:21.6"}, 2},
        {SatisSiparisi, "S501", Satis_Siparisi, Satis_Kalemi, "Satış İrsaliyesi", "Satış Siparişi",
         "300", QStringList{"16:5:60", "14:5:100", "14:5:20"}, 2},
        {AlisSiparisi, "A78", Alis_Siparisi, Alis_Kalemi, "Alış İrsaliyesi", "Alış Siparişi", "AI3",
         QStringList{"17:6:100", "17:6:20"}, 2},
    };
    calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'I'"));
    calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('I', 100)"));
    calistir(sirket(), QStringLiteral("UPDATE SIRKET SET Ftr_Bas = 50"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        const QString kaynakNo = QString::fromUtf8(d.kaynakNo);
        const QString no = QString::fromUtf8(d.no);
        belge(d.kaynakTur, kaynakNo, ikiKalem);
        const auto satir = satirlar(kaynakNo, d.kaynakEvrak, d.kaynakIslem);
        ASSERT_EQ(satir.size(), 2u);
        ASSERT_EQ(
            donustur(istek(QString::fromUtf8(d.hedef), QString::fromUtf8(d.kaynak), no, satir)),
            std::nullopt);
        EXPECT_EQ(ozet(no), d.beklenen) << ozet(no).join(" | ").toStdString();
        EXPECT_EQ(sonuc.evrakNo, no);
        // The source is gone: no live row of its number and type is left.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND "
                                      "Evrak_Kodu = ? AND Sil = 0 AND islem_Kod = ?"),
                       {kaynakNo, d.kaynakEvrak, d.kaynakIslem}),
                  0);
        // The lines keep their record numbers, and each line's goods move once.
        for (const DonusumKalemi& k : satir) {
            EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Kayit_No = ? AND "
                                          "Evrak_No = ? AND Sil = 0"),
                           {k.kayitNo, no}),
                      1);
            EXPECT_EQ(
                sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H WHERE Kayit_No = ?"), {k.kayitNo}),
                1);
        }
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"), {no}), 1);
        dengeli(no);
    }
    // Orders are flagged as taken over and keep their rows.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cari_Sip WHERE Ftr = 0")), 0);
    // Purchase lines of stock cards from orders took new lots after the note's lot 1; the
    // service lines take none.
    EXPECT_EQ(ilkSutun(sirket(),
                       QStringLiteral("SELECT s.Lot_No FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                                      "s.Kayit_No WHERE k.Evrak_No IN ('AF2', 'AI3') ORDER BY "
                                      "k.Kayit_No")),
              (QStringList{"2", "0", "3", "0"}));
    // The sales invoices raised the invoice counters, the note from orders the "I" series.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")), 103);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")), 103);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'I'")), 301);
    // Invoicing a dispatch note leaves stock as it was, and the account's balance is the sum of
    // its live invoices: 141,60 + 141,60 sold, 141,60 + 141,60 bought.
    EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT Borc FROM Cari_Bakiye WHERE Grupkod = '01' "
                                          "AND MID1 = '001' AND Doviz = 'YTL'")),
                     283.2);
    EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT Alacak FROM Cari_Bakiye WHERE Grupkod = '01' "
                                          "AND MID1 = '001' AND Doviz = 'YTL'")),
                     283.2);
}

// Some lines of a note ticked: the rest stays a dispatch line under its number with the plan, which
// moves only with the last open line; the reference text names the note once.
TEST_P(DonusumTest, PartialTicksLeaveTheRestOpen) {
    using namespace EvrakKodu;
    belge(SatisIrsaliyesi, QStringLiteral("I10"), ikiKalem);
    taksit(QStringLiteral("I10"), Satis_Irsaliyesi);
    const QString stok = QStringLiteral(
        "SELECT SUM(s.Cikan1) FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE "
        "k.Sil = 0 AND s.Stok_Kodu = '0001'");
    const double stokOnce = tutar(stok);
    auto satir =
        satirlar(QStringLiteral("I10"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi);
    satir[1].secili = false;
    ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"),
                             QStringLiteral(" 101 "), satir)),
              std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("101")),
              (QStringList{"4:1:60 irsI10", "2:1:100 irsI10", "3:1:18"}));
    EXPECT_EQ(ozet(QStringLiteral("I10")), (QStringList{"14:5:20"}));
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT Aciklama FROM Cari_H WHERE Kayit_No = ?"),
                       {satir[0].kayitNo})
                  .toString(),
              QStringLiteral("01.03.2024/I10- İrs."));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = 'I10'")), 1);
    EXPECT_DOUBLE_EQ(tutar(stok), stokOnce);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = 'I10'")), 1);

    satir = satirlar(QStringLiteral("I10"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi);
    ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"),
                             QStringLiteral("102"), satir)),
              std::nullopt);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = '102' AND "
                                  "Evrak_Kodu = ?"),
                   {Satis_Faturasi}),
              1);
    EXPECT_EQ(ozet(QStringLiteral("I10")), QStringList{});
}

// One line of 150,00 and its 18 % VAT: 177,00. In three instalments 59,00 each; in two 88,00
// and the rest, 89,00.
const std::vector<Kalem> hizmet{{"0002", "1", "Adet", "150", "150"}};
const QStringList ucluPlan{"5900", "5900", "5900"};
const QStringList ikiliPlan{"8800", "8900"};

// A conversion into the number where another document's plan stands (moved there in the plan
// window) is refused with the plan window's words before anything is written: the sources, both
// plans and the number stay as they were. Into a free number the source's plan goes along.
TEST_P(DonusumTest, APlanIsNeverCarriedOntoAnotherPlansNumber) {
    using namespace EvrakKodu;
    const struct {
        const QString& kaynakTur;
        const char* kaynakNo;
        int kaynakEvrak;
        int kaynakIslem;
        const char* hedef;
        const char* kaynak;
        const QString& hedefTur;  // the type of the document whose plan stands there
        int hedefEvrak;
        const char* onEk;  // the numbers of the case
    } durumlar[] = {
        {SatisIrsaliyesi, "I10", Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi,
         "Satış Faturası", "Satış İrsaliyesi", SatisFaturasi, Satis_Faturasi, "50"},
        {SatisSiparisi, "S500", Satis_Siparisi, IslemKodu::Satis_Kalemi, "Satış Faturası",
         "Satış Siparişi", SatisFaturasi, Satis_Faturasi, "60"},
        {SatisSiparisi, "S501", Satis_Siparisi, IslemKodu::Satis_Kalemi, "Satış İrsaliyesi",
         "Satış Siparişi", SatisIrsaliyesi, Satis_Irsaliyesi, "I70"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kaynakNo);
        const auto no = [&](int n) { return QLatin1String(d.onEk) + QStringLiteral("0%1").arg(n); };
        const QString kaynakNo = QString::fromUtf8(d.kaynakNo);
        const auto plan = [&](const QString& n, int tur) {
            return ilkSutun(sirket(),
                            QStringLiteral("SELECT CAST(Tutar * 100 AS INTEGER) FROM Taksit_H "
                                           "WHERE Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0 "
                                           "ORDER BY Taksit_Sayisi"),
                            {n, tur});
        };
        // The other document's plan of three, made under its number and moved to no(3).
        EvrakModeli baska = belgeModeli(d.hedefTur, no(1), hizmet);
        baska.secenekler.taksitli = true;
        ASSERT_EQ(d.hedefEvrak == Satis_Faturasi
                      ? faturaKaydet(sirket(), baska, QStringLiteral("001"))
                      : irsaliyeKaydet(sirket(), baska, QStringLiteral("001")),
                  std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), baska, d.hedefEvrak, 3), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), baska, d.hedefEvrak, 3, no(3)), std::nullopt);
        // The source with a plan of two.
        belge(d.kaynakTur, kaynakNo, hizmet);
        ASSERT_EQ(
            planiKaydet(sirket(), belgeModeli(d.kaynakTur, kaynakNo, hizmet), d.kaynakEvrak, 2),
            std::nullopt);
        ASSERT_EQ(plan(no(3), d.hedefEvrak), ucluPlan);
        ASSERT_EQ(plan(kaynakNo, d.kaynakEvrak), ikiliPlan);

        const int once = kayitSayisi();
        const QStringList kaynak = ozet(kaynakNo);
        const auto sayaclar = [&] {
            return ilkSutun(sirket(), QStringLiteral("SELECT On_Taki || '/' || CAST(Evr_No AS "
                                                     "VARCHAR(20)) FROM Evr ORDER BY On_Taki"));
        };
        const QStringList evr = sayaclar();
        const auto satir = satirlar(kaynakNo, d.kaynakEvrak, d.kaynakIslem);
        ASSERT_EQ(satir.size(), 1u);
        EXPECT_EQ(
            donustur(istek(QString::fromUtf8(d.hedef), QString::fromUtf8(d.kaynak), no(3), satir)),
            TaksitMesaji::DahaOnceIslenmis);
        EXPECT_EQ(kayitSayisi(), once);
        EXPECT_EQ(ozet(kaynakNo), kaynak);
        EXPECT_EQ(ozet(no(3)), QStringList{});
        EXPECT_EQ(plan(no(3), d.hedefEvrak), ucluPlan);
        EXPECT_EQ(plan(kaynakNo, d.kaynakEvrak), ikiliPlan);
        EXPECT_EQ(sayaclar(), evr);

        ASSERT_EQ(
            donustur(istek(QString::fromUtf8(d.hedef), QString::fromUtf8(d.kaynak), no(4), satir)),
            std::nullopt);
        EXPECT_EQ(plan(no(4), d.hedefEvrak), ikiliPlan);
        EXPECT_EQ(plan(kaynakNo, d.kaynakEvrak), QStringList{});
        EXPECT_EQ(plan(no(3), d.hedefEvrak), ucluPlan);
    }
}

// A plan saved in the plan window under 5003 and a dispatch note with a plan converted into
// invoice 5003 by another user meet on the server: the plan window first, the conversion first,
// and the conversion held once its lines have moved the party's balance, which the plan's down
// payment moves too. Whichever reaches the plans first goes through; the other is refused with
// the plan window's words and writes nothing, so 5003 never holds two plans. Never "deadlock
// detected".
TEST_P(DonusumTest, APlanWindowAndAConversionIntoOneNumberQueue) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    using namespace EvrakKodu;
    // 177,00: the plan window's 27,00 down and 150,00 / 3 = 50,00 each; the note's 88,00 and
    // 89,00.
    const QStringList pesinatli{"2700", "5000", "5000", "5000"};
    const auto plan = [&](const QString& no, int tur) {
        return ilkSutun(sirket(),
                        QStringLiteral("SELECT CAST(Tutar * 100 AS INTEGER) FROM Taksit_H WHERE "
                                       "Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0 ORDER BY "
                                       "Taksit_Sayisi"),
                        {no, tur});
    };
    int n = 5000;
    for (const PlanSirasi sira :
         {PlanSirasi::PlanPenceresiOnce, PlanSirasi::TasimaOnce, PlanSirasi::TasimaBakiyede}) {
        SCOPED_TRACE(static_cast<int>(sira));
        const QString baskaNo = QString::number(n + 1);
        const QString kaynakNo = QStringLiteral("I%1").arg(n + 2);
        const QString hedef = QString::number(n + 3);
        n += 10;
        EvrakModeli baska = belgeModeli(SatisFaturasi, baskaNo, hizmet);
        baska.secenekler.taksitli = true;
        ASSERT_EQ(faturaKaydet(sirket(), baska, QStringLiteral("001")), std::nullopt);
        belge(SatisIrsaliyesi, kaynakNo, hizmet);
        ASSERT_EQ(planiKaydet(sirket(), belgeModeli(SatisIrsaliyesi, kaynakNo, hizmet),
                              Satis_Irsaliyesi, 2),
                  std::nullopt);
        ASSERT_EQ(plan(kaynakNo, Satis_Irsaliyesi), ikiliPlan);
        const QStringList kaynak = ozet(kaynakNo);

        const TaksitPlaniFisi f = planiHazirla(sirket(), baska, Satis_Faturasi, 3, hedef, 27);
        const DonusumIstegi i =
            istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"), hedef,
                  satirlar(kaynakNo, Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
        const AyniAndaIs planPenceresi = [&f](const QSqlDatabase& db) {
            TaksitPlaniFisi k = f;
            return planKaydet(db, k);
        };
        DonusumSonucu s;
        const AyniAndaIs donusturen = [&i, &s](const QSqlDatabase& db) {
            return onm::donustur(db, i, QStringLiteral("002"), s);
        };
        const auto sonuc = planYarisi(sira, kaynakNo, planPenceresi, donusturen);
        const bool planOnce = sira == PlanSirasi::PlanPenceresiOnce;
        EXPECT_EQ(sonuc[planOnce ? 1 : 0].ret,
                  std::optional<QString>(TaksitMesaji::DahaOnceIslenmis));
        EXPECT_EQ(sonuc[planOnce ? 0 : 1].ret, std::nullopt);
        EXPECT_EQ(plan(hedef, Satis_Faturasi), planOnce ? pesinatli : ikiliPlan);
        EXPECT_EQ(plan(kaynakNo, Satis_Irsaliyesi), planOnce ? ikiliPlan : QStringList{});
        EXPECT_EQ(plan(baskaNo, Satis_Faturasi), QStringList{});
        if (planOnce) {
            EXPECT_EQ(ozet(kaynakNo), kaynak);
            EXPECT_EQ(ozet(hedef), QStringList{});
        } else {
            EXPECT_EQ(ozet(hedef).size(), 2) << "the line and its VAT record";
            EXPECT_EQ(ozet(kaynakNo), QStringList{});
        }
    }
}

// The plans of two notes converted into one invoice go there together: neither is taken for a
// plan that stood under the number before.
TEST_P(DonusumTest, ThePlansOfTheSourcesGoTogether) {
    using namespace EvrakKodu;
    std::vector<DonusumKalemi> satir;
    for (const char* kaynak : {"I10", "I11"}) {
        const QString no = QString::fromUtf8(kaynak);
        belge(SatisIrsaliyesi, no, hizmet);
        ASSERT_EQ(planiKaydet(sirket(), belgeModeli(SatisIrsaliyesi, no, hizmet), Satis_Irsaliyesi,
                              no == QStringLiteral("I10") ? 2 : 3),
                  std::nullopt);
        for (const DonusumKalemi& k :
             satirlar(no, Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi)) {
            satir.push_back(k);
        }
    }
    ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"),
                             QStringLiteral("5010"), satir)),
              std::nullopt);
    EXPECT_EQ(ilkSutun(sirket(),
                       QStringLiteral("SELECT CAST(Tutar * 100 AS INTEGER) FROM Taksit_H WHERE "
                                      "Evrak_No = '5010' AND Evrak_Kodu = ? AND Sil = 0 ORDER BY "
                                      "ID"),
                       {Satis_Faturasi}),
              ikiliPlan + ucluPlan);
    EXPECT_EQ(canliTaksit(QStringLiteral("I10")) + canliTaksit(QStringLiteral("I11")), 0);
}

// A conversion into the number of a deleted invoice writes its own options row in place of the
// one the deleted invoice left: the invoice reads back none of the deleted one's discount.
TEST_P(DonusumTest, ConversionReplacesADeletedInvoicesOptions) {
    EvrakModeli silinen =
        belgeModeli(SatisFaturasi, QStringLiteral("200"), {{"0002", "1", "Adet", "100", "100"}});
    silinen.secenekler.genelIskonto = true;
    silinen.secenekler.genelIskontoOrani = Ondalik(10);
    silinen.secenekler.kdvDahil = true;
    ASSERT_EQ(faturaKaydet(sirket(), silinen, QStringLiteral("001")), std::nullopt);
    ASSERT_GT(
        faturaSil(sirket(), QStringLiteral("200"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                  belgeSurumu(sirket(), QStringLiteral("200"), {EvrakKodu::Satis_Faturasi})),
        0);
    belge(SatisIrsaliyesi, QStringLiteral("I20"), {{"0002", "1", "Adet", "100", "100"}});
    ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"),
                             QStringLiteral("200"),
                             satirlar(QStringLiteral("I20"), EvrakKodu::Satis_Irsaliyesi,
                                      IslemKodu::Satis_Irsaliye_Kalemi))),
              std::nullopt);
    EvrakSecenekleri s;
    ASSERT_TRUE(secenekSatiriOku(sirket(), QStringLiteral("200"), EvrakKodu::Satis_Faturasi, s));
    EXPECT_FALSE(s.genelIskonto);
    EXPECT_FALSE(s.kdvDahil);
    EXPECT_EQ(s.genelIskontoOrani, Ondalik());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '200'")), 1);
    EXPECT_EQ(ozet(QStringLiteral("200")), (QStringList{"2:1:100 irsI20", "3:1:18"}));
}

// The window's currency and rate apply to every row; the YTL amount is the stored one.
TEST_P(DonusumTest, ForeignCurrencyAtTheWindowsRate) {
    using namespace EvrakKodu;
    const struct {
        const char* para;
        const char* no;
        QStringList beklenen;
    } durumlar[] = {
        {"USD", "101", {"6:2:100 50/0@2 irsAI1", "6:2:20 10/0@2 irsAI1", "7:2:21.6 10.8/0@2"}},
        {"EURO", "102", {"6:2:100 0/25@4 irsAI2", "6:2:20 0/5@4 irsAI2", "7:2:21.6 0/5.4@4"}},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.para);
        const QString kaynak = QStringLiteral("AI%1").arg(++n);
        belge(AlisIrsaliyesi, kaynak, ikiKalem);
        DonusumIstegi i = istek(QStringLiteral("Alış Faturası"), QStringLiteral("Alış İrsaliyesi"),
                                QString::fromUtf8(d.no),
                                satirlar(kaynak, Alis_Irsaliyesi, IslemKodu::Alis_Irsaliye_Kalemi));
        i.paraBirimi = QString::fromUtf8(d.para);
        i.usdKuru = ondalik("2");
        i.euroKuru = ondalik("4");
        ASSERT_EQ(donustur(i), std::nullopt);
        EXPECT_EQ(ozet(QString::fromUtf8(d.no)), d.beklenen)
            << ozet(QString::fromUtf8(d.no)).join(" | ").toStdString();
    }
}

// Refusals write nothing: not a row, not a flag, not an options row.
TEST_P(DonusumTest, RefusalsWriteNothing) {
    using namespace EvrakKodu;
    belge(SatisSiparisi, QStringLiteral("S500"), ikiKalem);
    belge(SatisSiparisi, QStringLiteral("S501"), ikiKalem);
    const auto satir = satirlar(QStringLiteral("S500"), Satis_Siparisi, IslemKodu::Satis_Kalemi);
    const QString fatura = QStringLiteral("Satış Faturası");
    const QString siparis = QStringLiteral("Satış Siparişi");
    ASSERT_EQ(donustur(istek(fatura, siparis, QStringLiteral("101"), satir)), std::nullopt);
    const int once = kayitSayisi();

    const auto diger = satirlar(QStringLiteral("S501"), Satis_Siparisi, IslemKodu::Satis_Kalemi);
    auto silinmis = diger;
    struct Durum {
        const char* ad;
        DonusumIstegi i;
        QString mesaj;
    };
    std::vector<Durum> durumlar;
    durumlar.push_back({"blank number", istek(fatura, siparis, QStringLiteral("  "), diger),
                        DonusumMesaji::NumaraYok});
    durumlar.push_back({"number in use", istek(fatura, siparis, QStringLiteral("101"), diger),
                        DonusumMesaji::NumaraKullanimda});
    durumlar.push_back({"not a number", istek(fatura, siparis, QStringLiteral("F-1"), diger),
                        DonusumMesaji::NumaraSayiDegil});
    durumlar.push_back({"second press", istek(fatura, siparis, QStringLiteral("102"), satir),
                        DonusumMesaji::KaynakDegisti});
    durumlar.push_back(
        {"into a dispatch note too",
         istek(QStringLiteral("Satış İrsaliyesi"), siparis, QStringLiteral("9"), satir),
         DonusumMesaji::KaynakDegisti});
    DonusumIstegi kur = istek(fatura, siparis, QStringLiteral("103"), diger);
    kur.paraBirimi = ParaUsd;
    durumlar.push_back({"zero rate", kur, DonusumMesaji::KurYok});
    DonusumIstegi karisik = istek(fatura, siparis, QStringLiteral("104"), diger);
    karisik.kalemler[1].evrakKodu = Alis_Siparisi;
    durumlar.push_back({"mixed grid", karisik, DonusumMesaji::KarisikKaynak});
    DonusumIstegi baskaHesap = istek(fatura, siparis, QStringLiteral("105"), diger);
    baskaHesap.hesap = QStringLiteral("999");
    durumlar.push_back({"unknown account", baskaHesap, DonusumMesaji::HesapSeciniz});
    DonusumIstegi hicbiri = istek(fatura, siparis, QStringLiteral("106"), diger);
    for (DonusumKalemi& k : hicbiri.kalemler) {
        k.secili = false;
    }
    durumlar.push_back({"nothing ticked", hicbiri, DonusumMesaji::KalemYok});
    // A line whose number was changed in the grid does not name its own document.
    DonusumIstegi baskaNo = istek(fatura, siparis, QStringLiteral("107"), diger);
    baskaNo.kalemler[0].evrakNo = QStringLiteral("S500");
    durumlar.push_back({"another number", baskaNo, DonusumMesaji::KaynakDegisti});
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(donustur(d.i), d.mesaj);
        EXPECT_EQ(kayitSayisi(), once);
    }
    // One line of the second order voided between fill and press: the other is not taken alone.
    calistir(sirket(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"),
             {diger[1].kayitNo});
    const int silindi = kayitSayisi();
    EXPECT_EQ(donustur(istek(fatura, siparis, QStringLiteral("108"), diger)),
              DonusumMesaji::KaynakDegisti);
    EXPECT_EQ(kayitSayisi(), silindi);
}

// Two users press at once on the same lines, each on a connection of its own: the lines go into
// one invoice only, and the other conversion writes nothing.
TEST_P(DonusumTest, TwoUsersOnTheSameLines) {
    using namespace EvrakKodu;
    belge(SatisIrsaliyesi, QStringLiteral("I10"), ikiKalem);
    const auto satir =
        satirlar(QStringLiteral("I10"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi);
    const QString fatura = QStringLiteral("Satış Faturası");
    const QString irsaliye = QStringLiteral("Satış İrsaliyesi");
    const DonusumIstegi ikinciIstek = istek(fatura, irsaliye, QStringLiteral("102"), satir);
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    bool ikinciTamam = false;
    std::thread ikinci([&] {
        try {
            DonusumSonucu s;
            ikinciTamam = !onm::donustur(Baglanti::ac(adres, VeritabaniTuru::Sirket), ikinciIstek,
                                         QStringLiteral("002"), s);
        } catch (const VeriHatasi&) {
            ikinciTamam = false;
        }
        Baglanti::buIplikteKapat();
    });
    bool birinciTamam = false;
    try {
        birinciTamam = !donustur(istek(fatura, irsaliye, QStringLiteral("101"), satir));
    } catch (const VeriHatasi&) {
        birinciTamam = false;
    }
    ikinci.join();
    EXPECT_NE(birinciTamam, ikinciTamam);
    const QString kazanan = birinciTamam ? QStringLiteral("101") : QStringLiteral("102");
    const QString kaybeden = birinciTamam ? QStringLiteral("102") : QStringLiteral("101");
    EXPECT_EQ(ozet(kazanan).size(), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ?"), {kaybeden}), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"), {kaybeden}),
              0);
}

// Two users convert two notes at the same moment, each window proposing number 110: one invoice
// is stored under it, the other under the next free number. Typed by both, the number goes to
// one of them and the other is refused, its note left open.
TEST_P(DonusumTest, TwoConversionsAtOnceNeverShareANumber) {
    using namespace EvrakKodu;
    const QString fatura = QStringLiteral("Satış Faturası");
    const QString irsaliye = QStringLiteral("Satış İrsaliyesi");
    for (const char* no : {"I20", "I21", "I22", "I23"}) {
        belge(SatisIrsaliyesi, QString::fromLatin1(no), ikiKalem);
    }
    const auto notu = [&](const char* no, const char* hedefNo, bool onerilen) {
        DonusumIstegi i = istek(
            fatura, irsaliye, QString::fromLatin1(hedefNo),
            satirlar(QString::fromLatin1(no), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
        if (onerilen) {
            i.onerilenNo = i.evrakNo;
        }
        return i;
    };
    const auto donusturen = [](const DonusumIstegi& i, DonusumSonucu& s) {
        return [&i, &s](const QSqlDatabase& db) {
            return onm::donustur(db, i, QStringLiteral("002"), s);
        };
    };
    const DonusumIstegi a = notu("I20", "110", true), b = notu("I21", "110", true);
    DonusumSonucu sa, sb;
    const auto s = ayniAnda({QStringLiteral("Kayit")}, donusturen(a, sa), donusturen(b, sb));
    EXPECT_EQ(s[0].ret, std::nullopt);
    EXPECT_EQ(s[1].ret, std::nullopt);
    QStringList numaralar{sa.evrakNo, sb.evrakNo};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("110"), QStringLiteral("111")}));
    EXPECT_EQ(ozet(QStringLiteral("110")).size(), 4);
    EXPECT_EQ(ozet(QStringLiteral("111")).size(), 4);

    const DonusumIstegi c = notu("I22", "120", false), d = notu("I23", "120", false);
    const QString acikSatirlar =
        QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No IN ('I22', 'I23') AND Sil = 0");
    const int ikiNot = sayi(acikSatirlar);
    DonusumSonucu sc, sd;
    EXPECT_EQ(
        birininReddi(ayniAnda({QStringLiteral("Kayit")}, donusturen(c, sc), donusturen(d, sd))),
        DonusumMesaji::NumaraKullanimda);
    EXPECT_EQ(ozet(QStringLiteral("120")).size(), 4);
    EXPECT_EQ(sayi(acikSatirlar), ikiNot / 2) << "the refused note stays whole";
}

// The number the statement proposed is text: free, the new document is stored under it as
// proposed; taken by another user's note, under the next free number of its shape.
TEST_P(DonusumTest, AProposedNumberKeepsItsShape) {
    using namespace EvrakKodu;
    const QString siparis = QStringLiteral("Satış Siparişi");
    const QString irsaliye = QStringLiteral("Satış İrsaliyesi");
    const QString fatura = QStringLiteral("Satış Faturası");
    const struct {
        const char* ad;
        const QString& kaynakTur;
        const char* kaynakNo;
        const QString& hedef;
        const QString& kaynak;
        QString onerilen;
        QStringList alinmis;  // the numbers other users' notes hold
        QString kaydedilen;
    } durumlar[] = {
        {"orders into a note, free",
         SatisSiparisi,
         "S70",
         irsaliye,
         siparis,
         "000106",
         {},
         "000106"},
        {"orders into a note, taken",
         SatisSiparisi,
         "S71",
         irsaliye,
         siparis,
         "000206",
         {"000206"},
         "000207"},
        {"orders into a note, letter free",
         SatisSiparisi,
         "S72",
         irsaliye,
         siparis,
         "A1250",
         {},
         "A1250"},
        {"orders into a note, letter taken",
         SatisSiparisi,
         "S73",
         irsaliye,
         siparis,
         "B1250",
         {"B1250", "B1251"},
         "B1252"},
        {"a note into an invoice, taken",
         SatisIrsaliyesi,
         "I74",
         fatura,
         irsaliye,
         "000406",
         {"000406"},
         "000407"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const QString& no : d.alinmis) {
            baskaKullanici([&](const QSqlDatabase& db) {
                EvrakModeli baskasi = belgeModeli(SatisIrsaliyesi, no, ikiKalem);
                ASSERT_EQ(irsaliyeKaydet(db, baskasi, QStringLiteral("002")), std::nullopt);
            });
        }
        const QString kaynakNo = QString::fromLatin1(d.kaynakNo);
        belge(d.kaynakTur, kaynakNo, ikiKalem);
        const bool siparisten = d.kaynakTur == SatisSiparisi;
        DonusumIstegi i = istek(
            d.hedef, d.kaynak, d.onerilen,
            satirlar(kaynakNo, siparisten ? Satis_Siparisi : Satis_Irsaliyesi,
                     siparisten ? IslemKodu::Satis_Kalemi : IslemKodu::Satis_Irsaliye_Kalemi));
        i.onerilenNo = d.onerilen;
        ASSERT_EQ(donustur(i), std::nullopt);
        EXPECT_EQ(sonuc.evrakNo, d.kaydedilen);
        // The two lines with their cost record, and an invoice's VAT record.
        EXPECT_EQ(ozet(d.kaydedilen).size(), siparisten ? 3 : 4);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"), {d.kaydedilen}),
            1);
        for (const QString& no : d.alinmis) {
            EXPECT_EQ(ozet(no).size(), 3) << "the other user's note stays as it was";
        }
    }
}

// One user changes an order and saves it while another converts the order's lines into a
// dispatch note or an invoice, each on a connection of its own: whichever reaches the order first
// goes through. A save that removes a ticked line refuses the conversion after it in its own
// words, and a conversion refuses the save after it, never with a database error; a save that
// edits a ticked line in place leaves the line for the conversion after it, and the invoice
// carries the saved figures: 3 for 150,00 at a cost of 90,00 beside 20,00, 18 % VAT 30,60.
TEST_P(DonusumTest, AConversionBesideASaveOfItsSource) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    using namespace EvrakKodu;
    const auto birinciSil = [](EvrakModeli& m) { m.kalemSil(1); };
    const auto ilkiUcYap = [](EvrakModeli& m) {
        EvrakKalemi k = m.kalem(0);
        k.miktar = ondalik("3");
        k.tutar = ondalik("150");
        k.alisFiyati = ondalik("90");
        m.kalemDegistir(0, k, true);
    };
    const struct {
        const char* ad;
        const char* no;
        bool kayitOnce;
        std::function<void(EvrakModeli&)> degistir;
        const char* hedef;
        const char* hedefNo;
        std::optional<QString> donusum;  // the conversion's answer
        QStringList belge;               // the converted document's rows
    } durumlar[] = {
        {"the save removing a line first",
         "S80",
         true,
         birinciSil,
         "Satış İrsaliyesi",
         "IS80",
         DonusumMesaji::KaynakDegisti,
         {}},
        {"the conversion first",
         "S81",
         false,
         birinciSil,
         "Satış İrsaliyesi",
         "IS81",
         std::nullopt,
         {}},
        {"the save editing a ticked line in place first",
         "S82",
         true,
         ilkiUcYap,
         "Satış Faturası",
         "82",
         std::nullopt,
         {"4:1:90", "2:1:150", "2:1:20", "3:1:30.6"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QString::fromLatin1(d.no);
        const QString hedefNo = QString::fromLatin1(d.hedefNo);
        EvrakModeli siparis = belgeModeli(SatisSiparisi, no, ikiKalem);
        ASSERT_EQ(siparisKaydet(sirket(), siparis, QStringLiteral("001")), std::nullopt);
        const DonusumIstegi i =
            istek(QString::fromUtf8(d.hedef), QStringLiteral("Satış Siparişi"), hedefNo,
                  satirlar(no, Satis_Siparisi, IslemKodu::Satis_Kalemi));
        d.degistir(siparis);
        const AyniAndaIs kaydeden = [&siparis](const QSqlDatabase& db) {
            return siparisKaydet(db, siparis, QStringLiteral("002"));
        };
        DonusumSonucu s;
        const AyniAndaIs donusturen = [&i, &s](const QSqlDatabase& db) {
            return onm::donustur(db, i, QStringLiteral("003"), s);
        };
        const auto sonuclar = sirayla(
            QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = ? AND Sil = 0 FOR UPDATE"),
            {no}, d.kayitOnce ? kaydeden : donusturen, d.kayitOnce ? donusturen : kaydeden);
        const std::optional<QString> kayit = sonuclar[d.kayitOnce ? 0 : 1].ret;
        const std::optional<QString> donusum = sonuclar[d.kayitOnce ? 1 : 0].ret;
        EXPECT_EQ(donusum, d.donusum);
        if (!d.kayitOnce) {
            EXPECT_EQ(kayit, SiparisMesaji::Donusturulmus);
            EXPECT_EQ(ozet(hedefNo).size(), 3);
            EXPECT_EQ(kayitlar(no, true), QStringList{});
            continue;
        }
        EXPECT_EQ(kayit, std::nullopt);
        if (d.donusum) {
            EXPECT_EQ(ozet(hedefNo), QStringList{});
            EXPECT_EQ(kayitlar(no, true).size(), 2u) << "the line and its cost record";
        } else {
            EXPECT_EQ(ozet(hedefNo), d.belge);
            EXPECT_EQ(kayitlar(no, true), QStringList{}) << "every line converted";
        }
    }
}

// An order's VAT record is reduced by each converted line's VAT and voided at nothing.
TEST_P(DonusumTest, OrderVatRecordShrinksThenGoes) {
    using namespace EvrakKodu;
    belge(SatisSiparisi, QStringLiteral("S500"),
          {{"0001", "2", "Adet", "50", "100"}, {"0001", "2", "Adet", "50", "100"}});
    calistir(sirket(),
             QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                            "Evrak_Kodu, Evrak_No, islem_Kod, User_Code, Sil) VALUES (?, 120, "
                            "'01', '001', 391, '01', '001', 7, 'S500', 3, '001', 0)"),
             {QDate(2024, 3, 1)});
    const QVariant v = tekDeger(sirket(), QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit"));
    calistir(sirket(),
             QStringLiteral("INSERT INTO Cari_Sip (Kayit_No, Evrak_No, Tutar_Ytl, islem_Dvz, "
                            "Ftr) VALUES (?, 'S500', 36, 'YTL', 0)"),
             {v});
    auto satir = satirlar(QStringLiteral("S500"), Satis_Siparisi, IslemKodu::Satis_Kalemi);
    ASSERT_EQ(satir.size(), 2u);
    satir[1].secili = false;
    ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış Siparişi"),
                             QStringLiteral("101"), satir)),
              std::nullopt);
    const QString kdv = QStringLiteral("SELECT Tutar_Ytl FROM Cari_Sip WHERE Kayit_No = ?");
    const QString sil = QStringLiteral("SELECT Sil FROM Kayit WHERE Kayit_No = ?");
    EXPECT_DOUBLE_EQ(tutar(kdv, {v}), 18);
    EXPECT_EQ(sayi(sil, {v}), 0);
    satir = satirlar(QStringLiteral("S500"), Satis_Siparisi, IslemKodu::Satis_Kalemi);
    ASSERT_EQ(satir.size(), 1u);
    ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış Siparişi"),
                             QStringLiteral("102"), satir)),
              std::nullopt);
    EXPECT_DOUBLE_EQ(tutar(kdv, {v}), 0);
    EXPECT_EQ(sayi(sil, {v}), 1);
}

// The VAT of the ticked lines is their unrounded shares summed and rounded once, whether from
// dispatch notes or orders: two lines of 10,25 at 18 % are 3,69 (1,845 twice), not 3,70; lines of
// 171,77 and 5,08 at 10 %, 91,64 at 20 % and 11,15 at 18 % are 38,02 (38,020), not 38,03. The
// invoice reloads with that VAT, and its grand total is what the customer's balance moved by.
TEST_P(DonusumTest, VatIsRoundedOnceOverTheTickedLines) {
    using namespace EvrakKodu;
    struct Durum {
        const char* ad;
        const QString& kaynak;
        int kaynakKodu;
        int kalemIslemi;
        std::vector<Kalem> kalemler;
        const char* kdv;
        const char* genel;
    };
    const std::vector<Kalem> iki{{"0002", "1", "Adet", "10,25", "10,25", "18"},
                                 {"0002", "1", "Adet", "10,25", "10,25", "18"}};
    const std::vector<Kalem> dort{{"0002", "1", "Adet", "171,77", "171,77", "10"},
                                  {"0002", "1", "Adet", "91,64", "91,64", "20"},
                                  {"0002", "1", "Adet", "5,08", "5,08", "10"},
                                  {"0002", "1", "Adet", "11,15", "11,15", "18"}};
    const Durum durumlar[] = {
        {"two lines from a note", SatisIrsaliyesi, Satis_Irsaliyesi,
         IslemKodu::Satis_Irsaliye_Kalemi, iki, "3,69", "24,19"},
        {"four rates from a note", SatisIrsaliyesi, Satis_Irsaliyesi,
         IslemKodu::Satis_Irsaliye_Kalemi, dort, "38,02", "317,66"},
        {"four rates from an order", SatisSiparisi, Satis_Siparisi, IslemKodu::Satis_Kalemi, dort,
         "38,02", "317,66"},
    };
    // The statement's balance: dispatch notes and orders count in none.
    const auto ekstre = [this] {
        return tutar(QStringLiteral(
            "SELECT COALESCE(SUM(CASE WHEN k.B_Hs = 120 AND k.B_MID = '001' THEN c.Tutar_Ytl "
            "ELSE 0 END) - SUM(CASE WHEN k.A_Hs = 120 AND k.A_MID = '001' THEN c.Tutar_Ytl ELSE "
            "0 END), 0) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 "
            "AND k.Evrak_Kodu NOT IN (5, 6, 7, 8)"));
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++n;
        const QString kaynakNo = QStringLiteral("K%1").arg(n);
        const QString no = QStringLiteral("50%1").arg(n);
        belge(d.kaynak, kaynakNo, d.kalemler);
        const double once = ekstre();
        ASSERT_EQ(donustur(istek(QStringLiteral("Satış Faturası"), d.kaynak, no,
                                 satirlar(kaynakNo, d.kaynakKodu, d.kalemIslemi))),
                  std::nullopt);
        EXPECT_NEAR(tutar(QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON "
                                         "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                         "k.islem_Kod = ? AND k.Sil = 0"),
                          {no, IslemKodu::Satis_Kdv}),
                    ondalik(d.kdv).sayi(), 1e-9);
        const std::optional<YuklenenFatura> f = faturaYukle(sirket(), {no, Maskeler()});
        ASSERT_TRUE(f.has_value());
        EvrakModeli m;
        m.secenekler = f->secenekler;
        m.kalemleriYukle(std::vector<EvrakKalemi>(f->kalemler));
        const EvrakToplamlari t = m.toplamlar();
        EXPECT_EQ(t.kdv.bicimle(m.maskeler.tutar), QString::fromUtf8(d.kdv));
        EXPECT_EQ(t.genelToplam.bicimle(m.maskeler.tutar), QString::fromUtf8(d.genel));
        EXPECT_NEAR(ekstre() - once, ondalik(d.genel).sayi(), 1e-9);
    }
}

// The salesman's commission: each line rounded on its own (3 × 1,00 at 33,3 % → 0,99), posted
// under "PL" + the number and tied to the invoice; a zero rate posts a zero record; no salesman
// posts none.
TEST_P(DonusumTest, CommissionOfTheSalesman) {
    using namespace EvrakKodu;
    calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Hesap_Adi) VALUES (792, '01', '001', 'Ali Veli')"));
    calistir(sirket(), QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Stok_Grubu, Oran, Sil) VALUES (792, '01', '001', '01', "
                                      "33.3, 0)"));
    const std::vector<Kalem> uc{{"0001", "1", "Adet", "1", "1"},
                                {"0001", "1", "Adet", "1", "1"},
                                {"0001", "1", "Adet", "1", "1"}};
    const struct {
        const char* no;
        std::optional<PlasiyerHesabi> plasiyer;
        const char* oran;
        QStringList beklenen;
    } durumlar[] = {
        {"101", PlasiyerHesabi{792, "01", "001"}, "33.3", {"55:25:0.99"}},
        {"102", PlasiyerHesabi{792, "01", "001"}, "0", {"55:25:0"}},
        {"103", std::nullopt, "33.3", {}},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        calistir(sirket(),
                 QStringLiteral("UPDATE Plasiyer SET Oran = %1").arg(QString::fromUtf8(d.oran)));
        const QString kaynak = QStringLiteral("I%1").arg(++n);
        belge(SatisIrsaliyesi, kaynak, uc);
        DonusumIstegi i =
            istek(QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"),
                  QString::fromUtf8(d.no),
                  satirlar(kaynak, Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
        i.plasiyer = d.plasiyer;
        ASSERT_EQ(donustur(i), std::nullopt);
        const QString pl = QStringLiteral("PL") + QString::fromUtf8(d.no);
        EXPECT_EQ(ozet(pl), d.beklenen) << ozet(pl).join(" | ").toStdString();
        EXPECT_EQ(sonuc.komisyonKayitNo.isEmpty(), !d.plasiyer);
    }
    // The proposal 105 taken by another user meanwhile: the invoice and its record go to 106,
    // and the record is described with the invoice's own number.
    baskaKullanici([&](const QSqlDatabase& baska) {
        EvrakModeli baskasi = belgeModeli(SatisIrsaliyesi, QStringLiteral("105"), uc);
        ASSERT_EQ(irsaliyeKaydet(baska, baskasi, QStringLiteral("002")), std::nullopt);
    });
    belge(SatisIrsaliyesi, QStringLiteral("I5"), uc);
    DonusumIstegi onerilen = istek(
        QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"), QStringLiteral("105"),
        satirlar(QStringLiteral("I5"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
    onerilen.onerilenNo = onerilen.evrakNo;
    onerilen.plasiyer = PlasiyerHesabi{792, "01", "001"};
    ASSERT_EQ(donustur(onerilen), std::nullopt);
    ASSERT_EQ(sonuc.evrakNo, QStringLiteral("106"));
    EXPECT_EQ(ozet(QStringLiteral("PL105")), QStringList{});
    EXPECT_EQ(ozet(QStringLiteral("PL106")), QStringList{"55:25:0.99"});
    EXPECT_EQ(
        tekDeger(sirket(), QStringLiteral("SELECT c.Aciklama FROM Kayit k JOIN Cari_H c ON "
                                          "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = 'PL106' AND "
                                          "k.Sil = 0"))
            .toString(),
        QStringLiteral("106 No.Fatura Satış Komisyonu"));

    // A row typed by hand under "PL104" beforehand is never taken for the invoice's record.
    const QString el = elleKomisyonYaz(sirket(), QStringLiteral("PL104"), QDate(2024, 3, 1));
    belge(SatisIrsaliyesi, QStringLiteral("I4"), uc);
    DonusumIstegi i = istek(
        QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"), QStringLiteral("104"),
        satirlar(QStringLiteral("I4"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
    i.plasiyer = PlasiyerHesabi{792, "01", "001"};
    ASSERT_EQ(donustur(i), std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("PL104")), (QStringList{"36:25:99", "55:25:0.99"}));
    const std::optional<YuklenenFatura> y =
        faturaYukle(sirket(), {QStringLiteral("104"), Maskeler{}});
    ASSERT_TRUE(y);
    EXPECT_NE(el, sonuc.komisyonKayitNo);
    EXPECT_EQ(y->baslik.plKayitNo, sonuc.komisyonKayitNo);
    EXPECT_EQ(y->baslik.plasiyerHesabi, (PlasiyerHesabi{792, "01", "001"}));

    // The commission panel's lines: the stock name, group, rate and rounded amount.
    calistir(sirket(), QStringLiteral("UPDATE Plasiyer SET Oran = 33.3"));
    const KomisyonHesabi h =
        plasiyerKomisyonu(sirket(), PlasiyerHesabi{792, "01", "001"},
                          {{"0001", "Lamba", ondalik("1")}, {"9999", "Kartsız", ondalik("1")}}, 2);
    ASSERT_EQ(h.satirlar.size(), 2u);
    EXPECT_EQ(h.satirlar[0].oran, QStringLiteral("33,3"));
    EXPECT_EQ(h.satirlar[0].tutar, ondalik("0,33"));
    EXPECT_EQ(h.satirlar[1].oran, QStringLiteral("0"));
    EXPECT_EQ(h.toplam, ondalik("0,33"));
}

// A converted invoice's commission is the invoice's: worked on the line amounts as the invoice
// shows them, so a re-save of the invoice unchanged keeps its record, and the same invoice typed
// afresh earns the same. Ali Veli earns 10 % on group 01. With VAT included: 118,00 x 0,10 =
// 11,80 and 99,99 x 0,10 = 9,999 -> 10,00, 21,80 (on the nets 100,00 and 95,23 it would be
// 10,00 + 9,52 = 19,52). Without: 100,00 x 0,10 = 10,00 and 95,23 x 0,10 = 9,523 -> 9,52, 19,52.
TEST_P(DonusumTest, ConvertedInvoiceKeepsItsCommissionOnAResave) {
    using namespace EvrakKodu;
    calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Hesap_Adi) VALUES (792, '01', '001', 'Ali Veli')"));
    calistir(sirket(), QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Stok_Grubu, Oran, Sil) VALUES (792, '01', '001', '01', "
                                      "10, 0)"));
    const struct {
        const char* ad;
        bool kdvDahil;
        std::vector<Kalem> kalemler;
        const char* komisyon;
    } durumlar[] = {
        {"VAT included",
         true,
         {{"0001", "1", "Adet", "118", "118", "18"}, {"0001", "3", "Adet", "33,33", "99,99", "5"}},
         "21.8"},
        {"VAT excluded",
         false,
         {{"0001", "1", "Adet", "100", "100", "18"}, {"0001", "1", "Adet", "95,23", "95,23", "5"}},
         "19.52"},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++n;
        const QString kaynak = QStringLiteral("KP%1").arg(n);
        const QString no = QStringLiteral("79%1").arg(n);
        const QString taze = QStringLiteral("89%1").arg(n);
        EvrakModeli irs = belgeModeli(SatisIrsaliyesi, kaynak, d.kalemler);
        irs.secenekler.kdvDahil = d.kdvDahil;
        ASSERT_EQ(irsaliyeKaydet(sirket(), irs, QStringLiteral("001")), std::nullopt);
        DonusumIstegi i =
            istek(SatisFaturasi, SatisIrsaliyesi, no,
                  satirlar(kaynak, Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
        i.plasiyer = PlasiyerHesabi{792, "01", "001"};
        ASSERT_EQ(donustur(i), std::nullopt);
        const QString pl = QStringLiteral("PL") + no;
        const QStringList donusen = ozet(pl);
        EXPECT_EQ(donusen, QStringList{QStringLiteral("55:25:") + d.komisyon});

        // "Kaydet" on the converted invoice with nothing changed.
        const std::optional<YuklenenFatura> f = faturaYukle(sirket(), {no, Maskeler()});
        ASSERT_TRUE(f.has_value());
        EvrakModeli m = belgeModeli(SatisFaturasi, no, {});
        m.baslik = f->baslik;
        m.secenekler = f->secenekler;
        m.kalemleriYukle(std::vector<EvrakKalemi>(f->kalemler));
        ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
        EXPECT_EQ(ozet(pl), donusen);
        EXPECT_EQ(m.baslik.plKayitNo, sonuc.komisyonKayitNo);

        // The same invoice typed afresh.
        EvrakModeli yeni = belgeModeli(SatisFaturasi, taze, d.kalemler);
        yeni.secenekler.kdvDahil = d.kdvDahil;
        yeni.baslik.plasiyer = QStringLiteral("Ali Veli");
        ASSERT_EQ(faturaKaydet(sirket(), yeni, QStringLiteral("001")), std::nullopt);
        EXPECT_EQ(ozet(QStringLiteral("PL") + taze), donusen);
    }
}

// The VAT record carries the rate of the line posted last, the one of the highest record number
// (10, 20, 10, 18 %: 18), whether the invoice is converted or typed afresh; the converted
// invoice saved again with nothing changed rewrites every column of it as it was.
TEST_P(DonusumTest, VatRecordCarriesTheLastLinesRate) {
    using namespace EvrakKodu;
    const std::vector<Kalem> kalemler{{"0002", "1", "Adet", "171,77", "171,77", "10"},
                                      {"0002", "1", "Adet", "91,64", "91,64", "20"},
                                      {"0002", "1", "Adet", "5,08", "5,08", "10"},
                                      {"0002", "1", "Adet", "11,15", "11,15", "18"}};
    const auto kdvKaydi = [this](const QString& no) {
        Sorgu s(sirket(),
                QStringLiteral("SELECT c.* FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                               "WHERE k.Evrak_No = ? AND k.islem_Kod = ? AND k.Sil = 0"),
                {no, IslemKodu::Satis_Kdv});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            for (int i = 0; i < s.ham().record().count(); ++i) {
                l << s.ham().record().fieldName(i).toLower() + '=' + s.deger(i).toString();
            }
        }
        return l;
    };
    const auto oran = [this](const QString& no) {
        return tutar(QStringLiteral("SELECT c.KDV FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                                    "k.Kayit_No WHERE k.Evrak_No = ? AND k.islem_Kod = ? AND "
                                    "k.Sil = 0"),
                     {no, IslemKodu::Satis_Kdv});
    };
    belge(SatisIrsaliyesi, QStringLiteral("KO1"), kalemler);
    ASSERT_EQ(donustur(istek(SatisFaturasi, SatisIrsaliyesi, QStringLiteral("601"),
                             satirlar(QStringLiteral("KO1"), Satis_Irsaliyesi,
                                      IslemKodu::Satis_Irsaliye_Kalemi))),
              std::nullopt);
    EXPECT_DOUBLE_EQ(oran(QStringLiteral("601")), 18);
    const QStringList donusen = kdvKaydi(QStringLiteral("601"));
    ASSERT_FALSE(donusen.isEmpty());

    const std::optional<YuklenenFatura> f = faturaYukle(sirket(), {"601", Maskeler()});
    ASSERT_TRUE(f.has_value());
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("601"), {});
    m.baslik = f->baslik;
    m.secenekler = f->secenekler;
    m.kalemleriYukle(std::vector<EvrakKalemi>(f->kalemler));
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    EXPECT_EQ(kdvKaydi(QStringLiteral("601")), donusen);

    EvrakModeli yeni = belgeModeli(SatisFaturasi, QStringLiteral("602"), kalemler);
    ASSERT_EQ(faturaKaydet(sirket(), yeni, QStringLiteral("001")), std::nullopt);
    EXPECT_DOUBLE_EQ(oran(QStringLiteral("602")), 18);
}

// The plain posting: lines only, under each type's own codes; a dispatch note never moves the
// account's balance.
TEST_P(DonusumTest, PlainPostingOfEachType) {
    const struct {
        const QString tur;
        const char* no;
        QStringList beklenen;
    } durumlar[] = {
        {QStringLiteral("Satış Faturası"), "701", {"2:1:100", "2:1:20"}},
        {QStringLiteral("Alış Faturası"), "AF7", {"6:2:100", "6:2:20"}},
        {QStringLiteral("Satış İrsaliyesi"), "702", {"14:5:100", "14:5:20"}},
        {QStringLiteral("Alış İrsaliyesi"), "AI7", {"17:6:100", "17:6:20"}},
    };
    const QString bakiye = QStringLiteral("SELECT COUNT(*) FROM Cari_Bakiye WHERE Adet <> 0");
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        const bool irsaliye = d.tur.endsWith(QStringLiteral("İrsaliyesi"));
        const int once = sayi(bakiye);
        EvrakModeli m = belgeModeli(d.tur, QString::fromUtf8(d.no), ikiKalem);
        // Prices that include VAT do not reduce the amounts.
        m.secenekler.kdvDahil = true;
        ASSERT_EQ(duzKayit(sirket(), m, QStringLiteral("001")), std::nullopt);
        EXPECT_EQ(ozet(QString::fromUtf8(d.no)), d.beklenen)
            << ozet(QString::fromUtf8(d.no)).join(" | ").toStdString();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"),
                       {QString::fromUtf8(d.no)}),
                  1);
        if (irsaliye) {
            EXPECT_EQ(sayi(bakiye), once);
        }
        // The same document again rewrites its lines in place; a new one under the number is
        // refused.
        ASSERT_EQ(duzKayit(sirket(), m, QStringLiteral("001")), std::nullopt);
        EXPECT_EQ(ozet(QString::fromUtf8(d.no)), d.beklenen);
        EvrakModeli yeni = belgeModeli(d.tur, QString::fromUtf8(d.no), ikiKalem);
        EXPECT_EQ(duzKayit(sirket(), yeni, QStringLiteral("001")),
                  irsaliye ? IrsaliyeMesaji::NumaraKullanimda : FaturaMesaji::NumaraKullanimda);
    }
    // A stored document renumbered onto another's number is refused as a new one is, and
    // neither document changes.
    EvrakModeli tasinan = belgeModeli(QStringLiteral("Satış Faturası"), QStringLiteral("703"),
                                      {{"0002", "1", "Adet", "20", "20"}});
    ASSERT_EQ(duzKayit(sirket(), tasinan, QStringLiteral("001")), std::nullopt);
    tasinan.baslik.evrakNo = QStringLiteral("701");
    EXPECT_EQ(duzKayit(sirket(), tasinan, QStringLiteral("001")), FaturaMesaji::NumaraKullanimda);
    EXPECT_EQ(ozet(QStringLiteral("701")), (QStringList{"2:1:100", "2:1:20"}));
    EXPECT_EQ(ozet(QStringLiteral("703")), QStringList{"2:1:20"});
    // A EURO note of 300 at 1,5: 200 in euros, unrounded shares of 100 at 3 too.
    EvrakModeli m =
        belgeModeli(QStringLiteral("Alış İrsaliyesi"), QStringLiteral("AI8"),
                    {{"0001", "3", "Adet", "100", "300"}, {"0001", "1", "Adet", "100", "100"}});
    m.baslik.paraBirimi = ParaEuro;
    m.baslik.euroKuru = ondalik("1,5");
    ASSERT_EQ(duzKayit(sirket(), m, QStringLiteral("001")), std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("AI8")).value(0), "17:6:300 0/200@1.5");
    EXPECT_NEAR(tutar(QStringLiteral("SELECT c.Tutar_Dvz2 FROM Cari_H c JOIN Kayit k ON "
                                     "k.Kayit_No = c.Kayit_No WHERE k.Evrak_No = 'AI8' ORDER BY "
                                     "k.Kayit_No DESC")),
                66.6666666667, 1e-9);
    EXPECT_EQ(duzKayit(sirket(), m, QStringLiteral("001")), std::nullopt);
    EvrakModeli tursuz =
        belgeModeli(QStringLiteral("Satış İade Faturası"), QStringLiteral("9"), ikiKalem);
    EXPECT_EQ(duzKayit(sirket(), tursuz, QStringLiteral("001")), BelgeMesaji::TurSeciniz);
}

// A unit price keeps its price decimals, never the amount's: 1.000 x 1,2345 is stored,
// reloaded and converted as 1,2345 beside an amount of 1.234,50 where prices keep 4 decimals,
// as 1,23 where they keep 2; an invoice typed the same way stores the same price.
TEST_P(DonusumTest, UnitPricesKeepTheirOwnDecimals) {
    const struct {
        const char* fiyatMaskesi;
        const char* beklenen;
        double kayitli;
    } durumlar[] = {{"##,###0.00", "1,23", 1.23}, {"##,###0.0000", "1,2345", 1.2345}};
    int n = 0;
    for (const auto& d : durumlar) {
        const QString maske = QString::fromLatin1(d.fiyatMaskesi);
        const QString siparisNo = QStringLiteral("S7%1").arg(n);
        const QString faturaNo = QStringLiteral("70%1").arg(n);
        ++n;
        EvrakModeli m = belgeModeli(SatisSiparisi, siparisNo, {});
        m.maskeler.fiyat = maske;
        // The line as the window makes it: the typed price by the price rule, the amount by
        // the amount rule.
        EvrakKalemi k = kalem({"0002", "1000", "Adet", "0", "0"});
        k.birimFiyat = kalemBirimFiyati(ondalik("1,2345"), Ondalik(), ParaYtl, Ondalik(1),
                                        Ondalik(1), false, m.maskeler);
        k.tutar =
            satirTutari(
                {ondalik("1000"), ondalik("1,2345"), Ondalik(), ParaYtl, Ondalik(1), Ondalik(1)}, 2)
                .tutar;
        ASSERT_EQ(k.tutar, ondalik("1234,5"));
        m.kalemleriYukle({k});
        ASSERT_EQ(siparisKaydet(sirket(), m, QStringLiteral("001")), std::nullopt) << d.beklenen;
        EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT c.B_Fiyat FROM Kayit k JOIN Cari_Sip c ON "
                                              "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ?"),
                               {siparisNo}),
                         d.kayitli);
        const auto siparis = siparisYukle(sirket(), {siparisNo, m.maskeler, {}, {}, false});
        ASSERT_TRUE(siparis);
        ASSERT_EQ(siparis->kalemler.size(), 1u);
        EXPECT_EQ(siparis->kalemler[0].birimFiyat->bicimle(maske), QString::fromLatin1(d.beklenen));

        ASSERT_EQ(donustur(istek(
                      SatisFaturasi, SatisSiparisi, faturaNo,
                      satirlar(siparisNo, EvrakKodu::Satis_Siparisi, IslemKodu::Satis_Kalemi))),
                  std::nullopt);
        EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT c.B_Fiyat FROM Kayit k JOIN Cari_H c ON "
                                              "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                              "k.islem_Kod = ?"),
                               {faturaNo, IslemKodu::Satis_Kalemi}),
                         d.kayitli);
        EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON "
                                              "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                              "k.islem_Kod = ?"),
                               {faturaNo, IslemKodu::Satis_Kalemi}),
                         1234.5);
        FaturaYuklemeIstegi yukle{faturaNo, m.maskeler, {}, {}, false};
        const auto fatura = faturaYukle(sirket(), yukle);
        ASSERT_TRUE(fatura);
        ASSERT_EQ(fatura->kalemler.size(), 1u);
        EXPECT_EQ(fatura->kalemler[0].birimFiyat->bicimle(maske), QString::fromLatin1(d.beklenen));

        // The same line typed into an invoice.
        EvrakModeli f = m;
        f.baslik.tur = SatisFaturasi;
        f.baslik.evrakNo = QStringLiteral("80%1").arg(n);
        f.baslik.kayitliNo.clear();
        f.kalemleriYukle({k});
        ASSERT_EQ(faturaKaydet(sirket(), f, QStringLiteral("001")), std::nullopt);
        EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT c.B_Fiyat FROM Kayit k JOIN Cari_H c ON "
                                              "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                              "k.islem_Kod = ?"),
                               {f.baslik.evrakNo, IslemKodu::Satis_Kalemi}),
                         d.kayitli);
    }
}

// The sources' general discount goes over to the new document: 100,00 at 18 % and 50,00 at
// 8 % under 5 % on the total are lines 150,00, discount 7,50, VAT 20,90 (22,00 less 5 %) and a
// grand total of 163,40, which the party is charged; the invoice reloads with the discount and
// a plain re-save keeps its records. An order keeps it through a dispatch note too.
TEST_P(DonusumTest, GeneralDiscountOfTheSourcesGoesOver) {
    using namespace EvrakKodu;
    using namespace IslemKodu;
    const std::vector<Kalem> kalemler{{"0002", "1", "Adet", "100", "100", "18"},
                                      {"0002", "1", "Adet", "50", "50", "8"}};
    const struct {
        const char* ad;
        const QString& kaynakTur;
        int kaynakEvrak;
        int kaynakIslem;
        const QString& hedefTur;
        const char* no;
        QStringList beklenen;
        const char* taraf;  // the party's side in Cari_Bakiye
    } durumlar[] = {
        {"sales note",
         SatisIrsaliyesi,
         Satis_Irsaliyesi,
         Satis_Irsaliye_Kalemi,
         SatisFaturasi,
         "601",
         {"2:1:100 irsK1", "2:1:50 irsK1", "3:1:20.9", "2:1:-7.5"},
         "Borc"},
        {"purchase note",
         AlisIrsaliyesi,
         Alis_Irsaliyesi,
         Alis_Irsaliye_Kalemi,
         AlisFaturasi,
         "AF602",
         {"6:2:100 irsK2", "6:2:50 irsK2", "7:2:20.9", "6:2:-7.5"},
         "Alacak"},
        {"sales order",
         SatisSiparisi,
         Satis_Siparisi,
         Satis_Kalemi,
         SatisFaturasi,
         "603",
         {"2:1:100", "2:1:50", "3:1:20.9", "2:1:-7.5"},
         "Borc"},
        {"purchase order",
         AlisSiparisi,
         Alis_Siparisi,
         Alis_Kalemi,
         AlisFaturasi,
         "AF604",
         {"6:2:100", "6:2:50", "7:2:20.9", "6:2:-7.5"},
         "Alacak"},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kaynak = QStringLiteral("K%1").arg(++n);
        const QString no = QString::fromUtf8(d.no);
        belge(d.kaynakTur, kaynak, kalemler, "5");
        const QString bakiye = QStringLiteral(
                                   "SELECT COALESCE(SUM(%1), 0) FROM Cari_Bakiye WHERE "
                                   "Grupkod = '01' AND MID1 = '001'")
                                   .arg(QString::fromUtf8(d.taraf));
        const double once = tutar(bakiye);
        ASSERT_EQ(donustur(istek(d.hedefTur, d.kaynakTur, no,
                                 satirlar(kaynak, d.kaynakEvrak, d.kaynakIslem))),
                  std::nullopt);
        EXPECT_EQ(ozet(no), d.beklenen) << ozet(no).join(" | ").toStdString();
        EXPECT_NEAR(tutar(bakiye) - once, 163.4, 1e-9);
        dengeli(no);

        const std::optional<YuklenenFatura> f = faturaYukle(sirket(), {no, Maskeler()});
        ASSERT_TRUE(f.has_value());
        EXPECT_TRUE(f->secenekler.genelIskonto);
        EXPECT_EQ(f->secenekler.genelIskontoOrani, ondalik("5"));
        EvrakModeli m;
        m.baslik = f->baslik;
        m.secenekler = f->secenekler;
        m.kalemleriYukle(std::vector<EvrakKalemi>(f->kalemler));
        const EvrakToplamlari t = m.toplamlar();
        EXPECT_EQ(t.iskonto, ondalik("7,5"));
        EXPECT_EQ(t.kdv, ondalik("20,9"));
        EXPECT_EQ(t.genelToplam, ondalik("163,4"));
        // The re-save finds the discount record again instead of writing a second one.
        ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
        EXPECT_EQ(ozet(no).size(), 4) << ozet(no).join(" | ").toStdString();
        EXPECT_NEAR(tutar(bakiye) - once, 163.4, 1e-9);
    }

    // An order into a dispatch note: the note carries the discount on, into its invoice.
    belge(SatisSiparisi, QStringLiteral("K9"), kalemler, "5");
    ASSERT_EQ(donustur(istek(SatisIrsaliyesi, SatisSiparisi, QStringLiteral("309"),
                             satirlar(QStringLiteral("K9"), Satis_Siparisi, Satis_Kalemi))),
              std::nullopt);
    EvrakSecenekleri s;
    ASSERT_TRUE(secenekSatiriOku(sirket(), QStringLiteral("309"), Satis_Irsaliyesi, s));
    EXPECT_TRUE(s.genelIskonto);
    EXPECT_EQ(s.genelIskontoOrani, ondalik("5"));
    ASSERT_EQ(
        donustur(istek(SatisFaturasi, SatisIrsaliyesi, QStringLiteral("610"),
                       satirlar(QStringLiteral("309"), Satis_Irsaliyesi, Satis_Irsaliye_Kalemi))),
        std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("610")),
              (QStringList{"2:1:100 irs309", "2:1:50 irs309", "3:1:20.9", "2:1:-7.5"}));
}

// Sources of different general discounts make no single document: refused, nothing written,
// a source without one beside a source with one included.
TEST_P(DonusumTest, DifferentGeneralDiscountsAreRefused) {
    using namespace EvrakKodu;
    const std::vector<Kalem> kalem{{"0002", "1", "Adet", "100", "100", "18"}};
    belge(SatisIrsaliyesi, QStringLiteral("I1"), kalem, "5");
    belge(SatisIrsaliyesi, QStringLiteral("I2"), kalem, "10");
    belge(SatisIrsaliyesi, QStringLiteral("I3"), kalem);
    belge(SatisIrsaliyesi, QStringLiteral("I4"), kalem, "5");
    const auto satir = [this](const char* no) {
        return satirlar(QString::fromUtf8(no), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi);
    };
    const auto birlikte = [&](const char* a, const char* b) {
        std::vector<DonusumKalemi> v = satir(a);
        for (const DonusumKalemi& k : satir(b)) {
            v.push_back(k);
        }
        return v;
    };
    const int once = kayitSayisi();
    for (const auto& [a, b] : {std::pair{"I1", "I2"}, std::pair{"I3", "I1"}}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(
            donustur(istek(SatisFaturasi, SatisIrsaliyesi, QStringLiteral("620"), birlikte(a, b))),
            DonusumMesaji::IskontoFarkli);
        EXPECT_EQ(kayitSayisi(), once);
    }
    // The same rate on both goes over as one: 200,00 less 5 % and 18 % VAT is 224,20.
    ASSERT_EQ(donustur(istek(SatisFaturasi, SatisIrsaliyesi, QStringLiteral("621"),
                             birlikte("I1", "I4"))),
              std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("621")),
              (QStringList{"2:1:100 irsI1", "2:1:100 irsI4", "3:1:34.2", "2:1:-10"}));
}

// A price typed in YTL on a USD document is kept as a YTL price, with the YTL price decimals:
// with 4 of them and 2 for USD, an order at 30 with 1.000 x 1,2345 reloads as 1,2345 and a
// plain re-save stores 1,2345; the invoice it becomes reloads and groups as 1,2345; a
// VAT-inclusive invoice keeps the net 1,0462 (1,2345 / 1,18) and shows 1,2345 again.
TEST_P(DonusumTest, AYtlPriceOnAForeignDocumentKeepsItsDecimals) {
    Maskeler maske;
    maske.fiyat = QStringLiteral("##,###0.0000");
    maske.dvz1Fiyat = QStringLiteral("##,###0.00");
    const Ondalik kur(30);
    const auto dolarli = [&](const QString& tur, const QString& no) {
        EvrakModeli m = belgeModeli(tur, no, {});
        m.maskeler = maske;
        m.baslik.paraBirimi = ParaUsd;
        m.baslik.usdKuru = kur;
        // The line as the window makes it: priced in YTL, by the price rule of YTL.
        EvrakKalemi k = kalem({"0002", "1000", "Adet", "0", "0"});
        k.fiyatParasi = ParaYtl;
        k.birimFiyat =
            kalemBirimFiyati(ondalik("1,2345"), Ondalik(), ParaYtl, kur, Ondalik(), false, maske);
        k.tutar =
            satirTutari({ondalik("1000"), ondalik("1,2345"), Ondalik(), ParaYtl, kur, Ondalik()}, 2)
                .tutar;
        m.kalemleriYukle({k});
        return m;
    };
    const auto yuklenen = [&](const YuklenenFatura& y) {
        EvrakModeli m;
        m.baslik = y.baslik;
        m.secenekler = y.secenekler;
        m.maskeler = maske;
        m.kalemleriYukle(std::vector<EvrakKalemi>(y.kalemler));
        return m;
    };
    const QString fiyat = QStringLiteral(
        "SELECT c.B_Fiyat FROM Kayit k JOIN %1 c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? "
        "AND k.islem_Kod = ? AND k.Sil = 0");
    const QString siparisFiyati = fiyat.arg(QStringLiteral("Cari_Sip"));
    const QString faturaFiyati = fiyat.arg(QStringLiteral("Cari_H"));

    EvrakModeli siparis = dolarli(SatisSiparisi, QStringLiteral("S80"));
    ASSERT_EQ(siparis.kalem(0).tutar, ondalik("1234,5"));
    ASSERT_EQ(siparisKaydet(sirket(), siparis, QStringLiteral("001")), std::nullopt);
    auto s = siparisYukle(sirket(), {QStringLiteral("S80"), maske, {}, {}, false});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kalemler.at(0).birimFiyat, ondalik("1,2345"));
    EvrakModeli yeniden = yuklenen(*s);
    ASSERT_EQ(siparisKaydet(sirket(), yeniden, QStringLiteral("001")), std::nullopt);
    EXPECT_DOUBLE_EQ(tutar(siparisFiyati, {QStringLiteral("S80"), IslemKodu::Satis_Kalemi}),
                     1.2345);
    s = siparisYukle(sirket(), {QStringLiteral("S80"), maske, {}, {}, false});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kalemler.at(0).birimFiyat, ondalik("1,2345"));

    DonusumIstegi i =
        istek(SatisFaturasi, SatisSiparisi, QStringLiteral("801"),
              satirlar(QStringLiteral("S80"), EvrakKodu::Satis_Siparisi, IslemKodu::Satis_Kalemi));
    i.paraBirimi = ParaUsd;
    i.usdKuru = kur;
    ASSERT_EQ(donustur(i), std::nullopt);
    const auto f = faturaYukle(sirket(), {QStringLiteral("801"), maske, {}, {}, false});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kalemler.at(0).birimFiyat, ondalik("1,2345"));
    const std::vector<EvrakKalemi> gruplu =
        grupluKalemler(sirket(), QStringLiteral("801"), EvrakKodu::Satis_Faturasi, maske);
    ASSERT_EQ(gruplu.size(), 1u);
    EXPECT_EQ(gruplu[0].birimFiyat, ondalik("1,2345"));

    EvrakModeli dahil = dolarli(SatisFaturasi, QStringLiteral("802"));
    dahil.secenekler.kdvDahil = true;
    ASSERT_EQ(faturaKaydet(sirket(), dahil, QStringLiteral("001")), std::nullopt);
    EXPECT_DOUBLE_EQ(tutar(faturaFiyati, {QStringLiteral("802"), IslemKodu::Satis_Kalemi}), 1.0462);
    const auto d = faturaYukle(sirket(), {QStringLiteral("802"), maske, {}, {}, false});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kalemler.at(0).birimFiyat, ondalik("1,2345"));
}

// A VAT-included dispatch note or order of lines at 5 % and 20 % converted whole and in part,
// with and without 10 % off the total: the new document loads every line as the source showed it
// (quantity x price), its boxes add up, an invoice's records charge GENEL TOPLAM with its VAT the
// VAT inside the amounts, and a save of it as loaded rewrites the same records.
//   5 %: 93,31 + 298,00 + 99,99 = 491,30, VAT inside 491,30 x 5 / 105 = 23,3952 -> 23,40, net
//        467,90; lines 88,8667 -> 88,87, 283,8095 -> 283,81, 95,2286 -> 95,23 (467,91): the kuruş
//        over comes off the line rounded furthest up, 88,86.
//  20 %: 100,00 + 10,02 = 110,02, VAT 18,3367 -> 18,34, net 91,68 = 83,33 + 8,35.
//  Whole: G 601,32, KDV 41,74, lines 559,58 (from the nets with VAT on them: 601,31).
//  Lines 1, 2 and 4: 5 % 391,31, VAT 18,6338 -> 18,63, net 372,68 = 88,87 + 283,81 (line 1
//        takes back its kuruş); 20 % 100,00, VAT 16,67, net 83,33; G 491,31, KDV 35,30, lines
//        456,01.
//  10 % off, whole: İSKONTO 60,13, G 541,19; KDV 442,17 x 5 / 105 = 21,0557 -> 21,06 plus
//        99,018 / 6 = 16,503 -> 16,50: 37,56; difference record 541,19 - 559,58 - 37,56 =
//        -55,95.
//  10 % off, lines 1, 2 and 4: İSKONTO 49,13, G 442,18; KDV 352,179 x 5 / 105 = 16,7704 ->
//        16,77 plus 90 / 6 = 15,00: 31,77; difference 442,18 - 456,01 - 31,77 = -45,60.
TEST_P(DonusumTest, VatIncludedSourcesConvertAsTheyShowed) {
    using namespace EvrakKodu;
    using namespace IslemKodu;
    const std::vector<Kalem> kalemler{{"0002", "1", "Adet", "93,31", "93,31", "5"},
                                      {"0002", "40", "Adet", "7,45", "298", "5"},
                                      {"0002", "3", "Adet", "33,33", "99,99", "5"},
                                      {"0001", "2", "Adet", "50", "100", "20"},
                                      {"0002", "1", "Adet", "10,02", "10,02", "20"}};
    const std::vector<std::size_t> hepsi{0, 1, 2, 3, 4};
    const std::vector<std::size_t> bazilari{0, 1, 3};
    const struct {
        const char* ad;
        const QString& kaynakTur;
        int kaynakEvrak;
        int kaynakIslem;
        const QString& hedefTur;
        const char* iskonto;
        const std::vector<std::size_t>& secilen;
        const char* G;
        const char* kdv;
        const char* satirlar;
        const char* fark;
    } durumlar[] = {
        {"note whole", SatisIrsaliyesi, Satis_Irsaliyesi, Satis_Irsaliye_Kalemi, SatisFaturasi,
         nullptr, hepsi, "601,32", "41,74", "559,58", "0"},
        {"note in part", SatisIrsaliyesi, Satis_Irsaliyesi, Satis_Irsaliye_Kalemi, SatisFaturasi,
         nullptr, bazilari, "491,31", "35,3", "456,01", "0"},
        {"note whole 10 % off", SatisIrsaliyesi, Satis_Irsaliyesi, Satis_Irsaliye_Kalemi,
         SatisFaturasi, "10", hepsi, "541,19", "37,56", "559,58", "-55,95"},
        {"note in part 10 % off", SatisIrsaliyesi, Satis_Irsaliyesi, Satis_Irsaliye_Kalemi,
         SatisFaturasi, "10", bazilari, "442,18", "31,77", "456,01", "-45,6"},
        {"order whole", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisFaturasi, nullptr, hepsi,
         "601,32", "41,74", "559,58", "0"},
        {"order in part", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisFaturasi, nullptr,
         bazilari, "491,31", "35,3", "456,01", "0"},
        {"order whole 10 % off", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisFaturasi, "10",
         hepsi, "541,19", "37,56", "559,58", "-55,95"},
        {"order in part 10 % off", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisFaturasi, "10",
         bazilari, "442,18", "31,77", "456,01", "-45,6"},
        {"order into a note", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisIrsaliyesi, nullptr,
         hepsi, "601,32", "41,74", "559,58", nullptr},
        {"order into a note in part", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisIrsaliyesi,
         "10", bazilari, "442,18", "31,77", "456,01", nullptr},
    };
    // Every live record of the number with what its stock row keeps of the line as shown.
    const auto kayitlar = [this](const QString& no) {
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.Kayit_No, k.islem_Kod, k.B_Hs, k.A_Hs, c.Tutar_Ytl, "
                               "c.B_Fiyat, s.Kdv_Dahil_Tutar, s.Kdv_Dahil_Fiyat FROM Kayit k "
                               "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Stok_H s ON "
                               "s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 "
                               "ORDER BY k.Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList alanlar;
            for (int i = 0; i < 8; ++i) {
                alanlar << (s.deger(i).isNull() ? QStringLiteral("-") : sayiMetni(s.deger(i)));
            }
            l << alanlar.join(QLatin1Char('/'));
        }
        return l;
    };
    const auto kayitTutari = [this](const QString& no, const QString& kosul) {
        return Ondalik::sayidan(
                   tutar(QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k JOIN "
                                        "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? "
                                        "AND k.Sil = 0 AND ") +
                             kosul,
                         {no}))
            .yuvarla(2);
    };
    const QString stoklu =
        QStringLiteral("EXISTS (SELECT 1 FROM Stok_H s WHERE s.Kayit_No = k.Kayit_No)");
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kaynak = QStringLiteral("KD%1").arg(++n);
        const QString no = QStringLiteral("77%1").arg(n);
        const bool faturaya = d.hedefTur == SatisFaturasi;
        {
            EvrakModeli m = belgeModeli(d.kaynakTur, kaynak, kalemler);
            m.secenekler.kdvDahil = true;
            if (d.iskonto != nullptr) {
                m.secenekler.genelIskonto = true;
                m.secenekler.genelIskontoOrani = ondalik(d.iskonto);
            }
            ASSERT_EQ(d.kaynakTur == SatisSiparisi
                          ? siparisKaydet(sirket(), m, QStringLiteral("001"))
                          : irsaliyeKaydet(sirket(), m, QStringLiteral("001")),
                      std::nullopt);
        }
        std::vector<DonusumKalemi> satir = satirlar(kaynak, d.kaynakEvrak, d.kaynakIslem);
        ASSERT_EQ(satir.size(), kalemler.size());
        for (std::size_t i = 0; i < satir.size(); ++i) {
            satir[i].secili = std::find(d.secilen.begin(), d.secilen.end(), i) != d.secilen.end();
        }
        ASSERT_EQ(donustur(istek(d.hedefTur, d.kaynakTur, no, satir)), std::nullopt);

        const std::optional<YuklenenFatura> f = faturaya
                                                    ? faturaYukle(sirket(), {no, Maskeler()})
                                                    : irsaliyeYukle(sirket(), {no, Maskeler()});
        ASSERT_TRUE(f.has_value());
        EXPECT_TRUE(f->secenekler.kdvDahil);
        ASSERT_EQ(f->kalemler.size(), d.secilen.size());
        for (std::size_t i = 0; i < d.secilen.size(); ++i) {
            const Kalem& k = kalemler[d.secilen[i]];
            EXPECT_EQ(f->kalemler[i].miktar, ondalik(k.miktar)) << "line " << i;
            EXPECT_EQ(f->kalemler[i].birimFiyat, ondalik(k.fiyat)) << "line " << i;
            EXPECT_EQ(f->kalemler[i].tutar, ondalik(k.tutar)) << "line " << i;
        }
        EvrakModeli m = belgeModeli(d.hedefTur, no, {});
        m.baslik = f->baslik;
        m.secenekler = f->secenekler;
        m.kalemleriYukle(std::vector<EvrakKalemi>(f->kalemler));
        const EvrakToplamlari t = m.toplamlar();
        EXPECT_EQ(t.araToplam + t.kdv, t.genelToplam);
        EXPECT_EQ(t.genelToplam, ondalik(d.G));
        EXPECT_EQ(t.kdv, ondalik(d.kdv));
        EXPECT_EQ(kayitTutari(no, stoklu), ondalik(d.satirlar));
        if (faturaya) {
            EXPECT_EQ(kayitTutari(no, QStringLiteral("k.islem_Kod = %1").arg(Satis_Kdv)),
                      ondalik(d.kdv));
            EXPECT_EQ(
                kayitTutari(no,
                            QStringLiteral("k.islem_Kod = %1 AND NOT ").arg(Satis_Kalemi) + stoklu),
                ondalik(d.fark));
            // The party is charged GENEL TOPLAM.
            EXPECT_EQ(kayitTutari(no, QStringLiteral("k.B_Hs = 120 AND k.B_MID = '001'")),
                      ondalik(d.G));
        }
        if (faturaya && d.kaynakTur == SatisSiparisi && d.secilen.size() == kalemler.size()) {
            // The order's VAT record goes with its last line.
            EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND "
                                          "islem_Kod = ? AND Sil = 0"),
                           {kaynak, Satis_Kdv}),
                      0);
        }
        const QStringList once = kayitlar(no);
        ASSERT_EQ(faturaya ? faturaKaydet(sirket(), m, QStringLiteral("001"))
                           : irsaliyeKaydet(sirket(), m, QStringLiteral("001")),
                  std::nullopt);
        EXPECT_EQ(kayitlar(no), once);
    }
}

// A note whose amounts include VAT converted beside one whose amounts don't makes an invoice of
// the stored nets with the VAT on them, as before: 118,00 at 18 % (net 100,00) and 50,00 at
// 18 % are lines 150,00, VAT 27,00 and a grand total of 177,00.
TEST_P(DonusumTest, VatIncludedBesideVatExcludedConvertsFromTheNets) {
    using namespace EvrakKodu;
    EvrakModeli dahil = belgeModeli(SatisIrsaliyesi, QStringLiteral("KM1"),
                                    {{"0002", "1", "Adet", "118", "118", "18"}});
    dahil.secenekler.kdvDahil = true;
    ASSERT_EQ(irsaliyeKaydet(sirket(), dahil, QStringLiteral("001")), std::nullopt);
    belge(SatisIrsaliyesi, QStringLiteral("KM2"), {{"0002", "1", "Adet", "50", "50", "18"}});
    std::vector<DonusumKalemi> satir =
        satirlar(QStringLiteral("KM1"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi);
    for (const DonusumKalemi& k :
         satirlar(QStringLiteral("KM2"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi)) {
        satir.push_back(k);
    }
    ASSERT_EQ(donustur(istek(SatisFaturasi, SatisIrsaliyesi, QStringLiteral("781"), satir)),
              std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("781")),
              (QStringList{"2:1:100 irsKM1", "2:1:50 irsKM2", "3:1:27"}));
    EvrakSecenekleri s;
    ASSERT_TRUE(secenekSatiriOku(sirket(), QStringLiteral("781"), Satis_Faturasi, s));
    EXPECT_FALSE(s.kdvDahil);
}

// A note or order whose amounts include VAT, stored before its lines kept their amounts, converts
// to what its window shows, the lines as its loader gives them back. 1 x 1,01 and 2 x 1,10 at
// 20 %: 3,21, VAT inside 3,21 x 20 / 120 = 0,535 -> 0,54, nets 0,84 + 1,83 = 2,67 (1,01 / 1,2 =
// 0,8417, 2,20 / 1,2 = 1,8333). The loader finds each line again from its quantity and the one
// price whose net is the stored one (0,84 and 0,92). The stored nets with VAT on top would make
// 2,67 + 0,534 -> 0,53 = 3,20.
TEST_P(DonusumTest, VatIncludedSourcesStoredBeforeConvertAsTheirWindowShows) {
    using namespace EvrakKodu;
    using namespace IslemKodu;
    const std::vector<Kalem> kalemler{{"0002", "1", "Adet", "1,01", "1,01", "20"},
                                      {"0002", "2", "Adet", "1,10", "2,2", "20"}};
    const struct {
        const char* ad;
        const QString& kaynakTur;
        int kaynakEvrak;
        int kaynakIslem;
        const QString& hedefTur;
    } durumlar[] = {
        {"note", SatisIrsaliyesi, Satis_Irsaliyesi, Satis_Irsaliye_Kalemi, SatisFaturasi},
        {"order", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisFaturasi},
        {"order into a note", SatisSiparisi, Satis_Siparisi, Satis_Kalemi, SatisIrsaliyesi},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kaynak = QStringLiteral("KO%1").arg(++n);
        const QString no = QStringLiteral("76%1").arg(n);
        const bool faturaya = d.hedefTur == SatisFaturasi;
        EvrakModeli m = belgeModeli(d.kaynakTur, kaynak, kalemler);
        m.secenekler.kdvDahil = true;
        ASSERT_EQ(d.kaynakTur == SatisSiparisi ? siparisKaydet(sirket(), m, QStringLiteral("001"))
                                               : irsaliyeKaydet(sirket(), m, QStringLiteral("001")),
                  std::nullopt);
        // As an earlier version left them: nets only.
        for (const char* tablo : {"Stok_H", "Stok_Sip"}) {
            calistir(sirket(), QStringLiteral("UPDATE %1 SET Kdv_Dahil_Tutar = NULL, "
                                              "Kdv_Dahil_Fiyat = NULL")
                                   .arg(QLatin1String(tablo)));
        }
        calistir(sirket(), QStringLiteral("UPDATE Fatura SET Kdv_Dahil_Tutar = NULL"));

        const DonusumIstegi i =
            istek(d.hedefTur, d.kaynakTur, no, satirlar(kaynak, d.kaynakEvrak, d.kaynakIslem));
        const std::optional<DonusumOnizlemesi> o = donusumOnizlemesi(sirket(), i);
        ASSERT_TRUE(o.has_value());
        EXPECT_FALSE(o->netlerden);
        EXPECT_EQ(o->toplamlar.genelToplam, ondalik("3,21"));
        EXPECT_EQ(o->toplamlar.kdv, ondalik("0,54"));
        ASSERT_EQ(donustur(i), std::nullopt);
        const QString irs =
            d.kaynakTur == SatisIrsaliyesi ? QStringLiteral(" irs") + kaynak : QString();
        if (faturaya) {
            EXPECT_EQ(ozet(no), (QStringList{"2:1:0.84" + irs, "2:1:1.83" + irs, "3:1:0.54"}));
        } else {
            EXPECT_EQ(ozet(no), (QStringList{"14:5:0.84", "14:5:1.83"}));
        }
        if (d.kaynakTur == SatisSiparisi && faturaya) {
            // The order's VAT record goes whole with its lines.
            EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND "
                                          "islem_Kod = ? AND Sil = 0"),
                           {kaynak, Satis_Kdv}),
                      0);
        }
        const std::optional<YuklenenFatura> f = faturaya
                                                    ? faturaYukle(sirket(), {no, Maskeler()})
                                                    : irsaliyeYukle(sirket(), {no, Maskeler()});
        ASSERT_TRUE(f.has_value());
        EXPECT_TRUE(f->secenekler.kdvDahil);
        ASSERT_EQ(f->kalemler.size(), 2u);
        EXPECT_EQ(f->kalemler[0].tutar, ondalik("1,01"));
        EXPECT_EQ(f->kalemler[0].birimFiyat, ondalik("1,01"));
        EXPECT_EQ(f->kalemler[1].tutar, ondalik("2,2"));
        EXPECT_EQ(f->kalemler[1].birimFiyat, ondalik("1,1"));
    }
}

// Where no single answer gives a line's amount back, the conversion makes its document of the
// stored nets, as before, and says so. Three lines of 1 x 1,10 at 20 %: VAT inside 3,30 is 0,55,
// nets 2,75 = 0,91 + 0,92 + 0,92 (each 0,9167 -> 0,92, the kuruş over taken off the first); no
// price whose net is 0,92 nets 0,91 for one piece, so the first line shows 0,91 x 1,2 = 1,09.
// Invoice: lines 2,75, VAT 2,75 x 0,2 = 0,55, 3,30, amounts without VAT.
TEST_P(DonusumTest, NoSingleAnswerConvertsFromTheNetsAndSaysSo) {
    using namespace EvrakKodu;
    const Kalem bir{"0002", "1", "Adet", "1,10", "1,1", "20"};
    EvrakModeli m = belgeModeli(SatisIrsaliyesi, QStringLiteral("KO9"), {bir, bir, bir});
    m.secenekler.kdvDahil = true;
    ASSERT_EQ(irsaliyeKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    calistir(sirket(),
             QStringLiteral("UPDATE Stok_H SET Kdv_Dahil_Tutar = NULL, Kdv_Dahil_Fiyat = NULL"));
    calistir(sirket(), QStringLiteral("UPDATE Fatura SET Kdv_Dahil_Tutar = NULL"));
    const DonusumIstegi i =
        istek(SatisFaturasi, SatisIrsaliyesi, QStringLiteral("769"),
              satirlar(QStringLiteral("KO9"), Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi));
    const std::optional<DonusumOnizlemesi> o = donusumOnizlemesi(sirket(), i);
    ASSERT_TRUE(o.has_value());
    EXPECT_TRUE(o->netlerden);
    EXPECT_EQ(o->toplamlar.genelToplam, ondalik("3,30"));
    ASSERT_EQ(donustur(i), std::nullopt);
    EXPECT_EQ(ozet(QStringLiteral("769")),
              (QStringList{"2:1:0.91 irsKO9", "2:1:0.92 irsKO9", "2:1:0.92 irsKO9", "3:1:0.55"}));
    EvrakSecenekleri s;
    ASSERT_TRUE(secenekSatiriOku(sirket(), QStringLiteral("769"), Satis_Faturasi, s));
    EXPECT_FALSE(s.kdvDahil);
}

ONM_MOTORLAR(DonusumTest);

}  // namespace
}  // namespace onm::test
