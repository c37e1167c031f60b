/*
 * Reads what the account's tabs show: open delivery-note and order lines, instalments and notes.
 * Open lines come from acikSatirlar, evrakSecimi marks them a whole document at a time,
 * secilenToplam sums the marked ones, and donusumPaketi takes only their document numbers and
 * direction and reads the lines again from the database. Purchases stand on the account's credit
 * side and count negative, sales on its debit side and count positive. Amounts are rounded to
 * their currency's decimals as they are read. tahsilatBilgisi prepares the collection of one
 * instalment listed by taksitler.
 */
#include "statement/EkstreSekmeleri.h"

#include <algorithm>

#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/GorunenMiktar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// NULL amounts, rates and prices count as 0.
double sayiDegeri(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// The tables of a kind of open line and the posting kinds of its purchase and sales lines.
struct AcikTablolar {
    const char* cari;
    const char* stok;
    int alisIslem;
    int satisIslem;
    // Appended straight after another condition, so it brings its own leading AND; an empty text
    // adds nothing.
    const char* ekKosul;
};

// Both kinds share the same column names, so one query text serves them with the tables swapped.
// Orders count as open only while Ftr is 0; delivery notes get no extra condition.
AcikTablolar tablolar(AcikTur tur) {
    if (tur == AcikTur::Irsaliye) {
        return {"Cari_H", "Stok_H", IslemKodu::Alis_Irsaliye_Kalemi,
                IslemKodu::Satis_Irsaliye_Kalemi, ""};
    }
    return {"Cari_Sip", "Stok_Sip", IslemKodu::Alis_Kalemi, IslemKodu::Satis_Kalemi,
            " AND c.Ftr = 0"};
}

// One half of the open-lines query: purchases read the account's credit side and the incoming
// quantities, sales the debit side and the outgoing ones. Column 8 is a constant 1 or 0 that tells
// the halves apart after the union. Each arg call fills the lowest place markers still left, so
// the calls must stay in the order of the numbers: %1 to %3, %4, %5 to %7, %8.
QString acikYari(AcikTur tur, bool alis) {
    const AcikTablolar t = tablolar(tur);
    return QStringLiteral(
               "SELECT k.Kayit_No, k.Tarih, k.Evrak_No, e.Aciklama, c.Aciklama, s.Lot_No, "
               "st.Stok_Kodu, st.Stok_Adi, %5, s.%6, st.Birim1, c.B_Fiyat, st.KDV, c.iskonto, "
               "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.islem_Dvz, s.%8, s.Birim2 "
               "FROM Kayit k INNER JOIN Evrak_Turu e ON e.Evrak_Kodu = k.Evrak_Kodu "
               "INNER JOIN %1 c ON c.Kayit_No = k.Kayit_No "
               "INNER JOIN %2 s ON s.Kayit_No = k.Kayit_No "
               "INNER JOIN Stok_Tanim st ON st.SID2 = s.Stok_Kodu "
               "WHERE %3 AND k.islem_Kod = %4 AND k.Tarih BETWEEN ? AND ?%7")
        .arg(QLatin1String(t.cari), QLatin1String(t.stok),
             cariHesapSatirlari(alis ? CariYan::Alacak : CariYan::Borc, CariKapsam::Tum))
        .arg(alis ? t.alisIslem : t.satisIslem)
        .arg(alis ? QStringLiteral("1") : QStringLiteral("0"),
             alis ? QStringLiteral("Giren1") : QStringLiteral("Cikan1"), QLatin1String(t.ekKosul))
        .arg(alis ? QStringLiteral("Giren2") : QStringLiteral("Cikan2"));
}

// Sums of the account's open amounts on one side per posting currency, each currency in its
// own amount column.
UcTutar acikTaraf(const QSqlDatabase& db, AcikTur tur, const CariHesap& h, bool borc) {
    // Has no date condition, so the totals cover open lines outside the listed period as well.
    const bool irsaliye = tur == AcikTur::Irsaliye;
    const QString sql =
        QStringLiteral(
            "SELECT c.islem_Dvz, SUM(c.Tutar_Ytl), SUM(c.Tutar_Dvz1), SUM(c.Tutar_Dvz2) "
            "FROM Kayit k INNER JOIN %1 c ON c.Kayit_No = k.Kayit_No "
            "WHERE %2 AND %3 GROUP BY c.islem_Dvz")
            .arg(QLatin1String(irsaliye ? "Cari_H" : "Cari_Sip"),
                 cariHesapSatirlari(borc ? CariYan::Borc : CariYan::Alacak, CariKapsam::Tum),
                 irsaliye ? QStringLiteral("k.Evrak_Kodu IN (5, 6)") : QStringLiteral("c.Ftr = 0"));
    Sorgu s(db, sql, {h.grup, h.id});
    s.calistir();
    UcTutar sonuc;
    while (s.sonraki()) {
        if (const auto d = dovizOku(s.deger(0).toString())) {
            // The currency's number picks its column: YTL is 0 and reads column 1, USD is 1 and
            // reads column 2, EURO is 2 and reads column 3. A currency that dovizOku doesn't know
            // is left out.
            sonuc[*d] = yuvarla(sayiDegeri(s.deger(1 + static_cast<int>(*d))), tutarOndaligi(*d));
        }
    }
    return sonuc;
}

// A purchase and a sale may bear the same number, so the direction is part of a document's
// identity.
bool ayniBelge(const AcikSatir& a, const AcikSatir& b) {
    return a.evrakNo == b.evrakNo && a.alis == b.alis;
}

}  // namespace

