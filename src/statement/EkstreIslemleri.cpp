/*
 * Reads account statements, the picker's account lists and the currency column setting from the
 * company database, and works out balances. For a statement, ekstreHazirla has hareketler read
 * both ledger sides in one pass, sorts the rows and then computes the running balance in that
 * order. The picker's searches share one statement from hesapSorgusu, which hesapAra reads whole
 * and hesapAraSayfalari page by page. belgeHedefi describes the window that opens a row's document
 * without opening it. Amounts are rounded to the decimals the session holds for each currency, so
 * results depend on its settings.
 */
#include "statement/EkstreIslemleri.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <variant>

#include "core/CariHesapSatirlari.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/TrigramArama.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Empty, non-numeric and negative settings fall back to 2 decimals: " 3 " gives 3, "0" gives 0,
// and "" or "-1" gives 2.
int ondalikMetniOku(const QString& metin) {
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam && n >= 0 ? n : 2;
}

// Built once on first use and shared by the text comparisons of the sort. Numeric mode compares
// digit runs as numbers, so "A9" comes before "A10".
const QCollator& harmanlayici() {
    static const QCollator c = [] {
        QCollator k(QLocale(QLocale::Turkish, QLocale::Turkey));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        k.setNumericMode(true);
        return k;
    }();
    return c;
}

