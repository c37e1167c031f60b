// The journal entry and expense invoice windows on a real display, reached through the top
// bar's "Bilgi Giriş" and "Gider Faturası" and filled as a user fills them; with
// ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "admin/PencereParcalari.h"
#include "documents/EvrakModeli.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GIDERFATURASI.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"
#include "stock/StokKartPenceresi.h"

namespace onm {
namespace {

// Fixture for the journal and expense windows: ustDugme opens a window from the top bar, satirGir
// fills a row of the journal grid, and yaz fills a single field. Each helper lets the event loop
// run after its input, so a test can read the result on the next line.
class GunlukEkrani : public test::EkranTesti {
  protected:
    void ustDugme(const char* ad) {
        QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>(QString::fromLatin1(ad)),
                          Qt::LeftButton);
        isle();
    }
    // For keys that act rather than write, such as Return; yaz and tuslar are for text.
    static void tus(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        isle();
    }
    // Selecting the content first lets the keys replace an earlier value. This matters in the loop
    // over the expense amounts, where the same fields are filled three times.
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus(Qt::MouseFocusReason);
        isle();
        if (auto* k = qobject_cast<QLineEdit*>(w)) {
            k->selectAll();
        }
        test::tuslar(w, metin);
        isle();
    }
    // One plain journal row typed into the grid's editor from its date on.
    static void satirGir(BILGIGIRIS* b, int satir, const QStringList& hucreler) {
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(satir, 2));
        // One click on the date cell, column 2, brings the editor to the row; from there on only
        // the keyboard moves it.
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        isle();
        // The same editor, Text2, serves every cell, and Return takes it on to the next one to be
        // filled. The order of the values is therefore the order of the stops: the number lands in
        // column 3, the two accounts in 5 and 6, and the amount, the last value, in 13.
        for (const QString& m : hucreler) {
            test::tuslar(b->Text2, m);
            isle();
            tus(b->Text2, Qt::Key_Return);
        }
    }
};

TEST_P(GunlukEkrani, TheJournalAndExpenseWindowsFilledWithData) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"BILGIGIRIS", "GIDERFATURASI"}));
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
             "(770, '01', '002', 'Kira', 'C')");

    ustDugme("StyleButon6");
    auto* b = bekle<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    satirGir(b, 0, {"01", "M1", "9", "10001001", "12001000", "Tahsilat", "250"});
    satirGir(b, 1, {"02", "M2", "9", "10001001", "12001000", "Tahsilat", "1250"});
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    // One record for each row typed.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_Kodu = 9 AND Sil = 0").toInt(),
              2);

    ustDugme("StyleButon10");
    auto* g = bekle<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    // Three lines in one invoice. The fields are filled afresh for each line, so nothing depends
    // on what the window keeps after adding one.
    for (const char* tutar : {"1180", "590", "236"}) {
        yaz(g->CmbBrc, QStringLiteral("Kira"));
        yaz(g->CmbAlc, QStringLiteral("Perakende Satışlar"));
        yaz(g->TxtAck, QStringLiteral("Dükkan kirası"));
        yaz(g->TxtYtl, QString::fromLatin1(tutar));
        // Takes the focus off TxtYtl, so the handling of the amount is finished before the line is
        // added.
        g->TxtKur->setFocus();
        isle();
        QTest::mouseClick(g->StyleButon3, Qt::LeftButton);
        isle();
    }
    EXPECT_FALSE(hucre(g->GRID1, 2, 0).isEmpty());
    EXPECT_TRUE(ekrandaOlmali(g));
    resimKaydet(QStringLiteral("gider-faturasi"));
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    // Three lines with VAT make two records each, hence six.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_Kodu = 22 AND Sil = 0").toInt(),
              6);

    // The expense window was opened last and has to give way before the journal's button can be
    // clicked.
    pencereyiOneGetir(b);
    isle();
    QTest::mouseClick(b->BtnAra, Qt::LeftButton);
    isle();
    // The two rows typed in the journal and the six records of the invoice.
    EXPECT_EQ(b->GRID1->rowCount(), 8);
    // The editor over a debit cell with its account list open.
    const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(1, 5));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
    isle();
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilgi-giris"));
    // The folded list opened by a click on its bar: the accounts the cell's code begins with.
    QTest::mouseClick(b->Image1, Qt::LeftButton);
    isle();
    // The cell's code was typed as 10001001 and is shown here with its dots.
    EXPECT_EQ(hucre(b->GRID2, 0, 0), "100.01.001");
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilgi-giris-hesaplar"));
}

