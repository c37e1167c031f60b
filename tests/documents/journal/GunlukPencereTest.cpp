#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GIDERFATURASI.h"
#include "documents/journal/GiderFaturasi.h"
#include "documents/journal/GunlukGiris.h"
#include "ledger/DIGERHESAPISLEMLERI.h"
#include "ledger/DIGERISLEMLIST.h"
#include "ledger/DefterOrtami.h"
#include "ledger/DigerHesaplar.h"
#include "ledger/GunlukIslem.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/EkstreKancalari.h"
#include "statement/Izgara.h"

// Texts shown as text in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace onm {
namespace {

namespace S = GunlukSutun;

class GunlukPenceresi : public test::DefterPencereTesti {
  protected:
    void SetUp() override {
        test::DefterPencereTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak("BILGIGIRIS", 1, 1);
        hak("GIDERFATURASI", 1, 1);
        hak("DIGERHESAPISLEMLERI", 1, 1);
        kaydet<BILGIGIRIS>("BILGIGIRIS");
        kaydet<GIDERFATURASI>("GIDERFATURASI");
        kaydet<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        kaydet<DIGERISLEMLIST>("DIGERISLEMLIST");
        ekstreKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        calistir(
            db,
            "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Birim1, KDV, A_Hs, "
            "Stok_Grubu, Sil) VALUES (10, '0012', 'VIDA-12', 'Vida', 'ADET', 18, 153, '01', 0)");
    }
    // A line "Kira" to "Tedarikçi B" of the amount typed, added by "Ekle" as a user types it.
    void kiraSatiriEkle(GIDERFATURASI* g, const char* tutar) {
        g->CmbBrc->setFocus();
        isle();
        yaz(g->CmbBrc, "Kira");
        g->CmbAlc->setFocus();
        isle();
        yaz(g->CmbAlc, "Tedarikçi B");
        g->TxtYtl->setFocus();
        isle();
        g->TxtYtl->selectAll();
        yaz(g->TxtYtl, tutar);
        g->TxtAck->setFocus();
        isle();
        QTest::mouseClick(g->StyleButon3, Qt::LeftButton);  // "Ekle"
        isle();
    }
    // The accounts "Kira" and "Tedarikçi B" typed, each box left by the key given, which moves on.
    void kiraHesaplariniYaz(GIDERFATURASI* g, Qt::Key k = Qt::Key_Return) {
        yaz(g->CmbBrc, "Kira");
        tus(g->CmbBrc, k);
        ASSERT_TRUE(g->CmbAlc->hasFocus());
        yaz(g->CmbAlc, "Tedarikçi B");
        tus(g->CmbAlc, k);
    }
    template <typename T>
    T* ac(const char* ad) {
        FORMAC(QString::fromLatin1(ad), QString::fromLatin1(ad));
        isle();
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    static void tus(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        isle();
    }
    static void yaz(QWidget* w, const QString& metin) {
        yazi(w, metin);
        isle();
    }
    int kayitSayisi() { return tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Sil = 0").toInt(); }
    // The server drops the connection in the middle of the save clicked on `kaydet`: the window
    // says nothing was saved and keeps the first `sutun` cells of its grid's first row, nothing
    // is written; then the save is clicked again, the server back.
    template <class Izgara>
    void baglantiKopunca(QWidget* kaydet, Izgara* izgara, int sutun) {
        const auto satir = [&] {
            QStringList s;
            for (int c = 0; c < sutun; ++c) {
                s << hucre(izgara, 0, c);
            }
            return s;
        };
        const QStringList yazilan = satir();
        mesajlar.mesajlar.clear();
        db = test::kaydederkenBaglantiKopar(QStringLiteral("Kayit"), [&] {
            QTest::mouseClick(kaydet, Qt::LeftButton);
            isle();
        });
        EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
        EXPECT_EQ(satir(), yazilan);
        EXPECT_EQ(kayitSayisi(), 0);
        mesajlar.mesajlar.clear();
        QTest::mouseClick(kaydet, Qt::LeftButton);
        isle();
    }
    // The first row's date clicked and typed, then Enter on to its debit cell.
    static void borcaGit(BILGIGIRIS* b) {
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::Tarih));
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        isle();
        yaz(b->Text2, "15");
        for (int i = 0; i < 3; ++i) {
            tus(b->Text2, Qt::Key_Return);
        }
    }
    // March's journal, its first row typed through the editor as the user goes: the 15th,
    // document F9 of kind 9, 250 YTL from 120.01.001 to the cash 100.01.001, "Tahsilat". Answers
    // the columns the editor stood on, Enter after Enter.
    std::vector<int> tahsilatSatiriGir(BILGIGIRIS* b) {
        b->CmbDnm->setEditText("03  -  Mart");
        QTest::mouseClick(b->BtnAra, Qt::LeftButton);
        isle();
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::SNo));
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        isle();
        EXPECT_TRUE(b->Text2->isVisible());
        EXPECT_EQ(b->GRID1->currentColumn(), S::Tarih);
        yaz(b->Text2, "15");
        EXPECT_EQ(b->Text2->text(), "15.03.2026");
        std::vector<int> yol{b->GRID1->currentColumn()};
        const auto enter = [&](const QString& metin) {
            if (!metin.isEmpty()) {
                yaz(b->Text2, metin);
            }
            tus(b->Text2, Qt::Key_Return);
            yol.push_back(b->GRID1->currentColumn());
        };
        enter({});    // 2 -> 3
        enter("F9");  // -> 4
        enter("9");   // -> 5
        yaz(b->Text2, "10001001");
        EXPECT_EQ(b->Text2->text(), "100.01.001");
        enter({});  // -> 6
        yaz(b->Text2, "12001001");
        EXPECT_EQ(b->Text2->text(), "120.01.001");
        enter({});          // -> 11
        enter("Tahsilat");  // -> 13
        enter("250");       // -> 14
        enter({});          // -> 15
        enter({});          // -> 16
        // The currency from its first letter; a Tab empties it for another.
        yaz(b->Text2, "u");
        EXPECT_EQ(b->Text2->text(), "USD");
        tus(b->Text2, Qt::Key_Tab);
        EXPECT_TRUE(b->Text2->text().isEmpty());
        yaz(b->Text2, "y");
        EXPECT_EQ(b->Text2->text(), "YTL");
        enter({});  // -> 17
        enter({});  // -> 18
        enter({});  // Enter stops at 18
        return yol;
    }

    // A stored document opened in the journal window as a user does: "Bul", then a click on
    // the picker's row of that number.
    void bulIleAc(DIGERHESAPISLEMLERI* g, const QString& evrakNo) {
        QTest::mouseClick(g->StyleButon1, Qt::LeftButton);  // "Bul"
        isle();
        auto* p = qobject_cast<DIGERISLEMLIST*>(acikPencere(QStringLiteral("DIGERISLEMLIST")));
        ASSERT_NE(p, nullptr);
        int satir = -1;
        for (int r = 0; r < p->GRID1->rowCount(); ++r) {
            if (hucre(p->GRID1, r, 2) == evrakNo) {
                satir = r;
            }
        }
        ASSERT_GE(satir, 0) << evrakNo.toStdString();
        QTest::mouseClick(p->GRID1->viewport(), Qt::LeftButton, {},
                          p->GRID1->visualRect(p->GRID1->model()->index(satir, 2)).center());
        isle();
        ASSERT_EQ(g->TxtEvrNo->text(), evrakNo);
    }
    // A stored journal document of "Kira" to "Tedarikçi B": an expense line of 118,00 with
    // 18,00 VAT posted by the expense engine, or a document of 50,00 by the journal engine.
    void kiraBelgesiYaz(const QString& evrakNo, bool gider) {
        const HesapUclusu tedarikci{320, QStringLiteral("01"), QStringLiteral("002")};
        if (gider) {
            GiderSatiri s;
            s.tarih = QStringLiteral("10.04.2026");
            s.vade = s.tarih;
            s.gider = QStringLiteral("Kira");
            s.giderHesap = kira;
            s.cari = QStringLiteral("Tedarikçi B");
            s.cariHesap = tedarikci;
            s.evrakNo = evrakNo;
            s.aciklama = QStringLiteral("Nisan kirası");
            s.ytl = QStringLiteral("118,00");
            s.usd = s.euro = QStringLiteral("0,00");
            s.kur = QStringLiteral("0,0000");
            s.kdvOrani = QStringLiteral("18");
            s.kdvTutari = QStringLiteral("18,00");
            std::vector<GiderSatiri> l{s};
            ASSERT_EQ(giderleriKaydet(db, l).yazilan, 1);
            return;
        }
        GunlukFisi f;
        f.borcMetni = QStringLiteral("770   Kira");
        f.borc = kira;
        f.alacakMetni = QStringLiteral("Tedarikçi B");
        f.alacak = tedarikci;
        f.tarih = QDate(2026, 4, 10);
        f.vade = f.tarih;
        f.evrakNo = evrakNo;
        f.aciklama = QStringLiteral("Nisan kirası");
        f.para.ytl = QStringLiteral("50,00");
        f.para.usd = f.para.euro = QStringLiteral("0,00");
        f.para.kur = QStringLiteral("0,0000");
        ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    }
    // The description and YTL amount of the document's live main record ("" when none).
    QString anaKayit(const QString& evrakNo) {
        Sorgu k(db,
                "SELECT c.Aciklama, c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                "k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = ? AND k.B_Hs = 770",
                {evrakNo});
        k.calistir();
        return k.sonraki()
                   ? k.deger(0).toString() + "|" + QString::number(k.deger(1).toDouble(), 'f', 2)
                   : QString();
    }
    QStringList sorular;
};

// ---- the expense window --------------------------------------------------------------------

