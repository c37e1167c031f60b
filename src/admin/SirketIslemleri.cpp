/*
 * Creates, changes, renames, deletes and lists companies, each of which is a database of its own:
 * a file in the MUHASEBE folder or a database on the server, depending on the storage mode. A save
 * or delete runs as a writer inside kayitBasarili on the system database, checks the code, the
 * rights and whether the company is open, and then changes the company's database and its user
 * links in SRKTUSERS. File copies and database renames cannot be rolled back by a transaction, so
 * their reversals are collected in a GeriAlma, which runs them unless tamamla is reached. In a
 * save the picture is put in place last, because that step has no reversal.
 */
#include "admin/SirketIslemleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStorageInfo>
#include <cstdio>
#include <functional>
#include <vector>

#include "admin/YonetimKancalari.h"
#include "admin/YonetimYetkisi.h"
#include "core/Bakim.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Ortam.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

constexpr int DosyaBulunamadi = 53;
constexpr int DosyaErisimHatasi = 75;

const QString SirketKoduBos = QStringLiteral("Lütfen Şirket Kodunu Seçiniz.");
const QString SirketAdiBos = QStringLiteral("Lütfen Şirket Adını Giriniz.");
const QString VergiDairesiBos = QStringLiteral("Lütfen Vergi Dairesini Giriniz.");
const QString VergiNoBos = QStringLiteral("Lütfen Vergi No Giriniz.");
const QString DonemBos = QStringLiteral("Lütfen Dönem Bilgisi Giriniz");
const QString DonemGecersiz =
    QStringLiteral("Lütfen Dönem Bilgisini Dört Haneli Yıl Olarak Giriniz (örneğin 2024).");

bool sunucuKipi() {
    return oturum().DepolamaModu == DepolamaSunucu;
}

QDir muhasebe() {
    return QDir(QDir(oturum().UygulamaYolu).filePath(QStringLiteral("MUHASEBE")));
}

// The quotes make PostgreSQL keep the letter case and accept a dot, as in ABC.SIL.
QString tirnakli(const QString& ad) {
    return QLatin1Char('"') + ad + QLatin1Char('"');
}

// Undoes the steps of a unit that did not finish, last first.
class GeriAlma {
  public:
    GeriAlma() = default;
    // Not copyable: a copy would run the same reversals a second time.
    GeriAlma(const GeriAlma&) = delete;
    GeriAlma& operator=(const GeriAlma&) = delete;
    ~GeriAlma() {
        if (tamam_) {
            return;
        }
        // Backwards, because a later step builds on an earlier one: a moved company gets its links
        // back before its database is renamed back.
        for (auto adim = adimlar_.rbegin(); adim != adimlar_.rend(); ++adim) {
            // The destructor usually runs while another exception is on its way; a second one
            // leaving it would end the program.
            try {
                (*adim)();
            } catch (...) {
                // The rest is still undone; the caller reports the first error.
            }
        }
    }
    void ekle(std::function<void()> adim) { adimlar_.push_back(std::move(adim)); }
    // Call it after the last step that can fail; from then on nothing is undone.
    void tamamla() { tamam_ = true; }

  private:
    std::vector<std::function<void()>> adimlar_;
    bool tamam_ = false;
};

// The second trim removes a space the cut may leave at the end: "AB CD" cut to 3 is "AB ", which
// becomes "AB".
QString kirp(const QString& metin, int uzunluk) {
    return metin.trimmed().left(uzunluk).trimmed();
}

// Turns a failed step into a VeriHatasi, so that it leaves the caller at once and a GeriAlma there
// undoes the earlier steps.
void dosyaKomutu(bool basarili, int numara, const QString& ayrinti) {
    if (!basarili) {
        throw VeriHatasi(numara, ayrinti);
    }
}

// Whether the folder's disk lacks room for `gereken` bytes.
bool yerYetersiz(const QString& klasor, qint64 gereken) {
    QStorageInfo disk(klasor);
    disk.refresh();
    // A disk that cannot be examined counts as having room; the copy is then tried and reports its
    // own failure.
    return disk.isValid() && disk.bytesAvailable() < gereken;
}

