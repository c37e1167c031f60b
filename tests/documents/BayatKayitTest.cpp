/*
 * Checks that a window or model still holding a document writes nothing once that document has
 * been invoiced or deleted elsewhere. The two window tests enter and save a document by clicks and
 * keys, turn it into an invoice through the account statement, then point b back at the first
 * window and save again. The third does the same at model level with the order's save and delete
 * functions. In each, a snapshot of the records from hepsi(), taken just before the repeated save,
 * must equal the one taken after it.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/Kodlar.h"
#include "documents/KayitOrtami.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/conversion/FATURALASTIR.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreKancalari.h"
#include "statement/Izgara.h"

namespace onm::test {
namespace {

// A document window left open while its lines are converted through the statement's
// "Faturalandır": its next "Kaydet" must write nothing, so the goods are never invoiced (or
// taken out of stock) twice.
class BayatKayitTest : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, so it has to be
        // looked for here before the database is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* ad : {"SIPARIS", "CARIHESAPEKSTRESI", "SIRKETBILGILERI"}) {
            hak(QString::fromLatin1(ad), 1, 1);
        }
        pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
        pencereKaydet<CARIHESAPEKSTRESI>(QStringLiteral("CARIHESAPEKSTRESI"));
        pencereKaydet<CARIEKSTRE>(QStringLiteral("CARIEKSTRE"));
        pencereKaydet<FATURALASTIR>(QStringLiteral("FATURALASTIR"));
        // The hooks are shared by reference, so the copy must be taken before the next lines
        // replace them; TearDown puts this copy back.
        eskiKancalar_ = ekstreKancalari();
        ekstreKancalari().soruSor = [](const QString&) { return true; };
        ekstreKancalari().yardimGoster = [](int) {};
        // Fixes the order counter so that the first order saved gets the number S50, which the
        // order test looks up by name.
        calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 50 WHERE On_Taki = 'S'"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = UNVAN"));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            ekstreKancalari() = eskiKancalar_;
        }
        KayitTesti::TearDown();
        // These are the four names registered in SetUp; a window registered there must be listed
        // here too.
        for (const char* ad : {"SIPARIS", "CARIHESAPEKSTRESI", "CARIEKSTRE", "FATURALASTIR"}) {
            pencereKaydiniKaldir(QString::fromLatin1(ad));
        }
    }

    // The account's statement opened from its picker, as the user opens it.
    CARIEKSTRE* ekstreAc() {
        auto* secici =
            qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
        // The cast gives null both when the window did not open and when it is of another class,
        // so callers must check the answer.
        if (secici == nullptr) {
            return nullptr;
        }
        secici->CmbCrHsAd->setFocus();
        secici->CmbCrHsAd->setEditText(QString());
        QTest::keyClicks(secici->CmbCrHsAd->lineEdit(), QStringLiteral("Çağrı Ltd."));
        QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
        olaylar();
        return qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    }

    static void hucreyeTikla(Izgara* g, int r, int c) {
        // The cell is scrolled into view first, because visualRect() answers in viewport
        // coordinates and a click on a cell outside the visible area would miss it.
        g->scrollTo(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(r, c)).center());
    }

    // Every open line of the statement's tab ticked and turned into the invoice `no` through
    // "Faturalandır" and the conversion window's save; answers the conversion's last message.
    QString faturalandir(int sekme, Izgara* izgara, const QString& no) {
        // The caller took izgara from an earlier ekstreAc(), so the rows ticked below are the
        // right ones only while this call answers the same window.
        CARIEKSTRE* e = ekstreAc();
        if (e == nullptr) {
            return {};
        }
        // The tab index and the grid must belong together: the tests pass 2 with GRID4 for orders
        // and 1 with GRID3 for dispatch notes.
        QTest::mouseClick(e->sekmeDugmeleri[static_cast<std::size_t>(sekme)], Qt::LeftButton);
        olaylar();
        for (int r = 0; r < izgara->model()->rowCount(); ++r) {
            hucreyeTikla(izgara, r, 19);
        }
        QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
        olaylar();
        auto* f = qobject_cast<FATURALASTIR*>(acikPencere(QStringLiteral("FATURALASTIR")));
        if (f == nullptr) {
            return {};
        }
        f->TxtFtr->setText(no);
        QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
        olaylar();
        return sonMesaj();
    }

    // Every record with its number, type and voiding mark, and the rows beside them.
    QStringList hepsi() const {
        // Voided records are not filtered out, and the left joins keep records that have no row in
        // the other tables, so a new record, a changed amount or a changed voiding mark all show.
        // The fixed order makes two snapshots comparable.
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.Kayit_No, k.Evrak_No, k.Evrak_Kodu, k.Sil, c.Ftr, "
                               "h.Tutar_Ytl, st.Cikan1 FROM Kayit k LEFT JOIN Cari_Sip c ON "
                               "c.Kayit_No = k.Kayit_No LEFT JOIN Cari_H h ON h.Kayit_No = "
                               "k.Kayit_No LEFT JOIN Stok_H st ON st.Kayit_No = k.Kayit_No "
                               "ORDER BY k.Kayit_No"));
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList r;
            // Seven is the number of columns selected above; a column added there must be counted
            // here to be compared.
            for (int i = 0; i < 7; ++i) {
                r << s.deger(i).toString();
            }
            l << r.join(QLatin1Char('/'));
        }
        return l;
    }
    double cikan(const QString& sid) const {
        // Only live records count, and the sum is 0 rather than null when the item has none.
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(s.Cikan1), 0) FROM Stok_H s JOIN "
                                       "Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                       "s.Stok_Kodu = ?"),
                        {sid})
            .toDouble();
    }

  private:
    EkstreKancalari eskiKancalar_;
};

TEST_P(BayatKayitTest, AnOrderConvertedWhileOpenIsNeverSavedAgain) {
    ASSERT_TRUE(belgeAc(QStringLiteral("SIPARIS")));
    // A QPointer turns null if the window is destroyed, so the later assertion proves that the
    // stale window is still there to be saved.
    QPointer<EvrakPenceresi> siparis = b;
    basligiYaz(SatisSiparisi);
    satirGir(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("50"));
    tikla(b->KAYDET);
    ASSERT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    ASSERT_EQ(b->TxtFtrNo->text(), QStringLiteral("S50"));
    ASSERT_EQ(kayitlar(QStringLiteral("S50"), true).size(), 2) << "the line and its cost";

    auto* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(faturalandir(2, e->GRID4, QStringLiteral("501")), DonusumMesaji::Tamam);
    ASSERT_EQ(kayitlar(QStringLiteral("501")).size(), 3) << "line, cost and VAT";
    // Taken after the conversion, so its own writes are already in the snapshot and any difference
    // comes from the stale save.
    const QStringList once = hepsi();
    const double bakiyeOnce = bakiye();

    ASSERT_TRUE(siparis);
    b = siparis;
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), SiparisMesaji::Donusturulmus);
    EXPECT_EQ(hepsi(), once) << "nothing written";
    EXPECT_TRUE(kayitlar(QStringLiteral("S50"), true).isEmpty()) << "no open order line again";
    EXPECT_DOUBLE_EQ(bakiye(), bakiyeOnce);
    // 2 x 50 = 100 plus 18 VAT: the customer is charged once.
    EXPECT_DOUBLE_EQ(bakiye(), 118.0);

    // A line deleted in the stale window is refused the same way.
    b->GRID1->setCurrentCell(0, 2);
    b->StyleButon4->click();
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), SiparisMesaji::Donusturulmus);
    EXPECT_EQ(hepsi(), once);
}

TEST_P(BayatKayitTest, ADispatchNoteConvertedWhileOpenIsNeverSavedAgain) {
    ASSERT_TRUE(irsaliyeAc());
    QPointer<EvrakPenceresi> irsaliye = b;
    basligiYaz(SatisIrsaliyesi);
    // The note's number is typed here, while the order test leaves it to the counter.
    b->TxtFtr->setText(QStringLiteral("700"));
    satirGir(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("40"));
    tikla(b->KAYDET);
    ASSERT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    ASSERT_EQ(cikan(QStringLiteral("0001")), 3.0);

    auto* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(faturalandir(1, e->GRID3, QStringLiteral("502")), DonusumMesaji::Tamam);
    const QStringList once = hepsi();
    // Still 3: the goods left stock with the note, and the invoice made from it adds no second
    // outflow.
    ASSERT_EQ(cikan(QStringLiteral("0001")), 3.0);

    ASSERT_TRUE(irsaliye);
    b = irsaliye;
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj(), DegismisKalemMesaji::Irsaliye);
    EXPECT_EQ(hepsi(), once) << "nothing written";
    EXPECT_EQ(cikan(QStringLiteral("0001")), 3.0) << "the goods leave once";
}

// An order one window loaded and another deleted: its save never brings it back.
TEST_P(BayatKayitTest, AnOrderDeletedElsewhereIsNotWrittenAgain) {
    EvrakModeli m =
        belgeModeli(SatisSiparisi, QStringLiteral("S60"), {{"0001", "1", "Adet", "20", "20"}});
    // The save records the stored number in m, so m afterwards stands for a window that still
    // holds the order.
    ASSERT_EQ(siparisKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    // The delete must have voided something, or the refusal below would prove nothing.
    ASSERT_GT(siparisSil(sirket(), QStringLiteral("S60"), EvrakKodu::Satis_Siparisi,
                         QStringLiteral("001")),
              0);
    const QStringList once = hepsi();
    // The save answers its refusal as text; an empty optional would mean that the order was
    // written.
    EXPECT_EQ(siparisKaydet(sirket(), m, QStringLiteral("001")),
              std::optional<QString>(SiparisMesaji::Donusturulmus));
    EXPECT_EQ(hepsi(), once);
}

ONM_MOTORLAR(BayatKayitTest);

}  // namespace
}  // namespace onm::test
