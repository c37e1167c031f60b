#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "definitions/KodluTanimlar.h"
#include "definitions/Plasiyerler.h"
#include "documents/BelgeKaydi.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/conversion/FATURALASTIR.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ledger/DigerHesaplar.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/CiktiYakalama.h"
#include "ortak/HesapTutarlari.h"
#include "ortak/IkiAhmet.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreOrtami.h"
#include "statement/Izgara.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

// The conversion window as the user reaches it: the statement's dispatch-note tab, a tick, and
// "Faturalandır".
class DonusumPenceresi : public test::PencereOrtami {
  protected:
    void SetUp() override {
        PencereOrtami::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* anahtar :
             {"CARIHESAPEKSTRESI", "FATURA", "IRSALIYE", "SIPARIS", "SIRKETBILGILERI"}) {
            hak(anahtar, 1, 1);
        }
        kaydet<CARIEKSTRE>("CARIEKSTRE");
        kaydet<CARIHESAPEKSTRESI>("CARIHESAPEKSTRESI");
        kaydet<FATURALASTIR>("FATURALASTIR");
    }

    static void tikla(QTableWidget* g, int r, int c) {
        g->scrollToItem(g->item(r, c));
        const QRect yer = g->visualItemRect(g->item(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer.center());
    }
    static void hucreyeTikla(Izgara* g, int r, int c) {
        g->scrollTo(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(r, c)).center());
    }
    // The statement filled with the sales note 100 (lines of 100,00 and 50,00 at 18 %), ticked
    // and sent to the conversion window.
    FATURALASTIR* doldur(std::initializer_list<double> tutarlar = {100, 50}) {
        for (const double t : tutarlar) {
            stokSatiri(false, false, "100", QDate(2026, 3, 3), t);
        }
        CARIEKSTRE* e = ekstreAc();
        if (e == nullptr) {
            return nullptr;
        }
        QTest::mouseClick(e->sekmeDugmeleri[1], Qt::LeftButton);
        hucreyeTikla(e->GRID3, 0, 19);
        QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
        isle();
        return qobject_cast<FATURALASTIR*>(acikPencere(QStringLiteral("FATURALASTIR")));
    }
    int sayi(const QString& sql) const { return tekDeger(db, sql).toInt(); }
    // A document of one S1 for 10,00 at 18 % to "Müşteri A", for its own engine to save.
    EvrakModeli tekKalem(const QString& tur, const QString& no) const {
        EvrakModeli m;
        m.baslik.tur = tur;
        m.baslik.evrakNo = no;
        m.baslik.unvan = musteri.unvan;
        m.baslik.anaHesap = QStringLiteral("120");
        m.baslik.grup = QStringLiteral("01");
        m.baslik.hesap = QStringLiteral("001");
        m.baslik.tarih = QDate(2026, 3, 4);
        m.baslik.vade = QDate(2026, 3, 4);
        EvrakKalemi k;
        k.sid = k.stokKodu = QStringLiteral("S1");
        k.stokAdi = QStringLiteral("Ürün S1");
        k.miktar = Ondalik(1);
        k.birim = QStringLiteral("AD.");
        k.birimFiyat = k.tutar = Ondalik(10);
        k.kdvOrani = Ondalik(18);
        k.depo = VarsayilanDepo;
        m.kalemleriYukle({k});
        return m;
    }
    // The sales note 100 of S1, its amounts including VAT, saved by the dispatch-note engine:
    // 93,31, 298,00 and 99,99 at 5 %, 100,00 and 10,02 at 20 %.
    void kdvDahilIrsaliye() {
        EvrakModeli m = tekKalem(SatisIrsaliyesi, QStringLiteral("100"));
        std::vector<EvrakKalemi> kalemler;
        for (const auto& [miktar, fiyat, tutar, kdv] :
             {std::tuple{"1", "93,31", "93,31", "5"}, std::tuple{"40", "7,45", "298", "5"},
              std::tuple{"3", "33,33", "99,99", "5"}, std::tuple{"2", "50", "100", "20"},
              std::tuple{"1", "10,02", "10,02", "20"}}) {
            EvrakKalemi k = m.kalemler().front();
            k.miktar = *Ondalik::oku(QString::fromLatin1(miktar));
            k.birimFiyat = *Ondalik::oku(QString::fromLatin1(fiyat));
            k.tutar = *Ondalik::oku(QString::fromLatin1(tutar));
            k.kdvOrani = *Ondalik::oku(QString::fromLatin1(kdv));
            kalemler.push_back(k);
        }
        m.kalemleriYukle(std::move(kalemler));
        m.secenekler.kdvDahil = true;
        ASSERT_EQ(irsaliyeKaydet(db, m, QStringLiteral("001")), std::nullopt);
    }
    // The sales note 100 saved by the dispatch-note engine: S1 at 100,00 and 18 %, S2 at 50,00
    // and 8 %, with 5 % taken on the total.
    void iskontoluIrsaliye() {
        EvrakModeli m;
        m.baslik.tur = SatisIrsaliyesi;
        m.baslik.evrakNo = QStringLiteral("100");
        m.baslik.unvan = musteri.unvan;
        m.baslik.anaHesap = QStringLiteral("120");
        m.baslik.grup = QStringLiteral("01");
        m.baslik.hesap = QStringLiteral("001");
        m.baslik.tarih = QDate(2026, 3, 3);
        m.baslik.vade = QDate(2026, 3, 3);
        m.secenekler.genelIskonto = true;
        m.secenekler.genelIskontoOrani = Ondalik(5);
        std::vector<EvrakKalemi> kalemler;
        for (const auto& [sid, fiyat, kdv] : {std::tuple{"S1", 100, 18}, std::tuple{"S2", 50, 8}}) {
            EvrakKalemi k;
            k.sid = QString::fromLatin1(sid);
            k.stokKodu = QStringLiteral("K-") + k.sid;
            k.stokAdi = QStringLiteral("Ürün ") + k.sid;
            k.miktar = Ondalik(1);
            k.birim = QStringLiteral("AD.");
            k.birimFiyat = Ondalik(fiyat);
            k.kdvOrani = Ondalik(kdv);
            k.tutar = Ondalik(fiyat);
            k.depo = VarsayilanDepo;
            kalemler.push_back(k);
        }
        m.kalemleriYukle(std::move(kalemler));
        ASSERT_EQ(irsaliyeKaydet(db, m, QStringLiteral("001")), std::nullopt);
    }
};

