#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>

#include "admin/ParametreIslemleri.h"
#include "core/Yetki.h"
#include "documents/AktarilanKart.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakKancalari.h"
#include "documents/IrsaliyeOrtami.h"
#include "documents/KayitDokumu.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisPolitikasi.h"
#include "documents/quicksale/HIZLISATIS.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "ortak/Klavye.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "stock/BirimliKart.h"
#include "stock/StokKartIslemleri.h"
#include "stocktools/HaneYazma.h"

namespace onm::test {
namespace {

// The four windows that take a line by its stock code, each with its sales type and the tables
// its lines go to.
struct KodluPencere {
    const char* ad;
    const QString* tur;
    bool siparis;  // the order tables
};
const KodluPencere KodluPencereler[] = {
    {"FATURA", &SatisFaturasi, false},
    {"IRSALIYE", &SatisIrsaliyesi, false},
    {"SIPARIS", &SatisSiparisi, true},
    {"HIZLISATIS", &HizliSatisTuru, false},
};

// A stock code typed and left by a click on "Miktar", as a clerk moves on with the mouse: the
// line is filled as Enter fills it and saved as typed. Cards saved by the card engine: Lamba
// (Adet, 12 in a Koli), Vida (Adet only, its second unit stored empty), Somun (Adet, 10 in a
// Koli), Kablo (Adet only, priced in USD); the USD rate is 30,25.
class StokKoduTest : public BelgeTesti {
  protected:
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* ad : {"SIPARIS", "HIZLISATIS"}) {
            hak(QString::fromLatin1(ad), 1, 1);
        }
        pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
        pencereKaydet<HIZLISATIS>(QStringLiteral("HIZLISATIS"));
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
        hesap(QStringLiteral("002"), QStringLiteral("Deniz A.Ş."));
        kart("A1", "Lamba", "120", "Koli", "12", "YTL");
        kart("V1", "Vida", "13,57", "", "", "YTL");
        kart("S1", "Somun", "13,57", "Koli", "10", "YTL");
        kart("U1", "Kablo", "9,99", "", "", "USD", "869004");
    }
    // A card saved by the card window's engine, 100 first units on hand, every price in one
    // currency; no second unit stores it empty.
    void kart(const char* kod, const char* ad, const char* fiyat, const char* birim2,
              const char* carpan, const char* para, const char* barkod = "",
              const char* birim1 = "Adet") {
        StokKarti k;
        k.STOKKODTEXT = QString::fromUtf8(kod);
        k.STOKADTEXT = QString::fromUtf8(ad);
        k.BIRIM1COMBO = QString::fromUtf8(birim1);
        k.BIRIM2COMBO = QString::fromUtf8(birim2);
        k.CARPAN = QString::fromUtf8(carpan);
        k.KDVCOMBO = QStringLiteral("18");
        k.BAKIYETEXT = QStringLiteral("100");
        k.BARKODTEXT = QString::fromUtf8(barkod);
        for (QString* f : {&k.FYT1TEXT, &k.FYT2TEXT, &k.FYT3TEXT}) {
            *f = QString::fromUtf8(fiyat);
        }
        for (QString* b : {&k.PARABIRIM1, &k.PARABIRIM2, &k.PARABIRIM3}) {
            *b = QString::fromUtf8(para);
        }
        ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
    }
    void TearDown() override {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->Mdi->closeAllSubWindows();
            delete ana;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        BelgeTesti::TearDown();
        pencereKaydiniKaldir(QStringLiteral("SIPARIS"));
        pencereKaydiniKaldir(QStringLiteral("HIZLISATIS"));
    }

    // The window opened with the account and type typed in, amounts without VAT.
    bool belgeyiBaslat(const KodluPencere& p, const QString& no) {
        if (belgeAc(QString::fromLatin1(p.ad)) == nullptr) {
            return false;
        }
        if (b->OpKdv->isChecked()) {
            tikla(b->OpKdv);
        }
        basligiYaz(*p.tur);
        if (!b->TxtFtr->isReadOnly()) {
            yaz(b->TxtFtr, no);
        }
        return !b->OpKdv->isChecked();
    }

    // The code typed into its box after a click on it, then a click on "Miktar".
    void koduTiklaBirak(const QString& kod) {
        tikla(b->TxtStkKd);
        QTest::keyClicks(b->TxtStkKd, kod);
        tikla(b->TxtMktr1);
    }

    // A line typed as a clerk types it: the code with Enter, the quantity typed over the
    // suggestion, Enter through the unit (`birim` typed over it first, where one is given), the
    // price typed over whatever the box holds, "Ekle" clicked.
    void kalemEkle(const QString& kod, const QString& miktar, const QString& fiyat,
                   const QString& birim = {}) {
        yaz(b->TxtStkKd, kod);
        enter(b->TxtStkKd);
        yaz(b->TxtMktr1, miktar);
        enter(b->TxtMktr1);
        if (!birim.isEmpty()) {
            yaz(b->CmbBrm, birim);
        }
        enter(b->CmbBrm);
        ASSERT_TRUE(b->CmbBrmFyt->hasFocus());
        QTest::keyClicks(b->CmbBrmFyt->lineEdit(), fiyat);
        tikla(b->StyleButon3);
    }

    // A new document of the window with one line typed and added; false when it did not start
    // or the line was refused.
    bool tekKalemli(const KodluPencere& p, const QString& no, const QString& kod,
                    const QString& miktar, const QString& fiyat) {
        if (!belgeyiBaslat(p, no)) {
            return false;
        }
        kalemEkle(kod, miktar, fiyat);
        return b->model().kalemSayisi() == 1;
    }

    // A click on the row's name cell, which takes the line back into the entry.
    void satiraTikla(int satir) {
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {},
                          b->GRID1->visualItemRect(b->GRID1->item(satir, KalemStokAdi)).center());
        olaylar();
    }

    // A click at the right end of a box, after its text.
    void sonunaTikla(QLineEdit* kutu) {
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(kutu->width() - 3, kutu->height() / 2));
        olaylar();
    }

    // Enter pressed in box after box from the quantity, as a clerk walks a line taken back,
    // until the line is added again; false when the walk never added it.
    bool enterleEkle() {
        tikla(b->TxtMktr1);
        for (int adim = 0; adim < 12 && b->model().duzenlenen(); ++adim) {
            QWidget* kutu = QApplication::focusWidget();
            if (kutu == nullptr) {
                return false;
            }
            enter(kutu);
        }
        return !b->model().duzenlenen();
    }

    // From the box that has the focus, Enter box after box while the focus stays in the line's
    // boxes, then "Ekle" when the walk left them with the line not yet added again; false when
    // the line was not added.
    bool yurutEkle() {
        const QList<QWidget*> satirKutulari{b->TxtStkKd,  b->CmbStk, b->TxtMktr1, b->CmbBrm,
                                            b->CmbBrmFyt, b->CmbPr,  b->Cmbİsk,   b->Txtİsk,
                                            b->TxtTtr,    b->TxtKdv};
        for (int adim = 0; adim < 12 && b->model().duzenlenen(); ++adim) {
            QWidget* kutu = QApplication::focusWidget();
            if (kutu != nullptr && qobject_cast<QComboBox*>(kutu->parentWidget()) != nullptr) {
                kutu = kutu->parentWidget();
            }
            if (!satirKutulari.contains(kutu)) {
                break;
            }
            enter(kutu);
        }
        if (b->model().duzenlenen()) {
            tikla(b->StyleButon3);
        }
        return !b->model().duzenlenen();
    }

    // A grid line as it shows: quantity, unit, price and amount.
    QString satirMetni(int satir) const {
        return QStringList{hucreMetni(satir, KalemMiktar), hucreMetni(satir, KalemBirim),
                           hucreMetni(satir, KalemBirimFiyat), hucreMetni(satir, KalemTutar)}
            .join(QLatin1Char(' '));
    }

    // "Kaydet" clicked; the number the document was saved under.
    QString kaydet(const QString& belgeNo) {
        mesajlar.mesajlar.clear();
        tikla(b->KAYDET);
        EXPECT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::KayitTamam))
            << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
        const QString kayitliNo = b->TxtFtrNo->text();
        // The quick sale numbers itself.
        EXPECT_EQ(kayitliNo, b->TxtFtr->isReadOnly() ? b->TxtFtr->text() : belgeNo);
        return kayitliNo;
    }

    // The window closed and opened again with the saved document loaded by its number.
    void yenidenAc(const KodluPencere& p, const QString& kayitliNo) {
        pencereyiKapat(b);
        olaylar();
        ASSERT_TRUE(belgeAc(QString::fromLatin1(p.ad)));
        yaz(b->TxtFtrNo, kayitliNo);
        enter(b->TxtFtrNo);
    }

    // One step over a saved line: the document opened again and, where the step says so, its
    // line taken back, the quantity and price typed (none: nothing typed) and added again by
    // "Ekle"; then saved.
    struct GeriAlmaAdimi {
        const char* ad;
        const char* miktar;  // typed over the line taken back; none: not taken back
        const char* fiyat;
        const char* kayit;  // what the step's reader answers after the save
    };
    void adimiAt(const KodluPencere& p, const QString& kayitliNo, const GeriAlmaAdimi& a) {
        yenidenAc(p, kayitliNo);
        ASSERT_EQ(b->model().kalemSayisi(), 1);
        if (a.miktar != nullptr) {
            satiraTikla(0);
            if (*a.miktar != '\0') {
                yaz(b->TxtMktr1, QString::fromLatin1(a.miktar));
                enter(b->TxtMktr1);
            }
            if (a.fiyat != nullptr) {
                yaz(b->CmbBrmFyt, QString::fromLatin1(a.fiyat));
                enter(b->CmbBrmFyt);
            }
            tikla(b->StyleButon3);
            ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        }
        kaydet(kayitliNo);
    }

    // The stock rows of the number, last first: quantities out (first/second unit), the unit
    // and the line's YTL amount.
    QStringList stokSatirlari(const QString& no, bool siparis) const {
        const QString sql =
            QStringLiteral(
                "SELECT s.Cikan1, s.Cikan2, s.Birim1, c.Tutar_Ytl FROM Kayit k JOIN %1 s ON "
                "s.Kayit_No = k.Kayit_No JOIN %2 c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No "
                "= ? AND k.Sil = 0 ORDER BY k.Kayit_No DESC")
                .arg(siparis ? QLatin1String("Stok_Sip") : QLatin1String("Stok_H"),
                     siparis ? QLatin1String("Cari_Sip") : QLatin1String("Cari_H"));
        Sorgu s(sirket(), sql, {no});
        s.calistir();
        QStringList l;
        const auto sayi = [](const QVariant& v) { return QString::number(v.toDouble(), 'g', 12); };
        while (s.sonraki()) {
            l << QStringLiteral("%1/%2 %3 %4")
                     .arg(sayi(s.deger(0)), sayi(s.deger(1)), s.deger(2).toString(),
                          sayi(s.deger(3)));
        }
        return l;
    }

    // The live line rows of card `sid` under the number, last first: the first-unit quantity
    // they move, in or out, and the YTL amount of their live cost record ("-" for none).
    QStringList maliyetSatirlari(const QString& no, const QString& sid, bool siparis) const {
        const QString sql =
            QStringLiteral(
                "SELECT s.Giren1 + s.Cikan1, mc.Tutar_Ytl FROM Kayit k JOIN %1 s ON s.Kayit_No "
                "= k.Kayit_No JOIN %2 c ON c.Kayit_No = k.Kayit_No LEFT JOIN Kayit mk ON "
                "mk.Kayit_No = c.Alis_Kyt_No AND mk.Sil = 0 LEFT JOIN %2 mc ON mc.Kayit_No = "
                "mk.Kayit_No WHERE k.Evrak_No = ? AND s.Stok_Kodu = ? AND k.Sil = 0 ORDER BY "
                "k.Kayit_No DESC")
                .arg(siparis ? QLatin1String("Stok_Sip") : QLatin1String("Stok_H"),
                     siparis ? QLatin1String("Cari_Sip") : QLatin1String("Cari_H"));
        Sorgu s(sirket(), sql, {no, sid});
        s.calistir();
        QStringList l;
        const auto sayi = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble(), 'g', 12);
        };
        while (s.sonraki()) {
            l << sayi(s.deger(0)) + QLatin1Char(' ') + sayi(s.deger(1));
        }
        return l;
    }

    // The card's factor set as the card window's engine saves it.
    void carpanYaz(const QString& kod, const QString& carpan) {
        std::optional<StokKarti> k = stokKartiYukle(kod, KartCesidi::StokKarti);
        ASSERT_TRUE(k);
        k->CARPAN = carpan;
        ASSERT_TRUE(stokKartiKaydet(*k, KartCesidi::StokKarti).kaydedildi);
    }

    // A box card (KUTU of `carpan` AD.) with 5 KUTU bought at 90,00 by a purchase invoice
    // typed in its window under number `alisNo`: its SID2 and the lot the purchase's save gave.
    struct AlinmisKart {
        QString sid;
        QString lot;
    };
    AlinmisKart alinmisKutu(const QString& kod, const QString& carpan, const QString& alisNo) {
        AlinmisKart a;
        a.sid = birimliKart(kod, QStringLiteral("Bardak"), QStringLiteral("KUTU"),
                            QStringLiteral("AD."), carpan);
        const KodluPencere alis{"FATURA", &AlisFaturasi, false};
        EXPECT_TRUE(tekKalemli(alis, alisNo, kod, QStringLiteral("5"), QStringLiteral("90")))
            << sonMesaj().toStdString();
        kaydet(alisNo);
        EXPECT_EQ(maliyetSatirlari(alisNo, a.sid, false), QStringList{QStringLiteral("5 -")});
        a.lot = b->model().kalem(0).lotNo.trimmed();
        EXPECT_FALSE(a.lot.isEmpty());
        pencereyiKapat(b);
        olaylar();
        return a;
    }
};

