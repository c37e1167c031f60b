#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace onm {

// Number and date texts as a Turkish-regional-settings user reads and types them:
// "," decimal, "." thousands, "DD.MM.YYYY" dates.

// Formats by a pattern mask of "#", "0", "," and "." ("##,###0.00", "#####0.000", "##,###"):
// "0" a digit always shown, "#" one shown only when significant, "," thousands grouping.
// Rounds half away from zero on the value's shortest decimal form, so 1.005 gives "1,01".
QString sayiBicimle(double deger, const QString& maske);

// Rounds half away from zero to the given decimals, on the same decimal form.
double yuvarla(double deger, int basamak);

// Reads "1.234,56", "-12,5" or "7"; nothing for text that is not a number.
std::optional<double> sayiOku(const QString& metin);

QString tarihMetni(const QDate& tarih);
std::optional<QDate> tarihOku(const QString& metin);

// Casing with the Turkish dotted and dotless i.
QString trKucuk(const QString& metin);
QString trBuyuk(const QString& metin);

}  // namespace onm