TEST_P(DonusumPenceresi, TicksTotalsAndTheSalesInvoice) {
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtEvrTur->text(), "Satış Faturası");
    EXPECT_EQ(f->TxtEskEvrTur->text(), "Satış İrsaliyesi");
    EXPECT_EQ(f->TxtHsp->text(), "Müşteri A");
    ASSERT_EQ(f->GRID1->rowCount(), 2);
    EXPECT_EQ(f->TxtTtr->text(), "150,00");
    EXPECT_EQ(f->TxtKdv->text(), "27,00");
    EXPECT_EQ(f->TxtGenTtr->text(), "177,00");

    // Unticking the second line, a click elsewhere, and the tick given back.
    tikla(f->GRID1, 1, 11);
    EXPECT_EQ(f->TxtTtr->text(), "100,00");
    EXPECT_EQ(f->TxtGenTtr->text(), "118,00");
    tikla(f->GRID1, 0, 4);
    EXPECT_EQ(f->TxtTtr->text(), "100,00");
    tikla(f->GRID1, 1, 11);
    tikla(f->GRID1, 1, 11);
    EXPECT_EQ(f->TxtKdv->text(), "18,00");

    // A rate that is no number is refused and takes the top bar's.
    f->TxtDvzKur->setFocus();
    f->TxtDvzKur->selectAll();
    yazi(f->TxtDvzKur, QStringLiteral("abc"));
    QTest::keyClick(f->TxtDvzKur, Qt::Key_Return);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Lütfen Geçerli Değer Giriniz.")
        << mesajlar.mesajlar.join(" | ").toStdString();

    // The print panel is closed until the invoice is written.
    EXPECT_FALSE(f->BtnYzdr->isEnabled());
    f->TxtFtr->setText(QStringLiteral("501"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_FALSE(f->BtnKyt->isEnabled());
    EXPECT_TRUE(f->BtnYzdr->isEnabled());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '501' AND "
                                  "Evrak_Kodu = 1 AND Sil = 0")),
              2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '100' AND "
                                  "Evrak_Kodu = 5 AND Sil = 0")),
              1);
    QTest::mouseClick(f->BtnYzdr, Qt::LeftButton);
    EXPECT_TRUE(f->Frames2->isVisible());
    QTest::mouseClick(f->StyleButon6, Qt::LeftButton);
    EXPECT_FALSE(f->Frames2->isVisible());

    // Closing refreshes the statement's list: the converted line has left it.
    QTest::mouseClick(f->CIK, Qt::LeftButton);
    isle();
    EXPECT_EQ(acikPencere(QStringLiteral("FATURALASTIR")), nullptr);
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GRID3->rowCount(), 1);
}

