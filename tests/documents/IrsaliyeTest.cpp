#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/AcanPencereler.h"
#include "documents/KayitOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

const QString Satis = QStringLiteral("Satış İrsaliyesi");
const QString Alis = QStringLiteral("Alış İrsaliyesi");

class IrsaliyeTest : public BelgeTesti {
  protected:
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."), 0, 5.0);
        stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 120, QStringLiteral("Koli"), 12,
             QStringLiteral("869001"));
        stok(2, QStringLiteral("B2"), QStringLiteral("Kablo"), 10);
        // Lamba (twelve "Koli" make one "Adet"): 10 bought at 100 (lot 11), 10 at 130 (lot
        // 12), 4 sold out of lot 11, 2 bought at 240 with their second-unit quantity (lot 14).
        const QString a1 = QStringLiteral("0001");
        hareket(a1, QDate(2024, 1, 2), EvrakKodu::Alis_Faturasi, IslemKodu::Alis_Kalemi, 10, 0,
                1000, 11);
        hareket(a1, QDate(2024, 1, 5), EvrakKodu::Alis_Irsaliyesi, IslemKodu::Alis_Irsaliye_Kalemi,
                10, 0, 1300, 12);
        hareket(a1, QDate(2024, 1, 7), EvrakKodu::Satis_Faturasi, IslemKodu::Satis_Kalemi, 0, 4,
                600, 11);
        hareket(a1, QDate(2024, 1, 9), EvrakKodu::Alis_Faturasi, IslemKodu::Alis_Kalemi, 2, 0, 240,
                14, 24);
    }

    void TearDown() override {
        acanlar::acanlariKapat();
        BelgeTesti::TearDown();
    }

    IRSALIYE* i() { return static_cast<IRSALIYE*>(b.data()); }
};

TEST_P(IrsaliyeTest, OpensAsTheDispatchNoteWindow) {
    ASSERT_TRUE(irsaliyeAc());
    EXPECT_EQ(b->windowTitle(), QStringLiteral("İrsaliye"));
    EXPECT_EQ(b->Frames1->Caption(), QStringLiteral("İrsaliye Formu"));
    ASSERT_EQ(b->Cmbİslm->count(), 2);
    EXPECT_EQ(b->Cmbİslm->itemText(0), Alis);
    EXPECT_EQ(b->Cmbİslm->itemText(1), Satis);
    EXPECT_TRUE(b->Cmbİslm->currentText().isEmpty());
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("0"));
    EXPECT_EQ(b->CmbDzyn->currentText(), QStringLiteral("IRSALIYE"));
    EXPECT_EQ(b->CmbDp->currentText(), QStringLiteral("01   Genel"));
    EXPECT_EQ(b->TxtFtr->maxLength(), 15);
    EXPECT_FALSE(b->BtnYzdr->isEnabled());
    // No salesman box, commission or grouped view; the salesman column shows in the grid.
    for (QWidget* w : {static_cast<QWidget*>(b->CmbPlsyr), static_cast<QWidget*>(b->YENIKART),
                       static_cast<QWidget*>(b->StyleButon9)}) {
        EXPECT_FALSE(w->isVisibleTo(b)) << w->objectName().toStdString();
    }
    EXPECT_FALSE(b->GRID1->isColumnHidden(KalemPlasiyer));
    for (int sutun : {0, 10, 11, 12, 15}) {
        EXPECT_TRUE(b->GRID1->isColumnHidden(sutun)) << sutun;
    }
    b->TxtStkKd->setFocus();
    olaylar();
    EXPECT_EQ(oturum().AktifGirisFormu, QStringLiteral("IRS"));
}

// The totals of the four option combinations, the table every document window shows (the
// dispatch note's own TOPLAM with VAT included aside).
TEST_P(IrsaliyeTest, TotalsTable) {
    ASSERT_TRUE(irsaliyeAc());
    toplamTablosu();
}

