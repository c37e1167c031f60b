#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "anaform/VarsayilanHesaplar.h"
#include "cash/KASA.h"
#include "cash/KASAISLEM.h"
#include "cash/KasaIslemleri.h"
#include "cash/KasaMakbuzu.h"
#include "cash/KasaParcalari.h"
#include "cash/TAHSILAT.h"
#include "core/HataRaporu.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "ledger/DigerHesaplar.h"
#include "login/Kurlar.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/Klavye.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

// A user logged into a company with two current accounts and the day's rates in the top bar;
// the cash windows' questions answered and their receipts recorded.
class KasaPenceresi : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleSirketeGir("2026", {"KASA", "KASAISLEM"})) {
            return;
        }
        ikiCariEkle(db);
        ana->UstFrame->TxtDvz1Kur->setText(QStringLiteral("1,5000"));
        ana->UstFrame->TxtDvz2Kur->setText(QStringLiteral("40,0000"));
        eskiKancalar = kasaKancalari();
        kasaKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return soruCevabi;
        };
        kasaKancalari().makbuzYazdir = [this](const QMap<QString, QVariant>& h, bool yaziciya,
                                              const QString& yazici) {
            makbuzlar << h;
            makbuzYazicilari << (yaziciya ? yazici : QStringLiteral("Excel"));
        };
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            kasaKancalari() = eskiKancalar;
        }
        AnaformTesti::TearDown();
    }

    StyleButon* ust(const char* ad) const { return ana->UstFrame->findChild<StyleButon*>(ad); }
    StyleButon* sol(const char* ad) const { return ana->SolFrame->findChild<StyleButon*>(ad); }

    KASAISLEM* kasaIslemAc() {
        QTest::mouseClick(ust("StyleButon2"), Qt::LeftButton);
        isle();
        return qobject_cast<KASAISLEM*>(acikPencere("KASAISLEM"));
    }

    static void enter(QWidget* kutu) { QTest::keyClick(kutu, Qt::Key_Return); }

    // A collection typed in as the user goes: kind, debit, credit, description, currency, YTL.
    void tahsilatGir(KASAISLEM* k, const QString& ytl) {
        kutuyaYaz(k->TxtEvrNo, QString());
        enter(k->TxtEvrNo);
        EXPECT_TRUE(k->CmbIslm->hasFocus());
        QTest::keyClicks(k->CmbIslm, "nakit t");
        EXPECT_EQ(k->CmbIslm->currentText(), "Nakit Tahsilat");
        enter(k->CmbIslm);
        EXPECT_TRUE(k->CmbBrcHsp->hasFocus());
        QTest::keyClicks(k->CmbBrcHsp, "kasa y");
        enter(k->CmbBrcHsp);
        QTest::keyClicks(k->CmbAlcHsp, "den");
        enter(k->CmbAlcHsp);
        EXPECT_TRUE(k->TxtAck->hasFocus());
        QTest::keyClicks(k->TxtAck, "Aralik");
        enter(k->TxtAck);
        EXPECT_TRUE(k->CmbPrBrm->hasFocus());
        enter(k->CmbPrBrm);
        EXPECT_TRUE(k->TxtYtl->hasFocus());
        // The box selects its text as it takes the focus.
        QCoreApplication::processEvents();
        test::tusla(k->TxtYtl, ytl);
        QTest::keyClick(k->TxtYtl, Qt::Key_Tab);
    }

    int kayitSayisi() const { return tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(); }
    QVariant kayitDegeri(const QString& sutun, const QString& no) const {
        return tekDeger(db,
                        QStringLiteral("SELECT %1 FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                                       "k.Kayit_No WHERE k.Kayit_No = ?")
                            .arg(sutun),
                        {no.toLongLong()});
    }
    // A posting written as another window would.
    qlonglong kayit(const KasaHesabi& borc, const KasaHesabi& alacak, int islem, int evrak,
                    double ytl, const QString& evrakNo) {
        KayitTamponu t;
        t.Tarih = donemBugun();
        t.taraflariYaz(borc.uclusu(), alacak.uclusu());
        t.islem_Kod = islem;
        t.Evrak_Kodu = evrak;
        t.Evrak_No = evrakNo;
        t.islem_Dvz = QStringLiteral("YTL");
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = 0;
        Kaydedici(db, t).CARIHEKLE();
        return t.SonKayitNo.toLongLong();
    }

    KasaKancalari eskiKancalar;
    QStringList sorular;
    bool soruCevabi = true;
    QList<QMap<QString, QVariant>> makbuzlar;
    QStringList makbuzYazicilari;
};