void sqliteDosyalariniSil(const QString& dosya) {
    // SQLite keeps the -wal and -shm files beside a database in WAL mode. They go with it, so that
    // a later file of the same name does not meet a foreign log. A missing one is no error, since
    // the results are not looked at.
    for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(dosya + ek);
    }
}

// Moves a company file once no other program has it open: the exclusive lock fails while one
// does. What the log file still held is written into the file first.
void dosyayiTasi(const QString& eski, const QString& yeni) {
    dosyaKomutu(QFileInfo::exists(eski), DosyaBulunamadi, eski);
    // Asked beforehand because rename on POSIX systems replaces an existing target without a word.
    dosyaKomutu(!QFileInfo::exists(yeni), HataNo::AyniAnahtar, yeni);
    // This program's own connection would otherwise hold the file and make the exclusive lock
    // below fail.
    Baglanti::kapat(VeritabaniAdresi::gomulu(eski));
    GeciciBaglanti baglanti(VeritabaniAdresi::gomulu(eski));
    QSqlQuery q(baglanti.db());
    // The order matters. A zero timeout makes a busy file fail at once instead of waiting, and the
    // exclusive mode must be set before the transaction so that the lock outlives the COMMIT. The
    // checkpoint then empties the log into the main file, because only that file is renamed below.
    for (const char* komut : {"PRAGMA busy_timeout=0", "PRAGMA locking_mode=EXCLUSIVE",
                              "BEGIN EXCLUSIVE", "COMMIT", "PRAGMA wal_checkpoint(TRUNCATE)"}) {
        dosyaKomutu(q.exec(QString::fromLatin1(komut)), HataNo::DosyaKullanimda, eski);
    }
    // Renamed while the connection still holds the lock, so that no other program starts working
    // in the file in between.
    dosyaKomutu(
        std::rename(QFile::encodeName(eski).constData(), QFile::encodeName(yeni).constData()) == 0,
        DosyaErisimHatasi, yeni);
}

void veritabaniniTasi(const QString& eski, const QString& yeni) {
    const VeritabaniAdresi sunucu = sirketSunucusu();
    // PostgreSQL refuses to rename a database that has sessions, this program's own included.
    Baglanti::kapat(sunucu.baskaVeritabani(eski));
    Baglanti::sunucuKomutu(sunucu, QStringLiteral("ALTER DATABASE ") + tirnakli(eski) +
                                       QStringLiteral(" RENAME TO ") + tirnakli(yeni));
}

// The name of a company's database in its storage: the file name or the database name.
QString depoAdi(const QString& kod) {
    return sunucuKipi() ? kod : kod + SirketUzantisi;
}

// Gives a company's database another name (storage names), in either storage.
void sirketiYenidenAdlandir(const QString& eski, const QString& yeni) {
    // Takes storage names, not codes, because a deleted company's name carries no company
    // extension; callers pass codes through depoAdi first.
    if (sunucuKipi()) {
        veritabaniniTasi(eski, yeni);
    } else {
        dosyayiTasi(muhasebe().filePath(eski), muhasebe().filePath(yeni));
    }
}

// A deleted company's storage name that is still free: <code>.SIL, then <code>.SIL2, ...
QString silinmisAd(const QString& kod) {
    QStringList mevcut;
    if (sunucuKipi()) {
        // The list of databases is shared by the whole server, so it can be read from the postgres
        // database without opening a company.
        GeciciBaglanti b(sirketSunucusu().baskaVeritabani(QStringLiteral("postgres")));
        QSqlQuery q(b.db());
        dosyaKomutu(q.exec(QStringLiteral("SELECT datname FROM pg_database")), HataNo::SqlHatasi,
                    QStringLiteral("pg_database"));
        while (q.next()) {
            mevcut << q.value(0).toString();
        }
    } else {
        mevcut = muhasebe().entryList(QDir::Files);
    }
    // The first try has no number. With ABC.SIL and ABC.SIL2 taken, n = 3 gives ABC.SIL3. The list
    // is finite, so a free name is reached.
    for (int n = 1;; ++n) {
        const QString ad = kod + SilinmisUzanti + (n == 1 ? QString() : QString::number(n));
        if (!mevcut.contains(ad)) {
            return ad;
        }
    }
}

