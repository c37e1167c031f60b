#include <QAbstractItemView>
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

#include "agenda/AjandaKancalari.h"
#include "agenda/HATIRLATMA.h"
#include "anaform/AnaformOrtami.h"
#include "anaform/VarsayilanHesaplar.h"
#include "cash/KasaParcalari.h"
#include "cheques/CEKISLEMLERI.h"
#include "cheques/CekPortfoyu.h"
#include "cheques/cekler.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/TanimMotoru.h"
#include "ledger/DigerHesaplar.h"
#include "login/Kurlar.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/Klavye.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/VADELIHESAPMIZANI.h"
#include "reports/mali/MaliTablo.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreIzgarasi.h"
#include "stocktools/SILINENKAYITLAR.h"
#include "stocktools/SilinenKayitlar.h"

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

// "Kaydet" on a batch without a cheque, in a window just opened and after "Yeni" over a stored
// batch: refused in words, no number shown, none used up; the next batch saved takes the
// number the refused one would have drawn (the new company's counter 0: C0, then C1).
TEST_P(CekPenceresi, CeksizBordroKaydedilmezNumaraHarcamaz) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    const auto cekYok = [&] {
        mesajlar.mesajlar.clear();
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Bordroda Kayıtlı Çek Yok."});
        EXPECT_TRUE(b->TxtEvr->text().isEmpty());
        EXPECT_TRUE(b->BrdNo->text().isEmpty());
    };
    cekYok();
    alinanBaslik(b);
    cekYok();
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), 0);

    mesajlar.mesajlar.clear();
    alinanCekKaydet(b, "7", "40");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    EXPECT_EQ(b->BrdNo->text().toStdString(), "C0");
    QTest::mouseClick(b->YENI, Qt::LeftButton);
    cekYok();
    alinanCekKaydet(b, "8", "60");
    EXPECT_EQ(b->BrdNo->text().toStdString(), "C1");
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Sil = 0").toInt(), 2);
}

ONM_MOTORLAR(CekPenceresi);
ONM_MOTORLAR(CekPenceresiOkuma);

using Cikis = test::Birakis;
using test::birakisAdi;

// Cheque lines taken back from the grid by a click on their number cell.
class GeriAlinanCek : public CekPenceresi {
  protected:
    static void satiriGeriAl(CEKISLEMLERI* b, int r) {
        const QRect yer = b->GRID1->visualRect(b->GRID1->model()->index(r, 2));
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
        EXPECT_EQ(b->TxtRow->text(), QString::number(r + 1));
    }
    // "Ekle" for the line taken back, unless Enter in the amount pressed it already.
    static void ekle(CEKISLEMLERI* b) {
        if (!b->TxtRow->text().isEmpty()) {
            QTest::mouseClick(b->StyleButon3, Qt::LeftButton);
            isle();
        }
        EXPECT_TRUE(b->TxtRow->text().isEmpty());
    }
    void kaydet(CEKISLEMLERI* b) {
        mesajlar.mesajlar.clear();
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    }
    QString gun(int g, int a) const { return QDate(yil, a, g).toString("dd.MM.yyyy"); }
    void vadeYaz(CEKISLEMLERI* b, int g, int a) const {
        test::gunYaz(b->DtVade, QDate(yil, a, g).toString("ddMMyyyy"));
    }
    // The live cheques of that number: bank, branch, account number, amount, currency, due.
    QStringList canliCekler(const QString& cekNo) const {
        Sorgu s(db,
                "SELECT e.Banka, e.Sube, e.Hesap_No, e.Tutar, e.Para_Birim, e.Vade FROM Cek_ e "
                "JOIN Kayit k ON k.Kayit_No = e.Kayit_No WHERE k.Sil = 0 AND e.Cek_No = ? "
                "ORDER BY e.Kayit_No",
                {cekNo});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                          QString::number(s.deger(3).toDouble()), s.deger(4).toString(),
                          s.deger(5).toDate().toString("dd.MM.yyyy"));
        }
        return l;
    }
};

// A batch deleted and entered again at 1.100,00 due 15.05: the deleted batch's cheque of that
// number (1.000,00 due 10.05) is known no more, neither as the number is typed nor as the line
// taken back is left from its number box by Enter, Tab or a click; saved, it is the cheque
// typed.
TEST_P(GeriAlinanCek, SilinenBordronunCekiSatiraGelmez) {
    CEKISLEMLERI* b = bordroAc(portfoyAc());
    ASSERT_NE(b, nullptr);
    alinanBaslik(b);
    vadeYaz(b, 10, 5);
    satirGir(b, "500", "1000");
    kaydet(b);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->Sil_, Qt::LeftButton);
    ASSERT_TRUE(canliCekler("500").isEmpty());

    QTest::mouseClick(b->YENI, Qt::LeftButton);
    alinanBaslik(b);
    vadeYaz(b, 15, 5);
    satirGir(b, "500", "1100");
    EXPECT_EQ(hucre(b->GRID1, 0, 6), "1.100,00");
    EXPECT_EQ(hucre(b->GRID1, 0, 8), gun(15, 5));
    for (Cikis c : {Cikis::Enter, Cikis::Tab, Cikis::Tik}) {
        SCOPED_TRACE(birakisAdi(c));
        satiriGeriAl(b, 0);
        birak(b->TxtCekNo, c, b->TxtHspNo);
        EXPECT_EQ(b->TxtTtr->text(), "1.100,00");
        EXPECT_EQ(b->DtVade->date(), QDate(yil, 5, 15));
        ekle(b);
        EXPECT_EQ(hucre(b->GRID1, 0, 6), "1.100,00");
        EXPECT_EQ(hucre(b->GRID1, 0, 8), gun(15, 5));
        EXPECT_TRUE(hucre(b->GRID1, 1, 2).isEmpty());
    }
    kaydet(b);
    EXPECT_EQ(canliCekler("500"), QStringList{"Ziraat Merkez H1 1100 YTL " + gun(15, 5)});
}

// Two live batches hold cheque 500: Ziraat's 1.000,00 due 10.05, and Garanti's 2.000,00 due
// 20.06, typed over what the number brought from the first. The second batch loaded again,
// its line taken back and left from the number, bank or amount box by Enter, Tab or a click
// with nothing typed, added and saved, keeps every figure of its cheque; so does a line whose
// amount was typed before its number box was walked. A value typed does its own work: a new
// bank offers its branches and empties the branch, a typed amount is shown as one.
TEST_P(GeriAlinanCek, GeriAlinanSatirDokunulmadanGecilinceAyniKalir) {
    CEKISLEMLERI* b = bordroAc(portfoyAc());
    ASSERT_NE(b, nullptr);
    alinanBaslik(b);
    vadeYaz(b, 10, 5);
    satirGir(b, "500", "1000");
    kaydet(b);

    QTest::mouseClick(b->YENI, Qt::LeftButton);
    alinanBaslik(b);
    // The number typed anew brings the live cheque of that number.
    kutuyaYaz(b->TxtCekNo, "500");
    enter(b->TxtCekNo);
    EXPECT_EQ(b->TxtHspNo->text(), "H1");
    EXPECT_EQ(b->CmbBnk->currentText(), "Ziraat");
    EXPECT_EQ(b->TxtSb->currentText(), "Merkez");
    EXPECT_EQ(b->TxtTtr->text(), "1.000,00");
    EXPECT_EQ(b->DtVade->date(), QDate(yil, 5, 10));
    kutuyaYaz(b->TxtHspNo, "H2");
    enter(b->TxtHspNo);
    kutuyaYaz(b->CmbBnk, "Garanti");
    enter(b->CmbBnk);
    test::kutuyaYaz(b->TxtSb, QStringLiteral("Kızılay"));
    enter(b->TxtSb);
    vadeYaz(b, 20, 6);
    kutuyaYaz(b->TxtTtr, "2000");
    enter(b->TxtTtr);
    const QString satir = "H2|Garanti|Kızılay|2.000,00|YTL|" + gun(20, 6);
    const auto satirNe = [&] {
        QStringList l;
        for (int c = 3; c <= 8; ++c) {
            l << hucre(b->GRID1, 0, c);
        }
        return l.join('|');
    };
    EXPECT_EQ(satirNe(), satir);
    kaydet(b);
    const QString no = b->BrdNo->text();
    const QStringList saklanan{"Ziraat Merkez H1 1000 YTL " + gun(10, 5),
                               "Garanti Kızılay H2 2000 YTL " + gun(20, 6)};
    EXPECT_EQ(canliCekler("500"), saklanan);

    QTest::mouseClick(b->YENI, Qt::LeftButton);
    kutuyaYaz(b->BrdNo, no);
    enter(b->BrdNo);
    ASSERT_EQ(satirNe(), satir);
    for (QWidget* kutu : std::initializer_list<QWidget*>{b->TxtCekNo, b->CmbBnk, b->TxtTtr}) {
        for (Cikis c : {Cikis::Enter, Cikis::Tab, Cikis::Tik}) {
            SCOPED_TRACE((kutu->objectName() + " " + birakisAdi(c)).toStdString());
            satiriGeriAl(b, 0);
            birak(kutu, c, b->TxtHspNo);
            ekle(b);
            EXPECT_EQ(satirNe(), satir);
            kaydet(b);
            EXPECT_EQ(canliCekler("500"), saklanan);
        }
    }

    // The amount typed first, then the number box walked: the typed amount stays.
    satiriGeriAl(b, 0);
    kutuyaYaz(b->TxtTtr, "2200");
    birak(b->TxtCekNo, Cikis::Tab, b->TxtHspNo);
    EXPECT_EQ(b->TxtTtr->text(), "2.200,00");
    EXPECT_EQ(b->CmbBnk->currentText(), "Garanti");

    // Another bank typed: its branches offered, the branch emptied.
    satiriGeriAl(b, 0);
    kutuyaYaz(b->CmbBnk, "Ziraat");
    QTest::keyClick(b->CmbBnk, Qt::Key_Tab);
    EXPECT_EQ(b->TxtSb->currentText(), "");
    ASSERT_EQ(b->TxtSb->count(), 1);
    EXPECT_EQ(b->TxtSb->itemText(0), "Merkez");
}

