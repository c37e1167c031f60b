#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "core/Bildirim.h"
#include "ortak/TarihDurumlari.h"
#include "ortak/TestOrtami.h"
#include "platform/format/TarihYazimi.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/UygulamaGorunumu.h"

namespace onm {
namespace {

using test::gun;
using Yazim = test::TarihYazimDurumu;

// Beyond the common cases: days, months and years no calendar has, a part alone, two-digit
// years, and a whole date typed after a click on the month or the year.
const Yazim dahaFazlasi[] = {
    {"15.02.2027", 0, "32012027", nullptr},        {"15.02.2027", 0, "31132027", nullptr},
    {"15.02.2027", 0, "29022027", nullptr},        {"31.12.2026", 3, "11", nullptr},
    {"31.12.2026", 3, "10", "31.10.2026"},         {"15.02.2027", 0, "3", "03.02.2027"},
    {"15.02.2027", 0, "3.", "03.02.2027"},         {"17.11.2026", 0, "311226", "31.12.2026"},
    {"17.11.2026", 0, "1.3.2027", "01.03.2027"},   {"17.11.2026", 6, "31122026", "31.12.2026"},
    {"17.11.2026", 6, "31.12.2026", "31.12.2026"}, {"17.11.2026", 3, "15122026", "15.12.2026"},
    {"17.11.2026", 3, "15.12.2026", "15.12.2026"},
};

QList<Yazim> yazimlar() {
    QList<Yazim> hepsi(std::begin(test::tarihYazimDurumlari), std::end(test::tarihYazimDurumlari));
    hepsi.append(QList<Yazim>(std::begin(dahaFazlasi), std::end(dahaFazlasi)));
    return hepsi;
}

TEST(TarihYazimi, YazilanTarihButunOkunur) {
    for (const Yazim& y : yazimlar()) {
        SCOPED_TRACE(std::string(y.gosterilen) + " " + y.yazilan);
        TarihYazimi yazim;
        yazim.basla(QString::fromLatin1(y.gosterilen),
                    static_cast<TarihYazimi::Bolum>(y.karakter / 3), false);
        for (const QChar harf : QString::fromLatin1(y.yazilan)) {
            yazim.tus(harf);
        }
        const std::optional<QDate> tarih = yazim.tarih();
        if (y.beklenen == nullptr) {
            EXPECT_FALSE(tarih.has_value()) << yazim.metin().toStdString();
        } else {
            ASSERT_TRUE(tarih.has_value()) << yazim.metin().toStdString();
            EXPECT_EQ(*tarih, gun(y.beklenen));
        }
    }
}

// A text box whose text was all selected takes the typed date from its start, the dots put in
// as the parts fill, so that "1503" reads "15.03." for its window to complete with the year.
TEST(TarihYazimi, SecilenMetinBastanYazilir) {
    const struct {
        const char* yazilan;
        const char* metin;
    } durumlar[] = {
        {"15", "15."},          {"1503", "15.03."},         {"15.03", "15.03."},
        {"1.3.", "1.3."},       {"15032026", "15.03.2026"}, {"15.03.2026", "15.03.2026"},
        {"150326", "15.03.26"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        TarihYazimi yazim;
        yazim.basla(QStringLiteral("17.11.2026"), TarihYazimi::Gun, true);
        for (const QChar harf : QString::fromLatin1(d.yazilan)) {
            yazim.tus(harf);
        }
        EXPECT_EQ(yazim.metin(), QString::fromLatin1(d.metin));
        EXPECT_EQ(yazim.imlec(), yazim.metin().size());
    }
}

TEST(TarihYazimi, YazilanTarihOkunur) {
    EXPECT_EQ(yazilanTarihiOku(QStringLiteral("15.03.07")), QDate(2007, 3, 15));
    EXPECT_EQ(yazilanTarihiOku(QStringLiteral("15.03.45")), QDate(1945, 3, 15));
    EXPECT_EQ(yazilanTarihiOku(QStringLiteral(" 1.3.2026 ")), QDate(2026, 3, 1));
    EXPECT_FALSE(yazilanTarihiOku(QStringLiteral("15.03.")).has_value());
    EXPECT_FALSE(yazilanTarihiOku(QStringLiteral("15.03.202")).has_value());
    EXPECT_FALSE(yazilanTarihiOku(QStringLiteral("31.04.2026")).has_value());
}

// A window with the date box, a text box beside it and a button that takes no focus, as the
// tool bars' buttons.
class TarihKutusuPenceresi : public ::testing::Test {
  protected:
    void SetUp() override {
        uygulamaGorunumunuKur();
        bildiriciAyarla(&mesajlar);
        auto* duzen = new QVBoxLayout(&pencere);
        kutu = new TarihKutusu(&pencere);
        diger = new QLineEdit(&pencere);
        dugme = new QPushButton(QStringLiteral("Kaydet"), &pencere);
        dugme->setFocusPolicy(Qt::NoFocus);
        QObject::connect(dugme, &QPushButton::pressed, [this] { dugmedeki = kutu->date(); });
        duzen->addWidget(diger);
        duzen->addWidget(kutu);
        duzen->addWidget(dugme);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    }
    void TearDown() override { bildiriciAyarla(nullptr); }

    // A click on the part of the text at `karakter` (0 the day, 3 the month, 6 the year).
    void tikla(int karakter) {
        QLineEdit* metin = kutu->findChild<QLineEdit*>();
        const QString onu = metin->text().left(karakter);
        const int x = metin->fontMetrics().horizontalAdvance(onu) + 4;
        QTest::mouseClick(metin, Qt::LeftButton, Qt::NoModifier, QPoint(x, metin->height() / 2));
    }
    void digereTikla() {
        QTest::mouseClick(diger, Qt::LeftButton, Qt::NoModifier, QPoint(4, diger->height() / 2));
    }

    QWidget pencere;
    TarihKutusu* kutu = nullptr;
    QLineEdit* diger = nullptr;
    QPushButton* dugme = nullptr;
    QDate dugmedeki;
    test::MesajKaydi mesajlar;
};

// The cases typed as a user types them, after a click on the day, and left four ways.
TEST_F(TarihKutusuPenceresi, TiklayipYazilanTarihKutununTarihidir) {
    enum Cikis { Tikla, Tab, Enter, Dugme };
    for (const Yazim& y : yazimlar()) {
        for (const Cikis cikis : {Tikla, Tab, Enter, Dugme}) {
            SCOPED_TRACE(std::string(y.gosterilen) + " " + y.yazilan + " " + std::to_string(cikis));
            mesajlar.mesajlar.clear();
            kutu->setDate(gun(y.gosterilen));
            digereTikla();
            tikla(y.karakter);
            ASSERT_TRUE(kutu->hasFocus());
            QTest::keyClicks(kutu, QString::fromLatin1(y.yazilan));
            switch (cikis) {
                case Tikla:
                    digereTikla();
                    break;
                case Tab:
                    QTest::keyClick(kutu, Qt::Key_Tab);
                    break;
                case Enter:
                    QTest::keyClick(kutu, Qt::Key_Return);
                    break;
                case Dugme:
                    QTest::mouseClick(dugme, Qt::LeftButton);
                    break;
            }
            const QDate beklenen = y.beklenen == nullptr ? gun(y.gosterilen) : gun(y.beklenen);
            EXPECT_EQ(kutu->date(), beklenen);
            EXPECT_EQ(kutu->findChild<QLineEdit*>()->text(),
                      beklenen.toString(QStringLiteral("dd.MM.yyyy")));
            if (cikis == Dugme) {
                EXPECT_EQ(dugmedeki, beklenen);
            }
            EXPECT_EQ(mesajlar.mesajlar,
                      y.beklenen == nullptr ? QStringList{HataliTarih} : QStringList{});
        }
    }
}

// After Tab the day is selected: the date typed fills it and the parts after it.
TEST_F(TarihKutusuPenceresi, TablaGelinceYazilanTarihAlinir) {
    kutu->setDate(QDate(2026, 11, 17));
    diger->setFocus();
    QTest::keyClick(diger, Qt::Key_Tab);
    ASSERT_TRUE(kutu->hasFocus());
    QTest::keyClicks(kutu, QStringLiteral("31122026"));
    QTest::keyClick(kutu, Qt::Key_Tab);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 31));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// The arrow keys still step the part clicked, and after a typing they step the date typed.
TEST_F(TarihKutusuPenceresi, OkTuslariCalisir) {
    kutu->setDate(QDate(2026, 11, 17));
    digereTikla();
    tikla(0);
    QTest::keyClick(kutu, Qt::Key_Up);
    EXPECT_EQ(kutu->date(), QDate(2026, 11, 18));
    QTest::keyClicks(kutu, QStringLiteral("30"));
    QTest::keyClick(kutu, Qt::Key_Down);
    EXPECT_EQ(kutu->date(), QDate(2026, 11, 29));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// A text box that holds a date types the same way: after a click on the day the typed date
// replaces the one shown, after a click on the year only the year.
TEST(TarihSatiri, TiklayipYazilanTarihMetindir) {
    const struct {
        const char* gosterilen;
        int karakter;
        const char* yazilan;
        const char* metin;
    } durumlar[] = {
        {"17.11.2026", 0, "31122026", "31.12.2026"},
        {"15.02.2027", 0, "31.01.2027", "31.01.2027"},
        {"31.12.2026", 6, "2027", "31.12.2027"},
        {"17.11.2026", 6, "31122026", "31.12.2026"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        QWidget pencere;
        auto* satir = new QLineEdit(QString::fromLatin1(d.gosterilen), &pencere);
        satir->setGeometry(10, 10, 120, 22);
        tarihSatiriYap(satir);
        int duzenleme = 0;
        QObject::connect(satir, &QLineEdit::textEdited, [&duzenleme] { ++duzenleme; });
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        const int x = satir->fontMetrics().horizontalAdvance(
                          QString::fromLatin1(d.gosterilen).left(d.karakter)) +
                      4;
        QTest::mouseClick(satir, Qt::LeftButton, Qt::NoModifier, QPoint(x, satir->height() / 2));
        QTest::keyClicks(satir, QString::fromLatin1(d.yazilan));
        EXPECT_EQ(satir->text(), QString::fromLatin1(d.metin));
        EXPECT_EQ(duzenleme, static_cast<int>(qstrlen(d.yazilan)));
    }
}

}  // namespace
}  // namespace onm
