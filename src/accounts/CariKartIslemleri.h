#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace onm {

inline const QString TamUnvanGerekli = QStringLiteral("Lütfen Tam Cari Ünvanını Giriniz");
inline const QString CariTuruGerekli = QStringLiteral("Lütfen Cari Türünü Seçiniz");
inline const QString CariGrubuGerekli = QStringLiteral("Lütfen Cari Grubunu Seçiniz");
inline const QString ParaBirimiGerekli =
    QStringLiteral("Lütfen Kullanılacak Para Birimini Seçiniz");
inline const QString KodaAitKayitVar = QStringLiteral("Bu Koda Ait Zaten bir Kayıt Bulunmakta");
inline const QString KodlaMusteriVar = QStringLiteral("Bu Kodla Zaten bir Müşteri Tanımlanmış.");
inline const QString SayisalDegerGiriniz = QStringLiteral("Lütfen Sayısal Değer Giriniz");
inline const QString CariKayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString OncekiIslemlerSorusu =
    QStringLiteral("Değişiklikler Önceki İşlemlere Uygulansın mı?");
inline const QString IslemTamam = QStringLiteral("İşlem Tamamlandı.");
inline const QString PerakendeDuzenlenemez =
    QStringLiteral("Perakende Satışlar Hesabı Düzenlenemez");
inline const QString CariSilmeSorusu =
    QStringLiteral("Seçilen Hesap ve ilgili tüm cari kayıtlar Silinecektir. Devam Edilsin mi?");
inline const QString CariKayitlarVar =
    QStringLiteral("Bu Hesap üzerinde Cari Kayıtlar Bulunmakta Silme İşlemi yapılamaz");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString YeniCariKartYetkisiYok = QStringLiteral("Yeni Cari Kart Açma Yetkiniz Yok");
inline const QString GecerliKayitSeciniz = QStringLiteral("Lütfen Geçerli Bir Kayıt Seçiniz");
inline const QString SehirBulunamadi = QStringLiteral("Seçilen Şehir Tanımı Bulunamadı.");
inline const QString KayitBulunamadi = QStringLiteral("Kayıt Bulunamadı");

inline const QString PerakendeHesapKodu = QStringLiteral("000");
inline const QString TurkiyeKodu = QStringLiteral("0052");
inline const QString TurkiyeAdi = QStringLiteral("Türkiye");
// The group text a chosen account type starts with.
inline const QString VarsayilanGrupMetni = QStringLiteral("01  Genel");
inline const QString CariKartAnahtari = QStringLiteral("CARIKART");

// The three currencies of a card's opening balances, in the order the card lists them.
inline constexpr int ParaSayisi = 3;
QString paraAdi(int para);  // "YTL", "USD", "EURO"

// A card as the card window holds it: the texts of its boxes and combos, and the hidden
// boxes that tell a loaded card (DUZENLE: its MID1) and its opening postings (CKD: Kayit_No).
struct CariKartFormu {
    QString MID2;
    QString UNVAN;
    QString TAMUNVAN;
    QString YETKILI;
    QString Ulke;  // country code (TxtUlke)
    QString Adres;
    QString Sehir;  // province code (TxtIl)
    QString Ilce;
    QString Tel1;
    QString Tel2;
    QString Fax;
    QString Gsm;
    QString email;
    QString Web;
    QString cariTuru;  // "120   Alıcılar"
    QString grup;      // "01   Genel"
    QString paraBirimi;
    QString Vergi_D;
    QString Vergi_No;
    QString Not;
    bool KDV = false;
    std::array<QString, 3> isk;
    std::array<QString, ParaSayisi> borc;
    std::array<QString, ParaSayisi> alacak;
    QString DUZENLE;
    std::array<QString, ParaSayisi> CKD;
};

// The next card's number in its four-character form ("0042"): the highest sequence number,
// deleted cards included, plus one.
QString sonrakiKartNo();
// Four-character form of a sequence number.
QString kartNoMetni(int siraNo);

// The main account of a type-combo text ("120   Alıcılar" gives 120); 0 for none.
int anaHesapNo(const QString& cariTuru);
// The group code of a group-combo text: its first two characters, trimmed.
QString grupKodu(const QString& grup);

enum class KayitDurumu { Kaydedildi, Reddedildi, Hata };

struct CariKayitSonucu {
    KayitDurumu durum = KayitDurumu::Hata;
    // A saved, loaded card whose earlier postings stand under another group: the window asks
    // whether to move them.
    bool oncekiKayitlarVar = false;
};

// Saves the card with its opening balances in one transaction. Refusals show their message,
// errors go to the error reporter; in both cases nothing is written. On success the form shows
// what was saved: the default code, "0" in empty balance boxes and, for a loaded card, the
// numbers of opening postings it added.
CariKayitSonucu cariKartKaydet(CariKartFormu& form);

// Moves the earlier postings of card `mid1` (any side, deleted ones too) to the card's main
// account and group `grup`; in one transaction. False (reported) on a failure.
bool oncekiKayitlariTasi(const QString& mid1, int anaHs, const QString& grup);

enum class YuklemeDurumu { Yuklendi, Bulunamadi, Perakende, Hata };

// Loads the live card with user code `kod` into the form. Bulunamadi empties the card's own
// boxes (the form then holds a new card with that code), Perakende changes nothing.
YuklemeDurumu cariKartYukle(const QString& kod, CariKartFormu& form);

// Empties the form for a new card as "Yeni" does; group, currency, VAT, discounts and the
// province stay. The country returns to Türkiye.
void yeniKartFormu(CariKartFormu& form);

enum class SilmeDurumu { Silindi, KayitlarVar, Hata };

// Deletes the loaded card `mid1` with its opening postings, unless live postings of documents
// name it under its stored group; one transaction.
SilmeDurumu cariKartSil(const QString& mid1);

// Whether a live card other than `haric` (a MID1) holds the user code.
bool kodKullaniliyor(const QString& kod, const QString& haric = QString());

// The card window's look-up lists.
QStringList cariTurleri();                  // active main accounts, "120   Alıcılar"
QStringList gruplar(int anaHs);             // "01   Genel"
QStringList ulkeler();                      // names of countries without customs flag
QStringList iller(const QString& ulkeAdi);  // provinces of the named country
QStringList ulkeIlleri(const QString& ulkeKodu);
std::optional<QString> ulkeKodu(const QString& ulkeAdi);
// The province's code (empty when it has none), nothing when no province has that name.
std::optional<QString> ilKodu(const QString& ilAdi);
std::optional<QString> ulkeAdi(const QString& kod);
std::optional<QString> ilAdi(const QString& kod);

// Short titles of the live cards.
QStringList cariUnvanlari();

// One row of the account picker: what it shows and the account's key.
struct KartSatiri {
    QString MID2;
    QString UNVAN;
    int anaHs = 0;
    QString grup;
    QString MID1;
};

// The live cards whose code or short title holds `arama` (trimmed, apostrophes searched as
// blanks), letter case ignored the Turkish way; every live card for an empty text.
QList<KartSatiri> kartListesi(const QString& arama = QString());

// An amount box's text after leaving it: the number in the currency's amount mask (discounts
// in the YTL mask), empty for an empty box; nothing when the text is no number.
std::optional<QString> tutarMetni(const QString& metin, int para);

}  // namespace onm
