#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Oturum.h"
#include "login/Ayarlar.h"
#include "login/GIRIS.h"
#include "login/GirisOrtami.h"
#include "login/Guncelleme.h"
#include "login/SablonAcici.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/ANAFORM.h"

namespace onm {
namespace {

const QByteArray Guncelleyici = "#!/bin/sh\nexit 0\n";

QByteArray oku(const QString& yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray("<yok>");
}

void yaz(const QString& yol, const QByteArray& icerik) {
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(icerik);
}

// The update service is a file service: the same on both storage modes.
class Guncelleme : public test::GirisTesti {
  protected:
    void SetUp() override {
        GirisTesti::SetUp();
        programKlasoru();
    }

    QString guncelleyici() const { return klasor.filePath(guncelleyiciAdi()); }

    // An updater of the version beside the program, or none.
    void kurulu(const QByteArray& surum) {
        if (surum.isEmpty()) {
            QFile::remove(guncelleyici());
            QFile::remove(guncelleyici() + ".surum");
            return;
        }
        yaz(guncelleyici(), "eski");
        yaz(guncelleyici() + ".surum", surum + "\n");
    }

    void servis(bool ozetli = true, const QByteArray& ozet = {}) {
        const QString yol = "/update/" + guncelleyiciAdi();
        http.koy(yol, Guncelleyici);
        if (ozetli) {
            http.koy(
                yol + ".sha256",
                (ozet.isEmpty()
                     ? QCryptographicHash::hash(Guncelleyici, QCryptographicHash::Sha256).toHex()
                     : ozet) +
                    "  OnlineUpdate\n");
        }
    }

    GuncellemeSonucu denetle() { return guncellemeDenetimi(*ANAFORM::ornek().Inet2); }
};

TEST_P(Guncelleme, EksikGuncelleyiciIndirilir) {
    kurulu({});
    servis();
    EXPECT_EQ(denetle(), GuncellemeSonucu::Devam);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{VersiyonAlinamadi});
    EXPECT_EQ(oku(guncelleyici()), Guncelleyici);
    EXPECT_TRUE(QFile::permissions(guncelleyici()) & QFileDevice::ExeOwner);
    EXPECT_EQ(oku(guncelleyici() + ".surum"), "1.0.0.2\n");
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_EQ(oturum().ProgramSurumu, programSurumu());
    EXPECT_EQ(programSurumu().split('.').size(), 4);
}

TEST_P(Guncelleme, BeklenenSurumdeHicbirSeyIstenmez) {
    kurulu("1.0.0.2");
    servis();
    EXPECT_EQ(denetle(), GuncellemeSonucu::Devam);
    EXPECT_TRUE(http.istenenler.isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(oku(guncelleyici()), "eski");
}

struct Teklif {
    const char* ad;
    const char* sonSurum;  // what the service says is the newest program; "" none
    bool cevap;
    bool soruldu;
    GuncellemeSonucu sonuc;
};

// At updater 1.0.0.1 a newer program is offered; only the updater just fetched and verified
// is started.
TEST_P(Guncelleme, GuncellemeTeklifEdilir) {
    const Teklif teklifler[] = {
        {"Evet", "9.9.9.9", true, true, GuncellemeSonucu::ProgramBitiyor},
        {"Hayir", "9.9.9.9", false, true, GuncellemeSonucu::Devam},
        {"Eski", "0.0.0.1", true, false, GuncellemeSonucu::Devam},
        {"Yok", "", true, false, GuncellemeSonucu::Devam},
    };
    servis();
    for (const Teklif& t : teklifler) {
        SCOPED_TRACE(t.ad);
        kurulu("1.0.0.1");
        sorular.clear();
        baslatilanlar.clear();
        http.koy("/update/surum.txt",
                 test::HttpSunucusu::Cevap{t.sonSurum[0] ? 200 : 404, t.sonSurum, {}});
        soruCevabi = t.cevap;
        EXPECT_EQ(denetle(), t.sonuc);
        EXPECT_EQ(sorular, t.soruldu ? QStringList{GuncellemeSorusu} : QStringList{});
        EXPECT_EQ(baslatilanlar, t.sonuc == GuncellemeSonucu::ProgramBitiyor
                                     ? QStringList{guncelleyici()}
                                     : QStringList{});
        EXPECT_EQ(oku(guncelleyici()), Guncelleyici);
    }
}

// An updater whose digest is not published, or does not match, never replaces the one there
// and is never offered.
TEST_P(Guncelleme, DogrulanamayanGuncelleyiciAlinmaz) {
    http.koy("/update/surum.txt", "9.9.9.9");
    soruCevabi = true;
    for (const bool ozetli : {false, true}) {
        SCOPED_TRACE(ozetli);
        kurulu("1.0.0.1");
        servis(ozetli, QByteArray(64, 'a'));
        EXPECT_EQ(denetle(), GuncellemeSonucu::Devam);
        EXPECT_EQ(oku(guncelleyici()), "eski");
        EXPECT_EQ(oku(guncelleyici() + ".surum"), "1.0.0.1\n");
        EXPECT_TRUE(sorular.isEmpty());
        EXPECT_TRUE(baslatilanlar.isEmpty());
    }
}

TEST_P(Guncelleme, BaslamayanGuncelleyiciSoylenir) {
    kurulu("1.0.0.1");
    servis();
    http.koy("/update/surum.txt", "9.9.9.9");
    soruCevabi = true;
    girisKancalari().programBaslat = [](const QString&) { return false; };
    EXPECT_EQ(denetle(), GuncellemeSonucu::Devam);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{GuncelleyiciBaslamadi});
}

TEST_P(Guncelleme, KabulEdilenGuncellemeProgramiKapatir) {
    kurulu("1.0.0.1");
    servis();
    http.koy("/update/surum.txt", "9.9.9.9");
    soruCevabi = true;
    GIRIS& g = GIRIS::goster(klasor.path());
    g.command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GIRIS::acik(), nullptr);
    EXPECT_EQ(ANAFORM::yuklu(), nullptr);
    EXPECT_EQ(baslatilanlar, QStringList{guncelleyici()});
}

