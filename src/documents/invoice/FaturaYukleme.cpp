#include "documents/invoice/FaturaYukleme.h"

#include "core/Kodlar.h"
#include "documents/BelgeBagi.h"
#include "documents/BelgeKaydi.h"
#include "documents/GorunenMiktar.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace onm {
namespace {

const Ondalik Yuz(100);

std::optional<Ondalik> sayi(const QVariant& v) {
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    if (v.isNull() || !tamam) {
        return std::nullopt;
    }
    return Ondalik::sayidan(d);
}

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A whole stored number (a record or lot number) as plain text.
QString tamMetin(const QVariant& v) {
    const std::optional<Ondalik> s = sayi(v);
    return s ? s->duzMetin() : metin(v).trimmed();
}

const YuklemeTuru faturaKurallari[] = {
    {IslemKodu::Alis_Kalemi, IslemKodu::Alis_Kdv, EvrakKodu::Alis_Faturasi, &AlisFaturasi, false},
    {IslemKodu::Satis_Kalemi, IslemKodu::Satis_Kdv, EvrakKodu::Satis_Faturasi, &SatisFaturasi,
     true},
    {IslemKodu::Satis_Iade_Kalemi, IslemKodu::Satis_Iade_Kdv, EvrakKodu::Satis_Iade_Faturasi,
     &SatisIadeFaturasi, false},
    {IslemKodu::Alis_Iade_Kalemi, IslemKodu::Alis_Iade_Kdv, EvrakKodu::Alis_Iade_Faturasi,
     &AlisIadeFaturasi, true},
};

const YuklemeTuru* turKurali(std::span<const YuklemeTuru> kurallar, int islemKodu, int evrakKodu) {
    for (const YuklemeTuru& k : kurallar) {
        if ((islemKodu == k.kalem || islemKodu == k.diger) && evrakKodu == k.evrakKodu) {
            return &k;
        }
    }
    return nullptr;
}

// The quantity column that moved: the second unit's when it is not 0.
const YuklemeTuru* kalemKurali(std::span<const YuklemeTuru> kurallar, int islemKodu) {
    for (const YuklemeTuru& k : kurallar) {
        if (islemKodu == k.kalem || islemKodu == k.diger) {
            return &k;
        }
    }
    return nullptr;
}

// Lines: the live postings of the number with a stock row. A line whose card was deleted or
// whose depot is not (or no longer) defined loads all the same: a re-save leaves out no line
// it would not void, so the VAT posting always matches the lines.
const QString KalemSorgusu = QStringLiteral(
    "SELECT Kayit.Kayit_No, Kayit.Tarih, Kayit.Evrak_Kodu, Kayit.islem_Kod, Kayit.A_Gr, "
    "Kayit.A_MID, Kayit.B_Gr, Kayit.B_MID, Cari_H.Aciklama, Cari_H.Vade, Cari_H.Doviz_Kuru, "
    "Cari_H.B_Fiyat, Cari_H.iskonto_Oran, Cari_H.iskonto, Cari_H.islem_Dvz, Cari_H.Tutar_Ytl, "
    "Cari_H.Alis_Kyt_No, Stok_H.Stok_Kodu, Stok_H.Giren1, Stok_H.Cikan1, Stok_H.Birim1, "
    "Stok_H.Giren2, Stok_H.Cikan2, Stok_H.Birim2, Stok_H.KDV, Stok_H.Lot_No, Stok_H.Depo_Kodu, "
    "Stok_H.Aciklama1, Stok_Tanim.Stok_Kodu, Stok_Tanim.Stok_Adi, "
    "(SELECT MIN(Depo.Depo_Adi) FROM Depo WHERE Depo.Depo_Kodu = Stok_H.Depo_Kodu), "
    "Stok_H.Kdv_Dahil_Tutar, Stok_H.Kdv_Dahil_Fiyat, Stok_H.Girilen_Fiyat "
    "FROM Kayit JOIN Cari_H ON Cari_H.Kayit_No = Kayit.Kayit_No "
    "JOIN Stok_H ON Stok_H.Kayit_No = Kayit.Kayit_No "
    "LEFT JOIN Stok_Tanim ON Stok_Tanim.SID2 = Stok_H.Stok_Kodu "
    "WHERE Kayit.Evrak_No = ? AND Kayit.Sil = 0 AND Kayit.Evrak_Kodu IN (%1) "
    "ORDER BY Kayit.Kayit_No");

// A result row read whole: the engine may not keep a result open while another statement runs.
struct Satir {
    QVariantList d;
    const QVariant& deger(int i) const { return d.at(i); }
};

enum Sutun {
    sKayitNo,
    sTarih,
    sEvrakKodu,
    sIslemKod,
    sAGr,
    sAMid,
    sBGr,
    sBMid,
    sAciklama,
    sVade,
    sDovizKuru,
    sBFiyat,
    sIskOran,
    sIsk,
    sIslemDvz,
    sTutar,
    sAlisKytNo,
    sSid,
    sGiren1,
    sCikan1,
    sBirim1,
    sGiren2,
    sCikan2,
    sBirim2,
    sKdv,
    sLot,
    sDepoKodu,
    sAciklama1,
    sStokKodu,
    sStokAdi,
    sDepoAdi,
    sKdvDahilTutar,
    sKdvDahilFiyat,
    sGirilenFiyat
};

// A statement written over the movement tables, read over the family's own.
QString tablolarla(QString sql, const KayitTablolari& t) {
    return sql.replace(QLatin1String("Cari_H"), QLatin1String(t.cari))
        .replace(QLatin1String("Stok_H"), QLatin1String(t.stok));
}

std::optional<Ondalik> maliyet(const QSqlDatabase& db, const QVariant& kayitNo,
                               const KayitTablolari& t) {
    Sorgu q(db,
            tablolarla(QStringLiteral("SELECT Cari_H.Tutar_Ytl FROM Kayit JOIN Cari_H ON "
                                      "Cari_H.Kayit_No = Kayit.Kayit_No WHERE Kayit.Sil = 0 AND "
                                      "Kayit.Kayit_No = ?"),
                       t),
            {kayitNo});
    q.calistir();
    if (!q.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok,
                         QStringLiteral("Maliyet kaydı bulunamadı: %1").arg(kayitNo.toString()));
    }
    return sayi(q.deger(0));
}

