#include "core/Bildirim.h"

#include <QDebug>

namespace onm {
namespace {
Bildirici* gecerli = nullptr;
}

void bildiriciAyarla(Bildirici* bildirici) {
    gecerli = bildirici;
}

void mesajGoster(const QString& metin) {
    if (gecerli != nullptr) {
        gecerli->mesaj(metin);
    } else {
        qWarning().noquote() << metin;
    }
}

}  // namespace onm