TEST_P(KasaPenceresi, TuslarlaKaydetYukleYenidenKaydetSil) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Frames1->Caption(), "Kasa İşlemleri");
    EXPECT_EQ(k->DtTrh->date(), donemBugun());
    EXPECT_EQ(k->DtVade->date(), donemBugun());
    EXPECT_TRUE(k->TxtYtl->isEnabled());
    EXPECT_FALSE(k->TxtUsd->isEnabled());
    EXPECT_EQ(k->TxtKur->text(), "0,0000");
    EXPECT_EQ(k->CmbYzc->currentText(), "Varsayılan");

    tahsilatGir(k, "1250,5");
    EXPECT_EQ(k->TxtYtl->text(), "1.250,50");
    // The collection's lists: the cash accounts on the debit side, the customers on the credit.
    EXPECT_EQ(k->CmbBrcHsp->count(), 3);
    EXPECT_EQ(k->CmbBrcHsp->currentText(), "Kasa YTL");
    EXPECT_EQ(k->CmbAlcHsp->currentText(), "Deniz");
    EXPECT_TRUE(k->BtnYzdr->isEnabled());

    QTest::mouseClick(k->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    // The template's series starts at 0 until the start numbers are set.
    EXPECT_EQ(k->TxtEvrNo->text(), "K0");
    const QString no = k->KytNo->text();
    ASSERT_FALSE(no.isEmpty());
    EXPECT_EQ(kayitDegeri("k.B_MID", no).toString(), "001");
    EXPECT_EQ(kayitDegeri("k.A_MID", no).toString(), "0001");
    EXPECT_EQ(kayitDegeri("k.A_Hs", no).toInt(), 120);
    EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", no).toDouble(), 1250.5);
    EXPECT_EQ(kayitDegeri("c.Aciklama", no).toString(), "Aralik");

    // "Yeni" empties the entry; the number typed into KytNo with Enter brings it back.
    QTest::mouseClick(k->YENI, Qt::LeftButton);
    EXPECT_TRUE(k->KytNo->text().isEmpty());
    EXPECT_EQ(k->TxtYtl->text(), "0,00");
    EXPECT_EQ(k->CmbIslm->currentText(), "");
    kutuyaYaz(k->KytNo, no);
    enter(k->KytNo);
    EXPECT_EQ(k->CmbIslm->currentText(), "Nakit Tahsilat");
    EXPECT_EQ(k->CmbBrcHsp->currentText(), "Kasa YTL");
    EXPECT_EQ(k->CmbAlcHsp->currentText(), "Deniz");
    EXPECT_EQ(k->TxtEvrNo->text(), "K0");
    EXPECT_EQ(k->TxtYtl->text(), "1.250,50");
    EXPECT_EQ(k->TxtAck->text(), "Aralik");

    // Saved again after a change: the same posting.
    const int once = kayitSayisi();
    kutuyaYaz(k->TxtAck, "x");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(k->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    EXPECT_EQ(k->KytNo->text(), no);
    EXPECT_EQ(kayitSayisi(), once);
    EXPECT_EQ(kayitDegeri("c.Aciklama", no).toString(), "x");

    // Deleted after the question.
    mesajlar.mesajlar.clear();
    QTest::mouseClick(k->Sil_, Qt::LeftButton);
    EXPECT_EQ(sorular, QStringList{"Seçilen Kayıt Silinecektir Devam Edilsin mi?"});
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    EXPECT_EQ(kayitDegeri("k.Sil", no).toInt(), 1);
    EXPECT_TRUE(k->KytNo->text().isEmpty());
    EXPECT_EQ(k->TxtKur->text(), "0,0000");

    // Saved with the amounts still zero: refused, nothing drawn.
    mesajlar.mesajlar.clear();
    QTest::mouseClick(k->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Tutar Giriniz."});
    EXPECT_EQ(kayitSayisi(), once);
    EXPECT_EQ(tekDeger(db, "SELECT Evr_No FROM Evr WHERE On_Taki = 'K'").toInt(), 1);
}

// An amount typed with its thousands set apart by a space of any kind (pasted figures carry the
// no-break ones), or with a comma left at its end, is the amount the box shows and the save
// posts.
TEST_P(KasaPenceresi, AnAmountTypedWithSpacedThousandsOrATrailingCommaIsPosted) {
    const struct {
        const char* yazilan;
        const char* gosterilen;
        double tutar;
    } durumlar[] = {
        {"1 234,57", "1.234,57", 1234.57},
        {"1\u00A0234,57", "1.234,57", 1234.57},
        {"1\u202F234,57", "1.234,57", 1234.57},
        {"15,", "15,00", 15},
    };
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        QTest::mouseClick(k->YENI, Qt::LeftButton);
        tahsilatGir(k, QString::fromUtf8(d.yazilan));
        EXPECT_EQ(k->TxtYtl->text(), QString::fromUtf8(d.gosterilen));
        mesajlar.mesajlar.clear();
        QTest::mouseClick(k->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
        const QString no = k->KytNo->text();
        ASSERT_FALSE(no.isEmpty());
        EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", no).toDouble(), d.tutar);
    }
}

TEST_P(KasaPenceresi, DovizKutusuVeMakbuz) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    // "u" completes to USD; leaving the box takes the top bar's rate and the USD box.
    kutuyaYaz(k->CmbPrBrm, "u");
    EXPECT_EQ(k->CmbPrBrm->currentText(), "USD");
    k->TxtAck->setFocus();
    EXPECT_EQ(k->TxtKur->text(), "1,5000");
    EXPECT_TRUE(k->TxtUsd->isEnabled());
    EXPECT_FALSE(k->TxtYtl->isEnabled());
    kutuyaYaz(k->TxtUsd, "100");
    k->TxtAck->setFocus();
    EXPECT_EQ(k->TxtUsd->text(), "100,00");
    EXPECT_EQ(k->TxtYtl->text(), "150,00");
    EXPECT_EQ(k->TxtEuro->text(), "0,00");
    // A letter in the rate turns the USD amount into "0"; an unknown currency into YTL.
    kutuyaYaz(k->TxtKur, "x");
    k->TxtAck->setFocus();
    EXPECT_EQ(k->TxtUsd->text(), "0");
    kutuyaYaz(k->CmbPrBrm, "XYZ");
    k->TxtAck->setFocus();
    EXPECT_EQ(k->CmbPrBrm->currentText(), "YTL");
    EXPECT_TRUE(k->TxtYtl->isEnabled());

    // A payment kind: the print panel, the receipt through the workbook hook.
    kutuyaYaz(k->CmbIslm, QString());
    k->CmbIslm->setEditText(QStringLiteral("Nakit Ödeme"));
    k->TxtAck->setFocus();
    EXPECT_TRUE(k->BtnYzdr->isEnabled());
    k->CmbBrcHsp->setEditText(QStringLiteral("Bora"));
    QTest::mouseClick(k->BtnYzdr, Qt::LeftButton);
    QTest::mouseClick(k->StyleButon3, Qt::LeftButton);
    ASSERT_EQ(makbuzlar.size(), 1);
    EXPECT_EQ(makbuzlar[0].value("A6").toString(), "TEDİYE MAKBUZU");
    EXPECT_TRUE(makbuzlar[0].value("A7").toString().endsWith(" YTL"));
    EXPECT_EQ(makbuzYazicilari, QStringList{"Varsayılan"});
    // "Excele Gönder" shows the workbook instead; the printer choice is kept per user.
    QTest::mouseClick(k->OpExc, Qt::LeftButton);
    QTest::mouseClick(k->StyleButon3, Qt::LeftButton);
    EXPECT_EQ(makbuzYazicilari.last(), "Excel");
    k->CmbYzc->setEditText(QStringLiteral("Ofis"));
    QTest::mouseClick(k->StyleButon10, Qt::LeftButton);
    QTest::mouseClick(k->StyleButon10, Qt::LeftButton);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Yzc WHERE Form = ? AND User_Code = '002'",
                       {KasaYaziciAnahtari})
                  .toInt(),
              1);
    // A kind without a receipt disables the print button.
    kutuyaYaz(k->CmbIslm, "pe");
    k->TxtAck->setFocus();
    EXPECT_FALSE(k->BtnYzdr->isEnabled());
}

TEST_P(KasaPenceresi, BaskaKayitAcilmazOkumaYetkisiYazamaz) {
    const qlonglong fatura = kayit({120, "01", "0001", ""}, {600, "01", "S1", ""},
                                   IslemKodu::Satis_Kalemi, EvrakKodu::Satis_Faturasi, 500, "F1");
    calistir(db, "INSERT INTO Stok_H (Kayit_No, Stok_Kodu) VALUES (?, 'S1')", {fatura});
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    kutuyaYaz(k->TxtAck, "bir sey");
    kutuyaYaz(k->KytNo, QString::number(fatura));
    enter(k->KytNo);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"İşlem Bulunamadı."});
    EXPECT_TRUE(k->KytNo->text().isEmpty());
    EXPECT_TRUE(k->TxtAck->text().isEmpty());
    pencereyiKapat(k);
    isle();

    hak("002", "KASAISLEM", 1, 0);
    k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->KAYDET->isEnabled());
    EXPECT_FALSE(k->Sil_->isEnabled());
    EXPECT_FALSE(k->YENI->isEnabled());
    // The writer asks again, whatever the button says.
    k->KAYDET_Click();
    EXPECT_EQ(mesajlar.mesajlar.last(), "Bu modüle Giriş Yetkiniz Yoktur.");
}

TEST_P(KasaPenceresi, KasaDefteriListeBakiyeVeAcilis) {
    const qlonglong tahsilat =
        kayit({100, "01", "001", ""}, {120, "01", "0001", ""}, IslemKodu::Nakit_Tahsilat,
              EvrakKodu::Tahsilat_Makbuzu, 100, "K1");
    const qlonglong banka =
        kayit({102, "01", "001", ""}, {120, "01", "0001", ""}, IslemKodu::Kredi_Karti_Tahsilat,
              EvrakKodu::Kredi_Karti_Fisi, 40, "B1");
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) "
             "VALUES (102, '01', '001', 'Banka', 'K')");
    QTest::mouseClick(sol("StyleButon3"), Qt::LeftButton);
    isle();
    auto* kasa = qobject_cast<KASA*>(acikPencere("KASA"));
    ASSERT_NE(kasa, nullptr);
    EXPECT_EQ(kasa->DtBas->date(), donemBugun());
    ASSERT_EQ(kasa->GRID1->rowCount(), 1);
    EXPECT_EQ(kasa->GRID1->horizontalHeaderItem(2)->text(), "Tarih");
    EXPECT_EQ(kasa->GRID1->item(0, 0)->text().toLongLong(), tahsilat);
    EXPECT_EQ(kasa->GRID1->item(0, 10)->text(), "Kasa YTL");
    EXPECT_EQ(kasa->GRID1->item(0, 11)->text(), "Deniz Ticaret A.Ş.");
    EXPECT_TRUE(kasa->GRID1->isColumnHidden(0));
    EXPECT_EQ(kasa->TxtYtlDvr->text(), "100,00");
    EXPECT_EQ(kasa->TxtDvz1Dvr->text(), "0,00");

    // The bank option lists the bank posting after the search; the balance does not move.
    QTest::mouseClick(kasa->OpBnkHsp, Qt::LeftButton);
    EXPECT_EQ(kasa->GRID1->rowCount(), 1);
    QTest::mouseClick(kasa->BtnAra, Qt::LeftButton);
    ASSERT_EQ(kasa->GRID1->rowCount(), 2);
    EXPECT_EQ(kasa->GRID1->item(1, 0)->text().toLongLong(), banka);
    EXPECT_EQ(kasa->TxtYtlDvr->text(), "100,00");

    // An account chosen by its list item filters on its key.
    kutuyaYaz(kasa->CmbHsp, "4");
    EXPECT_EQ(kasa->CmbHsp->currentText().left(1), "4");
    kasa->TxtEvrNo->setFocus();
    EXPECT_EQ(kasa->TxtAHsp->text(), "101");
    kasa->CmbHsp->setFocus();
    kasa->CmbHsp->setEditText(QString());
    kutuyaYaz(kasa->CmbHsp, "1");
    kasa->TxtEvrNo->setFocus();
    EXPECT_EQ(kasa->TxtAHsp->text(), "100");
    EXPECT_EQ(kasa->TxtHspKod->text(), "001");
    QTest::mouseClick(kasa->BtnAra, Qt::LeftButton);
    EXPECT_EQ(kasa->GRID1->rowCount(), 1);

    // A double click opens the posting in the cash window.
    kasa->GRID1->setCurrentCell(0, 2);
    kasa->GRID1_DblClick();
    isle();
    auto* k = qobject_cast<KASAISLEM*>(acikPencere("KASAISLEM"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->KytNo->text().toLongLong(), tahsilat);
    EXPECT_EQ(k->CmbIslm->currentText(), "Nakit Tahsilat");
    EXPECT_EQ(k->CmbAlcHsp->currentText(), "Deniz");
    pencereyiKapat(k);
    isle();

    // "Yeni İşlem" opens it under the rights check, read-only for read rights.
    hak("002", "KASAISLEM", 1, 0);
    QTest::mouseClick(kasa->YENI, Qt::LeftButton);
    isle();
    k = qobject_cast<KASAISLEM*>(acikPencere("KASAISLEM"));
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->KAYDET->isEnabled());
    pencereyiKapat(k);
    isle();
    hak("002", "KASAISLEM", 0, 0);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(kasa->YENI, Qt::LeftButton);
    isle();
    EXPECT_EQ(acikPencere("KASAISLEM"), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Bu modüle Giriş Yetkiniz Yoktur."});
}