std::vector<AcikSatir> acikSatirlar(const QSqlDatabase& db, AcikTur tur, const CariHesap& hesap,
                                    const QDate& bas, const QDate& bit) {
    // Each half needs its own four values, group, id and the two dates, hence the repeated list.
    // UNION ALL keeps lines that happen to be equal, and the order is given by position: date,
    // then posting number.
    Sorgu s(db,
            acikYari(tur, true) + QStringLiteral(" UNION ALL ") + acikYari(tur, false) +
                QStringLiteral(" ORDER BY 2, 1"),
            {hesap.grup, hesap.id, bas, bit, hesap.grup, hesap.id, bas, bit});
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<AcikSatir> sonuc;
    while (s.sonraki()) {
        AcikSatir a;
        a.kayitNo = s.deger(0).toLongLong();
        a.tarih = tarihDegeri(s.deger(1));
        a.evrakNo = s.deger(2).toString();
        a.evrakTuru = s.deger(3).toString();
        a.aciklama = s.deger(4).toString();
        a.lot = s.deger(5).toString();
        a.stokKodu = s.deger(6).toString();
        a.stokAdi = s.deger(7).toString();
        a.alis = s.deger(8).toInt() == 1;
        // Quantity and unit come from one call, given both quantities and both units, so the unit
        // shown always belongs to the quantity shown. Columns 18 and 19 hold the second pair.
        const GorunenMiktar m =
            gorunenMiktar(s.deger(9), s.deger(18), s.deger(10).toString(), s.deger(19).toString());
        a.miktar = m.miktar;
        a.birim = m.birim;
        a.fiyat = sayiDegeri(s.deger(11));
        a.kdv = sayiDegeri(s.deger(12));
        a.iskonto = yuvarla(sayiDegeri(s.deger(13)), tutarOndaligi(Doviz::Ytl));
        a.ytl = yuvarla(sayiDegeri(s.deger(14)), tutarOndaligi(Doviz::Ytl));
        a.usd = yuvarla(sayiDegeri(s.deger(15)), tutarOndaligi(Doviz::Usd));
        a.euro = yuvarla(sayiDegeri(s.deger(16)), tutarOndaligi(Doviz::Euro));
        a.dvz = s.deger(17).toString();
        sonuc.push_back(std::move(a));
    }
    return sonuc;
}

// Debit less credit per currency, positive when the debit side is larger: 100 USD of open sales
// and 30 USD of open purchases give 70 in USD and leave the other currencies alone. ekle rounds
// each difference again.
UcTutar acikToplam(const QSqlDatabase& db, AcikTur tur, const CariHesap& hesap) {
    const UcTutar borc = acikTaraf(db, tur, hesap, true);
    const UcTutar alacak = acikTaraf(db, tur, hesap, false);
    UcTutar fark = borc;
    for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        fark.ekle(d, -alacak[d]);
    }
    return fark;
}