// The dispatch note takes a general discount once, as the invoice does: ticked, 10 typed as the
// rate, then 1 x 100,00 at 18 % is the line 100,00 with no discount of its own, İskonto 10,00,
// KDV 16,20, GENEL TOPLAM 106,20; the line-discount box stays locked.
TEST_P(IrsaliyeTest, GeneralDiscountIsTakenOnce) {
    ASSERT_TRUE(irsaliyeAc());
    basligiYaz(Satis);
    tikla(b->Chİsk);
    yaz(b->CmbTplmİsk, QStringLiteral("10"));
    enter(b->CmbTplmİsk);
    satirGir(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("100"));
    EXPECT_FALSE(b->Cmbİsk->isEnabled());
    ASSERT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("100,00"));
    EXPECT_EQ(hucreMetni(0, KalemIskonto), QStringLiteral("0,00"));
    EXPECT_EQ(b->TxtİskTplm->text(), QStringLiteral("10,00"));
    EXPECT_EQ(b->TxtKdvTplm->text(), QStringLiteral("16,20"));
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("106,20"));
}

// The 22 steps of the Enter chain from the account title to "Ekle", with the Left arrow back
// at each step.
TEST_P(IrsaliyeTest, KeyChainOfTwentyTwoSteps) {
    ASSERT_TRUE(irsaliyeAc());
    calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 57 WHERE On_Taki = 'I'"));
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
    ASSERT_EQ(QApplication::focusWidget(), b->Cmbİslm);
    EXPECT_TRUE(b->KydYzdr->text().isEmpty());
    yaz(b->Cmbİslm, QStringLiteral("S"));
    EXPECT_EQ(b->Cmbİslm->currentText(), Satis);  // type-ahead
    enter(b->Cmbİslm);
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("57"));  // series "I", not advanced

    // Enter walks on from each box; the Left arrow walks back.
    struct Adim {
        QWidget* kutu;
        QWidget* sonraki;
        QWidget* onceki;
    };
    const Adim adimlar[] = {
        {b->TxtFtr, b->DtTrh, b->Cmbİslm},        {b->DtTrh, b->CmbPrBrm, b->TxtFtr},
        {b->CmbPrBrm, b->TxtDvzKur, b->DtTrh},    {b->TxtDvzKur, b->TxtDvz2Kur, b->CmbPrBrm},
        {b->TxtDvz2Kur, b->TxtAck, b->TxtDvzKur}, {b->TxtAck, b->DtVade, b->TxtDvz2Kur},
        {b->DtVade, b->CmbTplmİsk, b->TxtAck},    {b->CmbTplmİsk, b->TxtLot, b->DtVade},
        {b->TxtLot, b->TxtBrcd, b->CmbTplmİsk},   {b->TxtBrcd, b->CmbDp, b->TxtLot},
        {b->CmbDp, b->TxtStkKd, b->TxtBrcd},
    };
    for (const Adim& a : adimlar) {
        ASSERT_EQ(QApplication::focusWidget(), a.kutu) << a.kutu->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        olaylar();
        EXPECT_EQ(QApplication::focusWidget(), a.onceki) << a.kutu->objectName().toStdString();
        a.kutu->setFocus();
        olaylar();
        enter(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), a.sonraki) << a.kutu->objectName().toStdString();
    }
    // The line entry: the code loads the stock, then quantity, unit, price, currency,
    // discount percent, discount amount and the amount whose Enter presses "Ekle".
    yaz(b->TxtStkKd, QStringLiteral("A1"));
    enter(b->TxtStkKd);
    ASSERT_EQ(QApplication::focusWidget(), b->TxtMktr1);
    yaz(b->TxtMktr1, QStringLiteral("3"));
    QTest::keyClick(b->TxtMktr1, Qt::Key_Right);  // the Right arrow goes on as Enter
    olaylar();
    ASSERT_EQ(QApplication::focusWidget(), b->CmbBrm);
    enter(b->CmbBrm);
    ASSERT_EQ(QApplication::focusWidget(), b->CmbBrmFyt);
    yaz(b->CmbBrmFyt, QStringLiteral("150"));
    enter(b->CmbBrmFyt);
    ASSERT_EQ(QApplication::focusWidget(), b->CmbPr);
    enter(b->CmbPr);
    ASSERT_EQ(QApplication::focusWidget(), b->Cmbİsk);  // VAT is off the Enter path
    QTest::keyClick(b->Cmbİsk->lineEdit(), Qt::Key_Left);
    olaylar();
    ASSERT_EQ(QApplication::focusWidget(), b->TxtKdv);
    QTest::keyClick(b->TxtKdv, Qt::Key_Right);
    olaylar();
    EXPECT_EQ(QApplication::focusWidget(), b->TxtKdv);
    b->Cmbİsk->setFocus();
    yaz(b->Cmbİsk, QStringLiteral("10"));
    enter(b->Cmbİsk);
    ASSERT_EQ(QApplication::focusWidget(), b->Txtİsk);
    enter(b->Txtİsk);
    ASSERT_EQ(QApplication::focusWidget(), b->TxtTtr);
    EXPECT_EQ(b->TxtTtr->text(), QStringLiteral("405,00"));
    enter(b->TxtTtr);

    ASSERT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_TRUE(sorular.isEmpty());  // stock on hand: no question
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("405,00"));
    EXPECT_EQ(hucreMetni(0, KalemAlisFiyati), QStringLiteral("300,00"));  // 3 first in at 100
    EXPECT_EQ(QApplication::focusWidget(), b->TxtStkKd);
    EXPECT_FALSE(b->Cmbİslm->isEnabled());
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("477,90"));
}

