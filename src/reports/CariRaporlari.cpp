/*
 * Computes the account reports and lays out their grids and sheets: trial balance, balance by due
 * date, detailed statement and the export of the account statement. The first three follow one
 * path: a query function turns a filter into rows, a column table and a row function feed the
 * grid, and a cell function lists address and value pairs for the template. The trial balance
 * reads stored sums, while the next two read postings as a debit half and a credit half joined by
 * UNION ALL. Balances are kept apart by currency. Columns are matched by position, so a query, its
 * reading loop and the layouts must change together.
 */
#include "reports/CariRaporlari.h"

#include <QCollator>
#include <QLocale>
#include <QMap>
#include <algorithm>
#include <tuple>

#include "core/CariHesapSatirlari.h"
#include "documents/GorunenMiktar.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;
// The enum values also serve as indexes 0, 1 and 2: into arrays of three, into the column pairs of
// the trial balance query and into the sheet columns. Their order must therefore stay YTL, USD,
// EURO.
constexpr Doviz Dovizler[] = {Doviz::Ytl, Doviz::Usd, Doviz::Euro};

// For sums, where NULL adds nothing. secimliSayi below keeps NULL apart from 0, for values whose
// cell must stay empty.
double sayi(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

std::optional<double> secimliSayi(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// No value becomes a null QVariant, which leaves the cell empty instead of showing 0.
QVariant deger(const std::optional<double>& d) {
    return d ? QVariant(*d) : QVariant();
}

QVariant tarihHucresi(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

QString adres(const char* sutun, int satir) {
    return QString::fromLatin1(sutun) + QString::number(satir);
}

// The first `n` characters of the trimmed text, trimmed, as a number.
std::optional<int> ilkSayi(const QString& metin, int n, bool* gecerli) {
    const QString m = metin.trimmed();
    *gecerli = true;
    // Empty text is valid and means no restriction, while text without a leading number is
    // invalid. With n = 3 "120 - ALICILAR" gives 120; with n = 2 "7 - X" is cut to "7 " and gives
    // 7.
    if (m.isEmpty()) {
        return std::nullopt;
    }
    bool tamam = false;
    const int kod = m.left(n).trimmed().toInt(&tamam);
    if (!tamam) {
        *gecerli = false;
        return std::nullopt;
    }
    return kod;
}

void ekle(Hucreler& h, const QString& a, const QVariant& v) {
    h.push_back({a, v});
}

}  // namespace

std::optional<int> anaHesapSecimi(const QString& metin, bool* gecerli) {
    return ilkSayi(metin, 3, gecerli);
}

// Counts on the group code filling at most the first two characters, as grupOgeleri writes its
// items: "5  X" is cut to "5 " and trimmed to "5".
QString grupSecimi(const QString& metin) {
    return metin.trimmed().left(2).trimmed();
}

std::optional<int> evrakTuruSecimi(const QString& metin, bool* gecerli) {
    return ilkSayi(metin, 2, gecerli);
}

// ---- trial balance ---------------------------------------------------------------------------

namespace {

// A code's place in numeric order: numbers by value before any other text.
struct KodSirasi {
    bool sayi = false;
    qlonglong deger = 0;
    QString metin;
    // toLongLong clears sayi and returns 0 for text that is not a whole number, so deger means
    // something only while sayi is set.
    explicit KodSirasi(const QString& kod) : metin(kod) { deger = kod.trimmed().toLongLong(&sayi); }
    int karsilastir(const KodSirasi& o) const {
        // "9" comes before "10" by value, "10" before "A1" because numbers go first, and "A10"
        // before "A9" as plain text. "01" and "1" compare equal. std::sort needs such a consistent
        // order, so the three cases must not overlap.
        if (sayi && o.sayi) {
            return deger < o.deger ? -1 : (o.deger < deger ? 1 : 0);
        }
        if (sayi != o.sayi) {
            return sayi ? -1 : 1;
        }
        return metin.compare(o.metin);
    }
};

}  // namespace

// The inner join leaves out cards without a row in Cari_Bakiye whose Adet is above 0. An empty
// filter field adds no condition, so a default filter returns the cards of all accounts, groups
// and cities.
Mizan cariMizan(const QSqlDatabase& db, const MizanFiltresi& filtre) {
    // The sums kept beside the ledger, one row per card with its three currencies side by side.
    QString sql =
        QStringLiteral(
            "SELECT h.Ana_Hs, h.Grupkod, h.MID1, h.TAMUNVAN, "
            "SUM(CASE WHEN b.Doviz = 'YTL' THEN b.Borc ELSE 0 END), "
            "SUM(CASE WHEN b.Doviz = 'YTL' THEN b.Alacak ELSE 0 END), "
            "SUM(CASE WHEN b.Doviz = 'USD' THEN b.Borc ELSE 0 END), "
            "SUM(CASE WHEN b.Doviz = 'USD' THEN b.Alacak ELSE 0 END), "
            "SUM(CASE WHEN b.Doviz = 'EURO' THEN b.Borc ELSE 0 END), "
            "SUM(CASE WHEN b.Doviz = 'EURO' THEN b.Alacak ELSE 0 END) "
            "FROM Hesaplar h INNER JOIN Cari_Bakiye b ON %1 "
            "WHERE h.Sil = 0 AND h.TAMUNVAN IS NOT NULL AND h.TAMUNVAN <> '' AND b.Adet > 0")
            .arg(cariKartKosulu(QStringLiteral("h"), QStringLiteral("b.Grupkod"),
                                QStringLiteral("b.MID1")));
    // A condition and its value are appended in pairs, which keeps the placeholders and the later
    // bagla calls in the same order. GROUP BY can only follow once the last condition is in.
    QVariantList degerler;
    if (filtre.anaHesap) {
        sql += QStringLiteral(" AND h.Ana_Hs = ?");
        degerler << *filtre.anaHesap;
    }
    if (!filtre.grup.isEmpty()) {
        sql += QStringLiteral(" AND h.Grupkod = ?");
        degerler << filtre.grup;
    }
    if (!filtre.sehir.isEmpty()) {
        sql += QStringLiteral(" AND h.Sehir = ?");
        degerler << filtre.sehir;
    }
    sql += QStringLiteral(" GROUP BY h.Ana_Hs, h.Grupkod, h.MID1, h.TAMUNVAN");
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    // Has to come before calistir, as QSqlQuery takes the forward-only mode into account when the
    // query is run. The loop below reads each row once, from first to last.
    s.ham().setForwardOnly(true);
    s.calistir();
    std::array<int, 3> ondalik{};
    for (Doviz d : Dovizler) {
        ondalik[static_cast<std::size_t>(d)] = tutarOndaligi(d);
    }
    // The sort works on these small keys, so each code is parsed once per card and not at each
    // comparison. sira is the row's index in m.satirlar.
    struct Sirali {
        int ana;
        KodSirasi grup;
        KodSirasi id;
        std::size_t sira;
    };
    std::vector<Sirali> sirasi;
    Mizan m;
    while (s.sonraki()) {
        MizanSatiri k;
        k.hesap = {s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString()};
        k.unvan = s.deger(3).toString();
        bool bakiyeli = false;
        for (Doviz d : Dovizler) {
            const int i = static_cast<int>(d);
            // The sums come in debit and credit pairs from column 4: YTL in 4 and 5, USD in 6 and
            // 7, EURO in 8 and 9. Both sides are rounded before the subtraction and the result
            // again, so that floating-point residue does not make a settled card look open: with
            // two decimals, 0.30000000000000004 against 0.3 gives exactly 0.
            const int n = ondalik[static_cast<std::size_t>(i)];
            k.borc[d] = yuvarla(sayi(s.deger(4 + 2 * i)), n);
            k.alacak[d] = yuvarla(sayi(s.deger(5 + 2 * i)), n);
            k.bakiye[d] = yuvarla(k.borc[d] - k.alacak[d], n);
            // One open currency is enough to keep the card: YTL 0 with USD 50 stays in the list.
            bakiyeli = bakiyeli || k.bakiye[d] != 0;
        }
        if (filtre.bakiyesizleriGizle && !bakiyeli) {
            continue;
        }
        // Added after the hiding test and from the rounded figures, so the totals are those of the
        // listed cards. The debit and credit totals therefore leave hidden cards out.
        for (Doviz d : Dovizler) {
            m.borc.ekle(d, k.borc[d]);
            m.alacak.ekle(d, k.alacak[d]);
            m.bakiye.ekle(d, k.bakiye[d]);
        }
        // size() is read before the push_back below, so it is the index the row is about to get.
        // The codes are copied here, before k is moved from.
        sirasi.push_back(
            {k.hesap.ana, KodSirasi(k.hesap.grup), KodSirasi(k.hesap.id), m.satirlar.size()});
        m.satirlar.push_back(std::move(k));
    }
    // Numeric order of main account, group and id.
    std::sort(sirasi.begin(), sirasi.end(), [](const Sirali& a, const Sirali& b) {
        if (a.ana != b.ana) {
            return a.ana < b.ana;
        }
        if (const int g = a.grup.karsilastir(b.grup); g != 0) {
            return g < 0;
        }
        return a.id.karsilastir(b.id) < 0;
    });
    std::vector<MizanSatiri> sirali;
    sirali.reserve(sirasi.size());
    for (const Sirali& r : sirasi) {
        // Each index occurs once in sirasi, so no row is moved from twice.
        sirali.push_back(std::move(m.satirlar[r.sira]));
    }
    m.satirlar = std::move(sirali);
    return m;
}

// mizanListeSatiri fills these eight columns by position, so the two must change together. The
// first has width 0 and gets an empty text.
const std::vector<ListeSutunu>& mizanSutunlari() {
    static const std::vector<ListeSutunu> s{
        {"", 0, Orta, Orta, SutunTuru::Metin},
        {"A.Hsp.Kodu", 1200, Orta, Orta, SutunTuru::Tamsayi},
        {"Grp.Kd.", 1200, Orta, Orta, SutunTuru::Metin},
        {"Hsp.Kod", 1200, Orta, Orta, SutunTuru::Metin},
        {"Hesap Adı/Ünvanı", 3500, Sol, Sol, SutunTuru::Metin},
        {"Tutar YTL", 1500, Sag, Orta, SutunTuru::Tutar},
        {"Tutar USD", 1500, Sag, Orta, SutunTuru::Dvz1Tutar},
        {"Tutar EURO", 1500, Sag, Orta, SutunTuru::Dvz2Tutar},
    };
    return s;
}

ListeSatiri mizanListeSatiri(const MizanSatiri& r) {
    ListeSatiri s;
    s.degerler = {QString(), r.hesap.ana,          r.hesap.grup,         r.hesap.id,
                  r.unvan,   r.bakiye[Doviz::Ytl], r.bakiye[Doviz::Usd], r.bakiye[Doviz::Euro]};
    return s;
}

namespace {

// The three balances of a sheet row in C, D and E, each rounded to its currency's mask.
void bakiyeHucreleri(Hucreler& h, int r, const UcTutar& bakiye) {
    ekle(h, adres("C", r), sayfaDegeri(bakiye[Doviz::Ytl], SutunTuru::Tutar));
    ekle(h, adres("D", r), sayfaDegeri(bakiye[Doviz::Usd], SutunTuru::Dvz1Tutar));
    ekle(h, adres("E", r), sayfaDegeri(bakiye[Doviz::Euro], SutunTuru::Dvz2Tutar));
}

}  // namespace

Hucreler mizanHucreleri(const Mizan& mizan, const QDate& bugun) {
    Hucreler h;
    ekle(h, QStringLiteral("E2"), bugun);
    // Cards start in row 5 and the totals take the row after the last one: three cards fill rows 5
    // to 7 and the totals go to row 8. Without cards the totals stand in row 5.
    int r = 5;
    for (const MizanSatiri& s : mizan.satirlar) {
        // Account 120, group "01 " and id "15" become "120.01.15".
        ekle(h, adres("A", r),
             QStringList{QString::number(s.hesap.ana), s.hesap.grup.trimmed(), s.hesap.id.trimmed()}
                 .join(QLatin1Char('.')));
        ekle(h, adres("B", r), s.unvan);
        bakiyeHucreleri(h, r, s.bakiye);
        ++r;
    }
    // The totals the window shows under the grid.
    ekle(h, adres("B", r), QStringLiteral("TOPLAM"));
    bakiyeHucreleri(h, r, mizan.bakiye);
    return h;
}

QString plakaKodu(const QSqlDatabase& db, const QString& il) {
    // An empty province gives an empty code, which cariMizan takes as no city filter.
    if (il.trimmed().isEmpty()) {
        return {};
    }
    return tekDeger(db, QStringLiteral("SELECT Plaka_Kod FROM Plk_Kod_Yi WHERE il = ?"),
                    {il.trimmed()})
        .toString()
        .trimmed();
}

QStringList iller(const QSqlDatabase& db) {
    return ilkSutun(db, QStringLiteral("SELECT il FROM Plk_Kod_Yi ORDER BY Plaka_Kod"));
}

QStringList grupOgeleri(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Sil = 0 AND Ana_Hs <> ? "
                           "ORDER BY Ana_Hs, Grup"),
            {153});
    s.calistir();
    QStringList ogeler;
    while (s.sonraki()) {
        // A group without a code is left out, since its item would give grupSecimi no code to
        // read. The code stands first, followed by two spaces, so that a one-character code is not
        // cut together with the name.
        if (!s.deger(0).isNull()) {
            ogeler << s.deger(0).toString().trimmed() + QStringLiteral("  ") +
                          s.deger(1).toString().trimmed();
        }
    }
    return ogeler;
}

