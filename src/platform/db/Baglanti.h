#pragma once

#include <QSqlDatabase>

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

  private:
    QSqlDatabase db_;
    bool disIslem_ = false;
    bool bitti_ = false;
};

}  // namespace onm
