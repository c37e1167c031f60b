/*
 * Saves, loads and voids cash postings and converts between their YTL, foreign and rate boxes,
 * working on a TahsilatFisi of texts without touching a widget. A refusal comes back as a message
 * and an empty optional means success; database failures arrive as VeriHatasi. A collection debits
 * the cash account and credits the current account, a payment the reverse, and tahsilatYukle
 * undoes that mapping. Save and void check the loaded version inside their transaction before
 * writing. In the conversions a bad number travels as Olmadi and is caught within these functions.
 */
#include "cash/TahsilatIslemleri.h"

#include <cmath>

#include "cash/KasaOrtak.h"
#include "core/CariGrubu.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// The cash account of a currency: rows 1, 2 and 3 of the other accounts.
KasaHesabi kasaHesabi(const QSqlDatabase& db, const QString& doviz) {
    const int id = doviz == DovizYtl ? 1 : doviz == DovizUsd ? 2 : doviz == DovizEuro ? 3 : 0;
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs WHERE "
                           "ID = ?"),
            {id});
    s.calistir();
    if (id == 0 || !s.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Kasa hesabı yok: ") + doviz);
    }
    return {s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
            s.deger(3).toString()};
}

// A posting's cash account as this window sees it, found by its key: the currency of the cash
// box that names it (empty for none of the three) and its name (its number when it has none).
struct KasaSatiri {
    QString doviz;
    QString ad;
};
KasaSatiri kasaSatiri(const QSqlDatabase& db, const KasaHesabi& kasa) {
    Sorgu s(db,
            QStringLiteral("SELECT ID, Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = ? AND "
                           "Grup_Kodu = ? AND Hesap_Kodu = ?"),
            {kasa.ana, kasa.grup, kasa.kod});
    s.calistir();
    KasaSatiri k;
    if (s.sonraki()) {
        // The reverse of kasaHesabi: ID 2 is index 1, USD. value() gives an empty string outside 0
        // to 2, so ID 7 counts as none of the three.
        k.doviz = QStringList{DovizYtl, DovizUsd, DovizEuro}.value(s.deger(0).toInt() - 1);
        k.ad = s.deger(1).toString().trimmed();
    }
    if (k.ad.isEmpty()) {
        k.ad = QStringLiteral("%1.%2.%3").arg(kasa.ana).arg(kasa.grup, kasa.kod);
    }
    return k;
}

// The key wins over the title: a chosen account is checked to be still live and returned as
// chosen. Without one, the trimmed title is looked up, and of several accounts sharing it the
// lowest MID1 is taken. Nothing found, or a deleted account, gives an empty result.
std::optional<KasaHesabi> cariHesap(const QSqlDatabase& db, const TahsilatFisi& f) {
    if (f.cari) {
        // Found by its id: the save writes the group it stands under then.
        const QVariant var =
            tekDeger(db,
                     QStringLiteral("SELECT 1 FROM Hesaplar WHERE Ana_Hs = ? AND MID1 = ? AND "
                                    "Sil = 0"),
                     {f.cari->ana, f.cari->kod});
        return var.isValid() ? f.cari : std::nullopt;
    }
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, TAMUNVAN FROM Hesaplar WHERE TAMUNVAN = "
                           "? AND Sil = 0 ORDER BY MID1"),
            {f.cariAdi.trimmed()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                      s.deger(3).toString()};
}

// A live collection or payment of that number.
bool tahsilatKaydiMi(const QSqlDatabase& db, qlonglong no) {
    // A posting with stock lines is kept out even when its kind fits, as is one without a Cari_H
    // row. Load, rewrite and void share this test, so they keep to the same set of postings.
    return tekDeger(db,
                    QStringLiteral("SELECT 1 FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                                   "k.Kayit_No WHERE k.Kayit_No = ? AND k.Sil = 0 AND "
                                   "k.islem_Kod IN (?, ?) AND NOT EXISTS (SELECT 1 FROM Stok_H s "
                                   "WHERE s.Kayit_No = k.Kayit_No)"),
                    {no, IslemKodu::Nakit_Tahsilat, IslemKodu::Nakit_Odeme})
        .isValid();
}

// Writes one side of the posting: the B fields are the debit side, the A fields the credit side.
// The account number for the A side is narrowed to 16 bits.
void yanYaz(KayitTamponu& t, bool borc, const KasaHesabi& h) {
    if (borc) {
        t.B_Hs = h.ana;
        t.B_Gr = h.grup;
        t.B_MID = h.kod;
    } else {
        t.A_Hs = static_cast<qint16>(h.ana);
        t.A_Gr = h.grup;
        t.A_MID = h.kod;
    }
}

