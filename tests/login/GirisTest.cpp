#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "core/Oturum.h"
#include "core/Sifre.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "login/GirisOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

class Giris : public test::GirisTesti {
  protected:
    // Types the user name, leaves the box (which fills the company list) and the password.
    GIRIS& yaz(const QString& kullanici, const QString& sifre) {
        GIRIS& g = GIRIS::goster(klasor.path());
        g.Text1->setText(kullanici);
        g.Text1_LostFocus();
        g.Text2->setText(sifre);
        return g;
    }

    static bool girisKapandi() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return GIRIS::acik() == nullptr;
    }

    int bagliKullanici() const {
        return sistemDegeri("SELECT COUNT(*) FROM USERS WHERE CONNECTED = 1").toInt();
    }
};

TEST_P(Giris, SirketeGirisOturumuKurar) {
    programKlasoru();
    const QString kod = sirketOlustur("2024");
    kullaniciEkle("002", "ali", QStringLiteral("gizli"), {kod});
    http.koy("/kurlar/today.html", test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700"));

    GIRIS& g = yaz("ali", "gizli");
    ASSERT_EQ(g.Combo1->count(), 1);
    EXPECT_EQ(g.Combo1->currentIndex(), -1);
    g.Combo1->setCurrentIndex(0);
    g.command1_Click();

    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_TRUE(girisKapandi());
    ANAFORM& ana = ANAFORM::ornek();
    EXPECT_TRUE(ana.isEnabled());
    EXPECT_EQ(ana.panel(Panel_Kullanici_Kodu), "002");
    EXPECT_EQ(ana.panel(Panel_Kullanici_Adi), "ali");
    EXPECT_EQ(ana.panel(Panel_Donem), "2024");
    EXPECT_EQ(ana.UstFrame->Frames1->Caption(), "Aktif Şirket Adı   " + kod);
    const Oturum& o = oturum();
    EXPECT_EQ(o.AktifKullanici, "002");
    EXPECT_EQ(o.AktifSirket, kod);
    EXPECT_EQ(o.Panel_Donem, "2024");
    EXPECT_EQ(o.SirketBaglanti.mod, mod());
    EXPECT_EQ(mod() == DepolamaSunucu ? o.SirketBaglanti.ad
                                      : QFileInfo(o.SirketBaglanti.dosya).fileName(),
              mod() == DepolamaSunucu ? kod : kod + ".db");
    EXPECT_EQ(sistemDegeri("SELECT CONNECTED FROM USERS WHERE USERCODE = '002'").toInt(), 1);
    // The preparations that follow a login: formats, dialect, agenda, rates and the windows.
    EXPECT_EQ(o.TutarFormat, "##,###0.00");
    EXPECT_FALSE(o.Sql.SqlTarihBas.isEmpty() && o.Sql.SqlKirpAdi.isEmpty());
    EXPECT_EQ(ajandaSayisi, 1);
    EXPECT_EQ(yeniliklerSayisi, 1);
    EXPECT_EQ(hatirlatmaSayisi, 1);
    EXPECT_EQ(ana.UstFrame->TxtDvz1Kur->text(), "32,2100");
    EXPECT_EQ(ana.UstFrame->TxtDvz2Kur->text(), "35,0700");
    EXPECT_EQ(sirketAcmaSayisi, 0);

    // Without the right the due items stay closed at the next login.
    calistir(sistem(), "UPDATE SECRET SET OKUMA = 0 WHERE USERCODE = '002'");
    GIRIS& ikinci = yaz("ali", "gizli");
    ikinci.Combo1->setCurrentIndex(0);
    ikinci.command1_Click();
    EXPECT_TRUE(girisKapandi());
    EXPECT_EQ(yeniliklerSayisi, 2);
    EXPECT_EQ(hatirlatmaSayisi, 1);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());

    // Closing the main window marks the user disconnected again.
    ana.close();
    EXPECT_EQ(sistemDegeri("SELECT CONNECTED FROM USERS WHERE USERCODE = '002'").toInt(), 0);
}

struct Ret {
    const char* kullanici;
    const char* sifre;
    const char* sirket;  // "A": the company that exists; "B": another one
    QString mesaj;
};

