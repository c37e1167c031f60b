#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <csignal>

#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

// How many times the child is killed; the long run under bench/ sets more.
int kazaSayisi() {
    const int sayi = qEnvironmentVariableIntValue("ONM_KAZA_SAYISI");
    return sayi > 0 ? sayi : 24;
}

// A child saving documents is killed (SIGKILL) at random moments, over and over. After each
// kill the database is whole, every document is whole or absent, and no document number or
// lot was handed out twice.
class KazaTesti : public test::MotorTesti {
  protected:
    QStringList cocukArgumanlari(const VeritabaniAdresi& adres) const {
        if (adres.sunucuMu()) {
            return {QStringLiteral("pg"), adres.sunucu, QString::number(adres.port),
                    adres.kullanici, adres.ad};
        }
        return {QStringLiteral("sqlite"), adres.dosya};
    }

    // Starts the child, lets it commit `belge` documents (none: it dies while it opens the
    // database or within its first document), then kills it.
    void oldur(const VeritabaniAdresi& adres, int belge) {
        QProcess cocuk;
        cocuk.setProgram(QStringLiteral(ONM_KAYIT_COCUGU));
        cocuk.setArguments(cocukArgumanlari(adres));
        cocuk.start();
        ASSERT_TRUE(cocuk.waitForStarted(10000));
        int gorulen = 0;
        while (gorulen < belge && cocuk.state() == QProcess::Running) {
            if (!cocuk.canReadLine() && !cocuk.waitForReadyRead(10000)) {
                break;
            }
            while (cocuk.canReadLine()) {
                gorulen += cocuk.readLine().startsWith("tamam") ? 1 : 0;
            }
        }
        ASSERT_EQ(cocuk.state(), QProcess::Running) << cocuk.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(cocuk.processId()), SIGKILL);
        ASSERT_TRUE(cocuk.waitForFinished(10000));
    }

    void denetle(const VeritabaniAdresi& adres, int kaza) {
        SCOPED_TRACE(kaza);
        GeciciBaglanti baglanti(adres);
        QSqlDatabase& db = baglanti.db();
        if (!adres.sunucuMu()) {
            EXPECT_EQ(tekDeger(db, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        }
        // Each document has exactly the lines a whole one has.
        Sorgu s(db, QStringLiteral("SELECT Evrak_No, COUNT(*) FROM Kayit GROUP BY Evrak_No"));
        s.calistir();
        int enBuyuk = 0;
        while (s.sonraki()) {
            const int no = s.deger(0).toString().mid(1).toInt();
            EXPECT_EQ(s.deger(1).toInt(), 2 + no % 3) << s.deger(0).toString().toStdString();
            enBuyuk = std::max(enBuyuk, no);
        }
        // The counter is past every number used, and no lot went to two lines.
        const QVariant sayac =
            tekDeger(db, QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'"));
        if (enBuyuk > 0) {
            EXPECT_GT(sayac.toInt(), enBuyuk);
        }
        EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT Lot_No FROM Stok_H "
                                              "WHERE Lot_No > 0 GROUP BY Lot_No "
                                              "HAVING COUNT(*) > 1) t"))
                      .toInt(),
                  0);
        EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Kayit k LEFT JOIN Stok_H s "
                                              "ON s.Kayit_No = k.Kayit_No WHERE s.Kayit_No IS "
                                              "NULL"))
                      .toInt(),
                  0)
            << "every posting has its stock line";
        belgeler = std::max(belgeler, enBuyuk);
    }

    int belgeler = 0;
};

TEST_P(KazaTesti, OldurulenKayitBelgeyiBolmez) {
    const VeritabaniAdresi adres = yeniSirket();
    Baglanti::hepsiniKapat();
    const int kazalar = kazaSayisi();
    for (int kaza = 1; kaza <= kazalar && !HasFatalFailure(); ++kaza) {
        oldur(adres, static_cast<int>(QRandomGenerator::global()->bounded(0, 3)));
        denetle(adres, kaza);
    }
    EXPECT_GT(belgeler, 0) << "documents were saved between the kills";
    std::printf("[ kazalar ] %d öldürme, %d belge numarası\n", kazalar, belgeler);
}

ONM_MOTORLAR(KazaTesti);

}  // namespace
}  // namespace onm
