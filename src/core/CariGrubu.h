#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/KayitTamponu.h"

namespace onm {

struct SorguParcasi;

// A card is found by its id (MID1, one live card each; an older company may hold an id under
// two groups) and stands under one group at a time; a card saved into another group with "Evet"
// takes its records there (oncekiKayitlariTasi).

// The groups the live cards of the ids `kartlar` stand under now, read under a lock that a
// card's move conflicts with, held until the caller's transaction ends: the first lock of a
// save that writes a party's records (its postings, its plan), before the save's own rows (the
// one lock order, core/Surum.h). The move locks its card for update first, so a save waits for
// a move under way and a move for the saves under way; saves of one card never wait for each
// other here. Several cards are locked in key order. An id no live card has is left out.
QHash<QString, QStringList> cariKartlariniKilitle(const QSqlDatabase& db,
                                                  const QStringList& kartlar);
// The same for one card: its groups, none when no live card has the id.
QStringList cariKartiniKilitle(const QSqlDatabase& db, const QString& kart);

// A card its own save or move holds for update in the open transaction (its row locked, or
// written anew): its records may be written beside it, as after cariKartlariniKilitle.
void cariKartiTutuluyor(const QSqlDatabase& db, const QString& kart);

// Whether the open transaction locked that card first (cariKartlariniKilitle,
// cariKartiTutuluyor, or every card: tablonunSatirlariniKilitle), so a write of its records
// keeps the one lock order. The posting writer asks it of every current-account side.
bool cariKartiKilitli(const QSqlDatabase& db, const QString& kart);

// The group a save writes a party's record under, its window having read the group `okunan`:
// the card's group as it stands at the save (`kartGruplari`, from cariKartlariniKilitle; the
// window's own where a live card of the id stands under it), unless the stored record the save
// writes over stands under `okunan` itself (`kayitBuGrupta`, asked only then), as a record left
// under the card's former group by "Hayır" does: it is saved where it stands. Without a live
// card the window's group stands.
QString yazilacakCariGrubu(const QString& okunan, const QStringList& kartGruplari,
                           const std::function<bool(const QString& grup)>& kayitBuGrupta);

// A posting's side written under its card's group as it stands at the save, when it is a
// current account's (main account 120 or 320; another side is left as it is): `kartlar` from
// cariKartlariniKilitle, the group the side was read with kept where the stored posting
// `yeniden` it rewrites (none for a new one) stands under it (yazilacakCariGrubu).
void cariYaniniYaz(const QSqlDatabase& db, const QHash<QString, QStringList>& kartlar,
                   HesapUclusu& yan, std::optional<qlonglong> yeniden);

// The ids of the current accounts the postings `postalar` (a condition on the postings' alias
// k, fixed text with its bound values) name, on either side.
QStringList postalarinCarileri(const QSqlDatabase& db, const SorguParcasi& postalar);

// Whether a live posting of those `postalar` (a condition on the postings' alias k, fixed text
// with its bound values) names the current account of that group and id, on either side.
bool postalarGrupta(const QSqlDatabase& db, const SorguParcasi& postalar, const QString& hesap,
                    const QString& grup);

}  // namespace onm
