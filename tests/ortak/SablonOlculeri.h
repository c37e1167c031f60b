#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <utility>
#include <vector>

#include "platform/xlsx/CalismaKitabi.h"

namespace onm::test {

// A kind of value the program writes into its templates, with the widest value of the kind.
// A template names the cells it is written into by kind, in the defined names
// "Yazilan_<kind>"; a range wider than one column gives each row's value the whole row of the
// range, from its first cell on.
struct YazimTuru {
    const char* ad;
    QString enGenis;
    bool sayi;  // a number or a date: it never wraps, and shows "###" when cut
};
const std::vector<YazimTuru>& yazimTurleri();

// What does not show whole in a template as the office program prints it: each cell it names
// for a kind too narrow for the kind's widest value at its font (unless it wraps within its own
// row's height or shrinks to no less than 60 per cent), and heading rows that do not repeat.
QStringList sablonKusurlari(const CalismaKitabi& kitap);

// Why heading rows do not repeat on every page a sheet prints on, or nothing: the office
// program repeats only absolute rows ("$7:$7"), and a list of many rows runs over a page.
QString baslikKusuru(const QString& basliklar, bool liste);

// The cells a print writes (address, value) that hold a kind's widest value (a date of
// 31.12.2026, a number of three letters and eleven digits, 99.999.999,99, the long title or bank,
// words) where the template names no cell of that kind (or, when no cell holds one, that): what the
// print code writes, held against what the template is measured for.
QStringList isaretsizYazimlar(const CalismaKitabi& kitap,
                              const QVector<std::pair<QString, QVariant>>& hucreler);
template <typename Hucreler>
QStringList isaretsizYazimlar(const CalismaKitabi& kitap, const Hucreler& hucreler) {
    QVector<std::pair<QString, QVariant>> v;
    for (const auto& [adres, deger] : hucreler) {
        v.push_back({adres, deger});
    }
    return isaretsizYazimlar(kitap, v);
}

}  // namespace onm::test
