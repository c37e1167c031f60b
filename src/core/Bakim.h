#pragma once

#include <QString>

#include "platform/db/VeritabaniAdresi.h"

namespace onm {

inline const QString SirketSablonu = QStringLiteral("Cari_Hesap");
inline const QString SirketEklendiMesaji = QStringLiteral("Şirket Veri Tabanı Eklendi.");

// Compacts a database: an embedded file is copied compacted into a scratch file beside it,
// checked, and only then put in the original's place; a server database is vacuumed.
// True only when the compaction really happened; a file in use by another program is left
// as it is.
bool VTSIKISTIR(const VeritabaniAdresi& adres);

// Creates a company's server database from the template database (made first when missing)
// and says so. Throws VeriHatasi when the code is no valid name or the server refuses.
void DBEKLE(const VeritabaniAdresi& sunucu, const QString& sirketKodu,
            const QString& sablon = SirketSablonu);

// Makes the server's template company database when it is missing and brings it to the
// newest schema.
void sunucuSablonunuHazirla(const VeritabaniAdresi& sunucu, const QString& sablon = SirketSablonu);

}  // namespace onm
