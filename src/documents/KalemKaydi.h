#pragma once

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <variant>

#include "core/Kaydedici.h"
#include "core/Surum.h"
#include "documents/EvrakModeli.h"
#include "platform/db/Sorgu.h"

namespace onm {

// How one kind of stock document posts its lines: its document type, the posting kinds of the
// line and of its cost record, and which way the goods go. Invoices and dispatch notes share
// the line posting and differ only here.
struct KalemKayitPolitikasi {
    int evrakKodu = 0;
    int kalemIslemi = 0;               // islem row whose default accounts the line takes
    std::optional<int> maliyetIslemi;  // cost record of cards on a stock account; none: no cost
    bool stokGirer = false;            // the goods come in (Giren) rather than leave (Cikan)
    // The cost record carries its foreign amount (cost / the document's rate) beside the YTL.
    bool maliyetDovizli = false;
    // The lines go into the order tables (Cari_Sip, Stok_Sip) and move neither money nor stock;
    // the cost record carries the document's rate and the cost as its unit price.
    bool siparis = false;
};

// A packed default account: of its digits, 1-3 the main account, 4-5 the group and from 6 on
// the id, `idUzunlugu` characters of it.
HesapUclusu paketliHesap(const QVariant& deger, int idUzunlugu = 3);

// The default accounts of a posting kind as stored. Throws VeriHatasi when the row is missing.
struct IslemHesaplari {
    QVariant borc;    // B_Ana_Hs
    QVariant alacak;  // A_Ana_Hs
    QVariant evrakKodu;
};
IslemHesaplari islemHesaplari(const QSqlDatabase& db, int islemKodu);

// What refuses the save of a window whose lines were taken over (converted), voided or changed
// by another window since it loaded them, in the document's own words.
namespace DegismisKalemMesaji {
inline const QString Siparis =
    QStringLiteral("Siparişin Faturaya veya İrsaliyeye Aktarılmış Kalemleri Değiştirilemez.");
inline const QString Irsaliye = QStringLiteral(
    "İrsaliyenin Faturaya Aktarılmış veya Başka Bir İşlemle Değişmiş Kalemleri Değiştirilemez.");
inline const QString Fatura =
    QStringLiteral("Faturanın Başka Bir İşlemle Silinmiş veya Değişmiş Kalemleri Değiştirilemez.");
inline const QString Belge =
    QStringLiteral("Belgenin Başka Bir İşlemle Silinmiş veya Değişmiş Kalemleri Değiştirilemez.");
// The refusal of a document type.
const QString& turunMesaji(int evrakKodu);
}  // namespace DegismisKalemMesaji

// What every line of a document shares.
struct KalemOrtak {
    QDate tarih;
    QDate vade;
    QString evrakNo;
    QString kayitliNo;  // the number the document is stored under; empty for a new one
    QString aciklama;
    QString paraBirimi;
    QString grup;  // the party's group and id; its main account comes from the posting kind
    QString hesap;
    QString depoKodu;  // for a line that names no depot
    QString sipVeren;  // who placed an order
};

// A line's amounts as they are posted.
struct KalemTutarlari {
    Ondalik ytl;
    Ondalik dvz1;
    Ondalik dvz2;
    Ondalik kur;
    Ondalik birimFiyat;
    // With VAT included, the amount and unit price the line showed (its stock row keeps them, so
    // the document loads again as typed); none otherwise.
    std::optional<Ondalik> kdvDahilTutar;
    std::optional<Ondalik> kdvDahilFiyat;
    // The unrounded YTL price the amount was worked from (its stock row keeps it, as the rate of
    // a line priced in another currency is not stored); none: the price the line showed.
    std::optional<Ondalik> girilenFiyat;
};

// What a posted line hands back to the document: its record numbers and its lot.
struct KalemKayitNolari {
    QString kayitNo;
    QString maliyetKayitNo;  // empty when the line has no cost record
    QString lotNo;
};

// How a refusal names a line's card: by the code the user knows it by, by its SID2 when it has
// no code.
QString kartAdi(const QString& kod, const QString& sid);

// What refuses a line of a card stored without a first unit (before the card windows asked for
// one, or brought in by an import): the goods have no unit to be counted in, so no document
// takes the card until its card is given one. Names the card by `ad` (kartAdi); none when the
// card has a first unit.
std::optional<QString> birimsizKartReddi(const QString& ad, const QString& birim1);

// The units of a stock card as a line counts its goods in them.
struct KartBirimleri {
    QString birim1;
    QString birim2;
    double carpan = 0;  // Birim_Carpan: second units in one first unit
};

// A line's quantity in both units of its card, as its stock row stores it.
struct KalemMiktari {
    Ondalik birinci;
    Ondalik ikinci;  // 0 unless the line is in the second unit
    QString birim1;
    QString birim2;
};

// The decimals a first-unit figure worked out through a card's factor keeps, whatever the
// company's quantity decimals. Each line is stored on its own and balances are its sum, so the
// figure keeps the quotient as it comes, dropping only a tail no display or zero test sees: 1 AD.
// of a box of 12 moves 0,083333333333 KUTU, and twelve such lines make 0,999999999996, a whole
// box to any precision a balance is shown or tested at (stokBakiyesi). Six decimals made each
// line 0,083333 and left a box sold by the piece never empty.
inline constexpr int BirinciBirimBasamagi = 12;

// What a quantity typed in a card's second unit moves in its first, as every stock line stores
// it: the quantity over the factor, to BirinciBirimBasamagi decimals. A factor written as the
// rounded reciprocal of a short figure (0,041666666667 for a case of 24: its reciprocal
// 23,999999999808 lies within a billionth of 24) stands for that figure, so 1 KOLİ moves 24 AD.,
// not 23,999999999808; any other factor divides as it stands (12, 1000, 0,3333333). The quantity
// typed itself is never rounded. None when the factor is 0.
std::optional<Ondalik> ikinciBirimdenBirinciye(const Ondalik& ikinci, const Ondalik& carpan);

// The refusal of a second-unit quantity `miktar` (as written) of `birim` that moves nothing of
// `birinciBirim` even at those decimals (`birinci`, its first-unit figure, is 0), naming the
// line's card by `ad` where one is given; none when it moves something.
std::optional<QString> ikinciBirimReddi(const QString& miktar, const QString& birim,
                                        const QString& birinciBirim, const Ondalik& birinci,
                                        const QString& ad = {});

// The one check of a stock line's quantity and unit that every save of stock lines asks: the
// card has a first unit, the quantity is not 0, the unit is one of the card's (a second unit
// with a factor other than 0) and, in the second unit, it moves something of the first
// (ikinciBirimReddi). The quantity is stored as typed, and in the second unit its first-unit
// figure as ikinciBirimdenBirinciye works it; a stored line's `saklananBirinci` is kept as it
// stands. Answers the quantity in both units, or the refusal in words naming the line's card by
// `ad` (kartAdi).
std::variant<KalemMiktari, QString> kalemMiktari(
    const Ondalik& miktar, const QString& birim, const KartBirimleri& kart, const QString& ad,
    const std::optional<Ondalik>& saklananBirinci = std::nullopt);

// Posts the lines of one document: per line the cost record (cards on the stock accounts 150
// to 157, when the kind has one), then the line record with its stock row. A line is stored
// with the quantity it shows, in a unit of its card: a line that fails kalemMiktari refuses the
// save (KayitReddi) rather than post its amount without its goods. A line that holds
// the numbers of its saved records rewrites them in place, depot included. A number that is no
// longer a live record of this document (its number, type and account side; for an order, a
// line not taken into an invoice or dispatch note) refuses the save (KayitReddi): a new record
// would count it twice. Ownership is the record's number, type and live state, never the
// accounts a posting kind names today, which an administrator may change. One poster
// serves one save: it prepares its statements once and reads each stock card once.
class KalemKaydedici {
  public:
    KalemKaydedici(const QSqlDatabase& db, KayitTamponu& tampon, Kaydedici& yazici,
                   const KalemKayitPolitikasi& politika, const QString& kullanici);

