#include "documents/BelgeKaydi.h"

#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"

namespace onm {

int kaydedilecekKalemSayisi(const EvrakModeli& m) {
    int n = 0;
    while (n < m.kalemSayisi() && !m.kalem(n).sid.trimmed().isEmpty()) {
        ++n;
    }
    return n;
}

std::optional<QString> belgeOnDenetimi(const EvrakModeli& m, const BelgeMesajlari& mesaj) {
    const EvrakBasligi& b = m.baslik;
    if (b.evrakNo.trimmed().isEmpty() && !mesaj.numaraYok.isEmpty()) {
        return mesaj.numaraYok;
    }
    if (b.grup.trimmed().isEmpty() || b.hesap.trimmed().isEmpty()) {
        return mesaj.hesapSeciniz;
    }
    if (!b.tarih.isValid()) {
        return mesaj.tarihHatali;
    }
    if (kaydedilecekKalemSayisi(m) == 0) {
        return mesaj.kalemYok;
    }
    if (b.paraBirimi != ParaYtl && b.paraBirimi != ParaUsd && b.paraBirimi != ParaEuro) {
        return mesaj.gecersizPara;
    }
    if (kurDegeri(b.paraBirimi, b.usdKuru, b.euroKuru) <= Ondalik()) {
        return mesaj.kurYok;
    }
    return std::nullopt;
}

void numaraKullanilabilir(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                          const QString& mesaj) {
    belgeNumarasiniKilitle(db);
    if (numaraAlinmis(db, no) && (kayitliNo.isEmpty() || kayitliNo != no)) {
        throw KayitReddi{mesaj};
    }
}

QString kayitNumarasi(const QSqlDatabase& db, const EvrakBasligi& b, const QString& mesaj) {
    const QString no = b.evrakNo.trimmed();
    const QString kayitliNo = b.kayitliNo.trimmed();
    if (!kayitliNo.isEmpty() || no != b.onerilenNo.trimmed()) {
        numaraKullanilabilir(db, no, kayitliNo, mesaj);
        return no;
    }
    belgeNumarasiniKilitle(db);
    // A proposal that ends in no digits has no next number: refused as a typed one is.
    const std::optional<QString> bos = ilkBosNumara(db, no);
    if (!bos) {
        throw KayitReddi{mesaj};
    }
    return *bos;
}

void secenekSatiriYaz(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                      const EvrakSecenekleri& s, int evrakKodu,
                      const std::optional<Ondalik>& kdvDahilTutar) {
    const QString anahtar = kayitliNo.isEmpty() ? no : kayitliNo;
    const int tur = EvrakKodu::kimlikTuru(evrakKodu);
    if (anahtar != no) {
        // Renumbered: the row a deleted document left under the new number is not this one's
        // (the caller has refused a number a live document holds).
        calistir(db, QStringLiteral("DELETE FROM Fatura WHERE Evrak_No = ? AND Evrak_Kodu = ?"),
                 {no, tur});
    }
    const QVariant brut = kdvDahilTutar ? QVariant(kdvDahilTutar->sayi()) : QVariant();
    Sorgu g(db,
            QStringLiteral("UPDATE Fatura SET Evrak_No = ?, Kdv_Dahil = ?, Genel_Toplam_Isk = ?, "
                           "Toplam_Isk = ?, Isk_BrmFyt = ?, Kdv_Dahil_Tutar = ? WHERE Evrak_No = "
                           "? AND Evrak_Kodu = ?"),
            {no, s.kdvDahil ? 1 : 0, s.genelIskonto ? 1 : 0, s.genelIskontoOrani.sayi(),
             s.iskontoBirimFiyata ? 1 : 0, brut, anahtar, tur});
    g.calistir();
    if (g.etkilenen() == 0) {
        calistir(db,
                 QStringLiteral("INSERT INTO Fatura (Evrak_No, Evrak_Kodu, Kdv_Dahil, "
                                "Genel_Toplam_Isk, Toplam_Isk, Isk_BrmFyt, Kdv_Dahil_Tutar) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {no, tur, s.kdvDahil ? 1 : 0, s.genelIskonto ? 1 : 0, s.genelIskontoOrani.sayi(),
                  s.iskontoBirimFiyata ? 1 : 0, brut});
    }
}

void secenekSatiriYaz(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                      const EvrakModeli& m, int evrakKodu) {
    std::optional<Ondalik> brut;
    if (m.secenekler.kdvDahil) {
        const int basamak = maskeBasamagi(m.maskeler.tutar);
        brut = Ondalik();
        for (int i = 0; i < kaydedilecekKalemSayisi(m); ++i) {
            *brut += m.kalem(i).tutar.yuvarla(basamak);
        }
    }
    secenekSatiriYaz(db, no, kayitliNo, m.secenekler, evrakKodu, brut);
}

namespace {

SecenekSatiri secenekleriAl(Sorgu& q) {
    SecenekSatiri r;
    EvrakSecenekleri& s = r.secenekler;
    s.kdvDahil = q.deger(0).toInt() == 1;
    s.genelIskonto = q.deger(1).toInt() == 1;
    s.genelIskontoOrani = q.deger(2).isNull() ? Ondalik() : Ondalik::sayidan(q.deger(2).toDouble());
    s.iskontoBirimFiyata = q.deger(3).toInt() == 1;
    if (!q.deger(4).isNull()) {
        r.kdvDahilTutar = Ondalik::sayidan(q.deger(4).toDouble());
    }
    return r;
}

}  // namespace

std::optional<SecenekSatiri> secenekSatiri(const QSqlDatabase& db, const QString& no,
                                           int evrakKodu) {
    // The document's own row before the untyped one its number may have.
    for (const int tur : {EvrakKodu::kimlikTuru(evrakKodu), 0}) {
        Sorgu q(db,
                QStringLiteral("SELECT Kdv_Dahil, Genel_Toplam_Isk, Toplam_Isk, Isk_BrmFyt, "
                               "Kdv_Dahil_Tutar FROM Fatura WHERE Evrak_No = ? AND Evrak_Kodu = ?"),
                {no, tur});
        q.calistir();
        if (q.sonraki()) {
            return secenekleriAl(q);
        }
    }
    return std::nullopt;
}

bool secenekSatiriOku(const QSqlDatabase& db, const QString& no, int evrakKodu,
                      EvrakSecenekleri& s) {
    const std::optional<SecenekSatiri> r = secenekSatiri(db, no, evrakKodu);
    if (r) {
        s = r->secenekler;
    }
    return r.has_value();
}

namespace {

// Whether a line the model holds is live under another document now, or an order line an
// invoice or dispatch note took over: a conversion, not an edit, changed the document.
bool kalemiAlinmis(const QSqlDatabase& db, const EvrakModeli& m, const QList<int>& evrakKodlari) {
    const QString sql =
        QStringLiteral(
            "SELECT 1 FROM Kayit k LEFT JOIN Cari_Sip c ON c.Kayit_No = k.Kayit_No "
            "WHERE k.Kayit_No = ? AND k.Sil = 0 AND (k.Evrak_No <> ? OR k.Evrak_Kodu "
            "NOT IN (%1) OR c.Ftr <> 0)")
            .arg(evrakTurleriListesi(evrakKodlari));
    for (int i = 0; i < m.kalemSayisi(); ++i) {
        bool sayi = false;
        const qlonglong kayitNo = m.kalem(i).kayitNo.trimmed().toLongLong(&sayi);
        if (sayi && kayitNo > 0 &&
            tekDeger(db, sql, {kayitNo, m.baslik.kayitliNo.trimmed()}).isValid()) {
            return true;
        }
    }
    return false;
}

// The live postings of the document: a condition on Kayit k.
SorguParcasi belgePostalari(const QString& no, const QList<int>& evrakKodlari) {
    return {QStringLiteral("k.Evrak_No = ? AND k.Evrak_Kodu IN (%1) AND k.Sil = 0")
                .arg(evrakTurleriListesi(evrakKodlari)),
            {no}};
}

}  // namespace

void belgeSurumunuDenetle(const QSqlDatabase& db, EvrakModeli& m, const QList<int>& evrakKodlari) {
    const QString no = m.baslik.kayitliNo.trimmed();
    if (no.isEmpty()) {
        return;
    }
    switch (kayitDurumu(db, belgeKaynagi(no, evrakKodlari), m.baslik.surum)) {
        case KayitDurumu::Ayni:
            return;
        case KayitDurumu::Yeni:
        case KayitDurumu::Alinmis:
            // Nothing of the number was loaded (typed, or its load found nothing): the window
            // holds a new document, whose number the save's number check takes or refuses.
            m.yeniBelgeyeCevir();
            return;
        case KayitDurumu::Degismis:
            throw KayitReddi{kalemiAlinmis(db, m, evrakKodlari)
                                 ? DegismisKalemMesaji::turunMesaji(evrakKodlari.value(0))
                                 : SurumMesaji::Belge};
    }
}

void silinecekBelgeyiDenetle(const QSqlDatabase& db, const QString& no,
                             const QList<int>& evrakKodlari, const QString& yuklenen) {
    // The cards the document names before its rows (the one lock order, core/Surum.h).
    cariKartlariniKilitle(db, postalarinCarileri(db, belgePostalari(no, evrakKodlari)));
    if (const std::optional<QString> ret =
            kayitReddi(kayitDurumu(db, belgeKaynagi(no, evrakKodlari), yuklenen),
                       SurumMesaji::Acilmamis, SurumMesaji::Belge)) {
        throw KayitReddi{*ret};
    }
}

QString belgeninCariGrubu(const QSqlDatabase& db, const EvrakBasligi& b,
                          const QStringList& kartGruplari, const QList<int>& evrakKodlari) {
    return yazilacakCariGrubu(b.grup, kartGruplari, [&](const QString& grup) {
        return !b.kayitliNo.trimmed().isEmpty() &&
               postalarGrupta(db, belgePostalari(b.kayitliNo.trimmed(), evrakKodlari), b.hesap,
                              grup);
    });
}

KalemOrtak kalemOrtagi(const EvrakModeli& m, const QString& no, const QString& kayitliNo) {
    const EvrakBasligi& b = m.baslik;
    return {b.tarih,
            b.vade,
            no,
            kayitliNo,
            b.aciklama,
            b.paraBirimi,
            b.grup.trimmed(),
            b.hesap.trimmed(),
            b.depoKodu(),
            b.sipVeren};
}

void dovizTutari(KalemTutarlari& t, const Ondalik& tutar, const EvrakModeli& m) {
    const QString& para = m.baslik.paraBirimi;
    if (para == ParaUsd) {
        t.kur = m.baslik.usdKuru;
        t.dvz1 = bol(tutar, t.kur).value_or(Ondalik()).yuvarla(maskeBasamagi(m.maskeler.dvz1Tutar));
    } else if (para == ParaEuro) {
        t.kur = m.baslik.euroKuru;
        t.dvz2 = bol(tutar, t.kur).value_or(Ondalik()).yuvarla(maskeBasamagi(m.maskeler.dvz2Tutar));
    }
}

std::vector<KalemTutarlari> kalemTutarlari(const EvrakModeli& m) {
    const int tutarBasamagi = maskeBasamagi(m.maskeler.tutar);
    const bool kdvDahil = m.secenekler.kdvDahil;
    const std::vector<Ondalik> netler =
        kdvDahil ? kdvDahilNetler(m.kalemler(), tutarBasamagi) : std::vector<Ondalik>();
    std::vector<KalemTutarlari> tutarlar;
    for (int i = 0; i < m.kalemSayisi(); ++i) {
        const EvrakKalemi& kalem = m.kalem(i);
        KalemTutarlari t;
        t.ytl = kalem.tutar.yuvarla(tutarBasamagi);
        // The price keeps its own decimals: 1.000 x 1,2345 posts 1,2345 beside 1.234,50.
        t.birimFiyat = kalem.birimFiyat.value_or(Ondalik());
        t.girilenFiyat = kalem.girilenFiyat;
        if (kdvDahil) {
            t.kdvDahilTutar = t.ytl;
            t.kdvDahilFiyat = t.birimFiyat;
            t.ytl = netler[i];
            const Ondalik bolen = 1 + *bol(kalem.kdvOrani.value_or(Ondalik()), Ondalik(100));
            // The net price keeps the decimals of the currency the line was priced in.
            const QString& para =
                kalem.fiyatParasi.isEmpty() ? m.baslik.paraBirimi : kalem.fiyatParasi;
            if (const auto net = bol(t.birimFiyat, bolen)) {
                t.birimFiyat = m.maskeler.fiyatiYuvarla(*net, para).value_or(*net);
            }
        }
        dovizTutari(t, t.ytl, m);
        tutarlar.push_back(t);
    }
    return tutarlar;
}

Ondalik kalemleriYaz(KalemKaydedici& kaydedici, EvrakModeli& m, const KalemOrtak& ortak) {
    Ondalik toplam;
    const std::vector<KalemTutarlari> tutarlar = kalemTutarlari(m);
    const int n = kaydedilecekKalemSayisi(m);
    for (int i = 0; i < n; ++i) {
        const EvrakKalemi& k = m.kalem(i);
        const KalemTutarlari& tutar = tutarlar[i];
        const KalemKayitNolari r = kaydedici.yaz(k, ortak, tutar);
        toplam += tutar.ytl;
        // A posted line shows the cost it was posted with, 0 for none.
        if (!k.alisFiyati) {
            m.maliyetYaz(i, Ondalik());
        }
        m.kayitNolariniYaz(i, r.kayitNo, r.maliyetKayitNo);
        m.lotYaz(i, r.lotNo);
    }
    return toplam;
}

std::optional<QString> belgeyiKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                     const QList<int>& evrakKodlari,
                                     const std::function<void(EvrakModeli&)>& yaz) {
    EvrakModeli kopya = model;
    try {
        Islem islem(db);
        EvrakBasligi& b = kopya.baslik;
        // The party's card before the document's rows (the one lock order, core/Surum.h).
        const QStringList kartGruplari = cariKartiniKilitle(db, b.hesap);
        belgeSurumunuDenetle(db, kopya, evrakKodlari);
        b.grup = belgeninCariGrubu(db, b, kartGruplari, evrakKodlari);
        yaz(kopya);
        kopya.baslik.surum = belgeSurumu(db, kopya.baslik.kayitliNo.trimmed(), evrakKodlari);
        islem.onayla();
    } catch (const KayitReddi& ret) {
        return ret.mesaj;
    }
    model = std::move(kopya);
    return std::nullopt;
}

}  // namespace onm

