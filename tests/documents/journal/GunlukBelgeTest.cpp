// The journal grid in a company that already has documents: invoices made by the invoice
// engine, an expense line by the expense engine, the grid driven by mouse and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "admin/ParametreIslemleri.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Yetki.h"
#include "documents/KayitDokumu.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GiderFaturasi.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/BirimliKart.h"
#include "stocktools/HaneYazma.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace onm {
namespace {

namespace S = GunlukSutun;
using test::Kalem;

class GunlukBelgeTesti : public test::KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The company's masks, as the login reads them.
        FORMATYUKLE();
        hak(QStringLiteral("BILGIGIRIS"), 1, 1);
        pencereKaydet<BILGIGIRIS>(QStringLiteral("BILGIGIRIS"));
        calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                          "Hesap_Adi, Hesap_Tur) VALUES (770, '01', '002', "
                                          "'Kira', 'C')"));
        belgeleriKaydet();
    }
    void TearDown() override {
        pencereKaydiniKaldir(QStringLiteral("BILGIGIRIS"));
        KayitTesti::TearDown();
    }

    // March of 2024: a purchase of 2 lamps at 50 with 18 % VAT (line and VAT), a USD sale of
    // 20 lamps at 50 without VAT (cost, line and VAT of 0), a sale of the service card (line on
    // main account 0 and VAT) and a rent expense of 118 with its VAT (line and VAT): 9 postings.
    void belgeleriKaydet() {
        EvrakModeli alis = test::belgeModeli(AlisFaturasi, QStringLiteral("A1001"),
                                             {{"0001", "2", "Adet", "50", "100", "18"}});
        ASSERT_EQ(faturaKaydet(sirket(), alis, QStringLiteral("001")), std::nullopt);
        Kalem usdKalem{"0001", "20", "Adet", "50", "1000", "0"};
        EvrakModeli usd = test::belgeModeli(SatisFaturasi, QStringLiteral("500"), {usdKalem});
        usd.baslik.paraBirimi = QStringLiteral("USD");
        ASSERT_EQ(faturaKaydet(sirket(), usd, QStringLiteral("001")), std::nullopt);
        EvrakModeli hizmet = test::belgeModeli(SatisFaturasi, QStringLiteral("120"),
                                               {{"0002", "1", "Adet", "20", "20"}});
        ASSERT_EQ(faturaKaydet(sirket(), hizmet, QStringLiteral("001")), std::nullopt);
        GiderSatiri kira;
        kira.tarih = QStringLiteral("05.03.2024");
        kira.vade = QStringLiteral("05.04.2024");
        kira.gider = QStringLiteral("Kira");
        kira.giderHesap = HesapUclusu{770, QStringLiteral("01"), QStringLiteral("002")};
        kira.cari = QStringLiteral("Çağrı Ltd.");
        kira.cariHesap = HesapUclusu{120, QStringLiteral("01"), QStringLiteral("001")};
        kira.evrakNo = QStringLiteral("G7");
        kira.ytl = QStringLiteral("118,00");
        kira.kdvOrani = QStringLiteral("18");
        kira.kdvTutari = QStringLiteral("18,00");
        std::vector<GiderSatiri> giderler{kira};
        ASSERT_EQ(giderleriKaydet(sirket(), giderler).yazilan, 1);
    }

    // Every stored value of the live postings, to see that nothing was rewritten.
    QStringList defter() const {
        Sorgu s(sirket(),
                QStringLiteral(
                    "SELECT k.Kayit_No, k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.islem_Kod, k.B_Hs, "
                    "k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, c.Tutar_Ytl, c.Tutar_Dvz1, "
                    "c.Tutar_Dvz2, c.Doviz_Kuru, c.islem_Dvz, c.B_Fiyat, c.Aciklama, c.KDV, "
                    "c.Alis_Kyt_No, s.Giren1, s.Cikan1, s.Aciklama1, s.Lot_No FROM Kayit k "
                    "LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Stok_H s ON "
                    "s.Kayit_No = k.Kayit_No WHERE k.Sil = 0 ORDER BY k.Kayit_No"));
        s.calistir();
        QStringList satirlar;
        while (s.sonraki()) {
            QStringList alanlar;
            for (int i = 0; i < 24; ++i) {
                alanlar << s.deger(i).toString();
            }
            satirlar << alanlar.join(QLatin1Char('|'));
        }
        return satirlar;
    }

    BILGIGIRIS* ac() {
        const QString ad = QStringLiteral("BILGIGIRIS");
        const int cevap = YETKIKONTROL(ad).value_or(YetkiYok);
        auto* b = qobject_cast<BILGIGIRIS*>(pencereYukle(ad));
        if (b != nullptr) {
            yetkiIsaretle(b, cevap);
            pencereYetkisiUygula(ad, b, cevap);
            QApplication::setActiveWindow(alan.get());
            olaylar();
            b->CmbDnm->setEditText(QStringLiteral("03  -  Mart"));
            QTest::mouseClick(b->OpAll, Qt::LeftButton);
            QTest::mouseClick(b->BtnAra, Qt::LeftButton);
            olaylar();
        }
        return b;
    }
    void tikla(BILGIGIRIS* b, int satir, int sutun) {
        b->GRID1->scrollToItem(b->GRID1->item(satir, sutun));
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(satir, sutun));
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        olaylar();
    }
    void tus(BILGIGIRIS* b, Qt::Key k) {
        QTest::keyClick(b->Text2, k);
        olaylar();
    }
    void yazVeEnter(BILGIGIRIS* b, const QString& metin) {
        QTest::keyClicks(b->Text2, metin);
        olaylar();
        tus(b, Qt::Key_Return);
    }
    static int satirBul(const BILGIGIRIS* b, const QString& no, const QString& borc) {
        for (int r = 0; r < b->GRID1->rowCount(); ++r) {
            const auto* n = b->GRID1->item(r, S::EvrakNo);
            const auto* d = b->GRID1->item(r, S::Borc);
            if (n != nullptr && d != nullptr && n->text() == no && d->text().startsWith(borc)) {
                return r;
            }
        }
        return -1;
    }

    // A sale of card 0001 to customer 001 typed into a new row on 20.03.2024, cell by cell with
    // Enter after each: its number, quantity and price (the grid works the YTL amount), and for
    // a row in a foreign currency `para` its amount `doviz` at 30,25; then "Kaydet". The row, -1
    // when it was not written.
    int satisYaz(BILGIGIRIS* b, const QString& no, const QString& miktar, const QString& fiyat,
                 const QString& para = ParaYtl, const QString& doviz = {}) {
        const int r = satisSatiri(b, no, miktar, fiyat);
        if (para != ParaYtl) {
            tikla(b, r, para == ParaEuro ? S::TutarEuro : S::TutarUsd);
            yazVeEnter(b, doviz);
            tikla(b, r, S::PrBrm);
            yazVeEnter(b, para);
            tikla(b, r, S::DovizKuru);
            QTest::keyClicks(b->Text2, QStringLiteral("30,25"));
            olaylar();
        }
        if (!gunlukKaydet(b) || b->GRID1->item(r, S::KytNo)->text().isEmpty()) {
            ADD_FAILURE() << "the row was not written";
            return -1;
        }
        return r;
    }
    // The sale's row typed up to its price, not saved; the row. Of card 0001 unless `stok`
    // names another sales account.
    int satisSatiri(BILGIGIRIS* b, const QString& no, const QString& miktar, const QString& fiyat,
                    const QString& stok = QStringLiteral("600.01.0001")) {
        tikla(b, b->GRID1->rowCount() - 1, S::Tarih);
        tus(b, Qt::Key_Down);
        const int r = b->GRID1->currentRow();
        yazVeEnter(b, QStringLiteral("20.03.2024"));
        yazVeEnter(b, no);
        yazVeEnter(b, QStringLiteral("1"));
        yazVeEnter(b, QStringLiteral("120.01.001"));
        yazVeEnter(b, stok);
        tus(b, Qt::Key_Return);  // past the card's code
        EXPECT_EQ(b->GRID1->currentColumn(), S::Miktar);
        tus(b, Qt::Key_Backspace);
        yazVeEnter(b, miktar);
        yazVeEnter(b, fiyat);
        return r;
    }
    // "Kaydet" in the grid; whether it said nothing, as a save that refuses no row does.
    bool gunlukKaydet(BILGIGIRIS* b) {
        mesajlar.mesajlar.clear();
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        olaylar();
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        return mesajlar.mesajlar.isEmpty();
    }
    // Types a price into the row's price cell, which shows once the row is current.
    void fiyataYaz(BILGIGIRIS* b, int r, const QString& fiyat) {
        hucreyeYaz(b, r, S::BFiyat, fiyat);
    }
    // Types over a cell of the row (the stock code, quantity and price show once the row is
    // current): the row made current by a click on its credit account, the cell reached by the
    // arrows.
    void hucreyeYaz(BILGIGIRIS* b, int r, int sutun, const QString& metin) {
        hucreyeGit(b, r, sutun);
        ASSERT_EQ(b->GRID1->currentColumn(), sutun);
        b->Text2->selectAll();
        yazVeEnter(b, metin);
    }
    void hucreyeGit(BILGIGIRIS* b, int r, int sutun) {
        tikla(b, r, S::Alacak);
        for (int i = 0; i < S::Sayi && b->GRID1->currentColumn() != sutun; ++i) {
            tus(b, b->GRID1->currentColumn() < sutun ? Qt::Key_Right : Qt::Key_Left);
        }
        EXPECT_EQ(b->GRID1->currentColumn(), sutun);
    }
    // The grid reads the month again: the row of the number on the customer's side, or -1.
    int yenidenBul(BILGIGIRIS* b, const QString& no) {
        QTest::mouseClick(b->BtnAra, Qt::LeftButton);
        olaylar();
        return satirBul(b, no, QStringLiteral("120."));
    }

    // The invoice window opens the number.
    FATURA* faturaAc(const QString& no) {
        FATURA* f = FaturaTesti::ac();
        if (f != nullptr) {
            yaz(f->TxtFtrNo, no);
            enter(f->TxtFtrNo);
        }
        return f;
    }
    // The first line's price and amount as the invoice window shows them.
    QString faturaSatiri() const {
        return hucre(0, KalemBirimFiyat) + QLatin1Char('|') + hucre(0, KalemTutar);
    }
    // A click on the invoice window's first line takes it back into the entry boxes.
    void satiriGeriAl() {
        QTest::mouseClick(f->GRID1->viewport(), Qt::LeftButton, {},
                          f->GRID1->visualItemRect(f->GRID1->item(0, KalemStokAdi)).center());
        olaylar();
    }
    // The invoice window makes the number's one line `miktar` Koli at `fiyat`, added by "Ekle",
    // and saves it.
    void koliSatiri(const QString& no, const QString& miktar, const QString& fiyat) {
        ASSERT_NE(faturaAc(no), nullptr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        satiriGeriAl();
        yaz(f->TxtMktr1, miktar);
        enter(f->TxtMktr1);
        yaz(f->CmbBrm, QStringLiteral("Koli"));
        enter(f->CmbBrm);
        yaz(f->CmbBrmFyt, fiyat);
        enter(f->CmbBrmFyt);
        QTest::mouseClick(f->StyleButon3, Qt::LeftButton);
        olaylar();
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        ASSERT_EQ(hucre(0, KalemBirim), QStringLiteral("Koli"));
        faturadaKaydet();
    }
    // The invoice window makes the number's one line 24 Koli at 10,00 (24 / 12 = 2 Adet,
    // 24 x 10 = 240).
    void koliyeCevir(const QString& no) {
        koliSatiri(no, QStringLiteral("24"), QStringLiteral("10"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(kayitlar(no).contains(
            QStringLiteral("2:120/01/001>600/01/0001 240 g0/0 c2/24 lot0 d01 f10")))
            << kayitlar(no).join('\n').toStdString();
    }
    // The grid row's quantity, price and YTL amount.
    static QString izgaraRakamlari(const BILGIGIRIS* b, int r) {
        QStringList l;
        for (int c : {S::Miktar, S::BFiyat, S::TutarYtl}) {
            const auto* h = b->GRID1->item(r, c);
            l << (h != nullptr ? h->text() : QStringLiteral("-"));
        }
        return l.join(QLatin1Char('|'));
    }
    // The row walked through with nothing typed, its figures as they showed before at every
    // step: by Enter from its date to "Vade"; by the Right arrow from its date to "Döviz Kuru"
    // and back by the Left one; by Down to the next row and Up back from its quantity and from
    // its price.
    void yuru(BILGIGIRIS* b, int r, Qt::Key k) {
        const QString once = izgaraRakamlari(b, r);
        const auto bak = [&] {
            EXPECT_EQ(izgaraRakamlari(b, r), once) << "at column " << b->GRID1->currentColumn()
                                                   << " of row " << b->GRID1->currentRow();
        };
        if (k == Qt::Key_Down) {
            for (int c : {S::Miktar, S::BFiyat}) {
                hucreyeGit(b, r, c);
                tus(b, Qt::Key_Down);
                bak();
                tus(b, Qt::Key_Up);
                bak();
                EXPECT_EQ(b->GRID1->currentRow(), r);
            }
            return;
        }
        tikla(b, r, S::Tarih);
        const int son = k == Qt::Key_Return ? S::Vade : S::DovizKuru;
        for (int i = 0; i < S::Sayi && b->GRID1->currentColumn() < son; ++i) {
            tus(b, k);
            bak();
        }
        EXPECT_EQ(b->GRID1->currentColumn(), son);
        for (int i = 0; k == Qt::Key_Right && i < S::Sayi && b->GRID1->currentColumn() > S::Tarih;
             ++i) {
            tus(b, Qt::Key_Left);
            bak();
        }
        EXPECT_EQ(b->GRID1->currentRow(), r);
    }
    // The invoice window's first line: quantity, unit, price and amount.
    QString faturaKalemi() const {
        return hucre(0, KalemMiktar) + QLatin1Char('|') + hucre(0, KalemBirim) + QLatin1Char('|') +
               faturaSatiri();
    }

    // "Kaydet" in the invoice window, which then closes.
    void faturadaKaydet() {
        mesajlar.mesajlar.clear();
        QTest::mouseClick(f->KAYDET, Qt::LeftButton);
        olaylar();
        EXPECT_TRUE(mesajlar.mesajlar.contains(QStringLiteral("Kayıt İşlemi Tamamlandı")))
            << mesajlar.mesajlar.join('|').toStdString();
        pencereyiKapat(f);
        olaylar();
    }
    // Stored records without their descriptions, the one field the grid's "Açıklama" writes.
    static QStringList aciklamasiz(QStringList kayitlar) {
        for (QString& k : kayitlar) {
            QStringList alanlar = k.split(QLatin1Char('|'));
            alanlar.removeIf([](const QString& a) {
                return a.startsWith(QLatin1String("aciklama=")) ||
                       a.startsWith(QLatin1String("aciklama1="));
            });
            k = alanlar.join(QLatin1Char('|'));
        }
        return kayitlar;
    }
};

// The month's nine postings are drawn, each with its own texts; the user looks at them, is
// told which document a posting belongs to when typing into it, and adds a row of his own
// (its date typed whole) that "Kaydet" writes alone.
TEST_P(GunlukBelgeTesti, DocumentPostingsAreDrawnAndKeptAndANewRowIsSavedAlone) {
    const QStringList once = defter();
    ASSERT_EQ(once.size(), 9);
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GRID1->rowCount(), 9);
    QStringList numaralar;
    for (int r = 0; r < b->GRID1->rowCount(); ++r) {
        const auto* tarih = b->GRID1->item(r, S::Tarih);
        const auto* no = b->GRID1->item(r, S::EvrakNo);
        ASSERT_NE(tarih, nullptr) << r;
        ASSERT_NE(no, nullptr) << r;
        EXPECT_TRUE(tarih->text().endsWith(QStringLiteral(".03.2024"))) << r;
        numaralar << no->text();
        // What the grid draws is the row's text.
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(r, S::EvrakNo));
        EXPECT_TRUE(h.isValid()) << r;
    }
    numaralar.sort();
    EXPECT_EQ(numaralar,
              (QStringList{"120", "120", "500", "500", "500", "A1001", "A1001", "G7", "G7"}));

    // The purchase's VAT posting: a click shows its number, typing into it is refused by name.
    const int kdv = satirBul(b, QStringLiteral("A1001"), QStringLiteral("191."));
    ASSERT_GE(kdv, 0);
    tikla(b, kdv, S::EvrakNo);
    EXPECT_EQ(b->Text2->text(), QStringLiteral("A1001"));
    QTest::keyClicks(b->Text2, QStringLiteral("V1"));
    olaylar();
    EXPECT_EQ(b->Text2->text(), QStringLiteral("A1001"));
    EXPECT_EQ(b->GRID1->item(kdv, S::EvrakNo)->text(), QStringLiteral("A1001"));
    ASSERT_FALSE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(mesajlar.mesajlar.first(),
              GunlukGirisMesaji::belgeSatiri(QStringLiteral("Alış Faturası A1001")));

    // Nothing changed: "Kaydet" refuses nothing and writes nothing.
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    olaylar();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(defter(), once);

    // A click in the last row appends an empty row; its date typed whole stays as typed.
    tikla(b, b->GRID1->rowCount() - 1, S::Tarih);
    tus(b, Qt::Key_Down);
    const int yeni = b->GRID1->rowCount() - 1;
    ASSERT_EQ(yeni, 9);
    ASSERT_EQ(b->GRID1->currentRow(), yeni);
    EXPECT_TRUE(b->Text2->text().isEmpty());
    for (int c : {S::Tarih, S::EvrakNo, S::EvrakTuru, S::Borc, S::Alacak, S::TutarYtl}) {
        const auto* h = b->GRID1->item(yeni, c);
        EXPECT_TRUE(h == nullptr || h->text().isEmpty()) << c;
    }
    QTest::keyClicks(b->Text2, QStringLiteral("15.03.2024"));
    olaylar();
    EXPECT_EQ(b->Text2->text(), QStringLiteral("15.03.2024"));
    tus(b, Qt::Key_Return);
    EXPECT_EQ(b->GRID1->item(yeni, S::Tarih)->text(), QStringLiteral("15.03.2024"));
    yazVeEnter(b, QStringLiteral("M1"));
    yazVeEnter(b, QStringLiteral("9"));
    yazVeEnter(b, QStringLiteral("100.01.001"));
    yazVeEnter(b, QStringLiteral("120.01.001"));
    yazVeEnter(b, QStringLiteral("Tahsilat"));
    yazVeEnter(b, QStringLiteral("250"));
    EXPECT_EQ(b->GRID1->item(yeni, S::Borc)->text(), QStringLiteral("100.01.001"));
    // On to "Vade": a due date typed whole stays as typed too.
    for (int i = 0; i < 4; ++i) {
        tus(b, Qt::Key_Return);
    }
    ASSERT_EQ(b->GRID1->currentColumn(), S::Vade);
    QTest::keyClicks(b->Text2, QStringLiteral("20.04.2024"));
    olaylar();
    EXPECT_EQ(b->Text2->text(), QStringLiteral("20.04.2024"));
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    olaylar();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    QStringList sonra = defter();
    ASSERT_EQ(sonra.size(), 10);
    EXPECT_EQ(sonra.mid(0, 9), once);
    EXPECT_TRUE(sonra.last().contains(QStringLiteral("|M1|9|"))) << sonra.last().toStdString();
    EXPECT_TRUE(sonra.last().contains(QStringLiteral("|100|01|001|120|01|001|250|")))
        << sonra.last().toStdString();
    EXPECT_EQ(tekDeger(sirket(), QStringLiteral("SELECT c.Vade FROM Cari_H c JOIN Kayit k ON "
                                                "k.Kayit_No = c.Kayit_No WHERE k.Evrak_No = 'M1'"))
                  .toDate(),
              QDate(2024, 4, 20));
    EXPECT_FALSE(b->GRID1->item(yeni, S::KytNo)->text().isEmpty());
}

