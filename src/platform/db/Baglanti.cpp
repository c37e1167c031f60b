#include "platform/db/Baglanti.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <optional>

#include "platform/db/Gocler.h"
#include "platform/db/IslemKilitleri.h"
#include "platform/db/Lehce.h"
#include "platform/db/SqliteUzantilari.h"
#include "platform/db/VeriHatasi.h"
#include "platform/settings/Kayitlar.h"

namespace onm {
namespace {

QString baglantiAdi(const QString& anahtar) {
    return QStringLiteral("onm|%1|%2")
        .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
        .arg(anahtar);
}

void komut(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        throw VeriHatasi::sqlden(q.lastError(), true);
    }
}

void sqliteHazirla(QSqlDatabase& db) {
    // A corrupt or foreign file fails here, on its first read.
    komut(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    komut(db, QStringLiteral("PRAGMA synchronous=FULL"));
    komut(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    // The 2 MB default cache holds a small part of a year's ledger; statements and lists
    // read the same account's rows again and again.
    komut(db, QStringLiteral("PRAGMA cache_size=-65536"));
    if (!sqliteUzantilariniKaydet(db)) {
        throw VeriHatasi(HataNo::SqlHatasi, QStringLiteral("SQLite işlevleri kaydedilemedi"));
    }
}

// What a program connection checks before it touches the database at all.
struct TurDenetimi {
    VeritabaniTuru tur;
    bool bosOlabilir;
};

QSqlDatabase yeniBaglanti(const VeritabaniAdresi& adres, const QString& ad, AcmaKipi kip,
                          std::optional<TurDenetimi> denetim = std::nullopt) {
    const Lehce& lehce = Lehce::icin(adres.mod);
    QSqlDatabase db = QSqlDatabase::addDatabase(lehce.surucu(), ad);
    if (adres.sunucuMu()) {
        db.setHostName(adres.sunucu);
        db.setPort(adres.port);
        db.setUserName(adres.kullanici);
        if (!adres.sifre.isEmpty()) {
            db.setPassword(adres.sifre);
        }
        db.setDatabaseName(adres.ad);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    } else {
        if (kip == AcmaKipi::Var && !QFileInfo::exists(adres.dosya)) {
            throw VeriHatasi(HataNo::DosyaBulunamadi,
                             QStringLiteral("Veri tabanı dosyası bulunamadı: ") + adres.dosya);
        }
        db.setDatabaseName(adres.dosya);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!db.open()) {
        throw VeriHatasi::sqlden(db.lastError(), true);
    }
    // Before even the journal mode is set: a file of another kind is left exactly as it was.
    if (denetim) {
        Gocler::turuDenetle(db, denetim->tur, denetim->bosOlabilir);
    }
    if (adres.sunucuMu()) {
        komut(db, QStringLiteral("SET client_min_messages TO warning"));
        // The server's just-in-time compiler spends up to a second on a picker's keystroke
        // when its row estimates are off, and the program's statements are all short; the
        // setting "SunucuJIT" = 1 leaves it to the server's configuration.
        if (programAyari(QStringLiteral("SunucuJIT")) != QLatin1String("1")) {
            komut(db, QStringLiteral("SET jit = off"));
        }
        // A parallel worker is a new server process that first maps every shared buffer it
        // reads: for a statement of tens of milliseconds (an account's statement) that start
        // cost more than the whole statement run alone. The setting "SunucuParalel" = 1 leaves
        // it to the server's configuration.
        if (programAyari(QStringLiteral("SunucuParalel")) != QLatin1String("1")) {
            komut(db, QStringLiteral("SET max_parallel_workers_per_gather = 0"));
        }
    } else {
        sqliteHazirla(db);
    }
    return db;
}

// Closes and forgets the program's connections whose names pass `secilen`.
template <typename Secici>
void baglantilariKapat(Secici secilen) {
    for (const QString& ad : QSqlDatabase::connectionNames()) {
        if (secilen(ad)) {
            QSqlDatabase::database(ad, false).close();
            QSqlDatabase::removeDatabase(ad);
        }
    }
}

// Transactions open per connection, so that a document's writers join their caller's.
QHash<QString, int>& islemDerinligi() {
    thread_local QHash<QString, int> derinlik;
    return derinlik;
}

// What each connection's open write transaction locked first, by table: the keys, and a
// mark no key is for every row of the table.
using IslemKilitleri = QHash<QString, QHash<QString, QSet<QString>>>;
IslemKilitleri& islemKilitleri() {
    thread_local IslemKilitleri kilitler;
    return kilitler;
}
const QString TumSatirlar = QStringLiteral("\n*");

// Write transactions this thread holds open, whichever connection.
int& acikIslemler() {
    thread_local int sayi = 0;
    return sayi;
}

}  // namespace

QSqlDatabase Baglanti::ac(const VeritabaniAdresi& adres, VeritabaniTuru tur, AcmaKipi kip) {
    if (adres.bos()) {
        throw VeriHatasi(HataNo::SunucuCevapVermedi, QStringLiteral("Veri tabanı belirtilmemiş"));
    }
    const QString ad = baglantiAdi(adres.anahtar());
    if (QSqlDatabase::contains(ad)) {
        QSqlDatabase db = QSqlDatabase::database(ad, false);
        if (db.isOpen()) {
            return db;
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ad);
    }
    // Only a file this open creates may start empty; an empty file found on disk is no
    // database of ours (a lost copy, a full disk), and is not quietly made a new one.
    const bool yeniDosya = !adres.sunucuMu() && !QFileInfo::exists(adres.dosya);
    try {
        QSqlDatabase db =
            yeniBaglanti(adres, ad, kip, TurDenetimi{tur, adres.sunucuMu() || yeniDosya});
        Gocler::uygula(db, tur);
        Gocler::isaretle(db, tur);
        return db;
    } catch (...) {
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
        throw;
    }
}

void Baglanti::kapat(const VeritabaniAdresi& adres) {
    const QString sonek = QLatin1Char('|') + adres.anahtar();
    baglantilariKapat([&](const QString& ad) {
        return ad.startsWith(QLatin1String("onm|")) && ad.endsWith(sonek);
    });
}

void Baglanti::buIplikteKapat() {
    const QString onEk = baglantiAdi(QString());
    baglantilariKapat([&](const QString& ad) { return ad.startsWith(onEk); });
    islemDerinligi().clear();
    islemKilitleri().clear();
}

void Baglanti::hepsiniKapat() {
    baglantilariKapat([](const QString& ad) { return ad.startsWith(QLatin1String("onm|")); });
    islemDerinligi().clear();
    islemKilitleri().clear();
}

const Lehce& Baglanti::lehce(const QSqlDatabase& db) {
    return Lehce::icin(sunucuMu(db) ? DepolamaSunucu : DepolamaGomulu);
}

void Baglanti::sunucuKomutu(const VeritabaniAdresi& sunucu, const QString& sql) {
    GeciciBaglanti bakim(sunucu.baskaVeritabani(QStringLiteral("postgres")));
    QSqlQuery q(bakim.db());
    if (!q.exec(sql)) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

bool Baglanti::sunucudaVar(const VeritabaniAdresi& adres) {
    GeciciBaglanti bakim(adres.baskaVeritabani(QStringLiteral("postgres")));
    QSqlQuery q(bakim.db());
    q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    q.addBindValue(adres.ad);
    if (!q.exec()) {
        throw VeriHatasi::sqlden(q.lastError());
    }
    return q.next();
}

GeciciBaglanti::GeciciBaglanti(const VeritabaniAdresi& adres) {
    static QAtomicInt sayac;
    ad_ = baglantiAdi(QStringLiteral("gecici:%1:").arg(sayac.fetchAndAddRelaxed(1)) +
                      adres.anahtar());
    try {
        db_ = yeniBaglanti(adres, ad_, AcmaKipi::Var);
    } catch (...) {
        QSqlDatabase::database(ad_, false).close();
        QSqlDatabase::removeDatabase(ad_);
        throw;
    }
}

GeciciBaglanti::~GeciciBaglanti() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(ad_);
}

Islem::Islem(const QSqlDatabase& db) : db_(db) {
    int& derinlik = islemDerinligi()[db_.connectionName()];
    disIslem_ = derinlik == 0;
    if (disIslem_) {
        QSqlQuery q(db_);
        if (!q.exec(Baglanti::lehce(db_).islemBaslat())) {
            const VeriHatasi hata = VeriHatasi::sqlden(q.lastError());
            baglantiKoptuysaKapat(q);
            throw hata;
        }
        ++acikIslemler();
        islemKilitleri().remove(db_.connectionName());
    }
    ++derinlik;
}

Islem::~Islem() {
    int& derinlik = islemDerinligi()[db_.connectionName()];
    --derinlik;
    if (disIslem_ && !bitti_) {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("ROLLBACK"))) {
            baglantiKoptuysaKapat(q);
        }
        bitir();
    }
}

