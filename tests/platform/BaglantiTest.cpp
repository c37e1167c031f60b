#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/SatirOkuyucu.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/settings/Kayitlar.h"

namespace onm {
namespace {

int hataNumarasi(const std::function<void()>& is) {
    try {
        is();
    } catch (const VeriHatasi& hata) {
        return hata.numara();
    }
    return 0;
}

// Codes become file and database names: the whole text is checked, and no name may pass
// for a command-line option.
TEST(VeritabaniAdi, YalnizcaTamEslesme) {
    const struct {
        const char* ad;
        bool gecerli;
    } ornekler[] = {{"A1", true},
                    {"a_b-c", true},
                    {"_x", true},
                    {"12345678901234567890", true},
                    {"123456789012345678901", false},
                    {"", false},
                    {"-x", false},
                    {"--help", false},
                    {"A1\n", false},
                    {"\nA1", false},
                    {"A1\r\n", false},
                    {"a.b", false},
                    {"a b", false}};
    for (const auto& o : ornekler) {
        EXPECT_EQ(gecerliVeritabaniAdi(QString::fromUtf8(o.ad)), o.gecerli) << o.ad;
    }
}

TEST(Baglanti, EksikBozukVeUlasilamayan) {
    QTemporaryDir klasor;
    const QString eksik = klasor.filePath(QStringLiteral("yok.db"));
    EXPECT_EQ(hataNumarasi(
                  [&] { Baglanti::ac(VeritabaniAdresi::gomulu(eksik), VeritabaniTuru::Sirket); }),
              HataNo::DosyaBulunamadi);
    EXPECT_FALSE(QFile::exists(eksik)) << "a missing company file must not come back empty";

    const QString bozuk = klasor.filePath(QStringLiteral("bozuk.db"));
    QFile dosya(bozuk);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(QByteArray(4096, 'x'));
    dosya.close();
    EXPECT_EQ(hataNumarasi(
                  [&] { Baglanti::ac(VeritabaniAdresi::gomulu(bozuk), VeritabaniTuru::Sirket); }),
              HataNo::TaninmayanBicim);
    QFile okunan(bozuk);
    ASSERT_TRUE(okunan.open(QIODevice::ReadOnly));
    EXPECT_EQ(okunan.readAll(), QByteArray(4096, 'x')) << "a foreign file stays as it was";

    // Nothing listens on port 1.
    const auto kapali = VeritabaniAdresi::sunucuda(QStringLiteral("x"), QStringLiteral("127.0.0.1"),
                                                   1, QStringLiteral("postgres"));
    EXPECT_EQ(hataNumarasi([&] { Baglanti::ac(kapali, VeritabaniTuru::Sirket); }),
              HataNo::SunucuCevapVermedi);
    EXPECT_EQ(hataNumarasi([&] { Baglanti::ac(VeritabaniAdresi{}, VeritabaniTuru::Sirket); }),
              HataNo::SunucuCevapVermedi);
    Baglanti::hepsiniKapat();
}

TEST(VeriHatasi, MotorHatalariNumaralara) {
    struct Durum {
        const char* kod;
        int numara;
    };
    const Durum durumlar[] = {
        {"5", HataNo::KayitKilitli},        {"6", HataNo::KayitKilitli},
        {"26", HataNo::TaninmayanBicim},    {"11", HataNo::TaninmayanBicim},
        {"14", HataNo::DosyaBulunamadi},    {"2067", HataNo::AyniAnahtar},
        {"1", HataNo::SqlHatasi},           {"08006", HataNo::SunucuCevapVermedi},
        {"23505", HataNo::AyniAnahtar},     {"23502", HataNo::GecersizBos},
        {"22003", HataNo::Tasma},           {"22012", HataNo::SifiraBolme},
        {"40P01", HataNo::KayitKilitli},    {"42601", HataNo::SqlHatasi},
        {"3D000", HataNo::DosyaBulunamadi},
    };
    for (const auto& d : durumlar) {
        const QSqlError hata(QStringLiteral("sürücü"), QStringLiteral("veri tabanı"),
                             QSqlError::StatementError, QString::fromLatin1(d.kod));
        EXPECT_EQ(VeriHatasi::sqlden(hata).numara(), d.numara) << d.kod;
    }
    EXPECT_EQ(
        VeriHatasi::sqlden(QSqlError(QString(), QString(), QSqlError::ConnectionError)).numara(),
        HataNo::SunucuCevapVermedi);
    EXPECT_EQ(VeriHatasi(1004, QString()).numaraMetni(), QStringLiteral(" 1004"));
    EXPECT_EQ(VeriHatasi(-2147467259, QString()).numaraMetni(), QStringLiteral("-2147467259"));
}

class IslemTesti : public test::MotorTesti {
  protected:
    void SetUp() override {
        MotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        adres = yeniSirket();
        db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
        calistir(db, QStringLiteral("CREATE TABLE Deneme (No {OTOSAYI}, Ad VARCHAR(10) NOT NULL)")
                         .replace(QStringLiteral("{OTOSAYI}"),
                                  Baglanti::lehce(db).semaUyarla(QStringLiteral("{OTOSAYI}"))));
    }
    int satirlar() { return tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Deneme")).toInt(); }
    void ekle(const QVariant& ad) {
        calistir(db, QStringLiteral("INSERT INTO Deneme (Ad) VALUES (?)"), {ad});
    }
    // A reader of Deneme's names whose statement stays prepared on the connection.
    SatirOkuyucu tutulanOkuyucu() {
        return SatirOkuyucu(db,
                            SorguParcasi{QStringLiteral("SELECT Ad FROM Deneme WHERE No > ? "
                                                        "ORDER BY No"),
                                         {0}},
                            IfadeOmru::Baglantida);
    }
    QStringList adlar() {
        SatirOkuyucu s = tutulanOkuyucu();
        QStringList l;
        while (s.sonraki()) {
            l << s.metin(0);
        }
        return l;
    }
    VeritabaniAdresi adres;
    QSqlDatabase db;
};

// A statement kept prepared on the connection reads the rows as they stand at each read: a
// row written since, one of the open transaction, none of a transaction rolled back.
TEST_P(IslemTesti, BaglantidaTutulanIfadeHerOkumadaGuncel) {
    ekle(QStringLiteral("bir"));
    EXPECT_EQ(adlar(), QStringList{QStringLiteral("bir")});
    {
        Islem islem(db);
        ekle(QStringLiteral("iki"));
        EXPECT_EQ(adlar(), (QStringList{QStringLiteral("bir"), QStringLiteral("iki")}));
    }
    EXPECT_EQ(adlar(), QStringList{QStringLiteral("bir")});
    ekle(QStringLiteral("üç"));
    EXPECT_EQ(adlar(), (QStringList{QStringLiteral("bir"), QStringLiteral("üç")}));
}

// A second reader of the kept statement's text while the first is still reading reads on its
// own, and the first goes on where it was. (On the server one connection reads one result at a
// time: SQLite alone.)
TEST_P(IslemTesti, TutulanIfadeninIkinciOkuyucusuIlkiniBozmaz) {
    if (mod() != DepolamaGomulu) {
        return;
    }
    ekle(QStringLiteral("bir"));
    ekle(QStringLiteral("iki"));
    SatirOkuyucu ilk = tutulanOkuyucu();
    ASSERT_TRUE(ilk.sonraki());
    EXPECT_EQ(ilk.metin(0), QStringLiteral("bir"));
    EXPECT_EQ(adlar(), (QStringList{QStringLiteral("bir"), QStringLiteral("iki")}));
    ASSERT_TRUE(ilk.sonraki());
    EXPECT_EQ(ilk.metin(0), QStringLiteral("iki"));
    EXPECT_FALSE(ilk.sonraki());
    EXPECT_EQ(adlar(), (QStringList{QStringLiteral("bir"), QStringLiteral("iki")}));
}

// A connection whose reads keep statements prepared still closes whole when the program closes
// it (before its file is replaced): SQLite refuses to close a connection with statements left
// open, and only a closed one folds its write-ahead log back into the file and removes it.
// Opened anew, it reads again.
TEST_P(IslemTesti, TutulanIfadelerBaglantininKapanmasiniEngellemez) {
    if (mod() != DepolamaGomulu) {
        return;  // the server's statements are never kept
    }
    const QString gunluk = adres.dosya + QStringLiteral("-wal");
    ekle(QStringLiteral("bir"));
    EXPECT_EQ(adlar(), QStringList{QStringLiteral("bir")});
    ASSERT_TRUE(QFile::exists(gunluk));
    db = QSqlDatabase();
    Baglanti::kapat(adres);
    EXPECT_FALSE(QFile::exists(gunluk)) << "the connection was left open";

    db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    ekle(QStringLiteral("iki"));
    EXPECT_EQ(adlar(), (QStringList{QStringLiteral("bir"), QStringLiteral("iki")}));
}

TEST_P(IslemTesti, HataHepsiniGeriAlir) {
    EXPECT_THROW(
        {
            Islem islem(db);
            ekle(QStringLiteral("bir"));
            ekle(QVariant());  // NOT NULL fails
            islem.onayla();
        },
        VeriHatasi);
    EXPECT_EQ(satirlar(), 0);
}

TEST_P(IslemTesti, IcIslemDisaKatilir) {
    {
        Islem dis(db);
        ekle(QStringLiteral("bir"));
        {
            Islem ic(db);
            ekle(QStringLiteral("iki"));
            ic.onayla();  // joins: nothing is committed yet
        }
        // The outer one ends without confirmation.
    }
    EXPECT_EQ(satirlar(), 0);
    {
        Islem dis(db);
        ekle(QStringLiteral("bir"));
        dis.onayla();
    }
    EXPECT_EQ(satirlar(), 1);
}

// A box asked while this thread holds a write transaction open is reported, through the
// message function and a question hook alike, a joined transaction's confirmation leaving it
// open; none asked after a commit, a rollback or an error, or beside a read.
TEST_P(IslemTesti, IslemAcikkenKutuBildirilir) {
    QStringList islemde;
    const auto eski = islemdeKutuAyarla([&](const QString& m) { islemde << m; });
    const KutuKancasi<bool(const QString&)> soru = [](const QString&) { return true; };
    {
        Islem dis(db);
        mesajGoster(QStringLiteral("dış"));
        {
            Islem ic(db);
            ic.onayla();
            EXPECT_TRUE(soru(QStringLiteral("iç")));
        }
        dis.onayla();
        mesajGoster(QStringLiteral("onaydan sonra"));
    }
    { const Islem geri(db); }
    mesajGoster(QStringLiteral("geri alındıktan sonra"));
    EXPECT_THROW(
        {
            Islem islem(db);
            ekle(QVariant());  // NOT NULL fails
        },
        VeriHatasi);
    EXPECT_TRUE(soru(QStringLiteral("hatadan sonra")));
    {
        const TutarliOkuma okuma(db);
        mesajGoster(QStringLiteral("okurken"));
    }
    islemdeKutuAyarla(eski);
    EXPECT_EQ(islemde, (QStringList{"dış", "iç"}));
}

TEST_P(IslemTesti, NumarayiVeritabaniVerir) {
    Sorgu s(db, QStringLiteral("INSERT INTO Deneme (Ad) VALUES (?) RETURNING No"),
            {QStringLiteral("bir")});
    s.calistir();
    ASSERT_TRUE(s.sonraki());
    const int ilk = s.deger(0).toInt();
    calistir(db, QStringLiteral("DELETE FROM Deneme"));
    Sorgu t(db, QStringLiteral("INSERT INTO Deneme (Ad) VALUES (?) RETURNING No"),
            {QStringLiteral("iki")});
    t.calistir();
    ASSERT_TRUE(t.sonraki());
    EXPECT_GT(t.deger(0).toInt(), ilk) << "a number is never handed out twice";
}

ONM_MOTORLAR(IslemTesti);

// The server's just-in-time compiler and its parallel workers stay off on the program's
// connections (the one cost a picker's keystroke a second, the other an account's statement
// more than the statement itself), each unless its setting asks for the server's own
// configuration.
TEST_P(IslemTesti, SunucuDerleyicisiVeParalelIscileriKapali) {
    if (mod() != DepolamaSunucu) {
        return;  // the embedded engine has neither
    }
    struct Durum {
        const char* ayar;
        const char* degisken;
        const char* kapali;
    };
    for (const Durum& d : {Durum{"SunucuJIT", "jit", "off"},
                           Durum{"SunucuParalel", "max_parallel_workers_per_gather", "0"}}) {
        SCOPED_TRACE(d.ayar);
        QTemporaryDir ayarKlasoru;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
        const VeritabaniAdresi adres = yeniSirket();
        const QString goster = QStringLiteral("SHOW ") + QLatin1String(d.degisken);
        EXPECT_EQ(tekDeger(Baglanti::ac(adres, VeritabaniTuru::Sirket), goster).toString(),
                  QLatin1String(d.kapali));
        Baglanti::kapat(adres);
        REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, QLatin1String(d.ayar),
               QStringLiteral("1"));
        const QString sunucununki =
            tekDeger(Baglanti::ac(adres, VeritabaniTuru::Sirket),
                     QStringLiteral("SELECT reset_val FROM pg_settings WHERE name = ?"),
                     {QLatin1String(d.degisken)})
                .toString();
        EXPECT_EQ(tekDeger(Baglanti::ac(adres, VeritabaniTuru::Sirket), goster).toString(),
                  sunucununki);
        Baglanti::kapat(adres);
    }
}

// The database's Turkish lower case (searches run it on every row) equals the program's own.
TEST_P(IslemTesti, TurkceKucukHarfVeritabanindaAyni) {
    const char* metinler[] = {"",           "ABC xyz 123-_%", "IİıiŞĞÜÖÇşğüöç", "İSTANBUL IŞIK",
                              "ÀÉÎÕÞ ß ÿ",  "Ürün × 2",       "ΑΒΓ Ωmega",      "ПРИВЕТ",
                              "Kod\tSekme", "emoji 😀 SON",    "ŰŐ űő"};
    for (const char* m : metinler) {
        const QString metin = QString::fromUtf8(m);
        EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT tr_kucuk(?)"), {metin}).toString(),
                  trKucuk(metin))
            << m;
    }
}

TEST(Sorgu, LikeKacis) {
    EXPECT_EQ(likeKacis(QStringLiteral("%10_a\\b")), QStringLiteral("\\%10\\_a\\\\b"));
    EXPECT_EQ(likeKacis(QStringLiteral("düz")), QStringLiteral("düz"));
}

}  // namespace
}  // namespace onm
