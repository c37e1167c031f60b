#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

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
inline const QString Kayit = QStringLiteral(
    "Kayıt siz açtıktan sonra başka bir kullanıcı tarafından değiştirildi veya silindi; "
    "kaydedilmedi. Lütfen kaydı yeniden açınız.");
// A stored record the window never loaded (its key typed, not opened) is not written over or
// deleted unseen, where the window has no words of its own for a key that is taken.
inline const QString Acilmamis = QStringLiteral(
    "Bu kayıt pencerede açılmadan değiştirilemez veya silinemez. Lütfen kaydı açınız.");
}  // namespace SurumMesaji

// The stored rows a window loads as one record (a document's live postings, a card's row):
// `satirlar` reads them whole, in a fixed order (one statement, or several separated by ';');
// `kilit` names the rows a write locks before it compares (the first column of its rows is
// locked on the server engine; SQLite's writes hold the write lock from their start). Each
// statement takes `degerler`, which name the record. Fixed texts, never input.
struct SurumKaynagi {
    QString satirlar;
    QString kilit;
    QVariantList degerler;
};

// The version of the record as stored now: which record it is, how many live rows it has and
// a digest of every value they hold, so a save, a delete, a conversion or a restore by any
// writer gives another one. Never empty.
QString surumOku(const QSqlDatabase& db, const SurumKaynagi& kaynak);

// The version of the current row of a list's query from column `ilkSutun` on: what surumOku
// gives for `kaynak`, the source that reads that row alone with those columns, so a list reads
// the versions of its rows with the rows themselves.
QString satirSurumu(Sorgu& s, int ilkSutun, const SurumKaynagi& kaynak);

// What a write over a stored record finds there, by the version its window loaded.
enum class KayitDurumu {
    Yeni,      // the window loaded nothing of the record and no live row stands there
    Alinmis,   // the window loaded nothing of it, yet a live row stands there: its key is taken
    Ayni,      // the rows are still the version the window loaded
    Degismis,  // another write changed or voided them since the window loaded them
};

// Whether `surum` is a version of the record `kaynak` reads: what a window that loaded that
// record holds. No version, or one of another record, is not.
bool kaydinSurumu(const SurumKaynagi& kaynak, const QString& surum);

// One lock order for every writer, so that two writes wait in a line and never in a circle
// ("deadlock detected" on the server): first the card of the party whose records the write
// goes over (a document's, a plan's, a cash posting's, an instalment's collection's, their
// deletes' too: cariKartlariniKilitle, core/CariGrubu.h; a card's save, delete and move lock
// it by this rule, for update), then the rows of the records the write goes over
// (this rule's lock; several records, a bulk writer's cards among them, in key order), then
// the number series (seriyiKilitle, belgeNumarasiniKilitle, the code and card-number locks; the
// plans' lock, planKilidiniAl, last of them), then the counters it draws from (EVRNOAL) and last
// the linked rows it rewrites beside them (a down payment's or a payment's posting, a document's
// instalment plan). A writer whose record has no row yet to lock (a new plan) takes its series
// lock in the rows' place, and a writer of a plan's rows (the plan window, an instalment's
// collection) takes the plans' lock before them: a document's save reaches those rows only
// after its lines have moved the party's balance, a row its postings' trigger locks. A card's
// move ("Evet", oncekiKayitlariTasi) locks the postings it moves, in key order, after the card
// and before the plans' lock.
//
// The one rule for every write over a stored record (a save, a delete, a void, a save that
// deletes, a line removal), asked first inside the write's transaction: locks the record's
// rows until the transaction ends and tells what the window's loaded version `yuklenen` makes
// of them. A window that loaded nothing of the record holds a new one: no version, or the
// version of another record (a key typed over the loaded one), never means "another user".
KayitDurumu kayitDurumu(const QSqlDatabase& db, const SurumKaynagi& kaynak,
                        const QString& yuklenen);

// The refusal that goes with a state: `alinmis` (the window's own words for a key that is
// taken) for Alinmis, `degismis` (a SurumMesaji) for Degismis, none otherwise.
std::optional<QString> kayitReddi(KayitDurumu durum, const QString& alinmis,
                                  const QString& degismis);

// A loader reads a record's rows and its version inside one TutarliOkuma (platform/db), so the
// version names exactly the rows the window shows, whichever it reads first.

// A stored document: the live postings of its number under its document types (the first its
// own), each with the rows beside it (amounts, goods, order lines, cheques). Fixed types of the
// engines' tables, never input.
SurumKaynagi belgeKaynagi(const QString& no, const QList<int>& evrakKodlari);
// The document's version as stored now.
QString belgeSurumu(const QSqlDatabase& db, const QString& no, const QList<int>& evrakKodlari);
// A record that is one row of a table, every column of it, by its key. Table, key and
// `kosul` (a further fixed condition on the row `t`, such as its main account) are fixed
// names, never input.
SurumKaynagi satirKaynagi(const QString& tablo, const QString& anahtar, const QVariant& deger,
                          const QString& kosul = {});
// One live posting with its amount row (a cash entry).
SurumKaynagi kayitKaynagi(qlonglong kayitNo);
// The instalment plan of a document: the live rows of its number, type (EvrakKodu::kimlikTuru),
// group and account, each with whether the posting that pays it (or its down payment) is live.
SurumKaynagi taksitPlaniKaynagi(const QString& no, int evrakKodu, const QString& grup,
                                const QString& hesap);
// One live instalment of a plan, with whether the posting that pays it is live.
SurumKaynagi taksitKaynagi(qlonglong taksitId);
// The document types as SQL text, for an IN list.
QString evrakTurleriListesi(const QList<int>& evrakKodlari);

}  // namespace onm
