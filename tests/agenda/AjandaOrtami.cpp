/*
 * Extends the cash test fixture with a second connection, to the system database, and a small set
 * of users there. Tests then save entries through the agenda's own save function and switch the
 * session's user and rights. Entries go to the company connection, while users and rights go to
 * the system one.
 */
#include "agenda/AjandaOrtami.h"

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void AjandaTesti::SetUp() {
    KasaTesti::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it must be
    // checked here before the session's connection is used.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    sistemDb = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
    // The first administrator of the template is 001; here it is called "ali".
    calistir(sistemDb, QStringLiteral("UPDATE USERS SET USERAD = 'ali', CONNECTED = 1 WHERE "
                                      "USERCODE = '001'"));
    const struct {
        const char* kod;
        const char* ad;
        int aktif;
    } kullanicilar[] = {{"007", "ayşe", 1}, {"010", "veli", 1}, {"009", "eski", 0}};
    for (const auto& k : kullanicilar) {
        calistir(sistemDb,
                 QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, CONNECTED) "
                                "VALUES (?, ?, 0, ?, 1)"),
                 {QString::fromUtf8(k.kod), QString::fromUtf8(k.ad), k.aktif});
    }
}

void AjandaTesti::TearDown() {
    // A held QSqlDatabase counts as a use of its connection, so it is released before the base
    // cleans up.
    sistemDb = QSqlDatabase();
    KasaTesti::TearDown();
}

qlonglong AjandaTesti::girdi(const QDate& bas, const QDate& bit, const QString& saat,
                             const QString& bitSaat, const QString& kullanicilar,
                             const QString& baslik) {
    AjandaGirdisi g;
    g.tarih = bas;
    g.bitTarih = bit;
    g.saat = saat;
    g.bitSaat = bitSaat;
    g.baslik = baslik;
    g.kullanicilar = kullanicilar;
    // EXPECT rather than ASSERT, since ASSERT cannot return from a non-void function; after a
    // failed save the test carries on.
    EXPECT_EQ(ajandaKaydet(db, g), std::nullopt);
    return g.id;
}

QDateTime AjandaTesti::an(const QString& metin) {
    // Text that does not fit the pattern gives an invalid QDateTime, not an error.
    return QDateTime::fromString(metin, QStringLiteral("dd.MM.yyyy hh:mm"));
}

void AjandaTesti::kullaniciOl(const QString& kod, const QString& anahtar, int okuma, int yazma) {
    // Clearing the pair first lets a repeated call replace the rights instead of adding a second
    // row.
    calistir(sistemDb, QStringLiteral("DELETE FROM SECRET WHERE USERCODE = ? AND FORMADI = ?"),
             {kod, anahtar});
    calistir(sistemDb,
             QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES "
                            "(?, ?, ?, ?)"),
             {kod, anahtar, okuma, yazma});
    oturum().AktifKullanici = kod;
}

}  // namespace onm::test