// Tab across a document's row, nothing typed, moves on cell by cell as Enter does, without a
// word, over the currency too: the purchase's VAT row (191 against 320, neither stock nor
// cheque) through columns 2, 3, 4, 5, 6, 11, 13, 14, 15, 16, 17, 18 and its stock row (153)
// through 2 to 9 and 11 to 18. Typing over the row is still refused, and "Kaydet" rewrites
// nothing. A row of one's own typed with Tab after each cell is stored as with Enter.
TEST_P(GunlukBelgeTesti, TabAcrossADocumentsRowMovesOnAsEnterDoes) {
    const QStringList once = defter();
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    const struct {
        const char* ad;
        const char* borc;
        std::vector<int> yol;
    } satirlar[] = {
        {"the VAT row",
         "191.",
         {S::Tarih, S::EvrakNo, S::EvrakTuru, S::Borc, S::Alacak, S::Aciklama, S::TutarYtl,
          S::TutarUsd, S::TutarEuro, S::PrBrm, S::MadNo, S::Vade}},
        {"the stock row",
         "153.",
         {S::Tarih, S::EvrakNo, S::EvrakTuru, S::Borc, S::Alacak, S::StokKd, S::Miktar, S::BFiyat,
          S::Aciklama, S::Kdv, S::TutarYtl, S::TutarUsd, S::TutarEuro, S::PrBrm, S::MadNo,
          S::Vade}},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.ad);
        const int r = satirBul(b, QStringLiteral("A1001"), QString::fromLatin1(s.borc));
        ASSERT_GE(r, 0);
        QStringList hucreler;
        for (int c = 0; c < S::Sayi; ++c) {
            hucreler << (b->GRID1->item(r, c) != nullptr ? b->GRID1->item(r, c)->text()
                                                         : QString());
        }
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(k == Qt::Key_Tab ? "Tab" : "Enter");
            mesajlar.mesajlar.clear();
            tikla(b, r, S::Tarih);
            std::vector<int> yol{b->GRID1->currentColumn()};
            // One key more at "Vade", where both stop.
            for (std::size_t i = 0; i < s.yol.size(); ++i) {
                tus(b, k);
                if (b->GRID1->currentColumn() != yol.back()) {
                    yol.push_back(b->GRID1->currentColumn());
                }
                EXPECT_EQ(b->GRID1->currentRow(), r);
            }
            EXPECT_EQ(yol, s.yol);
            EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
            for (int c = 0; c < S::Sayi; ++c) {
                if (c != S::SNo) {
                    EXPECT_EQ(
                        b->GRID1->item(r, c) != nullptr ? b->GRID1->item(r, c)->text() : QString(),
                        hucreler[c])
                        << c;
                }
            }
        }
        // Typed over, the row is refused by its document's name.
        tikla(b, r, S::Aciklama);
        QTest::keyClicks(b->Text2, QStringLiteral("x"));
        olaylar();
        ASSERT_FALSE(mesajlar.mesajlar.isEmpty());
        EXPECT_EQ(mesajlar.mesajlar.first(),
                  GunlukGirisMesaji::belgeSatiri(QStringLiteral("Alış Faturası A1001")));
        EXPECT_EQ(b->GRID1->item(r, S::Aciklama)->text(), hucreler[S::Aciklama]);
    }
    EXPECT_TRUE(gunlukKaydet(b));
    EXPECT_EQ(defter(), once);

    // A row of one's own, each cell left by Tab.
    tikla(b, b->GRID1->rowCount() - 1, S::Tarih);
    tus(b, Qt::Key_Down);
    const int yeni = b->GRID1->currentRow();
    for (const char* metin :
         {"15.03.2024", "M2", "9", "100.01.001", "120.01.001", "Tahsilat", "250"}) {
        QTest::keyClicks(b->Text2, QString::fromUtf8(metin));
        olaylar();
        tus(b, Qt::Key_Tab);
    }
    EXPECT_EQ(b->GRID1->currentColumn(), S::TutarUsd);
    EXPECT_EQ(b->GRID1->item(yeni, S::Alacak)->text(), QStringLiteral("120.01.001"));
    EXPECT_EQ(b->GRID1->item(yeni, S::TutarYtl)->text(), QStringLiteral("250"));
    ASSERT_TRUE(gunlukKaydet(b));
    const QStringList sonra = defter();
    ASSERT_EQ(sonra.size(), 10);
    EXPECT_EQ(sonra.mid(0, 9), once);
    EXPECT_TRUE(sonra.last().contains(QStringLiteral("|M2|9|"))) << sonra.last().toStdString();
    EXPECT_TRUE(sonra.last().contains(QStringLiteral("|100|01|001|120|01|001|250|")))
        << sonra.last().toStdString();
}

