#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <optional>

#include "accounts/CKARTLIST.h"
#include "core/Oturum.h"
#include "documents/IrsaliyeOrtami.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Sorgu.h"
#include "platform/settings/Kayitlar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

class IrsaliyeBaskisi : public BelgeTesti {
  protected:
    void TearDown() override {
        BelgeTesti::TearDown();
        pencereKaydiniKaldir(QStringLiteral("CKARTLIST"));
    }
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        pencereKaydet<CKARTLIST>(QStringLiteral("CKARTLIST"));
        hak(QStringLiteral("CARIKART"), 1, 1);
        // Two accounts share a title; only the key tells them apart.
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
        hesap(QStringLiteral("002"), QStringLiteral("Çağrı Ltd."));
        calistir(sirket(),
                 "UPDATE Hesaplar SET TAMUNVAN = 'Çağrı Ticaret Ltd. Şti.', Adres = 'Gül Sk. 3', "
                 "Ilce = 'Çankaya', Sehir = '06' WHERE MID1 = '001'");
        calistir(sirket(),
                 "UPDATE Hesaplar SET TAMUNVAN = 'Çağrı Nakliyat A.Ş.', Sehir = '99' "
                 "WHERE MID1 = '002'");
        stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 120);
        stok(2, QStringLiteral("B2"), QStringLiteral("Kablo"), 10);
    }

    // A note of account 120-01-002 with lines of 118 at 18 % and 54 at 8 % VAT.
    static BaskiGirdisi girdi(int satirlar) {
        BaskiGirdisi g;
        g.dizayn = QStringLiteral("DENEME");
        g.unvan = QStringLiteral("Çağrı Ltd.");
        g.anaHesap = QStringLiteral("120");
        g.grup = QStringLiteral("01");
        g.hesap = QStringLiteral("002");
        g.ftrNo = QStringLiteral("I57");
        g.vade = QStringLiteral("01.04.2024");
        g.usdKuru = QStringLiteral("30,2500");
        g.paraBirimi = QStringLiteral("YTL");
        g.genelToplam = QStringLiteral("290,00");
        for (int i = 1; i <= satirlar; ++i) {
            QStringList s(KalemSutunSayisi);
            s[KalemStokKodu] = QStringLiteral("K%1").arg(i);
            s[KalemStokAdi] = QStringLiteral("Ad %1").arg(i);
            s[KalemAciklama] = QStringLiteral("Not %1").arg(i);
            s[KalemBirimFiyat] = i % 2 ? QStringLiteral("118,00") : QStringLiteral("54,00");
            s[KalemKdvOrani] = i % 2 ? QStringLiteral("18") : QStringLiteral("8");
            s[KalemTutar] = i % 2 ? QStringLiteral("236,00") : QStringLiteral("540,00");
            g.kalemler.push_back(s);
        }
        return g;
    }

    // The IRSALIYE template of the program folder, as shipped.
    void sablonKur() {
        QDir(klasor.path()).mkpath("Sablon");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR "/IRSALIYE.xlsx"),
                                klasor.filePath("Sablon/IRSALIYE.xlsx")));
        oturum().UygulamaYolu = klasor.path();
    }

    // A purchase note (no cost, no question) for the title typed, with VAT included: two
    // lines of 2 x 118 and 5 x 10, both at 18 % VAT.
    void notYaz() {
        ASSERT_TRUE(irsaliyeAc());
        // The title is two cards': the account list opens narrowed by it and the first card
        // is chosen there.
        yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(b->CmbHspAd);
        auto* liste = qobject_cast<CKARTLIST*>(acikPencere(QStringLiteral("CKARTLIST")));
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->GRID1->rowCount(), 2);
        liste->GRID1->setCurrentCell(0, 0);
        QTest::keyClick(liste->GRID1, Qt::Key_Return);
        olaylar();
        ASSERT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
        enter(b->CmbHspAd);
        b->Cmbİslm->setEditText(b->Cmbİslm->itemText(0));
        yaz(b->TxtFtr, QStringLiteral("A-77"));
        b->OpKdv->click();
        satirGir(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("118"));
        satirGir(QStringLiteral("B2"), QStringLiteral("5"), QStringLiteral("10"));
        ASSERT_EQ(b->model().kalemSayisi(), 2);
        ASSERT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        // The save enables "Yazdır".
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        olaylar();
        ASSERT_TRUE(b->BtnYzdr->isEnabled()) << mesajlar.mesajlar.join('|').toStdString();
        mesajlar.mesajlar.clear();
    }

    // Runs `baski` with "file" opens caught; the workbook opened last, read back.
    template <typename F>
    std::unique_ptr<CalismaKitabi> yakala(F baski) {
        QString acilan;
        {
            AcilanDosyalar yakalayici;
            baski();
            acilan = yakalayici.son();
        }
        olaylar();
        if (acilan.isEmpty()) {
            return nullptr;
        }
        return CalismaKitabi::ac(acilan);
    }

    QStringList yazicilar() const {
        QStringList adlar;
        for (int i = 0; i < b->CmbYzc->count(); ++i) {
            adlar << b->CmbYzc->itemText(i);
        }
        return adlar;
    }
};

