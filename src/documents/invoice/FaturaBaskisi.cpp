#include "documents/invoice/FaturaBaskisi.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

#include "core/YaziyaCevir.h"
#include "documents/EvrakModeli.h"
#include "documents/Ondalik.h"
#include "login/Guncelleme.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// The error the spreadsheet gave for a position that is no cell.
constexpr int GecersizKonum = 1004;

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

QVariant sayiOlarak(const QString& m) {
    const std::optional<Ondalik> s = Ondalik::oku(m.trimmed());
    return s ? QVariant(s->sayi()) : QVariant();
}

struct Hesap {
    QString tamUnvan, adres, ilce, vergiD, vergiNo, sehir;
};

Sorgu hesapSorgusu(const QSqlDatabase& db, const BaskiGirdisi& g) {
    bool sayi = false;
    const int ana = g.anaHesap.trimmed().toInt(&sayi);
    // By the key, never the title: two accounts may share one. A key that is no number
    // matches no account. The group is not compared: a card moved to another group without
    // its documents still prints on them.
    return Sorgu(db,
                 QStringLiteral("SELECT TAMUNVAN, Adres, Sehir, Ilce, Vergi_D, Vergi_No FROM "
                                "Hesaplar WHERE Ana_Hs = ? AND MID1 = ? AND Sil = 0 ORDER BY "
                                "Sira_No"),
                 {sayi ? ana : -1, g.hesap.trimmed()});
}

std::optional<Hesap> hesapOku(const QSqlDatabase& db, const BaskiGirdisi& g) {
    Sorgu q = hesapSorgusu(db, g);
    q.calistir();
    if (!q.sonraki()) {
        return std::nullopt;
    }
    Hesap h{metin(q.deger(0)), metin(q.deger(1)), metin(q.deger(3)),
            metin(q.deger(4)), metin(q.deger(5)), {}};
    const QString kod = metin(q.deger(2)).trimmed();
    if (!kod.isEmpty()) {
        h.sehir = metin(
            tekDeger(db, QStringLiteral("SELECT il FROM Plk_Kod_Yi WHERE Plaka_Kod = ?"), {kod}));
    }
    return h;
}

QVariant dovizKuru(const BaskiGirdisi& g, const BaskiKurallari& k) {
    if (!k.usdKuruSayi) {
        return QStringLiteral("USD : ") + g.usdKuru + QStringLiteral(" / EURO : ") + g.euroKuru;
    }
    return g.paraBirimi == QLatin1String("USD") ? sayiOlarak(g.usdKuru) : QVariant();
}

QHash<QString, QVariant> baslikDegerleri(const BaskiGirdisi& g, const Hesap& h,
                                         const BaskiKurallari& k) {
    const std::optional<Ondalik> genel = Ondalik::oku(g.genelToplam.trimmed());
    QHash<QString, QVariant> degerler{
        {QStringLiteral("TAMUNVAN"), h.tamUnvan},
        {QStringLiteral("Ftr_No"), g.ftrNo.trimmed()},
        {QStringLiteral("Ftr_Tarihi"), g.tarih.trimmed()},
        {QStringLiteral("Aciklama"), g.aciklama.trimmed()},
        {QStringLiteral("Toplam"), sayiOlarak(g.toplam)},
        {QStringLiteral("Isk_Toplam"), sayiOlarak(g.iskToplam)},
        {QStringLiteral("Ara_Toplam"), sayiOlarak(g.araToplam)},
        {QStringLiteral("Kdv_Toplam"), sayiOlarak(g.kdvToplam)},
        {QStringLiteral("Genel_Toplam"), sayiOlarak(g.genelToplam)},
        {QStringLiteral("Adres"), h.adres},
        {QStringLiteral("İlçe"), h.ilce},
        {QStringLiteral("Sehir"), h.sehir},
        {QStringLiteral("V_Dairesi"), h.vergiD},
        {QStringLiteral("V_No"), h.vergiNo},
        // The total is the YTL figure whatever the document's currency (lines are priced
        // at the rate), so it is spelled in YTL.
        {QStringLiteral("ToplamMetni"), YAZIYACEVIR(genel ? genel->sayi() : 0.0, ParaYtl)},
    };
    if (k.vadeVeAciklama) {
        degerler.insert(QStringLiteral("Vade_Tarihi"), g.vade.trimmed());
    }
    // A field without a value here is left out, as one the layout does not print.
    if (const QVariant kur = dovizKuru(g, k); kur.isValid()) {
        degerler.insert(QStringLiteral("Doviz_Kuru"), kur);
    }
    return degerler;
}

