// The journal grid's cells left every way a user leaves them: what the editor showed is what
// the row holds, and what it stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <map>

#include "accounts/CariKartIslemleri.h"
#include "admin/PencereParcalari.h"
#include "core/Oturum.h"
#include "definitions/ANAHESAPSEC.h"
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GunlukGiris.h"
#include "ledger/DefterOrtami.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

namespace S = GunlukSutun;
using Hucreler = std::map<int, QString>;

// Where the user goes after typing into a cell.
enum class Cikis { AyniSatir, BaskaSatir, SonSatirinNumarasi, Kaydet };

const char* cikisAdi(Cikis c) {
    switch (c) {
        case Cikis::AyniSatir:
            return "a click on another cell of the row";
        case Cikis::BaskaSatir:
            return "a click on another row";
        case Cikis::SonSatirinNumarasi:
            return "a click on the last row's number";
        case Cikis::Kaydet:
            return "a click on Kaydet";
    }
    return "";
}

// Rows as a user types them, one column at a time by Enter. A plain receipt in cash from the
// customer 120.01.<customer>; a sale of the screw card (its sales account 600.01.<card>); the same
// receipt in USD and in EURO; a cheque taken from a customer.
const Hucreler Tahsilat{{S::Tarih, "15"},      {S::EvrakNo, "F9"},         {S::EvrakTuru, "9"},
                        {S::Borc, "10001001"}, {S::Alacak, "12001{cari}"}, {S::Aciklama, "Kira"},
                        {S::TutarYtl, "250"},  {S::Vade, "31.03.2026"}};
const Hucreler Satis{{S::Tarih, "15"},      {S::EvrakNo, "F10"},        {S::EvrakTuru, "1"},
                     {S::Borc, "12001001"}, {S::Alacak, "60001{kart}"}, {S::Miktar, "7"},
                     {S::BFiyat, "13,57"},  {S::Aciklama, "Vida"},      {S::Vade, "31.03.2026"}};
Hucreler dovizli(const QString& birim, const QString& kur) {
    Hucreler h = Tahsilat;
    h.erase(S::TutarYtl);
    h[S::TutarUsd] = QStringLiteral("100");
    h[S::TutarEuro] = QStringLiteral("90");
    h[S::PrBrm] = birim;
    h[S::DovizKuru] = kur;
    return h;
}
const Hucreler Dolar = dovizli(QStringLiteral("u"), QStringLiteral("30,25"));
const Hucreler Avro = dovizli(QStringLiteral("e"), QStringLiteral("35,4981"));
const Hucreler Cek{{S::Tarih, "15"},      {S::EvrakNo, "C1"},      {S::EvrakTuru, "15"},
                   {S::Borc, "10101001"}, {S::Alacak, "12001001"}, {S::Aciklama, "Çek"},
                   {S::TutarYtl, "100"},  {S::Vade, "30.04.2026"}};

// One cell left empty in its row, then clicked, typed into and left; `gorunen` is what the
// row shows once it is left, `kayitli` what the stored posting shows when the month is loaded
// again (nothing where the grid does not store the column).
struct HucreDurumu {
    const char* ad;
    const Hucreler* satir;
    int sutun;
    QString yazilan;
    Hucreler gorunen;
    Hucreler kayitli;
};

