#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "cash/KasaIslemleri.h"

namespace onm {

namespace CekMesaji {
inline const QString EvrakNoVar = QStringLiteral("Bu Evrak No ile zaten kayıt yapılmış");
inline const QString IslemKoduHatali = QStringLiteral("İşlem Kodu Hatalı");
inline const QString IslemKoduHatasi = QStringLiteral("İşlem Kodu Hatası");
inline const QString IslemTanimsiz = QStringLiteral("İşlem Tanımsız.");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");
// Our own: a batch of no cheque is refused before it draws a number.
inline const QString CekYok = QStringLiteral("Bordroda Kayıtlı Çek Yok.");
inline const QString SilmeSorusu =
    QStringLiteral("Seçilen Çek Bordrosu Silinecektir. Devam Edilsin mi?");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString CekNoGiriniz = QStringLiteral("Lütfen Çek No.yu Giriniz");
inline const QString TutarGiriniz = QStringLiteral("Lütfen Tutar Giriniz");
inline const QString ParaBirimiGiriniz = QStringLiteral("Lütfen Para Birimini Giriniz");
inline const QString VadeAyniGun =
    QStringLiteral("Çekin Vade Tarihi Alış Tarihi ile aynı. Devam Edilsin mi? ");
inline const QString GecerliDeger = QStringLiteral("Lütfen Geçerli Değer Giriniz.");
inline const QString YazdirilamazIslem =
    QStringLiteral("Bu İşlem TahSilat veya Ödeme İşlemi Değildir.");
inline const QString IslemDegistirilemez =
    QStringLiteral("Kayıtlı Bordronun İşlem Türü Değiştirilemez.");
inline const QString KaydedilmemisBordro =
    QStringLiteral("Ekrandaki Bordro Kaydedilmedi. Yeni Bordro Açılsın mı?");
// Our own: how a refusal names a cheque ("1001 Nolu Çek (Ziraat, Hesap No H1)"), and the ends of
// a refused save, delete or restore.
QString cekAdi(const QString& cekNo, const QString& banka, const QString& hesapNo);
inline const QString Kaydedilmedi = QStringLiteral("Bordro Kaydedilmedi.");
inline const QString Silinmedi = QStringLiteral("Bordro Silinmedi.");
inline const QString GeriAlinmadi = QStringLiteral("Kayıt Geri Alınmadı.");
inline const QString TekrarSilinmedi = QStringLiteral("Kayıt Silinmedi.");
// Our own: a line gives out a cheque that is not in hand (passed on already, or never taken in).
QString cekEldeDegil(const QString& cekNo, const QString& banka, const QString& hesapNo,
                     const QString& son = Kaydedilmedi);
// Our own: one cheque on two lines of one batch.
QString cekIkiSatirda(const QString& cekNo, const QString& banka, const QString& hesapNo);
}  // namespace CekMesaji

// The number series of cheque batches and their document type.
inline const QString CekSerisi = QStringLiteral("C");
// The printer keys of the batch window and of the portfolio export.
inline const QString CekIslemleriYaziciAnahtari = QStringLiteral("Çek_İşlemleri");
inline const QString CekEkstreYaziciAnahtari = QStringLiteral("Çek_Ekstre");
// The kind the portfolio presets when it gives cheques out.
inline const QString VerilenCekIslemi = QStringLiteral("34   VERİLEN ÇEK");

// One line of the batch grid, every cell a text as the grid shows it.
struct CekSatiri {
    QString kayitNo;  // the saved posting; empty for a line not yet saved
    QString sno;
    QString cekNo;
    QString hesapNo;
    QString banka;
    QString sube;
    QString tutar;
    QString paraBirim;
    QString vade;  // "DD.MM.YYYY"
    QString vadeGunu;

    static constexpr int SutunSayisi = 10;
    QStringList hucreler() const;
    static CekSatiri hucrelerden(const QStringList& h);
    bool operator==(const CekSatiri&) const = default;
};

// The batch as the window's controls hold it.
struct CekBordrosu {
    QString islem;  // "34   VERİLEN ÇEK"
    QString borcluAdi;
    QString alacakliAdi;
    // The accounts by key when chosen from a list; otherwise the typed title is looked up.
    std::optional<KasaHesabi> borclu;
    std::optional<KasaHesabi> alacakli;
    QString evrakNo;  // TxtEvr
    QString brdNo;    // the batch the window shows as stored; empty for a new one
    QString aciklama;
    QString doviz = QStringLiteral("YTL");
    QDate tarih;
    QString usdKuru;
    QString euroKuru;
    QString agrTrh;  // the weighted average due date, stored as every posting's due date
    QList<CekSatiri> satirlar;
    // The version of the stored batch as loaded or last saved (belgeSurumu); a save over another
    // version is refused. A `brdNo` without it was typed, not loaded: the save makes a new batch
    // when no live batch has that number and is refused (EvrakNoVar) when one has.
    QString surum;

    bool operator==(const CekBordrosu&) const = default;
};

// The kind code of a kind text: its first three characters after trimming, trimmed again.
std::optional<int> islemKodu(const QString& islemMetni);

// Whole days from `baslangic` to `vade`, as a 16-bit count (beyond it a run-time error).
int gunFarki(const QDate& vade, const QDate& baslangic);

// The due dates of several cheques weighted by their local-currency value; only cheques due
// after the reference date weigh.
class VadeOrtalamasi {
  public:
    void ekle(double tutar, const QString& paraBirim, int gun, double usdKuru, double euroKuru);
    // A cheque whose local-currency value is known already.
    void ekle(double ytlDegeri, int gun);
    // The average in whole days (a half to the even number), none when nothing weighed.
    std::optional<int> gun() const;

