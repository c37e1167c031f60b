#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QtTest/QTest>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "ortak/BaglantiKopmasi.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "stock/BirimliKart.h"
#include "stocktools/AraclarPencereOrtami.h"
#include "stocktools/DepoAktarimi.h"
#include "stocktools/SILINENKAYITLAR.h"
#include "stocktools/SilinenKayitlar.h"
#include "stocktools/TOPLUFIYATLANDIRMA.h"

namespace onm {

// Catches the workbooks "Excele Gönder" opens.
class AcilanFiyatListeleri : public QObject {
    Q_OBJECT

  public:
    QStringList yollar;

  public slots:
    void ac(const QUrl& adres) { yollar << adres.toLocalFile(); }
};

namespace test {
namespace {

// The tools panel's windows, opened by its buttons as the user does.
class AracPenceresi : public AraclarPenceresi {
  protected:
    void SetUp() override {
        AraclarPenceresi::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const QDir sablon(QDir(oturum().UygulamaYolu).filePath(QStringLiteral("Sablon")));
        QDir().mkpath(sablon.path());
        QFile::copy(QStringLiteral(ONM_SABLONLAR "/StFytList.xlsx"),
                    sablon.filePath(QStringLiteral("StFytList.xlsx")));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &kitaplar, "ac");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        }
        AraclarPenceresi::TearDown();
    }
    QWidget* aracAc(const char* dugme, const QString& pencere) {
        tikla(ana->SolFrame->findChild<StyleButon*>("StyleButon7"));
        QWidget* araclar = acikPencere(QStringLiteral("ARACLAR"));
        if (araclar == nullptr) {
            return nullptr;
        }
        tikla(araclar->findChild<StyleButon*>(QLatin1String(dugme)));
        return acikPencere(pencere);
    }
    TOPLUFIYATLANDIRMA* fiyatAc() {
        return qobject_cast<TOPLUFIYATLANDIRMA*>(
            aracAc("StyleButon4", QStringLiteral("TOPLUFIYATLANDIRMA")));
    }
    SILINENKAYITLAR* silinenAc() {
        return qobject_cast<SILINENKAYITLAR*>(
            aracAc("StyleButon2", QStringLiteral("SILINENKAYITLAR")));
    }
    double fiyat(const char* sid, int n) const {
        return tekDeger(db, QStringLiteral("SELECT Fiyat%1 FROM Stok_Tanim WHERE SID2 = ?").arg(n),
                        {QLatin1String(sid)})
            .toDouble();
    }

    // A transfer of 3 Kablo from 01 to 02 on 5 March, saved and its line deleted.
    void silinmisAktarim() {
        AktarimSatiri s{
            {},  {},    QStringLiteral("05.03.%1").arg(yil), "0002", "Kablo", "01", {}, "02", {},
            "3", "Adet"};
        DepoAktarimi fis{{}, {s}};
        ASSERT_EQ(depoAktarimiKaydet(db, fis), std::nullopt);
        ASSERT_EQ(aktarimSatiriniSil(db, fis, fis.satirlar[0]), std::nullopt);
    }