// Copies the chosen picture beside its place; put in place only when the rest succeeded.
QString resmiHazirla(const QString& kod, const QString& secilen, GeriAlma& geri) {
    // No picture was chosen: the empty answer makes resmiYerlestir leave the present one alone.
    if (secilen.isEmpty()) {
        return QString();
    }
    // In the same folder as its target, so the later rename stays on one file system and needs no
    // second copy.
    const QString gecici = sirketResmi(kod) + QStringLiteral(".yeni");
    // QFile::copy does not overwrite, so a .yeni file left from an earlier run would make it fail.
    QFile::remove(gecici);
    dosyaKomutu(QFile::copy(secilen, gecici), DosyaBulunamadi, secilen);
    geri.ekle([gecici] { QFile::remove(gecici); });
    return gecici;
}

// Has no reversal of its own, since the picture it replaces is gone. Callers therefore run it
// after the record is committed and directly before tamamla.
void resmiYerlestir(const QString& gecici, const QString& kod) {
    if (gecici.isEmpty()) {
        return;
    }
    dosyaKomutu(std::rename(QFile::encodeName(gecici).constData(),
                            QFile::encodeName(sirketResmi(kod)).constData()) == 0,
                DosyaErisimHatasi, sirketResmi(kod));
}

// What the company window writes of the one company row, as one record: the start numbers
// and the lot switch are moved by other windows (an invoice moves its start number), so they
// never make this window's save stale.
SurumKaynagi sirketKaynagi() {
    return {QStringLiteral("SELECT SIRKETCODE, SIRKETAD, Adres, il, VD, VN, DONEM, Tel1, Fax, "
                           "Web, email, AKTIVE, LOGO FROM SIRKET"),
            QStringLiteral("SELECT SIRKETCODE FROM SIRKET"),
            {}};
}

// The one rule over the shown company's record, asked first inside the write's transaction.
void kaydiDenetle(const QSqlDatabase& db, const QString& surum) {
    // Throws rather than answers, so that the enclosing sirketteYaz never reaches its commit.
    if (const std::optional<QString> ret = kayitReddi(kayitDurumu(db, sirketKaynagi(), surum),
                                                      SurumMesaji::Acilmamis, SurumMesaji::Kayit)) {
        throw KayitReddi{*ret};
    }
}

using SirketYazimi = std::function<std::optional<QString>(const QSqlDatabase&)>;

// A writer whose refusal by the version rule is told as its other refusals are.
SirketYazimi reddiSoyler(SirketYazimi is) {
    return [is = std::move(is)](const QSqlDatabase& db) -> std::optional<QString> {
        try {
            // By the time the refusal is caught here, the GeriAlma objects inside the writer have
            // already run, so a renamed database has its old name back before the text is passed
            // on.
            return is(db);
        } catch (const KayitReddi& ret) {
            return ret.mesaj;
        }
    };
}

// Writes the one company record: the row there is rewritten, an empty table gets one.
void kaydiYaz(const QSqlDatabase& db, const QString& kod, const SirketKaydi& b) {
    // The order follows the placeholders of both statements below, with the code last; a new
    // column has to be added in the list and in both statements at the same position.
    const std::initializer_list<QVariant> degerler = {kirp(b.il, 40),
                                                      kirp(b.ad, 250),
                                                      kirp(b.adres, 250),
                                                      kirp(b.vd, 30),
                                                      kirp(b.vn, 30),
                                                      b.donem.trimmed(),
                                                      kirp(b.tel, 17),
                                                      kirp(b.fax, 17),
                                                      kirp(b.web, 50),
                                                      kirp(b.email, 50),
                                                      kod};
    // Decides between the two statements: without a row the UPDATE would change nothing and still
    // succeed.
    const bool bos = tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM SIRKET")).toInt() == 0;
    if (bos) {
        calistir(db,
                 QStringLiteral("INSERT INTO SIRKET (il, SIRKETAD, Adres, VD, VN, DONEM, Tel1, "
                                "Fax, Web, email, SIRKETCODE, AKTIVE, LOGO) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, '')"),
                 degerler);
    } else {
        // No WHERE: the table holds the one company row, and its old code may differ from the new
        // one after a rename.
        calistir(db,
                 QStringLiteral("UPDATE SIRKET SET il = ?, SIRKETAD = ?, Adres = ?, VD = ?, "
                                "VN = ?, DONEM = ?, Tel1 = ?, Fax = ?, Web = ?, email = ?, "
                                "SIRKETCODE = ?, AKTIVE = 1, LOGO = ''"),
                 degerler);
    }
}

