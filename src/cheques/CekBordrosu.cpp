#include "cheques/CekBordrosu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "cash/KasaOrtak.h"
#include "cheques/CekGecmisi.h"
#include "cheques/CekPortfoyu.h"
#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Surum.h"
#include "core/YaziyaCevir.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Rounded to the currency's decimals the way the mask shows it (halves away from zero).
double maskeyle(double deger, Para para) {
    return sayiOku(girisMaskesiyle(deger, para)).value_or(0);
}

QDate tarihGerekli(const QString& metin) {
    const std::optional<QDate> d = tarihOku(metin.trimmed());
    if (!d || !d->isValid()) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Tarih değil: ") + metin);
    }
    return *d;
}

// The lines a save writes: up to the first without a line number.
int kayitliSatirSayisi(const QList<CekSatiri>& satirlar) {
    int n = 0;
    while (n < satirlar.size() && !satirlar[n].sno.isEmpty()) {
        ++n;
    }
    return n;
}

// The lines the totals and the sheet read: up to the first without a cheque number.
int cekliSatirSayisi(const QList<CekSatiri>& satirlar) {
    int n = 0;
    while (n < satirlar.size() && !satirlar[n].cekNo.isEmpty()) {
        ++n;
    }
    return n;
}

std::optional<KasaHesabi> hesapBul(const QSqlDatabase& db, const std::optional<KasaHesabi>& anahtar,
                                   const QString& ad) {
    if (anahtar) {
        return anahtar;
    }
    return hesapAdiyla(db, ad);
}

Tutarlar satirTutari(double a, Para cekParasi, Para bordroParasi, double r1, double r2) {
    Tutarlar t;
    switch (cekParasi) {
        case Para::Ytl:
            t.ytl = maskeyle(a, Para::Ytl);
            break;
        case Para::Usd:
            t.ytl = maskeyle(a * r1, Para::Usd);
            break;
        case Para::Euro:
            t.ytl = maskeyle(a * r2, Para::Euro);
            break;
    }
    const auto bol = [](double pay, double payda) {
        if (payda == 0) {
            throw VeriHatasi(HataNo::SifiraBolme, QStringLiteral("Döviz kuru sıfır"));
        }
        return pay / payda;
    };
    if (bordroParasi == Para::Usd) {
        t.usd = maskeyle(bol(t.ytl, r1), Para::Usd);
        t.kur = r1;
    } else if (bordroParasi == Para::Euro) {
        t.euro = maskeyle(bol(t.ytl, r2), Para::Euro);
        t.kur = r2;
    }
    return t;
}

// The rate a batch's cheques of one foreign currency were posted at, each given as its amount
// and its stored local amount: the four-decimal rate nearest the one the largest cheque gives at
// which the save works every cheque's local amount out as stored. None without such a cheque.
std::optional<double> cekKuru(const QList<std::pair<double, double>>& cekler, Para para) {
    const std::pair<double, double>* en = nullptr;
    for (const auto& c : cekler) {
        if (c.first > 0 && (en == nullptr || c.first > en->first)) {
            en = &c;
        }
    }
    if (en == nullptr) {
        return std::nullopt;
    }
    const auto ayni = [para](double kur, const std::pair<double, double>& c) {
        return std::fabs(satirTutari(c.first, para, Para::Ytl, kur, kur).ytl - c.second) < 0.0001;
    };
    const double yakin = std::round(en->second / en->first * 10000);
    // A cheque's local amount is rounded: a small cheque tells its rate only to a few decimals.
    for (int adim = 0; adim <= 100; ++adim) {
        const double kur = (yakin + (adim % 2 == 0 ? adim / 2 : -(adim + 1) / 2)) / 10000;
        if (std::all_of(cekler.cbegin(), cekler.cend(),
                        [&](const auto& c) { return c.first <= 0 || ayni(kur, c); })) {
            return kur;
        }
    }
    return yakin / 10000;
}

// Whether the batch or one of its cheques is in a currency whose rate is 0: its YTL amount
// would be lost beside the foreign one.
bool kurBekleyen(const CekBordrosu& b, int n, double r1, double r2) {
    const auto eksik = [&](const QString& doviz) {
        const std::optional<Para> p = paraTuru(doviz.trimmed());
        return kurEksik(doviz, p == Para::Euro ? r2 : r1);
    };
    if (eksik(b.doviz)) {
        return true;
    }
    for (int i = 0; i < n; ++i) {
        if (eksik(b.satirlar[i].paraBirim)) {
            return true;
        }
    }
    return false;
}

void tamponuDoldur(KayitTamponu& t, const CekBordrosu& b, const CekSatiri& s, int islem,
                   const KasaHesabi& borc, const KasaHesabi& alacak, const Tutarlar& tutar,
                   double a) {
    // Nothing of the line before reaches this one: every field is set here.
    t.sifirla();
    t.Cek_No = s.cekNo;
    t.Hesap_No = s.hesapNo;
    t.Banka = s.banka;
    t.Sube = s.sube;
    t.CekVade = tarihGerekli(s.vade);
    t.Para_Birim = s.paraBirim.trimmed();
    t.Aciklama = b.aciklama.trimmed();
    t.Evrak_No = b.evrakNo;
    t.Tarih = b.tarih;
    t.islem_Kod = islem;
    t.Evrak_Kodu = EvrakKodu::Cek_Bordrosu;
    tutarlariYaz(t, tutar);
    t.islem_Dvz = b.doviz;
    t.taraflariYaz(borc.uclusu(), alacak.uclusu());
    t.Tutar = Kaydedici::cekTutari(a, alacak.ana);
}

