#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Oturum.h"
#include "documents/FaturaOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

class FaturaTest : public FaturaTesti {
  protected:
    void SetUp() override {
        FaturaTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."), 0, 5.0);
        stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 120, QStringLiteral("Koli"), 12,
             QStringLiteral("869001"));
        stok(2, QStringLiteral("B2"), QStringLiteral("Kablo"), 10, {}, 1, {}, 153, 0,
             QStringLiteral("USD"));
        stokGirisi(QStringLiteral("0001"), 50, 4000);
    }
};

TEST_P(FaturaTest, OpensWithItsDefaults) {
    ASSERT_TRUE(ac());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fatura"));
    EXPECT_EQ(f->KydYzdr->text(), QStringLiteral("0"));
    EXPECT_EQ(f->CmbDp->currentText(), QStringLiteral("01   Genel"));
    EXPECT_EQ(f->CmbDzyn->currentText(), QStringLiteral("FATURA"));
    EXPECT_EQ(f->CmbYzc->currentText(), QStringLiteral("Varsayılan"));
    EXPECT_EQ(f->TxtDvzKur->text(), QStringLiteral("30,2500"));
    EXPECT_EQ(f->DtTrh->text().right(4), QStringLiteral("2024"));
    EXPECT_FALSE(f->OpLot->isChecked());
    EXPECT_EQ(f->CmbHspAd->count(), 1);
    EXPECT_EQ(f->GRID1->columnCount(), 17);
    EXPECT_EQ(f->GRID1->rowCount(), 1);  // the empty entry row under the headings
    for (int sutun : {0, 10, 11, 12, 14, 15}) {
        EXPECT_TRUE(f->GRID1->isColumnHidden(sutun)) << sutun;
    }
    EXPECT_EQ(f->GRID1->horizontalHeaderItem(16)->text(), QStringLiteral("Açıklama"));
    EXPECT_EQ(f->GRID2->columnCount(), 5);
    // Other windows find the controls by their names, Turkish letters included.
    EXPECT_EQ(f->findChild<QComboBox*>(QStringLiteral("Cmbİslm")), f->Cmbİslm);
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("TxtİskTplm")), f->TxtİskTplm);
    denetimMetniYaz(f, "CmbTplmİsk", QStringLiteral("7"));
    EXPECT_EQ(denetimMetni(f, "Cmbİsk"), QStringLiteral("7"));
}

// Stock look-up into the line entry by code (Enter), by barcode (Enter) and by name (leaving
// the name box).
TEST_P(FaturaTest, StockLookupByCodeBarcodeAndName) {
    ASSERT_TRUE(ac());
    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    EXPECT_EQ(f->CmbStk->currentText(), QStringLiteral("Lamba"));
    EXPECT_EQ(f->TxtSid->text(), QStringLiteral("0001"));
    EXPECT_EQ(f->TxtBrcd->text(), QStringLiteral("869001"));
    EXPECT_EQ(f->TxtMktr1->text(), QStringLiteral("1"));
    EXPECT_EQ(f->CmbBrm->count(), 2);
    EXPECT_EQ(f->CmbBrmFyt->itemText(0), QStringLiteral("120,00"));
    EXPECT_EQ(f->TxtKdv->text(), QStringLiteral("18"));
    EXPECT_EQ(QApplication::focusWidget(), f->TxtMktr1);

    // An unknown code clears the stock fields and offers every name.
    yaz(f->TxtStkKd, QStringLiteral("ZZ"));
    enter(f->TxtStkKd);
    EXPECT_TRUE(f->TxtSid->text().isEmpty());
    EXPECT_EQ(f->CmbStk->count(), 2);

    yaz(f->TxtBrcd, QStringLiteral("869001"));
    enter(f->TxtBrcd);
    EXPECT_EQ(f->TxtStkKd->text(), QStringLiteral("A1"));
    EXPECT_EQ(f->TxtSid->text(), QStringLiteral("0001"));

    yaz(f->CmbStk, QStringLiteral("Kablo"));
    f->TxtMktr1->setFocus();
    olaylar();
    EXPECT_EQ(f->TxtStkKd->text(), QStringLiteral("B2"));
    EXPECT_EQ(f->TxtSid->text(), QStringLiteral("0002"));
    EXPECT_EQ(f->CmbPr->currentText(), QStringLiteral("USD"));

    // A barcode no card has: the message, and without rights on the quick card nothing opens.
    hak(QStringLiteral("HIZLISTOKKARTTANIM"), 1, 0);
    yaz(f->TxtBrcd, QStringLiteral("000"));
    enter(f->TxtBrcd);
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Stok Bulunamadı.")));
    EXPECT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), nullptr);
}

