/*
 * Saves, reads back and voids cash postings, and recalculates the amount boxes as they are left. A
 * window's save enters at kasaFisiniKaydet, which locks the cards, compares the version and
 * settles the account groups, then hands a copy to kasaKaydet; that checks the entry, fills the
 * buffer from kayitTamponu() and has Kaydedici write it. A refusal is returned as its message and
 * an empty optional means success, while run-time errors are thrown. Saving and loading work on a
 * copy of the KasaFisi and assign it back at the end, so a refused or failed call leaves the
 * caller's entry as it was. The box conversions touch no database and report a failed step by
 * writing "0" into a box.
 */
#include "cash/KasaIslemleri.h"

#include <cmath>

#include "cash/KasaOrtak.h"
#include "core/CariGrubu.h"
#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Reads by position: a query handed to this must select main account, group, id and name first, in
// that order. Further columns, such as the rank in hesapAdiyla, are ignored.
KasaHesabi hesapSatiri(Sorgu& s) {
    return {s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
            s.deger(3).toString()};
}

// The side a box names: the key it carries, or the account its typed name finds.
std::optional<KasaHesabi> taraf(const QSqlDatabase& db, const std::optional<KasaHesabi>& anahtar,
                                const QString& ad) {
    // A key is taken as it is, without a query. The lookup by name is the fallback, because a
    // title may belong to several accounts and would then give the first of them.
    if (anahtar) {
        return anahtar;
    }
    return hesapAdiyla(db, ad);
}

// The column of the title, never from input.
QLatin1String baslikSutunu(CariBasligi baslik) {
    // A column name cannot be bound as a parameter, so it is put into the SQL text with arg().
    // Choosing between two literals keeps typed text out of the statement.
    return baslik == CariBasligi::TamUnvan ? QLatin1String("TAMUNVAN") : QLatin1String("UNVAN");
}

// A posting kind may carry no document code. NULL compared with = matches no row, so that case is
// answered without a query.
bool evrakTuruVar(const QSqlDatabase& db, const QVariant& evrakKodu) {
    if (evrakKodu.isNull() || !evrakKodu.isValid()) {
        return false;
    }
    return tekDeger(db, QStringLiteral("SELECT Evrak_Kodu FROM Evrak_Turu WHERE Evrak_Kodu = ?"),
                    {evrakKodu})
        .isValid();
}

void tamponuDoldur(KayitTamponu& t, const KasaFisi& fis, const KasaIslemTanimi& islem,
                   const KasaHesabi& borc, const KasaHesabi& alacak, const Tutarlar& tutar) {
    // Every field of an earlier posting goes: no discount, VAT or purchase link of another
    // document reaches a cash posting.
    t.sifirla();
    t.Tarih = fis.tarih;
    // Debit goes first and credit second. Both arguments have the same type, so swapping them
    // would still compile and would reverse the posting.
    t.taraflariYaz(borc.uclusu(), alacak.uclusu());
    t.Evrak_Kodu = islem.evrakKodu;
    t.Evrak_No = fis.evrakNo;
    t.islem_Kod = islem.kod;
    t.Aciklama = fis.aciklama;
    t.islem_Dvz = fis.doviz;
    tutarlariYaz(t, tutar);
    // A posting without a due date falls due on its own date; kasaYukle fills in a NULL due date
    // the same way.
    t.Vade = tarihMetni(fis.vade.isValid() ? fis.vade : fis.tarih);
}

// Writes the posting: new, or the one of `hedef` rewritten. Answers its number.
QVariant yaz(const QSqlDatabase& db, KayitTamponu& t, std::optional<qlonglong> hedef) {
    // The buffer carries data both ways: HedefKayitNo must be set before the call, and SonKayitNo
    // is read after it as the number of the posting, new or rewritten.
    Kaydedici kaydedici(db, t);
    if (hedef) {
        t.HedefKayitNo = QString::number(*hedef);
        kaydedici.CARIHGUNCELLE();
    } else {
        t.HedefKayitNo = QString();
        kaydedici.CARIHEKLE();
    }
    return t.SonKayitNo;
}

// A conversion step: a box or rate that does not read as a number, a zero rate it divides by
// or a result out of range ends the handler.
struct Donusumsuz {};

// Throwing instead of returning an empty value lets the conversions nest their reads, as in
// bol(oku(a), oku(b)), without testing each one.
double oku(const QString& metin) {
    const std::optional<double> d = sayiOku(metin.trimmed());
    if (!d) {
        throw Donusumsuz{};
    }
    return *d;
}