const HucreDurumu Durumlar[] = {
    {"date", &Tahsilat, S::Tarih, "20", {{S::Tarih, "20.03.2026"}}, {{S::Tarih, "20.03.2026"}}},
    {"document number", &Tahsilat, S::EvrakNo, "F12", {{S::EvrakNo, "F12"}}, {{S::EvrakNo, "F12"}}},
    {"document type",
     &Tahsilat,
     S::EvrakTuru,
     "9",
     {{S::EvrakTuru, "9"}},
     {{S::EvrakTuru, "9 - Tahsilat Makbuzu"}}},
    {"debit account without dots",
     &Tahsilat,
     S::Borc,
     "10001001",
     {{S::Borc, "100.01.001"}},
     {{S::Borc, "100.01.001"}}},
    {"debit account with dots",
     &Tahsilat,
     S::Borc,
     "100.01.001",
     {{S::Borc, "100.01.001"}},
     {{S::Borc, "100.01.001"}}},
    // The last digit lost would name the retail account 120.01.000.
    {"credit account without dots",
     &Tahsilat,
     S::Alacak,
     "12001{cari}",
     {{S::Alacak, "120.01.{cari}"}},
     {{S::Alacak, "120.01.{cari}"}}},
    {"credit account with dots",
     &Tahsilat,
     S::Alacak,
     "120.01.{cari}",
     {{S::Alacak, "120.01.{cari}"}},
     {{S::Alacak, "120.01.{cari}"}}},
    {"stock code",
     &Satis,
     S::StokKd,
     "VIDA-12",
     {{S::StokKd, "VIDA-12"}},
     {{S::StokKd, "VIDA-12"}}},
    // 7 x 13,57 = 94,99, worked out as the quantity or the price is left.
    {"quantity",
     &Satis,
     S::Miktar,
     "9",
     {{S::Miktar, "9"}, {S::TutarYtl, "122,13"}},
     {{S::Miktar, "9"}, {S::TutarYtl, "122,13"}}},
    {"price",
     &Satis,
     S::BFiyat,
     "13,57",
     {{S::BFiyat, "13,57"}, {S::TutarYtl, "94,99"}},
     {{S::BFiyat, "13,57"}, {S::TutarYtl, "94,99"}}},
    // The bank is not stored (the row, a cheque, is refused, keeping its cells).
    {"bank", &Cek, S::Bankasi, "Ziraat", {{S::Bankasi, "Ziraat"}}, {}},
    {"description",
     &Tahsilat,
     S::Aciklama,
     "Tahsilat",
     {{S::Aciklama, "Tahsilat"}},
     {{S::Aciklama, "Tahsilat"}}},
    {"VAT", &Satis, S::Kdv, "8", {{S::Kdv, "8"}}, {{S::Kdv, "8"}}},
    {"YTL amount",
     &Tahsilat,
     S::TutarYtl,
     "250",
     {{S::TutarYtl, "250"}},
     {{S::TutarYtl, "250,00"}}},
    {"USD amount",
     &Dolar,
     S::TutarUsd,
     "33,33",
     {{S::TutarUsd, "33,33"}},
     {{S::TutarUsd, "33,33"}, {S::PrBrm, "USD"}}},
    {"EURO amount",
     &Avro,
     S::TutarEuro,
     "33,33",
     {{S::TutarEuro, "33,33"}},
     {{S::TutarEuro, "33,33"}, {S::PrBrm, "EURO"}}},
    {"currency from its first letter",
     &Dolar,
     S::PrBrm,
     "u",
     {{S::PrBrm, "USD"}},
     {{S::PrBrm, "USD"}, {S::TutarUsd, "100,00"}}},
    {"due date",
     &Tahsilat,
     S::Vade,
     "20.04.2026",
     {{S::Vade, "20.04.2026"}},
     {{S::Vade, "20.04.2026"}}},
    {"rate",
     &Dolar,
     S::DovizKuru,
     "35,4981",
     {{S::DovizKuru, "35,4981"}},
     {{S::DovizKuru, "35,4981"}}},
};

