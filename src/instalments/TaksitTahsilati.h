#pragma once

#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

#include "cash/KasaIslemleri.h"

namespace onm {

namespace TaksitTahsilatMesaji {
inline const QString TaksitBulunamadi = QStringLiteral("Taksit Kaydı Bulunamadı.");
// The instalment handed to the window was collected or changed by another save since.
inline const QString TaksitDegismis = QStringLiteral(
    "Taksit siz açtıktan sonra başka bir kullanıcı tarafından tahsil edildi veya değiştirildi; "
    "kaydedilmedi. Lütfen ekstreyi yenileyiniz.");
// A new collection of an instalment a live collection already pays.
inline const QString TahsilEdilmis = QStringLiteral(
    "Bu taksit daha önce tahsil edilmiş; yeni tahsilat kaydedilmedi. Tahsilatı değiştirmek "
    "için kaydını açınız.");
}  // namespace TaksitTahsilatMesaji

// The collection window's entry: a cash posting as the cash window keeps it, and the
// instalment it pays.
struct TaksitTahsilatFisi {
    KasaFisi kasa;
    QString taksitId;
    // The instalment as the window was handed it or last saved it (taksitKaynagi).
    QString taksitSurumu;
};

// The credit and debit lists of a posting kind, as the collection window offers them: current
// accounts by their complete titles, the credit side without the retail account. `bosAdlar`
// counts credit rows without a title.
struct TahsilatIslemHesaplari {
    QList<KasaHesabi> alacak;
    QList<KasaHesabi> borc;
    QVariant msj1;
    QVariant msj2;
    int bosAdlar = 0;
};
std::optional<TahsilatIslemHesaplari> islemHesaplari(const QSqlDatabase& db,
                                                     const QString& islemAdi);

// Saves the collection and links the instalment to it, in one transaction under the plans'
// lock (planKilidiniAl): a new posting (numbered from series "K" when the number is empty) or
// the shown one rewritten. The instalment is first compared with the version `taksitSurumu`
// the window holds (kayitDurumu; TaksitDegismis when another save changed it), and a new
// collection is refused for an instalment a live collection pays (TahsilEdilmis). A refusal
// returns its message and writes nothing; on success `mesaj` holds the message that sets the
// instalment beside the amount collected and `taksitSurumu` the instalment as saved.
std::optional<QString> taksitTahsilatKaydet(const QSqlDatabase& db, TaksitTahsilatFisi& fis,
                                            QString& mesaj);

// Loads a live cash collection that pays a live instalment, whichever instalment `fis` held:
// the collection's posting, its current accounts by their complete titles, and the instalment
// it pays with its version. Anything else is refused and `fis` stays as it was.
std::optional<QString> taksitTahsilatYukle(const QSqlDatabase& db, const QString& kayitNo,
                                           TaksitTahsilatFisi& fis);

// Voids the collection shown, which reopens its instalment; the same postings as the load.
// Only the version `yuklenen` the window loaded is voided (kasaSil), under the plans' lock.
// `taksitSurumu`, when given, takes the reopened instalment's version, so that the window's
// next collection of it is not taken for another user's change.
std::optional<QString> taksitTahsilatSil(const QSqlDatabase& db, const QString& kayitNo,
                                         const QString& taksitId, const QString& yuklenen,
                                         QString* taksitSurumu = nullptr);

// The message after a save: the instalment's amount and the amount collected in the mask of
// the posting's currency.
QString tahsilatMesaji(double taksitTutari, const QString& taksitParaBirimi, const QString& doviz,
                       const QString& tahsilEdilen);

// The receipt's cells: the company header, the date, the title, the amount and the sentence
// with the amount in words, from the boxes as they stand.
struct TaksitMakbuzu {
    QDate tarih;
    QString alacakliAdi;
    QString aciklama;
    QString doviz;
    QString ytl;
    QString usd;
    QString euro;
};
QMap<QString, QVariant> taksitMakbuzHucreleri(const QSqlDatabase& db, const TaksitMakbuzu& g);

}  // namespace onm