// The rate prints as a number for a USD note only; with VAT included the prices and amounts
// print net of VAT, whichever currency.
TEST_P(IrsaliyeBaskisi, RateAndPricesByCurrencyAndVat) {
    dizayn("Doviz_Kuru", "B11");
    dizayn("Kalemler", "15");
    dizayn("Birim_Fiyat", "F");
    dizayn("Tutar", "J");
    struct Durum {
        const char* para;
        bool kdvDahil;
        std::optional<double> kur;
        double fiyat1, tutar1, fiyat2, tutar2;
    };
    const Durum durumlar[] = {
        {"USD", false, 30.25, 118, 236, 54, 540},
        {"YTL", false, std::nullopt, 118, 236, 54, 540},
        {"EURO", true, std::nullopt, 100, 200, 50, 500},
        {"USD", true, 30.25, 100, 200, 50, 500},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.para) + (d.kdvDahil ? " VAT included" : ""));
        BaskiGirdisi g = girdi(2);
        g.paraBirimi = QString::fromLatin1(d.para);
        g.kdvDahil = d.kdvDahil;
        const auto yazimlar = baskiHucreleri(sirket(), g, IrsaliyeBaskiKurallari);
        ASSERT_TRUE(yazimlar);
        const QMap<QString, QVariant> m = haritala(*yazimlar);
        EXPECT_EQ(m.contains("B11"), d.kur.has_value());
        if (d.kur) {
            EXPECT_EQ(m.value("B11").typeId(), QMetaType::Double);
            EXPECT_EQ(m.value("B11").toDouble(), *d.kur);
        }
        EXPECT_EQ(m.value("F15").toDouble(), d.fiyat1);
        EXPECT_EQ(m.value("J15").toDouble(), d.tutar1);
        EXPECT_EQ(m.value("F16").toDouble(), d.fiyat2);
        EXPECT_EQ(m.value("J16").toDouble(), d.tutar2);
    }
    // The invoice keeps its own forms: both rates as text, prices as the grid holds them.
    BaskiGirdisi g = girdi(1);
    g.kdvDahil = true;
    g.euroKuru = QStringLiteral("35,5");
    const QMap<QString, QVariant> m = haritala(*baskiHucreleri(sirket(), g, FaturaBaskiKurallari));
    EXPECT_EQ(m.value("B11"), QStringLiteral("USD : 30,2500 / EURO : 35,5"));
    EXPECT_EQ(m.value("F15").toDouble(), 118.0);
}

// A column whose row is not printed is left out, a "Kalemler" row places the lines whatever
// its state, only the first letter of a column's position counts, the lines end at the first
// one without an amount, an empty discount prints 0, and the due date and line description
// that an invoice prints have no place on a dispatch note.
TEST_P(IrsaliyeBaskisi, LayoutOfTheLines) {
    dizayn("Ftr_No", "H5");
    dizayn("Vade_Tarihi", "H7");
    dizayn("Kalemler", "18", 0);
    dizayn("Stok_Kodu", "AB12");
    dizayn("Stok_Adi", "B", 0);
    dizayn("Stok_Aciklama", "C");
    dizayn("Isk", "I");
    dizayn("Tutar", "J");
    BaskiGirdisi g = girdi(4);
    g.kalemler[1][KalemIskonto] = QStringLiteral("12,50");
    g.kalemler[2][KalemTutar] = QStringLiteral("  ");  // the lines end here
    const auto yazimlar = baskiHucreleri(sirket(), g, IrsaliyeBaskiKurallari);
    ASSERT_TRUE(yazimlar);
    const QMap<QString, QVariant> m = haritala(*yazimlar);
    EXPECT_EQ(m.value("H5"), QStringLiteral("I57"));
    EXPECT_EQ(m.value("A18"), QStringLiteral("K1"));
    EXPECT_EQ(m.value("A19"), QStringLiteral("K2"));
    EXPECT_EQ(m.value("I18").toDouble(), 0.0);
    EXPECT_EQ(m.value("I19").toDouble(), 12.5);
    EXPECT_EQ(m.value("J19").toDouble(), 540.0);
    for (const char* yok : {"H7", "B18", "C18", "A20", "A21", "AB12"}) {
        EXPECT_FALSE(m.contains(yok)) << yok;
    }
    EXPECT_EQ(m.size(), 7);
}

