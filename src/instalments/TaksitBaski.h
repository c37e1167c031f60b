#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

namespace onm {

// The templates and printer keys of the instalment windows.
inline const QString TaksitMakbuzSablonu = QStringLiteral("Tahsilat.xlsx");
inline const QString TaksitMakbuzYaziciAnahtari = QStringLiteral("Taksit_TahSilat");
inline const QString TaksitRaporSablonu = QStringLiteral("Taksit_Rpr.xlsx");
inline const QString TaksitRaporYaziciAnahtari = QStringLiteral("Taksit_Rpr");

// Fills the template's first sheet with the cells in order and sends it to the printer or
// opens it in the spreadsheet program. A missing template runs the missing-template rule; a
// failure to send is told. False when nothing was sent.
bool hucreleriGonder(const QString& sablon, const QVector<std::pair<QString, QVariant>>& hucreler,
                     bool yaziciya, const QString& yazici);
bool hucreleriGonder(const QString& sablon, const QMap<QString, QVariant>& hucreler, bool yaziciya,
                     const QString& yazici);

}  // namespace onm
