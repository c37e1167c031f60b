#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "agenda/AJANDA.h"
#include "agenda/AJANDANOT.h"
#include "agenda/AJANDANOTLIST.h"
#include "agenda/AjandaIslemleri.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/HATIRLATMA.h"
#include "agenda/Hatirlatici.h"
#include "agenda/NOTLAR.h"
#include "agenda/VadeliFatura.h"
#include "anaform/AnaformOrtami.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/KabukKancalari.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// Ali (002) logged into a company of 2025 with the agenda's hooks in place and the agenda's
// clock at `saat`; questions answered Yes.
class AjandaPenceresi : public test::AnaformTesti {
  protected:
    void SetUp() override {
        eskiSaat_ = ajandaSaati();
        ajandaSaati() = [this] { return saat; };
        hatirlatici().bosalt();
        if (!aliIleKur("2025", {"AJANDA", "NOTLAR", "HATIRLATMA"})) {
            return;
        }
        eskiGiris_ = girisKancalari();
        eskiKasa_ = kasaKancalari();
        ajandaKancalariniKur();
        kasaKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
    }
    void TearDown() override {
        if (!IsSkipped()) {
            kasaKancalari() = eskiKasa_;
        }
        AnaformTesti::TearDown();
        if (!IsSkipped()) {
            girisKancalari() = eskiGiris_;
        }
        ajandaSaati() = eskiSaat_;
        hatirlatici().bosalt();
    }
    bool gir() {
        ana = &girisYap("ali", "gizli", sirket);
        if (!ana->isEnabled()) {
            return false;
        }
        QApplication::setActiveWindow(ana);
        db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        mesajlar.mesajlar.clear();
        return true;
    }
    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    // A click, then a double-click, on the cell.
    static void ciftTikla(QTableWidget* g, int r, int c) {
        const QPoint yer = g->visualItemRect(g->item(r, c)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
        isle();
    }
    template <typename T>
    static T* acik(const char* ad) {
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    // The reminder windows open now.
    static QList<AJANDANOT*> hatirlatmalar() {
        QList<AJANDANOT*> l;
        for (QMdiSubWindow* k : ANAFORM::ornek().Mdi->subWindowList()) {
            auto* p = qobject_cast<AJANDANOT*>(k->widget());
            if (p != nullptr && p->objectName().startsWith(QLatin1String("AJANDANOT_")) &&
                k->isVisible()) {
                l << p;
            }
        }
        return l;
    }
    // A new entry typed into the shared entry window and saved.
    void girdiYaz(AJANDANOT* p, const QString& saat, const QString& baslik,
                  const QString& personel) {
        tikla(p->YENI);
        kutuyaYaz(p->TxtSaat, saat);
        kutuyaYaz(p->TxtSaat2, saat);
        kutuyaYaz(p->TxtBas, baslik);
        if (!personel.isEmpty()) {
            p->CmbUsr->setCurrentIndex(p->CmbUsr->findText(personel));
            tikla(p->StyleButon3);
        }
        tikla(p->KAYDET);
    }
    QDateTime an(const char* metin) {
        return QDateTime::fromString(QString::fromLatin1(metin),
                                     QStringLiteral("dd.MM.yyyy hh:mm"));
    }
    void tik(const char* metin) {
        saat = an(metin);
        kabukKancalari().ajandaTiki();
        isle();
    }

    QDateTime saat = QDateTime(QDate(2025, 3, 20), QTime(14, 20));
    QStringList sorular;

  private:
    std::function<QDateTime()> eskiSaat_;
    GirisKancalari eskiGiris_;
    KasaKancalari eskiKasa_;
};

TEST_P(AjandaPenceresi, GirdiKaydedilirVeVaktindeBirKezHatirlatir) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    EXPECT_EQ(ay->LblZmn->text(), QStringLiteral("Mart 2025"));
    tikla(ay->StyleButon5);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->DtBas->date(), QDate(2025, 3, 20));
    EXPECT_EQ(p->TxtSaat->text(), QStringLiteral("14:20"));
    EXPECT_EQ(p->CmbUsr->count(), 2);
    EXPECT_EQ(p->CmbUsr->itemText(1), QStringLiteral("002-ali"));
    // Typing 1, 4, 3, 0 gives 14:30; an hour of 25 becomes the current time.
    p->TxtSaat->setFocus();
    p->TxtSaat->clear();
    QTest::keyClicks(p->TxtSaat, QStringLiteral("1430"));
    EXPECT_EQ(p->TxtSaat->text(), QStringLiteral("14:30"));
    kutuyaYaz(p->TxtSaat2, QStringLiteral("2500"));
    p->TxtBas->setFocus();
    isle();
    EXPECT_EQ(p->TxtSaat2->text(), QStringLiteral("14:20"));
    kutuyaYaz(p->TxtBas, QStringLiteral("Banka toplantisi"));
    p->CmbUsr->setCurrentIndex(1);
    tikla(p->StyleButon3);
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    const QString id = p->TxtId->text();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(tekDeger(db, "SELECT User_Code FROM Ajanda WHERE ID = ?", {id}).toString(),
              QStringLiteral("002/"));
    // The save loaded the reminders at once, and the timer runs at the start of each minute.
    ASSERT_EQ(hatirlatici().yuvalar().size(), 1);
    ASSERT_TRUE(ana->AjTimer->isActive());
    const int dakikada =
        (QTime::currentTime().msecsSinceStartOfDay() + ana->AjTimer->remainingTime()) % 60000;
    EXPECT_LT(std::min(dakikada, 60000 - dakikada), 5000) << dakikada;