// Signals that a box's text cannot be worked with; thrown by oku and bol, caught by dene and
// tahsilatKasaSecildi. Code that calls oku or bol must run under one of them.
struct Olmadi {};

double oku(const QString& metin) {
    const std::optional<double> d = sayiOku(metin.trimmed());
    if (!d || !std::isfinite(*d)) {
        throw Olmadi{};
    }
    return *d;
}

double bol(double a, double b) {
    if (b == 0) {
        throw Olmadi{};
    }
    return a / b;
}

// The foreign amounts after the YTL amount or the rate changed.
void yabanciTutarlar(TahsilatFisi& f) {
    // The division runs just for the cash's own currency: with USD cash, YTL 270 at 1,35 gives 200
    // and the euro box "0". With YTL cash neither text is read and both become "0".
    const auto yabanci = [&](const QString& doviz) {
        return f.kasa == doviz ? sayiBicimle(bol(oku(f.ytl), oku(f.kur)), KasaKurMaskesi)
                               : QStringLiteral("0");
    };
    f.usd = yabanci(DovizUsd);
    f.euro = yabanci(DovizEuro);
}

// Runs a conversion and turns a failure into "0" in the given box and false. Fields changed before
// the throw keep their new values, so the order of steps inside a conversion matters.
template <typename Is>
bool dene(QString& kutu, Is&& is) {
    try {
        is();
        return true;
    } catch (const Olmadi&) {
        kutu = QStringLiteral("0");
        return false;
    }
}

// Works a foreign amount back into YTL. The amount is formatted, the rate replaced by the top
// bar's, and both are read back from their texts, so YTL is the product of the figures on screen:
// 100 at 1,35 gives 135. A zero amount leaves YTL as it was. An unreadable rate throws before the
// rate, YTL or the other currency's box is changed.
bool yabanciBirakildi(TahsilatFisi& f, QString& kutu, QString& oteki, Para para,
                      const QString& ustKuru) {
    return dene(kutu, [&] {
        kutu = tutarMetni(oku(kutu), para);
        f.kur = sayiBicimle(oku(ustKuru), KasaKurMaskesi);
        const double tutar = oku(kutu);
        if (tutar != 0) {
            f.ytl = tutarMetni(tutar * oku(f.kur), para);
        }
        oteki = QStringLiteral("0");
    });
}

}  // namespace

QList<KasaHesabi> tahsilatHesaplari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, TAMUNVAN FROM Hesaplar WHERE Sil = 0 "
                               "AND TAMUNVAN IS NOT NULL ORDER BY TAMUNVAN, MID1"));
    s.calistir();
    QList<KasaHesabi> hesaplar;
    while (s.sonraki()) {
        hesaplar << KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                               s.deger(3).toString()};
    }
    return hesaplar;
}

