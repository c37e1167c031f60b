#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "core/Oturum.h"
#include "documents/EvrakModeli.h"
#include "instalments/TaksitIslemleri.h"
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
// the grand total spread over `adet` instalments by "Uygula" and saved under `numara` (the
// document's own number when empty, so another number moves the plan there).
inline std::optional<QString> planiKaydet(const QSqlDatabase& db, const EvrakModeli& m,
                                          int evrakKodu, int adet, const QString& numara = {}) {
    Oturum& o = oturum();
    o.TutarFormat = o.Dvz1TutarFormat = o.Dvz2TutarFormat = QStringLiteral("##,###0.00");
    TaksitPlaniFisi f = belgeninPlani(m, evrakKodu);
    planYukle(db, f);
    if (!numara.isEmpty()) {
        f.ftr = numara;
    }
    f.satirlar.clear();
    for (const PlanTaksidi& t : TAKSITPLANI(m.toplamlar().genelToplam.sayi(), 0, adet,
                                            QDate(2024, 4, 1), f.paraBirimi, o.TutarFormat)) {
        f.satirlar.push_back(
            {QString(), QString::number(t.no), t.vade, QString(), t.tutar, t.paraBirimi});
    }
    return planKaydet(db, f);
}

}  // namespace onm::test
