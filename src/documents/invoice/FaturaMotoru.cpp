#include "documents/invoice/FaturaMotoru.h"

#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "documents/BelgeKaydi.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

const Ondalik Yuz(100);

const std::vector<FaturaTuru>& turler() {
    using namespace IslemKodu;
    using namespace EvrakKodu;
    static const std::vector<FaturaTuru> t{
        {SatisFaturasi,
         {Satis_Faturasi, Satis_Kalemi, Satis_Maliyeti, false},
         Satis_Kdv,
         true,
         true,
         false,
         true},
        {AlisFaturasi,
         {Alis_Faturasi, Alis_Kalemi, std::nullopt, true},
         Alis_Kdv,
         false,
         false,
         false,
         false},
        {SatisIadeFaturasi,
         {Satis_Iade_Faturasi, Satis_Iade_Kalemi, Satis_Iade_Maliyeti, true},
         Satis_Iade_Kdv,
         false,
         false,
         false,
         false},
        {AlisIadeFaturasi,
         {Alis_Iade_Faturasi, Alis_Iade_Kalemi, std::nullopt, false},
         Alis_Iade_Kdv,
         false,
         true,
         true,
         false},
    };
    return t;
}

// A record that stands for the whole document (VAT, general discount, commission): no stock
// row, written like the lines' amount rows.
struct BelgeKaydi {
    HesapUclusu borc;
    HesapUclusu alacak;
    int islemKodu = 0;
    int evrakKodu = 0;
    QString evrakNo;
    KalemTutarlari tutar;
    Ondalik iskontoOrani;
};

class FaturaKaydedici {
  public:
    FaturaKaydedici(const QSqlDatabase& db, EvrakModeli& m, const FaturaTuru& tur,
                    const QString& kullanici)
        : db_(db),
          m_(m),
          tur_(tur),
          kullanici_(kullanici),
          t_(kayitTamponu()),
          yazici_(db, t_, kullanici),
          kalemler_(db, t_, yazici_, tur.kalem, kullanici) {
        t_.sifirla();
        no_ = m.baslik.evrakNo.trimmed();
        kayitliNo_ = m.baslik.kayitliNo.trimmed();
    }

    void kaydet() {
        numaraKullanilabilir(db_, no_, kayitliNo_, FaturaMesaji::NumaraKullanimda);
        // The party the stored invoice had, before its records are rewritten.
        const std::optional<TaksitSahibi> eskiPlan =
            tur_.taksit && !kayitliNo_.isEmpty()
                ? satisBelgesininSahibi(db_, kayitliNo_, tur_.kalem.evrakKodu)
                : std::nullopt;
        for (const QString& kayitNo : m_.silinecekKayitlar()) {
            kalemler_.kaydiIptalEt(kayitNo, kayitliNo_);
        }
        m_.silinecekleriTemizle();
        secenekSatiriYaz(db_, no_, kayitliNo_, m_.secenekler, tur_.kalem.evrakKodu);
        const Ondalik satirlar = kalemleriYaz(kalemler_, m_, kalemOrtagi(m_, no_, kayitliNo_));
        const EvrakToplamlari toplam = m_.toplamlar();
        kdvYaz(toplam);
        iskontoYaz(toplam.genelToplam - satirlar - toplam.kdv);
        if (tur_.komisyon) {
            komisyonYaz();
        }
        sayaclar();
        if (tur_.taksit) {
            taksitPlaniniIzle(db_, eskiPlan,
                              {no_, m_.baslik.grup, m_.baslik.hesap, tur_.kalem.evrakKodu},
                              m_.secenekler.taksitli);
        }
        m_.baslik.evrakNo = no_;
        m_.baslik.kayitliNo = no_;
    }

  private:
    HesapUclusu taraf() const {
        return {kalemler_.tarafAnaHesabi(), m_.baslik.grup.trimmed(), m_.baslik.hesap.trimmed()};
    }

    // The live record of this document of that kind without a stock row, for a document-level
    // record whose number the window lost.
    QString bulunanKayit(int islemKodu) const {
        if (kayitliNo_.isEmpty()) {
            return {};
        }
        const QVariant no = tekDeger(
            db_,
            QStringLiteral("SELECT k.Kayit_No FROM Kayit k WHERE k.Evrak_No = ? AND "
                           "k.Evrak_Kodu = ? AND k.islem_Kod = ? AND k.Sil = 0 AND NOT EXISTS "
                           "(SELECT 1 FROM Stok_H s WHERE s.Kayit_No = k.Kayit_No) "
                           "ORDER BY k.Kayit_No"),
            {kayitliNo_, tur_.kalem.evrakKodu, islemKodu});
        return no.isValid() ? no.toString() : QString();
    }

