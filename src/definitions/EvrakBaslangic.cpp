/*
 * Reads and writes the document counters kept in the table Evr, one number per series prefix.
 * evrakSayaclariniYukle pairs each counter with a version; evrakSayaclariniKaydet compares the new
 * texts with that snapshot, writes only the changed series in one transaction and renews the
 * snapshot after the commit. Either all the changed counters are committed or none.
 */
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

// Rows with another prefix are skipped, and a series without a row is absent from the result. NULL
// becomes "0"; the 'f' format with no decimals keeps a large number such as 1234567 free of an
// exponent.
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

SurumKaynagi evrakSayacKaynagi(const QString& seri) {
    // The order by Evr_No gives rows sharing a prefix a fixed sequence, so that the version does
    // not depend on how the database happens to return them.
    return {QStringLiteral("SELECT On_Taki, Evr_No FROM Evr WHERE On_Taki = ? ORDER BY Evr_No"),
            QStringLiteral("SELECT On_Taki FROM Evr WHERE On_Taki = ?"),
            {seri}};
}

QMap<QString, YukluSayac> evrakSayaclariniYukle(const QSqlDatabase& db) {
    // Spans both the values and the versions: a write falling between the two reads would pair an
    // old number with a new version, and the later check would miss it.
    const TutarliOkuma tutarli(db);
    QMap<QString, YukluSayac> yuklenen;
    const QMap<QString, QString> sayaclar = evrakSayaclari(db);
    for (const QString& seri : evrakSerileri()) {
        yuklenen.insert(seri, {sayaclar.value(seri), surumOku(db, evrakSayacKaynagi(seri))});
    }
    return yuklenen;
}

// Checks only that the text is a number. Fractions and negatives pass here and are refused when
// saving.
std::optional<QString> sayacMetni(const QString& metin) {
    const std::optional<double> sayi = sayiOku(metin.trimmed());
    if (!sayi) {
        return std::nullopt;
    }
    return QString::number(*sayi, 'g', 15);
}

TanimSonucu evrakSayaclariniKaydet(const QSqlDatabase& db, const QMap<QString, QString>& degerler,
                                   QMap<QString, YukluSayac>& yuklenen) {
    QMap<QString, double> degisen;
    // Every series is checked before the transaction starts, so one bad text stops the whole save.
    // A loaded text that is not a number counts as changed.
    for (const QString& seri : evrakSerileri()) {
        const std::optional<double> yeni = sayiOku(degerler.value(seri).trimmed());
        if (!yeni || *yeni < 0 || std::floor(*yeni) != *yeni) {
            return TanimSonucu::durdu(SayacSayisalDegil);
        }
        if (sayiOku(yuklenen.value(seri).deger.trimmed()) != yeni) {
            degisen.insert(seri, *yeni);
        }
    }
    Islem islem(db);
    for (auto it = degisen.cbegin(); it != degisen.cend(); ++it) {
        const QString& seri = it.key();
        if (const std::optional<TanimSonucu> ret =
                tanimReddi(db, evrakSayacKaynagi(seri), yuklenen.value(seri).surum)) {
            return *ret;
        }
        if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Evr WHERE On_Taki = ?"), {seri})
                 .isValid()) {
            throw VeriHatasi(HataNo::KayitYok, seri);
        }
        const QVariant simdiki =
            tekDeger(db, QStringLiteral("SELECT MAX(Evr_No) FROM Evr WHERE On_Taki = ?"), {seri});
        // A counter may not go back: with 120 stored, 100 is refused and 130 accepted. NULL reads
        // as 0, so it blocks no valid number.
        if (it.value() < simdiki.toDouble()) {
            return TanimSonucu::durdu(SayacGeriAlinamaz + seri);
        }
        calistir(db, QStringLiteral("UPDATE Evr SET Evr_No = ? WHERE On_Taki = ?"),
                 {it.value(), seri});
    }
    // The new versions are collected in a copy, so an exception here or in the commit leaves the
    // caller's snapshot matching what is still stored.
    QMap<QString, YukluSayac> kaydedilen = yuklenen;
    for (auto it = degisen.cbegin(); it != degisen.cend(); ++it) {
        kaydedilen[it.key()] = {QString::number(it.value(), 'f', 0),
                                surumOku(db, evrakSayacKaynagi(it.key()))};
    }
    islem.onayla();
    yuklenen = kaydedilen;
    return TanimSonucu{};
}

}  // namespace onm