// Left by a click on "Miktar" in a window just opened, after a line in Koli, or of a card
// priced in USD, the code brings the card's first unit and price currency as Enter does; the
// quantity typed right after the click is the quantity ("7", not "17"); "Ekle" and "Kaydet"
// store it in the card's unit with the amount worked by hand, and the line loads back as typed.
TEST_P(StokKoduTest, ACodeLeftByAClickFillsTheLineAndTheLineIsSavedAsTyped) {
    const struct {
        const char* ad;
        const char* onceki;  // a line of 2 Koli of this card first; none: none
        const char* kod;
        const char* miktar;
        const char* fiyat;
        const char* para;
        const char* tutar;
        const char* kayit;  // the stored stock row of the line
    } durumlar[] = {
        // 7 x 13,57 = 94,99
        {"one unit, the second stored empty", nullptr, "V1", "7", "13,57", "YTL", "94,99",
         "7/0 Adet 94.99"},
        // The unit box still shows Koli, which Somun has too: 7 Adet all the same.
        {"after a line in Koli", "A1", "S1", "7", "13,57", "YTL", "94,99", "7/0 Adet 94.99"},
        // 11 x 9,99 USD = 109,89 USD x 30,25 = 3.324,1725
        {"priced in USD", nullptr, "U1", "11", "9,99", "USD", "3.324,17", "11/0 Adet 3324.17"},
    };
    int no = 700;
    for (const KodluPencere& p : KodluPencereler) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(p.ad) + ": " + d.ad);
            const QString belgeNo = QString::number(++no);
            ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
            int satir = 0;
            if (d.onceki != nullptr) {
                yaz(b->TxtStkKd, QString::fromLatin1(d.onceki));
                enter(b->TxtStkKd);
                yaz(b->TxtMktr1, QStringLiteral("2"));
                enter(b->TxtMktr1);
                yaz(b->CmbBrm, QStringLiteral("Koli"));
                enter(b->CmbBrm);
                yaz(b->CmbBrmFyt, QStringLiteral("10"));
                enter(b->CmbBrmFyt);
                tikla(b->StyleButon3);
                ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
                ASSERT_EQ(b->CmbBrm->currentText(), QStringLiteral("Koli"));
                satir = 1;
            }

            koduTiklaBirak(QString::fromLatin1(d.kod));
            EXPECT_EQ(QApplication::focusWidget(), b->TxtMktr1);
            QTest::keyClicks(b->TxtMktr1, QString::fromLatin1(d.miktar));
            EXPECT_EQ(b->TxtMktr1->text(), QString::fromLatin1(d.miktar));
            EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("Adet"));
            EXPECT_EQ(b->CmbPr->currentText(), QString::fromLatin1(d.para));
            enter(b->TxtMktr1);
            enter(b->CmbBrm);
            ASSERT_TRUE(b->CmbBrmFyt->hasFocus());
            QTest::keyClicks(b->CmbBrmFyt->lineEdit(), QString::fromUtf8(d.fiyat));
            tikla(b->StyleButon3);
            ASSERT_EQ(b->model().kalemSayisi(), satir + 1) << sonMesaj().toStdString();
            EXPECT_EQ(hucreMetni(satir, KalemMiktar), QString::fromLatin1(d.miktar));
            EXPECT_EQ(hucreMetni(satir, KalemBirim), QStringLiteral("Adet"));
            EXPECT_EQ(hucreMetni(satir, KalemTutar), QString::fromUtf8(d.tutar));

            mesajlar.mesajlar.clear();
            tikla(b->KAYDET);
            ASSERT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::KayitTamam))
                << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
            // The quick sale numbers itself.
            const QString kayitliNo = b->TxtFtrNo->text();
            ASSERT_EQ(kayitliNo, b->TxtFtr->isReadOnly() ? b->TxtFtr->text() : belgeNo);
            const QStringList kayitlar = stokSatirlari(kayitliNo, p.siparis);
            ASSERT_EQ(kayitlar.size(), satir + 1);
            EXPECT_EQ(kayitlar.first(), QString::fromLatin1(d.kayit));

            pencereyiKapat(b);
            olaylar();
            ASSERT_TRUE(belgeAc(QString::fromLatin1(p.ad)));
            yaz(b->TxtFtrNo, kayitliNo);
            enter(b->TxtFtrNo);
            ASSERT_EQ(b->model().kalemSayisi(), satir + 1);
            EXPECT_EQ(hucreMetni(satir, KalemMiktar), QString::fromLatin1(d.miktar));
            EXPECT_EQ(hucreMetni(satir, KalemBirim), QStringLiteral("Adet"));
            EXPECT_EQ(hucreMetni(satir, KalemTutar), QString::fromUtf8(d.tutar));
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// The 1 a code puts into an empty quantity box gives way to what is typed there, however the
// box was reached; left alone it stays, as the line shows it.
TEST_P(StokKoduTest, TheQuantityTheCodePutsInGivesWayToTheDigitsTyped) {
    const KodluPencere& p = KodluPencereler[0];
    ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("720")));
    // Enter in the code box, then a click into the quantity box and the digits.
    yaz(b->TxtStkKd, QStringLiteral("V1"));
    enter(b->TxtStkKd);
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("1"));
    tikla(b->TxtMktr1);
    QTest::keyClicks(b->TxtMktr1, QStringLiteral("7"));
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("7"));
    // A digit added to a quantity the user typed is his own.
    QTest::keyClicks(b->TxtMktr1, QStringLiteral("5"));
    EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("75"));

    // Left by a click on "Ekle": the line is the card's 1 Adet.
    yaz(b->CmbBrmFyt, QStringLiteral("13,57"));
    enter(b->CmbBrmFyt);
    tikla(b->StyleButon3);
    ASSERT_EQ(b->model().kalemSayisi(), 1);
    tikla(b->TxtStkKd);
    QTest::keyClicks(b->TxtStkKd, QStringLiteral("U1"));
    tikla(b->StyleButon3);
    ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
    EXPECT_EQ(hucreMetni(1, KalemMiktar), QStringLiteral("1"));
    EXPECT_EQ(hucreMetni(1, KalemBirim), QStringLiteral("Adet"));
}

// A barcode typed over the one of the card in the entry and left by a click on "Miktar" brings
// its card as the barcode's Enter does; the line added is that card's, in the quantity typed.
TEST_P(StokKoduTest, ABarcodeLeftByAClickBringsItsCard) {
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("740")));
        yaz(b->TxtStkKd, QStringLiteral("V1"));
        enter(b->TxtStkKd);
        ASSERT_EQ(b->CmbStk->currentText(), QStringLiteral("Vida"));
        tikla(b->TxtBrcd);
        b->TxtBrcd->selectAll();
        QTest::keyClicks(b->TxtBrcd, QStringLiteral("869004"));
        tikla(b->TxtMktr1);
        EXPECT_EQ(b->CmbStk->currentText(), QStringLiteral("Kablo"));
        EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("U1"));
        EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("Adet"));
        EXPECT_EQ(b->CmbPr->currentText(), ParaUsd);
        EXPECT_EQ(QApplication::focusWidget(), b->TxtMktr1);
        QTest::keyClicks(b->TxtMktr1, QStringLiteral("11"));
        EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("11"));
        enter(b->TxtMktr1);
        enter(b->CmbBrm);
        QTest::keyClicks(b->CmbBrmFyt->lineEdit(), QStringLiteral("9,99"));
        tikla(b->StyleButon3);
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        EXPECT_EQ(hucreMetni(0, KalemStokAdi), QStringLiteral("Kablo"));
        EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("11"));
        EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("3.324,17"));
        pencereyiKapat(b);
        olaylar();
    }
}

