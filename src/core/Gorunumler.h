#pragma once

#include <QString>

namespace onm {

// The name of the logged-in user's view `rakam` under the current prefix:
// GorunumOnEki + AktifKullanici + digit ("EKS0011"). Empty when the prefix or the user code
// is no plain name, so no outside text becomes part of a statement.
QString gorunumAdi(int rakam);

// Creates the user's view from a SELECT text the program built itself (values inside it come
// through Lehce's literals, never as typed text). A failure goes to the error reporter;
// false then.
bool GORUNUMOLUSTUR(int rakam, const QString& secim);
// Drops the user's view; a view that does not exist or a database out of reach is no error.
void GORUNUMSIL(int rakam);

inline bool GORUNUM1OLUSTUR(const QString& secim) {
    return GORUNUMOLUSTUR(1, secim);
}
inline bool GORUNUM2OLUSTUR(const QString& secim) {
    return GORUNUMOLUSTUR(2, secim);
}
inline bool GORUNUM3OLUSTUR(const QString& secim) {
    return GORUNUMOLUSTUR(3, secim);
}
inline bool GORUNUM4OLUSTUR(const QString& secim) {
    return GORUNUMOLUSTUR(4, secim);
}
inline bool GORUNUM5OLUSTUR(const QString& secim) {
    return GORUNUMOLUSTUR(5, secim);
}
inline void GORUNUM1SIL() {
    GORUNUMSIL(1);
}
inline void GORUNUM2SIL() {
    GORUNUMSIL(2);
}
inline void GORUNUM3SIL() {
    GORUNUMSIL(3);
}
inline void GORUNUM4SIL() {
    GORUNUMSIL(4);
}
inline void GORUNUM5SIL() {
    GORUNUMSIL(5);
}

}  // namespace onm
