#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "cash/KASAISLEM.h"
#include "cash/KasaIslemleri.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/IrsaliyeOrtami.h"
#include "documents/quicksale/HIZLISATIS.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "instalments/TAKSIT.h"
#include "instalments/TaksitKancalari.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreIslemleri.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/Izgara.h"
#include "stock/StokKartPenceresi.h"

namespace onm::test {
namespace {

// The counter as a cashier works it: account barcode, scans, the payment boxes, "Kaydet".
class HizliSatisTest : public BelgeTesti {
  protected:
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak(QStringLiteral("HIZLISATIS"), 1, 1);
        pencereKaydet<HIZLISATIS>(QStringLiteral("HIZLISATIS"));
        pencereKaydet<TAKSIT>(QStringLiteral("TAKSIT"));
        pencereKaydet<CARIEKSTRE>(QStringLiteral("CARIEKSTRE"));
        pencereKaydet<CARIHESAPEKSTRESI>(QStringLiteral("CARIHESAPEKSTRESI"));
        pencereKaydet<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
        eskiTaksit_ = taksitKancalari();
        taksitKancalari().soruSor = [](const QString&) { return true; };
        taksitKancalari().yardimGoster = [](int) {};
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."), 1);
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET MID2 = 'C001' WHERE MID1 = '001'"));
        // Lamba: price 2 (the sale's) 240 YTL at 18 % VAT, read by its barcode.
        stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 120, QStringLiteral("Koli"), 12,
             QStringLiteral("869001"));
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (102, '01', '001', 'Pos Ziraat', 'C')"));
    }
    void TearDown() override {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->Mdi->closeAllSubWindows();
            delete ana;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (!IsSkipped()) {
            taksitKancalari() = eskiTaksit_;
        }
        BelgeTesti::TearDown();
        pencereKaydiniKaldir(QStringLiteral("HIZLISATIS"));
        pencereKaydiniKaldir(QStringLiteral("TAKSIT"));
        pencereKaydiniKaldir(QStringLiteral("CARIEKSTRE"));
        pencereKaydiniKaldir(QStringLiteral("CARIHESAPEKSTRESI"));
        pencereKaydiniKaldir(QStringLiteral("HIZLISTOKKARTTANIM"));
    }
    TaksitKancalari eskiTaksit_;

    HIZLISATIS* h() { return static_cast<HIZLISATIS*>(b.data()); }
    HIZLISATIS* ac() {
        if (belgeAc(QStringLiteral("HIZLISATIS")) == nullptr) {
            return nullptr;
        }
        b->Cmbİslm->setEditText(HizliSatisTuru);
        return h();
    }
    // A barcode reader: the code typed and Enter.
    void okut(const QString& kod) {
        yaz(h()->TxtBrcd, kod);
        enter(h()->TxtBrcd);
        olaylar();
    }
    void hesapOkut(const QString& kod) {
        QTest::keyClick(h(), Qt::Key_F2);
        EXPECT_EQ(QApplication::focusWidget(), h()->TxtHspBrkd);
        yaz(h()->TxtHspBrkd, kod);
        QTest::keyClick(h()->TxtHspBrkd, Qt::Key_Return);
        olaylar();
    }
    int canli() const {
        return tekDeger(sirket(), QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"))
            .toInt();
    }
    // A double click, in column `tikSutun`, on the first grid row whose column holds the text.
    void ciftTikla(QTableView* g, const QString& metin, int sutun, int tikSutun) {
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            if (g->model()->index(r, sutun).data().toString() == metin) {
                const QModelIndex hucre = g->model()->index(r, tikSutun);
                g->scrollTo(hucre);
                const QPoint yer = g->visualRect(hucre).center();
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
                olaylar();
                return;
            }
        }
        ADD_FAILURE() << "no row holds " << metin.toStdString();
    }
    QStringList kayitTurleri(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT islem_Kod FROM Kayit WHERE Evrak_No = ? AND Sil = 0 "
                               "ORDER BY Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << s.deger(0).toString();
        }
        return l;
    }
};

TEST_P(HizliSatisTest, OpensAsAVatInclusiveCashSaleInQuickBarcodeMode) {
    ASSERT_TRUE(ac());
    EXPECT_TRUE(h()->OpKdv->isChecked());
    EXPECT_TRUE(h()->OpPsn->isChecked());
    EXPECT_TRUE(h()->OpBrcd->isChecked());
    EXPECT_FALSE(h()->OpKdvVar->isChecked());
    EXPECT_FALSE(h()->OpKK->isChecked());
    EXPECT_FALSE(h()->OpTkst->isChecked());
    EXPECT_EQ(h()->Cmbİslm->count(), 2);
    int gorunen = 0;
    for (int c = 0; c < h()->GRID1->columnCount(); ++c) {
        gorunen += !h()->GRID1->isColumnHidden(c) && h()->GRID1->columnWidth(c) > 0;
    }
    EXPECT_EQ(gorunen, 8);
    EXPECT_FALSE(h()->CmbDp->isVisible());
    EXPECT_FALSE(h()->BtnYzdr->isVisible());
    // Payment boxes exclude each other: cash against card and instalments.
    h()->OpKK->setChecked(true);
    EXPECT_FALSE(h()->OpPsn->isChecked());
    EXPECT_EQ(h()->CmbPos->count(), 1);
    h()->OpTkst->setChecked(true);
    EXPECT_TRUE(h()->OpKK->isChecked());
    h()->OpPsn->setChecked(true);
    EXPECT_FALSE(h()->OpKK->isChecked());
    EXPECT_FALSE(h()->OpTkst->isChecked());
    // "Diğ.Satışlar" and "KDV Dahil" exclude each other.
    h()->OpKdvVar->setChecked(true);
    EXPECT_FALSE(h()->OpKdv->isChecked());
    h()->OpKdv->setChecked(true);
    EXPECT_FALSE(h()->OpKdvVar->isChecked());
}

