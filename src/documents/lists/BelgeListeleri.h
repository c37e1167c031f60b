#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

namespace onm {

// A current account by its key: main account, group and id.
struct HesapAnahtari {
    int ana = 0;
    QString grup;
    QString id;
    bool operator==(const HesapAnahtari&) const = default;
};

// The filters of a list as they stood when its search ran. Empty texts filter nothing.
struct ListeFiltresi {
    QDate bas;
    QDate bit;
    // The account chosen from the list; when there is none, `hesapAdi` is the title typed.
    std::optional<HesapAnahtari> hesap;
    QString hesapAdi;
    QString tur;    // a document type caption, whole
    QString noBas;  // number bounds, compared as text, both included
    QString noBit;
    QString stokKodu;  // the beginning of a stock code
    QString stokAdi;   // a part of a stock name
};

// The three document lists.
enum class BelgeListesiTuru { Fatura, Irsaliye, Siparis };

// How a column's value is shown: as text, as a date, or through one of the company's masks.
enum class SutunTuru {
    Metin,
    Tarih,
    Tamsayi,
    Sayi,
    Tutar,
    Dvz1Tutar,
    Dvz2Tutar,
    Fiyat,
    Miktar,
    KalemMiktari,  // a line's quantity: the quantity mask, and every finer decimal it holds
    Kur
};

// A grid column: heading, width in twips (0 hides it), cell and heading alignment, kind.
struct ListeSutunu {
    const char* baslik;
    float genislik;
    Qt::Alignment hiza;
    Qt::Alignment baslikHizasi;
    SutunTuru tur;
};

// One row of a list: its values in column order (numbers as numbers, dates as dates), the
// document it belongs to and whether it lowers the account ("-").
struct ListeSatiri {
    QVariantList degerler;
    QString evrakNo{};
    int evrakKodu = 0;
    bool eksi = false;
};

// A page of a list and where the next one starts; `son` when nothing follows.
struct ListeSayfasi {
    std::vector<ListeSatiri> satirlar;
    QVariantList sonAnahtar;
    bool son = true;
};

const std::vector<ListeSutunu>& listeSutunlari(BelgeListesiTuru tur);

// The invoice list's columns.
namespace FaturaSutunu {
constexpr int KytNo = 0, Trh = 1, EvrKod = 2, Tarih = 3, EvrakNo = 4, EvrakTuru = 5, HesapAdi = 6,
              Aciklama = 7, BA = 8, Ytl = 9, Usd = 10, Euro = 11, Kur = 12, ParaBirimi = 13,
              Vade = 14;
}
// The line lists' columns (dispatch notes and orders).
namespace SatirSutunu {
constexpr int KytNo = 0, Trh = 1, Tarih = 2, EvrakNo = 3, EvrakTuru = 4, HesapAdi = 5, StokKodu = 6,
              StokAdi = 7, BA = 8, Miktar = 9, Birim = 10, Fiyat = 11, Kdv = 12, Iskonto = 13;
}

// The next page of the list after `sonrasi` (the previous page's `sonAnahtar`, empty for the
// first): at most `adet` invoices, each with its rows (an invoice whose postings differ in
// description, rate, currency or due date has one row per such group), or `adet` lines.
// Ordered by date and number (invoices) or date and posting (lines).
ListeSayfasi listeSayfasi(const QSqlDatabase& db, BelgeListesiTuru tur, const ListeFiltresi& filtre,
                          const QVariantList& sonrasi, int adet);
// Every row of the list, page by page.
std::vector<ListeSatiri> listeninTumu(const QSqlDatabase& db, BelgeListesiTuru tur,
                                      const ListeFiltresi& filtre);

// The invoice list's net totals under its three amount columns: each the sum of its column over
// the rows listed (a USD or EURO invoice's YTL value counts in the YTL total, as the YTL column
// shows it), plus for sales and purchase-return invoices, minus for purchase and sales-return
// invoices.
struct DovizToplamlari {
    double ytl = 0;
    double usd = 0;
    double euro = 0;
};
DovizToplamlari faturaToplamlari(const QSqlDatabase& db, const ListeFiltresi& filtre);

// The text a cell shows: a number through the company's mask of its kind, a date as
// "DD.MM.YYYY", nothing for a missing value.
QString hucreMetni(const QVariant& deger, SutunTuru tur);

// The value a sheet cell takes: a number of a masked kind rounded to its mask's decimals, as the
// cell shows it (a line's quantity whole); any other value as it is.
QVariant sayfaDegeri(const QVariant& deger, SutunTuru tur);

using Hucreler = QVector<std::pair<QString, QVariant>>;
// The export of a list: the dates of its search in B3 and B4 and one sheet row per row from
// row 7, columns A to L (dates as dates, amounts as numbers).
Hucreler listeHucreleri(BelgeListesiTuru tur, const ListeFiltresi& filtre,
                        const std::vector<ListeSatiri>& satirlar);

// The sales and purchases of one account per stock card: out (stock that left towards the
// account, quantity negative) and in, per card and document type; rows equal in every column
// stay apart.
struct SatisSatiri {
    QString hesapAdi;
    QString sid2;
    QString stokKodu;
    QString stokAdi;
    double miktar = 0;
    QString birim;
    std::optional<double> birimFiyat;
    std::optional<double> tutar;
};
struct SatisFiltresi {
    HesapAnahtari hesap;
    QDate bas;
    QDate bit;
    QString tur;  // a document type caption, whole; empty for every type
};
std::vector<SatisSatiri> satisListesi(const QSqlDatabase& db, const SatisFiltresi& filtre);
// The grid of that list: account title and card id hidden, then code, name, quantity, unit,
// average price and amount; a row without an amount shows a zero amount.
const std::vector<ListeSutunu>& satisSutunlari();
ListeSatiri satisListeSatiri(const SatisSatiri& satir);
// The grand total: every row's amount, both sides adding.
double satisGenelToplami(const std::vector<SatisSatiri>& satirlar);
// The export: the account's complete title in B4, the dates in F4 and F5, one sheet row per
// row from row 8, columns A to F.
Hucreler satisHucreleri(const QString& unvan, const SatisFiltresi& filtre,
                        const std::vector<SatisSatiri>& satirlar);

// The live current accounts but the retail one, titles with their keys, in title order.
std::vector<std::pair<QString, HesapAnahtari>> listeHesaplari(const QSqlDatabase& db,
                                                              bool kisaUnvan = false);
// The complete title of the live account of that key; empty when there is none.
QString hesapUnvani(const QSqlDatabase& db, const HesapAnahtari& hesap);

}  // namespace onm
