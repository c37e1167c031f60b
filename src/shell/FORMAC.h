#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace onm {

inline const QString YeniStokKartiYetkisiYok = QStringLiteral("Yeni Stok Kartı Açma Yetkiniz Yok");

// The variants of the opening protocol, by the buttons of the target window.
enum class AcmaCesidi {
    Duz,           // the window opens as it is
    UcDugme,       // KAYDET, Sil_ and YENI follow the rights
    YalnizKaydet,  // KAYDET alone follows the rights
    YeniKayit,     // as UcDugme; with write rights a new record starts at once
    YeniKart       // write rights only: read-only is refused, a new record starts at once
};

// What an opening came to: the window (none when it was refused) and the rights answer.
struct Acilis {
    QPointer<QWidget> pencere;
    std::optional<int> cevap;
    explicit operator bool() const { return !pencere.isNull(); }
};

// Opens a window under the rights key: refuses without rights ("Bu modüle Giriş Yetkiniz
// Yoktur."), opens read-only for 2 and fully for 1, shows it in front. Read-only leaves no way
// to write in any variant: the window's KAYDET, Sil_ and YENI are disabled and the window's own
// rights step runs. Administrator-only windows refuse every other user. When the rights check
// finds the user disconnected the session ends and nothing opens.
Acilis FORMAC(const QString& pencereAdi, const QString& anahtar,
              AcmaCesidi cesit = AcmaCesidi::Duz);

// Opens a window that needs no rights check (the tools panel) after the logged-in guard.
QWidget* rahatAc(const QString& pencereAdi);

// The rights answer a window was last opened with (1 or 2); 0 when it was not opened through
// FORMAC. The windows' writers refuse unless it is 1.
int pencereYetkisi(const QWidget* pencere);
// A writer's check: true with write rights, else the user is told "Bu modüle Giriş Yetkiniz
// Yoktur." and the writer stops.
bool yazmaYetkisiVar(const QWidget* pencere);
// Records the answer on the window and sets its KAYDET, Sil_ and YENI by it.
void yetkiIsaretle(QWidget* pencere, int cevap);

// Windows that only administrators open, whatever their rights rows say.
bool yalnizYonetici(const QString& pencereAdi);

}  // namespace onm
