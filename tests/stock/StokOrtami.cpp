/*
 * Puts a logged-in stock session in place for tests and gives them short ways to write and read
 * stock data. SetUp fills the shared Oturum with user, company and year, and the query helpers
 * reach the company database through the connection held there. Cards go through the engine's own
 * stokKartiKaydet, while satis and alis fill a KayitTamponu that yaz posts in one transaction. The
 * admin hooks are global, so TearDown puts the earlier ones back before the base class tears down.
 */
#include "stock/StokOrtami.h"

#include <QDir>
#include <QImage>

#include "admin/YonetimKancalari.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void StokTesti::SetUp() {
    MotorTesti::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be tested
    // here. On this early return eskiKancalar_ stays null, which is why TearDown checks it.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    Oturum& o = oturum();
    o.UygulamaYolu = klasor.path();
    QDir(klasor.path()).mkpath(QStringLiteral("images"));
    yeniSistem();
    yeniSirket();
    o.AktifKullanici = QStringLiteral("007");
    o.AktifSirket = QStringLiteral("S1");
    o.Panel_Donem = QStringLiteral("2024");
    o.TemaNo = QStringLiteral("1");
    calistir(Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, CONNECTED) "
                            "VALUES ('007', 'Deneme', 0, 1, 1, 1)"));
    FORMATYUKLE();
    SQLLEHCE();
    // The copy must come before the assignments below: k refers to the global hooks themselves, so
    // a later copy would keep the test's lambdas.
    eskiKancalar_ = std::make_unique<YonetimKancalari>(yonetimKancalari());
    YonetimKancalari& k = yonetimKancalari();
    // Captures this, so soruCevabi is read when the question is asked and a test can change the
    // answer between two questions.
    k.soruSor = [this](const QString& metin, const QString&) {
        sorular << metin;
        return soruCevabi;
    };
    k.dosyaSec = [this](const QString&, const QString&) { return secilecekDosya; };
    k.yardimGoster = [](int) {};
}

void StokTesti::TearDown() {
    if (eskiKancalar_) {
        yonetimKancalari() = *eskiKancalar_;
    }
    MotorTesti::TearDown();
}

QSqlDatabase StokTesti::db() const {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QVariant StokTesti::deger(const QString& sql, std::initializer_list<QVariant> degerler) const {
    return tekDeger(db(), sql, degerler);
}

int StokTesti::sayi(const QString& sql, std::initializer_list<QVariant> degerler) const {
    // A null or non-numeric value turns into 0, so a result of 0 alone does not prove that a real
    // zero was stored.
    return deger(sql, degerler).toInt();
}

StokKarti StokTesti::kart(const QString& kod, const QString& ad) {
    StokKarti k;
    k.STOKKODTEXT = kod;
    k.STOKADTEXT = ad;
    k.BIRIM1COMBO = QStringLiteral("AD.");
    k.KDVCOMBO = QStringLiteral("18");
    return k;
}

StokKarti StokTesti::kaydet(const QString& kod, const QString& ad, const QString& bakiye,
                            const QString& lot) {
    StokKarti k = kart(kod, ad);
    k.BAKIYETEXT = bakiye;
    k.TxtLotNo = lot;
    const KartKaydi sonuc = stokKartiKaydet(k, KartCesidi::StokKarti);
    // EXPECT_TRUE lets the test go on after a failed save, so k is returned in that case too.
    EXPECT_TRUE(sonuc.kaydedildi) << sonuc.mesaj.toStdString();
    return k;
}

namespace {

qlonglong yaz(KayitTamponu& t) {
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    Islem islem(db);
    // The locks are taken inside the open transaction and before STOKHEKLE writes the line.
    test::kartlariKilitle(db);
    Kaydedici k(db, t);
    k.STOKHEKLE();
    islem.onayla();
    // Kaydedici works on the caller's buffer, so the new record number is read back from t after
    // the commit.
    return t.SonKayitNo.toLongLong();
}

}  // namespace

qlonglong StokTesti::satis(const QString& sid2, double miktar, const QString& lot,
                           const QString& grup, int evrakKodu) {
    KayitTamponu t;
    t.Tarih = QStringLiteral("10.03.2024");
    t.B_Hs = AnaHesapKodu::Alicilar;
    t.B_Gr = QStringLiteral("01");
    t.B_MID = QStringLiteral("001");
    t.A_Hs = AnaHesapKodu::Yurtici_Satislar;
    t.A_Gr = grup;
    t.A_MID = sid2;
    t.Evrak_Kodu = evrakKodu;
    t.Evrak_No = QStringLiteral("S%1").arg(sid2);
    t.islem_Kod = IslemKodu::Satis_Kalemi;
    // The amount follows the quantity at 10 a unit: miktar 3 gives Tutar_Ytl 30 with Cikan1 3.
    t.Tutar_Ytl = miktar * 10;
    t.Stok_Kodu = sid2;
    t.Lot_No = lot;
    t.Giren1 = 0;
    t.Cikan1 = miktar;
    t.Birim1 = QStringLiteral("AD.");
    t.Depo_Kodu = QStringLiteral("01");
    return yaz(t);
}

qlonglong StokTesti::alis(const QString& sid2, double miktar, const QString& lot,
                          const QString& grup, int anaHesap, const QString& depo,
                          const QString& birim) {
    KayitTamponu t;
    t.Tarih = QStringLiteral("05.02.2024");
    t.B_Hs = anaHesap;
    t.B_Gr = grup;
    t.B_MID = sid2;
    t.A_Hs = AnaHesapKodu::Saticilar;
    t.A_Gr = QStringLiteral("01");
    t.A_MID = QStringLiteral("002");
    t.Evrak_Kodu = EvrakKodu::Alis_Faturasi;
    t.Evrak_No = QStringLiteral("A%1").arg(sid2);
    t.islem_Kod = IslemKodu::Alis_Kalemi;
    // Uses the same unit price as B_Fiyat: miktar 5 gives 20.
    t.Tutar_Ytl = miktar * 4;
    t.B_Fiyat = 4;
    t.Stok_Kodu = sid2;
    t.Lot_No = lot;
    t.Giren1 = miktar;
    t.Cikan1 = 0;
    t.Birim1 = birim;
    t.Depo_Kodu = depo;
    return yaz(t);
}

QString StokTesti::resimDosyasi(const QString& ad) const {
    QImage resim(4, 4, QImage::Format_RGB32);
    resim.fill(Qt::red);
    const QString yol = klasor.filePath(ad);
    // The format is named explicitly, so the content is BMP whatever extension ad has.
    resim.save(yol, "BMP");
    return yol;
}

void StokTesti::yetkiVer(const QString& anahtar, int cevap) {
    calistir(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) "
                            "VALUES ('007', ?, 1, ?)"),
             {anahtar, cevap == 1 ? 1 : 0});
}

}  // namespace onm::test
