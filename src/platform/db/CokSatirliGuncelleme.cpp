#include "platform/db/CokSatirliGuncelleme.h"

#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/Lehce.h"
#include "platform/db/SorguParcasi.h"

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

// The new value of the column at `i`: the column i + 2 of `kaynak`, whose column1 is the
// number; a kept column's stored value where the row gives none.
QString CokSatirliGuncelleme::yeniDeger(const QString& kaynak, int i) const {
    const QString deger = QStringLiteral("%1.column%2").arg(kaynak).arg(i + 2);
    if (!korunan_.contains(sutunlar_[i])) {
        return deger;
    }
    return QStringLiteral("COALESCE(%1, %2.%3)").arg(deger, tablo_, sutunlar_[i]);
}

QString CokSatirliGuncelleme::atamalar(const QString& kaynak) const {
    QStringList liste;
    for (int i = 0; i < sutunlar_.size(); ++i) {
        liste << sutunlar_[i] + QStringLiteral(" = ") + yeniDeger(kaynak, i);
    }
    return liste.join(QStringLiteral(", "));
}

// A stored row its values would leave as it is is not rewritten: the engine would write a new
// version of it, its indexes and the kept sums' triggers for nothing.
QString CokSatirliGuncelleme::farklar(const QString& kaynak) const {
    QStringList liste;
    for (int i = 0; i < sutunlar_.size(); ++i) {
        // Null-safe on both engines: a null on one side only differs too.
        liste << QStringLiteral("%1.%2 <> %3 OR (%1.%2 IS NULL) <> (%3 IS NULL)")
                     .arg(tablo_, sutunlar_[i], yeniDeger(kaynak, i));
    }
    return liste.join(QStringLiteral(" OR "));
}

QString CokSatirliGuncelleme::kosulu() const {
    return kosul_.isEmpty() ? QString() : QStringLiteral(" AND %1.%2").arg(tablo_, kosul_);
}

// Stored rows found by their numbers: on the server through a list its planner reads (joined
// to a list of rows alone it would read the whole table for each batch, as within a section it
// cannot tell how far the table has grown).
QString CokSatirliGuncelleme::numaraKosulu() const {
    if (numaraDizisi_.isEmpty()) {
        return QStringLiteral("%1.%2 = v.column1").arg(tablo_, anahtar_);
    }
    return QStringLiteral("%1.%2 = v.column1 AND %1.%2 = ANY(%3)")
        .arg(tablo_, anahtar_, numaraDizisi_);
}

// The embedded engine takes the rows as a list of values, found by the number's index.
HazirSorgu& CokSatirliGuncelleme::degerKomutu(int adet) {
    auto komut = komutlar_.find(adet);
    if (komut == komutlar_.end()) {
        const QString satir =
            QStringLiteral("(") +
            QStringList(sutunlar_.size() + 1, QStringLiteral("?")).join(QStringLiteral(", ")) +
            QLatin1Char(')');
        komut =
            komutlar_
                .try_emplace(
                    adet, db_,
                    guncellemeKomutu(QStringLiteral("(VALUES %1) AS v")
                                         .arg(QStringList(adet, satir).join(QStringLiteral(", ")))))
                .first;
    }
    return komut->second;
}

// The server takes them as one array per column, each parsed once.
HazirSorgu& CokSatirliGuncelleme::diziKomutu() {
    auto komut = komutlar_.find(0);
    if (komut == komutlar_.end()) {
        istatistigiTazele(db_, tablo_);
        const QVector<SunucuSutunTuru> turler =
            sunucuSutunTurleri(db_, tablo_, QStringList{anahtar_} + sutunlar_);
        // The number as its column holds it, so that its index serves the list.
        numaraDizisi_ = QStringLiteral("CAST(? AS %1[])").arg(turler[0].tam);
        QStringList diziler{numaraDizisi_}, adlar{QStringLiteral("column1")};
        for (qsizetype i = 1; i < turler.size(); ++i) {
            diziler << QStringLiteral("CAST(? AS %1[])").arg(turler[i].dizide);
            adlar << QStringLiteral("column%1").arg(i + 1);
        }
        komut = komutlar_
                    .try_emplace(0, db_,
                                 guncellemeKomutu(QStringLiteral("unnest(%1) AS v(%2)")
                                                      .arg(diziler.join(QStringLiteral(", ")),
                                                           adlar.join(QStringLiteral(", ")))))
                    .first;
    }
    return komut->second;
}

QString CokSatirliGuncelleme::guncellemeKomutu(const QString& kaynak) const {
    return QStringLiteral("UPDATE %1 SET %2 FROM %3 WHERE %4%5 AND (%6) RETURNING %1.%7")
        .arg(tablo_, atamalar(QStringLiteral("v")), kaynak, numaraKosulu(), kosulu(),
             farklar(QStringLiteral("v")), donen_);
}

QSet<qlonglong> CokSatirliGuncelleme::gonder(const QVector<QVariantList>& satirlar) {
    if (satirlar.isEmpty()) {
        return {};
    }
    const int adet = static_cast<int>(satirlar.size());
    QVariantList degerler;
    HazirSorgu* komut = nullptr;
    if (sunucuMu(db_)) {
        komut = &diziKomutu();
        degerler = sutunDizileri(satirlar, sutunlar_.size() + 1);
        degerler << degerler.first();
    } else {
        komut = &degerKomutu(adet);
        degerler.reserve(adet * (sutunlar_.size() + 1));
        for (const QVariantList& satir : satirlar) {
            degerler += satir;
        }
    }
    QSet<qlonglong> bulunan;
    komut->calistir(degerler);
    while (komut->sonraki()) {
        bulunan.insert(komut->deger(0).toLongLong());
    }
    komut->bitir();
    if (bulunan.size() < adet) {
        QVector<QVariantList> kalan;
        for (const QVariantList& satir : satirlar) {
            if (!bulunan.contains(satir.first().toLongLong())) {
                kalan << QVariantList{satir.first()};
            }
        }
        bulunan += degismeyenler(kalan);
    }
    return bulunan;
}

// The rows left as they were, found by their numbers in a statement of their own: one another
// user voided meanwhile is not found, and is added again as a rewrite that finds none is.
QSet<qlonglong> CokSatirliGuncelleme::degismeyenler(const QVector<QVariantList>& numaralar) {
    SorguParcasi p;
    p += QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(donen_, tablo_, anahtar_);
    if (numaraDizisi_.isEmpty()) {
        p += QStringLiteral(" IN (") +
             QStringList(numaralar.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
             QLatin1Char(')');
        for (const QVariantList& no : numaralar) {
            p.degerler << no.first();
        }
    } else {
        p.ekle(QStringLiteral(" = ANY(%1)").arg(numaraDizisi_),
               sutunDizileri(numaralar, 1).first());
    }
    p += kosulu();
    Sorgu q = p.sorgu(db_);
    q.calistir();
    QSet<qlonglong> bulunan;
    while (q.sonraki()) {
        bulunan.insert(q.deger(0).toLongLong());
    }
    return bulunan;
}

}  // namespace onm
