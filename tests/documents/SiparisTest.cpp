#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "documents/AcanPencereler.h"
#include "documents/BelgeKaydi.h"
#include "documents/KayitOrtami.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "instalments/TAKSIT.h"
#include "ortak/BaskaKullanici.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

// The order window opened through the registry, driven by keys and clicks; the "S" counter at
// 50, the real order instalment window registered.
class SiparisTest : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak(QStringLiteral("SIPARIS"), 1, 1);
        pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
        pencereKaydet<TAKSITSIP>(QStringLiteral("TAKSITSIP"));
        calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 50 WHERE On_Taki = 'S'"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = UNVAN"));
    }
    void TearDown() override {
        acanlar::acanlariKapat();
        KayitTesti::TearDown();
        pencereKaydiniKaldir(QStringLiteral("SIPARIS"));
        pencereKaydiniKaldir(QStringLiteral("TAKSITSIP"));
    }
    SIPARIS* siparisAc() {
        belgeAc(QStringLiteral("SIPARIS"));
        return s();
    }
    SIPARIS* s() const { return qobject_cast<SIPARIS*>(b.data()); }
    // A saved sales order of one line, on instalments or not, through the window.
    QString kaydedilmisSiparis(bool taksitli) {
        basligiYaz(SatisSiparisi);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
        b->OpTkst->setChecked(taksitli);
        tikla(b->KAYDET);
        return b->TxtFtrNo->text();
    }
};

TEST_P(SiparisTest, OpensAsTheOrderWindow) {
    ASSERT_TRUE(siparisAc());
    EXPECT_EQ(b->Frames1->Caption(), QStringLiteral("Alış ve Satış Sipariş Formu"));
    EXPECT_EQ(b->Cmbİslm->count(), 2);
    EXPECT_EQ(b->Cmbİslm->itemText(0), AlisSiparisi);
    EXPECT_EQ(b->Cmbİslm->itemText(1), SatisSiparisi);
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("0"));
    EXPECT_EQ(b->CmbDzyn->currentText(), QStringLiteral("SIPARIS"));
    EXPECT_EQ(b->TxtFtr->maxLength(), 15);
    EXPECT_EQ(s()->TxtSipVer->maxLength(), 10);
    EXPECT_TRUE(s()->TxtSipVer->isVisibleTo(b));
    EXPECT_FALSE(b->BtnYzdr->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(b->CmbPlsyr), static_cast<QWidget*>(b->YENIKART),
                       static_cast<QWidget*>(b->StyleButon9), static_cast<QWidget*>(b->DtVade),
                       static_cast<QWidget*>(b->Chİsk), static_cast<QWidget*>(b->OpİskBrm)}) {
        EXPECT_FALSE(w->isVisibleTo(b)) << w->objectName().toStdString();
    }
    // 17 columns; the empty salesman column shows.
    EXPECT_EQ(b->GRID1->columnCount(), 17);
    EXPECT_FALSE(b->GRID1->isColumnHidden(KalemPlasiyer));
    EXPECT_EQ(b->GRID1->horizontalHeaderItem(KalemPlasiyer)->text(), QStringLiteral("Plasiyer"));
    for (int sutun : {0, 10, 11, 12, 15}) {
        EXPECT_TRUE(b->GRID1->isColumnHidden(sutun)) << sutun;
    }
    b->TxtStkKd->setFocus();
    olaylar();
    EXPECT_EQ(oturum().AktifGirisFormu, QStringLiteral("SIP"));
}

// A purchase order's lots are given by its save: "Lot Listesi" says so and opens nothing; a
// sales order's says nothing.
TEST_P(SiparisTest, LotListOfAPurchaseOrder) {
    ASSERT_TRUE(siparisAc());
    b->Cmbİslm->setCurrentIndex(b->Cmbİslm->findText(AlisSiparisi));
    mesajlar.mesajlar.clear();
    tikla(b->StyleButon5);
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{QStringLiteral("Alış Siparişleri için Lot No. Otomatik verilir.")});
    EXPECT_EQ(acikPencere(QStringLiteral("LOTLAR")), nullptr);
    b->Cmbİslm->setCurrentIndex(b->Cmbİslm->findText(SatisSiparisi));
    mesajlar.mesajlar.clear();
    tikla(b->StyleButon5);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// Enter walks the header through who placed the order to the line entry and on to the stock