TEST_P(KasaPenceresi, TahsilatPenceresi) {
    const Acilis acilis = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
    auto* t = qobject_cast<TAHSILAT*>(acilis.pencere.data());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Frames1->Caption(), "Tahsilat ve Ödeme İşlemi");
    EXPECT_EQ(t->CmbHspAd->count(), 3);

    // Without an account the save asks for one.
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Hesap Seçiniz"});
    mesajlar.mesajlar.clear();

    t->CmbIslm->setCurrentIndex(1);
    kutuyaYaz(t->CmbHspAd, "bor");
    EXPECT_EQ(t->CmbHspAd->currentText(), "Bora Gıda Ltd.");
    t->CmbKs->setCurrentIndex(1);
    emit t->CmbKs->activated(1);
    EXPECT_EQ(t->TxtKur->text(), "1,5000");
    kutuyaYaz(t->TxtUsd, "100");
    t->TxtAck->setFocus();
    EXPECT_EQ(t->TxtYtl->text(), "150,00");
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    const QString no = t->KytNo->text();
    EXPECT_EQ(kayitDegeri("k.islem_Kod", no).toInt(), 20);
    EXPECT_EQ(kayitDegeri("k.B_MID", no).toString(), "0002");
    EXPECT_EQ(kayitDegeri("k.A_MID", no).toString(), "002");
    EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Dvz1", no).toDouble(), 100);

    // "Yeni", then the number with Enter: the posting with its own kind.
    QTest::mouseClick(t->YENI, Qt::LeftButton);
    t->CmbIslm->setCurrentIndex(0);
    kutuyaYaz(t->KytNo, no);
    enter(t->KytNo);
    EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Ödeme");
    EXPECT_EQ(t->CmbKs->currentText(), "USD");
    EXPECT_EQ(t->CmbHspAd->currentText(), "Bora Gıda Ltd.");
    EXPECT_EQ(t->TxtUsd->text(), "100,00");

    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->Sil_, Qt::LeftButton);
    EXPECT_EQ(sorular, QStringList{"Belirtilen TahSilat işlemi Silinecektir. Devam Edilsin mi?"});
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    EXPECT_EQ(kayitDegeri("k.Sil", no).toInt(), 1);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Bulunamadı"});
}

// Two users over one collection: A opens it in the collection window, B changes its amount in
// the cash entry, A edits only the description. A's save and delete are refused with the
// version's words and B's amount stands; opened again, A saves. A number typed without Enter
// loads nothing: the save is refused in the window's words while the posting stands, and makes
// a new posting when no posting has the number.
TEST_P(KasaPenceresi, TahsilatPenceresiBaskasininDegistirdiginiYazmaz) {
    const Acilis acilis = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
    auto* t = qobject_cast<TAHSILAT*>(acilis.pencere.data());
    ASSERT_NE(t, nullptr);
    t->CmbIslm->setCurrentIndex(0);
    kutuyaYaz(t->CmbHspAd, "den");
    t->CmbKs->setCurrentIndex(0);
    emit t->CmbKs->activated(0);
    kutuyaYaz(t->TxtYtl, "100");
    t->TxtAck->setFocus();
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    const QString no = t->KytNo->text();

    QTest::mouseClick(t->YENI, Qt::LeftButton);
    kutuyaYaz(t->KytNo, no);
    enter(t->KytNo);
    ASSERT_EQ(t->TxtYtl->text(), "100,00");
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        KasaFisi b;
        ASSERT_EQ(kasaYukle(ikinci, no, b), std::nullopt);
        b.ytl = QStringLiteral("150,00");
        ASSERT_EQ(kasaFisiniKaydet(ikinci, b), std::nullopt);
    });
    ASSERT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", no).toDouble(), 150);

    kutuyaYaz(t->TxtAck, "yalniz aciklama");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
    EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", no).toDouble(), 150);
    EXPECT_NE(kayitDegeri("c.Aciklama", no).toString(), "yalniz aciklama");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
    EXPECT_EQ(kayitDegeri("k.Sil", no).toInt(), 0);

    enter(t->KytNo);
    EXPECT_EQ(t->TxtYtl->text(), "150,00");
    kutuyaYaz(t->TxtAck, "yalniz aciklama");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    EXPECT_EQ(kayitDegeri("c.Aciklama", no).toString(), "yalniz aciklama");

    // Typed, not loaded.
    QTest::mouseClick(t->YENI, Qt::LeftButton);
    t->CmbIslm->setCurrentIndex(0);
    kutuyaYaz(t->CmbHspAd, "den");
    kutuyaYaz(t->TxtYtl, "70");
    kutuyaYaz(t->KytNo, no);
    const int once = kayitSayisi();
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Acilmamis});
    EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", no).toDouble(), 150);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Acilmamis});
    EXPECT_EQ(kayitDegeri("k.Sil", no).toInt(), 0);
    const QString bos = QString::number(no.toLongLong() + 1000);
    kutuyaYaz(t->KytNo, bos);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    EXPECT_EQ(kayitSayisi(), once + 1);
    EXPECT_NE(t->KytNo->text(), bos);
    EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", t->KytNo->text()).toDouble(), 70);
}

