#pragma once

#include <QSqlDatabase>
#include <QString>

// A stock balance is a sum of stored quantities, each line's kept on its own (a piece of a box of
// 12 is 0,083333333333 KUTU), so the sum carries a tail nobody typed: twelve pieces add up to
// 0,999999999996. Wherever a balance is shown or tested against zero (the stock balance, the
// movement statement, the decreasing stock, the stock picker, the carry to the next year) it is
// first rounded to one precision, so a box sold piece by piece is empty and twelve pieces are a
// box.
namespace onm {

inline constexpr int StokBakiyeBasamagi = 6;

// A sum of stored quantities rounded to StokBakiyeBasamagi decimals, half away from zero; a
// balance that rounds to nothing is 0, never -0.
double stokBakiyesi(double toplam);

// Whether a sum of stored quantities leaves nothing in stock.
bool stokBakiyesiSifirMi(double toplam);

// SQL: the same rounding of a sum of quantities, in the engine of `db`, for a balance a
// statement formats itself.
QString stokBakiyesiSql(const QString& ifade, const QSqlDatabase& db);

}  // namespace onm
