/*
 * Checks what the left bar, the top bar and the report and tools panels do beyond opening a
 * window: stacking, focus, handing over an account, server settings, database repair and side
 * programs. Small window classes are registered under real window names, so the bars find the
 * controls they expect while the tests record the calls and presses that arrive. Many of these
 * arrive through the event queue, so a check before `isle` sees the state at the press and one
 * after it sees the result. Registrations are shared between tests and have to be taken back.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "platform/db/Sorgu.h"
#include "platform/settings/Kayitlar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/ARACLAR.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The parent owns the box, so nothing has to delete it; the object name is what the bars look it
// up by.
QLineEdit* kutu(QWidget* ust, const char* ad) {
    auto* k = new QLineEdit(ust);
    k->setObjectName(QLatin1String(ad));
    return k;
}

QComboBox* liste(QWidget* ust, const char* ad) {
    auto* k = new QComboBox(ust);
    // UTF-8 here, unlike in `kutu`, because one of the names, "Cmbİslm", contains a letter outside
    // Latin-1.
    k->setObjectName(QString::fromUtf8(ad));
    // Editable, so that a text can be shown although the list holds no items.
    k->setEditable(true);
    return k;
}

// A statement window as the top bar reads it: the account of the statement on show.
class EkstrePenceresi : public QWidget {
    Q_OBJECT

  public:
    EkstrePenceresi() {
        setObjectName(QStringLiteral("CARIEKSTRE"));
        // Closing has to destroy the window: the invoice test closes the statement and then
        // expects its account to be gone.
        setAttribute(Qt::WA_DeleteOnClose);
        for (const char* ad : {"TxtAhs", "TxtGrp", "TxtHsp", "TxtHspAd"}) {
            kutu(this, ad);
        }
    }
};

// A document window with the controls the top bar fills and the look-up it calls.
class BelgePenceresi : public QWidget {
    Q_OBJECT

  public:
    BelgePenceresi() {
        setObjectName(QStringLiteral("BELGE"));
        setAttribute(Qt::WA_DeleteOnClose);
        // "TxtFtr" is no account box; it is there to show that the top bar leaves other boxes
        // alone.
        for (const char* ad : {"TxtAhs", "TxtGrp", "TxtHsp", "TxtFtr"}) {
            kutu(this, ad);
        }
        liste(this, "CmbHspAd");
        liste(this, "Cmbİslm");
        for (const char* ad : {"KAYDET", "Sil_", "YENI"}) {
            auto* d = new StyleButon(this);
            d->setObjectName(QLatin1String(ad));
            // `ad` points to a string literal, so the captured pointer stays valid after the loop.
            connect(d, &StyleButon::clicked, this, [this, ad] { basilanlar << ad; });
        }
        // Enter in the account box is noted in the same list as the button presses, so one
        // comparison covers both and their order.
        connect(findChild<QLineEdit*>("TxtHsp"), &QLineEdit::returnPressed, this,
                [this] { basilanlar << "TxtHsp"; });
    }

    // Invokable, so that it can be called by name through the meta-object. Only the calls are
    // counted; nothing is looked up.
    Q_INVOKABLE void FILTRELE() { ++filtreSayisi; }

    // Read-only rights reach the window's own writing controls as well.
    void yetkiUygula(int cevap) { sonYetki = cevap; }

    int filtreSayisi = 0;
    // Stays 0 until the first call of `yetkiUygula`, then holds the latest answer.
    int sonYetki = 0;
    QStringList basilanlar;
};

// The account picker of the left bar with its name box.
class SeciciPencere : public QWidget {
    Q_OBJECT

  public:
    // Loads the window itself: it counts the load, puts the window into the child window area when
    // there is one and shows it. The picker test expects a count of 1, so it relies on the
    // registration loading through this method.
    static SeciciPencere* ac() {
        ++yuklenme;
        auto* p = new SeciciPencere;
        if (QMdiArea* alan = cocukPencereAlani()) {
            cocukPencereEkle(alan, p);
        }
        p->show();
        return p;
    }
    SeciciPencere() {
        setAttribute(Qt::WA_DeleteOnClose);
        liste(this, "CmbCrHsAd");
        // A second box that could take the focus, so that finding it in the name box means
        // something.
        kutu(this, "TxtBaska");
    }
    // Static, so it outlasts a test; a test that reads it has to set it to 0 first.
    static inline int yuklenme = 0;
};

// Stands for a window whose `Load` refuses, which must keep it from opening.
class YuklenmeyenPencere : public QWidget {
    Q_OBJECT

  public:
    bool Load() { return false; }
};

class Cubuklar : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (aliIleGir("2024")) {
            mesajlar.mesajlar.clear();
        }
    }
    void TearDown() override {
        for (const char* ad :
             {"CARIEKSTRE", "FATURA", "IRSALIYE", "SIPARIS", "HIZLISATIS", "CARIHESAPEKSTRESI"}) {
            pencereKaydiniKaldir(QString::fromUtf8(ad));
        }
        AnaformTesti::TearDown();
    }

    StyleButon* sol(const char* ad) const { return ana->SolFrame->findChild<StyleButon*>(ad); }
    StyleButon* ust(const char* ad) const { return ana->UstFrame->findChild<StyleButon*>(ad); }

    // Qt lists the stacking order from back to front, so `first()` is the rearmost window and
    // `last()` the topmost.
    QList<QMdiSubWindow*> yigin() const { return ana->Mdi->subWindowList(QMdiArea::StackingOrder); }

    // The statement of account 120 / 01 / 005 on show.
    EkstrePenceresi* ekstreAc() {
        pencereKaydet<EkstrePenceresi>(QStringLiteral("CARIEKSTRE"));
        // The cast relies on the registration one line above, which decides the class that is
        // loaded under this name.
        auto* ekstre = static_cast<EkstrePenceresi*>(pencereYukle(QStringLiteral("CARIEKSTRE")));
        denetimMetniYaz(ekstre, "TxtAhs", "120");
        denetimMetniYaz(ekstre, "TxtGrp", "01");
        denetimMetniYaz(ekstre, "TxtHsp", "005");
        denetimMetniYaz(ekstre, "TxtHspAd", "Deniz Ticaret");
        return ekstre;
    }
};

TEST_P(Cubuklar, SolCubukArkadaKalir) {
    hak("002", "KASA", 1, 1);
    QTest::mouseClick(sol("StyleButon3"), Qt::LeftButton);
    isle();
    QWidget* kasa = acikPencere("KASA");
    ASSERT_NE(kasa, nullptr);
    // The bar went to the back; the top bar and the window just opened stand over it.
    EXPECT_EQ(yigin().first()->widget(), ana->SolFrame);
    // A press inside a child window normally raises it, so the bar has to go to the back again
    // afterwards.
    QTest::mousePress(ana->SolFrame->findChild<QLabel*>("Image1"), Qt::LeftButton);
    isle();
    EXPECT_EQ(yigin().first()->widget(), ana->SolFrame);

    // The bar's picture follows its frame's height.
    twipYaz(ana->SolFrame->Frames2, Kenar::Yukseklik, 7000);
    // The picture is fitted when the bar is resized; one pixel less is enough to cause that after
    // the frame's height was changed.
    ana->SolFrame->resize(ana->SolFrame->width(), ana->SolFrame->height() - 1);
    isle();
    // The tolerance of 15 twips is one pixel at the fixed 96 dots per inch, which is what rounding
    // to whole pixels can cost.
    EXPECT_NEAR(twipOku(ana->SolFrame->findChild<QLabel*>("Image1"), Kenar::Yukseklik), 7000, 15);
}

TEST_P(Cubuklar, AjandaVeAraclarBasilirkenAcilir) {
    // Any mouse button, on the way down.
    hak("002", "AJANDA", 1, 0);
    // A press without a release, and no `isle` before the check: the window has to be there as
    // soon as the button goes down.
    QTest::mousePress(sol("StyleButon6"), Qt::RightButton);
    EXPECT_NE(acikPencere("AJANDA"), nullptr);
    // The tools panel opens for a user without a single rights row.
    calistir(sistem(), "DELETE FROM SECRET WHERE USERCODE = '002'");
    // Opening AJANDA may have left messages; the check below concerns the tools panel alone.
    mesajlar.mesajlar.clear();
    QTest::mousePress(sol("StyleButon7"), Qt::MiddleButton);
    auto* araclar = qobject_cast<ARACLAR*>(acikPencere("ARACLAR"));
    ASSERT_NE(araclar, nullptr);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(araclar->Frames1->Caption(), "Araçlar");
    EXPECT_EQ(araclar->dugmeler.size(), 13);
    // Opening it again shows the same panel.
    QTest::mousePress(sol("StyleButon7"), Qt::LeftButton);
    EXPECT_EQ(acikPencere("ARACLAR"), araclar);
    QTest::mouseClick(araclar->dugmeler.value("CIK"), Qt::LeftButton);
    // The panel is deleted through the event queue, so it counts as gone only after this.
    isle();
    EXPECT_EQ(acikPencere("ARACLAR"), nullptr);
}

TEST_P(Cubuklar, CariSeciciOkumadaOdaklanirRetteKapanir) {
    SeciciPencere::yuklenme = 0;
    pencereKaydet<SeciciPencere>(QStringLiteral("CARIHESAPEKSTRESI"));
    // Read rights are enough for the focus to go to the name box.
    hak("002", "CARIHESAPEKSTRESI", 1, 0);
    QTest::mouseClick(sol("StyleButon1"), Qt::LeftButton);
    QWidget* secici = acikPencere("CARIHESAPEKSTRESI");
    ASSERT_NE(secici, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), secici->findChild<QComboBox*>("CmbCrHsAd"));

    // Refused, the picker goes, although it was open before the press.
    hak("002", "CARIHESAPEKSTRESI", 0, 0);
    QTest::mouseClick(sol("StyleButon1"), Qt::LeftButton);
    isle();
    EXPECT_EQ(acikPencere("CARIHESAPEKSTRESI"), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
    // Still 1 after two presses: the refused one closed the open picker and did not load another
    // first.
    EXPECT_EQ(SeciciPencere::yuklenme, 1);
}

TEST_P(Cubuklar, FaturaEkstredekiHesabiAlir) {
    pencereKaydet<BelgePenceresi>(QStringLiteral("FATURA"));
    hak("002", "FATURA", 1, 1);
    // The statement must be open before the button is pressed, since the account is taken over at
    // that moment.
    ekstreAc();
    QTest::mouseClick(ust("StyleButon1"), Qt::LeftButton);
    auto* fatura = qobject_cast<BelgePenceresi*>(acikPencere("FATURA"));
    ASSERT_NE(fatura, nullptr);
    EXPECT_EQ(denetimMetni(fatura, "TxtAhs"), "120");
    EXPECT_EQ(denetimMetni(fatura, "TxtGrp"), "01");
    EXPECT_EQ(denetimMetni(fatura, "TxtHsp"), "005");
    // The name changes its kind of control on the way: it is read from the text box "TxtHspAd" and
    // written to the combo box "CmbHspAd".
    EXPECT_EQ(denetimMetni(fatura, "CmbHspAd"), "Deniz Ticaret");
    EXPECT_EQ(fatura->filtreSayisi, 1);
    EXPECT_EQ(fatura->sonYetki, YetkiTam);
    EXPECT_EQ(ana->Mdi->activeSubWindow()->widget(), fatura);

    // No statement on show: only the account boxes are emptied, the rest stays.
    pencereyiKapat(acikPencere("CARIEKSTRE"));
    // Lets the statement really be destroyed; until then it could still be found and read.
    isle();
    denetimMetniYaz(fatura, "TxtFtr", "A-17");
    hak("002", "FATURA", 1, 0);
    QTest::mouseClick(ust("StyleButon1"), Qt::LeftButton);
    EXPECT_EQ(denetimMetni(fatura, "TxtAhs"), "");
    EXPECT_EQ(denetimMetni(fatura, "CmbHspAd"), "");
    EXPECT_EQ(denetimMetni(fatura, "TxtFtr"), "A-17");
    // The look-up runs for the emptied account too, so the count goes from 1 to 2.
    EXPECT_EQ(fatura->filtreSayisi, 2);
    // The invoice was open already, and yet the rights are applied again: write rights at the
    // first press, read-only now.
    EXPECT_EQ(fatura->sonYetki, YetkiOkuma);
    EXPECT_FALSE(fatura->findChild<StyleButon*>("KAYDET")->isEnabled());
}

TEST_P(Cubuklar, IrsaliyeVeSiparisHesabiEnterIleArar) {
    for (const auto& [dugme, ad] :
         {std::pair{"StyleButon4", "IRSALIYE"}, std::pair{"StyleButon3", "SIPARIS"}}) {
        SCOPED_TRACE(ad);
        pencereKaydet<BelgePenceresi>(QLatin1String(ad));
        hak("002", QLatin1String(ad), 1, 1);
        ekstreAc();
        QTest::mouseClick(ust(dugme), Qt::LeftButton);
        auto* belge = qobject_cast<BelgePenceresi*>(acikPencere(QLatin1String(ad)));
        ASSERT_NE(belge, nullptr);
        EXPECT_EQ(denetimMetni(belge, "TxtHsp"), "005");
        EXPECT_EQ(QApplication::focusWidget(), belge->findChild<QLineEdit*>("TxtHsp"));
        // Nothing has arrived yet: the Enter is queued, and the focus is already in the account
        // box when it is delivered.
        EXPECT_TRUE(belge->basilanlar.isEmpty());
        isle();
        // The window's own Enter in the account box does the look-up.
        EXPECT_EQ(belge->basilanlar, QStringList{"TxtHsp"});
        // Unlike the invoice, these two windows are not filled through `FILTRELE`.
        EXPECT_EQ(belge->filtreSayisi, 0);
        // Closes the statement and the document, so the second pair starts without the windows of
        // the first.
        ana->cocuklariKapat(false);
        isle();
    }
}

TEST_P(Cubuklar, HizliSatisPerakendeyleBaslar) {
    pencereKaydet<BelgePenceresi>(QStringLiteral("HIZLISATIS"));
    hak("002", "HIZLISATIS", 1, 1);
    QTest::mouseClick(ust("StyleButon5"), Qt::LeftButton);
    auto* satis = qobject_cast<BelgePenceresi*>(acikPencere("HIZLISATIS"));
    ASSERT_NE(satis, nullptr);
    isle();
    EXPECT_EQ(denetimMetni(satis, "CmbHspAd"), "Perakende Satışlar");
    EXPECT_EQ(denetimMetni(satis, "Cmbİslm"), "Hızlı Satış");
    // Exactly one entry: the new record is started, and no Enter is sent to the account box as for
    // a waybill or an order.
    EXPECT_EQ(satis->basilanlar, QStringList{"YENI"});

    hak("002", "HIZLISATIS", 1, 0);
    // The second press works on the window that is already open, so the recorded "YENI" of the
    // first has to go before the list is checked again.
    satis->basilanlar.clear();
    QTest::mouseClick(ust("StyleButon5"), Qt::LeftButton);
    isle();
    EXPECT_TRUE(satis->basilanlar.isEmpty());
    EXPECT_FALSE(satis->findChild<StyleButon*>("YENI")->isEnabled());
}

TEST_P(Cubuklar, UstCubukAnaPencereyiBuyutur) {
    auto* resim = ana->UstFrame->findChild<QLabel*>("Image1");
    ASSERT_NE(resim, nullptr);
    // A known starting state: the first double click must maximize and the second must undo it.
    ana->showNormal();
    isle();
    QTest::mouseDClick(resim, Qt::LeftButton);
    EXPECT_TRUE(ana->isMaximized());
    QTest::mouseDClick(resim, Qt::LeftButton);
    EXPECT_FALSE(ana->isMaximized());
    EXPECT_FALSE(ust("StyleButon7")->isVisible());
    EXPECT_EQ(denetimMetni(ana->UstFrame, "TxtDvz1Kur").isEmpty(), false);
}

TEST_P(Cubuklar, RaporPaneliOneGetirirVeEtkinlestirir) {
    hak("002", "RAPORLAR", 1, 0);
    QTest::mouseClick(sol("StyleButon5"), Qt::LeftButton);
    auto* panel = qobject_cast<RAPORLAR*>(acikPencere("RAPORLAR"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Frames1->Caption(), "Raporlar");
    EXPECT_EQ(panel->dugmeler.size(), 15);
    // Beside the bars, as large as the area they leave.
    const CubukOlculeri c = cubukOlculeri();
    // The offset of 30 twips is two pixels at 96 dots per inch, and one pixel of rounding is
    // allowed.
    EXPECT_NEAR(twipOku(pencereKutusu(panel), Kenar::Sol), c.SolGenislik + 30, 15);
    EXPECT_NEAR(twipOku(pencereKutusu(panel), Kenar::Ust), c.UstYukseklik + 30, 15);
    EXPECT_NEAR(twipOku(panel->Frames1, Kenar::Genislik), c.UstCerceveGenislik - 1425, 15);

    hak("002", "CARIMIZAN", 1, 0);
    QTest::mouseClick(panel->dugmeler.value("StyleButon5"), Qt::LeftButton);
    QWidget* mizan = acikPencere("CARIMIZAN");
    ASSERT_NE(mizan, nullptr);
    // Disabled by hand, so that the next press has to do more than find the window: it must enable
    // it and bring it to the front.
    mizan->setEnabled(false);
    QTest::mouseClick(panel->dugmeler.value("StyleButon5"), Qt::LeftButton);
    EXPECT_EQ(acikPencere("CARIMIZAN"), mizan);
    EXPECT_TRUE(mizan->isEnabled());
    EXPECT_EQ(ana->Mdi->activeSubWindow()->widget(), mizan);

    // The exit button closes only the panel; the report opened from it stays.
    QTest::mouseClick(panel->dugmeler.value("CIK"), Qt::LeftButton);
    isle();
    EXPECT_EQ(acikPencere("RAPORLAR"), nullptr);
    EXPECT_NE(acikPencere("CARIMIZAN"), nullptr);
}

// The server settings from the tools always lead back to the main window: read only, the
// save stays closed and the frame's "X" closes the window; with write rights the save is open
// in either storage mode (without a server it stores the closed, empty boxes) and closes it.
TEST_P(Cubuklar, SunucuAyarlariHaklaAcilir) {
    ARACLAR* araclar = qobject_cast<ARACLAR*>(pencereYukle("ARACLAR"));
    ASSERT_NE(araclar, nullptr);
    hak("002", "SERVER", 1, 0);
    QTest::mouseClick(araclar->dugmeler.value("StyleButon10"), Qt::LeftButton);
    GIRIS* giris = GIRIS::acik();
    ASSERT_NE(giris, nullptr);
    EXPECT_TRUE(giris->isVisible());
    EXPECT_TRUE(giris->sunucuCercevesiOnde());
    EXPECT_FALSE(giris->KAYDET->isEnabled());
    ASSERT_TRUE(giris->xxxSunucu->isVisible());
    // Leaving by the frame's "X" must close the start window and not the program, which is why the
    // main window is checked afterwards for running and taking input.
    QTest::mouseClick(giris->xxxSunucu, Qt::LeftButton);
    isle();
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_TRUE(ANAFORM::calisiyor());
    EXPECT_TRUE(ANAFORM::ornek().isEnabled());

    hak("002", "SERVER", 1, 1);
    QTest::mouseClick(araclar->dugmeler.value("StyleButon10"), Qt::LeftButton);
    isle();
    giris = GIRIS::acik();
    ASSERT_NE(giris, nullptr);
    EXPECT_TRUE(giris->KAYDET->isEnabled());
    // The server box can be edited only when the data is kept on a server, although the save
    // button is open in both modes.
    EXPECT_EQ(giris->Text3->isEnabled(), mod() == DepolamaSunucu);
    QTest::mouseClick(giris->KAYDET, Qt::LeftButton);
    isle();
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_TRUE(ANAFORM::calisiyor());
    EXPECT_TRUE(ANAFORM::ornek().isEnabled());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();

    hak("002", "SERVER", 0, 0);
    QTest::mouseClick(araclar->dugmeler.value("StyleButon10"), Qt::LeftButton);
    isle();
    // Refused, the start window is not shown at all, not even read-only.
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
}

TEST_P(Cubuklar, OnarimYalnizYoneticiye) {
    ARACLAR* araclar = qobject_cast<ARACLAR*>(pencereYukle("ARACLAR"));
    QTest::mouseClick(araclar->dugmeler.value("StyleButon7"), Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
    mesajlar.mesajlar.clear();
    // Makes the logged-in user an administrator without a new login, so the next press has to read
    // the flag afresh.
    calistir(sistem(), "UPDATE USERS SET ADM = 1 WHERE USERCODE = '002'");
    QTest::mouseClick(araclar->dugmeler.value("StyleButon7"), Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{IslemTamamlandi});
    // Both databases still answer after the compaction.
    EXPECT_EQ(sistemDegeri("SELECT COUNT(*) FROM USERS WHERE USERCODE = '002'").toInt(), 1);

    // A company database that cannot be compacted is named, never reported as done.
    mesajlar.mesajlar.clear();
    const VeritabaniAdresi acik = oturum().SirketBaglanti;
    // Points the session to a company database that does not exist: another name on the same
    // server, or a missing file in the program folder for the embedded engine. The system database
    // stays reachable, so just one of the two fails.
    oturum().SirketBaglanti = acik.sunucuMu()
                                  ? acik.baskaVeritabani(benzersizAd("yok"))
                                  : VeritabaniAdresi::gomulu(klasor.filePath("MUHASEBE/yok.db"));
    EXPECT_FALSE(veriTabanlariniOnar());
    // Put back before the fatal assertion below, so that a failure there can't leave the wrong
    // address for the teardown.
    oturum().SirketBaglanti = acik;
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].startsWith(OnarimTamamlanamadi));
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(SirketVeriTabani));
    // Only the database that failed may be named, or the user would look for the fault in the
    // wrong one.
    EXPECT_FALSE(mesajlar.mesajlar[0].contains(SistemVeriTabani));
}

TEST_P(Cubuklar, YanProgramlarAyarlananYoldanBaslar) {
    ARACLAR* araclar = qobject_cast<ARACLAR*>(pencereYukle("ARACLAR"));
    QTest::mouseClick(araclar->dugmeler.value("StyleButon8"), Qt::LeftButton);
    QTest::mouseClick(araclar->dugmeler.value("BtnFtr"), Qt::LeftButton);
    // Neither program exists yet, so each button gives its own message, in the order of the
    // presses.
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{"Yedekleme programı bulunamadı: KestuYedek",
                                              "Uzaktan erişim programı bulunamadı: Kestu_Erisim"}));
    EXPECT_TRUE(baslatilanProgramlar.isEmpty());

    mesajlar.mesajlar.clear();
    // Creates an empty file that its owner may execute. It is never run, since the hook from the
    // fixture only records the path.
    auto program = [this](const QString& ad) {
        const QString yol = klasor.filePath(ad);
        QFile dosya(yol);
        // Not a fatal assertion, because those can't be used in a lambda that returns a value.
        EXPECT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return yol;
    };
    const QString yedek = program("yedekleyici");
    // The file has another name than the one in the earlier message, so the backup program can be
    // found only through this setting. The remote access program gets no setting and is found by
    // its own name in the program folder.
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, "Software\\Kestu\\onmuhasebe", "YedeklemeProgrami", yedek);
    const QString erisim = program("Kestu_Erisim");
    QTest::mouseClick(araclar->dugmeler.value("StyleButon8"), Qt::LeftButton);
    QTest::mouseClick(araclar->dugmeler.value("BtnFtr"), Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(baslatilanProgramlar, (QStringList{yedek, erisim}));
}

// A later subsystem puts its window behind the name with one line; the stand-in goes.
TEST_P(Cubuklar, KayitYerTutucununYerineGecer) {
    // The cash book has its window now: its name stands in for one still to come.
    pencereKaydiniKaldir(QStringLiteral("KASA"));
    hak("002", "KASA", 1, 1);
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    QWidget* yerTutucu = acikPencere("KASA");
    EXPECT_FALSE(pencereKayitli("KASA"));
    EXPECT_EQ(yerTutucu->windowTitle(), "Kasa");
    EXPECT_EQ(yerTutucu->findChild<Frames*>("Frames1")->Caption(), "Kasa");
    const CubukOlculeri c = cubukOlculeri();
    EXPECT_NEAR(twipOku(pencereKutusu(yerTutucu), Kenar::Sol), c.SolGenislik + 30, 15);
    EXPECT_NEAR(twipOku(pencereKutusu(yerTutucu), Kenar::Ust), c.UstYukseklik + 30, 15);
    pencereyiKapat(yerTutucu);
    isle();

    pencereKaydet<BelgePenceresi>(QStringLiteral("KASA"));
    const Acilis acilis = FORMAC("KASA", "KASA");
    ASSERT_TRUE(acilis);
    EXPECT_NE(qobject_cast<BelgePenceresi*>(acilis.pencere.data()), nullptr);
    ana->cocuklariKapat(false);
    isle();

    // A window whose own load refuses (nobody logged in, say) does not open.
    pencereKaydet<YuklenmeyenPencere>(QStringLiteral("KASA"));
    EXPECT_FALSE(FORMAC("KASA", "KASA"));
    isle();
    EXPECT_EQ(acikPencere("KASA"), nullptr);
    // No empty child window may be left behind either when the load refuses.
    EXPECT_TRUE(acikPencereler().isEmpty());
    // `TearDown` does not cover this name, so it is removed here.
    pencereKaydiniKaldir(QStringLiteral("KASA"));
}

// Runs the tests of this fixture for each parameter value; without it none of the TEST_P bodies
// would run.
ONM_MOTORLAR(Cubuklar);

}  // namespace
}  // namespace onm

#include "CubukTest.moc"
