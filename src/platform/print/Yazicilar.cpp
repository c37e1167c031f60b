/*
 * Joins the system's printer names into one text; yaziciMetni takes the list as an argument,
 * needing no printer.
 */
#include "platform/print/Yazicilar.h"

#include <QPrinterInfo>

namespace onm {

QString yaziciMetni(const QStringList& adlar, const QString& ayirici) {
    return adlar.join(ayirici.isEmpty() ? QStringLiteral("#") : ayirici);
}

QString YAZICILAR(const QString& ayirici) {
    return yaziciMetni(QPrinterInfo::availablePrinterNames(), ayirici);
}

}  // namespace onm
