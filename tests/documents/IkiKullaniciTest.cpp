#include <QSqlDatabase>
#include <functional>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "definitions/IslemTanimlari.h"
#include "documents/AcilanBelge.h"
#include "documents/KayitOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "instalments/TaksitIslemleri.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {
namespace {

// Two users of one company, each on a connection of their own as two running programs hold
// them: a window saves only over the version of the document it loaded.
class IkiKullaniciTest : public KayitTesti {
  protected:
    using Is = std::function<void(const QSqlDatabase&)>;

    static void baskasi(const Is& is) { baskaKullanici(is); }

    // The invoice as the invoice window loads it.
    static EvrakModeli faturayiAc(const QSqlDatabase& db, const QString& no) {
        EvrakModeli m;
        std::optional<YuklenenFatura> y = faturaYukle(db, {no, m.maskeler});
        if (!y) {
            ADD_FAILURE() << "no invoice " << no.toStdString();
            return m;
        }
        m.baslik = y->baslik;
        m.secenekler = y->secenekler;
        m.kalemleriYukle(std::move(y->kalemler));
        return m;
    }

    // A line of service card 0002 (no stock account, so no cost record) at 18 % VAT.
    static EvrakKalemi hizmet(const char* miktar, const char* fiyat, const char* tutar) {
        return kalem({"0002", miktar, "Adet", fiyat, tutar});
    }
    static void degistir(EvrakModeli& m, int sira, const char* miktar, const char* fiyat,
                         const char* tutar) {
        EvrakKalemi k = m.kalem(sira);
        k.miktar = ondalik(miktar);
        k.birimFiyat = ondalik(fiyat);
        k.tutar = ondalik(tutar);
        m.kalemDegistir(sira, k, false);
    }
    static std::optional<QString> kaydetIle(const QSqlDatabase& db, EvrakModeli& m) {
        return faturaKaydet(db, m, QStringLiteral("001"));
    }

    // The live amounts of the invoice's line records and of its VAT record.
    QList<double> tutarlar(const QString& no, int islemKodu) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                               "k.Kayit_No WHERE k.Evrak_No = ? AND k.islem_Kod = ? AND k.Sil = "
                               "0 ORDER BY k.Kayit_No"),
                {no, islemKodu});
        s.calistir();
        QList<double> l;
        while (s.sonraki()) {
            l << s.deger(0).toDouble();
        }
        return l;
    }
};

// The two ways a second user's save is lost: A and B open one invoice, B saves a change, A
// then saves another. A is refused and nothing of A's is written; B's invoice stands whole,
// its VAT record agreeing with its lines.
TEST_P(IkiKullaniciTest, ASaveOverAnotherUsersSaveIsRefused) {
    struct Durum {
        const char* ad;
        const char* no;
        std::vector<EvrakKalemi> kalemler;
        std::function<void(EvrakModeli&)> bDegistirir;
        std::function<void(EvrakModeli&)> aDegistirir;
        QList<double> satirlar;  // after B's save
        double kdv;
    };
    const Durum durumlar[] = {
        // 10 x 150,00; B makes it 12 (1.800,00, VAT 324,00); A prices it 160,00.
        {"stale quantity",
         "1000",
         {hizmet("10", "150", "1500")},
         [](EvrakModeli& m) { degistir(m, 0, "12", "150", "1800"); },
         [](EvrakModeli& m) { degistir(m, 0, "10", "160", "1600"); },
         {1800},
         324},
        // 1 x 100,00; B adds 1 x 50,00 (VAT 18,00 + 9,00); A makes its line 2 x 100,00.
        {"stale added line",
         "1001",
         {hizmet("1", "100", "100")},
         [](EvrakModeli& m) { m.kalemEkle(hizmet("1", "50", "50")); },
         [](EvrakModeli& m) { degistir(m, 0, "2", "100", "200"); },
         {100, 50},
         27},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QString::fromUtf8(d.no);
        EvrakModeli yeni = belgeModeli(SatisFaturasi, no, {});
        yeni.kalemleriYukle(d.kalemler);
        ASSERT_EQ(kaydetIle(sirket(), yeni), std::nullopt);

        EvrakModeli a = faturayiAc(sirket(), no);
        baskasi([&](const QSqlDatabase& db) {
            EvrakModeli b = faturayiAc(db, no);
            d.bDegistirir(b);
            ASSERT_EQ(kaydetIle(db, b), std::nullopt);
        });
        const QStringList bninki = kayitlar(no);
        ASSERT_EQ(tutarlar(no, IslemKodu::Satis_Kalemi), d.satirlar);

        d.aDegistirir(a);
        EXPECT_EQ(kaydetIle(sirket(), a), std::optional<QString>(SurumMesaji::Belge));
        EXPECT_EQ(kayitlar(no), bninki) << "nothing of A's written";
        EXPECT_EQ(tutarlar(no, IslemKodu::Satis_Kdv), QList<double>{d.kdv});
    }
}

