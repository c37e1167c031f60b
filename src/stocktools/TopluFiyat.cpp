/*
 * Loads live stock cards with three prices each, recalculates new prices by percentage rules,
 * saves the changed ones and lays out the price list cells. FiyatSatiri rows carry the state
 * between these steps: a search fills the current texts, the new texts and the raw stored values,
 * edits touch the new texts, and a save compares all three. Price texts are parsed to Ondalik for
 * the arithmetic, and FiyatMaskeleri supplies the decimals for each currency. Refusals come back
 * as message texts, while std::nullopt means that the run went through.
 */
#include "stocktools/TopluFiyat.h"

#include <QDate>
#include <algorithm>

#include "core/SayiBicimleri.h"
#include "core/Yetki.h"
#include "documents/EvrakModeli.h"
#include "documents/Ondalik.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Fallback for display and box results only; a save refuses a currency that has no mask of its
// own.
const QString BaskaBirimMaskesi = QStringLiteral("###,##0.00");

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// An empty result means the text is no number. Each caller decides what that means: refuse the
// run, skip the rule or leave the cell blank.
std::optional<Ondalik> sayi(const QString& m) {
    return Ondalik::oku(m.trimmed());
}

// The callers' default is an empty std::function, and invoking one would throw, hence the test.
void bildir(const std::function<void(int)>& ilerle, int i) {
    if (ilerle) {
        ilerle(i);
    }
}

// Price numbers count from 1 and are used as array indexes after subtracting 1, so this check must
// come before any such access. A 0 on either side switches the rule off.
bool gecerliKural(const FiyatKurali& k) {
    return k.hedef >= 1 && k.hedef <= 3 && k.taban >= 1 && k.taban <= 3;
}

// new = base x (1 + rate / 100), exactly.
Ondalik kuralSonucu(const Ondalik& taban, const Ondalik& oran) {
    // A base of 200 with rate 10 gives 200 x 1.1 = 220; rate -10 gives 180. The quotient can be
    // dereferenced because the divisor is the constant 100.
    return taban * (Ondalik(1) + *bol(oran, Ondalik(100)));
}

// Indexed by price 0 to 2, then value or currency. Column names cannot be bound as parameters, so
// the save puts these into its SQL text.
const QString FiyatSutunlari[3][2] = {{QStringLiteral("Fiyat1"), QStringLiteral("Fyt1_Birim")},
                                      {QStringLiteral("Fiyat2"), QStringLiteral("Fyt2_Birim")},
                                      {QStringLiteral("Fiyat3"), QStringLiteral("Fyt3_Birim")}};

// Whether the user gave price i a new text or currency.
bool fiyatDegisti(const FiyatSatiri& s, int i) {
    // Surrounding blanks in a price do not count as a change, but the currency is compared
    // exactly.
    return s.yeniFiyat[i].trimmed() != s.fiyat[i].trimmed() || s.yeniBirim[i] != s.birim[i];
}

QString kartAdi(const FiyatSatiri& s) {
    return s.kod.trimmed() + QStringLiteral(" ") + s.ad.trimmed();
}

// The stored prices and currencies of a live card, read inside the save's transaction, which
// holds the cards locked; none when the card is gone.
std::optional<std::array<std::pair<QVariant, QString>, 3>> kayitliFiyatlar(const QSqlDatabase& db,
                                                                           const QString& sid) {
    Sorgu s(db,
            QStringLiteral("SELECT Fiyat1, Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, Fyt3_Birim "
                           "FROM Stok_Tanim WHERE SID2 = ? AND Sil = 0"),
            {sid});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    std::array<std::pair<QVariant, QString>, 3> f;
    for (int i = 0; i < 3; ++i) {
        // Price i sits in column 2i and its currency in 2i + 1. A null currency becomes an empty
        // text here just as in fiyatListesi, so the two compare equal later.
        f[i] = {s.deger(2 * i), metin(s.deger(2 * i + 1))};
    }
    return f;
}

// A null price equals only another null, never 0. Comparing as doubles lets a value read from the
// database match the double that a save puts into kayitliFiyat.
bool ayniDeger(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull();
    }
    return a.toDouble() == b.toDouble();
}

}  // namespace

// The match is exact and case-sensitive: "usd" or a text with a trailing blank gets no mask.
std::optional<QString> FiyatMaskeleri::maske(const QString& birim) const {
    if (birim == QLatin1String("YTL")) {
        return ytl;
    }
    if (birim == QLatin1String("USD")) {
        return usd;
    }
    if (birim == QLatin1String("EURO")) {
        return euro;
    }
    return std::nullopt;
}

