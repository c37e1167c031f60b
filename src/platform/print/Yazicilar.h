#pragma once

#include <QString>
#include <QStringList>

namespace onm {

// The printers of this computer (CUPS), joined by the separator ("#" when it is empty).
QString YAZICILAR(const QString& ayirici);
QString yaziciMetni(const QStringList& adlar, const QString& ayirici);

}  // namespace onm
