// Two program instances saving into one company at the same moment: each holds its own
// connection; a third connection holds the ledger while both savers reach it, so that the two
// saves certainly meet.
#include <QLineEdit>
#include <functional>

#include "core/EvrakServisleri.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/KayitOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

using Kaydet = std::function<std::optional<QString>(const QSqlDatabase&, EvrakModeli&)>;

const Kaydet faturaIle = [](const QSqlDatabase& db, EvrakModeli& m) {
    return faturaKaydet(db, m, QStringLiteral("002"));
};
const Kaydet irsaliyeIle = [](const QSqlDatabase& db, EvrakModeli& m) {
    return irsaliyeKaydet(db, m, QStringLiteral("002"));
};
const Kaydet siparisIle = [](const QSqlDatabase& db, EvrakModeli& m) {
    return siparisKaydet(db, m, QStringLiteral("002"));
};
const Kaydet hizliSatisIle = [](const QSqlDatabase& db, EvrakModeli& m) {
    HizliBelge b{m};
    const std::optional<QString> ret = hizliBelgeKaydet(db, b, QStringLiteral("002"));
    m = b.model;
    return ret;
};

// One service line, 1 × 20 at 18 %: a line record and a VAT record on an invoice.
const std::vector<Kalem> hizmet{{"0002", "1", "Adet", "20", "20"}};
// One stock line on 153 with no lot typed: a purchase draws one.
const std::vector<Kalem> lotsuz{{"0001", "2", "Adet", "50", "100"}};

// What a save on the other connection answered, and the number it was saved under.
struct Sonuc : AyniAndaSonucu {
    QString no;
};

class EsZamanliKayitTest : public KayitTesti {
  protected:
    // Both saves start while the ledger is held, both reach it, then it is let go.
    void ayniAnda(const Kaydet& k1, const EvrakModeli& m1, const Kaydet& k2,
                  const EvrakModeli& m2) {
        EvrakModeli a = m1, b = m2;
        const auto s = test::ayniAnda(
            {QStringLiteral("Kayit")}, [&](const QSqlDatabase& db) { return k1(db, a); },
            [&](const QSqlDatabase& db) { return k2(db, b); });
        s1 = {s[0], a.baslik.evrakNo};
        s2 = {s[1], b.baslik.evrakNo};
    }

    int canli(const QString& no) const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0"),
                    {no});
    }

    Sonuc s1, s2;
};

// A typed number taken at the same moment by two saves: one is stored, the other refused with
// its document's own message, whichever kind of document came first.
TEST_P(EsZamanliKayitTest, ATypedNumberSavedTwiceAtOnceIsStoredOnce) {
    const struct {
        const char* ad;
        Kaydet k2;
        QString tur2;
        QString reddi2;
    } durumlar[] = {
        {"two invoices", faturaIle, SatisFaturasi, FaturaMesaji::NumaraKullanimda},
        {"an invoice and a dispatch note", irsaliyeIle, SatisIrsaliyesi,
         IrsaliyeMesaji::NumaraKullanimda},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QStringLiteral("700%1").arg(++n);
        s1 = s2 = {};
        ayniAnda(faturaIle, belgeModeli(SatisFaturasi, no, hizmet), d.k2,
                 belgeModeli(d.tur2, no, hizmet));
        const bool birinci = !s1.ret.has_value();
        EXPECT_NE(birinci, !s2.ret.has_value()) << "one saved, one refused";
        EXPECT_EQ(birinci ? s2.ret : s1.ret, birinci
                                                 ? std::optional(d.reddi2)
                                                 : std::optional(FaturaMesaji::NumaraKullanimda));
        // An invoice posts its line and VAT record, a dispatch note its line only.
        EXPECT_EQ(canli(no), birinci || d.tur2 == SatisFaturasi ? 2 : 1);
    }
}

