#pragma once

#include <QSqlDatabase>
#include <QString>

#include "core/Kodlar.h"

namespace onm {

struct SorguParcasi;

namespace TaksitPlaniMesaji {
// A plan would be written or carried under a number where a live plan of the party and type
// already stands.
inline const QString NumaradaPlanVar =
    QStringLiteral("Belirtilen No ile daha önce Taksit Kaydı İşlenmiş.");
}  // namespace TaksitPlaniMesaji

// An instalment plan is the document's: its number, the party's group and id and the document
// type (EvrakKodu::kimlikTuru of it). A plan of type 0 is one a caller named without its type:
// it stands for the plans of every type under the number and party.
struct TaksitSahibi {
    QString no;
    QString grup;
    QString hesap;
    int evrakKodu = EvrakKodu::Evrak_Yok;
    bool operator==(const TaksitSahibi&) const = default;
};

// Appends the condition of every row of the plan, voided ones too (" WHERE ..."), to `q`: what
// goes with the plan where it goes (a renumber, a card's new group), since the restore checks
// read its voided rows beside the live ones.
void taksitPlaniSatirlari(SorguParcasi& q, const TaksitSahibi& plan);

// Appends the condition of the plan's live rows (" WHERE ...") to `q`.
void taksitPlaniKosulu(SorguParcasi& q, const TaksitSahibi& plan);

// Whether a live row (an instalment or the down payment) of the plan stands under its number:
// the one answer for every writer that puts a plan under a number, since a plan never joins
// another unseen.
bool canliPlanVar(const QSqlDatabase& db, const TaksitSahibi& plan);

// The plans' lock, held until the caller's transaction ends. Every writer that puts a plan
// under a number (the plan window, a document's renumber, a conversion) takes it before it asks
// canliPlanVar, so the check and the write are one step. The plan window's save and delete and
// an instalment's collection (its save and delete) take it first, in their rows' place, and
// then move the party's balance (a down payment, a receipt); so a save of a sales document that
// carries or voids a plan (its stored plan, or a live plan under the number it is saved to
// without instalments), its delete and a sales conversion take it before they write a row of
// their own, right after their number series (a delete after its rows), and the two never wait
// on each other in a circle.
void planKilidiniAl(const QSqlDatabase& db);

// Ties the live instalment `taksitId` to the collection posting `kayitNo`, which then pays it,
// and keeps the link after a newer collection takes the instalment's own, so that this one is
// never restored beside it. Under the plans' lock.
void taksidiTahsilataBagla(const QSqlDatabase& db, qlonglong taksitId, qlonglong kayitNo);

}  // namespace onm
