#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"
#include "documents/invoice/FaturaYukleme.h"

namespace onm {

namespace SiparisMesaji {
inline const QString NumaraKullanimda = QStringLiteral("Bu Sipariş No.ya ait zaten bir kayıt var");
inline const QString SilmeSorusu =
    QStringLiteral("Belirtilen Sipariş Silinecektir. Devam Edilsin mi?");
// Refusals of an order the posting cannot write whole.
inline const QString KalemYok = QStringLiteral("Siparişte Kayıtlı Kalem Yok.");
inline const QString GecersizPara =
    QStringLiteral("Sipariş Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen Siparişin Döviz Kurunu Giriniz.");
inline const QString TarihHatali = QStringLiteral("Lütfen Geçerli Bir Sipariş Tarihi Giriniz.");
inline const QString& Donusturulmus = DegismisKalemMesaji::Siparis;
}  // namespace SiparisMesaji

// What makes one of the two order kinds: its lines' posting, its number series, and whether it
// is handed on to an instalment plan (the sales order).
struct SiparisTuru {
    QString ad;  // the type text of the window
    KalemKayitPolitikasi kalem;
    QString seri;
    bool satis = false;
};

// The kind of a type text or a document type; none for any other.
const SiparisTuru* siparisTuru(const QString& tur);
const SiparisTuru* siparisTuru(int evrakKodu);

// Saves the order of the model in one transaction, into the order tables only: an empty number
// drawn from the type's series, the options row, per line the cost record (sales lines of cards
// on a stock account) and the line record with its order stock row, the voiding of deleted
// lines, the counter of a new order raised to its typed number, and, for a sales order not on
// instalments, the voiding of its plan. Answers nothing when committed (the model then holds the
// number and every record number), or the refusal (nothing written, a drawn number given back,
// the model unchanged). Throws VeriHatasi after rolling back.
std::optional<QString> siparisKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                     const QString& kullanici);

// The live order of that number (sales or purchase), lines in the order they were saved; a line
// whose depot or card is gone still loads. Nothing when no order has the number.
std::optional<YuklenenFatura> siparisYukle(const QSqlDatabase& db,
                                           const FaturaYuklemeIstegi& istek);

// Voids the order of that number and type with the deleting user, its live instalment plan and
// the quotations turned into it, in one transaction. How many of the order's records it voided.
// Only the version `yuklenen` the window loaded is voided (silinecekBelgeyiDenetle:
// KayitReddi), so a line another user added since is never voided unseen; the plan only as
// `planSurumu` (belgeyiVePlaniniIptalEt).
int siparisSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
               const QString& kullanici, const QString& yuklenen, const QString& planSurumu = {});

}  // namespace onm