// Runs a write on a company's database in a transaction of its own. A connection the server
// dropped meanwhile counts as the server not answering: the window's save, which watches the
// system database, then says that nothing was saved.
void sirketteYaz(const VeritabaniAdresi& adres,
                 const std::function<void(const QSqlDatabase&)>& yaz) {
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    try {
        Islem islem(db);
        yaz(db);
        islem.onayla();
    } catch (const VeriHatasi& hata) {
        // The connection's state tells the cases apart. Still open, the error belongs to the
        // statement and goes on unchanged; closed, it gets the number for a silent server and
        // keeps its details.
        if (db.isOpen()) {
            throw;
        }
        throw VeriHatasi(HataNo::SunucuCevapVermedi, hata.ayrinti());
    }
}

void kaydiYaz(const VeritabaniAdresi& adres, const QString& kod, const SirketKaydi& b) {
    sirketteYaz(adres, [&](const QSqlDatabase& db) { kaydiYaz(db, kod, b); });
}

// Rewrites the shown company's record while it is the version the window loaded, then runs
// `sonra` in the same transaction; answers the record's version after.
QString kaydiYenile(const VeritabaniAdresi& adres, const QString& kod, const SirketFormu& f,
                    const std::function<void()>& sonra = {}) {
    // Filled inside the transaction and returned only after the commit; a refusal or error leaves
    // by exception, so no version of an unsaved record gets out.
    QString surum;
    sirketteYaz(adres, [&](const QSqlDatabase& db) {
        // First, so that a stale form is refused before anything is written.
        kaydiDenetle(db, f.surum);
        kaydiYaz(db, kod, f.bilgi);
        // An exception from here also prevents the commit, which ties the record to what the
        // caller does in this step.
        if (sonra) {
            sonra();
        }
        // Read before the commit, so it is the version of this write and not of a later one by
        // somebody else. The window needs it for its next save.
        surum = surumOku(db, sirketKaynagi());
    });
    return surum;
}

// The template copied under the code; undone by removing the copy.
void sablondanKopyala(const QString& kod, GeriAlma& geri) {
    const VeritabaniAdresi adres = sirketAdresi(kod);
    if (sunucuKipi()) {
        const VeritabaniAdresi sunucu = sirketSunucusu();
        const QString sablon = yonetimKancalari().sunucuSablonu;
        sunucuSablonunuHazirla(sunucu, sablon);
        // The server makes the copy itself. CREATE DATABASE cannot run inside a transaction block,
        // which is why its reversal is a DROP.
        Baglanti::sunucuKomutu(sunucu, QStringLiteral("CREATE DATABASE ") + tirnakli(kod) +
                                           QStringLiteral(" TEMPLATE ") + tirnakli(sablon));
        // Captured by value, since the step may run after this function has returned. FORCE ends
        // sessions that would otherwise block the drop.
        geri.ekle([adres, sunucu, kod] {
            Baglanti::kapat(adres);
            Baglanti::sunucuKomutu(sunucu, QStringLiteral("DROP DATABASE IF EXISTS ") +
                                               tirnakli(kod) + QStringLiteral(" WITH (FORCE)"));
        });
        return;
    }
    // The folder is made when the first company is created in a new installation.
    dosyaKomutu(muhasebe().exists() || QDir().mkpath(muhasebe().path()), 76, muhasebe().path());
    const QString sablon = sirketSablonuDosyasi();
    dosyaKomutu(QFileInfo::exists(sablon), DosyaBulunamadi, sablon);
    // Checked before the copy, so that a full disk is told without leaving a partial file.
    const qint64 gereken = QFileInfo(sablon).size();
    dosyaKomutu(!yerYetersiz(muhasebe().path(), gereken), HataNo::DiskDolu, muhasebe().path());
    if (!QFile::copy(sablon, adres.dosya)) {
        // A copy that failed for want of room says so, not that the path is wrong.
        throw VeriHatasi(
            yerYetersiz(muhasebe().path(), gereken) ? HataNo::DiskDolu : DosyaErisimHatasi,
            adres.dosya);
    }
    // Registered only after the copy succeeded. QFile::copy fails when the target exists, and an
    // earlier registration would then delete a file this call did not make.
    geri.ekle([adres] {
        Baglanti::kapat(adres);
        sqliteDosyalariniSil(adres.dosya);
    });
}

