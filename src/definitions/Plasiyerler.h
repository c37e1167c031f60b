#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "definitions/Komisyon.h"
#include "definitions/TanimMotoru.h"

namespace onm {

inline const QString PersonelHesabiBulunamadi =
    QStringLiteral("Seçilen Personel Hesabı Bulunamadı.");
inline const QString StokGrubuTanimsiz = QStringLiteral("Stok Grubu Tanımsız.");
// A salesman has one live rate per stock group: another rate of the pair is not written over
// unseen, whoever saved it.
inline const QString PlasiyerOraniVar = QStringLiteral(
    "Bu plasiyerin seçilen stok grubu için kayıtlı bir oranı var; kaydedilmedi. Lütfen o oranı "
    "listeden seçiniz.");

// A rate as the edit area holds it. The salesman and the stock group are taken by their keys
// when the user chose them from the lists, by name when typed (a salesman's name two salesmen
// share is refused: PlasiyerAdiBelirsiz).
struct PlasiyerTanimi {
    QString id;  // empty: a new rate
    std::optional<PlasiyerHesabi> hesap;
    QString hesapAdi;
    std::optional<QString> stokGrubu;
    QString stokGrubuAdi;
    QString oran;          // the percentage as typed ("2,27")
    QString kullaniciAdi;  // the linked user's name; empty links none
    // The stored rate's version as loaded (tanimSurumleri); a save over another is refused.
    QString surum;
};

struct StokGrubu {
    QString kod;
    QString ad;
};
// The live groups under the stock accounts, in code order.
QList<StokGrubu> plasiyerStokGruplari(const QSqlDatabase& db);
// The names of the active users that may log in (system database).
QStringList plasiyerKullanicilari(const QSqlDatabase& sistem);
// The name of an active user by code, or empty.
QString plasiyerKullaniciAdi(const QSqlDatabase& sistem, const QString& kod);

// The salesman's live rates: ID, stock group name, the rate with one decimal, the rate in full
// and the linked user's code.
QList<QStringList> plasiyerListesi(const QSqlDatabase& db, const PlasiyerHesabi& hesap);
// Saves the rate in one transaction; the rate keeps every decimal typed. An edited rate must
// still be the version it was loaded as (tanimReddi: nothing written otherwise); a new rate,
// or one moved, onto a salesman and group that have a live rate of another row is refused
// (PlasiyerOraniVar). The result carries the saved row's version.
TanimSonucu plasiyerKaydet(const QSqlDatabase& db, const QSqlDatabase& sistem,
                           const PlasiyerTanimi& tanim);
// Only the version `yuklenen` the window loaded is deleted (tanimReddi).
TanimSonucu plasiyerSil(const QSqlDatabase& db, const QString& id, const QString& yuklenen);

// The rate as the edit box shows it, every decimal kept, with the decimal comma.
QString komisyonOraniMetni(double oran);

}  // namespace onm
