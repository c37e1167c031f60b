#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/SayfaliModel.h"

namespace onm {

// The account a statement is about: what the key boxes hold. The lists select by group and
// id under main account 120 or 320; the main account and the title only travel along.
struct CariHesap {
    QString ana;    // TxtAhs
    QString grup;   // TxtGrp
    QString id;     // TxtHsp (Hesaplar.MID1)
    QString unvan;  // TxtHspAd
};

// The three posting currencies; a line of any other currency counts in no balance.
enum class Doviz { Ytl = 0, Usd = 1, Euro = 2 };
std::optional<Doviz> dovizOku(const QString& metin);
// What a posting (or a sum of postings of one currency) counts in an account's balance: its
// amount in the currency it was made in, in that currency's balance alone; none for any other
// currency. The kept balances of the trial balance count each posting so.
std::optional<double> kendiParasinda(const QString& doviz, double ytl, double usd, double euro);
QString dovizAdi(Doviz d);
// The company's decimals and mask of a currency's amounts (two decimals before a login).
int tutarOndaligi(Doviz d);
QString tutarMaskesi(Doviz d);
QString tutarMetni(double tutar, Doviz d);

// An amount per currency, kept rounded to that currency's decimals.
struct UcTutar {
    std::array<double, 3> deger{0, 0, 0};
    double& operator[](Doviz d) { return deger[static_cast<int>(d)]; }
    double operator[](Doviz d) const { return deger[static_cast<int>(d)]; }
    // Adds (or takes away) an amount and rounds the sum again, as the boxes show it.
    void ekle(Doviz d, double tutar);
};

// One statement row: the lines of one document on one side of the account that agree in
// description, currency, date, rate and due date, their amounts summed.
struct EkstreSatiri {
    qlonglong kayitNo = 0;  // the highest posting number of the row's own lines
    int evrakKodu = 0;
    QDate tarih;
    QString evrakNo;
    QString evrakTuru;  // the document type's caption
    QString aciklama;
    bool borc = false;  // the account on the debit side: "+"; credit side: "-"
    double ytl = 0, usd = 0, euro = 0;
    double kur = 0;
    QString dvz;  // the posting currency as stored
    QDate vade;   // invalid when the line has none
    // The account's balance in the row's currency after this row, in the order shown,
    // starting from the carried-in balance; 0 for a row of another currency.
    double bakiye = 0;

