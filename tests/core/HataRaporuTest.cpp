/*
 * Checks how an error turns into the message shown to the user, from a number given as text or
 * from a VeriHatasi, and how apostrophes are taken out of a text. The parameterised cases look
 * their texts up in a system database to which the set-up adds one row, and read the shown
 * messages from mesajlar. The first plain test installs its own recorder and session instead and
 * takes both away again.
 */
#include <gtest/gtest.h>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

class HataRaporuTesti : public test::MotorTesti {
  protected:
    void SetUp() override {
        MotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const QSqlDatabase db = Baglanti::ac(yeniSistem(), VeritabaniTuru::Sistem);
        calistir(db, QStringLiteral("INSERT INTO Hata_Kod (Kod, Hata) VALUES (?, ?)"),
                 {QStringLiteral("1004"), QStringLiteral("Uygulama tanımlı hata")});
    }
};

TEST_P(HataRaporuTesti, NumarayaGoreMetin) {
    // A blank before or after the number makes no difference: both calls find the row added in the
    // set-up.
    HATAGOSTER(QStringLiteral(" 1004"));
    HATAGOSTER(QStringLiteral("1004 "));
    HATAGOSTER(QStringLiteral("-2147467259"));
    // This number gets the general message about checking the data, without the prefix the others
    // carry.
    HATAGOSTER(QStringLiteral(" 424242"));
    ASSERT_EQ(mesajlar.mesajlar.size(), 4);
    EXPECT_EQ(mesajlar.mesajlar[0],
              QStringLiteral("Belirtilen Hata Algılandı : Uygulama tanımlı hata"));
    EXPECT_EQ(mesajlar.mesajlar[1], mesajlar.mesajlar[0]);
    EXPECT_TRUE(
        mesajlar.mesajlar[2].startsWith(QStringLiteral("Belirtilen Hata Algılandı : Veri")));
    EXPECT_EQ(mesajlar.mesajlar[3],
              QStringLiteral("Hatalı Veri Girişi Algılandı. Lütfen Verilerinizi Kontrol Ediniz."));
}

TEST_P(HataRaporuTesti, KapanirkenSessiz) {
    // Once the session is marked as closing, the number form and the VeriHatasi form both stay
    // silent.
    oturum().Kapaniyor = QStringLiteral("1");
    HATAGOSTER(QStringLiteral(" 1004"));
    HATAGOSTER(VeriHatasi(HataNo::AyniAnahtar, QStringLiteral("çift")));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

TEST_P(HataRaporuTesti, VeriHatasiTablodanOkunur) {
    HATAGOSTER(VeriHatasi(HataNo::AyniAnahtar, QStringLiteral("UNIQUE constraint failed")));
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_EQ(mesajlar.mesajlar[0], QStringLiteral("Belirtilen Hata Algılandı : Aynı anahtarla "
                                                   "ikinci bir kayıt yapılamaz."));
}

ONM_MOTORLAR(HataRaporuTesti);

TEST(HataRaporu, SistemVeritabaniYoksaBirKezSoyler) {
    test::MesajKaydi kayit;
    bildiriciAyarla(&kayit);
    QTemporaryDir klasor;
    oturum() = Oturum{};
    // The path lies in a fresh, empty folder, so there is no message table to read; the one
    // message must still name 3022.
    oturum().SistemBaglanti = VeritabaniAdresi::gomulu(klasor.filePath(QStringLiteral("yok.db")));
    HATAGOSTER(QStringLiteral(" 3022"));
    // The notifier holds the address of a local object, so it is taken off before ASSERT_EQ can
    // leave the function early.
    bildiriciAyarla(nullptr);
    ASSERT_EQ(kayit.mesajlar.size(), 1);
    EXPECT_TRUE(kayit.mesajlar[0].startsWith(QStringLiteral("Belirtilen Hata Algılandı : ")));
    EXPECT_TRUE(kayit.mesajlar[0].contains(QStringLiteral("3022")));
    oturum() = Oturum{};
}

TEST(TirnakTemizle, KesmeIsaretleriBosluk) {
    struct Durum {
        const char* girdi;
        const char* cikti;
    };
    const Durum durumlar[] = {
        {"Ali'nin", "Ali nin"},     {"''", "  "},           {"", ""},
        {"düz metin", "düz metin"}, {"\"%[a]_", "\"%[a]_"}, {"‘ok’", "‘ok’"},
    };
    for (const auto& d : durumlar) {
        const QString sonuc = TIRNAKTEMIZLE(QString::fromUtf8(d.girdi));
        EXPECT_EQ(sonuc, QString::fromUtf8(d.cikti));
        // One blank replaces one apostrophe, so the length stays: Ali'nin has 7 characters before
        // and after. Both sides are measured as QString because UTF-8 bytes would count the curly
        // quotes differently.
        EXPECT_EQ(sonuc.size(), QString::fromUtf8(d.girdi).size());
    }
}

}  // namespace
}  // namespace onm