// Postings typed this month are what the window shows when it opens again: the rows that hold
// them read and draw their cells, and a new entry goes into a row after them.
TEST_P(GunlukEkrani, TheJournalOpensOnTheMonthsPostings) {
    // Today's year instead of a fixed one: the window opens on the current month, so the postings
    // must fall into it to be seen again.
    ASSERT_TRUE(aliIleSirketeGir(QString::number(QDate::currentDate().year()), {"BILGIGIRIS"}));
    ustDugme("StyleButon6");
    auto* b = bekle<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    satirGir(b, 0, {"01", "M1", "9", "10001001", "12001000", "Tahsilat", "250"});
    satirGir(b, 1, {"02", "M2", "9", "10001001", "12001000", "Tahsilat", "1250"});
    tikla(b->KAYDET);
    // Closing and opening again makes the rows come from the database and not from what was just
    // typed.
    pencereyiKapat(b);
    isle();

    ustDugme("StyleButon6");
    // b is fetched anew, because the earlier pointer belongs to the window that was closed.
    b = bekle<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(ekrandaOlmali(b));
    // The rows hold the two postings, and the screen draws what they hold.
    ASSERT_EQ(b->GRID1->rowCount(), 2);
    // One picture of the viewport serves all cells, since visualRect answers in the viewport's
    // coordinates and each cell can be cut out of it.
    const QImage izgara = test::ekranGoruntusu(b->GRID1->viewport());
    // What the typed values look like once loaded: accounts with their dots, and amounts with two
    // decimals and a dot for thousands, so 1250 reads 1.250,00.
    const char* beklenen[][4] = {{"M1", "100.01.001", "120.01.000", "250,00"},
                                 {"M2", "100.01.001", "120.01.000", "1.250,00"}};
    for (int r = 0; r < 2; ++r) {
        // The grid columns that belong to the four expected texts, in the same order.
        const int sutunlar[] = {3, 5, 6, 13};
        for (int i = 0; i < 4; ++i) {
            const int c = sutunlar[i];
            EXPECT_EQ(hucre(b->GRID1, r, c), QString::fromUtf8(beklenen[r][i])) << r << "," << c;
            const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(r, c));
            // Reading the model proves only that the value is held; a cell whose inside is one
            // plain colour shows nothing. The 2 px taken off each side keep the grid lines out of
            // the copy, as they would pass for drawn text.
            EXPECT_FALSE(test::tekRenk(izgara.copy(h.adjusted(2, 2, -2, -2)))) << r << "," << c;
        }
        EXPECT_FALSE(hucre(b->GRID1, r, 0).isEmpty()) << "row " << r << " holds its posting";
    }
    resimKaydet(QStringLiteral("bilgi-giris-acilis"));

    // A click in the last posting's row appends the row a new entry is typed into.
    const QRect son = b->GRID1->visualRect(b->GRID1->model()->index(1, 3));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, son.center());
    isle();
    // Emptied so that the check after the save sees only messages raised by the new entry.
    mesajlar.mesajlar.clear();
    satirGir(b, 2, {"03", "M3", "9", "10001001", "12001000", "Tahsilat", "75"});
    tikla(b->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    // The two postings from before and the new one; a total of 2 would mean that an old one was
    // overwritten or the new one not saved.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_Kodu = 9 AND Sil = 0").toInt(),
              3);
    EXPECT_EQ(tekDeger(db,
                       "SELECT Tutar_Ytl FROM Cari_H c JOIN Kayit k ON k.Kayit_No = "
                       "c.Kayit_No WHERE k.Evrak_No = 'M2' AND k.Sil = 0")
                  .toDouble(),
              1250.0)
        << "the posting of the row before is left as it was";
}