// The server drops the connection in the middle of a save: the window says that nothing was
// saved and keeps what was typed; the next save stores the entry, once.
TEST_P(KasaPenceresi, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    struct Giris {
        StyleButon* kaydet;
        QLineEdit* kytNo;
        QLineEdit* tutar;
    };
    const struct {
        const char* ad;
        std::function<Giris()> ac;
        const char* yazilan;
        double ytl;
    } durumlar[] = {
        {"the cash entry",
         [this] {
             KASAISLEM* k = kasaIslemAc();
             tahsilatGir(k, "1250,5");
             return Giris{k->KAYDET, k->KytNo, k->TxtYtl};
         },
         "1.250,50", 1250.5},
        {"the collection",
         [this] {
             const Acilis a = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
             auto* t = qobject_cast<TAHSILAT*>(a.pencere.data());
             t->CmbIslm->setCurrentIndex(1);
             kutuyaYaz(t->CmbHspAd, "bor");
             t->CmbKs->setCurrentIndex(1);
             emit t->CmbKs->activated(1);
             kutuyaYaz(t->TxtUsd, "100");
             t->TxtAck->setFocus();
             return Giris{t->KAYDET, t->KytNo, t->TxtYtl};
         },
         "150,00", 150},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Giris g = d.ac();
        ASSERT_EQ(g.tutar->text(), d.yazilan);
        const int once = kayitSayisi();
        mesajlar.mesajlar.clear();
        db = test::kaydederkenBaglantiKopar(QStringLiteral("Kayit"),
                                            [&] { QTest::mouseClick(g.kaydet, Qt::LeftButton); });
        EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
        EXPECT_TRUE(g.kytNo->text().isEmpty());
        EXPECT_EQ(g.tutar->text(), d.yazilan);
        EXPECT_EQ(kayitSayisi(), once);

        mesajlar.mesajlar.clear();
        QTest::mouseClick(g.kaydet, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
        ASSERT_FALSE(g.kytNo->text().isEmpty());
        EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", g.kytNo->text()).toDouble(), d.ytl);
        EXPECT_EQ(kayitSayisi(), once + 1);
    }
}

// The server stops while an amount is typed: the first "Kaydet" says the connection is lost and
// nothing saved, keeps the amount as typed, and the save after the server is back stores it.
TEST_P(KasaPenceresi, AStoppedServerIsNamedOnTheFirstSave) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to stop";
    }
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    tahsilatGir(k, "1");
    const int once = kayitSayisi();
    db = QSqlDatabase();
    test::SunucuDurdu sunucu(oturum().SirketBaglanti);
    kutuyaYaz(k->TxtYtl, "1250,5");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(k->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_TRUE(k->KytNo->text().isEmpty());
    EXPECT_EQ(k->TxtYtl->text(), "1.250,50");

    sunucu.geriGel();
    db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    mesajlar.mesajlar.clear();
    QTest::mouseClick(k->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    ASSERT_FALSE(k->KytNo->text().isEmpty());
    EXPECT_DOUBLE_EQ(kayitDegeri("c.Tutar_Ytl", k->KytNo->text()).toDouble(), 1250.5);
    EXPECT_EQ(kayitSayisi(), once + 1);
}

ONM_MOTORLAR(KasaPenceresi);

using Cikis = test::Birakis;
using test::birakisAdi;

// A posting in a foreign currency saved at one day's rate, and the rates of the day changed
// after it: the cash and the collection windows reopen it on the new day.
class DovizliKayit : public KasaPenceresi {
  protected:
    // The top bar's rates typed and saved there, as the user sets the day's rates.
    void gununKurlari(const QString& usd, const QString& euro) {
        kutuyaYaz(ana->UstFrame->TxtDvz1Kur, usd);
        kutuyaYaz(ana->UstFrame->TxtDvz2Kur, euro);
        KURKAYDET();
    }
    // A collection into the cash of the currency from Deniz, typed along the Enter path at
    // the day's rate: the amount typed into the currency's box. Answers its number.
    QString dovizliTahsilat(KASAISLEM* k, const QString& doviz, const QString& tutar) {
        QTest::mouseClick(k->YENI, Qt::LeftButton);
        kutuyaYaz(k->TxtEvrNo, QString());
        enter(k->TxtEvrNo);
        QTest::keyClicks(k->CmbIslm, "nakit t");
        enter(k->CmbIslm);
        QTest::keyClicks(k->CmbBrcHsp, doviz == "USD" ? "kasa u" : "kasa e");
        enter(k->CmbBrcHsp);
        QTest::keyClicks(k->CmbAlcHsp, "den");
        enter(k->CmbAlcHsp);
        enter(k->TxtAck);
        kutuyaYaz(k->CmbPrBrm, doviz);
        enter(k->CmbPrBrm);
        QLineEdit* kutu = doviz == "USD" ? k->TxtUsd : k->TxtEuro;
        EXPECT_TRUE(kutu->hasFocus());
        isle();
        test::tusla(kutu, tutar);
        QTest::keyClick(kutu, Qt::Key_Tab);
        mesajlar.mesajlar.clear();
        QTest::mouseClick(k->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
        return k->KytNo->text();
    }
    void yukle(KASAISLEM* k, const QString& no) {
        QTest::mouseClick(k->YENI, Qt::LeftButton);
        kutuyaYaz(k->KytNo, no);
        enter(k->KytNo);
    }
    struct Saklanan {
        QString doviz;
        double kur;
        double ytl;
        double usd;
        double euro;
    };
    void saklananBudur(const QString& no, const Saklanan& b) const {
        EXPECT_EQ(kayitDegeri("c.islem_Dvz", no).toString(), b.doviz);
        EXPECT_NEAR(kayitDegeri("c.Doviz_Kuru", no).toDouble(), b.kur, 1e-9);
        EXPECT_NEAR(kayitDegeri("c.Tutar_Ytl", no).toDouble(), b.ytl, 1e-9);
        EXPECT_NEAR(kayitDegeri("c.Tutar_Dvz1", no).toDouble(), b.usd, 1e-9);
        EXPECT_NEAR(kayitDegeri("c.Tutar_Dvz2", no).toDouble(), b.euro, 1e-9);
    }
    void kaydet(StyleButon* dugme, const char* mesaj) {
        mesajlar.mesajlar.clear();
        QTest::mouseClick(dugme, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QString::fromUtf8(mesaj)});
    }
    // The list of the box opened by F4 and its item of `sira` clicked.
    static void listedenSec(QComboBox* kutu, int sira) {
        kutu->setFocus(Qt::OtherFocusReason);
        isle();
        QTest::keyClick(kutu, Qt::Key_F4);
        isle();
        QAbstractItemView* liste = kutu->view();
        ASSERT_TRUE(liste->isVisible());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualRect(liste->model()->index(sira, 0)).center());
        isle();
    }
    // A collection from Deniz typed along the Enter path into the cash window as it stands, the
    // currency box passed with what it shows; `gec` leaves it (the focus is in it). The amount
    // typed into the box reached, then Tab.
    void gosterilenDovizleGir(KASAISLEM* k, const char* kasa, const std::function<void()>& gec,
                              QLineEdit* kutu, const QString& tutar) {
        kutuyaYaz(k->TxtEvrNo, QString());
        enter(k->TxtEvrNo);
        QTest::keyClicks(k->CmbIslm, "nakit t");
        enter(k->CmbIslm);
        QTest::keyClicks(k->CmbBrcHsp, kasa);
        enter(k->CmbBrcHsp);
        QTest::keyClicks(k->CmbAlcHsp, "den");
        enter(k->CmbAlcHsp);
        enter(k->TxtAck);
        ASSERT_TRUE(k->CmbPrBrm->hasFocus());
        gec();
        isle();
        ASSERT_TRUE(kutu->hasFocus());
        test::tusla(kutu, tutar);
        EXPECT_EQ(kutu->text(), tutar);
        QTest::keyClick(kutu, Qt::Key_Tab);
    }
};

// 100,00 USD taken at 30,25 (3.025,00) and 80,00 EURO at 33,33 (2.666,40), reopened on a day
// of 31,00 and 34,00: walked through the currency box, its amount box and the rate box by
// Enter, Tab or a click with nothing typed, and saved, each keeps its rate and amounts.
TEST_P(DovizliKayit, KasaKaydiDokunulmadanGecilinceKurunuVeTutarlariniKorur) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    gununKurlari("30,25", "33,33");
    const QString usdNo = dovizliTahsilat(k, "USD", "100");
    const QString euroNo = dovizliTahsilat(k, "EURO", "80");
    const Saklanan usd{"USD", 30.25, 3025, 100, 0};
    const Saklanan euro{"EURO", 33.33, 2666.4, 0, 80};
    saklananBudur(usdNo, usd);
    saklananBudur(euroNo, euro);
    gununKurlari("31,00", "34,00");

    const struct {
        const QString& no;
        const Saklanan& saklanan;
    } kayitlar[] = {{usdNo, usd}, {euroNo, euro}};
    for (const auto& kayit : kayitlar) {
        for (const char* kutuAdi : {"CmbPrBrm", "tutar", "TxtKur"}) {
            for (Cikis c : {Cikis::Enter, Cikis::Tab, Cikis::Tik}) {
                SCOPED_TRACE(
                    (kayit.saklanan.doviz + " " + kutuAdi + " " + birakisAdi(c)).toStdString());
                yukle(k, kayit.no);
                QWidget* kutu = k->findChild<QWidget*>(kutuAdi);
                if (kutu == nullptr) {
                    kutu = kayit.saklanan.doviz == "USD" ? k->TxtUsd : k->TxtEuro;
                }
                EXPECT_TRUE(kutu->isEnabled());
                birak(kutu, c, k->TxtAck);
                EXPECT_EQ(k->TxtKur->text(), kayit.saklanan.doviz == "USD" ? "30,2500" : "33,3300");
                kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
                saklananBudur(kayit.no, kayit.saklanan);
            }
        }
    }
}

