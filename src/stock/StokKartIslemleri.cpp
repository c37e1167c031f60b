/*
 * Moves a stock card between the text boxes of the StokKarti form, its row in Stok_Tanim and its
 * opening stock posting in the ledger. Loading fills the boxes and takes a version of the stored
 * card; saving, deleting and re-grouping old rows compare that version inside a transaction before
 * they write. The save writes the row, then the picture, then the opening posting, and hands the
 * new version back for the next save. Two states are shared with the rest of the program: the
 * posting buffer from kayitTamponu() and the number mask in oturum().SeciliFormat, which the mask
 * functions set just before a number is formatted.
 */
#include "stock/StokKartIslemleri.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

#include "admin/ParametreIslemleri.h"
#include "core/EvrakServisleri.h"
#include "core/HataRaporu.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Serialises the drawing of card numbers between users of one server database until the
// saving transaction ends; the embedded engine's write transaction already does.
constexpr int KartKilidi = 7246315;

// A picture is named only from a key of this form, so no typed text becomes a path.
const QRegularExpression& resimAdiKalibi() {
    static const QRegularExpression k(QStringLiteral("^[A-Za-z0-9_-]{1,30}$"));
    return k;
}

VeriHatasi sayiDegil(const QString& metin) {
    return VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Sayı değil: ") + metin);
}

// A number box: empty gives `bos`; a text that is no number is a data error.
double sayiKutusu(const QString& metin, double bos = 0) {
    // The error carries the text as typed, while the test and the parsing use the trimmed one. A
    // box holding only blanks therefore counts as empty and gives `bos`.
    const QString t = metin.trimmed();
    if (t.isEmpty()) {
        return bos;
    }
    const std::optional<double> d = sayiOku(t);
    if (!d) {
        throw sayiDegil(metin);
    }
    return *d;
}

QString grupKodu(const StokKarti& k) {
    // The box holds "code - name" as stokKartiYukle builds it, and the code is at most its first
    // two characters. "02 - Boya" gives "02"; "5 - Boya" is cut to "5 " and the second trim leaves
    // "5".
    return k.GRUPCOMBO.trimmed().left(2).trimmed();
}

QString depoKodu(const StokKarti& k) {
    // Same "code - name" form as the group box: "1 - Merkez" gives "1". An empty box gives an
    // empty code, which a service card may have.
    return k.DEPOCOMBO.left(2).trimmed();
}

// The check that refuses the save, in the order each window asks them; empty when none. Both
// windows ask for the first unit: a card without one goes on no document's line.
QString denetimMesaji(StokKarti& k, KartCesidi cesit) {
    // Blank number boxes become "0" in the card itself, not just for the test. stokKartiKaydet
    // copies the card back on a refusal, so the window then shows these zeros.
    for (QString* kutu : {&k.TxtAlisFyt, &k.TxtLotNo, &k.FYT1TEXT, &k.FYT2TEXT, &k.FYT3TEXT}) {
        if (kutu->trimmed().isEmpty()) {
            *kutu = QStringLiteral("0");
        }
    }
    const bool hizli = cesit == KartCesidi::HizliKart;
    // The quick card asks for the rate first.
    if (hizli && k.KDVCOMBO.trimmed().isEmpty()) {
        return StokMesaji::KdvOraniGiriniz;
    }
    if (k.STOKADTEXT.trimmed().isEmpty()) {
        return hizli ? StokMesaji::HizliStokAdiGiriniz : StokMesaji::StokAdiGiriniz;
    }
    // The limits belong to the full card alone; satiriYaz does not write them for the quick card,
    // so its boxes are left as they are.
    if (!hizli) {
        for (QString* kutu : {&k.TxtMin, &k.TxtMax}) {
            if (kutu->trimmed().isEmpty()) {
                *kutu = QStringLiteral("0");
            }
        }
    }
    if (k.BIRIM1COMBO.trimmed().isEmpty()) {
        return StokMesaji::BirimSeciniz;
    }
    // The full card reaches the rate question here, after name and unit. The quick card has
    // already passed it above.
    if (k.KDVCOMBO.trimmed().isEmpty()) {
        return StokMesaji::KdvOraniGiriniz;
    }
    // A service card needs no depot because its main account is the fixed Hizmet_Karti; a goods
    // card takes its account from the depot row in depoHesabi.
    if (!k.ChHzmt && k.DEPOCOMBO.trimmed().isEmpty()) {
        return StokMesaji::DepoSeciniz;
    }
    if (k.GRUPCOMBO.trimmed().isEmpty()) {
        return StokMesaji::StokGrubuSeciniz;
    }
    return QString();
}

QString sid2Yap(qlonglong sid1) {
    // Four is the least width, not a limit: 7 gives "0007" and 12345 stays "12345".
    return QStringLiteral("%1").arg(sid1, 4, 10, QLatin1Char('0'));
}

// The next card number over every card, deleted ones included, inside the saving transaction.
qlonglong sonrakiSid1(const QSqlDatabase& db) {
    // The lock must come before the MAX below. Taken after it, two users could read the same
    // highest number and both insert it. PostgreSQL releases this lock by itself when the
    // transaction ends.
    if (sunucuMu(db)) {
        calistir(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(KartKilidi));
    }
    const QVariant enBuyuk = tekDeger(db, QStringLiteral("SELECT MAX(SID1) FROM Stok_Tanim"));
    // MAX over an empty table still answers one row, holding NULL, so the first card gets 1.
    // Deleted cards keep their rows with Sil = 1, and counting them keeps a number from being
    // given again while old postings still carry it.
    return enBuyuk.isNull() || !enBuyuk.isValid() ? 1 : enBuyuk.toLongLong() + 1;
}

bool baskaKartinKodu(const QSqlDatabase& db, const QString& kod, const QString& sid2) {
    // The card's own row is left out so that saving it again under its own code passes. SID2 IS
    // NULL is asked separately because in SQL NULL <> 'x' is not true, and such a row would
    // otherwise slip through.
    return tekDeger(db,
                    QStringLiteral("SELECT 1 FROM Stok_Tanim WHERE Stok_Kodu = ? AND Sil = 0 "
                                   "AND (SID2 IS NULL OR SID2 <> ?)"),
                    {kod, sid2})
        .isValid();
}

