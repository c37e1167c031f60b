#pragma once

#include <QDateTime>
#include <functional>

namespace onm {

class Hatirlatici;

// The clock of the agenda: the current time by default; the tests set their own.
std::function<QDateTime()>& ajandaSaati();
QDateTime ajandaSimdi();

// The logged-in user's reminders.
Hatirlatici& hatirlatici();

// Loads the reminders of today for the logged-in user (nothing while nobody is logged in) and
// sets the main window's agenda timer to the start of the next minute.
void AJANDAYUKLE();
// A pass of the agenda timer: opens a reminder for every entry that comes due.
void ajandaTiki();
// Shows the due-items window when something is due.
void HATIRLATMAAC();

// Hands the login's and the main window's agenda hooks to the functions above.
void ajandaKancalariniKur();

}  // namespace onm
