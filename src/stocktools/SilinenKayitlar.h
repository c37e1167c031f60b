#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "core/Surum.h"

namespace onm {

namespace SilinenMesaji {
inline const QString GeriAlSorusu =
    QStringLiteral("Seçilen Kaydın Silinme işlemi iptal edilecektir.. Devam Edilsin mi?");
inline const QString SilSorusu = QStringLiteral("Seçilen Kayıt Silinecektir. Devam Edilsin mi?");
// The row changed since the list read it (restored, saved in its document, deleted again).
inline const QString Degisti = QStringLiteral(
    "Seçilen kayıt listelendikten sonra değiştirildi; işlem yapılmadı. Lütfen listeyi "
    "yenileyiniz.");
}  // namespace SilinenMesaji

inline const QString SilinenKayitlarAnahtari = QStringLiteral("SILINENKAYITLAR");

// The list's columns: the mark, the record number, then what the posting row carries.
namespace SilinenSutun {
enum {
    Isaret,
    KayitNo,
    Tarih,
    EvrakNo,
    EvrakTuru,
    Borclu,
    Alacakli,
    StokKodu,
    Miktar,
    Fiyat,
    Banka,
    Aciklama,
    Kdv,
    TutarYtl,
    TutarUsd,
    TutarEuro,
    ParaBirimi,
    Vade,
    Kur,
    Sayi
};
}
// The detail's columns.
namespace DetaySutun {
enum {
    KayitNo,
    Tarih,
    EvrakNo,
    LotNo,
    StokKodu,
    StokAdi,
    Giren,
    Cikan,
    Birim,
    Kime,
    Kimden,
    CekNo,
    Bos,
    Sayi
};
}

// One posting row as this tool writes over it, deleted or live: the row with its amount and
// goods rows.
SurumKaynagi silinenKaydiKaynagi(qlonglong kayitNo);

// The posting rows marked deleted whose date lies in the range, both ends included, in record
// order; each row's cells as the list shows them, the mark "." in column 0. `surumler`, when
// given, takes each row's version (silinenKaydiKaynagi) read with it.
QVector<QStringList> silinenKayitlar(const QSqlDatabase& db, const QDate& bas, const QDate& bit,
                                     QStringList* surumler = nullptr);

// The name of one side of a posting, from the account text "main.group.id": a current account,
// a stock card or another account, each found by the whole triple; empty when none has it.
QString hesapAdi(const QSqlDatabase& db, const QString& hesapMetni);

// The detail of a posting row while it is deleted: date, document, lot, card, quantities, unit
// and cheque number; nothing once it is live again.
std::optional<QStringList> silinenDetay(const QSqlDatabase& db, const QString& kayitNo);

// Sets the deletion mark of that one posting row (true: deleted again, false: restored) and the
// user who did it, and nothing else but the instalment a restored collection pays
// (geriAlinanTahsilatiBagla), while the row is still the version `surum` the list read
// (kayitDurumu); `surum` then becomes the version after. The refusal's message when the user
// may not write here, the row changed since (SilinenMesaji::Degisti) or a later record took its
// place (geriAlmaReddi, for a restore); nothing is written.
std::optional<QString> silinmeIsaretiYaz(const QSqlDatabase& db, const QString& kayitNo, bool sil,
                                         QString& surum);

// The live document of the same number and type as that posting row, other than the rows of
// `haric` (those restored in this window), as "number (type - caption)"; nothing when none uses
// the number. Restoring the row would make it a line of that document.
std::optional<QString> numarayiKullananBelge(const QSqlDatabase& db, const QString& kayitNo,
                                             const QStringList& haric = {});
// The question asked before such a restore, naming the document.
QString cakismaSorusu(const QString& belge);

}  // namespace onm
