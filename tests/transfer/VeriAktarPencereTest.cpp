/*
 * Drives the company transfer window with simulated keys and clicks, then checks what it asks,
 * what it reports and what reaches the databases. The fixture swaps the question hook in a shared
 * hook set for one that records the text and answers from `cevap`, so a case can accept or decline
 * without a dialog. Cases type a source and a target, tick boxes, press the button and read the
 * results as soon as the click returns.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "transfer/AktarimOrtami.h"
#include "transfer/company/VERIAKTAR.h"

namespace onm {
namespace {

// The window driven as a user drives it: typing the companies, ticking boxes, "Başlat".
class VeriAktarPenceresi : public test::AktarimTesti {
  protected:
    void SetUp() override {
        AktarimTesti::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here before the databases are used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        eskiKancalar_ = aktarimKancalari();
        // The answer is read from `cevap` at each call, so a case can change it between two
        // presses.
        aktarimKancalari().soruSor = [this](const QString& metin) {
            sorular << metin;
            return cevap;
        };
        hesapEkle("0001", 120);
        // The source's only posting: it leaves 1500 on 120/01/0001, which becomes the single
        // opening counted after a transfer.
        isle({.borc = {120, "01", "0001"}, .alacak = {600, "01", "001"}, .ytl = 1500});
        p = new VERIAKTAR;
        ASSERT_TRUE(p->Load());
        p->show();
    }
    void TearDown() override {
        delete p;
        // A skipped SetUp returned before the hooks were saved; writing the empty copy back would
        // wipe them.
        if (!IsSkipped()) {
            aktarimKancalari() = eskiKancalar_;
        }
        AktarimTesti::TearDown();
    }

    void yaz(QComboBox* kutu, const QString& metin) {
        kutu->setFocus();
        QTest::keyClicks(kutu->lineEdit(), metin);
    }
    // Clicks near the left edge, because the default is the widget's centre, which in a wide check
    // box can lie beyond its label and toggle nothing.
    void isaretle(QCheckBox* kutu) { QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(4, 4)); }
    void baslat() { QTest::mouseClick(p->StyleButon1, Qt::LeftButton); }
    int devirSayisi() {
        return tekDeger(hdb(), "SELECT COUNT(*) FROM Kayit WHERE islem_Kod = 1").toInt();
    }

    VERIAKTAR* p = nullptr;
    QStringList sorular;
    bool cevap = true;

  private:
    AktarimKancalari eskiKancalar_;
};

TEST_P(VeriAktarPenceresi, BaslatSorupAktarir) {
    EXPECT_EQ(p->SIRKETCOMBO->count(), p->SIRKETCOMBO1->count());
    EXPECT_GE(p->SIRKETCOMBO->findText(kaynak), 0);
    EXPECT_TRUE(p->SIRKETCOMBO->currentText().isEmpty());
    yaz(p->SIRKETCOMBO, kaynak);
    yaz(p->SIRKETCOMBO1, hedef);
    isaretle(p->ChHsp);
    isaretle(p->ChkBky);
    EXPECT_TRUE(p->secim().hesaplar);
    EXPECT_TRUE(p->secim().cariDevirler);
    EXPECT_FALSE(p->secim().stokDevirleri);

    cevap = false;
    baslat();
    // The question names the date the openings carry: 1 January of the logged-in year.
    EXPECT_EQ(sorular, QStringList{QStringLiteral(
                           "İşlem Başladığında Hedef Şirketteki Tüm veriler Silinecek ve "
                           "Belirtilen şirket bilgileri aktarılacaktır. Devir kayıtları 01.01.2024 "
                           "tarihiyle yazılacaktır. Devam Edilsin mi?")});
    EXPECT_EQ(devirSayisi(), 0);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());

    cevap = true;
    QList<int> asamalar;
    // This hook refers to a local list, so it must not outlive the case; TearDown restores the
    // saved set. Repeated reports of one stage collapse into one entry.
    aktarimKancalari().ilerlemeGosterildi = [&](const AktarimIlerlemesi& i) {
        if (asamalar.isEmpty() || asamalar.last() != i.asama) {
            asamalar << i.asama;
        }
        EXPECT_TRUE(p->LblAsama->text().contains(asamaAdi(i.asama)));
        EXPECT_FALSE(p->StyleButon1->isEnabled());
    };
    baslat();
    // The window showed each stage that ran, in order, while the button held.
    EXPECT_EQ(asamalar, QList<int>({AktarimAsamasi::Temizlik, AktarimAsamasi::Hesaplar,
                                    AktarimAsamasi::CariDevirler}));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{AktarimTamamlandi});
    EXPECT_EQ(devirSayisi(), 1);
    EXPECT_EQ(tekDeger(hdb(), "SELECT COUNT(*) FROM Hesaplar WHERE MID1 = '0001'").toInt(), 1);
    // The choices stay for another run, and the window is ready for it.
    EXPECT_EQ(p->SIRKETCOMBO1->currentText(), hedef);
    EXPECT_TRUE(p->ChkBky->isChecked());
    EXPECT_TRUE(p->StyleButon1->isEnabled());
}

// Without "Hesaplar" a balance opens only on a card the target already holds; the first card it
// cannot place is named and nothing is written.
TEST_P(VeriAktarPenceresi, HedefteOlmayanKartaDevirYazilmaz) {
    yaz(p->SIRKETCOMBO, kaynak);
    yaz(p->SIRKETCOMBO1, hedef);
    isaretle(p->ChkBky);
    // `cevap` is still true, so the missing card alone stops this run.
    baslat();
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{QStringLiteral(
                  "Hedef Şirkette 120/01/0001 Hesap 0001 Ltd. Kartı Bulunamadı. \"Hesaplar\" "
                  "İşaretlenmeden Yalnız Hedef Şirkette Aynı Kodla Kayıtlı Kartlara Devir "
                  "Yapılabilir. Hiçbir Kayıt Yazılmadı.")});
    EXPECT_EQ(devirSayisi(), 0);
    EXPECT_TRUE(p->StyleButon1->isEnabled());
}

TEST_P(VeriAktarPenceresi, AyniSirketSorulmadanReddedilir) {
    yaz(p->SIRKETCOMBO, kaynak);
    yaz(p->SIRKETCOMBO1, kaynak);
    isaretle(p->ChkBky);
    baslat();
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_EQ(mesajlar.mesajlar, QStringList{AyniSirketeAktarilmaz});
    // The source is also the target here, so a clearing step would have removed this one row.
    EXPECT_EQ(tekDeger(kdb(), "SELECT COUNT(*) FROM Kayit").toInt(), 1);
}

TEST_P(VeriAktarPenceresi, SirketAdiYazarkenTamamlanir) {
    if (mod() != DepolamaGomulu) {
        GTEST_SKIP() << "the server lists every database of the shared test server";
    }
    // Only a prefix is typed; the full name can appear only if the box completes it.
    yaz(p->SIRKETCOMBO, QStringLiteral("kay"));
    EXPECT_EQ(p->SIRKETCOMBO->currentText(), kaynak);
    yaz(p->SIRKETCOMBO1, QStringLiteral("h"));
    EXPECT_EQ(p->SIRKETCOMBO1->currentText(), hedef);
}

ONM_MOTORLAR(VeriAktarPenceresi);

}  // namespace
}  // namespace onm