ONM_MOTORLAR(GeriAlinanCek);

// A stored batch opened again as the portfolio opens it: its window opened afresh by a double
// click on the cheque's row, the batch number written in and sent Enter.
class AcilanBordro : public GeriAlinanCek {
  protected:
    CEKISLEMLERI* portfoydenAc(cekler* p) {
        pencereyiOneGetir(p);
        QTest::mouseClick(p->BtnAra, Qt::LeftButton);
        isle();
        const QRect yer = p->grid1->visualRect(p->grid1->model()->index(0, PortfoySutunu::CekNo));
        QTest::mouseClick(p->grid1->viewport(), Qt::LeftButton, {}, yer.center());
        QTest::mouseDClick(p->grid1->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
        return qobject_cast<CEKISLEMLERI*>(acikPencere("CEKISLEMLERI"));
    }
    static void kapat(CEKISLEMLERI* b) {
        QTest::mouseClick(b->CIK, Qt::LeftButton);
        isle();
    }
    // The sides of the batch's live postings: "main group id > main group id", one a posting.
    QStringList taraflar(const QString& no) const {
        Sorgu s(db,
                "SELECT B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID FROM Kayit WHERE Evrak_No = ? AND "
                "Sil = 0 ORDER BY Kayit_No",
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList t;
            for (int i = 0; i < 6; ++i) {
                t << s.deger(i).toString().trimmed();
            }
            l << t.mid(0, 3).join(' ') + " > " + t.mid(3).join(' ');
        }
        return l;
    }
    // An item picked from the box's open list by a click.
    static void listedenSec(QComboBox* kutu, const QString& oge) {
        kutu->showPopup();
        isle();
        QAbstractItemView* liste = kutu->view();
        const QModelIndex i = liste->model()->index(kutu->findText(oge), 0);
        liste->scrollTo(i);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
        isle();
    }
    // The day's rates typed into the top bar and saved there, as the user sets them.
    void gununKurlari(const QString& usd, const QString& euro) {
        kutuyaYaz(ana->UstFrame->TxtDvz1Kur, usd);
        kutuyaYaz(ana->UstFrame->TxtDvz2Kur, euro);
        KURKAYDET();
    }
};

// Batch C0 (kind 33, Portföydeki Çekler 101 01 001 > Deniz 120 01 0001, one cheque of
// 1.000,00) opened afresh, its kind box clicked into and left by Enter, Tab or a click on
// "Kaydet" with nothing typed, then saved: both accounts stay and are stored again; so too
// once the kind names other default accounts (İkinci Portföy 101 01 002, Bora). Picked anew
// from its list, the kind takes those defaults.
TEST_P(AcilanBordro, TuruDokunulmadanGecilenBordroHesaplariniKorur) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanCekKaydet(b, "7", "1000");
    ASSERT_EQ(b->BrdNo->text().toStdString(), "C0");
    const QStringList saklanan{"101 01 001 > 120 01 0001"};
    ASSERT_EQ(taraflar("C0"), saklanan);
    kapat(b);

    for (const bool varsayilanli : {false, true}) {
        if (varsayilanli) {
            DigerHesap ikinci{{}, "101", "01", "002", "İkinci Portföy", "KASA", {}};
            ASSERT_EQ(digerHesapKaydet(db, ikinci), std::nullopt);
            const QString surum = tanimSurumleri(db, "islem", "islem_Kod").value("33");
            const TanimSonucu r = islemKaydet(
                db, {"33", "ALINAN ÇEK", "10101", "120", {}, "İkinci Portföy", "Bora", {}, surum});
            ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
        }
        for (const Cikis c : {Cikis::Enter, Cikis::Tab, Cikis::Tik}) {
            SCOPED_TRACE(std::string(varsayilanli ? "varsayilanli " : "") + birakisAdi(c));
            b = portfoydenAc(p);
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->BrdNo->text().toStdString(), "C0");
            EXPECT_EQ(b->CmbIslm->currentText(), "33   ALINAN ÇEK");
            EXPECT_EQ(b->CmbBrcHsp->currentText(), "Portföydeki Çekler");
            EXPECT_EQ(b->CmbAlcHsp->currentText(), "Deniz");
            mesajlar.mesajlar.clear();
            QTest::mouseClick(b->CmbIslm->lineEdit(), Qt::LeftButton);
            isle();
            ASSERT_TRUE(b->CmbIslm->hasFocus());
            if (c == Cikis::Tik) {
                QTest::mouseClick(b->KAYDET, Qt::LeftButton);
            } else {
                QTest::keyClick(b->CmbIslm, c == Cikis::Enter ? Qt::Key_Return : Qt::Key_Tab);
                isle();
                EXPECT_EQ(b->CmbBrcHsp->currentText(), "Portföydeki Çekler");
                EXPECT_EQ(b->CmbAlcHsp->currentText(), "Deniz");
                QTest::mouseClick(b->KAYDET, Qt::LeftButton);
            }
            isle();
            EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
            EXPECT_EQ(b->CmbBrcHsp->currentText(), "Portföydeki Çekler");
            EXPECT_EQ(b->CmbAlcHsp->currentText(), "Deniz");
            EXPECT_EQ(taraflar("C0"), saklanan);
            kapat(b);
        }
    }

    // The kind picked anew from its list: the accounts listed again with the kind's defaults.
    b = portfoydenAc(p);
    ASSERT_NE(b, nullptr);
    listedenSec(b->CmbIslm, "33   ALINAN ÇEK");
    EXPECT_EQ(b->CmbBrcHsp->currentText(), "İkinci Portföy");
    EXPECT_EQ(b->CmbAlcHsp->currentText(), "Bora");
}

// A YTL batch holding a cheque of 100,00 USD posted at 28,0000 (2.800,00): opened on a day whose
// rate is 30,2500, loaded over a USD batch shown at 30,2500, and in a window opened afresh, it
// shows its own rate and an unchanged save posts it at 2.800,00 again, not 100 x 30,25 =
// 3.025,00; Deniz's side of the books stays at 2.800,00 + 1.210,00 (the USD batch's 40,00 x
// 30,25). Over the USD batch, nothing of it stays: not its description, nor its line taken
// back, which a walk by Enter would add to this batch.
TEST_P(AcilanBordro, YabanciCekKendiKuruylaYuklenir) {
    cekler* p = portfoyAc();
    ASSERT_NE(p, nullptr);
    CEKISLEMLERI* b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    alinanBaslik(b);
    kutuyaYaz(b->TxtDvzKur, "28");
    enter(b->TxtDvzKur);
    EXPECT_EQ(b->TxtDvzKur->text(), "28,0000");
    b->DtVade->setDate(QDate(yil, 6, 30));
    QTest::keyClick(b->CmbPrBrm, 'U');
    ASSERT_EQ(b->CmbPrBrm->currentText(), "USD");
    satirGir(b, "U1", "100");
    ASSERT_EQ(hucre(b->GRID1, 0, 7), "USD");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    const QString ytlBordro = b->BrdNo->text();
    const auto ytl = [&](const QString& no) {
        return tekDeger(db,
                        "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                        "k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0",
                        {no})
            .toDouble();
    };
    ASSERT_DOUBLE_EQ(ytl(ytlBordro), 2800);
    // Every stored column of the batch's postings that a load shows and a save writes.
    const auto saklanan = [&] {
        Sorgu s(db,
                "SELECT k.Tarih, k.B_MID, k.A_MID, k.islem_Kod, c.Aciklama, c.islem_Dvz, "
                "c.Doviz_Kuru, c.Vade, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, e.Cek_No, "
                "e.Tutar, e.Para_Birim, e.Vade FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                "k.Kayit_No JOIN Cek_ e ON e.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                "k.Sil = 0 ORDER BY k.Kayit_No",
                {ytlBordro});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            for (int i = 0; i < 15; ++i) {
                l << s.deger(i).toString().trimmed();
            }
        }
        return l;
    };
    const QStringList ilk = saklanan();
    ASSERT_EQ(ilk.mid(4, 7), (QStringList{"", "YTL", "0", ilk[7], "2800", "0", "0"}));

    // The day's rate moves to 30,2500; a USD batch of 40,00 USD is saved at it.
    gununKurlari("30,2500", "33,0000");
    kapat(b);
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TxtDvzKur->text(), "30,2500");
    alinanBaslik(b);
    kutuyaYaz(b->TxtAck, "Mart");
    kutuyaYaz(b->CmbPr, "USD");
    b->DtVade->setDate(QDate(yil, 6, 30));
    QTest::keyClick(b->CmbPrBrm, 'U');
    satirGir(b, "D1", "40");
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    const QString usdBordro = b->BrdNo->text();
    ASSERT_DOUBLE_EQ(ytl(usdBordro), 1210);
    const auto deniz = [&] {
        return tekDeger(db,
                        "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                        "k.Kayit_No WHERE k.A_MID = '0001' AND k.Sil = 0")
            .toDouble();
    };
    ASSERT_DOUBLE_EQ(deniz(), 4010);

    // Over the USD batch, then in the window opened afresh from the portfolio.
    for (const bool taze : {false, true}) {
        SCOPED_TRACE(taze ? "taze pencere" : "USD bordronun uzerine");
        if (taze) {
            kapat(b);
            b = bordroAc(p);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->TxtDvzKur->text(), "30,2500");
        } else {
            // The USD batch's line taken back, not added again.
            ASSERT_EQ(b->CmbPr->currentText(), "USD");
            satiriGeriAl(b, 0);
            ASSERT_EQ(b->TxtCekNo->text(), "D1");
        }
        kutuyaYaz(b->BrdNo, ytlBordro);
        enter(b->BrdNo);
        EXPECT_EQ(b->CmbPr->currentText(), "YTL");
        EXPECT_EQ(b->TxtAck->text(), "");
        EXPECT_EQ(b->TxtDvzKur->text(), "28,0000");
        EXPECT_EQ(b->TxtDvz2Kur->text(), "33,0000");  // no cheque of the batch is in EURO
        EXPECT_EQ(hucre(b->GRID1, 0, 6), "100,00");
        EXPECT_EQ(b->TxtDvz1Dvr->text(), "100,00");
        EXPECT_EQ(b->TxtCekNo->text(), "");
        EXPECT_EQ(b->TxtTtr->text(), "");
        EXPECT_EQ(b->TxtRow->text(), "");
        // Walked by Enter through every box up to the amount, whose Enter presses "Ekle":
        // nothing to add.
        mesajlar.mesajlar.clear();
        b->CmbIslm->setFocus(Qt::OtherFocusReason);
        isle();
        for (QWidget* kutu : std::initializer_list<QWidget*>{
                 b->CmbIslm, b->CmbBrcHsp, b->CmbAlcHsp, b->TxtEvr, b->TxtAck, b->CmbPr,
                 b->TxtDvzKur, b->TxtDvz2Kur, b->TxtCekNo, b->TxtHspNo, b->CmbBnk, b->TxtSb,
                 b->CmbPrBrm, b->TxtTtr}) {
            ASSERT_TRUE(kutu->hasFocus()) << kutu->objectName().toStdString();
            enter(kutu);
        }
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Çek No.yu Giriniz"});
        EXPECT_EQ(b->TxtDvzKur->text(), "28,0000");
        EXPECT_TRUE(hucre(b->GRID1, 1, 2).isEmpty());
        mesajlar.mesajlar.clear();
        QTest::mouseClick(b->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
        EXPECT_EQ(saklanan(), ilk);
        EXPECT_DOUBLE_EQ(deniz(), 4010);
    }
}