    KalemKayitNolari yaz(const EvrakKalemi& kalem, const KalemOrtak& ortak,
                         const KalemTutarlari& tutar);
    // The party's main account as the lines post it.
    int tarafAnaHesabi() const;
    // The stock side's main account of the posting kind (for a document-level record that
    // stands beside the lines).
    int stokAnaHesabi() const;
    // Voids one record of this document with the user who changed it; a number that is no
    // longer a live record of it refuses the save.
    void kaydiIptalEt(const QString& kayitNo, const QString& kayitliNo) const;

    const KalemKayitPolitikasi& politika() const { return p_; }

  private:
    struct Kart {
        int anaHesap = 0;
        QString grup;
        KartBirimleri birimler;
    };
    Kart kart(const QString& sid) const;
    HesapUclusu maliyetHesabi() const;
    // Whether the line holds a record number; when it does, the record must still be a live one
    // of this document, else the save is refused.
    bool kayitliKayit(const QString& kayitNo, const QString& kayitliNo) const;
    QString maliyetYaz(const EvrakKalemi& kalem, const Kart& kart, const KalemOrtak& ortak,
                       const KalemTutarlari& tutar);
    void birimler(const EvrakKalemi& kalem, const Kart& kart);

    QSqlDatabase db_;
    KayitTamponu& t_;
    Kaydedici& yazici_;
    KalemKayitPolitikasi p_;
    QString kullanici_;
    IslemHesaplari kalemHesaplari_;
    std::optional<IslemHesaplari> maliyetHesaplari_;
    mutable HazirSorgu kartSorgusu_;
    mutable HazirSorgu kayitSorgusu_;
    mutable HazirSorgu iptalSorgusu_;
    HazirSorgu depoSorgusu_;
    QString degismis_;
    mutable QHash<QString, Kart> kartlar_;
};

// A record number the model holds: empty and "0" mean none.
bool kayitNoVar(const QString& kayitNo);
// The record number a key holds as a number; 0 for none or a text that is no number.
qlonglong kayitNoSayisi(const QString& kayitNo);

}  // namespace onm
