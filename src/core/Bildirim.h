#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

namespace onm {

// Where the engine's messages go: a message box in the program, a list in the tests.
class Bildirici {
  public:
    virtual ~Bildirici() = default;
    // A modal message with a single OK button, titled with the application's name.
    virtual void mesaj(const QString& metin) = 0;
};

void bildiriciAyarla(Bildirici* bildirici);
void mesajGoster(const QString& metin);

// No box that waits for the user opens while this thread holds a write transaction open
// (Islem): its locks, on SQLite the whole company file, would keep every other user's save
// waiting until the box is closed. An engine returns its refusal, and the window shows it once
// the transaction has ended. Every box asks here first (mesajGoster, the windows' question
// hooks through KutuKancasi); one asked inside a transaction is logged as a warning and shown
// all the same.
void kutuAcilmadan(const QString& metin);
// What a box asked inside a transaction does besides the warning: the tests fail there.
// Answers what it did before.
std::function<void(const QString& metin)> islemdeKutuAyarla(
    std::function<void(const QString& metin)> isleyici);

// A window hook that opens a box and waits for the user (a question, an input box): whatever
// function stands in it, the program's box or a test's answer, runs after kutuAcilmadan.
template <class Imza>
class KutuKancasi;
template <class Sonuc, class... Girdi>
class KutuKancasi<Sonuc(Girdi...)> {
  public:
    KutuKancasi() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, KutuKancasi>>>
    KutuKancasi(F f) : f_(std::move(f)) {}
    Sonuc operator()(Girdi... girdi) const {
        kutuAcilmadan(QStringList{QString(girdi)...}.join(QStringLiteral(" | ")));
        return f_(std::forward<Girdi>(girdi)...);
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

  private:
    std::function<Sonuc(Girdi...)> f_;
};

}  // namespace onm
