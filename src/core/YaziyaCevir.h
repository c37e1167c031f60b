#pragma once

#include <QString>

namespace onm {

// An amount in Turkish words for printed documents: "YALNIZ, BİNİKİYÜZELLİ YTL ELLİ YKR".
QString YAZIYACEVIR(double tutar, const QString& doviz);
// One group of three digits in words, 0 gives the empty text.
QString UCBASAMAKYAZI(int sayi);

}  // namespace onm
