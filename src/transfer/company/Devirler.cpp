// The carried-forward stages: current-account balances, stock on hand and open orders, posted
// into the target through the ledger writers.
#include <QHash>
#include <QSet>
#include <cmath>

#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/StokAlislari.h"
#include "core/StokBakiyesi.h"
#include "documents/KalemKaydi.h"
#include "documents/order/SiparisMotoru.h"
#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"
#include "transfer/company/AktarimCalismasi.h"

namespace onm {
namespace {

constexpr Doviz Dovizler[] = {Doviz::Ytl, Doviz::Usd, Doviz::Euro};

double sayi(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

QString stokAnahtari(const QVariant& sid, qlonglong lot) {
    return sid.toString() + QLatin1Char('\x1f') + QString::number(lot);
}

HesapUclusu devirKarsiHesabi() {
    return {DevirKarsiHesabi::Ana, DevirKarsiHesabi::grup(), DevirKarsiHesabi::hesap()};
}

// A date column as the embedded engine ("YYYY-MM-DD") or the server (a date) gives it.
QDate tarihDegeri(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        return v.toDate();
    }
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// An account by the key its postings name it by: group and id.
QString cariAnahtari(const QVariant& grup, const QVariant& id) {
    return grup.toString() + QLatin1Char('\x1f') + id.toString();
}

struct StokKarti {
    int anaHesap = 0;
    QVariant grup, sid, birim1, kdv;
};

}  // namespace

std::array<int, 3> AktarimCalismasi::tutarOndaliklari() const {
    std::array<int, 3> ondalik{2, 2, 2};
    Sorgu s(kaynak_,
            QStringLiteral("SELECT TUTARKURUS, DVZ1TUTARKURUS, DVZ2TUTARKURUS FROM PARATANIM"));
    s.calistir();
    if (s.sonraki()) {
        for (int i = 0; i < 3; ++i) {
            if (!s.deger(i).isNull() && s.deger(i).toInt() >= 0) {
                ondalik[i] = s.deger(i).toInt();
            }
        }
    }
    return ondalik;
}

void AktarimCalismasi::devirKaydiBasla() {
    t_.sifirla();
    t_.Tarih = tarih_;
    t_.islem_Kod = IslemKodu::Devir_Kaydi;
    t_.Evrak_Kodu = EvrakKodu::Evrak_Yok;
    t_.Evrak_No = QString();
    t_.Aciklama = QString();
    t_.Doviz_Kuru = 0;
    t_.iskonto_Oran = 0;
    t_.iskonto = 0;
    t_.B_Fiyat = 0;
    t_.Alis_Kyt_No = 0;
    t_.KDV = 0;
    t_.Tutar_Ytl = 0;
    t_.Tutar_Dvz1 = 0;
    t_.Tutar_Dvz2 = 0;
}

// ---- current-account balances -------------------------------------------------------------

std::vector<CariHesapBakiyesi> cariBakiyeleriniOku(const QSqlDatabase& kaynak, QString& satir) {
    // Live accounts in the order of main account, id and group; an account is its group and id,
    // so a second card of the same key takes nothing.
    std::vector<CariHesapBakiyesi> hesaplar;
    QHash<QString, std::size_t> sira;
    {
        satir = QStringLiteral("hesaplar");
        Sorgu s(kaynak, QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, TAMUNVAN FROM Hesaplar "
                                       "WHERE Sil = 0 ORDER BY Ana_Hs, MID1, Grupkod"));
        s.calistir();
        while (s.sonraki()) {
            const QString anahtar = cariAnahtari(s.deger(1), s.deger(2));
            if (sira.contains(anahtar)) {
                continue;
            }
            sira.insert(anahtar, hesaplar.size());
            CariHesapBakiyesi h;
            h.hesap = {s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString()};
            h.unvan = s.deger(3).toString();
            hesaplar.push_back(std::move(h));
        }
    }
    // Each side's sums per account and currency as the statement counts a balance, whatever
    // main account the documents booked the account on.
    for (const CariYan yan : CariYanlari) {
        const bool borc = yan == CariYan::Borc;
        satir = borc ? QStringLiteral("borç toplamları") : QStringLiteral("alacak toplamları");
        Sorgu s(kaynak,
                QStringLiteral("SELECT h.Grupkod, h.MID1, c.islem_Dvz, SUM(c.Tutar_Ytl), "
                               "SUM(c.Tutar_Dvz1), SUM(c.Tutar_Dvz2) FROM (SELECT DISTINCT "
                               "Grupkod, MID1 FROM Hesaplar WHERE Sil = 0) h INNER JOIN Kayit k "
                               "ON %1 INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                               "GROUP BY h.Grupkod, h.MID1, c.islem_Dvz")
                    .arg(cariHesapSatirlari(yan, CariKapsam::Para, QStringLiteral("h.Grupkod"),
                                            QStringLiteral("h.MID1"))));
        s.calistir();
        while (s.sonraki()) {
            const auto bulunan = sira.constFind(cariAnahtari(s.deger(0), s.deger(1)));
            const std::optional<Doviz> d = dovizOku(s.deger(2).toString());
            if (bulunan == sira.cend() || !d) {
                continue;
            }
            const int i = static_cast<int>(*d);
            CariHesapBakiyesi& h = hesaplar[*bulunan];
            (borc ? h.borc : h.alacak)[i] += sayi(s.deger(3 + i));
            (borc ? h.borcYtl : h.alacakYtl)[i] += sayi(s.deger(3));
        }
    }
    return hesaplar;
}

void AktarimCalismasi::cariDevirler() {
    const std::vector<CariHesapBakiyesi> hesaplar = cariBakiyeleri();
    struct Acilis {
        const CariHesapBakiyesi* hesap;
        HesapUclusu kart;
        Doviz doviz;
        double bakiye;
        double ytl;
    };
    const std::array<int, 3> ondalik = tutarOndaliklari();
    const int ytlOndalik = ondalik[static_cast<int>(Doviz::Ytl)];
    std::vector<Acilis> acilislar;
    for (const CariHesapBakiyesi& h : hesaplar) {
        for (const Doviz d : Dovizler) {
            const int i = static_cast<int>(d);
            // Each side rounded as the statement rounds it, then the balance: a residue below
            // the currency's last decimal is no balance.
            const double bakiye = yuvarla(
                yuvarla(h.borc[i], ondalik[i]) - yuvarla(h.alacak[i], ondalik[i]), ondalik[i]);
            const double ytl =
                yuvarla(yuvarla(h.borcYtl[i], ytlOndalik) - yuvarla(h.alacakYtl[i], ytlOndalik),
                        ytlOndalik);
            // A foreign balance that nets to nothing may still leave YTL (bought and paid at
            // different rates): that residue opens too, so the YTL ledger carries on whole.
            if (bakiye != 0 || (d != Doviz::Ytl && ytl != 0)) {
                acilislar.push_back({&h, h.hesap, d, bakiye, ytl});
            }
        }
    }
    // Without the cards copied, each balance opens on the card the target keeps under the same
    // key, or nothing is written.
    if (!secim_.hesaplar) {
        const QHash<QString, int> hedefte = hedefCariKartlari();
        for (Acilis& a : acilislar) {
            const auto kart = hedefte.constFind(cariAnahtari(a.kart.grup, a.kart.hesap));
            if (kart == hedefte.cend()) {
                throw AktarimReddi(
                    yerlesmeyenKart(QStringLiteral("Hesaplar"),
                                    QStringLiteral("%1/%2/%3 %4")
                                        .arg(a.kart.ana)
                                        .arg(a.kart.grup, a.kart.hesap, a.hesap->unvan.trimmed())));
            }
            a.kart.ana = *kart;
        }
    }
    durum_.toplam = static_cast<qint64>(acilislar.size());
    yazici_.topluBasla([this] { return satir_; });
    for (const Acilis& a : acilislar) {
        satir_ = QStringLiteral("hesap %1/%2/%3 (%4)")
                     .arg(a.kart.ana)
                     .arg(a.kart.grup, a.kart.hesap, dovizAdi(a.doviz));
        devirKaydiBasla();
        t_.islem_Dvz = dovizAdi(a.doviz);
        const double tutar = std::fabs(a.bakiye);
        // The side of the foreign balance, or of the YTL residue when the balance is nil.
        const bool borcta = a.bakiye != 0 ? a.bakiye > 0 : a.ytl > 0;
        // A foreign balance keeps the YTL worth it was booked at, so the YTL ledger stays whole.
        t_.Tutar_Ytl = a.doviz == Doviz::Ytl ? tutar : (borcta ? a.ytl : -a.ytl);
        t_.Tutar_Dvz1 = a.doviz == Doviz::Usd ? tutar : 0.0;
        t_.Tutar_Dvz2 = a.doviz == Doviz::Euro ? tutar : 0.0;
        if (borcta) {
            t_.taraflariYaz(a.kart, devirKarsiHesabi());
        } else {
            t_.taraflariYaz(devirKarsiHesabi(), a.kart);
        }
        yazici_.CARIHEKLE();
        ilerle();
    }
    yazici_.topluBitir();
}

QHash<QString, int> AktarimCalismasi::hedefCariKartlari() const {
    QHash<QString, int> kartlar;
    Sorgu s(hedef_, QStringLiteral("SELECT Grupkod, MID1, Ana_Hs FROM Hesaplar WHERE Sil = 0 "
                                   "ORDER BY Ana_Hs, MID1, Grupkod"));
    s.calistir();
    while (s.sonraki()) {
        const QString anahtar = cariAnahtari(s.deger(0), s.deger(1));
        if (!kartlar.contains(anahtar)) {
            kartlar.insert(anahtar, s.deger(2).toInt());
        }
    }
    return kartlar;
}

QHash<QString, QPair<int, QString>> AktarimCalismasi::hedefStokKartlari() const {
    QHash<QString, QPair<int, QString>> kartlar;
    Sorgu s(hedef_, QStringLiteral("SELECT SID2, A_Hs, Stok_Grubu FROM Stok_Tanim WHERE Sil = 0 "
                                   "ORDER BY SID1"));
    s.calistir();
    while (s.sonraki()) {
        const QString sid = s.deger(0).toString();
        if (!kartlar.contains(sid)) {
            kartlar.insert(sid, {s.deger(1).toInt(), s.deger(2).toString()});
        }
    }
    return kartlar;
}

// ---- stock on hand ------------------------------------------------------------------------

void AktarimCalismasi::stokDevirleri(bool lotlu) {
    // Every card on a stock account, deleted ones too: their goods are still on hand.
    QHash<QString, StokKarti> kartlar;
    {
        satir_ = QStringLiteral("stok kartları");
        Sorgu s(kaynak_,
                QStringLiteral("SELECT SID2, A_Hs, Stok_Grubu, Birim1, KDV FROM Stok_Tanim "
                               "WHERE A_Hs BETWEEN %1 AND %2")
                    .arg(AnaHesapKodu::Ilk_Madde_Malzeme)
                    .arg(AnaHesapKodu::Diger_Stoklar));
        s.calistir();
        while (s.sonraki()) {
            const QString sid = s.deger(0).toString();
            if (!kartlar.contains(sid)) {
                kartlar.insert(
                    sid, {s.deger(1).toInt(), s.deger(2), s.deger(0), s.deger(3), s.deger(4)});
            }
        }
    }
    const QString lot = lotlu ? QStringLiteral("COALESCE(s.Lot_No, 0)") : QStringLiteral("0");
    // The unit cost of the newest incoming posting (a purchase or an opening) per card, and
    // per lot in the lot variant: its YTL amount over its first-unit quantity. An opening below
    // nothing (its quantity and amount both negative) gives it only where nothing else came in,
    // so a card that stays below nothing keeps its cost from year to year, and one bought again
    // carries at what it was bought for.
    QHash<QString, double> fiyatlar;
    {
        satir_ = QStringLiteral("stok maliyetleri");
        Sorgu s(kaynak_,
                QStringLiteral(
                    "SELECT Stok_Kodu, Lot, Tutar_Ytl, Giren1 FROM (SELECT s.Stok_Kodu, %1 AS Lot, "
                    "c.Tutar_Ytl, s.Giren1, ROW_NUMBER() OVER (PARTITION BY s.Stok_Kodu%7 "
                    "ORDER BY %8, k.Tarih DESC, k.Kayit_No DESC) AS Sira "
                    "FROM Stok_H s INNER JOIN Kayit k ON k.Kayit_No = s.Kayit_No "
                    "INNER JOIN Cari_H c ON c.Kayit_No = s.Kayit_No "
                    "WHERE k.Sil = 0 AND s.Giren1 <> 0 AND c.Tutar_Ytl IS NOT NULL AND "
                    "(k.Evrak_Kodu IN (%2, %3, %4, %5) OR k.islem_Kod = %6)) t WHERE Sira = 1")
                    .arg(lot)
                    .arg(EvrakKodu::Alis_Faturasi)
                    .arg(EvrakKodu::Alis_Irsaliyesi)
                    .arg(EvrakKodu::Hizli_Alis)
                    .arg(EvrakKodu::Diger_Hizli_Alis)
                    .arg(IslemKodu::Devir_Kaydi)
                    .arg(lotlu ? QStringLiteral(", ") + lot : QString(), alisTuru()));
        s.calistir();
        while (s.sonraki()) {
            fiyatlar.insert(stokAnahtari(s.deger(0), s.deger(1).toLongLong()),
                            sayi(s.deger(2)) / s.deger(3).toDouble());
        }
    }
    struct Bakiye {
        QVariant sid, depo;
        qlonglong lot;
        double miktar;
    };
    std::vector<Bakiye> bakiyeler;
    {
        satir_ = QStringLiteral("stok bakiyeleri");
        const QString lotGrubu = lotlu ? QStringLiteral(", ") + lot : QString();
        Sorgu s(kaynak_, QStringLiteral("SELECT s.Stok_Kodu, s.Depo_Kodu, %1, SUM(s.Giren1), "
                                        "SUM(s.Cikan1) FROM Stok_H s INNER JOIN Kayit k ON "
                                        "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                                        "GROUP BY s.Stok_Kodu, s.Depo_Kodu%2 "
                                        "ORDER BY s.Stok_Kodu, s.Depo_Kodu%2")
                             .arg(lot, lotGrubu));
        s.calistir();
        while (s.sonraki()) {
            if (!kartlar.contains(s.deger(0).toString())) {
                continue;
            }
            // A card sold out piece by piece is carried as nothing, what is left as it shows.
            const double miktar = stokBakiyesi(sayi(s.deger(3)) - sayi(s.deger(4)));
            if (!stokBakiyesiSifirMi(miktar)) {
                bakiyeler.push_back({s.deger(0), s.deger(1), s.deger(2).toLongLong(), miktar});
            }
        }
    }
    // Without the stock cards copied, each balance opens on the card the target keeps under
    // the same key, on that card's account, or nothing is written.
    if (!secim_.stokTanimlari) {
        const QHash<QString, QPair<int, QString>> hedefte = hedefStokKartlari();
        for (const Bakiye& b : bakiyeler) {
            const auto bulunan = hedefte.constFind(b.sid.toString());
            if (bulunan == hedefte.cend()) {
                throw AktarimReddi(
                    yerlesmeyenKart(QStringLiteral("Stok Tanımları"),
                                    QStringLiteral("stok %1").arg(b.sid.toString())));
            }
            StokKarti& kart = kartlar[b.sid.toString()];
            kart.anaHesap = bulunan->first;
            kart.grup = bulunan->second;
        }
    }
    const int ytlOndalik = tutarOndaliklari()[static_cast<int>(Doviz::Ytl)];
    durum_.toplam = static_cast<qint64>(bakiyeler.size());
    yazici_.topluBasla([this] { return satir_; });
    for (const Bakiye& b : bakiyeler) {
        const StokKarti& kart = kartlar[b.sid.toString()];
        satir_ = QStringLiteral("stok %1, depo %2, lot %3")
                     .arg(b.sid.toString(), b.depo.toString())
                     .arg(b.lot);
        const double fiyat = fiyatlar.value(stokAnahtari(b.sid, b.lot), 0.0);
        const double tutar = yuvarla(std::fabs(b.miktar) * fiyat, ytlOndalik);
        devirKaydiBasla();
        t_.taraflariYaz({kart.anaHesap, kart.grup.toString(), kart.sid.toString()},
                        devirKarsiHesabi());
        t_.islem_Dvz = QStringLiteral("YTL");
        t_.Stok_Kodu = b.sid;
        t_.Depo_Kodu = b.depo;
        t_.Lot_No = b.lot;
        // A balance below nothing opens as the stock card opens one: a negative quantity in at
        // a negative amount, the stock account's credit balance carried as it closed. The card
        // window reads it back as the card's opening, and the stock balance and the stock value
        // see the same figures as the old year's.
        t_.Giren1 = b.miktar;
        t_.Cikan1 = 0;
        t_.Giren2 = 0;
        t_.Cikan2 = 0;
        t_.Birim1 = kart.birim1;
        t_.Birim2 = QString();
        t_.Aciklama1 = QStringLiteral("DEVİR");
        t_.Aciklama2 = QString();
        t_.KDV = kart.kdv.isNull() ? QVariant(0) : kart.kdv;
        t_.B_Fiyat = fiyat;
        t_.Tutar_Ytl = b.miktar < 0 && tutar != 0 ? -tutar : tutar;
        yazici_.STOKHEKLE();
        ilerle();
    }
    yazici_.topluBitir();
}

// ---- open orders --------------------------------------------------------------------------

namespace {

// The header and amount columns of an order row, in the order the posting record takes them.
const QString SiparisSutunlari = QStringLiteral(
    "k.Kayit_No, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, k.Evrak_Kodu, k.Evrak_No, "
    "k.islem_Kod, c.Aciklama, c.islem_Dvz, c.Doviz_Kuru, c.iskonto_Oran, c.iskonto, c.Sip_Veren, "
    "c.Vade, c.B_Fiyat, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.Alis_Kyt_No");
constexpr int SiparisSutunSayisi = 22;
const QString StokSiparisSutunlari = QStringLiteral(
    "s.Kayit_No, s.Stok_Kodu, s.Giren1, s.Cikan1, s.Birim1, s.Giren2, s.Cikan2, s.Birim2, "
    "s.Aciklama1, s.Aciklama2, s.Depo_Kodu, s.KDV, s.Kdv_Dahil_Tutar, s.Kdv_Dahil_Fiyat, "
    "s.Girilen_Fiyat");
constexpr int StokSiparisSutunSayisi = 15;
// Where a line's amount and price as they showed (VAT included) and the unrounded price its
// amount was worked from stand among its columns.
constexpr int KdvDahilTutarSutunu = SiparisSutunSayisi + 12;
constexpr int KdvDahilFiyatSutunu = SiparisSutunSayisi + 13;
constexpr int GirilenFiyatSutunu = SiparisSutunSayisi + 14;

struct SiparisSatiri {
    QVariantList d;  // SiparisSutunlari, then StokSiparisSutunlari for a line
    bool stoklu() const { return d.size() > SiparisSutunSayisi && !d[SiparisSutunSayisi].isNull(); }
};

std::vector<SiparisSatiri> siparisSatirlari(const QSqlDatabase& db, const QString& sql,
                                            int sutunSayisi) {
    Sorgu s(db, sql);
    s.calistir();
    std::vector<SiparisSatiri> satirlar;
    while (s.sonraki()) {
        SiparisSatiri r;
        for (int i = 0; i < sutunSayisi; ++i) {
            r.d << s.deger(i);
        }
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

// The posting record of a copied order row, from that row alone.
void siparisKaydiDoldur(KayitTamponu& t, const SiparisSatiri& r, const QDate& tarih) {
    const QVariantList& d = r.d;
    t.sifirla();
    t.Tarih = tarih;
    t.taraflariYaz({d[1].toInt(), d[2].toString(), d[3].toString()},
                   {d[4].toInt(), d[5].toString(), d[6].toString()});
    t.Evrak_Kodu = d[7];
    t.Evrak_No = d[8];
    t.islem_Kod = d[9];
    t.Aciklama = d[10];
    t.islem_Dvz = d[11];
    t.Doviz_Kuru = d[12];
    t.iskonto_Oran = d[13];
    t.iskonto = d[14].isNull() ? QVariant(0) : d[14];
    t.Sip_Veren = d[15];
    // An order saved without a due date is due from the day it is carried over.
    const QDate vade = d[16].isNull() ? QDate::currentDate() : tarihDegeri(d[16]);
    t.Vade = vade.isValid() ? tarihMetni(vade) : QString();
    t.B_Fiyat = d[17];
    t.Tutar_Ytl = d[18];
    t.Tutar_Dvz1 = d[19];
    t.Tutar_Dvz2 = sayi(d[20]);
    t.Alis_Kyt_No = 0;
    t.KDV = 0;
    if (r.stoklu()) {
        const int s = SiparisSutunSayisi;
        t.Stok_Kodu = d[s + 1];
        t.Giren1 = d[s + 2];
        t.Cikan1 = d[s + 3];
        t.Birim1 = d[s + 4];
        t.Giren2 = d[s + 5];
        t.Cikan2 = d[s + 6];
        t.Birim2 = d[s + 7];
        t.Aciklama1 = d[s + 8];
        t.Aciklama2 = d[s + 9];
        t.Depo_Kodu = d[s + 10];
        t.KDV = d[s + 11].isNull() ? QVariant(0) : d[s + 11];
        // A carried line keeps the amount and price it showed (VAT included) and the unrounded
        // price its amount was worked from, as the order window stored them (none for a line
        // stored before they were kept), so it loads and converts in the target as at home.
        t.Gosterilen = KayitTamponu::GosterilenKalem{d[GirilenFiyatSutunu], d[KdvDahilTutarSutunu],
                                                     d[KdvDahilFiyatSutunu]};
    }
}

// Without a card table copied, every open order row must name cards the target holds under the
// same key: its party by group and id, its stock by key; the first that is missing stops the
// run before anything is written.
void kartlariDenetle(const std::vector<SiparisSatiri>& satirlar, const QHash<QString, int>* cariler,
                     const QHash<QString, QPair<int, QString>>* stoklar) {
    for (const SiparisSatiri& r : satirlar) {
        const QVariantList& d = r.d;
        for (const int yan : {1, 4}) {
            const int ana = d[yan].toInt();
            const bool cari = ana == AnaHesapKodu::Alicilar || ana == AnaHesapKodu::Saticilar;
            if (cariler != nullptr && cari &&
                !cariler->contains(cariAnahtari(d[yan + 1], d[yan + 2]))) {
                throw AktarimReddi(yerlesmeyenKart(
                    QStringLiteral("Hesaplar"),
                    QStringLiteral("%1/%2/%3 (evrak %4)")
                        .arg(ana)
                        .arg(d[yan + 1].toString(), d[yan + 2].toString(), d[8].toString())));
            }
        }
        if (stoklar != nullptr && r.stoklu() &&
            !stoklar->contains(d[SiparisSutunSayisi + 1].toString())) {
            throw AktarimReddi(
                yerlesmeyenKart(QStringLiteral("Stok Tanımları"),
                                QStringLiteral("stok %1 (evrak %2)")
                                    .arg(d[SiparisSutunSayisi + 1].toString(), d[8].toString())));
        }
    }
}

}  // namespace

void AktarimCalismasi::siparisDevirleri() {
    const int maliyetHesabi = AnaHesapKodu::Satilan_Ticari_Mallar_Maliyeti;
    satir_ = QStringLiteral("açık siparişler");
    // Open lines: live order rows not yet invoiced, cost rows apart.
    const std::vector<SiparisSatiri> satirlar = siparisSatirlari(
        kaynak_,
        QStringLiteral("SELECT %1, %2 FROM Kayit k INNER JOIN Cari_Sip c ON c.Kayit_No = "
                       "k.Kayit_No LEFT JOIN Stok_Sip s ON s.Kayit_No = k.Kayit_No "
                       "WHERE k.Sil = 0 AND c.Ftr = 0 AND k.B_Hs <> %3 ORDER BY k.Kayit_No")
            .arg(SiparisSutunlari, StokSiparisSutunlari)
            .arg(maliyetHesabi),
        SiparisSutunSayisi + StokSiparisSutunSayisi);
    // The live cost rows, of which only those of the open lines are carried.
    QHash<qlonglong, SiparisSatiri> maliyetler;
    for (SiparisSatiri& r : siparisSatirlari(
             kaynak_,
             QStringLiteral("SELECT %1 FROM Kayit k INNER JOIN Cari_Sip c ON c.Kayit_No = "
                            "k.Kayit_No WHERE k.Sil = 0 AND k.B_Hs = %2")
                 .arg(SiparisSutunlari)
                 .arg(maliyetHesabi),
             SiparisSutunSayisi)) {
        maliyetler.insert(r.d[0].toLongLong(), std::move(r));
    }
    {
        const QHash<QString, int> cariler =
            secim_.hesaplar ? QHash<QString, int>() : hedefCariKartlari();
        const QHash<QString, QPair<int, QString>> stoklar =
            secim_.stokTanimlari ? QHash<QString, QPair<int, QString>>() : hedefStokKartlari();
        kartlariDenetle(satirlar, secim_.hesaplar ? nullptr : &cariler,
                        secim_.stokTanimlari ? nullptr : &stoklar);
    }
    // Each cost row is written once, before its line, and the line points at its new number.
    QHash<qlonglong, QVariant> yeniMaliyetNo;
    QList<QPair<QString, int>> belgeler;
    QSet<QPair<QString, int>> gorulen;
    durum_.toplam = static_cast<qint64>(satirlar.size());
    yazici_.topluBasla([this] { return satir_; });
    for (const SiparisSatiri& r : satirlar) {
        satir_ =
            QStringLiteral("sipariş kaydı %1 (evrak %2)").arg(r.d[0].toString(), r.d[8].toString());
        const qlonglong bag = r.d[21].toLongLong();
        QVariant yeniBag = 0;
        if (bag > 0 && maliyetler.contains(bag)) {
            if (!yeniMaliyetNo.contains(bag)) {
                siparisKaydiDoldur(t_, maliyetler[bag], tarih_);
                yazici_.SIPCARIEKLE();
                yeniMaliyetNo.insert(bag, t_.SonKayitNo);
            }
            yeniBag = yeniMaliyetNo[bag];
        }
        siparisKaydiDoldur(t_, r, tarih_);
        t_.Alis_Kyt_No = yeniBag;
        if (r.stoklu()) {
            yazici_.SIPSTOKEKLE();
        } else {
            yazici_.SIPCARIEKLE();
        }
        const QPair<QString, int> belge{r.d[8].toString(), EvrakKodu::kimlikTuru(r.d[7].toInt())};
        if (!belge.first.trimmed().isEmpty() && !gorulen.contains(belge)) {
            gorulen.insert(belge);
            belgeler << belge;
            // The target's next proposed order number passes the carried ones.
            if (const SiparisTuru* tur = siparisTuru(belge.second)) {
                sayaciYakala(hedef_, tur->seri, belge.first.trimmed());
            }
        }
        ilerle();
    }
    yazici_.topluBitir();
    secenekSatirlari(belgeler);
}

void AktarimCalismasi::secenekSatirlari(const QList<QPair<QString, int>>& belgeler) {
    // One options row per carried document, under its number and type: the source's own row
    // (else the untyped one of its number), or the defaults.
    const QStringList sutunlar = tabloSutunlari(kaynak_, QStringLiteral("Fatura"));
    qsizetype turSutunu = -1;
    for (qsizetype i = 0; i < sutunlar.size(); ++i) {
        if (sutunlar[i].compare(QStringLiteral("Evrak_Kodu"), Qt::CaseInsensitive) == 0) {
            turSutunu = i;
        }
    }
    HazirKomut oku(kaynak_, QStringLiteral("SELECT %1 FROM Fatura WHERE Evrak_No = ? AND "
                                           "Evrak_Kodu = ? LIMIT 1")
                                .arg(sutunListesi(sutunlar)));
    HazirKomut kopyala(hedef_, eklemeKomutu(QStringLiteral("Fatura"), tirnakli(sutunlar)));
    HazirKomut varsayilan(
        hedef_, QStringLiteral("INSERT INTO Fatura (Evrak_No, Evrak_Kodu) VALUES (?, ?)"));
    for (const auto& [no, tur] : belgeler) {
        satir_ = QStringLiteral("evrak %1 seçenekleri").arg(no);
        QVariantList degerler;
        for (const int aranan : {tur, 0}) {
            oku.yurut({no, aranan});
            if (degerler.isEmpty() && oku.ham().next()) {
                for (int i = 0; i < sutunlar.size(); ++i) {
                    degerler << (i == turSutunu ? QVariant(tur) : oku.ham().value(i));
                }
            }
            oku.ham().finish();
        }
        if (degerler.isEmpty()) {
            varsayilan.yurut({no, tur});
        } else {
            kopyala.yurut(degerler);
        }
    }
}

}  // namespace onm
