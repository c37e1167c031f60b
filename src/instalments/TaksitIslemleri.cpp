/*
 * Builds, loads, checks, saves and voids instalment plans kept as Taksit_H rows, where
 * Taksit_Sayisi 0 is the down payment and higher numbers are the instalments. A plan is found by
 * document number, type, group and account, and planTuru settles the type before the plan's rows
 * are queried. planYukle fills a slip with its version; planKaydet and planSil check that version
 * inside their transaction before they change a row. A refusal comes back as a message and nullopt
 * means success, while an unreadable date or a missing cash account throws. Voiding sets Sil to 1,
 * and the caller's slip changes only after the commit.
 */
#include "instalments/TaksitIslemleri.h"

#include <cmath>

#include "cash/KasaIslemleri.h"
#include "cash/KasaOrtak.h"
#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/TaksitPlani.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

inline const QString PesinatFazla = QStringLiteral("Peşinat Genel Toplamdan Büyük Olamaz.");

double sayi(const QString& metin) {
    return tutarOku(metin);
}

// The session keeps the decimal counts as text; one that is not a number gives 2. A currency other
// than USD or Euro takes the count of the YTL amounts.
int ondalik(const QString& paraBirimi) {
    const Oturum& o = oturum();
    const QString& d = paraBirimi == DovizUsd    ? o.Dvz1TutarOndalik
                       : paraBirimi == DovizEuro ? o.Dvz2TutarOndalik
                                                 : o.TutarOndalik;
    bool tamam = false;
    const int n = d.trimmed().toInt(&tamam);
    return tamam ? n : 2;
}

QString bicimle(double tutar, const QString& paraBirimi) {
    return sayiBicimle(tutar, dovizMaskesi(paraBirimi).value_or(oturum().TutarFormat));
}

// A number written so that the amount boxes' reading gives it back unchanged.
QString tamMetin(double deger) {
    QString m = QString::number(deger, 'f', 8);
    // Stops at the decimal point, so 100.00000000 becomes "100." and then "100", keeping its own
    // zeros, while 12.50000000 becomes "12,5".
    while (m.endsWith(QLatin1Char('0'))) {
        m.chop(1);
    }
    if (m.endsWith(QLatin1Char('.'))) {
        m.chop(1);
    }
    return m.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The stored plan of the slip's number `ftrNo`, the type and the account as a window loads it.
SurumKaynagi planKaynagi(const TaksitPlaniFisi& fis, int tur) {
    return taksitPlaniKaynagi(fis.ftrNo, tur, fis.grp, fis.hsp);
}

// Inside the save's or delete's transaction: the refusal when the window no longer holds the
// stored plan, `alinmis` for a stored plan it never loaded.
std::optional<QString> planReddi(const QSqlDatabase& db, const TaksitPlaniFisi& fis, int tur,
                                 const QString& alinmis) {
    // A plan not stored yet has no row to lock: saves and deletes queue at the plans' lock.
    planKilidiniAl(db);
    return kayitReddi(kayitDurumu(db, planKaynagi(fis, tur), fis.surum), alinmis,
                      SurumMesaji::Belge);
}

// Throws instead of answering an empty date, so a bad due date ends the save before its commit and
// no line is stored without a date.
QDate tarih(const QString& metin) {
    const std::optional<QDate> t = tarihOku(metin.trimmed());
    if (!t) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Tarih değil: ") + metin);
    }
    return *t;
}

// Text that is not a posting number, the empty text included, counts as no live posting.
bool kayitCanli(const QSqlDatabase& db, const QString& kayitNo) {
    const std::optional<qlonglong> no = kayitNumarasi(kayitNo);
    return no && kasaKaydiMi(db, *no);
}

// The lines a save writes: from the first up to the first without an instalment number.
QVector<PlanSatiri> yazilacaklar(const TaksitPlaniFisi& fis) {
    QVector<PlanSatiri> s;
    for (const PlanSatiri& p : fis.satirlar) {
        if (p.taksitNo.trimmed().isEmpty()) {
            break;
        }
        s << p;
    }
    return s;
}

