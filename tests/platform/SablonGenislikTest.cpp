// Every cell the program writes into a shipped template shows the widest value of its kind
// whole, and a list's heading rows repeat on every page. Each template names the cells it is
// written into by kind ("Yazilan_Tarih", ...); the widths are measured with the fonts the office
// program prints with.
#include <gtest/gtest.h>

#include <QDir>

#include "ortak/SablonOlculeri.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm::test {
namespace {

std::unique_ptr<CalismaKitabi> sablon(const QString& ad) {
    return CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + ad);
}

TEST(SablonGenislikleri, YazilanHerHucreEnGenisDegeriniSigdirir) {
    const QStringList dosyalar =
        QDir(QStringLiteral(ONM_SABLONLAR)).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_GE(dosyalar.size(), 25);
    for (const QString& ad : dosyalar) {
        auto kitap = sablon(ad);
        ASSERT_TRUE(kitap) << ad.toStdString();
        EXPECT_EQ(sablonKusurlari(*kitap).join(QLatin1Char('\n')).toStdString(), "")
            << ad.toStdString();
    }
}

// The check sees a template broken either way: a column narrowed under a date, a merged
// number cell undone, the heading rows of a list not repeated.
TEST(SablonGenislikleri, BozulanSablonuGorur) {
    auto bordro = sablon(QStringLiteral("CekBordro.xlsx"));
    ASSERT_TRUE(bordro);
    bordro->sutunSil(7);  // the date and the batch number fall into the narrow H
    const QStringList b = sablonKusurlari(*bordro);
    EXPECT_TRUE(b.filter(QStringLiteral("Tarih: G3")).size() == 1) << b.join('\n').toStdString();

    auto fatura = sablon(QStringLiteral("FATURA.xlsx"));
    ASSERT_TRUE(fatura);
    fatura->birlesmeleriKaldir();
    const QStringList f = sablonKusurlari(*fatura);
    EXPECT_TRUE(f.filter(QStringLiteral("BelgeNo: H5")).size() == 1) << f.join('\n').toStdString();

    // The list's heading rows as it names them, as the list generator once wrote them (which
    // the office program repeats on no page but the first), and none at all.
    auto liste = sablon(QStringLiteral("FtrList.xlsx"));
    ASSERT_TRUE(liste);
    const QString basliklar = liste->tanimliAd(QStringLiteral("_xlnm.Print_Titles"));
    EXPECT_EQ(basliklar, QStringLiteral("'Fatura Listesi'!$6:$6"));
    EXPECT_EQ(baslikKusuru(basliklar, true), QString());
    EXPECT_NE(baslikKusuru(QStringLiteral("'Fatura Listesi'!6:6"), true), QString());
    EXPECT_NE(baslikKusuru(QString(), true), QString());
    EXPECT_EQ(baslikKusuru(QString(), false), QString());
}

}  // namespace
}  // namespace onm::test
