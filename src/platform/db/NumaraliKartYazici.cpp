/*
 * Sorts each card into one of two queues, new or rewrite, by looking its number up in a map of the
 * live cards, and empties both queues through one multi-row insert and one multi-row update. The
 * map is read at the first card and then kept up to date by the writer itself, so a card added
 * here counts as live the next time. Nothing sends the last, partly filled queues by itself: the
 * caller must end with gonder.
 */
#include "platform/db/NumaraliKartYazici.h"

#include <algorithm>

namespace onm {

NumaraliKartYazici::NumaraliKartYazici(const QSqlDatabase& db, const QString& tablo,
                                       const QString& numara, const QString& anahtar,
                                       const QStringList& sutunlar, int deste)
    : db_(db),
      ekle_(db, tablo, sutunlar + QStringList{numara, QStringLiteral("Sil")}),
      guncelle_(db, tablo, numara, sutunlar, numara, {}, QStringLiteral("Sil = 0")),
      tablo_(tablo),
      numara_(numara),
      anahtar_(anahtar),
      deste_(std::max(deste, 1)) {}

QString NumaraliKartYazici::yaz(qlonglong no, const QVariantList& degerler,
                                const QString& yeniAnahtar) {
    if (!okundu_) {
        // Of two live cards under one number, the first by key.
        Sorgu q(db_, QStringLiteral("SELECT %1, %2 FROM %3 WHERE Sil = 0 ORDER BY %1, %2")
                         .arg(numara_, anahtar_, tablo_));
        q.calistir();
        while (q.sonraki()) {
            // Rows come ordered by number, then key, so keeping the first one seen keeps the
            // lowest key.
            if (!kayitli_.contains(q.deger(0).toLongLong())) {
                kayitli_.insert(q.deger(0).toLongLong(),
                                q.deger(1).isNull() ? QString() : q.deger(1).toString());
            }
        }
        okundu_ = true;
    }
    const auto bulunan = kayitli_.constFind(no);
    const bool kayitliMi = bulunan != kayitli_.constEnd();
    // Copied before the insert below, which overwrites this entry.
    const QString eski = kayitliMi ? *bulunan : QString();
    if (bekleyenNumaralar_.contains(no)) {
        gonder();
    }
    bekleyenNumaralar_.insert(no);
    if (kayitliMi) {
        // The number leads here, while new cards carry it after their values, in the column order
        // ekle_ was given.
        bekleyenGuncelleme_ << QVariantList{no} + degerler;
    } else {
        bekleyen_ << degerler + QVariantList{no, 0};
    }
    if (bekleyen_.size() + bekleyenGuncelleme_.size() >= deste_) {
        gonder();
    }
    kayitli_.insert(no, yeniAnahtar);
    return eski;
}

void NumaraliKartYazici::gonder() {
    bekleyenNumaralar_.clear();
    QVector<QVariantList> yeni;
    yeni.swap(bekleyen_);
    QVector<QVariantList> guncelleme;
    guncelleme.swap(bekleyenGuncelleme_);
    ekle_.gonder(yeni);
    const QSet<qlonglong> yazilan = guncelle_.gonder(guncelleme);
    // A rewrite that found no live card adds it again.
    QVector<QVariantList> eksik;
    for (const QVariantList& g : guncelleme) {
        if (!yazilan.contains(g.first().toLongLong())) {
            // Reshapes a rewrite into an insert row: {7, a, b} becomes {a, b, 7, 0}.
            eksik << g.mid(1) + QVariantList{g.first(), 0};
        }
    }
    ekle_.gonder(eksik);
}

}  // namespace onm
