// What the document windows hand over to other windows and take back from them, with those
// windows real: the account list and card, the stock list and quick stock card, the
// instalment plan.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "accounts/CARIKART.h"
#include "accounts/CKARTLIST.h"
#include "core/Bildirim.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "definitions/KodluTanimlar.h"
#include "documents/AcilanBelge.h"
#include "documents/KayitOrtami.h"
#include "documents/PlanOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "instalments/TAKSIT.h"
#include "instalments/TaksitKancalari.h"
#include "instalments/TaksitTahsilati.h"
#include "ortak/KutuluMesajlar.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/EkstreSekmeleri.h"
#include "stock/StokKartIslemleri.h"
#include "stock/StokKartPenceresi.h"
#include "stock/StokSecicileri.h"
#include "stocktools/DEPOAKTARIMI.h"
#include "stocktools/DepoAktarimi.h"

namespace onm::test {
namespace {

const char* const gercekPencereler[] = {
    "CKARTLIST",          "CARIKART", "STOKLIST",     "STOKKART", "TAKSIT",
    "HIZLISTOKKARTTANIM", "LOTLAR",   "DEPOAKTARIMI", "SIPARIS",  "TAKSITSIP"};

class BelgeDevriTest : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        pencereKaydet<CKARTLIST>(QStringLiteral("CKARTLIST"));
        pencereKaydet<CARIKART>(QStringLiteral("CARIKART"));
        pencereKaydet<STOKLIST>(QStringLiteral("STOKLIST"));
        pencereKaydet<STOKKART>(QStringLiteral("STOKKART"));
        pencereKaydet<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
        pencereKaydet<TAKSIT>(QStringLiteral("TAKSIT"));
        pencereKaydet<LOTLAR>(QStringLiteral("LOTLAR"));
        pencereKaydet<DEPOAKTARIMI>(QStringLiteral("DEPOAKTARIMI"));
        for (const char* ad : {"CARIKART", "STOKKART", "HIZLISTOKKARTTANIM", "TAKSIT"}) {
            hak(QLatin1String(ad), 1, 1);
        }
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'I'"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('I', 500)"));
        eskiTaksit_ = taksitKancalari();
        taksitKancalari().soruSor = [](const QString&) { return true; };
        taksitKancalari().yardimGoster = [](int) {};
    }
    void TearDown() override {
        if (!IsSkipped()) {
            taksitKancalari() = eskiTaksit_;
        }
        KayitTesti::TearDown();
        for (const char* ad : gercekPencereler) {
            pencereKaydiniKaldir(QLatin1String(ad));
        }
    }

    void tikla(QWidget* dugme) {
        QTest::mouseClick(dugme, Qt::LeftButton);
        olaylar();
    }
    void turYaz(const QString& tur) {
        yaz(b->Cmbİslm, tur);
        enter(b->Cmbİslm);
    }
    QString sonMesaj() const { return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1); }

    // The window of that name opened as the entry windows open it, with the user's rights on
    // it (its rights key is its name).
    QWidget* hakliAc(const QString& ad) {
        QWidget* pencere = pencereYukle(ad);
        if (pencere != nullptr) {
            const int yetki = YETKIKONTROL(ad).value_or(YetkiYok);
            yetkiIsaretle(pencere, yetki);
            pencereYetkisiUygula(ad, pencere, yetki);
        }
        return pencere;
    }

    // The card KT "Kalem" made in the card window: AD., and KOLİ with the factor typed as
    // 0,041666666667 (1 AD. = 0,0417 KOLİ), read both ways before and after the save. Answers
    // its SID2, empty when the save failed.
    QString kutuKarti() {
        auto* kart = qobject_cast<StokKartPenceresi*>(hakliAc(QStringLiteral("STOKKART")));
        if (kart == nullptr) {
            ADD_FAILURE() << "STOKKART";
            return {};
        }
        tikla(kart->YENI);
        yaz(kart->STOKKODTEXT, QStringLiteral("KT"));
        yaz(kart->STOKADTEXT, QStringLiteral("Kalem"));
        yaz(kart->BIRIM1COMBO, QStringLiteral("AD."));
        yaz(kart->BIRIM2COMBO, QStringLiteral("KOLİ"));
        yaz(kart->CARPAN, QStringLiteral("0,041666666667"));
        EXPECT_EQ(kart->LblCarpan->text(), QStringLiteral("1 AD. = 0,0417 KOLİ · 1 KOLİ = 24 AD."));
        yaz(kart->KDVCOMBO, QStringLiteral("18"));  // the factor box is left
        EXPECT_EQ(kart->CARPAN->text(), QStringLiteral("0,041666666667"));
        tikla(kart->KAYDET);
        if (sonMesaj() != StokMesaji::KayitTamamlandi) {
            ADD_FAILURE() << sonMesaj().toStdString();
            return {};
        }
        yaz(kart->STOKKODTEXT, QStringLiteral("KT"));
        enter(kart->STOKKODTEXT);
        EXPECT_EQ(kart->CARPAN->text(), QStringLiteral("0,041666666667"));
        EXPECT_EQ(kart->LblCarpan->text(), QStringLiteral("1 AD. = 0,0417 KOLİ · 1 KOLİ = 24 AD."));
        const QString sid = kart->SIDTEXT->text();
        pencereyiKapat(kart);
        olaylar();
        return sid;
    }

    // An invoice of the type to Çağrı Ltd. with one line of `koli` KOLİ of KT at `fiyat` per
    // KOLİ, out of or into the warehouse `depo` (the window's own when empty), entered by keys
    // and saved. Answers its number, empty when the save failed.
    QString koliFaturasi(const QString& tur, const QString& koli, const QString& fiyat,
                         const QString& depo = {}) {
        if (!belgeAc(QStringLiteral("FATURA"))) {
            ADD_FAILURE() << "FATURA";
            return {};
        }
        yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(b->CmbHspAd);
        turYaz(tur);
        if (b->TxtFtr->text().isEmpty()) {
            yaz(b->TxtFtr, QStringLiteral("A-24"));  // the supplier's number
        }
        yaz(b->TxtStkKd, QStringLiteral("KT"));
        enter(b->TxtStkKd);
        if (!depo.isEmpty()) {
            yaz(b->CmbDp, depo);
        }
        yaz(b->TxtMktr1, koli);
        enter(b->TxtMktr1);
        yaz(b->CmbBrm, QStringLiteral("KOLİ"));
        enter(b->CmbBrm);
        yaz(b->CmbBrmFyt, fiyat);
        enter(b->CmbBrmFyt);
        enter(b->CmbPr);
        enter(b->Cmbİsk);
        enter(b->Txtİsk);
        enter(b->TxtTtr);
        EXPECT_EQ(b->model().kalemSayisi(), 1);
        tikla(b->KAYDET);
        const QString no = b->TxtFtrNo->text();
        const bool kaydedildi = sonMesaj() == BelgeMesaji::KayitTamam;
        pencereyiKapat(b);
        olaylar();
        if (!kaydedildi) {
            ADD_FAILURE() << sonMesaj().toStdString();
            return {};
        }
        return no;
    }
    // The debit side of the document's live line records, as "group/id".
    QStringList borclular(const QString& no) const {
        return ilkSutun(sirket(),
                        QStringLiteral("SELECT B_Gr || '/' || B_MID FROM Kayit WHERE Evrak_No = ? "
                                       "AND Sil = 0 AND B_Hs = 120 ORDER BY Kayit_No"),
                        {no});
    }

  private:
    TaksitKancalari eskiTaksit_;
};

// Two live cards share a title: a typed title opens the account list narrowed by it, the card
// chosen there is the one invoiced, and leaving the title box, reloading the invoice or leaving
// the box again never swaps it for the first card of that title.
TEST_P(BelgeDevriTest, ATitleOfTwoCardsIsResolvedByTheListAndTheKeyHolds) {
    hesap(QStringLiteral("002"), QStringLiteral("ÇAĞRI LTD."));
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    auto* liste = qobject_cast<CKARTLIST*>(acikPencere(QStringLiteral("CKARTLIST")));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(b->TxtHsp->text().isEmpty());
    EXPECT_EQ(liste->ARATEXT->text(), QStringLiteral("Çağrı Ltd."));
    ASSERT_EQ(liste->GRID1->rowCount(), 2);
    EXPECT_EQ(liste->GRID1->item(1, 1)->text(), QStringLiteral("ÇAĞRI LTD."));
    liste->GRID1->setCurrentCell(1, 0);
    QTest::keyClick(liste->GRID1, Qt::Key_Return);
    olaylar();
    EXPECT_EQ(acikPencere(QStringLiteral("CKARTLIST")), nullptr);
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("002"));
    enter(b->CmbHspAd);  // the title box is left with the chosen card's title
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("002"));
    turYaz(SatisFaturasi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    tikla(b->KAYDET);
    ASSERT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(borclular(QStringLiteral("100")), QStringList({"01/002", "01/002"}));

    // Loaded again: the stored key stands when the title box is left.
    tikla(b->YENI);
    yaz(b->TxtFtrNo, QStringLiteral("100"));
    enter(b->TxtFtrNo);
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("100"));
    b->CmbHspAd->setFocus();
    enter(b->CmbHspAd);
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("002"));
    tikla(b->KAYDET);
    EXPECT_EQ(borclular(QStringLiteral("100")), QStringList({"01/002", "01/002"}));

    // A title typed anew is resolved anew: the list again, nothing taken on a guess.
    yaz(b->CmbHspAd, QStringLiteral("çağrı ltd."));
    enter(b->CmbHspAd);
    EXPECT_TRUE(b->TxtHsp->text().isEmpty());
    EXPECT_NE(acikPencere(QStringLiteral("CKARTLIST")), nullptr);
}

