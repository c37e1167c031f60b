// The import wizard on a real display, reached from the tools panel's "Dış Veri Al": a loaded
// stock sheet and the list of a sheet's faults; with ONM_EKRAN_KLASORU set their pictures are
// saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "admin/YonetimKancalari.h"
#include "ekran/EkranOrtami.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "transfer/DisVeriOrtami.h"
#include "transfer/disveri/DISVERIAL.h"

namespace onm {
namespace {

class DisVeriEkrani : public test::EkranTesti {
  protected:
    void TearDown() override {
        if (eskiSecim_) {
            yonetimKancalari().dosyaSec = eskiSecim_;
        }
        if (eskiSoru_) {
            yonetimKancalari().soruSor = eskiSoru_;
        }
        test::EkranTesti::TearDown();
    }
    void turSec(DISVERIAL* w, const QString& tur) {
        w->CmbHsp->setFocus(Qt::MouseFocusReason);
        isle();
        test::tuslar(w->CmbHsp, tur);
        QTest::keyClick(w->CmbHsp, Qt::Key_Tab);
        isle();
    }

    QString secilen;
    QStringList sorular;
    std::function<QString(const QString&, const QString&)> eskiSecim_;
    std::function<bool(const QString&, const QString&)> eskiSoru_;
};

TEST_P(DisVeriEkrani, StokSayfasiVeHataListesi) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"DISVERIAL"}));
    eskiSecim_ = yonetimKancalari().dosyaSec;
    yonetimKancalari().dosyaSec = [this](const QString&, const QString&) { return secilen; };
    eskiSoru_ = yonetimKancalari().soruSor;
    yonetimKancalari().soruSor = [this](const QString& metin, const QString&) {
        sorular << metin;
        return true;
    };
    tikla(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon7")));
    QWidget* araclar = bekle<QWidget>("ARACLAR");
    ASSERT_NE(araclar, nullptr);
    tikla(araclar->findChild<StyleButon*>(QStringLiteral("StyleButon9")));
    auto* w = bekle<DISVERIAL>("DISVERIAL");
    ASSERT_NE(w, nullptr);

    turSec(w, QStringLiteral("Stok"));
    QVector<QVariantList> stok{{"ID"}};
    for (int i = 1; i <= 12; ++i) {
        stok << test::stokSatiri(i, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                                 QStringLiteral("STK%1").arg(i),
                                 QStringLiteral("Ürün Çeşit %1").arg(i), 2.5 * i, i * 3);
    }
    secilen = klasor.filePath(QStringLiteral("stok.xlsx"));
    test::disKitapYaz(secilen, stok);
    tikla(w->BtnAra);
    EXPECT_EQ(w->GRID1->rowCount(), 13);
    EXPECT_TRUE(ekrandaOlmali(w));
    resimKaydet(QStringLiteral("disveri-stok"));

    turSec(w, QStringLiteral("Hesaplar"));
    EXPECT_EQ(w->GRID1->rowCount(), 1);  // the stock sheet is gone with its kind
    secilen = klasor.filePath(QStringLiteral("hesap1.xlsx"));
    test::disKitapYaz(
        secilen,
        {{"ID"}, test::hesapSatiri(1, "0001", "Deniz", 120, "ANKARA", "Türkiye", 250, {}, {})});
    tikla(w->BtnAra);
    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{tamamlandiMesaji(1)});

    // The account, now with its opening, re-keyed by a code the spreadsheet made a number: its
    // only postings are its openings, which would follow it, so only the rows below are faults.
    QVariantList yeniden =
        test::hesapSatiri(1, "0001", "Deniz", 120, "Ankara", "Türkiye", 250, {}, {});
    yeniden[1] = 1;
    secilen = klasor.filePath(QStringLiteral("hesap.xlsx"));
    test::disKitapYaz(
        secilen, {{"ID"},
                  yeniden,
                  test::hesapSatiri("bir", "0002", "Bora", 320, "İzmir", "Türkiye", "yüz", {}, {}),
                  test::hesapSatiri(3, "", "Cem", 120, "Ankara", "Türkiye", 1, {}, {})});
    tikla(w->BtnAra);
    mesajlar.mesajlar.clear();
    tikla(w->KAYDET);
    EXPECT_EQ(sorular.size(), 1);
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_FALSE(mesajlar.mesajlar[0].contains(QStringLiteral("Satır 2,")));
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(QStringLiteral("Satır 3, \"ID\"")));
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(QStringLiteral("Satır 4, \"Hesap No.\"")));
    // The message as the user reads it, over the window.
    QMessageBox kutu(QMessageBox::Information, QStringLiteral("Önmuhasebe"), mesajlar.mesajlar[0],
                     QMessageBox::Ok, w);
    kutu.show();
    isle();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&kutu));
    // The box is a window of its own over the main window: the whole screen is its picture.
    if (const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU"); !klasor.isEmpty()) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            klasor + QStringLiteral("/disveri-hatalar.png"));
    }
}

ONM_MOTORLAR(DisVeriEkrani);

}  // namespace
}  // namespace onm
