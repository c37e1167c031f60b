#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <utility>

#include "admin/KullaniciIslemleri.h"
#include "admin/SIRKETAC.h"
#include "admin/SirketIslemleri.h"
#include "anaform/AnaformOrtami.h"
#include "core/Gorunumler.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "login/Ayarlar.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "login/Guncelleme.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/ARACLAR.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

class AnaPencere : public test::AnaformTesti {
  protected:
    void SetUp() override {
        AnaformTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        birinci = sirketOlustur("2023");
        ikinci = sirketOlustur("2024");
        kullaniciEkle("002", "ali", QStringLiteral("gizli"), {birinci});
        kullaniciEkle("003", "ayse", QStringLiteral("parola"), {ikinci});
        for (const char* kod : {"002", "003"}) {
            for (const char* anahtar : {"KASA", "FATURA", "CARIHESAPEKSTRESI", "RAPORLAR"}) {
                hak(QLatin1String(kod), QLatin1String(anahtar), 1, 1);
            }
        }
    }

    int bagli(const char* kod) const {
        return sistemDegeri("SELECT CONNECTED FROM USERS WHERE USERCODE = ?", {QLatin1String(kod)})
            .toInt();
    }

    static void menu(const char* ad) {
        ANAFORM::ornek().findChild<QAction*>(QLatin1String(ad))->trigger();
    }

    static bool kapandi() {
        isle();
        return !ANAFORM::calisiyor();
    }

    // The tools' server settings while logged in, and the login boxes behind the server frame
    // filled by keys up to the company chosen; the start window, or nothing.
    static GIRIS* sunucuAyarlarindanGir(const QString& kullanici, const QString& sifre,
                                        const QString& sirket) {
        auto* araclar = qobject_cast<ARACLAR*>(pencereYukle("ARACLAR"));
        if (araclar == nullptr) {
            return nullptr;
        }
        QTest::mouseClick(araclar->dugmeler.value("StyleButon10"), Qt::LeftButton);
        isle();
        GIRIS* giris = GIRIS::acik();
        if (giris == nullptr) {
            return nullptr;
        }
        QTest::keyClicks(giris->Text1, kullanici);
        QTest::keyClick(giris->Text1, Qt::Key_Return);
        QTest::keyClicks(giris->Text2, sifre);
        QTest::keyClick(giris->Text2, Qt::Key_Return);
        isle();
        giris->Combo1->setCurrentIndex(giris->Combo1->findText(sirket));
        return giris->Combo1->currentText() == sirket ? giris : nullptr;
    }

    QString birinci;
    QString ikinci;
};

TEST_P(AnaPencere, YuklenisteGirisinArkasindaBekler) {
    ANAFORM* ana = ANAFORM::yuklu();
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->windowTitle(), "Kestu Yazılım");
    EXPECT_FALSE(ana->isEnabled());
    ASSERT_NE(GIRIS::acik(), nullptr);
    EXPECT_TRUE(GIRIS::acik()->isVisible());
    EXPECT_TRUE(ana->AjTimer->isActive());
    EXPECT_EQ(ana->AjTimer->interval(), 60000);
    EXPECT_FALSE(ana->Timer1->isActive());
    EXPECT_EQ(ana->Timer1->interval(), 5000);
    // The two bars stand at 0, 0, the top bar in front of the left one.
    EXPECT_EQ(pencereKutusu(ana->SolFrame)->pos(), QPoint(0, 0));
    EXPECT_EQ(pencereKutusu(ana->UstFrame)->pos(), QPoint(0, 0));
    const QList<QMdiSubWindow*> sira = ana->Mdi->subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(sira.indexOf(static_cast<QMdiSubWindow*>(pencereKutusu(ana->UstFrame))),
              sira.indexOf(static_cast<QMdiSubWindow*>(pencereKutusu(ana->SolFrame))));
}

