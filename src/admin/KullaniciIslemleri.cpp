/*
 * Reads and writes users with their module rights and company links in the system database. The
 * reading functions let database errors reach the caller. The writers run inside guvenli: they
 * check the acting user's rights, work in a transaction, and throw Ret to refuse, which leaves the
 * transaction unconfirmed and shows the message. Saving over a loaded user and deleting also
 * compare the version the window loaded with the stored one before the first write, so a change
 * made by someone else in between can be refused. Versions are built from the queries in
 * kullaniciKaynagi.
 */
#include "admin/KullaniciIslemleri.h"

#include <QHash>
#include <QSet>

#include "admin/YonetimYetkisi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Sifre.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

constexpr int BellekYetersiz = 7;
constexpr int EnBuyukKod = 999;

// A refusal that has its own message; the unit of work is rolled back.
struct Ret {
    QString mesaj;
};

// Trims again after the cut, because the cut may end on a space: "Depo Sevk" cut to 5 is "Depo ",
// which becomes "Depo".
QString kirp(const QString& metin, int uzunluk) {
    return metin.trimmed().left(uzunluk).trimmed();
}

// Drawn over every row, deleted users included, inside the saving transaction.
QString yeniKod(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT USERCODE FROM USERS"));
    s.calistir();
    // Codes are read as text, and ones that are not numbers are skipped. With "007" and "012"
    // stored the result is "013", with none it is "001"; gaps below the highest code are not
    // filled.
    int enBuyuk = 0;
    while (s.sonraki()) {
        bool sayi = false;
        const int kod = s.deger(0).toString().trimmed().toInt(&sayi);
        if (sayi && kod > enBuyuk) {
            enBuyuk = kod;
        }
    }
    if (enBuyuk >= EnBuyukKod) {
        throw Ret{KullaniciKoduKalmadi};
    }
    return QStringLiteral("%1").arg(enBuyuk + 1, 3, 10, QLatin1Char('0'));
}

// Only an administrator touches an administrator's row.
void yoneticiSatiriDenetle(const QSqlDatabase& db, const QString& kod, bool yonetici) {
    const QVariant adm =
        tekDeger(db, QStringLiteral("SELECT ADM FROM USERS WHERE USERCODE = ?"), {kod});
    if (!adm.isValid()) {
        throw Ret{KayidaUlasilamadi};
    }
    if (adm.toInt() == 1 && !yonetici) {
        throw Ret{YoneticiGerekliMesaji};
    }
}

// Refuses an empty name and one that another user has, letter case ignored. The user's own row
// does not count, so saving "Kasa" as "KASA" passes; for a new user kod is empty, so a row with
// the same name belongs to another.
void adBosDegil(const QSqlDatabase& db, const QString& ad, const QString& kod) {
    if (ad.isEmpty()) {
        throw Ret{KullaniciAdiBos};
    }
    // Deleted users count too: the login takes the first user of a name.
    Sorgu ayni(db,
               QStringLiteral("SELECT USERCODE FROM USERS WHERE tr_kucuk(USERAD) = tr_kucuk(?)"),
               {ad});
    ayni.calistir();
    bool baskasi = false;
    while (ayni.sonraki()) {
        baskasi = baskasi || ayni.deger(0).toString() != kod;
    }
    if (baskasi) {
        throw Ret{KullaniciAdiVar};
    }
}

// Inserts or updates the USERS row and returns its code; an empty yukluKod means a new user, whose
// code is drawn here and is needed afterwards by yetkileriYaz. LOCK is 1 when the user may log in
// and 0 when he is barred.
QString kullaniciYaz(const QSqlDatabase& db, const KullaniciKaydi& k, const QString& ozet) {
    const KullaniciBilgisi& b = k.bilgi;
    const QString ad = b.ad.trimmed();
    QString kod = k.yukluKod.trimmed();
    adBosDegil(db, ad, kod);
    const QVariant adm = b.yonetici ? 1 : 0;
    const QVariant kilit = b.girebilir ? 1 : 0;
    if (kod.isEmpty()) {
        // A user without a password would belong to whoever logs in first with the name.
        if (ozet.isEmpty()) {
            throw Ret{YeniKullaniciSifresi};
        }
        kod = yeniKod(db);
        calistir(db,
                 QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADISOYADI, Password, ADM, "
                                "AKTIVE, LOCK, CONNECTED, email, Departman) "
                                "VALUES (?, ?, ?, ?, ?, 1, ?, 0, ?, ?)"),
                 {kod, ad, b.adiSoyadi.trimmed(),
                  ozet.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(ozet), adm,
                  kilit, b.email, kirp(b.departman, 15)});
        return kod;
    }
    // AKTIVE = 1 brings a deleted user back when his row is loaded and saved.
    calistir(db,
             QStringLiteral("UPDATE USERS SET USERAD = ?, ADISOYADI = ?, ADM = ?, AKTIVE = 1, "
                            "LOCK = ?, email = ?, Departman = ? WHERE USERCODE = ?"),
             {ad, b.adiSoyadi.trimmed(), adm, kilit, b.email, kirp(b.departman, 15), kod});
    // An empty hash means that no new password was typed, so the stored one stays.
    if (!ozet.isEmpty()) {
        calistir(db, QStringLiteral("UPDATE USERS SET Password = ? WHERE USERCODE = ?"),
                 {ozet, kod});
    }
    return kod;
}