// A unit price rounded as the line was priced: in its price currency's decimals, so a YTL
// price of 1,2345 on a USD document stays 1,2345 where YTL prices keep 4 decimals.
Ondalik fiyatYuvarla(const Ondalik& fiyat, const Maskeler& m, const QString& paraBirimi) {
    return m.fiyatiYuvarla(fiyat, paraBirimi).value_or(fiyat);
}

EvrakKalemi kalemOku(const QSqlDatabase& db, const Satir& q, const YuklemeTuru* kural,
                     bool kdvDahil, const Maskeler& m, const QString& belgeParasi,
                     const KayitTablolari& t) {
    EvrakKalemi k;
    k.sid = metin(q.deger(sSid));
    k.stokKodu = metin(q.deger(sStokKodu));
    k.stokAdi = metin(q.deger(sStokAdi));
    k.aciklama = metin(q.deger(sAciklama1));
    if (kural != nullptr) {
        const GorunenMiktar g = gorunenMiktar(q.deger(kural->cikis ? sCikan1 : sGiren1),
                                              q.deger(kural->cikis ? sCikan2 : sGiren2),
                                              metin(q.deger(sBirim1)), metin(q.deger(sBirim2)));
        k.miktar = g.miktar;
        k.birim = g.birim;
        k.saklananBirinci = g.birinci;
    }
    k.kdvOrani = sayi(q.deger(sKdv));
    // The VAT-inclusive invoice shows its prices and amounts with the VAT added back.
    const Ondalik carpan = kdvDahil ? 1 + *bol(k.kdvOrani.value_or(Ondalik()), Yuz) : Ondalik(1);
    const Ondalik saklanan = sayi(q.deger(sBFiyat)).value_or(Ondalik());
    k.fiyatParasi = m.kayitliFiyatParasi(saklanan, belgeParasi);
    // A stored price shows with every decimal it holds (a price kept finer than the price
    // decimals, as the journal grid keeps one worked per first unit, multiplies out with its
    // amount); only one worked back with its VAT is rounded as the line was priced.
    k.birimFiyat = kdvDahil ? fiyatYuvarla(saklanan * carpan, m, k.fiyatParasi) : saklanan;
    // The price the line's amount was worked from, so it is ticked and taken back with the
    // amount it was typed with; every line saved since it is kept has one.
    k.girilenFiyat = sayi(q.deger(sGirilenFiyat));
    k.iskontoOrani = sayi(q.deger(sIskOran)).value_or(Ondalik());
    k.iskonto = sayi(q.deger(sIsk)).value_or(Ondalik()).yuvarla(maskeBasamagi(m.tutar));
    k.tutar = (sayi(q.deger(sTutar)).value_or(Ondalik()) * carpan).yuvarla(maskeBasamagi(m.tutar));
    k.kayitNo = tamMetin(q.deger(sKayitNo));
    if (!q.deger(sLot).isNull()) {
        k.lotNo = tamMetin(q.deger(sLot));
    }
    k.depo = metin(q.deger(sDepoKodu)) + QStringLiteral("    ") + metin(q.deger(sDepoAdi));
    const std::optional<Ondalik> alisNo = sayi(q.deger(sAlisKytNo));
    k.maliyetKayitNo = alisNo ? alisNo->duzMetin() : QStringLiteral("0");
    if (!alisNo || alisNo->sifirMi()) {
        k.alisFiyati = Ondalik();
    } else if (const auto tutar = maliyet(db, q.deger(sAlisKytNo), t)) {
        k.alisFiyati = tutar->yuvarla(maskeBasamagi(m.fiyat));
    }
    return k;
}