// Kind 33's defaults given as beginnings ("Portföy" of "Portföydeki Çekler", "Den" of "Deniz")
// and then as whole names: the kind picked from its list shows the whole names, and a cheque of
// 1.000,00 is posted 101 01 001 > 120 01 0001. Once a second customer is titled "Deniz", the
// default "Deniz" names neither: "Kaydet" says so and stores nothing, and the second "Deniz"
// picked from the list is the one posted.
TEST_P(AcilanBordro, TurunVarsayilaniTamAdiGosterirYaDaSecimBekler) {
    CEKISLEMLERI* b = bordroAc(portfoyAc());
    ASSERT_NE(b, nullptr);
    const auto gir = [&](const QString& cekNo) {
        QTest::mouseClick(b->YENI, Qt::LeftButton);
        listedenSec(b->CmbIslm, "33   ALINAN ÇEK");
        EXPECT_EQ(b->CmbBrcHsp->currentText(), "Portföydeki Çekler");
        EXPECT_EQ(b->CmbAlcHsp->currentText(), "Deniz");
        b->DtVade->setDate(QDate(yil, 6, 30));
        satirGir(b, cekNo, "1000");
    };
    int bordro = 0;
    for (const auto& [msj1, msj2] :
         {std::pair{"Portföy", "Den"}, std::pair{"Portföydeki Çekler", "Deniz"}}) {
        SCOPED_TRACE(msj2);
        test::islemVarsayilanlari(db, "33", "ALINAN ÇEK", "10101", "120", {}, msj1, msj2);
        gir(QString::number(70 + bordro));
        kaydet(b);
        EXPECT_EQ(taraflar(QStringLiteral("C%1").arg(bordro)),
                  QStringList{"101 01 001 > 120 01 0001"});
        ++bordro;
    }

    hak("002", "CARIKART", 1, 1);
    const QString ikinci = test::ikinciDenizKaydet();
    ASSERT_FALSE(ikinci.isEmpty());
    ASSERT_NE(ikinci, "0001");
    gir("72");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{"\"Deniz\" adında birden fazla hesap var. Lütfen hesabı listeden "
                          "seçiniz."});
    EXPECT_TRUE(b->BrdNo->text().isEmpty());
    EXPECT_TRUE(taraflar("C2").isEmpty());

    b->CmbAlcHsp->showPopup();
    isle();
    QAbstractItemView* liste = b->CmbAlcHsp->view();
    int sira = -1;
    for (int i = 0; i < b->CmbAlcHsp->count(); ++i) {
        if (ogeHesabi(b->CmbAlcHsp, i)->kod == ikinci) {
            sira = i;
        }
    }
    ASSERT_GE(sira, 0);
    const QModelIndex oge = liste->model()->index(sira, 0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(oge).center());
    isle();
    kaydet(b);
    EXPECT_EQ(taraflar("C2"), QStringList{"101 01 001 > 120 01 " + ikinci});
}

ONM_MOTORLAR(AcilanBordro);

// Cheques taken in by keys at the top bar's USD rate of 30,2500, marked in the portfolio by a
// press on their tick cell and handed on through "Çek İşlemleri"; the lists, their totals and
// the accounts read back after each step.
class CekCikisi : public AcilanBordro {
  protected:
    void SetUp() override {
        AcilanBordro::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        gununKurlari("30,2500", "33,0000");
        p = portfoyAc();
        ASSERT_NE(p, nullptr);
    }
    // An intake batch from Deniz into the portfolio, every cheque due 30 June: number, amount
    // and currency, typed.
    void cekleriAl(const std::vector<std::array<const char*, 3>>& cekler) {
        b = bordroAc(p);
        ASSERT_NE(b, nullptr);
        alinanBaslik(b);
        vadeYaz(b, 30, 6);
        for (const auto& [no, tutar, para] : cekler) {
            listedenSec(b->CmbPrBrm, QLatin1String(para));
            ASSERT_EQ(b->CmbPrBrm->currentText(), QLatin1String(para));
            satirGir(b, no, tutar);
        }
        kaydet(b);
    }
    // The list of that option box, searched: its cheque numbers in order.
    QStringList liste(QRadioButton* secenek) {
        pencereyiOneGetir(p);
        // On its round mark: a press beside its caption picks nothing.
        QTest::mouseClick(secenek, Qt::LeftButton, {}, QPoint(6, secenek->height() / 2));
        EXPECT_TRUE(secenek->isChecked()) << secenek->text().toStdString();
        QTest::mouseClick(p->BtnAra, Qt::LeftButton);
        isle();
        QStringList l;
        for (const QStringList& r : p->satirlar()) {
            if (!r.value(PortfoySutunu::CekNo).isEmpty()) {
                l << r[PortfoySutunu::CekNo];
            }
        }
        return l;
    }
    // The "TOPLAM" boxes: YTL, USD.
    QStringList toplam() const { return {p->TxtallYtlDvr->text(), p->TxtallDvz1Dvr->text()}; }
    // A press on the tick cell of the cheque's row in the list shown.
    void isaretle(const QString& cekNo) {
        int satir = -1;
        for (int r = 0; r < p->satirlar().size(); ++r) {
            if (p->satirlar()[r].value(PortfoySutunu::CekNo) == cekNo) {
                satir = r;
            }
        }
        ASSERT_GE(satir, 0) << cekNo.toStdString();
        const QRect yer = p->grid1->visualRect(p->grid1->model()->index(satir, 0));
        QTest::mousePress(p->grid1->viewport(), Qt::LeftButton, {}, yer.center());
        QTest::mouseRelease(p->grid1->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
        EXPECT_TRUE(p->isaretli(satir)) << cekNo.toStdString();
    }
    // The marked cheques handed to the batch window under the kind typed (34 as preset when
    // none), the debit account typed when given; saved.
    void devret(const QString& islem, const QString& borc) {
        b = bordroAc(p);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->CmbIslm->currentText(), VerilenCekIslemi);
        if (!islem.isEmpty()) {
            kutuyaYaz(b->CmbIslm, islem);
        }
        if (!borc.isEmpty()) {
            kutuyaYaz(b->CmbBrcHsp, borc);
        }
        kaydet(b);
    }
    // An account's balance, debit minus credit, in YTL.
    double bakiye(int ana, const QString& grup, const QString& kod = QStringLiteral("")) const {
        return tekDeger(db,
                        "SELECT SUM(CASE WHEN k.B_Hs = ? AND k.B_Gr = ? AND (? = '' OR k.B_MID = "
                        "?) THEN c.Tutar_Ytl ELSE 0 END) - SUM(CASE WHEN k.A_Hs = ? AND k.A_Gr "
                        "= ? AND (? = '' OR k.A_MID = ?) THEN c.Tutar_Ytl ELSE 0 END) FROM Kayit "
                        "k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0",
                        {ana, grup, kod, kod, ana, grup, kod, kod})
            .toDouble();
    }
    // A row of the balance sheet's asset side for this year, as it shows it.
    QString bilanco(const QString& baslik) const {
        const MaliTablo t = bilancoTablosu(
            defterToplamlari(db, QDate(yil, 1, 1), QDate(yil, 12, 31), 2), BilancoYuzu::Aktif);
        const MaliSatir* s = t.satir(baslik);
        return s ? t.metin(s->hesapTutari) : QStringLiteral("<yok>");
    }
    int canliKayitlar() const {
        return tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Sil = 0").toInt();
    }

