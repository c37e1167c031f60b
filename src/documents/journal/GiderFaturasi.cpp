/*
 * Checks, numbers and posts batches of expense invoice lines, each becoming one journal document
 * that debits an expense account and credits a current account. A line passes giderSatiriEkle when
 * it is added, which may draw its number, and later goes with its batch to giderleriKaydet. The
 * save checks every line again, because accounts and numbers can change in between, then locks,
 * posts and removes the posted lines from the caller's vector. Both stages read the amounts
 * through paraAlanlari, so one rule decides them. Refusals come back as message texts, and nullopt
 * means accepted.
 */
#include "documents/journal/GiderFaturasi.h"

#include <QDate>

#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "documents/Ondalik.h"
#include "ledger/GunlukIslem.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "statement/EkstreIslemleri.h"

namespace onm {
namespace {

// Blank text reads as 0, so an amount left empty is no error; nullopt means the text is not a
// number.
std::optional<Ondalik> oku(const QString& m) {
    return Ondalik::oku(m.trimmed().isEmpty() ? QStringLiteral("0") : m.trimmed());
}

// Matches all three key parts, unlike cariVar, which leaves the group out.
bool giderVar(const QSqlDatabase& db, const HesapUclusu& h) {
    return tekDeger(db,
                    QStringLiteral("SELECT 1 FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? AND "
                                   "Hesap_Kodu = ?"),
                    {h.ana, h.grup, h.hesap})
        .isValid();
}

// A card is its id: one moved to another group since the line was typed is posted under its
// group at the save (gunlukKaydet).
bool cariVar(const QSqlDatabase& db, const HesapUclusu& h) {
    return tekDeger(db,
                    QStringLiteral("SELECT 1 FROM Hesaplar WHERE Ana_Hs = ? AND MID1 = ? AND "
                                   "Sil = 0"),
                    {h.ana, h.hesap})
        .isValid();
}

// A blank, zero or unreadable rate gives false; "18" gives true.
bool kdvli(const GiderSatiri& s) {
    const auto k = oku(s.kdvOrani);
    return k && !k->sifirMi();
}

// The line's money fields as the journal's save reads them.
ParaAlanlari paraAlanlari(const GiderSatiri& s) {
    ParaAlanlari p;
    p.doviz = s.doviz;
    p.kur = s.kur;
    p.ytl = s.ytl;
    p.usd = s.usd;
    p.euro = s.euro;
    p.kdv = kdvli(s);
    p.kdvOrani = s.kdvOrani;
    p.kdvTutari = s.kdvTutari;
    return p;
}

// The amounts of a line by the journal's own rule, and the VAT definition a VAT record needs.
std::optional<QString> tutarDenetle(const QSqlDatabase& db, const GiderSatiri& s) {
    GunlukTutarlari t;
    if (auto m = tutarlariOku(paraAlanlari(s), t)) {
        return m;
    }
    if (!dovizOku(s.doviz)) {
        return SayisalDegerMesaji;
    }
    // Only a line with VAT needs the definition, so a missing one does not stop lines without VAT.
    if (t.kdvli && !tekDeger(db, QStringLiteral("SELECT B_Ana_Hs FROM islem WHERE islem_Kod = ?"),
                             {IslemKodu::Alis_Kdv})
                        .isValid()) {
        return GunlukMesaji::KdvTanimiYok;
    }
    return std::nullopt;
}

// Runs before the transaction opens. Passing it guarantees that both account keys are set, which
// the save relies on when it dereferences cariHesap.
std::optional<QString> kayitDenetle(const QSqlDatabase& db, const GiderSatiri& s) {
    if (!s.cariHesap || !cariVar(db, *s.cariHesap)) {
        return GunlukMesaji::AlacakHatali;
    }
    if (!s.giderHesap || !giderVar(db, *s.giderHesap)) {
        return GunlukMesaji::BorcHatali;
    }
    if (!QDate::fromString(s.tarih, QStringLiteral("dd.MM.yyyy")).isValid()) {
        return SayisalDegerMesaji;
    }
    return tutarDenetle(db, s);
}

// Whether a live posting of the line's date holds its typed number.
bool tarihteNumaraAlinmis(const QSqlDatabase& db, const GiderSatiri& s) {
    const QString no = s.evrakNo.trimmed();
    // A blank number is never taken, which lets a line still waiting for its number pass. The same
    // number on another date is free, while a posting of any document kind on that date counts.
    return !no.isEmpty() &&
           tekDeger(db,
                    QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = ? AND Tarih = ? "
                                   "AND Sil = 0"),
                    {no, QDate::fromString(s.tarih, QStringLiteral("dd.MM.yyyy"))})
               .isValid();
}

// Expects a line that passed kayitDenetle, where the date was parsed. The due date is not checked
// there: text that does not parse gives an invalid QDate.
GunlukFisi fis(const GiderSatiri& s) {
    GunlukFisi f;
    f.borcMetni = s.gider;
    f.alacakMetni = s.cari;
    f.borc = s.giderHesap;
    f.alacak = s.cariHesap;
    f.tarih = QDate::fromString(s.tarih, QStringLiteral("dd.MM.yyyy"));
    f.vade = QDate::fromString(s.vade, QStringLiteral("dd.MM.yyyy"));
    f.evrakTuru = GunlukMesaji::VarsayilanTur;
    f.evrakNo = s.evrakNo;
    f.aciklama = s.aciklama;
    f.ayniNoSerbest = true;
    f.anaKaydaKdvOrani = true;
    f.para = paraAlanlari(s);
    return f;
}

// The query must select name, main account, group and account code in that order. Only the name is
// trimmed; the codes stay as stored because giderVar and cariVar compare them for equality.
std::vector<GiderHesabi> hesaplar(const QSqlDatabase& db, const QString& sql) {
    Sorgu s(db, sql);
    s.calistir();
    std::vector<GiderHesabi> liste;
    while (s.sonraki()) {
        liste.push_back({s.deger(0).toString().trimmed(),
                         {s.deger(1).toInt(), s.deger(2).toString(), s.deger(3).toString()}});
    }
    return liste;
}

}  // namespace

