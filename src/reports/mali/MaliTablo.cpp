#include "reports/mali/MaliTablo.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "core/Kodlar.h"
#include "core/SayiBicimleri.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// A sum split in two halves per posting so that neither engine's integer sum can overflow:
// every amount in minor units is its high part times 2^32 plus its low part.
constexpr long long Yarim = 4294967296LL;

// The chart's reflection of the cost accounts of class 7 (7/A) by their group.
struct Yansitma {
    int ilk;
    int son;
    int hedef;
};
constexpr std::array<Yansitma, 8> yansitmalar{{
    {710, 739, 151},  // production costs reach work in progress
    {740, 749, 622},
    {750, 759, 630},
    {760, 769, 631},
    {770, 779, 632},
    {780, 789, 660},
    {AnaHesapKodu::Personel_Hesaplari, AnaHesapKodu::Personel_Hesaplari, 335},
    {AnaHesapKodu::Plasiyer_Hesaplari, AnaHesapKodu::Plasiyer_Hesaplari, 335},
}};

constexpr int SatisIadeFaturasi = EvrakKodu::Satis_Iade_Faturasi;
constexpr int AlisIadeFaturasi = EvrakKodu::Alis_Iade_Faturasi;
constexpr int GelirTablosuSonucu = 691;

Ondalik onEkToplami(const std::map<int, Ondalik>& m, const QString& onEk) {
    Ondalik t;
    if (onEk.isEmpty() || onEk == QLatin1String("-")) {
        return t;
    }
    for (const auto& [hesap, tutar] : m) {
        if (QString::number(hesap).startsWith(onEk)) {
            t += tutar;
        }
    }
    return t;
}

// The ledger is read in slices of its record numbers, so that the progress shows while the
// sums are made; a slice is a range of the primary key, which both engines walk in order, and
// on SQLite many small groupings are quicker than one large one. The server sums the whole
// range quicker in one statement, which it spreads over its own workers.
constexpr int DilimSayisi = 48;
constexpr int SunucuDilimSayisi = 1;

int dilimSayisi(const QSqlDatabase& db) {
    return sunucuMu(db) ? SunucuDilimSayisi : DilimSayisi;
}

std::vector<std::pair<qlonglong, qlonglong>> dilimler(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT MIN(Kayit_No), MAX(Kayit_No) FROM Kayit"));
    s.calistir();
    std::vector<std::pair<qlonglong, qlonglong>> d;
    if (!s.sonraki() || s.deger(0).isNull()) {
        return d;
    }
    const qlonglong ilk = s.deger(0).toLongLong();
    const qlonglong adet = s.deger(1).toLongLong() - ilk + 1;
    const qlonglong n = dilimSayisi(db);
    for (qlonglong i = 0; i < n; ++i) {
        const qlonglong bas = ilk + adet * i / n;
        const qlonglong son = ilk + adet * (i + 1) / n - 1;
        if (son >= bas) {
            d.emplace_back(bas, son);
        }
    }
    return d;
}

// The grouping key of a posting packs its two main accounts and its return kind into one
// number: one key sorts much faster than three. An account outside the packed range becomes
// the highest one, which no statement places, so it is named and never lost.
constexpr long long HesapAraligi = 1000000;

QString anaHesapAnahtari(const char* sutun) {
    return QStringLiteral("CAST(CASE WHEN k.%1 BETWEEN 0 AND %2 THEN k.%1 ELSE %2 END AS BIGINT)")
        .arg(QLatin1String(sutun))
        .arg(HesapAraligi - 1);
}

