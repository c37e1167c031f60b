/*
 * Collects, reloads and voids the cash receipt that pays one instalment, and prepares the printed
 * receipt's cells. The receipt itself is kept by the cash functions; the code here ties it to the
 * instalment and guards that tie. Saving and voiding each run in one transaction that takes the
 * account cards' locks first and the plans' lock second, and checks the instalment only after
 * that. The instalment's version travels with the window's slip: a save compares it, and the new
 * one is read before the commit. Saving and loading work on a copy of the slip, so a refusal
 * leaves the window's data as it was.
 */
#include "instalments/TaksitTahsilati.h"

#include "cash/KasaMakbuzu.h"
#include "cash/KasaOrtak.h"
#include "core/CariGrubu.h"
#include "core/Kodlar.h"
#include "core/Surum.h"
#include "core/TaksitPlani.h"
#include "core/YaziyaCevir.h"
#include "instalments/TaksitIslemleri.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

std::optional<qlonglong> taksitNumarasi(const QString& id) {
    return kayitNumarasi(id);
}

// The instalment's own account, when the credit box names it by its title, complete or short:
// a title shared by several accounts then still finds the customer of the plan.
std::optional<KasaHesabi> taksidinHesabi(const QSqlDatabase& db, qlonglong taksitId,
                                         const QString& ad) {
    // The join goes through the plan's group and account key, so the title merely confirms the
    // account and cannot lead to another customer. A title that fits neither form gives none.
    Sorgu s(db,
            QStringLiteral("SELECT h.Ana_Hs, h.Grupkod, h.MID1, h.TAMUNVAN FROM Taksit_H t JOIN "
                           "Hesaplar h ON h.MID1 = t.MID1 AND h.Grupkod = t.Grup_Kodu AND "
                           "h.Sil = 0 WHERE t.ID = ? AND (h.TAMUNVAN = ? OR h.UNVAN = ?)"),
            {taksitId, ad, ad});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                      s.deger(3).toString()};
}