class GunlukHucresi : public test::DefterPencereTesti {
  protected:
    void SetUp() override {
        test::DefterPencereTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak("BILGIGIRIS", 1, 1);
        hak("CARIKART", 1, 1);
        kaydet<BILGIGIRIS>("BILGIGIRIS");
        // A customer as the card window saves it: its four-digit number without the last digit
        // is the retail account 120.01.000 every new company has.
        CariKartFormu f;
        f.UNVAN = f.TAMUNVAN = QStringLiteral("Müşteri B");
        f.cariTuru = QStringLiteral("120   Alıcılar");
        f.grup = CariVarsayilanGrup;
        f.paraBirimi = QStringLiteral("YTL");
        f.Ulke = TurkiyeUlkeKodu;
        const CariKayitSonucu cari = cariKartKaydet(f);
        ASSERT_EQ(cari.durum, CariKayitDurumu::Kaydedildi);
        cariNo_ = cari.mid1;
        // The screw card as the card window saves it, in the general group.
        StokKarti k;
        k.STOKKODTEXT = QStringLiteral("VIDA-12");
        k.STOKADTEXT = QStringLiteral("Vida");
        k.BIRIM1COMBO = QStringLiteral("ADET");
        k.KDVCOMBO = QStringLiteral("18");
        ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
        kartNo_ = k.SIDTEXT;
    }
    // The card's number in its sales account and the customer's id, where a text says "{kart}"
    // or "{cari}".
    QString kartNo_;
    QString cariNo_;
    QString yer(const QString& metin) const {
        return QString(metin)
            .replace(QStringLiteral("{kart}"), kartNo_)
            .replace(QStringLiteral("{cari}"), cariNo_);
    }
    BILGIGIRIS* ac() {
        FORMAC(QStringLiteral("BILGIGIRIS"), QStringLiteral("BILGIGIRIS"));
        isle();
        auto* b = qobject_cast<BILGIGIRIS*>(acikPencere(QStringLiteral("BILGIGIRIS")));
        if (b != nullptr) {
            // Empty rows, whatever month the window opened on; the dates typed complete to
            // March, which the search then loads.
            b->CmbDnm->setEditText(QStringLiteral("00  -  Devir"));
            QTest::mouseClick(b->BtnAra, Qt::LeftButton);
            isle();
            b->CmbDnm->setEditText(QStringLiteral("03  -  Mart"));
        }
        return b;
    }
    static void tus(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        isle();
    }
    static void yaz(QWidget* w, const QString& metin) {
        yazi(w, metin);
        isle();
    }
    // A click where the user sees the point: it reaches whatever lies on top there, the lookup
    // panel over the grid included.
    static void ekrandaTikla(QWidget* w, QPoint yer) {
        QWidget* ust = w->window();
        const QPoint p = w->mapTo(ust, yer);
        QWidget* hedef = ust->childAt(p);
        ASSERT_NE(hedef, nullptr);
        QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFrom(ust, p));
        isle();
    }
    static QPoint hucreYeri(BILGIGIRIS* b, int satir, int sutun) {
        return b->GRID1->visualRect(b->GRID1->model()->index(satir, sutun)).center();
    }
    // The cell brought into sight first, as the user scrolls to it.
    static void hucreyeTikla(BILGIGIRIS* b, int satir, int sutun) {
        b->GRID1->scrollTo(b->GRID1->model()->index(satir, sutun));
        isle();
        ekrandaTikla(b->GRID1->viewport(), hucreYeri(b, satir, sutun));
    }
    // The first row typed by keys as the user goes, Enter after Enter, every cell but `bos`;
    // the rate, past the last Enter, by Right and back by Left.
    void satiriYaz(BILGIGIRIS* b, const Hucreler& hucreler, int bos) {
        hucreyeTikla(b, 0, S::SNo);
        ASSERT_EQ(b->GRID1->currentColumn(), S::Tarih);
        const auto hucreyiYaz = [&](int c) {
            const auto h = hucreler.find(c);
            if (h == hucreler.end() || c == bos) {
                return;
            }
            for (int i = 0; i < 12 && !b->Text2->text().isEmpty(); ++i) {
                tus(b->Text2, Qt::Key_Backspace);
            }
            yaz(b->Text2, yer(h->second));
        };
        for (int adim = 0; adim < S::Sayi && b->GRID1->currentColumn() < S::Vade; ++adim) {
            hucreyiYaz(b->GRID1->currentColumn());
            tus(b->Text2, Qt::Key_Return);
        }
        ASSERT_EQ(b->GRID1->currentColumn(), S::Vade);
        hucreyiYaz(S::Vade);
        if (hucreler.count(S::DovizKuru) != 0U && bos != S::DovizKuru) {
            tus(b->Text2, Qt::Key_Right);
            hucreyiYaz(S::DovizKuru);
            tus(b->Text2, Qt::Key_Left);
        }
    }
    static void birak(BILGIGIRIS* b, Cikis cikis, int sutun) {
        switch (cikis) {
            case Cikis::AyniSatir:
                hucreyeTikla(b, 0, sutun == S::Aciklama ? S::EvrakNo : S::Aciklama);
                break;
            case Cikis::BaskaSatir:
                hucreyeTikla(b, 1, S::Tarih);
                break;
            case Cikis::SonSatirinNumarasi:
                hucreyeTikla(b, b->GRID1->rowCount() - 1, S::SNo);
                break;
            case Cikis::Kaydet:
                break;
        }
    }
    // The row of that posting in the month loaded again.
    static int yuklenenSatir(BILGIGIRIS* b, const QString& kayitNo) {
        QTest::mouseClick(b->BtnAra, Qt::LeftButton);
        isle();
        for (int r = 0; r < b->GRID1->rowCount(); ++r) {
            if (hucre(b->GRID1, r, S::KytNo) == kayitNo) {
                return r;
            }
        }
        return -1;
    }
};

