/*
 * Converts cash amounts between the text of the boxes, numbers and the posting record. tutarOku is
 * the single reader of a box, used by tutarlariOku for a whole posting, and tutarlariYaz copies
 * the result into the record. paraTuru maps a currency's name to Para, on which the choice of mask
 * and the check for a missing rate depend.
 */
#include "cash/KasaOrtak.h"

#include "core/Kaydedici.h"

#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {

QString tutarMetni(double tutar, Para para) {
    switch (para) {
        case Para::Ytl:
            // The format call must come before the return below, which takes its mask from the
            // session's SeciliFormat.
            TUTARFORMAT();
            break;
        case Para::Usd:
            DVZ1TUTARFORMAT();
            break;
        case Para::Euro:
            DVZ2TUTARFORMAT();
            break;
    }
    return sayiBicimle(tutar, oturum().SeciliFormat);
}

QString girisMaskesiyle(double tutar, Para para) {
    const Oturum& o = oturum();
    const QString& maske = para == Para::Ytl   ? o.TutarFormat
                           : para == Para::Usd ? o.Dvz1TutarFormat
                                               : o.Dvz2TutarFormat;
    return sayiBicimle(tutar, maske);
}

double tutarOku(const QString& metin) {
    // A blank box counts as 0, so leaving an amount empty is not an error.
    if (metin.trimmed().isEmpty()) {
        return 0;
    }
    const std::optional<double> d = sayiOku(metin.trimmed());
    if (!d) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Sayı değil: ") + metin);
    }
    return *d;
}

bool kurEksik(const QString& doviz, double kur) {
    const std::optional<Para> p = paraTuru(doviz.trimmed());
    // An unknown currency and YTL never lack a rate. An empty rate box reads as 0, so "USD" with
    // an empty box is reported as lacking one.
    return p && *p != Para::Ytl && kur == 0;
}

Tutarlar tutarlariOku(const QString& ytl, const QString& usd, const QString& euro,
                      const QString& kur) {
    // The boxes are read from left to right, and the first that is not a number throws.
    return {tutarOku(ytl), tutarOku(usd), tutarOku(euro), tutarOku(kur)};
}

void tutarlariYaz(KayitTamponu& t, const Tutarlar& tutar) {
    t.Tutar_Ytl = tutar.ytl;
    t.Tutar_Dvz1 = tutar.usd;
    t.Tutar_Dvz2 = tutar.euro;
    t.Doviz_Kuru = tutar.kur;
    t.B_Fiyat = 0;
    t.iskonto_Oran = 0;
    t.iskonto = 0;
    t.Alis_Kyt_No = 0;
    t.KDV = 0;
}

std::optional<Para> paraTuru(const QString& metin) {
    // The match is exact, case and spaces included: " USD" gives none, which is why kurEksik trims
    // first.
    if (metin == DovizYtl) {
        return Para::Ytl;
    }
    if (metin == DovizUsd) {
        return Para::Usd;
    }
    if (metin == DovizEuro) {
        return Para::Euro;
    }
    return std::nullopt;
}

}  // namespace onm
