#pragma once

#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

#include "cash/KasaIslemleri.h"

namespace onm {

// The receipt's template and the printer key of the cash window.
inline const QString MakbuzSablonu = QStringLiteral("Tahsilat.xlsx");
inline const QString KasaYaziciAnahtari = QStringLiteral("Kasa_İşlem");

// What the receipt is made of: the cash window's controls at the moment of printing.
struct MakbuzGirdisi {
    QDate tarih;
    QString islemAdi;
    std::optional<KasaHesabi> borclu;
    std::optional<KasaHesabi> alacakli;
    QString borcluAdi;
    QString alacakliAdi;
    QString aciklama;
    QString doviz;
    QString ytl;
    QString usd;
    QString euro;
};

// The cells of the receipt's first sheet by their names ("A1", "I2", ...): the company header
// and the date always; for a cash collection or payment the title, the amount and the
// sentence with the amount in words. A kind or a party that cannot be found, or an amount that
// is not a number, is a run-time error (VeriHatasi).
QMap<QString, QVariant> makbuzHucreleri(const QSqlDatabase& db, const MakbuzGirdisi& girdi);
// A receipt's amount: the box of the receipt's currency in words (with the currency) for the
// sentence, and in figures as the amount boxes show it; none for a currency other than YTL, USD
// or EURO. A box that holds no number is a run-time error (VeriHatasi).
struct MakbuzTutari {
    QString yazi;
    QString rakam;
    bool yabanci = false;  // USD or EURO
};
std::optional<MakbuzTutari> makbuzTutari(const QString& doviz, const QString& ytl,
                                         const QString& usd, const QString& euro);
// The company header of a receipt (A1 to A5), which the other receipts of the cash template share.
QMap<QString, QVariant> makbuzBasligi(const QSqlDatabase& db);

}  // namespace onm
