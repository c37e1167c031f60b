#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "documents/EvrakModeli.h"
#include "documents/Ondalik.h"

namespace onm {

// Trips abroad (tab "Sevkiyat") and domestic trips (tab "YiSevkiyat"): twin tables filled by
// another program, of which this one writes only the invoicing columns.
enum class SeferTuru { YurtDisi, YurtIci };

namespace SeferMesaji {
inline const QString NumaraKullanimda = QStringLiteral("Bu Fatura Noya ait zaten bir kayıt var");
inline const QString HizmetDegil = QStringLiteral("Seçilen Tanım Hizmet Tanımı Değil.");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString GecersizDeger = QStringLiteral("Lütfen Geçerli Değer Giriniz.");
inline const QString HesapYok = QStringLiteral("İlgili Hesap Bulunamadı");
// Refusals no window of the trips names; our own words.
inline const QString NumaraYok = QStringLiteral("Fatura Numarası Belirtilmemiş");
inline const QString NumaraSayiDegil = QStringLiteral("Fatura Numarası Sayı Olmalıdır.");
inline const QString SeferYok = QStringLiteral("Faturalandırılacak Sefer Seçilmemiş.");
inline const QString SeferFaturali =
    QStringLiteral("Seçilen Seferlerden Biri Faturalandırılmış. Lütfen Listeyi Yenileyiniz.");
inline const QString GecersizPara =
    QStringLiteral("Fatura Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen Faturanın Döviz Kurunu Giriniz.");
inline const QString TarihHatali = QStringLiteral("Lütfen Geçerli Bir Fatura Tarihi Giriniz.");
inline const QString HesapSeciniz = QStringLiteral("Lütfen Geçerli Bir Hesap Seçiniz");
}  // namespace SeferMesaji

// One listed trip: texts as stored, amounts rounded as the list shows them.
struct SeferSatiri {
    qlonglong kayitNo = 0;
    QString seferNo;
    QDate tarih;
    QString karneNo;
    QString plaka;
    QString gonderen;
    QString alici;
    QString yukYeri;  // place name, a blank, district; empty when either is missing
    QString bosYeri;
    QString mal;
    QString miktar;  // as stored, no number format
    QString birim;
    // None where the trip holds no amount (an empty cell that adds nothing).
    std::optional<Ondalik> fiyat;
    std::optional<Ondalik> ytl;
    std::optional<Ondalik> usd;
    std::optional<Ondalik> euro;
    QString dvz;
    bool secili = false;
};

// The account the trips are invoiced to: its group and id (Ftr_MID1 is the id).
struct SeferHesabi {
    QString grup;
    QString hesap;
};

// The trips of the account not yet invoiced, dated from `bas` to `bit` (both days included),
// whose vehicle and goods are defined, by goods code and loading place. Every trip unticked.
std::vector<SeferSatiri> seferler(const QSqlDatabase& db, SeferTuru tur, const SeferHesabi& hesap,
                                  const QDate& bas, const QDate& bit, const Maskeler& maskeler);

// The trips invoiced to the account under the invoice number, every one ticked: what a cover
// letter lists after the invoice is posted.
std::vector<SeferSatiri> faturaSeferleri(const QSqlDatabase& db, SeferTuru tur,
                                         const SeferHesabi& hesap, const QString& evrakNo,
                                         const Maskeler& maskeler);

// The 18 cells of a trip's list row; the tick column (17) holds "." when ticked.
inline constexpr int SeferSutunSayisi = 18;
inline constexpr int SeferKayitNoSutunu = 15;
inline constexpr int SeferTikSutunu = 17;
QStringList seferHucreleri(const SeferSatiri& s, const Maskeler& maskeler);

// The invoice's three totals in its currency, each rounded to that currency's decimals, and
// always adding up: TOPLAM + KDV = GENEL TOPLAM.
struct SeferToplami {
    Ondalik toplam;
    Ondalik kdv;
    Ondalik genel;
};
// Sums the ticked trips' amounts of the currency (no rate applied; an unknown currency sums
// nothing). With VAT excluded the sum is the net, else the gross.
SeferToplami seferToplami(const std::vector<SeferSatiri>& satirlar, const QString& paraBirimi,
                          const Ondalik& kdvOrani, bool kdvDahil, const Maskeler& maskeler);

// A posted sales invoice of the account as its ledger rows hold it: its currency and its line
// and VAT amounts in that currency. None when no live row of that number debits the account.
struct SeferFaturaOzeti {
    QString paraBirimi;
    SeferToplami toplam;
};
std::optional<SeferFaturaOzeti> seferFaturaOzeti(const QSqlDatabase& db, const SeferHesabi& hesap,
                                                 const QString& evrakNo, const Maskeler& maskeler);

// The VAT rate as typed: its plain text ("018" is "18"), none when it is no number.
std::optional<Ondalik> kdvOraniOku(const QString& metin);

// The live service cards (no stock account) with a name, for the invoice content.
struct HizmetKarti {
    QString sid;
    QString ad;
};
std::vector<HizmetKarti> hizmetKartlari(const QSqlDatabase& db);

// What the trip invoice panel holds when "Fatura Kaydet" is pressed.
struct SeferFaturasi {
    SeferTuru tur = SeferTuru::YurtDisi;
    QString evrakNo;
    QString hizmetSid;  // the key of the chosen service card
    QDate tarih;
    QDate vade;
    QString aciklama;
    QString paraBirimi;
    QString kdvOrani;
    bool kdvDahil = false;
    QString usdKuru;
    QString euroKuru;
    SeferHesabi hesap;
    std::vector<SeferSatiri> seferler;  // the list as shown, with its ticks
};

// Posts one sales invoice for the ticked trips: checks everything first, then in one
// transaction the options row, the service line, the VAT record, the counters and the marks of
// the ticked trips. The line is one unit at the panel's total at the panel's rate; its VAT, its
// net and its foreign amounts are worked as the invoice window works them, through its own
// posting, so the invoice saved there without a change stays as posted. Answers the refusal
// (nothing written) or nothing once committed. Throws VeriHatasi after rolling back.
std::optional<QString> seferFaturasiKaydet(const QSqlDatabase& db, const SeferFaturasi& fatura,
                                           const Maskeler& maskeler, const QString& kullanici);

// The shipment cover letter of the ticked trips.
struct SevkMektubuGirdisi {
    SeferHesabi hesap;
    QString unvan;
    QDate bas;
    QDate bit;
    QString evrakNo;
    QDate faturaTarihi;
    QString paraBirimi;  // the invoice's currency, named beside the totals
    QString toplam;      // the three total boxes of that currency as shown
    QString kdv;
    QString genel;
    std::vector<SeferSatiri> seferler;
};
struct SevkMektubu {
    std::vector<std::pair<QString, QVariant>> hucreler;
    // Sheet rows that take the model row's format (row 10), one per trip and the one after.
    std::vector<int> bicimSatirlari;
};
inline constexpr int SevkModelSatiri = 10;
// None when no live account has the key (the letter then says "İlgili Hesap Bulunamadı").
std::optional<SevkMektubu> sevkMektubu(const QSqlDatabase& db, const SevkMektubuGirdisi& g,
                                       const Maskeler& maskeler);

}  // namespace onm
