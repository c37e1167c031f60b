#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "definitions/Komisyon.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"
#include "documents/ToplamKayitlari.h"

namespace onm {

namespace FaturaMesaji {
using BelgeMesaji::TurSeciniz;
inline const QString NumaraYok = QStringLiteral("Fatura Numarası Belirtilmemiş");
using BelgeMesaji::EksikBilgi;
using BelgeMesaji::HesapSeciniz;
using BelgeMesaji::Kaydediliyor;
inline const QString NumaraKullanimda = QStringLiteral("Bu Fatura Noya ait zaten bir kayıt var");
using BelgeMesaji::KayitTamam;
inline const QString SilmeSorusu =
    QStringLiteral("Belirtilen fatura Silinecektir. Devam Edilsin mi?");
using BelgeMesaji::SilmeTamam;
using BelgeMesaji::TaksitYetkisiYok;
// Refusals of a document the posting cannot write whole.
inline const QString KalemYok = QStringLiteral("Faturada Kayıtlı Kalem Yok.");
inline const QString GecersizPara =
    QStringLiteral("Fatura Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen Faturanın Döviz Kurunu Giriniz.");
inline const QString NumaraSayiDegil = QStringLiteral("Fatura Numarası Sayı Olmalıdır.");
inline const QString TarihHatali = QStringLiteral("Lütfen Geçerli Bir Fatura Tarihi Giriniz.");
// A typed salesman name that several salesmen share: the save cannot tell whose it is.
inline const QString PlasiyerBelirsiz = PlasiyerAdiBelirsiz;
// A sales invoice that bills trips saved for another account; `seferler` names the trips. Our
// words: no window of the invoice names this refusal.
inline QString seferliHesapDegismez(const QString& seferler) {
    return QStringLiteral("Bu Fatura Seferleri Faturalandırıyor (") + seferler +
           QStringLiteral(
               "); Hesabı Değiştirilemez. Seferleri Serbest Bırakmak İçin Faturayı "
               "Siliniz.");
}
}  // namespace FaturaMesaji

// What makes one of the four invoice kinds: its lines' posting, its VAT record, and the steps
// only some kinds take.
struct FaturaTuru {
    QString ad;  // the type text of the window
    KalemKayitPolitikasi kalem;
    int kdvIslemi = 0;
    bool komisyon = false;  // the salesman's commission record
    bool seriF = false;     // numbered from series "F"; its counter rises past the number
    bool ftrBas = false;    // the company's next-invoice number rises past the number
    bool taksit = false;    // the instalment plan is handed on or voided
};

// The kind of a type text or a document type; none for any other.
const FaturaTuru* faturaTuru(const QString& tur);
const FaturaTuru* faturaTuru(int evrakKodu);

// The salesman's commission of the lines, line by line as the commission grid shows it.
struct KomisyonSatiri {
    QString grupKodu;  // the stock group of the rate found; empty without one
    QString stokAdi;
    QString grupAdi;
    QString oran;   // the rate as text, "0" without one
    Ondalik tutar;  // rounded to the amount decimals
};
struct KomisyonHesabi {
    std::optional<PlasiyerHesabi> plasiyer;  // none: no salesman of that title
    std::vector<KomisyonSatiri> satirlar;
    Ondalik toplam;  // the sum of the rounded line amounts
};
// One line as the commission sees it: its stock card and its amount as the invoice shows it
// (after its own discount, before the discount on the total; VAT in it when the amounts include
// VAT).
struct KomisyonGirdisi {
    QString stokKodu;  // the card's SID2
    QString stokAdi;
    Ondalik tutar;
};
// Each line earns its amount x the salesman's rate for its stock group, rounded to `basamak`; the
// total is the sum of the rounded amounts. No salesman: every line earns 0. Every commission of an
// invoice, however it was made (typed or converted), is worked out here.
KomisyonHesabi plasiyerKomisyonu(const QSqlDatabase& db,
                                 const std::optional<PlasiyerHesabi>& plasiyer,
                                 const std::vector<KomisyonGirdisi>& kalemler, int basamak);
// The commission of the invoice in the model: its lines as shown, its salesman.
KomisyonHesabi plasiyerKomisyonu(const QSqlDatabase& db, const EvrakModeli& model);

// The document's salesman, by its key or its typed name (plasiyerBul).
BelgePlasiyeri belgePlasiyeri(const QSqlDatabase& db, const EvrakBasligi& baslik);

// Saves the invoice of the model in one transaction: option row, per line the cost and line
// records, the VAT record, the general-discount record, the commission record, the counters,
// the instalment rows; voids the records of deleted lines. The trips a stored sales invoice
// bills follow it to its number and date; saved for another account, it is refused
// (FaturaMesaji::seferliHesapDegismez). Answers
// nothing when committed (the model then holds the number and every record number, lot and
// cost), or the refusal (nothing written, the model unchanged). Throws VeriHatasi after rolling
// back.
std::optional<QString> faturaKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                    const QString& kullanici);

// What every invoice of the kind posts of the model under `no` (`kayitliNo`: the number it is
// stored under, empty for a new one), each figure worked one way whoever posts it: the options
// row, the lines, the VAT record at the VAT of the lines' amounts and the record of what the
// grand total differs from them. The record numbers go back into the model. The invoice window
// and the trip invoice both post through it, so a trip invoice saved unchanged in the window
// stays as it was posted.
void faturaKayitlariniYaz(const QSqlDatabase& db, EvrakModeli& m, const FaturaTuru& tur,
                          KalemKaydedici& kalemler, ToplamKayitlari& toplam, const QString& no,
                          const QString& kayitliNo);

// After an invoice of the kind is saved under `no` (`yeni`: not stored before), the series "F"
// counter and the company's next-invoice number rise past the number; they never go down.
void faturaSayaclari(const QSqlDatabase& db, const FaturaTuru& tur, const QString& no, bool yeni);

// Voids the invoice of that number and type with the deleting user: its records, its
// commission record, and for a sales invoice its instalment plan, and frees the trips it bills
// (those marked with its number for its account, never another invoice's).
// How many of the invoice's own records it voided (0: no such invoice was stored). Only the
// version `yuklenen` the window loaded is voided (silinecekBelgeyiDenetle: KayitReddi), and the
// plan only as `planSurumu` (belgeyiVePlaniniIptalEt).
int faturaSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
              const QString& kullanici, const QString& yuklenen, const QString& planSurumu = {});

// Ties for good the trips the sales invoice `no` of the account `hesap` bills now to that
// number (Sefer_Fatura_Bagi): the tie outlives the invoice's delete and the trips' next
// invoice, which rewrite the trips' own marks.
void faturaliSeferleriBagla(const QSqlDatabase& db, const QString& no, const QString& hesap);

// A trip the sales invoice `no` of the account `hesap` ever billed, and where it stands now.
struct FaturaSeferi {
    QString tur;       // "Yurt Dışı"
    QString no;        // its trip number ("#" and its record number without one)
    bool faturali;     // marked billed
    QString faturaNo;  // the number of the invoice whose mark it carries
};
// Those trips, abroad before domestic, in record order; on the server engine their rows are
// locked until the caller's transaction ends, as an invoice's save locks the trips it marks.
std::vector<FaturaSeferi> faturaninSeferleri(const QSqlDatabase& db, const QString& no,
                                             const QString& hesap);

}  // namespace onm
