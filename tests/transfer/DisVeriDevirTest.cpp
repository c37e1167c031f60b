#include <QTemporaryDir>

#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "transfer/AktarimOrtami.h"
#include "transfer/DisVeriOrtami.h"
#include "transfer/disveri/DisVeriAlma.h"

namespace onm::test {
namespace {

class DisVeriDevir : public AktarimTesti {
  protected:
    // The card's live quantity in the target, in one warehouse or in all.
    double stok(const QString& depo = {}) const {
        return tekDeger(
                   hdb(),
                   QStringLiteral(
                       "SELECT COALESCE(SUM(s.Giren1 - s.Cikan1), 0) FROM Stok_H s "
                       "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                       "AND s.Stok_Kodu = '0007' AND (COALESCE(?, '') = '' OR s.Depo_Kodu = ?)"),
                   {depo, depo})
            .toDouble();
    }
    // Card 0007 bought 5 into warehouse 01 and 2 into 02, its stock carried by the transfer.
    void ikiDepoluKartiDevret() {
        stokKartiEkle(QStringLiteral("0007"), 153);
        for (const auto& [depo, giren, ytl] : {std::tuple{"01", 5.0, 60.0}, {"02", 2.0, 24.0}}) {
            isle({.borc = {153, QStringLiteral("01"), QStringLiteral("0007")},
                  .alacak = {320, QStringLiteral("01"), QStringLiteral("0002")},
                  .evrak = 2,
                  .islem = 6,
                  .ytl = ytl,
                  .stok = QStringLiteral("0007"),
                  .depo = QLatin1String(depo),
                  .giren = giren});
        }
        AktarimSecimi secim;
        secim.stokTanimlari = true;
        secim.stokDevirleri = true;
        ASSERT_EQ(aktar(secim), std::nullopt);
    }
};

// The transfer opens 5 of card 0007 in warehouse 01 and 2 in 02; a stock sheet giving the card 7
// in 01 rewrites the opening of 01 alone, so the card holds 7 + 2.
TEST_P(DisVeriDevir, StokSatiriKendiDeposununAcilisiniYazar) {
    ikiDepoluKartiDevret();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_EQ(stok(QStringLiteral("01")), 5);
    ASSERT_EQ(stok(QStringLiteral("02")), 2);

    sirketeGir(hedef);
    Sorgu kart(hdb(), QStringLiteral("SELECT SID1, Stok_Kodu, Stok_Adi FROM Stok_Tanim WHERE "
                                     "SID2 = '0007' AND Sil = 0"));
    kart.calistir();
    ASSERT_TRUE(kart.sonraki());
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("stok.xlsx"));
    disKitapYaz(yol, {{"ID"},
                      stokSatiri(kart.deger(0).toLongLong(), "0007", kart.deger(1).toString(),
                                 kart.deger(2).toString(), 12, 7)});
    const SayfaOkumasi okuma = sayfaOku(yol, 29);
    ASSERT_TRUE(okuma.okundu) << okuma.hata.toStdString();
    const DisVeriSonucu sonuc = disVeriKaydet(VeriTuru::Stok, okuma.satirlar);
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
    EXPECT_EQ(stok(QStringLiteral("01")), 7);
    EXPECT_EQ(stok(QStringLiteral("02")), 2);
    EXPECT_EQ(stok(), 9);
}

// After the transfer's openings (5 in 01, 2 in 02) a sheet never adds a third: "1" from the
// spreadsheet is the warehouse 01 it shows, a code the company lacks or an empty one is a
// fault, and a lot no opening has cannot tell which of the two it replaces; a fault writes
// nothing.
TEST_P(DisVeriDevir, AcilisIkilenmez) {
    ikiDepoluKartiDevret();
    if (HasFatalFailure()) {
        return;
    }
    sirketeGir(hedef);
    Sorgu kart(hdb(), QStringLiteral("SELECT SID1, Stok_Kodu, Stok_Adi FROM Stok_Tanim WHERE "
                                     "SID2 = '0007' AND Sil = 0"));
    kart.calistir();
    ASSERT_TRUE(kart.sonraki());
    const auto satir = [&](const QVariant& depo, const QVariant& lot) {
        QVariantList s = stokSatiri(kart.deger(0).toLongLong(), "0007", kart.deger(1).toString(),
                                    kart.deger(2).toString(), 12, 7, lot);
        s[22] = depo;
        return s;
    };
    struct Durum {
        const char* ad;
        QVariantList satir;
        QString hata;
        double depo01, depo02;
    };
    const Durum durumlar[] = {
        {"olmayan depo", satir("03", {}),
         QStringLiteral("Satır 2, \"Depo Kodu\": şirkette böyle bir depo yok: 03"), 5, 2},
        {"boş depo", satir({}, {}),
         QStringLiteral("Satır 2, \"Depo Kodu\": açılış stoku için boş olamaz"), 5, 2},
        {"açılışı olmayan lot", satir("01", 4),
         QStringLiteral("Satır 2, \"Miktar\": kartın bu depo ve lotta açılışı yok, başka "
                        "açılışları var (depo 01 lot 0, depo 02 lot 0); hangisinin yerine "
                        "yazılacağı belli değil"),
         5, 2},
        {"sayı olan depo", satir(1, {}), QString(), 7, 2},
    };
    QTemporaryDir klasor;
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = klasor.filePath(QStringLiteral("stok%1.xlsx").arg(++n));
        disKitapYaz(yol, {{"ID"}, d.satir});
        const SayfaOkumasi okuma = sayfaOku(yol, 29);
        ASSERT_TRUE(okuma.okundu) << okuma.hata.toStdString();
        const DisVeriSonucu sonuc = disVeriKaydet(VeriTuru::Stok, okuma.satirlar);
        EXPECT_EQ(sonuc.hatalar.join('\n').toStdString(), d.hata.toStdString());
        EXPECT_EQ(stok(QStringLiteral("01")), d.depo01);
        EXPECT_EQ(stok(QStringLiteral("02")), d.depo02);
    }
}

ONM_MOTORLAR(DisVeriDevir);

}  // namespace
}  // namespace onm::test
