#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

#include "core/TaksitPlani.h"

namespace onm {

namespace TaksitMesaji {
inline const QString ToplamEsitDegil =
    QStringLiteral("Genel Toplam, Peşinat ve Taksitlerin Toplamına eşit değil");
inline const QString OdemeYapilmis =
    QStringLiteral("Bu Taksit tablosu üzerinden ödeme Yapılmış. İşlem Değiştirilemez");
inline const QString DahaOnceIslenmis = TaksitPlaniMesaji::NumaradaPlanVar;
inline const QString TaksitSayisiGiriniz = QStringLiteral("Lütfen Taksit Sayısını Giriniz");
inline const QString TutarBilgisiGiriniz = QStringLiteral("Lütfen Tutar Bilgisini Giriniz.");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString SilmeSorusu =
    QStringLiteral("Seçilen Taksit İşlemleri Silinecektir. Devam Edilsin mi?");
inline const QString YetkiYok = QStringLiteral("Taksitli Satış Formuna Giriş Yetkiniz Yok.");
inline const QString HesapBulunamadi = QStringLiteral("Belirtilen Hesap Bulunamadı.");
// The stored plan shown no longer adds up to the document's grand total.
inline QString planToplamiFarkli(const QString& genelToplam, const QString& planToplami) {
    return QStringLiteral(
               "Belgenin Genel Toplamı (%1) Kayıtlı Taksit Planının Toplamına (%2) "
               "eşit değil. Lütfen Taksitleri Yeniden Düzenleyiniz.")
        .arg(genelToplam, planToplami);
}
}  // namespace TaksitMesaji

// One instalment as the plan rule makes it: number, due date and amount as the grid shows them.
struct PlanTaksidi {
    int no = 0;
    QString vade;   // "DD.MM.YYYY"
    QString tutar;  // through the currency's amount mask
    QString paraBirimi;
};

// The plan rule: the grand total less the down payment spread over the whole part of `sayi`
// monthly instalments from `baslangic`; every instalment but the last the whole-unit share, the
// last the rest with its cents. A due date past the end of a shorter month falls on its last day.
// `maske` is the currency's amount mask. A count whose whole part is below 1 gives no rows.
QVector<PlanTaksidi> TAKSITPLANI(double genelToplam, double pesinat, double sayi,
                                 const QDate& baslangic, const QString& paraBirimi,
                                 const QString& maske);

// The login's amount mask of a currency ("YTL", "USD", "EURO"); none for any other text.
std::optional<QString> dovizMaskesi(const QString& paraBirimi);

// One line of the plan grid, as its cells hold it.
struct PlanSatiri {
    QString id;  // Taksit_H.ID; empty for a line not saved
    QString taksitNo;
    QString vade;
    QString aciklama;
    QString tutar;
    QString paraBirimi;
};

// The plan window's boxes and grid.
struct TaksitPlaniFisi {
    // The document's account by key, its short title, date and numbers, as the opener wrote them.
    QString ahs, grp, hsp, hspAd;
    QString trh;    // the document date "DD.MM.YYYY"
    QString ftr;    // the number new rows are written under
    QString ftrNo;  // the number whose stored plan is loaded and replaced
    // The document's type (Evrak_Kodu); 0 when the window was opened without a document, and
    // then the type is the one the stored plan or the sales document of the number has.
    int evrakKodu = 0;
    QString gnTplm;
    QString paraBirimi = QStringLiteral("YTL");
    QString usdKur = QStringLiteral("0");
    QString euroKur = QStringLiteral("0");
    // The down payment and its cash posting.
    QString psn;
    QString psntEvrNo;
    QString psntKyt;
    QString ack;
    QDate bas;  // the start date, set by a load to the down payment's date
    QVector<PlanSatiri> satirlar;
    // The version of the stored plan of `ftrNo` as loaded or last saved or deleted here; a save
    // or delete over another version is refused. Empty: nothing loaded, nothing compared.
    QString surum;
};

// Loads the live plan of `ftrNo`, the document type and the account `grp`/`hsp` into the down
// payment, the lines and the version.
// Whatever an earlier plan left (its down payment, its posting number) is cleared first.
void planYukle(const QSqlDatabase& db, TaksitPlaniFisi& fis);

// Whether the lines (from the first up to the first without an instalment number) and the down
// payment add up to the grand total, exactly: a save stores only such a plan.
bool planToplamiTutar(const TaksitPlaniFisi& fis);

// After a load: that the stored plan no longer adds up to the grand total the document handed
// over, both amounts named in the plan's currency; none when it adds up, when the number has no
// plan or when the window holds no grand total.
std::optional<QString> planToplamiUyarisi(const TaksitPlaniFisi& fis);

// Saves the plan in one transaction: the stored rows of `ftrNo` (of the document type and
// account) voided, the lines inserted under `ftr` and the type, the down payment posted as a cash
// collection on the plan's account and its row written. A refusal returns its message and writes
// nothing (a drawn cash number goes back); so does a plan changed, collected or deleted by another
// save since `surum`, and a save under a number other than the one loaded whose live plan of the
// type and account stands there. On success `psntEvrNo` and `psntKyt` name the down payment's
// posting (empty without one) and `surum` the plan as saved.
std::optional<QString> planKaydet(const QSqlDatabase& db, TaksitPlaniFisi& fis);

// Voids the stored instalments of the plan of `fis` by their IDs in one transaction; refused when
// one is paid or the plan changed since `fis.surum`, which then holds the plan as left.
std::optional<QString> planSil(const QSqlDatabase& db, TaksitPlaniFisi& fis,
                               const QStringList& idler);

// Whether a live instalment of the number (down payment left out) is paid by a live posting;
// with a document type, of that type's plan only, and with an account, of that account's.
bool planOdenmis(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu = 0,
                 const QString& grup = QString(), const QString& hesap = QString());

// The document type the plan of the slip is kept under: its own, else that of the live plan
// of its number and account, else that of the sales document of the number that debits the
// account (an invoice before a dispatch note); 0 when none is found.
int planTuru(const QSqlDatabase& db, const TaksitPlaniFisi& fis);

}  // namespace onm
