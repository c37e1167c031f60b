/*
 * Reads, saves, voids and lists journal documents, each kept as one main record with the net
 * amount plus, when it carries VAT, a second record on the VAT account. Kdv_Bagi ties the two, and
 * both must share document number and date to be found as a pair. A save parses the amounts,
 * resolves both accounts, then inside one transaction locks the cards, checks the loaded version,
 * settles the document number and writes the records through the shared posting buffer. Loading
 * runs the other way, adding the VAT back to the net amounts. Deleting sets Sil instead of
 * removing rows, so the queries on Kayit test Sil = 0.
 */
#include "ledger/GunlukIslem.h"

#include "admin/ParametreIslemleri.h"
#include "cash/KasaIslemleri.h"
#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "documents/Ondalik.h"
#include "ledger/DigerEkstre.h"
#include "ledger/DigerHesaplar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"

namespace onm {
namespace {

// Separates code and name in the list texts. The readers (gunlukHesapBul, evrakKodu) cut the first
// three characters and trim the rest, so they depend on the code standing first, not on the number
// of spaces.
const QString Bosluk = QStringLiteral("   ");

std::optional<qlonglong> numara(const QString& metin) {
    return kayitNumarasi(metin);
}

// Decides which table holds an account: these two main accounts live in Hesaplar and are keyed by
// MID1, the others in Diger_Hs. The same test picks the sides whose cards must be locked before a
// save or delete.
bool cariHesap(int ana) {
    return ana == AnaHesapKodu::Alicilar || ana == AnaHesapKodu::Saticilar;
}

// The text a posting side shows: a current account by title, an other account by its main
// account and name; empty when the account is gone.
QString hesapMetni(const QSqlDatabase& db, const HesapUclusu& u) {
    if (cariHesap(u.ana)) {
        // A deleted card (Sil = 1) matches no row, so the result is an empty text. gunlukYukle
        // takes that as the sign that the account is gone.
        return tekDeger(db,
                        QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = ? AND Ana_Hs = ? "
                                       "AND Grupkod = ? AND Sil = 0"),
                        {u.hesap, u.ana, u.grup})
            .toString()
            .trimmed();
    }
    const auto d = digerHesapBul(db, u);
    // The same shape as the entries of gunlukHesaplari, so gunlukHesapBul can resolve the text
    // again.
    return d ? QString::number(u.ana) + Bosluk + d->ad.trimmed() : QString();
}

// The part of a record needed to pair it with its partner. Number and date count as much as the
// link row: kdvKaydi and BagliKdvKaydi ignore a tied record whose evrakNo or tarih differs from
// the main record's.
struct KayitBasligi {
    qlonglong no = 0;
    QString evrakNo;
    QDate tarih;
    HesapUclusu borc;
    HesapUclusu alacak;
    // A record of the VAT accounts: the VAT record of a document, never its main record.
    bool kdvKaydi() const { return kdvHesabi(borc.ana) || kdvHesabi(alacak.ana); }
};

// The live journal record of that number.
std::optional<KayitBasligi> kayitBasligi(const QSqlDatabase& db, qlonglong no) {
    Sorgu s(db,
            QStringLiteral("SELECT Evrak_No, Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID FROM "
                           "Kayit WHERE Kayit_No = ? AND Sil = 0 AND islem_Kod = ?"),
            {no, IslemKodu::Muhasebe_Kaydi});
    // Records of other posting kinds share the Kayit table; the islem_Kod condition makes their
    // numbers come back as not found, so they cannot be opened, rewritten or voided from here.
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return KayitBasligi{no,
                        s.deger(0).toString(),
                        tarihDegeri(s.deger(1)),
                        {s.deger(2).toInt(), s.deger(3).toString(), s.deger(4).toString()},
                        {s.deger(5).toInt(), s.deger(6).toString(), s.deger(7).toString()}};
}

// Record `k` is a VAT record tied to a live main record of its number and date: the record
// whose document `belgeninAnaKaydi` and `kdvKaydi` find.
const QString BagliKdvKaydi = QStringLiteral(
    "((k.A_Hs IN (191, 391) OR k.B_Hs IN (191, 391)) AND EXISTS (SELECT 1 FROM Kdv_Bagi b JOIN "
    "Kayit a ON a.Kayit_No = b.Ana_Kayit_No WHERE b.Kdv_Kayit_No = k.Kayit_No AND a.Sil = 0 AND "
    "a.islem_Kod = k.islem_Kod AND a.Evrak_No = k.Evrak_No AND a.Tarih = k.Tarih AND a.A_Hs NOT "
    "IN (191, 391) AND a.B_Hs NOT IN (191, 391)))");

// The document a record belongs to, by its main record: the record itself unless it is a VAT
// record tied to a live main record.
KayitBasligi belgeninAnaKaydi(const QSqlDatabase& db, const KayitBasligi& verilen) {
    if (!verilen.kdvKaydi()) {
        return verilen;
    }
    const QVariant ana =
        tekDeger(db, QStringLiteral("SELECT Ana_Kayit_No FROM Kdv_Bagi WHERE Kdv_Kayit_No = ?"),
                 {verilen.no});
    // A link to a voided main record, or to one that is itself on a VAT account, does not count.
    // The VAT record then stands as a document of its own.
    const auto b = ana.isValid() ? kayitBasligi(db, ana.toLongLong()) : std::nullopt;
    return b && !b->kdvKaydi() ? *b : verilen;
}

// The live VAT record tied to the main record, of its number and date; none for a record of
// the VAT accounts itself.
std::optional<qlonglong> kdvKaydi(const QSqlDatabase& db, const KayitBasligi& ana) {
    if (ana.kdvKaydi()) {
        return std::nullopt;
    }
    // The link row alone is not enough: the VAT record must be live and agree in number and date.
    // Should several qualify, the order puts the lowest record number first.
    const QVariant no = tekDeger(
        db,
        QStringLiteral("SELECT b.Kdv_Kayit_No FROM Kdv_Bagi b JOIN Kayit k ON k.Kayit_No = "
                       "b.Kdv_Kayit_No WHERE b.Ana_Kayit_No = ? AND k.Sil = 0 AND k.islem_Kod = ? "
                       "AND k.Evrak_No = ? AND k.Tarih = ? ORDER BY b.Kdv_Kayit_No"),
        {ana.no, IslemKodu::Muhasebe_Kaydi, ana.evrakNo, ana.tarih});
    return no.isValid() ? std::optional(no.toLongLong()) : std::nullopt;
}

// A journal document as one record: its main record and the VAT records tied to it.
SurumKaynagi gunlukKaynagi(qlonglong anaNo) {
    const QString kosul = QStringLiteral(
        " FROM Kayit k WHERE k.Sil = 0 AND (k.Kayit_No = ? OR k.Kayit_No IN (SELECT "
        "Kdv_Kayit_No FROM Kdv_Bagi WHERE Ana_Kayit_No = ?))");
    // Both statements pick the same records and take the same two parameters, the main number
    // twice. The fixed order keeps the rows in one sequence between readings, and the LEFT JOIN
    // keeps a record that has no Cari_H row.
    return {QStringLiteral("SELECT k.*, c.* FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No WHERE k.Sil = 0 AND (k.Kayit_No = ? OR k.Kayit_No IN "
                           "(SELECT Kdv_Kayit_No FROM Kdv_Bagi WHERE Ana_Kayit_No = ?)) ORDER BY "
                           "k.Kayit_No"),
            QStringLiteral("SELECT k.Kayit_No") + kosul,
            {anaNo, anaNo}};
}

void kdvBagla(const QSqlDatabase& db, qlonglong kdvNo, qlonglong anaNo) {
    // Clearing the old link first leaves a VAT record tied to one main record at most.
    calistir(db, QStringLiteral("DELETE FROM Kdv_Bagi WHERE Kdv_Kayit_No = ?"), {kdvNo});
    calistir(db, QStringLiteral("INSERT INTO Kdv_Bagi (Kdv_Kayit_No, Ana_Kayit_No) VALUES (?, ?)"),
             {kdvNo, anaNo});
}

// The input-VAT account of posting kind 7: main account, group and id in one value.
std::optional<HesapUclusu> kdvHesabiOku(const QSqlDatabase& db) {
    const QVariant d =
        tekDeger(db, QStringLiteral("SELECT B_Ana_Hs FROM islem WHERE islem_Kod = ?"),
                 {IslemKodu::Alis_Kdv});
    const QString m = d.toString().trimmed();
    // Without at least the three digits of the main account there is nothing to post to;
    // gunlukKaydet then refuses a document with VAT.
    if (!d.isValid() || d.isNull() || m.size() < 3) {
        return std::nullopt;
    }
    // Fixed positions: a value such as "19101002" splits into main account 191, group "01" and id
    // "002".
    return HesapUclusu{m.left(3).toInt(), m.mid(3, 2), m.mid(5, 3)};
}

int evrakKodu(const QSqlDatabase& db, const QString& turMetni) {
    bool sayi = false;
    // Takes the code from the front of a list text: "12   FATURA" gives "12 ", trimmed to 12. A
    // text that starts with no number, or a code that Evrak_Turu does not have, falls back to
    // Evrak_Yok instead of refusing the save.
    const int kod = turMetni.trimmed().left(3).trimmed().toInt(&sayi);
    if (!sayi) {
        return EvrakKodu::Evrak_Yok;
    }
    const QVariant v = tekDeger(
        db, QStringLiteral("SELECT Evrak_Kodu FROM Evrak_Turu WHERE Evrak_Kodu = ?"), {kod});
    return v.isValid() ? v.toInt() : EvrakKodu::Evrak_Yok;
}

// The VAT rate a record was saved with; none for a record that carries none (0).
std::optional<Ondalik> kayitliOran(const QVariant& kdv) {
    if (kdv.isNull() || kdv.toDouble() == 0) {
        return std::nullopt;
    }
    return Ondalik::sayidan(kdv.toDouble());
}

// The rate of a document whose records carry none, from its amount with VAT and its VAT: the
// company's rate whose VAT of the amount is that VAT (the nearest to the worked-back rate when
// several are), else the rate worked back from the two amounts.
std::optional<Ondalik> kdvdenOran(const QSqlDatabase& db, const Ondalik& brut, const Ondalik& kdv) {
    // VAT as a percentage of the net amount: gross 118 with VAT 18 gives 18 * 100 / (118 - 18) =
    // 18. Gross equal to VAT leaves a zero divisor.
    const auto geri = bol(kdv * Ondalik(100), brut - kdv);
    if (!geri) {
        return std::nullopt;
    }
    std::optional<Ondalik> enYakin;
    const auto uzaklik = [&](const Ondalik& o) {
        const Ondalik fark = o - *geri;
        return fark.negatifMi() ? -fark : fark;
    };
    for (const QString& metin : kdvOranlari(db)) {
        const auto oran = Ondalik::oku(metin);
        const auto icerilen = oran ? kdvIcerigi(brut, *oran) : std::nullopt;
        // Compares rounded VAT, because the worked-back rate carries the rounding of the stored
        // amount. With two decimals, gross 10.00 and VAT 1.53 work back to about 18.06, while 18
        // percent contained in 10.00 is 1.525, rounded to 1.53, so 18 is chosen.
        if (icerilen && icerilen->yuvarla(tutarOndaligi(Doviz::Ytl)) == kdv &&
            (!enYakin || uzaklik(*oran) < uzaklik(*enYakin))) {
            enYakin = oran;
        }
    }
    return enYakin ? enYakin : geri;
}

// An empty target adds a record, a number rewrites that one. The caller reads SonKayitNo from the
// same buffer after either path, before the next write replaces it.
void kaydiYaz(Kaydedici& k, KayitTamponu& t, const QString& hedef) {
    t.HedefKayitNo = hedef;
    if (hedef.isEmpty()) {
        k.CARIHEKLE();
    } else {
        k.CARIHGUNCELLE();
    }
}

// The ids of the current accounts among the sides.
QStringList cariler(std::initializer_list<const HesapUclusu*> yanlar) {
    QStringList idler;
    for (const HesapUclusu* yan : yanlar) {
        if (cariHesap(yan->ana)) {
            idler << yan->hesap.trimmed();
        }
    }
    return idler;
}

// The ids of the current accounts the stored records name (none given: none).
QStringList kayitlarinCarileri(const QSqlDatabase& db,
                               std::initializer_list<std::optional<qlonglong>> kayitlar) {
    QStringList idler;
    for (const std::optional<qlonglong>& no : kayitlar) {
        // An absent number adds nothing, which lets callers pass the main and VAT numbers without
        // testing them first.
        if (no) {
            idler << postalarinCarileri(db, {QStringLiteral("k.Kayit_No = ?"), {*no}});
        }
    }
    return idler;
}

void bosalt(const QSqlDatabase& db, qlonglong no) {
    // The record is only marked; its Cari_H row and its Kdv_Bagi link stay. The Sil = 0 condition
    // makes a repeated call change nothing.
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Sil = 0 AND Kayit_No = ?"), {no});
}

}  // namespace