// From the account title along the Enter chain to a line in the grid and the totals.
TEST_P(FaturaTest, KeyChainFromAccountToLineToEkle) {
    ASSERT_TRUE(ac());
    yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(f->CmbHspAd);
    EXPECT_EQ(f->TxtHsp->text(), QStringLiteral("001"));
    EXPECT_EQ(f->TxtAhs->text(), QStringLiteral("120"));
    EXPECT_EQ(f->Cmbİsk->count(), 1);  // the account's discount rate
    EXPECT_EQ(QApplication::focusWidget(), f->Cmbİslm);
    EXPECT_TRUE(f->KydYzdr->text().isEmpty());

    calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 1001 WHERE On_Taki = 'F'"));
    yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
    enter(f->Cmbİslm);
    EXPECT_EQ(QApplication::focusWidget(), f->TxtFtr);
    EXPECT_EQ(f->TxtFtr->text(), QStringLiteral("1001"));  // series "F" proposed
    EXPECT_TRUE(f->YENIKART->isEnabled());

    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    ASSERT_EQ(QApplication::focusWidget(), f->TxtMktr1);
    yaz(f->TxtMktr1, QStringLiteral("3"));
    enter(f->TxtMktr1);
    EXPECT_EQ(QApplication::focusWidget(), f->CmbBrm);
    enter(f->CmbBrm);
    yaz(f->CmbBrmFyt, QStringLiteral("12,5"));
    enter(f->CmbBrmFyt);
    EXPECT_EQ(f->CmbBrmFyt->currentText(), QStringLiteral("12,50"));
    EXPECT_EQ(QApplication::focusWidget(), f->CmbPr);
    enter(f->CmbPr);
    yaz(f->Cmbİsk, QStringLiteral("10"));
    enter(f->Cmbİsk);
    EXPECT_EQ(QApplication::focusWidget(), f->Txtİsk);
    enter(f->Txtİsk);
    EXPECT_EQ(f->TxtTtr->text(), QStringLiteral("33,75"));
    EXPECT_EQ(f->Txtİsk->text(), QStringLiteral("3,75"));
    enter(f->TxtTtr);

    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(f->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(0, KalemStokKodu), QStringLiteral("A1"));
    EXPECT_EQ(hucre(0, KalemBirimFiyat), QStringLiteral("12,50"));
    EXPECT_EQ(hucre(0, KalemTutar), QStringLiteral("33,75"));
    EXPECT_EQ(hucre(0, KalemIskonto), QStringLiteral("3,75"));
    EXPECT_EQ(hucre(0, KalemDepo), QStringLiteral("01   Genel"));
    // First in, first out: 3 of the 50 bought for 4.000.
    EXPECT_EQ(hucre(0, KalemAlisFiyati), QStringLiteral("240,00"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("39,83"));
    EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("6,08"));
    EXPECT_FALSE(f->Cmbİslm->isEnabled());
    EXPECT_EQ(f->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->TxtStkKd->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->TxtStkKd);
}

