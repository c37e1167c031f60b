#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <unordered_map>

#include "platform/db/Sorgu.h"

namespace onm {

// Stored rows of one table rewritten many to a statement, each found by its number: the server
// answers each statement once, so a bulk writer that rewrote its rows one by one would wait for
// as many answers, and the kept sums' statement triggers take a statement's rows at once.
// Table and column names are fixed texts, never input.
class CokSatirliGuncelleme {
  public:
    // `anahtar`: the number column a row is found by; `sutunlar`: the columns set; `korunan`:
    // those of them that keep the stored value where a row gives none; `kosul`: a further
    // condition on the stored rows, on columns the rewrite does not set; `donen`: the column
    // whose new values `gonder` answers (the number or one the rewrite sets, never kept).
    CokSatirliGuncelleme(const QSqlDatabase& db, const QString& tablo, const QString& anahtar,
                         const QStringList& sutunlar, const QString& donen,
                         const QStringList& korunan = {}, const QString& kosul = {});
    // Rewrites the stored rows; each row is the number of the one it rewrites and then one
    // value per column in their order. A number appears once a call (of two rows for one stored
    // row the engine would keep either). A stored row that already holds the values is left as
    // it is. Answers the `donen` values of the rows found (rewritten or left); throws VeriHatasi
    // when the engine refuses the statement (then none is written).
    QSet<qlonglong> gonder(const QVector<QVariantList>& satirlar);

  private:
    QString yeniDeger(const QString& kaynak, int i) const;
    QString atamalar(const QString& kaynak) const;
    QString farklar(const QString& kaynak) const;
    QString kosulu() const;
    QString numaraKosulu() const;
    QString guncellemeKomutu(const QString& kaynak) const;
    HazirSorgu& degerKomutu(int adet);
    HazirSorgu& diziKomutu();
    QSet<qlonglong> degismeyenler(const QVector<QVariantList>& numaralar);

    QSqlDatabase db_;
    QString tablo_, anahtar_, donen_, kosul_;
    QStringList sutunlar_, korunan_;
    QString numaraDizisi_;                          // the server's: the numbers as one bound array
    std::unordered_map<int, HazirSorgu> komutlar_;  // by row count; the server's one form under 0
};

}  // namespace onm