// The VAT shown and posted is the lines' shares summed and rounded once: two lines of 10,25 at
// 18 % are 3,69 (1,845 twice), not 3,70. A VAT the user types is the one posted.
TEST_P(DonusumPenceresi, VatIsRoundedOnceUnlessTyped) {
    const QString kdv = QStringLiteral(
        "SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
        "k.Evrak_No = ? AND k.A_Hs = 391 AND k.Sil = 0");
    for (const char* yazilan : {"", "3,70"}) {
        SCOPED_TRACE(yazilan);
        FATURALASTIR* f = doldur({10.25, 10.25});
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->TxtTtr->text(), "20,50");
        EXPECT_EQ(f->TxtKdv->text(), "3,69");
        EXPECT_EQ(f->TxtGenTtr->text(), "24,19");
        const QString no = QStringLiteral("50%1").arg(*yazilan == '\0' ? 1 : 2);
        if (*yazilan != '\0') {
            f->TxtKdv->setFocus();
            f->TxtKdv->selectAll();
            yazi(f->TxtKdv, QString::fromUtf8(yazilan));
        }
        f->TxtFtr->setText(no);
        QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
        EXPECT_NEAR(tekDeger(db, kdv, {no}).toDouble(), *yazilan == '\0' ? 3.69 : 3.70, 1e-9);
        QTest::mouseClick(f->CIK, Qt::LeftButton);
        isle();
    }
}

// A fill in YTL, the currency the window already shows, still takes the top bar's rates; a
// sales invoice series never started proposes its first number, not 0; the statement's tick
// column stands first.
TEST_P(DonusumPenceresi, ProposesTheSeriesNumberAndTheTopBarRates) {
    // The top bar's rates, as the day's rates put them there.
    QWidget* ust = acikPencere(QStringLiteral("USTFRAME"));
    ASSERT_NE(ust, nullptr);
    denetimMetniYaz(ust, "TxtDvz1Kur", QStringLiteral("36,5"));
    denetimMetniYaz(ust, "TxtDvz2Kur", QStringLiteral("39,25"));
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CmbPrBrm->currentText(), "YTL");
    EXPECT_EQ(f->TxtFtr->text(), "1");
    EXPECT_EQ(f->TxtDvzKur->text(), "36,5");
    EXPECT_EQ(f->TxtDvz2Kur->text(), "39,25");
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GRID3->horizontalHeader()->visualIndex(19), 0);
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "150,00") << "the ticked sale, positive";
}

// The server drops the connection in the middle of the conversion: the window says that nothing
// was saved and keeps its invoice; the next press converts, 18 % of 150,00 posted as VAT.
TEST_P(DonusumPenceresi, ALostConnectionDuringTheConversionSavesNothingAndTheNextPressWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    f->TxtFtr->setText(QStringLiteral("504"));
    const QString kdv = QStringLiteral(
        "SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
        "k.Kayit_No WHERE k.Evrak_No = '504' AND k.A_Hs = 391 AND k.Sil = 0");
    mesajlar.mesajlar.clear();
    db = test::kaydederkenBaglantiKopar(QStringLiteral("Kayit"),
                                        [&] { QTest::mouseClick(f->BtnKyt, Qt::LeftButton); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_TRUE(f->BtnKyt->isEnabled());
    EXPECT_EQ(f->LblKyt->text(), "");
    EXPECT_EQ(f->TxtFtr->text(), "504");
    EXPECT_EQ(f->TxtGenTtr->text(), "177,00");
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '504'")), 0);

    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_NEAR(tekDeger(db, kdv).toDouble(), 27, 1e-9);
}

// The window proposed the series' next number and another user stored a document under it
// meanwhile: the conversion takes the next free number, says so and shows it.
TEST_P(DonusumPenceresi, AProposedNumberTakenMeanwhileGoesToTheNextFreeOne) {
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->TxtFtr->text(), "1");
    // Another user's dispatch note 1.
    test::baskaKullanici([&](const QSqlDatabase& baska) {
        EvrakModeli m = tekKalem(SatisIrsaliyesi, QStringLiteral("1"));
        ASSERT_EQ(irsaliyeKaydet(baska, m, QStringLiteral("002")), std::nullopt);
    });
    const int birinNotu =
        sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '1' "
                            "AND Sil = 0"));
    ASSERT_GT(birinNotu, 0);

    mesajlar.mesajlar.clear();
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::baskaNumarayla(QStringLiteral("2"))});
    EXPECT_EQ(f->TxtFtr->text(), "2");
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '1' AND Sil = 0")),
              birinNotu);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '100' AND Sil = 0")),
              0);
    // The two lines taken over and the VAT record: 18 % of 150,00.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '2' AND Sil = 0 "
                                  "AND A_Hs = 391")),
              1);
}

