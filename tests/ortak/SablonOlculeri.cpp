#include "ortak/SablonOlculeri.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>

#include "core/YaziyaCevir.h"

namespace onm::test {
namespace {

// A shrunk text prints at no less than this part of its size.
constexpr double EnKucukOlcek = 0.6;
// The room a cell keeps beside its text, in the width of a digit.
constexpr double HucreBoslugu = 0.75;

// Fonts are measured at ten times their size and unhinted, so that the widths keep the ratios
// of the printed page rather than the screen's whole pixels.
constexpr double Buyutme = 10;
// The office program sets a text a little wider than it measures here.
constexpr double OfisPayi = 1.05;

QFont olcuYazisi(const QString& aile, double punto) {
    QFont f(aile);
    f.setPointSizeF(punto * Buyutme);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStretch(QFont::Unstretched);  // not a condensed face of the family
    return f;
}

// The width of a text as printed: in the templates' face (on a machine without it, the stand-in
// this test and the office program both find) or in the serif face the office program falls
// back on for a font that names none; the wider of them.
double metinGenisligi(const QString& metin, const HucreGorunumu& g) {
    double en = 0;
    for (const QString& aile : {QStringLiteral("Calibri"), QStringLiteral("DejaVu Serif")}) {
        QFont f = olcuYazisi(aile, g.punto);
        f.setBold(g.kalin);
        f.setItalic(g.italik);
        en = std::max(en, QFontMetricsF(f).horizontalAdvance(metin));
    }
    return en * OfisPayi;
}

// The longest amount in words: a digit repeated, the widest of them as printed.
QString enGenisYazi() {
    QString en;
    for (int rakam = 1; rakam <= 9; ++rakam) {
        const QString yazi = YAZIYACEVIR(11111111.11 * rakam, QStringLiteral("YTL"));
        if (metinGenisligi(yazi, {}) > metinGenisligi(en, {})) {
            en = yazi;
        }
    }
    return en;
}

}  // namespace

const std::vector<YazimTuru>& yazimTurleri() {
    static const std::vector<YazimTuru> t{
        {"Tarih", QStringLiteral("31.12.2026"), true},
        {"BelgeNo", QStringLiteral("FTR20260012345"), false},
        {"Tutar", QStringLiteral("99.999.999,99"), true},
        {"Unvan", QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat"), false},
        {"Yazi", enGenisYazi(), false},
        {"Banka", QStringLiteral("Türkiye Cumhuriyeti Ziraat Bankası"), false},
    };
    return t;
}

namespace {

// The width of a column unit: the widest digit of the workbook's standard font.
double rakamGenisligi() {
    const QFontMetricsF fm(olcuYazisi(QStringLiteral("Calibri"), 11));
    double en = 0;
    for (char c = '0'; c <= '9'; ++c) {
        en = std::max(en, fm.horizontalAdvance(QLatin1Char(c)));
    }
    return en;
}

// The lines a text wraps onto, word by word; a word wider than the line takes its own lines.
int sarilmisSatirlar(const QString& metin, const HucreGorunumu& g, double yer) {
    int satirlar = 1;
    QString satir;
    for (const QString& kelime : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString aday = satir.isEmpty() ? kelime : satir + QLatin1Char(' ') + kelime;
        if (satir.isEmpty() || metinGenisligi(aday, g) <= yer) {
            satir = aday;
            continue;
        }
        satirlar += static_cast<int>(std::ceil(metinGenisligi(satir, g) / yer));
        satir = kelime;
    }
    return satirlar - 1 + static_cast<int>(std::ceil(metinGenisligi(satir, g) / yer));
}

struct Aralik {
    int ilkSatir, sonSatir, ilkSutun, sonSutun;
};

// "'Sayfa'!$G$3,'Sayfa'!$E$9:$E$199" into its ranges.
std::vector<Aralik> araliklar(const QString& ad) {
    static const QRegularExpression desen(
        QStringLiteral("!\\$([A-Z]+)\\$(\\d+)(?::\\$([A-Z]+)\\$(\\d+))?(?:,|$)"));
    std::vector<Aralik> sonuc;
    for (auto it = desen.globalMatch(ad); it.hasNext();) {
        const auto m = it.next();
        const int s1 = m.captured(2).toInt();
        const int c1 = sutunNumarasi(m.captured(1));
        const bool tek = m.captured(3).isEmpty();
        sonuc.push_back(
            {s1, tek ? s1 : m.captured(4).toInt(), c1, tek ? c1 : sutunNumarasi(m.captured(3))});
    }
    return sonuc;
}

// Why the value does not show whole in the row of the range (from its first cell to its last,
// the others left empty), or nothing when it does.
QString sigmaz(const CalismaKitabi& kitap, const Aralik& a, int satir, const YazimTuru& tur) {
    const QString ilk = hucreAdresi(satir, a.ilkSutun);
    const HucreGorunumu g = kitap.gorunum(ilk);
    double genislik = g.genislik;
    for (int sutun = a.ilkSutun + 1; sutun <= a.sonSutun; ++sutun) {
        const QString h = hucreAdresi(satir, sutun);
        if (!kitap.oku(h).isNull()) {
            return h + QStringLiteral(" is not empty for the value to run on");
        }
        genislik += kitap.gorunum(h).genislik;
    }
    const double yer = (genislik - HucreBoslugu) * rakamGenisligi();
    const double metin = metinGenisligi(tur.enGenis, g);
    if (metin <= yer || (g.sigdirir && metin * EnKucukOlcek <= yer)) {
        return {};
    }
    if (g.sarar && !tur.sayi) {
        const int satirlar = sarilmisSatirlar(tur.enGenis, g, yer);
        if (satirlar * g.punto * 1.25 <= g.yukseklik) {
            return {};
        }
        return QStringLiteral("%1 wraps onto %2 lines in %3 points")
            .arg(ilk)
            .arg(satirlar)
            .arg(g.yukseklik);
    }
    return QStringLiteral("%1 (%2 wide) needs %3 for \"%4\"")
        .arg(ilk)
        .arg(genislik)
        .arg(metin / rakamGenisligi() + HucreBoslugu, 0, 'f', 1)
        .arg(tur.enGenis);
}

}  // namespace

QString baslikKusuru(const QString& basliklar, bool liste) {
    static const QRegularExpression mutlak(QStringLiteral("\\A[^!]+!\\$\\d+:\\$\\d+\\z"));
    if (!basliklar.isEmpty() && !mutlak.match(basliklar).hasMatch()) {
        return QStringLiteral("heading rows not repeated: ") + basliklar;
    }
    if (basliklar.isEmpty() && liste) {
        return QStringLiteral("a list with no heading rows to repeat");
    }
    return {};
}

QStringList sablonKusurlari(const CalismaKitabi& kitap) {
    QStringList k;
    int yazilan = 0;
    int enUzunAralik = 0;
    for (const YazimTuru& tur : yazimTurleri()) {
        for (const Aralik& a :
             araliklar(kitap.tanimliAd(QStringLiteral("Yazilan_") + QLatin1String(tur.ad)))) {
            ++yazilan;
            enUzunAralik = std::max(enUzunAralik, a.sonSatir - a.ilkSatir + 1);
            for (int satir = a.ilkSatir; satir <= a.sonSatir; ++satir) {
                const QString neden = sigmaz(kitap, a, satir, tur);
                if (!neden.isEmpty()) {
                    k << QLatin1String(tur.ad) + QStringLiteral(": ") + neden;
                    break;  // one row tells of the range
                }
            }
        }
    }
    if (yazilan == 0) {
        k << QStringLiteral("names no cell the program writes");
    }
    const QString baslik =
        baslikKusuru(kitap.tanimliAd(QStringLiteral("_xlnm.Print_Titles")), enUzunAralik >= 100);
    if (!baslik.isEmpty()) {
        k << baslik;
    }
    return k;
}

namespace {

// Whether a written value is the kind's widest: a date or an amount as a value or as the text a
// print makes of it, a proposed number of the widest shape (three letters, eleven digits), an
// amount in words, or the kind's text itself.
bool enGenisMi(const YazimTuru& tur, const QVariant& deger) {
    const QString ad = QLatin1String(tur.ad);
    const QString metin = deger.toString().trimmed();
    if (ad == QStringLiteral("Tarih") && deger.typeId() == QMetaType::QDate) {
        return deger.toDate() == QDate(2026, 12, 31);
    }
    if (ad == QStringLiteral("Tutar") && deger.typeId() == QMetaType::Double) {
        return std::abs(deger.toDouble() - 99999999.99) < 0.001;
    }
    if (ad == QStringLiteral("BelgeNo")) {
        static const QRegularExpression bicim(QStringLiteral("\\A[A-Z]{3}\\d{11}\\z"));
        return bicim.match(metin).hasMatch();
    }
    if (ad == QStringLiteral("Yazi")) {
        return metin.startsWith(QStringLiteral("YALNIZ"));
    }
    return metin == tur.enGenis;
}

const YazimTuru* degerinTuru(const QVariant& deger) {
    for (const YazimTuru& tur : yazimTurleri()) {
        if (enGenisMi(tur, deger)) {
            return &tur;
        }
    }
    return nullptr;
}

}  // namespace

QStringList isaretsizYazimlar(const CalismaKitabi& kitap,
                              const QVector<std::pair<QString, QVariant>>& hucreler) {
    QStringList k;
    int bulunan = 0;
    for (const auto& [adres, deger] : hucreler) {
        const YazimTuru* tur = degerinTuru(deger);
        if (!tur) {
            continue;
        }
        ++bulunan;
        static const QRegularExpression desen(QStringLiteral("\\A([A-Z]+)(\\d+)\\z"));
        const auto m = desen.match(adres);
        const int satir = m.captured(2).toInt();
        const int sutun = sutunNumarasi(m.captured(1));
        bool isaretli = false;
        for (const Aralik& a :
             araliklar(kitap.tanimliAd(QStringLiteral("Yazilan_") + QLatin1String(tur->ad)))) {
            isaretli =
                isaretli || (a.ilkSatir <= satir && satir <= a.sonSatir && a.ilkSutun == sutun);
        }
        if (!isaretli) {
            k << adres + QStringLiteral(" holds a ") + QLatin1String(tur->ad) +
                     QStringLiteral(" the template does not name");
        }
    }
    if (bulunan == 0) {
        k << QStringLiteral("no cell holds a widest value");
    }
    return k;
}

}  // namespace onm::test
