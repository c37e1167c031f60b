/*
 * Opens the program's windows one after another in the main window and checks that each can really
 * be seen. The walk takes its names from the registry, so a newly registered window is covered
 * without a change here. For each name the window is opened, compared with what acikPencere
 * returns, checked for its place and its drawing, checked against the controls of the two bars,
 * and closed before the next one opens. The message list in mesajlar is shared by the whole walk
 * and has to be emptied between windows. A second test puts a name that is not registered through
 * the on-screen check.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include "core/Oturum.h"
#include "ekran/EkranOrtami.h"
#include "ekran/GorunumDenetimi.h"
#include "platform/db/Sorgu.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

// The controls of the top and left bars that the window's frame lies over, one line each.
QStringList ortulenCubukDenetimleri(QWidget* pencere) {
    QStringList ortulen;
    const ANAFORM* ana = ANAFORM::yuklu();
    // When pencereKutusu hands back the window itself there is no separate frame to measure, so
    // the list stays empty and the caller's check passes.
    QWidget* kutu = pencereKutusu(pencere);
    if (ana == nullptr || kutu == pencere) {
        return ortulen;
    }
    // Both rectangles are compared in the coordinates of the frame's parent. mapTo() needs that
    // parent to be an ancestor of every control it maps, so the bars have to live under it too.
    const QWidget* alan = kutu->parentWidget();
    for (const QWidget* cubuk :
         {static_cast<const QWidget*>(ana->UstFrame), static_cast<const QWidget*>(ana->SolFrame)}) {
        for (const QWidget* d : cubuk->findChildren<QWidget*>()) {
            const bool denetim = qobject_cast<const QAbstractButton*>(d) != nullptr ||
                                 qobject_cast<const QLineEdit*>(d) != nullptr ||
                                 qobject_cast<const QComboBox*>(d) != nullptr ||
                                 qobject_cast<const QLabel*>(d) != nullptr;
            if (!denetim || !d->isVisible() || d->size().isEmpty()) {
                continue;
            }
            // A label with neither text nor picture shows nothing, so a window lying over it hides
            // nothing from the user.
            if (const auto* yazi = qobject_cast<const QLabel*>(d);
                yazi != nullptr && yazi->text().isEmpty() && yazi->pixmap().isNull()) {
                continue;
            }
            const QRect yer(d->mapTo(alan, QPoint(0, 0)), d->size());
            // One shared pixel is enough to count, but touching edges are not: a control at x 0
            // and 100 wide covers 0 to 99, so a frame starting at x 100 does not meet it.
            if (yer.intersects(kutu->geometry())) {
                ortulen << QStringLiteral("%1.%2 (%3,%4 %5x%6) pencerenin altında (%7,%8 %9x%10)")
                               .arg(cubuk->objectName(), d->objectName())
                               .arg(yer.x())
                               .arg(yer.y())
                               .arg(yer.width())
                               .arg(yer.height())
                               .arg(kutu->x())
                               .arg(kutu->y())
                               .arg(kutu->width())
                               .arg(kutu->height());
            }
        }
    }
    return ortulen;
}

class PencereGorunurlugu : public test::EkranTesti {
  protected:
    void SetUp() override {
        EkranTesti::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the login uses what the base prepared.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(yoneticiIleGir("2024"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ana));
    }
};

// Every real window of the registry, also those added later, opens drawn on the screen at its
// size inside the work area.
TEST_P(PencereGorunurlugu, KayitliHerPencereEkrandaGorunur) {
    QStringList adlar = kayitliPencereler();
    adlar.sort();
    ASSERT_FALSE(adlar.isEmpty());
    // A window that asks something on opening would stop the walk: the question is refused
    // and reported.
    QTimer soruBekcisi;
    soruBekcisi.setInterval(50);
    // A modal dialog runs its own event loop, in which this timer still fires, so the call that
    // opened the dialog gets to return. ADD_FAILURE is not fatal: the test fails, but the
    // remaining windows are still walked.
    QObject::connect(&soruBekcisi, &QTimer::timeout, [] {
        if (QWidget* soru = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "açılışta soru: " << soru->windowTitle().toStdString();
            if (auto* kutu = qobject_cast<QDialog*>(soru)) {
                kutu->reject();
            } else {
                soru->close();
            }
        }
    });
    soruBekcisi.start();
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        QWidget* pencere = test::pencereyiAc(ad);
        ASSERT_NE(pencere, nullptr) << mesajlar.mesajlar.join('|').toStdString();
        EXPECT_EQ(acikPencere(ad), pencere);
        ekrandaOlmali(pencere);
        const QStringList kusurlar = test::gorunumHatalari(pencere);
        EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QLatin1Char('\n')).toStdString();
        const QStringList ortulen = ortulenCubukDenetimleri(pencere);
        EXPECT_TRUE(ortulen.isEmpty()) << ortulen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        ana->cocuklariKapat(false);
        isle();
        // Cleared after the closing as well, so that a message of this window is not charged to
        // the next one.
        mesajlar.mesajlar.clear();
    }
}

// The stand-in of a window still to come passes the same checks.
TEST_P(PencereGorunurlugu, YerTutucuEkrandaGorunur) {
    const QString ad = QStringLiteral("HENUZYOKPENCERESI");
    ASSERT_FALSE(pencereKayitli(ad));
    ekrandaOlmali(test::pencereyiAc(ad));
}

ONM_MOTORLAR(PencereGorunurlugu);

}  // namespace
}  // namespace onm
