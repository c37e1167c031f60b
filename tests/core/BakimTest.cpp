/*
 * Tests VTSIKISTIR, which compacts a company database, and DBEKLE, which adds one on a server. The
 * compaction tests build a database, close the shared connections with Baglanti::hepsiniKapat
 * where the file itself matters, run the call, then reopen and read the rows back. They also check
 * that no scratch file is left and that a missing or busy database gives false. The DBEKLE tests
 * expect one success message for a created company, and a VeriHatasi without a new message for a
 * taken or invalid code.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "core/Bakim.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

class BakimTesti : public test::MotorTesti {
  protected:
    // A company database with many deleted rows, so compaction has something to give back.
    VeritabaniAdresi doluSirket() {
        const VeritabaniAdresi adres = yeniSirket();
        const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
        // One transaction covers all 2000 inserts and the delete, so the rows are not committed
        // one by one.
        Islem islem(db);
        for (int i = 0; i < 2000; ++i) {
            calistir(db,
                     QStringLiteral("INSERT INTO Yzc (Form, User_Code, Yazici) VALUES (?, ?, ?)"),
                     {QStringLiteral("F%1").arg(i), QStringLiteral("01"), QString(200, 'x')});
        }
        // F7 is the one row left of 2000, and yazici() reads it back after compaction to show that
        // live data survived.
        calistir(db, QStringLiteral("DELETE FROM Yzc WHERE Form <> 'F7'"));
        islem.onayla();
        return adres;
    }
    static QString yazici(const VeritabaniAdresi& adres) {
        return tekDeger(Baglanti::ac(adres, VeritabaniTuru::Sirket),
                        QStringLiteral("SELECT Yazici FROM Yzc WHERE Form = 'F7'"))
            .toString();
    }
};

TEST_P(BakimTesti, SikistirVeriyiKorur) {
    const VeritabaniAdresi adres = doluSirket();
    // Counts the write-ahead log too, since freshly written pages may still sit there and not in
    // the main file. A missing log counts as 0 bytes.
    const auto boyut = [&] {
        return QFileInfo(adres.dosya).size() + QFileInfo(adres.dosya + "-wal").size();
    };
    const qint64 once = adres.sunucuMu() ? 0 : boyut();
    EXPECT_TRUE(VTSIKISTIR(adres));
    EXPECT_EQ(yazici(adres), QString(200, 'x'));
    if (!adres.sunucuMu()) {
        // Closing the connections lets SQLite fold the log back into the main file, so the size
        // compared is the settled one.
        Baglanti::hepsiniKapat();
        EXPECT_LT(boyut(), once);
        EXPECT_EQ(
            QFileInfo(adres.dosya).dir().entryList({"*sikistir*"}, QDir::Files | QDir::Hidden),
            QStringList{})
            << "no scratch file stays behind";
    }
}

TEST(Bakim, SikistirmaTempSirketineDokunmaz) {
    // A company whose code is "Temp" lives beside the one compacted.
    QTemporaryDir klasor;
    const VeritabaniAdresi temp = VeritabaniAdresi::gomulu(klasor.filePath("Temp.db"));
    const VeritabaniAdresi sirket = VeritabaniAdresi::gomulu(klasor.filePath("A1.db"));
    for (const VeritabaniAdresi& a : {temp, sirket}) {
        // Each database stores its own base name, "Temp" or "A1", so a swap or overwrite between
        // the two files would show in the read below.
        calistir(Baglanti::ac(a, VeritabaniTuru::Sirket, AcmaKipi::Olustur),
                 QStringLiteral("INSERT INTO Yzc (Form, User_Code, Yazici) VALUES (?, '01', 'x')"),
                 {QFileInfo(a.dosya).baseName()});
    }
    Baglanti::hepsiniKapat();
    EXPECT_TRUE(VTSIKISTIR(sirket));
    EXPECT_TRUE(VTSIKISTIR(sirket)) << "a second run finds no stale scratch file in its way";
    for (const VeritabaniAdresi& a : {temp, sirket}) {
        EXPECT_EQ(tekDeger(Baglanti::ac(a, VeritabaniTuru::Sirket),
                           QStringLiteral("SELECT Form FROM Yzc"))
                      .toString(),
                  QFileInfo(a.dosya).baseName());
    }
    // Open connections could keep SQLite's side files in the folder, and the exact two-name
    // listing would then fail.
    Baglanti::hepsiniKapat();
    QStringList dosyalar = QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden);
    dosyalar.sort();
    EXPECT_EQ(dosyalar, (QStringList{"A1.db", "Temp.db"}));
}

TEST_P(BakimTesti, OlmayanVeritabaniYanlis) {
    if (mod() == DepolamaGomulu) {
        const QString yok = klasor.filePath(QStringLiteral("yok.db"));
        // Opening a missing SQLite file can create it, so the test checks both the false result
        // and that no file appeared.
        EXPECT_FALSE(VTSIKISTIR(VeritabaniAdresi::gomulu(yok)));
        EXPECT_FALSE(QFile::exists(yok));
    } else {
        EXPECT_FALSE(VTSIKISTIR(test::pgSunucusu()->baskaVeritabani(benzersizAd("yok"))));
    }
}

TEST(Bakim, KullanimdakiDosyaDokunulmaz) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("sirket.db"));
    const VeritabaniAdresi adres = VeritabaniAdresi::gomulu(yol);
    Baglanti::ac(adres, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    Baglanti::hepsiniKapat();
    {
        // Another program holding the file open in a read.
        GeciciBaglanti baska(adres);
        QSqlQuery okuma(baska.db());
        ASSERT_TRUE(okuma.exec(QStringLiteral("BEGIN")));
        // In SQLite a plain BEGIN takes no lock; the first SELECT does, so both statements are
        // needed to hold the file.
        ASSERT_TRUE(okuma.exec(QStringLiteral("SELECT COUNT(*) FROM Yzc")));
        EXPECT_FALSE(VTSIKISTIR(adres));
        okuma.exec(QStringLiteral("COMMIT"));
    }
    EXPECT_EQ(QDir(klasor.path()).entryList({"*sikistir*"}, QDir::Files | QDir::Hidden),
              QStringList{})
        << "the scratch file goes when the compaction is refused";
    // The table must still open and read as empty after the refused compaction.
    EXPECT_EQ(tekDeger(Baglanti::ac(adres, VeritabaniTuru::Sirket),
                       QStringLiteral("SELECT COUNT(*) FROM Yzc"))
                  .toInt(),
              0);
    Baglanti::hepsiniKapat();
}

TEST_P(BakimTesti, SunucudaSablondanSirket) {
    if (mod() != DepolamaSunucu) {
        GTEST_SKIP() << "company databases on the server only";
    }
    const VeritabaniAdresi sunucu = *test::pgSunucusu();
    const QString sablon = benzersizAd(QStringLiteral("sb"));
    const QString kod = benzersizAd(QStringLiteral("005"));
    sunucudaSilinecek(kod);
    sunucudaSilinecek(sablon);

    DBEKLE(sunucu, kod, sablon);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Şirket Veri Tabanı Eklendi."}));
    const QSqlDatabase db = Baglanti::ac(sunucu.baskaVeritabani(kod), VeritabaniTuru::Sirket);
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM PARATANIM")).toInt(), 1);

    // A second company from the same template, and a code that is already taken.
    Baglanti::hepsiniKapat();
    EXPECT_THROW(DBEKLE(sunucu, kod, sablon), VeriHatasi);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1) << "no success message for a failure";
}

TEST_P(BakimTesti, GecersizKodReddedilir) {
    // In the embedded run the address is a placeholder on port 1. Expecting GecersizAd there, not
    // a connection error, requires the code to be checked before the server is contacted.
    const VeritabaniAdresi sunucu =
        mod() == DepolamaSunucu ? *test::pgSunucusu()
                                : VeritabaniAdresi::sunucuda("x", "127.0.0.1", 1, "postgres");
    for (const char* kod :
         {"a\"; DROP DATABASE postgres; --", "", "../x", "çok uzun bir şirket kodu"}) {
        try {
            DBEKLE(sunucu, QString::fromUtf8(kod));
            // Records the failure without leaving the loop, so the remaining codes are still
            // tried.
            ADD_FAILURE() << "accepted " << kod;
        } catch (const VeriHatasi& hata) {
            EXPECT_EQ(hata.numara(), HataNo::GecersizAd);
        }
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

ONM_MOTORLAR(BakimTesti);

}  // namespace
}  // namespace onm