// A pick from the title box's own list is that card, also when another card has its title.
TEST_P(BelgeDevriTest, APickFromTheTitleListIsThatCard) {
    hesap(QStringLiteral("002"), QStringLiteral("Çağrı Ltd."));
    ASSERT_TRUE(belgeAc(QStringLiteral("IRSALIYE")));
    ASSERT_EQ(b->CmbHspAd->count(), 2);
    b->CmbHspAd->setFocus();
    QTest::keyClick(b->CmbHspAd, Qt::Key_Down);  // the first title
    QTest::keyClick(b->CmbHspAd, Qt::Key_Down);  // the second card of that title
    olaylar();
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("002"));
    enter(b->CmbHspAd);
    EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("002"));
    EXPECT_EQ(acikPencere(QStringLiteral("CKARTLIST")), nullptr);
}

// A title no card has opens a new quick card, even over a card the card window loaded since
// the last one; a user without rights on the cards gets neither the card nor the list.
TEST_P(BelgeDevriTest, AnUnknownTitleOpensANewQuickCardUnderTheRights) {
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET MID2 = 'C1' WHERE MID1 = '001'"));
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->CmbHspAd, QStringLiteral("Yeni Müşteri"));
    enter(b->CmbHspAd);
    auto* kart = qobject_cast<CARIKART*>(acikPencere(QStringLiteral("CARIKART")));
    ASSERT_NE(kart, nullptr);
    EXPECT_EQ(kart->UNVANTEXT->text(), QStringLiteral("Yeni Müşteri"));
    yaz(kart->MID2TEXT, QStringLiteral("C1"));
    enter(kart->MID2TEXT);
    ASSERT_EQ(kart->DUZENLE->text(), QStringLiteral("001"));

    yaz(b->CmbHspAd, QStringLiteral("Başka Firma"));
    enter(b->CmbHspAd);
    EXPECT_TRUE(kart->DUZENLE->text().isEmpty()) << "the loaded card would take the new title";
    EXPECT_EQ(kart->UNVANTEXT->text(), QStringLiteral("Başka Firma"));
    pencereyiKapat(kart);
    olaylar();

    hak(QStringLiteral("CARIKART"), 0, 0);
    mesajlar.mesajlar.clear();
    yaz(b->CmbHspAd, QStringLiteral("Üçüncü Firma"));
    enter(b->CmbHspAd);
    EXPECT_EQ(acikPencere(QStringLiteral("CARIKART")), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
    tikla(b->StyleButon1);  // "Bul"
    EXPECT_EQ(acikPencere(QStringLiteral("CKARTLIST")), nullptr);
}

// A stock name no card has goes through the real stock list to the quick stock card; a name
// the list finds is handed back to the document, also when the list last served the stock
// card; Esc in the list searches again instead of closing it.
TEST_P(BelgeDevriTest, TheStockListServesTheDocumentThatOpenedIt) {
    for (const char* ad : {"FATURA", "IRSALIYE"}) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(belgeAc(QLatin1String(ad)));
        turYaz(b->politika().turler().value(0));
        yaz(b->CmbStk, QStringLiteral("Bulunmaz"));
        enter(b->CmbStk);
        EXPECT_EQ(acikPencere(QStringLiteral("STOKLIST")), nullptr);
        auto* hizli =
            qobject_cast<StokKartPenceresi*>(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")));
        ASSERT_NE(hizli, nullptr);
        EXPECT_EQ(hizli->STOKADTEXT->text(), QStringLiteral("Bulunmaz"));
        pencereyiKapat(hizli);

        // The stock card opens the list for itself first.
        auto* kart = qobject_cast<StokKartPenceresi*>(pencereYukle(QStringLiteral("STOKKART")));
        ASSERT_NE(kart, nullptr);
        kart->StyleButon1->click();
        olaylar();
        ASSERT_NE(acikPencere(QStringLiteral("STOKLIST")), nullptr);

        // Part of a name (no card's name begins with it) goes to the list.
        yaz(b->CmbStk, QStringLiteral("amb"));
        enter(b->CmbStk);
        auto* liste = qobject_cast<STOKLIST*>(acikPencere(QStringLiteral("STOKLIST")));
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->hucre(1, 0), QStringLiteral("A1"));
        liste->GRID1->setFocus();
        QTest::keyClick(liste->GRID1, Qt::Key_Escape);
        olaylar();
        ASSERT_EQ(acikPencere(QStringLiteral("STOKLIST")), liste);
        EXPECT_EQ(liste->SQLTEXT->text(), QStringLiteral("amb"));
        EXPECT_EQ(liste->hucre(1, 0), QStringLiteral("A1"));
        liste->GRID1->setCurrentIndex(liste->GRID1->model()->index(0, 0));
        QTest::keyClick(liste->GRID1, Qt::Key_Return);
        olaylar();
        EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("A1"));
        EXPECT_EQ(b->TxtSid->text(), QStringLiteral("0001"));
        // The quantity is next to type, in the document brought forward.
        EXPECT_EQ(QApplication::focusWidget(), b->TxtMktr1);
        EXPECT_TRUE(kart->STOKKODTEXT->text().isEmpty());
        pencereyiKapat(kart);
        pencereyiKapat(b);
        olaylar();
    }
}

// A card made on the spot in the quick card goes on the invoice's line. "Yeni" empties its first
// unit: the save then asks for one in words and stores nothing, the card staying as typed; with
// the unit it is stored, handed to the invoice, taken by "Ekle" and saved with the invoice:
// 3 AD. at 2,50 = 7,50, VAT 18 % = 1,35, its cost 0 (none of it was ever bought).
TEST_P(BelgeDevriTest, AQuickCardAsksForItsUnitAndThenGoesOnTheInvoice) {
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    turYaz(SatisFaturasi);
    yaz(b->CmbStk, QStringLiteral("Silgi"));
    enter(b->CmbStk);
    auto* hizli =
        qobject_cast<StokKartPenceresi*>(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")));
    ASSERT_NE(hizli, nullptr);
    tikla(hizli->YENI);
    EXPECT_TRUE(hizli->BIRIM1COMBO->currentText().isEmpty());
    yaz(hizli->STOKKODTEXT, QStringLiteral("SLG"));
    yaz(hizli->STOKADTEXT, QStringLiteral("Silgi"));
    yaz(hizli->KDVCOMBO, QStringLiteral("18"));
    const auto sayim = [&] {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim")) * 1000 +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit"));
    };
    const int once = sayim();
    mesajlar.mesajlar.clear();
    tikla(hizli->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::BirimSeciniz});
    EXPECT_EQ(sayim(), once);
    ASSERT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), hizli);
    EXPECT_TRUE(hizli->SIDTEXT->text().isEmpty());
    EXPECT_EQ(hizli->STOKADTEXT->text(), QStringLiteral("Silgi"));

    yaz(hizli->BIRIM1COMBO, QStringLiteral("AD."));
    mesajlar.mesajlar.clear();
    tikla(hizli->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
    EXPECT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), nullptr);
    EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("SLG"));
    EXPECT_EQ(b->TxtSid->text(), QStringLiteral("0003"));
    EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("AD."));

    yaz(b->TxtMktr1, QStringLiteral("3"));
    enter(b->TxtMktr1);
    enter(b->CmbBrm);
    yaz(b->CmbBrmFyt, QStringLiteral("2,50"));
    enter(b->CmbBrmFyt);
    enter(b->CmbPr);
    enter(b->Cmbİsk);
    enter(b->Txtİsk);
    mesajlar.mesajlar.clear();
    tikla(b->StyleButon3);  // "Ekle"
    ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("7,50"));
    tikla(b->KAYDET);
    ASSERT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(kayitlar(b->TxtFtrNo->text()),
              (QStringList{"4:621/01/001>153/01/0003 0",
                           "2:120/01/001>600/01/0003 7.5 g0/0 c3/0 lot0 d01 f2.5",
                           "3:120/01/001>391/01/001 1.35"}));
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT s.Birim1 FROM Stok_H s JOIN Kayit k ON "
                                                "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                                "s.Stok_Kodu = '0003'"))
                  .toString(),
              QStringLiteral("AD."));
}