std::optional<QString> tahsilatKaydet(const QSqlDatabase& db, TahsilatFisi& f) {
    if (f.cariAdi.trimmed().isEmpty()) {
        return TahsilatMesaji::HesapSeciniz;
    }
    // Done in the caller's entry before the checks that follow, so the window shows the zeros even
    // after a refusal.
    for (QString* kutu : {&f.ytl, &f.usd, &f.euro, &f.kur}) {
        if (kutu->trimmed().isEmpty()) {
            *kutu = SifirTutar;
        }
    }
    const KasaHesabi kasa = kasaHesabi(db, f.kasa);
    std::optional<KasaHesabi> cari = cariHesap(db, f);
    if (!cari) {
        return TahsilatMesaji::HesapBulunamadi;
    }
    const bool tahsilat = f.islem == NakitTahsilatAdi;
    if (!tahsilat && f.islem != NakitOdemeAdi) {
        return TahsilatMesaji::IslemTurunuKontrol;
    }
    // No number means a new posting; a text that is no number is refused rather than saved as new.
    std::optional<qlonglong> hedef;
    if (!f.kayitNo.trimmed().isEmpty()) {
        hedef = kayitNumarasi(f.kayitNo);
        if (!hedef) {
            return TahsilatMesaji::KayitBulunamadi;
        }
    }
    const Tutarlar tutar = tutarlariOku(f.ytl, f.usd, f.euro, f.kur);
    if (kurEksik(f.kasa, tutar.kur)) {
        return DovizKuruGiriniz;
    }

    Islem is(db);
    // The card before the posting's row (the one lock order, core/Surum.h).
    const QStringList kartGruplari = cariKartiniKilitle(db, cari->kod);
    if (hedef) {
        // The order decides the message: a changed posting is reported first, then a number
        // belonging to another kind of posting, and last a live one typed without being loaded.
        const KayitDurumu durum = kayitDurumu(db, kayitKaynagi(*hedef), f.surum);
        if (durum == KayitDurumu::Degismis) {
            return SurumMesaji::Belge;
        }
        if (durum == KayitDurumu::Yeni) {
            hedef.reset();  // a number typed, not loaded, that no posting has: a new posting
        } else if (!tahsilatKaydiMi(db, *hedef)) {
            return TahsilatMesaji::KayitBulunamadi;
        } else if (durum == KayitDurumu::Alinmis) {
            return SurumMesaji::Acilmamis;
        }
    }
    // Read before the writers' calls: g++ 12 otherwise takes it for unset (-Wmaybe-uninitialized).
    const QString hedefNo = hedef ? QString::number(*hedef) : QString();
    // The callback tells whether the stored posting already stands under a group; a new posting
    // has no number and answers no.
    cari->grup = yazilacakCariGrubu(cari->grup, kartGruplari, [&](const QString& grup) {
        return !hedefNo.isEmpty() &&
               postalarGrupta(
                   db, {QStringLiteral("k.Kayit_No = ? AND k.Sil = 0"), {hedefNo.toLongLong()}},
                   cari->kod, grup);
    });
    KayitTamponu& t = kayitTamponu();
    t.sifirla();
    t.islem_Kod = tahsilat ? IslemKodu::Nakit_Tahsilat : IslemKodu::Nakit_Odeme;
    t.Evrak_Kodu = tahsilat ? EvrakKodu::Tahsilat_Makbuzu : EvrakKodu::Tediye_Makbuzu;
    yanYaz(t, true, tahsilat ? kasa : *cari);
    yanYaz(t, false, tahsilat ? *cari : kasa);
    t.Tarih = f.tarih;
    t.Evrak_No = f.evrakNo;
    t.Aciklama = f.aciklama;
    t.islem_Dvz = f.kasa;
    tutarlariYaz(t, tutar);
    Kaydedici k(db, t);
    if (hedef) {
        t.HedefKayitNo = hedefNo;
        k.CARIHGUNCELLE();
    } else {
        k.CARIHEKLE();
    }
    // Read inside the transaction, after the write, so the version handed back belongs to this
    // save and not to a later one.
    const QString surum = surumOku(db, kayitKaynagi(t.SonKayitNo.toLongLong()));
    is.onayla();
    f.kayitNo = t.SonKayitNo.toString();
    f.cari = cari;
    f.surum = surum;
    return std::nullopt;
}

