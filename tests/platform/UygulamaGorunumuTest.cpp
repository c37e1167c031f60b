#include <gtest/gtest.h>
#include <QDateEdit>
#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/widgets/UygulamaGorunumu.h"

namespace onm {
namespace {

QDateEdit* tarihKutusuKur(QWidget& pencere) {
    auto* kutu = new QDateEdit(QDate(2024, 1, 1), &pencere);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    kutu->setCalendarPopup(true);
    kutu->setGeometry(10, 10, 120, 22);
    return kutu;
}

// The point of the box's text the user clicks: near its right end, in the year.
void yilaTikla(QDateEdit* kutu) {
    auto* metin = kutu->findChild<QLineEdit*>();
    ASSERT_NE(metin, nullptr);
    const QPoint yil(metin->fontMetrics().horizontalAdvance(QStringLiteral("01.01.20")) + 2,
                     metin->height() / 2);
    QTest::mouseClick(metin, Qt::LeftButton, Qt::NoModifier, yil);
    QCoreApplication::processEvents();
}

// A click into a date box, wherever it lands, and the date typed as a user types it: day,
// month and year in turn, with or without the dots.
TEST(TarihYazimi, TiklayincaYazilanTarihAlinir) {
    uygulamaGorunumunuKur();
    for (const char* yazilan : {"15122026", "15.12.2026"}) {
        SCOPED_TRACE(yazilan);
        QWidget pencere;
        QLineEdit once(&pencere);
        QDateEdit* kutu = tarihKutusuKur(pencere);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        once.setFocus();
        yilaTikla(kutu);
        ASSERT_TRUE(kutu->hasFocus());
        QTest::keyClicks(kutu, QString::fromLatin1(yazilan));
        EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));
    }
}

// The font the layouts were drawn for: a narrow face at 8 points.
TEST(UygulamaYaziTipi, DarVeSekizPunto) {
    const QFont yazi = uygulamaYaziTipi();
    EXPECT_EQ(yazi.pointSize(), 8);
    EXPECT_EQ(yazi.families().value(0), QStringLiteral("Liberation Sans"));
}

}  // namespace
}  // namespace onm