    QString isaret() const { return borc ? QStringLiteral("+") : QStringLiteral("-"); }
    // The row's amount in its own currency, none for another currency.
    std::optional<double> kendiTutari() const;
};

// The grid's columns of the statement, numbered as the window shows them.
namespace EkstreSutunu {
constexpr int KayitNo = 0, EvrakKodu = 1, Tarih = 2, EvrakNo = 3, EvrakTuru = 4, Aciklama = 5,
              BA = 6, Ytl = 7, Usd = 8, Euro = 9, Kur = 10, Dvz = 11, Vade = 12;
constexpr int Sayi = 13;
}  // namespace EkstreSutunu

// How the rows are ordered: by a grid column, numbers as numbers and dates as dates, ties by
// the row's posting number in the same direction. The load order is the date, newest first.
struct EkstreSirasi {
    int sutun = EkstreSutunu::Tarih;
    bool kendiTers = true;  // the load value carries its own descending direction
    bool artan = true;      // ArtanSira
};
// The column a sort by `sutun` takes; columns without one (0, 1, 6) keep the current sort.
EkstreSirasi siraSutunuSec(EkstreSirasi sira, int sutun);

struct EkstreFiltresi {
    QString evrakNo;   // the whole number must match; empty: none
    QString aciklama;  // the description contains it, case-blind the Turkish way; empty: none
};

// The balances under the statement, per currency.
struct EkstreBakiyeleri {
    UcTutar devir;   // lines before the start date, dispatch notes left out
    UcTutar donem;   // the rows of the statement, as filtered
    UcTutar genel;   // devir + donem
    UcTutar borc;    // all-time debit of every live line, whatever its date, type or currency
    UcTutar alacak;  // all-time credit likewise
};

// What a statement was listed for: the account's title and the period its rows and balances
// cover. A print heads its sheet with it, whatever the boxes hold since.
struct EkstreBasligi {
    QString unvan;
    QDate bas;
    QDate bit;
};

struct Ekstre {
    std::vector<EkstreSatiri> satirlar;
    EkstreBakiyeleri bakiye;
    EkstreBasligi baslik;
};

// The statement of the account between two dates (both included): movements and balances.
// Reads the ledger only; throws VeriHatasi.
Ekstre ekstreHazirla(const QSqlDatabase& db, const CariHesap& hesap, const QDate& bas,
                     const QDate& bit, const EkstreFiltresi& filtre = {},
                     const EkstreSirasi& sira = {});
// Orders rows in place by the sort state.
void ekstreSirala(std::vector<EkstreSatiri>& satirlar, const EkstreSirasi& sira);

// ---- opening a row's document ------------------------------------------------------------

// Where a double-click on a statement row leads.
struct BelgeHedefi {
    QString pencere;                      // the window by its registry name; empty: nothing opens
    QString mesaj;                        // shown instead when nothing opens
    const char* anahtarKutusu = nullptr;  // TxtFtrNo, KytNo or BrdNo
    QString anahtar;                      // the key written into it
    bool hesapKopyala = false;            // the account boxes go along (invoice, quick sale)
    bool turKilitli = false;              // the document-type combo is locked
    QString islemOnAyari;                 // CmbIslm of the cash window
    QDate tarih;                          // DtTrh of the journal window
    bool okumadaAnahtarYok = false;       // read-only leaves the window empty (cash, journal)
};
inline const QString EvrakNoYokMesaji =
    QStringLiteral("Belirtilen Kayıt Evrak No'su olmadığı için açılamıyor.");
BelgeHedefi belgeHedefi(const QSqlDatabase& db, const EkstreSatiri& satir);

// ---- the account picker --------------------------------------------------------------------

struct HesapSatiri {
    QString ana, grup, id, unvan, tel1, tel2, fax, anaHesapAdi;
};
struct HesapAramasi {
    QString unvan;  // title contains it (the title box or the combo)
    QString ana;    // main account, a number
    QString grup;   // group, equal
    QString kod;    // id contains it
};
// The live accounts with their main account's name; all of them for an empty search.
// A main account that is no number finds nothing.
std::vector<HesapSatiri> hesapAra(const QSqlDatabase& db, const HesapAramasi& arama = {});
// The same accounts a page at a time in the same order (the picker reads the first page on a
// search and the next as its grid scrolls to the end); a row holds HesapSatiri's fields.
SayfaliModel::Okuyucu hesapAraSayfalari(const QSqlDatabase& db, const HesapAramasi& arama,
                                        int sayfa = 256);
HesapSatiri hesapSatiri(const QStringList& satir);
// The titles of the live accounts, sorted the Turkish way, for the title combo.
QStringList hesapUnvanlari(const QSqlDatabase& db);
// The first title that begins with `yazilan`, case-blind the Turkish way, in a list sorted by
// trKucuk; the empty text for none.
QString unvanTamamla(const QStringList& siraliUnvanlar, const QStringList& kucukUnvanlar,
                     const QString& yazilan);

// ---- company setting of the currency columns -----------------------------------------------

struct DovizGosterimi {
    bool usd = false;
    bool euro = false;
};
DovizGosterimi dovizGosterimiOku(const QSqlDatabase& db);
// Stores one of the two flags (2: EURO); a company without its settings row gets one.
void dovizGosterimiYaz(const QSqlDatabase& db, int hangisi, bool goster);

// A date value as either engine returns it.
QDate tarihDegeri(const QVariant& v);

}  // namespace onm
