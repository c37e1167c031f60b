#pragma once

#include <QDate>
#include <QString>

namespace onm::test {

inline QDate gun(const char* metin) {
    return QDate::fromString(QString::fromLatin1(metin), QStringLiteral("dd.MM.yyyy"));
}

// A date typed into a date box: the date shown, the character of its text the click lands on
// (0 the day, 3 the month, 6 the year), the keys, and the date the box then holds (none: refused
// in words).
struct TarihYazimDurumu {
    const char* gosterilen;
    int karakter;
    const char* yazilan;
    const char* beklenen;
};

// Month ends typed over shorter months, a leap day, a day no month has, and a year alone.
inline constexpr TarihYazimDurumu tarihYazimDurumlari[] = {
    {"17.11.2026", 0, "31122026", "31.12.2026"}, {"15.02.2027", 0, "31012027", "31.01.2027"},
    {"17.02.2026", 0, "30032026", "30.03.2026"}, {"17.11.2026", 0, "31.12.2026", "31.12.2026"},
    {"10.04.2026", 0, "31052026", "31.05.2026"}, {"15.02.2028", 0, "29022028", "29.02.2028"},
    {"15.02.2027", 0, "31022027", nullptr},      {"31.12.2026", 6, "2027", "31.12.2027"},
};

}  // namespace onm::test