// A number the window proposed and another user took meanwhile: the later save takes the next
// free number; the counter passes both.
TEST_P(EsZamanliKayitTest, AProposedNumberTakenMeanwhileGoesToTheNextFreeOne) {
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("100"), hizmet);
    m.baslik.onerilenNo = QStringLiteral("100");
    ayniAnda(faturaIle, m, faturaIle, m);
    EXPECT_EQ(s1.ret, std::nullopt);
    EXPECT_EQ(s2.ret, std::nullopt);
    QStringList numaralar{s1.no, s2.no};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("100"), QStringLiteral("101")}));
    EXPECT_EQ(canli(QStringLiteral("100")), 2);
    EXPECT_EQ(canli(QStringLiteral("101")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")), 102);

    // A number taken by a document of another kind is passed over as well.
    EvrakModeli irsaliye = belgeModeli(SatisIrsaliyesi, QStringLiteral("102"), hizmet);
    ASSERT_EQ(irsaliyeIle(sirket(), irsaliye), std::nullopt);
    EvrakModeli sonraki = belgeModeli(SatisFaturasi, QStringLiteral("101"), hizmet);
    sonraki.baslik.onerilenNo = QStringLiteral("101");
    ASSERT_EQ(faturaIle(sirket(), sonraki), std::nullopt);
    EXPECT_EQ(sonraki.baslik.evrakNo, QStringLiteral("103"));
    EXPECT_EQ(sonraki.baslik.kayitliNo, QStringLiteral("103"));
    EXPECT_EQ(canli(QStringLiteral("103")), 2);
}

// A proposed number is text: free, it is stored as proposed, zeros and series letter kept;
// taken by another user's document, the next free number of its shape is stored, its prefix and
// width kept (wider only where the digits run over).
TEST_P(EsZamanliKayitTest, AProposedNumberKeepsItsShape) {
    const struct {
        const char* ad;
        Kaydet kaydet;
        QString tur;
        QString onerilen;
        QStringList alinmis;  // the numbers other users' notes hold
        QString kaydedilen;
    } durumlar[] = {
        {"invoice, free", faturaIle, SatisFaturasi, "000106", {}, "000106"},
        {"invoice, taken", faturaIle, SatisFaturasi, "000206", {"000206"}, "000207"},
        {"invoice, the digits run over", faturaIle, SatisFaturasi, "000999", {"000999"}, "001000"},
        {"note, free", irsaliyeIle, SatisIrsaliyesi, "A1250", {}, "A1250"},
        {"note, taken", irsaliyeIle, SatisIrsaliyesi, "B1250", {"B1250"}, "B1251"},
        {"note, the next taken too",
         irsaliyeIle,
         SatisIrsaliyesi,
         "C1250",
         {"C1250", "C1251"},
         "C1252"},
        {"note, zeros", irsaliyeIle, SatisIrsaliyesi, "000306", {"000306"}, "000307"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const QString& no : d.alinmis) {
            baskaKullanici([&](const QSqlDatabase& db) {
                EvrakModeli baskasi = belgeModeli(SatisIrsaliyesi, no, hizmet);
                ASSERT_EQ(irsaliyeIle(db, baskasi), std::nullopt);
            });
        }
        EvrakModeli m = belgeModeli(d.tur, d.onerilen, hizmet);
        m.baslik.onerilenNo = d.onerilen;
        ASSERT_EQ(d.kaydet(sirket(), m), std::nullopt);
        EXPECT_EQ(m.baslik.evrakNo, d.kaydedilen);
        EXPECT_EQ(m.baslik.kayitliNo, d.kaydedilen);
        EXPECT_EQ(canli(d.kaydedilen), d.tur == SatisFaturasi ? 2 : 1);
        for (const QString& no : d.alinmis) {
            EXPECT_EQ(canli(no), 1) << "the other user's note stays alone";
        }
    }
}

// Dispatch notes as invoices: two notes the windows proposed one number for, saved at once,
// are stored under it and the next.
TEST_P(EsZamanliKayitTest, AProposedDispatchNumberTakenMeanwhileGoesToTheNextFreeOne) {
    EvrakModeli m = belgeModeli(SatisIrsaliyesi, QStringLiteral("300"), hizmet);
    m.baslik.onerilenNo = QStringLiteral("300");
    ayniAnda(irsaliyeIle, m, irsaliyeIle, m);
    EXPECT_EQ(s1.ret, std::nullopt);
    EXPECT_EQ(s2.ret, std::nullopt);
    QStringList numaralar{s1.no, s2.no};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("300"), QStringLiteral("301")}));
    EXPECT_EQ(canli(QStringLiteral("300")), 1);
    EXPECT_EQ(canli(QStringLiteral("301")), 1);
}

