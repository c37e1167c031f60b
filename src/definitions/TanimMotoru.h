#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Surum.h"

namespace onm {

// What a definition save or delete came to: nothing to say (done), or the message that
// stopped it before anything was written.
struct TanimSonucu {
    QString mesaj;
    QString kod;      // the code saved (drawn for a new row)
    qint64 id = 0;    // the row saved, where the table numbers its rows
    QString surum{};  // the saved row's version, where the save keeps one
    bool tamam() const { return mesaj.isEmpty(); }
    static TanimSonucu durdu(const QString& metin) { return TanimSonucu{metin, {}, 0}; }
};

namespace TanimMesaji {
inline const QString KayitTamamlandi = QStringLiteral("Kayıt Tamamlandı");
inline const QString KayitIslemiTamamlandi = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString SilmeTamamlandi = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString KodAraligiDoldu =
    QStringLiteral("Yeni Kod Verilemiyor: Kullanılabilecek Kodların Tümü Verilmiş.");

}  // namespace TanimMesaji

// A definition row as one stored record: every column of the row of that key. Table and key
// are fixed names, never input.
SurumKaynagi tanimKaynagi(const QString& tablo, const QString& anahtar, const QVariant& deger);
// The version of every row of the table by its key (as text), read in one pass: for each row
// what surumOku(tanimKaynagi(..)) gives. A list reads them with its rows inside one
// TutarliOkuma, so each row shows what its version names.
QHash<QString, QString> tanimSurumleri(const QSqlDatabase& db, const QString& tablo,
                                       const QString& anahtar);

// A write over a definition row, asked first inside its transaction (kayitDurumu): a row
// changed or deleted since the window loaded it refuses with SurumMesaji::Tanim, a stored row
// the window never loaded with SurumMesaji::Acilmamis; nothing otherwise.
std::optional<TanimSonucu> tanimReddi(const QSqlDatabase& db, const SurumKaynagi& kaynak,
                                      const QString& yuklenen);

// Serialises the drawing of new codes of one table between savers: the server holds a lock
// until the saving transaction ends (the embedded engine's write transaction already does).
// Call inside the transaction.
void kodKilidi(const QSqlDatabase& db, const QString& tablo);

// The highest code + 1 among `kodlar` (codes that are no whole number are passed over), at
// least `enAz`, written with leading zeros to `genislik`; nothing when it no longer fits. A
// width of 0 neither pads nor limits.
std::optional<QString> sonrakiKod(const QStringList& kodlar, int genislik, int enAz = 1);

// Every value of the first column of a query, as text.
QStringList sutunDegerleri(const QSqlDatabase& db, const QString& sql);

// A whole number typed by the user, or nothing.
std::optional<qint64> tamSayiOku(const QString& metin);

// The main account at the start of a combo text ("153   Ticari Mallar"): its first three
// characters read as a number. A text that gives none fails as a type mismatch would.
int anaHesapOku(const QString& metin);

}  // namespace onm
