#include "stocktools/DepoAktarimi.h"

#include <QHash>
#include <variant>

#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "documents/EvrakModeli.h"
#include "documents/EvrakVerisi.h"
#include "documents/KalemKaydi.h"
#include "documents/Maliyet.h"
#include "documents/Ondalik.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Serialises the drawing of transfer numbers between users of one server database until the
// saving transaction ends; the embedded engine's write transaction already does.
const QString Onek = QStringLiteral("ST");
const QString AktarimAciklamasi = QStringLiteral("Depo Aktarımı");

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

bool depoVar(const QSqlDatabase& db, const QString& kod) {
    return !kod.isEmpty() &&
           tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Depo WHERE Depo_Kodu = ? AND Sil = 0"),
                    {kod})
                   .toInt() > 0;
}

bool kartBirimiTutar(const EvrakStokKarti& kart, const QString& birim) {
    const QString b = birim.trimmed();
    return !b.isEmpty() && (kart.birim1.trimmed() == b || kart.birim2.trimmed() == b);
}

bool ikinciBirimde(const EvrakStokKarti& kart, const QString& birim) {
    return !kart.birim2.trimmed().isEmpty() && kart.birim2.trimmed() == birim.trimmed() &&
           kart.birim1.trimmed() != birim.trimmed();
}

// The next number over every transfer number ever written, voided ones too.
QString sonrakiNo(const QSqlDatabase& db) {
    belgeNumarasiniKilitle(db);
    const QStringList numaralar =
        ilkSutun(db, QStringLiteral("SELECT DISTINCT Evrak_No FROM Kayit WHERE Evrak_Kodu = ?"),
                 {EvrakKodu::Depo_Aktarim_Fisi});
    long long enBuyuk = 0;
    for (const QString& no : numaralar) {
        const QString t = no.trimmed();
        bool sayi = false;
        const long long n = t.mid(2).trimmed().toLongLong(&sayi);
        if (t.startsWith(Onek, Qt::CaseInsensitive) && sayi && n > enBuyuk) {
            enBuyuk = n;
        }
    }
    return Onek + QString::number(enBuyuk + 1);
}

// The transfer of that number as stored now.
QString aktarimSurumu(const QSqlDatabase& db, const QString& no) {
    return belgeSurumu(db, no.trimmed(), {EvrakKodu::Depo_Aktarim_Fisi});
}

// Inside the save's or line removal's transaction, before anything is written: the refusal
// when the window no longer holds the stored transfer, or holds a number typed, not loaded,
// that a live transfer has. Leaves the transfer's rows and the number series locked.
std::optional<QString> aktarimReddi(const QSqlDatabase& db, const DepoAktarimi& fis) {
    const QString no = fis.no.trimmed();
    if (no.isEmpty()) {
        return std::nullopt;
    }
    const SurumKaynagi kaynak = belgeKaynagi(no, {EvrakKodu::Depo_Aktarim_Fisi});
    KayitDurumu durum = kayitDurumu(db, kaynak, fis.surum);
    // The number series after the rows and before the first line is written, as every save
    // takes it: a stored transfer's lines move the stock sums a document's lines move. A new
    // number typed: two users typing it meet here, and the second then finds the first one's.
    belgeNumarasiniKilitle(db);
    if (durum == KayitDurumu::Yeni) {
        durum = kayitDurumu(db, kaynak, fis.surum);
    }
    return kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Belge);
}

// Whether the record number names a live row of this transfer of that kind.
bool buAktarimin(const QSqlDatabase& db, const QString& kayitNo, const QString& no, int islem) {
    bool sayi = false;
    const long long k = kayitNo.trimmed().toLongLong(&sayi);
    return sayi && !no.isEmpty() &&
           tekDeger(db,
                    QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Stok_H s ON s.Kayit_No = "
                                   "k.Kayit_No WHERE k.Kayit_No = ? AND k.Evrak_No = ? AND "
                                   "k.Evrak_Kodu = ? AND k.islem_Kod = ? AND k.Sil = 0"),
                    {k, no, EvrakKodu::Depo_Aktarim_Fisi, islem})
                   .toInt() > 0;
}

// The card's group, which the document look-up does not carry.
QString kartGrubu(const QSqlDatabase& db, const QString& sid) {
    return metin(
        tekDeger(db, QStringLiteral("SELECT Stok_Grubu FROM Stok_Tanim WHERE SID2 = ?"), {sid}));
}

struct Yon {
    int islem;
    HesapUclusu karsi;  // 810 from the posting kind's default account
    QVariant evrakKodu;
    bool cikis;
};

Yon yon(const QSqlDatabase& db, int islem, bool cikis) {
    const IslemHesaplari h = islemHesaplari(db, islem);
    return {islem, paketliHesap(cikis ? h.borc : h.alacak, 4), h.evrakKodu, cikis};
}

