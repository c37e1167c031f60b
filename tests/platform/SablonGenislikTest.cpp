// Every cell the program writes into a shipped template shows the widest value of its kind
// whole, and a list's heading rows repeat on every page. Each template names the cells it is
// written into by kind ("Yazilan_Tarih", ...); the widths are measured with the fonts the office
// program prints with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>

#include "core/YaziyaCevir.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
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

// The width of a text as printed: the templates' font, on a machine without it the stand-in
// this test and the office program both find, or the serif face the office program takes for a
// bold or italic one; the widest of them.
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

struct Tur {
    const char* ad;
    QString enGenis;
    bool sayi;  // a number or a date: it never wraps, and shows "###" when cut
};

const std::vector<Tur>& turler() {
    static const std::vector<Tur> t{
        {"Tarih", QStringLiteral("31.12.2026"), true},
        {"BelgeNo", QStringLiteral("FTR20260012345"), false},
        {"Tutar", QStringLiteral("99.999.999,99"), true},
        {"Unvan", QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat"), false},
        {"Yazi", enGenisYazi(), false},
        {"Banka", QStringLiteral("Türkiye Cumhuriyeti Ziraat Bankası"), false},
    };
    return t;
}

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
QString sigmaz(const CalismaKitabi& kitap, const Aralik& a, int satir, const Tur& tur) {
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

// Why a sheet's heading rows do not repeat on every page it prints on, or nothing: the office
// program repeats only absolute rows ("$7:$7"), and a list of many rows runs over a page.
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

// What does not show whole in the template: each cell it names for a kind of value, and its
// repeated heading rows.
QStringList kusurlar(const CalismaKitabi& kitap) {
    QStringList k;
    int yazilan = 0;
    int enUzunAralik = 0;
    for (const Tur& tur : turler()) {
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

std::unique_ptr<CalismaKitabi> sablon(const QString& ad) {
    return CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + ad);
}

TEST(SablonGenislikleri, YazilanHerHucreEnGenisDegeriniSigdirir) {
    const QStringList dosyalar =
        QDir(QStringLiteral(ONM_SABLONLAR)).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_GE(dosyalar.size(), 25);
    for (const QString& ad : dosyalar) {
        auto kitap = sablon(ad);
        ASSERT_TRUE(kitap) << ad.toStdString();
        EXPECT_EQ(kusurlar(*kitap).join(QLatin1Char('\n')).toStdString(), "") << ad.toStdString();
    }
}

// The check sees a template broken either way: a column narrowed under a date, a merged
// number cell undone, the heading rows of a list not repeated.
TEST(SablonGenislikleri, BozulanSablonuGorur) {
    auto bordro = sablon(QStringLiteral("CekBordro.xlsx"));
    ASSERT_TRUE(bordro);
    bordro->sutunSil(7);  // the date and the batch number fall into the narrow H
    const QStringList b = kusurlar(*bordro);
    EXPECT_TRUE(b.filter(QStringLiteral("Tarih: G3")).size() == 1) << b.join('\n').toStdString();

    auto fatura = sablon(QStringLiteral("FATURA.xlsx"));
    ASSERT_TRUE(fatura);
    fatura->birlesmeleriKaldir();
    const QStringList f = kusurlar(*fatura);
    EXPECT_TRUE(f.filter(QStringLiteral("BelgeNo: H5")).size() == 1) << f.join('\n').toStdString();

    // The list's heading rows as it names them, as the list generator once wrote them (which
    // the office program repeats on no page but the first), and none at all.
    auto liste = sablon(QStringLiteral("FtrList.xlsx"));
    ASSERT_TRUE(liste);
    const QString basliklar = liste->tanimliAd(QStringLiteral("_xlnm.Print_Titles"));
    EXPECT_EQ(basliklar, QStringLiteral("'Fatura Listesi'!$6:$6"));
    EXPECT_EQ(baslikKusuru(basliklar, true), QString());
    EXPECT_NE(baslikKusuru(QStringLiteral("'Fatura Listesi'!6:6"), true), QString());
    EXPECT_NE(baslikKusuru(QString(), true), QString());
    EXPECT_EQ(baslikKusuru(QString(), false), QString());
}

}  // namespace
}  // namespace onm