// Turns the amount boxes into numbers and returns a message on the first problem. Use `t` only
// when nothing is returned: a refusal over the VAT boxes comes after the other amounts have
// already been stored in it.
std::optional<QString> tutarlariOku(const ParaAlanlari& p, GunlukTutarlari& t) {
    const auto oku = [](const QString& m) {
        // An empty box counts as zero, while a text that is no number gives no value and ends in
        // SayisalDegerMesaji.
        return Ondalik::oku(m.trimmed().isEmpty() ? QStringLiteral("0") : m);
    };
    const auto y = oku(p.ytl), u = oku(p.usd), e = oku(p.euro), r = oku(p.kur);
    if (!y || !u || !e || !r) {
        return SayisalDegerMesaji;
    }
    // One non-zero amount in any of the three currencies is enough to go on.
    if (y->sifirMi() && u->sifirMi() && e->sifirMi()) {
        return GunlukMesaji::TutarGiriniz;
    }
    const auto d = dovizOku(p.doviz);
    // A foreign amount is kept only beside its YTL amount, which the rate gives.
    if (d && *d != Doviz::Ytl && r->sifirMi()) {
        return DovizKuruGiriniz;
    }
    t = GunlukTutarlari{};
    t.ytl = *y;
    t.usd = *u;
    t.euro = *e;
    t.kur = *r;
    // With the VAT box unticked its amount and rate are not even parsed, so leftover text there
    // cannot block the save.
    if (!p.kdv) {
        return std::nullopt;
    }
    const auto v = oku(p.kdvTutari), k = oku(p.kdvOrani);
    if (!v || !k) {
        return SayisalDegerMesaji;
    }
    // A ticked box with zero VAT still yields a rate but no VAT record. That rate can go onto the
    // main record when anaKaydaKdvOrani is set.
    t.kdvli = !v->sifirMi();
    t.kdvYtl = v->yuvarla(tutarOndaligi(Doviz::Ytl));
    t.kdvOrani = k->sayi();
    if (t.kdvli && d && *d != Doviz::Ytl) {
        // The VAT is entered in YTL and converted at the document's rate: 180 YTL at a rate of 30
        // is 6 in the foreign currency, rounded to that currency's decimals.
        const auto kd = bol(t.kdvYtl, t.kur);
        if (!kd) {
            return SayisalDegerMesaji;
        }
        t.kdvDoviz = kd->yuvarla(tutarOndaligi(*d));
    }
    return std::nullopt;
}

