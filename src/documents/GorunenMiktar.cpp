/*
 * Picks which of a stock row's two stored figures is shown, and turns the figure into text with or
 * without its unit.
 */
#include "documents/GorunenMiktar.h"

namespace onm {
namespace {

// A stored figure by its shortest decimal form; none when missing.
std::optional<Ondalik> okunan(const QVariant& v) {
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    // Null is tested apart from the conversion, so a missing column is not mistaken for a stored
    // 0.
    if (v.isNull() || !tamam) {
        return std::nullopt;
    }
    return Ondalik::sayidan(d);
}

}  // namespace

GorunenMiktar gorunenMiktar(const QVariant& birinci, const QVariant& ikinci, const QString& birim1,
                            const QString& birim2) {
    const Ondalik ikinciMiktar = okunan(ikinci).value_or(Ondalik());
    // A missing second figure counts as 0 and leads to the first unit.
    if (!ikinciMiktar.sifirMi()) {
        return {ikinciMiktar, birim2, okunan(birinci), true};
    }
    return {okunan(birinci).value_or(Ondalik()), birim1, std::nullopt, false};
}

QString gorunenMiktarMetni(const Ondalik& miktar, const QString& maske) {
    return miktar.bicimleKesmeden(maske.isEmpty() ? QStringLiteral("##,###0.00") : maske);
}

QString birimliMiktarMetni(const Ondalik& miktar, const QString& ikinciBirim,
                           const QString& maske) {
    const QString metin = gorunenMiktarMetni(miktar, maske);
    // An empty figure stays empty rather than showing a unit alone.
    return ikinciBirim.isEmpty() || metin.isEmpty() ? metin
                                                    : metin + QLatin1Char(' ') + ikinciBirim;
}

}  // namespace onm