    bool sahibi(const QString& kayitNo, const QString& evrakNo, int evrakKodu) const {
        if (!kayitNoVar(kayitNo) || evrakNo.isEmpty()) {
            return false;
        }
        return tekDeger(db_,
                        QStringLiteral("SELECT 1 FROM Kayit WHERE Kayit_No = ? AND Evrak_No = ? "
                                       "AND Evrak_Kodu = ? AND Sil = 0"),
                        {kayitNo.trimmed().toLongLong(), evrakNo, evrakKodu})
            .isValid();
    }

    void iptal(const QString& kayitNo, const QString& evrakNo, int evrakKodu) const {
        calistir(db_,
                 QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Kayit_No = ? AND "
                                "Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0"),
                 {kullanici_, kayitNo.trimmed().toLongLong(), evrakNo, evrakKodu});
    }

    // Writes the record in place of `eskiNo` when that is one of this document's, else anew.
    QString belgeKaydiYaz(const BelgeKaydi& k, const QString& eskiNo, const QString& eskiEvrakNo) {
        const EvrakBasligi& b = m_.baslik;
        t_.Tarih = b.tarih;
        t_.taraflariYaz(k.borc, k.alacak);
        t_.Evrak_Kodu = k.evrakKodu;
        t_.Evrak_No = k.evrakNo;
        t_.islem_Kod = k.islemKodu;
        t_.Aciklama = b.aciklama;
        t_.islem_Dvz = b.paraBirimi;
        t_.Tutar_Ytl = k.tutar.ytl.sayi();
        t_.Tutar_Dvz1 = k.tutar.dvz1.sayi();
        t_.Tutar_Dvz2 = k.tutar.dvz2.sayi();
        t_.Doviz_Kuru = k.tutar.kur.sayi();
        t_.B_Fiyat = 0.0;
        t_.iskonto_Oran = k.iskontoOrani.sayi();
        t_.iskonto = 0.0;
        t_.KDV = 0.0;
        t_.Alis_Kyt_No = 0;
        t_.Vade = b.vade.isValid() ? tarihMetni(b.vade) : QString();
        if (sahibi(eskiNo, eskiEvrakNo, k.evrakKodu)) {
            t_.HedefKayitNo = eskiNo.trimmed();
            yazici_.CARIHGUNCELLE();
        } else {
            t_.HedefKayitNo = QString();
            yazici_.CARIHEKLE();
        }
        return t_.SonKayitNo.toString();
    }

    KalemTutarlari ytlTutar(const Ondalik& ytl) const {
        KalemTutarlari t;
        t.ytl = ytl;
        dovizTutari(t, ytl, m_);
        return t;
    }

    void kdvYaz(const EvrakToplamlari& toplam) {
        const IslemHesaplari ih = islemHesaplari(db_, tur_.kdvIslemi);
        const bool giris = tur_.kalem.stokGirer;
        const HesapUclusu kdv = paketliHesap(giris ? ih.borc : ih.alacak);
        BelgeKaydi k{giris ? kdv : taraf(),
                     giris ? taraf() : kdv,
                     tur_.kdvIslemi,
                     tur_.kalem.evrakKodu,
                     no_,
                     ytlTutar(toplam.kdv.yuvarla(maskeBasamagi(m_.maskeler.tutar))),
                     {}};
        QString eski = m_.baslik.kdvKayitNo;
        if (!kayitNoVar(eski)) {
            eski = bulunanKayit(tur_.kdvIslemi);
        }
        m_.baslik.kdvKayitNo = belgeKaydiYaz(k, eski, kayitliNo_);
    }

    // What the grand total differs from the lines and the VAT (the general discount, or the
    // rounding of prices that include VAT) goes to the party as a record of its own, beside
    // the lines, so the party's ledger equals the grand total.
    void iskontoYaz(const Ondalik& fark) {
        const int islem = tur_.kalem.kalemIslemi;
        QString eski = m_.baslik.iskKayitNo;
        if (!kayitNoVar(eski)) {
            eski = bulunanKayit(islem);
        }
        if (fark.sifirMi()) {
            if (sahibi(eski, kayitliNo_, tur_.kalem.evrakKodu)) {
                iptal(eski, kayitliNo_, tur_.kalem.evrakKodu);
            }
            m_.baslik.iskKayitNo.clear();
            return;
        }
        const bool giris = tur_.kalem.stokGirer;
        const HesapUclusu stok{kalemler_.stokAnaHesabi(), QString(), QString()};
        BelgeKaydi k{giris ? stok : taraf(),
                     giris ? taraf() : stok,
                     islem,
                     tur_.kalem.evrakKodu,
                     no_,
                     ytlTutar(fark),
                     m_.secenekler.genelIskonto ? m_.secenekler.genelIskontoOrani : Ondalik()};
        m_.baslik.iskKayitNo = belgeKaydiYaz(k, eski, kayitliNo_);
    }

    void komisyonYaz() {
        const KomisyonHesabi h = plasiyerKomisyonu(db_, m_);
        if (!h.plasiyer) {
            return;
        }
        const IslemHesaplari ih = islemHesaplari(db_, IslemKodu::Plasiyer_Komisyonu);
        const int evrakKodu = ih.evrakKodu.toInt();
        const QString onEk = QStringLiteral("PL");
        QString eski = m_.baslik.plKayitNo;
        if (!kayitNoVar(eski) && !kayitliNo_.isEmpty()) {
            eski = tekDeger(db_,
                            QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = ? AND "
                                           "Evrak_Kodu = ? AND Sil = 0 ORDER BY Kayit_No"),
                            {onEk + kayitliNo_, evrakKodu})
                       .toString();
        }
        if (kayitNoVar(eski) && h.toplam.sifirMi()) {
            iptal(eski, onEk + kayitliNo_, evrakKodu);
            m_.baslik.plKayitNo.clear();
            return;
        }
        KalemTutarlari tutar;
        tutar.ytl = h.toplam;
        BelgeKaydi k{paketliHesap(ih.borc, 5),
                     {h.plasiyer->anaHs, h.plasiyer->grup, h.plasiyer->hesap},
                     IslemKodu::Plasiyer_Komisyonu,
                     evrakKodu,
                     onEk + no_,
                     tutar,
                     {}};
        m_.baslik.plKayitNo = belgeKaydiYaz(k, eski, onEk + kayitliNo_);
    }

    void sayaclar() { faturaSayaclari(db_, tur_, no_, kayitliNo_.isEmpty()); }

    QSqlDatabase db_;
    EvrakModeli& m_;
    const FaturaTuru& tur_;
    QString kullanici_;
    KayitTamponu& t_;
    Kaydedici yazici_;
    KalemKaydedici kalemler_;
    QString no_;
    QString kayitliNo_;
};