// Writes one row of a line: a rewrite where the line carries this transfer's row, else a new
// row. `stok` is the card's side of both rows. Answers the row's record number.
QString satirYaz(const QSqlDatabase& db, Kaydedici& yazici, const Yon& y, const QString& no,
                 const AktarimSatiri& s, const EvrakStokKarti& kart, const HesapUclusu& stok,
                 double birinci, double ikinci, const QString& kayitNo) {
    KayitTamponu& t = kayitTamponu();
    t.sifirla();
    t.taraflariYaz(y.cikis ? y.karsi : stok, y.cikis ? stok : y.karsi);
    t.Tarih = tarihOku(s.tarih).value_or(QDate());
    t.Evrak_Kodu = y.evrakKodu;
    t.Evrak_No = no;
    t.islem_Kod = y.islem;
    t.Lot_No = 0;
    t.Stok_Kodu = kart.sid;
    t.Depo_Kodu = y.cikis ? s.depo1 : s.depo2;
    t.Giren1 = y.cikis ? 0.0 : birinci;
    t.Giren2 = y.cikis ? 0.0 : ikinci;
    t.Cikan1 = y.cikis ? birinci : 0.0;
    t.Cikan2 = y.cikis ? ikinci : 0.0;
    t.Birim1 = kart.birim1;
    t.Birim2 = ikinciBirimde(kart, s.birim) ? kart.birim2 : QString();
    t.Aciklama1 = AktarimAciklamasi;
    t.Aciklama2 = QString();
    t.KDV = 0.0;
    if (buAktarimin(db, kayitNo, no, y.islem)) {
        t.HedefKayitNo = kayitNo.trimmed();
        yazici.DEPOAKTARGUNCELLE();
    } else {
        t.HedefKayitNo = QString();
        yazici.DEPOAKTAREKLE();
    }
    return t.SonKayitNo.toString();
}

}  // namespace

QVector<AnahtarliOge> aktarimStoklari(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT Stok_Adi, SID2 FROM Stok_Tanim WHERE Sil = 0 AND Stok_Adi IS "
                           "NOT NULL ORDER BY SID1"),
            {});
    s.calistir();
    QVector<AnahtarliOge> l;
    while (s.sonraki()) {
        l.push_back({metin(s.deger(0)), metin(s.deger(1))});
    }
    return l;
}

QVector<AnahtarliOge> aktarimDepolari(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo WHERE Sil = 0 AND Depo_Kodu IS "
                           "NOT NULL ORDER BY ID"),
            {});
    s.calistir();
    QVector<AnahtarliOge> l;
    while (s.sonraki()) {
        const QString kod = metin(s.deger(0)).trimmed();
        l.push_back({kod + QStringLiteral("   ") + metin(s.deger(1)).trimmed(), kod});
    }
    return l;
}

QStringList kartBirimleri(const QString& sid) {
    const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(sid);
    QStringList l;
    if (kart) {
        l << kart->birim1;
        if (!kart->birim2.trimmed().isEmpty()) {
            l << kart->birim2;
        }
    }
    return l;
}

