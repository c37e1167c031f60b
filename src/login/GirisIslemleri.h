#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/VeritabaniAdresi.h"

namespace onm {

inline const QString SirketSeciniz = QStringLiteral("LÜTFEN ŞİRKET SEÇİNİZ");
inline const QString SirketYetkisiYok = QStringLiteral("Belirtilen Şirkete Giriş Yetkiniz Yok");
inline const QString GirisOnaylanmadi = QStringLiteral("GİRİŞ ONAYLANMADI");
inline const QString SunucuCevapVermedi =
    QStringLiteral("Server Cevap Vermedi. Lütfen Ayarlarınızı Kontrol Ediniz.");
inline const QString AktifSirketBasligi = QStringLiteral("Aktif Şirket Adı   ");
inline const QString YerelSunucu = QStringLiteral("(LOCAL)");
inline const QString YeniSifreIstegi =
    QStringLiteral("Şifreniz henüz belirlenmemiş. Lütfen yeni şifrenizi iki kez giriniz.");
inline const QString SifreBos = QStringLiteral("Şifre boş bırakılamaz.");
inline const QString SifrelerFarkli = QStringLiteral("Girilen şifreler birbirini tutmuyor.");

// Start-up, in its order: the program folder, the compatibility values, then the working
// folder (system database made with its first rows on an empty folder, storage mode, company
// and picture folders, company template). Throws VeriHatasi when that cannot be done.
void baslangicOrtaminiHazirla(const QString& klasor);

// The compatibility-layer values of the program's files among the settings: written again,
// all of them, when one of the four that are compared differs. Whether it wrote them.
bool uyumlulukDegerleriniDenetle();

// The server rows of config as far as they exist: name (1099) and user (1199).
struct SunucuAyarlari {
    bool satirVar = false;
    std::optional<QString> ad;
    std::optional<QString> kullanici;
};
SunucuAyarlari sunucuAyarlariniOku();
// Saves name and user into config; a typed password goes only into the client library's
// password file, never into the database.
void sunucuAyarlariniKaydet(const QString& ad, const QString& kullanici, const QString& sifre);
// The server named in the settings box: "host" or "host:port"; "(LOCAL)" is this machine.
VeritabaniAdresi sunucuAdresi(const QString& ad, const QString& kullanici,
                              const QString& veritabani);

// The company codes linked to the user name, each once, in the order found.
QStringList kullaniciSirketleri(const QString& kullaniciAdi);

enum class Cevap { Yok, Dogru, Yanlis };

struct Kullanici {
    QString kod;
    QString ad;
};

struct KimlikSonucu {
    Cevap cevap = Cevap::Yok;
    Kullanici kullanici;
};

// The password check: the salted hash of the first user of that name, and the user must be
// active and unlocked, administrators as well. A user without a password is refused, except
// the administrator a new system ships with (code 001) while nobody has a password yet: he
// sets his first.
// Commits nothing: the login does that when the whole login has succeeded.
KimlikSonucu GIRISKONTROL(const QString& kullaniciAdi, const QString& sifre);
// Whether the company is linked to the (authenticated) user code.
Cevap SIRKETYETKI(const QString& kullaniciKodu, const QString& sirketKodu);
// Checks a new password typed twice (blanks only count as empty); shows why it is refused.
std::optional<QString> yeniSifreDenetle(const QString& sifre, const QString& tekrar);

struct GirisIstegi {
    QString kullaniciAdi;
    QString sifre;
    QString sirket;  // the chosen company code as the list shows it
    bool listeBos = false;
    // Server mode only: the boxes of the server frame.
    QString sunucuAdi;
    QString sunucuKullanici;
    QString sunucuSifre;
};

enum class GirisTuru {
    SirketAcildi,    // logged into the company
    SirketAcilacak,  // logged in without a company: company creation follows
    Reddedildi,      // a refusal that the user has been told
    SunucuCevapVermedi,
    Bos  // a code of blanks only: nothing happens
};

struct GirisSonucu {
    GirisTuru tur = GirisTuru::Reddedildi;
    Kullanici kullanici;
    QString donem;
};

// From the password check to the committed login state (AktifKullanici, AktifSirket,
// SirketBaglanti, Panel_Donem and CONNECTED), which is written only when all of it succeeded.
// Shows the refusals itself.
GirisSonucu girisYap(const GirisIstegi& istek);

}  // namespace onm
