/*
 * Loads a company's record, decimal counts, currency names, start numbers, rates and units, and
 * writes them back box by box. Writers run inside yazici, which checks the right first and turns a
 * thrown Ret into the refusal text it answers. A save parses its boxes, compares them with the
 * loaded ones, and within one transaction checks the version of each changed box, writes it and
 * reads its new version. The versions from parametreleriOku must therefore come back to
 * parametreleriKaydet, which replaces them only after the commit.
 */
#include "admin/ParametreIslemleri.h"

#include <QLocale>
#include <vector>

#include "admin/YonetimYetkisi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {

// The index of a column here is also its index in `haneler` and `paraSurumleri` and its position
// in the SELECT of parametreleriOku, so a new order changes which count goes to which column.
const std::array<const char*, HaneSayisi> HaneSutunlari = {
    "TUTARKURUS",     "FIYATKURUS",     "DVZ1TUTARKURUS", "DVZ1FIYATKURUS",
    "DVZ2TUTARKURUS", "DVZ2FIYATKURUS", "MIKTARKSR"};

namespace {

// Thrown by the helpers below to leave a writer from any depth with a text for the user. Only
// yazici catches it, so those helpers have to run inside its callback.
struct Ret {
    QString mesaj;
};

QString sutunListesi() {
    QStringList adlar;
    for (const char* ad : HaneSutunlari) {
        adlar << QString::fromLatin1(ad);
    }
    return adlar.join(QStringLiteral(", "));
}

// Blanks around the number are dropped: " 2 " gives 2. An empty text fails the conversion and is
// refused like "7" or "-1".
int hane(const QString& metin) {
    bool sayi = false;
    const int n = metin.trimmed().toInt(&sayi);
    if (!sayi || n < 0 || n > EnCokHane) {
        throw Ret{KurusHanesiGecersiz};
    }
    return n;
}

double oran(const QString& metin) {
    const std::optional<double> deger = sayiOku(metin.trimmed());
    if (!deger) {
        throw Ret{SayisalDegerGiriniz};
    }
    return *deger;
}

// An empty start number stores none.
QVariant baslangic(const QString& metin) {
    if (metin.trimmed().isEmpty()) {
        // A null of type Double, not 0: baslangicYaz tells the two apart by isNull.
        return QVariant(QMetaType(QMetaType::Double));
    }
    return oran(metin);
}

// Runs a writer on the company's database: refusals and errors are shown (a lost server
// connection as nothing saved); whether it went through.
template <typename F>
bool yazici(const VeritabaniAdresi& adres, F&& is) {
    return kayitBasarili(adres, VeritabaniTuru::Sirket,
                         [&](const QSqlDatabase& db) -> std::optional<QString> {
                             try {
                                 // Inside the try, so that a missing right is answered like any
                                 // other refusal, and before `is`, so that nothing has been
                                 // written by then. Other exceptions, such as VeriHatasi, pass
                                 // through to kayitBasarili.
                                 if (!yazmaYetkisiVar(SirketBilgileriAnahtari)) {
                                     throw Ret{YetkiYokMesaji};
                                 }
                                 is(db);
                             } catch (const Ret& ret) {
                                 return ret.mesaj;
                             }
                             return std::nullopt;
                         });
}

// Boxes 0 to 6 are the counts; box 8, for example, takes adlar[8 - 7], which is DVZ1BIRIM.
const char* paraSutunu(std::size_t kutu) {
    static const std::array<const char*, ParaKutusuSayisi - HaneSayisi> adlar = {
        "PARABIRIM", "DVZ1BIRIM", "DVZ2BIRIM"};
    return kutu < HaneSayisi ? HaneSutunlari[kutu] : adlar[kutu - HaneSayisi];
}

// A box of the PARATANIM row as a save writes it; a count out of its range refuses the save.
QVariant paraDegeri(const ParametreKaydi& k, std::size_t kutu) {
    if (kutu < HaneSayisi) {
        return hane(k.haneler[kutu]);
    }
    const std::array<const QString*, ParaKutusuSayisi - HaneSayisi> adlar = {
        &k.paraBirimi, &k.dvz1Birimi, &k.dvz2Birimi};
    return *adlar[kutu - HaneSayisi];
}

// Counts are compared as numbers, so "2" against "02" is no change, while names must match
// exactly. A count out of range throws Ret here, before the save opens its transaction.
bool kutuDegisti(const ParametreKaydi& k, const ParametreKaydi& y, std::size_t kutu) {
    // An empty loaded count: the counts had no row to show.
    if (kutu < HaneSayisi && y.haneler[kutu].isEmpty()) {
        // Called only for its check: there is no loaded count to compare with, but a bad one must
        // still be refused.
        hane(k.haneler[kutu]);
        return true;
    }
    return paraDegeri(k, kutu) != paraDegeri(y, kutu);
}

// One box of the PARATANIM row, under the row's lock.
SurumKaynagi paraKaynagi(std::size_t kutu) {
    // A column name cannot be bound as a parameter, so it is put into the text; it comes from the
    // fixed lists of paraSutunu.
    return {QStringLiteral("SELECT %1 FROM PARATANIM").arg(QLatin1String(paraSutunu(kutu))),
            QStringLiteral("SELECT PARABIRIM FROM PARATANIM"),
            {}};
}

// Writes the boxes `kutular` of the PARATANIM row, or the whole row into an empty table.
// Answers the boxes written.
std::vector<std::size_t> paraYaz(const QSqlDatabase& db, const ParametreKaydi& k,
                                 std::vector<std::size_t> kutular) {
    // With no row to update, a row holding just the changed boxes would leave the others unset.
    // All ten are inserted instead, and the returned list tells the caller to renew all ten
    // versions.
    const bool bos = tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM PARATANIM")).toInt() == 0;
    if (bos) {
        kutular.clear();
        for (std::size_t i = 0; i < ParaKutusuSayisi; ++i) {
            kutular.push_back(i);
        }
    }
    // Columns here and values below follow the order of `kutular`, which keeps each value with its
    // column. The list must not be empty, or the UPDATE would have no column to set; the caller
    // sees to that.
    QStringList sutunlar;
    for (const std::size_t i : kutular) {
        sutunlar << QString::fromLatin1(paraSutunu(i));
    }
    QString sql;
    if (bos) {
        sql = QStringLiteral("INSERT INTO PARATANIM (") + sutunlar.join(QStringLiteral(", ")) +
              QStringLiteral(") VALUES (") +
              QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
              QLatin1Char(')');
    } else {
        // Every row: the readers take the first, and none keeps other counts.
        sql = QStringLiteral("UPDATE PARATANIM SET ") + sutunlar.join(QStringLiteral(" = ?, ")) +
              QStringLiteral(" = ?");
    }
    Sorgu s(db, sql);
    for (const std::size_t i : kutular) {
        s.bagla(paraDegeri(k, i));
    }
    s.calistir();
    return kutular;
}

SurumKaynagi baslangicKaynagi(const char* sutun) {
    return {QStringLiteral("SELECT %1 FROM SIRKET").arg(QLatin1String(sutun)),
            QStringLiteral("SELECT SIRKETCODE FROM SIRKET"),
            {}};
}

// A text from kayitReddi is a refusal; thrown as Ret, it ends the save before the write that
// follows the check.
void surumDenetle(const QSqlDatabase& db, const SurumKaynagi& kaynak, const QString& yuklenen) {
    if (const std::optional<QString> ret = kayitReddi(kayitDurumu(db, kaynak, yuklenen),
                                                      SurumMesaji::Acilmamis, SurumMesaji::Kayit)) {
        throw Ret{*ret};
    }
}

// Writes one start number where its box changed since the load; `surum` then becomes its
// version after.
void baslangicYaz(const QSqlDatabase& db, const char* sutun, const QString& metin,
                  const QString& yuklenen, QString& surum) {
    const QVariant yeni = baslangic(metin);
    const QVariant eski = baslangic(yuklenen);
    // Unchanged means both empty, or both filled with equal numbers. The null test comes first
    // because a null reads as 0: without it, clearing a stored 0 would pass for no change.
    if (yeni.isNull() == eski.isNull() && (yeni.isNull() || yeni.toDouble() == eski.toDouble())) {
        return;
    }
    surumDenetle(db, baslangicKaynagi(sutun), surum);
    Sorgu s(db, QStringLiteral("UPDATE SIRKET SET %1 = ?").arg(QLatin1String(sutun)), {yeni});
    s.calistir();
    // No row took the number. This is an error and not a refusal, so it goes past the catch for
    // Ret in yazici.
    if (s.etkilenen() == 0) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("SIRKET kaydı yok"));
    }
    // Read before the commit, in the transaction that wrote the number.
    surum = surumOku(db, baslangicKaynagi(sutun));
}

