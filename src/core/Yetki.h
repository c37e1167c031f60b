#pragma once

#include <QString>
#include <optional>

namespace onm {

inline const QString YetkiYokMesaji = QStringLiteral("Bu modüle Giriş Yetkiniz Yoktur.");
// Told before the program of a user an administrator disconnected closes.
inline const QString BaglantiKesildiMesaji =
    QStringLiteral("Bağlantınız yönetici tarafından kesildi. Program kapatılıyor.");

// The answers of the rights check.
inline constexpr int YetkiYok = 0;
inline constexpr int YetkiTam = 1;
inline constexpr int YetkiOkuma = 2;

// The logged-in user's rights for a module: 0 none, 2 read only, 1 read and write, or no value
// (which every caller treats as none). Runs OTURUMKONTROL first; a user an administrator has
// disconnected is logged out and refused.
std::optional<int> YETKIKONTROL(const QString& anahtar);

// Whether the logged-in user is still connected; when an administrator has disconnected the
// user (CONNECTED and LOCK both cleared) it says so and closes the main window (through
// Oturum::anaFormuKapat) and answers false. A missing value does not count as cleared, and
// CONNECTED cleared alone (the same user's session ending elsewhere) is no disconnection. When the
// check itself fails (no such user, the database out of reach) the error is shown and the answer is
// false.
bool OTURUMKONTROL();

// Whether the logged-in user is an administrator (USERS.ADM = 1).
bool yoneticiMi();

// Ends the login whole: the user's CONNECTED flag cleared, the company connection closed, and
// the user, company, company connection and working year of the login state emptied. Each
// step runs whatever became of the one before; a failure to clear the flag is shown.
void oturumuKapat();

}  // namespace onm
