/*
 * Keeps the SQL on which SQLite and PostgreSQL differ behind one interface, so that callers build
 * statements without asking which engine they talk to. Two stateless classes give the transaction
 * openings, schema types, rounding, date texts and number draws, and share the fragments that are
 * the same on both; Lehce::icin picks one of them. Numbers are drawn first and the unused end of
 * the draw is handed back afterwards. The free functions go by the connection itself, and the two
 * that read the server's catalogue prepare bulk statements that take one array per column.
 */
#include "platform/db/Lehce.h"

#include <QDate>
#include <QHash>

#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// Both engines run the same number formatter (a function of each connection's own), so
// an amount reads alike whichever engine keeps the company.
SqlParcalari ortakParcalar(const MaskeSeti& m) {
    const auto kapanis = [](const QString& maske) {
        return QStringLiteral(",'") + maske + QStringLiteral("')");
    };
    SqlParcalari p;
    // A Bas and its Son go around an expression: SqlKurBas, kur and SqlKurSon together give
    // tr_bicim(kur,'###,##0.0000').
    const QString bicim = QStringLiteral("tr_bicim(");
    p.SqlTutarBas = p.SqlDvz1TutarBas = p.SqlDvz2TutarBas = p.SqlFiyatBas = p.SqlMiktarBas =
        p.SqlKurBas = bicim;
    p.SqlTutarSon = kapanis(m.tutar);
    p.SqlDvz1TutarSon = kapanis(m.dvz1Tutar);
    p.SqlDvz2TutarSon = kapanis(m.dvz2Tutar);
    p.SqlFiyatSon = kapanis(m.fiyat);
    p.SqlMiktarSon = kapanis(m.miktar);
    p.SqlKurSon = kapanis(QStringLiteral("###,##0.0000"));
    p.SqlKosulBas = QStringLiteral("CASE");
    p.SqlKosulIlk = QStringLiteral("WHEN");
    p.SqlKosulSonraki = QStringLiteral("WHEN");
    p.SqlKosulDeger = QStringLiteral("THEN");
    p.SqlKosulSon = QStringLiteral("END");
    p.SqlKirpBas = QStringLiteral("TRIM(");
    p.SqlKirpSon = QStringLiteral(")");
    p.SqlKirpAdi = QStringLiteral("TRIM");
    p.SqlParca = QStringLiteral("SUBSTR");
    p.SqlSayiFonk = QStringLiteral("tr_sayi");
    p.SqlBirlestir = QStringLiteral(" || ");
    p.SqlKucukBas = QStringLiteral("tr_kucuk(");
    p.SqlKucukSon = QStringLiteral(")");
    return p;
}

class SqliteLehcesi final : public Lehce {
  protected:
    // A date is plain ISO text here, which sorts and compares in the order of the dates.
    QString tarihSabiti(const QString& iso) const override {
        return QLatin1Char('\'') + iso + QLatin1Char('\'');
    }

