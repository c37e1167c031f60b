#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QUrl>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "cash/KasaParcalari.h"
#include "cheques/CEKISLEMLERI.h"
#include "cheques/cekler.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/Klavye.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"

namespace onm {

// Catches the workbooks "Excele Gönder" opens.
class AcilanKitaplar : public QObject {
    Q_OBJECT

  public:
    QStringList yollar;

  public slots:
    void ac(const QUrl& adres) { yollar << adres.toLocalFile(); }
};

namespace {

// A user logged into a company with a customer and a supplier, the templates in the program's
// Sablon folder, the questions answered yes and the opened workbooks caught.
class CekPenceresi : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleKur(QString::number(yil), {"CEKLER"})) {
            return;
        }
        hak("002", "CEKISLEMLERI", 1, yazma);
        ana = &girisYap("ali", "gizli", sirket);
        QApplication::setActiveWindow(ana);
        db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        ikiCariEkle(db);
        const QDir sablon(QDir(oturum().UygulamaYolu).filePath(QStringLiteral("Sablon")));
        QDir().mkpath(sablon.path());
        for (const char* ad : {"CekBordro.xlsx", "CekEkstre.xlsx"}) {
            QFile::copy(QStringLiteral(ONM_SABLONLAR "/") + QLatin1String(ad),
                        sablon.filePath(QLatin1String(ad)));
        }
        eskiSoru = kasaKancalari().soruSor;
        kasaKancalari().soruSor = [this](const QString& s) {
            sorular << s;
            return true;
        };
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &kitaplar, "ac");
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
            kasaKancalari().soruSor = eskiSoru;
        }
        AnaformTesti::TearDown();
    }

    cekler* portfoyAc() {
        QTest::mouseClick(ana->SolFrame->findChild<StyleButon*>("StyleButon4"), Qt::LeftButton);
        isle();
        return qobject_cast<cekler*>(acikPencere("cekler"));
    }
    CEKISLEMLERI* bordroAc(cekler* p) {
        QTest::mouseClick(p->StyleButon1, Qt::LeftButton);
        isle();
        return qobject_cast<CEKISLEMLERI*>(acikPencere("CEKISLEMLERI"));
    }
    static void enter(QWidget* kutu) {
        QTest::keyClick(kutu, Qt::Key_Return);
        isle();
    }
    // One cheque line typed along the Enter path; Enter in the amount presses "Ekle".
    void satirGir(CEKISLEMLERI* b, const QString& no, const QString& tutar) {
        kutuyaYaz(b->TxtCekNo, no);
        enter(b->TxtCekNo);
        EXPECT_TRUE(b->TxtHspNo->hasFocus());
        QTest::keyClicks(b->TxtHspNo, "H1");
        enter(b->TxtHspNo);
        QTest::keyClicks(b->CmbBnk, "Ziraat");
        enter(b->CmbBnk);
        QTest::keyClicks(b->TxtSb, "Merkez");
        enter(b->TxtSb);
        enter(b->CmbPrBrm);
        EXPECT_TRUE(b->TxtTtr->hasFocus());
        QTest::keyClicks(b->TxtTtr, tutar);
        enter(b->TxtTtr);
    }
    // The head of an intake batch from "Deniz" into the portfolio, typed.
    static void alinanBaslik(CEKISLEMLERI* b) {
        kutuyaYaz(b->CmbIslm, "33");
        kutuyaYaz(b->CmbBrcHsp, "Port");
        kutuyaYaz(b->CmbAlcHsp, "Den");
    }
    // An intake batch of one cheque due 30 June from "Deniz", typed.
    void alinanCekGir(CEKISLEMLERI* b, const QString& no, const QString& tutar) {
        alinanBaslik(b);
        b->DtVade->setDate(QDate(yil, 6, 30));
        satirGir(b, no, tutar);
    }
    // The same, saved.
    void alinanCekKaydet(CEKISLEMLERI* b, const QString& no, const QString& tutar) {
        alinanCekGir(b, no, tutar);
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    }
    QString hucre(const QTableWidget* t, int r, int c) const {
        const QTableWidgetItem* o = t->item(r, c);
        return o ? o->text() : QString();
    }

    // The working year is this year, so the batch date is today as the portfolio counts from.
    const int yil = QDate::currentDate().year();
    int yazma = 1;
    std::function<bool(const QString&)> eskiSoru;
    QStringList sorular;
    AcilanKitaplar kitaplar;
};

