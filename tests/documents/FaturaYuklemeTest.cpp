#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Oturum.h"
#include "documents/FaturaYuklemeOrtami.h"
#include "documents/invoice/FaturaYukleme.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"

namespace onm::test {
namespace {

using FaturaYukleme = FaturaYuklemeTesti;

QString satir(const FATURA* f, int i) {
    QStringList h;
    for (int s = 0; s < KalemSutunSayisi; ++s) {
        const QTableWidgetItem* o = f->GRID1->item(i, s);
        h << (o == nullptr ? QString() : o->text());
    }
    return h.join(QLatin1Char('|'));
}

// Each invoice type comes back with its type, its account from the side the type names, and
// its quantities from the columns the goods moved in.
TEST_P(FaturaYukleme, EachTypeLoadsItsTypeAccountAndQuantities) {
    struct Durum {
        const char* tur;
        int evrak, kalem, kdv;
        const char* unvan;
    };
    const Durum durumlar[] = {
        {"Satış Faturası", 1, 2, 3, "Çağrı Ltd."},
        {"Alış Faturası", 2, 6, 7, "Deniz AŞ"},
        {"Satış İade Faturası", 3, 9, 10, "Deniz AŞ"},
        {"Alış İade Faturası", 4, 12, 13, "Çağrı Ltd."},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        YazilanFatura y;
        y.no = QStringLiteral("T%1").arg(++n);
        y.evrakKodu = d.evrak;
        y.kalemKodu = d.kalem;
        y.kdvKodu = d.kdv;
        y.kalemler = {{QStringLiteral("0002"), 3, 10}, {QStringLiteral("0001"), 0, 100, 8, 2}};
        const QStringList nolar = kaydet(y);
        const auto yuklenen = faturaYukle(sirket(), {y.no, Maskeler{}, "30,25", "35,5"});
        ASSERT_TRUE(yuklenen);
        EXPECT_EQ(yuklenen->baslik.tur, QString::fromUtf8(d.tur));
        EXPECT_EQ(yuklenen->baslik.unvan, QString::fromUtf8(d.unvan));
        ASSERT_EQ(yuklenen->kalemler.size(), 2u);
        EXPECT_EQ(yuklenen->kalemler[0].miktar.duzMetin(), "3");
        EXPECT_EQ(yuklenen->kalemler[0].birim, "Adet");
        // A line in the card's second unit comes back in it.
        EXPECT_EQ(yuklenen->kalemler[1].miktar.duzMetin(), "2");
        EXPECT_EQ(yuklenen->kalemler[1].birim, "Koli");
        EXPECT_EQ(yuklenen->kalemler[0].kayitNo, nolar[0]);
        EXPECT_TRUE(yuklenen->kdvKaydiVar);
    }
}

// Enter in the number box fills the window from the saved rows: header, options, lines with
// their record numbers, the VAT and commission records, instalments; the totals follow.
TEST_P(FaturaYukleme, EnterFillsTheWindow) {
    YazilanFatura y;
    y.no = QStringLiteral("F100");
    y.vade = QDate(2024, 4, 5);
    y.para = QStringLiteral("USD");
    y.kur = 31.5;
    y.taksit = true;
    y.plasiyer = QStringLiteral("Ali Satıcı");
    y.genelIskonto = 1;
    y.toplamIsk = 5;
    YazilanKalem lamba{QStringLiteral("0001"), 2, 120, 18};
    lamba.iskOran = 10;
    lamba.isk = 24;
    lamba.lot = 7;
    lamba.maliyet = 150;
    lamba.aciklama = QStringLiteral("kırmızı");
    y.kalemler = {lamba, {QStringLiteral("0002"), 5, 10, 8}};
    const QStringList nolar = kaydet(y);
    ASSERT_TRUE(ac());
    numarayla(y.no);

    EXPECT_EQ(f->Cmbİslm->currentText(), QStringLiteral("Satış Faturası"));
    EXPECT_EQ(f->CmbHspAd->currentText(), QStringLiteral("Çağrı Ltd."));
    EXPECT_EQ(f->TxtHsp->text(), QStringLiteral("001"));
    EXPECT_EQ(f->TxtAhs->text(), QStringLiteral("120"));
    EXPECT_EQ(f->DtTrh->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(f->DtVade->text(), QStringLiteral("05.04.2024"));
    EXPECT_EQ(f->CmbPrBrm->currentText(), QStringLiteral("USD"));
    EXPECT_EQ(f->TxtDvzKur->text(), QStringLiteral("31,5"));
    EXPECT_EQ(f->TxtDvz2Kur->text(), QStringLiteral("35,5"));  // today's, from the top bar
    EXPECT_EQ(f->TxtAck->text(), QStringLiteral("Mart sevkiyatı"));
    EXPECT_EQ(f->TxtFtr->text(), y.no);
    EXPECT_EQ(f->FtrNo->text(), y.no);
    EXPECT_TRUE(f->OpTkst->isChecked());
    EXPECT_TRUE(f->Chİsk->isChecked());
    EXPECT_EQ(f->CmbTplmİsk->currentText(), QStringLiteral("5"));
    EXPECT_EQ(f->CmbPlsyr->currentText(), QStringLiteral("Ali Satıcı"));
    EXPECT_FALSE(f->TxtPlKyt->text().isEmpty());
    EXPECT_TRUE(f->YENIKART->isEnabled());
    EXPECT_TRUE(f->StyleButon9->isEnabled());
    EXPECT_FALSE(f->TxtKdvKyt->text().isEmpty());
    EXPECT_TRUE(f->KydYzdr->text().isEmpty());
    ASSERT_EQ(f->GRID1->rowCount(), 3);
    const QString maliyetNo =
        tekDeger(sirket(), "SELECT Alis_Kyt_No FROM Cari_H WHERE Kayit_No = ?", {nolar[0]})
            .toString();
    EXPECT_EQ(satir(f, 0),
              QStringLiteral("0001|A1|Lamba|2|Adet|120,00|18|10|24,00|216,00|7|150,00|%1|"
                             "01    Genel||%2|kırmızı")
                  .arg(nolar[0], maliyetNo));
    EXPECT_EQ(satir(f, 1), QStringLiteral("0002|B2|Kablo|5|Adet|10,00|8|0|0,00|50,00|0|0,00|%1|"
                                          "01    Genel||0|")
                               .arg(nolar[1]));
    // General discount of 5 % on 266,00.
    EXPECT_EQ(f->TxtİskTplm->text(), QStringLiteral("13,30"));
}

// A VAT-inclusive invoice shows its prices and amounts with the VAT added back to the stored
// net ones.
TEST_P(FaturaYukleme, VatIncludedShowsGrossFigures) {
    YazilanFatura y;
    y.no = QStringLiteral("F7");
    y.kdvDahil = 1;
    y.kalemler = {{QStringLiteral("0002"), 3, 10, 18}};
    kaydet(y);
    ASSERT_TRUE(ac());
    numarayla(y.no);
    EXPECT_TRUE(f->OpKdv->isChecked());
    EXPECT_EQ(hucre(0, KalemBirimFiyat), QStringLiteral("11,80"));
    EXPECT_EQ(hucre(0, KalemTutar), QStringLiteral("35,40"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("35,40"));
    EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("5,40"));
}

// Loading a second invoice leaves nothing of the first: no extra line, no record number of it.
TEST_P(FaturaYukleme, ASecondLoadKeepsNothingOfTheFirst) {
    YazilanFatura a;
    a.no = QStringLiteral("A1");
    a.plasiyer = QStringLiteral("Ali Satıcı");
    a.kalemler = {{QStringLiteral("0001"), 1, 100}, {QStringLiteral("0002"), 2, 10}};
    kaydet(a);
    YazilanFatura b;
    b.no = QStringLiteral("B1");
    b.kdvKaydi = false;
    b.kalemler = {{QStringLiteral("0002"), 4, 10}};
    const QStringList bNolar = kaydet(b);
    ASSERT_TRUE(ac());
    numarayla(a.no);
    ASSERT_EQ(f->GRID1->rowCount(), 3);
    mesajlar.mesajlar.clear();
    numarayla(b.no);
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{QStringLiteral("Dikkat Seçilen Faturanın Kdv Kaydı işlenmemiş.")});
    ASSERT_EQ(f->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(0, KalemKayitNo), bNolar[0]);
    EXPECT_TRUE(f->TxtKdvKyt->text().isEmpty());
    EXPECT_TRUE(f->TxtPlKyt->text().isEmpty());
    EXPECT_EQ(f->model().kalemSayisi(), 1);
    EXPECT_TRUE(f->model().silinecekKayitlar().isEmpty());
}

// A number without an invoice: the message, the window as it was, and no options row left
// behind. A document of another kind under the same number is not an invoice line.
TEST_P(FaturaYukleme, UnknownNumberChangesNothing) {
    YazilanFatura irsaliye;
    irsaliye.no = QStringLiteral("I5");
    irsaliye.evrakKodu = 5;
    irsaliye.kalemKodu = 14;
    irsaliye.kalemler = {{QStringLiteral("0002"), 1, 10}};
    kaydet(irsaliye);
    calistir(sirket(), "DELETE FROM Fatura");
    ASSERT_TRUE(ac());
    f->TxtAck->setText(QStringLiteral("el yazısı"));
    for (const QString& no : {QStringLiteral("YOK"), QStringLiteral("I5")}) {
        SCOPED_TRACE(no.toStdString());
        mesajlar.mesajlar.clear();
        numarayla(no);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt Bulunamadı")});
        EXPECT_EQ(f->TxtAck->text(), QStringLiteral("el yazısı"));
        EXPECT_EQ(f->GRID1->rowCount(), 1);
    }
    EXPECT_EQ(tekDeger(sirket(), "SELECT COUNT(*) FROM Fatura").toInt(), 0);
}

// A line whose cost posting was voided cannot be shown whole: the load stops with the error
// and leaves the window as it was; a voided invoice is not found at all; a line whose card was
// deleted still loads, so a re-save keeps the VAT of every live line.
TEST_P(FaturaYukleme, BrokenOrVoidedDocuments) {
    YazilanFatura y;
    y.no = QStringLiteral("F9");
    YazilanKalem k{QStringLiteral("0001"), 1, 100};
    k.maliyet = 80;
    y.kalemler = {k, {QStringLiteral("0002"), 1, 10}};
    const QStringList nolar = kaydet(y);
    calistir(sirket(), "UPDATE Stok_Tanim SET Sil = 1 WHERE SID2 = '0002'");
    ASSERT_TRUE(ac());
    numarayla(y.no);
    EXPECT_EQ(f->GRID1->rowCount(), 3);
    EXPECT_EQ(hucre(1, KalemStokAdi), QStringLiteral("Kablo"));

    f->YENI_Click();
    calistir(sirket(),
             "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = (SELECT Alis_Kyt_No FROM Cari_H WHERE "
             "Kayit_No = ?)",
             {nolar[0]});
    mesajlar.mesajlar.clear();
    numarayla(y.no);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_EQ(f->GRID1->rowCount(), 1);
    EXPECT_TRUE(f->CmbHspAd->currentText().isEmpty());

    calistir(sirket(), "UPDATE Kayit SET Sil = 1 WHERE Evrak_No = ?", {y.no});
    mesajlar.mesajlar.clear();
    numarayla(y.no);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt Bulunamadı")});
}

// The grouped view: one line per card, unit, price, VAT rate and depot with summed quantities
// and amounts, each in the unit it was typed in (2 Adet at 100,00 and 1 Koli at 100,00 are two
// groups, 200,00 and 100,00, not 14 Adet beside 300,00); saving and line editing off, printing
// on; "Aç" brings the invoice back and the buttons as the rights allow.
TEST_P(FaturaYukleme, GroupedViewAndBack) {
    YazilanFatura y;
    y.no = QStringLiteral("G1");
    YazilanKalem ikinci{QStringLiteral("0001"), 0, 100, 18, 1};  // one box of 12
    y.kalemler = {{QStringLiteral("0001"), 2, 100},
                  {QStringLiteral("0002"), 3, 10},
                  ikinci,
                  {QStringLiteral("0001"), 1, 90},
                  {QStringLiteral("0002"), 1, 10, 18, 0, 0, 0, 0, -1, {}, QStringLiteral("02")}};
    kaydet(y);
    for (int yetki : {1, 2}) {
        SCOPED_TRACE(yetki);
        hak(QStringLiteral("FATURA"), 1, yetki == 1 ? 1 : 0);
        ASSERT_TRUE(ac());
        numarayla(y.no);
        f->StyleButon9->click();
        olaylar();
        EXPECT_EQ(f->StyleButon9->text(), QStringLiteral("Aç"));
        ASSERT_EQ(f->GRID1->rowCount(), 6);
        EXPECT_EQ(satir(f, 0), QStringLiteral("0001|A1|Lamba|2|Adet|100,00|18|0|0,00|200,00|0|0,00|"
                                              "0|Genel|0|0|"));
        EXPECT_EQ(satir(f, 1), QStringLiteral("0002|B2|Kablo|3|Adet|10,00|18|0|0,00|30,00|0|0,00|"
                                              "0|Genel|0|0|"));
        EXPECT_EQ(satir(f, 2), QStringLiteral("0001|A1|Lamba|1|Koli|100,00|18|0|0,00|100,00|0|0,00|"
                                              "0|Genel|0|0|"));
        EXPECT_EQ(hucre(3, KalemBirimFiyat), QStringLiteral("90,00"));
        EXPECT_EQ(hucre(4, KalemDepo), QStringLiteral("Şube"));
        EXPECT_EQ(f->TxtTplm->text(), QStringLiteral("430,00"));
        EXPECT_FALSE(f->KAYDET->isEnabled());
        EXPECT_FALSE(f->StyleButon3->isEnabled());
        EXPECT_TRUE(f->BtnYzdr->isEnabled());

        f->StyleButon9->click();
        olaylar();
        EXPECT_EQ(f->StyleButon9->text(), QStringLiteral("Grupla"));
        EXPECT_EQ(f->GRID1->rowCount(), 6);
        EXPECT_EQ(f->KAYDET->isEnabled(), yetki == 1);
        EXPECT_EQ(f->StyleButon3->isEnabled(), yetki == 1);
        EXPECT_FALSE(f->BtnYzdr->isEnabled());
        pencereyiKapat(f);
        olaylar();
    }
}

// Leaving the grouped view, by "Aç", by "Yeni" or by loading another invoice, gives the window
// back its "Ekle", "Sil" and line "Sil", and the button its "Grupla"; a line deletes again.
TEST_P(FaturaYukleme, LeavingTheGroupedViewGivesTheButtonsBack) {
    YazilanFatura y;
    y.no = QStringLiteral("G1");
    y.kalemler = {{QStringLiteral("0001"), 2, 100}, {QStringLiteral("0002"), 3, 10}};
    kaydet(y);
    y.no = QStringLiteral("G2");
    kaydet(y);
    enum Cikis { Ac, Yeni, Yukle };
    for (const Cikis cikis : {Ac, Yeni, Yukle}) {
        SCOPED_TRACE(cikis);
        ASSERT_TRUE(ac());
        numarayla(QStringLiteral("G1"));
        QTest::mouseClick(f->StyleButon9, Qt::LeftButton);
        olaylar();
        ASSERT_EQ(f->StyleButon9->text(), QStringLiteral("Aç"));
        ASSERT_FALSE(f->StyleButon3->isEnabled());
        if (cikis == Ac) {
            QTest::mouseClick(f->StyleButon9, Qt::LeftButton);
        } else if (cikis == Yeni) {
            QTest::mouseClick(f->YENI, Qt::LeftButton);
        } else {
            numarayla(QStringLiteral("G2"));
        }
        olaylar();
        EXPECT_EQ(f->StyleButon9->text(), QStringLiteral("Grupla"));
        for (QWidget* w :
             {static_cast<QWidget*>(f->StyleButon3), static_cast<QWidget*>(f->Sil_),
              static_cast<QWidget*>(f->StyleButon4), static_cast<QWidget*>(f->KAYDET)}) {
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        }
        if (cikis != Yeni) {
            ASSERT_EQ(f->GRID1->rowCount(), 3);
            f->GRID1->setCurrentCell(0, KalemStokKodu);
            QTest::mouseClick(f->StyleButon4, Qt::LeftButton);
            olaylar();
            EXPECT_EQ(f->GRID1->rowCount(), 2);
        }
        pencereyiKapat(f);
        olaylar();
    }
}

ONM_MOTORLAR(FaturaYukleme);

}  // namespace
}  // namespace onm::test