    AcilanFiyatListeleri kitaplar;
};

// Search, a rule over every row, one row edited by hand, one unmarked, then saved: only the
// marked rows change, rounded by their currency. The price list goes to the spreadsheet.
TEST_P(AracPenceresi, TopluFiyatlandirma) {
    TOPLUFIYATLANDIRMA* p = fiyatAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GRID1->rowCount(), 1);
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_TRUE(p->Check2->isChecked());
    EXPECT_FALSE(p->StyleButon4->isEnabled());
    EXPECT_EQ(p->CmbPr[0]->currentText(), "YTL");
    tikla(p->BtnAra);
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(p->GRID1, 0, 3), "Lamba");
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "50,00");
    EXPECT_EQ(hucre(p->GRID1, 1, 11), "10,00");
    EXPECT_EQ(p->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(p->Bar->value(), p->Bar->maximum());

    // Fiyat 2 = Fiyat 1 + 18 % over every row.
    tikla(p->StyleButon6);
    p->CmbFytSec[1 - 1]->setCurrentText("Fiyat 2");
    p->CmbFytSec[4 - 1]->setCurrentText("Fiyat 1");
    kutuyaYaz(p->TxtOrn[0], "18");
    tikla(p->StyleButon7);
    EXPECT_EQ(hucre(p->GRID1, 0, 13), "59");
    EXPECT_EQ(hucre(p->GRID1, 1, 13), "11,8");
    EXPECT_EQ(p->LblKyt->text(), "Tamamlandı.");
    tikla(p->StyleButon9);

    // The first row's price 3 by hand in EURO; leaving the box formats it.
    hucreyeTikla(p->GRID1, 0, 3);
    EXPECT_EQ(p->TxtStkAd->text(), "Lamba");
    EXPECT_EQ(p->TxtFyt[2]->text(), "5,00");
    EXPECT_TRUE(p->StyleButon4->isEnabled());
    kutuyaYaz(p->CmbPr[2], "EURO");
    kutuyaYaz(p->TxtFyt[2], "7,456");
    QTest::keyClick(p->TxtFyt[2], Qt::Key_Tab);
    isle();
    EXPECT_EQ(p->TxtFyt[2]->text(), "7,46");
    tikla(p->StyleButon4);
    EXPECT_FALSE(p->StyleButon4->isEnabled());
    EXPECT_TRUE(p->TxtRow->text().isEmpty());
    EXPECT_EQ(hucre(p->GRID1, 0, 15), "7,46");
    EXPECT_EQ(hucre(p->GRID1, 0, 16), "EURO");
    // "Uygula" put the row's current prices 1 and 2 back into it, as the boxes held them.
    EXPECT_EQ(hucre(p->GRID1, 0, 13), "100,00");

    // "Tümünü Seç" unmarks and marks every row.
    p->Check2->click();
    EXPECT_TRUE(hucre(p->GRID1, 0, 0).isEmpty());
    EXPECT_TRUE(hucre(p->GRID1, 1, 0).isEmpty());
    p->Check2->click();
    EXPECT_EQ(hucre(p->GRID1, 1, 0), ".");
    // The second row unmarked: its rule result stays unsaved.
    hucreyeTikla(p->GRID1, 1, 0);
    EXPECT_TRUE(hucre(p->GRID1, 1, 0).isEmpty());
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Kayıt İşlemi Tamamlandı.");
    EXPECT_DOUBLE_EQ(fiyat("0001", 3), 7.46);
    EXPECT_EQ(tekDeger(db, "SELECT Fyt3_Birim FROM Stok_Tanim WHERE SID2 = '0001'").toString(),
              "EURO");
    EXPECT_DOUBLE_EQ(fiyat("0002", 2), 20);

    // The saved prices are the grid's current ones now.
    EXPECT_EQ(hucre(p->GRID1, 0, 9), "7,46");
    EXPECT_EQ(hucre(p->GRID1, 0, 10), "EURO");

    // The list to the spreadsheet: the grid's current prices, as saved.
    tikla(p->BtnYzdr);
    p->OpExc->setChecked(true);
    tikla(p->StyleButon1);
    ASSERT_EQ(kitaplar.yollar.size(), 1);
    const std::unique_ptr<CalismaKitabi> kitap = CalismaKitabi::ac(kitaplar.yollar[0]);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A7").toString(), "A1");
    EXPECT_EQ(kitap->oku("B8").toString(), "Kablo");
    EXPECT_DOUBLE_EQ(kitap->oku("H7").toDouble(), 7.46);
    EXPECT_EQ(kitap->oku("I7").toString(), "EURO");
    EXPECT_FALSE(kitap->oku("H2").isNull());

    // A rate that is no number refuses the rules and changes no cell.
    mesajlar.mesajlar.clear();
    tikla(p->BtnAra);
    kutuyaYaz(p->TxtOrn[0], "on");
    QTest::keyClick(p->TxtOrn[0], Qt::Key_Tab);
    EXPECT_EQ(p->TxtOrn[0]->text(), "0");
    p->TxtOrn[0]->setText("x");
    tikla(p->StyleButon7);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Geçerli Bir Oran Giriniz."});
    EXPECT_EQ(hucre(p->GRID1, 0, 13), "100,00");
}