// Offers current accounts by title first, then other accounts as main account and name. Each entry
// carries its triple, so a picked account reaches gunlukKaydet without a search by text, which
// would fail for two accounts of the same name.
std::vector<GunlukHesap> gunlukHesaplari(const QSqlDatabase& db) {
    std::vector<GunlukHesap> liste;
    Sorgu c(db, QStringLiteral("SELECT UNVAN, Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE Sil = 0 "
                               "AND UNVAN IS NOT NULL ORDER BY Ana_Hs, Grupkod, MID1"));
    c.calistir();
    while (c.sonraki()) {
        liste.push_back({c.deger(0).toString().trimmed(),
                         {c.deger(1).toInt(), c.deger(2).toString(), c.deger(3).toString()}});
    }
    Sorgu d(db, QStringLiteral("SELECT Ana_Hs, Hesap_Adi, Grup_Kodu, Hesap_Kodu FROM Diger_Hs "
                               "WHERE Ana_Hs IS NOT NULL AND Hesap_Adi IS NOT NULL ORDER BY ID"));
    d.calistir();
    while (d.sonraki()) {
        liste.push_back({d.deger(0).toString().trimmed() + Bosluk + d.deger(1).toString().trimmed(),
                         {d.deger(0).toInt(), d.deger(2).toString(), d.deger(3).toString()}});
    }
    return liste;
}

