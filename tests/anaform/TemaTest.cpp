/*
 * Follows a theme number from the config row through TEMAYUKLE into the session and onto the main
 * window, its two bars and the windows opened later. The first test checks the plain mapping from
 * number to style and gradient. The others change the row by SQL or through the settings window
 * and compare the painted frames. Saving and applying are separate steps: a changed row shows
 * nothing until it is read again, so the order of write, TEMAYUKLE or login, and comparison
 * matters.
 */
#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/GORSELAYARLAR.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "shell/Tema.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

TEST(TemaKurali, GradyanVeCerceveStili) {
    struct Ornek {
        const char* temaNo;
        int stil;
        Gradyan gradyan;
    };
    // The pair expected for an empty text, for 0 and for numbers outside the list. Theme 1 differs
    // from it in the second value alone, and 2 to 4 share one gradient, so there just the style
    // tells them apart.
    const Gradyan tasarim{16710908, 16572875};
    const Ornek ornekler[] = {
        {"", 0, tasarim},
        {"0", 0, tasarim},
        {"1", 1, {16710908, 12632256}},
        {"2", 2, {16710908, 12648447}},
        {"3", 3, {16710908, 12648447}},
        {"4", 4, {16710908, 12648447}},
        // Outside 0 to 4 the number reaches the frames unchanged; the gradients stay.
        {"7", 7, tasarim},
        {"-1", -1, tasarim},
    };
    for (const Ornek& o : ornekler) {
        EXPECT_EQ(temaStili(QLatin1String(o.temaNo)), o.stil) << o.temaNo;
        EXPECT_EQ(temaGradyani(QLatin1String(o.temaNo)), o.gradyan) << o.temaNo;
    }
    // Position, number and name belong together: the save test below picks index 4 and expects the
    // row 4/Toprak, which is the fifth entry here.
    EXPECT_EQ(temaListesi(), (QStringList{"0  -  Mavi", "1  -  Gümüş", "2  -  Zeytin",
                                          "3  -  Visual", "4  -  Toprak"}));
}

class Temalar : public test::AnaformTesti {
  protected:
    void SetUp() override { aliIleKur("2024", {"GORSELAYARLAR"}); }

    // The theme is the ID of the row itself, and the bound 1099 keeps the server rows out.
    // Tema_Adi stays as it was, so after this call number and name may disagree; tests that
    // compare both go through the window instead.
    void temaSatiri(int id) {
        calistir(sistem(), "UPDATE config SET ID = ? WHERE ID < 1099", {id});
    }

    // Number and name in one text such as "0/Mavi", so a save that wrote one without the other
    // fails the comparison.
    QString temaSatiriMetni() const {
        return sistemDegeri("SELECT ID FROM config WHERE ID < 1099").toString() + "/" +
               sistemDegeri("SELECT Tema_Adi FROM config WHERE ID < 1099").toString();
    }

    // The frame styles and gradients of the main window and its bars.
    static void temaBekle(int stil, const Gradyan& gradyan) {
        const ANAFORM* ana = ANAFORM::yuklu();
        // A failed ASSERT leaves this helper, not the test that called it; it is here to keep the
        // lines below from reading a null pointer.
        ASSERT_NE(ana, nullptr);
        EXPECT_EQ(ana->UstFrame->Frames1->Stil(), stil);
        EXPECT_EQ(ana->SolFrame->Frames2->Stil(), stil);
        // The MDI area has no frame style to compare, so the main window is checked by its
        // gradient and the bars by both.
        EXPECT_EQ(pencereGradyani(ana->Mdi), gradyan);
        EXPECT_EQ(pencereGradyani(ana->UstFrame), gradyan);
        EXPECT_EQ(pencereGradyani(ana->SolFrame), gradyan);
    }

    // Goes through the menu action as a user does. The result is null when the window did not open
    // or is of another class, so callers check it before use.
    GORSELAYARLAR* temaPenceresi() {
        ANAFORM::ornek().findChild<QAction*>("GORSEL")->trigger();
        return qobject_cast<GORSELAYARLAR*>(acikPencere("GORSELAYARLAR"));
    }
};

TEST_P(Temalar, TemaYukleAnaPencereyiVeCubuklariBoyar) {
    temaBekle(0, {16710908, 16572875});
    EXPECT_EQ(oturum().TemaNo, "0");

    temaSatiri(3);
    TEMAYUKLE();
    EXPECT_EQ(oturum().TemaNo, "3");
    temaBekle(3, {16710908, 12648447});

    temaSatiri(1);
    TEMAYUKLE();
    temaBekle(1, {16710908, 12632256});

    // Going back to 0 after 3 and 1 shows that the starting look is painted again and is not just
    // what was left from the start.
    temaSatiri(0);
    TEMAYUKLE();
    temaBekle(0, {16710908, 16572875});
}

// Without a theme row the reporter speaks, and nothing changes; a server row is never taken
// for the theme.
TEST_P(Temalar, TemaSatiriYoksaHicbirSeyDegismez) {
    // Theme 2 is loaded first so that "unchanged" can be told from a fall back to theme 0.
    temaSatiri(2);
    TEMAYUKLE();
    calistir(sistem(), "DELETE FROM config WHERE ID < 1099");
    calistir(sistem(), "INSERT INTO config (ID, Tema_Adi) VALUES (1299, 'x')");
    // Emptied here so that the count of one below belongs to the failing read.
    mesajlar.mesajlar.clear();
    TEMAYUKLE();
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].startsWith(HataBasligi)) << mesajlar.mesajlar[0].toStdString();
    EXPECT_EQ(oturum().TemaNo, "2");
    temaBekle(2, {16710908, 12648447});
}

