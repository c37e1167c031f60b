#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "definitions/TanimMotoru.h"

namespace onm {

inline const QString SayacSayisalDegil = QStringLiteral("Lütfen Sayısal Değer Giriniz.");
inline const QString SayacGeriAlinamaz =
    QStringLiteral("Evrak Numarası Daha Önce Verilmiş Numaraların Altına İndirilemez. Seri : ");

// The seven series in the order of the window's boxes: F, I, P, K, S, A, C.
QStringList evrakSerileri();

// The counter of each series as its box shows it: the number, "0" for a counter without
// value; a series without a row is missing from the map.
QMap<QString, QString> evrakSayaclari(const QSqlDatabase& db);
// The seven counters as one stored record, for a window that saves only over the counters it
// showed: the series and their numbers alone, the columns the window edits.
SurumKaynagi evrakSayacKaynagi();
// A box's text in its plain form ("007" gives "7"); nothing when it is no number.
std::optional<QString> sayacMetni(const QString& metin);
// Stores the seven counters in one transaction, or none. A counter is a whole number of 0 or
// more and never goes below the number it stands at, since the numbers under it have been
// given out; a missing series row fails the whole save. Counters changed by another save since
// `surum` was read (evrakSayacKaynagi) are not saved over; the result holds their new version.
TanimSonucu evrakSayaclariniKaydet(const QSqlDatabase& db, const QMap<QString, QString>& degerler,
                                   const QString& surum);

}  // namespace onm