// What the user changes does what the window promises: a new currency takes the day's rate
// and the amounts follow it as its box is left, typed into or not; an amount typed is worked at the
// rate shown; a rate typed works the YTL amount again.
TEST_P(DovizliKayit, KasaKaydindaDegisenKutuKendiIsiniYapar) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    gununKurlari("30,25", "33,33");
    QStringList nolar;
    for (int i = 0; i < 4; ++i) {
        nolar << dovizliTahsilat(k, "USD", "100");
    }
    gununKurlari("31,00", "34,00");

    // EURO chosen: 80,00 EURO at 34,00 = 2.720,00.
    yukle(k, nolar[0]);
    kutuyaYaz(k->CmbPrBrm, "EURO");
    QTest::keyClick(k->CmbPrBrm, Qt::Key_Tab);
    EXPECT_TRUE(k->TxtEuro->hasFocus());
    isle();
    test::tusla(k->TxtEuro, "80");
    QTest::keyClick(k->TxtEuro, Qt::Key_Tab);
    EXPECT_EQ(k->TxtYtl->text(), "2.720,00");
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(nolar[0], {"EURO", 34, 2720, 0, 80});

    // EURO chosen and its box left untouched: the amounts follow the new currency and its
    // rate, 0,00 EURO at 34,00.
    yukle(k, nolar[1]);
    kutuyaYaz(k->CmbPrBrm, "EURO");
    enter(k->CmbPrBrm);
    EXPECT_TRUE(k->TxtEuro->hasFocus());
    QTest::keyClick(k->TxtEuro, Qt::Key_Tab);
    EXPECT_EQ(k->TxtKur->text(), ana->UstFrame->TxtDvz2Kur->text());
    EXPECT_EQ(k->TxtYtl->text(), "0,00");
    EXPECT_EQ(k->TxtUsd->text(), "0,00");

    // 200 USD typed at the stored 30,25: 6.050,00.
    yukle(k, nolar[2]);
    kutuyaYaz(k->TxtUsd, "200");
    QTest::mouseClick(k->TxtAck, Qt::LeftButton);
    EXPECT_EQ(k->TxtYtl->text(), "6.050,00");
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(nolar[2], {"USD", 30.25, 6050, 200, 0});

    // The rate typed as 31: 100,00 USD = 3.100,00.
    yukle(k, nolar[3]);
    kutuyaYaz(k->TxtKur, "31");
    QTest::keyClick(k->TxtKur, Qt::Key_Tab);
    EXPECT_EQ(k->TxtYtl->text(), "3.100,00");
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(nolar[3], {"USD", 31, 3100, 100, 0});
}

// The collection window over a 100,00 USD collection taken at 30,25 (3.025,00), reopened on a
// day of 31,00: each amount box and the rate box left by Enter, Tab or a click, and the USD
// cash picked again, with nothing typed, keep the stored rate and amounts. What is typed does
// what the window promises.
TEST_P(DovizliKayit, TahsilatKaydiDokunulmadanGecilinceKurunuVeTutarlariniKorur) {
    gununKurlari("30,25", "33,33");
    const Acilis acilis = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
    auto* t = qobject_cast<TAHSILAT*>(acilis.pencere.data());
    ASSERT_NE(t, nullptr);
    const auto tahsilat = [&] {
        QTest::mouseClick(t->YENI, Qt::LeftButton);
        // "Yeni" keeps the kind and the cash; a letter typed again would step to the next.
        if (t->CmbIslm->currentIndex() < 0) {
            t->CmbIslm->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(t->CmbIslm, "N");
        }
        EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Tahsilat");
        kutuyaYaz(t->CmbHspAd, "den");
        if (t->CmbKs->currentIndex() < 0) {
            t->CmbKs->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(t->CmbKs, "U");
        }
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
        kutuyaYaz(t->TxtUsd, "100");
        QTest::keyClick(t->TxtUsd, Qt::Key_Tab);
        EXPECT_EQ(t->TxtYtl->text(), "3.025,00");
        kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
        return t->KytNo->text();
    };
    const auto yukle = [&](const QString& no) {
        QTest::mouseClick(t->YENI, Qt::LeftButton);
        kutuyaYaz(t->KytNo, no);
        enter(t->KytNo);
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
    };
    const QString no = tahsilat();
    QStringList degisecekler;
    for (int i = 0; i < 4; ++i) {
        degisecekler << tahsilat();
    }
    const Saklanan saklanan{"USD", 30.25, 3025, 100, 0};
    saklananBudur(no, saklanan);
    gununKurlari("31,00", "34,00");

    for (QLineEdit* kutu : {t->TxtYtl, t->TxtUsd, t->TxtEuro, t->TxtKur}) {
        for (Cikis c : {Cikis::Enter, Cikis::Tab, Cikis::Tik}) {
            SCOPED_TRACE((kutu->objectName() + " " + birakisAdi(c)).toStdString());
            yukle(no);
            birak(kutu, c, t->TxtAck);
            EXPECT_EQ(t->TxtKur->text(), "30,2500");
            kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
            saklananBudur(no, saklanan);
        }
    }
    {
        SCOPED_TRACE("the USD cash picked again from its list");
        yukle(no);
        QTest::mouseClick(t->CmbKs, Qt::LeftButton);
        isle();
        QAbstractItemView* liste = t->CmbKs->view();
        ASSERT_TRUE(liste->isVisible());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualRect(liste->model()->index(1, 0)).center());
        isle();
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
        QTest::keyClick(t->CmbKs, Qt::Key_Tab);
        kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
        saklananBudur(no, saklanan);
    }

    // 200 USD typed: the day's 31,00, 6.200,00.
    yukle(degisecekler[0]);
    kutuyaYaz(t->TxtUsd, "200");
    QTest::keyClick(t->TxtUsd, Qt::Key_Tab);
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(degisecekler[0], {"USD", 31, 6200, 200, 0});
    // 3.100 YTL typed at the stored 30,25: 102,4793 USD.
    yukle(degisecekler[1]);
    kutuyaYaz(t->TxtYtl, "3100");
    QTest::keyClick(t->TxtYtl, Qt::Key_Tab);
    EXPECT_EQ(t->TxtUsd->text(), "102,4793");
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(degisecekler[1], {"USD", 30.25, 3100, 102.4793, 0});
    // The rate typed as 31: 3.025,00 / 31 = 97,5806 USD.
    yukle(degisecekler[2]);
    kutuyaYaz(t->TxtKur, "31");
    QTest::mouseClick(t->TxtAck, Qt::LeftButton);
    EXPECT_EQ(t->TxtUsd->text(), "97,5806");
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(degisecekler[2], {"USD", 31, 3025, 97.5806, 0});
    // The EURO cash picked: the day's 34,00, 3.025,00 / 34 = 88,97 EURO.
    yukle(degisecekler[3]);
    t->CmbKs->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(t->CmbKs, Qt::Key_Down);
    EXPECT_EQ(t->CmbKs->currentText(), "EURO");
    EXPECT_EQ(t->TxtEuro->text(), "88,97");
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(degisecekler[3], {"EURO", 34, 3025, 0, 88.97});
}

// A USD posting of 100,00 taken at 28,00 (2.800,00) loaded on a day of 30,25 and deleted: the
// window stands as a new USD posting at the day's rate, its USD box the open one. A collection
// typed after it with the currency box passed as it shows "USD" (by Enter, Tab, a click on the
// amount box, or "USD" picked again from the list), 50 USD typed: 50 x 30,25 = 1.512,50, stored
// as a new posting. A EURO posting deleted the same way: 20 EURO at 34,00 = 680,00.
TEST_P(DovizliKayit, AfterADeleteTheNextPostingIsTypedInTheCurrencyShownAtTheDaysRate) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    gununKurlari("28,00", "33,33");
    const struct {
        const char* ad;
        std::function<void()> gec;
    } gecisler[] = {
        {"Enter", [&] { enter(k->CmbPrBrm); }},
        {"Tab", [&] { QTest::keyClick(k->CmbPrBrm, Qt::Key_Tab); }},
        {"click on the USD box", [&] { QTest::mouseClick(k->TxtUsd, Qt::LeftButton); }},
        {"USD picked again",
         [&] {
             listedenSec(k->CmbPrBrm, 1);
             EXPECT_EQ(k->CmbPrBrm->currentText(), "USD");
             enter(k->CmbPrBrm);
         }},
    };
    QStringList nolar;
    for (int i = 0; i < 4; ++i) {
        nolar << dovizliTahsilat(k, "USD", "100");
    }
    const QString euroNo = dovizliTahsilat(k, "EURO", "80");
    gununKurlari("30,25", "34,00");

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(gecisler[i].ad);
        yukle(k, nolar[i]);
        kaydet(k->Sil_, "Silme İşlemi Tamamlandı.");
        EXPECT_EQ(k->CmbPrBrm->currentText(), "USD");
        EXPECT_EQ(k->TxtKur->text(), ana->UstFrame->TxtDvz1Kur->text());
        EXPECT_TRUE(k->TxtUsd->isEnabled());
        EXPECT_FALSE(k->TxtYtl->isEnabled());
        EXPECT_FALSE(k->TxtEuro->isEnabled());
        EXPECT_EQ(k->TxtUsd->text(), "0,00");
        EXPECT_TRUE(k->KytNo->text().isEmpty());

        gosterilenDovizleGir(k, "kasa u", gecisler[i].gec, k->TxtUsd, "50");
        EXPECT_EQ(k->TxtYtl->text(), "1.512,50");
        kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
        const QString yeni = k->KytNo->text();
        ASSERT_FALSE(yeni.isEmpty());
        EXPECT_NE(yeni, nolar[i]);
        saklananBudur(yeni, {"USD", 30.25, 1512.5, 50, 0});
        EXPECT_EQ(kayitDegeri("k.B_MID", yeni).toString(), "002");
        // The deleted one stays as it was, voided.
        EXPECT_EQ(kayitDegeri("k.Sil", nolar[i]).toInt(), 1);
        saklananBudur(nolar[i], {"USD", 28, 2800, 100, 0});
    }

    yukle(k, euroNo);
    kaydet(k->Sil_, "Silme İşlemi Tamamlandı.");
    EXPECT_EQ(k->CmbPrBrm->currentText(), "EURO");
    EXPECT_EQ(k->TxtKur->text(), ana->UstFrame->TxtDvz2Kur->text());
    gosterilenDovizleGir(
        k, "kasa e", [&] { enter(k->CmbPrBrm); }, k->TxtEuro, "20");
    EXPECT_EQ(k->TxtYtl->text(), "680,00");
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(k->KytNo->text(), {"EURO", 34, 680, 0, 20});
}

