/*
 * Passes the engine's messages to the registered receiver, or to the warning log while none is
 * set. Each message first goes through kutuAcilmadan, which reports one shown inside an open
 * transaction but does not hold it back.
 */
#include "core/Bildirim.h"

#include <QDebug>

#include "platform/db/Baglanti.h"

namespace onm {
namespace {
// Not owned: the object must outlive its registration, or be replaced by nullptr first.
Bildirici* gecerli = nullptr;

std::function<void(const QString&)>& islemdeKutu() {
    static std::function<void(const QString&)> isleyici;
    return isleyici;
}
}  // namespace

void bildiriciAyarla(Bildirici* bildirici) {
    gecerli = bildirici;
}

void mesajGoster(const QString& metin) {
    kutuAcilmadan(metin);
    if (gecerli != nullptr) {
        gecerli->mesaj(metin);
    } else {
        qWarning().noquote() << metin;
    }
}

void kutuAcilmadan(const QString& metin) {
    if (Islem::acikSayisi() == 0) {
        return;
    }
    qWarning().noquote() << "Bir işlem açıkken gösterilen kutu:" << metin;
    if (const auto& isleyici = islemdeKutu()) {
        isleyici(metin);
    }
}

std::function<void(const QString&)> islemdeKutuAyarla(
    std::function<void(const QString&)> isleyici) {
    return std::exchange(islemdeKutu(), std::move(isleyici));
}

}  // namespace onm
