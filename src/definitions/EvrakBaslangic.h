#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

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
// One series' counter as one stored record: the series and its number, the columns the
// window edits. Each counter is its own record, so a document that draws a number of one
// series never stands in the way of a save of another's.
SurumKaynagi evrakSayacKaynagi(const QString& seri);
// The counters as the window loaded them: each series' box text and version, read together
// inside one TutarliOkuma.
struct YukluSayac {
    QString deger;
    QString surum;
};
QMap<QString, YukluSayac> evrakSayaclariniYukle(const QSqlDatabase& db);
// A box's text in its plain form ("007" gives "7"); nothing when it is no number.
std::optional<QString> sayacMetni(const QString& metin);
// Stores, in one transaction or not at all, the counters whose box differs from what was
// loaded (`yuklenen`); the others are neither compared nor written, so a number drawn
// meanwhile (a cash receipt in any window) stays. Each box is a whole number of 0 or more; a
// changed counter never goes below the number it stands at, since the numbers under it have
// been given out, and must still be the version it was loaded as (tanimReddi); a missing
// series row fails the whole save. On success `yuklenen` holds what was saved.
TanimSonucu evrakSayaclariniKaydet(const QSqlDatabase& db, const QMap<QString, QString>& degerler,
                                   QMap<QString, YukluSayac>& yuklenen);

}  // namespace onm