// Adds the down payment to the very lines that satirlariYaz will insert. A line below the first
// unnumbered one is neither counted nor stored, so the checked total and the stored plan agree.
double planToplami(const TaksitPlaniFisi& fis) {
    double toplam = sayi(fis.psn);
    for (const PlanSatiri& p : yazilacaklar(fis)) {
        toplam += sayi(p.tutar);
    }
    return toplam;
}

// The invalid value means the plan's currency has no rate of its own, as with YTL. Callers test
// for it and store 0.
QVariant kur(const TaksitPlaniFisi& fis) {
    if (fis.paraBirimi == DovizUsd) {
        return sayi(fis.usdKur);
    }
    if (fis.paraBirimi == DovizEuro) {
        return sayi(fis.euroKur);
    }
    return QVariant();
}

void satirlariYaz(const QSqlDatabase& db, const TaksitPlaniFisi& fis,
                  const QVector<PlanSatiri>& satirlar) {
    const int basamak = ondalik(fis.paraBirimi);
    for (const PlanSatiri& p : satirlar) {
        // The instalment number is cut to a whole one: "3,7" is stored as 3.
        const double no = std::floor(sayi(p.taksitNo));
        calistir(
            db,
            QStringLiteral("INSERT INTO Taksit_H (Vade_Tarihi, Taksit_Sayisi, MID1, Grup_Kodu, "
                           "Ana_Hs, Evrak_No, Evrak_Kodu, Doviz_Kuru, Tutar, Para_Birim, "
                           "Aciklama) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {tarih(p.vade), static_cast<int>(no), fis.hsp, fis.grp, fis.ahs.toInt(),
             fis.ftr.trimmed(), fis.evrakKodu, kur(fis).isValid() ? kur(fis) : QVariant(0),
             yuvarla(sayi(p.tutar), basamak), fis.paraBirimi.trimmed(), p.aciklama.trimmed()});
    }
}

// The down payment as a cash collection from the plan's account into the cash account of the
// currency; answers its posting number.
QString pesinatiPostala(const QSqlDatabase& db, const TaksitPlaniFisi& fis, double pesinat) {
    // The cash account is read from a fixed row of Diger_Hs: 2 for USD, 3 for Euro and 1 for the
    // rest.
    const int kasaId = fis.paraBirimi == DovizUsd ? 2 : fis.paraBirimi == DovizEuro ? 3 : 1;
    Sorgu k(db,
            QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs "
                           "WHERE ID = ?"),
            {kasaId});
    k.calistir();
    if (!k.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Kasa hesabı yok"));
    }
    KasaFisi kf;
    kf.borclu = KasaHesabi{k.deger(0).toInt(), k.deger(1).toString(), k.deger(2).toString(),
                           k.deger(3).toString()};
    kf.tarih = tarih(fis.trh);
    kf.vade = kf.tarih;
    kf.evrakNo = fis.psntEvrNo;
    kf.islemAdi = tekDeger(db, QStringLiteral("SELECT islem FROM islem WHERE islem_Kod = ?"),
                           {IslemKodu::Nakit_Tahsilat})
                      .toString();
    kf.alacakli = KasaHesabi{fis.ahs.toInt(), fis.grp, fis.hsp, fis.hspAd};
    kf.aciklama = fis.ack;
    kf.doviz = fis.paraBirimi;
    const double oran = kur(fis).isValid() ? kur(fis).toDouble() : 0;
    // The posting carries its amount in YTL beside the plan's currency. A down payment of 100 USD
    // at 32,5 gives ytl "3250", usd "100", euro "0" and kur "32,5"; one of 100 YTL gives ytl "100"
    // and 0 for the others.
    kf.ytl = tamMetin(fis.paraBirimi == DovizYtl ? pesinat : pesinat * oran);
    kf.usd = fis.paraBirimi == DovizUsd ? tamMetin(pesinat) : QStringLiteral("0");
    kf.euro = fis.paraBirimi == DovizEuro ? tamMetin(pesinat) : QStringLiteral("0");
    kf.kur = tamMetin(oran);
    // A live posting is handed over by its number and so rewritten; an empty number asks for a new
    // posting.
    kf.kayitNo = kayitCanli(db, fis.psntKyt) ? fis.psntKyt.trimmed() : QString();
    // The message is thrown, not returned, because the answer of this function is the posting
    // number. The exception leaves planKaydet before its commit.
    if (const std::optional<QString> mesaj = kasaKaydet(db, kf)) {
        throw VeriHatasi(HataNo::KayitYok, *mesaj);
    }
    return kf.kayitNo;
}

