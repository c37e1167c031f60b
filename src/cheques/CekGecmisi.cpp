/*
 * Rebuilds a cheque's history from its live postings and decides whether a movement may follow the
 * one before it. The movements are read in order, each is judged against its predecessor, and a
 * violation is turned into the refusal text the user sees. CekGecmisiBekcisi puts this around a
 * write: its constructor remembers the postings already broken, the caller then writes, and reddi
 * walks the same cheques again for the earliest newly broken movement. Both walks read through the
 * connection given to the constructor, so the write must go through it too for its uncommitted
 * rows to be seen.
 */
#include "cheques/CekGecmisi.h"

#include <cmath>

#include "cash/KasaIslemleri.h"
#include "cash/KasaOrtak.h"
#include "cheques/CekBordrosu.h"
#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Qt binds a null QString as SQL NULL, and a comparison with NULL matches no row; an empty text
// does match the COALESCE(..., '') in cekHareketleri.
QString bosDegil(const QString& m) {
    return m.isNull() ? QStringLiteral("") : m;
}

// The query must select number, bank and account number in that order. A cheque found on several
// rows is kept once, at its first place.
QList<CekKimligi> kimlikler(Sorgu& s) {
    s.calistir();
    QList<CekKimligi> l;
    while (s.sonraki()) {
        const CekKimligi c = CekKimligi::metinlerden(s.deger(0).toString(), s.deger(1).toString(),
                                                     s.deger(2).toString());
        if (!l.contains(c)) {
            l << c;
        }
    }
    return l;
}

// The debit side of the earlier movement is the account the cheque went into, so that is what the
// next movement's credit side has to equal.
bool ayniHesap(const CekHareketi& once, int ana, const QString& grup, const QString& kod) {
    return once.borcAna == ana && once.borcGrup == grup && once.borcKod == kod;
}

// Amounts are doubles, so less than half a hundredth counts as equal: 100.00 matches 100.004 but
// not 100.01. The same figure in another currency differs.
bool ayniTutar(const CekHareketi& once, const CekHareketi& h) {
    return std::fabs(once.tutar - h.tutar) < 0.005 && once.para.trimmed() == h.para.trimmed();
}

// An account that is not found is shown by its three code parts joined with dots, so the refusal
// still names it.
QString hesapBasligi(const QSqlDatabase& db, int ana, const QString& grup, const QString& kod) {
    const std::optional<KasaHesabi> h = kayitliHesap(db, ana, grup, kod);
    return h ? h->ad : QStringLiteral("%1.%2.%3").arg(ana).arg(grup, kod);
}

QString tutarMetni(const CekHareketi& h) {
    // A currency paraTuru does not recognise takes the YTL mask for its figure, but its own text
    // is still printed after it.
    return girisMaskesiyle(h.tutar, paraTuru(h.para.trimmed()).value_or(Para::Ytl)) +
           QLatin1Char(' ') + h.para.trimmed();
}

}  // namespace

CekKimligi CekKimligi::metinlerden(const QString& cekNo, const QString& banka,
                                   const QString& hesapNo) {
    return {bosDegil(cekNo), bosDegil(banka), bosDegil(hesapNo)};
}

