#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

#include "core/Oturum.h"
#include "documents/FaturaYuklemeOrtami.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ortak/CiktiYakalama.h"
#include "ortak/SablonOlculeri.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm::test {
namespace {

class FaturaBaskisi : public FaturaYuklemeTesti {
  protected:
    void SetUp() override {
        FaturaYuklemeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        calistir(sirket(),
                 "UPDATE Hesaplar SET TAMUNVAN = 'Çağrı Ticaret Ltd. Şti.', Adres = 'Gül Sk. 3', "
                 "Ilce = 'Çankaya', Sehir = '06', Vergi_D = 'Kavaklıdere', Vergi_No = '1234567890' "
                 "WHERE MID1 = '001'");
    }

    static BaskiGirdisi girdi(int satirlar) {
        BaskiGirdisi g;
        g.dizayn = QStringLiteral("DENEME");
        g.unvan = QStringLiteral("Çağrı Ltd.");
        g.anaHesap = QStringLiteral("120");
        g.grup = QStringLiteral("01");
        g.hesap = QStringLiteral("001");
        g.ftrNo = QStringLiteral(" F100 ");
        g.genelToplam = QStringLiteral("1.180,50");
        g.paraBirimi = QStringLiteral("YTL");
        for (int i = 1; i <= satirlar; ++i) {
            QStringList s(KalemSutunSayisi);
            s[KalemStokKodu] = QStringLiteral("K%1").arg(i);
            s[KalemMiktar] = QString::number(i);
            s[KalemTutar] = QStringLiteral("1.000,25");
            g.kalemler.push_back(s);
        }
        return g;
    }
};

// The layout decides what goes where: rows not printed and names outside the vocabulary (or
// in another letter case) write nothing, a range gets the value in each cell, lines start at
// the first line row and end at the first line without an amount, a line cell on a header
// cell ends with the line's value, and an empty discount prints 0.
TEST_P(FaturaBaskisi, LayoutPlacesTheValues) {
    dizayn("Ftr_No", "H5");
    dizayn("Ftr_Tarihi", "H6", 0);
    dizayn("Aciklama", "B12", QVariant(QMetaType(QMetaType::Int)));
    dizayn("ftr_no", "H9");
    dizayn("Bilinmeyen", "H10");
    dizayn("TAMUNVAN", "B6:C7");
    dizayn("Sehir", "D8");
    dizayn("ToplamMetni", "A46");
    dizayn("Genel_Toplam", "J44");
    dizayn("Kalemler", " 20 ", 0);
    dizayn("Stok_Kodu", "A99");  // only the column letter counts
    dizayn("Miktar", "D");
    dizayn("Isk", "I");
    dizayn("Tutar", "H");     // the second line lands on H21, then ...
    dizayn("Ftr_No", "H21");  // ... a header cell the line overwrites
    BaskiGirdisi g = girdi(3);
    g.kalemler[2][KalemTutar].clear();  // the print ends before the third line
    g.kalemler.push_back(girdi(1).kalemler[0]);
    const auto yazimlar = baskiHucreleri(sirket(), g, FaturaBaskiKurallari);
    ASSERT_TRUE(yazimlar);
    const QMap<QString, QVariant> m = haritala(*yazimlar);
    EXPECT_EQ(m.value("H5"), QStringLiteral("F100"));
    for (const char* yok : {"H6", "B12", "H9", "H10", "A22", "A23"}) {
        EXPECT_FALSE(m.contains(yok)) << yok;
    }
    for (const char* h : {"B6", "C6", "B7", "C7"}) {
        EXPECT_EQ(m.value(h), QStringLiteral("Çağrı Ticaret Ltd. Şti.")) << h;
    }
    EXPECT_EQ(m.value("D8"), QStringLiteral("Ankara"));
    EXPECT_EQ(m.value("J44").toDouble(), 1180.5);
    EXPECT_TRUE(m.value("A46").toString().startsWith(QStringLiteral("YALNIZ")));
    EXPECT_EQ(m.value("A20"), QStringLiteral("K1"));
    EXPECT_EQ(m.value("D21").toDouble(), 2.0);
    EXPECT_EQ(m.value("I20").toDouble(), 0.0);
    EXPECT_EQ(m.value("H21").toDouble(), 1000.25);
    EXPECT_EQ(m.size(), 16);
}

// The printed total is the YTL figure (foreign lines are priced at the rate), so its words
// name YTL whatever the document's currency: a USD note of 3.540,00 never reads "... USD".
TEST_P(FaturaBaskisi, AmountInWordsNamesTheCurrencyOfTheTotal) {
    dizayn("ToplamMetni", "A46");
    dizayn("Kalemler", "20");
    for (const char* para : {"YTL", "USD", "EURO"}) {
        SCOPED_TRACE(para);
        BaskiGirdisi g = girdi(1);
        g.paraBirimi = QString::fromLatin1(para);
        g.genelToplam = QStringLiteral("3.540,00");
        for (const BaskiKurallari& k : {FaturaBaskiKurallari, IrsaliyeBaskiKurallari}) {
            const auto yazimlar = baskiHucreleri(sirket(), g, k);
            ASSERT_TRUE(yazimlar);
            EXPECT_EQ(haritala(*yazimlar).value("A46"),
                      QStringLiteral("YALNIZ, ÜÇBİNBEŞYÜZKIRK YTL"));
        }
    }
}

TEST_P(FaturaBaskisi, FaultsOfAccountAndLayout) {
    BaskiGirdisi g = girdi(1);
    g.hesap = QStringLiteral("999");
    EXPECT_FALSE(baskiHucreleri(sirket(), g, FaturaBaskiKurallari));
    // Another card of the same title is printed as itself, never as the first of that title.
    calistir(sirket(),
             "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Vergi_No, Ana_Hs, "
             "Grupkod, Sil) VALUES (9, '009', 'Çağrı Ltd.', 'Çağrı İkinci A.Ş.', "
             "'999', 120, '01', 0)");
    calistir(sirket(), "DELETE FROM Dzyn WHERE Dzyn_Adi = 'DENEME'");
    dizayn("TAMUNVAN", "B6");
    dizayn("V_No", "B7");
    dizayn("Kalemler", "20");
    g = girdi(1);
    g.hesap = QStringLiteral("009");
    const auto ikinci = baskiHucreleri(sirket(), g, FaturaBaskiKurallari);
    ASSERT_TRUE(ikinci);
    EXPECT_EQ(haritala(*ikinci).value("B6"), QStringLiteral("Çağrı İkinci A.Ş."))
        << QStringList(haritala(*ikinci).keys()).join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(haritala(*ikinci).value("B7"), QStringLiteral("999"));

    struct Durum {
        const char* alan;
        const char* konum;
    };
    for (const Durum d : {Durum{"Kalemler", "on"}, Durum{"Ftr_No", "5H"}, Durum{"Ftr_No", "H0"},
                          Durum{"Miktar", "!"}}) {
        SCOPED_TRACE(d.konum);
        calistir(sirket(), "DELETE FROM Dzyn WHERE Dzyn_Adi = 'DENEME'");
        dizayn("Kalemler", "15");
        dizayn(QString::fromUtf8(d.alan), QString::fromUtf8(d.konum));
        EXPECT_THROW(baskiHucreleri(sirket(), girdi(1), FaturaBaskiKurallari), VeriHatasi);
    }
    // Layout names become file names only in the strict form.
    EXPECT_EQ(dizaynSablonu(" FATURA "), QStringLiteral("FATURA.xlsx"));
    for (const char* ad : {"../FATURA", "a/b", "", ".."}) {
        EXPECT_TRUE(dizaynSablonu(QString::fromUtf8(ad)).isEmpty()) << ad;
    }
}

// A document of more lines than the template's table holds prints every line, and the totals,
// their labels and the amount in words move below the last line instead of being overwritten.
TEST_P(FaturaBaskisi, LongDocumentPushesTheTotalsDown) {
    struct Durum {
        const char* dizayn;
        BaskiKurallari kurallar;
    };
    for (const Durum& d :
         {Durum{"FATURA", FaturaBaskiKurallari}, Durum{"IRSALIYE", IrsaliyeBaskiKurallari}}) {
        BaskiGirdisi g = girdi(40);
        g.dizayn = QString::fromLatin1(d.dizayn);
        for (int i = 0; i < 40; ++i) {
            g.kalemler[i][KalemTutar] = QStringLiteral("%1,00").arg(i + 1);
        }
        // 1 + 2 + ... + 40 = 820; 18 % VAT on it is 147,60.
        g.toplam = QStringLiteral("820,00");
        g.iskToplam = QStringLiteral("0,00");
        g.araToplam = QStringLiteral("820,00");
        g.kdvToplam = QStringLiteral("147,60");
        g.genelToplam = QStringLiteral("967,60");
        const auto sayfa = baskiHucreleri(sirket(), g, d.kurallar);
        ASSERT_TRUE(sayfa);
        // 25 rows (15..39) hold lines; 15 more go in above row 39.
        EXPECT_EQ(sayfa->ekSatirYeri, 39);
        EXPECT_EQ(sayfa->ekSatir, 15);
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + g.dizayn + ".xlsx");
        ASSERT_TRUE(kitap);
        baskiyiDoldur(*kitap, *sayfa);
        const QString yol = klasor.filePath(g.dizayn + ".xlsx");
        ASSERT_TRUE(kitap->kaydet(yol));
        const auto okunan = CalismaKitabi::ac(yol);
        ASSERT_TRUE(okunan);
        for (int i = 1; i <= 40; ++i) {
            const QString r = QString::number(14 + i);
            EXPECT_EQ(okunan->oku("A" + r), QStringLiteral("K%1").arg(i)) << d.dizayn << i;
            EXPECT_EQ(okunan->oku("D" + r).toDouble(), i) << d.dizayn << i;
            EXPECT_EQ(okunan->oku("J" + r).toDouble(), i) << d.dizayn << i;
        }
        EXPECT_EQ(okunan->oku("H5"), QStringLiteral("F100"));
        const std::pair<const char*, double> toplamlar[] = {{"TOPLAM", 820.0},
                                                            {"İSKONTO", 0.0},
                                                            {"ARA TOPLAM", 820.0},
                                                            {"KDV", 147.6},
                                                            {"GENEL TOPLAM", 967.6}};
        int r = 55;
        for (const auto& [etiket, tutar] : toplamlar) {
            EXPECT_EQ(okunan->oku(QStringLiteral("I%1").arg(r)), QString::fromUtf8(etiket))
                << d.dizayn << r;
            EXPECT_DOUBLE_EQ(okunan->oku(QStringLiteral("J%1").arg(r)).toDouble(), tutar)
                << d.dizayn << r;
            ++r;
        }
        EXPECT_TRUE(okunan->oku("A61").toString().startsWith(QStringLiteral("YALNIZ, DOKUZYÜZ")))
            << okunan->oku("A61").toString().toStdString();
        for (const char* bos : {"A55", "A56", "A60", "H55", "J60"}) {
            EXPECT_TRUE(okunan->oku(bos).isNull()) << d.dizayn << bos;
        }
    }
}