// Two orders at once: without a number each draws its own from the series; under one typed
// number one is stored and the other refused in the order's own words.
TEST_P(EsZamanliKayitTest, TwoOrdersAtOnceNeverShareANumber) {
    const int sayac = EVRNOAL(sirket(), QStringLiteral("S"), false).toInt();
    ayniAnda(siparisIle, belgeModeli(SatisSiparisi, QString(), hizmet), siparisIle,
             belgeModeli(SatisSiparisi, QString(), hizmet));
    EXPECT_EQ(s1.ret, std::nullopt);
    EXPECT_EQ(s2.ret, std::nullopt);
    QStringList numaralar{s1.no, s2.no};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("S%1").arg(sayac),
                                      QStringLiteral("S%1").arg(sayac + 1)}));
    EXPECT_EQ(kayitlar(numaralar[0], true).size(), 1);
    EXPECT_EQ(kayitlar(numaralar[1], true).size(), 1);

    ayniAnda(siparisIle, belgeModeli(SatisSiparisi, QStringLiteral("S-9"), hizmet), siparisIle,
             belgeModeli(AlisSiparisi, QStringLiteral("S-9"), hizmet));
    EXPECT_EQ(birininReddi({s1, s2}), SiparisMesaji::NumaraKullanimda);
    EXPECT_EQ(kayitlar(QStringLiteral("S-9"), true).size(), 1);
}

// Two purchases stored at the same moment each get a lot of their own, whichever document
// brings the goods in.
TEST_P(EsZamanliKayitTest, TwoPurchasesAtOnceGetTwoLots) {
    const struct {
        const char* ad;
        Kaydet k2;
        QString tur2;
        QStringList lotlar;
    } durumlar[] = {
        {"two invoices", faturaIle, AlisFaturasi, {QStringLiteral("1"), QStringLiteral("2")}},
        {"an invoice and a dispatch note",
         irsaliyeIle,
         AlisIrsaliyesi,
         {QStringLiteral("3"), QStringLiteral("4")}},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++n;
        ayniAnda(faturaIle, belgeModeli(AlisFaturasi, QStringLiteral("A-%1").arg(n), lotsuz), d.k2,
                 belgeModeli(d.tur2, QStringLiteral("B-%1").arg(n), lotsuz));
        EXPECT_EQ(s1.ret, std::nullopt);
        EXPECT_EQ(s2.ret, std::nullopt);
        Sorgu q(sirket(),
                QStringLiteral("SELECT s.Lot_No FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                               "s.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No IN (?, ?) ORDER BY "
                               "s.Lot_No"),
                {QStringLiteral("A-%1").arg(n), QStringLiteral("B-%1").arg(n)});
        q.calistir();
        QStringList lotlar;
        while (q.sonraki()) {
            lotlar << q.deger(0).toString();
        }
        EXPECT_EQ(lotlar, d.lotlar);
    }
}