// A USD posting loaded, then "Yeni", or a number that no posting has ("İşlem Bulunamadı."): the
// window stands as a new YTL posting, its YTL box the open one, and a collection of 302,50
// typed along the Enter path is stored as YTL 302,50 at no rate; the USD posting stays as it was.
TEST_P(DovizliKayit, AfterYeniOrAFailedLoadTheNextPostingIsTypedInYtl) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    gununKurlari("30,25", "33,33");
    const QString usdNo = dovizliTahsilat(k, "USD", "100");
    const Saklanan usd{"USD", 30.25, 3025, 100, 0};
    const struct {
        const char* ad;
        std::function<void()> bosalt;
        QStringList mesajlar;
    } durumlar[] = {
        {"Yeni", [&] { QTest::mouseClick(k->YENI, Qt::LeftButton); }, {}},
        {"a failed load",
         [&] {
             kutuyaYaz(k->KytNo, QString::number(usdNo.toLongLong() + 1000));
             enter(k->KytNo);
         },
         {"İşlem Bulunamadı."}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yukle(k, usdNo);
        ASSERT_EQ(k->CmbPrBrm->currentText(), "USD");
        mesajlar.mesajlar.clear();
        d.bosalt();
        EXPECT_EQ(mesajlar.mesajlar, d.mesajlar);
        EXPECT_EQ(k->CmbPrBrm->currentText(), "YTL");
        EXPECT_TRUE(k->TxtYtl->isEnabled());
        EXPECT_FALSE(k->TxtUsd->isEnabled());
        EXPECT_FALSE(k->TxtEuro->isEnabled());
        EXPECT_EQ(k->TxtKur->text(), "0,0000");
        EXPECT_EQ(k->TxtYtl->text(), "0,00");
        EXPECT_EQ(k->TxtUsd->text(), "0,00");

        tahsilatGir(k, "302,50");
        EXPECT_EQ(k->TxtYtl->text(), "302,50");
        kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
        const QString yeni = k->KytNo->text();
        ASSERT_FALSE(yeni.isEmpty());
        EXPECT_NE(yeni, usdNo);
        saklananBudur(yeni, {"YTL", 0, 302.5, 0, 0});
        saklananBudur(usdNo, usd);
    }
}

// Two postings loaded one over the other, nothing typed between: each box shows the loaded
// posting's own value, the currency's amount box is the open one, and a save stores it as it
// was. A 100,00 USD collection from Deniz at 30,25 (3.025,00) and a 500,00 YTL payment to Bora
// dated a week later with its own due date, document number and description.
TEST_P(DovizliKayit, APostingLoadedOverAnotherShowsItsOwnValues) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    gununKurlari("30,25", "33,33");
    const QString usdNo = dovizliTahsilat(k, "USD", "100");
    kutuyaYaz(k->TxtAck, "usd tahsilat");
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    const QString usdEvrak = k->TxtEvrNo->text();

    QTest::mouseClick(k->YENI, Qt::LeftButton);
    const QDate tarih = donemBugun().addDays(donemBugun().day() > 20 ? -7 : 7);
    k->DtTrh->setDate(tarih);
    k->DtVade->setDate(tarih.addDays(30));
    kutuyaYaz(k->TxtEvrNo, "OD-7");
    enter(k->TxtEvrNo);
    test::tusla(k->CmbIslm, QStringLiteral("nakit ö"));
    EXPECT_EQ(k->CmbIslm->currentText(), "Nakit Ödeme");
    enter(k->CmbIslm);
    QTest::keyClicks(k->CmbBrcHsp, "bor");
    enter(k->CmbBrcHsp);
    QTest::keyClicks(k->CmbAlcHsp, "kasa y");
    enter(k->CmbAlcHsp);
    QTest::keyClicks(k->TxtAck, "odeme");
    enter(k->TxtAck);
    enter(k->CmbPrBrm);
    isle();
    test::tusla(k->TxtYtl, "500");
    QTest::keyClick(k->TxtYtl, Qt::Key_Tab);
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    const QString ytlNo = k->KytNo->text();
    const Saklanan usd{"USD", 30.25, 3025, 100, 0};
    const Saklanan ytl{"YTL", 0, 500, 0, 0};
    gununKurlari("31,00", "34,00");

    const auto yukleYeniOlmadan = [&](const QString& no) {
        kutuyaYaz(k->KytNo, no);
        enter(k->KytNo);
    };
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur == 0 ? "the YTL payment over the USD collection"
                              : "the USD collection over the YTL payment");
        yukleYeniOlmadan(tur == 0 ? usdNo : ytlNo);
        yukleYeniOlmadan(tur == 0 ? ytlNo : usdNo);
        if (tur == 0) {
            EXPECT_EQ(k->DtTrh->date(), tarih);
            EXPECT_EQ(k->DtVade->date(), tarih.addDays(30));
            EXPECT_EQ(k->TxtEvrNo->text(), "OD-7");
            EXPECT_EQ(k->CmbIslm->currentText(), "Nakit Ödeme");
            EXPECT_EQ(k->CmbBrcHsp->currentText(), "Bora");
            EXPECT_EQ(k->CmbAlcHsp->currentText(), "Kasa YTL");
            EXPECT_EQ(k->TxtAck->text(), "odeme");
            EXPECT_EQ(k->CmbPrBrm->currentText(), "YTL");
            EXPECT_EQ(k->TxtKur->text(), "0,0000");
            EXPECT_EQ(k->TxtYtl->text(), "500,00");
            EXPECT_EQ(k->TxtUsd->text(), "0,00");
            EXPECT_TRUE(k->TxtYtl->isEnabled());
            EXPECT_FALSE(k->TxtUsd->isEnabled());
        } else {
            EXPECT_EQ(k->DtTrh->date(), donemBugun());
            EXPECT_EQ(k->DtVade->date(), donemBugun());
            EXPECT_EQ(k->TxtEvrNo->text(), usdEvrak);
            EXPECT_EQ(k->CmbIslm->currentText(), "Nakit Tahsilat");
            EXPECT_EQ(k->CmbBrcHsp->currentText(), "Kasa USD");
            EXPECT_EQ(k->CmbAlcHsp->currentText(), "Deniz");
            EXPECT_EQ(k->TxtAck->text(), "usd tahsilat");
            EXPECT_EQ(k->CmbPrBrm->currentText(), "USD");
            EXPECT_EQ(k->TxtKur->text(), "30,2500");
            EXPECT_EQ(k->TxtYtl->text(), "3.025,00");
            EXPECT_EQ(k->TxtUsd->text(), "100,00");
            EXPECT_TRUE(k->TxtUsd->isEnabled());
            EXPECT_FALSE(k->TxtYtl->isEnabled());
        }
        // Walked from the document number to the amount by Enter, nothing typed, and saved.
        enter(k->TxtEvrNo);
        for (QWidget* kutu : std::initializer_list<QWidget*>{k->CmbIslm, k->CmbBrcHsp, k->CmbAlcHsp,
                                                             k->TxtAck, k->CmbPrBrm}) {
            EXPECT_TRUE(kutu->hasFocus()) << kutu->objectName().toStdString();
            enter(kutu);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
        saklananBudur(ytlNo, ytl);
        saklananBudur(usdNo, usd);
        EXPECT_EQ(kayitDegeri("k.B_MID", ytlNo).toString(), "0002");
        EXPECT_EQ(kayitDegeri("k.A_MID", ytlNo).toString(), "001");
        EXPECT_EQ(kayitDegeri("k.B_MID", usdNo).toString(), "002");
        EXPECT_EQ(kayitDegeri("k.A_MID", usdNo).toString(), "0001");
        EXPECT_EQ(kayitDegeri("c.Aciklama", ytlNo).toString(), "odeme");
        EXPECT_EQ(kayitDegeri("k.Evrak_No", ytlNo).toString(), "OD-7");
        EXPECT_EQ(kayitDegeri("k.Tarih", ytlNo).toDate(), tarih);
    }
}

