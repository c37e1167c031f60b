/*
 * Reads, saves and voids agenda entries in the table Ajanda, and converts the staff codes, times
 * and calendar positions the agenda windows need. Voiding sets Sil to 1 and keeps the row, so the
 * queries for entries ask for Sil = 0. An entry read by ajandaOku carries its version, which must
 * come back with the save or the void, where girdiReddi compares it with the stored one. Both
 * writes check the right first and then work inside an Islem; they answer a message when refused
 * and nothing on success.
 */
#include "agenda/AjandaIslemleri.h"

#include "core/Surum.h"
#include "platform/db/Baglanti.h"

#include <QTime>

#include "core/Yetki.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Only YetkiTam may write. When YETKIKONTROL gives no value, that counts as YetkiYok.
bool yazabilir() {
    return YETKIKONTROL(AjandaAnahtari).value_or(YetkiYok) == YetkiTam;
}

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// Takes codes to be three characters wide: "001-ali", "007-veli" give "001/007/". The slash after
// the last code matters, since personelSatirlari drops whatever follows the final slash.
QString personelKodlari(const QStringList& satirlar) {
    QString kodlar;
    for (const QString& satir : satirlar) {
        if (satir.isEmpty()) {
            break;
        }
        kodlar += satir.left(3) + QLatin1Char('/');
    }
    return kodlar;
}

// The formats are tried in turn and the first that yields a valid time wins: "9:5" becomes
// "09:05", while "24:00" and an empty text give nothing.
std::optional<QString> saatMetni(const QString& metin) {
    const QString t = metin.trimmed();
    for (const char* bicim : {"h:m", "hh:mm", "h:mm", "hh:m"}) {
        const QTime saat = QTime::fromString(t, QLatin1String(bicim));
        if (saat.isValid()) {
            return saat.toString(QStringLiteral("hh:mm"));
        }
    }
    return std::nullopt;
}

std::vector<AjandaPersoneli> aktifKullanicilar(const QSqlDatabase& sistem) {
    Sorgu s(sistem, QStringLiteral("SELECT TRIM(USERCODE), TRIM(USERCODE) || '-' || TRIM(USERAD) "
                                   "FROM USERS WHERE AKTIVE = 1 ORDER BY USERCODE"));
    s.calistir();
    std::vector<AjandaPersoneli> l;
    while (s.sonraki()) {
        // Joining with a NULL code or name makes the whole line NULL in SQL, so such users are
        // left out.
        if (!s.deger(1).isNull()) {
            l.push_back({s.deger(0).toString(), s.deger(1).toString()});
        }
    }
    return l;
}

std::vector<AjandaPersoneli> personelSatirlari(const QSqlDatabase& sistem, const QString& kodlar) {
    std::vector<AjandaPersoneli> satirlar;
    // Text after the last "/" is no complete code.
    QStringList parcalar = kodlar.split(QLatin1Char('/'));
    // "001/007/" splits into "001", "007" and an empty part, which goes here. Splitting an empty
    // text still gives one part, so there is always one to remove.
    parcalar.removeLast();
    for (const QString& kod : parcalar) {
        const QVariant satir =
            tekDeger(sistem,
                     QStringLiteral("SELECT TRIM(USERCODE) || '-' || TRIM(USERAD) FROM USERS "
                                    "WHERE USERCODE = ? AND AKTIVE = 1"),
                     {kod});
        if (satir.isValid() && !satir.isNull()) {
            satirlar.push_back({kod.trimmed(), satir.toString()});
        }
    }
    return satirlar;
}

// Works in two passes: first the whole line, where the first match wins, then code or name, where
// the match must be the only one. With "001-ali" and "002-ali", typing "ali" gives nothing, but
// "002" gives the second user.
std::optional<AjandaPersoneli> listedekiPersonel(const std::vector<AjandaPersoneli>& liste,
                                                 const QString& yazilan) {
    const QString aranan = trKucuk(yazilan.trimmed());
    // Without this an empty text would match a user whose name is blank.
    if (aranan.isEmpty()) {
        return std::nullopt;
    }
    // A line picked from the list is that line, whatever else answers to the text.
    for (const AjandaPersoneli& p : liste) {
        if (trKucuk(p.satir.trimmed()) == aranan) {
            return p;
        }
    }
    std::optional<AjandaPersoneli> bulunan;
    for (const AjandaPersoneli& p : liste) {
        const QString kod = p.kod.trimmed();
        // Skips the code and the dash: for "001-ali" the code has 3 characters, so the name starts
        // at position 4.
        const QString ad = p.satir.trimmed().mid(kod.size() + 1).trimmed();
        // One test for both, so a user whose code equals the name is counted once and not taken
        // for two.
        if (trKucuk(kod) == aranan || trKucuk(ad) == aranan) {
            if (bulunan) {
                return std::nullopt;
            }
            bulunan = p;
        }
    }
    return bulunan;
}

