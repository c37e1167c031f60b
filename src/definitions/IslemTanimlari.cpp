/*
 * Reads and writes posting kinds in the islem table and translates account types between caption
 * and stored letter. A save parses its numbers first, then opens a transaction, settles the code
 * by insert or by checking the existing row, and writes the columns in up to three updates.
 * Deleting sets Sil to 1 and keeps the row, so its code stays taken. Refusals come back as a
 * stopped TanimSonucu before onayla(); unreadable numbers and unknown kinds are thrown as
 * VeriHatasi.
 */
#include "definitions/IslemTanimlari.h"

#include "core/Kodlar.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

qint64 sayiZorunlu(const QString& metin) {
    const std::optional<qint64> n = tamSayiOku(metin);
    if (!n) {
        throw VeriHatasi(HataNo::TurUyusmazligi, metin);
    }
    return *n;
}

// The leading number of a type's text, read whole ("122 - Name" gives 122).
qint64 evrakKoduOku(const QString& metin) {
    const QString t = metin.trimmed();
    qsizetype i = 0;
    // Stops at the first character that is not a digit, so "22 - Name", "22   Name" and a bare
    // "22" all give 22. A sign is not a digit: "-5" leaves no number to read.
    while (i < t.size() && t[i].isDigit()) {
        ++i;
    }
    return sayiZorunlu(t.left(i));
}

// Whether the save would change what every document posts through for a system kind: its
// default accounts, its account type (which windows load and void its postings) or its
// document type. An empty type or no document type leaves that column as it is.
bool sistemIslemiDegisir(const QSqlDatabase& db, qint64 kod, qint64 borc, qint64 alacak,
                         const QString& tur, std::optional<qint64> evrak) {
    Sorgu q(db,
            QStringLiteral("SELECT B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu FROM islem WHERE "
                           "islem_Kod = ?"),
            {kod});
    q.calistir();
    // The caller has already found the row in the same transaction; without one there is nothing
    // to change.
    if (!q.sonraki()) {
        return false;
    }
    // An empty account column reads as 0, so typing 0 over it is no change. With accounts 100 and
    // 120 stored, saving 100 and 121 is one. A document type given where none is stored also
    // counts as a change.
    return q.deger(0).toLongLong() != borc || q.deger(1).toLongLong() != alacak ||
           (!tur.isEmpty() && q.deger(2).toString().trimmed() != tur) ||
           (evrak && (q.deger(3).isNull() || q.deger(3).toLongLong() != *evrak));
}

}  // namespace

// The match is exact: "kasa" or a half-typed caption gives an empty text, which islemKaydet takes
// as leaving Hesap_Tur alone.
QString hesapTuruKodu(const QString& baslik) {
    if (baslik == QLatin1String("Kasa/Cari")) {
        return HesapTuru::Tur_Kasa_Cari();
    }
    if (baslik == QLatin1String("Kasa")) {
        return HesapTuru::Tur_Kasa();
    }
    if (baslik == QLatin1String("Cari")) {
        return HesapTuru::Tur_Cari();
    }
    return QString();
}

// A letter outside the three gives an empty caption. The window then shows no type, and saving it
// back keeps the stored letter.
QString hesapTuruBasligi(const QString& kod) {
    if (kod == HesapTuru::Tur_Kasa_Cari()) {
        return QStringLiteral("Kasa/Cari");
    }
    if (kod == HesapTuru::Tur_Kasa()) {
        return QStringLiteral("Kasa");
    }
    if (kod == HesapTuru::Tur_Cari()) {
        return QStringLiteral("Cari");
    }
    return QString();
}

QStringList islemEvrakSecenekleri(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Evrak_Kodu, Aciklama FROM Evrak_Turu WHERE Evrak_Kodu <> 0 "
                               "ORDER BY Evrak_Kodu"));
    s.calistir();
    QStringList ogeler;
    while (s.sonraki()) {
        ogeler << s.deger(0).toString() + QStringLiteral(" - ") + s.deger(1).toString().trimmed();
    }
    return ogeler;
}

QList<QStringList> islemListesi(const QSqlDatabase& db, bool hepsi) {
    QString sql = QStringLiteral(
        "SELECT i.islem_Kod, i.islem, i.B_Ana_Hs, i.A_Ana_Hs, i.Hesap_Tur, i.Msj1, i.Msj2, "
        "i.Evrak_Kodu, e.Aciklama FROM islem i LEFT JOIN Evrak_Turu e "
        "ON e.Evrak_Kodu = i.Evrak_Kodu WHERE i.Sil = 0");
    if (!hepsi) {
        // The deleted kinds stay out in both cases; `hepsi` only lifts the lower bound on the
        // code.
        sql += QStringLiteral(" AND i.islem_Kod >= %1").arg(IslemKodu::IlkKullaniciKodu);
    }
    Sorgu s(db, sql + QStringLiteral(" ORDER BY i.islem_Kod"));
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        QStringList satir;
        // The first seven columns go out as they are. Columns 7 and 8, the document type's code
        // and name, are joined into one eighth cell.
        for (int i = 0; i < 7; ++i) {
            satir << s.deger(i).toString();
        }
        // Like the joined text it stands for: empty when the type has no row.
        satir << (s.deger(8).isNull() ? QString()
                                      : s.deger(7).toString().trimmed() + QStringLiteral("   ") +
                                            s.deger(8).toString().trimmed());
        satirlar.append(satir);
    }
    return satirlar;
}

