#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "documents/Ondalik.h"
#include "statement/EkstreIslemleri.h"

namespace onm {

// ---- open dispatch-note and order lines ----------------------------------------------------

enum class AcikTur { Irsaliye, Siparis };

// One line of a dispatch note or an order not yet invoiced.
struct AcikSatir {
    qlonglong kayitNo = 0;
    QDate tarih;
    QString evrakNo;
    QString evrakTuru;
    QString aciklama;
    QString lot;
    QString stokKodu;
    QString stokAdi;
    bool alis = false;  // purchase line "+" (account on the credit side), sales line "-"
    // As its document shows it (gorunenMiktar): a line typed in its card's second unit in that
    // unit, so that quantity × price is its amount.
    Ondalik miktar;
    QString birim;
    double fiyat = 0;
    double kdv = 0;
    double iskonto = 0;
    double ytl = 0, usd = 0, euro = 0;
    QString dvz;
    bool secili = false;  // the tick

    QString isaret() const { return alis ? QStringLiteral("+") : QStringLiteral("-"); }
};

// The lines dated in the period, purchase and sales together, by date and posting number.
std::vector<AcikSatir> acikSatirlar(const QSqlDatabase& db, AcikTur tur, const CariHesap& hesap,
                                    const QDate& bas, const QDate& bit);
// Sales minus purchases over every open line of the account, of any date, per currency.
UcTutar acikToplam(const QSqlDatabase& db, AcikTur tur, const CariHesap& hesap);
// The ticked lines, counted as the total counts them: sales lines positive, purchase lines
// negative.
UcTutar secilenToplam(const std::vector<AcikSatir>& satirlar);

inline const QString AlisSatisAyirMesaji =
    QStringLiteral("Lütfen İrsaliye Seçiminizi Alış ve Satış olarak Ayırınız");

// The tick rule: a press on line `i` ticks or unticks every line of its document (same
// number and same side); a tick that would mix purchase and sales lines is refused with the
// message and nothing changes. Answers the refusal message, or the empty text.
QString evrakSecimi(std::vector<AcikSatir>& satirlar, std::size_t i);

// ---- hand-off to document conversion -------------------------------------------------------

// One line the conversion window receives (its grid's columns 0 to 10).
struct DevirSatiri {
    int evrakKodu = 0;
    QString evrakNo;
    QDate tarih;
    QString stokKodu;
    QString stokAdi;
    // Quantities as the document shows them (gorunenMiktar); `ikinciBirim` names the unit of a
    // line typed in its card's second unit, empty for a line in the first.
    Ondalik giren;
    Ondalik cikan;
    QString ikinciBirim;
    double fiyat = 0;
    double kdv = 0;
    double tutar = 0;
    qlonglong kayitNo = 0;
};

struct DonusumPaketi {
    QString hedefTur;   // TxtEvrTur
    QString kaynakTur;  // TxtEskEvrTur
    bool satis = false;
    QString evrakNo;  // proposed number; empty: the number box is left alone
    bool numaraOner = false;
    QString paraBirimi;
    std::vector<DevirSatiri> satirlar;
};

inline const QString SecilenIrsaliyeYok = QStringLiteral("Seçilen İrsaliye Yok.");
inline const QString SecilenSiparisYok = QStringLiteral("Seçilen Sipariş Yok.");

// Re-reads every live line of the ticked documents, on the ticked side of the account only.
// `irsaliyeye`: orders into a dispatch note, else into an invoice. No line ticked: no package.
std::optional<DonusumPaketi> donusumPaketi(const QSqlDatabase& db, AcikTur tur, bool irsaliyeye,
                                           const CariHesap& hesap,
                                           const std::vector<AcikSatir>& satirlar);
// The next sales dispatch-note number: the numeric highest of the numbers in use + 1, with
// the leading zeros of the highest kept; empty when there is none.
QString irsaliyeNoOner(const QSqlDatabase& db);

// ---- instalments ---------------------------------------------------------------------------

struct TaksitSatiri {
    qlonglong id = 0;       // Taksit_H.ID
    qlonglong kayitNo = 0;  // the collection posting, 0 while none
    QString evrakNo;
    int taksitNo = 0;
    QDate vade;
    QString aciklama;
    double tutar = 0;
    std::optional<double> odenen;  // the live collection's amount in the instalment's currency
    QString paraBirimi;
    double kur = 0;
    bool odendi() const { return odenen.has_value(); }
};
// The live instalments of the account (down payments left out), by due date, uncollected
// first on a day.
std::vector<TaksitSatiri> taksitler(const QSqlDatabase& db, const CariHesap& hesap);

// What the instalment-collection window is filled with.
struct TahsilatBilgisi {
    qlonglong taksitId = 0;
    QString aciklama;
    QDate vade;
    QString paraBirimi;
    QString islemAdi;     // posting kind 19 by name
    QString alacakHesap;  // the account's title
    QString borcHesap;    // the cash account of the currency
    int borcAna = 0;      // and its key
    QString borcGrup, borcKod;
    double ytl = 0, usd = 0, euro = 0, kur = 0;
    QString surum;  // the instalment's version (taksitKaynagi), which the collection compares
};
// Reads the instalment by its ID (live, of this account); none when it is gone.
std::optional<TahsilatBilgisi> tahsilatBilgisi(const QSqlDatabase& db, const CariHesap& hesap,
                                               qlonglong taksitId);

// ---- notes ---------------------------------------------------------------------------------

struct NotSatiri {
    qlonglong kayitNo = 0;
    QDate tarih;
    QString metin;
};
std::vector<NotSatiri> notlar(const QSqlDatabase& db, const CariHesap& hesap);

}  // namespace onm
