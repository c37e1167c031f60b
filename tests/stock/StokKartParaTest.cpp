#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include "admin/ParametreIslemleri.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/StokKartIslemleri.h"
#include "stock/StokKartPenceresi.h"
#include "stocktools/AraclarPencereOrtami.h"
#include "stocktools/HaneYazma.h"

namespace onm::test {
namespace {

// The stock card of a company whose prices keep four decimals in USD and EURO and whose amounts
// keep two, and a card priced 1,2345 USD and 2,5678 EURO saved by the card engine.
class StokKartParasi : public AraclarPenceresi {
  protected:
    void SetUp() override {
        AraclarPenceresi::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak("002", "STOKKART", 1, 1);
        hak("002", SirketBilgileriAnahtari, 1, 1);
        // DVZ1TUTARKURUS, DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS
        for (const auto& [sutun, hane] : {std::pair{2, 2}, {3, 4}, {4, 2}, {5, 4}}) {
            sirketHanesiYaz(sutun, hane);
        }
        StokKarti k;
        k.STOKKODTEXT = QStringLiteral("DV");
        k.STOKADTEXT = QStringLiteral("Dövizli");
        k.BIRIM1COMBO = QStringLiteral("AD.");
        k.KDVCOMBO = QStringLiteral("18");
        k.FYT1TEXT = QStringLiteral("1,2345");
        k.PARABIRIM1 = QStringLiteral("USD");
        k.FYT2TEXT = QStringLiteral("2,5678");
        k.PARABIRIM2 = QStringLiteral("EURO");
        ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
        sid = k.SIDTEXT;
        ASSERT_EQ(saklanan(), (QStringList{"1.2345", "USD", "2.5678", "EURO"}));
    }
    // The card's first two prices and their currencies as stored.
    QStringList saklanan() const {
        Sorgu s(db,
                QStringLiteral("SELECT Fiyat1, Fyt1_Birim, Fiyat2, Fyt2_Birim FROM "
                               "Stok_Tanim WHERE SID2 = ?"),
                {sid});
        s.calistir();
        if (!s.sonraki()) {
            return {};
        }
        return {QString::number(s.deger(0).toDouble()), s.deger(1).toString().trimmed(),
                QString::number(s.deger(2).toDouble()), s.deger(3).toString().trimmed()};
    }
    STOKKART* ac() {
        FORMAC(QStringLiteral("STOKKART"), QStringLiteral("STOKKART"), AcmaCesidi::YeniKart);
        isle();
        return qobject_cast<STOKKART*>(acikPencere(QStringLiteral("STOKKART")));
    }
    // The card window as the menu opens it, or the quick card as an entry window does.
    StokKartPenceresi* pencere(const char* ad) {
        if (QLatin1String(ad) == QLatin1String("STOKKART")) {
            return ac();
        }
        auto* p = qobject_cast<StokKartPenceresi*>(pencereYukle(QString::fromLatin1(ad)));
        if (p != nullptr) {
            p->show();
            isle();
        }
        return p;
    }
    // The card loaded by its code, as the user types it.
    static void yukle(StokKartPenceresi* p) {
        kutuyaYaz(p->STOKKODTEXT, QStringLiteral("DV"));
        enter(p->STOKKODTEXT);
    }
    // A click into the list's text, as the user enters it; answers the box with the focus.
    static QWidget* gir(QComboBox* kutu) {
        QTest::mouseClick(kutu->lineEdit(), Qt::LeftButton);
        isle();
        return QApplication::focusWidget();
    }

