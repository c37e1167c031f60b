#include "documents/invoice/Dizaynlar.h"

#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm::dizaynlar {
namespace {

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A row key typed into a hidden box: only a whole number names a row.
QVariant anahtar(const QString& id) {
    bool tamam = false;
    const qlonglong n = id.trimmed().toLongLong(&tamam);
    if (!tamam) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Dizayn satırı: %1").arg(id));
    }
    return n;
}

}  // namespace

QStringList adlar(const QSqlDatabase& db) {
    Sorgu q(db, QStringLiteral("SELECT DISTINCT Dzyn_Adi FROM Dzyn ORDER BY Dzyn_Adi"));
    q.calistir();
    QStringList sonuc;
    while (q.sonraki()) {
        sonuc << metin(q.deger(0));
    }
    return sonuc;
}

QVector<DizaynSatiri> satirlar(const QSqlDatabase& db, const QString& dizayn) {
    Sorgu q(db,
            QStringLiteral("SELECT ID, Alan_Adi, Konum, Durum FROM Dzyn WHERE Dzyn_Adi = ? "
                           "ORDER BY ID"),
            {dizayn});
    q.calistir();
    QVector<DizaynSatiri> sonuc;
    while (q.sonraki()) {
        const QString konum = metin(q.deger(2));
        sonuc.push_back({metin(q.deger(0)), metin(q.deger(1)), konum.left(1).trimmed(),
                         konum.mid(1, 10).trimmed(), q.deger(3)});
    }
    return sonuc;
}

void kaydet(const QSqlDatabase& db, const QString& id, const QString& dizayn, const QString& alan,
            const QString& konum, bool basilir) {
    if (id.trimmed().isEmpty()) {
        calistir(db,
                 QStringLiteral("INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES (?, "
                                "?, ?, ?)"),
                 {dizayn, alan, konum, basilir ? 1 : 0});
        return;
    }
    Sorgu q(db,
            QStringLiteral("UPDATE Dzyn SET Dzyn_Adi = ?, Alan_Adi = ?, Konum = ?, Durum = ? "
                           "WHERE ID = ?"),
            {dizayn, alan, konum, basilir ? 1 : 0, anahtar(id)});
    q.calistir();
    if (q.etkilenen() == 0) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Dizayn satırı yok: %1").arg(id));
    }
}

void sil(const QSqlDatabase& db, const QString& id) {
    calistir(db, QStringLiteral("DELETE FROM Dzyn WHERE ID = ?"), {anahtar(id)});
}

}  // namespace onm::dizaynlar
