#include "platform/db/TopluYazim.h"

#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"

namespace onm {

TopluYazim::TopluYazim(const QSqlDatabase& db)
    : db_(db), sunucuda_(Baglanti::lehce(db).motorSoneki() == QLatin1String("pg")) {
    if (!sunucuda_) {
        return;
    }
    // The triggers read the setting; it lasts until the transaction ends, so a section rolled
    // back leaves the connection as it was.
    calistir(db_, QStringLiteral("SELECT set_config('onm.toplu', '1', true)"));
}

void TopluYazim::bitir() {
    if (!sunucuda_) {
        return;
    }
    calistir(db_, QStringLiteral("SELECT set_config('onm.toplu', '', true)"));
    calistir(db_, QStringLiteral("SELECT toplu.bitir()"));
    sunucuda_ = false;
}

}  // namespace onm
