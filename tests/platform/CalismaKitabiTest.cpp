/*
 * Drives the xlsx reader and writer, and the code that hands a workbook to a printer or to a
 * desktop program, with real files. Before a fixture test runs, openpyxl builds a template in a
 * temporary folder; the test opens it, changes it, saves it under another name and reads the
 * result back, through CalismaKitabi itself, through openpyxl, or both. The sending tests build on
 * the same fixture and swap the outside programs for scripts that record their arguments, or for
 * ones that fail. Python must be at /usr/bin/python3 with openpyxl installed.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>
#include <stdexcept>

#include "ortak/CiktiYakalama.h"
#include "platform/print/KitapGonderici.h"
#include "platform/settings/Kayitlar.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
namespace {

using test::AcilanDosyalar;
using test::sahteYazdirmaProgrami;

// A template as a spreadsheet program would leave it: shared strings, number and date formats,
// column widths, a merged title, a bold cell, and a second sheet that must stay untouched.
const char* SablonBetigi = R"(
import sys, openpyxl
from openpyxl.styles import Font
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Fatura"
ws["A1"] = "Başlık"
ws["B2"] = 5
ws["B2"].number_format = "#,##0.00"
ws["C3"].number_format = "DD.MM.YYYY"
ws["D4"] = "kalın"
ws["D4"].font = Font(bold=True)
ws["A6"] = "birleşik"
ws.merge_cells("A6:C6")
ws["E6"] = "sağda"
for harf, en in zip("ABCDE", (10, 20, 30, 40, 50)):
    ws.column_dimensions[harf].width = en
diger = wb.create_sheet("Diger")
diger["A1"] = "dokunulmaz"
wb.save(sys.argv[1])
)";

// Reads a workbook with openpyxl, a reader that shares no code with ours.
const char* OkumaBetigi = R"(
import sys, json, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
hucreler = {}
for satir in ws.iter_rows():
    for c in satir:
        if c.value is not None:
            v = c.value.strftime("%Y-%m-%d") if isinstance(c.value, datetime.datetime) else c.value
            hucreler[c.coordinate] = {"v": v, "tarih": c.is_date, "kalin": bool(c.font.b)}
print(json.dumps({
    "hucreler": hucreler,
    "birlesik": sorted(str(r) for r in ws.merged_cells.ranges),
    "genislik": {h: ws.column_dimensions[h].width for h in "ABCDE" if h in ws.column_dimensions},
    "ikinci": wb.worksheets[1]["A1"].value,
}))
)";

// Passes the script with -c, so `dosya` reaches it as sys.argv[1], and returns what it printed. A
// failure is recorded but not thrown: the caller gets an empty string and goes on.
QString pythonCalistir(const char* betik, const QString& dosya) {
    QProcess islem;
    islem.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QString::fromUtf8(betik), dosya});
    // waitForFinished also returns false when Python couldn't be started, so that case, a run over
    // 60 seconds and a script error all end here.
    if (!islem.waitForFinished(60000) || islem.exitCode() != 0) {
        ADD_FAILURE() << islem.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(islem.readAllStandardOutput());
}

// Googletest makes a new fixture object for each test, so each has its own folder and template and
// can't see files another test saved.
class CalismaKitabiTesti : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(klasor.isValid());
        sablon = klasor.filePath(QStringLiteral("sablon.xlsx"));
        pythonCalistir(SablonBetigi, sablon);
        // A script failure in pythonCalistir is not fatal by itself; this check makes a missing
        // template fatal before a test tries to open it.
        ASSERT_TRUE(QFile::exists(sablon));
    }

    // An ASSERT can't be used in a function that returns a value, so a failed open is only
    // recorded here and the null pointer goes back to the caller.
    std::unique_ptr<CalismaKitabi> ac() {
        QString hata;
        auto kitap = CalismaKitabi::ac(sablon, &hata);
        EXPECT_TRUE(kitap) << hata.toStdString();
        return kitap;
    }

    // Gives the object printed by OkumaBetigi: cells by address under "hucreler", and there only
    // those with a value. If the script failed, the object is empty and lookups give default
    // values instead of crashing.
    QJsonObject disOkuyucu(const QString& dosya) {
        return QJsonDocument::fromJson(pythonCalistir(OkumaBetigi, dosya).toUtf8()).object();
    }

    // Saves beside the template under a different name, so the template stays as it was made. The
    // path is returned even if saving failed; the failure is already recorded by then.
    QString kaydet(CalismaKitabi& kitap, const QString& ad = QStringLiteral("cikti.xlsx")) {
        const QString yol = klasor.filePath(ad);
        QString hata;
        EXPECT_TRUE(kitap.kaydet(yol, &hata)) << hata.toStdString();
        return yol;
    }

    // Removes the folder and everything in it when the fixture is destroyed, so paths inside it
    // are good only during the test.
    QTemporaryDir klasor;
    QString sablon;
};

// Column letters count in base 26 without a zero: AZ is 1*26 + 26 = 52, BA is 2*26 + 1 = 53, and
// XFD is 24*676 + 6*26 + 4 = 16384, the last column of an xlsx sheet. Small letters count as
// capitals. Text that is no column gives 0: empty, with a digit, four letters long, or a letter
// outside A to Z.
TEST(HucreAdresi, SutunHarfleriVeAdresler) {
    const struct {
        const char* harfler;
        int numara;
    } durumlar[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AZ", 52},  {"BA", 53}, {"XFD", 16384},
                    {"a", 1}, {"", 0},   {"A1", 0},  {"ABCD", 0}, {"Ç", 0}};
    for (const auto& d : durumlar) {
        EXPECT_EQ(sutunNumarasi(QString::fromUtf8(d.harfler)), d.numara) << d.harfler;
        // The way back gives capitals, so "a" is left out: it becomes 1, and 1 becomes "A7", not
        // "a7". The row comes first in hucreAdresi, the column second.
        if (d.numara > 0 &&
            QString::fromUtf8(d.harfler) == QString::fromUtf8(d.harfler).toUpper()) {
            EXPECT_EQ(hucreAdresi(7, d.numara), QString::fromUtf8(d.harfler) + "7");
        }
    }
}

TEST_F(CalismaKitabiTesti, SablonunHucreleriOkunur) {
    auto kitap = ac();
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A1").toString(), "Başlık");
    EXPECT_EQ(kitap->oku("B2").toDouble(), 5.0);
    EXPECT_TRUE(kitap->oku("C3").isNull()) << "a formatted cell without a value";
    EXPECT_TRUE(kitap->oku("Z99").isNull());
    const auto satirlar = kitap->satirlar();
    // The template's last used row is 6, and empty rows before it count too. The lists are indexed
    // from 0, so E6 is found at satirlar[5].value(4), and row 3, which has only a formatted cell
    // without a value, is an empty list.
    ASSERT_EQ(satirlar.size(), 6);
    EXPECT_EQ(satirlar[0].value(0).toString(), "Başlık");
    EXPECT_EQ(satirlar[5].value(4).toString(), "sağda");
    EXPECT_TRUE(satirlar[2].isEmpty());
}

// Every kind of value written, read back by our reader and by an independent one.
TEST_F(CalismaKitabiTesti, YazilanDegerlerGeriOkunur) {
    auto kitap = ac();
    ASSERT_TRUE(kitap);
    kitap->yaz("A1", QStringLiteral("İĞÜŞÖÇ ığüşöç"));
    kitap->yaz("B2", 1234567.89);
    kitap->yaz("C3", QDate(2026, 12, 14));        // a date cell of the template
    kitap->yaz("F8", QDate(2024, 2, 29));         // a cell the template never wrote
    kitap->yaz("F9", "  baştaki boşluk");         // kept as typed
    // The hex escape ends after 01 only because z is no hex digit; a letter from a to f in its
    // place would be read as part of the escape.
    kitap->yaz("F10", QStringLiteral("a\x01z"));  // a control character can't go into XML
    kitap->yazDeger("F11", QVariant(-0.01));
    kitap->yazDeger("F12", QVariant(42));
    kitap->yazDeger("D4", QVariant());  // emptied, keeps its format
    kitap->yaz("AA100", "uzak");

    const QString yol = kaydet(*kitap);
    auto geri = CalismaKitabi::ac(yol);
    ASSERT_TRUE(geri);
    EXPECT_EQ(geri->oku("A1").toString(), "İĞÜŞÖÇ ığüşöç");
    EXPECT_EQ(geri->oku("B2").toDouble(), 1234567.89);
    // Our reader gives a date as the number stored in the cell, days counted from 30 December
    // 1899: 1 January 2026 is 46023, and 14 December is 347 days later. openpyxl turns the same
    // number into a date because of the cell's format.
    EXPECT_EQ(geri->oku("C3").toDouble(), 46370.0);
    EXPECT_EQ(geri->oku("F9").toString(), "  baştaki boşluk");
    EXPECT_EQ(geri->oku("F10").toString(), "az");
    EXPECT_EQ(geri->oku("F11").toDouble(), -0.01);
    EXPECT_TRUE(geri->oku("D4").isNull());
    EXPECT_EQ(geri->oku("AA100").toString(), "uzak");

    const QJsonObject dis = disOkuyucu(yol);
    const QJsonObject h = dis["hucreler"].toObject();
    EXPECT_EQ(h["A1"].toObject()["v"].toString(), "İĞÜŞÖÇ ığüşöç");
    EXPECT_EQ(h["B2"].toObject()["v"].toDouble(), 1234567.89);
    EXPECT_EQ(h["C3"].toObject()["v"].toString(), "2026-12-14");
    EXPECT_EQ(h["F8"].toObject()["v"].toString(), "2024-02-29");
    EXPECT_TRUE(h["F8"].toObject()["tarih"].toBool()) << "a plain cell is given a date format";
    EXPECT_EQ(h["F9"].toObject()["v"].toString(), "  baştaki boşluk");
    EXPECT_EQ(h["F12"].toObject()["v"].toInt(), 42);
    EXPECT_FALSE(h.contains("D4"));
    EXPECT_EQ(h["AA100"].toObject()["v"].toString(), "uzak");
    // Saving changes to the first sheet must carry the second sheet and the merged title through.
    EXPECT_EQ(dis["ikinci"].toString(), "dokunulmaz");
    EXPECT_EQ(dis["birlesik"].toArray().size(), 1);
}

// Compares raw bytes, not cell values, so even writing the template again with the same content
// but packed differently would count as a change.
TEST_F(CalismaKitabiTesti, SablonDosyasiDegismez) {
    QFile dosya(sablon);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray once = dosya.readAll();
    dosya.close();
    auto kitap = ac();
    kitap->yaz("A1", "değişti");
    kaydet(*kitap);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), once);
}

// With B gone everything to its right moves one column left: D4 to C4, E6 to D6. C2 had no value,
// so nothing takes the place of the 5 in B2.
TEST_F(CalismaKitabiTesti, SutunSilinince) {
    auto kitap = ac();
    ASSERT_TRUE(kitap);
    kitap->sutunSil(2);  // B
    const QJsonObject dis = disOkuyucu(kaydet(*kitap));
    const QJsonObject h = dis["hucreler"].toObject();
    EXPECT_EQ(h["A1"].toObject()["v"].toString(), "Başlık");
    EXPECT_FALSE(h.contains("B2")) << "B's value went with it";
    EXPECT_EQ(h["C4"].toObject()["v"].toString(), "kalın") << "D moved to C";
    EXPECT_TRUE(h["C4"].toObject()["kalin"].toBool()) << "and kept its format";
    EXPECT_EQ(h["D6"].toObject()["v"].toString(), "sağda");
    // The merged range A6:C6 covered the deleted column, so it shrinks by one column instead of
    // moving.
    EXPECT_EQ(dis["birlesik"].toArray().at(0).toString(), "A6:B6");
    const QJsonObject genislik = dis["genislik"].toObject();
    // Widths move with their columns: 10, 20, 30, 40, 50 for A to E become 10, 30, 40, 50 for A to
    // D.
    EXPECT_EQ(genislik["B"].toDouble(), 30.0);
    EXPECT_EQ(genislik["D"].toDouble(), 50.0);
}

TEST_F(CalismaKitabiTesti, BicimKopyalaVeBirlesmeKaldir) {
    auto kitap = ac();
    ASSERT_TRUE(kitap);
    // The two targets test both orders: A10 gets its value before the format, B11 the format
    // before the value. Writing a value must not drop a format already copied. A1 is checked below
    // as a cell that must not have turned bold.
    kitap->yaz("A10", "kopya");
    kitap->bicimKopyala("D4", "A10");
    kitap->bicimKopyala("D4", "B11");  // onto a cell that isn't there yet
    kitap->yaz("B11", "yeni");
    kitap->birlesmeleriKaldir();
    const QJsonObject dis = disOkuyucu(kaydet(*kitap));
    const QJsonObject h = dis["hucreler"].toObject();
    EXPECT_TRUE(h["A10"].toObject()["kalin"].toBool());
    EXPECT_TRUE(h["B11"].toObject()["kalin"].toBool());
    EXPECT_FALSE(h["A1"].toObject()["kalin"].toBool());
    EXPECT_TRUE(dis["birlesik"].toArray().isEmpty());
}

// Three ways a file can fail to be a workbook: it doesn't exist, it isn't a zip archive, or it is
// a proper zip without the parts of a workbook. Each must give a null pointer and an error text.
TEST_F(CalismaKitabiTesti, OkunamayanDosyalar) {
    const QString metin = klasor.filePath(QStringLiteral("metin.xlsx"));
    QFile dosya(metin);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("bu bir çalışma kitabı değil");
    dosya.close();
    const QString bosZip = klasor.filePath(QStringLiteral("bos.xlsx"));
    QProcess::execute(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import zipfile,sys; zipfile.ZipFile(sys.argv[1],'w').writestr('a.txt','x')"),
         bosZip});
    for (const QString& yol : {klasor.filePath(QStringLiteral("yok.xlsx")), metin, bosZip}) {
        QString hata;
        EXPECT_FALSE(CalismaKitabi::ac(yol, &hata)) << yol.toStdString();
        EXPECT_FALSE(hata.isEmpty());
    }
    auto kitap = ac();
    // A bad address throws, unlike a bad file. The list covers an empty address, row 0, digits
    // before letters, a range, a column of four letters and a letter outside A to Z.
    for (const char* adres : {"", "A0", "1A", "A1:B2", "ABCD1", "Ç5"}) {
        EXPECT_THROW(kitap->yaz(QString::fromUtf8(adres), 1.0), std::invalid_argument) << adres;
    }
}

// The folder yok/klasor doesn't exist, so the save must return false and give a reason. It calls
// kaydet on the workbook directly because the fixture's helper expects success.
TEST_F(CalismaKitabiTesti, YazilamayanYerEskiDosyayiBozmaz) {
    auto kitap = ac();
    QString hata;
    EXPECT_FALSE(kitap->kaydet(klasor.filePath(QStringLiteral("yok/klasor/cikti.xlsx")), &hata));
    EXPECT_FALSE(hata.isEmpty());
}

class KitapGondermeTesti : public CalismaKitabiTesti {
  protected:
    // The base goes first, since it checks the folder the settings are pointed at. setPath acts on
    // the whole process and only on QSettings objects made after it, so it has to run before the
    // test body writes a setting.
    void SetUp() override {
        CalismaKitabiTesti::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
    }
};

// LibreOffice opens what we wrote (a second independent reader) and makes the PDF that goes
// to the print program; the print program gets the chosen printer.
TEST_F(KitapGondermeTesti, YaziciyaPdfGider) {
    const QString kayit = klasor.filePath(QStringLiteral("lp.txt"));
    sahteYazdirmaProgrami(klasor.path(), kayit);

    auto kitap = ac();
    kitap->yaz("A1", "Yazdırılan");
    QString hata;
    ASSERT_TRUE(kitabiGonder(*kitap, QStringLiteral("FATURA.xlsx"), CiktiHedefi::Yazici,
                             QStringLiteral("Muhasebe Yazıcısı"), &hata))
        << hata.toStdString();
    QFile kayitDosyasi(kayit);
    ASSERT_TRUE(kayitDosyasi.open(QIODevice::ReadOnly));
    // The record has one argument a line, so a printer name with a space stays one entry. Without
    // trimmed() the last line break would add an empty fifth one.
    const QStringList argumanlar = QString::fromUtf8(kayitDosyasi.readAll()).trimmed().split('\n');
    ASSERT_EQ(argumanlar.size(), 4);
    EXPECT_EQ(argumanlar[0], "-d");
    EXPECT_EQ(argumanlar[1], "Muhasebe Yazıcısı");
    EXPECT_TRUE(argumanlar[3].endsWith(".pdf"));
    // The PDF is opened from the recorded path after kitabiGonder has returned, so it must outlive
    // the call.
    QFile pdf(argumanlar[3]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // The default printer is lp's own: no -d.
    ASSERT_TRUE(kitabiGonder(*kitap, QStringLiteral("FATURA"), CiktiHedefi::Yazici,
                             QStringLiteral("Varsayılan"), &hata))
        << hata.toStdString();
    // Reopening reads the record from its start. Two lines are the earlier four less -d and the
    // printer name, which also shows that the second run replaced the record and didn't add to it.
    kayitDosyasi.close();
    ASSERT_TRUE(kayitDosyasi.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(kayitDosyasi.readAll()).trimmed().split('\n').size(), 2);
}

TEST_F(KitapGondermeTesti, BasarisizYazdirmaBildirilir) {
    // /bin/false starts normally and exits with a failure code, so what fails here is the
    // program's run, not its start.
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, QStringLiteral("Software\\Kestu\\onmuhasebe"),
           QStringLiteral("OfisProgrami"), QStringLiteral("/bin/false"));
    auto kitap = ac();
    QString hata;
    EXPECT_FALSE(kitabiGonder(*kitap, QStringLiteral("FATURA"), CiktiHedefi::Yazici, {}, &hata));
    EXPECT_FALSE(hata.isEmpty());
}

TEST_F(KitapGondermeTesti, ExceleGonderilenKitapAcilir) {
    // Has to be in place before kitabiGonder runs, and its last path is read before it is
    // destroyed.
    auto yakalayici = std::make_unique<AcilanDosyalar>();
    auto kitap = ac();
    kitap->yaz("B2", 99.5);
    QString hata;
    const bool tamam = kitabiGonder(*kitap, QStringLiteral("../../Cek Ekstre.xlsx"),
                                    CiktiHedefi::Excel, {}, &hata);
    const QString yol = yakalayici->son();
    yakalayici.reset();
    ASSERT_TRUE(tamam) << hata.toStdString();
    // The requested name loses its folders and its extension, and the space becomes an underscore:
    // "../../Cek Ekstre.xlsx" gives a file name beginning "Cek_Ekstre-".
    EXPECT_TRUE(QFileInfo(yol).fileName().startsWith("Cek_Ekstre-")) << yol.toStdString();
    EXPECT_FALSE(yol.contains(".."));
    auto geri = CalismaKitabi::ac(yol);
    ASSERT_TRUE(geri);
    EXPECT_EQ(geri->oku("B2").toDouble(), 99.5);
}

// A small shell program in the test folder that writes its arguments, one a line, into
// `kayit` and ends with `cikis`, saying what a print program says when it fails.
QString kaydedenProgram(const QTemporaryDir& klasor, const QString& ad, const QString& kayit,
                        int cikis = 0) {
    const QString yol = klasor.filePath(ad);
    QFile betik(yol);
    EXPECT_TRUE(betik.open(QIODevice::WriteOnly));
    // The arguments go to a side file first, which is then renamed. A test waiting for `kayit` to
    // appear therefore never finds it half written. The %s of printf survives the arg() calls
    // because they replace only % followed by a number.
    betik.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.yaziliyor'\n"
                               "mv '%1.yaziliyor' '%1'\n"
                               "[ %2 -eq 0 ] || echo 'lp: Error - No default destination.'\n"
                               "exit %2\n")
                    .arg(kayit)
                    .arg(cikis)
                    .toUtf8());
    // Linux refuses to run a file that is still open for writing, so the script is closed before
    // anyone starts it.
    betik.close();
    betik.setPermissions(betik.permissions() | QFile::ExeOwner);
    return yol;
}

// While the office program converts and the print program prints, the window goes on
// drawing: events run beside them. A computer without a printer is told so in Turkish.
TEST_F(KitapGondermeTesti, YazdirmaPencereyiDurdurmazVeYaziciYokTurkceBildirilir) {
    const QString kayit = klasor.filePath(QStringLiteral("lp.txt"));
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, QStringLiteral("YazdirmaProgrami"),
           kaydedenProgram(klasor, QStringLiteral("lp.sh"), kayit, 1));
    auto kitap = ac();
    kitap->yaz("A1", "Yazdırılan");
    bool suruyor = true;
    bool yanindaCalisti = false;
    // A zero timer fires only when an event loop runs. If kitabiGonder handles events while it
    // waits, the lambda runs with suruyor still true; if it blocks, yanindaCalisti stays false and
    // the test fails.
    QTimer::singleShot(0, [&] { yanindaCalisti = suruyor; });
    QString hata;
    const bool tamam =
        kitabiGonder(*kitap, QStringLiteral("FATURA"), CiktiHedefi::Yazici, {}, &hata);
    suruyor = false;
    EXPECT_FALSE(tamam);
    EXPECT_TRUE(yanindaCalisti);
    // The record shows that the print program was reached, so the failure came from it and not
    // from the conversion before it.
    EXPECT_TRUE(QFile::exists(kayit));
    // The expected text depends on the computer: without printers it is our own Turkish message,
    // with one it has to contain the print program's words.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(hata, TanimliYaziciYok);
    } else {
        EXPECT_TRUE(hata.contains(QStringLiteral("No default destination"))) << hata.toStdString();
    }
}

// Without a program of the desktop for the workbook the office program of the settings opens
// it; without either the user is told.
TEST_F(KitapGondermeTesti, MasaustuProgramiYoksaOfisProgramiAcar) {
    auto kitap = ac();
    kitap->yaz("A1", 1);
    const QString kayit = klasor.filePath(QStringLiteral("ofis.txt"));
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, QStringLiteral("OfisProgrami"),
           kaydedenProgram(klasor, QStringLiteral("ofis.sh"), kayit));
    QString hata;
    // Only where the desktop names no program for the file.
    if (QDesktopServices::openUrl(
            QUrl::fromLocalFile(klasor.filePath(QStringLiteral("yok.xlsx"))))) {
        // If the desktop takes even this file, it would take the workbook too, and the office
        // program would not be asked.
        GTEST_SKIP() << "bu masaüstü dosyaları kendi programıyla açıyor";
    }
    ASSERT_TRUE(kitabiGonder(*kitap, QStringLiteral("CekEkstre"), CiktiHedefi::Excel, {}, &hata))
        << hata.toStdString();
    // kitabiGonder may return before the office program has written its record, so the test waits
    // up to 10 seconds with events running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 10000));
    QFile f(kayit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList argumanlar = QString::fromUtf8(f.readAll()).trimmed().split('\n');
    ASSERT_EQ(argumanlar.size(), 2);
    EXPECT_EQ(argumanlar[0], QStringLiteral("--calc"));
    EXPECT_TRUE(QFileInfo(argumanlar[1]).fileName().startsWith(QStringLiteral("CekEkstre-")));

    // With a program that doesn't exist neither way is left, so the call must fail with the
    // message for the user.
    REGYAZ(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, QStringLiteral("OfisProgrami"),
           klasor.filePath(QStringLiteral("olmayan-program")));
    EXPECT_FALSE(kitabiGonder(*kitap, QStringLiteral("CekEkstre"), CiktiHedefi::Excel, {}, &hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Çalışma kitabını açacak program bulunamadı")))
        << hata.toStdString();
}

}  // namespace
}  // namespace onm
