/*
 * Drives clsToolTip against a real window holding an edit box and a button, which the fixture
 * shows before each test. Until Create ties an instance to a window it keeps no tools and no
 * settings apart from its header; afterwards tools are added, changed and removed by control
 * pointer. The header is joined to a text when that text is set, so the order of calls decides
 * what a control shows. The last test sends Qt's help event to a control and reads the outcome
 * from QToolTip, whose state belongs to the whole application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>
#include <memory>

#include "platform/widgets/Renk.h"
#include "shell/clsToolTip.h"

namespace onm {
namespace {

// The edit box and the button are children of the window, which deletes them with itself, so no
// test frees them.
class ToolTipTesti : public ::testing::Test {
  protected:
    void SetUp() override {
        pencere.resize(300, 200);
        kutu = new QLineEdit(&pencere);
        dugme = new QPushButton(QStringLiteral("Kaydet"), &pencere);
        dugme->move(0, 50);
        pencere.show();
        QApplication::processEvents();
    }
    // A tip left on screen would still be visible to the next test, since QToolTip is not tied to
    // the fixture's window.
    void TearDown() override { QToolTip::hideText(); }

    // Qt asks the control for its tip, as when the pointer rests on it.
    // Answers whether a tip was shown for it.
    static bool ipucuIste(QWidget* denetim) {
        // An event starts out accepted, and QWidget ignores a tip request when the control has no
        // tip, so the accepted flag tells whether one was given. The point must be passed twice,
        // in the control's coordinates and in the screen's.
        QHelpEvent olay(QEvent::ToolTip, QPoint(2, 2), denetim->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(denetim, &olay);
        return olay.isAccepted();
    }

    QWidget pencere;
    QLineEdit* kutu = nullptr;
    QPushButton* dugme = nullptr;
};

TEST_F(ToolTipTesti, PencereYokkenHicbirSeyYapmaz) {
    clsToolTip ipucu;
    EXPECT_EQ(ipucu.hWnd(), 0U);
    EXPECT_FALSE(ipucu.AddTool(kutu, QStringLiteral("Kod")));
    EXPECT_EQ(ipucu.ToolCount(), 0);
    EXPECT_FALSE(ipucu.HasToolTip(kutu));
    EXPECT_EQ(ipucu.ToolText(kutu), QString());
    EXPECT_FALSE(ipucu.RemoveTool(kutu));
    // Settings written before Create are dropped without an error: the colour and the delay both
    // read back as 0.
    ipucu.setBackColor(255);
    EXPECT_EQ(ipucu.BackColor(), 0U);
    ipucu.setDelayTime(clsToolTip::Ilk, 100);
    EXPECT_EQ(ipucu.DelayTime(clsToolTip::Ilk), 0);
    EXPECT_EQ(ipucu.Margin(0), 0);
    EXPECT_EQ(ipucu.MaxTipWidth(), 0);
    // The header and its flag and the window test are the instance's own.
    EXPECT_FALSE(ipucu.ToolTipHeaderShow());
    ipucu.setToolTipHeader(QStringLiteral("Başlık"));
    EXPECT_TRUE(ipucu.ToolTipHeaderShow());
    EXPECT_EQ(ipucu.ToolTipHeader(), "Başlık");
    EXPECT_TRUE(clsToolTip::fIsWindow(kutu));
    EXPECT_FALSE(clsToolTip::fIsWindow(nullptr));

    ASSERT_TRUE(ipucu.Create(&pencere));
    const quintptr ilk = ipucu.hWnd();
    EXPECT_NE(ilk, 0U);
    EXPECT_TRUE(ipucu.Create(&pencere));
    EXPECT_EQ(ipucu.hWnd(), ilk) << "made once";
}

TEST_F(ToolTipTesti, AraclarKaydedilirDegisirSilinir) {
    clsToolTip ipucu;
    ASSERT_TRUE(ipucu.Create(&pencere));
    ipucu.setToolText(kutu, QStringLiteral("eklenmemiş"));
    EXPECT_FALSE(ipucu.HasToolTip(kutu)) << "a text is never added by a change";

    EXPECT_TRUE(ipucu.AddTool(kutu, QStringLiteral("Hesap kodu")));
    EXPECT_FALSE(ipucu.AddTool(kutu, QStringLiteral("ikinci"))) << "a control is added once";
    EXPECT_FALSE(ipucu.AddTool(nullptr, QStringLiteral("yok")));
    EXPECT_TRUE(ipucu.AddTool(dugme, QStringLiteral("Kaydeder")));
    EXPECT_EQ(ipucu.ToolCount(), 2);
    EXPECT_EQ(ipucu.ToolText(kutu), "Hesap kodu");
    // The size counts the longest registered text plus one: "Hesap kodu" has 10 characters, giving
    // 11. The 17 characters set below raise it to 18.
    EXPECT_EQ(ipucu.TextBufferSize(), 11);

    ipucu.setToolText(kutu, QStringLiteral("Cari hesabın kodu"));
    EXPECT_EQ(ipucu.ToolText(kutu), "Cari hesabın kodu");
    EXPECT_EQ(ipucu.TextBufferSize(), 18);

    // An empty text removes the tool altogether, so the count falls from 2 to 1 and only the
    // button is left.
    ipucu.setToolText(kutu, QString());
    EXPECT_FALSE(ipucu.HasToolTip(kutu));
    EXPECT_EQ(ipucu.ToolCount(), 1);
    EXPECT_TRUE(ipucu.RemoveTool(dugme));
    EXPECT_FALSE(ipucu.RemoveTool(dugme));
    EXPECT_EQ(ipucu.ToolCount(), 0);

    // Added as the only tool, so that the count must drop to 0 through the control's deletion
    // alone, with no call to RemoveTool.
    auto* gecici = new QLineEdit(&pencere);
    EXPECT_TRUE(ipucu.AddTool(gecici, QStringLiteral("geçici")));
    delete gecici;
    EXPECT_EQ(ipucu.ToolCount(), 0) << "a deleted control is no tool";
}

TEST_F(ToolTipTesti, BaslikSonrakiMetinlereEklenir) {
    clsToolTip ipucu;
    ASSERT_TRUE(ipucu.Create(&pencere));
    ASSERT_TRUE(ipucu.AddTool(dugme, QStringLiteral("önce")));
    // Setting a header also turns its flag on, so the next texts carry it, parted from them by a
    // line break; the button's text changes only once it is set again.
    ipucu.setToolTipHeader(QStringLiteral("Fatura"));
    EXPECT_EQ(ipucu.ToolText(dugme), "önce") << "registered texts keep theirs";
    ASSERT_TRUE(ipucu.AddTool(kutu, QStringLiteral("Belge numarası")));
    EXPECT_EQ(ipucu.ToolText(kutu), "Fatura\r\nBelge numarası");
    ipucu.setToolText(dugme, QStringLiteral("sonra"));
    EXPECT_EQ(ipucu.ToolText(dugme), "Fatura\r\nsonra");
    ipucu.setToolTipHeaderShow(false);
    ipucu.setToolText(dugme, QStringLiteral("başlıksız"));
    EXPECT_EQ(ipucu.ToolText(dugme), "başlıksız");
}

TEST_F(ToolTipTesti, Ozellikler) {
    clsToolTip ipucu;
    ASSERT_TRUE(ipucu.Create(&pencere));
    ipucu.setMaxTipWidth(0);
    EXPECT_EQ(ipucu.MaxTipWidth(), 65535) << "no limit";
    ipucu.setMaxTipWidth(200);
    EXPECT_EQ(ipucu.MaxTipWidth(), 200);

    ipucu.setMargin(clsToolTip::Ust, 5);
    // An index outside the four sides changes nothing and reads as 0.
    ipucu.setMargin(7, 9);
    EXPECT_EQ(ipucu.Margin(clsToolTip::Ust), 5);
    EXPECT_EQ(ipucu.Margin(clsToolTip::Sol), 0);
    EXPECT_EQ(ipucu.Margin(4), 0);

    // The automatic kind sets the other three from one number: 400 for the first delay, ten times
    // that (4000) for the auto-pop and a fifth (80) for the next tip.
    ipucu.setDelayTime(clsToolTip::Otomatik, 400);
    EXPECT_EQ(ipucu.DelayTime(clsToolTip::Ilk), 400);
    EXPECT_EQ(ipucu.DelayTime(clsToolTip::Kaybolma), 4000);
    EXPECT_EQ(ipucu.DelayTime(clsToolTip::Yeniden), 80);
    ipucu.setDelayTime(6, 1500);  // kind AND 3: auto-pop
    EXPECT_EQ(ipucu.DelayTime(clsToolTip::Kaybolma), 1500);

    ipucu.setBackColor(0x00C0FFFF);
    ipucu.setForeColor(0x000000FF);
    EXPECT_EQ(ipucu.BackColor(), 0x00C0FFFFU);
    EXPECT_EQ(ipucu.ForeColor(), 0x000000FFU);
}

TEST_F(ToolTipTesti, IpucuRenkleriyleGosterilir) {
    auto ipucu = std::make_unique<clsToolTip>();
    ASSERT_TRUE(ipucu->Create(&pencere));
    ipucu->setBackColor(0x00C0FFFF);
    ASSERT_TRUE(ipucu->AddTool(kutu, QStringLiteral("Hesap <kodu>")));
    ASSERT_TRUE(ipucuIste(kutu));
    ASSERT_TRUE(QToolTip::isVisible());
    // The angle brackets must arrive escaped, or Qt could take <kodu> for a tag of rich text and
    // leave it out of the tip.
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Hesap &lt;kodu&gt;")))
        << QToolTip::text().toStdString();
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), windowsRengi(0x00C0FFFF));
    QToolTip::hideText();

    EXPECT_FALSE(ipucuIste(dugme)) << "no tip of its own, none given";

    // The tips go with the instance.
    ipucu.reset();
    EXPECT_FALSE(ipucuIste(kutu));
}

}  // namespace
}  // namespace onm