// The s.deger indexes below follow the SELECT list, so a column added in the middle shifts them
// all. Without `haric` the query excludes posting -1, which leaves the numbering of real postings
// untouched.
QList<CekHareketi> cekHareketleri(const QSqlDatabase& db, const CekKimligi& cek,
                                  std::optional<qlonglong> haric) {
    Sorgu s(db,
            QStringLiteral("SELECT k.Kayit_No, k.Evrak_No, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, "
                           "k.A_Gr, k.A_MID, e.Tutar, e.Para_Birim, %1, e.Tarih, e.Sira FROM "
                           "Cek_ e JOIN Kayit k ON k.Kayit_No = e.Kayit_No WHERE k.Sil = 0 AND "
                           "e.Cek_No = ? AND COALESCE(e.Banka, '') = ? AND "
                           "COALESCE(e.Hesap_No, '') = ? AND e.Kayit_No <> ? ORDER BY %2")
                .arg(cekYeriIfadesi(QStringLiteral("k")), cekSirasi(QStringLiteral("e"))),
            {cek.cekNo, cek.banka, cek.hesapNo, haric.value_or(-1)});
    s.calistir();
    QList<CekHareketi> l;
    while (s.sonraki()) {
        CekHareketi h;
        h.kayitNo = s.deger(0).toLongLong();
        h.evrakNo = s.deger(1).toString().trimmed();
        h.borcAna = s.deger(2).toInt();
        h.borcGrup = s.deger(3).toString();
        h.borcKod = s.deger(4).toString();
        h.alacakAna = s.deger(5).toInt();
        h.alacakGrup = s.deger(6).toString();
        h.alacakKod = s.deger(7).toString();
        // The sign is dropped so that two movements of one cheque compare by size alone.
        h.tutar = std::fabs(s.deger(8).toDouble());
        h.para = s.deger(9).toString();
        // The cast is unchecked: the numbers cekYeriIfadesi yields in SQL must stay equal to the
        // values of CekYeri.
        h.yer = static_cast<CekYeri>(s.deger(10).toInt());
        h.tarih = s.deger(11).toDate();
        h.sira = s.deger(12).toLongLong();
        l << h;
    }
    return l;
}

CekYeri cekYeri(const QSqlDatabase& db, const QString& cekNo, const QString& banka,
                const QString& hesapNo, std::optional<qlonglong> oncesi) {
    // A cheque without movements stays Yok. If `oncesi` is not among the live movements the loop
    // never stops early, and the answer is the place after the last one.
    CekYeri yer = CekYeri::Yok;
    for (const CekHareketi& h :
         cekHareketleri(db, CekKimligi::metinlerden(cekNo, banka, hesapNo))) {
        if (oncesi && h.kayitNo == *oncesi) {
            break;
        }
        yer = h.yer;
    }
    return yer;
}

QList<CekKimligi> bordronunCekleri(const QSqlDatabase& db, const QString& evrakNo) {
    Sorgu s(db,
            QStringLiteral("SELECT e.Cek_No, e.Banka, e.Hesap_No FROM Cek_ e JOIN Kayit k ON "
                           "k.Kayit_No = e.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = ? AND "
                           "k.Evrak_Kodu = ? ORDER BY e.Kayit_No"),
            {evrakNo.trimmed(), EvrakKodu::Cek_Bordrosu});
    return kimlikler(s);
}

std::optional<CekKimligi> kaydinCeki(const QSqlDatabase& db, qlonglong kayitNo) {
    Sorgu s(db, QStringLiteral("SELECT Cek_No, Banka, Hesap_No FROM Cek_ WHERE Kayit_No = ?"),
            {kayitNo});
    // Kayit is not joined here, so the Sil mark plays no part and the cheque of a voided posting
    // is found as well.
    const QList<CekKimligi> l = kimlikler(s);
    return l.isEmpty() ? std::nullopt : std::optional<CekKimligi>(l.first());
}

// The credit side is judged first, and a movement crediting 101 or 103 never reaches the 103 debit
// check. The account is compared before the amount, so a movement wrong in both is reported as
// BaskaHesapta. BaskaHesapta and TutarFarkli are returned only when `once` is set, which
// cekIhlaliMesaji relies on.
std::optional<CekIhlali> hareketIhlali(const std::optional<CekHareketi>& once,
                                       const CekHareketi& h) {
    const bool elde = once && (once->yer == CekYeri::Portfoy || once->yer == CekYeri::Takas);
    if (h.alacakAna == AnaHesapKodu::Alinan_Cekler || h.alacakAna == AnaHesapKodu::Verilen_Cekler) {
        if (!elde) {
            // Out of 103 a number never moved before is the company's own new cheque.
            const bool yeniKendiCeki = !once && h.alacakAna == AnaHesapKodu::Verilen_Cekler;
            return yeniKendiCeki ? std::nullopt : std::optional(CekIhlali::EldeDegil);
        }
        if (!ayniHesap(*once, h.alacakAna, h.alacakGrup, h.alacakKod)) {
            return CekIhlali::BaskaHesapta;
        }
        return ayniTutar(*once, h) ? std::nullopt : std::optional(CekIhlali::TutarFarkli);
    }
    if (h.borcAna == AnaHesapKodu::Verilen_Cekler) {
        if (!once || once->yer != CekYeri::Verilmis) {
            return CekIhlali::KendiCekiAcikDegil;
        }
        return ayniTutar(*once, h) ? std::nullopt : std::optional(CekIhlali::TutarFarkli);
    }
    // Neither credited to 101 or 103 nor debited to 103, the movement passes whatever came before
    // it, as when a cheque is taken in from a customer.
    return std::nullopt;
}