// Sales invoices and purchase returns get the series' number; without start numbers the user
// is sent to set them. Purchase invoices carry the supplier's number.
TEST_P(FaturaTest, NumberProposalByType) {
    ASSERT_TRUE(ac());
    yaz(f->Cmbİslm, QStringLiteral("Alış Faturası"));
    enter(f->Cmbİslm);
    EXPECT_TRUE(f->TxtFtr->text().isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_FALSE(f->YENIKART->isEnabled());
    yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
    enter(f->Cmbİslm);
    EXPECT_TRUE(f->TxtFtr->text().isEmpty());
    EXPECT_EQ(mesajlar.mesajlar.value(0),
              QStringLiteral("Evrak Başlangıç Numaralarınız Düzenlenmemiş. Lütfen Düzenleyin."));
    EXPECT_NE(acikPencere(QStringLiteral("EVRAKBAS")), nullptr);
    // A number already there is never replaced.
    calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 5 WHERE On_Taki = 'F'"));
    f->TxtFtr->setText(QStringLiteral("X-1"));
    yaz(f->Cmbİslm, QStringLiteral("Alış İade Faturası"));
    enter(f->Cmbİslm);
    EXPECT_EQ(f->TxtFtr->text(), QStringLiteral("X-1"));
}

// A purchase-line without stock asks nothing; a sales line of a card with nothing on hand asks.
TEST_P(FaturaTest, StockWarningOnlyForGoodsLeaving) {
    ASSERT_TRUE(ac());
    struct Durum {
        const char* tur;
        const char* kod;
        bool soru;
    };
    for (const Durum& c :
         {Durum{"Alış Faturası", "B2", false}, Durum{"Satış Faturası", "A1", false},
          Durum{"Satış Faturası", "B2", true}}) {
        sorular.clear();
        f->YENI_Click();
        f->Cmbİslm->setEditText(QString::fromUtf8(c.tur));
        yaz(f->TxtStkKd, QString::fromUtf8(c.kod));
        enter(f->TxtStkKd);
        f->CmbBrmFyt->setEditText(QStringLiteral("10"));
        f->TTRHESAPLA();
        f->StyleButon3->click();
        EXPECT_EQ(sorular.contains(QStringLiteral("Ürün Stoklarda Yok Devam Edilsin mi?")), c.soru)
            << c.tur << c.kod;
        EXPECT_EQ(f->model().kalemSayisi(), 1) << c.tur << c.kod;
    }
}

TEST_P(FaturaTest, EkleChecksInOrder) {
    ASSERT_TRUE(ac());
    f->StyleButon3->click();
    EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Lütfen İşlem Türünü Seçiniz."));
    EXPECT_EQ(f->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->Cmbİslm->isEnabled());
    f->Cmbİslm->setEditText(QStringLiteral("Alış Faturası"));
    f->StyleButon3->click();
    EXPECT_EQ(mesajlar.mesajlar.value(1), QStringLiteral("Lütfen Stok Seçimini Yapınız"));
    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    f->CmbBrm->setEditText(QStringLiteral("Kg"));
    f->StyleButon3->click();
    EXPECT_EQ(mesajlar.mesajlar.value(2),
              QStringLiteral("Lütfen Stok Tanımınızı ve Birim Seçiminizi Kontrol Ediniz."));
    EXPECT_EQ(f->model().kalemSayisi(), 0);
}

// A taken-back line is written over its own row. "Sil" on a line above it empties the entry and
// ends the edit, so the line typed next is a new one and the line taken back stays as it was;
// deleting a saved line voids nothing until the save.
TEST_P(FaturaTest, EditAndDeleteLines) {
    ASSERT_TRUE(ac());
    f->Cmbİslm->setEditText(QStringLiteral("Alış Faturası"));
    for (const char* kod : {"A1", "B2"}) {
        yaz(f->TxtStkKd, QString::fromLatin1(kod));
        enter(f->TxtStkKd);
        f->CmbBrmFyt->setEditText(QStringLiteral("10"));
        f->CmbPr->setCurrentIndex(0);
        f->TTRHESAPLA();
        f->StyleButon3->click();
    }
    ASSERT_EQ(f->model().kalemSayisi(), 2);
    f->model().kayitNolariniYaz(0, QStringLiteral("41"), QStringLiteral("42"));

    QTest::mouseClick(f->GRID1->viewport(), Qt::LeftButton, {},
                      f->GRID1->visualItemRect(f->GRID1->item(1, 2)).center());
    EXPECT_EQ(f->TxtRow->text(), QStringLiteral("2"));
    EXPECT_EQ(f->TxtStkKd->text(), QStringLiteral("B2"));

    f->GRID1->setCurrentCell(0, 2);
    f->StyleButon4->click();
    EXPECT_TRUE(sorular.contains(QStringLiteral(
        "Seçilen Kalem Faturadan Silinecektir.İşlemin Geri Dönüşümü Yoktur. Devam Edilsin mi?")));
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Silme İşlemi Tamamlandı.")));
    EXPECT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_TRUE(f->TxtRow->text().isEmpty());
    EXPECT_TRUE(f->TxtStkKd->text().isEmpty());
    EXPECT_EQ(f->model().silinecekKayitlar(), (QStringList{"41", "42"}));

    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    f->TxtMktr1->setText(QStringLiteral("5"));
    f->CmbBrmFyt->setEditText(QStringLiteral("10"));
    f->TTRHESAPLA();
    f->StyleButon3->click();
    ASSERT_EQ(f->model().kalemSayisi(), 2);
    EXPECT_EQ(hucre(0, KalemStokKodu), QStringLiteral("B2"));
    EXPECT_EQ(hucre(0, KalemMiktar), QStringLiteral("1"));
    EXPECT_EQ(hucre(1, KalemStokKodu), QStringLiteral("A1"));
    EXPECT_EQ(hucre(1, KalemMiktar), QStringLiteral("5"));
    EXPECT_EQ(f->GRID1->rowCount(), 3);

    // The empty entry row is no line: "Sil" on it removes nothing.
    sorular.clear();
    f->GRID1->setCurrentCell(2, 2);
    f->StyleButon4->click();
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_EQ(f->GRID1->rowCount(), 3);
}

// "Yeni" empties the document and keeps the account keys, currency, rates, dates and options.
TEST_P(FaturaTest, YeniKeepsWhatItKeeps) {
    ASSERT_TRUE(ac());
    yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(f->CmbHspAd);
    f->Cmbİslm->setEditText(QStringLiteral("Alış Faturası"));
    f->TxtFtr->setText(QStringLiteral("A-77"));
    f->TxtAck->setText(QStringLiteral("not"));
    f->OpKdv->setChecked(true);
    f->CmbPrBrm->setEditText(QStringLiteral("USD"));
    const QString tarih = f->DtTrh->text();
    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    f->CmbBrmFyt->setEditText(QStringLiteral("10"));
    f->TTRHESAPLA();
    f->StyleButon3->click();
    f->TxtKdvKyt->setText(QStringLiteral("9"));
    ASSERT_EQ(f->model().kalemSayisi(), 1);

    f->YENI_Click();
    EXPECT_EQ(f->model().kalemSayisi(), 0);
    EXPECT_EQ(f->GRID1->rowCount(), 1);
    EXPECT_TRUE(f->TxtFtr->text().isEmpty());
    EXPECT_TRUE(f->TxtAck->text().isEmpty());
    EXPECT_TRUE(f->CmbHspAd->currentText().isEmpty());
    EXPECT_TRUE(f->Cmbİslm->currentText().isEmpty());
    EXPECT_TRUE(f->Cmbİslm->isEnabled());
    EXPECT_TRUE(f->TxtKdvKyt->text().isEmpty());
    EXPECT_EQ(f->TxtMktr1->text(), QStringLiteral("1"));
    EXPECT_EQ(f->TxtKdv->text(), QStringLiteral("0"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->KydYzdr->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->BtnYzdr->isEnabled());
    // Kept:
    EXPECT_EQ(f->TxtHsp->text(), QStringLiteral("001"));
    EXPECT_EQ(f->CmbPrBrm->currentText(), QStringLiteral("USD"));
    EXPECT_TRUE(f->OpKdv->isChecked());
    EXPECT_EQ(f->DtTrh->text(), tarih);
    EXPECT_EQ(f->TxtDvzKur->text(), QStringLiteral("30,25"));
}

// An account code no card has is reported and the window keeps its lines.
TEST_P(FaturaTest, UnknownAccountKeepsTheWindow) {
    ASSERT_TRUE(ac());
    f->Cmbİslm->setEditText(QStringLiteral("Alış Faturası"));
    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    f->StyleButon3->click();
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    f->TxtAhs->setText(QStringLiteral("120"));
    f->TxtGrp->setText(QStringLiteral("01"));
    f->TxtHsp->setText(QStringLiteral("999"));
    f->FILTRELE();
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Hesap Bulunamadı")));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->model().kalemSayisi(), 1);
}

TEST_P(FaturaTest, ReadOnlyDisablesEveryWriter) {
    hak(QStringLiteral("FATURA"), 1, 0);
    hak(QStringLiteral("SIRKETBILGILERI"), 1, 1);
    ASSERT_TRUE(ac());
    for (QWidget* w : {static_cast<QWidget*>(f->KAYDET), static_cast<QWidget*>(f->Sil_),
                       static_cast<QWidget*>(f->YENI), static_cast<QWidget*>(f->StyleButon3),
                       static_cast<QWidget*>(f->StyleButon4), static_cast<QWidget*>(f->OpLot)}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
}

// The lot switch is the company's: it changes only with write rights on the company settings.
TEST_P(FaturaTest, LotSwitchNeedsCompanyRights) {
    ASSERT_TRUE(ac());
    EXPECT_FALSE(f->OpLot->isEnabled());
    pencereyiKapat(f);
    olaylar();
    ASSERT_FALSE(f);
    hak(QStringLiteral("SIRKETBILGILERI"), 1, 1);
    ASSERT_TRUE(ac());
    ASSERT_TRUE(f->OpLot->isEnabled());
    f->OpLot->click();
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT Lot_Kullan FROM SIRKET")).toInt(), 1);
}

TEST_P(FaturaTest, ClosingAsksOnlyWithUnsavedChanges) {
    ASSERT_TRUE(ac());
    f->TxtAck->setText(QStringLiteral("değişti"));
    soruCevabi = false;
    f->CIK->click();
    olaylar();
    ASSERT_TRUE(f);
    EXPECT_EQ(sorular.value(0), QStringLiteral("Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"));
    f->YENI_Click();
    sorular.clear();
    f->xxx->click();
    olaylar();
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_FALSE(f);
}

// Discount on the total: the lines lose their own discounts and the totals follow the rate.
TEST_P(FaturaTest, GeneralDiscountAndVatIncluded) {
    ASSERT_TRUE(ac());
    f->Cmbİslm->setEditText(QStringLiteral("Alış Faturası"));
    yaz(f->TxtStkKd, QStringLiteral("A1"));
    enter(f->TxtStkKd);
    f->CmbBrmFyt->setEditText(QStringLiteral("100"));
    f->Cmbİsk->setEditText(QStringLiteral("10"));
    f->TTRHESAPLA();
    f->StyleButon3->click();
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("106,20"));
    f->Chİsk->click();
    EXPECT_EQ(hucre(0, KalemTutar), QStringLiteral("100,00"));
    EXPECT_EQ(hucre(0, KalemIskonto), QStringLiteral("0,00"));
    f->CmbTplmİsk->setEditText(QStringLiteral("10"));
    EXPECT_EQ(f->Cmbİsk->currentText(), QStringLiteral("10"));
    EXPECT_EQ(f->TxtİskTplm->text(), QStringLiteral("10,00"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("106,20"));
    // With VAT included the VAT is the VAT inside 90,00: 90 x 18 / 118 = 13,7288 -> 13,73.
    f->OpKdv->click();
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("90,00"));
    EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("13,73"));
    EXPECT_EQ(f->TxtAraTplm->text(), QStringLiteral("76,27"));
}

// A general discount is taken once, whatever order the user ticks "İskonto Genel Toplamda
// Kullanılsın", types the rate and adds the line in: 1 x 100,00 at 18 % under 10 % is the
// line 100,00 without a discount of its own, İskonto 10,00, KDV 16,20, GENEL TOPLAM 106,20, and
// the customer is debited 106,20. A line added to the invoice loaded back takes none either.
TEST_P(FaturaTest, GeneralDiscountIsTakenOnceInEveryOrder) {
    enum Adim { Tik, Oran, Satir };
    const struct {
        const char* ad;
        std::vector<Adim> adimlar;
    } durumlar[] = {
        {"tick, rate, line", {Tik, Oran, Satir}}, {"rate, tick, line", {Oran, Tik, Satir}},
        {"tick, line, rate", {Tik, Satir, Oran}}, {"line, tick, rate", {Satir, Tik, Oran}},
        {"rate, line, tick", {Oran, Satir, Tik}},
    };
    const auto borc = [this] {
        return tekDeger(sirket(), QStringLiteral("SELECT COALESCE(SUM(Borc), 0) FROM Cari_Bakiye "
                                                 "WHERE Grupkod = '01' AND MID1 = '001'"))
            .toDouble();
    };
    // A1 by its code, typed at 100,00, added by Enter in the amount box as the user does.
    const auto satirEkle = [this] {
        yaz(f->TxtStkKd, QStringLiteral("A1"));
        enter(f->TxtStkKd);
        yaz(f->CmbBrmFyt, QStringLiteral("100"));
        enter(f->CmbBrmFyt);
        f->TxtTtr->setFocus(Qt::OtherFocusReason);
        enter(f->TxtTtr);
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(ac());
        yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(f->CmbHspAd);
        yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
        enter(f->Cmbİslm);
        const QString no = QStringLiteral("%1").arg(700 + ++n);
        yaz(f->TxtFtr, no);
        for (const Adim a : d.adimlar) {
            if (a == Tik) {
                QTest::mouseClick(f->Chİsk, Qt::LeftButton);
            } else if (a == Oran) {
                yaz(f->CmbTplmİsk, QStringLiteral("10"));
                enter(f->CmbTplmİsk);
            } else {
                satirEkle();
            }
            olaylar();
        }
        ASSERT_TRUE(f->Chİsk->isChecked());
        ASSERT_EQ(f->GRID1->rowCount(), 2);
        EXPECT_EQ(hucre(0, KalemTutar), QStringLiteral("100,00"));
        EXPECT_EQ(hucre(0, KalemIskonto), QStringLiteral("0,00"));
        EXPECT_EQ(f->TxtİskTplm->text(), QStringLiteral("10,00"));
        EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("16,20"));
        EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("106,20"));
        const double once = borc();
        QTest::mouseClick(f->KAYDET, Qt::LeftButton);
        olaylar();
        EXPECT_NEAR(borc() - once, 106.20, 1e-9);
        pencereyiKapat(f);
        olaylar();
    }

    // The first invoice loaded back by its number: a line added now takes no discount either,
    // with the rate showing in the line-discount box; 2 x 100,00 less 10 % and 18 % VAT.
    ASSERT_TRUE(ac());
    f->TxtFtr->setText(QStringLiteral("701"));
    yaz(f->TxtFtrNo, QStringLiteral("701"));
    enter(f->TxtFtrNo);
    ASSERT_TRUE(f->Chİsk->isChecked());
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("106,20"));
    satirEkle();
    olaylar();
    ASSERT_EQ(f->GRID1->rowCount(), 3);
    EXPECT_EQ(hucre(1, KalemTutar), QStringLiteral("100,00"));
    EXPECT_EQ(hucre(1, KalemIskonto), QStringLiteral("0,00"));
    EXPECT_EQ(f->TxtİskTplm->text(), QStringLiteral("20,00"));
    EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("32,40"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("212,40"));
}

