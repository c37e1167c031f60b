// Logging in again on a real display: the start window reached while logged in and worked
// through with the keys the X server delivers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "admin/SIRKETAC.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "ekran/EkranOrtami.h"
#include "ekran/XSunucusu.h"
#include "login/GIRIS.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/ARACLAR.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

class OturumEkrani : public test::EkranTesti {
  protected:
    void TearDown() override {
        evrakKancalari().soruSor = eskiSoru_;
        EkranTesti::TearDown();
    }
    std::function<bool(const QString&)> eskiSoru_ = evrakKancalari().soruSor;

    // An invoice open with a description typed and not saved; its description box.
    QLineEdit* yarimFatura() {
        if (!FORMAC(QStringLiteral("FATURA"), QStringLiteral("FATURA"), AcmaCesidi::UcDugme)) {
            return nullptr;
        }
        auto* aciklama = acikPencere(QStringLiteral("FATURA"))->findChild<QLineEdit*>("TxtAck");
        if (aciklama != nullptr) {
            aciklama->setFocus();
            test::tuslar(aciklama, QStringLiteral("Yarim"));
        }
        return aciklama;
    }

    // The start window reached while logged in stands in front of the main window without
    // locking it: a click into the invoice's box and the keys after it reach the box; and once
    // the start window, active again, is closed, the keys go to the main window again.
    void girisAnaPencereyiKilitlemez(QLineEdit* kutu) {
        GIRIS* giris = GIRIS::acik();
        ASSERT_NE(giris, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(giris));
        // The user clicks once the start window has come up in front and taken the focus; a
        // click before its activation reached the server would lose the focus to it afterwards.
        ASSERT_TRUE(QTest::qWaitForWindowActive(giris));
        EXPECT_TRUE(ana->isEnabled());
        EXPECT_EQ(giris->windowModality(), Qt::NonModal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return test::ustteMi(giris, ana); }));
        const QPoint yer(kutu->width() - 4, kutu->height() / 2);
        ASSERT_EQ(QApplication::widgetAt(kutu->mapToGlobal(yer)), kutu);
        ASSERT_TRUE(test::xTikla(kutu, yer));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::activeWindow() == ana && QApplication::focusWidget() == kutu;
        }));
        ASSERT_TRUE(test::xTuslar(QStringLiteral("Devam")));
        // The box selects its text as it takes the focus: the keys may have typed over it.
        EXPECT_TRUE(kutu->text().endsWith(QLatin1String("Devam"))) << kutu->text().toStdString();

        ASSERT_TRUE(test::xTikla(giris, QPoint(giris->width() / 2, 8)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == giris; }));
        giris->close();
        isle();
        EXPECT_EQ(GIRIS::acik(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::activeWindow() == ana && QApplication::focusWidget() == kutu;
        }));
        ASSERT_TRUE(test::xTuslar(QStringLiteral("Son")));
        EXPECT_TRUE(kutu->text().endsWith(QLatin1String("Son"))) << kutu->text().toStdString();
    }
};

// The tools' server settings: the start window comes up in front, the main window goes on
// working behind it. Its "Çıkış" ends the program, asking first for the unsaved invoice:
// kept, nothing closes; given up, the program ends.
TEST_P(OturumEkrani, SunucuAyarlariAnaPencereyiKilitlemez) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"SERVER", "FATURA"}));
    QLineEdit* aciklama = yarimFatura();
    ASSERT_NE(aciklama, nullptr);
    auto* araclar = qobject_cast<ARACLAR*>(pencereYukle(QStringLiteral("ARACLAR")));
    ASSERT_NE(araclar, nullptr);
    tikla(araclar->dugmeler.value(QStringLiteral("StyleButon10")));
    ASSERT_NE(GIRIS::acik(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(GIRIS::acik()));
    // The tools panel, over the invoice, closed by its own button.
    StyleButon* cik = araclar->dugmeler.value(QStringLiteral("CIK"));
    ASSERT_TRUE(test::xTikla(cik, cik->rect().center()));
    isle();
    ASSERT_EQ(acikPencere(QStringLiteral("ARACLAR")), nullptr);
    ASSERT_NO_FATAL_FAILURE(girisAnaPencereyiKilitlemez(aciklama));

    QStringList sorular;
    bool cevap = false;
    evrakKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    araclar = qobject_cast<ARACLAR*>(pencereYukle(QStringLiteral("ARACLAR")));
    ASSERT_NE(araclar, nullptr);
    tikla(araclar->dugmeler.value(QStringLiteral("StyleButon10")));
    GIRIS* giris = GIRIS::acik();
    ASSERT_NE(giris, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(giris));
    const QPoint orta = giris->StyleButon1->rect().center();
    ASSERT_TRUE(test::xTikla(giris->StyleButon1, orta));
    isle();
    EXPECT_EQ(sorular, QStringList{"Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"});
    ASSERT_TRUE(ANAFORM::calisiyor());
    EXPECT_EQ(GIRIS::acik(), giris);
    EXPECT_NE(acikPencere(QStringLiteral("FATURA")), nullptr);
    EXPECT_TRUE(aciklama->text().endsWith(QLatin1String("Son")));

    cevap = true;
    ASSERT_TRUE(test::xTikla(giris->StyleButon1, orta));
    isle();
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_FALSE(ANAFORM::calisiyor());
}

