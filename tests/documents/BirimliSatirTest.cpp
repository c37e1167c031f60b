#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Kodlar.h"
#include "documents/AcanPencereler.h"
#include "documents/BelgeKaydi.h"
#include "documents/IrsaliyeOrtami.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/conversion/FATURALASTIR.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "stock/BirimliKart.h"
#include "stocktools/HaneYazma.h"

namespace onm::test {
namespace {

namespace KS = SatirSutunu;

// A sales dispatch note and a sales order typed in their windows as a clerk types them, then
// looked at where their lines are listed: the dispatch list, the statement's dispatch-note and
// order tabs and the conversion window.
// Cards saved by the card engine: Çay kept in KUTU of 12 AD., Peynir kept in KG of 1000 GR.
class BirimliSatirTest : public BelgeTesti {
  protected:
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
        birimliKart(QStringLiteral("CAY"), QStringLiteral("Çay"), QStringLiteral("KUTU"),
                    QStringLiteral("AD."), QStringLiteral("12"));
        birimliKart(QStringLiteral("PEY"), QStringLiteral("Peynir"), QStringLiteral("KG"),
                    QStringLiteral("GR"), QStringLiteral("1000"));
        hak(QStringLiteral("SIPARIS"), 1, 1);
        pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
        pencereKaydet<FATURALASTIR>(QStringLiteral("FATURALASTIR"));
    }
    void TearDown() override {
        acanlar::acanlariKapat();
        pencereKaydiniKaldir(QStringLiteral("FATURALASTIR"));
        pencereKaydiniKaldir(QStringLiteral("SIPARIS"));
        BelgeTesti::TearDown();
    }

    // A line typed as a clerk types it: the code with Enter, the quantity, the unit typed over
    // the card's first, the price, "Ekle".
    void kalemEkle(const char* kod, const char* miktar, const char* birim, const char* fiyat) {
        yaz(b->TxtStkKd, QString::fromLatin1(kod));
        enter(b->TxtStkKd);
        yaz(b->TxtMktr1, QString::fromLatin1(miktar));
        enter(b->TxtMktr1);
        yaz(b->CmbBrm, QString::fromLatin1(birim));
        enter(b->CmbBrm);
        ASSERT_TRUE(b->CmbBrmFyt->hasFocus());
        QTest::keyClicks(b->CmbBrmFyt->lineEdit(), QString::fromLatin1(fiyat));
        tikla(b->StyleButon3);
    }

    // A sales document of the window `pencere` to "Çağrı Ltd.", amounts without VAT: 18 AD. of
    // Çay at 10,00 (180,00; 1,5 KUTU), 125 GR of Peynir at 0,25 (31,25; 0,125 KG) and 2 KUTU of
    // Çay at 120,00 (240,00), typed and saved in the window; answers the number it was saved
    // under.
    QString belgeYaz(const char* pencere, const QString& tur, const QString& no) {
        if (belgeAc(QString::fromLatin1(pencere)) == nullptr) {
            ADD_FAILURE() << pencere << " did not open";
            return {};
        }
        if (b->OpKdv->isChecked()) {
            tikla(b->OpKdv);
        }
        basligiYaz(tur);
        if (!b->TxtFtr->isReadOnly()) {
            yaz(b->TxtFtr, no);
        }
        kalemEkle("CAY", "18", "AD.", "10");
        kalemEkle("PEY", "125", "GR", "0,25");
        kalemEkle("CAY", "2", "KUTU", "120");
        EXPECT_EQ(b->model().kalemSayisi(), 3) << sonMesaj().toStdString();
        mesajlar.mesajlar.clear();
        tikla(b->KAYDET);
        EXPECT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::KayitTamam))
            << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
        const QString kayitliNo = b->TxtFtrNo->text();
        pencereyiKapat(b);
        olaylar();
        return kayitliNo;
    }

    // The stock rows of the live sales invoices, in posting order: out in the first/second
    // unit, the unit the line shows and its YTL amount.
    QStringList faturaSatirlari() const {
        Sorgu s(sirket(),
                QStringLiteral(
                    "SELECT s.Cikan1, s.Cikan2, s.Birim1, s.Birim2, c.Tutar_Ytl FROM Kayit k "
                    "JOIN Stok_H s ON s.Kayit_No = k.Kayit_No JOIN Cari_H c ON c.Kayit_No = "
                    "k.Kayit_No WHERE k.Evrak_Kodu = ? AND k.Sil = 0 ORDER BY k.Kayit_No"),
                {EvrakKodu::Satis_Faturasi});
        s.calistir();
        QStringList l;
        const auto sayi = [](const QVariant& v) { return QString::number(v.toDouble(), 'g', 12); };
        while (s.sonraki()) {
            const bool ikinci = s.deger(1).toDouble() != 0;
            l << QStringLiteral("%1/%2 %3 %4")
                     .arg(sayi(s.deger(0)), sayi(s.deger(1)), s.deger(ikinci ? 3 : 2).toString(),
                          sayi(s.deger(4)));
        }
        return l;
    }
};