// Each marked row counts once, in its own currency: a purchase of 40 EURO takes 40 from the EURO
// sum and leaves YTL untouched, even though the row also holds a YTL amount. Rows of an unknown
// currency are skipped.
UcTutar secilenToplam(const std::vector<AcikSatir>& satirlar) {
    UcTutar t;
    for (const AcikSatir& a : satirlar) {
        const auto d = dovizOku(a.dvz);
        if (!a.secili || !d) {
            continue;
        }
        const double tutar = *d == Doviz::Usd ? a.usd : (*d == Doviz::Euro ? a.euro : a.ytl);
        t.ekle(*d, a.alis ? -tutar : tutar);
    }
    return t;
}

// Toggles the whole document that row i belongs to. Returns an empty text when done, or the
// message to show when refused, in which case no mark has changed; an index past the end does
// nothing.
QString evrakSecimi(std::vector<AcikSatir>& satirlar, std::size_t i) {
    if (i >= satirlar.size()) {
        return {};
    }
    const AcikSatir basilan = satirlar[i];
    // The pressed row's state decides for its whole document, so its rows end up alike even if
    // they differed before.
    const bool isaretle = !basilan.secili;
    // Only marking can be refused: purchases and sales may not be marked together, as
    // donusumPaketi works with a single direction. Removing a mark never mixes the two.
    if (isaretle) {
        for (const AcikSatir& a : satirlar) {
            if (a.secili && a.alis != basilan.alis) {
                return AlisSatisAyirMesaji;
            }
        }
    }
    for (AcikSatir& a : satirlar) {
        if (ayniBelge(a, basilan)) {
            a.secili = isaretle;
        }
    }
    return {};
}