int depoHesabi(const QSqlDatabase& db, const QString& depo) {
    const QVariant ana = tekDeger(
        db, QStringLiteral("SELECT Ana_Hs FROM Depo WHERE Depo_Kodu = ? AND Sil = 0"), {depo});
    // A missing depot and a depot without a main account both stop the save with an exception,
    // since the card's A_Hs and the opening posting are built on this number.
    if (!ana.isValid() || ana.isNull()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Depo bulunamadı: ") + depo);
    }
    return ana.toInt();
}

QString imagesKlasoru() {
    return QDir(oturum().UygulamaYolu).filePath(QStringLiteral("images"));
}

// Files of the folder named `ad`.jpg in any letter case.
QStringList resimDosyalari(const QString& ad) {
    // Both callers test `ad` against resimAdiKalibi first, so the name filter holds no wildcard of
    // its own. QDir filters ignore case unless told otherwise, which is how both "0007.jpg" and
    // "0007.JPG" are found where the file system keeps them apart.
    QDir klasor(imagesKlasoru());
    QStringList yollar;
    for (const QString& dosya : klasor.entryList({ad + QStringLiteral(".jpg")}, QDir::Files)) {
        if (dosya.compare(ad + QStringLiteral(".jpg"), Qt::CaseInsensitive) == 0) {
            yollar << klasor.filePath(dosya);
        }
    }
    return yollar;
}

// Copies the chosen picture to images/`ad`.JPG whole or not at all; answers the path.
QString resmiKopyala(const QString& kaynak, const QString& ad) {
    if (!resimAdiKalibi().match(ad).hasMatch()) {
        throw VeriHatasi(HataNo::GecersizAd, QStringLiteral("Geçersiz resim adı: ") + ad);
    }
    QDir klasor(imagesKlasoru());
    // The images folder is not created here; without it the copy is refused with the same error as
    // a missing source file.
    if (!klasor.exists() || !QFileInfo(kaynak).isFile()) {
        throw VeriHatasi(HataNo::DosyaBulunamadi, QStringLiteral("Resim kopyalanamadı: ") + kaynak);
    }
    const QString hedef = klasor.filePath(ad + QStringLiteral(".JPG"));
    // The copy first goes to a neighbour in the same folder, so the last step is a plain rename. A
    // leftover from an interrupted run is removed beforehand because QFile::copy refuses to
    // overwrite. Copying before the old files are deleted also lets the chosen source be the
    // card's present picture.
    const QString gecici = hedef + QStringLiteral(".yeni");
    QFile::remove(gecici);
    if (!QFile::copy(kaynak, gecici)) {
        throw VeriHatasi(HataNo::DosyaBulunamadi, QStringLiteral("Resim kopyalanamadı: ") + kaynak);
    }
    // The loader matches the name in any case: no older spelling may stay beside the new one.
    for (const QString& eski : resimDosyalari(ad)) {
        QFile::remove(eski);
    }
    // QFile::rename does not replace an existing file, so the target name must be free by now; the
    // loop above has seen to that.
    if (!QFile::rename(gecici, hedef)) {
        QFile::remove(gecici);
        throw VeriHatasi(HataNo::DosyaKullanimda, QStringLiteral("Resim yazılamadı: ") + hedef);
    }
    return hedef;
}

// The posting date of the quick card: today's day and month in the working year; 29 February
// of a year without it becomes the 28th.
QString hizliKartTarihi() {
    const QDate bugun = QDate::currentDate();
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    // QDate is invalid for a day the month lacks. With today 29 February 2024 and working year
    // 2023 the first date fails and 28 February 2023 is used; other days of the year exist in each
    // year.
    QDate tarih(yil, bugun.month(), bugun.day());
    if (!tarih.isValid()) {
        tarih = QDate(yil, bugun.month(), 28);
    }
    return tarihMetni(tarih);
}

// What the save has settled about the card before writing: its id, its code and its main account.
// The row, the picture name and the opening posting read them from here and not from the boxes, so
// that they agree.
struct SaklananKart {
    QString sid2;
    QString kod;
    int anaHesap = 0;
};

// A price as the save stores it: the stored one while its box shows it as loaded.
double fiyat(const StokKarti& k, std::size_t i) {
    // The mask may show fewer decimals than the database holds. If 12.3456 was loaded and shown as
    // "12,35", an untouched box gives back 12.3456; parsing the text would store 12.35 and lose
    // digits at each save. An edited box is parsed as typed.
    const QString metin = std::array{k.FYT1TEXT, k.FYT2TEXT, k.FYT3TEXT}[i];
    if (k.yuklenenFiyat[i] && metin.trimmed() == k.yuklenenFiyatMetni[i].trimmed()) {
        return *k.yuklenenFiyat[i];
    }
    return sayiKutusu(metin);
}

