/*
 * Translates errors of both SQL engines into the numbers of one error table and carries them as an
 * exception. The shape of the driver's native code decides which of two mappings applies, and
 * codes neither mapping knows end as the general SQL error.
 */
#include "platform/db/VeriHatasi.h"

namespace onm {

// The detail is kept twice: as UTF-8 for `what()` and as the QString that `ayrinti()` returns.
VeriHatasi::VeriHatasi(int numara, const QString& ayrinti)
    : std::runtime_error(ayrinti.toStdString()), numara_(numara), ayrinti_(ayrinti) {}

// 3022 becomes " 3022", zero gets the blank too, and a negative number starts with its minus sign.
QString hataNumarasiMetni(int numara) {
    return numara < 0 ? QString::number(numara) : QLatin1Char(' ') + QString::number(numara);
}

QString VeriHatasi::numaraMetni() const {
    return hataNumarasiMetni(numara_);
}

namespace {

// SQLite primary result codes.
int sqliteNumarasi(int kod) {
    // Extended result codes keep the primary code in their low byte: 2067, a unique violation,
    // gives 19 and so AyniAnahtar.
    switch (kod & 0xff) {
        case 5:  // BUSY
        case 6:  // LOCKED
            return HataNo::KayitKilitli;
        case 8:  // READONLY
            return HataNo::DosyaKullanimda;
        case 11:  // CORRUPT
        case 26:  // NOTADB
            return HataNo::TaninmayanBicim;
        case 13:  // FULL
            return HataNo::DiskDolu;
        case 14:  // CANTOPEN
            return HataNo::DosyaBulunamadi;
        case 19:  // CONSTRAINT
            return HataNo::AyniAnahtar;
        case 20:  // MISMATCH
            return HataNo::TurUyusmazligi;
        default:
            return HataNo::SqlHatasi;
    }
}

// PostgreSQL SQLSTATE codes.
int postgresNumarasi(const QString& durum) {
    // Class 08 holds the connection errors; 57P covers a server that is shutting down or not yet
    // accepting connections.
    if (durum.startsWith(QLatin1String("08")) || durum.startsWith(QLatin1String("57P"))) {
        return HataNo::SunucuCevapVermedi;
    }
    if (durum == QLatin1String("3D000")) {
        return HataNo::DosyaBulunamadi;
    }
    if (durum.startsWith(QLatin1String("23"))) {
        return durum == QLatin1String("23502") ? HataNo::GecersizBos : HataNo::AyniAnahtar;
    }
    // Deadlock, lock not available and serialization failure: all three come from other
    // transactions at work.
    if (durum == QLatin1String("40P01") || durum == QLatin1String("55P03") ||
        durum == QLatin1String("40001")) {
        return HataNo::KayitKilitli;
    }
    if (durum == QLatin1String("22003")) {
        return HataNo::Tasma;
    }
    if (durum == QLatin1String("22012")) {
        return HataNo::SifiraBolme;
    }
    // Has to stay below the tests for 22003 and 22012, which share this prefix and would otherwise
    // be reported as a type mismatch.
    if (durum.startsWith(QLatin1String("22"))) {
        return HataNo::TurUyusmazligi;
    }
    if (durum == QLatin1String("53100")) {
        return HataNo::DiskDolu;
    }
    return HataNo::SqlHatasi;
}

}  // namespace

VeriHatasi VeriHatasi::sqlden(const QSqlError& hata, bool baglanirken) {
    const QString kod = hata.nativeErrorCode();
    bool sayi = false;
    const int sqliteKodu = kod.toInt(&sayi);
    int numara = HataNo::SqlHatasi;
    // SQLSTATE codes have five characters; SQLite's result codes fewer digits.
    if (kod.size() == 5) {
        // Length is tested before the numeric branch because an SQLSTATE such as "23505" also
        // parses as an integer.
        numara = postgresNumarasi(kod);
    } else if (sayi) {
        // A code that is present wins over `baglanirken`, which counts only when the driver gave
        // no usable one.
        numara = sqliteNumarasi(sqliteKodu);
    } else if (baglanirken || hata.type() == QSqlError::ConnectionError) {
        numara = HataNo::SunucuCevapVermedi;
    }
    return VeriHatasi(numara, hata.text());
}

}  // namespace onm
