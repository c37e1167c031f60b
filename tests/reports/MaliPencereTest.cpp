/*
 * Drives the income statement and balance sheet windows as a user would, from the button on the
 * reports panel to the finished output. Each test works on the same small ledger written in SetUp,
 * opens a window, presses search and compares the grid with amounts worked out by hand. The output
 * is then caught instead of opened and read back, either as a workbook or, after conversion to
 * PDF, as the text of its pages. A search has to come before the checks and the output, because
 * the output takes its range and amounts from the last search and not from the date pickers.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Oturum.h"
#include "ortak/CiktiYakalama.h"
#include "ortak/Klavye.h"
#include "platform/db/Sorgu.h"
#include "platform/print/KitapGonderici.h"
#include "platform/widgets/Pencere.h"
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
        // Each row is day of March 2026, debit account, credit account, document type and amount.
        // The expected figures follow from these: cash 5.000 + 1.000 - 300 - 40 = 5.660, customer
        // 2.000 + 360 - 1.000 = 1.360, profit 2.000 - 1.200 - 300 = 500. Changing a row means
        // recomputing the tests below.
        const struct {
            int gun, borc, alacak, evrak;
            double tutar;
        } kayitlar[] = {{1, 100, 500, 0, 5000},  {10, 120, 600, 1, 2000}, {10, 120, 391, 1, 360},
                        {10, 621, 153, 1, 1200}, {20, 100, 120, 9, 1000}, {25, 770, 100, 10, 300},
                        {26, 950, 100, 22, 40}};
        // Numbers the documents P1 to P7; a test that adds a posting goes on from P8.
        int no = 0;
        for (const auto& k : kayitlar) {
            // A new buffer for each posting, so that no field of the previous one carries over.
            KayitTamponu t;
            t.Tarih = QDate(2026, 3, k.gun);
            t.taraflariYaz({k.borc, "01", "001"}, {k.alacak, "01", "001"});
            t.Evrak_Kodu = k.evrak;
            t.Evrak_No = QStringLiteral("P%1").arg(++no);
            t.islem_Dvz = QStringLiteral("YTL");
            t.Tutar_Ytl = k.tutar;
            Kaydedici(db, t).CARIHEKLE();
        }
        // The templates go under the application folder of the session, which has to be set by the
        // login above. QFile::copy does not overwrite, so a template already there stays as it is.
        const QString sablon = QDir(oturum().UygulamaYolu).filePath("Sablon");
        QDir().mkpath(sablon);
        for (const char* ad : {"GelirGider.xlsx", "Bilanco.xlsx"}) {
            QFile::copy(QStringLiteral(ONM_KAYNAK_KLASORU "/data/Sablon/") + ad,
                        QDir(sablon).filePath(QString::fromLatin1(ad)));
        }
        // Messages raised during the setup are dropped, so that a test which expects none sees
        // only its own.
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
        // The result is null when the window did not open or is of another type, so callers assert
        // on it before use.
        tikla(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value(dugme));
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    static QString metin(const MaliTabloPenceresi* p, int r, int c) {
        return p->GRID1->model()->index(r, c).data().toString();
    }
    static int satirSayisi(const MaliTabloPenceresi* p) {
        return static_cast<int>(p->satirlar().size());
    }
    static bool kalin(const MaliTabloPenceresi* p, int r, int c) {
        // A cell without a font of its own yields a default QFont, which counts as not bold.
        return p->GRID1->model()->index(r, c).data(Qt::FontRole).value<QFont>().bold();
    }
    // The row of a code (the first one that carries it).
    static int satir(const MaliTabloPenceresi* p, const QString& kod) {
        for (int r = 0; r < satirSayisi(p); ++r) {
            if (metin(p, r, 0) == kod) {
                return r;
            }
        }
        // No row has the code. The caller has to check this where a missing row should be told
        // apart from a wrong amount.
        return -1;
    }
    // "Excele Gönder" pressed; the workbook that was opened, read back.
    std::unique_ptr<CalismaKitabi> excele(MaliTabloPenceresi* p) {
        // Filled inside the block and read after it, because the catcher of opened files lives
        // only as long as the block.
        QStringList acilanlar;
        {
            test::AcilanDosyalar y;
            tikla(p->BtnYzdr);
            // Has to be chosen before StyleButon3 is pressed: the income statement's window starts
            // with OpYzdr checked.
            p->OpExc->setChecked(true);
            tikla(p->StyleButon3);
            acilanlar = y.dosyalar;
        }
        // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that returns a
        // value. The null returned below is what the callers assert on.
        EXPECT_EQ(acilanlar.size(), 1) << mesajlar.mesajlar.join("|").toStdString();
        return acilanlar.isEmpty() ? nullptr : CalismaKitabi::ac(acilanlar.first());
    }
};

TEST_P(MaliPencere, GelirGiderAranirGosterilirVeCalismaKitabinaYazilir) {
    GELIRGIDER* g = raporlardanAc<GELIRGIDER>("StyleButon6", "GELIRGIDER");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DtBas->date(), QDate(2026, 1, 1));
    EXPECT_EQ(g->DtBit->date(), QDate(2026, 12, 31));
    // Opening the window computes nothing; rows appear only after the search.
    EXPECT_TRUE(g->satirlar().empty());
    EXPECT_EQ(g->GRID1->model()->headerData(2, Qt::Horizontal).toString(), "Cari Dönem");
    EXPECT_EQ(g->CmbYzc->currentText(), "Varsayılan");
    EXPECT_TRUE(g->OpYzdr->isChecked());

    tikla(g->BtnAra);
    ASSERT_EQ(satirSayisi(g), 53);
    EXPECT_EQ(g->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(g->Bar->value(), g->Bar->maximum());
    // Code, the column that holds its amount (2 for an account, 3 for a group or result) and the
    // amount. The expense posted on 770 shows under 632. The result is 2.000 - 1.200 - 300 = 500
    // at 690, and at 692 too, as no tax is posted.
    const struct {
        const char* kod;
        int sutun;
        const char* metin;
    } beklenen[] = {{"60", 3, "2.000,00"}, {"600", 2, "2.000,00"}, {"621", 2, "1.200,00"},
                    {"632", 2, "300,00"},  {"690", 3, "500,00"},   {"692", 3, "500,00"}};
    for (const auto& b : beklenen) {
        const int r = satir(g, b.kod);
        ASSERT_GE(r, 0) << b.kod;
        EXPECT_EQ(metin(g, r, b.sutun), b.metin) << b.kod;
        // The other amount column has to be empty: 5 - 3 = 2 and 5 - 2 = 3.
        EXPECT_EQ(metin(g, r, 5 - b.sutun), "") << b.kod;
    }
    EXPECT_EQ(metin(g, 8, 1), "C - NET SATIŞLAR");
    EXPECT_EQ(metin(g, 8, 3), "2.000,00");
    // Group rows are bold in their caption. An account row such as 600 in row 1 has a plain
    // caption, while its last column is bold even with no amount in it.
    EXPECT_TRUE(kalin(g, 8, 1));
    EXPECT_FALSE(kalin(g, 1, 1));
    EXPECT_TRUE(kalin(g, 1, 3));
    // The debit of 40 on 950 has no row in the statement, so it is named with its balance instead
    // of being lost silently.
    EXPECT_EQ(g->LblYrs->text(), "Tabloya yerleştirilemeyen hesaplar: 950 (40,00)");
    resim("gelir-gider.png");

    // The output takes the amounts of the search, not what the pickers say now.
    g->DtBas->setDate(QDate(2026, 4, 1));
    const auto kitap = excele(g);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A1").toString(), tekDeger(db, "SELECT SIRKETAD FROM SIRKET").toString());
    // Still the searched range, though the start picker now says 1 April. The amounts below would
    // show a recomputation as well, since all postings are in March.
    EXPECT_EQ(kitap->oku("A2").toString(), "01.01.2026 - 31.12.2026 Tarihleri Arası");
    // Grid row r stands in sheet row r + 8, so the 53 rows fill 8 to 60 and row 61 is empty. Code
    // and caption are in A and B, the account amount in E, the total in F.
    EXPECT_EQ(kitap->oku("A8").toString(), "60");
    EXPECT_EQ(kitap->oku("B8").toString(), "A - BRÜT SATIŞLAR");
    EXPECT_EQ(kitap->oku("F8").toDouble(), 2000);
    EXPECT_TRUE(kitap->oku("E8").isNull()) << "an empty amount prints empty, not 0,00";
    EXPECT_EQ(kitap->oku("E9").toDouble(), 2000);
    EXPECT_TRUE(kitap->oku("F9").isNull());
    EXPECT_EQ(kitap->oku("A60").toString(), "692");
    EXPECT_EQ(kitap->oku("F60").toDouble(), 500);
    EXPECT_TRUE(kitap->oku("A61").isNull());
    // The statement on screen keeps its empty amount cells empty.
    EXPECT_EQ(metin(g, 0, 2), "");
    EXPECT_EQ(metin(g, 1, 3), "");

    // A name typed into the box, not picked from its list; it has to reach the table under this
    // form's own key.
    g->CmbYzc->setEditText("Ofis");
    tikla(g->StyleButon2);
    EXPECT_EQ(tekDeger(db, "SELECT Yazici FROM Yzc WHERE Form = 'Gelir_Gider'").toString(), "Ofis");
}

// The two sides differ by exactly 40 here, 5.820 against 5.860. The posting on 950 lowers cash,
// which has a row, while its debit has none, so the sheet cannot balance with this ledger.
TEST_P(MaliPencere, BilancoIkiYaniAranirVeCalismaKitabinaYazilir) {
    BILANCO* b = raporlardanAc<BILANCO>("StyleButon7", "BILANCO");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->OpA->isChecked());
    tikla(b->BtnAra);
    ASSERT_EQ(satirSayisi(b), 83);
    EXPECT_EQ(metin(b, 82, 1), "AKTİF (VARLIKLAR) TOPLAMI");
    // Cash 5.000 + 1.000 - 300 - 40, the customer 2.360 - 1.000, the goods -1.200.
    EXPECT_EQ(metin(b, 82, 3), "5.820,00");
    EXPECT_EQ(metin(b, satir(b, "100"), 2), "5.660,00");
    resim("bilanco-aktif.png");

    b->OpB->setChecked(true);
    // March holds every posting, so the narrower range leaves the amounts alone and changes only
    // the heading of the output.
    b->DtBas->setDate(QDate(2026, 3, 1));
    b->DtBit->setDate(QDate(2026, 3, 31));
    tikla(b->BtnAra);
    ASSERT_EQ(satirSayisi(b), 78);
    // Sources show as credit balances: capital, VAT owed and the profit positive.
    EXPECT_EQ(metin(b, satir(b, "500"), 2), "5.000,00");
    // Nothing is posted on 590; the amount is the period's profit carried over from the income and
    // expense accounts.
    EXPECT_EQ(metin(b, satir(b, "590"), 2), "500,00");
    EXPECT_EQ(metin(b, 77, 1), "PASİF KAYNAKLAR TOPLAMI");
    // Capital 5.000, VAT 360 and the profit of 500; the 40 on 950 is named, not placed.
    EXPECT_EQ(metin(b, 77, 3), "5.860,00");
    // The heading of a liability section carries no amount.
    EXPECT_EQ(metin(b, 0, 3), "");
    resim("bilanco-pasif.png");

    // Moved after the search and not searched again: the sheet has to keep 31.03.2026.
    b->DtBit->setDate(QDate(2026, 12, 31));
    const auto kitap = excele(b);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A1").toString(), tekDeger(db, "SELECT SIRKETAD FROM SIRKET").toString());
    EXPECT_EQ(kitap->oku("A2").toString(), "01.03.2026 - 31.03.2026 Tarihleri Arası");
    EXPECT_EQ(kitap->oku("A4").toString(), "PASİF BİLANÇO");
    EXPECT_EQ(kitap->oku("B7").toString(), "I - KISA VADELİ YABANCI KAYNAKLAR");
    // The balance sheet starts at sheet row 7, so its 78 rows end at 7 + 77 = 84.
    EXPECT_EQ(kitap->oku("F84").toDouble(), 5860);
    EXPECT_TRUE(kitap->oku("A85").isNull());
}

// An end date typed over a date of a shorter month reaches the day typed: 31.12.2026 over
// 30.11.2026 holds the cash of 31 December (5.660 + 700 = 6.360 in the cash account).
TEST_P(MaliPencere, BilancoYazilanBitisGunununKaydiniTutar) {
    KayitTamponu t;
    t.Tarih = QDate(2026, 12, 31);
    t.taraflariYaz({100, "01", "001"}, {120, "01", "001"});
    t.Evrak_Kodu = 9;
    t.Evrak_No = QStringLiteral("P8");
    t.islem_Dvz = QStringLiteral("YTL");
    t.Tutar_Ytl = 700;
    Kaydedici(db, t).CARIHEKLE();
    BILANCO* b = raporlardanAc<BILANCO>("StyleButon7", "BILANCO");
    ASSERT_NE(b, nullptr);
    // A month of 30 days comes first, so that the typed 31 meets a date that cannot hold it. Were
    // the day cut to 30 on the way, the posting would fall outside the range and cash would read
    // 5.660,00.
    b->DtBit->setDate(QDate(2026, 11, 30));
    test::gunYaz(b->DtBit, QStringLiteral("31122026"));
    // Clicking into the other picker takes the focus away, which ends the typing before the date
    // is read.
    QTest::mouseClick(b->DtBas->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(b->DtBit->date(), QDate(2026, 12, 31));
    tikla(b->BtnAra);
    EXPECT_EQ(metin(b, satir(b, "100"), 2), "6.360,00");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
}

// The printed pages: the workbook of each statement through the office program, each page's
// text as the page shows it. Every page heads its columns ("Toplam" over the right-hand one),
// and the longest captions stand whole on their line.
TEST_P(MaliPencere, BasilanSayfalarBasliklariTekrarlarVeBaslikKesmez) {
    struct Durum {
        const char* ad;
        bool aktif;
        std::vector<const char*> basliklar;
    };
    // The flag matters only for the balance sheet, where false selects the liabilities; for the
    // income statement it is simply true. The captions are the long ones that a narrow column
    // would cut or wrap.
    const Durum durumlar[] = {{"GELIRGIDER", true, {"K-DÖN.KAR.VER. VE DİĞ.YASAL YÜK. KARŞ."}},
                              {"BILANCO", true, {"2 - Şüpheli Ticari Alacaklar Karşılığı (-)"}},
                              {"BILANCO",
                               false,
                               {"2 - Dönem Karının Peşin Ödenen Vergi ve Diğer Yükümlülükleri (-)",
                                "2 - Uzun Vadeli Kredilerin Arapara Taksitleri ve Faizleri"}}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.ad) + (d.aktif ? " aktif" : " pasif"));
        // The content is compared through QByteArray, as two char pointers would compare
        // addresses. One branch is cast to the base class because the two window types have no
        // common type otherwise.
        MaliTabloPenceresi* p =
            QByteArray(d.ad) == "BILANCO"
                ? static_cast<MaliTabloPenceresi*>(raporlardanAc<BILANCO>("StyleButon7", d.ad))
                : raporlardanAc<GELIRGIDER>("StyleButon6", d.ad);
        ASSERT_NE(p, nullptr);
        if (auto* b = qobject_cast<BILANCO*>(p); b != nullptr && !d.aktif) {
            tikla(b->OpB);
        }
        tikla(p->BtnAra);
        // The steps of excele() are repeated here because the converter needs the path of the
        // file, not the workbook read back.
        QString dosya;
        {
            test::AcilanDosyalar y;
            tikla(p->BtnYzdr);
            p->OpExc->setChecked(true);
            tikla(p->StyleButon3);
            dosya = y.son();
        }
        ASSERT_FALSE(dosya.isEmpty());
        // A folder of this run's own, so that no other office program shares its profile.
        QTemporaryDir klasorum;
        ASSERT_TRUE(klasorum.isValid());
        QString hata;
        const auto pdf = ofisleDonustur({dosya}, QStringLiteral("pdf"), klasorum.path(), &hata);
        ASSERT_TRUE(pdf && pdf->size() == 1) << hata.toStdString();
        const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
        if (!klasor.isEmpty()) {
            // The PDF lies in the temporary folder, which is deleted at the end of this pass, so a
            // copy to keep has to be made now.
            QFile::copy(pdf->first(), QDir(klasor).filePath(QStringLiteral("%1-%2.pdf")
                                                                .arg(QString::fromLatin1(d.ad))
                                                                .arg(d.aktif ? 1 : 2)));
        }
        QProcess metin;
        // With -layout the columns of a row stay on one text line, which the checks below rely on;
        // "-" sends the text to standard output. Pages are separated by form feeds, and the empty
        // piece after the last one is skipped.
        metin.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf->first(), "-"});
        ASSERT_TRUE(metin.waitForFinished(60000));
        const QStringList sayfalar = QString::fromUtf8(metin.readAllStandardOutput())
                                         .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_FALSE(sayfalar.isEmpty());
        // The gaps between the headings vary with the layout, hence \s+.
        static const QRegularExpression basliklar(
            QStringLiteral("Ana Hsp\\.Kd\\.\\s+Hesap Adı\\s+Cari Dönem\\s+Toplam"));
        // Every page names the company, the range and, on the balance sheet, the side; a row
        // without an amount shows none.
        const QString sirketAdi = tekDeger(db, "SELECT SIRKETAD FROM SIRKET").toString();
        const QString yan = QByteArray(d.ad) != "BILANCO" ? QStringLiteral("GELİR - GİDER TABLOSU")
                            : d.aktif                     ? QStringLiteral("AKTİF BİLANÇO")
                                                          : QStringLiteral("PASİF BİLANÇO");
        for (const QString& sayfa : sayfalar) {
            if (!sayfa.trimmed().isEmpty()) {
                EXPECT_TRUE(sayfa.contains(basliklar)) << sayfa.toStdString();
                EXPECT_TRUE(sayfa.contains(sirketAdi)) << sayfa.toStdString();
                EXPECT_TRUE(sayfa.contains(QStringLiteral("Tarihleri Arası")))
                    << sayfa.toStdString();
                EXPECT_TRUE(sayfa.contains(yan)) << sayfa.toStdString();
            }
        }
        const QString tum = sayfalar.join(QLatin1Char('\n'));
        if (QByteArray(d.ad) == "GELIRGIDER") {
            // Gross sales have a group amount only: no 0,00 stands beside it.
            const qsizetype i = tum.indexOf(QStringLiteral("A - BRÜT SATIŞLAR"));
            ASSERT_GE(i, 0);
            const QString satir = tum.mid(i, tum.indexOf(QLatin1Char('\n'), i) - i);
            // Matches 0,00 only as a word of its own; the end of 2.000,00 does not count, since a
            // digit stands before it.
            static const QRegularExpression sifir(QStringLiteral("(^|\\s)0,00(\\s|$)"));
            EXPECT_FALSE(satir.contains(sifir)) << satir.toStdString();
        }
        for (const char* b : d.basliklar) {
            EXPECT_TRUE(tum.contains(QString::fromUtf8(b))) << b;
        }
        // BILANCO is opened twice in this loop, so the window is closed to let the second pass
        // start with a fresh one.
        pencereyiKapat(p);
        isle();
    }
}

// TEST_P bodies run only once the suite is instantiated with its parameters.
ONM_MOTORLAR(MaliPencere);

}  // namespace
}  // namespace onm
