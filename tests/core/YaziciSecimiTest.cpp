/*
 * Checks how a '#'-separated printer string becomes a list of options, and how a saved choice
 * comes back as the selected one. YZCKAYDET saves and YAZICIDOLDUR reads back, both for the user
 * in oturum().AktifKullanici, so that must be set before either call.
 */
#include <gtest/gtest.h>

#include "core/Oturum.h"
#include "core/YaziciSecimi.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

class YaziciSecimiTesti : public test::SirketTesti {
  protected:
    void hazirla() override { oturum().AktifKullanici = QStringLiteral("01"); }
};

TEST_P(YaziciSecimiTesti, SeceneklerVeKayitliSecim) {
    YaziciSecimi secim = YAZICIDOLDUR(QStringLiteral("Fatura"), QString());
    EXPECT_EQ(secim.secenekler, QStringList({"Varsayılan"}));
    EXPECT_EQ(secim.secili, "Varsayılan");

    // Each '#' splits, even one meant as part of a name: "Bro#ther" becomes two options.
    secim = YAZICIDOLDUR(QStringLiteral("Fatura"), QStringLiteral("HP#Canon#Bro#ther"));
    EXPECT_EQ(secim.secenekler, QStringList({"Varsayılan", "HP", "Canon", "Bro", "ther"}));

    YZCKAYDET(QStringLiteral("Fatura"), QStringLiteral(" Canon "));
    YZCKAYDET(QStringLiteral("Fatura"), QStringLiteral("HP"));
    EXPECT_EQ(YAZICIDOLDUR(QStringLiteral("Fatura"), QStringLiteral("HP#Canon")).secili, "HP");
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Yzc")).toInt(), 1)
        << "saving again rewrites the same row";

    oturum().AktifKullanici = QStringLiteral("02");
    EXPECT_EQ(YAZICIDOLDUR(QStringLiteral("Fatura"), QString()).secili, "Varsayılan")
        << "the choice is per user";
    EXPECT_EQ(YAZICIDOLDUR(QStringLiteral("İrsaliye_Listesi"), QString()).secili, "Varsayılan");
    YZCKAYDET(QStringLiteral("İrsaliye_Listesi"), QStringLiteral("Canon"));
    // The saved choice is selected although the printer string passed in is empty.
    EXPECT_EQ(YAZICIDOLDUR(QStringLiteral("İrsaliye_Listesi"), QString()).secili, "Canon");
}

ONM_MOTORLAR(YaziciSecimiTesti);

}  // namespace
}  // namespace onm