// An account code typed over the header's and left by a click takes its account as Enter does
// (title, key), so the document goes to the account its title shows; the focus stays where the
// click put it.
TEST_P(StokKoduTest, AnAccountCodeLeftByAClickTakesItsAccount) {
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("750")));
        ASSERT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
        tikla(b->TxtHsp);
        b->TxtHsp->selectAll();
        QTest::keyClicks(b->TxtHsp, QStringLiteral("002"));
        tikla(b->TxtStkKd);
        EXPECT_EQ(b->CmbHspAd->currentText(), QStringLiteral("Deniz A.Ş."));
        EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("002"));
        EXPECT_EQ(b->TxtGrp->text(), QStringLiteral("01"));
        EXPECT_EQ(QApplication::focusWidget(), b->TxtStkKd);
        pencereyiKapat(b);
        olaylar();
    }
}

// "Ekle" refuses, in words, a line whose unit the card does not have, an empty one included
// (a card whose second unit is stored empty does not have an empty unit); the grid stays as it
// was.
TEST_P(StokKoduTest, EkleRefusesAUnitTheCardDoesNotHave) {
    for (const KodluPencere& p : KodluPencereler) {
        for (const char* birim : {"", "Koli"}) {
            SCOPED_TRACE(std::string(p.ad) + ": '" + birim + "'");
            ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("730")));
            yaz(b->TxtStkKd, QStringLiteral("V1"));
            enter(b->TxtStkKd);
            yaz(b->TxtMktr1, QStringLiteral("7"));
            enter(b->TxtMktr1);
            // The unit's text selected and wiped, then the unit typed.
            yaz(b->CmbBrm, QString());
            QTest::keyClick(b->CmbBrm->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(b->CmbBrm->lineEdit(), QString::fromLatin1(birim));
            ASSERT_EQ(b->CmbBrm->currentText(), QString::fromLatin1(birim));
            enter(b->CmbBrm);
            yaz(b->CmbBrmFyt, QStringLiteral("13,57"));
            enter(b->CmbBrmFyt);
            mesajlar.mesajlar.clear();
            tikla(b->StyleButon3);
            EXPECT_EQ(b->model().kalemSayisi(), 0);
            EXPECT_EQ(sonMesaj(),
                      QStringLiteral("Lütfen Stok Tanımınızı ve Birim Seçiminizi Kontrol Ediniz."));
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// Quantities finer than the two decimals the company keeps, typed as a clerk types them, in the
// card's first unit and in its second: each line shows, is priced on, stores and loads back the
// quantity typed, and the first-unit figure of a second-unit line is the quotient to twelve
// decimals, never to the company's two. Saved again unchanged, every stored row stays. Hand
// figures:
//   Vida  1,234 Adet x 125,45 = 154,8053 -> 154,81, moving 1,234 Adet;
//   Lamba 24 Koli x 10 = 240,00, moving 24 / 12 = 2 Adet;
//   Lamba 1,234 Koli x 7 = 8,638 -> 8,64, moving 1,234 / 12 = 0,10283333333333.. ->
//   0,102833333333 Adet;
//   Somun 0,04 Koli x 10 = 0,40, moving 0,04 / 10 = 0,004 Adet.
// A second-unit quantity that would move nothing even at twelve decimals (Somun, 0,000000000004
// Koli: 0,0000000000004 Adet) is refused at "Ekle" in words, and the grid stays as it was.
TEST_P(StokKoduTest, AQuantityFinerThanTheCompanyKeepsIsStoredAsTyped) {
    const struct {
        const char* kod;
        const char* miktar;
        const char* birim;
        const char* fiyat;
        const char* tutar;
        const char* kayit;  // the stored stock row: out in the first/second unit, amount
    } satirlar[] = {
        {"V1", "1,234", "Adet", "125,45", "154,81", "1.234/0 Adet 154.81"},
        {"A1", "24", "Koli", "10", "240,00", "2/24 Adet 240"},
        {"A1", "1,234", "Koli", "7", "8,64", "0.102833333333/1.234 Adet 8.64"},
        {"S1", "0,04", "Koli", "10", "0,40", "0.004/0.04 Adet 0.4"},
    };
    int no = 780;
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
        QStringList beklenen;
        for (const auto& s : satirlar) {
            const int satir = b->model().kalemSayisi();
            kalemEkle(QString::fromLatin1(s.kod), QString::fromLatin1(s.miktar),
                      QString::fromLatin1(s.fiyat), QString::fromLatin1(s.birim));
            ASSERT_EQ(b->model().kalemSayisi(), satir + 1) << sonMesaj().toStdString();
            EXPECT_EQ(hucreMetni(satir, KalemMiktar), QString::fromLatin1(s.miktar));
            EXPECT_EQ(hucreMetni(satir, KalemBirim), QString::fromLatin1(s.birim));
            EXPECT_EQ(hucreMetni(satir, KalemTutar), QString::fromLatin1(s.tutar));
            beklenen.prepend(QString::fromLatin1(s.kayit));
        }
        mesajlar.mesajlar.clear();
        kalemEkle(QStringLiteral("S1"), QStringLiteral("0,000000000004"), QStringLiteral("10"),
                  QStringLiteral("Koli"));
        EXPECT_EQ(sonMesaj(),
                  QStringLiteral("0,000000000004 Koli, Adet Biriminde Sıfıra Yuvarlanıyor. "
                                 "Lütfen Daha Büyük Bir Miktar Giriniz."));
        const int n = static_cast<int>(std::size(satirlar));
        EXPECT_EQ(b->model().kalemSayisi(), n);

        const QString kayitliNo = kaydet(belgeNo);
        EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis), beklenen);
        yenidenAc(p, kayitliNo);
        ASSERT_EQ(b->model().kalemSayisi(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(hucreMetni(i, KalemMiktar), QString::fromLatin1(satirlar[i].miktar));
            EXPECT_EQ(hucreMetni(i, KalemBirim), QString::fromLatin1(satirlar[i].birim));
            EXPECT_EQ(hucreMetni(i, KalemTutar), QString::fromLatin1(satirlar[i].tutar));
        }
        kaydet(kayitliNo);
        EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis), beklenen);
        pencereyiKapat(b);
        olaylar();
    }
}

// A card an import stored without a unit: "Ekle" refuses it in words that name the card's code
// and send the user to the card, whatever unit is typed; the grid stays empty.
TEST_P(StokKoduTest, EkleRefusesACardWithoutAUnitByItsCode) {
    aktarilanKart(9, QStringLiteral("B9"), QStringLiteral("Birimsiz"), QString());
    const QString mesaj =
        QStringLiteral("Stok Kartında Birim Tanımlı Değil. Lütfen Stok Kartına Birim Giriniz : B9");
    for (const KodluPencere& p : KodluPencereler) {
        for (const char* birim : {"", "Adet"}) {
            SCOPED_TRACE(std::string(p.ad) + ": '" + birim + "'");
            ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("740")));
            yaz(b->TxtStkKd, QStringLiteral("B9"));
            enter(b->TxtStkKd);
            ASSERT_EQ(b->TxtSid->text(), QStringLiteral("0009"));
            EXPECT_TRUE(b->CmbBrm->currentText().isEmpty()) << "the card offers no unit";
            yaz(b->TxtMktr1, QStringLiteral("7"));
            enter(b->TxtMktr1);
            QTest::keyClicks(b->CmbBrm->lineEdit(), QString::fromLatin1(birim));
            ASSERT_EQ(b->CmbBrm->currentText(), QString::fromLatin1(birim));
            enter(b->CmbBrm);
            yaz(b->CmbBrmFyt, QStringLiteral("13,57"));
            enter(b->CmbBrmFyt);
            mesajlar.mesajlar.clear();
            tikla(b->StyleButon3);
            EXPECT_EQ(b->model().kalemSayisi(), 0);
            EXPECT_EQ(sonMesaj(), mesaj);
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// A line of 1 x 10,00 taken back by a click on its row while the quantity box held the 1 the
// next code's Enter suggested: the 1 the click puts in is the line's own quantity, so a click at
// its end and a "2" make 12, and "Ekle" and "Kaydet" store 12 x 10,00 = 120,00.
TEST_P(StokKoduTest, ALineTakenBackKeepsItsQuantityAsTextToEdit) {
    int no = 760;
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(
            tekKalemli(p, belgeNo, QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("10")))
            << sonMesaj().toStdString();
        ASSERT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("10,00"));
        yaz(b->TxtStkKd, QStringLiteral("A1"));
        enter(b->TxtStkKd);
        ASSERT_EQ(b->TxtMktr1->text(), QStringLiteral("1"));

        satiraTikla(0);
        ASSERT_EQ(b->CmbStk->currentText(), QStringLiteral("Vida"));
        ASSERT_EQ(b->TxtMktr1->text(), QStringLiteral("1"));
        sonunaTikla(b->TxtMktr1);
        QTest::keyClicks(b->TxtMktr1, QStringLiteral("2"));
        EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("12"));
        tikla(b->StyleButon3);
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("12"));
        EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("120,00"));

        const QString kayitliNo = kaydet(belgeNo);
        EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis),
                  QStringList{QStringLiteral("12/0 Adet 120")});
        pencereyiKapat(b);
        olaylar();
    }
}

