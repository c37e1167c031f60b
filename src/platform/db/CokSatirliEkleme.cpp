#include "platform/db/CokSatirliEkleme.h"

namespace onm {

QString eklemeKomutu(const QString& tablo, const QStringList& sutunlar, int satir) {
    QStringList yerler;
    yerler.fill(QStringLiteral("?"), sutunlar.size());
    QStringList satirlar;
    satirlar.fill(QStringLiteral("(") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')'),
                  satir);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(tablo, sutunlar.join(QStringLiteral(", ")), satirlar.join(QStringLiteral(", ")));
}

CokSatirliEkleme::CokSatirliEkleme(const QSqlDatabase& db, const QString& tablo,
                                   const QStringList& sutunlar)
    : db_(db), tablo_(tablo), sutunlar_(sutunlar) {}

void CokSatirliEkleme::gonder(const QVector<QVariantList>& satirlar) {
    if (satirlar.isEmpty()) {
        return;
    }
    const int adet = static_cast<int>(satirlar.size());
    auto komut = komutlar_.find(adet);
    if (komut == komutlar_.end()) {
        komut = komutlar_.insert(adet, HazirSorgu(db_, eklemeKomutu(tablo_, sutunlar_, adet)));
    }
    QVariantList degerler;
    degerler.reserve(adet * sutunlar_.size());
    for (const QVariantList& satir : satirlar) {
        degerler += satir;
    }
    komut->calistir(degerler);
    komut->bitir();
}

}  // namespace onm