    tik("20.03.2025 14:27");
    EXPECT_TRUE(hatirlatmalar().isEmpty());
    tik("20.03.2025 14:28");
    ASSERT_EQ(hatirlatmalar().size(), 1);
    AJANDANOT* h = hatirlatmalar().front();
    EXPECT_EQ(h->TxtBas->text(), QStringLiteral("Banka toplantisi"));
    EXPECT_EQ(h->TxtId->text(), id);
    EXPECT_EQ(h->LstUsr->item(0)->text(), QStringLiteral("002-ali"));
    EXPECT_EQ(acik<AJANDANOT>("AJANDANOT"), p);  // the shared window is still itself
    tik("20.03.2025 14:29");
    EXPECT_EQ(hatirlatmalar().size(), 1);
    // Hidden, it does not come back.
    tikla(h->StyleButon1);
    EXPECT_TRUE(hatirlatmalar().isEmpty());
    tik("20.03.2025 14:31");
    EXPECT_TRUE(hatirlatmalar().isEmpty());

    // A moved start time reminds again.
    kutuyaYaz(p->TxtSaat, QStringLiteral("16:00"));
    tikla(p->KAYDET);
    tik("20.03.2025 15:58");
    ASSERT_EQ(hatirlatmalar().size(), 1);
    // Deleted from the reminder itself.
    AJANDANOT* h2 = hatirlatmalar().front();
    mesajlar.mesajlar.clear();
    tikla(h2->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    // Saved or deleted from the other window meanwhile: not found, nothing written.
    tikla(p->KAYDET);
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.mid(1), (QStringList{"İşlem Bulunamadı.", "İşlem Bulunamadı."}));
}

