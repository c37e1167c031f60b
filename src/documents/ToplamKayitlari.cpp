/*
 * Posts the amounts that belong to a whole document instead of one line: its VAT and the
 * difference between the grand total and the lines plus VAT. kdvYaz and farkYaz each settle which
 * stored record they replace, first the one the window remembers, then one found by query, and
 * hand a ToplamKaydi to yaz. That fills the shared posting buffer and has the Kaydedici update or
 * insert. Look-ups use the number the document was stored under, while the record is written under
 * its new one.
 */
#include "documents/ToplamKayitlari.h"

#include <algorithm>

#include "documents/BelgeKaydi.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {

Ondalik kdvKaydiOrani(const std::vector<EvrakKalemi>& kalemler, std::size_t n) {
    // A count beyond the list falls back to the last line; with three lines, n = 2 reads the
    // second and n = 5 the third.
    n = std::min(n, kalemler.size());
    return n == 0 ? Ondalik() : kalemler[n - 1].kdvOrani.value_or(Ondalik());
}

// `tampon` must be the buffer `yazici` writes from, since yaz fills one and runs the other. Both,
// and `kalemler`, are held by reference and must outlive this object.
ToplamKayitlari::ToplamKayitlari(const QSqlDatabase& db, KayitTamponu& tampon, Kaydedici& yazici,
                                 const KalemKaydedici& kalemler, const QString& kullanici)
    : db_(db), t_(tampon), yazici_(yazici), kalemler_(kalemler), kullanici_(kullanici) {}

HesapUclusu ToplamKayitlari::taraf(const EvrakModeli& m) const {
    return {kalemler_.tarafAnaHesabi(), m.baslik.grup.trimmed(), m.baslik.hesap.trimmed()};
}

KalemTutarlari ToplamKayitlari::ytlTutar(const EvrakModeli& m, const Ondalik& ytl) const {
    KalemTutarlari t;
    t.ytl = ytl;
    dovizTutari(t, ytl, m);
    return t;
}

QString ToplamKayitlari::bulunanKayit(const QString& kayitliNo, int islemKodu) const {
    if (kayitliNo.isEmpty()) {
        return {};
    }
    // The difference record shares its operation code with the lines, so the absence of a stock
    // row is what tells them apart.
    const QVariant no =
        tekDeger(db_,
                 QStringLiteral("SELECT k.Kayit_No FROM Kayit k WHERE k.Evrak_No = ? AND "
                                "k.Evrak_Kodu = ? AND k.islem_Kod = ? AND k.Sil = 0 AND NOT EXISTS "
                                "(SELECT 1 FROM Stok_H s WHERE s.Kayit_No = k.Kayit_No) "
                                "ORDER BY k.Kayit_No"),
                 {kayitliNo, kalemler_.politika().evrakKodu, islemKodu});
    return no.isValid() ? no.toString() : QString();
}

bool ToplamKayitlari::sahibi(const QString& kayitNo, const QString& evrakNo, int evrakKodu) const {
    if (!kayitNoVar(kayitNo) || evrakNo.isEmpty()) {
        return false;
    }
    // The number alone is not enough: a record may have been voided or re-coded to another
    // document since the window read it.
    return tekDeger(db_,
                    QStringLiteral("SELECT 1 FROM Kayit WHERE Kayit_No = ? AND Evrak_No = ? AND "
                                   "Evrak_Kodu = ? AND Sil = 0"),
                    {kayitNo.trimmed().toLongLong(), evrakNo, evrakKodu})
        .isValid();
}

void ToplamKayitlari::iptal(const QString& kayitNo, const QString& evrakNo, int evrakKodu) const {
    // The row stays, marked deleted with the user's code. The repeated conditions leave a record
    // that has moved to another document untouched.
    calistir(db_,
             QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Kayit_No = ? AND "
                            "Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0"),
             {kullanici_, kayitNo.trimmed().toLongLong(), evrakNo, evrakKodu});
}

