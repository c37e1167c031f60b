#pragma once

#include <QLatin1String>
#include <QString>

#include "core/Kodlar.h"

// Which postings belong to a current account, the one answer every reader of an account takes
// (statement, trial balances, detailed statement, due items, company transfer, notes, imports).
// A document books its party on the posting kind's main account, whatever the card's own: a
// sale debits 120, a purchase credits 320, so a customer card that was also bought from stands
// on 320 too. An account is therefore its group and id over 120 and 320, never its main account.
namespace onm {

// The side of a posting an account stands on: debit (the B_ columns) or credit (A_).
enum class CariYan { Borc, Alacak };
inline constexpr CariYan CariYanlari[] = {CariYan::Borc, CariYan::Alacak};

inline QLatin1String yanHarfi(CariYan yan) {
    return yan == CariYan::Borc ? QLatin1String("B") : QLatin1String("A");
}

// Which live postings count: money balances leave dispatch notes out (their invoice carries the
// money); the all-time totals and the open dispatch notes take every one.
enum class CariKapsam { Para, Tum };

// Whether a main account is one a current account's postings stand on (120 or 320).
inline bool cariAnaHesapMi(int ana) {
    return ana == AnaHesapKodu::Alicilar || ana == AnaHesapKodu::Saticilar;
}

// The card (a Hesaplar row under the alias `kart`) that a group and an id name, whatever main
// account it is kept under. `grup` and `id` are SQL expressions: "?" for bound values (group
// first) or another row's columns.
inline QString cariKartKosulu(const QString& kart, const QString& grup, const QString& id) {
    return QStringLiteral("%1.Grupkod = %2 AND %1.MID1 = %3").arg(kart, grup, id);
}

// The condition that the live posting `kayit` (a Kayit alias) stands with its side `yan` on the
// account of that group and id: the side's main account 120 or 320, its group and id. `grup`
// and `id` as for cariKartKosulu: "?" binds the group first, then the id; a card's columns
// ("h.Grupkod", "h.MID1") join the postings to the card.
inline QString cariHesapSatirlari(CariYan yan, CariKapsam kapsam,
                                  const QString& grup = QStringLiteral("?"),
                                  const QString& id = QStringLiteral("?"),
                                  const QString& kayit = QStringLiteral("k")) {
    QString kosul = QStringLiteral(
                        "%1.%2_Hs IN (%3, %4) AND %1.%2_Gr = %5 AND %1.%2_MID = %6 AND "
                        "%1.Sil = 0")
                        .arg(kayit, yanHarfi(yan))
                        .arg(AnaHesapKodu::Alicilar)
                        .arg(AnaHesapKodu::Saticilar)
                        .arg(grup, id);
    if (kapsam == CariKapsam::Para) {
        kosul += QStringLiteral(" AND %1.Evrak_Kodu NOT IN (%2, %3)")
                     .arg(kayit)
                     .arg(EvrakKodu::Satis_Irsaliyesi)
                     .arg(EvrakKodu::Alis_Irsaliyesi);
    }
    return kosul;
}

}  // namespace onm
