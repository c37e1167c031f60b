#pragma once

#include <QDate>
#include <vector>

#include "statement/EkstreIslemleri.h"
#include "statement/Izgara.h"

class QCheckBox;
class QWidget;

namespace onm {

// The statement grid shared by the current-account and other-account statements: its 13
// columns (the USD and EURO amounts shown by the company setting) and its rows as texts.
std::vector<SutunTanimi> ekstreSutunlari(const DovizGosterimi& g);
void ekstreSatirlariniYaz(Izgara* g, const std::vector<EkstreSatiri>& satirlar);

QString tarihYazisi(const QDate& t);

// The two currency-column boxes from the company setting, open only to a user who may write
// the company settings.
void dovizSecenekleriniKur(QCheckBox* usd, QCheckBox* euro);
// Stores a box's new value (`hangisi` 2: EURO); false, the box set back, when the user may not
// or the write failed.
bool dovizSeceneginiYaz(QCheckBox* kutu, int hangisi, bool goster);

// Writing into another window's controls by name (the window may be a stand-in).
void tarihYaz(QWidget* w, const char* ad, const QDate& t);
void kilitle(QWidget* w, const char* ad);
// Focuses the key box and sends it Enter.
void anahtarGonder(QWidget* w, const char* kutu);
// The three account boxes go along into a document window.
void hesabiYaz(QWidget* w, const CariHesap& h);
// The same after the document's number box took the focus: the box left then (the title)
// would otherwise resolve that account and take the focus and the Enter meant for the number.
void hesabiNumarayaYaz(QWidget* w, const char* numaraKutusu, const CariHesap& h);

// Opens the document a statement row leads to under the target's rights key: read-only opens
// the cash and journal windows empty, every other target loads the document; the account
// boxes go along into the invoice and quick-sale windows.
void belgeHedefiniAc(const BelgeHedefi& h, const CariHesap& hesap);

}  // namespace onm