// After "Sil" the entry holds nothing of the line deleted. A line of Kablo (1 x 9,99 USD) taken
// back by a click on its row (in YTL, as the grid holds it) and deleted; its barcode or code typed
// next and left by a click, Tab or Enter fills the line as Enter does (unit, USD), and the 1
// typed into "Miktar" is the quantity: "Ekle" and "Kaydet" store 1 x 9,99 USD x 30,25 = 302,1975
// -> 302,20, a line priced in USD (not 11 x the YTL price the deleted line left) that loads back
// with the price its amount was worked from.
TEST_P(StokKoduTest, AfterSilTheCardTypedNextFillsTheEntryAfresh) {
    enum class Yol { BarkodTiklama, BarkodEnter, KodTiklama, KodTab, KodEnter };
    const struct {
        const char* ad;
        Yol yol;
    } yollar[] = {
        {"barcode left by a click", Yol::BarkodTiklama},
        {"barcode with Enter", Yol::BarkodEnter},
        {"code left by a click", Yol::KodTiklama},
        {"code left by Tab", Yol::KodTab},
        {"code with Enter", Yol::KodEnter},
    };
    int no = 780;
    for (const KodluPencere& p : KodluPencereler) {
        for (const auto& y : yollar) {
            const bool hizliSatis = p.tur == &HizliSatisTuru;
            // The quick sale's scan adds its line at once, priced from the card.
            if (hizliSatis && y.yol == Yol::BarkodEnter) {
                continue;
            }
            SCOPED_TRACE(std::string(p.ad) + ": " + y.ad);
            const QString belgeNo = QString::number(++no);
            ASSERT_TRUE(tekKalemli(p, belgeNo, QStringLiteral("U1"), QStringLiteral("1"),
                                   QStringLiteral("9,99")))
                << sonMesaj().toStdString();
            ASSERT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("302,20"));
            satiraTikla(0);
            ASSERT_EQ(b->CmbStk->currentText(), QStringLiteral("Kablo"));
            ASSERT_EQ(b->CmbPr->currentText(), ParaYtl);

            mesajlar.mesajlar.clear();
            tikla(b->StyleButon4);
            ASSERT_EQ(b->model().kalemSayisi(), 0);
            EXPECT_EQ(sonMesaj(), QStringLiteral("Silme İşlemi Tamamlandı."));
            for (QLineEdit* kutu : {b->TxtStkKd, b->TxtSid, b->TxtMktr1, b->TxtTtr, b->TxtRow}) {
                EXPECT_TRUE(kutu->text().isEmpty()) << kutu->objectName().toStdString();
            }
            EXPECT_TRUE(b->CmbStk->currentText().isEmpty());
            EXPECT_TRUE(b->CmbBrmFyt->currentText().isEmpty());

            const bool barkod = y.yol == Yol::BarkodTiklama || y.yol == Yol::BarkodEnter;
            QLineEdit* kutu = barkod ? b->TxtBrcd : b->TxtStkKd;
            tikla(kutu);
            kutu->selectAll();
            QTest::keyClicks(kutu, barkod ? QStringLiteral("869004") : QStringLiteral("U1"));
            if (y.yol == Yol::BarkodEnter || y.yol == Yol::KodEnter) {
                enter(kutu);
            } else if (y.yol == Yol::KodTab) {
                QTest::keyClick(kutu, Qt::Key_Tab);
                olaylar();
                EXPECT_FALSE(kutu->hasFocus());
            }
            tikla(b->TxtMktr1);
            EXPECT_EQ(b->CmbStk->currentText(), QStringLiteral("Kablo"));
            EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("U1"));
            EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("Adet"));
            EXPECT_EQ(b->CmbPr->currentText(), ParaUsd);
            QTest::keyClicks(b->TxtMktr1, QStringLiteral("1"));
            EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("1"));
            enter(b->TxtMktr1);
            enter(b->CmbBrm);
            ASSERT_TRUE(b->CmbBrmFyt->hasFocus());
            QTest::keyClicks(b->CmbBrmFyt->lineEdit(), QStringLiteral("9,99"));
            tikla(b->StyleButon3);
            ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
            EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("1"));
            EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("302,20"));
            EXPECT_EQ(b->model().kalem(0).fiyatParasi, ParaUsd);

            const QString kayitliNo = kaydet(belgeNo);
            EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis),
                      QStringList{QStringLiteral("1/0 Adet 302.2")});
            // The line keeps the YTL price its amount was worked from: 9,99 USD x 30,25.
            yenidenAc(p, kayitliNo);
            ASSERT_EQ(b->model().kalemSayisi(), 1);
            EXPECT_EQ(b->model().kalem(0).girilenFiyat, Ondalik::oku(QStringLiteral("302,1975")));
            EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("1"));
            EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("302,20"));
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// A line taken back goes with its document: the saved document loaded again by its number
// leaves nothing of the line taken back in the entry, so its card typed next and left by a click
// fills the entry afresh (USD for Kablo) and a typed 1 is 1.
TEST_P(StokKoduTest, LoadingADocumentTakesALineTakenBackOutOfTheEntry) {
    int no = 820;
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(tekKalemli(p, belgeNo, QStringLiteral("U1"), QStringLiteral("1"),
                               QStringLiteral("9,99")))
            << sonMesaj().toStdString();
        const QString kayitliNo = kaydet(belgeNo);
        satiraTikla(0);
        ASSERT_EQ(b->TxtStkKd->text(), QStringLiteral("U1"));
        ASSERT_EQ(b->CmbPr->currentText(), ParaYtl);

        yaz(b->TxtFtrNo, kayitliNo);
        enter(b->TxtFtrNo);
        ASSERT_EQ(b->model().kalemSayisi(), 1);
        for (QLineEdit* kutu : {b->TxtStkKd, b->TxtSid, b->TxtMktr1, b->TxtRow}) {
            EXPECT_TRUE(kutu->text().isEmpty()) << kutu->objectName().toStdString();
        }
        EXPECT_TRUE(b->CmbStk->currentText().isEmpty());

        tikla(b->TxtStkKd);
        b->TxtStkKd->selectAll();
        QTest::keyClicks(b->TxtStkKd, QStringLiteral("U1"));
        tikla(b->TxtMktr1);
        EXPECT_EQ(b->CmbStk->currentText(), QStringLiteral("Kablo"));
        EXPECT_EQ(b->CmbPr->currentText(), ParaUsd);
        QTest::keyClicks(b->TxtMktr1, QStringLiteral("1"));
        EXPECT_EQ(b->TxtMktr1->text(), QStringLiteral("1"));
        pencereyiKapat(b);
        olaylar();
    }
}

// The same goods typed in either unit of their card are stored the same in every window that
// takes a line by its code, whatever quantity decimals the company keeps: the quantity typed as
// typed and, in the second unit, the first-unit figure as quantity / factor to twelve decimals.
// Reopened, each line shows as typed; saved again unchanged, it stores the same. Hand figures:
//   two decimals, Peynir by the KG (1000 GR): 125 GR x 0,25 = 31,25 and 0,125 KG x 250,00 =
//   31,25, both moving 125 / 1000 = 0,125 KG;
//   no decimals, Bardak by the KUTU (12 AD.): 6 AD. x 10,00 = 60,00 moving 0,5 KUTU, as 0,5
//   KUTU x 120,00 = 60,00 does; 18 AD. x 10,50 = 189,00 moving 1,5 KUTU (another price, so the
//   quick sale keeps it a line of its own).
TEST_P(StokKoduTest, TheSameGoodsTypedInEitherUnitAreStoredTheSame) {
    kart("P1", "Peynir", "250", "GR", "1000", "YTL", "", "KG");
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "", "KUTU");
    hak(SirketBilgileriAnahtari, 1, 1);
    struct Satir {
        const char* miktar;
        const char* birim;
        const char* fiyat;
        const char* tutar;
        const char* kayit;  // the stored stock row: out in the first/second unit, amount
    };
    const struct {
        int hane;  // the company's quantity decimals
        const char* kod;
        std::vector<Satir> satirlar;
    } durumlar[] = {
        {2,
         "P1",
         {{"125", "GR", "0,25", "31,25", "0.125/125 KG 31.25"},
          {"0,125", "KG", "250", "31,25", "0.125/0 KG 31.25"}}},
        {0,
         "K1",
         {{"6", "AD.", "10", "60,00", "0.5/6 KUTU 60"},
          {"0,5", "KUTU", "120", "60,00", "0.5/0 KUTU 60"},
          {"18", "AD.", "10,50", "189,00", "1.5/18 KUTU 189"}}},
    };
    int no = 800;
    for (const auto& d : durumlar) {
        sirketHanesiYaz(6, d.hane);  // MIKTARKSR
        ASSERT_FALSE(HasFatalFailure());
        for (const KodluPencere& p : KodluPencereler) {
            SCOPED_TRACE(std::string(p.ad) + " at " + std::to_string(d.hane) + " decimals");
            const QString belgeNo = QString::number(++no);
            ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
            QStringList beklenen;
            for (const Satir& s : d.satirlar) {
                const int satir = b->model().kalemSayisi();
                kalemEkle(QString::fromLatin1(d.kod), QString::fromLatin1(s.miktar),
                          QString::fromLatin1(s.fiyat), QString::fromLatin1(s.birim));
                ASSERT_EQ(b->model().kalemSayisi(), satir + 1) << sonMesaj().toStdString();
                EXPECT_EQ(hucreMetni(satir, KalemMiktar), QString::fromLatin1(s.miktar));
                EXPECT_EQ(hucreMetni(satir, KalemTutar), QString::fromLatin1(s.tutar));
                beklenen.prepend(QString::fromLatin1(s.kayit));
            }
            const QString kayitliNo = kaydet(belgeNo);
            EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis), beklenen);
            yenidenAc(p, kayitliNo);
            ASSERT_EQ(b->model().kalemSayisi(), static_cast<int>(d.satirlar.size()));
            for (int i = 0; i < b->model().kalemSayisi(); ++i) {
                EXPECT_EQ(hucreMetni(i, KalemMiktar), QString::fromLatin1(d.satirlar[i].miktar));
                EXPECT_EQ(hucreMetni(i, KalemBirim), QString::fromLatin1(d.satirlar[i].birim));
                EXPECT_EQ(hucreMetni(i, KalemTutar), QString::fromLatin1(d.satirlar[i].tutar));
            }
            kaydet(kayitliNo);
            EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis), beklenen);
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// A window left open while the company's quantity decimals change takes a line as a window
// opened afterwards takes it: 1 AD. of a KUTU of 12 at 10,00 moves 1 / 12 = 0,0833333333333.. ->
// 0,083333333333 KUTU, the decimals gone from none to three or from three to none.
TEST_P(StokKoduTest, AWindowLeftOpenWhileTheDecimalsChangeTakesTheLineAsAnotherWould) {
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "", "KUTU");
    hak(SirketBilgileriAnahtari, 1, 1);
    const std::pair<int, int> degisimler[] = {{0, 3}, {3, 0}};
    int no = 820;
    for (const auto& [once, sonra] : degisimler) {
        for (const KodluPencere& p : KodluPencereler) {
            SCOPED_TRACE(std::string(p.ad) + " from " + std::to_string(once) + " to " +
                         std::to_string(sonra));
            sirketHanesiYaz(6, once);  // MIKTARKSR
            ASSERT_FALSE(HasFatalFailure());
            const QString belgeNo = QString::number(++no);
            ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
            sirketHanesiYaz(6, sonra);
            ASSERT_FALSE(HasFatalFailure());
            mesajlar.mesajlar.clear();
            kalemEkle(QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("10"),
                      QStringLiteral("AD."));
            ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
            EXPECT_EQ(satirMetni(0), QStringLiteral("1 AD. 10,00 10,00"));
            const QString kayitliNo = kaydet(belgeNo);
            EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis),
                      QStringList{QStringLiteral("0.083333333333/1 KUTU 10")});
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// Two lines of 6 AD. of a KUTU of 12 at 10,00 in the quick sale, at no quantity decimals, merge
// into one of 12 AD. = 120,00, which moves 12 / 12 = 1 KUTU.
TEST_P(StokKoduTest, TwoSecondUnitLinesMergedInTheQuickSaleMoveTheirSum) {
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "", "KUTU");
    hak(SirketBilgileriAnahtari, 1, 1);
    sirketHanesiYaz(6, 0);  // MIKTARKSR
    ASSERT_FALSE(HasFatalFailure());
    const KodluPencere& p = KodluPencereler[3];
    ASSERT_EQ(p.tur, &HizliSatisTuru);
    ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("830")));
    for (int i = 0; i < 2; ++i) {
        kalemEkle(QStringLiteral("K1"), QStringLiteral("6"), QStringLiteral("10"),
                  QStringLiteral("AD."));
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
    }
    EXPECT_EQ(satirMetni(0), QStringLiteral("12 AD. 10,00 120,00"));
    const QString kayitliNo = kaydet(QStringLiteral("830"));
    EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis), QStringList{QStringLiteral("1/12 KUTU 120")});
}