// The masks come from the session, not from the connection passed in.
FiyatMaskeleri fiyatMaskeleri(const QSqlDatabase&) {
    const Maskeler m = Maskeler::oturumdan();
    return {m.fiyat, m.dvz1Fiyat, m.dvz2Fiyat};
}

QString fiyatMetni(const FiyatMaskeleri& m, double fiyat, const QString& birim) {
    return Ondalik::sayidan(fiyat).bicimle(m.maske(birim).value_or(BaskaBirimMaskesi));
}

QVector<FiyatSatiri> fiyatListesi(const QSqlDatabase& db, const FiyatSuzgeci& f,
                                  const std::function<void(int)>& ilerle) {
    const FiyatMaskeleri m = fiyatMaskeleri(db);
    const SqlParcalari p = Baglanti::lehce(db).parcalar({});
    // The subquery settles on one group ID, so a group code present several times does not repeat
    // the card, and the left join keeps cards without a group.
    QString sql = QStringLiteral(
        "SELECT t.SID2, t.Stok_Kodu, t.Stok_Adi, g.Grup, g.Grupadi, t.Fiyat1, t.Fyt1_Birim, "
        "t.Fiyat2, t.Fyt2_Birim, t.Fiyat3, t.Fyt3_Birim FROM Stok_Tanim t "
        "LEFT JOIN Gruplar g ON g.ID = (SELECT MIN(g2.ID) FROM Gruplar g2 WHERE g2.Grup = "
        "t.Stok_Grubu AND g2.Ana_Hs = 153) WHERE t.Sil = 0");
    QVariantList degerler;
    if (!f.ad.trimmed().isEmpty()) {
        // Column and parameter get the same dialect wrapping, so both sides of LIKE are compared
        // in the same form. The ESCAPE clause belongs with likeKacis, which prepares the typed
        // text.
        sql += QStringLiteral(" AND ") + p.SqlKucukBas + QStringLiteral("t.Stok_Adi") +
               p.SqlKucukSon + QStringLiteral(" LIKE ") + p.SqlKucukBas + QStringLiteral("?") +
               p.SqlKucukSon + QStringLiteral(" ESCAPE '\\'");
        degerler << QStringLiteral("%") + likeKacis(f.ad.trimmed()) + QStringLiteral("%");
    }
    if (!f.grup.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND t.Stok_Grubu = ?");
        degerler << f.grup.trimmed();
    }
    if (!f.barkod.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND t.Barkod = ?");
        degerler << f.barkod;
    }
    if (!f.depo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND t.Depo_Kodu = ?");
        degerler << f.depo.trimmed();
    }
    sql += QStringLiteral(" ORDER BY t.SID1, t.SID2");
    Sorgu s(db, sql);
    // Values are bound in the order in which the filters appended their question marks; a new
    // filter must extend sql and degerler together.
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    QVector<FiyatSatiri> satirlar;
    while (s.sonraki()) {
        FiyatSatiri r;
        r.sid = metin(s.deger(0));
        r.kod = metin(s.deger(1));
        r.ad = metin(s.deger(2));
        if (!s.deger(3).isNull()) {
            r.grup =
                metin(s.deger(3)).trimmed() + QStringLiteral("  ") + metin(s.deger(4)).trimmed();
        }
        for (int i = 0; i < 3; ++i) {
            // The currency is read before the price because it selects the mask. For i = 1 the
            // price is column 7 and the currency column 8.
            r.birim[i] = metin(s.deger(6 + 2 * i));
            const QVariant fiyat = s.deger(5 + 2 * i);
            r.kayitliFiyat[i] = fiyat;
            r.fiyat[i] = fiyat.isNull() ? QString() : fiyatMetni(m, fiyat.toDouble(), r.birim[i]);
        }
        // Starting as copies makes fiyatDegisti false for every price until something is edited.
        r.yeniFiyat = r.fiyat;
        r.yeniBirim = r.birim;
        satirlar.push_back(r);
        bildir(ilerle, static_cast<int>(satirlar.size()));
    }
    return satirlar;
}

