// The conversion window on a real display, filled through the statement's "Faturalandır";
// with ONM_EKRAN_KLASORU set its picture is saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include "core/Kaydedici.h"
#include "documents/EvrakModeli.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/conversion/FATURALASTIR.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "ekran/EkranOrtami.h"
#include "ekran/GorunumDenetimi.h"
#include "ekran/XSunucusu.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/SOLFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

class DonusumEkrani : public test::EkranTesti {
  protected:
    // A line of Deniz's sales dispatch note, as the dispatch-note window posts it.
    void irsaliyeSatiri(const char* no, int gun, const char* sid, double miktar, double tutar) {
        stokSatiri(false, no, gun, sid, miktar, tutar);
    }
    // A line of Deniz's sales order, as the order window posts it.
    void siparisSatiri(const char* no, int gun, const char* sid, double miktar, double tutar) {
        stokSatiri(true, no, gun, sid, miktar, tutar);
    }
    void stokSatiri(bool siparis, const char* no, int gun, const char* sid, double miktar,
                    double tutar) {
        KayitTamponu t;
        t.Tarih = QDate(2026, 3, gun);
        t.taraflariYaz({120, QStringLiteral("01"), QStringLiteral("0001")},
                       {600, QStringLiteral("01"), QString::fromLatin1(sid)});
        t.Evrak_Kodu = siparis ? 7 : 5;
        t.islem_Kod = siparis ? 2 : 14;
        t.Evrak_No = QString::fromLatin1(no);
        t.islem_Dvz = QStringLiteral("YTL");
        t.Tutar_Ytl = tutar;
        t.Tutar_Dvz1 = 0.0;
        t.Tutar_Dvz2 = 0.0;
        t.Doviz_Kuru = 0.0;
        t.B_Fiyat = tutar / miktar;
        t.Stok_Kodu = QString::fromLatin1(sid);
        t.Giren1 = 0.0;
        t.Cikan1 = miktar;
        t.Birim1 = QStringLiteral("Adet");
        t.Depo_Kodu = QStringLiteral("01");
        t.KDV = 18;
        t.Lot_No = 0;
        Islem islem(db);
        test::kartlariKilitle(db);
        if (siparis) {
            Kaydedici(db, t).SIPSTOKEKLE();
        } else {
            Kaydedici(db, t).STOKHEKLE();
        }
        islem.onayla();
    }
    static void hucreyeTikla(Izgara* g, int r, int c) {
        g->scrollTo(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(r, c)).center());
        isle();
    }
};

TEST_P(DonusumEkrani, DispatchNotesIntoAnInvoice) {
    ASSERT_TRUE(
        aliIleSirketeGir("2026", {"CARIHESAPEKSTRESI", "FATURA", "IRSALIYE", "SIRKETBILGILERI"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, KDV, A_Hs, Sil) VALUES (1, '0001', 'LMB-01', 'Masa Lambası', "
             "'01', 245, 'YTL', 'Adet', 18, 153, 0), (2, '0002', 'KBL-10', 'Uzatma Kablosu 10 m', "
             "'01', 89.9, 'YTL', 'Adet', 18, 153, 0)");
    irsaliyeSatiri("2026-17", 4, "0001", 4, 980);
    irsaliyeSatiri("2026-17", 4, "0002", 10, 899);
    irsaliyeSatiri("2026-21", 11, "0001", 2, 490);
    auto* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);
    tikla(e->sekmeDugmeleri[1]);
    ASSERT_EQ(e->GRID3->rowCount(), 3);
    // The tick column shows without scrolling on a screen of 1366 x 768.
    const QRect tik = e->GRID3->visualRect(e->GRID3->model()->index(0, 19));
    EXPECT_TRUE(e->GRID3->viewport()->rect().contains(tik)) << tik.x() << " " << tik.width();
    hucreyeTikla(e->GRID3, 0, 19);
    hucreyeTikla(e->GRID3, 2, 19);
    resimKaydet(QStringLiteral("ekstre-irsaliye-secimi"));
    tikla(e->BtnFtr);

    auto* f = bekle<FATURALASTIR>("FATURALASTIR");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 3);
    EXPECT_EQ(f->TxtGenTtr->text(), "2.795,42");
    EXPECT_TRUE(ekrandaOlmali(f));
    const QStringList kusurlar = test::gorunumHatalari(f);
    EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QStringLiteral("\n")).toStdString();
    resimKaydet(QStringLiteral("faturalastir"));
}