TEST_P(AnaPencere, MenulerVeDurumCubugu) {
    ANAFORM& ana = ANAFORM::ornek();
    QStringList ustler;
    for (const QAction* a : ana.menuBar()->actions()) {
        ustler << a->text();
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    EXPECT_EQ(ustler, (QStringList{"Dosya", "Tanımlar", "İşlemler", "Raporlar", "Oturumu Kapat",
                                   "Çıkış", "Yardım"}));
    auto ogeler = [&ana](const char* menu) {
        QStringList metinler;
        for (const QAction* a : ana.findChild<QAction*>(QLatin1String(menu))->menu()->actions()) {
            metinler << a->objectName() + "=" + a->text();
            EXPECT_TRUE(a->isVisible() && a->isEnabled() && a->shortcut().isEmpty());
        }
        return metinler;
    };
    EXPECT_TRUE(ana.findChild<QAction*>("DOSYA")->menu()->actions().isEmpty());
    EXPECT_EQ(ogeler("TANIM"),
              (QStringList{"ANAHS=Ana Hesaplar", "ISLMTNM=İşlem Tanımları",
                           "CARIGRUPLAR=Cari Grup Tanımları", "STKGRP=Stok Grupları",
                           "DEPO_TANIMLARI=Depo Tanımları", "USERS=Kullanıcı Tanımları",
                           "GORSEL=Görsel Tanımlar", "PLSYR=Plasiyer Tanımları",
                           "EVRTNM=Evrak Tanımları", "PERT=Personel Tanımları"}));
    EXPECT_EQ(ogeler("ISLEM"),
              (QStringList{"SIRKETACMA=Şirket Açma", "SIRKETBILGILER=Şirket Bilgileri",
                           "CARIKARTLAR=Cari Kartlar", "STOKKARTLAR=Stok Kartları",
                           "VRAKT=Veri Aktarım"}));
    EXPECT_EQ(ogeler("RAPOR"),
              (QStringList{"EKSTRECARI=Cari Hesap Ekstresi", "EKSTRESTOK=Stok Ekstresi"}));
    EXPECT_EQ(ogeler("HELP"), (QStringList{"YRDM=Yardım", "ABT=Hakkımızda", "OUP=Online Update"}));
    EXPECT_EQ(ana.findChild<QAction*>("OKpt")->menu(), nullptr);
    EXPECT_EQ(ana.findChild<QAction*>("CLOSE")->menu(), nullptr);

    const char* paneller[] = {"Aktif Kullanıcı Kodu", "", "Aktif Kullanıcı Adı", "", "DÖNEM", ""};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(ana.panel(i), QString::fromUtf8(paneller[i - 1])) << i;
    }
}

// Log-off and a new login as another user into another company: nothing of the first
// session is left open or on show.
TEST_P(AnaPencere, OturumKapatincaHicbirIzKalmaz) {
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(ana.isEnabled());
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    ASSERT_TRUE(FORMAC("FATURA", "FATURA", AcmaCesidi::UcDugme));
    ASSERT_TRUE(FORMAC("CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI"));
    oturum().GorunumOnEki = QStringLiteral("EKS");
    ASSERT_TRUE(GORUNUM1OLUSTUR(QStringLiteral("SELECT 1 AS A")));
    const QString gorunum = gorunumAdi(1);
    const QSqlDatabase sirketDb = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    ASSERT_EQ(tekDeger(sirketDb, "SELECT COUNT(*) FROM " + gorunum).toInt(), 1);

    menu("OKpt");
    isle();
    EXPECT_TRUE(acikPencereler().isEmpty()) << acikPencereler().join(',').toStdString();
    EXPECT_FALSE(ana.isEnabled());
    EXPECT_TRUE(ANAFORM::calisiyor());
    EXPECT_EQ(girisGosterimi, 1);
    ASSERT_NE(GIRIS::acik(), nullptr);
    EXPECT_TRUE(GIRIS::acik()->isVisible());
    EXPECT_THROW(tekDeger(sirketDb, "SELECT COUNT(*) FROM " + gorunum), VeriHatasi);
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "");
    EXPECT_EQ(ana.panel(Panel_Kullanici_Adi), "");
    EXPECT_EQ(ana.panel(Panel_Donem), "");
    EXPECT_EQ(ana.UstFrame->Frames1->Caption(), "Aktif Şirket Adı");
    // Windows asked for now find nobody logged in.
    EXPECT_FALSE(DONEMKONTROL());
    // Log-off ends the session whole: nobody is connected and nothing is left to act through.
    EXPECT_EQ(bagli("002"), 0);
    EXPECT_TRUE(oturum().AktifKullanici.isEmpty());
    EXPECT_TRUE(oturum().AktifSirket.isEmpty());
    EXPECT_TRUE(oturum().SirketBaglanti.bos());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();

    girisYap("ayse", "parola", ikinci);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_TRUE(ana.isEnabled());
    EXPECT_TRUE(acikPencereler().isEmpty());
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "003");
    EXPECT_EQ(ana.panel(Panel_Donem), "2024");
    EXPECT_EQ(ana.UstFrame->Frames1->Caption(), "Aktif Şirket Adı   " + ikinci);
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    EXPECT_EQ(acikPencereler(), QStringList{"KASA"});
}