// A line carrying a posting number rewrites it only when it is a cheque batch's posting.
void hedefDenetle(const QSqlDatabase& db, const QString& kayitNo) {
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    const QVariant tur =
        no ? tekDeger(db, QStringLiteral("SELECT Evrak_Kodu FROM Kayit WHERE Kayit_No = ?"), {*no})
           : QVariant();
    if (!tur.isValid() || tur.toInt() != EvrakKodu::Cek_Bordrosu) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Çek kaydı bulunamadı: ") + kayitNo);
    }
}

CekKimligi satirinCeki(const CekSatiri& s) {
    return CekKimligi::metinlerden(s.cekNo, s.banka, s.hesapNo);
}

// The movement a line will write, before it has a posting of its own.
CekHareketi satirHareketi(const CekSatiri& s, const KasaHesabi& borc, const KasaHesabi& alacak) {
    CekHareketi h;
    h.borcAna = borc.ana;
    h.borcGrup = borc.grup;
    h.borcKod = borc.kod;
    h.alacakAna = alacak.ana;
    h.alacakGrup = alacak.grup;
    h.alacakKod = alacak.kod;
    h.tutar = std::fabs(tutarOku(s.tutar));
    h.para = s.paraBirim.trimmed();
    return h;
}

// A line that is new, or names another cheque than its posting did, is checked as a new line
// against the cheque's other live movements: it is made now, so it follows every one dated up
// to the batch's date. One cheque on two lines is refused first.
std::optional<QString> satirReddi(const QSqlDatabase& db, const CekBordrosu& b, int i,
                                  const KasaHesabi& borc, const KasaHesabi& alacak) {
    const QList<CekSatiri>& satirlar = b.satirlar;
    const CekSatiri& s = satirlar[i];
    const CekKimligi cek = satirinCeki(s);
    for (int j = 0; j < i; ++j) {
        if (satirinCeki(satirlar[j]) == cek) {
            return CekMesaji::cekIkiSatirda(s.cekNo, s.banka, s.hesapNo);
        }
    }
    const std::optional<qlonglong> kayit = kayitNumarasi(s.kayitNo.trimmed());
    if (kayit && kaydinCeki(db, *kayit) == cek) {
        return std::nullopt;  // its place in the history is checked once the batch is written
    }
    std::optional<CekHareketi> once;
    std::optional<CekHareketi> sonraki;
    for (const CekHareketi& h : cekHareketleri(db, cek, kayit)) {
        if (h.tarih <= b.tarih) {
            once = h;
        } else if (!sonraki) {
            sonraki = h;
        }
    }
    CekHareketi h = satirHareketi(s, borc, alacak);
    h.tarih = b.tarih;
    const std::optional<CekIhlali> ihlal = hareketIhlali(once, h);
    if (!ihlal) {
        return std::nullopt;
    }
    // In hand only after the batch's date: the batch is dated before the movement it needs.
    if (sonraki && !hareketIhlali(sonraki, h)) {
        return cekTarihiMesaji(cek, *sonraki, true, CekMesaji::Kaydedilmedi);
    }
    return cekIhlaliMesaji(db, cek, once, h, *ihlal, true, CekMesaji::Kaydedilmedi);
}

// What a posting stores of its cheque beside the amount: who the cheque is, and the details
// every row of it shares (branch, due date).
struct CekBilgisi {
    CekKimligi cek;
    QString sube;
    QDate vade;
    bool operator==(const CekBilgisi&) const = default;
};

std::optional<CekBilgisi> kayitliCekBilgisi(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(
        db,
        QStringLiteral("SELECT Cek_No, Banka, Hesap_No, COALESCE(Sube, ''), Vade FROM Cek_ WHERE "
                       "Kayit_No = ?"),
        {kayitNo});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return CekBilgisi{CekKimligi::metinlerden(s.deger(0).toString(), s.deger(1).toString(),
                                              s.deger(2).toString()),
                      s.deger(3).toString(), s.deger(4).toDate()};
}

// A cheque is one paper: the branch and due date a line sets (typed new, or corrected in any
// of its batches) become those of every row of the cheque, voided ones too, so that every list,
// batch and restore shows them alike. Rows already holding them are not written. Answers the
// live batches whose rows of the cheque took another due date.
QStringList cekBilgileriniYay(const QSqlDatabase& db, const CekBilgisi& b, qlonglong kayitNo) {
    QStringList bordrolar;
    {
        Sorgu s(
            db,
            QStringLiteral("SELECT DISTINCT k.Evrak_No FROM Cek_ e JOIN Kayit k ON "
                           "k.Kayit_No = e.Kayit_No WHERE e.Cek_No = ? AND "
                           "COALESCE(e.Banka, '') = ? AND COALESCE(e.Hesap_No, '') = ? AND "
                           "e.Kayit_No <> ? AND (e.Vade IS NULL OR e.Vade <> ?) AND "
                           "k.Sil = 0 AND k.Evrak_Kodu = ?"),
            {b.cek.cekNo, b.cek.banka, b.cek.hesapNo, kayitNo, b.vade, EvrakKodu::Cek_Bordrosu});
        s.calistir();
        while (s.sonraki()) {
            bordrolar << s.deger(0).toString();
        }
    }
    calistir(db,
             QStringLiteral("UPDATE Cek_ SET Sube = ?, Vade = ? WHERE Cek_No = ? AND "
                            "COALESCE(Banka, '') = ? AND COALESCE(Hesap_No, '') = ? AND "
                            "Kayit_No <> ? AND (COALESCE(Sube, '') <> ? OR Vade IS NULL OR "
                            "Vade <> ?)"),
             {b.sube, b.vade, b.cek.cekNo, b.cek.banka, b.cek.hesapNo, kayitNo, b.sube, b.vade});
    return bordrolar;
}

// A stored batch as its due date weighs it: its date and its cheques, from its live postings.
struct KayitliBordro {
    QDate tarih;
    QList<VadeliCek> cekler;
};