// The box rules chain in the edit row, "Tümüne Uygula" copies the boxes into every row as
// they stand, the printer choice is kept under "St_Mizan" and an empty list prints.
TEST_P(AracPenceresi, KutuKurallariVeYazdirma) {
    TOPLUFIYATLANDIRMA* p = fiyatAc();
    ASSERT_NE(p, nullptr);
    // Before any search the list holds no card: the spreadsheet opens with the date alone.
    tikla(p->BtnYzdr);
    p->OpExc->setChecked(true);
    tikla(p->StyleButon1);
    ASSERT_EQ(kitaplar.yollar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    p->CmbYzc->setEditText("Depo Yazıcısı");
    tikla(p->StyleButon2);
    EXPECT_EQ(tekDeger(db, "SELECT Yazici FROM Yzc WHERE Form = 'St_Mizan' AND User_Code = '002'")
                  .toString(),
              "Depo Yazıcısı");
    tikla(p->StyleButon3);

    tikla(p->BtnAra);
    hucreyeTikla(p->GRID1, 0, 2);
    kutuyaYaz(p->CmbPr[1], "USD");
    kutuyaYaz(p->TxtFyt[0], "100");
    kutuyaYaz(p->TxtFyt[1], "50");
    tikla(p->StyleButon6);
    p->CmbFytSec[0]->setCurrentText("Fiyat 1");
    p->CmbFytSec[3]->setCurrentText("Fiyat 1");
    kutuyaYaz(p->TxtOrn[0], "10");
    p->CmbFytSec[1]->setCurrentText("Fiyat 2");
    p->CmbFytSec[4]->setCurrentText("Fiyat 1");
    kutuyaYaz(p->TxtOrn[1], "10");
    tikla(p->StyleButon8);
    EXPECT_EQ(p->TxtFyt[0]->text(), "110,00");
    EXPECT_EQ(p->TxtFyt[1]->text(), "121,00");
    tikla(p->StyleButon9);
    tikla(p->StyleButon5);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(hucre(p->GRID1, r, 11), "110,00");
        EXPECT_EQ(hucre(p->GRID1, r, 13), "121,00");
        EXPECT_EQ(hucre(p->GRID1, r, 14), "USD");
    }
    tikla(p->KAYDET);
    EXPECT_DOUBLE_EQ(fiyat("0002", 2), 121);
    EXPECT_EQ(tekDeger(db, "SELECT Fyt2_Birim FROM Stok_Tanim WHERE SID2 = '0002'").toString(),
              "USD");
}

// Read-only rights: the prices may be looked at and ruled, not saved.
TEST_P(AracPenceresi, TopluFiyatSaltOkunur) {
    hak("002", "TOPLUFIYATLANDIRMA", 1, 0);
    TOPLUFIYATLANDIRMA* p = fiyatAc();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    EXPECT_TRUE(p->BtnAra->isEnabled());
    p->KAYDET_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Bu modüle Giriş Yetkiniz Yoktur."});
}

// A voided transfer listed with its rows; one row restored after its question, then deleted
// again; the names of the selected row's accounts and its detail below.
// The server drops the connection in the middle of the prices' save: the window says that
// nothing was saved and keeps the new prices in its rows; the next save stores them.
TEST_P(AracPenceresi, TopluFiyatBaglantiKopunca) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    TOPLUFIYATLANDIRMA* p = fiyatAc();
    ASSERT_NE(p, nullptr);
    tikla(p->BtnAra);
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    const double lamba = fiyat("0001", 2), kablo = fiyat("0002", 2);
    // Fiyat 2 = Fiyat 1 + 18 %: 50 gives 59, 10 gives 11,8.
    tikla(p->StyleButon6);
    p->CmbFytSec[1 - 1]->setCurrentText("Fiyat 2");
    p->CmbFytSec[4 - 1]->setCurrentText("Fiyat 1");
    kutuyaYaz(p->TxtOrn[0], "18");
    tikla(p->StyleButon7);
    tikla(p->StyleButon9);
    ASSERT_EQ(hucre(p->GRID1, 0, 13), "59");
    mesajlar.mesajlar.clear();
    db = kaydederkenBaglantiKopar(QStringLiteral("Stok_Tanim"), [&] { tikla(p->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(hucre(p->GRID1, 0, 13), "59");
    EXPECT_EQ(hucre(p->GRID1, 1, 13), "11,8");
    EXPECT_DOUBLE_EQ(fiyat("0001", 2), lamba);
    EXPECT_DOUBLE_EQ(fiyat("0002", 2), kablo);

    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    EXPECT_DOUBLE_EQ(fiyat("0001", 2), 59);
    EXPECT_DOUBLE_EQ(fiyat("0002", 2), 11.8);
}

TEST_P(AracPenceresi, SilinenKayitlar) {
    silinmisAktarim();

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->DtBas->date(), QDate(yil, 1, 1));
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_EQ(hucre(p->GRID1, 0, 3), "ST1");
    EXPECT_EQ(hucre(p->GRID1, 0, 8), "-3,00");

    hucreyeTikla(p->GRID1, 1, 3);
    EXPECT_EQ(p->TxtBrcHsp->text(), "Kablo");
    EXPECT_EQ(p->TxtAlcHsp->text(), "Depo Aktarım Hesabı");
    EXPECT_EQ(hucre(p->GRID2, 0, 5), "Kablo");
    EXPECT_EQ(hucre(p->GRID2, 0, 6), "3,00");

    // No: nothing changes.
    cevap = false;
    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_EQ(sorular.value(0),
              "Seçilen Kaydın Silinme işlemi iptal edilecektir.. Devam Edilsin mi?");
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 0);
    cevap = true;
    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_TRUE(hucre(p->GRID1, 0, 0).isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 1);
    EXPECT_EQ(p->GRID2->rowCount(), 1);
    EXPECT_TRUE(hucre(p->GRID2, 0, 2).isEmpty());  // a live row has no detail here
    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_EQ(sorular.value(2), "Seçilen Kayıt Silinecektir. Devam Edilsin mi?");
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 0);

    // A range without deleted rows: one empty row whose mark does nothing.
    p->DtBas->setDate(QDate(yil, 4, 1));
    tikla(p->BtnAra);
    ASSERT_EQ(p->GRID1->rowCount(), 1);
    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_EQ(sorular.size(), 3);
}