// ---- balance by due date ---------------------------------------------------------------------

namespace {

// One half of the due date query: the postings of one side, summed per card, due date and
// currency. %2 becomes the literal 1 for debit or 0 for credit, by which vadeliMizan tells the
// halves apart after the union. Postings without a due date are left out.
QString vadeYarisi(CariYan yan, const VadeFiltresi& f, QVariantList& degerler) {
    QString sql = QStringLiteral(
                      "SELECT h.Ana_Hs, h.Grupkod, h.MID1, h.TAMUNVAN, c.Vade, c.islem_Dvz, %2, "
                      "SUM(c.Tutar_Ytl), SUM(c.Tutar_Dvz1), SUM(c.Tutar_Dvz2) "
                      "FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                      "INNER JOIN Hesaplar h ON %1 "
                      "WHERE h.Sil = 0 AND c.Vade IS NOT NULL AND c.Vade >= ?")
                      .arg(cariHesapSatirlari(yan, CariKapsam::Para, QStringLiteral("h.Grupkod"),
                                              QStringLiteral("h.MID1")),
                           yan == CariYan::Borc ? QStringLiteral("1") : QStringLiteral("0"));
    degerler << f.bas;
    if (f.anaHesap) {
        sql += QStringLiteral(" AND h.Ana_Hs = ?");
        degerler << *f.anaHesap;
    }
    // A chosen account takes precedence over the typed title, which is looked at only when no
    // account is set. A blank title restricts nothing.
    if (f.hesap) {
        sql += QStringLiteral(" AND h.Ana_Hs = ? AND h.Grupkod = ? AND h.MID1 = ?");
        degerler << f.hesap->ana << f.hesap->grup << f.hesap->id;
    } else if (!f.unvan.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND h.TAMUNVAN = ?");
        degerler << f.unvan.trimmed();
    }
    return sql +
           QStringLiteral(" GROUP BY h.Ana_Hs, h.Grupkod, h.MID1, h.TAMUNVAN, c.Vade, c.islem_Dvz");
}

}  // namespace

