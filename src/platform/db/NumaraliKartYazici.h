#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db/Sorgu.h"

namespace onm {

// Writes cards of one table, each known by its number, inside the caller's transaction, for a
// bulk write: the live cards' numbers read once, the insert prepared once for all the rows.
// Table and column names are fixed texts, never input.
class NumaraliKartYazici {
  public:
    // `numara`: the number column; `anahtar`: the key column, one of `sutunlar`, the columns a
    // card's values fill in that order.
    NumaraliKartYazici(const QSqlDatabase& db, const QString& tablo, const QString& numara,
                       const QString& anahtar, const QStringList& sutunlar);
    // Rewrites the live card of number `no`, or adds it (a card deleted since is added again).
    // Answers the key the live card had before (empty for a new card).
    QString yaz(qlonglong no, const QVariantList& degerler, const QString& yeniAnahtar);

  private:
    QSqlDatabase db_;
    QString tablo_, numara_, anahtar_, guncelle_;
    HazirSorgu ekle_;
    bool okundu_ = false;
    QHash<qlonglong, QString> kayitli_;  // number -> key of the live card
};

}  // namespace onm