// "İlgili Personel" typed rather than picked: a text that names one user of the list adds that
// user (the list shows "001-ADMIN"), any other is refused in words and adds nothing; the entry
// stores the users added, each by its code.
TEST_P(AjandaPenceresi, YazilanPersonelListedenBiriOlmali) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    tikla(ay->StyleButon5);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->CmbUsr->itemText(0), QStringLiteral("001-ADMIN"));
    kutuyaYaz(p->TxtBas, QStringLiteral("Sayim"));
    for (const char* yazilan : {"ADMIN", "ADM", "ADMIN/", "002-ali"}) {
        kutuyaYaz(p->CmbUsr->lineEdit(), QString::fromUtf8(yazilan));
        tikla(p->StyleButon3);
    }
    EXPECT_EQ(mesajlar.mesajlar,
              (QStringList{ajandaPersonelYok("ADM"), ajandaPersonelYok("ADMIN/")}));
    ASSERT_EQ(p->LstUsr->count(), 2);
    EXPECT_EQ(p->LstUsr->item(0)->text(), QStringLiteral("001-ADMIN"));
    EXPECT_EQ(p->LstUsr->item(1)->text(), QStringLiteral("002-ali"));
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    EXPECT_EQ(tekDeger(db, "SELECT User_Code FROM Ajanda WHERE Sil = 0").toString(),
              QStringLiteral("001/002/"));

    // A new entry with only a text that names no one: refused, its staff list stays empty.
    tikla(p->YENI);
    kutuyaYaz(p->CmbUsr->lineEdit(), QStringLiteral("Muhasebe"));
    mesajlar.mesajlar.clear();
    tikla(p->StyleButon3);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ajandaPersonelYok("Muhasebe")});
    EXPECT_EQ(p->LstUsr->count(), 0);
}

// The server drops the connection in the middle of an entry's save: the window says that
// nothing was saved and keeps the entry as typed; the next save stores it.
TEST_P(AjandaPenceresi, GirdiKaydindaBaglantiKopunca) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    tikla(ay->StyleButon5);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    kutuyaYaz(p->TxtBas, QStringLiteral("Banka toplantisi"));
    p->CmbUsr->setCurrentIndex(1);
    tikla(p->StyleButon3);
    mesajlar.mesajlar.clear();
    db = test::kaydederkenBaglantiKopar(QStringLiteral("Ajanda"), [&] { tikla(p->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_TRUE(p->TxtId->text().isEmpty());
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Banka toplantisi"));
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Ajanda").toInt(), 0);

    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    EXPECT_FALSE(p->TxtId->text().isEmpty());
    EXPECT_EQ(tekDeger(db, "SELECT Baslik FROM Ajanda WHERE Sil = 0").toString(),
              QStringLiteral("Banka toplantisi"));
}

TEST_P(AjandaPenceresi, AyGorunumuGunListesiVeSaltOkunur) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    // March 2025 begins on a Saturday; the headings are the Turkish weekdays, Monday first.
    EXPECT_EQ(ay->GRID1->item(0, 0)->text(), QStringLiteral("Pazartesi"));
    EXPECT_EQ(ay->GRID1->item(1, 5)->text(), QStringLiteral("01.03.2025"));
    EXPECT_EQ(ay->GRID1->item(6, 0)->text(), QStringLiteral("31.03.2025"));
    EXPECT_EQ(ay->GRID1->item(1, 0)->text(), QString());
    // A double-click on an unmarked day opens the entry window on that day.
    const QRect onu = ay->GRID1->visualItemRect(ay->GRID1->item(3, 0));
    ciftTikla(ay->GRID1, 3, 0);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->DtBas->date(), QDate(2025, 3, 10));
    EXPECT_EQ(p->DtBit->date(), QDate(2025, 3, 10));
    kutuyaYaz(p->TxtSaat, QStringLiteral("16:00"));
    kutuyaYaz(p->TxtBas, QStringLiteral("Aksam"));
    tikla(p->KAYDET);
    const QString aksam = p->TxtId->text();
    tikla(p->YENI);
    p->DtBas->setDate(QDate(2025, 3, 10));
    p->DtBit->setDate(QDate(2025, 3, 10));
    kutuyaYaz(p->TxtSaat, QStringLiteral("09:00"));
    kutuyaYaz(p->TxtBas, QStringLiteral("Sabah"));
    tikla(p->KAYDET);

    pencereyiOneGetir(ay);
    isle();
    ay->HAZIRLA();
    EXPECT_EQ(ay->GRID1->item(3, 0)->text(), QStringLiteral("10.03.2025."));
    EXPECT_EQ(ay->GRID1->item(3, 0)->background().color(), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(ay->GRID1->item(3, 1)->background().color(), QColor(Qt::white));
    QTest::mouseClick(ay->GRID1->viewport(), Qt::LeftButton, {}, onu.center());
    isle();
    ASSERT_EQ(ay->List1->count(), 2);
    EXPECT_EQ(ay->List1->item(0)->text(), QStringLiteral("09:00 - Sabah"));
    EXPECT_EQ(ay->List1->item(1)->text(), QStringLiteral("16:00 - Aksam"));
    ciftTikla(ay->GRID1, 3, 0);
    auto* liste = acik<AJANDANOTLIST>("AJANDANOTLIST");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->TxtTrh->text(), QStringLiteral("10.03.2025"));
    ASSERT_EQ(liste->GRID1->rowCount(), 2);
    EXPECT_EQ(liste->GRID1->item(1, 1)->text(), QStringLiteral("10.03.2025-10.03.2025"));
    EXPECT_EQ(liste->GRID1->item(1, 2)->text(), QStringLiteral("16:00-14:20"));
    EXPECT_EQ(liste->GRID1->item(1, 3)->text(), QStringLiteral("Aksam"));
    ciftTikla(liste->GRID1, 1, 1);
    EXPECT_EQ(p->TxtId->text(), aksam);
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Aksam"));

    // A double-click on an empty cell does nothing.
    pencereyiKapat(p);
    isle();
    ciftTikla(ay->GRID1, 1, 0);
    EXPECT_EQ(acik<AJANDANOT>("AJANDANOT"), nullptr);

    // Another month through the calendar clears the former one.
    ay->MonthView1->setCurrentPage(2025, 4);
    isle();
    EXPECT_EQ(ay->LblZmn->text(), QStringLiteral("Nisan 2025"));
    EXPECT_EQ(ay->GRID1->item(1, 1)->text(), QStringLiteral("01.04.2025"));
    EXPECT_EQ(ay->GRID1->item(3, 0)->text(), QStringLiteral("14.04.2025"));

    // Read-only: no entry window can save, delete or start anew, the reminders included.
    hak("002", "AJANDA", 1, 0);
    tikla(ay->StyleButon5);
    p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    EXPECT_FALSE(p->Sil_->isEnabled());
    EXPECT_FALSE(p->YENI->isEnabled());
    tik("10.03.2025 08:58");
    EXPECT_TRUE(hatirlatmalar().isEmpty());  // nobody's staff
    calistir(db, "UPDATE Ajanda SET User_Code = '002/'");
    AJANDAYUKLE();
    tik("10.03.2025 08:59");
    ASSERT_EQ(hatirlatmalar().size(), 1);
    EXPECT_FALSE(hatirlatmalar().front()->KAYDET->isEnabled());
}