// "İrsaliyelendir" proposes the number after the highest dispatch note, zeros kept: "000106"
// after "000105". Free, the note is stored under it as proposed and the window says only that it
// is done; taken by another user meanwhile, the note goes to the next free number of that shape,
// which the window names and shows.
TEST_P(DonusumPenceresi, TheProposedNoteNumberKeepsItsZeros) {
    EvrakModeli onceki = tekKalem(SatisIrsaliyesi, QStringLiteral("000105"));
    ASSERT_EQ(irsaliyeKaydet(db, onceki, QStringLiteral("001")), std::nullopt);
    // The lines of a note under a number.
    const auto satiri = [this](const QString& no) {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '%1' AND "
                                   "islem_Kod = 14 AND Sil = 0")
                        .arg(no));
    };
    const struct {
        const char* siparis;
        QString onerilen;
        bool baskasiAldi;
        QString kaydedilen;
        QString mesaj;
    } durumlar[] = {
        {"S1", "000106", false, "000106", DonusumMesaji::Tamam},
        {"S2", "000107", true, "000108", BelgeMesaji::baskaNumarayla("000108")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.siparis);
        EvrakModeli siparis = tekKalem(SatisSiparisi, QString::fromLatin1(d.siparis));
        ASSERT_EQ(siparisKaydet(db, siparis, QStringLiteral("001")), std::nullopt);
        CARIEKSTRE* e = ekstreAc();
        ASSERT_NE(e, nullptr);
        QTest::mouseClick(e->sekmeDugmeleri[2], Qt::LeftButton);
        hucreyeTikla(e->GRID4, 0, 19);
        QTest::mouseClick(e->BtnIrs, Qt::LeftButton);
        isle();
        auto* f = qobject_cast<FATURALASTIR*>(acikPencere(QStringLiteral("FATURALASTIR")));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->TxtEvrTur->text(), "Satış İrsaliyesi");
        ASSERT_EQ(f->TxtFtr->text(), d.onerilen);
        if (d.baskasiAldi) {
            test::baskaKullanici([&](const QSqlDatabase& baska) {
                EvrakModeli m = tekKalem(SatisIrsaliyesi, d.onerilen);
                ASSERT_EQ(irsaliyeKaydet(baska, m, QStringLiteral("002")), std::nullopt);
            });
        }
        mesajlar.mesajlar.clear();
        QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{d.mesaj});
        EXPECT_EQ(f->TxtFtr->text(), d.kaydedilen);
        EXPECT_FALSE(f->BtnKyt->isEnabled());
        EXPECT_EQ(satiri(d.kaydedilen), 1);
        EXPECT_EQ(satiri(d.onerilen), 1) << "the other user's note stays alone";
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '%1' AND "
                                      "Evrak_Kodu = 7 AND Sil = 0")
                           .arg(QString::fromLatin1(d.siparis))),
                  0)
            << "the order's line went over";
        QTest::mouseClick(f->CIK, Qt::LeftButton);
        isle();
    }
}

// The number the window would propose is already held by a supplier's invoice when the
// statement fills it: the window proposes the next free one, and the conversion stores it as
// proposed without a word about another user. An invoice from the series, a note after the
// highest note.
TEST_P(DonusumPenceresi, AProposalIsFreeWhenProposed) {
    const auto alisFaturasi = [this](const QString& no) {
        EvrakModeli m = tekKalem(AlisFaturasi, no);
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("002")), std::nullopt);
    };
    const auto canli = [this](const QString& no) {
        return sayi(
            QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '%1' AND Sil = 0").arg(no));
    };
    alisFaturasi(QStringLiteral("1"));
    const int alis = canli(QStringLiteral("1"));
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtFtr->text(), "2");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DonusumMesaji::Tamam});
    EXPECT_EQ(f->TxtFtr->text(), "2");
    // The two lines taken over and the VAT record.
    EXPECT_EQ(canli(QStringLiteral("2")), 3);
    EXPECT_EQ(canli(QStringLiteral("1")), alis) << "the supplier's invoice stays as it was";
    QTest::mouseClick(f->CIK, Qt::LeftButton);
    isle();

    EvrakModeli onceki = tekKalem(SatisIrsaliyesi, QStringLiteral("000105"));
    ASSERT_EQ(irsaliyeKaydet(db, onceki, QStringLiteral("001")), std::nullopt);
    alisFaturasi(QStringLiteral("000106"));
    EvrakModeli siparis = tekKalem(SatisSiparisi, QStringLiteral("S1"));
    ASSERT_EQ(siparisKaydet(db, siparis, QStringLiteral("001")), std::nullopt);
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->sekmeDugmeleri[2], Qt::LeftButton);
    hucreyeTikla(e->GRID4, 0, 19);
    QTest::mouseClick(e->BtnIrs, Qt::LeftButton);
    isle();
    f = qobject_cast<FATURALASTIR*>(acikPencere(QStringLiteral("FATURALASTIR")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->TxtEvrTur->text(), "Satış İrsaliyesi");
    EXPECT_EQ(f->TxtFtr->text(), "000107");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DonusumMesaji::Tamam});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '000107' AND "
                                  "islem_Kod = 14 AND Sil = 0")),
              1);
}