// Each line shows in the unit it was typed in, beside its price and amount, so that quantity ×
// price = amount in every view, at 2 and at 0 quantity decimals (125 GR is not 0,13 KG nor a
// blank, 18 AD. is not 2 KUTU); the line typed in the first unit shows as it always did.
TEST_P(BirimliSatirTest, ViewsShowALineInTheUnitItWasTypedIn) {
    struct Durum {
        int hane;  // the company's quantity decimals
        // Per line: quantity, unit, price, amount.
        QList<QStringList> satirlar;
    };
    const Durum durumlar[] = {
        {2,
         {{"18,00", "AD.", "10,00", "180,00"},
          {"125,00", "GR", "0,25", "31,25"},
          {"2,00", "KUTU", "120,00", "240,00"}}},
        {0,
         {{"18", "AD.", "10,00", "180,00"},
          {"125", "GR", "0,25", "31,25"},
          {"2", "KUTU", "120,00", "240,00"}}},
    };
    const QString belgeNo = belgeYaz("IRSALIYE", SatisIrsaliyesi, QStringLiteral("100"));
    const QString siparisNo = belgeYaz("SIPARIS", SatisSiparisi, QStringLiteral("S1"));
    ASSERT_FALSE(HasFailure());
    acanlar::acanlariHazirla([this](const QString& a, int o, int y) { hak(a, o, y); });
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.hane) + " quantity decimals");
        sirketHanesiYaz(6, d.hane);  // the quantity's
        ASSERT_FALSE(HasFatalFailure());

        auto* l = acanlar::listeyiAc<IRSALIYELIST>("IRSALIYELIST");
        ASSERT_NE(l, nullptr);
        tikla(l->BtnAra);
        ASSERT_TRUE(acanlar::aramaBitti(l));
        QList<QStringList> liste;
        ASSERT_FALSE(l->satirlar().empty());
        for (int r = 0; r < static_cast<int>(l->satirlar().size()); ++r) {
            if (l->hucre(r, KS::EvrakNo) == belgeNo) {
                liste << QStringList{l->hucre(r, KS::Miktar), l->hucre(r, KS::Birim),
                                     l->hucre(r, KS::Fiyat)};
            }
        }
        QList<QStringList> beklenen;
        for (const QStringList& s : d.satirlar) {
            beklenen << s.mid(0, 3);
        }
        EXPECT_EQ(liste, beklenen) << "the dispatch list";
        pencereyiKapat(l);
        acanlar::isle();

        CARIEKSTRE* e = acanlar::ekstreyiAc(QStringLiteral("Çağrı Ltd."));
        ASSERT_NE(e, nullptr);
        acanlar::sekmeyiAc(e, 1);
        QList<QStringList> sekme;
        int ilk = -1;
        for (int r = 0; r < e->GRID3->model()->rowCount(); ++r) {
            if (e->GRID3->metin(r, acanlar::EvrakNoSutunu) == belgeNo) {
                ilk = ilk < 0 ? r : ilk;
                // Quantity, unit, price and the YTL amount.
                sekme << QStringList{e->GRID3->metin(r, 10), e->GRID3->metin(r, 11),
                                     e->GRID3->metin(r, 12), e->GRID3->metin(r, 15)};
            }
        }
        EXPECT_EQ(sekme, d.satirlar) << "the statement's dispatch-note tab";
        ASSERT_GE(ilk, 0);
        acanlar::sekmeyiAc(e, 2);
        QList<QStringList> siparisler;
        for (int r = 0; r < e->GRID4->model()->rowCount(); ++r) {
            if (e->GRID4->metin(r, acanlar::EvrakNoSutunu) == siparisNo) {
                siparisler << QStringList{e->GRID4->metin(r, 10), e->GRID4->metin(r, 11),
                                          e->GRID4->metin(r, 12), e->GRID4->metin(r, 15)};
            }
        }
        EXPECT_EQ(siparisler, d.satirlar) << "the statement's order tab";
        acanlar::sekmeyiAc(e, 1);

        // The note ticked and sent to the conversion window, whose grid has no unit column: a
        // line in the second unit carries its unit beside its quantity.
        acanlar::hucreyeTikla(e->GRID3, ilk, 19);
        QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
        acanlar::isle();
        auto* f = qobject_cast<FATURALASTIR*>(acikPencere(QStringLiteral("FATURALASTIR")));
        ASSERT_NE(f, nullptr);
        QList<QStringList> donusum;
        for (int r = 0; r < f->GRID1->rowCount(); ++r) {
            // The sales quantity, price and amount.
            donusum << QStringList{f->GRID1->item(r, 6)->text(), f->GRID1->item(r, 7)->text(),
                                   f->GRID1->item(r, 9)->text()};
        }
        EXPECT_EQ(donusum, (QList<QStringList>{
                               {d.satirlar[0][0] + " AD.", "10,00", "180,00"},
                               {d.satirlar[1][0] + " GR", "0,25", "31,25"},
                               {d.satirlar[2][0], "120,00", "240,00"},
                           }))
            << "the conversion window";
        // 180,00 + 31,25 + 240,00
        EXPECT_EQ(f->TxtTtr->text(), "451,25");
        if (d.hane == 0) {
            // Converted, the invoice moves what the note moved: 18 / 12 = 1,5 KUTU and
            // 125 / 1000 = 0,125 KG, the typed figures beside them.
            mesajlar.mesajlar.clear();
            tikla(f->BtnKyt);
            EXPECT_TRUE(mesajlar.mesajlar.contains(DonusumMesaji::Tamam))
                << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(faturaSatirlari(),
                      (QStringList{"1.5/18 AD. 180", "0.125/125 GR 31.25", "2/0 KUTU 240"}));
        }
        pencereyiKapat(f);
        pencereyiKapat(e);
        acanlar::isle();
    }
}