// The collection window after a 100,00 USD collection taken at 28,00, on a day of 30,25: "Yeni"
// (and a load of a number no posting has) keeps the USD cash and puts the day's 30,2500 into
// the rate box. 302,50 typed into the YTL box is 302,50 / 30,25 = 10,0000 USD, with no word,
// and "Kaydet" stores it; 50 typed into the USD box is 50 x 30,25 = 1.512,50. The EURO cash
// takes the day's EURO rate: 680 YTL at 34,00 = 20,0000 EURO. After "Sil" of the first the
// entry stays, and 50 USD typed is again 1.512,50 at the day's rate.
TEST_P(DovizliKayit, TheCollectionWindowAfterYeniTakesTheDaysRateOfTheCashShown) {
    gununKurlari("28,00", "33,33");
    const Acilis acilis = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
    auto* t = qobject_cast<TAHSILAT*>(acilis.pencere.data());
    ASSERT_NE(t, nullptr);
    t->CmbIslm->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(t->CmbIslm, "N");
    ASSERT_EQ(t->CmbIslm->currentText(), "Nakit Tahsilat");
    kutuyaYaz(t->CmbHspAd, "den");
    listedenSec(t->CmbKs, 1);
    EXPECT_EQ(t->CmbKs->currentText(), "USD");
    kutuyaYaz(t->TxtUsd, "100");
    QTest::keyClick(t->TxtUsd, Qt::Key_Tab);
    EXPECT_EQ(t->TxtYtl->text(), "2.800,00");
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    const QString ilk = t->KytNo->text();
    gununKurlari("30,25", "34,00");

    const auto yeniTahsilat = [&](QLineEdit* kutu, const QString& tutar) {
        EXPECT_TRUE(t->KytNo->text().isEmpty());
        EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Tahsilat");
        kutuyaYaz(t->CmbHspAd, "den");
        kutuyaYaz(kutu, tutar);
        mesajlar.mesajlar.clear();
        QTest::keyClick(kutu, Qt::Key_Tab);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
        EXPECT_NE(t->KytNo->text(), ilk);
        return t->KytNo->text();
    };
    {
        SCOPED_TRACE("Yeni after the save, YTL typed");
        QTest::mouseClick(t->YENI, Qt::LeftButton);
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
        EXPECT_EQ(t->TxtKur->text(), ana->UstFrame->TxtDvz1Kur->text());
        const QString no = yeniTahsilat(t->TxtYtl, "302,50");
        EXPECT_EQ(t->TxtUsd->text(), "10,0000");
        saklananBudur(no, {"USD", 30.25, 302.5, 10, 0});
    }
    {
        SCOPED_TRACE("Yeni after a load, the cash shown clicked again, USD typed");
        kutuyaYaz(t->KytNo, ilk);
        enter(t->KytNo);
        EXPECT_EQ(t->TxtKur->text(), "28,0000");
        QTest::mouseClick(t->YENI, Qt::LeftButton);
        listedenSec(t->CmbKs, 1);
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
        EXPECT_EQ(t->TxtKur->text(), ana->UstFrame->TxtDvz1Kur->text());
        const QString no = yeniTahsilat(t->TxtUsd, "50");
        EXPECT_EQ(t->TxtYtl->text(), "1.512,50");
        saklananBudur(no, {"USD", 30.25, 1512.5, 50, 0});
    }
    {
        SCOPED_TRACE("a number no posting has, YTL typed");
        kutuyaYaz(t->KytNo, ilk);
        enter(t->KytNo);
        kutuyaYaz(t->KytNo, QString::number(ilk.toLongLong() + 1000));
        mesajlar.mesajlar.clear();
        enter(t->KytNo);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Bulunamadı"});
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
        EXPECT_EQ(t->TxtKur->text(), ana->UstFrame->TxtDvz1Kur->text());
        const QString no = yeniTahsilat(t->TxtYtl, "302,50");
        saklananBudur(no, {"USD", 30.25, 302.5, 10, 0});
    }
    {
        SCOPED_TRACE("the EURO cash, Yeni, YTL typed");
        listedenSec(t->CmbKs, 2);
        QTest::mouseClick(t->YENI, Qt::LeftButton);
        EXPECT_EQ(t->CmbKs->currentText(), "EURO");
        EXPECT_EQ(t->TxtKur->text(), ana->UstFrame->TxtDvz2Kur->text());
        const QString no = yeniTahsilat(t->TxtYtl, "680");
        EXPECT_EQ(t->TxtEuro->text(), "20,0000");
        saklananBudur(no, {"EURO", 34, 680, 0, 20});
    }
    {
        // The delete leaves the entry on screen; a USD amount typed takes the day's rate.
        SCOPED_TRACE("the first deleted, USD typed");
        kutuyaYaz(t->KytNo, ilk);
        enter(t->KytNo);
        kaydet(t->Sil_, "Silme İşlemi Tamamlandı.");
        EXPECT_EQ(t->CmbKs->currentText(), "USD");
        const QString no = yeniTahsilat(t->TxtUsd, "50");
        EXPECT_EQ(t->TxtYtl->text(), "1.512,50");
        saklananBudur(no, {"USD", 30.25, 1512.5, 50, 0});
        EXPECT_EQ(kayitDegeri("k.Sil", ilk).toInt(), 1);
    }
    saklananBudur(ilk, {"USD", 28, 2800, 100, 0});
}

