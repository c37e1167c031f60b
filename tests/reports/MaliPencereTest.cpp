#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Oturum.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/mali/BILANCO.h"
#include "reports/mali/GELIRGIDER.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"

namespace onm {
namespace {

// A user with the reports' rights in a company of 2026 whose ledger holds an opening capital,
// a sale with VAT, its cost, a cash collection, an expense, and a posting on 950.
class MaliPencere : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleSirketeGir("2026", {"RAPORLAR", "GELIRGIDER", "BILANCO"})) {
            return;
        }
        const struct {
            int gun, borc, alacak, evrak;
            double tutar;
        } kayitlar[] = {{1, 100, 500, 0, 5000},  {10, 120, 600, 1, 2000}, {10, 120, 391, 1, 360},
                        {10, 621, 153, 1, 1200}, {20, 100, 120, 9, 1000}, {25, 770, 100, 10, 300},
                        {26, 950, 100, 22, 40}};
        int no = 0;
        for (const auto& k : kayitlar) {
            KayitTamponu t;
            t.Tarih = QDate(2026, 3, k.gun);
            t.taraflariYaz({k.borc, "01", "001"}, {k.alacak, "01", "001"});
            t.Evrak_Kodu = k.evrak;
            t.Evrak_No = QStringLiteral("P%1").arg(++no);
            t.islem_Dvz = QStringLiteral("YTL");
            t.Tutar_Ytl = k.tutar;
            Kaydedici(db, t).CARIHEKLE();
        }
        const QString sablon = QDir(oturum().UygulamaYolu).filePath("Sablon");
        QDir().mkpath(sablon);
        for (const char* ad : {"GelirGider.xlsx", "Bilanco.xlsx"}) {
            QFile::copy(QStringLiteral(ONM_KAYNAK_KLASORU "/data/Sablon/") + ad,
                        QDir(sablon).filePath(QString::fromLatin1(ad)));
        }
        mesajlar.mesajlar.clear();
    }

    // When ONM_EKRAN_KLASORU names a folder, the main window as it stands goes there.
    void resim(const char* ad) const {
        const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
        if (!klasor.isEmpty()) {
            EXPECT_TRUE(ana->grab().save(QDir(klasor).filePath(QString::fromLatin1(ad))));
        }
    }
    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    // Opens the window with the reports panel's button, as the user does.
    template <typename T>
    T* raporlardanAc(const char* dugme, const char* ad) {
        tikla(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value(dugme));
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    static QString metin(const QTableWidget* g, int r, int c) {
        return g->item(r, c) ? g->item(r, c)->text() : QString();
    }
    // The row of a code (the first one that carries it).
    static int satir(const QTableWidget* g, const QString& kod) {
        for (int r = 0; r < g->rowCount(); ++r) {
            if (metin(g, r, 0) == kod) {
                return r;
            }
        }
        return -1;
    }
    // "Excele Gönder" pressed; the workbook that was opened, read back.
    std::unique_ptr<CalismaKitabi> excele(MaliTabloPenceresi* p) {
        QStringList acilanlar;
        {
            test::AcilanDosyalar y;
            tikla(p->BtnYzdr);
            p->OpExc->setChecked(true);
            tikla(p->StyleButon3);
            acilanlar = y.dosyalar;
        }
        EXPECT_EQ(acilanlar.size(), 1) << mesajlar.mesajlar.join("|").toStdString();
        return acilanlar.isEmpty() ? nullptr : CalismaKitabi::ac(acilanlar.first());
    }
};