QStringList evrakTuruOgeleri(const QSqlDatabase& db) {
    // Code 0 is left out of the choices. The code leads each entry because evrakKodu reads it back
    // from there.
    Sorgu s(db, QStringLiteral("SELECT Evrak_Kodu, Aciklama FROM Evrak_Turu WHERE Evrak_Kodu <> 0 "
                               "AND Aciklama IS NOT NULL ORDER BY Evrak_Kodu"));
    s.calistir();
    QStringList ogeler;
    while (s.sonraki()) {
        ogeler << s.deger(0).toString().trimmed() + Bosluk + s.deger(1).toString().trimmed();
    }
    return ogeler;
}

QStringList kdvOranlari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Oran FROM KDVTANIM ORDER BY Oran"));
    s.calistir();
    QStringList oranlar;
    while (s.sonraki()) {
        const QString oran = oranMetni(s.deger(0).toDouble());
        // Duplicates are judged by the formatted text, so two stored rates that print alike appear
        // once. kdvdenOran parses these same texts as its candidate rates.
        if (!oranlar.contains(oran)) {
            oranlar << oran;
        }
    }
    return oranlar;
}

// Resolves a typed account text by exact name in both tables. A result is returned when exactly
// one account matches; none or several give nothing, so a posting never lands on an arbitrary
// namesake.
std::optional<HesapUclusu> gunlukHesapBul(const QSqlDatabase& db, const QString& metin) {
    const QString m = metin.trimmed();
    if (m.isEmpty()) {
        return std::nullopt;
    }
    std::vector<HesapUclusu> bulunan;
    Sorgu c(db,
            QStringLiteral("SELECT Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE UNVAN = ? AND "
                           "Sil = 0"),
            {m});
    c.calistir();
    while (c.sonraki()) {
        bulunan.push_back({c.deger(0).toInt(), c.deger(1).toString(), c.deger(2).toString()});
    }
    bool sayi = false;
    // "100   KASA" is searched as main account 100 with the name "KASA". A current account's title
    // may also begin with digits, which is why both searches add to one list.
    const int ana = m.left(3).toInt(&sayi);
    if (sayi) {
        Sorgu d(
            db,
            QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu FROM Diger_Hs WHERE Ana_Hs = ? "
                           "AND Hesap_Adi = ?"),
            {ana, m.mid(3).trimmed()});
        d.calistir();
        while (d.sonraki()) {
            bulunan.push_back({d.deger(0).toInt(), d.deger(1).toString(), d.deger(2).toString()});
        }
    }
    return bulunan.size() == 1 ? std::optional(bulunan.front()) : std::nullopt;
}

