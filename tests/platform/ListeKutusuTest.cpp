#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "platform/widgets/ListeKutusu.h"

namespace onm {
namespace {

// A typed-into box beside a line box, as the windows have them: leaving the box is a click on the
// other one or Enter in it.
class ListeKutusu : public ::testing::Test {
  protected:
    void SetUp() override {
        kutu = new QComboBox(&pencere);
        kutu->setEditable(true);
        kutu->setInsertPolicy(QComboBox::NoInsert);
        kutu->setCompleter(nullptr);
        // Two accounts of one title, told apart by their keys.
        kutu->addItem(QStringLiteral("Deniz"), 1);
        kutu->addItem(QStringLiteral("Ortak"), 2);
        kutu->addItem(QStringLiteral("Ortak"), 3);
        kutu->addItem(QStringLiteral("Nakit Tahsilat"), 4);
        diger = new QLineEdit(&pencere);
        auto* yerlesim = new QVBoxLayout(&pencere);
        yerlesim->addWidget(kutu);
        yerlesim->addWidget(diger);
        QObject::connect(kutu, &QComboBox::activated, [this](int i) { secilen << i; });
        pencere.show();
        QApplication::setActiveWindow(&pencere);
    }

    enum class Cikis { Enter, Odak };

    void birak(Cikis nasil) {
        kutu->setFocus();
        QApplication::processEvents();
        if (nasil == Cikis::Enter) {
            QTest::keyClick(kutu, Qt::Key_Return);
        } else {
            diger->setFocus();
        }
        QApplication::processEvents();
    }