// The month view marks today, and marks a day the moment an entry is saved on it, without
// being activated again; a double-click on another day while the entry window holds a stored
// entry starts a new one there, so "Kaydet" adds and the stored entry stays where it was.
TEST_P(AjandaPenceresi, AyGorunumuKayittaIsaretlerVeYeniGunYeniGirdi) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    // Today is 20.03.2025, a Thursday in the fourth week row.
    ASSERT_EQ(ay->GRID1->item(4, 3)->text(), QStringLiteral("20.03.2025"));
    EXPECT_TRUE(ay->GRID1->item(4, 3)->font().bold());
    EXPECT_FALSE(ay->GRID1->item(4, 2)->font().bold());
    EXPECT_FALSE(ay->GRID1->item(3, 0)->font().bold());

    ciftTikla(ay->GRID1, 3, 0);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    kutuyaYaz(p->TxtSaat, QStringLiteral("16:00"));
    kutuyaYaz(p->TxtBas, QStringLiteral("Aksam"));
    tikla(p->KAYDET);
    const QString aksam = p->TxtId->text();
    ASSERT_FALSE(aksam.isEmpty());
    EXPECT_EQ(ay->GRID1->item(3, 0)->text(), QStringLiteral("10.03.2025."));
    EXPECT_EQ(ay->GRID1->item(3, 0)->background().color(), QColor(0x80, 0xFF, 0xFF));

    // The window still holds "Aksam"; the 12th is double-clicked.
    ciftTikla(ay->GRID1, 3, 2);
    ASSERT_EQ(acik<AJANDANOT>("AJANDANOT"), p);
    EXPECT_EQ(p->TxtId->text(), QString());
    EXPECT_EQ(p->TxtBas->text(), QString());
    EXPECT_EQ(p->DtBas->date(), QDate(2025, 3, 12));
    EXPECT_EQ(p->DtBit->date(), QDate(2025, 3, 12));
    kutuyaYaz(p->TxtSaat, QStringLiteral("12:00"));
    kutuyaYaz(p->TxtBas, QStringLiteral("Ogle"));
    tikla(p->KAYDET);
    EXPECT_NE(p->TxtId->text(), aksam);
    Sorgu s(db, QStringLiteral("SELECT Baslik, Tarih FROM Ajanda WHERE Sil = 0 ORDER BY ID"));
    s.calistir();
    QStringList girdiler;
    while (s.sonraki()) {
        girdiler << s.deger(0).toString() + QLatin1Char(' ') +
                        s.deger(1).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    EXPECT_EQ(girdiler, (QStringList{"Aksam 10.03.2025", "Ogle 12.03.2025"}));
    EXPECT_EQ(ay->GRID1->item(3, 0)->text(), QStringLiteral("10.03.2025."));
    EXPECT_EQ(ay->GRID1->item(3, 2)->text(), QStringLiteral("12.03.2025."));

    // Deleting unmarks at once too.
    tikla(p->Sil_);
    EXPECT_EQ(ay->GRID1->item(3, 2)->text(), QStringLiteral("12.03.2025"));
}

