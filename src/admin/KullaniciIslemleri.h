#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace onm {

inline const QString SifrelerUyusmuyor =
    QStringLiteral("GİRİLEN ŞİFRELER UYUŞMUYOR LÜTFEN TEKRAR GİRİNİZ");
inline const QString KayidaUlasilamadi = QStringLiteral("İLGİLİ KAYIDA ULAŞILAMADI");
inline const QString KullaniciKaydedildi = QStringLiteral("KAYIT İŞLEMİ TAMAMLANDI");
inline const QString KullaniciAdiBos = QStringLiteral("Lütfen Kullanıcı Adını Giriniz.");
inline const QString KullaniciAdiVar =
    QStringLiteral("Bu kullanıcı adı başka bir kullanıcıya ait. Lütfen başka bir ad giriniz.");
inline const QString KullaniciKoduKalmadi =
    QStringLiteral("Yeni kullanıcı kodu verilemiyor: 999 kodu kullanılmış.");
inline const QString KullanicilarAnahtari = QStringLiteral("KULLANICILAR");
inline const QString YeniKullaniciSifresi =
    QStringLiteral("Lütfen yeni kullanıcı için bir şifre giriniz.");
inline const QString SifreYalnizBosluk = QStringLiteral("Şifre yalnızca boşluklardan oluşamaz.");

// Which users the list shows.
enum class ListeTuru {
    Acilis,  // live users and every administrator
    Arama,   // live users whose code is the text or whose name holds it
    Silme    // live users
};

struct ListeSorgusu {
    ListeTuru tur = ListeTuru::Acilis;
    QString metin;
};

struct KullaniciSatiri {
    QString kod;
    QString ad;
    QString adiSoyadi;
    bool kilitli = false;  // LOCK 0: listed in grey
};

struct Yetki {
    QString formAdi;
    bool okuma = false;
    bool yazma = false;
};

// A user as stored; the password is never read back.
struct KullaniciBilgisi {
    QString kod;
    QString ad;
    QString adiSoyadi;
    QString email;
    QString departman;
    bool yonetici = false;
    bool girebilir = true;  // LOCK
};

// What a save writes: the user's data, a new password (empty: unchanged, or none yet for a
// new user), the rights grid and the company list.
struct KullaniciKaydi {
    QString yukluKod;  // the loaded user; empty for a new one
    KullaniciBilgisi bilgi;
    QString sifre;
    QString sifreOnay;
    QList<Yetki> yetkiler;
    QStringList sirketler;
};

// The rights keys in the order the table gives them.
QStringList modulAdlari();
QList<KullaniciSatiri> kullanicilariListele(const ListeSorgusu& sorgu);
std::optional<KullaniciBilgisi> kullaniciOku(const QString& kod);
// One entry per key: the stored flags, or none granted where the user has no row.
QList<Yetki> yetkileriOku(const QString& kod, const QStringList& anahtarlar);
QStringList sirketleriOku(const QString& kod);

// Saves the user, its rights and its company links as one unit and answers the user's code
// (drawn for a new user), or nothing after a refusal or an error that it has shown. The writer
// needs the write right of the users window. A new user gets a password here; a password of
// blanks only is refused. Only an administrator saves an administrator, his own row, or links
// to companies he is not linked to himself; a user manager grants at most the rights he holds.
std::optional<QString> kullaniciKaydet(const KullaniciKaydi& kayit);
// Marks the user deleted; its rights and links stay. Shows refusals and errors; whether it
// was done.
bool kullaniciSil(const QString& kod);
// Logs the user out and bars the login (administrators only). Whether it was done.
bool kullaniciyiCikar(const QString& kod);
// "code name department" of every user logged in now.
QStringList bagliKullanicilar();

}  // namespace onm
