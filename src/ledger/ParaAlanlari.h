#pragma once

#include <QString>
#include <optional>

#include "documents/Ondalik.h"

namespace onm {

// Which window carries the money block: they differ in the rate the YTL choice writes.
enum class ParaPenceresi { Gunluk, Gider };

inline const QString SayisalDegerMesaji = QStringLiteral("Lütfen Sayısal Değer Giriniz");
// The mask of a VAT rate the rules work out.
inline const QString KdvOraniMaskesi = QStringLiteral("###,##0.00");

// The money block of the journal and expense windows as its boxes hold it: currency, rate,
// the three amounts, the VAT switch with its rate and amount (the VAT contained in the YTL
// amount), and which boxes are open for typing.
struct ParaAlanlari {
    QString doviz = QStringLiteral("YTL");  // CmbPrBrm
    QString kur;                            // TxtKur
    QString ytl;                            // TxtYtl
    QString usd;                            // TxtUsd
    QString euro;                           // TxtEuro
    bool ytlAcik = true;
    bool usdAcik = false;
    bool euroAcik = false;
    bool kdv = false;      // Check1
    QString kdvOrani;      // CmbKdv
    QString kdvTutari;     // TxtKdvTtr
    bool kdvAcik = false;  // CmbKdv and TxtKdvTtr open
};

// The top bar's rates of the day, as their boxes show them.
struct UstKurlar {
    QString usd;
    QString euro;
};

// The rules run when a box is left or a choice made. Each works on the texts as they stand;
// one that meets a text that is no number, a zero rate it must use or a division by zero
// leaves every box as it was and answers SayisalDegerMesaji.
void dovizKurali(ParaAlanlari& a, ParaPenceresi p, const UstKurlar& kurlar);
// Opens the amount box of the currency the block shows (the YTL box for a text naming none).
void tutarKutusunuAc(ParaAlanlari& a);
// The block made ready for a new posting or line of the currency it shows: that currency's
// amount box open, every amount zero, the day's rate of a foreign currency, a zero rate for YTL.
void yeniKayitIcin(ParaAlanlari& a, const UstKurlar& kurlar);
std::optional<QString> ytlBirakildi(ParaAlanlari& a);
std::optional<QString> usdBirakildi(ParaAlanlari& a, const UstKurlar& kurlar);
std::optional<QString> euroBirakildi(ParaAlanlari& a, const UstKurlar& kurlar);
std::optional<QString> kurBirakildi(ParaAlanlari& a);
// The switch set on or off. An account text (debit or credit) under 191 or 391 keeps it off.
std::optional<QString> kdvDegisti(ParaAlanlari& a, bool acik, const QString& borcMetni,
                                  const QString& alacakMetni);
std::optional<QString> kdvOraniBirakildi(ParaAlanlari& a);
std::optional<QString> kdvTutariBirakildi(ParaAlanlari& a);

// The VAT an amount that includes it contains at a rate in percent, unrounded: A - A / (1 + K /
// 100). None at a rate of -100.
std::optional<Ondalik> kdvIcerigi(const Ondalik& tutar, const Ondalik& oran);

// Whether an account text begins with the VAT accounts' main-account numbers.
bool kdvHesapMetni(const QString& metin);

// A zero amount written with the currency's mask ("YTL", "USD", "EURO").
QString sifirTutar(const QString& doviz);

}  // namespace onm
