#include "documents/order/SiparisMotoru.h"

#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "documents/BelgeKaydi.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

const SiparisTuru turlerTablosu[] = {
    {SatisSiparisi,
     {EvrakKodu::Satis_Siparisi, IslemKodu::Satis_Kalemi, IslemKodu::Satis_Maliyeti, false, true,
      true},
     EvrakSerisi::Seri_Satis_Siparisi(),
     true},
    {AlisSiparisi,
     {EvrakKodu::Alis_Siparisi, IslemKodu::Alis_Kalemi, std::nullopt, true, false, true},
     EvrakSerisi::Seri_Alis_Siparisi(),
     false},
};

// A sales order's cost posting names it as well as its line.
const YuklemeTuru yuklemeTurleri[] = {
    {IslemKodu::Satis_Kalemi, IslemKodu::Satis_Maliyeti, EvrakKodu::Satis_Siparisi, &SatisSiparisi,
     true},
    {IslemKodu::Alis_Kalemi, IslemKodu::Alis_Kdv, EvrakKodu::Alis_Siparisi, &AlisSiparisi, false},
};

// The number is drawn by the save, so an empty one is no refusal here.
const BelgeMesajlari& siparisMesajlari() {
    using namespace SiparisMesaji;
    static const BelgeMesajlari m{
        QString(), BelgeMesaji::HesapSeciniz, TarihHatali, KalemYok, GecersizPara,
        KurYok,    NumaraKullanimda};
    return m;
}

// Live order lines of another order under the number refuse the save; the order's own stored
// number passes. Other documents may carry the same number.
void numaraBos(const QSqlDatabase& db, const QString& no, const QString& kayitliNo) {
    const bool kullanimda =
        tekDeger(db,
                 QStringLiteral("SELECT 1 FROM Kayit k JOIN Cari_Sip c ON c.Kayit_No = k.Kayit_No "
                                "WHERE c.Evrak_No = ? AND k.Sil = 0 AND k.Evrak_Kodu IN (?, ?)"),
                 {no, EvrakKodu::Satis_Siparisi, EvrakKodu::Alis_Siparisi})
            .isValid();
    if (kullanimda && (kayitliNo.isEmpty() || kayitliNo != no)) {
        throw KayitReddi{SiparisMesaji::NumaraKullanimda};
    }
}

// The number of a new order: the typed one, or the series' next.
QString numara(const QSqlDatabase& db, const QString& yazilan, const SiparisTuru& tur) {
    if (!yazilan.isEmpty()) {
        return yazilan;
    }
    const QVariant sayac = EVRNOAL(db, tur.seri, true);
    return tur.seri + (sayac.isNull() ? QString() : sayac.toString().trimmed());
}

void kaydet(const QSqlDatabase& db, EvrakModeli& m, const SiparisTuru& tur,
            const QString& kullanici) {
    KayitTamponu& t = kayitTamponu();
    t.sifirla();
    Kaydedici yazici(db, t, kullanici);
    KalemKaydedici kalemler(db, t, yazici, tur.kalem, kullanici);
    const QString kayitliNo = m.baslik.kayitliNo.trimmed();
    belgeNumarasiniKilitle(db);
    const QString no = numara(db, m.baslik.evrakNo.trimmed(), tur);

    numaraBos(db, no, kayitliNo);
    // The party the stored order had, before its records are rewritten.
    const std::optional<TaksitSahibi> eskiPlan =
        tur.satis && !kayitliNo.isEmpty()
            ? satisBelgesininSahibi(db, kayitliNo, tur.kalem.evrakKodu)
            : std::nullopt;
    const TaksitSahibi yeni{no, m.baslik.grup, m.baslik.hesap, tur.kalem.evrakKodu};
    if (tur.satis) {
        belgeninPlanKilidiniAl(db, eskiPlan, yeni, m.secenekler.taksitli);
    }
    for (const QString& kayitNo : m.silinecekKayitlar()) {
        kalemler.kaydiIptalEt(kayitNo, kayitliNo);
    }
    m.silinecekleriTemizle();
    secenekSatiriYaz(db, no, kayitliNo, m, tur.kalem.evrakKodu);
    KalemOrtak ortak = kalemOrtagi(m, no, kayitliNo);
    // An order has no due date.
    ortak.vade = QDate();
    kalemleriYaz(kalemler, m, ortak);
    if (kayitliNo.isEmpty()) {
        sayaciYakala(db, tur.seri, no);
    }
    if (tur.satis) {
        taksitPlaniniIzle(db, eskiPlan, yeni, m.secenekler.taksitli, m.baslik.planSurumu);
    }
    m.baslik.evrakNo = no;
    m.baslik.kayitliNo = no;
}

}  // namespace

const SiparisTuru* siparisTuru(const QString& tur) {
    return belgeTuru<SiparisTuru>(turlerTablosu, tur);
}

const SiparisTuru* siparisTuru(int evrakKodu) {
    return belgeTuru<SiparisTuru>(turlerTablosu, evrakKodu);
}

std::optional<QString> siparisKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                     const QString& kullanici) {
    return turuylaKaydet<SiparisTuru>(
        db, model, siparisTuru(model.baslik.tur), siparisMesajlari(),
        [&](EvrakModeli& kopya, const SiparisTuru& tur) { kaydet(db, kopya, tur, kullanici); });
}

std::optional<YuklenenFatura> siparisYukle(const QSqlDatabase& db,
                                           const FaturaYuklemeIstegi& istek) {
    FaturaYuklemeIstegi i = istek;
    i.komisyonla = false;
    // Who placed it is read with the lines and their version, as of one moment.
    const TutarliOkuma tutarli(db);
    std::optional<YuklenenFatura> f = evrakYukle(db, i, yuklemeTurleri, SiparisTablolari);
    if (!f) {
        return f;
    }
    const SiparisTuru* tur = siparisTuru(f->baslik.tur);
    f->baslik.sipVeren =
        tekDeger(db,
                 QStringLiteral("SELECT c.Sip_Veren FROM Kayit k JOIN Cari_Sip c ON c.Kayit_No = "
                                "k.Kayit_No JOIN Stok_Sip s ON s.Kayit_No = k.Kayit_No WHERE "
                                "k.Evrak_No = ? AND k.Evrak_Kodu = ? AND k.Sil = 0 ORDER BY "
                                "k.Kayit_No"),
                 {i.evrakNo, tur != nullptr ? tur->kalem.evrakKodu : 0})
            .toString();
    return f;
}

int siparisSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
               const QString& kullanici, const QString& yuklenen, const QString& planSurumu) {
    const QString no = evrakNo.trimmed();
    const SiparisTuru* tur = siparisTuru(evrakKodu);
    if (no.isEmpty() || tur == nullptr) {
        return 0;
    }
    Islem islem(db);
    silinecekBelgeyiDenetle(db, no, {evrakKodu}, yuklenen);
    const int iptal = belgeyiVePlaniniIptalEt(db, no, evrakKodu, kullanici, tur->satis, planSurumu);
    if (iptal == 0) {
        return 0;  // no such order: nothing else changes either
    }
    // A quotation turned into the order is open again.
    calistir(db,
             QStringLiteral("UPDATE Teklif SET Kabul = 0, User_Code = ?, Sip_No = '' WHERE Sip_No "
                            "= ?"),
             {kullanici, no});
    islem.onayla();
    return iptal;
}

}  // namespace onm