// list; the Left arrow walks back; choosing a type proposes no number.
TEST_P(SiparisTest, KeyChain) {
    ASSERT_TRUE(siparisAc());
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
    ASSERT_EQ(QApplication::focusWidget(), b->Cmbİslm);
    yaz(b->Cmbİslm, QStringLiteral("S"));
    EXPECT_EQ(b->Cmbİslm->currentText(), SatisSiparisi);  // type-ahead
    enter(b->Cmbİslm);
    EXPECT_TRUE(b->TxtFtr->text().isEmpty()) << "the save draws the number";
    struct Adim {
        QWidget* kutu;
        QWidget* sonraki;
        QWidget* onceki;
    };
    const Adim adimlar[] = {
        {b->TxtFtr, b->DtTrh, b->Cmbİslm},          {b->DtTrh, b->CmbPrBrm, b->TxtFtr},
        {b->CmbPrBrm, b->TxtDvzKur, b->DtTrh},      {b->TxtDvzKur, b->TxtDvz2Kur, b->CmbPrBrm},
        {b->TxtDvz2Kur, b->TxtAck, b->TxtDvzKur},   {b->TxtAck, s()->TxtSipVer, b->TxtDvz2Kur},
        {s()->TxtSipVer, b->CmbTplmİsk, b->TxtAck}, {b->CmbTplmİsk, b->TxtLot, s()->TxtSipVer},
        {b->TxtLot, b->TxtBrcd, b->CmbTplmİsk},     {b->TxtBrcd, b->TxtBrcd, b->TxtLot},
        {b->CmbDp, b->BtnStLst, b->TxtBrcd},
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
        if (a.kutu == b->TxtBrcd) {
            // Enter looks the empty barcode up and stays; the Right arrow moves on unasked.
            EXPECT_EQ(sonMesaj(), QStringLiteral("Stok Bulunamadı."));
            QTest::keyClick(b->TxtBrcd, Qt::Key_Right);
            olaylar();
        }
    }
    // Typing who placed the order marks it changed.
    b->KydYzdr->setText(QStringLiteral("0"));
    yaz(s()->TxtSipVer, QStringLiteral("Ayşe"));
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
}

// The five totals under the VAT option and a line discount, as the order's own examples give
// them: TOPLAM is the gross before the line discounts either way.
TEST_P(SiparisTest, TotalsUnderTheFourCombinations) {
    ASSERT_TRUE(siparisAc());
    const struct {
        bool kdvDahil;
        const char* fiyat;
        const char* iskonto;
        const char* T;
        const char* K;
        const char* I;
        const char* G;
        const char* A;
    } durumlar[] = {
        {false, "100", "10", "100,00", "16,20", "10,00", "106,20", "90,00"},
        {true, "118", "10", "118,00", "16,20", "11,80", "106,20", "90,00"},
        {false, "100", "0", "100,00", "18,00", "0,00", "118,00", "100,00"},
        {true, "118", "0", "118,00", "18,00", "0,00", "118,00", "100,00"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.G);
        b->YENI_Click();
        if (b->OpKdv->isChecked() != d.kdvDahil) {
            b->OpKdv->click();
        }
        b->Cmbİslm->setEditText(AlisSiparisi);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QString::fromLatin1(d.fiyat),
                 QString::fromLatin1(d.iskonto));
        ASSERT_EQ(b->model().kalemSayisi(), 1);
        EXPECT_EQ(b->TxtTplm->text(), QString::fromLatin1(d.T));
        EXPECT_EQ(b->TxtKdvTplm->text(), QString::fromLatin1(d.K));
        EXPECT_EQ(b->TxtİskTplm->text(), QString::fromLatin1(d.I));
        EXPECT_EQ(b->TxtGnTplm->text(), QString::fromLatin1(d.G));
        EXPECT_EQ(b->TxtAraTplm->text(), QString::fromLatin1(d.A));
    }
}