// Only adds: an entry missing from the lists keeps its row, and removal is left to kdvSil and
// birimSil. An entry listed twice is inserted once, since the second count finds the row of the
// first.
void listeleriYaz(const QSqlDatabase& db, const ParametreKaydi& k) {
    for (const QString& metin : k.kdvler) {
        const double o = oran(metin);
        if (tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM KDVTANIM WHERE Oran = ?"), {o})
                .toInt() == 0) {
            calistir(db, QStringLiteral("INSERT INTO KDVTANIM (Oran) VALUES (?)"), {o});
        }
    }
    for (const QString& birim : k.birimler) {
        if (tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM BRM WHERE Birim = ?"), {birim})
                .toInt() == 0) {
            calistir(db, QStringLiteral("INSERT INTO BRM (Birim) VALUES (?)"), {birim});
        }
    }
}

}  // namespace

// Without group separators 1234.5 becomes "1234,5" and not "1.234,5". Fifteen significant digits
// hide binary rounding, so a sum of 0.1 and 0.2 shows as "0,3".
QString oranMetni(double deger) {
    QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    turkce.setNumberOptions(QLocale::OmitGroupSeparator);
    return turkce.toString(deger, 'g', 15);
}

std::optional<SirketParametreleri> parametreleriOku(const VeritabaniAdresi& adres) {
    const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
    // Versions and values have to come from one state of the database. An old value paired with a
    // newer version would let a later save overwrite a change the window never showed.
    const TutarliOkuma tutarli(db);
    SirketParametreleri p;
    for (std::size_t i = 0; i < ParaKutusuSayisi; ++i) {
        p.paraSurumleri[i] = surumOku(db, paraKaynagi(i));
    }
    p.ftrSurumu = surumOku(db, baslangicKaynagi("Ftr_Bas"));
    p.fisSurumu = surumOku(db, baslangicKaynagi("Fis_Bas"));
    {
        Sorgu s(db, QStringLiteral("SELECT SIRKETCODE, SIRKETAD, DONEM, Ftr_Bas, Fis_Bas "
                                   "FROM SIRKET"));
        s.calistir();
        if (!s.sonraki()) {
            return std::nullopt;
        }
        p.kod = s.deger(0).toString();
        p.ad = s.deger(1).toString();
        p.donem = s.deger(2).toString();
        p.ftrBas = s.deger(3);
        p.fisBas = s.deger(4);
    }
    {
        Sorgu s(db, QStringLiteral("SELECT ") + sutunListesi() +
                        QStringLiteral(", PARABIRIM, DVZ1BIRIM, DVZ2BIRIM FROM PARATANIM"));
        s.calistir();
        if (s.sonraki()) {
            ParaTanimi para;
            for (std::size_t i = 0; i < HaneSayisi; ++i) {
                para.haneler[i] = s.deger(static_cast<int>(i)).toInt();
            }
            // Columns 7 to 9 come right after the seven counts, so these numbers must move if
            // HaneSayisi changes.
            para.paraBirimi = s.deger(7).toString();
            para.dvz1Birimi = s.deger(8).toString();
            para.dvz2Birimi = s.deger(9).toString();
            p.para = para;
        }
    }
    Sorgu kdv(db, QStringLiteral("SELECT Oran FROM KDVTANIM ORDER BY Oran"));
    kdv.calistir();
    while (kdv.sonraki()) {
        p.kdvler << oranMetni(kdv.deger(0).toDouble());
    }
    Sorgu brm(db, QStringLiteral("SELECT Birim FROM BRM"));
    brm.calistir();
    while (brm.sonraki()) {
        p.birimler << brm.deger(0).toString();
    }
    return p;
}

