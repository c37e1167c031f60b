/*
 * Builds the session's SQL fragments from its storage mode and number masks.
 */
#include "core/SqlLehcesi.h"

#include "core/Oturum.h"

namespace onm {

void SQLLEHCE() {
    Oturum& o = oturum();
    // DepolamaModu is -1 until it is read; Sql then stays untouched.
    if (o.DepolamaModu != DepolamaGomulu && o.DepolamaModu != DepolamaSunucu) {
        return;
    }
    const MaskeSeti maskeler{o.TutarFormat, o.Dvz1TutarFormat, o.Dvz2TutarFormat, o.FiyatFormat,
                             o.MiktarFormat};
    o.Sql = Lehce::icin(o.DepolamaModu).parcalar(maskeler);
}

}  // namespace onm
