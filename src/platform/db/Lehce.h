#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace onm {

// The company's masks that the number fragments carry.
struct MaskeSeti {
    QString tutar;
    QString dvz1Tutar;
    QString dvz2Tutar;
    QString fiyat;
    QString miktar;
};

// Text pieces a query puts around its own expression so that one SQL text serves both
// engines. Empty until the first login sets them.
struct SqlParcalari {
    QString SqlTutarBas, SqlTutarSon;
    QString SqlDvz1TutarBas, SqlDvz1TutarSon;
    QString SqlDvz2TutarBas, SqlDvz2TutarSon;
    QString SqlFiyatBas, SqlFiyatSon;
    QString SqlMiktarBas, SqlMiktarSon;
    QString SqlKurBas, SqlKurSon;
    QString SqlTarihMetinBas, SqlTarihMetinSon;
    QString SqlTarihBas, SqlTarihSon;
    QString SqlKosulBas, SqlKosulIlk, SqlKosulSonraki, SqlKosulDeger, SqlKosulSon;
    QString SqlKirpBas, SqlKirpSon;
    QString SqlKirpAdi;
    QString SqlParca;
    QString SqlSayiFonk;
    QString SqlBirlestir;              // joins two texts
    QString SqlKucukBas, SqlKucukSon;  // Turkish lower case, for case-blind comparison
};

// The server's type of each of a table's columns, in the order asked: `tam` as the column
// holds it, `dizide` the type its values travel as inside an array (no length, so a value too
// long is refused as the column would refuse it instead of cut; whole numbers as numeric, so a
// fraction rounds into them as it does into the column). Throws VeriHatasi for a column the
// table does not have. Table and column names are fixed texts; a quoted name is taken as written.
struct SunucuSutunTuru {
    QString tam, dizide;
};
QVector<SunucuSutunTuru> sunucuSutunTurleri(const QSqlDatabase& db, const QString& tablo,
                                            const QStringList& sutunlar);

// Whether the connection is to the server engine (else the embedded one).
bool sunucuMu(const QSqlDatabase& db);

// The server only: counts the table's rows afresh where it has grown to over twice the size the
// server last counted (a table filled minutes ago by a first import or a transfer, before the
// server's own counting came round). The planner would take it for as small as it was, and a
// statement that finds a few hundred rows by number would read it whole. Table names are fixed
// texts.
void istatistigiTazele(const QSqlDatabase& db, const QString& tablo);

// One object per database engine.
class Lehce {
  public:
    virtual ~Lehce() = default;
    // Storage mode 1 is the server engine; every other value the embedded one.
    static const Lehce& icin(int mod);

    virtual QString surucu() const = 0;
    virtual QString motorSoneki() const = 0;  // "sqlite" or "pg": names engine-only schema files
    virtual QString islemBaslat() const = 0;
    // A transaction that reads as of one moment and writes nothing (TutarliOkuma).
    virtual QString okumaBaslat() const = 0;
    // Replaces the schema files' type words ({OTOSAYI}, {IKILI}) by the engine's own.
    virtual QString semaUyarla(QString sql) const = 0;
    virtual SqlParcalari parcalar(const MaskeSeti& maskeler) const = 0;
    // A numeric expression rounded to `basamak` decimals, half away from zero, as a double.
    virtual QString yuvarla(const QString& ifade, int basamak) const = 0;
    // A value written into SQL text where no bound value can stand (a view's SELECT): text
    // with its quotes doubled, numbers in C notation, dates in the engine's form.
    QString sabit(const QVariant& deger) const;

    // `adet` new numbers of the table's own numbering column, drawn in one go inside the
    // writer's transaction, so that a bulk writer knows its rows' numbers before it sends them.
    // The numbers are the writer's alone: a row another writer adds meanwhile takes a later one.
    // Table and column are fixed texts.
    virtual QVector<qlonglong> numaraAyir(const QSqlDatabase& db, const QString& tablo,
                                          const QString& sutun, int adet) const = 0;
    // After the writer used its drawn numbers up to `sonKullanilan` of a draw that ended at
    // `sonAyrilan`, the rest go back where the engine can (the embedded engine, under its write
    // lock, when nobody drew after them); the server's stay unused, as a rolled-back insert's.
    virtual void numaraIadeEt(const QSqlDatabase& db, const QString& tablo, qlonglong sonKullanilan,
                              qlonglong sonAyrilan) const = 0;

  protected:
    virtual QString tarihSabiti(const QString& iso) const = 0;
};

}  // namespace onm