// A window's own saves never refuse each other, and a window that loads after another user's
// save saves over it.
TEST_P(IkiKullaniciTest, AWindowsOwnSavesAndAFreshLoadAreAccepted) {
    EvrakModeli yeni = belgeModeli(SatisFaturasi, QStringLiteral("1002"), {});
    yeni.kalemleriYukle({hizmet("1", "100", "100")});
    ASSERT_EQ(kaydetIle(sirket(), yeni), std::nullopt);

    EvrakModeli a = faturayiAc(sirket(), QStringLiteral("1002"));
    degistir(a, 0, "2", "100", "200");
    ASSERT_EQ(kaydetIle(sirket(), a), std::nullopt);
    a.kalemEkle(hizmet("1", "50", "50"));
    ASSERT_EQ(kaydetIle(sirket(), a), std::nullopt) << "the second save of one window";
    a.kalemSil(1);
    ASSERT_EQ(kaydetIle(sirket(), a), std::nullopt) << "and a third, a line removed";
    EXPECT_EQ(tutarlar(QStringLiteral("1002"), IslemKodu::Satis_Kalemi), QList<double>{200});
    EXPECT_EQ(tutarlar(QStringLiteral("1002"), IslemKodu::Satis_Kdv), QList<double>{36});

    // The same user's second window over the invoice, then the first one again: the first
    // holds an old version and is refused; loaded again, it saves.
    baskasi([&](const QSqlDatabase& db) {
        EvrakModeli b = faturayiAc(db, QStringLiteral("1002"));
        degistir(b, 0, "3", "100", "300");
        ASSERT_EQ(kaydetIle(db, b), std::nullopt);
    });
    degistir(a, 0, "4", "100", "400");
    EXPECT_EQ(kaydetIle(sirket(), a), std::optional<QString>(SurumMesaji::Belge));
    a = faturayiAc(sirket(), QStringLiteral("1002"));
    degistir(a, 0, "4", "100", "400");
    ASSERT_EQ(kaydetIle(sirket(), a), std::nullopt);
    EXPECT_EQ(tutarlar(QStringLiteral("1002"), IslemKodu::Satis_Kdv), QList<double>{72});
}

