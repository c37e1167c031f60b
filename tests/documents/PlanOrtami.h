#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

#include "core/Oturum.h"
#include "core/TaksitPlani.h"
#include "documents/EvrakModeli.h"
#include "instalments/TaksitIslemleri.h"
#include "ortak/AyniAnda.h"
#include "platform/format/TurkceMetin.h"

namespace onm::test {

// The plan window as the document's save opens it: the document's account, date, number, type
// and grand total.
inline TaksitPlaniFisi belgeninPlani(const EvrakModeli& m, int evrakKodu) {
    TaksitPlaniFisi f;
    f.ahs = m.baslik.anaHesap;
    f.grp = m.baslik.grup;
    f.hsp = m.baslik.hesap;
    f.hspAd = m.baslik.unvan;
    f.trh = tarihMetni(m.baslik.tarih);
    f.ftr = f.ftrNo = m.baslik.evrakNo;
    f.evrakKodu = evrakKodu;
    f.gnTplm = QString::number(m.toplamlar().genelToplam.sayi(), 'f', 2)
                   .replace(QLatin1Char('.'), QLatin1Char(','));
    f.psn = QStringLiteral("0,00");
    return f;
}

// What the user does in the plan window the document's save opened: its stored plan loaded,
// `pesinat` typed as the down payment, the rest of the grand total spread over `adet`
// instalments by "Uygula", and the number typed `numara` (the document's own number when empty,
// so another number moves the plan there). The window as it stands before "Kaydet".
inline TaksitPlaniFisi planiHazirla(const QSqlDatabase& db, const EvrakModeli& m, int evrakKodu,
                                    int adet, const QString& numara = {}, double pesinat = 0) {
    Oturum& o = oturum();
    o.TutarFormat = o.Dvz1TutarFormat = o.Dvz2TutarFormat = QStringLiteral("##,###0.00");
    TaksitPlaniFisi f = belgeninPlani(m, evrakKodu);
    planYukle(db, f);
    if (!numara.isEmpty()) {
        f.ftr = numara;
    }
    f.psn = sayiBicimle(pesinat, o.TutarFormat);
    f.satirlar.clear();
    for (const PlanTaksidi& t : TAKSITPLANI(m.toplamlar().genelToplam.sayi(), pesinat, adet,
                                            QDate(2024, 4, 1), f.paraBirimi, o.TutarFormat)) {
        f.satirlar.push_back(
            {QString(), QString::number(t.no), t.vade, QString(), t.tutar, t.paraBirimi});
    }
    return f;
}

// The same, saved.
inline std::optional<QString> planiKaydet(const QSqlDatabase& db, const EvrakModeli& m,
                                          int evrakKodu, int adet, const QString& numara = {}) {
    TaksitPlaniFisi f = planiHazirla(db, m, evrakKodu, adet, numara);
    return planKaydet(db, f);
}

// Which of two writers that reach one plan gets there first, on the server, and where a third
// connection holds the first. The plan's writer (the plan window, an instalment's collection)
// takes the plans' lock in its rows' place; the document's save (a renumber or a conversion
// that carries a plan, a save or delete that voids one) reaches the plan after its own rows,
// its number series and, through its lines, the party's balance.
enum class PlanSirasi {
    PlanPenceresiOnce,        // the plan's writer first, held at the plans' lock
    PlanPenceresiSatirlarda,  // the plan's writer first, held at the plan's rows it goes over
    TasimaOnce,               // the document first, held at the rows of the plan it reaches
    TasimaBakiyede,           // the document first, held where its lines move the party's balance
};

// The two saves, each on a connection of its own, started in the order `sira` names (sirayla);
// answers the plan's writer's and the document's results, in that order. `planNo`: the number
// whose plan rows a hold at the plan's rows takes; the party is the documents' (01/001).
inline std::array<AyniAndaSonucu, 2> planYarisi(PlanSirasi sira, const QString& planNo,
                                                const AyniAndaIs& plan, const AyniAndaIs& tasima) {
    if (sira == PlanSirasi::PlanPenceresiOnce) {
        return sirayla([](const QSqlDatabase& db) { planKilidiniAl(db); }, plan, tasima);
    }
    const bool planOnce = sira == PlanSirasi::PlanPenceresiSatirlarda;
    const bool planSatirlari = planOnce || sira == PlanSirasi::TasimaOnce;
    const auto s = sirayla(
        planSatirlari
            ? QStringLiteral("SELECT ID FROM Taksit_H WHERE Evrak_No = ? AND Sil = 0 FOR UPDATE")
            : QStringLiteral("SELECT Grupkod FROM Cari_Bakiye WHERE Grupkod = ? AND MID1 = ? "
                             "FOR UPDATE"),
        planSatirlari ? QVariantList{planNo}
                      : QVariantList{QStringLiteral("01"), QStringLiteral("001")},
        planOnce ? plan : tasima, planOnce ? tasima : plan);
    return planOnce ? s : std::array<AyniAndaSonucu, 2>{s[1], s[0]};
}

}  // namespace onm::test