// A batch taken in by keys, saved, loaded back by its number and printed to the spreadsheet;
// the portfolio then lists the cheque, marks it and gives it out in a new batch.
TEST_P(CekPenceresi, BordroGirKaydetYukleYazdirVeDevret) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->OpGiren->isChecked());
    EXPECT_EQ(p->DtBas->date(), QDate(yil, 1, 1));
    EXPECT_EQ(p->DtBit->date(), QDate(yil, 12, 31));
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->CmbIslm->currentText(), "34   VERİLEN ÇEK");
    ASSERT_EQ(b->CmbBrcHsp->count(), 1);  // the kind's debit list: the suppliers
    EXPECT_EQ(b->CmbBrcHsp->itemText(0), "Bora");

    // Kind 33 by its first digits, the accounts by their beginnings.
    kutuyaYaz(b->CmbIslm, "33");
    EXPECT_EQ(b->CmbIslm->currentText(), "33   ALINAN ÇEK");
    enter(b->CmbIslm);
    EXPECT_TRUE(b->CmbBrcHsp->hasFocus());
    kutuyaYaz(b->CmbBrcHsp, "Port");
    EXPECT_EQ(b->CmbBrcHsp->currentText(), "Portföydeki Çekler");
    enter(b->CmbBrcHsp);
    kutuyaYaz(b->CmbAlcHsp, "Den");
    enter(b->CmbAlcHsp);
    EXPECT_TRUE(b->TxtEvr->hasFocus());
    enter(b->TxtEvr);
    QTest::keyClicks(b->TxtAck, "Mart");
    satirGir(b, "100", "1000");
    EXPECT_EQ(sorular, QStringList{"Çekin Vade Tarihi Alış Tarihi ile aynı. Devam Edilsin mi? "});
    b->DtVade->setDate(b->DtTrh->date().addDays(30));
    satirGir(b, "101", "250,5");
    EXPECT_EQ(hucre(b->GRID1, 0, 1), "1");
    EXPECT_EQ(hucre(b->GRID1, 0, 6), "1.000,00");
    EXPECT_EQ(hucre(b->GRID1, 1, 1), "2");
    EXPECT_EQ(hucre(b->GRID1, 1, 9), "30");
    EXPECT_EQ(b->TxtYtlDvr->text(), "1.250,50");
    EXPECT_EQ(b->OrtVd->text(), "30");

    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    const QString no = b->BrdNo->text();
    EXPECT_EQ(no, b->TxtEvr->text());
    EXPECT_EQ(tekDeger(db, "SELECT SUM(Tutar) FROM Cek_").toDouble(), 1250.5);
    EXPECT_FALSE(hucre(b->GRID1, 0, 0).isEmpty());

    // "Yeni" empties the batch; its number with Enter brings it back.
    QTest::mouseClick(b->YENI, Qt::LeftButton);
    EXPECT_TRUE(hucre(b->GRID1, 0, 2).isEmpty());
    kutuyaYaz(b->BrdNo, no);
    enter(b->BrdNo);
    EXPECT_EQ(b->CmbIslm->currentText(), "33   ALINAN ÇEK");
    EXPECT_EQ(b->CmbAlcHsp->currentText(), "Deniz");
    EXPECT_EQ(b->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(b->GRID1, 1, 6), "250,50");

    // The batch sheet, opened in the spreadsheet program and read back.
    QTest::mouseClick(b->BtnYzdr, Qt::LeftButton);
    b->OpExc->setChecked(true);
    QTest::mouseClick(b->StyleButon6, Qt::LeftButton);
    ASSERT_EQ(kitaplar.yollar.size(), 1);
    {
        const auto kitap = CalismaKitabi::ac(kitaplar.yollar[0]);
        ASSERT_TRUE(kitap);
        EXPECT_EQ(kitap->oku("G4").toString(), no);
        EXPECT_EQ(kitap->oku("A9").toString(), "100");
        EXPECT_DOUBLE_EQ(kitap->oku("F10").toDouble(), 250.5);
        EXPECT_EQ(kitap->oku("H11").toString(), QString(58, QLatin1Char('-')));
        EXPECT_DOUBLE_EQ(kitap->oku("F12").toDouble(), 1250.5);
        EXPECT_EQ(kitap->oku("G13").toString(), "USD");
        EXPECT_FALSE(kitap->oku("C12").toString().isEmpty());
        EXPECT_TRUE(kitap->oku("C13").isNull());
        EXPECT_EQ(kitap->oku("A18").toString(),
                  "   Yukarıdaki Çekler Deniz 'den TahSil edilmiştir.");
    }

    // Back in the portfolio: both cheques held; mark the second and give it out.
    pencereyiOneGetir(p);
    p->DtBit->setDate(QDate(yil + 1, 12, 31));
    QTest::mouseClick(p->BtnAra, Qt::LeftButton);
    ASSERT_EQ(p->satirlar().size(), 2);
    EXPECT_EQ(p->TxtallYtlDvr->text(), "1.250,50");
    p->grid1_MouseDown(1, 0);
    EXPECT_TRUE(p->isaretli(1));
    EXPECT_EQ(p->TxtYtlDvr->text(), "250,50");
    EXPECT_EQ(p->OrtVd->text(), "30");
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->CmbIslm->currentText(), "34   VERİLEN ÇEK");
    // The stored intake batch on screen gave way to a new batch: the handed-over cheque is its
    // first line and nothing of the stored batch changed.
    EXPECT_TRUE(b->BrdNo->text().isEmpty());
    EXPECT_EQ(hucre(b->GRID1, 0, 2), "101");
    EXPECT_EQ(hucre(b->GRID1, 0, 1), "1");
    EXPECT_EQ(hucre(b->GRID1, 0, 3), "H1");
    EXPECT_TRUE(hucre(b->GRID1, 0, 0).isEmpty());
    EXPECT_TRUE(hucre(b->GRID1, 1, 2).isEmpty());
    // The stored batch's two intake postings stay as they are throughout.
    const auto alinanlar = [&] {
        return tekDeger(db,
                        "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0 AND "
                        "islem_Kod = 33",
                        {no})
            .toInt();
    };
    EXPECT_EQ(alinanlar(), 2);

    // A batch being entered is given up only after a yes; a no keeps it as it is.
    kasaKancalari().soruSor = [this](const QString& s) {
        sorular << s;
        return false;
    };
    sorular.clear();
    pencereyiOneGetir(p);
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(sorular, QStringList{CekMesaji::KaydedilmemisBordro});
    EXPECT_TRUE(hucre(b->GRID1, 1, 2).isEmpty());

    // The stored intake batch loaded again cannot be saved as an exit batch.
    kutuyaYaz(b->BrdNo, no);
    enter(b->BrdNo);
    kutuyaYaz(b->CmbIslm, "34");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CekMesaji::IslemDegistirilemez});
    EXPECT_EQ(alinanlar(), 2);
}