// An administrator's disconnection reaches the user at the next window opening: the main
// window goes, with every child window, and the window asked for does not open.
// The start window reached while logged in (the tools' server settings) and gone through with
// Enter into another company: the windows of the first login close first, the unsaved
// invoice asking before it goes. Kept, nothing changes; given up, no window of the first
// login is left to save into the second company.
TEST_P(AnaPencere, YenidenGirisOncekiPencereleriKapatir) {
    hak("002", "SERVER", 1, 1);
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(ana.isEnabled());
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    ASSERT_TRUE(FORMAC("FATURA", "FATURA", AcmaCesidi::UcDugme));
    kutuyaYaz(acikPencere("FATURA")->findChild<QLineEdit*>("TxtAck"), QStringLiteral("Yarim"));
    QStringList sorular;
    bool cevap = false;
    const auto eskiSoru = evrakKancalari().soruSor;
    evrakKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    GIRIS* giris = sunucuAyarlarindanGir("ayse", "parola", ikinci);
    ASSERT_NE(giris, nullptr);
    QTest::keyClick(giris->Combo1, Qt::Key_Return);
    isle();
    EXPECT_EQ(sorular, QStringList{"Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"});
    EXPECT_EQ(oturum().AktifSirket, birinci);
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "002");
    for (const char* ad : {"FATURA", "KASA", "ARACLAR"}) {
        EXPECT_TRUE(acikPencereler().contains(QLatin1String(ad))) << ad;
    }
    ASSERT_EQ(GIRIS::acik(), giris);

    cevap = true;
    QTest::keyClick(giris->Combo1, Qt::Key_Return);
    isle();
    evrakKancalari().soruSor = eskiSoru;
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_EQ(oturum().AktifSirket, ikinci);
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "003");
    for (const char* ad : {"FATURA", "KASA", "ARACLAR"}) {
        EXPECT_FALSE(acikPencereler().contains(QLatin1String(ad))) << ad;
    }
}

// A login accepted over another user's session ends that session as the log-off does: the
// users window lists only the user now logged in, the earlier user's views are gone from his
// company and his connection to it is closed.
TEST_P(AnaPencere, YeniGirisOncekiOturumuKapatir) {
    hak("002", "SERVER", 1, 1);
    girisYap("ali", "gizli", birinci);
    ASSERT_EQ(bagliKullanicilar(), QStringList{"002 ali"});
    const VeritabaniAdresi aliSirketi = oturum().SirketBaglanti;
    const QSqlDatabase aliBaglantisi = Baglanti::ac(aliSirketi, VeritabaniTuru::Sirket);
    oturum().GorunumOnEki = QStringLiteral("EKS");
    ASSERT_TRUE(GORUNUM1OLUSTUR(QStringLiteral("SELECT 1 AS A")));
    const QString gorunum = gorunumAdi(1);

    GIRIS* giris = sunucuAyarlarindanGir("ayse", "parola", ikinci);
    ASSERT_NE(giris, nullptr);
    QTest::keyClick(giris->Combo1, Qt::Key_Return);
    isle();
    ASSERT_EQ(oturum().AktifKullanici, "003");
    EXPECT_TRUE(ANAFORM::ornek().isEnabled());
    EXPECT_EQ(bagliKullanicilar(), QStringList{"003 ayse"});
    EXPECT_EQ(bagli("002"), 0);
    EXPECT_FALSE(aliBaglantisi.isOpen());
    EXPECT_THROW(tekDeger(Baglanti::ac(aliSirketi, VeritabaniTuru::Sirket),
                          "SELECT COUNT(*) FROM " + gorunum),
                 VeriHatasi);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
}

