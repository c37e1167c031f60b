#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "definitions/Komisyon.h"
#include "documents/EvrakModeli.h"
#include "documents/Ondalik.h"
#include "documents/invoice/FaturaMotoru.h"

// Turns ticked lines of open dispatch notes or orders into one invoice or dispatch note. The
// source rows are re-coded in place under their own record numbers; nothing here needs widgets.

namespace onm {

namespace DonusumMesaji {
inline const QString NumaraYok = QStringLiteral("Lütfen Geçerli bir Evrak No Giriniz.");
inline const QString NumaraKullanimda = QStringLiteral("Bu Evrak No daha önce kullanılmış.");
inline const QString Tamam = QStringLiteral("İşlem Tamamlandı");
inline const QString Yapiliyor = QStringLiteral("İşlem Yapılıyor...");
inline const QString KalemYok = QStringLiteral("Aktarılacak Kalem Seçilmemiş.");
inline const QString KaynakDegisti = QStringLiteral(
    "Seçilen Kalemlerden Biri Başka Bir İşlemle Değişmiş veya Aktarılmış. Lütfen Listeyi "
    "Yenileyiniz.");
inline const QString KarisikKaynak =
    QStringLiteral("Seçilen Kalemler Aynı Türden Evraklara Ait Olmalıdır.");
inline const QString GecersizPara = QStringLiteral("Para Birimi YTL, USD veya EURO Olmalıdır.");
inline const QString KurYok = QStringLiteral("Lütfen Geçerli Bir Döviz Kuru Giriniz.");
inline const QString TarihHatali = QStringLiteral("Lütfen Geçerli Bir Tarih Giriniz.");
inline const QString IskontoFarkli = QStringLiteral(
    "Seçilen Evrakların Genel İskonto Oranları Farklı. Aynı Oranlı Evrakları Birlikte "
    "Aktarınız.");
inline const QString NetlerdenAktarim = QStringLiteral(
    "KDV Dahil Tutarı Bulunamayan Kalemler Var. Evrak Net Tutarlara KDV Eklenerek Oluşturulacak.");
using BelgeMesaji::HesapSeciniz;
using FaturaMesaji::NumaraSayiDegil;
}  // namespace DonusumMesaji

// One of the six conversions: what the lines are and what they become.
struct DonusumTuru {
    QString hedef;   // the target's type text
    QString kaynak;  // the source's type text
    int kaynakEvrak = 0;
    int kaynakIslem = 0;
    std::optional<int> kaynakMaliyet;
    int hedefEvrak = 0;
    int hedefIslem = 0;
    std::optional<int> hedefMaliyet;
    bool siparistan = false;  // the lines live in the order tables until taken over
    bool faturaya = false;    // the target is an invoice: VAT record, options, counters
    bool satis = false;
    QString hakAnahtari;  // the rights key of the target
    QString kaynakHakAnahtari;
};

// The conversion a pair of type texts names; none for any other pair.
const DonusumTuru* donusumTuru(const QString& hedef, const QString& kaynak);

// One line of the conversion grid as the statement handed it over: its record number with the
// number, type and date of its document.
struct DonusumKalemi {
    qlonglong kayitNo = 0;
    QString evrakNo;
    int evrakKodu = 0;
    QDate tarih;
    bool secili = true;
};

struct DonusumIstegi {
    QString hedefTur;
    QString kaynakTur;
    QString evrakNo;  // as typed; used trimmed
    // The number the window proposed, not typed: taken meanwhile by another user, the
    // conversion takes the next free one (kayitNumarasi).
    QString onerilenNo;
    QDate tarih;
    QDate vade;
    // The statement's account by its key.
    QString grup;
    QString hesap;
    QString paraBirimi;
    Ondalik usdKuru;
    Ondalik euroKuru;
    // The VAT total as the window shows it; none: worked out from the stored lines.
    std::optional<Ondalik> kdv;
    // The salesman picked from the list by his key; without one, the name typed (plasiyerBul).
    std::optional<PlasiyerHesabi> plasiyer;
    QString plasiyerAdi;
    int tutarBasamagi = 2;
    std::vector<DonusumKalemi> kalemler;
};

struct DonusumSonucu {
    QString evrakNo;
    QString komisyonKayitNo;  // empty without a commission record
    int kalemSayisi = 0;
};

// Everything in one transaction, every check before the first write; each ticked line is
// re-read by its record number and must still be a live open line of its number, type and the
// account. Answers the refusal (nothing written) or nothing when committed. `ilerleme` hears
// (done, all) lines as each source document is taken over. Throws VeriHatasi after rolling back.
std::optional<QString> donustur(const QSqlDatabase& db, const DonusumIstegi& istek,
                                const QString& kullanici, DonusumSonucu& sonuc,
                                const std::function<void(int, int)>& ilerleme = {});

// What the conversion of the request's ticked lines would post (before a VAT typed over it), its
// lines read as the conversion reads them and nothing written; none when a ticked line is no
// longer a live open line of its document on the account.
struct DonusumOnizlemesi {
    EvrakToplamlari toplamlar;
    // A source whose amounts include VAT has a ticked line stored before the lines kept their
    // amounts whose amount no single answer gives back: the new document is made of the stored
    // nets with the VAT on them (NetlerdenAktarim).
    bool netlerden = false;
};
std::optional<DonusumOnizlemesi> donusumOnizlemesi(const QSqlDatabase& db,
                                                   const DonusumIstegi& istek);
// The ticked lines as the new invoice's commission takes them, in the order of the ticked lines:
// stock code and the amount the invoice will show (its stock name left to the caller); none as
// above.
std::optional<std::vector<KomisyonGirdisi>> donusumKomisyonGirdileri(const QSqlDatabase& db,
                                                                     const DonusumIstegi& istek);

// The general discount rate (percent, 0 for none) the documents of the ticked lines carry in
// their options rows; none when they carry different ones: the new document has one general
// rate, and a line of one source may not take another source's discount.
std::optional<Ondalik> genelIskontoOrani(const QSqlDatabase& db,
                                         const std::vector<DonusumKalemi>& kalemler);

// One line of the new document as its totals see it: its amount in YTL (as it showed, VAT in
// it, when the amounts include VAT) and its VAT rate.
struct DonusumTutari {
    Ondalik tutar;
    Ondalik kdvOrani;
};
// The new document's totals by the document totals' rule: the lines' VAT summed unrounded,
// the general discount taken once off the lines and their VAT; with `kdvDahil` the VAT inside
// the amounts, per rate.
EvrakToplamlari donusumToplamlari(const std::vector<DonusumTutari>& kalemler,
                                  const Ondalik& genelIskontoOrani, int tutarBasamagi,
                                  bool kdvDahil = false);

}  // namespace onm