namespace onm {

int belgeKayitlariniIptalEt(const QSqlDatabase& db, const QString& no, int evrakKodu,
                            const QString& kullanici) {
    Sorgu q(db,
            QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Evrak_No = ? AND "
                           "Evrak_Kodu = ? AND Sil = 0"),
            {kullanici, no, evrakKodu});
    q.calistir();
    return q.etkilenen();
}

std::optional<TaksitSahibi> satisBelgesininSahibi(const QSqlDatabase& db, const QString& no,
                                                  int evrakKodu) {
    Sorgu q(db,
            QStringLiteral("SELECT B_Gr, B_MID FROM Kayit WHERE Evrak_No = ? AND Evrak_Kodu = ? "
                           "AND Sil = 0 AND B_Hs IN (%1, %2) ORDER BY Kayit_No")
                .arg(AnaHesapKodu::Alicilar)
                .arg(AnaHesapKodu::Saticilar),
            {no, evrakKodu});
    q.calistir();
    if (!q.sonraki()) {
        return std::nullopt;
    }
    return TaksitSahibi{no, q.deger(0).toString(), q.deger(1).toString(),
                        EvrakKodu::kimlikTuru(evrakKodu)};
}

namespace {

void taksitleriIptalEt(const QSqlDatabase& db, const TaksitSahibi& plan) {
    SorguParcasi q{QStringLiteral("UPDATE Taksit_H SET Sil = 1"), {}};
    taksitPlaniKosulu(q, plan);
    q.sorgu(db).calistir();
}

SurumKaynagi planKaynagi(const TaksitSahibi& plan) {
    return taksitPlaniKaynagi(plan.no, EvrakKodu::kimlikTuru(plan.evrakKodu), plan.grup,
                              plan.hesap);
}

}  // namespace

