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

// Which of a plan window's save and a save that carries another plan onto the same number
// reaches the plans first, on the server, and where a third connection holds the first.
enum class PlanSirasi {
    PlanPenceresiOnce,  // held at the plans' lock
    TasimaOnce,         // held at the rows of the plan it carries
    TasimaBakiyede,     // held where its rows move the party's balance, before it carries
};

// The two saves, each on a connection of its own, started in the order `sira` names (sirayla);
// answers the plan window's and the carrying save's results, in that order. `tasinanNo`: the
// number whose plan the carrying save takes along; the party is the documents' (01/001).
inline std::array<AyniAndaSonucu, 2> planYarisi(PlanSirasi sira, const QString& tasinanNo,
                                                const AyniAndaIs& plan, const AyniAndaIs& tasima) {
    if (sira == PlanSirasi::PlanPenceresiOnce) {
        return sirayla([](const QSqlDatabase& db) { planKilidiniAl(db); }, plan, tasima);
    }
    const bool planSatirlari = sira == PlanSirasi::TasimaOnce;
    const auto s = sirayla(
        planSatirlari
            ? QStringLiteral("SELECT ID FROM Taksit_H WHERE Evrak_No = ? AND Sil = 0 FOR UPDATE")
            : QStringLiteral("SELECT Grupkod FROM Cari_Bakiye WHERE Grupkod = ? AND MID1 = ? "
                             "FOR UPDATE"),
        planSatirlari ? QVariantList{tasinanNo}
                      : QVariantList{QStringLiteral("01"), QStringLiteral("001")},
        tasima, plan);
    return {s[1], s[0]};
}

}  // namespace onm::test