const BelgeMesajlari& faturaMesajlari() {
    using namespace FaturaMesaji;
    static const BelgeMesajlari m{NumaraYok,    HesapSeciniz, TarihHatali,     KalemYok,
                                  GecersizPara, KurYok,       NumaraKullanimda};
    return m;
}

std::optional<QString> onDenetim(const EvrakModeli& m, const FaturaTuru& tur) {
    if (const auto ret = belgeOnDenetimi(m, faturaMesajlari())) {
        return ret;
    }
    bool sayi = false;
    m.baslik.evrakNo.trimmed().toLongLong(&sayi);
    if ((tur.seriF || tur.ftrBas) && !sayi) {
        return FaturaMesaji::NumaraSayiDegil;
    }
    return std::nullopt;
}

}  // namespace

const FaturaTuru* faturaTuru(const QString& tur) {
    for (const FaturaTuru& t : turler()) {
        if (t.ad == tur) {
            return &t;
        }
    }
    return nullptr;
}

const FaturaTuru* faturaTuru(int evrakKodu) {
    for (const FaturaTuru& t : turler()) {
        if (t.kalem.evrakKodu == evrakKodu) {
            return &t;
        }
    }
    return nullptr;
}

BelgePlasiyeri belgePlasiyeri(const QSqlDatabase& db, const EvrakBasligi& b) {
    BelgePlasiyeri s;
    if (!b.plasiyerHesabi && b.plasiyer.isEmpty()) {
        return s;
    }
    int ayniAdli = 0;
    for (const PlasiyerAdi& p : plasiyerler(db)) {
        if (b.plasiyerHesabi) {
            if (p.hesap == *b.plasiyerHesabi) {
                s.hesap = p.hesap;
                return s;
            }
        } else if (p.ad == b.plasiyer && ++ayniAdli == 1) {
            s.hesap = p.hesap;
        }
    }
    if (ayniAdli > 1) {
        s.hesap.reset();
        s.belirsiz = true;
    }
    return s;
}

