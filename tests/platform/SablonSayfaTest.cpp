// Every shipped template, filled with a long case, printed through the office program: A4
// portrait, the pages its rows need, numbers in the Turkish form.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/print/KitapGonderici.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
namespace {

const QString UzunUnvan = QStringLiteral(
    "Çağdaş Büyük Anadolu Gıda Tekstil İnşaat Sanayi ve Dış Ticaret Limited Şirketi Merkezi");
constexpr double EnBuyukTutar = 999999999.99;

struct SayfaBilgisi {
    int sayfa = 0;
    bool hepsiA4Dikey = true;
};

// The pages of a PDF as the office program writes it: one page object each, with its box.
SayfaBilgisi sayfalar(const QString& pdf) {
    QFile f(pdf);
    SayfaBilgisi b;
    if (!f.open(QIODevice::ReadOnly)) {
        b.hepsiA4Dikey = false;
        return b;
    }
    const QString metin = QString::fromLatin1(f.readAll());
    static const QRegularExpression sayfa(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    b.sayfa = static_cast<int>(metin.count(sayfa));
    static const QRegularExpression kutu(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    int kutular = 0;
    for (auto it = kutu.globalMatch(metin); it.hasNext();) {
        const auto m = it.next();
        ++kutular;
        // A4 is 595.3 x 841.9 points; portrait is the taller way.
        b.hepsiA4Dikey = b.hepsiA4Dikey && std::abs(m.captured(1).toDouble() - 595.3) < 1.5 &&
                         std::abs(m.captured(2).toDouble() - 841.9) < 1.5;
    }
    b.hepsiA4Dikey = b.hepsiA4Dikey && kutular > 0;
    return b;
}

// How a template is filled: the header cells, the first line row, the line columns with a text
// or a number, and the number of lines.
struct Sablon {
    const char* ad;
    std::vector<std::pair<const char*, const char*>> baslik;
    int ilkSatir;
    const char* metinSutunlari;
    const char* sayiSutunlari;
    int satirSayisi;
    int enCokSayfa;
};

const Sablon sablonlar[] = {
    {"FATURA",
     {{"B6", "U"},
      {"B7", "U"},
      {"H5", "FTR2026000012345"},
      {"H6", "T"},
      {"H7", "T"},
      {"B11", "USD : 32,1234 / EURO : 35,4321"},
      {"B12", "U"},
      {"A46", "Y"}},
     15,
     "ABCE",
     "DFGHIJ",
     25,
     1},
    {"IRSALIYE",
     {{"B6", "U"}, {"B7", "U"}, {"H5", "IRS2026000012345"}, {"H6", "T"}, {"A46", "Y"}},
     15,
     "ABE",
     "DFGHIJ",
     25,
     1},
    {"SIPARIS", {{"B6", "U"}, {"H5", "SIP2026000012345"}, {"H6", "T"}}, 15, "ABE", "DFGHIJ", 25, 1},
    {"Tahsilat",
     {{"A1", "U"},
      {"A2", "U"},
      {"I2", "T"},
      {"A6", "TAHSİLAT MAKBUZU"},
      {"A7", "999.999.999,99 YTL"},
      {"A10", "Y"}},
     0,
     "",
     "",
     0,
     1},
    {"CekBordro", {{"A1", "U"}, {"G3", "T"}, {"G4", "BRD2026000012345"}}, 9, "ABCDEG", "F", 25, 1},
    {"CekEkstre", {}, 7, "ACEFGHJK", "B", 40, 1},
    {"FtrList", {{"B3", "T"}, {"B4", "T"}}, 7, "BCDEFK", "GHIJ", 40, 1},
    {"IrsList", {{"B3", "T"}, {"B4", "T"}}, 7, "BCDEFGI", "HJKL", 40, 1},
    {"SipList", {{"B3", "T"}, {"B4", "T"}}, 7, "BCDEFGI", "HJKL", 40, 1},
    {"StEks", {{"B4", "U"}, {"F4", "T"}, {"F5", "T"}}, 8, "ABD", "CEF", 40, 1},
    {"StFytList", {{"H2", "T"}}, 7, "ABCEGI", "DFH", 40, 1},
    {"Taksit_Rpr", {{"B4", "T"}}, 7, "ABDEI", "FGHJ", 40, 1},
    {"GelirGider", {}, 8, "AB", "EF", 53, 1},
    {"Bilanco", {}, 7, "AB", "EF", 83, 2},
};

void doldur(CalismaKitabi& k, const Sablon& s) {
    for (const auto& [hucre, deger] : s.baslik) {
        const QString h = QString::fromLatin1(hucre);
        if (QByteArray(deger) == "U") {
            k.yaz(h, UzunUnvan);
        } else if (QByteArray(deger) == "T") {
            k.yaz(h, QDate(2026, 12, 31));
        } else if (QByteArray(deger) == "Y") {
            k.yaz(h, QStringLiteral("YALNIZ, DOKUZYÜZDOKSANDOKUZMİLYONDOKUZYÜZDOKSANDOKUZBİN"
                                    "DOKUZYÜZDOKSANDOKUZ YTL DOKSANDOKUZ YKR") +
                         QStringLiteral(" olarak tahsil edilmiştir. ") + UzunUnvan);
        } else {
            k.yaz(h, QString::fromUtf8(deger));
        }
    }
    for (int r = s.ilkSatir; r < s.ilkSatir + s.satirSayisi; ++r) {
        for (const char* c = s.metinSutunlari; *c != '\0'; ++c) {
            k.yaz(QStringLiteral("%1%2").arg(QLatin1Char(*c)).arg(r), UzunUnvan.left(40));
        }
        for (const char* c = s.sayiSutunlari; *c != '\0'; ++c) {
            k.yaz(QStringLiteral("%1%2").arg(QLatin1Char(*c)).arg(r), EnBuyukTutar);
        }
    }
}

class SablonSayfalari : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
    }
    QTemporaryDir klasor;
};

TEST_F(SablonSayfalari, UzunDurumA4DikeyVeTurkceSayilar) {
    QStringList kitaplar;
    for (const Sablon& s : sablonlar) {
        const QString ad = QString::fromLatin1(s.ad);
        auto kitap =
            CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + ad + QStringLiteral(".xlsx"));
        ASSERT_TRUE(kitap) << s.ad;
        doldur(*kitap, s);
        kitaplar << klasor.filePath(ad + QStringLiteral(".xlsx"));
        ASSERT_TRUE(kitap->kaydet(kitaplar.last())) << s.ad;
    }
    // An invoice of 40 lines: 15 rows go in above the table's last row and the totals follow.
    {
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/FATURA.xlsx"));
        ASSERT_TRUE(kitap);
        kitap->satirEkle(39, 15, 38);
        doldur(*kitap, {"FATURA", {{"A61", "Y"}}, 15, "ABCE", "DFGHIJ", 40, 2});
        kitap->yaz(QStringLiteral("A54"), QStringLiteral("SON KALEM"));
        kitap->yaz(QStringLiteral("J59"), EnBuyukTutar);
        kitaplar << klasor.filePath(QStringLiteral("FATURA_UZUN.xlsx"));
        ASSERT_TRUE(kitap->kaydet(kitaplar.last()));
    }
    // One run of the office program for all of them: its start is the slow part.
    QString hata;
    const std::optional<QStringList> pdfler =
        ofisleDonustur(kitaplar, QStringLiteral("pdf"), klasor.path(), &hata);
    ASSERT_TRUE(pdfler) << hata.toStdString();
    ASSERT_EQ(pdfler->size(), qsizetype(std::size(sablonlar)) + 1);
    EXPECT_GE(sayfalar(pdfler->last()).sayfa, 1);
    EXPECT_LE(sayfalar(pdfler->last()).sayfa, 2);
    for (qsizetype i = 0; i + 1 < pdfler->size(); ++i) {
        SCOPED_TRACE(sablonlar[i].ad);
        const SayfaBilgisi b = sayfalar(pdfler->at(i));
        EXPECT_GE(b.sayfa, 1);
        EXPECT_LE(b.sayfa, sablonlar[i].enCokSayfa);
        EXPECT_TRUE(b.hepsiA4Dikey);
    }
    // What the office program shows of a number and a date, as the print shows them: the
    // Turkish form whatever the machine's locale.
    const std::optional<QStringList> csv = ofisleDonustur(
        {kitaplar.first(), kitaplar.last()},
        QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true"),
        klasor.path(), &hata);
    ASSERT_TRUE(csv) << hata.toStdString();
    QFile f(csv->first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(metin.contains(QStringLiteral(";999.999.999,99"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Fatura Tarihi;31.12.2026"))) << metin.toStdString();
    // Every line of the long invoice, then its totals with their labels, then the words.
    QFile uzun(csv->last());
    ASSERT_TRUE(uzun.open(QIODevice::ReadOnly));
    const QStringList satirlar = QString::fromUtf8(uzun.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(satirlar.size(), 61);
    EXPECT_TRUE(satirlar[53].startsWith(QStringLiteral("SON KALEM;")))
        << satirlar[53].toStdString();
    EXPECT_TRUE(satirlar[58].contains(QStringLiteral("GENEL TOPLAM;999.999.999,99")))
        << satirlar[58].toStdString();
    EXPECT_TRUE(satirlar[60].startsWith(QStringLiteral("YALNIZ"))) << satirlar[60].toStdString();
}

// Every shipped template names A4 paper (a sheet naming none prints on US Letter) and a sheet
// name in Turkish as it is written: no dotted i made of an i and a combining dot.
TEST(SablonKagitlari, HepsiA4VeSayfaAdlariTurkce) {
    const QStringList dosyalar =
        QDir(QStringLiteral(ONM_SABLONLAR)).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_GE(dosyalar.size(), 20);
    for (const QString& ad : dosyalar) {
        SCOPED_TRACE(ad.toStdString());
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + ad);
        ASSERT_TRUE(kitap);
        EXPECT_EQ(kitap->kagitBoyutu(), 9);
        EXPECT_FALSE(kitap->sayfaAdi().contains(QChar(0x0307))) << kitap->sayfaAdi().toStdString();
    }
    const struct {
        const char* dosya;
        const char* sayfa;
    } adlar[] = {{"CMizan.xlsx", "Cari Mizan"},
                 {"Smizan.xlsx", "Stok Mizan"},
                 {"VdHspMizan.xlsx", "Vadeli Hesap Mizanı"},
                 {"IrsList.xlsx", "İrsaliye Listesi"}};
    for (const auto& a : adlar) {
        auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/") + a.dosya);
        ASSERT_TRUE(kitap) << a.dosya;
        EXPECT_EQ(kitap->sayfaAdi(), QString::fromUtf8(a.sayfa)) << a.dosya;
    }
}

}  // namespace
}  // namespace onm