void satiriYaz(const QSqlDatabase& db, const StokKarti& k, KartCesidi cesit, bool yeni,
               qlonglong sid1, const SaklananKart& s) {
    const bool hizli = cesit == KartCesidi::HizliKart;
    const QString barkod = hizli ? k.BARKODTEXT.trimmed() : TIRNAKTEMIZLE(k.BARKODTEXT).trimmed();
    const QString kod2 = hizli ? k.STOKKOD2TEXT.trimmed() : TIRNAKTEMIZLE(k.STOKKOD2TEXT).trimmed();
    // Columns and values are two parallel lists matched by position only, so a column added to one
    // needs its value at the same place in the other.
    QStringList sutunlar{
        "Stok_Kodu",  "Stok_Adi", "Aciklama",   "Stok_Grubu", "Fiyat1",    "Fyt1_Birim",   "Fiyat2",
        "Fyt2_Birim", "Fiyat3",   "Fyt3_Birim", "Birim1",     "Birim2",    "Birim_Carpan", "Barkod",
        "Stok_Kodu2", "En",       "Boy",        "Yukseklik",  "Depo_Kodu", "A_Hs",         "KDV"};
    QVariantList degerler{s.kod,
                          TIRNAKTEMIZLE(k.STOKADTEXT).trimmed(),
                          QStringLiteral(""),
                          grupKodu(k),
                          fiyat(k, 0),
                          k.PARABIRIM1.trimmed(),
                          fiyat(k, 1),
                          k.PARABIRIM2.trimmed(),
                          fiyat(k, 2),
                          k.PARABIRIM3.trimmed(),
                          k.BIRIM1COMBO.trimmed(),
                          k.BIRIM2COMBO.trimmed(),
                          sayiKutusu(k.CARPAN, 1),
                          barkod,
                          kod2,
                          sayiKutusu(k.ENTEXT),
                          sayiKutusu(k.BOYTEXT),
                          sayiKutusu(k.YUKSEKLIKTEXT),
                          depoKodu(k),
                          s.anaHesap,
                          sayiKutusu(k.KDVCOMBO)};
    // The quick card has no limit boxes. Leaving the columns out of the UPDATE keeps the limits
    // that the full card stored.
    if (!hizli) {
        sutunlar << QStringLiteral("Min_St") << QStringLiteral("Max_St");
        degerler << sayiKutusu(k.TxtMin) << sayiKutusu(k.TxtMax);
    }
    // The lower-cased copies the pickers search.
    sutunlar << QStringLiteral("Kucuk_Kodu") << QStringLiteral("Kucuk_Adi")
             << QStringLiteral("Kucuk_Kodu2");
    // degerler[1] is the cleaned name bound to Stok_Adi above. It must stay second in the list, or
    // the search copy would be made from another column.
    degerler << trKucuk(s.kod) << trKucuk(degerler[1].toString()) << trKucuk(kod2);
    QString sql;
    if (yeni) {
        sutunlar << QStringLiteral("SID1") << QStringLiteral("SID2");
        degerler << sid1 << s.sid2;
        sql =
            QStringLiteral("INSERT INTO Stok_Tanim (%1) VALUES (%2)")
                .arg(sutunlar.join(QStringLiteral(", ")),
                     QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    } else {
        // The join puts " = ?, " between the names and the template adds the last " = ?", so A and
        // B become "A = ?, B = ?". SID1 and SID2 are set only on insert; an update leaves the
        // card's identity alone.
        sql = QStringLiteral("UPDATE Stok_Tanim SET %1 = ? WHERE Sil = 0 AND SID2 = ?")
                  .arg(sutunlar.join(QStringLiteral(" = ?, ")));
        // Bound last because its question mark stands in the WHERE, after those of the columns.
        degerler << s.sid2;
    }
    Sorgu yaz(db, sql);
    for (const QVariant& d : degerler) {
        yaz.bagla(d);
    }
    yaz.calistir();
}

// The opening stock as one posting: written, rewritten, or voided when set to zero. Answers
// the number of the live opening posting afterwards (empty when there is none).
QString acilisiYaz(const QSqlDatabase& db, const StokKarti& k, KartCesidi cesit,
                   const SaklananKart& s) {
    // The full card dates its opening at 1 January of the working year under a "K" document
    // number; the quick card uses today's day in that year and no document number.
    StokAcilisi a;
    a.miktar = sayiKutusu(k.BAKIYETEXT);
    a.alisFiyati = sayiKutusu(k.TxtAlisFyt);
    if (cesit == KartCesidi::StokKarti) {
        a.tarih = QStringLiteral("01.01.") + oturum().Panel_Donem.trimmed();
        a.evrakNo = QStringLiteral("K") + EVRNOAL(db, QStringLiteral("K"), true).toString();
    } else {
        a.tarih = hizliKartTarihi();
        a.evrakNo = QStringLiteral("");
    }
    const QString kyt = k.KYT.trimmed();
    // A zero amount writes no posting. An earlier one, known by KYT, is voided and the empty
    // answer ends up in the card's KYT, so a later save with an amount adds a new posting and does
    // not rewrite the voided one.
    if (a.miktar == 0) {
        if (!kyt.isEmpty()) {
            calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Sil = 0 AND Kayit_No = ?"),
                     {kyt.toLongLong()});
        }
        return QString();
    }
    // Main account, group and card id are the three values that name a card on a ledger side;
    // stokKartiSil looks for the same three in A_Hs, A_Gr and A_MID.
    a.hesap = {s.anaHesap, grupKodu(k), s.sid2};
    a.depo = depoKodu(k);
    a.lot = sayiKutusu(k.TxtLotNo);
    a.birim1 = k.BIRIM1COMBO.trimmed();
    a.birim2 = k.BIRIM2COMBO.trimmed();
    a.kdv = sayiKutusu(k.KDVCOMBO);
    // An empty number makes stokAcilisiYaz add a posting, a filled one makes it rewrite that
    // posting.
    a.hedefKayitNo = kyt;
    KayitTamponu& t = kayitTamponu();
    Kaydedici kaydedici(db, t);
    return stokAcilisiYaz(kaydedici, t, a);
}

// The rows of one side of the ledger that carry the card but another group or account than
// the card now has. A service card's sales rows stay on the sales account; a goods card's
// rows leave the service account for its own stock account.
QString oncekiKosulu(const QString& taraf, bool hizmet) {
    const QString hs = taraf + QStringLiteral("_Hs");
    const QString gr = taraf + QStringLiteral("_Gr");
    const QString farkliGrup = QStringLiteral("(%1 IS NULL OR %1 <> ?)").arg(gr);
    QString kosul = QStringLiteral("%1_MID = ? AND ").arg(taraf);
    // The question marks must agree with oncekiDegerleri: card and group for a service card; card,
    // account and group for a goods card. For goods on account 153 in group "02", a row on 153
    // with group "01" matches, one on 153 with "02" does not, one on 600 with "01" does, and one
    // on 0 matches whatever its group. A row without a group counts as having another one.
    if (hizmet) {
        kosul += QStringLiteral("(%1 IN (150, 152, 153, 157) OR (%1 IN (0, 600) AND %2))")
                     .arg(hs, farkliGrup);
    } else {
        kosul += QStringLiteral("(%1 = 0 OR (%1 IN (?, 600) AND %2))").arg(hs, farkliGrup);
    }
    return kosul;
}

QVariantList oncekiDegerleri(const QString& sid2, bool hizmet, int anaHesap, const QString& grup) {
    // The values in the order of the question marks in oncekiKosulu; the two functions have to
    // change together.
    return hizmet ? QVariantList{sid2, grup} : QVariantList{sid2, anaHesap, grup};
}