// The start window of the server settings leaves the main window working; a login from it
// that the server does not answer leaves it working too, with the session as it was: the
// earlier user's windows and company stay, and the server frame's "X" leads back to them.
TEST_P(AnaPencere, SunucuCevapVermeyinceOturumOlduguGibiKalir) {
    if (mod() != DepolamaSunucu) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    hak("002", "SERVER", 1, 1);
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    GIRIS* giris = sunucuAyarlarindanGir("ayse", "parola", ikinci);
    ASSERT_NE(giris, nullptr);
    EXPECT_EQ(giris->windowModality(), Qt::NonModal);
    EXPECT_TRUE(ana.isEnabled());
    giris->Text3->setText(QStringLiteral("127.0.0.1:1"));
    QTest::keyClick(giris->Combo1, Qt::Key_Return);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SunucuCevapVermedi});
    ASSERT_EQ(GIRIS::acik(), giris);
    EXPECT_TRUE(giris->isVisible());
    EXPECT_TRUE(giris->sunucuCercevesiOnde());
    EXPECT_TRUE(ana.isEnabled());
    EXPECT_EQ(giris->windowModality(), Qt::NonModal);
    EXPECT_EQ(oturum().AktifKullanici, "002");
    EXPECT_EQ(oturum().AktifSirket, birinci);
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "002");
    EXPECT_EQ(acikPencereler(), (QStringList{"KASA", "ARACLAR"}));
    EXPECT_EQ(bagli("002"), 1);

    ASSERT_TRUE(giris->xxxSunucu->isVisible());
    QTest::mouseClick(giris->xxxSunucu, Qt::LeftButton);
    isle();
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_TRUE(ANAFORM::calisiyor());
    ASSERT_TRUE(FORMAC("FATURA", "FATURA", AcmaCesidi::UcDugme));
    EXPECT_EQ(acikPencereler(), (QStringList{"KASA", "ARACLAR", "FATURA"}));
}

// An update offered at a login over a working session ends the program: the unsaved invoice
// asks first, and only a yes starts the updater. Kept, nothing is started, the session stays
// and the login's controls answer again.
TEST_P(AnaPencere, GuncellemeKaydedilmemisIsSorulduktanSonraBaslar) {
    hak("002", "SERVER", 1, 1);
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("FATURA", "FATURA", AcmaCesidi::UcDugme));
    kutuyaYaz(acikPencere("FATURA")->findChild<QLineEdit*>("TxtAck"), QStringLiteral("Yarim"));
    // The updater beside the program is the one at which an update is offered, and the service
    // holds a verified newer one.
    const QString guncelleyici = klasor.filePath(guncelleyiciAdi());
    const QByteArray yeni = "#!/bin/sh\nexit 0\n";
    http.koy("/update/" + guncelleyiciAdi(), yeni);
    http.koy("/update/" + guncelleyiciAdi() + ".sha256",
             QCryptographicHash::hash(yeni, QCryptographicHash::Sha256).toHex() + "  x\n");
    http.koy("/update/surum.txt", "9.9.9.9");
    const auto eskiSurum = [&] {
        QFile surum(guncelleyici + ".surum");
        ASSERT_TRUE(surum.open(QIODevice::WriteOnly | QIODevice::Truncate));
        surum.write(TeklifSurumu.toLatin1() + "\n");
    };
    soruCevabi = true;
    QStringList belgeSorulari;
    bool cevap = false;
    const auto eskiSoru = evrakKancalari().soruSor;
    evrakKancalari().soruSor = [&](const QString& soru) {
        belgeSorulari << soru;
        return cevap;
    };
    eskiSurum();
    GIRIS* giris = sunucuAyarlarindanGir("ayse", "parola", ikinci);
    ASSERT_NE(giris, nullptr);
    QTest::keyClick(giris->Combo1, Qt::Key_Return);
    isle();
    EXPECT_EQ(sorular, QStringList{GuncellemeSorusu});
    EXPECT_EQ(belgeSorulari, QStringList{"Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"});
    EXPECT_TRUE(baslatilanlar.isEmpty());
    ASSERT_TRUE(ANAFORM::calisiyor());
    EXPECT_EQ(oturum().AktifSirket, birinci);
    EXPECT_TRUE(ana.isEnabled());
    ASSERT_EQ(GIRIS::acik(), giris);
    for (QWidget* w : std::initializer_list<QWidget*>{giris->Text1, giris->Text2, giris->Combo1,
                                                      giris->command1, giris->command2}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_EQ(acikPencereler(), (QStringList{"FATURA", "ARACLAR"}));

    eskiSurum();
    cevap = true;
    QTest::keyClick(giris->Combo1, Qt::Key_Return);
    evrakKancalari().soruSor = eskiSoru;
    EXPECT_EQ(belgeSorulari.size(), 2);
    EXPECT_EQ(baslatilanlar, QStringList{guncelleyici});
    EXPECT_TRUE(kapandi());
}

