#include "definitions/EvrakBaslangic.h"

#include <cmath>

#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {

QStringList evrakSerileri() {
    return {EvrakSerisi::Seri_Fatura(),
            EvrakSerisi::Seri_Irsaliye(),
            EvrakSerisi::Seri_Perakende(),
            EvrakSerisi::Seri_Kasa(),
            EvrakSerisi::Seri_Satis_Siparisi(),
            EvrakSerisi::Seri_Alis_Siparisi(),
            EvrakSerisi::Seri_Cek()};
}

QMap<QString, QString> evrakSayaclari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT On_Taki, Evr_No FROM Evr"));
    s.calistir();
    QMap<QString, QString> sayaclar;
    const QStringList seriler = evrakSerileri();
    while (s.sonraki()) {
        const QString seri = s.deger(0).toString().trimmed();
        if (!seriler.contains(seri)) {
            continue;
        }
        const QVariant deger = s.deger(1);
        sayaclar[seri] =
            deger.isNull() ? QStringLiteral("0") : QString::number(deger.toDouble(), 'f', 0);
    }
    return sayaclar;
}

SurumKaynagi evrakSayacKaynagi() {
    const QStringList seriler = evrakSerileri();
    QVariantList degerler;
    for (const QString& seri : seriler) {
        degerler << seri;
    }
    const QString yerler = QStringList(seriler.size(), QStringLiteral("?")).join(QLatin1Char(','));
    return {QStringLiteral("SELECT On_Taki, Evr_No FROM Evr WHERE On_Taki IN (%1) ORDER BY On_Taki")
                .arg(yerler),
            QStringLiteral("SELECT On_Taki FROM Evr WHERE On_Taki IN (%1)").arg(yerler), degerler};
}

std::optional<QString> sayacMetni(const QString& metin) {
    const std::optional<double> sayi = sayiOku(metin.trimmed());
    if (!sayi) {
        return std::nullopt;
    }
    return QString::number(*sayi, 'g', 15);
}

TanimSonucu evrakSayaclariniKaydet(const QSqlDatabase& db, const QMap<QString, QString>& degerler,
                                   const QString& surum) {
    Islem islem(db);
    if (const std::optional<TanimSonucu> ret = tanimReddi(db, evrakSayacKaynagi(), surum)) {
        return *ret;
    }
    for (const QString& seri : evrakSerileri()) {
        const std::optional<double> yeni = sayiOku(degerler.value(seri).trimmed());
        if (!yeni || *yeni < 0 || std::floor(*yeni) != *yeni) {
            return TanimSonucu::durdu(SayacSayisalDegil);
        }
        const QVariant simdiki =
            tekDeger(db, QStringLiteral("SELECT MAX(Evr_No) FROM Evr WHERE On_Taki = ?"), {seri});
        if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Evr WHERE On_Taki = ?"), {seri})
                 .isValid()) {
            throw VeriHatasi(HataNo::KayitYok, seri);
        }
        if (*yeni < simdiki.toDouble()) {
            return TanimSonucu::durdu(SayacGeriAlinamaz + seri);
        }
        calistir(db, QStringLiteral("UPDATE Evr SET Evr_No = ? WHERE On_Taki = ?"), {*yeni, seri});
    }
    TanimSonucu sonuc;
    sonuc.surum = surumOku(db, evrakSayacKaynagi());
    islem.onayla();
    return sonuc;
}

}  // namespace onm