// The YTL price a line stored before that price was kept had its amount worked from, when it
// was priced in its document's currency at the stored rate: of the prices in that currency, on
// its price decimals, those whose YTL price rounds to the stored price and that give the stored
// amount and discount, when all of them give the line one amount without its discount. None
// otherwise, as for a line priced in another currency, whose rate is not stored.
std::optional<Ondalik> dovizliFiyat(const Satir& r, const EvrakKalemi& k, const QString& para,
                                    bool iskontoBirimFiyata, const Maskeler& m) {
    const std::optional<Ondalik> kur = sayi(r.deger(sDovizKuru));
    const std::optional<QString> maske = m.fiyatMaskesi(para);
    const std::optional<QString> ytlMaskesi = m.fiyatMaskesi(k.fiyatParasi);
    if (para == ParaYtl || !maske || !ytlMaskesi || !kur || *kur <= Ondalik()) {
        return std::nullopt;
    }
    const Ondalik saklanan = sayi(r.deger(sBFiyat)).value_or(Ondalik());
    const Ondalik adim = Ondalik::birim(maskeBasamagi(*maske));
    const Ondalik yarim = *bol(Ondalik::birim(maskeBasamagi(*ytlMaskesi)), Ondalik(2));
    const Ondalik alt = bol(saklanan - yarim, *kur)->yuvarla(maskeBasamagi(*maske)) - adim;
    const Ondalik ust = *bol(saklanan + yarim, *kur) + adim;
    if (*bol(ust - alt, adim) > Ondalik(1000)) {
        return std::nullopt;
    }
    const int basamak = maskeBasamagi(m.tutar);
    std::optional<Ondalik> bulunan;
    std::optional<Ondalik> iskontosuz;
    for (Ondalik p = alt; p <= ust; p += adim) {
        const Ondalik ytl = kalemYtlFiyati(p, k.iskontoOrani, para, *kur, *kur, iskontoBirimFiyata);
        if (fiyatYuvarla(ytl, m, k.fiyatParasi) != saklanan) {
            continue;
        }
        const SatirTutari t = satirTutari({k.miktar, p, k.iskontoOrani, para, *kur, *kur}, basamak);
        if (t.tutar != k.tutar || t.iskonto != k.iskonto) {
            continue;
        }
        const Ondalik tutar = (k.miktar * ytl).yuvarla(basamak);
        if (iskontosuz && *iskontosuz != tutar) {
            return std::nullopt;
        }
        iskontosuz = tutar;
        bulunan = bulunan.value_or(ytl);
    }
    return bulunan;
}

void basligiOku(const Satir& q, const YuklemeTuru& kural, const FaturaYuklemeIstegi& istek,
                YuklenenFatura& f) {
    EvrakBasligi& b = f.baslik;
    b.tur = *kural.tur;
    b.evrakNo = istek.evrakNo;
    b.kayitliNo = istek.evrakNo;
    b.paraBirimi = metin(q.deger(sIslemDvz)).trimmed();
    b.tarih = q.deger(sTarih).toDate();
    if (!q.deger(sVade).isNull()) {
        b.vade = q.deger(sVade).toDate();
    }
    b.aciklama = metin(q.deger(sAciklama));
    const QString kur = sayi(q.deger(sDovizKuru)).value_or(Ondalik()).duzMetin();
    b.usdKuru = Ondalik::oku(b.paraBirimi == ParaUsd ? kur : istek.usdKuru).value_or(Ondalik());
    b.euroKuru = Ondalik::oku(b.paraBirimi == ParaEuro ? kur : istek.euroKuru).value_or(Ondalik());
}