// The main account is written into the SQL, so changing GiderAnaHesabi alone does not change this
// list.
std::vector<GiderHesabi> giderHesaplari(const QSqlDatabase& db) {
    return hesaplar(db, QStringLiteral("SELECT Hesap_Adi, Ana_Hs, Grup_Kodu, Hesap_Kodu FROM "
                                       "Diger_Hs WHERE Ana_Hs = 770 AND Hesap_Adi IS NOT NULL "
                                       "ORDER BY ID"));
}

std::vector<GiderHesabi> cariHesaplar(const QSqlDatabase& db) {
    return hesaplar(db, QStringLiteral("SELECT UNVAN, Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE "
                                       "Sil = 0 AND UNVAN IS NOT NULL ORDER BY Sira_No, MID1"));
}

std::optional<QString> giderSatiriDenetle(const QSqlDatabase& db, const GiderSatiri& s) {
    if (s.gider.isEmpty() || s.cari.isEmpty() || !s.giderHesap || !s.cariHesap) {
        return GiderMesaji::HesaplariKontrol;
    }
    // Filled only to run the check; the save works the amounts out again from the line's texts.
    GunlukTutarlari t;
    if (auto m = tutarlariOku(paraAlanlari(s), t)) {
        return m;
    }
    return tarihteNumaraAlinmis(db, s) ? std::optional(GunlukMesaji::Mukerrer) : std::nullopt;
}

std::optional<QString> giderSatiriEkle(const QSqlDatabase& db, GiderSatiri& s) {
    s.evrakNo = s.evrakNo.trimmed();
    if (auto m = giderSatiriDenetle(db, s)) {
        return m;
    }
    if (!s.evrakNo.isEmpty()) {
        return std::nullopt;
    }
    // The draw commits in its own transaction before the second check, so a refusal there does not
    // give the number back.
    Islem islem(db);
    const QVariant no = EVRNOAL(db, GunlukSerisi, true);
    islem.onayla();
    s.evrakNo = GunlukSerisi + no.toString().trimmed();
    return giderSatiriDenetle(db, s);
}

GiderSonucu giderleriKaydet(const QSqlDatabase& db, std::vector<GiderSatiri>& satirlar,
                            const std::function<void(int yapilan, int toplam)>& ilerleme) {
    GiderSonucu sonuc;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        if (auto m = kayitDenetle(db, satirlar[i])) {
            sonuc.hataliSatir = static_cast<int>(i);
            sonuc.mesaj = *m;
            return sonuc;
        }
    }
    {
        Islem islem(db);
        // The lines' cards before the number series (the one lock order, core/Surum.h).
        QStringList kartlar;
        for (const GiderSatiri& s : satirlar) {
            // Safe to dereference: kayitDenetle refused any line without this key.
            kartlar << s.cariHesap->hesap;
        }
        cariKartlariniKilitle(db, kartlar);
        // The numbers were free when their lines were added; another user may have posted one
        // since. Checked under the lock every save of a number takes, so two batches of one
        // number never both pass.
        belgeNumarasiniKilitle(db);
        // A separate pass before the first posting: inside the posting loop, a line would also
        // meet the numbers its own batch had just written.
        for (size_t i = 0; i < satirlar.size(); ++i) {
            if (tarihteNumaraAlinmis(db, satirlar[i])) {
                sonuc.hataliSatir = static_cast<int>(i);
                sonuc.mesaj = GunlukMesaji::Mukerrer;
                // Nothing is posted or erased yet, so the index still fits the caller's vector.
                return sonuc;
            }
        }
        for (const GiderSatiri& s : satirlar) {
            GunlukFisi f = fis(s);
            if (auto m = gunlukKaydet(db, f)) {
                // Lines are posted from the front, so the count posted so far is also the index of
                // the refused line.
                sonuc.hataliSatir = sonuc.yazilan;
                sonuc.mesaj = *m;
                // Leaves only the loop: the commit below still keeps the lines posted before the
                // refused one.
                break;
            }
            ++sonuc.yazilan;
            if (ilerleme) {
                ilerleme(sonuc.yazilan, static_cast<int>(satirlar.size()));
            }
        }
        islem.onayla();
    }
    // Done after the commit, so an exception while posting leaves the vector whole.
    satirlar.erase(satirlar.begin(), satirlar.begin() + sonuc.yazilan);
    if (sonuc.hataliSatir) {
        // With the posted lines gone, the refused one is first. Of 5 lines with the third refused,
        // yazilan is 2, two are erased, and index 2 becomes 0 among the 3 left.
        sonuc.hataliSatir = 0;
    }
    return sonuc;
}

}  // namespace onm
