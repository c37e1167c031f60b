#pragma once

#include <QString>

// Texts more than one card window shows word for word.
namespace onm {

inline const QString OncekiIslemlerSorusu =
    QStringLiteral("Değişiklikler Önceki İşlemlere Uygulansın mı?");

// A USD or EURO posting whose rate is 0 would keep its foreign amount without its YTL amount.
inline const QString DovizKuruGiriniz = QStringLiteral("Lütfen Döviz Kurunu Giriniz.");

}  // namespace onm