// The account by the id the first line carries on its side: only the id is compared, never the
// group (an id is never given to another card), so a document whose card moved to another group
// without its postings ("Hayır" to the card's question) still loads. The document keeps the group
// its postings and plan stand under: saved unchanged, it writes them there again.
void hesabiOku(const QSqlDatabase& db, const QString& grup, const QString& hesap, EvrakBasligi& b) {
    Sorgu q(db,
            QStringLiteral("SELECT Ana_Hs, MID1, UNVAN FROM Hesaplar WHERE MID1 = ? AND Sil = 0 "
                           "ORDER BY Sira_No"),
            {hesap});
    q.calistir();
    if (!q.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok,
                         QStringLiteral("Faturanın hesabı bulunamadı: %1 %2").arg(grup, hesap));
    }
    b.anaHesap = tamMetin(q.deger(0));
    b.hesap = metin(q.deger(1));
    b.grup = grup;
    b.unvan = metin(q.deger(2));
}

void kayitlariOku(const QSqlDatabase& db, const FaturaYuklemeIstegi& istek, int evrakKodu,
                  YuklenenFatura& f) {
    const QString& no = istek.evrakNo;
    const QVariant kdv = tekDeger(
        db,
        QStringLiteral("SELECT MIN(Kayit_No) FROM Kayit WHERE Evrak_No = ? AND Evrak_Kodu = ? AND "
                       "Sil = 0 AND (B_Hs IN (191, 391) OR A_Hs IN (191, 391))"),
        {no, evrakKodu});
    f.kdvKaydiVar = kdv.isValid() && !kdv.isNull();
    f.baslik.kdvKayitNo = f.kdvKaydiVar ? tamMetin(kdv) : QString();
    // The plan is the document's: its number, type and party.
    f.taksitVar = canliPlanVar(db, {no, f.baslik.grup, f.baslik.hesap, evrakKodu});
    f.baslik.planSurumu = surumOku(db, taksitPlaniKaynagi(no, EvrakKodu::kimlikTuru(evrakKodu),
                                                          f.baslik.grup, f.baslik.hesap));
    if (!istek.komisyonla) {
        return;
    }
    const QString komisyon = bagliKayit(db, KomisyonBagi, no, evrakKodu);
    if (komisyon.isEmpty()) {
        return;
    }
    Sorgu q(db,
            QStringLiteral("SELECT Kayit.Kayit_No, Diger_Hs.Hesap_Adi, Diger_Hs.Ana_Hs, "
                           "Diger_Hs.Grup_Kodu, Diger_Hs.Hesap_Kodu FROM Kayit JOIN Diger_Hs ON "
                           "Diger_Hs.Hesap_Kodu = Kayit.A_MID AND Diger_Hs.Grup_Kodu = Kayit.A_Gr "
                           "AND Diger_Hs.Ana_Hs = Kayit.A_Hs WHERE Kayit.Kayit_No = ?"),
            {kayitNoSayisi(komisyon)});
    q.calistir();
    if (q.sonraki()) {
        f.komisyonVar = true;
        f.baslik.plKayitNo = tamMetin(q.deger(0));
        f.baslik.plasiyer = metin(q.deger(1));
        f.baslik.plasiyerHesabi =
            PlasiyerHesabi{q.deger(2).toInt(), metin(q.deger(3)), metin(q.deger(4))};
    }
}