namespace {

// Whether a loaded line still shows the quantity, unit and card it was loaded with.
bool yuklendigiGibi(const AktarimSatiri& s) {
    return s.saklananMiktar && s.miktar == s.yuklenenMiktar && s.birim == s.yuklenenBirim &&
           s.sid == s.yuklenenSid;
}

struct TasinanMiktar {
    double miktar = 0;              // in the line's unit
    std::optional<double> birinci;  // none while the card's factor is zero
    double ikinci = 0;              // 0 for a line in the first unit
    // Why the line cannot be stored as it is shown, in words that name what would be stored.
    std::optional<QString> red;
};

// What a line moves, the one reading of its quantity that the check, the line and the save
// take: a line left as loaded what it moved; else the quantity as typed and, in the second
// unit, the first-unit figure that an invoice line of that quantity stores, so every document
// moves the same for a card and a quantity. Nothing when the quantity is no number.
std::optional<TasinanMiktar> tasinanMiktar(const AktarimSatiri& s, const EvrakStokKarti& kart) {
    const bool ikinci = ikinciBirimde(kart, s.birim);
    if (yuklendigiGibi(s) && s.saklananBirinci) {
        return TasinanMiktar{*s.saklananMiktar, *s.saklananBirinci,
                             ikinci ? *s.saklananMiktar : 0.0, std::nullopt};
    }
    const std::optional<Ondalik> q = Ondalik::oku(s.miktar.trimmed());
    if (!q) {
        return std::nullopt;
    }
    TasinanMiktar m{q->sayi(), q->sayi(), ikinci ? q->sayi() : 0.0, std::nullopt};
    if (!ikinci) {
        return m;
    }
    const std::optional<Ondalik> birinci = birinciBirimMiktari(*q, kart.birim2, kart);
    m.birinci = birinci ? std::optional(birinci->sayi()) : std::nullopt;
    m.red = ikinciBirimMiktarReddi(kart, s.birim, s.miktar);
    return m;
}

// A line as its checks read it: the card and what the line moves.
struct DenetlenenSatir {
    EvrakStokKarti kart;
    TasinanMiktar miktar;
};

// The checks of one line, in the order the user meets them: the refusal's message, or the line
// as the save writes it.
std::variant<QString, DenetlenenSatir> satiriDenetle(const QSqlDatabase& db,
                                                     const AktarimSatiri& s) {
    if (s.stokAdi.trimmed().isEmpty() && s.sid.trimmed().isEmpty()) {
        return AktarimMesaji::StokSeciniz;
    }
    if (s.depo1Metni.trimmed().isEmpty() && s.depo1.isEmpty()) {
        return AktarimMesaji::CikisDepoSeciniz;
    }
    if (s.depo2Metni.trimmed().isEmpty() && s.depo2.isEmpty()) {
        return AktarimMesaji::GirisDepoSeciniz;
    }
    const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(s.sid.trimmed());
    if (s.sid.trimmed().isEmpty() || !kart || !kartBirimiTutar(*kart, s.birim)) {
        return AktarimMesaji::StokBirimKontrol;
    }
    if (!depoVar(db, s.depo1)) {
        return AktarimMesaji::CikisDepoKontrol;
    }
    if (!depoVar(db, s.depo2)) {
        return AktarimMesaji::GirisDepoKontrol;
    }
    if (s.depo1 == s.depo2) {
        return AktarimMesaji::AyniDepo;
    }
    const std::optional<TasinanMiktar> m = tasinanMiktar(s, *kart);
    if (!m || m->miktar <= 0) {
        return AktarimMesaji::MiktarGiriniz;
    }
    if (m->red) {
        return *m->red;
    }
    if (!m->birinci) {
        return AktarimMesaji::CarpanSifir;
    }
    if (!tarihOku(s.tarih.trimmed())) {
        return AktarimMesaji::TarihGiriniz;
    }
    return DenetlenenSatir{*kart, *m};
}

}  // namespace

std::optional<QString> satirDenetimi(const QSqlDatabase& db, const AktarimSatiri& s) {
    const std::variant<QString, DenetlenenSatir> sonuc = satiriDenetle(db, s);
    if (const QString* ret = std::get_if<QString>(&sonuc)) {
        return *ret;
    }
    return std::nullopt;
}

std::optional<QString> depoAktarimiKaydet(const QSqlDatabase& db, DepoAktarimi& fis) {
    if (YETKIKONTROL(DepoAktarimiAnahtari).value_or(YetkiYok) != YetkiTam) {
        return YetkiYokMesaji;
    }
    if (fis.satirlar.isEmpty()) {
        return AktarimMesaji::SatirYok;
    }
    DepoAktarimi yeni = fis;
    Islem islem(db);
    if (const auto ret = aktarimReddi(db, yeni)) {
        return ret;
    }
    // Every line checked before anything is written, and written as checked.
    QVector<DenetlenenSatir> denetlenen;
    for (const AktarimSatiri& s : yeni.satirlar) {
        std::variant<QString, DenetlenenSatir> sonuc = satiriDenetle(db, s);
        if (const QString* ret = std::get_if<QString>(&sonuc)) {
            return *ret;
        }
        denetlenen.push_back(std::get<DenetlenenSatir>(std::move(sonuc)));
    }
    if (yeni.no.trimmed().isEmpty()) {
        yeni.no = sonrakiNo(db);
    }
    const Yon cikis = yon(db, IslemKodu::Depo_Cikis, true);
    const Yon giris = yon(db, IslemKodu::Depo_Giris, false);
    Kaydedici yazici(db, kayitTamponu());
    for (int i = 0; i < yeni.satirlar.size(); ++i) {
        AktarimSatiri& s = yeni.satirlar[i];
        const EvrakStokKarti& kart = denetlenen[i].kart;
        const double birinci = *denetlenen[i].miktar.birinci;
        const double ikinci = denetlenen[i].miktar.ikinci;
        const HesapUclusu stok{kart.anaHesap, kartGrubu(db, kart.sid), kart.sid};
        s.cikisNo = satirYaz(db, yazici, cikis, yeni.no, s, kart, stok, birinci, ikinci, s.cikisNo);
        s.girisNo = satirYaz(db, yazici, giris, yeni.no, s, kart, stok, birinci, ikinci, s.girisNo);
    }
    yeni.surum = aktarimSurumu(db, yeni.no);
    islem.onayla();
    fis = yeni;
    return std::nullopt;
}