// Saves a new or loaded document and returns a message when it refuses. Checks that need no lock
// come first, the rest run inside the transaction. A refusal leaves before onayla, so nothing is
// stored, and `f` is changed only after the commit.
std::optional<QString> gunlukKaydet(const QSqlDatabase& db, GunlukFisi& f) {
    GunlukTutarlari t;
    if (auto ret = tutarlariOku(f.para, t)) {
        return ret;
    }
    const QString tur = f.evrakTuru.trimmed().isEmpty() ? GunlukMesaji::VarsayilanTur : f.evrakTuru;
    // A triple picked from the list wins over the text; the text is searched only when there is
    // none.
    auto alacak = f.alacak ? f.alacak : gunlukHesapBul(db, f.alacakMetni);
    if (!alacak) {
        return GunlukMesaji::AlacakHatali;
    }
    auto borc = f.borc ? f.borc : gunlukHesapBul(db, f.borcMetni);
    if (!borc) {
        return GunlukMesaji::BorcHatali;
    }
    std::optional<HesapUclusu> kdvHesap;
    if (t.kdvli) {
        // The VAT account is looked up before anything is written, so a missing definition cannot
        // leave a main record without its VAT part.
        kdvHesap = kdvHesabiOku(db);
        if (!kdvHesap) {
            return GunlukMesaji::KdvTanimiYok;
        }
    }
    std::optional<qlonglong> anaNo, kdvNo;
    if (!f.kytNo.trimmed().isEmpty() && !(anaNo = numara(f.kytNo))) {
        return GunlukMesaji::IslemBulunamadi;
    }
    if (!f.kdvKytNo.trimmed().isEmpty()) {
        // This number serves only as a check against the record really tied to the main one. A
        // text that is no number counts as not given.
        kdvNo = numara(f.kdvKytNo);
    }

    Islem islem(db);
    // The cards of its current accounts, and of the stored record's, before its rows (the one
    // lock order, core/Surum.h).
    const QHash<QString, QStringList> kartlar = cariKartlariniKilitle(
        db, cariler({&*borc, &*alacak}) + kayitlarinCarileri(db, {anaNo, kdvNo}));
    std::optional<KayitBasligi> eski;
    if (anaNo) {
        const KayitDurumu durum = kayitDurumu(db, gunlukKaynagi(*anaNo), f.surum);
        if (const auto ret = kayitReddi(durum, SurumMesaji::Acilmamis, SurumMesaji::Belge)) {
            return ret;
        }
        if (durum == KayitDurumu::Yeni) {
            // A number typed, not loaded, that no live record has: a new document.
            anaNo.reset();
            kdvNo.reset();
        }
    }
    if (anaNo) {
        eski = kayitBasligi(db, *anaNo);
        // Only the VAT record tied to this main record is rewritten or voided.
        const auto bagli = eski ? kdvKaydi(db, *eski) : std::nullopt;
        if (!eski || (kdvNo && kdvNo != bagli)) {
            return GunlukMesaji::IslemBulunamadi;
        }
        // Taken even when the card named no VAT record; otherwise an existing one would stay live
        // beside a rewritten main record, or a second one would be added.
        kdvNo = bagli;
    } else if (kdvNo) {
        // A VAT number without a main record to belong to is refused, since the link could not be
        // verified.
        return GunlukMesaji::IslemBulunamadi;
    }
    // Comes before both the drawing of a number and the duplicate test, so that another save
    // cannot take the same number between the test and the write.
    belgeNumarasiniKilitle(db);
    QString evrakNo = f.evrakNo.trimmed();
    if (evrakNo.isEmpty()) {
        // Drawn inside the save: a refused or failed save gives the number back.
        const QVariant no = EVRNOAL(db, GunlukSerisi, true);
        if (!no.isValid()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Evrak numarası alınamadı"));
        }
        evrakNo = GunlukSerisi + no.toString().trimmed();
    }
    // Another live posting of that number and date, the document's own two records aside; a
    // document saved again under its own number and date keeps them (expense lines share them).
    const bool yerindeKalir = eski && eski->evrakNo == evrakNo && eski->tarih == f.tarih;
    // The document's own records are excluded by number, with 0 where there is none. Moving a
    // document to another number or date brings the test back even for a loaded one.
    if (!f.ayniNoSerbest && !yerindeKalir &&
        tekDeger(db,
                 QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = ? AND Tarih = ? AND "
                                "Sil = 0 AND Kayit_No <> ? AND Kayit_No <> ?"),
                 {evrakNo, f.tarih, anaNo.value_or(0), kdvNo.value_or(0)})
            .isValid()) {
        return GunlukMesaji::Mukerrer;
    }
    // A current account goes under its card's group as it stands now; a record rewritten keeps
    // the group it stands under ("Hayır"). One whose card was deleted meanwhile is not written.
    for (const auto& [yan, hatali] : {std::pair{&*borc, GunlukMesaji::BorcHatali},
                                      std::pair{&*alacak, GunlukMesaji::AlacakHatali}}) {
        // `kartlar` holds the cards locked above, so a missing id means the card no longer exists,
        // even if the triple was valid when it was picked.
        if (cariHesap(yan->ana) && !kartlar.contains(yan->hesap.trimmed())) {
            return hatali;
        }
        cariYaniniYaz(db, kartlar, *yan, anaNo);
    }
    const int kod = evrakKodu(db, tur);
    const auto doviz = dovizOku(f.para.doviz);
    const bool usd = doviz == Doviz::Usd, euro = doviz == Doviz::Euro;

    KayitTamponu& k = kayitTamponu();
    // The buffer is shared by the program's postings, so it is emptied first; a field not set
    // below would otherwise keep a value from an earlier record.
    k.sifirla();
    k.Tarih = f.tarih;
    k.Vade = f.vade.isValid() ? tarihMetni(f.vade) : QString();
    k.taraflariYaz(*borc, *alacak);
    k.Evrak_Kodu = kod;
    k.Evrak_No = evrakNo;
    k.islem_Kod = IslemKodu::Muhasebe_Kaydi;
    k.Aciklama = f.aciklama;
    k.islem_Dvz = f.para.doviz;
    k.Doviz_Kuru = t.kur.sayi();
    // The main record takes the net amount, the VAT record the rest: 118 with VAT 18 is stored as
    // 100 and 18. gunlukYukle and gunlukBelgeleri add the two again, so both sides must change
    // together.
    k.Tutar_Ytl = (t.ytl - t.kdvYtl).sayi();
    // VAT is taken off only in the document's own currency, the one kdvDoviz is expressed in; the
    // other foreign amount is stored as entered.
    k.Tutar_Dvz1 = (usd ? t.usd - t.kdvDoviz : t.usd).sayi();
    k.Tutar_Dvz2 = (euro ? t.euro - t.kdvDoviz : t.euro).sayi();
    k.KDV = f.anaKaydaKdvOrani && f.para.kdv ? t.kdvOrani : QVariant(0);
    k.B_Fiyat = 0;
    Kaydedici yazici(db, k);
    kaydiYaz(yazici, k, anaNo ? QString::number(*anaNo) : QString());
    // Kept now, because writing the VAT record below puts its own number into SonKayitNo.
    const QString yeniAna = k.SonKayitNo.toString();
    QString yeniKdv;
    if (t.kdvli) {
        // The buffer still holds the main record's date, document number, type and description.
        // Reusing it gives the VAT record the same number and date, without which kdvKaydi would
        // not find it. Only the debit side, rate and amounts change.
        k.taraflariYaz(*kdvHesap, *alacak);
        k.Doviz_Kuru = doviz == Doviz::Ytl ? 0.0 : t.kur.sayi();
        k.Tutar_Ytl = t.kdvYtl.sayi();
        k.Tutar_Dvz1 = usd ? t.kdvDoviz.sayi() : 0.0;
        k.Tutar_Dvz2 = euro ? t.kdvDoviz.sayi() : 0.0;
        k.KDV = t.kdvOrani;
        kaydiYaz(yazici, k, kdvNo ? QString::number(*kdvNo) : QString());
        yeniKdv = k.SonKayitNo.toString();
        // A rewritten VAT record was found through its link, so only a new one needs tying.
        if (!kdvNo) {
            kdvBagla(db, k.SonKayitNo.toLongLong(), yeniAna.toLongLong());
        }
    } else if (kdvNo) {
        // The document had VAT before and has none now. Left live, the old record would still be
        // added to the document's total.
        bosalt(db, *kdvNo);
    }
    // Read after the last write but before the commit, so it describes what this save stored and
    // not a later change by someone else. The next save of the same card is compared with it.
    const QString surum = surumOku(db, gunlukKaynagi(yeniAna.toLongLong()));
    islem.onayla();
    f.surum = surum;
    f.evrakNo = evrakNo;
    f.evrakTuru = tur;
    f.kytNo = yeniAna;
    f.kdvKytNo = yeniKdv;
    f.alacak = alacak;
    f.borc = borc;
    return std::nullopt;
}