// One user logged in on two PCs (a shared login, as small offices keep one): the other PC's
// own end of its session (a log-off, an exit, a login over it, all ending through the same
// teardown) leaves this program working with its unsaved invoice; only an administrator's
// disconnection closes it, and it says why.
TEST_P(AnaPencere, AyniKullanicininBaskaOturumuBunuKapatmaz) {
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("FATURA", "FATURA", AcmaCesidi::UcDugme));
    auto* aciklama = acikPencere("FATURA")->findChild<QLineEdit*>("TxtAck");
    kutuyaYaz(aciklama, QStringLiteral("Yarim"));
    const Oturum bu = oturum();
    for (const char* son : {"oturumu kapat", "cikis", "yeni giris"}) {
        SCOPED_TRACE(son);
        // The other PC: ali's own session on the same system database, ended as its program
        // ends it; this program's login state stands aside meanwhile.
        oturum().anaFormuKapat = nullptr;
        oturum().SirketBaglanti = VeritabaniAdresi{};
        calistir(sistem(), "UPDATE USERS SET CONNECTED = 1 WHERE USERCODE = '002'");
        oturumuKapat();
        EXPECT_EQ(bagli("002"), 0);
        oturum() = bu;

        mesajlar.mesajlar.clear();
        ASSERT_TRUE(FORMAC("KASA", "KASA"));
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        ASSERT_TRUE(ANAFORM::calisiyor());
        EXPECT_EQ(aciklama->text(), QStringLiteral("Yarim"));
        pencereyiKapat(acikPencere("KASA"));
        isle();
    }

    calistir(sistem(), "UPDATE USERS SET ADM = 1 WHERE USERCODE = '003'");
    {
        const Oturum yonetici = oturum();
        oturum().AktifKullanici = QStringLiteral("003");
        oturum().anaFormuKapat = nullptr;
        ASSERT_TRUE(kullaniciyiCikar(QStringLiteral("002")));
        oturum() = yonetici;
    }
    mesajlar.mesajlar.clear();
    EXPECT_FALSE(FORMAC("KASA", "KASA"));
    EXPECT_TRUE(kapandi());
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKesildiMesaji});
    Q_UNUSED(ana);
}

