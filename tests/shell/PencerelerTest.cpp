/*
 * Checks how the news file is split into items, and how the news window and the about box open,
 * place themselves and close. The fixture registers an MDI area and two bars with the shell, and
 * the windows then open inside that area. Closed windows are deleted later through posted events,
 * so tests flush those events before they count windows or look at files. The news file in the
 * fixture's folder is the state that links one opening of the news window to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "core/Oturum.h"
#include "ortak/TestOrtami.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/About.h"
#include "shell/YENILIKLER.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

void silinenleriSil() {
    // A null receiver means the pending deletions of all objects are carried out now, without
    // waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ogeler(const QListWidget* liste) {
    QStringList metinler;
    for (int i = 0; i < liste->count(); ++i) {
        metinler << liste->item(i)->text();
    }
    return metinler;
}

struct OgeOrnegi {
    const char* metin;
    // No value means the text could not be split at all, which is distinct from an empty list for
    // an empty file.
    std::optional<QStringList> beklenen;
};

TEST(YenilikDosyasi, VirgulleAyrilmisOgeler) {
    // Line breaks separate items as commas do, but blank lines give nothing, while an empty place
    // between commas gives an empty item: "a,,b" yields three. Quotes keep commas and line breaks
    // within one item, and text between the closing quote and the next comma is dropped.
    const OgeOrnegi ornekler[] = {
        {"Birinci satır\nİkinci satır\niki,kelime\n",
         QStringList{"Birinci satır", "İkinci satır", "iki", "kelime"}},
        {"Birinci satır\nİkinci satır\n\"iki,kelime\"\n",
         QStringList{"Birinci satır", "İkinci satır", "iki,kelime"}},
        {"a\r\nb\r\n", QStringList{"a", "b"}},
        {"  boşluklu  , öğe\n\n\nson", QStringList{"boşluklu", "öğe", "son"}},
        {"a,,b", QStringList{"a", "", "b"}},
        {"\"tırnak\" fazlası,sonra", QStringList{"tırnak", "sonra"}},
        {"\"iki\nsatır\"", QStringList{"iki\nsatır"}},
        {"", QStringList{}},
        {"\"kapanmayan", std::nullopt},
    };
    for (const OgeOrnegi& o : ornekler) {
        EXPECT_EQ(yenilikOgeleri(QString::fromUtf8(o.metin)), o.beklenen) << o.metin;
    }
}

// The child-window area of the main window with its two bars, as the login finds them.
class PencereTesti : public test::MotorTesti {
  protected:
    void SetUp() override {
        MotorTesti::SetUp();
        yeniSistem();
        // Fixed before anything is placed, so results don't depend on the screen. At 96 dots an
        // inch a pixel is 15 twips, so the left bar's 1245 twips are 83 pixels.
        twipCozunurluguSabitle(96);
        oturum().UygulamaYolu = klasor.path();
        oturum().TemaNo = QStringLiteral("2");
        alan = std::make_unique<QMdiArea>();
        alan->resize(1024, 700);
        auto* cerceve2 = new Frames(&sol);
        cerceve2->setObjectName(QStringLiteral("Frames2"));
        auto* cerceve1 = new Frames(&ust);
        cerceve1->setObjectName(QStringLiteral("Frames1"));
        twipYerlestir(&sol, 0, 0, 1245, 10370);
        twipYerlestir(&ust, 0, 0, 15160, 1515);
        anaPencereyiTanit(alan.get(), &sol, &ust);
        alan->show();
    }
    void TearDown() override {
        // The shell lets go of the area and bars first, so it is not left with pointers to them
        // once they are destroyed. Deletions still pending are then run before the base fixture is
        // taken down.
        anaPencereyiTanit(nullptr, nullptr, nullptr);
        alan.reset();
        silinenleriSil();
        twipCozunurluguSabitle(0);
        MotorTesti::TearDown();
    }

    QString dosyaYolu() const { return klasor.filePath(YenilikDosyasi); }
    // Opening for writing truncates, so a second call replaces the content. A failed assertion
    // leaves only this helper, not the calling test.
    void dosyaYaz(const QByteArray& icerik) const {
        QFile dosya(dosyaYolu());
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(icerik);
    }
    int gorunenPencereler() const {
        int sayi = 0;
        for (const QMdiSubWindow* kutu : alan->subWindowList()) {
            // Hidden subwindows may still be in the area's list, so only visible ones are counted.
            sayi += kutu->isVisible() ? 1 : 0;
        }
        return sayi;
    }

    QWidget sol;
    QWidget ust;
    std::unique_ptr<QMdiArea> alan;
};

TEST_P(PencereTesti, YeniliklerDosyaYokkenAcilmaz) {
    EXPECT_EQ(YENILIKLER::yukle(), nullptr);
    silinenleriSil();
    EXPECT_EQ(YENILIKLER::acik(), nullptr);
    EXPECT_EQ(gorunenPencereler(), 0);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// An empty file still opens the window, unlike a missing one.
TEST_P(PencereTesti, YeniliklerBosDosyaBosListeyleAcilir) {
    dosyaYaz("");
    YENILIKLER* pencere = YENILIKLER::yukle();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->List1->count(), 0);
    EXPECT_EQ(gorunenPencereler(), 1);
}

TEST_P(PencereTesti, YeniliklerDosyayiListeler) {
    dosyaYaz("Birinci satır\nİkinci satır\niki,kelime\n");
    YENILIKLER* pencere = YENILIKLER::yukle();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(ogeler(pencere->List1),
              (QStringList{"Birinci satır", "İkinci satır", "iki", "kelime"}));
    EXPECT_EQ(gorunenPencereler(), 1);
    EXPECT_EQ(pencere->windowTitle(), "Yenilikler");
    EXPECT_EQ(pencere->Frames1->Caption(), "Güncelleştirme Bilgisi");
    EXPECT_EQ(pencere->Frames1->Stil(), 2);
    EXPECT_EQ(pencere->Label1->text(), "Sonraki Açılışta Göster");
    EXPECT_TRUE(pencere->ChSilme->isChecked());
    QWidget* kutu = pencereKutusu(pencere);
    // The place is counted from the bars: the left bar's width plus 5000, and the top bar's height
    // plus 30. 6245 twips is no whole number of pixels, so the value read back must not be rounded
    // to pixels.
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Sol), 1245 + 5000);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Ust), 1515 + 30);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Genislik), 7335);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// A new login while the window of the last one is open: nothing is read again.
TEST_P(PencereTesti, YeniliklerIkinciKezAcilmaz) {
    dosyaYaz("ilk");
    YENILIKLER* ilk = YENILIKLER::yukle();
    ASSERT_NE(ilk, nullptr);
    dosyaYaz("ikinci");
    EXPECT_EQ(YENILIKLER::yukle(), ilk);
    EXPECT_EQ(ogeler(ilk->List1), QStringList{"ilk"});
    EXPECT_EQ(gorunenPencereler(), 1);
}

TEST_P(PencereTesti, YeniliklerBozukDosyadaKapanirDosyaKalir) {
    // The first line is valid, yet the unclosed quote on the second rejects the whole file, and
    // the window does not stay open with half a list.
    dosyaYaz("iyi\n\"kapanmayan tırnak");
    EXPECT_EQ(YENILIKLER::yukle(), nullptr);
    silinenleriSil();
    EXPECT_EQ(gorunenPencereler(), 0);
    EXPECT_TRUE(QFile::exists(dosyaYolu()));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

struct KapanisOrnegi {
    // Ticked means the news is shown again next time, so the file stays; unticked, closing removes
    // it.
    bool isaretli;
    bool programdanCikis;  // the main window takes the window without closing it
    bool dosyaKalir;
};

TEST_P(PencereTesti, YeniliklerKapanirkenKutuyaBakar) {
    // Each row writes the file afresh. The last row must be one that removes it, because the check
    // after the loop expects no window to open.
    const KapanisOrnegi ornekler[] = {
        {true, false, true},
        {false, false, false},
        {true, true, true},
        {false, true, false},
    };
    for (const KapanisOrnegi& o : ornekler) {
        SCOPED_TRACE(testing::Message() << o.isaretli << o.programdanCikis);
        dosyaYaz("haber");
        YENILIKLER* pencere = YENILIKLER::yukle();
        ASSERT_NE(pencere, nullptr);
        pencere->ChSilme->setChecked(o.isaretli);
        if (o.programdanCikis) {
            // Destroying the area takes the window with it, with no click on its close button; the
            // state of the box must count on this path too.
            alan.reset();
        } else {
            QTest::mouseClick(pencere->xxx, Qt::LeftButton);
        }
        EXPECT_EQ(YENILIKLER::acik(), nullptr) << "closed, even before it is deleted";
        silinenleriSil();
        EXPECT_EQ(QFile::exists(dosyaYolu()), o.dosyaKalir);
        if (!alan) {
            alan = std::make_unique<QMdiArea>();
            // The area registered before was destroyed in this round, so the new one must be made
            // known before the next round opens a window.
            anaPencereyiTanit(alan.get(), &sol, &ust);
        }
    }
    // Gone, the file opens no window at the next login.
    EXPECT_EQ(YENILIKLER::yukle(), nullptr);
}

TEST_P(PencereTesti, HakkimizdaSurumVeYer) {
    oturum().ProgramSurumu = QStringLiteral("1.0.0.1");
    About* pencere = About::goster();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->windowTitle(), "Hakkımızda");
    EXPECT_EQ(pencere->LblVer->text(), "Versiyon Bilgisi : 1.0.0.1");
    EXPECT_EQ(pencere->Frames1->Caption(), "Hakkımızda");
    EXPECT_EQ(pencere->Frames1->Stil(), 2);
    EXPECT_EQ(pencere->StyleButon1->text(), "Çıkış");
    EXPECT_EQ(pencere->Label[0]->text(), "ADRES :");
    QWidget* kutu = pencereKutusu(pencere);
    // Unlike the news window, the about box is placed without adding the size of the bars.
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Sol), 4000);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Ust), 3000);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Genislik), 5550);
    EXPECT_FLOAT_EQ(twipOku(kutu, Kenar::Yukseklik), 3150);
    EXPECT_EQ(About::goster(), pencere) << "one about box";
    EXPECT_EQ(gorunenPencereler(), 1);

    QTest::mouseClick(pencere->StyleButon1, Qt::LeftButton);
    EXPECT_EQ(About::acik(), nullptr);
    // Pending deletions are deliberately not run before this call: once the old box was freed, a
    // new one could be given the same address and the pointers would compare equal.
    EXPECT_NE(About::goster(), pencere) << "a closing box is not shown again";
    // An open box would simply be returned again, so it is closed first; the next call then builds
    // one that reads the cleared version.
    pencereyiKapat(About::acik());
    silinenleriSil();

    oturum().ProgramSurumu.clear();
    EXPECT_EQ(About::goster()->LblVer->text(), "Versiyon Bilgisi : ");
}

TEST_P(PencereTesti, HakkimizdaHerTusKapatir) {
    const struct {
        Qt::Key tus;
        bool dugmeye;  // the key goes to the button, else to the window itself
    } ornekler[] = {
        {Qt::Key_Return, true}, {Qt::Key_Escape, false}, {Qt::Key_A, true}, {Qt::Key_Space, false}};
    for (const auto& o : ornekler) {
        About* pencere = About::goster();
        ASSERT_NE(pencere, nullptr);
        // The cast gives both branches a common type, as the button and the window are different
        // classes.
        QWidget* hedef = o.dugmeye ? static_cast<QWidget*>(pencere->StyleButon1) : pencere;
        QTest::keyClick(hedef, o.tus);
        silinenleriSil();
        EXPECT_EQ(About::acik(), nullptr) << o.tus;
    }
    EXPECT_EQ(gorunenPencereler(), 0);
}

// Parameterised tests run only when instantiated; here each runs once, with the parameter 0.
INSTANTIATE_TEST_SUITE_P(Sqlite, PencereTesti, ::testing::Values(0), test::motorAdi);

}  // namespace
}  // namespace onm