// A click takes a line back, "Ekle" replaces it; "Sil" asks with the order's question, takes
// the line out and frees the type when no line is left.
TEST_P(SiparisTest, AddReplaceAndDeleteLines) {
    ASSERT_TRUE(siparisAc());
    b->Cmbİslm->setEditText(AlisSiparisi);
    satirGir(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("100"));
    satirGir(QStringLiteral("S2"), QStringLiteral("5"), QStringLiteral("10"));
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    EXPECT_FALSE(b->Cmbİslm->isEnabled());
    EXPECT_EQ(hucreMetni(1, KalemDepo), QStringLiteral("01   Genel"));

    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {},
                      b->GRID1->visualItemRect(b->GRID1->item(1, 2)).center());
    EXPECT_EQ(b->TxtRow->text(), QStringLiteral("2"));
    EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("S2"));
    b->TxtMktr1->setText(QStringLiteral("7"));
    b->TTRHESAPLA();
    b->StyleButon3->click();
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    EXPECT_EQ(hucreMetni(1, KalemMiktar), QStringLiteral("7"));
    EXPECT_EQ(hucreMetni(1, KalemTutar), QStringLiteral("70,00"));
    // (200 + 70) + 18 % VAT.
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("318,60"));

    b->KydYzdr->setText(QStringLiteral("0"));
    soruCevabi = false;
    b->GRID1->setCurrentCell(0, 2);
    b->StyleButon4->click();
    EXPECT_EQ(sorular.value(0), QStringLiteral("Seçilen Kalem Siparişten Silinecektir.İşlemin "
                                               "Geri Dönüşümü Yoktur. Devam Edilsin mi?"));
    EXPECT_EQ(b->model().kalemSayisi(), 2);
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
    soruCevabi = true;
    for (int kalan : {1, 0}) {
        b->GRID1->setCurrentCell(0, 2);
        b->StyleButon4->click();
        EXPECT_EQ(b->model().kalemSayisi(), kalan);
    }
    EXPECT_TRUE(b->Cmbİslm->isEnabled());
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("0,00"));
}

// An order moves no stock: a sales line of a card with none in stock is added without a
// question, as a purchase line is.
TEST_P(SiparisTest, AddingALineAsksNoStockQuestion) {
    for (const QString& tur : {SatisSiparisi, AlisSiparisi}) {
        ASSERT_TRUE(siparisAc());
        basligiYaz(tur);
        sorular.clear();
        soruCevabi = false;
        satirGir(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("50"));
        EXPECT_TRUE(sorular.isEmpty()) << sorular.join(" | ").toStdString();
        EXPECT_EQ(b->model().kalemSayisi(), 1) << tur.toStdString();
        soruCevabi = true;
        b->xxx->click();
        olaylar();
    }
}

