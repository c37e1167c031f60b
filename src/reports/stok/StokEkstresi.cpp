// The stock balance: per card and unit, or per lot.
#include "core/StokAlislari.h"
#include "core/StokBakiyesi.h"
#include "platform/db/Lehce.h"
#include "reports/stok/StokRaporIcleri.h"

namespace onm {

using namespace stokrapor;

namespace {

// The net quantity of one card and unit and how many movements made it.
struct BirimMiktari {
    QString birim;
    double miktar = 0;
    qlonglong adet = 0;
};

// What the balance needs of one card key: its units in order (a slice of the list of all
// units) and its purchase cost.
struct KartToplami {
    int ilkBirim = 0;
    int birimSayisi = 0;
    QVariant ortalama, maks, min;
};

// The card keys met, each numbered from 0 as first met, found again by their bytes: 100,000
// cards are looked up three times, and a table of strings spends that long on cache misses.
class AnahtarDizini {
  public:
    // The key's number, a new one for a key not met yet.
    int ekle(QByteArrayView anahtar) {
        if ((sayi() + 1) * 2 > static_cast<int>(yuvalar_.size())) {
            buyut();
        }
        const std::size_t h = qHash(anahtar);
        std::size_t i = h & (yuvalar_.size() - 1);
        while (yuvalar_[i] != 0) {
            if (ayni(yuvalar_[i] - 1, h, anahtar)) {
                return yuvalar_[i] - 1;
            }
            i = (i + 1) & (yuvalar_.size() - 1);
        }
        yuvalar_[i] = sayi() + 1;
        ozetler_.push_back(h);
        baslar_.push_back(static_cast<int>(baytlar_.size()));
        baytlar_.append(anahtar);
        return sayi() - 1;
    }
    // The key's number, or -1 for a key not met.
    int bul(QByteArrayView anahtar) const {
        if (yuvalar_.empty()) {
            return -1;
        }
        const std::size_t h = qHash(anahtar);
        for (std::size_t i = h & (yuvalar_.size() - 1); yuvalar_[i] != 0;
             i = (i + 1) & (yuvalar_.size() - 1)) {
            if (ayni(yuvalar_[i] - 1, h, anahtar)) {
                return yuvalar_[i] - 1;
            }
        }
        return -1;
    }
    int sayi() const { return static_cast<int>(ozetler_.size()); }
    QByteArrayView anahtar(int no) const {
        const int son = no + 1 < sayi() ? baslar_[static_cast<std::size_t>(no) + 1]
                                        : static_cast<int>(baytlar_.size());
        const int bas = baslar_[static_cast<std::size_t>(no)];
        return QByteArrayView(baytlar_).sliced(bas, son - bas);
    }

  private:
    bool ayni(int no, std::size_t h, QByteArrayView anahtar) const {
        return ozetler_[static_cast<std::size_t>(no)] == h && this->anahtar(no) == anahtar;
    }
    void buyut() {
        yuvalar_.assign(std::max<std::size_t>(1024, yuvalar_.size() * 2), 0);
        for (int no = 0; no < sayi(); ++no) {
            std::size_t i = ozetler_[static_cast<std::size_t>(no)] & (yuvalar_.size() - 1);
            while (yuvalar_[i] != 0) {
                i = (i + 1) & (yuvalar_.size() - 1);
            }
            yuvalar_[i] = no + 1;
        }
    }

    std::vector<int> yuvalar_;  // a key's number + 1, 0 where empty
    std::vector<std::size_t> ozetler_;
    std::vector<int> baslar_;
    QByteArray baytlar_;
};

struct MizanToplamlari {
    std::vector<BirimMiktari> birimler;
    AnahtarDizini anahtarlar;
    std::vector<KartToplami> kartlar;  // by the key's number