// A barcode reader types into the box that has the focus and ends with Enter, never selecting
// what the box holds: each scan replaces the code of the one before, whether its line was
// added at once or the code stayed in the box; an unknown code opens the quick stock card with
// that code in "Barkod".
TEST_P(HizliSatisTest, EachScanReplacesTheBarcodeBox) {
    stok(2, QStringLiteral("B2"), QStringLiteral("Kablo"), 10, {}, 1, QStringLiteral("869002"));
    hak(QStringLiteral("HIZLISTOKKARTTANIM"), 1, 1);
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    const auto okuyucu = [&](const char* kod) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_EQ(odak, h()->TxtBrcd);
        QTest::keyClicks(odak, QString::fromLatin1(kod));
        QTest::keyClick(odak, Qt::Key_Return);
        olaylar();
    };
    okuyucu("869001");
    okuyucu("869002");
    ASSERT_EQ(h()->model().kalemSayisi(), 2);
    EXPECT_EQ(h()->model().kalem(1).sid, QStringLiteral("0002"));

    // Without quick-barcode mode the code stays in the box until the next scan.
    h()->OpBrcd->setChecked(false);
    okuyucu("869001");
    EXPECT_EQ(h()->TxtBrcd->text(), QStringLiteral("869001"));
    mesajlar.mesajlar.clear();
    okuyucu("869002");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(h()->TxtSid->text(), QStringLiteral("0002"));
    EXPECT_EQ(h()->CmbStk->currentText(), QStringLiteral("Kablo"));

    okuyucu("555");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Stok Bulunamadı.")});
    auto* kart =
        qobject_cast<StokKartPenceresi*>(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")));
    ASSERT_NE(kart, nullptr);
    EXPECT_EQ(kart->BARKODTEXT->text(), QStringLiteral("555"));
    EXPECT_EQ(h()->model().kalemSayisi(), 2);
}

// Each scan adds quantity 1 at the sale's price and returns to the barcode box; a second scan
// of the card joins its line. A card with no stock asks first.
TEST_P(HizliSatisTest, ScansAddLinesAndMerge) {
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    EXPECT_EQ(h()->CmbHspAd->currentText(), QStringLiteral("Çağrı Ltd."));
    EXPECT_EQ(h()->TxtHsp->text(), QStringLiteral("001"));
    EXPECT_EQ(QApplication::focusWidget(), h()->TxtBrcd);
    okut(QStringLiteral("869001"));
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_EQ(sorular, QStringList{QStringLiteral("Ürün Stoklarda Yok Devam Edilsin mi?")});
    EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("1"));
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("240,00"));
    EXPECT_EQ(h()->TxtSonFyt->text(), QStringLiteral("240,00"));
    EXPECT_EQ(QApplication::focusWidget(), h()->TxtBrcd);
    EXPECT_TRUE(h()->TxtBrcd->text().isEmpty());
    okut(QStringLiteral("869001"));
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("2"));
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("480,00"));
    // VAT inside 480 at 18 %: 73,22; the grand total is the lines.
    EXPECT_EQ(h()->TxtKdvTplm->text(), QStringLiteral("73,22"));
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("480,00"));
    h()->OpKdvVar->setChecked(true);
    EXPECT_EQ(h()->TxtKdvTplm->text(), QStringLiteral("0,00"));
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("480,00"));
    // F5 from anywhere goes back to the barcode box.
    h()->GRID1->setFocus();
    QTest::keyClick(h()->GRID1, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), h()->TxtBrcd);
    hesapOkut(QStringLiteral("YOK"));
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Hesap Bulunamadı")));
    ASSERT_TRUE(b);
    EXPECT_EQ(h()->model().kalemSayisi(), 1);
    // The card's second code is read like its barcode, and both as typed.
    calistir(sirket(),
             QStringLiteral("UPDATE Stok_Tanim SET Stok_Kodu2 = 'X77' WHERE SID2 = '0001'"));
    h()->OpKdvVar->setChecked(false);
    okut(QStringLiteral("X77"));
    EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("3"));
    mesajlar.mesajlar.clear();
    okut(QStringLiteral("x77"));
    EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Stok Bulunamadı."))
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(h()->model().kalemSayisi(), 1);
}

// The right arrow in the barcode box jumps to "Stok Listesi" and looks nothing up; the left
// arrow goes back to the lot box.
TEST_P(HizliSatisTest, ArrowsInTheBarcodeBox) {
    ASSERT_TRUE(ac());
    yaz(h()->TxtBrcd, QStringLiteral("869001"));
    QTest::keyClick(h()->TxtBrcd, Qt::Key_Right);
    olaylar();
    EXPECT_EQ(QApplication::focusWidget(), h()->BtnStLst);
    EXPECT_EQ(h()->model().kalemSayisi(), 0);
    EXPECT_TRUE(h()->TxtStkKd->text().isEmpty());
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_EQ(h()->TxtBrcd->text(), QStringLiteral("869001"));
    h()->TxtBrcd->setFocus();
    QTest::keyClick(h()->TxtBrcd, Qt::Key_Left);
    olaylar();
    EXPECT_EQ(QApplication::focusWidget(), h()->TxtLot);
}

// An account barcode typed and left by a click is the sale's account as after Enter; the focus
// stays where the click put it.
TEST_P(HizliSatisTest, AnAccountBarcodeLeftByAClickIsTheSalesAccount) {
    ASSERT_TRUE(ac());
    ASSERT_TRUE(h()->CmbHspAd->currentText().isEmpty());
    tikla(h()->TxtHspBrkd);
    QTest::keyClicks(h()->TxtHspBrkd, QStringLiteral("C001"));
    tikla(h()->TxtMktr1);
    EXPECT_EQ(h()->CmbHspAd->currentText(), QStringLiteral("Çağrı Ltd."));
    EXPECT_EQ(h()->TxtHsp->text(), QStringLiteral("001"));
    EXPECT_EQ(QApplication::focusWidget(), h()->TxtMktr1);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
}

