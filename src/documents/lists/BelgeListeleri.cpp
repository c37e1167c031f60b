/*
 * Builds the SQL of the invoice, dispatch-note and order lists and of one account's sales list,
 * reads the rows, and turns their values into grid text and worksheet cells. kaynak() picks the
 * tables and conditions of a list, the filter functions append theirs, and two page readers fill
 * rows whose value order matches the column tables. Each page that has rows hands back a key,
 * which the caller passes in again to get the next one. SQL text and bound values grow side by
 * side in a SorguParcasi, so placeholders and values must be appended in the same order.
 */
#include "documents/lists/BelgeListeleri.h"

#include <QDateTime>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/EvrakModeli.h"
#include "documents/GorunenMiktar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "statement/EkstreIslemleri.h"

namespace onm {
namespace {

using namespace EvrakKodu;

constexpr Qt::Alignment Orta = Qt::AlignCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

const QString Arti = QStringLiteral("+");
const QString Eksi = QStringLiteral("-");
const QString RakamKuru = QStringLiteral("###,##0.0000");

using Parca = SorguParcasi;

// What sets one list apart: its tables, the postings it reads and the side its account stands
// on.
struct Kaynak {
    // True for the rows whose account stands on the credit side.
    QString alacakli;
    // The rows the list reads, beyond live ones of the date range.
    QString satirlar;
    // Joined under the alias c. Table names go straight into the SQL text, so they must stay fixed
    // literals and can't come from input.
    const char* cariTablo;
    // Null for invoices, whose statements join no stock table.
    const char* stokTablo;
};

// The descriptions are built once, on the first call, and live as long as the program, so callers
// may keep the reference.
const Kaynak& kaynak(BelgeListesiTuru tur) {
    static const Kaynak fatura{
        QStringLiteral("k.Evrak_Kodu IN (%1, %2)").arg(Alis_Faturasi).arg(Satis_Iade_Faturasi),
        QStringLiteral("k.Evrak_Kodu IN (%1, %2, %3, %4) AND k.Evrak_No <> ''")
            .arg(Satis_Faturasi)
            .arg(Alis_Faturasi)
            .arg(Satis_Iade_Faturasi)
            .arg(Alis_Iade_Faturasi),
        "Cari_H", nullptr};
    static const Kaynak irsaliye{
        QStringLiteral("k.islem_Kod = %1").arg(IslemKodu::Alis_Irsaliye_Kalemi),
        QStringLiteral("k.islem_Kod IN (%1, %2)")
            .arg(IslemKodu::Satis_Irsaliye_Kalemi)
            .arg(IslemKodu::Alis_Irsaliye_Kalemi),
        "Cari_H", "Stok_H"};
    // The condition on c.Ftr relies on the alias c that kalemSayfasi() gives the order table. A
    // statement without that join can't use this condition.
    static const Kaynak siparis{QStringLiteral("k.Evrak_Kodu = %1").arg(Alis_Siparisi),
                                QStringLiteral("k.Evrak_Kodu IN (%1, %2) AND c.Ftr = 0")
                                    .arg(Satis_Siparisi)
                                    .arg(Alis_Siparisi),
                                "Cari_Sip", "Stok_Sip"};
    switch (tur) {
        case BelgeListesiTuru::Fatura:
            return fatura;
        case BelgeListesiTuru::Irsaliye:
            return irsaliye;
        case BelgeListesiTuru::Siparis:
            break;
    }
    return siparis;
}

// The posting's column of the account's side ("Hs", "Gr" or "MID").
QString tarafi(const Kaynak& k, const char* sutun) {
    // The credit-side condition is evaluated per row, so one statement serves both directions. For
    // orders and "Gr" this gives k.A_Gr on a purchase order and k.B_Gr on a sales order.
    return QStringLiteral("CASE WHEN %1 THEN k.A_%2 ELSE k.B_%2 END")
        .arg(k.alacakli, QString::fromLatin1(sutun));
}

// The account of a row: the live current-account card of the group and id on the row's side,
// where the row posts a customer or supplier account (120 or 320, whichever the kind posts).
QString hesapBaglantisi(const Kaynak& k) {
    // An inner join: a posting whose account has no live card drops out of the list. The main
    // account isn't compared here, kosullar() restricts it on the posting itself.
    return QStringLiteral(" JOIN Hesaplar h ON h.Grupkod = ") + tarafi(k, "Gr") +
           QStringLiteral(" AND h.MID1 = ") + tarafi(k, "MID") + QStringLiteral(" AND h.Sil = 0");
}

// Wraps the expression in the lower-casing text of the connected database's dialect. The value it
// is compared with is folded by trKucuk(), so both sides must fold letters alike or matches are
// lost.
QString kucuk(const QSqlDatabase& db, const QString& ifade) {
    const SqlParcalari p = Baglanti::lehce(db).parcalar({});
    return p.SqlKucukBas + ifade + p.SqlKucukSon;
}

// The text is escaped before the two wildcards are put around it, so a percent sign typed by the
// user isn't a wildcard. "Demir" becomes "%demir%". The LIKE that takes it must name the backslash
// as its escape character.
QString icinde(const QString& metin) {
    return QLatin1Char('%') + trKucuk(likeKacis(metin)) + QLatin1Char('%');
}

// A document type by its whole caption, letter case ignored.
void turKosulu(const QSqlDatabase& db, const QString& tur, Parca& p) {
    // A blank type adds no condition, while a caption that matches no type leaves the list empty.
    // IN rather than = lets several codes share one caption.
    if (const QString t = tur.trimmed(); !t.isEmpty()) {
        p.ekle(QStringLiteral(" AND k.Evrak_Kodu IN (SELECT Evrak_Kodu FROM Evrak_Turu WHERE ") +
                   kucuk(db, QStringLiteral("Aciklama")) + QStringLiteral(" = ?)"),
               trKucuk(t));
    }
}

// The filters after a WHERE clause over rows `k` (date, number and type) with their account
// card `h`.
void filtreKosullari(const QSqlDatabase& db, BelgeListesiTuru tur, const ListeFiltresi& f, Parca& p,
                     const QVariant& bas, const QVariant& bit) {
    // The range comes from the arguments and not from the filter, because faturaSayfasi() narrows
    // it to the dates of one page on its second read. BETWEEN includes both ends.
    p.ekle(QStringLiteral(" AND k.Tarih BETWEEN ?"), bas);
    p.ekle(QStringLiteral(" AND ?"), bit);
    // A chosen account wins over a typed name, which is then ignored. Its three key parts are
    // compared with the card h, so the statement must have joined that alias.
    if (f.hesap) {
        p.ekle(QStringLiteral(" AND h.Ana_Hs = ?"), f.hesap->ana);
        p.ekle(QStringLiteral(" AND h.Grupkod = ?"), f.hesap->grup);
        p.ekle(QStringLiteral(" AND h.MID1 = ?"), f.hesap->id);
    } else if (const QString ad = f.hesapAdi.trimmed(); !ad.isEmpty()) {
        // The invoice list takes a whole title, the line lists a part of one.
        if (tur == BelgeListesiTuru::Fatura) {
            p.ekle(QStringLiteral(" AND ") + kucuk(db, QStringLiteral("h.TAMUNVAN")) +
                       QStringLiteral(" = ?"),
                   trKucuk(ad));
        } else {
            p.ekle(QStringLiteral(" AND ") + kucuk(db, QStringLiteral("h.TAMUNVAN")) +
                       QStringLiteral(" LIKE ? ESCAPE '\\'"),
                   icinde(ad));
        }
    }
    turKosulu(db, f.tur, p);
    // Each end of the number range works alone. The numbers are compared as text by the server, so
    // in ordinary text order "10" comes before "9".
    if (const QString n = f.noBas.trimmed(); !n.isEmpty()) {
        p.ekle(QStringLiteral(" AND k.Evrak_No >= ?"), n);
    }
    if (const QString n = f.noBit.trimmed(); !n.isEmpty()) {
        p.ekle(QStringLiteral(" AND k.Evrak_No <= ?"), n);
    }
    // The invoice statements have no stock card st, so the conditions below would name an unknown
    // alias there.
    if (tur == BelgeListesiTuru::Fatura) {
        return;
    }
    // The stock code matches from its start, with a wildcard at the end only, while the stock name
    // below matches anywhere in the text.
    if (const QString s = f.stokKodu.trimmed(); !s.isEmpty()) {
        p.ekle(QStringLiteral(" AND ") + kucuk(db, QStringLiteral("st.Stok_Kodu")) +
                   QStringLiteral(" LIKE ? ESCAPE '\\'"),
               trKucuk(likeKacis(s)) + QLatin1Char('%'));
    }
    if (const QString s = f.stokAdi.trimmed(); !s.isEmpty()) {
        p.ekle(QStringLiteral(" AND ") + kucuk(db, QStringLiteral("st.Stok_Adi")) +
                   QStringLiteral(" LIKE ? ESCAPE '\\'"),
               icinde(s));
    }
}

// The conditions every page shares: live rows of the list's kinds in the date range, the
// account on its side a customer or supplier, and the filters.
void kosullar(const QSqlDatabase& db, BelgeListesiTuru tur, const ListeFiltresi& f, Parca& p,
              const QVariant& bas, const QVariant& bit) {
    const Kaynak& k = kaynak(tur);
    // The side's main account written out per side (not through CASE), so that the server
    // estimates how many postings pass and reads a page in date order.
    const QString cari =
        QStringLiteral("IN (%1, %2)").arg(AnaHesapKodu::Alicilar).arg(AnaHesapKodu::Saticilar);
    // The arg() call fills only the last literal, not the text joined before it. The two halves
    // exclude each other: a credit-side row is tested by its A account, any other by its B
    // account.
    p += QStringLiteral(" WHERE k.Sil = 0 AND ") + k.satirlar +
         QStringLiteral(" AND ((%1 AND k.A_Hs %2) OR (NOT (%1) AND k.B_Hs %2))")
             .arg(k.alacakli, cari);
    filtreKosullari(db, tur, f, p, bas, bit);
}

// An invalid date becomes an empty value, so the cell stays blank.
QVariant tarih(const QVariant& v) {
    const QDate d = tarihDegeri(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant sayi(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QVariant() : QVariant(v.toDouble());
}

QVariant metin(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

// An invoice list statement over Kayit with the account, amount row and type caption of each
// posting.
QString faturaKaynagi() {
    // The amount row and the type caption are joined with LEFT JOIN, so a posting lacking either
    // is still listed with those cells blank. The account is an inner join and must exist.
    const Kaynak& k = kaynak(BelgeListesiTuru::Fatura);
    return QStringLiteral(" FROM Kayit k") + hesapBaglantisi(k) +
           QStringLiteral(
               " LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Evrak_Turu t ON "
               "t.Evrak_Kodu = k.Evrak_Kodu");
}

// Compared as one tuple, part by part: on the same date, number "A2" comes after "A1" whatever the
// types are. The parts must keep the order of the ORDER BY, or paging would skip or repeat
// documents.
const QString FaturaAnahtari = QStringLiteral("(k.Tarih, k.Evrak_No, k.Evrak_Kodu)");

// Sales invoices and purchase returns count as plus, the other invoice types as minus.
// faturaToplamlari() writes the same rule in SQL, so a change here must be made there too.
bool arti(int evrakKodu) {
    return evrakKodu == Satis_Faturasi || evrakKodu == Alis_Iade_Faturasi;
}

// A page of invoices: first the documents of the page (date, number and type, read in that
// order from where the last page ended), then their rows.
ListeSayfasi faturaSayfasi(const QSqlDatabase& db, const ListeFiltresi& f,
                           const QVariantList& sonrasi, int adet) {
    // Pages are cut by document and not by row, so an invoice that gives several rows is never
    // split over two pages. A page can therefore hold more rows than adet.
    Parca bas;
    bas += QStringLiteral("SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu FROM Kayit k") +
           hesapBaglantisi(kaynak(BelgeListesiTuru::Fatura));
    kosullar(db, BelgeListesiTuru::Fatura, f, bas, f.bas, f.bit);
    // A key of three parts continues after that document; an empty list starts from the beginning.
    // Its values go in after those of kosullar(), as their placeholders stand later in the text.
    if (sonrasi.size() == 3) {
        bas += QStringLiteral(" AND ") + FaturaAnahtari + QStringLiteral(" > (?, ?, ?)");
        bas.degerler += sonrasi;
    }
    // Grouping leaves one row per document however many postings it has, so LIMIT counts
    // documents.
    bas += QStringLiteral(
               " GROUP BY k.Tarih, k.Evrak_No, k.Evrak_Kodu ORDER BY k.Tarih, k.Evrak_No, "
               "k.Evrak_Kodu LIMIT ") +
           QString::number(adet);
    Sorgu b = bas.sorgu(db);
    b.calistir();
    std::vector<QVariantList> belgeler;
    while (b.sonraki()) {
        belgeler.push_back({b.deger(0), b.deger(1), b.deger(2)});
    }
    ListeSayfasi sayfa;
    // A short page is the last one. When the count is an exact multiple of adet, the last full
    // page isn't marked, and the next call returns an empty page that is.
    sayfa.son = static_cast<int>(belgeler.size()) < adet;
    if (belgeler.empty()) {
        return sayfa;
    }
    // The key is the last document as read from the database, left unconverted so that it compares
    // equal when bound again.
    sayfa.sonAnahtar = belgeler.back();

    Parca p;
    p += QStringLiteral(
             "SELECT MAX(k.Kayit_No), k.Tarih, k.Evrak_Kodu, k.Evrak_No, t.Aciklama, h.TAMUNVAN, "
             "c.Aciklama, SUM(c.Tutar_Ytl), SUM(c.Tutar_Dvz1), SUM(c.Tutar_Dvz2), c.Doviz_Kuru, "
             "c.islem_Dvz, c.Vade") +
         faturaKaynagi();
    // The page's own dates bound the range read, so only its documents are read again.
    kosullar(db, BelgeListesiTuru::Fatura, f, p, belgeler.front().front(), belgeler.back().front());
    // The same filters together with the first and last key select the documents found above,
    // without listing each of them. The front key must be bound before the back key, to match the
    // text.
    p += QStringLiteral(" AND ") + FaturaAnahtari + QStringLiteral(" >= (?, ?, ?) AND ") +
         FaturaAnahtari + QStringLiteral(" <= (?, ?, ?)");
    p.degerler += belgeler.front();
    p.degerler += belgeler.back();
    // Postings are summed while they share account, description, rate, currency and due date. An
    // invoice whose postings differ in one of these gives several rows, kept in the order of their
    // lowest record number.
    p += QStringLiteral(
        " GROUP BY k.Tarih, k.Evrak_No, k.Evrak_Kodu, t.Aciklama, h.Ana_Hs, h.Grupkod, h.MID1, "
        "h.TAMUNVAN, c.Aciklama, c.Doviz_Kuru, c.islem_Dvz, c.Vade ORDER BY k.Tarih, k.Evrak_No, "
        "k.Evrak_Kodu, MIN(k.Kayit_No)");
    Sorgu s = p.sorgu(db);
    s.calistir();
    while (s.sonraki()) {
        ListeSatiri r;
        r.evrakKodu = s.deger(2).toInt();
        r.evrakNo = s.deger(3).toString();
        // The sign is kept as a flag beside the visible "+" or "-" text. The amounts themselves
        // aren't negated.
        r.eksi = !arti(r.evrakKodu);
        const QVariant gun = tarih(s.deger(1));
        // The order must match the invoice columns in listeSutunlari(), position by position. The
        // date stands twice, once for the hidden column and once for the shown one.
        r.degerler = {s.deger(0).toLongLong(),
                      gun,
                      r.evrakKodu,
                      gun,
                      r.evrakNo,
                      metin(s.deger(4)),
                      metin(s.deger(5)),
                      metin(s.deger(6)),
                      r.eksi ? Eksi : Arti,
                      sayi(s.deger(7)),
                      sayi(s.deger(8)),
                      sayi(s.deger(9)),
                      sayi(s.deger(10)),
                      metin(s.deger(11)),
                      tarih(s.deger(12))};
        sayfa.satirlar.push_back(std::move(r));
    }
    return sayfa;
}

// A page of dispatch-note or order lines after the last one read.
ListeSayfasi kalemSayfasi(const QSqlDatabase& db, BelgeListesiTuru tur, const ListeFiltresi& f,
                          const QVariantList& sonrasi, int adet) {
    const Kaynak& k = kaynak(tur);
    Parca p;
    // The quantity columns follow the side: Giren where the account is on the credit side, Cikan
    // otherwise. The joins are inner ones, so a line lacking its amount row, stock row, live stock
    // card or type caption isn't listed. Values are read by position below, so a column added in
    // the middle shifts the later numbers.
    p += QStringLiteral(
             "SELECT k.Kayit_No, k.Tarih, k.Evrak_No, t.Aciklama, h.TAMUNVAN, st.Stok_Kodu, "
             "st.Stok_Adi, k.Evrak_Kodu, CASE WHEN ") +
         k.alacakli +
         QStringLiteral(
             " THEN 1 ELSE 0 END, CASE WHEN %1 THEN s.Giren1 ELSE s.Cikan1 END, st.Birim1, "
             "c.B_Fiyat, st.KDV, c.iskonto, CASE WHEN %1 THEN s.Giren2 ELSE s.Cikan2 END, "
             "s.Birim2 FROM Kayit k JOIN %2 c ON c.Kayit_No = k.Kayit_No "
             "JOIN %3 s ON s.Kayit_No = k.Kayit_No JOIN Stok_Tanim st ON st.SID2 = s.Stok_Kodu "
             "AND st.Sil = 0")
             .arg(k.alacakli, QString::fromLatin1(k.cariTablo), QString::fromLatin1(k.stokTablo)) +
         hesapBaglantisi(k) + QStringLiteral(" JOIN Evrak_Turu t ON t.Evrak_Kodu = k.Evrak_Kodu");
    kosullar(db, tur, f, p, f.bas, f.bit);
    // Lines are paged by date and then record number. The number is needed because many lines can
    // share a date, and the date alone would skip or repeat them at a page end.
    if (sonrasi.size() == 2) {
        p += QStringLiteral(" AND (k.Tarih, k.Kayit_No) > (?, ?)");
        p.degerler += sonrasi;
    }
    p += QStringLiteral(" ORDER BY k.Tarih, k.Kayit_No LIMIT ") + QString::number(adet);
    Sorgu s = p.sorgu(db);
    s.calistir();
    ListeSayfasi sayfa;
    while (s.sonraki()) {
        ListeSatiri r;
        r.evrakNo = s.deger(2).toString();
        r.evrakKodu = s.deger(7).toInt();
        // Goods coming in from a supplier are "+", goods leaving for a customer "-".
        r.eksi = s.deger(8).toInt() == 0;
        const QVariant gun = tarih(s.deger(1));
        // Gets both stored quantities with their units and decides which pair is shown. Number and
        // unit are then taken together from the same choice, so a quantity never stands beside the
        // other unit.
        const GorunenMiktar m =
            gorunenMiktar(s.deger(9), s.deger(14), s.deger(10).toString(), s.deger(15).toString());
        r.degerler = {s.deger(0).toLongLong(),
                      gun,
                      gun,
                      r.evrakNo,
                      metin(s.deger(3)),
                      metin(s.deger(4)),
                      metin(s.deger(5)),
                      metin(s.deger(6)),
                      r.eksi ? Eksi : Arti,
                      m.ikinciBirimde ? QVariant(m.miktar.sayi()) : sayi(s.deger(9)),
                      m.ikinciBirimde ? QVariant(m.birim) : metin(s.deger(10)),
                      sayi(s.deger(11)),
                      sayi(s.deger(12)),
                      sayi(s.deger(13))};
        // Overwritten on each row, so it ends as the key of the last one. Date comes first and
        // record number second, as in the comparison above and unlike the SELECT.
        sayfa.sonAnahtar = {s.deger(1), s.deger(0)};
        sayfa.satirlar.push_back(std::move(r));
    }
    // Here one row is one line, so the row count itself tells whether the page came back short. An
    // empty page leaves the key empty.
    sayfa.son = static_cast<int>(sayfa.satirlar.size()) < adet;
    return sayfa;
}

// The amount, price and quantity masks come from the login's settings on each call, so a changed
// setting takes effect with the next cell formatted.
QString maske(SutunTuru tur) {
    const Oturum& o = oturum();
    QString m;
    switch (tur) {
        case SutunTuru::Tutar:
            m = o.TutarFormat;
            break;
        case SutunTuru::Dvz1Tutar:
            m = o.Dvz1TutarFormat;
            break;
        case SutunTuru::Dvz2Tutar:
            m = o.Dvz2TutarFormat;
            break;
        case SutunTuru::Fiyat:
            m = o.FiyatFormat;
            break;
        case SutunTuru::Miktar:
        case SutunTuru::KalemMiktari:
            m = o.MiktarFormat;
            break;
        case SutunTuru::Kur:
            // The exchange rate keeps four decimals whatever the login's settings are.
            return RakamKuru;
        default:
            break;
    }
    // A login without a mask for this kind of column gets two decimals, as do the kinds that fall
    // to the default above.
    return m.isEmpty() ? QStringLiteral("##,###0.00") : m;
}

// List positions count from 0 and sheet columns from 1, so the first value lands in column A.
void sayfaSatiriYaz(Hucreler& h, int satir, const QVariantList& degerler) {
    for (int i = 0; i < degerler.size(); ++i) {
        h.push_back({hucreAdresi(satir, i + 1), degerler[i]});
    }
}

}  // namespace

const std::vector<ListeSutunu>& listeSutunlari(BelgeListesiTuru tur) {
    using T = SutunTuru;
    // Positions here, in the rows built by faturaSayfasi() and in FaturaSutunu must agree. The
    // first three columns have width 0 and carry the record number, date and type code of the row.
    static const std::vector<ListeSutunu> fatura{{"KytNo", 0, Orta, Orta, T::Tamsayi},
                                                 {"Trh", 0, Orta, Orta, T::Tarih},
                                                 {"EvrKod", 0, Orta, Orta, T::Tamsayi},
                                                 {"Tarih", 1200, Orta, Orta, T::Tarih},
                                                 {"Evrak No.", 1200, Orta, Orta, T::Metin},
                                                 {"Evrak Türü", 1500, Sol, Sol, T::Metin},
                                                 {"Hesap Adı", 2000, Sol, Sol, T::Metin},
                                                 {"Açıklama", 2000, Sol, Sol, T::Metin},
                                                 {"BA", 500, Orta, Orta, T::Metin},
                                                 {"Tutar YTL", 1200, Sag, Orta, T::Tutar},
                                                 {"Tutar USD", 1200, Sag, Orta, T::Dvz1Tutar},
                                                 {"Tutar EURO", 1200, Sag, Orta, T::Dvz2Tutar},
                                                 {"Döviz Kuru", 1200, Sag, Orta, T::Kur},
                                                 {"Para Birimi", 1000, Orta, Orta, T::Metin},
                                                 {"Vade Tarihi", 1200, Orta, Orta, T::Tarih}};
    // Shared by dispatch notes and orders, whose rows both come from kalemSayfasi() in this order.
    // Two hidden columns lead here instead of three.
    static const std::vector<ListeSutunu> kalem{
        {"KytNo", 0, Orta, Orta, T::Tamsayi},      {"Trh", 0, Orta, Orta, T::Tarih},
        {"Tarih", 1200, Orta, Orta, T::Tarih},     {"Evrak No.", 1200, Orta, Orta, T::Metin},
        {"Evrak Türü", 2000, Sol, Sol, T::Metin},  {"Hesap Adı", 2000, Sol, Sol, T::Metin},
        {"Stok Kodu", 1200, Orta, Orta, T::Metin}, {"Stok Adı", 2000, Sol, Sol, T::Metin},
        {"BA", 500, Orta, Orta, T::Metin},         {"Miktar", 1200, Orta, Orta, T::KalemMiktari},
        {"Birim", 1000, Orta, Orta, T::Metin},     {"Birim Fiyatı", 1000, Sag, Orta, T::Fiyat},
        {"KDV", 1200, Orta, Orta, T::Sayi},        {"İskonto", 1000, Sag, Orta, T::Tutar}};
    return tur == BelgeListesiTuru::Fatura ? fatura : kalem;
}

ListeSayfasi listeSayfasi(const QSqlDatabase& db, BelgeListesiTuru tur, const ListeFiltresi& filtre,
                          const QVariantList& sonrasi, int adet) {
    return tur == BelgeListesiTuru::Fatura ? faturaSayfasi(db, filtre, sonrasi, adet)
                                           : kalemSayfasi(db, tur, filtre, sonrasi, adet);
}

std::vector<ListeSatiri> listeninTumu(const QSqlDatabase& db, BelgeListesiTuru tur,
                                      const ListeFiltresi& filtre) {
    // The size of one read, not a limit on the result. For invoices it counts documents, for the
    // other lists lines.
    constexpr int Adet = 2000;
    std::vector<ListeSatiri> hepsi;
    QVariantList sonrasi;
    for (;;) {
        // Each turn continues after the key of the one before. With 4500 lines the reads give
        // 2000, 2000 and 500, and the short one ends the loop; with 4000 the third read is empty
        // and ends it.
        ListeSayfasi s = listeSayfasi(db, tur, filtre, sonrasi, Adet);
        std::move(s.satirlar.begin(), s.satirlar.end(), std::back_inserter(hepsi));
        if (s.son) {
            return hepsi;
        }
        sonrasi = s.sonAnahtar;
    }
}

DovizToplamlari faturaToplamlari(const QSqlDatabase& db, const ListeFiltresi& filtre) {
    // The kept invoice summary holds per invoice and account what the listed postings sum to in
    // each amount column, so the totals read one row per invoice instead of every posting.
    const QString isaret = QStringLiteral("CASE WHEN k.Evrak_Kodu IN (%1, %2) THEN 1 ELSE -1 END")
                               .arg(Satis_Faturasi)
                               .arg(Alis_Iade_Faturasi);
    // Multiplies each amount by 1 or -1 before summing, so the total is net: 1000 of sales and 300
    // of purchases give 700.
    const auto toplam = [&](const char* sutun) {
        return QStringLiteral("SUM(%1 * k.%2)").arg(isaret, QString::fromLatin1(sutun));
    };
    Parca p;
    // The summary table takes the alias k, because filtreKosullari() names its date, number and
    // type columns through it. That function's conditions start with AND, so the WHERE needs the
    // always true 1 = 1 before them.
    p += QStringLiteral("SELECT ") + toplam("Ytl") + QStringLiteral(", ") + toplam("Usd") +
         QStringLiteral(", ") + toplam("Euro") +
         QStringLiteral(
             " FROM Fatura_Ozet k JOIN Hesaplar h ON h.Grupkod = k.Grupkod AND h.MID1 = k.MID1 "
             "AND h.Sil = 0 WHERE 1 = 1");
    filtreKosullari(db, BelgeListesiTuru::Fatura, filtre, p, filtre.bas, filtre.bit);
    Sorgu s = p.sorgu(db);
    s.calistir();
    DovizToplamlari t;
    // A SUM without GROUP BY returns one row even when nothing matches, with nulls in it. These
    // read as 0, so an empty list totals zero.
    if (s.sonraki()) {
        t.ytl = s.deger(0).toDouble();
        t.usd = s.deger(1).toDouble();
        t.euro = s.deger(2).toDouble();
    }
    return t;
}

QString hucreMetni(const QVariant& deger, SutunTuru tur) {
    // Must come before the conversions below, which would turn a missing number into a zero.
    if (deger.isNull() || !deger.isValid()) {
        return {};
    }
    switch (tur) {
        case SutunTuru::Metin:
            return deger.toString();
        case SutunTuru::Tarih:
            return tarihMetni(deger.toDate());
        case SutunTuru::Tamsayi:
            return QString::number(deger.toLongLong());
        case SutunTuru::Sayi:
            // Fifteen significant digits hide the binary remainder of a double and drop trailing
            // zeros: 18 gives "18" and 2.5 gives "2,5".
            return QString::number(deger.toDouble(), 'g', 15)
                .replace(QLatin1Char('.'), QLatin1Char(','));
        case SutunTuru::KalemMiktari:
            // Line quantities go through the quantity formatter with the mask as a guide, while
            // the other masked kinds below use the plain number format.
            return gorunenMiktarMetni(Ondalik::sayidan(deger.toDouble()), maske(tur));
        default:
            return sayiBicimle(deger.toDouble(), maske(tur));
    }
}

// Rounds masked numbers to the decimals the grid shows, so a sheet holds the figures seen on
// screen. They stay numbers and aren't turned into text.
QVariant sayfaDegeri(const QVariant& deger, SutunTuru tur) {
    switch (tur) {
        case SutunTuru::Metin:
        case SutunTuru::Tarih:
        case SutunTuru::Tamsayi:
        case SutunTuru::Sayi:
        case SutunTuru::KalemMiktari:  // its cell cuts none of its decimals
            return deger;
        default:
            break;
    }
    if (deger.isNull() || !deger.isValid()) {
        return deger;
    }
    // The decimals of the mask: the digits after its point, none without one.
    const QString m = maske(tur);
    // For the rate mask "###,##0.0000" the point is at position 7 of 12 characters, so 12 - 7 - 1
    // gives 4 decimals. The last point is taken, as the digits after it are the decimals.
    const qsizetype nokta = m.lastIndexOf(QLatin1Char('.'));
    const int basamak = nokta < 0 ? 0 : static_cast<int>(m.size() - nokta - 1);
    return yuvarla(deger.toDouble(), basamak);
}

Hucreler listeHucreleri(BelgeListesiTuru tur, const ListeFiltresi& filtre,
                        const std::vector<ListeSatiri>& satirlar) {
    Hucreler h{{QStringLiteral("B3"), filtre.bas}, {QStringLiteral("B4"), filtre.bit}};
    // Sheet columns A to L from the date column on, the hidden ones left out.
    const int ilk = tur == BelgeListesiTuru::Fatura ? FaturaSutunu::Tarih : SatirSutunu::Tarih;
    int satir = 7;
    for (const ListeSatiri& r : satirlar) {
        // Both column sets show twelve columns after their hidden ones, 15 less 3 for invoices and
        // 14 less 2 for lines, so one length fits both. Adding a visible column means raising it.
        sayfaSatiriYaz(h, satir++, r.degerler.mid(ilk, 12));
    }
    return h;
}

std::vector<SatisSatiri> satisListesi(const QSqlDatabase& db, const SatisFiltresi& f) {
    // One side: the account on the debit side and the card on the credit side counts the stock
    // that left (shown negative), the other way round the stock that came in.
    const auto yan = [&](bool cikan, Parca& p) {
        // Swaps the account side, card side and quantity column together; changing one alone would
        // pair the account with the wrong stock movement.
        const QString hesap = cikan ? QStringLiteral("B") : QStringLiteral("A");
        const QString kart = cikan ? QStringLiteral("A") : QStringLiteral("B");
        const QString miktar = cikan ? QStringLiteral("s.Cikan1") : QStringLiteral("s.Giren1");
        // %2 is a side marker, 0 for stock out and 1 for stock in, which later orders the rows and
        // sets the sign. COUNT(c.Kayit_No) counts matched amount rows only, so 0 means that the
        // group has no amount at all.
        p += QStringLiteral(
                 "SELECT h.TAMUNVAN, st.SID2, st.Stok_Kodu, st.Stok_Adi, SUM(%1), st.Birim1, "
                 "SUM(c.Tutar_Ytl), %2, COUNT(c.Kayit_No) FROM Kayit k JOIN Stok_H s ON "
                 "s.Kayit_No = k.Kayit_No JOIN Hesaplar h ON h.Grupkod = k.%3_Gr AND h.MID1 = "
                 "k.%3_MID AND h.Ana_Hs = ? LEFT JOIN Stok_Tanim st ON st.SID2 = k.%4_MID "
                 "LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Evrak_Turu t ON "
                 "t.Evrak_Kodu = k.Evrak_Kodu WHERE k.Sil = 0")
                 .arg(miktar)
                 .arg(cikan ? 0 : 1)
                 .arg(hesap, kart);
        // The placeholder for the main account stands in the JOIN, ahead of those in the WHERE
        // clause, so its value must be bound first.
        p.degerler << f.hesap.ana;
        p += QStringLiteral(" AND k.%1_Hs IN (%2, %3)")
                 .arg(hesap)
                 .arg(AnaHesapKodu::Alicilar)
                 .arg(AnaHesapKodu::Saticilar);
        p.ekle(QStringLiteral(" AND k.%1_Gr = ?").arg(hesap), f.hesap.grup);
        p.ekle(QStringLiteral(" AND k.%1_MID = ?").arg(hesap), f.hesap.id);
        p.ekle(QStringLiteral(" AND k.Tarih BETWEEN ?"), f.bas);
        p.ekle(QStringLiteral(" AND ?"), f.bit);
        turKosulu(db, f.tur, p);
        // The document type is part of the grouping though it isn't selected, so a stock card can
        // appear once per type. HAVING drops groups whose quantities cancel out, which also keeps
        // the divisor of the unit price from being zero.
        p += QStringLiteral(
                 " GROUP BY h.TAMUNVAN, st.SID2, st.Stok_Kodu, st.Stok_Adi, st.Birim1, "
                 "k.Evrak_Kodu HAVING SUM(%1) <> 0")
                 .arg(miktar);
    };
    Parca p;
    // Each half appends its own full set of values, so the order of these two calls must follow
    // the order of the halves in the text.
    yan(true, p);
    p += QStringLiteral(" UNION ALL ");
    yan(false, p);
    // Columns are named by position, as the order applies to the whole union: 8 is the side
    // marker, then stock code and name. Outgoing stock comes first.
    p += QStringLiteral(" ORDER BY 8, 3, 4");
    Sorgu s = p.sorgu(db);
    s.calistir();
    std::vector<SatisSatiri> satirlar;
    while (s.sonraki()) {
        SatisSatiri r;
        r.hesapAdi = s.deger(0).toString();
        r.sid2 = s.deger(1).toString();
        r.stokKodu = s.deger(2).toString();
        r.stokAdi = s.deger(3).toString();
        const double miktar = s.deger(4).toDouble();
        // Position 7 counts from 0 and is the side marker that ORDER BY calls column 8. Only the
        // shown quantity is negated, not the amount.
        r.miktar = s.deger(7).toInt() == 0 ? -miktar : miktar;
        r.birim = s.deger(5).toString();
        // Without an amount row both fields stay unset, so a missing amount can be told from a
        // stored zero.
        if (s.deger(8).toInt() > 0) {
            r.tutar = s.deger(6).toDouble();
            // Divides by the quantity before its sign was turned: an outgoing 10 with an amount of
            // 120 shows -10 at a price of 12, not -12.
            r.birimFiyat = *r.tutar / miktar;
        }
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

const std::vector<ListeSutunu>& satisSutunlari() {
    using T = SutunTuru;
    // satisListeSatiri() fills these positions in the same order. The account name and the card id
    // are carried in hidden columns.
    static const std::vector<ListeSutunu> sutunlar{
        {"Hesap Adı", 0, Sol, Sol, T::Metin},      {"SID2", 0, Orta, Sol, T::Metin},
        {"Stok Kodu", 1200, Orta, Orta, T::Metin}, {"Stok Adı", 4000, Sol, Sol, T::Metin},
        {"Miktar", 1500, Orta, Orta, T::Miktar},   {"Birim", 1500, Orta, Orta, T::Metin},
        {"Birim Fyt.", 1500, Sag, Orta, T::Fiyat}, {"Tutar", 1500, Sag, Orta, T::Tutar}};
    return sutunlar;
}

ListeSatiri satisListeSatiri(const SatisSatiri& r) {
    ListeSatiri s;
    // In the grid a missing amount shows as 0 while the missing price stays blank.
    // satisHucreleri() leaves both blank on the sheet.
    s.degerler = {r.hesapAdi,
                  r.sid2,
                  r.stokKodu,
                  r.stokAdi,
                  r.miktar,
                  r.birim,
                  r.birimFiyat ? QVariant(*r.birimFiyat) : QVariant(),
                  r.tutar.value_or(0)};
    return s;
}

double satisGenelToplami(const std::vector<SatisSatiri>& satirlar) {
    double toplam = 0;
    for (const SatisSatiri& r : satirlar) {
        // A row without an amount adds nothing.
        toplam += r.tutar.value_or(0);
    }
    return toplam;
}

Hucreler satisHucreleri(const QString& unvan, const SatisFiltresi& filtre,
                        const std::vector<SatisSatiri>& satirlar) {
    Hucreler h{{QStringLiteral("B4"), unvan},
               {QStringLiteral("F4"), filtre.bas},
               {QStringLiteral("F5"), filtre.bit}};
    int satir = 8;
    const auto secimli = [](const std::optional<double>& d) {
        return d ? QVariant(*d) : QVariant();
    };
    for (const SatisSatiri& r : satirlar) {
        // The two hidden values are left out, so the stock code lands in column A and the amount
        // in F, from row 8 down.
        sayfaSatiriYaz(
            h, satir++,
            {r.stokKodu, r.stokAdi, r.miktar, r.birim, secimli(r.birimFiyat), secimli(r.tutar)});
    }
    return h;
}

std::vector<std::pair<QString, HesapAnahtari>> listeHesaplari(const QSqlDatabase& db,
                                                              bool kisaUnvan) {
    // A column name can't be a bound value, so it is put into the text from this fixed pair.
    const QString ad = kisaUnvan ? QStringLiteral("UNVAN") : QStringLiteral("TAMUNVAN");
    // Cards with the id "000" or without the chosen name are left out. Equal names are ordered by
    // their key, which keeps the list steady between reads, and the sort uses the names as stored,
    // before they are trimmed.
    Sorgu s(db,
            QStringLiteral("SELECT %1, Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE Sil = 0 AND "
                           "MID1 <> ? AND %1 IS NOT NULL ORDER BY %1, Ana_Hs, Grupkod, MID1")
                .arg(ad),
            {QStringLiteral("000")});
    s.calistir();
    std::vector<std::pair<QString, HesapAnahtari>> hesaplar;
    while (s.sonraki()) {
        hesaplar.push_back({s.deger(0).toString().trimmed(),
                            {s.deger(1).toInt(), s.deger(2).toString(), s.deger(3).toString()}});
    }
    return hesaplar;
}

QString hesapUnvani(const QSqlDatabase& db, const HesapAnahtari& hesap) {
    // Looks among live cards only and compares all three parts of the key.
    return tekDeger(db,
                    QStringLiteral("SELECT TAMUNVAN FROM Hesaplar WHERE Sil = 0 AND Ana_Hs = ? AND "
                                   "Grupkod = ? AND MID1 = ?"),
                    {hesap.ana, hesap.grup, hesap.id})
        .toString();
}

}  // namespace onm
