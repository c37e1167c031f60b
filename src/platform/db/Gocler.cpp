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
    static const QRegularExpression ad(
        QStringLiteral("^(\\d{4})_[A-Za-z0-9_]+(?:\\.(sqlite|pg))?\\.sql$"));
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
        if (!govdede && (kirpik.isEmpty() || kirpik.startsWith(QLatin1String("--")))) {
            continue;
        }
        birikim += satir + QLatin1Char('\n');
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
    if (!birikim.trimmed().isEmpty()) {
        sonuc << birikim.trimmed();
    }
    return sonuc;
}

void uygula(QSqlDatabase& db, VeritabaniTuru tur) {
    const Lehce& lehce = Baglanti::lehce(db);
    const std::vector<Adim> tum = adimlar(tur, lehce.motorSoneki());
    Islem islem(db);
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

int surum(QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MAX(Adim) FROM Sema_Surum")) || !q.next()) {
        return 0;
    }
    return q.value(0).toInt();
}

}  // namespace onm::Gocler