// Every refusal leaves the login state, the status bar and the users' flags as they were.
TEST_P(Giris, RetlerOturumaDokunmaz) {
    programKlasoru();
    const QString a = sirketOlustur();
    const QString b = QStringLiteral("BASKA");
    kullaniciEkle("002", "ali", QStringLiteral("gizli"), {a});
    kullaniciEkle("003", "pasif", QStringLiteral("gizli"), {a}, 0, 0, 1);
    kullaniciEkle("004", "kilitli", QStringLiteral("gizli"), {a}, 0, 1, 0);
    kullaniciEkle("005", "yonetici", QStringLiteral("gizli"), {a}, 1, 0, 1);
    kullaniciEkle("006", "yonetici2", QStringLiteral("gizli"), {a}, 1, 1, 0);
    kullaniciEkle("007", "veli", QStringLiteral("gizli"), {b});
    // A second user under the same name, linked to the other company.
    kullaniciEkle("008", "ali", QStringLiteral("baska"), {b});

    const Ret retler[] = {
        {"ali", "yanlis", "A", GirisOnaylanmadi},
        {"ali", "GIZLI", "A", GirisOnaylanmadi},
        {"ali ", "gizli", "A", GirisOnaylanmadi},
        {"kimse", "gizli", "A", GirisOnaylanmadi},
        {"pasif", "gizli", "A", GirisOnaylanmadi},
        {"kilitli", "gizli", "A", GirisOnaylanmadi},
        {"yonetici", "gizli", "A", GirisOnaylanmadi},
        {"yonetici2", "gizli", "A", GirisOnaylanmadi},
        {"veli", "gizli", "A", SirketYetkisiYok},
        // The link is checked for the user the password proved, not for the name.
        {"ali", "gizli", "B", SirketYetkisiYok},
        {"ali", "baska", "A", GirisOnaylanmadi},
    };
    for (const Ret& r : retler) {
        SCOPED_TRACE(std::string(r.kullanici) + "/" + r.sifre + "/" + r.sirket);
        mesajlar.mesajlar.clear();
        GirisIstegi istek;
        istek.kullaniciAdi = r.kullanici;
        istek.sifre = r.sifre;
        istek.sirket = QString::fromLatin1(r.sirket) == "A" ? a : b;
        const GirisSonucu sonuc = girisYap(istek);
        EXPECT_EQ(sonuc.tur, GirisTuru::Reddedildi);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{r.mesaj});
        EXPECT_TRUE(oturum().AktifKullanici.isEmpty());
        EXPECT_TRUE(oturum().AktifSirket.isEmpty());
        EXPECT_TRUE(oturum().SirketBaglanti.bos());
        EXPECT_EQ(bagliKullanici(), 0);
    }
}

TEST_P(Giris, SirketSecilmedenGirilmez) {
    programKlasoru();
    const QString kod = sirketOlustur();
    kullaniciEkle("002", "ali", QStringLiteral("gizli"), {kod});
    GIRIS& g = yaz("ali", "gizli");
    ASSERT_EQ(g.Combo1->count(), 1);
    g.command1_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketSeciniz});
    EXPECT_FALSE(girisKapandi());
    for (QWidget* w : std::initializer_list<QWidget*>{g.Text1, g.Text2, g.Combo1, g.command1,
                                                      g.command2, g.xxx}) {
        EXPECT_TRUE(w->isEnabled());
    }
    EXPECT_FALSE(ANAFORM::ornek().isEnabled());
    EXPECT_TRUE(oturum().AktifKullanici.isEmpty());
}

// A user linked to no company logs in to create one: no company opens, the year stays empty.
TEST_P(Giris, SirketiOlmayanSirketAcmayaGecer) {
    programKlasoru();
    kullaniciEkle("002", "yeni", QStringLiteral("gizli"), {});

    GIRIS& yanlis = yaz("yeni", "yanlis");
    EXPECT_EQ(yanlis.Combo1->count(), 0);
    yanlis.command1_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GirisOnaylanmadi});
    EXPECT_EQ(sirketAcmaSayisi, 0);

    mesajlar.mesajlar.clear();
    GIRIS& g = yaz("yeni", "gizli");
    g.command1_Click();
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(sirketAcmaSayisi, 1);
    EXPECT_TRUE(girisKapandi());
    EXPECT_TRUE(ANAFORM::ornek().isEnabled());
    EXPECT_EQ(ANAFORM::ornek().panel(Panel_Donem), "");
    EXPECT_EQ(ANAFORM::ornek().panel(Panel_Kullanici_Kodu), "002");
    EXPECT_EQ(oturum().AktifKullanici, "002");
    EXPECT_TRUE(oturum().SirketBaglanti.bos());
    EXPECT_TRUE(oturum().Panel_Donem.isEmpty());
    EXPECT_EQ(sistemDegeri("SELECT CONNECTED FROM USERS WHERE USERCODE = '002'").toInt(), 1);
}