KayitliBordro kayitliBordro(const QSqlDatabase& db, const QString& no) {
    Sorgu s(db,
            QStringLiteral("SELECT k.Tarih, c.Tutar_Ytl, e.Vade FROM Kayit k JOIN Cari_H c ON "
                           "c.Kayit_No = k.Kayit_No LEFT JOIN Cek_ e ON e.Kayit_No = k.Kayit_No "
                           "WHERE k.Evrak_No = ? AND k.Evrak_Kodu = ? AND k.Sil = 0 ORDER BY "
                           "k.Kayit_No"),
            {no, EvrakKodu::Cek_Bordrosu});
    s.calistir();
    KayitliBordro b;
    while (s.sonraki()) {
        b.tarih = s.deger(0).toDate();
        if (!s.deger(2).isNull()) {
            b.cekler << VadeliCek{s.deger(1).toDouble(), s.deger(2).toDate()};
        }
    }
    return b;
}

// The due date of a live batch worked out from the cheques it holds as stored, at its own date
// and the local values its rates gave, and written to each of its postings not holding it yet:
// by its own save and by a save that corrected one of its cheques in another batch alike.
QDate bordroVadesiniYaz(const QSqlDatabase& db, const QString& no) {
    const KayitliBordro b = kayitliBordro(db, no);
    if (!b.tarih.isValid()) {
        return {};
    }
    const QDate vade = b.tarih.addDays(bordroVadeGunu(b.cekler, b.tarih));
    calistir(db,
             QStringLiteral("UPDATE Cari_H SET Vade = ? WHERE Kayit_No IN (SELECT Kayit_No FROM "
                            "Kayit WHERE Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0) AND (Vade "
                            "IS NULL OR Vade <> ?)"),
             {vade, no, EvrakKodu::Cek_Bordrosu, vade});
    return vade;
}

// A save that corrects a cheque's due date rewrites the other batches holding it under the
// number lock alone, never under their rows' lock (the one lock order): a save or delete of one
// of them asks its version again once it holds that lock.
bool bordroDegisti(const QSqlDatabase& db, const QString& no, const QString& surum) {
    return belgeSurumu(db, no, {EvrakKodu::Cek_Bordrosu}) != surum;
}

// A side on a current account goes under its card's group as it stands at the save, the card
// locked before the batch's own rows (the one lock order), unless the stored batch stands under
// the group the window read, as a batch left there by "Hayır" does.
void cariGruplariniYaz(const QSqlDatabase& db, std::optional<KasaHesabi>& borc,
                       std::optional<KasaHesabi>& alacak, const QString& brdNo) {
    const QHash<QString, QStringList> kartlar =
        cariKartlariniKilitle(db, cariTaraflari({&borc, &alacak}));
    const SorguParcasi bordronun{
        QStringLiteral("k.Evrak_No = ? AND k.Evrak_Kodu = ? AND k.Sil = 0"),
        {brdNo.trimmed(), EvrakKodu::Cek_Bordrosu}};
    cariTaraflariniYaz(kartlar, {&borc, &alacak}, [&](const KasaHesabi& h, const QString& g) {
        return !brdNo.trimmed().isEmpty() && postalarGrupta(db, bordronun, h.kod, g);
    });
}

// A typed number that is all digits pushes the counter past itself.
void sayaciYakala(const QSqlDatabase& db, const QString& evrakNo) {
    bool sayi = false;
    const qlonglong n = evrakNo.toLongLong(&sayi);
    if (!sayi) {
        return;
    }
    const QVariant sayac =
        tekDeger(db, QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = ?"), {CekSerisi});
    if (sayac.isValid() && sayac.toDouble() < static_cast<double>(n + 1)) {
        calistir(db, QStringLiteral("UPDATE Evr SET Evr_No = ? WHERE On_Taki = ?"),
                 {static_cast<double>(n + 1), CekSerisi});
    }
}

// A side of a kind: main account from the first three digits, the group from the next two.
struct KindTarafi {
    int ana = 0;
    std::optional<QString> grup;
};

KindTarafi kindTarafi(const QVariant& paketli) {
    if (paketli.isNull() || !paketli.isValid()) {
        throw VeriHatasi(HataNo::GecersizBos, QStringLiteral("İşlemin hesap numarası yok"));
    }
    const QString metin = QString::number(paketli.toLongLong());
    KindTarafi t;
    t.ana = metin.left(3).toInt();
    if (metin.size() > 3) {
        t.grup = metin.mid(3, 2);
    }
    return t;
}

QList<KasaHesabi> tarafHesaplari(const QSqlDatabase& db, const KindTarafi& t, bool alacak,
                                 int& bos) {
    QString sql = QStringLiteral(
        "SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = ? AND "
        "Hesap_Tur LIKE ?");
    QVariantList degerler{t.ana, QStringLiteral("%K%")};
    if (t.grup) {
        sql += QStringLiteral(" AND Grup_Kodu = ?");
        degerler << *t.grup;
    }
    sql += QStringLiteral(
        " UNION SELECT Ana_Hs, Grupkod, MID1, UNVAN FROM Hesaplar WHERE Ana_Hs = ? AND Sil = 0");
    degerler << t.ana;
    if (alacak) {
        // The retail-sales account never gives a cheque.
        sql += QStringLiteral(" AND MID1 <> '000'");
    }
    if (t.grup) {
        sql += QStringLiteral(" AND Grupkod = ?");
        degerler << *t.grup;
    }
    sql += QStringLiteral(" ORDER BY 4, 1, 2, 3");
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    QList<KasaHesabi> hesaplar;
    while (s.sonraki()) {
        if (s.deger(3).isNull()) {
            ++bos;
            continue;
        }
        hesaplar << KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                               s.deger(3).toString()};
    }
    return hesaplar;
}