TEST_P(Guncelleme, SablonIndirilir) {
    http.koy("/update/FATURA.xlsx", "sablon");
    http.koy("/update/Çek Bordrosu.xlsx", "cek");
    EXPECT_EQ(SABLONINDIR("  FATURA.xlsx "), true);
    EXPECT_EQ(oku(klasor.filePath("Sablon/FATURA.xlsx")), "sablon");
    EXPECT_EQ(SABLONINDIR("Çek Bordrosu.xlsx"), true);
    EXPECT_EQ(oku(klasor.filePath("Sablon/Çek Bordrosu.xlsx")), "cek");

    // A template present is never replaced, whatever the service holds.
    http.koy("/update/FATURA.xlsx", "yeni");
    sablonBulunamadi("FATURA.xlsx");
    EXPECT_EQ(oku(klasor.filePath("Sablon/FATURA.xlsx")), "sablon");
    sablonBulunamadi("IRSALIYE.xlsx");
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{SablonGuncellenemedi, SablonGuncellenemedi}));
}

// A print whose template is missing fetches it, says so and gives nothing to fill; the next
// print opens the fetched workbook. A template that cannot be read is left to the user.
TEST_P(Guncelleme, EksikSablonIndirilipAcilir) {
    QFile kaynak(QStringLiteral(ONM_SABLONLAR "/Tahsilat.xlsx"));
    ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
    const QByteArray xlsx = kaynak.readAll();
    http.koy("/update/Tahsilat.xlsx", xlsx);
    http.koy("/update/Tahsilat.xlsx.sha256",
             QCryptographicHash::hash(xlsx, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(SABLONAC("Tahsilat.xlsx"), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SablonGuncellendi});
    EXPECT_EQ(oku(klasor.filePath("Sablon/Tahsilat.xlsx")), xlsx);
    EXPECT_NE(SABLONAC("Tahsilat.xlsx"), nullptr);

    // A download that does not match its digest leaves no file.
    http.koy("/update/FATURA.xlsx", xlsx);
    http.koy("/update/FATURA.xlsx.sha256", QByteArray(64, 'b'));
    mesajlar.mesajlar.clear();
    EXPECT_EQ(SABLONAC("FATURA.xlsx"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(klasor.filePath("Sablon/FATURA.xlsx")));

    yaz(klasor.filePath("Sablon/FATURA.xlsx"), "bozuk");
    EXPECT_EQ(SABLONAC("FATURA.xlsx"), nullptr);
    EXPECT_EQ(oku(klasor.filePath("Sablon/FATURA.xlsx")), "bozuk");
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{SablonGuncellenemedi, SablonGuncellenemedi}));
}

// A name that could leave the folder or is no file name is refused before any request.
TEST_P(Guncelleme, SablonAdiDenetlenir) {
    for (const char* ad : {"../x.xlsx", "a/b.xlsx", "a\\b.xlsx", "", "FATURA", ".xlsx", "x.xlsx/..",
                           "a..xlsx", "a .xlsx", "a\n.xlsx", "-x.xlsx", "--help.xlsx"}) {
        EXPECT_EQ(SABLONINDIR(QString::fromUtf8(ad)), false) << ad;
    }
    // The whole name is checked: a newline at the end is no file name either.
    EXPECT_FALSE(gecerliSablonAdi(QStringLiteral("FATURA.xlsx\n")));
    EXPECT_TRUE(gecerliSablonAdi(QStringLiteral("Çek-Bordrosu_2.xlsx")));
    EXPECT_TRUE(http.istenenler.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(klasor.filePath("x.xlsx")));
}

INSTANTIATE_TEST_SUITE_P(Motorlar, Guncelleme, ::testing::Values(DepolamaGomulu), test::motorAdi);

}  // namespace
}  // namespace onm
