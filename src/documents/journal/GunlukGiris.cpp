#include "documents/journal/GunlukGiris.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/CariGrubu.h"
#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"
#include "documents/Ondalik.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/TrigramArama.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"

namespace onm {
namespace S = GunlukSutun;
namespace M = GunlukGirisMesaji;

namespace {

const QString KurMaskesi = QStringLiteral("###,##0.0000");

QString ilkUc(const QString& metin) {
    return metin.trimmed().left(3).trimmed();
}

bool stokHesabi(const QString& m) {
    const QString u = ilkUc(m);
    return u == QLatin1String("153") || u == QLatin1String("600");
}

bool cariHesabi(const QString& m) {
    const QString u = ilkUc(m);
    return u == QLatin1String("120") || u == QLatin1String("320");
}

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

QString sayiMetni(const QVariant& v, const QString& maske) {
    return v.isNull() ? QString() : Ondalik::sayidan(v.toDouble()).bicimle(maske);
}

std::optional<Ondalik> sayiOku(const QString& m) {
    return Ondalik::oku(m.trimmed().isEmpty() ? QStringLiteral("0") : m.trimmed());
}

// A stock card by its id among live cards.
struct StokKarti {
    int anaHesap = 0;
    QString kod;  // Stok_Kodu
    KartBirimleri birimler;
    QVariant kdv;
};

std::optional<StokKarti> stokKarti(const QSqlDatabase& db, const QString& sid) {
    Sorgu s(db,
            QStringLiteral("SELECT A_Hs, Stok_Kodu, Birim1, Birim2, Birim_Carpan, KDV FROM "
                           "Stok_Tanim WHERE SID2 = ? AND Sil = 0"),
            {sid});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return StokKarti{s.deger(0).toInt(),
                     s.deger(1).toString(),
                     {s.deger(2).toString(), s.deger(3).toString(), s.deger(4).toDouble()},
                     s.deger(5)};
}

// Whether an account of that key stands: a live current account, an other account, a live
// stock card under its own main account or as its "600." row.
bool hesapVar(const QSqlDatabase& db, const HesapUclusu& h) {
    const auto var = [&](const char* sql, std::initializer_list<QVariant> d) {
        return tekDeger(db, QString::fromLatin1(sql), d).isValid();
    };
    // A current account is its id: a card moved to another group since the row was typed is
    // posted under its group at the save.
    return (cariAnaHesapMi(h.ana) &&
            var("SELECT 1 FROM Hesaplar WHERE Ana_Hs = ? AND MID1 = ? AND Sil = 0",
                {h.ana, h.hesap})) ||
           var("SELECT 1 FROM Hesaplar WHERE Ana_Hs = ? AND Grupkod = ? AND MID1 = ? AND Sil = 0",
               {h.ana, h.grup, h.hesap}) ||
           var("SELECT 1 FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? AND Hesap_Kodu = ?",
               {h.ana, h.grup, h.hesap}) ||
           var("SELECT 1 FROM Stok_Tanim WHERE A_Hs = ? AND Stok_Grubu = ? AND SID2 = ? AND "
               "Sil = 0",
               {h.ana, h.grup, h.hesap}) ||
           (h.ana == 600 && var("SELECT 1 FROM Stok_Tanim WHERE Stok_Grubu = ? AND SID2 = ? AND "
                                "Sil = 0",
                                {h.grup, h.hesap}));
}

// The account digits one after the other, as islem keeps default accounts; none when the
// parts are not all digits.
QVariant paketli(const HesapUclusu& h) {
    bool sayi = false;
    const qlonglong v =
        (QString::number(h.ana) + h.grup.trimmed() + h.hesap.trimmed()).toLongLong(&sayi);
    return sayi ? QVariant(v) : QVariant(-1);
}

// Everything a checked row posts.
struct SatirPlani {
    int sira = 0;
    std::optional<qlonglong> hedef;
    QDate tarih;
    QString evrakNo;
    int evrakKodu = 0;
    int islemKodu = 0;
    HesapUclusu borc, alacak;
    QString doviz;
    Ondalik ytl, usd, euro, kur;
    QString vade;
    QString aciklama;
    // Stock side, for an invoice-type row.
    bool stoklu = false;
    bool stokBorcta = false;
    QString sid;
    StokKarti kart;
    Ondalik miktar, fiyat;
    // Whether the price, and the amount with its currency and rate, are the ones the row was
    // loaded or last saved with.
    bool fiyatAyni = false;
    bool tutarAyni = false;
    // Whether the row moves the goods it was loaded with (its quantity, and its stock account
    // on the same side). The party's account plays no part.
    bool miktarAyni = false;
    QVariant kdv;
};

void varsayilanlar(GunlukSatir& r, const UstKurlar& kurlar, const QDate& bugun) {
    auto& h = r.h;
    const auto bossa = [&](int s, const QString& d) {
        if (h[s].trimmed().isEmpty()) {
            h[s] = d;
        }
    };
    bossa(S::Vade, tarihMetni(bugun));
    for (int s : {S::TutarYtl, S::TutarUsd, S::TutarEuro, S::BFiyat}) {
        bossa(s, QStringLiteral("0"));
    }
    // The grid shows 1 in an empty quantity as soon as the row is current.
    bossa(S::Miktar, QStringLiteral("1"));
    bossa(S::PrBrm, QStringLiteral("YTL"));
    const QString d = h[S::PrBrm].trimmed().toUpper();
    if (d == QLatin1String("YTL") || d == QLatin1String("USD") || d == QLatin1String("EURO")) {
        h[S::PrBrm] = d;
    }
    if (h[S::DovizKuru].trimmed().isEmpty()) {
        const QString kur = d == QLatin1String("USD")    ? kurlar.usd
                            : d == QLatin1String("EURO") ? kurlar.euro
                                                         : QStringLiteral("0");
        const auto k = Ondalik::oku(kur.trimmed());
        h[S::DovizKuru] = k ? k->bicimle(KurMaskesi) : kur;
    }
}

std::optional<QString> hesaplariOku(const QSqlDatabase& db, const GunlukSatir& r, SatirPlani& p) {
    const auto b = hesapMetniOku(r.h[S::Borc]);
    if (!b || !hesapVar(db, *b)) {
        return M::BorcHatali;
    }
    const auto a = hesapMetniOku(r.h[S::Alacak]);
    if (!a || !hesapVar(db, *a)) {
        return M::AlacakHatali;
    }
    p.borc = *b;
    p.alacak = *a;
    bool sayi = false;
    p.evrakKodu = r.h[S::EvrakTuru].trimmed().left(2).trimmed().toInt(&sayi);
    if (!sayi || !tekDeger(db, QStringLiteral("SELECT 1 FROM Evrak_Turu WHERE Evrak_Kodu = ?"),
                           {p.evrakKodu})
                      .isValid()) {
        return M::EvrakTuruHatali;
    }
    const QVariant kod = tekDeger(
        db,
        QStringLiteral("SELECT islem_Kod FROM islem WHERE (B_Ana_Hs = ? OR B_Ana_Hs = ?) AND "
                       "(A_Ana_Hs = ? OR A_Ana_Hs = ?) AND Evrak_Kodu = ? ORDER BY islem_Kod"),
        {b->ana, paketli(*b), a->ana, paketli(*a), p.evrakKodu});
    if (!kod.isValid()) {
        return M::IslemBulunamadi;
    }
    p.islemKodu = kod.toInt();
    return std::nullopt;
}

std::optional<QString> tutarlariOku(const GunlukSatir& r, SatirPlani& p) {
    p.doviz = r.h[S::PrBrm].trimmed();
    const auto d = dovizOku(p.doviz);
    if (!d || dovizAdi(*d) != p.doviz) {
        return M::ParaBirimiHatali;
    }
    const auto y = sayiOku(r.h[S::TutarYtl]), u = sayiOku(r.h[S::TutarUsd]),
               e = sayiOku(r.h[S::TutarEuro]), k = sayiOku(r.h[S::DovizKuru]),
               m = sayiOku(r.h[S::Miktar]), f = sayiOku(r.h[S::BFiyat]);
    if (!y || !u || !e || !k || !m || !f) {
        return SayisalDegerMesaji;
    }
    p.miktar = *m;
    // The grid keeps a typed unit price in its own (YTL price) decimals, not the amount's. A
    // price left as shown stands whole: a second-unit line's price per first unit is shown in as
    // many decimals as its amount needs.
    p.fiyat = p.fiyatAyni ? *f : Maskeler::oturumdan().fiyatiYuvarla(*f, ParaYtl).value_or(*f);
    if (*d == Doviz::Ytl) {
        p.ytl = y->yuvarla(tutarOndaligi(Doviz::Ytl));
        return std::nullopt;
    }
    if (k->sifirMi() || k->negatifMi()) {
        return M::KurGiriniz;
    }
    p.kur = *k;
    const Ondalik doviz = (*d == Doviz::Usd ? *u : *e).yuvarla(tutarOndaligi(*d));
    (*d == Doviz::Usd ? p.usd : p.euro) = doviz;
    p.ytl = doviz * p.kur;
    return std::nullopt;
}

std::optional<QString> stokOku(const QSqlDatabase& db, const GunlukSatir& r, SatirPlani& p) {
    p.stoklu = faturaTipiMi(r.h[S::Borc], r.h[S::Alacak]);
    if (!p.stoklu) {
        return std::nullopt;
    }
    p.stokBorcta = stokHesabi(r.h[S::Borc]);
    p.sid = (p.stokBorcta ? p.borc : p.alacak).hesap;
    const auto kart = stokKarti(db, p.sid);
    if (!kart) {
        return p.stokBorcta ? M::BorcHatali : M::AlacakHatali;
    }
    p.kart = *kart;
    // The row moves its quantity in the card's first unit: refused as a document's save would
    // refuse that line, so the document's own window can save it again.
    const auto miktar =
        kalemMiktari(p.miktar, kart->birimler.birim1, kart->birimler, kartAdi(kart->kod, p.sid));
    if (const QString* red = std::get_if<QString>(&miktar)) {
        return *red;
    }
    if (r.h[S::Kdv].trimmed().isEmpty()) {
        p.kdv = kart->kdv;
    } else {
        const auto k = Ondalik::oku(r.h[S::Kdv].trimmed());
        if (!k) {
            return SayisalDegerMesaji;
        }
        p.kdv = k->sayi();
    }
    // A service card posts its stock side under main account 0; the party keeps its own.
    if (kart->anaHesap == 0) {
        (p.stokBorcta ? p.borc : p.alacak).ana = 0;
    }
    return std::nullopt;
}

// A posting as one stored record: the rows a grid row shows and rewrites. The month's query
// reads the same columns from `SurumSutunu` on.
SurumKaynagi satirKaynagi(qlonglong kayitNo) {
    return {QStringLiteral("SELECT k.*, s.*, c.* FROM Kayit k LEFT JOIN Stok_H s ON s.Kayit_No = "
                           "k.Kayit_No LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                           "k.Kayit_No = ? AND k.Sil = 0"),
            QStringLiteral("SELECT k.Kayit_No FROM Kayit k WHERE k.Kayit_No = ? AND k.Sil = 0"),
            {kayitNo}};
}
constexpr int SurumSutunu = 24;

std::optional<QString> satirOku(const QSqlDatabase& db, const GunlukSatir& r, SatirPlani& p) {
    p.tarih = QDate::fromString(r.h[S::Tarih].trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!p.tarih.isValid()) {
        return M::TarihHatali;
    }
    const QString no = r.h[S::KytNo].trimmed();
    if (!no.isEmpty()) {
        bool sayi = false;
        const qlonglong n = no.toLongLong(&sayi);
        if (!sayi ||
            !tekDeger(db,
                      QStringLiteral("SELECT 1 FROM Kayit k JOIN Gunluk_Kaydi g ON g.Kayit_No = "
                                     "k.Kayit_No WHERE k.Kayit_No = ? AND k.Sil = 0"),
                      {n})
                 .isValid()) {
            // A row loaded here and voided since is another user's work.
            return sayi && kaydinSurumu(satirKaynagi(n), r.surum) ? SurumMesaji::Belge
                                                                  : M::KayitYok;
        }
        p.hedef = n;
        const auto ayni = [&r](int s) { return r.h[s].trimmed() == r.kayitli[s].trimmed(); };
        const auto ayniSayi = [&r](int s) { return ayniRakam(r.h[s], r.kayitli[s]); };
        p.fiyatAyni = ayniSayi(S::BFiyat);
        const bool stokBorctaydi = stokHesabi(r.kayitli[S::Borc]);
        p.miktarAyni = ayniSayi(S::Miktar) && stokHesabi(r.h[S::Borc]) == stokBorctaydi &&
                       ayni(stokBorctaydi ? S::Borc : S::Alacak);
        p.tutarAyni = ayniSayi(S::TutarYtl) && ayniSayi(S::TutarUsd) && ayniSayi(S::TutarEuro) &&
                      ayni(S::PrBrm) && ayniSayi(S::DovizKuru);
    }
    p.evrakNo = r.h[S::EvrakNo].trimmed();
    p.vade = r.h[S::Vade].trimmed();
    p.aciklama = r.h[S::Aciklama].trimmed();
    if (auto m = hesaplariOku(db, r, p)) {
        return m;
    }
    if (auto m = tutarlariOku(r, p)) {
        return m;
    }
    return stokOku(db, r, p);
}

// What a rewrite keeps of the stored posting: the fields the grid does not show (a plain
// row's unit price among them), and what its stock line keeps of how its document showed it.
struct Saklanan {
    bool stokVar = false;
    // The stock line moves its goods in the card's second unit.
    bool ikinciBirimde = false;
    QVariant fiyat;
    QVariant tutar;
    QVariant kdv;  // of the stock line
    KayitTamponu::GosterilenKalem gosterilen;
};

Saklanan saklananlariOku(const QSqlDatabase& db, qlonglong no, KayitTamponu& t) {
    Saklanan k;
    Sorgu c(db,
            QStringLiteral("SELECT iskonto_Oran, iskonto, Alis_Kyt_No, KDV, B_Fiyat, Tutar_Ytl "
                           "FROM Cari_H WHERE Kayit_No = ?"),
            {no});
    c.calistir();
    if (c.sonraki()) {
        t.iskonto_Oran = c.deger(0);
        t.iskonto = c.deger(1);
        t.Alis_Kyt_No = c.deger(2);
        t.KDV = c.deger(3);
        k.fiyat = c.deger(4);
        k.tutar = c.deger(5);
    }
    Sorgu s(db,
            QStringLiteral("SELECT Lot_No, Giren2, Cikan2, Birim2, Aciklama2, Depo_Kodu, "
                           "Girilen_Fiyat, Kdv_Dahil_Tutar, Kdv_Dahil_Fiyat, KDV FROM Stok_H "
                           "WHERE Kayit_No = ?"),
            {no});
    s.calistir();
    k.stokVar = s.sonraki();
    if (k.stokVar) {
        t.Lot_No = s.deger(0);
        t.Giren2 = s.deger(1);
        t.Cikan2 = s.deger(2);
        k.ikinciBirimde = s.deger(1).toDouble() != 0.0 || s.deger(2).toDouble() != 0.0;
        t.Birim2 = s.deger(3);
        t.Aciklama2 = s.deger(4);
        t.Depo_Kodu = s.deger(5);
        k.gosterilen = {s.deger(6), s.deger(7), s.deger(8)};
        k.kdv = s.deger(9);
    }
    return k;
}

// Whether a stored number is the one a row writes.
bool ayniSayi(const QVariant& saklanan, const Ondalik& yeni) {
    return !saklanan.isNull() && Ondalik::sayidan(saklanan.toDouble()) == yeni;
}

// A figure whose cells were left as loaded stays as stored: the grid shows it rounded, a unit
// price to its YTL price decimals where a document's window kept a USD price's, a foreign
// row's YTL amount to the amount's decimals where the row works it unrounded.
QVariant saklananYaDa(bool ayni, const QVariant& saklanan, const Ondalik& yeni) {
    return ayni && !saklanan.isNull() ? saklanan : QVariant(yeni.sayi());
}

// Whether a row over a line stored in its card's second unit writes that line as it was: only
// while its quantity, price and amount stand as loaded. The row shows the line per first unit, so
// a figure typed over it makes a first-unit line of what it shows.
bool ikinciBirimKalir(const SatirPlani& p, const Saklanan& s) {
    return s.ikinciBirimde && p.miktarAyni && p.fiyatAyni && p.tutarAyni;
}

// Whether the stored unit price stands: left as loaded, over a line that stays in the unit it
// was priced in.
bool fiyatKalir(const SatirPlani& p, const Saklanan& s) {
    return p.fiyatAyni && (!s.ikinciBirimde || ikinciBirimKalir(p, s));
}

// What an invoice-type row's stock line keeps of how its document's window shows it. The grid
// shows a price, not the one a document worked the amount from: a price left as it was keeps
// what the line kept of it. A price typed here is the one the amount is worked from on a YTL
// row of a document that shows no VAT; elsewhere it is left for the document's loader to work
// out of the stored price and amount, as for a line stored before it was kept (a foreign amount
// is worked from the foreign one, a VAT-included line from its net). With VAT included, what
// the line showed stands only while its rate does; its amount with VAT while its amount does.
KayitTamponu::GosterilenKalem gosterilen(const QSqlDatabase& db, const SatirPlani& p,
                                         const Saklanan& saklanan) {
    const std::optional<SecenekSatiri> secenek = secenekSatiri(db, p.evrakNo, p.evrakKodu);
    const bool kdvDahil = secenek && secenek->secenekler.kdvDahil;
    const bool eski = p.hedef && saklanan.stokVar;
    const bool oranAyni = !kdvDahil || (eski && !p.kdv.isNull() &&
                                        ayniSayi(saklanan.kdv, Ondalik::sayidan(p.kdv.toDouble())));
    KayitTamponu::GosterilenKalem g;
    if (eski && fiyatKalir(p, saklanan) && oranAyni) {
        g.girilenFiyat = saklanan.gosterilen.girilenFiyat;
        g.kdvDahilFiyat = saklanan.gosterilen.kdvDahilFiyat;
    } else if (p.doviz == ParaYtl && !kdvDahil) {
        g.girilenFiyat = p.fiyat.sayi();
    }
    if (eski && oranAyni && (p.tutarAyni || ayniSayi(saklanan.tutar, p.ytl))) {
        g.kdvDahilTutar = saklanan.gosterilen.kdvDahilTutar;
    }
    return g;
}

void faturaSecenegi(const QSqlDatabase& db, const QString& evrakNo) {
    // An existing options row belongs to the document of that number: it stays as it is.
    if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Fatura WHERE Evrak_No = ?"), {evrakNo})
             .isValid()) {
        calistir(db,
                 QStringLiteral("INSERT INTO Fatura (Evrak_No, Genel_Toplam_Isk, Toplam_Isk, "
                                "Isk_BrmFyt) VALUES (?, 0, 0, 0)"),
                 {evrakNo});
    }
}

// The grid rewrites only the postings it wrote.
void gunlukKaydiOlarakIsaretle(const QSqlDatabase& db, qlonglong kayitNo) {
    calistir(db, QStringLiteral("INSERT INTO Gunluk_Kaydi (Kayit_No) VALUES (?)"), {kayitNo});
}

qlonglong satirYaz(const QSqlDatabase& db, const SatirPlani& p) {
    KayitTamponu& t = kayitTamponu();
    t.sifirla();
    Saklanan saklanan;
    if (p.hedef) {
        saklanan = saklananlariOku(db, *p.hedef, t);
        t.HedefKayitNo = QString::number(*p.hedef);
    }
    const bool stokVar = saklanan.stokVar;
    t.Tarih = p.tarih;
    t.Evrak_No = p.evrakNo;
    t.Evrak_Kodu = p.evrakKodu;
    t.islem_Kod = p.islemKodu;
    t.taraflariYaz(p.borc, p.alacak);
    t.islem_Dvz = p.doviz;
    t.Tutar_Ytl = saklananYaDa(p.tutarAyni, saklanan.tutar, p.ytl);
    t.Tutar_Dvz1 = p.usd.sayi();
    t.Tutar_Dvz2 = p.euro.sayi();
    t.Doviz_Kuru = p.kur.sayi();
    t.Vade = p.vade;
    t.Aciklama = p.aciklama;
    Kaydedici k(db, t);
    if (!p.stoklu) {
        // A plain row shows no unit price: a rewrite keeps the stored one.
        t.B_Fiyat = saklananYaDa(p.hedef.has_value(), saklanan.fiyat, Ondalik());
        if (p.hedef) {
            if (stokVar) {
                calistir(db, QStringLiteral("DELETE FROM Stok_H WHERE Kayit_No = ?"), {*p.hedef});
            }
            k.CARIHGUNCELLE();
        } else {
            k.CARIHEKLE();
            gunlukKaydiOlarakIsaretle(db, t.SonKayitNo.toLongLong());
        }
        return t.SonKayitNo.toLongLong();
    }
    faturaSecenegi(db, p.evrakNo);
    t.B_Fiyat = saklananYaDa(fiyatKalir(p, saklanan), saklanan.fiyat, p.fiyat);
    t.KDV = p.kdv;
    t.Stok_Kodu = p.sid;
    t.Birim1 = p.kart.birimler.birim1;
    t.Giren1 = p.stokBorcta ? p.miktar.sayi() : 0.0;
    t.Cikan1 = p.stokBorcta ? 0.0 : p.miktar.sayi();
    // The stock line's description follows the row's "Açıklama", as the amount row's does.
    t.Aciklama1 = p.aciklama;
    if (!ikinciBirimKalir(p, saklanan)) {
        t.Giren2 = 0;
        t.Cikan2 = 0;
    }
    if (!stokVar) {
        t.Depo_Kodu = QStringLiteral("01");
    }
    t.Gosterilen = gosterilen(db, p, saklanan);
    if (!p.hedef) {
        k.STOKHEKLE();
        gunlukKaydiOlarakIsaretle(db, t.SonKayitNo.toLongLong());
        return t.SonKayitNo.toLongLong();
    }
    if (!stokVar) {
        // A plain posting turned invoice-type gains its stock row here.
        calistir(db, QStringLiteral("INSERT INTO Stok_H (Kayit_No, Depo_Kodu) VALUES (?, '01')"),
                 {*p.hedef});
    }
    k.STOKHGUNCELLE();
    return t.SonKayitNo.toLongLong();
}

// The decimals past which a price shown per first unit is not carried: a stored ratio whose
// quotient never lands on the line's amount within them shows the nearest price there.
constexpr int EnCokFiyatBasamagi = 10;

// The unit price a row stored in its card's second unit shows beside its first-unit quantity:
// the line's stored amount over its stored first-unit quantity (the stored price where that
// quantity is 0), so the row multiplies out however the amount came (a net worked out of a
// price with VAT included, which the line keeps rounded per second unit, among them). In the
// price mask's decimals, or in as many more as it takes for the quantity shown times the price
// shown to come to the amount to the kuruş.
QString ikinciBirimFiyati(const Ondalik& fiyat, const Ondalik& tutar, const Ondalik& birinci) {
    const QString maske = oturum().FiyatFormat;
    const int kurus = tutarOndaligi(Doviz::Ytl);
    const std::optional<Ondalik> birimde = bol(tutar, birinci);
    if (!birimde) {
        return fiyat.bicimleKesmeden(maske);
    }
    const int ilk = maskeBasamagi(maske);
    const int son = std::max(ilk, EnCokFiyatBasamagi);
    for (int b = ilk; b < son; ++b) {
        const Ondalik aday = birimde->yuvarla(b);
        if ((birinci * aday).yuvarla(kurus) == tutar.yuvarla(kurus)) {
            return aday.bicimleKesmeden(maske);
        }
    }
    return birimde->yuvarla(son).bicimleKesmeden(maske);
}

// The unit price a loaded row shows: the stored one with every decimal it holds, or per first
// unit for a line stored in its card's second unit (quantities as stored, either sign; the
// stored price per second unit times its quantity where no amount is stored).
QString gosterilenFiyat(const QVariant& fiyat, const QVariant& ikinci, const QVariant& birinci,
                        const QVariant& tutar) {
    const auto sayi = [](const QVariant& v) { return Ondalik::sayidan(v.toDouble()); };
    const auto miktar = [](const QVariant& v) {
        return Ondalik::sayidan(v.isNull() ? 0.0 : std::abs(v.toDouble()));
    };
    if (fiyat.isNull()) {
        return QString();
    }
    if (miktar(ikinci).sifirMi()) {
        return sayi(fiyat).bicimleKesmeden(oturum().FiyatFormat);
    }
    const Ondalik deger = tutar.isNull() ? sayi(fiyat) * miktar(ikinci) : sayi(tutar);
    return ikinciBirimFiyati(sayi(fiyat), deger, miktar(birinci));
}

// The price cell of a written row: a price typed on a stock row shows as it was stored, to the
// price decimals.
QString fiyatHucresi(const GunlukSatir& r, const SatirPlani& p) {
    return p.stoklu && !p.fiyatAyni ? p.fiyat.bicimle(oturum().FiyatFormat) : r.h[S::BFiyat];
}

GunlukSatir yuklenenSatir(Sorgu& s) {
    GunlukSatir r;
    auto& h = r.h;
    h[S::KytNo] = s.deger(0).toString();
    h[S::Tarih] = tarihMetni(tarihDegeri(s.deger(1)));
    h[S::EvrakNo] = metin(s.deger(2));
    h[S::EvrakTuru] = s.deger(4).isNull()
                          ? QString()
                          : s.deger(3).toString().trimmed() + QStringLiteral(" - ") +
                                s.deger(4).toString().trimmed();
    const auto hesap = [&](int i) {
        if (s.deger(i).isNull() || s.deger(i + 1).isNull() || s.deger(i + 2).isNull()) {
            return QString();
        }
        return s.deger(i).toString().trimmed() + QLatin1Char('.') +
               s.deger(i + 1).toString().trimmed() + QLatin1Char('.') +
               s.deger(i + 2).toString().trimmed();
    };
    h[S::Borc] = hesap(5);
    h[S::Alacak] = hesap(8);
    h[S::StokKd] = metin(s.deger(11));
    if (!s.deger(12).isNull()) {
        h[S::Miktar] = Ondalik::sayidan(std::abs(s.deger(12).toDouble())).duzMetin();
    }
    h[S::BFiyat] = gosterilenFiyat(s.deger(13), s.deger(23), s.deger(12), s.deger(16));
    h[S::Aciklama] = metin(s.deger(14));
    h[S::Kdv] =
        s.deger(15).isNull() ? QString() : Ondalik::sayidan(s.deger(15).toDouble()).duzMetin();
    h[S::TutarYtl] =
        s.deger(16).isNull() ? QString() : tutarMetni(s.deger(16).toDouble(), Doviz::Ytl);
    h[S::TutarUsd] =
        s.deger(17).isNull() ? QString() : tutarMetni(s.deger(17).toDouble(), Doviz::Usd);
    h[S::TutarEuro] =
        s.deger(18).isNull() ? QString() : tutarMetni(s.deger(18).toDouble(), Doviz::Euro);
    h[S::PrBrm] = metin(s.deger(19)).trimmed();
    h[S::Vade] = s.deger(20).isNull() ? QString() : tarihMetni(tarihDegeri(s.deger(20)));
    h[S::DovizKuru] = sayiMetni(s.deger(21), KurMaskesi);
    r.kayitli = h;
    if (s.deger(22).isNull()) {
        const QString tur = s.deger(4).isNull()
                                ? QStringLiteral("Evrak ") + s.deger(3).toString().trimmed()
                                : s.deger(4).toString().trimmed();
        r.belge = (tur + QLatin1Char(' ') + h[S::EvrakNo].trimmed()).trimmed();
    }
    return r;
}

std::vector<BakmaSatiri> bakmaListesi(Sorgu& s, int sutun) {
    s.calistir();
    std::vector<BakmaSatiri> liste;
    while (s.sonraki()) {
        BakmaSatiri b{s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(), {}};
        if (sutun > 3 && !s.deger(3).isNull()) {
            b.kdv = Ondalik::sayidan(s.deger(3).toDouble()).duzMetin();
        }
        liste.push_back(b);
    }
    return liste;
}

QString desen(const QString& metin, bool basta) {
    const QString m = likeKacis(trKucuk(metin.trimmed()));
    return (basta ? QString() : QStringLiteral("%")) + m + QStringLiteral("%");
}

// "a.b.c" of three columns as text on both engines.
QString kodu(const QString& a, const QString& b, const QString& c = QString()) {
    const auto t = [](const QString& x) {
        return QStringLiteral("TRIM(CAST(%1 AS VARCHAR(30)))").arg(x);
    };
    QString s = t(a) + QStringLiteral(" || '.' || ") + t(b);
    if (!c.isEmpty()) {
        s += QStringLiteral(" || '.' || ") + t(c);
    }
    return s;
}

QString kucuk(const QString& ifade) {
    const SqlParcalari& p = oturum().Sql;
    return p.SqlKucukBas + ifade + p.SqlKucukSon;
}

}  // namespace

QString GunlukGirisMesaji::belgeSatiri(const QString& belge) {
    return QStringLiteral(
               "Bu satır %1 belgesinin kaydıdır; burada değiştirilemez. Lütfen "
               "belgeyi kendi penceresinde düzeltiniz.")
        .arg(belge);
}

bool ayniRakam(const QString& yeni, const QString& eski) {
    if (yeni.trimmed() == eski.trimmed()) {
        return true;
    }
    const auto a = Ondalik::oku(yeni.trimmed()), b = Ondalik::oku(eski.trimmed());
    return a && b && *a == *b;
}

bool GunlukSatir::degistiMi() const {
    if (h[S::KytNo].trimmed().isEmpty()) {
        return true;
    }
    for (int c = 0; c < S::Sayi; ++c) {
        if (c != S::SNo && h[c] != kayitli[c]) {
            return true;
        }
    }
    return false;
}

bool GunlukSatir::bosMu() const {
    for (int s : {S::Tarih, S::EvrakNo, S::EvrakTuru, S::Borc, S::Alacak}) {
        if (!h[s].trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

std::optional<int> donemAyi(const QString& donem) {
    bool sayi = false;
    const int ay = donem.trimmed().left(2).trimmed().toInt(&sayi);
    return sayi && ay >= 0 && ay <= 12 ? std::optional(ay) : std::nullopt;
}

std::optional<HesapUclusu> hesapMetniOku(const QString& metin) {
    const QStringList p = metin.trimmed().split(QLatin1Char('.'));
    if (p.size() != 3) {
        return std::nullopt;
    }
    bool sayi = false;
    const int ana = p[0].trimmed().toInt(&sayi);
    if (!sayi || p[1].trimmed().isEmpty() || p[2].trimmed().isEmpty()) {
        return std::nullopt;
    }
    return HesapUclusu{ana, p[1].trimmed(), p[2].trimmed()};
}

bool faturaTipiMi(const QString& borc, const QString& alacak) {
    return (stokHesabi(borc) || stokHesabi(alacak)) && (cariHesabi(borc) || cariHesabi(alacak));
}

std::vector<GunlukSatir> gunlukAyi(const QSqlDatabase& db, int ay, bool tumu,
                                   const Ilerleme& ilerleme) {
    std::vector<GunlukSatir> satirlar;
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    if (ay < 1 || ay > 12 || yil <= 0) {
        return satirlar;
    }
    const QDate bas(yil, ay, 1);
    Sorgu s(db,
            QStringLiteral(
                "SELECT k.Kayit_No, k.Tarih, k.Evrak_No, k.Evrak_Kodu, t.Aciklama, k.B_Hs, k.B_Gr, "
                "k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, st.Stok_Kodu, s.Giren1 - s.Cikan1, c.B_Fiyat, "
                "c.Aciklama, s.KDV, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.islem_Dvz, c.Vade, "
                "c.Doviz_Kuru, g.Kayit_No, s.Giren2 - s.Cikan2, k.*, s.*, c.* FROM Kayit k "
                "LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                "LEFT JOIN Gunluk_Kaydi g ON g.Kayit_No = k.Kayit_No "
                "LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Evrak_Turu t ON "
                "t.Evrak_Kodu = k.Evrak_Kodu LEFT JOIN Stok_Tanim st ON st.SID2 = s.Stok_Kodu "
                "AND st.Sil = 0 WHERE k.Sil = 0 AND k.Tarih >= ? AND k.Tarih < ? "
                "ORDER BY k.Tarih, k.Kayit_No"),
            {bas, bas.addMonths(1)});
    s.ham().setForwardOnly(true);
    s.calistir();
    while (s.sonraki()) {
        satirlar.push_back(yuklenenSatir(s));
        satirlar.back().surum = satirSurumu(s, SurumSutunu, satirKaynagi(s.deger(0).toLongLong()));
        if (ilerleme && satirlar.size() % 100 == 0) {
            ilerleme(static_cast<int>(satirlar.size()), 0);
        }
    }
    if (!tumu && satirlar.size() > SonKayitSayisi) {
        satirlar.erase(satirlar.begin(), satirlar.end() - SonKayitSayisi);
    }
    return satirlar;
}

namespace {

// The ids of the current accounts the rows name and the stored postings they rewrite name (read
// a slice of postings to a statement).
QStringList satirCarileri(const QSqlDatabase& db, const std::vector<SatirPlani>& planlar) {
    constexpr int Dilim = 500;
    QStringList idler;
    QVariantList hedefler;
    for (const SatirPlani& p : planlar) {
        for (const HesapUclusu* yan : {&p.borc, &p.alacak}) {
            if (cariAnaHesapMi(yan->ana)) {
                idler << yan->hesap.trimmed();
            }
        }
        if (p.hedef) {
            hedefler << *p.hedef;
        }
    }
    for (qsizetype bas = 0; bas < hedefler.size(); bas += Dilim) {
        const QVariantList dilim = hedefler.mid(bas, Dilim);
        idler << postalarinCarileri(
            db, {QStringLiteral("k.Kayit_No IN (") +
                     QStringList(dilim.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                     QStringLiteral(")"),
                 dilim});
    }
    return idler;
}

// The stored postings the rows rewrite, each locked and compared with the version its row
// loaded, in key order (kayitDurumu).
std::map<qlonglong, KayitDurumu> satirDurumlari(const QSqlDatabase& db,
                                                const std::vector<SatirPlani>& planlar,
                                                const std::vector<GunlukSatir>& satirlar) {
    std::map<qlonglong, QString> surumler;
    for (const SatirPlani& p : planlar) {
        if (p.hedef) {
            surumler.emplace(*p.hedef, satirlar[p.sira].surum);
        }
    }
    std::map<qlonglong, KayitDurumu> durumlar;
    for (const auto& [no, surum] : surumler) {
        durumlar.emplace(no, kayitDurumu(db, satirKaynagi(no), surum));
    }
    return durumlar;
}

// Why a row is not written, under the locks: a posting another user changed or voided since
// the month was read stays theirs; one the grid never read (its number typed) is not written
// over unseen; a current account whose card was deleted meanwhile is not posted to.
std::optional<QString> satirReddi(const SatirPlani& p,
                                  const std::map<qlonglong, KayitDurumu>& durumlar,
                                  const QHash<QString, QStringList>& kartlar) {
    if (p.hedef) {
        switch (durumlar.at(*p.hedef)) {
            case KayitDurumu::Ayni:
                break;
            case KayitDurumu::Degismis:
                return SurumMesaji::Belge;
            case KayitDurumu::Alinmis:
                return SurumMesaji::Acilmamis;
            case KayitDurumu::Yeni:
                return M::KayitYok;
        }
    }
    const auto kartsiz = [&](const HesapUclusu& h) {
        return cariAnaHesapMi(h.ana) && !kartlar.contains(h.hesap.trimmed());
    };
    if (kartsiz(p.borc)) {
        return M::BorcHatali;
    }
    if (kartsiz(p.alacak)) {
        return M::AlacakHatali;
    }
    return std::nullopt;
}

// An account cell's text for the side written: a current account's key as written, another
// account's cell as typed.
QString hesapMetni(const HesapUclusu& h, const QString& yazilan) {
    if (!cariAnaHesapMi(h.ana)) {
        return yazilan;
    }
    return QString::number(h.ana) + QLatin1Char('.') + h.grup.trimmed() + QLatin1Char('.') +
           h.hesap.trimmed();
}

}  // namespace

GunlukKayitSonucu gunlukKaydet(const QSqlDatabase& db, std::vector<GunlukSatir>& satirlar,
                               const UstKurlar& kurlar, const QDate& bugun,
                               const Ilerleme& ilerleme) {
    GunlukKayitSonucu sonuc;
    std::vector<SatirPlani> planlar;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        GunlukSatir& r = satirlar[i];
        if (r.bosMu() || r.belgeninMi() || !r.degistiMi()) {
            continue;
        }
        varsayilanlar(r, kurlar, bugun);
        SatirPlani p;
        p.sira = static_cast<int>(i);
        if (auto m = satirOku(db, r, p)) {
            sonuc.redler.push_back({static_cast<int>(i) + 1, *m});
            continue;
        }
        planlar.push_back(p);
    }
    if (planlar.empty()) {
        return sonuc;
    }
    struct Yazilan {
        int sira;
        qlonglong no;
        QString surum;
        QString fiyat;
        HesapUclusu borc, alacak;
    };
    std::vector<Yazilan> yazilanlar;
    {
        Islem islem(db);
        // The one lock order (core/Surum.h), so a save beside it waits and is never aborted:
        // the cards of every current account the rows and the postings they rewrite name, then
        // those postings in key order, then the number series, before the first row is written.
        const QHash<QString, QStringList> kartlar =
            cariKartlariniKilitle(db, satirCarileri(db, planlar));
        const std::map<qlonglong, KayitDurumu> durumlar = satirDurumlari(db, planlar, satirlar);
        belgeNumarasiniKilitle(db);
        int yapilan = 0;
        for (SatirPlani& p : planlar) {
            if (const std::optional<QString> red = satirReddi(p, durumlar, kartlar)) {
                sonuc.redler.push_back({p.sira + 1, *red});
            } else {
                for (HesapUclusu* yan : {&p.borc, &p.alacak}) {
                    cariYaniniYaz(db, kartlar, *yan, p.hedef);
                }
                const qlonglong no = satirYaz(db, p);
                yazilanlar.push_back({p.sira, no, surumOku(db, satirKaynagi(no)),
                                      fiyatHucresi(satirlar[p.sira], p), p.borc, p.alacak});
            }
            if (ilerleme) {
                ilerleme(++yapilan, static_cast<int>(planlar.size()));
            }
        }
        islem.onayla();
    }
    for (const Yazilan& y : yazilanlar) {
        GunlukSatir& r = satirlar[y.sira];
        // The row shows where it was written: a card moved meanwhile under its group now.
        r.h[S::Borc] = hesapMetni(y.borc, r.h[S::Borc]);
        r.h[S::Alacak] = hesapMetni(y.alacak, r.h[S::Alacak]);
        r.h[S::KytNo] = QString::number(y.no);
        r.h[S::BFiyat] = y.fiyat;
        r.kayitli = r.h;
        r.surum = y.surum;
    }
    std::sort(sonuc.redler.begin(), sonuc.redler.end(),
              [](const SatirReddi& a, const SatirReddi& b) { return a.satir < b.satir; });
    sonuc.yazilan = static_cast<int>(yazilanlar.size());
    return sonuc;
}

std::vector<BakmaSatiri> grupAra(const QSqlDatabase& db, const QString& metin, const QString& ad) {
    const QString kod = kodu(QStringLiteral("g.Ana_Hs"), QStringLiteral("g.Grup"));
    const QString satis = QStringLiteral("'600.' || TRIM(CAST(g.Grup AS VARCHAR(30)))");
    const QString adSarti = ad.trimmed().isEmpty()
                                ? QString()
                                : QStringLiteral(" AND ") + kucuk(QStringLiteral("g.Grupadi")) +
                                      QStringLiteral(" LIKE ? ESCAPE '\\'");
    // Sales rows only for groups that hold stock cards.
    const QString sql =
        QStringLiteral(
            "SELECT %1, a.Hesap_Adi, g.Grupadi FROM Gruplar g JOIN Ana_Hesaplar a ON "
            "a.Ana_Hs = g.Ana_Hs WHERE %1 || '.' LIKE ? ESCAPE '\\' AND g.Sil = 0%3 "
            "UNION ALL SELECT %2, a.Hesap_Adi, g.Grupadi FROM Gruplar g JOIN "
            "Ana_Hesaplar a ON a.Ana_Hs = 153 WHERE g.Ana_Hs = 153 AND %2 || '.' LIKE "
            "? ESCAPE '\\' AND g.Sil = 0%3 ORDER BY 1")
            .arg(kod, satis, adSarti);
    Sorgu s(db, sql);
    const QString bas = likeKacis(metin.trimmed()) + QStringLiteral("%");
    s.bagla(bas);
    if (!adSarti.isEmpty()) {
        s.bagla(desen(ad, false));
    }
    s.bagla(bas);
    if (!adSarti.isEmpty()) {
        s.bagla(desen(ad, false));
    }
    return bakmaListesi(s, 3);
}

namespace {

// The main account a code text names before its first dot, when it is written as the number
// itself: every arm's code begins with it, so its index finds their rows.
std::optional<int> anaHesapOneki(const QString& metin) {
    const QString m = metin.trimmed();
    const qsizetype nokta = m.indexOf(QLatin1Char('.'));
    bool sayi = false;
    const int ana = nokta > 0 ? m.left(nokta).toInt(&sayi) : 0;
    if (!sayi || QString::number(ana) != m.left(nokta)) {
        return std::nullopt;
    }
    return ana;
}

// The columns a card's code "main.group.id" is made of.
struct KodSutunlari {
    const char* tablo;
    const char* ana;
    const char* grup;
    const char* kimlik;
};
constexpr KodSutunlari HesapKodu{"Hesaplar", "Ana_Hs", "Grupkod", "MID1"};
constexpr KodSutunlari StokKodu{"Stok_Tanim", "A_Hs", "Stok_Grubu", "SID2"};

// Whether the engine compares texts by their characters' numbers.
bool ikiliKarsilastirir(const QSqlDatabase& db) {
    if (Baglanti::lehce(db).motorSoneki() == QLatin1String("sqlite")) {
        return true;
    }
    const QString yerel = tekDeger(db, QStringLiteral("SELECT datcollate FROM pg_database "
                                                      "WHERE datname = current_database()"))
                              .toString();
    const bool ikili = yerel == QLatin1String("C") || yerel == QLatin1String("POSIX") ||
                       yerel.startsWith(QLatin1String("C."));
    // A locale provider that sorts letters together answers false here.
    return ikili && tekDeger(db, QStringLiteral("SELECT 'B' < 'a'")).toBool();
}

// Whether the cards of main account `ana` can be read in their index's order instead of
// sorting every code (on an engine comparing texts by their characters' numbers): no group
// code holds a character sorting at or before the dot (a space among them) and no id begins
// with a space. Then "ana.group.id" sorts as (group, id) does. Groups are visited by index
// seeks, ids by ranges, so the check reads a few index entries, not the cards.
bool kodSirasiylaOkunur(const QSqlDatabase& db, const KodSutunlari& k, int ana) {
    constexpr int EnCokGrup = 64;
    const QString grupSql =
        QStringLiteral(
            "WITH RECURSIVE g(k) AS (SELECT MIN(%2) FROM %1 WHERE %3 = ? "
            "UNION ALL SELECT (SELECT MIN(%2) FROM %1 WHERE %3 = ? AND "
            "%2 > g.k) FROM g WHERE g.k IS NOT NULL) SELECT k FROM g WHERE k IS NOT "
            "NULL LIMIT ?")
            .arg(QLatin1String(k.tablo), QLatin1String(k.grup), QLatin1String(k.ana));
    Sorgu g(db, grupSql, {ana, ana, EnCokGrup + 1});
    g.calistir();
    SorguParcasi bosluk;
    bosluk.ekle(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 IN (")
                    .arg(QLatin1String(k.tablo), QLatin1String(k.ana), QLatin1String(k.grup)),
                ana);
    int grup = 0;
    while (g.sonraki()) {
        const QString kod = g.deger(0).toString();
        const bool temiz =
            std::all_of(kod.cbegin(), kod.cend(), [](QChar c) { return c > QLatin1Char('.'); });
        if (!temiz || ++grup > EnCokGrup) {
            return false;
        }
        bosluk.ekle(grup > 1 ? QStringLiteral(", ?") : QStringLiteral("?"), kod);
    }
    if (grup == 0) {
        return true;
    }
    bosluk += QStringLiteral(") AND %1 >= ' ' AND %1 < '!' LIMIT 1").arg(QLatin1String(k.kimlik));
    Sorgu b = bosluk.sorgu(db);
    b.calistir();
    return !b.sonraki();
}

// How a page of the look-up narrows: the main account the text names, and whether its
// accounts and stock cards are read in their index's order.
struct Daraltma {
    std::optional<int> ana;
    bool sirali = false;
    bool stokSirali = false;
    // Whether the engine's LIKE tells letter case apart, so a code condition may be written by
    // its parts (the server then judges how many rows it keeps, and reads the index).
    bool parcali = false;
    // The accounts whose full title may hold the name, found through its trigram index;
    // nothing when the index cannot tell (short name, too many).
    std::optional<QVariantList> adaylar;
};

// "ana.group.id LIKE text%" written by the parts of the code, for cards read in their
// index's order and a LIKE that tells letter case apart: the group holds no dot and the id no
// leading space there, so the code begins with the text exactly when the group does (no dot
// after the main account's) or the group is the part before that dot and the id begins with
// the rest.
SorguParcasi parcaliKod(const QString& metin, const KodSutunlari& k) {
    const QString t = metin.trimmed();
    const QString kalan = t.mid(t.indexOf(QLatin1Char('.')) + 1);
    const qsizetype nokta = kalan.indexOf(QLatin1Char('.'));
    const QLatin1String grup(k.grup), kimlik(k.kimlik);
    SorguParcasi s;
    if (nokta < 0) {
        s.ekle(QStringLiteral("%1 LIKE ? ESCAPE '\\' AND %2 IS NOT NULL").arg(grup, kimlik),
               likeKacis(kalan) + QLatin1Char('%'));
    } else {
        s.ekle(QStringLiteral("%1 = ?").arg(grup), kalan.left(nokta));
        s.ekle(QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(kimlik),
               likeKacis(kalan.mid(nokta + 1)) + QLatin1Char('%'));
    }
    return s;
}

// One arm of the look-up's statement.
struct Kol {
    // "SELECT code, s1, s2, kdv FROM table WHERE <own conditions> AND ".
    QString secim;
    QString kod;
    // The lower-cased name the typed name is looked for in.
    QString ad;
    // The code's columns; none for the sales rows, which all begin with "600.".
    const KodSutunlari* sutunlar = nullptr;
    // Read in the index's order, stopping after the page: the columns that break ties after
    // the group and the id, as the whole statement breaks them.
    const char* sira = nullptr;
    // The accounts the name may name, by key.
    const std::optional<QVariantList>* adaylar = nullptr;
    // The lower-cased copy of the name kept beside it.
    const char* kopya = nullptr;
};

// The look-up's statement: live current accounts, other accounts, stock cards and their sales
// rows whose code begins with the text, each arm with its own conditions. A narrowing adds the
// main account the text names (the conditions still decide, so rows cannot change) and orders
// ties by every column, so pages join to one list; with `sinir` rows wanted and the cards in
// index order, the arm stops after that many.
SorguParcasi hesapSorgusu(const QString& metin, const QString& ad,
                          const std::optional<Daraltma>& daralt = std::nullopt, int sinir = 0) {
    const bool adli = !ad.trimmed().isEmpty();
    const std::optional<int> ana = daralt ? daralt->ana : std::nullopt;
    const QString bas = likeKacis(metin.trimmed()) + QStringLiteral("%");
    SorguParcasi s;
    const auto kol = [&](Kol k, const char* kimlik) {
        if (ana && !k.sutunlar && *ana != 600) {
            return;  // the sales rows all begin with "600."
        }
        if (!s.sql.isEmpty()) {
            s += QStringLiteral(" UNION ALL ");
        }
        if (daralt) {
            // The id as stored orders codes that differ only by spaces the code trims.
            k.secim.insert(k.secim.lastIndexOf(QStringLiteral(" FROM ")),
                           QStringLiteral(", ") + QLatin1String(kimlik));
        }
        const bool sirali = k.sira && sinir > 0;
        if (sirali) {
            s += QStringLiteral("SELECT * FROM (");
        }
        s += k.secim;
        if (ana && k.sutunlar) {
            // First, so the code is built only for the rows of that main account.
            s.ekle(QStringLiteral("%1 = ? AND ").arg(QLatin1String(k.sutunlar->ana)), *ana);
        }
        if (sirali && daralt->parcali) {
            const SorguParcasi parca = parcaliKod(metin, *k.sutunlar);
            s += parca.sql;
            s.degerler += parca.degerler;
        } else {
            s.ekle(k.kod + QStringLiteral(" LIKE ? ESCAPE '\\'"), bas);
        }
        if (adli && k.kopya) {
            // The copy the card writers keep; an account written without it is lower-cased on
            // the spot. Written as two conditions, not one expression: the server then knows
            // how many rows the copy's condition keeps and reads in the index's order.
            s.ekle(QStringLiteral(" AND (%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(k.kopya)),
                   desen(ad, false));
            s.ekle(QStringLiteral(" OR (%1 IS NULL AND %2 LIKE ? ESCAPE '\\'))")
                       .arg(QLatin1String(k.kopya), k.ad),
                   desen(ad, false));
        } else if (adli) {
            s.ekle(QStringLiteral(" AND ") + k.ad + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                   desen(ad, false));
        }
        if (adli && k.adaylar && *k.adaylar) {
            trigram::anahtarKosulu(s, QStringLiteral("Sira_No"), **k.adaylar);
        }
        if (sirali) {
            // The index gives (group, id) in order; the rest as the whole statement breaks ties.
            s.ekle(QStringLiteral(" ORDER BY %1, %2, %3 LIMIT ?) s%2")
                       .arg(QLatin1String(k.sutunlar->grup), QLatin1String(k.sutunlar->kimlik),
                            QLatin1String(k.sira)),
                   sinir);
        }
    };
    const QString sayi = QStringLiteral("CAST(NULL AS DOUBLE PRECISION)");
    const QString hk =
        kodu(QStringLiteral("Ana_Hs"), QStringLiteral("Grupkod"), QStringLiteral("MID1"));
    Kol hesap{QStringLiteral("SELECT %1, MID2, TAMUNVAN, %2 FROM Hesaplar WHERE Sil = 0 AND ")
                  .arg(hk, sayi),
              hk, kucuk(QStringLiteral("TAMUNVAN")), &HesapKodu};
    if (daralt) {
        hesap.kopya = "Kucuk_TAMUNVAN";
        hesap.sira = daralt->sirali ? "MID2, TAMUNVAN" : nullptr;
        hesap.adaylar = &daralt->adaylar;
    }
    kol(hesap, "MID1");
    const QString dk =
        kodu(QStringLiteral("Ana_Hs"), QStringLiteral("Grup_Kodu"), QStringLiteral("Hesap_Kodu"));
    kol({QStringLiteral("SELECT %1, '', Hesap_Adi, %2 FROM Diger_Hs WHERE ").arg(dk, sayi), dk,
         kucuk(QStringLiteral("Hesap_Adi")), &HesapKodu},
        "Hesap_Kodu");
    const QString sk =
        kodu(QStringLiteral("A_Hs"), QStringLiteral("Stok_Grubu"), QStringLiteral("SID2"));
    Kol stok{QStringLiteral("SELECT %1, Stok_Kodu, Stok_Adi, KDV FROM Stok_Tanim WHERE Sil = 0 "
                            "AND ")
                 .arg(sk),
             sk, kucuk(QStringLiteral("Stok_Adi")), &StokKodu};
    stok.sira = daralt && daralt->stokSirali ? "Stok_Kodu, Stok_Adi, KDV" : nullptr;
    kol(stok, "SID2");
    const QString satis = QStringLiteral(
        "'600.' || TRIM(CAST(Stok_Grubu AS VARCHAR(30))) || '.' || TRIM(CAST(SID2 AS "
        "VARCHAR(30)))");
    kol({QStringLiteral("SELECT %1, Stok_Kodu, Stok_Adi, KDV FROM Stok_Tanim WHERE Sil = 0 AND ")
             .arg(satis),
         satis, kucuk(QStringLiteral("Stok_Adi"))},
        "SID2");
    s += daralt ? QStringLiteral(" ORDER BY 1, 5, 2, 3, 4") : QStringLiteral(" ORDER BY 1");
    return s;
}

}  // namespace

std::vector<BakmaSatiri> hesapAra(const QSqlDatabase& db, const QString& metin, const QString& ad) {
    Sorgu s = hesapSorgusu(metin, ad).sorgu(db);
    return bakmaListesi(s, 4);
}

SayfaliModel::Okuyucu hesapAraSayfalari(const QSqlDatabase& db, const QString& metin,
                                        const QString& ad, int sayfa) {
    Daraltma daralt;
    daralt.ana = anaHesapOneki(metin);
    if (!ad.trimmed().isEmpty()) {
        daralt.adaylar = trigram::hesapAdaylari(db, trKucuk(ad.trimmed()), {trigram::CariTamUnvan});
    }
    if (daralt.ana && ikiliKarsilastirir(db)) {
        // A few accounts named by the index are sorted whole at no cost.
        daralt.sirali = !daralt.adaylar && kodSirasiylaOkunur(db, HesapKodu, *daralt.ana);
        daralt.stokSirali = kodSirasiylaOkunur(db, StokKodu, *daralt.ana);
    }
    daralt.parcali = Baglanti::lehce(db).motorSoneki() != QLatin1String("sqlite");
    return [db, metin, ad, daralt, sayfa](int bas) {
        SorguParcasi parca = hesapSorgusu(metin, ad, daralt, bas + sayfa);
        parca.ekle(QStringLiteral(" LIMIT ?"), sayfa);
        parca.ekle(QStringLiteral(" OFFSET ?"), bas);
        Sorgu q = parca.sorgu(db);
        q.ham().setForwardOnly(true);
        SayfaliModel::Sayfa s;
        s.sutunlar = 4;
        for (const BakmaSatiri& b : bakmaListesi(q, 4)) {
            s.satirlar << QStringList{b.kod, b.s1, b.s2, b.kdv};
        }
        s.okunan = static_cast<int>(s.satirlar.size());
        s.son = s.okunan < sayfa;
        return s;
    };
}

QStringList evrakTurleri(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Evrak_Kodu, Aciklama FROM Evrak_Turu ORDER BY Evrak_Kodu"));
    s.calistir();
    QStringList liste;
    while (s.sonraki()) {
        liste << s.deger(0).toString().trimmed() + QStringLiteral(" - ") +
                     s.deger(1).toString().trimmed();
    }
    return liste;
}

}  // namespace onm