// The live collection posting that pays a live instalment; the instalment's ID.
std::optional<qlonglong> bagliTaksit(const QSqlDatabase& db, qlonglong kayitNo,
                                     const QString& taksitId) {
    // Both sides must be live, the posting a cash collection and the line a real instalment:
    // number 0, the down payment, is left out. Other cash postings are therefore not found here.
    Sorgu s(db,
            QStringLiteral("SELECT t.ID FROM Taksit_H t JOIN Kayit k ON k.Kayit_No = t.Kayit_No "
                           "WHERE k.Kayit_No = ? AND k.Sil = 0 AND k.islem_Kod = ? AND "
                           "t.Sil = 0 AND t.Taksit_Sayisi > 0 ORDER BY t.ID"),
            {kayitNo, IslemKodu::Nakit_Tahsilat});
    s.calistir();
    while (s.sonraki()) {
        const qlonglong id = s.deger(0).toLongLong();
        // A blank ID accepts the lowest linked instalment. With 12 and 15 linked to the posting,
        // blank gives 12, "15" gives 15 and "20" gives none; an ID that cannot be read matches
        // nothing.
        if (taksitId.trimmed().isEmpty() || taksitNumarasi(taksitId) == id) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TahsilatIslemHesaplari> islemHesaplari(const QSqlDatabase& db,
                                                     const QString& islemAdi) {
    // An unknown transaction name gives none, which the caller can tell apart from a transaction
    // with empty account lists.
    const std::optional<KasaIslemTanimi> islem = kasaIslemTanimi(db, islemAdi);
    if (!islem) {
        return std::nullopt;
    }
    TahsilatIslemHesaplari h;
    for (const KasaHesabi& a :
         kasaHesaplari(db, islem->alacakAna, &h.bosAdlar, CariBasligi::TamUnvan)) {
        // Code "000" is dropped from the credit list only under the customer and supplier main
        // accounts; under another main account the same code stays selectable.
        const bool cari = a.ana == AnaHesapKodu::Alicilar || a.ana == AnaHesapKodu::Saticilar;
        if (!cari || a.kod != QLatin1String("000")) {
            h.alacak << a;
        }
    }
    // The debit side passes no list for bosAdlar, so the names gathered there come from the credit
    // side alone.
    h.borc = kasaHesaplari(db, islem->borcAna, nullptr, CariBasligi::TamUnvan);
    h.msj1 = islem->msj1;
    h.msj2 = islem->msj2;
    return h;
}

QString tahsilatMesaji(double taksitTutari, const QString& taksitParaBirimi, const QString& doviz,
                       const QString& tahsilEdilen) {
    const std::optional<QString> maske = dovizMaskesi(doviz);
    // The currency collected chooses the mask for both amounts. If it has none, the instalment's
    // mask formats the instalment and the collected amount stays blank.
    const QString m = maske.value_or(dovizMaskesi(taksitParaBirimi).value_or(QString()));
    const QString alinan = maske ? sayiBicimle(tutarOku(tahsilEdilen), m) : QString();
    return QStringLiteral(" Taksit Ödemesi= ") + sayiBicimle(taksitTutari, m) +
           QStringLiteral(" ") + taksitParaBirimi + QStringLiteral("   TahSilat Yapılan= ") +
           alinan + QStringLiteral("  ") + taksitParaBirimi;
}

std::optional<QString> taksitTahsilatKaydet(const QSqlDatabase& db, TaksitTahsilatFisi& fis,
                                            QString& mesaj) {
    const Tutarlar tutar = tutarlariOku(fis.kasa.ytl, fis.kasa.usd, fis.kasa.euro, fis.kasa.kur);
    // One non-zero amount in any of the three currencies is enough to go on. Tested before the
    // transaction opens, so an empty slip takes no locks.
    if (tutar.ytl == 0 && tutar.usd == 0 && tutar.euro == 0) {
        return KasaMesaji::TutarGiriniz;
    }
    const std::optional<qlonglong> taksitId = taksitNumarasi(fis.taksitId);
    if (!taksitId) {
        return TaksitTahsilatMesaji::TaksitBulunamadi;
    }
    Islem is(db);
    // The cards first, the plan's and the receipt's; then the plans' lock in the instalment's
    // row's place, then the row, the posting and its number: a save of the plan's document
    // reaches the plan after its lines have moved the customer's balance, which the receipt
    // moves too.
    cariKartlariniKilitle(
        db,
        kasaFisininCarileri(db, fis.kasa)
            << tekDeger(db, QStringLiteral("SELECT MID1 FROM Taksit_H WHERE ID = ?"), {*taksitId})
                   .toString());
    planKilidiniAl(db);
    // Compared only after the locks are held; tested earlier, the row could still change between
    // the check and the save. A row reported as new means that the instalment the window shows is
    // not there.
    switch (kayitDurumu(db, taksitKaynagi(*taksitId), fis.taksitSurumu)) {
        case KayitDurumu::Yeni:
            return TaksitTahsilatMesaji::TaksitBulunamadi;
        case KayitDurumu::Degismis:
            return TaksitTahsilatMesaji::TaksitDegismis;
        default:
            break;
    }
    // The left join keeps the instalment when nothing live pays it: the third column is then null,
    // also when the link names a voided posting, and the instalment can be collected again.
    Sorgu t(db,
            QStringLiteral("SELECT t.Para_Birim, t.Tutar, k.Kayit_No FROM Taksit_H t LEFT JOIN "
                           "Kayit k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0 WHERE t.ID = ?"),
            {*taksitId});
    t.calistir();
    if (!t.sonraki()) {
        return TaksitTahsilatMesaji::TaksitBulunamadi;
    }
    const QString paraBirimi = t.deger(0).toString().trimmed();
    const double taksitTutari = t.deger(1).toDouble();
    // A second collection would credit the customer twice and leave the first tied to nothing.
    if (fis.kasa.kayitNo.trimmed().isEmpty() && !t.deger(2).isNull()) {
        return TaksitTahsilatMesaji::TahsilEdilmis;
    }
    // The steps below fill in the account and the receipt number on this copy; fis takes them over
    // only after the commit.
    TaksitTahsilatFisi yeni = fis;
    // An account already chosen stands; the lookup by title serves only a box filled without a
    // choice.
    if (!yeni.kasa.alacakli) {
        yeni.kasa.alacakli = taksidinHesabi(db, *taksitId, yeni.kasa.alacakliAdi);
    }
    if (!yeni.kasa.kayitNo.isEmpty()) {
        // Only the collection shown is rewritten, never another posting of that number.
        const std::optional<qlonglong> no = kayitNumarasi(yeni.kasa.kayitNo);
        if (!no || !bagliTaksit(db, *no, QString())) {
            return KasaMesaji::IslemBulunamadi;
        }
    }
    // The receipt stands where the instalment it pays stands.
    const auto taksitGrupta = [&](const QString& grup) {
        return tekDeger(db, QStringLiteral("SELECT 1 FROM Taksit_H WHERE ID = ? AND Grup_Kodu = ?"),
                        {*taksitId, grup})
            .isValid();
    };
    if (const std::optional<QString> ret = kasaFisiniKaydet(db, yeni.kasa, taksitGrupta)) {
        return ret;
    }
    // Must follow the receipt's save: a new receipt has a blank number until then, and a blank
    // text would convert to 0 and link the instalment to no posting.
    taksidiTahsilataBagla(db, *taksitId, yeni.kasa.kayitNo.toLongLong());
    const QString& doviz = yeni.kasa.doviz;
    // Picks the box of the currency collected in; whatever is neither USD nor EURO is read from
    // the YTL box.
    const QString& alinan = doviz == DovizUsd    ? yeni.kasa.usd
                            : doviz == DovizEuro ? yeni.kasa.euro
                                                 : yeni.kasa.ytl;
    const QString metin = tahsilatMesaji(taksitTutari, paraBirimi, doviz, alinan);
    // Read after the link is written and inside the transaction, so the window holds the version
    // of the row as this save leaves it, not one from a later change by someone else.
    yeni.taksitSurumu = surumOku(db, taksitKaynagi(*taksitId));
    is.onayla();
    fis = yeni;
    mesaj = metin;
    return std::nullopt;
}

std::optional<QString> taksitTahsilatYukle(const QSqlDatabase& db, const QString& kayitNo,
                                           TaksitTahsilatFisi& fis) {
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    if (!no) {
        return KasaMesaji::IslemBulunamadi;
    }
    // Held until the function returns, so the link, the receipt and the instalment's version are
    // all read under it.
    const TutarliOkuma tutarli(db);
    // Whatever instalment the window held: the collection brings its own.
    const std::optional<qlonglong> taksit = bagliTaksit(db, *no, QString());
    // A posting that pays no live instalment is refused here, even if it exists as an ordinary
    // cash receipt.
    if (!taksit) {
        return KasaMesaji::IslemBulunamadi;
    }
    TaksitTahsilatFisi yeni = fis;
    if (const std::optional<QString> mesaj =
            kasaYukle(db, kayitNo, yeni.kasa, CariBasligi::TamUnvan)) {
        return mesaj;
    }
    yeni.taksitId = QString::number(*taksit);
    yeni.taksitSurumu = surumOku(db, taksitKaynagi(*taksit));
    fis = yeni;
    return std::nullopt;
}

std::optional<QString> taksitTahsilatSil(const QSqlDatabase& db, const QString& kayitNo,
                                         const QString& taksitId, const QString& yuklenen,
                                         QString* taksitSurumu) {
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    if (!no) {
        return KasaMesaji::IslemBulunamadi;
    }
    Islem is(db);
    // Reopening the instalment changes its plan as a collection does: the same locks first.
    cariKartlariniKilitle(db, postalarinCarileri(db, {QStringLiteral("k.Kayit_No = ?"), {*no}}));
    planKilidiniAl(db);
    // Looked up before the void because bagliTaksit finds live postings only; afterwards the
    // instalment, whose version is needed below, could no longer be reached. A given ID must be
    // one this posting pays.
    const std::optional<qlonglong> taksit = bagliTaksit(db, *no, taksitId);
    if (!taksit) {
        return KasaMesaji::IslemBulunamadi;
    }
    // yuklenen goes on to the cash side's own check; its refusal returns before the commit.
    if (const std::optional<QString> ret = kasaSil(db, kayitNo, yuklenen)) {
        return ret;
    }
    // Callers that keep no instalment on screen may pass null; the others get the version as it
    // stands after the void.
    if (taksitSurumu != nullptr) {
        *taksitSurumu = surumOku(db, taksitKaynagi(*taksit));
    }
    is.onayla();
    return std::nullopt;
}

QMap<QString, QVariant> taksitMakbuzHucreleri(const QSqlDatabase& db, const TaksitMakbuzu& g) {
    // The common heading comes first, since a later insert under the same cell replaces what it
    // put there.
    QMap<QString, QVariant> h = makbuzBasligi(db);
    h.insert(QStringLiteral("I2"), g.tarih);
    h.insert(QStringLiteral("A6"), QStringLiteral("TAHSİLAT MAKBUZU"));
    QString cumle = QStringLiteral("  Sayın ") + g.alacakliAdi + QStringLiteral(" den ") +
                    g.aciklama + QStringLiteral(" mahsuben Yalnız ");
    // Without an amount, A7 is not set here and the sentence runs on without the sum in words. A
    // foreign amount carries its currency after the figures, a YTL one the figures alone.
    if (const auto t = makbuzTutari(g.doviz, g.ytl, g.usd, g.euro)) {
        cumle += QStringLiteral(" ") + t->yazi;
        h.insert(QStringLiteral("A7"),
                 t->yabanci ? t->rakam + QStringLiteral(" ") + g.doviz : t->rakam);
    }
    cumle += QStringLiteral("  alınmıştır.");
    h.insert(QStringLiteral("A10"), cumle);
    return h;
}

}  // namespace onm