std::vector<VadeSatiri> vadeliMizan(const QSqlDatabase& db, const VadeFiltresi& filtre) {
    QVariantList degerler;
    // C++ does not fix which operand of + is evaluated first, so either half may append its values
    // first. That makes no difference while both append the same values in the same order; a value
    // that belongs to one half only would need the two strings built in separate statements.
    const QString sql = vadeYarisi(CariYan::Borc, filtre, degerler) +
                        QStringLiteral(" UNION ALL ") +
                        vadeYarisi(CariYan::Alacak, filtre, degerler);
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    // Per due date, card and currency: each posting counts once, in the row of the currency it
    // was made in and in that currency's amount, as the trial balance counts it.
    QMap<std::tuple<QDate, int, QString, QString, QString>, VadeSatiri> gruplar;
    while (s.sonraki()) {
        const HesapAnahtari h{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString()};
        const QDate vade = tarihDegeri(s.deger(4));
        const QString dvz = s.deger(5).toString().trimmed();
        // The first row with a key creates the group with empty sums. The debit row and the credit
        // row of the same card, date and currency then meet in it.
        VadeSatiri& r = gruplar[std::make_tuple(vade, h.ana, h.grup, h.id, dvz)];
        r.vade = vade;
        r.hesap = h;
        r.unvan = s.deger(3).toString();
        r.doviz = dvz;
        // Columns 7, 8 and 9 hold the YTL, USD and EURO sums. Only the one in the row's own
        // currency is added, and a missing one counts as 0.
        const double tutar =
            kendiParasinda(dvz, sayi(s.deger(7)), sayi(s.deger(8)), sayi(s.deger(9))).value_or(0);
        (s.deger(6).toInt() == 1 ? r.borc : r.alacak) += tutar;
    }
    std::vector<VadeSatiri> satirlar;
    // QMap hands out its values in key order. They are taken by copy, so each can be rounded and
    // then moved into the list.
    for (VadeSatiri r : gruplar) {
        const std::optional<Doviz> d = dovizOku(r.doviz);
        // A currency that dovizOku does not recognise is rounded like YTL and gets no balance, so
        // that its balance cell stays empty.
        const int ondalik = tutarOndaligi(d.value_or(Doviz::Ytl));
        r.borc = yuvarla(r.borc, ondalik);
        r.alacak = yuvarla(r.alacak, ondalik);
        if (d) {
            r.bakiye = yuvarla(r.borc - r.alacak, ondalik);
        }
        satirlar.push_back(std::move(r));
    }
    // By due date, then by title in the Turkish alphabet; a card's currencies stay together.
    QCollator harman(QLocale(QLocale::Turkish, QLocale::Turkey));
    harman.setCaseSensitivity(Qt::CaseInsensitive);
    // Rows equal in date and title keep the map's key order, which goes by account, group, id and
    // then currency. A plain std::sort could mix the currencies of two cards that share a title.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [&harman](const VadeSatiri& a, const VadeSatiri& b) {
                         if (a.vade != b.vade) {
                             return a.vade < b.vade;
                         }
                         return harman.compare(a.unvan, b.unvan) < 0;
                     });
    return satirlar;
}