TanimSonucu islemKaydet(const QSqlDatabase& db, const IslemTanimi& t) {
    // Both accounts and the document type are read before the transaction opens, so a text that is
    // no number throws with nothing started.
    const qint64 borc = sayiZorunlu(t.borc);
    const qint64 alacak = sayiZorunlu(t.alacak);
    const QString tur = hesapTuruKodu(t.tur);
    const bool evrakVar = !t.evrak.trimmed().isEmpty();
    const qint64 evrak = evrakVar ? evrakKoduOku(t.evrak) : 0;

    Islem islem(db);
    TanimSonucu sonuc;
    qint64 kod = 0;
    if (t.kod.trimmed().isEmpty()) {
        // Locked before the codes are read, so that two new kinds cannot draw the same number.
        // Deleted kinds are read too: a highest code of 140 gives 141 even if 140 is deleted, and
        // a highest of 57 gives 100.
        kodKilidi(db, QStringLiteral("islem"));
        const std::optional<QString> yeni =
            sonrakiKod(sutunDegerleri(db, QStringLiteral("SELECT islem_Kod FROM islem")), 0,
                       IslemKodu::IlkKullaniciKodu);
        kod = yeni->toLongLong();
        // Only the code is inserted; the updates below, shared with an edited kind, fill in the
        // rest.
        calistir(db, QStringLiteral("INSERT INTO islem (islem_Kod) VALUES (?)"), {kod});
    } else {
        // An unreadable code becomes -1 and goes through the same row lookup as a readable one.
        kod = tamSayiOku(t.kod).value_or(-1);
        const SurumKaynagi kaynak =
            tanimKaynagi(QStringLiteral("islem"), QStringLiteral("islem_Kod"), kod);
        if (!tekDeger(db, QStringLiteral("SELECT 1 FROM islem WHERE islem_Kod = ? AND Sil = 0"),
                      {kod})
                 .isValid()) {
            // Loaded here and deleted since by another user.
            if (kaydinSurumu(kaynak, t.surum)) {
                return TanimSonucu::durdu(SurumMesaji::Tanim);
            }
            throw VeriHatasi(HataNo::KayitYok, t.kod);
        }
        if (const std::optional<TanimSonucu> ret = tanimReddi(db, kaynak, t.surum)) {
            return *ret;
        }
        // A new kind never reaches this test, its code being 100 or more. Without administrator
        // rights a system kind can still be saved when just its name or messages differ.
        if (kod < IslemKodu::IlkKullaniciKodu && !yoneticiMi() &&
            sistemIslemiDegisir(db, kod, borc, alacak, tur,
                                evrakVar ? std::optional<qint64>(evrak) : std::nullopt)) {
            return TanimSonucu::durdu(SistemIslemHesaplari);
        }
    }
    // The name is trimmed, the two messages are stored as typed.
    calistir(db,
             QStringLiteral("UPDATE islem SET islem = ?, B_Ana_Hs = ?, A_Ana_Hs = ?, Msj1 = ?, "
                            "Msj2 = ? WHERE islem_Kod = ?"),
             {t.ad.trimmed(), borc, alacak, t.msj1, t.msj2, kod});
    // Account type and document type are written apart, so an empty choice keeps the stored value
    // instead of blanking it.
    if (!tur.isEmpty()) {
        calistir(db, QStringLiteral("UPDATE islem SET Hesap_Tur = ? WHERE islem_Kod = ?"),
                 {tur, kod});
    }
    if (evrakVar) {
        calistir(db, QStringLiteral("UPDATE islem SET Evrak_Kodu = ? WHERE islem_Kod = ?"),
                 {evrak, kod});
    }
    sonuc.surum =
        surumOku(db, tanimKaynagi(QStringLiteral("islem"), QStringLiteral("islem_Kod"), kod));
    islem.onayla();
    sonuc.kod = QString::number(kod);
    return sonuc;
}

// Code 99 is refused as a system kind, while 100 is refused only if a posting with Sil = 0 carries
// it. An unreadable code meets no block here.
TanimSonucu islemSilmeEngeli(const QSqlDatabase& db, const QString& kodMetni) {
    const std::optional<qint64> kod = tamSayiOku(kodMetni);
    if (kod && *kod < IslemKodu::IlkKullaniciKodu) {
        return TanimSonucu::durdu(IslemSilinemez);
    }
    if (kod &&
        tekDeger(db, QStringLiteral("SELECT 1 FROM Kayit WHERE islem_Kod = ? AND Sil = 0"), {*kod})
            .isValid()) {
        return TanimSonucu::durdu(IslemKullanimda);
    }
    return TanimSonucu{};
}

TanimSonucu islemSil(const QSqlDatabase& db, const QString& kodMetni, const QString& yuklenen) {
    const std::optional<qint64> kod = tamSayiOku(kodMetni);
    if (!kod) {
        return TanimSonucu{};
    }
    Islem islem(db);
    if (const std::optional<TanimSonucu> ret =
            tanimReddi(db, tanimKaynagi(QStringLiteral("islem"), QStringLiteral("islem_Kod"), *kod),
                       yuklenen)) {
        return *ret;
    }
    // Repeated inside the transaction, since the window asked before its confirmation question and
    // a posting may have come in between.
    if (TanimSonucu engel = islemSilmeEngeli(db, kodMetni); !engel.tamam()) {
        return engel;
    }
    calistir(db, QStringLiteral("UPDATE islem SET Sil = 1 WHERE islem_Kod = ? AND Sil = 0"),
             {*kod});
    islem.onayla();
    return TanimSonucu{{}, QString::number(*kod), 0};
}

}  // namespace onm