// A line taken back into the entry by a click on its row and added again with nothing typed,
// by Enter through the boxes from the quantity to the amount or by "Ekle", comes back as it
// was, in either unit of its card, in every window: 24 AD. x 10,00 = 240,00 keeps its price
// (the unit box left as it was lists no prices afresh), as 2 KUTU x 120,00 = 240,00 does. Both
// move 2 KUTU. A unit chosen anew from the list still lists its prices: AD. chosen over KUTU
// offers 120 / 12 = 10,00 and empties the price box.
TEST_P(StokKoduTest, ALineTakenBackAndAddedAgainUntouchedComesBackAsItWas) {
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "", "KUTU");
    const QStringList satirlar{QStringLiteral("24 AD. 10,00 240,00"),
                               QStringLiteral("2 KUTU 120,00 240,00")};
    int no = 840;
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
        kalemEkle(QStringLiteral("K1"), QStringLiteral("24"), QStringLiteral("10"),
                  QStringLiteral("AD."));
        kalemEkle(QStringLiteral("K1"), QStringLiteral("2"), QStringLiteral("120"));
        ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
        ASSERT_EQ(satirMetni(0), satirlar[0]);
        ASSERT_EQ(satirMetni(1), satirlar[1]);
        for (int satir = 0; satir < 2; ++satir) {
            for (const bool enterle : {true, false}) {
                SCOPED_TRACE(std::to_string(satir) + (enterle ? " by Enter" : " by Ekle"));
                satiraTikla(satir);
                ASSERT_EQ(b->model().duzenlenen(), std::optional<int>(satir));
                if (enterle) {
                    EXPECT_TRUE(enterleEkle()) << sonMesaj().toStdString();
                } else {
                    tikla(b->StyleButon3);
                }
                ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
                EXPECT_EQ(satirMetni(satir), satirlar[satir]);
            }
        }
        const QString kayitliNo = kaydet(belgeNo);
        EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis),
                  (QStringList{QStringLiteral("2/0 KUTU 240"), QStringLiteral("2/24 KUTU 240")}));

        // The unit chosen anew from the open list.
        satiraTikla(1);
        b->CmbBrm->setFocus();
        QTest::keyClick(b->CmbBrm, Qt::Key_Down, Qt::AltModifier);
        olaylar();
        QAbstractItemView* liste = b->CmbBrm->view();
        ASSERT_TRUE(liste->isVisible());
        liste->setCurrentIndex(b->CmbBrm->model()->index(1, 0));
        QTest::keyClick(liste, Qt::Key_Return);
        olaylar();
        EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("AD."));
        EXPECT_TRUE(b->CmbBrmFyt->currentText().isEmpty());
        EXPECT_EQ(b->CmbBrmFyt->itemText(0), QStringLiteral("10,00"));
        pencereyiKapat(b);
        olaylar();
    }
}

// A line that stored another first-unit figure than its quantity gives today (18 AD. of a
// KUTU of 9 moved 2 KUTU; the card now holds 12, as an earlier build's line stored 18 AD. of a
// box of 12 rounded to 2 KUTU) keeps what it stored while its card, unit and quantity stand:
// saved again unchanged, taken back and added again with nothing typed, or with only its price
// changed (18 x 11,00 = 198,00), it still moves 2 KUTU. Its quantity changed to 24 moves 24 / 12
// = 2 KUTU (264,00), and changed back to 18, 18 / 12 = 1,5 KUTU, worked afresh.
TEST_P(StokKoduTest, AStoredFirstUnitFigureStandsUntilTheLinesGoodsChange) {
    kart("K9", "Bardak", "90", "AD.", "9", "YTL", "", "KUTU");
    int no = 850;
    for (const KodluPencere& p : KodluPencereler) {
        SCOPED_TRACE(p.ad);
        std::optional<StokKarti> k = stokKartiYukle(QStringLiteral("K9"), KartCesidi::StokKarti);
        ASSERT_TRUE(k);
        k->CARPAN = QStringLiteral("9");
        ASSERT_TRUE(stokKartiKaydet(*k, KartCesidi::StokKarti).kaydedildi);
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
        kalemEkle(QStringLiteral("K9"), QStringLiteral("18"), QStringLiteral("10"),
                  QStringLiteral("AD."));
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        const QString kayitliNo = kaydet(belgeNo);
        ASSERT_EQ(stokSatirlari(kayitliNo, p.siparis), QStringList{"2/18 KUTU 180"});
        k = stokKartiYukle(QStringLiteral("K9"), KartCesidi::StokKarti);
        ASSERT_TRUE(k);
        k->CARPAN = QStringLiteral("12");
        ASSERT_TRUE(stokKartiKaydet(*k, KartCesidi::StokKarti).kaydedildi);

        const GeriAlmaAdimi adimlar[] = {
            {"saved unchanged", nullptr, nullptr, "2/18 KUTU 180"},
            {"taken back untouched", "", nullptr, "2/18 KUTU 180"},
            {"its price changed", "", "11", "2/18 KUTU 198"},
            {"its quantity changed", "24", nullptr, "2/24 KUTU 264"},
            {"its quantity changed back", "18", nullptr, "1.5/18 KUTU 198"},
        };
        for (const auto& a : adimlar) {
            SCOPED_TRACE(a.ad);
            adimiAt(p, kayitliNo, a);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis),
                      QStringList{QString::fromLatin1(a.kayit)});
        }
        pencereyiKapat(b);
        olaylar();
    }
}