    // The bank's collection group 101 "02" and bank 102 "01", and the user's kinds between
    // them: 100 to the bank, 101 collected, 102 returned to Deniz, 103 back into the portfolio,
    // 104 an own cheque to Bora out of 103, 105 an own cheque paid by the bank.
    void kullaniciTurleri() {
        const auto tanim = [&](DigerHesap h) { ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt); };
        tanim({{}, "101", "02", "001", "Bankaya Tahsile Verilen Çekler", "KASA", {}});
        tanim({{}, "102", "01", "001", "Ziraat Bankası", "KASA", {}});
        const QString tahsilde = QStringLiteral("Bankaya Tahsile Verilen Çekler");
        const IslemTanimi turler[] = {
            {{},
             "TAHSİLE VERİLEN ÇEK",
             "10102",
             "10101",
             "Cari",
             tahsilde,
             "Portföydeki Çekler",
             {},
             {}},
            {{}, "TAHSİL EDİLEN ÇEK", "10201", "10102", "Cari", "Ziraat Bankası", tahsilde, {}, {}},
            {{}, "İADE EDİLEN ÇEK", "12001", "10102", "Cari", "Deniz", tahsilde, {}, {}},
            {{},
             "PORTFÖYE DÖNEN ÇEK",
             "10101",
             "10102",
             "Cari",
             "Portföydeki Çekler",
             tahsilde,
             {},
             {}},
            {{}, "KENDİ ÇEKİMİZ", "32001", "10301", "Cari", "Bora", "Verilen Çekler", {}, {}},
            {{},
             "ÖDENEN KENDİ ÇEKİMİZ",
             "10301",
             "10201",
             "Cari",
             "Verilen Çekler",
             "Ziraat Bankası",
             {},
             {}},
        };
        for (const IslemTanimi& t : turler) {
            const TanimSonucu r = islemKaydet(db, t);
            ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
        }
    }

    cekler* p = nullptr;
    CEKISLEMLERI* b = nullptr;
};

// Three cheques taken in (1.000,00; 2.500,00; 100,00 USD at 30,2500 = 3.025,00: 6.525,00 in
// 101), the 2.500,00 one ticked and given to Bora: the portfolio account is credited, 103 is
// not, and 101 holds the 4.025,00 of the cheques still listed. The same cheque typed into a new
// batch is refused by name, nothing stored; its exit batch deleted, it is in the portfolio
// again and goes out once more.
TEST_P(CekCikisi, PortfoydenVerilenCekPortfoyHesabindanBirKezCikar) {
    cekleriAl({{"1001", "1000", "YTL"}, {"1002", "2500", "YTL"}, {"1003", "100", "USD"}});
    EXPECT_DOUBLE_EQ(bakiye(101, "01", "001"), 6525);
    EXPECT_EQ(liste(p->OpGiren), (QStringList{"1001", "1002", "1003"}));
    EXPECT_EQ(toplam(), (QStringList{"3.500,00", "100,00"}));
    isaretle("1002");
    EXPECT_EQ(p->TxtYtlDvr->text(), "2.500,00");

    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->CmbIslm->currentText(), VerilenCekIslemi);
    EXPECT_EQ(b->CmbAlcHsp->currentText(), "Portföydeki Çekler");
    ASSERT_EQ(b->CmbAlcHsp->count(), 1);
    EXPECT_EQ(b->CmbAlcHsp->itemText(0), "Portföydeki Çekler");
    EXPECT_EQ(hucre(b->GRID1, 0, 2), "1002");
    EXPECT_EQ(hucre(b->GRID1, 0, 6), "2.500,00");
    kutuyaYaz(b->CmbBrcHsp, "Bor");
    kaydet(b);
    const QString cikis = b->BrdNo->text();

    const auto okunanlar = [&](const char* durum) {
        SCOPED_TRACE(durum);
        EXPECT_DOUBLE_EQ(bakiye(101, "01", "001"), 4025);
        EXPECT_DOUBLE_EQ(bakiye(103, "01"), 0);
        EXPECT_EQ(
            tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE (A_Hs = 103 OR B_Hs = 103)").toInt(), 0);
        EXPECT_DOUBLE_EQ(bakiye(320, "01", "0002"), 2500);
        EXPECT_EQ(bilanco("2 - Alınan Çekler"), "4.025,00");
        const QString verilen = bilanco("4 - Verilen Çekler ve Ödeme Emirleri");
        EXPECT_TRUE(verilen.isEmpty() || verilen == "0,00") << verilen.toStdString();
        EXPECT_EQ(liste(p->OpGiren), (QStringList{"1001", "1003"}));
        EXPECT_EQ(toplam(), (QStringList{"1.000,00", "100,00"}));
        EXPECT_EQ(liste(p->OpCikan), QStringList{"1002"});
        EXPECT_EQ(liste(p->OpAll), (QStringList{"1001", "1002", "1003"}));
        EXPECT_EQ(toplam(), (QStringList{"3.500,00", "100,00"}));
    };
    okunanlar("given");

    // Typed again into a new batch: the row fills from its earlier rows, the save refuses it.
    pencereyiOneGetir(b);
    QTest::mouseClick(b->YENI, Qt::LeftButton);
    kutuyaYaz(b->CmbIslm, "34");
    EXPECT_EQ(b->CmbAlcHsp->currentText(), "Portföydeki Çekler");
    kutuyaYaz(b->CmbBrcHsp, "Bor");
    kutuyaYaz(b->TxtCekNo, "1002");
    enter(b->TxtCekNo);
    EXPECT_EQ(b->TxtHspNo->text(), "H1");
    EXPECT_EQ(b->CmbBnk->currentText(), "Ziraat");
    EXPECT_EQ(b->TxtTtr->text(), "2.500,00");
    QTest::mouseClick(b->StyleButon3, Qt::LeftButton);
    isle();
    ASSERT_EQ(hucre(b->GRID1, 0, 2), "1002");
    const int kayitlar = canliKayitlar();
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{"1002 Nolu Çek (Ziraat, Hesap No H1) Elde Değil: Daha Önce Verilmiş ya "
                          "da Hiç Alınmamış. Bordro Kaydedilmedi."});
    EXPECT_TRUE(b->BrdNo->text().isEmpty());
    EXPECT_EQ(canliKayitlar(), kayitlar);
    okunanlar("refused");

    // The exit batch loaded and deleted: the cheque is back, and goes out again.
    kutuyaYaz(b->BrdNo, cikis);
    enter(b->BrdNo);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(b->Sil_, Qt::LeftButton);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    EXPECT_DOUBLE_EQ(bakiye(101, "01", "001"), 6525);
    EXPECT_EQ(liste(p->OpGiren), (QStringList{"1001", "1002", "1003"}));
    isaretle("1002");
    devret(QString(), "Bor");
    okunanlar("given again");
}

// Four cheques taken in (A 1.000,00, B 2.000,00, C 3.000,00, D 100,00 USD = 3.025,00) and
// moved under kinds of the user's: A, B and C handed to the bank for collection, A collected, B
// returned to Deniz, C brought back into the portfolio and passed on to Bora; an own cheque of
// 5.000,00 given to Bora out of 103 and paid by the bank. After each step every cheque stands
// in one list; the portfolio's total is 101 "01"'s balance, the clearing total the bank group's.
TEST_P(CekCikisi, HerCekSonHareketininListesinde) {
    ASSERT_NO_FATAL_FAILURE(kullaniciTurleri());
    cekleriAl(
        {{"A", "1000", "YTL"}, {"B", "2000", "YTL"}, {"C", "3000", "YTL"}, {"D", "100", "USD"}});

    struct Liste {
        QRadioButton* secenek;
        QStringList cekler;
        QStringList toplam;
    };
    const auto listeler = [&](const char* adim, const std::vector<Liste>& beklenen, double portfoy,
                              double takasta) {
        SCOPED_TRACE(adim);
        for (const Liste& l : beklenen) {
            EXPECT_EQ(liste(l.secenek), l.cekler) << l.secenek->text().toStdString();
            EXPECT_EQ(toplam(), l.toplam) << l.secenek->text().toStdString();
        }
        EXPECT_DOUBLE_EQ(bakiye(101, "01"), portfoy);
        EXPECT_DOUBLE_EQ(bakiye(101, "02"), takasta);
    };

    liste(p->OpGiren);
    for (const char* c : {"A", "B", "C"}) {
        isaretle(c);
    }
    devret("100", QString());
    listeler("to the bank",
             {{p->OpGiren, {"D"}, {"0,00", "100,00"}},
              {p->Optks, {"A", "B", "C"}, {"6.000,00", "0,00"}},
              {p->OpCikan, {}, {"0,00", "0,00"}},
              {p->OpAll, {"A", "B", "C", "D"}, {"6.000,00", "100,00"}}},
             3025, 6000);

    liste(p->Optks);
    isaretle("A");
    devret("101", QString());
    listeler("A collected",
             {{p->Optks, {"B", "C"}, {"5.000,00", "0,00"}},
              {p->OpCikan, {"A"}, {"1.000,00", "0,00"}},
              {p->OpAll, {"A", "B", "C", "D"}, {"6.000,00", "100,00"}}},
             3025, 5000);

    liste(p->Optks);
    isaretle("B");
    devret("102", QString());
    listeler("B returned",
             {{p->Optks, {"C"}, {"3.000,00", "0,00"}},
              {p->OpCikan, {"A", "B"}, {"3.000,00", "0,00"}},
              {p->OpAll, {"A", "B", "C", "D"}, {"6.000,00", "100,00"}}},
             3025, 3000);

    liste(p->Optks);
    isaretle("C");
    devret("103", QString());
    listeler("C back",
             {{p->OpGiren, {"C", "D"}, {"3.000,00", "100,00"}},
              {p->Optks, {}, {"0,00", "0,00"}},
              {p->OpCikan, {"A", "B"}, {"3.000,00", "0,00"}},
              {p->OpAll, {"A", "B", "C", "D"}, {"6.000,00", "100,00"}}},
             6025, 0);

    liste(p->OpGiren);
    isaretle("C");
    devret(QString(), "Bor");
    listeler("C passed on",
             {{p->OpGiren, {"D"}, {"0,00", "100,00"}},
              {p->OpCikan, {"A", "B", "C"}, {"6.000,00", "0,00"}}},
             3025, 0);

    // The own cheque: typed under the user's kind out of 103, then paid by the bank.
    pencereyiOneGetir(b);
    for (const char* islem : {"104", "105"}) {
        SCOPED_TRACE(islem);
        QTest::mouseClick(b->YENI, Qt::LeftButton);
        kutuyaYaz(b->CmbIslm, islem);
        vadeYaz(b, 30, 6);
        listedenSec(b->CmbPrBrm, QStringLiteral("YTL"));
        satirGir(b, "900001", "5000");
        kaydet(b);
    }
    EXPECT_DOUBLE_EQ(bakiye(103, "01"), 0);
    EXPECT_DOUBLE_EQ(bakiye(320, "01", "0002"), 8000);
    listeler("own cheque paid",
             {{p->OpGiren, {"D"}, {"0,00", "100,00"}},
              {p->Optks, {}, {"0,00", "0,00"}},
              {p->OpCikan, {"A", "B", "C", "900001"}, {"11.000,00", "0,00"}},
              {p->OpAll, {"A", "B", "C", "D", "900001"}, {"11.000,00", "100,00"}}},
             3025, 0);
}