// A month with invoices made by the invoice engine: the journal draws every posting, the
// stock card reads its factor out, and an invoice window opens beside the bars.
TEST_P(GunlukEkrani, TheJournalOverInvoicesTheFactorLineAndAnInvoiceBesideTheBars) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"BILGIGIRIS", "STOKKART", "FATURA"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, Birim2, Birim_Carpan, KDV, A_Hs, Depo_Kodu, Sil) VALUES (1, "
             "'0001', 'LMB', 'Lamba', '01', 50, 'YTL', 'AD.', 'KOLİ', 12, 18, 153, '01', 0)");
    // Saves an invoice of one line straight through the engine, without a window. Inside this
    // lambda ana is the main account's code and hides the fixture's ana, which is the main window.
    const auto fatura = [&](const QString& tur, const QString& no, const char* ana, const char* mid,
                            const char* miktar) {
        EvrakModeli m;
        m.baslik.tur = tur;
        m.baslik.evrakNo = no;
        m.baslik.anaHesap = QString::fromLatin1(ana);
        m.baslik.grup = QStringLiteral("01");
        m.baslik.hesap = QString::fromLatin1(mid);
        m.baslik.tarih = QDate(2026, 3, 2);
        m.baslik.vade = QDate(2026, 4, 2);
        EvrakKalemi k;
        k.sid = k.stokKodu = QStringLiteral("0001");
        k.stokAdi = QStringLiteral("Lamba");
        // The dereference counts on the text being a readable number, so callers must pass a valid
        // quantity.
        k.miktar = *Ondalik::oku(QString::fromLatin1(miktar));
        k.birim = QStringLiteral("AD.");
        k.birimFiyat = *Ondalik::oku(QStringLiteral("50"));
        k.kdvOrani = *Ondalik::oku(QStringLiteral("18"));
        // Needs quantity and unit price set before it: 10 x 50 = 500 for the purchase, 4 x 50 =
        // 200 for the sale.
        k.tutar = k.miktar * *k.birimFiyat;
        k.depo = QStringLiteral("01 - Genel");
        m.kalemleriYukle({k});
        // nullopt is the answer for a saved invoice. The number is printed on failure to tell
        // which of the two calls it was.
        EXPECT_EQ(faturaKaydet(db, m, QStringLiteral("001")), std::nullopt) << no.toStdString();
    };
    // The purchase of 10 goes first, so there is stock behind the 4 that are sold.
    fatura(QStringLiteral("Alış Faturası"), QStringLiteral("A1001"), "320", "0002", "10");
    fatura(QStringLiteral("Satış Faturası"), QStringLiteral("101"), "120", "0001", "4");

    ustDugme("StyleButon6");
    auto* b = bekle<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    // Both invoices are dated in March 2026, so the list is set to that month before the search.
    b->CmbDnm->setEditText(QStringLiteral("03  -  Mart"));
    tikla(b->OpAll);
    tikla(b->BtnAra);
    // An ASSERT, because the lines below click in row 1 and would have nothing to click in an
    // empty grid.
    ASSERT_GE(b->GRID1->rowCount(), 5);
    for (int r = 0; r < b->GRID1->rowCount(); ++r) {
        EXPECT_FALSE(hucre(b->GRID1, r, 3).isEmpty()) << r;
    }
    const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(1, 3));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
    isle();
    EXPECT_TRUE(ekrandaOlmali(b));
    resimKaydet(QStringLiteral("bilgi-giris-belgeler"));
    pencereyiKapat(b);
    isle();

    FORMAC(QStringLiteral("STOKKART"), QStringLiteral("STOKKART"));
    auto* k = bekle<StokKartPenceresi>("STOKKART");
    ASSERT_NE(k, nullptr);
    yaz(k->STOKKODTEXT, QStringLiteral("LMB"));
    tus(k->STOKKODTEXT, Qt::Key_Return);
    // The card's factor is 12, and the way back is 1 / 12 = 0,0833 with four decimals.
    EXPECT_EQ(k->LblCarpan->text(), QStringLiteral("1 AD. = 12 KOLİ · 1 KOLİ = 0,0833 AD."));
    EXPECT_TRUE(ekrandaOlmali(k));
    resimKaydet(QStringLiteral("stok-karti-carpan"));
    pencereyiKapat(k);
    isle();

    FORMAC(QStringLiteral("FATURA"), QStringLiteral("FATURA"));
    auto* f = bekle<QWidget>("FATURA");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ekrandaOlmali(f));
    const QWidget* kutu = pencereKutusu(f);
    const QWidget* ust = pencereKutusu(ana->UstFrame);
    // bottom() of a QRect is its last row of pixels, so the first free one is bottom() + 1: under
    // a bar at 0 that is 60 high, the window must start at 60 or lower. The positions can be
    // compared only while both boxes have the same parent.
    EXPECT_GE(kutu->y(), ust->geometry().bottom() + 1);
    resimKaydet(QStringLiteral("fatura-cubuklar"));
}

ONM_MOTORLAR(GunlukEkrani);

}  // namespace
}  // namespace onm
