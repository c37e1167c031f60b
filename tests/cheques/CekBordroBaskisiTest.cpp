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

// The cheque list's export puts the batch numbers, amounts, due dates, banks, branches and the
// parties' titles into the columns its template holds wide enough for the widest of them.
TEST(CekListesiBaskisi, WritesIntoTheColumnsItsTemplateIsMeasuredFor) {
    QStringList r(PortfoySutunu::Sayi);
    const QString bordroNo = QStringLiteral("BRD20260012345");
    const QString banka = QStringLiteral("Türkiye Cumhuriyeti Ziraat Bankası");
    const QString unvan = QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat");
    r[PortfoySutunu::Bordro1] = r[PortfoySutunu::Bordro2] = bordroNo;
    r[PortfoySutunu::Tutar] = QStringLiteral("99.999.999,99");
    r[PortfoySutunu::ParaBirimi] = QStringLiteral("YTL");
    r[PortfoySutunu::Vade] = r[9] = r[12] = QStringLiteral("31.12.2026");
    r[PortfoySutunu::CekNo] = QStringLiteral("100004");
    r[PortfoySutunu::Banka] = r[PortfoySutunu::Sube] = banka;
    r[8] = r[11] = unvan;  // from whom it came, to whom it went
    const QDate gun(2026, 12, 31);
    auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/CekEkstre.xlsx"));
    ASSERT_TRUE(kitap);
    EXPECT_EQ(isaretsizYazimlar(*kitap, cekEkstreHucreleri({r, r}, gun, gun))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

}  // namespace
}  // namespace onm::test