// Builds the package from the marked documents, or returns none when nothing is marked. Only
// numbers and direction are taken from `satirlar`; amounts and quantities are read anew.
std::optional<DonusumPaketi> donusumPaketi(const QSqlDatabase& db, AcikTur tur, bool irsaliyeye,
                                           const CariHesap& hesap,
                                           const std::vector<AcikSatir>& satirlar) {
    QStringList numaralar;
    bool alis = false;
    for (const AcikSatir& a : satirlar) {
        // Several lines of one document give its number once. The direction is that of the last
        // number added, which relies on evrakSecimi keeping the marks to one direction.
        if (a.secili && !numaralar.contains(a.evrakNo)) {
            numaralar << a.evrakNo;
            alis = a.alis;
        }
    }
    if (numaralar.isEmpty()) {
        return std::nullopt;
    }
    DonusumPaketi p;
    p.paraBirimi =
        tekDeger(db,
                 QStringLiteral("SELECT Para_Birim FROM Hesaplar WHERE MID1 = ? AND Grupkod = ? "
                                "AND Sil = 0"),
                 {hesap.id, hesap.grup})
            .toString()
            .trimmed();

    const AcikTablolar t = tablolar(tur);
    QStringList yerler;
    // One placeholder per number; the numbers themselves are bound below and never become part of
    // the SQL text.
    for (qsizetype i = 0; i < numaralar.size(); ++i) {
        yerler << QStringLiteral("?");
    }
    // Without a date condition, a marked document comes with its lines outside the listed period
    // too. Lines whose stock card is deleted drop out, so the result may be empty although
    // documents were marked.
    const QString sql =
        QStringLiteral(
            "SELECT k.Evrak_Kodu, k.Evrak_No, k.Tarih, s.Stok_Kodu, st.Stok_Adi, s.Giren1, "
            "s.Cikan1, c.B_Fiyat, s.KDV, c.Tutar_Ytl, k.Kayit_No, s.Giren2, s.Cikan2, s.Birim1, "
            "s.Birim2 "
            "FROM Kayit k INNER JOIN %1 c ON c.Kayit_No = k.Kayit_No "
            "INNER JOIN %2 s ON s.Kayit_No = k.Kayit_No "
            "INNER JOIN Stok_Tanim st ON st.SID2 = s.Stok_Kodu "
            "WHERE %3 AND k.islem_Kod = %4 AND st.Sil = 0%5 AND k.Evrak_No IN (%6) ORDER BY %7")
            .arg(QLatin1String(t.cari), QLatin1String(t.stok),
                 cariHesapSatirlari(alis ? CariYan::Alacak : CariYan::Borc, CariKapsam::Tum))
            .arg(alis ? t.alisIslem : t.satisIslem)
            .arg(QLatin1String(t.ekKosul), yerler.join(QLatin1Char(',')),
                 tur == AcikTur::Irsaliye ? QStringLiteral("k.Evrak_No, k.Kayit_No")
                                          : QStringLiteral("k.Kayit_No"));
    Sorgu s(db, sql);
    // Values are bound in the order their placeholders stand in the text: group and id in the
    // account condition, then the numbers of the IN list.
    s.bagla(hesap.grup).bagla(hesap.id);
    for (const QString& no : numaralar) {
        s.bagla(no);
    }
    s.calistir();
    while (s.sonraki()) {
        DevirSatiri d;
        d.evrakKodu = s.deger(0).toInt();
        d.evrakNo = s.deger(1).toString();
        d.tarih = tarihDegeri(s.deger(2));
        d.stokKodu = s.deger(3).toString();
        d.stokAdi = s.deger(4).toString();
        // A line is in or out, never both: each side shows as the line does.
        const GorunenMiktar giren =
            gorunenMiktar(s.deger(5), s.deger(11), s.deger(13).toString(), s.deger(14).toString());
        const GorunenMiktar cikan =
            gorunenMiktar(s.deger(6), s.deger(12), s.deger(13).toString(), s.deger(14).toString());
        d.giren = giren.miktar;
        d.cikan = cikan.miktar;
        // Set only when a quantity is shown in the second unit; otherwise the field keeps its
        // initial value.
        if (giren.ikinciBirimde || cikan.ikinciBirimde) {
            d.ikinciBirim = giren.ikinciBirimde ? giren.birim : cikan.birim;
        }
        d.fiyat = sayiDegeri(s.deger(7));
        d.kdv = sayiDegeri(s.deger(8));
        d.tutar = yuvarla(sayiDegeri(s.deger(9)), tutarOndaligi(Doviz::Ytl));
        d.kayitNo = s.deger(10).toLongLong();
        p.satirlar.push_back(std::move(d));
    }
    const int ilkTur = p.satirlar.empty() ? 0 : p.satirlar.front().evrakKodu;
    // The document code of the first line read decides between sale and purchase; with no lines,
    // the direction of the marked rows stands in.
    p.satis = p.satirlar.empty()
                  ? !alis
                  : (ilkTur == EvrakKodu::Satis_Irsaliyesi || ilkTur == EvrakKodu::Satis_Siparisi);
    const QString yon = p.satis ? QStringLiteral("Satış ") : QStringLiteral("Alış ");
    p.kaynakTur = yon + (tur == AcikTur::Irsaliye ? QStringLiteral("İrsaliyesi")
                                                  : QStringLiteral("Siparişi"));
    p.hedefTur = yon + (irsaliyeye ? QStringLiteral("İrsaliyesi") : QStringLiteral("Faturası"));
    // A number is proposed only for sales; for purchases both numaraOner and evrakNo stay as they
    // were constructed.
    if (p.satis) {
        p.numaraOner = true;
        if (irsaliyeye) {
            p.evrakNo = irsaliyeNoOner(db);
        } else {
            // A series whose start was never set stands at 0; its first number is 1.
            const QVariant no = EVRNOAL(db, EvrakSerisi::Seri_Fatura(), false);
            p.evrakNo =
                no.isValid() ? QString::number(std::max<qlonglong>(no.toLongLong(), 1)) : QString();
        }
        // Proposed free: a document of another kind may already hold the series' next number.
        if (!p.evrakNo.isEmpty()) {
            // If no free number is found, the proposal is kept as it is.
            p.evrakNo = ilkBosNumara(db, p.evrakNo).value_or(p.evrakNo);
        }
    }
    return p;
}

