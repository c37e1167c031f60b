#include "platform/db/NumaraliKartYazici.h"

#include <algorithm>

namespace onm {

NumaraliKartYazici::NumaraliKartYazici(const QSqlDatabase& db, const QString& tablo,
                                       const QString& numara, const QString& anahtar,
                                       const QStringList& sutunlar, int deste)
    : db_(db),
      tablo_(tablo),
      numara_(numara),
      anahtar_(anahtar),
      guncelle_(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND Sil = 0")
                    .arg(tablo, sutunlar.join(QStringLiteral(" = ?, ")), numara)),
      ekle_(db, tablo, sutunlar + QStringList{numara, QStringLiteral("Sil")}),
      deste_(std::max(deste, 1)) {}

QString NumaraliKartYazici::yaz(qlonglong no, const QVariantList& degerler,
                                const QString& yeniAnahtar) {
    if (!okundu_) {
        // Of two live cards under one number, the first by key.
        Sorgu q(db_, QStringLiteral("SELECT %1, %2 FROM %3 WHERE Sil = 0 ORDER BY %1, %2")
                         .arg(numara_, anahtar_, tablo_));
        q.calistir();
        while (q.sonraki()) {
            if (!kayitli_.contains(q.deger(0).toLongLong())) {
                kayitli_.insert(q.deger(0).toLongLong(),
                                q.deger(1).isNull() ? QString() : q.deger(1).toString());
            }
        }
        okundu_ = true;
    }
    const auto bulunan = kayitli_.constFind(no);
    const bool kayitliMi = bulunan != kayitli_.constEnd();
    const QString eski = kayitliMi ? *bulunan : QString();
    QVariantList baglanan = degerler;
    baglanan << no;
    // A rewrite is planned afresh each time (a plan kept from the first rows of a bulk write
    // would read the whole table once it has grown).
    bool yazildi = false;
    if (kayitliMi) {
        // The card may be one still waiting to be sent.
        gonder();
        Sorgu q(db_, guncelle_);
        for (const QVariant& d : baglanan) {
            q.bagla(d);
        }
        yazildi = q.calistir().etkilenen() > 0;
    }
    if (!yazildi) {
        baglanan << 0;  // Sil
        bekleyen_ << baglanan;
        if (bekleyen_.size() >= deste_) {
            gonder();
        }
    }
    kayitli_.insert(no, yeniAnahtar);
    return yazildi ? eski : QString();
}

void NumaraliKartYazici::gonder() {
    if (!bekleyen_.isEmpty()) {
        ekle_.gonder(bekleyen_);
        bekleyen_.clear();
    }
}

}  // namespace onm
