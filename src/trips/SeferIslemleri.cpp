/*
 * Reads trips of either kind into SeferSatiri values, totals the ticked ones, posts them as a
 * single sales invoice and lays out the cells of their cover letter. The two listings share
 * seferleriOku, and the totals, list cells and letter then work from the rows it made. Posting
 * runs from seferFaturasiKaydet through denetle, which checks and parses the panel's values, to
 * faturayiYaz, which writes inside a transaction. Refusals before the transaction come back as
 * text; inside it they are thrown as KayitReddi and turned into text at the end. The writing steps
 * must keep their order: party card, number, invoice rows, counters, trip locks, trip marks.
 */
#include "trips/SeferIslemleri.h"

#include <algorithm>
#include <array>
#include <variant>

#include "core/CariGrubu.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/KalemKaydi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Divisor for percentages. It is never zero, which is why seferToplami dereferences the result of
// bol by it without a test.
const Ondalik Yuz(100);
const QString FaturaAnahtari = QStringLiteral("FATURA");
// Written on both the invoice heading and its line, so the two name the same depot.
const QString HizmetDeposu = QStringLiteral("01");

// The tables of a kind of trip: fixed names, never input.
struct SeferTablolari {
    const char* sefer;
    const char* arac;
    const char* mal;
    const char* yer;
};

// Table names cannot be bound as SQL parameters, so they are put into the statement text; that is
// sound because they come from these literals. The foreign place table has no suffix, unlike the
// other names.
SeferTablolari tablolar(SeferTuru tur) {
    if (tur == SeferTuru::YurtIci) {
        return {"Sefer_H_Yi", "Arac_Tanim_Yi", "Mal_Tanim_Yi", "Plk_Kod_Yi"};
    }
    return {"Sefer_H_Yd", "Arac_Tanim_Yd", "Mal_Tanim_Yd", "Plk_Kod"};
}

// Accepts a date column that arrives as a date or as text. From text the first ten characters are
// read as an ISO date, so "2024-03-05 00:00:00" gives 5 March 2024. Null or unreadable text gives
// an invalid QDate, which seferHucreleri shows as an empty cell.
QDate tarihDegeri(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        return v.toDate();
    }
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Keeps null apart from zero: null stays without a value and shows as an empty cell, while a
// stored 0 is an amount. Rounding happens here, on reading, so the totals add up the figures the
// list shows; with a two-decimal mask 12.346 is held as 12.35.
std::optional<Ondalik> tutar(const QVariant& v, const QString& maske) {
    if (v.isNull()) {
        return std::nullopt;
    }
    return Ondalik::sayidan(v.toDouble()).yuvarla(maskeBasamagi(maske));
}

// A place as the list shows it: its name and district, nothing when either is missing.
QString yer(const QVariant& ad, const QVariant& ilce) {
    if (ad.isNull() || ilce.isNull()) {
        return {};
    }
    return ad.toString().trimmed() + QLatin1Char(' ') + ilce.toString().trimmed();
}

QString bicimli(const std::optional<Ondalik>& deger, const QString& maske) {
    return deger ? deger->bicimle(maske) : QString();
}

// The trip's own column of a currency; none where it holds no amount.
const std::optional<Ondalik>& paraSutunu(const SeferSatiri& s, const QString& para) {
    // Static because a reference is returned: a plain local would be gone when the caller reads
    // it. The branches below are const values of the same type, so the conditional yields a
    // reference into the row, valid as long as that row lives.
    static const std::optional<Ondalik> yok;
    return para == ParaUsd ? s.usd : para == ParaEuro ? s.euro : para == ParaYtl ? s.ytl : yok;
}

// A letter's trip row stands in the letter's currency: the trip's stored price in its own
// currency, in another the amount of that currency over the quantity.
std::optional<Ondalik> mektupFiyati(const SeferSatiri& s, const QString& para, const Maskeler& m) {
    // A blank currency on the trip counts as YTL.
    const QString kendi = s.dvz.trimmed().isEmpty() ? ParaYtl : s.dvz.trimmed();
    if (kendi == para) {
        return s.fiyat;
    }
    const auto& tutar = paraSutunu(s, para);
    // The quantity is held as text and read back here. A missing amount, or a missing, unreadable
    // or zero quantity, leaves the letter's price cell empty. Otherwise, a YTL trip with 500 in
    // its USD column and a quantity of 20 gets the price 25 in a USD letter.
    const auto miktar = Ondalik::oku(s.miktar.trimmed());
    if (!tutar || !miktar || miktar->sifirMi()) {
        return std::nullopt;
    }
    const auto fiyat = bol(*tutar, *miktar);
    return fiyat ? m.fiyatiYuvarla(*fiyat, para) : std::nullopt;
}

