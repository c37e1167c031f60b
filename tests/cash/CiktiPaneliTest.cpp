/*
 * Builds the print panel on a bare window and checks its names, texts, places, printer box and its
 * stacking against a main frame. PanelliPencere hands its own pointers to ciktiPaneliKur, which
 * fills them, and creates the main frame afterwards; the tests then read the widgets through these
 * members. The fixture fixes the twip resolution before a panel is built, since the placements are
 * compared in twips.
 */
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>

#include "cash/CiktiPaneli.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"

namespace onm {
namespace {

// A window with a print panel built as the cash, cheque and instalment windows build it.
struct PanelliPencere {
    // Held by value and parent of the frames, so the widgets are deleted with it; the pointers
    // below own nothing.
    QWidget pencere;
    Frames* Frames1 = nullptr;
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* gonder = nullptr;
    StyleButon* kaydet = nullptr;
    StyleButon* cikis = nullptr;

    explicit PanelliPencere(const CiktiPaneliYeri& yer) {
        // Frames1 is still null at this call and gets its value further down; the order also
        // decides which of the two frames starts on top.
        ciktiPaneliKur(&pencere, {Frames2, CmbYzc, OpYzdr, OpExc, gonder, kaydet, cikis}, yer,
                       Frames1);
        // The main frame comes after the panel, as in the windows.
        Frames1 = new Frames(&pencere);
        // Large enough to cover the panel in both sizes: the wide one ends at 600 + 5775 = 6375
        // across, the high one at 2400 + 2775 = 5175 down.
        twipYerlestir(Frames1, 0, 0, 9000, 6000);
    }
};

struct Olcu {
    float sol, tepe, en, boy;
};

Olcu olcu(const QWidget* w) {
    return {twipOku(w, Kenar::Sol), twipOku(w, Kenar::Ust), twipOku(w, Kenar::Genislik),
            twipOku(w, Kenar::Yukseklik)};
}

// EXPECT and not ASSERT, so one run reports all four measures of a misplaced control, each with
// its object name.
void olcuAyni(const QWidget* w, Olcu beklenen) {
    const Olcu o = olcu(w);
    EXPECT_FLOAT_EQ(o.sol, beklenen.sol) << w->objectName().toStdString();
    EXPECT_FLOAT_EQ(o.tepe, beklenen.tepe) << w->objectName().toStdString();
    EXPECT_FLOAT_EQ(o.en, beklenen.en) << w->objectName().toStdString();
    EXPECT_FLOAT_EQ(o.boy, beklenen.boy) << w->objectName().toStdString();
}

class CiktiPaneliTesti : public ::testing::Test {
  protected:
    // One pixel to the twip: every placement reads back whole.
    void SetUp() override { twipCozunurluguSabitle(1440); }
    // The resolution is kept outside the fixture, so 1440 must not stay behind for tests that run
    // later. At 120 dpi, for example, a pixel is 12 twips and a height of 315 would not be a whole
    // number of pixels.
    void TearDown() override { twipCozunurluguSabitle(0); }
};

TEST_F(CiktiPaneliTesti, IkiBoydaDenetimleriAdlariVeYerleriyleKurar) {
    struct Durum {
        PanelBoyu boyu;
        Olcu cerceve, yazici, yaziciya, excel;
        float dugmeTepe;
    };
    // The high panel is 360 twips narrower and 240 higher than the wide one; its option and button
    // rows sit lower, and the Excel option moves 120 to the left.
    const Durum durumlar[] = {
        {PanelBoyu::Genis,
         {600, 2400, 5775, 2535},
         {240, 660, 5280, 315},
         {240, 1140, 2400, 315},
         {2880, 1140, 2400, 315},
         1800},
        {PanelBoyu::Yuksek,
         {600, 2400, 5415, 2775},
         {240, 660, 4935, 315},
         {240, 1200, 2400, 315},
         {2760, 1200, 2400, 315},
         1920},
    };
    for (const Durum& d : durumlar) {
        PanelliPencere p({QStringLiteral("Çıktı Seçenekleri"), 600, 2400, d.boyu, "Gonder1",
                          "Kaydet1", "Cikis1", QStringLiteral("Deneme")});
        EXPECT_EQ(p.Frames2->objectName(), "Frames2");
        EXPECT_EQ(p.Frames2->Caption(), "Çıktı Seçenekleri");
        olcuAyni(p.Frames2, d.cerceve);
        EXPECT_EQ(p.CmbYzc->objectName(), "CmbYzc");
        olcuAyni(p.CmbYzc, d.yazici);
        EXPECT_EQ(p.OpYzdr->text(), "Yazıcıya Gönder");
        EXPECT_TRUE(p.OpYzdr->isChecked());
        olcuAyni(p.OpYzdr, d.yaziciya);
        EXPECT_EQ(p.OpExc->text(), "Excele Gönder");
        olcuAyni(p.OpExc, d.excel);
        const std::pair<StyleButon*, const char*> dugmeler[] = {
            {p.gonder, "Gonder1"}, {p.kaydet, "Kaydet1"}, {p.cikis, "Cikis1"}};
        // The three buttons stand at 240, 1560 and 2880 in both sizes: a width of 1215 and a gap
        // of 105 make the step of 1320.
        float sol = 240;
        for (const auto& [dugme, ad] : dugmeler) {
            EXPECT_EQ(dugme->objectName(), ad);
            olcuAyni(dugme, {sol, d.dugmeTepe, 1215, 375});
            sol += 1320;
        }
        EXPECT_EQ(p.gonder->text(), "Gönder");
        EXPECT_EQ(p.kaydet->text(), "Yzc.Kaydet");
        EXPECT_EQ(p.cikis->text(), "Çıkış");
        EXPECT_EQ(p.Frames2->findChild<QLabel*>()->text(), "Kullanılacak Yazıcı");
    }
}

TEST_F(CiktiPaneliTesti, YaziciKutusununTuruVeBoyu) {
    struct Durum {
        YaziciKutusu tur;
        bool yazilir;
    };
    for (const Durum d : {Durum{YaziciKutusu::Tamamlayan, true}, Durum{YaziciKutusu::Yazilan, true},
                          Durum{YaziciKutusu::Secilen, false}}) {
        // The last two values, kind and height of the printer box, are left out in the other
        // tests, where the box comes out 315 high.
        PanelliPencere p({QStringLiteral("Yazdırma Seçenekleri"), 0, 0, PanelBoyu::Genis, "a", "b",
                          "c", QStringLiteral("Deneme"), d.tur, 360});
        EXPECT_EQ(p.CmbYzc->isEditable(), d.yazilir);
        EXPECT_FLOAT_EQ(twipOku(p.CmbYzc, Kenar::Yukseklik), 360);
    }
}

// Whether the panel lies above the main frame: a parent's children are listed bottom first.
bool panelUstte(const PanelliPencere& p) {
    const QObjectList& cocuklar = p.pencere.children();
    return cocuklar.indexOf(p.Frames2) > cocuklar.indexOf(p.Frames1);
}

// The panel comes forward over the main frame and "Çıkış" puts it back behind the frame that
// was built after it.
TEST_F(CiktiPaneliTesti, CikisPaneliAnaCerceveninArkasinaAlir) {
    PanelliPencere p({QStringLiteral("Çıktı Seçenekleri"), 600, 2400, PanelBoyu::Genis, "a", "b",
                      "c", QStringLiteral("Deneme")});
    p.pencere.show();
    // Built first, the panel starts below the main frame. raise() moves it to the end of the child
    // list, and the click must bring it before Frames1 again.
    EXPECT_FALSE(panelUstte(p));
    p.Frames2->raise();
    EXPECT_TRUE(panelUstte(p));
    QTest::mouseClick(p.cikis, Qt::LeftButton);
    EXPECT_FALSE(panelUstte(p));
}

}  // namespace
}  // namespace onm
