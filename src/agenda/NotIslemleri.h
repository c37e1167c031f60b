#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "cash/KasaIslemleri.h"

namespace onm {

inline const QString NotlarAnahtari = QStringLiteral("NOTLAR");
inline const QString NotHesapAdiYok = QStringLiteral("Lütfen Hesap Adını Giriniz.");
inline const QString NotHesabiYok = QStringLiteral("Seçilen Hesap Bulunamadı.");
inline const QString NotYok = QStringLiteral("Kayıt Bulunamadı.");
inline const QString NotKaydedildi = QStringLiteral("Kayıt Tamamlandı.");
inline const QString NotSilinecek = QStringLiteral("Seçilen Not Silinecektir. Devam Edilsin mi?");
inline const QString NotSilindi = QStringLiteral("Silme İşlemi Tamamlandı.");
inline constexpr int NotSiniri = 255;

// A note on a current account; `kayitNo` 0 for a note not yet saved.
struct CariNot {
    qlonglong kayitNo = 0;
    QDate tarih;
    QString metin;
    KasaHesabi hesap;  // main account, group, id and title
};

// The live current accounts but the retail account, by title, each with its key.
QList<KasaHesabi> notHesaplari(const QSqlDatabase& db);
// The live account of the title when exactly one has it (a title typed by hand).
std::optional<KasaHesabi> unvanliHesap(const QSqlDatabase& db, const QString& unvan);

// The live note of a live account under the number.
std::optional<CariNot> notOku(const QSqlDatabase& db, qlonglong kayitNo);
// Saves the note on the live account of its key: a new note is added and its number written
// into `n.kayitNo`, a shown one rewritten while it is live. A refusal is answered and nothing
// is written.
std::optional<QString> notKaydet(const QSqlDatabase& db, CariNot& n);
// Voids the live note; a refusal when there was none.
std::optional<QString> notSil(const QSqlDatabase& db, qlonglong kayitNo);

}  // namespace onm