// The export writes every listed cheque from row 7 with numbers and dates as such.
TEST_P(CekPenceresi, ListeDisaAktarilir) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanCekKaydet(b, "7", "40");
    pencereyiOneGetir(p);
    QTest::mouseClick(p->BtnAra, Qt::LeftButton);
    QTest::mouseClick(p->BtnYzdr, Qt::LeftButton);
    p->OpExc->setChecked(true);
    QTest::mouseClick(p->StyleButon3, Qt::LeftButton);
    ASSERT_EQ(kitaplar.yollar.size(), 1);
    const auto kitap = CalismaKitabi::ac(kitaplar.yollar[0]);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A7").toString(), b->BrdNo->text());
    EXPECT_DOUBLE_EQ(kitap->oku("B7").toDouble(), 40);
    EXPECT_EQ(kitap->oku("E7").toString(), "7");
    EXPECT_EQ(kitap->oku("H7").toString(), "Deniz Ticaret A.Ş.");
    EXPECT_FALSE(kitap->oku("D7").isNull());
    EXPECT_TRUE(kitap->oku("L7").isNull());
    EXPECT_TRUE(kitap->oku("A8").isNull());
}

// A due date typed over a date of a shorter month is the due date stored: 31.01.2027 over
// 15.02.2027, typed after a click on the day and left by a click on the cheque number.
TEST_P(CekPenceresi, YazilanVadeTarihiSaklanir) {
    CEKISLEMLERI* b = bordroAc(portfoyAc());
    ASSERT_NE(b, nullptr);
    alinanBaslik(b);
    b->DtVade->setDate(QDate(2027, 2, 15));
    test::gunYaz(b->DtVade, QStringLiteral("31012027"));
    QTest::mouseClick(b->TxtCekNo, Qt::LeftButton);
    EXPECT_EQ(b->DtVade->date(), QDate(2027, 1, 31));
    satirGir(b, "8", "75");
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Kayıt İşlemi Tamamlandı.");
    EXPECT_EQ(tekDeger(db, "SELECT Vade FROM Cek_ WHERE Cek_No = '8'").toDate(),
              QDate(2027, 1, 31));
}

