#pragma once

#include <QString>
#include <functional>

#include "core/Bakim.h"
#include "core/Bildirim.h"
#include "platform/db/VeritabaniAdresi.h"

class QTableView;
class QWidget;

namespace onm {

// What the company and user windows need of the main window and the login, which live in
// libraries above this one. Each has a default that works without them; the main window, the
// login and the tests replace them.
struct YonetimKancalari {
    // Shows a window of this subsystem among the main window's child windows, placed beside
    // the bars. Default: a window of its own.
    std::function<void(QWidget* pencere)> pencereGoster;
    // Makes a picture the drag surface of its borderless window. Default: nothing.
    std::function<void(QWidget* resim, QWidget* pencere)> surukle;
    // Lets the mouse wheel scroll the grid while its window is the hooked one. Default: nothing.
    std::function<void(QWidget* pencere, QTableView* izgara)> tekerlek;
    // After a completed company save: the login window afresh. Default: nothing.
    std::function<void()> girisiGoster;
    // Enables or disables the main window. Default: nothing.
    std::function<void(bool)> anaPencereEtkin;
    // A question with Yes and No (or OK and Cancel); true for Yes.
    KutuKancasi<bool(const QString& metin, const QString& baslik)> soruSor;
    // The picture file dialog; the empty text when the user gave up.
    KutuKancasi<QString(const QString& baslik, const QString& suzgec)> dosyaSec;
    // The help page of a window's context number.
    std::function<void(int baglam)> yardimGoster;
    // The server the company databases live on in server mode while no company is open (the
    // login's server settings). Default: this machine's server.
    std::function<VeritabaniAdresi()> sunucu;
    // The template database on the server that new companies are made from.
    QString sunucuSablonu = SirketSablonu;
};

YonetimKancalari& yonetimKancalari();

}  // namespace onm
