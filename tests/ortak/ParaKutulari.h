#pragma once

#include <QString>

#include "admin/ParametreIslemleri.h"

namespace onm::test {

// The decimal counts and currency names of the company window's boxes as it loads them from
// the stored row `para`; the other boxes are left empty.
inline ParametreKaydi paraKutulari(const ParaTanimi& para) {
    ParametreKaydi k;
    for (std::size_t i = 0; i < HaneSayisi; ++i) {
        k.haneler[i] = QString::number(para.haneler[i]);
    }
    k.paraBirimi = para.paraBirimi;
    k.dvz1Birimi = para.dvz1Birimi;
    k.dvz2Birimi = para.dvz2Birimi;
    return k;
}

}  // namespace onm::test