    KartToplami& kart(QByteArrayView anahtar) {
        const auto no = static_cast<std::size_t>(anahtarlar.ekle(anahtar));
        if (no == kartlar.size()) {
            kartlar.emplace_back();
        }
        return kartlar[no];
    }
    const KartToplami* bul(QByteArrayView anahtar) const {
        const int no = anahtarlar.bul(anahtar);
        return no < 0 ? nullptr : &kartlar[static_cast<std::size_t>(no)];
    }
};

// Reads rows of card key, unit, quantity and count in card and unit order into the totals,
// adding up consecutive rows of one card and unit (a unit whose count adds up to 0 is left out).
// The engine's own GROUP BY costs SQLite more than the reading itself.
void birimleriOku(const QSqlDatabase& db, const Parca& p, MizanToplamlari& t, const Adim& adim) {
    SatirOkuyucu s(db, p);
    QByteArray onceki;
    KartToplami* kart = nullptr;
    BirimMiktari b;
    const auto birimiBitir = [&] {
        if (kart != nullptr && b.adet > 0) {
            t.birimler.push_back(std::move(b));
            ++kart->birimSayisi;
        }
        b = {};
    };
    while (s.sonraki()) {
        const QByteArrayView sid = s.bayt(0);
        QString birim = s.tekrarli(1);
        const bool yeniKart = kart == nullptr || sid != onceki;
        if (yeniKart || birim != b.birim) {
            birimiBitir();
            if (yeniKart) {
                if (adim) {
                    adim();
                }
                kart = &t.kart(sid);
                kart->ilkBirim = static_cast<int>(t.birimler.size());
                onceki.truncate(0);
                onceki.append(sid);
            }
            b.birim = std::move(birim);
        }
        b.miktar += s.sayi(2);
        b.adet += s.tamsayi(3);
    }
    birimiBitir();
}

// The server adds up the kept rows faster than they travel to the program; SQLite reads them
// faster than its GROUP BY adds them up. The readers take either: grouped rows come one a key.
bool sunucuGruplar(const QSqlDatabase& db) {
    return sunucuMu(db);
}

void depoFiltresi(Parca& p, const QString& sutun, const StokMizanFiltresi& f) {
    if (!kirpik(f.depo).isEmpty()) {
        p.ekle(QStringLiteral(" AND ") + sutun + QStringLiteral(" = ?"), kirpik(f.depo));
    }
}

// The ledger's movements per card and unit (of one warehouse) under a date condition.
Parca defterMiktarlari(const StokMizanFiltresi& f, const QString& tarihKosulu, bool dis) {
    Parca p;
    p += QStringLiteral(
             "SELECT s.Stok_Kodu, COALESCE(s.Birim1, ''), SUM(COALESCE(s.Giren1 - s.Cikan1, 0)), "
             "COUNT(*) FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
             "s.Stok_Kodu IS NOT NULL AND ") +
         tarihKosulu;
    p.degerler << f.bas << f.bit;
    depoFiltresi(p, QStringLiteral("s.Depo_Kodu"), f);
    p += QStringLiteral(" GROUP BY s.Stok_Kodu, COALESCE(s.Birim1, '')");
    if (!dis) {
        p += QStringLiteral(" ORDER BY s.Stok_Kodu, COALESCE(s.Birim1, '')");
    }
    return p;
}

const QString AralikIci = QStringLiteral("k.Tarih BETWEEN ? AND ?");
const QString AralikDisi = QStringLiteral("(k.Tarih IS NULL OR k.Tarih < ? OR k.Tarih > ?)");

// How many postings meet the condition, counted no further than `sinir`.
qlonglong kayitSayisi(const QSqlDatabase& db, const QString& kosul, const StokMizanFiltresi& f,
                      qlonglong sinir) {
    return tekDeger(db,
                    QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Kayit k WHERE ") + kosul +
                        QStringLiteral(" LIMIT ?) x"),
                    {f.bas, f.bit, sinir})
        .toLongLong();
}

// The kept balances per card and unit, less the movements dated outside the range; a unit
// that moved only outside the range is left out.
void tutulanMiktarlar(const QSqlDatabase& db, const StokMizanFiltresi& f, bool disariVar,
                      MizanToplamlari& t, const Adim& adim) {
    QHash<QString, std::pair<double, qlonglong>> disaridakiler;
    if (disariVar) {
        SatirOkuyucu s(db, defterMiktarlari(f, AralikDisi, true));
        while (s.sonraki()) {
            disaridakiler.insert(s.metin(0) + QChar(0x1f) + s.metin(1), {s.sayi(2), s.tamsayi(3)});
        }
    }
    Parca p;
    if (sunucuGruplar(db)) {
        p += QStringLiteral(
            "SELECT Stok_Kodu, Birim1, SUM(Miktar), SUM(Adet) FROM Stok_Bakiye "
            "WHERE Adet <> 0");
        depoFiltresi(p, QStringLiteral("Depo_Kodu"), f);
        p += QStringLiteral(
            " GROUP BY Stok_Kodu, Birim1 HAVING SUM(Adet) > 0 ORDER BY Stok_Kodu, Birim1");
    } else {
        p += QStringLiteral(
            "SELECT Stok_Kodu, Birim1, Miktar, Adet FROM Stok_Bakiye WHERE Adet <> 0");
        depoFiltresi(p, QStringLiteral("Depo_Kodu"), f);
        p += QStringLiteral(" ORDER BY Stok_Kodu, Birim1, Depo_Kodu");
    }
    birimleriOku(db, p, t, adim);
    if (disaridakiler.isEmpty()) {
        return;
    }
    // Take the outside movements away and drop the units left without movements.
    std::vector<BirimMiktari> kalan;
    kalan.reserve(t.birimler.size());
    for (int no = 0; no < t.anahtarlar.sayi(); ++no) {
        KartToplami* k = &t.kartlar[static_cast<std::size_t>(no)];
        const QString sid = QString::fromUtf8(t.anahtarlar.anahtar(no));
        const int ilk = static_cast<int>(kalan.size());
        for (int i = k->ilkBirim; i < k->ilkBirim + k->birimSayisi; ++i) {
            BirimMiktari b = t.birimler[static_cast<std::size_t>(i)];
            const auto d = disaridakiler.constFind(sid + QChar(0x1f) + b.birim);
            if (d != disaridakiler.cend()) {
                b.miktar -= d->first;
                b.adet -= d->second;
            }
            if (b.adet > 0) {
                kalan.push_back(std::move(b));
            }
        }
        k->ilkBirim = ilk;
        k->birimSayisi = static_cast<int>(kalan.size()) - ilk;
    }
    t.birimler = std::move(kalan);
}

// One average purchase cost per card over every live entry of one kind (AlisTuru), every date
// and warehouse, with its highest and lowest unit price.
struct AlisToplami {
    double tutar = 0;
    qlonglong tutarAdet = 0;
    double giren = 0;
    QVariant maks, min;

