#include <gtest/gtest.h>

#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/invoice/FaturaMotoru.h"
#include "instalments/TaksitIslemleri.h"
#include "instalments/TaksitTahsilati.h"
#include "ortak/AyniAnda.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "stock/BirimliKart.h"
#include "stocktools/AktarimOrtami.h"
#include "stocktools/SilinenKayitlar.h"
#include "trips/SeferIslemleri.h"
#include "trips/SeferVerisi.h"

namespace onm::test {
namespace {

// A restore from the deleted-records list of a posting whose place a later record took: the
// customer Çağrı Ltd. (120.01.001) with a plan F100 of 1.200,00 in three instalments, trips
// invoiced to the customer, a stock card with an opening.
class GeriAlmaTest : public AktarimTesti {
  protected:
    void SetUp() override {
        AktarimTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
    }

    // The mark written as the list's click writes it, over the row as read just before; the
    // refusal, empty when the row came back.
    std::string geriAl(const QString& kayitNo) const {
        QString surum = surumOku(sirket(), silinenKaydiKaynagi(kayitNo.toLongLong()));
        return silinmeIsaretiYaz(sirket(), kayitNo, false, surum).value_or(QString()).toStdString();
    }
    int sil(const QString& kayitNo) const {
        return tekDeger(sirket(), QStringLiteral("SELECT Sil FROM Kayit WHERE Kayit_No = ?"),
                        {kayitNo.toLongLong()})
            .toInt();
    }
    // What the customer was credited and debited, and what the YTL cash holds, over the live
    // postings.
    double toplam(const char* kosul) const {
        return tekDeger(sirket(), QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit "
                                                 "k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                                                 "WHERE k.Sil = 0 AND %1")
                                      .arg(QLatin1String(kosul)))
            .toDouble();
    }
    double alacak() const { return toplam("k.A_Hs = 120 AND k.A_MID = '001'"); }
    double borc() const { return toplam("k.B_Hs = 120 AND k.B_MID = '001'"); }
    double kasa() const { return toplam("k.B_Hs = 100 AND k.B_MID = '001'"); }