// "Kaydet" numbers the sale from series "P" and posts it with its cash; the number loads it
// back as it was; "Sil" voids it.
TEST_P(HizliSatisTest, SaveLoadAndDelete) {
    calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'P'"));
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869001"));
    h()->KAYDET->click();
    olaylar();
    EXPECT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::KayitTamam))
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(h()->TxtFtr->text(), QStringLiteral("P1"));
    EXPECT_EQ(kayitTurleri(QStringLiteral("P1")), (QStringList{"27", "25", "26", "19"}));
    const QString odeme = h()->TxtOdKyt->text();
    EXPECT_FALSE(odeme.isEmpty());
    // A second save rewrites in place.
    const int once = canli();
    h()->KAYDET->click();
    olaylar();
    EXPECT_EQ(canli(), once);

    h()->YENI->click();
    olaylar();
    EXPECT_EQ(h()->model().kalemSayisi(), 0);
    EXPECT_EQ(h()->CmbHspAd->currentText(), QStringLiteral("Çağrı Ltd."))
        << "Yeni keeps the header";
    h()->OpPsn->setChecked(false);
    yaz(h()->TxtFtr, QStringLiteral("P1"));
    yaz(h()->TxtFtrNo, QStringLiteral("P1"));
    enter(h()->TxtFtrNo);
    olaylar();
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_TRUE(h()->OpPsn->isChecked());
    EXPECT_EQ(h()->TxtOdKyt->text(), odeme);
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("240,00"));

    // "Hayır" changes nothing: the sale, its payment and the window's key stay, and the next
    // save rewrites the same payment.
    soruCevabi = false;
    sorular.clear();
    h()->Sil_->click();
    olaylar();
    EXPECT_EQ(sorular, QStringList{HizliSatisMesaji::SilmeSorusu});
    EXPECT_EQ(canli(), once);
    EXPECT_EQ(h()->TxtOdKyt->text(), odeme);
    EXPECT_EQ(h()->model().kalemSayisi(), 1);
    h()->KAYDET->click();
    olaylar();
    EXPECT_EQ(canli(), once);
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND "
                                                "islem_Kod = 19"))
                  .toInt(),
              1);

    soruCevabi = true;
    sorular.clear();
    h()->Sil_->click();
    olaylar();
    EXPECT_EQ(sorular, QStringList{HizliSatisMesaji::SilmeSorusu});
    EXPECT_EQ(canli(), 0);
    EXPECT_TRUE(h()->TxtOdKyt->text().isEmpty());
}

// A reloaded VAT-inclusive sale shows the total it was saved with, and saving it unchanged
// changes no row: one line of 10,00 at 18 % (net 8,47) comes back as 10,00, not 9,99.
TEST_P(HizliSatisTest, AVatInclusiveSaleReloadsAsSaved) {
    stok(2, QStringLiteral("S2"), QStringLiteral("Montaj"), 5, {}, 1, QStringLiteral("869002"), 0);
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869002"));
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("10,00"));
    EXPECT_EQ(h()->TxtKdvTplm->text(), QStringLiteral("1,53"));
    h()->KAYDET->click();
    olaylar();
    const QString no = h()->TxtFtr->text();
    const auto satirlar = [this, &no] {
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.Kayit_No, k.islem_Kod, c.Tutar_Ytl FROM Kayit k JOIN "
                               "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Sil = 0 ORDER BY k.Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << s.deger(0).toString() + QLatin1Char('/') + s.deger(1).toString() +
                     QLatin1Char('/') + QString::number(s.deger(2).toDouble(), 'f', 2);
        }
        return l;
    };
    const QStringList yazilan = satirlar();
    h()->YENI->click();
    olaylar();
    yaz(h()->TxtFtr, no);
    yaz(h()->TxtFtrNo, no);
    enter(h()->TxtFtrNo);
    olaylar();
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("10,00"));
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("10,00"));
    EXPECT_EQ(h()->TxtKdvTplm->text(), QStringLiteral("1,53"));
    h()->KAYDET->click();
    olaylar();
    EXPECT_EQ(satirlar(), yazilan);
}

