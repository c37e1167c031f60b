/*
 * Reads and edits the rows of the Dzyn table, where each row places one field of a named print
 * layout. satirlar hands out every row with a version; kaydet and sil take that version back and
 * refuse the change if the row no longer passes the check. An empty optional means the change was
 * committed, a text is the refusal to show.
 */
#include "documents/invoice/Dizaynlar.h"

#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm::dizaynlar {
namespace {

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A row key typed into a hidden box: only a whole number names a row.
QVariant anahtar(const QString& id) {
    // Surrounding blanks are tolerated: " 42 " gives 42, while "4a" or an empty text throws.
    bool tamam = false;
    const qlonglong n = id.trimmed().toLongLong(&tamam);
    if (!tamam) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Dizayn satırı: %1").arg(id));
    }
    return n;
}

SurumKaynagi dizaynKaynagi(const QVariant& id) {
    return satirKaynagi(QStringLiteral("Dzyn"), QStringLiteral("ID"), id);
}

std::optional<QString> dizaynReddi(const QSqlDatabase& db, const QVariant& id,
                                   const QString& yuklenen) {
    return kayitReddi(kayitDurumu(db, dizaynKaynagi(id), yuklenen), SurumMesaji::Acilmamis,
                      SurumMesaji::Kayit);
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
    // The second t.ID is deliberate: satirSurumu is told to start at column 4, where the key and
    // then the whole row follow. Adding a column before it means changing that 4.
    Sorgu q(db,
            QStringLiteral("SELECT t.ID, t.Alan_Adi, t.Konum, t.Durum, t.ID, t.* FROM Dzyn t "
                           "WHERE t.Dzyn_Adi = ? ORDER BY t.ID"),
            {dizayn});
    q.calistir();
    QVector<DizaynSatiri> sonuc;
    while (q.sonraki()) {
        // Konum packs two values: the first character, then up to ten more. "A120" splits into "A"
        // and "120", and a null gives two empty texts.
        const QString konum = metin(q.deger(2));
        sonuc.push_back({metin(q.deger(0)), metin(q.deger(1)), konum.left(1).trimmed(),
                         konum.mid(1, 10).trimmed(), q.deger(3),
                         satirSurumu(q, 4, dizaynKaynagi(q.deger(0)))});
    }
    return sonuc;
}

std::optional<QString> kaydet(const QSqlDatabase& db, const QString& id, const QString& dizayn,
                              const QString& alan, const QString& konum, bool basilir,
                              const QString& yuklenen) {
    Islem islem(db);
    // A blank key means a new row, so there is no earlier version to compare and yuklenen is
    // ignored.
    if (id.trimmed().isEmpty()) {
        calistir(db,
                 QStringLiteral("INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES (?, "
                                "?, ?, ?)"),
                 {dizayn, alan, konum, basilir ? 1 : 0});
        islem.onayla();
        return std::nullopt;
    }
    const QVariant no = anahtar(id);
    // Returning here skips onayla, so nothing is committed along with a refusal.
    if (const std::optional<QString> ret = dizaynReddi(db, no, yuklenen)) {
        return ret;
    }
    Sorgu q(db,
            QStringLiteral("UPDATE Dzyn SET Dzyn_Adi = ?, Alan_Adi = ?, Konum = ?, Durum = ? "
                           "WHERE ID = ?"),
            {dizayn, alan, konum, basilir ? 1 : 0, no});
    q.calistir();
    // No row touched means the key names nothing; throwing keeps the caller from taking the empty
    // result for a successful save.
    if (q.etkilenen() == 0) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Dizayn satırı yok: %1").arg(id));
    }
    islem.onayla();
    return std::nullopt;
}

std::optional<QString> sil(const QSqlDatabase& db, const QString& id, const QString& yuklenen) {
    // Unlike in kaydet, a blank key is an error here, and it is raised before the transaction
    // opens.
    const QVariant no = anahtar(id);
    Islem islem(db);
    if (const std::optional<QString> ret = dizaynReddi(db, no, yuklenen)) {
        return ret;
    }
    calistir(db, QStringLiteral("DELETE FROM Dzyn WHERE ID = ?"), {no});
    islem.onayla();
    return std::nullopt;
}

}  // namespace onm::dizaynlar