// Read-only: saving, deleting, "Yeni" and the lot switch are disabled; lines are still entered
// and removed and their totals shown, and nothing reaches the database.
TEST_P(SiparisTest, ReadOnlyEntersLinesButNeverWrites) {
    hak(QStringLiteral("SIPARIS"), 1, 0);
    hak(QStringLiteral("SIRKETBILGILERI"), 1, 1);
    ASSERT_TRUE(siparisAc());
    for (QWidget* w : {static_cast<QWidget*>(b->KAYDET), static_cast<QWidget*>(b->Sil_),
                       static_cast<QWidget*>(b->YENI), static_cast<QWidget*>(b->OpLot)}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    for (QWidget* w :
         {static_cast<QWidget*>(b->StyleButon3), static_cast<QWidget*>(b->StyleButon4)}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    b->Cmbİslm->setEditText(AlisSiparisi);
    satirGir(QStringLiteral("S2"), QStringLiteral("2"), QStringLiteral("20"));
    satirGir(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    // (40 + 10) + 18 % VAT.
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("59,00"));
    soruCevabi = true;
    b->GRID1->setCurrentCell(1, 2);
    tikla(b->StyleButon4);
    EXPECT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_EQ(b->TxtGnTplm->text(), QStringLiteral("47,20"));
    // The writer checks again: a press that reaches it writes nothing.
    b->KAYDET_Click();
    EXPECT_EQ(canliKayit(), 0);
}

// Enter in the code box loads the card at quantity 1, where a picker's STKARA keeps a typed
// quantity; a barcode no card has, an empty one too, is said so and keeps the focus; "Ekle"
// empties the barcode box, so no barcode of the card added stays to be taken for the next line,
// and "Yeni" leaves it as it stands.
TEST_P(SiparisTest, CodeEnterBarcodeAndTheBarcodeBox) {
    stok(3, QStringLiteral("K3"), QStringLiteral("Kablo"), 10, {}, 1, QStringLiteral("869003"));
    ASSERT_TRUE(siparisAc());
    basligiYaz(SatisSiparisi);
    b->TxtMktr1->setText(QStringLiteral("5"));
    yaz(b->TxtStkKd, QStringLiteral("S2"));
    enter(b->TxtStkKd);
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), b->TxtMktr1);
    b->TxtMktr1->setText(QStringLiteral("5"));
    b->STKARA();
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("5")) << "a picker keeps the typed quantity";

    for (const QString& barkod : {QString(), QStringLiteral("999")}) {
        SCOPED_TRACE(barkod.toStdString());
        yaz(b->TxtStkKd, QStringLiteral("S2"));
        enter(b->TxtStkKd);
        ASSERT_FALSE(b->TxtSid->text().isEmpty());
        b->TxtBrcd->setFocus();
        b->TxtBrcd->clear();
        if (!barkod.isEmpty()) {
            yaz(b->TxtBrcd, barkod);
        }
        mesajlar.mesajlar.clear();
        enter(b->TxtBrcd);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Stok Bulunamadı.")});
        EXPECT_EQ(QApplication::focusWidget(), b->TxtBrcd);
        EXPECT_TRUE(b->TxtSid->text().isEmpty());
        EXPECT_TRUE(b->CmbStk->currentText().isEmpty());
        EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("S2"));
        EXPECT_EQ(b->TxtBrcd->text(), barkod);
    }

    yaz(b->TxtBrcd, QStringLiteral("869003"));
    enter(b->TxtBrcd);
    EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("K3"));
    EXPECT_EQ(QApplication::focusWidget(), b->CmbDp);
    yaz(b->TxtMktr1, QStringLiteral("2"));
    enter(b->TxtMktr1);
    enter(b->CmbBrm);
    yaz(b->CmbBrmFyt, QStringLiteral("10"));
    enter(b->CmbBrmFyt);
    enter(b->CmbPr);
    yaz(b->Cmbİsk, QStringLiteral("0"));
    enter(b->Cmbİsk);
    enter(b->Txtİsk);
    enter(b->TxtTtr);
    ASSERT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_EQ(hucreMetni(0, KalemStokKodu), QStringLiteral("K3"));
    EXPECT_TRUE(b->TxtBrcd->text().isEmpty());
    EXPECT_TRUE(b->TxtStkKd->text().isEmpty());
    yaz(b->TxtBrcd, QStringLiteral("869003"));
    soruCevabi = true;
    tikla(b->YENI);
    EXPECT_EQ(b->TxtBrcd->text(), QStringLiteral("869003"));
}

// Deleting the only line of a saved order and saving offers to delete the order: declined,
// the order stays as stored; accepted, its line is voided and the order is gone.
TEST_P(SiparisTest, SavingAnOrderWhoseLinesWereAllDeletedDeletesIt) {
    ASSERT_TRUE(siparisAc());
    const QString no = kaydedilmisSiparis(false);
    ASSERT_EQ(no, QStringLiteral("S50"));
    ASSERT_EQ(kayitlar(no, true).size(), 1);
    soruCevabi = true;
    b->GRID1->setCurrentCell(0, 2);
    tikla(b->StyleButon4);
    ASSERT_EQ(b->model().kalemSayisi(), 0);

    sorular.clear();
    mesajlar.mesajlar.clear();
    soruCevabi = false;
    tikla(b->KAYDET);
    EXPECT_EQ(sorular, QStringList{SiparisMesaji::SilmeSorusu});
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
    EXPECT_EQ(kayitlar(no, true).size(), 1) << "declined: nothing changes";
    EXPECT_EQ(b->TxtFtrNo->text(), no);
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));

    soruCevabi = true;
    tikla(b->KAYDET);
    EXPECT_TRUE(kayitlar(no, true).isEmpty());
    EXPECT_EQ(canliKayit(), 0);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
    EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("0"));
    b->TxtFtr->setText(no);
    yaz(b->TxtFtrNo, no);
    enter(b->TxtFtrNo);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitBulunamadi);
}

