/*
 * Does the work behind the start window: prepares the environment, reads and saves the server
 * settings, checks a user's password and company right, and opens the session. girisYap drives a
 * login: GIRISKONTROL identifies the user, then either a session without a company is recorded or
 * sirketeGir checks the right, reads the company's period and records the session. Results travel
 * back as values, while the login path reports database errors itself through messages. The shared
 * state is the session from oturum(): its program folder must be settled before any path is built,
 * and its storage mode decides between a server address and a local file.
 */
#include "login/GirisIslemleri.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Ortam.h"
#include "core/Oturum.h"
#include "core/Sifre.h"
#include "login/GirisKancalari.h"
#include "login/PgSifreDosyasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/settings/Kayitlar.h"

namespace onm {
namespace {

// IDs of the config rows that hold the server name and the server user; both are kept in the
// Tema_Adi column, and reading and saving must agree on these numbers.
constexpr int SunucuAdiSatiri = 1099;
constexpr int SunucuKullaniciSatiri = 1199;
constexpr int BellekYetersiz = 7;
const QString IlkYoneticiKodu = QStringLiteral("001");

// Windows reads these layer strings from the AppCompatFlags Layers key, where the value's name is
// the full path of the program. The per-user string also asks for elevation, the machine-wide one
// does not, so the expected text depends on the root.
const QString KullaniciKatmani = QStringLiteral("WINXPSP2 RUNASADMIN");
const QString MakineKatmani = QStringLiteral("WINXPSP2");
const QString KullaniciAnahtari =
    QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers");
const QString MakineAnahtari =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers");

// One registry value to keep: its root and the file it applies to. Only entries with
// karsilastirilir set are compared, but a single difference rewrites the whole list.
struct UyumlulukDegeri {
    KayitKoku kok;
    QString dosya;
    bool karsilastirilir;
};

// Resolves against the session's program folder, so UygulamaYolu has to be set before the first
// call.
QString dosyaYolu(const QString& dosya) {
    return QDir(oturum().UygulamaYolu).filePath(dosya);
}

// The eight values in the order they are written; the program's own file has two names.
QList<UyumlulukDegeri> uyumlulukDegerleri() {
    const QString ad1 = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString ad2 = QStringLiteral("onmuhasebe");
    const QString guncelleyici = QStringLiteral("OnlineUpdate.exe");
    const QString yedek = QStringLiteral("KestuYedek.exe");
    using K = KayitKoku;
    return {{K::HKEY_CURRENT_USER, ad1, true},
            {K::HKEY_LOCAL_MACHINE, ad1, true},
            {K::HKEY_CURRENT_USER, guncelleyici, false},
            {K::HKEY_CURRENT_USER, yedek, false},
            {K::HKEY_CURRENT_USER, ad2, true},
            {K::HKEY_LOCAL_MACHINE, yedek, false},
            {K::HKEY_LOCAL_MACHINE, guncelleyici, false},
            {K::HKEY_LOCAL_MACHINE, ad2, true}};
}

QSqlDatabase sistem() {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

// The password as the login box holds it once it has lost the focus.
QString girisSifresi(const QString& sifre) {
    return TIRNAKTEMIZLE(sifre);
}

// The administrator row a new system ships with, while no user at all has a password yet.
bool ilkKurulumYoneticisi(const QString& kod) {
    if (kod != IlkYoneticiKodu) {
        return false;
    }
    // A missing row or a NULL ADM converts to 0 and so does not count as administrator.
    const QVariant adm =
        tekDeger(sistem(), QStringLiteral("SELECT ADM FROM USERS WHERE USERCODE = ?"), {kod});
    const QVariant sifreli =
        tekDeger(sistem(), QStringLiteral("SELECT COUNT(*) FROM USERS WHERE Password IS NOT NULL"));
    return adm.toInt() == 1 && sifreli.toInt() == 0;
}

// The new password takes the place of the login check: whatever was typed in the password box is
// not looked at. Cancelling or an empty answer leaves the row unset, so the question comes again
// at the next attempt.
Cevap ilkSifreyiBelirle(const Kullanici& k) {
    const std::optional<QString> yeni = girisKancalari().yeniSifreIste();
    if (!yeni || yeni->isEmpty()) {
        return Cevap::Yanlis;
    }
    // Only a password that is still unset is replaced, whoever else logs in meanwhile.
    Sorgu s(sistem(),
            QStringLiteral("UPDATE USERS SET Password = ? WHERE USERCODE = ? AND Password IS NULL"),
            {sifreOzeti(girisSifresi(*yeni)), k.kod});
    s.calistir();
    // No affected row means somebody else set the password between the check and this update;
    // their password stands and this login is refused.
    return s.etkilenen() == 1 ? Cevap::Dogru : Cevap::Yanlis;
}

// Writes the login state; the flag in the database first, since it is the step that can fail.
void oturumuKaydet(const Kullanici& k, const VeritabaniAdresi& sirket, const QString& donem) {
    calistir(sistem(), QStringLiteral("UPDATE USERS SET CONNECTED = 1 WHERE USERCODE = ?"),
             {k.kod});
    // Reached only when the update went through, so a database error leaves the previous session
    // fields untouched.
    Oturum& o = oturum();
    o.AktifKullanici = k.kod;
    o.SirketBaglanti = sirket;
    o.Panel_Donem = donem;
}

// The company code becomes the database name on a server, or a file name otherwise: code 01 gives
// MUHASEBE/01.db below the program folder. sirketeGir therefore checks the code with
// gecerliVeritabaniAdi first.
VeritabaniAdresi girisSirketAdresi(const QString& kod, const GirisIstegi& istek) {
    if (oturum().DepolamaModu == DepolamaSunucu) {
        return sunucuAdresi(istek.sunucuAdi, istek.sunucuKullanici, kod);
    }
    return VeritabaniAdresi::gomulu(
        dosyaYolu(QStringLiteral("MUHASEBE/") + kod + QStringLiteral(".db")));
}

// Reading the period also proves that the company database opens and has its SIRKET row; without
// that row the login ends in an error.
QString donemOku(const VeritabaniAdresi& adres) {
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    const QVariant donem = tekDeger(db, QStringLiteral("SELECT DONEM FROM SIRKET"));
    if (!donem.isValid()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("SIRKET kaydı yok"));
    }
    return donem.toString();
}

// Returns with tur at its initial value on each refusal that has already been reported here. The
// checks run from right to name to database, and the session changes only after all of them have
// passed.
GirisSonucu sirketeGir(const GirisIstegi& istek, const Kullanici& k, const QString& kod) {
    GirisSonucu sonuc;
    sonuc.kullanici = k;
    Cevap yetki = Cevap::Yok;
    try {
        // If the query fails, yetki stays Yok and the user is turned away like one without the
        // right, after seeing the error.
        yetki = SIRKETYETKI(k.kod, kod);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    if (yetki != Cevap::Dogru) {
        mesajGoster(SirketYetkisiYok);
        return sonuc;
    }
    if (!gecerliVeritabaniAdi(kod)) {
        HATAGOSTER(hataNumarasiMetni(HataNo::GecersizAd));
        return sonuc;
    }
    try {
        VeritabaniAdresi adres = girisSirketAdresi(kod, istek);
        if (adres.sunucuMu()) {
            // A password typed into the server frame serves this run's connections only.
            adres.sifre = istek.sunucuSifre;
        }
        // Read before the previous session is closed, so an unreachable server or a damaged
        // company leaves the user in the session he had.
        sonuc.donem = donemOku(adres);
        // The hook can decline; nothing has been written by then, and Bos lets the window stay
        // open without a further message.
        if (!girisKancalari().oncekiOturumuKapat()) {
            sonuc.tur = GirisTuru::Bos;
            return sonuc;
        }
        oturumuKaydet(k, adres, sonuc.donem);
        // Set here and not in oturumuKaydet, which also serves the login without a company.
        oturum().AktifSirket = kod;
        sonuc.tur = GirisTuru::SirketAcildi;
    } catch (const VeriHatasi& hata) {
        // Kept apart from other errors because the window answers this result by bringing its
        // server frame forward.
        if (hata.numara() == HataNo::SunucuCevapVermedi) {
            mesajGoster(SunucuCevapVermedi);
            sonuc.tur = GirisTuru::SunucuCevapVermedi;
        } else {
            HATAGOSTER(hata);
        }
    }
    return sonuc;
}

}  // namespace

void baslangicOrtaminiHazirla(const QString& klasor) {
    // The compatibility values are named by the program folder, so it is settled first.
    oturum().UygulamaYolu = QDir::cleanPath(QDir(klasor).absolutePath());
    uyumlulukDegerleriniDenetle();
    calismaKlasorunuHazirla(klasor);
}

// Compares the four flagged values, those of the program's own two names under both roots, and
// writes all eight when one differs. Returns true when it wrote, false when everything compared
// already matched.
bool uyumlulukDegerleriniDenetle() {
    const QList<UyumlulukDegeri> degerler = uyumlulukDegerleri();
    auto anahtar = [](KayitKoku kok) {
        return kok == KayitKoku::HKEY_CURRENT_USER ? KullaniciAnahtari : MakineAnahtari;
    };
    auto beklenen = [](KayitKoku kok) {
        return kok == KayitKoku::HKEY_CURRENT_USER ? KullaniciKatmani : MakineKatmani;
    };
    bool farkli = false;
    for (const UyumlulukDegeri& d : degerler) {
        if (d.karsilastirilir &&
            REGOKU(d.kok, anahtar(d.kok), dosyaYolu(d.dosya)) != beklenen(d.kok)) {
            farkli = true;
        }
    }
    if (!farkli) {
        return false;
    }
    for (const UyumlulukDegeri& d : degerler) {
        REGYAZ(d.kok, anahtar(d.kok), dosyaYolu(d.dosya), beklenen(d.kok));
    }
    return true;
}

SunucuAyarlari sunucuAyarlariniOku() {
    SunucuAyarlari ayarlar;
    try {
        // The third row counts only towards satirVar; its value is not handed to the caller.
        Sorgu s(sistem(), QStringLiteral("SELECT ID, Tema_Adi FROM config WHERE ID IN (?, ?, ?)"),
                {SunucuAdiSatiri, SunucuKullaniciSatiri, 1299});
        s.calistir();
        while (s.sonraki()) {
            // Set before the NULL check: a row without a value still means the settings exist, and
            // only its own field stays unset.
            ayarlar.satirVar = true;
            const QVariant deger = s.deger(1);
            if (deger.isNull()) {
                continue;
            }
            if (s.deger(0).toInt() == SunucuAdiSatiri) {
                ayarlar.ad = deger.toString();
            } else if (s.deger(0).toInt() == SunucuKullaniciSatiri) {
                ayarlar.kullanici = deger.toString();
            }
        }
    } catch (const VeriHatasi&) {
        // Left as the rows would: the boxes open for typing, nothing in them.
        ayarlar.satirVar = true;
    }
    return ayarlar;
}

void sunucuAyarlariniKaydet(const QString& ad, const QString& kullanici, const QString& sifre) {
    const QSqlDatabase db = sistem();
    // Both rows are saved in one transaction, so a server name is not committed without its user.
    Islem islem(db);
    for (const auto& [satir, metin] :
         {std::pair{SunucuAdiSatiri, ad}, std::pair{SunucuKullaniciSatiri, kullanici}}) {
        const QString deger = TIRNAKTEMIZLE(metin).trimmed();
        Sorgu s(db, QStringLiteral("UPDATE config SET Tema_Adi = ? WHERE ID = ?"), {deger, satir});
        s.calistir();
        // The update touched nothing, so the row does not exist yet and is inserted.
        if (s.etkilenen() == 0) {
            calistir(db, QStringLiteral("INSERT INTO config (ID, Tema_Adi) VALUES (?, ?)"),
                     {satir, deger});
        }
    }
    islem.onayla();
    // An empty box keeps the password stored earlier. The database name is left empty in the
    // address because the password entry is written from server, port and user alone.
    if (!sifre.isEmpty()) {
        const VeritabaniAdresi adres = sunucuAdresi(ad, kullanici, QString());
        pgSifresiniYaz(adres.sunucu, adres.port, adres.kullanici, sifre);
    }
}

// Splits an optional port off the server name: "srv:5433" gives srv and 5433, while "srv" keeps
// 5432, PostgreSQL's default. Text after the colon that is not a number stays part of the name.
VeritabaniAdresi sunucuAdresi(const QString& ad, const QString& kullanici,
                              const QString& veritabani) {
    QString sunucu = TIRNAKTEMIZLE(ad).trimmed();
    int port = 5432;
    const qsizetype ikiNokta = sunucu.lastIndexOf(QLatin1Char(':'));
    if (ikiNokta > 0) {
        bool sayi = false;
        const int p = sunucu.mid(ikiNokta + 1).toInt(&sayi);
        if (sayi) {
            port = p;
            sunucu = sunucu.left(ikiNokta);
        }
    }
    // Compared after the port is cut off, so the local server's display name works with a port as
    // well.
    if (sunucu.compare(YerelSunucu, Qt::CaseInsensitive) == 0) {
        sunucu = QStringLiteral("localhost");
    }
    return VeritabaniAdresi::sunucuda(veritabani, sunucu, port, TIRNAKTEMIZLE(kullanici).trimmed());
}

// Grouping lists a company once even if several users share the name. An empty result matters: the
// window then reports listeBos, and girisYap logs in without a company.
QStringList kullaniciSirketleri(const QString& kullaniciAdi) {
    QStringList kodlar;
    Sorgu s(sistem(),
            QStringLiteral("SELECT SRKTUSERS.SIRKETCODE FROM SRKTUSERS "
                           "INNER JOIN USERS ON SRKTUSERS.USERCODE = USERS.USERCODE "
                           "WHERE USERS.USERAD = ? GROUP BY SRKTUSERS.SIRKETCODE "
                           "ORDER BY SRKTUSERS.SIRKETCODE"),
            {kullaniciAdi});
    s.calistir();
    while (s.sonraki()) {
        const QString kod = s.deger(0).toString();
        if (!kod.isEmpty()) {
            kodlar << kod;
        }
    }
    return kodlar;
}

// Looks only at the first row for the name, by lowest USERCODE. An unknown name returns the
// initial answer; kullanici is filled in even for a wrong password, so callers must go by cevap.
KimlikSonucu GIRISKONTROL(const QString& kullaniciAdi, const QString& sifre) {
    KimlikSonucu sonuc;
    Sorgu s(sistem(),
            QStringLiteral("SELECT USERCODE, USERAD, Password, AKTIVE, LOCK FROM USERS "
                           "WHERE USERAD = ? ORDER BY USERCODE"),
            {kullaniciAdi});
    s.calistir();
    if (!s.sonraki()) {
        return sonuc;
    }
    sonuc.kullanici = {s.deger(0).toString(), s.deger(1).toString()};
    // Both columns must hold 1 to admit the user, LOCK included; NULL reads as 0 and refuses.
    const bool girebilir = s.deger(3).toInt() == 1 && s.deger(4).toInt() == 1;
    const QVariant ozet = s.deger(2);
    if (ozet.isNull()) {
        // Only the shipped administrator of a fresh system sets his own first password; any
        // other user without one waits for the administrator to give him one.
        const bool ilkYonetici = girebilir && ilkKurulumYoneticisi(sonuc.kullanici.kod);
        sonuc.cevap = ilkYonetici ? ilkSifreyiBelirle(sonuc.kullanici) : Cevap::Yanlis;
        return sonuc;
    }
    const bool dogru = sifreDogrula(ozet.toString(), girisSifresi(sifre));
    sonuc.cevap = dogru && girebilir ? Cevap::Dogru : Cevap::Yanlis;
    return sonuc;
}

Cevap SIRKETYETKI(const QString& kullaniciKodu, const QString& sirketKodu) {
    const QVariant sayi = tekDeger(
        sistem(),
        QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS WHERE USERCODE = ? AND SIRKETCODE = ?"),
        {kullaniciKodu, sirketKodu});
    return sayi.toInt() > 0 ? Cevap::Dogru : Cevap::Yanlis;
}

// Compares the two entries as typed and returns the cleaned form, the same one the login check
// uses, so the password set here matches later. Each refusal shows its message and returns
// nothing.
std::optional<QString> yeniSifreDenetle(const QString& sifre, const QString& tekrar) {
    if (sifre.trimmed().isEmpty()) {
        mesajGoster(SifreBos);
        return std::nullopt;
    }
    if (sifre != tekrar) {
        mesajGoster(SifrelerFarkli);
        return std::nullopt;
    }
    return girisSifresi(sifre);
}

GirisSonucu girisYap(const GirisIstegi& istek) {
    GirisSonucu sonuc;
    KimlikSonucu kimlik;
    try {
        kimlik = GIRISKONTROL(istek.kullaniciAdi, istek.sifre);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    } catch (const std::exception&) {
        // Hashing a new password found no memory.
        HATAGOSTER(hataNumarasiMetni(BellekYetersiz));
    }
    // Also reached after an error above, where kimlik still holds its initial answer; that must
    // never be Dogru.
    if (kimlik.cevap != Cevap::Dogru) {
        mesajGoster(GirisOnaylanmadi);
        return sonuc;
    }
    sonuc.kullanici = kimlik.kullanici;
    // The user has no company to choose, so the session is recorded with an empty address and
    // period, and the caller goes on to opening a company.
    if (istek.listeBos) {
        if (!girisKancalari().oncekiOturumuKapat()) {
            sonuc.tur = GirisTuru::Bos;
            return sonuc;
        }
        try {
            oturumuKaydet(kimlik.kullanici, VeritabaniAdresi{}, QString());
            sonuc.tur = GirisTuru::SirketAcilacak;
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
        return sonuc;
    }
    const QString kod = istek.sirket.trimmed();
    if (kod.isEmpty()) {
        sonuc.tur = GirisTuru::Bos;
        return sonuc;
    }
    return sirketeGir(istek, kimlik.kullanici, kod);
}

}  // namespace onm
