#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "core/Bildirim.h"

namespace onm {

// What the document windows need that tests replace: the Yes/No question and the help page.
struct EvrakKancalari {
    // True for Yes. Default: a message box with Yes and No.
    KutuKancasi<bool(const QString& metin)> soruSor;
    // Opens the help page of a context number. Default: the program's help page.
    std::function<void(int baglam)> yardimGoster;
    // The day's USD and EURO rates as the top bar shows them. Default: the top bar's boxes,
    // "0" without a main window.
    std::function<std::pair<QString, QString>()> kurlar;
};

EvrakKancalari& evrakKancalari();

}  // namespace onm