void pesinatSatiri(const QSqlDatabase& db, const TaksitPlaniFisi& fis, double pesinat,
                   const QString& kayitNo) {
    const QVariant oran = kur(fis).isValid() ? kur(fis) : QVariant(0);
    // The row already tied to this posting is rewritten in place, and a new one is inserted only
    // when the update touched none. Saving a plan again therefore does not give its down payment a
    // second row.
    Sorgu g(db,
            QStringLiteral("UPDATE Taksit_H SET Tutar = ?, Vade_Tarihi = ?, Doviz_Kuru = ?, "
                           "Para_Birim = ?, Evrak_No = ?, Evrak_Kodu = ?, Aciklama = ?, MID1 = ?, "
                           "Grup_Kodu = ?, Ana_Hs = ? WHERE Kayit_No = ? AND Sil = 0 AND "
                           "Taksit_Sayisi = 0"),
            {pesinat, tarih(fis.trh), oran, fis.paraBirimi, fis.ftr.trimmed(), fis.evrakKodu,
             fis.ack.trimmed(), fis.hsp, fis.grp, fis.ahs.toInt(), kayitNo.toLongLong()});
    g.calistir();
    if (g.etkilenen() > 0) {
        return;
    }
    calistir(
        db,
        QStringLiteral("INSERT INTO Taksit_H (Taksit_Sayisi, Tutar, Vade_Tarihi, Doviz_Kuru, "
                       "Para_Birim, Kayit_No, Evrak_No, Evrak_Kodu, Aciklama, MID1, "
                       "Grup_Kodu, Ana_Hs) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {pesinat, tarih(fis.trh), oran, fis.paraBirimi, kayitNo.toLongLong(), fis.ftr.trimmed(),
         fis.evrakKodu, fis.ack.trimmed(), fis.hsp, fis.grp, fis.ahs.toInt()});
}

// A paid live instalment of the number; of that type only when one is given (0 is the type of
// a plan that has no document), of that account only when one is given.
bool odenmisTaksitVar(const QSqlDatabase& db, const QString& evrakNo, std::optional<int> tur,
                      const QString& grup, const QString& hesap) {
    SorguParcasi q;
    q.ekle(QStringLiteral("SELECT t.ID FROM Taksit_H t JOIN Kayit k ON k.Kayit_No = t.Kayit_No "
                          "WHERE k.Sil = 0 AND t.Sil = 0 AND t.Kayit_No <> 0 AND t.Evrak_No = ? "
                          "AND t.Taksit_Sayisi > 0"),
           evrakNo.trimmed());
    if (tur) {
        q.ekle(QStringLiteral(" AND t.Evrak_Kodu = ?"), *tur);
    }
    // Group and account are filtered as a pair: when just one of them is given, the other is
    // compared with the empty text.
    if (!grup.isEmpty() || !hesap.isEmpty()) {
        q.ekle(QStringLiteral(" AND t.Grup_Kodu = ?"), grup);
        q.ekle(QStringLiteral(" AND t.MID1 = ?"), hesap);
    }
    Sorgu s = q.sorgu(db);
    s.calistir();
    return s.sonraki();
}

}  // namespace

std::optional<QString> dovizMaskesi(const QString& paraBirimi) {
    const Oturum& o = oturum();
    if (paraBirimi == DovizYtl) {
        return o.TutarFormat;
    }
    if (paraBirimi == DovizUsd) {
        return o.Dvz1TutarFormat;
    }
    if (paraBirimi == DovizEuro) {
        return o.Dvz2TutarFormat;
    }
    return std::nullopt;
}