// On SQLite the date is kept from its index: over a year of a large ledger the index's
// random reads cost ten times the ordered walk of the slice.
QString toplamSorgusu(const QSqlDatabase& db, int ondalik) {
    const QString tarih = sunucuMu(db) ? QStringLiteral("k.Tarih") : QStringLiteral("+k.Tarih");
    long long carpan = 1;
    for (int i = 0; i < ondalik; ++i) {
        carpan *= 10;
    }
    const QString anahtar = QStringLiteral(
                                "((%1) * %2 + (%3)) * 10 + CASE WHEN k.Evrak_Kodu IN (%4, %5) THEN "
                                "k.Evrak_Kodu ELSE 0 END")
                                .arg(anaHesapAnahtari("B_Hs"))
                                .arg(HesapAraligi)
                                .arg(anaHesapAnahtari("A_Hs"))
                                .arg(SatisIadeFaturasi)
                                .arg(AlisIadeFaturasi);
    return QStringLiteral(
               "SELECT g, CAST(SUM(m / %2) AS BIGINT), CAST(SUM(m % %2) AS BIGINT) FROM ("
               "SELECT %3 AS g, CAST(ROUND(c.Tutar_Ytl * %1) AS BIGINT) AS m "
               "FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
               "WHERE k.Kayit_No BETWEEN ? AND ? AND c.Kayit_No BETWEEN ? AND ? AND k.Sil = 0 AND "
               "%4 BETWEEN ? AND ? "
               "AND c.Tutar_Ytl IS NOT NULL "
               "AND COALESCE(k.Evrak_Kodu, 0) NOT IN (%5, %6)) s GROUP BY g")
        .arg(carpan)
        .arg(Yarim)
        .arg(anahtar, tarih)
        .arg(EvrakKodu::Satis_Irsaliyesi)
        .arg(EvrakKodu::Alis_Irsaliyesi);
}

// The decimals whose sums the ledger keeps beside it (Mali_Ozet's Tutar0 to Tutar4); under
// more decimals the statements sum the ledger itself.
constexpr int KonanOndalik = 4;

// The kept sums of the range per main accounts and return kind, in minor units: a few rows a
// day, whatever the number of postings.
std::map<long long, Ondalik> konanToplamlar(const QSqlDatabase& db, const QDate& bas,
                                            const QDate& bit, int ondalik) {
    Sorgu s(db,
            QStringLiteral("SELECT B_Hs, A_Hs, Tur, Tutar%1 FROM Mali_Ozet WHERE Tarih "
                           "BETWEEN ? AND ? AND Tutar%1 <> 0")
                .arg(ondalik),
            {bas, bit});
    s.ham().setForwardOnly(true);
    s.calistir();
    std::map<long long, Ondalik> birimler;
    while (s.sonraki()) {
        const long long g =
            (s.deger(0).toLongLong() * HesapAraligi + s.deger(1).toLongLong()) * 10 +
            s.deger(2).toLongLong();
        birimler[g] += Ondalik(s.deger(3).toLongLong());
    }
    return birimler;
}

void ekle(DefterToplamlari& t, int anaHesap, bool borc, int evrakKodu, const Ondalik& tutar) {
    if (tutar.sifirMi()) {
        return;
    }
    if (const std::optional<int> yer = yerlesenHesap(anaHesap, borc, evrakKodu)) {
        (borc ? t.borc : t.alacak)[*yer] += tutar;
    } else {
        t.yerlesmeyen[anaHesap] += borc ? tutar : -tutar;
    }
}

}  // namespace

std::optional<int> yerlesenHesap(int anaHesap, bool borc, int evrakKodu) {
    if (anaHesap == AnaHesapKodu::Hizmet_Karti) {
        if (borc) {
            return evrakKodu == SatisIadeFaturasi ? AnaHesapKodu::Satistan_Iadeler : 622;
        }
        return evrakKodu == AlisIadeFaturasi ? 622 : AnaHesapKodu::Yurtici_Satislar;
    }
    if (anaHesap >= 100 && anaHesap <= 599) {
        return anaHesap;
    }
    if (anaHesap >= 600 && anaHesap <= 609) {
        return borc ? AnaHesapKodu::Satistan_Iadeler : anaHesap;
    }
    if ((anaHesap >= 610 && anaHesap <= 689) || anaHesap == GelirTablosuSonucu) {
        return anaHesap;
    }
    for (const Yansitma& y : yansitmalar) {
        if (anaHesap >= y.ilk && anaHesap <= y.son) {
            return y.hedef;
        }
    }
    return std::nullopt;
}

