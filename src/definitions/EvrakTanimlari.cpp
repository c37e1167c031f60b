/*
 * Lists, adds, renames and removes the rows of Evrak_Turu. A save or delete opens an Islem, runs
 * its checks and its write inside it and ends with onayla(). A refusal returns before that as a
 * stopped TanimSonucu, while an unreadable code or an unknown row is thrown as VeriHatasi.
 * evrakKaynagi names the row for the version checks that guard both renaming and deleting.
 */
#include "definitions/EvrakTanimlari.h"

#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

qint64 kodOku(const QString& metin) {
    const std::optional<qint64> kod = tamSayiOku(metin);
    if (!kod) {
        throw VeriHatasi(HataNo::TurUyusmazligi, metin);
    }
    return *kod;
}

SurumKaynagi evrakKaynagi(qint64 kod) {
    return tanimKaynagi(QStringLiteral("Evrak_Turu"), QStringLiteral("Evrak_Kodu"), kod);
}

}  // namespace

QList<QStringList> evrakListesi(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Evrak_Kodu, Aciklama FROM Evrak_Turu ORDER BY Evrak_Kodu"));
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        satirlar.append({s.deger(0).toString(), s.deger(1).toString()});
    }
    return satirlar;
}

TanimSonucu evrakKaydet(const QSqlDatabase& db, const QString& kodMetni, const QString& ad,
                        const QString& surum) {
    Islem islem(db);
    TanimSonucu sonuc;
    if (kodMetni.trimmed().isEmpty()) {
        // The lock comes before the codes are read, because two saves that read the same highest
        // code would both insert the next one. With 30 as the highest code in the three tables,
        // the new type gets 31.
        kodKilidi(db, QStringLiteral("Evrak_Turu"));
        // A removed type's code may still stand on voided postings or on a posting kind: it
        // is not given to a new type.
        const QStringList kodlar =
            sutunDegerleri(db, QStringLiteral("SELECT Evrak_Kodu FROM Evrak_Turu UNION "
                                              "SELECT Evrak_Kodu FROM Kayit UNION "
                                              "SELECT Evrak_Kodu FROM islem"));
        sonuc.kod = *sonrakiKod(kodlar, 0, EvrakKodu::IlkKullaniciKodu);
        calistir(db, QStringLiteral("INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (?, ?)"),
                 {sonuc.kod.toLongLong(), ad});
    } else {
        const qint64 kod = kodOku(kodMetni);
        if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Evrak_Turu WHERE Evrak_Kodu = ?"), {kod})
                 .isValid()) {
            // Loaded here and deleted since by another user.
            if (kaydinSurumu(evrakKaynagi(kod), surum)) {
                return TanimSonucu::durdu(SurumMesaji::Tanim);
            }
            // With no row and no loaded version to compare, the code is simply unknown: an error,
            // not another user's change.
            throw VeriHatasi(HataNo::KayitYok, kodMetni);
        }
        if (const std::optional<TanimSonucu> ret = tanimReddi(db, evrakKaynagi(kod), surum)) {
            return *ret;
        }
        calistir(db, QStringLiteral("UPDATE Evrak_Turu SET Aciklama = ? WHERE Evrak_Kodu = ?"),
                 {ad, kod});
        sonuc.kod = QString::number(kod);
    }
    // Read after the write and before onayla(), so the caller gets the version that this save
    // produced.
    sonuc.surum = surumOku(db, evrakKaynagi(sonuc.kod.toLongLong()));
    islem.onayla();
    return sonuc;
}

// Codes 0 to 25 stop at the first test; 26 goes on to the posting check. Postings count there
// while Sil = 0, so a type left on voided postings alone can still be deleted.
TanimSonucu evrakSilmeEngeli(const QSqlDatabase& db, const QString& kodMetni) {
    const qint64 kod = kodOku(kodMetni);
    if (kod >= 0 && kod < EvrakKodu::IlkKullaniciKodu) {
        return TanimSonucu::durdu(EvrakSilinemez);
    }
    if (tekDeger(db, QStringLiteral("SELECT 1 FROM Kayit WHERE Evrak_Kodu = ? AND Sil = 0"), {kod})
            .isValid()) {
        return TanimSonucu::durdu(EvrakKullanimda);
    }
    return TanimSonucu{};
}

TanimSonucu evrakSil(const QSqlDatabase& db, const QString& kodMetni, const QString& yuklenen) {
    Islem islem(db);
    if (const std::optional<TanimSonucu> ret =
            tanimReddi(db, evrakKaynagi(kodOku(kodMetni)), yuklenen)) {
        return *ret;
    }
    // The block is tested in the same transaction as the DELETE, so an answer the caller got
    // earlier is not relied on.
    if (TanimSonucu engel = evrakSilmeEngeli(db, kodMetni); !engel.tamam()) {
        return engel;
    }
    calistir(db, QStringLiteral("DELETE FROM Evrak_Turu WHERE Evrak_Kodu = ?"), {kodOku(kodMetni)});
    islem.onayla();
    return TanimSonucu{};
}

}  // namespace onm