// Spreads what the down payment leaves over whole-unit instalments and puts the remainder on the
// last. For 1000 with 100 down and 7 instalments, 900 / 7 is 128,57, so six lines get 128 and the
// last gets 132, which adds up to 900 again.
QVector<PlanTaksidi> TAKSITPLANI(double genelToplam, double pesinat, double sayi,
                                 const QDate& baslangic, const QString& paraBirimi,
                                 const QString& maske) {
    QVector<PlanTaksidi> plan;
    const double n = std::floor(sayi);
    // Written as a negation so that a count that is not a number is turned away together with 0
    // and negative ones; the plan is then empty.
    if (!(n >= 1)) {
        return plan;
    }
    const double kalan = genelToplam - pesinat;
    const double pay = kalan / n;
    const double taban = std::trunc(pay);
    const double artik = (pay - taban) * n;
    const int adet = static_cast<int>(n);
    for (int i = 1; i <= adet; ++i) {
        const double tutar = i < adet ? taban : taban + artik;
        // Months are counted from the start date, not from the line before. A plan starting on 31
        // January falls due at the end of February and on 31 March again, where stepping from line
        // to line would stay on the 28th.
        plan.push_back(
            {i, tarihMetni(baslangic.addMonths(i - 1)), sayiBicimle(tutar, maske), paraBirimi});
    }
    return plan;
}

bool planOdenmis(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu, const QString& grup,
                 const QString& hesap) {
    // A slip without a document type is searched over all types, so a paid instalment under any of
    // them counts.
    return odenmisTaksitVar(db, evrakNo,
                            evrakKodu == EvrakKodu::Evrak_Yok
                                ? std::nullopt
                                : std::optional<int>(EvrakKodu::kimlikTuru(evrakKodu)),
                            grup, hesap);
}

int planTuru(const QSqlDatabase& db, const TaksitPlaniFisi& fis) {
    if (fis.evrakKodu != EvrakKodu::Evrak_Yok) {
        return EvrakKodu::kimlikTuru(fis.evrakKodu);
    }
    // The number the plan was loaded under goes before the one now typed, so a renumbered plan
    // still finds the type it is stored with.
    const QString no = fis.ftrNo.trimmed().isEmpty() ? fis.ftr.trimmed() : fis.ftrNo.trimmed();
    const QVariant planin =
        tekDeger(db,
                 QStringLiteral("SELECT Evrak_Kodu FROM Taksit_H WHERE Evrak_No = ? AND "
                                "Grup_Kodu = ? AND MID1 = ? AND Sil = 0 AND Evrak_Kodu <> 0 "
                                "ORDER BY Evrak_Kodu"),
                 {no, fis.grp, fis.hsp});
    // The stored plan decides first, then a live document of the same number, group and account.
    // The lowest code wins where several stand, and without either the type stays Evrak_Yok.
    if (planin.isValid()) {
        return planin.toInt();
    }
    const QVariant belgenin = tekDeger(
        db,
        QStringLiteral("SELECT Evrak_Kodu FROM Kayit WHERE Evrak_No = ? AND B_Gr = ? AND "
                       "B_MID = ? AND B_Hs IN (%1, %2) AND Evrak_Kodu IN (%3, %4, %5, %6, %7) "
                       "AND Sil = 0 ORDER BY Evrak_Kodu")
            .arg(AnaHesapKodu::Alicilar)
            .arg(AnaHesapKodu::Saticilar)
            .arg(EvrakKodu::Satis_Faturasi)
            .arg(EvrakKodu::Satis_Irsaliyesi)
            .arg(EvrakKodu::Satis_Siparisi)
            .arg(EvrakKodu::Hizli_Satis)
            .arg(EvrakKodu::Diger_Hizli_Satis),
        {no, fis.grp, fis.hsp});
    return belgenin.isValid() ? EvrakKodu::kimlikTuru(belgenin.toInt()) : EvrakKodu::Evrak_Yok;
}