namespace {

SurumKaynagi ajandaKaynagi(qlonglong id) {
    return satirKaynagi(QStringLiteral("Ajanda"), QStringLiteral("ID"), id);
}

// The rule for a write over a loaded entry: one deleted meanwhile is not found, whoever
// deleted it; one changed meanwhile is another user's.
std::optional<QString> girdiReddi(const QSqlDatabase& db, qlonglong id, const QString& yuklenen) {
    // Voiding also changes the row, so a voided entry can come back as Degismis. The extra query
    // for a live row tells the two cases apart and picks the message.
    const KayitDurumu durum = kayitDurumu(db, ajandaKaynagi(id), yuklenen);
    if (durum == KayitDurumu::Degismis &&
        !tekDeger(db, QStringLiteral("SELECT 1 FROM Ajanda WHERE ID = ? AND Sil = 0"), {id})
             .isValid()) {
        return AjandaBulunamadi;
    }
    return kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Kayit);
}

}  // namespace

std::optional<AjandaGirdisi> ajandaOku(const QSqlDatabase& db, qlonglong id) {
    // Stays alive over both reads below. The version must belong to the fields just read, or a
    // later save could pass the check over content the user never saw.
    const TutarliOkuma tutarli(db);
    Sorgu s(db,
            QStringLiteral("SELECT ID, Tarih, BitTarih, Saat, BitSaat, Baslik, Aciklama1, "
                           "Aciklama2, Aciklama3, User_Code FROM Ajanda WHERE ID = ? AND Sil = 0"),
            {id});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    AjandaGirdisi g;
    g.id = s.deger(0).toLongLong();
    g.tarih = s.deger(1).toDate();
    g.bitTarih = s.deger(2).toDate();
    g.saat = metin(s.deger(3)).trimmed();
    g.bitSaat = metin(s.deger(4)).trimmed();
    g.baslik = metin(s.deger(5));
    g.aciklama1 = metin(s.deger(6));
    g.aciklama2 = metin(s.deger(7));
    g.aciklama3 = metin(s.deger(8));
    g.kullanicilar = metin(s.deger(9));
    g.surum = surumOku(db, ajandaKaynagi(id));
    return g;
}

// An id of 0 inserts, any other id updates after the version check. Each refusal returns before
// islem.onayla(), so the transaction is left unconfirmed.
std::optional<QString> ajandaKaydet(const QSqlDatabase& db, AjandaGirdisi& g) {
    if (!yazabilir()) {
        return AjandaYetkisiYok;
    }
    QString konu = g.aciklama1;
    // "a\r\nb" is stored as "a\nb". Only the stored copy changes; g.aciklama1 keeps its text.
    konu.remove(QLatin1Char('\r'));
    // The order must match the column lists of both the INSERT and the UPDATE, which bind these
    // values by position.
    const QVariantList degerler{g.tarih, g.bitTarih,  g.saat,      g.bitSaat,     g.baslik,
                                konu,    g.aciklama2, g.aciklama3, g.kullanicilar};
    Islem islem(db);
    if (g.id == 0) {
        {
            Sorgu s(db,
                    QStringLiteral("INSERT INTO Ajanda (Tarih, BitTarih, Saat, BitSaat, Baslik, "
                                   "Aciklama1, Aciklama2, Aciklama3, User_Code) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"));
            for (const QVariant& d : degerler) {
                s.bagla(d);
            }
            s.calistir();
            // The new number arrives as a result row through RETURNING, so the query has to step
            // to it before the value is read.
            s.sonraki();
            g.id = s.deger(0).toLongLong();
        }
        g.surum = surumOku(db, ajandaKaynagi(g.id));
        islem.onayla();
        return std::nullopt;
    }
    if (const std::optional<QString> ret = girdiReddi(db, g.id, g.surum)) {
        return ret;
    }
    Sorgu s(db, QStringLiteral("UPDATE Ajanda SET Tarih = ?, BitTarih = ?, Saat = ?, BitSaat = ?, "
                               "Baslik = ?, Aciklama1 = ?, Aciklama2 = ?, Aciklama3 = ?, "
                               "User_Code = ? WHERE ID = ? AND Sil = 0"));
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.bagla(g.id);
    s.calistir();
    // Second guard after girdiReddi: no row touched means no live entry was there to rewrite.
    if (s.etkilenen() <= 0) {
        return AjandaBulunamadi;
    }
    // Takes over the version this save produced; with the old one, the next save from the same
    // window would be refused as changed.
    g.surum = surumOku(db, ajandaKaynagi(g.id));
    islem.onayla();
    return std::nullopt;
}