TEST_P(GunlukPenceresi, AnExpenseLineTypedByKeysIsAddedAndPostedWithItsVat) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    g->CmbBrc->setFocus();
    isle();
    kiraHesaplariniYaz(g);
    yaz(g->TxtEvrNo, "G-5");
    tus(g->TxtEvrNo, Qt::Key_Return);
    EXPECT_TRUE(g->CmbPrBrm->hasFocus());
    tus(g->CmbPrBrm, Qt::Key_Return);
    EXPECT_TRUE(g->TxtYtl->hasFocus());
    yaz(g->TxtYtl, "118");
    tus(g->TxtYtl, Qt::Key_Return);
    tus(g->TxtKur, Qt::Key_Return);
    yaz(g->TxtAck, "Mart kirası");
    tus(g->TxtAck, Qt::Key_Return);
    EXPECT_TRUE(g->CmbKdv->hasFocus());
    tus(g->CmbKdv, Qt::Key_Return);
    EXPECT_EQ(g->TxtKdvTtr->text(), "18,00");
    tus(g->TxtKdvTtr, Qt::Key_Return);
    ASSERT_EQ(hucre(g->GRID1, 0, 1), "Kira");
    EXPECT_EQ(hucre(g->GRID1, 0, 3), "G-5");
    EXPECT_EQ(hucre(g->GRID1, 0, 10), "18");
    EXPECT_TRUE(g->CmbBrc->currentText().isEmpty());
    EXPECT_TRUE(g->CmbBrc->hasFocus());

    QStringList satir;
    for (int c = 0; c < 13; ++c) {
        satir << hucre(g->GRID1, 0, c);
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    g->ilerlemeEsigiMs = 0;
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(g->Bar->maximum(), 1);
    EXPECT_EQ(mesajlar.mesajlar.value(0), GunlukMesaji::KayitTamam)
        << satir.join('|').toStdString();
    EXPECT_TRUE(hucre(g->GRID1, 0, 0).isEmpty());
    EXPECT_EQ(tekDeger(db,
                       "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                       "k.Kayit_No WHERE k.Evrak_No = 'G-5' AND k.Sil = 0")
                  .toDouble(),
              118);
    EXPECT_EQ(
        tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = 'G-5' AND B_Hs = 191").toInt(),
        1);
}

// The server drops the connection in the middle of the expense's save: the window says that
// nothing was saved and keeps its lines; the next save posts them.
TEST_P(GunlukPenceresi, ALostConnectionDuringTheExpenseSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    kiraSatiriEkle(g, "118");
    ASSERT_EQ(hucre(g->GRID1, 0, 3), "K0");
    const auto tutar = [&] {
        return tekDeger(db,
                        "SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k JOIN Cari_H c ON "
                        "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = 'K0'")
            .toDouble();
    };
    baglantiKopunca(g->KAYDET, g->GRID1, 13);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
    EXPECT_TRUE(hucre(g->GRID1, 0, 0).isEmpty());
    // 100 on rent and its VAT of 18.
    EXPECT_DOUBLE_EQ(tutar(), 118);
}

// The expense's VAT list offers the company's rates, 10 and 20 among them; 20 picked from the
// list gives the VAT of 120 with VAT included.
TEST_P(GunlukPenceresi, TheExpenseVatListOffersTheCompanysRates) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(test::listeOgeleri(g->CmbKdv), (QStringList{"0", "1", "8", "10", "18", "20"}));
    EXPECT_EQ(g->CmbKdv->currentText(), "18");
    g->CmbBrc->setFocus();
    isle();
    kiraHesaplariniYaz(g);
    tus(g->TxtEvrNo, Qt::Key_Return);
    tus(g->CmbPrBrm, Qt::Key_Return);
    yaz(g->TxtYtl, "120");
    tus(g->TxtYtl, Qt::Key_Return);
    tus(g->TxtKur, Qt::Key_Return);
    tus(g->TxtAck, Qt::Key_Return);
    EXPECT_TRUE(g->CmbKdv->hasFocus());
    test::sonOgeyiSec(g->CmbKdv);
    EXPECT_EQ(g->CmbKdv->currentText(), "20");
    tus(g->CmbKdv, Qt::Key_Return);
    EXPECT_EQ(g->TxtKdvTtr->text(), "20,00");
}

TEST_P(GunlukPenceresi, AnExpenseLineIsCorrectedDeletedAndReadOnlyRightsCannotWrite) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    for (const char* tutar : {"10", "20"}) {
        kiraSatiriEkle(g, tutar);
    }
    ASSERT_EQ(hucre(g->GRID1, 1, 5), "20,00");
    QTest::mouseClick(g->GRID1->viewport(), Qt::LeftButton, {},
                      g->GRID1->visualRect(g->GRID1->model()->index(0, 0)).center());
    isle();
    EXPECT_EQ(g->Kyt->text(), "1");
    EXPECT_EQ(g->CmbBrc->currentText(), "Kira");
    QTest::mouseClick(g->StyleButon4, Qt::LeftButton);
    isle();
    EXPECT_EQ(sorular.value(0), GiderMesaji::SatirSilinsin);
    EXPECT_EQ(hucre(g->GRID1, 0, 5), "20,00");
    EXPECT_TRUE(g->Kyt->text().isEmpty());

    // "X" with lines asks; No keeps the window and its lines.
    ekstreKancalari().soruSor = [this](const QString& soru) {
        sorular << soru;
        return false;
    };
    QTest::mouseClick(g->xxx, Qt::LeftButton);
    isle();
    EXPECT_EQ(sorular.value(1), GiderMesaji::CikisDevam);
    ASSERT_EQ(acikPencere("GIDERFATURASI"), g);
    // "Çıkış" with lines asks to post them first; Yes posts and closes.
    ekstreKancalari().soruSor = [this](const QString& soru) {
        sorular << soru;
        return true;
    };
    QTest::mouseClick(g->CIK, Qt::LeftButton);
    isle();
    EXPECT_EQ(sorular.value(2), GiderMesaji::CikisKaydet);
    EXPECT_EQ(kayitSayisi(), 2);  // the line of 20 and its VAT
    EXPECT_EQ(acikPencere("GIDERFATURASI"), nullptr);

    hak("GIDERFATURASI", 1, 0);
    g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->KAYDET->isEnabled());
    EXPECT_FALSE(g->StyleButon3->isEnabled());
    EXPECT_FALSE(g->StyleButon4->isEnabled());
}

// "Çıkış" and Yes with a posting the engine refuses: the message, the window and its lines
// stay; a line held for correction stays held, since nothing left the grid.
TEST_P(GunlukPenceresi, ARefusedPostingOnExitKeepsTheWindowAndItsLines) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    g->CmbBrc->setFocus();
    isle();
    yaz(g->CmbBrc, "Kira");
    g->CmbAlc->setFocus();
    isle();
    yaz(g->CmbAlc, "Tedarikçi B");
    g->TxtYtl->setFocus();
    isle();
    g->TxtYtl->selectAll();
    yaz(g->TxtYtl, "118");
    g->TxtAck->setFocus();
    isle();
    QTest::mouseClick(g->StyleButon3, Qt::LeftButton);
    isle();
    ASSERT_EQ(hucre(g->GRID1, 0, 10), "18");
    // The VAT kind is gone before the posting: the line cannot get its VAT record.
    calistir(db, "DELETE FROM islem WHERE islem_Kod = 7");
    QTest::mouseClick(g->CIK, Qt::LeftButton);
    isle();
    EXPECT_EQ(sorular.value(0), GiderMesaji::CikisKaydet);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KdvTanimiYok});
    ASSERT_EQ(acikPencere("GIDERFATURASI"), g);
    EXPECT_EQ(hucre(g->GRID1, 0, 5), "118,00");
    EXPECT_EQ(kayitSayisi(), 0);
}

// Posted lines carry their VAT rate on the main record too (18 for the line with VAT, 0 for
// the one without); a line that held the correction index and was posted frees it.
TEST_P(GunlukPenceresi, PostedLinesCarryTheirVatRateAndFreeTheCorrection) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    for (const auto& [tutar, kdv] : {std::pair{"118", true}, std::pair{"50", false}}) {
        g->CmbBrc->setFocus();
        isle();
        yaz(g->CmbBrc, "Kira");
        g->CmbAlc->setFocus();
        isle();
        yaz(g->CmbAlc, "Tedarikçi B");
        yaz(g->TxtEvrNo, "F-12");
        g->TxtYtl->setFocus();
        isle();
        g->TxtYtl->selectAll();
        yaz(g->TxtYtl, tutar);
        g->TxtAck->setFocus();
        isle();
        if (!kdv) {
            QTest::mouseClick(g->Check1, Qt::LeftButton);
            isle();
        }
        QTest::mouseClick(g->StyleButon3, Qt::LeftButton);
        isle();
    }
    ASSERT_EQ(hucre(g->GRID1, 1, 10), "0");
    QTest::mouseClick(g->GRID1->viewport(), Qt::LeftButton, {},
                      g->GRID1->visualRect(g->GRID1->model()->index(1, 0)).center());
    isle();
    EXPECT_EQ(g->Kyt->text(), "2");
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.value(0), GunlukMesaji::KayitTamam);
    EXPECT_TRUE(g->Kyt->text().isEmpty());
    const auto oran = [&](double ytl) {
        return tekDeger(db,
                        "SELECT c.KDV FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                        "WHERE k.Evrak_No = 'F-12' AND k.B_Hs = 770 AND c.Tutar_Ytl = ?",
                        {ytl})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(oran(100), 18);
    EXPECT_DOUBLE_EQ(oran(50), 0);
}

// A line added without a number shows the "K" number it draws at "Ekle" (the series starts at
// 0): K0, then K1; a refused "Ekle" draws none. The lines are posted under the numbers shown.
TEST_P(GunlukPenceresi, ALineWithoutANumberShowsTheNumberItDrawsAtEkle) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    const auto satirYaz = [&](const char* tutar) { kiraSatiriEkle(g, tutar); };
    satirYaz("0");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::TutarGiriniz});
    EXPECT_TRUE(g->TxtEvrNo->text().isEmpty()) << "a refused line draws no number";
    g->temizle();
    satirYaz("118");
    satirYaz("59");
    EXPECT_EQ(hucre(g->GRID1, 0, 3), "K0");
    EXPECT_EQ(hucre(g->GRID1, 1, 3), "K1");
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.last(), GunlukMesaji::KayitTamam);
    const auto tutar = [&](const char* no) {
        return tekDeger(db,
                        "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                        "k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = ?",
                        {QString::fromLatin1(no)})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(tutar("K0"), 118);
    EXPECT_DOUBLE_EQ(tutar("K1"), 59);
    EXPECT_EQ(tekDeger(db, "SELECT Evr_No FROM Evr WHERE On_Taki = 'K'").toInt(), 2);
}

