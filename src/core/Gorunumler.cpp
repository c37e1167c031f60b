/*
 * Creates and drops the numbered views of the logged-in user in the company database. Both paths
 * take the view's name from gorunumAdi and go no further when it comes back empty; creation then
 * reports the error and answers false, while dropping stays silent.
 */
#include "core/Gorunumler.h"

#include <QRegularExpression>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {

QString gorunumAdi(int rakam) {
    static const QRegularExpression ad(QStringLiteral("\\A[A-Za-z0-9_]*\\z"));
    const QString onEk = oturum().GorunumOnEki;
    const QString kullanici = oturum().AktifKullanici;
    // The pattern accepts an empty text, so an empty prefix passes; the user code is therefore
    // tested for emptiness separately.
    if (rakam < 1 || rakam > 5 || !ad.match(onEk).hasMatch() || kullanici.isEmpty() ||
        !ad.match(kullanici).hasMatch()) {
        return QString();
    }
    return onEk + kullanici + QString::number(rakam);
}

bool GORUNUMOLUSTUR(int rakam, const QString& secim) {
    const QString ad = gorunumAdi(rakam);
    try {
        if (ad.isEmpty()) {
            throw VeriHatasi(HataNo::GecersizAd, QStringLiteral("Geçersiz görünüm adı"));
        }
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        // A plain CREATE VIEW fails when the name already exists, so an older view has to go
        // through GORUNUMSIL first.
        calistir(db, QStringLiteral("CREATE VIEW ") + ad + QStringLiteral(" AS ") + secim);
        return true;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
}

void GORUNUMSIL(int rakam) {
    const QString ad = gorunumAdi(rakam);
    if (ad.isEmpty()) {
        return;
    }
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        calistir(db, QStringLiteral("DROP VIEW IF EXISTS ") + ad);
    } catch (const VeriHatasi&) {
    }
}

}  // namespace onm
