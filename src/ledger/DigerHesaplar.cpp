/*
 * Holds the rules and queries for the accounts in Diger_Hs: checking, saving, importing, loading,
 * deleting and searching them. An account has an ID, but postings name it by the triple of main
 * account, group and code, so that triple must stay unique and may not change or vanish once a
 * posting uses it. Saving and deleting compare the version the caller loaded with the stored row
 * inside a transaction. They return a message when they refuse and no value when they succeed. The
 * list queries share one column list and one row reader.
 */
#include "ledger/DigerHesaplar.h"

#include <algorithm>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// The cash rows the empty company brings; other windows read them by these IDs.
constexpr int SonKasaSatiri = 3;

// Reads the number from the first three characters of a list entry: "191   Name" gives 191. Text
// that is no number, or a number of zero or less, gives no value.
std::optional<int> anaNumarasi(const QString& metin) {
    bool sayi = false;
    const int n = metin.trimmed().left(3).trimmed().toInt(&sayi);
    return sayi && n > 0 ? std::optional<int>(n) : std::nullopt;
}

// Reduces the text to the code in its first two characters: "12 x" gives "12".
QString grupKodu(const QString& metin) {
    return metin.trimmed().left(2).trimmed();
}

// Whether any posting, live or voided (a voided one may be restored), names the triple.
bool hareketVar(const QSqlDatabase& db, int ana, const QString& grup, const QString& kod) {
    // The row's content does not matter; a valid result means that a posting exists. Both sides
    // are searched because an account can stand on either.
    return tekDeger(
               db,
               QStringLiteral("SELECT 1 FROM Kayit WHERE (B_MID = ? AND B_Hs = ? AND B_Gr = ?) "
                              "OR (A_MID = ? AND A_Hs = ? AND A_Gr = ?) LIMIT 1"),
               {kod, ana, grup, kod, ana, grup})
        .isValid();
}

// Accepts positive whole numbers only, which leaves 0 free to mean "no account" in digerHesapVar.
std::optional<qlonglong> kimlik(const QString& id) {
    bool sayi = false;
    const qlonglong n = id.trimmed().toLongLong(&sayi);
    return sayi && n > 0 ? std::optional<qlonglong>(n) : std::nullopt;
}

// Reads by position, so each query passed in has to select the columns of Sutunlar in that order.
// Forward-only mode has to be set before the query runs.
std::vector<DigerHesapSatiri> satirlar(Sorgu& s) {
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<DigerHesapSatiri> sonuc;
    while (s.sonraki()) {
        sonuc.push_back({s.deger(0).toString(), s.deger(1).toInt(), s.deger(2).toString(),
                         s.deger(3).toString(), s.deger(4).toString(), s.deger(5).toString()});
    }
    return sonuc;
}

// "... LIKE ?" on the lower-cased column, Turkish case-blind, metacharacters escaped.
QString adBenzer(const char* sutun) {
    // The column name becomes part of the SQL, so it must be a fixed text from this code; the
    // searched text is bound to the placeholder.
    const SqlParcalari& p = oturum().Sql;
    return p.SqlKucukBas + QLatin1String(sutun) + p.SqlKucukSon +
           QStringLiteral(" LIKE ? ESCAPE '\\'");
}

// Escaping comes before the outer percent signs are added, so a typed "%" is searched for
// literally while the outer ones remain wildcards.
QString icerenDesen(const QString& metin) {
    return QStringLiteral("%") + likeKacis(trKucuk(metin)) + QStringLiteral("%");
}

// The list already uses the alias a, so each query built on it has to join Ana_Hesaplar under that
// name.
const QString Sutunlar = QStringLiteral(
    "SELECT d.ID, d.Ana_Hs, d.Grup_Kodu, d.Hesap_Kodu, d.Hesap_Adi, a.Hesap_Adi FROM Diger_Hs d ");

}  // namespace

QStringList digerHesapTurleri() {
    return {QStringLiteral("KASA"), QStringLiteral("CARİ"), QStringLiteral("KASA/CARİ")};
}

// Codes and texts are paired by position: "CARİ" is at index 1 and gives "C". This list, the one
// in turMetni and digerHesapTurleri must keep the same order. An unknown text gives an empty code,
// which digerHesapKaydet refuses.
QString turKodu(const QString& metin) {
    const QStringList kodlar{QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("KC")};
    const qsizetype i = digerHesapTurleri().indexOf(metin.trimmed());
    return i >= 0 ? kodlar.at(i) : QString();
}

QString turMetni(const QString& kod) {
    const QStringList kodlar{QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("KC")};
    const qsizetype i = kodlar.indexOf(kod.trimmed());
    return i >= 0 ? digerHesapTurleri().at(i) : QString();
}