// Replaces the user's rights and company links with those in the record: a key or company missing
// from k is lost. It must run in the caller's transaction, or a failure after the deletes would
// leave the user without rights.
void yetkileriYaz(const QSqlDatabase& db, const QString& kod, const KullaniciKaydi& k) {
    calistir(db, QStringLiteral("DELETE FROM SECRET WHERE USERCODE = ?"), {kod});
    calistir(db, QStringLiteral("DELETE FROM SRKTUSERS WHERE USERCODE = ?"), {kod});
    for (const Yetki& y : k.yetkiler) {
        calistir(db,
                 QStringLiteral(
                     "INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES (?, ?, ?, ?)"),
                 {kod, y.formAdi, y.okuma ? 1 : 0, y.yazma ? 1 : 0});
    }
    for (const QString& sirket : k.sirketler) {
        calistir(db, QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)"),
                 {kod, sirket});
    }
}

QSet<QString> sirketKumesi(const QSqlDatabase& db, const QString& kullanici) {
    Sorgu s(db, QStringLiteral("SELECT SIRKETCODE FROM SRKTUSERS WHERE USERCODE = ?"), {kullanici});
    s.calistir();
    QSet<QString> kume;
    while (s.sonraki()) {
        kume.insert(s.deger(0).toString());
    }
    return kume;
}

// Key -> (read, write) as stored for the user.
QHash<QString, std::pair<bool, bool>> hakTablosu(const QSqlDatabase& db, const QString& kullanici) {
    Sorgu s(db, QStringLiteral("SELECT FORMADI, OKUMA, YAZMA FROM SECRET WHERE USERCODE = ?"),
            {kullanici});
    s.calistir();
    QHash<QString, std::pair<bool, bool>> tablo;
    while (s.sonraki()) {
        // A new key starts at (false, false). Several rows of one key are combined, so (1, 0) and
        // (0, 1) together give read and write.
        std::pair<bool, bool>& hak = tablo[s.deger(0).toString()];
        hak.first = hak.first || s.deger(1).toInt() == 1;
        hak.second = hak.second || s.deger(2).toInt() == 1;
    }
    return tablo;
}

// A user manager who is no administrator: never his own row, only links to companies he holds
// himself (the others stay as they were), and no right he lacks that the user had not before.
void yoneticiOlmayanDenetle(const QSqlDatabase& db, const KullaniciKaydi& k) {
    const QString yonetici = oturum().AktifKullanici;
    const QString kod = k.yukluKod.trimmed();
    if (!kod.isEmpty() && kod == yonetici) {
        throw Ret{YoneticiGerekliMesaji};
    }
    const QSet<QString> tuttugu = sirketKumesi(db, yonetici);
    QSet<QString> onceki = kod.isEmpty() ? QSet<QString>() : sirketKumesi(db, kod);
    QSet<QString> istenen(k.sirketler.begin(), k.sirketler.end());
    // Taking away the companies the acting user holds leaves those he must not change, and these
    // must be equal before and after. If he holds 01 and 02 and the user had 02 and 05, asking for
    // 01 and 05 leaves 05 on both sides and passes, while asking for 01 alone drops 05 and is
    // refused.
    onceki.subtract(tuttugu);
    istenen.subtract(tuttugu);
    if (onceki != istenen) {
        throw Ret{YoneticiGerekliMesaji};
    }
    const auto kendi = hakTablosu(db, yonetici);
    const auto eski = kod.isEmpty() ? QHash<QString, std::pair<bool, bool>>() : hakTablosu(db, kod);
    for (const Yetki& y : k.yetkiler) {
        // A key without a row gives (false, false). A right the user already had may stay even if
        // the acting user lacks it; only one that neither of them has is refused.
        const std::pair<bool, bool> sahip = kendi.value(y.formAdi);
        const std::pair<bool, bool> vardi = eski.value(y.formAdi);
        if ((y.okuma && !sahip.first && !vardi.first) ||
            (y.yazma && !sahip.second && !vardi.second)) {
            throw Ret{YoneticiGerekliMesaji};
        }
    }
}