// The server drops the connection while a deleted row is restored: the window says that nothing
// was saved and keeps the row marked deleted; the next click restores it.
TEST_P(AracPenceresi, SilinenBaglantiKopunca) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    silinmisAktarim();
    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(hucre(p->GRID1, 0, 0), ".");
    mesajlar.mesajlar.clear();
    db = kaydederkenBaglantiKopar(QStringLiteral("Kayit"), [&] { hucreyeTikla(p->GRID1, 0, 0); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 0);

    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_TRUE(hucre(p->GRID1, 0, 0).isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 1);
}

// Read-only rights: the list is shown, a mark click asks nothing writable through.
TEST_P(AracPenceresi, SilinenSaltOkunur) {
    silinmisAktarim();
    hak("002", "SILINENKAYITLAR", 1, 0);
    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Bu modüle Giriş Yetkiniz Yoktur."});
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 0);
}

// A card's opening set to zero and set again in the card window: the user clicks the first
// opening's mark and answers yes; the window says why it cannot come back, the row stays marked
// deleted and the card keeps the one opening it shows.
TEST_P(AracPenceresi, SilinenAcilisYeniAcilisinYanindaGeriAlinmaz) {
    const QString sid =
        birimliKart(QStringLiteral("ACL"), QStringLiteral("Ampul"), QStringLiteral("Adet"),
                    QString(), QStringLiteral("1"), QStringLiteral("10"));
    const auto acilisiYaz = [&](const QString& bakiye) {
        std::optional<StokKarti> k = stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti);
        ASSERT_TRUE(k);
        k->BAKIYETEXT = bakiye;
        ASSERT_TRUE(stokKartiKaydet(*k, KartCesidi::StokKarti).kaydedildi);
    };
    const QString ilk = stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti)->KYT;
    acilisiYaz(QStringLiteral("0"));
    acilisiYaz(QStringLiteral("7"));
    ASSERT_FALSE(HasFatalFailure());
    const QString yeni = stokKartiYukle(QStringLiteral("ACL"), KartCesidi::StokKarti)->KYT;
    ASSERT_NE(yeni, ilk);

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GRID1->rowCount(), 1);
    ASSERT_EQ(hucre(p->GRID1, 0, 1), ilk);
    mesajlar.mesajlar.clear();
    hucreyeTikla(p->GRID1, 0, 0);
    EXPECT_EQ(sorular, QStringList{SilinenMesaji::GeriAlSorusu});
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{QStringLiteral(
                              "Bu açılış kaydı geri alınamaz: stok kartının (ACL - Ampul) bu depo "
                              "ve lotta canlı bir açılış kaydı var (Kayıt No: %1). Bir karta "
                              "ikinci açılış yazılamaz; önce kartın açılışını değiştiriniz.")
                              .arg(yeni)});
    EXPECT_EQ(hucre(p->GRID1, 0, 0), ".");
    EXPECT_EQ(
        tekDeger(db, QStringLiteral("SELECT Sil FROM Kayit WHERE Kayit_No = ?"), {ilk.toLongLong()})
            .toInt(),
        1);
    EXPECT_DOUBLE_EQ(tekDeger(db,
                              QStringLiteral("SELECT COALESCE(SUM(s.Giren1), 0) FROM Stok_H s "
                                             "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE "
                                             "k.Sil = 0 AND s.Stok_Kodu = ?"),
                              {sid})
                         .toDouble(),
                     7);
}

ONM_MOTORLAR(AracPenceresi);

}  // namespace
}  // namespace test
}  // namespace onm

#include "AraclarPencereTest.moc"