  public:
    QString surucu() const override { return QStringLiteral("QSQLITE"); }
    QString motorSoneki() const override { return QStringLiteral("sqlite"); }
    // Takes the write lock at once, so two savers queue instead of deadlocking.
    QString islemBaslat() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    // Deferred: the snapshot is taken by the first read and kept until the end.
    QString okumaBaslat() const override { return QStringLiteral("BEGIN"); }
    QString semaUyarla(QString sql) const override {
        // AUTOINCREMENT is also what makes SQLite keep the table's mark in sqlite_sequence, on
        // which numaraAyir and numaraIadeEt work.
        sql.replace(QLatin1String("{OTOSAYI}"), QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
        sql.replace(QLatin1String("{IKILI}"), QLatin1String("BLOB"));
        return sql;
    }
    QString yuvarla(const QString& ifade, int basamak) const override {
        return QStringLiteral("ROUND(%1, %2)").arg(ifade).arg(basamak);
    }
    SqlParcalari parcalar(const MaskeSeti& m) const override {
        SqlParcalari p = ortakParcalar(m);
        // Dates are kept as 'YYYY-MM-DD' text.
        p.SqlTarihMetinBas = QStringLiteral("strftime('%d.%m.%Y',");
        p.SqlTarihMetinSon = QStringLiteral(")");
        p.SqlTarihBas = QStringLiteral("tr_tarih(");
        p.SqlTarihSon = QStringLiteral(")");
        return p;
    }
    // The numbering of an AUTOINCREMENT key never goes back below what it handed out, deleted
    // rows included: the draw starts past both that mark and the table's largest number, and
    // moves the mark past the drawn ones, so the table's own numbering carries on after them.
    QVector<qlonglong> numaraAyir(const QSqlDatabase& db, const QString& tablo,
                                  const QString& sutun, int adet) const override {
        // With the mark at 12, a largest stored number of 10 and adet 3, son is 12, the numbers
        // are 13 to 15 and the mark becomes 15. MAX passes over nulls, and with neither a mark nor
        // a row son is 0 and the draw starts at 1. The mark is read and moved in two statements,
        // so the caller's write transaction has to span both, or another writer could draw the
        // same numbers.
        const qlonglong son =
            tekDeger(db,
                     QStringLiteral("SELECT MAX(n) FROM (SELECT seq AS n FROM sqlite_sequence "
                                    "WHERE name = ? COLLATE NOCASE UNION ALL SELECT MAX(%1) "
                                    "FROM %2)")
                         .arg(sutun, tablo),
                     {tablo})
                .toLongLong();
        const qlonglong yeniSon = son + adet;
        Sorgu yaz(db,
                  QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ? COLLATE "
                                 "NOCASE"),
                  {yeniSon, tablo});
        // SQLite adds a table's row to sqlite_sequence at its first insert; before that the update
        // finds nothing and the row is made here.
        if (yaz.calistir().etkilenen() == 0) {
            calistir(db, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                     {tablo, yeniSon});
        }
        QVector<qlonglong> numaralar;
        numaralar.reserve(adet);
        for (qlonglong n = son + 1; n <= yeniSon; ++n) {
            numaralar.append(n);
        }
        return numaralar;
    }
    void numaraIadeEt(const QSqlDatabase& db, const QString& tablo, qlonglong sonKullanilan,
                      qlonglong sonAyrilan) const override {
        // Of 13 to 15 with 13 the last used, the mark goes back to 13 and 14 is next. The
        // condition on seq leaves a mark that has moved on since the draw alone, as lowering it
        // would give numbers out twice; the unused ones then stay a gap.
        if (sonKullanilan < sonAyrilan) {
            calistir(db,
                     QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ? COLLATE "
                                    "NOCASE AND seq = ?"),
                     {sonKullanilan, tablo, sonAyrilan});
        }
    }
};

class PostgresLehcesi final : public Lehce {
  protected:
    QString tarihSabiti(const QString& iso) const override {
        return QStringLiteral("DATE '") + iso + QLatin1Char('\'');
    }