// The rule for a write over a loaded user, asked first inside the write's transaction.
KayitDurumu kullaniciDurumu(const QSqlDatabase& db, const QString& kod, const QString& yuklenen) {
    const KayitDurumu durum = kayitDurumu(db, kullaniciKaynagi(kod), yuklenen);
    if (const std::optional<QString> ret =
            kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Kayit)) {
        throw Ret{*ret};
    }
    return durum;
}

// Runs a writer of this window on the system database: refusals and errors are shown (a lost
// connection as nothing saved), and nothing is kept of a unit that did not finish.
template <typename F>
auto guvenli(F&& is) -> std::optional<decltype(is())> {
    std::optional<decltype(is())> sonuc;
    try {
        kayitBasarili(oturum().SistemBaglanti, VeritabaniTuru::Sistem,
                      [&](const QSqlDatabase&) -> std::optional<QString> {
                          // Ret is not a std::exception, so it is caught here, where it can be
                          // returned to kayitBasarili as the message to show. By then the
                          // transaction object inside is() has been destroyed without onayla, and
                          // sonuc is still empty.
                          try {
                              sonuc = is();
                          } catch (const Ret& ret) {
                              return ret.mesaj;
                          }
                          return std::nullopt;
                      });
    } catch (const std::exception&) {
        sonuc.reset();
        HATAGOSTER(hataNumarasiMetni(BellekYetersiz));
    }
    return sonuc;
}

}  // namespace

// Describes what makes up a user's version: the row, the rights and the company links. The fixed
// order keeps equal content from looking different when rows come back in another order. CONNECTED
// is not among the columns, so that flag alone does not change the version; AKTIVE and LOCK are,
// so deleting a user or barring his login does.
SurumKaynagi kullaniciKaynagi(const QString& kod) {
    return {QStringLiteral("SELECT u.USERCODE, u.USERAD, u.ADISOYADI, u.Password, u.ADM, u.AKTIVE, "
                           "u.LOCK, u.email, u.Departman FROM USERS u WHERE u.USERCODE = ?;"
                           "SELECT s.FORMADI, s.OKUMA, s.YAZMA FROM SECRET s WHERE s.USERCODE = ? "
                           "ORDER BY s.FORMADI, s.OKUMA, s.YAZMA;SELECT r.SIRKETCODE FROM "
                           "SRKTUSERS r WHERE r.USERCODE = ? ORDER BY r.SIRKETCODE"),
            QStringLiteral("SELECT u.USERCODE FROM USERS u WHERE u.USERCODE = ?"),
            {kod.trimmed()}};
}

QString kullaniciSurumu(const QString& kod) {
    return surumOku(sistemVeritabani(), kullaniciKaynagi(kod));
}

QStringList modulAdlari() {
    QStringList adlar;
    Sorgu s(sistemVeritabani(), QStringLiteral("SELECT FORMADI FROM FORMLAR"));
    s.calistir();
    while (s.sonraki()) {
        adlar << s.deger(0).toString();
    }
    return adlar;
}