// A sale written in the grid, opened and saved in the invoice window, its price then changed in
// the grid: the invoice window shows the new price and amount, takes the line back into its
// entry at the new price (its quantity typed again, a line discount typed, the discount on the
// total ticked, each working from it) and saves it with that price as the one typed. A USD row
// too, its YTL amount worked from the USD amount at 30,25: the price shown is rounded, the one
// the amount was worked from is not. And a document saved with "KDV Dahil": the grid shows and
// changes its net price, the invoice window the price with VAT whose net that is.
TEST_P(GunlukBelgeTesti, APriceChangedInTheGridIsThePriceTheInvoiceWindowWorksFrom) {
    struct Durum {
        const char* no;
        const char* para;
        bool kdvDahil;  // ticked in the invoice window before its first save
        const char* miktar;
        const char* fiyat;  // typed in the grid first
        const char* doviz;  // the foreign amount typed beside it; none for YTL
        const char* yeniFiyat;
        const char* yeniDoviz;
        const char* fatura;     // the invoice window's price|amount after the first grid save
        const char* sonra;      // and after the change
        const char* geriFiyat;  // the price box once the line is taken back
        const char* iskontolu;  // its amount with 10 % line discount
        const char* girilen;    // the price stored as typed at the end
        const char* net;        // the amount stored at the end
    };
    const Durum durumlar[] = {
        {"J1", "YTL", false, "2", "10", nullptr, "12", nullptr, "10,00|20,00", "12,00|24,00",
         "12,00", "21,60", "12.0000", "24,00"},
        // 3 x 33,33 USD = 99,99 USD, 3.024,6975 YTL; then 3 x 36,67 USD = 110,01 USD, 3.327,8025
        // YTL, at 1.109,2675 YTL a unit, shown 1.109,27.
        {"J2", "USD", false, "3", "1008,23", "99,99", "1109,27", "110,01", "1.008,23|3.024,70",
         "1.109,27|3.327,80", "1.109,2675", "2.995,02", "1109.2675", "3.327,80"},
        // Saved with VAT included at 18 %: 10,00 a unit, 8,47 net. A net 12,00 is 14,16 with
        // VAT (14,16 / 1,18 = 12,0000); 2 x 14,16 = 28,32, net 24,00; less 10 %: 25,488.
        {"J3", "YTL", true, "2", "10", nullptr, "12", nullptr, "10,00|20,00", "14,16|28,32",
         "14,16", "25,49", "14.1600", "24,00"},
    };
    const auto metin = [](const char* m) { return QString::fromUtf8(m); };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.no);
        const bool dovizli = d.doviz != nullptr;
        const int dovizSutunu = QString::fromLatin1(d.para) == "EURO" ? S::TutarEuro : S::TutarUsd;
        // The grid: a new row typed cell by cell, Enter after each, then "Kaydet".
        BILGIGIRIS* b = ac();
        ASSERT_NE(b, nullptr);
        ASSERT_GE(satisYaz(b, metin(d.no), metin(d.miktar), metin(d.fiyat), metin(d.para),
                           dovizli ? metin(d.doviz) : QString()),
                  0);

        // The invoice window opens it and saves it.
        ASSERT_NE(faturaAc(metin(d.no)), nullptr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(faturaSatiri(), metin(d.fatura));
        if (d.kdvDahil) {
            QTest::mouseClick(f->OpKdv, Qt::LeftButton);
            olaylar();
            ASSERT_TRUE(f->OpKdv->isChecked());
        }
        faturadaKaydet();

        // The grid reads the month again; the price (and the foreign amount) changed there.
        const int satirNo = yenidenBul(b, metin(d.no));
        ASSERT_GE(satirNo, 0);
        fiyataYaz(b, satirNo, metin(d.yeniFiyat));
        if (dovizli) {
            tikla(b, satirNo, dovizSutunu);
            b->Text2->selectAll();
            yazVeEnter(b, metin(d.yeniDoviz));
        }
        ASSERT_TRUE(gunlukKaydet(b));
        pencereyiKapat(b);
        olaylar();

        // The invoice window again: the line as the grid left it, taken back into the entry.
        ASSERT_NE(faturaAc(metin(d.no)), nullptr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(faturaSatiri(), metin(d.sonra));
        const QString tutar = metin(d.sonra).section(QLatin1Char('|'), 1);
        satiriGeriAl();
        EXPECT_EQ(f->CmbBrmFyt->currentText(), metin(d.geriFiyat));
        yaz(f->TxtMktr1, metin(d.miktar));
        for (QWidget* kutu : std::initializer_list<QWidget*>{f->TxtMktr1, f->CmbBrm, f->CmbBrmFyt,
                                                             f->CmbPr, f->Cmbİsk, f->Txtİsk}) {
            kutu->setFocus(Qt::OtherFocusReason);
            enter(kutu);
        }
        EXPECT_EQ(f->TxtTtr->text(), tutar);
        yaz(f->Cmbİsk, QStringLiteral("10"));
        enter(f->Cmbİsk);
        EXPECT_EQ(f->TxtTtr->text(), metin(d.iskontolu));
        f->TxtTtr->setFocus(Qt::OtherFocusReason);
        enter(f->TxtTtr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(hucre(0, KalemTutar), metin(d.iskontolu));
        // The discount on the total: the line's own discount goes, its amount as typed again.
        QTest::mouseClick(f->Chİsk, Qt::LeftButton);
        olaylar();
        ASSERT_TRUE(f->Chİsk->isChecked());
        EXPECT_EQ(hucre(0, KalemTutar), tutar);
        EXPECT_EQ(f->TxtTplm->text(), tutar);
        faturadaKaydet();
        Sorgu k(sirket(),
                QStringLiteral("SELECT s.Girilen_Fiyat, c.Tutar_Ytl FROM Kayit k JOIN Stok_H s ON "
                               "s.Kayit_No = k.Kayit_No JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                               "WHERE k.Evrak_No = ? AND k.Sil = 0"),
                {metin(d.no)});
        k.calistir();
        ASSERT_TRUE(k.sonraki());
        EXPECT_EQ(QString::number(k.deger(0).toDouble(), 'f', 4), metin(d.girilen));
        EXPECT_EQ(Ondalik::sayidan(k.deger(1).toDouble()).bicimle(QStringLiteral("###,##0.00")),
                  metin(d.net));
    }
}

// Where the company keeps USD prices to 4 decimals and YTL prices to 2, a line priced in USD in
// the invoice window keeps the YTL price its amount came from: 3 x 33,33 USD at 30,25 =
// 99,99 USD, 3.024,6975 -> 3.024,70 YTL, at 1.008,2325 a unit, which the grid shows whole (3 x
// 1.008,2325 = 3.024,6975 -> 3.024,70, where 3 x 1.008,23 = 3.024,69 would miss). Only the row's
// description changed in the grid: every other field of the line stays as stored, the invoice
// window shows 1.008,2325 and 3.024,70 again, and its "Kaydet" with no change rewrites no field but
// that description on the document's other postings. On a YTL invoice and on a USD one (its grid
// row 99,99 USD at 30,25, whose YTL amount the invoice window stored rounded). The price changed in
// the grid instead, to 1.100,00 (3 x 1.100,00 = 3.300,00): the line is stored at that price, as the
// one typed, and the invoice window shows it and keeps it.
TEST_P(GunlukBelgeTesti, APriceLeftAsLoadedInTheGridStaysThePriceTheInvoiceWindowStored) {
    hak(SirketBilgileriAnahtari, 1, 1);
    test::sirketHanesiYaz(3, 4);  // DVZ1FIYATKURUS
    ASSERT_FALSE(HasFatalFailure());
    struct Durum {
        const char* no;
        const char* para;       // the grid row's currency
        const char* doviz;      // its foreign amount; none in YTL
        const char* ilk;        // the invoice window's price|amount of the grid's row
        const char* yeniFiyat;  // typed in the grid's price cell; none: the description instead
        const char* sonra;      // the invoice window's price|amount after the grid save
        // The line's descriptions (amount and stock row), price, price as typed and amount as
        // stored after the grid save, and after a save in the invoice window.
        const char* kayit;
    };
    const Durum durumlar[] = {
        {"J5", "YTL", nullptr, "1.008,23|3.024,69", nullptr, "1.008,2325|3.024,70",
         "Kutusu hasarli|Kutusu hasarli|1008.2325|1008.2325|3024.7000"},
        {"J6", "USD", "99,99", "1.008,23|3.024,70", nullptr, "1.008,2325|3.024,70",
         "Kutusu hasarli|Kutusu hasarli|1008.2325|1008.2325|3024.7000"},
        {"J7", "YTL", nullptr, "1.008,23|3.024,69", "1100", "1.100,00|3.300,00",
         "||1100.0000|1100.0000|3300.0000"},
    };
    const auto satirKaydi = [this](const QString& no) {
        Sorgu k(sirket(),
                QStringLiteral("SELECT c.Aciklama, s.Aciklama1, c.B_Fiyat, s.Girilen_Fiyat, "
                               "c.Tutar_Ytl FROM Kayit k JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                               "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Sil = 0 AND s.Stok_Kodu = '0001' AND k.A_Hs = 600"),
                {no});
        k.calistir();
        if (!k.sonraki()) {
            return QStringLiteral("no line");
        }
        QStringList l{k.deger(0).toString().trimmed(), k.deger(1).toString().trimmed()};
        for (int i = 2; i < 5; ++i) {
            l << QString::number(k.deger(i).toDouble(), 'f', 4);
        }
        return l.join(QLatin1Char('|'));
    };
    const auto metin = [](const char* m) { return QString::fromUtf8(m); };
    const QString aciklama = QStringLiteral("Kutusu hasarli");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.no);
        const QString no = metin(d.no);
        BILGIGIRIS* b = ac();
        ASSERT_NE(b, nullptr);
        ASSERT_GE(satisYaz(b, no, QStringLiteral("3"), QStringLiteral("1008,23"), metin(d.para),
                           metin(d.doviz)),
                  0);

        // The invoice window takes the line back and prices it at 33,33 USD.
        ASSERT_NE(faturaAc(no), nullptr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(faturaSatiri(), metin(d.ilk));
        ASSERT_EQ(Ondalik::oku(f->TxtDvzKur->text()), Ondalik::oku(QStringLiteral("30,25")));
        satiriGeriAl();
        yaz(f->CmbBrmFyt, QStringLiteral("33,33"));
        yaz(f->CmbPr, ParaUsd);
        ASSERT_EQ(f->CmbPr->currentText(), ParaUsd);
        for (QWidget* kutu :
             std::initializer_list<QWidget*>{f->CmbBrmFyt, f->CmbPr, f->Cmbİsk, f->Txtİsk}) {
            kutu->setFocus(Qt::OtherFocusReason);
            enter(kutu);
        }
        EXPECT_EQ(f->TxtTtr->text(), QStringLiteral("3.024,70"));
        f->TxtTtr->setFocus(Qt::OtherFocusReason);
        enter(f->TxtTtr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(faturaSatiri(), QStringLiteral("1.008,2325|3.024,70"));
        faturadaKaydet();
        const QStringList once = test::tumKayitlar(sirket(), no);

        // The grid changes the description, or the price.
        const int r = yenidenBul(b, no);
        ASSERT_GE(r, 0);
        EXPECT_EQ(b->GRID1->item(r, S::BFiyat)->text(), QStringLiteral("1.008,2325"));
        if (d.yeniFiyat == nullptr) {
            tikla(b, r, S::Aciklama);
            ASSERT_EQ(b->GRID1->currentColumn(), S::Aciklama);
            b->Text2->selectAll();
            yazVeEnter(b, aciklama);
        } else {
            fiyataYaz(b, r, metin(d.yeniFiyat));
        }
        ASSERT_TRUE(gunlukKaydet(b));
        pencereyiKapat(b);
        olaylar();
        const QStringList sonra = test::tumKayitlar(sirket(), no);
        EXPECT_EQ(satirKaydi(no), metin(d.kayit));
        if (d.yeniFiyat == nullptr) {
            EXPECT_EQ(test::farklar(aciklamasiz(once), aciklamasiz(sonra)), std::string());
        }

        // The invoice window shows the line as stored; saved unchanged, it keeps it so. The
        // document's description, which the window reads from the line's amount row, goes to
        // its VAT and cost postings too.
        ASSERT_NE(faturaAc(no), nullptr);
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(faturaSatiri(), metin(d.sonra));
        faturadaKaydet();
        EXPECT_EQ(satirKaydi(no), metin(d.kayit));
        if (d.yeniFiyat == nullptr) {
            EXPECT_EQ(
                test::farklar(aciklamasiz(sonra), aciklamasiz(test::tumKayitlar(sirket(), no))),
                std::string());
        }
    }
}

// A sale typed in the grid with quantity 0 and an amount of its own would be an invoice its own
// window could never save again, nor write its VAT: the grid's "Kaydet" refuses the row in the
// words a document's save uses and stores nothing. With its quantity typed, 7 x 13,57 = 94,99,
// the row is saved; the invoice window opens it and saves it again unchanged, its line as the
// grid wrote it and its VAT, 94,99 x 18 % = 17,0982, 17,10.
TEST_P(GunlukBelgeTesti, AStockRowOfQuantityZeroIsRefusedAsTheInvoiceWindowWouldRefuseIt) {
    const QString no = QStringLiteral("J8");
    const QStringList once = defter();
    const int secenekler = sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura"));
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    const int r = satisSatiri(b, no, QStringLiteral("0"), QStringLiteral("13,57"));
    ASSERT_EQ(r, 9);
    tikla(b, r, S::TutarYtl);
    ASSERT_EQ(b->GRID1->currentColumn(), S::TutarYtl);
    b->Text2->selectAll();
    yazVeEnter(b, QStringLiteral("94,99"));
    ASSERT_EQ(b->GRID1->item(r, S::TutarYtl)->text(), QStringLiteral("94,99"));

    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    olaylar();
    EXPECT_EQ(
        mesajlar.mesajlar,
        QStringList{QStringLiteral("Satır 10: Kalemin Miktarı Sıfır Olarak Kaydedilemez : A1")});
    EXPECT_EQ(defter(), once);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), secenekler);
    EXPECT_TRUE(b->GRID1->item(r, S::KytNo) == nullptr ||
                b->GRID1->item(r, S::KytNo)->text().isEmpty());

    // The quantity typed: the row's amount is worked from it and the row is saved.
    tikla(b, r, S::Miktar);
    ASSERT_EQ(b->GRID1->currentColumn(), S::Miktar);
    b->Text2->selectAll();
    yazVeEnter(b, QStringLiteral("7"));
    EXPECT_EQ(b->GRID1->item(r, S::TutarYtl)->text(), QStringLiteral("94,99"));
    ASSERT_TRUE(gunlukKaydet(b));
    EXPECT_FALSE(b->GRID1->item(r, S::KytNo)->text().isEmpty());
    EXPECT_EQ(defter().size(), once.size() + 1);
    pencereyiKapat(b);
    olaylar();

    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(hucre(0, KalemMiktar), QStringLiteral("7"));
    EXPECT_EQ(faturaSatiri(), QStringLiteral("13,57|94,99"));
    faturadaKaydet();
    const QStringList sonra = kayitlar(no);
    EXPECT_TRUE(
        sonra.contains(QStringLiteral("2:120/01/001>600/01/0001 94.99 g0/0 c7/0 lot0 d01 "
                                      "f13.57")))
        << sonra.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sonra.contains(QStringLiteral("3:120/01/001>391/01/001 17.1")))
        << sonra.join(QLatin1Char('\n')).toStdString();
}

