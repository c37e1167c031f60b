/*
 * Runs a small report through the shared report frame, from opening its window to reading back the
 * exported workbook. The fixture registers the report class by name, saves three postings and
 * copies the template, and each test opens the window through FORMAC as a user would. The report
 * supplies the rows and the cells to export, while the frame handles dates, printer choice,
 * progress and panels. Tests drive the widgets by mouse and then check the widgets, the database
 * or the written file.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Oturum.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/RaporFormu.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// The order here is a contract: ara() fills its values in this order, and cikti() and the tests
// address them by index, so 2 is the document number and 3 the amount. The zero width of the first
// column is what the hidden-column check relies on.
const std::vector<ListeSutunu> DenemeSutunlari{
    {"Kayıt", 0, Qt::AlignCenter, Qt::AlignCenter, SutunTuru::Tamsayi},
    {"Tarih", 1200, Qt::AlignCenter, Qt::AlignCenter, SutunTuru::Tarih},
    {"Evrak No", 1500, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter, SutunTuru::Metin},
    {"Tutar", 1500, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight, SutunTuru::Tutar},
};

// The printer key is the Form value under which the choice is stored in Yzc. The columns are held
// by pointer, so the vector must outlive every frame built from this definition.
const RaporFormuTanimi DenemeTanimi{.ad = "DENEMERAPORU",
                                    .baslik = QStringLiteral("Deneme Raporu"),
                                    .yaziciAnahtari = QStringLiteral("Deneme"),
                                    .sablon = QStringLiteral("FtrList.xlsx"),
                                    .sutunlar = &DenemeSutunlari,
                                    .koruma = DonemKorumasi::Tam,
                                    .tarihler = VarsayilanTarih::DonemTarih};

// A member of the frame over a small engine: the live postings of the period in number order;
// its export writes the period and the rows, then removes column B.
class DENEMERAPORU : public RaporFormu {
  public:
    DENEMERAPORU() : RaporFormu(DenemeTanimi) {}

    std::vector<int> maksimumlar;  // the busy bar's maximum as each search began

  protected:
    // Notes the bar's maximum before the query runs, so the list shows what the frame had set up
    // and not the result of this search. Both period ends count, since BETWEEN is inclusive.
    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override {
        maksimumlar.push_back(Bar->maximum());
        Sorgu q(db,
                QStringLiteral("SELECT k.Kayit_No, k.Tarih, k.Evrak_No, c.Tutar_Ytl FROM Kayit k "
                               "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND "
                               "k.Tarih BETWEEN ? AND ? ORDER BY k.Kayit_No"),
                {DtBas->date(), DtBit->date()});
        q.calistir();
        std::vector<ListeSatiri> s;
        while (q.sonraki()) {
            s.push_back({{q.deger(0).toInt(), q.deger(1).toDate(), q.deger(2).toString(),
                          q.deger(3).toDouble()}});
            ilerle();
        }
        return s;
    }
    // Rows start at 7 with the number in A and the amount in C. Once column B is removed, the date
    // in B3 disappears and C7 becomes B7.
    RaporCiktisi cikti() const override {
        RaporCiktisi c;
        c.hucreler.push_back({QStringLiteral("B3"), DtBas->date()});
        int r = 7;
        for (const ListeSatiri& s : satirlar()) {
            c.hucreler.push_back({QStringLiteral("A%1").arg(r), s.degerler.value(2)});
            c.hucreler.push_back({QStringLiteral("C%1").arg(r), s.degerler.value(3)});
            ++r;
        }
        c.silinecekSutunlar << QStringLiteral("B1:B1");
        return c;
    }
};

class RaporFormuTesti : public test::AnaformTesti {
  protected:
    void SetUp() override {
        // The records below need the open company, so a failed entry ends the setup here.
        if (!aliIleSirketeGir("2026", {"DENEMERAPORU"})) {
            return;
        }
        pencereKaydet<DENEMERAPORU>(QStringLiteral("DENEMERAPORU"));
        const struct {
            int ay;
            const char* no;
            double tutar;
        } kayitlar[] = {{1, "A1", 100.5}, {3, "A2", 0}, {6, "A3", 1234.25}};
        // The postings fall on 10 January, 10 March and 10 June 2026, so a test can leave some out
        // by moving the start date. The second has a zero amount.
        for (const auto& k : kayitlar) {
            KayitTamponu t;
            t.Tarih = QDate(2026, k.ay, 10);
            t.taraflariYaz({120, "01", "001"}, {600, "01", "001"});
            t.Evrak_Kodu = 1;
            t.Evrak_No = QString::fromLatin1(k.no);
            t.islem_Dvz = QStringLiteral("YTL");
            t.Tutar_Ytl = k.tutar;
            Kaydedici(db, t).CARIHEKLE();
        }
        // The folder has to exist first, because QFile::copy does not create directories.
        const QString sablon = QDir(oturum().UygulamaYolu).filePath("Sablon");
        QDir().mkpath(sablon);
        QFile::copy(QStringLiteral(ONM_KAYNAK_KLASORU "/data/Sablon/FtrList.xlsx"),
                    QDir(sablon).filePath("FtrList.xlsx"));
        // Drops messages from the setup, so failure texts show only what the test itself caused.
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        pencereKaydiniKaldir(QStringLiteral("DENEMERAPORU"));
        AnaformTesti::TearDown();
    }
    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    DENEMERAPORU* ac() {
        const Acilis a = FORMAC(QStringLiteral("DENEMERAPORU"), QStringLiteral("DENEMERAPORU"));
        isle();
        // Gives null when no window opened or when it is of another class, hence the null checks
        // in the tests.
        return dynamic_cast<DENEMERAPORU*>(a.pencere.data());
    }
    // Which of the two frames lies on top, as the user sees it.
    static bool panelOnde(RaporFormu* p) {
        // Qt keeps sibling widgets in stacking order in the child list and raising one moves it to
        // the end, so the higher index is in front.
        const QObjectList c = p->children();
        return c.indexOf(p->Frames2) > c.indexOf(p->Frames1);
    }
};

TEST_P(RaporFormuTesti, AcilinceBasliklarTarihlerVeYaziciHazir) {
    DENEMERAPORU* p = ac();
    ASSERT_NE(p, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(p->Frames1->Caption(), "Deneme Raporu");
    EXPECT_EQ(p->DtBas->date(), QDate(2026, 1, 1));
    EXPECT_EQ(p->DtBit->date(), QDate(2026, 12, 31));
    EXPECT_EQ(p->GRID1->model()->headerData(3, Qt::Horizontal).toString(), "Tutar");
    EXPECT_TRUE(p->GRID1->isColumnHidden(0));
    EXPECT_EQ(p->CmbYzc->currentText(), "Varsayılan");
    EXPECT_TRUE(p->OpYzdr->isChecked());
    EXPECT_FALSE(panelOnde(p));

    // "Yazdır" brings the panel forward, its "Çıkış" sends it back; the window stays.
    tikla(p->BtnYzdr);
    EXPECT_TRUE(panelOnde(p));
    tikla(p->StyleButon1);
    EXPECT_FALSE(panelOnde(p));
    EXPECT_EQ(acikPencere("DENEMERAPORU"), p);
}

TEST_P(RaporFormuTesti, YaziciKaydedilirVeYenidenAcilincaGelir) {
    DENEMERAPORU* p = ac();
    ASSERT_NE(p, nullptr);
    tikla(p->BtnYzdr);
    kutuyaYaz(p->CmbYzc, "Muhasebe Yazicisi");
    tikla(p->StyleButon2);
    // The second save must replace the first, which the count of one row verifies.
    tikla(p->StyleButon2);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Yzc WHERE Form = 'Deneme'").toInt(), 1);
    tikla(p->CIK);
    EXPECT_EQ(acikPencere("DENEMERAPORU"), nullptr);
    // The old pointer is not used after the window closes; the name must come from storage into a
    // new window.
    p = ac();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CmbYzc->currentText(), "Muhasebe Yazicisi");
}

TEST_P(RaporFormuTesti, AramaSatirlariGosterirVeMesgulCercevesiBiter) {
    DENEMERAPORU* p = ac();
    ASSERT_NE(p, nullptr);
    // Starting on 1 February leaves out the January posting, so A2 becomes row 0 and A3 row 1.
    p->DtBas->setDate(QDate(2026, 2, 1));
    // Press and release are sent separately because the waiting text must already show at the
    // press; a full click would go straight on to the finished text.
    QTest::mousePress(p->BtnAra, Qt::LeftButton);
    EXPECT_EQ(p->LblKyt->text(), "Lütfen Bekleyiniz...");
    QTest::mouseRelease(p->BtnAra, Qt::LeftButton);
    isle();
    ASSERT_EQ(p->satirlar().size(), 2u);
    EXPECT_EQ(p->hucre(0, 2), "A2");
    EXPECT_EQ(p->hucre(1, 1), "10.06.2026");
    EXPECT_EQ(p->hucre(1, 3), "1.234,25");
    EXPECT_EQ(p->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(p->Bar->value(), p->Bar->maximum());

    // A period with nothing in it leaves one blank row under the headings.
    p->DtBas->setDate(QDate(2026, 12, 1));
    tikla(p->BtnAra);
    EXPECT_TRUE(p->satirlar().empty());
    EXPECT_EQ(p->GRID1->model()->rowCount(), 1);
    EXPECT_EQ(p->Bar->value(), p->Bar->maximum());

    // The first search knows no count: the bar runs busy (no maximum); the next one counts
    // the last search's rows.
    EXPECT_EQ(p->maksimumlar, (std::vector<int>{0, 2}));
}

TEST_P(RaporFormuTesti, DisariAktarmaSayilariVeSutunSilmeyiYazar) {
    DENEMERAPORU* p = ac();
    ASSERT_NE(p, nullptr);
    tikla(p->BtnAra);
    QStringList acilanlar;
    {
        // The recorder lives only in this block, so its list is copied out before the block ends.
        test::AcilanDosyalar y;
        tikla(p->BtnYzdr);
        // Excel output must be chosen before the start button is clicked, as the printer option is
        // the one checked on opening.
        p->OpExc->setChecked(true);
        tikla(p->StyleButon3);
        acilanlar = y.dosyalar;
    }
    ASSERT_EQ(acilanlar.size(), 1) << mesajlar.mesajlar.join('|').toStdString();
    const auto kitap = CalismaKitabi::ac(acilanlar.first());
    ASSERT_NE(kitap, nullptr);
    // Column B is gone: the period lies nowhere, C moved to B.
    EXPECT_EQ(kitap->oku("A7").toString(), "A1");
    // With the whole year searched, the three postings fill rows 7 to 9 in number order.
    EXPECT_DOUBLE_EQ(kitap->oku("B7").toDouble(), 100.5);
    EXPECT_DOUBLE_EQ(kitap->oku("B8").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(kitap->oku("B9").toDouble(), 1234.25);
    EXPECT_TRUE(kitap->oku("C7").isNull());
}

TEST_P(RaporFormuTesti, KorumaCalismaYiliOlmadanAcmaz) {
    // Cleared after the setup has entered the company, so the missing working year is met only
    // when the window is opened.
    oturum().Panel_Donem.clear();
    EXPECT_EQ(ac(), nullptr);
    EXPECT_EQ(acikPencere("DENEMERAPORU"), nullptr);
}

// GoogleTest runs TEST_P cases only for a suite instantiated with parameters.
ONM_MOTORLAR(RaporFormuTesti);

}  // namespace
}  // namespace onm
