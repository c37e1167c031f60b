/*
 * Posts a document by looking its type name up in a fixed table; the row found supplies the
 * document code, the line policy and the refusal messages. duzKayit picks the row and runs the
 * pre-checks, then hands belgeyiKaydet a callback that runs yaz on the copy it receives. yaz
 * writes the options row and then each line, and puts record numbers, lots and the final document
 * number back into that copy.
 */
#include "documents/DuzKayit.h"

#include <vector>

#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "documents/BelgeKaydi.h"
#include "documents/KalemKaydi.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/invoice/FaturaMotoru.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

struct DuzKayitTuru {
    QString ad;
    KalemKayitPolitikasi kalem;
    QString numaraKullanimda;
};

// Built once and returned by reference, so the iterators duzKayit takes from separate calls belong
// to the same vector and stay valid.
const std::vector<DuzKayitTuru>& turler() {
    using namespace EvrakKodu;
    using namespace IslemKodu;
    static const std::vector<DuzKayitTuru> t{
        {QStringLiteral("Satış Faturası"),
         {Satis_Faturasi, Satis_Kalemi, std::nullopt, false},
         FaturaMesaji::NumaraKullanimda},
        {QStringLiteral("Alış Faturası"),
         {Alis_Faturasi, Alis_Kalemi, std::nullopt, true},
         FaturaMesaji::NumaraKullanimda},
        // Dispatch notes keep their own codes, so they never move a money balance.
        {QStringLiteral("Satış İrsaliyesi"),
         {Satis_Irsaliyesi, Satis_Irsaliye_Kalemi, std::nullopt, false},
         IrsaliyeMesaji::NumaraKullanimda},
        {QStringLiteral("Alış İrsaliyesi"),
         {Alis_Irsaliyesi, Alis_Irsaliye_Kalemi, std::nullopt, true},
         IrsaliyeMesaji::NumaraKullanimda},
    };
    return t;
}

void yaz(const QSqlDatabase& db, EvrakModeli& m, const DuzKayitTuru& tur,
         const QString& kullanici) {
    // Trimmed once here, so the number check, the written rows and the model all use the same
    // text.
    const QString no = m.baslik.evrakNo.trimmed();
    const QString kayitliNo = m.baslik.kayitliNo.trimmed();
    numaraKullanilabilir(db, no, kayitliNo, tur.numaraKullanimda);
    KayitTamponu& t = kayitTamponu();
    // Both writers below work on this one buffer, so it is cleared before either is built.
    t.sifirla();
    Kaydedici yazici(db, t, kullanici);
    KalemKaydedici kalemler(db, t, yazici, tur.kalem, kullanici);
    secenekSatiriYaz(db, no, kayitliNo, m.secenekler, tur.kalem.evrakKodu);
    const KalemOrtak ortak = kalemOrtagi(m, no, kayitliNo);
    const int n = kaydedilecekKalemSayisi(m);
    for (int i = 0; i < n; ++i) {
        const EvrakKalemi& k = m.kalem(i);
        // The amount as the grid holds it, never reduced by the VAT, and its foreign share
        // unrounded.
        KalemTutarlari tutar;
        tutar.ytl = k.tutar;
        // A line without a unit price posts a default Ondalik.
        tutar.birimFiyat = k.birimFiyat.value_or(Ondalik());
        const DovizPayi d = dovizPayi(m.baslik.paraBirimi, k.tutar.sayi(), m.baslik.usdKuru.sayi(),
                                      m.baslik.euroKuru.sayi());
        tutar.dvz1 = Ondalik::sayidan(d.dvz1);
        tutar.dvz2 = Ondalik::sayidan(d.dvz2);
        tutar.kur = Ondalik::sayidan(d.kur);
        const KalemKayitNolari r = kalemler.yaz(k, ortak, tutar);
        m.kayitNolariniYaz(i, r.kayitNo, r.maliyetKayitNo);
        m.lotYaz(i, r.lotNo);
    }
    // A document loaded as A1 and renumbered A2 passes both numbers to the writers; only
    // afterwards do both fields hold A2.
    m.baslik.evrakNo = no;
    m.baslik.kayitliNo = no;
}

}  // namespace

DovizPayi dovizPayi(const QString& paraBirimi, double ytl, double usdKuru, double euroKuru) {
    DovizPayi d;
    // At a USD rate of 1.60, 160 YTL gives dvz1 100, kur 1.60 and dvz2 0. A zero rate skips the
    // division and leaves all three at 0.
    if (paraBirimi == ParaUsd && usdKuru != 0) {
        d.dvz1 = ytl / usdKuru;
        d.kur = usdKuru;
    } else if (paraBirimi == ParaEuro && euroKuru != 0) {
        d.dvz2 = ytl / euroKuru;
        d.kur = euroKuru;
    }
    return d;
}

std::optional<QString> duzKayit(const QSqlDatabase& db, EvrakModeli& model,
                                const QString& kullanici) {
    const QString& ad = model.baslik.tur;
    // The name must match exactly, case and Turkish letters included; an empty or unknown type is
    // refused before any database work.
    const auto t = std::find_if(turler().begin(), turler().end(),
                                [&](const DuzKayitTuru& r) { return r.ad == ad; });
    if (t == turler().end()) {
        return BelgeMesaji::TurSeciniz;
    }
    // Decided by document code, not by name, so the wording follows the table row.
    const bool irsaliye = t->kalem.evrakKodu == EvrakKodu::Satis_Irsaliyesi ||
                          t->kalem.evrakKodu == EvrakKodu::Alis_Irsaliyesi;
    BelgeMesajlari mesaj{irsaliye ? IrsaliyeMesaji::NumaraYok : FaturaMesaji::NumaraYok,
                         BelgeMesaji::HesapSeciniz,
                         irsaliye ? IrsaliyeMesaji::TarihHatali : FaturaMesaji::TarihHatali,
                         irsaliye ? IrsaliyeMesaji::KalemYok : FaturaMesaji::KalemYok,
                         irsaliye ? IrsaliyeMesaji::GecersizPara : FaturaMesaji::GecersizPara,
                         irsaliye ? IrsaliyeMesaji::KurYok : FaturaMesaji::KurYok,
                         t->numaraKullanimda};
    if (const auto ret = belgeOnDenetimi(model, mesaj)) {
        return ret;
    }
    // The callback must write to kopya, not model, or a failed save would leave changes in the
    // caller's document.
    return belgeyiKaydet(db, model, {t->kalem.evrakKodu},
                         [&](EvrakModeli& kopya) { yaz(db, kopya, *t, kullanici); });
}

}  // namespace onm