// A sale typed in the grid of 1,234 at 125,45, finer than the two quantity decimals the company
// keeps: the grid works 1,234 x 125,45 = 154,8053 -> 154,81 and stores 1,234. The invoice window
// opens it with 1,234 and saves it unchanged: the line as the grid stored it, and its VAT,
// 154,81 x 18 % = 27,8658 -> 27,87.
TEST_P(GunlukBelgeTesti, AQuantityFinerThanTheCompanyKeepsIsKeptByTheInvoiceWindowsSave) {
    const QString no = QStringLiteral("J9");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    const int r = satisYaz(b, no, QStringLiteral("1,234"), QStringLiteral("125,45"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(b->GRID1->item(r, S::TutarYtl)->text(), QStringLiteral("154,81"));
    const QString satir =
        QStringLiteral("2:120/01/001>600/01/0001 154.81 g0/0 c1.234/0 lot0 d01 f125.45");
    EXPECT_TRUE(kayitlar(no).contains(satir)) << kayitlar(no).join('\n').toStdString();
    pencereyiKapat(b);
    olaylar();

    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(hucre(0, KalemMiktar), QStringLiteral("1,234"));
    EXPECT_EQ(faturaSatiri(), QStringLiteral("125,45|154,81"));
    faturadaKaydet();
    const QStringList sonra = kayitlar(no);
    EXPECT_TRUE(sonra.contains(satir)) << sonra.join('\n').toStdString();
    EXPECT_TRUE(sonra.contains(QStringLiteral("3:120/01/001>391/01/001 27.87")))
        << sonra.join('\n').toStdString();
}

// An invoice of 1 Koli of the lamp (12 Koli make an Adet) saved while the company kept three
// quantity decimals moves 1 / 12 = 0,0833333333333.. -> 0,083333333333 Adet, twelve decimals
// whatever the company keeps. Under two decimals the invoice window opens it as 1 Koli and saves
// it unchanged: it still moves 0,083333333333 Adet, not 0,08, a change nobody made; the grid
// shows that row's 0,083333333333.
TEST_P(GunlukBelgeTesti, ASecondUnitLineSavedAgainUnchangedKeepsWhatItMoves) {
    hak(SirketBilgileriAnahtari, 1, 1);
    test::sirketHanesiYaz(6, 3);  // MIKTARKSR
    ASSERT_FALSE(HasFatalFailure());
    const QString no = QStringLiteral("130");
    EvrakModeli m = test::belgeModeli(SatisFaturasi, no, {{"0001", "1", "Koli", "10", "10"}});
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    const QString koli =
        QStringLiteral("2:120/01/001>600/01/0001 10 g0/0 c0.083333333333/1 lot0 d01 f10");
    ASSERT_TRUE(kayitlar(no).contains(koli)) << kayitlar(no).join('\n').toStdString();

    test::sirketHanesiYaz(6, 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(hucre(0, KalemMiktar), QStringLiteral("1"));
    EXPECT_EQ(hucre(0, KalemBirim), QStringLiteral("Koli"));
    faturadaKaydet();
    EXPECT_TRUE(kayitlar(no).contains(koli)) << kayitlar(no).join('\n').toStdString();

    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    const int r = satirBul(b, no, QStringLiteral("120."));
    ASSERT_GE(r, 0);
    EXPECT_EQ(b->GRID1->item(r, S::Miktar)->text(), QStringLiteral("0,083333333333"));
}

// A sale typed in the grid, 2 x 10 = 20, made a line of 24 Koli in the invoice window (24 / 12
// = 2 Adet, 24 x 10 = 240). Its customer changed in the grid and changed back leaves it that
// line. The grid shows it per Adet: 2 at 10 x 24 / 2 = 120,00, 240,00. 3 typed there makes it
// a line of 3 Adet at that price, 3 x 120 = 360, with no Koli left beside it, and the invoice
// window opens it so.
TEST_P(GunlukBelgeTesti, AQuantityTypedInTheGridOverASecondUnitLineMovesWhatItShows) {
    hesap(QStringLiteral("002"), QStringLiteral("Deniz A.Ş."));
    const QString no = QStringLiteral("J10");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    ASSERT_GE(satisYaz(b, no, QStringLiteral("2"), QStringLiteral("10")), 0);
    koliyeCevir(no);
    ASSERT_FALSE(HasFatalFailure());

    // The customer changed in the grid and changed back: the row moves the same goods, so it
    // stays the line of 24 Koli.
    int r = -1;
    for (const char* musteri : {"002", "001"}) {
        SCOPED_TRACE(musteri);
        r = yenidenBul(b, no);
        ASSERT_GE(r, 0);
        hucreyeYaz(b, r, S::Borc, QStringLiteral("120.01.") + QLatin1String(musteri));
        ASSERT_TRUE(gunlukKaydet(b));
        EXPECT_TRUE(kayitlar(no).contains(
            QStringLiteral("2:120/01/%1>600/01/0001 240 g0/0 c2/24 lot0 d01 f10").arg(musteri)))
            << kayitlar(no).join('\n').toStdString();
    }
    r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    EXPECT_EQ(b->GRID1->item(r, S::Miktar)->text(), QStringLiteral("2"));
    EXPECT_EQ(b->GRID1->item(r, S::BFiyat)->text(), QStringLiteral("120,00"));
    hucreyeYaz(b, r, S::Miktar, QStringLiteral("3"));
    EXPECT_EQ(b->GRID1->item(r, S::TutarYtl)->text(), QStringLiteral("360,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    EXPECT_TRUE(kayitlar(no).contains(
        QStringLiteral("2:120/01/001>600/01/0001 360 g0/0 c3/0 lot0 d01 f120")))
        << kayitlar(no).join('\n').toStdString();
    pencereyiKapat(b);
    olaylar();

    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(hucre(0, KalemMiktar), QStringLiteral("3"));
    EXPECT_EQ(hucre(0, KalemBirim), QStringLiteral("Adet"));
    EXPECT_EQ(faturaSatiri(), QStringLiteral("120,00|360,00"));
}

// A sale typed in the grid, 2 x 10 = 20, made a line of 24 Koli at 10,00 in the invoice window
// (24 / 12 = 2 Adet, 240,00). The grid shows it per Adet: 2 x (10 x 24 / 2 = 120,00) = 240,00.
// The same price typed again, as shown or in other digits, leaves the stored line as it was.
// 132,00 typed makes 2 x 132,00 = 264,00, stored as a line of 2 Adet at 132 with no Koli beside
// it. The invoice window opens it so, takes it back and adds it again, by Enter through its
// boxes and by "Ekle", at 264,00 each time, and saves it with its VAT, 264 x 18 % = 47,52.
TEST_P(GunlukBelgeTesti, ASecondUnitLineShowsItsPricePerFirstUnitAndAPriceTypedOverItAgrees) {
    const QString no = QStringLiteral("J11");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    ASSERT_GE(satisYaz(b, no, QStringLiteral("2"), QStringLiteral("10")), 0);
    koliyeCevir(no);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList koli = test::tumKayitlar(sirket(), no);

    int r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|120,00|240,00"));
    for (const char* ayni : {"120,00", "120"}) {
        SCOPED_TRACE(ayni);
        fiyataYaz(b, r, QString::fromLatin1(ayni));
        EXPECT_EQ(b->GRID1->item(r, S::TutarYtl)->text(), QStringLiteral("240,00"));
        ASSERT_TRUE(gunlukKaydet(b));
        EXPECT_EQ(test::farklar(koli, test::tumKayitlar(sirket(), no)), std::string());
        r = yenidenBul(b, no);
        ASSERT_GE(r, 0);
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|120,00|240,00"));
    }

    fiyataYaz(b, r, QStringLiteral("132,00"));
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|132,00|264,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    const QString adet = QStringLiteral("2:120/01/001>600/01/0001 264 g0/0 c2/0 lot0 d01 f132");
    EXPECT_TRUE(kayitlar(no).contains(adet)) << kayitlar(no).join('\n').toStdString();
    r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|132,00|264,00"));
    pencereyiKapat(b);
    olaylar();

    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    const QString kalem = QStringLiteral("2|Adet|132,00|264,00");
    EXPECT_EQ(faturaKalemi(), kalem);
    for (const bool ekle : {false, true}) {
        SCOPED_TRACE(ekle ? "Ekle" : "Enter");
        satiriGeriAl();
        EXPECT_EQ(f->TxtMktr1->text(), QStringLiteral("2"));
        EXPECT_EQ(f->CmbBrm->currentText(), QStringLiteral("Adet"));
        EXPECT_EQ(f->CmbBrmFyt->currentText(), QStringLiteral("132,00"));
        EXPECT_EQ(f->TxtTtr->text(), QStringLiteral("264,00"));
        if (ekle) {
            QTest::mouseClick(f->StyleButon3, Qt::LeftButton);
            olaylar();
        } else {
            for (QWidget* kutu :
                 std::initializer_list<QWidget*>{f->TxtMktr1, f->CmbBrm, f->CmbBrmFyt, f->CmbPr,
                                                 f->Cmbİsk, f->Txtİsk, f->TxtTtr}) {
                kutu->setFocus(Qt::OtherFocusReason);
                enter(kutu);
            }
        }
        ASSERT_EQ(f->model().kalemSayisi(), 1);
        EXPECT_EQ(faturaKalemi(), kalem);
    }
    faturadaKaydet();
    const QStringList sonra = kayitlar(no);
    EXPECT_TRUE(sonra.contains(adet)) << sonra.join('\n').toStdString();
    EXPECT_TRUE(sonra.contains(QStringLiteral("3:120/01/001>391/01/001 47.52")))
        << sonra.join('\n').toStdString();
}

// The Koli line of 24 x 10,00 = 240,00, shown as 2 x 120,00, given an amount of 250,00 typed in
// the grid: stored as a line of 2 Adet at 120 for 250, no Koli beside it, and the invoice window
// opens it so.
TEST_P(GunlukBelgeTesti, AnAmountTypedOverASecondUnitLineKeepsThePricePerFirstUnitItShows) {
    const QString no = QStringLiteral("J12");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    ASSERT_GE(satisYaz(b, no, QStringLiteral("2"), QStringLiteral("10")), 0);
    koliyeCevir(no);
    ASSERT_FALSE(HasFatalFailure());
    const int r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    tikla(b, r, S::TutarYtl);
    ASSERT_EQ(b->GRID1->currentColumn(), S::TutarYtl);
    b->Text2->selectAll();
    yazVeEnter(b, QStringLiteral("250,00"));
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|120,00|250,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    EXPECT_TRUE(kayitlar(no).contains(
        QStringLiteral("2:120/01/001>600/01/0001 250 g0/0 c2/0 lot0 d01 f120")))
        << kayitlar(no).join('\n').toStdString();
    pencereyiKapat(b);
    olaylar();

    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(faturaKalemi(), QStringLiteral("2|Adet|120,00|250,00"));
}

// Lines the invoice engine stored in a card's second unit, in the company's six quantity
// decimals, as the grid shows them: the quantity in the first unit as stored, the price per
// first unit worked from the stored figures, in as many decimals as it takes for the quantity
// times it to come to the line's value to the kuruş, and the amount.
TEST_P(GunlukBelgeTesti, ASecondUnitLineShowsAPricePerFirstUnitThatMultipliesOut) {
    hak(SirketBilgileriAnahtari, 1, 1);
    test::sirketHanesiYaz(6, 6);  // MIKTARKSR
    ASSERT_FALSE(HasFatalFailure());
    // A card of 24 Adet a Koli, its factor typed as 1 Adet = 0,041666666667 Koli.
    const QByteArray kt =
        test::birimliKart("KT", "Kalem", "Adet", "Koli", "0,041666666667").toLatin1();
    ASSERT_FALSE(HasFailure());
    struct Durum {
        const char* no;
        test::Kalem kalem;
        const char* izgara;  // quantity|price|amount
    };
    const Durum durumlar[] = {
        // 24 / 12 = 2 Adet; 10 x 24 / 2 = 120,00; 2 x 120,00 = 240,00.
        {"K1", {"0001", "24", "Koli", "10", "240"}, "2|120,00|240,00"},
        // 6 / 12 = 0,5 Adet; 10 x 6 / 0,5 = 120,00; 0,5 x 120,00 = 60,00.
        {"K2", {"0001", "6", "Koli", "10", "60"}, "0,5|120,00|60,00"},
        // 7 / 12 = 0,583333333333 Adet; 10,01 x 7 = 70,07; 70,07 / 0,583333333333 =
        // 120,12000000007..; 0,583333333333 x 120,12 = 70,06999999995996 -> 70,07.
        {"K3", {"0001", "7", "Koli", "10,01", "70,07"}, "0,583333333333|120,12|70,07"},
        // 10.000,01 x 7 = 70.000,07; 70.000,07 / 0,583333333333 = 120.000,12000007..;
        // 0,583333333333 x 120.000,12 = 70.000,06999995999996 -> 70.000,07, the card's factor's
        // 12 x 10.000,01 = 120.000,12.
        {"K4",
         {"0001", "7", "Koli", "10000,01", "70000,07"},
         "0,583333333333|120.000,12|70.000,07"},
        // 1 / 0,041666666667 = 24 Adet; 100 / 24 = 4,1666..: 24 x 4,17 = 100,08 and
        // 24 x 4,167 = 100,008 -> 100,01 miss, 24 x 4,1667 = 100,0008 -> 100,00.
        {"K5", {kt.constData(), "1", "Koli", "100", "100"}, "24|4,1667|100,00"},
    };
    for (const Durum& d : durumlar) {
        EvrakModeli m = test::belgeModeli(SatisFaturasi, QString::fromLatin1(d.no), {d.kalem});
        ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt) << d.no;
    }
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.no);
        const int r = satirBul(b, QString::fromLatin1(d.no), QStringLiteral("120."));
        ASSERT_GE(r, 0);
        EXPECT_EQ(izgaraRakamlari(b, r), QString::fromUtf8(d.izgara));
        // Made current, the row keeps the price it shows.
        tikla(b, r, S::Alacak);
        EXPECT_EQ(izgaraRakamlari(b, r), QString::fromUtf8(d.izgara));
    }
}

