/*
 * Checks the guard that decides what the current user may do, against a system database holding
 * the test user '002'. The level comes from the user's SECRET row for a key, raised by ADM in
 * USERS, while CONNECTED and LOCK decide whether the session goes on. An empty optional means
 * refusal. The fixture counts requests to close the main form and the tests read the collected
 * messages, which tells a quiet refusal, a reported failure and a forced exit apart.
 */
#include <gtest/gtest.h>

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

class YetkiTesti : public test::MotorTesti {
  protected:
    void SetUp() override {
        MotorTesti::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before a database is opened.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        db = Baglanti::ac(yeniSistem(), VeritabaniTuru::Sistem);
        // An ordinary user with a live session: not an administrator, and both LOCK and CONNECTED
        // set. The tests change these flags one step at a time.
        calistir(
            db, QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, CONNECTED) "
                               "VALUES ('002', 'AYSE', 0, 1, 1, 1)"));
        oturum().AktifKullanici = QStringLiteral("002");
        oturum().anaFormuKapat = [this] { ++kapatma; };
    }
    // Adds one rights row for user '002'. An invalid QVariant is bound as NULL, which is how the
    // AJANDA case gets a read right with no value.
    void hak(const char* anahtar, const QVariant& okuma, const QVariant& yazma) {
        calistir(
            db,
            QStringLiteral(
                "INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES ('002', ?, ?, ?)"),
            {QLatin1String(anahtar), okuma, yazma});
    }
    QSqlDatabase db;
    int kapatma = 0;
};

TEST_P(YetkiTesti, HaklarMatrisi) {
    struct Durum {
        const char* anahtar;
        QVariant okuma, yazma;
        std::optional<int> beklenen;
    };
    // YetkiYok is a real answer, given for 0 and 0. Write without read, or a read right that is
    // NULL, fits no level and gives an empty optional instead.
    const Durum durumlar[] = {
        {"FATURA", 1, 0, YetkiOkuma},
        {"KASA", 1, 1, YetkiTam},
        {"SIPARIS", 0, 0, YetkiYok},
        {"IRSALIYE", 0, 1, std::nullopt},
        {"AJANDA", QVariant(), 1, std::nullopt},
    };
    for (const auto& d : durumlar) {
        hak(d.anahtar, d.okuma, d.yazma);
        EXPECT_EQ(YETKIKONTROL(QLatin1String(d.anahtar)), d.beklenen) << d.anahtar;
    }
    // Each key so far had a row, so even the two without a level raise no message.
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());

    // No row for the key: the reporter speaks and the caller refuses.
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("KULLANICILAR")), std::nullopt);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    // Outside text is a value, never part of the statement.
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA' OR '1'='1")), std::nullopt);
}

TEST_P(YetkiTesti, YoneticiSatirlaTamSatirsizRed) {
    calistir(db, QStringLiteral("UPDATE USERS SET ADM = 1 WHERE USERCODE = '002'"));
    // The row itself grants nothing, so full rights can only come from ADM.
    hak("FATURA", 0, 0);
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA")), YetkiTam);
    EXPECT_TRUE(yoneticiMi());
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("KASA")), std::nullopt)
        << "an administrator needs the row too";
}

TEST_P(YetkiTesti, BaglantisiKesilenKullaniciCikar) {
    hak("FATURA", 1, 1);
    calistir(db, QStringLiteral("UPDATE USERS SET CONNECTED = NULL WHERE USERCODE = '002'"));
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA")), YetkiTam)
        << "no value is not a disconnection";
    EXPECT_EQ(kapatma, 0);
    // The same user's session ending on another PC clears the flag alone: this one goes on.
    calistir(db, QStringLiteral("UPDATE USERS SET CONNECTED = 0, LOCK = 1 WHERE USERCODE = '002'"));
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA")), YetkiTam);
    EXPECT_EQ(kapatma, 0);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    // An administrator clears both: the program says why and closes.
    calistir(db, QStringLiteral("UPDATE USERS SET CONNECTED = 0, LOCK = 0 WHERE USERCODE = '002'"));
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA")), std::nullopt);
    EXPECT_EQ(kapatma, 1);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKesildiMesaji});
    EXPECT_FALSE(yoneticiMi());
}

// The guard fails closed: a user it cannot find, or a query that fails, lets nobody through.
TEST_P(YetkiTesti, DenetimYapilamazsaKapali) {
    hak("FATURA", 1, 1);
    // No USERS row has this code, so the session check fails before any right can count.
    oturum().AktifKullanici = QStringLiteral("009");
    EXPECT_FALSE(OTURUMKONTROL());
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA")), std::nullopt);
    oturum().AktifKullanici = QStringLiteral("002");
    // The refusal does not stick: the known user passes again at once.
    EXPECT_TRUE(OTURUMKONTROL());
    // Drops what the unknown user may have raised, so the later check sees only messages from the
    // failing queries.
    mesajlar.mesajlar.clear();
    // Makes queries on USERS fail while the connection itself stays open.
    calistir(db, QStringLiteral("ALTER TABLE USERS RENAME TO USERS_ESKI"));
    EXPECT_FALSE(OTURUMKONTROL());
    EXPECT_EQ(YETKIKONTROL(QStringLiteral("FATURA")), std::nullopt);
    EXPECT_FALSE(mesajlar.mesajlar.isEmpty()) << "the failure is told";
    EXPECT_EQ(kapatma, 0) << "a failed look is no disconnection";
    calistir(db, QStringLiteral("ALTER TABLE USERS_ESKI RENAME TO USERS"));
}

ONM_MOTORLAR(YetkiTesti);

}  // namespace
}  // namespace onm
