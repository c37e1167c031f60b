/*
 * Builds the surroundings of the login tests and clears them away again. SetUp turns settings,
 * password file and web addresses to places of the test's own and replaces the login's hooks with
 * recorders. A test then calls programKlasoru, which prepares the system database, and after it
 * sirketOlustur and kullaniciEkle, which write into what that call made; the code returned by the
 * former is what links a user to the company. Settings path, environment and hooks are shared by
 * the whole process, so TearDown restores the hooks and clears the variables.
 */
#include "login/GirisOrtami.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "core/Oturum.h"
#include "core/Sifre.h"
#include "login/Ayarlar.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "login/Guncelleme.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/settings/Kayitlar.h"
#include "shell/ANAFORM.h"

namespace onm::test {

void GirisTesti::SetUp() {
    MotorTesti::SetUp();
    // A skip or fatal failure in the base only returns from the base's own SetUp, so it has to be
    // asked for here before going on.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(ayarKlasoru.isValid());
    // The path affects only QSettings objects created later, so it is set before the first REGYAZ.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
    qputenv("PGPASSFILE", ayarKlasoru.filePath("pgpass").toUtf8());
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, "KurAdresi", http.adres());
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, "GuncellemeAdresi", http.adres());

    // The hooks below capture this, so the earlier set is kept to be put back before the fixture
    // is destroyed.
    eskiKancalar_ = girisKancalari();
    GirisKancalari& k = girisKancalari();
    k.SIRKETAC = [this] { ++sirketAcmaSayisi; };
    k.AJANDAYUKLE = [this] { ++ajandaSayisi; };
    k.YENILIKLER = [this] { ++yeniliklerSayisi; };
    k.HATIRLATMA = [this] { ++hatirlatmaSayisi; };
    // An empty yeniSifre plays the user who gives up the question; the counter tells whether it
    // was asked at all.
    k.yeniSifreIste = [this] {
        ++sifreSorusu;
        return yeniSifre;
    };
    k.soruSor = [this](const QString& metin) {
        sorular << metin;
        return soruCevabi;
    };
    // The path is recorded and success reported, but no program is started.
    k.programBaslat = [this](const QString& yol) {
        baslatilanlar << yol;
        return true;
    };
}

void GirisTesti::TearDown() {
    // The windows go first, while the hooks and connections they may use still exist; deleting a
    // null pointer does nothing.
    delete GIRIS::acik();
    delete ANAFORM::yuklu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    girisKancalari() = eskiKancalar_;
    qunsetenv("PGPASSWORD");
    qunsetenv("PGPASSFILE");
    MotorTesti::TearDown();
}

void GirisTesti::programKlasoru() {
    baslangicOrtaminiHazirla(klasor.path());
    if (mod() == DepolamaSunucu) {
        const VeritabaniAdresi pg = *pgSunucusu();
        calistir(sistem(), "UPDATE config SET Crc = 1");
        calistir(sistem(), "INSERT INTO config (ID, Tema_Adi) VALUES (1099, ?)",
                 {QStringLiteral("%1:%2").arg(pg.sunucu).arg(pg.port)});
        calistir(sistem(), "INSERT INTO config (ID, Tema_Adi) VALUES (1199, ?)", {pg.kullanici});
        // The preparation ran before Crc became 1, so the session still has the mode read then and
        // is set by hand.
        oturum().DepolamaModu = DepolamaSunucu;
    }
    const QString guncelleyici = klasor.filePath(guncelleyiciAdi());
    QFile dosya(guncelleyici);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    QFile surum(guncelleyici + ".surum");
    ASSERT_TRUE(surum.open(QIODevice::WriteOnly));
    surum.write(GuncelleyiciSurumu.toUtf8());
}

QString GirisTesti::sirketOlustur(const QString& donem) {
    VeritabaniAdresi adres;
    QString kod;
    if (mod() == DepolamaSunucu) {
        kod = benzersizAd(QStringLiteral("sirket"));
        sunucudaSilinecek(kod);
        adres = pgSunucusu()->baskaVeritabani(kod);
    } else {
        // QDir also counts the entries . and .., so in an otherwise empty folder the first company
        // is DEMO2; its file DEMO2.db then makes the next one DEMO3.
        kod = QStringLiteral("DEMO%1").arg(QDir(klasor.filePath("MUHASEBE")).count());
        adres = VeritabaniAdresi::gomulu(klasor.filePath("MUHASEBE/" + kod + ".db"));
    }
    // Logging in is under test, not making a company: a copy of the template, which the same
    // steps made.
    sablonKopyasi(VeritabaniTuru::Sirket, adres);
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    // The company record's table comes with the company schema; only its year is read here.
    calistir(db, "CREATE TABLE IF NOT EXISTS SIRKET (SIRKETCODE VARCHAR(20), DONEM VARCHAR(20))");
    calistir(db, "INSERT INTO SIRKET (SIRKETCODE, DONEM) VALUES (?, ?)", {kod, donem});
    // A row is added only if the template brought none, so the table never gets a second one here.
    if (tekDeger(db, "SELECT COUNT(*) FROM PARATANIM").toInt() == 0) {
        calistir(db, "INSERT INTO PARATANIM (TUTARKURUS) VALUES (2)");
    }
    return kod;
}

void GirisTesti::kullaniciEkle(const QString& kod, const QString& ad,
                               const std::optional<QString>& sifre, const QStringList& sirketler,
                               int adm, int aktive, int kilit) {
    // Without a password the column is NULL, whereas an empty string would still be stored as a
    // hash. LOCK works in reverse: 1 lets the user in and 0 is the locked state.
    calistir(
        sistem(),
        "INSERT INTO USERS (USERCODE, USERAD, Password, ADM, AKTIVE, LOCK, CONNECTED) "
        "VALUES (?, ?, ?, ?, ?, ?, 0)",
        {kod, ad, sifre ? QVariant(sifreOzeti(*sifre)) : QVariant(QMetaType::fromType<QString>()),
         adm, aktive, kilit});
    calistir(sistem(),
             "INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES (?, 'HATIRLATMA', 1, 0)",
             {kod});
    // The company need not exist, and a name given twice makes two rows; the list test relies on
    // both.
    for (const QString& sirket : sirketler) {
        calistir(sistem(), "INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)",
                 {kod, sirket});
    }
}

QSqlDatabase GirisTesti::sistem() const {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

QVariant GirisTesti::sistemDegeri(const QString& sql,
                                  std::initializer_list<QVariant> degerler) const {
    return tekDeger(sistem(), sql, degerler);
}

QByteArray kurSayfasi(const char* usdAlis, const char* usdSatis, const char* euroAlis,
                      const char* euroSatis) {
    // The name is padded to 28 characters and each rate to 13, so buying starts 28 and selling 41
    // characters after the start of the name. Longer text is not cut and would shift the fields
    // behind it.
    auto satir = [](const char* ad, const char* kod, const char* alis, const char* satis) {
        return QByteArray("1 ") + kod + "\t" + QByteArray(ad).leftJustified(28, ' ') +
               QByteArray(alis).leftJustified(13, ' ') + QByteArray(satis).leftJustified(13, ' ') +
               "\n";
    };
    return "<html><body><pre>\nT.C. MERKEZ BANKASI GOSTERGE NITELIGINDEKI KURLAR\n" +
           satir("ABD DOLARI", "USD", usdAlis, usdSatis) +
           satir("EURO", "EUR", euroAlis, euroSatis) + "</pre></body></html>\n";
}

}  // namespace onm::test