std::optional<QString> kurallariUygula(QVector<FiyatSatiri>& satirlar,
                                       const std::array<FiyatKurali, 3>& kurallar,
                                       const std::function<void(int)>& ilerle) {
    std::array<std::optional<Ondalik>, 3> oranlar;
    // This first pass checks every active rule against every row before anything is written. A
    // rule left out keeps an empty oranlar entry, which the second pass takes as its signal to
    // skip it.
    for (int k = 0; k < 3; ++k) {
        if (!gecerliKural(kurallar[k])) {
            continue;
        }
        oranlar[k] = sayi(kurallar[k].oran);
        if (!oranlar[k]) {
            return FiyatMesaji::OranSayiDegil;
        }
        for (const FiyatSatiri& s : satirlar) {
            if (!sayi(s.fiyat[kurallar[k].taban - 1])) {
                return FiyatMesaji::TabanSayiDegil + kartAdi(s);
            }
        }
    }
    for (int i = 0; i < satirlar.size(); ++i) {
        FiyatSatiri& s = satirlar[i];
        for (int k = 0; k < 3; ++k) {
            if (oranlar[k]) {
                // The base is the current price, not the new one, so rules do not build on each
                // other here; if two share a target, the later one wins. The dereference relies on
                // the first pass.
                const Ondalik taban = *sayi(s.fiyat[kurallar[k].taban - 1]);
                s.yeniFiyat[kurallar[k].hedef - 1] = kuralSonucu(taban, *oranlar[k]).duzMetin();
            }
        }
        bildir(ilerle, i + 1);
    }
    return std::nullopt;
}

void kutularaUygula(std::array<QString, 3>& kutular, const std::array<QString, 3>& birimler,
                    const std::array<FiyatKurali, 3>& kurallar, const FiyatMaskeleri& m) {
    for (const FiyatKurali& k : kurallar) {
        if (!gecerliKural(k)) {
            continue;
        }
        const std::optional<Ondalik> oran = sayi(k.oran);
        // Read from the boxes inside the loop, so results chain. With box 1 at 100, a rule 2 = 1 +
        // 10% gives 110, and a following 3 = 2 + 10% gives 121. The chained base is the already
        // rounded text.
        const std::optional<Ondalik> taban = sayi(kutular[k.taban - 1]);
        if (!oran || !taban) {
            continue;
        }
        const QString& birim = birimler[k.hedef - 1];
        kutular[k.hedef - 1] =
            kuralSonucu(*taban, *oran).bicimle(m.maske(birim).value_or(BaskaBirimMaskesi));
    }
}

