/*
 * Answers whether the user may write in a module and whether a company is open, from the session
 * and the SECRET table.
 */
#include "admin/YonetimYetkisi.h"

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {

QSqlDatabase sistemVeritabani() {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

bool yazmaYetkisiVar(const QString& anahtar) {
    if (yoneticiMi()) {
        return true;
    }
    Sorgu s(sistemVeritabani(),
            QStringLiteral("SELECT OKUMA, YAZMA FROM SECRET WHERE USERCODE = ? AND FORMADI = ?"),
            {oturum().AktifKullanici, anahtar});
    s.calistir();
    // Without a row the answer is no; OKUMA 1 with YAZMA 0 is refused too.
    return s.sonraki() && s.deger(0).toInt() == 1 && s.deger(1).toInt() == 1;
}

bool oturumAcik() {
    return !oturum().Panel_Donem.isEmpty() && !oturum().SirketBaglanti.bos();
}

}  // namespace onm