QString cekIhlaliMesaji(const QSqlDatabase& db, const CekKimligi& cek,
                        const std::optional<CekHareketi>& once, const CekHareketi& h,
                        CekIhlali ihlal, bool kendi, const QString& son) {
    const QString ad = CekMesaji::cekAdi(cek.cekNo, cek.banka, cek.hesapNo);
    // For a later movement of another batch the kind of violation does not matter to the user;
    // what helps is the number of the batch to delete first.
    if (!kendi) {
        return QStringLiteral(
                   "%1 daha sonra %2 bordrosunda işlem görmüş; önce %2 bordrosunu "
                   "siliniz. %3")
            .arg(ad, h.evrakNo, son);
    }
    switch (ihlal) {
        case CekIhlali::EldeDegil:
            return CekMesaji::cekEldeDegil(cek.cekNo, cek.banka, cek.hesapNo, son);
        // `once` is dereferenced here and under TutarFarkli without a test, so a caller must pass
        // the same `once` that hareketIhlali judged.
        case CekIhlali::BaskaHesapta: {
            const QString nerede = once->yer == CekYeri::Takas ? QStringLiteral("bankada")
                                                               : QStringLiteral("portföyde");
            // The hint brings its own leading space because %5 follows %4's sentence directly;
            // empty, it leaves no double space.
            const QString ek = once->yer == CekYeri::Takas
                                   ? QStringLiteral(
                                         " Önce portföye geri alınız ya da bankanın "
                                         "işlem türünü seçiniz.")
                                   : QString();
            return QStringLiteral(
                       "%1 %2: \"%3\" hesabında duruyor, \"%4\" hesabından "
                       "çıkarılamaz.%5 %6")
                .arg(ad, nerede, hesapBasligi(db, once->borcAna, once->borcGrup, once->borcKod),
                     hesapBasligi(db, h.alacakAna, h.alacakGrup, h.alacakKod), ek, son);
        }
        case CekIhlali::KendiCekiAcikDegil:
            return QStringLiteral(
                       "%1 verilmiş ve ödenmemiş bir çekimiz değil: daha önce "
                       "ödenmiş ya da hiç verilmemiş. %2")
                .arg(ad, son);
        case CekIhlali::TutarFarkli:
            return QStringLiteral("%1 %2 tutarındadır; %3 olarak yazılamaz. %4")
                .arg(ad, tutarMetni(*once), tutarMetni(h), son);
    }
    return son;
}

QString cekTarihiMesaji(const CekKimligi& cek, const CekHareketi& kaynak, bool once,
                        const QString& son) {
    const QString tarih = tarihMetni(kaynak.tarih);
    return QStringLiteral(
               "%1 %2 tarihli %3 bordrosunda işlem görmüş; bu bordronun tarihi %2 tarihinden %4 "
               "olamaz. %5")
        .arg(CekMesaji::cekAdi(cek.cekNo, cek.banka, cek.hesapNo), tarih, kaynak.evrakNo,
             once ? QStringLiteral("önce") : QStringLiteral("sonra"), son);
}

