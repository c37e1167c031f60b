#include "core/Oturum.h"

namespace onm {

Oturum& oturum() {
    static Oturum durum;
    return durum;
}

KayitTamponu& kayitTamponu() {
    return oturum().Tampon;
}

}  // namespace onm