// A line's cost is that of the goods its save moves. A box card entered with 9 AD. to a KUTU
// by mistake, 5 KUTU bought at 90,00; a line of 18 AD. moves 18 / 9 = 2 KUTU at a cost of
// 2 x 90,00 = 180,00. The factor corrected to 12, the document opened again: taken back and
// added again untouched, or given a new price, the line still moves 2 KUTU and still costs
// 180,00; its quantity changed to 24 moves 24 / 12 = 2 KUTU, costed afresh at 180,00; changed
// back to 18, 18 / 12 = 1,5 KUTU at 1,5 x 90,00 = 135,00. In every window that costs a line, the
// sales return too, by the costing method and out of the purchase's lot (90,00 a KUTU).
TEST_P(StokKoduTest, ALineTakenBackIsCostedFromTheFirstUnitFigureItMoves) {
    const KodluPencere pencereler[] = {
        KodluPencereler[0],
        KodluPencereler[1],
        KodluPencereler[2],
        KodluPencereler[3],
        {"FATURA", &SatisIadeFaturasi, false},
    };
    int no = 860;
    for (const KodluPencere& p : pencereler) {
        for (const bool lotlu : {false, true}) {
            SCOPED_TRACE(p.tur->toStdString() + (lotlu ? " out of a lot" : ""));
            ++no;
            const QString kod = QStringLiteral("M%1").arg(no);
            const AlinmisKart kart =
                alinmisKutu(kod, QStringLiteral("9"), QStringLiteral("A%1").arg(no));
            ASSERT_FALSE(HasFatalFailure());
            const QString belgeNo = QString::number(no);
            ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
            if (lotlu) {
                yaz(b->TxtLot, kart.lot);
            }
            kalemEkle(kod, QStringLiteral("18"), QStringLiteral("10"), QStringLiteral("AD."));
            ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
            ASSERT_EQ(b->model().kalem(0).lotNo.trimmed(), lotlu ? kart.lot : QString());
            const QString kayitliNo = kaydet(belgeNo);
            ASSERT_EQ(maliyetSatirlari(kayitliNo, kart.sid, p.siparis), QStringList{"2 180"});
            carpanYaz(kod, QStringLiteral("12"));

            const GeriAlmaAdimi adimlar[] = {
                {"saved unchanged", nullptr, nullptr, "2 180"},
                {"taken back untouched", "", nullptr, "2 180"},
                {"given a new price", "", "11", "2 180"},
                {"its quantity changed", "24", nullptr, "2 180"},
                {"its quantity changed back", "18", nullptr, "1.5 135"},
            };
            for (const auto& a : adimlar) {
                SCOPED_TRACE(a.ad);
                adimiAt(p, kayitliNo, a);
                ASSERT_FALSE(HasFatalFailure());
                EXPECT_EQ(maliyetSatirlari(kayitliNo, kart.sid, p.siparis),
                          QStringList{QString::fromLatin1(a.kayit)});
            }
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// More of the same goods merged into a stored line change its goods: the whole line is costed
// afresh. A quick sale of 18 AD. out of the lot of 5 KUTU bought at 90,00 of a box card entered
// with 9 AD. to a KUTU moves 2 KUTU at 2 x 90,00 = 180,00; the factor corrected to 12, the sale
// opened again and 18 AD. more out of the same lot at the same price added: the line of 36 AD.
// moves 36 / 12 = 3 KUTU at 3 x 90,00 = 270,00.
TEST_P(StokKoduTest, GoodsMergedIntoAStoredLineAreCostedWithIt) {
    const KodluPencere& p = KodluPencereler[3];
    ASSERT_EQ(p.tur, &HizliSatisTuru);
    const AlinmisKart kart =
        alinmisKutu(QStringLiteral("M1"), QStringLiteral("9"), QStringLiteral("A1"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("870")));
    yaz(b->TxtLot, kart.lot);
    kalemEkle(QStringLiteral("M1"), QStringLiteral("18"), QStringLiteral("10"),
              QStringLiteral("AD."));
    const QString kayitliNo = kaydet(QStringLiteral("870"));
    ASSERT_EQ(maliyetSatirlari(kayitliNo, kart.sid, false), QStringList{"2 180"});
    carpanYaz(QStringLiteral("M1"), QStringLiteral("12"));

    yenidenAc(p, kayitliNo);
    yaz(b->TxtLot, kart.lot);
    kalemEkle(QStringLiteral("M1"), QStringLiteral("18"), QStringLiteral("10"),
              QStringLiteral("AD."));
    ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
    EXPECT_EQ(satirMetni(0), QStringLiteral("36 AD. 10,00 360,00"));
    kaydet(kayitliNo);
    EXPECT_EQ(maliyetSatirlari(kayitliNo, kart.sid, false), QStringList{"3 270"});
}

// Every document a line is typed into, with the tables its lines go to.
const KodluPencere YurunenBelgeler[] = {
    {"FATURA", &SatisFaturasi, false},      {"FATURA", &AlisFaturasi, false},
    {"FATURA", &SatisIadeFaturasi, false},  {"IRSALIYE", &SatisIrsaliyesi, false},
    {"SIPARIS", &SatisSiparisi, true},      {"SIPARIS", &AlisSiparisi, true},
    {"HIZLISATIS", &HizliSatisTuru, false},
};

// Every stored column of the number's postings and their amount and stock rows.
QStringList belgeDokumu(const QSqlDatabase& db, const QString& no, bool siparis) {
    return kayitTablolariniDok(db, no,
                               siparis ? QStringList{"Kayit", "Cari_Sip", "Stok_Sip"}
                                       : QStringList{"Kayit", "Cari_H", "Stok_H"});
}

// The box a walk starts in, and how it is left.
enum class Cikis { Enter, Tab, Tik };

// A line taken back by a click on its row, a click into one of its boxes, that box left by
// Enter, Tab or a click on "Ekle" with nothing typed, and the walk gone on by Enter through the
// line's boxes (or "Ekle" where it leaves them) until the line is added again: the line keeps
// its card, quantity, unit, price and amount in every document, and the save stores every column
// as the save before it did. The barcode of the card entered last is no longer in its box (the
// order kept it, and Enter there put that card over the line). Hand figures:
//   Süt, KOLİ of 24 AD.: 13 AD. x 11,98 = 155,74;
//   Bardak, KUTU of 12 AD.: 2 KUTU x 120,00 = 240,00 and 6 AD. x 7,95 = 47,70.
TEST_P(StokKoduTest, ALineWalkedFromAnyOfItsBoxesWithNothingTypedStaysAsItWas) {
    kart("S24", "Süt", "287,52", "AD.", "24", "YTL", "869024", "KOLİ");
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "869012", "KUTU");
    const QStringList satirlar{QStringLiteral("13 AD. 11,98 155,74"),
                               QStringLiteral("2 KUTU 120,00 240,00"),
                               QStringLiteral("6 AD. 7,95 47,70")};
    const std::pair<const char*, Cikis> cikislar[] = {
        {"Enter", Cikis::Enter}, {"Tab", Cikis::Tab}, {"a click on Ekle", Cikis::Tik}};
    int no = 900;
    for (const KodluPencere& p : YurunenBelgeler) {
        const QString belgeNo = QString::number(++no);
        SCOPED_TRACE(std::string(p.ad) + " " + p.tur->toStdString());
        ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
        kalemEkle(QStringLiteral("S24"), QStringLiteral("13"), QStringLiteral("11,98"),
                  QStringLiteral("AD."));
        kalemEkle(QStringLiteral("K1"), QStringLiteral("2"), QStringLiteral("120"));
        kalemEkle(QStringLiteral("K1"), QStringLiteral("6"), QStringLiteral("7,95"),
                  QStringLiteral("AD."));
        ASSERT_EQ(b->model().kalemSayisi(), 3) << sonMesaj().toStdString();
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(satirMetni(i), satirlar[i]);
        }
        EXPECT_TRUE(b->TxtBrcd->text().isEmpty()) << "the barcode stays after Ekle";
        const QString kayitliNo = kaydet(belgeNo);
        const QStringList kayitli = belgeDokumu(sirket(), kayitliNo, p.siparis);
        yenidenAc(p, kayitliNo);
        ASSERT_EQ(b->model().kalemSayisi(), 3);

        const std::pair<const char*, QWidget*> kutular[] = {{"code", b->TxtStkKd},
                                                            {"name", b->CmbStk->lineEdit()},
                                                            {"lot", b->TxtLot},
                                                            {"barcode", b->TxtBrcd}};
        for (int satir = 0; satir < 3; ++satir) {
            for (const auto& [kutuAdi, kutu] : kutular) {
                for (const auto& [cikisAdi, cikis] : cikislar) {
                    SCOPED_TRACE(std::to_string(satir) + " from the " + kutuAdi + " box by " +
                                 cikisAdi);
                    satiraTikla(satir);
                    ASSERT_EQ(b->model().duzenlenen(), std::optional<int>(satir));
                    if (!kutu->isEnabled()) {
                        continue;
                    }
                    tikla(kutu);
                    if (cikis == Cikis::Enter) {
                        enter(kutu);
                    } else if (cikis == Cikis::Tab) {
                        QTest::keyClick(kutu, Qt::Key_Tab);
                        olaylar();
                    }
                    EXPECT_TRUE(yurutEkle()) << sonMesaj().toStdString();
                    ASSERT_EQ(b->model().kalemSayisi(), 3) << sonMesaj().toStdString();
                    EXPECT_EQ(satirMetni(satir), satirlar[satir]);
                }
            }
        }
        kaydet(kayitliNo);
        EXPECT_EQ(farklar(kayitli, belgeDokumu(sirket(), kayitliNo, p.siparis)), std::string());
        pencereyiKapat(b);
        olaylar();
    }
}

// A value typed anew into a taken-back line's code, name or barcode box loads that card as its
// box does for a new line: its name, code, first unit (its prices listed, the price box empty).
TEST_P(StokKoduTest, ACardTypedOverATakenBackLineLoadsThatCard) {
    kart("S24", "Süt", "287,52", "AD.", "24", "YTL", "869024", "KOLİ");
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "869012", "KUTU");
    const struct {
        const char* ad;
        bool combo;
        QLineEdit* EvrakPenceresi::*kutu;
        const char* metin;
        bool enterle;
    } durumlar[] = {
        {"code by Enter", false, &EvrakPenceresi::TxtStkKd, "K1", true},
        {"code by Tab", false, &EvrakPenceresi::TxtStkKd, "K1", false},
        {"barcode by Enter", false, &EvrakPenceresi::TxtBrcd, "869012", true},
        {"barcode by Tab", false, &EvrakPenceresi::TxtBrcd, "869012", false},
        {"name by Enter", true, nullptr, "Bardak", true},
        {"name by Tab", true, nullptr, "Bardak", false},
    };
    int no = 920;
    for (const KodluPencere& p : YurunenBelgeler) {
        SCOPED_TRACE(std::string(p.ad) + " " + p.tur->toStdString());
        ASSERT_TRUE(belgeyiBaslat(p, QString::number(++no)));
        kalemEkle(QStringLiteral("S24"), QStringLiteral("13"), QStringLiteral("11,98"),
                  QStringLiteral("AD."));
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        for (const auto& d : durumlar) {
            // The quick sale's scan adds its line at once.
            if (p.tur == &HizliSatisTuru && d.kutu == &EvrakPenceresi::TxtBrcd && d.enterle) {
                continue;
            }
            SCOPED_TRACE(d.ad);
            satiraTikla(0);
            ASSERT_EQ(b->CmbStk->currentText(), QStringLiteral("Süt"));
            QLineEdit* kutu = d.combo ? b->CmbStk->lineEdit() : b->*(d.kutu);
            tikla(kutu);
            kutu->selectAll();
            tusla(kutu, QString::fromUtf8(d.metin));
            if (d.enterle) {
                enter(kutu);
            } else {
                QTest::keyClick(kutu, Qt::Key_Tab);
                olaylar();
            }
            EXPECT_EQ(b->CmbStk->currentText(), QStringLiteral("Bardak"));
            EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("K1"));
            EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("KUTU"));
            EXPECT_EQ(b->CmbBrm->itemText(b->CmbBrm->currentIndex()), QStringLiteral("KUTU"));
            EXPECT_EQ(b->CmbBrmFyt->itemText(0), QStringLiteral("120,00"));
            EXPECT_TRUE(b->CmbBrmFyt->currentText().isEmpty() || p.tur == &HizliSatisTuru)
                << b->CmbBrmFyt->currentText().toStdString();
        }
        pencereyiKapat(b);
        olaylar();
    }
}