// The counter's VAT split adds up to the price on screen and in the ledger: a scanned 22,35 at
// 20 % VAT-inclusive shows ARA TOPLAM 18,62, KDV 3,73 and GENEL TOPLAM 22,35 (hand: the VAT
// inside 22,35 is 22,35 x 20 / 120 = 3,725, shown 3,73; the net the rest), and its save posts
// the line at 18,62, the VAT at 3,73 and the cash at 22,35, with no record beside them and none
// on an account without group and id.
TEST_P(HizliSatisTest, ScannedVatInclusivePriceSplitsIntoNetAndVatThatAddUp) {
    stok(3, QStringLiteral("E3"), QStringLiteral("Etiket"), 5, {}, 1, QStringLiteral("869003"), 0);
    calistir(sirket(),
             QStringLiteral("UPDATE Stok_Tanim SET Fiyat2 = 22.35, KDV = 20 WHERE SID2 = '0003'"));
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869003"));
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_EQ(h()->TxtTplm->text(), QStringLiteral("22,35"));
    EXPECT_EQ(h()->TxtAraTplm->text(), QStringLiteral("18,62"));
    EXPECT_EQ(h()->TxtKdvTplm->text(), QStringLiteral("3,73"));
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("22,35"));
    h()->KAYDET->click();
    olaylar();
    ASSERT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::KayitTamam))
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
    const QString no = h()->TxtFtr->text();
    Sorgu s(sirket(),
            QStringLiteral("SELECT k.islem_Kod, c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON "
                           "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 ORDER BY "
                           "k.Kayit_No"),
            {no});
    s.calistir();
    QStringList yazilan;
    while (s.sonraki()) {
        yazilan << s.deger(0).toString() + QLatin1Char(' ') +
                       QString::number(s.deger(1).toDouble(), 'f', 2);
    }
    EXPECT_EQ(yazilan, (QStringList{"25 18.62", "26 3.73", "19 22.35"}));
    EXPECT_EQ(tekDeger(sirket(),
                       QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND ((COALESCE("
                                      "TRIM(B_Gr), '') = '' AND COALESCE(TRIM(B_MID), '') = '') OR "
                                      "(COALESCE(TRIM(A_Gr), '') = '' AND COALESCE(TRIM(A_MID), "
                                      "'') = ''))"))
                  .toInt(),
              0);
}

// A purchase's lots are given by its save: "Hızlı Alış" empties and closes the lot box and the
// lot list opens nothing; its lines say "Hızlı Alış" and so does its VAT record.
TEST_P(HizliSatisTest, APurchaseTakesNoLotFromTheWindow) {
    ASSERT_TRUE(ac());
    yaz(h()->TxtLot, QStringLiteral("42"));
    h()->Cmbİslm->setCurrentIndex(h()->Cmbİslm->findText(HizliAlisTuru));
    olaylar();
    EXPECT_TRUE(h()->TxtLot->text().isEmpty());
    EXPECT_FALSE(h()->TxtLot->isEnabled());
    mesajlar.mesajlar.clear();
    h()->StyleButon5->click();
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{QStringLiteral("Alış Faturaları için Lot No. Otomatik verilir.")});
    EXPECT_EQ(acikPencere(QStringLiteral("LOTLAR")), nullptr);

    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869001"));
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    h()->KAYDET->click();
    olaylar();
    const QString no = h()->TxtFtr->text();
    Sorgu s(sirket(),
            QStringLiteral("SELECT k.islem_Kod, c.Aciklama FROM Kayit k JOIN Cari_H c ON "
                           "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 ORDER BY "
                           "k.Kayit_No"),
            {no});
    s.calistir();
    QStringList l;
    while (s.sonraki()) {
        l << s.deger(0).toString() + QLatin1Char(' ') + s.deger(1).toString();
    }
    EXPECT_EQ(l, (QStringList{"29 Hızlı Alış", "30 Hızlı Alış", "31 Peşin Ödeme"}));

    h()->YENI->click();
    olaylar();
    h()->Cmbİslm->setCurrentIndex(h()->Cmbİslm->findText(HizliSatisTuru));
    olaylar();
    EXPECT_TRUE(h()->TxtLot->isEnabled());
}

// A price that is no number, left: "Lütfen Geçerli Değer Giriniz" and the price is 0.
TEST_P(HizliSatisTest, APriceThatIsNoNumber) {
    ASSERT_TRUE(ac());
    h()->OpBrcd->setChecked(false);
    okut(QStringLiteral("869001"));
    yaz(h()->CmbBrmFyt, QStringLiteral("abc"));
    mesajlar.mesajlar.clear();
    enter(h()->CmbBrmFyt);
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Lütfen Geçerli Değer Giriniz")});
    EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("0"));
}

// A scanned card without a sale price adds no line at 0,00: the cashier is told and types the
// price; the line goes in at that price.
TEST_P(HizliSatisTest, AScanOfACardWithoutASalePrice) {
    stok(3, QStringLiteral("C3"), QStringLiteral("Askı"), 0, {}, 1, QStringLiteral("869003"));
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    mesajlar.mesajlar.clear();
    okut(QStringLiteral("869003"));
    EXPECT_EQ(h()->model().kalemSayisi(), 0);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{HizliSatisMesaji::FiyatsizKart});
    EXPECT_TRUE(h()->CmbBrmFyt->hasFocus());
    yaz(h()->CmbBrmFyt, QStringLiteral("25"));
    enter(h()->CmbBrmFyt);
    h()->StyleButon3->click();
    olaylar();
    ASSERT_EQ(h()->model().kalemSayisi(), 1)
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("25,00"));
}

// A sale's row in the account statement opens the counter with that sale loaded, its type
// locked; a "Diğ.Satışlar" sale comes back without VAT.
TEST_P(HizliSatisTest, StatementRowOpensTheSale) {
    hak(QStringLiteral("CARIEKSTRE"), 1, 1);
    hak(QStringLiteral("CARIHESAPEKSTRESI"), 1, 1);
    hak(QStringLiteral("SIRKETBILGILERI"), 1, 1);
    calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'P'"));
    // The statement opens documents as the main window does, so the main window stands.
    ANAFORM& ana = ANAFORM::ornek();
    ana.setEnabled(true);
    ana.show();
    struct Durum {
        bool digerSatis;
        int tur;
        QString no, kdv;
    };
    for (const Durum& d :
         {Durum{false, EvrakKodu::Hizli_Satis, QStringLiteral("P1"), QStringLiteral("73,22")},
          Durum{true, EvrakKodu::Diger_Hizli_Satis, QStringLiteral("P2"),
                QStringLiteral("0,00")}}) {
        SCOPED_TRACE(d.no.toStdString());
        ASSERT_TRUE(ac());
        // The sale stands in the main window's area: that window is the active one.
        QApplication::setActiveWindow(&ana);
        olaylar();
        hesapOkut(QStringLiteral("C001"));
        yaz(h()->DtTrh, QStringLiteral("15032024"));
        h()->OpKdvVar->setChecked(d.digerSatis);
        okut(QStringLiteral("869001"));
        okut(QStringLiteral("869001"));
        h()->KAYDET->click();
        olaylar();
        ASSERT_EQ(h()->TxtFtr->text(), d.no);
        h()->close();
        olaylar();
        ASSERT_EQ(acikPencere(QStringLiteral("HIZLISATIS")), nullptr);

        auto* secici =
            qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
        ASSERT_NE(secici, nullptr);
        ciftTikla(secici->GRID1, QStringLiteral("Çağrı Ltd."), 3, 3);
        auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
        ASSERT_NE(e, nullptr);
        ciftTikla(e->GRID1, QString::number(d.tur), EkstreSutunu::EvrakKodu, EkstreSutunu::BA);
        b = qobject_cast<EvrakPenceresi*>(acikPencere(QStringLiteral("HIZLISATIS")));
        ASSERT_TRUE(b);
        EXPECT_EQ(h()->TxtFtr->text(), d.no);
        EXPECT_EQ(h()->CmbHspAd->currentText(), QStringLiteral("Çağrı Ltd."));
        EXPECT_FALSE(h()->Cmbİslm->isEnabled());
        ASSERT_EQ(h()->model().kalemSayisi(), 1);
        EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("2"));
        EXPECT_EQ(h()->OpKdvVar->isChecked(), d.digerSatis);
        EXPECT_TRUE(h()->OpPsn->isChecked());
        EXPECT_EQ(h()->TxtKdvTplm->text(), d.kdv);
        EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("480,00"));
        h()->close();
        e->close();
        olaylar();
    }
}