void Islem::bitir() {
    bitti_ = true;
    islemKilitleri().remove(db_.connectionName());
    if (acikIslemler() > 0) {
        --acikIslemler();
    }
}

int Islem::acikSayisi() {
    return acikIslemler();
}

void Islem::baglantiKoptuysaKapat(QSqlQuery& q) {
    // A server connection that cannot even begin or roll back a transaction is lost: closed
    // here, the next Baglanti::ac opens a new one, so the save after the server is back works.
    if (sunucuMu(db_)) {
        q = QSqlQuery();
        db_.close();
    }
}

bool Islem::acikMi(const QSqlDatabase& db) {
    return islemDerinligi().value(db.connectionName()) > 0;
}

TutarliOkuma::TutarliOkuma(const QSqlDatabase& db) : db_(db) {
    int& derinlik = islemDerinligi()[db_.connectionName()];
    disOkuma_ = derinlik == 0;
    if (disOkuma_) {
        QSqlQuery q(db_);
        if (!q.exec(Baglanti::lehce(db_).okumaBaslat())) {
            throw VeriHatasi::sqlden(q.lastError());
        }
    }
    ++derinlik;
}

TutarliOkuma::~TutarliOkuma() {
    int& derinlik = islemDerinligi()[db_.connectionName()];
    --derinlik;
    if (disOkuma_) {
        // Nothing was written: ending it only lets the snapshot go, whichever way it ends.
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            q.exec(QStringLiteral("ROLLBACK"));
        }
    }
}