std::optional<QString> fiyatlariKaydet(const QSqlDatabase& db, QVector<FiyatSatiri>& satirlar,
                                       const std::function<void(int)>& ilerle) {
    // A missing permission entry counts as no permission.
    if (YETKIKONTROL(TopluFiyatAnahtari).value_or(YetkiYok) != YetkiTam) {
        return YetkiYokMesaji;
    }
    const FiyatMaskeleri m = fiyatMaskeleri(db);
    // Only the prices whose text or currency the user changed are written: an unchanged one
    // keeps its stored value, which the grid shows rounded by the mask.
    struct Yazim {
        // An index into satirlar, so that the row itself can be updated after the commit.
        int satir;
        std::array<std::optional<double>, 3> fiyat;
    };
    QVector<Yazim> yazimlar;
    for (int r = 0; r < satirlar.size(); ++r) {
        const FiyatSatiri& s = satirlar[r];
        if (!s.isaretli || s.sid.isEmpty()) {
            continue;
        }
        Yazim y{r, {}};
        for (int i = 0; i < 3; ++i) {
            if (!fiyatDegisti(s, i)) {
                continue;
            }
            // The currency is checked first because its mask decides the rounding of the price
            // below.
            const std::optional<QString> maske = m.maske(s.yeniBirim[i]);
            if (!maske) {
                return FiyatMesaji::GecersizBirim + kartAdi(s);
            }
            // A change of currency alone also takes this path, so the price is then written from
            // its shown text: 12.3456 shown as 12.35 is stored as 12.35.
            const std::optional<Ondalik> fiyat = sayi(s.yeniFiyat[i]);
            if (!fiyat || fiyat->negatifMi()) {
                return FiyatMesaji::GecersizFiyat + kartAdi(s);
            }
            y.fiyat[i] = fiyat->yuvarla(maskeBasamagi(*maske)).sayi();
        }
        // Rows without a changed price are dropped, since they would produce an UPDATE with
        // nothing to set.
        if (std::any_of(y.fiyat.begin(), y.fiyat.end(),
                        [](const auto& f) { return f.has_value(); })) {
            yazimlar.push_back(y);
        }
    }
    QVector<int> yazilanlar;
    {
        Islem islem(db);
        // Every card at once, in the one key order of the bulk writers (the sheet import, the
        // company transfer): a run beside any of them, or beside another run, waits in a line,
        // never in a circle, whatever the grid's order.
        tablonunSatirlariniKilitle(db, QStringLiteral("Stok_Tanim"), QStringLiteral("SID1"));
        int sira = 0;
        for (int k = 0; k < yazimlar.size(); ++k) {
            const Yazim& y = yazimlar[k];
            const FiyatSatiri& s = satirlar[y.satir];
            const std::optional<std::array<std::pair<QVariant, QString>, 3>> kayitli =
                kayitliFiyatlar(db, s.sid);
            if (!kayitli) {
                continue;  // deleted since the search
            }
            QStringList sutunlar;
            QVariantList degerler;
            for (int i = 0; i < 3; ++i) {
                if (!y.fiyat[i]) {
                    continue;
                }
                // Only the prices about to be written are compared with what the search read;
                // another save's change to a different price of the same card does not block this
                // one.
                if (!ayniDeger((*kayitli)[i].first, s.kayitliFiyat[i]) ||
                    (*kayitli)[i].second != s.birim[i]) {
                    // Leaves before onayla, and the rows in memory still hold the user's edits
                    // because they are refreshed only after the commit.
                    return FiyatMesaji::BaskasiDegistirdi + kartAdi(s);
                }
                // Names and values must be appended in step. For price 1 the join gives "Fiyat1 =
                // ?, Fyt1_Birim", and the statement's own " = ?" completes the last column.
                sutunlar << FiyatSutunlari[i][0] << FiyatSutunlari[i][1];
                degerler << *y.fiyat[i] << s.yeniBirim[i];
            }
            // The column names are fixed texts of this file.
            Sorgu yaz(db, QStringLiteral("UPDATE Stok_Tanim SET %1 = ? WHERE SID2 = ? AND Sil = 0")
                              .arg(sutunlar.join(QStringLiteral(" = ?, "))));
            for (const QVariant& d : degerler) {
                yaz.bagla(d);
            }
            yaz.bagla(s.sid).calistir();
            // Holds positions in yazimlar, not grid rows. Skipped cards are missing from it, so
            // their rows keep the edited texts.
            yazilanlar.push_back(k);
            bildir(ilerle, ++sira);
        }
        islem.onayla();
    }
    for (int k : yazilanlar) {
        const Yazim& y = yazimlar[k];
        FiyatSatiri& s = satirlar[y.satir];
        for (int i = 0; i < 3; ++i) {
            if (y.fiyat[i]) {
                // All of these move together: the stored value serves the next conflict check, and
                // equal current and new texts make the price count as unchanged.
                s.kayitliFiyat[i] = *y.fiyat[i];
                s.birim[i] = s.yeniBirim[i];
                s.fiyat[i] = fiyatMetni(m, *y.fiyat[i], s.birim[i]);
                s.yeniFiyat[i] = s.fiyat[i];
            }
        }
    }
    return std::nullopt;
}

QVector<std::pair<QString, QVariant>> fiyatListesiHucreleri(const QVector<FiyatSatiri>& satirlar,
                                                            const QDate& bugun) {
    QVector<std::pair<QString, QVariant>> h{{QStringLiteral("H2"), bugun}};
    // Text that is no number, such as that of a null price, becomes a null value instead of 0.
    const auto sayiDegeri = [](const QString& m) -> QVariant {
        const std::optional<Ondalik> d = sayi(m);
        return d ? QVariant(d->sayi()) : QVariant();
    };
    int satir = 7;
    for (const FiyatSatiri& s : satirlar) {
        // The first card lands in row 7, the second in row 8.
        const QString r = QString::number(satir++);
        h.push_back({QStringLiteral("A") + r, s.kod});
        h.push_back({QStringLiteral("B") + r, s.ad});
        h.push_back({QStringLiteral("C") + r, s.grup});
        const char* sutunlar[3][2] = {{"D", "E"}, {"F", "G"}, {"H", "I"}};
        for (int i = 0; i < 3; ++i) {
            // Taken from the current price, so edits not yet saved do not appear in the list.
            // Price 1 fills D and E, price 2 F and G, price 3 H and I.
            h.push_back({QLatin1String(sutunlar[i][0]) + r, sayiDegeri(s.fiyat[i])});
            h.push_back({QLatin1String(sutunlar[i][1]) + r, s.birim[i]});
        }
    }
    return h;
}

}  // namespace onm
