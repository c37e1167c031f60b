#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "core/Oturum.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "ledger/DIGERHESAPEKSTRE.h"
#include "ledger/DIGERHESAPLAREKSTRE.h"
#include "ledger/DefterOrtami.h"
#include "ortak/CiktiYakalama.h"
#include "platform/widgets/StyleButon.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/CARIEKSTREYAZDIR.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"

namespace onm {
namespace {

// Two sales invoices to "Müşteri A" saved by the invoice engine, one line of S1 at 18 % each:
// 10.12.2026 2.500,00 + 450,00 VAT = 2.950,00; 19.12.2026 205,46 + 36,98 VAT (36,9828) =
// 242,44. The customer owes 2.950,00 on 18.12 and 3.192,44 on 31.12; the computed VAT account
// 391 stands at 450,00 and 486,98 on its credit side.
class EkstreYazdirma : public test::DefterPencereTesti {
  protected:
    void SetUp() override {
        test::DefterPencereTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* anahtar :
             {"CARIHESAPEKSTRESI", "DIGERHESAPLAREKSTRE", "SIRKETBILGILERI"}) {
            hak(anahtar, 1, 1);
        }
        kaydet<CARIEKSTRE>("CARIEKSTRE");
        kaydet<CARIHESAPEKSTRESI>("CARIHESAPEKSTRESI");
        kaydet<DIGERHESAPLAREKSTRE>("DIGERHESAPLAREKSTRE");
        kaydet<DIGERHESAPEKSTRE>("DIGERHESAPEKSTRE");
        kaydet<CARIEKSTREYAZDIR>("CARIEKSTREYAZDIR");
        const QString sablon = klasor.filePath(QStringLiteral("Sablon"));
        ASSERT_TRUE(QDir().mkpath(sablon));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR "/Cekstreyty.xlsx"),
                                QDir(sablon).filePath(QStringLiteral("Cekstreyty.xlsx"))));
        oturum().UygulamaYolu = klasor.path();
        fatura(QStringLiteral("F1"), QDate(2026, 12, 10), 2500);
        fatura(QStringLiteral("F2"), QDate(2026, 12, 19), 205.46);
    }

    void fatura(const QString& no, const QDate& tarih, double fiyat) {
        EvrakModeli m;
        m.baslik.tur = SatisFaturasi;
        m.baslik.evrakNo = no;
        m.baslik.unvan = musteri.unvan;
        m.baslik.anaHesap = musteri.ana;
        m.baslik.grup = musteri.grup;
        m.baslik.hesap = musteri.id;
        m.baslik.tarih = tarih;
        m.baslik.vade = tarih;
        EvrakKalemi k;
        k.sid = k.stokKodu = QStringLiteral("S1");
        k.stokAdi = QStringLiteral("Ürün S1");
        k.miktar = Ondalik(1);
        k.birim = QStringLiteral("AD.");
        k.birimFiyat = k.tutar = *Ondalik::oku(QString::number(fiyat, 'f', 2).replace('.', ','));
        k.kdvOrani = Ondalik(18);
        k.depo = VarsayilanDepo;
        m.kalemleriYukle({k});
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("007")), std::nullopt) << no.toStdString();
    }

    // "Yazdır", "Excele Gönder" and "Gönder" clicked; the workbook handed to the spreadsheet
    // program, read back.
    std::unique_ptr<CalismaKitabi> yazdir(StyleButon* yazdirDugmesi) {
        QTest::mouseClick(yazdirDugmesi, Qt::LeftButton);
        isle();
        auto* y = qobject_cast<CARIEKSTREYAZDIR*>(acikPencere(QStringLiteral("CARIEKSTREYAZDIR")));
        EXPECT_NE(y, nullptr);
        if (y == nullptr) {
            return nullptr;
        }
        test::AcilanDosyalar acilan;
        QTest::mouseClick(y->OpExc, Qt::LeftButton);
        QTest::mouseClick(y->StyleButon1, Qt::LeftButton);
        isle();
        EXPECT_EQ(acilan.dosyalar.size(), 1) << mesajlar.mesajlar.join('|').toStdString();
        return acilan.dosyalar.isEmpty() ? nullptr : CalismaKitabi::ac(acilan.son());
    }

    // The sheet's heading dates, the document numbers of its rows and its closing balance.
    struct Sayfa {
        QDate bas, bit;
        QStringList belgeler;
        double genel = 0;
    };
    // The closing balance stands in "YTL BAKİYE" (column I once the USD and EURO amounts are
    // gone) two rows under the last (the other accounts' sheet: four).
    static Sayfa oku(const CalismaKitabi& k, bool digerHesap) {
        // Dates are the spreadsheet's day numbers.
        const auto tarih = [&k](const char* hucre) {
            return QDate(1899, 12, 30).addDays(k.oku(QString::fromLatin1(hucre)).toLongLong());
        };
        Sayfa s{tarih("B4"), tarih("B5"), {}, 0};
        int r = 9;
        for (; !k.oku(QStringLiteral("B%1").arg(r)).toString().isEmpty(); ++r) {
            s.belgeler << k.oku(QStringLiteral("B%1").arg(r)).toString();
        }
        const int n = std::max(1, r - 9);
        s.genel = k.oku(QStringLiteral("I%1").arg(n + (digerHesap ? 13 : 11))).toDouble();
        return s;
    }

    DIGERHESAPEKSTRE* digerEkstreAc(const char* ad) {
        FORMAC(QStringLiteral("DIGERHESAPLAREKSTRE"), QStringLiteral("DIGERHESAPLAREKSTRE"));
        isle();
        auto* l =
            qobject_cast<DIGERHESAPLAREKSTRE*>(acikPencere(QStringLiteral("DIGERHESAPLAREKSTRE")));
        EXPECT_NE(l, nullptr);
        if (l == nullptr) {
            return nullptr;
        }
        l->CmbCrHsAd->setFocus();
        l->CmbCrHsAd->lineEdit()->selectAll();
        yazi(l->CmbCrHsAd->lineEdit(), QString::fromUtf8(ad));
        QTest::keyClick(l->CmbCrHsAd, Qt::Key_Return);
        isle();
        return qobject_cast<DIGERHESAPEKSTRE*>(acikPencere(QStringLiteral("DIGERHESAPEKSTRE")));
    }
};

