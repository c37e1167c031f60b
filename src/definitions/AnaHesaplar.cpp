/*
 * Reads the main accounts as a searchable list and as a two-level tree, and writes one account's
 * flag or its name and short values. Both writes follow the same path: open a transaction, let
 * yazilabilir compare the caller's version and check the row, update, read the new version with
 * yazildi, then commit. A return or an exception before onayla leaves the change uncommitted. The
 * caller must keep the returned version for its next write to the same account.
 */
#include "definitions/AnaHesaplar.h"

#include <QHash>

#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// A column name cannot be bound as a query parameter, so the flag is mapped to one of three fixed
// names here. Dhs leaves the switch and takes the final return.
QString bayrakSutunu(AnaHesapBayragi bayrak) {
    switch (bayrak) {
        case AnaHesapBayragi::Aktive:
            return QStringLiteral("AKTIVE");
        case AnaHesapBayragi::Cmzn:
            return QStringLiteral("CMZN");
        case AnaHesapBayragi::Dhs:
            break;
    }
    return QStringLiteral("DHS");
}

// An UPDATE that matches no row is no SQL error, so a missing account has to be turned into
// KayitYok before the write.
void satirVarMi(const QSqlDatabase& db, int kod) {
    if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Ana_Hesaplar WHERE Ana_Hs = ?"), {kod})
             .isValid()) {
        throw VeriHatasi(HataNo::KayitYok, QString::number(kod));
    }
}

// The columns the chart window edits, in the order a version reads them.
const QString DuzenlenenSutunlar =
    QStringLiteral("Ana_Hs, Hesap_Adi, AKTIVE, K1, K2, K3, K4, CMZN, DHS");

// Inside a write's transaction: the account is there and unchanged since `surum` was read.
std::optional<TanimSonucu> yazilabilir(const QSqlDatabase& db, int kod, const QString& surum) {
    // A version refusal comes back as a result for the caller to pass on, while a missing account
    // is thrown; nullopt means the write may go ahead.
    if (std::optional<TanimSonucu> ret = tanimReddi(db, anaHesapKaynagi(kod), surum)) {
        return ret;
    }
    satirVarMi(db, kod);
    return std::nullopt;
}

// Runs after the UPDATE and inside its transaction, so the version belongs to the values just
// written and the caller can write again without reloading the list.
TanimSonucu yazildi(const QSqlDatabase& db, int kod) {
    TanimSonucu sonuc;
    sonuc.surum = surumOku(db, anaHesapKaynagi(kod));
    return sonuc;
}

// "12001001" as "120.01.001"; a shorter code shows what it has.
QString noktaliKod(const QString& kod) {
    // Each part is added only when there are characters for it: "12001" gives "120.01" and "1200"
    // gives "120.0". Characters after the eighth are dropped.
    QString metin = kod.left(3);
    if (kod.size() > 3) {
        metin += QLatin1Char('.') + kod.mid(3, 2);
    }
    if (kod.size() > 5) {
        metin += QLatin1Char('.') + kod.mid(5, 3);
    }
    return metin;
}

}  // namespace

QList<AnaHesapSatiri> anaHesapListesi(const QSqlDatabase& db, const QString& arama) {
    QString sql = QStringLiteral("SELECT %1 FROM Ana_Hesaplar WHERE Hesap_Adi IS NOT NULL")
                      .arg(DuzenlenenSutunlar);
    const bool suzgec = !arama.isEmpty();
    // The placeholder and its value depend on the same condition; a value bound without the
    // placeholder would not fit the query. The search text is lowered like the column, then
    // escaped so that a typed % is matched as a character.
    if (suzgec) {
        sql += QStringLiteral(" AND tr_kucuk(Hesap_Adi) LIKE ? ESCAPE '\\'");
    }
    Sorgu s(db, sql + QStringLiteral(" ORDER BY Ana_Hs"));
    if (suzgec) {
        s.bagla(QLatin1Char('%') + likeKacis(trKucuk(arama)) + QLatin1Char('%'));
    }
    s.calistir();
    QList<AnaHesapSatiri> satirlar;
    while (s.sonraki()) {
        // The indexes follow the order of DuzenlenenSutunlar, so a change to that list must be
        // repeated here. A flag is true only for 1; NULL reads as 0 and gives false.
        satirlar.append({s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toInt() == 1,
                         s.deger(3).toString(), s.deger(4).toString(), s.deger(5).toString(),
                         s.deger(6).toString(), s.deger(7).toInt() == 1, s.deger(8).toInt() == 1,
                         satirSurumu(s, 0, anaHesapKaynagi(s.deger(0).toInt()))});
    }
    return satirlar;
}

