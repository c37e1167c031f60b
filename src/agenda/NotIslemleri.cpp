/*
 * Reads, saves and voids the notes of current accounts, and finds the accounts they can be written
 * on. A write first checks the user's right, then opens a transaction, locks the account's card,
 * compares the note's version with the loaded one and only then changes the row. Refusals come
 * back as message texts, and an empty optional means success. Voiding sets Sil to 1, and the reads
 * here take rows with Sil = 0, so a voided note stays in the table unseen.
 */
#include "agenda/NotIslemleri.h"

#include "agenda/AjandaIslemleri.h"
#include "core/CariGrubu.h"
#include "core/CariHesapSatirlari.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

// Full permission is needed to write; a missing answer counts as no permission.
bool yazabilir() {
    return YETKIKONTROL(NotlarAnahtari).value_or(YetkiYok) == YetkiTam;
}

// `kosul` goes into the SQL as it stands, so it has to be fixed text with a ? for each of
// `degerler`, in order. The key columns after the title keep accounts of the same title in a
// steady order.
QList<KasaHesabi> hesaplar(const QSqlDatabase& db, const QString& kosul,
                           std::initializer_list<QVariant> degerler) {
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, UNVAN FROM Hesaplar WHERE Sil = 0 AND ") +
                kosul + QStringLiteral(" ORDER BY UNVAN, Ana_Hs, Grupkod, MID1"),
            degerler);
    s.calistir();
    QList<KasaHesabi> sonuc;
    while (s.sonraki()) {
        sonuc.push_back({s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                         s.deger(3).toString()});
    }
    return sonuc;
}

SurumKaynagi notKaynagi(qlonglong kayitNo) {
    return satirKaynagi(QStringLiteral("Notlar"), QStringLiteral("Kayit_No"), kayitNo);
}

// The rule for a write over a loaded note: one deleted meanwhile is not found, whoever
// deleted it; one changed meanwhile is another user's.
std::optional<QString> notReddi(const QSqlDatabase& db, qlonglong kayitNo,
                                const QString& yuklenen) {
    const KayitDurumu durum = kayitDurumu(db, notKaynagi(kayitNo), yuklenen);
    // Voiding a note changes its row too, so a changed version alone does not tell a deleted note
    // from an edited one. The extra query separates them: no row with Sil = 0 means not found,
    // otherwise the refusal for a changed record follows.
    if (durum == KayitDurumu::Degismis &&
        !tekDeger(db, QStringLiteral("SELECT 1 FROM Notlar WHERE Kayit_No = ? AND Sil = 0"),
                  {kayitNo})
             .isValid()) {
        return NotYok;
    }
    return kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Kayit);
}

}  // namespace

QList<KasaHesabi> notHesaplari(const QSqlDatabase& db) {
    return hesaplar(db, QStringLiteral("MID1 <> ? AND UNVAN IS NOT NULL"), {QStringLiteral("000")});
}

std::optional<KasaHesabi> unvanliHesap(const QSqlDatabase& db, const QString& unvan) {
    const QList<KasaHesabi> bulunan = hesaplar(db, QStringLiteral("UNVAN = ?"), {unvan});
    // With two accounts of one title, taking the first could put the note on the wrong one, so the
    // answer is none.
    if (bulunan.size() != 1) {
        return std::nullopt;
    }
    return bulunan.front();
}

std::optional<CariNot> notOku(const QSqlDatabase& db, qlonglong kayitNo) {
    // Lives until the return and so spans both the note's query and surumOku, whose results have
    // to belong together.
    const TutarliOkuma tutarli(db);
    Sorgu s(db,
            QStringLiteral("SELECT n.Kayit_No, n.Tarih, n.Not_, h.Ana_Hs, h.Grupkod, h.MID1, "
                           "h.UNVAN FROM Notlar n INNER JOIN Hesaplar h ON %1 WHERE h.Sil = 0 "
                           "AND n.Sil = 0 AND n.Kayit_No = ? ORDER BY h.Ana_Hs")
                .arg(cariKartKosulu(QStringLiteral("h"), QStringLiteral("n.Grup_Kodu"),
                                    QStringLiteral("n.MID"))),
            {kayitNo});
    s.calistir();
    // Should several cards match the note's group and id, the one with the lowest main account is
    // taken.
    if (!s.sonraki()) {
        return std::nullopt;
    }
    CariNot n;
    n.kayitNo = s.deger(0).toLongLong();
    n.tarih = s.deger(1).toDate();
    n.metin = s.deger(2).toString();
    n.hesap = {s.deger(3).toInt(), s.deger(4).toString(), s.deger(5).toString(),
               s.deger(6).toString()};
    n.surum = surumOku(db, notKaynagi(n.kayitNo));
    return n;
}