// A sale typed in the grid of 24 at 4,1667, finer than the two price decimals the company keeps:
// the price comes to 4,17 in sight where its cell is left, by Enter, by a click on another cell
// or by "Kaydet" straight from it, and the amount is worked from what the cell shows, 24 x 4,17 =
// 100,08. The row is stored so, shows so when made current again and when the month is read
// again, and a walk through it by Enter with nothing typed then changes nothing.
TEST_P(GunlukBelgeTesti, APriceTypedFinerThanTheCompanyKeepsComesToItWhereItsCellIsLeft) {
    enum class Cikis { Enter, Tik, Kaydet };
    struct Durum {
        const char* no;
        Cikis cikis;
    };
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    for (const Durum& d :
         {Durum{"J13", Cikis::Enter}, Durum{"J14", Cikis::Tik}, Durum{"J15", Cikis::Kaydet}}) {
        SCOPED_TRACE(d.no);
        const QString no = QString::fromLatin1(d.no);
        int r = satisSatiri(b, no, QStringLiteral("24"), QStringLiteral("1"));
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("24|1,00|24,00"));
        tikla(b, r, S::BFiyat);
        ASSERT_EQ(b->GRID1->currentColumn(), S::BFiyat);
        b->Text2->selectAll();
        QTest::keyClicks(b->Text2, QStringLiteral("4,1667"));
        olaylar();
        if (d.cikis == Cikis::Enter) {
            tus(b, Qt::Key_Return);
        } else if (d.cikis == Cikis::Tik) {
            tikla(b, r, S::TutarYtl);
        }
        if (d.cikis != Cikis::Kaydet) {
            EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("24|4,17|100,08"));
        }
        ASSERT_TRUE(gunlukKaydet(b));
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("24|4,17|100,08"));
        if (d.cikis == Cikis::Kaydet) {
            EXPECT_EQ(b->Text2->text(), QStringLiteral("4,17"));
        }
        EXPECT_TRUE(kayitlar(no).contains(
            QStringLiteral("2:120/01/001>600/01/0001 100.08 g0/0 c24/0 lot0 d01 f4.17")))
            << kayitlar(no).join('\n').toStdString();
        tikla(b, r - 1, S::Alacak);
        tikla(b, r, S::Alacak);
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("24|4,17|100,08"));
        const QStringList kayitli = test::tumKayitlar(sirket(), no);
        r = yenidenBul(b, no);
        ASSERT_GE(r, 0);
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("24|4,17|100,08"));
        yuru(b, r, Qt::Key_Return);
        ASSERT_TRUE(gunlukKaydet(b));
        EXPECT_EQ(test::farklar(kayitli, test::tumKayitlar(sirket(), no)), std::string());
    }
}