SurumKaynagi anaHesapKaynagi(int kod) {
    // The column list is the one anaHesapListesi selects, so that a version taken from a listed
    // row can be compared with one read here.
    return {QStringLiteral("SELECT %1 FROM Ana_Hesaplar WHERE Ana_Hs = ?").arg(DuzenlenenSutunlar),
            QStringLiteral("SELECT Ana_Hs FROM Ana_Hesaplar WHERE Ana_Hs = ?"),
            {kod}};
}

TanimSonucu anaHesapBayragiYaz(const QSqlDatabase& db, int kod, AnaHesapBayragi bayrak, bool deger,
                               const QString& surum) {
    Islem islem(db);
    if (const std::optional<TanimSonucu> durdu = yazilabilir(db, kod, surum)) {
        return *durdu;
    }
    calistir(
        db,
        QStringLiteral("UPDATE Ana_Hesaplar SET %1 = ? WHERE Ana_Hs = ?").arg(bayrakSutunu(bayrak)),
        {deger ? 1 : 0, kod});
    TanimSonucu sonuc = yazildi(db, kod);
    islem.onayla();
    return sonuc;
}

TanimSonucu anaHesapKaydet(const QSqlDatabase& db, int kod, const QString& ad, const QStringList& k,
                           const QString& surum) {
    Islem islem(db);
    if (const std::optional<TanimSonucu> durdu = yazilabilir(db, kod, surum)) {
        return *durdu;
    }
    // The flags are left alone. A list `k` with fewer than four entries stores empty text for the
    // rest, since value() returns a default past the end.
    calistir(db,
             QStringLiteral("UPDATE Ana_Hesaplar SET Hesap_Adi = ?, K1 = ?, K2 = ?, K3 = ?, K4 = ? "
                            "WHERE Ana_Hs = ?"),
             {ad.trimmed(), k.value(0), k.value(1), k.value(2), k.value(3), kod});
    TanimSonucu sonuc = yazildi(db, kod);
    islem.onayla();
    return sonuc;
}

QList<AnaHesapDugumu> anaHesapAgaci(const QSqlDatabase& db) {
    QList<AnaHesapDugumu> agac;
    // Holds positions in `agac`, not pointers, because append may move the elements.
    QHash<QString, qsizetype> sira;
    Sorgu ana(db, QStringLiteral("SELECT Ana_Hs, Hesap_Adi FROM Ana_Hesaplar ORDER BY Ana_Hs"));
    ana.calistir();
    while (ana.sonraki()) {
        const QString kod = ana.deger(0).toString();
        sira.insert(kod, agac.size());
        agac.append(
            {QStringLiteral("a") + kod, kod + QLatin1Char(' ') + ana.deger(1).toString(), {}});
    }
    Sorgu alt(db, QStringLiteral("SELECT Kod, Kod_Alt, Alt_Hesap FROM Alt_Hesaplar "
                                 "WHERE Kod IS NOT NULL ORDER BY Kod_Alt"));
    alt.calistir();
    while (alt.sonraki()) {
        // Kod "120" with Kod_Alt "12001001" finds the node of account 120 and adds a child with
        // the key "a12001001" and a text starting "120.01.001". The query's order by Kod_Alt
        // carries over to each node's children.
        const auto yer = sira.constFind(alt.deger(0).toString().trimmed());
        if (yer == sira.constEnd()) {
            continue;
        }
        const QString kodAlt = alt.deger(1).toString().trimmed();
        agac[*yer].altlar.append({QStringLiteral("a") + kodAlt,
                                  noktaliKod(kodAlt) + QLatin1Char(' ') + alt.deger(2).toString()});
    }
    return agac;
}

}  // namespace onm
