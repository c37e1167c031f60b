/*
 * Brings a database up to the newest schema from numbered SQL files in the program's resources and
 * decides whether it is of the expected kind at all. The step files are gathered and ordered,
 * split into statements, and run where Sema_Surum does not list their number; that table is the
 * shared record the other functions read. The kind has to be checked before the steps run, since
 * they create Sema_Surum in whatever database they are given. The SQLite header is marked after
 * them, because it copies the step reached.
 */
#include "platform/db/Gocler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/VeriHatasi.h"

namespace onm::Gocler {
namespace {

// Serialises schema upgrades of one server database between programs that start at once.
constexpr int SemaKilidi = 7246301;

QString turKlasoru(VeritabaniTuru tur) {
    return tur == VeritabaniTuru::Sistem ? QStringLiteral("sistem") : QStringLiteral("sirket");
}

void calistir(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

QString dosyaOku(const QString& yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        throw VeriHatasi(HataNo::DosyaBulunamadi, QStringLiteral("Şema dosyası okunamadı: ") + yol);
    }
    return QString::fromUtf8(dosya.readAll());
}

int pragma(QSqlDatabase& db, const char* ad) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA ") + QLatin1String(ad)) || !q.next()) {
        // The first read of a file: a damaged one fails here.
        throw VeriHatasi::sqlden(q.lastError(), true);
    }
    return q.value(0).toInt();
}

// The tables of the database, lower-cased (the server folds unquoted names).
QSet<QString> tablolar(QSqlDatabase& db) {
    QSqlQuery q(db);
    const QString sql = sunucuMu(db)
                            ? QStringLiteral(
                                  "SELECT table_name FROM information_schema.tables "
                                  "WHERE table_schema = current_schema()")
                            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!q.exec(sql)) {
        throw VeriHatasi::sqlden(q.lastError(), true);
    }
    QSet<QString> sonuc;
    while (q.next()) {
        // Lower case on both engines, so that Sema_Surum as SQLite keeps it matches the spelling
        // in imzaTablolari.
        sonuc.insert(q.value(0).toString().toLower());
    }
    return sonuc;
}

// Tables every database of the kind has had since its first step.
QStringList imzaTablolari(VeritabaniTuru tur) {
    return tur == VeritabaniTuru::Sistem
               ? QStringList{QStringLiteral("sema_surum"), QStringLiteral("config"),
                             QStringLiteral("hata_kod")}
               : QStringList{QStringLiteral("sema_surum"), QStringLiteral("paratanim"),
                             QStringLiteral("yzc")};
}

[[noreturn]] void taninmayan(const QSqlDatabase& db, const QString& neden) {
    throw VeriHatasi(HataNo::TaninmayanBicim,
                     QStringLiteral("Beklenen türde bir veri tabanı değil (%1): %2")
                         .arg(neden, db.databaseName()));
}

// The whole set and not just the highest number: with 1, 2 and 4 recorded, step 3 is still run.
QSet<int> uygulananlar(QSqlDatabase& db) {
    QSet<int> sonuc;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT Adim FROM Sema_Surum"))) {
        throw VeriHatasi::sqlden(q.lastError());
    }
    while (q.next()) {
        sonuc.insert(q.value(0).toInt());
    }
    return sonuc;
}

}  // namespace

std::vector<Adim> adimlar(VeritabaniTuru tur, const QString& motorSoneki) {
    // "0012_x.pg.sql" gives 0012 and pg; "0012_x.sql" leaves the second group empty and suits both
    // engines. A name of another shape is passed over without an error.
    static const QRegularExpression ad(
        QStringLiteral("\\A(\\d{4})_[A-Za-z0-9_]+(?:\\.(sqlite|pg))?\\.sql\\z"));
    // Keyed by number, so files of one number in both folders become one step: those of ortak
    // first, then the kind's, by name within a folder.
    QMap<int, Adim> sirali;
    for (const QString& klasor : {QStringLiteral("ortak"), turKlasoru(tur)}) {
        QDir dizin(QStringLiteral(":/sema/") + klasor);
        const QStringList dosyalar = dizin.entryList(QDir::Files, QDir::Name);
        for (const QString& dosya : dosyalar) {
            const QRegularExpressionMatch m = ad.match(dosya);
            if (!m.hasMatch() || (!m.captured(2).isEmpty() && m.captured(2) != motorSoneki)) {
                continue;
            }
            Adim& adim = sirali[m.captured(1).toInt()];
            adim.no = m.captured(1).toInt();
            adim.dosyalar << dizin.filePath(dosya);
        }
    }
    return std::vector<Adim>(sirali.begin(), sirali.end());
}

