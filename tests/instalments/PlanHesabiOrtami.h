/*
 * Drives the real windows with simulated clicks and keys, then checks the outcome by reading
 * window boxes and the database back as text. PlanHesabi logs in, swaps the windows' question and
 * clock hooks for its own and creates the cards. TaksitliSatis runs that first, then types an
 * invoice, lets its save open the plan window, saves the plan and collects one instalment through
 * the statement. The hooks record questions in `sorular`, take their answers partly from `onceki`
 * and read the time from `saat`, so a test steers the windows by setting those members before it
 * acts.
 */
#pragma once

// Deniz and Bora's company and the sales invoice on instalments that the plan, collection and
// restore windows' tests start from, as the user types them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>

#include "accounts/CARIKART.h"
#include "accounts/CariKartIslemleri.h"
#include "admin/YonetimKancalari.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/HATIRLATMA.h"
#include "agenda/NotIslemleri.h"
#include "anaform/AnaformOrtami.h"
#include "core/HataRaporu.h"
#include "definitions/KodluTanimlar.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "instalments/TAKSIT.h"
#include "instalments/TAKSITTAHSILAT.h"
#include "instalments/TaksitIslemleri.h"
#include "instalments/TaksitKancalari.h"
#include "ortak/Klavye.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreKancalari.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

// Ali in a company of 2026 with the customer Deniz (120 01 0001) and the supplier Bora
// (320 01 0002), both made by the card's engine, and the stock card K1 by the stock card's.
class PlanHesabi : public test::AnaformTesti {
  protected:
    void SetUp() override {
        // When the login does not succeed, nothing below has run: no hook is saved or replaced and
        // no card exists.
        if (!aliIleSirketeGir("2026",
                              {"FATURA", "IRSALIYE", "SIPARIS", "HIZLISATIS", "TAKSIT", "KASAISLEM",
                               "HATIRLATMA", "CARIKART", "STOKKART", "CARIHESAPEKSTRESI"})) {
            return;
        }
        ana->UstFrame->TxtDvz1Kur->setText(QStringLiteral("30,0000"));
        ana->UstFrame->TxtDvz2Kur->setText(QStringLiteral("40,0000"));
        // The whole hook set is copied before one member is replaced; the same is done for the
        // other sets below, so each can be put back as it was.
        eskiEvrak_ = evrakKancalari();
        evrakKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        eskiSaat_ = ajandaSaati();
        // The lambda reads `saat` at each call, so a test changes the day by assigning the member,
        // even after this setup.
        ajandaSaati() = [this] { return saat; };
        eskiTaksit_ = taksitKancalari();
        eskiEkstre_ = ekstreKancalari();
        eskiYonetim_ = yonetimKancalari();
        taksitKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        ekstreKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        yonetimKancalari().soruSor = [this](const QString& soru, const QString&) {
            sorular << soru;
            // Only the question about earlier records takes its answer from `onceki`; with
            // `onceki` false that one gets no and every other question still gets yes.
            return soru != OncekiIslemlerSorusu || onceki;
        };
        // Ids run on across main accounts, so Bora is 0002 although he is the first under 320. The
        // tests type these ids as codes, so the two cards must be made in this order and before
        // any other.
        ASSERT_EQ(cari("Deniz", "Deniz Ticaret A.Ş.", "120   Alıcılar"), "0001");
        ASSERT_EQ(cari("Bora", "Bora Gıda Ltd.", "320   Satıcılar"), "0002");
        StokKarti k;
        k.STOKKODTEXT = QStringLiteral("K1");
        k.STOKADTEXT = QStringLiteral("Kalem");
        k.BIRIM1COMBO = QStringLiteral("AD.");
        // With 0 here a line's total is plain quantity times price, which the expected totals rely
        // on: 3 × 400 gives 1.200,00.
        k.KDVCOMBO = QStringLiteral("0");
        const KartKaydi kart = stokKartiKaydet(k, KartCesidi::StokKarti);
        ASSERT_TRUE(kart.kaydedildi) << kart.mesaj.toStdString();
        // Drops what making the cards reported, so a test starts with an empty message list.
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            evrakKancalari() = eskiEvrak_;
            ajandaSaati() = eskiSaat_;
            taksitKancalari() = eskiTaksit_;
            ekstreKancalari() = eskiEkstre_;
            yonetimKancalari() = eskiYonetim_;
        }
        AnaformTesti::TearDown();
    }

    // A card saved by the card's engine; its id.
    QString cari(const char* unvan, const char* tam, const char* tur,
                 const QString& grup = CariVarsayilanGrup) {
        CariKartFormu f;
        f.UNVAN = QString::fromUtf8(unvan);
        f.TAMUNVAN = QString::fromUtf8(tam);
        f.cariTuru = QString::fromUtf8(tur);
        f.grup = grup;
        f.paraBirimi = QStringLiteral("YTL");
        f.Ulke = TurkiyeUlkeKodu;
        // A refused save returns the last message in place of an id, so the caller's comparison
        // fails with the reason in its output.
        if (cariKartKaydet(f).durum != CariKayitDurumu::Kaydedildi) {
            return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1);
        }
        // The id is looked up by title among the cards not deleted, so each live card in a test
        // needs a title of its own.
        return tekDeger(db, "SELECT MID1 FROM Hesaplar WHERE UNVAN = ? AND Sil = 0", {f.UNVAN})
            .toString();
    }

    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    static void enter(QWidget* kutu) {
        QTest::keyClick(kutu, Qt::Key_Return);
        isle();
    }
    // Sends no Enter; where a box must act on its text, as an account or number box does, the
    // caller follows with enter().
    static void yaz(QWidget* kutu, const QString& metin) {
        test::kutuyaYaz(kutu, metin);
        isle();
    }
    // The document window of the top bar's button.
    EvrakPenceresi* ustDugme(const char* dugme, const char* pencere) {
        tikla(ana->UstFrame->findChild<StyleButon*>(QString::fromLatin1(dugme)));
        // The cast gives null when the window did not open or is of another class, so callers
        // check the result before using it.
        return qobject_cast<EvrakPenceresi*>(acikPencere(QString::fromLatin1(pencere)));
    }
    // A line of K1 through the entry boxes and "Ekle".
    static void satirGir(EvrakPenceresi* b, const QString& miktar, const QString& fiyat) {
        // Boxes that are not typed into still get Enter, which keeps the value they show and walks
        // on to the next one. Callers choose the account before entering lines.
        yaz(b->TxtStkKd, QStringLiteral("K1"));
        enter(b->TxtStkKd);
        yaz(b->TxtMktr1, miktar);
        enter(b->TxtMktr1);
        enter(b->CmbBrm);
        yaz(b->CmbBrmFyt, fiyat);
        enter(b->CmbBrmFyt);
        enter(b->CmbPr);
        enter(b->Cmbİsk);
        enter(b->Txtİsk);
        enter(b->TxtTtr);
    }
    // Any SELECT works, as the column count comes from the result. Values become trimmed text and
    // NULL an empty string; rows are compared in order, so a query that can give several needs
    // ORDER BY.
    QVector<QStringList> satirlar(const QString& sql) const {
        Sorgu s(db, sql);
        s.calistir();
        QVector<QStringList> l;
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < s.ham().record().count(); ++i) {
                r << s.deger(i).toString().trimmed();
            }
            l << r;
        }
        return l;
    }
    static QStringList satir(const QTableWidget* g, int r) {
        QStringList s;
        for (int c = 0; c < g->columnCount(); ++c) {
            // A cell without an item counts as an empty string, so positions in the list stay
            // equal to column numbers.
            s << (g->item(r, c) != nullptr ? g->item(r, c)->text() : QString());
        }
        return s;
    }

    // Questions in the order asked, from all the hooks together; a test that compares the list
    // clears it just before its action.
    QStringList sorular;
    // Invalid until a test assigns it.
    QDateTime saat;
    // The answer to the card's "Değişiklikler Önceki İşlemlere Uygulansın mı?".
    bool onceki = true;

  private:
    EvrakKancalari eskiEvrak_;
    std::function<QDateTime()> eskiSaat_;
    TaksitKancalari eskiTaksit_;
    EkstreKancalari eskiEkstre_;
    YonetimKancalari eskiYonetim_;
};

