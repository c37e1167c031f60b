#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/TaksitPlani.h"
#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"

namespace onm {

// What the document windows' save and delete say alike.
namespace BelgeMesaji {
inline const QString TurSeciniz = QStringLiteral("Lütfen İşlem Türünü Seçiniz");
inline const QString HesapSeciniz = QStringLiteral("Lütfen Geçerli Bir Hesap Seçiniz");
inline const QString EksikBilgi = QStringLiteral("Eksik Bilgi Girişi...");
inline const QString Kaydediliyor = QStringLiteral("Kaydediliyor...");
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString KayitBulunamadi = QStringLiteral("Kayıt Bulunamadı");
inline const QString TaksitYetkisiYok =
    QStringLiteral("Taksitli Satış Formuna Giriş Yetkiniz Yok.");
// A save that would void the document's instalment plan, which changed since the window read it.
inline const QString PlanDegismis = QStringLiteral(
    "Belgenin taksit planı siz belgeyi açtıktan sonra değiştirildi; belge kaydedilmedi. Lütfen "
    "belgeyi yeniden açınız.");
// The proposed number was taken by another user while the window was open.
inline QString baskaNumarayla(const QString& no) {
    return QStringLiteral(
               "Önerilen numarayı başka bir kullanıcı aldı. Belge %1 numarasıyla "
               "kaydedildi.")
        .arg(no);
}
}  // namespace BelgeMesaji

// The refusals every stock document's save shares, each in the document's own words.
struct BelgeMesajlari {
    QString numaraYok;
    QString hesapSeciniz;
    QString tarihHatali;
    QString kalemYok;
    QString gecersizPara;
    QString kurYok;
    QString numaraKullanimda;
};

// The lines a save posts: up to the first without a stock card.
int kaydedilecekKalemSayisi(const EvrakModeli& m);

// What must hold before anything of the document is written: number, account, date, at least
// one line, a known currency with a rate. The refusal, or nothing. Without a `numaraYok` text an
// empty number passes: the save draws one.
std::optional<QString> belgeOnDenetimi(const EvrakModeli& m, const BelgeMesajlari& mesaj);

// Live rows of another document under the number refuse the save (KayitReddi); the document's
// own stored number passes. Serialised with every other save's check (belgeNumarasiniKilitle).
void numaraKullanilabilir(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                          const QString& mesaj);

// The number a document is saved under. A number the window proposed for a new document
// (`onerilenNo`) is kept as text, stored as proposed while it is free; taken by another user
// meanwhile, it gives way to the next free number of its shape (ilkBosNumara). A typed number
// that is taken refuses the save as numaraKullanilabilir does.
QString kayitNumarasi(const QSqlDatabase& db, const EvrakBasligi& b, const QString& mesaj);

// The document's options row, kept under its number and document type (EvrakKodu::kimlikTuru
// of `evrakKodu`), moved to the new number when a stored document is renumbered, replacing the
// row a deleted document left there; a new document takes over (rewrites) the row a deleted one
// of its number and type left. The caller has refused a number a live document holds. A caller that
// passes no type writes the row every type of the number falls back on (secenekSatiriOku).
// With VAT included `kdvDahilTutar` is the sum of the line amounts as they showed (the lines
// store their nets, which cannot give it back to the kuruş); none otherwise.
void secenekSatiriYaz(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                      const EvrakSecenekleri& s, int evrakKodu = EvrakKodu::Evrak_Yok,
                      const std::optional<Ondalik>& kdvDahilTutar = std::nullopt);
// The row of a document in the model, with the sum of its posted lines' amounts when they
// include VAT.
void secenekSatiriYaz(const QSqlDatabase& db, const QString& no, const QString& kayitliNo,
                      const EvrakModeli& m, int evrakKodu);

struct SecenekSatiri {
    EvrakSecenekleri secenekler;
    std::optional<Ondalik> kdvDahilTutar;
};
// The options row of the document of that number and type: its own row, else the untyped row
// of the number; none when there is neither.
std::optional<SecenekSatiri> secenekSatiri(const QSqlDatabase& db, const QString& no,
                                           int evrakKodu);

// The options of the document of that number and type: its own row, else the untyped row of
// the number; false (and `s` unchanged) when there is neither.
bool secenekSatiriOku(const QSqlDatabase& db, const QString& no, int evrakKodu,
                      EvrakSecenekleri& s);

// First thing inside a save's transaction (kayitDurumu): a stored document (the model's
// `kayitliNo`) must still be the version the model loaded, else the save is refused
// (KayitReddi) and writes nothing. Lines another document took over answer in the document's
// own words (DegismisKalemMesaji), any other change or a deletion with SurumMesaji::Belge. A
// model that loaded nothing under its stored number becomes a new document
// (yeniBelgeyeCevir): the save's number check then refuses a number a live posting holds.
void belgeSurumunuDenetle(const QSqlDatabase& db, EvrakModeli& m, const QList<int>& evrakKodlari);

// First thing inside a delete's or void's transaction (kayitDurumu): the document of `no` under
// `evrakKodlari` (the first its own) must still be the version `yuklenen` the window loaded,
// else the delete is refused (KayitReddi) and voids nothing: SurumMesaji::Belge when another
// user changed or deleted it since, SurumMesaji::Acilmamis for a live document the window
// never loaded. A window that loaded nothing and finds nothing goes on, to void nothing.
void silinecekBelgeyiDenetle(const QSqlDatabase& db, const QString& no,
                             const QList<int>& evrakKodlari, const QString& yuklenen);

// The group a document's save writes its party under, its card locked first (`kartGruplari`,
// cariKartiniKilitle): the card's as it stands, or the group the window read where the stored
// document (the header's `kayitliNo` under `evrakKodlari`) stands under it (yazilacakCariGrubu).
QString belgeninCariGrubu(const QSqlDatabase& db, const EvrakBasligi& b,
                          const QStringList& kartGruplari, const QList<int>& evrakKodlari);

// What every line of the model shares when posted under `no`.
KalemOrtak kalemOrtagi(const EvrakModeli& m, const QString& no, const QString& kayitliNo);

// The lines' amounts as posted, in line order: the amount and unit price in YTL as the grid
// holds them, and the foreign amount at the document's rate. When prices include VAT the amount
// is the line's net (kdvDahilNetler) and the price its net, and the amount and price as they
// showed are kept beside them.
std::vector<KalemTutarlari> kalemTutarlari(const EvrakModeli& m);
// The foreign amount of a YTL amount at the document's rate.
void dovizTutari(KalemTutarlari& t, const Ondalik& tutar, const EvrakModeli& m);

// Posts every line of the model and writes the record numbers, lots and costs back into it.
// Answers the YTL amounts of the lines as posted.
Ondalik kalemleriYaz(KalemKaydedici& kaydedici, EvrakModeli& m, const KalemOrtak& ortak);

// The row of a document family's type table (rows with a type text `ad` and a line policy
// `kalem`) for a type text or a document type; none for any other.
template <typename Tur>
const Tur* belgeTuru(std::span<const Tur> tablo, const QString& ad) {
    const auto t =
        std::find_if(tablo.begin(), tablo.end(), [&](const Tur& r) { return r.ad == ad; });
    return t == tablo.end() ? nullptr : &*t;
}
template <typename Tur>
const Tur* belgeTuru(std::span<const Tur> tablo, int evrakKodu) {
    const auto t = std::find_if(tablo.begin(), tablo.end(),
                                [&](const Tur& r) { return r.kalem.evrakKodu == evrakKodu; });
    return t == tablo.end() ? nullptr : &*t;
}

// Runs a document's save on a copy of the model in one transaction: answers the refusal
// (nothing written, the model unchanged) or nothing, and only then the model takes the record
// numbers and the version it wrote. The document's types (`evrakKodlari`, the first its own)
// name what the model loaded: another version refuses the save before anything is written
// (belgeSurumunuDenetle). Throws VeriHatasi after rolling back.
std::optional<QString> belgeyiKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                     const QList<int>& evrakKodlari,
                                     const std::function<void(EvrakModeli&)>& yaz);