// A purchase note never gets a number or the stock question; a sales note without start
// numbers sends the user to set them.
TEST_P(IrsaliyeTest, NumberProposalAndStockQuestionByType) {
    ASSERT_TRUE(irsaliyeAc());
    yaz(b->Cmbİslm, Alis);
    enter(b->Cmbİslm);
    EXPECT_TRUE(b->TxtFtr->text().isEmpty());
    satirGir(QStringLiteral("B2"), QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_TRUE(hucreMetni(0, KalemAlisFiyati).isEmpty());  // a purchase line has no cost
    b->YENI_Click();
    calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 0 WHERE On_Taki = 'I'"));
    yaz(b->Cmbİslm, Satis);
    enter(b->Cmbİslm);
    EXPECT_TRUE(b->TxtFtr->text().isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.contains(
        QStringLiteral("Evrak Başlangıç Numaralarınız Düzenlenmemiş. Lütfen Düzenleyin.")));
    pencereyiKapat(acikPencere(QStringLiteral("EVRAKBAS")));
    QApplication::setActiveWindow(alan.get());
    olaylar();
    soruCevabi = false;
    satirGir(QStringLiteral("B2"), QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(sorular.value(0), QStringLiteral("Ürün Stoklarda Yok Devam Edilsin mi?"));
    EXPECT_EQ(b->model().kalemSayisi(), 0);
}

// The note's own answers in the entry: a quantity that is no number becomes 0, a barcode no
// card has is told and opens nothing.
TEST_P(IrsaliyeTest, QuantityAndBarcodeMisses) {
    hak(QStringLiteral("HIZLISTOKKARTTANIM"), 1, 1);
    ASSERT_TRUE(irsaliyeAc());
    yaz(b->TxtMktr1, QStringLiteral("abc"));
    enter(b->TxtMktr1);
    EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Lütfen Sayısal Değer giriniz"));
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("0"));
    b->TxtMktr1->clear();
    b->TxtMktr1->setFocus();
    enter(b->TxtMktr1);
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("0"));
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);

    yaz(b->TxtBrcd, QStringLiteral("000"));
    enter(b->TxtBrcd);
    EXPECT_EQ(mesajlar.mesajlar.value(1), QStringLiteral("Stok Bulunamadı."));
    EXPECT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), b->CmbDp);
    EXPECT_TRUE(b->TxtSid->text().isEmpty());
    EXPECT_EQ(b->CmbStk->count(), 2);

    yaz(b->TxtBrcd, QStringLiteral("869001"));
    enter(b->TxtBrcd);
    EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("A1"));
    EXPECT_EQ(b->TxtSid->text(), QStringLiteral("0001"));
    EXPECT_EQ(QApplication::focusWidget(), b->CmbDp);
}

