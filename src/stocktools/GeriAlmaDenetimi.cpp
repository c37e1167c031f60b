#include "stocktools/GeriAlmaDenetimi.h"

#include <QMap>
#include <QStringList>
#include <vector>

#include "cash/KasaOrtak.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/TaksitPlani.h"
#include "documents/invoice/FaturaMotoru.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/format/TurkceMetin.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

// The deleted row as the checks read it.
struct GeriAlinanKayit {
    qlonglong kayitNo = 0;
    int islemKodu = 0;
    QString evrakNo;
    int evrakKodu = 0;
    int borcluAna = 0;
    QString borcluHesap;
};

QString kayitMetni(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The instalment that stands where a collection's was, and the collection tied to it now.
struct YerineGecen {
    QString taksit;  // "Evrak No: F100, 1. taksit, vade 15.04.2024"
    QString kayitNo;
    QString evrakNo;
    bool silinmis = false;  // the tied collection is deleted, or gone
};

// The first row of a query that reads an instalment's number, sequence and due date, the
// posting it is tied to, and that posting's document number and deleted mark.
std::optional<YerineGecen> yerineGecen(Sorgu& s) {
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return YerineGecen{
        QStringLiteral("Evrak No: %1, %2. taksit, vade %3")
            .arg(kayitMetni(s.deger(0)), kayitMetni(s.deger(1)), tarihMetni(s.deger(2).toDate())),
        kayitMetni(s.deger(3)), kayitMetni(s.deger(4)),
        s.deger(5).isNull() || s.deger(5).toInt() != 0};
}

inline const QString YerineGecenSutunlari =
    QStringLiteral("t.Evrak_No, t.Taksit_Sayisi, t.Vade_Tarihi, t.Kayit_No, k.Evrak_No, k.Sil");

// An instalment the collection is linked to, still live and tied to another posting now.
std::optional<YerineGecen> ayniTaksit(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(db,
            QStringLiteral("SELECT %1 FROM Taksit_H t LEFT JOIN Kayit k ON k.Kayit_No = "
                           "t.Kayit_No WHERE t.Sil = 0 AND t.Taksit_Sayisi > 0 AND t.Kayit_No "
                           "<> 0 AND t.Kayit_No <> ? AND t.ID IN (SELECT b.Taksit_ID FROM "
                           "Tahsilat_Bagi b WHERE b.Tahsilat_Kayit_No = ?) ORDER BY t.ID")
                .arg(YerineGecenSutunlari),
            {kayitNo, kayitNo});
    return yerineGecen(s);
}

// The live instalments t that stand where the collection's linked instalments v stood before
// their plan was saved again (which voided them): the plan's rows of the same number. The plan
// is its document's number and type and the card's id: an id names one card, whatever group
// its plan stands under now. The joined rows, and their condition, which binds the
// collection's posting number once.
inline const QString YeniPlandakiTaksitler = QStringLiteral(
    "Taksit_H v JOIN Taksit_H t ON t.Evrak_No = v.Evrak_No AND t.Evrak_Kodu = v.Evrak_Kodu AND "
    "t.MID1 = v.MID1 AND t.Taksit_Sayisi = v.Taksit_Sayisi");
inline const QString YeniPlandakiTaksitKosulu = QStringLiteral(
    "v.Sil = 1 AND v.Taksit_Sayisi > 0 AND v.ID IN (SELECT b.Taksit_ID FROM Tahsilat_Bagi b "
    "WHERE b.Tahsilat_Kayit_No = ?) AND t.Sil = 0");

// A linked instalment voided when its plan was saved again, whose number the plan's live row
// holds, tied to another posting.
std::optional<YerineGecen> yeniPlandakiTaksit(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(db,
            QStringLiteral("SELECT %1 FROM %2 LEFT JOIN Kayit k ON k.Kayit_No = t.Kayit_No WHERE "
                           "%3 AND t.Kayit_No <> 0 AND t.Kayit_No <> ? ORDER BY t.ID")
                .arg(YerineGecenSutunlari, YeniPlandakiTaksitler, YeniPlandakiTaksitKosulu),
            {kayitNo, kayitNo});
    return yerineGecen(s);
}

// A company made before the links: the upgrade tied each instalment to the collection it named
// then, so a collection undone and made again on the same instalment before it has no link and
// no instalment names it. Such a cash collection from a current account, posted before the
// upgrade (Tahsilat_Bagi_Oncesi holds the last posting number then, 0 in a company made with
// the links), is taken for the one the account's live instalment replaced when that
// instalment's collection is a later posting, its due date is the collection's (the statement
// hands it to the collection window) and its amount, in the instalment's currency, is the
// collection's. A plain receipt carries the day it was taken as its due date, and a down
// payment is named by its plan's row; one posted since the links paid no instalment.
std::optional<YerineGecen> baglantisizTahsilatinTaksidi(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(db,
            QStringLiteral(
                "SELECT %1 FROM Kayit g JOIN Cari_H gc ON gc.Kayit_No = g.Kayit_No JOIN "
                "Taksit_H t ON t.MID1 = g.A_MID AND t.Grup_Kodu = g.A_Gr AND t.Vade_Tarihi = "
                "gc.Vade JOIN Kayit k ON k.Kayit_No = t.Kayit_No WHERE g.Kayit_No = ? AND "
                "g.islem_Kod = ? AND g.A_Hs IN (%2, %3) AND EXISTS (SELECT 1 FROM "
                "Tahsilat_Bagi_Oncesi o WHERE g.Kayit_No <= o.Son_Kayit_No) AND NOT EXISTS "
                "(SELECT 1 FROM Tahsilat_Bagi b WHERE b.Tahsilat_Kayit_No = g.Kayit_No) AND NOT "
                "EXISTS (SELECT 1 FROM Taksit_H p WHERE p.Kayit_No = g.Kayit_No) AND t.Sil = 0 AND "
                "t.Taksit_Sayisi > 0 AND t.Kayit_No > g.Kayit_No AND k.islem_Kod = ? AND "
                "ABS(CASE TRIM(t.Para_Birim) WHEN ? THEN COALESCE(gc.Tutar_Dvz1, 0) WHEN ? THEN "
                "COALESCE(gc.Tutar_Dvz2, 0) ELSE COALESCE(gc.Tutar_Ytl, 0) END - t.Tutar) < "
                "0.005 ORDER BY t.ID")
                .arg(YerineGecenSutunlari)
                .arg(AnaHesapKodu::Alicilar)
                .arg(AnaHesapKodu::Saticilar),
            {kayitNo, IslemKodu::Nakit_Tahsilat, IslemKodu::Nakit_Tahsilat, DovizUsd, DovizEuro});
    return yerineGecen(s);
}

QString tahsilatMesaji(const YerineGecen& y, bool planYeniden) {
    const QString taksit = planYeniden
                               ? QStringLiteral(
                                     "ödediği taksidin planı sonradan yeniden kaydedildi ve "
                                     "yerini alan taksit (%1) ")
                               : QStringLiteral("ödediği taksit (%1) sonradan ");
    const QString odeyen = y.silinmis
                               ? QStringLiteral(
                                     "başka bir tahsilata bağlandı (Kayıt No: %2, Evrak No: %3, "
                                     "silinmiş). Taksidi ödeyen tahsilat o kayıttır; gerekirse "
                                     "onu geri alınız.")
                               : QStringLiteral(
                                     "başka bir tahsilatla ödenmiş (Kayıt No: %2, Evrak No: %3). "
                                     "Taksit iki kez tahsil edilemez; önce o tahsilatı siliniz.");
    return (QStringLiteral("Bu tahsilat geri alınamaz: ") + taksit + odeyen)
        .arg(y.taksit, y.kayitNo, y.evrakNo);
}

// The instalment a collection paid is tied to one posting: a collection restored beside the one
// its place went to (live, or deleted and so the one to restore) would credit the customer for
// an instalment that reads as paid by another or as open. Its place is its instalment, or, once
// the plan was saved again, the plan's instalment of the same number; a restore with nothing in
// its place restores.
std::optional<QString> tahsilatReddi(const QSqlDatabase& db, const GeriAlinanKayit& k) {
    if (k.islemKodu != IslemKodu::Nakit_Tahsilat) {
        return std::nullopt;
    }
    planKilidiniAl(db);
    if (const std::optional<YerineGecen> y = ayniTaksit(db, k.kayitNo)) {
        return tahsilatMesaji(*y, false);
    }
    if (const std::optional<YerineGecen> y = yeniPlandakiTaksit(db, k.kayitNo)) {
        return tahsilatMesaji(*y, true);
    }
    if (const std::optional<YerineGecen> y = baglantisizTahsilatinTaksidi(db, k.kayitNo)) {
        return tahsilatMesaji(*y, false);
    }
    return std::nullopt;
}

// The down payment of a plan saved again after it: the plan's live rows carry no down payment
// of this posting. Nothing when no row of the plan stands (nothing took its place).
std::optional<QString> pesinatinYeri(const QSqlDatabase& db, const TaksitSahibi& plan,
                                     qlonglong kayitNo) {
    if (!canliPlanVar(db, plan)) {
        return std::nullopt;
    }
    SorguParcasi q{QStringLiteral("SELECT Kayit_No FROM Taksit_H"), {}};
    taksitPlaniKosulu(q, plan);
    q += QStringLiteral(" AND Taksit_Sayisi = 0 ORDER BY ID");
    Sorgu s = q.sorgu(db);
    s.calistir();
    qlonglong baska = 0;
    while (s.sonraki()) {
        const qlonglong no = s.deger(0).toLongLong();
        if (no == kayitNo) {
            return std::nullopt;
        }
        baska = baska == 0 ? no : baska;
    }
    if (baska == 0) {
        return QStringLiteral(
                   "Bu peşinat geri alınamaz: taksit planı (Evrak No: %1) sonradan peşinatsız "
                   "yeniden kaydedildi ve tutarın tamamı taksitlerine dağıtıldı. Peşinat iki kez "
                   "sayılamaz; peşinat gerekiyorsa planı peşinatla yeniden kaydediniz.")
            .arg(plan.no);
    }
    // Reached after the check of a live down payment: the plan's is a deleted posting.
    return QStringLiteral(
               "Bu peşinat geri alınamaz: taksit planının (Evrak No: %1) peşinatı sonradan başka "
               "bir kayda bağlandı (Kayıt No: %2, Evrak No: %3, silinmiş). Planın peşinatı o "
               "kayıttır; gerekirse onu geri alınız.")
        .arg(plan.no, QString::number(baska),
             kayitMetni(tekDeger(
                 db, QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"), {baska})));
}

std::optional<QString> pesinatReddi(const QSqlDatabase& db, const GeriAlinanKayit& k) {
    if (k.islemKodu != IslemKodu::Nakit_Tahsilat) {
        return std::nullopt;
    }
    planKilidiniAl(db);
    Sorgu p(db,
            QStringLiteral("SELECT Evrak_No, Evrak_Kodu, Grup_Kodu, MID1 FROM Taksit_H WHERE "
                           "Kayit_No = ? AND Taksit_Sayisi = 0 ORDER BY ID"),
            {k.kayitNo});
    p.calistir();
    std::vector<TaksitSahibi> planlar;
    while (p.sonraki()) {
        planlar.push_back({kayitMetni(p.deger(0)), kayitMetni(p.deger(2)), kayitMetni(p.deger(3)),
                           p.deger(1).toInt()});
    }
    for (const TaksitSahibi& plan : planlar) {
        SorguParcasi q;
        q.ekle(QStringLiteral("SELECT k.Kayit_No, k.Evrak_No FROM Kayit k WHERE k.Sil = 0 AND "
                              "k.Kayit_No <> ? AND k.Kayit_No IN (SELECT Kayit_No FROM Taksit_H"),
               k.kayitNo);
        taksitPlaniKosulu(q, plan);
        q += QStringLiteral(" AND Taksit_Sayisi = 0) ORDER BY k.Kayit_No");
        Sorgu s = q.sorgu(db);
        s.calistir();
        if (s.sonraki()) {
            return QStringLiteral(
                       "Bu peşinat geri alınamaz: taksit planının (Evrak No: %1) canlı bir "
                       "peşinatı var (Kayıt No: %2, Evrak No: %3). Bir plana ikinci peşinat "
                       "alınamaz; önce planın peşinatını kaldırınız.")
                .arg(plan.no, kayitMetni(s.deger(0)), kayitMetni(s.deger(1)));
        }
        if (std::optional<QString> ret = pesinatinYeri(db, plan, k.kayitNo)) {
            return ret;
        }
    }
    return std::nullopt;
}

std::optional<QString> acilisReddi(const QSqlDatabase& db, const GeriAlinanKayit& k) {
    if (k.islemKodu != IslemKodu::Devir_Kaydi) {
        return std::nullopt;
    }
    Sorgu s(db,
            QStringLiteral("SELECT s.Stok_Kodu, COALESCE(s.Depo_Kodu, ''), COALESCE(s.Lot_No, 0), "
                           "t.Stok_Kodu, t.Stok_Adi FROM Stok_H s LEFT JOIN Stok_Tanim t ON "
                           "t.SID2 = s.Stok_Kodu AND t.Sil = 0 WHERE s.Kayit_No = ?"),
            {k.kayitNo});
    s.calistir();
    if (!s.sonraki() || kayitMetni(s.deger(0)).isEmpty()) {
        return std::nullopt;
    }
    const QString sid2 = kayitMetni(s.deger(0));
    const QString depo = kayitMetni(s.deger(1));
    const double lot = s.deger(2).toDouble();
    const QString kart = kayitMetni(s.deger(3)) + QStringLiteral(" - ") + kayitMetni(s.deger(4));
    stokKartiniKilitle(db, sid2);
    const QString canli = stokAcilisKaydi(db, sid2, depo, lot);
    if (canli.isEmpty()) {
        return std::nullopt;
    }
    return QStringLiteral(
               "Bu açılış kaydı geri alınamaz: stok kartının (%1) bu depo ve lotta canlı bir "
               "açılış kaydı var (Kayıt No: %2). Bir karta ikinci açılış yazılamaz; önce kartın "
               "açılışını değiştiriniz.")
        .arg(kart, canli);
}

// The trips kind by kind, as an invoice's refusals name them ("Yurt Dışı Sefer No: S-1, S-2").
QString seferAdlari(const std::vector<FaturaSeferi>& seferler) {
    QStringList turler;
    QStringList nolar;
    QString tur;
    for (const FaturaSeferi& s : seferler) {
        if (s.tur != tur && !nolar.isEmpty()) {
            turler << tur + QStringLiteral(" Sefer No: ") + nolar.join(QStringLiteral(", "));
            nolar.clear();
        }
        tur = s.tur;
        nolar << s.no;
    }
    if (!nolar.isEmpty()) {
        turler << tur + QStringLiteral(" Sefer No: ") + nolar.join(QStringLiteral(", "));
    }
    return turler.join(QStringLiteral("; "));
}

std::optional<QString> seferliFaturaReddi(const QSqlDatabase& db, const GeriAlinanKayit& k) {
    const bool cari =
        k.borcluAna == AnaHesapKodu::Alicilar || k.borcluAna == AnaHesapKodu::Saticilar;
    if (EvrakKodu::kimlikTuru(k.evrakKodu) != EvrakKodu::Satis_Faturasi || !cari ||
        k.evrakNo.isEmpty()) {
        return std::nullopt;
    }
    belgeNumarasiniKilitle(db);
    QMap<QString, std::vector<FaturaSeferi>> yeniFaturada;
    std::vector<FaturaSeferi> acik;
    for (const FaturaSeferi& s : faturaninSeferleri(db, k.evrakNo, k.borcluHesap)) {
        if (!s.faturali) {
            acik.push_back(s);
        } else if (s.faturaNo != k.evrakNo) {
            yeniFaturada[s.faturaNo].push_back(s);
        }
    }
    if (!yeniFaturada.isEmpty()) {
        return QStringLiteral(
                   "Bu fatura kaydı geri alınamaz: faturaladığı seferler (%1) sonradan %2 No'lu "
                   "faturayla faturalandırılmış. Seferler iki kez faturalandırılamaz; önce o "
                   "faturayı siliniz.")
            .arg(seferAdlari(yeniFaturada.first()), yeniFaturada.firstKey());
    }
    if (!acik.empty()) {
        return QStringLiteral(
                   "Bu fatura kaydı geri alınamaz: faturaladığı seferler (%1) fatura silinirken "
                   "serbest bırakıldı. Faturayı seferlerden yeniden kesiniz.")
            .arg(seferAdlari(acik));
    }
    return std::nullopt;
}

// One check per kind of record a later one may have replaced, asked in this order.
using GeriAlmaDenetimi = std::optional<QString> (*)(const QSqlDatabase&, const GeriAlinanKayit&);
constexpr GeriAlmaDenetimi GeriAlmaDenetimleri[] = {
    tahsilatReddi,
    pesinatReddi,
    acilisReddi,
    seferliFaturaReddi,
};

}  // namespace

void geriAlinanTahsilatiBagla(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(db,
            QStringLiteral("SELECT t.ID FROM %1 WHERE %2 AND t.Kayit_No = 0 AND NOT EXISTS "
                           "(SELECT 1 FROM Taksit_H p WHERE p.Kayit_No = ? AND p.Sil = 0) ORDER "
                           "BY t.ID")
                .arg(YeniPlandakiTaksitler, YeniPlandakiTaksitKosulu),
            {kayitNo, kayitNo});
    s.calistir();
    if (s.sonraki()) {
        taksidiTahsilataBagla(db, s.deger(0).toLongLong(), kayitNo);
    }
}

std::optional<QString> geriAlmaReddi(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(db,
            QStringLiteral("SELECT islem_Kod, Evrak_No, Evrak_Kodu, B_Hs, B_MID FROM Kayit WHERE "
                           "Kayit_No = ?"),
            {kayitNo});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    const GeriAlinanKayit k{kayitNo,
                            s.deger(0).toInt(),
                            kayitMetni(s.deger(1)),
                            s.deger(2).toInt(),
                            s.deger(3).toInt(),
                            kayitMetni(s.deger(4))};
    for (const GeriAlmaDenetimi denetim : GeriAlmaDenetimleri) {
        if (std::optional<QString> ret = denetim(db, k)) {
            return ret;
        }
    }
    return std::nullopt;
}

}  // namespace onm