QString birlesik(std::initializer_list<QVariant> parcalar, const QString& ayrac) {
    QStringList metinler;
    for (const QVariant& p : parcalar) {
        // A part holding no value leaves the whole line empty.
        if (p.isNull() || !p.isValid()) {
            return QString();
        }
        metinler << p.toString();
    }
    return metinler.join(ayrac);
}

}  // namespace

QString CekMesaji::cekAdi(const QString& cekNo, const QString& banka, const QString& hesapNo) {
    QStringList kimlik;
    if (!banka.trimmed().isEmpty()) {
        kimlik << banka.trimmed();
    }
    if (!hesapNo.trimmed().isEmpty()) {
        kimlik << QStringLiteral("Hesap No ") + hesapNo.trimmed();
    }
    const QString ek = kimlik.isEmpty()
                           ? QString()
                           : QStringLiteral(" (") + kimlik.join(QStringLiteral(", ")) + ')';
    return QStringLiteral("%1 Nolu Çek%2").arg(cekNo.trimmed(), ek);
}

QString CekMesaji::cekEldeDegil(const QString& cekNo, const QString& banka, const QString& hesapNo,
                                const QString& son) {
    return QStringLiteral("%1 Elde Değil: Daha Önce Verilmiş ya da Hiç Alınmamış. %2")
        .arg(cekAdi(cekNo, banka, hesapNo), son);
}

QString CekMesaji::cekIkiSatirda(const QString& cekNo, const QString& banka,
                                 const QString& hesapNo) {
    return QStringLiteral("%1 bu bordroda birden fazla satırda yazılı. %2")
        .arg(cekAdi(cekNo, banka, hesapNo), Kaydedilmedi);
}

QStringList CekSatiri::hucreler() const {
    return {kayitNo, sno, cekNo, hesapNo, banka, sube, tutar, paraBirim, vade, vadeGunu};
}

CekSatiri CekSatiri::hucrelerden(const QStringList& h) {
    const auto al = [&](int i) { return i < h.size() ? h[i] : QString(); };
    return {al(0), al(1), al(2), al(3), al(4), al(5), al(6), al(7), al(8), al(9)};
}

std::optional<int> islemKodu(const QString& islemMetni) {
    bool sayi = false;
    const int kod = islemMetni.trimmed().left(3).trimmed().toInt(&sayi);
    return sayi ? std::optional<int>(kod) : std::nullopt;
}

int gunFarki(const QDate& vade, const QDate& baslangic) {
    const qint64 gun = baslangic.daysTo(vade);
    if (gun < std::numeric_limits<qint16>::min() || gun > std::numeric_limits<qint16>::max()) {
        throw VeriHatasi(HataNo::Tasma, QStringLiteral("Gün sayısı taştı"));
    }
    return static_cast<int>(gun);
}

void VadeOrtalamasi::ekle(double tutar, const QString& paraBirim, int gun, double usdKuru,
                          double euroKuru) {
    if (paraBirim == DovizYtl) {
        ekle(tutar, gun);
    } else if (paraBirim == DovizUsd) {
        ekle(tutar * usdKuru, gun);
    } else if (paraBirim == DovizEuro) {
        ekle(tutar * euroKuru, gun);
    }
}

void VadeOrtalamasi::ekle(double ytlDegeri, int gun) {
    if (gun <= 0) {
        return;
    }
    agirlik_ += ytlDegeri;
    gunAgirlik_ += gun * ytlDegeri;
}

std::optional<int> VadeOrtalamasi::gun() const {
    if (gunAgirlik_ <= 0 || agirlik_ <= 0) {
        return std::nullopt;
    }
    const double ortalama = gunAgirlik_ / agirlik_;
    // Halves go to the even day, as the users' old averages did.
    const double alt = std::floor(ortalama);
    const double kalan = ortalama - alt;
    double sonuc = 0;
    if (std::fabs(kalan - 0.5) < 1e-9) {
        sonuc = std::fmod(alt, 2.0) == 0 ? alt : alt + 1;
    } else {
        sonuc = std::round(ortalama);
    }
    if (sonuc > std::numeric_limits<qint16>::max()) {
        throw VeriHatasi(HataNo::Tasma, QStringLiteral("Ortalama vade taştı"));
    }
    return static_cast<int>(sonuc);
}

int bordroVadeGunu(const QList<VadeliCek>& cekler, const QDate& tarih) {
    VadeOrtalamasi ortalama;
    for (const VadeliCek& c : cekler) {
        ortalama.ekle(c.ytl, gunFarki(c.vade, tarih));
    }
    return ortalama.gun().value_or(0);
}

CekToplami cekToplami(const QList<CekSatiri>& satirlar, const QDate& tarih, const QString& usdKuru,
                      const QString& euroKuru) {
    double ytl = 0;
    double usd = 0;
    double euro = 0;
    QList<VadeliCek> vadeliler;
    const int n = cekliSatirSayisi(satirlar);
    if (n > 0) {
        const double r1 = tutarOku(usdKuru);
        const double r2 = tutarOku(euroKuru);
        for (int i = 0; i < n; ++i) {
            const CekSatiri& s = satirlar[i];
            const double a = tutarOku(s.tutar);
            const std::optional<Para> para = paraTuru(s.paraBirim);
            double deger = 0;  // another currency counts nowhere
            if (para == Para::Ytl) {
                ytl += a;
            } else if (para == Para::Usd) {
                usd += a;
            } else if (para == Para::Euro) {
                euro += a;
            }
            if (para) {
                // Weighed at the local value the save posts, so the window shows what is stored.
                deger = satirTutari(a, *para, Para::Ytl, r1, r2).ytl;
            }
            vadeliler << VadeliCek{deger, tarihGerekli(s.vade)};
        }
    }
    CekToplami t{girisMaskesiyle(ytl, Para::Ytl), girisMaskesiyle(usd, Para::Usd),
                 girisMaskesiyle(euro, Para::Euro), QString(), QString()};
    if (n > 0) {
        const int gun = bordroVadeGunu(vadeliler, tarih);
        t.ortVd = QString::number(gun);
        t.agrTrh = tarihMetni(tarih.addDays(gun));
    }
    return t;
}