// Deniz (120 01 0001) with the sales invoice S200 of 1.200,00 as "Taksitli Satış" in three of
// 400,00 from 15.04.2026, typed in the invoice window, and the first instalment collected from
// his statement.
class TaksitliSatis : public PlanHesabi {
  protected:
    void SetUp() override {
        PlanHesabi::SetUp();
        // A fatal assertion in the base setup leaves only that function, so the failure has to be
        // tested here before going on.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        f = ustDugme("StyleButon1", "FATURA");
        ASSERT_NE(f, nullptr);
        tikla(f->YENI);
        yaz(f->CmbHspAd, QStringLiteral("Deniz"));
        enter(f->CmbHspAd);
        yaz(f->TxtFtr, QStringLiteral("S200"));
        yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
        enter(f->Cmbİslm);
        satirGir(f, QStringLiteral("3"), QStringLiteral("400"));
        ASSERT_EQ(f->TxtGnTplm->text(), QStringLiteral("1.200,00"));
        // A click toggles the box, so it is clicked only when unticked; otherwise an already
        // ticked box would be switched off and no plan asked for.
        if (!f->OpTkst->isChecked()) {
            tikla(f->OpTkst);
        }
        tikla(f->KAYDET);
        ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        yaz(t->CmbTkst, QStringLiteral("3"));
        t->DtBas->setDate(QDate(2026, 4, 15));
        // This button fills the rows, 1.200,00 / 3 = 400,00 each and a month apart (15.04, 15.05,
        // 15.06); only the next click writes them.
        tikla(t->StyleButon3);
        tikla(t->KAYDET);
        ASSERT_EQ(sonMesaj(), TaksitMesaji::KayitTamam);
        ASSERT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "01", "0001", "400", "0"},
                                                         {"2", "120", "01", "0001", "400", "0"},
                                                         {"3", "120", "01", "0001", "400", "0"}}));

        TAKSITTAHSILAT* h = ekstredenTahsilatAc(0);
        ASSERT_NE(h, nullptr);
        tikla(h->KAYDET);
        // A nonzero Kayit_No marks an instalment as paid and is the number of the collection that
        // paid it, so exactly the first must have one now.
        ASSERT_EQ(ilkSutun(db, QStringLiteral("SELECT Taksit_Sayisi FROM Taksit_H WHERE Sil = 0 "
                                              "AND Kayit_No <> 0")),
                  QStringList{"1"});
        // The collection and statement windows are closed, while the invoice window stays open in
        // `f` for the tests.
        pencereyiKapat(h);
        pencereyiKapat(acikPencere(QStringLiteral("CARIEKSTRE")));
        isle();
    }

    // On an empty list the index is -1 and value() returns an empty string.
    QString sonMesaj() const { return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1); }

    // The live rows of S200's plan: number, main account, group, id, amount and whether paid.
    QVector<QStringList> planSatirlari() const {
        // The cast drops the decimals, so 400,00 compares as "400", and the CASE turns a record
        // number that differs between runs into 1 or 0.
        return satirlar(
            "SELECT Taksit_Sayisi, Ana_Hs, Grup_Kodu, MID1, CAST(Tutar AS INTEGER), "
            "CASE WHEN Kayit_No <> 0 THEN 1 ELSE 0 END FROM Taksit_H WHERE Sil = 0 AND "
            "Evrak_No = 'S200' ORDER BY Taksit_Sayisi");
    }
    // The customer's side of S200's live postings: main account, group and id.
    QVector<QStringList> faturaHesaplari() const {
        // Several postings on one account give one row; a second row would mean the invoice is
        // split between groups.
        return satirlar(
            "SELECT DISTINCT B_Hs, B_Gr, B_MID FROM Kayit WHERE Evrak_No = 'S200' AND "
            "Evrak_Kodu = 1 AND Sil = 0 AND B_Hs IN (120, 320)");
    }

    // Deniz's statement through its picker, its "Taksitler" tab with `taksitler` rows; row
    // `satir` double-clicked opens the collection window (none for a row it does not have).
    TAKSITTAHSILAT* ekstredenTahsilatAc(int satir, int taksitler = 3) {
        ekstreAc();
        auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
        EXPECT_NE(e, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so null is handled by hand.
        if (e == nullptr) {
            return nullptr;
        }
        tikla(e->sekmeDugmeleri[3]);
        EXPECT_EQ(e->GRID2->rowCount(), taksitler);
        if (e->GRID2->rowCount() <= satir) {
            return nullptr;
        }
        const QRect yer = e->GRID2->visualRect(e->GRID2->model()->index(satir, 1));
        // Item views take mouse events on their viewport, so the cell's rectangle is clicked
        // there; the single click comes before the double click that opens the window.
        QTest::mouseClick(e->GRID2->viewport(), Qt::LeftButton, {}, yer.center());
        QTest::mouseDClick(e->GRID2->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
        return qobject_cast<TAKSITTAHSILAT*>(acikPencere(QStringLiteral("TAKSITTAHSILAT")));
    }
    CARIEKSTRE* ekstreAc() {
        auto* secici =
            qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
        EXPECT_NE(secici, nullptr);
        if (secici == nullptr) {
            return nullptr;
        }
        pencereyiOneGetir(secici);
        yaz(secici->CmbCrHsAd, QStringLiteral("Deniz"));
        // Enter goes to the combo box's inner line edit, and it is this key that opens the
        // statement.
        QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
        isle();
        return qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    }
    // The statement's "Taksitler" rows: invoice, instalment, due date, amount and what is paid.
    static QVector<QStringList> taksitSatirlari(const QTableWidget* g) {
        QVector<QStringList> l;
        for (int r = 0; r < g->rowCount(); ++r) {
            const QStringList s = satir(g, r);
            // Column 4 is left out. A paid row reads S200, 1, 15.04.2026, 400,00, 400,00, and an
            // unpaid one ends in an empty string.
            l << QStringList{s.value(1), s.value(2), s.value(3), s.value(5), s.value(6)};
        }
        return l;
    }

    // S200 typed into the invoice window's number box and Enter: the document's boxes.
    QStringList faturayiAc() {
        tikla(f->YENI);
        // Cleared after "Yeni", so whatever the list holds on return comes from loading the
        // invoice; tests check that it is empty.
        mesajlar.mesajlar.clear();
        yaz(f->TxtFtrNo, QStringLiteral("S200"));
        enter(f->TxtFtrNo);
        return {f->CmbHspAd->currentText(), f->TxtAhs->text(),
                f->TxtGrp->text(),          f->TxtHsp->text(),
                f->TxtGnTplm->text(),       f->OpTkst->isChecked() ? "tik" : ""};
    }

    // Set by SetUp and used by the tests afterwards; null if SetUp stopped before opening the
    // window.
    EvrakPenceresi* f = nullptr;
};

}  // namespace
}  // namespace onm
