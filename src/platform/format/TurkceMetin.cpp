#include "platform/format/TurkceMetin.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace onm {
namespace {

// The decimal of a value rounded half up to a number of fraction digits: integer digits
// without leading zeros ("" for zero), exactly `basamak` fraction digits, and the sign.
struct Ondalik {
    std::string tam;
    std::string kesir;
    bool negatif = false;
};

// Adds one to a string of decimal digits, carrying left.
void birEkle(std::string& rakamlar) {
    for (auto i = rakamlar.size(); i-- > 0;) {
        if (rakamlar[i] == '9') {
            rakamlar[i] = '0';
        } else {
            ++rakamlar[i];
            return;
        }
    }
    rakamlar.insert(rakamlar.begin(), '1');
}

// Fifteen significant digits first: that is the decimal the user typed, so halves
// round the way the user sees them and never by binary noise. Every amount shown or rounded
// passes here, so it works on plain characters.
// The value's digits d0 d1 ... d14 to fifteen significant digits and the power of ten of d0;
// an exact half at the sixteenth digit rounds away from zero.
std::pair<std::string, int> onbesBasamak(double mutlak) {
    const auto ayir = [](std::string_view bilimsel) {
        const std::size_t e = bilimsel.find('e');
        std::string rakamlar(1, bilimsel[0]);
        rakamlar.append(bilimsel.substr(2, e - 2));
        int us = 0;
        const std::string_view usMetni = bilimsel.substr(e + 1);
        std::from_chars(usMetni.data() + (usMetni.front() == '+' ? 1 : 0),
                        usMetni.data() + usMetni.size(), us);
        return std::pair{rakamlar, us};
    };
    char tampon[64];
    auto yazilan =
        std::to_chars(tampon, tampon + sizeof tampon, mutlak, std::chars_format::scientific, 15);
    const auto [onAlti, us16] = ayir({tampon, static_cast<std::size_t>(yazilan.ptr - tampon)});
    if (onAlti[15] == '5') {
        // Perhaps a tie: only the exact digits tell (a double has at most 767 of them).
        static thread_local char tam[1100];
        yazilan = std::to_chars(tam, tam + sizeof tam, mutlak, std::chars_format::scientific, 800);
        auto [kesin, us] = ayir({tam, static_cast<std::size_t>(yazilan.ptr - tam)});
        if (kesin[15] == '5' && kesin.find_first_not_of('0', 16) == std::string::npos) {
            std::string rakamlar = kesin.substr(0, 15);
            birEkle(rakamlar);
            if (rakamlar.size() > 15) {
                rakamlar.pop_back();
                ++us;
            }
            return {rakamlar, us};
        }
    }
    yazilan =
        std::to_chars(tampon, tampon + sizeof tampon, mutlak, std::chars_format::scientific, 14);
    return ayir({tampon, static_cast<std::size_t>(yazilan.ptr - tampon)});
}

Ondalik ondalikYap(double deger, int basamak) {
    // d0 . d1 ... d14 e us: the digits without the point, the point after d(us).
    const auto [rakamlar, us] = onbesBasamak(std::fabs(deger));
    const int noktaYeri = us + 1;
    const int uzunluk = static_cast<int>(rakamlar.size());
    std::string tam;
    std::string kesir;
    if (noktaYeri <= 0) {
        kesir.assign(static_cast<std::size_t>(-noktaYeri), '0');
        kesir += rakamlar;
    } else if (noktaYeri >= uzunluk) {
        tam = rakamlar;
        tam.append(static_cast<std::size_t>(noktaYeri - uzunluk), '0');
    } else {
        tam = rakamlar.substr(0, static_cast<std::size_t>(noktaYeri));
        kesir = rakamlar.substr(static_cast<std::size_t>(noktaYeri));
    }
    const auto b = static_cast<std::size_t>(std::max(basamak, 0));
    if (kesir.size() < b) {
        kesir.append(b - kesir.size(), '0');
    }
    const bool yukari = kesir.size() > b && kesir[b] >= '5';
    std::string birlesik = tam + kesir.substr(0, b);
    if (yukari) {
        if (birlesik.empty()) {
            birlesik = "0";
        }
        birEkle(birlesik);
    }
    if (birlesik.size() < b) {
        birlesik.insert(0, b - birlesik.size(), '0');
    }
    Ondalik sonuc;
    sonuc.kesir = birlesik.substr(birlesik.size() - b);
    sonuc.tam = birlesik.substr(0, birlesik.size() - b);
    const std::size_t ilk = sonuc.tam.find_first_not_of('0');
    sonuc.tam.erase(0, ilk == std::string::npos ? sonuc.tam.size() : ilk);
    const bool sifir = sonuc.tam.empty() && sonuc.kesir.find_first_not_of('0') == std::string::npos;
    sonuc.negatif = deger < 0 && !sifir;
    return sonuc;
}

QString gruplara(const QString& rakamlar) {
    QString sonuc;
    for (qsizetype i = 0; i < rakamlar.size(); ++i) {
        if (i > 0 && (rakamlar.size() - i) % 3 == 0) {
            sonuc += QLatin1Char('.');
        }
        sonuc += rakamlar[i];
    }
    return sonuc;
}

}  // namespace

