#pragma once

#include <QString>

// Texts more than one card window shows word for word.
namespace onm {

inline const QString OncekiIslemlerSorusu =
    QStringLiteral("Değişiklikler Önceki İşlemlere Uygulansın mı?");

}  // namespace onm
