#pragma once

#include <QJsonArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace onm::test {

// A workbook written by openpyxl, a writer that shares no code with ours: `satirlar` from row 1,
// a null value leaving its cell empty.
void disKitapYaz(const QString& yol, const QVector<QVariantList>& satirlar);

// A stock sheet row (29 columns) with the usual columns filled: price 10,5 YTL, units Adet/Koli,
// factor 12 ("Çarpan", O), VAT 18 ("KDV", P), account 153, warehouse 01.
QVariantList stokSatiri(const QVariant& id, const QVariant& sid2, const QString& kod,
                        const QString& ad, const QVariant& sonAlis, const QVariant& miktar,
                        const QVariant& lot = {});
// An account sheet row (28 columns) with balances in YTL, USD and EURO.
QVariantList hesapSatiri(const QVariant& id, const QString& mid1, const QString& unvan, int anaHs,
                         const QString& sehir, const QString& ulke, const QVariant& ytl,
                         const QVariant& usd, const QVariant& euro);

// A sale line of the card out of warehouse 01 to the customer `mid1`, as the invoice writes it:
// a posting of the card (and of the customer) that is not its opening.
void stokSatisiYaz(const QSqlDatabase& db, const QString& sid2, double miktar,
                   const QString& mid1 = QStringLiteral("0999"));

// The kept sums as text, one line per row that holds postings: the day's sums of the ledger
// ("M date debit credit kind amounts at 0 to 4 decimals count") and the current-account
// balances ("C group id currency debit credit count").
QStringList tutulanToplamlar(const QSqlDatabase& db);
// The same sums built afresh from the ledger by the statements that first filled them (in a
// transaction rolled back, so the kept ones stay as they were).
QStringList defterdenToplamlar(const QSqlDatabase& db);

// The kept stock sums as text, one line per row that holds movements: the balances ("S card
// unit warehouse quantity count") and the purchase summary ("A card kind price amount amounts
// quantity-in prices count", the kind 1 for an opening below nothing, 0 for a purchase).
QStringList tutulanStokToplamlari(const QSqlDatabase& db);
// The same built afresh from the ledger by the statements that filled them (rolled back).
QStringList defterdenStokToplamlari(const QSqlDatabase& db);
// Those statements: the schema steps' fills of the stock sums, in step order.
QStringList stokToplamlariniDolduran();

}  // namespace onm::test