void gorulenPlaniIptalEt(const QSqlDatabase& db, const TaksitSahibi& plan,
                         const QString& planSurumu) {
    if (kayitDurumu(db, planKaynagi(plan), planSurumu) == KayitDurumu::Degismis) {
        throw KayitReddi{BelgeMesaji::PlanDegismis};
    }
    taksitleriIptalEt(db, plan);
}

int belgeyiVePlaniniIptalEt(const QSqlDatabase& db, const QString& no, int evrakKodu,
                            const QString& kullanici, bool planli, const QString& planSurumu) {
    // The number series before the first row is voided, as a save takes it before its first
    // row: the voided lines move the stock and account sums a save's lines move, and two
    // writers that reached them in opposite orders would wait on each other in a circle.
    belgeNumarasiniKilitle(db);
    // The party is read before its records are voided: only live records name it.
    const std::optional<TaksitSahibi> plan =
        planli ? satisBelgesininSahibi(db, no, evrakKodu) : std::nullopt;
    if (plan) {
        planKilidiniAl(db);
    }
    const int iptal = belgeKayitlariniIptalEt(db, no, evrakKodu, kullanici);
    if (plan) {
        gorulenPlaniIptalEt(db, *plan, planSurumu);
    }
    return iptal;
}

bool planSurumunuAl(EvrakModeli& m, int evrakKodu, const QString& surum) {
    const EvrakBasligi& b = m.baslik;
    if (b.kayitliNo.trimmed().isEmpty() ||
        !kaydinSurumu(planKaynagi({b.kayitliNo, b.grup, b.hesap, evrakKodu}), surum)) {
        return false;
    }
    m.baslik.planSurumu = surum;
    return true;
}