// A document deleted by another user since it was loaded: the save says so rather than
// bringing it back, for an order as for an invoice.
TEST_P(IkiKullaniciTest, ADocumentDeletedElsewhereIsRefusedAsDeletedOrChanged) {
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("1003"), {});
    fatura.kalemleriYukle({hizmet("1", "100", "100")});
    ASSERT_EQ(kaydetIle(sirket(), fatura), std::nullopt);
    EvrakModeli siparis = belgeModeli(SatisSiparisi, QStringLiteral("S70"), {});
    siparis.kalemleriYukle({hizmet("1", "100", "100")});
    ASSERT_EQ(siparisKaydet(sirket(), siparis, QStringLiteral("001")), std::nullopt);

    baskasi([&](const QSqlDatabase& db) {
        ASSERT_GT(
            faturaSil(db, QStringLiteral("1003"), EvrakKodu::Satis_Faturasi, QStringLiteral("002"),
                      belgeSurumu(db, QStringLiteral("1003"), {EvrakKodu::Satis_Faturasi})),
            0);
        ASSERT_GT(
            siparisSil(db, QStringLiteral("S70"), EvrakKodu::Satis_Siparisi, QStringLiteral("002"),
                       belgeSurumu(db, QStringLiteral("S70"), {EvrakKodu::Satis_Siparisi})),
            0);
    });
    EXPECT_EQ(kaydetIle(sirket(), fatura), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(siparisKaydet(sirket(), siparis, QStringLiteral("001")),
              std::optional<QString>(SurumMesaji::Belge));
    EXPECT_TRUE(kayitlar(QStringLiteral("1003")).isEmpty());
    EXPECT_TRUE(kayitlar(QStringLiteral("S70"), true).isEmpty());
}

// A window's "Sil" voids only what it loaded. A and B open one invoice, dispatch note or order;
// B adds a line and saves; A deletes. A is refused with the version's words, nothing of the
// document is voided, B's line among it; opened again, A deletes it whole.
TEST_P(IkiKullaniciTest, AStaleDeleteVoidsNothingOfAnotherUsersLine) {
    using Kaydet = std::function<std::optional<QString>(const QSqlDatabase&, EvrakModeli&)>;
    using Yukle = std::function<std::optional<YuklenenFatura>(const QSqlDatabase&,
                                                              const FaturaYuklemeIstegi&)>;
    using Sil = std::function<int(const QSqlDatabase&, const QString&, const QString&)>;
    struct Durum {
        QString tur;
        const char* no;
        Kaydet kaydet;
        Yukle yukle;
        Sil sil;
        bool siparis;
    };
    const QString kullanici = QStringLiteral("001");
    const Durum durumlar[] = {
        {SatisFaturasi, "1010",
         [&](const QSqlDatabase& db, EvrakModeli& m) { return faturaKaydet(db, m, kullanici); },
         faturaYukle,
         [&](const QSqlDatabase& db, const QString& no, const QString& surum) {
             return faturaSil(db, no, EvrakKodu::Satis_Faturasi, kullanici, surum);
         },
         false},
        {SatisIrsaliyesi, "I1010",
         [&](const QSqlDatabase& db, EvrakModeli& m) { return irsaliyeKaydet(db, m, kullanici); },
         irsaliyeYukle,
         [&](const QSqlDatabase& db, const QString& no, const QString& surum) {
             return irsaliyeSil(db, no, EvrakKodu::Satis_Irsaliyesi, kullanici, surum);
         },
         false},
        {SatisSiparisi, "S1010",
         [&](const QSqlDatabase& db, EvrakModeli& m) { return siparisKaydet(db, m, kullanici); },
         siparisYukle,
         [&](const QSqlDatabase& db, const QString& no, const QString& surum) {
             return siparisSil(db, no, EvrakKodu::Satis_Siparisi, kullanici, surum);
         },
         true},
    };
    const auto ac = [](const Yukle& yukle, const QSqlDatabase& db, const QString& no) {
        EvrakModeli m;
        std::optional<YuklenenFatura> y = yukle(db, {no, m.maskeler});
        if (!y) {
            ADD_FAILURE() << "no document " << no.toStdString();
            return m;
        }
        m.baslik = y->baslik;
        m.secenekler = y->secenekler;
        m.kalemleriYukle(std::move(y->kalemler));
        return m;
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur.toStdString());
        const QString no = QString::fromLatin1(d.no);
        EvrakModeli yeni = belgeModeli(d.tur, no, {});
        yeni.kalemleriYukle({hizmet("1", "100", "100")});
        ASSERT_EQ(d.kaydet(sirket(), yeni), std::nullopt);

        const EvrakModeli a = ac(d.yukle, sirket(), no);
        baskasi([&](const QSqlDatabase& db) {
            EvrakModeli b = ac(d.yukle, db, no);
            b.kalemEkle(hizmet("1", "50", "50"));
            ASSERT_EQ(d.kaydet(db, b), std::nullopt);
        });
        const QStringList bninki = kayitlar(no, d.siparis);

        std::optional<QString> ret;
        try {
            d.sil(sirket(), no, a.baslik.surum);
        } catch (const KayitReddi& r) {
            ret = r.mesaj;
        }
        EXPECT_EQ(ret, std::optional<QString>(SurumMesaji::Belge));
        EXPECT_EQ(kayitlar(no, d.siparis), bninki) << "nothing voided";

        const EvrakModeli yeniden = ac(d.yukle, sirket(), no);
        EXPECT_EQ(yeniden.kalemSayisi(), 2);
        EXPECT_GT(d.sil(sirket(), no, yeniden.baslik.surum), 0);
        EXPECT_TRUE(kayitlar(no, d.siparis).isEmpty());
    }
}