// The lot list button opens the real lot list set to hand its choice to the document.
TEST_P(BelgeDevriTest, TheLotListButtonOpensTheListForTheDocument) {
    for (const auto& [ad, cagiran] : {std::pair{"FATURA", CagiranForm::Fatura()},
                                      std::pair{"IRSALIYE", CagiranForm::Irsaliye()}}) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(belgeAc(QLatin1String(ad)));
        tikla(b->StyleButon5);  // "Lot Listesi"
        QWidget* lot = acikPencere(QStringLiteral("LOTLAR"));
        ASSERT_NE(lot, nullptr);
        auto* frm = lot->findChild<QLineEdit*>(QStringLiteral("TxtFrm"));
        ASSERT_NE(frm, nullptr);
        EXPECT_EQ(frm->text(), cagiran);
        pencereyiKapat(lot);
        pencereyiKapat(b);
        olaylar();
    }
}

// The plan handed off from a sales invoice and a sales dispatch note is saved in the real
// instalment window with its down payment posted, shown again at the next save and deleted.
TEST_P(BelgeDevriTest, ThePlanHandedOffFromADocumentIsSavedAndDeleted) {
    int pesinatlar = 0;
    for (const auto& [ad, tur] :
         {std::pair{"FATURA", &SatisFaturasi}, std::pair{"IRSALIYE", &SatisIrsaliyesi}}) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(belgeAc(QLatin1String(ad)));
        yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(b->CmbHspAd);
        turYaz(*tur);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("100"));
        b->OpTkst->click();
        tikla(b->KAYDET);
        const QString no = b->TxtFtrNo->text();
        ASSERT_FALSE(no.isEmpty());
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->TxtFtrNo->text(), no);
        EXPECT_EQ(t->TxtGnTplm->text(), b->TxtGnTplm->text());
        EXPECT_TRUE(t->KAYDET->isEnabled());

        yaz(t->TxtPsn, QStringLiteral("10"));
        yaz(t->CmbTkst, QStringLiteral("2"));
        tikla(t->StyleButon3);  // "Uygula"
        mesajlar.mesajlar.clear();
        tikla(t->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{TaksitMesaji::KayitTamam});
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                      "Sil = 0 AND MID1 = '001' AND Grup_Kodu = '01'"),
                       {no}),
                  3);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE islem_Kod = ? AND "
                                      "Sil = 0 AND A_MID = '001'"),
                       {IslemKodu::Nakit_Tahsilat}),
                  ++pesinatlar);

        tikla(b->KAYDET);
        t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Ondalik::oku(t->TxtPsn->text()), ondalik("10"));
        EXPECT_FALSE(t->PsntEvrNo->text().isEmpty());
        EXPECT_EQ(t->CmbTkst->currentText(), QStringLiteral("2"));
        mesajlar.mesajlar.clear();
        tikla(t->Sil_);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                      "Sil = 0 AND Taksit_Sayisi > 0"),
                       {no}),
                  0);
        pencereyiKapat(t);
        pencereyiKapat(b);
        olaylar();
    }
}

// A sales invoice and a sales dispatch note of one number and party (as older data has them)
// each keep their own plan through the real hand-off: the plan window shows the document's own
// plan, deleting the dispatch note voids its plan only, and saving the invoice without the tick
// voids the invoice's only.
TEST_P(BelgeDevriTest, AnInvoiceAndADispatchNoteOfOneNumberKeepTheirOwnPlans) {
    // Saves a ticked sales document through its window and its plan of `adet` instalments
    // through the plan window it hands over to; answers the document's number.
    const auto planli = [&](const char* pencere, const QString& tur, const char* adet) {
        EXPECT_TRUE(belgeAc(QLatin1String(pencere)));
        yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(b->CmbHspAd);
        turYaz(tur);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("100"));
        b->OpTkst->click();
        tikla(b->KAYDET);
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        EXPECT_NE(t, nullptr);
        if (t == nullptr) {
            return QString();
        }
        yaz(t->TxtPsn, QStringLiteral("10"));
        yaz(t->CmbTkst, QLatin1String(adet));
        tikla(t->StyleButon3);  // "Uygula"
        tikla(t->KAYDET);
        const QString no = b->TxtFtrNo->text();
        pencereyiKapat(b);
        olaylar();
        return no;
    };
    const QString fatura = planli("FATURA", SatisFaturasi, "2");
    const QString irsaliye = planli("IRSALIYE", SatisIrsaliyesi, "3");
    ASSERT_FALSE(fatura.isEmpty());
    ASSERT_NE(fatura, irsaliye);
    // Older data: the dispatch note and its plan under the invoice's number.
    for (const char* tablo : {"Kayit", "Taksit_H", "Fatura"}) {
        calistir(sirket(),
                 QStringLiteral("UPDATE %1 SET Evrak_No = ? WHERE Evrak_No = ?")
                     .arg(QLatin1String(tablo)),
                 {fatura, irsaliye});
    }
    const auto taksitler = [&](int tur) {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                   "Evrak_Kodu = ? AND Sil = 0 AND Taksit_Sayisi > 0"),
                    {fatura, tur});
    };
    ASSERT_EQ(taksitler(EvrakKodu::Satis_Faturasi), 2);
    ASSERT_EQ(taksitler(EvrakKodu::Satis_Irsaliyesi), 3);

    // The invoice loaded and saved again hands over its own plan, not the dispatch note's.
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->TxtFtrNo, fatura);
    enter(b->TxtFtrNo);
    ASSERT_TRUE(b->OpTkst->isChecked());
    tikla(b->KAYDET);
    auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->CmbTkst->currentText(), QStringLiteral("2"));
    EXPECT_EQ(t->GRID1->rowCount(), 2);
    pencereyiKapat(t);
    pencereyiKapat(b);
    olaylar();

    // The dispatch note's delete voids its plan only.
    ASSERT_TRUE(belgeAc(QStringLiteral("IRSALIYE")));
    yaz(b->TxtFtrNo, fatura);
    enter(b->TxtFtrNo);
    ASSERT_EQ(b->Cmbİslm->currentText(), SatisIrsaliyesi);
    tikla(b->Sil_);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
    EXPECT_EQ(taksitler(EvrakKodu::Satis_Irsaliyesi), 0);
    EXPECT_EQ(taksitler(EvrakKodu::Satis_Faturasi), 2);
    pencereyiKapat(b);
    olaylar();

    // The invoice saved without the tick voids its own.
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->TxtFtrNo, fatura);
    enter(b->TxtFtrNo);
    ASSERT_TRUE(b->OpTkst->isChecked());
    b->OpTkst->click();
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(taksitler(EvrakKodu::Satis_Faturasi), 0);
}

