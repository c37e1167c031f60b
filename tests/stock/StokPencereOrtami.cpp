/*
 * Adds a main window to the stock fixture so tests can open windows by name and type into them.
 * SetUp hands an MDI area to the shell and registers a maker for each name, which pencereAc then
 * relies on. The four document names open a GirisPenceresi, which logs what reaches it in olaylar.
 * TearDown removes the registrations and the window before the database session ends.
 */
#include "stock/StokPencereOrtami.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTest>

#include "ortak/Klavye.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"
#include "stock/StokKartPenceresi.h"
#include "stock/StokSecicileri.h"

namespace onm::test {

GirisPenceresi::GirisPenceresi(const QString& ad) {
    setObjectName(ad);
    TxtStkKd = new QLineEdit(this);
    TxtStkKd->setObjectName(QStringLiteral("TxtStkKd"));
    TxtLot = new QLineEdit(this);
    TxtLot->setObjectName(QStringLiteral("TxtLot"));
    CmbStk = new QComboBox(this);
    CmbStk->setObjectName(QStringLiteral("CmbStk"));
    CmbStk->setEditable(true);
    TxtStkKd->installEventFilter(this);
}

void GirisPenceresi::STKARA() {
    olaylar << QStringLiteral("STKARA:") + TxtStkKd->text();
}

bool GirisPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    // Matches the main Return key only; the keypad sends Key_Enter, which passes through. With
    // code 12 and lot L1 the log gets "Enter:12/L1", and returning true keeps the key from the
    // line edit.
    if (nesne == TxtStkKd && olay->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return) {
        olaylar << QStringLiteral("Enter:%1/%2").arg(TxtStkKd->text(), TxtLot->text());
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void StokPencereTesti::SetUp() {
    StokTesti::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    ana = std::make_unique<QWidget>();
    // These widgets are children of ana, so resetting ana deletes them too.
    alan = new QMdiArea(ana.get());
    auto* sol = new QWidget(ana.get());
    auto* ust = new QWidget(ana.get());
    ana->resize(1600, 1000);
    alan->resize(1600, 1000);
    anaPencereyiTanit(alan, sol, ust);
    pencereKaydet<STOKKART>(QStringLiteral("STOKKART"));
    pencereKaydet<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
    pencereKaydet<STOKLIST>(QStringLiteral("STOKLIST"));
    pencereKaydet<STOKLISTKISA>(QStringLiteral("STOKLISTKISA"));
    pencereKaydet<LOTLAR>(QStringLiteral("LOTLAR"));
    for (const char* ad : {"FATURA", "IRSALIYE", "SIPARIS", "HIZLISATIS"}) {
        const QString isim = QString::fromLatin1(ad);
        PencereTanimi tanim;
        // isim is captured by value because the registered maker outlives this loop pass.
        tanim.ac = [isim] { return detay::yeniCocukPencere(new GirisPenceresi(isim)); };
        pencereKaydet(isim, tanim);
    }
    ana->show();
}

void StokPencereTesti::TearDown() {
    for (const char* ad : {"STOKKART", "HIZLISTOKKARTTANIM", "STOKLIST", "STOKLISTKISA", "LOTLAR",
                           "FATURA", "IRSALIYE", "SIPARIS", "HIZLISATIS"}) {
        pencereKaydiniKaldir(QString::fromLatin1(ad));
    }
    anaPencereyiTanit(nullptr, nullptr, nullptr);
    ana.reset();
    // Objects released with deleteLater are destroyed here, while the session of the base fixture
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StokTesti::TearDown();
}

QWidget* StokPencereTesti::pencereAc(const QString& ad) {
    QWidget* p = pencereYukle(ad);
    pencereyiOneGetir(p);
    bekle();
    return p;
}

GirisPenceresi* StokPencereTesti::giris(const QString& ad) {
    // Gives null when the named window is of another type, such as STOKKART.
    return qobject_cast<GirisPenceresi*>(pencereAc(ad));
}

void StokPencereTesti::tusla(QWidget* hedef, const QString& metin) {
    test::tusla(hedef, metin);
}

void StokPencereTesti::bekle() {
    // Handling one round can post new events, hence several passes; processEvents alone may leave
    // deferred deletes waiting, so they are sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace onm::test