// Opens a document by the number of either record; a VAT record leads to its main one. The result
// is built in a local card and copied at the end, so a failed load leaves `f` as it was.
std::optional<QString> gunlukYukle(const QSqlDatabase& db, const QString& kytNo, GunlukFisi& f) {
    const TutarliOkuma tutarli(db);
    const auto no = numara(kytNo);
    const auto verilen = no ? kayitBasligi(db, *no) : std::nullopt;
    if (!verilen) {
        return GunlukMesaji::IslemBulunamadi;
    }
    const KayitBasligi ana = belgeninAnaKaydi(db, *verilen);
    // The version covers the main record and the VAT records tied to it, so a later change to
    // either is noticed on saving.
    const QString surum = surumOku(db, gunlukKaynagi(ana.no));
    Sorgu s(
        db,
        QStringLiteral("SELECT c.Aciklama, k.Tarih, k.Evrak_No, k.Evrak_Kodu, t.Aciklama, "
                       "k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, c.Vade, c.islem_Dvz, "
                       "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru, c.KDV FROM Kayit k "
                       "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Evrak_Turu t ON "
                       "t.Evrak_Kodu = k.Evrak_Kodu WHERE k.Kayit_No = ?"),
        {ana.no});
    s.calistir();
    if (!s.sonraki()) {
        return GunlukMesaji::IslemBulunamadi;
    }
    GunlukFisi y;
    y.surum = surum;
    y.kytNo = QString::number(ana.no);
    y.aciklama = s.deger(0).toString();
    y.tarih = tarihDegeri(s.deger(1));
    y.evrakNo = s.deger(2).toString();
    const QString kod = s.deger(3).toString().trimmed();
    // When the type has no row or no description, the bare code is shown.
    y.evrakTuru = s.deger(4).isNull() ? kod : kod + Bosluk + s.deger(4).toString().trimmed();
    const HesapUclusu borc{s.deger(5).toInt(), s.deger(6).toString(), s.deger(7).toString()};
    const HesapUclusu alacak{s.deger(8).toInt(), s.deger(9).toString(), s.deger(10).toString()};
    // A record stored without a due date shows today's date.
    y.vade = s.deger(11).isNull() ? QDate::currentDate() : tarihDegeri(s.deger(11));
    ParaAlanlari& p = y.para;
    p.doviz = s.deger(12).toString().trimmed();
    tutarKutusunuAc(p);
    Ondalik ytl = Ondalik::sayidan(s.deger(13).toDouble());
    Ondalik usd = Ondalik::sayidan(s.deger(14).toDouble());
    Ondalik euro = Ondalik::sayidan(s.deger(15).toDouble());
    p.kur = kurMetni(s.deger(16).toDouble());
    // An expense line keeps its VAT rate on the main record when it is saved again.
    const std::optional<Ondalik> anaOran = kayitliOran(s.deger(17));
    y.anaKaydaKdvOrani = anaOran.has_value();
    y.borcMetni = hesapMetni(db, borc);
    y.alacakMetni = hesapMetni(db, alacak);
    // The triple is filled in only for an account that still exists. With an empty text and no
    // triple, gunlukKaydet refuses the side until the user chooses another account.
    if (!y.borcMetni.isEmpty()) {
        y.borc = borc;
    }
    if (!y.alacakMetni.isEmpty()) {
        y.alacak = alacak;
    }
    // Defaults for a document without VAT, replaced below when a tied VAT record is found.
    p.kdvOrani = QStringLiteral("0");
    p.kdvTutari = sifirTutar(QStringLiteral("YTL"));
    const auto kdvNo = kdvKaydi(db, ana);
    if (kdvNo) {
        Sorgu v(db,
                QStringLiteral("SELECT Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, KDV FROM Cari_H WHERE "
                               "Kayit_No = ?"),
                {*kdvNo});
        v.calistir();
        if (v.sonraki()) {
            const Ondalik kdv = Ondalik::sayidan(v.deger(0).toDouble());
            // Restores the gross amounts the user entered, net 100 plus VAT 18 giving 118. This
            // must precede the rate lookup below, since kdvdenOran expects the amount with VAT
            // included.
            ytl += kdv;
            usd += Ondalik::sayidan(v.deger(1).toDouble());
            euro += Ondalik::sayidan(v.deger(2).toDouble());
            p.kdv = true;
            p.kdvAcik = true;
            y.kdvKytNo = QString::number(*kdvNo);
            p.kdvTutari = tutarMetni(kdv.sayi(), Doviz::Ytl);
            const std::optional<Ondalik> oran = kayitliOran(v.deger(3));
            // The rate comes from the VAT record first, then from the main record, and is worked
            // out from the amounts only when neither carries one. If that fails too, it shows as
            // 0.
            p.kdvOrani = (oran      ? oran
                          : anaOran ? anaOran
                                    : kdvdenOran(db, ytl, kdv))
                             .value_or(Ondalik())
                             .bicimle(KdvOraniMaskesi);
        }
    }
    p.ytl = tutarMetni(ytl.sayi(), Doviz::Ytl);
    p.usd = tutarMetni(usd.sayi(), Doviz::Usd);
    p.euro = tutarMetni(euro.sayi(), Doviz::Euro);
    f = y;
    return std::nullopt;
}