// A second press after the lines were taken by someone else: refused, nothing written.
TEST_P(DonusumPenceresi, LinesTakenMeanwhileAreRefused) {
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Evrak_No = '100'"));
    f->TxtFtr->setText(QStringLiteral("502"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), DonusumMesaji::KaynakDegisti);
    EXPECT_TRUE(f->BtnKyt->isEnabled());
    EXPECT_EQ(f->LblKyt->text(), "");
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '502'")), 0);
}

// "Gönder" with "Excele Gönder": the converted invoice fills the FATURA template of the working
// folder and goes to the spreadsheet program. The two lines of stock S1 keep apart (prices 50
// and 25, two units each); 150,00 + 18 % VAT 27,00 = 177,00.
TEST_P(DonusumPenceresi, PrintPanelSendsTheInvoiceToAWorkbook) {
    const QString sablon = klasor.filePath(QStringLiteral("Sablon"));
    ASSERT_TRUE(QDir().mkpath(sablon));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR "/FATURA.xlsx"),
                            QDir(sablon).filePath(QStringLiteral("FATURA.xlsx"))));
    oturum().UygulamaYolu = klasor.path();
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    f->TxtFtr->setText(QStringLiteral("503"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(f->BtnYzdr, Qt::LeftButton);
    ASSERT_TRUE(f->Frames2->isVisible());
    EXPECT_EQ(f->CmbDzyn->currentText(), "FATURA");
    QTest::mouseClick(f->OpExc, Qt::LeftButton);
    QString acilan;
    {
        test::AcilanDosyalar yakalayici;
        QTest::mouseClick(f->StyleButon7, Qt::LeftButton);
        acilan = yakalayici.son();
    }
    isle();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
    EXPECT_FALSE(f->Frames2->isVisible());
    const auto kitap = CalismaKitabi::ac(acilan);
    ASSERT_TRUE(kitap) << acilan.toStdString();
    EXPECT_EQ(kitap->oku("H5").toString(), "503");
    EXPECT_EQ(kitap->oku("A15").toString(), "K-S1");
    EXPECT_EQ(kitap->oku("B15").toString(), "Ürün S1");
    EXPECT_EQ(kitap->oku("D15").toDouble(), 2.0);
    EXPECT_EQ(kitap->oku("F15").toDouble(), 50.0);
    EXPECT_EQ(kitap->oku("J15").toDouble(), 100.0);
    EXPECT_EQ(kitap->oku("D16").toDouble(), 2.0);
    EXPECT_EQ(kitap->oku("F16").toDouble(), 25.0);
    EXPECT_EQ(kitap->oku("J16").toDouble(), 50.0);
    EXPECT_TRUE(kitap->oku("J17").isNull() || !kitap->oku("J17").isValid());
    EXPECT_EQ(kitap->oku("J40").toDouble(), 150.0);
    EXPECT_EQ(kitap->oku("J43").toDouble(), 27.0);
    EXPECT_EQ(kitap->oku("J44").toDouble(), 177.0);
}

// The commission panel: the ticked lines, a rate per stock group, the total.
TEST_P(DonusumPenceresi, CommissionPanel) {
    calistir(db, QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                "Hesap_Adi) VALUES (792, '01', '001', 'Ali Veli')"));
    calistir(db, QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('77', "
                                "'Lambalar', 153, 0)"));
    calistir(db, QStringLiteral("UPDATE Stok_Tanim SET Stok_Grubu = '77' WHERE SID2 = 'S1'"));
    calistir(db, QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu, "
                                "Oran, Sil) VALUES (792, '01', '001', '77', 10, 0)"));
    FATURALASTIR* f = doldur();
    ASSERT_NE(f, nullptr);
    f->CmbPlsyr->setEditText(QStringLiteral("Ali Veli"));
    QTest::mouseClick(f->YENIKART, Qt::LeftButton);
    EXPECT_TRUE(f->Frames3->isVisible());
    ASSERT_EQ(f->GRID2->rowCount(), 2);
    EXPECT_EQ(f->TxtPlTtr->text(), "15,00");
    EXPECT_EQ(f->GRID2->item(0, 2)->text(), "Lambalar");
    EXPECT_EQ(f->GRID2->item(1, 4)->text(), "5,00");
    QTest::mouseClick(f->StyleButon8, Qt::LeftButton);
    EXPECT_FALSE(f->Frames3->isVisible());
}