// Two expense lines of one number and date for one supplier, posted by the expense engine: the
// journal window's picker lists each, and each row, picked by a click or Enter, opens its own.
TEST_P(GunlukPenceresi, ThePickerListsEachExpenseLineOfOneNumberAndOpensItsOwn) {
    DigerHesap d{{},
                 QStringLiteral("770"),
                 QStringLiteral("01"),
                 QStringLiteral("003"),
                 QStringLiteral("Elektrik"),
                 QStringLiteral("CARİ")};
    ASSERT_EQ(digerHesapKaydet(db, d), std::nullopt);
    const auto satir = [](const char* gider, const HesapUclusu& h, const char* ytl,
                          const char* oran, const char* kdv) {
        GiderSatiri s;
        s.tarih = QStringLiteral("10.04.2026");
        s.vade = QStringLiteral("10.05.2026");
        s.gider = QString::fromUtf8(gider);
        s.giderHesap = h;
        s.cari = QStringLiteral("Tedarikçi B");
        s.cariHesap = HesapUclusu{320, QStringLiteral("01"), QStringLiteral("002")};
        s.evrakNo = QStringLiteral("F-9");
        s.aciklama = QStringLiteral("Nisan ") + s.gider;
        s.ytl = QString::fromLatin1(ytl);
        s.usd = s.euro = QStringLiteral("0,00");
        s.kur = QStringLiteral("0,0000");
        s.kdvOrani = QString::fromLatin1(oran);
        s.kdvTutari = QString::fromLatin1(kdv);
        return s;
    };
    const HesapUclusu elektrik{770, QStringLiteral("01"), QStringLiteral("003")};
    std::vector<GiderSatiri> l{satir("Kira", kira, "100,00", "0", "0,00"),
                               satir("Elektrik", elektrik, "118,00", "18", "18,00")};
    ASSERT_EQ(giderleriKaydet(db, l).yazilan, 2);
    ASSERT_EQ(canliKayitlar(QStringLiteral("F-9")), 3);

    auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    QStringList acilan, kayitlar;
    for (int r = 0; r < 2; ++r) {
        QTest::mouseClick(g->StyleButon1, Qt::LeftButton);  // "Bul"
        isle();
        auto* p = qobject_cast<DIGERISLEMLIST*>(acikPencere(QStringLiteral("DIGERISLEMLIST")));
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->GRID1->rowCount(), 2);
        QStringList satirlar;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(hucre(p->GRID1, i, 1), "10.04.2026");
            EXPECT_EQ(hucre(p->GRID1, i, 2), "F-9");
            EXPECT_EQ(hucre(p->GRID1, i, 3), "Gider Faturası");
            satirlar << hucre(p->GRID1, i, 4) + "|" + hucre(p->GRID1, i, 5);
        }
        // Each line by its own description and its amount with its VAT.
        satirlar.sort();
        EXPECT_EQ(satirlar, (QStringList{"Nisan Elektrik|118,00", "Nisan Kira|100,00"}));
        if (r == 0) {
            const QRect h = p->GRID1->visualRect(p->GRID1->model()->index(0, 2));
            QTest::mouseClick(p->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        } else {
            p->GRID1->setFocus();
            p->GRID1->setCurrentCell(0, 2);
            tus(p->GRID1, Qt::Key_Down);
            ASSERT_EQ(p->GRID1->currentRow(), 1);
            tus(p->GRID1, Qt::Key_Return);
        }
        isle();
        ASSERT_EQ(acikPencere(QStringLiteral("DIGERISLEMLIST")), nullptr);
        kayitlar << g->KytNo->text();
        acilan << g->CmbBrc->currentText() + "|" + g->CmbAlc->currentText() + "|" +
                      g->TxtYtl->text() + "|" + g->TxtKdvTtr->text() + "|" +
                      (g->Check1->isChecked() ? "KDV" : "-");
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_NE(kayitlar.value(0), kayitlar.value(1));
    acilan.sort();
    EXPECT_EQ(acilan, (QStringList{"770   Elektrik|Tedarikçi B|118,00|18,00|KDV",
                                   "770   Kira|Tedarikçi B|100,00|0,00|-"}));
}

// ---- money boxes left without typing, in the expense and the journal window -----------------

// How a box is left: Enter, Tab, or a click on the description box.
enum class Ayrilis { Enter, Tab, Tik };

const char* ayrilisAdi(Ayrilis a) {
    return a == Ayrilis::Enter ? "Enter" : a == Ayrilis::Tab ? "Tab" : "click";
}

class ParaKutulari : public GunlukPenceresi {
  protected:
    void SetUp() override {
        GunlukPenceresi::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The day's rates differ from the ones the lines and documents were stored at.
        QWidget* ust = acikPencere(QStringLiteral("USTFRAME"));
        denetimMetniYaz(ust, "TxtDvz1Kur", QStringLiteral("31,0000"));
        denetimMetniYaz(ust, "TxtDvz2Kur", QStringLiteral("33,5000"));
    }
    // A money box by its name; "Tutar" is the amount box open for typing.
    static QWidget* paraKutusu(QWidget* pencere, const char* ad) {
        if (qstrcmp(ad, "Tutar") != 0) {
            return pencere->findChild<QWidget*>(QString::fromLatin1(ad));
        }
        for (const char* k : {"TxtYtl", "TxtUsd", "TxtEuro"}) {
            auto* w = pencere->findChild<QWidget*>(QString::fromLatin1(k));
            if (w->isEnabled()) {
                return w;
            }
        }
        return nullptr;
    }
    // Every money box's text: currency, rate, the three amounts, VAT rate and VAT.
    static QString paraMetni(QWidget* pencere) {
        QStringList m;
        for (const char* ad :
             {"CmbPrBrm", "TxtKur", "TxtYtl", "TxtUsd", "TxtEuro", "CmbKdv", "TxtKdvTtr"}) {
            QWidget* w = paraKutusu(pencere, ad);
            auto* c = qobject_cast<QComboBox*>(w);
            m << (c != nullptr ? c->currentText() : static_cast<QLineEdit*>(w)->text());
        }
        return m.join('|');
    }
    // The box entered, then left as `a` says.
    static void birak(QWidget* w, Ayrilis a, QWidget* tiklanan) {
        ASSERT_NE(w, nullptr);
        w->setFocus(Qt::TabFocusReason);
        isle();
        ASSERT_TRUE(w->hasFocus());
        if (a == Ayrilis::Tik) {
            QTest::mouseClick(tiklanan, Qt::LeftButton);
        } else {
            QTest::keyClick(w, a == Ayrilis::Enter ? Qt::Key_Return : Qt::Key_Tab);
        }
        isle();
    }
    // The key pressed where the focus stands, as a clerk goes on, until `hedef` has the focus:
    // the boxes it stood on, by name.
    static QStringList yuru(Qt::Key k, QWidget* hedef) {
        QStringList yol;
        for (int i = 0; i < 20 && !hedef->hasFocus() && QApplication::focusWidget() != nullptr;
             ++i) {
            QTest::keyClick(QApplication::focusWidget(), k);
            isle();
            QWidget* w = QApplication::focusWidget();
            while (w != nullptr && w->objectName().isEmpty()) {
                w = w->parentWidget();
            }
            if (w != nullptr && (yol.isEmpty() || yol.last() != w->objectName())) {
                yol << w->objectName();
            }
        }
        return yol;
    }
    // The box entered and typed over.
    static void ustuneYaz(QWidget* w, const char* metin) {
        w->setFocus(Qt::TabFocusReason);
        isle();
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->lineEdit()->selectAll();
        } else {
            static_cast<QLineEdit*>(w)->selectAll();
        }
        yaz(w, QString::fromLatin1(metin));
    }
    // Two expense lines typed by keys as a clerk types them: A<n>, 100,00 YTL whose VAT at
    // 18 % is worked as 15,25; B<n>, 10,00 USD at 30,25 typed over the day's 31,0000 (302,50),
    // its VAT typed as 46,20 where 18 % would give 46,14.
    void giderSatirlariGir(GIDERFATURASI* g, int n) {
        satirBasi(g, QStringLiteral("A%1").arg(n));
        tus(g->CmbPrBrm, Qt::Key_Return);
        yaz(g->TxtYtl, "100");
        tus(g->TxtYtl, Qt::Key_Return);
        tus(g->TxtKur, Qt::Key_Return);
        tus(g->TxtAck, Qt::Key_Return);
        tus(g->CmbKdv, Qt::Key_Return);
        tus(g->TxtKdvTtr, Qt::Key_Return);
        usdSatiriGir(g, QStringLiteral("B%1").arg(n), "46,20");
    }
    // A line's accounts and number typed, left by Enter to the currency box.
    void satirBasi(GIDERFATURASI* g, const QString& no) {
        g->CmbBrc->setFocus();
        isle();
        kiraHesaplariniYaz(g);
        yaz(g->TxtEvrNo, no);
        tus(g->TxtEvrNo, Qt::Key_Return);
    }
    // The line `no` of 10,00 USD at 30,25 typed over the day's rate (302,50), its VAT typed as
    // `kdv` or, where none is given, left as worked; added by Enter.
    void usdSatiriGir(GIDERFATURASI* g, const QString& no, const char* kdv = nullptr) {
        satirBasi(g, no);
        tus(g->CmbPrBrm, Qt::Key_Down);  // YTL -> USD
        tus(g->CmbPrBrm, Qt::Key_Return);
        ASSERT_TRUE(g->TxtUsd->hasFocus());
        yaz(g->TxtUsd, "10");
        tus(g->TxtUsd, Qt::Key_Return);
        yaz(g->TxtKur, "30,25");
        tus(g->TxtKur, Qt::Key_Return);
        tus(g->TxtAck, Qt::Key_Return);
        tus(g->CmbKdv, Qt::Key_Return);
        if (kdv != nullptr) {
            yaz(g->TxtKdvTtr, kdv);
        }
        tus(g->TxtKdvTtr, Qt::Key_Return);  // "Ekle"
    }
    // The money cells of a grid line: YTL, USD, EURO, currency, rate, VAT rate, VAT.
    static QString satirParasi(GIDERFATURASI* g, int r) {
        QStringList m;
        for (int c = 5; c <= 11; ++c) {
            m << hucre(g->GRID1, r, c);
        }
        return m.join('|');
    }
    void satiriAc(GIDERFATURASI* g, int r) {
        QTest::mouseClick(g->GRID1->viewport(), Qt::LeftButton, {},
                          g->GRID1->visualRect(g->GRID1->model()->index(r, 0)).center());
        isle();
        ASSERT_EQ(g->Kyt->text(), QString::number(r + 1));
    }
    // A journal document with VAT, posted by the journal engine as its window saves it: 100,00
    // YTL at 18 % with its VAT typed as 15,30 (18 % gives 15,25), or 10,00 USD at 30,25
    // (302,50) with its VAT typed as 46,20.
    void kdvliBelgeYaz(const QString& evrakNo, bool usd) {
        GunlukFisi f;
        f.borcMetni = QStringLiteral("770   Kira");
        f.borc = kira;
        f.alacakMetni = QStringLiteral("Tedarikçi B");
        f.alacak = HesapUclusu{320, QStringLiteral("01"), QStringLiteral("002")};
        f.tarih = QDate(2026, 4, 10);
        f.vade = f.tarih;
        f.evrakNo = evrakNo;
        f.aciklama = QStringLiteral("Nisan kirası");
        f.para.doviz = usd ? QStringLiteral("USD") : QStringLiteral("YTL");
        f.para.kur = usd ? QStringLiteral("30,25") : QStringLiteral("0,0000");
        f.para.ytl = usd ? QStringLiteral("302,50") : QStringLiteral("100,00");
        f.para.usd = usd ? QStringLiteral("10,00") : QStringLiteral("0,00");
        f.para.euro = QStringLiteral("0,00");
        f.para.kdv = true;
        f.para.kdvOrani = QStringLiteral("18");
        f.para.kdvTutari = usd ? QStringLiteral("46,20") : QStringLiteral("15,30");
        ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    }
    // The document's live records, by debit account: account, YTL, USD, rate, VAT rate.
    QStringList kayitlar(const QString& evrakNo) {
        Sorgu k(db,
                "SELECT k.B_Hs, c.Tutar_Ytl, c.Tutar_Dvz1, c.Doviz_Kuru, c.KDV FROM Kayit k JOIN "
                "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = ? ORDER BY "
                "k.B_Hs",
                {evrakNo});
        k.calistir();
        QStringList l;
        while (k.sonraki()) {
            QStringList s{k.deger(0).toString().trimmed()};
            for (int i = 1; i <= 4; ++i) {
                s << QString::number(k.deger(i).toDouble(), 'f', 2);
            }
            l << s.join('|');
        }
        return l;
    }
};