QString ToplamKayitlari::yaz(const ToplamKaydi& k, const EvrakModeli& m, const QString& eskiNo,
                             const QString& eskiEvrakNo) {
    const EvrakBasligi& b = m.baslik;
    // Every field is this record's: nothing of the last line reaches it.
    t_.sifirla();
    t_.Tarih = b.tarih;
    t_.taraflariYaz(k.borc, k.alacak);
    t_.Evrak_Kodu = k.evrakKodu;
    t_.Evrak_No = k.evrakNo;
    t_.islem_Kod = k.islemKodu;
    t_.Aciklama = k.aciklama;
    t_.islem_Dvz = b.paraBirimi;
    t_.Tutar_Ytl = k.tutar.ytl.sayi();
    t_.Tutar_Dvz1 = k.tutar.dvz1.sayi();
    t_.Tutar_Dvz2 = k.tutar.dvz2.sayi();
    t_.Doviz_Kuru = k.tutar.kur.sayi();
    t_.B_Fiyat = 0.0;
    t_.iskonto_Oran = k.iskontoOrani.sayi();
    t_.iskonto = 0.0;
    t_.KDV = k.kdvOrani.sayi();
    t_.Alis_Kyt_No = 0;
    t_.Vade = b.vade.isValid() ? tarihMetni(b.vade) : QString();
    // Ownership is tested under the old document number, so a renumbered document updates its
    // record instead of adding a second.
    if (sahibi(eskiNo, eskiEvrakNo, k.evrakKodu)) {
        t_.HedefKayitNo = eskiNo.trimmed();
        yazici_.CARIHGUNCELLE();
    } else {
        t_.HedefKayitNo = QString();
        yazici_.CARIHEKLE();
    }
    return t_.SonKayitNo.toString();
}

QString ToplamKayitlari::kdvYaz(const EvrakModeli& m, int kdvIslemi, const QString& no,
                                const QString& kayitliNo, const Ondalik& kdv) {
    const IslemHesaplari ih = islemHesaplari(db_, kdvIslemi);
    // When goods come in, the VAT account is debited and the party credited; when they go out, the
    // sides swap.
    const bool giris = kalemler_.politika().stokGirer;
    const HesapUclusu hesap = paketliHesap(giris ? ih.borc : ih.alacak);
    const ToplamKaydi k{
        giris ? hesap : taraf(m),
        giris ? taraf(m) : hesap,
        kdvIslemi,
        kalemler_.politika().evrakKodu,
        no,
        ytlTutar(m, kdv.yuvarla(maskeBasamagi(m.maskeler.tutar))),
        {},
        m.baslik.aciklama,
        kdvKaydiOrani(m.kalemler(), static_cast<std::size_t>(kaydedilecekKalemSayisi(m)))};
    // Unlike farkYaz, a zero amount is still written here.
    QString eski = m.baslik.kdvKayitNo;
    if (!sahibi(eski, kayitliNo, k.evrakKodu)) {
        eski = bulunanKayit(kayitliNo, kdvIslemi);
    }
    return yaz(k, m, eski, kayitliNo);
}

QString ToplamKayitlari::farkYaz(const EvrakModeli& m, const QString& eskiNo, const QString& no,
                                 const QString& kayitliNo, const Ondalik& fark,
                                 const Ondalik& iskontoOrani) {
    const KalemKayitPolitikasi& p = kalemler_.politika();
    QString eski = eskiNo;
    if (!sahibi(eski, kayitliNo, p.evrakKodu)) {
        eski = bulunanKayit(kayitliNo, p.kalemIslemi);
    }
    // A difference that has vanished must void its earlier record, or the party's ledger would
    // still carry it.
    if (fark.sifirMi()) {
        // `eski` is now the document's own record or empty: no second look-up.
        if (!eski.isEmpty()) {
            iptal(eski, kayitliNo, p.evrakKodu);
        }
        return {};
    }
    const bool giris = p.stokGirer;
    const HesapUclusu parti = taraf(m);
    const HesapUclusu stok = farkHesabi(kalemler_.stokAnaHesabi(), parti);
    const HesapUclusu& borc = giris ? stok : parti;
    const HesapUclusu& alacak = giris ? parti : stok;
    const ToplamKaydi k{
        borc,         alacak,           p.kalemIslemi, p.evrakKodu, no, ytlTutar(m, fark),
        iskontoOrani, m.baslik.aciklama};
    return yaz(k, m, eski, kayitliNo);
}

}  // namespace onm