// The zero test covers a missing rate, and the finite test covers a quotient too large for a
// double, such as 1e308 / 0.1.
double bol(double pay, double payda) {
    if (payda == 0) {
        throw Donusumsuz{};
    }
    const double sonuc = pay / payda;
    if (!std::isfinite(sonuc)) {
        throw Donusumsuz{};
    }
    return sonuc;
}

// Two finite factors can still overflow: 1e200 * 1e200 gives infinity, which must not reach a box
// as text.
double carp(double a, double b) {
    const double sonuc = a * b;
    if (!std::isfinite(sonuc)) {
        throw Donusumsuz{};
    }
    return sonuc;
}

// A box holding nothing but spaces counts as empty too. It runs before oku so that a cleared box
// reads as zero.
void bosIseSifir(QString& kutu) {
    if (kutu.trimmed().isEmpty()) {
        kutu = SifirTutar;
    }
}

// Runs one conversion and puts "0" into `hataKutusu` when a step fails. Boxes written before the
// failing step keep their new text and later ones their old text: 100 YTL under USD with a rate of
// 0 fails in the division, so the YTL box becomes "0" and the USD and euro boxes stay as they
// were. Exceptions other than Donusumsuz pass through.
template <typename Is>
void donustur(QString& hataKutusu, Is&& is) {
    try {
        is();
    } catch (const Donusumsuz&) {
        hataKutusu = QStringLiteral("0");
    }
}

}  // namespace

// Finds the sides with the same taraf() that kasaKaydet uses, so the cards to lock follow the same
// rule as the accounts to write.
QStringList kasaFisininCarileri(const QSqlDatabase& db, const KasaFisi& fis) {
    const std::optional<KasaHesabi> borclu = taraf(db, fis.borclu, fis.borcluAdi);
    const std::optional<KasaHesabi> alacakli = taraf(db, fis.alacakli, fis.alacakliAdi);
    return cariTaraflari({&borclu, &alacakli});
}

QStringList cariTaraflari(std::initializer_list<const std::optional<KasaHesabi>*> yanlar) {
    QStringList idler;
    for (const std::optional<KasaHesabi>* yan : yanlar) {
        // A side that was not found or is not a current account adds nothing. An id standing on
        // both sides is listed twice.
        if (*yan && cariAnaHesapMi((*yan)->ana)) {
            idler << (*yan)->kod.trimmed();
        }
    }
    return idler;
}

void cariTaraflariniYaz(
    const QHash<QString, QStringList>& kartlar,
    std::initializer_list<std::optional<KasaHesabi>*> yanlar,
    const std::function<bool(const KasaHesabi& yan, const QString& grup)>& kayitBuGrupta) {
    for (std::optional<KasaHesabi>* yan : yanlar) {
        // A side without a key is skipped here although its name may be typed; kasaKaydet looks
        // that name up later and takes the group from the row it finds.
        if (!*yan || !cariAnaHesapMi((*yan)->ana)) {
            continue;
        }
        KasaHesabi& h = **yan;
        // The id is trimmed as cariTaraflari trims it, or the lookup in `kartlar` could miss. A
        // card not in `kartlar` gives an empty list of groups. The assignment changes the caller's
        // account through the reference.
        h.grup = yazilacakCariGrubu(h.grup, kartlar.value(h.kod.trimmed()),
                                    [&](const QString& grup) { return kayitBuGrupta(h, grup); });
    }
}

QStringList kasaIslemAdlari(const QSqlDatabase& db) {
    return ilkSutun(
        db,
        QStringLiteral("SELECT islem, islem_Kod FROM islem WHERE Hesap_Tur LIKE ? ORDER BY islem"),
        {QStringLiteral("%K%")});
}