  private:
    double agirlik_ = 0;
    double gunAgirlik_ = 0;
};

// A cheque as a batch's due date weighs it: its local-currency value as the batch posts it, and
// its own due date.
struct VadeliCek {
    double ytl = 0;
    QDate vade;
};

// A batch's weighted average due date in days after the batch date: the cheques due after it
// weigh by their local value; with none of them it is 0, the batch date itself. The window's
// figure and the one every save stores on the batch's postings, whichever batch the save is of.
int bordroVadeGunu(const QList<VadeliCek>& cekler, const QDate& tarih);

// The per-currency totals and the weighted average due date of the batch's lines, read up to
// the first line without a cheque number. No such line leaves both average texts empty.
struct CekToplami {
    QString ytl;
    QString usd;
    QString euro;
    QString ortVd;
    QString agrTrh;
};
CekToplami cekToplami(const QList<CekSatiri>& satirlar, const QDate& tarih, const QString& usdKuru,
                      const QString& euroKuru);

// Whether a batch may be saved under `no`: its own stored number `kayitliNo`, or a number no
// live batch holds (a new batch, or a stored one renumbered, never joins another's postings).
bool bordroNumarasiBos(const QSqlDatabase& db, const QString& no, const QString& kayitliNo);

// Saves the batch in one transaction: every line up to the first without a line number becomes
// one posting (a line with its posting number rewrites it); a batch without such a line is
// refused (CekYok). Under the number lock, so two users moving one cheque at once never both
// succeed: a cheque on two lines is refused (cekIkiSatirda); a line that is new, or now names
// another cheque than its posting did, must follow the cheque's other live movements
// (hareketIhlali); and after the write no movement of the batch's cheques, its own or a later
// one, may be broken that was whole before (CekGecmisiBekcisi). A refusal returns its message and
// writes nothing, no number drawn. On success `bordro` carries the batch number, `brdNo` and every
// line's posting number. A stored batch changed or deleted by another save since it was loaded is
// refused (SurumMesaji::Belge). Every posting of the batch takes the due date its stored cheques
// give (bordroVadeGunu), and so does every other live batch whose cheque's due date the save
// corrected. Throws VeriHatasi after rolling back on a run-time error.
std::optional<QString> cekBordrosuKaydet(const QSqlDatabase& db, CekBordrosu& bordro);

// The batch a posting of which was voided or revived one by one (the deleted-records window)
// takes the due date the cheques it now holds give, as its own save would store it. A posting of
// no batch writes nothing.
void kaydinBordroVadesiniYaz(const QSqlDatabase& db, qlonglong kayitNo);

// Loads the live type-15 postings of the number, ordered by posting number, into `bordro`
// (emptied first): header, accounts, currency, one line per cheque, and the rates the batch and
// its foreign cheques were saved at (a rate neither names stays as `bordro` held it).
// A number without such postings is refused and `bordro` stays as it was.
std::optional<QString> cekBordrosuYukle(const QSqlDatabase& db, const QString& no,
                                        CekBordrosu& bordro);

// Voids the batch's live postings (document type 15 only) in one transaction, when they are
// still the version `yuklenen` the window loaded (SurumMesaji::Belge otherwise; a live batch it
// never loaded, SurumMesaji::Acilmamis), and no later movement of its cheques relies on them
// (refused naming the cheque and the later batch). Answers the refusal, nothing written, or
// nothing.
std::optional<QString> cekBordrosuSil(const QSqlDatabase& db, const QString& no,
                                      const QString& yuklenen);

// The kinds a batch can be made under: default debit or credit account beginning with 101 or
// 103, as "code   name".
QStringList cekIslemleri(const QSqlDatabase& db);

// The two account lists of a kind and their default texts.
struct CekIslemHesaplari {
    QList<KasaHesabi> borc;
    QList<KasaHesabi> alacak;
    QVariant msj1;
    QVariant msj2;
    int bosAdlar = 0;  // rows without a name, left out
};
// None when the kind code names no kind; a kind side without a default account throws.
std::optional<CekIslemHesaplari> cekIslemHesaplari(const QSqlDatabase& db,
                                                   const QString& islemMetni);

// The currency of a live current account of that short title, when it has one.
std::optional<QString> hesapParaBirimi(const QSqlDatabase& db, const QString& unvan);

// The banks recorded on cheques, and the branches recorded for one bank.
QStringList cekBankalari(const QSqlDatabase& db);
QStringList cekSubeleri(const QSqlDatabase& db, const QString& banka);

// A cheque known by its number: the fields of its first recorded row, the amount signed and in
// its currency's mask.
struct BilinenCek {
    QString hesapNo;
    QString banka;
    QString sube;
    QString tutar;
    QString paraBirim;
    QDate vade;
};
// Only cheques of live batches are known, and never the posting `haricKayitNo` (the line's own,
// when it is a stored one).
std::optional<BilinenCek> cekBul(const QSqlDatabase& db, const QString& cekNo,
                                 const QString& haricKayitNo = {});

// The batch sheet: cells of the first sheet, and the cell whose format the closing sentence
// takes. None when the batch's kind is neither 33 nor 34.
struct BordroSayfasi {
    QList<QPair<QString, QVariant>> hucreler;
    QString bicimKaynagi;
    QString bicimHedefi;
};
std::optional<BordroSayfasi> cekBordroSayfasi(const QSqlDatabase& db, const CekBordrosu& bordro,
                                              const CekToplami& toplam);

}  // namespace onm
