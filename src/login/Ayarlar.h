#pragma once

#include <QString>

namespace onm {

// Base address of the central bank's server that serves the daily rate page.
QString kurSunucusu();
// Base address of the maker's update service.
QString guncellemeSunucusu();
// File name of the updater beside the program, also its name on the update service.
QString guncelleyiciAdi();

}  // namespace onm