// The first administrator comes without a password and sets one at the first login.
TEST_P(Giris, IlkYoneticiSifresiniBelirler) {
    programKlasoru();
    GirisIstegi istek;
    istek.kullaniciAdi = "ADMIN";
    istek.sifre = "ne yazilsa";
    istek.listeBos = true;

    yeniSifre = std::nullopt;
    EXPECT_EQ(girisYap(istek).tur, GirisTuru::Reddedildi);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GirisOnaylanmadi});
    EXPECT_TRUE(sistemDegeri("SELECT Password FROM USERS WHERE USERCODE = '001'").isNull());

    yeniSifre = QStringLiteral("Ilk.Sifre");
    EXPECT_EQ(girisYap(istek).tur, GirisTuru::SirketAcilacak);
    const QString ozet =
        sistemDegeri("SELECT Password FROM USERS WHERE USERCODE = '001'").toString();
    EXPECT_TRUE(sifreDogrula(ozet, "Ilk.Sifre"));
    EXPECT_FALSE(ozet.contains("Ilk.Sifre"));
    EXPECT_EQ(sifreSorusu, 2);

    // From now on the password is checked like any other, and asked for no more.
    mesajlar.mesajlar.clear();
    istek.sifre = "Ilk.Sifre";
    EXPECT_EQ(girisYap(istek).tur, GirisTuru::SirketAcilacak);
    istek.sifre = "ilk.sifre";
    EXPECT_EQ(girisYap(istek).tur, GirisTuru::Reddedildi);
    EXPECT_EQ(sifreSorusu, 2);
}

// Any other user without a password is refused, never asked to set one: a new user gets his
// from the administrator. So is the shipped administrator once a system has passwords.
TEST_P(Giris, SifresizKullaniciIlkGeleninDegil) {
    programKlasoru();
    kullaniciEkle("002", "ali", std::nullopt, {});
    kullaniciEkle("003", "veli", std::nullopt, {}, 1);
    yeniSifre = QStringLiteral("ele-gecir");
    GirisIstegi istek;
    istek.listeBos = true;
    for (const char* ad : {"ali", "veli"}) {
        istek.kullaniciAdi = QString::fromLatin1(ad);
        EXPECT_EQ(girisYap(istek).tur, GirisTuru::Reddedildi) << ad;
    }
    EXPECT_EQ(sifreSorusu, 0);
    EXPECT_EQ(sistemDegeri("SELECT COUNT(*) FROM USERS WHERE Password IS NOT NULL").toInt(), 0);

    kullaniciEkle("004", "ayse", QStringLiteral("parola"), {});
    istek.kullaniciAdi = "ADMIN";
    EXPECT_EQ(girisYap(istek).tur, GirisTuru::Reddedildi);
    EXPECT_EQ(sifreSorusu, 0);
    EXPECT_TRUE(sistemDegeri("SELECT Password FROM USERS WHERE USERCODE = '001'").isNull());
}

TEST_P(Giris, KilitliYoneticiyeSifreSorulmaz) {
    programKlasoru();
    calistir(sistem(), "UPDATE USERS SET LOCK = 0 WHERE USERCODE = '001'");
    yeniSifre = QStringLiteral("deneme");
    GirisIstegi istek;
    istek.kullaniciAdi = "ADMIN";
    istek.listeBos = true;
    EXPECT_EQ(girisYap(istek).tur, GirisTuru::Reddedildi);
    EXPECT_EQ(sifreSorusu, 0);
    EXPECT_TRUE(sistemDegeri("SELECT Password FROM USERS WHERE USERCODE = '001'").isNull());
}

TEST(YeniSifre, BosVeFarkliSifreGeriCevrilir) {
    test::MesajKaydi kayit;
    bildiriciAyarla(&kayit);
    EXPECT_EQ(yeniSifreDenetle("", ""), std::nullopt);
    EXPECT_EQ(yeniSifreDenetle("abc", "abd"), std::nullopt);
    EXPECT_EQ(yeniSifreDenetle("   ", "   "), std::nullopt);
    EXPECT_EQ(kayit.mesajlar, (QStringList{SifreBos, SifrelerFarkli, SifreBos}));
    EXPECT_EQ(yeniSifreDenetle("a'bc", "a'bc"), QString("a bc"));
    bildiriciAyarla(nullptr);
}