    QWidget pencere;
    QComboBox* kutu = nullptr;
    QLineEdit* diger = nullptr;
    QList<int> secilen;
};

TEST_F(ListeKutusu, ATextWrittenAndLeftUntouchedIsNoPick) {
    for (const Cikis nasil : {Cikis::Enter, Cikis::Odak}) {
        kutu->setCurrentIndex(0);
        secilen.clear();
        metniGoster(kutu, QStringLiteral("Nakit Tahsilat"));
        EXPECT_EQ(kutu->currentText(), QStringLiteral("Nakit Tahsilat"));
        EXPECT_EQ(kutu->currentIndex(), 3);
        birak(nasil);
        EXPECT_TRUE(secilen.isEmpty());
        EXPECT_EQ(kutu->currentData().toInt(), 4);

        // A text of no item stands on no item, and an empty one too.
        for (const QString& metin : {QStringLiteral("Avans"), QString()}) {
            metniGoster(kutu, metin);
            EXPECT_EQ(kutu->currentText(), metin);
            EXPECT_EQ(kutu->currentIndex(), -1);
            birak(nasil);
            EXPECT_TRUE(secilen.isEmpty());
        }
    }
}

TEST_F(ListeKutusu, ATextOfTwoItemsKeepsTheItemItsKeyFound) {
    kutu->setCurrentIndex(2);
    metniGoster(kutu, QStringLiteral("Ortak"));
    EXPECT_EQ(kutu->currentData().toInt(), 3);
    metniGoster(kutu, QStringLiteral("Ortak"), 1);
    EXPECT_EQ(kutu->currentData().toInt(), 2);
    metniGoster(kutu, QStringLiteral("Ortak"), 2);
    EXPECT_EQ(kutu->currentData().toInt(), 3);
    birak(Cikis::Enter);
    EXPECT_TRUE(secilen.isEmpty());
    EXPECT_EQ(kutu->currentData().toInt(), 3);
}

TEST_F(ListeKutusu, TypingCompletedIsTheUsersPick) {
    kutu->setCurrentIndex(0);
    yazilaniTamamla(kutu, QStringLiteral("Nakit Tahsilat"));
    EXPECT_EQ(kutu->currentIndex(), 0);
    birak(Cikis::Odak);
    EXPECT_EQ(secilen, QList<int>{3});
}

// A default offered where typing would be completed: the item it names whole, or the one item it
// begins; a text of several items, or of none, is left as written.
TEST_F(ListeKutusu, ADefaultShowsTheOneItemItNamesOrBegins) {
    kutu->addItem(QStringLiteral("Deniz Gıda"), 5);
    kutu->addItem(QStringLiteral("İkinci Kasa"), 6);
    struct Durum {
        const char* varsayilan;
        const char* gosterilen;
        int anahtar;  // of the item the box stands on; 0 for none
        bool bekler;  // the save waits for the user's pick
    };
    for (const Durum& d : std::initializer_list<Durum>{
             {"Nakit", "Nakit Tahsilat", 4, false},
             {"nakit tahsilat", "Nakit Tahsilat", 4, false},
             {"ikinci", "İkinci Kasa", 6, false},
             {"Deniz", "Deniz", 1, false},  // the whole name beside a longer one
             {"Deniz G", "Deniz Gıda", 5, false},
             {"De", "De", 0, false},       // begins two
             {"Bora", "Bora", 0, false},   // names none
             {"Ortak", "Ortak", 2, true},  // the title of two
         }) {
        SCOPED_TRACE(d.varsayilan);
        kutu->setCurrentIndex(0);
        secilen.clear();
        varsayilaniGoster(kutu, QString::fromUtf8(d.varsayilan));
        EXPECT_EQ(kutu->currentText(), QString::fromUtf8(d.gosterilen));
        if (d.anahtar == 0) {
            EXPECT_EQ(kutu->currentIndex(), -1);
        } else {
            EXPECT_EQ(kutu->currentData().toInt(), d.anahtar);
        }
        EXPECT_EQ(secimBekliyor(kutu), d.bekler);
        // Left untouched, by Enter or by the focus moving to the next box, the box keeps what it
        // shows and picks nothing.
        for (const Cikis nasil : {Cikis::Enter, Cikis::Odak}) {
            birak(nasil);
            EXPECT_EQ(kutu->currentText(), QString::fromUtf8(d.gosterilen));
            EXPECT_TRUE(secilen.isEmpty());
            EXPECT_EQ(secimBekliyor(kutu), d.bekler);
        }
    }
}

TEST_F(ListeKutusu, ADefaultOfTwoItemsWaitsForThePick) {
    varsayilaniGoster(kutu, QStringLiteral("Ortak"));
    ASSERT_TRUE(secimBekliyor(kutu));
    // The second "Ortak" picked by the arrow: the pick is made.
    kutu->setFocus();
    QApplication::processEvents();
    QTest::keyClick(kutu, Qt::Key_Down);
    EXPECT_EQ(kutu->currentData().toInt(), 3);
    EXPECT_FALSE(secimBekliyor(kutu));

    // The first picked as deliberately, then the program writing another text over it.
    varsayilaniGoster(kutu, QStringLiteral("Ortak"));
    ASSERT_TRUE(secimBekliyor(kutu));
    QTest::keyClick(kutu, Qt::Key_Down);
    QTest::keyClick(kutu, Qt::Key_Up);
    EXPECT_EQ(kutu->currentData().toInt(), 2);
    EXPECT_FALSE(secimBekliyor(kutu));
    varsayilaniGoster(kutu, QStringLiteral("Ortak"));
    metniGoster(kutu, QStringLiteral("Ortak"), 2);
    EXPECT_FALSE(secimBekliyor(kutu));
    EXPECT_EQ(kutu->currentData().toInt(), 3);
}

TEST(ListeKutusuSecimli, ABoxWithoutATypingLineStandsOnTheItemAsAPick) {
    QComboBox kutu;
    kutu.addItems({QStringLiteral("YTL"), QStringLiteral("USD")});
    QList<int> degisen;
    QObject::connect(&kutu, &QComboBox::currentIndexChanged, [&](int i) { degisen << i; });
    metniGoster(&kutu, QStringLiteral("USD"));
    EXPECT_EQ(kutu.currentText(), QStringLiteral("USD"));
    metniGoster(&kutu, QStringLiteral("EURO"));
    EXPECT_EQ(kutu.currentText(), QStringLiteral("USD"));
    EXPECT_EQ(degisen, QList<int>{1});
}

}  // namespace
}  // namespace onm