ONM_MOTORLAR(CekCikisi);

// A cheque stands in one place whatever is changed: stored batches typed over, deleted, and
// restored in "Silinen Kayıtlar", each refused in words when it would move a cheque that later
// batches moved on, with nothing written.
class TekYerdeCek : public CekCikisi {
  protected:
    void SetUp() override {
        CekCikisi::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak("002", "SILINENKAYITLAR", 1, 1);
    }
    // The cheque ticked in the portfolio and given to Bora under kind 34.
    void ver(const QString& cekNo) {
        liste(p->OpGiren);
        isaretle(cekNo);
        devret(QString(), "Bor");
    }
    void yukle(const QString& no) {
        pencereyiOneGetir(b);
        kutuyaYaz(b->BrdNo, no);
        enter(b->BrdNo);
        ASSERT_EQ(b->TxtEvr->text(), no);
    }
    // The line taken back, a cheque number typed over its own and Enter (the row fills from
    // that cheque), then "Ekle".
    void cekiDegistir(int satir, const QString& cekNo) {
        satiriGeriAl(b, satir);
        kutuyaYaz(b->TxtCekNo, cekNo);
        enter(b->TxtCekNo);
        ekle(b);
        ASSERT_EQ(hucre(b->GRID1, satir, 2), cekNo);
    }
    // The first line taken back, the box typed over and left by Enter, then "Ekle".
    void satiriDegistir(QWidget* kutu, const QString& metin) {
        satiriGeriAl(b, 0);
        kutuyaYaz(kutu, metin);
        enter(kutu);
        ekle(b);
    }
    // A new batch of the kind typed to the debit account typed, with the cheques typed by their
    // numbers (each row filled from its cheque) and "Ekle".
    void yeniBordro(const QString& islem, const QString& borc, const QStringList& cekler) {
        pencereyiOneGetir(b);
        QTest::mouseClick(b->YENI, Qt::LeftButton);
        kutuyaYaz(b->CmbIslm, islem);
        if (!borc.isEmpty()) {
            kutuyaYaz(b->CmbBrcHsp, borc);
        }
        for (const QString& c : cekler) {
            kutuyaYaz(b->TxtCekNo, c);
            enter(b->TxtCekNo);
            QTest::mouseClick(b->StyleButon3, Qt::LeftButton);
            isle();
        }
    }
    // Every live cheque row: posting, number, bank, signed amount.
    QStringList cekDokumu() const {
        Sorgu s(db,
                "SELECT e.Kayit_No, e.Cek_No, e.Banka, e.Tutar, k.B_Hs, k.A_Hs FROM Cek_ e JOIN "
                "Kayit k ON k.Kayit_No = e.Kayit_No WHERE k.Sil = 0 ORDER BY e.Kayit_No");
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < 6; ++i) {
                r << s.deger(i).toString();
            }
            l << r.join(' ');
        }
        return l;
    }
    // The button pressed: its one message is the refusal, and nothing stored changed.
    void reddedilir(QWidget* dugme, const QString& mesaj) {
        const QStringList once = cekDokumu();
        const int kayitlar = canliKayitlar();
        mesajlar.mesajlar.clear();
        QTest::mouseClick(dugme, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{mesaj});
        EXPECT_EQ(canliKayitlar(), kayitlar);
        EXPECT_EQ(cekDokumu(), once);
    }
    void silinir() {
        mesajlar.mesajlar.clear();
        QTest::mouseClick(b->Sil_, Qt::LeftButton);
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    }
    // The portfolio's and the gone-out lists, 101 "01" and Bora's balance.
    void durum(const char* adim, const QStringList& portfoy, const QStringList& cikan,
               double portfoyHesabi, double boraBakiyesi) {
        SCOPED_TRACE(adim);
        EXPECT_EQ(liste(p->OpGiren), portfoy);
        EXPECT_EQ(liste(p->OpCikan), cikan);
        EXPECT_DOUBLE_EQ(bakiye(101, "01", "001"), portfoyHesabi);
        EXPECT_DOUBLE_EQ(bakiye(320, "01", "0002"), boraBakiyesi);
    }
};

// 1001 (1.000,00), 1002 (2.000,00) and 1003 (3.000,00) taken in by C0; C1 gives 1001 to Bora
// and C2 then 1002. C1's line typed over with 1002 is refused as a new line giving 1002 would
// be (it is out with C2); typed over with 1003, in hand, it is saved: 1001 is back and 1003 out
// (101 "01" 1.000,00, Bora 2.000,00 + 3.000,00). C1 saved again as loaded moves nothing.
TEST_P(TekYerdeCek, SaklananCikisBaskaCekeYalnizElindeykenCevrilir) {
    cekleriAl({{"1001", "1000", "YTL"}, {"1002", "2000", "YTL"}, {"1003", "3000", "YTL"}});
    ver("1001");
    ver("1002");
    ASSERT_EQ(b->BrdNo->text(), "C2");
    durum("given", {"1003"}, {"1001", "1002"}, 3000, 3000);

    yukle("C1");
    cekiDegistir(0, "1002");
    reddedilir(b->KAYDET, CekMesaji::cekEldeDegil("1002", "Ziraat", "H1"));
    durum("refused", {"1003"}, {"1001", "1002"}, 3000, 3000);

    yukle("C1");
    cekiDegistir(0, "1003");
    kaydet(b);
    durum("changed", {"1001"}, {"1002", "1003"}, 1000, 5000);

    const QStringList kayitli = cekDokumu();
    yukle("C1");
    kaydet(b);
    EXPECT_EQ(cekDokumu(), kayitli);
    durum("saved again", {"1001"}, {"1002", "1003"}, 1000, 5000);
}

// A cheque leaves at its own amount and once per batch: 1002 (taken in for 2.000,00) given
// to Bora by C1, C1's line typed over to 2.500 is refused naming 2.000,00; so is 1001 given at
// 900,00 in a new batch, and 1001 typed on two lines of one batch.
TEST_P(TekYerdeCek, CekKendiTutariylaVeBirKezCikar) {
    cekleriAl({{"1001", "1000", "YTL"}, {"1002", "2000", "YTL"}});
    ver("1002");
    yukle("C1");
    satiriDegistir(b->TxtTtr, "2500");
    ASSERT_EQ(hucre(b->GRID1, 0, 6), "2.500,00");
    reddedilir(b->KAYDET,
               "1002 Nolu Çek (Ziraat, Hesap No H1) 2.000,00 YTL tutarındadır; 2.500,00 YTL "
               "olarak yazılamaz. Bordro Kaydedilmedi.");

    yeniBordro("34", "Bor", {});
    kutuyaYaz(b->TxtCekNo, "1001");
    enter(b->TxtCekNo);
    kutuyaYaz(b->TxtTtr, "900");
    enter(b->TxtTtr);
    ASSERT_EQ(hucre(b->GRID1, 0, 6), "900,00");
    reddedilir(b->KAYDET,
               "1001 Nolu Çek (Ziraat, Hesap No H1) 1.000,00 YTL tutarındadır; 900,00 YTL "
               "olarak yazılamaz. Bordro Kaydedilmedi.");
    EXPECT_TRUE(b->BrdNo->text().isEmpty());

    yeniBordro("34", "Bor", {"1001", "1001"});
    ASSERT_EQ(hucre(b->GRID1, 1, 2), "1001");
    reddedilir(b->KAYDET,
               "1001 Nolu Çek (Ziraat, Hesap No H1) bu bordroda birden fazla satırda yazılı. "
               "Bordro Kaydedilmedi.");
    durum("refused", {"1001"}, {"1002"}, 1000, 2000);
    liste(p->OpAll);
    EXPECT_EQ(toplam(), (QStringList{"3.000,00", "0,00"}));
}