// A sales document saved without "Taksitli Satış" voids its plan, but only the plan its window
// read: A opens an invoice, dispatch note or order that has none, B draws up its plan in the
// plan window, A's save is refused in words and writes nothing, B's plan whole. Opened again, A
// saves with the plan ticked, saves again, and unticked voids the plan it read.
TEST_P(IkiKullaniciTest, AStaleSaveWithoutInstalmentsLeavesAnotherUsersPlan) {
    using Kaydet = std::function<std::optional<QString>(const QSqlDatabase&, EvrakModeli&)>;
    using Yukle = std::function<std::optional<YuklenenFatura>(const QSqlDatabase&,
                                                              const FaturaYuklemeIstegi&)>;
    struct Durum {
        QString tur;
        const char* no;
        int evrakKodu;
        Kaydet kaydet;
        Yukle yukle;
        bool siparis;
    };
    const QString kullanici = QStringLiteral("001");
    const Durum durumlar[] = {
        {SatisFaturasi, "1020", EvrakKodu::Satis_Faturasi,
         [&](const QSqlDatabase& db, EvrakModeli& m) { return faturaKaydet(db, m, kullanici); },
         faturaYukle, false},
        {SatisIrsaliyesi, "I1020", EvrakKodu::Satis_Irsaliyesi,
         [&](const QSqlDatabase& db, EvrakModeli& m) { return irsaliyeKaydet(db, m, kullanici); },
         irsaliyeYukle, false},
        {SatisSiparisi, "S1020", EvrakKodu::Satis_Siparisi,
         [&](const QSqlDatabase& db, EvrakModeli& m) { return siparisKaydet(db, m, kullanici); },
         siparisYukle, true},
    };
    const auto planSatiri = [this](const QString& no) {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                       "Sil = 0"),
                        {no})
            .toInt();
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur.toStdString());
        const QString no = QString::fromLatin1(d.no);
        EvrakModeli yeni = belgeModeli(d.tur, no, {});
        yeni.kalemleriYukle({hizmet("1", "100", "100")});
        ASSERT_EQ(d.kaydet(sirket(), yeni), std::nullopt);

        EvrakModeli a = acilanBelge(d.yukle, sirket(), no);
        ASSERT_FALSE(a.secenekler.taksitli);
        baskasi([&](const QSqlDatabase& db) {
            // The plan window as the document's save hands it over: 118,00 in two.
            TaksitPlaniFisi p;
            p.ahs = QStringLiteral("120");
            p.grp = QStringLiteral("01");
            p.hsp = QStringLiteral("001");
            p.hspAd = QStringLiteral("Çağrı Ltd.");
            p.trh = QStringLiteral("10.03.2026");
            p.ftr = p.ftrNo = no;
            p.evrakKodu = d.evrakKodu;
            p.gnTplm = QStringLiteral("118,00");
            p.psn = QStringLiteral("0,00");
            planYukle(db, p);
            p.satirlar = {{"", "1", "10.04.2026", "", "59,00", "YTL"},
                          {"", "2", "10.05.2026", "", "59,00", "YTL"}};
            ASSERT_EQ(planKaydet(db, p), std::nullopt);
        });
        const QStringList kayitlarOnce = kayitlar(no, d.siparis);

        degistir(a, 0, "2", "100", "200");
        EXPECT_EQ(d.kaydet(sirket(), a), std::optional<QString>(BelgeMesaji::PlanDegismis));
        EXPECT_EQ(planSatiri(no), 2) << "B's plan stands";
        EXPECT_EQ(kayitlar(no, d.siparis), kayitlarOnce) << "nothing of A's written";

        a = acilanBelge(d.yukle, sirket(), no);
        ASSERT_TRUE(a.secenekler.taksitli);
        ASSERT_EQ(d.kaydet(sirket(), a), std::nullopt);
        ASSERT_EQ(d.kaydet(sirket(), a), std::nullopt) << "the window's second save";
        EXPECT_EQ(planSatiri(no), 2);
        a.secenekler.taksitli = false;
        ASSERT_EQ(d.kaydet(sirket(), a), std::nullopt) << "the plan the window read, voided";
        EXPECT_EQ(planSatiri(no), 0);
        ASSERT_EQ(d.kaydet(sirket(), a), std::nullopt);
    }
}