namespace {

// The plan of a document whose card now stands under `grup` goes there with it: its rows, the
// voided ones too (the restore checks read them beside the live ones), and the postings they
// name (its down payment and collections, credited to the card), so the card's statement shows
// the document beside what paid it and a collection loads by its number under the card.
void planiGrubaTasi(const QSqlDatabase& db, const TaksitSahibi& plan, const QString& grup) {
    SorguParcasi k;
    k.ekle(QStringLiteral("UPDATE Kayit SET A_Gr = ?"), grup);
    k.ekle(QStringLiteral(" WHERE A_Hs IN (%1, %2) AND A_Gr = ?")
               .arg(AnaHesapKodu::Alicilar)
               .arg(AnaHesapKodu::Saticilar),
           plan.grup);
    k.ekle(QStringLiteral(" AND A_MID = ?"), plan.hesap);
    k += QStringLiteral(" AND Kayit_No IN (SELECT Kayit_No FROM Taksit_H");
    taksitPlaniSatirlari(k, plan);
    k += QStringLiteral(" AND Kayit_No <> 0)");
    k.sorgu(db).calistir();
    SorguParcasi t;
    t.ekle(QStringLiteral("UPDATE Taksit_H SET Grup_Kodu = ?"), grup);
    taksitPlaniSatirlari(t, plan);
    t.sorgu(db).calistir();
}

// The same card (an id is never given to another) under another group than the stored
// document's: its plan goes there with the document.
bool kartGrubuDegisti(const TaksitSahibi& eski, const TaksitSahibi& yeni) {
    return eski.hesap.trimmed() == yeni.hesap.trimmed() &&
           eski.grup.trimmed() != yeni.grup.trimmed();
}

// The postings the plan's rows name, locked in their key order.
void planinKayitlariniKilitle(const QSqlDatabase& db, const TaksitSahibi& plan) {
    if (!sunucuMu(db)) {
        return;
    }
    SorguParcasi q{QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Kayit_No IN (SELECT "
                                  "Kayit_No FROM Taksit_H"),
                   {}};
    taksitPlaniSatirlari(q, plan);
    q += QStringLiteral(" AND Kayit_No <> 0) ORDER BY Kayit_No FOR UPDATE");
    q.sorgu(db).calistir();
}

}  // namespace