int oncekiSay(const QSqlDatabase& db, const QString& sid2, bool hizmet, int anaHesap,
              const QString& grup) {
    int toplam = 0;
    // Each side is counted by itself, so a posting that carries the card on both sides adds two.
    // oncekiIslemlereUygula adds up its changed rows in the same way, which keeps the two numbers
    // comparable.
    for (const QString& taraf : {QStringLiteral("A"), QStringLiteral("B")}) {
        Sorgu s(db,
                QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE ") + oncekiKosulu(taraf, hizmet));
        for (const QVariant& d : oncekiDegerleri(sid2, hizmet, anaHesap, grup)) {
            s.bagla(d);
        }
        s.calistir();
        if (s.sonraki()) {
            toplam += s.deger(0).toInt();
        }
    }
    return toplam;
}

QString metinYoksa(const QVariant& v, const QString& bos = QString()) {
    // Both a NULL column and an invalid value give `bos`, while an empty text stays empty.
    return v.isNull() || !v.isValid() ? bos : v.toString();
}

QString sayiYoksa(const QVariant& v, const QString& bos) {
    // A stored zero is shown as "0"; only a missing value falls back to `bos`. The rate box uses
    // an empty `bos`, so an absent rate stays visible as absent.
    return v.isNull() || !v.isValid() ? bos : duzSayi(v.toDouble());
}

}  // namespace

QString stokAcilisiYaz(Kaydedici& kaydedici, KayitTamponu& t, const StokAcilisi& a) {
    // The buffer is shared by the postings of the program, so it is reset and then filled field by
    // field; a value left from the last posting would otherwise be written with this one. The
    // writer comes from the caller, which keeps the posting inside the caller's transaction.
    t.sifirla();
    t.Tarih = a.tarih;
    t.Evrak_No = a.evrakNo;
    t.islem_Kod = IslemKodu::Devir_Kaydi;
    t.Evrak_Kodu = EvrakKodu::Evrak_Yok;
    // The card stands on the first side and the fixed opening counter account on the second.
    t.taraflariYaz(a.hesap,
                   {DevirKarsiHesabi::Ana, DevirKarsiHesabi::grup(), DevirKarsiHesabi::hesap()});
    t.Vade = QString();
    t.Stok_Kodu = a.hesap.hesap;
    t.Depo_Kodu = a.depo;
    t.Lot_No = a.lot;
    t.Giren1 = a.miktar;
    t.Giren2 = 0;
    t.Cikan1 = 0;
    t.Cikan2 = 0;
    t.Birim1 = a.birim1;
    t.Birim2 = a.birim2;
    t.Aciklama = QStringLiteral("");
    t.Aciklama1 = QStringLiteral("DEVİR");
    t.Aciklama2 = QStringLiteral("");
    t.KDV = a.kdv;
    t.B_Fiyat = a.alisFiyati;
    // Only amount times price is set as the total. Ten pieces at 2.5 give 25, and stokKartiYukle
    // gets the purchase price back by dividing the total by the amount.
    t.Tutar_Ytl = a.miktar * a.alisFiyati;
    t.Tutar_Dvz1 = 0;
    t.Tutar_Dvz2 = 0;
    t.Doviz_Kuru = 0;
    t.iskonto_Oran = 0;
    t.iskonto = 0;
    t.Alis_Kyt_No = 0;
    t.islem_Dvz = QStringLiteral("YTL");
    t.HedefKayitNo = a.hedefKayitNo;
    // The target number decides between adding and rewriting, so it must be in the buffer before
    // either call.
    if (a.hedefKayitNo.isEmpty()) {
        kaydedici.STOKHEKLE();
    } else {
        kaydedici.STOKHGUNCELLE();
    }
    return t.SonKayitNo.toString();
}