bool bordroNumarasiBos(const QSqlDatabase& db, const QString& no, const QString& kayitliNo) {
    if (no == kayitliNo.trimmed()) {
        return true;
    }
    return !tekDeger(db,
                     QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Evrak_No = ? AND Sil = 0 AND "
                                    "Evrak_Kodu = ?"),
                     {no, EvrakKodu::Cek_Bordrosu})
                .isValid();
}

std::optional<QString> cekBordrosuKaydet(const QSqlDatabase& db, CekBordrosu& bordro) {
    const int n = kayitliSatirSayisi(bordro.satirlar);
    // A batch of no cheque would store nothing, yet use a number up and be reported saved.
    if (n == 0) {
        return CekMesaji::CekYok;
    }
    const std::optional<int> kod = islemKodu(bordro.islem);
    if (!kod) {
        return CekMesaji::IslemTanimsiz;
    }
    // A stored batch keeps its kind: an intake never turns into an exit by a save.
    if (const QString kayitli = bordro.brdNo.trimmed(); !kayitli.isEmpty()) {
        const QVariant tur =
            tekDeger(db,
                     QStringLiteral("SELECT islem_Kod FROM Kayit WHERE Evrak_No = ? AND "
                                    "Evrak_Kodu = ? AND Sil = 0 ORDER BY Kayit_No"),
                     {kayitli, EvrakKodu::Cek_Bordrosu});
        if (tur.isValid() && tur.toInt() != *kod) {
            return CekMesaji::IslemDegistirilemez;
        }
    }
    const std::optional<Para> bordroParasi = paraTuru(bordro.doviz);
    if (!bordroParasi) {
        return CekMesaji::ParaBirimiGiriniz;
    }
    for (int i = 0; i < n; ++i) {
        if (!paraTuru(bordro.satirlar[i].paraBirim.trimmed())) {
            return CekMesaji::ParaBirimiGiriniz;
        }
    }
    std::optional<KasaHesabi> borc = hesapBul(db, bordro.borclu, bordro.borcluAdi);
    std::optional<KasaHesabi> alacak = hesapBul(db, bordro.alacakli, bordro.alacakliAdi.trimmed());
    if (!borc || !alacak) {
        return CekMesaji::IslemKoduHatali;
    }
    const double r1 = tutarOku(bordro.usdKuru);
    const double r2 = tutarOku(bordro.euroKuru);
    if (kurBekleyen(bordro, n, r1, r2)) {
        return DovizKuruGiriniz;
    }

    Islem is(db);
    cariGruplariniYaz(db, borc, alacak, bordro.brdNo);
    CekBordrosu yeni = bordro;
    // The window holds the accounts as saved.
    if (yeni.borclu) {
        yeni.borclu = borc;
    }
    if (yeni.alacakli) {
        yeni.alacakli = alacak;
    }
    if (const QString kayitli = bordro.brdNo.trimmed(); !kayitli.isEmpty()) {
        const KayitDurumu durum =
            kayitDurumu(db, belgeKaynagi(kayitli, {EvrakKodu::Cek_Bordrosu}), bordro.surum);
        if (const auto ret = kayitReddi(durum, CekMesaji::EvrakNoVar, SurumMesaji::Belge)) {
            return ret;
        }
        if (durum == KayitDurumu::Yeni) {
            yeni.brdNo.clear();  // a number typed, not loaded, that no batch has: a new batch
        }
    }
    belgeNumarasiniKilitle(db);
    if (!yeni.brdNo.trimmed().isEmpty() && bordroDegisti(db, yeni.brdNo.trimmed(), bordro.surum)) {
        return SurumMesaji::Belge;
    }
    yeni.evrakNo = yeni.evrakNo.trimmed();
    if (yeni.evrakNo.isEmpty()) {
        // Drawn inside the save: a refused or failed save gives the number back.
        const QVariant no = EVRNOAL(db, CekSerisi, true);
        if (!no.isValid()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Evrak numarası alınamadı"));
        }
        yeni.evrakNo = CekSerisi + no.toString().trimmed();
    }
    const bool yeniBordro = yeni.brdNo.trimmed().isEmpty();
    if (!bordroNumarasiBos(db, yeni.evrakNo, yeni.brdNo)) {
        return CekMesaji::EvrakNoVar;
    }
    QList<CekKimligi> cekler = yeniBordro ? QList<CekKimligi>() : bordronunCekleri(db, yeni.brdNo);
    for (int i = 0; i < n; ++i) {
        if (const auto ret = satirReddi(db, yeni, i, *borc, *alacak)) {
            return ret;
        }
        cekler << satirinCeki(yeni.satirlar[i]);
    }
    const CekGecmisiBekcisi bekci(db, cekler);
    KayitTamponu& t = kayitTamponu();
    Kaydedici kaydedici(db, t);
    QSet<qlonglong> yazilanlar;
    QList<std::optional<CekBilgisi>> kayitliBilgiler;
    for (int i = 0; i < n; ++i) {
        const std::optional<qlonglong> no = kayitNumarasi(yeni.satirlar[i].kayitNo.trimmed());
        kayitliBilgiler << (no ? kayitliCekBilgisi(db, *no) : std::nullopt);
    }
    for (int i = 0; i < n; ++i) {
        CekSatiri& s = yeni.satirlar[i];
        const double a = tutarOku(s.tutar);
        const Tutarlar tutar =
            satirTutari(a, *paraTuru(s.paraBirim.trimmed()), *bordroParasi, r1, r2);
        tamponuDoldur(t, yeni, s, *kod, *borc, *alacak, tutar, a);
        if (s.kayitNo.trimmed().isEmpty()) {
            t.HedefKayitNo = QString();
            kaydedici.CEKEKLE();
        } else {
            hedefDenetle(db, s.kayitNo.trimmed());
            t.HedefKayitNo = s.kayitNo.trimmed();
            kaydedici.CEKGUNCELLE();
        }
        s.kayitNo = t.SonKayitNo.toString();
        yazilanlar.insert(t.SonKayitNo.toLongLong());
    }
    if (const auto ret = bekci.reddi(yazilanlar, CekMesaji::Kaydedilmedi)) {
        return ret;
    }
    // The other batches holding a cheque whose due date this save corrected, in number order.
    QStringList digerleri;
    for (int i = 0; i < n; ++i) {
        const CekSatiri& s = yeni.satirlar[i];
        const CekBilgisi yazilan{satirinCeki(s), s.sube, tarihGerekli(s.vade)};
        if (yazilan != kayitliBilgiler[i]) {
            digerleri << cekBilgileriniYay(db, yazilan, s.kayitNo.toLongLong());
        }
    }
    digerleri.removeAll(yeni.evrakNo);
    digerleri.sort();
    digerleri.removeDuplicates();
    for (const QString& no : std::as_const(digerleri)) {
        bordroVadesiniYaz(db, no);
    }
    yeni.agrTrh = tarihMetni(bordroVadesiniYaz(db, yeni.evrakNo));
    if (yeniBordro) {
        sayaciYakala(db, yeni.evrakNo);
    }
    yeni.surum = belgeSurumu(db, yeni.evrakNo, {EvrakKodu::Cek_Bordrosu});
    is.onayla();
    yeni.brdNo = yeni.evrakNo;
    bordro = yeni;
    return std::nullopt;
}

