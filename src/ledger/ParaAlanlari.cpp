/*
 * Works out the texts of the money block: amounts between YTL and the document's currency, and the
 * VAT contained in the YTL amount. Rules that can refuse go through kural, which hands them a
 * copy; the helpers throw SayiYok at an unreadable number or a zero divisor, and the copy is then
 * dropped. YTL is the pivot: a foreign amount or a rate is turned into YTL first, and other
 * figures are derived from that, so the VAT step comes last.
 */
#include "ledger/ParaAlanlari.h"

#include <functional>

#include "documents/Ondalik.h"
#include "statement/EkstreIslemleri.h"

namespace onm {
namespace {

// A rule step that met no number, or must divide by zero.
struct SayiYok {};

// Throws instead of returning an empty value, so the rules can chain conversions without checks.
// kural is what catches SayiYok; called outside a rule, this would let it escape.
Ondalik sayi(const QString& metin) {
    const auto d = Ondalik::oku(metin);
    if (!d) {
        throw SayiYok{};
    }
    return *d;
}

Ondalik bolum(const Ondalik& a, const Ondalik& b) {
    const auto d = bol(a, b);
    if (!d) {
        throw SayiYok{};
    }
    return *d;
}

// Rounds to the currency's decimals before writing. Later steps read the text back, so they
// calculate from the figure the user sees and not from hidden decimals.
QString maskeyle(const Ondalik& d, Doviz doviz) {
    return tutarMetni(d.yuvarla(tutarOndaligi(doviz)).sayi(), doviz);
}

// The rate a foreign currency uses; a zero rate cannot convert.
Ondalik kur(const ParaAlanlari& a) {
    const Ondalik r = sayi(a.kur);
    if (r.sifirMi()) {
        throw SayiYok{};
    }
    return r;
}

// The VAT the YTL amount contains at the rate in the rate box.
Ondalik icerilenKdv(const ParaAlanlari& a) {
    const auto v = kdvIcerigi(sayi(a.ytl), sayi(a.kdvOrani));
    if (!v) {
        throw SayiYok{};
    }
    return *v;
}

// Reads the rate box even when the VAT switch is off; a rate of 0 then gives A - A / 1 = 0. A rate
// text that is no number stops the whole calling rule.
void kdvYenile(ParaAlanlari& a) {
    a.kdvTutari = maskeyle(icerilenKdv(a), Doviz::Ytl);
}

// Runs a rule on a copy and takes it over only when every step read its numbers.
std::optional<QString> kural(ParaAlanlari& a, const std::function<void(ParaAlanlari&)>& adimlar) {
    // The steps overwrite fields one after another, so a failure halfway, with ytl rewritten but
    // euro not yet, would leave figures that disagree if they worked on `a` itself.
    ParaAlanlari b = a;
    try {
        adimlar(b);
    } catch (const SayiYok&) {
        return SayisalDegerMesaji;
    }
    a = b;
    return std::nullopt;
}

}  // namespace

// For 118 at 18 percent: 18 / 100 + 1 = 1.18, 118 / 1.18 = 100 net, so the VAT is 18. The inner
// division can be dereferenced unchecked because its divisor is the constant 100; the outer one is
// empty when the factor is zero.
std::optional<Ondalik> kdvIcerigi(const Ondalik& tutar, const Ondalik& oran) {
    const auto net = bol(tutar, *bol(oran, Ondalik(100)) + Ondalik(1));
    return net ? std::optional(tutar - *net) : std::nullopt;
}

// A text that names no currency gets the YTL mask.
QString sifirTutar(const QString& doviz) {
    return tutarMetni(0, dovizOku(doviz).value_or(Doviz::Ytl));
}

// Compares the first three characters after trimming: "391   Kdv" matches, "770   Kira" does not.
bool kdvHesapMetni(const QString& metin) {
    const QString ana = metin.trimmed().left(3);
    return ana == QLatin1String("191") || ana == QLatin1String("391");
}

// A text that names no currency changes nothing, not even the open boxes.
void dovizKurali(ParaAlanlari& a, ParaPenceresi p, const UstKurlar& kurlar) {
    const auto d = dovizOku(a.doviz);
    if (!d) {
        return;
    }
    tutarKutusunuAc(a);
    if (*d == Doviz::Usd) {
        a.kur = kurlar.usd;
    } else if (*d == Doviz::Euro) {
        a.kur = kurlar.euro;
    } else {
        a.kur = p == ParaPenceresi::Gider ? QStringLiteral("0,0000") : QStringLiteral("0,00");
        // Amounts are cleared for YTL alone. After a change to USD or EURO they stay as typed, not
        // yet matching the new rate, until an amount or rate rule runs.
        a.ytl = a.usd = a.euro = QStringLiteral("0,00");
    }
}

// An empty `d` compares unequal to every currency, so a text naming none opens the YTL box and
// closes the other two.
void tutarKutusunuAc(ParaAlanlari& a) {
    const auto d = dovizOku(a.doviz);
    a.ytlAcik = !d || *d == Doviz::Ytl;
    a.usdAcik = d == Doviz::Usd;
    a.euroAcik = d == Doviz::Euro;
}

// The open flags must be set first, since the rate is chosen from them. The VAT fields are left as
// they are.
void yeniKayitIcin(ParaAlanlari& a, const UstKurlar& kurlar) {
    tutarKutusunuAc(a);
    a.ytl = sifirTutar(QStringLiteral("YTL"));
    a.usd = sifirTutar(QStringLiteral("USD"));
    a.euro = sifirTutar(QStringLiteral("EURO"));
    a.kur = a.usdAcik ? kurlar.usd : a.euroAcik ? kurlar.euro : QStringLiteral("0,0000");
}

// Keeps the YTL amount and derives the document's currency from it: 1000 YTL at a rate of 4 gives
// 250 USD. The third currency is set to zero.
std::optional<QString> ytlBirakildi(ParaAlanlari& a) {
    return kural(a, [](ParaAlanlari& b) {
        if (b.ytl.isEmpty()) {
            b.ytl = QStringLiteral("0,00");
        }
        b.ytl = maskeyle(sayi(b.ytl), Doviz::Ytl);
        const auto d = dovizOku(b.doviz);
        if (d == Doviz::Usd) {
            b.usd = maskeyle(bolum(sayi(b.ytl), kur(b)), Doviz::Usd);
            b.euro = sifirTutar(QStringLiteral("EURO"));
        } else if (d == Doviz::Euro) {
            b.euro = maskeyle(bolum(sayi(b.ytl), kur(b)), Doviz::Euro);
            b.usd = sifirTutar(QStringLiteral("USD"));
        } else if (d == Doviz::Ytl) {
            b.usd = sifirTutar(QStringLiteral("USD"));
            b.euro = sifirTutar(QStringLiteral("EURO"));
        }
        kdvYenile(b);
    });
}

// In a EURO document the dollars cross through YTL, using the day's USD rate in and the document's
// rate out: 100 USD at 3 is 300 YTL, and at a EURO rate of 4 that is 75 EURO.
std::optional<QString> usdBirakildi(ParaAlanlari& a, const UstKurlar& kurlar) {
    return kural(a, [&](ParaAlanlari& b) {
        if (b.usd.trimmed().isEmpty()) {
            b.usd = QStringLiteral("0,00");
        }
        b.usd = maskeyle(sayi(b.usd), Doviz::Usd);
        const auto d = dovizOku(b.doviz);
        if (d == Doviz::Euro) {
            b.ytl = maskeyle(sayi(b.usd) * sayi(kurlar.usd), Doviz::Ytl);
            b.euro = maskeyle(bolum(sayi(b.ytl), kur(b)), Doviz::Euro);
        } else if (d) {
            // A USD document needs a rate other than zero. A YTL document carries a zero rate by
            // default, so there zero is accepted and gives zero YTL.
            b.ytl = maskeyle(sayi(b.usd) * (d == Doviz::Usd ? kur(b) : sayi(b.kur)), Doviz::Ytl);
            b.euro = sifirTutar(QStringLiteral("EURO"));
        }
        kdvYenile(b);
    });
}

// Mirror of usdBirakildi: in a USD document the euros cross through YTL at the day's EURO rate.
std::optional<QString> euroBirakildi(ParaAlanlari& a, const UstKurlar& kurlar) {
    return kural(a, [&](ParaAlanlari& b) {
        if (b.euro.trimmed().isEmpty()) {
            b.euro = QStringLiteral("0,00");
        }
        b.euro = maskeyle(sayi(b.euro), Doviz::Euro);
        const auto d = dovizOku(b.doviz);
        if (d == Doviz::Usd) {
            b.ytl = maskeyle(sayi(b.euro) * sayi(kurlar.euro), Doviz::Ytl);
            b.usd = maskeyle(bolum(sayi(b.ytl), kur(b)), Doviz::Usd);
        } else if (d) {
            b.ytl = maskeyle(sayi(b.euro) * (d == Doviz::Euro ? kur(b) : sayi(b.kur)), Doviz::Ytl);
            b.usd = sifirTutar(QStringLiteral("USD"));
        }
        kdvYenile(b);
    });
}

// The document's foreign amount stays fixed and YTL follows the new rate: 250 USD going from 4 to
// 5 moves YTL from 1000 to 1250. In a YTL document the rate is not read at all.
std::optional<QString> kurBirakildi(ParaAlanlari& a) {
    return kural(a, [](ParaAlanlari& b) {
        const auto d = dovizOku(b.doviz);
        if (d == Doviz::Usd) {
            b.ytl = maskeyle(sayi(b.usd) * kur(b), Doviz::Ytl);
            b.euro = sifirTutar(QStringLiteral("EURO"));
        } else if (d == Doviz::Euro) {
            b.ytl = maskeyle(sayi(b.euro) * kur(b), Doviz::Ytl);
            b.usd = sifirTutar(QStringLiteral("USD"));
        } else if (d == Doviz::Ytl) {
            b.usd = sifirTutar(QStringLiteral("USD"));
            b.euro = sifirTutar(QStringLiteral("EURO"));
        }
        kdvYenile(b);
    });
}

std::optional<QString> kdvDegisti(ParaAlanlari& a, bool acik, const QString& borcMetni,
                                  const QString& alacakMetni) {
    if (kdvHesapMetni(borcMetni) || kdvHesapMetni(alacakMetni)) {
        // The VAT accounts themselves take no VAT split; the boxes stay as they are.
        a.kdv = false;
        return std::nullopt;
    }
    return kural(a, [acik](ParaAlanlari& b) {
        b.kdv = acik;
        b.kdvAcik = acik;
        // Switching off reads no number, so it succeeds even when the amount box holds an
        // unreadable text.
        if (!acik) {
            b.kdvOrani = QStringLiteral("0");
            b.kdvTutari = sifirTutar(QStringLiteral("YTL"));
            return;
        }
        b.ytl = maskeyle(sayi(b.ytl), Doviz::Ytl);
        // Switching on starts at 18 whatever rate the box held before.
        b.kdvOrani = QStringLiteral("18");
        kdvYenile(b);
    });
}

// With the switch on, the rate typed is kept and the VAT amount follows from it; the YTL total
// does not change.
std::optional<QString> kdvOraniBirakildi(ParaAlanlari& a) {
    return kural(a, [](ParaAlanlari& b) {
        b.kdvAcik = b.kdv;
        if (!b.kdv) {
            b.kdvOrani = QStringLiteral("0");
            return;
        }
        b.ytl = maskeyle(sayi(b.ytl), Doviz::Ytl);
        b.kdvOrani = sayi(b.kdvOrani).duzMetin();
        b.kdvTutari = icerilenKdv(b).bicimle(KdvOraniMaskesi);
    });
}

// Inverse of kdvIcerigi, working the rate back from a typed VAT amount: 18 out of 118 leaves 100
// net, and 18 * 100 / 100 = 18 percent. A VAT amount equal to the total leaves zero net and is
// refused.
std::optional<QString> kdvTutariBirakildi(ParaAlanlari& a) {
    return kural(a, [](ParaAlanlari& b) {
        const Ondalik v = sayi(b.kdvTutari);
        const Ondalik net = sayi(b.ytl) - v;
        b.kdvOrani = bolum(v * Ondalik(100), net).bicimle(KdvOraniMaskesi);
    });
}

}  // namespace onm
