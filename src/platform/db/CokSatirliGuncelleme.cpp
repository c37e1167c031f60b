#include "platform/db/CokSatirliGuncelleme.h"

#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"

namespace onm {

CokSatirliGuncelleme::CokSatirliGuncelleme(const QSqlDatabase& db, const QString& tablo,
                                           const QString& anahtar, const QStringList& sutunlar,
                                           const QString& donen, const QStringList& korunan,
                                           const QString& kosul)
    : db_(db),
      tablo_(tablo),
      anahtar_(anahtar),
      donen_(donen),
      kosul_(kosul),
      sutunlar_(sutunlar),
      korunan_(korunan) {}

// The VALUES list's columns are column1, column2, ... on both engines: the number first.
QString CokSatirliGuncelleme::komut(int satir) const {
    QStringList atamalar;
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const QString deger = QStringLiteral("v.column%1").arg(i + 2);
        const QString& sutun = sutunlar_[i];
        atamalar << sutun + QStringLiteral(" = ") +
                        (korunan_.contains(sutun)
                             ? QStringLiteral("COALESCE(%1, %2.%3)").arg(deger, tablo_, sutun)
                             : deger);
    }
    QStringList satirlar{QStringLiteral("(") + tipliYerler_.join(QStringLiteral(", ")) +
                         QLatin1Char(')')};
    const QString duz =
        QStringLiteral("(") +
        QStringList(sutunlar_.size() + 1, QStringLiteral("?")).join(QStringLiteral(", ")) +
        QLatin1Char(')');
    for (int i = 1; i < satir; ++i) {
        satirlar << duz;
    }
    return QStringLiteral(
               "UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE %1.%4 = v.column1%5 "
               "RETURNING %6")
        .arg(tablo_, atamalar.join(QStringLiteral(", ")), satirlar.join(QStringLiteral(", ")),
             anahtar_,
             kosul_.isEmpty() ? QString() : QStringLiteral(" AND %1.%2").arg(tablo_, kosul_),
             donen_);
}

QSet<qlonglong> CokSatirliGuncelleme::gonder(const QVector<QVariantList>& satirlar) {
    QSet<qlonglong> donen;
    if (satirlar.isEmpty()) {
        return donen;
    }
    if (tipliYerler_.isEmpty()) {
        tipliYerler_ =
            Baglanti::lehce(db_).tipliYerler(db_, tablo_, QStringList{anahtar_} + sutunlar_);
    }
    const int adet = static_cast<int>(satirlar.size());
    auto komut = komutlar_.find(adet);
    if (komut == komutlar_.end()) {
        komut = komutlar_.insert(adet, HazirSorgu(db_, this->komut(adet)));
    }
    QVariantList degerler;
    degerler.reserve(adet * (sutunlar_.size() + 1));
    for (const QVariantList& satir : satirlar) {
        degerler += satir;
    }
    komut->calistir(degerler);
    while (komut->sonraki()) {
        donen.insert(komut->deger(0).toLongLong());
    }
    komut->bitir();
    return donen;
}

}  // namespace onm
