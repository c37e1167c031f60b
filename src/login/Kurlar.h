#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

#include "shell/USTFRAME.h"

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
// Today's stored selling rate of a currency as the bar shows it (KurMaskesi; nothing when the
// day has no row of it), with the version of that rate, read together.
struct BugunkuKur {
    std::optional<QString> metin;
    QString surum;
};
BugunkuKur bugunkuKuruOku(const QSqlDatabase& db, const QString& kod);

// Stores in one transaction, as today's selling rates of "USD" and "EURO", the box texts
// `kutular` whose rates differ from what the bar showed (`yuklenen`): a box left alone is not
// written back over another user's save, and a rate stored by another user since the bar
// showed it is not written over (SurumMesaji::Kayit, nothing written). A box that holds no
// number ends the save there: the rates before it stay saved, then VeriHatasi. `yuklenen` then
// holds what was saved. Answers the refusal, or nothing.
std::optional<QString> kurlariKaydet(const QSqlDatabase& db, const std::array<QString, 2>& kutular,
                                     std::array<YuklenenKur, 2>& yuklenen);
// The top bar's "Kaydet": its boxes through kurlariKaydet; a refusal is shown, errors go to
// HATAGOSTER.
void KURKAYDET();
// The main window's Timer1: cancels a download that still runs and shows the stored rates.
void kurZamanlayicisiTik();

// Connects the main window's Timer1 and the top bar's rate buttons, once per main window.
void kurlariBagla(ANAFORM& ana);

}  // namespace onm
