/*
 * Teaches one open SQLite connection four SQL functions by handing the engine C callbacks. Each
 * callback turns NULL input into a NULL result, reads its argument, computes the answer and passes
 * it back through the call's context; text goes through two small helpers that convert between
 * UTF-8 and QString. Lower-casing first tries a byte-level pass and falls back to the full text
 * routine. SQLite keeps such functions per connection, so registration has to be repeated for each
 * one opened.
 */
#include "platform/db/SqliteUzantilari.h"

#include <sqlite3.h>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>
#include <cmath>
#include <limits>
#include <string>

#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// The text is fetched before its byte count because fetching may convert the value and so change
// its length. SQL NULL gives a null QString.
QString metinArgumani(sqlite3_value* deger) {
    const auto* metin = reinterpret_cast<const char*>(sqlite3_value_text(deger));
    return metin ? QString::fromUtf8(metin, sqlite3_value_bytes(deger)) : QString();
}

void metinDondur(sqlite3_context* baglam, const QString& metin) {
    const QByteArray utf8 = metin.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; `utf8` is gone once this
    // function returns.
    sqlite3_result_text(baglam, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void trBicim(sqlite3_context* baglam, int, sqlite3_value** argumanlar) {
    if (sqlite3_value_type(argumanlar[0]) == SQLITE_NULL) {
        sqlite3_result_null(baglam);
        return;
    }
    const double deger = sqlite3_value_double(argumanlar[0]);
    // NaN and the infinities have no written form here, so they become NULL as well.
    if (!std::isfinite(deger)) {
        sqlite3_result_null(baglam);
        return;
    }
    metinDondur(baglam, sayiBicimle(deger, metinArgumani(argumanlar[1])));
}

void trTarih(sqlite3_context* baglam, int, sqlite3_value** argumanlar) {
    const auto tarih = tarihOku(metinArgumani(argumanlar[0]));
    if (sqlite3_value_type(argumanlar[0]) == SQLITE_NULL || !tarih) {
        sqlite3_result_null(baglam);
        return;
    }
    metinDondur(baglam, tarih->toString(Qt::ISODate));
}

void trSayi(sqlite3_context* baglam, int, sqlite3_value** argumanlar) {
    if (sqlite3_value_type(argumanlar[0]) == SQLITE_NULL) {
        sqlite3_result_null(baglam);
        return;
    }
    // The whole text has to be a number: "12", "-3.", ".5" and "1e3" pass, while "12abc" and the
    // empty text do not and get infinity. Built once, since the function may run for many rows.
    static const QRegularExpression sayi(
        QStringLiteral("\\A[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?\\z"));
    const QString metin = metinArgumani(argumanlar[0]).trimmed();
    // A code that is no number sorts after every number.
    sqlite3_result_double(baglam, sayi.match(metin).hasMatch()
                                      ? metin.toDouble()
                                      : std::numeric_limits<double>::infinity());
}

// Turkish lower case straight on the UTF-8 bytes for ASCII and the Latin-1 and Turkish
// letters; false for anything else, which then takes the full way. A search runs this on
// every row of a list, so it must not build strings.
bool hizliKucuk(const unsigned char* p, int boy, std::string& sonuc) {
    // Clearing drops the text of the row before. The spare 8 bytes are only a guess at growth:
    // each "I" turns from one byte into two, and the string still grows if there are more.
    sonuc.clear();
    sonuc.reserve(static_cast<std::size_t>(boy) + 8);
    for (int i = 0; i < boy; ++i) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            // Taken out before the general ASCII rule, which would add 32 and give a dotted "i".
            if (c == 'I') {
                sonuc += "\xC4\xB1";  // ı
            } else {
                sonuc += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            }
            continue;
        }
        // A lead byte with nothing after it is cut-off UTF-8; stopping here keeps the next read
        // inside the text.
        if (i + 1 >= boy) {
            return false;
        }
        const unsigned char d = p[i + 1];
        // In this range the lower-case letter lies 0x20 higher: Ç is C3 87 and becomes C3 A7. 0x97
        // is the multiplication sign, which has no case, so it goes the full way.
        if (c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97) {
            sonuc += static_cast<char>(c);
            sonuc += static_cast<char>(d + 0x20);  // À..Þ -> à..þ
        } else if (c == 0xC3 && d >= 0x9F && d <= 0xBF) {
            sonuc += static_cast<char>(c);
            sonuc += static_cast<char>(d);
        } else if (c == 0xC4 && d == 0xB0) {
            sonuc += 'i';  // İ
        } else if ((c == 0xC4 || c == 0xC5) && d == 0x9E) {
            sonuc += static_cast<char>(c);
            sonuc += static_cast<char>(0x9F);  // Ğ -> ğ, Ş -> ş
        } else if ((c == 0xC4 || c == 0xC5) && (d == 0x9F || d == 0xB1)) {
            sonuc += static_cast<char>(c);
            sonuc += static_cast<char>(d);  // ğ, ı, ş and ű are lower case already
        } else {
            // `sonuc` holds a half-done text at this point, so a caller must ignore it after
            // false.
            return false;
        }
        ++i;
    }
    return true;
}

void trKucukFonk(sqlite3_context* baglam, int, sqlite3_value** argumanlar) {
    if (sqlite3_value_type(argumanlar[0]) == SQLITE_NULL) {
        sqlite3_result_null(baglam);
        return;
    }
    // Kept per thread so its memory is reused from row to row; SQLite copies the result before the
    // next call overwrites it.
    thread_local std::string sonuc;
    const unsigned char* metin = sqlite3_value_text(argumanlar[0]);
    if (metin && hizliKucuk(metin, sqlite3_value_bytes(argumanlar[0]), sonuc)) {
        sqlite3_result_text(baglam, sonuc.data(), static_cast<int>(sonuc.size()), SQLITE_TRANSIENT);
        return;
    }
    metinDondur(baglam, trKucuk(metinArgumani(argumanlar[0])));
}

}  // namespace

bool sqliteUzantilariniKaydet(QSqlDatabase& db) {
    const QVariant tutamac = db.driver()->handle();
    // The type name is checked before the cast below, because another driver's handle would be a
    // pointer of a different kind.
    if (!tutamac.isValid() || qstrcmp(tutamac.typeName(), "sqlite3*") != 0) {
        return false;
    }
    sqlite3* vt = *static_cast<sqlite3* const*>(tutamac.data());
    if (vt == nullptr) {
        return false;
    }
    // Deterministic promises the same result for the same arguments, which lets SQLite reuse
    // results and accept the functions in indexes. A callback that came to depend on changing
    // state would break that.
    const int bayrak = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // The argument counts given here are why the callbacks read `argumanlar` without checking its
    // length. The first failure ends the chain with false, and functions registered before it
    // stay.
    return sqlite3_create_function(vt, "tr_bicim", 2, bayrak, nullptr, trBicim, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(vt, "tr_tarih", 1, bayrak, nullptr, trTarih, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(vt, "tr_sayi", 1, bayrak, nullptr, trSayi, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(vt, "tr_kucuk", 1, bayrak, nullptr, trKucukFonk, nullptr,
                                   nullptr) == SQLITE_OK;
}

}  // namespace onm