// Where each way to a card leaves the line entry. "Vazo": price 1 10 EURO, price 2 (the
// sale's) 2,5 USD, price 3 30 USD, units "Adet" and "Koli", VAT 18, barcode 869003. Amounts
// show two decimals, prices three, USD prices four: each list and price says its format.
TEST_P(HizliSatisTest, EachWayToACardFillsTheEntry) {
    Oturum& o = oturum();
    const QStringList eski{o.TutarFormat, o.FiyatFormat, o.Dvz1FiyatFormat};
    o.TutarFormat = QStringLiteral("##,###0.00");
    o.FiyatFormat = QStringLiteral("##,###0.000");
    o.Dvz1FiyatFormat = QStringLiteral("##,###0.0000");
    stok(3, QStringLiteral("V3"), QStringLiteral("Vazo"), 10, QStringLiteral("Koli"), 12,
         QStringLiteral("869003"), 153, 0, ParaEuro);
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Fiyat2 = 2.5, Fyt2_Birim = 'USD' "
                                      "WHERE SID2 = '0003'"));
    ASSERT_TRUE(ac());
    h()->OpBrcd->setChecked(false);
    const auto liste = [](QComboBox* k) {
        QStringList l;
        for (int i = 0; i < k->count(); ++i) {
            l << k->itemText(i);
        }
        return l;
    };
    const QStringList birimler{QStringLiteral("Adet"), QStringLiteral("Koli")};
    const auto ortak = [&] {
        EXPECT_EQ(h()->CmbStk->currentText(), QStringLiteral("Vazo"));
        EXPECT_EQ(h()->TxtStkKd->text(), QStringLiteral("V3"));
        EXPECT_EQ(h()->CmbBrm->currentText(), QStringLiteral("Adet"));
        EXPECT_EQ(h()->TxtKdv->text(), QStringLiteral("18"));
        EXPECT_EQ(h()->TxtSid->text(), QStringLiteral("0003"));
        EXPECT_EQ(h()->TxtBrcd->text(), QStringLiteral("869003"));
        // The sale's currency, not price 1's.
        EXPECT_EQ(h()->CmbPr->currentText(), ParaUsd);
    };

    {
        SCOPED_TRACE("the quick stock card hands the code back");
        yaz(h()->TxtMktr1, QStringLiteral("5"));
        h()->TxtStkKd->setText(QStringLiteral("V3"));
        h()->TxtBrcd->setFocus();
        QMetaObject::invokeMethod(h(), "STKARA");
        olaylar();
        ortak();
        EXPECT_EQ(liste(h()->CmbBrm), birimler);
        EXPECT_EQ(liste(h()->CmbBrmFyt), (QStringList{"10,00", "2,50", "30,00"}));
        EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("2,50"));
        EXPECT_EQ(h()->TxtMktr1->text(), QStringLiteral("1"));
        EXPECT_EQ(QApplication::focusWidget(), h()->TxtMktr1);
    }
    {
        SCOPED_TRACE("Enter in the code box");
        h()->YENI->click();
        olaylar();
        yaz(h()->TxtMktr1, QStringLiteral("5"));
        yaz(h()->TxtStkKd, QStringLiteral("V3"));
        enter(h()->TxtStkKd);
        ortak();
        // The box left for the quantity keeps the sale's price Enter put in.
        EXPECT_EQ(liste(h()->CmbBrmFyt), (QStringList{"10,00", "2,50", "30,00"}));
        EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("2,50"));
        EXPECT_EQ(h()->TxtMktr1->text(), QStringLiteral("1"));
        EXPECT_EQ(QApplication::focusWidget(), h()->TxtMktr1);
    }
    {
        SCOPED_TRACE("a name clicked in the list");
        h()->YENI->click();
        olaylar();
        h()->CmbStk->setFocus();
        olaylar();
        const int sira = h()->CmbStk->findText(QStringLiteral("Vazo"));
        ASSERT_GE(sira, 0);
        h()->CmbStk->showPopup();
        QAbstractItemView* v = h()->CmbStk->view();
        const QModelIndex oge = v->model()->index(sira, 0);
        v->scrollTo(oge);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(oge).center());
        olaylar();
        // The closed list hands the activation back, as the window system does.
        QApplication::setActiveWindow(alan.get());
        olaylar();
        ortak();
        EXPECT_EQ(liste(h()->CmbBrm), birimler);
        // Listed in the USD price format, the sale's price chosen in the amount format.
        EXPECT_EQ(liste(h()->CmbBrmFyt), (QStringList{"10,0000", "2,5000", "30,0000"}));
        EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("2,50"));
        EXPECT_TRUE(QApplication::focusWidget() == h()->CmbStk ||
                    QApplication::focusWidget() == h()->CmbStk->lineEdit());
        // The card already in the entry stays as it stands, its units with it.
        h()->CmbStk->showPopup();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(oge).center());
        olaylar();
        QApplication::setActiveWindow(alan.get());
        olaylar();
        EXPECT_EQ(liste(h()->CmbBrm), birimler);
        EXPECT_EQ(h()->CmbBrm->currentText(), QStringLiteral("Adet"));
        EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("2,50"));
    }
    {
        SCOPED_TRACE("two scans");
        h()->YENI->click();
        olaylar();
        okut(QStringLiteral("869001"));
        okut(QStringLiteral("869003"));
        ortak();
        // The second scan adds its units to the first card's, and both to the units "Yeni"
        // left in the list.
        EXPECT_EQ(liste(h()->CmbBrm), birimler + birimler + birimler);
        // A foreign price shows in the plain price format.
        EXPECT_EQ(liste(h()->CmbBrmFyt), (QStringList{"10,000", "2,500", "30,000"}));
        EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("2,500"));
        EXPECT_EQ(h()->TxtSonFyt->text(), QStringLiteral("2,500"));
        EXPECT_EQ(QApplication::focusWidget(), h()->TxtBrcd);
    }
    {
        SCOPED_TRACE("an empty barcode box and an unknown barcode");
        hak(QStringLiteral("HIZLISTOKKARTTANIM"), 1, 0);
        yaz(h()->TxtBrcd, QString());
        enter(h()->TxtBrcd);
        EXPECT_EQ(QApplication::focusWidget(), h()->TxtBrcd);
        mesajlar.mesajlar.clear();
        okut(QStringLiteral("999"));
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Stok Bulunamadı.")});
        // No right to make a card: the entry stays as it was, the focus with it.
        EXPECT_EQ(h()->TxtSid->text(), QStringLiteral("0003"));
        EXPECT_EQ(h()->CmbStk->currentText(), QStringLiteral("Vazo"));
        EXPECT_EQ(QApplication::focusWidget(), h()->TxtBrcd);
        EXPECT_EQ(h()->model().kalemSayisi(), 0);
    }
    o.TutarFormat = eski[0];
    o.FiyatFormat = eski[1];
    o.Dvz1FiyatFormat = eski[2];
}