// The number comes first so that anaNumarasi can read it back from the entry. digerHesapYukle
// builds its text with the same three spaces, which keeps a loaded account's text equal to its
// list entry.
QStringList anaHesapOgeleri(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Ana_Hs, Hesap_Adi FROM Ana_Hesaplar WHERE DHS = 1 AND "
                               "Ana_Hs IS NOT NULL AND Hesap_Adi IS NOT NULL ORDER BY Ana_Hs"));
    s.calistir();
    QStringList ogeler;
    while (s.sonraki()) {
        ogeler << s.deger(0).toString().trimmed() + QStringLiteral("   ") + s.deger(1).toString();
    }
    return ogeler;
}

// `haricId` leaves out the account being edited; a blank or unreadable one becomes 0 and leaves
// out no positive ID. Without a readable main account the answer is false, and digerHesapKaydet
// refuses that case by itself.
bool digerHesapVar(const QSqlDatabase& db, const DigerHesap& h, const QString& haricId) {
    const auto ana = anaNumarasi(h.ana);
    if (!ana) {
        return false;
    }
    return tekDeger(db,
                    QStringLiteral("SELECT 1 FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? AND "
                                   "Hesap_Kodu = ? AND ID <> ?"),
                    {*ana, grupKodu(h.grup), h.kod.trimmed(), kimlik(haricId).value_or(0)})
        .isValid();
}

namespace {

// Loading, saving and deleting all take the version from this one source, so the versions they
// compare are formed alike.
SurumKaynagi hesapKaynagi(qlonglong id) {
    return {QStringLiteral("SELECT * FROM Diger_Hs WHERE ID = ?"),
            QStringLiteral("SELECT ID FROM Diger_Hs WHERE ID = ?"),
            {id}};
}

}  // namespace

// Returns the message of the first rule that fails, or no value once the account is stored. `h`
// receives its ID and version on success only.
std::optional<QString> digerHesapKaydet(const QSqlDatabase& db, DigerHesap& h) {
    using namespace DigerHesapMesaji;
    if (h.ad.trimmed().isEmpty()) {
        return HesapAdi;
    }
    const auto ana = anaNumarasi(h.ana);
    if (!ana) {
        return AnaHesap;
    }
    if (grupKodu(h.grup).isEmpty()) {
        return Grup;
    }
    if (h.kod.trimmed().isEmpty()) {
        return HesapKodu;
    }
    const QString tur = turKodu(h.tur);
    if (tur.isEmpty()) {
        return IliskiliHesap;
    }
    // A blank ID means a new account; a filled one that is no positive number, such as "abc", is
    // refused and not taken for new.
    std::optional<qlonglong> id = kimlik(h.id);
    if (!h.id.trimmed().isEmpty() && !id) {
        return HesapYok;
    }
    const QString grup = grupKodu(h.grup);
    const QString kod = h.kod.trimmed();

    // The version check, the duplicate check, the check for postings and the write belong to one
    // transaction, which onayla completes.
    Islem islem(db);
    if (id) {
        const KayitDurumu durum = kayitDurumu(db, hesapKaynagi(*id), h.surum);
        if (const auto ret = kayitReddi(durum, Mukerrer, SurumMesaji::Kart)) {
            return ret;
        }
        if (durum == KayitDurumu::Yeni) {
            id.reset();  // an ID typed, not loaded, that no account has: a new account
        }
    }
    // The account's own row is left out, or saving it with an unchanged triple would be reported
    // as a duplicate.
    if (digerHesapVar(db, h, id ? h.id : QString())) {
        return Mukerrer;
    }
    QVariant yeniId;
    if (id) {
        // The triple is read from the database because `h` already carries the new one, while
        // postings still name the old.
        Sorgu eski(
            db, QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu FROM Diger_Hs WHERE ID = ?"),
            {*id});
        eski.calistir();
        if (!eski.sonraki()) {
            return HesapYok;
        }
        const int eskiAna = eski.deger(0).toInt();
        const QString eskiGrup = eski.deger(1).toString();
        const QString eskiKod = eski.deger(2).toString();
        // Postings would lose their account if its triple changed. An account 100/01/5 with
        // postings can get another name or type, but moving it to 100/02/5 is refused.
        const bool degisti = eskiAna != *ana || eskiGrup != grup || eskiKod != kod;
        if (degisti && hareketVar(db, eskiAna, eskiGrup, eskiKod)) {
            return HareketliDegismez;
        }
        calistir(db,
                 QStringLiteral("UPDATE Diger_Hs SET Ana_Hs = ?, Grup_Kodu = ?, Hesap_Kodu = ?, "
                                "Hesap_Adi = ?, Hesap_Tur = ? WHERE ID = ?"),
                 {*ana, grup, kod, h.ad.trimmed(), tur, *id});
        // Not the implicit conversion: g++ 12 takes it for a read of an unset optional.
        yeniId = QVariant::fromValue(*id);
    } else {
        yeniId =
            tekDeger(db,
                     QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                    "Hesap_Adi, Hesap_Tur) VALUES (?, ?, ?, ?, ?) RETURNING ID"),
                     {*ana, grup, kod, h.ad.trimmed(), tur});
    }
    // Read before the transaction completes, so the version describes this write and not a later
    // one by somebody else.
    const QString surum = surumOku(db, hesapKaynagi(yeniId.toLongLong()));
    islem.onayla();
    // Assigned after onayla, so an exception up to that point leaves the caller's record as it
    // was.
    h.id = yeniId.toString();
    h.surum = surum;
    return std::nullopt;
}

