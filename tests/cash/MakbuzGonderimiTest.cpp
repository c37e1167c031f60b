#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include "cash/KasaMakbuzu.h"
#include "cash/KasaOrtami.h"
#include "cash/KasaParcalari.h"
#include "core/Oturum.h"
#include "ortak/CiktiYakalama.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm::test {
namespace {

using MakbuzGonderimi = KasaTesti;

// "Excele Gönder" of a cash collection: the receipt's cells go into the shipped template,
// which opens in the spreadsheet program with them; the template stays unwritten.
TEST_P(MakbuzGonderimi, ReceiptCellsReachTheWorkbook) {
    QDir(klasor.path()).mkpath("Sablon");
    const QString sablon = klasor.filePath("Sablon/Tahsilat.xlsx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR "/Tahsilat.xlsx"), sablon));
    oturum().UygulamaYolu = klasor.path();
    const MakbuzGirdisi g = nakitTahsilatMakbuzu();
    const QMap<QString, QVariant> hucreler = makbuzHucreleri(db, g);

    QString acilan;
    {
        AcilanDosyalar yakalayici;
        kasaKancalari().makbuzYazdir(hucreler, false, QStringLiteral("Varsayılan"));
        acilan = yakalayici.son();
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    const auto kitap = CalismaKitabi::ac(acilan);
    ASSERT_TRUE(kitap);
    for (const char* hucre : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A10"}) {
        EXPECT_EQ(kitap->oku(hucre).toString(), hucreler.value(hucre).toString()) << hucre;
    }
    // The date is a date cell: the spreadsheet's day number of 10.12.2026.
    EXPECT_EQ(kitap->oku("I2").toDouble(), QDate(1899, 12, 30).daysTo(QDate(2026, 12, 10)));
    EXPECT_EQ(kitap->oku("H2").toString(), QStringLiteral("Tarih :"));
    const auto bos = CalismaKitabi::ac(sablon);
    ASSERT_TRUE(bos);
    EXPECT_FALSE(bos->oku("A1").isValid() && !bos->oku("A1").isNull());
}

ONM_MOTORLAR(MakbuzGonderimi);

}  // namespace
}  // namespace onm::test