// The grid column of each line field, and whether it prints as a number.
struct KalemAlani {
    const char* ad;
    int sutun;
    bool sayi;
};

const KalemAlani kalemAlanlari[] = {
    {"Stok_Kodu", KalemStokKodu, false},
    {"Stok_Adi", KalemStokAdi, false},
    {"Stok_Aciklama", KalemAciklama, false},
    {"Miktar", KalemMiktar, true},
    {"Birim", KalemBirim, false},
    {"Birim_Fiyat", KalemBirimFiyat, true},
    {"Kdv", KalemKdvOrani, true},
    {"Isk_Oran", KalemIskontoOrani, true},
    {"Isk", KalemIskonto, true},
    {"Tutar", KalemTutar, true},
};

const KalemAlani* kalemAlani(const QString& ad, const BaskiKurallari& k) {
    for (const KalemAlani& a : kalemAlanlari) {
        if (a.sutun == KalemAciklama && !k.vadeVeAciklama) {
            continue;
        }
        if (ad == QString::fromUtf8(a.ad)) {
            return &a;
        }
    }
    return nullptr;
}

// A line's value in a column; an empty discount prints 0, and a price or amount that includes
// VAT prints without it where the document's rules say so.
QVariant kalemDegeri(const QStringList& kalem, const KalemAlani& a, bool kdvsiz) {
    QString deger = kalem.value(a.sutun);
    if (a.sutun == KalemIskonto && deger.trimmed().isEmpty()) {
        deger = QStringLiteral("0");
    }
    if (!a.sayi) {
        return deger;
    }
    if (kdvsiz && (a.sutun == KalemBirimFiyat || a.sutun == KalemTutar)) {
        const std::optional<Ondalik> brut = Ondalik::oku(deger.trimmed());
        const std::optional<Ondalik> kdv = Ondalik::oku(kalem.value(KalemKdvOrani).trimmed());
        if (brut && kdv) {
            // Divided by 100 + rate, then times 100: the quotient stays exact to its decimals.
            const std::optional<Ondalik> net = bol(*brut * Ondalik(100), Ondalik(100) + *kdv);
            return net ? QVariant(net->sayi()) : QVariant();
        }
    }
    return sayiOlarak(deger);
}

[[noreturn]] void konumHatasi(const QString& alan, const QString& konum) {
    throw VeriHatasi(GecersizKonum,
                     QStringLiteral("Dizayn konumu geçersiz: %1 %2").arg(alan, konum));
}

// The cells of an A1 reference or range ("B6", "B6:D7"); a range gets the value in every cell.
QStringList hucreler(const QString& alan, const QString& konum) {
    static const QRegularExpression desen(QStringLiteral(
        "\\A\\$?([A-Za-z]{1,3})\\$?(\\d{1,7})(?::\\$?([A-Za-z]{1,3})\\$?(\\d{1,7}))?\\z"));
    const QRegularExpressionMatch m = desen.match(konum.trimmed());
    if (!m.hasMatch()) {
        konumHatasi(alan, konum);
    }
    auto sutunNo = [](const QString& harf) {
        int n = 0;
        for (const QChar c : harf.toUpper()) {
            n = n * 26 + (c.unicode() - 'A' + 1);
        }
        return n;
    };
    auto sutunAdi = [](int n) {
        QString ad;
        for (; n > 0; n = (n - 1) / 26) {
            ad.prepend(QChar('A' + (n - 1) % 26));
        }
        return ad;
    };
    const int c1 = sutunNo(m.captured(1));
    const int r1 = m.captured(2).toInt();
    const int c2 = m.captured(3).isEmpty() ? c1 : sutunNo(m.captured(3));
    const int r2 = m.captured(4).isEmpty() ? r1 : m.captured(4).toInt();
    if (r1 < 1 || r2 < 1 || c1 > 16384 || c2 > 16384 ||
        (c2 - c1 + 1) * qint64(r2 - r1 + 1) > 10000) {
        konumHatasi(alan, konum);
    }
    QStringList sonuc;
    for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r) {
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
            sonuc << sutunAdi(c) + QString::number(r);
        }
    }
    return sonuc;
}

}  // namespace

QString dizaynSablonu(const QString& dizayn) {
    const QString ad = dizayn.trimmed() + QStringLiteral(".xlsx");
    return gecerliSablonAdi(ad) ? ad : QString();
}