// The cost a sales line carries: out of a lot at the lot's incoming cost, without a lot by the
// company's costing method, quantities in the card's first unit on both sides, as the line
// stores them (1 Koli is a twelfth of an Adet, 0,083333333333 to twelve decimals: at 100 first
// in, 8,3333333333 -> 8,33; out of lot 12 at 130, 10,83333333329 -> 10,83).
TEST_P(IrsaliyeTest, LineCostCaseTable) {
    ASSERT_TRUE(irsaliyeAc());
    struct Durum {
        const char* ad;
        const char* yontem;  // Maliyet_Tur: "IGIC" or "SGIC" ticked, or neither
        const char* lot;
        const char* miktar;
        int birim;  // 0 first unit, 1 second
        const char* maliyet;
    };
    const Durum durumlar[] = {
        {"first in", "IGIC", "", "3", 0, "300,00"},
        {"first in across purchases", "IGIC", "", "8", 0, "860,00"},
        {"last in", "SGIC", "", "3", 0, "370,00"},
        // 18 on hand, the other 12 at the last purchase's 120.
        {"more than on hand, last in", "SGIC", "", "30", 0, "3.460,00"},
        {"no method ticked: first in", "", "", "3", 0, "300,00"},
        {"second unit: a twelfth of the first", "IGIC", "", "1", 1, "8,33"},
        {"lot", "IGIC", "12", "2", 0, "260,00"},
        {"lot sold in the second unit", "IGIC", "12", "1", 1, "10,83"},
        {"lot whose second-unit quantity is kept too", "IGIC", "14", "3", 0, "360,00"},
        {"lot with a sale posted out of it", "IGIC", "11", "2", 0, "200,00"},
    };
    for (const Durum& c : durumlar) {
        const QString yontem = QString::fromLatin1(c.yontem);
        calistir(
            sirket(), QStringLiteral("UPDATE Maliyet_Tur SET IGIC = ?, SGIC = ?"),
            {yontem == QLatin1String("IGIC") ? 1 : 0, yontem == QLatin1String("SGIC") ? 1 : 0});
        b->YENI_Click();
        b->Cmbİslm->setEditText(Satis);
        b->TxtLot->setText(QString::fromLatin1(c.lot));
        yaz(b->TxtStkKd, QStringLiteral("A1"));
        enter(b->TxtStkKd);
        b->TxtMktr1->setText(QString::fromLatin1(c.miktar));
        b->CmbBrm->setCurrentIndex(c.birim);
        b->CmbBrm->setEditText(b->CmbBrm->itemText(c.birim));
        b->CmbBrmFyt->setEditText(QStringLiteral("10"));
        b->TTRHESAPLA();
        b->StyleButon3->click();
        ASSERT_EQ(b->model().kalemSayisi(), 1) << c.ad;
        EXPECT_EQ(hucreMetni(0, KalemAlisFiyati), QString::fromUtf8(c.maliyet)) << c.ad;
    }
    // The costing methods leave the unit cost per first unit for the stock in the entry.
    b->TxtSid->setText(QStringLiteral("0001"));
    b->CmbBrm->setEditText(QStringLiteral("Adet"));
    b->TxtMktr1->setText(QStringLiteral("8"));
    b->IGIC();
    EXPECT_EQ(b->BirimMaliyet, Ondalik::oku(QStringLiteral("107,5")));
    b->SGIC();
    ASSERT_TRUE(b->BirimMaliyet);
    EXPECT_EQ(b->BirimMaliyet->duzMetin(), QStringLiteral("127,5"));
    // A card with no purchase costs nothing, and the stock question comes first.
    b->YENI_Click();
    b->Cmbİslm->setEditText(Satis);
    satirGir(QStringLiteral("B2"), QStringLiteral("2"), QStringLiteral("10"));
    EXPECT_EQ(hucreMetni(0, KalemAlisFiyati), QStringLiteral("0,00"));
}