// The collection window over two postings loaded one over the other, nothing typed between: a
// 100,00 USD collection from Deniz at 30,25 and a 500,00 YTL payment to Bora each show their
// own kind, account, cash, amounts, rate and description, and save as stored. A collection into
// a cash account of its own (100.01.004, neither of the three currencies' cash) loaded over the
// USD one shows no cash, and "Kaydet" does not move it into the USD cash.
TEST_P(DovizliKayit, TheCollectionWindowShowsThePostingLoadedOverAnother) {
    gununKurlari("30,25", "33,33");
    const Acilis acilis = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
    auto* t = qobject_cast<TAHSILAT*>(acilis.pencere.data());
    ASSERT_NE(t, nullptr);
    const auto gir = [&](int islem, const char* hesap, int kasa, QLineEdit* kutu, const char* tutar,
                         const char* aciklama) {
        QTest::mouseClick(t->YENI, Qt::LeftButton);
        listedenSec(t->CmbIslm, islem);
        kutuyaYaz(t->CmbHspAd, hesap);
        listedenSec(t->CmbKs, kasa);
        kutuyaYaz(kutu, tutar);
        QTest::keyClick(kutu, Qt::Key_Tab);
        kutuyaYaz(t->TxtAck, aciklama);
        kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
        return t->KytNo->text();
    };
    const QString ytlNo = gir(1, "bor", 0, t->TxtYtl, "500", "ytl");
    EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Ödeme");
    const QString usdNo = gir(0, "den", 1, t->TxtUsd, "100", "usd");
    EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Tahsilat");
    const Saklanan usd{"USD", 30.25, 3025, 100, 0};
    const Saklanan ytl{"YTL", 0, 500, 0, 0};
    saklananBudur(usdNo, usd);
    saklananBudur(ytlNo, ytl);
    gununKurlari("31,00", "34,00");

    const auto yukle = [&](const QString& no) {
        kutuyaYaz(t->KytNo, no);
        enter(t->KytNo);
    };
    yukle(usdNo);
    yukle(ytlNo);
    EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Ödeme");
    EXPECT_EQ(t->CmbHspAd->currentText(), "Bora Gıda Ltd.");
    EXPECT_EQ(t->CmbKs->currentText(), "YTL");
    EXPECT_EQ(t->TxtYtl->text(), "500,00");
    EXPECT_EQ(t->TxtUsd->text(), "0,00");
    EXPECT_EQ(t->TxtKur->text(), "0,0000");
    EXPECT_EQ(t->TxtAck->text(), "ytl");
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(ytlNo, ytl);
    EXPECT_EQ(kayitDegeri("k.islem_Kod", ytlNo).toInt(), 20);
    EXPECT_EQ(kayitDegeri("k.B_MID", ytlNo).toString(), "0002");
    EXPECT_EQ(kayitDegeri("k.A_MID", ytlNo).toString(), "001");

    yukle(usdNo);
    EXPECT_EQ(t->CmbIslm->currentText(), "Nakit Tahsilat");
    EXPECT_EQ(t->CmbHspAd->currentText(), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(t->CmbKs->currentText(), "USD");
    EXPECT_EQ(t->TxtKur->text(), "30,2500");
    EXPECT_EQ(t->TxtAck->text(), "usd");
    kaydet(t->KAYDET, "Kayıt İşlemi Tamamlandı");
    saklananBudur(usdNo, usd);
    EXPECT_EQ(kayitDegeri("k.B_MID", usdNo).toString(), "002");
    EXPECT_EQ(kayitDegeri("k.A_MID", usdNo).toString(), "0001");

    // Written by the ledger's writer, as another window would.
    const QString ikinciKasa =
        QString::number(kayit({100, "01", "004", ""}, {120, "01", "0001", ""},
                              IslemKodu::Nakit_Tahsilat, EvrakKodu::Tahsilat_Makbuzu, 75, "K9"));
    // Not loaded: nothing of the posting shown before stays for a save to write over it.
    yukle(ikinciKasa);
    EXPECT_EQ(t->KytNo->text(), "");
    EXPECT_EQ(t->TxtYtl->text(), "");
    EXPECT_EQ(t->CmbHspAd->currentText(), "");
    EXPECT_EQ(t->CmbKs->currentText(), "USD");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_FALSE(mesajlar.mesajlar.contains("Kayıt İşlemi Tamamlandı"));
    EXPECT_EQ(kayitDegeri("k.B_MID", ikinciKasa).toString(), "004");
    saklananBudur(ikinciKasa, {"YTL", 0, 75, 0, 0});
}

// Kind 19's default accounts given as beginnings ("Kasa Y", "Den") and then as whole names
// ("Kasa YTL", "Deniz"): the kind typed, its boxes show the whole names, and 250,00 walked in by
// Enter is posted 100 01 001 > 120 01 0001. Once a second customer is titled "Deniz", the default
// "Deniz" names no account until one is picked: "Kaydet" says so and stores nothing; the second
// picked from the list is the one posted.
TEST_P(DovizliKayit, AKindsDefaultsShowTheWholeNameOrWaitForThePick) {
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    const auto gir = [&](const char* mesaj) {
        QTest::mouseClick(k->YENI, Qt::LeftButton);
        kutuyaYaz(k->TxtEvrNo, QString());
        enter(k->TxtEvrNo);
        kutuyaYaz(k->CmbIslm, "nakit t");
        enter(k->CmbIslm);
        EXPECT_EQ(k->CmbBrcHsp->currentText(), "Kasa YTL");
        EXPECT_EQ(k->CmbAlcHsp->currentText(), "Deniz");
        for (QWidget* kutu :
             {static_cast<QWidget*>(k->CmbBrcHsp), static_cast<QWidget*>(k->CmbAlcHsp),
              static_cast<QWidget*>(k->TxtAck), static_cast<QWidget*>(k->CmbPrBrm)}) {
            EXPECT_TRUE(kutu->hasFocus());
            enter(kutu);
        }
        isle();
        EXPECT_TRUE(k->TxtYtl->hasFocus());
        test::tusla(k->TxtYtl, "250");
        QTest::keyClick(k->TxtYtl, Qt::Key_Tab);
        kaydet(k->KAYDET, mesaj);
    };
    for (const auto& [msj1, msj2] : {std::pair{"Kasa Y", "Den"}, std::pair{"Kasa YTL", "Deniz"}}) {
        SCOPED_TRACE(msj2);
        test::islemVarsayilanlari(db, "19", "Nakit Tahsilat", "100", "120", "Kasa", msj1, msj2);
        gir("Kayıt İşlemi Tamamlandı");
        const QString no = k->KytNo->text();
        EXPECT_EQ(kayitDegeri("k.B_MID", no).toString(), "001");
        EXPECT_EQ(kayitDegeri("k.A_MID", no).toString(), "0001");
        saklananBudur(no, {"YTL", 0, 250, 0, 0});
    }

    hak("002", "CARIKART", 1, 1);
    const QString ikinci = test::ikinciDenizKaydet();
    ASSERT_FALSE(ikinci.isEmpty());
    ASSERT_NE(ikinci, "0001");
    const int kayitlar = kayitSayisi();
    gir("\"Deniz\" adında birden fazla hesap var. Lütfen hesabı listeden seçiniz.");
    EXPECT_EQ(kayitSayisi(), kayitlar);
    EXPECT_TRUE(k->KytNo->text().isEmpty());
    int sira = -1;
    for (int i = 0; i < k->CmbAlcHsp->count(); ++i) {
        if (ogeHesabi(k->CmbAlcHsp, i)->kod == ikinci) {
            sira = i;
        }
    }
    ASSERT_GE(sira, 0);
    listedenSec(k->CmbAlcHsp, sira);
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    EXPECT_EQ(kayitDegeri("k.A_MID", k->KytNo->text()).toString(), ikinci);
    EXPECT_EQ(kayitSayisi(), kayitlar + 1);
}

// A cash account of the ledger, 100 01 004 "Kasa Merkez", and a collection of 500,00 from
// Deniz typed through it in the cash window: the collection window, which shows only the three
// currencies' cash, does not load it and says which cash it went through; it stands as a new
// posting, and the collection stays as stored.
TEST_P(DovizliKayit, TheCollectionWindowRefusesACollectionOfAnotherCashInWords) {
    DigerHesap merkez{{}, "100", "01", "004", "Kasa Merkez", "KASA", {}};
    ASSERT_EQ(digerHesapKaydet(db, merkez), std::nullopt);
    KASAISLEM* k = kasaIslemAc();
    ASSERT_NE(k, nullptr);
    gosterilenDovizleGir(
        k, "kasa m", [&] { enter(k->CmbPrBrm); }, k->TxtYtl, "500");
    kaydet(k->KAYDET, "Kayıt İşlemi Tamamlandı");
    const QString no = k->KytNo->text();
    ASSERT_EQ(kayitDegeri("k.B_MID", no).toString(), "004");
    const int kayitlar = kayitSayisi();

    const Acilis acilis = FORMAC(QStringLiteral("TAHSILAT"), QStringLiteral("KASAISLEM"));
    auto* t = qobject_cast<TAHSILAT*>(acilis.pencere.data());
    ASSERT_NE(t, nullptr);
    listedenSec(t->CmbKs, 0);
    mesajlar.mesajlar.clear();
    kutuyaYaz(t->KytNo, no);
    enter(t->KytNo);
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{"Bu işlem \"Kasa Merkez\" kasasıyla yapılmış; bu pencere yalnız YTL, "
                          "USD ve EURO kasalarını gösterir. İşlemi Kasa İşlemleri penceresinden "
                          "açınız."});
    EXPECT_EQ(t->KytNo->text(), "");
    EXPECT_EQ(t->CmbHspAd->currentText(), "");
    EXPECT_EQ(t->TxtYtl->text(), "");
    EXPECT_EQ(t->CmbKs->currentText(), "YTL");
    QTest::mouseClick(t->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Lütfen Hesap Seçiniz");
    EXPECT_EQ(kayitSayisi(), kayitlar);
    EXPECT_EQ(kayitDegeri("k.B_MID", no).toString(), "004");
    EXPECT_EQ(kayitDegeri("k.A_MID", no).toString(), "0001");
    saklananBudur(no, {"YTL", 0, 500, 0, 0});
}

ONM_MOTORLAR(DovizliKayit);

}  // namespace
}  // namespace onm
