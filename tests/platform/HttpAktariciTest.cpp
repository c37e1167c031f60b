/*
 * Runs HttpAktarici against a local HttpSunucusu that plays back prepared answers, and checks what
 * the caller gets back and what is left on disk. The download cases are a table: each row pairs
 * one server answer with the expected outcome, and a single test body runs them over a file that
 * already exists. The remaining tests cover page fetches, the size limit, cancelling and a refused
 * connection. Both al and indir hand back their result directly, so an answer or a signal handler
 * has to be in place before the call.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "ortak/HttpSunucusu.h"
#include "platform/net/HttpAktarici.h"

namespace onm {
namespace {

using test::HttpSunucusu;

// A file that cannot be opened reads as "<yok>", so a missing target fails the comparison with a
// message that differs from that of an empty one.
QByteArray dosyaIcerigi(const QString& yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray("<yok>");
}

// Ten bytes long, which the Content-Range values in the table rely on: "bytes 0-9/10" is the whole
// body, "bytes 0-4/10" only its first half.
const QByteArray Govde = "0123456789";

struct IndirmeDurumu {
    const char* ad;
    HttpSunucusu::Cevap cevap;
    // Expected SHA-256 of the body as lower-case hex, the form ozetHex gives; left empty in the
    // rows that do not test the digest.
    QByteArray ozet;
    bool tamam;
};

QByteArray ozetHex(const QByteArray& veri) {
    return QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex();
}

class Indirme : public ::testing::TestWithParam<IndirmeDurumu> {};

// A file comes into place only whole and checked; otherwise the earlier file stays and no
// scratch file is left beside it.
TEST_P(Indirme, YalnizButunDosyaYerineGecer) {
    const IndirmeDurumu& d = GetParam();
    QTemporaryDir klasor;
    const QString hedef = klasor.filePath("hedef.xlsx");
    // The earlier file must be written and closed before the transfer, since a failed row is
    // recognised by "eski" still being there.
    QFile eski(hedef);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();

    HttpSunucusu sunucu;
    sunucu.koy("/dosya", d.cevap);
    HttpAktarici aktarici;
    const IndirmeSonucu sonuc = aktarici.indir(QUrl(sunucu.adres() + "/dosya"), hedef, d.ozet);

    EXPECT_EQ(sonuc.tamam, d.tamam) << sonuc.neden.toStdString();
    EXPECT_EQ(dosyaIcerigi(hedef), d.tamam ? d.cevap.govde : QByteArray("eski"));
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{"hedef.xlsx"});
    // Even a first download asks for a range, from byte 0, so a server may answer 200 or 206; the
    // table has both.
    EXPECT_EQ(sunucu.basliklar.value("/dosya").value("range"), QByteArray("bytes=0-"));
}

using D = HttpSunucusu::Davranis;
// A 206 passes only when its range covers the total: 0-9/10 does, 0-4/10 lacks five bytes. A 500
// fails although its body is whole, and so does a 200 with no body. The row's ad becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, Indirme,
    ::testing::Values(
        IndirmeDurumu{"Tam", {200, Govde, {}, D::Tam}, {}, true},
        IndirmeDurumu{
            "TamParca", {206, Govde, {{"Content-Range", "bytes 0-9/10"}}, D::Tam}, {}, true},
        IndirmeDurumu{"EksikParca",
                      {206, Govde.left(5), {{"Content-Range", "bytes 0-4/10"}}, D::Tam},
                      {},
                      false},
        IndirmeDurumu{"YaridaKesilen", {200, Govde, {}, D::Yarim}, {}, false},
        IndirmeDurumu{"Bulunamadi", {404, "yok", {}, D::Tam}, {}, false},
        IndirmeDurumu{"SunucuHatasi", {500, Govde, {}, D::Tam}, {}, false},
        IndirmeDurumu{"Bos", {200, {}, {}, D::Tam}, {}, false},
        IndirmeDurumu{"OzetTutar", {200, Govde, {}, D::Tam}, ozetHex(Govde), true},
        IndirmeDurumu{"OzetTutmaz", {200, Govde, {}, D::Tam}, ozetHex("baska"), false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(HttpAktarici, SayfaGovdesiVeDurumuGelir) {
    HttpSunucusu sunucu;
    sunucu.koy("/sayfa", "merhaba");
    HttpAktarici aktarici;
    const HttpYaniti y = aktarici.al(QUrl(sunucu.adres() + "/sayfa?"));
    EXPECT_EQ(y.durum, 200);
    EXPECT_EQ(y.govde, QByteArray("merhaba"));
    EXPECT_FALSE(y.hata);
    const HttpYaniti yok = aktarici.al(QUrl(sunucu.adres() + "/baska"));
    EXPECT_EQ(yok.durum, 404);
}

// An answer larger than the caller's limit is refused, and never held whole.
TEST(HttpAktarici, SiniriAsanCevapReddedilir) {
    HttpSunucusu sunucu;
    const QByteArray buyuk(256 * 1024, 'x');
    sunucu.koy("/buyuk", buyuk);
    HttpAktarici aktarici;
    const HttpYaniti y = aktarici.al(QUrl(sunucu.adres() + "/buyuk"), {}, 1024);
    EXPECT_TRUE(y.hata);
    EXPECT_FALSE(y.iptal);
    EXPECT_LE(y.govde.size(), 1024);
    // The limit is inclusive: 262144 bytes pass under a limit of exactly 262144.
    const HttpYaniti tam = aktarici.al(QUrl(sunucu.adres() + "/buyuk"), {}, buyuk.size());
    EXPECT_FALSE(tam.hata);
    EXPECT_EQ(tam.govde, buyuk) << "a limit the answer keeps to lets it through";

    QTemporaryDir klasor;
    const QString hedef = klasor.filePath("sablon.xlsx");
    // The digest is the right one, so the limit of 1024 is the only thing that can fail this
    // download. The last call repeats it without a limit and succeeds.
    const IndirmeSonucu sonuc =
        aktarici.indir(QUrl(sunucu.adres() + "/buyuk"), hedef, ozetHex(buyuk), 1024);
    EXPECT_FALSE(sonuc.tamam);
    EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(aktarici.indir(QUrl(sunucu.adres() + "/buyuk"), hedef, ozetHex(buyuk)).tamam);
}

// A transfer that never ends can be cancelled from the event loop while the caller waits.
TEST(HttpAktarici, BeklerkenIptalEdilir) {
    HttpSunucusu sunucu;
    sunucu.koy("/yavas", {200, "gec", {}, HttpSunucusu::Davranis::Sessiz});
    HttpAktarici aktarici;
    bool suruyordu = false;
    // Connected before al, which does not return until the transfer ends. The zero timer puts the
    // cancel off to a later turn of the event loop, so it arrives while al is waiting and not
    // inside the signal.
    QObject::connect(&aktarici, &HttpAktarici::basladi, &aktarici, [&] {
        QTimer::singleShot(0, &aktarici, [&] {
            suruyordu = aktarici.suruyor();
            aktarici.iptal();
        });
    });
    const HttpYaniti y = aktarici.al(QUrl(sunucu.adres() + "/yavas"));
    EXPECT_TRUE(suruyordu);
    EXPECT_TRUE(y.iptal);
    EXPECT_FALSE(aktarici.suruyor());
}

// Nothing listens on port 1: the connection is refused.
TEST(HttpAktarici, KapaliSunucuHataVerir) {
    const QUrl kapali(QStringLiteral("http://127.0.0.1:1/x"));
    HttpAktarici aktarici;
    const HttpYaniti y = aktarici.al(kapali);
    EXPECT_TRUE(y.hata);
    // No answer arrived, so there is no HTTP status to report and durum stays 0.
    EXPECT_EQ(y.durum, 0);
    QTemporaryDir klasor;
    EXPECT_FALSE(aktarici.indir(kapali, klasor.filePath("a")).tamam);
    EXPECT_FALSE(QFile::exists(klasor.filePath("a")));
}

}  // namespace
}  // namespace onm