TEST_P(Giris, SirketListesiKullaniciAdindanDolar) {
    programKlasoru();
    kullaniciEkle("002", "a li", QStringLiteral("x"), {"ZETA", "ALFA", "ALFA"});
    kullaniciEkle("003", "a li", QStringLiteral("y"), {"BETA"});
    kullaniciEkle("004", "veli", QStringLiteral("z"), {});

    GIRIS& g = GIRIS::goster(klasor.path());
    g.Text1->setText("a'li");
    g.Text1_LostFocus();
    EXPECT_EQ(g.Text1->text(), "a li");
    QStringList kodlar;
    for (int i = 0; i < g.Combo1->count(); ++i) {
        kodlar << g.Combo1->itemText(i);
    }
    EXPECT_EQ(kodlar, (QStringList{"ALFA", "BETA", "ZETA"}));
    EXPECT_EQ(g.Combo1->currentIndex(), -1);

    for (const char* ad : {"   ", "veli", "kimse"}) {
        g.Text1->setText(ad);
        g.Text1_LostFocus();
        EXPECT_EQ(g.Combo1->count(), 0) << ad;
        EXPECT_EQ(g.Text1->text(), ad);
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// Enter walks from the user name to the password and on to the company list; leaving the
// boxes fills the list and cleans the password.
TEST_P(Giris, EnterZinciriVeSekmeSirasi) {
    programKlasoru();
    kullaniciEkle("002", "ali", QStringLiteral("x"), {"ALFA"});
    GIRIS& g = GIRIS::goster(klasor.path());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    ASSERT_EQ(QApplication::focusWidget(), g.Text1);

    QTest::keyClicks(g.Text1, "ali");
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), g.Text2);
    EXPECT_EQ(g.Combo1->count(), 1);
    EXPECT_EQ(g.Text1->text(), "ali");

    QTest::keyClicks(g.Text2, "a'b");
    QTest::keyClick(g.Text2, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), g.Combo1);
    EXPECT_EQ(g.Text2->text(), "a b");

    const QList<QWidget*> sira{g.Text1, g.Text2, g.Combo1, g.Text3, g.Text4, g.Text5};
    for (qsizetype i = 0; i + 1 < sira.size(); ++i) {
        // The next widget that Tab can reach; disabled boxes keep their place in the order.
        QWidget* sonraki = sira[i]->nextInFocusChain();
        while ((sonraki->focusPolicy() & Qt::TabFocus) == 0) {
            sonraki = sonraki->nextInFocusChain();
        }
        EXPECT_EQ(sonraki, sira[i + 1]) << i;
    }
}

// Cases of the server storage mode alone.
class SunucuGirisi : public Giris {};

// The server refuses: the start window stays with the server settings in front, the main
// window stays disabled and nothing of the login is kept.
TEST_P(SunucuGirisi, CevapVermeyenSunucu) {
    programKlasoru();
    calistir(sistem(), "UPDATE config SET Tema_Adi = '127.0.0.1:1' WHERE ID = 1099");
    kullaniciEkle("002", "ali", QStringLiteral("gizli"), {"firma"});

    GIRIS& g = yaz("ali", "gizli");
    EXPECT_EQ(g.Text3->text(), "127.0.0.1:1");
    g.Combo1->setCurrentIndex(0);
    g.command1_Click();

    EXPECT_EQ(mesajlar.mesajlar, QStringList{SunucuCevapVermedi});
    ASSERT_FALSE(girisKapandi());
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.sunucuCercevesiOnde());
    EXPECT_TRUE(g.command1->isEnabled());
    EXPECT_FALSE(ANAFORM::ornek().isEnabled());
    EXPECT_TRUE(oturum().AktifKullanici.isEmpty());
    EXPECT_TRUE(oturum().SirketBaglanti.bos());
    EXPECT_EQ(bagliKullanici(), 0);
}

// In server mode a login with no server name only brings the server settings forward.
TEST_P(SunucuGirisi, SunucuAdiYoksaAyarlarOneGelir) {
    programKlasoru();
    GIRIS& g = yaz("ali", "gizli");
    g.Text3->clear();
    g.command1_Click();
    EXPECT_TRUE(g.sunucuCercevesiOnde());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_TRUE(http.istenenler.isEmpty());
    EXPECT_TRUE(g.command1->isEnabled());
}

// A password typed into the server frame serves the connection without being stored.
TEST_P(SunucuGirisi, SunucuSifresiSaklanmadanKullanilir) {
    programKlasoru();
    const QString kod = sirketOlustur();
    kullaniciEkle("002", "ali", QStringLiteral("gizli"), {kod});
    GIRIS& g = yaz("ali", "gizli");
    // The company's database is reached afresh, as at a first login.
    Baglanti::hepsiniKapat();
    g.Text5->setText("sunucu-parolasi");
    g.Combo1->setCurrentIndex(0);
    g.command1_Click();
    EXPECT_TRUE(girisKapandi());
    EXPECT_FALSE(qEnvironmentVariableIsSet("PGPASSWORD"))
        << "programs the system starts inherit nothing of it";
    EXPECT_EQ(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket).password(),
              QStringLiteral("sunucu-parolasi"))
        << "the connection has it";
    EXPECT_EQ(sistemDegeri("SELECT COUNT(*) FROM config WHERE Tema_Adi LIKE '%parolasi%'").toInt(),
              0);
}

ONM_MOTORLAR(Giris);
INSTANTIATE_TEST_SUITE_P(Motorlar, SunucuGirisi, ::testing::Values(DepolamaSunucu), test::motorAdi);

}  // namespace
}  // namespace onm
