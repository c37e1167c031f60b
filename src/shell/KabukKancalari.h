#pragma once

#include <QString>
#include <functional>

namespace onm {

inline const QString DogrulanmisGuncelleyiciYok =
    QStringLiteral("Doğrulanmış bir güncelleme programı alınamadı; başlatılmadı.");

// What the main window and its panels need of the start window and of later subsystems, which
// live in libraries above this one. Each has a default that works without them.
struct KabukKancalari {
    // Log-off: the start window afresh. Default: nothing.
    std::function<void()> girisiGoster;
    // The main window's unload takes the start window with it. Default: nothing.
    std::function<void()> girisiKapat;
    // The tools panel's "SERVER": the start window afresh with its server frame in front, its
    // KAYDET following the rights answer (1 or 2). Default: nothing.
    std::function<void(int cevap)> sunucuAyarlari;
    // A tick of the agenda timer AjTimer. Default: nothing.
    std::function<void()> ajandaTiki;
    // Releases the spreadsheet objects the print and export routines share. Default: nothing.
    std::function<void()> excelKapat;
    // Opens a document with the desktop's program for it; false when none took it.
    std::function<bool(const QString& yol)> belgeAc;
    // Starts a program without waiting for it; false when it could not be started.
    std::function<bool(const QString& program)> programBaslat;
    // "Online Update": fetches and verifies the updater, then starts it. Default: says that
    // no verified updater can be had, and starts nothing.
    std::function<void()> guncelleyiciBaslat;
};

KabukKancalari& kabukKancalari();

}  // namespace onm