// The postings, by hand: the expense line A is 84,75 net and 15,25 VAT, the journal's YTL
// document 84,70 and 15,30; B is 302,50 - 46,20 = 256,30 net, its VAT 46,20 / 30,25 = 1,527 ->
// 1,53 USD and the net 10,00 - 1,53 = 8,47 USD. An expense line carries its VAT rate on both
// records, a journal document on its VAT record.
QStringList ytlKayitlari(bool gider) {
    return gider ? QStringList{"191|15.25|0.00|0.00|18.00", "770|84.75|0.00|0.00|18.00"}
                 : QStringList{"191|15.30|0.00|0.00|18.00", "770|84.70|0.00|0.00|0.00"};
}
QStringList usdKayitlari(bool gider) {
    return {"191|46.20|1.53|30.25|18.00",
            gider ? "770|256.30|8.47|30.25|18.00" : "770|256.30|8.47|30.25|0.00"};
}

const char* const ParaKutulariListesi[] = {"CmbPrBrm", "Tutar", "TxtKur", "CmbKdv", "TxtKdvTtr"};

// Each money box of a line taken back, left by Enter, Tab or a click without typing, and the
// line added again: the line keeps its currency, its stored rate (not the day's), its amounts,
// its VAT rate and its VAT (worked or typed), and posts the same records. The amount box walked
// is the one open, the box of the line's own currency.
TEST_P(ParaKutulari, AnExpenseLineWalkedWithoutTypingKeepsEveryFigure) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    const QString a = "100,00|0,00|0,00|YTL|0,0000|18|15,25";
    const QString b = "302,50|10,00|0,00|USD|30,25|18|46,20";
    int n = 0;
    for (const char* ad : ParaKutulariListesi) {
        for (const Ayrilis ayrilis : {Ayrilis::Enter, Ayrilis::Tab, Ayrilis::Tik}) {
            SCOPED_TRACE(std::string(ad) + " left by " + ayrilisAdi(ayrilis));
            ++n;
            giderSatirlariGir(g, n);
            ASSERT_EQ(satirParasi(g, 0), a);
            ASSERT_EQ(satirParasi(g, 1), b);
            for (int r : {0, 1}) {
                satiriAc(g, r);
                birak(paraKutusu(g, ad), ayrilis, g->TxtAck);
                // Enter in the VAT box adds the line itself.
                if (!g->Kyt->text().isEmpty()) {
                    QTest::mouseClick(g->StyleButon3, Qt::LeftButton);  // "Ekle"
                    isle();
                }
            }
            EXPECT_EQ(satirParasi(g, 0), a);
            EXPECT_EQ(satirParasi(g, 1), b);
            EXPECT_TRUE(hucre(g->GRID1, 2, 0).isEmpty()) << "no line added";
            QTest::mouseClick(g->KAYDET, Qt::LeftButton);
            isle();
            EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
            mesajlar.mesajlar.clear();
            EXPECT_EQ(kayitlar(QStringLiteral("A%1").arg(n)), ytlKayitlari(true));
            EXPECT_EQ(kayitlar(QStringLiteral("B%1").arg(n)), usdKayitlari(true));
        }
    }
}

// The same walk over journal documents opened through "Bul", Tab or a click leaving each box
// (Enter moves nowhere in this window), and "Kaydet": every record is rewritten as it was.
TEST_P(ParaKutulari, AJournalDocumentWalkedWithoutTypingKeepsEveryFigure) {
    kdvliBelgeYaz(QStringLiteral("J1"), false);
    kdvliBelgeYaz(QStringLiteral("J2"), true);
    ASSERT_EQ(kayitlar(QStringLiteral("J1")), ytlKayitlari(false));
    ASSERT_EQ(kayitlar(QStringLiteral("J2")), usdKayitlari(false));
    auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    for (const char* ad : ParaKutulariListesi) {
        for (const Ayrilis ayrilis : {Ayrilis::Tab, Ayrilis::Tik}) {
            SCOPED_TRACE(std::string(ad) + " left by " + ayrilisAdi(ayrilis));
            for (const char* no : {"J1", "J2"}) {
                bulIleAc(g, QString::fromLatin1(no));
                const QString once = paraMetni(g);
                birak(paraKutusu(g, ad), ayrilis, g->TxtAck);
                EXPECT_EQ(paraMetni(g), once) << no;
                QTest::mouseClick(g->KAYDET, Qt::LeftButton);
                isle();
                EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam}) << no;
                mesajlar.mesajlar.clear();
            }
            EXPECT_EQ(kayitlar(QStringLiteral("J1")), ytlKayitlari(false));
            EXPECT_EQ(kayitlar(QStringLiteral("J2")), usdKayitlari(false));
        }
    }
}

// A value typed does what its box is for, in both windows, on the YTL line or document (A) or
// the USD one (B), left by Tab:
// - a currency chosen anew takes the day's rate, 31,0000; 5 USD then typed is 155,00 with VAT
//   155 - 155 / 1,18 = 23,64;
// - 20 USD at 30,25 is 605,00, VAT 605 - 605 / 1,18 = 92,29;
// - a rate of 30 makes 10 USD 300,00, VAT 300 - 300 / 1,18 = 45,76;
// - a VAT rate of 8 makes the VAT of 100,00 100 - 100 / 1,08 = 7,41;
// - a VAT of 15,40 typed makes the rate 15,40 x 100 / 84,60 = 18,20.
TEST_P(ParaKutulari, AMoneyBoxTypedWorksWhatItIsFor) {
    struct Durum {
        const char* kutu;
        bool usd;
        const char* yazilan;
        std::vector<std::pair<const char*, const char*>> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"Tutar", true, "20", {{"TxtYtl", "605,00"}, {"TxtUsd", "20,00"}, {"TxtKdvTtr", "92,29"}}},
        {"TxtKur", true, "30", {{"TxtKur", "30"}, {"TxtYtl", "300,00"}, {"TxtKdvTtr", "45,76"}}},
        {"CmbKdv", false, "8", {{"CmbKdv", "8"}, {"TxtYtl", "100,00"}, {"TxtKdvTtr", "7,41"}}},
        {"TxtKdvTtr", false, "15,40", {{"CmbKdv", "18,20"}, {"TxtKdvTtr", "15,40"}}},
        {"CmbPrBrm",
         false,
         "5",
         {{"CmbPrBrm", "USD"},
          {"TxtKur", "31,0000"},
          {"TxtYtl", "155,00"},
          {"TxtKdvTtr", "23,64"}}},
    };
    const auto dene = [&](QWidget* pencere, bool gider, const Durum& d) {
        if (qstrcmp(d.kutu, "CmbPrBrm") == 0) {
            auto* para = paraKutusu(pencere, "CmbPrBrm");
            para->setFocus(Qt::TabFocusReason);
            isle();
            tus(para, Qt::Key_Down);  // YTL -> USD
            if (gider) {
                tus(para, Qt::Key_Return);
            }
            ASSERT_TRUE(paraKutusu(pencere, "TxtUsd")->hasFocus());
            ASSERT_EQ(static_cast<QLineEdit*>(paraKutusu(pencere, "TxtKur"))->text(),
                      QStringLiteral("31,0000"));
            ustuneYaz(paraKutusu(pencere, "TxtUsd"), d.yazilan);
            tus(paraKutusu(pencere, "TxtUsd"), Qt::Key_Tab);
        } else {
            ustuneYaz(paraKutusu(pencere, d.kutu), d.yazilan);
            tus(paraKutusu(pencere, d.kutu), Qt::Key_Tab);
        }
        const QStringList metin = paraMetni(pencere).split('|');
        const QStringList adlar{"CmbPrBrm", "TxtKur", "TxtYtl",   "TxtUsd",
                                "TxtEuro",  "CmbKdv", "TxtKdvTtr"};
        for (const auto& [ad, deger] : d.beklenen) {
            EXPECT_EQ(metin.value(adlar.indexOf(QString::fromLatin1(ad))),
                      QString::fromLatin1(deger))
                << ad;
        }
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    };

    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    giderSatirlariGir(g, 1);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string("expense line, ") + d.kutu);
        satiriAc(g, d.usd ? 1 : 0);
        dene(g, true, d);
        QTest::mouseClick(g->StyleButon1, Qt::LeftButton);  // "Temizle"
        isle();
    }
    pencereyiKapat(g);
    isle();

    kdvliBelgeYaz(QStringLiteral("J1"), false);
    kdvliBelgeYaz(QStringLiteral("J2"), true);
    auto* j = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(j, nullptr);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string("journal document, ") + d.kutu);
        bulIleAc(j, d.usd ? QStringLiteral("J2") : QStringLiteral("J1"));
        dene(j, false, d);
    }
    // The amount box of a currency chosen anew, left without typing, still works the amounts
    // from the day's rate: 0,00 USD x 31,0000 is 0,00, and so is its VAT.
    bulIleAc(j, QStringLiteral("J1"));
    j->CmbPrBrm->setFocus(Qt::TabFocusReason);
    isle();
    tus(j->CmbPrBrm, Qt::Key_Down);
    ASSERT_TRUE(j->TxtUsd->hasFocus());
    tus(j->TxtUsd, Qt::Key_Tab);
    EXPECT_EQ(j->TxtYtl->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j->TxtKdvTtr->text(), QStringLiteral("0,00"));
}

// What the fields show after "Ekle", "Temizle" or "Sil": a new YTL line, its YTL box the open one.
const char* const YeniYtlSatiri = "YTL|0,0000|0,00|0,00|0,00|18|0,00";

