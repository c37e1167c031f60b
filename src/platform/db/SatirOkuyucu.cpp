/*
 * Reads a statement's rows by one of two paths, chosen once in the constructor: straight through
 * the SQLite library, or through a driver query held in sorgu_. The reading methods test sorgu_ to
 * know which path they are on. On the SQLite path the statement either belongs to the reader or is
 * borrowed from a per-thread store, where a busy flag keeps two readers from stepping the same
 * one. The destructor finalizes the first kind and returns the second. A reader starts before the
 * first row, so sonraki must answer true before a value is read.
 */
#include "platform/db/SatirOkuyucu.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <map>

#include "platform/db/Lehce.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// The driver hands its handle out as a variant holding a pointer, hence the check of the type's
// name and the double pointer. A null answer sends the constructor to the driver path.
sqlite3* sqliteTutamaci(const QSqlDatabase& db) {
    const QVariant tutamac = db.driver()->handle();
    if (!tutamac.isValid() || qstrcmp(tutamac.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(tutamac.constData());
}

VeriHatasi hatasi(sqlite3* vt, const QString& sql) {
    return VeriHatasi(HataNo::SqlHatasi,
                      QString::fromUtf8(sqlite3_errmsg(vt)) + QStringLiteral(": ") + sql);
}

[[noreturn]] void hata(sqlite3* vt, const QString& sql) {
    throw hatasi(vt, sql);
}

// Binds a value as the Qt driver binds it, so a statement compares alike either way.
int bagla(sqlite3_stmt* ifade, int sira, const QVariant& deger) {
    // Tested before the type, because a null variant can still carry one: a null integer would
    // otherwise be bound as 0.
    if (deger.isNull()) {
        return sqlite3_bind_null(ifade, sira);
    }
    switch (deger.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return sqlite3_bind_int64(ifade, sira, deger.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(ifade, sira, deger.toDouble());
        case QMetaType::QDate:
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the temporary
            // bytes are gone once this call ends.
            return sqlite3_bind_text(ifade, sira,
                                     deger.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                     SQLITE_TRANSIENT);
        default: {
            const QByteArray metin = deger.toString().toUtf8();
            return sqlite3_bind_text(ifade, sira, metin.constData(), static_cast<int>(metin.size()),
                                     SQLITE_TRANSIENT);
        }
    }
}

// A statement kept prepared on an SQLite connection. A Qt query on the connection owns it:
// SQLite refuses to close a connection while a statement of it is left unfinalized, and the
// driver finalizes its queries' statements when it closes the connection.
struct TutulanIfade {
    QSqlQuery sahip;
    bool mesgul = false;
};

// The pointer to the driver turns null when the driver is destroyed, which is how entries of
// removed connections are recognised. A std::map keeps its elements in place while others are
// added, so a reader can hold the address of a statement's busy flag.
struct BaglantininIfadeleri {
    QPointer<QSqlDriver> surucu;
    std::map<QString, TutulanIfade> ifadeler;
};

sqlite3_stmt* sqliteIfadesi(const QSqlQuery& q) {
    const QVariant tutamac = q.result() != nullptr ? q.result()->handle() : QVariant();
    if (!tutamac.isValid() || qstrcmp(tutamac.typeName(), "sqlite3_stmt*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3_stmt* const*>(tutamac.constData());
}

// The statement of `sql` kept on the connection, prepared on its first use and again after
// the connection was closed; nullptr while another reader of this thread holds it (that one
// then prepares its own).
TutulanIfade* tutulanIfade(const QSqlDatabase& db, const QString& sql) {
    // One store per thread needs no lock, as a Qt connection is used only by the thread it belongs
    // to.
    thread_local std::map<QString, BaglantininIfadeleri> baglantilar;
    auto bulunan = baglantilar.find(db.connectionName());
    if (bulunan == baglantilar.end()) {
        // Connections removed for good (a transfer's, a closed company's) leave nothing behind.
        std::erase_if(baglantilar, [](const auto& b) { return b.second.surucu.isNull(); });
        bulunan = baglantilar.emplace(db.connectionName(), BaglantininIfadeleri{}).first;
    }
    BaglantininIfadeleri& b = bulunan->second;
    // A connection name can be opened again with another driver; statements made for the former
    // one are of no use to it.
    if (b.surucu != db.driver()) {
        b.ifadeler.clear();
        b.surucu = db.driver();
    }
    TutulanIfade& t = b.ifadeler[sql];
    if (t.mesgul) {
        return nullptr;
    }
    // Also true when the driver has finalized the statement on closing, so an entry left from
    // before the connection was reopened is prepared anew.
    if (sqliteIfadesi(t.sahip) == nullptr) {
        t.sahip = QSqlQuery(db);
        if (!t.sahip.prepare(sql)) {
            throw VeriHatasi::sqlden(t.sahip.lastError());
        }
    }
    // A driver that does not give its statement: the reader prepares its own.
    return sqliteIfadesi(t.sahip) != nullptr ? &t : nullptr;
}

}  // namespace

SatirOkuyucu::SatirOkuyucu(const QSqlDatabase& db, const SorguParcasi& parca, IfadeOmru omur) {
    if (!sunucuMu(db) && sqliteTutamaci(db) != nullptr) {
        sqliteHazirla(db, parca, omur);
        return;
    }
    sorgu_ = std::make_unique<Sorgu>(parca.sorgu(db));
    sorgu_->ham().setForwardOnly(true);
    sorgu_->calistir();
}

void SatirOkuyucu::sqliteHazirla(const QSqlDatabase& db, const SorguParcasi& parca,
                                 IfadeOmru omur) {
    sqlite3* vt = sqliteTutamaci(db);
    TutulanIfade* tutulan = omur == IfadeOmru::Baglantida ? tutulanIfade(db, parca.sql) : nullptr;
    if (tutulan != nullptr) {
        ifade_ = sqliteIfadesi(tutulan->sahip);
        // The flag is taken before the values are bound, so that birak, after a failed bind,
        // returns the statement instead of finalizing one that the Qt query owns.
        tutulan->mesgul = true;
        tutulanMesgul_ = &tutulan->mesgul;
    } else {
        const QByteArray sql = parca.sql.toUtf8();
        if (sqlite3_prepare_v2(vt, sql.constData(), static_cast<int>(sql.size()), &ifade_,
                               nullptr) != SQLITE_OK) {
            hata(vt, parca.sql);
        }
    }
    // SQLite numbers its parameters from 1, so degerler[0] goes to parameter 1.
    for (int i = 0; i < parca.degerler.size(); ++i) {
        if (bagla(ifade_, i + 1, parca.degerler[i]) != SQLITE_OK) {
            // The error is built before birak, since the connection's message describes its latest
            // call and releasing the statement could replace it. The release is explicit because a
            // constructor that throws gets no destructor call.
            const VeriHatasi h = hatasi(vt, parca.sql);
            birak();
            throw h;
        }
    }
}

// On the driver path ifade_ is null, and finalizing a null statement does nothing.
void SatirOkuyucu::birak() {
    if (tutulanMesgul_ == nullptr) {
        sqlite3_finalize(ifade_);
    } else {
        // Reset, so that it holds no read of the database until its next reader.
        sqlite3_reset(ifade_);
        // A reset alone keeps the bound values; clearing them frees their copies and leaves none
        // for the next reader.
        sqlite3_clear_bindings(ifade_);
        *tutulanMesgul_ = false;
        tutulanMesgul_ = nullptr;
    }
    ifade_ = nullptr;
}

SatirOkuyucu::~SatirOkuyucu() {
    birak();
}

// The reference points to the single kept value, so it must be used before another column is asked
// for.
const QVariant& SatirOkuyucu::surucuDegeri(int sutun) const {
    if (sutun != sonSutun_) {
        sonDeger_ = sorgu_->deger(sutun);
        sonSutun_ = sutun;
    }
    return sonDeger_;
}

bool SatirOkuyucu::sonraki() {
    if (sorgu_) {
        // No column has this index, so the first value asked for in the new row is fetched afresh.
        sonSutun_ = -1;
        return sorgu_->sonraki();
    }
    // The first step is what runs the statement on SQLite, so errors of execution surface here and
    // not in the constructor. Callers should stop at the first false: stepping again after
    // SQLITE_DONE would start the statement over.
    const int sonuc = sqlite3_step(ifade_);
    if (sonuc == SQLITE_ROW) {
        return true;
    }
    if (sonuc != SQLITE_DONE) {
        hata(sqlite3_db_handle(ifade_), QString::fromUtf8(sqlite3_sql(ifade_)));
    }
    return false;
}

int SatirOkuyucu::sutunSayisi() const {
    return sorgu_ ? sorgu_->ham().record().count() : sqlite3_column_count(ifade_);
}

bool SatirOkuyucu::bos(int sutun) const {
    return sorgu_ ? surucuDegeri(sutun).isNull()
                  : sqlite3_column_type(ifade_, sutun) == SQLITE_NULL;
}

char degerTuru(const QVariant& d) {
    if (d.isNull()) {
        return 'N';
    }
    switch (d.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return 'I';
        case QMetaType::Double:
            return 'D';
        default:
            return 'S';
    }
}

char SatirOkuyucu::tur(int sutun) const {
    if (!sorgu_) {
        // This is the type of the value in this row, not the column's declared one. It must be
        // asked before the value is read as another type, because SQLite leaves the type undefined
        // after a conversion.
        switch (sqlite3_column_type(ifade_, sutun)) {
            case SQLITE_NULL:
                return 'N';
            case SQLITE_INTEGER:
                return 'I';
            case SQLITE_FLOAT:
                return 'D';
            default:
                return 'S';
        }
    }
    return degerTuru(surucuDegeri(sutun));
}

QString SatirOkuyucu::metin(int sutun) const {
    if (sorgu_) {
        return surucuDegeri(sutun).toString();
    }
    // The text is asked for before its length: the first call may convert the value to UTF-8, and
    // the second then counts those bytes.
    const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(ifade_, sutun));
    return m == nullptr ? QString() : QString::fromUtf8(m, sqlite3_column_bytes(ifade_, sutun));
}

QString SatirOkuyucu::tekrarli(int sutun) {
    if (sorgu_) {
        return metin(sutun);
    }
    if (onceki_.size() <= static_cast<std::size_t>(sutun)) {
        onceki_.resize(static_cast<std::size_t>(sutun) + 1);
    }
    Onceki& o = onceki_[static_cast<std::size_t>(sutun)];
    const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(ifade_, sutun));
    const QByteArrayView bayt(m, m == nullptr ? 0 : sqlite3_column_bytes(ifade_, sutun));
    // With rows KG, KG, AD the second shares the first one's text and the third makes a new one.
    // The isNull test matters after a null: an empty text has the same zero bytes, and without the
    // test it would come back as null.
    if (m == nullptr || o.metin.isNull() || bayt != o.bayt) {
        o.bayt = bayt.toByteArray();
        o.metin = metin(sutun);
    }
    return o.metin;
}

QByteArrayView SatirOkuyucu::bayt(int sutun) {
    if (!sorgu_) {
        const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(ifade_, sutun));
        return {m, m == nullptr ? 0 : sqlite3_column_bytes(ifade_, sutun)};
    }
    if (baytlar_.size() <= static_cast<std::size_t>(sutun)) {
        baytlar_.resize(static_cast<std::size_t>(sutun) + 1);
    }
    // The view needs bytes that outlive this call, so each column has its own buffer. Growing the
    // vector moves the array objects but not their contents, so views of other columns stay valid.
    QByteArray& b = baytlar_[static_cast<std::size_t>(sutun)];
    b = metin(sutun).toUtf8();
    return b;
}

double SatirOkuyucu::sayi(int sutun) const {
    return sorgu_ ? surucuDegeri(sutun).toDouble() : sqlite3_column_double(ifade_, sutun);
}

qlonglong SatirOkuyucu::tamsayi(int sutun) const {
    return sorgu_ ? surucuDegeri(sutun).toLongLong() : sqlite3_column_int64(ifade_, sutun);
}

// Through sayi alone a null would read as 0.
QVariant SatirOkuyucu::sayiYaDaBos(int sutun) const {
    return bos(sutun) ? QVariant() : QVariant(sayi(sutun));
}

}  // namespace onm