    bool ortalamaVar() const { return tutarAdet > 0 && !stokBakiyesiSifirMi(giren); }

    // Onto the card: its purchases whenever they give an average, its openings below nothing
    // only while nothing else gives one, whichever kind comes first.
    void yaz(KartToplami& k, AlisTuru tur) const {
        if (k.ortalama.isValid() && (tur == AlisTuru::EksiAcilis || !ortalamaVar())) {
            return;
        }
        if (ortalamaVar()) {
            k.ortalama = tutar / giren;
        }
        k.maks = maks;
        k.min = min;
    }
};

// The kind a row of the sums carries.
AlisTuru alisTuruDegeri(qlonglong tur) {
    return tur == static_cast<int>(AlisTuru::EksiAcilis) ? AlisTuru::EksiAcilis : AlisTuru::Alis;
}

// Rows of card key, kind, amount, how many amounts, quantity taken in, highest and lowest price.
void maliyetleriOku(const QSqlDatabase& db, const QString& sql, MizanToplamlari& t,
                    const Adim& adim) {
    SatirOkuyucu s(db, Parca{sql, {}});
    while (s.sonraki()) {
        AlisToplami a{s.sayi(2), s.tamsayi(3), s.sayi(4), s.sayiYaDaBos(5), s.sayiYaDaBos(6)};
        a.yaz(t.kart(s.bayt(0)), alisTuruDegeri(s.tamsayi(1)));
        if (adim) {
            adim();
        }
    }
}

// From the ledger's entries.
void defterMaliyetleri(const QSqlDatabase& db, MizanToplamlari& t, const Adim& adim) {
    const QString tur = alisTuru();
    maliyetleriOku(db,
                   QStringLiteral("SELECT k.B_MID, %1, SUM(c.Tutar_Ytl), COUNT(c.Tutar_Ytl), "
                                  "SUM(s.Giren1), MAX(c.B_Fiyat), MIN(c.B_Fiyat) FROM Kayit k "
                                  "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No JOIN Stok_H s ON "
                                  "s.Kayit_No = k.Kayit_No WHERE %2 GROUP BY k.B_MID, %1")
                       .arg(tur, stokAlisKosulu()),
                   t, adim);
}

// From the kept sums per card, kind and price, in that order: a kind's rows added up here, the
// lowest and highest price the first and last of its priced rows.
void tutulanMaliyetler(const QSqlDatabase& db, MizanToplamlari& t, const Adim& adim) {
    if (sunucuGruplar(db)) {
        maliyetleriOku(
            db,
            QStringLiteral("SELECT Stok_Kodu, Eksi_Acilis, SUM(Tutar), SUM(Tutar_Adet), "
                           "SUM(Giren), MAX(CASE WHEN Fiyat_Adet > 0 THEN Fiyat END), MIN(CASE "
                           "WHEN Fiyat_Adet > 0 THEN Fiyat END) FROM Stok_Alis_Ozeti WHERE Adet > "
                           "0 GROUP BY Stok_Kodu, Eksi_Acilis"),
            t, adim);
        return;
    }
    SatirOkuyucu s(db,
                   Parca{QStringLiteral("SELECT Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, "
                                        "Tutar_Adet, Giren, Fiyat_Adet FROM Stok_Alis_Ozeti "
                                        "WHERE Adet > 0 ORDER BY Stok_Kodu, Eksi_Acilis, Fiyat"),
                         {}});
    QByteArray onceki;
    KartToplami* kart = nullptr;
    qlonglong tur = 0;
    AlisToplami a;
    const auto bitir = [&] {
        if (kart != nullptr) {
            a.yaz(*kart, alisTuruDegeri(tur));
        }
        a = {};
    };
    while (s.sonraki()) {
        const QByteArrayView sid = s.bayt(0);
        const bool yeniKart = kart == nullptr || sid != onceki;
        if (yeniKart || s.tamsayi(1) != tur) {
            bitir();
            tur = s.tamsayi(1);
        }
        if (yeniKart) {
            if (adim) {
                adim();
            }
            kart = &t.kart(sid);
            onceki.truncate(0);
            onceki.append(sid);
        }
        a.tutar += s.sayi(3);
        a.tutarAdet += s.tamsayi(4);
        a.giren += s.sayi(5);
        if (s.tamsayi(6) > 0) {
            const double fiyat = s.sayi(2);
            if (a.min.isNull()) {
                a.min = fiyat;
            }
            a.maks = fiyat;
        }
    }
    bitir();
}

MizanToplamlari mizanToplamlari(const QSqlDatabase& db, const StokMizanFiltresi& f,
                                MizanKaynagi kaynak, const Adim& adim) {
    // The kept balances less the movements outside the range, unless fewer postings lie in the
    // range than outside it: then the range's movements are fewer to read.
    constexpr qlonglong Sinir = 200000;
    MizanToplamlari t;
    const qlonglong disarida = kaynak == MizanKaynagi::Defter ? Sinir
                               : kaynak == MizanKaynagi::Tutulan
                                   ? kayitSayisi(db, AralikDisi, f, 1)
                                   : kayitSayisi(db, AralikDisi, f, Sinir);
    if (kaynak == MizanKaynagi::Tutulan || disarida == 0 ||
        (disarida < Sinir && kayitSayisi(db, AralikIci, f, disarida + 1) > disarida)) {
        tutulanMiktarlar(db, f, disarida > 0, t, adim);
    } else {
        birimleriOku(db, defterMiktarlari(f, AralikIci, false), t, adim);
    }
    if (kaynak == MizanKaynagi::Defter) {
        defterMaliyetleri(db, t, adim);
    } else {
        tutulanMaliyetler(db, t, adim);
    }
    return t;
}

// A card as read for the rows of its units.
struct MizanKarti {
    QString kod, ad, grup, aciklama, birim, sid;
};

ListeSatiri mizanSatiri(const MizanKarti& kart, const QString& birim, double miktar,
                        const KartToplami* c) {
    ListeSatiri r;
    r.degerler.reserve(13);
    r.degerler << QString() << kart.kod << kart.ad << kart.grup << kart.aciklama << miktar
               << (birim.isEmpty() ? kart.birim : birim) << kart.sid << kart.sid;
    if (c != nullptr) {
        r.degerler << c->ortalama << c->maks << c->min << carpim(c->ortalama, miktar);
    } else {
        r.degerler << QVariant() << QVariant() << QVariant() << QVariant();
    }
    return r;
}

// The live cards the filters leave, with the given columns.
Parca mizanKartlari(const QSqlDatabase& db, const StokMizanFiltresi& f, const QString& sutunlar) {
    Parca p;
    p += QStringLiteral("SELECT ") + sutunlar +
         QStringLiteral(
             " FROM Stok_Tanim t LEFT JOIN Gruplar g ON g.Grup = t.Stok_Grubu AND "
             "g.Ana_Hs = t.A_Hs WHERE t.Sil = 0");
    kartFiltreleri(db, p, f.stokKodu, f.stokAdi, f.barkod);
    if (!kirpik(f.grup).isEmpty()) {
        icindeEkle(db, p, QStringLiteral("g.Grupadi"), kirpik(f.grup));
    }
    return p;
}

bool kartSuzgeciVar(const StokMizanFiltresi& f) {
    return !kirpik(f.stokKodu).isEmpty() || !kirpik(f.stokAdi).isEmpty() ||
           !kirpik(f.barkod).isEmpty() || !kirpik(f.grup).isEmpty();
}

// Every live card once per unit of its movements (once when it has none), in code order.
std::vector<ListeSatiri> stokSekli(const QSqlDatabase& db, const StokMizanFiltresi& f,
                                   const Adim& adim, MizanKaynagi kaynak) {
    const MizanToplamlari t = mizanToplamlari(db, f, kaynak, adim);
    Parca p = mizanKartlari(
        db, f, QStringLiteral("t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Aciklama, t.Birim1, t.SID2"));
    p += QStringLiteral(" ORDER BY t.Stok_Kodu, t.SID2");
    SatirOkuyucu s(db, p);
    std::vector<ListeSatiri> satirlar;
    satirlar.reserve(t.birimler.size() + 16);
    MizanKarti kart;
    const auto ekle = [&](const QString& birim, double miktar, const KartToplami* c) {
        if (f.bakiyesizleriGizle && !(miktar > 0)) {
            return;
        }
        satirlar.push_back(mizanSatiri(kart, birim, miktar, c));
    };
    while (s.sonraki()) {
        if (adim) {
            adim();
        }
        const KartToplami* k = t.bul(s.bayt(5));
        kart = {s.metin(0), s.metin(1), s.tekrarli(2), s.tekrarli(3), s.tekrarli(4), s.metin(5)};
        if (k == nullptr || k->birimSayisi == 0) {
            ekle(QString(), 0.0, k);
            continue;
        }
        for (int i = k->ilkBirim; i < k->ilkBirim + k->birimSayisi; ++i) {
            const BirimMiktari& b = t.birimler[static_cast<std::size_t>(i)];
            ekle(b.birim, stokBakiyesi(b.miktar), k);
        }
    }
    return satirlar;
}

std::vector<ListeSatiri> lotSekli(const QSqlDatabase& db, const StokMizanFiltresi& f,
                                  const Adim& adim) {
    // The lot's average purchase price in the range, each posting counting once.
    Parca fiyat;
    fiyat += QStringLiteral("SELECT s.Lot_No, k.B_MID, ") +
             alisYoksaEksiAcilis(
                 QStringLiteral("k"), QStringLiteral("s"),
                 [](const QString& kosul) {
                     return QStringLiteral("AVG(CASE WHEN %1 THEN c.B_Fiyat END)").arg(kosul);
                 }) +
             QStringLiteral(
                 " FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No JOIN Stok_H s ON "
                 "s.Kayit_No = k.Kayit_No JOIN Stok_Tanim t ON t.SID2 = k.B_MID WHERE k.Sil = 0 "
                 "AND t.Sil = 0 AND k.B_Hs IN (153, 0)");
    fiyat += QStringLiteral(" AND k.Evrak_Kodu NOT IN (%1, %2)")
                 .arg(EvrakKodu::Satis_Irsaliyesi)
                 .arg(EvrakKodu::Alis_Irsaliyesi);
    fiyat.ekle(QStringLiteral(" AND k.Tarih BETWEEN ?"), f.bas);
    fiyat.ekle(QStringLiteral(" AND ?"), f.bit);
    fiyat += QStringLiteral(" GROUP BY s.Lot_No, k.B_MID");
    QHash<QString, QVariant> fiyatlar;
    {
        Sorgu s = oku(db, fiyat);
        while (s.sonraki()) {
            fiyatlar.insert(s.deger(0).toString() + QLatin1Char('|') + s.deger(1).toString(),
                            sayi(s.deger(2)));
        }
    }
    Parca p;
    p += QStringLiteral(
        "SELECT s.Lot_No, t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Aciklama, SUM(s.Giren1 - "
        "s.Cikan1), s.Birim1, t.SID2 FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No JOIN "
        "Stok_Tanim t ON t.SID2 = s.Stok_Kodu JOIN Gruplar g ON g.Grup = t.Stok_Grubu WHERE "
        "k.Sil = 0 AND t.Sil = 0 AND g.Ana_Hs = 153");
    p.ekle(QStringLiteral(" AND k.Tarih BETWEEN ?"), f.bas);
    p.ekle(QStringLiteral(" AND ?"), f.bit);
    if (f.lotNo) {
        p.ekle(QStringLiteral(" AND s.Lot_No = ?"), *f.lotNo);
    }
    kartFiltreleri(db, p, f.stokKodu, f.stokAdi, f.barkod);
    if (!kirpik(f.grup).isEmpty()) {
        icindeEkle(db, p, QStringLiteral("g.Grupadi"), kirpik(f.grup));
    }
    if (!kirpik(f.depo).isEmpty()) {
        p.ekle(QStringLiteral(" AND s.Depo_Kodu = ?"), kirpik(f.depo));
    }
    p += QStringLiteral(
        " GROUP BY s.Lot_No, t.Stok_Kodu, t.Stok_Adi, g.Grupadi, t.Aciklama, s.Birim1, t.SID2");
    p += QStringLiteral(" ORDER BY t.Stok_Kodu, s.Lot_No, t.SID2, s.Birim1");
    Sorgu s = oku(db, p);
    std::vector<ListeSatiri> satirlar;
    while (s.sonraki()) {
        const double miktar = stokBakiyesi(s.deger(5).toDouble());
        if (f.bakiyesizleriGizle && !(miktar > 0)) {
            continue;
        }
        const QString lot = s.deger(0).toString();
        const QString sid = s.deger(7).toString();
        const QVariant ortalama = fiyatlar.value(lot + QLatin1Char('|') + sid);
        ListeSatiri r;
        r.degerler = {QString(),
                      s.deger(0).toLongLong(),
                      s.deger(1).toString(),
                      s.deger(2).toString(),
                      s.deger(3).toString(),
                      s.deger(4).toString(),
                      miktar,
                      s.deger(6).toString(),
                      sid,
                      ortalama,
                      carpim(ortalama, miktar)};
        satirlar.push_back(std::move(r));
        if (adim) {
            adim();
        }
    }
    return satirlar;
}

}  // namespace

const std::vector<ListeSutunu>& stokMizanSutunlari(bool lot) {
    using T = SutunTuru;
    static const std::vector<ListeSutunu> stok{
        {"Boş", 0, Orta, Orta, T::Metin},       {"Stok Kodu", 1000, Orta, Orta, T::Metin},
        {"Stok Adı", 3000, Sol, Sol, T::Metin}, {"Grubu", 2000, Sol, Sol, T::Metin},
        {"Açıklama", 3000, Sol, Sol, T::Metin}, {"Miktar", 1000, Orta, Orta, T::Miktar},
        {"Birim", 1000, Orta, Orta, T::Metin},  {"SID2", 0, Orta, Orta, T::Metin},
        {"SID2", 0, Orta, Orta, T::Metin},      {"Ort.Al.Fyt.", 1200, Sag, Sag, T::Fiyat},
        {"Maks.Al.", 1200, Sag, Sag, T::Fiyat}, {"Min.Al.", 1200, Sag, Sag, T::Fiyat},
        {"Tutar", 1200, Sag, Sag, T::Tutar}};
    static const std::vector<ListeSutunu> lotlu{
        {"Boş", 0, Orta, Orta, T::Metin},          {"Lot No.", 1000, Orta, Orta, T::Tamsayi},
        {"Stok Kodu", 1000, Orta, Orta, T::Metin}, {"Stok Adı", 3000, Sol, Sol, T::Metin},
        {"Grubu", 2000, Sol, Sol, T::Metin},       {"Açıklama", 3000, Sol, Sol, T::Metin},
        {"Miktar", 1000, Orta, Orta, T::Miktar},   {"Birim", 1000, Orta, Orta, T::Metin},
        {"SID2", 0, Orta, Orta, T::Metin},         {"Brm.Fyt.", 1200, Sag, Sag, T::Tutar},
        {"Tutar", 1200, Sag, Sag, T::Tutar}};
    return lot ? lotlu : stok;
}

std::vector<ListeSatiri> stokMizani(const QSqlDatabase& db, const StokMizanFiltresi& f,
                                    const Adim& adim, MizanKaynagi kaynak) {
    return f.lot ? lotSekli(db, f, adim) : stokSekli(db, f, adim, kaynak);
}

int stokMizanAdimlari(const QSqlDatabase& db, const StokMizanFiltresi& f) {
    if (f.lot) {
        return 0;
    }
    // The kept balances and purchase sums hold at most a card each for the live cards (and as
    // many again for deleted ones: an estimate).
    const int kartlar =
        tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim WHERE Sil = 0")).toInt();
    int gosterilen = kartlar;
    if (kartSuzgeciVar(f)) {
        const Parca p = mizanKartlari(db, f, QStringLiteral("COUNT(*)"));
        Sorgu s = oku(db, p);
        gosterilen = s.sonraki() ? s.deger(0).toInt() : 0;
    }
    return 2 * kartlar + gosterilen;
}

double stokMizanToplami(const std::vector<ListeSatiri>& satirlar, bool lot) {
    const int sutun = lot ? LotSutunu::Tutar : MizanSutunu::Tutar;
    double toplam = 0;
    for (const ListeSatiri& r : satirlar) {
        toplam += gosterilenSayi(r, sutun, stokMizanSutunlari(lot));
    }
    return toplam;
}

SayfaDokumu stokMizanHucreleri(const std::vector<ListeSatiri>& satirlar, bool lot,
                               const QDate& bugun) {
    SayfaDokumu d;
    d.ilkSutunuSil = !lot;
    d.hucreler.push_back({lot ? QStringLiteral("G2") : QStringLiteral("F2"), bugun});
    namespace M = MizanSutunu;
    namespace L = LotSutunu;
    const std::vector<int> sutunlar =
        lot ? std::vector<int>{L::LotNo,  L::StokKodu, L::StokAdi, L::Grubu, L::Aciklama,
                               L::Miktar, L::Birim,    L::Fiyat,   L::Tutar}
            : std::vector<int>{M::StokKodu, M::StokAdi, M::Grubu,    M::Aciklama,
                               M::Miktar,   M::Birim,   M::Ortalama, M::Tutar};
    const auto& duzen = stokMizanSutunlari(lot);
    int satir = 5;
    for (const ListeSatiri& r : satirlar) {
        sayfaSatiri(d.hucreler, satir++, r, sutunlar, &duzen);
    }
    // The total under the amounts, as the window shows it, its caption beside it.
    const int tutarSutunu = static_cast<int>(sutunlar.size());
    d.hucreler.push_back({hucreAdresi(satir, tutarSutunu - 1), QStringLiteral("TOPLAM")});
    d.hucreler.push_back({hucreAdresi(satir, tutarSutunu),
                          sayfaDegeri(stokMizanToplami(satirlar, lot), SutunTuru::Tutar)});
    return d;
}

}  // namespace onm
