#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/KayitTamponu.h"
#include "ledger/ParaAlanlari.h"
#include "platform/db/SayfaliModel.h"

namespace onm {

// The columns of the journal grid.
namespace GunlukSutun {
enum : int {
    KytNo = 0,
    SNo,
    Tarih,
    EvrakNo,
    EvrakTuru,
    Borc,
    Alacak,
    StokKd,
    Miktar,
    BFiyat,
    Bankasi,
    Aciklama,
    Kdv,
    TutarYtl,
    TutarUsd,
    TutarEuro,
    PrBrm,
    MadNo,
    Vade,
    DovizKuru,
    Sayi
};
}  // namespace GunlukSutun

namespace GunlukGirisMesaji {
inline const QString DonemSeciniz = QStringLiteral("Lütfen Dönem Bilgisini Seçiniz.");
inline const QString IslemBulunamadi = QStringLiteral("Seçilen İşlem Bulunamadı.");
inline const QString TarihHatali = QStringLiteral("Tarih hatalı.");
inline const QString BorcHatali = QStringLiteral("Borçlu Hesabı hatalı.");
inline const QString AlacakHatali = QStringLiteral("Alacaklı Hesabı hatalı.");
inline const QString EvrakTuruHatali = QStringLiteral("Evrak Türü hatalı.");
inline const QString ParaBirimiHatali =
    QStringLiteral("Para Birimi hatalı: YTL, USD veya EURO olmalı.");
inline const QString KurGiriniz = QStringLiteral("Lütfen Döviz Kurunu Giriniz.");
inline const QString KayitYok = QStringLiteral("Satırın kaydı bulunamadı.");
// A posting of another document, named, is changed in that document's window.
QString belgeSatiri(const QString& belge);
}  // namespace GunlukGirisMesaji

// One row of the journal grid: the cells as shown, and as they were last loaded or saved
// (empty for a row typed since), so a save can leave unchanged rows alone. A posting another
// document wrote carries that document's name ("Alış Faturası A1001"): the grid shows it and
// never rewrites it.
struct GunlukSatir {
    std::array<QString, GunlukSutun::Sayi> h;
    std::array<QString, GunlukSutun::Sayi> kayitli;
    QString belge;
    // The version of the stored posting as loaded or last saved here; a save over another
    // version refuses the row.
    QString surum;
    bool bosMu() const;
    bool belgeninMi() const { return !belge.isEmpty(); }
    // The row number the grid writes is no content of the row.
    bool degistiMi() const;
};

// Told how far a long read or save has come: done of all (all 0 while unknown).
using Ilerleme = std::function<void(int yapilan, int toplam)>;

// The month of the period box: its first two characters; none when they are no month.
std::optional<int> donemAyi(const QString& donem);

// Whether a figure cell holds the figure it held before, typed again in other digits or not
// ("120" over "120,00").
bool ayniRakam(const QString& yeni, const QString& eski);

// The live postings of that month of the working year, by date and number; the last 20 unless
// `tumu`. Month 0 (carried forward) has none. A stock row shows its stored price with every
// decimal it holds; a line stored in its card's second unit shows its first-unit quantity
// beside its price per first unit, which come to its stored amount to the kuruş.
std::vector<GunlukSatir> gunlukAyi(const QSqlDatabase& db, int ay, bool tumu,
                                   const Ilerleme& ilerleme = {});
inline constexpr int SonKayitSayisi = 20;

// An account text "main.group.id" as its key; none when it has no three parts.
std::optional<HesapUclusu> hesapMetniOku(const QString& metin);
// Whether a row pairs a stock or sales account with a customer or supplier.
bool faturaTipiMi(const QString& borc, const QString& alacak);

// The outcome of one save: rows refused (1-based, with the reason), rows written.
struct SatirReddi {
    int satir;
    QString mesaj;
};
struct GunlukKayitSonucu {
    std::vector<SatirReddi> redler;
    int yazilan = 0;
};

// Completes the rows' empty cells with their defaults, checks every row and writes the new
// and changed rows that pass in one transaction; a refused row stays unposted and keeps its
// cells (a stored row another user changed or voided since it was loaded is refused with
// SurumMesaji::Belge). After the commit each written row holds its record number and version,
// and a price typed on a stock row as it was stored. A quantity, price or amount typed over a
// line stored in its card's second unit makes it a first-unit line at the price per first unit
// the row shows; with none of them changed, the line stays as stored.
// Throws VeriHatasi (then nothing is written and no row changes).
GunlukKayitSonucu gunlukKaydet(const QSqlDatabase& db, std::vector<GunlukSatir>& satirlar,
                               const UstKurlar& kurlar, const QDate& bugun,
                               const Ilerleme& ilerleme = {});

// The lookup panel's lists: rows of code and up to three columns.
struct BakmaSatiri {
    QString kod;
    QString s1;
    QString s2;
    QString kdv;
};
// Groups whose "main.group." starts with the text, and the stock groups under "600.".
std::vector<BakmaSatiri> grupAra(const QSqlDatabase& db, const QString& metin,
                                 const QString& ad = QString());
// Live current accounts, other accounts, stock cards and their "600." rows starting with it;
// `ad` narrows by name.
std::vector<BakmaSatiri> hesapAra(const QSqlDatabase& db, const QString& metin,
                                  const QString& ad = QString());
// The same rows a page at a time, in the same order (equal codes ordered by their other
// columns): the panel reads the first page on a keystroke and the next as it scrolls to the end.
// A row holds BakmaSatiri's fields.
inline constexpr int BakmaSayfasi = 64;
SayfaliModel::Okuyucu hesapAraSayfalari(const QSqlDatabase& db, const QString& metin,
                                        const QString& ad = QString(), int sayfa = BakmaSayfasi);
// "code - caption" of every document type.
QStringList evrakTurleri(const QSqlDatabase& db);

}  // namespace onm