void planYukle(const QSqlDatabase& db, TaksitPlaniFisi& fis) {
    const TutarliOkuma tutarli(db);
    const int tur = planTuru(db, fis);
    // The version is read before the rows, under the same tutarli object, and goes into the slip
    // for the next save or delete to compare.
    const QString surum = surumOku(db, planKaynagi(fis, tur));
    Sorgu s(db,
            QStringLiteral("SELECT Kayit_No, ID, Taksit_Sayisi, Aciklama, Vade_Tarihi, Tutar, "
                           "Para_Birim FROM Taksit_H WHERE Evrak_No = ? AND Evrak_Kodu = ? AND "
                           "Sil = 0 AND MID1 = ? AND Grup_Kodu = ? ORDER BY Taksit_Sayisi, ID"),
            {fis.ftrNo.trimmed(), tur, fis.hsp, fis.grp});
    s.calistir();
    // Nothing of the plan shown before survives: a later save can only touch this plan.
    TaksitPlaniFisi yeni = fis;
    yeni.evrakKodu = tur;
    yeni.satirlar.clear();
    yeni.psn = bicimle(0, fis.paraBirimi);
    yeni.psntEvrNo.clear();
    yeni.psntKyt.clear();
    yeni.surum = surum;
    // Read whole before the down payment's posting is looked up on the same connection.
    qlonglong pesinatKaydi = 0;
    while (s.sonraki()) {
        const QString para = s.deger(6).toString().trimmed();
        const QString tutar = bicimle(s.deger(5).toDouble(), para);
        // Numbers above 0 become plan lines. What falls through is the down-payment row, which
        // gives the amount and the posting number; if there were more than one, the last read
        // would stand.
        if (s.deger(2).toInt() > 0) {
            yeni.satirlar.push_back({s.deger(1).toString(), QString::number(s.deger(2).toInt()),
                                     tarihMetni(s.deger(4).toDate()), s.deger(3).toString(), tutar,
                                     para});
            continue;
        }
        yeni.psn = tutar;
        pesinatKaydi = s.deger(0).toLongLong();
    }
    // Without a down payment this looks for posting 0, and the test below ignores the result.
    Sorgu k(db, QStringLiteral("SELECT Evrak_No, Tarih FROM Kayit WHERE Sil = 0 AND Kayit_No = ?"),
            {pesinatKaydi});
    k.calistir();
    // A down payment whose posting was voided elsewhere is posted anew by the next save.
    if (pesinatKaydi != 0 && k.sonraki()) {
        yeni.psntKyt = QString::number(pesinatKaydi);
        yeni.psntEvrNo = k.deger(0).toString();
        yeni.bas = k.deger(1).toDate();
    }
    // The caller's slip is replaced in one step at the end, so a query that throws leaves it as it
    // was.
    fis = yeni;
}

bool planToplamiTutar(const TaksitPlaniFisi& fis) {
    // Rounded to 6 places before the comparison, because sums of decimal fractions are not exact:
    // 0,1 + 0,2 - 0,3 leaves a tiny rest in binary that would refuse a correct plan.
    return yuvarla(planToplami(fis) - sayi(fis.gnTplm), 6) == 0;
}

std::optional<QString> planToplamiUyarisi(const TaksitPlaniFisi& fis) {
    const std::optional<double> genel = sayiOku(fis.gnTplm.trimmed());
    const bool planVar = !fis.satirlar.isEmpty() || sayi(fis.psn) != 0;
    // Silent while the grand total cannot be read or no plan has been entered, so the warning
    // speaks of a real difference only.
    if (!genel || !planVar || planToplamiTutar(fis)) {
        return std::nullopt;
    }
    return TaksitMesaji::planToplamiFarkli(bicimle(*genel, fis.paraBirimi),
                                           bicimle(planToplami(fis), fis.paraBirimi));
}