// Returns true for an added account and false for an existing one, where just the name is
// replaced. If several rows share the triple, the one with the lowest ID is updated. A new row
// gets no type, and no version is checked.
bool digerHesapAktar(const QSqlDatabase& db, int ana, const QString& grup, const QString& kod,
                     const QString& ad) {
    const QVariant id =
        tekDeger(db,
                 QStringLiteral("SELECT ID FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? AND "
                                "Hesap_Kodu = ? ORDER BY ID LIMIT 1"),
                 {ana, grup.trimmed(), kod.trimmed()});
    if (id.isValid()) {
        calistir(db, QStringLiteral("UPDATE Diger_Hs SET Hesap_Adi = ? WHERE ID = ?"), {ad, id});
        return false;
    }
    calistir(db,
             QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi) "
                            "VALUES (?, ?, ?, ?)"),
             {ana, grup.trimmed(), kod.trimmed(), ad});
    return true;
}

std::optional<DigerHesap> digerHesapYukle(const QSqlDatabase& db, const QString& id) {
    const auto no = kimlik(id);
    if (!no) {
        return std::nullopt;
    }
    // Version and fields come from two queries and need one common view of the data; a change
    // between them would pair the new fields with the old version.
    const TutarliOkuma tutarli(db);
    const QString surum = surumOku(db, hesapKaynagi(*no));
    Sorgu s(db,
            QStringLiteral("SELECT d.Ana_Hs, d.Grup_Kodu, d.Hesap_Kodu, d.Hesap_Adi, d.Hesap_Tur, "
                           "a.Hesap_Adi FROM Diger_Hs d LEFT JOIN Ana_Hesaplar a ON "
                           "a.Ana_Hs = d.Ana_Hs WHERE d.ID = ?"),
            {*no});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    DigerHesap h;
    h.id = QString::number(*no);
    const QString ana = s.deger(0).toString().trimmed();
    // A main account without its chart row still shows its number.
    h.ana = s.deger(5).isNull() ? ana : ana + QStringLiteral("   ") + s.deger(5).toString();
    h.grup = s.deger(1).toString();
    h.kod = s.deger(2).toString();
    h.ad = s.deger(3).toString();
    h.tur = turMetni(s.deger(4).toString());
    h.surum = surum;
    return h;
}

// Refuses, in this order, an unreadable ID, the fixed cash rows with IDs 1 to 3, a row that fails
// the version check and an account that a posting names. No value means that the row is deleted.
std::optional<QString> digerHesapSil(const QSqlDatabase& db, const QString& id,
                                     const QString& yuklenen) {
    const auto no = kimlik(id);
    if (!no) {
        return DigerHesapMesaji::HesapYok;
    }
    if (*no <= SonKasaSatiri) {
        return DigerHesapMesaji::KasaSilinmez;
    }
    Islem islem(db);
    const KayitDurumu durum = kayitDurumu(db, hesapKaynagi(*no), yuklenen);
    if (const auto ret = kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Kart)) {
        return ret;
    }
    Sorgu s(db, QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu FROM Diger_Hs WHERE ID = ?"),
            {*no});
    s.calistir();
    if (!s.sonraki()) {
        return DigerHesapMesaji::HesapYok;
    }
    // Uses the stored triple, not what the card shows, because the fields there may have been
    // edited since loading.
    if (hareketVar(db, s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString())) {
        return DigerHesapMesaji::HareketliSilinmez;
    }
    calistir(db, QStringLiteral("DELETE FROM Diger_Hs WHERE ID = ?"), {*no});
    islem.onayla();
    return std::nullopt;
}