// The amount of a trip in a currency's own column.
Ondalik paraTutari(const SeferSatiri& s, const QString& para) {
    // A trip without an amount in this currency adds zero to the sum; no conversion from its other
    // columns is tried.
    return paraSutunu(s, para).value_or(Ondalik());
}

// hizmetKarti fills this by position, so the members must stay in the order of the columns it
// selects.
struct Hizmet {
    int anaHesap = 0;
    QString birim;
    QString ad;
    QString kod;  // Stok_Kodu, the card as the user knows it
};

std::optional<Hizmet> hizmetKarti(const QSqlDatabase& db, const QString& sid) {
    if (sid.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // Rows flagged Sil are left out, and the first match is taken. No match gives no card, which
    // denetle answers with the same refusal as a card that is not a service.
    Sorgu s(db,
            QStringLiteral("SELECT A_Hs, Birim1, Stok_Adi, Stok_Kodu FROM Stok_Tanim WHERE SID2 "
                           "= ? AND Sil = 0"),
            {sid.trimmed()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return Hizmet{s.deger(0).toInt(), metin(s.deger(1)), metin(s.deger(2)), metin(s.deger(3))};
}

// What the checks before any write found.
struct Denetlenmis {
    // The panel's texts after parsing, so the writing steps need not read them again. The rate
    // stays zero for a YTL invoice and is above zero for USD and EURO.
    QString no;
    Hizmet hizmet;
    Ondalik oran;
    Ondalik kur;
    SeferToplami toplam;
};

// Returns the parsed values, or the message of the first check that fails, so the order of the
// checks decides which message the user sees when several things are wrong. It writes nothing
// itself.
std::variant<Denetlenmis, QString> denetle(const QSqlDatabase& db, const SeferFaturasi& f,
                                           const Maskeler& m) {
    // An answer without a value counts as no permission, and anything below full permission is
    // refused.
    if (YETKIKONTROL(FaturaAnahtari).value_or(YetkiYok) != YetkiTam) {
        return YetkiYokMesaji;
    }
    Denetlenmis d;
    d.no = f.evrakNo.trimmed();
    if (d.no.isEmpty()) {
        return SeferMesaji::NumaraYok;
    }
    bool sayi = false;
    // The converted number is thrown away: this only tests that the text is a whole number that
    // fits 64 bits. The invoice keeps the text, so "0012" stays "0012".
    d.no.toLongLong(&sayi);
    if (!sayi) {
        return SeferMesaji::NumaraSayiDegil;
    }
    if (f.hesap.grup.trimmed().isEmpty() || f.hesap.hesap.trimmed().isEmpty()) {
        return SeferMesaji::HesapSeciniz;
    }
    if (!f.tarih.isValid()) {
        return SeferMesaji::TarihHatali;
    }
    // A ticked row without a record number does not count, the same test the locking and marking
    // loops use. Passing it also guarantees seferleriKilitle at least one number for its IN list,
    // which would be invalid SQL when empty.
    if (std::none_of(f.seferler.begin(), f.seferler.end(),
                     [](const SeferSatiri& s) { return s.secili && s.kayitNo > 0; })) {
        return SeferMesaji::SeferYok;
    }
    const std::optional<Hizmet> h = hizmetKarti(db, f.hizmetSid);
    if (!h || h->anaHesap != AnaHesapKodu::Hizmet_Karti) {
        return SeferMesaji::HizmetDegil;
    }
    // Refused here, before anything is written, as the invoice's line would be.
    if (std::optional<QString> red = birimsizKartReddi(kartAdi(h->kod, f.hizmetSid), h->birim)) {
        return *red;
    }
    d.hizmet = *h;
    if (f.paraBirimi != ParaYtl && f.paraBirimi != ParaUsd && f.paraBirimi != ParaEuro) {
        return SeferMesaji::GecersizPara;
    }
    if (f.paraBirimi != ParaYtl) {
        // Only the rate of the invoice's own currency is read. Missing or unreadable text becomes
        // zero and so meets the same refusal as a typed zero or negative rate.
        d.kur = Ondalik::oku(f.paraBirimi == ParaUsd ? f.usdKuru : f.euroKuru).value_or(Ondalik());
        if (d.kur <= Ondalik()) {
            return SeferMesaji::KurYok;
        }
    }
    const std::optional<Ondalik> oran = kdvOraniOku(f.kdvOrani);
    if (!oran) {
        return SeferMesaji::GecersizDeger;
    }
    d.oran = *oran;
    // Worked from the ticked rows, since the panel's data carries no totals. It comes last because
    // it needs the checked currency and the parsed VAT rate.
    d.toplam = seferToplami(f.seferler, f.paraBirimi, d.oran, f.kdvDahil, m);
    return d;
}

// Marks the ticked trips with the invoice; a trip invoiced meanwhile refuses the whole save.
void seferleriIsaretle(const QSqlDatabase& db, const SeferFaturasi& f, const QString& no) {
    // The conditions on Ftr and Ftr_MID1 make test and mark one step: a trip that has been
    // invoiced, or given to another account, since the list was read matches no row.
    const QString sql = QStringLiteral(
                            "UPDATE %1 SET Ftr = 1, Ftr_No = ?, Ftr_Tarih = ? WHERE Kayit_No = ? "
                            "AND Ftr = 0 AND Ftr_MID1 = ?")
                            .arg(QLatin1String(tablolar(f.tur).sefer));
    for (const SeferSatiri& s : f.seferler) {
        if (!s.secili || s.kayitNo <= 0) {
            continue;
        }
        Sorgu q(db, sql, {no, f.tarih, s.kayitNo, f.hesap.hesap.trimmed()});
        q.calistir();
        // Any count but one throws, which leaves the transaction uncommitted, so neither the
        // invoice nor the marks already set on earlier trips remain.
        if (q.etkilenen() != 1) {
            throw KayitReddi{SeferMesaji::SeferFaturali};
        }
    }
    faturaliSeferleriBagla(db, no, f.hesap.hesap);
}

// The ticked trips are linked rows the new invoice marks: locked in record-number order after
// the number series and the counters, where an invoice's re-save takes the trips it bills too.
// The file engine's transaction holds the whole file.
void seferleriKilitle(const QSqlDatabase& db, const SeferFaturasi& f) {
    if (!sunucuMu(db)) {
        return;
    }
    SorguParcasi q{QStringLiteral("SELECT Kayit_No FROM %1 WHERE Kayit_No IN (")
                       .arg(QLatin1String(tablolar(f.tur).sefer)),
                   {}};
    // Empty before the first number and a comma after it, so three ticked trips give "?, ?, ?".
    QString ayirac;
    for (const SeferSatiri& s : f.seferler) {
        if (s.secili && s.kayitNo > 0) {
            q.ekle(ayirac + QStringLiteral("?"), s.kayitNo);
            ayirac = QStringLiteral(", ");
        }
    }
    // The list itself is sorted by goods and loading place, so the order must be set here. Two
    // saves that both hold trips 5 and 9 then ask for 5 first, and one waits for the other instead
    // of each holding what the other needs.
    q += QStringLiteral(") ORDER BY Kayit_No FOR UPDATE");
    q.sorgu(db).calistir();
}

// The invoice as the invoice window holds it: one line of the service card, one unit at the
// panel's total in its currency (the gross with VAT included, else the net) worked into YTL at
// the panel's rate as a line typed there, its price its amount. Its VAT, its net and its foreign
// amounts then come out of the window's own rules.
EvrakModeli faturaModeli(const SeferFaturasi& f, const Denetlenmis& d, const Maskeler& m) {
    EvrakModeli model;
    model.maskeler = m;
    model.secenekler.kdvDahil = f.kdvDahil;
    EvrakBasligi& b = model.baslik;
    b.tur = faturaTuru(EvrakKodu::Satis_Faturasi)->ad;
    b.evrakNo = d.no;
    b.tarih = f.tarih;
    b.vade = f.vade;
    b.aciklama = f.aciklama.trimmed();
    b.paraBirimi = f.paraBirimi;
    // Must come before the line is worked out below, which reads both rates from the heading. For
    // YTL neither is set.
    if (f.paraBirimi == ParaUsd) {
        b.usdKuru = d.kur;
    } else if (f.paraBirimi == ParaEuro) {
        b.euroKuru = d.kur;
    }
    b.grup = f.hesap.grup.trimmed();
    b.hesap = f.hesap.hesap.trimmed();
    b.depo = HizmetDeposu;
    EvrakKalemi k;
    k.sid = f.hizmetSid.trimmed();
    k.stokKodu = d.hizmet.kod;
    k.stokAdi = d.hizmet.ad;
    k.miktar = Ondalik(1);
    k.birim = d.hizmet.birim;
    k.kdvOrani = d.oran;
    k.depo = HizmetDeposu;
    // With VAT excluded, a net total of 500 USD at a rate of 30 makes a line amount of 15000 YTL.
    // The amount is rounded to the YTL mask's decimals whatever the invoice's currency.
    k.tutar = satirTutari({k.miktar, f.kdvDahil ? d.toplam.genel : d.toplam.toplam, Ondalik(),
                           f.paraBirimi, b.usdKuru, b.euroKuru},
                          maskeBasamagi(m.tutar))
                  .tutar;
    k.birimFiyat = k.tutar;
    model.kalemEkle(std::move(k));
    return model;
}

// Needs an open transaction, which seferFaturasiKaydet supplies. It refuses by throwing
// KayitReddi, possibly after rows have been written, so the caller must not commit once it has
// thrown.
void faturayiYaz(const QSqlDatabase& db, const SeferFaturasi& f, const Denetlenmis& d,
                 const Maskeler& m, const QString& kullanici) {
    // The party's card before anything else (the one lock order, core/Surum.h): the new
    // invoice goes under its group as it stands now.
    const QStringList kartGruplari = cariKartiniKilitle(db, f.hesap.hesap);
    if (kartGruplari.isEmpty()) {
        throw KayitReddi{SeferMesaji::HesapSeciniz};
    }
    numaraKullanilabilir(db, d.no, QString(), SeferMesaji::NumaraKullanimda);
    EvrakModeli model = faturaModeli(f, d, m);
    // The group from the panel may be out of date by now; the one written is chosen from it and
    // the groups just read from the locked card.
    model.baslik.grup =
        yazilacakCariGrubu(model.baslik.grup, kartGruplari, [](const QString&) { return false; });
    const FaturaTuru* satis = faturaTuru(EvrakKodu::Satis_Faturasi);
    KayitTamponu& t = kayitTamponu();
    // The buffer is obtained, not created here, so it is cleared before the writers below are
    // built on it; values of an earlier save must not reach this invoice.
    t.sifirla();
    // Each writer takes the ones declared before it, so these three lines cannot change places.
    Kaydedici yazici(db, t, kullanici);
    KalemKaydedici kalemler(db, t, yazici, satis->kalem, kullanici);
    ToplamKayitlari toplam(db, t, yazici, kalemler, kullanici);
    faturaKayitlariniYaz(db, model, *satis, kalemler, toplam, d.no, QString());
    // A trip invoice is numbered in the sales series and the company's next number follows it.
    FaturaTuru sayac = *satis;
    // Set on a copy, because satis points to a const definition that other callers look up too.
    // The invoice rows above were written with that definition unchanged.
    sayac.seriF = true;
    sayac.ftrBas = true;
    faturaSayaclari(db, sayac, d.no, true);
    // The locks come before the marks, since the marking loop follows the list's order and would
    // otherwise take the rows in that order.
    seferleriKilitle(db, f);
    seferleriIsaretle(db, f, d.no);
}

}  // namespace

namespace {

// The trips of the table that meet `kosul` (over the trip `s`, with its values bound in
// order), in the list's order, each ticked or not as `secili` says.
std::vector<SeferSatiri> seferleriOku(const QSqlDatabase& db, SeferTuru tur, const QString& kosul,
                                      const QVariantList& degerler, const Maskeler& m,
                                      bool secili) {
    const SeferTablolari t = tablolar(tur);
    // The inner joins drop trips whose vehicle or goods card is missing. Names come from MIN
    // subqueries instead of joins, so an account or plate code with several rows still gives one
    // row per trip. All the parts are put in by a single arg call, which does not search the
    // inserted texts for further place markers.
    const QString sql =
        QStringLiteral(
            "SELECT s.Kayit_No, s.Sefer_No, s.Tarih, s.irs_No, a.Plaka, "
            "(SELECT MIN(h.UNVAN) FROM Hesaplar h WHERE h.MID1 = s.Gond AND h.Sil = 0), "
            "(SELECT MIN(h.UNVAN) FROM Hesaplar h WHERE h.MID1 = s.Alici AND h.Sil = 0), "
            "(SELECT MIN(p.il) FROM %4 p WHERE p.Plaka_Kod = s.Yuk_Yeri), s.Yuk_ilce, "
            "(SELECT MIN(p.il) FROM %4 p WHERE p.Plaka_Kod = s.Bos_Yeri), s.Bos_ilce, "
            "m.Mal_Bilgisi, s.Miktar, s.Brm, s.B_Fiyat, s.Tutar_Ytl, s.Tutar_Usd, s.Tutar_Euro, "
            "s.Islem_Dvz FROM %1 s JOIN %2 a ON a.ID = s.Arac_No "
            "JOIN %3 m ON m.Mal_Kodu = s.Mal_Kodu WHERE %5 "
            "ORDER BY s.Mal_Kodu, s.Yuk_Yeri, s.Kayit_No")
            .arg(QLatin1String(t.sefer), QLatin1String(t.arac), QLatin1String(t.mal),
                 QLatin1String(t.yer), kosul);
    Sorgu s(db, sql);
    // The condition holds the statement's only question marks, so its values must come in the
    // order they appear there.
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    std::vector<SeferSatiri> sonuc;
    while (s.sonraki()) {
        SeferSatiri r;
        // The indexes follow the SELECT list above; a column added in the middle shifts all those
        // after it.
        r.kayitNo = s.deger(0).toLongLong();
        r.seferNo = metin(s.deger(1));
        r.tarih = tarihDegeri(s.deger(2));
        r.karneNo = metin(s.deger(3));
        r.plaka = metin(s.deger(4));
        r.gonderen = metin(s.deger(5));
        r.alici = metin(s.deger(6));
        r.yukYeri = yer(s.deger(7), s.deger(8));
        r.bosYeri = yer(s.deger(9), s.deger(10));
        r.mal = metin(s.deger(11));
        // Kept without a number mask, as mektupFiyati reads this text back as a number.
        r.miktar =
            s.deger(12).isNull() ? QString() : Ondalik::sayidan(s.deger(12).toDouble()).duzMetin();
        r.birim = metin(s.deger(13));
        // Each amount is rounded by the mask of its own column; a price and a total may differ in
        // decimals.
        r.fiyat = tutar(s.deger(14), m.fiyat);
        r.ytl = tutar(s.deger(15), m.tutar);
        r.usd = tutar(s.deger(16), m.dvz1Tutar);
        r.euro = tutar(s.deger(17), m.dvz2Tutar);
        r.dvz = metin(s.deger(18)).trimmed();
        r.secili = secili;
        sonuc.push_back(std::move(r));
    }
    return sonuc;
}

}  // namespace

// The group is tested with EXISTS and not a join, so an account held in several rows does not
// repeat its trips. An account that is deleted or not in the given group lists nothing.
std::vector<SeferSatiri> seferler(const QSqlDatabase& db, SeferTuru tur, const SeferHesabi& hesap,
                                  const QDate& bas, const QDate& bit, const Maskeler& m) {
    return seferleriOku(
        db, tur,
        QStringLiteral("s.Ftr_MID1 = ? AND s.Ftr = 0 AND s.Tarih BETWEEN ? AND ? AND EXISTS "
                       "(SELECT 1 FROM Hesaplar h WHERE h.MID1 = s.Ftr_MID1 AND h.Grupkod = ? "
                       "AND h.Sil = 0)"),
        {hesap.hesap.trimmed(), bas, bit, hesap.grup.trimmed()}, m, false);
}

// The account is trimmed here but the number is not, so it must be passed as stored;
// seferleriIsaretle stores it trimmed. The account's group plays no part.
std::vector<SeferSatiri> faturaSeferleri(const QSqlDatabase& db, SeferTuru tur,
                                         const SeferHesabi& hesap, const QString& evrakNo,
                                         const Maskeler& m) {
    return seferleriOku(db, tur, QStringLiteral("s.Ftr_MID1 = ? AND s.Ftr = 1 AND s.Ftr_No = ?"),
                        {hesap.hesap.trimmed(), evrakNo}, m, true);
}

// The ledger is summed by row kind and currency, giving one row for the invoice lines and one for
// the VAT when the invoice has a single currency. Without any row the result stays empty, which a
// caller can tell from an invoice of zero.
std::optional<SeferFaturaOzeti> seferFaturaOzeti(const QSqlDatabase& db, const SeferHesabi& hesap,
                                                 const QString& evrakNo, const Maskeler& m) {
    Sorgu s(db,
            QStringLiteral("SELECT k.islem_Kod, c.islem_Dvz, SUM(c.Tutar_Ytl), SUM(c.Tutar_Dvz1), "
                           "SUM(c.Tutar_Dvz2) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No WHERE k.Evrak_Kodu = ? AND k.Evrak_No = ? AND k.Sil = 0 "
                           "AND k.B_MID = ? AND k.B_Gr = ? AND k.islem_Kod IN (?, ?) "
                           "GROUP BY k.islem_Kod, c.islem_Dvz"),
            {EvrakKodu::Satis_Faturasi, evrakNo, hesap.hesap.trimmed(), hesap.grup.trimmed(),
             IslemKodu::Satis_Kalemi, IslemKodu::Satis_Kdv});
    s.calistir();
    std::optional<SeferFaturaOzeti> ozet;
    while (s.sonraki()) {
        if (!ozet) {
            ozet.emplace();
        }
        ozet->paraBirimi = metin(s.deger(1)).trimmed();
        // Positions in the SELECT list: 3 is the sum of Tutar_Dvz1, 4 that of Tutar_Dvz2. Any
        // currency other than USD and EURO falls to the YTL sum in 2.
        const int sutun = ozet->paraBirimi == ParaUsd ? 3 : ozet->paraBirimi == ParaEuro ? 4 : 2;
        const int basamak = maskeBasamagi(m.tutarMaskesi(ozet->paraBirimi).value_or(m.tutar));
        const Ondalik tutar = Ondalik::sayidan(s.deger(sutun).toDouble()).yuvarla(basamak);
        (s.deger(0).toInt() == IslemKodu::Satis_Kdv ? ozet->toplam.kdv : ozet->toplam.toplam) +=
            tutar;
    }
    if (ozet) {
        // Added from the rounded parts, so the three figures agree: 1000 and 180 give 1180.
        ozet->toplam.genel = ozet->toplam.toplam + ozet->toplam.kdv;
    }
    return ozet;
}

// The order is relied on elsewhere: SeferKayitNoSutunu and SeferTikSutunu point at cells 15 and
// 17, and sevkMektubu copies cells 0 to 10 into the letter. A cell inserted or moved must be
// matched in those places.
QStringList seferHucreleri(const SeferSatiri& s, const Maskeler& m) {
    return {s.seferNo,
            s.tarih.isValid() ? tarihMetni(s.tarih) : QString(),
            s.karneNo,
            s.plaka,
            s.gonderen,
            s.alici,
            s.yukYeri,
            s.bosYeri,
            s.mal,
            s.miktar,
            s.birim,
            bicimli(s.fiyat, m.fiyat),
            bicimli(s.ytl, m.tutar),
            bicimli(s.usd, m.dvz1Tutar),
            bicimli(s.euro, m.dvz2Tutar),
            QString::number(s.kayitNo),
            s.dvz,
            s.secili ? QStringLiteral(".") : QString()};
}

SeferToplami seferToplami(const std::vector<SeferSatiri>& satirlar, const QString& para,
                          const Ondalik& oran, bool kdvDahil, const Maskeler& m) {
    // A currency without a mask gives three zeros, not an error; denetle has refused such a
    // currency before it gets here.
    const std::optional<QString> maske = m.tutarMaskesi(para);
    if (!maske) {
        return {};
    }
    const int basamak = maskeBasamagi(*maske);
    Ondalik toplam;
    for (const SeferSatiri& s : satirlar) {
        if (s.secili) {
            toplam += paraTutari(s, para);
        }
    }
    SeferToplami t;
    if (!kdvDahil) {
        t.toplam = toplam.yuvarla(basamak);
        // VAT is taken from the unrounded sum and then rounded by itself. A net of 1000 at 18
        // gives a VAT of 180 and a gross of 1180.
        t.kdv = (*bol(toplam * oran, Yuz)).yuvarla(basamak);
        t.genel = t.toplam + t.kdv;
        return t;
    }
    // Here the sum already contains the VAT, so the net is the sum over 1 + rate/100: 1180 at 18
    // gives 1000 and a VAT of 180.
    t.genel = toplam.yuvarla(basamak);
    // A rate of -100 has no net amount: the VAT stays 0.
    if (const auto net = bol(toplam, 1 + *bol(oran, Yuz))) {
        t.kdv = (toplam - *net).yuvarla(basamak);
    }
    // Found by subtraction and not by rounding the net itself, so the parts always add up to the
    // gross. With two decimals, 100 at 18 has a VAT of 15.25 and so a net of 84.75.
    t.toplam = t.genel - t.kdv;
    return t;
}

// An empty box is no rate, which denetle refuses, while a typed 0 is a valid rate that gives no
// VAT.
std::optional<Ondalik> kdvOraniOku(const QString& metin) {
    const QString m = metin.trimmed();
    if (m.isEmpty()) {
        return std::nullopt;
    }
    return Ondalik::oku(m);
}

// The key breaks ties between equal names, so the order stays the same from one call to the next.
// Keys are trimmed, as hizmetKarti trims the one it looks up.
std::vector<HizmetKarti> hizmetKartlari(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT SID2, Stok_Adi FROM Stok_Tanim WHERE A_Hs = 0 AND Sil = 0 AND "
                           "Stok_Adi IS NOT NULL ORDER BY Stok_Adi, SID2"));
    s.calistir();
    std::vector<HizmetKarti> sonuc;
    while (s.sonraki()) {
        sonuc.push_back({metin(s.deger(0)).trimmed(), metin(s.deger(1))});
    }
    return sonuc;
}