QString sayiBicimle(double deger, const QString& maske) {
    if (!std::isfinite(deger)) {
        return QString();
    }
    const qsizetype nokta = maske.indexOf(QLatin1Char('.'));
    const QString tamMaske = nokta < 0 ? maske : maske.left(nokta);
    const QString kesirMaske = nokta < 0 ? QString() : maske.mid(nokta + 1);
    const bool grupla = tamMaske.contains(QLatin1Char(','));
    const int enAzTam = static_cast<int>(tamMaske.count(QLatin1Char('0')));
    const int zorunluKesir = static_cast<int>(kesirMaske.count(QLatin1Char('0')));
    const int enCokKesir = zorunluKesir + static_cast<int>(kesirMaske.count(QLatin1Char('#')));

    const Ondalik o = ondalikYap(deger, enCokKesir);
    QString tam = QString::fromLatin1(o.tam);
    if (tam.size() < enAzTam) {
        tam = QString(enAzTam - tam.size(), QLatin1Char('0')) + tam;
    }
    QString kesir = QString::fromLatin1(o.kesir);
    while (kesir.size() > zorunluKesir && kesir.endsWith(QLatin1Char('0'))) {
        kesir.chop(1);
    }
    QString sonuc = grupla ? gruplara(tam) : tam;
    if (!kesir.isEmpty()) {
        sonuc += QLatin1Char(',') + kesir;
    }
    if (o.negatif) {
        sonuc.prepend(QLatin1Char('-'));
    }
    return sonuc;
}

double yuvarla(double deger, int basamak) {
    if (!std::isfinite(deger)) {
        return deger;
    }
    const Ondalik o = ondalikYap(deger, basamak);
    std::string metin = o.tam.empty() ? std::string("0") : o.tam;
    if (!o.kesir.empty()) {
        metin += '.';
        metin += o.kesir;
    }
    double mutlak = 0;
    std::from_chars(metin.data(), metin.data() + metin.size(), mutlak);
    return o.negatif ? -mutlak : mutlak;
}

std::optional<SayiParcalari> sayiParcala(const QString& metin) {
    // Thousands are set apart by dots or by one kind of space, in groups of three: a figure
    // typed with them is the figure without them, and a space elsewhere makes no number.
    static const QRegularExpression bicim(
        QStringLiteral("\\A([-+]?)(\\d{1,3}(?:\\.\\d{3})+|\\d{1,3}(?: \\d{3})+|"
                       "\\d{1,3}(?:\\x{00A0}\\d{3})+|\\d{1,3}(?:\\x{202F}\\d{3})+|\\d*)"
                       "(?:,(\\d*))?\\z"));
    // The ends go as any white space does, the pasted no-break kinds too.
    const QRegularExpressionMatch m = bicim.match(metin.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        return std::nullopt;
    }
    SayiParcalari p;
    p.negatif = m.captured(1) == QLatin1String("-");
    for (const QChar c : m.captured(2)) {
        if (c.isDigit()) {
            p.tam += c;
        }
    }
    p.kesir = m.captured(3);
    return p;
}

std::optional<double> sayiOku(const QString& metin) {
    const std::optional<SayiParcalari> p = sayiParcala(metin);
    if (!p) {
        return std::nullopt;
    }
    QString duz = p->tam.isEmpty() ? QStringLiteral("0") : p->tam;
    if (!p->kesir.isEmpty()) {
        duz += QLatin1Char('.') + p->kesir;
    }
    bool tamam = false;
    const double deger = duz.toDouble(&tamam);
    if (!tamam) {
        return std::nullopt;
    }
    return p->negatif ? -deger : deger;
}

QString tarihMetni(const QDate& tarih) {
    return tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

std::optional<QDate> tarihOku(const QString& metin) {
    const QDate tarih = QDate::fromString(metin.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!tarih.isValid()) {
        return std::nullopt;
    }
    return tarih;
}

QString trKucuk(const QString& metin) {
    QString sonuc = metin;
    sonuc.replace(QChar(0x0049), QChar(0x0131));  // I -> ı
    sonuc.replace(QChar(0x0130), QChar(0x0069));  // İ -> i
    return sonuc.toLower();
}

QString trBuyuk(const QString& metin) {
    QString sonuc = metin;
    sonuc.replace(QChar(0x0069), QChar(0x0130));  // i -> İ
    sonuc.replace(QChar(0x0131), QChar(0x0049));  // ı -> I
    return sonuc.toUpper();
}

}  // namespace onm