// An invoice with a stored plan (2 × 59,00 of 118,00: one line of 100,00 and its 18 % VAT)
// opened again by its number, a second such line added (236,00) and saved with "Taksitli Satış"
// ticked, every message in the program's own box closed by Enter as the user does: the plan
// window that opens shows the stored plan and says it no longer adds up to the invoice. The plan
// spread again there is saved over it, and the invoice's next save hands over the new plan,
// which adds up, without a word; its version goes back to the invoice window.
TEST_P(BelgeDevriTest, ThePlanWindowOpenedByASaveShowsTheStoredPlan) {
    KutuluMesajlar kutulu(mesajlar);
    // The company's amount masks, which the plan window formats with.
    Oturum& o = oturum();
    o.TutarFormat = o.Dvz1TutarFormat = o.Dvz2TutarFormat = QStringLiteral("##,###0.00");
    const auto plan = [&](const QString& no) {
        return ilkSutun(sirket(),
                        QStringLiteral("SELECT CAST(Tutar * 100 AS INTEGER) FROM Taksit_H WHERE "
                                       "Evrak_No = ? AND Sil = 0 ORDER BY Taksit_Sayisi"),
                        {no});
    };
    const auto planPenceresi = [] {
        return qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    };

    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    turYaz(SatisFaturasi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("100"));
    b->OpTkst->click();
    tikla(b->KAYDET);
    const QString no = b->TxtFtrNo->text();
    ASSERT_FALSE(no.isEmpty());
    TAKSIT* t = planPenceresi();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TxtGnTplm->text(), QStringLiteral("118,00"));
    yaz(t->CmbTkst, QStringLiteral("2"));
    tikla(t->StyleButon3);  // "Uygula"
    tikla(t->KAYDET);
    ASSERT_EQ(plan(no), (QStringList{"5900", "5900"})) << mesajlar.mesajlar.join("|").toStdString();
    pencereyiKapat(b);
    olaylar();

    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->TxtFtrNo, no);
    enter(b->TxtFtrNo);
    ASSERT_TRUE(b->OpTkst->isChecked());
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("100"));
    ASSERT_EQ(b->TxtGnTplm->text(), QStringLiteral("236,00"));
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    t = planPenceresi();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(mesajlar.mesajlar,
              (QStringList{BelgeMesaji::KayitTamam,
                           TaksitMesaji::planToplamiFarkli(QStringLiteral("236,00"),
                                                           QStringLiteral("118,00"))}));
    EXPECT_EQ(t->TxtGnTplm->text(), QStringLiteral("236,00"));
    EXPECT_EQ(t->CmbTkst->currentText(), QStringLiteral("2"));
    EXPECT_EQ(t->GRID1->rowCount(), 2);
    ASSERT_NE(t->GRID1->item(1, 4), nullptr);
    EXPECT_EQ(t->GRID1->item(1, 4)->text(), QStringLiteral("59,00"));
    EXPECT_EQ(t->TxtTplm->text(), QStringLiteral("118,00"));

    // 236,00 in two: 118,00 each.
    tikla(t->StyleButon3);  // "Uygula"
    mesajlar.mesajlar.clear();
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{TaksitMesaji::KayitTamam});
    EXPECT_EQ(plan(no), (QStringList{"11800", "11800"}));

    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
    t = planPenceresi();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->GRID1->rowCount(), 2);
    ASSERT_NE(t->GRID1->item(0, 4), nullptr);
    EXPECT_EQ(t->GRID1->item(0, 4)->text(), QStringLiteral("118,00"));

    // Spread there over one instalment of 236,00 and saved: the plan window hands its version
    // back, so the invoice saved without the tick voids that plan, refused by nobody.
    yaz(t->CmbTkst, QStringLiteral("1"));
    tikla(t->StyleButon3);  // "Uygula"
    tikla(t->KAYDET);
    ASSERT_EQ(plan(no), QStringList{"23600"});
    b->OpTkst->click();
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::KayitTamam});
    EXPECT_TRUE(plan(no).isEmpty());
}

// The user's own plan is never taken for another user's: an invoice, a dispatch note and an
// order saved with "Taksitli Satış", their plan typed and saved in the plan window the save
// opens, then saved again without the tick; saved with it again and the plan deleted in the plan
// window, then saved without it; and with a new plan, deleted. Each save and delete goes through,
// the plan voided with it.
TEST_P(BelgeDevriTest, AnOwnPlanIsNeverTakenForAnotherUsers) {
    hak(QStringLiteral("SIPARIS"), 1, 1);
    pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
    pencereKaydet<TAKSITSIP>(QStringLiteral("TAKSITSIP"));
    const struct {
        const char* pencere;
        const QString& tur;
        const char* planPenceresi;
    } belgeler[] = {{"FATURA", SatisFaturasi, "TAKSIT"},
                    {"IRSALIYE", SatisIrsaliyesi, "TAKSIT"},
                    {"SIPARIS", SatisSiparisi, "TAKSITSIP"}};
    for (const auto& d : belgeler) {
        SCOPED_TRACE(d.pencere);
        const auto planPenceresi = [&] {
            return qobject_cast<TAKSIT*>(acikPencere(QLatin1String(d.planPenceresi)));
        };
        // "Kaydet" with the tick as it stands; with it, the plan window it opens.
        const auto kaydet = [&] {
            mesajlar.mesajlar.clear();
            tikla(b->KAYDET);
            EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
            return b->OpTkst->isChecked() ? planPenceresi() : nullptr;
        };
        // A plan of `adet` instalments and a down payment of 10 typed and saved.
        const auto planKaydet = [&](TAKSIT* t, const char* adet) {
            ASSERT_NE(t, nullptr);
            yaz(t->TxtPsn, QStringLiteral("10"));
            yaz(t->CmbTkst, QLatin1String(adet));
            tikla(t->StyleButon3);  // "Uygula"
            mesajlar.mesajlar.clear();
            tikla(t->KAYDET);
            EXPECT_EQ(mesajlar.mesajlar, QStringList{TaksitMesaji::KayitTamam});
        };
        const auto planSatiri = [&](const QString& no) {
            return sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                       "Sil = 0"),
                        {no});
        };

        ASSERT_TRUE(belgeAc(QLatin1String(d.pencere)));
        yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(b->CmbHspAd);
        turYaz(d.tur);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("100"));
        b->OpTkst->click();
        planKaydet(kaydet(), "2");
        const QString no = b->TxtFtrNo->text();
        ASSERT_FALSE(no.isEmpty());
        ASSERT_EQ(planSatiri(no), 3);

        b->OpTkst->click();
        kaydet();
        EXPECT_EQ(planSatiri(no), 0) << "the own plan voided by the save without the tick";

        b->OpTkst->click();
        planKaydet(kaydet(), "3");
        ASSERT_EQ(planSatiri(no), 4);
        TAKSIT* t = kaydet();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->GRID1->rowCount(), 3) << "the plan shown again";
        tikla(t->Sil_);
        EXPECT_EQ(planSatiri(no), 1) << "the instalments deleted, the down payment left";
        pencereyiKapat(t);
        olaylar();
        b->OpTkst->click();
        kaydet();
        EXPECT_EQ(planSatiri(no), 0);

        b->OpTkst->click();
        planKaydet(kaydet(), "2");
        ASSERT_EQ(planSatiri(no), 3);
        mesajlar.mesajlar.clear();
        tikla(b->Sil_);
        EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
        EXPECT_EQ(planSatiri(no), 0) << "the own plan voided with the document";
        EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
        pencereyiKapat(b);
        olaylar();
    }
}

// The delete goes by the type the document was stored with, not by the type box, and a delete
// that finds nothing to void says so and leaves the window as it was.
TEST_P(BelgeDevriTest, TheDeleteGoesByTheStoredType) {
    ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    turYaz(SatisFaturasi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    tikla(b->KAYDET);
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("100"));
    // The line taken out frees the type box, which the user then changes.
    b->GRID1->setCurrentCell(0, 1);
    tikla(b->StyleButon4);
    ASSERT_TRUE(b->Cmbİslm->isEnabled());
    turYaz(AlisFaturasi);
    tikla(b->Sil_);
    EXPECT_EQ(sonMesaj(), BelgeMesaji::SilmeTamam);
    EXPECT_TRUE(kayitlar(QStringLiteral("100")).isEmpty());

    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    turYaz(SatisFaturasi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    tikla(b->KAYDET);
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("101"));
    // Voided meanwhile by another user: the delete says so, nothing is left to void.
    faturaSil(sirket(), QStringLiteral("101"), EvrakKodu::Satis_Faturasi, QStringLiteral("002"),
              belgeSurumu(sirket(), QStringLiteral("101"), {EvrakKodu::Satis_Faturasi}));
    tikla(b->Sil_);
    EXPECT_EQ(sonMesaj(), SurumMesaji::Belge);
    EXPECT_EQ(b->TxtFtrNo->text(), QStringLiteral("101"));
}

// A box of 24 pieces: the card keeps the factor as typed and reads it both ways before the save;
// one box bought and one sold move 24 pieces each, so the balance is 0, not a factor's tail.
TEST_P(BelgeDevriTest, ABoxOfTwentyFourMovesTwentyFourPieces) {
    const QString sid = kutuKarti();
    ASSERT_FALSE(sid.isEmpty());
    for (const QString& tur : {AlisFaturasi, SatisFaturasi}) {
        SCOPED_TRACE(tur.toStdString());
        koliFaturasi(tur, QStringLiteral("1"), QStringLiteral("240"));
    }
    const auto toplam = [&](const char* sutun) {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT SUM(s.%1) FROM Stok_H s JOIN Kayit k ON "
                                       "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                       "s.Stok_Kodu = ?")
                            .arg(QLatin1String(sutun)),
                        {sid})
            .toDouble();
    };
    EXPECT_EQ(toplam("Giren1"), 24.0);
    EXPECT_EQ(toplam("Cikan1"), 24.0);
    EXPECT_EQ(toplam("Giren2"), 1.0);
    EXPECT_EQ(toplam("Giren1 - s.Cikan1"), 0.0);
}