// A double-click on an unmarked day asks before it clears an entry typed but not saved: "No"
// keeps it as it stands, "Yes" starts the new day's entry; a saved entry goes without a question.
TEST_P(AjandaPenceresi, KaydedilmemisGirdiSorulmadanSilinmez) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    ciftTikla(ay->GRID1, 3, 0);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(sorular.isEmpty());
    kutuyaYaz(p->TxtBas, QStringLiteral("Aksam"));

    bool cevap = false;
    kasaKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    ciftTikla(ay->GRID1, 3, 2);
    EXPECT_EQ(sorular, QStringList{"Kaydedilmemiş Değişiklikler Silinecektir. Devam Edilsin mi?"});
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Aksam"));
    EXPECT_EQ(p->DtBas->date(), QDate(2025, 3, 10));

    cevap = true;
    ciftTikla(ay->GRID1, 3, 2);
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_EQ(p->TxtBas->text(), QString());
    EXPECT_EQ(p->DtBas->date(), QDate(2025, 3, 12));

    kutuyaYaz(p->TxtBas, QStringLiteral("Ogle"));
    tikla(p->KAYDET);
    ASSERT_FALSE(p->TxtId->text().isEmpty());
    ciftTikla(ay->GRID1, 3, 1);
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_EQ(p->TxtId->text(), QString());
    EXPECT_EQ(p->DtBas->date(), QDate(2025, 3, 11));
}