// An administrator moves the sales cost kind's debit account: a stored invoice loads and saves
// again, its cost record rewritten in place onto the kind's new account.
TEST_P(IkiKullaniciTest, ANewDefaultAccountLeavesStoredDocumentsSavable) {
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("1004"),
                                {{"0001", "2", "Adet", "50", "100", "18", "", "60"}});
    ASSERT_EQ(kaydetIle(sirket(), m), std::nullopt);
    ASSERT_EQ(kayitlar(QStringLiteral("1004")).value(0),
              QStringLiteral("4:621/01/001>153/01/0001 60"));

    Sorgu s(sirket(),
            QStringLiteral("SELECT islem, B_Ana_Hs, A_Ana_Hs, Msj1, Msj2 FROM islem WHERE "
                           "islem_Kod = ?"),
            {IslemKodu::Satis_Maliyeti});
    s.calistir();
    ASSERT_TRUE(s.sonraki());
    IslemTanimi t{QString::number(IslemKodu::Satis_Maliyeti),
                  s.deger(0).toString(),
                  QStringLiteral("62201001"),
                  s.deger(2).toString(),
                  QString(),
                  s.deger(3).toString(),
                  s.deger(4).toString(),
                  QString(),
                  tanimSurumleri(sirket(), QStringLiteral("islem"), QStringLiteral("islem_Kod"))
                      .value(QString::number(IslemKodu::Satis_Maliyeti))};
    // The administrator "002" (made as the fixture makes its user) changes the kind.
    Oturum& o = oturum();
    const QSqlDatabase sistem = Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem);
    calistir(sistem, QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, "
                                    "CONNECTED) VALUES ('002', 'Yönetici', 1, 1, 1, 1)"));
    o.AktifKullanici = QStringLiteral("002");
    const TanimSonucu degisti = islemKaydet(sirket(), t);
    o.AktifKullanici = QStringLiteral("001");
    ASSERT_TRUE(degisti.tamam()) << degisti.mesaj.toStdString();

    EvrakModeli a = faturayiAc(sirket(), QStringLiteral("1004"));
    ASSERT_EQ(kaydetIle(sirket(), a), std::nullopt);
    const QStringList kayit = kayitlar(QStringLiteral("1004"));
    ASSERT_EQ(kayit.size(), 3);
    EXPECT_EQ(kayit[0], QStringLiteral("4:622/01/001>153/01/0001 60"));
}

ONM_MOTORLAR(IkiKullaniciTest);

}  // namespace
}  // namespace onm::test