// The box of 24 between warehouses: 2 KOLİ bought at 240,00 into 01 are 48 AD. at 10,00; the
// transfer window moves 1 KOLİ to 02, which leaves 24 AD. in each; 1 KOLİ sold out of 02 takes
// 24 AD. at 10,00, a cost of 240,00, and leaves 02 empty.
TEST_P(BelgeDevriTest, ABoxOfTwentyFourMovesBetweenWarehouses) {
    const TanimSonucu sube = kodluKaydet(sirket(), KodluTur::Depo,
                                         {{}, {}, QStringLiteral("Şube"), QStringLiteral("153")});
    ASSERT_TRUE(sube.tamam()) << sube.mesaj.toStdString();
    ASSERT_EQ(sube.kod, QStringLiteral("02"));
    const QString sid = kutuKarti();
    ASSERT_FALSE(sid.isEmpty());
    koliFaturasi(AlisFaturasi, QStringLiteral("2"), QStringLiteral("240"));

    hak(DepoAktarimiAnahtari, 1, 1);
    auto* aktarim = qobject_cast<DEPOAKTARIMI*>(hakliAc(QStringLiteral("DEPOAKTARIMI")));
    ASSERT_NE(aktarim, nullptr);
    yaz(aktarim->CmbStk, QStringLiteral("Kalem"));
    QTest::keyClick(aktarim->CmbStk, Qt::Key_Tab);
    olaylar();
    yaz(aktarim->CmbDp1, QStringLiteral("01"));
    yaz(aktarim->CmbDp2, QStringLiteral("02"));
    yaz(aktarim->TxtMktr, QStringLiteral("1"));
    aktarim->CmbBrm->setFocus();
    QTest::keyClicks(aktarim->CmbBrm, QStringLiteral("K"));
    ASSERT_EQ(aktarim->CmbBrm->currentText(), QStringLiteral("KOLİ"));
    tikla(aktarim->StyleButon3);
    tikla(aktarim->KAYDET);
    ASSERT_EQ(sonMesaj(), AktarimMesaji::KayitTamam);
    pencereyiKapat(aktarim);
    olaylar();

    const auto elde = [&](const char* depo) {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT SUM(s.Giren1 - s.Cikan1) FROM Stok_H s JOIN Kayit "
                                       "k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                       "s.Stok_Kodu = ? AND s.Depo_Kodu = ?"),
                        {sid, QLatin1String(depo)})
            .toDouble();
    };
    EXPECT_EQ(elde("01"), 24.0);
    EXPECT_EQ(elde("02"), 24.0);

    const QString satis = koliFaturasi(SatisFaturasi, QStringLiteral("1"), QStringLiteral("300"),
                                       QStringLiteral("02"));
    EXPECT_EQ(elde("01"), 24.0);
    EXPECT_EQ(elde("02"), 0.0);
    // The cost record of the sale: the 24 AD. that left, at 10,00.
    EXPECT_EQ(tekDeger(sirket(),
                       QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON "
                                      "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 "
                                      "AND k.islem_Kod = ?"),
                       {satis, IslemKodu::Satis_Maliyeti})
                  .toDouble(),
              240.0);
}
// A general discount typed (not picked from its list) marks the document unsaved.
TEST_P(BelgeDevriTest, ATypedGeneralDiscountMarksTheDocumentUnsaved) {
    ASSERT_TRUE(belgeAc(QStringLiteral("IRSALIYE")));
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    turYaz(SatisIrsaliyesi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("20"));
    b->Chİsk->click();
    tikla(b->KAYDET);
    ASSERT_EQ(b->KydYzdr->text(), QStringLiteral("0"));
    yaz(b->CmbTplmİsk, QStringLiteral("5"));
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
}

// A sales document's instalment plan is its number's, its type's and its party's: saving,
// renumbering and deleting touch that plan only, never the plan another party or the sales
// document of the other type (an invoice and a dispatch note may share a number) has there.
TEST_P(BelgeDevriTest, InstalmentPlansBelongToNumberTypeAndParty) {
    hesap(QStringLiteral("002"), QStringLiteral("Başka Ltd."));
    const auto plan = [&](const char* no, const char* mid, int tur) {
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, Taksit_Sayisi, Tutar, "
                                "MID1, Grup_Kodu, Ana_Hs, Sil) VALUES (?, ?, 1, 10, ?, '01', 120, "
                                "0)"),
                 {QLatin1String(no), tur, QLatin1String(mid)});
    };
    const auto canli = [&](const char* no, const char* mid, int tur) {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                   "MID1 = ? AND Evrak_Kodu = ? AND Sil = 0"),
                    {QLatin1String(no), QLatin1String(mid), tur});
    };
    using Kaydet = std::function<std::optional<QString>(EvrakModeli&)>;
    using Sil = std::function<int(const QString&)>;
    const struct {
        const char* ad;
        const QString& tur;
        int kod;
        int digerKod;  // the sales document of the other type
        Kaydet kaydet;
        Sil sil;
    } belgeler[] = {
        {"invoice", SatisFaturasi, EvrakKodu::Satis_Faturasi, EvrakKodu::Satis_Irsaliyesi,
         [&](EvrakModeli& m) { return faturaKaydet(sirket(), m, QStringLiteral("001")); },
         [&](const QString& no) {
             return faturaSil(sirket(), no, EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                              belgeSurumu(sirket(), no, {EvrakKodu::Satis_Faturasi}));
         }},
        {"dispatch note", SatisIrsaliyesi, EvrakKodu::Satis_Irsaliyesi, EvrakKodu::Satis_Faturasi,
         [&](EvrakModeli& m) { return irsaliyeKaydet(sirket(), m, QStringLiteral("001")); },
         [&](const QString& no) {
             return irsaliyeSil(sirket(), no, EvrakKodu::Satis_Irsaliyesi, QStringLiteral("001"),
                                belgeSurumu(sirket(), no, {EvrakKodu::Satis_Irsaliyesi}));
         }},
    };
    const std::vector<Kalem> satir{{"0002", "1", "Adet", "20", "20"}};
    for (const auto& d : belgeler) {
        SCOPED_TRACE(d.ad);
        calistir(sirket(), QStringLiteral("DELETE FROM Taksit_H"));
        // Another party's plan and the other document's plan under the same number stay when
        // the document is saved without instalments; its own is voided.
        plan("7", "001", d.kod);
        plan("7", "002", d.kod);
        plan("7", "001", d.digerKod);
        EvrakModeli m = belgeModeli(d.tur, QStringLiteral("7"), satir);
        ASSERT_EQ(d.kaydet(m), std::nullopt);
        EXPECT_EQ(canli("7", "001", d.kod), 0);
        EXPECT_EQ(canli("7", "002", d.kod), 1);
        EXPECT_EQ(canli("7", "001", d.digerKod), 1);

        // Renumbered with instalments the plan goes with it; without, the old one is voided.
        // The other document's plan stays under the old number.
        plan("7", "001", d.kod);
        m.secenekler.taksitli = true;
        m.baslik.evrakNo = QStringLiteral("8");
        ASSERT_EQ(d.kaydet(m), std::nullopt);
        EXPECT_EQ(canli("7", "001", d.kod), 0);
        EXPECT_EQ(canli("8", "001", d.kod), 1);
        EXPECT_EQ(canli("7", "001", d.digerKod), 1);
        EXPECT_EQ(canli("8", "001", d.digerKod), 0);
        plan("8", "001", d.digerKod);
        m.secenekler.taksitli = false;
        m.baslik.evrakNo = QStringLiteral("9");
        ASSERT_EQ(d.kaydet(m), std::nullopt);
        EXPECT_EQ(canli("8", "001", d.kod), 0);
        EXPECT_EQ(canli("9", "001", d.kod), 0);
        EXPECT_EQ(canli("8", "001", d.digerKod), 1);

        // The delete voids its own party's plan only, and counts what it voided.
        plan("9", "001", d.kod);
        plan("9", "002", d.kod);
        plan("9", "001", d.digerKod);
        EXPECT_GT(d.sil(QStringLiteral("9")), 0);
        EXPECT_EQ(canli("9", "001", d.kod), 0);
        EXPECT_EQ(canli("9", "002", d.kod), 1);
        EXPECT_EQ(canli("9", "001", d.digerKod), 1);
        EXPECT_EQ(d.sil(QStringLiteral("9")), 0);
        EXPECT_EQ(canli("7", "002", d.kod), 1);
    }
}

// The live instalments of a number and plan type, in kuruş, in their order.
QStringList planTutarlari(const QSqlDatabase& db, const QString& no, int evrakKodu) {
    return ilkSutun(db,
                    QStringLiteral("SELECT CAST(Tutar * 100 AS INTEGER) FROM Taksit_H WHERE "
                                   "Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0 ORDER BY "
                                   "Taksit_Sayisi"),
                    {no, evrakKodu});
}