// A's window deletes the only line of its order while B adds one on a connection of their own.
// A's "Kaydet", which would delete the order, and A's "Sil" are refused with the version's
// words: B's lines stay live, A's window keeps the order.
TEST_P(SiparisTest, ASaveThatDeletesAndADeleteVoidNothingAnotherUserAdded) {
    ASSERT_TRUE(siparisAc());
    const QString no = kaydedilmisSiparis(false);
    ASSERT_EQ(kayitlar(no, true).size(), 1);
    b->GRID1->setCurrentCell(0, 2);
    tikla(b->StyleButon4);
    ASSERT_EQ(b->model().kalemSayisi(), 0);
    baskaKullanici([&](const QSqlDatabase& ikinci) {
        EvrakModeli m;
        std::optional<YuklenenFatura> y = siparisYukle(ikinci, {no, m.maskeler});
        ASSERT_TRUE(y);
        m.baslik = y->baslik;
        m.secenekler = y->secenekler;
        m.kalemleriYukle(std::move(y->kalemler));
        m.kalemEkle(kalem({"0002", "2", "Adet", "20", "40"}));
        ASSERT_EQ(siparisKaydet(ikinci, m, QStringLiteral("002")), std::nullopt);
    });
    const QStringList bninki = kayitlar(no, true);
    ASSERT_EQ(bninki.size(), 2);

    for (StyleButon* dugme : {b->KAYDET, b->Sil_}) {
        sorular.clear();
        mesajlar.mesajlar.clear();
        tikla(dugme);
        EXPECT_EQ(sorular, QStringList{SiparisMesaji::SilmeSorusu});
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
        EXPECT_EQ(kayitlar(no, true), bninki) << "nothing voided";
        EXPECT_EQ(b->TxtFtrNo->text(), no);
    }
}