const std::vector<ListeSutunu>& vadeSutunlari() {
    static const std::vector<ListeSutunu> s{
        {"VdTrh", 0, Orta, Orta, SutunTuru::Tarih},
        {"Vade Tarihi", 1500, Orta, Orta, SutunTuru::Tarih},
        {"Hesap Adı", 3500, Sol, Orta, SutunTuru::Metin},
        {"Borç", 1500, Sag, Sag, SutunTuru::Tutar},
        {"Alacak", 1500, Sag, Sag, SutunTuru::Tutar},
        {"Bakiye", 1500, Sag, Sag, SutunTuru::Tutar},
        {"Pr.Brm.", 1200, Orta, Orta, SutunTuru::Metin},
    };
    return s;
}

ListeSatiri vadeListeSatiri(const VadeSatiri& r) {
    ListeSatiri s;
    // Seven values by position for vadeSutunlari. The due date comes twice because the first
    // column, of width 0, holds it too.
    s.degerler = {r.vade, r.vade, r.unvan, r.borc, r.alacak, deger(r.bakiye), r.doviz};
    // A row without a balance does not count as negative.
    s.eksi = r.bakiye && *r.bakiye < 0;
    return s;
}

// Row 5 is the first data row. C to E are in the currency named in F, so one column can hold
// several currencies, and no total is written.
Hucreler vadeHucreleri(const QDate& bas, const std::vector<VadeSatiri>& satirlar) {
    Hucreler h;
    ekle(h, QStringLiteral("E2"), bas);
    int r = 5;
    for (const VadeSatiri& s : satirlar) {
        ekle(h, adres("A", r), s.vade);
        ekle(h, adres("B", r), s.unvan.trimmed());
        ekle(h, adres("C", r), s.borc);
        ekle(h, adres("D", r), s.alacak);
        ekle(h, adres("E", r), deger(s.bakiye));
        ekle(h, adres("F", r), s.doviz);
        ++r;
    }
    return h;
}