// The collection window as the statement's instalment list fills it: instalment `taksitNo` of
// the plan under `no` of Çağrı Ltd., its amount as handed over, collected on 20.04.2024.
TaksitTahsilatFisi tahsilatPenceresi(const QSqlDatabase& db, const QString& no, int taksitNo) {
    const CariHesap hesap{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("001"),
                          QStringLiteral("Çağrı Ltd.")};
    TaksitTahsilatFisi f;
    for (const TaksitSatiri& t : taksitler(db, hesap)) {
        if (t.evrakNo != no || t.taksitNo != taksitNo) {
            continue;
        }
        const std::optional<TahsilatBilgisi> b = tahsilatBilgisi(db, hesap, t.id);
        if (!b) {
            break;
        }
        f.taksitId = QString::number(b->taksitId);
        f.taksitSurumu = b->surum;
        f.kasa.tarih = QDate(2024, 4, 20);
        f.kasa.vade = b->vade;
        f.kasa.islemAdi = b->islemAdi;
        f.kasa.alacakliAdi = b->alacakHesap;
        f.kasa.borcluAdi = b->borcHesap;
        f.kasa.aciklama = b->aciklama;
        f.kasa.doviz = b->paraBirimi;
        f.kasa.ytl = sayiBicimle(b->ytl, QStringLiteral("##,###0.00"));
        return f;
    }
    ADD_FAILURE() << "no instalment " << taksitNo << " of " << no.toStdString();
    return f;
}

// What the live records of a number charge the party, in kuruş; empty when none stands.
QString borcu(const QSqlDatabase& db, const QString& no) {
    const QVariant v =
        tekDeger(db,
                 QStringLiteral("SELECT CAST(SUM(c.Tutar_Ytl) * 100 AS INTEGER) FROM Kayit k JOIN "
                                "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                "k.Sil = 0 AND k.B_Hs = 120"),
                 {no});
    return v.isNull() ? QString() : v.toString();
}

// The live cash collections, in kuruş, in the order they were made.
QStringList tahsilatlar(const QSqlDatabase& db) {
    return ilkSutun(db,
                    QStringLiteral("SELECT CAST(c.Tutar_Ytl * 100 AS INTEGER) FROM Kayit k JOIN "
                                   "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.islem_Kod = ? AND "
                                   "k.Sil = 0 ORDER BY k.Kayit_No"),
                    {IslemKodu::Nakit_Tahsilat});
}

// What the live collections that pay the live instalments of a number amount to, in kuruş.
QStringList odenenler(const QSqlDatabase& db, const QString& no) {
    return ilkSutun(db,
                    QStringLiteral("SELECT CAST(c.Tutar_Ytl * 100 AS INTEGER) FROM Taksit_H t "
                                   "JOIN Kayit k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0 JOIN "
                                   "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE t.Evrak_No = ? AND "
                                   "t.Sil = 0 AND t.Taksit_Sayisi > 0 ORDER BY t.Taksit_Sayisi"),
                    {no});
}

// A sales document renumbered onto the number where another document's plan stands (moved
// there in the plan window) is refused with the plan window's words, and nothing changes:
// neither plan, nor the document's records, nor what its window holds. Renumbered to a free
// number and back again, its plan goes with it each time.
TEST_P(BelgeDevriTest, ARenumberNeverCarriesAPlanOntoAnotherPlansNumber) {
    using Kaydet = std::function<std::optional<QString>(EvrakModeli&)>;
    const struct {
        const char* ad;
        const QString& tur;
        int kod;
        const char* onEk;  // the numbers of the case
        Kaydet kaydet;
    } belgeler[] = {
        {"invoice", SatisFaturasi, EvrakKodu::Satis_Faturasi, "50",
         [&](EvrakModeli& m) { return faturaKaydet(sirket(), m, QStringLiteral("001")); }},
        {"dispatch note", SatisIrsaliyesi, EvrakKodu::Satis_Irsaliyesi, "60",
         [&](EvrakModeli& m) { return irsaliyeKaydet(sirket(), m, QStringLiteral("001")); }},
        {"order", SatisSiparisi, EvrakKodu::Satis_Siparisi, "70",
         [&](EvrakModeli& m) { return siparisKaydet(sirket(), m, QStringLiteral("001")); }},
    };
    // One line of 150,00 and its 18 % VAT: 177,00. In three instalments 59,00 each; in two
    // 88,00 and the rest, 89,00.
    const std::vector<Kalem> satir{{"0002", "1", "Adet", "150", "150"}};
    const QStringList ucluPlan{"5900", "5900", "5900"};
    const QStringList ikiliPlan{"8800", "8900"};
    for (const auto& d : belgeler) {
        SCOPED_TRACE(d.ad);
        const auto no = [&](int n) { return QLatin1String(d.onEk) + QStringLiteral("0%1").arg(n); };
        const auto plan = [&](int n) { return planTutarlari(sirket(), no(n), d.kod); };
        const bool siparis = d.kod == EvrakKodu::Satis_Siparisi;

        EvrakModeli a = belgeModeli(d.tur, no(1), satir);
        a.secenekler.taksitli = true;
        ASSERT_EQ(d.kaydet(a), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), a, d.kod, 3), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), a, d.kod, 3, no(3)), std::nullopt);
        EvrakModeli b = belgeModeli(d.tur, no(2), satir);
        b.secenekler.taksitli = true;
        ASSERT_EQ(d.kaydet(b), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), b, d.kod, 2), std::nullopt);
        ASSERT_EQ(plan(1), QStringList{});
        ASSERT_EQ(plan(3), ucluPlan);
        ASSERT_EQ(plan(2), ikiliPlan);

        const QStringList kayitli = kayitlar(no(2), siparis);
        const QString surum = belgeSurumu(sirket(), no(2), {d.kod});
        b.baslik.evrakNo = no(3);
        EXPECT_EQ(d.kaydet(b), TaksitMesaji::DahaOnceIslenmis);
        EXPECT_EQ(plan(3), ucluPlan);
        EXPECT_EQ(plan(2), ikiliPlan);
        EXPECT_EQ(kayitlar(no(2), siparis), kayitli);
        EXPECT_EQ(belgeSurumu(sirket(), no(2), {d.kod}), surum);
        EXPECT_TRUE(kayitlar(no(3), siparis).isEmpty());
        EXPECT_EQ(b.baslik.evrakNo, no(3)) << "the number typed stays";
        EXPECT_EQ(b.baslik.kayitliNo, no(2));

        b.baslik.evrakNo = no(4);
        ASSERT_EQ(d.kaydet(b), std::nullopt);
        EXPECT_EQ(plan(4), ikiliPlan);
        EXPECT_EQ(plan(2), QStringList{});
        b.baslik.evrakNo = no(2);
        ASSERT_EQ(d.kaydet(b), std::nullopt);
        EXPECT_EQ(plan(2), ikiliPlan);
        EXPECT_EQ(plan(4), QStringList{});
        EXPECT_EQ(plan(3), ucluPlan);
        EXPECT_EQ(kayitlar(no(2), siparis), kayitli);
    }
}