// Builds the company from the outside in: database, picture copy, record, link to the user,
// picture in place. An error at one of these steps removes what the earlier ones made, down to the
// copied database.
void yeniSirket(const QString& kod, const SirketFormu& f) {
    GeriAlma geri;
    sablondanKopyala(kod, geri);
    // Before the record is written, so that an unreadable picture stops the save early.
    const QString resim = resmiHazirla(kod, f.secilenLogo, geri);
    kaydiYaz(sirketAdresi(kod), kod, f.bilgi);
    const QString kullanici = oturum().AktifKullanici;
    // The link makes the new company show up in sirketListesi for a user who is not an
    // administrator. Without a user name there is nobody to link.
    if (!kullanici.isEmpty()) {
        calistir(sistemVeritabani(),
                 QStringLiteral("INSERT INTO SRKTUSERS (SIRKETCODE, USERCODE) VALUES (?, ?)"),
                 {kod, kullanici});
        geri.ekle([kod, kullanici] {
            calistir(sistemVeritabani(),
                     QStringLiteral("DELETE FROM SRKTUSERS WHERE SIRKETCODE = ? AND USERCODE = ?"),
                     {kod, kullanici});
        });
    }
    resmiYerlestir(resim, kod);
    geri.tamamla();
    if (sunucuKipi()) {
        mesajGoster(SirketEklendiMesaji);
    }
}

// Whether the company is the one this program is logged into.
bool acikSirketMi(const QString& kod) {
    const Oturum& o = oturum();
    // Either test is enough. The name is compared without regard to case, and the address also
    // finds the company when the session's code is empty or differs.
    return (!o.AktifSirket.isEmpty() && o.AktifSirket.compare(kod, Qt::CaseInsensitive) == 0) ||
           (!o.SirketBaglanti.bos() && o.SirketBaglanti.anahtar() == sirketAdresi(kod).anahtar());
}

// Renames first and compares afterwards. Moving A1 to A2 with a stale form: the database becomes
// A2, kaydiYenile refuses, the picture copy is removed and the database is A1 again; the links
// were never touched.
QString sirketiTasi(const QString& eski, const QString& yeni, const SirketFormu& f) {
    GeriAlma geri;
    sirketiYenidenAdlandir(depoAdi(eski), depoAdi(yeni));
    // The connection opened under the new name has to be closed first, or the rename back would
    // fail on it.
    geri.ekle([eski, yeni] {
        Baglanti::kapat(sirketAdresi(yeni));
        sirketiYenidenAdlandir(depoAdi(yeni), depoAdi(eski));
    });
    const QString resim = resmiHazirla(yeni, f.secilenLogo, geri);
    // The record's transaction stays open until the links have moved. The database can only
    // be renamed with no connection to it, so the record is compared under its new name: a
    // refusal renames it back.
    const QString surum = kaydiYenile(sirketAdresi(yeni), yeni, f, [&] {
        const QString tasi =
            QStringLiteral("UPDATE SRKTUSERS SET SIRKETCODE = ? WHERE SIRKETCODE = ?");
        calistir(sistemVeritabani(), tasi, {yeni, eski});
        // Covers a failure after the links have moved, such as the commit of the company's record.
        geri.ekle([tasi, eski, yeni] { calistir(sistemVeritabani(), tasi, {eski, yeni}); });
    });
    resmiYerlestir(resim, yeni);
    geri.tamamla();
    return surum;
}

QString sirketiGuncelle(const QString& kod, const SirketFormu& f) {
    GeriAlma geri;
    // Copied before the record is written and put in place after it, so a refused save leaves the
    // present picture as it was.
    const QString resim = resmiHazirla(kod, f.secilenLogo, geri);
    const QString surum = kaydiYenile(sirketAdresi(kod), kod, f);
    resmiYerlestir(resim, kod);
    geri.tamamla();
    return surum;
}

}  // namespace