// A line of 10,00 USD at 30,25 (302,50; its VAT at 18 % 302,50 - 302,50 / 1,18 = 46,14) added,
// the next line is walked as a clerk goes, by Tab or by Enter: it reaches the YTL box, not the
// USD box the line before used; 100 typed there is 100,00 with its VAT 100 - 100 / 1,18 =
// 15,25. The two lines post 402,50: the USD line 256,36 on rent (10,00 - 46,14 / 30,25 = 8,47
// USD) and 46,14 VAT (1,53 USD), the YTL line 84,75 and 15,25.
TEST_P(ParaKutulari, TheLineAfterAUsdLineIsTypedInTheYtlBoxAndStoredAsShown) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Return}) {
        const bool tab = k == Qt::Key_Tab;
        SCOPED_TRACE(tab ? "Tab" : "Enter");
        const QString no = tab ? QStringLiteral("T") : QStringLiteral("E");
        usdSatiriGir(g, no + "1");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(satirParasi(g, 0), "302,50|10,00|0,00|USD|30,25|18|46,14");
        EXPECT_EQ(paraMetni(g), YeniYtlSatiri);
        EXPECT_EQ(paraKutusu(g, "Tutar"), g->TxtYtl);
        EXPECT_FALSE(g->TxtUsd->isEnabled());
        ASSERT_TRUE(g->CmbBrc->hasFocus());

        kiraHesaplariniYaz(g, k);
        yaz(g->TxtEvrNo, no + "2");
        const QStringList yol = yuru(k, g->TxtYtl);
        ASSERT_TRUE(g->TxtYtl->hasFocus()) << yol.join(' ').toStdString();
        EXPECT_FALSE(yol.contains("TxtUsd"));
        yaz(g->TxtYtl, "100");
        yuru(k, g->TxtKdvTtr);
        ASSERT_TRUE(g->TxtKdvTtr->hasFocus());
        EXPECT_EQ(g->TxtKdvTtr->text(), "15,25");
        if (tab) {
            QTest::mouseClick(g->StyleButon3, Qt::LeftButton);  // "Ekle"
            isle();
        } else {
            tus(g->TxtKdvTtr, Qt::Key_Return);
        }
        EXPECT_EQ(satirParasi(g, 1), "100,00|0,00|0,00|YTL|0,0000|18|15,25");
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();

        QTest::mouseClick(g->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
        mesajlar.mesajlar.clear();
        EXPECT_EQ(kayitlar(no + "1"),
                  (QStringList{"191|46.14|1.53|30.25|18.00", "770|256.36|8.47|30.25|18.00"}));
        EXPECT_EQ(kayitlar(no + "2"), ytlKayitlari(true));
        EXPECT_DOUBLE_EQ(
            tekDeger(db,
                     "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON "
                     "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No IN (?, ?)",
                     {no + "1", no + "2"})
                .toDouble(),
            402.50);
    }
}

// A line clicked back opens its own currency's amount box with its own rate, whatever the block
// showed: the USD line B (10,00 at 30,25) after "Ekle" left the YTL box open, the YTL line A
// after B. 20 typed into B's USD box is 20 x 30,25 = 605,00, VAT 605 - 605 / 1,18 = 92,29.
// "Sil" on B leaves the fields for a new YTL line; only A is posted.
TEST_P(ParaKutulari, ALineClickedBackOpensItsOwnBoxAndADeletedOneLeavesANewLine) {
    auto* g = ac<GIDERFATURASI>("GIDERFATURASI");
    ASSERT_NE(g, nullptr);
    giderSatirlariGir(g, 1);
    ASSERT_EQ(paraMetni(g), YeniYtlSatiri);
    const auto acik = [&] {
        return QString::fromLatin1(g->TxtYtl->isEnabled() ? "Y" : "-") +
               (g->TxtUsd->isEnabled() ? "U" : "-") + (g->TxtEuro->isEnabled() ? "E" : "-");
    };
    satiriAc(g, 1);
    EXPECT_EQ(paraMetni(g), "USD|30,25|302,50|10,00|0,00|18|46,20");
    EXPECT_EQ(acik(), "-U-");
    satiriAc(g, 0);
    EXPECT_EQ(paraMetni(g), "YTL|0,0000|100,00|0,00|0,00|18|15,25");
    EXPECT_EQ(acik(), "Y--");
    satiriAc(g, 1);
    ASSERT_EQ(acik(), "-U-");
    QTest::mouseClick(g->TxtUsd, Qt::LeftButton);
    isle();
    ASSERT_TRUE(g->TxtUsd->hasFocus());
    g->TxtUsd->selectAll();
    yaz(g->TxtUsd, "20");
    tus(g->TxtUsd, Qt::Key_Tab);
    EXPECT_EQ(paraMetni(g), "USD|30,25|605,00|20,00|0,00|18|92,29");
    QTest::mouseClick(g->StyleButon3, Qt::LeftButton);  // "Ekle"
    isle();
    EXPECT_EQ(satirParasi(g, 1), "605,00|20,00|0,00|USD|30,25|18|92,29");
    EXPECT_EQ(paraMetni(g), YeniYtlSatiri);
    EXPECT_EQ(acik(), "Y--");

    satiriAc(g, 1);
    QTest::mouseClick(g->StyleButon4, Qt::LeftButton);  // "Sil"
    isle();
    EXPECT_EQ(sorular, QStringList{GiderMesaji::SatirSilinsin});
    EXPECT_TRUE(hucre(g->GRID1, 1, 0).isEmpty());
    EXPECT_TRUE(g->Kyt->text().isEmpty());
    EXPECT_TRUE(g->CmbBrc->currentText().isEmpty());
    EXPECT_EQ(paraMetni(g), YeniYtlSatiri);
    EXPECT_EQ(acik(), "Y--");
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
    EXPECT_EQ(kayitlar(QStringLiteral("A1")), ytlKayitlari(true));
    EXPECT_TRUE(kayitlar(QStringLiteral("B1")).isEmpty());
}

// A USD document opened, then "Yeni", "Sil" or a number that names no document: the window stands
// as a new USD posting, the USD box open and the day's rate 31,0000 in the rate box. A posting
// typed as a clerk goes (Tab from box to box) is stored as shown: 10 USD x 31 = 310,00, its VAT
// at 18 % 310 - 310 / 1,18 = 47,29 (47,29 / 31 = 1,53 USD), the expense 262,71 (8,47 USD).
TEST_P(ParaKutulari, AJournalWindowEmptiedTakesANewPostingAtTheDaysRate) {
    auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    enum class Bosaltma { Yeni, Sil, Bulunamadi };
    int n = 0;
    for (const Bosaltma b : {Bosaltma::Yeni, Bosaltma::Sil, Bosaltma::Bulunamadi}) {
        ++n;
        SCOPED_TRACE(b == Bosaltma::Yeni ? "Yeni" : b == Bosaltma::Sil ? "Sil" : "no document");
        const QString belge = QStringLiteral("J%1").arg(n);
        kdvliBelgeYaz(belge, true);
        bulIleAc(g, belge);
        ASSERT_EQ(paraMetni(g), "USD|30,2500|302,50|10,00|0,00|18,00|46,20");
        QStringList beklenen;
        if (b == Bosaltma::Yeni) {
            QTest::mouseClick(g->YENI, Qt::LeftButton);
        } else if (b == Bosaltma::Sil) {
            QTest::mouseClick(g->Sil_, Qt::LeftButton);
            beklenen << GunlukMesaji::SilmeTamam;
        } else {
            g->KytNo->setText(QStringLiteral("987654"));
            g->KytNo->setFocus();
            QTest::keyClick(g->KytNo, Qt::Key_Return);
            beklenen << GunlukMesaji::IslemBulunamadi;
        }
        isle();
        EXPECT_EQ(mesajlar.mesajlar, beklenen);
        mesajlar.mesajlar.clear();
        EXPECT_EQ(paraMetni(g), "USD|31,0000|0,00|0,00|0,00|0|0,00");
        EXPECT_EQ(paraKutusu(g, "Tutar"), g->TxtUsd);
        EXPECT_TRUE(g->KytNo->text().isEmpty());
        EXPECT_TRUE(g->KdvKytNo->text().isEmpty());
        EXPECT_FALSE(g->Check1->isChecked());

        const QString no = QStringLiteral("N%1").arg(n);
        ustuneYaz(g->CmbBrc, "770   K");
        ASSERT_EQ(g->CmbBrc->currentText(), "770   Kira");
        ustuneYaz(g->CmbAlc, "Tedarik");
        ASSERT_EQ(g->CmbAlc->currentText(), "Tedarikçi B");
        ustuneYaz(g->TxtEvrNo, no.toLatin1().constData());
        const QStringList yol = yuru(Qt::Key_Tab, g->TxtUsd);
        ASSERT_TRUE(g->TxtUsd->hasFocus()) << yol.join(' ').toStdString();
        yaz(g->TxtUsd, "10");
        tus(g->TxtUsd, Qt::Key_Tab);
        EXPECT_EQ(g->TxtYtl->text(), "310,00");
        yuru(Qt::Key_Tab, g->Check1);
        QTest::keyClick(g->Check1, Qt::Key_Space);
        isle();
        EXPECT_EQ(paraMetni(g), "USD|31,0000|310,00|10,00|0,00|18|47,29");
        QTest::mouseClick(g->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
        mesajlar.mesajlar.clear();
        EXPECT_EQ(kayitlar(no),
                  (QStringList{"191|47.29|1.53|31.00|18.00", "770|262.71|8.47|31.00|0.00"}));
        if (b == Bosaltma::Sil) {
            EXPECT_TRUE(kayitlar(belge).isEmpty());
        } else {
            EXPECT_EQ(kayitlar(belge), usdKayitlari(false));
        }
    }
}

// One document loaded over another shows only its own figures: the YTL document of 50,00
// without VAT opened after the USD one with VAT (and the other way round), every box walked by
// Tab and nothing typed, "Kaydet" writes each back as it was stored.
TEST_P(ParaKutulari, AJournalDocumentLoadedOverAnotherShowsAndKeepsItsOwnFigures) {
    kdvliBelgeYaz(QStringLiteral("J2"), true);
    kiraBelgesiYaz(QStringLiteral("K1"), false);
    auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    const QStringList kira{"770|50.00|0.00|0.00|0.00"};
    ASSERT_EQ(kayitlar(QStringLiteral("K1")), kira);
    for (const char* no : {"J2", "K1", "J2"}) {
        SCOPED_TRACE(no);
        bulIleAc(g, QString::fromLatin1(no));
        const bool usd = qstrcmp(no, "J2") == 0;
        EXPECT_EQ(paraMetni(g), usd ? "USD|30,2500|302,50|10,00|0,00|18,00|46,20"
                                    : "YTL|0,0000|50,00|0,00|0,00|0|0,00");
        EXPECT_EQ(paraKutusu(g, "Tutar"), usd ? g->TxtUsd : g->TxtYtl);
        EXPECT_EQ(g->Check1->isChecked(), usd);
        EXPECT_EQ(g->KdvKytNo->text().isEmpty(), !usd);
        EXPECT_EQ(g->TxtAck->text(), "Nisan kirası");
        const QString once = paraMetni(g);
        g->CmbBrc->setFocus(Qt::TabFocusReason);
        isle();
        yuru(Qt::Key_Tab, usd ? static_cast<QWidget*>(g->TxtKdvTtr) : g->Check1);
        EXPECT_EQ(paraMetni(g), once);
        QTest::mouseClick(g->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
        mesajlar.mesajlar.clear();
        EXPECT_EQ(kayitlar(QStringLiteral("J2")), usdKayitlari(false));
        EXPECT_EQ(kayitlar(QStringLiteral("K1")), kira);
    }
}

ONM_MOTORLAR(ParaKutulari);

// ---- the journal window --------------------------------------------------------------------

// Two "770   Kira" accounts (groups 01 and 02) and two "Tedarikçi B" titles (the supplier on
// 320 and a customer on 120). After a document posted on group 02 and the customer, "Bul" opens
// an expense line of group 01 and the supplier, posted by the expense engine; its description
// corrected and saved again, it stays on its own two accounts and keeps its VAT rate 18 on its
// main record (100,00 net, 18,00 VAT).
TEST_P(GunlukPenceresi, AReSavedExpenseLineKeepsItsAccountsByKeyAndItsVatRate) {
    DigerHesap ikinci{{},
                      QStringLiteral("770"),
                      QStringLiteral("02"),
                      QStringLiteral("002"),
                      QStringLiteral("Kira"),
                      QStringLiteral("CARİ")};
    ASSERT_EQ(digerHesapKaydet(db, ikinci), std::nullopt);
    hesapEkle(120, QStringLiteral("01"), QStringLiteral("007"), QStringLiteral("Tedarikçi B"));
    const HesapUclusu tedarikci{320, QStringLiteral("01"), QStringLiteral("002")};
    GiderSatiri s;
    s.tarih = QStringLiteral("10.04.2026");
    s.vade = s.tarih;
    s.gider = QStringLiteral("Kira");
    s.giderHesap = kira;
    s.cari = QStringLiteral("Tedarikçi B");
    s.cariHesap = tedarikci;
    s.evrakNo = QStringLiteral("F-9");
    s.aciklama = QStringLiteral("Nisan kirası");
    s.ytl = QStringLiteral("118,00");
    s.usd = s.euro = QStringLiteral("0,00");
    s.kur = QStringLiteral("0,0000");
    s.kdvOrani = QStringLiteral("18");
    s.kdvTutari = QStringLiteral("18,00");
    std::vector<GiderSatiri> l{s};
    ASSERT_EQ(giderleriKaydet(db, l).yazilan, 1);

    auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(test::anahtarlaSec(g->CmbBrc, {770, "02", "002"}));
    ASSERT_TRUE(test::anahtarlaSec(g->CmbAlc, {120, "01", "007"}));
    g->TxtYtl->setFocus();
    g->TxtYtl->selectAll();
    yaz(g->TxtYtl, "50");
    g->TxtAck->setFocus();
    isle();
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    ASSERT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});

    QTest::mouseClick(g->StyleButon1, Qt::LeftButton);  // "Bul"
    isle();
    auto* p = qobject_cast<DIGERISLEMLIST*>(acikPencere(QStringLiteral("DIGERISLEMLIST")));
    ASSERT_NE(p, nullptr);
    int satir = -1;
    for (int r = 0; r < p->GRID1->rowCount(); ++r) {
        if (hucre(p->GRID1, r, 2) == "F-9") {
            satir = r;
        }
    }
    ASSERT_GE(satir, 0);
    QTest::mouseClick(p->GRID1->viewport(), Qt::LeftButton, {},
                      p->GRID1->visualRect(p->GRID1->model()->index(satir, 2)).center());
    isle();
    ASSERT_EQ(g->TxtEvrNo->text(), "F-9");
    EXPECT_EQ(g->CmbBrc->currentText(), "770   Kira");
    EXPECT_EQ(g->CmbAlc->currentText(), "Tedarikçi B");
    EXPECT_EQ(g->TxtYtl->text(), "118,00");
    g->TxtAck->setFocus();
    g->TxtAck->selectAll();
    yaz(g->TxtAck, "Nisan kirası, düzeltildi");
    QTest::mouseClick(g->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.value(1), GunlukMesaji::KayitTamam);

    Sorgu k(db,
            "SELECT k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, c.KDV, c.Tutar_Ytl, "
            "c.Aciklama FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 "
            "AND k.Evrak_No = 'F-9' AND k.B_Hs = 770");
    k.calistir();
    ASSERT_TRUE(k.sonraki());
    QStringList kayit;
    for (int i = 0; i < 6; ++i) {
        kayit << k.deger(i).toString().trimmed();
    }
    EXPECT_EQ(kayit.join('/'), "770/01/002/320/01/002");
    EXPECT_DOUBLE_EQ(k.deger(6).toDouble(), 18);
    EXPECT_DOUBLE_EQ(k.deger(7).toDouble(), 100);
    EXPECT_EQ(k.deger(8).toString(), "Nisan kirası, düzeltildi");
    EXPECT_FALSE(k.sonraki()) << "one main record";
    EXPECT_EQ(canliKayitlar(QStringLiteral("F-9")), 2);
    EXPECT_DOUBLE_EQ(tekDeger(db,
                              "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No "
                              "= k.Kayit_No WHERE k.Sil = 0 AND k.B_Hs = 770 AND k.B_Gr = '02'")
                         .toDouble(),
                     50)
        << "the other Kira keeps only its own document";
}