// A double-click on another entry of the day list asks before the entry window drops what was
// typed into the entry it holds: "No" keeps it, "Yes" loads the other; an entry as stored goes
// without a question.
TEST_P(AjandaPenceresi, GunListesindenAcilanGirdiSormadanYazilaniSilmez) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    ciftTikla(ay->GRID1, 3, 0);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    QStringList idler;
    for (const char* baslik : {"Sabah", "Aksam"}) {
        tikla(p->YENI);
        p->DtBas->setDate(QDate(2025, 3, 10));
        p->DtBit->setDate(QDate(2025, 3, 10));
        kutuyaYaz(p->TxtBas, QLatin1String(baslik));
        tikla(p->KAYDET);
        idler << p->TxtId->text();
    }
    const QString sabah = idler[0];
    const QString aksam = idler[1];
    ASSERT_FALSE(sabah.isEmpty());
    ASSERT_FALSE(aksam.isEmpty());
    pencereyiOneGetir(ay);
    isle();
    ciftTikla(ay->GRID1, 3, 0);
    auto* liste = acik<AJANDANOTLIST>("AJANDANOTLIST");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->GRID1->rowCount(), 2);
    const int sabahSatiri = liste->GRID1->item(0, 3)->text() == QLatin1String("Sabah") ? 0 : 1;
    const int aksamSatiri = 1 - sabahSatiri;

    ciftTikla(liste->GRID1, aksamSatiri, 3);
    ASSERT_EQ(p->TxtId->text(), aksam);
    EXPECT_TRUE(sorular.isEmpty());
    kutuyaYaz(p->TxtBas, QStringLiteral("Aksam yemegi"));
    bool cevap = false;
    kasaKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    ciftTikla(liste->GRID1, sabahSatiri, 3);
    EXPECT_EQ(sorular, QStringList{"Kaydedilmemiş Değişiklikler Silinecektir. Devam Edilsin mi?"});
    EXPECT_EQ(p->TxtId->text(), aksam);
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Aksam yemegi"));

    cevap = true;
    ciftTikla(liste->GRID1, sabahSatiri, 3);
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_EQ(p->TxtId->text(), sabah);
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Sabah"));
    EXPECT_EQ(tekDeger(db, "SELECT Baslik FROM Ajanda WHERE ID = ?", {aksam}).toString(),
              QStringLiteral("Aksam"));

    ciftTikla(liste->GRID1, aksamSatiri, 3);
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Aksam"));
}

// An entry another user deleted while the day list still shows it: opening it says it is not
// found and leaves the entry window as it was, keyed to the entry it shows, so the next open
// asks nothing and a save rewrites that entry.
TEST_P(AjandaPenceresi, SilinmisGirdiPencereyiOlduguGibiBirakir) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    ciftTikla(ay->GRID1, 3, 0);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    QStringList idler;
    for (const char* baslik : {"Sabah", "Aksam"}) {
        tikla(p->YENI);
        p->DtBas->setDate(QDate(2025, 3, 10));
        p->DtBit->setDate(QDate(2025, 3, 10));
        kutuyaYaz(p->TxtBas, QLatin1String(baslik));
        tikla(p->KAYDET);
        idler << p->TxtId->text();
    }
    const QString sabah = idler[0];
    const QString aksam = idler[1];
    pencereyiOneGetir(ay);
    isle();
    ciftTikla(ay->GRID1, 3, 0);
    auto* liste = acik<AJANDANOTLIST>("AJANDANOTLIST");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->GRID1->rowCount(), 2);
    const int sabahSatiri = liste->GRID1->item(0, 3)->text() == QLatin1String("Sabah") ? 0 : 1;
    const int aksamSatiri = 1 - sabahSatiri;
    ciftTikla(liste->GRID1, sabahSatiri, 3);
    ASSERT_EQ(p->TxtId->text(), sabah);

    test::baskaKullanici([&](const QSqlDatabase& baska) {
        const std::optional<AjandaGirdisi> g = ajandaOku(baska, aksam.toLongLong());
        ASSERT_TRUE(g.has_value());
        ASSERT_EQ(ajandaSil(baska, aksam.toLongLong(), g->surum), std::nullopt);
    });
    mesajlar.mesajlar.clear();
    ciftTikla(liste->GRID1, aksamSatiri, 3);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{AjandaBulunamadi});
    EXPECT_EQ(p->TxtId->text(), sabah);
    EXPECT_EQ(p->TxtBas->text(), QStringLiteral("Sabah"));
    EXPECT_TRUE(sorular.isEmpty());

    ciftTikla(liste->GRID1, sabahSatiri, 3);
    EXPECT_TRUE(sorular.isEmpty()) << sorular.join('|').toStdString();
    EXPECT_EQ(p->TxtId->text(), sabah);
    kutuyaYaz(p->TxtBas, QStringLiteral("Sabah kahvesi"));
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı."});
    EXPECT_EQ(tekDeger(db, "SELECT Baslik FROM Ajanda WHERE ID = ?", {sabah}).toString(),
              QStringLiteral("Sabah kahvesi"));
    EXPECT_EQ(tekDeger(db, "SELECT Sil FROM Ajanda WHERE ID = ?", {aksam}).toInt(), 1);
}

