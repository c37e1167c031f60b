#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "cash/KasaIslemleri.h"

namespace onm {

namespace TahsilatMesaji {
inline const QString HesapSeciniz = QStringLiteral("Lütfen Hesap Seçiniz");
inline const QString HesapBulunamadi = QStringLiteral("Belirtilen Hesap Bulunamadı.");
inline const QString IslemTurunuKontrol = QStringLiteral("Lütfen İşlem Türünü Kontrol Ediniz");
inline const QString KayitBulunamadi = QStringLiteral("Kayıt Bulunamadı");
inline const QString SilmeSorusu =
    QStringLiteral("Belirtilen TahSilat işlemi Silinecektir. Devam Edilsin mi?");
inline const QString SayisalDeger = QStringLiteral("Lütfen Sayısal Değer Giriniz.");
// A posting through a cash account that this window's three cash boxes do not name.
inline QString baskaKasa(const QString& kasa) {
    return QStringLiteral(
               "Bu işlem \"%1\" kasasıyla yapılmış; bu pencere yalnız YTL, USD ve EURO "
               "kasalarını gösterir. İşlemi Kasa İşlemleri penceresinden açınız.")
        .arg(kasa);
}
}  // namespace TahsilatMesaji

inline const QString NakitTahsilatAdi = QStringLiteral("Nakit Tahsilat");
inline const QString NakitOdemeAdi = QStringLiteral("Nakit Ödeme");

// The live current accounts by complete title, each with its key.
QList<KasaHesabi> tahsilatHesaplari(const QSqlDatabase& db);

// The collection window's entry as its controls hold it.
struct TahsilatFisi {
    QDate tarih;
    QString kayitNo;
    QString islem;                   // "Nakit Tahsilat" or "Nakit Ödeme"
    std::optional<KasaHesabi> cari;  // the chosen current account by key
    QString cariAdi;                 // its complete title as shown
    QString kasa;                    // "YTL", "USD" or "EURO"
    QString evrakNo;
    QString ytl;
    QString usd;
    QString euro;
    QString kur;
    QString aciklama;
    // The version of the posting of `kayitNo` as loaded or last saved here.
    QString surum;
};

// Saves one collection or payment between the current account and the cash account of the
// chosen currency, in one transaction. Empty amount boxes become "0,00" in `fis` first. A
// refusal returns its message and writes nothing; a missing cash account or an amount that is
// not a number throws VeriHatasi. The posting of `kayitNo` is rewritten only while it is the
// version `fis.surum` the window loaded (kayitDurumu): SurumMesaji::Belge when another save
// changed or voided it, SurumMesaji::Acilmamis for a live posting whose number was typed, not
// loaded; a typed number no live posting has saves a new posting. On success `fis` holds the
// posting's number and version.
std::optional<QString> tahsilatKaydet(const QSqlDatabase& db, TahsilatFisi& fis);
// Reads a live collection or payment back, its kind and version included; a cash side that is
// none of the three currencies' cash accounts leaves the cash empty.
std::optional<QString> tahsilatYukle(const QSqlDatabase& db, const QString& kayitNo,
                                     TahsilatFisi& fis);
// Voids a live collection or payment, when it is still the version `yuklenen` the window loaded
// (refused as tahsilatKaydet refuses).
std::optional<QString> tahsilatSil(const QSqlDatabase& db, const QString& kayitNo,
                                   const QString& yuklenen);

// The conversions when a box is left (`ustKuru`: the top bar's rate of the box's currency).
// A failure returns false: the caller shows the message when the box was not empty, and the
// box becomes "0".
bool tahsilatYtlBirakildi(TahsilatFisi& f);
bool tahsilatKurBirakildi(TahsilatFisi& f);
bool tahsilatUsdBirakildi(TahsilatFisi& f, const QString& ustKuru);
bool tahsilatEuroBirakildi(TahsilatFisi& f, const QString& ustKuru);
// The currency chosen: the rate from the top bar for a foreign one, and the foreign amount.
void tahsilatKasaSecildi(TahsilatFisi& f, const QString& ustKuru);

}  // namespace onm