// Nothing here requires the name to be unique: with several rows of one name, the order makes the
// lowest islem_Kod win each time.
std::optional<KasaIslemTanimi> kasaIslemTanimi(const QSqlDatabase& db, const QString& ad) {
    Sorgu s(
        db,
        QStringLiteral("SELECT islem_Kod, Evrak_Kodu, A_Ana_Hs, B_Ana_Hs, Msj1, Msj2 FROM islem "
                       "WHERE islem = ? ORDER BY islem_Kod"),
        {ad.trimmed()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    // The initialisers follow the field order of KasaIslemTanimi, so the A_ column lands in the
    // credit account and the B_ column in the debit account.
    return KasaIslemTanimi{s.deger(0).toInt(), s.deger(1), s.deger(2),
                           s.deger(3),         s.deger(4), s.deger(5)};
}

QList<KasaHesabi> kasaHesaplari(const QSqlDatabase& db, const QVariant& anaHesap, int* bosAdlar,
                                CariBasligi baslik) {
    if (anaHesap.isNull() || !anaHesap.isValid()) {
        throw VeriHatasi(HataNo::GecersizBos, QStringLiteral("İşlemin hesap numarası yok"));
    }
    const qlonglong ana = anaHesap.toLongLong();
    // The two tables name their columns differently, so the union is sorted by position: name,
    // then group, then id. `ana` is bound twice, once for each half, with the Hesap_Tur pattern
    // between them.
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs "
                           "WHERE Ana_Hs = ? AND Hesap_Tur LIKE ? "
                           "UNION SELECT Ana_Hs, Grupkod, MID1, %1 FROM Hesaplar "
                           "WHERE Ana_Hs = ? AND Sil = 0 ORDER BY 4, 2, 3")
                .arg(baslikSutunu(baslik)),
            {ana, QStringLiteral("%K%"), ana});
    s.calistir();
    QList<KasaHesabi> hesaplar;
    int bos = 0;
    while (s.sonraki()) {
        // NULL is what counts as nameless here; a name stored as empty text is still listed.
        if (s.deger(3).isNull()) {
            ++bos;
            continue;
        }
        hesaplar << hesapSatiri(s);
    }
    if (bosAdlar != nullptr) {
        *bosAdlar = bos;
    }
    return hesaplar;
}

// The constant fifth column ranks the halves, 0 for current accounts and 1 for the others, so a
// current account wins over an other account of the same name. Within a half the lowest main
// account, group and id win: a title found under 120 and 320 gives the one under 120. Current
// accounts are matched by UNVAN, not by TAMUNVAN.
std::optional<KasaHesabi> hesapAdiyla(const QSqlDatabase& db, const QString& ad) {
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, UNVAN, 0 FROM Hesaplar "
                           "WHERE UNVAN = ? AND Sil = 0 "
                           "UNION SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, 1 FROM Diger_Hs "
                           "WHERE Hesap_Adi = ? ORDER BY 5, 1, 2, 3"),
            {ad, ad});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return hesapSatiri(s);
}

std::optional<QString> hesapAdi(const QSqlDatabase& db, int ana, const QString& grup,
                                const QString& kod, CariBasligi baslik) {
    // The main account decides which table is asked, and there is no fallback to the other one. A
    // current account marked Sil is not found.
    const bool cari = cariAnaHesapMi(ana);
    const QString sql =
        cari ? QStringLiteral(
                   "SELECT %1 FROM Hesaplar WHERE Ana_Hs = ? AND Grupkod = ? AND "
                   "MID1 = ? AND Sil = 0")
                   .arg(baslikSutunu(baslik))
             : QStringLiteral(
                   "SELECT Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? "
                   "AND Hesap_Kodu = ?");
    const QVariant ad = tekDeger(db, sql, {ana, grup, kod});
    // A missing row and a row with a NULL name give the same answer, so kayitliHesap treats a
    // nameless account as gone.
    if (!ad.isValid() || ad.isNull()) {
        return std::nullopt;
    }
    return ad.toString();
}

std::optional<KasaHesabi> kayitliHesap(const QSqlDatabase& db, int ana, const QString& grup,
                                       const QString& kod, CariBasligi baslik) {
    const std::optional<QString> ad = hesapAdi(db, ana, grup, kod, baslik);
    return ad ? std::optional<KasaHesabi>(KasaHesabi{ana, grup, kod, *ad}) : std::nullopt;
}

std::optional<qlonglong> kayitNumarasi(const QString& metin) {
    const QString m = metin.trimmed();
    // isDigit also accepts the digits of other scripts, hence the limit to ASCII. Signs and
    // separators are refused as well: " 42 " gives 42, while "+5" and "1.000" give nothing. Empty
    // text passes this loop and is stopped by the conversion below, as is a number too long for
    // qlonglong.
    for (const QChar c : m) {
        if (!c.isDigit() || c.unicode() > 127) {
            return std::nullopt;
        }
    }
    bool tamam = false;
    const qlonglong no = m.toLongLong(&tamam);
    if (!tamam || no <= 0) {
        return std::nullopt;
    }
    return no;
}

