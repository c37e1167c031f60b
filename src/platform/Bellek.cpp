/*
 * Tunes glibc's malloc; with other C libraries it does nothing.
 */
#include "platform/Bellek.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace onm {

void bellekAyari() {
#if defined(__GLIBC__)
    // Setting this also stops glibc adjusting its mmap threshold dynamically.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace onm
