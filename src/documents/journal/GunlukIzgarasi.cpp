/*
 * Sets up the grid columns of the journal windows, shows a progress bar for work that runs long
 * and opens the company database of the current login. The bar's timer starts when its object is
 * built, each report compares the elapsed time with the threshold, and the destructor hides the
 * bar.
 */
#include "documents/journal/GunlukIzgarasi.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTableWidget>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/Twip.h"

namespace onm {

void sutunlariDuzenle(QTableWidget* izgara, const IzgaraSutunu* sutunlar, int sayi) {
    izgara->setColumnCount(sayi);
    QStringList basliklar;
    for (int c = 0; c < sayi; ++c) {
        basliklar << QString::fromUtf8(sutunlar[c].baslik);
        izgara->setColumnWidth(c, twipPiksel(static_cast<float>(sutunlar[c].en)));
        izgara->setColumnHidden(c, sutunlar[c].en == 0);
    }
    izgara->setHorizontalHeaderLabels(basliklar);
}

SureliIlerleme::SureliIlerleme(QProgressBar* bar, int esikMs) : bar_(bar), esikMs_(esikMs) {
    sure_.start();
}

SureliIlerleme::~SureliIlerleme() {
    bar_->hide();
}

void SureliIlerleme::operator()(int yapilan, int toplam) {
    if (sure_.elapsed() < esikMs_) {
        return;
    }
    // An unknown total shows a running bar.
    bar_->setRange(0, toplam);
    bar_->setValue(toplam > 0 ? yapilan : 0);
    bar_->show();
    bar_->raise();
    bar_->repaint();
    // Lets repaints through while clicks and keys wait in the queue, so the user cannot start a
    // second action inside the running one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QSqlDatabase gunlukSirketi() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace onm