// A company saved with a company open: the start window comes back in front, the main window
// goes on working behind it.
TEST_P(OturumEkrani, SirketKaydindanSonraAnaPencereKilitlenmez) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"SIRKETAC", "FATURA"}));
    QLineEdit* aciklama = yarimFatura();
    ASSERT_NE(aciklama, nullptr);
    ana->findChild<QAction*>(QStringLiteral("SIRKETACMA"))->trigger();
    auto* sirketPenceresi = bekle<SIRKETAC>("SIRKETAC");
    ASSERT_NE(sirketPenceresi, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sirketPenceresi->Text1->text() == sirket; }));
    kutuyaYaz(sirketPenceresi->ADTEXT, QStringLiteral("Deniz Ticaret"));
    kutuyaYaz(sirketPenceresi->VDTEXT, QStringLiteral("Konak"));
    kutuyaYaz(sirketPenceresi->VNTEXT, QStringLiteral("1234567890"));
    tikla(sirketPenceresi->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.contains(SirketKaydedildi))
        << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(acikPencere(QStringLiteral("SIRKETAC")), nullptr);
    ASSERT_NO_FATAL_FAILURE(girisAnaPencereyiKilitlemez(aciklama));
}

// The tools' server settings bring the start window while ali works in his company; Enter
// through its boxes logs ayse into hers. The unsaved invoice asks before it goes, and no
// window of the first login is left to save into the second company.
TEST_P(OturumEkrani, YenidenGirisOncekiPencereleriKapatir) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"SERVER", "FATURA", "KASA"}));
    const QString ikinci = sirketOlustur(QStringLiteral("2025"));
    kullaniciEkle(QStringLiteral("003"), QStringLiteral("ayse"), QStringLiteral("parola"),
                  {ikinci});
    QStringList sorular;
    evrakKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return true;
    };
    ASSERT_TRUE(FORMAC(QStringLiteral("KASA"), QStringLiteral("KASA")));
    ASSERT_TRUE(FORMAC(QStringLiteral("FATURA"), QStringLiteral("FATURA"), AcmaCesidi::UcDugme));
    auto* aciklama = acikPencere(QStringLiteral("FATURA"))->findChild<QLineEdit*>("TxtAck");
    ASSERT_NE(aciklama, nullptr);
    aciklama->setFocus();
    test::tuslar(aciklama, QStringLiteral("Yarim"));
    auto* araclar = qobject_cast<ARACLAR*>(pencereYukle(QStringLiteral("ARACLAR")));
    ASSERT_NE(araclar, nullptr);
    araclar = qobject_cast<ARACLAR*>(pencereYukle(QStringLiteral("ARACLAR")));
    ASSERT_NE(araclar, nullptr);
    tikla(araclar->dugmeler.value(QStringLiteral("StyleButon10")));
    GIRIS* giris = GIRIS::acik();
    ASSERT_NE(giris, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(giris));
    // The focus follows the activation in X events of its own: on a busy machine a moment later.
    ASSERT_TRUE(QTest::qWaitFor([giris] { return QApplication::focusWidget() == giris->Text1; }))
        << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    ASSERT_TRUE(test::xTuslar(QStringLiteral("ayse"), true));
    ASSERT_TRUE(test::xTuslar(QStringLiteral("parola"), true));
    ASSERT_EQ(QApplication::focusWidget(), giris->Combo1);
    giris->Combo1->setCurrentIndex(giris->Combo1->findText(ikinci));
    ASSERT_TRUE(test::xTuslar(QString(), true));
    isle();

    EXPECT_EQ(sorular, QStringList{"Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"});
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_EQ(oturum().AktifSirket, ikinci);
    for (const char* ad : {"FATURA", "KASA", "ARACLAR"}) {
        EXPECT_EQ(acikPencere(QLatin1String(ad)), nullptr) << ad;
    }
    EXPECT_TRUE(ana->isEnabled());
}