// A personnel account "Ahmet" (791.01.001) with 2 % and a salesman "Ahmet" (792.01.001) with 5 %
// on the stock group "Gıda", each made as its window makes it, and the sales note 100 of 3 ×
// 50,00 = 150,00 of the "Gıda" card "Un". The conversion window offers both, as the invoice
// window does. The name typed is either's: the conversion is refused as the invoice refuses it,
// and nothing is written. The second picked by the arrows, the panel and the invoice credit him
// with 150,00 × 5 / 100 = 7,50 (the first would earn 3,00).
TEST_P(DonusumPenceresi, ASalesmanWhoSharesANameIsCreditedAsPicked) {
    const auto [grup, unSid] = test::ikiAhmetVeUn(db, QStringLiteral("AD."));
    ASSERT_FALSE(HasFailure());
    const QSqlDatabase sistem = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
    for (const auto& [ana, oran] : {std::pair{791, "2"}, std::pair{792, "5"}}) {
        PlasiyerTanimi t;
        t.hesap = PlasiyerHesabi{ana, QStringLiteral("01"), QStringLiteral("001")};
        t.hesapAdi = QStringLiteral("Ahmet");
        t.stokGrubu = grup;
        t.oran = QString::fromLatin1(oran);
        const TanimSonucu r = plasiyerKaydet(db, sistem, t);
        ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
    }
    EvrakModeli m = tekKalem(SatisIrsaliyesi, QStringLiteral("100"));
    EvrakKalemi k = m.kalemler().front();
    k.sid = unSid;
    k.stokKodu = QStringLiteral("G1");
    k.stokAdi = QStringLiteral("Un");
    k.miktar = Ondalik(3);
    k.birimFiyat = Ondalik(50);
    k.tutar = Ondalik(150);
    m.kalemleriYukle({k});
    ASSERT_EQ(irsaliyeKaydet(db, m, QStringLiteral("001")), std::nullopt);

    FATURALASTIR* f = doldur({});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 1);
    ASSERT_EQ(f->CmbPlsyr->count(), 2);
    f->TxtFtr->setText(QStringLiteral("501"));
    const auto plasiyerKayitlari = [this] {
        return test::hesapTutarlari(
            db, QStringLiteral("SELECT k.A_Hs, k.A_Gr, k.A_MID, c.Tutar_Ytl FROM Kayit k JOIN "
                               "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = 'PL501' "
                               "AND k.Sil = 0"));
    };

    const QString notunSatirlari = QStringLiteral(
        "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '100' AND Evrak_Kodu = 5 AND Sil = 0");
    const int notta = sayi(notunSatirlari);
    f->CmbPlsyr->setFocus(Qt::OtherFocusReason);
    f->CmbPlsyr->lineEdit()->selectAll();
    QTest::keyClicks(f->CmbPlsyr->lineEdit(), QStringLiteral("Ahmet"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{PlasiyerAdiBelirsiz});
    EXPECT_TRUE(f->BtnKyt->isEnabled());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No IN ('501', "
                                  "'PL501') AND Sil = 0")),
              0);
    EXPECT_EQ(sayi(notunSatirlari), notta);

    f->CmbPlsyr->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 3 && f->CmbPlsyr->currentIndex() != 1; ++i) {
        QTest::keyClick(f->CmbPlsyr, f->CmbPlsyr->currentIndex() < 1 ? Qt::Key_Down : Qt::Key_Up);
    }
    ASSERT_EQ(f->CmbPlsyr->currentIndex(), 1);
    EXPECT_EQ(f->CmbPlsyr->currentText(), QStringLiteral("Ahmet"));
    QTest::mouseClick(f->YENIKART, Qt::LeftButton);
    EXPECT_EQ(f->TxtPlTtr->text(), "7,50");
    QTest::mouseClick(f->StyleButon8, Qt::LeftButton);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"İşlem Tamamlandı"});
    EXPECT_EQ(plasiyerKayitlari(), "792.01.001 7.5");
}

