// The general-ledger windows on a real display, reached through the left bar's "MUHASEBE" and
// filled as a user fills them; with ONM_EKRAN_KLASORU set their pictures are saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "ekran/EkranOrtami.h"
#include "ledger/DIGERHESAPEKSTRE.h"
#include "ledger/DIGERHESAPISLEMLERI.h"
#include "ledger/DIGERHESAPLAREKSTRE.h"
#include "ledger/DIGERHESAPLARKAYIT.h"
#include "ledger/DIGERHESAPLIST.h"
#include "ledger/DIGERISLEMLIST.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

// Holds the typing and clicking steps the journal and list windows need, so that the test enters
// data through the widgets rather than the database.
class DefterEkrani : public test::EkranTesti {
  protected:
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus(Qt::MouseFocusReason);
        isle();
        // A line edit has its old text selected so that typing replaces it. Other widgets, such as
        // the account boxes, fail the cast and simply receive the keys.
        if (auto* k = qobject_cast<QLineEdit*>(w)) {
            k->selectAll();
        }
        test::tuslar(w, metin);
        isle();
    }
    static void ciftTikla(QTableView* g, int r, int c) {
        // visualRect gives viewport coordinates, so the clicks go to the viewport too and not to
        // the table around it.
        const QPoint yer = g->visualRect(g->model()->index(r, c)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
        isle();
    }
    // One journal document typed into the window and saved.
    void belgeGir(DIGERHESAPISLEMLERI* g, const char* borc, const char* alacak, const char* ytl,
                  bool kdv) {
        tikla(g->YENI);
        // The callers pass only the start of an entry: account number, three spaces and the first
        // letters of the name, as "102   Zir" for "102   Ziraat Bankası".
        yaz(g->CmbBrc, QString::fromUtf8(borc));
        yaz(g->CmbAlc, QString::fromUtf8(alacak));
        yaz(g->TxtAck, QStringLiteral("Kira ödemesi"));
        yaz(g->TxtYtl, QString::fromUtf8(ytl));
        // Takes the focus out of the amount box, so that its editing is finished before the VAT
        // box is ticked or the document saved.
        g->TxtAck->setFocus();
        isle();
        if (kdv) {
            tikla(g->Check1);
        }
        tikla(g->KAYDET);
    }
};

TEST_P(DefterEkrani, TheSixWindowsFilledWithData) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"DIGERHESAPLAREKSTRE", "DIGERHESAPISLEMLERI",
                                          "DIGERHESAPLARKAYIT", "SIRKETBILGILERI"}));
    // Only the accounts 770 and 102 are added; the cash account 100 used below is expected to be
    // in the company already.
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
             "(770, '01', '002', 'Kira', 'C'), (102, '01', '001', 'Ziraat Bankası', 'KC')");
    QTest::mouseClick(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon8")),
                      Qt::LeftButton);
    auto* liste = bekle<DIGERHESAPLAREKSTRE>("DIGERHESAPLAREKSTRE");
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(ekrandaOlmali(liste));
    resimKaydet(QStringLiteral("defter-liste"));

    tikla(liste->StyleButon1);
    auto* g = bekle<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    // Account 100 is credited by the first and third documents, 1180 and 5000, and the statement
    // checked further down relies on these amounts.
    belgeGir(g, "770   Kir", "100   Kasa Y", "1180", true);
    belgeGir(g, "770   Kir", "102   Zir", "250,50", false);
    belgeGir(g, "102   Zir", "100   Kasa Y", "5000", false);
    EXPECT_FALSE(g->KytNo->text().isEmpty());
    EXPECT_TRUE(ekrandaOlmali(g));
    resimKaydet(QStringLiteral("defter-gunluk"));

    tikla(g->StyleButon1);
    auto* secici = bekle<DIGERISLEMLIST>("DIGERISLEMLIST");
    ASSERT_NE(secici, nullptr);
    EXPECT_TRUE(ekrandaOlmali(secici));
    resimKaydet(QStringLiteral("defter-gunluk-secici"));
    // A row picked: the journal window shows that document, its accounts by their keys.
    const QPoint satir = secici->GRID1->visualRect(secici->GRID1->model()->index(0, 2)).center();
    QTest::mouseClick(secici->GRID1->viewport(), Qt::LeftButton, {}, satir);
    isle();
    // The picker closes by itself after a choice, and not necessarily at once, so up to two
    // seconds are allowed while events keep running.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return acikPencere(QStringLiteral("DIGERISLEMLIST")) == nullptr; }, 2000));
    EXPECT_EQ(g->CmbBrc->currentText(), "102   Ziraat Bankası");
    EXPECT_EQ(g->TxtYtl->text(), "5.000,00");
    EXPECT_TRUE(ekrandaOlmali(g));
    resimKaydet(QStringLiteral("defter-gunluk-bul"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, 2000));
    pencereyiOneGetir(liste);
    isle();
    yaz(liste->TxtA_Hs, QStringLiteral("100"));
    tikla(liste->BtnAra);
    // Fatal on purpose: the double click below needs a row 0 to land on.
    ASSERT_GE(liste->GRID1->rowCount(), 1);
    ciftTikla(liste->GRID1, 0, 3);
    auto* ekstre = bekle<DIGERHESAPEKSTRE>("DIGERHESAPEKSTRE");
    ASSERT_NE(ekstre, nullptr);
    // Two documents touch account 100, yet three rows are expected; one of the two was entered
    // with the VAT box ticked.
    EXPECT_EQ(ekstre->GRID1->rowCount(), 3);
    // Both documents credit the account, so the balance is negative: -(1180 + 5000) = -6180.
    EXPECT_EQ(ekstre->bakiyeKutulari[2][0]->text(), "-6.180,00");
    EXPECT_TRUE(ekrandaOlmali(ekstre));
    resimKaydet(QStringLiteral("defter-ekstre"));

    pencereyiOneGetir(liste);
    isle();
    tikla(liste->YENIKART);
    auto* kart = bekle<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(kart, nullptr);
    tikla(kart->StyleButon1);
    auto* hesaplar = bekle<DIGERHESAPLIST>("DIGERHESAPLIST");
    ASSERT_NE(hesaplar, nullptr);
    hesaplar->GRID1->setFocus();
    // The letters are typed into the grid itself, which therefore needs the focus first. Both
    // accounts added above, Kira and Ziraat Bankası, contain "ra".
    test::tuslar(hesaplar->GRID1, QStringLiteral("ra"));
    QTest::keyClick(hesaplar->GRID1, Qt::Key_Down);
    isle();
    EXPECT_TRUE(ekrandaOlmali(hesaplar));
    resimKaydet(QStringLiteral("defter-hesap-secici"));
    // Enter hands the account to the card, which comes to the front.
    QTest::keyClick(hesaplar->GRID1, Qt::Key_Return);
    isle();
    // A filled id shows that the account reached the card. Unlike the journal's picker, this one
    // is still there after the choice and is used once more below.
    EXPECT_FALSE(kart->TxtId->text().isEmpty());
    tikla(hesaplar->xxx);
    EXPECT_TRUE(ekrandaOlmali(kart));
    resimKaydet(QStringLiteral("defter-kart"));
}

ONM_MOTORLAR(DefterEkrani);

}  // namespace
}  // namespace onm
