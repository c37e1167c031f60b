/*
 * Fixture code for tests of the administration windows. SetUp builds a temporary application
 * folder with a template company database and a fresh system, then swaps the global hooks for
 * lambdas that record calls or return answers held in the fixture, so no dialog needs a person.
 * The helpers then add companies and users, point the shared session at a company, and read back
 * stored values. Storage is either files under the temporary folder or a PostgreSQL server, and
 * mod() decides which.
 */
#include "admin/YonetimOrtami.h"

#include <QDir>
#include <QImage>

#include "admin/FORMEKLE.h"
#include "admin/KULLANICILAR.h"
#include "admin/SIRKETAC.h"
#include "admin/SIRKETBILGILERI.h"
#include "admin/SIRKETLIST.h"
#include "core/Ortam.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void YonetimTesti::SetUp() {
    MotorTesti::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Must be copied before the assignments below overwrite the global hooks; those lambdas
    // capture this, so they must not be called once the fixture is gone.
    eskiKancalar_ = yonetimKancalari();
    Oturum& o = oturum();
    o.UygulamaYolu = klasor.path();
    QDir(klasor.path()).mkpath(QStringLiteral("MUHASEBE"));
    QDir(klasor.path()).mkpath(QStringLiteral("images"));
    const VeritabaniAdresi sablon = VeritabaniAdresi::gomulu(sirketSablonuDosyasi());
    // Opening in create mode brings the template into being, and it is closed again before
    // yeniSistem() and the test body run.
    Baglanti::ac(sablon, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    Baglanti::kapat(sablon);
    yeniSistem();
    o.AktifKullanici = QStringLiteral("001");
    o.TemaNo = QStringLiteral("1");

    YonetimKancalari& k = yonetimKancalari();
    // The answer is read at call time, so a test can change soruCevabi between two questions.
    k.soruSor = [this](const QString& metin, const QString&) {
        sorular << metin;
        return soruCevabi;
    };
    k.dosyaSec = [this](const QString&, const QString&) { return secilecekDosya; };
    k.girisiGoster = [this] { ++girisSayisi; };
    k.anaPencereEtkin = [this](bool etkin) { anaPencereDurumlari << etkin; };
    k.yardimGoster = [](int) {};
    if (mod() == DepolamaSunucu) {
        k.sunucu = [] { return *pgSunucusu(); };
        k.sunucuSablonu = benzersizAd(QStringLiteral("sb"));
        sunucudaSilinecek(k.sunucuSablonu);
    }
}

void YonetimTesti::TearDown() {
    // The pointers are all collected before the first delete, so deleting one window must not
    // destroy another in the list. A null entry is harmless to delete.
    for (QWidget* w :
         std::initializer_list<QWidget*>{KULLANICILAR::acik(), SIRKETAC::acik(), SIRKETLIST::acik(),
                                         SIRKETBILGILERI::acik(), FORMEKLE::acik()}) {
        delete w;
    }
    if (!IsSkipped()) {
        yonetimKancalari() = eskiKancalar_;
    }
    MotorTesti::TearDown();
}

// Callers must go on with the returned code: with files it equals ad, but on the server it is a
// unique name. There, the name itself and its .SIL and .SIL2 forms are registered for deletion.
QString YonetimTesti::kod(const QString& ad) {
    if (mod() != DepolamaSunucu) {
        return ad;
    }
    const QString k = benzersizAd(ad);
    for (const QString& ek : {QString(), QStringLiteral(".SIL"), QStringLiteral(".SIL2")}) {
        sunucudaSilinecek(k + ek);
    }
    return k;
}

SirketFormu YonetimTesti::form(const QString& kod, const QString& ad) {
    SirketFormu f;
    f.kod = kod;
    f.bilgi.ad = ad;
    f.bilgi.vd = QStringLiteral("Kadıköy");
    f.bilgi.vn = QStringLiteral("1234567890");
    f.bilgi.donem = QStringLiteral("2024");
    return f;
}

// A failed save is reported without stopping, so the code is returned either way. Messages are
// cleared so that the test sees just those from its own steps.
QString YonetimTesti::sirketAc(const QString& ad, const QString& donem) {
    const QString k = kod(ad);
    SirketFormu f = form(k, ad + QStringLiteral(" Ltd."));
    f.bilgi.donem = donem;
    EXPECT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Kaydedildi)
        << mesajlar.mesajlar.join("|").toStdString();
    mesajlar.mesajlar.clear();
    return k;
}

// Changes session fields only, and the period is 2024 even if sirketAc was given another.
void YonetimTesti::sirketeGir(const QString& k) {
    Oturum& o = oturum();
    o.AktifSirket = k;
    o.SirketBaglanti = sirketAdresi(k);
    o.Panel_Donem = QStringLiteral("2024");
}

// depoAdi is used as given, so with files it must include any extension.
bool YonetimTesti::depodaVar(const QString& depoAdi) const {
    if (mod() == DepolamaSunucu) {
        return Baglanti::sunucudaVar(pgSunucusu()->baskaVeritabani(depoAdi));
    }
    return QFile::exists(QDir(klasor.path()).filePath(QStringLiteral("MUHASEBE/") + depoAdi));
}

QSqlDatabase YonetimTesti::sistem() const {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

QVariant YonetimTesti::sistemDegeri(const QString& sql,
                                    std::initializer_list<QVariant> degerler) const {
    return tekDeger(sistem(), sql, degerler);
}

QVariant YonetimTesti::sirketDegeri(const QString& k, const QString& sql) const {
    return tekDeger(Baglanti::ac(sirketAdresi(k), VeritabaniTuru::Sirket), sql);
}

// Each key becomes one SECRET row with both OKUMA and YAZMA set to 1; an empty list leaves the
// user without rows there.
void YonetimTesti::kullaniciEkle(const QString& k, const QString& ad, const QStringList& anahtarlar,
                                 int adm) {
    calistir(sistem(),
             QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, CONNECTED) "
                            "VALUES (?, ?, ?, 1, 1, 0)"),
             {k, ad, adm});
    for (const QString& anahtar : anahtarlar) {
        calistir(sistem(),
                 QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) "
                                "VALUES (?, ?, 1, 1)"),
                 {k, anahtar});
    }
}

QString YonetimTesti::resimDosyasi(const QString& ad) const {
    QImage resim(4, 4, QImage::Format_RGB32);
    resim.fill(Qt::red);
    const QString yol = klasor.filePath(ad);
    // The explicit format makes the content BMP whatever extension ad has.
    resim.save(yol, "BMP");
    return yol;
}

}  // namespace onm::test
