#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "documents/lists/BelgeListeleri.h"

namespace onm {

// The stock reports read the ledger as the stock picker does: a movement is a stock row of the
// card under a live posting, whatever its document, so every report agrees with the picker.
// Rows carry numbers as numbers (a missing value as a null) until a grid shows them.

// ---- Filter lists ----

// The names of the live stock cards but the service cards, as read.
QStringList stokAdlari(const QSqlDatabase& db);
// The live warehouses the stock lists offer: code, two blanks, name.
QStringList depoOgeleri(const QSqlDatabase& db);
// The groups of trade goods: code and name.
std::vector<std::pair<QString, QString>> stokGruplari(const QSqlDatabase& db);
// The card key of a stock code (a live card first); none when no card has it.
std::optional<QString> stokAnahtari(const QSqlDatabase& db, const QString& stokKodu);

// ---- Stock balance ----

// The filters of the stock balance as they stood when its search ran; empty texts filter
// nothing.
struct StokMizanFiltresi {
    QDate bas;
    QDate bit;
    bool lot = false;                 // one row per lot instead of per card
    bool bakiyesizleriGizle = false;  // rows whose quantity is not above 0 are left out
    std::optional<qlonglong> lotNo;   // lot shape only
    QString stokKodu;                 // the whole code
    QString stokAdi;                  // a part of the name
    QString grup;                     // a part of the group name
    QString barkod;                   // the whole barcode
    QString depo;                     // a warehouse code: that warehouse's quantity only
};

// The stock layout's columns.
namespace MizanSutunu {
constexpr int Bos = 0, StokKodu = 1, StokAdi = 2, Grubu = 3, Aciklama = 4, Miktar = 5, Birim = 6,
              Sid = 7, Anahtar = 8, Ortalama = 9, Maks = 10, Min = 11, Tutar = 12;
}
// The lot layout's columns.
namespace LotSutunu {
constexpr int Bos = 0, LotNo = 1, StokKodu = 2, StokAdi = 3, Grubu = 4, Aciklama = 5, Miktar = 6,
              Birim = 7, Anahtar = 8, Fiyat = 9, Tutar = 10;
}

const std::vector<ListeSutunu>& stokMizanSutunlari(bool lot);
// Stock shape: every live card once per unit of its movements in the range (once when it has
// none), with the net quantity of the range, valued at the card's one average purchase cost
// over every date and warehouse. Lot shape: one row per lot, card and unit of the cards of
// trade-goods groups, valued at the lot's average purchase price in the range.
// `adim` runs as the search goes: in the lot shape once per row made, in the stock shape once
// per card key of the balances read, of the purchase sums read and per card read.
// The stock shape reads the balances and purchase sums kept beside the ledger (less the
// movements dated outside the range), unless fewer postings lie in the range than outside it:
// then the range's movements from the ledger. Both give the same rows; `kaynak` fixes one (the
// ledger one reads the purchase sums from the ledger too).
using Adim = std::function<void()>;
enum class MizanKaynagi { Secimli, Defter, Tutulan };
std::vector<ListeSatiri> stokMizani(const QSqlDatabase& db, const StokMizanFiltresi& f,
                                    const Adim& adim = {},
                                    MizanKaynagi kaynak = MizanKaynagi::Secimli);
// About how many times `stokMizani` runs `adim` for these filters (0 when not known: the lot
// shape).
int stokMizanAdimlari(const QSqlDatabase& db, const StokMizanFiltresi& f);
// "TOPLAM TUTAR": the sum of the amount column as its rows show it, each rounded to its mask.
double stokMizanToplami(const std::vector<ListeSatiri>& satirlar, bool lot);

// The export of the list as its last search laid it out: today in G2 (F2 once the lot column
// is dropped), one sheet row per row from row 5.
struct SayfaDokumu {
    bool ilkSutunuSil = false;  // drop the template's column A first
    Hucreler hucreler;
};
SayfaDokumu stokMizanHucreleri(const std::vector<ListeSatiri>& satirlar, bool lot,
                               const QDate& bugun);

// ---- Movement statement of one card ----

namespace HareketSutunu {
constexpr int KytNo = 0, Tarih = 1, EvrakNo = 2, EvrakTuru = 3, HesapAdi = 4, GC = 5, Miktar = 6,
              Birim = 7, Fiyat = 8, Kur = 9, Trh = 10, Depo = 11;
// Beyond the grid: the depot's code (12) and the line's amount in YTL.
constexpr int Tutar = 13;
}  // namespace HareketSutunu
const std::vector<ListeSutunu>& hareketSutunlari();

// The card's live movements dated from `bas` to `bit`, by date and posting; none when no card
// has that stock code.
std::optional<std::vector<ListeSatiri>> stokHareketleri(const QSqlDatabase& db,
                                                        const QString& stokKodu, const QDate& bas,
                                                        const QDate& bit);
// One line per movement, so the depot of each is in the row (for the checks of each depot).
QString hareketDeposu(const ListeSatiri& satir);

// The quantities as shown: sums of stored quantities, rounded as every stock balance is.
struct HareketToplamlari {
    double girenMiktar = 0;
    double cikanMiktar = 0;
    double mevcutMiktar = 0;  // in less out
    double girenTutar = 0;
    double cikanTutar = 0;
};
HareketToplamlari hareketToplamlari(const std::vector<ListeSatiri>& satirlar);

// The document of a movement and where it opens.
struct HareketBelgesi {
    QString pencere;  // the window's registry name, also its rights key
    QString evrakNo;
    bool hesapYaz = false;  // the account boxes are written
    QString anaHesap, grup, hesap;
    bool aktarim = false;  // a warehouse transfer: the number goes into TxtIslmNo
};
// By the posting kind of the live posting; none for a kind that opens no document.
std::optional<HareketBelgesi> hareketBelgesi(const QSqlDatabase& db, const QVariant& kayitNo,
                                             const QString& evrakNo);

// The export: the dates in B4 and B5, one sheet row per line from row 8, columns A to I.
Hucreler hareketHucreleri(const std::vector<ListeSatiri>& satirlar, const QDate& bas,
                          const QDate& bit);

// ---- Purchases and sales ----

struct AlisSatisFiltresi {
    QDate bas;
    QDate bit;
    bool satis = false;
    bool lot = false;
    QString stokKodu;  // the whole code
    QString stokAdi;   // a part of the name
    QString grup;      // the whole group name
    QString barkod;    // the whole barcode
    QString depo;      // a warehouse code
};

const std::vector<ListeSutunu>& alisSatisSutunlari(bool satis, bool lot);
// Per card, warehouse and account of the stock side (and lot): quantity, the sum of each
// movement's unit price, for sales the cost of the goods sold (live cost postings only) and the
// amount. Only live cards of trade-goods groups.
std::vector<ListeSatiri> alisSatisRaporu(const QSqlDatabase& db, const AlisSatisFiltresi& f,
                                         const Adim& adim = {});
struct AlisSatisToplamlari {
    double alis = 0;   // "A.TUTARI": purchases' amount, sales' cost
    double satis = 0;  // "S.TUTARI": sales' amount, 0 for purchases
};
AlisSatisToplamlari alisSatisToplamlari(const std::vector<ListeSatiri>& satirlar, bool satis,
                                        bool lot);
// The export: the title in B1 (A1), today in I2 (H2), headings in row 4, data from row 5.
SayfaDokumu alisSatisHucreleri(const std::vector<ListeSatiri>& satirlar, bool satis, bool lot,
                               const QDate& bugun);

// ---- Decreasing stock ----

struct AzalanFiltresi {
    QString grup;  // a group code
    QString depo;  // the card's own warehouse code
    std::optional<HesapAnahtari> tedarikci;
};
namespace AzalanSutunu {
constexpr int Chk = 0, StokKodu = 1, StokAdi = 2, Grubu = 3, Aciklama = 4, Miktar = 5, Min = 6,
              Eksik = 7, Birim = 8, Eksik2 = 9, Birim2 = 10, Sid = 11, Firma = 12;
}
const std::vector<ListeSutunu>& azalanSutunlari();
// The live cards of trade-goods groups that moved and hold no more than their minimum, with the
// shortage in both units and the account of the last purchase. With a supplier, the cards last
// bought from another account are left out.
std::vector<ListeSatiri> azalanStoklar(const QSqlDatabase& db, const AzalanFiltresi& f,
                                       const Adim& adim = {});
// The export: the supplier's complete title in B4, today in G2, rows from 7, columns A to G.
Hucreler azalanHucreleri(const std::vector<ListeSatiri>& satirlar, const QString& unvan,
                         const QDate& bugun);

// ---- Customers ----

const std::vector<ListeSutunu>& musteriSutunlari();
// The live accounts but the retail one, by their user code.
std::vector<ListeSatiri> musteriListesi(const QSqlDatabase& db);
// The export: one sheet row per account from row 7, columns A to L, as text.
Hucreler musteriHucreleri(const std::vector<ListeSatiri>& satirlar);

}  // namespace onm