// Voids the whole document whichever of its two records is named, after the same version check as
// a save. The changes stand only once onayla has run.
std::optional<QString> gunlukSil(const QSqlDatabase& db, const QString& kytNo,
                                 const QString& surum) {
    const auto no = numara(kytNo);
    Islem islem(db);
    const auto verilen = no ? kayitBasligi(db, *no) : std::nullopt;
    if (!verilen) {
        return GunlukMesaji::IslemBulunamadi;
    }
    const KayitBasligi ana = belgeninAnaKaydi(db, *verilen);
    // The cards it names before its rows (the one lock order, core/Surum.h).
    cariKartlariniKilitle(db, kayitlarinCarileri(db, {ana.no, kdvKaydi(db, ana)}));
    if (const auto ret = kayitReddi(kayitDurumu(db, gunlukKaynagi(ana.no), surum),
                                    SurumMesaji::Acilmamis, SurumMesaji::Belge)) {
        return ret;
    }
    // Looked up again now that the cards are locked and the version has been accepted, instead of
    // relying on the value used to choose the cards.
    const auto kdvNo = kdvKaydi(db, ana);
    bosalt(db, ana.no);
    if (kdvNo) {
        bosalt(db, *kdvNo);
    }
    islem.onayla();
    return std::nullopt;
}

