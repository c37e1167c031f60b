#pragma once

#include "core/KayitTamponu.h"
#include "core/OrtakMesajlar.h"

#include <QSqlDatabase>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The shared texts "Lütfen Sayısal Değer Giriniz" and "Kayıt Bulunamadı".
#include "admin/ParametreIslemleri.h"
#include "platform/db/NumaraliKartYazici.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"

namespace onm {

inline const QString TamUnvanGerekli = QStringLiteral("Lütfen Tam Cari Ünvanını Giriniz");
inline const QString CariTuruGerekli = QStringLiteral("Lütfen Cari Türünü Seçiniz");
inline const QString CariGrubuGerekli = QStringLiteral("Lütfen Cari Grubunu Seçiniz");
inline const QString ParaBirimiGerekli =
    QStringLiteral("Lütfen Kullanılacak Para Birimini Seçiniz");
inline const QString KodaAitKayitVar = QStringLiteral("Bu Koda Ait Zaten bir Kayıt Bulunmakta");
inline const QString KodlaMusteriVar = QStringLiteral("Bu Kodla Zaten bir Müşteri Tanımlanmış.");
inline const QString CariKayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString CariIslemTamam = QStringLiteral("İşlem Tamamlandı.");
inline const QString PerakendeDuzenlenemez =
    QStringLiteral("Perakende Satışlar Hesabı Düzenlenemez");
inline const QString CariSilmeSorusu =
    QStringLiteral("Seçilen Hesap ve ilgili tüm cari kayıtlar Silinecektir. Devam Edilsin mi?");
inline const QString CariKayitlarVar =
    QStringLiteral("Bu Hesap üzerinde Cari Kayıtlar Bulunmakta Silme İşlemi yapılamaz");
inline const QString CariSilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString AyniUnvanSorusu =
    QStringLiteral("Bu Ünvanla Kayıtlı Başka Bir Cari Kart Var. Devam Edilsin mi?");
inline const QString YeniCariKartYetkisiYok = QStringLiteral("Yeni Cari Kart Açma Yetkiniz Yok");
inline const QString UlkeGecerliDegil = QStringLiteral("Lütfen Geçerli Bir Kayıt Seçiniz");
inline const QString CariSehirBulunamadi = QStringLiteral("Seçilen Şehir Tanımı Bulunamadı.");

inline const QString PerakendeKartKodu = QStringLiteral("000");
inline const QString TurkiyeUlkeKodu = QStringLiteral("0052");
inline const QString TurkiyeUlkeAdi = QStringLiteral("Türkiye");
// The group text a chosen account type starts with.
inline const QString CariVarsayilanGrup = QStringLiteral("01  Genel");
inline const QString CariKartAnahtari = QStringLiteral("CARIKART");

// The three currencies of a card's opening balances, in the order the card lists them.
inline constexpr int CariParaSayisi = 3;
QString acilisParaAdi(int para);  // "YTL", "USD", "EURO"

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
    std::array<QString, CariParaSayisi> borc;
    std::array<QString, CariParaSayisi> alacak;
    QString DUZENLE;
    std::array<QString, CariParaSayisi> CKD;
    // The version of the stored card as loaded or last saved (cariKartSurumu).
    QString surum;
};

// The version of the stored card `mid1`: its row and its opening postings.
QString cariKartSurumu(const QSqlDatabase& db, const QString& mid1);

// The next card's number in its four-character form ("0042"): the highest sequence number,
// deleted cards included, plus one.
QString sonrakiCariKartNo();
// Four-character form of a sequence number.
QString cariKartNoMetni(int siraNo);

// The main account of a type-combo text ("120   Alıcılar" gives 120); 0 for none.
int cariTuruAnaHesap(const QString& cariTuru);
// The group code of a group-combo text: its first two characters, trimmed.
QString cariGrupKodu(const QString& grup);

enum class CariKayitDurumu { Kaydedildi, Reddedildi, Hata };

struct CariKayitSonucu {
    CariKayitDurumu durum = CariKayitDurumu::Hata;
    // A saved, loaded card whose earlier postings, plans or notes stand under another group:
    // the window asks whether to move them.
    bool oncekiKayitlarVar = false;
    // The saved card's id (MID1), also for a new card.
    QString mid1;
};

// Saves the card with its opening balances in one transaction. Refusals show their message,
// errors go to the error reporter; in both cases nothing is written. On success the form shows
// what was saved: the default code, "0" in empty balance boxes and, for a loaded card, the
// numbers of opening postings it added. A loaded card that another save changed or deleted
// since is refused (SurumMesaji::Kart).
CariKayitSonucu cariKartKaydet(CariKartFormu& form);

// Moves the earlier postings of card `mid1` (any side, deleted ones too) to the card's main
// account and group `grup`, and with them, in the same transaction, everything else stored under
// the card's former group and id: its plans' rows (Taksit_H, which take the main account too)
// and its notes (Notlar). The card must still be the version `surum`
// the window holds (refused with SurumMesaji::Kart otherwise); `surum` then becomes the
// version after the move, so the window's next save or delete is its own. False (reported)
// on a refusal or a failure.
bool oncekiKayitlariTasi(const QString& mid1, int anaHs, const QString& grup, QString& surum);