// Builds one of three lists, ordered by code. Acilis also shows administrators whose AKTIVE is not
// 1; the other two leave them out. A LOCK of 0 is handed on as locked.
QList<KullaniciSatiri> kullanicilariListele(const ListeSorgusu& sorgu) {
    const QString secim = QStringLiteral("SELECT USERCODE, USERAD, ADISOYADI, LOCK FROM USERS ");
    const QString sira = QStringLiteral(" ORDER BY USERCODE");
    const QSqlDatabase db = sistemVeritabani();
    std::optional<Sorgu> s;
    switch (sorgu.tur) {
        case ListeTuru::Acilis:
            s.emplace(db, secim + QStringLiteral("WHERE AKTIVE = 1 OR ADM = 1") + sira);
            break;
        case ListeTuru::Silme:
            s.emplace(db, secim + QStringLiteral("WHERE AKTIVE = 1") + sira);
            break;
        case ListeTuru::Arama: {
            // The code must match in full, the names in part: "Kas" becomes "%kas%" and finds
            // "Kasa". likeKacis and the ESCAPE clauses belong together, so that a typed % or _ is
            // taken as a plain character.
            const QString desen =
                QLatin1Char('%') + likeKacis(trKucuk(sorgu.metin)) + QLatin1Char('%');
            s.emplace(db,
                      secim +
                          QStringLiteral("WHERE AKTIVE = 1 AND (USERCODE = ? OR "
                                         "tr_kucuk(USERAD) LIKE ? ESCAPE '\\' OR "
                                         "tr_kucuk(ADISOYADI) LIKE ? ESCAPE '\\')") +
                          sira,
                      std::initializer_list<QVariant>{sorgu.metin, desen, desen});
            break;
        }
    }
    s->calistir();
    QList<KullaniciSatiri> satirlar;
    while (s->sonraki()) {
        satirlar.append({s->deger(0).toString(), s->deger(1).toString(), s->deger(2).toString(),
                         s->deger(3).toInt() == 0});
    }
    return satirlar;
}

// Finds deleted users too, as the query does not ask for AKTIVE. An unknown code gives nullopt.
std::optional<KullaniciBilgisi> kullaniciOku(const QString& kod) {
    Sorgu s(sistemVeritabani(),
            QStringLiteral("SELECT USERCODE, USERAD, ADISOYADI, email, Departman, ADM, LOCK "
                           "FROM USERS WHERE USERCODE = ?"),
            {kod});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return KullaniciBilgisi{s.deger(0).toString(),  s.deger(1).toString(), s.deger(2).toString(),
                            s.deger(3).toString(),  s.deger(4).toString(), s.deger(5).toInt() == 1,
                            s.deger(6).toInt() == 1};
}

// Gives one entry per key, in the order of anahtarlar, which callers may match by position. A key
// without a row gets no rights, and a stored key that is not asked for is left out. If a key has
// several rows, the first one read counts.
QList<Yetki> yetkileriOku(const QString& kod, const QStringList& anahtarlar) {
    Sorgu s(sistemVeritabani(),
            QStringLiteral("SELECT FORMADI, OKUMA, YAZMA FROM SECRET WHERE USERCODE = ?"), {kod});
    s.calistir();
    QHash<QString, Yetki> kayitli;
    while (s.sonraki()) {
        const QString ad = s.deger(0).toString();
        if (!kayitli.contains(ad)) {
            kayitli.insert(ad, {ad, s.deger(1).toInt() == 1, s.deger(2).toInt() == 1});
        }
    }
    QList<Yetki> yetkiler;
    for (const QString& anahtar : anahtarlar) {
        yetkiler.append(kayitli.value(anahtar, Yetki{anahtar, false, false}));
    }
    return yetkiler;
}

QStringList sirketleriOku(const QString& kod) {
    Sorgu s(sistemVeritabani(),
            QStringLiteral("SELECT SIRKETCODE FROM SRKTUSERS WHERE USERCODE = ?"), {kod});
    s.calistir();
    QStringList sirketler;
    while (s.sonraki()) {
        sirketler << s.deger(0).toString();
    }
    return sirketler;
}