// 2001 (500,00) taken in from Deniz by C0 and given to Bora by C1. C0's bank corrected or its
// amount typed over, and C0 deleted, are each refused naming C1; C1 deleted first, C0 then
// goes too, and every account and list is empty.
TEST_P(TekYerdeCek, CikanCekinGirisiSonrakiBordroSilinmedenDegismez) {
    cekleriAl({{"2001", "500", "YTL"}});
    ver("2001");
    const QString sonraki =
        "2001 Nolu Çek (Ziraat, Hesap No H1) daha sonra C1 bordrosunda işlem görmüş; önce C1 "
        "bordrosunu siliniz. ";
    yukle("C0");
    satiriDegistir(b->CmbBnk, "Garanti");
    ASSERT_EQ(hucre(b->GRID1, 0, 4), "Garanti");
    reddedilir(b->KAYDET, sonraki + "Bordro Kaydedilmedi.");

    yukle("C0");
    satiriDegistir(b->TxtTtr, "600");
    reddedilir(b->KAYDET, sonraki + "Bordro Kaydedilmedi.");

    yukle("C0");
    reddedilir(b->Sil_, sonraki + "Bordro Silinmedi.");
    durum("refused", {}, {"2001"}, 0, 500);
    EXPECT_DOUBLE_EQ(bakiye(120, "01", "0001"), -500);

    yukle("C1");
    silinir();
    yukle("C0");
    silinir();
    durum("both deleted", {}, {}, 0, 0);
    EXPECT_DOUBLE_EQ(bakiye(120, "01", "0001"), 0);
}

// 4001 (900,00) given to Bora by C1, C1 deleted, 4001 given again by C2. In "Silinen
// Kayıtlar" C1's row ticked back is refused naming C2, its mark and every figure unchanged;
// once C2 is deleted the same tick restores C1.
TEST_P(TekYerdeCek, SilinenCikisCekYenidenCikincaGeriAlinmaz) {
    cekleriAl({{"4001", "900", "YTL"}});
    ver("4001");
    yukle("C1");
    silinir();
    ver("4001");
    ASSERT_EQ(b->BrdNo->text(), "C2");

    auto* s = qobject_cast<SILINENKAYITLAR*>(test::pencereyiAc("SILINENKAYITLAR"));
    ASSERT_NE(s, nullptr);
    int satir = -1;
    for (int r = 0; r < s->GRID1->rowCount(); ++r) {
        if (hucre(s->GRID1, r, SilinenSutun::EvrakNo) == "C1") {
            satir = r;
        }
    }
    ASSERT_GE(satir, 0);
    const auto isaretle = [&] {
        const QRect yer = s->GRID1->visualRect(s->GRID1->model()->index(satir, 0));
        QTest::mouseClick(s->GRID1->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
    };
    const QStringList once = cekDokumu();
    mesajlar.mesajlar.clear();
    isaretle();
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{"4001 Nolu Çek (Ziraat, Hesap No H1) daha sonra C2 bordrosunda işlem "
                          "görmüş; önce C2 bordrosunu siliniz. Kayıt Geri Alınmadı."});
    EXPECT_EQ(hucre(s->GRID1, satir, 0), ".");
    EXPECT_EQ(cekDokumu(), once);
    durum("refused", {}, {"4001"}, 0, 900);

    yukle("C2");
    silinir();
    pencereyiOneGetir(s);
    mesajlar.mesajlar.clear();
    isaretle();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_TRUE(hucre(s->GRID1, satir, 0).isEmpty());
    durum("restored", {}, {"4001"}, 0, 900);
}

// 5001 (1.000,00) handed to the bank for collection (kind 100): a kind-34 batch giving it to
// Bora out of the portfolio account is refused saying where it is; the bank's kind collects it.
TEST_P(TekYerdeCek, BankadakiCekPortfoydenVerilmez) {
    ASSERT_NO_FATAL_FAILURE(kullaniciTurleri());
    cekleriAl({{"5001", "1000", "YTL"}});
    liste(p->OpGiren);
    isaretle("5001");
    devret("100", QString());
    yeniBordro("34", "Bor", {"5001"});
    reddedilir(b->KAYDET,
               "5001 Nolu Çek (Ziraat, Hesap No H1) bankada: \"Bankaya Tahsile Verilen Çekler\" "
               "hesabında duruyor, \"Portföydeki Çekler\" hesabından çıkarılamaz. Önce portföye "
               "geri alınız ya da bankanın işlem türünü seçiniz. Bordro Kaydedilmedi.");
    EXPECT_EQ(liste(p->Optks), QStringList{"5001"});
    EXPECT_DOUBLE_EQ(bakiye(101, "02"), 1000);
    durum("refused", {}, {}, 0, 0);

    liste(p->Optks);
    isaretle("5001");
    devret("101", QString());
    EXPECT_DOUBLE_EQ(bakiye(101, "02"), 0);
    EXPECT_DOUBLE_EQ(bakiye(102, "01"), 1000);
    durum("collected", {}, {"5001"}, 0, 0);
}

// Own cheque 900001 (5.000,00) given to Bora out of 103 (kind 104) and paid by the bank (kind
// 105): a second payment, and a payment of 900002 never given, are refused; the bank is
// credited once and 103 is closed.
TEST_P(TekYerdeCek, KendiCekimizBirKezOdenir) {
    ASSERT_NO_FATAL_FAILURE(kullaniciTurleri());
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    for (const char* islem : {"104", "105"}) {
        SCOPED_TRACE(islem);
        QTest::mouseClick(b->YENI, Qt::LeftButton);
        kutuyaYaz(b->CmbIslm, islem);
        vadeYaz(b, 30, 6);
        satirGir(b, "900001", "5000");
        kaydet(b);
    }
    const auto acik = [](const char* no) {
        return QStringLiteral(
                   "%1 Nolu Çek (Ziraat, Hesap No H1) verilmiş ve ödenmemiş bir çekimiz değil: "
                   "daha önce ödenmiş ya da hiç verilmemiş. Bordro Kaydedilmedi.")
            .arg(QLatin1String(no));
    };
    yeniBordro("105", QString(), {"900001"});
    reddedilir(b->KAYDET, acik("900001"));
    QTest::mouseClick(b->YENI, Qt::LeftButton);
    kutuyaYaz(b->CmbIslm, "105");
    vadeYaz(b, 30, 6);
    satirGir(b, "900002", "5000");
    reddedilir(b->KAYDET, acik("900002"));
    EXPECT_DOUBLE_EQ(bakiye(103, "01"), 0);
    EXPECT_DOUBLE_EQ(bakiye(102, "01"), -5000);
    EXPECT_DOUBLE_EQ(bakiye(320, "01", "0002"), 5000);
}

ONM_MOTORLAR(TekYerdeCek);

// A cheque's movements stand in date order, and within a day in the order they were made; its
// branch and due date are one over all its batches.
class CekTarihleri : public TekYerdeCek {
  protected:
    void SetUp() override {
        TekYerdeCek::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        eskiSaat = ajandaSaati();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            ajandaSaati() = eskiSaat;
        }
        TekYerdeCek::TearDown();
    }
    // The batch date typed over whatever the box shows, as "ddMMyyyy".
    void tarihYaz(const QString& rakamlar) {
        test::gunYaz(b->DtTrh, rakamlar);
        isle();
    }
    // The batch loaded, its date typed over and "Kaydet": saved.
    void tariheAl(const QString& no, const QString& rakamlar) {
        yukle(no);
        tarihYaz(rakamlar);
        kaydet(b);
    }
    // An intake batch from Deniz dated as typed, cheques due 30 June, typed.
    void tarihliAl(const QString& rakamlar, const QString& cekNo, const QString& tutar) {
        b = bordroAc(p);
        ASSERT_NE(b, nullptr);
        alinanBaslik(b);
        tarihYaz(rakamlar);
        vadeYaz(b, 30, 6);
        satirGir(b, cekNo, tutar);
        kaydet(b);
    }
    // The stored date of every live posting of the batch.
    QStringList tarihler(const QString& no) const {
        Sorgu s(db, "SELECT Tarih FROM Kayit WHERE Evrak_No = ? AND Sil = 0 ORDER BY Kayit_No",
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << s.deger(0).toDate().toString("dd.MM.yyyy");
        }
        return l;
    }
    // The refusal of a batch dated out of its cheque's place: before (`once`) or after the
    // batch of that date it must follow or precede.
    static QString tarihReddi(const QString& cekNo, const QString& tarih, const QString& bordro,
                              bool once) {
        return QStringLiteral(
                   "%1 Nolu Çek (Ziraat, Hesap No H1) %2 tarihli %3 bordrosunda işlem görmüş; "
                   "bu bordronun tarihi %2 tarihinden %4 olamaz. Bordro Kaydedilmedi.")
            .arg(cekNo, tarih, bordro, once ? QStringLiteral("önce") : QStringLiteral("sonra"));
    }
    // The batch loaded, its date typed over and "Kaydet": refused in words, its dates as they
    // stood.
    void tarihReddedilir(const QString& no, const QString& rakamlar, const QString& mesaj) {
        const QStringList kayitli = tarihler(no);
        yukle(no);
        tarihYaz(rakamlar);
        reddedilir(b->KAYDET, mesaj);
        EXPECT_EQ(tarihler(no), kayitli);
    }
    // The cheque's rows of a portfolio list: due date and branch, one entry per row.
    QStringList listedeki(QRadioButton* secenek, const QString& cekNo) {
        liste(secenek);
        QStringList l;
        for (const QStringList& r : p->satirlar()) {
            if (r.value(PortfoySutunu::CekNo) == cekNo) {
                l << r[PortfoySutunu::Vade] + ' ' + r[PortfoySutunu::Sube];
            }
        }
        return l;
    }
    // The due-items window as it opens on that day: its cheques' due dates and branches.
    QStringList vadesiGelenCekler(const QDate& gun) {
        ajandaSaati() = [gun] { return QDateTime(gun, QTime(9, 0)); };
        if (QWidget* acik = acikPencere("HATIRLATMA")) {
            pencereyiKapat(acik);
            isle();
        }
        HATIRLATMAAC();
        isle();
        auto* h = qobject_cast<HATIRLATMA*>(acikPencere("HATIRLATMA"));
        QStringList l;
        for (int r = 0; h != nullptr && r < h->GRID3->rowCount(); ++r) {
            if (hucre(h->GRID3, r, 5).isEmpty()) {
                continue;
            }
            l << hucre(h->GRID3, r, 5) + ' ' + hucre(h->GRID3, r, 4) + ' ' + hucre(h->GRID3, r, 7);
        }
        return l;
    }

    std::function<QDateTime()> eskiSaat;
};

