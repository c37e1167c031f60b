/*
 * Checks the logged-in user against the USERS and SECRET tables of the system database, and ends
 * the login. A rights question first makes sure that the user is still connected, then reads the
 * user's row for the module. A check that meets a database error grants nothing: it answers false
 * or no value. The user comes from the shared login state, which oturumuKapat empties.
 */
#include "core/Yetki.h"

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

QSqlDatabase sistem() {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

// NULL is ruled out first in both tests, because toInt turns it into 0 and a missing flag would
// count as cleared.
bool bir(const QVariant& v) {
    return !v.isNull() && v.toInt() == 1;
}
bool sifir(const QVariant& v) {
    return !v.isNull() && v.toInt() == 0;
}

}  // namespace

bool OTURUMKONTROL() {
    try {
        Sorgu s(sistem(), QStringLiteral("SELECT CONNECTED, LOCK FROM USERS WHERE USERCODE = ?"),
                {oturum().AktifKullanici});
        s.calistir();
        if (!s.sonraki()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Kullanıcı bulunamadı"));
        }
        // Only an administrator clears both: the same user's session ending on another PC (a
        // log-off, an exit, a login over it) clears the connected flag alone, and must leave
        // this one working.
        if (sifir(s.deger(0)) && sifir(s.deger(1))) {
            mesajGoster(BaglantiKesildiMesaji);
            // The callback may be unset; the answer is false either way.
            if (oturum().anaFormuKapat) {
                oturum().anaFormuKapat();
            }
            return false;
        }
    } catch (const VeriHatasi& hata) {
        // A guard that cannot look lets nobody through.
        HATAGOSTER(hata);
        return false;
    }
    return true;
}

std::optional<int> YETKIKONTROL(const QString& anahtar) {
    if (!OTURUMKONTROL()) {
        // The main window is gone with the session: the window asked for does not open either.
        return std::nullopt;
    }
    // Stays without a value for a pair that no case below names, such as write without read, or a
    // NULL in either column.
    std::optional<int> sonuc;
    try {
        Sorgu s(sistem(),
                QStringLiteral("SELECT SECRET.YAZMA, SECRET.OKUMA, USERS.ADM FROM USERS INNER JOIN "
                               "SECRET ON (USERS.USERCODE = SECRET.USERCODE) WHERE "
                               "SECRET.USERCODE = ? AND SECRET.FORMADI = ?"),
                {oturum().AktifKullanici, anahtar});
        s.calistir();
        if (!s.sonraki()) {
            // Caught below in this same function, so a missing row is shown as an error and gives
            // no value. That holds for an administrator too, as the inner join needs the SECRET
            // row to reach ADM.
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Yetki satırı yok: ") + anahtar);
        }
        const QVariant yazma = s.deger(0);
        const QVariant okuma = s.deger(1);
        if (sifir(okuma) && sifir(yazma)) {
            sonuc = YetkiYok;
        }
        if (bir(okuma) && sifir(yazma)) {
            sonuc = YetkiOkuma;
        }
        if (bir(okuma) && bir(yazma)) {
            sonuc = YetkiTam;
        }
        // Asked last, so that ADM = 1 overrides whatever the module's own row gave.
        if (bir(s.deger(2))) {
            sonuc = YetkiTam;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return sonuc;
}

void oturumuKapat() {
    Oturum& o = oturum();
    if (!o.AktifKullanici.isEmpty()) {
        // The flag is cleared while AktifKullanici still names the row. The catch keeps a failed
        // write from stopping the steps below.
        try {
            calistir(sistem(), QStringLiteral("UPDATE USERS SET CONNECTED = 0 WHERE USERCODE = ?"),
                     {o.AktifKullanici});
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
    }
    // Closed before the address is emptied below, since the address tells which connection to
    // close.
    if (!o.SirketBaglanti.bos()) {
        Baglanti::kapat(o.SirketBaglanti);
    }
    o.AktifKullanici.clear();
    o.AktifSirket.clear();
    o.SirketBaglanti = VeritabaniAdresi{};
    o.Panel_Donem.clear();
}

bool yoneticiMi() {
    try {
        return bir(tekDeger(sistem(), QStringLiteral("SELECT ADM FROM USERS WHERE USERCODE = ?"),
                            {oturum().AktifKullanici}));
    } catch (const VeriHatasi&) {
        // A failed read is not shown here, unlike in the checks above; the user just counts as no
        // administrator.
        return false;
    }
}

}  // namespace onm