QSqlDatabase sirketVeritabani() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QString duzSayi(double deger) {
    // Fifteen significant digits, as many as a double holds, written out in full: "0,00005",
    // never "5E-05", which no number box reads back.
    const double kisa = oranMetni(deger).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return QString::number(kisa, 'f', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

QString carpanAnlami(const QString& birim1, const QString& birim2, const QString& carpan) {
    const QString t = carpan.trimmed();
    // An empty factor means 1, as it does when satiriYaz stores it. A factor that is no number, or
    // two blank units, gives no explanation and raises no error, so this can run on half-typed
    // boxes.
    const std::optional<double> deger = t.isEmpty() ? std::optional(1.0) : sayiOku(t);
    if (!deger || (birim1.trimmed().isEmpty() && birim2.trimmed().isEmpty())) {
        return {};
    }
    const auto ad = [](const QString& birim, const char* yoksa) {
        return birim.trimmed().isEmpty() ? QString::fromUtf8(yoksa) : birim.trimmed();
    };
    // Four decimals read well in both directions (1/24 is 0,0417); the box keeps the factor whole.
    const auto okunur = [](double sayi) {
        QLocale turkce(QLocale::Turkish, QLocale::Turkey);
        turkce.setNumberOptions(QLocale::OmitGroupSeparator);
        QString m = turkce.toString(sayi, 'f', 4);
        // Four decimals are written out, so there is a comma to stop at and zeros of the whole
        // part stay: "100,0000" becomes "100," and then "100". A tiny negative such as -0.00001
        // ends as "-0" and is shown as "0".
        while (m.endsWith(QLatin1Char('0'))) {
            m.chop(1);
        }
        if (m.endsWith(QLatin1Char(','))) {
            m.chop(1);
        }
        return m == QLatin1String("-0") ? QStringLiteral("0") : m;
    };
    const QString b1 = ad(birim1, "1. Birim");
    const QString b2 = ad(birim2, "2. Birim");
    // With units KOLİ and ADET and factor 24 the text is "1 KOLİ = 24 ADET · 1 ADET = 0,0417
    // KOLİ". The reverse half is left out for a factor of zero, which has no reciprocal.
    QString metin = QStringLiteral("1 %1 = %2 %3").arg(b1, okunur(*deger), b2);
    if (*deger != 0) {
        metin += QStringLiteral(" · 1 %1 = %2 %3").arg(b2, okunur(1 / *deger), b1);
    }
    return metin;
}

QString fiyatMetni(double deger, const QString& paraBirimi, bool tutarMaskesi) {
    // The mask functions give nothing back; they set oturum().SeciliFormat, which is read below.
    // The mask stays set after the return and affects whoever formats next without choosing one.
    if (paraBirimi == QLatin1String("YTL")) {
        tutarMaskesi ? TUTARFORMAT() : FIYATFORMAT();
    } else if (paraBirimi == QLatin1String("USD")) {
        tutarMaskesi ? DVZ1TUTARFORMAT() : DVZ1FIYATFORMAT();
    } else if (paraBirimi == QLatin1String("EURO")) {
        tutarMaskesi ? DVZ2TUTARFORMAT() : DVZ2FIYATFORMAT();
    }
    // Any other currency keeps the mask that was set last.
    QString maske = oturum().SeciliFormat;
    // With no mask chosen yet, or "0" in its place, a two-decimal mask is used.
    if (maske.isEmpty() || maske == QLatin1String("0")) {
        maske = QStringLiteral("##,###0.00");
    }
    return sayiBicimle(deger, maske);
}

namespace {

// The left join keeps a card without an opening in the answer. Cari_H is included because the
// purchase price is worked out from its total, so a changed price changes the version too. The
// fixed ordering gives the same rows the same sequence at each reading.
SurumKaynagi stokKartiKaynagi(const QString& sid2) {
    // The card's row and its opening posting, never the documents that move the card.
    return {QStringLiteral("SELECT t.*, k.*, s.*, c.* FROM Stok_Tanim t LEFT JOIN (Stok_H s JOIN "
                           "Kayit k ON k.Kayit_No = s.Kayit_No AND k.islem_Kod = %1 AND k.Sil = "
                           "0 LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No) ON s.Stok_Kodu = "
                           "t.SID2 WHERE t.SID2 = ? AND t.Sil = 0 ORDER BY t.SID1, k.Kayit_No")
                .arg(IslemKodu::Devir_Kaydi),
            QStringLiteral("SELECT t.SID1 FROM Stok_Tanim t WHERE t.SID2 = ? AND t.Sil = 0"),
            {sid2}};
}

}  // namespace

QString stokKartiSurumu(const QSqlDatabase& db, const QString& sid2) {
    return surumOku(db, stokKartiKaynagi(sid2));
}

void stokKartiniKilitle(const QSqlDatabase& db, const QString& sid2) {
    // The caller brings no loaded version to compare, so the answer of the check is dropped. The
    // source is the same one that saving and deleting use.
    kayitDurumu(db, stokKartiKaynagi(sid2.trimmed()), QString());
}

KartKaydi stokKartiKaydet(StokKarti& kart, KartCesidi cesit) {
    KartKaydi sonuc;
    // All work is done on a copy. The caller's card is replaced on a refusal, to show the
    // filled-in zeros, and after the commit; an exception on the way leaves it as it was, without
    // an id or version that was not stored.
    StokKarti k = kart;
    sonuc.mesaj = denetimMesaji(k, cesit);
    if (!sonuc.mesaj.isEmpty()) {
        kart = k;
        return sonuc;
    }
    const QSqlDatabase db = sirketVeritabani();
    Islem islem(db);
    // The hidden id alone tells a new card from a stored one; the code box plays no part in that.
    const bool yeni = k.SIDTEXT.trimmed().isEmpty();
    SaklananKart s;
    qlonglong sid1 = 0;
    const QString yazilan = TIRNAKTEMIZLE(k.STOKKODTEXT).trimmed();
    if (yeni) {
        sid1 = sonrakiSid1(db);
        s.sid2 = sid2Yap(sid1);
        // A new card without a typed code takes its number as code. A stored card may be saved
        // with an empty code, and the duplicate test below is then skipped.
        s.kod = yazilan.isEmpty() ? s.sid2 : yazilan;
    } else {
        s.sid2 = k.SIDTEXT.trimmed();
        s.kod = yazilan;
        // A card deleted since the load has no live row: its version differs as well. The
        // hidden id is only ever a loaded card's: without its version it was not loaded.
        if (const KayitDurumu durum = kayitDurumu(db, stokKartiKaynagi(s.sid2), k.surum);
            durum != KayitDurumu::Ayni) {
            sonuc.mesaj =
                durum == KayitDurumu::Degismis ? SurumMesaji::Kart : SurumMesaji::Acilmamis;
            kart = k;
            return sonuc;
        }
    }
    // Two live cards with one code would make the code name neither.
    if (!s.kod.isEmpty() && baskaKartinKodu(db, s.kod, s.sid2)) {
        sonuc.mesaj = StokMesaji::KodTanimliKayitta;
        kart = k;
        return sonuc;
    }
    s.anaHesap = k.ChHzmt ? AnaHesapKodu::Hizmet_Karti : depoHesabi(db, depoKodu(k));
    // The row goes first: the picture step updates IMAGE_PATH by SID2, which for a new card finds
    // nothing until the row exists.
    satiriYaz(db, k, cesit, yeni, sid1, s);
    QString resimYolu;
    if (!k.secilenResim.isEmpty()) {
        // The full card's picture is found again by SID2, so it must carry that name. The quick
        // card is found by its stored path and may use the code, as long as the code fits the name
        // pattern; a code with a blank or a slash falls back to SID2.
        QString ad = s.sid2;
        if (cesit == KartCesidi::HizliKart && resimAdiKalibi().match(s.kod).hasMatch()) {
            ad = s.kod;
        }
        resimYolu = resmiKopyala(k.secilenResim, ad);
        if (cesit == KartCesidi::HizliKart) {
            calistir(db, QStringLiteral("UPDATE Stok_Tanim SET IMAGE_PATH = ? WHERE SID2 = ?"),
                     {resimYolu, s.sid2});
        }
    }
    const QString kyt = acilisiYaz(db, k, cesit, s);
    // Read after the row, the path and the opening posting are written and before the commit, so
    // the version describes what this save stored. Read earlier, it would miss the opening and the
    // user's next save would be refused as changed.
    const QString surum = stokKartiSurumu(db, s.sid2);
    std::array<double, 3> saklanan{};
    // fiyat compares with the prices remembered at loading, so the stored values are taken before
    // those are overwritten below.
    for (std::size_t i = 0; i < 3; ++i) {
        saklanan[i] = fiyat(k, i);
    }
    islem.onayla();
    k.surum = surum;
    // The card shown now is the card as stored: its prices are these.
    for (std::size_t i = 0; i < 3; ++i) {
        k.yuklenenFiyat[i] = saklanan[i];
        k.yuklenenFiyatMetni[i] = std::array{k.FYT1TEXT, k.FYT2TEXT, k.FYT3TEXT}[i];
    }

    k.SIDTEXT = s.sid2;
    // The box shows the code that the new card was given.
    if (k.STOKKODTEXT.trimmed().isEmpty() && yeni) {
        k.STOKKODTEXT = s.sid2;
    }
    // The next save of the same card rewrites this posting; an empty number makes it add one.
    k.KYT = kyt;
    if (!resimYolu.isEmpty() && cesit == KartCesidi::HizliKart) {
        k.IMAGE_PATH = resimYolu;
    }
    // Cleared so that the next save does not copy the same picture again.
    k.secilenResim.clear();
    // The count comes after the commit and only reports; the rows change when
    // oncekiIslemlereUygula is called. The quick card does not ask.
    if (cesit == KartCesidi::StokKarti) {
        sonuc.oncekiSatirlar = oncekiSay(db, s.sid2, k.ChHzmt, s.anaHesap, grupKodu(k));
    }
    sonuc.kaydedildi = true;
    kart = k;
    return sonuc;
}

int oncekiIslemlereUygula(StokKarti& kart) {
    const QSqlDatabase db = sirketVeritabani();
    Islem islem(db);
    const QString sid2 = kart.SIDTEXT.trimmed();
    // Here a stale or unloaded card ends in an exception, unlike the save, which answers with a
    // message. The version in `kart` has to be that of the last load or save.
    if (const std::optional<QString> ret =
            kayitReddi(kayitDurumu(db, stokKartiKaynagi(sid2), kart.surum), SurumMesaji::Acilmamis,
                       SurumMesaji::Kart)) {
        throw KayitReddi{*ret};
    }
    const QString grup = grupKodu(kart);
    const bool hizmet = kart.ChHzmt;
    const int anaHesap = hizmet ? AnaHesapKodu::Hizmet_Karti : depoHesabi(db, depoKodu(kart));
    int toplam = 0;
    for (const QString& taraf : {QStringLiteral("A"), QStringLiteral("B")}) {
        // Rows on account 600 keep it and change only their group; the others move to the card's
        // present account. The marks of SET come before those of the condition, so for goods the
        // bound order is group, account, card, account, group.
        Sorgu s(db, QStringLiteral("UPDATE Kayit SET %1_Gr = ?, %1_Hs = CASE WHEN %1_Hs = 600 "
                                   "THEN 600 ELSE ? END WHERE ")
                            .arg(taraf) +
                        oncekiKosulu(taraf, hizmet));
        s.bagla(grup).bagla(anaHesap);
        for (const QVariant& d : oncekiDegerleri(sid2, hizmet, anaHesap, grup)) {
            s.bagla(d);
        }
        s.calistir();
        toplam += s.etkilenen();
    }
    // The opening posting is part of the version and may be among the rows just changed. Without a
    // fresh version the card still on screen would look changed by someone else.
    const QString surum = stokKartiSurumu(db, sid2);
    islem.onayla();
    kart.surum = surum;
    return toplam;
}

std::optional<StokKarti> stokKartiYukle(const QString& kod, KartCesidi cesit,
                                        bool* grupBulunamadi) {
    if (grupBulunamadi != nullptr) {
        *grupBulunamadi = false;
    }
    const QSqlDatabase db = sirketVeritabani();
    const TutarliOkuma tutarli(db);
    // The version is asked by SID2 while the caller knows only the code, so the id is looked up
    // first. Of several live cards with one code the lowest SID1 is taken, by the same ordering as
    // the main query below.
    const QString sid2 = tekDeger(db,
                                  QStringLiteral("SELECT SID2 FROM Stok_Tanim WHERE Stok_Kodu = ? "
                                                 "AND Sil = 0 ORDER BY SID1 LIMIT 1"),
                                  {kod.trimmed()})
                             .toString();
    const QString surum = stokKartiSurumu(db, sid2);
    Sorgu kartSorgusu(
        db,
        QStringLiteral("SELECT SID2, Stok_Adi, Fyt1_Birim, Fyt2_Birim, Fyt3_Birim, Min_St, "
                       "Max_St, Fiyat1, Fiyat2, Fiyat3, KDV, Birim1, Birim2, Birim_Carpan, "
                       "Barkod, Stok_Kodu2, En, Boy, Yukseklik, A_Hs, Depo_Kodu, Stok_Grubu, "
                       "IMAGE_PATH FROM Stok_Tanim WHERE Stok_Kodu = ? AND Sil = 0 "
                       "ORDER BY SID1 LIMIT 1"),
        {kod.trimmed()});
    kartSorgusu.calistir();
    if (!kartSorgusu.sonraki()) {
        return std::nullopt;
    }
    const auto d = [&](int i) { return kartSorgusu.deger(i); };
    const bool hizli = cesit == KartCesidi::HizliKart;
    StokKarti k;
    k.STOKKODTEXT = kod;
    k.SIDTEXT = metinYoksa(d(0));
    // The version goes with the card only if both queries found the same one. Otherwise it stays
    // empty, and the save treats the card as not loaded.
    k.surum = k.SIDTEXT == sid2 ? surum : QString();
    k.STOKADTEXT = metinYoksa(d(1));
    k.PARABIRIM1 = metinYoksa(d(2));
    k.PARABIRIM2 = metinYoksa(d(3));
    k.PARABIRIM3 = metinYoksa(d(4));
    if (!hizli) {
        k.TxtMin = sayiYoksa(d(5), QStringLiteral("0"));
        k.TxtMax = sayiYoksa(d(6), QStringLiteral("0"));
    }
    const QString paralar[] = {k.PARABIRIM1, k.PARABIRIM2, k.PARABIRIM3};
    QString* fiyatlar[] = {&k.FYT1TEXT, &k.FYT2TEXT, &k.FYT3TEXT};
    // Columns 7 to 9 hold the prices, in the order of the two arrays. Their currencies are read
    // above because each price is formatted with the mask of its own currency.
    for (int i = 0; i < 3; ++i) {
        const QVariant f = d(7 + i);
        *fiyatlar[i] = f.isNull() || f.toString().isEmpty()
                           ? QStringLiteral("0")
                           : fiyatMetni(f.toDouble(), paralar[i], hizli);
        const auto j = static_cast<std::size_t>(i);
        // The full value and the exact text shown are remembered as a pair, which fiyat uses at
        // saving to tell an untouched box. A missing price is remembered as 0 beside "0".
        k.yuklenenFiyat[j] = f.isNull() || f.toString().isEmpty() ? 0.0 : f.toDouble();
        k.yuklenenFiyatMetni[j] = *fiyatlar[i];
    }
    k.KDVCOMBO = sayiYoksa(d(10), QString());
    k.BIRIM1COMBO = metinYoksa(d(11));
    k.BIRIM2COMBO = metinYoksa(d(12));
    k.CARPAN = sayiYoksa(d(13), QStringLiteral("1"));
    k.BARKODTEXT = metinYoksa(d(14));
    k.STOKKOD2TEXT = metinYoksa(d(15));
    k.ENTEXT = sayiYoksa(d(16), QStringLiteral("0"));
    k.BOYTEXT = sayiYoksa(d(17), QStringLiteral("0"));
    k.YUKSEKLIKTEXT = sayiYoksa(d(18), QStringLiteral("0"));
    // The service mark has no column of its own in this query; it follows from the main account. A
    // card without an account counts as goods.
    k.ChHzmt = !d(19).isNull() && d(19).toInt() == AnaHesapKodu::Hizmet_Karti;
    const QString depo = metinYoksa(d(20));
    const QString grup = metinYoksa(d(21));
    if (hizli) {
        k.IMAGE_PATH = metinYoksa(d(22));
    }

    // The live opening posting; of several, the last one written.
    SorguParcasi okuma =
        stokAcilislariniOku(QStringLiteral("s.Lot_No, s.Giren1, k.Kayit_No, c.Tutar_Ytl"),
                            QStringLiteral("LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No"));
    okuma.ekle(QStringLiteral(" AND s.Stok_Kodu = ?"), k.SIDTEXT);
    okuma += QStringLiteral(" ORDER BY k.Kayit_No DESC LIMIT 1");
    Sorgu acilis = okuma.sorgu(db);
    acilis.calistir();
    // These stand when there is no opening. KYT then stays empty, and a later save adds a posting.
    k.BAKIYETEXT = QStringLiteral("0");
    k.TxtAlisFyt = QStringLiteral("0");
    if (acilis.sonraki()) {
        k.TxtLotNo = sayiYoksa(acilis.deger(0), QStringLiteral("0"));
        const double giren = acilis.deger(1).toDouble();
        k.BAKIYETEXT = duzSayi(giren);
        k.KYT = acilis.deger(2).toString();
        const QVariant tutar = acilis.deger(3);
        // The price is not stored with the card but is total divided by amount: 25 over 10 gives
        // 2.5. An amount of zero would divide by zero, so the price stays "0".
        if (!tutar.isNull() && tutar.isValid() && giren != 0) {
            // Set right before formatting, because the price loop may have left the mask of
            // another currency.
            TUTARFORMAT();
            k.TxtAlisFyt = sayiBicimle(tutar.toDouble() / giren, oturum().SeciliFormat);
        }
    }
    // A box whose lookup finds nothing shows nothing, never the card shown before.
    k.DEPOCOMBO.clear();
    if (k.ChHzmt) {
        k.TxtLotNo = QStringLiteral("0");
    }
    Sorgu depoSorgusu(db,
                      QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo WHERE Depo_Kodu = ? "
                                     "AND Tur = 0 AND Sil = 0"),
                      {depo});
    depoSorgusu.calistir();
    // Only a live depot of Tur 0 fills the box. If none is found it stays empty, and the next save
    // of a goods card asks for a depot.
    if (depoSorgusu.sonraki() && !depoSorgusu.deger(0).isNull()) {
        k.DEPOCOMBO = depoSorgusu.deger(0).toString() + QStringLiteral(" - ") +
                      depoSorgusu.deger(1).toString();
    }
    Sorgu grupSorgusu(db, QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Grup = ?"),
                      {grup});
    grupSorgusu.calistir();
    // A group code that is gone from Gruplar empties the box and is reported through the optional
    // flag. The save would then refuse until a group is chosen.
    if (grupSorgusu.sonraki()) {
        k.GRUPCOMBO = grupSorgusu.deger(0).toString() + QStringLiteral(" - ") +
                      grupSorgusu.deger(1).toString();
    } else {
        k.GRUPCOMBO.clear();
        if (grupBulunamadi != nullptr) {
            *grupBulunamadi = true;
        }
    }
    return k;
}

bool stokKoduKullaniliyor(const QString& kod) {
    // Asks about all live cards, the one being edited included; the save uses baskaKartinKodu,
    // which leaves that one out.
    return tekDeger(sirketVeritabani(),
                    QStringLiteral("SELECT 1 FROM Stok_Tanim WHERE Stok_Kodu = ? AND Sil = 0"),
                    {kod.trimmed()})
        .isValid();
}

KartSilme stokKartiSil(const QString& sid2Metni, const QString& yuklenen) {
    const QString sid2 = sid2Metni.trimmed();
    if (sid2.isEmpty()) {
        return KartSilme::YeniKart;
    }
    const QSqlDatabase db = sirketVeritabani();
    Islem islem(db);
    // Only an unchanged card goes on to the deletion. The early returns leave the transaction
    // unconfirmed.
    switch (kayitDurumu(db, stokKartiKaynagi(sid2), yuklenen)) {
        case KayitDurumu::Degismis:
            return KartSilme::Bayat;
        case KayitDurumu::Alinmis:
            return KartSilme::Acilmamis;
        default:
            break;
    }
    // The stored card's account and group, not what the boxes show now.
    Sorgu kart(db,
               QStringLiteral("SELECT A_Hs, Stok_Grubu FROM Stok_Tanim WHERE SID2 = ? AND Sil = 0"),
               {sid2});
    kart.calistir();
    if (!kart.sonraki()) {
        return KartSilme::YeniKart;
    }
    const int anaHesap = kart.deger(0).toInt();
    const QString grup = kart.deger(1).toString();
    // A side counts only if account, group and card id all fit; the id alone is not enough.
    const QString hesapta = QStringLiteral(
        "((A_Hs = ? AND A_Gr = ? AND A_MID = ?) OR (B_Hs = ? AND B_Gr = ? AND B_MID = ?))");
    // Finds rows by the stock and order tables as well, since a sale may stand on account 600 or a
    // row may still carry an older group, and the account test would miss those.
    const QString stokSatirlari = QStringLiteral(
        "Kayit_No IN (SELECT Kayit_No FROM Stok_H WHERE Stok_Kodu = ? UNION SELECT Kayit_No FROM "
        "Stok_Sip WHERE Stok_Kodu = ?)");
    // A live row with a document code other than zero blocks the deletion; a NULL code counts as
    // zero. The eight values are account, group and card for each side, then the card for each of
    // the two stock tables.
    const QVariant hareket = tekDeger(
        db,
        QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND COALESCE(Evrak_Kodu, 0) <> 0 "
                       "AND (") +
            hesapta + QStringLiteral(" OR ") + stokSatirlari + QStringLiteral(") LIMIT 1"),
        {anaHesap, grup, sid2, anaHesap, grup, sid2, sid2, sid2});
    if (hareket.isValid()) {
        return KartSilme::HareketVar;
    }
    // The card is only marked, so its row still counts in sonrakiSid1 and its number is not given
    // out again.
    calistir(db, QStringLiteral("UPDATE Stok_Tanim SET Sil = 1 WHERE Sil = 0 AND SID2 = ?"),
             {sid2});
    // What is left are rows without a document. The opening is also sought through Stok_H, so that
    // one written under an earlier account or group is voided along with the card.
    calistir(
        db,
        QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Sil = 0 AND COALESCE(Evrak_Kodu, 0) = 0 "
                       "AND (") +
            hesapta +
            QStringLiteral(" OR (islem_Kod = ? AND Kayit_No IN (SELECT Kayit_No FROM Stok_H "
                           "WHERE Stok_Kodu = ?)))"),
        {anaHesap, grup, sid2, anaHesap, grup, sid2, IslemKodu::Devir_Kaydi, sid2});
    islem.onayla();
    return KartSilme::Silindi;
}

