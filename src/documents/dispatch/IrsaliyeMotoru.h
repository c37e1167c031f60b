#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"
#include "documents/invoice/FaturaYukleme.h"

namespace onm {

namespace IrsaliyeMesaji {
inline const QString NumaraYok = QStringLiteral("İrsaliye Numarası Belirtilmemiş");
inline const QString NumaraKullanimda = QStringLiteral("Bu İrsaliye No.ya ait zaten bir kayıt var");
inline const QString SilmeSorusu =
    QStringLiteral("Belirtilen İrsaliye Silinecektir. Devam Edilsin mi?");
// Refusals of a note the posting cannot write whole.
inline const QString KalemYok = QStringLiteral("İrsaliyede Kayıtlı Kalem Yok.");
inline const QString GecersizPara =
    QStringLiteral("İrsaliye Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen İrsaliyenin Döviz Kurunu Giriniz.");
inline const QString TarihHatali = QStringLiteral("Lütfen Geçerli Bir İrsaliye Tarihi Giriniz.");
}  // namespace IrsaliyeMesaji

// What makes one of the two dispatch-note kinds: its lines' posting, and whether it is numbered
// from series "I" and handed on to an instalment plan (the sales note).
struct IrsaliyeTuru {
    QString ad;  // the type text of the window
    KalemKayitPolitikasi kalem;
    bool satis = false;
};

// The kind of a type text or a document type; none for any other.
const IrsaliyeTuru* irsaliyeTuru(const QString& tur);
const IrsaliyeTuru* irsaliyeTuru(int evrakKodu);

// Saves the dispatch note of the model in one transaction: the options row, per line the cost
// record (sales lines of cards on a stock account) and the line record with its stock row, the
// "I" counter of a new sales note, the voiding of deleted lines and, for a sales note not on
// instalments, of its instalment rows. No VAT, discount or commission record: a dispatch note
// moves goods and never changes a money balance. Answers nothing when committed (the model
// then holds the number and every record number, lot and cost), or the refusal (nothing
// written, the model unchanged). Throws VeriHatasi after rolling back.
std::optional<QString> irsaliyeKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                      const QString& kullanici);

// The live dispatch note of that number (sales or purchase), lines in the order they were
// saved, as the invoice is read (a line whose depot or card is gone still loads; a line whose
// cost posting is gone is a data error). Nothing when no note has the number.
std::optional<YuklenenFatura> irsaliyeYukle(const QSqlDatabase& db,
                                            const FaturaYuklemeIstegi& istek);

// Voids the dispatch note of that number and type with the deleting user, and the instalment
// plan of a sales note, in one transaction. How many of the note's records it voided. Only the
// version `yuklenen` the window loaded is voided (silinecekBelgeyiDenetle: KayitReddi), and the
// plan only as `planSurumu` (belgeyiVePlaniniIptalEt).
int irsaliyeSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
                const QString& kullanici, const QString& yuklenen, const QString& planSurumu = {});

}  // namespace onm
