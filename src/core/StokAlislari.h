#pragma once

#include <QString>

#include "core/Kodlar.h"

// Which stock rows price a card, the one answer of every reader that averages or picks a
// purchase cost (the stock balance, per card and per lot, with the purchase sums kept beside
// the ledger; the stock picker; the company transfer's price of the stock it carries). A
// purchase, and an opening of stock on hand, take goods in at what they cost. An opening below
// nothing (a negative quantity taken in at its negative value, as the stock card and the
// company transfer open a balance sold beyond stock) is no purchase: it stands for units
// already sold. Its cost prices the card only while the card has nothing else taken in; once
// the card is bought again, its purchases price what is on hand. The kept sums hold the two
// kinds apart in Stok_Alis_Ozeti.Eksi_Acilis; their triggers and fill (schema step 0170) tell
// them by the same condition as alisTuru.
namespace onm {

enum class AlisTuru { Alis = 0, EksiAcilis = 1 };

// The live rows an average of purchase costs reads: posting `k` takes goods into stock on the
// card's debit side (`B_MID`), on a stock (153) or service (0) account, by its stock row `s`.
inline QString stokAlisKosulu(const QString& k = QStringLiteral("k"),
                              const QString& s = QStringLiteral("s")) {
    return QStringLiteral(
               "%1.Sil = 0 AND %2.Giren1 <> 0 AND %1.B_Hs IN (%3, %4) AND %1.B_MID IS NOT NULL")
        .arg(k, s)
        .arg(AnaHesapKodu::Ticari_Mallar)
        .arg(AnaHesapKodu::Hizmet_Karti);
}

// SQL: the kind (AlisTuru) of such a row; an opening is told by its posting kind.
inline QString alisTuru(const QString& k = QStringLiteral("k"),
                        const QString& s = QStringLiteral("s")) {
    return QStringLiteral("CASE WHEN %1.islem_Kod = %3 AND %2.Giren1 < 0 THEN %4 ELSE %5 END")
        .arg(k, s)
        .arg(IslemKodu::Devir_Kaydi)
        .arg(static_cast<int>(AlisTuru::EksiAcilis))
        .arg(static_cast<int>(AlisTuru::Alis));
}

// SQL: an aggregate over a group's purchases or, where they give none (NULL), over its openings
// below nothing. `toplam(kosul)` makes the aggregate over the rows meeting the condition.
template <typename Toplam>
QString alisYoksaEksiAcilis(const QString& k, const QString& s, Toplam toplam) {
    const QString tur = alisTuru(k, s);
    return QStringLiteral("COALESCE(%1, %2)")
        .arg(
            toplam(QStringLiteral("%1 = %2").arg(tur).arg(static_cast<int>(AlisTuru::Alis))),
            toplam(QStringLiteral("%1 = %2").arg(tur).arg(static_cast<int>(AlisTuru::EksiAcilis))));
}

}  // namespace onm
