/*
 * Checks how the decimal counts stored in PARATANIM become number masks in the session, and how
 * SQLLEHCE carries those masks into SQL fragments. Tests write a row with paraTanimi, call a
 * loader and then compare the fields of oturum() and the collected messages. Order matters: a
 * changed row shows up only after another load, and SQLLEHCE needs masks that FORMATYUKLE has
 * already built.
 */
#include <gtest/gtest.h>

#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

class SayiBicimleriTesti : public test::SirketTesti {
  protected:
    void hazirla() override {
        // Capturing this lets a test flip ustBarAcik midway and have the next call see the new
        // value.
        oturum().ustBarGorunur = [this] { return ustBarAcik; };
    }
    // Leaves exactly one row. The foreign currency counts are fixed at 2, 4, 3 and 5, so a mask
    // built from the wrong one of these columns shows up.
    void paraTanimi(int tutar, int fiyat, int miktar) {
        calistir(db, QStringLiteral("DELETE FROM PARATANIM"));
        calistir(db,
                 QStringLiteral("INSERT INTO PARATANIM (TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS, "
                                "DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR, "
                                "PARABIRIM, DVZ1BIRIM, DVZ2BIRIM) VALUES (?, ?, 2, 4, 3, 5, ?, "
                                "'YTL', 'USD', 'EURO')"),
                 {tutar, fiyat, miktar});
    }
    bool ustBarAcik = true;
};

TEST_P(SayiBicimleriTesti, FormatYukleMaskeleriKurar) {
    paraTanimi(2, 0, 3);
    FORMATYUKLE();
    const Oturum& o = oturum();
    EXPECT_EQ(o.TutarFormat, "##,###0.00");
    // Zero decimals drop the whole "0." tail, not just the digits after the point.
    EXPECT_EQ(o.FiyatFormat, "##,###");
    EXPECT_EQ(o.Dvz1FiyatFormat, "##,###0.0000");
    EXPECT_EQ(o.Dvz2TutarFormat, "##,###0.000");
    EXPECT_EQ(o.MiktarFormat, "##,###0.000");
    EXPECT_EQ(o.TutarOndalik, " 2");
    EXPECT_EQ(o.FiyatOndalik, " 0");
    EXPECT_EQ(o.Dvz2FiyatOndalik, " 5");
    EXPECT_EQ(o.SeciliFormat, "0");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

TEST_P(SayiBicimleriTesti, TekMaskeHerCagridaOkur) {
    paraTanimi(2, 1, 3);
    MIKTARFORMAT();
    // The single quantity mask has no thousands separator, unlike MiktarFormat, which FORMATYUKLE
    // builds from the same count of 3.
    EXPECT_EQ(oturum().SeciliFormat, "#####0.000");
    FIYATFORMAT();
    EXPECT_EQ(oturum().SeciliFormat, "##,###0.0");
    paraTanimi(0, 1, 3);
    TUTARFORMAT();
    EXPECT_EQ(oturum().SeciliFormat, "##,###") << "a saved change applies at the next call";
    DVZ1FIYATFORMAT();
    EXPECT_EQ(oturum().SeciliFormat, "##,###0.0000");
}

TEST_P(SayiBicimleriTesti, BosTabloMesajVerir) {
    calistir(db, QStringLiteral("DELETE FROM PARATANIM"));
    // A recognisable old value shows that the failed read resets the selection to "0" and does not
    // leave it alone.
    oturum().SeciliFormat = QStringLiteral("eski");
    FIYATFORMAT();
    EXPECT_EQ(oturum().SeciliFormat, "0");
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Lütfen Geçerli Değer Giriniz"}));

    MIKTARFORMAT();
    EXPECT_EQ(mesajlar.mesajlar.size(), 1) << "the quantity mask fails silently";

    FORMATYUKLE();
    // The full load adds one message for the empty table, taking the total from 1 to 2.
    EXPECT_EQ(mesajlar.mesajlar.size(), 2);

    ustBarAcik = false;
    TUTARFORMAT();
    FORMATYUKLE();
    EXPECT_EQ(mesajlar.mesajlar.size(), 2) << "no message while the top bar is hidden";
}

TEST_P(SayiBicimleriTesti, BosSutundaOncekilerKalir) {
    paraTanimi(2, 2, 2);
    FORMATYUKLE();
    // TUTARKURUS is read before the NULL column stops the load, so its mask moves to four decimals
    // while later fields keep the values of the first load.
    calistir(db, QStringLiteral("UPDATE PARATANIM SET TUTARKURUS = 4, DVZ2TUTARKURUS = NULL"));
    FORMATYUKLE();
    EXPECT_EQ(oturum().TutarFormat, "##,###0.0000") << "set before the failing column";
    EXPECT_EQ(oturum().Dvz2TutarFormat, "##,###0.000") << "kept from before";
    EXPECT_EQ(oturum().TutarOndalik, " 2") << "the counts come after every mask";
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
}

TEST_P(SayiBicimleriTesti, LehceGiristeKurulurSonraDegismez) {
    paraTanimi(2, 2, 0);
    FORMATYUKLE();
    SQLLEHCE();
    EXPECT_EQ(oturum().Sql.SqlTutarSon, ",'##,###0.00')");
    EXPECT_EQ(oturum().Sql.SqlMiktarSon, ",'##,###')");
    const QString tarih = oturum().Sql.SqlTarihBas;
    EXPECT_FALSE(tarih.isEmpty());

    paraTanimi(3, 2, 0);
    FORMATYUKLE();
    EXPECT_EQ(oturum().TutarFormat, "##,###0.000");
    EXPECT_EQ(oturum().Sql.SqlTutarSon, ",'##,###0.00')") << "queries keep the login's decimals";

    // 5 stands for a storage mode that SQLLEHCE does not know; the fragments from the earlier call
    // must survive it.
    oturum().DepolamaModu = 5;
    SQLLEHCE();
    EXPECT_EQ(oturum().Sql.SqlTutarSon, ",'##,###0.00')") << "an unknown mode changes nothing";
    EXPECT_EQ(oturum().Sql.SqlTarihBas, tarih);
}

ONM_MOTORLAR(SayiBicimleriTesti);

TEST(Maske, Kurali) {
    EXPECT_EQ(maskeYap(2), "##,###0.00");
    EXPECT_EQ(maskeYap(0), "##,###");
    // A custom prefix replaces the grouped one, and the zeros are appended to it: "#####0." plus
    // three gives "#####0.000".
    EXPECT_EQ(maskeYap(3, QStringLiteral("#####0.")), "#####0.000");
    EXPECT_EQ(ondalikMetni(2), " 2");
}

}  // namespace
}  // namespace onm