void seriyiKilitle(const QSqlDatabase& db, const QString& seri) {
    if (!Islem::acikMi(db)) {
        throw VeriHatasi(HataNo::SqlHatasi,
                         QStringLiteral("Numara serisi işlem dışında kilitlenemez: ") + seri);
    }
    if (!sunucuMu(db)) {
        return;
    }
    // The key must be the same in every program instance: FNV-1a over the series' bytes.
    quint32 anahtar = 2166136261u;
    for (const char c : seri.toUtf8()) {
        anahtar = (anahtar ^ static_cast<quint8>(c)) * 16777619u;
    }
    constexpr int NumaraSerileri = 7246304;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"));
    q.addBindValue(NumaraSerileri);
    q.addBindValue(static_cast<qint32>(anahtar));
    if (!q.exec()) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

namespace {

// Whether the server's rows are to be locked: only inside a transaction, and only there.
bool sunucuSatirlari(const QSqlDatabase& db, const QString& tablo) {
    if (!Islem::acikMi(db)) {
        throw VeriHatasi(HataNo::SqlHatasi,
                         QStringLiteral("Satırlar işlem dışında kilitlenemez: ") + tablo);
    }
    return sunucuMu(db);
}

}  // namespace

void tablonunSatirlariniKilitle(const QSqlDatabase& db, const QString& tablo,
                                const QString& anahtar, SatirKilidi kilit) {
    const bool sunucu = sunucuSatirlari(db, tablo);
    islemKilitleri()[db.connectionName()][tablo].insert(TumSatirlar);
    if (!sunucu) {
        return;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString kip =
        kilit == SatirKilidi::Tam ? QStringLiteral("UPDATE") : QStringLiteral("NO KEY UPDATE");
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 FOR %3").arg(anahtar, tablo, kip))) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

void satirlariKilitle(const QSqlDatabase& db, const QString& tablo, const QString& anahtar,
                      const QList<qlonglong>& degerler) {
    if (!sunucuSatirlari(db, tablo) || degerler.isEmpty()) {
        return;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) ORDER BY %1 FOR UPDATE")
            .arg(anahtar, tablo,
                 QStringList(degerler.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    for (const qlonglong d : degerler) {
        q.addBindValue(d);
    }
    if (!q.exec()) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

void kilitlenenleriAnimsa(const QSqlDatabase& db, const QString& tablo,
                          const QStringList& anahtarlar) {
    if (!Islem::acikMi(db)) {
        return;
    }
    QSet<QString>& kilitli = islemKilitleri()[db.connectionName()][tablo];
    for (const QString& anahtar : anahtarlar) {
        if (!anahtar.trimmed().isEmpty()) {
            kilitli.insert(anahtar.trimmed());
        }
    }
}

bool islemdeKilitli(const QSqlDatabase& db, const QString& tablo, const QString& anahtar) {
    if (!Islem::acikMi(db)) {
        return false;
    }
    const QSet<QString> kilitli = islemKilitleri().value(db.connectionName()).value(tablo);
    return kilitli.contains(TumSatirlar) || kilitli.contains(anahtar.trimmed());
}

void Islem::onayla() {
    if (!disIslem_) {
        return;
    }
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        throw VeriHatasi::sqlden(q.lastError());
    }
    bitir();
}

}  // namespace onm
