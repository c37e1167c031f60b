#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace onm {

class ANAFORM;

inline const QString KurMaskesi = QStringLiteral("###,##0.0000");
// The daily rate page is a few kilobytes; anything near this is no rate page.
inline constexpr qint64 KurSayfasiSiniri = 1024 * 1024;

struct KurAlanlari {
    double alis = 0;
    double satis = 0;
};

// The buying and selling rate of the line of the daily page that holds the anchor ("ABD
// DOLARI", "EURO"): two fields of 13 characters, 28 and 41 characters after the anchor, in
// ten-thousandths. Nothing when the page lacks the anchor or a field is no number.
std::optional<KurAlanlari> kurAlanlariniOku(const QString& sayfa, const QString& capa);

QUrl kurSayfasiAdresi();

// Downloads today's rates into Kurlar and the top bar's rate boxes; on any failure the boxes
// take the stored rates instead. Reports nothing.
void KURGUNCELLE();
// The stored rates into the boxes: today's, else the newest earlier positive ones.
void KURYUKLE();
// Stores the rates typed into the boxes as today's selling rates.
void KURKAYDET();
// The main window's Timer1: cancels a download that still runs and shows the stored rates.
void kurZamanlayicisiTik();

// Connects the main window's Timer1 and the top bar's rate buttons, once per main window.
void kurlariBagla(ANAFORM& ana);

}  // namespace onm
