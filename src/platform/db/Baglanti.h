#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "platform/db/Lehce.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm {

enum class AcmaKipi {
    Var,     // the database must exist: a missing company file is an error, not a new empty file
    Olustur  // create the file when missing (the system database at first start, templates)
};

// The one way to a database. Connections are kept per thread and per database, opened once
// with the engine's settings, and brought to the newest schema on first open.
class Baglanti {
  public:
    static QSqlDatabase ac(const VeritabaniAdresi& adres, VeritabaniTuru tur,
                           AcmaKipi kip = AcmaKipi::Var);
    // Closes this process's connections to the database (before its file is replaced or
    // the database dropped).
    static void kapat(const VeritabaniAdresi& adres);
    static void hepsiniKapat();
    // Closes the calling thread's connections; a worker thread calls it before it ends.
    static void buIplikteKapat();
    static const Lehce& lehce(const QSqlDatabase& db);

    // Server maintenance (create, drop, list databases) over a connection to the server's
    // own "postgres" database; never inside a transaction.
    static void sunucuKomutu(const VeritabaniAdresi& sunucu, const QString& sql);
    static bool sunucudaVar(const VeritabaniAdresi& adres);
};

// A connection of its own for maintenance work (compaction, server commands): no schema
// steps, not shared, closed when it goes out of scope.
class GeciciBaglanti {
  public:
    explicit GeciciBaglanti(const VeritabaniAdresi& adres);
    ~GeciciBaglanti();
    GeciciBaglanti(const GeciciBaglanti&) = delete;
    GeciciBaglanti& operator=(const GeciciBaglanti&) = delete;
    QSqlDatabase& db() { return db_; }

  private:
    QString ad_;
    QSqlDatabase db_;
};

// One transaction per document: begun here, or joined when one is already open on the
// connection; rolled back unless the outermost one is confirmed.
class Islem {
  public:
    explicit Islem(const QSqlDatabase& db);
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;
    void onayla();
    // Whether a transaction is open on the connection (a document is being saved).
    static bool acikMi(const QSqlDatabase& db);
    // How many write transactions this thread has begun and not yet committed or rolled back,
    // on any connection: while one is open, its locks hold every other user's save that meets
    // them.
    static int acikSayisi();

  private:
    void baglantiKoptuysaKapat(QSqlQuery& q);
    void bitir();

    QSqlDatabase db_;
    bool disIslem_ = false;
    bool bitti_ = false;
};

// A loader's reads as of one moment: what other connections commit meanwhile stays unseen
// until it ends, so every statement read inside agrees with every other. Joins a transaction
// already open on the connection (whose own saves it then sees). Writes nothing.
class TutarliOkuma {
  public:
    explicit TutarliOkuma(const QSqlDatabase& db);
    ~TutarliOkuma();
    TutarliOkuma(const TutarliOkuma&) = delete;
    TutarliOkuma& operator=(const TutarliOkuma&) = delete;

  private:
    QSqlDatabase db_;
    bool disOkuma_ = false;
};

// Serialises, until the current transaction ends, the saves that check and take the numbers of
// the series `seri` (document numbers, lots), so that one save's check and insert never
// interleave with another's: a second saver waits here until the first has committed or rolled
// back, and then sees what it stored. On PostgreSQL a transaction-level advisory lock keyed by
// the series; SQLite's transactions hold the write lock from their start already. Throws
// VeriHatasi when no transaction is open, as the lock would end with the statement.
void seriyiKilitle(const QSqlDatabase& db, const QString& seri);

// How a bulk writer holds the card rows it locks. `Tam` (for update): no other writer locks
// them at all, not even a save's lock on its party's card (key share). `Yazim` (for no key
// update): a card's save, delete and move (for update) and another bulk writer wait, while the
// saves of the cards' records (key share) go on; an update of those rows that changes no key
// column (these tables have no unique key) takes no more than this.
enum class SatirKilidi { Tam, Yazim };

// A bulk writer's card rows (every row of `tablo`, deleted ones too), locked on the server in
// the order of the key column `anahtar` until the transaction ends, before it reads what it
// checks and before any number series or counter (the lock order of core/Surum.h); SQLite's
// write transaction holds the whole file already. Fixed names of the writers, never input.
// Throws VeriHatasi when no transaction is open.
void tablonunSatirlariniKilitle(const QSqlDatabase& db, const QString& tablo,
                                const QString& anahtar, SatirKilidi kilit = SatirKilidi::Tam);

// The rows of `tablo` whose key column `anahtar` holds one of `degerler`, locked for update on
// the server in key order until the transaction ends: a bulk writer that holds its cards with
// SatirKilidi::Yazim takes those it gives another key or group so, and waits for the saves of
// their records under way. Names as above; throws VeriHatasi when no transaction is open.
void satirlariKilitle(const QSqlDatabase& db, const QString& tablo, const QString& anahtar,
                      const QList<qlonglong>& degerler);

}  // namespace onm
