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
    // The schema toplu holds the functions that note the shares; the setting lasts until the
    // transaction ends, so a section rolled back leaves the connection as it was.
    eskiYol_ = tekDeger(db_, QStringLiteral("SELECT current_setting('search_path')")).toString();
    tekDeger(db_, QStringLiteral("SELECT set_config('search_path', ?, true)"),
             {QStringLiteral("toplu, ") + eskiYol_});
}

void TopluYazim::bitir() {
    if (!sunucuda_) {
        return;
    }
    tekDeger(db_, QStringLiteral("SELECT set_config('search_path', ?, true)"), {eskiYol_});
    calistir(db_, QStringLiteral("SELECT toplu.bitir()"));
    sunucuda_ = false;
}

}  // namespace onm
