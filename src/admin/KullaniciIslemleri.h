#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Surum.h"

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
    QString surum;  // the loaded user's version (kullaniciSurumu); a save over another is refused
    KullaniciBilgisi bilgi;
    QString sifre;
    QString sifreOnay;
    QList<Yetki> yetkiler;
    QStringList sirketler;
};

// A user as one stored record: his row (but whether he is logged in now), his rights and his
// company links; a save writes them all back, so each is part of his version.
SurumKaynagi kullaniciKaynagi(const QString& kod);
// The user's version as stored now; the window reads it with the user inside one TutarliOkuma.
QString kullaniciSurumu(const QString& kod);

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
// A loaded user changed or deleted since his version `kayit.surum` was read is refused
// (SurumMesaji::Kayit) and nothing is written; `kaydedilen` takes the saved user's version.
std::optional<QString> kullaniciKaydet(const KullaniciKaydi& kayit, QString* kaydedilen = nullptr);
// Marks the user deleted; its rights and links stay. Only the version `yuklenen` the window
// loaded is deleted. Shows refusals and errors; whether it was done.
bool kullaniciSil(const QString& kod, const QString& yuklenen);
// Logs the user out and bars the login (administrators only), whatever was changed meanwhile:
// it writes no value the window holds. Where the user was still the version `*surum` the
// window loaded, `*surum` becomes the version after, so the window's next save is its own.
// Whether it was done.
bool kullaniciyiCikar(const QString& kod, QString* surum = nullptr);
// "code name department" of every user logged in now.
QStringList bagliKullanicilar();

}  // namespace onm