std::optional<QString> cekBordrosuYukle(const QSqlDatabase& db, const QString& no,
                                        CekBordrosu& bordro) {
    const TutarliOkuma tutarli(db);
    const QString surum = belgeSurumu(db, no.trimmed(), {EvrakKodu::Cek_Bordrosu});
    Sorgu s(db,
            QStringLiteral(
                "SELECT k.Kayit_No, k.Evrak_No, k.Tarih, k.islem_Kod, k.B_Hs, k.B_Gr, k.B_MID, "
                "k.A_Hs, k.A_Gr, k.A_MID, c.Aciklama, c.islem_Dvz, c.Doviz_Kuru, e.Kayit_No, "
                "e.Cek_No, e.Hesap_No, e.Banka, e.Sube, e.Tutar, e.Para_Birim, e.Vade, "
                "c.Tutar_Ytl "
                "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                "LEFT JOIN Cek_ e ON e.Kayit_No = k.Kayit_No "
                "WHERE k.Sil = 0 AND k.Evrak_No = ? AND k.Evrak_Kodu = ? ORDER BY k.Kayit_No"),
            {no.trimmed(), EvrakKodu::Cek_Bordrosu});
    s.calistir();
    // Read whole before the look-ups below: the server connection streams one result at a time.
    QList<QVariantList> satirlar;
    while (s.sonraki()) {
        QVariantList r;
        for (int i = 0; i <= 21; ++i) {
            r << s.deger(i);
        }
        satirlar << r;
    }
    if (satirlar.isEmpty()) {
        return CekMesaji::IslemKoduHatasi;
    }
    const QVariantList* satir = &satirlar[0];
    const auto deger = [&](int i) { return (*satir)[i]; };
    const QVariant islemAdi =
        tekDeger(db, QStringLiteral("SELECT islem FROM islem WHERE islem_Kod = ?"), {deger(3)});
    if (!islemAdi.isValid()) {
        return CekMesaji::IslemKoduHatasi;
    }
    CekBordrosu yeni;
    yeni.usdKuru = bordro.usdKuru;
    yeni.euroKuru = bordro.euroKuru;
    yeni.brdNo = no.trimmed();
    yeni.evrakNo = deger(1).toString();
    yeni.tarih = deger(2).toDate();
    yeni.islem = deger(3).toString().trimmed() + QStringLiteral("   ") + islemAdi.toString();
    const auto taraf = [&](int i, std::optional<KasaHesabi>& anahtar, QString& ad) {
        anahtar =
            kayitliHesap(db, deger(i).toInt(), deger(i + 1).toString(), deger(i + 2).toString());
        // An account that is gone leaves its box empty: the save then asks for one.
        ad = anahtar ? anahtar->ad : QString();
    };
    taraf(4, yeni.borclu, yeni.borcluAdi);
    taraf(7, yeni.alacakli, yeni.alacakliAdi);
    yeni.aciklama = deger(10).toString();
    yeni.doviz = deger(11).isNull() ? DovizYtl : deger(11).toString();
    const double bordroKuru = deger(12).toDouble();
    QList<std::pair<double, double>> usdCekler;
    QList<std::pair<double, double>> euroCekler;
    for (const QVariantList& r : satirlar) {
        satir = &r;
        if (deger(13).isNull()) {
            break;
        }
        CekSatiri c;
        c.kayitNo = deger(13).toString();
        c.sno = QString::number(yeni.satirlar.size() + 1);
        c.cekNo = deger(14).toString();
        c.hesapNo = deger(15).toString();
        c.banka = deger(16).toString();
        c.sube = deger(17).toString();
        c.paraBirim = deger(19).toString();
        const double tutar = std::fabs(deger(18).toDouble());
        const std::optional<Para> para = paraTuru(c.paraBirim);
        c.tutar = girisMaskesiyle(tutar, para.value_or(Para::Ytl));
        if (para == Para::Usd) {
            usdCekler.append({tutar, deger(21).toDouble()});
        } else if (para == Para::Euro) {
            euroCekler.append({tutar, deger(21).toDouble()});
        }
        const QDate vade = deger(20).toDate();
        c.vade = vade.isValid() ? tarihMetni(vade) : QString();
        c.vadeGunu = vade.isValid() ? QString::number(gunFarki(vade, yeni.tarih)) : QString();
        yeni.satirlar << c;
    }
    // The batch comes back at the rates it was saved at, whatever the window showed before or
    // the day's rate is: the rate of its own currency, and that of its foreign cheques, whose
    // local amounts an unchanged save then writes back as they stand.
    const auto kur = [&](const QString& doviz, const QList<std::pair<double, double>>& cekler,
                         Para para, QString& kutu) {
        if (yeni.doviz == doviz) {
            kutu = kurMetni(bordroKuru);
        } else if (const std::optional<double> r = cekKuru(cekler, para)) {
            kutu = kurMetni(*r);
        }
    };
    kur(DovizUsd, usdCekler, Para::Usd, yeni.usdKuru);
    kur(DovizEuro, euroCekler, Para::Euro, yeni.euroKuru);
    yeni.surum = surum;
    bordro = yeni;
    return std::nullopt;
}

