#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "core/Oturum.h"
#include "platform/db/Sorgu.h"

namespace onm::olcum {

// Writes the rows of one table many at a time: one INSERT with many rows of bound values
// instead of one statement per row (a round trip each on the server).
class TopluYazici {
  public:
    TopluYazici(const QSqlDatabase& db, const QString& tablo, const QStringList& sutunlar,
                int satirBasina = 500)
        : db_(db), tablo_(tablo), sutunlar_(sutunlar), satirBasina_(satirBasina), tam_(db) {
        tam_.prepare(sql(satirBasina_));
    }
    ~TopluYazici() { bosalt(); }
    TopluYazici(const TopluYazici&) = delete;
    TopluYazici& operator=(const TopluYazici&) = delete;

    void ekle(const QVariantList& satir) {
        bekleyen_ << satir;
        if (bekleyen_.size() == satirBasina_ * sutunlar_.size()) {
            yaz(tam_);
        }
    }

    // Writes what is still waiting.
    void bosalt() {
        if (bekleyen_.isEmpty()) {
            return;
        }
        QSqlQuery kalan(db_);
        kalan.prepare(sql(static_cast<int>(bekleyen_.size() / sutunlar_.size())));
        yaz(kalan);
    }

  private:
    QString sql(int satir) const {
        const QString tek =
            QStringLiteral("(") +
            QStringList(sutunlar_.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
            QStringLiteral(")");
        return QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                   .arg(tablo_, sutunlar_.join(QLatin1Char(','))) +
               QStringList(satir, tek).join(QLatin1Char(','));
    }

    void yaz(QSqlQuery& q) {
        for (int i = 0; i < bekleyen_.size(); ++i) {
            q.bindValue(i, bekleyen_[i]);
        }
        if (!q.exec()) {
            qFatal("%s", qPrintable(q.lastError().text()));
        }
        bekleyen_.clear();
    }

    QSqlDatabase db_;
    QString tablo_;
    QStringList sutunlar_;
    int satirBasina_;
    QSqlQuery tam_;
    QVariantList bekleyen_;
};

// Runs `doldur` with the tables' secondary indexes dropped, and builds them again after: one
// build per index is far quicker than keeping it up row by row through a large fill. Keys
// (and the indexes of constraints) stay.
inline void indekslerSonra(const QSqlDatabase& db, const QStringList& tablolar,
                           const std::function<void()>& doldur) {
    const bool sunucu = oturum().DepolamaModu == DepolamaSunucu;
    QStringList kucuk;
    for (const QString& t : tablolar) {
        kucuk << QStringLiteral("'%1'").arg(t.toLower());
    }
    const QString liste = kucuk.join(QLatin1Char(','));
    const QString sorgu = sunucu
                              ? QStringLiteral(
                                    "SELECT indexname, indexdef FROM pg_indexes WHERE tablename IN "
                                    "(%1) AND indexname NOT IN (SELECT conname FROM pg_constraint)")
                                    .arg(liste)
                              : QStringLiteral(
                                    "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                    "sql IS NOT NULL AND LOWER(tbl_name) IN (%1)")
                                    .arg(liste);
    std::vector<std::pair<QString, QString>> indeksler;
    QSqlQuery q(db);
    q.exec(sorgu);
    while (q.next()) {
        indeksler.emplace_back(q.value(0).toString(), q.value(1).toString());
    }
    for (const auto& i : indeksler) {
        calistir(db, QStringLiteral("DROP INDEX %1").arg(i.first));
    }
    doldur();
    for (const auto& i : indeksler) {
        calistir(db, i.second);
    }
}

}  // namespace onm::olcum