// Each line with its depot's name (the first of that code), in the order saved; the grouped
// view sums them per group.
const QString GrupSorgusu = QStringLiteral(
    "SELECT Kayit.Kayit_No, Stok_Tanim.SID2, Stok_Tanim.Stok_Kodu, Stok_Tanim.Stok_Adi, "
    "CASE WHEN Stok_H.Cikan1 <> 0 THEN Stok_H.Cikan1 ELSE Stok_H.Giren1 END, "
    "Stok_Tanim.Birim1, Cari_H.B_Fiyat, Stok_H.KDV, Cari_H.Tutar_Ytl, "
    "(SELECT MIN(Depo.Depo_Adi) FROM Depo WHERE Depo.Depo_Kodu = Stok_H.Depo_Kodu), "
    "CASE WHEN Stok_H.Cikan1 <> 0 THEN Stok_H.Cikan2 ELSE Stok_H.Giren2 END, Stok_H.Birim2 "
    "FROM Kayit JOIN Stok_H ON Stok_H.Kayit_No = Kayit.Kayit_No "
    "LEFT JOIN Cari_H ON Cari_H.Kayit_No = Kayit.Kayit_No "
    "LEFT JOIN Stok_Tanim ON Stok_Tanim.SID2 = Stok_H.Stok_Kodu "
    "WHERE Kayit.Sil = 0 AND Kayit.Evrak_No = ? AND (Kayit.Evrak_Kodu = ? OR "
    "(? = 0 AND Kayit.Evrak_Kodu IN (1, 2, 3, 4))) ORDER BY Kayit.Kayit_No");

// Whether a gross line amount is one whose net, as the save rounds it, is the stored net.
bool brutUyar(const Ondalik& brut, const EvrakKalemi& k, const Ondalik& net, int basamak) {
    return kdvHaricTutar(brut, k.kdvOrani, basamak) == net;
}

// The sum of a VAT-inclusive document's line amounts as they showed when it was saved: kept
// beside its options; for an invoice saved before it was kept, without a discount on its total,
// what its line, VAT and rounding records charge the party.
std::optional<Ondalik> brutToplam(const QSqlDatabase& db, const QString& no,
                                  const YuklemeTuru& kural, const KayitTablolari& tablolar,
                                  const YuklenenFatura& f, const std::optional<Ondalik>& kayitli) {
    if (!f.secenekler.kdvDahil) {
        return std::nullopt;
    }
    if (kayitli) {
        return kayitli;
    }
    if (f.secenekler.genelIskonto || !f.kdvKaydiVar) {
        return std::nullopt;
    }
    return sayi(tekDeger(db,
                         QStringLiteral("SELECT SUM(c.Tutar_Ytl) FROM Kayit JOIN %1 c ON "
                                        "c.Kayit_No = Kayit.Kayit_No WHERE Kayit.Evrak_No = ? AND "
                                        "Kayit.Evrak_Kodu = ? AND Kayit.Sil = 0 AND "
                                        "Kayit.islem_Kod IN (?, ?)")
                             .arg(QLatin1String(tablolar.cari)),
                         {no, kural.evrakKodu, kural.kalem, kural.diger}));
}

// What one line of a VAT-inclusive document showed, as far as its stored rows tell it.
struct YazilanKalem {
    bool tutar = false;  // the amount is the one typed
    bool fiyat = false;  // so is the price
};

// The gross prices, on the price decimals of the line's price currency, whose net the save
// stores as `netFiyat`.
std::vector<Ondalik> brutFiyatAdaylari(const EvrakKalemi& k, const Ondalik& netFiyat,
                                       const Maskeler& m) {
    const std::optional<QString> maske = m.fiyatMaskesi(k.fiyatParasi);
    const int basamak = maskeBasamagi(maske.value_or(m.fiyat));
    const Ondalik adim = Ondalik::birim(basamak);
    const Ondalik carpan = 1 + *bol(k.kdvOrani.value_or(Ondalik()), Yuz);
    std::vector<Ondalik> adaylar;
    if (carpan.sifirMi()) {
        return adaylar;
    }
    const Ondalik yarim = *bol(adim, Ondalik(2));
    const Ondalik ust = (netFiyat + yarim) * carpan + adim;
    for (Ondalik p = ((netFiyat - yarim) * carpan - adim).yuvarla(basamak); p <= ust; p += adim) {
        if (fiyatYuvarla(*bol(p, carpan), m, k.fiyatParasi) == netFiyat) {
            adaylar.push_back(p);
        }
    }
    return adaylar;
}

