/*
 * Holds what the definition windows share: row versions that reveal another user's change, the
 * drawing of the next code, and strict reading of whole numbers. To draw a code, call kodKilidi
 * inside a transaction first, then read the codes in use with sutunDegerleri and pass them to
 * sonrakiKod.
 */
#include "definitions/TanimMotoru.h"

#include <QCryptographicHash>

#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {

SurumKaynagi tanimKaynagi(const QString& tablo, const QString& anahtar, const QVariant& deger) {
    return satirKaynagi(tablo, anahtar, deger);
}

QHash<QString, QString> tanimSurumleri(const QSqlDatabase& db, const QString& tablo,
                                       const QString& anahtar) {
    // The key comes first as column 0 and the whole row follows, so one query yields the versions
    // of all rows.
    Sorgu s(db, QStringLiteral("SELECT t.%2, t.* FROM %1 t").arg(tablo, anahtar));
    s.calistir();
    QHash<QString, QString> surumler;
    while (s.sonraki()) {
        surumler.insert(s.deger(0).toString(),
                        satirSurumu(s, 0, tanimKaynagi(tablo, anahtar, s.deger(0))));
    }
    return surumler;
}

std::optional<TanimSonucu> tanimReddi(const QSqlDatabase& db, const SurumKaynagi& kaynak,
                                      const QString& yuklenen) {
    const std::optional<QString> ret =
        kayitReddi(kayitDurumu(db, kaynak, yuklenen), SurumMesaji::Acilmamis, SurumMesaji::Tanim);
    return ret ? std::optional(TanimSonucu::durdu(*ret)) : std::nullopt;
}

void kodKilidi(const QSqlDatabase& db, const QString& tablo) {
    if (!sunucuMu(db)) {
        return;
    }
    // One lock number per table, the same in every program that draws its codes.
    const QByteArray ozet =
        QCryptographicHash::hash(tablo.toLower().toUtf8(), QCryptographicHash::Sha1);
    // Builds the number from the first four hash bytes, high byte first: 01 02 03 04 gives
    // 16909060. The quint8 casts matter, since a negative char would be sign-extended and
    // overwrite the higher bytes.
    const qint32 anahtar = static_cast<qint32>(
        (static_cast<quint8>(ozet[0]) << 24) | (static_cast<quint8>(ozet[1]) << 16) |
        (static_cast<quint8>(ozet[2]) << 8) | static_cast<quint8>(ozet[3]));
    calistir(db, QStringLiteral("SELECT pg_advisory_xact_lock(7246304, %1)").arg(anahtar));
}

std::optional<QString> sonrakiKod(const QStringList& kodlar, int genislik, int enAz) {
    // Starting one below the minimum makes an empty list yield enAz itself. Codes that are not
    // whole numbers are skipped, and a width of 0 means neither padding nor a limit.
    qint64 enBuyuk = enAz - 1;
    for (const QString& kod : kodlar) {
        if (const std::optional<qint64> n = tamSayiOku(kod); n && *n > enBuyuk) {
            enBuyuk = *n;
        }
    }
    const QString yeni = QString::number(enBuyuk + 1).rightJustified(genislik, QLatin1Char('0'));
    if (genislik > 0 && yeni.size() > genislik) {
        return std::nullopt;
    }
    return yeni;
}

QStringList sutunDegerleri(const QSqlDatabase& db, const QString& sql) {
    Sorgu s(db, sql);
    s.calistir();
    QStringList degerler;
    while (s.sonraki()) {
        degerler << s.deger(0).toString();
    }
    return degerler;
}

std::optional<qint64> tamSayiOku(const QString& metin) {
    bool tamam = false;
    const qint64 n = metin.trimmed().toLongLong(&tamam);
    // Empty, non-numeric or overflowing text gives nothing, so a real 0 cannot be mistaken for a
    // failure.
    return tamam ? std::optional<qint64>(n) : std::nullopt;
}

int anaHesapOku(const QString& metin) {
    // Only the first three characters count, so a text starting with "150 " gives 150.
    const std::optional<qint64> n = tamSayiOku(metin.left(3));
    if (!n) {
        throw VeriHatasi(HataNo::TurUyusmazligi, metin);
    }
    return static_cast<int>(*n);
}

}  // namespace onm