// Must be constructed before the write, since whatever is broken at this moment is excused later.
// A cheque left out of `cekler` is not examined by reddi either.
CekGecmisiBekcisi::CekGecmisiBekcisi(const QSqlDatabase& db, const QList<CekKimligi>& cekler)
    : db_(db) {
    for (const CekKimligi& c : cekler) {
        if (cekler_.contains(c)) {
            continue;
        }
        cekler_ << c;
        for (const Kirik& k : kiriklar(c)) {
            onceden_.insert(k.hareket.kayitNo);
        }
    }
}

// A broken movement still becomes the predecessor of the next one, so a single misplaced movement
// can also break those after it. The whole list is kept with each break because mesaj searches the
// movements behind it.
QList<CekGecmisiBekcisi::Kirik> CekGecmisiBekcisi::kiriklar(const CekKimligi& cek) const {
    QList<Kirik> l;
    const QList<CekHareketi> hareketler = cekHareketleri(db_, cek);
    std::optional<CekHareketi> once;
    for (int i = 0; i < hareketler.size(); ++i) {
        const CekHareketi& h = hareketler[i];
        if (const std::optional<CekIhlali> ihlal = hareketIhlali(once, h)) {
            l << Kirik{cek, once, h, *ihlal, hareketler, i};
        }
        once = h;
    }
    return l;
}

QString CekGecmisiBekcisi::mesaj(const Kirik& k, const QSet<qlonglong>& kendi,
                                 const QString& son) const {
    const bool kendisi = kendi.contains(k.hareket.kayitNo);
    // Dated out of its place: a movement of the caller's now stands before the one it is made
    // from, or after one made from it, that it would follow (precede) whole on a fitting date.
    for (int j = k.sira + 1; j < k.hareketler.size(); ++j) {
        const CekHareketi& sonra = k.hareketler[j];
        // Only a strictly later day can be cured by another date, and only a pair of one caller's
        // and one other movement is a dating conflict between batches.
        if (sonra.tarih <= k.hareket.tarih || kendisi == kendi.contains(sonra.kayitNo)) {
            continue;
        }
        // Example: the caller gives a cheque out on the 5th, but it was taken in on the 10th. The
        // give-out sorts first and is broken, yet would follow the taking-in whole, so the refusal
        // says the batch may not be dated before the 10th.
        if (kendisi && !hareketIhlali(sonra, k.hareket)) {
            return cekTarihiMesaji(k.cek, sonra, true, son);
        }
        // Example: taken in on the 1st, sent to the bank by the caller's batch, collected from the
        // bank on the 10th. Redating the caller's batch to the 15th breaks the collection; as the
        // transfer fits between the two, the refusal says it may not be dated after the 10th.
        if (!kendisi && !hareketIhlali(k.once, sonra) && !hareketIhlali(sonra, k.hareket)) {
            return cekTarihiMesaji(k.cek, k.hareket, false, son);
        }
    }
    return cekIhlaliMesaji(db_, k.cek, k.once, k.hareket, k.ihlal, kendisi, son);
}

std::optional<QString> CekGecmisiBekcisi::reddi(const QSet<qlonglong>& kendi,
                                                const QString& son) const {
    std::optional<Kirik> ilk;
    // Date first, then place within the day, so breaks of different cheques can be ranked against
    // each other.
    const auto onde = [](const CekHareketi& a, const CekHareketi& b) {
        return std::pair(a.tarih, a.sira) < std::pair(b.tarih, b.sira);
    };
    for (const CekKimligi& c : cekler_) {
        for (const Kirik& k : kiriklar(c)) {
            // Matched by posting number alone, so a line rewritten under its old number keeps the
            // excuse it had before the write.
            if (onceden_.contains(k.hareket.kayitNo)) {
                continue;
            }
            // With cheque A first broken on the 12th and cheque B on the 8th, B is reported. On a
            // tie the cheque listed earlier stays.
            if (!ilk || onde(k.hareket, ilk->hareket)) {
                ilk = k;
            }
            // kiriklar lists breaks in movement order, so this cheque's later ones cannot come
            // before the one just weighed.
            break;
        }
    }
    if (!ilk) {
        return std::nullopt;
    }
    return mesaj(*ilk, kendi, son);
}

}  // namespace onm
