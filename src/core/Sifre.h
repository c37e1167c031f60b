#pragma once

#include <QString>

namespace onm {

// A salted slow hash of the password (Argon2id through libsodium), as text to store.
// Throws std::runtime_error when the machine cannot give the memory it needs.
QString sifreOzeti(const QString& sifre);
// Whether the password matches the stored hash; an empty or foreign hash never matches.
bool sifreDogrula(const QString& ozet, const QString& sifre);

}  // namespace onm
