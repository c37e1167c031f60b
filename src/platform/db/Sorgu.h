#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <initializer_list>

namespace onm {

// A statement with bound values that throws VeriHatasi instead of failing quietly. Without
// values it runs unprepared, since the server cannot prepare schema statements.
class Sorgu {
  public:
    Sorgu(const QSqlDatabase& db, const QString& sql);
    Sorgu(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> degerler);

    Sorgu& bagla(const QVariant& deger);
    Sorgu& calistir();
    bool sonraki() { return q_.next(); }
    QVariant deger(int sira) const { return q_.value(sira); }
    QVariant deger(const QString& sutun) const { return q_.value(sutun); }
    QVariant sonEklenen() const { return q_.lastInsertId(); }
    int etkilenen() const { return q_.numRowsAffected(); }
    QSqlQuery& ham() { return q_; }

  private:
    QString sql_;
    QVariantList degerler_;
    QSqlQuery q_;
};

// A statement a save runs once per line: prepared on its first run, then only bound and run
// again, so a document of many lines parses it once (and the server prepares it once).
class HazirSorgu {
  public:
    HazirSorgu(const QSqlDatabase& db, const QString& sql);

    // Binds the values in order and runs the statement; a result left open before is closed.
    HazirSorgu& calistir(std::initializer_list<QVariant> degerler);
    HazirSorgu& calistir(const QVariantList& degerler);
    bool sonraki() { return q_.next(); }
    QVariant deger(int sira) const { return q_.value(sira); }
    int etkilenen() const { return q_.numRowsAffected(); }
    // Whether the run gave a row; the result is closed after.
    bool satirVar();
    // Closes the result, so the connection is free for the next statement.
    void bitir() { q_.finish(); }

  private:
    QSqlDatabase db_;
    QString sql_;
    QSqlQuery q_;
    bool hazir_ = false;
};

// The first column of the first row, or an invalid value when there is no row.
QVariant tekDeger(const QSqlDatabase& db, const QString& sql,
                  std::initializer_list<QVariant> degerler = {});
void calistir(const QSqlDatabase& db, const QString& sql,
              std::initializer_list<QVariant> degerler = {});
// The first column of every row as text; rows without a value there are left out.
QStringList ilkSutun(const QSqlDatabase& db, const QString& sql,
                     std::initializer_list<QVariant> degerler = {});

// Columns of a table in their order; the table name compared case-blind on both engines.
QStringList tabloSutunlari(const QSqlDatabase& db, const QString& tablo);

// Escapes "%", "_" and "\" for a LIKE pattern that ends in "ESCAPE '\'".
QString likeKacis(const QString& metin);

}  // namespace onm
