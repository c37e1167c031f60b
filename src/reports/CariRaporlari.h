#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "documents/lists/BelgeListeleri.h"
#include "statement/EkstreIslemleri.h"

namespace onm {

// The current-account reports read back from the ledger: the trial balance, the balance by due
// date and the detailed statement. Widget-free; every filter is a bound value; data errors are
// thrown as VeriHatasi. A card is its key (main account 120 or 320, group and id): its postings
// are those whose side carries its group and id with main account 120 or 320, the selection of
// the account statement, and dispatch notes count in no money balance.

// The main account a type text names ("120 - ALICILAR"): its first three characters as a
// number; none for an empty text, and an error (false in `gecerli`) when they are no number.
std::optional<int> anaHesapSecimi(const QString& metin, bool* gecerli);
// The group code a group item names: its first two characters, trimmed.
QString grupSecimi(const QString& metin);
// The document type a type item names ("1   Satış Faturası"): its first two characters as a
// number; none for an empty text, and an error (false in `gecerli`) when they are no number.
std::optional<int> evrakTuruSecimi(const QString& metin, bool* gecerli);

// ---- trial balance ---------------------------------------------------------------------------

struct MizanFiltresi {
    std::optional<int> anaHesap;  // the card's main account; none: both
    QString grup;                 // the card's group code; empty: every group
    QString sehir;                // the card's plate code; empty: every city
    bool bakiyesizleriGizle = true;
};

struct MizanSatiri {
    HesapAnahtari hesap;
    QString unvan;
    UcTutar borc;    // debit sums per currency, each in its own currency's amounts
    UcTutar alacak;  // credit sums
    UcTutar bakiye;  // debit minus credit
};

struct Mizan {
    std::vector<MizanSatiri> satirlar;  // in numeric order of main account, group and id
    UcTutar borc;
    UcTutar alacak;
    UcTutar bakiye;
};

// Every live card with a posting that counts, whatever its date, with its balance per currency.
// Cards without a title are left out.
Mizan cariMizan(const QSqlDatabase& db, const MizanFiltresi& filtre);

// The trial balance's grid: the key, the title and the three balances.
const std::vector<ListeSutunu>& mizanSutunlari();
ListeSatiri mizanListeSatiri(const MizanSatiri& satir);
// The export: today's date in E2, a row per card from row 5 (key joined by ".", title, the
// three balances as numbers).
Hucreler mizanHucreleri(const Mizan& mizan, const QDate& bugun);

// The plate code of a province name; empty when the table has none.
QString plakaKodu(const QSqlDatabase& db, const QString& il);
// The province names, the group items ("01  Toptancılar"), for the filter lists.
QStringList iller(const QSqlDatabase& db);
QStringList grupOgeleri(const QSqlDatabase& db);

// ---- balance by due date ---------------------------------------------------------------------

struct VadeFiltresi {
    QDate bas;                           // due dates on or after it
    std::optional<int> anaHesap;         // the card's main account; none: both
    std::optional<HesapAnahtari> hesap;  // one card, chosen from the list
    QString unvan;                       // without a chosen card: the cards of this title
};

// One due date, one card and one posting currency: the card's postings due that day made in
// that currency, debit and credit, each in its own currency's amount. A posting counts once, in
// the row of its currency, as the trial balance counts it (a currency other than the three
// counts nothing).
struct VadeSatiri {
    QDate vade;
    HesapAnahtari hesap;
    QString unvan;
    QString doviz;  // the posting currency as stored, trimmed
    double borc = 0;
    double alacak = 0;
    std::optional<double> bakiye;  // none for a currency other than the three
};

std::vector<VadeSatiri> vadeliMizan(const QSqlDatabase& db, const VadeFiltresi& filtre);
const std::vector<ListeSutunu>& vadeSutunlari();
ListeSatiri vadeListeSatiri(const VadeSatiri& satir);
// The export: the start date in E2, a row per line from row 5.
Hucreler vadeHucreleri(const QDate& bas, const std::vector<VadeSatiri>& satirlar);

// ---- detailed statement ----------------------------------------------------------------------

struct DetayliFiltre {
    CariHesap hesap;  // group and id
    QDate bas;
    QDate bit;
    std::optional<int> evrakKodu;  // one document type; none: every type
};

// One posting on the account's side, with its stock line or as a VAT row.
struct DetayliSatir {
    qlonglong kayitNo = 0;
    int islemKod = 0;
    QDate tarih;
    QString evrakNo;
    QString evrakTuru;
    QString stokKodu;              // "-" on a VAT row
    QString stokAdi;               // "KDV" on a VAT row
    std::optional<double> miktar;  // in minus out, as the document shows it (gorunenMiktar)
    QString birim;
    std::optional<double> fiyat;
    bool borc = false;  // "+" on the debit side, "-" on the credit side
    std::optional<double> ytl, usd, euro;
    QString dvz;
    std::optional<double> kur;
    QDate vade;
    bool kdv = false;
    QString isaret() const { return borc ? QStringLiteral("+") : QStringLiteral("-"); }
};

struct DetayliEkstre {
    std::vector<DetayliSatir> satirlar;  // by date, number, posting kind and posting
    // Before the start date: the account statement's own, or of one type that type's rows.
    UcTutar devir;
    UcTutar donem;  // the rows, each in its own currency
    UcTutar genel;  // devir + donem
};

// The account's live postings in the period (orders and dispatch notes left out; equal postings
// each listed) and its balances; without a type filter the general balance is the statement's,
// with one it is that type's alone.
DetayliEkstre detayliEkstre(const QSqlDatabase& db, const DetayliFiltre& filtre);
const std::vector<ListeSutunu>& detayliSutunlar();
ListeSatiri detayliListeSatiri(const DetayliSatir& satir);
// The export: the title in B2, the period in B4 and B5, the balance labels and the nine
// balances, and a row per posting from row 8, columns A to O.
Hucreler detayliHucreler(const QString& tamUnvan, const DetayliFiltre& filtre,
                         const DetayliEkstre& ekstre);

// The live cards of a short title, in key order; the first is the one a typed title picks.
std::vector<HesapAnahtari> unvanHesaplari(const QSqlDatabase& db, const QString& unvan);

// ---- statement export --------------------------------------------------------------------------

// The options of the statement print dialog that shape the sheet.
struct EkstreCiktiSecenekleri {
    bool usd = false;
    bool euro = false;
    bool ytlKumulatif = true;
    bool usdKumulatif = false;
    bool euroKumulatif = false;
    bool digerHesap = false;  // the general-ledger statement's closing rows
};

// The statement into the sheet: its rows in date and posting order with their running balances
// in each currency, from the carried-in balances, then the totals; the unticked columns are
// removed afterwards (their row-7 headings found as they move left).
struct EkstreCiktisi {
    Hucreler hucreler;
    QStringList silinecekSutunlar;
};
EkstreCiktisi ekstreCiktisi(const EkstreBasligi& baslik, const Ekstre& ekstre,
                            const EkstreCiktiSecenekleri& secenekler);

}  // namespace onm