enum class CariYuklemeDurumu { Yuklendi, Bulunamadi, Perakende, Hata };

// Loads the live card with user code `kod` into the form. Bulunamadi empties the card's own
// boxes (the form then holds a new card with that code), Perakende changes nothing.
CariYuklemeDurumu cariKartYukle(const QString& kod, CariKartFormu& form);

// Empties the form for a new card as "Yeni" does; group, currency, VAT, discounts and the
// province stay. The country returns to Türkiye.
void yeniKartFormu(CariKartFormu& form);

enum class CariSilmeDurumu { Silindi, KayitlarVar, Hata };

// Deletes the loaded card `mid1` with its opening postings, unless live postings of documents
// name it under any group it had; one transaction. A card changed or deleted since the window
// loaded version `yuklenen` is refused (SurumMesaji::Kart), one it never loaded as well.
CariSilmeDurumu cariKartSil(const QString& mid1, const QString& yuklenen);

// Whether a live card other than `haric` (a MID1) holds the user code.
bool cariKodKullaniliyor(const QString& kod, const QString& haric = QString());
// Whether a live card other than `haric` (a MID1) has the short title, letter case aside.
bool cariUnvanKullaniliyor(const QString& unvan, const QString& haric = QString());

// The card window's look-up lists.
QStringList cariTurleri();                           // active main accounts, "120   Alıcılar"
QStringList cariGruplari(int anaHs);                 // "01   Genel"
QStringList kartUlkeleri();                          // names of countries without customs flag
QStringList kartIlleri(const QString& kartUlkeAdi);  // provinces of the named country
QStringList kartUlkeIlleri(const QString& kartUlkeKodu);
std::optional<QString> kartUlkeKodu(const QString& kartUlkeAdi);
// The province's code (empty when it has none), nothing when no province has that name.
std::optional<QString> kartIlKodu(const QString& kartIlAdi);
std::optional<QString> kartUlkeAdi(const QString& kod);
std::optional<QString> kartIlAdi(const QString& kod);

// Short titles of the live cards.
QStringList kartUnvanlari();

// One row of the account picker: what it shows and the account's key.
struct CariKartSatiri {
    QString MID2;
    QString UNVAN;
    int anaHs = 0;
    QString grup;
    QString MID1;
};

// The live cards whose code or short title holds `arama` (trimmed, apostrophes searched as
// blanks), letter case ignored the Turkish way; every live card for an empty text. In the order
// of the cards' sequence numbers; with `adet` given, the `adet` cards after the first `bas`.
QList<CariKartSatiri> cariKartListesi(const QString& arama = QString(), int bas = 0, int adet = -1);

class Kaydedici;

// One currency's opening posting of an account (`para` 0 YTL, 1 USD, 2 EURO): the account on the
// debit side for a balance of 0 or more, on the credit side for a negative one, the counter
// account opposite, dated 1 January of the working year; rewrites the posting `hedefKayitNo`
// in place, or adds one when it is empty.
void cariAcilisiYaz(Kaydedici& k, KayitTamponu& t, const HesapUclusu& hesap, int para,
                    double bakiye, const QString& evrakNo, const QString& hedefKayitNo);
// The Kayit_No of the live opening posting in that currency of the account of that group and
// id; empty when none.
QString cariAcilisKaydi(const QSqlDatabase& db, const QString& grup, const QString& mid1, int para);

// The account's own openings, whoever wrote them (its window, an import, a transfer): its opening
// postings between it, under that group and id on either side as customer or supplier, and the
// opening counter account. The condition on a Kayit row, with its values.
SorguParcasi cariKendiAcilisi(const QString& grup, const QString& mid1);
// Moves the account's own live openings (of group `eskiGrup` and id `eskiMid1`) to the account's
// new main account, group and id, each in place; the rest of each posting stays as it was.
// Inside the caller's transaction.
void cariAcilislariniTasi(const QSqlDatabase& db, const QString& eskiGrup, const QString& eskiMid1,
                          const HesapUclusu& yeni);

// An account as an imported sheet gives it: texts trimmed, codes (province, country) looked up.
struct AktarilanCariKart {
    int siraNo = 0;
    QString MID1, MID2, UNVAN, TAMUNVAN, YETKILI, Adres, Sehir, Ilce, Tel1, Tel2, Fax, Gsm, email;
    int anaHs = 0;
    QString Vergi_D, Vergi_No, Not, grup;
    std::array<double, 3> isk{};
    QString paraBirimi, Web, Ulke;
};
// Writes imported accounts inside the caller's transaction: the live cards' numbers read once,
// the insert prepared once for all the rows.
class AktarilanCariKartYazici {
  public:
    explicit AktarilanCariKartYazici(const QSqlDatabase& db);
    // Rewrites the live card of its Sira_No, or adds it. Answers the MID1 the live card had
    // before (empty for a new card).
    QString yaz(const AktarilanCariKart& k);

    // Sends the new cards still waiting; before the caller commits.
    void gonder() { yazici_.gonder(); }

  private:
    NumaraliKartYazici yazici_;
};

// An amount box's text after leaving it: the number in the currency's amount mask (discounts
// in the YTL mask), empty for an empty box; nothing when the text is no number.
std::optional<QString> kartTutarMetni(const QString& metin, int para);

}  // namespace onm
