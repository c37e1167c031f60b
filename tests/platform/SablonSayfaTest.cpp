// Every shipped template, filled with a long case, printed through the office program: A4
// portrait (the cheque batch across the page), the pages its rows need, numbers in the Turkish
// form; and what a print shows read back from its PDF.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "core/YaziyaCevir.h"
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
    bool hepsiA4Yatay = true;
};

// The pages of a PDF as the office program writes it: one page object each, with its box.
SayfaBilgisi sayfalar(const QString& pdf) {
    QFile f(pdf);
    SayfaBilgisi b;
    if (!f.open(QIODevice::ReadOnly)) {
        b.hepsiA4Dikey = false;
        b.hepsiA4Yatay = false;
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
        const double en = m.captured(1).toDouble();
        const double boy = m.captured(2).toDouble();
        b.hepsiA4Dikey =
            b.hepsiA4Dikey && std::abs(en - 595.3) < 1.5 && std::abs(boy - 841.9) < 1.5;
        b.hepsiA4Yatay =
            b.hepsiA4Yatay && std::abs(en - 841.9) < 1.5 && std::abs(boy - 595.3) < 1.5;
    }
    b.hepsiA4Dikey = b.hepsiA4Dikey && kutular > 0;
    b.hepsiA4Yatay = b.hepsiA4Yatay && kutular > 0;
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
        // The cheque batch prints across the page, for its bank, branch and words.
        EXPECT_TRUE(QByteArray(sablonlar[i].ad) == "CekBordro" ? b.hepsiA4Yatay : b.hepsiA4Dikey);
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

// The text of one page of a PDF, laid out as printed.
QString sayfaMetni(const QString& pdf, int sayfa) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(sayfa),
             QStringLiteral("-l"), QString::number(sayfa), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Printed and read back: the cheque batch's date, number, bank and amount in words; the
// instalment report's start date; a list's headings on its second page and its 14-character
// document numbers whole on every page.
TEST_F(SablonSayfalari, BaskidaTarihNumaraVeBasliklarOkunur) {
    const QString no = QStringLiteral("FTR2026%1");
    const QString banka = QStringLiteral("Türkiye Cumhuriyeti Ziraat Bankası");
    const QString yazi = YAZIYACEVIR(99999999.99, QStringLiteral("YTL"));
    QStringList kitaplar;
    {
        auto k = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/CekBordro.xlsx"));
        ASSERT_TRUE(k);
        k->yaz(QStringLiteral("A1"), UzunUnvan.left(40));
        k->yaz(QStringLiteral("G3"), QDate(2026, 12, 31));
        k->yaz(QStringLiteral("G4"), QStringLiteral("BRD20260012345"));
        k->yaz(QStringLiteral("A9"), QStringLiteral("100004"));
        k->yaz(QStringLiteral("C9"), banka);
        k->yaz(QStringLiteral("D9"), QStringLiteral("Kadıköy Bağdat Caddesi Şubesi"));
        k->yaz(QStringLiteral("E9"), QDate(2027, 3, 12));
        k->yaz(QStringLiteral("F9"), 99999999.99);
        k->yaz(QStringLiteral("G9"), QStringLiteral("YTL"));
        k->yaz(QStringLiteral("C11"), yazi);
        k->yaz(QStringLiteral("F11"), 99999999.99);
        k->yaz(QStringLiteral("G11"), QStringLiteral("YTL"));
        // As the batch's print leaves it.
        k->birlesmeleriKaldir();
        kitaplar << klasor.filePath(QStringLiteral("bordro.xlsx"));
        ASSERT_TRUE(k->kaydet(kitaplar.last()));
    }
    {
        auto k = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/Taksit_Rpr.xlsx"));
        ASSERT_TRUE(k);
        k->yaz(QStringLiteral("B4"), QDate(2026, 12, 31));
        kitaplar << klasor.filePath(QStringLiteral("taksit.xlsx"));
        ASSERT_TRUE(k->kaydet(kitaplar.last()));
    }
    constexpr int Satir = 200;
    {
        auto k = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/FtrList.xlsx"));
        ASSERT_TRUE(k);
        for (int i = 1; i <= Satir; ++i) {
            const QString r = QString::number(6 + i);
            k->yaz(QStringLiteral("A") + r, QDate(2026, 12, 31));
            k->yaz(QStringLiteral("B") + r, no.arg(i, 7, 10, QLatin1Char('0')));
            k->yaz(QStringLiteral("D") + r, UzunUnvan.left(40));
            k->yaz(QStringLiteral("G") + r, 99999999.99);
        }
        kitaplar << klasor.filePath(QStringLiteral("liste.xlsx"));
        ASSERT_TRUE(k->kaydet(kitaplar.last()));
    }
    QString hata;
    const auto pdfler = ofisleDonustur(kitaplar, QStringLiteral("pdf"), klasor.path(), &hata);
    ASSERT_TRUE(pdfler) << hata.toStdString();

    const QString bordro = sayfaMetni(pdfler->at(0), 1);
    EXPECT_FALSE(bordro.contains(QStringLiteral("###"))) << bordro.toStdString();
    static const QRegularExpression tarih(QStringLiteral("Tarih :\\s+31\\.12\\.2026"));
    EXPECT_TRUE(bordro.contains(tarih)) << bordro.toStdString();
    for (const QString& s :
         {QStringLiteral("BRD20260012345"), banka, yazi, QStringLiteral("99.999.999,99")}) {
        EXPECT_TRUE(bordro.contains(s)) << s.toStdString() << "\n" << bordro.toStdString();
    }

    const QString taksit = sayfaMetni(pdfler->at(1), 1);
    static const QRegularExpression baslangic(QStringLiteral("Baş\\.Tarihi\\s+31\\.12\\.2026"));
    EXPECT_TRUE(taksit.contains(baslangic)) << taksit.toStdString();

    ASSERT_GE(sayfalar(pdfler->at(2)).sayfa, 2);
    QString liste;
    for (int sayfa = 1; sayfa <= sayfalar(pdfler->at(2)).sayfa; ++sayfa) {
        const QString metin = sayfaMetni(pdfler->at(2), sayfa);
        SCOPED_TRACE(sayfa);
        EXPECT_TRUE(metin.contains(QStringLiteral("Evrak No."))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("Hesap Adı"))) << metin.toStdString();
        liste += metin;
    }
    EXPECT_FALSE(liste.contains(QStringLiteral("###")));
    for (int i = 1; i <= Satir; ++i) {
        EXPECT_TRUE(liste.contains(no.arg(i, 7, 10, QLatin1Char('0')))) << i;
    }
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
