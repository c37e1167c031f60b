#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "definitions/TanimMotoru.h"

namespace onm {

inline const QString PersonelAdiGiriniz = QStringLiteral("Lütfen Personel Adını Giriniz.");
inline const QString SilinecekHesabiSecin = QStringLiteral("Lütfen Önce Silinecek Hesabı Seçin");

// The name of the personnel account of that code, or nothing.
std::optional<QString> personelAdi(const QSqlDatabase& db, const QString& kod);
// The personnel account of a code as one stored record, and its version as stored now: the
// window reads it with the name inside one TutarliOkuma.
SurumKaynagi personelKaynagi(const QString& kod);
QString personelSurumu(const QSqlDatabase& db, const QString& kod);
// Saves the name (as typed) under the code, or under a new code (empty `kod`): the highest
// personnel code + 1, four digits with leading zeros. An existing account keeps its group and
// kind; a new one is 791 / "01" / code, usable on both the cash and the account screens. An
// account of the code must still be the version `yuklenen` the window loaded (tanimReddi:
// nothing written otherwise); the result carries the saved account's version.
TanimSonucu personelKaydet(const QSqlDatabase& db, const QString& kod, const QString& ad,
                           const QString& yuklenen);
// Removes the personnel account of the code for good, only the version `yuklenen` the window
// loaded (tanimReddi).
TanimSonucu personelSil(const QSqlDatabase& db, const QString& kod, const QString& yuklenen);
// The personnel whose name or code contains the text (letter case ignored): code and name.
QList<QStringList> personelListesi(const QSqlDatabase& db, const QString& arama);

}  // namespace onm