// The tools' server settings always lead back to the main window, by clicks the X server
// delivers: with write rights in the default storage mode the save (its boxes closed, stored
// empty) closes the start window; read only, the frame's "X" does. The invoice open behind it
// is saved afterwards. The main window's close box asks for unsaved work as "Çıkış" does.
TEST_P(OturumEkrani, SunucuAyarlarindanAnaPencereyeDonulur) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"SERVER", "FATURA"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, Fyt3_Birim, Birim1, Birim2, Birim_Carpan, "
             "KDV, Barkod, A_Hs, Sil) VALUES (1, '0001', 'A1', 'Masa Lambası', '01', 80, 'YTL', "
             "118, 'YTL', 130, 'YTL', 'Adet', '', 1, 18, '869001', 153, 0)");
    QStringList sorular;
    bool cevap = false;
    evrakKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    QLineEdit* aciklama = yarimFatura();
    ASSERT_NE(aciklama, nullptr);
    auto* fatura = qobject_cast<EvrakPenceresi*>(acikPencere(QStringLiteral("FATURA")));
    ASSERT_NE(fatura, nullptr);

    for (const int yazma : {1, 0}) {
        SCOPED_TRACE(yazma);
        hak(QStringLiteral("002"), QStringLiteral("SERVER"), 1, yazma);
        auto* araclar = qobject_cast<ARACLAR*>(pencereYukle(QStringLiteral("ARACLAR")));
        ASSERT_NE(araclar, nullptr);
        tikla(araclar->dugmeler.value(QStringLiteral("StyleButon10")));
        GIRIS* giris = GIRIS::acik();
        ASSERT_NE(giris, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(giris));
        EXPECT_TRUE(giris->sunucuCercevesiOnde());
        EXPECT_TRUE(ana->isEnabled());
        EXPECT_EQ(giris->KAYDET->isEnabled(), yazma == 1);
        EXPECT_EQ(giris->Text3->isEnabled(), mod() == DepolamaSunucu);
        QWidget* geri = yazma == 1 ? static_cast<QWidget*>(giris->KAYDET) : giris->xxxSunucu;
        ASSERT_TRUE(geri->isVisible());
        ASSERT_TRUE(test::xTikla(geri, geri->rect().center()));
        isle();
        EXPECT_EQ(GIRIS::acik(), nullptr);
        ASSERT_TRUE(ANAFORM::calisiyor());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == ana; }));
        pencereyiKapat(araclar);
        isle();
    }
    EXPECT_TRUE(sorular.isEmpty()) << sorular.join('|').toStdString();

    // The invoice behind it is saved as typed, numbered from its series; a sale beyond the
    // stock asks first, and the user goes on.
    calistir(db, "UPDATE Evr SET Evr_No = 1 WHERE On_Taki = 'F'");
    cevap = true;
    kutuyaYaz(fatura->CmbHspAd, QStringLiteral("Deniz"));
    QTest::keyClick(fatura->CmbHspAd, Qt::Key_Return);
    isle();
    fatura->Cmbİslm->setFocus();
    fatura->Cmbİslm->lineEdit()->selectAll();
    test::tuslar(fatura->Cmbİslm, QStringLiteral("Satış Faturası"));
    QTest::keyClick(fatura->Cmbİslm, Qt::Key_Return);
    isle();
    kutuyaYaz(fatura->TxtStkKd, QStringLiteral("A1"));
    QTest::keyClick(fatura->TxtStkKd, Qt::Key_Return);
    isle();
    kutuyaYaz(fatura->TxtMktr1, QStringLiteral("1"));
    for (QWidget* kutu : std::initializer_list<QWidget*>{
             fatura->TxtMktr1, fatura->CmbBrm, fatura->CmbBrmFyt, fatura->CmbPr, fatura->Cmbİsk,
             fatura->Txtİsk, fatura->TxtTtr}) {
        QTest::keyClick(kutu, Qt::Key_Return);
        isle();
    }
    ASSERT_EQ(fatura->model().kalemSayisi(), 1) << sorular.join('|').toStdString();
    const QString no = fatura->TxtFtr->text();
    ASSERT_FALSE(no.isEmpty());
    mesajlar.mesajlar.clear();
    ASSERT_TRUE(test::xTikla(fatura->KAYDET, fatura->KAYDET->rect().center()));
    isle();
    cevap = false;
    sorular.clear();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    // The line, its cost and the VAT.
    EXPECT_EQ(
        tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0", {no}).toInt(), 3);

    // Typed again and not saved: the close box asks; kept, the program stays.
    kutuyaYaz(aciklama, QStringLiteral("Yeni"));
    ASSERT_TRUE(test::xKapat(ana));
    isle();
    EXPECT_EQ(sorular, QStringList{"Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"});
    ASSERT_TRUE(ANAFORM::calisiyor());
    EXPECT_EQ(aciklama->text(), QStringLiteral("Yeni"));
    cevap = true;
    ASSERT_TRUE(test::xKapat(ana));
    isle();
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_FALSE(ANAFORM::calisiyor());
}

ONM_MOTORLAR(OturumEkrani);

}  // namespace
}  // namespace onm
