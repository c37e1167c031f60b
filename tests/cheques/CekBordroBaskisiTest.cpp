#include "cheques/CekOrtami.h"
#include "ortak/SablonOlculeri.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm::test {
namespace {

class CekBordroBaskisi : public CekTesti {};

// The batch's print puts its date and number, the cheques' banks, branches, due dates and
// amounts and the total's words into the cells its template holds wide enough for the widest
// of them.
TEST_P(CekBordroBaskisi, WritesIntoTheCellsItsTemplateIsMeasuredFor) {
    const QString tutar = QStringLiteral("99.999.999,99");
    const QString banka = QStringLiteral("Türkiye Cumhuriyeti Ziraat Bankası");
    CekSatiri s = satir(QStringLiteral("100004"), tutar, QStringLiteral("YTL"),
                        QStringLiteral("31.12.2026"), banka);
    s.sube = banka;
    CekBordrosu b =
        bordro(QStringLiteral("33   ALINAN ÇEK"), cekler(), deniz(), {s, s, CekSatiri{}});
    b.tarih = QDate(2026, 12, 31);
    b.evrakNo = QStringLiteral("BRD20260012345");
    CekToplami toplam;
    toplam.ytl = tutar;
    const std::optional<BordroSayfasi> sayfa = cekBordroSayfasi(db, b, toplam);
    ASSERT_TRUE(sayfa);
    auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/CekBordro.xlsx"));
    ASSERT_TRUE(kitap);
    EXPECT_EQ(isaretsizYazimlar(*kitap, sayfa->hucreler).join(QLatin1Char('\n')).toStdString(), "");
}

ONM_MOTORLAR(CekBordroBaskisi);

}  // namespace
}  // namespace onm::test
