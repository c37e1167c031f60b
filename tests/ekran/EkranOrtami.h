#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTest>

#include "anaform/AnaformOrtami.h"
#include "shell/Pencereler.h"

class QWidget;

namespace onm {
class CARIEKSTRE;
}

namespace onm::test {

// The start window and the main window on a real X display (the "xcb" platform), where what
// the windows draw reaches the screen and can be read back from it.
class EkranTesti : public AnaformTesti {
  protected:
    void SetUp() override;

    // Waits until the window stands on the screen as the user sees it: it and its frame among
    // the child windows visible, the frame whole inside the main window's work area, every
    // control inside the window, and the screen showing what the window draws (not one flat
    // colour). Reports through the test's expectations; answers whether all held.
    bool ekrandaOlmali(QWidget* pencere);
    // When ONM_EKRAN_KLASORU names a folder, the main window as the screen shows it goes there
    // as `ad`.png (the documentation's pictures).
    void resimKaydet(const QString& ad) const;

    // The window of that name once it is open (five seconds at most).
    template <typename T>
    T* bekle(const char* ad) {
        T* p = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (p = qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)))) != nullptr; },
            5000))
            << ad;
        return p;
    }
    // The statement of the account whose title starts with `unvan`, reached as a user does:
    // the left bar's statement button, the title typed into the account picker, Enter.
    CARIEKSTRE* ekstreAc(const QString& unvan);
    // A left click, then what it set off.
    static void tikla(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        isle();
    }
};

// Types the text into the widget key by key, letters beyond ASCII (Turkish ones) included.
void tuslar(QWidget* w, const QString& metin);

// The part of the screen the widget covers, read back from the display.
QImage ekranGoruntusu(const QWidget* w);
// Whether the picture is one flat colour (nothing drawn on it).
bool tekRenk(const QImage& resim);

}  // namespace onm::test