Ondalik DefterToplamlari::borcToplami(const QString& onEk) const {
    return onEkToplami(borc, onEk);
}

Ondalik DefterToplamlari::alacakToplami(const QString& onEk) const {
    return onEkToplami(alacak, onEk);
}

Ondalik DefterToplamlari::bakiye(const QString& onEk) const {
    return borcToplami(onEk) - alacakToplami(onEk);
}

int toplamAdimSayisi(const QSqlDatabase& db) {
    return dilimSayisi(db);
}

DefterToplamlari defterToplamlari(const QSqlDatabase& db, const QDate& bas, const QDate& bit,
                                  int ondalik, const std::function<void()>& ilerle,
                                  ToplamKaynagi kaynak) {
    DefterToplamlari t;
    t.bas = bas;
    t.bit = bit;
    t.ondalik = ondalik;
    const QString sql = toplamSorgusu(db, ondalik);
    Ondalik bolen(1);
    for (int i = 0; i < ondalik; ++i) {
        bolen = bolen * Ondalik(10);
    }
    const auto yerlestir = [&](long long g, const Ondalik& birim) {
        const Ondalik tutar = bol(birim, bolen).value_or(Ondalik());
        const int evrak = static_cast<int>(g % 10);
        ekle(t, static_cast<int>(g / 10 / HesapAraligi), true, evrak, tutar);
        ekle(t, static_cast<int>(g / 10 % HesapAraligi), false, evrak, tutar);
    };
    int adim = 0;
    const bool bos = !bas.isValid() || !bit.isValid() || bas > bit;
    const bool tutulabilir = ondalik >= 0 && ondalik <= KonanOndalik;
    const bool konan =
        kaynak == ToplamKaynagi::Tutulan || (kaynak == ToplamKaynagi::Kendiliginden && tutulabilir);
    if (kaynak == ToplamKaynagi::Tutulan && !tutulabilir) {
        throw VeriHatasi(HataNo::TurUyusmazligi,
                         QStringLiteral("Tutulan toplamlar en çok 4 ondalık tutar"));
    }
    if (!bos && konan) {
        for (const auto& [g, birim] : konanToplamlar(db, bas, bit, ondalik)) {
            yerlestir(g, birim);
        }
    }
    const std::vector<std::pair<qlonglong, qlonglong>> parcalar =
        bos || konan ? std::vector<std::pair<qlonglong, qlonglong>>() : dilimler(db);
    for (const auto& [ilk, son] : parcalar) {
        Sorgu s(db, sql, {ilk, son, ilk, son, bas, bit});
        s.ham().setForwardOnly(true);
        s.calistir();
        while (s.sonraki()) {
            yerlestir(s.deger(0).toLongLong(), Ondalik(s.deger(1).toLongLong()) * Ondalik(Yarim) +
                                                   Ondalik(s.deger(2).toLongLong()));
        }
        if (ilerle) {
            ilerle();
        }
        ++adim;
    }
    // Every step reported, also over an empty ledger, so the bar ends where it was told to.
    for (; ilerle && adim < dilimSayisi(db); ++adim) {
        ilerle();
    }
    std::erase_if(t.yerlesmeyen, [](const auto& h) { return h.second.sifirMi(); });
    return t;
}

QString MaliTablo::metin(const std::optional<Ondalik>& tutar) const {
    return tutar ? tutar->bicimle(maske) : QString();
}