TEST_P(Temalar, GorselAyarlarTemayiKaydederYenidenOkununcaUygulanir) {
    girisYap("ali", "gizli", sirket);
    // Crc and the number of server rows are noted before the save and compared after it: the save
    // may change the theme row's number and name, nothing else checked here.
    const QString crc = sistemDegeri("SELECT Crc FROM config WHERE ID < 1099").toString();
    const int sunucuSatirlari =
        sistemDegeri("SELECT COUNT(*) FROM config WHERE ID >= 1099").toInt();
    GORSELAYARLAR* pencere = temaPenceresi();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->windowTitle(), "Görsel Ayarlar");
    EXPECT_EQ(pencere->Frames1->Caption(), "Tema Ayarları");
    EXPECT_EQ(pencere->CmbThm->currentIndex(), -1);
    // The tolerance of 15 twips is one pixel at 96 dpi (1440 / 96), which is what rounding to
    // whole pixels can cost.
    EXPECT_NEAR(twipOku(pencereKutusu(pencere), Kenar::Sol), 1380, 15);
    EXPECT_NEAR(twipOku(pencereKutusu(pencere), Kenar::Ust), 2235, 15);
    EXPECT_TRUE(pencere->StyleButon1->isEnabled());

    // Nothing chosen: the type mismatch is reported and nothing is written.
    QTest::mouseClick(pencere->StyleButon1, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].startsWith(HataBasligi));
    EXPECT_EQ(temaSatiriMetni(), "0/Mavi");

    // A choice previews on its frame only.
    pencere->CmbThm->setCurrentIndex(1);
    // QComboBox emits activated for a user's choice but not for an index set from code, so the
    // handler is called by hand.
    pencere->CmbThm_Click();
    EXPECT_EQ(pencere->Frames2->Stil(), 1);
    EXPECT_EQ(pencere->Frames1->Stil(), 0);

    mesajlar.mesajlar.clear();
    pencere->CmbThm->setCurrentIndex(4);
    pencere->CmbThm_Click();
    QTest::mouseClick(pencere->StyleButon1, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YenidenBaslatin});
    EXPECT_EQ(temaSatiriMetni(), "4/Toprak");
    EXPECT_EQ(sistemDegeri("SELECT Crc FROM config WHERE ID < 1099").toString(), crc);
    EXPECT_EQ(sistemDegeri("SELECT COUNT(*) FROM config WHERE ID >= 1099").toInt(),
              sunucuSatirlari);
    // The running program keeps its theme until the row is read again.
    EXPECT_EQ(oturum().TemaNo, "0");
    temaBekle(0, {16710908, 16572875});
    // The row already says 4, yet opening the window again keeps style 0, because the style
    // follows the session and not the table.
    ASSERT_TRUE(FORMAC("GORSELAYARLAR", "GORSELAYARLAR"));
    EXPECT_EQ(pencere->Frames1->Stil(), 0);

    // Log-off and a new login read it: the bars, the main window and the windows opened from
    // then on take theme 4.
    ANAFORM::ornek().findChild<QAction*>("OKpt")->trigger();
    isle();
    girisYap("ali", "gizli", sirket);
    EXPECT_EQ(oturum().TemaNo, "4");
    temaBekle(4, {16710908, 12648447});
    // Fetched anew after the log-off; the pointer from before it is not used again.
    GORSELAYARLAR* yeni = temaPenceresi();
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(yeni->Frames1->Stil(), 4);
    EXPECT_EQ(pencereGradyani(yeni), (Gradyan{16710908, 12648447}));
}

TEST_P(Temalar, OkumaHakkiTemaYazmaz) {
    girisYap("ali", "gizli", sirket);
    // The last two arguments are the read and the write right: with 1, 0 the window opens but its
    // save button is off.
    hak("002", "GORSELAYARLAR", 1, 0);
    GORSELAYARLAR* pencere = temaPenceresi();
    ASSERT_NE(pencere, nullptr);
    EXPECT_FALSE(pencere->StyleButon1->isEnabled());
    // With a theme chosen, the refusal cannot come from an empty selection.
    pencere->CmbThm->setCurrentIndex(2);
    // A disabled button takes no mouse click, so the handler is called directly to reach the check
    // inside it.
    pencere->StyleButon1_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
    EXPECT_EQ(temaSatiriMetni(), "0/Mavi");

    // Opened with write rights that were taken away since: the save asks again.
    hak("002", "GORSELAYARLAR", 1, 1);
    // Opening again refreshes the button of the same window, which is why the old pointer is read
    // in the next line.
    temaPenceresi();
    ASSERT_TRUE(pencere->StyleButon1->isEnabled());
    // The button stays enabled from the last opening, so the click gets through and the check at
    // saving has to stop it.
    hak("002", "GORSELAYARLAR", 1, 0);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(pencere->StyleButon1, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
    EXPECT_EQ(temaSatiriMetni(), "0/Mavi");
}

// A window opened before anybody logs in finds no company and does not open.
TEST_P(Temalar, GirisYokkenAcilmaz) {
    // Both are asked: the loader returns nothing, and no half-opened window stays behind under
    // that name.
    EXPECT_EQ(pencereYukle("GORSELAYARLAR"), nullptr);
    EXPECT_EQ(acikPencere("GORSELAYARLAR"), nullptr);
}

ONM_MOTORLAR(Temalar);

}  // namespace
}  // namespace onm
