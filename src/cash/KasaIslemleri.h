#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>

#include "core/KayitTamponu.h"

namespace onm {

namespace KasaMesaji {
inline const QString TutarGiriniz = QStringLiteral("Lütfen Tutar Giriniz.");
inline const QString IslemVeyaHesapHatali =
    QStringLiteral("Seçilen İşlem Tanımı veya Hesap hatalı.");
inline const QString EvrakTanimiYok = QStringLiteral("Seçilen İşleme ait Evrak Tanımı Bulunamadı.");
inline const QString IslemBulunamadi = QStringLiteral("İşlem Bulunamadı.");
inline const QString IslemTanimsiz = QStringLiteral("İşlem Tanımsız.");
inline const QString BosHesapAdi = QStringLiteral("Hesap Tanımlarında Boş Değer var");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString SilmeSorusu = QStringLiteral("Seçilen Kayıt Silinecektir Devam Edilsin mi?");
// A posting another record writes and rewrites with itself is changed only where it belongs.
inline const QString PesinatKaydi = QStringLiteral(
    "Bu kayıt bir taksit planının peşinatıdır; Taksitli Satış penceresinden değiştiriniz veya "
    "siliniz.");
// A default account whose title several accounts share is never taken for one of them.
inline QString hesapSecilmedi(const QString& ad) {
    return QStringLiteral("\"%1\" adında birden fazla hesap var. Lütfen hesabı listeden seçiniz.")
        .arg(ad);
}
inline QString hizliSatisOdemesi(const QString& evrakNo) {
    return QStringLiteral(
               "Bu kayıt %1 numaralı hızlı satış belgesinin ödemesidir; Hızlı Satış "
               "penceresinden değiştiriniz veya siliniz.")
        .arg(evrakNo);
}
}  // namespace KasaMesaji

// The number series of cash documents.
inline const QString KasaSerisi = QStringLiteral("K");

// An account a cash screen offers: its key (main account, group, id) and its name. Titles may
// repeat, so a chosen account is always carried by its key.
struct KasaHesabi {
    int ana = 0;
    QString grup;
    QString kod;
    QString ad;
    bool operator==(const KasaHesabi&) const = default;
    HesapUclusu uclusu() const { return {ana, grup, kod}; }
};

// A posting kind as the cash window uses it: found by its name, its default accounts used as
// plain main accounts.
struct KasaIslemTanimi {
    int kod = 0;
    QVariant evrakKodu;
    QVariant alacakAna;  // A_Ana_Hs
    QVariant borcAna;    // B_Ana_Hs
    QVariant msj1;
    QVariant msj2;
};

// The names of the posting kinds marked for cash screens (Hesap_Tur containing "K").
QStringList kasaIslemAdlari(const QSqlDatabase& db);
std::optional<KasaIslemTanimi> kasaIslemTanimi(const QSqlDatabase& db, const QString& ad);

// The title a current account goes by: the short one the cash windows show, or the complete
// one the instalment collection shows.
enum class CariBasligi { Unvan, TamUnvan };

// The accounts a chooser lists under one main account: the cash-screen other accounts and the
// live current accounts (by `baslik`). Rows without a name are left out and counted in
// `bosAdlar`. A main account of no value cannot be listed (throws).
QList<KasaHesabi> kasaHesaplari(const QSqlDatabase& db, const QVariant& anaHesap,
                                int* bosAdlar = nullptr, CariBasligi baslik = CariBasligi::Unvan);
// An account typed by name: a live current account first, then an other account.
std::optional<KasaHesabi> hesapAdiyla(const QSqlDatabase& db, const QString& ad);
// The name of a posting side: current accounts under 120 and 320 by their title `baslik`,
// every other main account from the other accounts.
std::optional<QString> hesapAdi(const QSqlDatabase& db, int ana, const QString& grup,
                                const QString& kod, CariBasligi baslik = CariBasligi::Unvan);
// The account a stored posting side names, with that name; none when it is gone.
std::optional<KasaHesabi> kayitliHesap(const QSqlDatabase& db, int ana, const QString& grup,
                                       const QString& kod, CariBasligi baslik = CariBasligi::Unvan);

// A posting number typed into a key box: a whole positive number, nothing otherwise.
std::optional<qlonglong> kayitNumarasi(const QString& metin);

// Whether the live posting of that number is one the cash window may show and rewrite: an
// amount row of its own, no stock or cheque row, a cash kind or a cash document type.
bool kasaKaydiMi(const QSqlDatabase& db, qlonglong kayitNo);

// The cash window's entry as its controls hold it.
struct KasaFisi {
    QDate tarih;
    QDate vade;
    QString evrakNo;
    QString islemAdi;
    // The accounts by key; when none, the typed name is looked up.
    std::optional<KasaHesabi> borclu;
    std::optional<KasaHesabi> alacakli;
    QString borcluAdi;
    QString alacakliAdi;
    QString aciklama;
    QString doviz = QStringLiteral("YTL");
    QString ytl = QStringLiteral("0,00");
    QString usd = QStringLiteral("0,00");
    QString euro = QStringLiteral("0,00");
    QString kur = QStringLiteral("0,00");
    QString kayitNo;  // empty: a new posting
    // The version of the posting as loaded or last saved (kasaFisiniKaydet compares it).
    QString surum;
};

// Saves the entry as one posting in one transaction: a new one numbered from series "K" when
// the document number is empty, or the posting of `kayitNo` rewritten. On success the posting
// number and the document number are set in `fis` and nothing is returned; a refusal returns
// its message and has written nothing, no number drawn. Throws VeriHatasi on a run-time error
// (an amount that is not a number, a database failure), after rolling back. Compares no
// version: for a posting a document owns, inside that document's save, which compares the
// document's own, and which has locked the party's card and chosen its group.
std::optional<QString> kasaKaydet(const QSqlDatabase& db, KasaFisi& fis);

// The ids of the current accounts among the entry's sides, by key or by the typed name: the
// cards a save locks first (cariKartlariniKilitle).
QStringList kasaFisininCarileri(const QSqlDatabase& db, const KasaFisi& fis);

// The ids of the current accounts among the sides given.
QStringList cariTaraflari(std::initializer_list<const std::optional<KasaHesabi>*> yanlar);

// Each current-account side of a posting written under its card's group as it stands at the
// save (`kartlar`, from cariKartlariniKilitle, through yazilacakCariGrubu): the group the side
// was read with stays only where `kayitBuGrupta` says the stored record the save writes over
// stands under it.
void cariTaraflariniYaz(
    const QHash<QString, QStringList>& kartlar,
    std::initializer_list<std::optional<KasaHesabi>*> yanlar,
    const std::function<bool(const KasaHesabi& yan, const QString& grup)>& kayitBuGrupta);

// A window's save of its entry: as kasaKaydet, over a stored posting only when it is still
// the version `fis.surum` the window loaded (kayitDurumu): SurumMesaji::Belge when another
// save changed or voided it, SurumMesaji::Acilmamis for a live posting whose number was typed,
// not loaded; a typed number no live posting has saves a new posting. A posting another
// record owns (bagliKasaKaydi) is refused with the words that name it. The cards of its
// current-account sides are locked first (cariKartlariniKilitle), and each such side is
// written under its card's group as it stands (yazilacakCariGrubu): the group the window read
// stays only where the posting rewritten, or the record the entry pays (`odenenGrupta`: an
// instalment), stands under it.
std::optional<QString> kasaFisiniKaydet(
    const QSqlDatabase& db, KasaFisi& fis,
    const std::function<bool(const QString& grup)>& odenenGrupta = {});

// Whether the posting is one a record of another window writes with itself (a plan's down
// payment, a quick document's payment): the refusal that says where to change it, else none.
std::optional<QString> bagliKasaKaydi(const QSqlDatabase& db, qlonglong kayitNo);

// Reads the posting back, its current accounts named by `baslik`. A number that is not a live
// cash posting is refused and `fis` is left as it was.
std::optional<QString> kasaYukle(const QSqlDatabase& db, const QString& kayitNo, KasaFisi& fis,
                                 CariBasligi baslik = CariBasligi::Unvan);

// Voids the live cash posting of that number (its User_Code stays), when it is still the
// version `yuklenen` the window loaded (SurumMesaji::Belge otherwise; SurumMesaji::Acilmamis
// for a live posting it never loaded) and no other record owns it (bagliKasaKaydi).
std::optional<QString> kasaSil(const QSqlDatabase& db, const QString& kayitNo,
                               const QString& yuklenen);

// The amount boxes and the rate box of the cash window, and their conversions when one of
// them is left (by the currency text). A box that cannot be converted becomes "0".
struct KasaTutarlari {
    QString ytl;
    QString usd;
    QString euro;
    QString kur;
};
void ytlBirakildi(KasaTutarlari& t, const QString& doviz);
void usdBirakildi(KasaTutarlari& t, const QString& doviz, const QString& ustUsdKuru);
void euroBirakildi(KasaTutarlari& t, const QString& doviz);
void kurBirakildi(KasaTutarlari& t, const QString& doviz);

// A rate shown with four decimals.
QString kurMetni(double kur);

}  // namespace onm