bool parametreleriKaydet(const VeritabaniAdresi& adres, const ParametreKaydi& kayit,
                         const ParametreKaydi& yuklenen, SirketParametreleri& surumler) {
    return yazici(adres, [&](const QSqlDatabase& db) {
        // The results are dropped: an unreadable start number is to be refused before the
        // transaction opens.
        baslangic(kayit.ftrBas);
        baslangic(kayit.fisBas);
        std::vector<std::size_t> degisen;
        for (std::size_t i = 0; i < ParaKutusuSayisi; ++i) {
            if (kutuDegisti(kayit, yuklenen, i)) {
                degisen.push_back(i);
            }
        }
        // Only what is written takes its new version: another user's change of the rest stays
        // his, and unseen by this window.
        SirketParametreleri sonra = surumler;
        Islem islem(db);
        // Every changed box of the row is checked before the first write, so one stale box refuses
        // them all.
        for (const std::size_t i : degisen) {
            surumDenetle(db, paraKaynagi(i), surumler.paraSurumleri[i]);
        }
        if (!degisen.empty()) {
            for (const std::size_t i : paraYaz(db, kayit, degisen)) {
                sonra.paraSurumleri[i] = surumOku(db, paraKaynagi(i));
            }
        }
        baslangicYaz(db, "Ftr_Bas", kayit.ftrBas, yuklenen.ftrBas, sonra.ftrSurumu);
        baslangicYaz(db, "Fis_Bas", kayit.fisBas, yuklenen.fisBas, sonra.fisSurumu);
        listeleriYaz(db, kayit);
        islem.onayla();
        // Only after the commit: a save that fails earlier leaves the caller with the versions it
        // loaded, which still fit what is stored.
        surumler = sonra;
        mesajGoster(ParametrelerKaydedildi);
        FORMATYUKLE();
    });
}

bool kdvSil(const VeritabaniAdresi& adres, const QString& metin) {
    return yazici(adres, [&](const QSqlDatabase& db) {
        // The text is parsed first, so an unreadable rate is refused and deletes nothing.
        calistir(db, QStringLiteral("DELETE FROM KDVTANIM WHERE Oran = ?"), {oran(metin)});
        mesajGoster(KdvSilindi);
    });
}

bool birimSil(const VeritabaniAdresi& adres, const QString& birim) {
    return yazici(adres, [&](const QSqlDatabase& db) {
        calistir(db, QStringLiteral("DELETE FROM BRM WHERE Birim = ?"), {birim});
        mesajGoster(BirimSilindi);
    });
}

}  // namespace onm