std::optional<QString> notKaydet(const QSqlDatabase& db, CariNot& n) {
    if (!yazabilir()) {
        return AjandaYetkisiYok;
    }
    // No key at all: an empty title asks for the account name, while a title such as "ABC" that
    // led to no single account is answered as not found.
    if (n.hesap.grup.isEmpty() && n.hesap.kod.isEmpty()) {
        return n.hesap.ad.trimmed().isEmpty() ? NotHesapAdiYok : NotHesabiYok;
    }
    // Trimmed before the cut, so blanks at the start do not use up the limit: 3 blanks and 255
    // characters keep all 255 characters.
    const QString metin = n.metin.trimmed().left(NotSiniri);
    // Each refusal below returns before onayla, so nothing is committed.
    Islem islem(db);
    // The card before the note's row (the one lock order, core/Surum.h); a card is its id, and
    // the note goes under its group as it stands now, a stored note under a former group
    // ("Hayır") staying there.
    const QStringList kartGruplari = cariKartiniKilitle(db, n.hesap.kod);
    // The lock goes by the id alone; the second query also asks for a live card under the main
    // account the caller named.
    if (kartGruplari.isEmpty() ||
        !tekDeger(
             db, QStringLiteral("SELECT 1 FROM Hesaplar WHERE Sil = 0 AND Ana_Hs = ? AND MID1 = ?"),
             {n.hesap.ana, n.hesap.kod})
             .isValid()) {
        return NotHesabiYok;
    }
    KasaHesabi hesap = n.hesap;
    // The callback answers whether the stored note already lies under this id and group. For a new
    // note it is false without a query.
    hesap.grup = yazilacakCariGrubu(hesap.grup, kartGruplari, [&](const QString& grup) {
        return n.kayitNo != 0 &&
               tekDeger(db,
                        QStringLiteral("SELECT 1 FROM Notlar WHERE Kayit_No = ? AND MID = ? AND "
                                       "Grup_Kodu = ? AND Sil = 0"),
                        {n.kayitNo, hesap.kod, grup})
                   .isValid();
    });
    if (n.kayitNo == 0) {
        {
            // The number comes back through RETURNING, so the result row has to be fetched before
            // it can be read. The block ends the query before the version is read and the
            // transaction committed.
            Sorgu s(db,
                    QStringLiteral("INSERT INTO Notlar (Tarih, Not_, MID, Grup_Kodu) VALUES "
                                   "(?, ?, ?, ?) RETURNING Kayit_No"),
                    {n.tarih, metin, hesap.kod, hesap.grup});
            s.calistir();
            s.sonraki();
            n.kayitNo = s.deger(0).toLongLong();
        }
        // Read before the commit, so it is the version of this write and not of a later one by
        // someone else.
        n.surum = surumOku(db, notKaynagi(n.kayitNo));
        islem.onayla();
        n.hesap = hesap;
        return std::nullopt;
    }
    // Checked inside the transaction and after the card's lock, directly before the update.
    if (const std::optional<QString> ret = notReddi(db, n.kayitNo, n.surum)) {
        return ret;
    }
    Sorgu s(db,
            QStringLiteral("UPDATE Notlar SET Tarih = ?, Not_ = ?, MID = ?, Grup_Kodu = ? WHERE "
                           "Sil = 0 AND Kayit_No = ?"),
            {n.tarih, metin, hesap.kod, hesap.grup, n.kayitNo});
    s.calistir();
    if (s.etkilenen() <= 0) {
        return NotYok;
    }
    n.surum = surumOku(db, notKaynagi(n.kayitNo));
    islem.onayla();
    // The caller gets the group actually written, which can differ from the one passed in.
    n.hesap = hesap;
    return std::nullopt;
}

std::optional<QString> notSil(const QSqlDatabase& db, qlonglong kayitNo, const QString& yuklenen) {
    if (!yazabilir()) {
        return AjandaYetkisiYok;
    }
    Islem islem(db);
    // Its card before its row (the one lock order, core/Surum.h).
    cariKartiniKilitle(
        db, tekDeger(db, QStringLiteral("SELECT MID FROM Notlar WHERE Kayit_No = ?"), {kayitNo})
                .toString());
    // The groups returned by the lock are not looked at: unlike a save, voiding does not ask for a
    // live account.
    if (const std::optional<QString> ret = notReddi(db, kayitNo, yuklenen)) {
        return ret;
    }
    Sorgu s(db, QStringLiteral("UPDATE Notlar SET Sil = 1 WHERE Kayit_No = ? AND Sil = 0"),
            {kayitNo});
    s.calistir();
    // The update itself asks for Sil = 0 again, so a note already voided is reported and not
    // voided twice.
    if (s.etkilenen() <= 0) {
        return NotYok;
    }
    islem.onayla();
    return std::nullopt;
}

}  // namespace onm