// The inner joins already drop a posting that has no Cari_H row or whose kind is missing from
// islem. A kind not marked "K" still passes when its document code is one of the three listed.
bool kasaKaydiMi(const QSqlDatabase& db, qlonglong kayitNo) {
    return tekDeger(db,
                    QStringLiteral(
                        "SELECT k.Kayit_No FROM Kayit k "
                        "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                        "JOIN islem i ON i.islem_Kod = k.islem_Kod "
                        "WHERE k.Kayit_No = ? AND k.Sil = 0 "
                        "AND (i.Hesap_Tur LIKE ? OR k.Evrak_Kodu IN (%1, %2, %3)) "
                        "AND NOT EXISTS (SELECT 1 FROM Stok_H s WHERE s.Kayit_No = k.Kayit_No) "
                        "AND NOT EXISTS (SELECT 1 FROM Cek_ e WHERE e.Kayit_No = k.Kayit_No)")
                        .arg(EvrakKodu::Tahsilat_Makbuzu)
                        .arg(EvrakKodu::Tediye_Makbuzu)
                        .arg(EvrakKodu::Kredi_Karti_Fisi),
                    {kayitNo, QStringLiteral("%K%")})
        .isValid();
}

std::optional<QString> kasaKaydet(const QSqlDatabase& db, KasaFisi& fis) {
    // The amounts are parsed once, before the database is touched, and these numbers are what gets
    // written later; the texts in `fis` are not read for amounts again.
    const Tutarlar tutar = tutarlariOku(fis.ytl, fis.usd, fis.euro, fis.kur);
    if (tutar.ytl == 0 && tutar.usd == 0 && tutar.euro == 0) {
        return KasaMesaji::TutarGiriniz;
    }
    if (kurEksik(fis.doviz, tutar.kur)) {
        return DovizKuruGiriniz;
    }
    // An empty number means a new posting. Text that is not a number is refused rather than saved
    // as new, which would duplicate the posting the user meant to change.
    std::optional<qlonglong> hedef;
    if (!fis.kayitNo.trimmed().isEmpty()) {
        hedef = kayitNumarasi(fis.kayitNo);
        if (!hedef) {
            return KasaMesaji::IslemBulunamadi;
        }
    }
    const std::optional<KasaIslemTanimi> islem = kasaIslemTanimi(db, fis.islemAdi);
    if (!islem) {
        return KasaMesaji::IslemVeyaHesapHatali;
    }
    if (!evrakTuruVar(db, islem->evrakKodu)) {
        return KasaMesaji::EvrakTanimiYok;
    }
    const std::optional<KasaHesabi> alacak = taraf(db, fis.alacakli, fis.alacakliAdi);
    const std::optional<KasaHesabi> borc = taraf(db, fis.borclu, fis.borcluAdi);
    if (!alacak || !borc) {
        return KasaMesaji::IslemVeyaHesapHatali;
    }

    // This must be asked before `is` is created, since from then on a transaction is open in
    // either case and the answer would no longer tell who began it.
    const bool kendiIslemi = !Islem::acikMi(db);
    Islem is(db);
    if (kendiIslemi) {
        // Saved alone, its sides' cards come first (the one lock order, core/Surum.h); inside a
        // caller's save that caller has locked them.
        cariKartlariniKilitle(db, cariTaraflari({&borc, &alacak}));
    }
    // Tested inside the transaction and after the locks, before a document number is drawn or the
    // buffer is filled.
    if (hedef && !kasaKaydiMi(db, *hedef)) {
        return KasaMesaji::IslemBulunamadi;
    }
    KasaFisi yeni = fis;
    yeni.evrakNo = yeni.evrakNo.trimmed();
    if (yeni.evrakNo.isEmpty()) {
        // Drawn inside the save: a save that fails gives the number back with the rollback.
        const QVariant no = EVRNOAL(db, KasaSerisi, true);
        if (!no.isValid()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Evrak numarası alınamadı"));
        }
        // The series letter is put before the number drawn: 15 becomes "K15". A document number
        // the user typed is kept, trimmed.
        yeni.evrakNo = KasaSerisi + no.toString();
    }
    // This changes just the text handed back to the window; the rate written was parsed at the
    // start.
    if (yeni.kur.trimmed().isEmpty()) {
        yeni.kur = QStringLiteral("0");
    }
    KayitTamponu& t = kayitTamponu();
    tamponuDoldur(t, yeni, *islem, *borc, *alacak, tutar);
    const QVariant kayitNo = yaz(db, t, hedef);
    // The version is read after the write but before the commit, so it belongs to this save and
    // not to one another user makes right after it. The window needs it to save or void the
    // posting again.
    yeni.surum = surumOku(db, kayitKaynagi(kayitNo.toLongLong()));
    is.onayla();
    yeni.kayitNo = kayitNo.toString();
    fis = yeni;
    return std::nullopt;
}