// The left join keeps accounts whose main account has no chart row. The placeholder exists just
// when a name is given, so the value is bound under the same condition.
std::vector<DigerHesapSatiri> digerHesapAra(const QSqlDatabase& db, const QString& ad) {
    QString sql = Sutunlar + QStringLiteral("LEFT JOIN Ana_Hesaplar a ON a.Ana_Hs = d.Ana_Hs");
    const bool ara = !ad.isEmpty();
    if (ara) {
        sql += QStringLiteral(" WHERE ") + adBenzer("d.Hesap_Adi");
    }
    Sorgu s(db, sql + QStringLiteral(" ORDER BY d.ID"));
    if (ara) {
        s.bagla(icerenDesen(ad));
    }
    return satirlar(s);
}

std::vector<DigerHesapSatiri> digerHesapListesi(const QSqlDatabase& db,
                                                const DigerHesapFiltresi& f) {
    // "WHERE 1 = 1" lets each filter be appended with AND, whichever of them are filled. Here the
    // inner join leaves out accounts without a chart row.
    QString sql = Sutunlar + QStringLiteral(
                                 "INNER JOIN Ana_Hesaplar a ON a.Ana_Hs = d.Ana_Hs "
                                 "WHERE 1 = 1");
    QVariantList degerler;
    if (!f.ana.trimmed().isEmpty()) {
        bool sayi = false;
        const int ana = f.ana.trimmed().toInt(&sayi);
        // A main account filter that is no number matches nothing; ignoring it would show the
        // unfiltered list instead.
        if (!sayi) {
            return {};
        }
        sql += QStringLiteral(" AND d.Ana_Hs = ?");
        degerler << ana;
    }
    if (!f.grup.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND d.Grup_Kodu = ?");
        degerler << f.grup.trimmed();
    }
    if (!f.kod.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND d.Hesap_Kodu LIKE ? ESCAPE '\\'");
        // The code filter matches anywhere in the code, so "12" finds both "120" and "312", while
        // main account and group must be equal.
        degerler << QStringLiteral("%") + likeKacis(f.kod.trimmed()) + QStringLiteral("%");
    }
    Sorgu s(db, sql + QStringLiteral(" ORDER BY d.Ana_Hs, d.Grup_Kodu, d.Hesap_Kodu"));
    // Values are bound in the order in which their conditions were appended.
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    return satirlar(s);
}

// Unlike digerHesapAra it trims the name first, skips accounts without a name and sorts by name,
// with the ID deciding between equal names.
std::vector<DigerHesapSatiri> digerHesapAdiyla(const QSqlDatabase& db, const QString& ad) {
    Sorgu s(db, Sutunlar +
                    QStringLiteral("LEFT JOIN Ana_Hesaplar a ON a.Ana_Hs = d.Ana_Hs "
                                   "WHERE d.Hesap_Adi IS NOT NULL AND ") +
                    adBenzer("d.Hesap_Adi") + QStringLiteral(" ORDER BY d.Hesap_Adi, d.ID"));
    s.bagla(icerenDesen(TIRNAKTEMIZLE(ad.trimmed())));
    return satirlar(s);
}

QStringList digerHesapAdlari(const QSqlDatabase& db) {
    QStringList adlar =
        ilkSutun(db, QStringLiteral("SELECT d.Hesap_Adi FROM Diger_Hs d WHERE d.Ana_Hs IN "
                                    "(SELECT a.Ana_Hs FROM Ana_Hesaplar a WHERE a.DHS = 1)"));
    // Sorted here by the lower-cased Turkish form, so upper and lower case do not separate names
    // and the order does not depend on the database.
    std::sort(adlar.begin(), adlar.end(),
              [](const QString& a, const QString& b) { return trKucuk(a) < trKucuk(b); });
    return adlar;
}

// The triple is compared exactly as given, without trimming. Should several rows match, the lowest
// ID wins; no match gives no value.
std::optional<DigerHesapSatiri> digerHesapBul(const QSqlDatabase& db, const HesapUclusu& u) {
    Sorgu s(db,
            Sutunlar + QStringLiteral("LEFT JOIN Ana_Hesaplar a ON a.Ana_Hs = d.Ana_Hs "
                                      "WHERE d.Hesap_Kodu = ? AND d.Ana_Hs = ? AND "
                                      "d.Grup_Kodu = ? ORDER BY d.ID"),
            {u.hesap, u.ana, u.grup});
    auto bulunan = satirlar(s);
    return bulunan.empty() ? std::nullopt : std::optional(bulunan.front());
}

}  // namespace onm
