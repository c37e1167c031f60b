/*
 * Drives the statement window and the document windows opened from it against a real database, to
 * check that a document which another action has since converted or deleted is not written again.
 * Each test stores a document through its engine and makes that copy outdated, by converting it
 * through the statement or deleting it. It then takes a text snapshot of the records, saves the
 * outdated copy and expects both a refusal message and an identical snapshot. The order matters:
 * the copy must be loaded before the change, and the snapshot taken after the change but before
 * the late save.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/AcanPencereler.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/conversion/FATURALASTIR.h"
#include "documents/dispatch/IRSALIYE.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreOrtami.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

// A document window opened from the statement and left open while the statement's
// "Faturalandır" takes its lines: its next "Kaydet" writes nothing, so the goods are never
// invoiced (or taken out of stock) twice.
class BayatKayit : public test::PencereOrtami {
  protected:
    void SetUp() override {
        PencereOrtami::SetUp();
        // A skip or fatal failure in the base SetUp does not leave this function by itself, so
        // without this check the steps below would run on an environment that was never set up.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* anahtar :
             {"CARIHESAPEKSTRESI", "FATURA", "IRSALIYE", "SIPARIS", "SIRKETBILGILERI"}) {
            hak(anahtar, 1, 1);
        }
        // The windows are found again by these names: faturalandir looks up "FATURALASTIR", and
        // the tests open "SIPARIS" and "IRSALIYE" from the statement's tabs.
        kaydet<CARIEKSTRE>("CARIEKSTRE");
        kaydet<CARIHESAPEKSTRESI>("CARIHESAPEKSTRESI");
        kaydet<FATURALASTIR>("FATURALASTIR");
        kaydet<SIPARIS>("SIPARIS");
        kaydet<IRSALIYE>("IRSALIYE");
        // evrakKancalari() hands out shared state, so the hooks are copied before being replaced
        // and TearDown can put them back for later tests.
        eskiEvrak_ = evrakKancalari();
        // Every question is answered yes, so a refused save in these tests comes from the engine's
        // check and not from a declined question.
        evrakKancalari().soruSor = [](const QString&) { return true; };
        evrakKancalari().yardimGoster = [](int) {};
        // S1 a card on the stock account: its sales lines carry a cost record.
        calistir(db, "UPDATE Stok_Tanim SET A_Hs = 153, Stok_Grubu = '01' WHERE SID2 = 'S1'");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            evrakKancalari() = eskiEvrak_;
        }
        PencereOrtami::TearDown();
    }

    // A document of two S1 for 50 each to "Müşteri A", saved by its own engine.
    EvrakModeli belge(const QString& tur, const QString& no) const {
        EvrakModeli m;
        m.baslik.tur = tur;
        m.baslik.evrakNo = no;
        m.baslik.unvan = musteri.unvan;
        m.baslik.anaHesap = musteri.ana;
        m.baslik.grup = musteri.grup;
        m.baslik.hesap = musteri.id;
        m.baslik.tarih = QDate(2026, 3, 2);
        m.baslik.vade = QDate(2026, 3, 2);
        EvrakKalemi k;
        k.sid = k.stokKodu = QStringLiteral("S1");
        k.stokAdi = QStringLiteral("Ürün S1");
        k.miktar = Ondalik(2);
        k.birim = QStringLiteral("AD.");
        k.birimFiyat = Ondalik(50);
        k.kdvOrani = Ondalik(18);
        // The amount is set by hand and has to agree with the lines above: 2 x 50 = 100.
        k.tutar = Ondalik(100);
        k.alisFiyati = Ondalik(60);
        k.depo = VarsayilanDepo;
        m.kalemleriYukle({k});
        return m;
    }

    // The tab's line ticked and turned into the invoice `no` through "Faturalandır" and the
    // conversion window's save; the conversion's last message.
    QString faturalandir(CARIEKSTRE* e, int sekme, Izgara* izgara, const QString& no) {
        // The tab number and the grid must belong together: 2 goes with GRID4 for orders, 1 with
        // GRID3 for dispatch notes.
        test::acanlar::sekmeyiAc(e, sekme);
        test::acanlar::hucreyeTikla(izgara, 0, 19);
        QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
        isle();
        auto* f = qobject_cast<FATURALASTIR*>(acikPencere(QStringLiteral("FATURALASTIR")));
        if (f == nullptr) {
            // The empty text differs from the success message, so a conversion window that did not
            // open fails the caller's assertion instead of crashing here.
            return {};
        }
        f->TxtFtr->setText(no);
        QTest::mouseClick(f->BtnKyt, Qt::LeftButton);
        isle();
        // With no messages the index is -1, for which value() gives an empty string, where last()
        // would not be allowed.
        return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1);
    }

    // Every record with its number, type, voiding mark and the rows beside it.
    QStringList hepsi() const {
        // The left joins keep records that have no row in a side table, and the fixed order lets
        // two snapshots be compared as plain lists. Voided records are included too, so a change
        // to the Sil mark alone also shows up.
        Sorgu s(db,
                QStringLiteral("SELECT k.Kayit_No, k.Evrak_No, k.Evrak_Kodu, k.Sil, c.Ftr, "
                               "h.Tutar_Ytl, st.Cikan1, ss.Cikan1 FROM Kayit k LEFT JOIN Cari_Sip "
                               "c ON c.Kayit_No = k.Kayit_No LEFT JOIN Cari_H h ON h.Kayit_No = "
                               "k.Kayit_No LEFT JOIN Stok_H st ON st.Kayit_No = k.Kayit_No LEFT "
                               "JOIN Stok_Sip ss ON ss.Kayit_No = k.Kayit_No ORDER BY k.Kayit_No"));
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList r;
            // The bound matches the eight selected columns; a column added to the query needs it
            // raised.
            for (int i = 0; i < 8; ++i) {
                r << s.deger(i).toString();
            }
            l << r.join(QLatin1Char('/'));
        }
        return l;
    }
    double sayi(const char* sql) const { return tekDeger(db, QString::fromUtf8(sql)).toDouble(); }

  private:
    EvrakKancalari eskiEvrak_;
};

TEST_P(BayatKayit, AnOrderConvertedWhileOpenIsNeverSavedAgain) {
    EvrakModeli m = belge(SatisSiparisi, QStringLiteral("S50"));
    ASSERT_EQ(siparisKaydet(db, m, QStringLiteral("001")), std::nullopt);
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    // QPointer turns null when the window is destroyed, so the second ASSERT_TRUE(s) proves that
    // the window outlived the conversion.
    QPointer<EvrakPenceresi> s =
        test::acanlar::sekmedenAc(e, 2, e->GRID4, QStringLiteral("S50"), "SIPARIS");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->TxtFtrNo->text(), QStringLiteral("S50"));
    // The window must already hold the order's line before the conversion, or its later save would
    // not be that of an outdated copy.
    ASSERT_EQ(s->model().kalemSayisi(), 1);

    ASSERT_EQ(faturalandir(e, 2, e->GRID4, QStringLiteral("501")), DonusumMesaji::Tamam);
    const QStringList once = hepsi();
    ASSERT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '501' AND Sil = 0"), 3)
        << "line, cost and VAT";

    ASSERT_TRUE(s);
    QTest::mouseClick(s->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.last(), SiparisMesaji::Donusturulmus);
    EXPECT_EQ(hepsi(), once) << "nothing written";
    // Looks for live order lines still marked as not invoiced; one left over could be ticked and
    // converted a second time.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit k JOIN Cari_Sip c ON c.Kayit_No = k.Kayit_No "
                   "WHERE k.Sil = 0 AND k.Evrak_Kodu = 7 AND c.Ftr = 0"),
              0)
        << "the goods cannot be invoiced again";
}

TEST_P(BayatKayit, ADispatchNoteConvertedWhileOpenIsNeverSavedAgain) {
    EvrakModeli m = belge(SatisIrsaliyesi, QStringLiteral("700"));
    ASSERT_EQ(irsaliyeKaydet(db, m, QStringLiteral("001")), std::nullopt);
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QPointer<EvrakPenceresi> i =
        test::acanlar::sekmedenAc(e, 1, e->GRID3, QStringLiteral("700"), "IRSALIYE");
    ASSERT_TRUE(i);
    ASSERT_EQ(i->model().kalemSayisi(), 1);

    ASSERT_EQ(faturalandir(e, 1, e->GRID3, QStringLiteral("502")), DonusumMesaji::Tamam);
    const QStringList once = hepsi();
    // Voided records are left out, so the sum counts only goods whose exit still stands; COALESCE
    // gives 0 instead of NULL when there are none.
    const char* cikan =
        "SELECT COALESCE(SUM(s.Cikan1), 0) FROM Stok_H s JOIN Kayit k ON "
        "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu = 'S1'";
    // After the conversion the 2 pieces count once, not once for the note and once for the
    // invoice. A note written again would bring the sum to 4.
    ASSERT_EQ(sayi(cikan), 2.0);

    ASSERT_TRUE(i);
    QTest::mouseClick(i->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar.last(), DegismisKalemMesaji::Irsaliye);
    EXPECT_EQ(hepsi(), once) << "nothing written";
    EXPECT_EQ(sayi(cikan), 2.0) << "the goods leave once";
}

// An order a window loaded and another deleted: its save never brings it back.
TEST_P(BayatKayit, AnOrderDeletedElsewhereIsNotWrittenAgain) {
    EvrakModeli m = belge(SatisSiparisi, QStringLiteral("S60"));
    ASSERT_EQ(siparisKaydet(db, m, QStringLiteral("001")), std::nullopt);
    // The version is read just before the deletion, so the order is deleted as it now stands,
    // while m keeps what it held after its own save.
    ASSERT_GT(
        siparisSil(db, QStringLiteral("S60"), EvrakKodu::Satis_Siparisi, QStringLiteral("001"),
                   belgeSurumu(db, QStringLiteral("S60"), {EvrakKodu::Satis_Siparisi})),
        0);
    // Taken after the deletion, so the comparison below covers the second save alone.
    const QStringList once = hepsi();
    // Deleted, not taken into an invoice: the refusal says so.
    EXPECT_EQ(siparisKaydet(db, m, QStringLiteral("001")),
              std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(hepsi(), once);
}

// TEST_P only defines the tests; they run with the parameters supplied here.
ONM_MOTORLAR(BayatKayit);

}  // namespace
}  // namespace onm
