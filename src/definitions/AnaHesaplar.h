#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "definitions/TanimMotoru.h"

namespace onm {

// One main account of the chart as the chart window lists it.
struct AnaHesapSatiri {
    int kod = 0;
    QString ad;
    bool aktive = false;
    QString k1, k2, k3, k4;
    bool cmzn = false;
    bool dhs = false;
    QString surum;  // the version of the columns the chart window edits (anaHesapKaynagi)
};

// The three yes/no flags a click in the chart switches.
enum class AnaHesapBayragi { Aktive, Cmzn, Dhs };

// The named main accounts whose name contains `arama` (letter case ignored, Turkish i
// included); every named one for an empty text. In code order.
QList<AnaHesapSatiri> anaHesapListesi(const QSqlDatabase& db, const QString& arama);
// The account as the chart window edits it: its name, four short values and three flags, and
// no other column, so a write of another column by another window is no change to it.
SurumKaynagi anaHesapKaynagi(int kod);
// Stores the flag of the account at once; the result holds the new version.
TanimSonucu anaHesapBayragiYaz(const QSqlDatabase& db, int kod, AnaHesapBayragi bayrak, bool deger,
                               const QString& surum);
// Stores the name (trimmed) and the four short values (as typed) of an existing account; the
// result holds the new version.
TanimSonucu anaHesapKaydet(const QSqlDatabase& db, int kod, const QString& ad, const QStringList& k,
                           const QString& surum);

// The two-level tree of the chart: every main account with the sub-accounts filed under it.
struct AltHesapDugumu {
    QString anahtar;  // "a" + the eight-character code
    QString metin;    // "120.01.001 Name"
};
struct AnaHesapDugumu {
    QString anahtar;  // "a" + the main account
    QString metin;    // "120 Name"
    QList<AltHesapDugumu> altlar;
};
// Sub-accounts whose main account is not in the chart have no place in it and are left out.
QList<AnaHesapDugumu> anaHesapAgaci(const QSqlDatabase& db);

}  // namespace onm
