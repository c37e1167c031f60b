#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "definitions/TanimMotoru.h"

namespace onm {
inline const QString SistemIslemHesaplari = QStringLiteral(
    "Sistem İşlem Türlerinin Hesaplarını, Hesap ve Evrak Türlerini Yalnız "
    "Yönetici Değiştirebilir.");
}  // namespace onm

namespace onm {

inline const QString IslemSilinemez = QStringLiteral("Bu İşlem Türü Silinemez.");
inline const QString IslemKullanimda =
    QStringLiteral("Bu İşlem Türü Kayıtlarda Kullanıldığı İçin Silinemez.");

// A posting kind as the edit area holds it: texts as typed.
struct IslemTanimi {
    QString kod;  // empty: a new kind
    QString ad;
    QString borc;    // default debit account, a number
    QString alacak;  // default credit account, a number
    QString tur;     // "Kasa", "Cari", "Kasa/Cari"; any other text leaves the column alone
    QString msj1;
    QString msj2;
    QString evrak;  // "22 - Gider Faturası" or a typed code; empty leaves the column alone
    // The stored kind's version as loaded (tanimSurumleri); a save over another is refused.
    QString surum{};
};

// The account-type captions and the stored letters, both ways.
QString hesapTuruKodu(const QString& baslik);
QString hesapTuruBasligi(const QString& kod);

// The document types a kind may take (type 0 left out): code, " - ", name.
QStringList islemEvrakSecenekleri(const QSqlDatabase& db);
// The live kinds, from 100 up unless `hepsi`: code, name, debit, credit, account type,
// message 1 and 2, and the document type as code, three blanks and name.
QList<QStringList> islemListesi(const QSqlDatabase& db, bool hepsi);
// Saves the kind in one transaction; a new one takes the highest code ever given + 1, 100 at
// least, so the users' kinds never meet the system's below 100. Unreadable accounts or a
// document type that is no number fail as a type mismatch; an edited kind must be live and
// the version it was loaded as (tanimReddi: nothing written otherwise). A
// system kind's accounts, account type and document type change only for an administrator
// (SistemIslemHesaplari); its name and messages for any writer.
TanimSonucu islemKaydet(const QSqlDatabase& db, const IslemTanimi& tanim);
// Why the kind may not be deleted (a system kind, or one that live postings carry), or
// nothing to say.
TanimSonucu islemSilmeEngeli(const QSqlDatabase& db, const QString& kod);
// Marks a user's kind deleted; the system's kinds and kinds of live postings stay.
// Only the version `yuklenen` the window loaded is deleted (tanimReddi).
TanimSonucu islemSil(const QSqlDatabase& db, const QString& kod, const QString& yuklenen);

}  // namespace onm