const MaliSatir* MaliTablo::satir(const QString& baslik) const {
    const auto s = std::find_if(satirlar.begin(), satirlar.end(),
                                [&](const MaliSatir& r) { return r.baslik == baslik; });
    return s == satirlar.end() ? nullptr : &*s;
}

QString MaliTablo::yerlesmeyenMetni() const {
    QStringList s;
    for (const auto& [hesap, tutar] : yerlesmeyen) {
        s << QStringLiteral("%1 (%2)").arg(hesap).arg(
            tutar.bicimle(maske.isEmpty() ? QStringLiteral("0") : maske));
    }
    return s.join(QStringLiteral(", "));
}

namespace {

MaliTablo bosTablo(const DefterToplamlari& t) {
    MaliTablo m;
    m.bas = t.bas;
    m.bit = t.bit;
    m.maske = maskeYap(t.ondalik);
    m.yerlesmeyen = t.yerlesmeyen;
    return m;
}

// Income shows as income: sales and the other income groups take credit minus debit.
bool gelirKodu(const QString& kod) {
    return kod.startsWith(QLatin1String("60")) || kod.startsWith(QLatin1String("64")) ||
           kod.startsWith(QLatin1String("67"));
}

// The running values of the income statement, each subtotal held as shown.
struct GelirAkisi {
    std::map<QString, Ondalik> grup;
    Ondalik net, brut, faaliyet, olagan, donem, vergi, donemNet;

    Ondalik g(const char* kod) const {
        const auto i = grup.find(QLatin1String(kod));
        return i == grup.end() ? Ondalik() : i->second;
    }
    // The subtotal or result a row shows in place of its own sum, if it is one.
    std::optional<Ondalik> araToplam(const QString& kod, const QString& baslik) {
        if (baslik == QStringLiteral("C - NET SATIŞLAR")) {
            return net = g("60") - g("61");
        }
        if (baslik == QStringLiteral("BRÜT SATIŞ KARI VEYA ZARARI")) {
            return brut = net - g("62");
        }
        if (baslik == QStringLiteral("FAALİYET KARI VEYA ZARARI")) {
            return faaliyet = brut - g("63");
        }
        if (baslik == QStringLiteral("OLAĞAN KAR VEYA ZARAR")) {
            return olagan = faaliyet + g("64") - g("65") - g("66");
        }
        if (kod == QLatin1String("690")) {
            return donem = olagan + g("67") - g("68");
        }
        if (kod == QLatin1String("692")) {
            return donemNet = donem - vergi;
        }
        return std::nullopt;
    }
};

}  // namespace

MaliTablo gelirGiderTablosu(const DefterToplamlari& t) {
    MaliTablo m = bosTablo(t);
    GelirAkisi akis;
    for (const DuzenSatiri& d : gelirGiderDuzeni()) {
        MaliSatir r{QString::fromUtf8(d.kod), QString::fromUtf8(d.baslik)};
        const Ondalik tutar = gelirKodu(r.kod) ? -t.bakiye(r.kod) : t.bakiye(r.kod);
        const bool sonuc = r.kod == QLatin1String("690") || r.kod == QLatin1String("691") ||
                           r.kod == QLatin1String("692");
        if (r.kod.size() == 3 && !sonuc) {
            r.hesapTutari = tutar;
        } else {
            if (r.kod.size() == 2) {
                akis.grup[r.kod] = tutar;
            }
            if (r.kod == QLatin1String("691")) {
                akis.vergi = tutar;
            }
            r.toplamTutari = akis.araToplam(r.kod, r.baslik).value_or(tutar);
            r.kalin = true;
        }
        m.satirlar.push_back(std::move(r));
    }
    m.donemNetKari = akis.donemNet;
    return m;
}

