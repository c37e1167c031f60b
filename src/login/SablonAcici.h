#pragma once

#include <QString>
#include <memory>

namespace onm {

class CalismaKitabi;

// The template of the Sablon folder by file name ("Tahsilat.xlsx"), opened to be filled. When it
// can't be opened (missing, unreadable, a name outside the strict pattern), the missing-template
// rule runs: SABLONINDIR fetches it and the user is told to print again; nullptr comes back.
std::unique_ptr<CalismaKitabi> SABLONAC(const QString& dosyaAdi);

}  // namespace onm