// Every way out of the program asks first for an invoice typed and not saved, as the
// log-off does: the start window's "Çıkış" of either frame and its "X", the menu's "Çıkış"
// and the main window's close box. Kept, nothing closes; given up, the program ends.
TEST_P(AnaPencere, CikisKaydedilmemisIsiSorar) {
    hak("002", "SERVER", 1, 1);
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("FATURA", "FATURA", AcmaCesidi::UcDugme));
    auto* aciklama = acikPencere("FATURA")->findChild<QLineEdit*>("TxtAck");
    kutuyaYaz(aciklama, QStringLiteral("Yarim"));
    QStringList sorular;
    bool cevap = false;
    const auto eskiSoru = evrakKancalari().soruSor;
    evrakKancalari().soruSor = [&](const QString& soru) {
        sorular << soru;
        return cevap;
    };
    auto* araclar = qobject_cast<ARACLAR*>(pencereYukle("ARACLAR"));
    ASSERT_NE(araclar, nullptr);
    QTest::mouseClick(araclar->dugmeler.value("StyleButon10"), Qt::LeftButton);
    isle();
    GIRIS* giris = GIRIS::acik();
    ASSERT_NE(giris, nullptr);
    const std::pair<const char*, std::function<void()>> cikislar[] = {
        {"giriş Çıkış", [giris] { QTest::mouseClick(giris->command2, Qt::LeftButton); }},
        {"sunucu Çıkış", [giris] { QTest::mouseClick(giris->StyleButon1, Qt::LeftButton); }},
        {"giriş X", [giris] { QTest::mouseClick(giris->xxx, Qt::LeftButton); }},
        {"menü Çıkış", [] { menu("CLOSE"); }},
        {"kapatma kutusu", [&ana] { ana.close(); }},
    };
    for (const auto& [ad, cik] : cikislar) {
        SCOPED_TRACE(ad);
        sorular.clear();
        cik();
        isle();
        EXPECT_EQ(sorular, QStringList{"Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?"});
        ASSERT_TRUE(ANAFORM::calisiyor());
        EXPECT_TRUE(oturum().Kapaniyor.isEmpty());
        EXPECT_EQ(GIRIS::acik(), giris);
        EXPECT_EQ(acikPencereler(), (QStringList{"FATURA", "ARACLAR"}));
        EXPECT_EQ(aciklama->text(), QStringLiteral("Yarim"));
        EXPECT_EQ(bagli("002"), 1);
    }

    cevap = true;
    menu("CLOSE");
    EXPECT_TRUE(kapandi());
    evrakKancalari().soruSor = eskiSoru;
    EXPECT_EQ(bagli("002"), 0);
    EXPECT_EQ(GIRIS::acik(), nullptr);
}

TEST_P(AnaPencere, BaglantisiKesilenKullaniciCikarilir) {
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI"));
    calistir(sistem(), "UPDATE USERS SET CONNECTED = 0, LOCK = 0 WHERE USERCODE = '002'");

    QTest::mouseClick(ana.SolFrame->findChild<StyleButon*>("StyleButon3"), Qt::LeftButton);
    EXPECT_TRUE(kapandi());
    EXPECT_EQ(ANAFORM::yuklu(), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKesildiMesaji});
    EXPECT_EQ(bagli("002"), 0);
    EXPECT_EQ(GIRIS::acik(), nullptr);
}

TEST_P(AnaPencere, CikisBaglantiyiKapatir) {
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    ASSERT_EQ(bagli("002"), 1);
    int excel = 0;
    kabukKancalari().excelKapat = [&excel] {
        ++excel;
        throw std::runtime_error("Excel hiç açılmadı");
    };
    QPointer<QWidget> kasa = acikPencere("KASA");
    menu("CLOSE");
    EXPECT_EQ(oturum().Kapaniyor, "1");
    EXPECT_TRUE(kapandi());
    EXPECT_TRUE(kasa.isNull());
    EXPECT_EQ(excel, 1);
    EXPECT_EQ(bagli("002"), 0);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    Q_UNUSED(ana);
}

// The close box runs the same unload, but without the shut-down mark: its errors are shown.
TEST_P(AnaPencere, KapatmaKutusuAyniBosaltmayiYapar) {
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ana.close();
    EXPECT_TRUE(kapandi());
    EXPECT_TRUE(oturum().Kapaniyor.isEmpty());
    EXPECT_EQ(bagli("002"), 0);
}

TEST_P(AnaPencere, BoyutlanincaCubuklarUzar) {
    ANAFORM& ana = girisYap("ali", "gizli", birinci);
    ana.showNormal();
    ana.resize(1200, 800);
    isle();
    const float W = pikselTwip(ana.frameGeometry().width());
    const float H = pikselTwip(ana.frameGeometry().height(), Qt::Vertical);
    EXPECT_NEAR(twipOku(pencereKutusu(ana.UstFrame), Kenar::Genislik), W - 200, 15);
    EXPECT_NEAR(twipOku(ana.UstFrame->Frames1, Kenar::Genislik), W - 100, 15);
    EXPECT_NEAR(twipOku(pencereKutusu(ana.SolFrame), Kenar::Yukseklik), H - 1150, 15);
    EXPECT_NEAR(twipOku(ana.SolFrame->Frames2, Kenar::Yukseklik), H - 1000, 15);

    // Shutting down, a resize lays nothing out and takes the window down.
    oturum().Kapaniyor = QStringLiteral("1");
    ana.resize(1000, 700);
    EXPECT_TRUE(kapandi());
}

