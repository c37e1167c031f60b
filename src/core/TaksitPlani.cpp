/*
 * Builds the WHERE text that picks one plan's rows in Taksit_H, and the statements that work
 * beside it. The live condition is the whole plan's condition plus Sil = 0, so both agree on what
 * identifies a plan. No transaction is opened here: the caller's one holds the plans' lock over
 * its check and its write.
 */
#include "core/TaksitPlani.h"

#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"

namespace onm {

void taksitPlaniSatirlari(SorguParcasi& q, const TaksitSahibi& plan) {
    q.ekle(QStringLiteral(" WHERE Evrak_No = ?"), plan.no);
    q.ekle(QStringLiteral(" AND Grup_Kodu = ?"), plan.grup);
    q.ekle(QStringLiteral(" AND MID1 = ?"), plan.hesap);
    // The code is mapped by kimlikTuru before it is compared, since a plan is stored under that
    // type.
    if (plan.evrakKodu != EvrakKodu::Evrak_Yok) {
        q.ekle(QStringLiteral(" AND Evrak_Kodu = ?"), EvrakKodu::kimlikTuru(plan.evrakKodu));
    }
}

void taksitPlaniKosulu(SorguParcasi& q, const TaksitSahibi& plan) {
    taksitPlaniSatirlari(q, plan);
    q += QStringLiteral(" AND Sil = 0");
}

bool canliPlanVar(const QSqlDatabase& db, const TaksitSahibi& plan) {
    SorguParcasi q{QStringLiteral("SELECT COUNT(*) FROM Taksit_H"), {}};
    taksitPlaniKosulu(q, plan);
    Sorgu s = q.sorgu(db);
    s.calistir();
    return s.sonraki() && s.deger(0).toInt() > 0;
}

void planKilidiniAl(const QSqlDatabase& db) {
    seriyiKilitle(db, QStringLiteral("Taksit_Plani"));
}

void taksidiTahsilataBagla(const QSqlDatabase& db, qlonglong taksitId, qlonglong kayitNo) {
    calistir(db, QStringLiteral("UPDATE Taksit_H SET Kayit_No = ? WHERE ID = ? AND Sil = 0"),
             {kayitNo, taksitId});
    // The SELECT has no FROM, so it yields one row or none: tying the same pair again adds no
    // second link.
    calistir(db,
             QStringLiteral(
                 "INSERT INTO Tahsilat_Bagi (Tahsilat_Kayit_No, Taksit_ID) SELECT CAST(? AS "
                 "INTEGER), CAST(? AS INTEGER) WHERE NOT EXISTS (SELECT 1 FROM Tahsilat_Bagi WHERE "
                 "Tahsilat_Kayit_No = ? AND Taksit_ID = ?)"),
             {kayitNo, taksitId, kayitNo, taksitId});
}

}  // namespace onm
