#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

namespace onm {

// One instalment of the report: its amount, what its live collection paid and what remains.
struct TaksitRaporSatiri {
    qlonglong kayitNo = 0;  // the collection linked, 0 while none
    QString evrakNo;
    int taksitNo = 0;
    QDate vade;
    QString hesapAdi;  // the live account's complete title; empty when there is none
    QString aciklama;
    double tutar = 0;
    double odenen = 0;    // in the instalment's currency
    QString odenenMetni;  // as shown: in the currency it was collected in
    double kalan = 0;
    QString paraBirimi;
    double kur = 0;
    bool odendi = false;  // the linked posting is live
};

// The live instalments (down payments left out) of the three currencies due on or after
// `baslangic`, with `hesapAdi` (apostrophes as blanks, trimmed) only those of the live account
// of exactly that complete title; by due date, then the collection's number, unpaid first.
QVector<TaksitRaporSatiri> taksitRaporu(const QSqlDatabase& db, const QDate& baslangic,
                                        const QString& hesapAdi);

// The amount texts of a row as the grid shows them.
QString raporTutari(double tutar, const QString& paraBirimi);

// The cells of the report workbook: the start date in B4 and one sheet row per report row
// from row 7, in the order of the grid's columns.
QVector<std::pair<QString, QVariant>> raporHucreleri(const QDate& baslangic,
                                                     const QVector<TaksitRaporSatiri>& satirlar);

}  // namespace onm