// The note's general discount shows and posts: lines 150,00, İSKONTO 7,50 (5 %), KDV 20,90
// (18,00 + 4,00 less 5 %), GENEL TOPLAM 163,40; the customer is charged 163,40 and the invoice
// reloads with the discount.
TEST_P(DonusumPenceresi, GeneralDiscountOfTheNoteShowsAndPosts) {
    iskontoluIrsaliye();
    ASSERT_FALSE(HasFatalFailure());
    FATURALASTIR* f = doldur({});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 2);
    EXPECT_EQ(f->TxtIskOran->text(), "5");
    EXPECT_EQ(f->TxtTtr->text(), "150,00");
    EXPECT_EQ(f->TxtIsk->text(), "7,50");
    EXPECT_EQ(f->TxtKdv->text(), "20,90");
    EXPECT_EQ(f->TxtGenTtr->text(), "163,40");
    // Unticking the second line: 100,00 less 5 % and 18 % VAT.
    tikla(f->GRID1, 1, 11);
    EXPECT_EQ(f->TxtIsk->text(), "5,00");
    EXPECT_EQ(f->TxtKdv->text(), "17,10");
    EXPECT_EQ(f->TxtGenTtr->text(), "112,10");
    tikla(f->GRID1, 1, 11);

    const QString borc = QStringLiteral(
        "SELECT COALESCE(SUM(Borc), 0) FROM Cari_Bakiye WHERE Grupkod = '01' AND MID1 = '001'");
    const double once = tekDeger(db, borc).toDouble();
    f->TxtFtr->setText(QStringLiteral("501"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_NEAR(tekDeger(db, borc).toDouble() - once, 163.4, 1e-9);
    const std::optional<YuklenenFatura> fatura =
        faturaYukle(db, {QStringLiteral("501"), Maskeler::oturumdan()});
    ASSERT_TRUE(fatura.has_value());
    EvrakModeli m;
    m.secenekler = fatura->secenekler;
    m.kalemleriYukle(std::vector<EvrakKalemi>(fatura->kalemler));
    EXPECT_TRUE(m.secenekler.genelIskonto);
    EXPECT_EQ(m.toplamlar().iskonto, Ondalik::oku("7,50"));
    EXPECT_EQ(m.toplamlar().genelToplam, Ondalik::oku("163,40"));
}

// A note whose amounts include VAT shows what the invoice will post: the amounts as they
// showed, the VAT inside them per rate. Lines 93,31, 298,00 and 99,99 at 5 %, 100,00 and 10,02
// at 20 %. All: 491,30 x 5/105 = 23,40 and 110,02 x 20/120 = 18,34, KDV 41,74 of 601,32,
// TOPLAM 559,58 (VAT added to the stored nets would be 601,31). The first, second and fourth:
// 391,31 x 5/105 = 18,63 and 100,00 x 20/120 = 16,67, KDV 35,30 of 491,31, TOPLAM 456,01. The
// other two after it: 99,99 x 5/105 = 4,76 and 10,02 x 20/120 = 1,67, KDV 6,43 of 110,01.
TEST_P(DonusumPenceresi, VatIncludedNoteShowsWhatTheInvoicePosts) {
    kdvDahilIrsaliye();
    ASSERT_FALSE(HasFatalFailure());
    // What the invoice's records charge the customer, and its VAT record.
    const auto borc = [this](const QString& no) {
        return Ondalik::sayidan(
                   tekDeger(db,
                            QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k "
                                           "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                           "k.Evrak_No = ? AND k.B_Hs = 120 AND k.B_MID = '001' "
                                           "AND k.Sil = 0"),
                            {no})
                       .toDouble())
            .yuvarla(2);
    };
    const auto kdv = [this](const QString& no) {
        return Ondalik::sayidan(
                   tekDeger(db,
                            QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k "
                                           "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                           "k.Evrak_No = ? AND k.A_Hs = 391 AND k.Sil = 0"),
                            {no})
                       .toDouble())
            .yuvarla(2);
    };
    const auto kutular = [](const FATURALASTIR* f) {
        return QStringList{f->TxtTtr->text(), f->TxtKdv->text(), f->TxtGenTtr->text()};
    };

    FATURALASTIR* f = doldur({});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 5);
    // The lines in the order they were typed.
    QStringList miktarlar;
    for (int r = 0; r < 5; ++r) {
        miktarlar << f->GRID1->item(r, 6)->text();
    }
    ASSERT_EQ(miktarlar, (QStringList{"1,00", "40,00", "3,00", "2,00", "1,00"}));
    EXPECT_EQ(kutular(f), (QStringList{"559,58", "41,74", "601,32"}));
    tikla(f->GRID1, 2, 11);
    tikla(f->GRID1, 4, 11);
    EXPECT_EQ(kutular(f), (QStringList{"456,01", "35,30", "491,31"}));
    f->TxtFtr->setText(QStringLiteral("501"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_EQ(borc(QStringLiteral("501")), Ondalik::oku("491,31"));
    EXPECT_EQ(kdv(QStringLiteral("501")), Ondalik::oku("35,30"));
    QTest::mouseClick(f->CIK, Qt::LeftButton);
    isle();

    // The two lines left of the note.
    f = doldur({});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 2);
    EXPECT_EQ(kutular(f), (QStringList{"103,58", "6,43", "110,01"}));
    f->TxtFtr->setText(QStringLiteral("502"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_EQ(borc(QStringLiteral("502")), Ondalik::oku("110,01"));
    EXPECT_EQ(kdv(QStringLiteral("502")), Ondalik::oku("6,43"));
}

// The commission panel shows the commission the invoice posts, on the line amounts as the
// invoice shows them: VAT in them, as for an invoice typed with "KDV Dahil". The note's first,
// second and fourth lines (93,31 and 298,00 at 5 %, 100,00 at 20 %) at 40 %: 93,31 x 0,4 =
// 37,324 -> 37,32, 298,00 x 0,4 = 119,20, 100,00 x 0,4 = 40,00; 37,32 + 119,20 + 40,00 = 196,52.
// (On the nets 88,87, 283,81 and 83,33 it was 35,55 + 113,52 + 33,33 = 182,40.)
TEST_P(DonusumPenceresi, CommissionPanelShowsWhatTheInvoicePostsOfAVatIncludedNote) {
    kdvDahilIrsaliye();
    ASSERT_FALSE(HasFatalFailure());
    calistir(db, QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                "Hesap_Adi) VALUES (792, '01', '001', 'Ali Veli')"));
    calistir(db, QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('77', "
                                "'Lambalar', 153, 0)"));
    calistir(db, QStringLiteral("UPDATE Stok_Tanim SET Stok_Grubu = '77' WHERE SID2 = 'S1'"));
    calistir(db, QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu, "
                                "Oran, Sil) VALUES (792, '01', '001', '77', 40, 0)"));
    FATURALASTIR* f = doldur({});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 5);
    tikla(f->GRID1, 2, 11);
    tikla(f->GRID1, 4, 11);
    f->CmbPlsyr->lineEdit()->clear();
    QTest::keyClicks(f->CmbPlsyr->lineEdit(), QStringLiteral("Ali Veli"));
    QTest::mouseClick(f->YENIKART, Qt::LeftButton);
    ASSERT_TRUE(f->Frames3->isVisible());
    QStringList tutarlar;
    for (const int r : {0, 1, 3}) {
        ASSERT_NE(f->GRID2->item(r, 4), nullptr) << r;
        tutarlar << f->GRID2->item(r, 4)->text();
    }
    EXPECT_EQ(tutarlar, (QStringList{"37,32", "119,20", "40,00"}));
    EXPECT_EQ(f->TxtPlTtr->text(), "196,52");
    QTest::mouseClick(f->StyleButon8, Qt::LeftButton);

    f->TxtFtr->setText(QStringLiteral("501"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_EQ(Ondalik::sayidan(
                  tekDeger(db, QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k "
                                              "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                              "k.Evrak_No = 'PL501' AND k.Sil = 0"))
                      .toDouble())
                  .yuvarla(2),
              Ondalik::oku("196,52"));
}

// A note whose amounts include VAT, stored before its lines kept their amounts: three lines of
// 1 x 1,10 at 20 %, nets 0,91 + 0,92 + 0,92 = 2,75 (VAT inside 3,30 is 0,55; the kuruş over
// taken off the first). No price whose net is 0,92 nets 0,91 for one piece, so the first line's
// amount has no single answer: ticked, the window says the invoice is made of the nets with VAT
// on them, 2,75 + 0,55 = 3,30. Unticked, the other two are found again as 1,10 each: 2,20, VAT
// 2,20 x 20 / 120 = 0,367 -> 0,37, TOPLAM 1,83, and no note.
TEST_P(DonusumPenceresi, NoteStoredBeforeSaysHowItConverts) {
    EvrakModeli m = tekKalem(SatisIrsaliyesi, QStringLiteral("100"));
    EvrakKalemi k = m.kalemler().front();
    k.birimFiyat = k.tutar = *Ondalik::oku(QStringLiteral("1,10"));
    k.kdvOrani = Ondalik(20);
    m.kalemleriYukle({k, k, k});
    m.secenekler.kdvDahil = true;
    ASSERT_EQ(irsaliyeKaydet(db, m, QStringLiteral("001")), std::nullopt);
    // As an earlier version left it: nets only.
    calistir(db,
             QStringLiteral("UPDATE Stok_H SET Kdv_Dahil_Tutar = NULL, Kdv_Dahil_Fiyat = NULL"));
    calistir(db, QStringLiteral("UPDATE Fatura SET Kdv_Dahil_Tutar = NULL"));
    const auto kutular = [](const FATURALASTIR* f) {
        return QStringList{f->TxtTtr->text(), f->TxtKdv->text(), f->TxtGenTtr->text()};
    };
    FATURALASTIR* f = doldur({});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 3);
    EXPECT_EQ(kutular(f), (QStringList{"2,75", "0,55", "3,30"}));
    EXPECT_EQ(f->LblNot->text(), DonusumMesaji::NetlerdenAktarim);
    EXPECT_TRUE(f->LblNot->isVisible());
    tikla(f->GRID1, 0, 11);
    EXPECT_EQ(kutular(f), (QStringList{"1,83", "0,37", "2,20"}));
    EXPECT_TRUE(f->LblNot->text().isEmpty());
    tikla(f->GRID1, 0, 11);
    EXPECT_EQ(f->LblNot->text(), DonusumMesaji::NetlerdenAktarim);
    f->TxtFtr->setText(QStringLiteral("501"));
    QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "İşlem Tamamlandı");
    EXPECT_EQ(Ondalik::sayidan(
                  tekDeger(db, QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k "
                                              "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                              "k.Evrak_No = '501' AND k.B_Hs = 120 AND k.Sil = 0"))
                      .toDouble())
                  .yuvarla(2),
              Ondalik::oku("3,30"));
}

ONM_MOTORLAR(DonusumPenceresi);

}  // namespace
}  // namespace onm