KomisyonHesabi plasiyerKomisyonu(const QSqlDatabase& db, const EvrakModeli& m) {
    KomisyonHesabi h;
    h.plasiyer = belgePlasiyeri(db, m.baslik).hesap;
    const QList<KomisyonOrani> oranlar =
        h.plasiyer ? plasiyerOranlari(db, *h.plasiyer) : QList<KomisyonOrani>();
    const int basamak = maskeBasamagi(m.maskeler.tutar);
    const int n = kaydedilecekKalemSayisi(m);
    for (int i = 0; i < n; ++i) {
        const EvrakKalemi& k = m.kalem(i);
        KomisyonSatiri s{{}, k.stokAdi, {}, QStringLiteral("0"), {}};
        const QString grup = tekDeger(db,
                                      QStringLiteral("SELECT Stok_Grubu FROM Stok_Tanim WHERE "
                                                     "SID2 = ? ORDER BY Sil"),
                                      {k.sid.trimmed()})
                                 .toString()
                                 .trimmed();
        for (const KomisyonOrani& o : oranlar) {
            if (o.stokGrubu.trimmed() != grup) {
                continue;
            }
            s.grupKodu = o.stokGrubu;
            s.grupAdi =
                tekDeger(db, QStringLiteral("SELECT Grupadi FROM Gruplar WHERE Grup = ?"), {grup})
                    .toString();
            if (o.oran) {
                const Ondalik oran = Ondalik::sayidan(*o.oran);
                s.oran = oran.duzMetin();
                s.tutar = (*bol(k.tutar * oran, Yuz)).yuvarla(basamak);
            }
            break;
        }
        h.toplam += s.tutar;
        h.satirlar.push_back(s);
    }
    return h;
}

std::optional<QString> faturaKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                    const QString& kullanici) {
    const FaturaTuru* tur = faturaTuru(model.baslik.tur);
    if (tur == nullptr) {
        return FaturaMesaji::TurSeciniz;
    }
    if (const auto ret = onDenetim(model, *tur)) {
        return ret;
    }
    if (tur->komisyon && belgePlasiyeri(db, model.baslik).belirsiz) {
        return FaturaMesaji::PlasiyerBelirsiz;
    }
    return belgeyiKaydet(db, model, [&](EvrakModeli& kopya) {
        FaturaKaydedici(db, kopya, *tur, kullanici).kaydet();
    });
}

void faturaSayaclari(const QSqlDatabase& db, const FaturaTuru& tur, const QString& no, bool yeni) {
    bool sayi = false;
    const qlonglong n = no.trimmed().toLongLong(&sayi);
    if (!sayi) {
        return;
    }
    if (tur.seriF && yeni) {
        sayaciYakala(db, EvrakSerisi::Seri_Fatura(), no);
    }
    if (tur.ftrBas) {
        calistir(db,
                 QStringLiteral("UPDATE SIRKET SET Ftr_Bas = ? WHERE Ftr_Bas IS NULL OR "
                                "Ftr_Bas < ?"),
                 {n + 1, n + 1});
    }
}

int faturaSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
              const QString& kullanici) {
    const QString no = evrakNo.trimmed();
    if (no.isEmpty()) {
        return 0;
    }
    Islem islem(db);
    const FaturaTuru* tur = faturaTuru(evrakKodu);
    const int iptal =
        belgeyiVePlaniniIptalEt(db, no, evrakKodu, kullanici, tur != nullptr && tur->taksit);
    if (tur != nullptr && tur->komisyon) {
        const int komisyonTuru =
            islemHesaplari(db, IslemKodu::Plasiyer_Komisyonu).evrakKodu.toInt();
        belgeKayitlariniIptalEt(db, QStringLiteral("PL") + no, komisyonTuru, kullanici);
    }
    // Instalments and trips are a sales invoice's only.
    if (tur != nullptr && tur->taksit) {
        for (const char* tablo : {"Sefer_H_Yd", "Sefer_H_Yi"}) {
            calistir(db,
                     QStringLiteral("UPDATE %1 SET Ftr = 0 WHERE Ftr_No = ? AND Ftr <> 0")
                         .arg(QLatin1String(tablo)),
                     {no});
        }
    }
    islem.onayla();
    return iptal;
}

}  // namespace onm