// A document family's save: the type of the model's type text (none: "Lütfen İşlem Türünü
// Seçiniz"), the checks before anything is written, then `yaz` for that type on a copy in one
// transaction, as belgeyiKaydet runs it.
template <typename Tur>
std::optional<QString> turuylaKaydet(const QSqlDatabase& db, EvrakModeli& model, const Tur* tur,
                                     const BelgeMesajlari& mesaj,
                                     const std::function<void(EvrakModeli&, const Tur&)>& yaz) {
    if (tur == nullptr) {
        return BelgeMesaji::TurSeciniz;
    }
    if (const auto ret = belgeOnDenetimi(model, mesaj)) {
        return ret;
    }
    return belgeyiKaydet(db, model, {tur->kalem.evrakKodu},
                         [&](EvrakModeli& kopya) { yaz(kopya, *tur); });
}

}  // namespace onm

namespace onm {

// Voids the live records of the document of that number and type with the user who did it;
// how many it voided.
int belgeKayitlariniIptalEt(const QSqlDatabase& db, const QString& no, int evrakKodu,
                            const QString& kullanici);

// The party of the stored sales document of that number and type (the current account its
// live records debit); none when nothing of it is stored.
std::optional<TaksitSahibi> satisBelgesininSahibi(const QSqlDatabase& db, const QString& no,
                                                  int evrakKodu);

// Voids the live instalment rows of the plan (of its type only, when it has one) while they are
// still the version `planSurumu` the window read: another user's plan made or changed since is
// refused with BelgeMesaji::PlanDegismis (thrown as a KayitReddi) and nothing is voided. A plan
// the window never read (no version, or one of another number or party) is voided.
void gorulenPlaniIptalEt(const QSqlDatabase& db, const TaksitSahibi& plan,
                         const QString& planSurumu);

// Voids the document's records as belgeKayitlariniIptalEt does and, when `planli`, the plan of
// the party they debited; how many records it voided. Takes the number series first (after the
// card and the document's rows, silinecekBelgeyiDenetle), as a save does before its first row. The
// plan is voided only while it is the version `planSurumu` the window loaded (kayitDurumu): a plan
// changed since is refused with BelgeMesaji::PlanDegismis (thrown as a KayitReddi, so nothing is
// voided); no version is a caller that read no plan, and a plan stored then goes with its document.
int belgeyiVePlaniniIptalEt(const QSqlDatabase& db, const QString& no, int evrakKodu,
                            const QString& kullanici, bool planli, const QString& planSurumu = {});

// The plan window the document window opened hands back the version its save or delete left
// (TaksitPlaniFisi::surum): the document `m` takes it as its plan's version when it is the
// version of the plan of the stored document (its number and party, the plan type `evrakKodu`),
// so the window's own next save or delete is not refused for its own plan. A version of another
// plan is left; whether it was taken.
bool planSurumunuAl(EvrakModeli& m, int evrakKodu, const QString& surum);

// The plans' lock (planKilidiniAl) for the save of a sales document that will reach a plan
// (taksitPlaniniIzle): the stored document's own, `eski`, which it carries or voids, or, saved
// without instalments, a live plan under its number `yeni`, which it voids. Taken right after
// the number series, before the save writes a row: its lines move the party's balance, which a
// plan's writer moves after the plans' lock (a down payment, a collection).
void belgeninPlanKilidiniAl(const QSqlDatabase& db, const std::optional<TaksitSahibi>& eski,
                            const TaksitSahibi& yeni, bool taksitli);

// After a sales document of `eski` (its stored number, party and type, none for a new
// document) is saved as `yeni`: with instalments the stored plan follows the document to its
// new number and type (never onto a live plan of the party and type standing there: that is
// refused with TaksitPlaniMesaji::NumaradaPlanVar, thrown as a KayitReddi), a plan of another
// party is voided; without instalments the plans of both
// are voided. Plans of other document types under the number are left alone. A plan is voided
// only while it is the version `planSurumu` the window read (kayitDurumu; BelgeMesaji::
// PlanDegismis is thrown as a KayitReddi otherwise); afterwards `planSurumu` holds the plan of
// `yeni` as the save leaves it. The plan's rows are locked last, after the document's own rows
// and numbers.
void taksitPlaniniIzle(const QSqlDatabase& db, const std::optional<TaksitSahibi>& eski,
                       const TaksitSahibi& yeni, bool taksitli, QString& planSurumu);

}  // namespace onm
