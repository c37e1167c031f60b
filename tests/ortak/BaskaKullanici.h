#pragma once

#include <QSqlDatabase>
#include <exception>
#include <functional>
#include <thread>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"

namespace onm::test {

// Another user's work on the company of the login: on a connection of its own, as a second
// running program holds it, finished before this returns. What it throws is thrown here.
inline void baskaKullanici(const std::function<void(const QSqlDatabase&)>& is) {
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    std::exception_ptr hata;
    std::thread t([&] {
        try {
            is(Baglanti::ac(adres, VeritabaniTuru::Sirket));
        } catch (...) {
            hata = std::current_exception();
        }
        Baglanti::buIplikteKapat();
    });
    t.join();
    if (hata) {
        std::rethrow_exception(hata);
    }
}

}  // namespace onm::test
