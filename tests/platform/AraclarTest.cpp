/*
 * Checks three platform helpers: simulated key presses, a registry-like store kept through
 * QSettings, and the joining of printer names. The key test drives a real window and separates
 * sending a key from its delivery by running the event loop by hand. The store tests share a
 * fixture that points user-scope INI settings at a temporary folder, so that redirection has to
 * come before the first read or write.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "platform/print/Yazicilar.h"
#include "platform/settings/Kayitlar.h"
#include "platform/widgets/TusGonder.h"

namespace onm {
namespace {

TEST(TusGonder, EnterGonderenBittiktenSonraBirKez) {
    QWidget pencere;
    auto* kutu = new QLineEdit(&pencere);
    auto* dugme = new QPushButton(QStringLiteral("Yeni"), &pencere);
    auto* yerlesim = new QVBoxLayout(&pencere);
    yerlesim->addWidget(kutu);
    yerlesim->addWidget(dugme);
    int enter = 0;
    int basildi = 0;
    QObject::connect(kutu, &QLineEdit::returnPressed, [&] { ++enter; });
    QObject::connect(dugme, &QPushButton::clicked, [&] { ++basildi; });
    pencere.show();
    // Qt gives a widget the keyboard focus only while its window is active, so this must precede
    // the setFocus calls.
    QApplication::setActiveWindow(&pencere);

    kutu->setFocus();
    TUSGONDER(QStringLiteral("\r"), false);
    EXPECT_EQ(enter, 0) << "the handler runs after the sender returns";
    QApplication::processEvents();
    EXPECT_EQ(enter, 1);

    dugme->setFocus();
    TUSGONDER();
    EXPECT_EQ(basildi, 0);
    QApplication::processEvents();
    EXPECT_EQ(basildi, 1);
    // Still 1: the second key went to the button alone, and the first was not delivered again.
    EXPECT_EQ(enter, 1);
}

class KayitTesti : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        // The path applies only to QSettings objects created afterwards. GoogleTest builds a new
        // fixture for each test, so each starts with an empty folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
    }
    QTemporaryDir klasor;
    const QString anahtar =
        QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers");
    const QString ad = QStringLiteral("/opt/onmuhasebe/onmuhasebe");
};

TEST_F(KayitTesti, OkuYaz) {
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, anahtar, ad), QString());
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, anahtar, ad, QStringLiteral("yok")), "yok");
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, anahtar, ad, QStringLiteral("WINXPSP2 RUNASADMIN"));
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, anahtar, ad), "WINXPSP2 RUNASADMIN");
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_LOCAL_MACHINE, anahtar, ad), QString())
        << "the two roots are apart";
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, anahtar, ad, QStringLiteral("WINXPSP2"));
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, anahtar, ad), "WINXPSP2");
}

TEST_F(KayitTesti, SifirKarakterVeBaskaTur) {
    // Text after a zero character is lost: five characters go in, "ab" comes back.
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, anahtar, ad, QStringLiteral("ab") + QChar(0) + "cd");
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, anahtar, ad), "ab");
    {
        // Written past REGYAZ to plant a list, which REGOKU answers with the caller's default. The
        // inner scope ends the object, flushing it before the read.
        QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestu"),
                          QStringLiteral("onmuhasebe"));
        ayarlar.setValue(QStringLiteral("HKEY_CURRENT_USER/x/liste"), QStringList({"a", "b"}));
    }
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, QStringLiteral("x"), QStringLiteral("liste"),
                     QStringLiteral("d")),
              "d");
}

TEST(Yazicilar, AdlarAyiriciIle) {
    EXPECT_EQ(yaziciMetni({}, QString()), QString());
    EXPECT_EQ(yaziciMetni({"HP"}, QString()), QStringLiteral("HP"));
    // An empty separator means "#".
    EXPECT_EQ(yaziciMetni({"A", "B", "C"}, QString()), QStringLiteral("A#B#C"));
    EXPECT_EQ(yaziciMetni({"A", "B"}, QStringLiteral(";")), QStringLiteral("A;B"));
}

}  // namespace
}  // namespace onm
