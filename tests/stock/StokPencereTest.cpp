/*
 * Drives the stock card window and the quick card the way a user does, with typed keys, clicks,
 * Enter and focus changes, and checks the result in the boxes, the recorded messages and the
 * database rows. A test opens its window by name, types a code and presses Enter to load a card,
 * or starts from an empty one, then saves or deletes it. The fixture's lists of messages and
 * questions grow until they are cleared, so a test empties them before the step whose output it
 * compares in full. Answers to questions are set in advance through a flag. Several tests let a
 * second user change the same card between load and save.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/StokKartPenceresi.h"
#include "stock/StokPencereOrtami.h"

namespace onm {
namespace {

// Adds typing, leaving and filling helpers for the card windows to the shared window fixture. The
// helpers send real key and focus events because the windows react to those: Enter loads a card
// and leaving a box normalises its text.
class StokKartPenceresiTesti : public test::StokPencereTesti {
  protected:
    // Opens the card window by its registered name and gives it the wanted right, full unless told
    // otherwise. The right is both marked on the window and applied to it, so tests can check the
    // disabled buttons as well as the refusal inside the handlers.
    STOKKART* kartPenceresi(int yetki = YetkiTam) {
        STOKKART* p = ac<STOKKART>(QStringLiteral("STOKKART"));
        EXPECT_NE(p, nullptr);
        yetkiIsaretle(p, yetki);
        p->yetkiUygula(yetki);
        return p;
    }
    // Replaces the content of a line edit or an editable combo box, then types the text key by key
    // so that the handlers for each change run. An empty text only clears the box, and a widget of
    // another kind is left untouched.
    static void yaz(QWidget* kutu, const QString& metin) {
        if (auto* k = qobject_cast<QLineEdit*>(kutu)) {
            k->clear();
            tusla(k, metin);
        } else if (auto* c = qobject_cast<QComboBox*>(kutu)) {
            c->setEditText(QString());
            tusla(c->lineEdit(), metin);
        }
    }
    static void enter(QWidget* kutu) { QTest::keyClick(kutu, Qt::Key_Return); }
    // The box loses the focus to another.
    static void birak(QWidget* kutu, QWidget* sonraki) {
        // A box gets the keyboard focus only in the active window. Without this step the first box
        // might never hold the focus, and the handler for leaving it would not run.
        QApplication::setActiveWindow(kutu->window());
        kutu->setFocus();
        sonraki->setFocus();
        bekle();
    }
    // Fills only code, name, first unit and VAT rate, enough for the save to succeed. It takes the
    // base class, and boxes it doesn't name keep their content, so a test adds its quantity or
    // picture separately.
    void doldur(StokKartPenceresi* p, const QString& kod, const QString& ad) {
        yaz(p->STOKKODTEXT, kod);
        yaz(p->STOKADTEXT, ad);
        yaz(p->BIRIM1COMBO, QStringLiteral("AD."));
        yaz(p->KDVCOMBO, QStringLiteral("18"));
    }
    // Counts opening postings that are not voided. A card saved with an opening quantity adds one,
    // and saving it again with another quantity must leave the count at one.
    int canliAcilis() const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE islem_Kod = 1 AND Sil = 0"));
    }
};

// Follows one card through its whole life in the window: saved as new, loaded by its code, saved
// again with another opening, and at last replaced by an empty window when an unknown code is
// entered.
TEST_P(StokKartPenceresiTesti, KaydetYukleYenidenKaydet) {
    STOKKART* p = kartPenceresi();
    EXPECT_EQ(p->GRUPCOMBO->count(), 1);
    EXPECT_EQ(p->DEPOCOMBO->itemText(0), QStringLiteral("01 - Genel"));
    EXPECT_EQ(p->KDVCOMBO->count(), 6);  // 0, 1, 8, 10, 18, 20
    p->temizle();
    EXPECT_EQ(p->GRUPCOMBO->currentText(), QStringLiteral("01 - Genel"));
    EXPECT_EQ(p->PARABIRIM3->currentText(), QStringLiteral("YTL"));

    doldur(p, QStringLiteral("KLM"), QStringLiteral("Kurşun Kalem"));
    yaz(p->BAKIYETEXT, QStringLiteral("10"));
    yaz(p->TxtAlisFyt, QStringLiteral("2,5"));
    yaz(p->FYT1TEXT, QStringLiteral("4,75"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
    EXPECT_TRUE(p->SIDTEXT->text().isEmpty()) << "the window starts a new card";
    EXPECT_TRUE(p->STOKKODTEXT->text().isEmpty());
    EXPECT_EQ(canliAcilis(), 1);

    // The save emptied the window, so what the boxes show after Enter comes from the stored card.
    // The purchase price typed as 2,5 returns as 2,50, while the quantity 10 stays without
    // decimals.
    yaz(p->STOKKODTEXT, QStringLiteral("KLM"));
    enter(p->STOKKODTEXT);
    EXPECT_EQ(p->STOKKODTEXT->text(), QStringLiteral("KLM"));
    EXPECT_EQ(p->SIDTEXT->text(), QStringLiteral("0001"));
    EXPECT_EQ(p->STOKADTEXT->text(), QStringLiteral("Kurşun Kalem"));
    EXPECT_EQ(p->FYT1TEXT->text(), QStringLiteral("4,75"));
    EXPECT_EQ(p->BAKIYETEXT->text(), QStringLiteral("10"));
    EXPECT_EQ(p->TxtAlisFyt->text(), QStringLiteral("2,50"));
    EXPECT_FALSE(p->KYT->text().isEmpty());

    // Saving the loaded card again must replace its opening of 10, not add to it: one live posting
    // is left and it holds 12, not 22.
    yaz(p->BAKIYETEXT, QStringLiteral("12"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(canliAcilis(), 1);
    // The query has no sum and no card filter. It relies on the count above, which shows that this
    // card's opening is the one live posting.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT s.Giren1 FROM Stok_H s JOIN Kayit k ON "
                                          "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0"))
                         .toDouble(),
                     12);

    // A code no live card has clears the window, the code included.
    yaz(p->STOKADTEXT, QStringLiteral("kalan"));
    yaz(p->STOKKODTEXT, QStringLiteral("YOK"));
    enter(p->STOKKODTEXT);
    EXPECT_TRUE(p->STOKKODTEXT->text().isEmpty());
    EXPECT_TRUE(p->STOKADTEXT->text().isEmpty());
}

// A window with the read right still loads cards but must refuse both writes, in its buttons and
// in the code behind them.
TEST_P(StokKartPenceresiTesti, SaltOkunurKartYazamaz) {
    kaydet(QStringLiteral("RO"), QStringLiteral("Okunan"), QStringLiteral("3"));
    STOKKART* p = kartPenceresi(YetkiOkuma);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    EXPECT_FALSE(p->Sil_->isEnabled());
    yaz(p->STOKKODTEXT, QStringLiteral("RO"));
    enter(p->STOKKODTEXT);
    EXPECT_EQ(p->STOKADTEXT->text(), QStringLiteral("Okunan")) << "reading is allowed";
    yaz(p->STOKADTEXT, QStringLiteral("Değişti"));
    // The buttons are disabled, so a mouse click would not reach the handlers. Calling them
    // directly shows that each handler checks the right itself, which gives one refusal message
    // per call.
    p->KAYDET_Click();
    p->Sil_Click();
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList({StokMesaji::IslemIcinYetkiYok, StokMesaji::IslemIcinYetkiYok}));
    EXPECT_EQ(deger(QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim")).toString(),
              QStringLiteral("Okunan"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Stok_Tanim")).toInt(), 0);
}

// Uses two cards with the same opening of 5. SAT also has a sale and can't be deleted, while TEK
// has nothing but its opening, which does not block the deletion.
TEST_P(StokKartPenceresiTesti, SilmeSoruVeHareketler) {
    StokKarti satilan =
        kaydet(QStringLiteral("SAT"), QStringLiteral("Satılan"), QStringLiteral("5"));
    satis(satilan.SIDTEXT, 1);
    kaydet(QStringLiteral("TEK"), QStringLiteral("Tek"), QStringLiteral("5"));
    STOKKART* p = kartPenceresi();

    yaz(p->STOKKODTEXT, QStringLiteral("TEK"));
    enter(p->STOKKODTEXT);
    // Sets the answer for the questions to come. With No, the question is asked and the card stays
    // undeleted.
    soruCevabi = false;
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(sorular, QStringList{StokMesaji::SilmeSorusu});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim WHERE Sil = 1")), 0);

    soruCevabi = true;
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    // The list was not cleared since the window opened, so a single entry also proves that the
    // declined deletion gave no message.
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::SilmeTamamlandi});
    EXPECT_TRUE(p->SIDTEXT->text().isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim WHERE Sil = 1")), 1);

    mesajlar.mesajlar.clear();
    yaz(p->STOKKODTEXT, QStringLiteral("SAT"));
    enter(p->STOKKODTEXT);
    // The answer is still Yes here, so it is the sale that stops the deletion. The window keeps
    // the card loaded.
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::HareketVarSilinemez});
    EXPECT_EQ(p->SIDTEXT->text(), satilan.SIDTEXT);
}

// Checks the text each number box settles on when it is left, then the service box, then the check
// for a code already in use.
TEST_P(StokKartPenceresiTesti, KutularOdaktanCikinca) {
    STOKKART* p = kartPenceresi();
    p->temizle();
    // One row holds a box, the text typed into it, the text expected after leaving it and the
    // messages expected on the way, an empty list meaning none.
    struct Durum {
        QLineEdit* kutu;
        const char* yazilan;
        const char* sonuc;
        QStringList mesaj;
    };
    // The factor falls back to 1 and the other boxes to 0. An empty factor gives a message but an
    // empty sale price does not, and abc is reported for the sale price yet silently replaced in
    // the purchase price and the opening quantity. Valid input is rewritten too: 2,50 becomes 2,5
    // as a factor and 1234,5 becomes 1.234,50 as a price.
    const Durum durumlar[] = {
        {p->CARPAN, "", "1", {QStringLiteral("Lütfen Sayısal Değer Giriniz.")}},
        {p->CARPAN, "x", "1", {QStringLiteral("Lütfen Sayısal Değer Giriniz.")}},
        {p->CARPAN, "2,50", "2,5", {}},
        {p->FYT1TEXT, "", "0", {}},
        {p->FYT1TEXT, "abc", "0", {QStringLiteral("Lütfen Geçerli Değer Giriniz.")}},
        {p->FYT1TEXT, "1234,5", "1.234,50", {}},
        {p->TxtAlisFyt, "abc", "0", {}},
        {p->BAKIYETEXT, "abc", "0", {}},
        {p->ENTEXT, "3,0", "3", {}},
    };
    for (const Durum& d : durumlar) {
        // Each row compares the whole list, so messages of the row before must be gone first.
        mesajlar.mesajlar.clear();
        yaz(d.kutu, QString::fromUtf8(d.yazilan));
        birak(d.kutu, p->STOKADTEXT);
        EXPECT_EQ(d.kutu->text(), QString::fromUtf8(d.sonuc)) << d.yazilan;
        EXPECT_EQ(mesajlar.mesajlar, d.mesaj) << d.yazilan;
    }

    // The service box empties and locks the depot and sets the lot to 0.
    QTest::mouseClick(p->ChHzmt, Qt::LeftButton);
    EXPECT_TRUE(p->ChHzmt->isChecked());
    EXPECT_TRUE(p->DEPOCOMBO->currentText().isEmpty());
    EXPECT_FALSE(p->DEPOCOMBO->isEnabled());
    EXPECT_EQ(p->TxtLotNo->text(), QStringLiteral("0"));
    // Unticking unlocks the depot again but does not bring back the one it held, so the user has
    // to choose it anew.
    QTest::mouseClick(p->ChHzmt, Qt::LeftButton);
    EXPECT_TRUE(p->DEPOCOMBO->isEnabled());
    EXPECT_TRUE(p->DEPOCOMBO->currentText().isEmpty());

    // A new card's code that a live card holds is refused on leaving the box.
    kaydet(QStringLiteral("VAR"), QStringLiteral("Var"));
    mesajlar.mesajlar.clear();
    yaz(p->STOKKODTEXT, QStringLiteral("VAR"));
    // The window has loaded no card, so the typed code counts as a new card's code and collides
    // with VAR, which was stored while the window was open.
    birak(p->STOKKODTEXT, p->STOKADTEXT);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KodTanimliCikista});
    EXPECT_TRUE(p->STOKKODTEXT->text().isEmpty());
}

// An opening quantity typed with a comma left at its end, or with its thousands set apart by a
// space of any kind, is the quantity it writes: the box left by Tab shows it, "Kaydet" saves the
// card with that opening stock and the card engine reads it back.
TEST_P(StokKartPenceresiTesti, AnOpeningQuantityTypedWithATrailingCommaOrSpacedThousandsIsKept) {
    // The texts hold a no-break space and a narrow no-break space written as escapes, so they are
    // read as UTF-8. The expected quantities are plain ASCII, with the grouping removed and a
    // trailing comma dropped: 2 500, becomes 2500.
    const struct {
        const char* kod;
        const char* yazilan;
        const char* bakiye;
    } durumlar[] = {
        {"VG", "15,", "15"},
        {"BS", "1 234", "1234"},
        {"KB", "1\u00A0234,5", "1234,5"},
        {"DR", "2\u202F500,", "2500"},
        // Finer than the company's quantity decimals, kept as typed, however small.
        {"IN", "1,234", "1,234"},
        {"MK", "0,00005", "0,00005"},
    };
    STOKKART* p = kartPenceresi();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        const QString kod = QString::fromLatin1(d.kod);
        p->temizle();
        doldur(p, kod, QStringLiteral("Kart ") + kod);
        // The Tab below moves the focus on only when the window is active and the box really holds
        // the focus.
        QApplication::setActiveWindow(p->window());
        yaz(p->BAKIYETEXT, QString::fromUtf8(d.yazilan));
        p->BAKIYETEXT->setFocus();
        QTest::keyClick(p->BAKIYETEXT, Qt::Key_Tab);
        bekle();
        EXPECT_FALSE(p->BAKIYETEXT->hasFocus());
        EXPECT_EQ(p->BAKIYETEXT->text(), QString::fromLatin1(d.bakiye));
        // Drops whatever was recorded up to here, the previous row's save message included, so
        // that the comparison sees this save alone.
        mesajlar.mesajlar.clear();
        QTest::mouseClick(p->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
        // Reads the card through the card engine instead of the window, so the check covers what
        // was stored and not only how the box shows it.
        const std::optional<StokKarti> kayitli = stokKartiYukle(kod, KartCesidi::StokKarti);
        // Ends the test if the card was not found, because the next lines read the optional's
        // content.
        ASSERT_TRUE(kayitli);
        EXPECT_EQ(kayitli->BAKIYETEXT, QString::fromLatin1(d.bakiye));
        EXPECT_FALSE(kayitli->KYT.isEmpty()) << "an opening posting";
    }
}

// Under the fields the card reads the factor out in the units chosen, key by key and both
// ways: one first unit is that many second units, one second unit that many first units.
TEST_P(StokKartPenceresiTesti, CarpaninAnlamiBirimlerleYazilir) {
    STOKKART* p = kartPenceresi();
    p->temizle();
    // With no first unit chosen there is nothing to explain, so the line stays empty although a
    // cleared card already has the factor 1.
    EXPECT_TRUE(p->LblCarpan->text().isEmpty());
    yaz(p->BIRIM1COMBO, QStringLiteral("AD."));
    // Until a second unit is chosen, the text "2. Birim" stands in its place.
    EXPECT_EQ(p->LblCarpan->text(), QStringLiteral("1 AD. = 1 2. Birim · 1 2. Birim = 1 AD."));
    yaz(p->BIRIM2COMBO, QStringLiteral("KOLİ"));
    EXPECT_EQ(p->LblCarpan->text(), QStringLiteral("1 AD. = 1 KOLİ · 1 KOLİ = 1 AD."));
    // The factor is typed in pieces without clearing in between, so the box holds 1, then 12, then
    // 12,5, and the line must follow after each piece.
    p->CARPAN->clear();
    tusla(p->CARPAN, QStringLiteral("1"));
    EXPECT_EQ(p->LblCarpan->text(), QStringLiteral("1 AD. = 1 KOLİ · 1 KOLİ = 1 AD."));
    tusla(p->CARPAN, QStringLiteral("2"));
    // The reverse factor is rounded to four decimals, 1 / 12 giving 0,0833, and zeros at its end
    // are dropped, so 1 / 12,5 reads 0,08.
    EXPECT_EQ(p->LblCarpan->text(), QStringLiteral("1 AD. = 12 KOLİ · 1 KOLİ = 0,0833 AD."));
    tusla(p->CARPAN, QStringLiteral(",5"));
    EXPECT_EQ(p->LblCarpan->text(), QStringLiteral("1 AD. = 12,5 KOLİ · 1 KOLİ = 0,08 AD."));
    // The box now holds 12,5x, which is no number. The line empties instead of keeping the last
    // valid factor.
    tusla(p->CARPAN, QStringLiteral("x"));
    EXPECT_TRUE(p->LblCarpan->text().isEmpty());

    // A card loaded by its code shows its own.
    doldur(p, QStringLiteral("LMB"), QStringLiteral("Lamba"));
    yaz(p->BIRIM2COMBO, QStringLiteral("KOLİ"));
    yaz(p->CARPAN, QStringLiteral("12"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_TRUE(p->LblCarpan->text().isEmpty());
    yaz(p->STOKKODTEXT, QStringLiteral("LMB"));
    enter(p->STOKKODTEXT);
    EXPECT_EQ(p->LblCarpan->text(), QStringLiteral("1 AD. = 12 KOLİ · 1 KOLİ = 0,0833 AD."));
}

// The picture is tied to the card by the card's own number, so it must be stored on saving, found
// again on loading and forgotten when the window moves to another card.
TEST_P(StokKartPenceresiTesti, ResimCiftTiklamaylaSecilir) {
    STOKKART* p = kartPenceresi();
    p->temizle();
    // Sets the file that the double clicks in this test will choose, so no file dialog has to be
    // operated.
    secilecekDosya = resimDosyasi(QStringLiteral("foto.jpg"));
    QTest::mouseDClick(p->STOKIMAGE, Qt::LeftButton);
    EXPECT_FALSE(p->STOKIMAGE->pixmap().isNull());
    doldur(p, QStringLiteral("R1"), QStringLiteral("Resimli"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    const QDir images(QDir(klasor.path()).filePath(QStringLiteral("images")));
    // The stored file is named after the card number with an upper-case extension, not after the
    // chosen foto.jpg.
    EXPECT_EQ(images.entryList(QDir::Files), QStringList{QStringLiteral("0001.JPG")});
    EXPECT_TRUE(p->STOKIMAGE->pixmap().isNull()) << "cleared for the next card";

    // A picture chosen and then dropped by Yeni is not saved with the next card.
    QTest::mouseDClick(p->STOKIMAGE, Qt::LeftButton);
    // Yeni must drop the pending choice as well as the image shown. Otherwise saving R2 would add
    // a second file to the folder.
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    doldur(p, QStringLiteral("R2"), QStringLiteral("Resimsiz"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(images.entryList(QDir::Files).size(), 1);

    yaz(p->STOKKODTEXT, QStringLiteral("R1"));
    enter(p->STOKKODTEXT);
    EXPECT_FALSE(p->STOKIMAGE->pixmap().isNull()) << "found by its SID2";
}

// Moving a card that already has movements to another group raises a question about those
// movements, and the answer decides whether their group code changes.
TEST_P(StokKartPenceresiTesti, GrupDegisinceSorar) {
    calistir(db(), QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES "
                                  "('02', 'Kırtasiye', 153, 0)"));
    StokKarti k = kaydet(QStringLiteral("GD"), QStringLiteral("Gruplu"));
    // Keeps the sale's record number so that its group code can be read before and after the
    // answer.
    const qlonglong satir = satis(k.SIDTEXT, 1);
    STOKKART* p = kartPenceresi();
    yaz(p->STOKKODTEXT, QStringLiteral("GD"));
    enter(p->STOKKODTEXT);
    p->GRUPCOMBO->setEditText(QStringLiteral("02 - Kırtasiye"));
    soruCevabi = false;
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(sorular, QStringList{OncekiIslemlerSorusu});
    EXPECT_EQ(p->SIDTEXT->text(), k.SIDTEXT) << "the card stays on screen";
    EXPECT_EQ(
        deger(QStringLiteral("SELECT A_Gr FROM Kayit WHERE Kayit_No = ?"), {satir}).toString(),
        QStringLiteral("01"));
    soruCevabi = true;
    mesajlar.mesajlar.clear();
    // The card is still loaded with the new group, so the same click runs the save again. With
    // Yes, two messages come in order, the card's save first, and the sale's group goes from 01 to
    // 02.
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList({StokMesaji::KayitTamamlandi, StokMesaji::IslemTamamlandi}));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT A_Gr FROM Kayit WHERE Kayit_No = ?"), {satir}).toString(),
        QStringLiteral("02"));
}

// Starts from the invoice code so that the change is visible. The activation arrives through the
// event queue, hence the wait before the check.
TEST_P(StokKartPenceresiTesti, EtkinlesinceGirisFormuOlur) {
    oturum().AktifGirisFormu = AktifGirisFormuKodu::Fatura();
    kartPenceresi();
    bekle();
    EXPECT_EQ(oturum().AktifGirisFormu, AktifGirisFormuKodu::StokKarti());
}

// The quick card opens with its defaults, saves and hands the card to the entry window that
// was active; without such a window it stays open with the card.
TEST_P(StokKartPenceresiTesti, HizliKartGirisPenceresineVerir) {
    yetkiVer(QStringLiteral("HIZLISTOKKARTTANIM"), YetkiTam);
    test::GirisPenceresi* fatura = giris(QStringLiteral("FATURA"));
    oturum().AktifGirisFormu = AktifGirisFormuKodu::Fatura();
    auto* h = ac<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GRUPCOMBO->currentText(), QStringLiteral("01   Genel"));
    EXPECT_EQ(h->KDVCOMBO->currentText(), QStringLiteral("18"));
    EXPECT_EQ(h->BIRIM1COMBO->currentText(), QStringLiteral("AD."));
    // The quick card has no such box and leaves the pointer null, so code that serves both windows
    // must test it before use.
    EXPECT_EQ(h->TxtMin, nullptr);
    yaz(h->STOKADTEXT, QStringLiteral("Silgi"));
    yaz(h->STOKKODTEXT, QStringLiteral("SLG"));
    yaz(h->BAKIYETEXT, QStringLiteral("4"));
    QTest::mouseClick(h->KAYDET, Qt::LeftButton);
    bekle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
    // The card goes back in two steps: its code is written to the invoice's code box, then STKARA
    // runs. The recorded event carries the code, which shows that the box was filled first.
    EXPECT_EQ(fatura->TxtStkKd->text(), QStringLiteral("SLG"));
    EXPECT_EQ(fatura->olaylar, QStringList{QStringLiteral("STKARA:SLG")});
    EXPECT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), nullptr);
    EXPECT_EQ(canliAcilis(), 1);

    oturum().AktifGirisFormu = AktifGirisFormuKodu::StokKarti();
    // The first quick card is no longer open, so the pointer has to be taken from a newly opened
    // window.
    h = ac<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
    yaz(h->STOKADTEXT, QStringLiteral("Cetvel"));
    QTest::mouseClick(h->KAYDET, Qt::LeftButton);
    bekle();
    // The invoice window is still open, but the active code now names the stock card. That code
    // therefore decides whether the quick card hands over and closes.
    EXPECT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), h);
    EXPECT_EQ(h->SIDTEXT->text(), QStringLiteral("0002"));
    // No code was typed, so the new card takes its own number, 0002, as its code.
    EXPECT_EQ(h->STOKKODTEXT->text(), QStringLiteral("0002"));

    // Yeni empties the rate and the unit and keeps group and depot.
    QTest::mouseClick(h->YENI, Qt::LeftButton);
    EXPECT_TRUE(h->KDVCOMBO->currentText().isEmpty());
    EXPECT_TRUE(h->BIRIM1COMBO->currentText().isEmpty());
    EXPECT_EQ(h->DEPOCOMBO->currentText(), QStringLiteral("01   Genel"));
}

// B renames the card A's window holds: A's delete is refused and voids nothing; loaded again,
// it deletes.
TEST_P(StokKartPenceresiTesti, AnotherUsersChangeIsNeverDeletedOver) {
    const StokKarti k = kaydet(QStringLiteral("SIL"), QStringLiteral("Kalem"), QStringLiteral("5"));
    STOKKART* p = kartPenceresi();
    // Loads the card again by its code and so picks up the stored state of that moment. A failed
    // ASSERT inside a lambda leaves only the lambda, not the test.
    const auto yukle = [&] {
        yaz(p->STOKKODTEXT, k.STOKKODTEXT);
        enter(p->STOKKODTEXT);
        ASSERT_EQ(p->SIDTEXT->text(), k.SIDTEXT);
    };
    const auto canli = [&] {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim WHERE SID2 = ? AND Sil = 0"),
                    {k.SIDTEXT});
    };
    yukle();
    // Runs after A's window has loaded the card, so that window now holds a state older than the
    // stored one.
    test::baskaKullanici([&](const QSqlDatabase&) {
        std::optional<StokKarti> b = stokKartiYukle(k.STOKKODTEXT, KartCesidi::StokKarti);
        ASSERT_TRUE(b.has_value());
        b->STOKADTEXT = QStringLiteral("Bnin");
        ASSERT_TRUE(stokKartiKaydet(*b, KartCesidi::StokKarti).kaydedildi);
    });

    // The answer is Yes, so the refusal comes from the changed card and not from the question.
    soruCevabi = true;
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kart});
    EXPECT_EQ(canli(), 1);
    EXPECT_EQ(p->SIDTEXT->text(), k.SIDTEXT) << "the window keeps its card";

    yukle();
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::SilmeTamamlandi});
    EXPECT_EQ(canli(), 0);
}

// The quick card gets its right before it opens, and its save handler is called directly, as a
// read-only window's button can't be relied on to pass a click.
TEST_P(StokKartPenceresiTesti, HizliKartSaltOkunurYazamaz) {
    yetkiVer(QStringLiteral("HIZLISTOKKARTTANIM"), YetkiOkuma);
    auto* h = ac<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
    ASSERT_NE(h, nullptr);
    yaz(h->STOKADTEXT, QStringLiteral("Yazılamaz"));
    h->KAYDET_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::IslemIcinYetkiYok});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim")), 0);
}

// Two users over one card, each on a connection of their own: A's window saving over what B
// saved or deleted since A's load is refused and writes nothing; loaded again it saves, and the
// quick card, which keeps its card shown, saves twice.
TEST_P(StokKartPenceresiTesti, AnotherUsersSaveOrDeleteIsNeverSavedOver) {
    // Loads the card as the second user, applies the given change and saves it. The load takes
    // place inside the call, so B always works from the current state and the save is accepted.
    const auto bKaydeder = [](const QString& kod, const std::function<void(StokKarti&)>& degis) {
        test::baskaKullanici([&](const QSqlDatabase&) {
            std::optional<StokKarti> b = stokKartiYukle(kod, KartCesidi::StokKarti);
            ASSERT_TRUE(b.has_value());
            degis(*b);
            ASSERT_TRUE(stokKartiKaydet(*b, KartCesidi::StokKarti).kaydedildi);
        });
    };
    // One row is one thing B does between A's load and A's save, with the state the tables must
    // still show after A's refused save.
    struct Durum {
        const char* kod;
        std::function<void(const StokKarti&)> b;
        const char* ad;  // the stored name after B
        double acilis;   // the stored opening quantity after B, 0 none
        int silinmis;
    };
    // The second row changes only the opening, from 5 to 7, and leaves the name alone, so a change
    // of the opening must be enough to refuse A. The third deletes the card, which also leaves no
    // live opening.
    const Durum durumlar[] = {
        {"AD",
         [&](const StokKarti& k) {
             bKaydeder(k.STOKKODTEXT, [](StokKarti& b) { b.STOKADTEXT = QStringLiteral("Bnin"); });
         },
         "Bnin", 5, 0},
        {"ACILIS",
         [&](const StokKarti& k) {
             bKaydeder(k.STOKKODTEXT, [](StokKarti& b) { b.BAKIYETEXT = QStringLiteral("7"); });
         },
         "Kalem", 7, 0},
        {"SILINEN",
         [](const StokKarti& k) {
             test::baskaKullanici([&](const QSqlDatabase& ikinci) {
                 // The deletion needs the card's current version, and it is read on B's connection
                 // just before.
                 ASSERT_EQ(stokKartiSil(k.SIDTEXT, stokKartiSurumu(ikinci, k.SIDTEXT)),
                           KartSilme::Silindi);
             });
         },
         "Kalem", 0, 1},
    };
    // One window serves all rows. After a refusal it still holds A's typed text, and loading the
    // next row's card replaces it.
    STOKKART* p = kartPenceresi();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kod);
        const StokKarti k =
            kaydet(QString::fromLatin1(d.kod), QStringLiteral("Kalem"), QStringLiteral("5"));
        yaz(p->STOKKODTEXT, k.STOKKODTEXT);
        enter(p->STOKKODTEXT);
        ASSERT_EQ(p->SIDTEXT->text(), k.SIDTEXT);
        d.b(k);

        mesajlar.mesajlar.clear();
        yaz(p->STOKADTEXT, QStringLiteral("Ayşenin"));
        yaz(p->BAKIYETEXT, QStringLiteral("9"));
        QTest::mouseClick(p->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kart});
        EXPECT_EQ(p->STOKADTEXT->text(), QStringLiteral("Ayşenin")) << "what A typed stays";
        EXPECT_EQ(
            deger(QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE SID2 = ?"), {k.SIDTEXT})
                .toString(),
            QString::fromLatin1(d.ad));
        EXPECT_EQ(sayi(QStringLiteral("SELECT Sil FROM Stok_Tanim WHERE SID2 = ?"), {k.SIDTEXT}),
                  d.silinmis);
        // The movements refer to the card by its number, not its typed code. After the deletion no
        // live row is left and SUM gives NULL, which COALESCE turns into the expected 0.
        EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT COALESCE(SUM(s.Giren1), 0) FROM Stok_H s "
                                              "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE "
                                              "k.Sil = 0 AND s.Stok_Kodu = ?"),
                               {k.SIDTEXT})
                             .toDouble(),
                         d.acilis);
    }

    // Loaded again, A's change goes through.
    mesajlar.mesajlar.clear();
    yaz(p->STOKKODTEXT, QStringLiteral("AD"));
    enter(p->STOKKODTEXT);
    // B's name appears before A types again, which shows that the window took the stored state and
    // with it the right to save.
    EXPECT_EQ(p->STOKADTEXT->text(), QStringLiteral("Bnin"));
    yaz(p->STOKADTEXT, QStringLiteral("Ayşenin"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE Stok_Kodu = 'AD'")).toString(),
        QStringLiteral("Ayşenin"));

    // The quick card stays on its card after the save: its next save is its own.
    yetkiVer(QStringLiteral("HIZLISTOKKARTTANIM"), YetkiTam);
    // With the stock card as the active form there is no entry window to hand the card to, so the
    // quick card stays open between the two saves.
    oturum().AktifGirisFormu = AktifGirisFormuKodu::StokKarti();
    auto* h = ac<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
    ASSERT_NE(h, nullptr);
    yaz(h->STOKKODTEXT, QStringLiteral("ACILIS"));
    enter(h->STOKKODTEXT);
    mesajlar.mesajlar.clear();
    // The card is not loaded again between the saves. The second is accepted only if the window
    // takes over the version its first save produced; otherwise it would refuse its own change.
    for (const QString& ad : {QStringLiteral("Birinci"), QStringLiteral("İkinci")}) {
        yaz(h->STOKADTEXT, ad);
        QTest::mouseClick(h->KAYDET, Qt::LeftButton);
        bekle();
    }
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList({StokMesaji::KayitTamamlandi, StokMesaji::KayitTamamlandi}));
    EXPECT_EQ(deger(QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE Stok_Kodu = 'ACILIS'"))
                  .toString(),
              QStringLiteral("İkinci"));
}

// The server drops the connection in the middle of the card's save: the window says that
// nothing was saved and keeps the card as typed; the next save stores it with its opening.
TEST_P(StokKartPenceresiTesti, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    STOKKART* p = kartPenceresi();
    p->temizle();
    doldur(p, QStringLiteral("KLM"), QStringLiteral("Kurşun Kalem"));
    yaz(p->BAKIYETEXT, QStringLiteral("10"));
    mesajlar.mesajlar.clear();
    // The click runs inside the helper, which breaks the connection during the save, at the table
    // named here.
    test::kaydederkenBaglantiKopar(QStringLiteral("Stok_Tanim"),
                                   [&] { QTest::mouseClick(p->KAYDET, Qt::LeftButton); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(p->STOKKODTEXT->text(), QStringLiteral("KLM"));
    EXPECT_EQ(p->STOKADTEXT->text(), QStringLiteral("Kurşun Kalem"));
    EXPECT_EQ(p->BAKIYETEXT->text(), QStringLiteral("10"));
    // The card has no number yet, so the window still treats it as new and the next click can
    // store it without retyping.
    EXPECT_TRUE(p->SIDTEXT->text().isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim")), 0);
    EXPECT_EQ(canliAcilis(), 0);

    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::KayitTamamlandi});
    // Exactly one card and one opening show that the failed attempt left nothing behind to be
    // doubled by the second.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim WHERE Stok_Kodu = 'KLM'")), 1);
    EXPECT_EQ(canliAcilis(), 1);
}

// GoogleTest runs TEST_P bodies only for a suite instantiated with parameters, so another fixture
// in this file would need such a line of its own.
ONM_MOTORLAR(StokKartPenceresiTesti);

}  // namespace
}  // namespace onm