// ---- detailed statement ----------------------------------------------------------------------

namespace {

// One half of the statement: the postings in which the account stands on side `yan`. %2 takes the
// letter of the other side, so the last k column is the contra account, from which VAT rows are
// recognised. %3 is the literal 1 for debit and 0 for credit. The LEFT JOINs keep postings that
// have no stock line, amount row or document type.
QString detayliYari(CariYan yan, const DetayliFiltre& f, QVariantList& degerler) {
    const bool borc = yan == CariYan::Borc;
    QString sql =
        QStringLiteral(
            "SELECT k.Kayit_No, k.islem_Kod, k.Tarih, k.Evrak_No, t.Aciklama, st.Stok_Kodu, "
            "st.Stok_Adi, sh.Giren1, sh.Cikan1, sh.Birim1, c.B_Fiyat, %3 AS Borc, c.Tutar_Ytl, "
            "c.Tutar_Dvz1, c.Tutar_Dvz2, c.islem_Dvz, c.Doviz_Kuru, c.Vade, k.%2_Hs, "
            "sh.Giren2, sh.Cikan2, sh.Birim2 "
            "FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
            "LEFT JOIN Stok_H sh ON sh.Kayit_No = k.Kayit_No "
            "LEFT JOIN Stok_Tanim st ON st.SID2 = sh.Stok_Kodu "
            "LEFT JOIN Evrak_Turu t ON t.Evrak_Kodu = k.Evrak_Kodu "
            "WHERE k.Tarih <= ? AND k.Evrak_Kodu NOT IN (7, 8) AND %1")
            .arg(cariHesapSatirlari(yan, CariKapsam::Para),
                 yanHarfi(borc ? CariYan::Alacak : CariYan::Borc),
                 borc ? QStringLiteral("1") : QStringLiteral("0"));
    // The order follows the text of the query: the end date's placeholder comes first, then group
    // and id for the condition put in for %1. The optional values below come after them.
    degerler << f.bit << f.hesap.grup << f.hesap.id;
    // Without a start date every posting up to the end counts (the carried-in rows).
    if (f.bas.isValid()) {
        sql += QStringLiteral(" AND k.Tarih >= ?");
        degerler << f.bas;
    }
    if (f.evrakKodu) {
        sql += QStringLiteral(" AND k.Evrak_Kodu = ?");
        degerler << *f.evrakKodu;
    }
    return sql;
}

bool kdvKarsiHesabi(int ana) {
    return ana == 191 || ana == 391;
}

// The rows of the filter's dates, each added to `bakiye` in its own currency as it shows.
std::vector<DetayliSatir> detayliSatirlar(const QSqlDatabase& db, const DetayliFiltre& filtre,
                                          UcTutar& bakiye) {
    QVariantList degerler;
    // The ORDER BY numbers are positions in the SELECT list, counted from 1: date, document
    // number, operation code, posting number, then debit before credit. The deger calls below
    // count the same columns from 0, so a column added in the middle shifts both.
    const QString sql = detayliYari(CariYan::Borc, filtre, degerler) +
                        QStringLiteral(" UNION ALL ") +
                        detayliYari(CariYan::Alacak, filtre, degerler) +
                        QStringLiteral(" ORDER BY 3, 4, 2, 1, 12 DESC");
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<DetayliSatir> satirlar;
    while (s.sonraki()) {
        DetayliSatir r;
        r.kayitNo = s.deger(0).toLongLong();
        r.islemKod = s.deger(1).toInt();
        r.tarih = tarihDegeri(s.deger(2));
        r.evrakNo = s.deger(3).toString();
        r.evrakTuru = s.deger(4).toString();
        r.kdv = kdvKarsiHesabi(s.deger(18).toInt());
        // A VAT row shows "-" and "KDV" in place of a stock item and gets no quantity or unit.
        if (r.kdv) {
            r.stokKodu = QStringLiteral("-");
            r.stokAdi = QStringLiteral("KDV");
        } else {
            r.stokKodu = s.deger(5).toString();
            r.stokAdi = s.deger(6).toString();
            // With both quantities NULL the posting moved no stock, and the quantity stays empty
            // instead of 0. Otherwise incoming minus outgoing is passed on, so 3 units out go in
            // as -3.
            if (!s.deger(7).isNull() || !s.deger(8).isNull()) {
                const GorunenMiktar m = gorunenMiktar(
                    sayi(s.deger(7)) - sayi(s.deger(8)), sayi(s.deger(19)) - sayi(s.deger(20)),
                    s.deger(9).toString(), s.deger(21).toString());
                r.miktar = m.miktar.sayi();
                r.birim = m.birim;
            }
        }
        r.fiyat = secimliSayi(s.deger(10));
        r.borc = s.deger(11).toInt() == 1;
        r.ytl = secimliSayi(s.deger(12));
        r.usd = secimliSayi(s.deger(13));
        r.euro = secimliSayi(s.deger(14));
        r.dvz = s.deger(15).toString().trimmed();
        r.kur = secimliSayi(s.deger(16));
        r.vade = tarihDegeri(s.deger(17));
        // A row with an unknown currency or without an amount in its own currency is still listed
        // but changes no balance. The amount is rounded before it is added, so the balance agrees
        // with rounded row amounts: 100 USD debit and 30 USD credit leave 70 in USD and touch no
        // other currency.
        if (const auto d = dovizOku(r.dvz)) {
            const std::optional<double>& t =
                *d == Doviz::Usd ? r.usd : (*d == Doviz::Euro ? r.euro : r.ytl);
            if (t) {
                const double tutar = yuvarla(*t, tutarOndaligi(*d));
                bakiye.ekle(*d, r.borc ? tutar : -tutar);
            }
        }
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

}  // namespace

// Fills three balances: donem from the rows of the period, devir from what lies before it, and
// genel as their sum. Both dates of the filter must be valid, since the carried-in part is derived
// from the start date.
DetayliEkstre detayliEkstre(const QSqlDatabase& db, const DetayliFiltre& filtre) {
    DetayliEkstre e;
    e.satirlar = detayliSatirlar(db, filtre, e.donem);
    if (filtre.evrakKodu) {
        // One type's period carries in that type's earlier rows, so the general balance is
        // that type's alone.
        DetayliFiltre once = filtre;
        // An invalid start date makes detayliYari drop the lower limit. Ending one day before the
        // period keeps the two ranges from overlapping: for a start on 1 March the carried-in part
        // ends on the last day of February.
        once.bas = QDate();
        once.bit = filtre.bas.addDays(-1);
        // Called for the balance it adds up in e.devir; the returned rows are dropped.
        detayliSatirlar(db, once, e.devir);
    } else {
        // Every type: the account statement's own carried-in balance, so that the two agree.
        const CariHesap hesap{QString(), filtre.hesap.grup, filtre.hesap.id, QString()};
        e.devir = ekstreHazirla(db, hesap, filtre.bas, filtre.bas.addDays(-1)).bakiye.devir;
    }
    // Worked out for each currency by itself: 200 carried in and -50 in the period give 150.
    for (Doviz d : Dovizler) {
        e.genel[d] = e.devir[d];
        e.genel.ekle(d, e.donem[d]);
    }
    return e;
}

// detayliListeSatiri fills these sixteen columns by position, so a column added here needs its
// value there. The first has width 0 and holds the operation code.
const std::vector<ListeSutunu>& detayliSutunlar() {
    static const std::vector<ListeSutunu> s{
        {"İşlemKd", 0, Orta, Orta, SutunTuru::Tamsayi},
        {"Tarih", 1200, Orta, Orta, SutunTuru::Tarih},
        {"Evrak No.", 1000, Orta, Orta, SutunTuru::Metin},
        {"Evrak Türü", 1500, Sol, Sol, SutunTuru::Metin},
        {"Stok Kodu", 1000, Orta, Orta, SutunTuru::Metin},
        {"Stok Adı", 2000, Sol, Sol, SutunTuru::Metin},
        {"Miktar", 1000, Orta, Orta, SutunTuru::KalemMiktari},
        {"Birim", 1200, Orta, Orta, SutunTuru::Metin},
        {"Birim Fiyat", 1200, Sag, Orta, SutunTuru::Fiyat},
        {"BA", 800, Orta, Orta, SutunTuru::Metin},
        {"Tutar YTL", 1200, Sag, Orta, SutunTuru::Tutar},
        {"Tutar USD", 1200, Sag, Orta, SutunTuru::Dvz1Tutar},
        {"Tutar EURO", 1200, Sag, Orta, SutunTuru::Dvz2Tutar},
        {"Pr.Brm.", 800, Orta, Orta, SutunTuru::Metin},
        {"Döviz Kuru", 1200, Orta, Orta, SutunTuru::Kur},
        {"Vade", 1200, Orta, Orta, SutunTuru::Tarih},
    };
    return s;
}

ListeSatiri detayliListeSatiri(const DetayliSatir& r) {
    ListeSatiri s;
    s.degerler = {
        r.islemKod,          tarihHucresi(r.tarih), r.evrakNo,     r.evrakTuru,    r.stokKodu,
        r.stokAdi,           deger(r.miktar),       r.birim,       deger(r.fiyat), r.isaret(),
        deger(r.ytl),        deger(r.usd),          deger(r.euro), r.dvz,          deger(r.kur),
        tarihHucresi(r.vade)};
    s.evrakNo = r.evrakNo;
    // Here eksi marks a credit row, not a negative balance as in vadeListeSatiri.
    s.eksi = !r.borc;
    return s;
}

Hucreler detayliHucreler(const QString& tamUnvan, const DetayliFiltre& filtre,
                         const DetayliEkstre& e) {
    Hucreler h;
    if (!tamUnvan.isEmpty()) {
        ekle(h, QStringLiteral("B2"), tamUnvan);
    }
    ekle(h, QStringLiteral("B4"), filtre.bas);
    ekle(h, QStringLiteral("B5"), filtre.bit);
    int r = 8;
    for (const DetayliSatir& s : e.satirlar) {
        // Fifteen values for A to O, from row 8 down. They follow the grid's order without its
        // first column, the operation code.
        const QVariantList hucreler{tarihHucresi(s.tarih),
                                    s.evrakNo,
                                    s.evrakTuru,
                                    s.stokKodu,
                                    s.stokAdi,
                                    deger(s.miktar),
                                    s.birim,
                                    deger(s.fiyat),
                                    s.isaret(),
                                    deger(s.ytl),
                                    deger(s.usd),
                                    deger(s.euro),
                                    s.dvz,
                                    deger(s.kur),
                                    tarihHucresi(s.vade)};
        for (int c = 0; c < hucreler.size(); ++c) {
            ekle(h, hucreAdresi(r, c + 1), hucreler[c]);
        }
        ++r;
    }
    ekle(h, QStringLiteral("G3"), QStringLiteral("DEVİR BAKİYE     :"));
    ekle(h, QStringLiteral("G4"), QStringLiteral("DÖNEM BAKİYE     :"));
    ekle(h, QStringLiteral("G5"), QStringLiteral("GENEL BAKİYE     :"));
    const UcTutar* satirlar[] = {&e.devir, &e.donem, &e.genel};
    for (int i = 0; i < 3; ++i) {
        for (Doviz d : Dovizler) {
            // Rows 3, 4 and 5 take the carried-in, period and general balances, and columns J, K
            // and L take YTL, USD and EURO, above the amounts of the same currency. The general
            // EURO balance (i = 2, third currency) lands in L5.
            ekle(h, hucreAdresi(3 + i, 10 + static_cast<int>(d)), (*satirlar[i])[d]);
        }
    }
    return h;
}

// Several accounts may bear one title, so all matches are returned, in account order, and the list
// is empty when there is none. The comparison is with UNVAN, while the due date report filters by
// TAMUNVAN.
std::vector<HesapAnahtari> unvanHesaplari(const QSqlDatabase& db, const QString& unvan) {
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE Sil = 0 AND "
                           "UNVAN = ? ORDER BY Ana_Hs, Grupkod, MID1"),
            {unvan.trimmed()});
    s.calistir();
    std::vector<HesapAnahtari> h;
    while (s.sonraki()) {
        h.push_back({s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString()});
    }
    return h;
}