std::optional<QString> cekBordrosuSil(const QSqlDatabase& db, const QString& no,
                                      const QString& yuklenen) {
    Islem is(db);
    const KayitDurumu durum =
        kayitDurumu(db, belgeKaynagi(no.trimmed(), {EvrakKodu::Cek_Bordrosu}), yuklenen);
    if (const auto ret = kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Belge)) {
        return ret;
    }
    belgeNumarasiniKilitle(db);
    if (durum == KayitDurumu::Ayni && bordroDegisti(db, no.trimmed(), yuklenen)) {
        return SurumMesaji::Belge;
    }
    const CekGecmisiBekcisi bekci(db, bordronunCekleri(db, no));
    KayitTamponu t;
    Kaydedici(db, t).EVRAKSIL(no.trimmed(), EvrakKodu::Cek_Bordrosu);
    if (const auto ret = bekci.reddi({}, CekMesaji::Silinmedi)) {
        return ret;
    }
    is.onayla();
    return std::nullopt;
}

QStringList cekIslemleri(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT islem_Kod, islem, B_Ana_Hs, A_Ana_Hs FROM islem "
                               "ORDER BY islem_Kod"));
    s.calistir();
    QStringList ogeler;
    const auto cekHesabi = [](const QVariant& v) {
        if (v.isNull() || !v.isValid()) {
            return false;
        }
        const QString m = QString::number(v.toLongLong());
        return m.startsWith(QLatin1String("101")) || m.startsWith(QLatin1String("103"));
    };
    while (s.sonraki()) {
        if (cekHesabi(s.deger(2)) || cekHesabi(s.deger(3))) {
            ogeler << s.deger(0).toString().trimmed() + QStringLiteral("   ") +
                          s.deger(1).toString();
        }
    }
    return ogeler;
}

std::optional<CekIslemHesaplari> cekIslemHesaplari(const QSqlDatabase& db,
                                                   const QString& islemMetni) {
    const std::optional<int> kod = islemKodu(islemMetni);
    if (!kod) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("İşlem kodu sayı değil"));
    }
    Sorgu s(db,
            QStringLiteral("SELECT A_Ana_Hs, B_Ana_Hs, Msj1, Msj2 FROM islem WHERE islem_Kod = ?"),
            {*kod});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    const KindTarafi alacak = kindTarafi(s.deger(0));
    const KindTarafi borc = kindTarafi(s.deger(1));
    CekIslemHesaplari h;
    h.msj1 = s.deger(2);
    h.msj2 = s.deger(3);
    h.alacak = tarafHesaplari(db, alacak, true, h.bosAdlar);
    h.borc = tarafHesaplari(db, borc, false, h.bosAdlar);
    return h;
}

std::optional<QString> hesapParaBirimi(const QSqlDatabase& db, const QString& unvan) {
    const QVariant para = tekDeger(
        db,
        QStringLiteral("SELECT Para_Birim FROM Hesaplar WHERE UNVAN = ? AND Sil = 0 ORDER BY MID1"),
        {unvan});
    if (!para.isValid() || para.toString().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return para.toString().trimmed();
}

QStringList cekBankalari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT DISTINCT Banka FROM Cek_ WHERE Banka IS NOT NULL "
                               "ORDER BY Banka"));
    s.calistir();
    QStringList bankalar;
    while (s.sonraki()) {
        const QString b = s.deger(0).toString().trimmed();
        if (!b.isEmpty() && !bankalar.contains(b)) {
            bankalar << b;
        }
    }
    return bankalar;
}

QStringList cekSubeleri(const QSqlDatabase& db, const QString& banka) {
    Sorgu s(db,
            QStringLiteral("SELECT DISTINCT Sube FROM Cek_ WHERE Banka = ? AND Sube IS NOT NULL "
                           "ORDER BY Sube"),
            {banka});
    s.calistir();
    QStringList subeler;
    while (s.sonraki()) {
        const QString b = s.deger(0).toString().trimmed();
        if (!b.isEmpty() && !subeler.contains(b)) {
            subeler << b;
        }
    }
    return subeler;
}

