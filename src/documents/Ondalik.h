#pragma once

#include <QString>
#include <compare>
#include <optional>

namespace onm {

// An exact decimal number for document amounts: a whole mantissa and a count of decimals.
// Sums, differences and products are exact; a quotient is exact to 18 decimals. Amounts are
// rounded only where a rule says so, half away from zero, so what a box shows is what is kept
// and what a save posts.
class Ondalik {
  public:
    static constexpr int AzamiBasamak = 18;

    constexpr Ondalik() = default;
    Ondalik(long long tam);  // NOLINT(google-explicit-constructor): whole numbers read naturally

    // A typed figure as sayiParcala reads it ("1.234,56", "1 234,56", "-12,5", "7", "15,"),
    // exactly; nothing for other text.
    static std::optional<Ondalik> oku(const QString& metin);
    // A stored floating value by its shortest decimal form (0.1 is 0,1).
    static Ondalik sayidan(double deger);
    // One unit of the last of `basamak` decimals: 0,01 for two, 1 for none.
    static Ondalik birim(int basamak);

    Ondalik yuvarla(int basamak) const;
    double sayi() const;
    bool sifirMi() const { return m_ == 0; }
    bool negatifMi() const { return m_ < 0; }
    int basamak() const { return s_; }

    // Plain number text: decimal comma, no thousands, no trailing zeros ("2,5", "-3").
    QString duzMetin() const;
    // Rounded to the mask's decimals and written by it ("##,###0.00" gives "1.234,50").
    QString bicimle(const QString& maske) const;
    // Written by the mask, with every decimal it holds beyond the mask's too, so a box that
    // shows a stored figure shows the one kept ("1,234" where the mask keeps two).
    QString bicimleKesmeden(const QString& maske) const;

    Ondalik operator-() const;
    friend Ondalik operator+(const Ondalik& a, const Ondalik& b);
    friend Ondalik operator-(const Ondalik& a, const Ondalik& b);
    friend Ondalik operator*(const Ondalik& a, const Ondalik& b);
    // Nothing for a zero divisor.
    friend std::optional<Ondalik> bol(const Ondalik& a, const Ondalik& b);
    Ondalik& operator+=(const Ondalik& b) { return *this = *this + b; }
    Ondalik& operator-=(const Ondalik& b) { return *this = *this - b; }
    friend bool operator==(const Ondalik& a, const Ondalik& b);
    friend std::strong_ordering operator<=>(const Ondalik& a, const Ondalik& b);

  private:
    using Tam = __int128;
    Ondalik(Tam m, int s);
    void sadelestir();

    Tam m_ = 0;
    int s_ = 0;
};

// The decimals a mask writes: the zeros after its ".", none for "##,###".
int maskeBasamagi(const QString& maske);

}  // namespace onm
