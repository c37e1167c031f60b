/*
 * Builds a small main window for tests and drives the definition windows in it with synthetic
 * mouse and key events. SetUp registers the windows by name and announces the area and its two
 * bars to the shell; acVeYetkilendir then loads a window through that registry and applies the
 * rights answer. Most input helpers end in bekleyenler, so queued work has run before a test looks
 * at the result. TearDown withdraws the area before destroying it.
 */
#include "definitions/PencereOrtami.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTableWidget>

#include "definitions/ANAHESAPLAR.h"
#include "definitions/ANAHESAPSEC.h"
#include "definitions/CARIGRUPLARI.h"
#include "definitions/DEPOTANIMLARI.h"
#include "definitions/EVRAKBAS.h"
#include "definitions/EVRAKTANIM.h"
#include "definitions/ISLEMTANIM.h"
#include "definitions/PERSONELLIST.h"
#include "definitions/PERSONELTANIM.h"
#include "definitions/PLASIYERTANIM.h"
#include "definitions/STOKGRUPLARI.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm::test {

void TanimPencereTesti::SetUp() {
    TanimTesti::SetUp();
    // An assertion that fails in the base SetUp returns only from there, so fatal failures are
    // checked along with skips.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Must come before the bars are laid out, so that twip sizes come out the same on every
    // machine; TearDown resets it with 0.
    twipCozunurluguSabitle(96);
    pencereKaydet<CARIGRUPLARI>(QStringLiteral("CARIGRUPLARI"));
    pencereKaydet<STOKGRUPLARI>(QStringLiteral("STOKGRUPLARI"));
    pencereKaydet<DEPOTANIMLARI>(QStringLiteral("DEPOTANIMLARI"));
    pencereKaydet<ANAHESAPLAR>(QStringLiteral("ANAHESAPLAR"));
    pencereKaydet<ANAHESAPSEC>(QStringLiteral("ANAHESAPSEC"));
    pencereKaydet<ISLEMTANIM>(QStringLiteral("ISLEMTANIM"));
    pencereKaydet<EVRAKTANIM>(QStringLiteral("EVRAKTANIM"));
    pencereKaydet<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    pencereKaydet<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    pencereKaydet<PERSONELTANIM>(QStringLiteral("PERSONELTANIM"));
    pencereKaydet<PERSONELLIST>(QStringLiteral("PERSONELLIST"));
    alan = std::make_unique<QMdiArea>();
    alan->resize(1280, 900);
    // The bar owns the frame as its Qt parent, so nothing here deletes it.
    auto* cerceve2 = new Frames(&sol);
    cerceve2->setObjectName(QStringLiteral("Frames2"));
    auto* cerceve1 = new Frames(&ust);
    cerceve1->setObjectName(QStringLiteral("Frames1"));
    twipYerlestir(&sol, 0, 0, 1245, 10370);
    twipYerlestir(&ust, 0, 0, 15160, 1515);
    anaPencereyiTanit(alan.get(), &sol, &ust);
    alan->show();
}

void TanimPencereTesti::TearDown() {
    // The area is null when SetUp returned early.
    if (alan) {
        anaPencereyiTanit(nullptr, nullptr, nullptr);
        alan.reset();
        // Objects waiting on deleteLater are destroyed now, before the base class tears down its
        // part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    twipCozunurluguSabitle(0);
    TanimTesti::TearDown();
}

QWidget* TanimPencereTesti::acVeYetkilendir(const QString& ad, int cevap) {
    QWidget* pencere = pencereYukle(ad);
    // EXPECT and a null return, since ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(pencere, nullptr) << ad.toStdString();
    if (pencere == nullptr) {
        return nullptr;
    }
    yetkiIsaretle(pencere, cevap);
    pencereYetkisiUygula(ad, pencere, cevap);
    pencereyiOneGetir(pencere);
    bekleyenler();
    return pencere;
}

void TanimPencereTesti::tikla(QAbstractButton* dugme) {
    QTest::mouseClick(dugme, Qt::LeftButton);
    bekleyenler();
}

void TanimPencereTesti::hucreTikla(QTableWidget* izgara, int satir, int s) {
    // A cell scrolled out of view would have its centre outside the viewport, and the click would
    // miss it.
    izgara->scrollToItem(izgara->item(satir, s));
    const QRect yer = izgara->visualRect(izgara->model()->index(satir, s));
    QTest::mouseClick(izgara->viewport(), Qt::LeftButton, {}, yer.center());
    bekleyenler();
}

void TanimPencereTesti::hucreCiftTikla(QTableWidget* izgara, int satir, int s) {
    const QRect yer = izgara->visualRect(izgara->model()->index(satir, s));
    // A real double click starts with a plain press and release, so the single click is sent
    // first.
    QTest::mouseClick(izgara->viewport(), Qt::LeftButton, {}, yer.center());
    QTest::mouseDClick(izgara->viewport(), Qt::LeftButton, {}, yer.center());
    bekleyenler();
}

void TanimPencereTesti::odakla(QWidget* denetim) {
    denetim->window()->activateWindow();
    denetim->setFocus(Qt::OtherFocusReason);
    bekleyenler();
}

void TanimPencereTesti::tuslar(QWidget* hedef, const QString& metin) {
    for (const QChar c : metin) {
        const QChar buyuk = c.toUpper();
        // Qt's key codes for ASCII letters equal their capitals, so "a" is sent as 65. "ı" also
        // becomes "I" and keeps that key, while "ş" has no ASCII capital and goes as Key_unknown.
        // The text of the event carries the real letter in each case.
        const auto tus =
            buyuk.unicode() < 128 ? static_cast<Qt::Key>(buyuk.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, hedef, tus, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, hedef, tus, QString(c), Qt::NoModifier);
    }
}

void TanimPencereTesti::yaz(QWidget* kutu, const QString& metin) {
    odakla(kutu);
    // Where the user's keys go: the focused widget (a combo box for its own text box).
    QWidget* hedef = QApplication::focusWidget();
    tuslar(hedef != nullptr ? hedef : kutu, metin);
    bekleyenler();
}

QStringList TanimPencereTesti::sutun(const QTableWidget* izgara, int s) {
    QStringList metinler;
    for (int r = 0; r < izgara->rowCount(); ++r) {
        const QTableWidgetItem* oge = izgara->item(r, s);
        // An absent cell gives an empty text, so an index in the result is also the row number.
        metinler << (oge == nullptr ? QString() : oge->text());
    }
    return metinler;
}

void TanimPencereTesti::bekleyenler() {
    // Handling one event can queue another, hence several rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace onm::test
