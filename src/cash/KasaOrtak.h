#pragma once

#include <QString>
#include <optional>

namespace onm {

struct KayitTamponu;

// The three currencies of a cash posting, as their boxes and rows name them.
inline const QString DovizYtl = QStringLiteral("YTL");
inline const QString DovizUsd = QStringLiteral("USD");
inline const QString DovizEuro = QStringLiteral("EURO");

inline const QString SifirTutar = QStringLiteral("0,00");
inline const QString SifirKur = QStringLiteral("0,0000");
inline const QString KasaKurMaskesi = QStringLiteral("##,###0.0000");

enum class Para { Ytl, Usd, Euro };
// The currency a text names exactly ("YTL", "USD", "EURO"); none for any other.
std::optional<Para> paraTuru(const QString& metin);

// The amount through its currency's mask as the company's decimals stand now.
QString tutarMetni(double tutar, Para para);
// The same through the masks of the login.
QString girisMaskesiyle(double tutar, Para para);

// The amounts and the rate of a posting read from their boxes; a text that is not a number is
// a run-time error (VeriHatasi, type mismatch).
struct Tutarlar {
    double ytl = 0;
    double usd = 0;
    double euro = 0;
    double kur = 0;
};
Tutarlar tutarlariOku(const QString& ytl, const QString& usd, const QString& euro,
                      const QString& kur);
// One box; an empty one reads as 0.
double tutarOku(const QString& metin);
// Whether a posting in that currency ("USD" or "EURO") lacks the rate its YTL amount comes
// from; such a posting is refused with DovizKuruGiriniz.
bool kurEksik(const QString& doviz, double kur);

// The amounts and rate of a cash-like posting into the posting record; such a posting carries
// no unit price, discount, VAT or purchase link.
void tutarlariYaz(KayitTamponu& t, const Tutarlar& tutar);

}  // namespace onm