TEST_P(AnaPencere, YardimVeProgramlar) {
    girisYap("ali", "gizli", birinci);
    QStringList acilanlar;
    kabukKancalari().belgeAc = [&acilanlar](const QString& yol) {
        acilanlar << yol;
        return true;
    };
    menu("YRDM");
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList{"Yardım dosyası bulunamadı: " + klasor.filePath("help/index.html")});
    mesajlar.mesajlar.clear();
    ASSERT_TRUE(QDir(klasor.path()).mkpath("help"));
    QFile yardim(klasor.filePath("help/index.html"));
    ASSERT_TRUE(yardim.open(QIODevice::WriteOnly));
    yardim.close();
    menu("YRDM");
    EXPECT_EQ(acilanlar, QStringList{klasor.filePath("help/index.html")});

    // "Online Update" never starts the updater file lying in the folder: only one fetched and
    // verified right before.
    const QString guncelleyici = klasor.filePath("OnlineUpdate");
    QFile yerel(guncelleyici);
    ASSERT_TRUE(yerel.open(QIODevice::WriteOnly));
    yerel.write("#!/bin/sh\necho yabanci\n");
    yerel.close();
    QFile(guncelleyici).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mesajlar.mesajlar.clear();
    menu("OUP");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GuncelleyiciDogrulanamadi});
    EXPECT_TRUE(baslatilanProgramlar.isEmpty());

    const QByteArray yeni = "#!/bin/sh\nexit 0\n";
    http.koy("/update/OnlineUpdate", yeni);
    http.koy(
        "/update/OnlineUpdate.sha256",
        QCryptographicHash::hash(yeni, QCryptographicHash::Sha256).toHex() + "  OnlineUpdate\n");
    menu("OUP");
    EXPECT_EQ(baslatilanProgramlar, QStringList{guncelleyici});
    ASSERT_TRUE(yerel.open(QIODevice::ReadOnly));
    EXPECT_EQ(yerel.readAll(), yeni) << "the file started is the one just verified";
    yerel.close();
    EXPECT_TRUE(ANAFORM::calisiyor());

    menu("ABT");
    EXPECT_NE(acikPencere("About"), nullptr);
}

// The main window torn down with child windows open: the area's last activations reach
// nothing of it (a sanitizer build reports a use after free otherwise).
TEST_P(AnaPencere, SilinenAnaPencereyeEtkinlikUlasmaz) {
    girisYap("ali", "gizli", birinci);
    ASSERT_TRUE(FORMAC("KASA", "KASA"));
    ASSERT_TRUE(FORMAC("CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI"));
    QPointer<SOLFRAME> sol = ANAFORM::yuklu()->SolFrame;
    delete ANAFORM::yuklu();
    isle();
    EXPECT_EQ(ANAFORM::yuklu(), nullptr);
    EXPECT_TRUE(sol.isNull());
}

// A user linked to no company creates one only with the right to; the others are told to ask
// the administrator, and their login ends.
TEST_P(AnaPencere, SirketsizKullaniciYetkisizSirketAcamaz) {
    kullaniciEkle("004", "veli", QStringLiteral("sifre"), {});
    ANAFORM& ana = girisYap("veli", "sifre", QString());
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketIcinYoneticiye});
    EXPECT_EQ(SIRKETAC::acik(), nullptr);
    EXPECT_TRUE(oturum().AktifKullanici.isEmpty());
    EXPECT_EQ(bagli("004"), 0);
    EXPECT_FALSE(ana.isEnabled());
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "");
    ASSERT_NE(GIRIS::acik(), nullptr);

    mesajlar.mesajlar.clear();
    hak("004", "SIRKETAC", 1, 1);
    girisYap("veli", "sifre", QString());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_NE(SIRKETAC::acik(), nullptr);
}

// "Dosya" holds nothing and does nothing.
TEST_P(AnaPencere, DosyaMenusuBos) {
    girisYap("ali", "gizli", birinci);
    menu("DOSYA");
    isle();
    EXPECT_TRUE(acikPencereler().isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

ONM_MOTORLAR(AnaPencere);

}  // namespace
}  // namespace onm
