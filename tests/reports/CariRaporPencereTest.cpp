#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QTest>

#include "admin/YonetimKancalari.h"
#include "anaform/AnaformOrtami.h"
#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Oturum.h"
#include "ortak/CiktiYakalama.h"
#include "ortak/Klavye.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "reports/CARIEKSTREYAZDIR.h"
#include "reports/CARIMIZAN.h"
#include "reports/DETAYLIEKSTRE.h"
#include "reports/VADELIHESAPMIZANI.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"

namespace onm {
namespace {

// The customer Deniz (120, 0001) and the supplier Bora (320, 0002) in a company of 2026: a sale
// of 1.000 to Deniz due 10.05.2026, 400 of it collected, a USD sale of 50 to Deniz, a purchase
// of 250 from Bora and a dispatch note to Deniz that counts in no balance.
class CariRaporPencere : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleSirketeGir("2026", {"RAPORLAR", "CARIMIZAN", "VADELIHESAPMIZANI",
                                       "DETAYLIEKSTRE", "CARIHESAPEKSTRESI", "CARIEKSTRE"})) {
            return;
        }
        ikiCariEkle(db);
        const HesapUclusu deniz{120, "01", "0001"};
        const HesapUclusu bora{320, "01", "0002"};
        const HesapUclusu satis{600, "01", "001"};
        const HesapUclusu kasa{100, "01", "001"};
        kayit(deniz, satis, 1, "1", "YTL", 1000, 0, QDate(2026, 3, 1), QDate(2026, 5, 10));
        kayit(kasa, deniz, 9, "K1", "YTL", 400, 0, QDate(2026, 3, 5), QDate(2026, 5, 10));
        kayit(deniz, satis, 1, "2", "USD", 75, 50, QDate(2026, 3, 6), QDate(2026, 6, 1));
        kayit({153, "01", "001"}, bora, 2, "71", "YTL", 250, 0, QDate(2026, 3, 2), {});
        kayit(deniz, satis, 5, "81", "YTL", 999, 0, QDate(2026, 3, 7), QDate(2026, 5, 10));
        const QString sablon = QDir(oturum().UygulamaYolu).filePath("Sablon");
        QDir().mkpath(sablon);
        for (const char* ad : {"Cekstreyty.xlsx", "Cekstredky.xlsx", "VdHspMizan.xlsx",
                               "CMizan.xlsx", "DtyEkstre.xlsx"}) {
            QFile::copy(QStringLiteral(ONM_KAYNAK_KLASORU "/data/Sablon/") + ad,
                        QDir(sablon).filePath(QString::fromLatin1(ad)));
        }
        mesajlar.mesajlar.clear();
    }

    void kayit(const HesapUclusu& borc, const HesapUclusu& alacak, int evrak, const char* no,
               const char* dvz, double ytl, double usd, QDate tarih, QDate vade) {
        KayitTamponu t;
        t.Tarih = tarih;
        t.Vade = vade.isValid() ? vade.toString("dd.MM.yyyy") : QString();
        t.taraflariYaz(borc, alacak);
        t.Evrak_Kodu = evrak;
        t.Evrak_No = QString::fromLatin1(no);
        t.islem_Dvz = QString::fromLatin1(dvz);
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = usd;
        t.Tutar_Dvz2 = 0;
        Kaydedici(db, t).CARIHEKLE();
    }

    // When ONM_EKRAN_KLASORU names a folder, the main window as it stands goes there.
    void resim(const char* ad) const {
        const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
        if (!klasor.isEmpty()) {
            EXPECT_TRUE(ana->grab().save(QDir(klasor).filePath(QString::fromLatin1(ad))));
        }
    }
    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    // A date typed into its picker as the user does: a double-click on the day, then the
    // digits of day, month and year.
    static void tarihYaz(QDateEdit* kutu, const char* rakamlar) {
        test::gunYaz(kutu, QString::fromLatin1(rakamlar));
        isle();
    }
    // Opens the window with the reports panel's button, as the user does.
    template <typename T>
    T* raporlardanAc(const char* dugme, const char* ad) {
        tikla(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))->dugmeler.value(dugme));
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    // "Excele Gönder" pressed on a print panel; the workbook that was opened, read back.
    std::unique_ptr<CalismaKitabi> excele(QWidget* yazdir, QRadioButton* excel, QWidget* gonder) {
        QStringList acilanlar;
        {
            test::AcilanDosyalar y;
            if (yazdir != nullptr) {
                tikla(yazdir);
            }
            tikla(excel);
            tikla(gonder);
            acilanlar = y.dosyalar;
        }
        EXPECT_EQ(acilanlar.size(), 1) << mesajlar.mesajlar.join("|").toStdString();
        return acilanlar.isEmpty() ? nullptr : CalismaKitabi::ac(acilanlar.first());
    }
    static QStringList sutun(const RaporFormu* p, int c) {
        QStringList s;
        for (int r = 0; r < static_cast<int>(p->satirlar().size()); ++r) {
            s << p->hucre(r, c);
        }
        return s;
    }
};

