#include "core/Oturum.h"

namespace onm {

Oturum& oturum() {
    static Oturum durum;
    return durum;
}

KayitTamponu& kayitTamponu() {
    // The windows post from the main thread; another thread that posts (a second connection
    // saving at the same moment) fills a record of its own.
    thread_local KayitTamponu tampon;
    return tampon;
}

}  // namespace onm
