/*
 * Supplies the dispatch note list's captions, two fixed document types, template and entry window
 * to BelgeListesi, which does the rest.
 */
#include "documents/lists/IRSALIYELIST.h"

namespace onm {
namespace {

const BelgeListesiTanimi& tanimi() {
    // Static because the base class keeps a reference; the grid starts at 1700, below the stock
    // filter row.
    static const BelgeListesiTanimi t{
        "IRSALIYELIST",
        QStringLiteral("İrsaliye Listesi"),
        BelgeListesiTuru::Irsaliye,
        QStringLiteral("İrs.Türü"),
        QStringLiteral("Baş.İrs.No."),
        QStringLiteral("Bit.İrs.No."),
        {QStringLiteral("Alış İrsaliyesi"), QStringLiteral("Satış İrsaliyesi")},
        QStringLiteral("İrsaliye_Listesi"),
        QStringLiteral("IrsList.xlsx"),
        QStringLiteral("IRSALIYE"),
        {SatirSutunu::BA, SatirSutunu::Miktar},
        true,
        true,
        1700};
    return t;
}

}  // namespace

IRSALIYELIST::IRSALIYELIST() : BelgeListesi(tanimi()) {}

}  // namespace onm