TEST_P(CariRaporPencere, CariMizanAranirSuzulurVeAktarilir) {
    CARIMIZAN* m = raporlardanAc<CARIMIZAN>("StyleButon5", "CARIMIZAN");
    ASSERT_NE(m, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(m->Frames1->Caption(), "Cari Mizan");
    EXPECT_TRUE(m->Op0->isChecked());
    EXPECT_EQ(m->GRID1->model()->headerData(4, Qt::Horizontal).toString(), "Hesap Adı/Ünvanı");

    tikla(m->BtnAra);
    EXPECT_EQ(sutun(m, 4), (QStringList{"Deniz Ticaret A.Ş.", "Bora Gıda Ltd."}));
    EXPECT_EQ(sutun(m, 5), (QStringList{"600,00", "-250,00"}));
    EXPECT_EQ(sutun(m, 6), (QStringList{"50,00", "0,00"}));
    EXPECT_EQ(m->TxtYtlDvr->text(), "350,00");
    EXPECT_EQ(m->TxtDvz1Dvr->text(), "50,00");
    EXPECT_EQ(m->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(m->Bar->value(), m->Bar->maximum());
    resim("cari-mizan.png");

    // "Yardım" opens the help at the window's context; "X" closes nothing here.
    QList<int> yardimlar;
    const auto eski = yonetimKancalari().yardimGoster;
    yonetimKancalari().yardimGoster = [&yardimlar](int baglam) { yardimlar << baglam; };
    tikla(m->BtnHelp);
    yonetimKancalari().yardimGoster = eski;
    EXPECT_EQ(yardimlar, QList<int>{1125});
    tikla(m->xxx);
    EXPECT_EQ(acikPencere("CARIMIZAN"), m);

    kutuyaYaz(m->CmbHsp, "320");
    tikla(m->BtnAra);
    EXPECT_EQ(sutun(m, 3), (QStringList{"0002"}));
    EXPECT_EQ(m->TxtYtlDvr->text(), "-250,00");

    // A type that is no number is refused; the grid keeps the last search.
    kutuyaYaz(m->CmbHsp, "x20");
    tikla(m->BtnAra);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Lütfen Geçerli Değer Giriniz");
    EXPECT_EQ(sutun(m, 3), (QStringList{"0002"}));

    // The type emptied by keys: both main accounts again.
    m->CmbHsp->setFocus();
    QTest::keyClick(m->CmbHsp->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m->CmbHsp->lineEdit(), Qt::Key_Delete);
    tikla(m->BtnAra);
    EXPECT_EQ(sutun(m, 3), (QStringList{"0001", "0002"}));
    const auto kitap = excele(m->BtnYzdr, m->OpExc, m->StyleButon3);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("A5").toString(), "120.01.0001");
    EXPECT_EQ(kitap->oku("B6").toString(), "Bora Gıda Ltd.");
    EXPECT_DOUBLE_EQ(kitap->oku("C5").toDouble(), 600);
    EXPECT_DOUBLE_EQ(kitap->oku("D5").toDouble(), 50);
    EXPECT_DOUBLE_EQ(kitap->oku("C6").toDouble(), -250);
    EXPECT_TRUE(kitap->oku("A7").isNull());
    // The page: its title, on A4 in a sheet named as the window, the totals under the cards.
    EXPECT_EQ(kitap->oku("A1").toString(), "CARİ MİZAN");
    EXPECT_EQ(kitap->sayfaAdi(), "Cari Mizan");
    EXPECT_EQ(kitap->kagitBoyutu(), 9);
    EXPECT_EQ(kitap->oku("B7").toString(), "TOPLAM");
    EXPECT_DOUBLE_EQ(kitap->oku("C7").toDouble(), 350);
    EXPECT_DOUBLE_EQ(kitap->oku("D7").toDouble(), 50);
    EXPECT_DOUBLE_EQ(kitap->oku("E7").toDouble(), 0);
}

TEST_P(CariRaporPencere, VadeliMizanEnterIleAranirVeAktarilir) {
    VADELIHESAPMIZANI* v = raporlardanAc<VADELIHESAPMIZANI>("StyleButon1", "VADELIHESAPMIZANI");
    ASSERT_NE(v, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(v->DtBas->date().year(), 2026);
    EXPECT_EQ(v->DtBit, nullptr);
    v->DtBas->setDate(QDate(2026, 5, 1));
    // Enter in the title searches; the title completes to the card's.
    v->CmbHspAd->setFocus();
    QTest::keyClicks(v->CmbHspAd->lineEdit(), "Den");
    QTest::keyClick(v->CmbHspAd->lineEdit(), Qt::Key_Return);
    isle();
    EXPECT_EQ(v->CmbHspAd->currentText(), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(sutun(v, 1), (QStringList{"10.05.2026", "01.06.2026"}));
    EXPECT_EQ(sutun(v, 3), (QStringList{"1.000,00", "50,00"}));
    EXPECT_EQ(sutun(v, 4), (QStringList{"400,00", "0,00"}));
    EXPECT_EQ(sutun(v, 5), (QStringList{"600,00", "50,00"}));
    EXPECT_EQ(sutun(v, 6), (QStringList{"YTL", "USD"}));
    resim("vadeli-hesap-mizani.png");

    const auto kitap = excele(v->BtnYzdr, v->OpExc, v->StyleButon3);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("B5").toString(), "Deniz Ticaret A.Ş.");
    EXPECT_DOUBLE_EQ(kitap->oku("E5").toDouble(), 600);
    EXPECT_EQ(kitap->oku("F6").toString(), "USD");
}

TEST_P(CariRaporPencere, DetayliEkstreHesapSecilerekAranirVeAktarilir) {
    DETAYLIEKSTRE* d = raporlardanAc<DETAYLIEKSTRE>("StyleButon9", "DETAYLIEKSTRE");
    ASSERT_NE(d, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(d->DtBas->date(), QDate(2026, 1, 1));
    EXPECT_EQ(d->DtBit->date(), QDate(2026, 12, 31));
    EXPECT_FALSE(d->MESGUL->isVisible());

    tikla(d->BtnAra);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Lütfen Hesap Seçiniz.");
    EXPECT_TRUE(d->satirlar().empty());

    kutuyaYaz(d->CmbHsp, "Deniz");
    d->DtBas->setFocus();
    isle();
    EXPECT_EQ(d->TxtGrp->text(), "01");
    EXPECT_EQ(d->TxtHsp->text(), "0001");
    d->DtBas->setDate(QDate(2026, 3, 2));
    tikla(d->BtnAra);
    EXPECT_EQ(sutun(d, 2), (QStringList{"K1", "2"}));
    EXPECT_EQ(sutun(d, 9), (QStringList{"-", "+"}));
    // The credit row's side and amounts are red, the debit row's are not.
    const QAbstractItemModel* model = d->GRID1->model();
    EXPECT_EQ(model->data(model->index(0, 10), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red));
    EXPECT_FALSE(model->data(model->index(1, 10), Qt::ForegroundRole).isValid());
    EXPECT_EQ(d->bakiyeler[0][0]->text(), "1.000,00");
    EXPECT_EQ(d->bakiyeler[1][0]->text(), "-400,00");
    EXPECT_EQ(d->bakiyeler[2][0]->text(), "600,00");
    EXPECT_EQ(d->bakiyeler[2][1]->text(), "50,00");
    resim("detayli-ekstre.png");

    const auto kitap = excele(d->BtnYzdr, d->OpExc, d->StyleButon3);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("B2").toString(), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(kitap->oku("B8").toString(), "K1");
    EXPECT_DOUBLE_EQ(kitap->oku("J8").toDouble(), 400);
    EXPECT_DOUBLE_EQ(kitap->oku("K9").toDouble(), 50);
    EXPECT_DOUBLE_EQ(kitap->oku("J3").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(kitap->oku("J5").toDouble(), 600);
}

// With "Tahsilat Makbuzu" chosen the carried-in balance is that type's too: from 06.03 the
// collection of 400 on 05.03 is carried in, the one of 150 on 10.03 is the period's; GENEL
// TOPLAM -550 (every type would carry in 1.000 - 400).
TEST_P(CariRaporPencere, DetayliEkstreTurSecilinceDevirOTurun) {
    kayit({100, "01", "001"}, {120, "01", "0001"}, 9, "K2", "YTL", 150, 0, QDate(2026, 3, 10),
          QDate(2026, 5, 10));
    DETAYLIEKSTRE* d = raporlardanAc<DETAYLIEKSTRE>("StyleButon9", "DETAYLIEKSTRE");
    ASSERT_NE(d, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    kutuyaYaz(d->CmbHsp, "Deniz");
    d->DtBas->setFocus();
    isle();
    d->DtBas->setDate(QDate(2026, 3, 6));
    const int tur = d->CmbEvrTur->findText("Tahsilat", Qt::MatchContains);
    ASSERT_GE(tur, 0);
    d->CmbEvrTur->setCurrentIndex(tur);
    tikla(d->BtnAra);
    EXPECT_EQ(sutun(d, 2), (QStringList{"K2"}));
    EXPECT_EQ(d->bakiyeler[0][0]->text(), "-400,00");
    EXPECT_EQ(d->bakiyeler[1][0]->text(), "-150,00");
    EXPECT_EQ(d->bakiyeler[2][0]->text(), "-550,00");
    EXPECT_EQ(d->bakiyeler[2][1]->text(), "0,00");
    resim("detayli-ekstre-tur.png");
}

// A report printed after its date box was changed without a new search is headed by the date
// its rows were searched with. The detailed statement searched from 06.03 holds the USD sale
// "2" alone (the sale "1" of 01.03 and the collection of 05.03 carried in); the balance by due
// date searched from 15.05 holds the USD sale due 01.06 alone (the sale due 10.05 is before
// it). Each start date is then typed back to before the rows left out, and the window printed.
TEST_P(CariRaporPencere, YazdirilanRaporAranmisTarihiTasir) {
    const auto gun = [](const QDate& t) { return QDate(1899, 12, 30).daysTo(t); };

    DETAYLIEKSTRE* d = raporlardanAc<DETAYLIEKSTRE>("StyleButon9", "DETAYLIEKSTRE");
    ASSERT_NE(d, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    kutuyaYaz(d->CmbHsp, "Deniz");
    tarihYaz(d->DtBas, "06032026");
    tikla(d->BtnAra);
    ASSERT_EQ(sutun(d, 2), QStringList{"2"});
    tarihYaz(d->DtBas, "01032026");
    ASSERT_EQ(d->DtBas->date(), QDate(2026, 3, 1));
    auto kitap = excele(d->BtnYzdr, d->OpExc, d->StyleButon3);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("B4").toLongLong(), gun(QDate(2026, 3, 6)));
    EXPECT_EQ(kitap->oku("B5").toLongLong(), gun(QDate(2026, 12, 31)));
    EXPECT_EQ(kitap->oku("B8").toString(), "2");
    EXPECT_TRUE(kitap->oku("B9").toString().isEmpty());
    tikla(d->CIK);

    VADELIHESAPMIZANI* v = raporlardanAc<VADELIHESAPMIZANI>("StyleButon1", "VADELIHESAPMIZANI");
    ASSERT_NE(v, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    tarihYaz(v->DtBas, "15052026");
    kutuyaYaz(v->CmbHspAd, "Deniz");
    tikla(v->BtnAra);
    ASSERT_EQ(sutun(v, 1), QStringList{"01.06.2026"});
    tarihYaz(v->DtBas, "01052026");
    ASSERT_EQ(v->DtBas->date(), QDate(2026, 5, 1));
    kitap = excele(v->BtnYzdr, v->OpExc, v->StyleButon3);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("E2").toLongLong(), gun(QDate(2026, 5, 15)));
    EXPECT_EQ(kitap->oku("F5").toString(), "USD");
    EXPECT_TRUE(kitap->oku("B6").toString().isEmpty());
}

TEST_P(CariRaporPencere, EkstreYazdirmaAcanPencereninEkstresiniAktarir) {
    auto* secici =
        qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    ASSERT_NE(secici, nullptr);
    secici->CmbCrHsAd->setFocus();
    QTest::keyClicks(secici->CmbCrHsAd->lineEdit(), "Deniz");
    QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
    isle();
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(e, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    tikla(e->BtnYzdr);
    auto* y = qobject_cast<CARIEKSTREYAZDIR*>(acikPencere(QStringLiteral("CARIEKSTREYAZDIR")));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->kaynakAdi(), "CARIEKSTRE");
    EXPECT_TRUE(y->Opyty->isChecked());
    EXPECT_TRUE(y->OpYzdr->isChecked());
    tikla(y->OpYtlStn);
    EXPECT_TRUE(y->OpYtlStn->isChecked());
    tikla(y->OpUsd);
    tikla(y->OpUsdKum);
    resim("ekstre-yazdir.png");

    const auto kitap = excele(nullptr, y->OpExc, y->StyleButon1);
    ASSERT_NE(kitap, nullptr);
    // Oldest first whatever the window shows; the EURO columns are gone, so the USD running
    // balance stands in K after the YTL one in J.
    EXPECT_EQ(kitap->oku("B2").toString(), e->TxtHspAd->text());
    EXPECT_EQ(kitap->oku("B9").toString(), "1");
    EXPECT_EQ(kitap->oku("B10").toString(), "K1");
    EXPECT_EQ(kitap->oku("B11").toString(), "2");
    EXPECT_DOUBLE_EQ(kitap->oku("F9").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(kitap->oku("G11").toDouble(), 50);
    EXPECT_DOUBLE_EQ(kitap->oku("J9").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(kitap->oku("J10").toDouble(), 600);
    EXPECT_DOUBLE_EQ(kitap->oku("K11").toDouble(), 50);
    EXPECT_DOUBLE_EQ(kitap->oku("J14").toDouble(), 600);
    EXPECT_EQ(kitap->oku("J7").toString(), "YTL BAKİYE");
    EXPECT_EQ(kitap->oku("K7").toString(), "USD BAKİYE");
}

ONM_MOTORLAR(CariRaporPencere);

}  // namespace
}  // namespace onm
