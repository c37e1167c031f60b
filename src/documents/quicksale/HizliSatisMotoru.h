#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

#include "cash/KasaIslemleri.h"
#include "documents/EvrakModeli.h"
#include "documents/invoice/FaturaYukleme.h"

namespace onm {

// The two types the quick-sale window offers, and the two returns it carries for no control.
inline const QString HizliSatisTuru = QStringLiteral("Hızlı Satış");
inline const QString HizliAlisTuru = QStringLiteral("Hızlı Alış");
inline const QString HizliSatisIadesi = QStringLiteral("Hızlı Satış İadesi");
inline const QString HizliAlisIadesi = QStringLiteral("Hızlı Alış İadesi");

namespace HizliSatisMesaji {
inline const QString NumaraKullanimda = QStringLiteral("Bu Fatura Noya ait zaten bir kayıt var");
inline const QString HesapBulunamadi = QStringLiteral("Belirtilen Hesap Bulunamadı.");
inline const QString SilmeSorusu =
    QStringLiteral("Belirtilen fatura Silinecektir. Devam Edilsin mi?");
// Refusals of a document the posting cannot write whole.
inline const QString NumaraYok = QStringLiteral("Fiş Numarası Belirtilmemiş");
inline const QString KalemYok = QStringLiteral("Belgede Kayıtlı Kalem Yok.");
inline const QString GecersizPara = QStringLiteral("Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen Belgenin Döviz Kurunu Giriniz.");
inline const QString TarihHatali = QStringLiteral("Hatalı Tarih Girişi");
inline const QString PosSeciniz = QStringLiteral("Lütfen Pos Hesabı Seçiniz.");
inline const QString KartTutariYok = QStringLiteral("Lütfen Kredi Kartı Tutarını Giriniz.");
// A scanned card whose sale price is 0.
inline const QString FiyatsizKart =
    QStringLiteral("Stok Kartında Satış Fiyatı Tanımlı Değil. Lütfen Fiyat Giriniz.");
}  // namespace HizliSatisMesaji

// A quick sale or purchase as the window holds it: the document and how it is paid.
struct HizliBelge {
    EvrakModeli model;
    bool digerSatis = false;              // "Diğ.Satışlar": no VAT, no cost, types 16 and 17
    bool pesin = false;                   // "Peşin Satış": paid in cash at once
    bool kartla = false;                  // "K.Krt.Öd.": a sale paid by card
    std::optional<KasaHesabi> pos{};      // the POS account of a card payment
    std::optional<Ondalik> kartTutari{};  // none: the grand total
    QString odemeKayitNo{};               // Kayit_No of the payment record; empty when none
};

// The account whose barcode (its user code MID2) was read, by its key: group and id. None
// when no live account carries it.
std::optional<std::pair<QString, QString>> hesapBarkodIle(const QSqlDatabase& db,
                                                          const QString& barkod);
// The key (SID2) of the live card whose barcode or second code is the scanned text, as typed.
std::optional<QString> barkodluKart(const QSqlDatabase& db, const QString& barkod);
// The POS accounts a card payment may go to: the named other accounts under 102.
QList<KasaHesabi> posHesaplari(const QSqlDatabase& db);

// The five totals of a quick document, as the window shows them and the save posts them: no
// general discount; with VAT included the VAT is the grand total less the lines' nets as they
// post; "Diğ.Satışlar" takes the VAT out and the prices as they stand (VAT not included), so
// the grand total is the sum of the lines.
EvrakToplamlari hizliToplamlar(const EvrakModeli& m, bool digerSatis);

// Saves the quick document in one transaction: its number (drawn from series "P" when empty,
// passing over numbers live rows hold), the options row, per line the cost and line records
// (a purchase's described "Hızlı Alış"), the VAT record at the KDV total (the lines and the VAT
// add up to the grand total, so no rounding record), and the one payment record (cash
// for "Peşin Satış", card for "K.Krt.Öd.", voided with neither; the document's own, tied to it
// in Odeme_Bagi), the records of removed lines voided under the type they were stored in, the
// instalment plan kept or voided. Answers nothing when committed (the
// document then holds its number and every record number) or the refusal (nothing written, the
// document unchanged, the number given back). Throws VeriHatasi after rolling back.
std::optional<QString> hizliBelgeKaydet(const QSqlDatabase& db, HizliBelge& belge,
                                        const QString& kullanici);

// A stored quick document as the window shows it again.
struct YuklenenHizliBelge {
    YuklenenFatura fatura;
    bool digerSatis = false;
    bool pesin = false;
    bool kartla = false;
    std::optional<KasaHesabi> pos{};
    std::optional<Ondalik> kartTutari{};  // what its card collection posted
    QString odemeKayitNo{};
};

// The live quick sale or purchase of that number (types 12, 13, 16, 17), with the payment
// record tied to it (never another receipt under the number). Nothing when no such
// document has the number.
std::optional<YuklenenHizliBelge> hizliBelgeYukle(const QSqlDatabase& db,
                                                  const FaturaYuklemeIstegi& istek);

// Voids the quick document of that number (its own types only), the payment record tied to it
// (the key first when it names one) and its live instalments, in one transaction, with the
// deleting user. How many of its records it voided (0: no such document). A stored document
// that is no longer the version `surum` the window loaded is refused (KayitReddi with
// SurumMesaji::Belge) and nothing is voided; so is a plan no longer the version `planSurumu`
// (gorulenPlaniIptalEt).
int hizliBelgeSil(const QSqlDatabase& db, const QString& evrakNo, const QString& surum,
                  const QString& odemeKayitNo, const QString& kullanici,
                  const QString& planSurumu = {});

// Removes line `sira` of the document the window holds. A line of the stored document goes at
// once: the document is saved as the window holds it without that line, in one transaction,
// as hizliBelgeKaydet saves it (the line's records voided, lines typed or changed beside it
// written, the VAT, cost and payment records at the new total), so the stored sale and the
// window show one total. The payment and the instalments are those stored, whatever `belge`
// says of them (only a confirmed save changes a payment): cash at the new total, a card on its
// POS at its amount, at most the new grand total and no payment when that leaves nothing, the
// instalment plan kept when one is stored. The window's document then holds the new version
// and record numbers, the payment as stored (`pesin`, `kartla`, `pos`, `kartTutari`, the key in
// `odemeKayitNo`) and `taksitli`. A stored document no longer in the version the window loaded
// refuses (SurumMesaji::Belge); a removal that leaves no line refuses as a save without lines
// does (the document's delete, hizliBelgeSil, is that). A refusal writes nothing and leaves the
// window's document as it was. Throws VeriHatasi after rolling back.
std::optional<QString> hizliKalemSil(const QSqlDatabase& db, HizliBelge& belge, int sira,
                                     const QString& kullanici);

// The returns the window carries though no control posts them: the document in the model as a
// sales return (types 3; kinds 9, 10, 11) or a purchase return (type 4, or 16 under
// "Diğ.Satışlar"; kinds 12, 13), with no payment, no instalments and no number drawn. Lines
// are netted of VAT when prices include it, as a sale's are.
std::optional<QString> hizliIadeKaydet(const QSqlDatabase& db, EvrakModeli& model, bool satisIadesi,
                                       bool digerSatis, const QString& kullanici);

// The dispatch-style posting the window carries for no control: the options row and one
// stock line per line under the quick-sale codes (kind 25 of type 12 for a sale, kind 29 of
// type 13 for a purchase), no VAT, cost or payment record. Its record numbers are written back,
// so a second run rewrites rather than doubles.
std::optional<QString> hizliIrsaliyeKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                           const QString& kullanici);

}  // namespace onm
