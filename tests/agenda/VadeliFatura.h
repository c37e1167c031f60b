#pragma once

#include <QDate>
#include <QSqlDatabase>

#include "core/Kaydedici.h"
#include "core/Kodlar.h"

namespace onm::test {

// A sales invoice to the customer 120/01/0001 with a term, posted through the ledger writer.
inline void vadeliFaturaYaz(const QSqlDatabase& db, const QDate& tarih, const QDate& vade,
                            const QString& no, double tutar) {
    KayitTamponu t;
    t.Tarih = tarih;
    t.taraflariYaz({120, "01", "0001"}, {600, "01", "001"});
    t.islem_Kod = 1;
    t.Evrak_Kodu = EvrakKodu::Satis_Faturasi;
    t.Evrak_No = no;
    t.islem_Dvz = QStringLiteral("YTL");
    t.Doviz_Kuru = 0;
    t.Tutar_Ytl = tutar;
    t.Tutar_Dvz1 = 0;
    t.Vade = vade.toString(QStringLiteral("dd.MM.yyyy"));
    Kaydedici(db, t).CARIHEKLE();
}

}  // namespace onm::test
