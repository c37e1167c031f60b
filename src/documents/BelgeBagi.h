#pragma once

#include <QSqlDatabase>
#include <QString>

namespace onm {

// A record a document posts beside its own rows under another number or type (a quick
// document's payment, a sales invoice's salesman commission) is tied to the document by the
// document's number and type in a link table of its own, so that a record typed by hand under
// the same number is never taken for it. The tie moves with the record when the document is
// renumbered.
struct BelgeBagi {
    const char* tablo;        // the link table
    const char* kayitSutunu;  // its column of the tied record's number
};
inline constexpr BelgeBagi OdemeBagi{"Odeme_Bagi", "Odeme_Kayit_No"};
inline constexpr BelgeBagi KomisyonBagi{"Komisyon_Bagi", "Komisyon_Kayit_No"};

// The live record tied to the document of that number and type, the one `tercih` names first
// when it is tied to it; empty when the document has none.
QString bagliKayit(const QSqlDatabase& db, const BelgeBagi& bag, const QString& evrakNo,
                   int evrakKodu, const QString& tercih = {});
// Ties the record to the document, in place of any tie it had.
void kaydiBagla(const QSqlDatabase& db, const BelgeBagi& bag, const QString& kayitNo,
                const QString& evrakNo, int evrakKodu);
// Voids a record bagliKayit found, with the deleting user.
void bagliKaydiIptalEt(const QSqlDatabase& db, const QString& kayitNo, const QString& kullanici);

}  // namespace onm
