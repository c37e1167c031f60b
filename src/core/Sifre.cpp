/*
 * Turns a password into a storable hash and checks a typed one against it. Both directions start
 * libsodium first and encode the password as UTF-8, so they work on the same bytes.
 */
#include "core/Sifre.h"

#include <sodium.h>

#include <stdexcept>

namespace onm {
namespace {

void sodyumHazirla() {
    // Runs once per process; sodium_init gives 1 when already started, hence >= 0. A failed start
    // is remembered and every later call throws.
    static const bool hazir = sodium_init() >= 0;
    if (!hazir) {
        throw std::runtime_error("libsodium could not start");
    }
}

}  // namespace

QString sifreOzeti(const QString& sifre) {
    sodyumHazirla();
    const QByteArray metin = sifre.toUtf8();
    char ozet[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(ozet, metin.constData(), static_cast<unsigned long long>(metin.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    // The text carries its own salt and cost limits, so sifreDogrula needs nothing else stored.
    return QString::fromLatin1(ozet);
}

bool sifreDogrula(const QString& ozet, const QString& sifre) {
    if (ozet.isEmpty()) {
        return false;
    }
    sodyumHazirla();
    const QByteArray kayitli = ozet.toLatin1();
    const QByteArray metin = sifre.toUtf8();
    return crypto_pwhash_str_verify(kayitli.constData(), metin.constData(),
                                    static_cast<unsigned long long>(metin.size())) == 0;
}

}  // namespace onm
