#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/KayitTamponu.h"

namespace onm {

namespace DigerHesapMesaji {
inline const QString HesapAdi = QStringLiteral("Lütfen Hesap Adı Giriniz");
inline const QString AnaHesap = QStringLiteral("Lütfen Ana Hesabı Seçiniz");
inline const QString Grup = QStringLiteral("Lütfen Grup Tanımını Seçiniz");
inline const QString HesapKodu = QStringLiteral("Lütfen Hesap Kodunu Giriniz");
// Our own: an empty type box is named as such, not as a missing code.
inline const QString IliskiliHesap = QStringLiteral("Lütfen İlişkili Hesabı Seçiniz");
inline const QString Mukerrer = QStringLiteral("Böyle Bir Hesap Tanımı Zaten Yapılmış.");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString SilmeSorusu = QStringLiteral("Seçilen Kayıt Silinecektir. Devam Edilsin mi?");
// Our own: the ledger names accounts by their triple, so a used one keeps it.
inline const QString HareketliDegismez =
    QStringLiteral("Bu Hesaba Ait Kayıtlar Var. Ana Hesap, Grup ve Hesap Kodu Değiştirilemez.");
inline const QString HareketliSilinmez =
    QStringLiteral("Bu Hesaba Ait Kayıtlar Var. Hesap Silinemez.");
inline const QString KasaSilinmez = QStringLiteral("Kasa Hesapları Silinemez.");
inline const QString HesapYok = QStringLiteral("Kayıt Bulunamadı.");
}  // namespace DigerHesapMesaji

// The account card as its boxes hold it.
struct DigerHesap {
    QString id;    // TxtId: empty for a new account
    QString ana;   // CmbAhs: "100   KASA" or a typed number
    QString grup;  // TxtGrp
    QString kod;   // TxtHspNo
    QString ad;    // TxtHspAd
    QString tur;   // CmbTur: "KASA", "CARİ" or "KASA/CARİ"
    // The version of the stored account as loaded or last saved; a save over another version
    // is refused (SurumMesaji::Kart). An ID without it was typed, not loaded: the save makes a
    // new account when no account has that ID and is refused (Mukerrer) when one has.
    QString surum{};
};

// The type list's texts and the stored values ("K", "C", "KC"); empty for another text.
QStringList digerHesapTurleri();
QString turKodu(const QString& turMetni);
QString turMetni(const QString& turKodu);

// The main accounts that hold other accounts, "100   KASA", in the database's order.
QStringList anaHesapOgeleri(const QSqlDatabase& db);

// Whether another account (not `haricId`) already has the triple typed on the card.
bool digerHesapVar(const QSqlDatabase& db, const DigerHesap& h, const QString& haricId = {});

// Saves the card in one transaction: the checks in the card's order, the triple unique (tested
// again inside the save), a used account's triple unchanged. A new account learns its ID. A
// refusal returns its message and writes nothing. Throws VeriHatasi.
std::optional<QString> digerHesapKaydet(const QSqlDatabase& db, DigerHesap& h);
// An imported account: the account of the triple (group and code trimmed) takes the name, or a
// new row is added with the type column's default; inside the caller's transaction. True for a
// new row.
bool digerHesapAktar(const QSqlDatabase& db, int ana, const QString& grup, const QString& kod,
                     const QString& ad);
// The account of that ID; none when no row has it.
std::optional<DigerHesap> digerHesapYukle(const QSqlDatabase& db, const QString& id);
// Removes the account, refused for the cash rows 1 to 3, for an account postings name, and for
// one other than the version `yuklenen` the window loaded (kayitDurumu).
std::optional<QString> digerHesapSil(const QSqlDatabase& db, const QString& id,
                                     const QString& yuklenen);

// One row of the lists.
struct DigerHesapSatiri {
    QString id;
    int ana = 0;
    QString grup;
    QString kod;
    QString ad;
    QString anaAdi;  // the main account's name (the list's "Grup" column)
    HesapUclusu uclusu() const { return {ana, grup, kod}; }
};

// The picker: accounts whose name contains the text (Turkish case-blind), in ID order.
std::vector<DigerHesapSatiri> digerHesapAra(const QSqlDatabase& db, const QString& ad);

struct DigerHesapFiltresi {
    QString ana;   // equal; a text that is no number finds nothing
    QString grup;  // equal
    QString kod;   // contained
};
// The list: accounts with a main-account row, narrowed by the filter boxes.
std::vector<DigerHesapSatiri> digerHesapListesi(const QSqlDatabase& db,
                                                const DigerHesapFiltresi& f);
// The list's name search: accounts whose name contains the text, with their main account's
// name when it has one.
std::vector<DigerHesapSatiri> digerHesapAdiyla(const QSqlDatabase& db, const QString& ad);
// The names the list's name box offers (under main accounts that hold other accounts).
QStringList digerHesapAdlari(const QSqlDatabase& db);

// The account of a triple; none when no account has it.
std::optional<DigerHesapSatiri> digerHesapBul(const QSqlDatabase& db, const HesapUclusu& u);

}  // namespace onm
