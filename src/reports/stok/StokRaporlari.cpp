// The filter lists every stock report offers.
#include "reports/stok/StokRaporIcleri.h"

namespace onm {

using namespace stokrapor;

// A card whose A_Hs is null is left out too, because a comparison with null is not true in SQL.
QStringList stokAdlari(const QSqlDatabase& db) {
    return ilkSutun(db, QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE Sil = 0 AND A_Hs "
                                       "<> 0 ORDER BY Stok_Adi"));
}

// The code must stay at the front of each item, as depoKodu cuts it from the first two characters.
// Warehouses without a name are skipped.
QStringList depoOgeleri(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo WHERE Tur = 0 AND Sil = 0 "
                               "AND Depo_Adi IS NOT NULL ORDER BY Depo_Kodu"));
    s.calistir();
    QStringList ogeler;
    while (s.sonraki()) {
        ogeler << s.deger(0).toString() + QStringLiteral("  ") + s.deger(1).toString();
    }
    return ogeler;
}

std::vector<std::pair<QString, QString>> stokGruplari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Ana_Hs = 153 AND Sil = 0 "
                               "ORDER BY Grup"));
    s.calistir();
    std::vector<std::pair<QString, QString>> gruplar;
    while (s.sonraki()) {
        gruplar.push_back({s.deger(0).toString(), s.deger(1).toString()});
    }
    return gruplar;
}

// The sort decides when cards share a code: with a deleted card (Sil 1) keyed 5 and a live one
// (Sil 0) keyed 9, the result is 9. Among equals the lowest SID2 wins, which keeps the choice
// stable.
std::optional<QString> stokAnahtari(const QSqlDatabase& db, const QString& stokKodu) {
    const QVariant sid =
        tekDeger(db,
                 QStringLiteral("SELECT SID2 FROM Stok_Tanim WHERE Stok_Kodu = ? ORDER BY Sil, "
                                "SID2"),
                 {stokKodu});
    if (!sid.isValid()) {
        return std::nullopt;
    }
    return sid.toString();
}

}  // namespace onm