void belgeninPlanKilidiniAl(const QSqlDatabase& db, const std::optional<TaksitSahibi>& eski,
                            const TaksitSahibi& yeni, bool taksitli) {
    // Looked for before the lock: a plan written under the number after the look is one this
    // save comes before, and leaves as a save made first would.
    if (eski || (!taksitli && canliPlanVar(db, yeni))) {
        planKilidiniAl(db);
    }
    // The collections and down payment the plan takes along to the card's group are rewritten
    // after the document's lines have moved the card's balance: their rows are locked here,
    // before it, as the cash window locks such a posting before its trigger moves the balance.
    if (eski && kartGrubuDegisti(*eski, yeni)) {
        planinKayitlariniKilitle(db, *eski);
    }
}

namespace {

void planiTasi(const QSqlDatabase& db, const TaksitSahibi& eski, const TaksitSahibi& yeni,
               bool taksitli, const QString& planSurumu) {
    // The same card (an id is never given to another), renumbered or read again under the
    // group it stands in now: the plan goes with the document whole, paid instalments and voided
    // rows too (a restored collection or down payment is matched to the live plan through its
    // voided rows), never onto the live plan another document left under the new number or
    // group.
    if (taksitli && eski.hesap.trimmed() == yeni.hesap.trimmed()) {
        planKilidiniAl(db);
        if (canliPlanVar(db, eski) && canliPlanVar(db, yeni)) {
            throw KayitReddi{TaksitPlaniMesaji::NumaradaPlanVar};
        }
        TaksitSahibi tasinan = eski;
        if (kartGrubuDegisti(eski, yeni)) {
            planiGrubaTasi(db, eski, yeni.grup);
            tasinan.grup = yeni.grup;
        }
        if (tasinan == yeni) {
            return;
        }
        SorguParcasi q;
        q.ekle(QStringLiteral("UPDATE Taksit_H SET Evrak_No = ?"), yeni.no);
        if (yeni.evrakKodu != EvrakKodu::Evrak_Yok) {
            q.ekle(QStringLiteral(", Evrak_Kodu = ?"), EvrakKodu::kimlikTuru(yeni.evrakKodu));
        }
        taksitPlaniSatirlari(q, tasinan);
        q.sorgu(db).calistir();
        return;
    }
    gorulenPlaniIptalEt(db, eski, planSurumu);
}

}  // namespace

void taksitPlaniniIzle(const QSqlDatabase& db, const std::optional<TaksitSahibi>& eski,
                       const TaksitSahibi& yeni, bool taksitli, QString& planSurumu) {
    if (!taksitli) {
        gorulenPlaniIptalEt(db, yeni, planSurumu);
    }
    if (eski && !(*eski == yeni)) {
        planiTasi(db, *eski, yeni, taksitli, planSurumu);
    }
    planSurumu = surumOku(db, planKaynagi(yeni));
}

}  // namespace onm