// Checks and saves the whole record in one transaction and returns the user's code, or nothing
// when refused or failed. kaydedilen may be null; it is set only after the commit.
std::optional<QString> kullaniciKaydet(const KullaniciKaydi& kayit, QString* kaydedilen) {
    return guvenli([&] {
        if (!yazmaYetkisiVar(KullanicilarAnahtari)) {
            throw Ret{YetkiYokMesaji};
        }
        if (kayit.sifre != kayit.sifreOnay) {
            throw Ret{SifrelerUyusmuyor};
        }
        // Blanks alone would be trimmed to nothing below and pass as "no new password", so they
        // are refused here.
        if (!kayit.sifre.isEmpty() && kayit.sifre.trimmed().isEmpty()) {
            throw Ret{SifreYalnizBosluk};
        }
        // Hashing is slow: done before the transaction holds the table.
        const QString sifre = TIRNAKTEMIZLE(kayit.sifre.trimmed());
        const QString ozet = sifre.isEmpty() ? QString() : sifreOzeti(sifre);
        const QSqlDatabase db = sistemVeritabani();
        const bool yonetici = yoneticiMi();
        Islem islem(db);
        if (!kayit.yukluKod.trimmed().isEmpty()) {
            yoneticiSatiriDenetle(db, kayit.yukluKod.trimmed(), yonetici);
        }
        // Checked apart from the stored row, because the record may ask to make an ordinary or a
        // new user an administrator.
        if (kayit.bilgi.yonetici && !yonetici) {
            throw Ret{YoneticiGerekliMesaji};
        }
        if (!yonetici) {
            yoneticiOlmayanDenetle(db, kayit);
        }
        // Rights first, so a user without them hears so; the version then holds the user as
        // those checks read him.
        if (!kayit.yukluKod.trimmed().isEmpty()) {
            kullaniciDurumu(db, kayit.yukluKod.trimmed(), kayit.surum);
        }
        const QString kod = kullaniciYaz(db, kayit, ozet);
        yetkileriYaz(db, kod, kayit);
        // Read before the commit, so it describes this write and not a change that someone else
        // makes right after it.
        const QString surum = surumOku(db, kullaniciKaynagi(kod));
        islem.onayla();
        if (kaydedilen != nullptr) {
            *kaydedilen = surum;
        }
        mesajGoster(KullaniciKaydedildi);
        return kod;
    });
}

// Marks the row as deleted and keeps it with its rights and links, so its code and name stay
// taken. An empty code returns false without a message.
bool kullaniciSil(const QString& kod, const QString& yuklenen) {
    if (kod.trimmed().isEmpty()) {
        return false;
    }
    return guvenli([&] {
               if (!yazmaYetkisiVar(KullanicilarAnahtari)) {
                   throw Ret{YetkiYokMesaji};
               }
               const QSqlDatabase db = sistemVeritabani();
               const bool yonetici = yoneticiMi();
               Islem islem(db);
               yoneticiSatiriDenetle(db, kod.trimmed(), yonetici);
               if (!yonetici && kod.trimmed() == oturum().AktifKullanici) {
                   throw Ret{YoneticiGerekliMesaji};
               }
               kullaniciDurumu(db, kod.trimmed(), yuklenen);
               calistir(db, QStringLiteral("UPDATE USERS SET AKTIVE = 0 WHERE USERCODE = ?"),
                        {kod.trimmed()});
               islem.onayla();
               return true;
           })
        .value_or(false);
}

// Clears the connected flag and bars the login, for administrators only. Unlike a save, it goes
// ahead even when the loaded version is out of date.
bool kullaniciyiCikar(const QString& kod, QString* surum) {
    return guvenli([&] {
               if (!yoneticiMi()) {
                   throw Ret{YoneticiGerekliMesaji};
               }
               const QSqlDatabase db = sistemVeritabani();
               Islem islem(db);
               // The new version is handed back only if the window was up to date before this
               // write. Otherwise the old one stays, so a later save still meets the version check
               // instead of overwriting a change the window did not show.
               const bool ayni = surum != nullptr && kayitDurumu(db, kullaniciKaynagi(kod),
                                                                 *surum) == KayitDurumu::Ayni;
               calistir(
                   db,
                   QStringLiteral("UPDATE USERS SET CONNECTED = 0, LOCK = 0 WHERE USERCODE = ?"),
                   {kod.trimmed()});
               const QString sonra = surumOku(db, kullaniciKaynagi(kod));
               islem.onayla();
               if (ayni) {
                   *surum = sonra;
               }
               return true;
           })
        .value_or(false);
}

QStringList bagliKullanicilar() {
    Sorgu s(sistemVeritabani(),
            QStringLiteral("SELECT USERCODE, USERAD, Departman FROM USERS WHERE CONNECTED = 1 "
                           "ORDER BY USERCODE"));
    s.calistir();
    QStringList satirlar;
    while (s.sonraki()) {
        const QStringList parcalar{s.deger(0).toString(), s.deger(1).toString(),
                                   s.deger(2).toString()};
        // The trim drops the blank that an empty department leaves: "001", "Kasa" and "" give "001
        // Kasa".
        satirlar << parcalar.join(QLatin1Char(' ')).trimmed();
    }
    return satirlar;
}

}  // namespace onm
