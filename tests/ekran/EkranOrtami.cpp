/*
 * Drives windows on the X display with mouse and keys, and checks them by comparing two pictures
 * of the same widget: the pixels read back from the screen and a fresh rendering by Qt. The
 * display may lag behind the drawing, so both the window check and the picture saving repeat that
 * comparison until it agrees or ten seconds pass. Both also need the main window to be loaded.
 */
#include "ekran/EkranOrtami.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>
#include <cstdlib>

#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/SOLFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"

namespace onm::test {

// A null picture counts as flat, so a grab that failed is never taken for a drawn window. The
// match with the corner pixel is exact, without the tolerance used below.
bool tekRenk(const QImage& resim) {
    if (resim.isNull()) {
        return true;
    }
    const QRgb ilk = resim.pixel(0, 0);
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x) {
            if (resim.pixel(x, y) != ilk) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// How far two pictures of the same size agree: the share of the pixels they have alike and
// the rectangle the others lie in.
struct Karsilastirma {
    // From 0 to 1; 0 also stands for pictures that could not be compared.
    double oran = 0;
    QRect farkli;
};

// Alike to the eye: a colour gradient may round a step differently on the screen.
bool yakin(QRgb a, QRgb b) {
    // Largest difference in each colour channel: 100 against 108 is alike, 100 against 109 is not.
    constexpr int Pay = 8;
    return std::abs(qRed(a) - qRed(b)) <= Pay && std::abs(qGreen(a) - qGreen(b)) <= Pay &&
           std::abs(qBlue(a) - qBlue(b)) <= Pay;
}

Karsilastirma karsilastir(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        return {};
    }
    // Both become 32-bit so that a scan line can be read as an array of QRgb.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Karsilastirma k;
    qint64 ayni = 0;
    for (int satir = 0; satir < x.height(); ++satir) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(satir));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(satir));
        for (int i = 0; i < x.width(); ++i) {
            if (yakin(p[i], q[i])) {
                ++ayni;
            } else {
                // The union grows to enclose each differing pixel: (2,3) and (5,3) give a
                // rectangle 4 wide and 1 high.
                k.farkli |= QRect(i, satir, 1, 1);
            }
        }
    }
    k.oran = double(ayni) / (double(x.width()) * x.height());
    return k;
}

}  // namespace

void EkranTesti::SetUp() {
    // Checked before the base class sets anything up; GTEST_FAIL returns from here.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_FAIL() << "Bu testler gerçek bir X ekranında (QT_QPA_PLATFORM=xcb) çalışır; "
                        "scripts/test.sh bir Xvfb başlatır.";
    }
    AnaformTesti::SetUp();
}

void tuslar(QWidget* w, const QString& metin) {
    for (const QChar harf : metin) {
        // The char overload of keyClick is used for ASCII only.
        if (harf.unicode() < 0x80) {
            QTest::keyClick(w, char(harf.unicode()));
            continue;
        }
        // A key with no code of its own types its text, as a Turkish keyboard's letters do.
        for (const QTest::KeyAction eylem : {QTest::Press, QTest::Release}) {
            QTest::sendKeyEvent(eylem, w, Qt::Key_unknown, QString(harf), Qt::NoModifier);
        }
    }
}

QImage ekranGoruntusu(const QWidget* w) {
    const QPoint yer = w->mapToGlobal(QPoint(0, 0));
    QScreen* ekran = w->screen();
    // Window 0 is the whole screen, so whatever covers the widget is in the picture too.
    return ekran->grabWindow(0, yer.x(), yer.y(), w->width(), w->height()).toImage();
}

bool EkranTesti::ekrandaOlmali(QWidget* pencere) {
    // An expectation that holds adds no part to the result, so the count rises only when one
    // fails.
    const auto hatalar = [] {
        return ::testing::UnitTest::GetInstance()
            ->current_test_info()
            ->result()
            ->total_part_count();
    };
    // Counted first, so that earlier failures of the test are not held against this window.
    const int onceki = hatalar();
    EXPECT_NE(pencere, nullptr);
    if (pencere == nullptr) {
        return false;
    }
    QWidget* kutu = pencereKutusu(pencere);
    const ANAFORM* ana = ANAFORM::yuklu();
    EXPECT_NE(ana, nullptr);
    if (ana == nullptr) {
        return false;
    }
    EXPECT_TRUE(kutu->isVisible());
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_NE(kutu, pencere) << "bir alt pencere değil";
    EXPECT_EQ(kutu->parentWidget(), ana->Mdi->viewport());
    const QRect alan = ana->Mdi->viewport()->rect();
    // The frame's geometry is in its parent's coordinates, which is why the parent is checked
    // first.
    EXPECT_TRUE(alan.contains(kutu->geometry()))
        << "çalışma alanı " << alan.width() << "x" << alan.height() << ", pencere " << kutu->x()
        << "," << kutu->y() << " " << kutu->width() << "x" << kutu->height();
    // No control of the window lies outside it: the window has at least its designed size.
    const QRect icerik = pencere->childrenRect();
    EXPECT_TRUE(pencere->rect().contains(icerik))
        << "denetimler " << icerik.width() << "x" << icerik.height() << ", pencere "
        << pencere->width() << "x" << pencere->height();
    EXPECT_TRUE(kutu->rect().contains(pencere->geometry()));
    // What reaches the screen is what the window draws, once the display has caught up.
    Karsilastirma k;
    const bool cizildi = QTest::qWaitFor(
        [&] {
            const QImage cizilen = kutu->grab().toImage();
            // A flat rendering scores 0, or a blank window on a blank screen would pass.
            k = tekRenk(cizilen) ? Karsilastirma{} : karsilastir(ekranGoruntusu(kutu), cizilen);
            // Of a frame of 200 x 100, at most 199 pixels may differ.
            return k.oran > 0.99;
        },
        10000);
    EXPECT_TRUE(cizildi) << "ekranda görünen, pencerenin çizdiğinin yalnız %" << k.oran * 100
                         << "; ayrılan yer " << k.farkli.x() << "," << k.farkli.y() << " "
                         << k.farkli.width() << "x" << k.farkli.height();
    return hatalar() == onceki;
}

void EkranTesti::resimKaydet(const QString& ad) const {
    const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
    ANAFORM* ana = ANAFORM::yuklu();
    if (klasor.isEmpty() || ana == nullptr) {
        return;
    }
    // Once the screen shows what the windows have drawn by now (the last keys typed included).
    QImage resim;
    // Stricter than the window check: a single pixel beyond the tolerance keeps it waiting. After
    // a timeout the last grab is still saved.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            resim = ekranGoruntusu(ana);
            return karsilastir(resim, ana->grab().toImage()).farkli.isEmpty();
        },
        10000));
    // QImage::save creates no folders.
    QDir().mkpath(klasor);
    EXPECT_TRUE(resim.save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

CARIEKSTRE* EkranTesti::ekstreAc(const QString& unvan) {
    tikla(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon1")));
    auto* secici = bekle<CARIHESAPEKSTRESI>("CARIHESAPEKSTRESI");
    // The wait has already reported the failure; null lets the caller stop.
    if (secici == nullptr) {
        return nullptr;
    }
    secici->CmbCrHsAd->setFocus(Qt::MouseFocusReason);
    isle();
    tuslar(secici->CmbCrHsAd->lineEdit(), unvan);
    QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
    isle();
    return bekle<CARIEKSTRE>("CARIEKSTRE");
}

}  // namespace onm::test
