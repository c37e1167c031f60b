/*
 * Holds a decimal as a 128-bit whole mantissa m_ over a count of decimals s_, so 12,5 is 125 with
 * 1. Text, stored doubles and the results of arithmetic pass through the private constructor,
 * whose sadelestir leaves one form per value: at most 18 decimals and no trailing zeros.
 * Comparison, text output and the mask writers rely on that form. Rounding has one home,
 * yuvarlaBol, which works on whole numbers.
 */
#include "documents/Ondalik.h"

#include <QLocale>
#include <cmath>

#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

using Tam = __int128;

Tam onUstu(int n) {
    Tam sonuc = 1;
    for (int i = 0; i < n; ++i) {
        sonuc *= 10;
    }
    return sonuc;
}

// a / b rounded half away from zero.
Tam yuvarlaBol(Tam a, Tam b) {
    // Division drops towards zero, so the sign must come from the operands: -5 / 10 gives 0 with
    // remainder -5, and only the sign test turns that into -1.
    Tam bolum = a / b;
    const Tam kalan = a % b;
    const Tam kalan2 = kalan < 0 ? -kalan : kalan;
    const Tam b2 = b < 0 ? -b : b;
    if (kalan2 * 2 >= b2) {
        bolum += ((a < 0) != (b < 0)) ? -1 : 1;
    }
    return bolum;
}

// False means the product did not fit, and `sonuc` must then not be used.
bool carp(Tam a, Tam b, Tam& sonuc) {
    return !__builtin_mul_overflow(a, b, &sonuc);
}

}  // namespace

Ondalik::Ondalik(long long tam) : m_(tam), s_(0) {}

Ondalik::Ondalik(Tam m, int s) : m_(m), s_(s) {
    sadelestir();
}

void Ondalik::sadelestir() {
    // Rounding comes before stripping because it can create zeros: nineteen nines after the comma
    // round to 1 with eighteen zeros, which becomes a plain 1.
    if (s_ > AzamiBasamak) {
        m_ = yuvarlaBol(m_, onUstu(s_ - AzamiBasamak));
        s_ = AzamiBasamak;
    }
    while (s_ > 0 && m_ % 10 == 0) {
        m_ /= 10;
        --s_;
    }
    if (m_ == 0) {
        s_ = 0;
    }
}

std::optional<Ondalik> Ondalik::oku(const QString& metin) {
    const std::optional<SayiParcalari> p = sayiParcala(metin);
    if (!p) {
        return std::nullopt;
    }
    const QString& tam = p->tam;
    QString kesir = p->kesir;
    // 36 digits always fit the mantissa; the limit counts the fraction before it is cut.
    if (tam.size() + kesir.size() > 36) {
        return std::nullopt;
    }
    // One digit beyond the limit is kept so the constructor can round by it; half away from zero
    // needs no later digit.
    if (kesir.size() > AzamiBasamak + 1) {
        kesir.truncate(AzamiBasamak + 1);
    }
    Tam deger = 0;
    for (QChar c : tam + kesir) {
        deger = deger * 10 + (c.unicode() - u'0');
    }
    if (p->negatif) {
        deger = -deger;
    }
    return Ondalik(deger, static_cast<int>(kesir.size()));
}

Ondalik Ondalik::birim(int basamak) {
    return {Tam(1), basamak < 0 ? 0 : basamak};
}

Ondalik Ondalik::sayidan(double deger) {
    if (!std::isfinite(deger)) {
        return {};
    }
    // The shortest text that reads back as the same double.
    QString metin = QString::number(deger, 'f', QLocale::FloatingPointShortest);
    metin.replace(QLatin1Char('.'), QLatin1Char(','));
    // Text that oku refuses, such as the 41 digits of 1e40, becomes 0.
    return oku(metin).value_or(Ondalik());
}

Ondalik Ondalik::yuvarla(int basamak) const {
    if (basamak < 0 || s_ <= basamak) {
        return *this;
    }
    return {yuvarlaBol(m_, onUstu(s_ - basamak)), basamak};
}

