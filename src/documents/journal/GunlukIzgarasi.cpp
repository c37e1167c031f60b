#include "documents/journal/GunlukIzgarasi.h"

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

QSqlDatabase gunlukSirketi() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace onm