// Printed after the end date was typed over without a new search, the list says the range its
// rows were listed for: 01.01 to 31.12 of the working year, the cheque it holds.
TEST_P(CekPenceresi, YazdirilanListeListelendigiTarihleriSoyler) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanCekKaydet(b, "7", "40");
    pencereyiOneGetir(p);
    QTest::mouseClick(p->BtnAra, Qt::LeftButton);
    ASSERT_EQ(p->DtBit->date(), QDate(yil, 12, 31));
    test::gunYaz(p->DtBit, QStringLiteral("02"));
    ASSERT_EQ(p->DtBit->date(), QDate(yil, 12, 2));
    QTest::mouseClick(p->BtnYzdr, Qt::LeftButton);
    QTest::mouseClick(p->OpExc, Qt::LeftButton);
    QTest::mouseClick(p->StyleButon3, Qt::LeftButton);
    ASSERT_EQ(kitaplar.yollar.size(), 1);
    const auto kitap = CalismaKitabi::ac(kitaplar.yollar[0]);
    ASSERT_TRUE(kitap);
    const QDate sifir(1899, 12, 30);
    EXPECT_EQ(kitap->oku("B3").toLongLong(), sifir.daysTo(QDate(yil, 1, 1)));
    EXPECT_EQ(kitap->oku("B4").toLongLong(), sifir.daysTo(QDate(yil, 12, 31)));
    EXPECT_EQ(kitap->oku("E7").toString(), "7");
}

// A batch saved from the hand-over shows in the portfolio as soon as the portfolio comes
// forward again, without a search press: the user never enters the cheques twice.
TEST_P(CekPenceresi, KaydedilenBordroPortfoydeHemenGorunur) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->BtnAra->icon().isNull() && p->BtnAra->text().isEmpty());
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanCekKaydet(b, "7", "40");
    ASSERT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    // Listed as soon as saved, while the batch window is still in front.
    EXPECT_EQ(p->satirlar().size(), 1);
    // Closed by its own button: the portfolio is the active window again.
    QTest::mouseClick(b->CIK, Qt::LeftButton);
    isle();
    EXPECT_EQ(p->satirlar().size(), 1);
    // Brought forward over another window that stays open, too.
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanCekKaydet(b, "8", "60");
    pencereyiOneGetir(p);
    isle();
    EXPECT_EQ(p->satirlar().size(), 2);
}

// The print panel behind the batch shows nowhere, not even between the line boxes: the
// window looks the same with the panel there and with it gone, until "Yazdır" raises it.
TEST_P(CekPenceresi, YazdirmaPaneliBordronunArkasindaGorunmez) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->Frames2->isVisible());
    const QRect panel = b->Frames2->geometry();
    const QImage arkada = b->grab(panel).toImage();
    b->Frames2->hide();
    const QImage yok = b->grab(panel).toImage();
    b->Frames2->show();
    EXPECT_EQ(arkada, yok);
    kutuyaYaz(b->CmbIslm, "33");
    QTest::mouseClick(b->BtnYzdr, Qt::LeftButton);
    isle();
    EXPECT_NE(b->grab(panel).toImage(), yok);
}

// The server drops the connection in the middle of the batch's save: the window says that
// nothing was saved and keeps the batch; the next save stores it.
TEST_P(CekPenceresi, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanCekGir(b, "7", "40");
    ASSERT_EQ(hucre(b->GRID1, 0, 6), "40,00");
    mesajlar.mesajlar.clear();
    db = test::kaydederkenBaglantiKopar(QStringLiteral("Kayit"),
                                        [&] { QTest::mouseClick(b->KAYDET, Qt::LeftButton); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_TRUE(b->BrdNo->text().isEmpty());
    EXPECT_EQ(hucre(b->GRID1, 0, 6), "40,00");
    EXPECT_EQ(b->CmbAlcHsp->currentText(), "Deniz");
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Cek_").toInt(), 0);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), 0);

    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    EXPECT_FALSE(b->BrdNo->text().isEmpty());
    EXPECT_EQ(tekDeger(db, "SELECT SUM(Tutar) FROM Cek_").toDouble(), 40);
}

class CekPenceresiOkuma : public CekPenceresi {
  protected:
    void SetUp() override {
        yazma = 0;
        CekPenceresi::SetUp();
    }
};

// Read-only: the batch window opens from the portfolio with its writers off and no kind preset.
TEST_P(CekPenceresiOkuma, SaltOkunurBordroYazmaz) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->KAYDET->isEnabled());
    EXPECT_FALSE(b->Sil_->isEnabled());
    EXPECT_FALSE(b->YENI->isEnabled());
    EXPECT_TRUE(b->CmbIslm->currentText().isEmpty());
    b->KAYDET_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Bu modüle Giriş Yetkiniz Yoktur."});
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), 0);
}

ONM_MOTORLAR(CekPenceresi);
ONM_MOTORLAR(CekPenceresiOkuma);

}  // namespace
}  // namespace onm

#include "CekPencereTest.moc"