// A plan saved in the plan window under 5003 and invoice 5002, with a plan of its own, renumbered
// to 5003 by another user, its line changed from 1 to 2, meet on the server: the plan window
// first, the renumber first, and the renumber held once its line has moved the party's balance,
// which the plan's down payment moves too. Whichever reaches the plans first goes through; the
// other is refused with the plan window's words and writes nothing, so 5003 never holds two
// plans. Never "deadlock detected".
TEST_P(BelgeDevriTest, APlanWindowAndARenumberOntoOneNumberQueue) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    // One line of 150,00 and its 18 % VAT: 177,00. The plan window's: 27,00 down and
    // 150,00 / 3 = 50,00 each; the renumbered invoice's: two, 88,00 and the rest, 89,00. Its
    // line changed to 2 x 150,00 = 300,00 and 54,00 VAT charges the party 354,00.
    const std::vector<Kalem> satir{{"0002", "1", "Adet", "150", "150"}};
    const QStringList pesinatli{"2700", "5000", "5000", "5000"};
    const QStringList ikili{"8800", "8900"};
    const auto plan = [&](int no) {
        return planTutarlari(sirket(), QString::number(no), EvrakKodu::Satis_Faturasi);
    };
    int n = 5000;
    for (const PlanSirasi sira :
         {PlanSirasi::PlanPenceresiOnce, PlanSirasi::TasimaOnce, PlanSirasi::TasimaBakiyede}) {
        SCOPED_TRACE(static_cast<int>(sira));
        const int hedef = n + 3;
        EvrakModeli a = belgeModeli(SatisFaturasi, QString::number(n + 1), satir);
        a.secenekler.taksitli = true;
        ASSERT_EQ(faturaKaydet(sirket(), a, QStringLiteral("001")), std::nullopt);
        EvrakModeli b = belgeModeli(SatisFaturasi, QString::number(n + 2), satir);
        b.secenekler.taksitli = true;
        ASSERT_EQ(faturaKaydet(sirket(), b, QStringLiteral("001")), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), b, EvrakKodu::Satis_Faturasi, 2), std::nullopt);
        ASSERT_EQ(plan(n + 2), ikili);
        const QStringList kayitli = kayitlar(QString::number(n + 2));
        const qsizetype tahsilat = tahsilatlar(sirket()).size();

        const TaksitPlaniFisi f =
            planiHazirla(sirket(), a, EvrakKodu::Satis_Faturasi, 3, QString::number(hedef), 27);
        b.baslik.evrakNo = QString::number(hedef);
        EvrakKalemi iki = b.kalem(0);
        iki.miktar = ondalik("2");
        iki.tutar = ondalik("300");
        b.kalemDegistir(0, iki, true);
        const AyniAndaIs planPenceresi = [&f](const QSqlDatabase& db) {
            TaksitPlaniFisi k = f;
            return planKaydet(db, k);
        };
        const AyniAndaIs yenidenNumara = [&b](const QSqlDatabase& db) {
            EvrakModeli k = b;
            return faturaKaydet(db, k, QStringLiteral("002"));
        };
        const auto sonuc = planYarisi(sira, QString::number(n + 2), planPenceresi, yenidenNumara);
        const bool planOnce = sira == PlanSirasi::PlanPenceresiOnce;
        EXPECT_EQ(sonuc[planOnce ? 1 : 0].ret,
                  std::optional<QString>(TaksitMesaji::DahaOnceIslenmis));
        EXPECT_EQ(sonuc[planOnce ? 0 : 1].ret, std::nullopt);
        EXPECT_EQ(plan(hedef), planOnce ? pesinatli : ikili);
        EXPECT_EQ(plan(n + 2), planOnce ? ikili : QStringList{});
        EXPECT_EQ(plan(n + 1), QStringList{});
        if (planOnce) {
            EXPECT_EQ(kayitlar(QString::number(n + 2)), kayitli);
        }
        EXPECT_EQ(kayitlar(QString::number(planOnce ? hedef : n + 2)), QStringList{});
        EXPECT_EQ(borcu(sirket(), QString::number(planOnce ? n + 2 : hedef)),
                  planOnce ? "17700" : "35400");
        EXPECT_EQ(tahsilatlar(sirket()).size(), tahsilat + (planOnce ? 1 : 0))
            << "the down payment's posting";
        n += 10;
    }
}

// Instalment 1 of invoice 5002 collected at the moment another user saves 5002 with its
// quantity made 2: again without "Taksitli Satış", under 5003 with its plan, or deleted; the
// collection a new one, or the one saved before saved again with another amount. On the
// server, the collection first (held at the instalment's row) and the invoice first (held where
// its lines move the customer's balance, which the collection's receipt moves too). One is
// refused in words or both go through: the instalment collected once, the plan voided or moved
// once. Never "deadlock detected".
TEST_P(BelgeDevriTest, AnInstalmentsCollectionAndASaveOfItsDocumentQueue) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    // One line of 50,00 and its 18 % VAT: 59,00, in two instalments of 29,00 and 30,00 (the
    // cents go to the last). The quantity made 2: 100,00 + 18,00 = 118,00. A collection saved
    // again takes 30,00 for the 29,00 it took.
    const std::vector<Kalem> satir{{"0002", "1", "Adet", "50", "50"}};
    const QStringList ikili{"2900", "3000"};
    enum class Belge { TiksizKayit, YeniNumara, Silme };
    const struct {
        const char* ad;
        Belge belge;
        bool yenidenTahsilat;  // the collection saved before, saved again at 30,00
        PlanSirasi sira;
        std::optional<QString> tahsilatReddi;
        std::optional<QString> belgeReddi;
        const char* belge2;    // what 5002 charges
        const char* belge3;    // what 5003 charges
        int planNo;            // 2: the plan under 5002, 3: under 5003, 0: voided
        const char* odenen;    // the collection that pays the plan
        const char* tahsilat;  // the live collection
    } durumlar[] = {
        {"a new collection first, the invoice saved without the tick", Belge::TiksizKayit, false,
         PlanSirasi::PlanPenceresiSatirlarda, std::nullopt, BelgeMesaji::PlanDegismis, "5900", "",
         2, "2900", "2900"},
        {"the invoice saved without the tick first, a new collection", Belge::TiksizKayit, false,
         PlanSirasi::TasimaBakiyede, TaksitTahsilatMesaji::TaksitDegismis, std::nullopt, "11800",
         "", 0, "", ""},
        {"a new collection first, the invoice renumbered with its plan", Belge::YeniNumara, false,
         PlanSirasi::PlanPenceresiSatirlarda, std::nullopt, std::nullopt, "", "11800", 3, "2900",
         "2900"},
        {"the invoice renumbered with its plan first, a new collection", Belge::YeniNumara, false,
         PlanSirasi::TasimaBakiyede, TaksitTahsilatMesaji::TaksitDegismis, std::nullopt, "",
         "11800", 3, "", ""},
        {"a new collection first, the invoice deleted", Belge::Silme, false,
         PlanSirasi::PlanPenceresiSatirlarda, std::nullopt, BelgeMesaji::PlanDegismis, "5900", "",
         2, "2900", "2900"},
        {"the invoice deleted first, a new collection", Belge::Silme, false,
         PlanSirasi::TasimaBakiyede, TaksitTahsilatMesaji::TaksitDegismis, std::nullopt, "", "", 0,
         "", ""},
        // The invoice opened after the first collection: a collection rewritten in place leaves
        // the plan as the invoice's window read it.
        {"a collection saved again first, the invoice saved without the tick", Belge::TiksizKayit,
         true, PlanSirasi::PlanPenceresiSatirlarda, std::nullopt, std::nullopt, "11800", "", 0, "",
         "3000"},
        {"the invoice saved without the tick first, a collection saved again", Belge::TiksizKayit,
         true, PlanSirasi::TasimaBakiyede, TaksitTahsilatMesaji::TaksitDegismis, std::nullopt,
         "11800", "", 0, "", "2900"},
        {"a collection saved again first, the invoice renumbered with its plan", Belge::YeniNumara,
         true, PlanSirasi::PlanPenceresiSatirlarda, std::nullopt, std::nullopt, "", "11800", 3,
         "3000", "3000"},
        {"the invoice renumbered with its plan first, a collection saved again", Belge::YeniNumara,
         true, PlanSirasi::TasimaBakiyede, TaksitTahsilatMesaji::TaksitDegismis, std::nullopt, "",
         "11800", 3, "2900", "2900"},
        {"a collection saved again first, the invoice deleted", Belge::Silme, true,
         PlanSirasi::PlanPenceresiSatirlarda, std::nullopt, std::nullopt, "", "", 0, "", "3000"},
        {"the invoice deleted first, a collection saved again", Belge::Silme, true,
         PlanSirasi::TasimaBakiyede, TaksitTahsilatMesaji::TaksitDegismis, std::nullopt, "", "", 0,
         "", "2900"},
    };
    // An amount as a list: none, or one.
    const auto tutarlar = [](const char* tutar) {
        return *tutar == '\0' ? QStringList{} : QStringList{QString::fromUtf8(tutar)};
    };
    int n = 5000;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no2 = QString::number(n + 2);
        const QString no3 = QString::number(n + 3);
        n += 10;
        EvrakModeli b = belgeModeli(SatisFaturasi, no2, satir);
        b.secenekler.taksitli = true;
        ASSERT_EQ(faturaKaydet(sirket(), b, QStringLiteral("001")), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), b, EvrakKodu::Satis_Faturasi, 2), std::nullopt);
        ASSERT_EQ(planTutarlari(sirket(), no2, EvrakKodu::Satis_Faturasi), ikili);
        const QStringList once = tahsilatlar(sirket());

        TaksitTahsilatFisi t = tahsilatPenceresi(sirket(), no2, 1);
        ASSERT_EQ(t.kasa.ytl, QStringLiteral("29,00"));
        if (d.yenidenTahsilat) {
            QString mesaj;
            ASSERT_EQ(taksitTahsilatKaydet(sirket(), t, mesaj), std::nullopt);
            t.kasa.ytl = QStringLiteral("30,00");
        }
        EvrakModeli a = acilanBelge(faturaYukle, sirket(), no2);
        ASSERT_TRUE(a.secenekler.taksitli);
        EvrakKalemi iki = a.kalem(0);
        iki.miktar = ondalik("2");
        iki.tutar = ondalik("100");
        a.kalemDegistir(0, iki, true);
        if (d.belge == Belge::TiksizKayit) {
            a.secenekler.taksitli = false;
        } else if (d.belge == Belge::YeniNumara) {
            a.baslik.evrakNo = no3;
        }
        const AyniAndaIs tahsilat = [&t](const QSqlDatabase& db) {
            TaksitTahsilatFisi k = t;
            QString mesaj;
            return taksitTahsilatKaydet(db, k, mesaj);
        };
        const AyniAndaIs belge = [&a, &d, &no2](const QSqlDatabase& db) {
            EvrakModeli k = a;
            if (d.belge != Belge::Silme) {
                return faturaKaydet(db, k, QStringLiteral("002"));
            }
            return reddiyle([&] {
                EXPECT_GT(faturaSil(db, no2, EvrakKodu::Satis_Faturasi, QStringLiteral("002"),
                                    k.baslik.surum, k.baslik.planSurumu),
                          0);
            });
        };
        const auto sonuc = planYarisi(d.sira, no2, tahsilat, belge);
        EXPECT_EQ(sonuc[0].ret, d.tahsilatReddi);
        EXPECT_EQ(sonuc[1].ret, d.belgeReddi);
        EXPECT_EQ(borcu(sirket(), no2), QString::fromUtf8(d.belge2));
        EXPECT_EQ(borcu(sirket(), no3), QString::fromUtf8(d.belge3));
        EXPECT_EQ(planTutarlari(sirket(), no2, EvrakKodu::Satis_Faturasi),
                  d.planNo == 2 ? ikili : QStringList{});
        EXPECT_EQ(planTutarlari(sirket(), no3, EvrakKodu::Satis_Faturasi),
                  d.planNo == 3 ? ikili : QStringList{});
        EXPECT_EQ(odenenler(sirket(), d.planNo == 3 ? no3 : no2), tutarlar(d.odenen));
        EXPECT_EQ(tahsilatlar(sirket()), once + tutarlar(d.tahsilat)) << "collected once";
    }
}