// An expense line typed in the expense window and a journal document typed in the journal
// window, each 100,00 with VAT at 18 % (84,75 + 15,25), opened again through "Bul": the rate
// shows as saved, 18,00, not 17,99 worked back from the rounded amounts. Changed to 120,00, the
// VAT is 120 - 120 / 1,18 = 18,305 -> 18,31 and the save stores 101,69 + 18,31 at 18 %.
TEST_P(GunlukPenceresi, AReopenedLineKeepsItsVatRateAndASaveWorksItsVatAtThatRate) {
    for (const bool gider : {true, false}) {
        SCOPED_TRACE(gider ? "expense line" : "journal document");
        QString no;
        if (gider) {
            auto* e = ac<GIDERFATURASI>("GIDERFATURASI");
            ASSERT_NE(e, nullptr);
            e->CmbBrc->setFocus();
            isle();
            yaz(e->CmbBrc, "Kira");
            tus(e->CmbBrc, Qt::Key_Return);
            yaz(e->CmbAlc, "Tedarikçi B");
            tus(e->CmbAlc, Qt::Key_Return);
            no = QStringLiteral("G-7");
            yaz(e->TxtEvrNo, no);
            tus(e->TxtEvrNo, Qt::Key_Return);
            tus(e->CmbPrBrm, Qt::Key_Return);
            yaz(e->TxtYtl, "100");
            tus(e->TxtYtl, Qt::Key_Return);
            tus(e->TxtKur, Qt::Key_Return);
            yaz(e->TxtAck, "Nisan kirası");
            tus(e->TxtAck, Qt::Key_Return);
            ASSERT_EQ(e->CmbKdv->currentText(), "18");
            tus(e->CmbKdv, Qt::Key_Return);
            EXPECT_EQ(e->TxtKdvTtr->text(), "15,25");
            tus(e->TxtKdvTtr, Qt::Key_Return);
            QTest::mouseClick(e->KAYDET, Qt::LeftButton);
            isle();
            ASSERT_EQ(mesajlar.mesajlar.value(0), GunlukMesaji::KayitTamam);
        }
        auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        ASSERT_NE(g, nullptr);
        if (!gider) {
            ASSERT_TRUE(test::anahtarlaSec(g->CmbBrc, kira));
            ASSERT_TRUE(
                test::anahtarlaSec(g->CmbAlc, {320, QStringLiteral("01"), QStringLiteral("002")}));
            g->TxtYtl->setFocus();
            g->TxtYtl->selectAll();
            yaz(g->TxtYtl, "100");
            g->TxtAck->setFocus();
            isle();
            QTest::mouseClick(g->Check1, Qt::LeftButton);
            isle();
            ASSERT_EQ(g->CmbKdv->currentText(), "18");
            EXPECT_EQ(g->TxtKdvTtr->text(), "15,25");
            QTest::mouseClick(g->KAYDET, Qt::LeftButton);
            isle();
            ASSERT_EQ(mesajlar.mesajlar.value(0), GunlukMesaji::KayitTamam);
            no = g->TxtEvrNo->text();
            QTest::mouseClick(g->YENI, Qt::LeftButton);
            isle();
        }
        bulIleAc(g, no);
        EXPECT_EQ(g->TxtYtl->text(), "100,00");
        EXPECT_TRUE(g->Check1->isChecked());
        EXPECT_EQ(g->TxtKdvTtr->text(), "15,25");
        EXPECT_EQ(g->CmbKdv->currentText(), "18,00");

        g->TxtYtl->setFocus();
        g->TxtYtl->selectAll();
        yaz(g->TxtYtl, "120");
        g->TxtAck->setFocus();
        isle();
        EXPECT_EQ(g->TxtKdvTtr->text(), "18,31");
        QTest::mouseClick(g->KAYDET, Qt::LeftButton);
        isle();
        ASSERT_EQ(mesajlar.mesajlar.value(1), GunlukMesaji::KayitTamam);
        Sorgu k(db,
                "SELECT k.B_Hs, c.Tutar_Ytl, c.KDV FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                "k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = ? ORDER BY k.B_Hs",
                {no});
        k.calistir();
        QStringList kayitlar;
        while (k.sonraki()) {
            kayitlar << QStringLiteral("%1 %2 %3")
                            .arg(k.deger(0).toString(),
                                 QString::number(k.deger(1).toDouble(), 'f', 2),
                                 QString::number(k.deger(2).toDouble()));
        }
        // The VAT record carries the rate; an expense line's main record does too.
        EXPECT_EQ(kayitlar,
                  (QStringList{"191 18.31 18", gider ? "770 101.69 18" : "770 101.69 0"}));
        mesajlar.mesajlar.clear();
        pencereyiKapat(g);
        isle();
    }
}