namespace {

const QStringList& aktarilanStokSutunlari() {
    // The order must equal that of the values in AktarilanStokKartiYazici::yaz. SID1 is missing
    // because it is handed to the writer separately as the number column.
    static const QStringList sutunlar{
        "SID2",       "Stok_Kodu",    "Stok_Adi",   "Aciklama",  "Stok_Grubu", "Fiyat1",
        "Fyt1_Birim", "Fiyat2",       "Fyt2_Birim", "Fiyat3",    "Fyt3_Birim", "Birim1",
        "Birim2",     "Birim_Carpan", "KDV",        "Barkod",    "Stok_Kodu2", "En",
        "Boy",        "Yukseklik",    "A_Hs",       "Depo_Kodu", "Min_St",     "Max_St",
        "Kucuk_Kodu", "Kucuk_Adi",    "Kucuk_Kodu2"};
    return sutunlar;
}

}  // namespace

AktarilanStokKartiYazici::AktarilanStokKartiYazici(const QSqlDatabase& db)
    : yazici_(db, QStringLiteral("Stok_Tanim"), QStringLiteral("SID1"), QStringLiteral("SID2"),
              aktarilanStokSutunlari()) {}

QString AktarilanStokKartiYazici::yaz(const AktarilanStokKarti& k) {
    // One value for each column of aktarilanStokSutunlari, in its order. The last three are the
    // lower-cased search copies, made the same way as in satiriYaz so that imported cards are
    // found too.
    const QVariantList degerler{k.sid2,
                                k.kod,
                                k.ad,
                                k.aciklama,
                                k.grup,
                                k.fiyat[0],
                                k.fiyatBirimi[0],
                                k.fiyat[1],
                                k.fiyatBirimi[1],
                                k.fiyat[2],
                                k.fiyatBirimi[2],
                                k.birim1,
                                k.birim2,
                                k.carpan,
                                k.kdv,
                                k.barkod,
                                k.kod2,
                                k.en,
                                k.boy,
                                k.yukseklik,
                                k.anaHesap,
                                k.depo,
                                k.enAz,
                                k.enCok,
                                trKucuk(k.kod),
                                trKucuk(k.ad),
                                trKucuk(k.kod2)};
    QVariantList baglanan;
    baglanan.reserve(degerler.size() + 1);
    for (const QVariant& d : degerler) {
        // Qt binds a null QString as SQL NULL. Turning it into an empty text stores an unset field
        // as '' ; numbers pass through unchanged.
        baglanan << (d.typeId() == QMetaType::QString
                         ? QVariant(d.toString().isNull() ? QStringLiteral("") : d.toString())
                         : d);
    }
    return yazici_.yaz(k.sid1, baglanan, k.sid2);
}