std::vector<GunlukBelge> gunlukBelgeleri(const QSqlDatabase& db, const QString& metin) {
    // One row per document: the subquery adds the live tied VAT to the net amount of the main
    // record, so 100 and 18 are listed as 118. COALESCE turns a missing amount or a document
    // without VAT into 0.
    QString sql = QStringLiteral(
        "SELECT k.Tarih, k.Evrak_No, t.Aciklama, k.Kayit_No, c.Aciklama, COALESCE(c.Tutar_Ytl, 0) "
        "+ COALESCE((SELECT SUM(cv.Tutar_Ytl) FROM Kdv_Bagi b JOIN Kayit kv ON kv.Kayit_No = "
        "b.Kdv_Kayit_No JOIN Cari_H cv ON cv.Kayit_No = kv.Kayit_No WHERE b.Ana_Kayit_No = "
        "k.Kayit_No AND kv.Sil = 0 AND kv.Evrak_No = k.Evrak_No AND kv.Tarih = k.Tarih), 0) "
        "FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No LEFT JOIN Evrak_Turu t ON "
        "t.Evrak_Kodu = k.Evrak_Kodu WHERE k.islem_Kod = ? AND k.Sil = 0 AND NOT ");
    // Completes the "AND NOT" that ends the text above and keeps tied VAT records from showing as
    // separate rows. A VAT record without a live main record is still listed, or it could not be
    // reached from here.
    sql += BagliKdvKaydi;
    const bool ara = !metin.isEmpty();
    if (ara) {
        // The search looks in the type's description and the document number. The column is
        // lowered by the SQL pieces and the search text by trKucuk, so that case does not matter.
        const SqlParcalari& p = oturum().Sql;
        sql += QStringLiteral(" AND (") + p.SqlKucukBas + QStringLiteral("t.Aciklama") +
               p.SqlKucukSon + QStringLiteral(" LIKE ? ESCAPE '\\' OR ") + p.SqlKucukBas +
               QStringLiteral("k.Evrak_No") + p.SqlKucukSon +
               QStringLiteral(" LIKE ? ESCAPE '\\')");
    }
    sql += QStringLiteral(" ORDER BY k.Tarih DESC, k.Kayit_No DESC");
    Sorgu s(db, sql);
    // Values are bound in the order of the question marks: the posting kind first, then the
    // pattern once for each searched column. BagliKdvKaydi adds none of its own.
    s.bagla(IslemKodu::Muhasebe_Kaydi);
    if (ara) {
        // Escaping makes a typed % or _ match itself; it goes with the ESCAPE clause in the
        // statement.
        const QString desen = QStringLiteral("%") + likeKacis(trKucuk(metin)) + QStringLiteral("%");
        s.bagla(desen).bagla(desen);
    }
    // The rows are read once from first to last, so the driver need not keep earlier ones for
    // going back.
    s.ham().setForwardOnly(true);
    s.calistir();
    std::vector<GunlukBelge> liste;
    while (s.sonraki()) {
        liste.push_back({tarihDegeri(s.deger(0)), s.deger(1).toString(), s.deger(2).toString(),
                         s.deger(3).toLongLong(), s.deger(4).toString(), s.deger(5).toDouble()});
    }
    return liste;
}

}  // namespace onm