TEST_P(MaliPencere, GelirGiderAranirGosterilirVeCalismaKitabinaYazilir) {
    GELIRGIDER* g = raporlardanAc<GELIRGIDER>("StyleButon6", "GELIRGIDER");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DtBas->date(), QDate(2026, 1, 1));
    EXPECT_EQ(g->DtBit->date(), QDate(2026, 12, 31));
    EXPECT_EQ(g->GRID1->rowCount(), 0);
    EXPECT_EQ(g->GRID1->horizontalHeaderItem(2)->text(), "Cari Dönem");
    EXPECT_EQ(g->CmbYzc->currentText(), "Varsayılan");
    EXPECT_TRUE(g->OpYzdr->isChecked());

    tikla(g->BtnAra);
    ASSERT_EQ(g->GRID1->rowCount(), 53);
    EXPECT_EQ(g->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(g->Bar->value(), g->Bar->maximum());
    const struct {
        const char* kod;
        int sutun;
        const char* metin;
    } beklenen[] = {{"60", 3, "2.000,00"}, {"600", 2, "2.000,00"}, {"621", 2, "1.200,00"},
                    {"632", 2, "300,00"},  {"690", 3, "500,00"},   {"692", 3, "500,00"}};
    for (const auto& b : beklenen) {
        const int r = satir(g->GRID1, b.kod);
        ASSERT_GE(r, 0) << b.kod;
        EXPECT_EQ(metin(g->GRID1, r, b.sutun), b.metin) << b.kod;
        EXPECT_EQ(metin(g->GRID1, r, 5 - b.sutun), "") << b.kod;
    }
    EXPECT_EQ(metin(g->GRID1, 8, 1), "C - NET SATIŞLAR");
    EXPECT_EQ(metin(g->GRID1, 8, 3), "2.000,00");
    EXPECT_TRUE(g->GRID1->item(8, 1)->font().bold());
    EXPECT_FALSE(g->GRID1->item(1, 1)->font().bold());
    EXPECT_TRUE(g->GRID1->item(1, 3)->font().bold());
    EXPECT_EQ(g->LblYrs->text(), "Tabloya yerleştirilemeyen hesaplar: 950 (40,00)");
    resim("gelir-gider.png");

    // The output takes the amounts of the search, not what the pickers say now.
    g->DtBas->setDate(QDate(2026, 4, 1));
    const auto kitap = excele(g);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A8").toString(), "60");
    EXPECT_EQ(kitap->oku("B8").toString(), "A - BRÜT SATIŞLAR");
    EXPECT_EQ(kitap->oku("F8").toDouble(), 2000);
    EXPECT_EQ(kitap->oku("E8").toDouble(), 0);
    EXPECT_EQ(kitap->oku("E9").toDouble(), 2000);
    EXPECT_EQ(kitap->oku("A60").toString(), "692");
    EXPECT_EQ(kitap->oku("F60").toDouble(), 500);
    EXPECT_TRUE(kitap->oku("A61").isNull());
    // As the output leaves them, the empty amount cells read 0.
    EXPECT_EQ(metin(g->GRID1, 0, 2), "0");
    EXPECT_EQ(metin(g->GRID1, 1, 3), "0");

    g->CmbYzc->setEditText("Ofis");
    tikla(g->StyleButon2);
    EXPECT_EQ(tekDeger(db, "SELECT Yazici FROM Yzc WHERE Form = 'Gelir_Gider'").toString(), "Ofis");
}

TEST_P(MaliPencere, BilancoIkiYaniAranirVeCalismaKitabinaYazilir) {
    BILANCO* b = raporlardanAc<BILANCO>("StyleButon7", "BILANCO");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->OpA->isChecked());
    tikla(b->BtnAra);
    ASSERT_EQ(b->GRID1->rowCount(), 83);
    EXPECT_EQ(metin(b->GRID1, 82, 1), "AKTİF (VARLIKLAR) TOPLAMI");
    // Cash 5.000 + 1.000 - 300 - 40, the customer 2.360 - 1.000, the goods -1.200.
    EXPECT_EQ(metin(b->GRID1, 82, 3), "5.820,00");
    EXPECT_EQ(metin(b->GRID1, satir(b->GRID1, "100"), 2), "5.660,00");
    resim("bilanco-aktif.png");

    b->OpB->setChecked(true);
    b->DtBas->setDate(QDate(2026, 3, 1));
    b->DtBit->setDate(QDate(2026, 3, 31));
    tikla(b->BtnAra);
    ASSERT_EQ(b->GRID1->rowCount(), 78);
    EXPECT_EQ(metin(b->GRID1, satir(b->GRID1, "590"), 2), "-500,00");
    EXPECT_EQ(metin(b->GRID1, 77, 1), "PASİF KAYNAKLAR TOPLAMI");
    // Capital 5.000, VAT 360 and the profit of 500; the 40 on 950 is named, not placed.
    EXPECT_EQ(metin(b->GRID1, 77, 3), "-5.860,00");
    EXPECT_EQ(metin(b->GRID1, 0, 3), "");
    resim("bilanco-pasif.png");

    b->DtBit->setDate(QDate(2026, 12, 31));
    const auto kitap = excele(b);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A1").toString(), tekDeger(db, "SELECT SIRKETAD FROM SIRKET").toString());
    EXPECT_EQ(kitap->oku("A2").toString(), "01.03.2026 - 31.03.2026 Tarihleri Arası");
    EXPECT_EQ(kitap->oku("B7").toString(), "I - KISA VADELİ YABANCI KAYNAKLAR");
    EXPECT_EQ(kitap->oku("F84").toDouble(), -5860);
    EXPECT_TRUE(kitap->oku("A85").isNull());
}

ONM_MOTORLAR(MaliPencere);

}  // namespace
}  // namespace onm
