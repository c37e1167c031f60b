#include "platform/db/CokSatirliGuncelleme.h"

#include "platform/db/CokSatirliEkleme.h"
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

// The new values are the columns column1, column2, ... of `kaynak`: the number first.
QString CokSatirliGuncelleme::atamalar(const QString& kaynak) const {
    QStringList liste;
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const QString& sutun = sutunlar_[i];
        QString deger = QStringLiteral("%1.column%2").arg(kaynak).arg(i + 2);
        if (korunan_.contains(sutun)) {
            deger = QStringLiteral("COALESCE(%1, %2.%3)").arg(deger, tablo_, sutun);
        }
        liste << sutun + QStringLiteral(" = ") + deger;
    }
    return liste.join(QStringLiteral(", "));
}

// A stored row its values would leave as it is is not rewritten: the engine would write a new
// version of it, its indexes and the kept sums' triggers for nothing.
QString CokSatirliGuncelleme::farklar(const QString& kaynak) const {
    QStringList liste;
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const QString& sutun = sutunlar_[i];
        const QString kayitli = tablo_ + QLatin1Char('.') + sutun;
        QString deger = QStringLiteral("%1.column%2").arg(kaynak).arg(i + 2);
        if (korunan_.contains(sutun)) {
            deger = QStringLiteral("COALESCE(%1, %2)").arg(deger, kayitli);
        }
        // Null-safe on both engines: a null on one side only differs too.
        liste << QStringLiteral("%1 <> %2 OR (%1 IS NULL) <> (%2 IS NULL)").arg(kayitli, deger);
    }
    return liste.join(QStringLiteral(" OR "));
}

QString CokSatirliGuncelleme::kosulu() const {
    return kosul_.isEmpty() ? QString() : QStringLiteral(" AND %1.%2").arg(tablo_, kosul_);
}

QSet<qlonglong> CokSatirliGuncelleme::gonder(const QVector<QVariantList>& satirlar) {
    if (satirlar.isEmpty()) {
        return {};
    }
    return sunucuMu(db_) ? dizilerleGonder(satirlar) : degerlerleGonder(satirlar);
}

// The embedded engine finds each row by the number's index on its own.
QSet<qlonglong> CokSatirliGuncelleme::degerlerleGonder(const QVector<QVariantList>& satirlar) {
    const int adet = static_cast<int>(satirlar.size());
    auto komut = komutlar_.find(adet);
    if (komut == komutlar_.end()) {
        const QString satir =
            QStringLiteral("(") +
            QStringList(sutunlar_.size() + 1, QStringLiteral("?")).join(QStringLiteral(", ")) +
            QLatin1Char(')');
        komut = komutlar_.insert(
            adet,
            HazirSorgu(db_, QStringLiteral("UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE "
                                           "%1.%4 = v.column1%5 AND (%6) RETURNING %1.%7")
                                .arg(tablo_, atamalar(QStringLiteral("v")),
                                     QStringList(adet, satir).join(QStringLiteral(", ")), anahtar_,
                                     kosulu(), farklar(QStringLiteral("v")), donen_)));
    }
    QVariantList degerler;
    degerler.reserve(adet * (sutunlar_.size() + 1));
    for (const QVariantList& satir : satirlar) {
        degerler += satir;
    }
    QSet<qlonglong> bulunan;
    komut->calistir(degerler);
    while (komut->sonraki()) {
        bulunan.insert(komut->deger(0).toLongLong());
    }
    komut->bitir();
    if (bulunan.size() < adet) {
        QVariantList kalan;
        for (const QVariantList& satir : satirlar) {
            if (!bulunan.contains(satir.first().toLongLong())) {
                kalan << satir.first();
            }
        }
        bulunan += degismeyenler(kalan);
    }
    return bulunan;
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

// The server takes the rows as one array per column, and the numbers once more as a list its
// planner reads: joined to a list of rows alone it would read the whole table for each batch
// (within a section it cannot tell how far the table has grown). The rows found come from the
// same statement, as the server saw them before the rewrite.
QSet<qlonglong> CokSatirliGuncelleme::dizilerleGonder(const QVector<QVariantList>& satirlar) {
    auto komut = komutlar_.find(0);
    if (komut == komutlar_.end()) {
        istatistigiTazele(db_, tablo_);
        const QVector<SunucuSutunTuru> turler =
            sunucuSutunTurleri(db_, tablo_, QStringList{anahtar_} + sutunlar_);
        // The number as its column holds it, so that its index serves the list.
        const QString numaralar = QStringLiteral("CAST(? AS %1[])").arg(turler[0].tam);
        QStringList diziler{numaralar}, adlar{QStringLiteral("column1")};
        for (qsizetype i = 1; i < turler.size(); ++i) {
            diziler << QStringLiteral("CAST(? AS %1[])").arg(turler[i].dizide);
            adlar << QStringLiteral("column%1").arg(i + 1);
        }
        // A found row holds the value it was given, rewritten or left as it was.
        const qsizetype sutun = sutunlar_.indexOf(donen_);
        const QString donen = QStringLiteral("v.column%1").arg(sutun < 0 ? 1 : sutun + 2);
        komut = komutlar_.insert(
            0,
            HazirSorgu(
                db_, QStringLiteral("WITH v AS (SELECT * FROM unnest(%3) AS v(%4)), y AS "
                                    "(UPDATE %1 SET %2 FROM v WHERE %1.%5 = v.column1 "
                                    "AND %1.%5 = ANY(%6)%7 AND (%8)) SELECT %9 FROM v "
                                    "JOIN %1 ON %1.%5 = v.column1 WHERE %1.%5 = ANY(%6)%7")
                         .arg(tablo_, atamalar(QStringLiteral("v")),
                              diziler.join(QStringLiteral(", ")), adlar.join(QStringLiteral(", ")),
                              anahtar_, numaralar, kosulu(), farklar(QStringLiteral("v")), donen)));
    }
    QVariantList degerler = sutunDizileri(satirlar, sutunlar_.size() + 1);
    degerler << degerler.first() << degerler.first();
    QSet<qlonglong> bulunan;
    komut->calistir(degerler);
    while (komut->sonraki()) {
        bulunan.insert(komut->deger(0).toLongLong());
    }
    komut->bitir();
    return bulunan;
}

}  // namespace onm
