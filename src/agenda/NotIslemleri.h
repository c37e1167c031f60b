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
    QString surum;     // the stored note's version as loaded or last saved
};

// The live current accounts but the retail account, by title, each with its key.
QList<KasaHesabi> notHesaplari(const QSqlDatabase& db);
// The live account of the title when exactly one has it (a title typed by hand).
std::optional<KasaHesabi> unvanliHesap(const QSqlDatabase& db, const QString& unvan);

// The live note of a live account under the number, with its version.
std::optional<CariNot> notOku(const QSqlDatabase& db, qlonglong kayitNo);
// Saves the note on the live account of its key: a new note is added and its number written
// into `n.kayitNo`, a shown one rewritten while it is the version `n.surum` loaded
// (kayitDurumu), a deleted one is not found. A refusal is answered and nothing is written;
// `n.surum` takes the saved version.
std::optional<QString> notKaydet(const QSqlDatabase& db, CariNot& n);
// Voids the live note while it is the version `yuklenen` the window loaded; a refusal when it
// is not, or there was none.
std::optional<QString> notSil(const QSqlDatabase& db, qlonglong kayitNo, const QString& yuklenen);

}  // namespace onm
