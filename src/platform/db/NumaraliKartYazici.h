#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/Sorgu.h"

namespace onm {

// Writes cards of one table, each known by its number, inside the caller's transaction, for a
// bulk write: the live cards' numbers read once, the new cards sent `deste` to a statement.
// Table and column names are fixed texts, never input.
class NumaraliKartYazici {
  public:
    // `numara`: the number column; `anahtar`: the key column, one of `sutunlar`, the columns a
    // card's values fill in that order.
    NumaraliKartYazici(const QSqlDatabase& db, const QString& tablo, const QString& numara,
                       const QString& anahtar, const QStringList& sutunlar, int deste = 250);
    // Rewrites the live card of number `no`, or adds it (a card deleted since is added again).
    // Answers the key the live card had before (empty for a new card). A new card waits to be
    // sent with the next ones; a rewrite sends the waiting ones first.
    QString yaz(qlonglong no, const QVariantList& degerler, const QString& yeniAnahtar);
    // Sends the waiting new cards; the caller's last step before it reads the table or commits.
    void gonder();

  private:
    QSqlDatabase db_;
    QString tablo_, numara_, anahtar_, guncelle_;
    CokSatirliEkleme ekle_;
    int deste_;
    QVector<QVariantList> bekleyen_;
    bool okundu_ = false;
    QHash<qlonglong, QString> kayitli_;  // number -> key of the live card
};

}  // namespace onm
