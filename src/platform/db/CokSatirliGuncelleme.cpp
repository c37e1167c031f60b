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

// The VALUES list's columns are column1, column2, ... on both engines: the number first. A
// stored row its values would leave as it is is not rewritten: the engine would write a new
// version of it, its indexes and the kept sums' triggers for nothing.
QString CokSatirliGuncelleme::komut(int satir) const {
    QStringList atamalar, farklar;
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const QString& sutun = sutunlar_[i];
        const QString kayitli = tablo_ + QLatin1Char('.') + sutun;
        QString deger = QStringLiteral("v.column%1").arg(i + 2);
        if (korunan_.contains(sutun)) {
            deger = QStringLiteral("COALESCE(%1, %2)").arg(deger, kayitli);
        }
        atamalar << sutun + QStringLiteral(" = ") + deger;
        // Null-safe on both engines: a null on one side only differs too.
        farklar << QStringLiteral("%1 <> %2 OR (%1 IS NULL) <> (%2 IS NULL)").arg(kayitli, deger);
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
               "UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE %1.%4 = v.column1%5 AND "
               "(%6) RETURNING %7")
        .arg(tablo_, atamalar.join(QStringLiteral(", ")), satirlar.join(QStringLiteral(", ")),
             anahtar_, kosulu(), farklar.join(QStringLiteral(" OR ")), donen_);
}

QString CokSatirliGuncelleme::kosulu() const {
    return kosul_.isEmpty() ? QString() : QStringLiteral(" AND %1.%2").arg(tablo_, kosul_);
}

// The rows left as they were, found by their numbers.
QSet<qlonglong> CokSatirliGuncelleme::degismeyenler(const QVariantList& numaralar) {
    QSet<qlonglong> bulunan;
    if (numaralar.isEmpty()) {
        return bulunan;
    }
    Sorgu q(db_,
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)%5")
                .arg(donen_, tablo_, anahtar_,
                     QStringList(numaralar.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                     kosulu()));
    for (const QVariant& no : numaralar) {
        q.bagla(no);
    }
    q.calistir();
    while (q.sonraki()) {
        bulunan.insert(q.deger(0).toLongLong());
    }
    return bulunan;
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
    if (donen.size() < adet) {
        QVariantList kalan;
        for (const QVariantList& satir : satirlar) {
            if (!donen.contains(satir.first().toLongLong())) {
                kalan << satir.first();
            }
        }
        donen += degismeyenler(kalan);
    }
    return donen;
}

}  // namespace onm