// Invoice 5002's plan moved to 5003 in the plan window, then saved there again with a down
// payment of 9,00 at the moment another user saves a new invoice 5003 of 118,00 without
// "Taksitli Satış", which voids the plan under its number. On the server, the plan window first
// (held at the plan's rows) and the new invoice first (held where its line moves the customer's
// balance, which the down payment moves too): both go through and the plan is voided once, or
// the plan window is refused in words and writes nothing. Never "deadlock detected".
TEST_P(BelgeDevriTest, ANewDocumentThatVoidsAPlanAndThePlanWindowQueue) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    // 59,00 less 9,00 down: two instalments of 25,00.
    const std::vector<Kalem> satir{{"0002", "1", "Adet", "50", "50"}};
    int n = 5000;
    for (const PlanSirasi sira :
         {PlanSirasi::PlanPenceresiSatirlarda, PlanSirasi::TasimaBakiyede}) {
        SCOPED_TRACE(static_cast<int>(sira));
        const QString no2 = QString::number(n + 2);
        const QString no3 = QString::number(n + 3);
        n += 10;
        EvrakModeli b = belgeModeli(SatisFaturasi, no2, satir);
        b.secenekler.taksitli = true;
        ASSERT_EQ(faturaKaydet(sirket(), b, QStringLiteral("001")), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), b, EvrakKodu::Satis_Faturasi, 2), std::nullopt);
        ASSERT_EQ(planiKaydet(sirket(), b, EvrakKodu::Satis_Faturasi, 2, no3), std::nullopt);
        ASSERT_EQ(planTutarlari(sirket(), no3, EvrakKodu::Satis_Faturasi),
                  (QStringList{"2900", "3000"}));
        const QStringList once = tahsilatlar(sirket());

        EvrakModeli tasinan = b;
        tasinan.baslik.evrakNo = no3;
        const TaksitPlaniFisi f =
            planiHazirla(sirket(), tasinan, EvrakKodu::Satis_Faturasi, 2, {}, 9);
        ASSERT_EQ(f.satirlar.size(), 2);
        EvrakModeli yeni = belgeModeli(SatisFaturasi, no3, {{"0002", "2", "Adet", "50", "100"}});
        const AyniAndaIs planPenceresi = [&f](const QSqlDatabase& db) {
            TaksitPlaniFisi k = f;
            return planKaydet(db, k);
        };
        const AyniAndaIs yeniBelge = [&yeni](const QSqlDatabase& db) {
            EvrakModeli k = yeni;
            return faturaKaydet(db, k, QStringLiteral("002"));
        };
        const auto sonuc = planYarisi(sira, no3, planPenceresi, yeniBelge);
        const bool planOnce = sira == PlanSirasi::PlanPenceresiSatirlarda;
        EXPECT_EQ(sonuc[0].ret,
                  planOnce ? std::nullopt : std::optional<QString>(SurumMesaji::Belge));
        EXPECT_EQ(sonuc[1].ret, std::nullopt);
        EXPECT_EQ(borcu(sirket(), no3), QStringLiteral("11800"));
        EXPECT_EQ(borcu(sirket(), no2), QStringLiteral("5900"));
        EXPECT_EQ(planTutarlari(sirket(), no3, EvrakKodu::Satis_Faturasi), QStringList{});
        EXPECT_EQ(planTutarlari(sirket(), no2, EvrakKodu::Satis_Faturasi), QStringList{});
        if (!planOnce) {
            EXPECT_EQ(tahsilatlar(sirket()), once) << "no down payment written";
        }
    }
}

// The same in the invoice window as the user goes: invoice 100's plan made in the plan window
// its save opens, then moved there to 5003 when the invoice is saved again; invoice 101 with a
// plan of its own, its number changed to 5003 and saved: refused with the plan window's words,
// the window keeps what was typed and stays unsaved, and no plan window opens.
TEST_P(BelgeDevriTest, TheInvoiceWindowKeepsARenumberOffAnotherPlansNumber) {
    const auto planPenceresi = [] {
        return qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    };
    // An invoice of 177,00 (one line of 150,00 and its 18 % VAT) saved with "Taksitli Satış"
    // and its plan spread in `adet` in the plan window, saved under `numara` when given.
    const auto taksitliFatura = [&](const char* adet, const QString& numara) {
        ASSERT_TRUE(belgeAc(QStringLiteral("FATURA")));
        yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(b->CmbHspAd);
        turYaz(SatisFaturasi);
        satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("150"));
        b->OpTkst->click();
        for (const QString& no : {QString(), numara}) {
            mesajlar.mesajlar.clear();
            tikla(b->KAYDET);
            ASSERT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
            TAKSIT* t = planPenceresi();
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(t->TxtGnTplm->text(), QStringLiteral("177,00"));
            if (!no.isEmpty()) {
                yaz(t->TxtFtr, no);
            }
            yaz(t->CmbTkst, QLatin1String(adet));
            tikla(t->StyleButon3);  // "Uygula"
            tikla(t->KAYDET);
            ASSERT_EQ(sonMesaj(), TaksitMesaji::KayitTamam);
            if (numara.isEmpty()) {
                return;
            }
        }
    };
    const auto plan = [&](const QString& no) {
        return planTutarlari(sirket(), no, EvrakKodu::Satis_Faturasi);
    };
    Oturum& o = oturum();
    o.TutarFormat = o.Dvz1TutarFormat = o.Dvz2TutarFormat = QStringLiteral("##,###0.00");

    taksitliFatura("3", QStringLiteral("5003"));
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("100"));
    pencereyiKapat(b);
    olaylar();
    taksitliFatura("2", QString());
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("101"));
    ASSERT_EQ(plan(QStringLiteral("5003")), (QStringList{"5900", "5900", "5900"}));
    ASSERT_EQ(plan(QStringLiteral("100")), QStringList{});
    ASSERT_EQ(plan(QStringLiteral("101")), (QStringList{"8800", "8900"}));
    const QStringList kayitli = kayitlar(QStringLiteral("101"));

    yaz(b->TxtFtr, QStringLiteral("5003"));
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{TaksitMesaji::DahaOnceIslenmis});
    EXPECT_EQ(planPenceresi(), nullptr);
    EXPECT_EQ(b->TxtFtr->text(), QStringLiteral("5003"));
    EXPECT_EQ(b->TxtFtrNo->text(), QStringLiteral("101"));
    EXPECT_EQ(b->KydYzdr->text(), QStringLiteral("1"));
    EXPECT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_EQ(plan(QStringLiteral("5003")), (QStringList{"5900", "5900", "5900"}));
    EXPECT_EQ(plan(QStringLiteral("101")), (QStringList{"8800", "8900"}));
    EXPECT_EQ(kayitlar(QStringLiteral("101")), kayitli);
    EXPECT_TRUE(kayitlar(QStringLiteral("5003")).isEmpty());
}

ONM_MOTORLAR(BelgeDevriTest);

}  // namespace
}  // namespace onm::test