// ---- statement export --------------------------------------------------------------------------

namespace {

// The sheet's columns of the three running balances.
constexpr const char* BakiyeSutunu[] = {"K", "L", "M"};

void bakiyeleriYaz(Hucreler& h, int satir, const UcTutar& b) {
    for (Doviz d : Dovizler) {
        ekle(h, adres(BakiyeSutunu[static_cast<int>(d)], satir), b[d]);
    }
}

// Where a column stands after the removals made before it (each of them left of it).
QString kaymisSutun(int sutun, int oncekiSilinen) {
    // Row 1 only completes the address. Column 8 after one removal gives "G1".
    return hucreAdresi(1, sutun - oncekiSilinen);
}

}  // namespace

// Lays out the whole sheet as a list of cells: headings in rows 2 to 5, the carried-in balances in
// row 8, postings from row 9 with their running balances, and closing rows placed by the number of
// postings. Addresses refer to the template before any column is removed, so the removals have to
// come after the cells are written.
EkstreCiktisi ekstreCiktisi(const EkstreBasligi& baslik, const Ekstre& ekstre,
                            const EkstreCiktiSecenekleri& sec) {
    EkstreCiktisi c;
    Hucreler& h = c.hucreler;
    const UcTutar& devir = ekstre.bakiye.devir;
    ekle(h, QStringLiteral("A8"), baslik.bas);
    ekle(h, QStringLiteral("D8"), QStringLiteral("Önceki Dönem Bakiyesi"));
    for (const char* s : {"F8", "G8", "H8"}) {
        ekle(h, QString::fromLatin1(s), QStringLiteral("---"));
    }
    bakiyeleriYaz(h, 8, devir);
    // Row 9 gets the carried-in balances in advance. They remain when there are no postings;
    // otherwise the first posting adds the same addresses later in the list and has to win, so the
    // cells must be written in list order.
    bakiyeleriYaz(h, 9, devir);
    ekle(h, QStringLiteral("B4"), baslik.bas);
    ekle(h, QStringLiteral("B5"), baslik.bit);
    ekle(h, QStringLiteral("B2"), baslik.unvan);

    // Date and posting order, whatever order the window shows; the balances run in it.
    std::vector<EkstreSatiri> satirlar = ekstre.satirlar;
    ekstreSirala(satirlar, EkstreSirasi{EkstreSutunu::Tarih, false, true});
    UcTutar yuruyen = devir;
    int r = 9;
    for (const EkstreSatiri& s : satirlar) {
        // Ten values for A to J; the running balances follow in K to M.
        const QVariantList hucreler{s.tarih, s.evrakNo, s.evrakTuru, s.aciklama, s.isaret(),
                                    s.ytl,   s.usd,     s.euro,      s.dvz,      s.kur};
        for (int i = 0; i < hucreler.size(); ++i) {
            ekle(h, hucreAdresi(r, i + 1), hucreler[i]);
        }
        const auto d = dovizOku(s.dvz);
        const auto tutar = s.kendiTutari();
        // A row without a known currency or an own amount repeats the balances above it. With 100
        // YTL carried in, a first credit of 40 YTL shows 60 in K9.
        if (d && tutar) {
            yuruyen.ekle(*d, s.borc ? *tutar : -*tutar);
        }
        bakiyeleriYaz(h, r, yuruyen);
        ++r;
    }
    // An empty statement keeps one blank row under the carried-in balances.
    const int n = std::max<int>(1, static_cast<int>(satirlar.size()));
    const UcTutar& genel = ekstre.bakiye.genel;
    // Three postings fill rows 9 to 11. The other-account layout then repeats the last running
    // balances in rows 12 and 13, draws its line in row 15 and puts the general balances in row
    // 16; the account layout draws its line in row 13 and puts them in row 14.
    if (sec.digerHesap) {
        bakiyeleriYaz(h, n + 9, yuruyen);
        bakiyeleriYaz(h, n + 10, yuruyen);
        ekle(h, adres("K", n + 12), QString(29, QLatin1Char('=')));
        bakiyeleriYaz(h, n + 13, genel);
    } else {
        ekle(h, adres("N", n + 10), QString(157, QLatin1Char('-')));
        ekle(h, adres("E", n + 10), QStringLiteral(" "));
        bakiyeleriYaz(h, n + 11, genel);
    }

    // The removals in their order; each looks for its column where the earlier ones left it.
    int silinen = 0;
    // silinen++ passes the number of earlier removals and then counts this one. With only the YTL
    // running balance kept, columns 7, 8, 12 and 13 become "G1", "G1", "J1" and "J1": each removal
    // pulls the next column to the left. The calls below must therefore go from left to right.
    const auto sil = [&](int sutun) { c.silinecekSutunlar << kaymisSutun(sutun, silinen++); };
    if (!sec.usd) {
        sil(7);  // G, the USD amounts
    }
    if (!sec.euro) {
        sil(8);  // H, "TUTAR EURO"
    }
    if (!sec.ytlKumulatif) {
        sil(11);  // K, "YTL BAKİYE"
    }
    if (!sec.usdKumulatif) {
        sil(12);  // L, "USD BAKİYE"
    }
    if (!sec.euroKumulatif) {
        sil(13);  // M, "EURO BAKİYE"
    }
    return c;
}

}  // namespace onm