SorguParcasi stokAcilislariniOku(const QString& sutunlar, const QString& baglar) {
    SorguParcasi p;
    // `baglar` lands between the fixed join and the WHERE, so it can hold further joins. The text
    // ends inside the WHERE, and callers add their conditions starting with AND, then the
    // ordering; their values follow the operation code in the same order.
    p += QStringLiteral("SELECT %1 FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No %2")
             .arg(sutunlar, baglar);
    p.ekle(QStringLiteral(" WHERE k.islem_Kod = ?"), IslemKodu::Devir_Kaydi);
    p += QStringLiteral(" AND k.Sil = 0");
    return p;
}

QString stokAcilisKaydi(const QSqlDatabase& db, const QString& sid2, const QString& depo,
                        double lot) {
    SorguParcasi p = stokAcilislariniOku(QStringLiteral("k.Kayit_No"));
    p.ekle(QStringLiteral(" AND s.Stok_Kodu = ?"), sid2);
    // A row without a depot is found by an empty `depo` and one without a lot by lot 0, so NULL
    // and blank mean the same here. Of several matches the newest posting wins, as in
    // stokKartiYukle.
    p.ekle(QStringLiteral(" AND COALESCE(s.Depo_Kodu, '') = ?"), depo);
    p.ekle(QStringLiteral(" AND COALESCE(s.Lot_No, 0) = ?"), lot);
    p += QStringLiteral(" ORDER BY k.Kayit_No DESC LIMIT 1");
    Sorgu q = p.sorgu(db);
    q.calistir();
    return q.sonraki() ? metinYoksa(q.deger(0)) : QString();
}

QString stokResmi(const StokKarti& kart, KartCesidi cesit) {
    if (cesit == KartCesidi::HizliKart) {
        if (kart.IMAGE_PATH.isEmpty()) {
            return QString();
        }
        // A stored path counts only inside the images folder.
        const QFileInfo dosya(kart.IMAGE_PATH);
        // canonicalFilePath is empty when the folder does not exist. Both sides are compared with
        // links and ".." resolved, so a file in a subfolder, or a link leading elsewhere, gives no
        // picture.
        const QString klasor = QFileInfo(imagesKlasoru()).canonicalFilePath();
        if (!dosya.exists() || klasor.isEmpty() || dosya.canonicalPath() != klasor) {
            return QString();
        }
        return dosya.canonicalFilePath();
    }
    const QString sid2 = kart.SIDTEXT.trimmed();
    // A card not yet saved has an empty id, which the pattern refuses because it wants at least
    // one character.
    if (!resimAdiKalibi().match(sid2).hasMatch()) {
        return QString();
    }
    // value(0) gives an empty string for an empty list, so a card without a picture needs no test
    // of its own.
    return resimDosyalari(sid2).value(0);
}

}  // namespace onm
