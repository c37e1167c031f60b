#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <unordered_map>

#include "platform/db/Sorgu.h"

namespace onm {

// An insert of `satir` rows of those columns into the table, one bound value each. Table and
// column names are fixed texts or read from the catalogue (quoted by the caller), never input.
QString eklemeKomutu(const QString& tablo, const QStringList& sutunlar, int satir = 1);

// The rows, each one value per column, as one array per column in the server's own text of an
// array, for the server to take apart with `unnest`.
QVariantList sutunDizileri(const QVector<QVariantList>& satirlar, qsizetype sutunSayisi);

// Rows of one table sent many to a statement: the server answers each statement once, so a
// bulk writer that sent its rows one by one would wait for as many answers. A statement is
// prepared once per row count, so a run of full batches parses it once.
class CokSatirliEkleme {
  public:
    CokSatirliEkleme(const QSqlDatabase& db, const QString& tablo, const QStringList& sutunlar);
    // Sends the rows, each one value per column in their order, in one statement; throws
    // VeriHatasi when the engine refuses it (then none of them is written).
    void gonder(const QVector<QVariantList>& satirlar);

    // The server only: the rows as one array per column, each in the server's own text of an
    // array (as it gives an aggregate of a column out), all of one length; throws as gonder.
    void dizilerleGonder(const QVariantList& diziler);

  private:
    QSqlDatabase db_;
    QString tablo_;
    QStringList sutunlar_;
    std::unordered_map<int, HazirSorgu> komutlar_;  // by row count; the server's one form under 0
};

}  // namespace onm