// "Kaydet" draws the number, posts into the order tables and shows the record numbers; a
// reload by number shows the same order; a second save rewrites in place; "Sil" voids it.
TEST_P(SiparisTest, SaveReloadResaveAndDelete) {
    ASSERT_TRUE(siparisAc());
    basligiYaz(SatisSiparisi);
    EXPECT_TRUE(b->TxtFtr->text().isEmpty());
    yaz(s()->TxtSipVer, QStringLiteral("Ayşe"));
    b->CmbPrBrm->setEditText(ParaUsd);
    b->TxtDvzKur->setText(QStringLiteral("2"));
    satirGir(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("50"));
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("10"));
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("S50"));
    EXPECT_EQ(b->TxtFtrNo->text(), QStringLiteral("S50"));
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("0"));
    EXPECT_TRUE(b->BtnYzdr->isEnabled());
    EXPECT_FALSE(hucreMetni(0, KalemKayitNo).isEmpty());
    EXPECT_FALSE(hucreMetni(0, KalemMaliyetKayitNo).isEmpty());
    const QStringList kayitli = kayitlar(QStringLiteral("S50"), true);
    EXPECT_EQ(kayitli.size(), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'S'")), 51);
    const QStringList ekran = izgara();
    const QString toplam = b->TxtGnTplm->text();

    tikla(b->YENI);
    ASSERT_EQ(b->model().kalemSayisi(), 0);
    s()->TxtSipVer->clear();
    b->TxtFtr->setText(QStringLiteral("S50"));
    yaz(b->TxtFtrNo, QStringLiteral("S50"));
    enter(b->TxtFtrNo);
    EXPECT_EQ(b->Cmbİslm->currentText(), SatisSiparisi);
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
    EXPECT_EQ(b->CmbPrBrm->currentText(), ParaUsd);
    EXPECT_EQ(b->TxtDvzKur->text(), QStringLiteral("2"));
    EXPECT_EQ(s()->TxtSipVer->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(izgara(), ekran) << izgara().join("|").toStdString() << "\n"
                               << ekran.join("|").toStdString();
    EXPECT_EQ(b->TxtGnTplm->text(), toplam);
    EXPECT_TRUE(b->KydYzdr->text().isEmpty());

    tikla(b->KAYDET);
    EXPECT_EQ(kayitlar(QStringLiteral("S50"), true), kayitli) << "rewritten in place";
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'S'")), 51);

    // A saved line deleted in the window goes with its cost posting at the save.
    b->GRID1->setCurrentCell(0, 2);
    b->StyleButon4->click();
    EXPECT_EQ(kayitlar(QStringLiteral("S50"), true), kayitli) << "nothing before the save";
    tikla(b->KAYDET);
    EXPECT_EQ(kayitlar(QStringLiteral("S50"), true), QStringList{kayitli.value(2)});

    soruCevabi = false;
    tikla(b->Sil_);
    EXPECT_EQ(sorular.value(sorular.size() - 1), SiparisMesaji::SilmeSorusu);
    EXPECT_EQ(kayitlar(QStringLiteral("S50"), true).size(), 1);
    soruCevabi = true;
    tikla(b->Sil_);
    EXPECT_TRUE(kayitlar(QStringLiteral("S50"), true).isEmpty());
    EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
    EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
    EXPECT_TRUE(b->Cmbİslm->isEnabled());
    EXPECT_EQ(b->model().kalemSayisi(), 0);
    b->TxtFtr->setText(QStringLiteral("S50"));
    yaz(b->TxtFtrNo, QStringLiteral("S50"));
    enter(b->TxtFtrNo);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitBulunamadi);
}

// A refused save writes nothing, gives the drawn number back and keeps the close question.
TEST_P(SiparisTest, ARefusedSaveKeepsTheOrderUnsaved) {
    ASSERT_TRUE(siparisAc());
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::TurSeciniz});
    basligiYaz(AlisSiparisi);
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SiparisMesaji::KalemYok});
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    b->CmbPrBrm->setEditText(ParaEuro);
    b->TxtDvz2Kur->setText(QStringLiteral("0"));
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SiparisMesaji::KurYok});
    EXPECT_EQ(canliKayit(), 0);
    EXPECT_TRUE(b->TxtFtr->text().isEmpty());
    EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_FALSE(b->BtnYzdr->isEnabled());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Evr WHERE On_Taki = 'A' AND Evr_No > 1")),
              0);
    soruCevabi = false;
    b->xxx->click();
    olaylar();
    ASSERT_TRUE(b);
    EXPECT_EQ(sorular.value(sorular.size() - 1),
              QStringLiteral("Sipariş Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"));
}