// An entry due again while its reminder stands open with text typed into it (its start moved
// since): the reminder comes up in that window, asking before it drops the text. "No" keeps
// the text, "Yes" shows the entry as stored; never a second window of the entry.
TEST_P(AjandaPenceresi, HatirlatmaAcikGirdiyeSormadanYazmaz) {
    ASSERT_TRUE(gir());
    ASSERT_NE(FORMAC("AJANDA", "AJANDA", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* ay = acik<AJANDA>("AJANDA");
    ASSERT_NE(ay, nullptr);
    tikla(ay->StyleButon5);
    auto* p = acik<AJANDANOT>("AJANDANOT");
    ASSERT_NE(p, nullptr);
    girdiYaz(p, QStringLiteral("14:30"), QStringLiteral("Banka"), QStringLiteral("002-ali"));
    tik("20.03.2025 14:28");
    ASSERT_EQ(hatirlatmalar().size(), 1);
    AJANDANOT* h = hatirlatmalar().front();
    EXPECT_TRUE(sorular.isEmpty());
    kutuyaYaz(h->TxtBas, QStringLiteral("Banka ve vergi"));

    bool cevap = false;
    kasaKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    // Moved to 16:00 in the shared window; due again two minutes before.
    kutuyaYaz(p->TxtSaat, QStringLiteral("16:00"));
    tikla(p->KAYDET);
    tik("20.03.2025 15:58");
    EXPECT_EQ(sorular, QStringList{"Kaydedilmemiş Değişiklikler Silinecektir. Devam Edilsin mi?"});
    ASSERT_EQ(hatirlatmalar(), QList<AJANDANOT*>{h});
    EXPECT_EQ(h->TxtBas->text(), QStringLiteral("Banka ve vergi"));
    EXPECT_EQ(h->TxtSaat->text(), QStringLiteral("14:30"));

    cevap = true;
    kutuyaYaz(p->TxtSaat, QStringLiteral("17:00"));
    tikla(p->KAYDET);
    tik("20.03.2025 16:58");
    EXPECT_EQ(sorular.size(), 2);
    ASSERT_EQ(hatirlatmalar(), QList<AJANDANOT*>{h});
    EXPECT_EQ(h->TxtBas->text(), QStringLiteral("Banka"));
    EXPECT_EQ(h->TxtSaat->text(), QStringLiteral("17:00"));
}

TEST_P(AjandaPenceresi, NotlarHesabinAnahtariyla) {
    ASSERT_TRUE(gir());
    calistir(db,
             "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) "
             "VALUES (1, '0001', 'Deniz', 'Deniz A.Ş.', 120, '01', 0), "
             "(2, '0002', 'Ortak', 'Ortak Ltd.', 120, '01', 0), "
             "(3, '0003', 'Ortak', 'Ortak Tic.', 320, '01', 0)");
    ASSERT_NE(FORMAC("NOTLAR", "NOTLAR", AcmaCesidi::UcDugme).pencere, nullptr);
    auto* n = acik<NOTLAR>("NOTLAR");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DtTrh->date().year(), 2025);
    ASSERT_EQ(n->CmbHspAd->count(), 3);
    kutuyaYaz(n->CmbHspAd, QStringLiteral("den"));
    EXPECT_EQ(n->CmbHspAd->currentText(), QStringLiteral("Deniz"));
    n->TxtNot->setFocus();
    QTest::keyClicks(n->TxtNot, QStringLiteral("  Cuma aranacak "));
    tikla(n->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(n->KytNo->text(), QStringLiteral("1"));
    tikla(n->KAYDET);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Notlar").toInt(), 1);
    EXPECT_EQ(tekDeger(db, "SELECT Not_ FROM Notlar").toString(), QStringLiteral("Cuma aranacak"));

    // The second of two accounts with one title, picked from the list.
    tikla(n->YENI);
    EXPECT_EQ(n->KytNo->text(), QString());
    n->CmbHspAd->setCurrentIndex(2);
    kutuyaYaz(n->TxtNot, QStringLiteral("Satici notu"));
    tikla(n->KAYDET);
    EXPECT_EQ(
        tekDeger(db, "SELECT MID FROM Notlar WHERE Kayit_No = ?", {n->KytNo->text()}).toString(),
        QStringLiteral("0003"));
    // The statement hands over the key with the title.
    tikla(n->YENI);
    n->CmbHspAd->setEditText(QStringLiteral("Ortak"));
    QMetaObject::invokeMethod(n, "hesapAnahtariYaz", Q_ARG(int, 320), Q_ARG(QString, "01"),
                              Q_ARG(QString, "0003"));
    kutuyaYaz(n->TxtNot, QStringLiteral("Ekstreden"));
    tikla(n->KAYDET);
    EXPECT_EQ(tekDeger(db, "SELECT MID FROM Notlar WHERE Not_ = 'Ekstreden'").toString(),
              QStringLiteral("0003"));
    mesajlar.mesajlar.clear();
    kutuyaYaz(n->CmbHspAd, QStringLiteral("Olmayan Hesap"));
    tikla(n->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Seçilen Hesap Bulunamadı."});

    // Loading by number: the note, its account and date; a number that is none or deleted.
    kutuyaYaz(n->KytNo, QStringLiteral("1"));
    QTest::keyClick(n->KytNo, Qt::Key_Return);
    EXPECT_EQ(n->CmbHspAd->currentText(), QStringLiteral("Deniz"));
    EXPECT_EQ(n->TxtNot->toPlainText(), QStringLiteral("Cuma aranacak"));
    mesajlar.mesajlar.clear();
    tikla(n->Sil_);
    EXPECT_EQ(sorular, QStringList{"Seçilen Not Silinecektir. Devam Edilsin mi?"});
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    kutuyaYaz(n->KytNo, QStringLiteral("1"));
    QTest::keyClick(n->KytNo, Qt::Key_Return);
    kutuyaYaz(n->KytNo, QStringLiteral("1a"));
    QTest::keyClick(n->KytNo, Qt::Key_Return);
    EXPECT_EQ(mesajlar.mesajlar.mid(1), (QStringList{"Kayıt Bulunamadı.", "Kayıt Bulunamadı."}));
}

// Something due: the banner rises after the login and "Göster" expands it.
TEST_P(AjandaPenceresi, VadesiGelenlerGiristenSonra) {
    ASSERT_TRUE(gir());
    EXPECT_EQ(acik<HATIRLATMA>("HATIRLATMA"), nullptr);  // nothing due
    calistir(db,
             "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) "
             "VALUES (1, '0001', 'Deniz', 'Deniz A.Ş.', 120, '01', 0)");
    ASSERT_EQ(test::vadeliFaturaYaz(db, QStringLiteral("Satış Faturası"),
                                    {120, QStringLiteral("01"), QStringLiteral("0001")},
                                    QStringLiteral("Deniz"), QDate(2025, 3, 18), QDate(2025, 3, 21),
                                    QStringLiteral("1"), QStringLiteral("1180")),
              std::nullopt);
    girisKancalari().HATIRLATMA();
    isle();
    auto* h = acik<HATIRLATMA>("HATIRLATMA");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->Label1->isVisible());
    EXPECT_FALSE(h->GRID1->isVisible());
    tikla(h->StyleButon1);
    EXPECT_FALSE(h->Label1->isVisible());
    EXPECT_TRUE(h->GRID1->isVisible());
    EXPECT_EQ(h->Frames1->Caption(), QStringLiteral("Vadesi Gelen İşlemler."));
    ASSERT_EQ(h->GRID1->rowCount(), 1);
    EXPECT_EQ(h->GRID1->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(h->GRID1->item(0, 4)->text(), QStringLiteral("1.180,00"));
    EXPECT_EQ(h->GRID2->rowCount(), 1);  // headings over one empty row
    EXPECT_EQ(h->GRID2->item(0, 0), nullptr);
    tikla(h->xxx);
    EXPECT_EQ(acik<HATIRLATMA>("HATIRLATMA"), nullptr);
}

ONM_MOTORLAR(AjandaPenceresi);

}  // namespace
}  // namespace onm