// "Excele Gönder" for a loaded invoice: the delivered FATURA layout fills the shipped template,
// which opens in the spreadsheet program; the template itself stays as it was.
TEST_P(FaturaBaskisi, ExcelOutputOfALoadedInvoice) {
    QDir(klasor.path()).mkpath("Sablon");
    const QString sablon = klasor.filePath("Sablon/FATURA.xlsx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR "/FATURA.xlsx"), sablon));
    QFile oncesi(sablon);
    ASSERT_TRUE(oncesi.open(QIODevice::ReadOnly));
    const QByteArray ilk = oncesi.readAll();
    oturum().UygulamaYolu = klasor.path();
    YazilanFatura y;
    y.no = QStringLiteral("F100");
    y.kalemler = {{QStringLiteral("0001"), 2, 120, 18}, {QStringLiteral("0002"), 5, 10, 8}};
    kaydet(y);
    ASSERT_TRUE(ac());
    numarayla(y.no);
    f->BtnYzdr->setEnabled(true);
    f->BtnYzdr->click();
    EXPECT_TRUE(f->Frames2->isVisible());
    f->OpExc->click();
    QString acilan;
    {
        AcilanDosyalar yakalayici;
        f->StyleButon7->click();
        acilan = yakalayici.son();
    }
    olaylar();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_FALSE(f->Frames2->isVisible());
    const auto kitap = CalismaKitabi::ac(acilan);
    ASSERT_TRUE(kitap) << acilan.toStdString();
    EXPECT_EQ(kitap->oku("B6"), QStringLiteral("Çağrı Ticaret Ltd. Şti."));
    EXPECT_EQ(kitap->oku("B8"), QStringLiteral("Çankaya"));
    EXPECT_EQ(kitap->oku("D8"), QStringLiteral("Ankara"));
    EXPECT_EQ(kitap->oku("D9"), QStringLiteral("1234567890"));
    EXPECT_EQ(kitap->oku("H5"), QStringLiteral("F100"));
    EXPECT_EQ(kitap->oku("H6"), QStringLiteral("05.03.2024"));
    EXPECT_EQ(kitap->oku("B11"), QStringLiteral("USD : 30,25 / EURO : 35,5"));
    EXPECT_EQ(kitap->oku("B15"), QStringLiteral("Lamba"));
    EXPECT_EQ(kitap->oku("D15").toDouble(), 2.0);
    EXPECT_EQ(kitap->oku("F15").toDouble(), 120.0);
    EXPECT_EQ(kitap->oku("J16").toDouble(), 50.0);
    EXPECT_FALSE(kitap->oku("J17").isValid() && !kitap->oku("J17").isNull());
    EXPECT_EQ(kitap->oku("J40").toDouble(), 290.0);
    EXPECT_EQ(kitap->oku("J43").toDouble(), 47.2);
    EXPECT_EQ(kitap->oku("J44").toDouble(), 337.2);
    EXPECT_TRUE(kitap->oku("A46").toString().contains(QStringLiteral("ÜÇYÜZOTUZYEDİ")));
    // The template's own headings stay.
    EXPECT_EQ(kitap->oku("J14"), QStringLiteral("Tutar"));
    QFile sonrasi(sablon);
    ASSERT_TRUE(sonrasi.open(QIODevice::ReadOnly));
    EXPECT_EQ(sonrasi.readAll(), ilk);
}

// The shipped layouts put the document's number, dates, amounts and words and the party's title
// into the cells their templates hold wide enough for the widest of them.
TEST_P(FaturaBaskisi, ShippedLayoutsWriteIntoTheCellsTheirTemplatesAreMeasuredFor) {
    calistir(sirket(), "UPDATE Hesaplar SET TAMUNVAN = ? WHERE MID1 = '001'",
             {QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat")});
    const QString tutar = QStringLiteral("99.999.999,99");
    BaskiGirdisi g = girdi(2);
    g.ftrNo = QStringLiteral("FTR20260012345");
    g.tarih = g.vade = QStringLiteral("31.12.2026");
    g.toplam = g.iskToplam = g.araToplam = g.kdvToplam = g.genelToplam = tutar;
    for (QStringList& k : g.kalemler) {
        k[KalemBirimFiyat] = k[KalemIskonto] = k[KalemTutar] = tutar;
    }
    const std::pair<const char*, BaskiKurallari> dizaynlar[] = {
        {"FATURA", FaturaBaskiKurallari},
        {"IRSALIYE", IrsaliyeBaskiKurallari},
        {"SIPARIS", SiparisBaskiKurallari}};
    for (const auto& [dizayn, kurallar] : dizaynlar) {
        SCOPED_TRACE(dizayn);
        g.dizayn = QLatin1String(dizayn);
        const auto sayfa = baskiHucreleri(sirket(), g, kurallar);
        ASSERT_TRUE(sayfa);
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + dizaynSablonu(g.dizayn));
        ASSERT_TRUE(kitap);
        EXPECT_EQ(isaretsizYazimlar(*kitap, sayfa->yazimlar).join(QLatin1Char('\n')).toStdString(),
                  "");
    }
}

ONM_MOTORLAR(FaturaBaskisi);

}  // namespace
}  // namespace onm::test
