#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

#include "cheques/CekBordrosu.h"
#include "platform/print/KitapGonderici.h"

namespace onm {

class CalismaKitabi;

// The batch sheet filled from its template: the cells, the closing sentence in the format of the
// first total's words, every merged area undone. None when the template can't be opened (the
// missing-template rule has then run).
std::unique_ptr<CalismaKitabi> cekBordroKitabi(const BordroSayfasi& sayfa);
// The portfolio export filled from its template.
std::unique_ptr<CalismaKitabi> cekEkstreKitabi(const QList<QPair<QString, QVariant>>& hucreler);

// Sends a filled sheet to the printer or the spreadsheet program; a failure is told.
void cekKitabiGonder(const CalismaKitabi& kitap, const QString& ad, bool yaziciya,
                     const QString& yazici);

}  // namespace onm