std::optional<BilinenCek> cekBul(const QSqlDatabase& db, const QString& cekNo,
                                 const QString& haricKayitNo) {
    Sorgu s(db,
            QStringLiteral("SELECT e.Hesap_No, e.Banka, e.Sube, e.Tutar, e.Para_Birim, e.Vade "
                           "FROM Cek_ e JOIN Kayit k ON k.Kayit_No = e.Kayit_No "
                           "WHERE e.Cek_No = ? AND k.Sil = 0 AND e.Kayit_No <> ? "
                           "ORDER BY e.Kayit_No"),
            {cekNo, haricKayitNo.trimmed().toLongLong()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    BilinenCek c;
    c.hesapNo = s.deger(0).toString();
    c.banka = s.deger(1).toString();
    c.sube = s.deger(2).toString();
    c.paraBirim = s.deger(4).toString();
    // The amount as a line takes it: a cheque given out is stored negative.
    c.tutar = girisMaskesiyle(std::fabs(s.deger(3).toDouble()),
                              paraTuru(c.paraBirim).value_or(Para::Ytl));
    c.vade = s.deger(5).toDate();
    return c;
}

std::optional<BordroSayfasi> cekBordroSayfasi(const QSqlDatabase& db, const CekBordrosu& bordro,
                                              const CekToplami& toplam) {
    const QString tur = bordro.islem.trimmed().left(2).trimmed();
    const bool alinan = tur == QString::number(IslemKodu::Alinan_Cek);
    if (!alinan && tur != QString::number(IslemKodu::Verilen_Cek)) {
        return std::nullopt;
    }
    Sorgu sirket(db, QStringLiteral("SELECT SIRKETAD, Adres, il, Tel1, Fax, Web, email, VD, VN "
                                    "FROM SIRKET"));
    sirket.calistir();
    if (!sirket.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Şirket bilgisi yok"));
    }
    const auto d = [&](int i) { return sirket.deger(i); };
    BordroSayfasi sayfa;
    auto& h = sayfa.hucreler;
    h << qMakePair(QStringLiteral("A1"), QVariant(d(0).toString()));
    h << qMakePair(QStringLiteral("A2"), QVariant(birlesik({d(1), d(2)}, QStringLiteral(" "))));
    const QString tel = birlesik({d(3), d(4)}, QStringLiteral(" Fax : "));
    h << qMakePair(QStringLiteral("A3"),
                   QVariant(tel.isEmpty() ? QString() : QStringLiteral("Tel : ") + tel));
    const QString web = birlesik({d(5), d(6)}, QStringLiteral(" E-mail : "));
    h << qMakePair(QStringLiteral("A4"),
                   QVariant(web.isEmpty() ? QString() : QStringLiteral("Web : ") + web));
    h << qMakePair(QStringLiteral("A5"), QVariant(birlesik({d(7), d(8)}, QStringLiteral(" / "))));
    h << qMakePair(QStringLiteral("G3"), QVariant(bordro.tarih));
    h << qMakePair(QStringLiteral("G4"), QVariant(bordro.evrakNo.trimmed()));
    const int satirSayisi = cekliSatirSayisi(bordro.satirlar);
    for (int i = 1; i <= satirSayisi; ++i) {
        const CekSatiri& s = bordro.satirlar[i - 1];
        const QString r = QString::number(8 + i);
        h << qMakePair(QStringLiteral("A") + r, QVariant(s.cekNo));
        h << qMakePair(QStringLiteral("B") + r, QVariant(s.hesapNo));
        h << qMakePair(QStringLiteral("C") + r, QVariant(s.banka));
        h << qMakePair(QStringLiteral("D") + r, QVariant(s.sube));
        h << qMakePair(QStringLiteral("E") + r, QVariant(s.vade));
        h << qMakePair(QStringLiteral("F") + r, QVariant(tutarOku(s.tutar)));
        h << qMakePair(QStringLiteral("G") + r, QVariant(s.paraBirim));
    }
    const int n = satirSayisi + 1;
    const auto adres = [](const char* sutun, int satir) {
        return QLatin1String(sutun) + QString::number(satir);
    };
    h << qMakePair(adres("H", n + 8), QVariant(QString(58, QLatin1Char('-'))));
    const std::array<std::pair<QString, QString>, 3> toplamlar{
        {{DovizYtl, toplam.ytl}, {DovizUsd, toplam.usd}, {DovizEuro, toplam.euro}}};
    for (int i = 0; i < 3; ++i) {
        const double v = tutarOku(toplamlar[i].second);
        const int satir = n + 9 + i;
        if (v > 0) {
            h << qMakePair(adres("C", satir), QVariant(YAZIYACEVIR(v, toplamlar[i].first)));
        }
        h << qMakePair(adres("F", satir), QVariant(v));
        h << qMakePair(adres("G", satir), QVariant(toplamlar[i].first));
    }
    const QString cumle = alinan ? QStringLiteral("   Yukarıdaki Çekler ") + bordro.alacakliAdi +
                                       QStringLiteral(" 'den TahSil edilmiştir.")
                                 : QStringLiteral("   Yukarıdaki Çekler ") + bordro.borcluAdi +
                                       QStringLiteral(" 'e verilmiştir.");
    sayfa.bicimKaynagi = adres("C", n + 9);
    sayfa.bicimHedefi = adres("A", n + 15);
    h << qMakePair(sayfa.bicimHedefi, QVariant(cumle));
    return sayfa;
}

void kaydinBordroVadesiniYaz(const QSqlDatabase& db, qlonglong kayitNo) {
    const QString no = tekDeger(db,
                                QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ? AND "
                                               "Evrak_Kodu = ?"),
                                {kayitNo, EvrakKodu::Cek_Bordrosu})
                           .toString()
                           .trimmed();
    if (!no.isEmpty()) {
        bordroVadesiniYaz(db, no);
    }
}

}  // namespace onm
