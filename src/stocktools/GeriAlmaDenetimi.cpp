#include "stocktools/GeriAlmaDenetimi.h"

#include <QMap>
#include <QStringList>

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

// The instalment a collection paid is tied to one posting: a collection restored beside the one
// it is tied to now (live, or deleted and so the one to restore) would credit the customer for
// an instalment that reads as paid by another or as open.
std::optional<QString> tahsilatReddi(const QSqlDatabase& db, const GeriAlinanKayit& k) {
    if (k.islemKodu != IslemKodu::Nakit_Tahsilat) {
        return std::nullopt;
    }
    planKilidiniAl(db);
    Sorgu s(db,
            QStringLiteral("SELECT t.Evrak_No, t.Taksit_Sayisi, t.Vade_Tarihi, t.Kayit_No, "
                           "k.Evrak_No, k.Sil FROM Taksit_H t LEFT JOIN Kayit k ON k.Kayit_No = "
                           "t.Kayit_No WHERE t.Sil = 0 AND t.Taksit_Sayisi > 0 AND t.Kayit_No "
                           "<> 0 AND t.Kayit_No <> ? AND t.ID IN (SELECT b.Taksit_ID FROM "
                           "Tahsilat_Bagi b WHERE b.Tahsilat_Kayit_No = ?) ORDER BY t.ID"),
            {k.kayitNo, k.kayitNo});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    const QString taksit =
        QStringLiteral("Evrak No: %1, %2. taksit, vade %3")
            .arg(kayitMetni(s.deger(0)), kayitMetni(s.deger(1)), tarihMetni(s.deger(2).toDate()));
    if (s.deger(5).toInt() == 0 && !s.deger(5).isNull()) {
        return QStringLiteral(
                   "Bu tahsilat geri alınamaz: ödediği taksit (%1) sonradan başka bir tahsilatla "
                   "ödenmiş (Kayıt No: %2, Evrak No: %3). Taksit iki kez tahsil edilemez; önce o "
                   "tahsilatı siliniz.")
            .arg(taksit, kayitMetni(s.deger(3)), kayitMetni(s.deger(4)));
    }
    return QStringLiteral(
               "Bu tahsilat geri alınamaz: ödediği taksit (%1) sonradan başka bir tahsilata "
               "bağlandı (Kayıt No: %2, Evrak No: %3, silinmiş). Taksidi ödeyen tahsilat o "
               "kayıttır; gerekirse onu geri alınız.")
        .arg(taksit, kayitMetni(s.deger(3)), kayitMetni(s.deger(4)));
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
    while (p.sonraki()) {
        const TaksitSahibi plan{kayitMetni(p.deger(0)), kayitMetni(p.deger(2)),
                                kayitMetni(p.deger(3)), p.deger(1).toInt()};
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