  public:
    QString surucu() const override { return QStringLiteral("QPSQL"); }
    QString motorSoneki() const override { return QStringLiteral("pg"); }
    QString islemBaslat() const override { return QStringLiteral("BEGIN"); }
    QString okumaBaslat() const override {
        // The snapshot of the first query holds to the end, so several reads of one report agree;
        // at the default level each statement would see what was committed meanwhile.
        return QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    }
    QString semaUyarla(QString sql) const override {
        // BY DEFAULT lets an insert bring its own number, as rows numbered through numaraAyir do;
        // ALWAYS would refuse them.
        sql.replace(QLatin1String("{OTOSAYI}"),
                    QLatin1String("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
        sql.replace(QLatin1String("{IKILI}"), QLatin1String("BYTEA"));
        return sql;
    }
    // ROUND takes an exact number only.
    QString yuvarla(const QString& ifade, int basamak) const override {
        // The outer cast gives back a floating-point number, as ROUND does on SQLite.
        return QStringLiteral("CAST(ROUND(CAST(%1 AS numeric), %2) AS double precision)")
            .arg(ifade)
            .arg(basamak);
    }
    SqlParcalari parcalar(const MaskeSeti& m) const override {
        SqlParcalari p = ortakParcalar(m);
        p.SqlTarihMetinBas = QStringLiteral("to_char(");
        p.SqlTarihMetinSon = QStringLiteral(",'DD.MM.YYYY')");
        p.SqlTarihBas = QStringLiteral("to_date(");
        p.SqlTarihSon = QStringLiteral(",'DD.MM.YYYY')");
        return p;
    }
    // The identity column's own sequence, drawn from once for all the numbers.
    QVector<qlonglong> numaraAyir(const QSqlDatabase& db, const QString& tablo,
                                  const QString& sutun, int adet) const override {
        // The server takes the column name here as it stands, without folding it, so it has to be
        // in lower case already. One nextval runs per generated row; other sessions may draw in
        // between, so the numbers need not be consecutive.
        Sorgu s(db,
                QStringLiteral("SELECT nextval(pg_get_serial_sequence(?, ?)) FROM "
                               "generate_series(1, ?)"),
                {tablo.toLower(), sutun.toLower(), adet});
        s.calistir();
        QVector<qlonglong> numaralar;
        numaralar.reserve(adet);
        while (s.sonraki()) {
            numaralar.append(s.deger(0).toLongLong());
        }
        return numaralar;
    }
    // A sequence is not turned back: another session may already hold later numbers, so unused
    // ones stay as gaps.
    void numaraIadeEt(const QSqlDatabase&, const QString&, qlonglong, qlonglong) const override {}
};

// A column name as the server's catalogue holds it: a quoted name as written, an unquoted one
// folded to lower case.
QString katalogAdi(const QString& sutun) {
    // Tutar becomes tutar, while "a""b" in quotes becomes a"b. The length test keeps a lone quote
    // from counting as both the opening and the closing one.
    if (sutun.size() >= 2 && sutun.startsWith(QLatin1Char('"')) &&
        sutun.endsWith(QLatin1Char('"'))) {
        return sutun.mid(1, sutun.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return sutun.toLower();
}

}  // namespace

bool sunucuMu(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

QVector<SunucuSutunTuru> sunucuSutunTurleri(const QSqlDatabase& db, const QString& tablo,
                                            const QStringList& sutunlar) {
    // An unknown table makes to_regclass null, so no row comes back and the first column asked for
    // throws below. The type is read twice: with its length or precision, and without. An explicit
    // cast to a type with a length would cut a longer text silently, where the column itself
    // refuses it.
    Sorgu s(db,
            QStringLiteral("SELECT attname, format_type(atttypid, atttypmod), "
                           "format_type(atttypid, NULL) FROM pg_attribute WHERE attrelid = "
                           "to_regclass(lower(?)) AND attnum > 0 AND NOT attisdropped"),
            {tablo});
    s.calistir();
    QHash<QString, SunucuSutunTuru> turler;
    while (s.sonraki()) {
        QString dizide = s.deger(2).toString();
        // An element written as 2.0 is refused by an integer array but read by a numeric one; the
        // assignment then turns it into the column's own type.
        if (dizide == QLatin1String("integer") || dizide == QLatin1String("bigint") ||
            dizide == QLatin1String("smallint")) {
            dizide = QStringLiteral("numeric");
        }
        turler.insert(s.deger(0).toString(), SunucuSutunTuru{s.deger(1).toString(), dizide});
    }
    // Answered in the order asked, not the catalogue's: diziKomutu counts on the key column coming
    // first.
    QVector<SunucuSutunTuru> sonuc;
    for (const QString& sutun : sutunlar) {
        const auto tur = turler.constFind(katalogAdi(sutun));
        if (tur == turler.cend()) {
            throw VeriHatasi(HataNo::SqlHatasi,
                             QStringLiteral("%1 tablosunda %2 sütunu yok").arg(tablo, sutun));
        }
        sonuc << *tur;
    }
    return sonuc;
}

void istatistigiTazele(const QSqlDatabase& db, const QString& tablo) {
    Sorgu s(db,
            QStringLiteral("SELECT c.relpages, pg_relation_size(c.oid) / "
                           "current_setting('block_size')::int FROM pg_class c WHERE c.oid = "
                           "to_regclass(lower(?))"),
            {tablo});
    s.calistir();
    // relpages is the size noted at the last ANALYZE or VACUUM, the other value the size now. At
    // 100 noted pages, 208 now is left alone and 209 is refreshed; the 8 spares small tables, so a
    // table noted at 0 waits until it has 9 pages. It has to run before the statement is planned
    // to be of use to it.
    if (s.sonraki() && s.deger(1).toLongLong() > 2 * s.deger(0).toLongLong() + 8) {
        calistir(db, QStringLiteral("ANALYZE ") + tablo);
    }
}

QString Lehce::sabit(const QVariant& deger) const {
    // A null of whatever type, a null date included, becomes NULL before the type is looked at.
    if (deger.isNull() || !deger.isValid()) {
        return QStringLiteral("NULL");
    }
    switch (deger.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return QString::number(deger.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits read back as the very same double; 0.1 is written as
            // 0.10000000000000001.
            return QString::number(deger.toDouble(), 'g', 17);
        case QMetaType::Bool:
            return deger.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::QDate:
            return tarihSabiti(deger.toDate().toString(Qt::ISODate));
        default:
            break;
    }
    QString metin = deger.toString();
    // A zero character cannot stand in a PostgreSQL text, so it is dropped. Quotes are doubled
    // before the outer ones are added, so that those stay single: 5'li becomes '5''li'.
    metin.remove(QChar(0));
    metin.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + metin + QLatin1Char('\'');
}

// Any mod but 1 means SQLite. Both objects are made at the first call and live until the program
// ends, so the reference may be kept.
const Lehce& Lehce::icin(int mod) {
    static const SqliteLehcesi sqlite;
    static const PostgresLehcesi postgres;
    if (mod == 1) {
        return postgres;
    }
    return sqlite;
}

}  // namespace onm
