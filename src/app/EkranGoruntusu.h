#pragma once

namespace onm {

// The screenshot mode of the documentation script. Only when ONM_EKRAN_KULLANICI is set: the
// start window is filled from ONM_EKRAN_KULLANICI, ONM_EKRAN_SIFRE and ONM_EKRAN_SIRKET (a
// user without a password takes that one as the new one), the login runs, and once the main
// window stands (with the window of the left bar's button ONM_EKRAN_SOL_DUGME open, when one
// is named) the file named by ONM_EKRAN_HAZIR is written. Answers whether the mode is on.
bool ekranGoruntusuKipi();

}  // namespace onm
