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