QStringList ifadeler(const QString& metin) {
    QStringList sonuc;
    QString birikim;
    bool govdede = false;
    for (const QString& satir : metin.split(QLatin1Char('\n'))) {
        const QString kirpik = satir.trimmed();
        // Inside a "$$" body blank and comment lines belong to the function's text and are kept.
        if (!govdede && (kirpik.isEmpty() || kirpik.startsWith(QLatin1String("--")))) {
            continue;
        }
        birikim += satir + QLatin1Char('\n');
        // An odd count opens or closes a body; a line holding a whole "$$ ... $$" counts two and
        // changes nothing. This comes before the ";" test, so that a closing line such as "$$
        // LANGUAGE sql;" also ends its statement.
        if (satir.count(QLatin1String("$$")) % 2 == 1) {
            govdede = !govdede;
        }
        if (!govdede && kirpik.endsWith(QLatin1Char(';'))) {
            QString ifade = birikim.trimmed();
            ifade.chop(1);
            sonuc << ifade;
            birikim.clear();
        }
    }
    // A last statement without its ";" is still returned.
    if (!birikim.trimmed().isEmpty()) {
        sonuc << birikim.trimmed();
    }
    return sonuc;
}

void uygula(QSqlDatabase& db, VeritabaniTuru tur) {
    const Lehce& lehce = Baglanti::lehce(db);
    const std::vector<Adim> tum = adimlar(tur, lehce.motorSoneki());
    Islem islem(db);
    // Taken before the applied steps are read: a second program waits here until the first one's
    // transaction ends, then finds those steps recorded and skips them.
    if (lehce.motorSoneki() == QLatin1String("pg")) {
        calistir(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SemaKilidi));
    }
    calistir(db, QStringLiteral("CREATE TABLE IF NOT EXISTS Sema_Surum (Adim INTEGER PRIMARY KEY, "
                                "Uygulama VARCHAR(30))"));
    const QSet<int> yapilan = uygulananlar(db);
    for (const Adim& adim : tum) {
        if (yapilan.contains(adim.no)) {
            continue;
        }
        for (const QString& dosya : adim.dosyalar) {
            for (const QString& ifade : ifadeler(dosyaOku(dosya))) {
                calistir(db, lehce.semaUyarla(ifade));
            }
        }
        // Recorded in the same transaction as the step's statements, so the record and the schema
        // cannot part.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Sema_Surum (Adim, Uygulama) VALUES (?, ?)"));
        q.addBindValue(adim.no);
        q.addBindValue(QDateTime::currentDateTime().toString(Qt::ISODate));
        if (!q.exec()) {
            throw VeriHatasi::sqlden(q.lastError());
        }
    }
    islem.onayla();
}

int uygulamaKimligi(VeritabaniTuru tur) {
    // "ONMS" and "ONMC": the system and the company database of this program.
    return tur == VeritabaniTuru::Sistem ? 0x4F4E4D53 : 0x4F4E4D43;
}

// A matching header mark settles it without a look at the tables. Zero is what SQLite gives a file
// nobody marked, so such a file, like a server database, is judged by its tables.
void turuDenetle(QSqlDatabase& db, VeritabaniTuru tur, bool bosOlabilir) {
    if (!sunucuMu(db)) {
        const int kimlik = pragma(db, "application_id");
        if (kimlik == uygulamaKimligi(tur)) {
            return;
        }
        if (kimlik != 0) {
            taninmayan(db, QStringLiteral("başka türün ya da başka bir programın dosyası"));
        }
    }
    const QSet<QString> var = tablolar(db);
    if (var.isEmpty()) {
        if (!bosOlabilir) {
            taninmayan(db, QStringLiteral("boş"));
        }
        return;
    }
    for (const QString& tablo : imzaTablolari(tur)) {
        if (!var.contains(tablo)) {
            taninmayan(db, QStringLiteral("%1 tablosu yok").arg(tablo));
        }
    }
}

void isaretle(QSqlDatabase& db, VeritabaniTuru tur) {
    if (sunucuMu(db)) {
        return;
    }
    const int adim = surum(db);
    // Written only where the value differs, so marking an up-to-date file again does not change
    // it.
    if (pragma(db, "application_id") != uygulamaKimligi(tur)) {
        calistir(db, QStringLiteral("PRAGMA application_id = %1").arg(uygulamaKimligi(tur)));
    }
    if (pragma(db, "user_version") != adim) {
        calistir(db, QStringLiteral("PRAGMA user_version = %1").arg(adim));
    }
}

// Zero comes out two ways: the query fails, as where Sema_Surum is not there yet, or the table is
// empty and MAX gives a null that reads as 0.
int surum(QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MAX(Adim) FROM Sema_Surum")) || !q.next()) {
        return 0;
    }
    return q.value(0).toInt();
}

}  // namespace onm::Gocler