std::optional<QString> seferFaturasiKaydet(const QSqlDatabase& db, const SeferFaturasi& f,
                                           const Maskeler& m, const QString& kullanici) {
    const auto denetim = denetle(db, f, m);
    if (const auto* ret = std::get_if<QString>(&denetim)) {
        return *ret;
    }
    // A reference into the local result above, which outlives the whole save.
    const Denetlenmis& d = std::get<Denetlenmis>(denetim);
    try {
        // Opened inside the try block, so when something is thrown it is destroyed before the
        // handler returns the message. Nothing is kept unless onayla is reached; exceptions other
        // than KayitReddi pass on to the caller.
        Islem islem(db);
        faturayiYaz(db, f, d, m, kullanici);
        islem.onayla();
    } catch (const KayitReddi& ret) {
        return ret.mesaj;
    }
    return std::nullopt;
}

// Builds the letter as pairs of cell address and value, plus the rows to be formatted, and writes
// no workbook itself. The ticked trips start at SevkModelSatiri and the totals follow them, so the
// position of the totals depends on the number of ticks.
std::optional<SevkMektubu> sevkMektubu(const QSqlDatabase& db, const SevkMektubuGirdisi& g,
                                       const Maskeler& m) {
    Sorgu s(db,
            QStringLiteral("SELECT Sehir FROM Hesaplar WHERE MID1 = ? AND Grupkod = ? AND Sil = 0 "
                           "ORDER BY Sira_No"),
            {g.hesap.hesap.trimmed(), g.hesap.grup.trimmed()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    SevkMektubu mk;
    auto& h = mk.hucreler;
    const QVariant sehir = s.deger(0);
    h.emplace_back(QStringLiteral("A1"),
                   tekDeger(db, QStringLiteral("SELECT TAMUNVAN FROM Firma_Bilgileri")).toString());
    h.emplace_back(QStringLiteral("A3"), g.unvan + QStringLiteral(" SEVKİYAT ŞEFLİĞİ'NE"));
    h.emplace_back(QStringLiteral("D4"), metin(sehir));
    // Without an invoice number the date is left out and 25 blanks stand where the number would
    // be, so the same sentences serve a letter made before the invoice.
    const bool numarali = !g.evrakNo.isEmpty();
    h.emplace_back(QStringLiteral("A6"),
                   QStringLiteral("   Firmamızca ") + tarihMetni(g.bas) + QStringLiteral(" ile ") +
                       tarihMetni(g.bit) +
                       QStringLiteral(" tarihleri arasında çeşitli güzergahlara yapılan "
                                      "sevkiyatlarla ilgili olarak ") +
                       (numarali ? tarihMetni(g.faturaTarihi) : QString()));
    h.emplace_back(QStringLiteral("A7"),
                   numarali ? QStringLiteral("tarihli ") + g.evrakNo +
                                  QStringLiteral("   No'lu fatura düzenlenmiş, sevkiyat "
                                                 "detayları da aşağıdaki listede "
                                                 "gösterilmiştir. Bilgi ve Gereğini rica ederiz.")
                            : QStringLiteral("tarihli") + QString(25, QLatin1Char(' ')) +
                                  QStringLiteral("No'lu fatura düzenlenmiş, sevkiyat detayları "
                                                 "da aşağıdaki listede gösterilmiştir. Bilgi ve "
                                                 "Gereğini rica ederiz."));
    int r = SevkModelSatiri;
    for (std::size_t i = 0; i < g.seferler.size(); ++i) {
        const SeferSatiri& sf = g.seferler[i];
        if (!sf.secili) {
            continue;
        }
        mk.bicimSatirlari.push_back(r);
        const QStringList hucre = seferHucreleri(sf, m);
        const QString satir = QString::number(r);
        // The number is the trip's place in the list handed over, while r counts the ticked trips:
        // with the first and third ticked, rows 10 and 11 show 1 and 3.
        h.emplace_back(QStringLiteral("A") + satir, static_cast<double>(i + 1));
        // Cells 0 to 10, trip number to unit, go to columns B to L. Price and amount follow in M
        // and N as numbers, not as the list's formatted texts, and stay empty where the trip has
        // none.
        for (int c = 0; c <= 10; ++c) {
            h.emplace_back(QChar(QLatin1Char('B').unicode() + c) + satir, hucre.at(c));
        }
        const auto fiyat = mektupFiyati(sf, g.paraBirimi, m);
        h.emplace_back(QStringLiteral("M") + satir, fiyat ? QVariant(fiyat->sayi()) : QVariant());
        const auto tutar = paraSutunu(sf, g.paraBirimi);
        h.emplace_back(QStringLiteral("N") + satir, tutar ? QVariant(tutar->sayi()) : QVariant());
        ++r;
    }
    // After the loop r is the first row below the trips. It is formatted too but gets no value.
    mk.bicimSatirlari.push_back(r);
    const std::array<std::pair<const char*, QString>, 3> toplamlar{
        {{"TOPLAM", g.toplam}, {"KDV", g.kdv}, {"GENEL TOPLAM", g.genel}}};
    for (std::size_t i = 0; i < toplamlar.size(); ++i) {
        // With two trips r is 12, so the totals stand in rows 13, 14 and 15: label in L, currency
        // in M, amount in N.
        const QString satir = QString::number(r + 1 + static_cast<int>(i));
        h.emplace_back(QStringLiteral("L") + satir, QString::fromUtf8(toplamlar[i].first));
        h.emplace_back(QStringLiteral("M") + satir, g.paraBirimi);
        // The totals arrive as the texts of the panel's boxes. One that reads as a number is
        // written as a number; any other text goes into the cell as it is.
        const auto sayi = Ondalik::oku(toplamlar[i].second);
        h.emplace_back(QStringLiteral("N") + satir,
                       sayi ? QVariant(sayi->sayi()) : QVariant(toplamlar[i].second));
    }
    return mk;
}

}  // namespace onm
