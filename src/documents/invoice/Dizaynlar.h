#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace onm {

// One row of a print layout as the designer shows it: the position split into its column
// letter (the first character) and the rest.
struct DizaynSatiri {
    QString id;
    QString alan;
    QString dikey;
    QString yatay;
    QVariant durum;  // 1 prints; null prints too; 0 does not
    QString surum;   // the row's version, read with it

    bool basilir() const { return durum.isNull() || durum.toString().trimmed() != "0"; }
};

namespace dizaynlar {

// Every layout name, a row without a name as an empty one.
QStringList adlar(const QSqlDatabase& db);
// The rows of a layout in the order they were added, each with its version.
QVector<DizaynSatiri> satirlar(const QSqlDatabase& db, const QString& dizayn);
// Rewrites the row of `id`, or adds a row when `id` is empty. Stored as given: the position
// is the column letter followed by the row number. A row changed or deleted since the window
// read its version `yuklenen` is refused (SurumMesaji::Kayit) and nothing is written; writing
// a row that is gone otherwise is a VeriHatasi.
std::optional<QString> kaydet(const QSqlDatabase& db, const QString& id, const QString& dizayn,
                              const QString& alan, const QString& konum, bool basilir,
                              const QString& yuklenen);
// Removes the row for good, only the version `yuklenen` the window read.
std::optional<QString> sil(const QSqlDatabase& db, const QString& id, const QString& yuklenen);

}  // namespace dizaynlar
}  // namespace onm