// Listed to 18.12, the end date moved to 31.12 and printed without listing again: the sheet
// says 01.01-18.12 and holds F1 and its 2.950,00, as the grid does. Listed again, it says
// 31.12 and adds F2: 3.192,44.
TEST_P(EkstreYazdirma, TheCustomersSheetSaysThePeriodItsRowsWereListedFor) {
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    gunYaz(e->DtBit, "18");
    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    isle();
    ASSERT_EQ(e->DtBit->date(), QDate(2026, 12, 18));
    ASSERT_EQ(e->bakiyeKutulari[2][0]->text(), "2.950,00");
    gunYaz(e->DtBit, "31");
    ASSERT_EQ(e->DtBit->date(), QDate(2026, 12, 31));

    auto kitap = yazdir(e->BtnYzdr);
    ASSERT_NE(kitap, nullptr);
    Sayfa s = oku(*kitap, false);
    EXPECT_EQ(kitap->oku("B2").toString(), "Müşteri A");
    EXPECT_EQ(s.bas, QDate(2026, 1, 1));
    EXPECT_EQ(s.bit, QDate(2026, 12, 18));
    EXPECT_EQ(s.belgeler, QStringList{"F1"});
    EXPECT_DOUBLE_EQ(s.genel, 2950.00);

    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    isle();
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), "3.192,44");
    kitap = yazdir(e->BtnYzdr);
    ASSERT_NE(kitap, nullptr);
    s = oku(*kitap, false);
    EXPECT_EQ(s.bit, QDate(2026, 12, 31));
    EXPECT_EQ(s.belgeler, (QStringList{"F1", "F2"}));
    EXPECT_DOUBLE_EQ(s.genel, 3192.44);
}

// The same on the statement of the computed VAT account, credited by both invoices.
TEST_P(EkstreYazdirma, TheOtherAccountsSheetSaysThePeriodItsRowsWereListedFor) {
    DIGERHESAPEKSTRE* e = digerEkstreAc("Hesaplanan KDV");
    ASSERT_NE(e, nullptr);
    gunYaz(e->DtBit, "18");
    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    isle();
    ASSERT_EQ(e->bakiyeKutulari[2][0]->text(), "-450,00");
    gunYaz(e->DtBit, "31");
    ASSERT_EQ(e->DtBit->date(), QDate(2026, 12, 31));

    auto kitap = yazdir(e->BtnYzdr);
    ASSERT_NE(kitap, nullptr);
    Sayfa s = oku(*kitap, true);
    EXPECT_EQ(kitap->oku("B2").toString(), "Hesaplanan KDV");
    EXPECT_EQ(s.bas, QDate(2026, 1, 1));
    EXPECT_EQ(s.bit, QDate(2026, 12, 18));
    EXPECT_EQ(s.belgeler, QStringList{"F1"});
    EXPECT_DOUBLE_EQ(s.genel, -450.00);

    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    isle();
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), "-486,98");
    kitap = yazdir(e->BtnYzdr);
    ASSERT_NE(kitap, nullptr);
    s = oku(*kitap, true);
    EXPECT_EQ(s.bit, QDate(2026, 12, 31));
    EXPECT_EQ(s.belgeler, (QStringList{"F1", "F2"}));
    EXPECT_DOUBLE_EQ(s.genel, -486.98);
}

ONM_MOTORLAR(EkstreYazdirma);

}  // namespace
}  // namespace onm