std::optional<QString> ajandaSil(const QSqlDatabase& db, qlonglong id, const QString& yuklenen) {
    if (!yazabilir()) {
        return AjandaYetkisiYok;
    }
    Islem islem(db);
    if (const std::optional<QString> ret = girdiReddi(db, id, yuklenen)) {
        return ret;
    }
    // Marks the row as void; its contents remain in the table.
    Sorgu s(db, QStringLiteral("UPDATE Ajanda SET Sil = 1 WHERE Sil = 0 AND ID = ?"), {id});
    s.calistir();
    if (s.etkilenen() <= 0) {
        return AjandaBulunamadi;
    }
    islem.onayla();
    return std::nullopt;
}

// The last day is one month on and one day back: for February 2024, 1 March less a day is 29
// February. An entry that runs over several days marks only its first.
QSet<QDate> isaretliGunler(const QSqlDatabase& db, int yil, int ay) {
    const QDate ilk(yil, ay, 1);
    Sorgu s(db,
            QStringLiteral("SELECT DISTINCT Tarih FROM Ajanda WHERE Sil = 0 AND Tarih >= ? AND "
                           "Tarih <= ?"),
            {ilk, ilk.addMonths(1).addDays(-1)});
    s.calistir();
    QSet<QDate> gunler;
    while (s.sonraki()) {
        gunler.insert(s.deger(0).toDate());
    }
    return gunler;
}

// Sorts by Saat, then by ID so that equal times keep a fixed order. As text, only two-digit hours
// sort correctly: "09:05" comes before "10:00", but "9:05" would come after it.
QVector<AjandaSatiri> gununGirdileri(const QSqlDatabase& db, const QDate& gun) {
    Sorgu s(db,
            QStringLiteral("SELECT ID, Tarih, BitTarih, Saat, BitSaat, Baslik, Aciklama1 FROM "
                           "Ajanda WHERE Sil = 0 AND Tarih = ? ORDER BY Saat, ID"),
            {gun});
    s.calistir();
    QVector<AjandaSatiri> satirlar;
    while (s.sonraki()) {
        AjandaSatiri r;
        r.id = s.deger(0).toLongLong();
        r.tarih = s.deger(1).toDate();
        r.bitTarih = s.deger(2).toDate();
        r.saat = metin(s.deger(3)).trimmed();
        r.bitSaat = metin(s.deger(4)).trimmed();
        r.baslik = metin(s.deger(5)).trimmed();
        r.aciklama1 = metin(s.deger(6));
        satirlar.push_back(r);
    }
    return satirlar;
}

AyHucresi ayHucresi(const QDate& gun) {
    const QDate ilk(gun.year(), gun.month(), 1);
    const int kayma = ilk.dayOfWeek() - 1;  // Monday first
    // Cells passed before this day, counted from 0. 15 May 2024: the month starts on a Wednesday,
    // so kayma is 2 and sira 16, which gives row 1 + 16 / 7 = 3 and column 2. The largest value, 6
    // + 30 = 36, still falls in row 6.
    const int sira = kayma + gun.day() - 1;
    return {1 + sira / 7, sira % 7};
}

QString ayAdi(int ay) {
    static const char* const adlar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    // A month outside 1 to 12 gives an empty text instead of reading past the table.
    return ay >= 1 && ay <= 12 ? QString::fromUtf8(adlar[ay - 1]) : QString();
}

// Uses the numbering of QDate::dayOfWeek; any other number gives an empty text.
QString gunAdi(int haftaninGunu) {
    static const char* const adlar[] = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                        "Cuma",      "Cumartesi", "Pazar"};
    return haftaninGunu >= 1 && haftaninGunu <= 7 ? QString::fromUtf8(adlar[haftaninGunu - 1])
                                                  : QString();
}

}  // namespace onm
