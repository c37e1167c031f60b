/*
 * Turns data errors into messages and wraps a window's save so that a failure is reported and
 * answered with false. An error number is looked up in Hata_Kod on the system database, while the
 * technical detail goes to the log. kayitBasarili opens the connection, runs the work and hands a
 * thrown error to kayitHatasiGoster, which tells a lost connection from other data errors.
 */
#include "core/HataRaporu.h"

#include <QDebug>

#include "core/Bildirim.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {

void HATAGOSTER(const QString& numara) {
    if (oturum().Kapaniyor == QLatin1String("1")) {
        return;
    }
    QVariant metin;
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
        metin = tekDeger(db, QStringLiteral("SELECT Hata AS HT FROM Hata_Kod WHERE Kod = ?"),
                         {numara.trimmed()});
    } catch (const VeriHatasi& hata) {
        // The error table itself is out of reach: say so once, without asking it again.
        qWarning().noquote() << "Hata_Kod okunamadı:" << hata.ayrinti();
        mesajGoster(HataBasligi + QStringLiteral("Hata ") + numara.trimmed() +
                    QStringLiteral(" (sistem veri tabanından hata metni okunamadı)"));
        return;
    }
    // A number without a row and a row with an empty text both end in the general message.
    if (!metin.isValid() || metin.toString().isEmpty()) {
        mesajGoster(GenelHataMetni);
    } else {
        mesajGoster(HataBasligi + metin.toString());
    }
}

void HATAGOSTER(const VeriHatasi& hata) {
    if (!hata.ayrinti().isEmpty()) {
        qWarning().noquote() << "Veri hatası" << hata.numara() << hata.ayrinti();
    }
    HATAGOSTER(hata.numaraMetni());
}

void kayitHatasiGoster(const VeriHatasi& hata, const QSqlDatabase& db) {
    if (hata.numara() != HataNo::SunucuCevapVermedi && db.isOpen()) {
        HATAGOSTER(hata);
        return;
    }
    if (!hata.ayrinti().isEmpty()) {
        qWarning().noquote() << "Bağlantı kesildi" << hata.numara() << hata.ayrinti();
    }
    if (oturum().Kapaniyor != QLatin1String("1")) {
        mesajGoster(BaglantiKoptuKaydedilmedi);
    }
}

bool kayitBasarili(const std::function<std::optional<QString>(const QSqlDatabase&)>& is) {
    return kayitBasarili(oturum().SirketBaglanti, VeritabaniTuru::Sirket, is);
}

bool kayitBasarili(const VeritabaniAdresi& adres, VeritabaniTuru tur,
                   const std::function<std::optional<QString>(const QSqlDatabase&)>& is) {
    // Declared outside the try so that the handler can still ask about the connection. When
    // opening itself throws, db is a default object whose isOpen is false, so the failure is shown
    // as a lost connection.
    QSqlDatabase db;
    try {
        db = Baglanti::ac(adres, tur);
        if (const std::optional<QString> ret = is(db)) {
            mesajGoster(*ret);
            return false;
        }
    } catch (const VeriHatasi& hata) {
        kayitHatasiGoster(hata, db);
        return false;
    }
    return true;
}

QString TIRNAKTEMIZLE(const QString& metin) {
    QString sonuc = metin;
    sonuc.replace(QLatin1Char('\''), QLatin1Char(' '));
    return sonuc;
}

}  // namespace onm
