#include "platform/format/TurkceMetin.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace onm {
namespace {

struct Ondalik {
    QString tam;    // integer digits without leading zeros ("" for zero)
    QString kesir;  // exactly the asked number of fraction digits
    bool negatif = false;
};

// Adds one to a string of decimal digits, carrying left.
QString birEkle(QString rakamlar) {
    for (qsizetype i = rakamlar.size() - 1; i >= 0; --i) {
        if (rakamlar[i] == QLatin1Char('9')) {
            rakamlar[i] = QLatin1Char('0');
        } else {
            rakamlar[i] = QChar(rakamlar[i].unicode() + 1);
            return rakamlar;
        }
    }
    return QLatin1Char('1') + rakamlar;
}

// Fifteen significant digits first: that is the decimal the user typed, so halves
// round the way the user sees them and never by binary noise.
Ondalik ondalikYap(double deger, int basamak) {
    Ondalik sonuc;
    const QString bilimsel = QString::number(std::fabs(deger), 'e', 14);
    const qsizetype e = bilimsel.indexOf(QLatin1Char('e'));
    QString rakamlar = bilimsel.left(e).remove(QLatin1Char('.'));
    const int us = bilimsel.mid(e + 1).toInt();
    // rakamlar holds d0 d1 ... d14 with the decimal point after d(us).
    const int noktaYeri = us + 1;
    QString tam;
    QString kesir;
    if (noktaYeri <= 0) {
        kesir = QString(-noktaYeri, QLatin1Char('0')) + rakamlar;
    } else if (noktaYeri >= rakamlar.size()) {
        tam = rakamlar + QString(noktaYeri - rakamlar.size(), QLatin1Char('0'));
    } else {
        tam = rakamlar.left(noktaYeri);
        kesir = rakamlar.mid(noktaYeri);
    }
    if (kesir.size() < basamak) {
        kesir += QString(basamak - kesir.size(), QLatin1Char('0'));
    }
    const bool yukari = kesir.size() > basamak && kesir[basamak] >= QLatin1Char('5');
    QString birlesik = tam + kesir.left(basamak);
    if (yukari) {
        birlesik = birEkle(birlesik.isEmpty() ? QStringLiteral("0") : birlesik);
    }
    if (birlesik.size() < basamak) {
        birlesik = QString(basamak - birlesik.size(), QLatin1Char('0')) + birlesik;
    }
    sonuc.kesir = birlesik.right(basamak);
    sonuc.tam = birlesik.left(birlesik.size() - basamak);
    while (!sonuc.tam.isEmpty() && sonuc.tam[0] == QLatin1Char('0')) {
        sonuc.tam.remove(0, 1);
    }
    // Every amount shown or rounded passes here: no pattern matching on this path.
    const bool sifir =
        sonuc.tam.isEmpty() && std::all_of(sonuc.kesir.cbegin(), sonuc.kesir.cend(),
                                           [](QChar c) { return c == QLatin1Char('0'); });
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
    QString tam = o.tam;
    if (tam.size() < enAzTam) {
        tam = QString(enAzTam - tam.size(), QLatin1Char('0')) + tam;
    }
    QString kesir = o.kesir;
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
    const QString metin = (o.tam.isEmpty() ? QStringLiteral("0") : o.tam) +
                          (o.kesir.isEmpty() ? QString() : QLatin1Char('.') + o.kesir);
    const double mutlak = metin.toDouble();
    return o.negatif ? -mutlak : mutlak;
}

std::optional<double> sayiOku(const QString& metin) {
    static const QRegularExpression bicim(
        QStringLiteral("\\A\\s*([-+]?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d+))?\\s*\\z"));
    const QRegularExpressionMatch m = bicim.match(metin);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        return std::nullopt;
    }
    QString duz = m.captured(2).remove(QLatin1Char('.'));
    if (duz.isEmpty()) {
        duz = QStringLiteral("0");
    }
    if (!m.captured(3).isEmpty()) {
        duz += QLatin1Char('.') + m.captured(3);
    }
    bool tamam = false;
    const double deger = duz.toDouble(&tamam);
    if (!tamam) {
        return std::nullopt;
    }
    return m.captured(1) == QLatin1String("-") ? -deger : deger;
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