// A line of a VAT-inclusive document takes back the amount and price it showed: kept on its
// stock row since they are; for a line stored before, its quantity x the gross price whose net
// is the stored net price (less its discount), when that is the one amount whose net, as the line
// was posted, is the stored net.
YazilanKalem yazildigiGibi(const Satir& r, EvrakKalemi& k, const Ondalik& net,
                           const Ondalik& netFiyat, bool iskontoBirimFiyata, const Maskeler& m) {
    const int basamak = maskeBasamagi(m.tutar);
    if (const std::optional<Ondalik> tutar = sayi(r.deger(sKdvDahilTutar))) {
        k.tutar = tutar->yuvarla(basamak);
        const std::optional<Ondalik> fiyat = sayi(r.deger(sKdvDahilFiyat));
        if (fiyat) {
            k.birimFiyat = *fiyat;
        }
        return {true, fiyat.has_value()};
    }
    const Ondalik kalan = iskontoBirimFiyata ? Ondalik(1) : 1 - *bol(k.iskontoOrani, Yuz);
    std::optional<Ondalik> tutar;
    std::vector<Ondalik> fiyatlar;
    for (const Ondalik& p : brutFiyatAdaylari(k, netFiyat, m)) {
        const Ondalik aday = (k.miktar * p * kalan).yuvarla(basamak);
        if (kdvHaricTutar(aday, k.kdvOrani, basamak) != net) {
            continue;
        }
        if (tutar && *tutar != aday) {
            return {};
        }
        tutar = aday;
        fiyatlar.push_back(p);
    }
    if (!tutar) {
        return {};
    }
    k.tutar = *tutar;
    if (fiyatlar.size() == 1) {
        k.birimFiyat = fiyatlar.front();
    }
    return {true, fiyatlar.size() == 1};
}

// A VAT-inclusive line stored before its amount was kept, and not found again from its
// quantity and price, shows its net plus its VAT, rounded, which can miss the amount typed by a
// kuruş (249,98 at 20 % is 299,976 where 299,97 was typed). Those lines take back the
// document's sum a kuruş at a time, each only as far as its stored net allows; a sum they cannot
// reach (lines gone since) leaves them as worked out. Whether the lines add up to the sum.
bool brutTutarlariDuzelt(YuklenenFatura& f, const Ondalik& hedef,
                         const std::vector<Ondalik>& netler,
                         const std::vector<YazilanKalem>& yazilan, int basamak) {
    std::vector<EvrakKalemi> kalemler = f.kalemler;
    Ondalik fark = hedef.yuvarla(basamak);
    for (const EvrakKalemi& k : kalemler) {
        fark -= k.tutar;
    }
    const Ondalik adim = Ondalik::birim(basamak);
    for (std::size_t i = 0; i < kalemler.size() && !fark.sifirMi(); ++i) {
        EvrakKalemi& k = kalemler[i];
        const Ondalik yon = fark.negatifMi() ? -adim : adim;
        while (!yazilan[i].tutar && !fark.sifirMi() &&
               brutUyar(k.tutar + yon, k, netler[i], basamak)) {
            k.tutar += yon;
            fark -= yon;
        }
    }
    if (!fark.sifirMi()) {
        return false;
    }
    f.kalemler = std::move(kalemler);
    return true;
}

// A VAT-inclusive line stores its price net and rounded, so the gross worked out from it can
// miss the typed one (10,00 at 18 % is stored as 8,47, which grosses up to 9,99). For a line
// whose price was not found as typed, the price is the one the line's gross amount gives,
// whenever the save would store it as the same net price; otherwise the worked-out one stands.
void brutFiyatlariDuzelt(YuklenenFatura& f, const std::vector<Ondalik>& netFiyatlar,
                         const std::vector<YazilanKalem>& yazilan, const Maskeler& m) {
    if (!f.secenekler.kdvDahil) {
        return;
    }
    for (std::size_t i = 0; i < f.kalemler.size(); ++i) {
        EvrakKalemi& k = f.kalemler[i];
        if (yazilan[i].fiyat) {
            continue;
        }
        const Ondalik brut = f.secenekler.iskontoBirimFiyata ? k.tutar : k.tutar + k.iskonto;
        const std::optional<Ondalik> aday = bol(brut, k.miktar);
        if (!aday) {
            continue;
        }
        const Ondalik fiyat = fiyatYuvarla(*aday, m, k.fiyatParasi);
        const auto net = bol(fiyat, 1 + *bol(k.kdvOrani.value_or(Ondalik()), Yuz));
        if (net && fiyatYuvarla(*net, m, k.fiyatParasi) == netFiyatlar[i]) {
            k.birimFiyat = fiyat;
        }
    }
}

}  // namespace

