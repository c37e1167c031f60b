// Logging in again on a real display: the start window reached while logged in and worked
// through with the keys the X server delivers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/Oturum.h"
#include "documents/EvrakKancalari.h"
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
};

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

ONM_MOTORLAR(OturumEkrani);

}  // namespace
}  // namespace onm
