/*
 * Runs SQL through Qt and turns a failed prepare or execution into a thrown VeriHatasi, so callers
 * need not check results. Sorgu gathers its values first and prepares at each run, while
 * HazirSorgu prepares once and then only binds and runs again. The free functions wrap Sorgu for
 * the common short reads, and the last two help build SQL from column names and search text.
 */
#include "platform/db/Sorgu.h"

#include <QSqlError>
#include <QSqlRecord>

#include "platform/db/Lehce.h"
#include "platform/db/VeriHatasi.h"

namespace onm {

Sorgu::Sorgu(const QSqlDatabase& db, const QString& sql) : sql_(sql), q_(db) {
    // Has to be set before the query runs; rows can then only be read onward, which spares Qt from
    // keeping those already passed.
    q_.setForwardOnly(true);
}

Sorgu::Sorgu(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> degerler)
    : Sorgu(db, sql) {
    degerler_ = QVariantList(degerler);
}

Sorgu& Sorgu::bagla(const QVariant& deger) {
    degerler_ << deger;
    return *this;
}

Sorgu& Sorgu::calistir() {
    bool tamam = false;
    // Without values the text goes to the engine directly, with no separate prepare.
    if (degerler_.isEmpty()) {
        tamam = q_.exec(sql_);
    } else if (q_.prepare(sql_)) {
        for (const QVariant& d : degerler_) {
            q_.addBindValue(d);
        }
        tamam = q_.exec();
    }
    if (!tamam) {
        throw VeriHatasi::sqlden(q_.lastError());
    }
    return *this;
}

HazirSorgu::HazirSorgu(const QSqlDatabase& db, const QString& sql) : db_(db), sql_(sql) {}

HazirSorgu& HazirSorgu::calistir(std::initializer_list<QVariant> degerler) {
    return calistir(QVariantList(degerler));
}

HazirSorgu& HazirSorgu::calistir(const QVariantList& degerler) {
    if (!hazir_) {
        q_ = QSqlQuery(db_);
        q_.setForwardOnly(true);
        if (!q_.prepare(sql_)) {
            throw VeriHatasi::sqlden(q_.lastError());
        }
        // Set only after a successful prepare, so a failed one is tried again at the next call.
        hazir_ = true;
    } else {
        // Lets go of the former run's rows but keeps the statement prepared.
        q_.finish();
    }
    int i = 0;
    for (const QVariant& d : degerler) {
        q_.bindValue(i++, d);
    }
    if (!q_.exec()) {
        throw VeriHatasi::sqlden(q_.lastError());
    }
    return *this;
}

// Closes the result after looking at one row, so that row's values cannot be read afterwards;
// running the query again is the way on.
bool HazirSorgu::satirVar() {
    const bool var = q_.next();
    q_.finish();
    return var;
}

QVariant tekDeger(const QSqlDatabase& db, const QString& sql,
                  std::initializer_list<QVariant> degerler) {
    Sorgu s(db, sql, degerler);
    s.calistir();
    // No row gives an invalid value, whose isNull is true as well, so isNull alone does not tell
    // it from a stored null.
    return s.sonraki() ? s.deger(0) : QVariant();
}

void calistir(const QSqlDatabase& db, const QString& sql,
              std::initializer_list<QVariant> degerler) {
    Sorgu(db, sql, degerler).calistir();
}

QStringList ilkSutun(const QSqlDatabase& db, const QString& sql,
                     std::initializer_list<QVariant> degerler) {
    Sorgu s(db, sql, degerler);
    s.calistir();
    QStringList metinler;
    while (s.sonraki()) {
        // Nulls are left out, so the list can be shorter than the result and its positions need
        // not match the rows.
        if (!s.deger(0).isNull()) {
            metinler << s.deger(0).toString();
        }
    }
    return metinler;
}

QStringList tabloSutunlari(const QSqlDatabase& db, const QString& tablo) {
    QStringList sutunlar;
    if (sunucuMu(db)) {
        // The server folds unquoted names to lower case.
        Sorgu s(db,
                QStringLiteral("SELECT column_name FROM information_schema.columns WHERE "
                               "table_schema = current_schema() AND table_name = lower(?) "
                               "ORDER BY ordinal_position"),
                {tablo});
        s.calistir();
        while (s.sonraki()) {
            sutunlar << s.deger(0).toString();
        }
        return sutunlar;
    }
    const QSqlRecord kayit = db.record(tablo);
    for (int i = 0; i < kayit.count(); ++i) {
        sutunlar << kayit.fieldName(i);
    }
    return sutunlar;
}

// Makes a text match literally inside a LIKE pattern: 50%_a becomes 50\%\_a. The backslash is
// escaped too, or one in the text would take the next character with it. SQLite has no default
// escape character, so the query must name it with ESCAPE.
QString likeKacis(const QString& metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) {
            sonuc += QLatin1Char('\\');
        }
        sonuc += c;
    }
    return sonuc;
}

}  // namespace onm