// SUM yields NULL when all amounts of a group are NULL; such a group counts as zero.
double sayiDegeri(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// One side of the account's ledger: every live line with the account on that side, grouped
// into the statement's rows, each group told whether it falls in the period (and is shown) and
// whether it lies before the start (and is carried in). Dispatch notes and lines of an unknown
// document type are neither, but count in the all-time totals.
QString ekstreYarisi(CariYan yan) {
    // Each half takes five values in this order: period start, period end, start again for the
    // carry-in test, then the group and account that the condition in %1 expects. hareketler binds
    // them so and reads the columns by position: 6 is the side, 13 the shown flag, 14 the carried
    // flag. The LEFT JOIN keeps lines whose document type has no Evrak_Turu row, so they still
    // reach the sums. BETWEEN includes the start day and the carry-in test excludes it, so no
    // group sets both flags.
    return QStringLiteral(
               "SELECT MAX(k.Kayit_No), k.Evrak_Kodu, k.Tarih, k.Evrak_No, t.Aciklama, "
               "c.Aciklama, %2, SUM(c.Tutar_Ytl), SUM(c.Tutar_Dvz1), SUM(c.Tutar_Dvz2), "
               "c.Doviz_Kuru, c.islem_Dvz, c.Vade, "
               "CASE WHEN k.Evrak_Kodu NOT IN (5, 6) AND t.Evrak_Kodu IS NOT NULL "
               "AND k.Tarih BETWEEN ? AND ? THEN 1 ELSE 0 END, "
               "CASE WHEN k.Evrak_Kodu NOT IN (5, 6) AND k.Tarih < ? THEN 1 ELSE 0 END "
               "FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
               "LEFT JOIN Evrak_Turu t ON t.Evrak_Kodu = k.Evrak_Kodu "
               "WHERE %1 "
               "GROUP BY k.Evrak_Kodu, k.Evrak_No, t.Evrak_Kodu, t.Aciklama, c.Aciklama, "
               "c.islem_Dvz, k.Tarih, c.Doviz_Kuru, c.Vade")
        .arg(cariHesapSatirlari(yan, CariKapsam::Tum),
             yan == CariYan::Borc ? QStringLiteral("1") : QStringLiteral("0"));
}

// The document number must match exactly, while the description may contain the text anywhere in
// any case. The caller passes the lower-cased text so that it is prepared once, not per row. An
// empty filter lets rows through.
bool filtredenGecer(const EkstreSatiri& s, const EkstreFiltresi& f, const QString& kucukAciklama) {
    if (!f.evrakNo.isEmpty() && s.evrakNo != f.evrakNo) {
        return false;
    }
    return kucukAciklama.isEmpty() || trKucuk(s.aciklama).contains(kucukAciklama);
}

// Unrounded sums of one side: the three amount columns of every line, and the amount of each
// line's own currency before the start date.
struct TarafToplami {
    // Both arrays are indexed by the numeric value of Doviz, so the order of that enum must match
    // the order of Tutar_Ytl, Tutar_Dvz1 and Tutar_Dvz2 in the query.
    std::array<double, 3> tumZaman{0, 0, 0};
    std::array<double, 3> devir{0, 0, 0};

    void ekle(const std::array<double, 3>& tutar, const QString& dvz, bool devreder) {
        for (int i = 0; i < 3; ++i) {
            tumZaman[i] += tutar[i];
        }
        // A balance takes only the amount column of the line's own currency.
        const auto d = dovizOku(dvz);
        // A carried line of 100 USD worth 3000 YTL adds to each column of tumZaman, but to devir
        // just 100 under USD. A line whose currency dovizOku does not know enters tumZaman alone.
        if (devreder && d) {
            devir[static_cast<int>(*d)] += tutar[static_cast<int>(*d)];
        }
    }
};

// The rows of the period and the sums of both sides, read from the ledger in one pass.
std::vector<EkstreSatiri> hareketler(const QSqlDatabase& db, const CariHesap& h, const QDate& bas,
                                     const QDate& bit, const EkstreFiltresi& filtre,
                                     TarafToplami& borcTaraf, TarafToplami& alacakTaraf) {
    // Ten values, five for each half of the union. The two side sums are added to, not reset, so
    // the caller must pass them zeroed.
    Sorgu s(
        db,
        ekstreYarisi(CariYan::Alacak) + QStringLiteral(" UNION ALL ") + ekstreYarisi(CariYan::Borc),
        {bas, bit, bas, h.grup, h.id, bas, bit, bas, h.grup, h.id});
    // Must be set before the query runs. The rows are read once from first to last, so the driver
    // need not keep them for going back.
    s.ham().setForwardOnly(true);
    s.calistir();
    const QString kucukAciklama = trKucuk(filtre.aciklama);
    std::vector<EkstreSatiri> satirlar;
    while (s.sonraki()) {
        const bool borc = s.deger(6).toInt() == 1;
        const std::array<double, 3> tutar{sayiDegeri(s.deger(7)), sayiDegeri(s.deger(8)),
                                          sayiDegeri(s.deger(9))};
        const QString dvz = s.deger(11).toString();
        (borc ? borcTaraf : alacakTaraf).ekle(tutar, dvz, s.deger(14).toInt() == 1);
        // The sums have already been taken, so neither the period nor the filter narrows the
        // all-time totals and the carried balance. The filter below decides just which rows are
        // returned.
        if (s.deger(13).toInt() != 1) {
            continue;
        }
        EkstreSatiri r;
        r.kayitNo = s.deger(0).toLongLong();
        r.evrakKodu = s.deger(1).toInt();
        r.tarih = tarihDegeri(s.deger(2));
        r.evrakNo = s.deger(3).toString();
        r.evrakTuru = s.deger(4).toString();
        r.aciklama = s.deger(5).toString();
        r.borc = borc;
        // Each row counts with the decimals it shows.
        r.ytl = yuvarla(tutar[0], tutarOndaligi(Doviz::Ytl));
        r.usd = yuvarla(tutar[1], tutarOndaligi(Doviz::Usd));
        r.euro = yuvarla(tutar[2], tutarOndaligi(Doviz::Euro));
        r.kur = yuvarla(sayiDegeri(s.deger(10)), 4);
        r.dvz = dvz;
        r.vade = tarihDegeri(s.deger(12));
        if (filtredenGecer(r, filtre, kucukAciklama)) {
            satirlar.push_back(std::move(r));
        }
    }
    return satirlar;
}

// The field a column sorts by (the document type's column by its code); none for the columns
// that keep the current sort.
using SiraAlani = std::variant<int EkstreSatiri::*, double EkstreSatiri::*, QDate EkstreSatiri::*,
                               QString EkstreSatiri::*>;

std::optional<SiraAlani> siraAlani(int sutun) {
    using namespace EkstreSutunu;
    using S = EkstreSatiri;
    // A column becomes sortable through an entry here. A field of a new type also needs a place in
    // SiraAlani and a matching ucYollu overload.
    static const QHash<int, SiraAlani> alanlar{
        {Tarih, &S::tarih},       {EvrakNo, &S::evrakNo}, {EvrakTuru, &S::evrakKodu},
        {Aciklama, &S::aciklama}, {Ytl, &S::ytl},         {Usd, &S::usd},
        {Euro, &S::euro},         {Kur, &S::kur},         {Dvz, &S::dvz},
        {Vade, &S::vade}};
    const auto bulunan = alanlar.constFind(sutun);
    return bulunan == alanlar.cend() ? std::nullopt : std::optional<SiraAlani>(*bulunan);
}

// -1, 0 or 1 for the two values, ascending.
int ucYollu(double x, double y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Two missing dates compare as equal, which leaves their order to the record number.
int ucYollu(const QDate& x, const QDate& y) {
    // A missing due date comes before every date.
    const qint64 gx = x.isValid() ? x.toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 gy = y.isValid() ? y.toJulianDay() : std::numeric_limits<qint64>::min();
    return gx < gy ? -1 : (gy < gx ? 1 : 0);
}

// Texts that differ just in case are equal here, so the record number orders them.
int ucYollu(const QString& x, const QString& y) {
    const int c = harmanlayici().compare(x, y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

// Surrounding blanks are ignored but case is not: " USD " is known, "usd" is not. An empty result
// keeps the line out of the per-currency balances.
std::optional<Doviz> dovizOku(const QString& metin) {
    const QString m = metin.trimmed();
    if (m == QLatin1String("YTL")) {
        return Doviz::Ytl;
    }
    if (m == QLatin1String("USD")) {
        return Doviz::Usd;
    }
    if (m == QLatin1String("EURO")) {
        return Doviz::Euro;
    }
    return std::nullopt;
}

// The inverse of dovizOku, so the two sets of texts must stay the same. Values other than Usd and
// Euro give "YTL".
QString dovizAdi(Doviz d) {
    switch (d) {
        case Doviz::Usd:
            return QStringLiteral("USD");
        case Doviz::Euro:
            return QStringLiteral("EURO");
        default:
            return QStringLiteral("YTL");
    }
}

int tutarOndaligi(Doviz d) {
    const Oturum& o = oturum();
    switch (d) {
        case Doviz::Usd:
            return ondalikMetniOku(o.Dvz1TutarOndalik);
        case Doviz::Euro:
            return ondalikMetniOku(o.Dvz2TutarOndalik);
        default:
            return ondalikMetniOku(o.TutarOndalik);
    }
}

// The mask shapes the text, while rounding takes its decimals from tutarOndaligi. They are
// separate session settings, each with its own two-decimal fallback.
QString tutarMaskesi(Doviz d) {
    const Oturum& o = oturum();
    const QString& m = d == Doviz::Usd    ? o.Dvz1TutarFormat
                       : d == Doviz::Euro ? o.Dvz2TutarFormat
                                          : o.TutarFormat;
    return m.isEmpty() ? QStringLiteral("##,###0.00") : m;
}

QString tutarMetni(double tutar, Doviz d) {
    const QString metin = sayiBicimle(tutar, tutarMaskesi(d));
    // A zero that the mask writes as nothing still shows as a zero amount.
    return metin.isEmpty() ? QStringLiteral("0,00") : metin;
}

// Rounding after each addition keeps binary remainders from piling up: 0.1 plus 0.2 is brought
// back to 0.3 instead of carrying 0.30000000000000004 into the next sum.
void UcTutar::ekle(Doviz d, double tutar) {
    (*this)[d] = yuvarla((*this)[d] + tutar, tutarOndaligi(d));
}

// Picks one of the three amounts by the line's currency: "USD" with 3000, 100 and 92 gives 100. An
// unknown currency gives no amount rather than zero, so callers can skip the line.
std::optional<double> kendiParasinda(const QString& doviz, double ytl, double usd, double euro) {
    const auto d = dovizOku(doviz);
    if (!d) {
        return std::nullopt;
    }
    return *d == Doviz::Usd ? usd : (*d == Doviz::Euro ? euro : ytl);
}

std::optional<double> EkstreSatiri::kendiTutari() const {
    return kendiParasinda(dvz, ytl, usd, euro);
}

// Accepts a date, a date with time or ISO text, whichever the driver delivers. Text is cut to ten
// characters, the length of yyyy-MM-dd, so a time behind it does not spoil the parse. NULL and
// unreadable text give an invalid date, which the sort treats as missing.
QDate tarihDegeri(const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    if (v.typeId() == QMetaType::QDateTime) {
        return v.toDateTime().date();
    }
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Choosing a sortable column drops the reversal that belongs to the load order and keeps the
// direction. Other columns leave the sort as it was.
EkstreSirasi siraSutunuSec(EkstreSirasi sira, int sutun) {
    if (siraAlani(sutun)) {
        sira.sutun = sutun;
        sira.kendiTers = false;
    }
    return sira;
}

void ekstreSirala(std::vector<EkstreSatiri>& satirlar, const EkstreSirasi& sira) {
    // The load order carries its own "newest first"; asking for the other direction then
    // turns it round.
    const bool artanAnahtar = sira.artan != sira.kendiTers;
    const std::optional<SiraAlani> alan = siraAlani(sira.sutun);
    // Ties on the key go by record number, and that follows sira.artan itself, not the turned key
    // direction: with artan and kendiTers both set, dates fall while record numbers within a date
    // rise. Two sides of one record put the debit first in either direction. Rows still equal keep
    // the order in which they were read.
    std::stable_sort(
        satirlar.begin(), satirlar.end(), [&](const EkstreSatiri& a, const EkstreSatiri& b) {
            // The member's type selects the ucYollu overload at compile time; the integer document
            // code goes through the double one without loss. A column with no field compares as
            // equal, leaving the record number to decide.
            const int c =
                alan ? std::visit([&](auto uye) { return ucYollu(a.*uye, b.*uye); }, *alan) : 0;
            if (c != 0) {
                return artanAnahtar ? c < 0 : c > 0;
            }
            if (a.kayitNo != b.kayitNo) {
                return sira.artan ? a.kayitNo < b.kayitNo : a.kayitNo > b.kayitNo;
            }
            // The two sides of one line: the debit first.
            return a.borc && !b.borc;
        });
}

Ekstre ekstreHazirla(const QSqlDatabase& db, const CariHesap& hesap, const QDate& bas,
                     const QDate& bit, const EkstreFiltresi& filtre, const EkstreSirasi& sira) {
    Ekstre e;
    e.baslik = {hesap.unvan, bas, bit};
    TarafToplami borcTaraf;
    TarafToplami alacakTaraf;
    e.satirlar = hareketler(db, hesap, bas, bit, filtre, borcTaraf, alacakTaraf);
    // The sort must come before the balance loop below, because each row's balance depends on the
    // rows above it.
    ekstreSirala(e.satirlar, sira);

    for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        const int i = static_cast<int>(d);
        const int ondalik = tutarOndaligi(d);
        e.bakiye.borc[d] = yuvarla(borcTaraf.tumZaman[i], ondalik);
        e.bakiye.alacak[d] = yuvarla(alacakTaraf.tumZaman[i], ondalik);
        // Each side is rounded before subtracting, so the result agrees with the two rounded
        // figures. With two decimals, 10.006 and 5.004 become 10.01 and 5.00 and give 5.01, where
        // the raw difference would give 5.00.
        e.bakiye.devir[d] = yuvarla(
            yuvarla(borcTaraf.devir[i], ondalik) - yuvarla(alacakTaraf.devir[i], ondalik), ondalik);
    }

    // The running balance starts from the carried amount, separately per currency: 100 carried, a
    // debit of 50 and a credit of 30 show 150 and then 120. Rows removed by the filter are not in
    // the list, so they count in neither the running nor the period balance.
    UcTutar yuruyen = e.bakiye.devir;
    for (EkstreSatiri& s : e.satirlar) {
        const auto d = dovizOku(s.dvz);
        const auto tutar = s.kendiTutari();
        // A row in an unknown currency stays in the list but changes no balance, and its own
        // balance field is not set.
        if (!d || !tutar) {
            continue;
        }
        const double isaretli = s.borc ? *tutar : -*tutar;
        e.bakiye.donem.ekle(*d, isaretli);
        yuruyen.ekle(*d, isaretli);
        s.bakiye = yuruyen[*d];
    }
    for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        // Carried plus period, so each currency closes on its last running balance: 100 and 20
        // give 120 in the example above.
        e.bakiye.genel[d] = e.bakiye.devir[d];
        e.bakiye.genel.ekle(d, e.bakiye.donem[d]);
    }
    return e;
}

// ---- opening a row's document ------------------------------------------------------------

BelgeHedefi belgeHedefi(const QSqlDatabase& db, const EkstreSatiri& satir) {
    BelgeHedefi h;
    const int tur = satir.evrakKodu;
    // A record number of zero or less becomes an empty key.
    const QString kayitNo = satir.kayitNo > 0 ? QString::number(satir.kayitNo) : QString();
    // Fills the target for the journal window. Shared by invoices posted there and by the document
    // types that no other branch claims.
    const auto gunluk = [&](const QString& anahtar) {
        h.pencere = QStringLiteral("DIGERHESAPISLEMLERI");
        h.anahtarKutusu = "KytNo";
        h.anahtar = anahtar;
        h.tarih = satir.tarih;
        h.okumadaAnahtarYok = true;
    };
    using namespace EvrakKodu;
    if (tur == Tahsilat_Makbuzu || tur == Tediye_Makbuzu || tur == Kredi_Karti_Fisi) {
        h.pencere = QStringLiteral("KASAISLEM");
        h.anahtarKutusu = "KytNo";
        h.anahtar = kayitNo;
        h.okumadaAnahtarYok = true;
        // Just these two types preset the operation; a card slip leaves islemOnAyari as it was.
        if (tur == Tahsilat_Makbuzu) {
            h.islemOnAyari = QStringLiteral("Nakit Tahsilat");
        } else if (tur == Tediye_Makbuzu) {
            h.islemOnAyari = QStringLiteral("Nakit Ödeme");
        }
    } else if (tur >= Satis_Faturasi && tur <= Alis_Iade_Faturasi) {
        // An invoice type posted from the journal window opens there, by its own first posting
        // of that number and type.
        Sorgu s(db,
                QStringLiteral("SELECT islem_Kod, Kayit_No FROM Kayit WHERE Sil = 0 AND "
                               "Evrak_No = ? AND Evrak_Kodu = ? ORDER BY Kayit_No"),
                {satir.evrakNo, tur});
        s.calistir();
        // Only the first posting is read, and the ORDER BY makes that the one with the lowest
        // record number. When none is found the invoice window is the target.
        if (s.sonraki() && s.deger(0).toInt() == IslemKodu::Muhasebe_Kaydi) {
            // The key is the first posting's number, not the row's, which is the highest of its
            // group: with postings 120 and 125 grouped in one row, the row holds 125 and the
            // window is opened with 120.
            gunluk(s.deger(1).toString());
        } else {
            h.pencere = QStringLiteral("FATURA");
            h.anahtarKutusu = "TxtFtrNo";
            h.anahtar = satir.evrakNo;
            h.hesapKopyala = true;
            h.turKilitli = true;
        }
    } else if (tur == Hizli_Satis || tur == Hizli_Alis || tur == Diger_Hizli_Satis ||
               tur == Diger_Hizli_Alis) {
        h.pencere = QStringLiteral("HIZLISATIS");
        h.anahtarKutusu = "TxtFtrNo";
        h.anahtar = satir.evrakNo;
        h.hesapKopyala = true;
        h.turKilitli = true;
    } else if (tur == Cek_Bordrosu) {
        h.pencere = QStringLiteral("CEKISLEMLERI");
        h.anahtarKutusu = "BrdNo";
        h.anahtar = satir.evrakNo;
    } else {
        gunluk(kayitNo);
    }
    return h;
}

// ---- the account picker --------------------------------------------------------------------

namespace {

// The picker's statement for a search, in its order; nothing when the main account is no
// number.
std::optional<SorguParcasi> hesapSorgusu(const QSqlDatabase& db, const HesapAramasi& arama) {
    // Each condition is added together with its value, which keeps placeholders and values in the
    // same order. Filters left empty add no condition, so an empty search lists all accounts with
    // Sil = 0 that have a main account.
    SorguParcasi sorgu;
    sorgu += QStringLiteral(
        "SELECT h.Ana_Hs, h.Grupkod, h.MID1, h.UNVAN, h.Tel1, h.Tel2, h.Fax, a.Hesap_Adi "
        "FROM Hesaplar h INNER JOIN Ana_Hesaplar a ON a.Ana_Hs = h.Ana_Hs WHERE h.Sil = 0");
    const QString ana = TIRNAKTEMIZLE(arama.ana).trimmed();
    if (!ana.isEmpty()) {
        bool sayi = false;
        const int anaNo = ana.toInt(&sayi);
        // Text such as "12a" gives no statement at all, so callers return an empty list; dropping
        // the condition instead would list the accounts of all main accounts.
        if (!sayi) {
            return std::nullopt;
        }
        sorgu.ekle(QStringLiteral(" AND h.Ana_Hs = ?"), anaNo);
    }
    const QString grup = TIRNAKTEMIZLE(arama.grup).trimmed();
    if (!grup.isEmpty()) {
        sorgu.ekle(QStringLiteral(" AND h.Grupkod = ?"), grup);
    }
    const QString kod = TIRNAKTEMIZLE(arama.kod).trimmed();
    if (!kod.isEmpty()) {
        // The code may match anywhere, so "15" finds both "015" and "150", whereas main account
        // and group must be equal. likeKacis and the ESCAPE clause make a typed % or _ match
        // itself.
        sorgu.ekle(QStringLiteral(" AND h.MID1 LIKE ? ESCAPE '\\'"),
                   QStringLiteral("%") + likeKacis(kod) + QStringLiteral("%"));
    }
    const QString unvan = TIRNAKTEMIZLE(arama.unvan.trimmed()).trimmed();
    if (!unvan.isEmpty()) {
        const SqlParcalari& p = oturum().Sql;
        const QString kucukUnvan = trKucuk(unvan);
        // The lower-cased title the card writers keep; a row written without it is
        // lower-cased on the spot.
        sorgu.ekle(QStringLiteral(" AND COALESCE(h.Kucuk_UNVAN, ") + p.SqlKucukBas +
                       QStringLiteral("h.UNVAN") + p.SqlKucukSon +
                       QStringLiteral(") LIKE ? ESCAPE '\\'"),
                   QStringLiteral("%") + likeKacis(kucukUnvan) + QStringLiteral("%"));
        // The candidates just narrow the rows the LIKE has to test; the LIKE stays in the
        // statement and decides. When no candidate list comes back, it works alone.
        if (const auto adaylar = trigram::hesapAdaylari(db, kucukUnvan, {trigram::CariUnvan})) {
            trigram::anahtarKosulu(sorgu, QStringLiteral("h.Sira_No"), *adaylar);
        }
    } else if (!arama.unvan.isEmpty()) {
        // Reached when the title holds characters but nothing remains after trimming, such as the
        // single blank from unvanAramasi. A truly empty title adds no condition, so accounts
        // without a title are listed too.
        sorgu += QStringLiteral(" AND h.UNVAN IS NOT NULL");
    }
    // The key orders; the rest only breaks ties, so pages join to one list.
    sorgu += QStringLiteral(
        " ORDER BY h.Ana_Hs, h.Grupkod, h.MID1, h.Sira_No, h.UNVAN, h.Tel1, h.Tel2, h.Fax");
    return sorgu;
}

// Cells come out in SELECT order, the order in which hesapSatiri reads them back.
QStringList hesapSutunlari(Sorgu& s) {
    QStringList satir;
    for (int i = 0; i < 8; ++i) {
        satir << s.deger(i).toString();
    }
    return satir;
}

}  // namespace

HesapSatiri hesapSatiri(const QStringList& satir) {
    // value() gives an empty string for a missing cell, so a short row yields empty fields instead
    // of an out-of-range access.
    return {satir.value(0), satir.value(1), satir.value(2), satir.value(3),
            satir.value(4), satir.value(5), satir.value(6), satir.value(7)};
}

std::vector<HesapSatiri> hesapAra(const QSqlDatabase& db, const HesapAramasi& arama) {
    const std::optional<SorguParcasi> sorgu = hesapSorgusu(db, arama);
    if (!sorgu) {
        return {};
    }
    Sorgu s = sorgu->sorgu(db);
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<HesapSatiri> sonuc;
    while (s.sonraki()) {
        sonuc.push_back(hesapSatiri(hesapSutunlari(s)));
    }
    return sonuc;
}

SayfaliModel::Okuyucu hesapAraSayfalari(const QSqlDatabase& db, const HesapAramasi& arama,
                                        int sayfa) {
    // The statement, with any trigram candidates, is built once here and reused for each page, so
    // later pages do not repeat that search. The lambda owns copies of the handle, statement and
    // page size and can outlive the caller's arguments.
    return [db, sorgu = hesapSorgusu(db, arama), sayfa](int bas) {
        SayfaliModel::Sayfa s;
        s.sutunlar = 8;
        if (!sorgu) {
            return s;
        }
        // A copy, so LIMIT and OFFSET are not appended again to a statement that already has them.
        // With a page size of 100, bas = 100 reads rows 101 to 200.
        SorguParcasi parca = *sorgu;
        parca.ekle(QStringLiteral(" LIMIT ?"), sayfa);
        parca.ekle(QStringLiteral(" OFFSET ?"), bas);
        Sorgu q = parca.sorgu(db);
        q.ham().setForwardOnly(true);
        q.calistir();
        while (q.sonraki()) {
            s.satirlar << hesapSutunlari(q);
        }
        s.okunan = static_cast<int>(s.satirlar.size());
        // A short page marks the end: 250 accounts at 100 a page come as 100, 100 and 50. With
        // exactly 200, a third read returns no rows and ends the list.
        s.son = s.okunan < sayfa;
        return s;
    };
}

QStringList hesapUnvanlari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE Sil = 0 AND UNVAN IS NOT NULL"));
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<std::pair<QString, QString>> liste;
    while (s.sonraki()) {
        const QString u = s.deger(0).toString();
        liste.emplace_back(trKucuk(u), u);
    }
    // Sorts by lower-cased title with plain string order, then by the title itself. It must stay
    // the order that unvanTamamla's binary search uses; sorting with harmanlayici would make that
    // search miss titles.
    std::sort(liste.begin(), liste.end());
    QStringList sonuc;
    sonuc.reserve(static_cast<qsizetype>(liste.size()));
    for (const auto& [kucuk, u] : liste) {
        sonuc << u;
    }
    return sonuc;
}

QString unvanTamamla(const QStringList& siraliUnvanlar, const QStringList& kucukUnvanlar,
                     const QString& yazilan) {
    if (yazilan.isEmpty()) {
        return {};
    }
    const QString aranan = trKucuk(yazilan);
    // If any title begins with the typed text, the first entry not less than it does too, so one
    // prefix test is enough. Typing "KAS" against "banka", "kasa merkez" and "kasa yedek" finds
    // the second. kucukUnvanlar must be sorted and parallel to siraliUnvanlar.
    const auto it = std::lower_bound(kucukUnvanlar.begin(), kucukUnvanlar.end(), aranan);
    if (it == kucukUnvanlar.end() || !it->startsWith(aranan)) {
        return {};
    }
    return siraliUnvanlar.at(it - kucukUnvanlar.begin());
}

// ---- company setting of the currency columns -----------------------------------------------

DovizGosterimi dovizGosterimiOku(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Shw_Dvz1, Shw_Dvz2 FROM PARATANIM"));
    s.calistir();
    DovizGosterimi g;
    if (s.sonraki()) {
        // A column is shown just for the value 1; NULL reads as 0 and hides it. Without a
        // PARATANIM row the defaults of DovizGosterimi stand.
        g.usd = s.deger(0).toInt() == 1;
        g.euro = s.deger(1).toInt() == 1;
    }
    return g;
}

void dovizGosterimiYaz(const QSqlDatabase& db, int hangisi, bool goster) {
    // A column name cannot be bound as a value, so it is picked from two fixed names. Any hangisi
    // other than 2 means Shw_Dvz1.
    const QString sutun = hangisi == 2 ? QStringLiteral("Shw_Dvz2") : QStringLiteral("Shw_Dvz1");
    const int deger = goster ? 1 : 0;
    // Update and insert share one transaction, and onayla is reached when neither has thrown.
    Islem islem(db);
    Sorgu s(db, QStringLiteral("UPDATE PARATANIM SET %1 = ?").arg(sutun), {deger});
    s.calistir();
    // No affected row means PARATANIM is still empty, so its first row is inserted with this one
    // column set.
    if (s.etkilenen() == 0) {
        calistir(db, QStringLiteral("INSERT INTO PARATANIM (%1) VALUES (?)").arg(sutun), {deger});
    }
    islem.onayla();
}

}  // namespace onm
