#pragma once

#include <QColor>

namespace onm {

// Colours are stored as the Windows colour values the designs give (&H00BBGGRR).
inline QColor windowsRengi(quint32 deger) {
    return QColor(static_cast<int>(deger & 0xFF), static_cast<int>((deger >> 8) & 0xFF),
                  static_cast<int>((deger >> 16) & 0xFF));
}

inline quint32 windowsDegeri(const QColor& renk) {
    return static_cast<quint32>(renk.red()) | (static_cast<quint32>(renk.green()) << 8) |
           (static_cast<quint32>(renk.blue()) << 16);
}

}  // namespace onm
