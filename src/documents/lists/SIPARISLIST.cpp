/*
 * Describes the order list to BelgeListesi, which does the work, through one fixed definition
 * handed over by the constructor.
 */
#include "documents/lists/SIPARISLIST.h"

namespace onm {
namespace {

// The type list holds the captions of the two order types, read when the window loads.
const BelgeListesiTanimi& tanimi() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every window opened. The values are matched by position: a field added to
    // BelgeListesiTanimi must get its value here in the same place.
    static const BelgeListesiTanimi t{"SIPARISLIST",
                                      QStringLiteral("Sipariş Listesi"),
                                      BelgeListesiTuru::Siparis,
                                      QStringLiteral("Sip.Türü"),
                                      QStringLiteral("Baş.Sip.No."),
                                      QStringLiteral("Bit.Sip.No."),
                                      {},
                                      QStringLiteral("Sipariş_Listesi"),
                                      QStringLiteral("SipList.xlsx"),
                                      QStringLiteral("SIPARIS"),
                                      {SatirSutunu::BA, SatirSutunu::Miktar},
                                      true,
                                      false,
                                      1700};
    return t;
}

}  // namespace

SIPARISLIST::SIPARISLIST() : BelgeListesi(tanimi()) {}

}  // namespace onm