// A document's delete takes the number series before its first row, as a save does. Invoice,
// dispatch note or quick sale A (lines 0001, then 0003) is deleted while invoice B of another
// account and day (0003, then 0001) is saved: a third connection holds the kept stock sums of 0001,
// so the delete starts first and waits there, and the save comes in behind it. Without the series
// lock the save would take 0003's sums and wait for 0001's while the delete, let go, took
// 0001's and waited for 0003's: "deadlock detected". Both complete, the delete first.
TEST_P(EsZamanliKayitTest, ADeleteAndASaveOfTwoCardsInOppositeOrderBothComplete) {
    if (mod() == DepolamaGomulu) {
        GTEST_SKIP() << "the embedded engine's writers never interleave";
    }
    stok(3, QStringLiteral("A3"), QStringLiteral("Priz"), 30);
    hesap(QStringLiteral("002"), QStringLiteral("Deniz"));
    using Sil = std::function<int(const QSqlDatabase&, const QString&, const QString&)>;
    const struct {
        const char* ad;
        QString tur;
        Kaydet kaydet;
        Sil sil;
    } durumlar[] = {
        {"an invoice", SatisFaturasi, faturaIle,
         [](const QSqlDatabase& db, const QString& no, const QString& surum) {
             return faturaSil(db, no, EvrakKodu::Satis_Faturasi, QStringLiteral("002"), surum);
         }},
        {"a dispatch note", SatisIrsaliyesi, irsaliyeIle,
         [](const QSqlDatabase& db, const QString& no, const QString& surum) {
             return irsaliyeSil(db, no, EvrakKodu::Satis_Irsaliyesi, QStringLiteral("002"), surum);
         }},
        {"a quick sale", HizliSatisTuru, hizliSatisIle,
         [](const QSqlDatabase& db, const QString& no, const QString& surum) {
             return hizliBelgeSil(db, no, surum, QString(), QStringLiteral("002"), QString());
         }},
    };
    // The kept stock sum of a card over its warehouses and units.
    const auto stokToplami = [this](const char* sid) {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM Stok_Bakiye WHERE "
                                       "Stok_Kodu = ?"),
                        {QString::fromLatin1(sid)})
            .toDouble();
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++n;
        const QString noA = QStringLiteral("A-%1").arg(n);
        const QString noB = QStringLiteral("B-%1").arg(n);
        EvrakModeli a = belgeModeli(
            d.tur, noA, {{"0001", "1", "Adet", "50", "50"}, {"0003", "2", "Adet", "30", "60"}});
        ASSERT_EQ(d.kaydet(sirket(), a), std::nullopt);
        const double once1 = stokToplami("0001");
        const double once3 = stokToplami("0003");
        EvrakModeli b =
            belgeModeli(SatisFaturasi, noB,
                        {{"0003", "4", "Adet", "30", "120"}, {"0001", "8", "Adet", "50", "400"}});
        b.baslik.hesap = QStringLiteral("002");
        b.baslik.unvan = QStringLiteral("Deniz");
        b.baslik.tarih = QDate(2024, 3, 2);

        const auto sonuc = sirayla(
            QStringLiteral("SELECT Miktar FROM Stok_Bakiye WHERE Stok_Kodu = ? FOR UPDATE"),
            {QStringLiteral("0001")},
            [&](const QSqlDatabase& db) {
                return reddiyle([&] { EXPECT_GT(d.sil(db, noA, a.baslik.surum), 0); });
            },
            [&](const QSqlDatabase& db) { return faturaIle(db, b); });
        EXPECT_EQ(sonuc[0].ret, std::nullopt);
        EXPECT_EQ(sonuc[1].ret, std::nullopt);
        EXPECT_EQ(canli(noA), 0);
        EXPECT_GT(canli(noB), 0);
        // A's 1 and 2 come back, B's 8 and 4 go out.
        EXPECT_DOUBLE_EQ(stokToplami("0001"), once1 + 1 - 8);
        EXPECT_DOUBLE_EQ(stokToplami("0003"), once3 + 2 - 4);
    }
}

ONM_MOTORLAR(EsZamanliKayitTest);

// The invoice window, typed into as the user does, while another instance saves beside it.
class EsZamanliPencereTest : public EsZamanliKayitTest {
  protected:
    void faturaYaz(bool ac = true) {
        if (ac) {
            ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
        }
        basligiYaz(SatisFaturasi);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    }
};

// The window proposed 100; another user saved 100 before the save: the invoice is stored under
// 101, the window says so and shows 101. A typed number that is taken is still refused.
TEST_P(EsZamanliPencereTest, TheProposedNumberTakenMeanwhileIsSavedUnderTheNext) {
    faturaYaz();
    ASSERT_EQ(b->TxtFtr->text(), QStringLiteral("100"));
    {
        GeciciBaglanti baska(oturum().SirketBaglanti);
        EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("100"), hizmet);
        ASSERT_EQ(faturaIle(baska.db(), m), std::nullopt);
    }
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), QStringLiteral("Önerilen numarayı başka bir kullanıcı aldı. Belge 101 "
                                         "numarasıyla kaydedildi."));
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("101"));
    EXPECT_EQ(b->TxtFtrNo->text(), QStringLiteral("101"));
    EXPECT_EQ(canli(QStringLiteral("100")), 2);
    EXPECT_EQ(canli(QStringLiteral("101")), 2);

    // Saved again from the same window: the number stays.
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("101"));

    tikla(b->YENI);
    faturaYaz(false);
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("102"));
    b->TxtFtr->clear();
    yaz(b->TxtFtr, QStringLiteral("100"));
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{FaturaMesaji::NumaraKullanimda});
    EXPECT_EQ(b->TxtFtrNo->text(), QString());
    EXPECT_EQ(canli(QStringLiteral("100")), 2);
}