// With "K.Krt.Öd." the save brings the card panel forward and writes nothing; its "Kaydet"
// saves the sale with its card collection at once.
TEST_P(HizliSatisTest, CardPanelSavesSaleAndCollectionTogether) {
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869001"));
    h()->OpKK->setChecked(true);
    h()->KAYDET->click();
    olaylar();
    EXPECT_TRUE(h()->Frames2->isVisible());
    EXPECT_EQ(h()->TxtKKTtr->text(), QStringLiteral("240,00"));
    EXPECT_EQ(canli(), 0);
    h()->StyleButon6->click();
    EXPECT_FALSE(h()->Frames2->isVisible());
    EXPECT_EQ(canli(), 0);
    h()->KAYDET->click();
    olaylar();
    // The panel has gone back by the time the save reports.
    struct PanelGozu : Bildirici {
        QWidget* panel = nullptr;
        std::optional<bool> acik;
        void mesaj(const QString& metin) override {
            if (metin == BelgeMesaji::KayitTamam) {
                acik = panel->isVisible();
            }
        }
    } goz;
    goz.panel = h()->Frames2;
    bildiriciAyarla(&goz);
    h()->StyleButon7->click();
    olaylar();
    bildiriciAyarla(&mesajlar);
    EXPECT_EQ(goz.acik, std::optional<bool>(false));
    EXPECT_FALSE(h()->Frames2->isVisible());
    const QString no = h()->TxtFtr->text();
    EXPECT_EQ(kayitTurleri(no), (QStringList{"27", "25", "26", "37"}));
}