std::optional<DepoAktarimi> depoAktarimiYukle(const QSqlDatabase& db, const QString& no) {
    const QString miktarMaskesi = Maskeler::oturumdan().miktar;
    const TutarliOkuma tutarli(db);
    const QString surum = aktarimSurumu(db, no);
    Sorgu s(db,
            QStringLiteral(
                "SELECT k.Kayit_No, k.Tarih, k.islem_Kod, s.Stok_Kodu, t.Stok_Adi, s.Depo_Kodu, "
                "d.Depo_Adi, s.Cikan1, s.Giren1, s.Cikan2, s.Giren2, s.Birim1, s.Birim2 "
                "FROM Kayit k JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                "LEFT JOIN Stok_Tanim t ON t.SID2 = s.Stok_Kodu AND t.Sil = 0 "
                "LEFT JOIN Depo d ON d.Depo_Kodu = s.Depo_Kodu AND d.Sil = 0 "
                "WHERE k.Evrak_No = ? AND k.Evrak_Kodu = ? AND k.Sil = 0 AND k.islem_Kod IN (?, ?) "
                "ORDER BY k.Kayit_No"),
            {no, EvrakKodu::Depo_Aktarim_Fisi, IslemKodu::Depo_Cikis, IslemKodu::Depo_Giris});
    s.calistir();
    struct Satir {
        QString kayitNo, tarih, sid, ad, depo, depoMetni, miktar, birim;
        double saklanan = 0;
        double birinci = 0;
        bool cikis;
        bool eslesti = false;
    };
    QVector<Satir> satirlar;
    while (s.sonraki()) {
        Satir r;
        r.kayitNo = metin(s.deger(0));
        r.tarih = tarihMetni(s.deger(1).toDate());
        r.cikis = s.deger(2).toInt() == IslemKodu::Depo_Cikis;
        r.sid = metin(s.deger(3));
        r.ad = metin(s.deger(4));
        r.depo = metin(s.deger(5)).trimmed();
        r.depoMetni = r.depo + QStringLiteral("   ") + metin(s.deger(6)).trimmed();
        const double ikinci = s.deger(r.cikis ? 9 : 10).toDouble();
        // A line entered in the second unit comes back in it.
        const bool ikinciBirim = ikinci != 0 && !metin(s.deger(12)).trimmed().isEmpty();
        r.birinci = s.deger(r.cikis ? 7 : 8).toDouble();
        const double miktar = ikinciBirim ? ikinci : r.birinci;
        r.saklanan = miktar;
        r.miktar = Ondalik::sayidan(miktar).bicimleKesmeden(miktarMaskesi);
        r.birim = metin(s.deger(ikinciBirim ? 12 : 11));
        satirlar.push_back(r);
    }
    DepoAktarimi fis;
    fis.no = no;
    fis.surum = surum;
    for (int i = 0; i < satirlar.size(); ++i) {
        const Satir& c = satirlar[i];
        if (!c.cikis) {
            continue;
        }
        // The entry row written right after its exit row: the first unpaired one of that card
        // and date that follows it.
        for (int j = i + 1; j < satirlar.size(); ++j) {
            Satir& g = satirlar[j];
            if (g.cikis || g.eslesti || g.sid != c.sid || g.tarih != c.tarih) {
                continue;
            }
            g.eslesti = true;
            fis.satirlar.push_back({c.kayitNo, g.kayitNo, c.tarih, c.sid, c.ad, c.depo, c.depoMetni,
                                    g.depo, g.depoMetni, c.miktar, c.birim, c.saklanan, c.miktar,
                                    c.birim, c.sid, c.birinci});
            break;
        }
    }
    if (fis.satirlar.isEmpty()) {
        return std::nullopt;
    }
    return fis;
}

std::optional<QString> aktarimSatiriniSil(const QSqlDatabase& db, DepoAktarimi& fis,
                                          const AktarimSatiri& s) {
    if (YETKIKONTROL(DepoAktarimiAnahtari).value_or(YetkiYok) != YetkiTam) {
        return YetkiYokMesaji;
    }
    const QString no = fis.no.trimmed();
    Islem islem(db);
    if (const auto ret = aktarimReddi(db, fis)) {
        return ret;
    }
    for (const QString& kayitNo : {s.cikisNo, s.girisNo}) {
        calistir(db,
                 QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ? AND Evrak_No = ? AND "
                                "Evrak_Kodu = ? AND Sil = 0"),
                 {kayitNo.trimmed().toLongLong(), no, EvrakKodu::Depo_Aktarim_Fisi});
    }
    const QString surum = aktarimSurumu(db, no);
    islem.onayla();
    fis.surum = surum;
    return std::nullopt;
}

}  // namespace onm