// 1001 taken in by C0 and given to Bora by C1, both on 18.12. C0 re-dated past its exit (19.12)
// and C1 before its intake (29.11, once C0 is on 30.11) are refused naming the other batch and
// its date, with nothing written; an intake earlier than its exit, an exit on a month-end after
// it (31.12 typed over November), and the intake then on the exit's own day are saved, the
// cheque out with Bora throughout.
TEST_P(CekTarihleri, CekHareketleriTarihSirasindaDurur) {
    tarihliAl("18122026", "1001", "1000");
    ver("1001");
    ASSERT_EQ(b->BrdNo->text(), "C1");
    EXPECT_EQ(tarihler("C0"), QStringList{"18.12.2026"});
    EXPECT_EQ(tarihler("C1"), QStringList{"18.12.2026"});
    durum("same day", {}, {"1001"}, 0, 1000);

    tarihReddedilir("C0", "19122026", tarihReddi("1001", "18.12.2026", "C1", false));
    tariheAl("C0", "30112026");
    tarihReddedilir("C1", "29112026", tarihReddi("1001", "30.11.2026", "C0", true));

    tariheAl("C1", "31122026");
    yukle("C0");
    ASSERT_EQ(b->DtTrh->date(), QDate(2026, 11, 30));
    tarihYaz("31122026");
    kaydet(b);
    EXPECT_EQ(tarihler("C0"), QStringList{"31.12.2026"});
    EXPECT_EQ(tarihler("C1"), QStringList{"31.12.2026"});
    durum("re-dated", {}, {"1001"}, 0, 1000);

    // On the same day the intake was made first; the exit may not go before it.
    tarihReddedilir("C1", "30122026", tarihReddi("1001", "31.12.2026", "C0", true));
}

// 1001 given to Bora by C1 on 18.12; 1003 taken in afterwards by C2 on the same day (a receipt
// keyed in late), 1004 by C3 on 19.12. C1's line typed over to 1003 is saved (1001 back in the
// portfolio, 1003 out); typed over to 1004, in hand only from 19.12, it is refused naming C3.
TEST_P(CekTarihleri, CikisSonradanAlinanElCekineCevrilir) {
    tarihliAl("18122026", "1001", "1000");
    ver("1001");
    tarihliAl("18122026", "1003", "3000");
    ASSERT_EQ(b->BrdNo->text(), "C2");
    tarihliAl("19122026", "1004", "4000");
    ASSERT_EQ(b->BrdNo->text(), "C3");
    durum("taken in", {"1003", "1004"}, {"1001"}, 7000, 1000);

    yukle("C1");
    cekiDegistir(0, "1004");
    reddedilir(b->KAYDET, tarihReddi("1004", "19.12.2026", "C3", true));
    durum("refused", {"1003", "1004"}, {"1001"}, 7000, 1000);

    yukle("C1");
    cekiDegistir(0, "1003");
    kaydet(b);
    durum("changed", {"1001", "1004"}, {"1003"}, 5000, 3000);
}

// 5001 (1.000,00, due 30.06, branch Merkez) taken in by C0 and handed to the bank by C1. Its
// due date (20.07) and branch (Moda) corrected in C0 are what the clearing list, "Tümü",
// C1's lines and the due-items window show, once each; corrected again in C1 (25.07) they are
// what C0 shows.
TEST_P(CekTarihleri, DuzeltilenCekBilgisiHerYerdeAyni) {
    ASSERT_NO_FATAL_FAILURE(kullaniciTurleri());
    cekleriAl({{"5001", "1000", "YTL"}});
    liste(p->OpGiren);
    isaretle("5001");
    devret("100", QString());
    ASSERT_EQ(b->BrdNo->text(), "C1");
    const QString vade = QStringLiteral("30.06.%1").arg(yil);
    EXPECT_EQ(listedeki(p->Optks, "5001"), QStringList{vade + " Merkez"});

    yukle("C0");
    satiriGeriAl(b, 0);
    vadeYaz(b, 20, 7);
    kutuyaYaz(b->TxtSb, "Moda");
    ekle(b);
    kaydet(b);
    const QString yeni = QStringLiteral("20.07.%1").arg(yil);
    EXPECT_EQ(listedeki(p->Optks, "5001"), QStringList{yeni + " Moda"});
    EXPECT_EQ(listedeki(p->OpAll, "5001"), QStringList{yeni + " Moda"});
    EXPECT_EQ(liste(p->OpGiren), QStringList{});
    yukle("C1");
    EXPECT_EQ(hucre(b->GRID1, 0, 8), yeni);
    EXPECT_EQ(hucre(b->GRID1, 0, 5), "Moda");
    EXPECT_EQ(vadesiGelenCekler(QDate(yil, 7, 20)), QStringList{"5001 " + yeni + " Moda"});
    EXPECT_EQ(vadesiGelenCekler(QDate(yil, 6, 30)), QStringList{});

    pencereyiOneGetir(b);
    satiriGeriAl(b, 0);
    vadeYaz(b, 25, 7);
    ekle(b);
    kaydet(b);
    const QString son = QStringLiteral("25.07.%1").arg(yil);
    yukle("C0");
    EXPECT_EQ(hucre(b->GRID1, 0, 8), son);
    EXPECT_EQ(hucre(b->GRID1, 0, 5), "Moda");
    EXPECT_EQ(listedeki(p->Optks, "5001"), QStringList{son + " Moda"});
    EXPECT_EQ(vadesiGelenCekler(QDate(yil, 7, 25)), QStringList{"5001 " + son + " Moda"});
    EXPECT_DOUBLE_EQ(bakiye(101, "02"), 1000);
}

// A batch's due date is worked out from the cheques it holds, wherever one of them is corrected:
// the average boxes, every posting of the batch and the windows that read them.
class BordroVadesi : public CekTarihleri {
  protected:
    void SetUp() override {
        CekTarihleri::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* anahtar : {"RAPORLAR", "VADELIHESAPMIZANI", "CARIHESAPEKSTRESI",
                                    "CARIEKSTRE", "SIRKETBILGILERI"}) {
            hak("002", anahtar, 1, 1);
        }
    }
    struct Cek {
        const char* no;
        const char* tutar;
        int gun;
        int ay;
    };
    // An intake batch from Deniz dated as typed ("ddMMyyyy"), its cheques typed with their due
    // dates; saved.
    void vadeliAl(const QString& rakamlar, const std::vector<Cek>& cekler) {
        pencereyiOneGetir(b);
        QTest::mouseClick(b->YENI, Qt::LeftButton);
        alinanBaslik(b);
        tarihYaz(rakamlar);
        for (const Cek& c : cekler) {
            vadeYaz(b, c.gun, c.ay);
            satirGir(b, QString::fromLatin1(c.no), QString::fromLatin1(c.tutar));
        }
        kaydet(b);
    }
    // The line taken back, its due date typed over, "Ekle".
    void vadeDuzelt(int satir, int g, int a) {
        satiriGeriAl(b, satir);
        vadeYaz(b, g, a);
        ekle(b);
    }
    // "Ağ.Ort.Vade": days, date.
    QStringList ortalama() const { return {b->OrtVd->text(), b->TxtAgrTrh->text()}; }
    // The due dates the live postings of the batch store, each once.
    QStringList vadeler(const QString& no) const {
        Sorgu s(db,
                "SELECT DISTINCT c.Vade FROM Cari_H c JOIN Kayit k ON k.Kayit_No = c.Kayit_No "
                "WHERE k.Evrak_No = ? AND k.Sil = 0",
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << (s.deger(0).isNull() ? QStringLiteral("<yok>")
                                      : s.deger(0).toDate().toString("dd.MM.yyyy"));
        }
        return l;
    }
    // "Vadeli Hesap Mizanı" from the reports panel, searched from 1 January of the year: due
    // date, title, debit, credit, balance of each row, in date order.
    QStringList vadeliMizan() {
        QTest::mouseClick(
            qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value("StyleButon1"),
            Qt::LeftButton);
        isle();
        auto* v = qobject_cast<VADELIHESAPMIZANI*>(acikPencere("VADELIHESAPMIZANI"));
        if (v == nullptr) {
            ADD_FAILURE() << mesajlar.mesajlar.join('|').toStdString();
            return {};
        }
        test::gunYaz(v->DtBas, QStringLiteral("0101%1").arg(yil));
        QTest::mouseClick(v->BtnAra, Qt::LeftButton);
        isle();
        QList<std::pair<QDate, QString>> satirlar;
        for (int r = 0; r < static_cast<int>(v->satirlar().size()); ++r) {
            QStringList h;
            for (int c = 1; c <= 5; ++c) {
                h << v->hucre(r, c);
            }
            satirlar.append({QDate::fromString(h[0], "dd.MM.yyyy"), h.join(' ')});
        }
        std::sort(satirlar.begin(), satirlar.end());
        QStringList l;
        for (const auto& s : satirlar) {
            l << s.second;
        }
        pencereyiKapat(v);
        isle();
        return l;
    }
    // Bora's statement, opened from the statements' picker by a double click on the title:
    // document number and due date of each row.
    QStringList boraEkstresi() {
        auto* secici = qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle("CARIHESAPEKSTRESI"));
        isle();
        if (secici == nullptr) {
            ADD_FAILURE() << mesajlar.mesajlar.join('|').toStdString();
            return {};
        }
        QTableView* g = secici->GRID1;
        int satir = -1;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            if (g->model()->index(r, 3).data().toString() == "Bora") {
                satir = r;
            }
        }
        if (satir < 0) {
            ADD_FAILURE() << "Bora is not listed";
            return {};
        }
        const QPoint yer = g->visualRect(g->model()->index(satir, 3)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
        isle();
        auto* e = qobject_cast<CARIEKSTRE*>(acikPencere("CARIEKSTRE"));
        if (e == nullptr) {
            ADD_FAILURE() << "no statement";
            return {};
        }
        QStringList l;
        for (int r = 0; r < e->GRID1->rowCount(); ++r) {
            l << e->GRID1->metin(r, EkstreSutunu::EvrakNo) + ' ' +
                     e->GRID1->metin(r, EkstreSutunu::Vade);
        }
        pencereyiKapat(e);
        pencereyiKapat(secici);
        isle();
        return l;
    }
};