// The account is the one of the key, not the first of its title; a deleted one is not found.
TEST_P(IrsaliyeBaskisi, AccountByItsKey) {
    dizayn("TAMUNVAN", "B6");
    dizayn("Sehir", "D8");
    BaskiGirdisi g = girdi(0);
    auto m = haritala(*baskiHucreleri(sirket(), g, IrsaliyeBaskiKurallari));
    EXPECT_EQ(m.value("B6"), QStringLiteral("Çağrı Nakliyat A.Ş."));
    EXPECT_EQ(m.value("D8"), QString());  // a code the province table does not list
    g.hesap = QStringLiteral("001");
    m = haritala(*baskiHucreleri(sirket(), g, IrsaliyeBaskiKurallari));
    EXPECT_EQ(m.value("B6"), QStringLiteral("Çağrı Ticaret Ltd. Şti."));
    EXPECT_EQ(m.value("D8"), QStringLiteral("Ankara"));
    for (const char* ana : {"", "320", "abc"}) {
        g.anaHesap = QString::fromLatin1(ana);
        EXPECT_FALSE(baskiHucreleri(sirket(), g, IrsaliyeBaskiKurallari)) << ana;
    }
    g.anaHesap = QStringLiteral("120");
    calistir(sirket(), "UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '001'");
    EXPECT_FALSE(baskiHucreleri(sirket(), g, IrsaliyeBaskiKurallari));
}

// "Gönder" with "Excele Gönder" fills the shipped template with the note on screen; the
// conversion window's print gives the same prices and always the note's own layout.
TEST_P(IrsaliyeBaskisi, SendAndHiddenPrintGiveTheSameNote) {
    sablonKur();
    notYaz();
    b->BtnYzdr->click();
    ASSERT_TRUE(b->Frames2->isVisible());
    b->OpExc->click();
    auto kitap = yakala([&] { b->StyleButon7->click(); });
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_TRUE(kitap);
    EXPECT_FALSE(b->Frames2->isVisible());
    auto kontrol = [&](const CalismaKitabi& k) {
        EXPECT_EQ(k.oku("A1"), QStringLiteral("SEVK İRSALİYESİ"));
        EXPECT_EQ(k.oku("B6"), QStringLiteral("Çağrı Ticaret Ltd. Şti."));
        EXPECT_EQ(k.oku("D8"), QStringLiteral("Ankara"));
        EXPECT_EQ(k.oku("H5"), QStringLiteral("A-77"));
        EXPECT_EQ(k.oku("H6"), b->DtTrh->text());
        EXPECT_TRUE(k.oku("B11").isNull() || k.oku("B11").toString().isEmpty());
        EXPECT_EQ(k.oku("A15"), QStringLiteral("A1"));
        EXPECT_EQ(k.oku("B15"), QStringLiteral("Lamba"));
        EXPECT_EQ(k.oku("D15").toDouble(), 2.0);
        EXPECT_EQ(k.oku("F15").toDouble(), 100.0);
        EXPECT_EQ(k.oku("J15").toDouble(), 200.0);
        EXPECT_NEAR(k.oku("J16").toDouble(), 50 / 1.18, 1e-9);
        EXPECT_TRUE(k.oku("A17").isNull() || k.oku("A17").toString().isEmpty());
        // With VAT included the note's TOPLAM is its lines as entered (2 x 118 and 5 x 10),
        // as on screen; the lines print net of VAT.
        EXPECT_EQ(k.oku("J40").toDouble(), 286.0);
        EXPECT_EQ(k.oku("J44").toDouble(), 286.0);
    };
    kontrol(*kitap);

    b->CmbDzyn->setEditText(QStringLiteral("FATURA"));
    kitap = yakala([&] { QMetaObject::invokeMethod(b, "YAZDIRTUSU"); });
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_TRUE(kitap);
    EXPECT_EQ(b->CmbDzyn->currentText(), QStringLiteral("IRSALIYE"));
    kontrol(*kitap);
}

// A print whose account is gone tells so, opens nothing and leaves the panel as it was.
TEST_P(IrsaliyeBaskisi, AccountGoneKeepsThePanel) {
    sablonKur();
    notYaz();
    b->BtnYzdr->click();
    b->OpExc->click();
    calistir(sirket(), "UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '001'");
    const auto kitap = yakala([&] { b->StyleButon7->click(); });
    EXPECT_FALSE(kitap);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Hesap Bilgileri Bulunamadı.")});
    EXPECT_TRUE(b->Frames2->isVisible());
    EXPECT_TRUE(b->OpExc->isChecked());
}