double Ondalik::sayi() const {
    // Going through text gives the double nearest to the decimal; dividing a converted mantissa
    // could round twice.
    return duzMetin().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString Ondalik::duzMetin() const {
    Tam mutlak = m_ < 0 ? -m_ : m_;
    QString rakamlar;
    do {
        rakamlar.prepend(QChar(u'0' + static_cast<int>(mutlak % 10)));
        mutlak /= 10;
    } while (mutlak != 0);
    // Leaves a digit before the comma: 5 with 2 decimals is padded to "005" and written "0,05".
    while (rakamlar.size() <= s_) {
        rakamlar.prepend(QLatin1Char('0'));
    }
    if (s_ > 0) {
        rakamlar.insert(rakamlar.size() - s_, QLatin1Char(','));
    }
    return m_ < 0 ? QLatin1Char('-') + rakamlar : rakamlar;
}

QString Ondalik::bicimle(const QString& maske) const {
    // Rounded here, exactly; the rounded value has a short decimal form that the double the
    // mask writer takes carries unchanged.
    return sayiBicimle(yuvarla(maskeBasamagi(maske)).sayi(), maske);
}

QString Ondalik::bicimleKesmeden(const QString& maske) const {
    if (s_ <= maskeBasamagi(maske)) {
        return bicimle(maske);
    }
    const qsizetype nokta = maske.indexOf(QLatin1Char('.'));
    const QString tam = nokta < 0 ? maske + QLatin1Char('0') : maske.left(nokta);
    return bicimle(tam + QLatin1Char('.') + QString(s_, QLatin1Char('0')));
}

Ondalik Ondalik::operator-() const {
    return {-m_, s_};
}

Ondalik operator+(const Ondalik& a, const Ondalik& b) {
    // Both mantissas are brought to the longer scale: 1,5 + 0,25 is 150 + 25, or 1,75.
    const int s = std::max(a.s_, b.s_);
    return {a.m_ * onUstu(s - a.s_) + b.m_ * onUstu(s - b.s_), s};
}

Ondalik operator-(const Ondalik& a, const Ondalik& b) {
    return a + (-b);
}

Ondalik operator*(const Ondalik& a, const Ondalik& b) {
    Ondalik x = a;
    Ondalik y = b;
    Tam m = 0;
    // Only quotients carry long tails; one is shortened until the product fits.
    while (!carp(x.m_, y.m_, m)) {
        Ondalik& uzun = x.s_ >= y.s_ ? x : y;
        // The longer operand is already whole, so neither has decimals left to give up.
        if (uzun.s_ == 0) {
            throw std::overflow_error("Ondalik: product out of range");
        }
        uzun = uzun.yuvarla(uzun.s_ - 1);
    }
    return {m, x.s_ + y.s_};
}

std::optional<Ondalik> bol(const Ondalik& a, const Ondalik& b) {
    if (b.m_ == 0) {
        return std::nullopt;
    }
    // a / b = (a.m * 10^(S + b.s - a.s)) / b.m at S decimals.
    for (int s = Ondalik::AzamiBasamak; s >= 0; --s) {
        // Negative only after overflow has lowered s; the divisor is then scaled up instead of the
        // dividend.
        const int us = s + b.s_ - a.s_;
        Tam pay = 0;
        if (us >= 0) {
            if (!carp(a.m_, onUstu(us), pay)) {
                // Retries with one decimal fewer, so the quotient keeps as many as fit.
                continue;
            }
            return Ondalik(yuvarlaBol(pay, b.m_), s);
        }
        return Ondalik(yuvarlaBol(a.m_, b.m_ * onUstu(-us)), s);
    }
    throw std::overflow_error("Ondalik: quotient out of range");
}

bool operator==(const Ondalik& a, const Ondalik& b) {
    return (a - b).m_ == 0;
}

std::strong_ordering operator<=>(const Ondalik& a, const Ondalik& b) {
    const Tam fark = (a - b).m_;
    return fark < 0 ? std::strong_ordering::less
                    : (fark > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

int maskeBasamagi(const QString& maske) {
    const qsizetype nokta = maske.indexOf(QLatin1Char('.'));
    // Everything after the point counts: "##,###0.00" gives 10 - 7 - 1 = 2.
    return nokta < 0 ? 0 : static_cast<int>(maske.size() - nokta - 1);
}

}  // namespace onm