// A sale typed in the grid made by the invoice window a line of 1 Koli at 100,00 of a card of
// 24 Adet a Koli (1 Adet = 0,041666666667 Koli): the grid shows it per Adet at 100 / 24 =
// 4,1666.. -> 4,1667 (24 x 4,17 = 100,08 would miss the 100,00). 48 typed over its quantity gives
// 48 x 4,1667 = 200,0016 -> 200,00, stored as a line of 48 Adet at 4,1667. Read again, the row
// shows 48 | 4,1667 | 200,00, not 4,17 (48 x 4,17 = 200,16). Walked through with nothing typed,
// by Enter, by the Right and Left arrows, by Down and Up from its quantity and price, or with
// its own price typed again, "Kaydet" rewrites nothing; with a description typed on the way it
// rewrites only that. The invoice
// window shows the line 48 Adet x 4,1667 = 200,00.
TEST_P(GunlukBelgeTesti, APriceStoredFinerThanTheCompanyKeepsShowsWholeAndAWalkKeepsTheRow) {
    const QString kt = test::birimliKart("KT", "Kalem", "Adet", "Koli", "0,041666666667");
    ASSERT_FALSE(HasFailure());
    const QString no = QStringLiteral("J16");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    satisSatiri(b, no, QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("600.01.") + kt);
    ASSERT_TRUE(gunlukKaydet(b));
    koliSatiri(no, QStringLiteral("1"), QStringLiteral("100"));
    ASSERT_FALSE(HasFatalFailure());

    int r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    EXPECT_EQ(b->GRID1->item(r, S::BFiyat)->text(), QStringLiteral("4,1667"));
    hucreyeYaz(b, r, S::Miktar, QStringLiteral("48"));
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("48|4,1667|200,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    const QString satir =
        QStringLiteral("2:120/01/001>600/01/%1 200 g0/0 c48/0 lot0 d01 f4.1667").arg(kt);
    ASSERT_TRUE(kayitlar(no).contains(satir)) << kayitlar(no).join('\n').toStdString();
    const QStringList kayitli = test::tumKayitlar(sirket(), no);

    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Down}) {
        SCOPED_TRACE(k);
        r = yenidenBul(b, no);
        ASSERT_GE(r, 0);
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("48|4,1667|200,00"));
        yuru(b, r, k);
        ASSERT_TRUE(gunlukKaydet(b));
        EXPECT_EQ(test::farklar(kayitli, test::tumKayitlar(sirket(), no)), std::string());
    }
    // The stored price typed again, in other digits, is the stored one: not brought to 4,17.
    r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    fiyataYaz(b, r, QStringLiteral("4,16670"));
    EXPECT_EQ(b->GRID1->item(r, S::TutarYtl)->text(), QStringLiteral("200,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    EXPECT_EQ(test::farklar(kayitli, test::tumKayitlar(sirket(), no)), std::string());
    r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    hucreyeYaz(b, r, S::Aciklama, QStringLiteral("Kutu"));
    ASSERT_TRUE(gunlukKaydet(b));
    EXPECT_EQ(test::farklar(aciklamasiz(kayitli), aciklamasiz(test::tumKayitlar(sirket(), no))),
              std::string());
    EXPECT_TRUE(kayitlar(no).contains(satir)) << kayitlar(no).join('\n').toStdString();
    pencereyiKapat(b);
    olaylar();

    ASSERT_NE(faturaAc(no), nullptr);
    ASSERT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_EQ(faturaKalemi(), QStringLiteral("48|Adet|4,1667|200,00"));
}

// A sale typed in the grid, 2 x 120,00 = 240,00, given an amount of its own typed in its amount
// cell, 250,00, is stored at 250. Read again and walked through with nothing typed, by Enter, by
// the arrows, "Kaydet" rewrites nothing: the amount stays 250,00, not 2 x 120,00 = 240,00. A
// quantity typed then still works the amount out: 3 x 120,00 = 360,00.
TEST_P(GunlukBelgeTesti, AnAmountTypedOnItsOwnStaysThroughAWalk) {
    const QString no = QStringLiteral("J17");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    int r = satisSatiri(b, no, QStringLiteral("2"), QStringLiteral("120"));
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|120,00|240,00"));
    tikla(b, r, S::TutarYtl);
    b->Text2->selectAll();
    yazVeEnter(b, QStringLiteral("250,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    ASSERT_TRUE(kayitlar(no).contains(
        QStringLiteral("2:120/01/001>600/01/0001 250 g0/0 c2/0 lot0 d01 f120")))
        << kayitlar(no).join('\n').toStdString();
    const QStringList kayitli = test::tumKayitlar(sirket(), no);
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Down}) {
        SCOPED_TRACE(k);
        r = yenidenBul(b, no);
        ASSERT_GE(r, 0);
        EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("2|120,00|250,00"));
        yuru(b, r, k);
        ASSERT_TRUE(gunlukKaydet(b));
        EXPECT_EQ(test::farklar(kayitli, test::tumKayitlar(sirket(), no)), std::string());
    }
    r = yenidenBul(b, no);
    ASSERT_GE(r, 0);
    hucreyeYaz(b, r, S::Miktar, QStringLiteral("3"));
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("3|120,00|360,00"));
    ASSERT_TRUE(gunlukKaydet(b));
    EXPECT_TRUE(kayitlar(no).contains(
        QStringLiteral("2:120/01/001>600/01/0001 360 g0/0 c3/0 lot0 d01 f120")))
        << kayitlar(no).join('\n').toStdString();
}

