#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/KayitTamponu.h"
#include "documents/Ondalik.h"
#include "ledger/ParaAlanlari.h"

namespace onm {

namespace GunlukMesaji {
inline const QString TutarGiriniz = QStringLiteral("Lütfen Tutar Giriniz.");
inline const QString Mukerrer =
    QStringLiteral("Aynı tarihte aynı evrak no ile zaten kayıt yapılmış.");
inline const QString AlacakHatali = QStringLiteral("Alacaklı Hesabı hatalı.");
inline const QString BorcHatali = QStringLiteral("Borçlu Hesabı hatalı.");
inline const QString KdvTanimiYok = QStringLiteral("Kdv İşlem Tanımı Bulunamadı.");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString IslemBulunamadi = QStringLiteral("İşlem Bulunamadı.");
inline const QString SilmeSorusu = QStringLiteral("Seçilen İşlem Silinecektir. Devam Edilsin mi?");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString VarsayilanTur = QStringLiteral("22  Gider Faturası");
}  // namespace GunlukMesaji

// The series of the numbers a journal document or an expense line draws when it has none.
inline const QString GunlukSerisi = QStringLiteral("K");

// An account the journal window lists: its text ("770   Kira" for an other account, the title
// for a current account) and its key.
struct GunlukHesap {
    QString metin;
    HesapUclusu uclu;
};
// Live current accounts by title, then every other account; rows without a text left out.
std::vector<GunlukHesap> gunlukHesaplari(const QSqlDatabase& db);
// "22   Gider Faturası": every document type but 0.
QStringList evrakTuruOgeleri(const QSqlDatabase& db);
// The company's VAT rates ("0", "1", "8", "10", "18", "20" …), lowest first, for the VAT lists.
QStringList kdvOranlari(const QSqlDatabase& db);

// The journal document as the window holds it.
struct GunlukFisi {
    QString borcMetni;    // CmbBrc
    QString alacakMetni;  // CmbAlc
    // The accounts by key when a list item was chosen; otherwise the text is looked up.
    std::optional<HesapUclusu> borc;
    std::optional<HesapUclusu> alacak;
    QDate tarih;
    QDate vade;
    QString evrakTuru;  // CmbEvrTur
    QString evrakNo;    // TxtEvrNo
    QString aciklama;   // TxtAck
    ParaAlanlari para;
    QString kytNo;     // the main record; empty for a new document
    QString kdvKytNo;  // the VAT record; empty when there is none
    // An expense batch may post several lines under one number and date.
    bool ayniNoSerbest = false;
    // An expense line's main record carries its VAT rate too; a journal document's carries 0.
    bool anaKaydaKdvOrani = false;
    // The version of the stored document as loaded or last saved here; a save or delete over
    // another version is refused.
    QString surum;
};

// The amounts a journal document's two records carry, read from its money fields.
struct GunlukTutarlari {
    Ondalik ytl, usd, euro;  // the document's total
    bool kdvli = false;
    Ondalik kdvYtl, kdvDoviz;  // the VAT in YTL and in the document's currency
    Ondalik kur;
    QVariant kdvOrani = 0;
};
// The save rule of the amounts, shared by every writer of journal documents: numbers, one of
// them not zero, a rate for a USD or EURO document ("Lütfen Döviz Kurunu Giriniz."), and with
// the VAT split a VAT amount that the rate divides.
std::optional<QString> tutarlariOku(const ParaAlanlari& p, GunlukTutarlari& t);

// The account a text names: exactly one live current account of that title or one other
// account of that main account and name; none for no account or more than one.
std::optional<HesapUclusu> gunlukHesapBul(const QSqlDatabase& db, const QString& metin);

// Posts the document in one transaction: its main record and, with a VAT split, its VAT record
// (debit the input-VAT account of posting kind 7, credit the document's credit account, of any
// main account); the "K" number drawn inside it; a split removed voids the old VAT record.
// Success sets the numbers and the new version in `f`; a refusal returns its message, writes
// nothing and draws no number (SurumMesaji::Belge when the stored document is no longer the
// version `f` holds). Throws VeriHatasi.
std::optional<QString> gunlukKaydet(const QSqlDatabase& db, GunlukFisi& f);

// Loads the document one of whose records has the number: the record itself when it is a main
// record, or the main record its VAT record is tied to, with the VAT record tied to that main
// record. `f` is replaced whole; a number that is no live journal record is refused and `f`
// left as it was.
std::optional<QString> gunlukYukle(const QSqlDatabase& db, const QString& kytNo, GunlukFisi& f);

// Voids the document of that record, its main record and the VAT record tied to it, in one
// transaction, when it is still the version `surum` (SurumMesaji::Belge otherwise).
std::optional<QString> gunlukSil(const QSqlDatabase& db, const QString& kytNo,
                                 const QString& surum);

// The documents of posting kind 36, one row per main record (expense lines sharing a number and
// date each have theirs), newest first. A VAT record tied to its main record is that document's,
// never a row of its own; one without a tie is listed as itself.
struct GunlukBelge {
    QDate tarih;
    QString evrakNo;
    QString aciklama;       // the type's name; empty without an Evrak_Turu row
    qlonglong kayitNo = 0;  // the record the journal window loads
    // What tells the lines of one expense invoice apart: the record's own description and its
    // amount in YTL with the VAT of its VAT record, as the journal window shows it.
    QString islemAciklamasi;
    double tutarYtl = 0;
};
// `metin` narrows to numbers or type names that contain it (Turkish case-blind).
std::vector<GunlukBelge> gunlukBelgeleri(const QSqlDatabase& db, const QString& metin);

}  // namespace onm
