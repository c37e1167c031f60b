/*
 * Runs the agenda windows through one continuous scenario on a clock the test controls, so
 * 20.03.2025 is "today" whenever it runs. The fixture swaps the global clock before the shared
 * screen setup and the login hooks after it, and puts both back in teardown. The test then goes
 * from month grid to reminder, note and due list over one database, one main window and one list
 * of collected messages, which is why windows are closed and messages cleared between stages.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "agenda/AJANDA.h"
#include "agenda/AJANDANOT.h"
#include "agenda/AjandaIslemleri.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/HATIRLATMA.h"
#include "agenda/Hatirlatici.h"
#include "agenda/NOTLAR.h"
#include "agenda/NotIslemleri.h"
#include "agenda/VadeliFatura.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/KabukKancalari.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// The agenda's windows filled with data on the real display: the month with marked days, a
// reminder over the main window, a note, and the due items' banner and expanded view.
class AjandaEkrani : public test::EkranTesti {
  protected:
    void SetUp() override {
        // The clock is replaced before the base setup, so the login and the main window already
        // see the fixed time. The lambda reads the member at each call: assigning to saat moves
        // time without installing anything again. It holds this, so it must be replaced before the
        // fixture goes.
        eskiSaat_ = ajandaSaati();
        ajandaSaati() = [this] { return saat; };
        EkranTesti::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the login is tried.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Copied before the agenda installs its hooks, so that TearDown has the earlier set to put
        // back.
        eskiGiris_ = girisKancalari();
        ajandaKancalariniKur();
        ASSERT_TRUE(yoneticiIleGir("2025"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ana));
        db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    }
    void TearDown() override {
        EkranTesti::TearDown();
        // On a skipped run SetUp returned before saving the hooks, and writing back the empty
        // eskiGiris_ would wipe them. The clock below is restored in either case, because it was
        // replaced before a skip could happen.
        if (!IsSkipped()) {
            girisKancalari() = eskiGiris_;
        }
        ajandaSaati() = eskiSaat_;
        hatirlatici().bosalt();
    }
    // The parameter saat hides the fixture's clock member: here it is the entry's hour as text,
    // used for both start and end.
    void girdi(const QDate& gun, const QString& saat, const QString& baslik) {
        AjandaGirdisi g;
        g.tarih = g.bitTarih = gun;
        g.saat = saat;
        g.bitSaat = saat;
        g.baslik = baslik;
        g.aciklama1 = QStringLiteral("Teklif dosyası ve son fiyat listesi götürülecek.");
        g.kullanicilar = QStringLiteral("001/");
        ASSERT_EQ(ajandaKaydet(db, g), std::nullopt);
    }

    // Half an hour before the 09:30 entry; the test later moves it to 09:28.
    QDateTime saat = QDateTime(QDate(2025, 3, 20), QTime(9, 0));

  private:
    std::function<QDateTime()> eskiSaat_;
    GirisKancalari eskiGiris_;
};

TEST_P(AjandaEkrani, AjandaNotVeVadesiGelenler) {
    // The card's key 120/01/0001 is the one the note and both invoices below refer to.
    calistir(db,
             "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) "
             "VALUES (1, '0001', 'Deniz', 'Deniz Ticaret A.Ş.', 120, '01', 0)");
    girdi(QDate(2025, 3, 3), QStringLiteral("10:00"), QStringLiteral("Banka görüşmesi"));
    girdi(QDate(2025, 3, 20), QStringLiteral("09:30"), QStringLiteral("Deniz Ticaret ziyareti"));
    girdi(QDate(2025, 3, 20), QStringLiteral("15:00"), QStringLiteral("Sayım"));

    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = qobject_cast<AJANDA*>(acikPencere(QStringLiteral("AJANDA")));
    ASSERT_NE(ay, nullptr);
    // Cell (3, 2) is checked below to be the 12th, a Wednesday; one week down and one day right
    // makes (4, 3) the 20th, the clock's today.
    const QRect gun = ay->GRID1->visualItemRect(ay->GRID1->item(4, 3));
    QTest::mouseClick(ay->GRID1->viewport(), Qt::LeftButton, {}, gun.center());
    isle();
    EXPECT_TRUE(ekrandaOlmali(ay));
    resimKaydet(QStringLiteral("ajanda-ay"));

    // An entry typed on the 12th and saved marks that day at once.
    const QPoint onIki = ay->GRID1->visualItemRect(ay->GRID1->item(3, 2)).center();
    QTest::mouseClick(ay->GRID1->viewport(), Qt::LeftButton, {}, onIki);
    QTest::mouseDClick(ay->GRID1->viewport(), Qt::LeftButton, {}, onIki);
    isle();
    // The name ends in an underscore because not is a reserved spelling of ! in C++.
    auto* not_ = qobject_cast<AJANDANOT*>(acikPencere(QStringLiteral("AJANDANOT")));
    ASSERT_NE(not_, nullptr);
    not_->TxtBas->setText(QStringLiteral("Vergi dairesi"));
    tikla(not_->KAYDET);
    EXPECT_EQ(ay->GRID1->item(3, 2)->text(), QStringLiteral("12.03.2025."));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı.")});
    // Emptied so that the last check of the test covers only messages raised after this save.
    mesajlar.mesajlar.clear();
    resimKaydet(QStringLiteral("ajanda-ay-kayit"));
    pencereyiKapat(not_);
    isle();

    AJANDAYUKLE();
    // The entries are loaded with the clock at 09:00; it then jumps to two minutes before the
    // 09:30 entry, and the tick is called by hand instead of waiting for a timer.
    saat = QDateTime(QDate(2025, 3, 20), QTime(9, 28));
    kabukKancalari().ajandaTiki();
    isle();
    QWidget* hatirlatma = nullptr;
    for (QMdiSubWindow* k : ana->Mdi->subWindowList()) {
        // The reminder's object name carries a suffix, so it is found by prefix; the underscore
        // keeps a plain AJANDANOT window from matching.
        if (k->widget()->objectName().startsWith(QLatin1String("AJANDANOT_"))) {
            hatirlatma = k->widget();
        }
    }
    ASSERT_NE(hatirlatma, nullptr);
    EXPECT_TRUE(ekrandaOlmali(hatirlatma));
    resimKaydet(QStringLiteral("ajanda-hatirlatma"));
    ana->cocuklariKapat(false);
    isle();

    CariNot n;
    n.tarih = QDate(2025, 3, 18);
    n.metin = QStringLiteral("Cuma günü ödeme için aranacak; yeni adres faturalara işlenecek.");
    n.hesap = {120, "01", "0001", "Deniz"};
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    ASSERT_NE(FORMAC("NOTLAR", "NOTLAR", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* notlar = qobject_cast<NOTLAR*>(acikPencere(QStringLiteral("NOTLAR")));
    ASSERT_NE(notlar, nullptr);
    // The test never sets kayitNo, so the number typed here is what n holds after notKaydet.
    notlar->KytNo->setText(QString::number(n.kayitNo));
    QTest::keyClick(notlar->KytNo, Qt::Key_Return);
    isle();
    EXPECT_TRUE(ekrandaOlmali(notlar));
    resimKaydet(QStringLiteral("notlar"));
    ana->cocuklariKapat(false);
    isle();

    // A sale to the customer due in a day, and a purchase from the same customer card due
    // today (booked on 320): both stand in the list.
    const HesapUclusu deniz{120, QStringLiteral("01"), QStringLiteral("0001")};
    ASSERT_EQ(test::vadeliFaturaYaz(db, QStringLiteral("Satış Faturası"), deniz,
                                    QStringLiteral("Deniz"), QDate(2025, 3, 10), QDate(2025, 3, 21),
                                    QStringLiteral("123"), QStringLiteral("11800")),
              std::nullopt);
    ASSERT_EQ(test::vadeliFaturaYaz(db, QStringLiteral("Alış Faturası"), deniz,
                                    QStringLiteral("Deniz"), QDate(2025, 3, 15), QDate(2025, 3, 20),
                                    QStringLiteral("A-72"), QStringLiteral("400")),
              std::nullopt);
    // Opened through the login hook, after both invoices are stored, without logging in again.
    girisKancalari().HATIRLATMA();
    auto* vade = qobject_cast<HATIRLATMA*>(acikPencere(QStringLiteral("HATIRLATMA")));
    ASSERT_NE(vade, nullptr);
    // The banner rises until its timer stops.
    EXPECT_TRUE(QTest::qWaitFor([vade] { return !vade->Timer1->isActive(); }, 10000));
    EXPECT_TRUE(ekrandaOlmali(vade));
    resimKaydet(QStringLiteral("hatirlatma-bant"));
    QTest::mouseClick(vade->StyleButon1, Qt::LeftButton);
    isle();
    EXPECT_TRUE(ekrandaOlmali(vade));
    ASSERT_EQ(vade->GRID1->rowCount(), 2);
    // The purchase was stored second but stands first: it is due on the 20th, the sale on the
    // 21st.
    EXPECT_EQ(vade->GRID1->item(0, 1)->text(), QStringLiteral("A-72"));
    EXPECT_EQ(vade->GRID1->item(0, 2)->text(), QStringLiteral("Alış Faturası"));
    EXPECT_EQ(vade->GRID1->item(1, 1)->text(), QStringLiteral("123"));
    resimKaydet(QStringLiteral("hatirlatma-genis"));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
}

ONM_MOTORLAR(AjandaEkrani);

}  // namespace
}  // namespace onm