// Replaces the stored plan: old rows are voided and the lines inserted anew, while the posting of
// the down payment is kept where it is still live. The total checks need no database and come
// before the transaction; each later refusal returns without reaching onayla.
std::optional<QString> planKaydet(const QSqlDatabase& db, TaksitPlaniFisi& fis) {
    const QVector<PlanSatiri> satirlar = yazilacaklar(fis);
    const double pesinat = sayi(fis.psn);
    const double genel = sayi(fis.gnTplm);
    if (!planToplamiTutar(fis)) {
        return TaksitMesaji::ToplamEsitDegil;
    }
    if (pesinat > genel) {
        return PesinatFazla;
    }
    const QString ftr = fis.ftr.trimmed();
    const QString ftrNo = fis.ftrNo.trimmed();

    Islem is(db);
    // The party's card first, then the plans' lock and the plan's rows (core/Surum.h).
    const QStringList kartGruplari = cariKartiniKilitle(db, fis.hsp);
    // All changes are made on this copy. fis keeps the number, group and version the window
    // loaded, which the checks below compare against.
    TaksitPlaniFisi yeni = fis;
    yeni.evrakKodu = planTuru(db, fis);
    const int tur = yeni.evrakKodu;
    if (const auto ret = planReddi(db, fis, tur, TaksitMesaji::DahaOnceIslenmis)) {
        return ret;
    }
    const auto planVar = [&](const QString& no, const QString& grup) {
        return !no.isEmpty() && canliPlanVar(db, {no, grup, fis.hsp, tur});
    };
    // The card's group now, unless the stored plan or its document stands under the group the
    // window read (left there by "Hayır").
    yeni.grp = yazilacakCariGrubu(fis.grp, kartGruplari, [&](const QString& grup) {
        return planVar(ftrNo, grup) ||
               postalarGrupta(db, {QStringLiteral("k.Evrak_No = ? AND k.Sil = 0"), {ftr}}, fis.hsp,
                              grup);
    });
    // A plan is written under another number or group than the one loaded only where no live
    // plan of the type and account stands: it never joins or replaces one unseen.
    const bool grupDegisti = yeni.grp != fis.grp.trimmed();
    // A plan loaded as A1 and now numbered A2 is refused when a live A2 exists. With number and
    // group unchanged the plan found would be the loaded one itself, so it is not looked for.
    const bool numaraAlinmis = (ftr != ftrNo || grupDegisti) && planVar(ftr, yeni.grp);
    if (grupDegisti && planVar(ftrNo, yeni.grp)) {
        return TaksitMesaji::DahaOnceIslenmis;
    }
    // Only a down payment is a cash receipt: a plan without one draws no receipt number.
    if (pesinat > 0 && yeni.psntEvrNo.trimmed().isEmpty()) {
        const QVariant no = EVRNOAL(db, KasaSerisi, true);
        yeni.psntEvrNo = KasaSerisi + no.toString();
    }
    yeni.psntEvrNo = pesinat > 0 ? yeni.psntEvrNo.trimmed() : QString();
    // Only this document's plan counts: its number, type and account.
    const auto odenmis = [&](const QString& no) {
        return odenmisTaksitVar(db, no, tur, yeni.grp, fis.hsp);
    };
    // Both numbers are checked, because the save voids the rows under the loaded number and writes
    // under the typed one. A paid instalment under either stops it.
    if (odenmis(ftr) || (!ftrNo.isEmpty() && odenmis(ftrNo))) {
        return TaksitMesaji::OdemeYapilmis;
    }
    if (numaraAlinmis) {
        return TaksitMesaji::DahaOnceIslenmis;
    }
    // A foreign down payment is posted beside its YTL amount, which the rate gives.
    if (pesinat > 0 && kurEksik(fis.paraBirimi, kur(fis).toDouble())) {
        return DovizKuruGiriniz;
    }
    // The posting credits the plan's account, so that account must be live under the group chosen
    // above. A plan without a down payment makes no posting and skips this.
    if (pesinat > 0 &&
        !tekDeger(db,
                  QStringLiteral("SELECT MID1 FROM Hesaplar WHERE Ana_Hs = ? AND Grupkod = ? "
                                 "AND MID1 = ? AND Sil = 0"),
                  {fis.ahs.toInt(), yeni.grp, fis.hsp})
             .isValid()) {
        return TaksitMesaji::HesapBulunamadi;
    }
    // Empty when the slip has no posting or it was voided meanwhile. This decides below whether a
    // posting is kept, made anew or voided.
    const QString eskiPesinat = kayitCanli(db, yeni.psntKyt) ? yeni.psntKyt.trimmed() : QString();
    if (!ftrNo.isEmpty()) {
        if (pesinat > 0) {
            // The down-payment row of the posting kept is rewritten below; any other goes.
            calistir(db,
                     QStringLiteral("UPDATE Taksit_H SET Sil = 1 WHERE Evrak_No = ? AND "
                                    "Evrak_Kodu = ? AND Grup_Kodu = ? AND MID1 = ? AND Sil = 0 "
                                    "AND (Taksit_Sayisi > 0 OR Kayit_No <> ?)"),
                     {ftrNo, tur, yeni.grp, fis.hsp,
                      eskiPesinat.isEmpty() ? 0 : eskiPesinat.toLongLong()});
        } else {
            calistir(db,
                     QStringLiteral("UPDATE Taksit_H SET Sil = 1 WHERE Evrak_No = ? AND "
                                    "Evrak_Kodu = ? AND Grup_Kodu = ? AND MID1 = ? AND Sil = 0"),
                     {ftrNo, tur, yeni.grp, fis.hsp});
        }
    }
    // Inserted after the voiding above, which goes by document number and would take the new lines
    // along when the number has not changed.
    satirlariYaz(db, yeni, satirlar);
    if (pesinat > 0) {
        // The posting comes first because the down-payment row stores its number.
        yeni.psntKyt = pesinatiPostala(db, yeni, pesinat);
        pesinatSatiri(db, yeni, pesinat, yeni.psntKyt);
    } else {
        // The down payment was removed from the plan, so its old posting is voided too, but only
        // if it is a cash collection.
        if (!eskiPesinat.isEmpty()) {
            calistir(db,
                     QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ? AND Sil = 0 AND "
                                    "islem_Kod = ?"),
                     {eskiPesinat.toLongLong(), IslemKodu::Nakit_Tahsilat});
        }
        yeni.psntKyt.clear();
    }
    // The window now holds the plan as stored under the number it shows from here on.
    yeni.ftrNo = ftr;
    // Read after the last write and before the commit, so the version includes this save's own
    // changes and the next save from the same window is not refused because of them.
    yeni.surum = surumOku(db, planKaynagi(yeni, tur));
    is.onayla();
    fis = yeni;
    return std::nullopt;
}