// A missing template runs the missing-template rule (here no update service answers); nothing
// opens and the panel stays for another try.
TEST_P(IrsaliyeBaskisi, MissingTemplateKeepsThePanel) {
    oturum().UygulamaYolu = klasor.path();
    notYaz();
    b->BtnYzdr->click();
    b->OpExc->click();
    const auto kitap = yakala([&] { b->StyleButon7->click(); });
    EXPECT_FALSE(kitap);
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{QStringLiteral(
                  "Şablon Dosya bulunamadı ve Güncelleme denemesi başarısız oldu.")});
    EXPECT_TRUE(b->Frames2->isVisible());
}

// The hidden print to the printer: the filled template becomes a PDF for this user's stored
// printer, whatever printer the caller left in the panel.
TEST_P(IrsaliyeBaskisi, HiddenPrintGoesToTheStoredPrinter) {
    // The print's output and the office program's profile stay in this test's folder.
    qputenv("TMPDIR", klasor.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
    const QString kayit = klasor.filePath(QStringLiteral("lp.txt"));
    sahteYazdirmaProgrami(klasor.path(), kayit);
    sablonKur();
    notYaz();
    b->BtnYzdr->click();
    yaz(b->CmbYzc, QStringLiteral("Depo Yazıcısı"));
    b->StyleButon10->click();
    b->StyleButon6->click();
    b->CmbYzc->setEditText(QStringLiteral("Muhasebe"));
    ASSERT_TRUE(b->OpYzdr->isChecked());
    QMetaObject::invokeMethod(b, "YAZDIRTUSU");
    qunsetenv("TMPDIR");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    QFile kayitDosyasi(kayit);
    ASSERT_TRUE(kayitDosyasi.open(QIODevice::ReadOnly));
    const QStringList argumanlar = QString::fromUtf8(kayitDosyasi.readAll()).trimmed().split('\n');
    ASSERT_EQ(argumanlar.size(), 4);
    EXPECT_EQ(argumanlar[0], QStringLiteral("-d"));
    EXPECT_EQ(argumanlar[1], QStringLiteral("Depo Yazıcısı"));
    EXPECT_TRUE(argumanlar[3].endsWith(QStringLiteral(".pdf")));
}

// Every "Yazdır" starts the panel afresh: the note's layout, the printers and this user's
// stored printer; the output choice stays. "Yzc.Kaydet" keeps one row per user and window.
TEST_P(IrsaliyeBaskisi, PanelPreparedAtEveryOpening) {
    calistir(sirket(),
             "INSERT INTO Yzc (Form, User_Code, Yazici) VALUES ('İrsaliye', '002', "
             "'Başkasının Yazıcısı')");
    calistir(sirket(),
             "INSERT INTO Yzc (Form, User_Code, Yazici) VALUES ('Fatura', '001', "
             "'Fatura Yazıcısı')");
    ASSERT_TRUE(irsaliyeAc());
    b->BtnYzdr->setEnabled(true);  // stands in for a completed save
    b->BtnYzdr->click();
    ASSERT_TRUE(b->Frames2->isVisible());
    EXPECT_EQ(b->CmbYzc->currentText(), QStringLiteral("Varsayılan"));
    EXPECT_EQ(yazicilar().value(0), QStringLiteral("Varsayılan"));
    const QStringList liste = yazicilar();

    yaz(b->CmbYzc, QStringLiteral("  Depo Yazıcısı "));
    b->StyleButon10->click();
    b->StyleButon10->click();
    EXPECT_EQ(
        tekDeger(sirket(), "SELECT COUNT(*) FROM Yzc WHERE Form = 'İrsaliye' AND User_Code = '001'")
            .toInt(),
        1);
    EXPECT_EQ(
        tekDeger(sirket(), "SELECT Yazici FROM Yzc WHERE Form = 'İrsaliye' AND User_Code = '001'"),
        QStringLiteral("Depo Yazıcısı"));

    yaz(b->CmbDzyn, QStringLiteral("FATURA"));
    b->CmbYzc->setEditText(QStringLiteral("Varsayılan"));
    b->OpExc->click();
    b->StyleButon6->click();
    EXPECT_FALSE(b->Frames2->isVisible());
    b->BtnYzdr->click();
    EXPECT_TRUE(b->Frames2->isVisible());
    EXPECT_EQ(b->CmbDzyn->currentText(), QStringLiteral("IRSALIYE"));
    // A stored printer the system no longer lists is still the one chosen.
    EXPECT_EQ(b->CmbYzc->currentText(), QStringLiteral("Depo Yazıcısı"));
    EXPECT_EQ(yazicilar(), liste);
    EXPECT_TRUE(b->OpExc->isChecked());
}

ONM_MOTORLAR(IrsaliyeBaskisi);

}  // namespace
}  // namespace onm::test