VeritabaniAdresi sirketSunucusu() {
    const VeritabaniAdresi& acik = oturum().SirketBaglanti;
    // The server of the open company wins; the configured one serves when no company is open or
    // the open one is a file.
    VeritabaniAdresi sunucu = acik.sunucuMu() ? acik : yonetimKancalari().sunucu();
    // The address names a server only; callers pick the database with baskaVeritabani.
    sunucu.ad.clear();
    return sunucu;
}

// Only builds the address and does not look whether the company exists; kayitliSirket answers
// that.
VeritabaniAdresi sirketAdresi(const QString& kod) {
    if (sunucuKipi()) {
        return sirketSunucusu().baskaVeritabani(kod);
    }
    return VeritabaniAdresi::gomulu(muhasebe().filePath(kod + SirketUzantisi));
}

QString sirketResmi(const QString& kod) {
    return QDir(oturum().UygulamaYolu).filePath(QStringLiteral("images/") + kod + ResimUzantisi);
}

QStringList sirketKodlari() {
    QStringList adlar;
    if (sunucuKipi()) {
        GeciciBaglanti b(sirketSunucusu().baskaVeritabani(QStringLiteral("postgres")));
        QSqlQuery q(b.db());
        if (!q.exec(QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate"))) {
            throw VeriHatasi::sqlden(q.lastError());
        }
        while (q.next()) {
            adlar << q.value(0).toString();
        }
        // Removed by name as well, since the program's template need not carry the server's
        // template mark.
        adlar.removeAll(yonetimKancalari().sunucuSablonu);
        adlar.removeAll(QStringLiteral("postgres"));
    } else {
        const QDir klasor = muhasebe();
        dosyaKomutu(klasor.exists(), 76, klasor.path());
        for (const QFileInfo& dosya :
             klasor.entryInfoList({QLatin1Char('*') + SirketUzantisi}, QDir::Files)) {
            // The name filter of QDir ignores case, so the extension is compared once more
            // exactly; mid(1) drops its dot because suffix() comes without one.
            if (dosya.suffix() == SirketUzantisi.mid(1)) {
                adlar << dosya.completeBaseName();
            }
        }
    }
    QStringList kodlar;
    for (const QString& ad : adlar) {
        // Drops databases and files whose names could not be a company code.
        if (gecerliVeritabaniAdi(ad)) {
            kodlar << ad;
        }
    }
    // Codes that differ only in case are then ordered exactly, ABC before abc, so the order does
    // not change from call to call.
    std::sort(kodlar.begin(), kodlar.end(), [](const QString& a, const QString& b) {
        const int fark = a.compare(b, Qt::CaseInsensitive);
        return fark != 0 ? fark < 0 : a < b;
    });
    return kodlar;
}

std::optional<QString> kayitliSirket(const QString& kod) {
    for (const QString& mevcut : sirketKodlari()) {
        if (mevcut.compare(kod, Qt::CaseInsensitive) == 0) {
            // The stored spelling, not the one asked for: asked for abc, a stored ABC is answered
            // as ABC. Callers compare the answer with their code to tell an exact match from a
            // mere likeness.
            return mevcut;
        }
    }
    return std::nullopt;
}

std::optional<SirketKaydi> sirketKaydiOku(const VeritabaniAdresi& adres) {
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    const TutarliOkuma tutarli(db);
    Sorgu s(db, QStringLiteral("SELECT SIRKETCODE, SIRKETAD, Adres, il, VD, VN, DONEM, Tel1, Fax, "
                               "Web, email, LOGO, Ftr_Bas, Fis_Bas FROM SIRKET"));
    s.calistir();
    // An empty table gives no value, while a failed read throws; callers can tell the two apart.
    if (!s.sonraki()) {
        return std::nullopt;
    }
    SirketKaydi k;
    // The fields stand in the order of the first twelve columns of the SELECT. A column inserted
    // there has to be inserted here too, and it shifts positions 12 and 13 below.
    QString* metinler[] = {&k.kod,   &k.ad,  &k.adres, &k.il,  &k.vd,    &k.vn,
                           &k.donem, &k.tel, &k.fax,   &k.web, &k.email, &k.logo};
    for (int i = 0; i < 12; ++i) {
        *metinler[i] = s.deger(i).toString();
    }
    k.ftrBas = s.deger(12);
    k.fisBas = s.deger(13);
    // The version goes into the form and comes back with a save or delete, where kaydiDenetle
    // compares it.
    k.surum = surumOku(db, sirketKaynagi());
    return k;
}

QList<SirketListeSatiri> sirketListesi() {
    QStringList kodlar = sirketKodlari();
    // Administrators see every listed company, others only those linked to them in SRKTUSERS. The
    // links are compared exactly, case included.
    if (!yoneticiMi()) {
        QSet<QString> bagli;
        Sorgu s(sistemVeritabani(),
                QStringLiteral("SELECT SIRKETCODE FROM SRKTUSERS WHERE USERCODE = ?"),
                {oturum().AktifKullanici});
        s.calistir();
        while (s.sonraki()) {
            bagli.insert(s.deger(0).toString());
        }
        kodlar.removeIf([&](const QString& kod) { return !bagli.contains(kod); });
    }
    QList<SirketListeSatiri> satirlar;
    for (const QString& kod : kodlar) {
        const VeritabaniAdresi adres = sirketAdresi(kod);
        try {
            // Read as it is: listing brings no database to a newer schema.
            GeciciBaglanti b(adres);
            Sorgu s(b.db(), QStringLiteral("SELECT SIRKETCODE, SIRKETAD, DONEM FROM SIRKET"));
            s.calistir();
            if (!s.sonraki()) {
                // A database without a company row has nothing to show and is left out.
                continue;
            }
            // The first code comes from the record, the last is the storage code, which the list
            // uses to open the company.
            satirlar.append({s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                             adres.sunucuMu() ? kod : QFileInfo(adres.dosya).fileName(), kod});
        } catch (const VeriHatasi&) {
            // An unreadable company is left out; the others are still listed.
        }
    }
    return satirlar;
}

bool sirketOlusturabilir() {
    return yazmaYetkisiVar(SirketAcAnahtari);
}

// Administrators pass without a link. Others need both the link to this company and the write
// right; the right is not asked for when the link is missing.
bool sirketiDegistirebilir(const QString& kod) {
    if (yoneticiMi()) {
        return true;
    }
    const bool bagli = tekDeger(sistemVeritabani(),
                                QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS WHERE USERCODE = ? "
                                               "AND SIRKETCODE = ?"),
                                {oturum().AktifKullanici, kod})
                           .toInt() > 0;
    return bagli && yazmaYetkisiVar(SirketAcAnahtari);
}