// Voids just the rows whose IDs are passed, not the whole plan.
std::optional<QString> planSil(const QSqlDatabase& db, TaksitPlaniFisi& fis,
                               const QStringList& idler) {
    Islem is(db);
    const int tur = planTuru(db, fis);
    if (const auto ret = planReddi(db, fis, tur, SurumMesaji::Acilmamis)) {
        return ret;
    }
    // Each ID is checked before the first row is voided: one paid instalment in the selection
    // refuses the whole delete.
    for (const QString& id : idler) {
        const QVariant odenmis = tekDeger(
            db,
            QStringLiteral("SELECT t.ID FROM Taksit_H t JOIN Kayit k ON k.Kayit_No = t.Kayit_No "
                           "WHERE t.ID = ? AND t.Sil = 0 AND t.Taksit_Sayisi > 0 AND k.Sil = 0"),
            {id.toLongLong()});
        if (odenmis.isValid()) {
            return TaksitMesaji::OdemeYapilmis;
        }
    }
    for (const QString& id : idler) {
        calistir(db, QStringLiteral("UPDATE Taksit_H SET Sil = 1 WHERE ID = ?"), {id.toLongLong()});
    }
    // The window may still show the remaining rows, so it gets the version left by this delete,
    // handed over only once the commit has gone through.
    const QString surum = surumOku(db, planKaynagi(fis, tur));
    is.onayla();
    fis.surum = surum;
    return std::nullopt;
}

}  // namespace onm
