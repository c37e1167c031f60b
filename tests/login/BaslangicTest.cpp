/*
 * Checks the start of the program in a temporary folder: what the preparation leaves on disk, in
 * the settings and in the session, and how the start window loads, saves and closes. A case may
 * first change config through sunucuKipi, then shows the window with GIRIS::goster and reads back
 * its boxes, config and the password file. The rows have to be written before the window is shown,
 * because their values reach the boxes when it loads. Server mode here is only a config value, so
 * no case needs a database server.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <sys/stat.h>

#include "core/Oturum.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "login/GirisOrtami.h"
#include "login/PgSifreDosyasi.h"
#include "platform/db/Sorgu.h"
#include "platform/settings/Kayitlar.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"

namespace onm {
namespace {

const QString KullaniciAnahtari =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const QString MakineAnahtari =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";

// The system database is a file in both storage modes: the start runs on the embedded engine,
// and the server mode is the config row that says so.
class Baslangic : public test::GirisTesti {
  protected:
    QString yol(const QString& dosya) const { return QDir(klasor.path()).filePath(dosya); }

    // The start folder in server mode, with the server rows given.
    void sunucuKipi(std::initializer_list<std::pair<int, const char*>> satirlar) {
        // The preparation comes first because the statements below need the config table of the
        // system database.
        baslangicOrtaminiHazirla(klasor.path());
        // There is no WHERE, so every row present gets the value; the server rows are inserted
        // afterwards and carry only ID and Tema_Adi.
        calistir(sistem(), "UPDATE config SET Crc = 1");
        for (const auto& [id, deger] : satirlar) {
            // The cases use 1099 for the server name, 1199 for the user and 1299 for an old
            // password, all held in Tema_Adi.
            calistir(sistem(), "INSERT INTO config (ID, Tema_Adi) VALUES (?, ?)",
                     {id, QString::fromUtf8(deger)});
        }
    }

    QStringList sunucuDenetimleri(const GIRIS& g) const {
        QStringList durum;
        for (const QWidget* w : std::initializer_list<const QWidget*>{g.Text3, g.Text4, g.Text5,
                                                                      g.KAYDET, g.StyleButon1}) {
            // isEnabled() is also false when a parent widget is disabled, so a disabled frame
            // shows as five closed controls.
            durum << (w->isEnabled() ? "açık" : "kapalı");
        }
        return durum;
    }

    QByteArray pgSifreleri() const {
        QFile dosya(pgSifreDosyasi());
        // A file that is missing or can't be opened gives the same empty array as an empty one.
        return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
    }
};

TEST_P(Baslangic, BosKlasorHazirlanir) {
    GIRIS& g = GIRIS::goster(klasor.path());

    EXPECT_EQ(oturum().UygulamaYolu, QDir(klasor.path()).absolutePath());
    EXPECT_EQ(g.Dir1, QDir(klasor.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(yol("config.db")).isFile());
    EXPECT_TRUE(QFileInfo(yol("MUHASEBE")).isDir());
    EXPECT_TRUE(QFileInfo(yol("images")).isDir());
    EXPECT_EQ(oturum().DepolamaModu, DepolamaGomulu);
    EXPECT_EQ(oturum().TemaNo, "0");
    // The compatibility values are kept as settings, and the program goes on.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Only the file name comes from the running test binary; the value is filed under that name
    // inside the start folder.
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, KullaniciAnahtari, yol(program)),
              "WINXPSP2 RUNASADMIN");
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_LOCAL_MACHINE, MakineAnahtari, yol("onmuhasebe")), "WINXPSP2");
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, KullaniciAnahtari, yol("KestuYedek.exe")),
              "WINXPSP2 RUNASADMIN");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());

    // The main window stands disabled behind the start window, the login frame in front.
    ASSERT_NE(ANAFORM::yuklu(), nullptr);
    EXPECT_FALSE(ANAFORM::yuklu()->isEnabled());
    EXPECT_TRUE(ANAFORM::yuklu()->isVisible());
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(g.sunucuCercevesiOnde());
    EXPECT_EQ(sunucuDenetimleri(g), QStringList(5, "kapalı"));
    EXPECT_TRUE(g.Text3->text().isEmpty());
}

TEST_P(Baslangic, UyumlulukDegerleriYalnizFarkliysaYazilir) {
    baslangicOrtaminiHazirla(klasor.path());
    // False means nothing had to be written: the preparation has already stored the expected
    // values.
    EXPECT_FALSE(uyumlulukDegerleriniDenetle());

    // The updater's value alone is not compared.
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, KullaniciAnahtari, yol("OnlineUpdate.exe"), "");
    EXPECT_FALSE(uyumlulukDegerleriniDenetle());
    // The emptied value survives because the check found no difference and so rewrote nothing.
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, KullaniciAnahtari, yol("OnlineUpdate.exe")), "");

    // A compared value in small letters brings all eight back.
    REGYAZ(KayitKoku::HKEY_LOCAL_MACHINE, MakineAnahtari, yol("onmuhasebe"), "winxpsp2");
    EXPECT_TRUE(uyumlulukDegerleriniDenetle());
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_LOCAL_MACHINE, MakineAnahtari, yol("onmuhasebe")), "WINXPSP2");
    // This value was emptied above without triggering anything; it returns only because a
    // difference elsewhere rewrites the whole set.
    EXPECT_EQ(REGOKU(KayitKoku::HKEY_CURRENT_USER, KullaniciAnahtari, yol("OnlineUpdate.exe")),
              "WINXPSP2 RUNASADMIN");
}

TEST_P(Baslangic, DepolamaKipiCrcdenOkunur) {
    baslangicOrtaminiHazirla(klasor.path());
    // Of the four values only 1 selects the server. The 2 shows that being nonzero is not enough,
    // and the invalid variant stands for a NULL column.
    for (const auto& [crc, kip] : {std::pair{QVariant(), DepolamaGomulu},
                                   {QVariant(0), 0},
                                   {QVariant(2), 0},
                                   {QVariant(1), DepolamaSunucu}}) {
        // An invalid QVariant has no type, so it is bound as a null int instead and reaches the
        // column as NULL.
        calistir(sistem(), "UPDATE config SET Crc = ?",
                 {crc.isValid() ? crc : QVariant(QMetaType::fromType<int>())});
        // This second preparation runs on a folder that already has its database, so it must keep
        // the Crc just written and read the mode from it.
        baslangicOrtaminiHazirla(klasor.path());
        EXPECT_EQ(oturum().DepolamaModu, kip) << crc.toString().toStdString();
    }
}

TEST_P(Baslangic, SunucuSatiriYoksaAyarlarOneGelir) {
    sunucuKipi({});
    GIRIS& g = GIRIS::goster(klasor.path());
    EXPECT_EQ(oturum().DepolamaModu, DepolamaSunucu);
    EXPECT_TRUE(g.sunucuCercevesiOnde());
    // With no 1099 row the box gets this default name, and the missing row alone brings the
    // settings frame forward.
    EXPECT_EQ(g.Text3->text(), "(LOCAL)");
    EXPECT_TRUE(g.Text4->text().isEmpty());
    EXPECT_EQ(sunucuDenetimleri(g), QStringList(5, "açık"));
}

// A password row of an earlier installation is never loaded back into the box.
TEST_P(Baslangic, SunucuSatirlariKutularaGelir) {
    // No 1199 row is given, so the user box has to stay empty as well.
    sunucuKipi({{1099, "sunucu"}, {1299, "eski-parola"}});
    GIRIS& g = GIRIS::goster(klasor.path());
    EXPECT_FALSE(g.sunucuCercevesiOnde());
    EXPECT_EQ(g.Text3->text(), "sunucu");
    EXPECT_TRUE(g.Text4->text().isEmpty());
    EXPECT_TRUE(g.Text5->text().isEmpty());
    EXPECT_EQ(sunucuDenetimleri(g), QStringList(5, "açık"));
}

// Name and user go into config trimmed; the password only into the password file, readable
// by its owner alone, one line per server and user.
TEST_P(Baslangic, SunucuAyarlariKaydedilir) {
    // The row for 1099 already exists, so saving has to replace its value, while 1199 has to be
    // added.
    sunucuKipi({{1099, "eski"}});
    // A line for another server and user is put into the password file first, to show that saving
    // keeps lines it doesn't own.
    QFile baska(pgSifreDosyasi());
    ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
    baska.write("baskasi:5432:*:kim:sakla\n");
    baska.close();

    GIRIS& g = GIRIS::goster(klasor.path());
    // The settings frame is brought forward so that the later check can see saving return to the
    // login frame.
    g.sunucuCercevesiniOneGetir();
    g.Text3->setText("  db.yerel:5433  ");
    g.Text4->setText("muh'asebe");
    g.Text5->setText("p:a\\ss");
    g.KAYDET_Click();

    EXPECT_EQ(sistemDegeri("SELECT Tema_Adi FROM config WHERE ID = 1099").toString(),
              "db.yerel:5433");
    // The apostrophe is replaced by a blank, and the same cleaned name has to appear in the
    // password file.
    EXPECT_EQ(sistemDegeri("SELECT Tema_Adi FROM config WHERE ID = 1199").toString(), "muh asebe");
    EXPECT_EQ(sistemDegeri("SELECT COUNT(*) FROM config WHERE ID = 1299").toInt(), 0);
    EXPECT_EQ(g.Text3->text(), "  db.yerel:5433  ");
    EXPECT_FALSE(g.sunucuCercevesiOnde());
    // Colons separate the fields of a line, so a colon or backslash inside the password gets a
    // backslash before it: p:a\ss is stored as p\:a\\ss. The port is split off the name into its
    // own field, and the star stands for any database.
    EXPECT_EQ(pgSifreleri(), QByteArray("baskasi:5432:*:kim:sakla\n"
                                        "db.yerel:5433:*:muh asebe:p\\:a\\\\ss\n"));
    struct stat durum {};
    ASSERT_EQ(::stat(QFile::encodeName(pgSifreDosyasi()).constData(), &durum), 0);
    // The mask keeps the permission bits alone. The file was created above with default
    // permissions, so saving has to narrow them itself; libpq ignores a password file that group
    // or others can access.
    EXPECT_EQ(durum.st_mode & 0777, 0600u);

    // A new password replaces the line; an empty box leaves the file alone.
    g.Text5->setText("yeni");
    g.KAYDET_Click();
    g.Text5->clear();
    g.KAYDET_Click();
    // The server and user are the same in all three saves, so yeni replaces the earlier password
    // instead of adding a third line.
    EXPECT_EQ(pgSifreleri(),
              QByteArray("baskasi:5432:*:kim:sakla\ndb.yerel:5433:*:muh asebe:yeni\n"));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

TEST_P(Baslangic, GirisliykenKaydetPencereyiKapatir) {
    sunucuKipi({});
    GIRIS& g = GIRIS::goster(klasor.path());
    // An enabled main window stands for a user who is already logged in; showing the start window
    // had disabled it.
    ANAFORM::ornek().setEnabled(true);
    g.Text3->setText("sunucu");
    g.KAYDET_Click();
    // No event loop runs here, so deferred deletions have to be delivered by hand before the
    // window counts as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_EQ(sistemDegeri("SELECT Tema_Adi FROM config WHERE ID = 1099").toString(), "sunucu");
}

TEST_P(Baslangic, SunucuAdresiCozulur) {
    // The local name is matched in any letter case and with blanks around it, becomes localhost,
    // and takes port 5432 because none is given.
    const VeritabaniAdresi yerel = sunucuAdresi(" (local) ", " postgres ", "FIRMA");
    EXPECT_EQ(yerel.sunucu, "localhost");
    EXPECT_EQ(yerel.port, 5432);
    EXPECT_EQ(yerel.kullanici, "postgres");
    EXPECT_EQ(yerel.ad, "FIRMA");
    const VeritabaniAdresi uzak = sunucuAdresi("10.0.0.5:6543", "u", "X");
    EXPECT_EQ(uzak.sunucu, "10.0.0.5");
    EXPECT_EQ(uzak.port, 6543);
}

TEST_P(Baslangic, CikisIkiPencereyiKapatir) {
    GIRIS& g = GIRIS::goster(klasor.path());
    g.command2_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GIRIS::acik(), nullptr);
    // Leaving from the start window must also destroy the main window that waits disabled behind
    // it.
    EXPECT_EQ(ANAFORM::yuklu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, Baslangic, ::testing::Values(DepolamaGomulu), test::motorAdi);

}  // namespace
}  // namespace onm
