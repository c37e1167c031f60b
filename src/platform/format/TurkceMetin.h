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

// A typed figure taken apart: its sign, its whole digits without the thousands marks and its
// decimals. The one reading of a typed figure, whatever number type it goes into: "1.234,56",
// "1 234,56" (a space, a no-break space or a narrow no-break space between groups of three
// digits, as pasted figures carry them), "-12,5", "7", ",5" and "15," (a comma with no decimals
// after it). Nothing for text that is no number: "12 34", "1.23,4", "12a", "", ",".
struct SayiParcalari {
    bool negatif = false;
    QString tam;    // digits only; empty for none
    QString kesir;  // digits only; empty for none
};
std::optional<SayiParcalari> sayiParcala(const QString& metin);

// A typed figure read as sayiParcala reads it; nothing for text that is not a number.
std::optional<double> sayiOku(const QString& metin);

QString tarihMetni(const QDate& tarih);
std::optional<QDate> tarihOku(const QString& metin);

// Casing with the Turkish dotted and dotless i.
QString trKucuk(const QString& metin);
QString trBuyuk(const QString& metin);

}  // namespace onm