// The card panel proposes the grand total of the sale on screen each time it comes forward: an
// amount typed for this sale stands, and "Yeni" leaves no amount for the next sale. Lamba sells
// at 240,00; the collection posts what the panel held.
TEST_P(HizliSatisTest, CardPanelProposesThisSalesTotal) {
    // `adet` Lambas scanned, "K.Krt.Öd." ticked and "Kaydet" pressed: the panel comes forward.
    const auto panelAc = [this](int adet) {
        for (int i = 0; i < adet; ++i) {
            okut(QStringLiteral("869001"));
        }
        h()->OpKK->setChecked(true);
        h()->KAYDET->click();
        olaylar();
        EXPECT_TRUE(h()->Frames2->isVisible());
    };
    const auto yaz100 = [this] { yaz(h()->TxtKKTtr, QStringLiteral("100")); };
    const auto geriGonder = [this] {
        h()->StyleButon6->click();
        olaylar();
    };
    const auto yeni = [this] {
        h()->YENI->click();
        olaylar();
    };
    struct Durum {
        const char* ad;
        std::function<void()> once;  // what the cashier did before this sale's panel
        int adet;                    // the Lambas of this sale
        const char* onerilen;
    };
    const Durum durumlar[] = {
        {"Yeni after a sale paid in full by card",
         [&] {
             panelAc(1);
             h()->StyleButon7->click();
             olaylar();
             yeni();
         },
         2, "480,00"},
        {"Yeni after a sale paid in part by card",
         [&] {
             panelAc(2);
             yaz100();
             h()->StyleButon7->click();
             olaylar();
             yeni();
         },
         1, "240,00"},
        {"the panel sent back and the sale grown",
         [&] {
             panelAc(1);
             geriGonder();
         },
         1, "480,00"},
        {"an amount typed, the panel sent back and the sale grown",
         [&] {
             panelAc(1);
             yaz100();
             geriGonder();
         },
         1, "100,00"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(ac());
        hesapOkut(QStringLiteral("C001"));
        d.once();
        panelAc(d.adet);
        EXPECT_EQ(h()->TxtKKTtr->text(), QString::fromUtf8(d.onerilen));
        h()->StyleButon7->click();
        olaylar();
        const QString no = h()->TxtFtr->text();
        ASSERT_FALSE(no.isEmpty());
        EXPECT_EQ(tekDeger(sirket(),
                           QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON "
                                          "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                          "k.islem_Kod = ? AND k.Sil = 0"),
                           {no, IslemKodu::Kredi_Karti_Tahsilat})
                      .toDouble(),
                  Ondalik::oku(QString::fromUtf8(d.onerilen))->sayi());
        pencereyiKapat(b);
        olaylar();
    }
}

TEST_P(HizliSatisTest, ReadOnlyLeavesNothingThatWrites) {
    hak(QStringLiteral("HIZLISATIS"), 1, 0);
    ASSERT_TRUE(ac());
    for (QWidget* w : {static_cast<QWidget*>(h()->KAYDET), static_cast<QWidget*>(h()->Sil_),
                       static_cast<QWidget*>(h()->YENI), static_cast<QWidget*>(h()->StyleButon3),
                       static_cast<QWidget*>(h()->StyleButon4), static_cast<QWidget*>(h()->OpLot),
                       static_cast<QWidget*>(h()->StyleButon7)}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    okut(QStringLiteral("869001"));
    EXPECT_EQ(h()->model().kalemSayisi(), 0);
}

// The line amount and the five totals as the boxes steer them: 3 x 2,5 USD at 30 is 225,00;
// one line of 118 at 18 % with VAT included, on top, and under "Diğ.Satışlar".
TEST_P(HizliSatisTest, LineAmountAndTotalsCaseTables) {
    ASSERT_TRUE(ac());
    yaz(h()->TxtMktr1, QStringLiteral("3"));
    h()->CmbBrmFyt->setEditText(QStringLiteral("2,5"));
    h()->CmbPr->setCurrentText(ParaUsd);
    yaz(h()->TxtDvzKur, QStringLiteral("30"));
    h()->TTRHESAPLA();
    EXPECT_EQ(h()->TxtTtr->text(), QStringLiteral("225,00"));

    h()->OpBrcd->setChecked(false);
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869001"));
    EXPECT_EQ(h()->model().kalemSayisi(), 0) << "without quick barcode the scan only fills";
    EXPECT_EQ(h()->CmbBrmFyt->currentText(), QStringLiteral("240,00"));
    h()->CmbPr->setCurrentText(ParaYtl);
    yaz(h()->TxtMktr1, QStringLiteral("1"));
    enter(h()->TxtMktr1);
    yaz(h()->CmbBrmFyt, QStringLiteral("118"));
    enter(h()->CmbBrmFyt);
    h()->TxtTtr->setFocus();
    enter(h()->TxtTtr);
    olaylar();
    ASSERT_EQ(h()->model().kalemSayisi(), 1);
    struct Durum {
        const char* ad;
        bool kdvDahil;
        bool diger;
        const char* T;
        const char* A;
        const char* K;
        const char* G;
    };
    const Durum durumlar[] = {{"VAT included", true, false, "118,00", "100,00", "18,00", "118,00"},
                              {"VAT on top", false, false, "118,00", "118,00", "21,24", "139,24"},
                              {"Diğ.Satışlar", false, true, "118,00", "118,00", "0,00", "118,00"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        h()->OpKdvVar->setChecked(d.diger);
        h()->OpKdv->setChecked(d.kdvDahil);
        h()->HESAPLA();
        EXPECT_EQ(h()->TxtTplm->text().toStdString(), d.T);
        EXPECT_EQ(h()->TxtİskTplm->text(), QStringLiteral("0,00"));
        EXPECT_EQ(h()->TxtAraTplm->text().toStdString(), d.A);
        EXPECT_EQ(h()->TxtKdvTplm->text().toStdString(), d.K);
        EXPECT_EQ(h()->TxtGnTplm->text().toStdString(), d.G);
    }
    // "Ekle" with no stock in the entry line refuses.
    mesajlar.mesajlar.clear();
    h()->StyleButon3->click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Lütfen Stok Seçimini Yapınız")});
}

// The stock question: a sale of a card with no stock asks; a service card or a purchase never.
TEST_P(HizliSatisTest, StockWarningCases) {
    stok(2, QStringLiteral("S2"), QStringLiteral("Montaj"), 20, {}, 1, QStringLiteral("869002"), 0);
    struct Durum {
        const char* ad;
        const char* tur;
        const char* barkod;
        bool sorar;
    };
    const Durum durumlar[] = {{"no movement", "Hızlı Satış", "869001", true},
                              {"service card", "Hızlı Satış", "869002", false},
                              {"purchase", "Hızlı Alış", "869001", false}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(ac());
        h()->Cmbİslm->setEditText(QString::fromUtf8(d.tur));
        sorular.clear();
        okut(QString::fromUtf8(d.barkod));
        EXPECT_EQ(h()->model().kalemSayisi(), 1);
        EXPECT_EQ(sorular.contains(QStringLiteral("Ürün Stoklarda Yok Devam Edilsin mi?")),
                  d.sorar);
        pencereyiKapat(b);
        olaylar();
    }
}

// A sale on instalments goes to the instalment window after the save, as the user's rights on
// it allow: none, read and write, read only.
TEST_P(HizliSatisTest, InstalmentHandOffByRights) {
    struct Durum {
        int okuma;
        int yazma;
        bool acilir;
        bool yazar;
    };
    for (const Durum& d :
         {Durum{0, 0, false, false}, Durum{1, 1, true, true}, Durum{1, 0, true, false}}) {
        SCOPED_TRACE(d.okuma + d.yazma);
        hak(QStringLiteral("TAKSIT"), d.okuma, d.yazma);
        ASSERT_TRUE(ac());
        hesapOkut(QStringLiteral("C001"));
        okut(QStringLiteral("869001"));
        h()->OpTkst->setChecked(true);
        EXPECT_FALSE(h()->OpPsn->isChecked());
        mesajlar.mesajlar.clear();
        h()->KAYDET->click();
        olaylar();
        const QString no = h()->TxtFtrNo->text();
        ASSERT_FALSE(no.isEmpty());
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        EXPECT_EQ(t != nullptr, d.acilir);
        if (t != nullptr) {
            EXPECT_EQ(t->TxtFtrNo->text(), no);
            EXPECT_EQ(t->TxtGnTplm->text(), h()->TxtGnTplm->text());
            EXPECT_EQ(t->KAYDET->isEnabled(), d.yazar);
            pencereyiKapat(t);
        } else {
            EXPECT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::TaksitYetkisiYok));
        }
        EXPECT_EQ(kayitTurleri(no), (QStringList{"27", "25", "26"})) << "no cash with instalments";
        pencereyiKapat(b);
        olaylar();
    }
}

// The cashier's own plan is never taken for another user's: a sale saved with "Taksitli Satış",
// its plan typed and saved in the plan window the save opens, then saved again without the tick;
// saved with it again, a new plan saved, and the sale deleted. Each save and delete goes through,
// the plan voided with it.
TEST_P(HizliSatisTest, AnOwnPlanIsNeverTakenForAnotherUsers) {
    hak(QStringLiteral("TAKSIT"), 1, 1);
    const auto planSatiri = [&](const QString& no) {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND "
                                       "Sil = 0"),
                        {no})
            .toInt();
    };
    // "Kaydet", then a plan of `adet` instalments and a down payment of 10 typed and saved in the
    // plan window it opens.
    const auto kaydet = [&](const char* adet) {
        mesajlar.mesajlar.clear();
        tikla(h()->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), BelgeMesaji::KayitTamam);
        if (adet == nullptr) {
            return;
        }
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        yaz(t->TxtPsn, QStringLiteral("10"));
        yaz(t->CmbTkst, QLatin1String(adet));
        tikla(t->StyleButon3);  // "Uygula"
        mesajlar.mesajlar.clear();
        tikla(t->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{TaksitMesaji::KayitTamam});
    };
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869001"));
    h()->OpTkst->click();
    kaydet("2");
    const QString no = h()->TxtFtrNo->text();
    ASSERT_FALSE(no.isEmpty());
    ASSERT_EQ(planSatiri(no), 3);

    h()->OpTkst->click();
    kaydet(nullptr);
    EXPECT_EQ(planSatiri(no), 0) << "the own plan voided by the save without the tick";

    h()->OpTkst->click();
    kaydet("3");
    ASSERT_EQ(planSatiri(no), 4);
    soruCevabi = true;
    mesajlar.mesajlar.clear();
    tikla(h()->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), BelgeMesaji::SilmeTamam);
    EXPECT_EQ(planSatiri(no), 0) << "the own plan voided with the sale";
    EXPECT_TRUE(kayitTurleri(no).isEmpty());
}