std::optional<QString> tahsilatYukle(const QSqlDatabase& db, const QString& kayitNo,
                                     TahsilatFisi& f) {
    // Held over the reads below, so that the version matches the figures read with it.
    const TutarliOkuma tutarli(db);
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    if (!no || !tahsilatKaydiMi(db, *no)) {
        return TahsilatMesaji::KayitBulunamadi;
    }
    const QString surum = surumOku(db, kayitKaynagi(*no));
    Sorgu s(db,
            QStringLiteral("SELECT k.Tarih, k.Evrak_No, k.islem_Kod, k.A_Hs, k.A_Gr, k.A_MID, "
                           "k.B_Hs, k.B_Gr, k.B_MID, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, "
                           "c.Doviz_Kuru, c.Aciklama FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No WHERE k.Kayit_No = ?"),
            {*no});
    s.calistir();
    if (!s.sonraki()) {
        return TahsilatMesaji::KayitBulunamadi;
    }
    // Built on a copy and assigned at the end, so a refusal or a throw leaves the caller's entry
    // untouched.
    TahsilatFisi y = f;
    const bool odeme = s.deger(2).toInt() == IslemKodu::Nakit_Odeme;
    y.islem = odeme ? NakitOdemeAdi : NakitTahsilatAdi;
    y.tarih = s.deger(0).toDate();
    y.evrakNo = s.deger(1).toString();
    // Columns 3 to 5 are the credit side, 6 to 8 the debit side. Cash is credited in a payment, so
    // it starts at 3 there and at 6 for a collection.
    const int kasaSira = odeme ? 3 : 6;
    const int cariSira = odeme ? 6 : 3;
    const KasaHesabi kasa{s.deger(kasaSira).toInt(), s.deger(kasaSira + 1).toString(),
                          s.deger(kasaSira + 2).toString(), QString()};
    const KasaSatiri bulunan = kasaSatiri(db, kasa);
    if (bulunan.doviz.isEmpty()) {
        // A save from here would move the posting into one of the three.
        return TahsilatMesaji::baskaKasa(bulunan.ad);
    }
    y.kasa = bulunan.doviz;
    const KasaHesabi cari{s.deger(cariSira).toInt(), s.deger(cariSira + 1).toString(),
                          s.deger(cariSira + 2).toString(), QString()};
    Sorgu h(db,
            QStringLiteral("SELECT TAMUNVAN FROM Hesaplar WHERE Ana_Hs = ? AND Grupkod = ? AND "
                           "MID1 = ? AND Sil = 0"),
            {cari.ana, cari.grup, cari.kod});
    h.calistir();
    if (h.sonraki()) {
        y.cari = KasaHesabi{cari.ana, cari.grup, cari.kod, h.deger(0).toString()};
        y.cariAdi = y.cari->ad;
    } else {
        // The account is deleted or no longer stands under the posting's group. The empty title
        // makes tahsilatKaydet refuse until one is chosen.
        y.cari.reset();
        y.cariAdi.clear();
    }
    y.ytl = tutarMetni(s.deger(9).toDouble(), Para::Ytl);
    y.usd = tutarMetni(s.deger(10).toDouble(), Para::Usd);
    y.euro = tutarMetni(s.deger(11).toDouble(), Para::Euro);
    y.kur = kurMetni(s.deger(12).toDouble());
    y.aciklama = s.deger(13).toString();
    y.kayitNo = QString::number(*no);
    y.surum = surum;
    f = y;
    return std::nullopt;
}

// Marks the posting instead of removing it: the Kayit row gets Sil = 1 and its Cari_H row is not
// touched. The checks follow the order used in tahsilatKaydet.
std::optional<QString> tahsilatSil(const QSqlDatabase& db, const QString& kayitNo,
                                   const QString& yuklenen) {
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    if (!no) {
        return TahsilatMesaji::KayitBulunamadi;
    }
    Islem is(db);
    const KayitDurumu durum = kayitDurumu(db, kayitKaynagi(*no), yuklenen);
    if (durum == KayitDurumu::Degismis) {
        return SurumMesaji::Belge;
    }
    if (!tahsilatKaydiMi(db, *no)) {
        return TahsilatMesaji::KayitBulunamadi;
    }
    if (durum == KayitDurumu::Alinmis) {
        return SurumMesaji::Acilmamis;
    }
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {*no});
    is.onayla();
    return std::nullopt;
}

// A readable amount is formatted first, and the foreign amount is worked from that text. If the
// rate is zero or unreadable with a foreign cash, this box becomes "0".
bool tahsilatYtlBirakildi(TahsilatFisi& f) {
    if (const std::optional<double> d = sayiOku(f.ytl.trimmed())) {
        f.ytl = tutarMetni(*d, Para::Ytl);
    }
    return dene(f.ytl, [&] { yabanciTutarlar(f); });
}

bool tahsilatKurBirakildi(TahsilatFisi& f) {
    return dene(f.kur, [&] { yabanciTutarlar(f); });
}

bool tahsilatUsdBirakildi(TahsilatFisi& f, const QString& ustKuru) {
    return yabanciBirakildi(f, f.usd, f.euro, Para::Usd, ustKuru);
}

bool tahsilatEuroBirakildi(TahsilatFisi& f, const QString& ustKuru) {
    return yabanciBirakildi(f, f.euro, f.usd, Para::Euro, ustKuru);
}

// Choosing YTL leaves the rate alone. A failed conversion is dropped without a message, since the
// cash may be chosen before an amount is entered; with EURO cash the USD box has become "0" by
// then.
void tahsilatKasaSecildi(TahsilatFisi& f, const QString& ustKuru) {
    if (f.kasa == DovizUsd || f.kasa == DovizEuro) {
        f.kur = ustKuru;
    }
    try {
        const auto yabanci = [&](const QString& doviz) {
            return f.kasa == doviz ? tutarMetni(bol(oku(f.ytl), oku(f.kur)), Para::Ytl)
                                   : QStringLiteral("0");
        };
        f.usd = yabanci(DovizUsd);
        f.euro = yabanci(DovizEuro);
    } catch (const Olmadi&) {
    }
}

}  // namespace onm