// Lines are added, taken back and replaced over their own row, and deleted; a saved line is
// voided with its cost record by the next save, never at the click.
TEST_P(IrsaliyeTest, AddReplaceAndDeleteLines) {
    ASSERT_TRUE(irsaliyeAc());
    b->Cmbİslm->setEditText(Alis);
    satirGir(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("100"));
    satirGir(QStringLiteral("B2"), QStringLiteral("5"), QStringLiteral("10"));
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    EXPECT_EQ(b->GRID1->rowCount(), 3);
    b->model().kayitNolariniYaz(0, QStringLiteral("41"), QStringLiteral("42"));

    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {},
                      b->GRID1->visualItemRect(b->GRID1->item(1, 2)).center());
    EXPECT_EQ(b->TxtRow->text(), QStringLiteral("2"));
    EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("B2"));
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("5"));
    b->TxtMktr1->setText(QStringLiteral("7"));
    b->TTRHESAPLA();
    b->StyleButon3->click();
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    EXPECT_EQ(hucreMetni(1, KalemMiktar), QStringLiteral("7"));
    EXPECT_EQ(hucreMetni(1, KalemTutar), QStringLiteral("70,00"));
    EXPECT_TRUE(b->TxtRow->text().isEmpty());
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("318,60"));

    // No keeps the line but marks the note changed.
    b->KydYzdr->setText(QStringLiteral("0"));
    soruCevabi = false;
    b->GRID1->setCurrentCell(0, 2);
    b->StyleButon4->click();
    EXPECT_EQ(sorular.value(0), QStringLiteral("Seçilen Kalem İrsaliyeden Silinecektir.İşlemin "
                                               "Geri Dönüşümü Yoktur. Devam Edilsin mi?"));
    EXPECT_EQ(b->model().kalemSayisi(), 2);
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));

    soruCevabi = true;
    b->StyleButon4->click();
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Silme İşlemi Tamamlandı.")));
    ASSERT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_EQ(hucreMetni(0, KalemStokKodu), QStringLiteral("B2"));
    EXPECT_EQ(b->model().silinecekKayitlar(), (QStringList{"41", "42"}));
    EXPECT_EQ(
        tekDeger(sirket(), QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil <> 0")).toInt(), 0);
    EXPECT_FALSE(b->Cmbİslm->isEnabled());

    // The last line goes: the type is free again and the totals are zero.
    b->GRID1->setCurrentCell(0, 2);
    b->StyleButon4->click();
    EXPECT_EQ(b->model().kalemSayisi(), 0);
    EXPECT_EQ(b->GRID1->rowCount(), 1);
    EXPECT_TRUE(b->Cmbİslm->isEnabled());
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("0,00"));
}

// An account code no card has is told and the window keeps its lines.
TEST_P(IrsaliyeTest, UnknownAccountKeepsTheWindowAndItsLines) {
    ASSERT_TRUE(irsaliyeAc());
    b->Cmbİslm->setEditText(Alis);
    satirGir(QStringLiteral("B2"), QStringLiteral("1"), QStringLiteral("10"));
    b->TxtAhs->setText(QStringLiteral("120"));
    b->TxtGrp->setText(QStringLiteral("01"));
    b->TxtHsp->setText(QStringLiteral("999"));
    b->TxtHsp->setFocus();
    enter(b->TxtHsp);
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Hesap Bulunamadı")));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_TRUE(b->TxtHsp->text().isEmpty());
}

