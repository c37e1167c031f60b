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

// Appends the condition of the plan's live rows (" WHERE ...") to `q`.
void taksitPlaniKosulu(SorguParcasi& q, const TaksitSahibi& plan);

// Whether a live row (an instalment or the down payment) of the plan stands under its number:
// the one answer for every writer that puts a plan under a number, since a plan never joins
// another unseen.
bool canliPlanVar(const QSqlDatabase& db, const TaksitSahibi& plan);

}  // namespace onm