int faturaEvrakKodu(const QString& tur) {
    for (const YuklemeTuru& k : faturaKurallari) {
        if (*k.tur == tur) {
            return k.evrakKodu;
        }
    }
    return 0;
}

std::vector<EvrakKalemi> grupluKalemler(const QSqlDatabase& db, const QString& evrakNo,
                                        int evrakKodu, const Maskeler& m) {
    // Lines whose amounts include VAT store their nets: the group shows the amounts and prices as
    // the document loads them.
    QHash<QString, EvrakKalemi> yuklenen;
    FaturaYuklemeIstegi istek{evrakNo, m};
    istek.komisyonla = false;
    for (const YuklemeTuru& k : faturaKurallari) {
        if (k.evrakKodu == evrakKodu) {
            istek.tur = *k.tur;
        }
    }
    if (const std::optional<YuklenenFatura> f = faturaYukle(db, istek);
        f && f->secenekler.kdvDahil) {
        for (const EvrakKalemi& k : f->kalemler) {
            yuklenen.insert(k.kayitNo, k);
        }
    }
    Sorgu q(db, GrupSorgusu, {evrakNo, evrakKodu, evrakKodu});
    q.calistir();
    std::vector<EvrakKalemi> kalemler;
    const QString sifir = QStringLiteral("0");
    const int basamak = maskeBasamagi(m.tutar);
    while (q.sonraki()) {
        EvrakKalemi k;
        k.sid = metin(q.deger(1));
        k.stokKodu = metin(q.deger(2));
        k.stokAdi = metin(q.deger(3));
        // Grouped as typed: pieces with pieces at their price, never as boxes at a piece's price.
        const GorunenMiktar g =
            gorunenMiktar(q.deger(4), q.deger(10), metin(q.deger(5)), metin(q.deger(11)));
        k.miktar = g.miktar;
        k.birim = g.birim;
        // The stored price as the document shows it, so the group's quantity x price is its
        // amount.
        const Ondalik fiyat = sayi(q.deger(6)).value_or(Ondalik());
        k.fiyatParasi = m.kayitliFiyatParasi(fiyat, ParaYtl);
        k.birimFiyat = fiyat;
        k.kdvOrani = sayi(q.deger(7));
        k.tutar = sayi(q.deger(8)).value_or(Ondalik()).yuvarla(basamak);
        if (const auto y = yuklenen.constFind(tamMetin(q.deger(0))); y != yuklenen.cend()) {
            k.birimFiyat = y->birimFiyat;
            k.tutar = y->tutar;
        }
        k.depo = metin(q.deger(9));
        const auto grup = std::find_if(kalemler.begin(), kalemler.end(), [&](const EvrakKalemi& g) {
            return g.sid == k.sid && g.stokKodu == k.stokKodu && g.stokAdi == k.stokAdi &&
                   g.birim == k.birim && g.birimFiyat == k.birimFiyat && g.kdvOrani == k.kdvOrani &&
                   g.depo == k.depo;
        });
        if (grup != kalemler.end()) {
            grup->miktar += k.miktar;
            grup->tutar += k.tutar;
            continue;
        }
        k.lotNo = sifir;
        k.alisFiyati = Ondalik();
        k.kayitNo = sifir;
        k.plasiyer = sifir;
        k.maliyetKayitNo = sifir;
        kalemler.push_back(std::move(k));
    }
    return kalemler;
}

std::optional<YuklenenFatura> faturaYukle(const QSqlDatabase& db,
                                          const FaturaYuklemeIstegi& istek) {
    return evrakYukle(db, istek, faturaKurallari);
}