// A line priced in USD on a YTL invoice has one amount whenever "İskonto Genel Toplamda
// Kullanılsın" is ticked: 3 x 12,50 USD = 37,50 USD x 30,25 = 1.134,375, rounded once to
// 1.134,38 (the unit price rounded first, 378,13 x 3, would make it 1.134,39). Ticked after a
// line that had 10 % off (1.020,94 + 113,44), the line gives its discount back to the same
// 1.134,38. VAT 1.134,38 x 0,18 = 204,1884 -> 204,19; the customer is debited 1.338,57.
TEST_P(FaturaTest, AForeignPricedLineHasOneAmountWhicheverWayTheGeneralDiscountIsTicked) {
    const struct {
        const char* ad;
        bool onceTik;
        const char* iskonto;
        const char* girilen;  // the line's amount in the entry before "Ekle"
    } durumlar[] = {
        {"tick, line", true, "0", "1.134,38"},
        {"line, tick", false, "0", "1.134,38"},
        {"line with 10 % off, tick", false, "10", "1.020,94"},
    };
    const auto borc = [this] {
        return tekDeger(sirket(), QStringLiteral("SELECT COALESCE(SUM(Borc), 0) FROM Cari_Bakiye "
                                                 "WHERE Grupkod = '01' AND MID1 = '001'"))
            .toDouble();
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(ac());
        yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(f->CmbHspAd);
        yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
        enter(f->Cmbİslm);
        yaz(f->TxtFtr, QStringLiteral("%1").arg(800 + ++n));
        ASSERT_EQ(Ondalik::oku(f->TxtDvzKur->text()), Ondalik::oku(QStringLiteral("30,25")));
        if (d.onceTik) {
            QTest::mouseClick(f->Chİsk, Qt::LeftButton);
            olaylar();
        }
        yaz(f->TxtStkKd, QStringLiteral("B2"));
        enter(f->TxtStkKd);
        yaz(f->TxtMktr1, QStringLiteral("3"));
        enter(f->TxtMktr1);
        enter(f->CmbBrm);
        yaz(f->CmbBrmFyt, QStringLiteral("12,5"));
        enter(f->CmbBrmFyt);
        ASSERT_EQ(f->CmbPr->currentText(), QStringLiteral("USD"));
        enter(f->CmbPr);
        if (!d.onceTik) {
            yaz(f->Cmbİsk, QString::fromLatin1(d.iskonto));
            enter(f->Cmbİsk);
        }
        EXPECT_EQ(f->TxtTtr->text(), QString::fromLatin1(d.girilen));
        f->TxtTtr->setFocus(Qt::OtherFocusReason);
        enter(f->TxtTtr);
        if (!d.onceTik) {
            QTest::mouseClick(f->Chİsk, Qt::LeftButton);
            olaylar();
        }
        ASSERT_TRUE(f->Chİsk->isChecked());
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(hucre(0, KalemTutar), QStringLiteral("1.134,38"));
        EXPECT_EQ(hucre(0, KalemIskonto), QStringLiteral("0,00"));
        EXPECT_EQ(f->TxtTplm->text(), QStringLiteral("1.134,38"));
        EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("204,19"));
        EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("1.338,57"));
        const double once = borc();
        QTest::mouseClick(f->KAYDET, Qt::LeftButton);
        olaylar();
        EXPECT_NEAR(borc() - once, 1338.57, 1e-9);
        pencereyiKapat(f);
        olaylar();
    }
}

