#include "documents/BelgeKaydi.h"

#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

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
    const bool kullanimda =
        tekDeger(db, QStringLiteral("SELECT 1 FROM Kayit WHERE Evrak_No = ? AND Sil = 0"), {no})
            .isValid();
    if (kullanimda && (kayitliNo.isEmpty() || kayitliNo != no)) {
        throw KayitReddi{mesaj};
    }
}

void secenekSatiriYaz(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                      const EvrakSecenekleri& s) {
    const QString anahtar = kayitliNo.isEmpty() ? no : kayitliNo;
    Sorgu g(db,
            QStringLiteral("UPDATE Fatura SET Evrak_No = ?, Kdv_Dahil = ?, Genel_Toplam_Isk = ?, "
                           "Toplam_Isk = ?, Isk_BrmFyt = ? WHERE Evrak_No = ?"),
            {no, s.kdvDahil ? 1 : 0, s.genelIskonto ? 1 : 0, s.genelIskontoOrani.sayi(),
             s.iskontoBirimFiyata ? 1 : 0, anahtar});
    g.calistir();
    if (g.etkilenen() == 0) {
        calistir(db,
                 QStringLiteral("INSERT INTO Fatura (Evrak_No, Kdv_Dahil, Genel_Toplam_Isk, "
                                "Toplam_Isk, Isk_BrmFyt) VALUES (?, ?, ?, ?, ?)"),
                 {no, s.kdvDahil ? 1 : 0, s.genelIskonto ? 1 : 0, s.genelIskontoOrani.sayi(),
                  s.iskontoBirimFiyata ? 1 : 0});
    }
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

KalemTutarlari kalemTutarlari(const EvrakKalemi& kalem, const EvrakModeli& m) {
    const int tutarBasamagi = maskeBasamagi(m.maskeler.tutar);
    KalemTutarlari t;
    t.ytl = kalem.tutar.yuvarla(tutarBasamagi);
    t.birimFiyat = kalem.birimFiyat.value_or(Ondalik()).yuvarla(tutarBasamagi);
    if (m.secenekler.kdvDahil) {
        const Ondalik bolen = 1 + *bol(kalem.kdvOrani.value_or(Ondalik()), Ondalik(100));
        if (const auto net = bol(t.ytl, bolen)) {
            t.ytl = net->yuvarla(tutarBasamagi);
        }
        if (const auto net = bol(t.birimFiyat, bolen)) {
            t.birimFiyat = net->yuvarla(maskeBasamagi(m.maskeler.fiyat));
        }
    }
    dovizTutari(t, t.ytl, m);
    return t;
}

Ondalik kalemleriYaz(KalemKaydedici& kaydedici, EvrakModeli& m, const KalemOrtak& ortak) {
    Ondalik toplam;
    const int n = kaydedilecekKalemSayisi(m);
    for (int i = 0; i < n; ++i) {
        const EvrakKalemi& k = m.kalem(i);
        const KalemTutarlari tutar = kalemTutarlari(k, m);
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
                                     const std::function<void(EvrakModeli&)>& yaz) {
    EvrakModeli kopya = model;
    try {
        Islem islem(db);
        yaz(kopya);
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
    return TaksitSahibi{no, q.deger(0).toString(), q.deger(1).toString()};
}

void taksitleriIptalEt(const QSqlDatabase& db, const TaksitSahibi& plan) {
    calistir(db,
             QStringLiteral("UPDATE Taksit_H SET Sil = 1 WHERE Evrak_No = ? AND Grup_Kodu = ? AND "
                            "MID1 = ? AND Sil = 0"),
             {plan.no, plan.grup, plan.hesap});
}

int belgeyiVePlaniniIptalEt(const QSqlDatabase& db, const QString& no, int evrakKodu,
                            const QString& kullanici, bool planli) {
    // The party is read before its records are voided: only live records name it.
    const std::optional<TaksitSahibi> plan =
        planli ? satisBelgesininSahibi(db, no, evrakKodu) : std::nullopt;
    const int iptal = belgeKayitlariniIptalEt(db, no, evrakKodu, kullanici);
    if (plan) {
        taksitleriIptalEt(db, *plan);
    }
    return iptal;
}

void taksitPlaniniIzle(const QSqlDatabase& db, const std::optional<TaksitSahibi>& eski,
                       const TaksitSahibi& yeni, bool taksitli) {
    if (!taksitli) {
        taksitleriIptalEt(db, yeni);
    }
    if (!eski || *eski == yeni) {
        return;
    }
    if (taksitli && eski->grup == yeni.grup && eski->hesap == yeni.hesap) {
        // Renumbered: the plan, paid instalments and all, goes with the document.
        calistir(db,
                 QStringLiteral("UPDATE Taksit_H SET Evrak_No = ? WHERE Evrak_No = ? AND "
                                "Grup_Kodu = ? AND MID1 = ? AND Sil = 0"),
                 {yeni.no, eski->no, eski->grup, eski->hesap});
        return;
    }
    taksitleriIptalEt(db, *eski);
}

}  // namespace onm