// A journal document and an expense line, each opened through "Bul"; meanwhile another user
// changes the description or deletes the document. The first user's save and delete are
// refused with the system's message and write nothing: the other user's work stands.
TEST_P(GunlukPenceresi, ADocumentAnotherUserChangedOrDeletedIsNeitherSavedNorDeletedOver) {
    struct Durum {
        const char* ad;
        bool gider;
        bool silinir;
        const char* sonra;  // the main record after both users: description|YTL
    };
    const Durum durumlar[] = {
        {"journal document changed", false, false, "B'nin notu|50.00"},
        {"journal document deleted", false, true, ""},
        {"expense line changed", true, false, "B'nin notu|100.00"},
        {"expense line deleted", true, true, ""},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QStringLiteral("B-%1").arg(++n);
        kiraBelgesiYaz(no, d.gider);
        const int kayitlar = canliKayitlar(no);
        auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        ASSERT_NE(g, nullptr);
        bulIleAc(g, no);
        test::baskaKullanici([&](const QSqlDatabase& ikinci) {
            GunlukFisi b;
            ASSERT_EQ(gunlukYukle(ikinci, g->KytNo->text(), b), std::nullopt);
            if (d.silinir) {
                ASSERT_EQ(gunlukSil(ikinci, b.kytNo, b.surum), std::nullopt);
            } else {
                b.aciklama = QStringLiteral("B'nin notu");
                ASSERT_EQ(gunlukKaydet(ikinci, b), std::nullopt);
            }
        });
        mesajlar.mesajlar.clear();
        g->TxtYtl->setFocus();
        g->TxtYtl->selectAll();
        yaz(g->TxtYtl, "60");
        g->TxtAck->setFocus();
        isle();
        QTest::mouseClick(g->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
        EXPECT_EQ(anaKayit(no), QString::fromUtf8(d.sonra));
        EXPECT_EQ(canliKayitlar(no), d.silinir ? 0 : kayitlar);
        if (!d.silinir) {
            QTest::mouseClick(g->Sil_, Qt::LeftButton);
            isle();
            EXPECT_EQ(mesajlar.mesajlar.value(1), SurumMesaji::Belge);
            EXPECT_EQ(canliKayitlar(no), kayitlar) << "the delete is refused too";
        }
        pencereyiKapat(g);
        isle();
    }
}

// The window's own saves follow each other, and a document opened again through "Bul" after
// them is saved and deleted as the user's own: none is refused.
TEST_P(GunlukPenceresi, TheWindowsOwnSecondSaveAndASaveAfterBulAreAccepted) {
    for (const bool gider : {false, true}) {
        SCOPED_TRACE(gider ? "expense line" : "journal document");
        const QString no = gider ? QStringLiteral("G-1") : QStringLiteral("J-1");
        kiraBelgesiYaz(no, gider);
        auto* g = ac<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        ASSERT_NE(g, nullptr);
        bulIleAc(g, no);
        mesajlar.mesajlar.clear();
        for (const char* not_ : {"bir", "iki"}) {
            g->TxtAck->setFocus();
            g->TxtAck->selectAll();
            yaz(g->TxtAck, QString::fromLatin1(not_));
            QTest::mouseClick(g->KAYDET, Qt::LeftButton);
            isle();
        }
        bulIleAc(g, no);
        g->TxtAck->setFocus();
        g->TxtAck->selectAll();
        yaz(g->TxtAck, "uc");
        QTest::mouseClick(g->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList(3, GunlukMesaji::KayitTamam));
        EXPECT_EQ(anaKayit(no), gider ? "uc|100.00" : "uc|50.00");
        QTest::mouseClick(g->Sil_, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar.value(3), GunlukMesaji::SilmeTamam);
        EXPECT_EQ(canliKayitlar(no), 0);
        pencereyiKapat(g);
        isle();
    }
}

TEST_P(GunlukPenceresi, AJournalRowTypedThroughTheEditorIsSavedOnce) {
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    const std::vector<int> yol = tahsilatSatiriGir(b);
    EXPECT_EQ(yol, (std::vector<int>{2, 3, 4, 5, 6, 11, 13, 14, 15, 16, 17, 18, 18}));

    // A save past the threshold shows the bar, counting the rows written.
    b->ilerlemeEsigiMs = 0;
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(b->Bar->maximum(), 1);
    EXPECT_EQ(b->Bar->value(), 1);
    EXPECT_FALSE(b->Bar->isVisible());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(kayitSayisi(), 1);
    EXPECT_FALSE(hucre(b->GRID1, 0, S::KytNo).isEmpty());
    EXPECT_EQ(tekDeger(db,
                       "SELECT c.Aciklama FROM Cari_H c JOIN Kayit k ON k.Kayit_No = "
                       "c.Kayit_No WHERE k.Evrak_No = 'F9'")
                  .toString(),
              "Tahsilat");
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(kayitSayisi(), 1);
}

// At its load the window shows in its rows the postings of the month it opens on (the current
// month of the working year): no row that looks empty stands for a stored posting.
TEST_P(GunlukPenceresi, TheWindowOpensOnTheMonthsPostings) {
    const QDate ay(oturum().Panel_Donem.trimmed().toInt(), QDate::currentDate().month(), 1);
    kayitYaz({.tarih = ay.addDays(4), .borc = kira, .alacak = kasa, .evrakNo = "O1", .ytl = 7});
    kayitYaz({.tarih = ay.addDays(9), .borc = kasa, .alacak = cari, .evrakNo = "O2", .ytl = 9});
    kayitYaz({.tarih = ay.addMonths(1).addDays(1), .borc = kasa, .alacak = cari, .ytl = 3});
    kayitYaz({.tarih = ay.addDays(-1), .borc = kasa, .alacak = cari, .ytl = 5});

    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GRID1->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_FALSE(hucre(b->GRID1, r, S::KytNo).isEmpty()) << r;
        EXPECT_EQ(hucre(b->GRID1, r, S::EvrakNo), r == 0 ? "O1" : "O2");
        EXPECT_EQ(hucre(b->GRID1, r, S::Tarih), tarihMetni(ay.addDays(r == 0 ? 4 : 9)));
    }
    EXPECT_EQ(hucre(b->GRID1, 1, S::Borc), "100.01.001");
    EXPECT_EQ(hucre(b->GRID1, 1, S::TutarYtl), "9,00");
}

// The same in the journal window: the typed row stays unposted and the next save posts it.
TEST_P(GunlukPenceresi, ALostConnectionDuringTheJournalSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    tahsilatSatiriGir(b);
    ASSERT_EQ(hucre(b->GRID1, 0, S::KytNo), QString());
    baglantiKopunca(b->KAYDET, b->GRID1, S::Sayi);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_FALSE(hucre(b->GRID1, 0, S::KytNo).isEmpty());
    EXPECT_EQ(kayitSayisi(), 1);
}

TEST_P(GunlukPenceresi, AStockRowWalksItsColumnsAndTheLookupFillsTheStockCode) {
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    b->CmbDnm->setEditText("03  -  Mart");
    const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::Tarih));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
    isle();
    yaz(b->Text2, "15");
    tus(b->Text2, Qt::Key_Return);
    yaz(b->Text2, "F10");
    tus(b->Text2, Qt::Key_Return);
    yaz(b->Text2, "1");
    tus(b->Text2, Qt::Key_Return);
    yaz(b->Text2, "12001001");
    tus(b->Text2, Qt::Key_Return);
    // The credit account from the lookup: groups, then the account by Enter in the list.
    yaz(b->Text2, "600");
    EXPECT_TRUE(b->Frames2->isVisible());
    yaz(b->Text2, "01");
    EXPECT_EQ(b->Text2->text(), "600.01.");
    ASSERT_GE(b->GRID2->rowCount(), 1);
    EXPECT_EQ(hucre(b->GRID2, 0, 0), "600.01.0012");
    b->GRID2->setFocus();
    b->GRID2->setCurrentCell(0, 0);
    isle();
    tus(b->GRID2, Qt::Key_Return);
    EXPECT_EQ(b->Text2->text(), "600.01.0012");
    EXPECT_EQ(hucre(b->GRID1, 0, S::StokKd), "VIDA-12");
    tus(b->Text2, Qt::Key_Return);
    EXPECT_EQ(b->GRID1->currentColumn(), S::StokKd);
    EXPECT_FALSE(b->GRID1->isColumnHidden(S::Miktar));
    tus(b->Text2, Qt::Key_Return);
    // Characters go to the end of the text: the default quantity is rubbed out first.
    tus(b->Text2, Qt::Key_Backspace);
    yaz(b->Text2, "5");
    tus(b->Text2, Qt::Key_Return);
    yaz(b->Text2, "10");
    tus(b->Text2, Qt::Key_Return);
    EXPECT_EQ(b->GRID1->currentColumn(), S::Aciklama);
    EXPECT_EQ(hucre(b->GRID1, 0, S::TutarYtl), "50,00");
    // Down walks the rows on "Tarih"; on the last row it appends a numbered row and stays.
    tus(b->Text2, Qt::Key_Down);
    EXPECT_EQ(b->GRID1->currentRow(), 1);
    EXPECT_EQ(b->GRID1->currentColumn(), S::Tarih);
    const int satirlar = b->GRID1->rowCount();
    while (b->GRID1->currentRow() < satirlar - 1) {
        tus(b->Text2, Qt::Key_Down);
    }
    tus(b->Text2, Qt::Key_Down);
    EXPECT_EQ(b->GRID1->currentRow(), satirlar - 1);
    EXPECT_EQ(b->GRID1->rowCount(), satirlar + 1);
    EXPECT_EQ(hucre(b->GRID1, satirlar, S::Miktar), "1");
    EXPECT_EQ(hucre(b->GRID1, satirlar, S::SNo), QString::number(satirlar + 1));

    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(kayitSayisi(), 1);
    EXPECT_EQ(tekDeger(db, "SELECT Cikan1 FROM Stok_H").toDouble(), 5);
}

// Typed by keys: the code shows the accounts' first page; walking down past it brings the
// next; a row of the second page picked by Enter goes into the debit cell.
TEST_P(GunlukPenceresi, TheAccountLookupPagesAsTheUserWalksDownAndALaterRowIsPicked) {
    for (int i = 100; i < 200; ++i) {
        hesapEkle(120, "01", QString::number(i), QStringLiteral("Müşteri %1").arg(i));
    }
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    borcaGit(b);
    ASSERT_EQ(b->GRID1->currentColumn(), S::Borc);
    yaz(b->Text2, "12001");
    ASSERT_EQ(b->Text2->text(), "120.01.");
    // The template's retail account, ours, then 100 of ours: one page of them.
    ASSERT_EQ(b->GRID2->rowCount(), BakmaSayfasi);
    EXPECT_EQ(hucre(b->GRID2, 0, 0), "120.01.000");
    EXPECT_EQ(hucre(b->GRID2, 2, 0), "120.01.100");
    b->GRID2->setFocus();
    b->GRID2->setCurrentCell(0, 0);
    isle();
    for (int i = 0; i < 90; ++i) {
        tus(b->GRID2, Qt::Key_Down);
    }
    EXPECT_EQ(b->GRID2->rowCount(), 102);
    ASSERT_EQ(b->GRID2->currentRow(), 90);
    EXPECT_EQ(hucre(b->GRID2, 90, 0), "120.01.188");
    EXPECT_EQ(hucre(b->GRID2, 101, 0), "120.01.199");
    tus(b->GRID2, Qt::Key_Return);
    EXPECT_EQ(b->Text2->text(), "120.01.188");
    tus(b->Text2, Qt::Key_Return);
    EXPECT_EQ(hucre(b->GRID1, 0, S::Borc), "120.01.188");
}