std::optional<QString> kasaFisiniKaydet(const QSqlDatabase& db, KasaFisi& fis,
                                        const std::function<bool(const QString&)>& odenenGrupta) {
    // Opened before kasaKaydet is called, which then finds a transaction running and leaves out
    // its own locking. The locks, the version check and the write thus belong to one transaction.
    Islem is(db);
    // The cards of its sides before the posting's row (the one lock order, core/Surum.h).
    const QHash<QString, QStringList> kartlar =
        cariKartlariniKilitle(db, kasaFisininCarileri(db, fis));
    KasaFisi yazilan = fis;
    std::optional<qlonglong> yeniden;  // the stored posting the entry rewrites
    // An empty or unreadable number skips the version check; kasaKaydet then takes the empty one
    // as new and refuses the other.
    if (const std::optional<qlonglong> hedef = kayitNumarasi(fis.kayitNo)) {
        const KayitDurumu durum = kayitDurumu(db, kayitKaynagi(*hedef), fis.surum);
        if (durum == KayitDurumu::Ayni) {
            yeniden = hedef;
        }
        if (durum == KayitDurumu::Degismis) {
            return SurumMesaji::Belge;
        }
        // In this chain bagliKasaKaydi is reached by an unchanged posting and by an unloaded one
        // that is not a cash posting. A number cleared as new does not get there, having no stored
        // posting to be tied to.
        if (durum == KayitDurumu::Yeni) {
            yazilan.kayitNo.clear();  // a number typed, not loaded, that no posting has
        } else if (durum == KayitDurumu::Alinmis && kasaKaydiMi(db, *hedef)) {
            return SurumMesaji::Acilmamis;  // (another kind's posting: kasaKaydet refuses it)
        } else if (const std::optional<QString> ret = bagliKasaKaydi(db, *hedef)) {
            return ret;
        }
    }
    // A current account's side goes under its card's group now, unless the posting rewritten
    // or the record the entry pays stands under the group the window read ("Hayır").
    cariTaraflariniYaz(
        kartlar, {&yazilan.borclu, &yazilan.alacakli},
        [&](const KasaHesabi& h, const QString& grup) {
            // Each half is guarded: a new posting leaves `yeniden` empty, and a caller that pays
            // no record passes an empty function, which tests false. With neither, the answer is
            // no for every group.
            return (yeniden &&
                    postalarGrupta(db, {QStringLiteral("k.Kayit_No = ? AND k.Sil = 0"), {*yeniden}},
                                   h.kod, grup)) ||
                   (odenenGrupta && odenenGrupta(grup));
        });
    // kasaKaydet works on the copy whose number and groups are settled. On a refusal this returns
    // without onayla(), so the transaction is not confirmed.
    if (const std::optional<QString> ret = kasaKaydet(db, yazilan)) {
        return ret;
    }
    is.onayla();
    fis = yazilan;
    return std::nullopt;
}

std::optional<QString> bagliKasaKaydi(const QSqlDatabase& db, qlonglong kayitNo) {
    // The plan rewrites its down payment from its own boxes at each save, and the quick
    // document its payment from its total: a correction made here would be lost unseen.
    if (tekDeger(db,
                 QStringLiteral("SELECT ID FROM Taksit_H WHERE Kayit_No = ? AND Sil = 0 AND "
                                "Taksit_Sayisi = 0"),
                 {kayitNo})
            .isValid()) {
        // The plan is asked first, so a posting tied to both records is reported as a down
        // payment.
        return KasaMesaji::PesinatKaydi;
    }
    const QVariant belge = tekDeger(
        db, QStringLiteral("SELECT Evrak_No FROM Odeme_Bagi WHERE Odeme_Kayit_No = ?"), {kayitNo});
    if (belge.isValid()) {
        return KasaMesaji::hizliSatisOdemesi(belge.toString().trimmed());
    }
    return std::nullopt;
}

