#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/SorguParcasi.h"

struct sqlite3_stmt;

namespace onm {

// The kind of a value the driver gave, as `SatirOkuyucu::tur` tells it.
char degerTuru(const QVariant& d);

// How long a reader's statement lives on SQLite: prepared for this reader alone, or kept
// prepared on the connection for the next reader of the same text (a statement read at every
// save, whose parsing would cost as much as its rows).
enum class IfadeOmru { Tek, Baglantida };

// Reads the rows of a statement one forward, value by value, for reports of many rows: on
// SQLite straight from the library (no row of values is made for each row read), on the server
// through the driver. Values come as the driver gives them: text, a number, or null.
class SatirOkuyucu {
  public:
    // Prepares and runs the statement with its values bound in order.
    SatirOkuyucu(const QSqlDatabase& db, const SorguParcasi& parca,
                 IfadeOmru omur = IfadeOmru::Tek);
    ~SatirOkuyucu();
    SatirOkuyucu(const SatirOkuyucu&) = delete;
    SatirOkuyucu& operator=(const SatirOkuyucu&) = delete;

    bool sonraki();
    int sutunSayisi() const;
    bool bos(int sutun) const;
    // The kind of the value: 'N' null, 'I' a whole number, 'D' a decimal one, 'S' anything else
    // (read as text).
    char tur(int sutun) const;
    QString metin(int sutun) const;
    // The same for a column whose values repeat (a group's name, a unit): a value as the row
    // before it gives the text made then, shared, instead of a new one.
    QString tekrarli(int sutun);
    // The text's UTF-8 bytes, valid until the next row (or the next call for that column).
    QByteArrayView bayt(int sutun);
    double sayi(int sutun) const;
    qlonglong tamsayi(int sutun) const;
    // A number, or an invalid value where the column is null.
    QVariant sayiYaDaBos(int sutun) const;

  private:
    void sqliteHazirla(const QSqlDatabase& db, const SorguParcasi& parca, IfadeOmru omur);
    // Finalizes the statement, or gives a kept one back to the connection.
    void birak();
    // The driver's value of the column in the current row. The driver converts a value anew
    // each time it is asked, and a reader asks a value's kind before its contents: the last
    // value asked is kept.
    const QVariant& surucuDegeri(int sutun) const;

    struct Onceki {
        QByteArray bayt;
        QString metin;
    };
    std::vector<Onceki> onceki_;
    std::vector<QByteArray> baytlar_;
    sqlite3_stmt* ifade_ = nullptr;
    // Set while the reader uses a statement kept on the connection: given back, not finalized.
    bool* tutulanMesgul_ = nullptr;
    std::unique_ptr<Sorgu> sorgu_;
    mutable int sonSutun_ = -1;
    mutable QVariant sonDeger_;
};

}  // namespace onm