// Proposes the number after the highest one found among the delivery-note numbers in Cari_H and
// the document numbers of live sales delivery-note lines; empty when none of them is a plain
// number.
QString irsaliyeNoOner(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT Irs_No FROM Cari_H WHERE Irs_No IS NOT NULL UNION ALL "
                           "SELECT Evrak_No FROM Kayit WHERE Sil = 0 AND islem_Kod = ?"),
            {IslemKodu::Satis_Irsaliye_Kalemi});
    s.ham().setForwardOnly(true);
    s.calistir();
    bool var = false;
    qulonglong enBuyuk = 0;
    int sifirlar = 0;
    while (s.sonraki()) {
        const QString no = s.deger(0).toString().trimmed();
        bool sayi = false;
        const qulonglong deger = no.toULongLong(&sayi);
        // Only plain numbers take part; the highest by value, not by text.
        if (!sayi || no.startsWith(QLatin1Char('+'))) {
            continue;
        }
        // `var` lets a first number of 0 count, which the comparison with the initial 0 alone
        // would miss.
        if (!var || deger > enBuyuk) {
            var = true;
            enBuyuk = deger;
            sifirlar = 0;
            // Remembers the leading zeros but never counts the last digit, so that "000" gives two
            // zeros and the value 0, and the proposal becomes "001". Likewise "0041" leads to
            // "0042".
            while (sifirlar < no.size() - 1 && no.at(sifirlar) == QLatin1Char('0')) {
                ++sifirlar;
            }
        }
    }
    if (!var) {
        return {};
    }
    return QString(sifirlar, QLatin1Char('0')) + QString::number(enBuyuk + 1);
}

// Lists the account's live instalments by due date. The left joins keep an instalment that has no
// live posting; Cari_H is joined through Kayit, so a deleted posting brings no amounts either.
std::vector<TaksitSatiri> taksitler(const QSqlDatabase& db, const CariHesap& hesap) {
    Sorgu s(db,
            QStringLiteral(
                "SELECT t.ID, t.Kayit_No, t.Evrak_No, t.Taksit_Sayisi, t.Vade_Tarihi, t.Aciklama, "
                "t.Tutar, t.Para_Birim, t.Doviz_Kuru, k.Kayit_No, c.Tutar_Ytl, c.Tutar_Dvz1, "
                "c.Tutar_Dvz2 FROM Taksit_H t "
                "LEFT JOIN Kayit k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0 "
                "LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                "WHERE t.MID1 = ? AND t.Grup_Kodu = ? AND t.Sil = 0 AND t.Taksit_Sayisi <> 0 "
                "AND t.Para_Birim IN ('YTL', 'USD', 'EURO') "
                "ORDER BY t.Vade_Tarihi, t.Kayit_No, t.ID"),
            {hesap.id, hesap.grup});
    s.calistir();
    std::vector<TaksitSatiri> sonuc;
    while (s.sonraki()) {
        TaksitSatiri t;
        t.id = s.deger(0).toLongLong();
        t.kayitNo = s.deger(1).toLongLong();
        t.evrakNo = s.deger(2).toString();
        t.taksitNo = s.deger(3).toInt();
        t.vade = tarihDegeri(s.deger(4));
        t.aciklama = s.deger(5).toString();
        t.paraBirimi = s.deger(7).toString().trimmed();
        const Doviz d = dovizOku(t.paraBirimi).value_or(Doviz::Ytl);
        t.tutar = yuvarla(sayiDegeri(s.deger(6)), tutarOndaligi(d));
        t.kur = sayiDegeri(s.deger(8));
        // Column 9 is NULL when no live posting belongs to the instalment, and odenen is then left
        // alone. Otherwise the instalment's own currency picks the paid amount: column 10 for YTL,
        // 11 for USD, 12 for EURO.
        if (!s.deger(9).isNull()) {
            t.odenen = yuvarla(sayiDegeri(s.deger(10 + static_cast<int>(d))), tutarOndaligi(d));
        }
        sonuc.push_back(std::move(t));
    }
    return sonuc;
}