TEST_P(IrsaliyeTest, ReadOnlyLeavesNothingThatWrites) {
    hak(QStringLiteral("IRSALIYE"), 1, 0);
    hak(QStringLiteral("SIRKETBILGILERI"), 1, 1);
    ASSERT_TRUE(irsaliyeAc());
    for (QWidget* w : {static_cast<QWidget*>(b->KAYDET), static_cast<QWidget*>(b->Sil_),
                       static_cast<QWidget*>(b->YENI), static_cast<QWidget*>(b->StyleButon3),
                       static_cast<QWidget*>(b->StyleButon4), static_cast<QWidget*>(b->OpLot)}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // Enter on the amount presses nothing.
    b->Cmbİslm->setEditText(Alis);
    yaz(b->TxtStkKd, QStringLiteral("B2"));
    enter(b->TxtStkKd);
    b->TxtTtr->setFocus();
    enter(b->TxtTtr);
    EXPECT_EQ(b->model().kalemSayisi(), 0);
}

// A save refused (the note has no number and no account yet) writes nothing and leaves the
// note unsaved; closing then asks with the note's own question.
TEST_P(IrsaliyeTest, ARefusedSaveLeavesTheNoteUnsavedAndClosingAsks) {
    ASSERT_TRUE(irsaliyeAc());
    b->Cmbİslm->setEditText(Alis);
    satirGir(QStringLiteral("B2"), QStringLiteral("1"), QStringLiteral("10"));
    mesajlar.mesajlar.clear();
    b->KAYDET->click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{IrsaliyeMesaji::NumaraYok});
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT COUNT(*) FROM Kayit")).toInt(), 4);
    soruCevabi = false;
    b->xxx->click();
    olaylar();
    ASSERT_TRUE(b);
    EXPECT_EQ(sorular.value(0),
              QStringLiteral("İrsaliye Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"));
    soruCevabi = true;
    b->CIK->click();
    olaylar();
    EXPECT_FALSE(b);
}

// The dispatch-note list and the statement's open dispatch-notes tab open a saved note in the
// note window: the note of the row, its type locked until "Yeni" frees it; closing right after
// the load asks nothing.
TEST_P(IrsaliyeTest, OpenedByNumberFromAnotherWindow) {
    EvrakModeli m = belgeModeli(Satis, QStringLiteral("I-9"), {{"0002", "3", "Adet", "10", "30"}});
    ASSERT_EQ(irsaliyeKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    acanlar::acanlariHazirla([this](const QString& a, int o, int y) { hak(a, o, y); });
    acanlarBelgeyiAcar(
        {
            {"IRSALIYELIST",
             [] {
                 auto* l = acanlar::listeyiAc<IRSALIYELIST>("IRSALIYELIST");
                 return l == nullptr ? nullptr
                                     : acanlar::listedenAc(l, QStringLiteral("I-9"), "IRSALIYE");
             }},
            {"CARIEKSTRE",
             [] {
                 CARIEKSTRE* e = acanlar::ekstreyiAc(QStringLiteral("Çağrı Ltd."));
                 return e == nullptr ? nullptr
                                     : acanlar::sekmedenAc(e, 1, e->GRID3, QStringLiteral("I-9"),
                                                           "IRSALIYE");
             }},
        },
        QStringLiteral("I-9"), Satis, KalemMiktar, QStringLiteral("3"));
}

ONM_MOTORLAR(IrsaliyeTest);

// The invoice window shows the same totals table.
class FaturaToplamTest : public BelgeTesti {
  protected:
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 120);
    }
};

TEST_P(FaturaToplamTest, TotalsTable) {
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    toplamTablosu();
}

ONM_MOTORLAR(FaturaToplamTest);

}  // namespace
}  // namespace onm::test