// A card typed over a taken-back line by its code, barcode or name, or a unit picked anew for a
// taken-back line, reworks the amount box with the price it empties (the quick sale: the sale
// price it sets), so the amount shown is the amount "Ekle" adds and "Kaydet" stores. Lines:
// Süt 2 KOLİ x 119,99 = 239,98 and Bardak 6 AD. x 31,79 = 190,74. Hand figures:
//   Bardak over the Süt line: 2 KUTU x no price = 0,00 (the order's Enter on a code: 1 KUTU);
//   the quick sale's code: 1 KUTU x the sale price 120,00 = 120,00; its scan with "Hızlı
//   Barkod" off: 2 KUTU x 120,00 = 240,00;
//   KUTU picked for the Bardak line: 6 KUTU x no price = 0,00.
TEST_P(StokKoduTest, ACardOrUnitLoadedOverATakenBackLineReworksItsAmount) {
    kart("S24", "Süt", "287,52", "AD.", "24", "YTL", "869024", "KOLİ");
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "869012", "KUTU");
    enum class Yol { KodEnter, KodTab, BarkodEnter, BarkodTab, AdTab };
    const struct {
        const char* ad;
        Yol yol;
    } yollar[] = {
        {"code by Enter", Yol::KodEnter},
        {"code by Tab", Yol::KodTab},
        {"barcode by Enter", Yol::BarkodEnter},
        {"barcode by Tab", Yol::BarkodTab},
        {"name by Tab", Yol::AdTab},
    };
    int no = 960;
    for (const KodluPencere& p : KodluPencereler) {
        const bool hizli = p.tur == &HizliSatisTuru;
        for (const auto& y : yollar) {
            SCOPED_TRACE(std::string(p.ad) + ": " + y.ad);
            const QString belgeNo = QString::number(++no);
            ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
            // The scan would add a line of its own.
            if (auto* h = qobject_cast<HIZLISATIS*>(b.data()); h && h->OpBrcd->isChecked()) {
                tikla(h->OpBrcd);
            }
            kalemEkle(QStringLiteral("S24"), QStringLiteral("2"), QStringLiteral("119,99"));
            kalemEkle(QStringLiteral("K1"), QStringLiteral("6"), QStringLiteral("31,79"),
                      QStringLiteral("AD."));
            ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
            ASSERT_EQ(satirMetni(0), QStringLiteral("2 KOLİ 119,99 239,98"));
            ASSERT_EQ(satirMetni(1), QStringLiteral("6 AD. 31,79 190,74"));

            // Bardak typed over the Süt line.
            satiraTikla(0);
            ASSERT_EQ(b->TxtTtr->text(), QStringLiteral("239,98"));
            const bool kodla = y.yol == Yol::KodEnter || y.yol == Yol::KodTab;
            const bool barkodla = y.yol == Yol::BarkodEnter || y.yol == Yol::BarkodTab;
            QLineEdit* kutu = barkodla              ? b->TxtBrcd
                              : y.yol == Yol::AdTab ? b->CmbStk->lineEdit()
                                                    : b->TxtStkKd;
            const QString metin = barkodla              ? QStringLiteral("869012")
                                  : y.yol == Yol::AdTab ? QStringLiteral("Bardak")
                                                        : QStringLiteral("K1");
            tikla(kutu);
            kutu->selectAll();
            tusla(kutu, metin);
            const bool enterle = y.yol == Yol::KodEnter || y.yol == Yol::BarkodEnter;
            QTest::keyClick(kutu, enterle ? Qt::Key_Return : Qt::Key_Tab);
            olaylar();
            ASSERT_EQ(b->CmbStk->currentText(), QStringLiteral("Bardak"));
            ASSERT_EQ(b->CmbBrm->currentText(), QStringLiteral("KUTU"));
            // Quantity, price, amount and the stored amount the load leaves.
            const char* beklenen[] = {"2", "0,00", "0,00", "0"};
            if (hizli && kodla) {
                beklenen[0] = "1";
                beklenen[1] = "120,00";
                beklenen[2] = "120,00";
                beklenen[3] = "120";
            } else if (hizli && y.yol == Yol::BarkodEnter) {
                beklenen[1] = "120,00";
                beklenen[2] = "240,00";
                beklenen[3] = "240";
            } else if (p.siparis && y.yol == Yol::KodEnter) {
                beklenen[0] = "1";
            }
            EXPECT_EQ(b->TxtTtr->text(), QString::fromLatin1(beklenen[2]));
            tikla(b->StyleButon3);
            ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
            EXPECT_EQ(satirMetni(0),
                      QStringLiteral("%1 KUTU %2 %3")
                          .arg(QString::fromLatin1(beklenen[0]), QString::fromLatin1(beklenen[1]),
                               QString::fromLatin1(beklenen[2])))
                << satirMetni(0).toStdString();

            // KUTU picked from the unit list of the Bardak line by the Up key.
            satiraTikla(1);
            ASSERT_EQ(b->TxtTtr->text(), QStringLiteral("190,74"));
            tikla(b->CmbBrm->lineEdit());
            QTest::keyClick(b->CmbBrm, Qt::Key_Up);
            olaylar();
            ASSERT_EQ(b->CmbBrm->currentText(), QStringLiteral("KUTU"));
            EXPECT_TRUE(b->CmbBrmFyt->currentText().isEmpty())
                << b->CmbBrmFyt->currentText().toStdString();
            EXPECT_EQ(b->TxtTtr->text(), QStringLiteral("0,00"));
            tikla(b->StyleButon3);
            ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
            EXPECT_EQ(satirMetni(1), QStringLiteral("6 KUTU 0,00 0,00"));

            const QString kayitliNo = kaydet(belgeNo);
            EXPECT_EQ(stokSatirlari(kayitliNo, p.siparis),
                      (QStringList{QStringLiteral("6/0 KUTU 0"),
                                   QStringLiteral("%1/0 KUTU %2")
                                       .arg(QString::fromLatin1(beklenen[0]),
                                            QString::fromLatin1(beklenen[3]))}));
            pencereyiKapat(b);
            olaylar();
        }
    }
}

// In the quick sale, whose scans add their card's units to the unit list, a unit of another
// card picked for the line is refused in words and the unit goes back to the card's first; the
// price it emptied reworks the amount all the same. The Bardak line 6 AD. x 31,79 = 190,74
// taken back, Süt scanned over it with "Hızlı Barkod" off: 6 KOLİ x the sale price 287,52 =
// 1.725,12; KUTU picked from the list: refused, 6 KOLİ x no price = 0,00, which "Ekle" adds.
TEST_P(StokKoduTest, AUnitRefusedForTheLineReworksTheAmountItsPriceLeaves) {
    kart("S24", "Süt", "287,52", "AD.", "24", "YTL", "869024", "KOLİ");
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "869012", "KUTU");
    const KodluPencere& p = KodluPencereler[3];
    ASSERT_EQ(p.tur, &HizliSatisTuru);
    ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("990")));
    auto* h = qobject_cast<HIZLISATIS*>(b.data());
    ASSERT_NE(h, nullptr);
    tikla(h->OpBrcd);
    ASSERT_FALSE(h->OpBrcd->isChecked());
    kalemEkle(QStringLiteral("K1"), QStringLiteral("6"), QStringLiteral("31,79"),
              QStringLiteral("AD."));
    ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
    ASSERT_EQ(satirMetni(0), QStringLiteral("6 AD. 31,79 190,74"));

    satiraTikla(0);
    tikla(b->TxtBrcd);
    b->TxtBrcd->selectAll();
    tusla(b->TxtBrcd, QStringLiteral("869024"));
    enter(b->TxtBrcd);
    ASSERT_EQ(b->CmbStk->currentText(), QStringLiteral("Süt"));
    ASSERT_EQ(b->CmbBrm->currentText(), QStringLiteral("KOLİ"));
    EXPECT_EQ(b->TxtTtr->text(), QStringLiteral("1.725,12"));

    ASSERT_GE(b->CmbBrm->findText(QStringLiteral("KUTU")), 0);
    tikla(b->CmbBrm->lineEdit());
    mesajlar.mesajlar.clear();
    // Up the list to KUTU, its first item.
    for (int i = 0;
         i < b->CmbBrm->count() && b->CmbBrm->currentIndex() != 0 && mesajlar.mesajlar.isEmpty();
         ++i) {
        QTest::keyClick(b->CmbBrm, Qt::Key_Up);
        olaylar();
    }
    EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Seçilen Birim Ürün için Geçerli Değil")))
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("KOLİ"));
    EXPECT_TRUE(b->CmbBrmFyt->currentText().isEmpty());
    EXPECT_EQ(b->TxtTtr->text(), QStringLiteral("0,00"));
    tikla(b->StyleButon3);
    ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
    EXPECT_EQ(satirMetni(0), QStringLiteral("6 KOLİ 0,00 0,00"));
}

// A document in USD stored at the day's rates of 30,25 and 35,5 (2 x 10,00 USD x 30,25 =
// 605,00), opened again on a day whose rates are 31,00 and 36,00 and walked through its header
// with nothing typed (by Enter from the title box, by Tab, or by a click into the currency box
// and another into the description): the USD rate box keeps 30,25 and the save stores
// every column as the save before it did. The currency chosen anew from its list takes the
// day's rate.
TEST_P(StokKoduTest, ALoadedForeignDocumentWalkedThroughItsHeaderKeepsItsRates) {
    int no = 940;
    for (const KodluPencere& p : YurunenBelgeler) {
        SCOPED_TRACE(std::string(p.ad) + " " + p.tur->toStdString());
        evrakKancalari().kurlar = [] { return std::pair<QString, QString>{"30,25", "35,5"}; };
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
        yaz(b->CmbPrBrm, QStringLiteral("USD"));
        enter(b->CmbPrBrm);
        ASSERT_EQ(b->CmbPrBrm->currentText(), ParaUsd);
        kalemEkle(QStringLiteral("U1"), QStringLiteral("2"), QStringLiteral("10"));
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        EXPECT_EQ(b->model().kalem(0).tutar, Ondalik::oku(QStringLiteral("605")));
        const QString kayitliNo = kaydet(belgeNo);
        const QStringList kayitli = belgeDokumu(sirket(), kayitliNo, p.siparis);

        evrakKancalari().kurlar = [] { return std::pair<QString, QString>{"31,00", "36,00"}; };
        yenidenAc(p, kayitliNo);
        ASSERT_EQ(b->model().kalemSayisi(), 1);
        ASSERT_EQ(b->CmbPrBrm->currentText(), ParaUsd);
        // A USD document stores the USD rate; the EURO box shows whatever the load put in it.
        const QString euro = b->TxtDvz2Kur->text();
        const auto kurlarKalir = [this, &euro](const char* yol) {
            EXPECT_EQ(b->CmbPrBrm->currentText(), ParaUsd) << yol;
            EXPECT_EQ(b->TxtDvzKur->text(), QStringLiteral("30,25")) << yol;
            EXPECT_EQ(b->TxtDvz2Kur->text(), euro) << yol;
        };
        kurlarKalir("loaded");
        const QList<QWidget*> baslik{b->CmbHspAd, b->Cmbİslm,   b->TxtFtr,     b->DtTrh,
                                     b->CmbPrBrm, b->TxtDvzKur, b->TxtDvz2Kur, b->TxtAck,
                                     b->DtVade,   b->CmbTplmİsk};
        const auto odaktaki = [] {
            QWidget* w = QApplication::focusWidget();
            return w != nullptr && qobject_cast<QComboBox*>(w->parentWidget()) != nullptr
                       ? w->parentWidget()
                       : w;
        };
        // By Enter from the title box until the walk leaves the header.
        tikla(b->CmbHspAd->lineEdit());
        for (int adim = 0; adim < 14 && baslik.contains(odaktaki()); ++adim) {
            enter(odaktaki());
        }
        EXPECT_FALSE(baslik.contains(odaktaki()));
        kurlarKalir("by Enter");
        // By Tab from the title box.
        tikla(b->CmbHspAd->lineEdit());
        for (int adim = 0; adim < 12; ++adim) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            olaylar();
        }
        kurlarKalir("by Tab");
        // By clicks.
        tikla(b->CmbPrBrm->lineEdit());
        tikla(b->TxtAck);
        tikla(b->TxtDvzKur);
        tikla(b->TxtAck);
        kurlarKalir("by clicks");
        kaydet(kayitliNo);
        EXPECT_EQ(farklar(kayitli, belgeDokumu(sirket(), kayitliNo, p.siparis)), std::string());

        // The currency picked from the open list.
        b->CmbPrBrm->setFocus();
        QTest::keyClick(b->CmbPrBrm, Qt::Key_Down, Qt::AltModifier);
        olaylar();
        QAbstractItemView* liste = b->CmbPrBrm->view();
        ASSERT_TRUE(liste->isVisible());
        liste->setCurrentIndex(b->CmbPrBrm->model()->index(b->CmbPrBrm->findText(ParaUsd), 0));
        QTest::keyClick(liste, Qt::Key_Return);
        olaylar();
        EXPECT_EQ(b->CmbPrBrm->currentText(), ParaUsd);
        EXPECT_EQ(b->TxtDvzKur->text(), QStringLiteral("31"));
        EXPECT_EQ(b->TxtDvz2Kur->text(), QStringLiteral("36"));
        pencereyiKapat(b);
        olaylar();
    }
}