// Lines priced in one currency on an invoice of another, saved and opened again by their number,
// then ticked ("İskonto Genel Toplamda Kullanılsın"), or taken back into the entry (Enter
// through every box, a new quantity where the row gives one), added with "Ekle", saved, opened
// again and ticked. The entry takes a line back in YTL at the price its amount was worked from,
// every decimal of it; the rate is 30,25.
// - 3 x 12,50 USD less 10 % on a YTL invoice: 37,50 x 30,25 = 1.134,375, less 113,4375 =
//   1.020,9375 -> 1.020,94. Taken back at 378,125 (378,13 x 3 x 0,9 = 1.020,951 would give
//   1.020,95), it keeps 1.020,94; ticked, 3 x 378,125 = 1.134,375 -> 1.134,38 (378,13 x 3 would
//   give 1.134,39).
// - 1 x 378,13 typed in YTL on a USD invoice: 378,13, although 12,50 USD fits it (12,50 x 30,25
//   = 378,125 -> 378,13). Taken back at 378,13 with quantity 3: 3 x 378,13 = 1.134,39 (not 3 x
//   378,125 = 1.134,375 -> 1.134,38), stored and opened again so.
// - 1,25 x 120,40 typed in YTL less 20 % on a USD invoice: 150,50 less 30,10 = 120,40, although
//   3,98 USD fits it (3,98 x 30,25 = 120,395 -> 120,40; 1,25 x 120,395 = 150,49375 less
//   30,09875 = 120,395 -> 120,40). Ticked, 1,25 x 120,40 = 150,50 (not 150,49375 -> 150,49).
TEST_P(FaturaTest, AForeignPricedLineKeepsItsAmountWhenOpenedAgain) {
    const struct {
        const char* no;
        const char* belgeParasi;
        const char* stok;
        const char* miktar;
        const char* fiyat;
        const char* para;  // the currency the price is typed in
        const char* iskonto;
        const char* tutar;       // the amount typed, and as loaded
        const char* tikli;       // ticked after the load
        const char* geriFiyat;   // the price box once the line is taken back
        const char* yeniMiktar;  // typed into the entry taken back; none: kept
        const char* yeniTutar;   // the amount then, added, saved and loaded
        const char* yeniFiyat;   // the price cell then
        const char* geriTikli;   // ticked after that
    } durumlar[] = {
        {"811", "YTL", "B2", "3", "12,5", "USD", "10", "1.020,94", "1.134,38", "378,125", nullptr,
         "1.020,94", "378,13", "1.134,38"},
        {"812", "USD", "A1", "1", "378,13", "YTL", "0", "378,13", "378,13", "378,13", "3",
         "1.134,39", "378,13", "1.134,39"},
        {"813", "USD", "A1", "1,25", "120,4", "YTL", "20", "120,40", "150,50", "120,40", nullptr,
         "120,40", "120,40", "150,50"},
    };
    const auto metin = [](const char* m) { return QString::fromUtf8(m); };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        ASSERT_TRUE(ac());
        yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(f->CmbHspAd);
        yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
        enter(f->Cmbİslm);
        f->CmbPrBrm->setEditText(metin(d.belgeParasi));
        ASSERT_EQ(Ondalik::oku(f->TxtDvzKur->text()), Ondalik::oku(QStringLiteral("30,25")));
        yaz(f->TxtFtr, metin(d.no));
        yaz(f->TxtStkKd, metin(d.stok));
        enter(f->TxtStkKd);
        yaz(f->TxtMktr1, metin(d.miktar));
        enter(f->TxtMktr1);
        enter(f->CmbBrm);
        yaz(f->CmbBrmFyt, metin(d.fiyat));
        enter(f->CmbBrmFyt);
        ASSERT_EQ(f->CmbPr->currentText(), metin(d.para));
        enter(f->CmbPr);
        yaz(f->Cmbİsk, metin(d.iskonto));
        enter(f->Cmbİsk);
        ASSERT_EQ(f->TxtTtr->text(), metin(d.tutar));
        f->TxtTtr->setFocus(Qt::OtherFocusReason);
        enter(f->TxtTtr);
        ASSERT_EQ(hucre(0, KalemTutar), metin(d.tutar));
        QTest::mouseClick(f->KAYDET, Qt::LeftButton);
        olaylar();
        ASSERT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Kayıt İşlemi Tamamlandı")))
            << mesajlar.mesajlar.join('|').toStdString();
        pencereyiKapat(f);
        olaylar();

        for (const bool geriAl : {false, true}) {
            SCOPED_TRACE(geriAl ? "taken back, saved, opened, then ticked" : "ticked");
            ASSERT_TRUE(ac());
            yaz(f->TxtFtrNo, metin(d.no));
            enter(f->TxtFtrNo);
            ASSERT_EQ(f->model().kalemSayisi(), 1);
            ASSERT_EQ(hucre(0, KalemTutar), metin(d.tutar));
            if (geriAl) {
                QTest::mouseClick(
                    f->GRID1->viewport(), Qt::LeftButton, {},
                    f->GRID1->visualItemRect(f->GRID1->item(0, KalemStokAdi)).center());
                olaylar();
                EXPECT_EQ(f->CmbBrmFyt->currentText(), metin(d.geriFiyat));
                EXPECT_EQ(f->CmbPr->currentText(), QStringLiteral("YTL"));
                if (d.yeniMiktar != nullptr) {
                    yaz(f->TxtMktr1, metin(d.yeniMiktar));
                }
                for (QWidget* kutu : std::initializer_list<QWidget*>{
                         f->TxtMktr1, f->CmbBrm, f->CmbBrmFyt, f->CmbPr, f->Cmbİsk, f->Txtİsk}) {
                    kutu->setFocus(Qt::OtherFocusReason);
                    enter(kutu);
                }
                EXPECT_EQ(f->CmbBrmFyt->currentText(), metin(d.geriFiyat));
                EXPECT_EQ(f->TxtTtr->text(), metin(d.yeniTutar));
                f->TxtTtr->setFocus(Qt::OtherFocusReason);
                enter(f->TxtTtr);
                ASSERT_EQ(f->model().kalemSayisi(), 1);
                EXPECT_EQ(hucre(0, KalemTutar), metin(d.yeniTutar));
                EXPECT_EQ(hucre(0, KalemBirimFiyat), metin(d.yeniFiyat));
                mesajlar.mesajlar.clear();
                QTest::mouseClick(f->KAYDET, Qt::LeftButton);
                olaylar();
                ASSERT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Kayıt İşlemi Tamamlandı")))
                    << mesajlar.mesajlar.join('|').toStdString();
                pencereyiKapat(f);
                olaylar();
                ASSERT_TRUE(ac());
                yaz(f->TxtFtrNo, metin(d.no));
                enter(f->TxtFtrNo);
                ASSERT_EQ(f->model().kalemSayisi(), 1);
                EXPECT_EQ(hucre(0, KalemTutar), metin(d.yeniTutar));
                EXPECT_EQ(hucre(0, KalemBirimFiyat), metin(d.yeniFiyat));
            }
            QTest::mouseClick(f->Chİsk, Qt::LeftButton);
            olaylar();
            ASSERT_TRUE(f->Chİsk->isChecked());
            const char* tikli = geriAl ? d.geriTikli : d.tikli;
            EXPECT_EQ(hucre(0, KalemTutar), metin(tikli));
            EXPECT_EQ(f->TxtTplm->text(), metin(tikli));
            pencereyiKapat(f);
            olaylar();
        }
    }
}