MaliTablo bilancoTablosu(const DefterToplamlari& t, BilancoYuzu yuz) {
    MaliTablo m = bosTablo(t);
    DefterToplamlari d = t;
    if (yuz == BilancoYuzu::Pasif) {
        // The period's result enters equity: a profit as a credit of 590, a loss a debit of 591.
        m.donemNetKari = gelirGiderTablosu(t).donemNetKari;
        if (m.donemNetKari.negatifMi()) {
            d.borc[591] += -m.donemNetKari;
        } else {
            d.alacak[590] += m.donemNetKari;
        }
    }
    std::array<Ondalik, 6> bolum{};
    const auto& duzen = yuz == BilancoYuzu::Aktif ? aktifDuzeni() : pasifDuzeni();
    for (const DuzenSatiri& s : duzen) {
        MaliSatir r{QString::fromUtf8(s.kod), QString::fromUtf8(s.baslik)};
        // Sources read as credit balances: a liability or the capital shows positive.
        Ondalik tutar = yuz == BilancoYuzu::Pasif ? -d.bakiye(r.kod) : d.bakiye(r.kod);
        r.kalin = r.kod.size() < 3 || r.kod == QLatin1String("-");
        if (r.kod.size() == 3) {
            r.hesapTutari = tutar;
        } else {
            if (r.kod.size() == 1 && r.kod[0] >= QLatin1Char('1') && r.kod[0] <= QLatin1Char('5')) {
                bolum[r.kod[0].digitValue()] = tutar;
            }
            if (r.baslik == QStringLiteral("AKTİF (VARLIKLAR) TOPLAMI")) {
                tutar = bolum[1] + bolum[2];
            }
            const bool pasifToplami = r.baslik == QStringLiteral("PASİF KAYNAKLAR TOPLAMI");
            if (pasifToplami) {
                tutar = bolum[3] + bolum[4] + bolum[5];
            }
            if (pasifToplami || !r.kod.isEmpty()) {
                r.toplamTutari = tutar;
            }
        }
        m.satirlar.push_back(std::move(r));
    }
    return m;
}

namespace {

// A row without the amount leaves its cell empty: a printed 0,00 would read as a balance.
QVariant sayiya(const MaliTablo& t, const std::optional<Ondalik>& tutar) {
    return tutar ? QVariant(tutar->yuvarla(maskeBasamagi(t.maske)).sayi()) : QVariant();
}

// The company and the range the statement was computed over, on every printed page.
HucreListesi ustHucreler(const MaliTablo& t, const QString& sirketAdi) {
    return {{QStringLiteral("A1"), sirketAdi},
            {QStringLiteral("A2"),
             QStringLiteral("%1 - %2 Tarihleri Arası").arg(tarihMetni(t.bas), tarihMetni(t.bit))}};
}

void satirHucreleri(HucreListesi& h, const MaliTablo& t, int ilkSatir) {
    int r = ilkSatir;
    for (const MaliSatir& s : t.satirlar) {
        const QString n = QString::number(r++);
        h.emplace_back(QStringLiteral("A") + n, s.kod);
        h.emplace_back(QStringLiteral("B") + n, s.baslik);
        h.emplace_back(QStringLiteral("E") + n, sayiya(t, s.hesapTutari));
        h.emplace_back(QStringLiteral("F") + n, sayiya(t, s.toplamTutari));
    }
}

}  // namespace

HucreListesi gelirGiderHucreleri(const MaliTablo& tablo, const QString& sirketAdi) {
    HucreListesi h = ustHucreler(tablo, sirketAdi);
    satirHucreleri(h, tablo, 8);
    return h;
}

HucreListesi bilancoHucreleri(const MaliTablo& tablo, const QString& sirketAdi, BilancoYuzu yuz) {
    HucreListesi h = ustHucreler(tablo, sirketAdi);
    h.emplace_back(QStringLiteral("A4"), yuz == BilancoYuzu::Aktif
                                             ? QStringLiteral("AKTİF BİLANÇO")
                                             : QStringLiteral("PASİF BİLANÇO"));
    satirHucreleri(h, tablo, 7);
    return h;
}

}  // namespace onm