bool giristeSirketAcilabilir() {
    bool olabilir = false;
    try {
        olabilir = sirketOlusturabilir();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        // An error counts as no, and returning here keeps the second message from following the
        // first.
        return false;
    }
    if (!olabilir) {
        mesajGoster(SirketIcinYoneticiye);
    }
    return olabilir;
}

bool sirketFormuGecerli(const SirketFormu& f) {
    // The whole text must be four digits: 2024 passes, 24 and 2024/25 do not.
    static const QRegularExpression yil(QStringLiteral("\\A[0-9]{4}\\z"));
    // The order is the order in which the user is told. An empty field comes before the test of
    // its form, so an empty year gets the message for a missing one and not for a wrong one.
    const struct {
        bool gecerli;
        const QString& mesaj;
    } denetimler[] = {
        {!f.kod.trimmed().isEmpty(), SirketKoduBos},
        {gecerliVeritabaniAdi(f.kod.trimmed()), GecersizSirketKodu},
        {!f.bilgi.ad.trimmed().isEmpty(), SirketAdiBos},
        {!f.bilgi.vd.trimmed().isEmpty(), VergiDairesiBos},
        {!f.bilgi.vn.trimmed().isEmpty(), VergiNoBos},
        {!f.bilgi.donem.trimmed().isEmpty(), DonemBos},
        {yil.match(f.bilgi.donem.trimmed()).hasMatch(), DonemGecersiz},
    };
    for (const auto& d : denetimler) {
        if (!d.gecerli) {
            mesajGoster(d.mesaj);
            return false;
        }
    }
    return true;
}