namespace {

std::optional<YuklenenFatura> birKezYukle(const QSqlDatabase& db, const FaturaYuklemeIstegi& istek,
                                          std::span<const YuklemeTuru> tumKurallar,
                                          const KayitTablolari& tablolar) {
    // The family's types, or only the one asked for.
    std::vector<YuklemeTuru> secilen;
    for (const YuklemeTuru& k : tumKurallar) {
        if (istek.tur.isEmpty() || *k.tur == istek.tur) {
            secilen.push_back(k);
        }
    }
    if (secilen.empty()) {
        return std::nullopt;
    }
    const std::span<const YuklemeTuru> kurallar(secilen);
    // The document types: whole numbers of a fixed table, never input.
    QStringList turler;
    for (const YuklemeTuru& k : kurallar) {
        turler << QString::number(k.evrakKodu);
    }
    std::vector<Satir> satirlar;
    {
        Sorgu q(db, tablolarla(KalemSorgusu.arg(turler.join(QStringLiteral(", "))), tablolar),
                {istek.evrakNo});
        q.calistir();
        while (q.sonraki()) {
            Satir r;
            for (int i = 0; i <= sGirilenFiyat; ++i) {
                r.d << q.deger(i);
            }
            satirlar.push_back(std::move(r));
        }
    }
    if (satirlar.empty()) {
        return std::nullopt;
    }
    const Satir& q = satirlar.front();
    YuklenenFatura f;
    const int evrakKodu = q.deger(sEvrakKodu).toInt();
    const std::optional<SecenekSatiri> secenek = secenekSatiri(db, istek.evrakNo, evrakKodu);
    if (secenek) {
        f.secenekler = secenek->secenekler;
    }
    const YuklemeTuru* kural = turKurali(kurallar, q.deger(sIslemKod).toInt(), evrakKodu);
    if (kural == nullptr) {
        throw VeriHatasi(HataNo::KayitYok,
                         QStringLiteral("Fatura kalemi tanınmadı: %1").arg(istek.evrakNo));
    }
    basligiOku(q, *kural, istek, f);
    hesabiOku(db, metin(q.deger(kural->cikis ? sBGr : sAGr)),
              metin(q.deger(kural->cikis ? sBMid : sAMid)), f.baslik);
    // Another document of the same number (a supplier's number may repeat) stays out.
    const int basamak = maskeBasamagi(istek.maskeler.tutar);
    const Maskeler& m = istek.maskeler;
    const QString& para = f.baslik.paraBirimi;
    std::vector<Ondalik> netler;
    std::vector<Ondalik> netFiyatlar;
    std::vector<YazilanKalem> yazilan;
    for (const Satir& r : satirlar) {
        if (r.deger(sEvrakKodu).toInt() != evrakKodu) {
            continue;
        }
        EvrakKalemi& k = f.kalemler.emplace_back(
            kalemOku(db, r, kalemKurali(kurallar, r.deger(sIslemKod).toInt()),
                     f.secenekler.kdvDahil, m, para, tablolar));
        netler.push_back(sayi(r.deger(sTutar)).value_or(Ondalik()).yuvarla(basamak));
        // Only a line stored before its price was kept has none.
        if (!k.girilenFiyat && !f.secenekler.kdvDahil) {
            k.girilenFiyat = dovizliFiyat(r, k, para, f.secenekler.iskontoBirimFiyata, m);
        }
        netFiyatlar.push_back(
            fiyatYuvarla(sayi(r.deger(sBFiyat)).value_or(Ondalik()), m, k.fiyatParasi));
        yazilan.push_back(f.secenekler.kdvDahil
                              ? yazildigiGibi(r, k, netler.back(), netFiyatlar.back(),
                                              f.secenekler.iskontoBirimFiyata, m)
                              : YazilanKalem{true, true});
    }
    kayitlariOku(db, istek, evrakKodu, f);
    bool toplamTuttu = false;
    if (const std::optional<Ondalik> brut =
            brutToplam(db, istek.evrakNo, *kural, tablolar, f,
                       secenek ? secenek->kdvDahilTutar : std::nullopt)) {
        toplamTuttu = brutTutarlariDuzelt(f, *brut, netler, yazilan, basamak);
    }
    for (std::size_t i = 0; i < yazilan.size() && !toplamTuttu; ++i) {
        if (!yazilan[i].tutar) {
            f.tahminiKalemler << f.kalemler[i].kayitNo;
        }
    }
    brutFiyatlariDuzelt(f, netFiyatlar, yazilan, m);
    f.baslik.surum = belgeSurumu(db, istek.evrakNo, {evrakKodu});
    return f;
}

}  // namespace

std::optional<YuklenenFatura> evrakYukle(const QSqlDatabase& db, const FaturaYuklemeIstegi& istek,
                                         std::span<const YuklemeTuru> tumKurallar,
                                         const KayitTablolari& tablolar) {
    // The lines and the version are read over several statements, as of one moment.
    const TutarliOkuma tutarli(db);
    return birKezYukle(db, istek, tumKurallar, tablolar);
}

}  // namespace onm