// A sales note whose amounts include VAT, saved before its lines kept the amounts they showed:
// three lines of 1 x 1,10 at 20 %, nets 0,91 + 0,92 + 0,92 = 2,75 and VAT 0,55. The first line's
// amount has no single answer, so the window says that the invoice is made of the nets with VAT
// on them, in words the screen draws whole beside the totals 2,75 / 0,55 / 3,30.
TEST_P(DonusumEkrani, ANoteStoredBeforeItsLinesKeptTheirAmountsSaysHowItConverts) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"CARIHESAPEKSTRESI", "FATURA", "IRSALIYE"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, KDV, A_Hs, Sil) VALUES (1, '0001', 'LMB-01', 'Masa Lambası', "
             "'01', 1.1, 'YTL', 'Adet', 20, 153, 0)");
    EvrakModeli m;
    m.baslik.tur = SatisIrsaliyesi;
    m.baslik.evrakNo = QStringLiteral("2026-30");
    m.baslik.unvan = QStringLiteral("Deniz");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("0001");
    m.baslik.tarih = m.baslik.vade = QDate(2026, 3, 4);
    m.secenekler.kdvDahil = true;
    EvrakKalemi k;
    k.sid = k.stokKodu = QStringLiteral("0001");
    k.stokAdi = QStringLiteral("Masa Lambası");
    k.miktar = Ondalik(1);
    k.birim = QStringLiteral("Adet");
    k.birimFiyat = k.tutar = *Ondalik::oku(QStringLiteral("1,10"));
    k.kdvOrani = Ondalik(20);
    k.depo = VarsayilanDepo;
    m.kalemleriYukle({k, k, k});
    ASSERT_EQ(irsaliyeKaydet(db, m, QStringLiteral("002")), std::nullopt);
    // As an earlier version left it: nets only.
    calistir(db, "UPDATE Stok_H SET Kdv_Dahil_Tutar = NULL, Kdv_Dahil_Fiyat = NULL");
    calistir(db, "UPDATE Fatura SET Kdv_Dahil_Tutar = NULL");

    auto* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);
    tikla(e->sekmeDugmeleri[1]);
    ASSERT_EQ(e->GRID3->rowCount(), 3);
    hucreyeTikla(e->GRID3, 0, 19);
    tikla(e->BtnFtr);
    auto* f = bekle<FATURALASTIR>("FATURALASTIR");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GRID1->rowCount(), 3);
    EXPECT_EQ((QStringList{f->TxtTtr->text(), f->TxtKdv->text(), f->TxtGenTtr->text()}),
              (QStringList{"2,75", "0,55", "3,30"}));
    EXPECT_EQ(f->LblNot->text(), DonusumMesaji::NetlerdenAktarim);
    EXPECT_TRUE(ekrandaOlmali(f));
    EXPECT_GE(f->LblNot->width(), f->LblNot->sizeHint().width()) << "the note is drawn whole";
    const QStringList kusurlar = test::gorunumHatalari(f);
    EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QStringLiteral("\n")).toStdString();
    resimKaydet(QStringLiteral("faturalastir-netlerden"));
}