std::optional<QString> kasaYukle(const QSqlDatabase& db, const QString& kayitNo, KasaFisi& fis,
                                 CariBasligi baslik) {
    const TutarliOkuma tutarli(db);
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    if (!no || !kasaKaydiMi(db, *no)) {
        return KasaMesaji::IslemBulunamadi;
    }
    // Read before the boxes: should the posting change between the two reads, the window would
    // hold the older version and its save would be refused, instead of overwriting the change.
    const QString surum = surumOku(db, kayitKaynagi(*no));
    Sorgu s(db,
            QStringLiteral("SELECT c.Vade, k.Tarih, k.Evrak_No, i.islem, k.A_Hs, k.A_Gr, k.A_MID, "
                           "k.B_Hs, k.B_Gr, k.B_MID, c.Aciklama, c.islem_Dvz, c.Tutar_Ytl, "
                           "c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru FROM Kayit k "
                           "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                           "JOIN islem i ON i.islem_Kod = k.islem_Kod WHERE k.Kayit_No = ?"),
            {*no});
    s.calistir();
    if (!s.sonraki()) {
        return KasaMesaji::IslemBulunamadi;
    }
    KasaFisi yeni = fis;
    yeni.tarih = s.deger(1).toDate();
    // The fallback needs the posting date, so `tarih` has to be set first.
    yeni.vade = s.deger(0).isNull() ? yeni.tarih : s.deger(0).toDate();
    yeni.evrakNo = s.deger(2).toString();
    yeni.islemAdi = s.deger(3).toString();
    // `i` is the first of three neighbouring columns, main account, group and id: 4 to 6 hold the
    // credit side and 7 to 9 the debit side. Moving a column in the SELECT means changing these
    // numbers.
    const auto yan = [&](int i, std::optional<KasaHesabi>& anahtar, QString& ad) {
        anahtar = kayitliHesap(db, s.deger(i).toInt(), s.deger(i + 1).toString(),
                               s.deger(i + 2).toString(), baslik);
        // An account that is gone leaves its box empty: the save then asks for one.
        ad = anahtar ? anahtar->ad : QString();
    };
    yan(4, yeni.alacakli, yeni.alacakliAdi);
    yan(7, yeni.borclu, yeni.borcluAdi);
    yeni.aciklama = s.deger(10).toString();
    yeni.doviz = s.deger(11).toString();
    yeni.ytl = tutarMetni(s.deger(12).toDouble(), Para::Ytl);
    yeni.usd = tutarMetni(s.deger(13).toDouble(), Para::Usd);
    yeni.euro = tutarMetni(s.deger(14).toDouble(), Para::Euro);
    yeni.kur = kurMetni(s.deger(15).toDouble());
    yeni.kayitNo = QString::number(*no);
    yeni.surum = surum;
    fis = yeni;
    return std::nullopt;
}

std::optional<QString> kasaSil(const QSqlDatabase& db, const QString& kayitNo,
                               const QString& yuklenen) {
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    if (!no) {
        return KasaMesaji::IslemBulunamadi;
    }
    Islem is(db);
    const KayitDurumu durum = kayitDurumu(db, kayitKaynagi(*no), yuklenen);
    // Tested before kasaKaydiMi, which finds live postings alone: a posting voided by someone else
    // after loading is thus reported as changed and not as missing.
    if (durum == KayitDurumu::Degismis) {
        return SurumMesaji::Belge;
    }
    if (!kasaKaydiMi(db, *no)) {
        return KasaMesaji::IslemBulunamadi;
    }
    // Tested after kasaKaydiMi, so a typed number that belongs to another kind of posting is
    // answered as not found.
    if (durum == KayitDurumu::Alinmis) {
        return SurumMesaji::Acilmamis;
    }
    if (const std::optional<QString> ret = bagliKasaKaydi(db, *no)) {
        return ret;
    }
    // The row stays and is just marked; the queries here that test Sil = 0 no longer find it.
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {*no});
    is.onayla();
    return std::nullopt;
}

QString kurMetni(double kur) {
    return sayiBicimle(kur, KasaKurMaskesi);
}