// A cash sale's payment is the sale's: the cash entry window opens it by its posting number, and
// a change or a delete there is refused with words that send the user to the quick sale;
// nothing of the sale or its payment changes.
TEST_P(HizliSatisTest, TheCashWindowLeavesTheSalesPaymentToTheSale) {
    hak(QStringLiteral("KASAISLEM"), 1, 1);
    pencereKaydet<KASAISLEM>(QStringLiteral("KASAISLEM"));
    // The cash window's question answered "Evet"; its hooks and name given back at the end.
    struct Geri {
        KasaKancalari eski = kasaKancalari();
        ~Geri() {
            kasaKancalari() = eski;
            pencereKaydiniKaldir(QStringLiteral("KASAISLEM"));
        }
    } geri;
    kasaKancalari().soruSor = [](const QString&) { return true; };
    ASSERT_TRUE(ac());
    hesapOkut(QStringLiteral("C001"));
    okut(QStringLiteral("869001"));
    tikla(h()->KAYDET);
    const QString no = h()->TxtFtrNo->text();
    const QString odeme = h()->TxtOdKyt->text();
    ASSERT_FALSE(odeme.isEmpty());

    // Opened as the statement opens a posting, with the user's rights on it.
    auto* k = qobject_cast<KASAISLEM*>(pencereYukle(QStringLiteral("KASAISLEM")));
    ASSERT_NE(k, nullptr);
    yetkiIsaretle(k, YETKIKONTROL(QStringLiteral("KASAISLEM")).value_or(YetkiYok));
    yaz(k->KytNo, odeme);
    enter(k->KytNo);
    ASSERT_EQ(k->KytNo->text(), odeme) << "the payment opens";
    EXPECT_EQ(k->TxtYtl->text(), QStringLiteral("240,00"));
    yaz(k->TxtYtl, QStringLiteral("200"));
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KasaMesaji::hizliSatisOdemesi(no)});
    mesajlar.mesajlar.clear();
    tikla(k->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KasaMesaji::hizliSatisOdemesi(no)});
    EXPECT_EQ(kayitTurleri(no), (QStringList{"27", "25", "26", "19"}));
    EXPECT_EQ(tekDeger(sirket(),
                       QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON "
                                      "c.Kayit_No = k.Kayit_No WHERE k.Kayit_No = ? AND k.Sil = 0"),
                       {odeme.toLongLong()})
                  .toDouble(),
              240.0);
    pencereyiKapat(k);
    olaylar();
}

ONM_MOTORLAR(HizliSatisTest);

}  // namespace
}  // namespace onm::test