SirketKaydetSonucu SIRKETKAYDET(const SirketFormu& form) {
    // The outcome is "stopped" until the writer says otherwise, so a refusal or an error needs no
    // assignment; only a code conflict and a completed save replace it.
    SirketKaydetSonucu sonuc{SirketSonucu::Durdu, form.kod.trimmed(), form.eskiKod.trimmed()};
    const QString kod = sonuc.kod;
    const QString eski = sonuc.eskiKod;
    kayitBasarili(oturum().SistemBaglanti, VeritabaniTuru::Sistem,
                  reddiSoyler([&](const QSqlDatabase&) -> std::optional<QString> {
                      if (!gecerliVeritabaniAdi(kod)) {
                          return GecersizSirketKodu;
                      }
                      // An empty old code means a new company, which needs the right to create;
                      // otherwise the right on the company shown counts, not on the new code.
                      if (eski.isEmpty() ? !sirketOlusturabilir() : !sirketiDegistirebilir(eski)) {
                          return YetkiYokMesaji;
                      }
                      // The open company may be edited but not renamed, because a rename needs its
                      // database without connections.
                      if (!eski.isEmpty() && kod != eski && acikSirketMi(eski)) {
                          return AcikSirketDegismez;
                      }
                      const std::optional<QString> sahibi = kayitliSirket(kod);
                      QString surum;
                      if (eski.isEmpty()) {
                          if (sahibi) {
                              // A new company has no code to fall back on, so both codes are
                              // emptied; the rename branch below returns the old code in both.
                              sonuc = {SirketSonucu::KodBaskasinin, QString(), QString()};
                              return KodBaskaSirketin;
                          }
                          yeniSirket(kod, form);
                      } else if (kayitliSirket(eski) != eski) {
                          // The company shown is gone: nothing of another one is touched.
                          return SirketeUlasilamiyor;
                      } else if (kod == eski) {
                          surum = sirketiGuncelle(kod, form);
                      } else if (sahibi && *sahibi != eski) {
                          // Reached only when the code belongs to another company. Changing abc to
                          // ABC finds abc itself as the owner and goes on to the rename.
                          sonuc = {SirketSonucu::KodBaskasinin, eski, eski};
                          return KodBaskaSirketin;
                      } else {
                          surum = sirketiTasi(eski, kod, form);
                      }
                      sonuc = {SirketSonucu::Kaydedildi, kod, kod, surum};
                      // No text means no refusal, as for the other writers given to kayitBasarili.
                      return std::nullopt;
                  }));
    return sonuc;
}

// Keeps the data: the database only gets a free deleted name, and the rows that link users to it
// are removed.
bool SIRKETSIL(const QString& kodMetni, const QString& surum) {
    const QString kod = kodMetni.trimmed();
    return kayitBasarili(
        oturum().SistemBaglanti, VeritabaniTuru::Sistem,
        reddiSoyler([&](const QSqlDatabase& db) -> std::optional<QString> {
            // The exact spelling is required, so a code that matches a company only when case is
            // ignored deletes nothing.
            if (!gecerliVeritabaniAdi(kod) || kayitliSirket(kod) != kod) {
                throw VeriHatasi(DosyaBulunamadi, kod);
            }
            if (!sirketiDegistirebilir(kod)) {
                return YetkiYokMesaji;
            }
            if (acikSirketMi(kod)) {
                return AcikSirketDegismez;
            }
            // Compared, then renamed: the database can only be renamed with no connection to
            // it, so no transaction spans both.
            sirketteYaz(sirketAdresi(kod),
                        [&](const QSqlDatabase& sirket) { kaydiDenetle(sirket, surum); });
            GeriAlma geri;
            const QString silinmis = silinmisAd(kod);
            sirketiYenidenAdlandir(depoAdi(kod), silinmis);
            // If removing the links fails, the company gets its name back and stays usable.
            geri.ekle([kod, silinmis] { sirketiYenidenAdlandir(silinmis, depoAdi(kod)); });
            calistir(db, QStringLiteral("DELETE FROM SRKTUSERS WHERE SIRKETCODE = ?"), {kod});
            geri.tamamla();
            return std::nullopt;
        }));
}

// Five years back to one ahead, ascending: 2024 gives 2019 to 2025.
QStringList hesapYillari(int buYil) {
    QStringList yillar;
    for (int yil = buYil - 5; yil <= buYil + 1; ++yil) {
        yillar << QString::number(yil);
    }
    return yillar;
}

}  // namespace onm