// A sales order on instalments hands its plan to the order instalment window under the
// instalment right: refused without it, read-only with the plan loaded, writable with the
// order's values.
TEST_P(SiparisTest, InstalmentHandOffByRights) {
    ASSERT_TRUE(siparisAc());
    const QString no = kaydedilmisSiparis(true);
    ASSERT_EQ(no, QStringLiteral("S50"));
    EXPECT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::TaksitYetkisiYok));
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(acikPencere(QStringLiteral("TAKSITSIP")), nullptr);
    EXPECT_EQ(acikPencere(QStringLiteral("TAKSIT")), nullptr);

    for (int yazma : {0, 1}) {
        SCOPED_TRACE(yazma);
        hak(QStringLiteral("TAKSIT"), 1, yazma);
        mesajlar.mesajlar.clear();
        tikla(b->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
        QWidget* t = acikPencere(QStringLiteral("TAKSITSIP"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(acikPencere(QStringLiteral("TAKSIT")), nullptr);
        EXPECT_EQ(denetimMetni(t, "TxtFtrNo"), QStringLiteral("S50"));
        EXPECT_EQ(denetimMetni(t, "TxtHsp"), QStringLiteral("001"));
        EXPECT_EQ(denetimMetni(t, "CmbHspAd"), QStringLiteral("Çağrı Ltd."));
        EXPECT_EQ(denetimMetni(t, "TxtGnTplm"), b->TxtGnTplm->text());
        EXPECT_EQ(denetimMetni(t, "TxtTrh"), b->DtTrh->text());
        auto* kaydet = t->findChild<QWidget*>(QStringLiteral("KAYDET"));
        ASSERT_NE(kaydet, nullptr);
        EXPECT_EQ(kaydet->isEnabled(), yazma == 1);
        t->close();
        olaylar();
    }
}

// The print of the order on screen: header, lines net of VAT when prices include it, totals as
// the boxes show them, the grand total in words.
TEST_P(SiparisTest, PrintCells) {
    ASSERT_TRUE(siparisAc());
    basligiYaz(SatisSiparisi);
    b->OpKdv->click();
    b->TxtAck->setText(QStringLiteral("Acil"));
    satirGir(QStringLiteral("S2"), QStringLiteral("2"), QStringLiteral("118"));
    tikla(b->KAYDET);
    const auto hucreler = baskiHucreleri(sirket(), b->baskiGirdisi(), SiparisBaskiKurallari);
    ASSERT_TRUE(hucreler);
    const QMap<QString, QVariant> h = haritala(*hucreler);
    EXPECT_EQ(h.value("H5").toString(), QStringLiteral("S50"));
    EXPECT_EQ(h.value("B6").toString(), QStringLiteral("Çağrı Ltd."));
    EXPECT_EQ(h.value("B12").toString(), QStringLiteral("Acil"));
    EXPECT_FALSE(h.contains("B11")) << "no USD rate for a YTL order";
    EXPECT_EQ(h.value("A15").toString(), QStringLiteral("S2"));
    EXPECT_DOUBLE_EQ(h.value("D15").toDouble(), 2);
    EXPECT_DOUBLE_EQ(h.value("F15").toDouble(), 100);
    EXPECT_DOUBLE_EQ(h.value("J15").toDouble(), 200);
    EXPECT_FALSE(h.contains("A16"));
    EXPECT_DOUBLE_EQ(h.value("J40").toDouble(), 236);
    EXPECT_DOUBLE_EQ(h.value("J43").toDouble(), 36);
    EXPECT_DOUBLE_EQ(h.value("J44").toDouble(), 236);
    EXPECT_TRUE(h.value("A46").toString().startsWith(QStringLiteral("YALNIZ, ")));
    EXPECT_EQ(b->politika().yaziciAnahtari(), QStringLiteral("Sipariş"));
}

// The order list and the statement's open-orders tab open a saved order in the order window:
// the order of the row, its type locked until "Yeni" frees it; closing right after the load
// asks nothing.
TEST_P(SiparisTest, OpenedByNumberFromAnotherWindow) {
    EvrakModeli m =
        belgeModeli(AlisSiparisi, QStringLiteral("A7"), {{"0002", "1", "Adet", "20", "20"}});
    ASSERT_EQ(siparisKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    acanlar::acanlariHazirla([this](const QString& a, int o, int y) { hak(a, o, y); });
    acanlarBelgeyiAcar(
        {
            {"SIPARISLIST",
             [] {
                 auto* l = acanlar::listeyiAc<SIPARISLIST>("SIPARISLIST");
                 return l == nullptr ? nullptr
                                     : acanlar::listedenAc(l, QStringLiteral("A7"), "SIPARIS");
             }},
            {"CARIEKSTRE",
             [] {
                 CARIEKSTRE* e = acanlar::ekstreyiAc(QStringLiteral("Çağrı Ltd."));
                 return e == nullptr
                            ? nullptr
                            : acanlar::sekmedenAc(e, 2, e->GRID4, QStringLiteral("A7"), "SIPARIS");
             }},
        },
        QStringLiteral("A7"), AlisSiparisi, KalemTutar, QStringLiteral("20,00"));
}

ONM_MOTORLAR(SiparisTest);

}  // namespace
}  // namespace onm::test
