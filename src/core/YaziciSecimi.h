#pragma once

#include <QString>
#include <QStringList>

namespace onm {

inline const QString VarsayilanYazici = QStringLiteral("Varsayılan");

struct YaziciSecimi {
    QStringList secenekler;  // "Varsayılan" first, then the printers
    QString secili;          // the user's printer for the window, or "Varsayılan"
};

// The printer choice of a window: the printers of `yazicilar` (as YAZICILAR joins them) and
// the printer the logged-in user chose for the window key in Yzc.
YaziciSecimi YAZICIDOLDUR(const QString& formAnahtari, const QString& yazicilar);
// Remembers the user's printer for the window key: adds the row or rewrites it.
void YZCKAYDET(const QString& formAnahtari, const QString& yazici);

}  // namespace onm
