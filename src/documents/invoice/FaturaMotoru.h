#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "definitions/Komisyon.h"
#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"

namespace onm {

namespace FaturaMesaji {
inline const QString TurSeciniz = QStringLiteral("Lütfen İşlem Türünü Seçiniz");
inline const QString NumaraYok = QStringLiteral("Fatura Numarası Belirtilmemiş");
inline const QString HesapSeciniz = QStringLiteral("Lütfen Geçerli Bir Hesap Seçiniz");
inline const QString EksikBilgi = QStringLiteral("Eksik Bilgi Girişi...");
inline const QString Kaydediliyor = QStringLiteral("Kaydediliyor...");
inline const QString NumaraKullanimda = QStringLiteral("Bu Fatura Noya ait zaten bir kayıt var");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString SilmeSorusu =
    QStringLiteral("Belirtilen fatura Silinecektir. Devam Edilsin mi?");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString TaksitYetkisiYok =
    QStringLiteral("Taksitli Satış Formuna Giriş Yetkiniz Yok.");
// Refusals of a document the posting cannot write whole.
inline const QString KalemYok = QStringLiteral("Faturada Kayıtlı Kalem Yok.");
inline const QString GecersizPara =
    QStringLiteral("Fatura Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen Faturanın Döviz Kurunu Giriniz.");
inline const QString NumaraSayiDegil = QStringLiteral("Fatura Numarası Sayı Olmalıdır.");
inline const QString TarihHatali = QStringLiteral("Lütfen Geçerli Bir Fatura Tarihi Giriniz.");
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
KomisyonHesabi plasiyerKomisyonu(const QSqlDatabase& db, const EvrakModeli& model);

// The line's amounts as the invoice posts them: the amount and unit price in YTL as the grid
// holds them, less VAT when prices include it, and the foreign amount at the document's rate.
KalemTutarlari faturaKalemTutarlari(const EvrakKalemi& kalem, const EvrakModeli& model);

// Saves the invoice of the model in one transaction: option row, per line the cost and line
// records, the VAT record, the general-discount record, the commission record, the counters,
// the instalment rows; voids the records of deleted lines. Answers nothing when committed
// (the model then holds the number and every record number, lot and cost), or the refusal
// (nothing written, the model unchanged). Throws VeriHatasi after rolling back.
std::optional<QString> faturaKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                    const QString& kullanici);

// Voids the invoice of that number and type with the deleting user: its records, its
// commission record, and for a sales invoice its instalment rows and the trips it invoiced.
void faturaSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
               const QString& kullanici);

}  // namespace onm