TEST_P(GunlukHucresi, WhatACellShowsIsStoredWhicheverWayItIsLeft) {
    for (const HucreDurumu& d : Durumlar) {
        for (Cikis cikis :
             {Cikis::AyniSatir, Cikis::BaskaSatir, Cikis::SonSatirinNumarasi, Cikis::Kaydet}) {
            SCOPED_TRACE(std::string(d.ad) + ", left by " + cikisAdi(cikis));
            BILGIGIRIS* b = ac();
            ASSERT_NE(b, nullptr);
            satiriYaz(b, *d.satir, d.sutun);
            if (HasFatalFailure()) {
                return;
            }
            hucreyeTikla(b, 0, d.sutun);
            ASSERT_EQ(b->GRID1->currentColumn(), d.sutun);
            yaz(b->Text2, yer(d.yazilan));
            birak(b, cikis, d.sutun);
            for (const auto& [sutun, metin] : d.gorunen) {
                if (cikis != Cikis::Kaydet) {
                    EXPECT_EQ(hucre(b->GRID1, 0, sutun).toStdString(), yer(metin).toStdString())
                        << "column " << sutun;
                }
            }
            mesajlar.mesajlar.clear();
            QTest::mouseClick(b->KAYDET, Qt::LeftButton);
            isle();
            if (cikis == Cikis::Kaydet) {
                // A row refused keeps its cells as well.
                for (const auto& [sutun, metin] : d.gorunen) {
                    EXPECT_EQ(hucre(b->GRID1, 0, sutun).toStdString(), yer(metin).toStdString())
                        << "column " << sutun;
                }
            }
            if (!d.kayitli.empty()) {
                EXPECT_TRUE(mesajlar.mesajlar.isEmpty())
                    << mesajlar.mesajlar.join('|').toStdString();
                const QString kayitNo = hucre(b->GRID1, 0, S::KytNo);
                const int r = kayitNo.isEmpty() ? -1 : yuklenenSatir(b, kayitNo);
                EXPECT_GE(r, 0) << "the row is stored";
                for (const auto& [sutun, metin] : r < 0 ? Hucreler{} : d.kayitli) {
                    EXPECT_EQ(hucre(b->GRID1, r, sutun).toStdString(), yer(metin).toStdString())
                        << "column " << sutun << " as stored";
                }
            }
            pencereyiKapat(b);
            isle();
        }
    }
}

// The customer typed last and left by a click is the one posted: its statement has the
// receipt, the retail account nothing.
TEST_P(GunlukHucresi, ACustomerLeftByAClickIsTheAccountPosted) {
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    satiriYaz(b, Tahsilat, S::Alacak);
    hucreyeTikla(b, 0, S::Alacak);
    yaz(b->Text2, yer("12001{cari}"));
    hucreyeTikla(b, 0, S::Aciklama);
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    const auto alacakli = [&](const QString& id) {
        return tekDeger(db,
                        "SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND A_Hs = 120 AND A_Gr = '01' "
                        "AND A_MID = ?",
                        {id})
            .toInt();
    };
    ASSERT_EQ(cariNo_.chopped(1), "000")
        << "the code short of its last digit names another account";
    EXPECT_EQ(alacakli(cariNo_), 1);
    EXPECT_EQ(alacakli(QStringLiteral("000")), 0);
}

// The lookup panel an account column brought up goes behind the grid when the editor leaves
// the column by a click, so the next click on a cell it stood over reaches that cell.
TEST_P(GunlukHucresi, ACellTheLookupStoodOverTakesTheClickOnceTheEditorLeftTheAccount) {
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    satiriYaz(b, Tahsilat, S::Borc);
    hucreyeTikla(b, 0, S::Borc);
    yaz(b->Text2, "12001");
    ASSERT_TRUE(b->Frames2->isVisible());
    // A cell of the second row beneath the open panel.
    const QPoint alti = hucreYeri(b, 1, S::Alacak);
    const QPoint panelde = b->Frames2->mapFromGlobal(b->GRID1->viewport()->mapToGlobal(alti));
    ASSERT_TRUE(b->Frames2->rect().contains(panelde)) << "the panel covers the cell";

    hucreyeTikla(b, 0, S::Aciklama);
    EXPECT_FALSE(b->Frames2->isVisible());
    ekrandaTikla(b->GRID1->viewport(), alti);
    EXPECT_EQ(b->GRID1->currentRow(), 1);
    EXPECT_EQ(b->GRID1->currentColumn(), S::Alacak);
    EXPECT_EQ(hucre(b->GRID1, 0, S::Borc), "120.01.");
}

