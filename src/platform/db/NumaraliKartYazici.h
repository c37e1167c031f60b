#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/CokSatirliGuncelleme.h"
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
    // Rewrites the live card of number `no`, or adds it. Answers the key the live card had
    // before (empty for a new card). Cards wait to be sent with the next ones, new cards first
    // and then the rewrites; a card written again sends what waits first. A rewritten card
    // another user deleted meanwhile is added again when sent.
    QString yaz(qlonglong no, const QVariantList& degerler, const QString& yeniAnahtar);
    // Sends the waiting cards; the caller's last step before it reads the table or commits.
    void gonder();

  private:
    QSqlDatabase db_;
    CokSatirliEkleme ekle_;
    CokSatirliGuncelleme guncelle_;
    QString tablo_, numara_, anahtar_;
    int deste_;
    QVector<QVariantList> bekleyen_;            // new cards: values, number, Sil
    QVector<QVariantList> bekleyenGuncelleme_;  // rewrites: number, values
    QSet<qlonglong> bekleyenNumaralar_;
    bool okundu_ = false;
    QHash<qlonglong, QString> kayitli_;  // number -> key of the live card
};

}  // namespace onm