// The invoice's grouped view (and the grouped print of a converted invoice, which reads the
// same groups) shows each line in the unit it was typed in: 18 AD. of Çay at 10,00 is not 1,5
// KUTU at a piece's price, and 125 GR of Peynir is not 0,125 KG at 0,25 a gram. Two lines of
// the same goods at one price make one group: 18 + 6 AD. at 10,00 = 240,00.
TEST_P(BirimliSatirTest, TheGroupedInvoiceShowsEachLineInTheUnitItWasTypedIn) {
    ASSERT_NE(belgeAc(QStringLiteral("FATURA")), nullptr);
    if (b->OpKdv->isChecked()) {
        tikla(b->OpKdv);
    }
    basligiYaz(SatisFaturasi);
    yaz(b->TxtFtr, QStringLiteral("G1"));
    kalemEkle("CAY", "18", "AD.", "10");
    kalemEkle("PEY", "125", "GR", "0,25");
    kalemEkle("CAY", "2", "KUTU", "120");
    kalemEkle("CAY", "6", "AD.", "10");
    ASSERT_EQ(b->model().kalemSayisi(), 4) << sonMesaj().toStdString();
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    ASSERT_TRUE(mesajlar.mesajlar.contains(BelgeMesaji::KayitTamam))
        << mesajlar.mesajlar.join(QLatin1Char('|')).toStdString();

    tikla(b->StyleButon9);  // "Grupla"
    QStringList gruplar;
    for (int i = 0; i < b->model().kalemSayisi(); ++i) {
        const EvrakKalemi& k = b->model().kalem(i);
        gruplar << QStringLiteral("%1 %2 x %3 = %4")
                       .arg(k.miktar.duzMetin(), k.birim,
                            k.birimFiyat.value_or(Ondalik()).duzMetin(), k.tutar.duzMetin());
    }
    EXPECT_EQ(gruplar.join(QStringLiteral(" | ")).toStdString(),
              "24 AD. x 10 = 240 | 125 GR x 0,25 = 31,25 | 2 KUTU x 120 = 240");
}

ONM_MOTORLAR(BirimliSatirTest);

}  // namespace
}  // namespace onm::test
