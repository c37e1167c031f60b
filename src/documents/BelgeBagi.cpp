/*
 * Ties Kayit records to documents through a link table: kaydiBagla writes the tie, bagliKayit
 * finds a live record by it, and bagliKaydiIptalEt voids the record but leaves the tie row.
 */
#include "documents/BelgeBagi.h"

#include "documents/KalemKaydi.h"
#include "platform/db/Sorgu.h"

namespace onm {

QString bagliKayit(const QSqlDatabase& db, const BelgeBagi& bag, const QString& evrakNo,
                   int evrakKodu, const QString& tercih) {
    if (evrakNo.isEmpty()) {
        return {};
    }
    // The join passes over ties whose record is voided. With live records 12 and 15 tied, a tercih
    // of 15 gives 15; one matching neither gives 12, the lowest.
    const QVariant kayit = tekDeger(
        db,
        QStringLiteral("SELECT b.%2 FROM %1 b JOIN Kayit k ON k.Kayit_No = b.%2 WHERE "
                       "b.Evrak_No = ? AND b.Evrak_Kodu = ? AND k.Sil = 0 ORDER BY CASE WHEN "
                       "b.%2 = ? THEN 0 ELSE 1 END, b.%2")
            .arg(QLatin1String(bag.tablo), QLatin1String(bag.kayitSutunu)),
        {evrakNo, evrakKodu, kayitNoSayisi(tercih)});
    return kayit.isValid() && !kayit.isNull() ? kayit.toString() : QString();
}

void kaydiBagla(const QSqlDatabase& db, const BelgeBagi& bag, const QString& kayitNo,
                const QString& evrakNo, int evrakKodu) {
    const qlonglong no = kayitNoSayisi(kayitNo);
    // Deleted by record number, not by document, so other records tied to the same document keep
    // their ties.
    calistir(db,
             QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                 .arg(QLatin1String(bag.tablo), QLatin1String(bag.kayitSutunu)),
             {no});
    calistir(db,
             QStringLiteral("INSERT INTO %1 (%2, Evrak_No, Evrak_Kodu) VALUES (?, ?, ?)")
                 .arg(QLatin1String(bag.tablo), QLatin1String(bag.kayitSutunu)),
             {no, evrakNo, evrakKodu});
}

void bagliKaydiIptalEt(const QSqlDatabase& db, const QString& kayitNo, const QString& kullanici) {
    // The Sil = 0 condition keeps the User_Code of an already voided record from being
    // overwritten.
    calistir(db,
             QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Kayit_No = ? AND "
                            "Sil = 0"),
             {kullanici, kayitNoSayisi(kayitNo)});
}

}  // namespace onm
