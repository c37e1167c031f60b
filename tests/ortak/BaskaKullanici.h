#pragma once

#include <QSqlDatabase>
#include <exception>
#include <functional>
#include <thread>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"

namespace onm::test {

// Work of a second running program, on a thread of its own with its own connections, finished
// before this returns. What it throws is thrown here.
inline void baskaProgramda(const std::function<void()>& is) {
    std::exception_ptr hata;
    std::thread t([&] {
        try {
            is();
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

// Another user's work on the company of the login, on a connection of its own.
inline void baskaKullanici(const std::function<void(const QSqlDatabase&)>& is) {
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    baskaProgramda([&] { is(Baglanti::ac(adres, VeritabaniTuru::Sirket)); });
}

}  // namespace onm::test
