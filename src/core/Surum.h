#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace onm {

class Sorgu;

// Why a record cannot be saved. Raised inside the save's transaction, which then rolls back,
// so nothing of the record is written.
struct KayitReddi {
    QString mesaj;
};

namespace SurumMesaji {
inline const QString Belge = QStringLiteral(
    "Belge siz açtıktan sonra başka bir kullanıcı tarafından değiştirildi veya silindi; "
    "kaydedilmedi. Lütfen belgeyi yeniden açınız.");
inline const QString Kart = QStringLiteral(
    "Kart siz açtıktan sonra başka bir kullanıcı tarafından değiştirildi veya silindi; "
    "kaydedilmedi. Lütfen kartı yeniden açınız.");
inline const QString Tanim = QStringLiteral(
    "Tanım siz açtıktan sonra başka bir kullanıcı tarafından değiştirildi veya silindi; "
    "kaydedilmedi. Lütfen tanımı yeniden açınız.");
}  // namespace SurumMesaji

// The stored rows a window loads as one record (a document's live postings, a card's row):
// `satirlar` reads them whole, in a fixed order (one statement, or several separated by ';');
// `kilit` names the rows a save locks before it compares (the first column of its rows is locked
// on the server engine; SQLite's saves hold the write lock from their start). Each statement
// takes `degerler`. Fixed texts, never input.
struct SurumKaynagi {
    QString satirlar;
    QString kilit;
    QVariantList degerler;
};

// The version of the rows as stored now: a digest of every value they hold, so a save, a
// delete, a conversion or a restore by any writer gives another one. Never empty.
QString surumOku(const QSqlDatabase& db, const SurumKaynagi& kaynak);

// The version of the current row of a list's query from column `ilkSutun` on: what surumOku
// gives for a source that reads that row alone with those columns, so a list reads the
// versions of its rows with the rows themselves.
QString satirSurumu(Sorgu& s, int ilkSutun);

// A window saves only over what it loaded: inside the save's transaction, locks the rows and
// compares their version with `yuklenen`. False when another save changed them since.
bool surumAyni(const QSqlDatabase& db, const SurumKaynagi& kaynak, const QString& yuklenen);

// A stored document: the live postings of its number under its document types (the first its
// own), each with the rows beside it (amounts, goods, order lines, cheques). Fixed types of the
// engines' tables, never input.
SurumKaynagi belgeKaynagi(const QString& no, const QList<int>& evrakKodlari);
// The document's version as stored now.
QString belgeSurumu(const QSqlDatabase& db, const QString& no, const QList<int>& evrakKodlari);
// One live posting with its amount row (a cash entry).
SurumKaynagi kayitKaynagi(qlonglong kayitNo);
// The document types as SQL text, for an IN list.
QString evrakTurleriListesi(const QList<int>& evrakKodlari);

}  // namespace onm