// A new document's account code box left by Enter again after the discount rates were typed:
// the same account keeps the line's rate (2 x 100,00 less 10 % = 180,00) and the general one
// (5 % of 200,00 = 10,00), which the save stores and the document loads back with; another
// account's code starts from no discount, as taking an account does.
TEST_P(StokKoduTest, EnterOnTheSameAccountCodeKeepsTheRatesTyped) {
    hesap(QStringLiteral("003"), QStringLiteral("Ekin Ltd."), 0, 5);
    int no = 960;
    for (const KodluPencere& p : YurunenBelgeler) {
        if (p.tur == &HizliSatisTuru) {
            continue;  // its account comes by barcode
        }
        SCOPED_TRACE(std::string(p.ad) + " " + p.tur->toStdString());
        const QString belgeNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, belgeNo));
        const auto koduEnterle = [this](const QString& kod) {
            tikla(b->TxtHsp);
            b->TxtHsp->selectAll();
            QTest::keyClicks(b->TxtHsp, kod);
            enter(b->TxtHsp);
        };
        yaz(b->TxtStkKd, QStringLiteral("V1"));
        enter(b->TxtStkKd);
        yaz(b->TxtMktr1, QStringLiteral("2"));
        enter(b->TxtMktr1);
        enter(b->CmbBrm);
        yaz(b->CmbBrmFyt, QStringLiteral("100"));
        enter(b->CmbBrmFyt);
        yaz(b->Cmbİsk, QStringLiteral("10"));
        koduEnterle(QStringLiteral("001"));
        EXPECT_EQ(b->Cmbİsk->currentText(), QStringLiteral("10"));
        tikla(b->StyleButon3);
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("180,00"));

        tikla(b->Chİsk);
        ASSERT_TRUE(b->Chİsk->isChecked());
        yaz(b->CmbTplmİsk, QStringLiteral("5"));
        enter(b->CmbTplmİsk);
        koduEnterle(QStringLiteral("001"));
        EXPECT_EQ(b->CmbTplmİsk->currentText(), QStringLiteral("5"));
        EXPECT_EQ(b->TxtİskTplm->text(), QStringLiteral("10,00"));
        const QString kayitliNo = kaydet(belgeNo);
        yenidenAc(p, kayitliNo);
        EXPECT_EQ(b->CmbTplmİsk->currentText(), QStringLiteral("5"));
        EXPECT_EQ(b->TxtİskTplm->text(), QStringLiteral("10,00"));

        // Another account, in a new document.
        tikla(b->YENI);
        basligiYaz(*p.tur);
        yaz(b->Cmbİsk, QStringLiteral("10"));
        tikla(b->Chİsk);
        yaz(b->CmbTplmİsk, QStringLiteral("5"));
        enter(b->CmbTplmİsk);
        koduEnterle(QStringLiteral("003"));
        EXPECT_EQ(b->CmbHspAd->currentText(), QStringLiteral("Ekin Ltd."));
        EXPECT_EQ(b->CmbTplmİsk->currentText(), QStringLiteral("0"));
        EXPECT_EQ(b->Cmbİsk->currentText(), QStringLiteral("0"));
        pencereyiKapat(b);
        olaylar();
    }
}

// Lots in use: a purchase's lines get their lots from the save. Opened again, a line taken back
// and its lot box left by Enter, Tab or a click on "Ekle" with nothing typed keeps the line (6
// AD. x 7,95 = 47,70, its lot with it), and the save stores every column as before; the lot of
// the other line typed into the empty entry loads that line's card (Süt, in its first unit KOLİ).
TEST_P(StokKoduTest, ALotLeftUnchangedKeepsItsLine) {
    kart("S24", "Süt", "287,52", "AD.", "24", "YTL", "869024", "KOLİ");
    kart("K1", "Bardak", "120", "AD.", "12", "YTL", "869012", "KUTU");
    hak(SirketBilgileriAnahtari, 1, 1);
    const KodluPencere p{"FATURA", &AlisFaturasi, false};
    ASSERT_TRUE(belgeyiBaslat(p, QStringLiteral("980")));
    if (!b->OpLot->isChecked()) {
        tikla(b->OpLot);
    }
    ASSERT_TRUE(b->OpLot->isChecked());
    kalemEkle(QStringLiteral("S24"), QStringLiteral("13"), QStringLiteral("11,98"),
              QStringLiteral("AD."));
    kalemEkle(QStringLiteral("K1"), QStringLiteral("6"), QStringLiteral("7,95"),
              QStringLiteral("AD."));
    ASSERT_EQ(b->model().kalemSayisi(), 2) << sonMesaj().toStdString();
    const QString kayitliNo = kaydet(QStringLiteral("980"));
    const QStringList kayitli = belgeDokumu(sirket(), kayitliNo, false);
    yenidenAc(p, kayitliNo);
    ASSERT_EQ(b->model().kalemSayisi(), 2);
    const QString sutLotu = hucreMetni(0, KalemLotNo);
    const QString bardakLotu = hucreMetni(1, KalemLotNo);
    ASSERT_FALSE(bardakLotu.isEmpty());
    ASSERT_NE(sutLotu, bardakLotu);
    const std::pair<const char*, Cikis> cikislar[] = {
        {"Enter", Cikis::Enter}, {"Tab", Cikis::Tab}, {"a click on Ekle", Cikis::Tik}};
    for (const auto& [ad, cikis] : cikislar) {
        SCOPED_TRACE(ad);
        satiraTikla(1);
        ASSERT_EQ(b->TxtLot->text(), bardakLotu);
        tikla(b->TxtLot);
        if (cikis == Cikis::Enter) {
            enter(b->TxtLot);
        } else if (cikis == Cikis::Tab) {
            QTest::keyClick(b->TxtLot, Qt::Key_Tab);
            olaylar();
        }
        EXPECT_TRUE(yurutEkle()) << sonMesaj().toStdString();
        ASSERT_EQ(b->model().kalemSayisi(), 2);
        EXPECT_EQ(satirMetni(1), QStringLiteral("6 AD. 7,95 47,70"));
        EXPECT_EQ(hucreMetni(1, KalemLotNo), bardakLotu);
    }
    kaydet(kayitliNo);
    EXPECT_EQ(farklar(kayitli, belgeDokumu(sirket(), kayitliNo, false)), std::string());

    // Typed into the empty entry "Ekle" left.
    ASSERT_FALSE(b->model().duzenlenen());
    tikla(b->TxtLot);
    b->TxtLot->selectAll();
    QTest::keyClicks(b->TxtLot, sutLotu);
    QTest::keyClick(b->TxtLot, Qt::Key_Tab);
    olaylar();
    EXPECT_EQ(b->TxtStkKd->text(), QStringLiteral("S24"));
    EXPECT_EQ(b->CmbStk->currentText(), QStringLiteral("Süt"));
    EXPECT_EQ(b->CmbBrm->currentText(), QStringLiteral("KOLİ"));
}

// A document loaded over another in one window keeps nothing of it: X saved with prices that
// include VAT, a general discount of 5 % and a due date where the window has them, Y saved
// without (its due date emptied, 3 Adet x 13,57 = 40,71); X loaded, then Y over it, shows Y's
// own options and no due date, and Y saved unchanged stores every column as before.
TEST_P(StokKoduTest, ADocumentLoadedOverAnotherKeepsNothingOfIt) {
    const auto dokum = [this](const QString& no, bool siparis) {
        QStringList l = belgeDokumu(sirket(), no, siparis);
        satirlariDok(sirket(), QStringLiteral("SELECT * FROM Fatura WHERE Evrak_No = ?"), no, l);
        return l;
    };
    const auto kullanilir = [this](QWidget* w) { return w->isVisibleTo(b) && w->isEnabled(); };
    int no = 990;
    for (const KodluPencere& p : YurunenBelgeler) {
        SCOPED_TRACE(std::string(p.ad) + " " + p.tur->toStdString());
        const QString xNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, xNo));
        const bool vadeli = kullanilir(b->DtVade);
        const bool iskontolu = kullanilir(b->Chİsk);
        const bool kdvli = kullanilir(b->OpKdv);
        if (kdvli) {
            tikla(b->OpKdv);
            ASSERT_TRUE(b->OpKdv->isChecked());
        }
        if (vadeli) {
            yaz(b->DtVade, QStringLiteral("30042024"));
            enter(b->DtVade);
            ASSERT_EQ(b->DtVade->text(), QStringLiteral("30.04.2024"));
        }
        if (iskontolu) {
            tikla(b->Chİsk);
            yaz(b->CmbTplmİsk, QStringLiteral("5"));
            enter(b->CmbTplmİsk);
        }
        kalemEkle(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("120"));
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        const QString x = kaydet(xNo);
        pencereyiKapat(b);
        olaylar();

        const QString yNo = QString::number(++no);
        ASSERT_TRUE(belgeyiBaslat(p, yNo));
        if (vadeli) {
            yaz(b->DtVade, QString());
            QTest::keyClick(b->DtVade, Qt::Key_Backspace);
            enter(b->DtVade);
            ASSERT_TRUE(b->DtVade->text().isEmpty());
        }
        kalemEkle(QStringLiteral("V1"), QStringLiteral("3"), QStringLiteral("13,57"));
        ASSERT_EQ(b->model().kalemSayisi(), 1) << sonMesaj().toStdString();
        const QString y = kaydet(yNo);
        const QStringList kayitli = dokum(y, p.siparis);

        yenidenAc(p, x);
        ASSERT_EQ(b->model().kalemSayisi(), 1);
        EXPECT_EQ(b->OpKdv->isChecked(), kdvli);
        yaz(b->TxtFtrNo, y);
        enter(b->TxtFtrNo);
        ASSERT_EQ(b->model().kalemSayisi(), 1);
        EXPECT_EQ(satirMetni(0), QStringLiteral("3 Adet 13,57 40,71"));
        EXPECT_FALSE(b->OpKdv->isChecked());
        EXPECT_FALSE(b->Chİsk->isChecked());
        if (vadeli) {
            EXPECT_TRUE(b->DtVade->text().isEmpty()) << b->DtVade->text().toStdString();
        }
        kaydet(y);
        EXPECT_EQ(farklar(kayitli, dokum(y, p.siparis)), std::string());
        pencereyiKapat(b);
        olaylar();
    }
}

ONM_MOTORLAR(StokKoduTest);

}  // namespace
}  // namespace onm::test
