#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/KayitTamponu.h"

namespace onm {

namespace GiderMesaji {
inline const QString HesaplariKontrol = QStringLiteral("Lütfen Seçilen Hesapları Kontrol Ediniz.");
inline const QString HesapBulunamadi = QStringLiteral("Hesap Bulunamadı.");
inline const QString SatirSilinsin =
    QStringLiteral("Seçilen Satır Silinecektir. Devam Edilsin mi?");
inline const QString EklenmemisVar =
    QStringLiteral("Dikkat Listeye eklenmemiş kayıtlar var devam edilsinmi");
inline const QString CikisKaydet =
    QStringLiteral("Kaydedilmemiş İşlemler var.Çıkmadan Kayıt Yapılsın mı?");
inline const QString CikisDevam =
    QStringLiteral("Kaydedilmemiş İşlemler var.Çıkış işlemine devam edilsin mi?");
}  // namespace GiderMesaji

// The expense account's main account.
inline constexpr int GiderAnaHesabi = 770;

// An account of the two lists: its text and its key.
struct GiderHesabi {
    QString metin;
    HesapUclusu uclu;
};
// Expense accounts (770) by name; live current accounts by title.
std::vector<GiderHesabi> giderHesaplari(const QSqlDatabase& db);
std::vector<GiderHesabi> cariHesaplar(const QSqlDatabase& db);

// One expense line as the grid holds it: texts as shown, the two accounts by key.
struct GiderSatiri {
    QString tarih;  // "DD.MM.YYYY"
    QString gider;  // expense account's name
    std::optional<HesapUclusu> giderHesap;
    QString cari;  // current account's title
    std::optional<HesapUclusu> cariHesap;
    QString evrakNo;  // empty: a "K" number is drawn when the line is posted
    QString aciklama;
    QString ytl, usd, euro;
    QString doviz = QStringLiteral("YTL");
    QString kur;
    QString kdvOrani = QStringLiteral("0");  // "0": no VAT
    QString kdvTutari;                       // the VAT contained in the YTL amount
    QString vade;                            // "DD.MM.YYYY"
};

// The checks of "Ekle": both accounts, the amounts by the journal's own rule, and a typed number
// that no live posting of that date holds. Nothing is drawn or written.
std::optional<QString> giderSatiriDenetle(const QSqlDatabase& db, const GiderSatiri& s);

// "Ekle": the checks above, then a line without a number draws its "K" number at once (the
// series moves on even when the line is never posted, and the grid shows the number the line
// will be posted under); the drawn number is checked as a typed one. `s` takes the number.
std::optional<QString> giderSatiriEkle(const QSqlDatabase& db, GiderSatiri& s);

// The outcome of posting a batch: how many lines were posted (from the front), and the line
// (0-based) that stopped it with its reason.
struct GiderSonucu {
    int yazilan = 0;
    std::optional<int> hataliSatir;
    QString mesaj;
};

// Checks every line first (a refusal writes nothing; a typed number another user posted since
// its line was added refuses as "Ekle" does), then posts each line as one journal document, all
// in one transaction; the posted lines leave `satirlar`. Throws VeriHatasi when a write fails:
// nothing is posted and every line stays.
GiderSonucu giderleriKaydet(const QSqlDatabase& db, std::vector<GiderSatiri>& satirlar,
                            const std::function<void(int yapilan, int toplam)>& ilerleme = {});

}  // namespace onm