// A click of the mouse, as the X server delivers it to whatever stands under the pointer,
// ticks a whole dispatch note in its tick cell and a click on its other line unticks it.
TEST_P(DonusumEkrani, AClickOnTheTickCellTicksTheNote) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"CARIHESAPEKSTRESI", "FATURA", "IRSALIYE"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, KDV, A_Hs, Sil) VALUES (1, '0001', 'LMB-01', 'Masa Lambası', "
             "'01', 245, 'YTL', 'Adet', 18, 153, 0)");
    irsaliyeSatiri("2026-17", 4, "0001", 4, 980);
    irsaliyeSatiri("2026-17", 4, "0001", 1, 245);
    irsaliyeSatiri("2026-21", 11, "0001", 2, 490);
    auto* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);
    tikla(e->sekmeDugmeleri[1]);
    ASSERT_EQ(e->GRID3->rowCount(), 3);
    const auto tikler = [&] {
        QStringList l;
        for (int r = 0; r < e->GRID3->rowCount(); ++r) {
            l << e->GRID3->model()->index(r, 19).data().toString();
        }
        return l;
    };
    // The main window is not the active one when the user comes back to it with the click.
    QWidget baska;
    baska.setWindowFlag(Qt::Tool);
    baska.setGeometry(10, 10, 40, 40);
    baska.show();
    baska.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
    const QPoint hucre = e->GRID3->visualRect(e->GRID3->model()->index(1, 19)).center();
    ASSERT_TRUE(test::xTikla(e->GRID3->viewport(), hucre));
    isle();
    EXPECT_EQ(tikler(), (QStringList{".", ".", ""}));
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "1.225,00");
    // The note's other line, far enough from the first click to be no double click.
    const QPoint diger = e->GRID3->visualRect(e->GRID3->model()->index(0, 19)).center();
    ASSERT_TRUE(test::xTikla(e->GRID3->viewport(), diger));
    isle();
    EXPECT_EQ(tikler(), (QStringList{"", "", ""}));
}

// The order tab as a user works it by the mouse, the main window not the active one: switched
// to by a click, a tick cell of a row not current clicked at once, the wheel turned and a row
// further down ticked, and the other line of that order unticking it.
TEST_P(DonusumEkrani, AClickOnTheTickCellTicksTheOrder) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"CARIHESAPEKSTRESI", "FATURA", "SIPARIS"}));
    ikiCariEkle(db);
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
             "Fyt1_Birim, Birim1, KDV, A_Hs, Sil) VALUES (1, '0001', 'LMB-01', 'Masa Lambası', "
             "'01', 100, 'YTL', 'Adet', 18, 153, 0)");
    // Twenty orders of two lines (1 and 2 lamps, 300,00 an order), one a day: the lines of
    // order k are the rows 2k and 2k + 1, more than the tab shows at once.
    constexpr int Siparisler = 20;
    for (int k = 0; k < Siparisler; ++k) {
        const QByteArray no = "S" + QByteArray::number(100 + k);
        siparisSatiri(no.constData(), 1 + k, "0001", 1, 100);
        siparisSatiri(no.constData(), 1 + k, "0001", 2, 200);
    }
    auto* e = ekstreAc(QStringLiteral("Deniz"));
    ASSERT_NE(e, nullptr);
    Izgara* g = e->GRID4;
    const auto tikler = [&] {
        QList<int> l;
        for (int r = 0; r < g->rowCount(); ++r) {
            if (g->model()->index(r, 19).data().toString() == QLatin1String(".")) {
                l << r;
            }
        }
        return l;
    };
    const auto tikla = [&](int r) {
        g->scrollTo(g->model()->index(r, 19));
        return test::xTikla(g->viewport(), g->visualRect(g->model()->index(r, 19)).center());
    };
    QWidget baska;
    baska.setWindowFlag(Qt::Tool);
    baska.setGeometry(10, 10, 40, 40);
    baska.show();
    baska.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));

    ASSERT_TRUE(test::xTikla(e->sekmeDugmeleri[2], QPoint(10, 5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->isVisible(); }, 5000));
    ASSERT_EQ(g->rowCount(), 2 * Siparisler);
    ASSERT_NE(g->currentRow(), 3);
    ASSERT_TRUE(tikla(3));
    isle();
    EXPECT_EQ(tikler(), (QList<int>{2, 3}));
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "300,00");

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(test::xTekerlek(g->viewport(), QPoint(100, 100), false));
    }
    isle();
    const int ilk = g->rowAt(0);
    ASSERT_GT(ilk, 4) << "the wheel turned no page";
    // The first line of an order shown near the top.
    const int satir = ilk + 2 + ilk % 2;
    ASSERT_TRUE(tikla(satir));
    isle();
    EXPECT_EQ(tikler(), (QList<int>{2, 3, satir, satir + 1}));
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "600,00");
    ASSERT_TRUE(tikla(satir + 1));
    isle();
    EXPECT_EQ(tikler(), (QList<int>{2, 3}));
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "300,00");
}

ONM_MOTORLAR(DonusumEkrani);

}  // namespace
}  // namespace onm
