/*
 * Checks that a password hash verifies only the exact password it was made from, hides its text
 * and differs on each hashing.
 */
#include <gtest/gtest.h>

#include "core/Sifre.h"

namespace onm {
namespace {

TEST(Sifre, OzetDogrulanirSifreGorunmez) {
    const QString ozet = sifreOzeti(QStringLiteral("Gizli şifre 1"));
    EXPECT_FALSE(ozet.contains(QStringLiteral("Gizli")));
    EXPECT_TRUE(sifreDogrula(ozet, QStringLiteral("Gizli şifre 1")));
    // Differs from the hashed password only in the case of its first letter.
    EXPECT_FALSE(sifreDogrula(ozet, QStringLiteral("gizli şifre 1")));
    EXPECT_FALSE(sifreDogrula(ozet, QString()));
    // Salted: the same password never hashes alike twice.
    EXPECT_NE(sifreOzeti(QStringLiteral("Gizli şifre 1")), ozet);
}

TEST(Sifre, BosVeYabanciOzetEslesmez) {
    // An empty hash matches nothing, not even an empty password.
    EXPECT_FALSE(sifreDogrula(QString(), QString()));
    EXPECT_FALSE(sifreDogrula(QStringLiteral("1234"), QStringLiteral("1234")))
        << "a password kept in the clear is no hash";
}

}  // namespace
}  // namespace onm
