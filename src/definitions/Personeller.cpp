/*
 * Reads, saves, deletes and searches the Diger_Hs accounts kept under the personnel main account.
 * A save or delete opens one Islem, lets tanimReddi compare the stored row with the version the
 * window loaded, writes, and commits with onayla. The refusals return before the first write.
 */
#include "definitions/Personeller.h"

#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

constexpr int Personel = AnaHesapKodu::Personel_Hesaplari;

}  // namespace

std::optional<QString> personelAdi(const QSqlDatabase& db, const QString& kod) {
    const QVariant ad = tekDeger(
        db, QStringLiteral("SELECT Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = ? AND Hesap_Kodu = ?"),
        {Personel, kod.trimmed()});
    // Only an invalid value means there is no such account; one with an empty name still counts as
    // found. personelKaydet relies on this to choose between UPDATE and INSERT.
    if (!ad.isValid()) {
        return std::nullopt;
    }
    return ad.toString();
}

SurumKaynagi personelKaynagi(const QString& kod) {
    // The main account is part of the identity: the same Hesap_Kodu under another Ana_Hs is
    // another record.
    return satirKaynagi(QStringLiteral("Diger_Hs"), QStringLiteral("Hesap_Kodu"), kod.trimmed(),
                        QStringLiteral("t.Ana_Hs = %1").arg(Personel));
}

QString personelSurumu(const QSqlDatabase& db, const QString& kod) {
    return surumOku(db, personelKaynagi(kod));
}

TanimSonucu personelKaydet(const QSqlDatabase& db, const QString& kodMetni, const QString& ad,
                           const QString& yuklenen) {
    if (ad.trimmed().isEmpty()) {
        return TanimSonucu::durdu(PersonelAdiGiriniz);
    }
    Islem islem(db);
    QString kod = kodMetni.trimmed();
    if (kod.isEmpty()) {
        // Taken before the codes are read, so on the server two saves cannot draw the same number.
        // The lock lasts until the transaction ends, which is why it sits inside the Islem.
        kodKilidi(db, QStringLiteral("Diger_Hs"));
        // A highest code of 0012 gives 0013. After 9999 the next number needs five digits, so
        // there is no code and the save stops.
        const std::optional<QString> yeni = sonrakiKod(
            sutunDegerleri(
                db,
                QStringLiteral("SELECT Hesap_Kodu FROM Diger_Hs WHERE Ana_Hs = %1").arg(Personel)),
            4);
        if (!yeni) {
            return TanimSonucu::durdu(TanimMesaji::KodAraligiDoldu);
        }
        kod = *yeni;
    } else if (const std::optional<TanimSonucu> ret =
                   tanimReddi(db, personelKaynagi(kod), yuklenen)) {
        return *ret;
    }
    if (personelAdi(db, kod)) {
        calistir(db,
                 QStringLiteral("UPDATE Diger_Hs SET Hesap_Adi = ? WHERE Ana_Hs = ? AND "
                                "Hesap_Kodu = ?"),
                 {ad, Personel, kod});
    } else {
        calistir(db,
                 QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (?, ?, ?, ?, ?)"),
                 {Personel, QStringLiteral("01"), kod, ad, HesapTuru::Tur_Kasa_Cari()});
    }
    TanimSonucu sonuc;
    sonuc.kod = kod;
    // Read after the write but before the commit, so it is the version of this save and not of
    // someone else's later one.
    sonuc.surum = personelSurumu(db, kod);
    islem.onayla();
    return sonuc;
}

TanimSonucu personelSil(const QSqlDatabase& db, const QString& kod, const QString& yuklenen) {
    if (kod.trimmed().isEmpty()) {
        return TanimSonucu::durdu(SilinecekHesabiSecin);
    }
    Islem islem(db);
    if (const std::optional<TanimSonucu> ret = tanimReddi(db, personelKaynagi(kod), yuklenen)) {
        return *ret;
    }
    calistir(db, QStringLiteral("DELETE FROM Diger_Hs WHERE Ana_Hs = ? AND Hesap_Kodu = ?"),
             {Personel, kod.trimmed()});
    islem.onayla();
    return TanimSonucu{};
}

QList<QStringList> personelListesi(const QSqlDatabase& db, const QString& arama) {
    // The text and both columns are lower-cased before matching, and likeKacis with ESCAPE keeps a
    // typed % or _ literal. An empty search becomes %% and lists every account that has a code.
    const QString desen = QLatin1Char('%') + likeKacis(trKucuk(arama)) + QLatin1Char('%');
    Sorgu s(db,
            QStringLiteral("SELECT Hesap_Kodu, Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = ? AND "
                           "(tr_kucuk(Hesap_Adi) LIKE ? ESCAPE '\\' OR tr_kucuk(Hesap_Kodu) LIKE ? "
                           "ESCAPE '\\') ORDER BY Hesap_Kodu"),
            {Personel, desen, desen});
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        satirlar.append({s.deger(0).toString(), s.deger(1).toString()});
    }
    return satirlar;
}

}  // namespace onm