namespace {

// The row of a cell address ("J40" -> 40).
int satirNo(const QString& hucre) {
    int i = 0;
    while (i < hucre.size() && hucre[i].isLetter()) {
        ++i;
    }
    return hucre.mid(i).toInt();
}

// The fields that stand under the line table and must move below its last line.
bool altAlan(const QString& alan) {
    static const QStringList alanlar{QStringLiteral("Toplam"),       QStringLiteral("Isk_Toplam"),
                                     QStringLiteral("Ara_Toplam"),   QStringLiteral("Kdv_Toplam"),
                                     QStringLiteral("Genel_Toplam"), QStringLiteral("ToplamMetni")};
    return alanlar.contains(alan);
}

// The line table ends above the first totals row below its first line. Rows for the lines it
// cannot hold go in above its last row, so that row keeps its closing border; everything from
// there down moves with them.
void satirlariAc(BaskiSayfasi& sayfa, int ilkSatir, int satirSayisi,
                 const std::vector<int>& altSatirlar) {
    int altSinir = 0;
    for (const int r : altSatirlar) {
        if (r > ilkSatir && (altSinir == 0 || r < altSinir)) {
            altSinir = r;
        }
    }
    const int fazla = ilkSatir + satirSayisi - altSinir;
    if (altSinir == 0 || fazla <= 0) {
        return;
    }
    sayfa.ekSatirYeri = std::max(ilkSatir + 1, altSinir - 1);
    sayfa.ekSatir = fazla;
    for (HucreYazimi& y : sayfa.yazimlar) {
        const int r = satirNo(y.first);
        if (r >= sayfa.ekSatirYeri) {
            y.first = y.first.left(y.first.size() - QString::number(r).size()) +
                      QString::number(r + fazla);
        }
    }
}

}  // namespace

std::optional<BaskiSayfasi> baskiHucreleri(const QSqlDatabase& db, const BaskiGirdisi& g,
                                           const BaskiKurallari& k) {
    const std::optional<Hesap> hesap = hesapOku(db, g);
    if (!hesap) {
        return std::nullopt;
    }
    const QHash<QString, QVariant> baslik = baslikDegerleri(g, *hesap, k);
    BaskiSayfasi sayfa;
    std::vector<HucreYazimi>& yazimlar = sayfa.yazimlar;
    int ilkSatir = 0;
    QString sutunlar[std::size(kalemAlanlari)];
    std::vector<int> altSatirlar;
    Sorgu q(
        db,
        QStringLiteral("SELECT Alan_Adi, Konum, Durum FROM Dzyn WHERE Dzyn_Adi = ? ORDER BY ID"),
        {g.dizayn});
    q.calistir();
    while (q.sonraki()) {
        const QString alan = metin(q.deger(0));
        const QString konum = metin(q.deger(1));
        const bool basilir = !q.deger(2).isNull() && q.deger(2).toInt() == 1;
        if (alan == QLatin1String("Kalemler")) {
            bool tamam = false;
            ilkSatir = konum.trimmed().toInt(&tamam);
            if (!tamam) {
                throw VeriHatasi(HataNo::TurUyusmazligi,
                                 QStringLiteral("Kalemler konumu sayı değil: %1").arg(konum));
            }
        } else if (!basilir) {
            continue;
        } else if (const auto b = baslik.constFind(alan); b != baslik.cend()) {
            for (const QString& hucre : hucreler(alan, konum)) {
                yazimlar.emplace_back(hucre, *b);
                if (altAlan(alan)) {
                    altSatirlar.push_back(satirNo(hucre));
                }
            }
        } else if (const KalemAlani* a = kalemAlani(alan, k)) {
            const QString harf = konum.trimmed().left(1);
            if (!harf.isEmpty()) {
                sutunlar[a - kalemAlanlari] = harf;
            }
        }
    }
    const bool kdvsiz = k.kdvsizKalemler && g.kdvDahil;
    const auto tutarsiz = std::find_if(g.kalemler.begin(), g.kalemler.end(), [](const auto& kalem) {
        return kalem.value(KalemTutar).trimmed().isEmpty();
    });
    satirlariAc(sayfa, ilkSatir, static_cast<int>(tutarsiz - g.kalemler.begin()), altSatirlar);
    int satir = ilkSatir;
    for (const QStringList& kalem : g.kalemler) {
        if (kalem.value(KalemTutar).trimmed().isEmpty()) {
            break;
        }
        for (size_t i = 0; i < std::size(kalemAlanlari); ++i) {
            if (sutunlar[i].isEmpty()) {
                continue;
            }
            const KalemAlani& a = kalemAlanlari[i];
            const QString hucre = sutunlar[i] + QString::number(satir);
            const QStringList adres = hucreler(QString::fromUtf8(a.ad), hucre);
            yazimlar.emplace_back(adres.first(), kalemDegeri(kalem, a, kdvsiz));
        }
        ++satir;
    }
    return sayfa;
}

}  // namespace onm
