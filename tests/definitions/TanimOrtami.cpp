/*
 * Prepares a logged-in session over new databases for the definition tests. SetUp creates the
 * system and then the company before filling the session, whose connection strings db and sistem
 * open on each call. The question hook captures the fixture, so TearDown must put the old hooks
 * back before the object goes away.
 */
#include "definitions/TanimOrtami.h"

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void TanimTesti::SetUp() {
    MotorTesti::SetUp();
    // A skip or fatal failure in the base only returns from the base's own SetUp, so it is checked
    // again here.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    eskiKancalar_ = yonetimKancalari();
    yeniSistem();
    yeniSirket();
    Oturum& o = oturum();
    o.UygulamaYolu = klasor.path();
    o.AktifKullanici = QStringLiteral("001");
    o.AktifSirket = QStringLiteral("DENEME");
    o.Panel_Donem = QStringLiteral("2024");
    o.TemaNo = QStringLiteral("1");
    calistir(sistem(), QStringLiteral("UPDATE USERS SET CONNECTED = 1 WHERE USERCODE = '001'"));
    YonetimKancalari& k = yonetimKancalari();
    k.soruSor = [this](const QString& metin, const QString&) {
        sorular << metin;
        return soruCevabi;
    };
    k.yardimGoster = [](int) {};
}

void TanimTesti::TearDown() {
    // A test skipped during the base's SetUp never saved the hooks, so there is nothing to
    // restore.
    if (!IsSkipped()) {
        yonetimKancalari() = eskiKancalar_;
    }
    MotorTesti::TearDown();
}

QSqlDatabase TanimTesti::db() const {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QSqlDatabase TanimTesti::sistem() const {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

QVariant TanimTesti::deger(const QString& sql, std::initializer_list<QVariant> degerler) const {
    return tekDeger(db(), sql, degerler);
}

void TanimTesti::kayitEkle(int islemKod, int evrakKodu, int sil) {
    calistir(db(),
             QStringLiteral("INSERT INTO Kayit (Evrak_Kodu, Evrak_No, islem_Kod, Sil) "
                            "VALUES (?, 'T1', ?, ?)"),
             {evrakKodu, islemKod, sil});
}

}  // namespace onm::test