// The date boxes put in the dots while typing and complete the year on leaving.
TEST_P(FaturaTest, DateMaskAndCompletion) {
    ASSERT_TRUE(ac());
    struct Durum {
        const char* yazilan;
        const char* yazarken;
        const char* sonra;
        bool hata;
    };
    for (const Durum& c :
         {Durum{"150307", "15.03.07", "15.03.2007", false},
          Durum{"1503", "15.03.", "15.03.2024", false}, Durum{"3102", "31.02.", nullptr, true}}) {
        mesajlar.mesajlar.clear();
        f->DtTrh->clear();
        yaz(f->DtTrh, QString::fromLatin1(c.yazilan));
        EXPECT_EQ(f->DtTrh->text(), QString::fromLatin1(c.yazarken));
        enter(f->DtTrh);
        EXPECT_EQ(QApplication::focusWidget(), f->CmbPrBrm);
        if (c.hata) {
            EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Hatalı Tarih Girişi"));
            EXPECT_EQ(f->DtTrh->text(),
                      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            EXPECT_EQ(f->DtTrh->text(), QString::fromLatin1(c.sonra));
        }
    }
}

// What a loader puts into the model shows on screen, and the header read back for the save
// is the same; a loaded document's lines lock its type.
TEST_P(FaturaTest, ModelShownAndReadBack) {
    ASSERT_TRUE(ac());
    EvrakModeli& m = f->model();
    m.baslik.tur = QStringLiteral("Satış Faturası");
    m.baslik.evrakNo = QStringLiteral("F-12");
    m.baslik.kayitliNo = QStringLiteral("F-12");
    m.baslik.unvan = QStringLiteral("Çağrı Ltd.");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("001");
    m.baslik.tarih = QDate(2024, 3, 15);
    m.baslik.vade = QDate(2024, 4, 15);
    m.baslik.usdKuru = *Ondalik::oku(QStringLiteral("31,5"));
    m.baslik.kdvKayitNo = QStringLiteral("77");
    m.secenekler.kdvDahil = true;
    EvrakKalemi k;
    k.sid = QStringLiteral("0001");
    k.stokKodu = QStringLiteral("A1");
    k.stokAdi = QStringLiteral("Lamba");
    k.miktar = 1;
    k.birim = QStringLiteral("Adet");
    k.birimFiyat = Ondalik(118);
    k.kdvOrani = Ondalik(18);
    k.tutar = Ondalik(118);
    k.kayitNo = QStringLiteral("75");
    m.kalemleriYukle({k});
    f->modeliGoster();
    EXPECT_EQ(f->TxtFtr->text(), QStringLiteral("F-12"));
    EXPECT_EQ(f->DtTrh->text(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(f->TxtDvzKur->text(), QStringLiteral("31,5"));
    EXPECT_TRUE(f->OpKdv->isChecked());
    EXPECT_FALSE(f->Cmbİslm->isEnabled());
    EXPECT_EQ(hucre(0, KalemKayitNo), QStringLiteral("75"));
    EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("18,00"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("118,00"));

    const EvrakBasligi once = m.baslik;
    f->basligiModeleYaz();
    EXPECT_EQ(m.baslik.evrakNo, once.evrakNo);
    EXPECT_EQ(m.baslik.hesap, once.hesap);
    EXPECT_EQ(m.baslik.vade, once.vade);
    EXPECT_EQ(m.baslik.usdKuru, once.usdKuru);
    EXPECT_EQ(m.baslik.kdvKayitNo, QStringLiteral("77"));
    EXPECT_EQ(m.baslik.depoKodu(), QStringLiteral("01"));
    EXPECT_TRUE(m.secenekler.kdvDahil);
}

// The picture of an invoice with a few lines for the documentation, into the file that
// ONM_EKRAN_DOSYASI names: run on its own with --gtest_also_run_disabled_tests.
TEST_P(FaturaTest, DISABLED_Picture) {
    const QString dosya = qEnvironmentVariable("ONM_EKRAN_DOSYASI");
    if (dosya.isEmpty() || mod() != 0) {
        GTEST_SKIP() << "ONM_EKRAN_DOSYASI names the picture";
    }
    ASSERT_TRUE(ac());
    yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(f->CmbHspAd);
    f->Cmbİslm->setEditText(QStringLiteral("Satış Faturası"));
    f->TxtAck->setText(QStringLiteral("Mart teslimatı"));
    struct Satir {
        const char* kod;
        const char* miktar;
        const char* fiyat;
        const char* iskonto;
    };
    for (const Satir& s : {Satir{"A1", "3", "120", "0"}, Satir{"B2", "25", "2,40", "5"},
                           Satir{"A1", "1", "115", "10"}}) {
        yaz(f->TxtStkKd, QString::fromLatin1(s.kod));
        enter(f->TxtStkKd);
        f->TxtMktr1->setText(QString::fromLatin1(s.miktar));
        f->CmbBrmFyt->setEditText(QString::fromUtf8(s.fiyat));
        f->Cmbİsk->setEditText(QString::fromLatin1(s.iskonto));
        f->TTRHESAPLA();
        f->StyleButon3->click();
    }
    olaylar();
    ASSERT_TRUE(f->grab().save(dosya));
}

ONM_MOTORLAR(FaturaTest);

}  // namespace
}  // namespace onm::test
