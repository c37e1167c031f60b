/*
 * Rounds stock sums to one precision, in C++ or as SQL text.
 */
#include "core/StokBakiyesi.h"

#include <cmath>

#include "platform/db/Baglanti.h"

namespace onm {

double stokBakiyesi(double toplam) {
    const double olcek = std::pow(10.0, StokBakiyeBasamagi);
    // 0.999999999996 scales to 999999.999996, rounds to 1000000 and gives 1; adding 0.0 turns -0
    // into 0.
    return std::round(toplam * olcek) / olcek + 0.0;
}

bool stokBakiyesiSifirMi(double toplam) {
    return stokBakiyesi(toplam) == 0;
}

QString stokBakiyesiSql(const QString& ifade, const QSqlDatabase& db) {
    return Baglanti::lehce(db).yuvarla(ifade, StokBakiyeBasamagi);
}

}  // namespace onm