// C0 on 01.04 takes in 6001 (1.200,00 due 11.04, 10 days) and 6002 (2.000,00 due 02.05, 31
// days) from Deniz: (10 x 1.200 + 31 x 2.000) / 3.200 = 23,125, 23 days, 24.04. C1 gives 6002
// to Bora the same day: 02.05. 6002 corrected in C0 to 12.05 (41 days): C0 (10 x 1.200 + 41 x
// 2.000) / 3.200 = 29,375, 29 days, 30.04; C1, holding 6002 alone, 12.05. Every posting of both
// stores it, Bora's statement and "Vadeli Hesap Mizanı" show it. C1 saved again unchanged moves
// nothing.
TEST_P(BordroVadesi, DuzeltilenVadeCekiTutanHerBordronunVadesidir) {
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    const QString tarih = QStringLiteral("0104%1").arg(yil);
    alinanBaslik(b);
    tarihYaz(tarih);
    vadeYaz(b, 11, 4);
    satirGir(b, "6001", "1200");
    vadeYaz(b, 2, 5);
    satirGir(b, "6002", "2000");
    EXPECT_EQ(ortalama(), (QStringList{"23", gun(24, 4)}));
    kaydet(b);
    ASSERT_EQ(b->BrdNo->text(), "C0");
    yeniBordro("34", "Bor", {"6002"});
    tarihYaz(tarih);
    EXPECT_EQ(ortalama(), (QStringList{"31", gun(2, 5)}));
    kaydet(b);
    ASSERT_EQ(b->BrdNo->text(), "C1");
    EXPECT_EQ(vadeler("C0"), QStringList{gun(24, 4)});
    EXPECT_EQ(vadeler("C1"), QStringList{gun(2, 5)});
    EXPECT_EQ(boraEkstresi(), QStringList{"C1 " + gun(2, 5)});

    yukle("C0");
    vadeDuzelt(1, 12, 5);
    EXPECT_EQ(ortalama(), (QStringList{"29", gun(30, 4)}));
    kaydet(b);
    EXPECT_EQ(vadeler("C0"), QStringList{gun(30, 4)});
    EXPECT_EQ(vadeler("C1"), QStringList{gun(12, 5)});
    EXPECT_EQ(boraEkstresi(), QStringList{"C1 " + gun(12, 5)});
    EXPECT_EQ(vadeliMizan(),
              (QStringList{gun(30, 4) + " Deniz Ticaret A.Ş. 0,00 3.200,00 -3.200,00",
                           gun(12, 5) + " Bora Gıda Ltd. 2.000,00 0,00 2.000,00"}));

    const QStringList kayitli = cekDokumu();
    yukle("C1");
    EXPECT_EQ(ortalama(), (QStringList{"41", gun(12, 5)}));
    kaydet(b);
    EXPECT_EQ(cekDokumu(), kayitli);
    EXPECT_EQ(vadeler("C0"), QStringList{gun(30, 4)});
    EXPECT_EQ(vadeler("C1"), QStringList{gun(12, 5)});
}

// C0 on 17.11 takes in 7001 (500,00) due 17.12: 30 days. Its due date corrected to the batch's
// own day, then to 10.11 before it: no cheque falls due after the batch date, so the boxes show
// 0 and 17.11 and the postings store 17.11 each time. A new batch of a cheque due already
// (C1, 7002 due 01.11) stores its date too; a cheque added to it due 27.11 (10 days) gives 10 and
// 27.11, the one due before counting in the total alone.
TEST_P(BordroVadesi, VadesiGelmemisCekYoksaVadeBordroTarihidir) {
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    const QString tarih = QStringLiteral("1711%1").arg(yil);
    vadeliAl(tarih, {{"7001", "500", 17, 12}});
    ASSERT_EQ(b->BrdNo->text(), "C0");
    EXPECT_EQ(vadeler("C0"), QStringList{gun(17, 12)});

    struct Duzeltme {
        const char* ad;
        int gun;
        int ay;
    };
    for (const Duzeltme& d : {Duzeltme{"on its day", 17, 11}, Duzeltme{"before it", 10, 11}}) {
        SCOPED_TRACE(d.ad);
        yukle("C0");
        vadeDuzelt(0, d.gun, d.ay);
        EXPECT_EQ(ortalama(), (QStringList{"0", gun(17, 11)}));
        kaydet(b);
        EXPECT_EQ(vadeler("C0"), QStringList{gun(17, 11)});
        yukle("C0");
        EXPECT_EQ(ortalama(), (QStringList{"0", gun(17, 11)}));
    }

    vadeliAl(tarih, {{"7002", "300", 1, 11}});
    ASSERT_EQ(b->BrdNo->text(), "C1");
    EXPECT_EQ(ortalama(), (QStringList{"0", gun(17, 11)}));
    EXPECT_EQ(vadeler("C1"), QStringList{gun(17, 11)});
    vadeYaz(b, 27, 11);
    satirGir(b, "7003", "200");
    EXPECT_EQ(b->TxtYtlDvr->text(), "500,00");
    EXPECT_EQ(ortalama(), (QStringList{"10", gun(27, 11)}));
    kaydet(b);
    EXPECT_EQ(vadeler("C1"), QStringList{gun(27, 11)});
}

// C0 on 01.04 takes in 6001 (1.200,00 due 11.04) and 6002 (2.000,00 due 02.05): 23 days, 24.04,
// as above; C0 deleted. In "Silinen Kayıtlar" 6001's posting ticked back alone: C0 holds 6001
// alone, 10 days, 11.04; 6002's ticked back too: 24.04 again; 6002's ticked once more (voided
// again): 11.04. Every live posting of C0 stores it each time.
TEST_P(BordroVadesi, SilinenKayitlardanDonenCekBordroVadesiniDegistirir) {
    b = bordroAc(p);
    ASSERT_NE(b, nullptr);
    vadeliAl(QStringLiteral("0104%1").arg(yil), {{"6001", "1200", 11, 4}, {"6002", "2000", 2, 5}});
    ASSERT_EQ(b->BrdNo->text(), "C0");
    EXPECT_EQ(vadeler("C0"), QStringList{gun(24, 4)});
    yukle("C0");
    silinir();

    auto* s = qobject_cast<SILINENKAYITLAR*>(test::pencereyiAc("SILINENKAYITLAR"));
    ASSERT_NE(s, nullptr);
    const auto isaretle = [&](const QString& tutar) {
        for (int r = 0; r < s->GRID1->rowCount(); ++r) {
            if (hucre(s->GRID1, r, SilinenSutun::EvrakNo) == "C0" &&
                hucre(s->GRID1, r, SilinenSutun::TutarYtl) == tutar) {
                const QRect yer = s->GRID1->visualRect(s->GRID1->model()->index(r, 0));
                QTest::mouseClick(s->GRID1->viewport(), Qt::LeftButton, {}, yer.center());
                isle();
                return;
            }
        }
        ADD_FAILURE() << "no row of C0 for " << tutar.toStdString();
    };
    mesajlar.mesajlar.clear();
    isaretle("1.200,00");
    EXPECT_EQ(vadeler("C0"), QStringList{gun(11, 4)});
    isaretle("2.000,00");
    EXPECT_EQ(vadeler("C0"), QStringList{gun(24, 4)});
    isaretle("2.000,00");
    EXPECT_EQ(vadeler("C0"), QStringList{gun(11, 4)});
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
}

ONM_MOTORLAR(CekTarihleri);
ONM_MOTORLAR(BordroVadesi);

}  // namespace
}  // namespace onm

#include "CekPencereTest.moc"