    QString sid;
};

// Loaded, its currency box left by Enter, Tab or a click on another box with nothing chosen, and
// saved, the card keeps both prices as stored, though finer than the amount decimals.
TEST_P(StokKartParasi, BirakilanParaKutusuFiyatiDegistirmez) {
    STOKKART* p = ac();
    ASSERT_NE(p, nullptr);
    enum Tus { Enter, Tab, Tiklama };
    for (QComboBox* kutu : {p->PARABIRIM1, p->PARABIRIM2}) {
        for (const Tus tus : {Enter, Tab, Tiklama}) {
            SCOPED_TRACE(kutu->objectName().toStdString() + " " + std::to_string(tus));
            yukle(p);
            ASSERT_EQ(p->SIDTEXT->text(), sid);
            ASSERT_EQ(p->FYT1TEXT->text(), QStringLiteral("1,2345"));
            ASSERT_EQ(p->FYT2TEXT->text(), QStringLiteral("2,5678"));
            QWidget* odak = gir(kutu);
            ASSERT_TRUE(odak == kutu || kutu->isAncestorOf(odak));
            if (tus == Tiklama) {
                tikla(p->STOKADTEXT);
            } else {
                QTest::keyClick(odak, tus == Enter ? Qt::Key_Return : Qt::Key_Tab);
                isle();
            }
            EXPECT_EQ(p->FYT1TEXT->text(), QStringLiteral("1,2345"));
            EXPECT_EQ(p->FYT2TEXT->text(), QStringLiteral("2,5678"));
            mesajlar.mesajlar.clear();
            tikla(p->KAYDET);
            EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
            EXPECT_EQ(saklanan(), (QStringList{"1.2345", "USD", "2.5678", "EURO"}));
        }
    }
}

// A currency chosen anew by the arrow key shows the price to that currency's amount decimals,
// and the save stores it so: in the card window 1,2345 USD made EURO is 1,23; in the quick card,
// which shows 2,5678 EURO as 2,57 already, made USD it is 2,57 too.
TEST_P(StokKartParasi, YeniSecilenParaFiyatiTutarHanesineGetirir) {
    hak("002", "HIZLISTOKKARTTANIM", 1, 1);
    const struct {
        const char* pencere;
        int sira;
        Qt::Key tus;
        const char* para;
        const char* gorunen;
        QStringList saklanan;
    } durumlar[] = {
        {"STOKKART", 0, Qt::Key_Down, "EURO", "1,23", {"1.23", "EURO", "2.5678", "EURO"}},
        {"HIZLISTOKKARTTANIM", 1, Qt::Key_Up, "USD", "2,57", {"1.23", "EURO", "2.57", "USD"}}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        StokKartPenceresi* p = pencere(d.pencere);
        ASSERT_NE(p, nullptr);
        yukle(p);
        ASSERT_EQ(p->SIDTEXT->text(), sid);
        QComboBox* para = std::array{p->PARABIRIM1, p->PARABIRIM2}[d.sira];
        QLineEdit* fiyat = std::array{p->FYT1TEXT, p->FYT2TEXT}[d.sira];
        QTest::keyClick(gir(para), d.tus);
        isle();
        EXPECT_EQ(para->currentText(), QLatin1String(d.para));
        EXPECT_EQ(fiyat->text(), QLatin1String(d.gorunen));
        mesajlar.mesajlar.clear();
        tikla(p->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
        EXPECT_EQ(saklanan(), d.saklanan);
        pencereyiKapat(p);
        isle();
    }
}

// A price finer than the mask its window shows it with: the quick card shows prices to the
// amount decimals, the card window to the price decimals, lowered here to two for USD after the
// card was stored at four. Loaded and saved with nothing typed, the card keeps 1,2345 and 2,5678
// though its boxes show them rounded; a price typed is stored as typed, 1,5, and so is 1,23
// typed after it, though it is the text the load showed.
TEST_P(StokKartParasi, YuklenenFiyatGosterildigiMaskeyleKesilmez) {
    hak("002", "HIZLISTOKKARTTANIM", 1, 1);
    const struct {
        const char* pencere;
        int usdFiyatHanesi;
        const char* gorunen2;
        bool geriYaz;  // the card as the fixture made it, for the next window
    } durumlar[] = {{"HIZLISTOKKARTTANIM", 4, "2,57", true}, {"STOKKART", 2, "2,5678", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        sirketHanesiYaz(3, d.usdFiyatHanesi);  // DVZ1FIYATKURUS
        StokKartPenceresi* p = pencere(d.pencere);
        ASSERT_NE(p, nullptr);
        const auto kaydet = [&](const char* fiyat1, const QStringList& beklenen) {
            kutuyaYaz(p->STOKKODTEXT, QStringLiteral("DV"));
            enter(p->STOKKODTEXT);
            ASSERT_EQ(p->SIDTEXT->text(), sid);
            if (fiyat1 != nullptr) {
                kutuyaYaz(p->FYT1TEXT, QString::fromLatin1(fiyat1));
                QTest::keyClick(p->FYT1TEXT, Qt::Key_Tab);
                isle();
            }
            mesajlar.mesajlar.clear();
            tikla(p->KAYDET);
            EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
            EXPECT_EQ(saklanan(), beklenen);
        };
        kutuyaYaz(p->STOKKODTEXT, QStringLiteral("DV"));
        enter(p->STOKKODTEXT);
        EXPECT_EQ(p->FYT1TEXT->text(), QStringLiteral("1,23"));
        EXPECT_EQ(p->FYT2TEXT->text(), QString::fromLatin1(d.gorunen2));
        kaydet(nullptr, {"1.2345", "USD", "2.5678", "EURO"});
        kaydet("1,5", {"1.5", "USD", "2.5678", "EURO"});
        kaydet("1,23", {"1.23", "USD", "2.5678", "EURO"});
        if (d.geriYaz) {
            kaydet("1,2345", {"1.2345", "USD", "2.5678", "EURO"});
        }
        pencereyiKapat(p);
        isle();
    }
}

ONM_MOTORLAR(StokKartParasi);

}  // namespace
}  // namespace onm::test