// Gathers what the collection of one instalment needs. Gives none when the id is deleted or
// belongs to another account, since id and group are part of the condition.
std::optional<TahsilatBilgisi> tahsilatBilgisi(const QSqlDatabase& db, const CariHesap& hesap,
                                               qlonglong taksitId) {
    // Created before the first query and held until the return, so the instalment, its version and
    // the cash account are read under the same object.
    const TutarliOkuma tutarli(db);
    Sorgu s(db,
            QStringLiteral("SELECT Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, Para_Birim, "
                           "Doviz_Kuru FROM Taksit_H WHERE ID = ? AND MID1 = ? AND Grup_Kodu = ? "
                           "AND Sil = 0"),
            {taksitId, hesap.id, hesap.grup});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    TahsilatBilgisi b;
    b.taksitId = taksitId;
    b.surum = surumOku(db, taksitKaynagi(taksitId));
    // For document 125 and instalment 3 this reads "125 No'lu Faturanın 3.Taksit Ödemesi".
    b.aciklama = s.deger(0).toString().trimmed() + QStringLiteral(" No'lu Faturanın ") +
                 QString::number(s.deger(1).toInt()) + QStringLiteral(".Taksit Ödemesi");
    b.vade = tarihDegeri(s.deger(2));
    b.paraBirimi = s.deger(4).toString().trimmed();
    const Doviz d = dovizOku(b.paraBirimi).value_or(Doviz::Ytl);
    const double tutar = sayiDegeri(s.deger(3));
    const double kur = sayiDegeri(s.deger(5));
    // The cash accounts are found by fixed ids in Diger_Hs, one above the currency's number: 1 for
    // YTL, 2 for USD, 3 for EURO. Renumbering Doviz would therefore pick other accounts. If the
    // row is missing, the debit fields keep their initial values.
    const int kasaId = static_cast<int>(d) + 1;
    Sorgu kasa(db,
               QStringLiteral(
                   "SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs WHERE ID = ?"),
               {kasaId});
    kasa.calistir();
    if (kasa.sonraki()) {
        b.borcAna = kasa.deger(0).toInt();
        b.borcGrup = kasa.deger(1).toString();
        b.borcKod = kasa.deger(2).toString();
        b.borcHesap = kasa.deger(3).toString().trimmed();
    }
    b.islemAdi = tekDeger(db, QStringLiteral("SELECT islem FROM islem WHERE islem_Kod = ?"),
                          {IslemKodu::Nakit_Tahsilat})
                     .toString();
    b.alacakHesap = hesap.unvan.trimmed();
    // The YTL value of a foreign instalment comes from the already rounded amount: 100 USD at a
    // rate of 1.35 gives usd 100, ytl 135 and kur 1.35. A YTL instalment leaves kur untouched.
    switch (d) {
        case Doviz::Ytl:
            b.ytl = yuvarla(tutar, tutarOndaligi(Doviz::Ytl));
            break;
        case Doviz::Usd:
            b.usd = yuvarla(tutar, tutarOndaligi(Doviz::Usd));
            b.ytl = yuvarla(b.usd * kur, tutarOndaligi(Doviz::Ytl));
            b.kur = kur;
            break;
        case Doviz::Euro:
            b.euro = yuvarla(tutar, tutarOndaligi(Doviz::Euro));
            b.ytl = yuvarla(b.euro * kur, tutarOndaligi(Doviz::Ytl));
            b.kur = kur;
            break;
    }
    return b;
}

// The account's live notes, oldest first; notes of the same day follow their record number, which
// keeps the order stable between reads.
std::vector<NotSatiri> notlar(const QSqlDatabase& db, const CariHesap& hesap) {
    Sorgu s(db,
            QStringLiteral("SELECT Kayit_No, Tarih, Not_ FROM Notlar WHERE Sil = 0 AND "
                           "Grup_Kodu = ? AND MID = ? ORDER BY Tarih, Kayit_No"),
            {hesap.grup, hesap.id});
    s.calistir();
    std::vector<NotSatiri> sonuc;
    while (s.sonraki()) {
        sonuc.push_back({s.deger(0).toLongLong(), tarihDegeri(s.deger(1)), s.deger(2).toString()});
    }
    return sonuc;
}

}  // namespace onm