// The series stands at a number a document of another kind already holds (a supplier's note
// saved under it): the window proposes the next free number, and the save stores it as proposed
// without a word about another user.
TEST_P(EsZamanliPencereTest, AProposalIsFreeWhenProposed) {
    calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 400 WHERE On_Taki = 'I'"));
    const struct {
        const char* ad;
        const char* pencere;
        QString tur;
        QStringList alinmis;  // the supplier's notes already stored
        QString onerilen;
    } durumlar[] = {
        {"invoice", "FATURA", SatisFaturasi, {"100"}, "101"},
        {"invoice, the next taken too", "FATURA", SatisFaturasi, {"102", "103"}, "104"},
        {"dispatch note", "IRSALIYE", SatisIrsaliyesi, {"400"}, "401"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const QString& no : d.alinmis) {
            EvrakModeli alis = belgeModeli(AlisIrsaliyesi, no, hizmet);
            ASSERT_EQ(irsaliyeIle(sirket(), alis), std::nullopt);
        }
        ASSERT_TRUE(belgeAc(QString::fromLatin1(d.pencere)));
        basligiYaz(d.tur);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
        EXPECT_EQ(b->TxtFtr->text(), d.onerilen);
        mesajlar.mesajlar.clear();
        tikla(b->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
        EXPECT_EQ(b->TxtFtrNo->text(), d.onerilen);
        EXPECT_EQ(canli(d.onerilen), d.tur == SatisFaturasi ? 2 : 1);
        for (const QString& no : d.alinmis) {
            EXPECT_EQ(canli(no), 1) << "the supplier's note stays alone";
        }
        pencereyiKapat(b);
        olaylar();
    }
}

// The server drops the window's connection in the middle of its save: the message says the
// invoice was not saved, what was typed stays, and the next save stores it.
TEST_P(EsZamanliPencereTest, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    faturaYaz();
    const QStringList yazilan = izgara();
    mesajlar.mesajlar.clear();
    kaydederkenBaglantiKopar(QStringLiteral("Kayit"), [&] { tikla(b->KAYDET); });
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar.front().contains(QStringLiteral("kaydedilmedi")))
        << mesajlar.mesajlar.front().toStdString();
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("100"));
    EXPECT_EQ(b->TxtFtrNo->text(), QString());
    EXPECT_EQ(izgara(), yazilan);
    EXPECT_EQ(canli(QStringLiteral("100")), 0);

    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
    EXPECT_EQ(b->TxtFtrNo->text(), QStringLiteral("100"));
    EXPECT_EQ(canli(QStringLiteral("100")), 2);
}

// The same in the middle of a delete: nothing is voided and the window says so; the next
// delete voids the invoice.
TEST_P(EsZamanliPencereTest, ALostConnectionDuringTheDeleteVoidsNothingAndTheNextDeleteWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    faturaYaz();
    tikla(b->KAYDET);
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("100"));
    ASSERT_EQ(canli(QStringLiteral("100")), 2);
    mesajlar.mesajlar.clear();
    kaydederkenBaglantiKopar(QStringLiteral("Kayit"), [&] { tikla(b->Sil_); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(b->TxtFtrNo->text(), QStringLiteral("100"));
    EXPECT_EQ(canli(QStringLiteral("100")), 2);

    tikla(b->Sil_);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
    EXPECT_EQ(canli(QStringLiteral("100")), 0);
}

ONM_MOTORLAR(EsZamanliPencereTest);

}  // namespace
}  // namespace onm::test
