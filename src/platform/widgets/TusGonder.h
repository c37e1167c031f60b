#pragma once

#include <QString>

namespace onm {

// Sends Enter to the control that has the focus. It arrives after the sending handler has
// returned: a key box runs its Enter handler, a button is pressed once. The wait flag is
// kept for the callers' form; no caller waits.
void TUSGONDER(const QString& tuslar = QStringLiteral("\r"), bool bekle = false);

// The kernel's major.minor version as one number.
float OSSURUMNO();
// Whether the program runs inside a development environment; never on this platform.
bool IDEDEMI();

}  // namespace onm