void ytlBirakildi(KasaTutarlari& t, const QString& doviz) {
    donustur(t.ytl, [&] {
        bosIseSifir(t.ytl);
        // The amount is written back in its display form and read again from that text below, so
        // the conversion agrees with the figure shown and not with decimals the user cannot see.
        t.ytl = tutarMetni(oku(t.ytl), Para::Ytl);
        if (doviz == DovizUsd) {
            // YTL is the given side here: 100 YTL at a rate of 4 gives 25 USD. A currency text
            // that matches none of the branches leaves the other boxes alone.
            t.usd = tutarMetni(bol(oku(t.ytl), oku(t.kur)), Para::Usd);
            t.euro = SifirTutar;
        } else if (doviz == DovizEuro) {
            t.euro = tutarMetni(bol(oku(t.ytl), oku(t.kur)), Para::Euro);
            t.usd = SifirTutar;
        } else if (doviz == DovizYtl) {
            t.usd = SifirTutar;
            t.euro = SifirTutar;
        }
    });
}

void usdBirakildi(KasaTutarlari& t, const QString& doviz, const QString& ustUsdKuru) {
    donustur(t.usd, [&] {
        bosIseSifir(t.usd);
        t.usd = tutarMetni(oku(t.usd), Para::Usd);
        // Under YTL or USD the rate box is taken as the dollar rate: 50 USD at 4 gives 200 YTL.
        if (doviz == DovizYtl || doviz == DovizUsd) {
            t.ytl = tutarMetni(carp(oku(t.usd), oku(t.kur)), Para::Ytl);
            t.euro = SifirTutar;
        } else if (doviz == DovizEuro) {
            // Under euro the rate box holds the euro rate, so the dollar rate comes from
            // `ustUsdKuru` and the conversion goes through YTL: 100 USD at 4 gives 400 YTL, which
            // at a euro rate of 5 gives 80 euro. The second step reads the YTL text the first one
            // wrote, so their order matters.
            t.ytl = tutarMetni(carp(oku(t.usd), oku(ustUsdKuru)), Para::Ytl);
            t.euro = tutarMetni(bol(oku(t.ytl), oku(t.kur)), Para::Euro);
        }
    });
}

void euroBirakildi(KasaTutarlari& t, const QString& doviz) {
    donustur(t.euro, [&] {
        bosIseSifir(t.euro);
        t.euro = tutarMetni(oku(t.euro), Para::Euro);
        if (doviz == DovizYtl || doviz == DovizEuro) {
            t.ytl = tutarMetni(carp(oku(t.euro), oku(t.kur)), Para::Ytl);
            t.usd = SifirTutar;
        } else if (doviz == DovizUsd) {
            // Under USD the euro amount is not converted: YTL is worked out from the dollar box
            // and the euro box is cleared. With 10 USD at a rate of 4, a typed 7 euro leaves 40
            // YTL and zero euro.
            t.ytl = tutarMetni(carp(oku(t.usd), oku(t.kur)), Para::Ytl);
            t.euro = SifirTutar;
        }
    });
}

void kurBirakildi(KasaTutarlari& t, const QString& doviz) {
    // The rate box's failures land in the USD box, as the users know it.
    donustur(t.usd, [&] {
        bosIseSifir(t.usd);
        bosIseSifir(t.euro);
        t.usd = girisMaskesiyle(oku(t.usd), Para::Usd);
        t.euro = girisMaskesiyle(oku(t.euro), Para::Euro);
        // Under YTL the rate box is not read, so an unreadable rate causes no failure here; YTL is
        // reformatted and the foreign amounts are cleared.
        if (doviz == DovizYtl) {
            t.ytl = girisMaskesiyle(oku(t.ytl), Para::Ytl);
            t.usd = girisMaskesiyle(0, Para::Usd);
            t.euro = girisMaskesiyle(0, Para::Euro);
        } else if (doviz == DovizUsd) {
            // When the rate changes, the foreign amount stays and YTL follows, the reverse of
            // ytlBirakildi: 50 USD with the rate moved from 4 to 5 goes from 200 to 250 YTL.
            // Nothing is divided, so a rate of 0 gives zero YTL instead of a failure.
            t.ytl = girisMaskesiyle(carp(oku(t.usd), oku(t.kur)), Para::Ytl);
            t.euro = girisMaskesiyle(0, Para::Euro);
        } else if (doviz == DovizEuro) {
            t.ytl = girisMaskesiyle(carp(oku(t.euro), oku(t.kur)), Para::Ytl);
            t.usd = girisMaskesiyle(0, Para::Usd);
        }
    });
}

}  // namespace onm