// Moving the editor by a click into a column without a list hides the panel as the keys do;
// back in an account column the panel is there again.
TEST_P(GunlukHucresi, ThePanelFollowsTheEditorByClicksAsByKeys) {
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    hucreyeTikla(b, 0, S::Tarih);
    yaz(b->Text2, "15");
    hucreyeTikla(b, 0, S::EvrakTuru);
    EXPECT_TRUE(b->Frames2->isVisible());
    hucreyeTikla(b, 0, S::EvrakNo);
    EXPECT_FALSE(b->Frames2->isVisible());
    hucreyeTikla(b, 0, S::Borc);
    EXPECT_TRUE(b->Frames2->isVisible());
    hucreyeTikla(b, 2, S::Tarih);
    EXPECT_FALSE(b->Frames2->isVisible());
    EXPECT_EQ(hucre(b->GRID1, 0, S::Tarih), "15.03.2026");
}

// A scroll either way leaves the typed text in its cell and the editor over that cell.
TEST_P(GunlukHucresi, AScrollKeepsTheTextAndTheEditorOverItsCell) {
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    hucreyeTikla(b, 0, S::Tarih);
    yaz(b->Text2, "15");
    hucreyeTikla(b, 0, S::EvrakNo);
    yaz(b->Text2, "F77");
    const auto editorHucresinde = [&] {
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::EvrakNo));
        return b->Text2->geometry().topLeft() ==
               b->GRID1->viewport()->mapTo(b->Frames1, h.topLeft());
    };
    QScrollBar* yatay = b->GRID1->horizontalScrollBar();
    ASSERT_GT(yatay->maximum(), 0) << "the columns are wider than the grid";
    yatay->setValue(yatay->maximum());
    isle();
    EXPECT_EQ(hucre(b->GRID1, 0, S::EvrakNo), "F77");
    EXPECT_TRUE(editorHucresinde());
    yatay->setValue(0);
    isle();
    EXPECT_TRUE(editorHucresinde());
    EXPECT_EQ(b->Text2->text(), "F77");
}

// The account picker's choice, handed into the editor, is the cell's when the user moves on by
// a click.
TEST_P(GunlukHucresi, ThePickersChoiceIsTheCellsWhenLeftByAClick) {
    kaydet<ANAHESAPSEC>("ANAHESAPSEC");
    BILGIGIRIS* b = ac();
    ASSERT_NE(b, nullptr);
    hucreyeTikla(b, 0, S::Tarih);
    yaz(b->Text2, "15");
    hucreyeTikla(b, 0, S::Borc);
    QTest::mouseDClick(b->GRID1->viewport(), Qt::LeftButton, {}, hucreYeri(b, 0, S::Borc));
    isle();
    auto* p = qobject_cast<ANAHESAPSEC*>(acikPencere(QStringLiteral("ANAHESAPSEC")));
    ASSERT_NE(p, nullptr);
    p->TreeView1->expandAll();
    QTreeWidgetItem* kasa = p->TreeView1->topLevelItem(0);
    ASSERT_NE(kasa, nullptr);
    ASSERT_GE(kasa->childCount(), 2);
    QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {},
                      p->TreeView1->visualItemRect(kasa->child(1)).center());
    isle();
    const QString secilen = kasa->child(1)->text(0);
    QTest::mouseClick(p->Command2, Qt::LeftButton);  // "Seç"
    isle();
    EXPECT_EQ(b->Text2->text(), secilen);
    hucreyeTikla(b, 0, S::Aciklama);
    EXPECT_EQ(hucre(b->GRID1, 0, S::Borc), secilen);
}

ONM_MOTORLAR(GunlukHucresi);

}  // namespace
}  // namespace onm
