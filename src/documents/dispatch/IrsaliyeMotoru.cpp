/*
 * Posts, loads and voids dispatch notes, driven by a table of the two kinds. A type text or
 * document code is looked up there first, and the entry found decides which posting codes apply
 * and whether the counter and instalment steps run. Saving and deleting both compare against what
 * the window loaded, while loading only adapts the invoice reader.
 */
#include "documents/dispatch/IrsaliyeMotoru.h"

#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "documents/BelgeKaydi.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

// The purchase entry has no cost code, hence its nullopt; the closing flag marks the sales note,
// which alone gets the counter and plan steps.
const IrsaliyeTuru turlerTablosu[] = {
    {SatisIrsaliyesi,
     {EvrakKodu::Satis_Irsaliyesi, IslemKodu::Satis_Irsaliye_Kalemi,
      IslemKodu::Satis_Irsaliye_Maliyeti, false, true},
     true},
    {AlisIrsaliyesi,
     {EvrakKodu::Alis_Irsaliyesi, IslemKodu::Alis_Irsaliye_Kalemi, std::nullopt, true},
     false},
};

// A sales note's cost posting names it as well as its line.
const YuklemeTuru yuklemeTurleri[] = {
    {IslemKodu::Satis_Irsaliye_Kalemi, IslemKodu::Satis_Irsaliye_Maliyeti,
     EvrakKodu::Satis_Irsaliyesi, &SatisIrsaliyesi, true},
    {IslemKodu::Alis_Irsaliye_Kalemi, IslemKodu::Alis_Irsaliye_Kalemi, EvrakKodu::Alis_Irsaliyesi,
     &AlisIrsaliyesi, false},
};

const BelgeMesajlari& irsaliyeMesajlari() {
    using namespace IrsaliyeMesaji;
    static const BelgeMesajlari m{
        NumaraYok, BelgeMesaji::HesapSeciniz, TarihHatali, KalemYok, GecersizPara,
        KurYok,    NumaraKullanimda};
    return m;
}

// Writes one note through the shared, freshly reset buffer. The order matters: the old party is
// read and the plan locked before anything is voided or rewritten, and the plan is followed up
// only once the lines are in.
void kaydet(const QSqlDatabase& db, EvrakModeli& m, const IrsaliyeTuru& tur,
            const QString& kullanici) {
    KayitTamponu& t = kayitTamponu();
    t.sifirla();
    Kaydedici yazici(db, t, kullanici);
    KalemKaydedici kalemler(db, t, yazici, tur.kalem, kullanici);
    const QString kayitliNo = m.baslik.kayitliNo.trimmed();
    const QString no = kayitNumarasi(db, m.baslik, IrsaliyeMesaji::NumaraKullanimda);
    // The party the stored note had, before its records are rewritten.
    const std::optional<TaksitSahibi> eskiPlan =
        tur.satis && !kayitliNo.isEmpty()
            ? satisBelgesininSahibi(db, kayitliNo, tur.kalem.evrakKodu)
            : std::nullopt;
    // Number and account may both have changed since the last save, so the lock gets the old and
    // the new party.
    const TaksitSahibi yeni{no, m.baslik.grup, m.baslik.hesap, tur.kalem.evrakKodu};
    if (tur.satis) {
        belgeninPlanKilidiniAl(db, eskiPlan, yeni, m.secenekler.taksitli);
    }
    // Lines removed in the window are voided under the number the note was stored with, not the
    // one it is about to get.
    for (const QString& kayitNo : m.silinecekKayitlar()) {
        kalemler.kaydiIptalEt(kayitNo, kayitliNo);
    }
    m.silinecekleriTemizle();
    secenekSatiriYaz(db, no, kayitliNo, m, tur.kalem.evrakKodu);
    kalemleriYaz(kalemler, m, kalemOrtagi(m, no, kayitliNo));
    if (tur.satis) {
        // Only a note saved the first time moves the counter.
        if (kayitliNo.isEmpty()) {
            sayaciYakala(db, EvrakSerisi::Seri_Irsaliye(), no);
        }
        taksitPlaniniIzle(db, eskiPlan, yeni, m.secenekler.taksitli, m.baslik.planSurumu);
    }
    // From here the model counts as saved: a first save starts with an empty kayitliNo and moves
    // the counter, the next one finds it filled and does not.
    m.baslik.evrakNo = no;
    m.baslik.kayitliNo = no;
}

}  // namespace

const IrsaliyeTuru* irsaliyeTuru(const QString& tur) {
    return belgeTuru<IrsaliyeTuru>(turlerTablosu, tur);
}

const IrsaliyeTuru* irsaliyeTuru(int evrakKodu) {
    return belgeTuru<IrsaliyeTuru>(turlerTablosu, evrakKodu);
}

std::optional<QString> irsaliyeKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                      const QString& kullanici) {
    // The lambda works on the copy it is handed, so a posting that throws halfway leaves the
    // caller's model as it was.
    return turuylaKaydet<IrsaliyeTuru>(
        db, model, irsaliyeTuru(model.baslik.tur), irsaliyeMesajlari(),
        [&](EvrakModeli& kopya, const IrsaliyeTuru& tur) { kaydet(db, kopya, tur, kullanici); });
}

std::optional<YuklenenFatura> irsaliyeYukle(const QSqlDatabase& db,
                                            const FaturaYuklemeIstegi& istek) {
    FaturaYuklemeIstegi i = istek;
    // Commissions are switched off whatever the caller asked, on a local copy because the request
    // is const.
    i.komisyonla = false;
    return evrakYukle(db, i, yuklemeTurleri);
}

int irsaliyeSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
                const QString& kullanici, const QString& yuklenen, const QString& planSurumu) {
    const QString no = evrakNo.trimmed();
    const IrsaliyeTuru* tur = irsaliyeTuru(evrakKodu);
    // A blank number or unknown code answers 0 before any transaction starts.
    if (no.isEmpty() || tur == nullptr) {
        return 0;
    }
    Islem islem(db);
    // Checked inside the transaction that voids, so a refusal thrown here never reaches onayla.
    silinecekBelgeyiDenetle(db, no, {evrakKodu}, yuklenen);
    const int iptal = belgeyiVePlaniniIptalEt(db, no, evrakKodu, kullanici, tur->satis, planSurumu);
    islem.onayla();
    return iptal;
}

}  // namespace onm
