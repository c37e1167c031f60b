/*
 * Spells an amount in upper-case Turkish words. The amount is rounded to two decimals and split
 * into a whole part and hundredths; the whole part is cut into three-digit groups from the right,
 * and one helper spells the groups and the hundredths alike. The words are gathered in lower case
 * and upper-cased once at the end. The sign is dropped, so -5 and 5 read the same.
 */
#include "core/YaziyaCevir.h"

#include <array>
#include <cmath>

#include "core/Bildirim.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

const std::array<QString, 10> birler{QString(),
                                     QStringLiteral("bir"),
                                     QStringLiteral("iki"),
                                     QStringLiteral("üç"),
                                     QStringLiteral("dört"),
                                     QStringLiteral("beş"),
                                     QStringLiteral("altı"),
                                     QStringLiteral("yedi"),
                                     QStringLiteral("sekiz"),
                                     QStringLiteral("dokuz")};
const std::array<QString, 10> onlar{QString(),
                                    QStringLiteral("on"),
                                    QStringLiteral("yirmi"),
                                    QStringLiteral("otuz"),
                                    QStringLiteral("kırk"),
                                    QStringLiteral("elli"),
                                    QStringLiteral("altmış"),
                                    QStringLiteral("yetmiş"),
                                    QStringLiteral("seksen"),
                                    QStringLiteral("doksan")};
const std::array<QString, 10> yuzler{QString(),
                                     QStringLiteral("yüz"),
                                     QStringLiteral("ikiyüz"),
                                     QStringLiteral("üçyüz"),
                                     QStringLiteral("dörtyüz"),
                                     QStringLiteral("beşyüz"),
                                     QStringLiteral("altıyüz"),
                                     QStringLiteral("yediyüz"),
                                     QStringLiteral("sekizyüz"),
                                     QStringLiteral("dokuzyüz")};
// By the position of a three-digit group from the right, 1-based.
const std::array<QString, 7> grupAdlari{QString(),
                                        QString(),
                                        QStringLiteral("bin"),
                                        QStringLiteral("milyon"),
                                        QStringLiteral("milyar"),
                                        QStringLiteral("trilyon"),
                                        QStringLiteral("katrilyon")};

// birim has a space on both sides and kesir only a leading one, so the parts join as they stand.
// Without hundredths a space is left at the end, which sonuc trims.
struct DovizSozleri {
    QString birim;
    QString kesir;
};

DovizSozleri dovizSozleri(const QString& doviz) {
    if (doviz == QLatin1String("YTL")) {
        return {QStringLiteral(" YTL "), QStringLiteral(" YKR")};
    }
    if (doviz == QLatin1String("USD")) {
        return {QStringLiteral(" USD "), QStringLiteral(" Cent")};
    }
    if (doviz == QLatin1String("EURO")) {
        return {QStringLiteral(" EURO "), QStringLiteral(" Cent")};
    }
    return {};
}

// Upper-casing follows Turkish rules, where "bin" becomes "BİN" with a dotted capital.
QString sonuc(const QString& toplanan) {
    return QStringLiteral("YALNIZ, ") + trBuyuk(toplanan).trimmed();
}

}  // namespace

QString UCBASAMAKYAZI(int sayi) {
    if (sayi < 0 || sayi > 999) {
        mesajGoster(QStringLiteral("Geçersiz sayı: ") + QString::number(sayi));
        return QString();
    }
    // Index 0 of each table is empty, so zeros add nothing: 250 is yuzler[2] + onlar[5] +
    // birler[0], "ikiyüzelli". The range check above keeps each index within 0 to 9.
    return yuzler[sayi / 100] + onlar[(sayi / 10) % 10] + birler[sayi % 10];
}

QString YAZIYACEVIR(double tutar, const QString& doviz) {
    // Below 1e18 the whole part has at most 18 digits: six groups, as many as grupAdlari names,
    // and within qint64. NaN and infinity are refused here too, before the cast.
    if (!std::isfinite(tutar) || std::fabs(tutar) >= 1e18) {
        mesajGoster(QStringLiteral("Taşma: tutar yazıya çevrilemedi."));
        return sonuc(QString());
    }
    const DovizSozleri sozler = dovizSozleri(doviz);
    // Kuruş first: 0.995 is one whole, never a hundred kuruş.
    const double mutlak = yuvarla(std::fabs(tutar), 2);
    const auto tam = static_cast<qint64>(std::floor(mutlak));
    // Rounded, not cut: a product such as 0.29 * 100 comes out just under 29 in a double and would
    // lose one kuruş.
    const int kurus = static_cast<int>(std::llround((mutlak - static_cast<double>(tam)) * 100.0));

    QString tamSozler;
    qint64 kalan = tam;
    // 1250 gives group 1 = 250, "ikiyüzelli", then group 2 = 1, "bin", which is put in front:
    // "binikiyüzelli".
    for (int grup = 1; kalan > 0 && grup <= 6; ++grup, kalan /= 1000) {
        const int g = static_cast<int>(kalan % 1000);
        if (g == 0) {
            continue;
        }
        QString sozler;
        // Turkish says "bin" for 1000, not "birbin"; the higher groups keep the one, as in
        // "birmilyon".
        if (grup == 2 && g == 1) {
            sozler = grupAdlari[2];
        } else {
            sozler = UCBASAMAKYAZI(g) + grupAdlari[grup];
        }
        tamSozler.prepend(sozler);
    }

    QString toplanan;
    if (!tamSozler.isEmpty()) {
        toplanan = tamSozler + sozler.birim;
    }
    if (kurus > 0) {
        toplanan += UCBASAMAKYAZI(kurus) + sozler.kesir;
    }
    // Covers amounts that round to nothing, such as 0.004. An amount like 0.50 does not come here:
    // it is spelled by its hundredths alone, "ELLİ YKR".
    if (tamSozler.isEmpty() && kurus == 0) {
        toplanan = QStringLiteral("sıfır") + sozler.birim;
    }
    return sonuc(toplanan);
}

}  // namespace onm
