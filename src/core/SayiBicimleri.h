#pragma once

#include <QString>

namespace onm {

inline const QString GecerliDegerMesaji = QStringLiteral("Lütfen Geçerli Değer Giriniz");

// "##,###0." and n zeros; "##,###" for no decimals.
QString maskeYap(int ondalik, const QString& bas = QStringLiteral("##,###0."));
// The count as the number-to-text conversion writes it: a blank before a non-negative number.
QString ondalikMetni(int ondalik);

// Read the company's decimals afresh and set the scratch mask SeciliFormat.
void FIYATFORMAT();
void TUTARFORMAT();
void DVZ1TUTARFORMAT();
void DVZ1FIYATFORMAT();
void DVZ2TUTARFORMAT();
void DVZ2FIYATFORMAT();
void MIKTARFORMAT();

// Sets the seven shared masks and decimal counts of the login.
void FORMATYUKLE();

}  // namespace onm