// The lookup opens readable: on "Evrak Türü" the document types, then on "Borç" the groups of
// the accounts (never the types the column before left); its search box takes typed text. A
// double-click on the grid's last row stays on that row: one row is added, nothing scrolls.
TEST_P(GunlukPenceresi, TheLookupOpensReadableListsAccountsAndADoubleClickStaysOnItsRow) {
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::Tarih));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
    isle();
    yaz(b->Text2, "15");
    tus(b->Text2, Qt::Key_Return);
    tus(b->Text2, Qt::Key_Return);
    ASSERT_EQ(b->GRID1->currentColumn(), S::EvrakTuru);
    ASSERT_TRUE(b->Frames2->isVisible());
    ASSERT_EQ(b->GRID2->columnCount(), 1);
    ASSERT_GE(b->GRID2->rowCount(), 3);
    const auto okunur = [&] {
        const QRect g = b->GRID2->geometry();
        return b->Frames2->height() >= g.bottom() &&
               b->Frames2->width() >= g.x() + b->GRID2->columnWidth(0) &&
               b->GRID2->viewport()->height() >= 3 * b->GRID2->rowHeight(0);
    };
    EXPECT_TRUE(okunur()) << b->Frames2->width() << "x" << b->Frames2->height();

    tus(b->Text2, Qt::Key_Return);
    ASSERT_EQ(b->GRID1->currentColumn(), S::Borc);
    EXPECT_TRUE(b->Frames2->isVisible());
    EXPECT_TRUE(okunur()) << b->Frames2->width() << "x" << b->Frames2->height();
    EXPECT_EQ(b->GRID2->columnCount(), 3) << "the groups of the accounts";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{3}\\.[0-9]+$"))
                    .match(hucre(b->GRID2, 0, 0))
                    .hasMatch())
        << hucre(b->GRID2, 0, 0).toStdString();

    QTest::mouseClick(b->TxtAra, Qt::LeftButton);
    QTest::keyClicks(b->TxtAra, "zzq");
    isle();
    EXPECT_EQ(b->TxtAra->text(), "zzq");
    EXPECT_EQ(hucre(b->GRID2, 0, 0), "") << "no group's name holds the text";
    b->TxtAra->clear();

    // Rows added by Down until the grid scrolls, then its last row in sight at the bottom.
    b->Text2->setFocus();
    isle();
    while (b->GRID1->verticalScrollBar()->maximum() == 0 && b->GRID1->rowCount() < 80) {
        tus(b->Text2, Qt::Key_Down);
    }
    ASSERT_GT(b->GRID1->verticalScrollBar()->maximum(), 0);
    b->GRID1->scrollToBottom();
    isle();
    const int son = b->GRID1->rowCount() - 1;
    const int kaydirma = b->GRID1->verticalScrollBar()->value();
    const QPoint yer = b->GRID1->visualRect(b->GRID1->model()->index(son, S::Aciklama)).center();
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, yer);
    isle();
    QTest::mouseDClick(b->GRID1->viewport(), Qt::LeftButton, {}, yer);
    isle();
    EXPECT_EQ(b->GRID1->currentRow(), son);
    EXPECT_EQ(b->GRID1->rowCount(), son + 2);
    EXPECT_EQ(b->GRID1->verticalScrollBar()->value(), kaydirma);
}

TEST_P(GunlukPenceresi, AChequeRowStopsAtTheBankAndADoubleClickPicksFromTheLookup) {
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    borcaGit(b);
    ASSERT_EQ(b->GRID1->currentColumn(), S::Borc);
    yaz(b->Text2, "10101");
    EXPECT_FALSE(b->GRID1->isColumnHidden(S::Bankasi));
    // The account list for "101.01.": a double-click takes the row and hides the list.
    ASSERT_GE(b->GRID2->rowCount(), 1);
    EXPECT_EQ(hucre(b->GRID2, 0, 0), "101.01.001");
    const QPoint yer = b->GRID2->visualRect(b->GRID2->model()->index(0, 0)).center();
    // The first click opens the folded list, the double-click takes the row.
    QTest::mouseClick(b->GRID2->viewport(), Qt::LeftButton, {}, yer);
    isle();
    QTest::mouseDClick(b->GRID2->viewport(), Qt::LeftButton, {}, yer);
    isle();
    EXPECT_EQ(b->Text2->text(), "101.01.001");
    EXPECT_FALSE(b->Frames2->isVisible());
    tus(b->Text2, Qt::Key_Return);
    yaz(b->Text2, "12001001");
    tus(b->Text2, Qt::Key_Return);
    EXPECT_EQ(b->GRID1->currentColumn(), S::Bankasi);
    tus(b->Text2, Qt::Key_Return);
    EXPECT_EQ(b->GRID1->currentColumn(), S::Aciklama);
    tus(b->Text2, Qt::Key_Left);
    EXPECT_EQ(b->GRID1->currentColumn(), S::Bankasi);
}

// Rows of a month posted by the grid's own engine: a receipt of 250,00 (R<month>) and a
// purchase of 2 screws at 10,00 (S<month>).
void gridSatirlariYaz(const QSqlDatabase& db, int ay) {
    const auto satir = [ay](const char* no, const char* tur, const char* borc, const char* alacak,
                            const char* miktar, const char* fiyat, const char* tutar) {
        GunlukSatir r;
        r.h[S::Tarih] = QDate(2026, ay, 15).toString("dd.MM.yyyy");
        r.h[S::EvrakNo] = QString::fromLatin1(no) + QString::number(ay);
        r.h[S::EvrakTuru] = QString::fromLatin1(tur);
        r.h[S::Borc] = QString::fromLatin1(borc);
        r.h[S::Alacak] = QString::fromLatin1(alacak);
        r.h[S::Miktar] = QString::fromLatin1(miktar);
        r.h[S::BFiyat] = QString::fromLatin1(fiyat);
        r.h[S::TutarYtl] = QString::fromLatin1(tutar);
        r.h[S::PrBrm] = QStringLiteral("YTL");
        r.h[S::Aciklama] = QStringLiteral("İlk");
        return r;
    };
    std::vector<GunlukSatir> l{satir("R", "9", "100.01.001", "120.01.001", "", "", "250"),
                               satir("S", "2", "153.01.0012", "320.01.002", "2", "10", "20")};
    const GunlukKayitSonucu s = gunlukKaydet(db, l, {}, QDate(2026, ay, 20));
    ASSERT_TRUE(s.redler.empty()) << s.redler.front().mesaj.toStdString();
    ASSERT_EQ(s.yazilan, 2);
}

// A posting of the grid read back: description|YTL amount.
QString gridKaydi(const QSqlDatabase& db, const QString& evrakNo) {
    Sorgu k(db,
            "SELECT c.Aciklama, c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
            "k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = ?",
            {evrakNo});
    k.calistir();
    return k.sonraki() ? k.deger(0).toString() + "|" + QString::number(k.deger(1).toDouble())
                       : QString();
}

// A month's rows loaded in the grid; meanwhile another user's grid changes a row's amount
// (the receipt) or its quantity (the purchase). The first user's description typed into both
// rows: the stale row is refused by its number with the system's message and stays the other
// user's, the row nobody else touched is saved.
TEST_P(GunlukPenceresi, AJournalRowAnotherUserChangedIsRefusedAndTheOthersAreSaved) {
    struct Durum {
        const char* ad;
        int ay;
        const char* donem;
        int satir;          // 0 the receipt, 1 the purchase
        const char* sonra;  // the changed row after both saves: description|YTL
        const char* oteki;  // the other row
    };
    const Durum durumlar[] = {
        {"amount", 3, "03  -  Mart", 0, "İlk|300", "A'nın notu|20"},
        {"quantity", 4, "04  -  Nisan", 1, "İlk|30", "A'nın notu|250"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        gridSatirlariYaz(db, d.ay);
        auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
        ASSERT_NE(b, nullptr);
        b->CmbDnm->setEditText(QString::fromUtf8(d.donem));
        QTest::mouseClick(b->BtnAra, Qt::LeftButton);
        isle();
        ASSERT_EQ(hucre(b->GRID1, 1, S::EvrakNo), QStringLiteral("S%1").arg(d.ay));
        test::baskaKullanici([&](const QSqlDatabase& ikinci) {
            std::vector<GunlukSatir> l = gunlukAyi(ikinci, d.ay, true);
            ASSERT_EQ(l.size(), 2u);
            if (d.satir == 0) {
                l[0].h[S::TutarYtl] = QStringLiteral("300");
            } else {
                l[1].h[S::Miktar] = QStringLiteral("3");
                l[1].h[S::TutarYtl] = QStringLiteral("30");
            }
            const GunlukKayitSonucu s = gunlukKaydet(ikinci, l, {}, QDate(2026, d.ay, 20));
            ASSERT_TRUE(s.redler.empty()) << s.redler.front().mesaj.toStdString();
            ASSERT_EQ(s.yazilan, 1);
        });
        mesajlar.mesajlar.clear();
        for (int r = 0; r < 2; ++r) {
            const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(r, S::Aciklama));
            QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
            isle();
            b->Text2->selectAll();
            yaz(b->Text2, "A'nın notu");
            tus(b->Text2, Qt::Key_Return);
        }
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar,
                  QStringList{QStringLiteral("Satır %1: ").arg(d.satir + 1) + SurumMesaji::Belge});
        const QString r = QStringLiteral("R%1").arg(d.ay), st = QStringLiteral("S%1").arg(d.ay);
        EXPECT_EQ(gridKaydi(db, d.satir == 0 ? r : st), QString::fromUtf8(d.sonra));
        EXPECT_EQ(gridKaydi(db, d.satir == 0 ? st : r), QString::fromUtf8(d.oteki));
        pencereyiKapat(b);
        isle();
    }
}

// The grid's own saves follow each other, and after the month is read again too: none is
// refused.
TEST_P(GunlukPenceresi, TheGridsOwnSecondSaveIsAccepted) {
    gridSatirlariYaz(db, 3);
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    const auto oku = [&] {
        b->CmbDnm->setEditText("03  -  Mart");
        QTest::mouseClick(b->BtnAra, Qt::LeftButton);
        isle();
    };
    const auto aciklama = [&](const char* metin) {
        const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::Aciklama));
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
        isle();
        b->Text2->selectAll();
        yaz(b->Text2, metin);
        tus(b->Text2, Qt::Key_Return);
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        isle();
    };
    oku();
    aciklama("bir");
    aciklama("iki");
    oku();
    aciklama("uc");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(gridKaydi(db, "R3"), "uc|250");
}

TEST_P(GunlukPenceresi, ARefusedJournalRowIsNamedAndReadOnlyCannotSave) {
    auto* b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    b->CmbDnm->setEditText(" ");
    QTest::mouseClick(b->BtnAra, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.value(0), GunlukGirisMesaji::DonemSeciniz);
    const QRect h = b->GRID1->visualRect(b->GRID1->model()->index(0, S::Tarih));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, h.center());
    isle();
    // With no period the day waits for its month: 15, 03, then the working year.
    yaz(b->Text2, "15");
    EXPECT_EQ(b->Text2->text(), "15.");
    yaz(b->Text2, "03");
    EXPECT_EQ(b->Text2->text(), "15.03.2026");
    tus(b->Text2, Qt::Key_Right);
    tus(b->Text2, Qt::Key_Right);
    yaz(b->Text2, "9");
    tus(b->Text2, Qt::Key_Right);
    yaz(b->Text2, "999.01.001");
    tus(b->Text2, Qt::Key_Right);
    yaz(b->Text2, "120.01.001");
    tus(b->Text2, Qt::Key_Right);
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.value(1),
              QStringLiteral("Satır 1: ") + GunlukGirisMesaji::BorcHatali);
    EXPECT_EQ(kayitSayisi(), 0);

    pencereyiKapat(b);
    isle();
    hak("BILGIGIRIS", 1, 0);
    b = ac<BILGIGIRIS>("BILGIGIRIS");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->KAYDET->isEnabled());
}

ONM_MOTORLAR(GunlukPenceresi);

}  // namespace
}  // namespace onm