    // The plan F100 as its window saves it after "Uygula".
    TaksitPlaniFisi plan(double pesinat) const {
        TaksitPlaniFisi f;
        f.ahs = QStringLiteral("120");
        f.grp = QStringLiteral("01");
        f.hsp = QStringLiteral("001");
        f.hspAd = QStringLiteral("Çağrı Ltd.");
        f.trh = QStringLiteral("10.03.2024");
        f.ftr = QStringLiteral("F100");
        f.ftrNo = QStringLiteral("F100");
        f.paraBirimi = QStringLiteral("YTL");
        f.gnTplm = sayiBicimle(1200, QStringLiteral("##,###0.00"));
        f.psn = sayiBicimle(pesinat, QStringLiteral("##,###0.00"));
        f.ack = QStringLiteral("Peşin");
        for (const PlanTaksidi& p :
             TAKSITPLANI(1200, pesinat, 3, QDate(2024, 4, 15), QStringLiteral("YTL"),
                         QStringLiteral("##,###0.00"))) {
            f.satirlar.push_back({"", QString::number(p.no), p.vade, "", p.tutar, "YTL"});
        }
        return f;
    }
    // The plan loaded in its window and saved with another down payment.
    void pesinatiDegistir(double pesinat) const {
        TaksitPlaniFisi f = plan(pesinat);
        planYukle(sirket(), f);
        f.psn = sayiBicimle(pesinat, QStringLiteral("##,###0.00"));
        f.satirlar = plan(pesinat).satirlar;
        ASSERT_EQ(planKaydet(sirket(), f), std::nullopt);
    }
    qlonglong ilkTaksit() const {
        return tekDeger(sirket(), QStringLiteral("SELECT ID FROM Taksit_H WHERE Sil = 0 AND "
                                                 "Evrak_No = 'F100' AND Taksit_Sayisi = 1"))
            .toLongLong();
    }
    // The posting the instalment is tied to.
    QString odeyen(qlonglong taksit) const {
        return tekDeger(sirket(), QStringLiteral("SELECT Kayit_No FROM Taksit_H WHERE ID = ?"),
                        {taksit})
            .toString();
    }
    // A collection of 400,00 for the instalment, as the statement fills the window.
    static TaksitTahsilatFisi tahsilat(qlonglong taksit) {
        TaksitTahsilatFisi f;
        f.taksitId = QString::number(taksit);
        f.kasa.tarih = QDate(2024, 4, 20);
        f.kasa.vade = QDate(2024, 4, 15);
        f.kasa.islemAdi = QStringLiteral("Nakit Tahsilat");
        f.kasa.alacakliAdi = QStringLiteral("Çağrı Ltd.");
        f.kasa.borcluAdi = QStringLiteral("Kasa YTL");
        f.kasa.doviz = QStringLiteral("YTL");
        f.kasa.ytl = QStringLiteral("400,00");
        f.kasa.usd = f.kasa.euro = f.kasa.kur = QStringLiteral("0,00");
        f.kasa.aciklama = QStringLiteral("F100 No'lu Faturanın 1.Taksit Ödemesi");
        return f;
    }
    // That collection saved; its posting.
    QString tahsilEt(qlonglong taksit) const {
        TaksitTahsilatFisi f = tahsilat(taksit);
        QString mesaj;
        EXPECT_EQ(taksitTahsilatKaydet(sirket(), f, mesaj), std::nullopt);
        return f.kasa.kayitNo;
    }
    // Two users at once: one restores the undone collection `ilk`, the other collects the
    // instalment anew. The refusal of the one refused.
    std::optional<QString> geriAlmaVeTahsilatAyniAnda(const QString& ilk, qlonglong taksit) {
        const QString surum = surumOku(sirket(), silinenKaydiKaynagi(ilk.toLongLong()));
        return birininReddi(ayniAnda(
            {QStringLiteral("Kayit"), QStringLiteral("Taksit_H")},
            [&](const QSqlDatabase& baska) {
                QString okunan = surum;
                return silinmeIsaretiYaz(baska, ilk, false, okunan);
            },
            [&](const QSqlDatabase& baska) {
                TaksitTahsilatFisi t = tahsilat(taksit);
                QString mesaj;
                return taksitTahsilatKaydet(baska, t, mesaj);
            }));
    }
    // After such a race: the customer credited and the cash holding 400,00 once, and the
    // instalment tied to a live collection.
    void birKezOdendi(qlonglong taksit) const {
        EXPECT_DOUBLE_EQ(alacak(), 400);
        EXPECT_DOUBLE_EQ(kasa(), 400);
        EXPECT_EQ(tekDeger(sirket(),
                           QStringLiteral("SELECT k.Sil FROM Taksit_H t JOIN Kayit k ON "
                                          "k.Kayit_No = t.Kayit_No WHERE t.ID = ?"),
                           {taksit})
                      .toInt(),
                  0);
    }
    // The collection opened by its number and deleted in its window.
    void tahsilatiSil(const QString& kayitNo) const {
        TaksitTahsilatFisi l;
        ASSERT_EQ(taksitTahsilatYukle(sirket(), kayitNo, l), std::nullopt);
        ASSERT_EQ(taksitTahsilatSil(sirket(), kayitNo, l.taksitId, l.kasa.surum), std::nullopt);
    }
};

// A collection undone in its window comes back from the list and pays its instalment again,
// unless the instalment was collected anew meanwhile: then the list refuses in words and
// nothing moves.
TEST_P(GeriAlmaTest, TahsilatYeniTahsilatinYanindaGeriAlinmaz) {
    TaksitPlaniFisi f = plan(0);
    ASSERT_EQ(planKaydet(sirket(), f), std::nullopt);
    const qlonglong taksit = ilkTaksit();
    const QString ilk = tahsilEt(taksit);
    ASSERT_FALSE(ilk.isEmpty());
    tahsilatiSil(ilk);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(alacak(), 0);

    // Nothing took its place: restored, it pays the instalment again.
    ASSERT_EQ(geriAl(ilk), "");
    EXPECT_EQ(odeyen(taksit), ilk);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_DOUBLE_EQ(kasa(), 400);
    EXPECT_TRUE(planOdenmis(sirket(), QStringLiteral("F100")));

    tahsilatiSil(ilk);
    ASSERT_FALSE(HasFatalFailure());
    const QString yeni = tahsilEt(taksit);
    ASSERT_FALSE(yeni.isEmpty());
    ASSERT_NE(yeni, ilk);
    // The undone receipt's number K1 held by no live posting, the newer one takes it.
    EXPECT_EQ(geriAl(ilk),
              QStringLiteral("Bu tahsilat geri alınamaz: ödediği taksit (Evrak No: F100, 1. "
                             "taksit, vade 15.04.2024) sonradan başka bir tahsilatla ödenmiş "
                             "(Kayıt No: %1, Evrak No: K1). Taksit iki kez tahsil edilemez; önce "
                             "o tahsilatı siliniz.")
                  .arg(yeni)
                  .toStdString());
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_EQ(odeyen(taksit), yeni);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_DOUBLE_EQ(kasa(), 400);

    // The newer collection undone in turn: the instalment is still tied to it, so the first
    // would pay nothing; the newer one comes back and pays it.
    tahsilatiSil(yeni);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(geriAl(ilk),
              QStringLiteral("Bu tahsilat geri alınamaz: ödediği taksit (Evrak No: F100, 1. "
                             "taksit, vade 15.04.2024) sonradan başka bir tahsilata bağlandı "
                             "(Kayıt No: %1, Evrak No: K1, silinmiş). Taksidi ödeyen tahsilat o "
                             "kayıttır; gerekirse onu geri alınız.")
                  .arg(yeni)
                  .toStdString());
    EXPECT_DOUBLE_EQ(alacak(), 0);
    ASSERT_EQ(geriAl(yeni), "");
    EXPECT_EQ(odeyen(taksit), yeni);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_DOUBLE_EQ(kasa(), 400);
    EXPECT_EQ(sil(ilk), 1);
}

// One user restores an undone collection while another collects its instalment anew: one of
// the two is refused, and the customer is credited once.
TEST_P(GeriAlmaTest, AyniAndaGeriAlmaVeYeniTahsilattanBiriKaydedilir) {
    TaksitPlaniFisi f = plan(0);
    ASSERT_EQ(planKaydet(sirket(), f), std::nullopt);
    const qlonglong taksit = ilkTaksit();
    const QString ilk = tahsilEt(taksit);
    tahsilatiSil(ilk);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<QString> ret = geriAlmaVeTahsilatAyniAnda(ilk, taksit);
    ASSERT_TRUE(ret);
    EXPECT_TRUE(*ret == TaksitTahsilatMesaji::TahsilEdilmis ||
                ret->startsWith(QStringLiteral("Bu tahsilat geri alınamaz: ödediği taksit")))
        << ret->toStdString();
    birKezOdendi(taksit);
}

// The same two users once the plan was saved again unchanged after the collection was undone:
// the restore pays the plan's new first instalment, so either the restore or the new
// collection is refused, and the customer is credited once for an instalment tied to a live
// collection.
TEST_P(GeriAlmaTest, YenidenKaydedilenPlandaAyniAndaGeriAlmaVeYeniTahsilattanBiriKaydedilir) {
    TaksitPlaniFisi f = plan(0);
    ASSERT_EQ(planKaydet(sirket(), f), std::nullopt);
    const QString ilk = tahsilEt(ilkTaksit());
    tahsilatiSil(ilk);
    pesinatiDegistir(0);
    ASSERT_FALSE(HasFatalFailure());
    const qlonglong taksit = ilkTaksit();
    ASSERT_EQ(odeyen(taksit), QStringLiteral("0"));
    const std::optional<QString> ret = geriAlmaVeTahsilatAyniAnda(ilk, taksit);
    ASSERT_TRUE(ret);
    EXPECT_TRUE(*ret == TaksitTahsilatMesaji::TahsilEdilmis ||
                ret->startsWith(QStringLiteral("Bu tahsilat geri alınamaz: ödediği taksidin "
                                               "planı sonradan yeniden kaydedildi")))
        << ret->toStdString();
    birKezOdendi(taksit);
}

// A plan's down payment dropped (the plan saved without one) is refused while the plan took a
// down payment again, and while its instalments carry the whole amount; once no row of the plan
// stands, nothing is in its place and it comes back.
TEST_P(GeriAlmaTest, PlaninIkinciPesinatiGeriAlinmaz) {
    TaksitPlaniFisi f = plan(300);
    ASSERT_EQ(planKaydet(sirket(), f), std::nullopt);
    const QString ilk = f.psntKyt;
    ASSERT_FALSE(ilk.isEmpty());
    pesinatiDegistir(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(sil(ilk), 1);

    pesinatiDegistir(300);
    ASSERT_FALSE(HasFatalFailure());
    TaksitPlaniFisi y = plan(300);
    planYukle(sirket(), y);
    const QString yeni = y.psntKyt;
    ASSERT_FALSE(yeni.isEmpty());
    ASSERT_NE(yeni, ilk);
    EXPECT_EQ(geriAl(ilk),
              QStringLiteral("Bu peşinat geri alınamaz: taksit planının (Evrak No: F100) canlı "
                             "bir peşinatı var (Kayıt No: %1, Evrak No: %2). Bir plana ikinci "
                             "peşinat alınamaz; önce planın peşinatını kaldırınız.")
                  .arg(yeni, y.psntEvrNo)
                  .toStdString());
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(alacak(), 300);
    EXPECT_DOUBLE_EQ(kasa(), 300);

    // The plan without a down payment again: its instalments stand in the first one's place.
    pesinatiDegistir(0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(kasa(), 0);
    const std::string yeniden =
        "Bu peşinat geri alınamaz: taksit planı (Evrak No: F100) sonradan peşinatsız yeniden "
        "kaydedildi ve tutarın tamamı taksitlerine dağıtıldı. Peşinat iki kez sayılamaz; peşinat "
        "gerekiyorsa planı peşinatla yeniden kaydediniz.";
    EXPECT_EQ(geriAl(ilk), yeniden);
    EXPECT_EQ(geriAl(yeni), yeniden);
    EXPECT_DOUBLE_EQ(kasa(), 0);

    // The plan's instalments deleted as its window deletes them: nothing stands there.
    TaksitPlaniFisi s = plan(0);
    planYukle(sirket(), s);
    QStringList idler;
    for (const PlanSatiri& p : s.satirlar) {
        idler << p.id;
    }
    ASSERT_EQ(idler.size(), 3);
    ASSERT_EQ(planSil(sirket(), s, idler), std::nullopt);
    ASSERT_EQ(geriAl(ilk), "");
    EXPECT_DOUBLE_EQ(alacak(), 300);
    EXPECT_DOUBLE_EQ(kasa(), 300);
}

// A card's opening set to zero and set again: the first opening is refused, and the card's
// stock stays what the card shows. Without a new opening, the first comes back.
TEST_P(GeriAlmaTest, KartinIkinciAcilisiGeriAlinmaz) {
    const QString sid =
        birimliKart(QStringLiteral("ACL"), QStringLiteral("Ampul"), QStringLiteral("Adet"),
                    QString(), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_FALSE(sid.isEmpty());
    const auto acilisiYaz = [&](const QString& bakiye) {
        std::optional<StokKarti> k = stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti);
        ASSERT_TRUE(k);
        k->BAKIYETEXT = bakiye;
        ASSERT_TRUE(stokKartiKaydet(*k, KartCesidi::StokKarti).kaydedildi);
    };
    const QString ilk = stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti)->KYT;
    ASSERT_FALSE(ilk.isEmpty());
    acilisiYaz(QStringLiteral("0"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(miktar(sid), 0);

    acilisiYaz(QStringLiteral("7"));
    ASSERT_FALSE(HasFatalFailure());
    const QString yeni = stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti)->KYT;
    ASSERT_NE(yeni, ilk);
    EXPECT_EQ(geriAl(ilk),
              QStringLiteral("Bu açılış kaydı geri alınamaz: stok kartının (ACL - Ampul) bu depo "
                             "ve lotta canlı bir açılış kaydı var (Kayıt No: %1). Bir karta "
                             "ikinci açılış yazılamaz; önce kartın açılışını değiştiriniz.")
                  .arg(yeni)
                  .toStdString());
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(miktar(sid), 7);
    EXPECT_EQ(stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti)->BAKIYETEXT, "7");

    acilisiYaz(QStringLiteral("0"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(geriAl(ilk), "");
    EXPECT_DOUBLE_EQ(miktar(sid), 10);
    EXPECT_EQ(stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti)->BAKIYETEXT, "10");
}

// Trips S-1 (100,00) and S-2 (150,00) invoiced as 120 (250,00 and 18% VAT: 295,00), the invoice
// deleted, which frees the trips. None of its rows that debit the customer comes back while the
// trips are open, nor once they are invoiced again as 121: the customer owes 295,00 once.
TEST_P(GeriAlmaTest, SeferFaturasiSeferlerinYeniFaturasininYanindaGeriAlinmaz) {
    stok(10, QStringLiteral("H1"), QStringLiteral("Nakliye Hizmeti"), 0, {}, 1, {}, 0);
    calistir(sirket(), QStringLiteral("INSERT INTO Plk_Kod (Plaka_Kod, il, Gumruk) VALUES "
                                      "('0049', 'Almanya', 0)"));
    calistir(sirket(), QStringLiteral("INSERT INTO Arac_Tanim_Yd (Plaka) VALUES ('34 ABC 12')"));
    calistir(sirket(), QStringLiteral("INSERT INTO Mal_Tanim_Yd (Mal_Kodu, Mal_Bilgisi) VALUES "
                                      "('M1', 'Tekstil')"));
    for (const auto& [no, ytl] : {std::pair{"S-1", 100.0}, std::pair{"S-2", 150.0}}) {
        SeferKaydi s;
        s.seferNo = QString::fromLatin1(no);
        s.yuk = QStringLiteral("0049");
        s.ytl = ytl;
        seferYaz(sirket(), s);
    }
    const auto faturala = [&](const QString& no) {
        SeferFaturasi f;
        f.evrakNo = no;
        f.hizmetSid = QStringLiteral("0010");
        f.tarih = QDate(2024, 3, 31);
        f.vade = QDate(2024, 4, 30);
        f.paraBirimi = ParaYtl;
        f.kdvOrani = QStringLiteral("18");
        f.hesap = {QStringLiteral("01"), QStringLiteral("001")};
        f.seferler = seferler(sirket(), SeferTuru::YurtDisi, f.hesap, QDate(2024, 3, 1),
                              QDate(2024, 3, 31), Maskeler());
        ASSERT_EQ(f.seferler.size(), 2U);
        for (SeferSatiri& s : f.seferler) {
            s.secili = true;
        }
        ASSERT_EQ(seferFaturasiKaydet(sirket(), f, Maskeler(), QStringLiteral("001")),
                  std::nullopt);
    };
    faturala(QStringLiteral("120"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(borc(), 295);
    ASSERT_GT(
        faturaSil(sirket(), QStringLiteral("120"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                  belgeSurumu(sirket(), QStringLiteral("120"), {EvrakKodu::Satis_Faturasi})),
        0);
    EXPECT_DOUBLE_EQ(borc(), 0);
    QStringList satirlar;
    Sorgu s(sirket(), QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = '120' AND Sil = "
                                     "1 AND B_Hs = 120 AND B_MID = '001' ORDER BY Kayit_No"));
    s.calistir();
    while (s.sonraki()) {
        satirlar << s.deger(0).toString();
    }
    ASSERT_FALSE(satirlar.isEmpty());

    const struct {
        const char* yeniFatura;  // the trips' next invoice; none: left open
        QString mesaj;
    } durumlar[] = {
        {nullptr,
         QStringLiteral("Bu fatura kaydı geri alınamaz: faturaladığı seferler (Yurt Dışı Sefer "
                        "No: S-1, S-2) fatura silinirken serbest bırakıldı. Faturayı seferlerden "
                        "yeniden kesiniz.")},
        {"121", QStringLiteral("Bu fatura kaydı geri alınamaz: faturaladığı seferler (Yurt Dışı "
                               "Sefer No: S-1, S-2) sonradan 121 No'lu faturayla "
                               "faturalandırılmış. Seferler iki kez faturalandırılamaz; önce o "
                               "faturayı siliniz.")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yeniFatura == nullptr ? "open trips" : "invoiced again");
        if (d.yeniFatura != nullptr) {
            faturala(QString::fromLatin1(d.yeniFatura));
            ASSERT_FALSE(HasFatalFailure());
        }
        const double once = borc();
        for (const QString& no : satirlar) {
            EXPECT_EQ(geriAl(no), d.mesaj.toStdString());
            EXPECT_EQ(sil(no), 1);
        }
        EXPECT_DOUBLE_EQ(borc(), once);
    }
    EXPECT_DOUBLE_EQ(borc(), 295);
    EXPECT_EQ(faturaSeferleri(sirket(), SeferTuru::YurtDisi,
                              {QStringLiteral("01"), QStringLiteral("001")}, QStringLiteral("121"),
                              Maskeler())
                  .size(),
              2U);
}

ONM_MOTORLAR(GeriAlmaTest);

}  // namespace
}  // namespace onm::test
