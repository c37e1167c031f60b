#pragma once

// The helpers every stock report engine shares: statement helpers, the card filters, the
// warehouse names and the sheet rows.

#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>

#include "core/CariHesapSatirlari.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/SatirOkuyucu.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/xlsx/CalismaKitabi.h"

#include "reports/stok/StokRaporlari.h"

namespace onm::stokrapor {

inline constexpr Qt::Alignment Orta = Qt::AlignCenter;
inline constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

inline const QString Arti = QStringLiteral("+");
inline const QString Eksi = QStringLiteral("-");

using Parca = SorguParcasi;

// Runs the statement, its rows read once forward.
inline Sorgu oku(const QSqlDatabase& db, const Parca& p) {
    Sorgu s = p.sorgu(db);
    s.ham().setForwardOnly(true);
    s.calistir();
    return s;
}

inline QVariant sayi(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(v.toDouble());
}

// A first-unit quantity in the second unit: the factor is how many second units make one
// first unit; none for a card without a factor.
inline QVariant ikinciBirimde(double miktar, const QVariant& carpan) {
    if (carpan.isNull() || carpan.toDouble() == 0) {
        return {};
    }
    return miktar * carpan.toDouble();
}

inline QVariant carpim(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) {
        return {};
    }
    return a.toDouble() * b.toDouble();
}

inline QString kirpik(const QString& metin) {
    return metin.trimmed();
}

// Turkish lower case on both sides of a comparison, in the connection's own dialect.
inline QString kucuk(const QSqlDatabase& db, const QString& ifade) {
    const SqlParcalari p = Baglanti::lehce(db).parcalar({});
    return p.SqlKucukBas + ifade + p.SqlKucukSon;
}

inline void icindeEkle(const QSqlDatabase& db, Parca& p, const QString& ifade,
                       const QString& metin) {
    p.ekle(QStringLiteral(" AND ") + kucuk(db, ifade) + QStringLiteral(" LIKE ? ESCAPE '\\'"),
           QLatin1Char('%') + trKucuk(likeKacis(metin)) + QLatin1Char('%'));
}

// The card filters every stock report shares: code and barcode whole, name a part.
inline void kartFiltreleri(const QSqlDatabase& db, Parca& p, const QString& kod, const QString& ad,
                           const QString& barkod) {
    if (!kirpik(kod).isEmpty()) {
        p.ekle(QStringLiteral(" AND t.Stok_Kodu = ?"), kirpik(kod));
    }
    if (!kirpik(ad).isEmpty()) {
        icindeEkle(db, p, QStringLiteral("t.Stok_Adi"), kirpik(ad));
    }
    if (!kirpik(barkod).isEmpty()) {
        p.ekle(QStringLiteral(" AND t.Barkod = ?"), kirpik(barkod));
    }
}

// The names of the warehouses by code, a live one where a code was used twice.
inline QHash<QString, QString> depoAdlari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo ORDER BY Sil DESC, ID"));
    s.calistir();
    QHash<QString, QString> adlar;
    while (s.sonraki()) {
        adlar.insert(s.deger(0).toString(), s.deger(1).toString());
    }
    return adlar;
}

inline double hucreSayisi(const ListeSatiri& r, int sutun) {
    return r.degerler.value(sutun).toDouble();
}

// A cell's number as the grid shows it: rounded to its column's mask. A total adds these, so
// it is the sum of the rows it stands under.
inline double gosterilenSayi(const ListeSatiri& r, int sutun,
                             const std::vector<ListeSutunu>& duzen) {
    return sayfaDegeri(r.degerler.value(sutun), duzen[static_cast<std::size_t>(sutun)].tur)
        .toDouble();
}

// A sheet row of the given grid columns from column A; with the grid's layout each number goes
// rounded to its column's mask.
inline void sayfaSatiri(Hucreler& h, int satir, const ListeSatiri& r,
                        const std::vector<int>& sutunlar,
                        const std::vector<ListeSutunu>* duzen = nullptr) {
    int c = 1;
    for (int s : sutunlar) {
        const QVariant deger = r.degerler.value(s);
        h.push_back({hucreAdresi(satir, c++),
                     duzen != nullptr && s < static_cast<int>(duzen->size())
                         ? sayfaDegeri(deger, (*duzen)[static_cast<std::size_t>(s)].tur)
                         : deger});
    }
}

}  // namespace onm::stokrapor