// A quick sale with VAT included of 125 GR of a cheese kept in KG (1 KG = 1000 GR) at 0,19 with
// 10 % VAT: 125 x 0,19 = 23,75, net 23,75 / 1,10 = 21,5909.. -> 21,59, its net price per GR
// stored rounded, 0,19 / 1,10 = 0,1727.. -> 0,17. The grid shows it per KG: 125 / 1000 = 0,125
// beside 21,59 / 0,125 = 172,72, which multiplies out (0,125 x 172,72 = 21,59), where the stored
// net price gives 0,17 x 1000 = 170,00 (0,125 x 170,00 = 21,25).
TEST_P(GunlukBelgeTesti, ASecondUnitLineWithVatIncludedShowsAPriceThatMultipliesOutToItsAmount) {
    const QString pn = test::birimliKart("PN", "Peynir", "KG", "GR", "1000");
    ASSERT_FALSE(HasFailure());
    const QByteArray sid = pn.toLatin1();
    HizliBelge h{test::belgeModeli(HizliSatisTuru, QStringLiteral("P1"),
                                   {{sid.constData(), "125", "GR", "0,19", "23,75", "10"}})};
    h.model.secenekler.kdvDahil = true;
    ASSERT_EQ(hizliBelgeKaydet(sirket(), h, QStringLiteral("007")), std::nullopt);
    ASSERT_TRUE(kayitlar(QStringLiteral("P1"))
                    .contains(QStringLiteral("25:120/01/001>600/01/%1 21.59 g0/0 c0.125/125 lot0 "
                                             "d01 f0.17")
                                  .arg(pn)))
        << kayitlar(QStringLiteral("P1")).join('\n').toStdString();
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    const int r = satirBul(b, QStringLiteral("P1"), QStringLiteral("120."));
    ASSERT_GE(r, 0);
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("0,125|172,72|21,59"));
    tikla(b, r, S::Alacak);
    EXPECT_EQ(izgaraRakamlari(b, r), QStringLiteral("0,125|172,72|21,59"));
}

ONM_MOTORLAR(GunlukBelgeTesti);

}  // namespace
}  // namespace onm
