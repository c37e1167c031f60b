#pragma once

#include <QString>

namespace onm {

// Storage modes as the system database's config row stores them.
inline constexpr int DepolamaGomulu = 0;  // one SQLite file per database
inline constexpr int DepolamaSunucu = 1;  // one PostgreSQL database per company

enum class VeritabaniTuru { Sistem, Sirket };

// Where one database lives. Stands where the connection strings stood. A server password
// typed at the login rides along in memory to the connection only; otherwise libpq reads it
// from ~/.pgpass. It is never put in the environment, which started programs inherit.
struct VeritabaniAdresi {
    int mod = DepolamaGomulu;
    QString dosya;  // embedded: the file
    QString ad;     // server: the database name
    QString sunucu;
    int port = 5432;
    QString kullanici;
    QString sifre;  // server: typed for this run only; not part of the key

    static VeritabaniAdresi gomulu(const QString& dosya);
    static VeritabaniAdresi sunucuda(const QString& ad, const QString& sunucu, int port,
                                     const QString& kullanici);
    // "host=127.0.0.1 port=5433 user=postgres" (libpq keyword form; dbname is optional)
    static VeritabaniAdresi anahtarlardan(const QString& metin);

    bool bos() const { return mod == DepolamaSunucu ? ad.isEmpty() : dosya.isEmpty(); }
    bool sunucuMu() const { return mod == DepolamaSunucu; }
    // The same server under another database name.
    VeritabaniAdresi baskaVeritabani(const QString& yeniAd) const;
    // Unique per database; names the cached connections.
    QString anahtar() const;
};

// Company codes and database names become file and database names: only these pass.
bool gecerliVeritabaniAdi(const QString& ad);

}  // namespace onm
